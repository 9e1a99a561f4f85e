// The converters: each direction against the text cases written from the Unicode
// rules, at every position of the words the fast paths read; the UTF-16 writer's
// room; bytes as ISO-8859-1; and narrow text in the thread's code page, for the
// "C" locale, UTF-8, a single-byte code page and a code page whose converter
// holds characters back.
#include "CodePage.h"
#include "PlainUtf8.h"
#include "TestLocales.h"
#include "TextCases.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <bit>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace CodePage = Platform::CodePage;
using namespace std::string_literals;

namespace {

template <class S> S UpToNul(const S& s) { return s.substr(0, s.find(typename S::value_type{})); }

std::string ToUtf8(std::wstring_view text)
{
    std::string out(text.size() * CodePage::kUtf8PerWide, '#');
    out.resize(CodePage::WideToUtf8(text, out.data()));
    return out;
}

// Into room of exactly one character a byte, so that a write past it shows
// under AddressSanitizer.
std::wstring FromUtf8(std::string_view text)
{
    std::vector<wchar_t> room(text.size(), L'#');
    return std::wstring(room.data(), CodePage::Utf8ToWide(text, room.data()));
}

// UTF-8 to UTF-16 in one pass, into room of exactly one unit a byte.
std::u16string Utf8ToUtf16(std::string_view text)
{
    std::vector<char16_t> room(text.size(), u'#');
    return std::u16string(room.data(), CodePage::Utf8ToUtf16(text, room.data()));
}

// The UTF-16 of an expected UTF-32 text, a pair for each character above U+FFFF.
std::u16string Utf16Of(std::wstring_view text)
{
    std::u16string out;
    for (const wchar_t w : text) {
        const auto c = static_cast<char32_t>(w);
        if (c < 0x10000) {
            out += static_cast<char16_t>(c);
        } else {
            out += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            out += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return out;
}

std::wstring FromUtf16(std::u16string_view text)
{
    std::wstring out(text.size(), L'#');
    out.resize(CodePage::Utf16ToWide(text, out.data()));
    return out;
}

std::u16string ToUtf16(std::wstring_view text)
{
    std::u16string out(text.size() * CodePage::kUtf16PerWide, u'#');
    CodePage::Utf16Progress done = CodePage::WideToUtf16(text, out.data(), out.size());
    EXPECT_TRUE(done.Done(text));
    out.resize(done.written);
    return out;
}

}  // namespace

TEST(CodePage, Utf8ToWideAndToUtf16ReplaceEachMaximalIllFormedSubpart)
{
    for (const TextCases::Utf8Case& c : TextCases::Utf8Cases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FromUtf8(c.utf8), c.wide);
        EXPECT_EQ(Utf8ToUtf16(c.utf8), Utf16Of(c.wide));
        std::wstring whole;
        CodePage::Utf8ToWide(UpToNul(c.utf8), whole);
        EXPECT_EQ(whole, c.wide);
    }
    // The string form reads past a NUL and tells whether it replaced anything.
    std::wstring out;
    EXPECT_TRUE(CodePage::Utf8ToWide("a\0\xEF\xBF\xBD"s, out));
    EXPECT_EQ(out, L"a\0\uFFFD"s);
    EXPECT_FALSE(CodePage::Utf8ToWide("a\0\xFF"s, out));
    EXPECT_EQ(out, L"a\0\uFFFD"s);
}

TEST(CodePage, WideToUtf8AndUtf16ReplaceSurrogatesAndValuesAboveTheLast)
{
    for (const TextCases::WideCase& c : TextCases::WideCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ToUtf8(c.wide), c.utf8);
        EXPECT_EQ(ToUtf16(c.wide), c.utf16);
        std::string whole;
        CodePage::WideToUtf8(UpToNul(c.wide), whole);
        EXPECT_EQ(whole, c.utf8);
    }
}

TEST(CodePage, Utf16ToWideJoinsPairsAndReplacesLoneSurrogates)
{
    for (const TextCases::Utf16Case& c : TextCases::Utf16Cases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(FromUtf16(c.utf16), c.wide);
        std::wstring whole;
        CodePage::Utf16ToWide(UpToNul(c.utf16), whole);
        EXPECT_EQ(whole, c.wide);
    }
    // The string form reads the whole text, NULs included.
    std::wstring whole;
    CodePage::Utf16ToWide(u"a\0b"s, whole);
    EXPECT_EQ(whole, L"a\0b"s);
}

