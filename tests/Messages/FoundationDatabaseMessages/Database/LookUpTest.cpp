// Database look-up requests: objects by file name, content items, objects of a collection.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseFindObjects.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetContentItem.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetObjectsForCollection.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Find = CTarselMessageFoundDatabaseFindObjects;
using FindResult = CTarselMessageFoundDatabaseFindObjectsResult;
using Item = CTarselMessageFoundDatabaseGetContentItem;
using ItemResult = CTarselMessageFoundDatabaseGetContentItemResult;
using ForCollection = CTarselMessageFoundDatabaseGetObjectsForCollection;
using ForCollectionResult = CTarselMessageFoundDatabaseGetObjectsForCollectionResult;

// Script-side constructor names handed to every run in this file. A request is built under its
// plain name and a result under a name ending in ResultByType, and the cases below repeat these
// strings literally, so a rename has to be made in both places.
const std::vector<std::string> kConstructors{
    "FoundDatabaseFindObjects",
    "FoundDatabaseFindObjectsResultByType",
    "FoundDatabaseGetContentItem",
    "FoundDatabaseGetContentItemResultByType",
    "FoundDatabaseGetObjectsForCollection",
    "FoundDatabaseGetObjectsForCollectionResultByType",
};

// These checks run at compile time and compare whole member-pointer types, so returning a copy
// instead of a const reference, dropping const or changing a parameter stops the build. Taking the
// address without a cast also requires that the method has no overloads; adding one makes the
// expression ambiguous.
static_assert(std::is_same_v<decltype(&Find::GetFilenames), const std::vector<std::wstring>& (Find::*)() const>);
static_assert(std::is_same_v<decltype(&Find::PushFilenames), void (Find::*)(const std::wstring&)>);
static_assert(
    std::is_same_v<decltype(&FindResult::GetSongObjectIds), const std::vector<long>& (FindResult::*)() const>);
static_assert(
    std::is_same_v<decltype(&FindResult::SetRenditionObjectIds), void (FindResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&FindResult::PushRenditionObjectIds), void (FindResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&FindResult::SetSongObjectIds), void (FindResult::*)(const std::vector<long>&)>);
static_assert(
    std::is_same_v<decltype(&FindResult::GetRenditionObjectIds), const std::vector<long>& (FindResult::*)() const>);
static_assert(std::is_same_v<decltype(&FindResult::PushSongObjectIds), void (FindResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Item::PushObjectIds), void (Item::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Item::GetPropertyList), const std::vector<long>& (Item::*)() const>);
static_assert(std::is_same_v<decltype(&ForCollection::PushObjectIds), void (ForCollection::*)(const long&)>);
static_assert(std::is_same_v<decltype(&ForCollectionResult::SetObjectIds),
                             void (ForCollectionResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&ForCollectionResult::GetObjectIds),
                             const std::vector<long>& (ForCollectionResult::*)() const>);
static_assert(
    std::is_same_v<decltype(&ForCollectionResult::PushCollectionIds), void (ForCollectionResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Item::GetObjectIds), const std::vector<long>& (Item::*)() const>);
static_assert(std::is_same_v<decltype(&Item::PushPropertyList), void (Item::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Item::GetCollectionId), long (Item::*)() const>);
static_assert(std::is_same_v<decltype(&Item::GetObjectId), long (Item::*)() const>);
static_assert(
    std::is_same_v<decltype(&ForCollection::GetObjectIds), const std::vector<long>& (ForCollection::*)() const>);
static_assert(std::is_same_v<decltype(&ForCollection::GetCollectionId), long (ForCollection::*)() const>);
static_assert(std::is_same_v<decltype(&ForCollectionResult::SetCollectionIds),
                             void (ForCollectionResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&ForCollectionResult::GetCollectionIds),
                             const std::vector<long>& (ForCollectionResult::*)() const>);
