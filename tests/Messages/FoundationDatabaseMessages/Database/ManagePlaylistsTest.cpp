// Database playlist management request and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManagePlaylists.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageFoundDatabaseManagePlaylists;
using R = CTarselMessageFoundDatabaseManagePlaylistsResult;
// Both script constructor names, passed to each run below. kTag and kResultTag repeat them for
// building the expected script objects, so the strings have to stay equal.
const std::vector<std::string> kConstructors{"FoundDatabaseManagePlaylists",
                                             "FoundDatabaseManagePlaylistsResultByType"};
const char* const kTag = "FoundDatabaseManagePlaylists";
const char* const kResultTag = "FoundDatabaseManagePlaylistsResultByType";

// The exact signatures are fixed at compile time: ids come back by value, while names and lists
// come back as const references into the message. Such a reference is valid only as long as the
// message lives, so it mustn't be kept from a temporary.
static_assert(std::is_same_v<decltype(&M::GetName), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetPlaylistId), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetInsertPositionEntryId), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetStringValues), const std::vector<std::wstring>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushStringValues), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::PushEntryIds), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetPlaylistId), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetPlaylistId), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::SetObjectIds), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::GetName), const std::wstring& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetName), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::PushCollectionIds), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::SetEntryIds), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::SetCollectionIds), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::GetObjectIds), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::GetEntryIds), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::GetCollectionIds), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::PushObjectIds), void (R::*)(const long&)>);
// The numbers are part of the format, since the type is stored under bag key 0 and passed as the
// first script argument. Renumbering an enumerator would change what other readers of the bag see.
static_assert(M::Type1 == 1 && M::Type2 == 2 && M::Type3 == 3 && M::Type4 == 4 && M::Type5 == 5 && M::Type6 == 6 &&
              M::Type7 == 7 && M::Type8 == 8 && M::Type9 == 9 && M::Type10 == 10);
// The types are spread over several enums so that the first argument can select the constructor
// where the remaining arguments look alike. M(Type4, 21, {30, 31}) stores entry ids and M(Type10,
// 21, {1, 2, 3}) object ids; likewise M(Type9, 21, 40) takes a collection id where M(Type3, 21, 5)
// takes an insert position. Merging the enums would make these calls indistinguishable to the
// compiler.
static_assert(std::is_same_v<decltype(M::Type1), M::CTarselMessageFoundDatabaseManagePlaylistsMessageType>);
static_assert(std::is_same_v<decltype(M::Type7), M::CTarselMessageFoundDatabaseManagePlaylistsMisc1MessageType>);
static_assert(std::is_same_v<decltype(M::Type3), M::CTarselMessageFoundDatabaseManagePlaylistsMisc2MessageType>);
static_assert(std::is_same_v<decltype(M::Type4), M::CTarselMessageFoundDatabaseManagePlaylistsMisc3MessageType>);
static_assert(std::is_same_v<decltype(M::Type5), M::CTarselMessageFoundDatabaseManagePlaylistsMisc4MessageType>);
static_assert(std::is_same_v<decltype(M::Type8), M::CTarselMessageFoundDatabaseManagePlaylistsMisc5MessageType>);
static_assert(std::is_same_v<decltype(M::Type9), M::CTarselMessageFoundDatabaseManagePlaylistsMisc6MessageType>);
static_assert(std::is_same_v<decltype(M::Type10), M::CTarselMessageFoundDatabaseManagePlaylistsMisc7MessageType>);

// Each row pairs a call with the text expected when the message type lacks that field. Single
// values have only a getter row, as they are set through the constructors here, while lists have
// one row for reading and one for pushing. The name in the text has to match the spelling used in
// .carries.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get Name.", [](M& m) { m.GetName(); }},
    {"Unable to get PlaylistId.", [](M& m) { m.GetPlaylistId(); }},
    {"Unable to get InsertPositionEntryId.", [](M& m) { m.GetInsertPositionEntryId(); }},
    {"Unable to get ObjectIds.", [](M& m) { m.GetObjectIds(); }},
    {"Unable to set ObjectIds.", [](M& m) { m.PushObjectIds(1); }},
    {"Unable to get EntryIds.", [](M& m) { m.GetEntryIds(); }},
    {"Unable to set EntryIds.", [](M& m) { m.PushEntryIds(1); }},
    {"Unable to get CollectionId.", [](M& m) { m.GetCollectionId(); }},
    {"Unable to get PropertyIds.", [](M& m) { m.GetPropertyIds(); }},
    {"Unable to set PropertyIds.", [](M& m) { m.PushPropertyIds(1); }},
    {"Unable to get StringValues.", [](M& m) { m.GetStringValues(); }},
    {"Unable to set StringValues.", [](M& m) { m.PushStringValues(L"x"); }},
    {"Unable to get LongValues.", [](M& m) { m.GetLongValues(); }},
    {"Unable to set LongValues.", [](M& m) { m.PushLongValues(1); }},
};