TEST(CodePage, Utf8CasesAtEveryPositionOfTheWordsReadAtOnce)
{
    // Texts long enough to be read sixteen plain bytes at a time, with the range's
    // ends (0x01, 0x7F) among them, and each case of the table at every position.
    const std::string plain = "\x01"
                              "abcdefghijklmnopqrstuvwxy\x7F";
    const std::wstring plainWide = L"\x01"
                                   L"abcdefghijklmnopqrstuvwxy\x7F";
    for (const TextCases::Utf8Case& c : TextCases::Utf8Cases()) {
        SCOPED_TRACE(c.what);
        if (c.utf8.find('\0') != std::string::npos) continue;  // below
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            SCOPED_TRACE(at);
            const std::string text = plain.substr(0, at) + c.utf8 + plain.substr(at);
            const std::wstring wide = plainWide.substr(0, at) + c.wide + plainWide.substr(at);
            EXPECT_EQ(FromUtf8(text), wide);
            EXPECT_EQ(Utf8ToUtf16(text), Utf16Of(wide));
        }
    }
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        SCOPED_TRACE(at);
        const std::string withNul = plain.substr(0, at) + '\0' + plain.substr(at);
        EXPECT_EQ(FromUtf8(withNul), plainWide.substr(0, at));  // the one-pass form stops at the NUL
        EXPECT_EQ(Utf8ToUtf16(withNul), Utf16Of(plainWide.substr(0, at)));
        std::wstring out;
        EXPECT_TRUE(CodePage::Utf8ToWide(withNul, out));
        EXPECT_EQ(out, plainWide.substr(0, at) + L'\0' + plainWide.substr(at));  // the string form keeps it
    }
}

namespace {

// Decodes `text` both ways, the one-pass form and the string form, and compares
// each with the plain decoder.
void ExpectAsPlainDecoder(const std::string& text)
{
    const PlainUtf8::Decoded upToNul = PlainUtf8::Decode(text, true), whole = PlainUtf8::Decode(text, false);
    std::wstring out;
    const bool wellFormed = CodePage::Utf8ToWide(text, out);
    if (FromUtf8(text) != upToNul.text || out != whole.text || wellFormed == whole.replaced) {
        std::string hex;
        for (unsigned char b : text) hex += "0123456789ABCDEF"[b >> 4], hex += "0123456789ABCDEF"[b & 15], hex += ' ';
        ADD_FAILURE() << "decoded otherwise than the plain decoder: " << hex;
    }
}

}  // namespace

TEST(CodePage, Utf8ToWideDecodesEveryShortSequenceAsThePlainDecoder)
{
    // The bytes where the rules change: NUL, the ends of the plain range and of
    // each continuation range, and each kind of lead byte with its ends; and of
    // these, the ones that can follow a lead byte in a different way.
    const std::string bytes = "\x00\x01\x41\x7F\x80\x8F\x90\x9F\xA0\xBF\xC0\xC1\xC2\xDF\xE0\xE1\xEC\xED\xEE\xEF"
                              "\xF0\xF1\xF3\xF4\xF5\xF8\xFF"s;
    const std::string following = "\x00\x41\x7F\x80\x8F\x90\x9F\xA0\xBF\xC2\xE0\xF0"s;
    // Calls `check` with every string whose k-th byte is one of `sets[k]`.
    auto each = [](const std::vector<const std::string*>& sets, auto&& check) {
        std::string s(sets.size(), '\0');
        std::vector<std::size_t> digit(sets.size(), 0);
        for (;;) {
            for (std::size_t k = 0; k < sets.size(); ++k) s[k] = (*sets[k])[digit[k]];
            check(s);
            std::size_t k = 0;
            while (k < sets.size() && ++digit[k] == sets[k]->size()) digit[k++] = 0;
            if (k == sets.size()) return;
        }
    };
    // Up to three bytes read a byte at a time near the end or after a block, at
    // the start or after a sequence, before nothing, a plain byte, a two-byte
    // character or a block of plain bytes; and after or before a plain byte and
    // a two-byte character in turn, where plain bytes between sequences are taken
    // one or two at a time.
    const std::string run(16, 'y');
    for (std::size_t length = 1; length <= 3; ++length) {
        each(std::vector<const std::string*>(length, &bytes), [&](const std::string& s) {
            for (const std::string& before : {""s, "xxxxxxx"s, run, "\xC3\xA9"s, "\xC3\xA9\x61"s})
                for (const std::string& after : {""s, "z"s, "\xC3\xA9"s, run, "\x61\xC3\xA9" + run})
                    ExpectAsPlainDecoder(before + s + after);
        });
    }
    // Four bytes alone and inside a block.
    each({&bytes, &following, &following, &following}, [&](const std::string& s) {
        ExpectAsPlainDecoder(s);
        ExpectAsPlainDecoder("ab" + s + run);
    });
}

