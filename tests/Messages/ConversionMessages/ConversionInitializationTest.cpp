// Conversion batch set-up: request and result.
#include "MessageTestDriver.h"

#include "Messages/ConversionMessages/TarselMessageConversionInitialization.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageConversionInitialization;
using R = CTarselMessageConversionInitializationResult;

// Checks the set-up request for a conversion batch and its result in their bag and script forms.
// Both are driven by their type: case tables say which fields each type carries, and accessor
// tables list the calls that are refused when the field does not belong to the type. The later
// tests cover what the tables cannot show, namely fields that travel by copy alone, paths that are
// appended from a bag but replaced from a script, and the state after an incomplete bag. A result
// takes its type from a request and is then filled through setters.
const std::vector<std::string> kConstructors{"ConversionInitialization", "ConversionInitializationResultByType"};

static_assert(std::is_same_v<decltype(&M::GetBatchID), std::wstring (M::*)() const>);
// The list is returned by value, so a caller changing it does not change the request; additions go
// through the push call.
static_assert(std::is_same_v<decltype(&M::GetTrackPathVec), std::vector<std::wstring> (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushTrackPathVec), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::GetMediaID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetMediaIDVec), std::vector<long> (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushMediaIDVec), void (M::*)(const long&)>);
// The accessors of the result are not uniform. The supported lists and OutputDirectory use const
// references, so a caller reads the storage of the result itself and must not outlive it.
static_assert(std::is_same_v<decltype(&R::GetSupportedFormatVec), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetSupportedVideoBitrateVec), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::GetOutputDirectory), const std::wstring& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetOutputDirectory), void (R::*)(const std::wstring&)>);
// OutputFormat, BatchID and MediaIDVec are returned by value instead, and their setters take
// values too. Code that holds on to what it got is independent of the result for these fields.
static_assert(std::is_same_v<decltype(&R::GetOutputFormat), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetOutputVideoBitrate), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetBatchID), std::wstring (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetBatchID), void (R::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&R::GetMediaIDVec), std::vector<long> (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetMediaIDVec), void (R::*)(std::vector<long>)>);
static_assert(std::is_same_v<decltype(&R::PushMediaIDVec), void (R::*)(const long&)>);
// An enumerator's enum takes part in overload resolution. Moving Type13 to another enum could make
// M(M::Type13, L"b13") choose a different constructor or none at all.
static_assert(std::is_same_v<M::CTarselMessageConversionInitializationMisc1MessageType, decltype(M::Type13)>);
// These numbers go into the bag under key 0 and lead the script arguments, so they must keep their
// values even if the enums are rearranged.
static_assert(M::Type1 == 1 && M::Type2 == 2 && M::Type3 == 3 && M::Type4 == 4 && M::Type5 == 5 && M::Type6 == 6 &&
              M::Type7 == 7 && M::Type8 == 8 && M::Type9 == 9 && M::Type10 == 10 && M::Type11 == 11 &&
              M::Type12 == 12 && M::Type13 == 13);

TEST(ConversionInitialization, Identity)
{
    // Request and result have separate ids.
    ExpectIdentities({
        {"CTarselMessageConversionInitialization", "{C86A6497-E184-41C8-BEC2-7183A064A43A}", ReadId<M>},
        {"CTarselMessageConversionInitializationResult", "{27D0B080-DBC4-42D6-86E8-A4C5BA1740F7}", ReadId<R>},
    });
}

