// The property bag: encodings per value type, reading rules, and memory failures.
#include "MessageTestDriver.h"

#include "Messages/framework/MessageInfo.h"
#include "TestLocales.h"
#include "TextCases.h"

#include <atomic>
#include <climits>
#include <cstdlib>
#include <new>

// operator new of this program, able to fail its nth call from now (0: never).
namespace {
std::atomic<long> g_newCountdown{0};
}  // namespace

void* operator new(std::size_t size)
{
    if (g_newCountdown.load() > 0 && g_newCountdown.fetch_sub(1) == 1) throw std::bad_alloc();
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

using namespace TestDriver;
using Tarsel::CMessageInfo;

namespace {

using TestLocales::ThreadLocale;

TEST(MessageInfo, EachFamilyWritesItsVartypeAndReadsBack)
{
    OwnedBag bag;
    CMessageInfo& b = bag.info;
    ASSERT_EQ(b.AddLongValue(10, LONG_MIN), S_OK);
    ASSERT_EQ(b.AddULongValue(11, ULONG_MAX), S_OK);
    ASSERT_EQ(b.AddBoolValue(12, true), S_OK);
    ASSERT_EQ(b.AddFloatValue(13, 1.5f), S_OK);
    ASSERT_EQ(b.AddDoubleValue(14, -2.25), S_OK);
    ASSERT_EQ(b.AddWStringValue(15, L"Caf\u00e9 \U0001F600"), S_OK);
    ASSERT_EQ(b.AddStringValue(16, "plain"), S_OK);
    ASSERT_EQ(b.AddLongVector(17, {1, -2, 3}), S_OK);
    ASSERT_EQ(b.AddBoolVector(18, {true, false}), S_OK);
    ASSERT_EQ(b.AddWStringVector(19, {L"a", L""}), S_OK);

    EXPECT_EQ(Entries(b),
              (std::vector<BagEntry>{
                  Long(10, LONG_MIN),
                  {11, VT_UI4, {static_cast<long>(ULONG_MAX)}},
                  {12, VT_BOOL, {-1L}},
                  {13, VT_R4, {1.5}},
                  {14, VT_R8, {-2.25}},
                  Text(15, "Caf\u00e9 \U0001F600"),
                  Text(16, "plain"),
                  Vector(17, VT_I4, {1, -2, 3}),
                  Vector(18, VT_BOOL, {-1L, 0L}),
                  Vector(19, VT_BSTR, {"a", ""}),
              }));
    // A character outside the basic plane is a surrogate pair in the BSTR.
    BSTR s = b.m_pEntries[5].values[0].bstrVal;
    EXPECT_EQ(SysStringLen(s), 7u);
    EXPECT_EQ(s[5], 0xD83D);
    EXPECT_EQ(s[6], 0xDE00);

    long l = 0;
    unsigned long ul = 0;
    bool flag = false;
    float f = 0;
    double d = 0;
    std::wstring w;
    std::string n;
    EXPECT_EQ(b.ReadLongValue(10, l), S_OK);
    EXPECT_EQ(b.ReadULongValue(11, ul), S_OK);
    EXPECT_EQ(b.ReadBoolValue(12, flag), S_OK);
    EXPECT_EQ(b.ReadFloatValue(13, f), S_OK);
    EXPECT_EQ(b.ReadDoubleValue(14, d), S_OK);
    EXPECT_EQ(b.ReadWStringValue(15, w), S_OK);
    EXPECT_EQ(b.ReadStringValue(16, n), S_OK);
    EXPECT_EQ(l, LONG_MIN);
    EXPECT_EQ(ul, ULONG_MAX);
    EXPECT_TRUE(flag);
    EXPECT_EQ(f, 1.5f);
    EXPECT_EQ(d, -2.25);
    EXPECT_EQ(w, L"Caf\u00e9 \U0001F600");
    EXPECT_EQ(n, "plain");
}

TEST(MessageInfo, ReadingRules)
{
    OwnedBag bag;
    CMessageInfo& b = bag.info;
    b.AddLongVector(1, {});  // empty entry
    b.AddLongValue(2, 7);
    b.AddLongValue(2, 8);           // a second entry with the same key
    b.AddLongVector(3, {4, 5});     // more than one value
    b.AddWStringValue(4, L"text");  // another type than long

    std::vector<long> v{99};
    long x = -1;

    // An empty entry appends nothing and succeeds; a single read of it fails.
    EXPECT_EQ(b.ReadLongVector(1, v), S_OK);
    EXPECT_EQ(v, std::vector<long>{99});
    EXPECT_EQ(b.ReadLongValue(1, x), E_FAIL);
    // The first entry with a key wins.
    EXPECT_EQ(b.ReadLongValue(2, x), S_OK);
    EXPECT_EQ(x, 7);
    // Several values: a vector read appends behind what is there; a single read fails.
    EXPECT_EQ(b.ReadLongVector(3, v), S_OK);
    EXPECT_EQ(v, (std::vector<long>{99, 4, 5}));
    x = -1;
    EXPECT_EQ(b.ReadLongValue(3, x), E_FAIL);
    EXPECT_EQ(x, -1);
    // Another type, or a missing key: the vector stays, the single read fails.
    EXPECT_EQ(b.ReadLongVector(4, v), S_OK);
    EXPECT_EQ(b.ReadLongVector(5, v), S_OK);
    EXPECT_EQ(v, (std::vector<long>{99, 4, 5}));
    EXPECT_EQ(b.ReadLongValue(4, x), E_FAIL);
    EXPECT_EQ(b.ReadLongValue(5, x), E_FAIL);
    EXPECT_EQ(x, -1);
}

TEST(MessageInfo, BoolIsTrueOnlyForMinusOne)
{
    OwnedBag bag;
    bag.info.AddBoolValue(1, false);
    bag.info.m_pEntries[0].values[0].boolVal = 1;
    bool flag = true;
    EXPECT_EQ(bag.info.ReadBoolValue(1, flag), S_OK);
    EXPECT_FALSE(flag);
}

TEST(MessageInfo, StringsStopAtTheirFirstNul)
{
    OwnedBag bag;
    bag.info.AddStringValue(1, std::string("ab\0cd", 5));
    bag.info.AddWStringValue(2, std::wstring(L"xy\0z", 4));
    EXPECT_EQ(Entries(bag.info), (std::vector<BagEntry>{Text(1, "ab"), Text(2, "xy")}));
}

TEST(MessageInfo, EntryWhoseLaterValuesHaveAnotherTypeIsNotRead)
{
    // A bag comes from outside: a number is never read as a BSTR pointer.
    OwnedBag bag;
    bag.info.AddWStringVector(1, {L"a", L"b"});
    SysFreeString(bag.info.m_pEntries[0].values[1].bstrVal);
    bag.info.m_pEntries[0].values[1].vt = VT_I4;
    bag.info.m_pEntries[0].values[1].lVal = 0x1234;
    std::vector<std::wstring> v;
    EXPECT_EQ(bag.info.ReadWStringVector(1, v), S_OK);
    EXPECT_TRUE(v.empty());
}

// Wide text crosses whole: what cannot be converted is replaced, never the text.
TEST(MessageInfo, WideTextCrossesWhole)
{
    for (const TextCases::WideCase& c : TextCases::WideCases()) {
        SCOPED_TRACE(c.what);
        OwnedBag bag;
        ASSERT_EQ(bag.info.AddWStringValue(1, c.wide), S_OK);
        BSTR b = bag.info.m_pEntries[0].values[0].bstrVal;
        EXPECT_EQ(std::u16string(b, SysStringLen(b)), c.utf16);
    }
    for (const TextCases::Utf16Case& c : TextCases::Utf16Cases()) {
        SCOPED_TRACE(c.what);
        OwnedBag bag;
        ASSERT_EQ(bag.info.AddWStringValue(1, L"x"), S_OK);
        VARIANT& v = bag.info.m_pEntries[0].values[0];
        VariantClear(&v);
        v.vt = VT_BSTR;
        v.bstrVal = SysAllocStringLen(c.utf16.data(), static_cast<unsigned>(c.utf16.size()));
        std::wstring back = L"stale";
        EXPECT_EQ(bag.info.ReadWStringValue(1, back), S_OK);
        EXPECT_EQ(back, c.wide);
    }
}

// Narrow text takes the thread's code page and keeps every character it can: a
// byte or a character that cannot be converted is replaced, never the text.
TEST(MessageInfo, NarrowTextUsesTheThreadCharacterSet)
{
    struct Case {
        const char* locale;
        std::string narrow;    // added
        std::u16string utf16;  // the BSTR
        std::string back;      // read back
    };
    const Case cases[] = {
        // "C" takes ISO-8859-1: every byte maps to the character of the same number.
        {"C", "Caf\xE9 \x80\xFF ok", u"Caf\u00e9 \u0080\u00ff ok", "Caf\xE9 \x80\xFF ok"},
        // Three UTF-8 bytes per UTF-16 unit: the read must not cut it short.
        {"C.UTF-8",
         "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC caf\xC3\xA9",
         u"\u20ac\u20ac\u20ac caf\u00e9",
         "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC caf\xC3\xA9"},
        {"C.UTF-8", "bad \xFF ok", u"bad \uFFFD ok", "bad \xEF\xBF\xBD ok"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale + (" " + c.narrow));
        ThreadLocale in(c.locale);
        ASSERT_TRUE(in.ok());
        OwnedBag bag;
        ASSERT_EQ(bag.info.AddStringValue(1, c.narrow), S_OK);
        BSTR b = bag.info.m_pEntries[0].values[0].bstrVal;
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(std::u16string(b, SysStringLen(b)), c.utf16);
        std::string back = "stale";
        EXPECT_EQ(bag.info.ReadStringValue(1, back), S_OK);
        EXPECT_EQ(back, c.back);
    }
    {
        ThreadLocale ascii("C");
        OwnedBag bag;
        bag.info.AddWStringValue(1, L"caf\u00e9 \u20ac");
        std::string back;
        EXPECT_EQ(bag.info.ReadStringValue(1, back), S_OK);
        EXPECT_EQ(back, "caf\xE9 ?");  // not in ISO-8859-1: the default character
    }
}

// A Unicode tag character is a character that a code page without it cannot
// represent: '?', as in the "C" locale, also where the system's converter would
// drop it.
TEST(MessageInfo, ATagCharacterIsTheDefaultCharacterInEveryCodePage)
{
    const struct {
        const char* locale;
        const char* input;
        const char* charmap;
    } locales[] = {{"C", "", ""}, {"ru_RU.KOI8-R", "ru_RU", "KOI8-R"}, {"ja_JP.EUC-JP", "ja_JP", "EUC-JP"}};
    for (const auto& l : locales) {
        SCOPED_TRACE(l.locale);
        ThreadLocale in(TestLocales::Find(l.locale, l.input, l.charmap));
        if (!in.ok()) continue;  // the code page's own tests say so
        OwnedBag bag;
        ASSERT_EQ(bag.info.AddWStringValue(1, L"a\U000E0032b"), S_OK);
        std::string back;
        EXPECT_EQ(bag.info.ReadStringValue(1, back), S_OK);
        EXPECT_EQ(back, "a?b");
    }
}

// Where the thread's character set has no converter, narrow text can be neither
// added nor read: kTextNotConverted, with the bag, the text and the vector as
// they were, never an empty or null text behind S_OK.
TEST(MessageInfo, NarrowTextWithoutAConverterIsAFailureNotAnEmptyText)
{
    OwnedBag filled;  // in the "C" locale
    ASSERT_EQ(filled.info.AddStringValue(1, "text"), S_OK);
    ASSERT_EQ(filled.info.AddStringVector(2, {"a", "b"}), S_OK);
    ThreadLocale in(TestLocales::NoConverterLocale());
    if (!in.ok()) GTEST_SKIP() << "localedef could not build a locale of a character set of our own";

    const long before = Platform::TaskMemory::LiveBlocks();
    {
        OwnedBag bag;
        ASSERT_EQ(bag.info.AddLongValue(1, 5), S_OK);
        EXPECT_EQ(bag.info.AddStringValue(2, "abc"), Tarsel::kTextNotConverted);
        EXPECT_EQ(bag.info.AddStringVector(3, {"a", "b"}), Tarsel::kTextNotConverted);
        EXPECT_EQ(bag.info.AddStringVector(4, {}), S_OK);  // nothing to convert
        ASSERT_EQ(bag.info.m_lCount, 2);
        EXPECT_EQ(Entries(bag.info)[0], Long(1, 5));
        EXPECT_EQ(bag.info.m_pEntries[1].key, 4);
        EXPECT_EQ(bag.info.m_pEntries[1].count, 0);
    }
    EXPECT_EQ(Platform::TaskMemory::LiveBlocks(), before) << "leaked task memory";

    std::string text = "stale";
    EXPECT_EQ(filled.info.ReadStringValue(1, text), Tarsel::kTextNotConverted);
    EXPECT_EQ(text, "stale");
    std::vector<std::string> texts{"kept"};
    EXPECT_EQ(filled.info.ReadStringVector(2, texts), Tarsel::kTextNotConverted);
    EXPECT_EQ(texts, std::vector<std::string>{"kept"});
}

TEST(MessageInfo, OutOfMemoryLeavesTheBagAsItWas)
{
    struct Step {
        const char* what;
        long failAt;  // which task allocation fails
    };
    // Adding two strings takes: the value array, each BSTR, then the grown entry array.
    const Step steps[] = {{"value array", 1}, {"first BSTR", 2}, {"second BSTR", 3}, {"entry array", 4}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const long before = Platform::TaskMemory::LiveBlocks();
        {
            OwnedBag bag;
            ASSERT_EQ(bag.info.AddLongValue(1, 5), S_OK);
            Platform::TaskMemory::FailAllocation(step.failAt);
            EXPECT_EQ(bag.info.AddWStringVector(2, {L"one", L"two"}), E_OUTOFMEMORY);
            Platform::TaskMemory::FailAllocation(0);
            EXPECT_EQ(Entries(bag.info), std::vector<BagEntry>{Long(1, 5)});
            EXPECT_EQ(bag.info.AddStringValue(3, "after"), S_OK);
            EXPECT_EQ(Entries(bag.info), (std::vector<BagEntry>{Long(1, 5), Text(3, "after")}));
        }
        EXPECT_EQ(Platform::TaskMemory::LiveBlocks(), before) << "leaked task memory";
    }
}

// A wide string with a character above U+FFFF needs more room than one unit a
// character: every allocation it takes may fail, and each failure leaves the bag
// as it was and frees what was made.
TEST(MessageInfo, OutOfMemoryWithASupplementaryCharacterLeavesTheBagAsItWas)
{
    for (long n = 1;; ++n) {
        SCOPED_TRACE(n);
        const long before = Platform::TaskMemory::LiveBlocks();
        long hr;
        {
            OwnedBag bag;
            Platform::TaskMemory::FailAllocation(n);
            hr = bag.info.AddWStringValue(1, L"a\U0001F600b");
            Platform::TaskMemory::FailAllocation(0);
            if (hr == S_OK) {
                EXPECT_EQ(Entries(bag.info), std::vector<BagEntry>{Text(1, "a\U0001F600b")});
            } else {
                EXPECT_EQ(hr, E_OUTOFMEMORY);
                EXPECT_TRUE(Entries(bag.info).empty());
            }
        }
        EXPECT_EQ(Platform::TaskMemory::LiveBlocks(), before) << "leaked task memory";
        if (hr == S_OK) break;
    }
}

// A narrow string's conversion that runs out of memory throws std::bad_alloc on
// to the caller: nothing leaks, the bag keeps its earlier entries.
TEST(MessageInfo, ConversionOutOfMemoryLeavesTheBagAsItWasAndThrows)
{
    ThreadLocale unicode("C.UTF-8");
    const std::vector<std::string> texts{std::string(100, 'a'), std::string(200, 'b')};
    for (long n = 1;; ++n) {
        SCOPED_TRACE(n);
        const long before = Platform::TaskMemory::LiveBlocks();
        bool threw = false;
        {
            OwnedBag bag;
            ASSERT_EQ(bag.info.AddLongValue(1, 5), S_OK);
            g_newCountdown = n;
            try {
                EXPECT_EQ(bag.info.AddStringVector(2, texts), S_OK);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            g_newCountdown = 0;
            if (threw) EXPECT_EQ(Entries(bag.info), std::vector<BagEntry>{Long(1, 5)});
            else EXPECT_EQ(Entries(bag.info).size(), 2u);
        }
        EXPECT_EQ(Platform::TaskMemory::LiveBlocks(), before) << "leaked task memory";
        if (!threw) {
            EXPECT_GT(n, 2) << "the conversions allocate";
            break;
        }
    }
}

TEST(MessageInfo, EmptyVectorStillGetsAnArray)
{
    OwnedBag bag;
    EXPECT_EQ(bag.info.AddDoubleVector(3, {}), S_OK);
    ASSERT_EQ(bag.info.m_lCount, 1);
    EXPECT_EQ(bag.info.m_pEntries[0].count, 0);
    EXPECT_NE(bag.info.m_pEntries[0].values, nullptr);
}

}  // namespace
