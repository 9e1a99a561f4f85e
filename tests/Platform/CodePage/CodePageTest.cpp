// The one-pass converters: they stop at the first NUL, fail where the string forms
// fail, and the UTF-16 writer stops before a character that has no room left.
#include "CodePage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace CodePage = Platform::CodePage;

namespace {

std::string ToUtf8(std::wstring_view text)
{
    std::string out(text.size() * CodePage::kUtf8PerWide, '#');
    std::size_t n = CodePage::WideToUtf8(text, out.data());
    if (n == CodePage::kInvalidText) return "<invalid>";
    out.resize(n);
    return out;
}

std::wstring FromUtf8(std::string_view text)
{
    std::wstring out(text.size(), L'#');
    std::size_t n = CodePage::Utf8ToWide(text, out.data());
    if (n == CodePage::kInvalidText) return L"<invalid>";
    out.resize(n);
    return out;
}

std::wstring FromUtf16(std::u16string_view text)
{
    std::wstring out(text.size(), L'#');
    out.resize(CodePage::Utf16ToWide(text, out.data()));
    return out;
}

}  // namespace

TEST(CodePage, OnePassUtf8StopsAtTheFirstNul)
{
    struct Case {
        std::wstring wide;
        std::string utf8;
    };
    const std::vector<Case> cases{
        {L"", ""},
        {L"abc", "abc"},
        {L"caf\u00e9 \u65e5 \U0001F600", "caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80"},
        {std::wstring(L"ab\0cd", 5), "ab"},
        {std::wstring(L"\0x", 2), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToUtf8(c.wide), c.utf8);
    }
    EXPECT_EQ(FromUtf8("caf\xC3\xA9 \xE6\x97\xA5 \xF0\x9F\x98\x80"), L"caf\u00e9 \u65e5 \U0001F600");
    EXPECT_EQ(FromUtf8(std::string("ab\0\xFF", 4)), L"ab");  // what follows the NUL is not read
}

TEST(CodePage, OnePassUtf8FailsWhereTheStringFormsFail)
{
    for (const std::wstring& bad : {std::wstring(1, wchar_t(0xD800)),
                                    std::wstring(L"a") + wchar_t(0xDFFF),
                                    std::wstring(1, wchar_t(0x110000)),
                                    std::wstring(1, wchar_t(-1))}) {
        EXPECT_EQ(ToUtf8(bad), "<invalid>");
        std::string out;
        EXPECT_FALSE(CodePage::WideToUtf8(bad, out));
    }
    // Lone continuation, truncated, overlong, surrogate, above U+10FFFF, a NUL inside a sequence.
    for (const std::string& bad : std::vector<std::string>{
             "\x80", "a\xC3", "\xE6\x97", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", std::string("\xC3\0", 2)}) {
        EXPECT_EQ(FromUtf8(bad), L"<invalid>") << testing::PrintToString(bad);
        std::wstring out;
        EXPECT_FALSE(CodePage::Utf8ToWide(bad, out));
    }
}

TEST(CodePage, Utf8RunsOfPlainBytesAroundAnyOtherByte)
{
    // Texts long enough to be read eight plain bytes at a time, with the range's
    // ends (0x01, 0x7F) among them and a byte that ends a run at every position.
    const std::string plain = "\x01"
                              "abcdefghijklmnopqrstuvwxy\x7F";
    const std::wstring plainWide = L"\x01"
                                   L"abcdefghijklmnopqrstuvwxy\x7F";
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        SCOPED_TRACE(at);
        const std::string head = plain.substr(0, at), tail = plain.substr(at);
        const std::wstring wideHead = plainWide.substr(0, at), wideTail = plainWide.substr(at);
        EXPECT_EQ(FromUtf8(head + "\xC3\xA9" + tail), wideHead + L"\u00e9" + wideTail);
        const std::string withNul = head + std::string(1, '\0') + tail;
        EXPECT_EQ(FromUtf8(withNul), wideHead);  // the one-pass form stops at the NUL
        std::wstring out;
        EXPECT_TRUE(CodePage::Utf8ToWide(withNul, out));
        EXPECT_EQ(out, wideHead + L'\0' + wideTail);  // the string form keeps it
        EXPECT_EQ(FromUtf8(head + "\x80" + tail), L"<invalid>");
    }
}

TEST(CodePage, OnePassUtf16ToWideJoinsPairsAndStopsAtTheFirstNul)
{
    EXPECT_EQ(FromUtf16(u"a\U0001F600b"), L"a\U0001F600b");
    EXPECT_EQ(FromUtf16(std::u16string(u"x\xDC00\xD800y", 4)),
              std::wstring(L"x\xDC00\xD800y"));  // lone surrogates kept
    EXPECT_EQ(FromUtf16(std::u16string(u"\xD83D\0\xDE00", 3)),
              std::wstring(1, wchar_t(0xD83D)));  // the NUL splits the pair
    // The string form reads the whole text, NULs included.
    std::wstring whole;
    CodePage::Utf16ToWide(std::u16string(u"a\0b", 3), whole);
    EXPECT_EQ(whole, std::wstring(L"a\0b", 3));
}

TEST(CodePage, Utf16RunsOfPlainUnitsAroundAnyOtherUnit)
{
    // Texts long enough to be read four plain units at a time, with the plain
    // range's ends (U+0001, U+D7FF) among them and a unit that ends a run at every position.
    const std::u16string plain = u"\u0001abcdefghij\uD7FF";
    const std::wstring plainWide = L"\u0001abcdefghij\uD7FF";
    for (std::size_t at = 0; at <= plain.size(); ++at) {
        SCOPED_TRACE(at);
        const std::u16string head = plain.substr(0, at), tail = plain.substr(at);
        const std::wstring wideHead = plainWide.substr(0, at), wideTail = plainWide.substr(at);
        EXPECT_EQ(FromUtf16(head + u"\U0001F600" + tail), wideHead + L"\U0001F600" + wideTail);
        EXPECT_EQ(FromUtf16(head + u"\uE000" + tail), wideHead + L"\uE000" + wideTail);
        EXPECT_EQ(FromUtf16(head + std::u16string(1, char16_t(0xDC00)) + tail),
                  wideHead + wchar_t(0xDC00) + wideTail);  // a lone surrogate passes as itself
        EXPECT_EQ(FromUtf16(head + std::u16string(1, u'\0') + tail), wideHead);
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

    // A value above U+10FFFF becomes U+FFFD; a lone surrogate passes; a NUL ends the text.
    const std::wstring odd = std::wstring(1, wchar_t(0x110000)) + wchar_t(0xDC00) + L'\0' + L'z';
    done = CodePage::WideToUtf16(odd, out.data(), out.size());
    EXPECT_EQ(done.read, 2u);
    EXPECT_TRUE(done.Done(odd));
    EXPECT_EQ(out.substr(0, 2), u"\xFFFD\xDC00");
}
