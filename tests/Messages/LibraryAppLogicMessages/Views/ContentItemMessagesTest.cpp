// Content items and the objects of a collection.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetContentItemSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetObjectsForCollectionSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Item = CTarselMessageLibraryAppLogicGetContentItemSync;
using ItemResult = CTarselMessageLibraryAppLogicGetContentItemSyncResult;
using ForCollection = CTarselMessageLibraryAppLogicGetObjectsForCollectionSync;
using ForCollectionResult = CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult;

using LongList = std::vector<long>;

// Requests are rebuilt in script under their own name, results under the name with "ResultByType"
// added. One list serves the cases of both pairs.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicGetContentItemSync",
    "LibraryAppLogicGetContentItemSyncResultByType",
    "LibraryAppLogicGetObjectsForCollectionSync",
    "LibraryAppLogicGetObjectsForCollectionSyncResultByType",
};

static_assert(std::is_same_v<decltype(&Item::GetObjectID), long (Item::*)() const>);
// The request offers no list setter among these checks, only a getter and a push, while the result
// of the collection request below has a setter as well. Getters return const references, so a
// caller can't change a stored list through them.
static_assert(std::is_same_v<decltype(&Item::GetPropertyIDs), const LongList& (Item::*)() const>);
static_assert(std::is_same_v<decltype(&Item::PushPropertyIDs), void (Item::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Item::GetCollectionID), long (Item::*)() const>);
static_assert(std::is_same_v<decltype(&ItemResult::GetContentItem), const std::wstring& (ItemResult::*)() const>);
static_assert(std::is_same_v<decltype(&ItemResult::SetContentItem), void (ItemResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&ForCollection::GetObjectIDs), const LongList& (ForCollection::*)() const>);
static_assert(std::is_same_v<decltype(&ForCollection::GetCollectionID), long (ForCollection::*)() const>);
static_assert(
    std::is_same_v<decltype(&ForCollectionResult::SetObjectIDs), void (ForCollectionResult::*)(const LongList&)>);
static_assert(
    std::is_same_v<decltype(&ForCollectionResult::GetCollectionIDs), const LongList& (ForCollectionResult::*)() const>);
static_assert(
    std::is_same_v<decltype(&ForCollectionResult::PushCollectionIDs), void (ForCollectionResult::*)(const long&)>);
static_assert(
    std::is_same_v<decltype(&ForCollectionResult::SetCollectionIDs), void (ForCollectionResult::*)(const LongList&)>);

// Request and result have separate GUIDs, so the two halves of a pair can't stand in for each
// other.
TEST(LibraryContentItems, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicGetContentItemSync", "{34D04343-8866-4B46-B2BB-66E91A41302F}", ReadId<Item>},
        {"CTarselMessageLibraryAppLogicGetContentItemSyncResult",
         "{06785E80-570B-4269-9662-0F632D44BC5F}",
         ReadId<ItemResult>},
        {"CTarselMessageLibraryAppLogicGetObjectsForCollectionSync",
         "{05D34931-51A8-49B5-8225-275E8E9518CA}",
         ReadId<ForCollection>},
        {"CTarselMessageLibraryAppLogicGetObjectsForCollectionSyncResult",
         "{A604D02F-105D-44A6-9D5C-6EBE24C68C14}",
         ReadId<ForCollectionResult>},
    });
}

TEST(LibraryContentItems, ContentItem)
{
    // Unlike the change notification, these requests write their fields whatever the type is:
    // types 2 and -1 still produce keys 10, 11 and 12. The script form is given just for type 1,
    // the type the request defines here. Omitting the property list is not the same as omitting
    // the field, which stays in the bag as VT_EMPTY under key 11.
    const Case<Item> requests[] = {
        {.name = "type 1 without properties",
         .make = [] { return Item(Item::Type1, 5, 9); },
         .bag = {Long(0, 1), Long(10, 5), Vector(11, VT_EMPTY, {}), Long(12, 9)},
         .script = Constructed("LibraryAppLogicGetContentItemSync", {1, 5, Array({}), 9}),
         .argumentNames = {"ObjectID", "PropertyIDs", "CollectionID"}},
        {.name = "type 1 with properties",
         .make =
             [] {
                 // The property list sits between the two numbers, so 9 is the CollectionID both
                 // here and in the three-argument form `Item(Item::Type1, 5, 9)`.
                 return Item(Item::Type1, 5, {2, 3}, 9);
             },
         .bag = {Long(0, 1), Long(10, 5), Vector(11, VT_I4, {2, 3}), Long(12, 9)},
         .script = Constructed("LibraryAppLogicGetContentItemSync", {1, 5, Array({2, 3}), 9}),
         .argumentNames = {"ObjectID", "PropertyIDs", "CollectionID"}},
        {.name = "type 2",
         .make = [] { return Retyped(Item(Item::Type1, 5, {2}, 9), 2); },
         .bag = {Long(0, 2), Long(10, 5), Vector(11, VT_I4, {2}), Long(12, 9)}},
        {.name = "default",
         .make = [] { return Item(); },
         .bag = {Long(0, -1), Long(10, 0), Vector(11, VT_EMPTY, {}), Long(12, 0)}},
    };
    RunCases(requests, {.constructors = kConstructors});
    // A result starts with its type, result code and result text, and its own fields follow from
    // key 10. ContentItem is written even when it is empty, as the default case shows.
    const Case<ItemResult> results[] = {
        {.name = "type 1, text beyond ASCII",
         .make =
             [] {
                 ItemResult r = ResultOfType<ItemResult>(1, 0, "ok");
                 // The last character, U+1F3B5, lies beyond the 16-bit range and takes two UTF-16
                 // units, D83C and DFB5. Text handling that converts unit by unit would pass the
                 // other letters and break this one.
                 r.SetContentItem(L"<item>Bj\u00f6rk \u266b \U0001F3B5</item>");
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Text(10, "<item>Bj\u00f6rk \u266b \U0001F3B5</item>")}),
         .script = ResultObject("LibraryAppLogicGetContentItemSyncResultByType",
                                1,
                                0,
                                "ok",
                                {{"ContentItem", "<item>Bj\u00f6rk \u266b \U0001F3B5</item>"}})},
        {.name = "type 2 keeps the text in the bag",
         .make =
             [] {
                 // Setting the text works under type 2, and the bag carries it. No script object
                 // is expected for this type, and the script test below shows that reading one of
                 // type 2 skips ContentItem.
                 ItemResult r = ResultOfType<ItemResult>(2);
                 r.SetContentItem(L"x");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Text(10, "x")})},
        {.name = "default", .make = [] { return ItemResult(); }, .bag = ResultBag(-1, 0, "", {Text(10, "")})},
    };
    RunCases(results, {.constructors = kConstructors});
}