// The numbers matter as well as the names, because the value is stored under bag key 0 and passed
// as the first script argument: Find::Type1 has to arrive as Long(0, 1).
static_assert(Find::Type1 == 1 && Item::Type1 == 1 && Item::Type2 == 2 && ForCollection::Type1 == 1);
static_assert(std::is_same_v<decltype(Item::Type1), Item::CTarselMessageFoundDatabaseGetContentItemMessageType>);
// Type1 and Type2 belong to different enums, which lets overload resolution choose a constructor
// from the first argument. Item(Type1, {4, 5}, ...) takes a list of objects, while Item(Type2, 44,
// ...) takes a single one.
static_assert(std::is_same_v<decltype(Item::Type2), Item::CTarselMessageFoundDatabaseGetContentItemMisc1MessageType>);
static_assert(std::is_same_v<decltype(Find::Type1), Find::CTarselMessageFoundDatabaseFindObjectsMessageType>);
static_assert(std::is_same_v<decltype(ForCollection::Type1),
                             ForCollection::CTarselMessageFoundDatabaseGetObjectsForCollectionMessageType>);

TEST(FoundDatabaseLookUp, Identity)
{
    // Each row ties a class name and GUID text to the reader instantiated for that class. The
    // compiler can't check the strings against the template argument, so a row has to be edited as
    // a unit.
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseFindObjects", "{835155E7-49A3-4ACA-A999-356984F478DA}", ReadId<Find>},
        {"CTarselMessageFoundDatabaseFindObjectsResult", "{2AC15715-E7EE-4861-901C-FD606CC23C2B}", ReadId<FindResult>},
        {"CTarselMessageFoundDatabaseGetContentItem", "{633840F0-7A40-4826-AF53-E63F6FB996AF}", ReadId<Item>},
        {"CTarselMessageFoundDatabaseGetContentItemResult",
         "{016F30E5-F74E-47A5-B9EF-2E23A64B9AF0}",
         ReadId<ItemResult>},
        {"CTarselMessageFoundDatabaseGetObjectsForCollection",
         "{C00614E7-CAB5-4A4E-AFEF-55274C33304E}",
         ReadId<ForCollection>},
        {"CTarselMessageFoundDatabaseGetObjectsForCollectionResult",
         "{6CA4B380-B278-4E90-88DE-212B041DD34D}",
         ReadId<ForCollectionResult>},
    });
}

// The file names go under bag key 10 whatever the type is: type 2 and the default type -1 still
// write them. An empty list isn't left out but expected as a VT_EMPTY vector. Only the type 1
// cases state a script form.
TEST(FoundDatabaseLookUp, FindObjects)
{
    const Case<Find> cases[] = {
        {.name = "type 1, file names",
         .make =
             [] {
                 return Find(Find::Type1, {L"C:\\a.mp3", L"D:\\m\u00fcsik\\b.wma"});
             },
         .bag = {Long(0, 1), Vector(10, VT_BSTR, {"C:\\a.mp3", "D:\\m\u00fcsik\\b.wma"})},
         .script = Constructed("FoundDatabaseFindObjects", {1, Array({"C:\\a.mp3", "D:\\m\u00fcsik\\b.wma"})}),
         .argumentNames = {"Filenames"}},
        {.name = "type 1 alone writes an empty list",
         .make = [] { return Find(Find::Type1); },
         .bag = {Long(0, 1), Vector(10, VT_EMPTY, {})},
         .script = Constructed("FoundDatabaseFindObjects", {1, Array({})}),
         .argumentNames = {"Filenames"}},
        {.name = "type 2 still writes its list",
         .make = [] { return Retyped(Find(Find::Type1, {L"x"}), 2); },
         .bag = {Long(0, 2), Vector(10, VT_BSTR, {"x"})}},
        {.name = "default", .make = [] { return Find(); }, .bag = {Long(0, -1), Vector(10, VT_EMPTY, {})}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

// Songs go under key 10 and renditions under key 11, after the type, result code and text that
// ResultBag receives first. Both lists reach the bag for each type tried here, but the script
// object is stated for type 1 only.
TEST(FoundDatabaseLookUp, FindObjectsResult)
{
    const Case<FindResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 FindResult r = ResultOfType<FindResult>(1, 0, "ok");
                 // One list is filled as a whole and the other by a push onto an empty list, so
                 // both ways of writing are covered: key 10 should hold {1, 2} and key 11 {3}.
                 r.SetSongObjectIds({1, 2});
                 r.PushRenditionObjectIds(3);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {1, 2}), Vector(11, VT_I4, {3})}),
         .script = ResultObject("FoundDatabaseFindObjectsResultByType",
                                1,
                                0,
                                "ok",
                                {{"SongObjectIds", Array({1, 2})}, {"RenditionObjectIds", Array({3})}})},
        {.name = "type 2 writes its lists into the bag only",
         .make =
             [] {
                 // Only the song list is touched, so the rendition list must still appear under
                 // key 11 as an empty vector. The result code 4 shows that a nonzero code passes
                 // through unchanged.
                 FindResult r = ResultOfType<FindResult>(2, 4);
                 r.PushSongObjectIds(5);
                 return r;
             },
         .bag = ResultBag(2, 4, "", {Vector(10, VT_I4, {5}), Vector(11, VT_EMPTY, {})})},
        {.name = "default",
         .make = [] { return FindResult(); },
         .bag = ResultBag(-1, 0, "", {Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {})})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

