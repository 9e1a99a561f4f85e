// The secure PCM reader twins: the foundation request and the application-logic
// request, each with its result. Both run through the same table.
#include "MessageTestDriver.h"

#include "Messages/ContentIdAppLogicMessages/TarselMessageContentIdAppLogicSecurePcmReaderSync.h"
#include "Messages/FoundationContentIdMessages/TarselMessageContentIdSecurePcmReaderSync.h"

#include "TestLocales.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using FoundRequest = CTarselMessageContentIdSecurePcmReaderSync;
using FoundResult = CTarselMessageContentIdSecurePcmReaderSyncResult;
using AppRequest = CTarselMessageContentIdAppLogicSecurePcmReaderSync;
using AppResult = CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult;

// What tells the twins apart.
template <class M> struct Twin;
// The primary template is declared but not defined, so using Twin with any class other than the
// two requests fails to compile. The shared tables take the result class, the script tags and the
// source path from here, which keeps them free of branches on the twin.
template <> struct Twin<FoundRequest> {
    using Result = FoundResult;
    static constexpr const char* tag = "ContentIdSecurePcmReaderSync";
    static constexpr const char* resultTag = "ContentIdSecurePcmReaderSyncResultByType";
    static constexpr const char* file =
        "Messages/FoundationContentIdMessages/TarselMessageContentIdSecurePcmReaderSync.cpp";
};
template <> struct Twin<AppRequest> {
    using Result = AppResult;
    static constexpr const char* tag = "ContentIdAppLogicSecurePcmReaderSync";
    static constexpr const char* resultTag = "ContentIdAppLogicSecurePcmReaderSyncResultByType";
    static constexpr const char* file =
        "Messages/ContentIdAppLogicMessages/TarselMessageContentIdAppLogicSecurePcmReaderSync.cpp";
};

// Both twins share one list, so the templated tables can pass it on whichever request they are
// instantiated with.
const std::vector<std::string> kConstructors{
    "ContentIdSecurePcmReaderSync",
    "ContentIdSecurePcmReaderSyncResultByType",
    "ContentIdAppLogicSecurePcmReaderSync",
    "ContentIdAppLogicSecurePcmReaderSyncResultByType",
};

// Works for both requests because the twins use the same getter names. The requests have no
// setters in this list: their fields are given through the constructor.
template <class M> std::vector<Accessor<M>> RequestAccessors()
{
    return {
        {"Unable to get Cookie.", [](M& m) { m.GetCookie(); }},
        {"Unable to get FilePath.", [](M& m) { m.GetFilePath(); }},
        {"Unable to get FromSecond.", [](M& m) { m.GetFromSecond(); }},
        {"Unable to get ToSecond.", [](M& m) { m.GetToSecond(); }},
    };
}

// Results are filled after construction, so each field has a getter and a setter entry. The 9 and
// "x" are just arguments for the call. No type in the result table carries the whole set: type 1
// has five of these fields, type 3 the other two.
template <class R> std::vector<Accessor<R>> ResultAccessors()
{
    return {
        {"Unable to get Cookie.", [](R& m) { m.GetCookie(); }},
        {"Unable to set Cookie.", [](R& m) { m.SetCookie(9); }},
        {"Unable to get PcmData.", [](R& m) { m.GetPcmData(); }},
        {"Unable to set PcmData.", [](R& m) { m.SetPcmData("x"); }},
        {"Unable to get DurationMS.", [](R& m) { m.GetDurationMS(); }},
        {"Unable to set DurationMS.", [](R& m) { m.SetDurationMS(9); }},
        {"Unable to get BytesPerSample.", [](R& m) { m.GetBytesPerSample(); }},
        {"Unable to set BytesPerSample.", [](R& m) { m.SetBytesPerSample(9); }},
        {"Unable to get Channels.", [](R& m) { m.GetChannels(); }},
        {"Unable to set Channels.", [](R& m) { m.SetChannels(9); }},
        {"Unable to get SampleRate.", [](R& m) { m.GetSampleRate(); }},
        {"Unable to set SampleRate.", [](R& m) { m.SetSampleRate(9); }},
        {"Unable to get Status.", [](R& m) { m.GetStatus(); }},
        {"Unable to set Status.", [](R& m) { m.SetStatus(9); }},
    };
}

