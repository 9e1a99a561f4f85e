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

// UTF-16 to UTF-32: pairs are joined; a lone surrogate passes as its own value.
void Utf16ToWide(std::u16string_view text, std::wstring& out);

// One-pass forms of the converters above, for callers that own the storage. Each
// reads `text` up to its end or its first NUL, whichever comes first, and writes
// through `out` in the same loop; it appends no NUL and returns the number of units
// written, or kInvalidText where the converter above fails. `out` has room for the
// worst case: the factor below times text.size().
constexpr std::size_t kInvalidText = static_cast<std::size_t>(-1);
constexpr std::size_t kUtf8PerWide = 4;                           // UTF-8 bytes per UTF-32 character, at most
constexpr std::size_t kUtf16PerWide = 2;                          // UTF-16 units per UTF-32 character, at most
std::size_t WideToUtf8(std::wstring_view text, char* out);        // room: kUtf8PerWide * size
std::size_t Utf8ToWide(std::string_view text, wchar_t* out);      // room: size
std::size_t Utf16ToWide(std::u16string_view text, wchar_t* out);  // room: size

// UTF-32 to UTF-16: characters above U+FFFF become surrogate pairs; a value above
// U+10FFFF becomes U+FFFD; a lone surrogate value passes as the unit it is. For
// storage sized by the caller, which may start with less than the worst case (the text's size fits text of the basic
// plane exactly). Stops at the end of the text, at its first NUL, or before a character that does not fit in the `room`
// units of `out`; `read` then tells where to go on once more room is had.
struct Utf16Progress {
    std::size_t read;     // characters of text consumed
    std::size_t written;  // units written
    bool Done(std::wstring_view text) const { return read == text.size() || text[read] == L'\0'; }
};
Utf16Progress WideToUtf16(std::wstring_view text, char16_t* out, std::size_t room);

// Narrow text in the calling thread's ANSI code page to UTF-16. Fails when the
// text is not valid in that character set.
bool AnsiToUtf16(std::string_view text, std::u16string& out);
// UTF-16 to the calling thread's ANSI code page. A character the code page cannot
// represent becomes '?', as the system's default character. Fails only when the
// character set has no converter.
bool Utf16ToAnsi(std::u16string_view text, std::string& out);

}  // namespace Platform::CodePage