// Accessors that depend on the message type, each with the text expected when the type doesn't
// have the field. The field names in the texts match those in the cases' .carries lists. The
// property list and collection id accessors are left out because they work on any type, as
// UntestedAccessorsWorkOnAnyType shows.
const std::vector<Accessor<Item>> kItemAccessors{
    {"Unable to get ObjectIds.", [](Item& m) { m.GetObjectIds(); }},
    {"Unable to set ObjectIds.", [](Item& m) { m.PushObjectIds(1); }},
    {"Unable to get ObjectId.", [](Item& m) { m.GetObjectId(); }},
};

// Here the type decides which fields are written. Type 1 uses key 10 for the object list, then 11
// for properties and 12 for the collection; type 2 replaces the list with a single object under
// key 13, written before 11 and 12. Any other type tried, 3 or -1, writes key 0 alone. Script
// arguments follow the same order as the bag.
TEST(FoundDatabaseLookUp, GetContentItem)
{
    const Case<Item> cases[] = {
        {.name = "type 1, objects, properties and collection",
         .make =
             [] {
                 return Item(Item::Type1, {4, 5}, {100, 101}, 7);
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {4, 5}), Vector(11, VT_I4, {100, 101}), Long(12, 7)},
         .script = Constructed("FoundDatabaseGetContentItem", {1, Array({4, 5}), Array({100, 101}), 7}),
         .argumentNames = {"ObjectIds", "PropertyList", "CollectionId"},
         .carries = {"ObjectIds"}},
        {.name = "type 1 from its collection alone",
         .make = [] { return Item(Item::Type1, 7); },
         .bag = {Long(0, 1), Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {}), Long(12, 7)},
         .script = Constructed("FoundDatabaseGetContentItem", {1, Array({}), Array({}), 7}),
         .argumentNames = {"ObjectIds", "PropertyList", "CollectionId"},
         .carries = {"ObjectIds"}},
        {.name = "type 2 writes the object first",
         .make = [] { return Item(Item::Type2, 44, {100}, 7); },
         .bag = {Long(0, 2), Long(13, 44), Vector(11, VT_I4, {100}), Long(12, 7)},
         .script = Constructed("FoundDatabaseGetContentItem", {2, 44, Array({100}), 7}),
         .argumentNames = {"ObjectId", "PropertyList", "CollectionId"},
         .carries = {"ObjectId"}},
        {.name = "type 2 from object and collection",
         .make = [] { return Item(Item::Type2, 44, 7); },
         .bag = {Long(0, 2), Long(13, 44), Vector(11, VT_EMPTY, {}), Long(12, 7)},
         .script = Constructed("FoundDatabaseGetContentItem", {2, 44, Array({}), 7}),
         .argumentNames = {"ObjectId", "PropertyList", "CollectionId"},
         .carries = {"ObjectId"}},
        {.name = "type 3", .make = [] { return Retyped(Item(Item::Type1, 7), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Item(); }, .bag = {Long(0, -1)}},
    };
    // The source path accompanies the accessor table; runs without type-dependent accessors pass
    // neither. It is a plain string, so it has to be changed by hand if the source file moves.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kItemAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetContentItem.cpp"});
}

