// Metadata query and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackQueryMetadata.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Q = CTarselMessageFoundPlaybackQueryMetadata;
using R = CTarselMessageFoundPlaybackQueryMetadataResult;

// Names by which the script side builds the two messages. The result's name ends in ResultByType
// and so differs from its class name. Both test tags below repeat these strings, so a renamed
// constructor has to be changed here and in the tag of its test.
const std::vector<std::string> kConstructors{"FoundPlaybackQueryMetadata", "FoundPlaybackQueryMetadataResultByType"};

// The accessors keep their exact signatures.
static_assert(std::is_same_v<decltype(&Q::GetMediaID), long (Q::*)() const>);
static_assert(std::is_same_v<decltype(&Q::GetLabel), std::wstring (Q::*)() const>);
// The argument order is type, label, media item. The enum as first parameter rejects a bare
// number, which is why RequestOfType has to cast.
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackQueryMetadataMessageType, std::wstring, long>);
static_assert(std::is_same_v<decltype(&R::GetStringData), std::wstring (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetStringData), void (R::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&R::GetNumericData), float (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetNumericData), void (R::*)(float)>);
static_assert(std::is_same_v<decltype(&R::GetImageData), std::wstring (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetImageData), void (R::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&R::GetWidth), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetWidth), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetHeight), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetHeight), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetFormat), std::wstring (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetFormat), void (R::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&R::GetFilename), std::wstring (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetFilename), void (R::*)(std::wstring)>);
// The vector getters return a reference into the result and not a copy, so a caller must not keep
// it beyond the life of the result. Comparing exact member pointer types also catches a lost const
// or a change to return by value, which most callers would compile with unnoticed.
static_assert(std::is_same_v<decltype(&R::GetStringDataVec), const std::vector<std::wstring>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetStringDataVec), void (R::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&R::PushStringDataVec), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::GetNumericDataVec), const std::vector<float>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetNumericDataVec), void (R::*)(const std::vector<float>&)>);
// Even the push methods for plain numbers take their argument by const reference. Passing by value
// would work for callers but would fail this check.
static_assert(std::is_same_v<decltype(&R::PushNumericDataVec), void (R::*)(const float&)>);
static_assert(std::is_same_v<decltype(&R::GetWidthVec), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetWidthVec), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::PushWidthVec), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetHeightVec), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetHeightVec), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::PushHeightVec), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetFormatVec), const std::vector<std::wstring>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetFormatVec), void (R::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&R::PushFormatVec), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::GetImageDataVec), const std::vector<std::wstring>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetImageDataVec), void (R::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&R::PushImageDataVec), void (R::*)(const std::wstring&)>);
// The request names its result class through the CTarselMessageSync base, so the pairing of Q and
// R is fixed at compile time.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<R>, Q> && std::is_base_of_v<Tarsel::CTarselMessageTypes, Q>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageResult, R> &&
              std::is_base_of_v<Tarsel::CTarselMessageResultTypes, R>);
// The numbers are pinned because they leave the process as plain values: key 0 of the bag and the
// first script argument. The cases below also write them as literals, so renumbering an enumerator
// would change the data exchanged.
static_assert(Q::Type1 == 1 && Q::Type2 == 2 && Q::Type3 == 3 && Q::Type4 == 4 && Q::Type5 == 5 && Q::Type6 == 6);

// The id strings are written out here and not taken from the headers, so an id edited by accident
// in a header cannot change the expectation with it.
TEST(FoundPlaybackMetadataQuery, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundPlaybackQueryMetadata", "{2D172EA7-A21B-4DDA-899E-0C4A6A279EE0}", ReadId<Q>},
        {"CTarselMessageFoundPlaybackQueryMetadataResult", "{F27948BA-25EF-45E5-8E1D-C563AD73EBE8}", ReadId<R>},
    });
}

// Being a template on the type number, each instance is a plain function without parameters and
// can be used as .make next to the lambdas. RequestOfType<4>, for example, builds type 4 with the
// common label and media item 42. The umlaut in the label makes the wide text differ from plain
// ASCII once it is compared with the narrow text in the expectations.
template <long T> Q RequestOfType()
{
    return Q(static_cast<Q::CTarselMessageFoundPlaybackQueryMetadataMessageType>(T), L"Titel \u00e4", 42);
}