// The checks depend on M, so they are evaluated when the function is instantiated for a twin. The
// call in the static_assert below forces that for both requests; without it the body would check
// nothing. The returned true only makes the function usable there.
template <class M> constexpr bool SignaturesHold()
{
    using R = typename Twin<M>::Result;
    static_assert(std::is_same_v<decltype(&M::GetCookie), long (M::*)() const>);
    static_assert(std::is_same_v<decltype(&M::GetFilePath), std::wstring (M::*)() const>);
    static_assert(std::is_same_v<decltype(&M::GetFromSecond), long (M::*)() const>);
    static_assert(std::is_same_v<decltype(&M::GetToSecond), long (M::*)() const>);
    static_assert(std::is_same_v<decltype(&R::GetCookie), long (R::*)() const>);
    // PCM data is a narrow byte string handed out by reference, unlike FilePath, which is a wide
    // string returned by value. Callers must not keep the reference longer than the result object.
    static_assert(std::is_same_v<decltype(&R::GetPcmData), const std::string& (R::*)() const>);
    static_assert(std::is_same_v<decltype(&R::SetPcmData), void (R::*)(const std::string&)>);
    static_assert(std::is_same_v<decltype(&R::GetDurationMS), long (R::*)() const>);
    static_assert(std::is_same_v<decltype(&R::SetDurationMS), void (R::*)(long)>);
    static_assert(std::is_same_v<decltype(&R::GetBytesPerSample), long (R::*)() const>);
    static_assert(std::is_same_v<decltype(&R::SetBytesPerSample), void (R::*)(long)>);
    static_assert(std::is_same_v<decltype(&R::GetChannels), long (R::*)() const>);
    static_assert(std::is_same_v<decltype(&R::SetChannels), void (R::*)(long)>);
    static_assert(std::is_same_v<decltype(&R::GetSampleRate), long (R::*)() const>);
    static_assert(std::is_same_v<decltype(&R::SetSampleRate), void (R::*)(long)>);
    static_assert(std::is_same_v<decltype(&R::GetStatus), long (R::*)() const>);
    static_assert(std::is_same_v<decltype(&R::SetStatus), void (R::*)(long)>);
    static_assert(std::is_same_v<decltype(&R::SetCookie), void (R::*)(long)>);
    // The result constructor takes its request by non-const reference. A const request or a
    // temporary cannot be passed, which is why the tests below first create a named request.
    static_assert(std::is_constructible_v<R, M&> && !std::is_constructible_v<R, const M&>);
    static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<R>, M>);
    static_assert(M::Type1 == 1 && M::Type2 == 2 && M::Type3 == 3 && M::Type4 == 4);
    return true;
}
static_assert(SignaturesHold<FoundRequest>() && SignaturesHold<AppRequest>());
static_assert(
    std::is_same_v<decltype(FoundRequest::Type1), FoundRequest::CTarselMessageContentIdSecurePcmReaderSyncMessageType>);
// In the application-logic request Type2 and Type4 belong to two different enumerations, although
// their numbers form one common series from 1 to 4.
static_assert(std::is_same_v<decltype(AppRequest::Type2),
                             AppRequest::CTarselMessageContentIdAppLogicSecurePcmReaderSyncMisc1MessageType>);
static_assert(std::is_same_v<decltype(AppRequest::Type4),
                             AppRequest::CTarselMessageContentIdAppLogicSecurePcmReaderSyncMisc2MessageType>);