// Set and Push on the same list share one text, because it names the field and not the method. The
// result's fields can be written after construction, so single values have setter rows here too.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get PlaylistId.", [](R& r) { r.GetPlaylistId(); }},
    {"Unable to set PlaylistId.", [](R& r) { r.SetPlaylistId(1); }},
    {"Unable to get ObjectIds.", [](R& r) { r.GetObjectIds(); }},
    {"Unable to set ObjectIds.", [](R& r) { r.SetObjectIds({1}); }},
    {"Unable to set ObjectIds.", [](R& r) { r.PushObjectIds(1); }},
    {"Unable to get EntryIds.", [](R& r) { r.GetEntryIds(); }},
    {"Unable to set EntryIds.", [](R& r) { r.SetEntryIds({1}); }},
    {"Unable to set EntryIds.", [](R& r) { r.PushEntryIds(1); }},
    {"Unable to get Name.", [](R& r) { r.GetName(); }},
    {"Unable to set Name.", [](R& r) { r.SetName(L"x"); }},
    {"Unable to get CollectionIds.", [](R& r) { r.GetCollectionIds(); }},
    {"Unable to set CollectionIds.", [](R& r) { r.SetCollectionIds({1}); }},
    {"Unable to set CollectionIds.", [](R& r) { r.PushCollectionIds(1); }},
};

TEST(FoundDatabaseManagePlaylists, Identity)
{
    // Class name, GUID text and ReadId instantiation belong together in each row; swapping the two
    // GUIDs would still compile and only show up when the test runs.
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseManagePlaylists", "{3984E6FD-D186-4743-8F82-9DFFAADD65BD}", ReadId<M>},
        {"CTarselMessageFoundDatabaseManagePlaylistsResult", "{043F7E4B-B78A-4DD2-B3E4-8A353A973E7E}", ReadId<R>},
    });
}

