// A Unicode transform that only the narrow-text converters use.
#pragma once

#include <cstddef>
#include <string_view>

namespace Platform::CodePage {

// UTF-16 to UTF-8, the whole text, NULs included. A lone surrogate is no
// character: it becomes '?', the default character of a code page. `out` has
// room for three bytes per unit (a pair takes four, any other unit at most
// three); returns the bytes written.
std::size_t Utf16ToUtf8(std::u16string_view text, char* out);

}  // namespace Platform::CodePage