TEST(SecurePcmReader, Identity)
{
    // The twins have the same fields but separate names and ids for request and result, so the
    // four entries must all differ.
    ExpectIdentities({
        {"CTarselMessageContentIdSecurePcmReaderSync", "{AB8BDBAD-9F09-469F-BBFB-07C564E00E0C}", ReadId<FoundRequest>},
        {"CTarselMessageContentIdSecurePcmReaderSyncResult",
         "{B7A8E475-440E-4A6C-BEB0-405253EACD4A}",
         ReadId<FoundResult>},
        {"CTarselMessageContentIdAppLogicSecurePcmReaderSync",
         "{8E394104-EA0F-4A9A-9F91-7BD9CEF1296D}",
         ReadId<AppRequest>},
        {"CTarselMessageContentIdAppLogicSecurePcmReaderSyncResult",
         "{B97B5F7C-C9C6-491B-8030-4E4C63A078D6}",
         ReadId<AppResult>},
    });
}

template <class M> void RunRequestTable()
{
    const std::string tag = Twin<M>::tag;
    const auto all = RequestAccessors<M>();
    // Keys are tied to the field, not to its position: Cookie is 10, FilePath 11, FromSecond 12
    // and ToSecond 13. Type 2 therefore writes 10, 12 and 13 and leaves 11 out, while its script
    // arguments simply follow in order as 2, 77, 5, 30. Types 0 and 5 lie just outside the valid
    // range and write nothing but their type.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, L"C:\\Musik\\Lied \u00e4.wma"); },
         .bag = {Long(0, 1), Text(11, "C:\\Musik\\Lied \u00e4.wma")},
         .script = Constructed(tag, {1, "C:\\Musik\\Lied \u00e4.wma"}),
         .argumentNames = {"FilePath"},
         .carries = {"FilePath"}},
        {.name = "type 2",
         .make = [] { return M(M::Type2, 77, 5, 30); },
         .bag = {Long(0, 2), Long(10, 77), Long(12, 5), Long(13, 30)},
         .script = Constructed(tag, {2, 77, 5, 30}),
         .argumentNames = {"Cookie", "FromSecond", "ToSecond"},
         .carries = {"Cookie", "FromSecond", "ToSecond"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, 78); },
         .bag = {Long(0, 3), Long(10, 78)},
         .script = Constructed(tag, {3, 78}),
         .argumentNames = {"Cookie"},
         .carries = {"Cookie"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, -1); },
         .bag = {Long(0, 4), Long(10, -1)},
         .script = Constructed(tag, {4, -1}),
         .argumentNames = {"Cookie"},
         .carries = {"Cookie"}},
        {.name = "type 5", .make = [] { return Retyped(M(), 5); }, .bag = {Long(0, 5)}},
        {.name = "type 0", .make = [] { return Retyped(M(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors, .accessors = all, .file = Twin<M>::file});
}

template <class M> void RunResultTable()
{
    using R = typename Twin<M>::Result;
    const std::string tag = Twin<M>::resultTag;
    const auto all = ResultAccessors<R>();
    // Cookie has key 10, PcmData 11, DurationMS 12, BytesPerSample 13, Channels 14, SampleRate 15
    // and Status 16. Type 1 carries the format fields, type 3 the data and status, while types 2
    // and 4 have just the common part: type, result code and result string.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The type has to be in place before the setters run, since a setter for a field
                 // that the current type does not carry throws.
                 R r = ResultOfType<R>(1, 0, "opened");
                 r.SetCookie(12);
                 r.SetDurationMS(215000);
                 r.SetBytesPerSample(2);
                 r.SetChannels(2);
                 r.SetSampleRate(44100);
                 return r;
             },
         .bag = ResultBag(1, 0, "opened", {Long(10, 12), Long(12, 215000), Long(13, 2), Long(14, 2), Long(15, 44100)}),
         .script = ResultObject(
             tag,
             1,
             0,
             "opened",
             {{"Cookie", 12}, {"DurationMS", 215000}, {"BytesPerSample", 2}, {"Channels", 2}, {"SampleRate", 44100}}),
         .carries = {"Cookie", "DurationMS", "BytesPerSample", "Channels", "SampleRate"}},
        {.name = "type 2",
         .make = [] { return ResultOfType<R>(2, 1, "ranged"); },
         .bag = ResultBag(2, 1, "ranged"),
         .script = ResultObject(tag, 2, 1, "ranged")},
        {.name = "type 3",
         .make =
             [] {
                 R r = ResultOfType<R>(3);
                 // The space after \x7f also ends the hex escape; a hex digit in its place would
                 // be read as part of the escape. The leading bytes are control characters, so
                 // this is not ordinary text.
                 r.SetPcmData("\x01\x7f pcm");
                 r.SetStatus(4);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Text(11, "\x01\x7f pcm"), Long(16, 4)}),
         .script = ResultObject(tag, 3, 0, "", {{"PcmData", "\x01\x7f pcm"}, {"Status", 4}}),
         .carries = {"PcmData", "Status"}},
        {.name = "type 4",
         .make = [] { return ResultOfType<R>(4, -2, "closed"); },
         .bag = ResultBag(4, -2, "closed"),
         .script = ResultObject(tag, 4, -2, "closed")},
        {.name = "from a request of type 3",
         .make =
             [] {
                 // The request's type moves into the result but its cookie 5 does not: type 3
                 // results have no key 10. PcmData and Status are written even though nobody set
                 // them, as an empty string and 0.
                 M request(M::Type3, 5);
                 return R(request);
             },
         .bag = ResultBag(3, 0, "", {Text(11, ""), Long(16, 0)}),
         .script = ResultObject(tag, 3, 0, "", {{"PcmData", ""}, {"Status", 0}}),
         .carries = {"PcmData", "Status"}},
        {.name = "type 5", .make = [] { return ResultOfType<R>(5, 3, "x"); }, .bag = ResultBag(5, 3, "x")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors, .accessors = all, .file = Twin<M>::file});
}

