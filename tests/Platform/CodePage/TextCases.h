// One table of text cases for every path that converts text: the code-page
// converters, the library's UTF-8 converters, the property bag's wide strings and
// the script conversions. Expected values are written from the Unicode standard's
// rules by hand: a malformed UTF-8 sequence becomes one U+FFFD per maximal
// ill-formed subpart (a lead byte with the continuation bytes that could still
// complete it, or else one byte); a surrogate value or one above U+10FFFF in wide
// text becomes U+FFFD; a lone surrogate in UTF-16 becomes U+FFFD. Text ends at its
// first NUL.
#pragma once

#include <string>
#include <vector>

namespace TextCases {

using namespace std::string_literals;

struct Utf8Case {
    const char* what;
    std::string utf8;   // input
    std::wstring wide;  // what reading it gives, up to the first NUL
};

// UTF-8 to wide text.
inline const std::vector<Utf8Case>& Utf8Cases()
{
    static const std::vector<Utf8Case> cases{
        {"empty", "", L""},
        {"one character of each length", "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", L"a\u00e9\u65e5\U0001F600"},
        {"the ends of each length",
         "\x01\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBF\xF0\x90\x80\x80\xF4\x8F\xBF\xBF",
         L"\x01\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
        {"one invalid byte",
         "abc\xFF"
         "def",
         L"abc\uFFFDdef"},
        {"a lone continuation byte", "a\x80z", L"a\uFFFDz"},
        {"two continuation bytes", "\x80\xBF", L"\uFFFD\uFFFD"},
        {"C0 and C1 are never lead bytes", "\xC0\xAF\xC1\xBF", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"overlong three-byte form", "\xE0\x80\xAF", L"\uFFFD\uFFFD\uFFFD"},
        {"overlong four-byte form", "\xF0\x80\x80\xAF", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"encoded surrogates", "\xED\xA0\x80\xED\xBF\xBF", L"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"the characters on either side of the surrogates", "\xED\x9F\xBF\xEE\x80\x80", L"\uD7FF\uE000"},
        {"the last overlong three-byte form", "\xE0\x9F\xBF", L"\uFFFD\uFFFD\uFFFD"},
        {"F8 before what would complete a four-byte sequence", "\xF8\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a lead byte before a lead byte", "\xC3\xC3\xA9", L"\uFFFD\u00e9"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", L"\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"F5 to FF are never lead bytes",
         "\xF5\x80\xF8\x88\x80\x80\x80",
         L"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
        {"a truncated two-byte sequence at the end", "ab\xC3", L"ab\uFFFD"},
        {"a truncated three-byte sequence at the end", "ab\xE6\x97", L"ab\uFFFD"},
        {"a truncated four-byte sequence at the end", "ab\xF0\x9F\x98", L"ab\uFFFD"},
        {"a truncated sequence before a character", "\xE6\x97z\xF0\x9F\x98\xC3\xA9", L"\uFFFDz\uFFFD\u00e9"},
        // The standard's example of maximal subparts.
        {"the standard's example",
         "\x61\xF1\x80\x80\xE1\x80\xC2\x62\x80\x63\x80\xBF\x64",
         L"a\uFFFD\uFFFD\uFFFDb\uFFFDc\uFFFD\uFFFDd"},
        {"an embedded NUL ends the text", "ab\0\xFF"s, L"ab"},
        {"a NUL inside a sequence ends it and the text", "\xC3\0\xA9"s, L"\uFFFD"},
        {"U+FFFD itself is kept", "\xEF\xBF\xBD", L"\uFFFD"},
    };
    return cases;
}

struct WideCase {
    const char* what;
    std::wstring wide;     // input
    std::string utf8;      // what writing it as UTF-8 gives, up to the first NUL
    std::u16string utf16;  // what writing it as UTF-16 gives, up to the first NUL
};

// Wide text to UTF-8 and to UTF-16.
inline const std::vector<WideCase>& WideCases()
{
    static const std::vector<WideCase> cases{
        {"empty", L"", "", u""},
        {"one character of each length",
         L"a\u00e9\u65e5\U0001F600",
         "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80",
         u"a\u00e9\u65e5\xD83D\xDE00"},
        {"the ends of the basic plane",
         L"\uD7FF\uE000\uFFFF",
         "\xED\x9F\xBF\xEE\x80\x80\xEF\xBF\xBF",
         u"\uD7FF\uE000\uFFFF"},
        {"a lone high surrogate",
         L"ab"s + wchar_t(0xD800) + L"cd",
         "ab\xEF\xBF\xBD"
         "cd",
         u"ab\uFFFDcd"},
        {"a lone low surrogate at the end", L"a"s + wchar_t(0xDFFF), "a\xEF\xBF\xBD", u"a\uFFFD"},
        {"a surrogate pair's values one after the other",
         std::wstring{wchar_t(0xD83D), wchar_t(0xDE00)},
         "\xEF\xBF\xBD\xEF\xBF\xBD",
         u"\uFFFD\uFFFD"},
        {"above U+10FFFF", L"x"s + wchar_t(0x110000) + L"y", "x\xEF\xBF\xBDy", u"x\uFFFDy"},
        {"the largest value", L"x"s + wchar_t(-1), "x\xEF\xBF\xBD", u"x\uFFFD"},
        {"an embedded NUL ends the text", L"ab\0cd"s, "ab", u"ab"},
    };
    return cases;
}

struct Utf16Case {
    const char* what;
    std::u16string utf16;  // input
    std::wstring wide;     // what reading it gives, up to the first NUL
};

// UTF-16 (a BSTR) to wide text.
inline const std::vector<Utf16Case>& Utf16Cases()
{
    static const std::vector<Utf16Case> cases{
        {"a pair", u"a\U0001F600b", L"a\U0001F600b"},
        {"a lone high surrogate", u"ab"s + char16_t(0xD800) + u"cd", L"ab\uFFFDcd"},
        {"a lone low surrogate", u"x"s + char16_t(0xDC00) + char16_t(0xD800) + u"y", L"x\uFFFD\uFFFDy"},
        {"a high surrogate at the end", u"ab"s + char16_t(0xDBFF), L"ab\uFFFD"},
        {"a NUL splits a pair and ends the text", u"\xD83D\0\xDE00"s, L"\uFFFD"},
    };
    return cases;
}

// ---- narrow text: what a code page cannot represent -------------------------

struct UnrepresentableCase {
    const char* what;
    std::u16string utf16;  // input, all but the cases' own characters ASCII
    std::string narrow;    // what reading it as narrow text gives
};

// UTF-16 read as narrow text in a code page that has none of the characters
// beyond ASCII used here (ISO-8859-1 of the "C" locale, KOI8-R, EUC-JP): each
// character it cannot represent is one '?', its default character, and a
// Unicode tag character (U+E0000 to U+E007F) is such a character too, never
// dropped.
inline const std::vector<UnrepresentableCase>& UnrepresentableCases()
{
    static const std::vector<UnrepresentableCase> cases{
        {"a tag character", u"a\U000E0032b", "a?b"},
        {"the first and the last tag character", u"\U000E0000x\U000E007F", "?x?"},
        {"tag characters one after the other", u"\U000E0001\U000E0041\U000E007F", "???"},
        {"a tag character at the end", u"ab\U000E0020", "ab?"},
        {"just beyond the tags", u"a\U000E0080b", "a?b"},
        {"a character above U+FFFF that is no tag", u"a\U0001F600b", "a?b"},
        {"a lone surrogate before a tag character", u"a"s + char16_t(0xDB40) + u"\U000E0032", "a??"},
        {"a tag character's high surrogate alone", u"a"s + char16_t(0xDB40) + u"b", "a?b"},
    };
    return cases;
}

}  // namespace TextCases
