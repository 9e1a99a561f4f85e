#include "CodePage.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>

namespace Platform::CodePage {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

void AppendUtf8(char32_t c, std::string& out)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Decodes one UTF-8 sequence at text[i]; advances i. Returns false when malformed.
bool DecodeUtf8(std::string_view text, std::size_t& i, char32_t& c)
{
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    unsigned char b0 = byte(i);
    if (b0 < 0x80) {
        c = b0;
        ++i;
        return true;
    }
    int extra;
    char32_t min;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, c = b0 & 0x1F, min = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, c = b0 & 0x0F, min = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, c = b0 & 0x07, min = 0x10000;
    } else {
        return false;
    }
    if (text.size() - i <= static_cast<std::size_t>(extra)) return false;
    for (int k = 1; k <= extra; ++k) {
        unsigned char b = byte(i + k);
        if ((b & 0xC0) != 0x80) return false;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < min || c > 0x10FFFF || IsSurrogate(c)) return false;
    i += extra + 1;
    return true;
}

bool Utf8ToUtf16(std::string_view text, std::u16string& out)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        if (!DecodeUtf8(text, i, c)) return false;
        if (c >= 0x10000) {
            c -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(c));
        }
    }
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
    out.clear();
    out.reserve(text.size());
    for (wchar_t w : text) {
        auto c = static_cast<char32_t>(w);
        if (c > 0x10FFFF || IsSurrogate(c)) return false;
        AppendUtf8(c, out);
    }
    return true;
}

bool Utf8ToWide(std::string_view text, std::wstring& out)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        char32_t c;
        if (!DecodeUtf8(text, i, c)) return false;
        out.push_back(static_cast<wchar_t>(c));
    }
    return true;
}

std::size_t WideToUtf16(std::wstring_view text, char16_t* out)
{
    std::size_t n = 0;
    for (wchar_t w : text) {
        auto c = static_cast<char32_t>(w);
        if (c > 0x10FFFF) c = kReplacement;
        if (c >= 0x10000) {
            if (out) {
                out[n] = static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
                out[n + 1] = static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            }
            n += 2;
        } else {
            if (out) out[n] = static_cast<char16_t>(c);
            ++n;
        }
    }
    return n;
}

void Utf16ToWide(std::u16string_view text, std::wstring& out)
{
    out.clear();
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) out.push_back(static_cast<wchar_t>(NextUtf16(text, i)));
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
            if (IsSurrogate(c))
                out.push_back('?');
            else
                AppendUtf8(c, out);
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
