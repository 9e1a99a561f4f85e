// Transcoder application-logic set-up: request and result.
#include "MessageTestDriver.h"

#include "Messages/TranscoderAppLogicMessages/TarselMessageTranscoderAppLogicInitialization.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageTranscoderAppLogicInitialization;
using R = CTarselMessageTranscoderAppLogicInitializationResult;

// Both RunCases calls below pass this one list, so it names the script constructor of the request
// and that of the result. The tag strings in the two tests must stay spelled like these entries.
const std::vector<std::string> kConstructors{"TranscoderAppLogicInitialization",
                                             "TranscoderAppLogicInitializationResultByType"};

// The type of a member pointer holds the return type, the parameters and the const, and is_same_v
// accepts no conversion. A getter that changed from std::vector<long> to a const reference would
// leave most callers compiling, yet it stops the build here.
static_assert(std::is_same_v<decltype(&M::GetBatchID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetObjectIDVec), std::vector<long> (M::*)() const>);
// The single value is taken by const reference here, while the scalar setters of the result below
// take theirs by value. Either spelling accepts the same calls, so only an exact comparison tells
// them apart.
static_assert(std::is_same_v<decltype(&M::PushObjectIDVec), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&M::GetOutputDirectory), std::wstring (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetImportResult), bool (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetPlaylistID), long (M::*)() const>);
// The result is not uniform: the codec list and the output directory pass by const reference, the
// object list by value both ways. A reference from these getters refers to storage that a later
// set or push may change, where the object list's getter hands out a copy.
static_assert(std::is_same_v<decltype(&R::GetSupportedCodecVec), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetSupportedCodecVec), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::GetObjectIDVec), std::vector<long> (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetObjectIDVec), void (R::*)(std::vector<long>)>);
static_assert(std::is_same_v<decltype(&R::GetOutputDirectory), const std::wstring& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetOutputDirectory), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::SetBatchID), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetImportResult), bool (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetImportResult), void (R::*)(bool)>);

TEST(TranscoderAppLogicInitialization, Identity)
{
    // Each row ties a class name and its identifier to the reader instantiated for that class. The
    // request and the result have identifiers of their own, so a row's three parts have to move
    // together.
    ExpectIdentities({
        {"CTarselMessageTranscoderAppLogicInitialization", "{C5DB52EE-AEA6-4ADE-AC85-A35129A6B5AE}", ReadId<M>},
        {"CTarselMessageTranscoderAppLogicInitializationResult", "{23E1AB2E-D51C-4DC9-BFF4-24BB62CDD7B9}", ReadId<R>},
    });
}

// Each row pairs the text of an error with the call that it belongs to. The field name inside the
// text is spelled as in the carries lists of the cases. PushObjectIDVec is the one call here that
// changes the request, hence the one "set" text. GetPlaylistID has no row: a test below reads it
// as 0 on a type 6 request and on a default one.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get BatchID.", [](M& m) { m.GetBatchID(); }},
    {"Unable to get CollectionID.", [](M& m) { m.GetCollectionID(); }},
    {"Unable to get DeviceID.", [](M& m) { m.GetDeviceID(); }},
    {"Unable to get ObjectID.", [](M& m) { m.GetObjectID(); }},
    {"Unable to get ObjectIDVec.", [](M& m) { m.GetObjectIDVec(); }},
    {"Unable to set ObjectIDVec.", [](M& m) { m.PushObjectIDVec(1); }},
    {"Unable to get OutputFormat.", [](M& m) { m.GetOutputFormat(); }},
    {"Unable to get OutputCodec.", [](M& m) { m.GetOutputCodec(); }},
    {"Unable to get OutputBitrate.", [](M& m) { m.GetOutputBitrate(); }},
    {"Unable to get OutputDirectory.", [](M& m) { m.GetOutputDirectory(); }},
    {"Unable to get ImportResult.", [](M& m) { m.GetImportResult(); }},
};

