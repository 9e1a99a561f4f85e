// Database playlist and collection listing, and the playlist change notice.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseListPlaylistsAndCollections.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabasePlaylistChangeNotifyAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using List = CTarselMessageFoundDatabaseListPlaylistsAndCollections;
using ListResult = CTarselMessageFoundDatabaseListPlaylistsAndCollectionsResult;
using Notice = CTarselMessageFoundDatabasePlaylistChangeNotifyAsync;

// RunCases receives this same list in the request, result and notice tests below, so the three
// classes share one set of script names. The result is known to the script side under a name
// ending in ResultByType, which differs from its C++ class name; the expected result objects
// further down use that script name.
const std::vector<std::string> kConstructors{
    "FoundDatabaseListPlaylistsAndCollections",
    "FoundDatabaseListPlaylistsAndCollectionsResultByType",
    "FoundDatabasePlaylistChangeNotifyAsync",
};

// These checks pin the signatures at compile time, so a changed return type, argument type or
// const stops the build before a test runs. GetObjectIds returns a const reference, while
// PushObjectIds takes a single long.
static_assert(std::is_same_v<decltype(&ListResult::GetObjectIds), const std::vector<long>& (ListResult::*)() const>);
static_assert(std::is_same_v<decltype(&ListResult::SetObjectIds), void (ListResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&ListResult::PushObjectIds), void (ListResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Notice::GetPlaylistID), long (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetName), const std::wstring& (Notice::*)() const>);
// The enumerator values are part of the exchanged data: the same numbers appear under key 0 of the
// bag and as the first script constructor argument. Renumbering them would change both forms.
static_assert(List::Type1 == 1 && List::Type2 == 2 && Notice::Type1 == 1 && Notice::Type2 == 2 && Notice::Type3 == 3);
static_assert(
    std::is_same_v<decltype(List::Type2), List::CTarselMessageFoundDatabaseListPlaylistsAndCollectionsMessageType>);
static_assert(
    std::is_same_v<decltype(Notice::Type2), Notice::CTarselMessageFoundDatabasePlaylistChangeNotifyAsyncMessageType>);
// Type3 has an enum type of its own, apart from the one shared by Type1 and Type2, so overload
// resolution can tell a type 3 notice from the other two by its first argument.
static_assert(std::is_same_v<decltype(Notice::Type3),
                             Notice::CTarselMessageFoundDatabasePlaylistChangeNotifyAsyncMisc1MessageType>);

TEST(FoundDatabasePlaylistListing, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseListPlaylistsAndCollections",
         "{FF9B8ED3-5CC7-429C-8610-2A0C0930EC26}",
         ReadId<List>},
        {"CTarselMessageFoundDatabaseListPlaylistsAndCollectionsResult",
         "{C8E7248C-1895-4C4F-B3D4-0C0252CFA3BF}",
         ReadId<ListResult>},
        {"CTarselMessageFoundDatabasePlaylistChangeNotifyAsync",
         "{54B80B9D-75FB-48F1-9DB0-06283C04A5B3}",
         ReadId<Notice>},
    });
}

