// The Unicode transforms: UTF-8, UTF-16 and UTF-32 into one another, and bytes
// as ISO-8859-1. Pure functions, with no state of their own.
#include "Unicode.h"

#include <algorithm>
#include <bit>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform::CodePage {
namespace {

using internal::HighSurrogateOf;
using internal::IsHighSurrogate;
using internal::IsLowSurrogate;
using internal::JoinSurrogates;
using internal::kReplacementCharacter;
using internal::LowSurrogateOf;

// A surrogate value, high or low: no character of its own.
bool IsSurrogate(char32_t c) { return c - 0xD800 < 0x800; }

// Writes a character from U+0800 to U+FFFF as three bytes at `o`.
char* PutThreeBytes(char32_t c, char* o)
{
    o[0] = static_cast<char>(0xE0 | (c >> 12));
    o[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    o[2] = static_cast<char>(0x80 | (c & 0x3F));
    return o + 3;
}

// The one-pass loops behind every converter: each writes through a pointer into
// storage sized for the worst case and, when StopAtNul, ends at the first NUL.

// UTF-32 to UTF-8 (at most four bytes a character); a surrogate value or one above
// U+10FFFF becomes U+FFFD.
template <bool StopAtNul> std::size_t EncodeUtf8(const wchar_t* in, const wchar_t* end, char* out)
{
    char* o = out;
    for (; in != end; ++in) {
        auto c = static_cast<char32_t>(*in);
        if (c - 1 < 0x7F) {  // U+0001 to U+007F, the common case, in one test
            *o++ = static_cast<char>(c);
        } else if (c == 0) {
            if (StopAtNul) break;
            *o++ = '\0';
        } else if (c < 0x800) {
            o[0] = static_cast<char>(0xC0 | (c >> 6));
            o[1] = static_cast<char>(0x80 | (c & 0x3F));
            o += 2;
        } else if (c < 0x10000) {
            o = PutThreeBytes(IsSurrogate(c) ? kReplacementCharacter : c, o);
        } else if (c <= 0x10FFFF) {
            o[0] = static_cast<char>(0xF0 | (c >> 18));
            o[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            o[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            o[3] = static_cast<char>(0x80 | (c & 0x3F));
            o += 4;
        } else {
            o = PutThreeBytes(kReplacementCharacter, o);
        }
    }
    return static_cast<std::size_t>(o - out);
}

// The decoder writes UTF-32 (wchar_t, four bytes here) or UTF-16 (char16_t).
static_assert(sizeof(wchar_t) == 4, "wide text is UTF-32");

// Writes `c` at `o` as one unit, or in UTF-16 above U+FFFF as a pair.
template <class Unit> void PutCharacter(char32_t c, Unit*& o)
{
    if (sizeof(Unit) == 2 && c > 0xFFFF) {
        *o++ = static_cast<Unit>(HighSurrogateOf(c));
        *o++ = static_cast<Unit>(LowSurrogateOf(c));
    } else {
        *o++ = static_cast<Unit>(c);
    }
}

// Widens the 16 bytes at `p` into `out` (all of them, whatever they are) and
// returns how many come before the first byte that is not from 0x01 to 0x7F, the
// common case: 16 when there is none.
template <class Unit> unsigned WidenPlainBytes(const unsigned char* p, Unit* out)
{
#if defined(__SSE2__)
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i zero = _mm_setzero_si128();
    // As signed bytes, those from 0x01 to 0x7F are the ones above zero.
    const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpgt_epi8(bytes, zero))) & 0xFFFF;
    const __m128i low = _mm_unpacklo_epi8(bytes, zero), high = _mm_unpackhi_epi8(bytes, zero);
    auto* o = reinterpret_cast<__m128i*>(out);
    if constexpr (sizeof(Unit) == 2) {
        _mm_storeu_si128(o, low);
        _mm_storeu_si128(o + 1, high);
    } else {
        _mm_storeu_si128(o, _mm_unpacklo_epi16(low, zero));
        _mm_storeu_si128(o + 1, _mm_unpackhi_epi16(low, zero));
        _mm_storeu_si128(o + 2, _mm_unpacklo_epi16(high, zero));
        _mm_storeu_si128(o + 3, _mm_unpackhi_epi16(high, zero));
    }
    return other != 0 ? static_cast<unsigned>(std::countr_zero(other)) : 16;
#else
    for (unsigned k = 0; k < 16; ++k) {
        if (p[k] - 1u >= 0x7F) return k;
        out[k] = static_cast<Unit>(p[k]);
    }
    return 16;
#endif
}

// One sequence read byte by byte: the character or U+FFFD, and the bytes read.
struct Sequence {
    char32_t c;
    unsigned length;
    bool replaced;
};

// Reads one sequence at `p`, whose lead byte is not from 0x00 to 0x7F, byte by
// byte: the character, or U+FFFD for its maximal ill-formed subpart (a lead byte
// and the continuation bytes after it that could still start a well-formed
// sequence, or else a single byte). The lead byte gives the number of
// continuation bytes and the range of the first of them, which rules out overlong
// forms (E0, F0), surrogates (ED) and values above U+10FFFF (F4); the others take
// 0x80 to 0xBF. A byte out of its range ends the subpart before it and is read
// again (a NUL too). Out of line: only a malformed sequence comes here.
[[gnu::noinline]] Sequence ReadSequence(const unsigned char* p, const unsigned char* end)
{
    char32_t c = p[0];
    unsigned extra;
    unsigned lo = 0x80, hi = 0xBF;
    if (c - 0xC2 < 0x1E) {  // C2 to DF
        extra = 1, c &= 0x1F;
    } else if (c - 0xE0 < 0x10) {  // E0 to EF
        extra = 2, c &= 0x0F;
        if (c == 0x0) lo = 0xA0;
        else if (c == 0xD) hi = 0x9F;
    } else if (c - 0xF0 < 0x05) {  // F0 to F4
        extra = 3, c &= 0x07;
        if (c == 0) lo = 0x90;
        else if (c == 4) hi = 0x8F;
    } else {  // a continuation byte, C0, C1 or F5 to FF: never a lead byte
        return {kReplacementCharacter, 1, true};
    }
    unsigned length = 1;
    for (; length <= extra && p + length != end && p[length] >= lo && p[length] <= hi; ++length) {
        c = (c << 6) | (p[length] & 0x3F);
        lo = 0x80, hi = 0xBF;
    }
    if (length > extra) return {c, length, false};
    return {kReplacementCharacter, length, true};
}

// Decodes one sequence at `p`, whose lead byte is not from 0x00 to 0x7F, into
// `o`; `p` moves past it. A well-formed sequence is taken whole: its
// continuation bytes (0x80 to 0xBF, which XOR 0x80 turns into their six bits)
// and then its value, which must be one that only this length can give (no
// overlong form), no surrogate and none above U+10FFFF; F8 to FF, whose low bits
// would pass for those of F0 to F7, lead nothing. Anything else is read again
// byte by byte.
template <class Unit>
[[gnu::always_inline]] inline void DecodeSequence(const unsigned char*& p, const unsigned char* end, Unit*& o,
                                                  std::size_t& replaced)
{
    const char32_t c = *p;
    const std::ptrdiff_t left = end - p;
    if (c < 0xE0) {
        if (c >= 0xC2 && left >= 2) {
            const char32_t t1 = p[1] ^ 0x80u;
            if (t1 < 0x40) {
                *o++ = static_cast<Unit>(((c & 0x1F) << 6) | t1);
                p += 2;
                return;
            }
        }
    } else if (c < 0xF0) {
        if (left >= 3) {
            const char32_t t1 = p[1] ^ 0x80u, t2 = p[2] ^ 0x80u;
            const char32_t v = ((c & 0x0F) << 12) | (t1 << 6) | t2;
            if ((t1 | t2) < 0x40 && v >= 0x800 && !IsSurrogate(v)) {
                *o++ = static_cast<Unit>(v);
                p += 3;
                return;
            }
        }
    } else if (left >= 4) {
        const char32_t t1 = p[1] ^ 0x80u, t2 = p[2] ^ 0x80u, t3 = p[3] ^ 0x80u;
        const char32_t v = ((c & 0x07) << 18) | (t1 << 12) | (t2 << 6) | t3;
        if ((t1 | t2 | t3) < 0x40 && c < 0xF8 && v - 0x10000 < 0x100000) {
            PutCharacter(v, o);
            p += 4;
            return;
        }
    }
    const Sequence read = ReadSequence(p, end);
    PutCharacter(read.c, o);
    p += read.length;
    replaced += read.replaced;
}

// UTF-8 to UTF-32 or UTF-16 (never more units than bytes). A malformed sequence
// becomes one U+FFFD for each maximal ill-formed subpart; `replaced` counts the
// replacements.
//
// Bytes from 0x01 to 0x7F go sixteen at a time, each block written whole (the
// room for one character a byte covers it) and then taken up to its first other
// byte. From there sequences are decoded one after the other, and so are one or
// two bytes from 0x01 to 0x7F between two of them (a space between words, an
// ASCII letter between accented ones), which a block would end at once; other
// bytes from 0x00 to 0x7F go back to the blocks. The last fifteen bytes and a
// NUL go one at a time.
template <bool StopAtNul, class Unit>
std::size_t DecodeUtf8(const char* text, const char* textEnd, Unit* out, std::size_t& replaced)
{
    auto* p = reinterpret_cast<const unsigned char*>(text);
    auto* const end = reinterpret_cast<const unsigned char*>(textEnd);
    Unit* o = out;
    // Before this, sixteen bytes or more are left.
    const unsigned char* const blocksEnd = end - std::min<std::ptrdiff_t>(end - p, 15);
    while (p != end) {
        while (p < blocksEnd) {
            const unsigned plain = WidenPlainBytes(p, o);
            p += plain;
            o += plain;
            if (plain < 16) break;
        }
        if (p == end) break;
        if (*p < 0x80) {  // near the end, or a NUL
            if (StopAtNul && *p == 0) break;
            *o++ = static_cast<Unit>(*p++);
            continue;
        }
        for (;;) {
            DecodeSequence(p, end, o, replaced);
            if (p == end) break;
            const unsigned b0 = p[0];
            if (b0 >= 0x80) continue;
            // A plain byte: where the byte two further on is from 0x80, as
            // when one or two plain bytes come before a sequence, one or two
            // are taken here (the room allows writing before knowing which);
            // three or more, or a NUL, go to the blocks.
            if (end - p < 3 || p[2] < 0x80 || b0 == 0) break;
            const unsigned b1 = p[1];
            o[0] = static_cast<Unit>(b0);
            if (b1 >= 0x80) {
                ++o, ++p;
                continue;
            }
            if (b1 == 0) break;
            o[1] = static_cast<Unit>(b1);
            o += 2, p += 2;
        }
    }
    return static_cast<std::size_t>(o - out);
}

// UTF-16 to UTF-32 (never more characters than units): pairs joined, a lone
// surrogate replaced.
template <bool StopAtNul> std::size_t DecodeUtf16(const char16_t* p, const char16_t* end, wchar_t* out)
{
    wchar_t* o = out;
    // 1 for U+0001 to U+D7FF, else 0: a number, so that four tests combine
    // without a branch each.
    auto plain = [](char16_t unit) { return unsigned{static_cast<char32_t>(unit) - 1 < 0xD7FF}; };
    while (p != end) {
        // Four units at a time while each is a plain one, the common case.
        while (end - p >= 4 && (plain(p[0]) & plain(p[1]) & plain(p[2]) & plain(p[3])) != 0) {
            for (int k = 0; k < 4; ++k) o[k] = static_cast<wchar_t>(p[k]);
            p += 4;
            o += 4;
        }
        if (p == end) break;
        char32_t c = *p++;
        if (c - 1 >= 0xD7FF) {  // not U+0001 to U+D7FF
            if (IsSurrogate(c)) {
                if (IsHighSurrogate(c) && p != end && IsLowSurrogate(*p)) c = JoinSurrogates(c, *p++);
                else c = kReplacementCharacter;
            } else if (StopAtNul && c == 0) {
                break;
            }
        }
        *o++ = static_cast<wchar_t>(c);
    }
    return static_cast<std::size_t>(o - out);
}

// Reads one character from UTF-16; a lone surrogate comes back as itself.
char32_t NextUtf16(std::u16string_view text, std::size_t& i)
{
    char32_t c = text[i++];
    if (IsHighSurrogate(c) && i < text.size() && IsLowSurrogate(text[i])) c = JoinSurrogates(c, text[i++]);
    return c;
}

// Bytes of a single-byte character set to UTF-16 and back, one character each,
// up to the end or the first NUL: `unitOf` gives a byte's unit, `byteOf` a
// character's byte (a pair counts as one character, a lone surrogate too).
template <class UnitOf> std::size_t BytesToUtf16(std::string_view bytes, char16_t* out, UnitOf unitOf)
{
    std::size_t i = 0;
    for (; i < bytes.size() && bytes[i] != '\0'; ++i) out[i] = unitOf(static_cast<unsigned char>(bytes[i]));
    return i;
}

template <class ByteOf> std::size_t Utf16ToBytes(std::u16string_view text, char* out, ByteOf byteOf)
{
    char* o = out;
    for (std::size_t i = 0; i < text.size() && text[i] != u'\0';) *o++ = byteOf(NextUtf16(text, i));
    return static_cast<std::size_t>(o - out);
}

}  // namespace

void WideToUtf8(std::wstring_view text, std::string& out)
{
    out.resize(text.size() * kUtf8PerWide);
    out.resize(EncodeUtf8<false>(text.data(), text.data() + text.size(), out.data()));
}

bool Utf8ToWide(std::string_view text, std::wstring& out)
{
    std::size_t replaced = 0;
    out.resize(text.size());
    out.resize(DecodeUtf8<false>(text.data(), text.data() + text.size(), out.data(), replaced));
    return replaced == 0;
}

void Utf16ToWide(std::u16string_view text, std::wstring& out)
{
    out.resize(text.size());
    out.resize(DecodeUtf16<false>(text.data(), text.data() + text.size(), out.data()));
}

std::size_t WideToUtf8(std::wstring_view text, char* out)
{
    return EncodeUtf8<true>(text.data(), text.data() + text.size(), out);
}

std::size_t Utf8ToWide(std::string_view text, wchar_t* out)
{
    std::size_t replaced = 0;
    return DecodeUtf8<true>(text.data(), text.data() + text.size(), out, replaced);
}

std::size_t Utf8ToUtf16(std::string_view text, char16_t* out)
{
    std::size_t replaced = 0;
    return DecodeUtf8<true>(text.data(), text.data() + text.size(), out, replaced);
}

std::size_t Utf16ToWide(std::u16string_view text, wchar_t* out)
{
    return DecodeUtf16<true>(text.data(), text.data() + text.size(), out);
}

Utf16Progress WideToUtf16(std::wstring_view text, char16_t* out, std::size_t room)
{
    const wchar_t* const in = text.data();
    const std::size_t n = text.size();
    std::size_t i = 0, w = 0;
    while (i < n) {
        // As long as the room left covers one unit for each character left, a
        // character of the basic plane needs no test of the room.
        // One index for both sides: each such character gives one unit.
        const std::size_t plain = std::min(n, i + (room - w));
        const std::size_t start = i;
        char16_t* const o = out + w - start;
        for (; i < plain; ++i) {
            auto c = static_cast<char32_t>(in[i]);
            if (c - 1 >= 0xD7FF) break;  // not U+0001 to U+D7FF
            o[i] = static_cast<char16_t>(c);
        }
        w += i - start;
        if (i == n) break;
        auto c = static_cast<char32_t>(in[i]);
        if (c == 0) break;
        if (c < 0x10000 || c > 0x10FFFF) {  // no room left, or one unit: a surrogate or a value too large is replaced
            if (w == room) break;
            out[w++] = c > 0x10FFFF || IsSurrogate(c) ? static_cast<char16_t>(kReplacementCharacter)
                                                      : static_cast<char16_t>(c);
        } else {
            if (room - w < 2) break;
            out[w] = HighSurrogateOf(c);
            out[w + 1] = LowSurrogateOf(c);
            w += 2;
        }
        ++i;
    }
    return {i, w};
}

std::size_t Latin1ToUtf16(std::string_view bytes, char16_t* out)
{
    return BytesToUtf16(bytes, out, [](unsigned char b) { return static_cast<char16_t>(b); });
}

std::size_t Utf16ToLatin1(std::u16string_view text, char* out)
{
    return Utf16ToBytes(text, out, [](char32_t c) { return c <= 0xFF ? static_cast<char>(c) : '?'; });
}

std::size_t internal::SingleByteToUtf16(std::string_view bytes, const char16_t* units, char16_t* out)
{
    return BytesToUtf16(bytes, out, [units](unsigned char b) { return units[b]; });
}

std::size_t internal::Utf16ToSingleByte(std::u16string_view text, const char* bytes, char* out)
{
    return Utf16ToBytes(text, out, [bytes](char32_t c) { return c <= 0xFFFF ? bytes[c] : '?'; });
}

std::size_t internal::Utf16ToUtf8(std::u16string_view text, char loneSurrogate, char* out)
{
    char* o = out;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = NextUtf16(text, i);
        if (IsSurrogate(c)) {
            *o++ = loneSurrogate;
        } else {
            const wchar_t w = static_cast<wchar_t>(c);
            o += EncodeUtf8<false>(&w, &w + 1, o);
        }
    }
    return static_cast<std::size_t>(o - out);
}

}  // namespace Platform::CodePage