TEST(TranscoderAppLogicInitialization, Request)
{
    // This is the first name of kConstructors, and the expected script of each constructed case
    // starts from it.
    const char* tag = "TranscoderAppLogicInitialization";
    // Key 0 holds the type and each field keeps one key in every type: BatchID is always 10,
    // OutputFormat always 16. The values are made from type and position, so a swap shows: type 5
    // with 51 and 52 must give key 10 the 51 and key 13 the 52. The script takes the same values
    // in constructor order, after the type. Types 15 and 0 and the default of -1 carry no field,
    // so their bags hold key 0 alone.
    const Case<M> cases[] = {
        {.name = "type 1", .make = [] { return M(M::Type1); }, .bag = {Long(0, 1)}, .script = Constructed(tag, {1})},
        {.name = "type 4", .make = [] { return M(M::Type4); }, .bag = {Long(0, 4)}, .script = Constructed(tag, {4})},
        {.name = "type 2",
         .make = [] { return M(M::Type2, 21); },
         .bag = {Long(0, 2), Long(16, 21)},
         .script = Constructed(tag, {2, 21}),
         .argumentNames = {"OutputFormat"},
         .carries = {"OutputFormat"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, 31, 32); },
         .bag = {Long(0, 3), Long(16, 31), Long(17, 32)},
         .script = Constructed(tag, {3, 31, 32}),
         .argumentNames = {"OutputFormat", "OutputCodec"},
         .carries = {"OutputFormat", "OutputCodec"}},
        {.name = "type 5",
         .make = [] { return M(M::Type5, 51, 52); },
         .bag = {Long(0, 5), Long(10, 51), Long(13, 52)},
         .script = Constructed(tag, {5, 51, 52}),
         .argumentNames = {"BatchID", "DeviceID"},
         .carries = {"BatchID", "DeviceID"}},
        {.name = "type 6",
         .make = [] { return M(M::Type6, 61, 62); },
         .bag = {Long(0, 6), Long(10, 61), Long(11, 62)},
         .script = Constructed(tag, {6, 61, 62}),
         .argumentNames = {"BatchID", "CollectionID"},
         .carries = {"BatchID", "CollectionID"}},
        {.name = "type 7",
         .make = [] { return M(M::Type7, 71, 72); },
         .bag = {Long(0, 7), Long(10, 71), Long(14, 72)},
         .script = Constructed(tag, {7, 71, 72}),
         .argumentNames = {"BatchID", "ObjectID"},
         .carries = {"BatchID", "ObjectID"}},
        {.name = "type 8",
         .make =
             [] {
                 // Order and sign both have to survive: the -2 in the middle is expected unchanged
                 // in the VT_I4 entry at key 15 and in the script's array. The next case leaves
                 // the list out, and key 15 is still written, as an entry of type VT_EMPTY, with
                 // an empty array in the script.
                 return M(M::Type8, 81, {1, -2, 3});
             },
         .bag = {Long(0, 8), Long(10, 81), Vector(15, VT_I4, {1, -2, 3})},
         .script = Constructed(tag, {8, 81, Array({1, -2, 3})}),
         .argumentNames = {"BatchID", "ObjectIDVec"},
         .carries = {"BatchID", "ObjectIDVec"}},
        {.name = "type 8 with BatchID alone: an empty list",
         .make = [] { return M(M::Type8, 82); },
         .bag = {Long(0, 8), Long(10, 82), Vector(15, VT_EMPTY, {})},  // an entry of count 0
         .script = Constructed(tag, {8, 82, Array({})}),
         .argumentNames = {"BatchID", "ObjectIDVec"},
         .carries = {"BatchID", "ObjectIDVec"}},
        {.name = "type 9",
         .make = [] { return M(M::Type9, 91, 92, 93, 94); },
         .bag = {Long(0, 9), Long(10, 91), Long(16, 92), Long(17, 93), Long(18, 94)},
         .script = Constructed(tag, {9, 91, 92, 93, 94}),
         .argumentNames = {"BatchID", "OutputFormat", "OutputCodec", "OutputBitrate"},
         .carries = {"BatchID", "OutputFormat", "OutputCodec", "OutputBitrate"}},
        {.name = "type 10",
         .make = [] { return M(M::Type10, 100); },
         .bag = {Long(0, 10), Long(10, 100)},
         .script = Constructed(tag, {10, 100}),
         .argumentNames = {"BatchID"},
         .carries = {"BatchID"}},
        {.name = "type 12",
         .make = [] { return M(M::Type12, 120); },
         .bag = {Long(0, 12), Long(10, 120)},
         .script = Constructed(tag, {12, 120}),
         .argumentNames = {"BatchID"},
         .carries = {"BatchID"}},
        {.name = "type 14",
         .make = [] { return M(M::Type14, 140); },
         .bag = {Long(0, 14), Long(10, 140)},
         .script = Constructed(tag, {14, 140}),
         .argumentNames = {"BatchID"},
         .carries = {"BatchID"}},
        {.name = "type 11",
         .make = [] { return M(M::Type11, 110, L"D:\\Ausgabe \u00fc"); },
         .bag = {Long(0, 11), Long(10, 110), Text(19, "D:\\Ausgabe \u00fc")},
         .script = Constructed(tag, {11, 110, "D:\\Ausgabe \u00fc"}),
         .argumentNames = {"BatchID", "OutputDirectory"},
         .carries = {"BatchID", "OutputDirectory"}},
        {.name = "type 13, true",
         .make = [] { return M(M::Type13, 130, true); },
         .bag = {Long(0, 13), Long(10, 130), Bool(20, true)},
         .script = Constructed(tag, {13, 130, true}),
         .argumentNames = {"BatchID", "ImportResult"},
         .carries = {"BatchID", "ImportResult"}},
        {.name = "type 13, false",
         .make = [] { return M(M::Type13, 131, false); },
         .bag = {Long(0, 13), Long(10, 131), Bool(20, false)},
         .script = Constructed(tag, {13, 131, false}),
         .argumentNames = {"BatchID", "ImportResult"},
         .carries = {"BatchID", "ImportResult"}},
        {.name = "type 15", .make = [] { return Retyped(M(), 15); }, .bag = {Long(0, 15)}},
        {.name = "type 0", .make = [] { return Retyped(M(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The cases above compare encoded forms, a bag or a script; the checks after this call read
    // single members back through their getters.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/TranscoderAppLogicMessages/TarselMessageTranscoderAppLogicInitialization.cpp"});

    // Four different numbers in one constructor call: with equal ones, two members stored in each
    // other's place would go unnoticed.
    const M m9(M::Type9, 91, 92, 93, 94);
    EXPECT_EQ(m9.GetBatchID(), 91);
    EXPECT_EQ(m9.GetOutputFormat(), 92);
    EXPECT_EQ(m9.GetOutputCodec(), 93);
    EXPECT_EQ(m9.GetOutputBitrate(), 94);
    // Types 5, 6 and 7 each take two numbers, and the type decides where the second goes:
    // DeviceID, CollectionID or ObjectID. The first is the BatchID in all three.
    EXPECT_EQ(M(M::Type5, 1, 2).GetDeviceID(), 2);
    EXPECT_EQ(M(M::Type6, 1, 3).GetCollectionID(), 3);
    EXPECT_EQ(M(M::Type7, 1, 4).GetObjectID(), 4);
    EXPECT_TRUE(M(M::Type13, 1, true).GetImportResult());
}

// Follows one type 8 request through the three ways its list can change: a push, a bag and a
// script object. The steps share the message, so each expected list builds on the one before.
TEST(TranscoderAppLogicInitialization, RequestObjectList)
{
    // With no list given the request starts with an empty one, so the two pushes alone make up {1,
    // 2}, in the order of the calls.
    M m(M::Type8, 5);
    m.PushObjectIDVec(1);
    m.PushObjectIDVec(2);
    EXPECT_EQ(m.GetObjectIDVec(), (std::vector<long>{1, 2}));

    // From a bag: appended to what the list holds; from a script: replaced.
    OwnedBag bag;
    // The bag holds the three keys of a type 8 request: the type, the BatchID at 10 and the list
    // at 15.
    bag.info.AddLongValue(0, 8);
    bag.info.AddLongValue(10, 6);
    bag.info.AddLongVector(15, {3});
    // Reading a bag does not clear the list first: {1, 2} and the bag's {3} give {1, 2, 3}. Code
    // that wants the bag's list alone has to read it into a fresh message.
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetObjectIDVec(), (std::vector<long>{1, 2, 3}));
    // Had the array been appended as the bag's was, the list would end as {1, 2, 3, 9, 8}; it must
    // be {9, 8}.
    FromScript(m, Plain({{"msgType", 8}, {"BatchID", 7}, {"ObjectIDVec", Array({9, 8})}}));
    EXPECT_EQ(m.GetBatchID(), 7);
    EXPECT_EQ(m.GetObjectIDVec(), (std::vector<long>{9, 8}));
}

// Reading a bag is not all or nothing. A failed read leaves the message partly updated, so a
// caller may not take it as unchanged after an error.
TEST(TranscoderAppLogicInitialization, RequestBagStopsAtTheFirstMissingKey)
{
    // The starting values 1 to 4 differ from those in the bag, so each getter below shows whether
    // its member was overwritten or left alone.
    M m(M::Type9, 1, 2, 3, 4);
    OwnedBag bag;
    bag.info.AddLongValue(0, 9);
    bag.info.AddLongValue(10, 11);
    bag.info.AddLongValue(16, 12);
    // Key 17, the OutputCodec, is left out on purpose, while key 18 after it is present. That
    // separates stopping at the gap from merely skipping it.
    bag.info.AddLongValue(18, 14);
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    // The members before the gap have taken the bag's 11 and 12. The codec keeps its 3, and the
    // bitrate its 4 although the bag offers 14 for it, because reading ended at key 17.
    EXPECT_EQ(m.GetBatchID(), 11);
    EXPECT_EQ(m.GetOutputFormat(), 12);
    EXPECT_EQ(m.GetOutputCodec(), 3);
    EXPECT_EQ(m.GetOutputBitrate(), 4);

    // The default request read from a script object of type 4 takes the type only.
    M fresh;
    // Type 4 has no fields, so the BatchID in the object is ignored without an error. Written back
    // to a bag, the message gives the single entry for the type, which has replaced the default's
    // -1.
    FromScript(fresh, Plain({{"msgType", 4}, {"BatchID", 5}}));
    EXPECT_EQ(BagOf(fresh), std::vector<BagEntry>{Long(0, 4)});
}

// PlaylistID travels only by copy: it is 0 until copied, and no bag or script holds it.
TEST(TranscoderAppLogicInitialization, RequestPlaylistIDTravelsOnlyByCopy)
{
    // A type 6 request carries BatchID and CollectionID, the keys 10 and 11 on either side of
    // which no PlaylistID is written.
    const M m(M::Type6, 1, 2);
    EXPECT_EQ(m.GetPlaylistID(), 0);
    EXPECT_EQ(CopiedTo(m)->GetPlaylistID(), 0);
    EXPECT_EQ(M().GetPlaylistID(), 0);
    OwnedBag bag;
    bag.info.AddLongValue(0, 6);
    bag.info.AddLongValue(10, 1);
    bag.info.AddLongValue(11, 2);
    // Key 12 is one that no request case above writes. The read must still return S_OK, so a
    // surplus entry is passed over and is no failure.
    bag.info.AddLongValue(12, 99);
    M back;
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(back.GetPlaylistID(), 0);
    // The same message is read again, now from an object with a property of the member's own name.
    // The 99 must not arrive by this way either.
    FromScript(back, Plain({{"msgType", 6}, {"BatchID", 1}, {"CollectionID", 2}, {"PlaylistID", 99}}));
    EXPECT_EQ(back.GetPlaylistID(), 0);
}

// Unlike the request, the result has a setter for each field. The four lists have three rows each,
// since setting the whole list and pushing one value share the same "Unable to set" text.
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
    {"Unable to get ObjectIDVec.", [](R& r) { r.GetObjectIDVec(); }},
    {"Unable to set ObjectIDVec.", [](R& r) { r.SetObjectIDVec({1}); }},
    {"Unable to set ObjectIDVec.", [](R& r) { r.PushObjectIDVec(1); }},
    {"Unable to get OutputDirectory.", [](R& r) { r.GetOutputDirectory(); }},
    {"Unable to set OutputDirectory.", [](R& r) { r.SetOutputDirectory(L"x"); }},
    {"Unable to get OutputFormat.", [](R& r) { r.GetOutputFormat(); }},
    {"Unable to set OutputFormat.", [](R& r) { r.SetOutputFormat(1); }},
    {"Unable to get OutputCodec.", [](R& r) { r.GetOutputCodec(); }},
    {"Unable to set OutputCodec.", [](R& r) { r.SetOutputCodec(1); }},
    {"Unable to get OutputBitrate.", [](R& r) { r.GetOutputBitrate(); }},
    {"Unable to set OutputBitrate.", [](R& r) { r.SetOutputBitrate(1); }},
    {"Unable to get ImportResult.", [](R& r) { r.GetImportResult(); }},
    {"Unable to set ImportResult.", [](R& r) { r.SetImportResult(true); }},
};

TEST(TranscoderAppLogicInitialization, Result)
{
    const char* tag = "TranscoderAppLogicInitializationResultByType";
    // The result numbers its keys apart from the request: after type, result code and text at 0 to
    // 2, key 10 is SupportedFormatVec, where the request has its BatchID, which is 13 here. Only
    // 16 to 18, the format, codec and bitrate, agree. The types differ as well: ImportResult
    // belongs to type 13 of the request but to type 14 of the result.
    const Case<R> cases[] = {
        {.name = "type 1: SupportedFormatVec",
         .make =
             [] {
                 R r = ResultOfType<R>(1, 0, "ok");
                 // Setting gives the list {1, 2} and the push adds to its end, so {1, 2, 3} is
                 // expected. In the other order the set would come last.
                 r.SetSupportedFormatVec({1, 2});
                 r.PushSupportedFormatVec(3);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {1, 2, 3})}),
         .script = ResultObject(tag, 1, 0, "ok", {{"SupportedFormatVec", Array({1, 2, 3})}}),
         .carries = {"SupportedFormatVec"}},
        {.name = "type 2: SupportedCodecVec",
         .make =
             [] {
                 R r = ResultOfType<R>(2);
                 // A push with no set before it: the list starts empty, so 20 is its only value.
                 r.PushSupportedCodecVec(20);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_I4, {20})}),
         .script = ResultObject(tag, 2, 0, "", {{"SupportedCodecVec", Array({20})}}),
         .carries = {"SupportedCodecVec"}},
        {.name = "type 3: SupportedBitrateVec",
         .make =
             [] {
                 R r = ResultOfType<R>(3);
                 r.SetSupportedBitrateVec({64000, 128000});
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Vector(12, VT_I4, {64000, 128000})}),
         .script = ResultObject(tag, 3, 0, "", {{"SupportedBitrateVec", Array({64000, 128000})}}),
         .carries = {"SupportedBitrateVec"}},
        {.name = "type 4: BatchID",
         .make =
             [] {
                 R r = ResultOfType<R>(4);
                 r.SetBatchID(44);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Long(13, 44)}),
         .script = ResultObject(tag, 4, 0, "", {{"BatchID", 44}}),
         .carries = {"BatchID"}},
        {.name = "type 5: ObjectIDVec",
         .make =
             [] {
                 R r = ResultOfType<R>(5);
                 // Types 5 and 6 carry the same field at the same key 14. This case fills it by
                 // setting the whole list, the next by a push.
                 r.SetObjectIDVec({5, 6});
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Vector(14, VT_I4, {5, 6})}),
         .script = ResultObject(tag, 5, 0, "", {{"ObjectIDVec", Array({5, 6})}}),
         .carries = {"ObjectIDVec"}},
        {.name = "type 6: ObjectIDVec",
         .make =
             [] {
                 R r = ResultOfType<R>(6);
                 r.PushObjectIDVec(7);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Vector(14, VT_I4, {7})}),
         .script = ResultObject(tag, 6, 0, "", {{"ObjectIDVec", Array({7})}}),
         .carries = {"ObjectIDVec"}},
        {.name = "type 7: nothing more",
         .make = [] { return ResultOfType<R>(7, 2, "zwei"); },
         .bag = ResultBag(7, 2, "zwei"),
         .script = ResultObject(tag, 7, 2, "zwei")},
        {.name = "type 8: nothing more",
         .make = [] { return ResultOfType<R>(8); },
         .bag = ResultBag(8, 0, ""),
         .script = ResultObject(tag, 8, 0, "")},
        {.name = "type 9: nothing more",
         .make = [] { return ResultOfType<R>(9); },
         .bag = ResultBag(9, 0, ""),
         .script = ResultObject(tag, 9, 0, "")},
        {.name = "type 11: nothing more",
         .make = [] { return ResultOfType<R>(11); },
         .bag = ResultBag(11, 0, ""),
         .script = ResultObject(tag, 11, 0, "")},
        {.name = "type 13: nothing more",
         .make = [] { return ResultOfType<R>(13, E_FAIL, "x"); },
         .bag = ResultBag(13, E_FAIL, "x"),
         .script = ResultObject(tag, 13, E_FAIL, "x")},
        {.name = "type 10: output settings",
         .make =
             [] {
                 R r = ResultOfType<R>(10);
                 // The three values go to the keys 16, 17 and 18 in that order, an order that the
                 // allocation test below relies on.
                 r.SetOutputFormat(1);
                 r.SetOutputCodec(2);
                 r.SetOutputBitrate(3);
                 return r;
             },
         .bag = ResultBag(10, 0, "", {Long(16, 1), Long(17, 2), Long(18, 3)}),
         .script = ResultObject(tag, 10, 0, "", {{"OutputFormat", 1}, {"OutputCodec", 2}, {"OutputBitrate", 3}}),
         .carries = {"OutputFormat", "OutputCodec", "OutputBitrate"}},
        {.name = "type 12: OutputDirectory",
         .make =
             [] {
                 R r = ResultOfType<R>(12);
                 // The umlaut lies outside ASCII, so the case also covers the way from the wide
                 // string to the text in the bag and in the script. A plain path would pass even
                 // if such characters were lost.
                 r.SetOutputDirectory(L"C:\\\u00d6rdner");
                 return r;
             },
         .bag = ResultBag(12, 0, "", {Text(15, "C:\\\u00d6rdner")}),
         .script = ResultObject(tag, 12, 0, "", {{"OutputDirectory", "C:\\\u00d6rdner"}}),
         .carries = {"OutputDirectory"}},
        {.name = "type 14: ImportResult",
         .make =
             [] {
                 R r = ResultOfType<R>(14);
                 // The flag is written at key 19 here, whereas the request has its flag at 20 and
                 // its OutputDirectory at 19.
                 r.SetImportResult(true);
                 return r;
             },
         .bag = ResultBag(14, 0, "", {Bool(19, true)}),
         .script = ResultObject(tag, 14, 0, "", {{"ImportResult", true}}),
         .carries = {"ImportResult"}},
        {.name = "type 15", .make = [] { return ResultOfType<R>(15); }, .bag = ResultBag(15, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // Only the accessor table differs from the request's call; the constructor list and the source
    // path are the same.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/TranscoderAppLogicMessages/TarselMessageTranscoderAppLogicInitialization.cpp"});
}

TEST(TranscoderAppLogicInitialization, ResultAppendFailureStopsTheRow)
{
    // Type 10 is the result type with three fields of its own, which leaves one entry before the
    // failure, one that fails and one after it.
    R r = ResultOfType<R>(10);
    r.SetOutputFormat(1);
    r.SetOutputCodec(2);
    r.SetOutputBitrate(3);
    OwnedBag bag;
    std::string name;
    // Keys 0 and 1 take two allocations each, key 2 three, key 16 two; key 17's values are the tenth.
    Platform::TaskMemory::FailAllocation(10);
    // By the counts above, 2 + 2 + 3 + 2 makes nine allocations up to the end of key 16. A change
    // in what an entry allocates, or a new entry ahead of key 17, moves the failure elsewhere, and
    // the number must then be counted again.
    EXPECT_EQ(r.GetMessageInfo(bag.info, name), E_OUTOFMEMORY);
    // Set back before the comparison, which builds a bag of its own to compare with.
    Platform::TaskMemory::FailAllocation(0);
    // What was appended before the failure stays in the bag: the first three entries and key 16.
    // Key 18 is missing along with 17, so nothing is tried after the error, and the caller is left
    // with a partial bag.
    EXPECT_EQ(Entries(bag.info), ResultBag(10, 0, "", {Long(16, 1)}));
}

TEST(TranscoderAppLogicInitialization, ResultScriptArrayReplacesTheVector)
{
    R r = ResultOfType<R>(1);
    // The old list is there to be lost: an append would give {9, 9, 3, 2, 1}. The new values run
    // downwards, so a sorted list would be noticed too.
    r.SetSupportedFormatVec({9, 9});
    FromScript(r,
               Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"SupportedFormatVec", Array({3, 2, 1})}}));
    EXPECT_EQ(r.GetSupportedFormatVec(), (std::vector<long>{3, 2, 1}));

    // A result built from a request takes over its type, 14. The request of that type carries a
    // BatchID, the result an ImportResult, which is why the flag can be set on it next.
    M request(M::Type14, 1);
    R fromRequest(request);
    EXPECT_EQ(fromRequest.GetType(), 14);
    // The type 14 case above sets the flag to true; this covers false.
    fromRequest.SetImportResult(false);
    EXPECT_FALSE(fromRequest.GetImportResult());
}

}  // namespace
