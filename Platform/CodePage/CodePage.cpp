#include "CodePage.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace Platform::CodePage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// The one-pass loops behind every converter: each writes through a pointer into
// storage sized for the worst case and, when StopAtNul, ends at the first NUL.

// UTF-32 to UTF-8 (at most four bytes a character); kInvalidText on a surrogate or
// a value above U+10FFFF.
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
            if (IsSurrogate(c)) return kInvalidText;
            o[0] = static_cast<char>(0xE0 | (c >> 12));
            o[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            o[2] = static_cast<char>(0x80 | (c & 0x3F));
            o += 3;
        } else {
            if (c > 0x10FFFF) return kInvalidText;
            o[0] = static_cast<char>(0xF0 | (c >> 18));
            o[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            o[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            o[3] = static_cast<char>(0x80 | (c & 0x3F));
            o += 4;
        }
    }
    return static_cast<std::size_t>(o - out);
}

// UTF-8 to UTF-32 (never more characters than bytes); kInvalidText on malformed,
// truncated, overlong or surrogate sequences.
template <bool StopAtNul> std::size_t DecodeUtf8(const char* text, const char* textEnd, wchar_t* out)
{
    auto* p = reinterpret_cast<const unsigned char*>(text);
    auto* const end = reinterpret_cast<const unsigned char*>(textEnd);
    wchar_t* o = out;
    while (p != end) {
        // Eight bytes at a time while each is from 0x01 to 0x7F: no byte has its top
        // bit, and none is 0, which alone turns into 0xFF when one is taken from each.
        while (end - p >= 8) {
            std::uint64_t word;
            std::memcpy(&word, p, sizeof word);
            if (((word | (word - 0x0101010101010101u)) & 0x8080808080808080u) != 0) break;
            for (int k = 0; k < 8; ++k) o[k] = static_cast<wchar_t>(p[k]);
            p += 8;
            o += 8;
        }
        if (p == end) break;
        char32_t c = *p;
        if (c - 1 < 0x7F) {  // a byte from 0x01 to 0x7F, the common case, in one test
            *o++ = static_cast<wchar_t>(c);
            ++p;
            continue;
        }
        if (c == 0) {
            if (StopAtNul) break;
            *o++ = L'\0';
            ++p;
            continue;
        }
        int extra;
        char32_t min;
        if ((c & 0xE0) == 0xC0) {
            extra = 1, c &= 0x1F, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2, c &= 0x0F, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3, c &= 0x07, min = 0x10000;
        } else {
            return kInvalidText;
        }
        if (end - p <= extra) return kInvalidText;
        for (int k = 1; k <= extra; ++k) {
            unsigned char b = p[k];
            if ((b & 0xC0) != 0x80) return kInvalidText;  // a NUL inside a sequence is malformed too
            c = (c << 6) | (b & 0x3F);
        }
        if (c < min || c > 0x10FFFF || IsSurrogate(c)) return kInvalidText;
        *o++ = static_cast<wchar_t>(c);
        p += extra + 1;
    }
    return static_cast<std::size_t>(o - out);
}

// UTF-16 to UTF-32 (never more characters than units): pairs joined, a lone
// surrogate kept as its value.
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
                if (c <= 0xDBFF && p != end && *p >= 0xDC00 && *p <= 0xDFFF)
                    c = 0x10000 + ((c - 0xD800) << 10) + (*p++ - 0xDC00);
            } else if (StopAtNul && c == 0) {
                break;
            }
        }
        *o++ = static_cast<wchar_t>(c);
    }
    return static_cast<std::size_t>(o - out);
}

void AppendUtf8(char32_t c, std::string& out)
{
    char buffer[kUtf8PerWide];
    const wchar_t w = static_cast<wchar_t>(c);
    const std::size_t n = EncodeUtf8<false>(&w, &w + 1, buffer);
    if (n != kInvalidText) out.append(buffer, n);
}

bool Utf8ToUtf16(std::string_view text, std::u16string& out)
{
    std::wstring wide;
    if (!Utf8ToWide(text, wide)) return false;
    out.resize(wide.size() * kUtf16PerWide);
    out.resize(WideToUtf16(wide, out.data(), out.size()).written);
    return true;
}

// Reads one character from UTF-16; a lone surrogate comes back as itself.
char32_t NextUtf16(std::u16string_view text, std::size_t& i)
{
    char32_t c = text[i++];
    if (c >= 0xD800 && c <= 0xDBFF && i < text.size() && text[i] >= 0xDC00 && text[i] <= 0xDFFF)
        c = 0x10000 + ((c - 0xD800) << 10) + (text[i++] - 0xDC00);
    return c;
}

bool IsUtf8Codeset(const char* codeset)
{
    return std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0;
}

// Converters for the thread's character set, opened once per thread and character set.
struct AnsiConverters {
    std::string codeset;
    iconv_t toUtf16 = reinterpret_cast<iconv_t>(-1);
    iconv_t fromUtf16 = reinterpret_cast<iconv_t>(-1);
    ~AnsiConverters() { Close(); }
    void Close()
    {
        if (toUtf16 != reinterpret_cast<iconv_t>(-1)) iconv_close(toUtf16);
        if (fromUtf16 != reinterpret_cast<iconv_t>(-1)) iconv_close(fromUtf16);
        toUtf16 = fromUtf16 = reinterpret_cast<iconv_t>(-1);
    }
    void Select(const char* name)
    {
        if (codeset == name) return;
        Close();
        codeset = name;
        toUtf16 = iconv_open("UTF-16LE", name);
        fromUtf16 = iconv_open(name, "UTF-16LE");
    }
};

