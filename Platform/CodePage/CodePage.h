// Text conversions standing in for the system's code-page services.
//
// Wide text (`wchar_t`, 32 bits here) holds UTF-32; BSTRs hold UTF-16; narrow
// text is either UTF-8 (the script side) or in the calling thread's ANSI code
// page, which on this platform is the character set of the thread's locale.
#pragma once

#include <string>
#include <string_view>

namespace Platform::CodePage {

// UTF-32 to UTF-8. Fails on a surrogate code point or one above U+10FFFF.
bool WideToUtf8(std::wstring_view text, std::string& out);
// UTF-8 to UTF-32. Fails on malformed, overlong or surrogate sequences.
bool Utf8ToWide(std::string_view text, std::wstring& out);

// UTF-32 to UTF-16: characters above U+FFFF become surrogate pairs; a value above
// U+10FFFF becomes U+FFFD; a lone surrogate value passes as the unit it is.
// Returns the number of UTF-16 units; writes them to `out` when it is not null.
std::size_t WideToUtf16(std::wstring_view text, char16_t* out);
// UTF-16 to UTF-32: pairs are joined; a lone surrogate passes as its own value.
void Utf16ToWide(std::u16string_view text, std::wstring& out);

// Narrow text in the calling thread's ANSI code page to UTF-16. Fails when the
// text is not valid in that character set.
bool AnsiToUtf16(std::string_view text, std::u16string& out);
// UTF-16 to the calling thread's ANSI code page. A character the code page cannot
// represent becomes '?', as the system's default character. Fails only when the
// character set has no converter.
bool Utf16ToAnsi(std::u16string_view text, std::string& out);

}  // namespace Platform::CodePage
