// Device content query and its result.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceQueryContent.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageDeviceQueryContent;
using R = CTarselMessageDeviceQueryContentResult;

// Both script names go into every run below and into ToScript, so one list serves the request and
// the result. They repeat kTag and kResultTag, so a renamed script constructor has to be changed
// in both places.
const std::vector<std::string> kConstructors{"DeviceQueryContent", "DeviceQueryContentResultByType"};
const std::string kTag = "DeviceQueryContent";
// The result's script object is called ByType, although the C++ class ends in plain Result.
// Expected request objects are built with kTag and expected result objects with this name.
const std::string kResultTag = "DeviceQueryContentResultByType";

// These asserts compare whole member function types, so a changed return type, parameter or const
// stops the build before a test runs. Taking the address this way also needs a single overload, so
// adding a second function of the same name breaks the line too.
static_assert(std::is_same_v<decltype(&M::GetDeviceID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetBookmarkID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetPlaylistType), long (M::*)() const>);
// Unlike the request's getters, the result's are not const and hand out lists by mutable
// reference. A caller can therefore change the stored list through the getter, but can't call it
// on a const result.
static_assert(std::is_same_v<decltype(&R::GetGroupTypes), std::vector<long>& (R::*)()>);
// The list setter takes a non-const reference, which a temporary can't bind to. That is why the
// code below declares a named vector before each list Set call, while Push takes a const reference
// and accepts a literal.
static_assert(std::is_same_v<decltype(&R::SetGroupTypes), void (R::*)(std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::PushGroupTypes), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetNumTracks), long (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetNumTracks), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetPlaylistName), std::wstring (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetPlaylistName), void (R::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&R::GetContentIDList), std::vector<std::wstring>& (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetContentIDList), void (R::*)(std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&R::PushContentIDList), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::SetMeteringDataPath), void (R::*)(std::wstring)>);

// The class names and ids are written out as literals instead of being taken from the headers, so
// a change on the class side shows up here as a mismatch.
TEST(DeviceQueryContent, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDeviceQueryContent", "{FC325414-87D4-4833-9EB7-6294B1164795}", ReadId<M>},
        {"CTarselMessageDeviceQueryContentResult", "{906E01D1-F365-47FB-98E8-84388F1E9D8B}", ReadId<R>},
    });
}

// Each row pairs the error text with a call that raises it when the message's type doesn't hold
// the field. The field name inside the text is the one a case lists under carries: type 3 lists
// GroupID, so GetGroupID works there and the other four calls are refused. DeviceID and BookmarkID
// have no row because they test no type.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get GroupType.", [](M& m) { m.GetGroupType(); }},
    {"Unable to get GroupID.", [](M& m) { m.GetGroupID(); }},
    {"Unable to get ItemID.", [](M& m) { m.GetItemID(); }},
    {"Unable to get PlaylistID.", [](M& m) { m.GetPlaylistID(); }},
    {"Unable to get PlaylistType.", [](M& m) { m.GetPlaylistType(); }},
};

