// Transcoder foundation set-up: request and result.
#include "MessageTestDriver.h"

#include "Messages/FoundationNoxTranscoderMessages/TarselMessageFoundNoxTranscoderInitialization.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageFoundNoxTranscoderInitialization;
using R = CTarselMessageFoundNoxTranscoderInitializationResult;

// These names go to both RunCases calls below and have to match the tag strings of the two tests.
// The first is the request's tag, and the second, which ends in ResultByType, is the result's.
const std::vector<std::string> kConstructors{"FoundNoxTranscoderInitialization",
                                             "FoundNoxTranscoderInitializationResultByType"};

// These checks compare whole member function types, so a changed return type, parameter or const
// stops the build. They also need names without overloads, because decltype cannot choose one
// function from an overload set.
static_assert(std::is_same_v<decltype(&M::GetBatchID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetTrackPath), std::wstring (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetTrackPathVec), std::vector<std::wstring> (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushTrackPathVec), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::GetTrackID), long (M::*)() const>);
// The vector getters differ on purpose in what they hand out: this one returns a const reference,
// while GetTrackIDVec below returns a vector by value. Swapping the two styles would still suit
// many callers, so the exact type is pinned here.
static_assert(std::is_same_v<decltype(&R::GetSupportedBitrateVec), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetSupportedBitrateVec), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::GetTrackIDVec), std::vector<long> (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetTrackIDVec), void (R::*)(std::vector<long>)>);
static_assert(std::is_same_v<decltype(&R::PushTrackIDVec), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetOutputDirectory), const std::wstring& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetOutputDirectory), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::SetTrackID), void (R::*)(long)>);

TEST(FoundNoxTranscoderInitialization, Identity)
{
    // Name and GUID are written out as literals and set against what ReadId gives for the class,
    // so a changed identifier shows up as a mismatch instead of passing unnoticed.
    ExpectIdentities({
        {"CTarselMessageFoundNoxTranscoderInitialization", "{AE8D4ACA-F316-41FD-BAB0-4065C0637EFF}", ReadId<M>},
        {"CTarselMessageFoundNoxTranscoderInitializationResult", "{42D2014E-070C-49EA-A7C7-2D53092D0DC0}", ReadId<R>},
    });
}

// The field names inside the texts are spelled as in the carries lists of the cases, which say
// what a message type holds. PushTrackPathVec comes under the "set" wording. GetTrackID is left
// out because it has no type of its own: it answers 0 on a type 5 message, as a later test shows.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get BatchID.", [](M& m) { m.GetBatchID(); }},
    {"Unable to get TrackPath.", [](M& m) { m.GetTrackPath(); }},
    {"Unable to get TrackPathVec.", [](M& m) { m.GetTrackPathVec(); }},
    {"Unable to set TrackPathVec.", [](M& m) { m.PushTrackPathVec(L"x"); }},
    {"Unable to get OutputFormat.", [](M& m) { m.GetOutputFormat(); }},
    {"Unable to get OutputCodec.", [](M& m) { m.GetOutputCodec(); }},
    {"Unable to get OutputBitrate.", [](M& m) { m.GetOutputBitrate(); }},
    {"Unable to get OutputDirectory.", [](M& m) { m.GetOutputDirectory(); }},
};

