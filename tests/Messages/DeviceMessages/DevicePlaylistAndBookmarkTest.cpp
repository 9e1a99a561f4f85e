// Playlist and bookmark management commands and notices.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDevicePlaylistAndBookmarkManagement.h"
#include "Messages/DeviceMessages/TarselMessageDevicePlaylistAndBookmarkManagementNotify.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using C = CTarselMessageDevicePlaylistAndBookmarkManagement;
using N = CTarselMessageDevicePlaylistAndBookmarkManagementNotify;
using Texts = std::vector<std::wstring>;
using Longs = std::vector<long>;

// Commands and notices share this list, while each table builds its scripts with its own tag, kTag
// or kNoticeTag. The tags must stay equal to the entries here.
const std::vector<std::string> kConstructors{"DevicePlaylistAndBookmarkManagement",
                                             "DevicePlaylistAndBookmarkManagementNotify"};
const std::string kTag = "DevicePlaylistAndBookmarkManagement";
const std::string kNoticeTag = "DevicePlaylistAndBookmarkManagementNotify";

static_assert(std::is_same_v<decltype(&C::GetDeviceID), long (C::*)() const>);
// The list getter hands out a const reference, so the caller gets no copy of its own and can
// change the list only through the Push methods.
static_assert(std::is_same_v<decltype(&C::GetItemIDList), const Longs& (C::*)() const>);
static_assert(std::is_same_v<decltype(&C::PushMetaValueList), void (C::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&C::GetCookie), long (C::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetResult), long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::PushPlaylistIDList), void (N::*)(const long&)>);

TEST(DevicePlaylistAndBookmark, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDevicePlaylistAndBookmarkManagement", "{30134F78-479F-4E1D-AB92-5773B481A0BF}", ReadId<C>},
        {"CTarselMessageDevicePlaylistAndBookmarkManagementNotify",
         "{790D1040-D3E2-4ED2-8DF6-AD937A9EB1DA}",
         ReadId<N>},
    });
}

// Scalars have a getter entry only, as they are set through the constructors; the lists also have
// a Push entry, whose message says "set". DeviceID is left out because it can be read under any
// type, which the retyped message of type 20 below checks.
const std::vector<Accessor<C>> kCommandAccessors{
    {"Unable to get PlaylistID.", [](C& m) { m.GetPlaylistID(); }},
    {"Unable to get PlaylistType.", [](C& m) { m.GetPlaylistType(); }},
    {"Unable to get ItemIDList.", [](C& m) { m.GetItemIDList(); }},
    {"Unable to set ItemIDList.", [](C& m) { m.PushItemIDList(1); }},
    {"Unable to get MetaLabelList.", [](C& m) { m.GetMetaLabelList(); }},
    {"Unable to set MetaLabelList.", [](C& m) { m.PushMetaLabelList(L"x"); }},
    {"Unable to get MetaValueList.", [](C& m) { m.GetMetaValueList(); }},
    {"Unable to set MetaValueList.", [](C& m) { m.PushMetaValueList(L"x"); }},
    {"Unable to get PlaylistIDList.", [](C& m) { m.GetPlaylistIDList(); }},
    {"Unable to set PlaylistIDList.", [](C& m) { m.PushPlaylistIDList(1); }},
    {"Unable to get BookmarkID.", [](C& m) { m.GetBookmarkID(); }},
    {"Unable to get Cookie.", [](C& m) { m.GetCookie(); }},
};

C ShortPlaylist()
{
    // What the plain numbers mean depends on the type. For types 3 and 4 they are device, playlist
    // and cookie; for type 6 the third argument is a bookmark; for types 7 and 8 the last two are
    // playlist type and playlist. All are integers, so the compiler can't catch a mix-up.
    C c(C::Type3, 2, 40, 99);
    // The items are pushed one at a time and must come out in this order, as {1, 2, 3} under key
    // 13. The two text lists stay empty.
    c.PushItemIDList(1);
    c.PushItemIDList(2);
    c.PushItemIDList(3);
    return c;
}

