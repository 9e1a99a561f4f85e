// The Unicode transforms: UTF-8, UTF-16 and UTF-32 into one another, and bytes
// as ISO-8859-1. Pure functions, with no state of their own.
//
// Wide text (`wchar_t`, 32 bits here) holds UTF-32; BSTRs hold UTF-16.
//
// Like the system's converters called with no flags, these replace what they
// cannot convert and go on, so that one bad character never costs a whole text:
// - a malformed UTF-8 sequence becomes U+FFFD, one for each maximal ill-formed
//   subpart (the longest start of a well-formed sequence, or else one byte);
// - a surrogate value or a value above U+10FFFF in wide text becomes U+FFFD;
// - a lone surrogate in UTF-16 becomes U+FFFD when read into wide text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Platform::CodePage {

// UTF-32 to UTF-8, the whole text.
void WideToUtf8(std::wstring_view text, std::string& out);
// UTF-8 to UTF-32, the whole text. Returns false when something was replaced
// (the text was not well-formed UTF-8); `out` holds the converted text either way.
bool Utf8ToWide(std::string_view text, std::wstring& out);
// UTF-16 to UTF-32, the whole text: pairs are joined.
void Utf16ToWide(std::u16string_view text, std::wstring& out);

// One-pass forms of the converters above, for callers that own the storage. Each
// reads `text` up to its end or its first NUL, whichever comes first, and writes
// through `out` in the same loop; it appends no NUL and returns the number of units
// written. `out` has room for the worst case: the factor below times text.size();
// a converter may write anywhere in that room, and only the units it returns are
// the converted text.
constexpr std::size_t kUtf8PerWide = 4;                           // UTF-8 bytes per UTF-32 character, at most
constexpr std::size_t kUtf16PerWide = 2;                          // UTF-16 units per UTF-32 character, at most
std::size_t WideToUtf8(std::wstring_view text, char* out);        // room: kUtf8PerWide * size
std::size_t Utf8ToWide(std::string_view text, wchar_t* out);      // room: size
std::size_t Utf8ToUtf16(std::string_view text, char16_t* out);    // room: size (a pair comes from four bytes)
std::size_t Utf16ToWide(std::u16string_view text, wchar_t* out);  // room: size

// UTF-32 to UTF-16: characters above U+FFFF become surrogate pairs. For storage
// sized by the caller, which may start with less than the worst case (the text's
// size fits text of the basic plane exactly). Stops at the end of the text, at its
// first NUL, or before a character that does not fit in the `room` units of `out`;
// `read` then tells where to go on once more room is had.
struct Utf16Progress {
    std::size_t read;     // characters of text consumed
    std::size_t written;  // units written
    bool Done(std::wstring_view text) const { return read == text.size() || text[read] == L'\0'; }
};
Utf16Progress WideToUtf16(std::wstring_view text, char16_t* out, std::size_t room);

// ISO-8859-1 both ways, for bytes that are not text: each byte is the character
// of the same number, and a character above U+00FF (a pair counts as one) becomes
// '?'. One pass up to the end or the first NUL; returns the units written.
std::size_t Latin1ToUtf16(std::string_view bytes, char16_t* out);  // room: size
std::size_t Utf16ToLatin1(std::u16string_view text, char* out);    // room: size

// Narrow, wide or UTF-16 text up to its first NUL, or the whole text when it
// has none: what a C string of it would hold.
template <class S> S UpToNul(const S& text) { return text.substr(0, text.find(typename S::value_type{})); }

// For the narrow-text converters beside these transforms only.
namespace internal {

constexpr char32_t kReplacementCharacter = 0xFFFD;

// UTF-16 surrogates: a high one (D800 to DBFF) followed by a low one (DC00 to
// DFFF) is a pair, one character above U+FFFF; either alone is none.
constexpr bool IsHighSurrogate(char32_t unit) { return unit - 0xD800 < 0x400; }
constexpr bool IsLowSurrogate(char32_t unit) { return unit - 0xDC00 < 0x400; }
constexpr char32_t JoinSurrogates(char32_t high, char32_t low)
{
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
// The pair of a character above U+FFFF (U+10000 to U+10FFFF).
constexpr char16_t HighSurrogateOf(char32_t c) { return static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)); }
constexpr char16_t LowSurrogateOf(char32_t c) { return static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)); }

// A single-byte character set both ways through its tables, as ISO-8859-1
// above: `units` holds the UTF-16 unit of each of the 256 bytes, `bytes` the
// byte of each of the 65,536 units (a lone surrogate's included); a character
// above U+FFFF becomes '?'.
std::size_t SingleByteToUtf16(std::string_view text, const char16_t* units, char16_t* out);  // room: size
std::size_t Utf16ToSingleByte(std::u16string_view text, const char* bytes, char* out);       // room: size

// UTF-16 to UTF-8, the whole text, NULs included. A lone surrogate is no
// character: it becomes `loneSurrogate`, as the caller's character set has it.
// `out` has room for three bytes per unit (a pair takes four, any other unit at
// most three); returns the bytes written.
std::size_t Utf16ToUtf8(std::u16string_view text, char loneSurrogate, char* out);

}  // namespace internal

}  // namespace Platform::CodePage
