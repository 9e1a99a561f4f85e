// Database object-group change request and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeObjectGroup.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageFoundDatabaseChangeObjectGroup;
using R = CTarselMessageFoundDatabaseChangeObjectGroupResult;
// The request's constructor name and the result's stand together because both come from the one
// .cpp file that the two RunCases calls name.
const std::vector<std::string> kConstructors{"FoundDatabaseChangeObjectGroup",
                                             "FoundDatabaseChangeObjectGroupResultByType"};
const char* const kTag = "FoundDatabaseChangeObjectGroup";
const char* const kResultTag = "FoundDatabaseChangeObjectGroupResultByType";

// The names are singular, but Title, FormatId, Duration and the like are vectors: texts as
// std::wstring, numbers as long. A caller passes one element at a time to Push and gets the whole
// list back by reference.
static_assert(std::is_same_v<decltype(&M::GetTitle), const std::vector<std::wstring>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetFormatId), const std::vector<std::wstring>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushFormatId), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::GetDuration), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushObjectIds), void (M::*)(const long&)>);
// ChangeId is a single long returned by value, unlike the vectors around it, and the table below
// has no push row for it.
static_assert(std::is_same_v<decltype(&M::GetChangeId), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&R::GetContentId), const std::vector<long>& (R::*)() const>);
// The result has Set as well as Push for its two vectors. Set takes a whole list by const
// reference, and Push takes one element.
static_assert(std::is_same_v<decltype(&R::SetRenditionId), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::PushRenditionId), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::SetContentId), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::GetRenditionId), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::PushContentId), void (R::*)(const long&)>);
static_assert(M::Type1 == 1 && M::Type2 == 2);
// Each type has its own enum, which keeps the constructors apart: one takes the sixteen group
// vectors, the others take an object list with a change number, or the change number alone.
static_assert(std::is_same_v<decltype(M::Type1), M::CTarselMessageFoundDatabaseChangeObjectGroupMessageType>);
static_assert(std::is_same_v<decltype(M::Type2), M::CTarselMessageFoundDatabaseChangeObjectGroupMisc1MessageType>);

