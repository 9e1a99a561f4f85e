// The library's change notification.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicChangeNotificationAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Notice = CTarselMessageLibraryAppLogicChangeNotificationAsync;
using LongList = std::vector<long>;
using TextList = std::vector<std::wstring>;

// One name is enough here, because the notification has no result class. The request and result
// pairs in the other view tests list a constructor for each side.
const std::vector<std::string> kConstructors{"LibraryAppLogicChangeNotificationAsync"};
constexpr const char* kTag = "LibraryAppLogicChangeNotificationAsync";

static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Notice>);
// Each check compares the exact member pointer type, so dropping `const`, returning a list by
// value instead of by reference, or changing a parameter type stops the build. Moving a method
// into a base class fails too, since `&Notice::GetTag` would then be a pointer to a member of that
// base. An added overload also fails, as the address becomes ambiguous.
static_assert(std::is_same_v<decltype(&Notice::GetViewID), long (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetRenditionID), long (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetTag), long (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetObjectIDs), const LongList& (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::PushObjectIDs), void (Notice::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Notice::GetPaths), const TextList& (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::PushPaths), void (Notice::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Notice::GetLinkageCollectionIDs), const TextList& (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::PushLinkageCollectionIDs), void (Notice::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Notice::GetStorageTypes), const LongList& (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::PushStorageTypes), void (Notice::*)(const long&)>);
// The numbers belong to the message format: the type is stored under bag key 0 and is the first
// script constructor argument. Type5, for instance, has to stay 5 for `Long(0, 5)` and `{5, 9,
// ...}` in the cases below to match.
static_assert(Notice::Type1 == 1 && Notice::Type2 == 2 && Notice::Type3 == 3 && Notice::Type4 == 4 &&
              Notice::Type5 == 5 && Notice::Type6 == 6 && Notice::Type7 == 7 && Notice::Type8 == 8);
static_assert(std::is_same_v<decltype(Notice::Type8),
                             Notice::CTarselMessageLibraryAppLogicChangeNotificationAsyncMisc6MessageType>);

// The GUID literal is written out again here on purpose, so a message class whose id is edited, or
// copied from another message, no longer agrees with the test.
TEST(LibraryChangeNotification, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicChangeNotificationAsync",
         "{18BB71A4-F1C0-412A-93EE-B865D14A297E}",
         ReadId<Notice>},
    });
}