// The type decides which fields follow the device. Types 1, 13 and 14 have none, type 2 adds
// GroupType, types 3, 5, 6 and 7 add GroupID, type 4 adds ItemID, types 8, 9 and 11 add
// PlaylistType, and types 10 and 12 add PlaylistType and PlaylistID.
TEST(DeviceQueryContent, Request)
{
    // A case states one message in several forms that have to agree. For type 2, M(M::Type2, 5, 2)
    // becomes the bag entries 0 = 2, 10 = 5 and 11 = 2, and the script arguments 2, 5, 2. The
    // argument names start at the second argument, since the first is the type itself. Types 0, 15
    // and -1 have no script form, and their bag holds the type alone, even where a device was set.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, 5); },
         .bag = {Long(0, 1), Long(10, 5)},
         .script = Constructed(kTag, {1, 5}),
         .argumentNames = {"DeviceID"}},
        {.name = "type 13",
         .make = [] { return M(M::Type13, 5); },
         .bag = {Long(0, 13), Long(10, 5)},
         .script = Constructed(kTag, {13, 5}),
         .argumentNames = {"DeviceID"}},
        {.name = "type 14",
         .make = [] { return M(M::Type14, 5); },
         .bag = {Long(0, 14), Long(10, 5)},
         .script = Constructed(kTag, {14, 5}),
         .argumentNames = {"DeviceID"}},
        {.name = "type 2",
         .make = [] { return M(M::Type2, 5, 2); },
         .bag = {Long(0, 2), Long(10, 5), Long(11, 2)},
         .script = Constructed(kTag, {2, 5, 2}),
         .argumentNames = {"DeviceID", "GroupType"},
         .carries = {"GroupType"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, 5, 30); },
         .bag = {Long(0, 3), Long(10, 5), Long(12, 30)},
         .script = Constructed(kTag, {3, 5, 30}),
         .argumentNames = {"DeviceID", "GroupID"},
         .carries = {"GroupID"}},
        {.name = "type 5",
         .make = [] { return M(M::Type5, 5, 30); },
         .bag = {Long(0, 5), Long(10, 5), Long(12, 30)},
         .script = Constructed(kTag, {5, 5, 30}),
         .argumentNames = {"DeviceID", "GroupID"},
         .carries = {"GroupID"}},
        {.name = "type 6",
         .make = [] { return M(M::Type6, 5, 30); },
         .bag = {Long(0, 6), Long(10, 5), Long(12, 30)},
         .script = Constructed(kTag, {6, 5, 30}),
         .argumentNames = {"DeviceID", "GroupID"},
         .carries = {"GroupID"}},
        {.name = "type 7",
         .make = [] { return M(M::Type7, 5, 30); },
         .bag = {Long(0, 7), Long(10, 5), Long(12, 30)},
         .script = Constructed(kTag, {7, 5, 30}),
         .argumentNames = {"DeviceID", "GroupID"},
         .carries = {"GroupID"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, 5, 40); },
         .bag = {Long(0, 4), Long(10, 5), Long(13, 40)},
         .script = Constructed(kTag, {4, 5, 40}),
         .argumentNames = {"DeviceID", "ItemID"},
         .carries = {"ItemID"}},
        {.name = "type 8",
         .make = [] { return M(M::Type8, 5, 1); },
         .bag = {Long(0, 8), Long(10, 5), Long(16, 1)},
         .script = Constructed(kTag, {8, 5, 1}),
         .argumentNames = {"DeviceID", "PlaylistType"},
         .carries = {"PlaylistType"}},
        {.name = "type 9",
         .make = [] { return M(M::Type9, 5, 1); },
         .bag = {Long(0, 9), Long(10, 5), Long(16, 1)},
         .script = Constructed(kTag, {9, 5, 1}),
         .argumentNames = {"DeviceID", "PlaylistType"},
         .carries = {"PlaylistType"}},
        {.name = "type 11",
         .make = [] { return M(M::Type11, 5, 1); },
         .bag = {Long(0, 11), Long(10, 5), Long(16, 1)},
         .script = Constructed(kTag, {11, 5, 1}),
         .argumentNames = {"DeviceID", "PlaylistType"},
         .carries = {"PlaylistType"}},
        // The playlist's type (key 16) before its id (key 14).
        {.name = "type 10",
         .make = [] { return M(M::Type10, 5, 1, 60); },
         .bag = {Long(0, 10), Long(10, 5), Long(16, 1), Long(14, 60)},
         .script = Constructed(kTag, {10, 5, 1, 60}),
         .argumentNames = {"DeviceID", "PlaylistType", "PlaylistID"},
         .carries = {"PlaylistType", "PlaylistID"}},
        {.name = "type 12",
         .make = [] { return M(M::Type12, 5, 1, 60); },
         .bag = {Long(0, 12), Long(10, 5), Long(16, 1), Long(14, 60)},
         .script = Constructed(kTag, {12, 5, 1, 60}),
         .argumentNames = {"DeviceID", "PlaylistType", "PlaylistID"},
         .carries = {"PlaylistType", "PlaylistID"}},
        {.name = "type 0", .make = [] { return Retyped(M(M::Type1, 5), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 15", .make = [] { return Retyped(M(M::Type1, 5), 15); }, .bag = {Long(0, 15)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table and the source path are passed together; a run for messages whose
    // accessors test no type gives neither. A new type needs a case here, and a new tested field
    // needs a row in the table plus its name in carries.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceQueryContent.cpp"});

    // Type 10 takes the playlist's type third and its id fourth. Both are plain numbers, so the
    // compiler would accept them swapped; the distinct values 1 and 60 make a swap visible.
    const M playlist(M::Type10, 5, 1, 60);
    EXPECT_EQ(playlist.GetDeviceID(), 5);
    EXPECT_EQ(playlist.GetPlaylistType(), 1);
    EXPECT_EQ(playlist.GetPlaylistID(), 60);
    // The third constructor argument lands in a different field for each type: 2 is the GroupType
    // under type 2, 30 the GroupID under type 7 and 40 the ItemID under type 4.
    EXPECT_EQ(M(M::Type2, 5, 2).GetGroupType(), 2);
    EXPECT_EQ(M(M::Type7, 5, 30).GetGroupID(), 30);
    EXPECT_EQ(M(M::Type4, 5, 40).GetItemID(), 40);
    // DeviceID and BookmarkID answer whatever the type.
    const M unknown = Retyped(M(M::Type13, 8), 40);
    // The 8 given to the constructor survives the change to type 40, which no case knows.
    // BookmarkID was given no value here and reads as 0.
    EXPECT_EQ(unknown.GetDeviceID(), 8);
    EXPECT_EQ(unknown.GetBookmarkID(), 0);
}

// Reading a script object whose type is unknown replaces the type and nothing else, so the message
// ends up with a new type over its old fields.
TEST(DeviceQueryContent, RequestUnknownScriptTypeTakesTheTypeAlone)
{
    // The message starts with a device and an item so that there is something to overwrite. The
    // script offers 9 for both, which differs from 5 and 40, so a device taken from the script
    // would show. The item isn't checked, because GetItemID is refused under type 15.
    M m(M::Type4, 5, 40);
    FromScript(m, Plain({{"msgType", 15}, {"DeviceID", 9}, {"ItemID", 9}}));
    EXPECT_EQ(m.GetType(), 15);
    EXPECT_EQ(m.GetDeviceID(), 5);
}

// Set and Push of the same list report the same text, which is why the set messages appear twice
// for lists and once for single values. GroupIDList and PlaylistName have no row, as their
// accessors work under any type.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get GroupTypes.", [](R& r) { r.GetGroupTypes(); }},
    {"Unable to set GroupTypes.",
     [](R& r) {
         // The content of these small vectors doesn't matter for the error; they exist to give the
         // setter a named object to refer to.
         std::vector<long> v{1};
         r.SetGroupTypes(v);
     }},
    {"Unable to set GroupTypes.", [](R& r) { r.PushGroupTypes(1); }},
    {"Unable to get NumTracks.", [](R& r) { r.GetNumTracks(); }},
    {"Unable to set NumTracks.", [](R& r) { r.SetNumTracks(1); }},
    {"Unable to get NumGroups.", [](R& r) { r.GetNumGroups(); }},
    {"Unable to set NumGroups.", [](R& r) { r.SetNumGroups(1); }},
    {"Unable to get ParentGroupID.", [](R& r) { r.GetParentGroupID(); }},
    {"Unable to set ParentGroupID.", [](R& r) { r.SetParentGroupID(1); }},
    {"Unable to get NumItems.", [](R& r) { r.GetNumItems(); }},
    {"Unable to set NumItems.", [](R& r) { r.SetNumItems(1); }},
    {"Unable to get ItemIDList.", [](R& r) { r.GetItemIDList(); }},
    {"Unable to set ItemIDList.",
     [](R& r) {
         std::vector<long> v{1};
         r.SetItemIDList(v);
     }},
    {"Unable to set ItemIDList.", [](R& r) { r.PushItemIDList(1); }},
    {"Unable to get ItemKindList.", [](R& r) { r.GetItemKindList(); }},
    {"Unable to set ItemKindList.",
     [](R& r) {
         std::vector<long> v{1};
         r.SetItemKindList(v);
     }},
    {"Unable to set ItemKindList.", [](R& r) { r.PushItemKindList(1); }},
    {"Unable to get NumPlaylists.", [](R& r) { r.GetNumPlaylists(); }},
    {"Unable to set NumPlaylists.", [](R& r) { r.SetNumPlaylists(1); }},
    {"Unable to get PlaylistIDList.", [](R& r) { r.GetPlaylistIDList(); }},
    {"Unable to set PlaylistIDList.",
     [](R& r) {
         std::vector<long> v{1};
         r.SetPlaylistIDList(v);
     }},
    {"Unable to set PlaylistIDList.", [](R& r) { r.PushPlaylistIDList(1); }},
    {"Unable to get RootGroupID.", [](R& r) { r.GetRootGroupID(); }},
    {"Unable to set RootGroupID.", [](R& r) { r.SetRootGroupID(1); }},
    {"Unable to get ContentIDList.", [](R& r) { r.GetContentIDList(); }},
    {"Unable to set ContentIDList.",
     [](R& r) {
         std::vector<std::wstring> v{L"x"};
         r.SetContentIDList(v);
     }},
    {"Unable to set ContentIDList.", [](R& r) { r.PushContentIDList(L"x"); }},
    {"Unable to get MeteringDataPath.", [](R& r) { r.GetMeteringDataPath(); }},
    {"Unable to set MeteringDataPath.", [](R& r) { r.SetMeteringDataPath(L"x"); }},
    {"Unable to get MetaLabelList.", [](R& r) { r.GetMetaLabelList(); }},
    {"Unable to set MetaLabelList.",
     [](R& r) {
         std::vector<std::wstring> v{L"x"};
         r.SetMetaLabelList(v);
     }},
    {"Unable to set MetaLabelList.", [](R& r) { r.PushMetaLabelList(L"x"); }},
    {"Unable to get MetaValueList.", [](R& r) { r.GetMetaValueList(); }},
    {"Unable to set MetaValueList.",
     [](R& r) {
         std::vector<std::wstring> v{L"x"};
         r.SetMetaValueList(v);
     }},
    {"Unable to set MetaValueList.", [](R& r) { r.PushMetaValueList(L"x"); }},
};

// A result of the type with the copy-only fields set, which no bag or script object carries.
R Answer(long type)
{
    // The code 0 and the text "ok" set here are the ones repeated in the expected bag and script
    // object of each case built on this helper.
    R r = ResultOfType<R>(type, 0, "ok");
    // Neither 77 nor "Liste" appears in an expected bag or object below, so a message that began
    // to write one of these fields would fail the cases that start from this helper.
    r.PushGroupIDList(77);
    r.SetPlaylistName(L"Liste");
    return r;
}

TEST(DeviceQueryContent, Result)
{
    // Key numbers belong to one message class and mean something else in the other. Key 12 is
    // GroupID in the request and NumGroups in the result, 14 is PlaylistID there and ParentGroupID
    // here, and 16 is PlaylistType there and ItemIDList here. Don't carry a number over from the
    // request cases.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 R r = Answer(1);
                 // Push appends, so the order of calls is the order in the list: 1 and then 2 give
                 // {1, 2} under key 10 and the same array in the script object.
                 r.PushGroupTypes(1);
                 r.PushGroupTypes(2);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {1, 2})}),
         .script = ResultObject(kResultTag, 1, 0, "ok", {{"GroupTypes", Array({1, 2})}}),
         .carries = {"GroupTypes"}},
        {.name = "type 2",
         .make =
             [] {
                 R r = Answer(2);
                 r.SetRootGroupID(100);
                 return r;
             },
         .bag = ResultBag(2, 0, "ok", {Long(20, 100)}),
         .script = ResultObject(kResultTag, 2, 0, "ok", {{"RootGroupID", 100}}),
         .carries = {"RootGroupID"}},
        // The lists differ in length; nothing pairs them.
        {.name = "type 3",
         .make =
             [] {
                 R r = Answer(3);
                 r.PushMetaLabelList(L"Title");
                 r.PushMetaLabelList(L"Genre");
                 // The text is set as wide characters and expected as narrow ones. Its two letters
                 // outside ASCII would show a conversion that drops or replaces such characters.
                 r.PushMetaValueList(L"Gr\u00fc\u00dfe");
                 return r;
             },
         .bag =
             ResultBag(3, 0, "ok", {Vector(24, VT_BSTR, {"Title", "Genre"}), Vector(25, VT_BSTR, {"Gr\u00fc\u00dfe"})}),
         .script = ResultObject(
             kResultTag,
             3,
             0,
             "ok",
             {{"MetaLabelList", Array({"Title", "Genre"})}, {"MetaValueList", Array({"Gr\u00fc\u00dfe"})}}),
         .carries = {"MetaLabelList", "MetaValueList"}},
        {.name = "type 4",
         .make =
             [] {
                 R r = Answer(4);
                 r.SetParentGroupID(31);
                 return r;
             },
         .bag = ResultBag(4, 0, "ok", {Long(14, 31)}),
         .script = ResultObject(kResultTag, 4, 0, "ok", {{"ParentGroupID", 31}}),
         .carries = {"ParentGroupID"}},
        // The group count (key 12) before the track count (key 11).
        {.name = "type 5",
         .make =
             [] {
                 R r = Answer(5);
                 // The tracks are set first, yet the group count comes first in the bag: the
                 // message fixes the order of entries, not the order of the calls. In the expected
                 // Long(12, 12) the first number is the key and the second the count.
                 r.SetNumTracks(120);
                 r.SetNumGroups(12);
                 return r;
             },
         .bag = ResultBag(5, 0, "ok", {Long(12, 12), Long(11, 120)}),
         .script = ResultObject(kResultTag, 5, 0, "ok", {{"NumGroups", 12}, {"NumTracks", 120}}),
         .carries = {"NumGroups", "NumTracks"}},
        {.name = "type 6",
         .make =
             [] {
                 R r = Answer(6);
                 // Type 6 has the same fields and keys as type 5. The counts 3 and 4 differ so
                 // that swapping tracks and groups can't go unnoticed.
                 r.SetNumTracks(3);
                 r.SetNumGroups(4);
                 return r;
             },
         .bag = ResultBag(6, 0, "ok", {Long(12, 4), Long(11, 3)}),
         .script = ResultObject(kResultTag, 6, 0, "ok", {{"NumGroups", 4}, {"NumTracks", 3}}),
         .carries = {"NumGroups", "NumTracks"}},
        {.name = "type 7",
         .make =
             [] {
                 R r = Answer(7);
                 // One item against two kinds: each list is written at its own length, under key
                 // 16 and key 17, and neither is padded to match the other.
                 r.PushItemIDList(5);
                 r.PushItemKindList(1);
                 r.PushItemKindList(2);
                 return r;
             },
         .bag = ResultBag(7, 0, "ok", {Vector(16, VT_I4, {5}), Vector(17, VT_I4, {1, 2})}),
         .script = ResultObject(kResultTag, 7, 0, "ok", {{"ItemIDList", Array({5})}, {"ItemKindList", Array({1, 2})}}),
         .carries = {"ItemIDList", "ItemKindList"}},
        {.name = "type 8",
         .make =
             [] {
                 R r = Answer(8);
                 r.SetNumPlaylists(6);
                 return r;
             },
         .bag = ResultBag(8, 0, "ok", {Long(18, 6)}),
         .script = ResultObject(kResultTag, 8, 0, "ok", {{"NumPlaylists", 6}}),
         .carries = {"NumPlaylists"}},
        {.name = "type 9",
         .make =
             [] {
                 R r = Answer(9);
                 // Types 8 and 9 share NumPlaylists and its key 18, and differ in the bag only by
                 // their type and the number chosen here.
                 r.SetNumPlaylists(7);
                 return r;
             },
         .bag = ResultBag(9, 0, "ok", {Long(18, 7)}),
         .script = ResultObject(kResultTag, 9, 0, "ok", {{"NumPlaylists", 7}}),
         .carries = {"NumPlaylists"}},
        {.name = "type 10",
         .make =
             [] {
                 R r = Answer(10);
                 // The value happens to equal the key, so the expected entry reads Long(15, 15).
                 r.SetNumItems(15);
                 return r;
             },
         .bag = ResultBag(10, 0, "ok", {Long(15, 15)}),
         .script = ResultObject(kResultTag, 10, 0, "ok", {{"NumItems", 15}}),
         .carries = {"NumItems"}},
        {.name = "type 11",
         .make =
             [] {
                 R r = Answer(11);
                 // Here the list arrives whole through Set instead of item by item through Push;
                 // the bag and the script object have the same shape either way.
                 std::vector<long> ids{8, 9};
                 r.SetPlaylistIDList(ids);
                 return r;
             },
         .bag = ResultBag(11, 0, "ok", {Vector(19, VT_I4, {8, 9})}),
         .script = ResultObject(kResultTag, 11, 0, "ok", {{"PlaylistIDList", Array({8, 9})}}),
         .carries = {"PlaylistIDList"}},
        {.name = "type 12",
         .make =
             [] {
                 R r = Answer(12);
                 // Type 12 combines fields of two other types and keeps their keys: ItemIDList
                 // stays at 16 as in type 7, the labels at 24 and the values at 25 as in type 3.
                 r.PushItemIDList(5);
                 r.PushMetaLabelList(L"Title");
                 r.PushMetaValueList(L"Lied");
                 return r;
             },
         .bag = ResultBag(
             12, 0, "ok", {Vector(16, VT_I4, {5}), Vector(24, VT_BSTR, {"Title"}), Vector(25, VT_BSTR, {"Lied"})}),
         .script = ResultObject(
             kResultTag,
             12,
             0,
             "ok",
             {{"ItemIDList", Array({5})}, {"MetaLabelList", Array({"Title"})}, {"MetaValueList", Array({"Lied"})}}),
         .carries = {"ItemIDList", "MetaLabelList", "MetaValueList"}},
        {.name = "type 13",
         .make =
             [] {
                 R r = Answer(13);
                 // Content ids are texts, so key 22 holds a string vector. The next case leaves
                 // the list empty and still expects an entry under key 22, without a value type,
                 // and an empty array in the script object. An empty list is written, not left
                 // out.
                 r.PushContentIDList(L"urn:a");
                 return r;
             },
         .bag = ResultBag(13, 0, "ok", {Vector(22, VT_BSTR, {"urn:a"})}),
         .script = ResultObject(kResultTag, 13, 0, "ok", {{"ContentIDList", Array({"urn:a"})}}),
         .carries = {"ContentIDList"}},
        {.name = "type 13, empty",
         .make = [] { return Answer(13); },
         .bag = ResultBag(13, 0, "ok", {Vector(22, VT_EMPTY, {})}),
         .script = ResultObject(kResultTag, 13, 0, "ok", {{"ContentIDList", Array({})}}),
         .carries = {"ContentIDList"}},
        {.name = "type 14",
         .make =
             [] {
                 R r = Answer(14);
                 // The path is one text entry and not a vector. Each doubled backslash in the
                 // literal stands for a single one, and those have to arrive unchanged in the bag
                 // and the script object.
                 r.SetMeteringDataPath(L"\\DRM\\metering.bin");
                 return r;
             },
         .bag = ResultBag(14, 0, "ok", {Text(23, "\\DRM\\metering.bin")}),
         .script = ResultObject(kResultTag, 14, 0, "ok", {{"MeteringDataPath", "\\DRM\\metering.bin"}}),
         .carries = {"MeteringDataPath"}},
        {.name = "type 15", .make = [] { return Answer(15); }, .bag = ResultBag(15, 0, "ok")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // Type 15 and the default type -1 carry no field and have no script form, but their bags still
    // hold the result code and text. That differs from a request of an unknown type, whose bag is
    // the type alone.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceQueryContent.cpp"});
}

