// UTF-8 text into wide text: any bytes, read by both forms of the decoder, must
// give what the plain decoder of the tests gives (one U+FFFD for each maximal
// ill-formed subpart), and the one-pass form must write within the room of one
// character a byte, which here is exactly as large as that.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "CodePage.h"
#include "FuzzSupport.h"
#include "PlainUtf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const PlainUtf8::Decoded upToNul = PlainUtf8::Decode(text, true), whole = PlainUtf8::Decode(text, false);

    const auto room = std::make_unique<wchar_t[]>(size);
    const std::size_t written = Platform::CodePage::Utf8ToWide(text, room.get());
    FUZZ_CHECK(std::wstring_view(room.get(), written) == upToNul.text);

    std::wstring out;
    const bool wellFormed = Platform::CodePage::Utf8ToWide(text, out);
    FUZZ_CHECK(out == whole.text);
    FUZZ_CHECK(wellFormed == !whole.replaced);
    return 0;
}
