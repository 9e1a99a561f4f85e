// Database object change request and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeObjects.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageFoundDatabaseChangeObjects;
using R = CTarselMessageFoundDatabaseChangeObjectsResult;
// RunCases gets this list for requests and for results, and ToScript gets it too. A renamed script
// constructor therefore has to change here as well as in kTag or kResultTag.
const std::vector<std::string> kConstructors{"FoundDatabaseChangeObjects", "FoundDatabaseChangeObjectsResultByType"};
const char* const kTag = "FoundDatabaseChangeObjects";
const char* const kResultTag = "FoundDatabaseChangeObjectsResultByType";

// These checks stop the build when a signature drifts. They pin constness, return by reference for
// strings and vectors, and the exact parameter type. Because each one takes a member's address
// with no target type, adding an overload of a listed name also breaks the build.
static_assert(std::is_same_v<decltype(&M::GetTitle), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetFilePath), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetFormatId), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetPropertyIds), const std::vector<long>& (M::*)() const>);
// PushPropertyIds takes its element by const reference, while the result's setters below take a
// plain long. The difference belongs to the pinned interface.
static_assert(std::is_same_v<decltype(&M::PushPropertyIds), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetContentId), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetRenditionId), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::SetContentId), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetRenditionId), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::GetContentRemoved), bool (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetContentRemoved), void (R::*)(bool)>);
// The numbers matter as well as the names: they are what the expected bags hold under key 0 and
// what stands first in the script constructor's arguments.
static_assert(M::Type1 == 1 && M::Type2 == 2 && M::Type3 == 3 && M::Type4 == 4 && M::Type5 == 5);
// Each constant needs an enumeration type of its own, because the first constructor argument
// selects the overload. M(M::Type3, 100, 9) and M(M::Type4, 55, 9) both go on with two integers,
// yet the first fills ContentId and ChangeId and the second ObjectId and ChangeId. With one shared
// type the two constructors would have the same parameter list.
static_assert(std::is_same_v<decltype(M::Type1), M::CTarselMessageFoundDatabaseChangeObjectsMessageType>);
static_assert(std::is_same_v<decltype(M::Type2), M::CTarselMessageFoundDatabaseChangeObjectsMisc1MessageType>);
static_assert(std::is_same_v<decltype(M::Type3), M::CTarselMessageFoundDatabaseChangeObjectsMisc2MessageType>);
static_assert(std::is_same_v<decltype(M::Type4), M::CTarselMessageFoundDatabaseChangeObjectsMisc3MessageType>);
static_assert(std::is_same_v<decltype(M::Type5), M::CTarselMessageFoundDatabaseChangeObjectsMisc4MessageType>);

// The property name that ends each text is the name a case lists under .carries, so the spelling
// has to agree in both places. PropertyIds has no row because its accessors work whatever the type
// is; PropertyIdsTravelByCopyOnly uses them on type 6.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get ContentId.", [](M& m) { m.GetContentId(); }},
    {"Unable to get RenditionId.", [](M& m) { m.GetRenditionId(); }},
    {"Unable to get Title.", [](M& m) { m.GetTitle(); }},
    {"Unable to get Artist.", [](M& m) { m.GetArtist(); }},
    {"Unable to get Album.", [](M& m) { m.GetAlbum(); }},
    {"Unable to get Genre.", [](M& m) { m.GetGenre(); }},
    {"Unable to get Duration.", [](M& m) { m.GetDuration(); }},
    {"Unable to get ImportDate.", [](M& m) { m.GetImportDate(); }},
    {"Unable to get ReleaseDate.", [](M& m) { m.GetReleaseDate(); }},
    {"Unable to get TrackNumber.", [](M& m) { m.GetTrackNumber(); }},
    {"Unable to get CodecId.", [](M& m) { m.GetCodecId(); }},
    {"Unable to get FormatId.", [](M& m) { m.GetFormatId(); }},
    {"Unable to get BitRate.", [](M& m) { m.GetBitRate(); }},
    {"Unable to get FilePath.", [](M& m) { m.GetFilePath(); }},
    {"Unable to get CollectionId.", [](M& m) { m.GetCollectionId(); }},
    {"Unable to get RenditionStatus.", [](M& m) { m.GetRenditionStatus(); }},
    {"Unable to get NewPosition.", [](M& m) { m.GetNewPosition(); }},
    {"Unable to get ObjectId.", [](M& m) { m.GetObjectId(); }},
    {"Unable to get ParentGroup.", [](M& m) { m.GetParentGroup(); }},
    {"Unable to get InsertPosition.", [](M& m) { m.GetInsertPosition(); }},
    {"Unable to get ChangeId.", [](M& m) { m.GetChangeId(); }},
};