TEST(SecurePcmReader, FoundationRequest) { RunRequestTable<FoundRequest>(); }
TEST(SecurePcmReader, AppLogicRequest) { RunRequestTable<AppRequest>(); }
// The result tests are also instantiated with the request class; Twin leads from it to the
// matching result.
TEST(SecurePcmReader, FoundationResult) { RunResultTable<FoundRequest>(); }
TEST(SecurePcmReader, AppLogicResult) { RunResultTable<AppRequest>(); }

// The byte string keeps its wire form: the script and the bag take it up to its
// first zero byte, and a script string read back ends at its first NUL.
template <class M> void ExpectPcmDataCutAtZeroByte()
{
    using R = typename Twin<M>::Result;
    R r = ResultOfType<R>(3);
    // The explicit length 5 matters: built from the literal alone, the string would end at the
    // embedded zero and the test would lose its point.
    r.SetPcmData(std::string("ab\0cd", 5));
    // The setter stores all five bytes. The cut to "ab" happens later, when the object is written
    // to the script or the bag, so the stored value and the transmitted one can differ.
    EXPECT_EQ(r.GetPcmData().size(), 5u);
    EXPECT_EQ(ToScript(r, kConstructors),
              ResultObject(Twin<M>::resultTag, 3, 0, "", {{"PcmData", "ab"}, {"Status", 0}}));
    EXPECT_EQ(BagOf(r), ResultBag(3, 0, "", {Text(11, "ab"), Long(16, 0)}));

    R back;
    // The opposite direction: four bytes go into the script object, and reading them back yields
    // "xy".
    FromScript(back,
               Plain({{"msgType", 3},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"PcmData", std::string("xy\0z", 4)},
                      {"Status", 1}}));
    EXPECT_EQ(back.GetPcmData(), "xy");
}