TEST(CodePage, Utf8ToWideDecodesMixedTextsAsThePlainDecoder)
{
    // Texts of plain runs, characters of every length, stray bytes and
    // sequences cut short, in any order and at any length.
    std::mt19937 random(20261214);
    auto below = [&](unsigned n) { return static_cast<unsigned>(random() % n); };
    for (int n = 0; n < 20000; ++n) {
        std::string text;
        for (unsigned pieces = below(12); pieces > 0; --pieces) {
            switch (below(7)) {
            case 0:
                text.append(1 + below(40), static_cast<char>('a' + below(26)));
                break;
            case 6:  // one or two plain bytes, as between accented letters
                text.append(1 + below(2), static_cast<char>('a' + below(26)));
                break;
            case 1:
                text += ToUtf8(std::wstring(1, static_cast<wchar_t>(0x80 + below(0x780))));
                break;
            case 2:
                text += ToUtf8(std::wstring(1, static_cast<wchar_t>(0x800 + below(0xF800))));
                break;
            case 3:
                text += ToUtf8(std::wstring(1, static_cast<wchar_t>(0x10000 + below(0x100000))));
                break;
            case 4:
                text += static_cast<char>(below(256));
                break;
            case 5: {
                const std::string whole = ToUtf8(std::wstring(1, static_cast<wchar_t>(0x800 + below(0x10F800))));
                text += whole.substr(0, 1 + below(static_cast<unsigned>(whole.size())));
                break;
            }
            }
        }
        ExpectAsPlainDecoder(text);
    }
}

TEST(CodePage, Utf16CasesAtEveryPositionOfTheUnitsReadAtOnce)
{
    // Texts long enough to be read four plain units at a time, with the plain
    // range's ends (U+0001, U+D7FF) among them, and a unit that ends a run at every position.
    const std::u16string plain = u"\u0001abcdefghij\uD7FF";
    const std::wstring plainWide = L"\u0001abcdefghij\uD7FF";
    for (const TextCases::Utf16Case& c : TextCases::Utf16Cases()) {
        SCOPED_TRACE(c.what);
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            SCOPED_TRACE(at);
            const std::wstring head = plainWide.substr(0, at);
            const bool cut = c.utf16.find(u'\0') != std::u16string::npos;
            EXPECT_EQ(FromUtf16(plain.substr(0, at) + c.utf16 + plain.substr(at)),
                      head + c.wide + (cut ? L"" : plainWide.substr(at)));
        }
    }
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        const std::u16string head = plain.substr(0, at), tail = plain.substr(at);
        const std::wstring wideHead = plainWide.substr(0, at), wideTail = plainWide.substr(at);
        EXPECT_EQ(FromUtf16(head + u"\uE000" + tail), wideHead + L"\uE000" + wideTail);
        EXPECT_EQ(ToUtf16(wideHead + L"\uE000\uFFFF" + wchar_t(0xDC00) + wideTail),
                  head + u"\uE000\uFFFF\uFFFD" + tail);
    }
}

TEST(CodePage, WideToUtf16StopsBeforeACharacterWithoutRoomAndGoesOn)
{
    const std::wstring text = L"ab\U0001F600c";
    std::u16string out(8, u'#');

    // Room for one unit a character: the pair takes the room of the "c" after it.
    CodePage::Utf16Progress done = CodePage::WideToUtf16(text, out.data(), text.size());
    EXPECT_EQ(done.read, 3u);
    EXPECT_EQ(done.written, 4u);
    EXPECT_FALSE(done.Done(text));
    CodePage::Utf16Progress rest = CodePage::WideToUtf16(std::wstring_view(text).substr(done.read), out.data() + 4, 4);
    EXPECT_EQ(rest.read, 1u);
    EXPECT_EQ(rest.written, 1u);
    EXPECT_EQ(out.substr(0, 5), u"ab\U0001F600c");

    // Where a pair no longer fits, nothing of it is written.
    done = CodePage::WideToUtf16(text, out.data(), 3);
    EXPECT_EQ(done.read, 2u);
    EXPECT_EQ(done.written, 2u);

    // A replaced character needs its one unit of room too.
    const std::wstring odd = L"a"s + wchar_t(0xDC00) + wchar_t(0x110000);
    done = CodePage::WideToUtf16(odd, out.data(), 2);
    EXPECT_EQ(done.read, 2u);
    EXPECT_EQ(out.substr(0, 2), u"a\uFFFD");
}

TEST(CodePage, BytesAsLatin1CrossEveryByteUpToTheFirstZero)
{
    std::string bytes;
    std::u16string units;
    for (int b = 1; b <= 0xFF; ++b) {
        bytes.push_back(static_cast<char>(b));
        units.push_back(static_cast<char16_t>(b));
    }
    std::u16string wide(bytes.size(), u'#');
    wide.resize(CodePage::Latin1ToUtf16(bytes + '\0' + "cut", wide.data()));
    EXPECT_EQ(wide, units);
    std::string back(units.size(), '#');
    back.resize(CodePage::Utf16ToLatin1(units, back.data()));
    EXPECT_EQ(back, bytes);

    // Above U+00FF: the default character, once for a pair.
    const std::u16string beyond = u"\u0100\U0001F600\uFFFDz\0cut"s;
    back.assign(beyond.size(), '#');
    back.resize(CodePage::Utf16ToLatin1(beyond, back.data()));
    EXPECT_EQ(back, "???z");
}