// Getter and setter of a property share one name in .carries, so a single "ContentId" there covers
// two rows. The setter rows write 1 into the object they are called on. ContentRemoved has no row,
// as it can be read and set on any type.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get ContentId.", [](R& r) { r.GetContentId(); }},
    {"Unable to set ContentId.", [](R& r) { r.SetContentId(1); }},
    {"Unable to get RenditionId.", [](R& r) { r.GetRenditionId(); }},
    {"Unable to set RenditionId.", [](R& r) { r.SetRenditionId(1); }},
};

// No two of the numeric arguments are equal, so a swapped pair would show up in the bag and in the
// script. The title and the file path hold characters outside ASCII (U+00EF and U+266B), which
// makes the step from wide text to the narrow text expected in the case part of what is tested.
M Type1()
{
    return M(M::Type1,
             L"T\u00eftle",
             L"Artist",
             L"Album",
             L"Genre",
             240,
             L"2006-05-04",
             L"1999",
             7,
             3,
             4,
             192,
             L"C:\\a \u266b.mp3",
             12,
             1,
             5,
             6);
}

// Request and result are separate classes with separate ids, so each gets its own row, read
// through ReadId for that class.
TEST(FoundDatabaseChangeObjects, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseChangeObjects", "{DAEB7537-A343-4E1B-B850-B556C4B776CA}", ReadId<M>},
        {"CTarselMessageFoundDatabaseChangeObjectsResult", "{5D8F3289-8342-45FB-BECA-B7070FFA2AF6}", ReadId<R>},
    });
}