// Each type writes its own selection of keys: 10 name, 11 playlist, 12 insert position, 13
// objects, 14 entries, 15 collection, 16 property ids, 17 string values, 18 long values. The bag
// lists are given in writing order, and the script arguments follow that order after the type.
// Types 0, 11 and -1 write key 0 alone, even when, as with the retyped messages, a playlist id is
// held inside.
TEST(FoundDatabaseManagePlaylists, Request)
{
    const Case<M> cases[] = {
        {.name = "type 1, name and property lists",
         .make =
             [] {
                 return M(M::Type1, L"Fr\u00fchling", {3, 4}, {L"a", L"\u266b"}, {0, 9});
             },
         .bag = {Long(0, 1),
                 Text(10, "Fr\u00fchling"),
                 Vector(16, VT_I4, {3, 4}),
                 Vector(17, VT_BSTR, {"a", "\u266b"}),
                 Vector(18, VT_I4, {0, 9})},
         .script = Constructed(kTag, {1, "Fr\u00fchling", Array({3, 4}), Array({"a", "\u266b"}), Array({0, 9})}),
         .argumentNames = {"Name", "PropertyIds", "StringValues", "LongValues"},
         .carries = {"Name", "PropertyIds", "StringValues", "LongValues"}},
        {.name = "type 1 from its name alone",
         .make = [] { return M(M::Type1, L"n"); },
         .bag =
             {Long(0, 1), Text(10, "n"), Vector(16, VT_EMPTY, {}), Vector(17, VT_EMPTY, {}), Vector(18, VT_EMPTY, {})},
         .script = Constructed(kTag, {1, "n", Array({}), Array({}), Array({})}),
         .argumentNames = {"Name", "PropertyIds", "StringValues", "LongValues"},
         .carries = {"Name", "PropertyIds", "StringValues", "LongValues"}},
        {.name = "type 2, playlist",
         .make = [] { return M(M::Type2, 21); },
         .bag = {Long(0, 2), Long(11, 21)},
         .script = Constructed(kTag, {2, 21}),
         .argumentNames = {"PlaylistId"},
         .carries = {"PlaylistId"}},
        {.name = "type 6, playlist",
         .make = [] { return M(M::Type6, 22); },
         .bag = {Long(0, 6), Long(11, 22)},
         .script = Constructed(kTag, {6, 22}),
         .argumentNames = {"PlaylistId"},
         .carries = {"PlaylistId"}},
        {.name = "type 7, playlist",
         .make = [] { return M(M::Type7, 23); },
         .bag = {Long(0, 7), Long(11, 23)},
         .script = Constructed(kTag, {7, 23}),
         .argumentNames = {"PlaylistId"},
         .carries = {"PlaylistId"}},
        {.name = "type 3, playlist, position, objects",
         .make =
             [] {
                 // Playlist 21 goes to key 11, position 5 to key 12 and the objects {7, 8} to key
                 // 13. Type 5 has the same argument shape but sends its list to key 14 as entries.
                 return M(M::Type3, 21, 5, {7, 8});
             },
         .bag = {Long(0, 3), Long(11, 21), Long(12, 5), Vector(13, VT_I4, {7, 8})},
         .script = Constructed(kTag, {3, 21, 5, Array({7, 8})}),
         .argumentNames = {"PlaylistId", "InsertPositionEntryId", "ObjectIds"},
         .carries = {"PlaylistId", "InsertPositionEntryId", "ObjectIds"}},
        {.name = "type 3 without objects",
         .make = [] { return M(M::Type3, 21, 5); },
         .bag = {Long(0, 3), Long(11, 21), Long(12, 5), Vector(13, VT_EMPTY, {})},
         .script = Constructed(kTag, {3, 21, 5, Array({})}),
         .argumentNames = {"PlaylistId", "InsertPositionEntryId", "ObjectIds"},
         .carries = {"PlaylistId", "InsertPositionEntryId", "ObjectIds"}},
        {.name = "type 4, playlist and entries",
         .make =
             [] {
                 // The list lands under key 14 as entry ids. If it is left out, as in the next
                 // case, the key is still written with an empty vector, which is how type 4
                 // differs in the bag from the playlist-only types 2, 6 and 7.
                 return M(M::Type4, 21, {30, 31});
             },
         .bag = {Long(0, 4), Long(11, 21), Vector(14, VT_I4, {30, 31})},
         .script = Constructed(kTag, {4, 21, Array({30, 31})}),
         .argumentNames = {"PlaylistId", "EntryIds"},
         .carries = {"PlaylistId", "EntryIds"}},
        {.name = "type 4 without entries",
         .make = [] { return M(M::Type4, 21); },
         .bag = {Long(0, 4), Long(11, 21), Vector(14, VT_EMPTY, {})},
         .script = Constructed(kTag, {4, 21, Array({})}),
         .argumentNames = {"PlaylistId", "EntryIds"},
         .carries = {"PlaylistId", "EntryIds"}},
        {.name = "type 5, playlist, position, entries",
         .make = [] { return M(M::Type5, 21, 6, {32}); },
         .bag = {Long(0, 5), Long(11, 21), Long(12, 6), Vector(14, VT_I4, {32})},
         .script = Constructed(kTag, {5, 21, 6, Array({32})}),
         .argumentNames = {"PlaylistId", "InsertPositionEntryId", "EntryIds"},
         .carries = {"PlaylistId", "InsertPositionEntryId", "EntryIds"}},
        {.name = "type 5 without entries",
         .make = [] { return M(M::Type5, 21, 6); },
         .bag = {Long(0, 5), Long(11, 21), Long(12, 6), Vector(14, VT_EMPTY, {})},
         .script = Constructed(kTag, {5, 21, 6, Array({})}),
         .argumentNames = {"PlaylistId", "InsertPositionEntryId", "EntryIds"},
         .carries = {"PlaylistId", "InsertPositionEntryId", "EntryIds"}},
        {.name = "type 8 writes the playlist before the name",
         .make = [] { return M(M::Type8, 21, L"Neu"); },
         .bag = {Long(0, 8), Long(11, 21), Text(10, "Neu")},
         .script = Constructed(kTag, {8, 21, "Neu"}),
         .argumentNames = {"PlaylistId", "Name"},
         .carries = {"PlaylistId", "Name"}},
        {.name = "type 9, playlist and collection",
         .make = [] { return M(M::Type9, 21, 40); },
         .bag = {Long(0, 9), Long(11, 21), Long(15, 40)},
         .script = Constructed(kTag, {9, 21, 40}),
         .argumentNames = {"PlaylistId", "CollectionId"},
         .carries = {"PlaylistId", "CollectionId"}},
        {.name = "type 10, playlist and objects",
         .make =
             [] {
                 // Same shape as type 4, but the ids are objects under key 13, and no insert
                 // position is written, unlike type 3.
                 return M(M::Type10, 21, {1, 2, 3});
             },
         .bag = {Long(0, 10), Long(11, 21), Vector(13, VT_I4, {1, 2, 3})},
         .script = Constructed(kTag, {10, 21, Array({1, 2, 3})}),
         .argumentNames = {"PlaylistId", "ObjectIds"},
         .carries = {"PlaylistId", "ObjectIds"}},
        {.name = "type 10 without objects",
         .make = [] { return M(M::Type10, 21); },
         .bag = {Long(0, 10), Long(11, 21), Vector(13, VT_EMPTY, {})},
         .script = Constructed(kTag, {10, 21, Array({})}),
         .argumentNames = {"PlaylistId", "ObjectIds"},
         .carries = {"PlaylistId", "ObjectIds"}},
        {.name = "type 11", .make = [] { return Retyped(M(M::Type2, 1), 11); }, .bag = {Long(0, 11)}},
        {.name = "type 0", .make = [] { return Retyped(M(M::Type2, 1), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table works together with each case's .carries list: type 2, for instance,
    // names only PlaylistId, so the other fields don't belong to it. The path is a plain string
    // that has to follow the source file if it moves.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManagePlaylists.cpp"});
}

// The result numbers its keys differently from the request: 10 playlist, 11 objects, 12 entries,
// 13 name, 14 collections. Types 2, 4, 5 and 8 have no extra fields but still a script form,
// whereas types 11 and -1 state only the bag.
TEST(FoundDatabaseManagePlaylists, Result)
{
    const Case<R> cases[] = {
        {.name = "type 1, the new playlist",
         .make =
             [] {
                 // The type has to be in place before the setter is called, because the result's
                 // setters check it; SetPlaylistId on a type 6 result throws, as ResultFromRequest
                 // shows.
                 R r = ResultOfType<R>(1, 0, "made");
                 r.SetPlaylistId(50);
                 return r;
             },
         .bag = ResultBag(1, 0, "made", {Long(10, 50)}),
         .script = ResultObject(kResultTag, 1, 0, "made", {{"PlaylistId", 50}}),
         .carries = {"PlaylistId"}},
        {.name = "type 3, objects and entries",
         .make =
             [] {
                 // Objects are set as a whole and entries pushed singly, which covers both ways of
                 // writing: {1, 2} under key 11 and {3} under key 12.
                 R r = ResultOfType<R>(3);
                 r.SetObjectIds({1, 2});
                 r.PushEntryIds(3);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Vector(11, VT_I4, {1, 2}), Vector(12, VT_I4, {3})}),
         .script = ResultObject(kResultTag, 3, 0, "", {{"ObjectIds", Array({1, 2})}, {"EntryIds", Array({3})}}),
         .carries = {"ObjectIds", "EntryIds"}},
        {.name = "type 10, objects and entries",
         .make =
             [] {
                 // Type 10 has the same fields as type 3, filled here the other way round. Setting
                 // an empty entry list is allowed, and it still appears in the bag as VT_EMPTY and
                 // in the script object as an empty array.
                 R r = ResultOfType<R>(10);
                 r.PushObjectIds(4);
                 r.SetEntryIds({});
                 return r;
             },
         .bag = ResultBag(10, 0, "", {Vector(11, VT_I4, {4}), Vector(12, VT_EMPTY, {})}),
         .script = ResultObject(kResultTag, 10, 0, "", {{"ObjectIds", Array({4})}, {"EntryIds", Array({})}}),
         .carries = {"ObjectIds", "EntryIds"}},
        {.name = "type 6, a name",
         .make =
             [] {
                 R r = ResultOfType<R>(6);
                 r.SetName(L"Sommer \u2600");
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Text(13, "Sommer \u2600")}),
         .script = ResultObject(kResultTag, 6, 0, "", {{"Name", "Sommer \u2600"}}),
         .carries = {"Name"}},
        {.name = "type 7, objects",
         .make =
             [] {
                 R r = ResultOfType<R>(7);
                 r.SetObjectIds({9});
                 return r;
             },
         .bag = ResultBag(7, 0, "", {Vector(11, VT_I4, {9})}),
         .script = ResultObject(kResultTag, 7, 0, "", {{"ObjectIds", Array({9})}}),
         .carries = {"ObjectIds"}},
        {.name = "type 9, objects and collections",
         .make =
             [] {
                 // The repeated collection id is deliberate test data: {1, 1} must come out with
                 // both elements, so duplicates aren't merged.
                 R r = ResultOfType<R>(9);
                 r.SetObjectIds({9});
                 r.SetCollectionIds({1, 1});
                 return r;
             },
         .bag = ResultBag(9, 0, "", {Vector(11, VT_I4, {9}), Vector(14, VT_I4, {1, 1})}),
         .script = ResultObject(kResultTag, 9, 0, "", {{"ObjectIds", Array({9})}, {"CollectionIds", Array({1, 1})}}),
         .carries = {"ObjectIds", "CollectionIds"}},
        {.name = "type 2",
         .make = [] { return ResultOfType<R>(2, 1, "a"); },
         .bag = ResultBag(2, 1, "a"),
         .script = ResultObject(kResultTag, 2, 1, "a")},
        {.name = "type 4",
         .make = [] { return ResultOfType<R>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(kResultTag, 4, 0, "")},
        {.name = "type 5",
         .make = [] { return ResultOfType<R>(5); },
         .bag = ResultBag(5, 0, ""),
         .script = ResultObject(kResultTag, 5, 0, "")},
        {.name = "type 8",
         .make = [] { return ResultOfType<R>(8); },
         .bag = ResultBag(8, 0, ""),
         .script = ResultObject(kResultTag, 8, 0, "")},
        {.name = "type 11", .make = [] { return ResultOfType<R>(11); }, .bag = ResultBag(11, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // Same arrangement as for the request, but with the result's own accessor table. The path is
    // the same because it names one source file for both classes.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManagePlaylists.cpp"});
}

TEST(FoundDatabaseManagePlaylists, BagReadingStopsAtTheFirstMissingKey)
{
    // Type 3 reads keys 11, 12 and 13 in that order, and this bag leaves out 12. The object list
    // under 13 is present on purpose, to show that it isn't reached.
    OwnedBag type3;
    type3.info.AddLongValue(0, 3);
    type3.info.AddLongValue(11, 70);
    type3.info.AddLongVector(13, {1});
    M m(M::Type3, 1, 2, {5});
    // Reading isn't all or nothing: playlist 70 has replaced 1 by the time key 12 is found
    // missing, while position 2 and the objects {5} keep their old values. After E_FAIL the
    // message can hold a mix of old and new fields.
    EXPECT_EQ(m.SetMessageInfo(type3.info), E_FAIL);
    EXPECT_EQ(m.GetPlaylistId(), 70);
    EXPECT_EQ(m.GetInsertPositionEntryId(), 2);
    EXPECT_EQ(m.GetObjectIds(), (std::vector<long>{5}));

    // Type 8 reads the playlist before the name, the same order in which it writes them. With key
    // 11 missing, the new name under key 10 is never taken and the old one stays. Reading the name
    // first would break this expectation.
    OwnedBag type8;
    type8.info.AddLongValue(0, 8);
    type8.info.AddWStringValue(10, L"new");
    M renamed(M::Type8, 1, L"old");
    EXPECT_EQ(renamed.SetMessageInfo(type8.info), E_FAIL);
    EXPECT_EQ(renamed.GetName(), L"old");
}

TEST(FoundDatabaseManagePlaylists, UnknownTypeFromBagOrScriptSetsTheTypeAlone)
{
    // Type 12 isn't known to the request, yet reading it counts as success. Only the type is taken
    // over and the 99 under key 11 is ignored, so S_OK alone doesn't prove that any field was
    // read.
    OwnedBag bag;
    bag.info.AddLongValue(0, 12);
    bag.info.AddLongValue(11, 99);
    M m(M::Type2, 5);
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetType(), 12);
    // GetPlaylistId depends on the type and type 12 doesn't have the field, so the message is
    // turned back to type 2 to look at the stored value, which is still the 5 from the
    // constructor.
    EXPECT_EQ(Retyped(m, 2).GetPlaylistId(), 5);

    // The same rule holds for a script object: an unknown msgType, here a negative one, is stored
    // as it is, and the offered PlaylistId 99 is left unread.
    M fromScript(M::Type2, 5);
    FromScript(fromScript, Plain({{"msgType", -3}, {"PlaylistId", 99}}));
    EXPECT_EQ(fromScript.GetType(), -3);
    EXPECT_EQ(Retyped(fromScript, 2).GetPlaylistId(), 5);
}

TEST(FoundDatabaseManagePlaylists, ResultFromRequest)
{
    // A result built from a request takes over its type, and that type then decides which fields
    // may be set. Type 6 accepts a name but refuses a playlist id with CTarselException, even
    // though the request itself was made with playlist 5.
    M request(M::Type6, 5);
    R r(request);
    EXPECT_EQ(r.GetType(), 6);
    EXPECT_NO_THROW(r.SetName(L"x"));
    EXPECT_EQ(r.GetName(), L"x");
    EXPECT_THROW(r.SetPlaylistId(1), CTarselException);
}

}  // namespace
