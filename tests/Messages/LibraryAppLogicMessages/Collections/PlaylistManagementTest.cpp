// Playlist management request and its result.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManagePlaylistsSync.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageLibraryAppLogicManagePlaylistsSync;
using R = CTarselMessageLibraryAppLogicManagePlaylistsSyncResult;

// Both the request table and the result table hand this list to RunCases, so it holds the script
// name of each message even though a single table exercises just one of them.
const std::vector<std::string> kConstructors{"LibraryAppLogicManagePlaylistsSync",
                                             "LibraryAppLogicManagePlaylistsSyncResultByType"};
// Goes to Constructed as the name in the expected script of each request row that has one. It has
// to stay equal to the first entry of kConstructors, and kResultTag to the second.
const std::string kTag = "LibraryAppLogicManagePlaylistsSync";
const std::string kResultTag = "LibraryAppLogicManagePlaylistsSyncResultByType";

// Comparing whole member pointer types pins the return type, the parameters and the constness
// together. The const on the returned long is part of the function type, so dropping it from the
// getter would fail here although callers would hardly notice.
static_assert(std::is_same_v<decltype(&M::GetPlaylistID), const long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetInsertPositionEntryID), const long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetCollectionID), const long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetName), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetFilePath), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetObjectIDs), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetStrings), const std::vector<std::wstring>& (M::*)() const>);
// The append methods take their argument by const reference, so callers can pass a literal or a
// temporary, as the tests below do with PushStrings(L"t").
static_assert(std::is_same_v<decltype(&M::PushStrings), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::PushEntryIDs), void (M::*)(const long&)>);
// Unlike the request, the result has non-const getters, and those for the name and the lists
// return modifiable references. A const result therefore can't be read through them.
static_assert(std::is_same_v<decltype(&R::GetPlaylistID), long (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetPlaylistID), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetName), std::wstring& (R::*)()>);
// The parameter is a non-const reference, so a temporary doesn't bind to it. That is why the tests
// first store a name or a list in a local variable before calling a setter of this kind.
static_assert(std::is_same_v<decltype(&R::SetName), void (R::*)(std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::GetCollectionIDs), std::vector<long>& (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetEntryIDs), void (R::*)(std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::SetObjectIDs), void (R::*)(std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::SetCollectionIDs), void (R::*)(std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::GetObjectIDs), std::vector<long>& (R::*)()>);
static_assert(std::is_same_v<decltype(&R::GetEntryIDs), std::vector<long>& (R::*)()>);
static_assert(std::is_same_v<decltype(&R::PushObjectIDs), void (R::*)(const long&)>);
// The enumerations with identical parameter lists stay distinct types.
static_assert(!std::is_same_v<M::CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc4MessageType,
                              M::CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc5MessageType>);
// The enumeration type takes part in choosing the constructor. M(M::Type5, 9, 4), M(M::Type7, 9,
// 4) and M(M::Type9, 9, 33) all pass two longs after the type, yet the second one is written under
// key 14 for the first two and under key 15 for the last.
static_assert(
    std::is_constructible_v<M, M::CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc6MessageType, long, long>);
// These two checks fix what must not compile: the Misc6 enumeration needs both longs, and the
// Misc1 enumeration can't be followed by a lone long.
static_assert(!std::is_constructible_v<M, M::CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc6MessageType, long>);
static_assert(!std::is_constructible_v<M, M::CTarselMessageLibraryAppLogicManagePlaylistsSyncMisc1MessageType, long>);

TEST(LibraryPlaylistManagement, Identity)
{
    // Each row ties a class name and its GUID to the ReadId instance for that class, so the
    // request and the result must keep separate identifiers.
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicManagePlaylistsSync", "{1733BD34-5ECA-4A0F-967B-5C69099BAC74}", ReadId<M>},
        {"CTarselMessageLibraryAppLogicManagePlaylistsSyncResult", "{A7073B2F-E841-467F-BBD2-297A65753576}", ReadId<R>},
    });
}