TEST(LibraryContentItems, ObjectsForCollection)
{
    const Case<ForCollection> requests[] = {
        {.name = "type 1 with objects",
         .make =
             [] {
                 return ForCollection(ForCollection::Type1, {1, 2}, 9);
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {1, 2}), Long(11, 9)},
         .script = Constructed("LibraryAppLogicGetObjectsForCollectionSync", {1, Array({1, 2}), 9}),
         .argumentNames = {"ObjectIDs", "CollectionID"}},
        {.name = "type 1, objects pushed",
         .make =
             [] {
                 // With two arguments the second is the CollectionID, not a list. The pushed
                 // object still comes before it in the bag and in the script arguments, because
                 // the order of fields is fixed and not the order of the calls.
                 ForCollection m(ForCollection::Type1, 9);
                 m.PushObjectIDs(4);
                 return m;
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {4}), Long(11, 9)},
         .script = Constructed("LibraryAppLogicGetObjectsForCollectionSync", {1, Array({4}), 9}),
         .argumentNames = {"ObjectIDs", "CollectionID"}},
        {.name = "type 2",
         .make = [] { return Retyped(ForCollection(ForCollection::Type1, {1}, 9), 2); },
         .bag = {Long(0, 2), Vector(10, VT_I4, {1}), Long(11, 9)}},
        {.name = "default",
         .make = [] { return ForCollection(); },
         .bag = {Long(0, -1), Vector(10, VT_EMPTY, {}), Long(11, 0)}},
    };
    RunCases(requests, {.constructors = kConstructors});
    const Case<ForCollectionResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 // Pushing after setting appends: {1, 2} and 3 give {1, 2, 3}, and {4} and 5 give
                 // {4, 5}. The two lists hold different numbers so that a swap of keys 10 and 11
                 // would show.
                 ForCollectionResult r = ResultOfType<ForCollectionResult>(1);
                 r.SetObjectIDs({1, 2});
                 r.PushObjectIDs(3);
                 r.SetCollectionIDs({4});
                 r.PushCollectionIDs(5);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_I4, {1, 2, 3}), Vector(11, VT_I4, {4, 5})}),
         .script = ResultObject("LibraryAppLogicGetObjectsForCollectionSyncResultByType",
                                1,
                                0,
                                "",
                                {{"ObjectIDs", Array({1, 2, 3})}, {"CollectionIDs", Array({4, 5})}})},
        {.name = "default",
         .make = [] { return ForCollectionResult(); },
         .bag = ResultBag(-1, 0, "", {Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {})})},
    };
    RunCases(results, {.constructors = kConstructors});
}

TEST(LibraryContentItems, ScriptObjects)
{
    // "kept" is set beforehand because type 2 must leave the text alone. The type, the code 6 and
    // the text "none" are read all the same, so the common result fields don't depend on a known
    // type.
    ItemResult item = ResultOfType<ItemResult>(1);
    item.SetContentItem(L"kept");
    FromScript(item, Plain({{"msgType", 2}, {"Result", 6}, {"ResultString", "none"}, {"ContentItem", "new"}}));
    EXPECT_EQ(item.GetType(), 2);
    EXPECT_EQ(item.GetResult(), 6);
    EXPECT_EQ(item.GetResultString(), "none");
    EXPECT_EQ(item.GetContentItem(), L"kept");

    // The same object is read again with type 1, and now the text is replaced. This shows that the
    // earlier "new" was skipped because of the type, not because of the key.
    FromScript(item, Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"ContentItem", "Caf\u00e9"}}));
    EXPECT_EQ(item.GetContentItem(), L"Caf\u00e9");

    ForCollectionResult objects = ResultOfType<ForCollectionResult>(1);
    // Two old IDs against one new one: an appended list would be {1, 2, 7} and one overwritten in
    // place {7, 2}. Only a full replacement gives {7}.
    objects.SetObjectIDs({1, 2});
    FromScript(objects,
               Plain({{"msgType", 1},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"ObjectIDs", Array({7})},
                      {"CollectionIDs", Array({})}}));
    EXPECT_EQ(objects.GetObjectIDs(), (LongList{7}));
}

}  // namespace