TEST(FoundNoxTranscoderInitialization, Request)
{
    const char* tag = "FoundNoxTranscoderInitialization";
    // Designated initializers must follow the order in which Case declares its members, and
    // members left out keep their defaults. In the bag, key 0 holds the type, 10 BatchID, 12
    // TrackPath, 13 TrackPathVec and 14 to 17 the four output values. Types 9, 0 and -1 have no
    // script entry and write key 0 alone.
    const Case<M> cases[] = {
        {.name = "type 1", .make = [] { return M(M::Type1); }, .bag = {Long(0, 1)}, .script = Constructed(tag, {1})},
        {.name = "type 4", .make = [] { return M(M::Type4); }, .bag = {Long(0, 4)}, .script = Constructed(tag, {4})},
        {.name = "type 2",
         .make = [] { return M(M::Type2, 21); },
         .bag = {Long(0, 2), Long(14, 21)},
         .script = Constructed(tag, {2, 21}),
         .argumentNames = {"OutputFormat"},
         .carries = {"OutputFormat"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, 31, 32); },
         .bag = {Long(0, 3), Long(14, 31), Long(15, 32)},
         .script = Constructed(tag, {3, 31, 32}),
         .argumentNames = {"OutputFormat", "OutputCodec"},
         .carries = {"OutputFormat", "OutputCodec"}},
        {.name = "type 5",
         .make = [] { return M(M::Type5, 51, L"C:\\Musik\\\u00c4rger.mp3"); },
         .bag = {Long(0, 5), Long(10, 51), Text(12, "C:\\Musik\\\u00c4rger.mp3")},
         .script = Constructed(tag, {5, 51, "C:\\Musik\\\u00c4rger.mp3"}),
         .argumentNames = {"BatchID", "TrackPath"},
         .carries = {"BatchID", "TrackPath"}},
        {.name = "type 6",
         .make =
             [] {
                 // Both paths share the single entry at key 13, as a BSTR vector, and form one
                 // array in the script object. The next case leaves the list out: key 13 is still
                 // written, but as VT_EMPTY without values, so a reader finds the key and gets an
                 // empty list.
                 return M(M::Type6, 61, {L"a", L"b"});
             },
         .bag = {Long(0, 6), Long(10, 61), Vector(13, VT_BSTR, {"a", "b"})},
         .script = Constructed(tag, {6, 61, Array({"a", "b"})}),
         .argumentNames = {"BatchID", "TrackPathVec"},
         .carries = {"BatchID", "TrackPathVec"}},
        {.name = "type 6 with BatchID alone: an empty path list",
         .make = [] { return M(M::Type6, 62); },
         .bag = {Long(0, 6), Long(10, 62), Vector(13, VT_EMPTY, {})},  // an entry of count 0
         .script = Constructed(tag, {6, 62, Array({})}),
         .argumentNames = {"BatchID", "TrackPathVec"},
         .carries = {"BatchID", "TrackPathVec"}},
        {.name = "type 7",
         .make = [] { return M(M::Type7, 71, 72, 73, 74, L"E:\\Ausgabe \u00e9"); },
         .bag = {Long(0, 7), Long(10, 71), Long(14, 72), Long(15, 73), Long(16, 74), Text(17, "E:\\Ausgabe \u00e9")},
         .script = Constructed(tag, {7, 71, 72, 73, 74, "E:\\Ausgabe \u00e9"}),
         .argumentNames = {"BatchID", "OutputFormat", "OutputCodec", "OutputBitrate", "OutputDirectory"},
         .carries = {"BatchID", "OutputFormat", "OutputCodec", "OutputBitrate", "OutputDirectory"}},
        {.name = "type 8",
         .make = [] { return M(M::Type8, 81); },
         .bag = {Long(0, 8), Long(10, 81)},
         .script = Constructed(tag, {8, 81}),
         .argumentNames = {"BatchID"},
         .carries = {"BatchID"}},
        {.name = "type 9", .make = [] { return Retyped(M(), 9); }, .bag = {Long(0, 9)}},
        {.name = "type 0", .make = [] { return Retyped(M(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The file entry names the .cpp of the message class. The Result test passes the same path,
    // since request and result share one source file, but it brings its own accessor table.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/FoundationNoxTranscoderMessages/TarselMessageFoundNoxTranscoderInitialization.cpp"});

    // Four of the five values after the type are longs, so a swapped pair in the constructor would
    // still compile. The distinct numbers 71 to 74 make such a swap visible in the getters.
    const M m7(M::Type7, 71, 72, 73, 74, L"d");
    EXPECT_EQ(m7.GetBatchID(), 71);
    EXPECT_EQ(m7.GetOutputFormat(), 72);
    EXPECT_EQ(m7.GetOutputCodec(), 73);
    EXPECT_EQ(m7.GetOutputBitrate(), 74);
    EXPECT_EQ(m7.GetOutputDirectory(), L"d");
    EXPECT_EQ(M(M::Type5, 1, L"t").GetTrackPath(), L"t");
}

TEST(FoundNoxTranscoderInitialization, RequestPaths)
{
    // Built with a BatchID alone, the message starts with an empty path list, so the push below
    // yields exactly one element.
    M m(M::Type6, 1);
    m.PushTrackPathVec(L"p1");
    EXPECT_EQ(m.GetTrackPathVec(), std::vector<std::wstring>{L"p1"});

    OwnedBag bag;
    bag.info.AddLongValue(0, 6);
    bag.info.AddLongValue(10, 2);
    bag.info.AddWStringVector(13, {L"p2"});
    // Reading a bag appends to the path list instead of clearing it: p1 from the push stays in
    // front and p2 from key 13 follows. Code that reuses a request for a second bag has to reckon
    // with the older paths.
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetTrackPathVec(), (std::vector<std::wstring>{L"p1", L"p2"}));

    // Reading from a script object replaces the list, unlike the bag read above: p1 and p2 are
    // gone and the one path of the array remains.
    FromScript(m, Plain({{"msgType", 6}, {"BatchID", 3}, {"TrackPathVec", Array({"s\u00fc"})}}));
    EXPECT_EQ(m.GetBatchID(), 3);
    EXPECT_EQ(m.GetTrackPathVec(), std::vector<std::wstring>{L"s\u00fc"});

    // The default request read from a script object of type 4 takes the type only.
    M fresh;
    // Type 4 has no BatchID, so the 5 in the script object is ignored without an error and the bag
    // afterwards holds key 0 alone.
    FromScript(fresh, Plain({{"msgType", 4}, {"BatchID", 5}}));
    EXPECT_EQ(BagOf(fresh), std::vector<BagEntry>{Long(0, 4)});
}

// TrackID travels only by copy: 0 until copied, and no bag or script holds it.
TEST(FoundNoxTranscoderInitialization, RequestTrackIDTravelsOnlyByCopy)
{
    // Type 5 is built from BatchID and TrackPath, so nothing here gives TrackID a value and the
    // getter must answer 0, on the message and on its copy.
    const M m(M::Type5, 1, L"p");
    EXPECT_EQ(m.GetTrackID(), 0);
    EXPECT_EQ(CopiedTo(m)->GetTrackID(), 0);
    OwnedBag bag;
    bag.info.AddLongValue(0, 5);
    bag.info.AddLongValue(10, 1);
    // Key 11 lies between BatchID at 10 and TrackPath at 12. The read still returns S_OK and
    // TrackID stays 0, so an extra key is passed over and does not count as a failure.
    bag.info.AddLongValue(11, 77);
    bag.info.AddWStringValue(12, L"p");
    M back;
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(back.GetTrackID(), 0);
    // The same holds for scripts: the TrackID property with 77 is not picked up, although BatchID
    // and TrackPath beside it belong to type 5.
    FromScript(back, Plain({{"msgType", 5}, {"BatchID", 1}, {"TrackPath", "p"}, {"TrackID", 77}}));
    EXPECT_EQ(back.GetTrackID(), 0);
}

// Set and Push of one vector report the same "Unable to set" text, so a vector field takes three
// rows and a plain field two. A new accessor needs its own row here, or its refusal on the wrong
// type goes untested.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get SupportedFormatVec.", [](R& r) { r.GetSupportedFormatVec(); }},
    {"Unable to set SupportedFormatVec.", [](R& r) { r.SetSupportedFormatVec({1}); }},
    {"Unable to set SupportedFormatVec.", [](R& r) { r.PushSupportedFormatVec(1); }},
    {"Unable to get SupportedCodecVec.", [](R& r) { r.GetSupportedCodecVec(); }},
    {"Unable to set SupportedCodecVec.", [](R& r) { r.SetSupportedCodecVec({1}); }},
    {"Unable to set SupportedCodecVec.", [](R& r) { r.PushSupportedCodecVec(1); }},
    {"Unable to get SupportedBitrateVec.", [](R& r) { r.GetSupportedBitrateVec(); }},
    {"Unable to set SupportedBitrateVec.", [](R& r) { r.SetSupportedBitrateVec({1}); }},
    {"Unable to set SupportedBitrateVec.", [](R& r) { r.PushSupportedBitrateVec(1); }},
    {"Unable to get BatchID.", [](R& r) { r.GetBatchID(); }},
    {"Unable to set BatchID.", [](R& r) { r.SetBatchID(1); }},
    {"Unable to get TrackID.", [](R& r) { r.GetTrackID(); }},
    {"Unable to set TrackID.", [](R& r) { r.SetTrackID(1); }},
    {"Unable to get TrackIDVec.", [](R& r) { r.GetTrackIDVec(); }},
    {"Unable to set TrackIDVec.", [](R& r) { r.SetTrackIDVec({1}); }},
    {"Unable to set TrackIDVec.", [](R& r) { r.PushTrackIDVec(1); }},
    {"Unable to get OutputDirectory.", [](R& r) { r.GetOutputDirectory(); }},
    {"Unable to set OutputDirectory.", [](R& r) { r.SetOutputDirectory(L"x"); }},
    {"Unable to get OutputFormat.", [](R& r) { r.GetOutputFormat(); }},
    {"Unable to set OutputFormat.", [](R& r) { r.SetOutputFormat(1); }},
    {"Unable to get OutputCodec.", [](R& r) { r.GetOutputCodec(); }},
    {"Unable to set OutputCodec.", [](R& r) { r.SetOutputCodec(1); }},
    {"Unable to get OutputBitrate.", [](R& r) { r.GetOutputBitrate(); }},
    {"Unable to set OutputBitrate.", [](R& r) { r.SetOutputBitrate(1); }},
};

TEST(FoundNoxTranscoderInitialization, Result)
{
    const char* tag = "FoundNoxTranscoderInitializationResultByType";
    // ResultBag writes the head first: type at key 0, result code at 1, result string at 2. The
    // fields of the type follow from key 10 on. The numbering is the result's own: 14 means
    // TrackID here but OutputFormat in the request.
    const Case<R> cases[] = {
        {.name = "type 1: SupportedFormatVec",
         .make =
             [] {
                 // The type has to be in place before the setter is called, because it decides
                 // which fields the result accepts.
                 R r = ResultOfType<R>(1, 0, "ok");
                 r.SetSupportedFormatVec({1, 2});
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {1, 2})}),
         .script = ResultObject(tag, 1, 0, "ok", {{"SupportedFormatVec", Array({1, 2})}}),
         .carries = {"SupportedFormatVec"}},
        {.name = "type 2: SupportedCodecVec",
         .make =
             [] {
                 // Pushing onto the still empty vector is enough to create the entry; no Set call
                 // has to come first.
                 R r = ResultOfType<R>(2);
                 r.PushSupportedCodecVec(22);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_I4, {22})}),
         .script = ResultObject(tag, 2, 0, "", {{"SupportedCodecVec", Array({22})}}),
         .carries = {"SupportedCodecVec"}},
        {.name = "type 3: SupportedBitrateVec",
         .make =
             [] {
                 R r = ResultOfType<R>(3);
                 // Set stores the whole list and Push adds at its end, so the bag must show 96000
                 // before 192000.
                 r.SetSupportedBitrateVec({96000});
                 r.PushSupportedBitrateVec(192000);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Vector(12, VT_I4, {96000, 192000})}),
         .script = ResultObject(tag, 3, 0, "", {{"SupportedBitrateVec", Array({96000, 192000})}}),
         .carries = {"SupportedBitrateVec"}},
        {.name = "type 4: BatchID",
         .make =
             [] {
                 R r = ResultOfType<R>(4);
                 r.SetBatchID(404);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Long(13, 404)}),
         .script = ResultObject(tag, 4, 0, "", {{"BatchID", 404}}),
         .carries = {"BatchID"}},
        {.name = "type 5: TrackID",
         .make =
             [] {
                 R r = ResultOfType<R>(5);
                 r.SetTrackID(505);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Long(14, 505)}),
         .script = ResultObject(tag, 5, 0, "", {{"TrackID", 505}}),
         .carries = {"TrackID"}},
        {.name = "type 6: TrackIDVec",
         .make =
             [] {
                 R r = ResultOfType<R>(6);
                 r.SetTrackIDVec({6});
                 r.PushTrackIDVec(7);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Vector(15, VT_I4, {6, 7})}),
         .script = ResultObject(tag, 6, 0, "", {{"TrackIDVec", Array({6, 7})}}),
         .carries = {"TrackIDVec"}},
        {.name = "type 7: nothing more",
         .make = [] { return ResultOfType<R>(7, E_FAIL, "abgelehnt"); },
         .bag = ResultBag(7, E_FAIL, "abgelehnt"),
         .script = ResultObject(tag, 7, E_FAIL, "abgelehnt")},
        {.name = "type 8: the output values, then the directory",
         .make =
             [] {
                 // The calls set the directory first, yet the bag lists keys 17, 18 and 19 before
                 // 16. The order of entries comes from the message class, not from the order of
                 // the setters.
                 R r = ResultOfType<R>(8);
                 r.SetOutputDirectory(L"F:\\\u00dcbersetzt");
                 r.SetOutputFormat(1);
                 r.SetOutputCodec(2);
                 r.SetOutputBitrate(3);
                 return r;
             },
         .bag = ResultBag(8, 0, "", {Long(17, 1), Long(18, 2), Long(19, 3), Text(16, "F:\\\u00dcbersetzt")}),
         .script = ResultObject(tag,
                                8,
                                0,
                                "",
                                {{"OutputFormat", 1},
                                 {"OutputCodec", 2},
                                 {"OutputBitrate", 3},
                                 {"OutputDirectory", "F:\\\u00dcbersetzt"}}),
         .carries = {"OutputDirectory", "OutputFormat", "OutputCodec", "OutputBitrate"}},
        {.name = "type 9", .make = [] { return ResultOfType<R>(9); }, .bag = ResultBag(9, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // Type 7 has a script form but no field beyond the head, while types 9 and -1 have no script
    // form and still write the three head entries.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationNoxTranscoderMessages/TarselMessageFoundNoxTranscoderInitialization.cpp"});
}

TEST(FoundNoxTranscoderInitialization, ResultAppendFailureStopsTheRow)
{
    R r = ResultOfType<R>(8);
    r.SetOutputFormat(1);
    r.SetOutputCodec(2);
    r.SetOutputBitrate(3);
    r.SetOutputDirectory(L"d");
    OwnedBag bag;
    std::string name;
    // Keys 0 and 1 take two allocations each, key 2 three, key 17 two; key 18's values are the tenth.
    Platform::TaskMemory::FailAllocation(10);
    // The count runs 2 + 2 + 3 + 2 = 9 for keys 0, 1, 2 and 17, so the tenth allocation hits key
    // 18. The call reports E_OUTOFMEMORY and goes no further: 19 and 16 are not tried, even though
    // their values are set.
    EXPECT_EQ(r.GetMessageInfo(bag.info, name), E_OUTOFMEMORY);
    // The injected failure is switched off before the bag is examined, so it cannot reach into the
    // comparison or a later test.
    Platform::TaskMemory::FailAllocation(0);
    // Entries added before the failure stay in the bag; nothing is rolled back. A caller that gets
    // an error must treat the bag as partly filled.
    EXPECT_EQ(Entries(bag.info), ResultBag(8, 0, "", {Long(17, 1)}));
}

TEST(FoundNoxTranscoderInitialization, ResultScriptArrayReplacesTheVector)
{
    R r = ResultOfType<R>(1);
    r.SetSupportedFormatVec({9});
    // The array from the script takes the place of the earlier 9 and keeps its own order, 5 before
    // 4.
    FromScript(r, Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"SupportedFormatVec", Array({5, 4})}}));
    EXPECT_EQ(r.GetSupportedFormatVec(), (std::vector<long>{5, 4}));

    M request(M::Type5, 1, L"p");
    // A result built from a request takes over its type number. Type 5 then selects different
    // fields: BatchID and TrackPath in the request, TrackID in the result, which is why SetTrackID
    // works without further set-up.
    R fromRequest(request);
    EXPECT_EQ(fromRequest.GetType(), 5);
    fromRequest.SetTrackID(8);
    EXPECT_EQ(fromRequest.GetTrackID(), 8);
}

}  // namespace