// Pairs the error text of an accessor with a call that reaches it. The last word of the text is
// the field name that a case lists under `carries`, which tells the types that have the field from
// those that don't. StorageTypes and RenditionID have no row, because they can be used whatever
// the type is; the test after the type cases covers them. Push calls use an arbitrary value, as
// the access matters here and not the data.
const std::vector<Accessor<Notice>> kAccessors{
    {"Unable to get ViewID.", [](Notice& m) { m.GetViewID(); }},
    {"Unable to get ObjectID.", [](Notice& m) { m.GetObjectID(); }},
    {"Unable to get ObjectIDs.", [](Notice& m) { m.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.", [](Notice& m) { m.PushObjectIDs(1); }},
    {"Unable to get NumTopLevelEntries.", [](Notice& m) { m.GetNumTopLevelEntries(); }},
    {"Unable to get Tag.", [](Notice& m) { m.GetTag(); }},
    {"Unable to get Paths.", [](Notice& m) { m.GetPaths(); }},
    {"Unable to set Paths.", [](Notice& m) { m.PushPaths(L"p"); }},
    {"Unable to get Indexes.", [](Notice& m) { m.GetIndexes(); }},
    {"Unable to set Indexes.", [](Notice& m) { m.PushIndexes(1); }},
    {"Unable to get ItemObjectIDs.", [](Notice& m) { m.GetItemObjectIDs(); }},
    {"Unable to set ItemObjectIDs.", [](Notice& m) { m.PushItemObjectIDs(1); }},
    {"Unable to get RenditionObjectIDs.", [](Notice& m) { m.GetRenditionObjectIDs(); }},
    {"Unable to set RenditionObjectIDs.", [](Notice& m) { m.PushRenditionObjectIDs(1); }},
    {"Unable to get Statuses.", [](Notice& m) { m.GetStatuses(); }},
    {"Unable to set Statuses.", [](Notice& m) { m.PushStatuses(1); }},
    {"Unable to get CollectionIDs.", [](Notice& m) { m.GetCollectionIDs(); }},
    {"Unable to set CollectionIDs.", [](Notice& m) { m.PushCollectionIDs(1); }},
    {"Unable to get ObjectTypes.", [](Notice& m) { m.GetObjectTypes(); }},
    {"Unable to set ObjectTypes.", [](Notice& m) { m.PushObjectTypes(1); }},
    {"Unable to get Linkages.", [](Notice& m) { m.GetLinkages(); }},
    {"Unable to set Linkages.", [](Notice& m) { m.PushLinkages(L"l"); }},
    {"Unable to get LinkageCollectionIDs.", [](Notice& m) { m.GetLinkageCollectionIDs(); }},
    {"Unable to set LinkageCollectionIDs.", [](Notice& m) { m.PushLinkageCollectionIDs(L"c"); }},
};

// The type decides which fields exist, in which order they are written, and which accessors work.
// A field keeps its bag key across types: Tag is key 15 in types 5, 7 and 8, and ObjectIDs is key
// 13 in types 3, 4 and 6.
TEST(LibraryChangeNotification, Types)
{
    // Types 0 and 9 lie just outside the valid range of 1 to 8. They are made by retyping a
    // message that already holds values, and the expected bag still has key 0 alone: the Type1
    // message with ViewID 3 and 40 entries, retyped to 9, gives just `Long(0, 9)`. The default
    // message behaves alike with type -1. These three cases list no carried fields.
    const Case<Notice> cases[] = {
        {.name = "type 1",
         .make = [] { return Notice(Notice::Type1, 3, 40); },
         .bag = {Long(0, 1), Long(10, 3), Long(14, 40)},
         .script = Constructed(kTag, {1, 3, 40}),
         .argumentNames = {"ViewID", "NumTopLevelEntries"},
         .carries = {"ViewID", "NumTopLevelEntries"}},
        {.name = "type 2",
         .make = [] { return Notice(Notice::Type2, 5); },
         .bag = {Long(0, 2), Long(11, 5)},
         .script = Constructed(kTag, {2, 5}),
         .argumentNames = {"ObjectID"},
         .carries = {"ObjectID"}},
        {.name = "type 3",
         .make =
             [] {
                 // Different values in each list reveal a mix-up: 1 and 2 belong under key 13, 3
                 // under key 21 and 4 under key 22. With equal values, swapped CollectionIDs and
                 // ObjectTypes would go unnoticed.
                 return Notice(Notice::Type3, {1, 2}, {3}, {4});
             },
         .bag = {Long(0, 3), Vector(13, VT_I4, {1, 2}), Vector(21, VT_I4, {3}), Vector(22, VT_I4, {4})},
         .script = Constructed(kTag, {3, Array({1, 2}), Array({3}), Array({4})}),
         .argumentNames = {"ObjectIDs", "CollectionIDs", "ObjectTypes"},
         .carries = {"ObjectIDs", "CollectionIDs", "ObjectTypes"}},
        {.name = "type 3 alone, pushed",
         .make =
             [] {
                 // The constructor that takes the type alone leaves the lists empty, and the
                 // pushes fill them afterwards. The type has to be one that carries these lists,
                 // since the push methods are refused otherwise. The result has the same shape as
                 // a message built from whole lists.
                 Notice m(Notice::Type3);
                 m.PushObjectIDs(1);
                 m.PushCollectionIDs(2);
                 m.PushObjectTypes(3);
                 return m;
             },
         .bag = {Long(0, 3), Vector(13, VT_I4, {1}), Vector(21, VT_I4, {2}), Vector(22, VT_I4, {3})},
         .script = Constructed(kTag, {3, Array({1}), Array({2}), Array({3})}),
         .argumentNames = {"ObjectIDs", "CollectionIDs", "ObjectTypes"},
         .carries = {"ObjectIDs", "CollectionIDs", "ObjectTypes"}},
        {.name = "type 4: linkages are texts",
         .make =
             [] {
                 // LinkageCollectionIDs are texts although CollectionIDs are longs, so the
                 // expected vectors are VT_BSTR for keys 23 and 25 but VT_I4 for 13, 21 and 22.
                 // The non-ASCII letter checks that a wide string survives the change to the
                 // narrow text used in the expected values.
                 return Notice(Notice::Type4, {1}, {2}, {3}, {L"l\u00e4", L"m"}, {L"c1"});
             },
         .bag = {Long(0, 4),
                 Vector(13, VT_I4, {1}),
                 Vector(21, VT_I4, {2}),
                 Vector(22, VT_I4, {3}),
                 Vector(23, VT_BSTR, {"l\u00e4", "m"}),
                 Vector(25, VT_BSTR, {"c1"})},
         .script = Constructed(kTag, {4, Array({1}), Array({2}), Array({3}), Array({"l\u00e4", "m"}), Array({"c1"})}),
         .argumentNames = {"ObjectIDs", "CollectionIDs", "ObjectTypes", "Linkages", "LinkageCollectionIDs"},
         .carries = {"ObjectIDs", "CollectionIDs", "ObjectTypes", "Linkages", "LinkageCollectionIDs"}},
        {.name = "type 4 alone",
         .make = [] { return Notice(Notice::Type4); },
         .bag = {Long(0, 4),
                 Vector(13, VT_EMPTY, {}),
                 Vector(21, VT_EMPTY, {}),
                 Vector(22, VT_EMPTY, {}),
                 Vector(23, VT_EMPTY, {}),
                 Vector(25, VT_EMPTY, {})},
         .script = Constructed(kTag, {4, Array({}), Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = {"ObjectIDs", "CollectionIDs", "ObjectTypes", "Linkages", "LinkageCollectionIDs"},
         .carries = {"ObjectIDs", "CollectionIDs", "ObjectTypes", "Linkages", "LinkageCollectionIDs"}},
        {.name = "type 5",
         .make =
             [] {
                 // The single Tag comes before the four lists, both in the bag and among the
                 // script arguments. Index 0 is an ordinary list element and must not be dropped
                 // as if it were unset.
                 return Notice(Notice::Type5, 9, {0, 1}, {2}, {3}, {4});
             },
         .bag = {Long(0, 5),
                 Long(15, 9),
                 Vector(17, VT_I4, {0, 1}),
                 Vector(18, VT_I4, {2}),
                 Vector(19, VT_I4, {3}),
                 Vector(20, VT_I4, {4})},
         .script = Constructed(kTag, {5, 9, Array({0, 1}), Array({2}), Array({3}), Array({4})}),
         .argumentNames = {"Tag", "Indexes", "ItemObjectIDs", "RenditionObjectIDs", "Statuses"},
         .carries = {"Tag", "Indexes", "ItemObjectIDs", "RenditionObjectIDs", "Statuses"}},
        {.name = "type 5 from its tag alone",
         .make = [] { return Notice(Notice::Type5, 9); },
         .bag = {Long(0, 5),
                 Long(15, 9),
                 Vector(17, VT_EMPTY, {}),
                 Vector(18, VT_EMPTY, {}),
                 Vector(19, VT_EMPTY, {}),
                 Vector(20, VT_EMPTY, {})},
         .script = Constructed(kTag, {5, 9, Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = {"Tag", "Indexes", "ItemObjectIDs", "RenditionObjectIDs", "Statuses"},
         .carries = {"Tag", "Indexes", "ItemObjectIDs", "RenditionObjectIDs", "Statuses"}},
        {.name = "type 6: paths first",
         .make =
             [] {
                 // Paths lead although their key, 16, is higher than the 13 of ObjectIDs: the
                 // order follows the constructor arguments, not the key numbers.
                 return Notice(Notice::Type6, {L"C:\\a.mp3", L"C:\\b.mp3"}, {1}, {2});
             },
         .bag = {Long(0, 6),
                 Vector(16, VT_BSTR, {"C:\\a.mp3", "C:\\b.mp3"}),
                 Vector(13, VT_I4, {1}),
                 Vector(21, VT_I4, {2})},
         .script = Constructed(kTag, {6, Array({"C:\\a.mp3", "C:\\b.mp3"}), Array({1}), Array({2})}),
         .argumentNames = {"Paths", "ObjectIDs", "CollectionIDs"},
         .carries = {"Paths", "ObjectIDs", "CollectionIDs"}},
        {.name = "type 6 alone, pushed",
         .make =
             [] {
                 // Lists left empty are still written. ObjectIDs and CollectionIDs keep their keys
                 // with VT_EMPTY in the bag and appear as empty arrays in script, so the later
                 // arguments keep their positions.
                 Notice m(Notice::Type6);
                 m.PushPaths(L"p");
                 return m;
             },
         .bag = {Long(0, 6), Vector(16, VT_BSTR, {"p"}), Vector(13, VT_EMPTY, {}), Vector(21, VT_EMPTY, {})},
         .script = Constructed(kTag, {6, Array({"p"}), Array({}), Array({})}),
         .argumentNames = {"Paths", "ObjectIDs", "CollectionIDs"},
         .carries = {"Paths", "ObjectIDs", "CollectionIDs"}},
        {.name = "type 7",
         .make = [] { return Notice(Notice::Type7, 4); },
         .bag = {Long(0, 7), Long(15, 4)},
         .script = Constructed(kTag, {7, 4}),
         .argumentNames = {"Tag"},
         .carries = {"Tag"}},
        {.name = "type 8",
         .make = [] { return Notice(Notice::Type8, -4); },
         .bag = {Long(0, 8), Long(15, -4)},
         .script = Constructed(kTag, {8, -4}),
         .argumentNames = {"Tag"},
         .carries = {"Tag"}},
        {.name = "type 0", .make = [] { return Retyped(Notice(Notice::Type7, 4), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 9", .make = [] { return Retyped(Notice(Notice::Type1, 3, 40), 9); }, .bag = {Long(0, 9)}},
        {.name = "default", .make = [] { return Notice(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table and the source file name are passed because this message refuses fields
    // its type lacks. The content item and file path tests pass constructors only.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicChangeNotificationAsync.cpp"});
}

TEST(LibraryChangeNotification, StorageTypesAndRenditionIDTravelOnlyWithCopies)
{
    // Covers a type with a single Tag, a type with lists and the invalid default type, as neither
    // field may depend on the type. The trace names the type in a failure message.
    for (long type : {7L, 3L, -1L}) {
        SCOPED_TRACE(type);
        Notice m = Retyped(Notice(Notice::Type7, 4), type);
        m.PushStorageTypes(11);
        m.PushStorageTypes(12);
        EXPECT_EQ(m.GetRenditionID(), 0);

        // CopyTo hands over a raw pointer that the caller must delete, so it goes into a
        // unique_ptr at once. The cast to a reference throws if the copy is not a Notice, which
        // fails the test instead of reading a wrong object.
        Tarsel::CTarselMessage* raw = nullptr;
        m.CopyTo(&raw);
        std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
        EXPECT_EQ(dynamic_cast<Notice&>(*copy).GetStorageTypes(), (LongList{11, 12}));
        EXPECT_EQ(Notice(m).GetStorageTypes(), (LongList{11, 12}));
        Notice assigned;
        assigned = m;
        EXPECT_EQ(assigned.GetStorageTypes(), (LongList{11, 12}));

        OwnedBag bag;
        std::string name;
        m.GetMessageInfo(bag.info, name);
        // Key 24 is a gap between Linkages at 23 and LinkageCollectionIDs at 25, and it has to
        // stay unused even though the message holds storage types at this point.
        for (const BagEntry& e : Entries(bag.info)) EXPECT_NE(e.key, 24);
        Notice received;
        // The 1 put in beforehand tells "left alone" from "cleared": a receiver that took over the
        // list would hold 11 and 12, and one that reset it would be empty.
        received.PushStorageTypes(1);
        received.SetMessageInfo(bag.info);
        EXPECT_EQ(received.GetStorageTypes(), (LongList{1}));
    }
    // A script object naming them reaches neither.
    Notice received(Notice::Type7, 4);
    received.PushStorageTypes(1);
    // Tag changes from 4 to 5, which proves that the object was read. The unchanged storage types
    // and rendition ID are therefore ignored keys, not the effect of a failed read.
    FromScript(received, Plain({{"msgType", 7}, {"Tag", 5}, {"StorageTypes", Array({9})}, {"RenditionID", 9}}));
    EXPECT_EQ(received.GetTag(), 5);
    EXPECT_EQ(received.GetStorageTypes(), (LongList{1}));
    EXPECT_EQ(received.GetRenditionID(), 0);
}

TEST(LibraryChangeNotification, ScriptObjects)
{
    // Three old linkages meet two new ones. Appending would give five and overwriting in place
    // would leave "old3" at the end, so the expected pair shows that the list is replaced.
    // ObjectIDs goes from one element to none, so an empty array clears a list.
    Notice m(Notice::Type4, {1}, {2}, {3}, {L"old1", L"old2", L"old3"}, {});
    FromScript(m,
               Plain({{"msgType", 4},
                      {"ObjectIDs", Array({})},
                      {"CollectionIDs", Array({})},
                      {"ObjectTypes", Array({})},
                      {"Linkages", Array({"n1", "n\u00e9"})},
                      {"LinkageCollectionIDs", Array({"x"})}}));
    EXPECT_EQ(m.GetLinkages(), (TextList{L"n1", L"n\u00e9"}));
    EXPECT_EQ(m.GetLinkageCollectionIDs(), (TextList{L"x"}));
    EXPECT_TRUE(m.GetObjectIDs().empty());

    // An unknown type reads nothing after the type.
    Notice tagged(Notice::Type7, 4);
    FromScript(tagged, Plain({{"msgType", 9}, {"Tag", 5}}));
    EXPECT_EQ(BagOf(tagged), (std::vector<BagEntry>{Long(0, 9)}));
    // GetTag is refused while the type is 9, so the message is retyped to 7 first. The old 4 is
    // still there: an unknown type hides the stored fields without erasing them.
    EXPECT_EQ(Retyped(tagged, 7).GetTag(), 4);
}

}  // namespace
