// Playlist and collection listing, and the playlist change notice.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicPlaylistChangeNotifyAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using List = CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync;
using ListResult = CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncResult;
using Notice = CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync;

// Script constructor names shared by the three case tables of this namespace. The request, its
// result and the change notice each have one, and the expected script objects repeat these
// spellings.
const std::vector<std::string> kConstructors{"LibraryAppLogicListPlaylistsAndCollectionsSync",
                                             "LibraryAppLogicListPlaylistsAndCollectionsSyncResultByType",
                                             "LibraryAppLogicPlaylistChangeNotifyAsync"};

static_assert(std::is_same_v<decltype(&ListResult::GetPlaylistIDs), const std::vector<long>& (ListResult::*)() const>);
static_assert(
    std::is_same_v<decltype(&ListResult::GetNames), const std::vector<std::wstring>& (ListResult::*)() const>);
// The result has a setter that takes a whole list next to an appender for one element. Both take
// const references, and these checks hold the two forms apart.
static_assert(std::is_same_v<decltype(&ListResult::SetPlaylistIDs), void (ListResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&ListResult::SetCollectionIDs), void (ListResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&ListResult::SetNames), void (ListResult::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&ListResult::PushNames), void (ListResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&ListResult::PushPlaylistIDs), void (ListResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Notice::GetPlaylistID), long (Notice::*)() const>);
// GetName returns a copy, whereas GetNames of the result returns a reference to a list.
static_assert(std::is_same_v<decltype(&Notice::GetName), std::wstring (Notice::*)() const>);

TEST(LibraryPlaylistListing, Identity)
{
    // All three messages report different identifiers, so here a request and its result can be
    // told apart by that value.
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync",
         "{C66CFEC3-4528-4990-83A5-6A28CA6CBD68}",
         ReadId<List>},
        {"CTarselMessageLibraryAppLogicListPlaylistsAndCollectionsSyncResult",
         "{CD23FEEE-96EC-4712-8542-BDC574FE7A1E}",
         ReadId<ListResult>},
        {"CTarselMessageLibraryAppLogicPlaylistChangeNotifyAsync",
         "{97B9BD17-6B66-4C6D-B65C-BA98FDE1A0D3}",
         ReadId<Notice>},
    });
    // These numbers are what a bag holds under key 0, so they have to stay as they are for
    // messages that travel between both sides.
    EXPECT_EQ(List::Type1, 1);
    EXPECT_EQ(List::Type2, 2);
    EXPECT_EQ(Notice::Type1, 1);
    EXPECT_EQ(Notice::Type2, 2);
    EXPECT_EQ(Notice::Type3, 3);
}