TEST(FoundDatabasePlaylistListing, Request)
{
    // The request is nothing but its type, so each expected bag holds one long under key 0. A
    // default request has type -1. Type 3 and the default have a bag but no script expectation,
    // since only types 1 and 2 have a script form here.
    const Case<List> cases[] = {
        {.name = "type 1",
         .make = [] { return List(List::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("FoundDatabaseListPlaylistsAndCollections", {1})},
        {.name = "type 2",
         .make = [] { return List(List::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed("FoundDatabaseListPlaylistsAndCollections", {2})},
        {.name = "type 3", .make = [] { return Retyped(List(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return List(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabasePlaylistListing, Result)
{
    // The list sits under key 10, after the three header entries. An empty list is still written,
    // but as VT_EMPTY instead of VT_I4, so a reader finds the key in both cases.
    const Case<ListResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // Setting and then pushing must keep the order: {3, 4} followed by 5 gives {3, 4,
                 // 5} in the bag and in the script array.
                 ListResult r = ResultOfType<ListResult>(1, 0, "ok");
                 r.SetObjectIds({3, 4});
                 r.PushObjectIds(5);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {3, 4, 5})}),
         .script = ResultObject(
             "FoundDatabaseListPlaylistsAndCollectionsResultByType", 1, 0, "ok", {{"ObjectIds", Array({3, 4, 5})}})},
        {.name = "type 2, empty",
         .make = [] { return ResultOfType<ListResult>(2, 7); },
         .bag = ResultBag(2, 7, "", {Vector(10, VT_EMPTY, {})}),
         .script = ResultObject(
             "FoundDatabaseListPlaylistsAndCollectionsResultByType", 2, 7, "", {{"ObjectIds", Array({})}})},
        {.name = "type 3 writes its list into the bag only",
         .make =
             [] {
                 // The list setters are not tied to types 1 and 2: the push is accepted on type 3
                 // and the value 1 reaches key 10, although no script object is expected.
                 ListResult r = ResultOfType<ListResult>(3);
                 r.PushObjectIds(1);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Vector(10, VT_I4, {1})})},
        {.name = "default",
         .make = [] { return ListResult(); },
         .bag = ResultBag(-1, 0, "", {Vector(10, VT_EMPTY, {})})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabasePlaylistListing, ResultOfAnUnknownType)
{
    // One result object passes through four reads in a row, and each expectation builds on the
    // state the previous read left behind. Moving or removing a step changes the lists expected
    // after it.
    OwnedBag bag;
    bag.info.AddLongValue(0, 5);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    bag.info.AddLongVector(10, {8, 9});
    ListResult r;
    // The value set beforehand makes appending visible. The bag adds 8 and 9 behind it, giving {1,
    // 8, 9}; a replacing read would leave {8, 9}.
    r.SetObjectIds({1});
    EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(r.GetType(), 5);
    EXPECT_EQ(r.GetObjectIds(), (std::vector<long>{1, 8, 9}));

    // For type 5 the script read takes the type, result and string but leaves ObjectIds alone. The
    // empty array is there to show it: had it been read, the list would now be empty.
    FromScript(r, Plain({{"msgType", 5}, {"Result", 3}, {"ResultString", "x"}, {"ObjectIds", Array({})}}));
    EXPECT_EQ(r.GetResult(), 3);
    EXPECT_EQ(r.GetResultString(), "x");
    EXPECT_EQ(r.GetObjectIds(), (std::vector<long>{1, 8, 9}));

    // With type 1 the script read does take the array, and it replaces the list: {1, 8, 9} becomes
    // {2}, not {1, 8, 9, 2}.
    FromScript(r, Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"ObjectIds", Array({2})}}));
    EXPECT_EQ(r.GetObjectIds(), (std::vector<long>{2}));

    // Without key 10 the list stays and the reading succeeds.
    OwnedBag noList;
    // Keys 1 and 2 are absent here as well as key 10, so this read succeeds on the type alone.
    noList.info.AddLongValue(0, 1);
    EXPECT_EQ(r.SetMessageInfo(noList.info), S_OK);
    EXPECT_EQ(r.GetObjectIds(), (std::vector<long>{2}));
}

// GetName depends on the message type, and this is the text expected when it is called on a type
// without a name. GetPlaylistID has no entry because it answers on other types too, as
// ChangeNoticeBags shows with type 9.
const std::vector<Accessor<Notice>> kNoticeAccessors{
    {"Unable to get Name.", [](Notice& m) { m.GetName(); }},
};

TEST(FoundDatabasePlaylistListing, ChangeNotice)
{
    // Key 10 holds the playlist and key 11 the name, which type 3 alone writes. The type 4 case
    // starts from a filled type 3 notice, yet its bag holds just key 0: an unknown type drops the
    // body here, while the list result above still writes its list. The value -12 shows that the
    // playlist number keeps its sign.
    const Case<Notice> cases[] = {
        {.name = "type 1",
         .make = [] { return Notice(Notice::Type1, 12); },
         .bag = {Long(0, 1), Long(10, 12)},
         .script = Constructed("FoundDatabasePlaylistChangeNotifyAsync", {1, 12}),
         .argumentNames = {"PlaylistID"}},
        {.name = "type 2",
         .make = [] { return Notice(Notice::Type2, -12); },
         .bag = {Long(0, 2), Long(10, -12)},
         .script = Constructed("FoundDatabasePlaylistChangeNotifyAsync", {2, -12}),
         .argumentNames = {"PlaylistID"}},
        {.name = "type 3, playlist and name",
         .make = [] { return Notice(Notice::Type3, 12, L"M\u00e4rz"); },
         .bag = {Long(0, 3), Long(10, 12), Text(11, "M\u00e4rz")},
         .script = Constructed("FoundDatabasePlaylistChangeNotifyAsync", {3, 12, "M\u00e4rz"}),
         .argumentNames = {"PlaylistID", "Name"},
         .carries = {"Name"}},
        {.name = "type 4", .make = [] { return Retyped(Notice(Notice::Type3, 1, L"n"), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Notice(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNoticeAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabasePlaylistChangeNotifyAsync.cpp"});
}

TEST(FoundDatabasePlaylistListing, ChangeNoticeBags)
{
    EXPECT_EQ(Notice(Notice::Type2, 6).GetPlaylistID(), 6);
    EXPECT_EQ(Notice(Notice::Type3, 7, L"n").GetPlaylistID(), 7);
    // Changing the type to 9 does not clear the stored playlist, and the getter does not check the
    // type, so 7 is still returned.
    EXPECT_EQ(Retyped(Notice(Notice::Type3, 7, L"n"), 9).GetPlaylistID(), 7);

    OwnedBag noName;
    noName.info.AddLongValue(0, 3);
    noName.info.AddLongValue(10, 40);
    Notice m(Notice::Type3, 1, L"old");
    // A failed read is not undone. Key 10 is read before the missing key 11 stops it, so the
    // playlist goes from 1 to 40 while the name remains as it was.
    EXPECT_EQ(m.SetMessageInfo(noName.info), E_FAIL);
    EXPECT_EQ(m.GetPlaylistID(), 40);
    EXPECT_EQ(m.GetName(), L"old");

    OwnedBag type2;
    type2.info.AddLongValue(0, 2);
    type2.info.AddLongValue(10, 41);
    // A type 2 read must pass over key 11 even when it is present; otherwise the name below would
    // become this text.
    type2.info.AddWStringValue(11, L"ignored");
    Notice n(Notice::Type3, 1, L"kept");
    EXPECT_EQ(n.SetMessageInfo(type2.info), S_OK);
    // After the read the notice has type 2, on which GetName is refused, so a copy is turned back
    // into type 3 to look at the stored name.
    EXPECT_EQ(Retyped(n, 3).GetName(), L"kept");
}

}  // namespace