// This result has no fields of its own, so the bag holds just the type, code and text. Types 1 and
// 2 have a script form, types 3 and -1 don't state one. E_FAIL is a negative HRESULT, which checks
// that the sign of the code survives.
TEST(FoundDatabaseLookUp, GetContentItemResult)
{
    const Case<ItemResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<ItemResult>(1, 0, "done"); },
         .bag = ResultBag(1, 0, "done"),
         .script = ResultObject("FoundDatabaseGetContentItemResultByType", 1, 0, "done")},
        {.name = "type 2",
         .make = [] { return ResultOfType<ItemResult>(2, E_FAIL); },
         .bag = ResultBag(2, E_FAIL, ""),
         .script = ResultObject("FoundDatabaseGetContentItemResultByType", 2, E_FAIL, "")},
        {.name = "type 3", .make = [] { return ResultOfType<ItemResult>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return ItemResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

// The collection id sits under key 11 here, not 12 as in the content item request, so the key
// numbers can't be shared between messages. Both fields are written for types 0 and -1 too; a
// default request gives an empty list and collection 0.
TEST(FoundDatabaseLookUp, GetObjectsForCollection)
{
    const Case<ForCollection> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 return ForCollection(ForCollection::Type1, {1, 2, 3}, 9);
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {1, 2, 3}), Long(11, 9)},
         .script = Constructed("FoundDatabaseGetObjectsForCollection", {1, Array({1, 2, 3}), 9}),
         .argumentNames = {"ObjectIds", "CollectionId"}},
        {.name = "type 1 from its collection alone",
         .make = [] { return ForCollection(ForCollection::Type1, 9); },
         .bag = {Long(0, 1), Vector(10, VT_EMPTY, {}), Long(11, 9)},
         .script = Constructed("FoundDatabaseGetObjectsForCollection", {1, Array({}), 9}),
         .argumentNames = {"ObjectIds", "CollectionId"}},
        {.name = "type 0 still writes its fields",
         .make = [] { return Retyped(ForCollection(ForCollection::Type1, {4}, 9), 0); },
         .bag = {Long(0, 0), Vector(10, VT_I4, {4}), Long(11, 9)}},
        {.name = "default",
         .make = [] { return ForCollection(); },
         .bag = {Long(0, -1), Vector(10, VT_EMPTY, {}), Long(11, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabaseLookUp, GetObjectsForCollectionResult)
{
    const Case<ForCollectionResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The type is fixed first and the lists are filled afterwards. Object 1 should
                 // land under key 10 and collections 2 and 3 under key 11; the different lengths
                 // would expose swapped keys.
                 ForCollectionResult r = ResultOfType<ForCollectionResult>(1);
                 r.SetObjectIds({1});
                 r.SetCollectionIds({2, 3});
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_I4, {1}), Vector(11, VT_I4, {2, 3})}),
         .script = ResultObject("FoundDatabaseGetObjectsForCollectionResultByType",
                                1,
                                0,
                                "",
                                {{"ObjectIds", Array({1})}, {"CollectionIds", Array({2, 3})}})},
        {.name = "type 0 writes its lists into the bag only",
         .make =
             [] {
                 // Pushing 8 into the collections alone should give an empty vector under key 10
                 // and {8} under key 11, even though type 0 has no script form here.
                 ForCollectionResult r = ResultOfType<ForCollectionResult>(0);
                 r.PushCollectionIds(8);
                 return r;
             },
         .bag = ResultBag(0, 0, "", {Vector(10, VT_EMPTY, {}), Vector(11, VT_I4, {8})})},
        {.name = "default",
         .make = [] { return ForCollectionResult(); },
         .bag = ResultBag(-1, 0, "", {Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {})})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabaseLookUp, ResultScriptObjectOfUnknownTypeKeepsTheLists)
{
    // The lists start as {1} and {2} and the script object offers {9} for both, so a 9 in either
    // one would show that it was read. For type 2 the three common values are taken over and the
    // lists stay as they were, although the same type does write its lists to a bag.
    FindResult r;
    r.SetSongObjectIds({1});
    r.SetRenditionObjectIds({2});
    FromScript(r,
               Plain({{"msgType", 2},
                      {"Result", 5},
                      {"ResultString", "s"},
                      {"SongObjectIds", Array({9})},
                      {"RenditionObjectIds", Array({9})}}));
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), 5);
    EXPECT_EQ(r.GetResultString(), "s");
    EXPECT_EQ(r.GetSongObjectIds(), (std::vector<long>{1}));
    EXPECT_EQ(r.GetRenditionObjectIds(), (std::vector<long>{2}));
}

