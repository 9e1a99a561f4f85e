/*
 * Builds wide strings from narrow text, wide text or a string-table identifier passed in place of
 * a pointer. Both constructors test the pointer's value before reading through it: small non-zero
 * values go to the resource loader, other non-null ones are read as text. Narrow text is widened
 * by the locale, while resource text arrives as UTF-16 and is joined into UTF-32.
 */
#include "WideString.h"

#include <cstdint>
#include <cstring>
#include <locale>

#include "CodePage.h"

namespace {

// Pointer values below this are string-table identifiers, not text.
constexpr std::uintptr_t kIdentifierLimit = 0x10000;

bool IsIdentifier(const void* text)
{
    auto value = reinterpret_cast<std::uintptr_t>(text);
    // Zero is excluded so that a null pointer gives an empty string, not a lookup of identifier 0.
    return value != 0 && value < kIdentifierLimit;
}

unsigned IdentifierOf(const void* text) { return static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(text)); }

// Widens narrow text with the global locale's conversion. A byte sequence the
// locale cannot convert becomes U+FFFD and conversion goes on after it.
std::wstring Widen(const char* text)
{
    using Convert = std::codecvt<wchar_t, char, std::mbstate_t>;
    const Convert& convert = std::use_facet<Convert>(std::locale());
    const char* from = text;
    const char* const end = text + std::strlen(text);
    std::wstring out(end - text, L'\0');  // never more characters than bytes
    wchar_t* to = out.data();
    std::mbstate_t state{};
    while (from < end) {
        const char* fromNext = from;
        wchar_t* toNext = to;
        convert.in(state, from, end, fromNext, to, out.data() + out.size(), toNext);
        from = fromNext;
        to = toNext;
        if (from < end) {  // stopped at a sequence it cannot convert
            *to++ = L'\uFFFD';
            ++from;
            // The state is unreliable after a failed conversion, so the next byte starts afresh.
            state = std::mbstate_t{};
        }
    }
    out.resize(to - out.data());
    return out;
}

}  // namespace

CWideString::CWideString(const char* text)
{
    if (IsIdentifier(text)) LoadFromResource(IdentifierOf(text));
    else if (text != nullptr) assign(Widen(text));
}

CWideString::CWideString(const wchar_t* text)
{
    if (IsIdentifier(text)) LoadFromResource(IdentifierOf(text));
    else if (text != nullptr) assign(text);
}

bool CWideString::LoadFromResource(unsigned id, Platform::Resources::ModuleHandle module)
{
    namespace Resources = Platform::Resources;
    static const Resources::ModuleHandle mainModule = Resources::MainModule();
    if (module == nullptr) module = mainModule;

    // Blocks hold 16 strings and count from 1: identifier 100 is in block 100 / 16 + 1 = 7.
    Resources::BlockHandle block = Resources::FindStringBlock(module, id / 16 + 1);
    if (block == nullptr) return false;
    std::size_t bytes = Resources::BlockSize(module, block);
    if (bytes <= 1) return false;

    // The whole block's size bounds any one string in it, so no separate length query is needed.
    std::u16string units(bytes / sizeof(char16_t), u'\0');
    int loaded = Resources::LoadString(module, id, units.data(), static_cast<int>(units.size()));
    std::wstring text;
    // Going through c_str() ends the text at the first NUL, dropping the unused zero units.
    Platform::CodePage::Utf16ToWide(std::u16string_view(units.c_str()), text);
    assign(text);
    return loaded > 0;
}