// A property keeps its bag key across the types: ContentId is 10 in types 2, 3 and 5, and FilePath
// is 23 in types 1 and 2. That is why type 1 jumps from 25 to 29, since 26 is NewPosition in type
// 5 and 28 is ObjectId in type 4. The script arguments begin with the type and then follow the C++
// constructor, and .argumentNames keeps that order but leaves the type out.
TEST(FoundDatabaseChangeObjects, Request)
{
    // The last three cases have no script form and a bag with nothing but key 0. Retyped starts
    // from a valid type 3 message holding 1 and 2, and neither value may reach the bag once the
    // type is 6 or 0. A default-built message has type -1, which matches none of the five
    // constants.
    const Case<M> cases[] = {
        {.name = "type 1, the sixteen properties",
         .make = Type1,
         .bag = {Long(0, 1),
                 Text(12, "T\u00eftle"),
                 Text(13, "Artist"),
                 Text(14, "Album"),
                 Text(15, "Genre"),
                 Long(16, 240),
                 Text(17, "2006-05-04"),
                 Text(18, "1999"),
                 Long(19, 7),
                 Long(20, 3),
                 Long(21, 4),
                 Long(22, 192),
                 Text(23, "C:\\a \u266b.mp3"),
                 Long(24, 12),
                 Long(25, 1),
                 Long(29, 5),
                 Long(30, 6)},
         .script = Constructed(kTag,
                               {1,
                                "T\u00eftle",
                                "Artist",
                                "Album",
                                "Genre",
                                240,
                                "2006-05-04",
                                "1999",
                                7,
                                3,
                                4,
                                192,
                                "C:\\a \u266b.mp3",
                                12,
                                1,
                                5,
                                6}),
         .argumentNames = {"Title",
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
                           "InsertPosition"},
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
        {.name = "type 2, a content and eight properties",
         .make = [] { return M(M::Type2, 100, 3, 4, 192, L"D:\\b.wma", 12, 2, 5, 6); },
         .bag = {Long(0, 2),
                 Long(10, 100),
                 Long(20, 3),
                 Long(21, 4),
                 Long(22, 192),
                 Text(23, "D:\\b.wma"),
                 Long(24, 12),
                 Long(25, 2),
                 Long(29, 5),
                 Long(30, 6)},
         .script = Constructed(kTag, {2, 100, 3, 4, 192, "D:\\b.wma", 12, 2, 5, 6}),
         .argumentNames = {"ContentId",
                           "CodecId",
                           "FormatId",
                           "BitRate",
                           "FilePath",
                           "CollectionId",
                           "RenditionStatus",
                           "ParentGroup",
                           "InsertPosition"},
         .carries = {"ContentId",
                     "CodecId",
                     "FormatId",
                     "BitRate",
                     "FilePath",
                     "CollectionId",
                     "RenditionStatus",
                     "ParentGroup",
                     "InsertPosition"}},
        {.name = "type 3, content and change",
         .make = [] { return M(M::Type3, 100, 9); },
         .bag = {Long(0, 3), Long(10, 100), Long(31, 9)},
         .script = Constructed(kTag, {3, 100, 9}),
         .argumentNames = {"ContentId", "ChangeId"},
         .carries = {"ContentId", "ChangeId"}},
        {.name = "type 4, object and change",
         .make = [] { return M(M::Type4, 55, 9); },
         .bag = {Long(0, 4), Long(28, 55), Long(31, 9)},
         .script = Constructed(kTag, {4, 55, 9}),
         .argumentNames = {"ObjectId", "ChangeId"},
         .carries = {"ObjectId", "ChangeId"}},
        {.name = "type 5, content, rendition and position",
         .make = [] { return M(M::Type5, 100, 101, -1); },
         .bag = {Long(0, 5), Long(10, 100), Long(11, 101), Long(26, -1)},
         .script = Constructed(kTag, {5, 100, 101, -1}),
         .argumentNames = {"ContentId", "RenditionId", "NewPosition"},
         .carries = {"ContentId", "RenditionId", "NewPosition"}},
        {.name = "type 6", .make = [] { return Retyped(M(M::Type3, 1, 2), 6); }, .bag = {Long(0, 6)}},
        {.name = "type 0", .make = [] { return Retyped(M(M::Type3, 1, 2), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table is typed to M, so the result cases need their own table. The file path is
    // the same in both tests and has to follow the source file if that is moved.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeObjects.cpp"});
}

// A result bag always starts with type, result code and text; the fields of the type come after
// them. The code and text left out of ResultOfType are expected as 0 and an empty string. Unlike
// the request, a result of unknown type still writes its code and text: type 6 gives 6, 0 and "",
// and a default-built one gives -1, 0 and "".
TEST(FoundDatabaseChangeObjects, Result)
{
    // Types 3, 4 and 5 have a script form although they carry no field, which sets them apart from
    // types 0 and 6, where .script is left out. The E_FAIL case puts a negative code through bag
    // and script.
    const Case<R> cases[] = {
        {.name = "type 1, content then rendition",
         .make =
             [] {
                 R r = ResultOfType<R>(1, 0, "fine");
                 // The setters run in the reverse of the expected order on purpose. The bag still
                 // lists ContentId (10, value 7) before RenditionId (11, value 8), so the order
                 // comes from the type and not from the calls.
                 r.SetRenditionId(8);
                 r.SetContentId(7);
                 return r;
             },
         .bag = ResultBag(1, 0, "fine", {Long(10, 7), Long(11, 8)}),
         .script = ResultObject(kResultTag, 1, 0, "fine", {{"ContentId", 7}, {"RenditionId", 8}}),
         .carries = {"ContentId", "RenditionId"}},
        {.name = "type 2, rendition",
         .make =
             [] {
                 // The result code is 1 here and RenditionId is still written, so a nonzero code
                 // does not suppress the fields of the type.
                 R r = ResultOfType<R>(2, 1);
                 r.SetRenditionId(8);
                 return r;
             },
         .bag = ResultBag(2, 1, "", {Long(11, 8)}),
         .script = ResultObject(kResultTag, 2, 1, "", {{"RenditionId", 8}}),
         .carries = {"RenditionId"}},
        {.name = "type 3",
         .make = [] { return ResultOfType<R>(3, 2, "x"); },
         .bag = ResultBag(3, 2, "x"),
         .script = ResultObject(kResultTag, 3, 2, "x")},
        {.name = "type 4",
         .make = [] { return ResultOfType<R>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(kResultTag, 4, 0, "")},
        {.name = "type 5",
         .make = [] { return ResultOfType<R>(5, E_FAIL); },
         .bag = ResultBag(5, E_FAIL, ""),
         .script = ResultObject(kResultTag, 5, E_FAIL, "")},
        {.name = "type 0", .make = [] { return ResultOfType<R>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 6", .make = [] { return ResultOfType<R>(6); }, .bag = ResultBag(6, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeObjects.cpp"});
}

// The property ids live in the C++ object alone. Copying by CopyTo, assignment or copy constructor
// keeps them, while the bag and the script form drop them, so code that sends a message through
// either of these loses the list without an error.
TEST(FoundDatabaseChangeObjects, PropertyIdsTravelByCopyOnly)
{
    M m = Retyped(M(M::Type3, 1, 2), 6);  // any type, an unknown one included
    m.PushPropertyIds(4);
    // Two pushes show that ids are appended in call order, giving {4, 5}.
    m.PushPropertyIds(5);
    EXPECT_EQ(m.GetPropertyIds(), (std::vector<long>{4, 5}));

    Tarsel::CTarselMessage* raw = nullptr;
    // CopyTo hands back a new object through a base class pointer and the caller owns it, hence
    // the unique_ptr right after the call. The cast to M& below is valid because the copy has the
    // class of its source.
    m.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    EXPECT_EQ(static_cast<M&>(*copy).GetPropertyIds(), (std::vector<long>{4, 5}));
    M assigned;
    assigned = m;
    // One line checks two ways of copying: the assignment above filled a default-built message,
    // and the copy constructor then has to take the list on from it.
    EXPECT_EQ(M(assigned).GetPropertyIds(), (std::vector<long>{4, 5}));

    // Type 3 is used from here on because it has both a bag layout and a script form, whereas the
    // type 6 message above has no script form to compare with.
    M typed(M::Type3, 1, 2);
    typed.PushPropertyIds(4);
    OwnedBag bag;
    std::string name;
    // GetMessageInfo also fills in a name, which has to be supplied but plays no part in this
    // check.
    typed.GetMessageInfo(bag.info, name);
    M back;
    back.SetMessageInfo(bag.info);
    // The target is default-built, so its list starts empty and any id found here could only have
    // come out of the bag.
    EXPECT_TRUE(back.GetPropertyIds().empty());
    // The pushed id 4 does not appear among the script arguments; only the type and the two
    // constructor values do.
    EXPECT_EQ(ToScript(typed, kConstructors), Constructed(kTag, {3, 1, 2}));
}

// ContentRemoved follows the same rule as the property ids: it survives a copy in memory and is
// lost on the way through a bag. The type 1 bag has keys for ContentId and RenditionId and none
// for this flag.
TEST(FoundDatabaseChangeObjects, ContentRemovedTravelsByCopyOnly)
{
    R r = ResultOfType<R>(1);
    // The flag starts as false, and this is also what a receiver sees after reading a bag,
    // whatever the sender had set.
    EXPECT_FALSE(r.GetContentRemoved());
    r.SetContentRemoved(true);
    R copy(r);
    EXPECT_TRUE(copy.GetContentRemoved());
    Tarsel::CTarselMessage* raw = nullptr;
    r.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> owned(raw);
    EXPECT_TRUE(static_cast<R&>(*owned).GetContentRemoved());

    OwnedBag bag;
    std::string name;
    r.GetMessageInfo(bag.info, name);
    R back;
    back.SetMessageInfo(bag.info);
    // False here means that the default stayed in place, not that the bag delivered a value.
    EXPECT_FALSE(back.GetContentRemoved());
    // Untested: works on any type.
    R unknown = ResultOfType<R>(9);
    EXPECT_NO_THROW(unknown.SetContentRemoved(true));
    EXPECT_TRUE(unknown.GetContentRemoved());
}

// Reading goes by the type found in the incoming data, not by the type the object had before.
// Fields that do not belong to the new type are ignored and keep their old value.
TEST(FoundDatabaseChangeObjects, ResultReadsTheFieldsOfItsType)
{
    R r = ResultOfType<R>(1);
    r.SetContentId(3);
    // The object goes in as type 1 with ContentId 3 and comes out as type 2. Type 2 carries
    // RenditionId alone, so 41 is taken and the 40 offered for ContentId is passed over.
    FromScript(r, Plain({{"msgType", 2}, {"Result", 0}, {"ResultString", ""}, {"ContentId", 40}, {"RenditionId", 41}}));
    EXPECT_EQ(r.GetRenditionId(), 41);
    // ContentId cannot be asked for while the type is 2, so the check goes through type 1 again
    // and finds the old 3 instead of 40.
    EXPECT_EQ(Retyped(r, 1).GetContentId(), 3);

    // A result can be built straight from its request and takes over the type, here 5, so that the
    // answer has the same type as the question.
    M request(M::Type5, 1, 2, 3);
    const R fromRequest(request);
    EXPECT_EQ(fromRequest.GetType(), 5);
}

// Fields are read in the order of the type's row, and reading ends at the first absent key. What
// was read up to then stays, so after E_FAIL a message can hold a mix of new and old values and
// must not be taken as unchanged.
TEST(FoundDatabaseChangeObjects, MissingKeyEndsTheRow)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 5);
    bag.info.AddLongValue(10, 1);
    bag.info.AddLongValue(26, 3);  // RenditionId (11) is missing
    // The old values 7, 8 and 9 differ from those in the bag, which shows field by field what was
    // replaced. Key 10 gives ContentId 1, key 11 is absent and ends the reading, and NewPosition
    // stays 9 although key 26 offers 3.
    M m(M::Type5, 7, 8, 9);
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetContentId(), 1);
    EXPECT_EQ(m.GetRenditionId(), 8);
    EXPECT_EQ(m.GetNewPosition(), 9);
}

}  // namespace