// Each vector has one row for its getter and one for its push, and the texts differ only in get or
// set and the field name. The name inside the text must be spelled as in the lists of carried
// fields, since the two are compared as text. A field of type 1 must throw on type 2, and the
// reverse.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get Title.", [](M& m) { m.GetTitle(); }},
    {"Unable to set Title.", [](M& m) { m.PushTitle(L"x"); }},
    {"Unable to get Artist.", [](M& m) { m.GetArtist(); }},
    {"Unable to set Artist.", [](M& m) { m.PushArtist(L"x"); }},
    {"Unable to get Album.", [](M& m) { m.GetAlbum(); }},
    {"Unable to set Album.", [](M& m) { m.PushAlbum(L"x"); }},
    {"Unable to get Genre.", [](M& m) { m.GetGenre(); }},
    {"Unable to set Genre.", [](M& m) { m.PushGenre(L"x"); }},
    {"Unable to get Duration.", [](M& m) { m.GetDuration(); }},
    {"Unable to set Duration.", [](M& m) { m.PushDuration(1); }},
    {"Unable to get ImportDate.", [](M& m) { m.GetImportDate(); }},
    {"Unable to set ImportDate.", [](M& m) { m.PushImportDate(L"x"); }},
    {"Unable to get ReleaseDate.", [](M& m) { m.GetReleaseDate(); }},
    {"Unable to set ReleaseDate.", [](M& m) { m.PushReleaseDate(L"x"); }},
    {"Unable to get TrackNumber.", [](M& m) { m.GetTrackNumber(); }},
    {"Unable to set TrackNumber.", [](M& m) { m.PushTrackNumber(1); }},
    {"Unable to get CodecId.", [](M& m) { m.GetCodecId(); }},
    {"Unable to set CodecId.", [](M& m) { m.PushCodecId(1); }},
    {"Unable to get FormatId.", [](M& m) { m.GetFormatId(); }},
    {"Unable to set FormatId.", [](M& m) { m.PushFormatId(L"x"); }},
    {"Unable to get BitRate.", [](M& m) { m.GetBitRate(); }},
    {"Unable to set BitRate.", [](M& m) { m.PushBitRate(1); }},
    {"Unable to get FilePath.", [](M& m) { m.GetFilePath(); }},
    {"Unable to set FilePath.", [](M& m) { m.PushFilePath(L"x"); }},
    {"Unable to get CollectionId.", [](M& m) { m.GetCollectionId(); }},
    {"Unable to set CollectionId.", [](M& m) { m.PushCollectionId(1); }},
    {"Unable to get RenditionStatus.", [](M& m) { m.GetRenditionStatus(); }},
    {"Unable to set RenditionStatus.", [](M& m) { m.PushRenditionStatus(1); }},
    {"Unable to get ParentGroup.", [](M& m) { m.GetParentGroup(); }},
    {"Unable to set ParentGroup.", [](M& m) { m.PushParentGroup(1); }},
    {"Unable to get InsertPosition.", [](M& m) { m.GetInsertPosition(); }},
    {"Unable to set InsertPosition.", [](M& m) { m.PushInsertPosition(1); }},
    {"Unable to get ObjectIds.", [](M& m) { m.GetObjectIds(); }},
    {"Unable to set ObjectIds.", [](M& m) { m.PushObjectIds(1); }},
    {"Unable to get ChangeId.", [](M& m) { m.GetChangeId(); }},
};
// The array behind a namespace-scope initializer_list lives as long as the list itself, and the
// views point to string literals, so nothing dangles when the cases are built later. A local list
// returned from a function would not have that lifetime.
const std::initializer_list<std::string_view> kType1Fields{"Title",
                                                           "Artist",
                                                           "Album",
                                                           "Genre",
                                                           "Duration",
                                                           "ImportDate",
                                                           "ReleaseDate",
                                                           "TrackNumber",
                                                           "CodecId",
                                                           "FormatId",
                                                           "BitRate",
                                                           "FilePath",
                                                           "CollectionId",
                                                           "RenditionStatus",
                                                           "ParentGroup",
                                                           "InsertPosition"};
// The same sixteen names in the same order, but as std::string for the argument names. The order
// is that of the constructor and of the bag, from Title at key 10 to InsertPosition at key 25. A
// field added to type 1 has to go into both lists and into the bag and script expectations.
const std::vector<std::string> kType1Names{"Title",
                                           "Artist",
                                           "Album",
                                           "Genre",
                                           "Duration",
                                           "ImportDate",
                                           "ReleaseDate",
                                           "TrackNumber",
                                           "CodecId",
                                           "FormatId",
                                           "BitRate",
                                           "FilePath",
                                           "CollectionId",
                                           "RenditionStatus",
                                           "ParentGroup",
                                           "InsertPosition"};

// As Set and Push report the same text for a field, each field needs three rows here: one to get
// and two to set.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get ContentId.", [](R& r) { r.GetContentId(); }},
    {"Unable to set ContentId.", [](R& r) { r.SetContentId({1}); }},
    {"Unable to set ContentId.", [](R& r) { r.PushContentId(1); }},
    {"Unable to get RenditionId.", [](R& r) { r.GetRenditionId(); }},
    {"Unable to set RenditionId.", [](R& r) { r.SetRenditionId({1}); }},
    {"Unable to set RenditionId.", [](R& r) { r.PushRenditionId(1); }},
};

// Every vector differs from the others in length or values.
M Full()
{
    // The arguments are positional and many neighbours have the same element type, so a swap would
    // compile. Only the values reveal it: RenditionStatus {1} and ParentGroup {-1}, for example,
    // differ in nothing but the sign. Keep new values distinct for the same reason. The title,
    // album and path values also take part in the later tests, so changing them here means
    // changing the expectations there.
    return M(M::Type1,
             {L"T1"},
             {L"A1", L"A2"},
             {L"\u00c4lbum"},
             {L"G"},
             {180},
             {L"2005-01-02"},
             {L"2004"},
             {3, 4},
             {5},
             {L"{fmt}"},
             {128},
             {L"C:\\m\u00fcsic\\a.wma"},
             {7},
             {1},
             {-1},
             {0, 2});
}