TEST(FoundPlaybackMetadataQuery, Request)
{
    const char tag[] = "FoundPlaybackQueryMetadata";
    // All types carry the same two fields. The bag lists the type, then the label under key 11,
    // then the media item under key 10, so the order is that of the constructor and not that of
    // the keys. Cases without .script are those whose type lies outside 1 to 6; the default
    // request has type -1, an empty label and media item 0.
    const Case<Q> cases[] = {
        {.name = "type 1",
         .make = RequestOfType<1>,
         .bag = {Long(0, 1), Text(11, "Titel \u00e4"), Long(10, 42)},
         .script = Constructed(tag, {1, "Titel \u00e4", 42}),
         .argumentNames = {"Label", "MediaID"}},
        {.name = "type 2",
         .make = RequestOfType<2>,
         .bag = {Long(0, 2), Text(11, "Titel \u00e4"), Long(10, 42)},
         .script = Constructed(tag, {2, "Titel \u00e4", 42}),
         .argumentNames = {"Label", "MediaID"}},
        {.name = "type 3",
         .make = [] { return Q(Q::Type3, L"L", 42); },
         .bag = {Long(0, 3), Text(11, "L"), Long(10, 42)},
         .script = Constructed(tag, {3, "L", 42}),
         .argumentNames = {"Label", "MediaID"}},
        {.name = "type 4",
         .make = RequestOfType<4>,
         .bag = {Long(0, 4), Text(11, "Titel \u00e4"), Long(10, 42)},
         .script = Constructed(tag, {4, "Titel \u00e4", 42}),
         .argumentNames = {"Label", "MediaID"}},
        {.name = "type 5",
         .make = RequestOfType<5>,
         .bag = {Long(0, 5), Text(11, "Titel \u00e4"), Long(10, 42)},
         .script = Constructed(tag, {5, "Titel \u00e4", 42}),
         .argumentNames = {"Label", "MediaID"}},
        {.name = "type 6, empty label and a negative media item",
         .make = [] { return Q(Q::Type6, L"", -7); },
         .bag = {Long(0, 6), Text(11, ""), Long(10, -7)},
         .script = Constructed(tag, {6, "", -7}),
         .argumentNames = {"Label", "MediaID"}},
        // The bag ignores the type; the script side does not.
        {.name = "type 7",
         .make = [] { return Retyped(Q(Q::Type1, L"x", 9), 7); },
         .bag = {Long(0, 7), Text(11, "x"), Long(10, 9)}},
        {.name = "type 0",
         .make = [] { return Retyped(Q(Q::Type1, L"x", 9), 0); },
         .bag = {Long(0, 0), Text(11, "x"), Long(10, 9)}},
        {.name = "default", .make = [] { return Q(); }, .bag = {Long(0, -1), Text(11, ""), Long(10, 0)}},
    };
    // No accessor table is passed here, unlike for the result, because the request's getters do
    // not depend on the type.
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundPlaybackMetadataQuery, RequestGettersReadWhateverTheType)
{
    // Type 99 is outside the enum, yet both getters must return what the constructor stored. A
    // type check added to them would break this test.
    const Q q = Retyped(Q(Q::Type2, L"Genre", 5), 99);
    EXPECT_EQ(q.GetLabel(), L"Genre");
    EXPECT_EQ(q.GetMediaID(), 5);
}

TEST(FoundPlaybackMetadataQuery, RequestOfAnUnknownScriptTypeKeepsItsFields)
{
    Q q(Q::Type1, L"L", 42);
    // The script object offers new values for both fields, but type 7 is unknown on that side. The
    // type is taken over before the fields are considered, so the message ends with type 7 and its
    // old label and media item.
    FromScript(q, Plain({{"msgType", 7}, {"Label", "other"}, {"MediaID", 1}}));
    EXPECT_EQ(q.GetType(), 7);
    EXPECT_EQ(q.GetLabel(), L"L");
    EXPECT_EQ(q.GetMediaID(), 42);
}