// ---- narrow text in the thread's code page ---------------------------------------

namespace {

enum class Way { Both, ToUtf16, FromUtf16 };
struct AnsiCase {
    const char* what;
    std::string narrow;
    std::u16string utf16;
    Way way = Way::Both;
};

// Runs the cases in the locale, or skips the test with a message where the
// locale cannot be had.
void RunAnsiCases(const std::string& locale, const std::string& input, const std::string& charmap,
                  const std::vector<AnsiCase>& cases)
{
    TestLocales::ThreadLocale in(TestLocales::Find(locale, input, charmap));
    if (!in.ok()) GTEST_SKIP() << "the locale " << locale << " is missing and localedef could not build it";
    for (const AnsiCase& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.way != Way::FromUtf16) {
            std::u16string utf16 = u"stale";
            EXPECT_EQ(CodePage::AnsiToUtf16(c.narrow, utf16), 0);
            EXPECT_EQ(utf16, c.utf16);
        }
        if (c.way != Way::ToUtf16) {
            std::string narrow = "stale";
            EXPECT_EQ(CodePage::Utf16ToAnsi(c.utf16, narrow), 0);
            EXPECT_EQ(narrow, c.narrow);
        }
    }
}

// Runs a helper program to its end: its exit status and what it printed.
std::pair<int, std::string> RunHelper(const std::string& command)
{
    std::string output;
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) return {-1, "cannot start " + command};
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, child)) output += buffer;
    return {pclose(child), output};
}

std::string EveryByte()
{
    std::string bytes;
    for (int b = 1; b <= 0xFF; ++b) bytes.push_back(static_cast<char>(b));
    return bytes;
}

std::u16string EveryLatin1Character()
{
    std::u16string units;
    for (char16_t u = 1; u <= 0xFF; ++u) units.push_back(u);
    return units;
}

}  // namespace

TEST(CodePage, TheCLocaleTakesIso8859_1)
{
    RunAnsiCases("C",
                 "",
                 "",
                 {
                     {"a result string", "Caf\xE9 ok", u"Caf\u00e9 ok"},
                     {"every byte both ways", EveryByte(), EveryLatin1Character()},
                     {"beyond ISO-8859-1", "?a?b?", u"\u20ACa\U0001F600b\xD800", Way::FromUtf16},
                     {"up to the first NUL", "ab", u"ab\0cd"s, Way::FromUtf16},
                     {"up to the first NUL", "ab\0cd"s, u"ab", Way::ToUtf16},
                 });
}

TEST(CodePage, AUtf8LocaleReplacesWhatIsNotUtf8)
{
    RunAnsiCases("C.UTF-8",
                 "",
                 "",
                 {
                     {"a result string", "Caf\xC3\xA9 ok", u"Caf\u00e9 ok"},
                     {"a character above U+FFFF", "\xF0\x9F\x98\x80", u"\U0001F600"},
                     {"one invalid byte",
                      "abc\xFF"
                      "def",
                      u"abc\uFFFDdef",
                      Way::ToUtf16},
                     {"a lone surrogate",
                      "a?b",
                      u"a\xDC00"
                      u"b",
                      Way::FromUtf16},
                     {"up to the first NUL", "ab", u"ab\0cd"s, Way::FromUtf16},
                     {"up to the first NUL", "ab\0cd"s, u"ab", Way::ToUtf16},
                 });
}

TEST(CodePage, ASingleByteLocaleMapsItsOwnCharacters)
{
    RunAnsiCases("fr_FR.ISO-8859-15",
                 "fr_FR",
                 "ISO-8859-15",
                 {
                     {"its own characters", "\xA4 Caf\xE9 \xBD", u"\u20AC Caf\u00e9 \u0153"},
                     {"not in the code page", "?a?b", u"\u00A4a\U0001F600b", Way::FromUtf16},
                     {"up to the first NUL", "ab", u"ab\0cd"s, Way::FromUtf16},
                     {"up to the first NUL", "ab\0cd"s, u"ab", Way::ToUtf16},
                 });
}