TEST(FoundDatabaseLookUp, MissingSingleValuesFail)
{
    // A type 1 bag with the object list under key 10 but nothing under keys 11 and up. It suits
    // both requests below, since each of them reads its objects from key 10 and its collection id
    // from a later key.
    OwnedBag noCollection;
    noCollection.info.AddLongValue(0, 1);
    noCollection.info.AddLongVector(10, {3});
    ForCollection m(ForCollection::Type1, 9);
    // A failed read isn't rolled back: the list has already become {3} when the missing collection
    // id causes E_FAIL, and the id keeps its constructed value 9. Callers can't count on an
    // unchanged message after a failure.
    EXPECT_EQ(m.SetMessageInfo(noCollection.info), E_FAIL);
    EXPECT_EQ(m.GetCollectionId(), 9);
    EXPECT_EQ(m.GetObjectIds(), (std::vector<long>{3}));

    Item item(Item::Type1, 5);
    EXPECT_EQ(item.SetMessageInfo(noCollection.info), E_FAIL);
    EXPECT_EQ(item.GetCollectionId(), 5);

    // For type 2 the object under key 13 comes first. Since it is missing, reading ends before key
    // 12, and the 6 stored there never replaces the collection id 5.
    OwnedBag noObject;
    noObject.info.AddLongValue(0, 2);
    noObject.info.AddLongValue(12, 6);
    Item one(Item::Type2, 1, 5);
    EXPECT_EQ(one.SetMessageInfo(noObject.info), E_FAIL);
    EXPECT_EQ(one.GetCollectionId(), 5);
}

TEST(FoundDatabaseLookUp, UntestedAccessorsWorkOnAnyType)
{
    // Retyped changes the type and keeps the fields, so type 9, which would write none of them to
    // a bag, still holds the property list {2} and collection 3. The push then extends that list
    // to {2, 4}.
    Item item = Retyped(Item(Item::Type2, 1, {2}, 3), 9);
    item.PushPropertyList(4);
    EXPECT_EQ(item.GetPropertyList(), (std::vector<long>{2, 4}));
    EXPECT_EQ(item.GetCollectionId(), 3);
    // A default request has type -1, and its file name list can still be filled and read.
    Find find;
    find.PushFilenames(L"z");
    EXPECT_EQ(find.GetFilenames(), (std::vector<std::wstring>{L"z"}));
}

}  // namespace