TEST(FoundPlaybackMetadataQuery, RequestBagStopsAtTheLabel)
{
    // Key 11 of another kind: the read fails there and key 10 stays unread.
    OwnedBag bag;
    // The three entries have the right keys, but the label's key holds a number. Since the label
    // is read ahead of the media item, the value 77 must not arrive even though it is well formed.
    bag.info.AddLongValue(0, 2);
    bag.info.AddLongValue(11, 5);
    bag.info.AddLongValue(10, 77);
    Q q(Q::Type1, L"kept", 3);
    EXPECT_EQ(q.SetMessageInfo(bag.info), E_FAIL);
    // A failed read is not rolled back: the type is already 2 while label and media item are still
    // those of the constructor. Callers that see E_FAIL hold a mixture of old and new values.
    EXPECT_EQ(q.GetType(), 2);
    EXPECT_EQ(q.GetLabel(), L"kept");
    EXPECT_EQ(q.GetMediaID(), 3);

    // Label present, media item missing: the label is read, the call fails.
    OwnedBag partial;
    // The same request is used again, so its media item is still 3 from the constructor. Type 9 is
    // unknown, but the bag side reads the label all the same, which differs from the script side.
    partial.info.AddLongValue(0, 9);
    partial.info.AddWStringValue(11, L"new");
    EXPECT_EQ(q.SetMessageInfo(partial.info), E_FAIL);
    EXPECT_EQ(q.GetType(), 9);
    EXPECT_EQ(q.GetLabel(), L"new");
    EXPECT_EQ(q.GetMediaID(), 3);
}

// Each row pairs the expected error text with a call that causes it when the result's type does
// not carry the field. The push methods report the same text as the setters of their vector.
// Filename has no rows because it may be used with any type. The field names in the texts are the
// ones the cases list under .carries, so a new field needs its rows here and its name there.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get StringData.", [](R& r) { r.GetStringData(); }},
    {"Unable to set StringData.", [](R& r) { r.SetStringData(L"x"); }},
    {"Unable to get NumericData.", [](R& r) { r.GetNumericData(); }},
    {"Unable to set NumericData.", [](R& r) { r.SetNumericData(1.0f); }},
    {"Unable to get ImageData.", [](R& r) { r.GetImageData(); }},
    {"Unable to set ImageData.", [](R& r) { r.SetImageData(L"x"); }},
    {"Unable to get Width.", [](R& r) { r.GetWidth(); }},
    {"Unable to set Width.", [](R& r) { r.SetWidth(1); }},
    {"Unable to get Height.", [](R& r) { r.GetHeight(); }},
    {"Unable to set Height.", [](R& r) { r.SetHeight(1); }},
    {"Unable to get Format.", [](R& r) { r.GetFormat(); }},
    {"Unable to set Format.", [](R& r) { r.SetFormat(L"x"); }},
    {"Unable to get StringDataVec.", [](R& r) { r.GetStringDataVec(); }},
    {"Unable to set StringDataVec.", [](R& r) { r.SetStringDataVec({L"x"}); }},
    {"Unable to set StringDataVec.", [](R& r) { r.PushStringDataVec(L"x"); }},
    {"Unable to get NumericDataVec.", [](R& r) { r.GetNumericDataVec(); }},
    {"Unable to set NumericDataVec.", [](R& r) { r.SetNumericDataVec({1.0f}); }},
    {"Unable to set NumericDataVec.", [](R& r) { r.PushNumericDataVec(1.0f); }},
    {"Unable to get WidthVec.", [](R& r) { r.GetWidthVec(); }},
    {"Unable to set WidthVec.", [](R& r) { r.SetWidthVec({1}); }},
    {"Unable to set WidthVec.", [](R& r) { r.PushWidthVec(1); }},
    {"Unable to get HeightVec.", [](R& r) { r.GetHeightVec(); }},
    {"Unable to set HeightVec.", [](R& r) { r.SetHeightVec({1}); }},
    {"Unable to set HeightVec.", [](R& r) { r.PushHeightVec(1); }},
    {"Unable to get FormatVec.", [](R& r) { r.GetFormatVec(); }},
    {"Unable to set FormatVec.", [](R& r) { r.SetFormatVec({L"x"}); }},
    {"Unable to set FormatVec.", [](R& r) { r.PushFormatVec(L"x"); }},
    {"Unable to get ImageDataVec.", [](R& r) { r.GetImageDataVec(); }},
    {"Unable to set ImageDataVec.", [](R& r) { r.SetImageDataVec({L"x"}); }},
    {"Unable to set ImageDataVec.", [](R& r) { r.PushImageDataVec(L"x"); }},
};