TEST(SecurePcmReader, PcmDataStopsAtItsFirstZeroByte)
{
    ExpectPcmDataCutAtZeroByte<FoundRequest>();
    ExpectPcmDataCutAtZeroByte<AppRequest>();
}

// PCM data is bytes, not text: every byte up to the first zero byte crosses the
// bag (each as the character of the same number) and the script side, whatever
// the thread's code page. The result string beside it is text in the code page.
template <class M> void ExpectEveryPcmByteAndTheResultString(const std::string& text, const std::u16string& utf16)
{
    using R = typename Twin<M>::Result;
    std::string bytes;
    std::u16string units;
    // The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would
    // never end. Zero is left out since it ends the data. The result is 255 bytes and 255 UTF-16
    // units with the same numbers, for example byte 0xE9 and unit U+00E9.
    for (int b = 1; b <= 0xFF; ++b) {
        bytes.push_back(static_cast<char>(b));
        units.push_back(static_cast<char16_t>(b));
    }
    R r = ResultOfType<R>(3, 0, text);
    // Adding the zero as a char keeps it in the string. The "cut" behind it must appear neither in
    // the bag nor in the script.
    r.SetPcmData(bytes + '\0' + "cut");

    OwnedBag bag;
    std::string name;
    ASSERT_EQ(r.GetMessageInfo(bag.info, name), S_OK);
    // Reads a string straight from the raw entry, so the stored UTF-16 units are checked without
    // the message's own conversion back. Length comes from SysStringLen, not from a terminator. An
    // absent key, a wrong variant type or a null string gives "<missing>", which cannot be
    // mistaken for an empty value.
    auto bstr = [&](long key) {
        for (long i = 0; i < bag.info.m_lCount; ++i) {
            const Tarsel::MessageInfoEntry& e = bag.info.m_pEntries[i];
            if (e.key == key && e.count == 1 && e.values[0].vt == VT_BSTR && e.values[0].bstrVal)
                return std::u16string(e.values[0].bstrVal, SysStringLen(e.values[0].bstrVal));
        }
        return std::u16string(u"<missing>");
    };
    // Key 2 holds the result string, converted by the thread's code page; key 11 holds the PCM
    // bytes, widened one to one. Sending both through the same conversion would break one of these
    // two checks in some locale.
    EXPECT_EQ(bstr(2), utf16);
    EXPECT_EQ(bstr(11), units);
    R back;
    // A fresh object reads the same bag, so this checks that reading undoes what writing did for
    // both strings.
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(back.GetResultString(), text);
    EXPECT_EQ(back.GetPcmData(), bytes);

    EXPECT_EQ(ToScript(r, kConstructors),
              ResultObject(Twin<M>::resultTag, 3, 0, text, {{"PcmData", bytes}, {"Status", 0}}));
    R fromScript;
    FromScript(fromScript, Plain({{"msgType", 3}, {"Result", 0}, {"ResultString", text}, {"PcmData", bytes}}));
    EXPECT_EQ(fromScript.GetResultString(), text);
    EXPECT_EQ(fromScript.GetPcmData(), bytes);
}

// The locale object must stay alive until both calls are done, because the conversions depend on
// the thread's locale at the time they run. If the locale could not be set, the assertion leaves
// this function before any comparison.
void ExpectEveryPcmByteIn(locale_t locale, const std::string& text, const std::u16string& utf16)
{
    TestLocales::ThreadLocale in(locale);
    ASSERT_TRUE(in.ok());
    ExpectEveryPcmByteAndTheResultString<FoundRequest>(text, utf16);
    ExpectEveryPcmByteAndTheResultString<AppRequest>(text, utf16);
}

TEST(SecurePcmReader, EveryPcmByteCrossesInTheCLocale)
{
    // "C" takes ISO-8859-1 for text too.
    ExpectEveryPcmByteIn(TestLocales::Find("C", "", ""), "Caf\xE9 ok", u"Caf\u00e9 ok");
}