// BIG5-HKSCS writes U+00CA followed by U+0304 as one code (88 62), so its
// converter holds U+00CA back until it sees what follows: that character must
// still come out at the end and before a replacement.
TEST(CodePage, AConverterThatHoldsACharacterBackGivesItUp)
{
    RunAnsiCases("zh_HK.BIG5-HKSCS",
                 "zh_HK",
                 "BIG5-HKSCS",
                 {
                     {"held back at the end", "\x88\x66", u"\u00CA"},
                     {"combined with the next", "\x88\x62", u"\u00CA\u0304"},
                     {"held back before a replacement",
                      "\x88\x66?c",
                      u"\u00CA\xD800"
                      u"c",
                      Way::FromUtf16},
                     {"held back before a character it cannot take", "\x88\x66?", u"\u00CA\U0001F600", Way::FromUtf16},
                     {"an invalid byte",
                      "a\xFF"
                      "b",
                      u"a\uFFFDb",
                      Way::ToUtf16},
                     {"a lead byte cut short at the end", "a\x88", u"a\uFFFD", Way::ToUtf16},
                     {"up to the first NUL", "\x88\x66", u"\u00CA\0cd"s, Way::FromUtf16},
                     {"up to the first NUL", "ab\0cd"s, u"ab", Way::ToUtf16},
                 });
}

namespace {

// The system's converter from `from` to `to`, called as the code page's
// promises have it: what it writes for a text, flushed, or nothing where it
// refuses some of it.
class SystemConverter {
public:
    SystemConverter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~SystemConverter()
    {
        if (ok()) iconv_close(cd_);
    }
    SystemConverter(const SystemConverter&) = delete;
    SystemConverter& operator=(const SystemConverter&) = delete;
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // What it writes for a text of up to 255 bytes; nullopt where it refuses
    // some of it. Valid until the next call.
    std::optional<std::string_view> Convert(std::string_view text)
    {
        char* in = const_cast<char*>(text.data());
        char* o = out_;
        std::size_t inLeft = text.size(), outLeft = sizeof out_;
        const bool done = iconv(cd_, &in, &inLeft, &o, &outLeft) != static_cast<std::size_t>(-1) &&
                          iconv(cd_, nullptr, nullptr, &o, &outLeft) != static_cast<std::size_t>(-1);
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (!done) return std::nullopt;
        return std::string_view(out_, sizeof out_ - outLeft);
    }

private:
    iconv_t cd_;
    char out_[1024];
};

std::string_view BytesOf(std::u16string_view text)
{
    return {reinterpret_cast<const char*>(text.data()), 2 * text.size()};
}

std::u16string Utf16Of(std::string_view bytes)
{
    std::u16string units(bytes.size() / 2, u'\0');
    std::memcpy(units.data(), bytes.data(), 2 * units.size());
    return units;
}

}  // namespace

// Each byte of a code page, every UTF-16 unit and every pair convert as the
// system's converter converts them one at a time: U+FFFD for a byte it
// refuses, '?' for a character that it refuses or drops. The bytes alone and
// those it takes in a row, the units and pairs in texts of 1,024. Single-byte
// code pages, which take their tables, and one that combines characters, which
// takes the converters.
TEST(CodePage, EveryByteUnitAndPairConvertAsTheSystemsConverterConvertsThem)
{
    const char* const utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
    const struct {
        const char* locale;
        const char* input;
        const char* charmap;
    } locales[] = {
        {"ru_RU.KOI8-R", "ru_RU", "KOI8-R"},
        {"ru_RU.CP1251", "ru_RU", "CP1251"},
        {"ru_RU.ISO-8859-5", "ru_RU", "ISO-8859-5"},
        {"he_IL.CP1255", "he_IL", "CP1255"},
    };
    for (const auto& l : locales) {
        SCOPED_TRACE(l.locale);
        TestLocales::ThreadLocale in(TestLocales::Find(l.locale, l.input, l.charmap));
        if (!in.ok()) GTEST_SKIP() << "the locale " << l.locale << " is missing and localedef could not build it";
        SystemConverter toUtf16(utf16, l.charmap), fromUtf16(l.charmap, utf16);
        ASSERT_TRUE(toUtf16.ok() && fromUtf16.ok());
        std::string taken;
        std::u16string got;
        for (int b = 1; b <= 0xFF; ++b) {
            const std::string byte(1, static_cast<char>(b));
            const std::optional<std::string_view> system = toUtf16.Convert(byte);
            if (system) taken += byte;
            EXPECT_EQ(CodePage::AnsiToUtf16(byte, got), 0);
            EXPECT_EQ(got, system ? Utf16Of(*system) : u"\uFFFD") << "byte " << b;
        }
        EXPECT_EQ(CodePage::AnsiToUtf16(taken, got), 0);
        EXPECT_EQ(got, Utf16Of(toUtf16.Convert(taken).value_or("")));
        // Texts of characters, each followed by what the system's converter
        // writes for it alone, '?' where it writes none.
        std::u16string text;
        std::string want, narrow;
        auto add = [&](std::u16string_view character) {
            text += character;
            const std::optional<std::string_view> bytes = fromUtf16.Convert(BytesOf(character));
            want += bytes && !bytes->empty() ? *bytes : "?";
        };
        auto expectText = [&] {
            EXPECT_EQ(CodePage::Utf16ToAnsi(text, narrow), 0);
            EXPECT_EQ(narrow, want) << "from U+" << std::hex << static_cast<unsigned>(text[0]);
            text.clear();
            want.clear();
        };
        for (char32_t u = 1; u <= 0xFFFF; ++u) {
            const char16_t unit = static_cast<char16_t>(u);
            add({&unit, 1});
            // Lone surrogates each in a text of their own: side by side, a
            // high one and a low one make a pair.
            if (text.size() == 1024 || u == 0xFFFF || (u >= 0xD800 && u <= 0xDFFF)) expectText();
        }
        for (char16_t high = 0xD800; high <= 0xDBFF; ++high) {
            for (char16_t low = 0xDC00; low <= 0xDFFF; ++low) add(std::u16string{high, low});
            expectText();
        }
    }
}