TEST(DeviceQueryContent, CopyOnlyFieldsTravelByCopyAlone)
{
    // One object of type 5 goes through all four routes: CopyTo, assignment, bag and script. Type
    // 5 is known to the script side, so the last route has a complete object to work with.
    R r = Answer(5);
    r.SetNumGroups(1);
    r.SetNumTracks(2);

    Tarsel::CTarselMessage* raw = nullptr;
    r.CopyTo(&raw);
    // CopyTo hands back a new message through the raw pointer, and the caller owns it, so it goes
    // straight into a unique_ptr and is freed even if a later check fails. The cast to R below is
    // unchecked and relies on the copy having the class of its source.
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    auto& copied = static_cast<R&>(*copy);
    EXPECT_EQ(copied.GetGroupIDList(), (std::vector<long>{77}));
    EXPECT_EQ(copied.GetPlaylistName(), L"Liste");
    R assigned;
    // The target is a fresh result without a name, so the text can only have come from the
    // assignment.
    assigned = r;
    EXPECT_EQ(assigned.GetPlaylistName(), L"Liste");

    OwnedBag bag;
    std::string name;
    r.GetMessageInfo(bag.info, name);
    R fromBag;
    // Reading into a fresh result matters: had the target held a list or name of its own, the
    // empty checks below couldn't tell a skipped field from an old value.
    fromBag.SetMessageInfo(bag.info);
    EXPECT_TRUE(fromBag.GetGroupIDList().empty());
    EXPECT_EQ(fromBag.GetPlaylistName(), L"");

    R fromScript;
    // The same round trip through the script side: the result is written out, turned into a
    // readable object and read into a fresh result.
    FromScript(fromScript, ObjectToReadBack(ToScript(r, kConstructors), {}));
    EXPECT_TRUE(fromScript.GetGroupIDList().empty());
    EXPECT_EQ(fromScript.GetPlaylistName(), L"");

    // Their accessors answer whatever the type.
    R unset;
    std::vector<long> ids{1, 2};
    // This result still has its default type, under which the setters listed in kResultAccessors
    // are refused; the group id list is stored all the same.
    unset.SetGroupIDList(ids);
    EXPECT_EQ(unset.GetGroupIDList(), ids);
}

// An unknown type stops a result later than a request: the code and the text are still read from
// the script, and only the fields that depend on the type are skipped.
TEST(DeviceQueryContent, ResultOfAnUnknownScriptTypeKeepsItsFields)
{
    R r = ResultOfType<R>(10);
    r.SetNumItems(4);
    // The script offers 9 for NumItems while the message holds 4, so the final check can tell a
    // skipped field from one that was read.
    FromScript(r, Plain({{"msgType", 20}, {"Result", 3}, {"ResultString", "drei"}, {"NumItems", 9}}));
    EXPECT_EQ(r.GetType(), 20);
    EXPECT_EQ(r.GetResult(), 3);
    EXPECT_EQ(r.GetResultString(), "drei");
    // GetNumItems is refused under type 20, so the type is put back to 10 to look at the stored
    // value.
    EXPECT_EQ(Retyped(r, 10).GetNumItems(), 4);
}

}  // namespace