TEST(FoundPlaybackMetadataQuery, Result)
{
    const char tag[] = "FoundPlaybackQueryMetadataResultByType";
    // The type decides which fields travel. Each bag begins with type, result code and result
    // text, followed by the fields of that type; types outside 1 to 6 have nothing after these
    // three. An empty vector is still written: type 5 without numbers gives an entry of kind
    // VT_EMPTY under key 18 and an empty array in the script object.
    const Case<R> cases[] = {
        {.name = "type 1, a string",
         .make =
             [] {
                 R r = ResultOfType<R>(1, 0, "ok");
                 r.SetStringData(L"K\u00fcnstler");
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Text(10, "K\u00fcnstler")}),
         .script = ResultObject(tag, 1, 0, "ok", {{"StringData", "K\u00fcnstler"}}),
         .carries = {"StringData"}},
        {.name = "type 2, a number",
         .make =
             [] {
                 // The value 2.5 is exact in single and double precision, so the float in the
                 // message and the double in the script object can be compared without rounding.
                 R r = ResultOfType<R>(2);
                 r.SetNumericData(2.5f);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Float(11, 2.5f)}),
         .script = ResultObject(tag, 2, 0, "", {{"NumericData", 2.5}}),
         .carries = {"NumericData"}},
        {.name = "type 3, an image: size and format ahead of the data",
         .make =
             [] {
                 // The setters run in another order than the expected entries. Image data is set
                 // first but comes last in the bag, after keys 13, 14 and 15, so the order is
                 // fixed by the message and not by the calls. The result code is a failure on
                 // purpose: the fields are sent regardless of it.
                 R r = ResultOfType<R>(3, E_FAIL, "partial");
                 r.SetImageData(L"iVBORw0K");
                 r.SetWidth(640);
                 r.SetHeight(480);
                 r.SetFormat(L"image/png");
                 return r;
             },
         .bag = ResultBag(
             3, E_FAIL, "partial", {Long(13, 640), Long(14, 480), Text(15, "image/png"), Text(12, "iVBORw0K")}),
         .script = ResultObject(tag,
                                3,
                                E_FAIL,
                                "partial",
                                {{"Width", 640}, {"Height", 480}, {"Format", "image/png"}, {"ImageData", "iVBORw0K"}}),
         .carries = {"ImageData", "Width", "Height", "Format"}},
        {.name = "type 4, strings",
         .make =
             [] {
                 R r = ResultOfType<R>(4);
                 // Setting replaces the vector and pushing appends to it, so two strings and one
                 // push give three entries. The last one is empty and must survive as an element
                 // of its own.
                 r.SetStringDataVec({L"a", L"\u00df"});
                 r.PushStringDataVec(L"");
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Vector(17, VT_BSTR, {"a", "\u00df", ""})}),
         .script = ResultObject(tag, 4, 0, "", {{"StringDataVec", Array({"a", "\u00df", ""})}}),
         .carries = {"StringDataVec"}},
        {.name = "type 5, numbers",
         .make =
             [] {
                 R r = ResultOfType<R>(5);
                 // 1.5 and -0.25 have exact binary forms, so the expectation can be written with
                 // doubles although the message holds floats.
                 r.SetNumericDataVec({1.5f});
                 r.PushNumericDataVec(-0.25f);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Vector(18, VT_R4, {1.5, -0.25})}),
         .script = ResultObject(tag, 5, 0, "", {{"NumericDataVec", Array({1.5, -0.25})}}),
         .carries = {"NumericDataVec"}},
        {.name = "type 5 answering its request: an empty vector",
         .make = [] { return AnswerTo<R, Q>(5); },
         .bag = ResultBag(5, 0, "", {Vector(18, VT_EMPTY, {})}),
         .script = ResultObject(tag, 5, 0, "", {{"NumericDataVec", Array({})}}),
         .carries = {"NumericDataVec"}},
        {.name = "type 6, images as vectors in key order",
         .make =
             [] {
                 // The four vectors are separate lists that belong together by position: in this
                 // data index 0 is a 320 by 240 jpeg and index 1 a 64 by 64 png. Each is filled by
                 // one set and one push, so every pair of methods is used on the type that allows
                 // it.
                 R r = ResultOfType<R>(6);
                 r.SetWidthVec({320});
                 r.PushWidthVec(64);
                 r.SetHeightVec({240});
                 r.PushHeightVec(64);
                 r.SetFormatVec({L"jpeg"});
                 r.PushFormatVec(L"png");
                 r.SetImageDataVec({L"/9j/"});
                 r.PushImageDataVec(L"iVBO");
                 return r;
             },
         .bag = ResultBag(6,
                          0,
                          "",
                          {Vector(19, VT_I4, {320, 64}),
                           Vector(20, VT_I4, {240, 64}),
                           Vector(21, VT_BSTR, {"jpeg", "png"}),
                           Vector(22, VT_BSTR, {"/9j/", "iVBO"})}),
         .script = ResultObject(tag,
                                6,
                                0,
                                "",
                                {{"WidthVec", Array({320, 64})},
                                 {"HeightVec", Array({240, 64})},
                                 {"FormatVec", Array({"jpeg", "png"})},
                                 {"ImageDataVec", Array({"/9j/", "iVBO"})}}),
         .carries = {"WidthVec", "HeightVec", "FormatVec", "ImageDataVec"}},
        {.name = "type 7", .make = [] { return ResultOfType<R>(7, 1, "x"); }, .bag = ResultBag(7, 1, "x")},
        {.name = "type 0", .make = [] { return ResultOfType<R>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // The accessor table goes in together with the path of the source file that implements the
    // result. Moving that file means changing the path here.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackQueryMetadata.cpp"});

    // The getters that no other test reads, on their own types.
    R image = ResultOfType<R>(3);
    image.SetFormat(L"image/jpeg");
    EXPECT_EQ(image.GetFormat(), L"image/jpeg");
    // Pushing without a set before it must work on the empty vector of a new result.
    R strings = ResultOfType<R>(4);
    strings.PushStringDataVec(L"a");
    EXPECT_EQ(strings.GetStringDataVec(), (std::vector<std::wstring>{L"a"}));
}

TEST(FoundPlaybackMetadataQuery, ResultAnsweringARequestTakesItsTypeOnly)
{
    Q request(Q::Type5, L"L", 1);
    // The result takes type 5 from the request, but neither its label nor its media item; the
    // result code text starts empty.
    R r(request);
    EXPECT_EQ(r.GetType(), 5);
    EXPECT_EQ(r.GetResultString(), "");
    EXPECT_TRUE(r.GetNumericDataVec().empty());
    // NumericData belongs to type 2 and NumericDataVec to type 5. The single number therefore
    // throws here, while the vector just above can be read and is empty.
    EXPECT_THROW(([&] { r.GetNumericData(); })(), CTarselException);
}

TEST(FoundPlaybackMetadataQuery, FilenameTravelsOnlyByCopy)
{
    // The three types stand for the default value, a type with fields of its own and an unknown
    // type. The file name must behave alike for all of them.
    for (long type : {-1L, 3L, 9L}) {
        SCOPED_TRACE(type);
        R r = ResultOfType<R>(type);
        r.SetFilename(L"C:\\Bilder\\cover.png");  // whatever the type
        EXPECT_EQ(r.GetFilename(), L"C:\\Bilder\\cover.png");

        // CopyTo hands out a new object through a base class pointer, and the caller has to delete
        // it. The unique_ptr takes it over at once, so a failing expectation cannot leak it. The
        // cast down is valid because the copy has the class of its source.
        Tarsel::CTarselMessage* raw = nullptr;
        r.CopyTo(&raw);
        std::unique_ptr<R> copy(static_cast<R*>(raw));
        EXPECT_EQ(copy->GetFilename(), L"C:\\Bilder\\cover.png");
        EXPECT_EQ(R(r).GetFilename(), L"C:\\Bilder\\cover.png");
        // Declared first and assigned in a second statement so that the assignment operator runs.
        // Written as one statement it would test the copy constructor again.
        R assigned;
        assigned = r;
        EXPECT_EQ(assigned.GetFilename(), L"C:\\Bilder\\cover.png");

        OwnedBag bag;
        std::string name;
        r.GetMessageInfo(bag.info, name);
        // Key 16 is the gap between the single fields, which use 10 to 15, and the vectors, which
        // use 17 to 22. A file name written into the bag by mistake would be expected there.
        for (const BagEntry& e : Entries(bag.info)) EXPECT_NE(e.key, 16);
        R back;
        // The value set beforehand shows that reading a bag neither fills the file name nor clears
        // it. With an empty start, clearing would go unnoticed.
        back.SetFilename(L"kept");
        back.SetMessageInfo(bag.info);
        EXPECT_EQ(back.GetFilename(), L"kept");
    }
    // Neither in the script object nor read from it.
    R r = ResultOfType<R>(1);
    r.SetFilename(L"f");
    r.SetStringData(L"s");
    EXPECT_EQ(ToScript(r, kConstructors),
              ResultObject("FoundPlaybackQueryMetadataResultByType", 1, 0, "", {{"StringData", "s"}}));
    R back;
    back.SetFilename(L"kept");
    // The object does contain a Filename, so the test shows that it is ignored and not merely
    // absent. StringData arriving from the same object proves that the object was read.
    FromScript(back,
               Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"StringData", "s"}, {"Filename", "f"}}));
    EXPECT_EQ(back.GetFilename(), L"kept");
    EXPECT_EQ(back.GetStringData(), L"s");
}