// CP1255 writes some Hebrew letters with a point as two bytes, the letter's and
// the point's, which its converter reads as one character: so it holds a
// letter back until it sees what follows, and the code page keeps the system's
// converter, however many of its bytes read alone as one character.
TEST(CodePage, ACodePageThatCombinesCharactersConvertsAsItsConverter)
{
    RunAnsiCases(
        "he_IL.CP1255",
        "he_IL",
        "CP1255",
        {
            {"a letter and its point", "\xE0\xC8", u"\uFB2F"},
            {"then a letter", "\xE0\xC8\xE1", u"\uFB2F\u05D1"},
            {"two points", "\xE1\xCC\xC8", u"\uFB31\u05B8"},
            {"a point after a letter with a point", "\xF9\xD1\xC8", u"\uFB2A\u05B8"},
            {"a point after a letter it does not combine with", "a\xC8", u"a\u05B8"},
            {"a letter held back at the end", "\xE0", u"\u05D0"},
            {"a letter held back before a byte it refuses", "\xE0\xFF\xE1", u"\u05D0\uFFFD\u05D1", Way::ToUtf16},
        });
}

// A character that the code page cannot represent is its default character,
// '?', in the "C" locale and in code pages the system's converters serve, tag
// characters included (which those converters would drop).
TEST(CodePage, WhatTheCodePageCannotRepresentIsTheDefaultCharacter)
{
    const struct {
        const char* locale;
        const char* input;
        const char* charmap;
        std::u16string own;  // characters of the code page, beside a tag character
        std::string ownNarrow;
    } locales[] = {
        {"C", "", "", u"\u00e9\U000E0032\u00ff", "\xE9?\xFF"},
        {"ru_RU.KOI8-R", "ru_RU", "KOI8-R", u"\u0416\U000E0032\u0436", "\xF6?\xD6"},
        {"ja_JP.EUC-JP", "ja_JP", "EUC-JP", u"\u65E5\U000E0032\u672C", "\xC6\xFC?\xCB\xDC"},
    };
    for (const auto& l : locales) {
        SCOPED_TRACE(l.locale);
        std::vector<AnsiCase> cases{{"its own characters beside a tag", l.ownNarrow, l.own, Way::FromUtf16}};
        for (const TextCases::UnrepresentableCase& c : TextCases::UnrepresentableCases())
            cases.push_back({c.what, c.narrow, c.utf16, Way::FromUtf16});
        RunAnsiCases(l.locale, l.input, l.charmap, cases);
    }
}

// The NUL and the tag characters are looked for eight units at a time, the
// last eight of a longer text included: each case of the table, and a NUL, at
// every position of a text of KOI8-R's own characters and ASCII.
TEST(CodePage, TagCharactersAndTheNulAtEveryPositionOfTheUnitsReadAtOnce)
{
    TestLocales::ThreadLocale in(TestLocales::Find("ru_RU.KOI8-R", "ru_RU", "KOI8-R"));
    if (!in.ok()) GTEST_SKIP() << "the locale ru_RU.KOI8-R is missing and localedef could not build it";
    const std::u16string plain = u"\u0416abcdefg\u0436hijklmnop\u0416";  // two blocks of eight and three
    const std::string plainNarrow = "\xF6"
                                    "abcdefg\xD6"
                                    "hijklmnop\xF6";
    std::vector<TextCases::UnrepresentableCase> cases = TextCases::UnrepresentableCases();
    cases.push_back({"a NUL", u"\0z"s, ""});
    for (const TextCases::UnrepresentableCase& c : cases) {
        SCOPED_TRACE(c.what);
        const bool cut = c.utf16.front() == u'\0';
        for (std::size_t at = 0; at <= plain.size(); ++at) {
            SCOPED_TRACE(at);
            std::string narrow = "stale";
            EXPECT_EQ(CodePage::Utf16ToAnsi(plain.substr(0, at) + c.utf16 + plain.substr(at), narrow), 0);
            EXPECT_EQ(narrow, plainNarrow.substr(0, at) + c.narrow + (cut ? "" : plainNarrow.substr(at)));
        }
    }
}