TEST(LibraryPlaylistListing, Request)
{
    const std::string tag = "LibraryAppLogicListPlaylistsAndCollectionsSync";
    // The request consists of its type alone. Types 1 and 2 reach the script side, while type 3
    // and the default type -1 are written to a bag without a script object.
    const Case<List> cases[] = {
        {.name = "type 1",
         .make = [] { return List(List::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 2",
         .make = [] { return List(List::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed(tag, {2})},
        {.name = "type 3", .make = [] { return Retyped(List(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return List(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});
    EXPECT_EQ(BagResult(Retyped(List(), 3)), S_OK);
    // Starting from type 2, not from a default message, shows that an empty bag leaves the type
    // alone: a reset to -1 would be noticed. The missing key 0 is not reported as an error.
    List kept(List::Type2);
    OwnedBag empty;
    EXPECT_EQ(kept.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(kept.GetType(), 2);
}

// The setter and the appender of a list share one error text, so it does not tell which of the two
// was refused. PlaylistIDs belongs to type 1 and CollectionIDs to type 2. Names has no entry
// because it is open for every type.
const std::vector<Accessor<ListResult>> kListResultAccessors{
    {"Unable to get PlaylistIDs.", [](ListResult& r) { r.GetPlaylistIDs(); }},
    {"Unable to set PlaylistIDs.", [](ListResult& r) { r.SetPlaylistIDs({1}); }},
    {"Unable to set PlaylistIDs.", [](ListResult& r) { r.PushPlaylistIDs(1); }},
    {"Unable to get CollectionIDs.", [](ListResult& r) { r.GetCollectionIDs(); }},
    {"Unable to set CollectionIDs.", [](ListResult& r) { r.SetCollectionIDs({1}); }},
    {"Unable to set CollectionIDs.", [](ListResult& r) { r.PushCollectionIDs(1); }},
};

TEST(LibraryPlaylistListing, Result)
{
    const std::string tag = "LibraryAppLogicListPlaylistsAndCollectionsSyncResultByType";
    // PlaylistIDs has key 10, CollectionIDs key 11 and Names key 12. Types 1 and 2 write one of
    // the ID lists together with the names. Any other type in the table writes the common result
    // fields alone.
    const Case<ListResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The result takes its type from the request. It has to be 1 before
                 // SetPlaylistIDs is called, since that setter refuses other types.
                 List request(List::Type1);
                 ListResult r(request);
                 r.SetPlaylistIDs({3, 4});
                 r.SetNames({L"Rock", L"Caf\u00e9"});
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_I4, {3, 4}), Vector(12, VT_BSTR, {"Rock", "Caf\u00e9"})}),
         .script =
             ResultObject(tag, 1, 0, "", {{"PlaylistIDs", Array({3, 4})}, {"Names", Array({"Rock", "Caf\u00e9"})}}),
         .carries = {"PlaylistIDs"}},
        {.name = "type 2",
         .make =
             [] {
                 // Result code 1 and the text "partial" do not keep the lists out: CollectionIDs
                 // and Names are expected both in the bag and in the script object.
                 ListResult r = ResultOfType<ListResult>(2, 1, "partial");
                 r.PushCollectionIDs(8);
                 r.PushNames(L"Jazz");
                 return r;
             },
         .bag = ResultBag(2, 1, "partial", {Vector(11, VT_I4, {8}), Vector(12, VT_BSTR, {"Jazz"})}),
         .script = ResultObject(tag, 2, 1, "partial", {{"CollectionIDs", Array({8})}, {"Names", Array({"Jazz"})}}),
         .carries = {"CollectionIDs"}},
        {.name = "type 3",
         .make =
             [] {
                 ListResult r = ResultOfType<ListResult>(3);
                 // The push succeeds for type 3, but the expected bag has no key 12. A name can
                 // thus be held by a result and still not be sent with it.
                 r.PushNames(L"n");
                 return r;
             },
         .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return ListResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(
        cases,
        {.constructors = kConstructors,
         .accessors = kListResultAccessors,
         .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicListPlaylistsAndCollectionsSync.cpp"});
}

TEST(LibraryPlaylistListing, ResultNamesWorkForEveryType)
{
    // A default result has type -1, which is enough for the names.
    ListResult r;
    r.PushNames(L"a");
    // SetNames drops the "a" pushed before it, and the later push goes behind the new list, which
    // gives b, c, d.
    r.SetNames({L"b", L"c"});
    r.PushNames(L"d");
    EXPECT_EQ(r.GetNames(), (std::vector<std::wstring>{L"b", L"c", L"d"}));

    // Arrays from a script object replace the lists.
    ListResult one = ResultOfType<ListResult>(1);
    // Both lists are filled first so that replacing can be told from appending: {1} has to become
    // {5}, not {1, 5}.
    one.PushPlaylistIDs(1);
    one.PushNames(L"x");
    FromScript(one,
               Plain({{"msgType", 1},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"PlaylistIDs", Array({5})},
                      {"Names", Array({"y"})}}));
    EXPECT_EQ(one.GetPlaylistIDs(), std::vector<long>{5});
    EXPECT_EQ(one.GetNames(), std::vector<std::wstring>{L"y"});
}

// Name is the one property tied to a type, namely 3. PlaylistID has no entry because its getter
// answers for other types too, as the test at the end shows with type 9.
const std::vector<Accessor<Notice>> kNoticeAccessors{
    {"Unable to get Name.", [](Notice& m) { m.GetName(); }},
};

TEST(LibraryPlaylistListing, ChangeNotice)
{
    const std::string tag = "LibraryAppLogicPlaylistChangeNotifyAsync";
    // PlaylistID travels under key 10 and Name under key 11. Type 4 is made from a filled type 3
    // notice, yet its expected bag has key 0 alone: the values stay in the message but are not
    // written. The playlist -5 shows that negative IDs pass unchanged.
    const Case<Notice> cases[] = {
        {.name = "type 1",
         .make = [] { return Notice(Notice::Type1, 12); },
         .bag = {Long(0, 1), Long(10, 12)},
         .script = Constructed(tag, {1, 12}),
         .argumentNames = {"PlaylistID"}},
        {.name = "type 2",
         .make = [] { return Notice(Notice::Type2, -5); },
         .bag = {Long(0, 2), Long(10, -5)},
         .script = Constructed(tag, {2, -5}),
         .argumentNames = {"PlaylistID"}},
        {.name = "type 3",
         .make = [] { return Notice(Notice::Type3, 12, L"Sommer \u2600"); },
         .bag = {Long(0, 3), Long(10, 12), Text(11, "Sommer \u2600")},
         .script = Constructed(tag, {3, 12, "Sommer \u2600"}),
         .argumentNames = {"PlaylistID", "Name"},
         .carries = {"Name"}},
        {.name = "type 4", .make = [] { return Retyped(Notice(Notice::Type3, 1, L"n"), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Notice(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table is passed because Name is refused for every type but 3, which is the one
    // case that lists it under .carries.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNoticeAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicPlaylistChangeNotifyAsync.cpp"});
}

TEST(LibraryPlaylistListing, ChangeNoticeAccessorsAndScriptReads)
{
    // Changing the type to 9 neither clears the playlist ID nor closes its getter.
    EXPECT_EQ(Retyped(Notice(Notice::Type1, 12), 9).GetPlaylistID(), 12);
    EXPECT_EQ(Notice(Notice::Type3, 1, L"n").GetName(), L"n");

    Notice m;
    // The notice starts with type -1 and takes its type from the object. That type then decides
    // which properties are read, so type 3 brings in both the ID and the name.
    FromScript(m, Plain({{"msgType", 3}, {"PlaylistID", 7}, {"Name", "neu"}}));
    EXPECT_EQ(m.GetType(), 3);
    EXPECT_EQ(m.GetPlaylistID(), 7);
    EXPECT_EQ(m.GetName(), L"neu");
    // Type 5 is stored although it is not a known one, but its PlaylistID of 8 is passed over and
    // the 7 from the previous read remains. After such a read the type and the ID come from
    // different objects.
    FromScript(m, Plain({{"msgType", 5}, {"PlaylistID", 8}}));
    EXPECT_EQ(m.GetType(), 5);
    EXPECT_EQ(m.GetPlaylistID(), 7);
}

}  // namespace