AnsiConverters& ThreadConverters(const char* codeset)
{
    thread_local AnsiConverters converters;
    converters.Select(codeset);
    return converters;
}

}  // namespace

bool WideToUtf8(std::wstring_view text, std::string& out)
{
    out.resize(text.size() * kUtf8PerWide);
    const std::size_t n = EncodeUtf8<false>(text.data(), text.data() + text.size(), out.data());
    if (n == kInvalidText) {
        out.clear();
        return false;
    }
    out.resize(n);
    return true;
}

bool Utf8ToWide(std::string_view text, std::wstring& out)
{
    out.resize(text.size());
    const std::size_t n = DecodeUtf8<false>(text.data(), text.data() + text.size(), out.data());
    if (n == kInvalidText) {
        out.clear();
        return false;
    }
    out.resize(n);
    return true;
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
    return DecodeUtf8<true>(text.data(), text.data() + text.size(), out);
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
            if (c - 1 >= 0xFFFF) break;  // not U+0001 to U+FFFF
            o[i] = static_cast<char16_t>(c);
        }
        w += i - start;
        if (i == n) break;
        auto c = static_cast<char32_t>(in[i]);
        if (c == 0) break;
        if (c < 0x10000 || c > 0x10FFFF) {  // no room left, or a value that becomes U+FFFD
            if (w == room) break;
            out[w++] = c < 0x10000 ? static_cast<char16_t>(c) : static_cast<char16_t>(kReplacement);
        } else {
            if (room - w < 2) break;
            c -= 0x10000;
            out[w] = static_cast<char16_t>(0xD800 + (c >> 10));
            out[w + 1] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
            w += 2;
        }
        ++i;
    }
    return {i, w};
}

bool AnsiToUtf16(std::string_view text, std::u16string& out)
{
    const char* codeset = nl_langinfo(CODESET);
    if (IsUtf8Codeset(codeset)) return Utf8ToUtf16(text, out);

    out.clear();
    AnsiConverters& conv = ThreadConverters(codeset);
    if (conv.toUtf16 == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(conv.toUtf16, nullptr, nullptr, nullptr, nullptr);
    // A byte of a single- or multi-byte character set never gives more than two UTF-16 units.
    std::string buffer(text.size() * 2 * sizeof(char16_t) + 4, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* dst = buffer.data();
    std::size_t dstLeft = buffer.size();
    if (iconv(conv.toUtf16, &in, &inLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return false;
    std::size_t units = (buffer.size() - dstLeft) / sizeof(char16_t);
    out.resize(units);
    for (std::size_t k = 0; k < units; ++k)
        out[k] = static_cast<char16_t>(static_cast<unsigned char>(buffer[2 * k]) |
                                       (static_cast<unsigned char>(buffer[2 * k + 1]) << 8));
    return true;
}

bool Utf16ToAnsi(std::u16string_view text, std::string& out)
{
    out.clear();
    const char* codeset = nl_langinfo(CODESET);
    if (IsUtf8Codeset(codeset)) {
        out.reserve(text.size());
        for (std::size_t i = 0; i < text.size();) {
            char32_t c = NextUtf16(text, i);
            if (IsSurrogate(c)) out.push_back('?');
            else AppendUtf8(c, out);
        }
        return true;
    }

    AnsiConverters& conv = ThreadConverters(codeset);
    if (conv.fromUtf16 == reinterpret_cast<iconv_t>(-1)) return false;
    iconv(conv.fromUtf16, nullptr, nullptr, nullptr, nullptr);
    std::string source(text.size() * sizeof(char16_t), '\0');
    for (std::size_t k = 0; k < text.size(); ++k) {
        source[2 * k] = static_cast<char>(text[k] & 0xFF);
        source[2 * k + 1] = static_cast<char>(text[k] >> 8);
    }
    char* in = source.data();
    std::size_t inLeft = source.size();
    // Sized for the character set's longest sequence per UTF-16 unit.
    std::string buffer(text.size() * MB_LEN_MAX + 1, '\0');
    char* dst = buffer.data();
    std::size_t dstLeft = buffer.size();
    while (inLeft > 0) {
        if (iconv(conv.fromUtf16, &in, &inLeft, &dst, &dstLeft) != static_cast<std::size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) return false;
        // Not representable (or a lone surrogate): the default character, then go on.
        std::size_t skip = 2;
        if (inLeft >= 4) {
            unsigned hi = static_cast<unsigned char>(in[0]) | (static_cast<unsigned char>(in[1]) << 8);
            unsigned lo = static_cast<unsigned char>(in[2]) | (static_cast<unsigned char>(in[3]) << 8);
            if (hi >= 0xD800 && hi <= 0xDBFF && lo >= 0xDC00 && lo <= 0xDFFF) skip = 4;
        }
        if (inLeft < skip) skip = inLeft;
        in += skip;
        inLeft -= skip;
        if (dstLeft == 0) return false;
        *dst++ = '?';
        --dstLeft;
    }
    buffer.resize(buffer.size() - dstLeft);
    out = std::move(buffer);
    return true;
}

}  // namespace Platform::CodePage