TEST(FoundPlaybackMetadataQuery, ResultBagFailures)
{
    // A number stored as an 8-byte real: the read fails and the field keeps its value.
    {
        // Keys 0, 1 and 2 hold type, result code and result text. They must be valid so that the
        // read gets as far as the field under test.
        OwnedBag bag;
        bag.info.AddLongValue(0, 2);
        bag.info.AddLongValue(1, 0);
        bag.info.AddStringValue(2, "");
        // The cases above expect a 4-byte real under key 11. Although 3.0 would fit into a float
        // exactly, the kind of the value counts and no conversion takes place.
        bag.info.AddDoubleValue(11, 3.0);
        R r = ResultOfType<R>(2);
        r.SetNumericData(1.25f);
        EXPECT_EQ(r.SetMessageInfo(bag.info), E_FAIL);
        EXPECT_EQ(r.GetNumericData(), 1.25f);
    }
    // Type 3 stops at the first missing key in its order: Width and Height read, ImageData not.
    {
        // The reading order for type 3 is 13, 14, 15, 12. Key 15, the format, is left out, so the
        // image data under key 12 is not reached although it is present. Width and height stay
        // changed after the failure.
        OwnedBag bag;
        bag.info.AddLongValue(0, 3);
        bag.info.AddLongValue(1, 0);
        bag.info.AddStringValue(2, "");
        bag.info.AddLongValue(13, 10);
        bag.info.AddLongValue(14, 20);
        bag.info.AddWStringValue(12, L"data");
        R r = ResultOfType<R>(3);
        EXPECT_EQ(r.SetMessageInfo(bag.info), E_FAIL);
        EXPECT_EQ(r.GetWidth(), 10);
        EXPECT_EQ(r.GetHeight(), 20);
        EXPECT_EQ(r.GetImageData(), L"");
    }
    // A missing vector key reads nothing and lets the next key be read.
    {
        // Of the keys 19 to 22 only 20 is present. Single fields fail the whole read when they are
        // missing, but vectors do not: the call returns S_OK, and the caller cannot tell a missing
        // vector from an empty one by the return value.
        OwnedBag bag;
        bag.info.AddLongValue(0, 6);
        bag.info.AddLongValue(1, 0);
        bag.info.AddStringValue(2, "");
        bag.info.AddLongVector(20, {5, 6});
        R r = ResultOfType<R>(6);
        EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
        EXPECT_TRUE(r.GetWidthVec().empty());
        EXPECT_EQ(r.GetHeightVec(), (std::vector<long>{5, 6}));
    }
}