TEST(SecurePcmReader, EveryPcmByteCrossesInAUtf8Locale)
{
    // In UTF-8 the two bytes C3 A9 become the single unit U+00E9 in the result string. The PCM
    // bytes 1 to 255 in sequence are not valid UTF-8, so they survive only if they bypass the text
    // conversion.
    locale_t utf8 = TestLocales::Find("C.UTF-8", "", "");
    if (!utf8) GTEST_SKIP() << "the locale C.UTF-8 is missing";
    ExpectEveryPcmByteIn(utf8, "Caf\xC3\xA9 ok", u"Caf\u00e9 ok");
}

TEST(SecurePcmReader, EveryPcmByteCrossesInASingleByteLocale)
{
    // ISO-8859-15 makes the difference visible on one byte: 0xA4 in the result string is the euro
    // sign U+20AC, while the same byte in the PCM data must stay U+00A4.
    locale_t latin9 = TestLocales::Find("fr_FR.ISO-8859-15", "fr_FR", "ISO-8859-15");
    if (!latin9) GTEST_SKIP() << "the locale fr_FR.ISO-8859-15 is missing and localedef could not build it";
    ExpectEveryPcmByteIn(latin9, "Caf\xE9 \xA4", u"Caf\u00e9 \u20ac");
}

TEST(SecurePcmReader, RefusedSetterLeavesTheFieldAndTheResultBuiltFromRequestTakesItsType)
{
    // The result inherits type 3, which allows PcmData and Status and refuses Cookie and
    // SampleRate with an exception.
    AppRequest request(AppRequest::Type3, 5);
    AppResult r(request);
    EXPECT_NO_THROW(r.SetPcmData("p"));
    EXPECT_NO_THROW(r.SetStatus(2));
    EXPECT_THROW(r.SetCookie(3), CTarselException);
    EXPECT_THROW(r.SetSampleRate(3), CTarselException);
    // Cookie cannot be read while the type is 3, so the object is switched to type 1 first. The 0
    // shows that the refused value 3 was not stored.
    EXPECT_EQ(Retyped(r, 1).GetCookie(), 0);
}

TEST(SecurePcmReader, TwinsWriteTheSameBag)
{
    FoundRequest f(FoundRequest::Type2, 1, 2, 3);
    AppRequest a(AppRequest::Type2, 1, 2, 3);
    // Equal constructor arguments must give equal bags: type 2 under key 0, then 1, 2 and 3 under
    // keys 10, 12 and 13.
    EXPECT_EQ(BagOf(f), BagOf(a));
    OwnedBag bf, ba;
    std::string nf, na;
    // The class name comes back through the second argument, beside the bag. As the bags are
    // equal, that name is what tells the two messages apart here.
    f.GetMessageInfo(bf.info, nf);
    a.GetMessageInfo(ba.info, na);
    EXPECT_EQ(nf, "CTarselMessageContentIdSecurePcmReaderSync");
    EXPECT_EQ(na, "CTarselMessageContentIdAppLogicSecurePcmReaderSync");
}

TEST(SecurePcmReader, RequestFailsAtTheMissingFieldAndKeepsTheRest)
{
    FoundRequest m(FoundRequest::Type2, 1, 2, 3);
    // Key 12 for FromSecond is missing between two fields that are present. Cookie is read before
    // the gap and becomes 7, the read fails at 12, and ToSecond keeps 3 although the bag offers 9.
    // A failed read is thus not rolled back and can leave a message partly updated.
    const long hr = ReadBag(m, [](Tarsel::CMessageInfo& b) {
        b.AddLongValue(0, 2);
        b.AddLongValue(10, 7);
        b.AddLongValue(13, 9);
    });
    EXPECT_EQ(hr, E_FAIL);
    EXPECT_EQ(m.GetCookie(), 7);
    EXPECT_EQ(m.GetToSecond(), 3);
}

}  // namespace