TEST(DevicePlaylistAndBookmark, Command)
{
    // Both type 3 cases use these names, which stand in the order of the script arguments after
    // the type. The carries lists leave out DeviceID, since it doesn't depend on the type.
    const std::vector<std::string> withLists{
        "DeviceID", "PlaylistID", "ItemIDList", "MetaLabelList", "MetaValueList", "Cookie"};
    // Bag entries are listed in the order of the constructor's arguments, not by rising key. An
    // empty list still takes its place: it is expected under its key as VT_EMPTY rather than VT_I4
    // or VT_BSTR, and as an empty array in the script. Type 2 is the one known type with nothing
    // but the device. Type 9 starts with device 2 and cookie 99, but is expected to write only its
    // type.
    const Case<C> cases[] = {
        {.name = "type 1",
         .make = [] { return C(C::Type1, 2, 99); },
         .bag = {Long(0, 1), Long(10, 2), Long(18, 99)},
         .script = Constructed(kTag, {1, 2, 99}),
         .argumentNames = {"DeviceID", "Cookie"},
         .carries = {"Cookie"}},
        {.name = "type 2",
         .make = [] { return C(C::Type2, 2); },
         .bag = {Long(0, 2), Long(10, 2)},
         .script = Constructed(kTag, {2, 2}),
         .argumentNames = {"DeviceID"}},
        {.name = "type 3",
         .make = [] { return C(C::Type3, 2, 40, Longs{7}, Texts{L"Name"}, Texts{L"Mix \u00e4"}, 99); },
         .bag = {Long(0, 3),
                 Long(10, 2),
                 Long(11, 40),
                 Vector(13, VT_I4, {7}),
                 Vector(14, VT_BSTR, {"Name"}),
                 Vector(15, VT_BSTR, {"Mix \u00e4"}),
                 Long(18, 99)},
         .script = Constructed(kTag, {3, 2, 40, Array({7}), Array({"Name"}), Array({"Mix \u00e4"}), 99}),
         .argumentNames = withLists,
         .carries = {"PlaylistID", "ItemIDList", "MetaLabelList", "MetaValueList", "Cookie"}},
        {.name = "type 3, short form with three items",
         .make = ShortPlaylist,
         .bag = {Long(0, 3),
                 Long(10, 2),
                 Long(11, 40),
                 Vector(13, VT_I4, {1, 2, 3}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {}),
                 Long(18, 99)},
         .script = Constructed(kTag, {3, 2, 40, Array({1, 2, 3}), Array({}), Array({}), 99}),
         .argumentNames = withLists,
         .carries = {"PlaylistID", "ItemIDList", "MetaLabelList", "MetaValueList", "Cookie"}},
        {.name = "type 4",
         .make = [] { return C(C::Type4, 2, 40, 99); },
         .bag = {Long(0, 4), Long(10, 2), Long(11, 40), Long(18, 99)},
         .script = Constructed(kTag, {4, 2, 40, 99}),
         .argumentNames = {"DeviceID", "PlaylistID", "Cookie"},
         .carries = {"PlaylistID", "Cookie"}},
        {.name = "type 5",
         .make =
             [] {
                 // Several playlists go to key 16 as one list, while a single playlist has key 11.
                 // Two different ids, 40 and 41, also show that the order is kept.
                 return C(C::Type5, 2, Longs{40, 41}, 99);
             },
         .bag = {Long(0, 5), Long(10, 2), Vector(16, VT_I4, {40, 41}), Long(18, 99)},
         .script = Constructed(kTag, {5, 2, Array({40, 41}), 99}),
         .argumentNames = {"DeviceID", "PlaylistIDList", "Cookie"},
         .carries = {"PlaylistIDList", "Cookie"}},
        {.name = "type 5, short form",
         .make = [] { return C(C::Type5, 2, 99); },
         .bag = {Long(0, 5), Long(10, 2), Vector(16, VT_EMPTY, {}), Long(18, 99)},
         .script = Constructed(kTag, {5, 2, Array({}), 99}),
         .argumentNames = {"DeviceID", "PlaylistIDList", "Cookie"},
         .carries = {"PlaylistIDList", "Cookie"}},
        // The bookmark (key 17) before the lists (keys 13 to 15).
        {.name = "type 6",
         .make = [] { return C(C::Type6, 2, 60, Longs{7}, Texts{L"Pos"}, Texts{L"12"}, 99); },
         .bag = {Long(0, 6),
                 Long(10, 2),
                 Long(17, 60),
                 Vector(13, VT_I4, {7}),
                 Vector(14, VT_BSTR, {"Pos"}),
                 Vector(15, VT_BSTR, {"12"}),
                 Long(18, 99)},
         .script = Constructed(kTag, {6, 2, 60, Array({7}), Array({"Pos"}), Array({"12"}), 99}),
         .argumentNames = {"DeviceID", "BookmarkID", "ItemIDList", "MetaLabelList", "MetaValueList", "Cookie"},
         .carries = {"BookmarkID", "ItemIDList", "MetaLabelList", "MetaValueList", "Cookie"}},
        {.name = "type 6, short form",
         .make = [] { return C(C::Type6, 2, 60, 99); },
         .bag = {Long(0, 6),
                 Long(10, 2),
                 Long(17, 60),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {}),
                 Long(18, 99)},
         .script = Constructed(kTag, {6, 2, 60, Array({}), Array({}), Array({}), 99}),
         .argumentNames = {"DeviceID", "BookmarkID", "ItemIDList", "MetaLabelList", "MetaValueList", "Cookie"},
         .carries = {"BookmarkID", "ItemIDList", "MetaLabelList", "MetaValueList", "Cookie"}},
        // The playlist's type (key 12) before its id (key 11); no cookie.
        {.name = "type 7",
         .make = [] { return C(C::Type7, 2, 1, 40, Texts{L"Name"}, Texts{L"Neu"}); },
         .bag = {Long(0, 7),
                 Long(10, 2),
                 Long(12, 1),
                 Long(11, 40),
                 Vector(14, VT_BSTR, {"Name"}),
                 Vector(15, VT_BSTR, {"Neu"})},
         .script = Constructed(kTag, {7, 2, 1, 40, Array({"Name"}), Array({"Neu"})}),
         .argumentNames = {"DeviceID", "PlaylistType", "PlaylistID", "MetaLabelList", "MetaValueList"},
         .carries = {"PlaylistType", "PlaylistID", "MetaLabelList", "MetaValueList"}},
        {.name = "type 7, short form",
         .make = [] { return C(C::Type7, 2, 1, 40); },
         .bag =
             {Long(0, 7), Long(10, 2), Long(12, 1), Long(11, 40), Vector(14, VT_EMPTY, {}), Vector(15, VT_EMPTY, {})},
         .script = Constructed(kTag, {7, 2, 1, 40, Array({}), Array({})}),
         .argumentNames = {"DeviceID", "PlaylistType", "PlaylistID", "MetaLabelList", "MetaValueList"},
         .carries = {"PlaylistType", "PlaylistID", "MetaLabelList", "MetaValueList"}},
        {.name = "type 8",
         .make =
             [] {
                 // The list comes last here, after playlist type 1 and playlist 40, and lands at
                 // key 13, the same key that types 3 and 6 use for their items. Type 8 has neither
                 // text lists nor a cookie.
                 return C(C::Type8, 2, 1, 40, Longs{5, 6});
             },
         .bag = {Long(0, 8), Long(10, 2), Long(12, 1), Long(11, 40), Vector(13, VT_I4, {5, 6})},
         .script = Constructed(kTag, {8, 2, 1, 40, Array({5, 6})}),
         .argumentNames = {"DeviceID", "PlaylistType", "PlaylistID", "ItemIDList"},
         .carries = {"PlaylistType", "PlaylistID", "ItemIDList"}},
        {.name = "type 8, short form",
         .make = [] { return C(C::Type8, 2, 1, 40); },
         .bag = {Long(0, 8), Long(10, 2), Long(12, 1), Long(11, 40), Vector(13, VT_EMPTY, {})},
         .script = Constructed(kTag, {8, 2, 1, 40, Array({})}),
         .argumentNames = {"DeviceID", "PlaylistType", "PlaylistID", "ItemIDList"},
         .carries = {"PlaylistType", "PlaylistID", "ItemIDList"}},
        {.name = "type 9", .make = [] { return Retyped(C(C::Type1, 2, 99), 9); }, .bag = {Long(0, 9)}},
        {.name = "default", .make = [] { return C(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kCommandAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDevicePlaylistAndBookmarkManagement.cpp"});
}

TEST(DevicePlaylistAndBookmark, CommandAccessorsAndLists)
{
    // Each argument of the long form has its own value, so a constructor that stored one in the
    // wrong field would show up in the getters below. The object is const, which also requires
    // these getters to be const.
    const C bookmark(C::Type6, 2, 60, Longs{7}, Texts{L"Pos"}, Texts{L"12"}, 99);
    EXPECT_EQ(bookmark.GetBookmarkID(), 60);
    EXPECT_EQ(bookmark.GetItemIDList(), (Longs{7}));
    EXPECT_EQ(bookmark.GetMetaLabelList(), (Texts{L"Pos"}));
    EXPECT_EQ(bookmark.GetMetaValueList(), (Texts{L"12"}));
    EXPECT_EQ(bookmark.GetCookie(), 99);
    // Playlist type and playlist are neighbouring integers in the constructor; 1 and 40 differ so
    // that a swap is noticed.
    const C typed(C::Type8, 2, 1, 40);
    EXPECT_EQ(typed.GetPlaylistType(), 1);
    EXPECT_EQ(typed.GetPlaylistID(), 40);
    EXPECT_EQ(C(C::Type5, 2, Longs{4}, 99).GetPlaylistIDList(), (Longs{4}));
    // Type 20 is unknown, yet the device given to the constructor, 12, can still be read.
    EXPECT_EQ(Retyped(C(C::Type1, 12, 99), 20).GetDeviceID(), 12);

    // A bag appends to the list; a script array replaces it.
    OwnedBag bag;
    // This bag is filled by hand for type 3 and leaves out keys 14 and 15. The load is still
    // expected to return S_OK, so missing text lists are no error.
    bag.info.AddLongValue(0, 3);
    bag.info.AddLongValue(10, 2);
    bag.info.AddLongValue(11, 40);
    bag.info.AddLongVector(13, {7, 8, 9});
    bag.info.AddLongValue(18, 99);
    // The message already holds two items before the load, which is what makes appending and
    // replacing tell apart.
    C c(C::Type3, 2, 40, Longs{1, 2}, Texts{}, Texts{}, 99);
    EXPECT_EQ(c.SetMessageInfo(bag.info), S_OK);
    // The old items 1 and 2 stay in front of 7, 8 and 9. Code that loads a second bag into the
    // same message must reckon with the items of the first. The extra parentheses are needed
    // because the macro would otherwise split its arguments at the commas inside the braces.
    EXPECT_EQ(c.GetItemIDList(), (Longs{1, 2, 7, 8, 9}));
    // The script object names every type 3 field, with empty arrays for the two text lists.
    FromScript(c,
               Plain({{"msgType", 3},
                      {"DeviceID", 2},
                      {"PlaylistID", 40},
                      {"ItemIDList", Array({4, 5, 6})},
                      {"MetaLabelList", Array({})},
                      {"MetaValueList", Array({})},
                      {"Cookie", 99}}));
    // All five earlier items are gone, and only the three from the script remain.
    EXPECT_EQ(c.GetItemIDList(), (Longs{4, 5, 6}));

    // CopyTo carries every field, also those that type 3 does not carry.
    C full(C::Type6, 2, 60, Longs{7}, Texts{L"Pos"}, Texts{L"12"}, 99);
    // Under type 3 the bookmark 60 is still stored but not carried, so a copy made by the type's
    // own fields would lose it.
    C three = Retyped(full, 3);
    Tarsel::CTarselMessage* raw = nullptr;
    three.CopyTo(&raw);
    // CopyTo hands its copy back through a raw pointer, and the caller owns it. The unique_ptr
    // takes it over at once and deletes it through the base class, even if a check below fails.
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // The cast is unchecked and relies on CopyTo having made an object of the same class.
    // BookmarkID belongs to type 6, so the copy is turned back to that type before reading; 60
    // then proves that the hidden field came along.
    EXPECT_EQ(Retyped(static_cast<C&>(*copy), 6).GetBookmarkID(), 60);
    // There is no result to compare: the call only has to return without harm when given no place
    // for the copy.
    three.CopyTo(nullptr);

    // An unknown script type changes the type alone.
    C unknown(C::Type1, 2, 99);
    // The type -1 is also that of a default message. The script offers device 5, but the message
    // keeps its 2 even though the device is otherwise present in every known type.
    FromScript(unknown, Plain({{"msgType", -1}, {"DeviceID", 5}}));
    EXPECT_EQ(unknown.GetType(), -1);
    EXPECT_EQ(unknown.GetDeviceID(), 2);
}

// Result depends on the type here: types 1, 7 and 8 don't carry it. The notice has just one list,
// so there is a single Push entry. As with the commands, DeviceID is not listed.
const std::vector<Accessor<N>> kNoticeAccessors{
    {"Unable to get Result.", [](N& n) { n.GetResult(); }},
    {"Unable to get PlaylistID.", [](N& n) { n.GetPlaylistID(); }},
    {"Unable to get PlaylistType.", [](N& n) { n.GetPlaylistType(); }},
    {"Unable to get PlaylistIDList.", [](N& n) { n.GetPlaylistIDList(); }},
    {"Unable to set PlaylistIDList.", [](N& n) { n.PushPlaylistIDList(1); }},
    {"Unable to get BookmarkID.", [](N& n) { n.GetBookmarkID(); }},
    {"Unable to get Cookie.", [](N& n) { n.GetCookie(); }},
};

TEST(DevicePlaylistAndBookmark, Notice)
{
    // The keys are not those of the command. Here 11 is the result, 12 the playlist, 13 the
    // playlist type, 14 the playlist list, 15 the bookmark and 16 the cookie, whereas in a command
    // 16 is the playlist list and 18 the cookie. Rows can't be copied between the tables without
    // renumbering. The -7 of type 2 checks that a negative result passes through unchanged.
    const Case<N> cases[] = {
        {.name = "type 1",
         .make = [] { return N(N::Type1, 2, 99); },
         .bag = {Long(0, 1), Long(10, 2), Long(16, 99)},
         .script = Constructed(kNoticeTag, {1, 2, 99}),
         .argumentNames = {"DeviceID", "Cookie"},
         .carries = {"Cookie"}},
        {.name = "type 2",
         .make = [] { return N(N::Type2, 2, -7, 99); },
         .bag = {Long(0, 2), Long(10, 2), Long(11, -7), Long(16, 99)},
         .script = Constructed(kNoticeTag, {2, 2, -7, 99}),
         .argumentNames = {"DeviceID", "Result", "Cookie"},
         .carries = {"Result", "Cookie"}},
        // The playlist (key 12) before the result (key 11).
        {.name = "type 3",
         .make = [] { return N(N::Type3, 2, 40, 0, 99); },
         .bag = {Long(0, 3), Long(10, 2), Long(12, 40), Long(11, 0), Long(16, 99)},
         .script = Constructed(kNoticeTag, {3, 2, 40, 0, 99}),
         .argumentNames = {"DeviceID", "PlaylistID", "Result", "Cookie"},
         .carries = {"PlaylistID", "Result", "Cookie"}},
        {.name = "type 4",
         .make = [] { return N(N::Type4, 2, 40, 0, 99); },
         .bag = {Long(0, 4), Long(10, 2), Long(12, 40), Long(11, 0), Long(16, 99)},
         .script = Constructed(kNoticeTag, {4, 2, 40, 0, 99}),
         .argumentNames = {"DeviceID", "PlaylistID", "Result", "Cookie"},
         .carries = {"PlaylistID", "Result", "Cookie"}},
        {.name = "type 5",
         .make =
             [] {
                 // The list comes before the result, in the constructor as in the bag: 40 and 41
                 // go to key 14, then 1 to key 11. The short form drops only the list, so in
                 // N(N::Type5, 2, 1, 99) the 1 is the result and not a playlist, while the same
                 // position in types 7 and 8 holds the playlist type.
                 return N(N::Type5, 2, Longs{40, 41}, 1, 99);
             },
         .bag = {Long(0, 5), Long(10, 2), Vector(14, VT_I4, {40, 41}), Long(11, 1), Long(16, 99)},
         .script = Constructed(kNoticeTag, {5, 2, Array({40, 41}), 1, 99}),
         .argumentNames = {"DeviceID", "PlaylistIDList", "Result", "Cookie"},
         .carries = {"PlaylistIDList", "Result", "Cookie"}},
        {.name = "type 5, short form",
         .make = [] { return N(N::Type5, 2, 1, 99); },
         .bag = {Long(0, 5), Long(10, 2), Vector(14, VT_EMPTY, {}), Long(11, 1), Long(16, 99)},
         .script = Constructed(kNoticeTag, {5, 2, Array({}), 1, 99}),
         .argumentNames = {"DeviceID", "PlaylistIDList", "Result", "Cookie"},
         .carries = {"PlaylistIDList", "Result", "Cookie"}},
        {.name = "type 6",
         .make = [] { return N(N::Type6, 2, 60, 0, 99); },
         .bag = {Long(0, 6), Long(10, 2), Long(15, 60), Long(11, 0), Long(16, 99)},
         .script = Constructed(kNoticeTag, {6, 2, 60, 0, 99}),
         .argumentNames = {"DeviceID", "BookmarkID", "Result", "Cookie"},
         .carries = {"BookmarkID", "Result", "Cookie"}},
        {.name = "type 7",
         .make = [] { return N(N::Type7, 2, 1, 40); },
         .bag = {Long(0, 7), Long(10, 2), Long(13, 1), Long(12, 40)},
         .script = Constructed(kNoticeTag, {7, 2, 1, 40}),
         .argumentNames = {"DeviceID", "PlaylistType", "PlaylistID"},
         .carries = {"PlaylistType", "PlaylistID"}},
        {.name = "type 8",
         .make = [] { return N(N::Type8, 2, 1, 40); },
         .bag = {Long(0, 8), Long(10, 2), Long(13, 1), Long(12, 40)},
         .script = Constructed(kNoticeTag, {8, 2, 1, 40}),
         .argumentNames = {"DeviceID", "PlaylistType", "PlaylistID"},
         .carries = {"PlaylistType", "PlaylistID"}},
        {.name = "type 9", .make = [] { return Retyped(N(N::Type1, 2, 99), 9); }, .bag = {Long(0, 9)}},
        {.name = "default", .make = [] { return N(); }, .bag = {Long(0, -1)}},
    };
    // The notice has its own accessors and source file, but uses the constructor list it shares
    // with the command.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNoticeAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDevicePlaylistAndBookmarkManagementNotify.cpp"});

    // Four different values, one of them negative, make sure that device, bookmark, result and
    // cookie each reach their own getter.
    const N n(N::Type6, 2, 60, -3, 99);
    EXPECT_EQ(n.GetDeviceID(), 2);
    EXPECT_EQ(n.GetBookmarkID(), 60);
    EXPECT_EQ(n.GetResult(), -3);
    EXPECT_EQ(n.GetCookie(), 99);
    // For type 7 the same argument positions mean playlist type and playlist, with no result or
    // cookie.
    const N playlist(N::Type7, 2, 1, 40);
    EXPECT_EQ(playlist.GetPlaylistType(), 1);
    EXPECT_EQ(playlist.GetPlaylistID(), 40);
    // The short form starts with an empty list. After one push it must hold exactly {3}, so
    // neither the result 1 nor the cookie 99 has slipped into it.
    N list(N::Type5, 2, 1, 99);
    list.PushPlaylistIDList(3);
    EXPECT_EQ(list.GetPlaylistIDList(), (Longs{3}));
}

}  // namespace