TEST(LibraryPlaylistManagement, EnumerationValues)
{
    // The numbers matter beyond C++: the type is written under key 0 of the bag and is read from
    // "msgType" in scripts. Inserting an enumerator in the middle would shift the later values and
    // change what existing bags and scripts mean.
    EXPECT_EQ(M::Type1, 1);
    EXPECT_EQ(M::Type2, 2);
    EXPECT_EQ(M::Type3, 3);
    EXPECT_EQ(M::Type4, 4);
    EXPECT_EQ(M::Type5, 5);
    EXPECT_EQ(M::Type6, 6);
    EXPECT_EQ(M::Type7, 7);
    EXPECT_EQ(M::Type8, 8);
    EXPECT_EQ(M::Type9, 9);
    EXPECT_EQ(M::Type10, 10);
    EXPECT_EQ(M::Type11, 11);
}

// Pairs an accessor call with the text for its refusal when the message's type does not carry the
// field. The append methods share the "Unable to set" wording. The field names here are the ones
// used in each case's carries list, so a renamed field has to change in both places.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get PlaylistID.", [](M& m) { m.GetPlaylistID(); }},
    {"Unable to get Name.", [](M& m) { m.GetName(); }},
    {"Unable to get ObjectIDs.", [](M& m) { m.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.", [](M& m) { m.PushObjectIDs(1); }},
    {"Unable to get EntryIDs.", [](M& m) { m.GetEntryIDs(); }},
    {"Unable to set EntryIDs.", [](M& m) { m.PushEntryIDs(1); }},
    {"Unable to get InsertPositionEntryID.", [](M& m) { m.GetInsertPositionEntryID(); }},
    {"Unable to get CollectionID.", [](M& m) { m.GetCollectionID(); }},
    {"Unable to get PropertyIDs.", [](M& m) { m.GetPropertyIDs(); }},
    {"Unable to set PropertyIDs.", [](M& m) { m.PushPropertyIDs(1); }},
    {"Unable to get Strings.", [](M& m) { m.GetStrings(); }},
    {"Unable to set Strings.", [](M& m) { m.PushStrings(L"x"); }},
    {"Unable to get Numbers.", [](M& m) { m.GetNumbers(); }},
    {"Unable to set Numbers.", [](M& m) { m.PushNumbers(1); }},
    {"Unable to get FilePath.", [](M& m) { m.GetFilePath(); }},
};

// Covers types 1 to 11 with their short constructor forms, then types outside that range. The
// short forms must give the same layout as the full ones, with empty lists in the places left out.
TEST(LibraryPlaylistManagement, Request)
{
    // Order matters in these rows: bag, script arguments and argumentNames follow the type's own
    // field order, not ascending keys. Type 1 therefore has key 12 before key 11. An empty list
    // still takes its place, as VT_EMPTY in the bag and as an empty array in the script. For
    // M(M::Type4, 9) that gives key 13 with VT_EMPTY and the arguments 4, 9, []. Types 12, 0 and
    // the default -1 write key 0 alone and have no script form.
    const Case<M> cases[] = {
        {.name = "type 1: objects ahead of the name",
         .make =
             [] {
                 // Fills each field of type 1 with different values, so that two swapped lists
                 // would show: the objects land under key 12, the properties under 16, the strings
                 // under 17 and the numbers under 18. The umlaut takes the name beyond ASCII.
                 return M(M::Type1, {5, 6}, L"Fr\u00fchling", {1, 2}, {L"a", L"b"}, {3});
             },
         .bag = {Long(0, 1),
                 Vector(12, VT_I4, {5, 6}),
                 Text(11, "Fr\u00fchling"),
                 Vector(16, VT_I4, {1, 2}),
                 Vector(17, VT_BSTR, {"a", "b"}),
                 Vector(18, VT_I4, {3})},
         .script = Constructed(kTag, {1, Array({5, 6}), "Fr\u00fchling", Array({1, 2}), Array({"a", "b"}), Array({3})}),
         .argumentNames = {"ObjectIDs", "Name", "PropertyIDs", "Strings", "Numbers"},
         .carries = {"ObjectIDs", "Name", "PropertyIDs", "Strings", "Numbers"}},
        {.name = "type 1 by name",
         .make = [] { return M(M::Type1, L"Neu"); },
         .bag = {Long(0, 1),
                 Vector(12, VT_EMPTY, {}),
                 Text(11, "Neu"),
                 Vector(16, VT_EMPTY, {}),
                 Vector(17, VT_EMPTY, {}),
                 Vector(18, VT_EMPTY, {})},
         .script = Constructed(kTag, {1, Array({}), "Neu", Array({}), Array({}), Array({})}),
         .argumentNames = {"ObjectIDs", "Name", "PropertyIDs", "Strings", "Numbers"},
         .carries = {"ObjectIDs", "Name", "PropertyIDs", "Strings", "Numbers"}},
        {.name = "type 2",
         .make = [] { return M(M::Type2, 42, L"Umbenannt"); },
         .bag = {Long(0, 2), Long(10, 42), Text(11, "Umbenannt")},
         .script = Constructed(kTag, {2, 42, "Umbenannt"}),
         .argumentNames = {"PlaylistID", "Name"},
         .carries = {"PlaylistID", "Name"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, 7); },
         .bag = {Long(0, 3), Long(10, 7)},
         .script = Constructed(kTag, {3, 7}),
         .argumentNames = {"PlaylistID"},
         .carries = {"PlaylistID"}},
        {.name = "type 6",
         .make = [] { return M(M::Type6, -7); },
         .bag = {Long(0, 6), Long(10, -7)},
         .script = Constructed(kTag, {6, -7}),
         .argumentNames = {"PlaylistID"},
         .carries = {"PlaylistID"}},
        {.name = "type 8",
         .make = [] { return M(M::Type8, 2147483647L); },
         .bag = {Long(0, 8), Long(10, 2147483647L)},
         .script = Constructed(kTag, {8, 2147483647L}),
         .argumentNames = {"PlaylistID"},
         .carries = {"PlaylistID"}},
        {.name = "type 4",
         .make =
             [] {
                 // The list goes to EntryIDs under key 13. Type 10 also takes a playlist and a
                 // list, but its list is ObjectIDs under key 12.
                 return M(M::Type4, 9, {1, 2, 3});
             },
         .bag = {Long(0, 4), Long(10, 9), Vector(13, VT_I4, {1, 2, 3})},
         .script = Constructed(kTag, {4, 9, Array({1, 2, 3})}),
         .argumentNames = {"PlaylistID", "EntryIDs"},
         .carries = {"PlaylistID", "EntryIDs"}},
        {.name = "type 4 by playlist alone",
         .make = [] { return M(M::Type4, 9); },
         .bag = {Long(0, 4), Long(10, 9), Vector(13, VT_EMPTY, {})},
         .script = Constructed(kTag, {4, 9, Array({})}),
         .argumentNames = {"PlaylistID", "EntryIDs"},
         .carries = {"PlaylistID", "EntryIDs"}},
        {.name = "type 5",
         .make =
             [] {
                 // The list comes before the position here, giving keys 10, 12, 14. The 3 is the
                 // InsertPositionEntryID, not a further object.
                 return M(M::Type5, 9, {11, 12}, 3);
             },
         .bag = {Long(0, 5), Long(10, 9), Vector(12, VT_I4, {11, 12}), Long(14, 3)},
         .script = Constructed(kTag, {5, 9, Array({11, 12}), 3}),
         .argumentNames = {"PlaylistID", "ObjectIDs", "InsertPositionEntryID"},
         .carries = {"PlaylistID", "ObjectIDs", "InsertPositionEntryID"}},
        {.name = "type 5 without objects",
         .make = [] { return M(M::Type5, 9, 4); },
         .bag = {Long(0, 5), Long(10, 9), Vector(12, VT_EMPTY, {}), Long(14, 4)},
         .script = Constructed(kTag, {5, 9, Array({}), 4}),
         .argumentNames = {"PlaylistID", "ObjectIDs", "InsertPositionEntryID"},
         .carries = {"PlaylistID", "ObjectIDs", "InsertPositionEntryID"}},
        {.name = "type 7: insert position ahead of the entries",
         .make =
             [] {
                 // Reverses the order of type 5 and carries entries instead of objects, so the
                 // keys run 10, 14, 13. A reader or writer that sorted by key would break this
                 // row.
                 return M(M::Type7, 9, 4, {20, 21});
             },
         .bag = {Long(0, 7), Long(10, 9), Long(14, 4), Vector(13, VT_I4, {20, 21})},
         .script = Constructed(kTag, {7, 9, 4, Array({20, 21})}),
         .argumentNames = {"PlaylistID", "InsertPositionEntryID", "EntryIDs"},
         .carries = {"PlaylistID", "InsertPositionEntryID", "EntryIDs"}},
        {.name = "type 7 without entries",
         .make = [] { return M(M::Type7, 9, 4); },
         .bag = {Long(0, 7), Long(10, 9), Long(14, 4), Vector(13, VT_EMPTY, {})},
         .script = Constructed(kTag, {7, 9, 4, Array({})}),
         .argumentNames = {"PlaylistID", "InsertPositionEntryID", "EntryIDs"},
         .carries = {"PlaylistID", "InsertPositionEntryID", "EntryIDs"}},
        {.name = "type 9",
         .make = [] { return M(M::Type9, 9, 33); },
         .bag = {Long(0, 9), Long(10, 9), Long(15, 33)},
         .script = Constructed(kTag, {9, 9, 33}),
         .argumentNames = {"PlaylistID", "CollectionID"},
         .carries = {"PlaylistID", "CollectionID"}},
        {.name = "type 10",
         .make = [] { return M(M::Type10, 9, {8}); },
         .bag = {Long(0, 10), Long(10, 9), Vector(12, VT_I4, {8})},
         .script = Constructed(kTag, {10, 9, Array({8})}),
         .argumentNames = {"PlaylistID", "ObjectIDs"},
         .carries = {"PlaylistID", "ObjectIDs"}},
        {.name = "type 10 by playlist alone",
         .make = [] { return M(M::Type10, 9); },
         .bag = {Long(0, 10), Long(10, 9), Vector(12, VT_EMPTY, {})},
         .script = Constructed(kTag, {10, 9, Array({})}),
         .argumentNames = {"PlaylistID", "ObjectIDs"},
         .carries = {"PlaylistID", "ObjectIDs"}},
        {.name = "type 11",
         .make = [] { return M(M::Type11, 9, L"C:\\Listen\\Mix.m3u"); },
         .bag = {Long(0, 11), Long(10, 9), Text(19, "C:\\Listen\\Mix.m3u")},
         .script = Constructed(kTag, {11, 9, "C:\\Listen\\Mix.m3u"}),
         .argumentNames = {"PlaylistID", "FilePath"},
         .carries = {"PlaylistID", "FilePath"}},
        {.name = "type 12", .make = [] { return Retyped(M(M::Type9, 1, 2), 12); }, .bag = {Long(0, 12)}},
        {.name = "type 0", .make = [] { return Retyped(M(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table goes along with the cases so that each row's carries list can be held
    // against it. The rows for types 12, 0 and the default name no carried fields at all.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManagePlaylistsSync.cpp"});
}

TEST(LibraryPlaylistManagement, RequestGettersAndAppenders)
{
    // Type 1 carries all four lists that are appended to below as well as the name, so one message
    // is enough to show that each append reaches its own list and goes to the end.
    M m(M::Type1, {5}, L"n", {1}, {L"s"}, {2});
    m.PushObjectIDs(6);
    m.PushPropertyIDs(3);
    m.PushStrings(L"t");
    m.PushNumbers(4);
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the comma inside the braces. One-element lists, as further down, do without
    // them.
    EXPECT_EQ(m.GetObjectIDs(), (std::vector<long>{5, 6}));
    EXPECT_EQ(m.GetName(), L"n");
    EXPECT_EQ(m.GetPropertyIDs(), (std::vector<long>{1, 3}));
    EXPECT_EQ(m.GetStrings(), (std::vector<std::wstring>{L"s", L"t"}));
    EXPECT_EQ(m.GetNumbers(), (std::vector<long>{2, 4}));

    // Built without entries, so the single appended value must be the whole list afterwards. It
    // also checks that the 4 became the insert position rather than an entry.
    M seven(M::Type7, 9, 4);
    seven.PushEntryIDs(1);
    EXPECT_EQ(seven.GetPlaylistID(), 9);
    EXPECT_EQ(seven.GetInsertPositionEntryID(), 4);
    EXPECT_EQ(seven.GetEntryIDs(), std::vector<long>{1});
    EXPECT_EQ(M(M::Type9, 9, 33).GetCollectionID(), 33);
    // The getter returns a reference into the temporary message. That is fine here because the
    // temporary lives until the comparison is finished, but the reference must not be kept beyond
    // it.
    EXPECT_EQ(M(M::Type11, 9, L"f").GetFilePath(), L"f");
    EXPECT_EQ(M(M::Type2, 1, L"x").GetName(), L"x");
}

// A script array replaces the list; a bag's list is appended to it.
TEST(LibraryPlaylistManagement, RequestListsFromScriptReplaceFromBagAppend)
{
    // Starts with two objects so that replacing and appending give different results: the script
    // leaves 7, 8, 9 rather than five values, and the bag then adds 10 to make four.
    M m(M::Type5, 9, {1, 2}, 3);
    FromScript(
        m, Plain({{"msgType", 5}, {"PlaylistID", 8}, {"ObjectIDs", Array({7, 8, 9})}, {"InsertPositionEntryID", 1}}));
    EXPECT_EQ(m.GetObjectIDs(), (std::vector<long>{7, 8, 9}));

    OwnedBag bag;
    bag.info.AddLongValue(0, 5);
    bag.info.AddLongValue(10, 4);
    bag.info.AddLongVector(12, {10});
    bag.info.AddLongValue(14, 2);
    // Reading a bag into a message that already holds objects accumulates them, so reusing a
    // message for several bags needs care. Single values behave differently and are overwritten:
    // the insert position goes from 3 to 1 with the script and to 2 with the bag.
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetObjectIDs(), (std::vector<long>{7, 8, 9, 10}));
    EXPECT_EQ(m.GetInsertPositionEntryID(), 2);
}

// Shows that a missing list and a missing single value are treated differently. The list is
// optional and simply stays empty, while the absent long makes the whole read fail.
TEST(LibraryPlaylistManagement, RequestReadsATypeFiveBagInRowOrder)
{
    {
        // Without key 12 no objects are read, and key 14 still is.
        OwnedBag bag;
        bag.info.AddLongValue(0, 5);
        bag.info.AddLongValue(10, 4);
        bag.info.AddLongValue(14, 2);
        M m;
        EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
        EXPECT_EQ(m.GetPlaylistID(), 4);
        EXPECT_TRUE(m.GetObjectIDs().empty());
        // Reaching key 14 shows that the absent list did not end the read early.
        EXPECT_EQ(m.GetInsertPositionEntryID(), 2);
    }
    {
        // Without key 14 the read fails after the playlist and the objects.
        OwnedBag bag;
        bag.info.AddLongValue(0, 5);
        bag.info.AddLongValue(10, 4);
        bag.info.AddLongVector(12, {1, 2});
        M m;
        // Fields are stored as they are read, and a failure does not roll them back. A caller that
        // gets E_FAIL is left with a partly filled message, here playlist 4 and the objects 1 and
        // 2.
        EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
        EXPECT_EQ(m.GetPlaylistID(), 4);
        EXPECT_EQ(m.GetObjectIDs(), (std::vector<long>{1, 2}));
    }
}

TEST(LibraryPlaylistManagement, RequestCopyCarriesEveryField)
{
    // Prepares a message that holds fields of two types at once: the type 1 lists and name from
    // the constructor, then the type 9 values from the bag. Reading a type 9 bag leaves the older
    // fields in place, which the last checks depend on.
    M m = Retyped(M(M::Type1, {5}, L"n", {1}, {L"s"}, {2}), 9);
    OwnedBag bag;
    bag.info.AddLongValue(0, 9);
    bag.info.AddLongValue(10, 3);
    bag.info.AddLongValue(15, 44);
    m.SetMessageInfo(bag.info);
    Tarsel::CTarselMessage* raw = nullptr;
    // The copy comes back through a base class pointer that the caller has to delete. Wrapping it
    // in the unique_ptr straight away frees it on each way out of the test.
    m.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // The cast is valid because copying a request yields another request. The reference stays
    // usable only as long as the unique_ptr above holds the object.
    M& c = static_cast<M&>(*copy);
    EXPECT_EQ(c.GetCollectionID(), 44);
    EXPECT_EQ(c.GetPlaylistID(), 3);
    // The fields type 9 does not carry travel too: seen once the type is 1 again.
    M back = Retyped(c, 1);
    // These getters belong to type 1 and are not among the fields type 9 carries, so the type has
    // to be switched back before they can be used.
    EXPECT_EQ(back.GetObjectIDs(), std::vector<long>{5});
    EXPECT_EQ(back.GetName(), L"n");
    EXPECT_EQ(back.GetStrings(), std::vector<std::wstring>{L"s"});
}

// Lists with both a Set and a Push method have two rows with the same text, so the message tells
// which field was refused but not which of the two methods was called.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get PlaylistID.", [](R& r) { r.GetPlaylistID(); }},
    {"Unable to set PlaylistID.", [](R& r) { r.SetPlaylistID(1); }},
    {"Unable to get Name.", [](R& r) { r.GetName(); }},
    {"Unable to set Name.",
     [](R& r) {
         // A named string is needed because SetName does not accept a temporary. The vectors in
         // the rows below are there for the same reason.
         std::wstring name = L"x";
         r.SetName(name);
     }},
    {"Unable to get ObjectIDs.", [](R& r) { r.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.",
     [](R& r) {
         std::vector<long> ids{1};
         r.SetObjectIDs(ids);
     }},
    {"Unable to set ObjectIDs.", [](R& r) { r.PushObjectIDs(1); }},
    {"Unable to get CollectionIDs.", [](R& r) { r.GetCollectionIDs(); }},
    {"Unable to set CollectionIDs.",
     [](R& r) {
         std::vector<long> ids{1};
         r.SetCollectionIDs(ids);
     }},
    {"Unable to set CollectionIDs.", [](R& r) { r.PushCollectionIDs(1); }},
    {"Unable to get EntryIDs.", [](R& r) { r.GetEntryIDs(); }},
    {"Unable to set EntryIDs.",
     [](R& r) {
         std::vector<long> ids{1};
         r.SetEntryIDs(ids);
     }},
    {"Unable to set EntryIDs.", [](R& r) { r.PushEntryIDs(1); }},
};

TEST(LibraryPlaylistManagement, Result)
{
    // The expected script here names its fields, whereas the request's script passes them by
    // position. Only types 1, 3, 8, 9 and 10 carry extra fields. Types 2, 4, 5, 6, 7 and 11
    // consist of type, code and string, and type 12 and the default have no script form but still
    // write all three to the bag.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The result takes its type from the request it answers, with code 0 and an empty
                 // string to begin with. The request's name "n" does not travel along: the bag
                 // holds just the playlist under key 10.
                 M request(M::Type1, L"n");
                 R r(request);
                 r.SetPlaylistID(77);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 77)}),
         .script = ResultObject(kResultTag, 1, 0, "", {{"PlaylistID", 77}}),
         .carries = {"PlaylistID"}},
        {.name = "type 3",
         .make =
             [] {
                 R r = ResultOfType<R>(3, 0, "ok");
                 std::wstring name = L"K\u00fcche";
                 r.SetName(name);
                 return r;
             },
         .bag = ResultBag(3, 0, "ok", {Text(11, "K\u00fcche")}),
         .script = ResultObject(kResultTag, 3, 0, "ok", {{"Name", "K\u00fcche"}}),
         .carries = {"Name"}},
        {.name = "type 8",
         .make =
             [] {
                 // Two separate appends must come out as one vector in the order they were made, 4
                 // then 5.
                 R r = ResultOfType<R>(8);
                 r.PushObjectIDs(4);
                 r.PushObjectIDs(5);
                 return r;
             },
         .bag = ResultBag(8, 0, "", {Vector(12, VT_I4, {4, 5})}),
         .script = ResultObject(kResultTag, 8, 0, "", {{"ObjectIDs", Array({4, 5})}}),
         .carries = {"ObjectIDs"}},
        {.name = "type 9",
         .make =
             [] {
                 R r = ResultOfType<R>(9);
                 // The result numbers its keys differently from the request: key 13 holds
                 // CollectionIDs here but EntryIDs in the request, and key 14 holds EntryIDs here
                 // but the insert position there. The two mappings must not be shared.
                 std::vector<long> objects{1}, collections{2, 3};
                 r.SetObjectIDs(objects);
                 r.SetCollectionIDs(collections);
                 return r;
             },
         .bag = ResultBag(9, 0, "", {Vector(12, VT_I4, {1}), Vector(13, VT_I4, {2, 3})}),
         .script = ResultObject(kResultTag, 9, 0, "", {{"ObjectIDs", Array({1})}, {"CollectionIDs", Array({2, 3})}}),
         .carries = {"ObjectIDs", "CollectionIDs"}},
        {.name = "type 10",
         .make =
             [] {
                 // A failure code does not suppress the fields, so both lists are still written.
                 // E_FAIL is 0x80004005, which as a signed 32-bit number is the -2147467259
                 // expected in the bag and the script.
                 R r = ResultOfType<R>(10, E_FAIL, "gone");
                 r.PushObjectIDs(1);
                 r.PushEntryIDs(6);
                 return r;
             },
         .bag = ResultBag(10, -2147467259L, "gone", {Vector(12, VT_I4, {1}), Vector(14, VT_I4, {6})}),
         .script =
             ResultObject(kResultTag, 10, -2147467259L, "gone", {{"ObjectIDs", Array({1})}, {"EntryIDs", Array({6})}}),
         .carries = {"ObjectIDs", "EntryIDs"}},
        {.name = "type 2",
         .make = [] { return ResultOfType<R>(2); },
         .bag = ResultBag(2, 0, ""),
         .script = ResultObject(kResultTag, 2, 0, "")},
        {.name = "type 4",
         .make = [] { return ResultOfType<R>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(kResultTag, 4, 0, "")},
        {.name = "type 5",
         .make = [] { return ResultOfType<R>(5); },
         .bag = ResultBag(5, 0, ""),
         .script = ResultObject(kResultTag, 5, 0, "")},
        {.name = "type 6",
         .make = [] { return ResultOfType<R>(6); },
         .bag = ResultBag(6, 0, ""),
         .script = ResultObject(kResultTag, 6, 0, "")},
        {.name = "type 7",
         .make = [] { return ResultOfType<R>(7); },
         .bag = ResultBag(7, 0, ""),
         .script = ResultObject(kResultTag, 7, 0, "")},
        {.name = "type 11",
         .make = [] { return ResultOfType<R>(11, 3, "x"); },
         .bag = ResultBag(11, 3, "x"),
         .script = ResultObject(kResultTag, 11, 3, "x")},
        {.name = "type 12", .make = [] { return ResultOfType<R>(12); }, .bag = ResultBag(12, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManagePlaylistsSync.cpp"});
}

TEST(LibraryPlaylistManagement, ResultAccessorsReachTheFieldsAndCopyFromTheCaller)
{
    // Type 3 is used because it carries the name. The type 10 object further down plays the same
    // part for EntryIDs.
    R r = ResultOfType<R>(3);
    std::wstring name = L"a";
    r.SetName(name);
    r.GetName() += L"b";  // a modifiable reference
    EXPECT_EQ(r.GetName(), L"ab");
    // SetName stored a copy: the result now reads "ab" while the caller's string is still "a". The
    // non-const parameter might suggest otherwise.
    EXPECT_EQ(name, L"a");

    R ten = ResultOfType<R>(10);
    std::vector<long> entries{1, 2};
    ten.SetEntryIDs(entries);
    // Changing the list through the returned reference alters the stored field itself, so the next
    // read sees 1, 2, 3, while the caller's vector keeps its two values.
    ten.GetEntryIDs().push_back(3);
    EXPECT_EQ(ten.GetEntryIDs(), (std::vector<long>{1, 2, 3}));
    EXPECT_EQ(entries, (std::vector<long>{1, 2}));
}

TEST(LibraryPlaylistManagement, ResultFromScriptReadsResultAndOnlyTheTypesFields)
{
    R r;
    // The script's "msgType" replaces the default -1. PlaylistID is not a field of type 11, and
    // its presence does not stop the code and the string from being read.
    FromScript(r, Plain({{"msgType", 11}, {"Result", 5}, {"ResultString", "eleven"}, {"PlaylistID", 3}}));
    EXPECT_EQ(r.GetType(), 11);
    EXPECT_EQ(r.GetResult(), 5);
    EXPECT_EQ(r.GetResultString(), "eleven");

    R nine = ResultOfType<R>(9);
    // Puts a value in the list first so that replacing can be told from appending. Had the script
    // been appended, the list would end as 1, 4, 5.
    nine.PushCollectionIDs(1);
    FromScript(nine,
               Plain({{"msgType", 9},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"ObjectIDs", Array({2})},
                      {"CollectionIDs", Array({4, 5})}}));
    EXPECT_EQ(nine.GetCollectionIDs(), (std::vector<long>{4, 5}));
}

}  // namespace