// The push call for TrackPathVec reports itself as a failed set, so its text has no word for push.
// GetMediaID and GetMediaIDVec have no entry in this table; a later test calls them under type 10.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get BatchID.", [](M& m) { m.GetBatchID(); }},
    {"Unable to get TrackPath.", [](M& m) { m.GetTrackPath(); }},
    {"Unable to get TrackPathVec.", [](M& m) { m.GetTrackPathVec(); }},
    {"Unable to set TrackPathVec.", [](M& m) { m.PushTrackPathVec(L"x"); }},
    {"Unable to get OutputFormat.", [](M& m) { m.GetOutputFormat(); }},
    {"Unable to get OutputAudioCodec.", [](M& m) { m.GetOutputAudioCodec(); }},
    {"Unable to get OutputAudioBitrate.", [](M& m) { m.GetOutputAudioBitrate(); }},
    {"Unable to get OutputVideoCodec.", [](M& m) { m.GetOutputVideoCodec(); }},
    {"Unable to get OutputVideoBitrate.", [](M& m) { m.GetOutputVideoBitrate(); }},
    {"Unable to get OutputDirectory.", [](M& m) { m.GetOutputDirectory(); }},
};

TEST(ConversionInitialization, Request)
{
    const char* tag = "ConversionInitialization";
    // The request uses key 10 for BatchID, 12 for TrackPath, 14 for TrackPathVec, 15 to 19 for the
    // format, audio codec, audio bitrate, video codec and video bitrate, and 20 for
    // OutputDirectory. The type decides what a constructor argument means: with (51, 52) type 5
    // puts the second number under 16 as audio codec, while type 7 with (71, 72) puts it under 18
    // as video codec. In type 8 the negative bitrate -83 must come through with its sign.
    const Case<M> cases[] = {
        {.name = "type 1", .make = [] { return M(M::Type1); }, .bag = {Long(0, 1)}, .script = Constructed(tag, {1})},
        {.name = "type 3", .make = [] { return M(M::Type3); }, .bag = {Long(0, 3)}, .script = Constructed(tag, {3})},
        {.name = "type 2",
         .make = [] { return M(M::Type2, L"Stapel \u00e9\u266b"); },
         .bag = {Long(0, 2), Text(10, "Stapel \u00e9\u266b")},
         .script = Constructed(tag, {2, "Stapel \u00e9\u266b"}),
         .argumentNames = {"BatchID"},
         .carries = {"BatchID"}},
        {.name = "type 13",
         .make = [] { return M(M::Type13, L"b13"); },
         .bag = {Long(0, 13), Text(10, "b13")},
         .script = Constructed(tag, {13, "b13"}),
         .argumentNames = {"BatchID"},
         .carries = {"BatchID"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, 41); },
         .bag = {Long(0, 4), Long(15, 41)},
         .script = Constructed(tag, {4, 41}),
         .argumentNames = {"OutputFormat"},
         .carries = {"OutputFormat"}},
        {.name = "type 6",
         .make = [] { return M(M::Type6, 61); },
         .bag = {Long(0, 6), Long(15, 61)},
         .script = Constructed(tag, {6, 61}),
         .argumentNames = {"OutputFormat"},
         .carries = {"OutputFormat"}},
        {.name = "type 5",
         .make = [] { return M(M::Type5, 51, 52); },
         .bag = {Long(0, 5), Long(15, 51), Long(16, 52)},
         .script = Constructed(tag, {5, 51, 52}),
         .argumentNames = {"OutputFormat", "OutputAudioCodec"},
         .carries = {"OutputFormat", "OutputAudioCodec"}},
        {.name = "type 7",
         .make = [] { return M(M::Type7, 71, 72); },
         .bag = {Long(0, 7), Long(15, 71), Long(18, 72)},
         .script = Constructed(tag, {7, 71, 72}),
         .argumentNames = {"OutputFormat", "OutputVideoCodec"},
         .carries = {"OutputFormat", "OutputVideoCodec"}},
        {.name = "type 8",
         .make = [] { return M(M::Type8, L"b8", 81, 82, -83, 84, 85); },
         .bag = {Long(0, 8), Text(10, "b8"), Long(15, 81), Long(16, 82), Long(17, -83), Long(18, 84), Long(19, 85)},
         .script = Constructed(tag, {8, "b8", 81, 82, -83, 84, 85}),
         .argumentNames = {"BatchID",
                           "OutputFormat",
                           "OutputAudioCodec",
                           "OutputAudioBitrate",
                           "OutputVideoCodec",
                           "OutputVideoBitrate"},
         .carries = {"BatchID",
                     "OutputFormat",
                     "OutputAudioCodec",
                     "OutputAudioBitrate",
                     "OutputVideoCodec",
                     "OutputVideoBitrate"}},
        {.name = "type 9",
         .make = [] { return M(M::Type9, L"b9", L"C:\\Musik\\Lied.wav"); },
         .bag = {Long(0, 9), Text(10, "b9"), Text(12, "C:\\Musik\\Lied.wav")},
         .script = Constructed(tag, {9, "b9", "C:\\Musik\\Lied.wav"}),
         .argumentNames = {"BatchID", "TrackPath"},
         .carries = {"BatchID", "TrackPath"}},
        {.name = "type 11",
         .make = [] { return M(M::Type11, L"b11", L"p"); },
         .bag = {Long(0, 11), Text(10, "b11"), Text(12, "p")},
         .script = Constructed(tag, {11, "b11", "p"}),
         .argumentNames = {"BatchID", "TrackPath"},
         .carries = {"BatchID", "TrackPath"}},
        {.name = "type 10 with paths",
         .make =
             [] {
                 // The whole list becomes one entry under key 14 with the paths in their order,
                 // and a single array as the third script argument, not one argument per path.
                 return M(M::Type10, L"b10", {L"a.wav", L"\u00fc.wma"});
             },
         .bag = {Long(0, 10), Text(10, "b10"), Vector(14, VT_BSTR, {"a.wav", "\u00fc.wma"})},
         .script = Constructed(tag, {10, "b10", Array({"a.wav", "\u00fc.wma"})}),
         .argumentNames = {"BatchID", "TrackPathVec"},
         .carries = {"BatchID", "TrackPathVec"}},
        {.name = "type 10 with BatchID alone: an empty path list",
         .make = [] { return M(M::Type10, L"b10"); },
         .bag = {Long(0, 10), Text(10, "b10"), Vector(14, VT_EMPTY, {})},  // an entry of count 0
         .script = Constructed(tag, {10, "b10", Array({})}),
         .argumentNames = {"BatchID", "TrackPathVec"},
         .carries = {"BatchID", "TrackPathVec"}},
        {.name = "type 12",
         .make = [] { return M(M::Type12, L"b12", L"D:\\Ausgabe"); },
         .bag = {Long(0, 12), Text(10, "b12"), Text(20, "D:\\Ausgabe")},
         .script = Constructed(tag, {12, "b12", "D:\\Ausgabe"}),
         .argumentNames = {"BatchID", "OutputDirectory"},
         .carries = {"BatchID", "OutputDirectory"}},
        {.name = "type 14", .make = [] { return Retyped(M(), 14); }, .bag = {Long(0, 14)}},
        {.name = "type 0", .make = [] { return Retyped(M(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/ConversionMessages/TarselMessageConversionInitialization.cpp"});
}

TEST(ConversionInitialization, RequestGettersAnswerTheirTypes)
{
    // The five numbers differ from one another, so two fields exchanged in the constructor would
    // show up. They stand in the order format, audio codec, audio bitrate, video codec, video
    // bitrate.
    const M m8(M::Type8, L"b", 1, 2, 3, 4, 5);
    EXPECT_EQ(m8.GetBatchID(), L"b");
    EXPECT_EQ(m8.GetOutputFormat(), 1);
    EXPECT_EQ(m8.GetOutputAudioCodec(), 2);
    EXPECT_EQ(m8.GetOutputAudioBitrate(), 3);
    EXPECT_EQ(m8.GetOutputVideoCodec(), 4);
    EXPECT_EQ(m8.GetOutputVideoBitrate(), 5);
    // The temporaries cover getters that type 8 does not have, and OutputFormat under type 6,
    // where it is the sole field.
    EXPECT_EQ(M(M::Type6, 66).GetOutputFormat(), 66);
    EXPECT_EQ(M(M::Type11, L"b", L"t").GetTrackPath(), L"t");
    EXPECT_EQ(M(M::Type12, L"b", L"o").GetOutputDirectory(), L"o");

    // Built without paths, the list starts empty, and pushes add at the end, so the result is
    // exactly the two paths in call order.
    M m10(M::Type10, L"b");
    m10.PushTrackPathVec(L"one");
    m10.PushTrackPathVec(L"two");
    EXPECT_EQ(m10.GetTrackPathVec(), (std::vector<std::wstring>{L"one", L"two"}));
}

// MediaID and MediaIDVec belong to the request and travel only by copy.
TEST(ConversionInitialization, RequestMediaFieldsTravelOnlyByCopy)
{
    // Type 10 is used throughout this test because the message then has an ordinary path list
    // beside the media fields, which shows what a transfer does carry.
    M m(M::Type10, L"b", {L"p"});
    // A fresh request has MediaID 0. The test changes MediaIDVec and leaves this field alone, so 0
    // is expected again at the end.
    EXPECT_EQ(m.GetMediaID(), 0);
    m.PushMediaIDVec(7);
    m.PushMediaIDVec(-8);
    const std::vector<long> ids{7, -8};

    // Copying is tried through the CopiedTo helper, the copy constructor and assignment. A field
    // left out of one of these would be lost on that way alone, so a new field needs checking in
    // all three.
    EXPECT_EQ(CopiedTo(m)->GetMediaIDVec(), ids);
    EXPECT_EQ(M(m).GetMediaIDVec(), ids);
    M assigned;
    assigned = m;
    EXPECT_EQ(assigned.GetMediaIDVec(), ids);
    m.CopyTo(nullptr);  // nothing happens

    // Neither the bag nor a script object carries them, and reading either leaves them.
    OwnedBag bag;
    std::string name;
    m.GetMessageInfo(bag.info, name);
    // A fresh message receives the bag, so anything found in it afterwards must have come from the
    // bag.
    M back;
    back.SetMessageInfo(bag.info);
    EXPECT_TRUE(back.GetMediaIDVec().empty());
    // The path "p" did arrive, which proves that the bag was filled and read; the empty media list
    // is therefore not the effect of a failed transfer.
    EXPECT_EQ(back.GetTrackPathVec(), std::vector<std::wstring>{L"p"});
    // Reading its own bag leaves the ids at 7 and -8. By the append rule of the next test, this
    // read also adds "p" to the paths a second time.
    m.SetMessageInfo(bag.info);
    EXPECT_EQ(m.GetMediaIDVec(), ids);
    // The object does offer a MediaIDVec with 1, under the right type, and the ids still do not
    // change.
    FromScript(m, Plain({{"msgType", 10}, {"BatchID", "c"}, {"TrackPathVec", Array({})}, {"MediaIDVec", Array({1})}}));
    EXPECT_EQ(m.GetMediaIDVec(), ids);
    EXPECT_EQ(m.GetMediaID(), 0);
}

TEST(ConversionInitialization, RequestPathsAppendFromABagAndAreReplacedFromAScript)
{
    // The message starts with a path of its own, since an empty one could not tell appending from
    // replacing.
    M m(M::Type10, L"b", {L"old"});
    OwnedBag bag;
    bag.info.AddLongValue(0, 10);
    bag.info.AddWStringValue(10, L"c");
    bag.info.AddWStringVector(14, {L"n1", L"n2"});
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    // A bag read adds to the list: "old" is followed by "n1" and "n2". Whoever reads several bags
    // into one message collects the paths of them all, so a fresh message is needed to get the
    // contents of one bag.
    EXPECT_EQ(m.GetTrackPathVec(), (std::vector<std::wstring>{L"old", L"n1", L"n2"}));

    // A script read drops the three paths present by now and leaves "s1" alone. The two ways of
    // reading must not be treated as interchangeable for lists.
    FromScript(m, Plain({{"msgType", 10}, {"BatchID", "d"}, {"TrackPathVec", Array({"s1"})}}));
    EXPECT_EQ(m.GetBatchID(), L"d");
    EXPECT_EQ(m.GetTrackPathVec(), std::vector<std::wstring>{L"s1"});
}

// A script array whose "length" is negative reads as an empty list, without an exception.
TEST(ConversionInitialization, RequestNegativeArrayLengthReadsAsEmpty)
{
    // The old path gives the outcome a meaning: an empty list afterwards shows that it was
    // replaced, not that the read skipped it.
    M m(M::Type10, L"b", {L"old"});
    EXPECT_NO_THROW(
        FromScript(m, Plain({{"msgType", 10}, {"BatchID", "c"}, {"TrackPathVec", Plain({{"length", -5}})}})));
    // The new BatchID shows that the odd length did not break off the reading of the object. The
    // array is a plain object with a length of -5 and no elements.
    EXPECT_EQ(m.GetBatchID(), L"c");
    EXPECT_TRUE(m.GetTrackPathVec().empty());
}

TEST(ConversionInitialization, RequestBagWithoutBatchIDFailsAndKeepsTheFields)
{
    // Type 12 needs key 10 for BatchID and key 20 for OutputDirectory.
    M m(M::Type12, L"b", L"dir");
    OwnedBag bag;
    bag.info.AddLongValue(0, 12);
    bag.info.AddWStringValue(20, L"other");
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    // Neither field changes. "other" is in the bag under key 20, yet the directory remains "dir",
    // so a missing BatchID also keeps the fields that could have been read from being stored.
    EXPECT_EQ(m.GetBatchID(), L"b");
    EXPECT_EQ(m.GetOutputDirectory(), L"dir");
}

// Each supported list and MediaIDVec has three calls, and set and push share one text, so the text
// does not tell which of the two was refused. A new accessor of the result needs its own row, or
// its refusal goes unchecked.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get SupportedFormatVec.", [](R& r) { r.GetSupportedFormatVec(); }},
    {"Unable to set SupportedFormatVec.", [](R& r) { r.SetSupportedFormatVec({1}); }},
    {"Unable to set SupportedFormatVec.", [](R& r) { r.PushSupportedFormatVec(1); }},
    {"Unable to get SupportedAudioCodecVec.", [](R& r) { r.GetSupportedAudioCodecVec(); }},
    {"Unable to set SupportedAudioCodecVec.", [](R& r) { r.SetSupportedAudioCodecVec({1}); }},
    {"Unable to set SupportedAudioCodecVec.", [](R& r) { r.PushSupportedAudioCodecVec(1); }},
    {"Unable to get SupportedAudioBitrateVec.", [](R& r) { r.GetSupportedAudioBitrateVec(); }},
    {"Unable to set SupportedAudioBitrateVec.", [](R& r) { r.SetSupportedAudioBitrateVec({1}); }},
    {"Unable to set SupportedAudioBitrateVec.", [](R& r) { r.PushSupportedAudioBitrateVec(1); }},
    {"Unable to get SupportedVideoCodecVec.", [](R& r) { r.GetSupportedVideoCodecVec(); }},
    {"Unable to set SupportedVideoCodecVec.", [](R& r) { r.SetSupportedVideoCodecVec({1}); }},
    {"Unable to set SupportedVideoCodecVec.", [](R& r) { r.PushSupportedVideoCodecVec(1); }},
    {"Unable to get SupportedVideoBitrateVec.", [](R& r) { r.GetSupportedVideoBitrateVec(); }},
    {"Unable to set SupportedVideoBitrateVec.", [](R& r) { r.SetSupportedVideoBitrateVec({1}); }},
    {"Unable to set SupportedVideoBitrateVec.", [](R& r) { r.PushSupportedVideoBitrateVec(1); }},
    {"Unable to get OutputDirectory.", [](R& r) { r.GetOutputDirectory(); }},
    {"Unable to set OutputDirectory.", [](R& r) { r.SetOutputDirectory(L"x"); }},
    {"Unable to get OutputFormat.", [](R& r) { r.GetOutputFormat(); }},
    {"Unable to set OutputFormat.", [](R& r) { r.SetOutputFormat(1); }},
    {"Unable to get OutputAudioCodec.", [](R& r) { r.GetOutputAudioCodec(); }},
    {"Unable to set OutputAudioCodec.", [](R& r) { r.SetOutputAudioCodec(1); }},
    {"Unable to get OutputAudioBitrate.", [](R& r) { r.GetOutputAudioBitrate(); }},
    {"Unable to set OutputAudioBitrate.", [](R& r) { r.SetOutputAudioBitrate(1); }},
    {"Unable to get OutputVideoCodec.", [](R& r) { r.GetOutputVideoCodec(); }},
    {"Unable to set OutputVideoCodec.", [](R& r) { r.SetOutputVideoCodec(1); }},
    {"Unable to get OutputVideoBitrate.", [](R& r) { r.GetOutputVideoBitrate(); }},
    {"Unable to set OutputVideoBitrate.", [](R& r) { r.SetOutputVideoBitrate(1); }},
    {"Unable to get BatchID.", [](R& r) { r.GetBatchID(); }},
    {"Unable to set BatchID.", [](R& r) { r.SetBatchID(L"x"); }},
    {"Unable to get MediaID.", [](R& r) { r.GetMediaID(); }},
    {"Unable to set MediaID.", [](R& r) { r.SetMediaID(1); }},
    {"Unable to get MediaIDVec.", [](R& r) { r.GetMediaIDVec(); }},
    {"Unable to set MediaIDVec.", [](R& r) { r.SetMediaIDVec({1}); }},
    {"Unable to set MediaIDVec.", [](R& r) { r.PushMediaIDVec(1); }},
};

TEST(ConversionInitialization, Result)
{
    const char* tag = "ConversionInitializationResultByType";
    // The result has its own key numbering: 10 to 14 for the supported lists, 15 for
    // OutputDirectory, 16 to 20 for the output numbers, 21 BatchID, 22 MediaID, 23 MediaIDVec. The
    // same number means different things on the two sides: 10 is BatchID in a request but
    // SupportedFormatVec in a result, and OutputFormat is 15 in the one and 16 in the other.
    const Case<R> cases[] = {
        {.name = "type 1: BatchID",
         .make =
             [] {
                 // BatchID is part of the result for type 1, although the type 1 request has no
                 // field at all.
                 R r = ResultOfType<R>(1, 0, "ok");
                 r.SetBatchID(L"Stapel \u00e9");
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Text(21, "Stapel \u00e9")}),
         .script = ResultObject(tag, 1, 0, "ok", {{"BatchID", "Stapel \u00e9"}}),
         .carries = {"BatchID"}},
        {.name = "type 2: nothing more",
         .make = [] { return ResultOfType<R>(2, E_FAIL, "kein Stapel"); },
         .bag = ResultBag(2, E_FAIL, "kein Stapel"),
         .script = ResultObject(tag, 2, E_FAIL, "kein Stapel")},
        {.name = "type 8: nothing more",
         .make = [] { return ResultOfType<R>(8, 3, "x"); },
         .bag = ResultBag(8, 3, "x"),
         .script = ResultObject(tag, 8, 3, "x")},
        {.name = "type 12: nothing more",
         .make = [] { return ResultOfType<R>(12); },
         .bag = ResultBag(12, 0, ""),
         .script = ResultObject(tag, 12, 0, "")},
        {.name = "type 3: SupportedFormatVec",
         .make =
             [] {
                 R r = ResultOfType<R>(3);
                 r.SetSupportedFormatVec({1, 2});
                 // Set stores the list and push appends to it, giving 1, 2, -3. Calling them the
                 // other way round would show whether set replaces, which this case does not try.
                 r.PushSupportedFormatVec(-3);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Vector(10, VT_I4, {1, 2, -3})}),
         .script = ResultObject(tag, 3, 0, "", {{"SupportedFormatVec", Array({1, 2, -3})}}),
         .carries = {"SupportedFormatVec"}},
        {.name = "type 4: SupportedAudioCodecVec",
         .make =
             [] {
                 R r = ResultOfType<R>(4);
                 // The braces make a list with the single element 4, not a list of four elements.
                 r.SetSupportedAudioCodecVec({4});
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Vector(11, VT_I4, {4})}),
         .script = ResultObject(tag, 4, 0, "", {{"SupportedAudioCodecVec", Array({4})}}),
         .carries = {"SupportedAudioCodecVec"}},
        {.name = "type 5: SupportedAudioBitrateVec",
         .make =
             [] {
                 R r = ResultOfType<R>(5);
                 // A push works without a preceding set, because a new result starts with an empty
                 // list.
                 r.PushSupportedAudioBitrateVec(128000);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Vector(12, VT_I4, {128000})}),
         .script = ResultObject(tag, 5, 0, "", {{"SupportedAudioBitrateVec", Array({128000})}}),
         .carries = {"SupportedAudioBitrateVec"}},
        {.name = "type 6: SupportedVideoCodecVec",
         .make =
             [] {
                 R r = ResultOfType<R>(6);
                 r.SetSupportedVideoCodecVec({6, 7});
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Vector(13, VT_I4, {6, 7})}),
         .script = ResultObject(tag, 6, 0, "", {{"SupportedVideoCodecVec", Array({6, 7})}}),
         .carries = {"SupportedVideoCodecVec"}},
        {.name = "type 7: SupportedVideoBitrateVec, empty",
         .make = [] { return ResultOfType<R>(7); },
         .bag = ResultBag(7, 0, "", {Vector(14, VT_EMPTY, {})}),
         .script = ResultObject(tag, 7, 0, "", {{"SupportedVideoBitrateVec", Array({})}}),
         .carries = {"SupportedVideoBitrateVec"}},
        {.name = "type 9: MediaID",
         .make =
             [] {
                 // Type 9 and type 11 share MediaID under key 22. These are the types whose
                 // request carries one TrackPath, while type 10 with its path list answers with
                 // MediaIDVec.
                 R r = ResultOfType<R>(9);
                 r.SetMediaID(909);
                 return r;
             },
         .bag = ResultBag(9, 0, "", {Long(22, 909)}),
         .script = ResultObject(tag, 9, 0, "", {{"MediaID", 909}}),
         .carries = {"MediaID"}},
        {.name = "type 11: MediaID",
         .make =
             [] {
                 R r = ResultOfType<R>(11);
                 // The id is signed, and -1 must reach both forms unchanged.
                 r.SetMediaID(-1);
                 return r;
             },
         .bag = ResultBag(11, 0, "", {Long(22, -1)}),
         .script = ResultObject(tag, 11, 0, "", {{"MediaID", -1}}),
         .carries = {"MediaID"}},
        {.name = "type 10: MediaIDVec",
         .make =
             [] {
                 // As a list, the ids go under key 23, not under 22 with the single id, so a
                 // reader has to go by the type to know which key to look for.
                 R r = ResultOfType<R>(10);
                 r.SetMediaIDVec({1, 2});
                 r.PushMediaIDVec(3);
                 return r;
             },
         .bag = ResultBag(10, 0, "", {Vector(23, VT_I4, {1, 2, 3})}),
         .script = ResultObject(tag, 10, 0, "", {{"MediaIDVec", Array({1, 2, 3})}}),
         .carries = {"MediaIDVec"}},
        {.name = "type 13: the output values, then the directory",
         .make =
             [] {
                 // The setters begin with the directory, but the expected bag and script object
                 // list it last: keys 16 to 20, then 15. The order of output thus does not follow
                 // the order of the calls or of the key numbers.
                 R r = ResultOfType<R>(13);
                 r.SetOutputDirectory(L"E:\\\u00c4");
                 r.SetOutputFormat(1);
                 r.SetOutputAudioCodec(2);
                 r.SetOutputAudioBitrate(3);
                 r.SetOutputVideoCodec(4);
                 r.SetOutputVideoBitrate(5);
                 return r;
             },
         .bag = ResultBag(
             13, 0, "", {Long(16, 1), Long(17, 2), Long(18, 3), Long(19, 4), Long(20, 5), Text(15, "E:\\\u00c4")}),
         .script = ResultObject(tag,
                                13,
                                0,
                                "",
                                {{"OutputFormat", 1},
                                 {"OutputAudioCodec", 2},
                                 {"OutputAudioBitrate", 3},
                                 {"OutputVideoCodec", 4},
                                 {"OutputVideoBitrate", 5},
                                 {"OutputDirectory", "E:\\\u00c4"}}),
         .carries = {"OutputDirectory",
                     "OutputFormat",
                     "OutputAudioCodec",
                     "OutputAudioBitrate",
                     "OutputVideoCodec",
                     "OutputVideoBitrate"}},
        {.name = "type 14", .make = [] { return ResultOfType<R>(14, 1, "a"); }, .bag = ResultBag(14, 1, "a")},
        {.name = "type 0", .make = [] { return ResultOfType<R>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // Setters are part of the accessor table, so a case must list in .carries what may be set as
    // well as what may be read. For type 13 that is six fields.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/ConversionMessages/TarselMessageConversionInitialization.cpp"});
}

TEST(ConversionInitialization, ResultFromItsRequestTakesTheType)
{
    // The type 9 request carries a BatchID and a TrackPath, neither of which the type 9 result
    // has.
    M request(M::Type9, L"b", L"p");
    R r(request);
    EXPECT_EQ(r.GetType(), 9);
    EXPECT_EQ(r.GetResultString(), "");
    // Storing MediaID works at once, since the type taken from the request already settles which
    // fields are open.
    r.SetMediaID(5);
    EXPECT_EQ(r.GetMediaID(), 5);
    // OutputFormat belongs to type 13 of the result, so under type 9 the getter throws instead of
    // returning a default value.
    EXPECT_THROW(r.GetOutputFormat(), CTarselException);
}

TEST(ConversionInitialization, ResultBagReads)
{
    // A missing vector reads as nothing and succeeds; a missing single value fails.
    R r3 = ResultOfType<R>(3);
    // An element is put in first so that a list cleared by the read could be told from one left
    // alone.
    r3.SetSupportedFormatVec({1});
    OwnedBag onlyHead;
    // These keys are the head of a result: 0 for the type, 1 for the result code and 2 for the
    // result string. Key 10, where type 3 has its list, is left out.
    onlyHead.info.AddLongValue(0, 3);
    onlyHead.info.AddLongValue(1, 0);
    onlyHead.info.AddStringValue(2, "");
    EXPECT_EQ(r3.SetMessageInfo(onlyHead.info), S_OK);
    // The earlier 1 is still there after S_OK. Success therefore does not mean that the bag had a
    // list, and a reused result can show old elements.
    EXPECT_EQ(r3.GetSupportedFormatVec(), std::vector<long>{1});

    R r9 = ResultOfType<R>(9);
    r9.SetMediaID(4);
    OwnedBag nine;
    // This bag again has a complete head, now for type 9, but lacks key 22 for MediaID.
    nine.info.AddLongValue(0, 9);
    nine.info.AddLongValue(1, 2);
    nine.info.AddStringValue(2, "s");
    EXPECT_EQ(r9.SetMessageInfo(nine.info), E_FAIL);
    EXPECT_EQ(r9.GetMediaID(), 4);
    // The head is stored before the field is looked for, so the failed read leaves the new code 2
    // beside the old MediaID 4. After E_FAIL the result is a mixture and should not be used as one
    // consistent message.
    EXPECT_EQ(r9.GetResult(), 2);
}

}  // namespace