// A character set that no converter serves fails every time, with nothing
// written, and is asked for again each time.
TEST(CodePage, ACharacterSetWithoutAConverterFailsEveryTime)
{
    TestLocales::ThreadLocale in(TestLocales::NoConverterLocale());
    if (!in.ok()) GTEST_SKIP() << "localedef could not build a locale of a character set of our own";
    for (int time = 0; time < 2; ++time) {
        std::string narrow = "stale";
        std::u16string utf16 = u"stale";
        EXPECT_EQ(CodePage::Utf16ToAnsi(u"abc", narrow), EINVAL);
        EXPECT_EQ(narrow, "");
        EXPECT_EQ(CodePage::AnsiToUtf16("abc", utf16), EINVAL);
        EXPECT_EQ(utf16, u"");
    }
    // Back in a locale that has one, the thread converts.
    TestLocales::ThreadLocale c("C");
    std::string narrow;
    EXPECT_EQ(CodePage::Utf16ToAnsi(u"abc", narrow), 0);
    EXPECT_EQ(narrow, "abc");
}

// A converter that could not be opened (no descriptor free, no memory) is not
// remembered: once descriptors and memory are there again, the same thread
// converts. Out of memory is std::bad_alloc; any other failure a code, with no
// text. Each locale in a process of its own, whose first conversion it is.
TEST(CodePage, AConverterThatCouldNotBeOpenedIsOpenedAtTheNextConversion)
{
    const struct {
        const char* locale;
        const char* input;
        const char* charmap;
        const char* character;
        const char* bytes;
    } locales[] = {
        {"ru_RU.KOI8-R", "ru_RU", "KOI8-R", "0416", "f6"},
        {"ja_JP.EUC-JP", "ja_JP", "EUC-JP", "65e5", "c6fc"},
    };
    for (const auto& l : locales) {
        SCOPED_TRACE(l.locale);
        const auto [status, output] = RunHelper(std::string(FIRST_CONVERSION) + " " + l.locale + " " + l.input + " " +
                                                l.charmap + " " + l.character + " " + l.bytes);
        if (output == "no locale\n") GTEST_SKIP() << "the locale " << l.locale << " cannot be built";
        EXPECT_EQ(status, 0);
        EXPECT_TRUE(std::regex_match(output,
                                     std::regex("descriptors: failed [0-9]+ [0-9]+, then ok\n"
                                                "memory: (skipped|[0-9]+ steps, [0-9]+ bad_alloc, [0-9]+ failure "
                                                "codes, then ok)\n")))
            << output;
    }
}

// A host that loads the library at run time and converts narrow text on
// threads of its own (narrow_text_host, where each case is told): threads that
// end while the library is unloaded (and another forks), the library unloaded while threads that
// converted live, the process ended while threads convert (and others fork),
// children forked while threads convert in two character sets (and others open
// converters), which convert or not and call exit, beside a logger that holds
// stdout's lock while it converts and a thread that flushes every stream, a
// child forked while the process's first conversion is under way, and one
// forked while a thread is inside the system's opening of a converter, which
// may also unload the library, load it again and load a copy of it from
// another path, and must open no converter through either. Each must end well,
// lose no memory, and leave the library unloaded.
TEST(CodePage, ThreadsThatConvertMeetUnloadingExitAndForkUnharmed)
{
    const struct {
        const char* run;
        bool leakCheck;  // not where a child's would wait on the allocator's locks that the parent's threads held
    } runs[] = {
        {"unload 20 8", true},
        {"unload-forking 20 8", false},
        {"cycles 10 4", true},
        {"exit 10 4", true},
        {"exit-forking 12 4", false},
        {"fork 40 16", false},
        {"logger 20 4", false},
        {"registering 1 1", false},
        {"opening 1 1", false},
        {"reload 1 1", false},
        {"tables 1 8", true},
    };
    for (const auto& [run, leakCheck] : runs) {
        SCOPED_TRACE(run);
        const std::string noLeakCheck = leakCheck ? "" : "ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ";
        const auto [status, output] = RunHelper(noLeakCheck + NARROW_TEXT_HOST + " " + run);
        if (output == "no locale\n") GTEST_SKIP() << "a locale of the host cannot be built";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(output, std::string(run).substr(0, std::string(run).find(' ')) + ": ok\n");
    }
}