// The request and the result have different identifiers, and each is paired with its own class
// name.
TEST(FoundDatabaseChangeObjectGroup, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseChangeObjectGroup", "{DF5CA395-CF15-43E9-8D8B-3B970B76B826}", ReadId<M>},
        {"CTarselMessageFoundDatabaseChangeObjectGroupResult", "{F2B55B6D-01AD-4207-8CD7-E6CE71CBF005}", ReadId<R>},
    });
}

// Type 1 writes keys 10 to 25, one for each group vector, and type 2 writes 26 for ObjectIds and
// 27 for ChangeId. Filled text vectors are VT_BSTR and number vectors VT_I4; an empty one of
// either kind is VT_EMPTY, so the element type cannot be read back from the bag.
TEST(FoundDatabaseChangeObjectGroup, Request)
{
    // The type 3 row starts from the full group message and still expects key 0 alone, so none of
    // the sixteen filled vectors may leak into the bag of an unknown type. Type 0 and the default
    // type -1 are held to the same rule.
    const Case<M> cases[] = {
        {.name = "type 1, every vector",
         .make = Full,
         .bag = {Long(0, 1),
                 Vector(10, VT_BSTR, {"T1"}),
                 Vector(11, VT_BSTR, {"A1", "A2"}),
                 Vector(12, VT_BSTR, {"\u00c4lbum"}),
                 Vector(13, VT_BSTR, {"G"}),
                 Vector(14, VT_I4, {180}),
                 Vector(15, VT_BSTR, {"2005-01-02"}),
                 Vector(16, VT_BSTR, {"2004"}),
                 Vector(17, VT_I4, {3, 4}),
                 Vector(18, VT_I4, {5}),
                 Vector(19, VT_BSTR, {"{fmt}"}),
                 Vector(20, VT_I4, {128}),
                 Vector(21, VT_BSTR, {"C:\\m\u00fcsic\\a.wma"}),
                 Vector(22, VT_I4, {7}),
                 Vector(23, VT_I4, {1}),
                 Vector(24, VT_I4, {-1}),
                 Vector(25, VT_I4, {0, 2})},
         .script = Constructed(kTag,
                               {1,
                                Array({"T1"}),
                                Array({"A1", "A2"}),
                                Array({"\u00c4lbum"}),
                                Array({"G"}),
                                Array({180}),
                                Array({"2005-01-02"}),
                                Array({"2004"}),
                                Array({3, 4}),
                                Array({5}),
                                Array({"{fmt}"}),
                                Array({128}),
                                Array({"C:\\m\u00fcsic\\a.wma"}),
                                Array({7}),
                                Array({1}),
                                Array({-1}),
                                Array({0, 2})}),
         .argumentNames = kType1Names,
         .carries = kType1Fields},
        {.name = "type 1, vectors of different lengths",
         .make =
             [] {
                 // The vectors are independent of each other: three titles, no artist and five
                 // albums are accepted as they are. Nothing is cut to the shortest list or filled
                 // up to the longest, so code that walks them side by side must check each length
                 // for itself.
                 return M(M::Type1,
                          {L"a", L"b", L"c"},
                          {},
                          {L"1", L"2", L"3", L"4", L"5"},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {},
                          {});
             },
         .bag = {Long(0, 1),
                 Vector(10, VT_BSTR, {"a", "b", "c"}),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_BSTR, {"1", "2", "3", "4", "5"}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {}),
                 Vector(16, VT_EMPTY, {}),
                 Vector(17, VT_EMPTY, {}),
                 Vector(18, VT_EMPTY, {}),
                 Vector(19, VT_EMPTY, {}),
                 Vector(20, VT_EMPTY, {}),
                 Vector(21, VT_EMPTY, {}),
                 Vector(22, VT_EMPTY, {}),
                 Vector(23, VT_EMPTY, {}),
                 Vector(24, VT_EMPTY, {}),
                 Vector(25, VT_EMPTY, {})},
         .script = Constructed(kTag,
                               {1,
                                Array({"a", "b", "c"}),
                                Array({}),
                                Array({"1", "2", "3", "4", "5"}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({}),
                                Array({})}),
         .argumentNames = kType1Names,
         .carries = {"Title",
                     "Artist",
                     "Album",
                     "Genre",
                     "Duration",
                     "ImportDate",
                     "ReleaseDate",
                     "TrackNumber",
                     "CodecId",
                     "FormatId",
                     "BitRate",
                     "FilePath",
                     "CollectionId",
                     "RenditionStatus",
                     "ParentGroup",
                     "InsertPosition"}},
        {.name = "type 2, objects and change",
         .make =
             [] {
                 // The object list comes before the change number, matching keys 26 and 27. The
                 // shorter form M(M::Type2, 78) puts its one number into ChangeId and leaves the
                 // object list empty, written as VT_EMPTY.
                 return M(M::Type2, {4, 5}, 77);
             },
         .bag = {Long(0, 2), Vector(26, VT_I4, {4, 5}), Long(27, 77)},
         .script = Constructed(kTag, {2, Array({4, 5}), 77}),
         .argumentNames = {"ObjectIds", "ChangeId"},
         .carries = {"ObjectIds", "ChangeId"}},
        {.name = "type 2 from its change alone",
         .make = [] { return M(M::Type2, 78); },
         .bag = {Long(0, 2), Vector(26, VT_EMPTY, {}), Long(27, 78)},
         .script = Constructed(kTag, {2, Array({}), 78}),
         .argumentNames = {"ObjectIds", "ChangeId"},
         .carries = {"ObjectIds", "ChangeId"}},
        {.name = "type 3", .make = [] { return Retyped(Full(), 3); }, .bag = {Long(0, 3)}},
        {.name = "type 0", .make = [] { return Retyped(M(M::Type2, 1), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table of the request is used here; the result test passes its own, since the
    // rows are typed by message class.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeObjectGroup.cpp"});
}

// Type 1 adds ContentId under key 10 and RenditionId under key 11 to the common type, code and
// text. These key numbers mean other fields in the request, where 10 is Title and 11 is Artist.
TEST(FoundDatabaseChangeObjectGroup, Result)
{
    // Two rows look alike but differ in one rule: type 1 with empty vectors still writes both keys
    // as VT_EMPTY, whereas type 2 writes no vector key at all. The type 2 row also sends E_FAIL,
    // to show that a failure code passes through unchanged.
    const Case<R> cases[] = {
        {.name = "type 1, content and rendition identifiers",
         .make =
             [] {
                 R r = ResultOfType<R>(1, 5, "ok");
                 // Setting the list and then pushing 3 gives {1, 2, 3}, so the push extends the
                 // set list.
                 r.SetContentId({1, 2});
                 r.PushContentId(3);
                 // RenditionId was not set before, so the push works on an empty vector and yields
                 // {-4}. The vectors may differ in length, here three and one.
                 r.PushRenditionId(-4);
                 return r;
             },
         .bag = ResultBag(1, 5, "ok", {Vector(10, VT_I4, {1, 2, 3}), Vector(11, VT_I4, {-4})}),
         .script =
             ResultObject(kResultTag, 1, 5, "ok", {{"ContentId", Array({1, 2, 3})}, {"RenditionId", Array({-4})}}),
         .carries = {"ContentId", "RenditionId"}},
        {.name = "type 1, empty vectors",
         .make = [] { return ResultOfType<R>(1); },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {})}),
         .script = ResultObject(kResultTag, 1, 0, "", {{"ContentId", Array({})}, {"RenditionId", Array({})}}),
         .carries = {"ContentId", "RenditionId"}},
        {.name = "type 2 carries the code only",
         .make = [] { return ResultOfType<R>(2, E_FAIL, "failed"); },
         .bag = ResultBag(2, E_FAIL, "failed"),
         .script = ResultObject(kResultTag, 2, E_FAIL, "failed")},
        {.name = "type 3", .make = [] { return ResultOfType<R>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeObjectGroup.cpp"});
}

TEST(FoundDatabaseChangeObjectGroup, ScriptObjectOfType2LeavesTheGroupVectors)
{
    // The message starts as type 1 with its group vectors filled, which gives the script object
    // something it could wrongly overwrite.
    M m = Full();
    // Title does not belong to type 2. The empty array would clear the titles if the reading went
    // by the properties present instead of by the type.
    FromScript(m, Plain({{"msgType", 2}, {"ObjectIds", Array({8})}, {"ChangeId", 6}, {"Title", Array({})}}));
    EXPECT_EQ(m.GetObjectIds(), (std::vector<long>{8}));
    EXPECT_EQ(m.GetChangeId(), 6);
    // The message is now type 2, so a push to a type 1 field must throw. The check of Title below
    // also shows that the refused text L"x" was not added.
    EXPECT_THROW(m.PushTitle(L"x"), CTarselException);
    // GetTitle would throw on type 2, so the kept vectors can be looked at only after going back
    // to type 1.
    const M back = Retyped(m, 1);
    // Still the one title from Full, untouched by the script's empty array and by the refused
    // push.
    EXPECT_EQ(back.GetTitle(), (std::vector<std::wstring>{L"T1"}));
    EXPECT_EQ(back.GetFilePath(), (std::vector<std::wstring>{L"C:\\m\u00fcsic\\a.wma"}));
}

TEST(FoundDatabaseChangeObjectGroup, MissingChangeIdFailsAfterTheObjects)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    // The objects are there but key 27 is not, so the reading can get only halfway through the
    // fields of type 2.
    bag.info.AddLongVector(26, {1, 2});
    // With one number, the constructor sets ChangeId to 5 and leaves ObjectIds empty, so both
    // outcomes can be seen below.
    M m(M::Type2, 5);
    // A missing ChangeId is an error and is not replaced by a default such as 0.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    // The reading is not undone on failure: ObjectIds was read first and already holds {1, 2}. A
    // caller that gets E_FAIL must not expect the message to be as it was before.
    EXPECT_EQ(m.GetObjectIds(), (std::vector<long>{1, 2}));
    // The field that could not be read keeps its former value 5, so the message now mixes new
    // objects with the old change number.
    EXPECT_EQ(m.GetChangeId(), 5);
}

TEST(FoundDatabaseChangeObjectGroup, ResultFromRequestAndScript)
{
    M request = Full();
    // A result built from a request takes over its type, here 1, which makes the content and
    // rendition vectors readable at once.
    R r(request);
    EXPECT_EQ(r.GetType(), 1);
    // The request's filled group vectors have no effect on the result; its own vectors begin
    // empty.
    EXPECT_TRUE(r.GetContentId().empty());
    EXPECT_TRUE(r.GetRenditionId().empty());

    // A known value to look for after the script object of the other type has been read.
    r.SetContentId({1});
    // ContentId is offered with {9}, but type 2 of the result carries only the code and the text,
    // so it must be passed over.
    FromScript(r, Plain({{"msgType", 2}, {"Result", 3}, {"ResultString", "s"}, {"ContentId", Array({9})}}));
    // The code and the text are common to the result's types and are therefore taken from the
    // script even for type 2.
    EXPECT_EQ(r.GetResult(), 3);
    EXPECT_EQ(r.GetResultString(), "s");
    // After the return to type 1 the vector still holds the {1} set earlier and not the script's
    // {9}.
    EXPECT_EQ(Retyped(r, 1).GetContentId(), (std::vector<long>{1}));

    FromScript(r,
               Plain({{"msgType", 1},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"ContentId", Array({7, 8})},
                      {"RenditionId", Array({})}}));
    // With type 1 the same property does count, and {7, 8} replaces the old {1} instead of being
    // added to it.
    EXPECT_EQ(r.GetContentId(), (std::vector<long>{7, 8}));
}

}  // namespace