TEST(FoundPlaybackMetadataQuery, ScriptArraysReplaceTheVectors)
{
    R r = ResultOfType<R>(6);
    // The old contents make replacement visible: three widths must become the single value 7 and
    // not four values. The old format must vanish, since an empty array clears the vector and is
    // not treated as a missing one.
    r.SetWidthVec({1, 2, 3});
    r.SetFormatVec({L"old"});
    FromScript(r,
               Plain({{"msgType", 6},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"WidthVec", Array({7})},
                      {"HeightVec", Array({8})},
                      {"FormatVec", Array({})},
                      {"ImageDataVec", Array({"\u00e9"})}}));
    EXPECT_EQ(r.GetWidthVec(), (std::vector<long>{7}));
    EXPECT_EQ(r.GetHeightVec(), (std::vector<long>{8}));
    EXPECT_TRUE(r.GetFormatVec().empty());
    EXPECT_EQ(r.GetImageDataVec(), (std::vector<std::wstring>{L"\u00e9"}));

    // A number read from the script side is narrowed to single precision.
    R n = ResultOfType<R>(5);
    // 0.1 has no exact binary form, so its double and float values differ. The comparison with
    // 0.1f holds because the double is rounded to the nearest float, which a value such as 1.5
    // could not show.
    FromScript(n, Plain({{"msgType", 5}, {"Result", 0}, {"ResultString", ""}, {"NumericDataVec", Array({0.1})}}));
    EXPECT_EQ(n.GetNumericDataVec(), (std::vector<float>{0.1f}));
}

}  // namespace