// A child is told from its parent whatever its pid, and a child that shares
// its parent's memory is one more thread of it (narrow_text_host pid-namespace
// and clone-vm): a child made during an opening that is pid 1 of a new PID
// namespace, as its parent is of its own, and the child it makes the same way,
// open no converter and get EDEADLK where they need one; a child made by clone
// with CLONE_VM while a thread of its parent is opening a converter opens
// the one it needs, and the parent goes on opening converters after it.
TEST(CodePage, AChildIsToldFromItsParentWhateverItsPidAndOneSharingItsMemoryIsAThread)
{
    for (const char* run : {"clone-vm 1 1", "pid-namespace 1 1"}) {
        SCOPED_TRACE(run);
        const auto [status, output] =
            RunHelper(std::string("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ") + NARROW_TEXT_HOST + " " + run);
        if (output == "no locale\n") GTEST_SKIP() << "a locale of the host cannot be built";
        // Making a PID namespace takes root, or user namespaces where the
        // system allows them; CI runs as root.
        if (output.starts_with("no pid namespace: "))
            GTEST_SKIP() << "this user may not make a PID namespace, which the test needs: " << output;
        EXPECT_EQ(status, 0);
        EXPECT_EQ(output, std::string(run).substr(0, std::string(run).find(' ')) + ": ok\n");
    }
}

// A host whose own fork handlers convert, in a character set that no converter
// serves (every try opens one) and in one that nothing else converts in, some
// registered before the library is loaded and some after its first
// conversion, while threads convert (narrow_text_host handlers): every handler
// converts, every child ends, and so does every later fork.
TEST(CodePage, AHostsForkHandlersConvert)
{
    const auto [status, output] =
        RunHelper(std::string("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ") + NARROW_TEXT_HOST + " handlers 20 8");
    if (output == "no locale\n") GTEST_SKIP() << "a locale of the host cannot be built";
    EXPECT_EQ(status, 0);
    EXPECT_EQ(output, "handlers: ok\n");
}

// A host whose fork handlers were registered before it loaded the library,
// while threads convert and open converters
// (narrow_text_host locking and the modes after it): a prepare handler that
// locks the mutex under which the host's threads convert, each handler
// converting on a thread it starts and waits for, and a prepare handler that
// forks a child of its own. No fork hangs, every child ends, every handler
// converts.
TEST(CodePage, AHostsHandlersRegisteredFirstMayWaitForThreadsThatConvert)
{
    // Under AddressSanitizer no child converts (see narrow_text_host): there
    // the refork mode needs no more children than the others.
#ifdef TSL_TEST_LEAK_CHECK
    const char* const refork = "refork 10 4";
#else
    const char* const refork = "refork 100 4";
#endif
    for (const char* run : {"locking 20 4", "prepare-thread 10 4", "parent-thread 10 4", "child-thread 10 4", refork}) {
        SCOPED_TRACE(run);
        const auto [status, output] =
            RunHelper(std::string("ASAN_OPTIONS=\"$ASAN_OPTIONS:detect_leaks=0\" ") + NARROW_TEXT_HOST + " " + run);
        if (output == "no locale\n") GTEST_SKIP() << "a locale of the host cannot be built";
        EXPECT_EQ(status, 0);
        EXPECT_EQ(output, std::string(run).substr(0, std::string(run).find(' ')) + ": ok\n");
    }
}

// A host that preloads a memory allocator which locks itself in fork handlers
// that it registers at its first allocation, before the library is loaded, and
// registers none of its own, or converts in its handlers as above, while
// threads convert: no fork hangs, every child ends, every handler converts.
// (Not under AddressSanitizer, whose allocator is the process's.)
TEST(CodePage, AnAllocatorWithForkHandlersOfItsOwnNeverHangsAFork)
{
#ifdef TSL_TEST_LEAK_CHECK
    GTEST_SKIP() << "the sanitizer's allocator cannot be replaced";
#endif
    for (const char* allocator : {"libjemalloc.so.2", "libtcmalloc.so.4"}) {
        SCOPED_TRACE(allocator);
        const std::string preload = std::string("LD_PRELOAD=") + allocator + " ";
        if (RunHelper(preload + "/bin/true 2>&1").second.find("cannot be preloaded") != std::string::npos) {
            ADD_FAILURE() << allocator << " is not installed (scripts/install-packages.sh installs it)";
            continue;
        }
        for (const char* run :
             {"fork 20 8", "locking 10 4", "prepare-thread 10 4", "child-thread 10 4", "refork 20 4"}) {
            SCOPED_TRACE(run);
            const auto [status, output] = RunHelper(preload + NARROW_TEXT_HOST + " " + run);
            if (output == "no locale\n") GTEST_SKIP() << "a locale of the host cannot be built";
            EXPECT_EQ(status, 0);
            EXPECT_EQ(output, std::string(run).substr(0, std::string(run).find(' ')) + ": ok\n");
        }
    }
}
