// Source management, source notice and state change messages.
#include "MessageTestDriver.h"

#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicSourceManagementSync.h"
#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicSourceNotifyAsync.h"
#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicStateChangeAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageCoreAppLogicSourceManagementSync;
using Result = CTarselMessageCoreAppLogicSourceManagementSyncResult;
using Notify = CTarselMessageCoreAppLogicSourceNotifyAsync;
using StateChange = CTarselMessageCoreAppLogicStateChangeAsync;

const std::vector<std::string> kConstructors{
    "CoreAppLogicSourceManagementSync",
    "CoreAppLogicSourceManagementSyncResultByType",
    "CoreAppLogicSourceNotifyAsync",
    "CoreAppLogicStateChangeAsync",
};

// Every accessor of the request that tests the type.
const std::vector<Throwing<Request>> kRequestAccessors{
    {"Unable to get SourceID.", [](Request& m) { m.GetSourceID(); }},
    {"Unable to get CollectionID.", [](Request& m) { m.GetCollectionID(); }},
    {"Unable to get Name.", [](Request& m) { m.GetName(); }},
    {"Unable to get DeviceID.", [](Request& m) { m.GetDeviceID(); }},
};

// Every accessor of the result that tests the type.
const std::vector<Throwing<Result>> kResultAccessors{
    {"Unable to get SourceIDVec.", [](Result& m) { m.GetSourceIDVec(); }},
    {"Unable to set SourceIDVec.", [](Result& m) { m.SetSourceIDVec({9}); }},
    {"Unable to set SourceIDVec.", [](Result& m) { m.PushSourceIDVec(9); }},
    {"Unable to get Kind.", [](Result& m) { m.GetKind(); }},
    {"Unable to set Kind.", [](Result& m) { m.SetKind(9); }},
    {"Unable to get DisplayName.", [](Result& m) { m.GetDisplayName(); }},
    {"Unable to set DisplayName.", [](Result& m) { m.SetDisplayName(L"x"); }},
    {"Unable to get NumChildren.", [](Result& m) { m.GetNumChildren(); }},
    {"Unable to set NumChildren.", [](Result& m) { m.SetNumChildren(9); }},
    {"Unable to get PlaylistID.", [](Result& m) { m.GetPlaylistID(); }},
    {"Unable to set PlaylistID.", [](Result& m) { m.SetPlaylistID(9); }},
    {"Unable to get CollectionID.", [](Result& m) { m.GetCollectionID(); }},
    {"Unable to set CollectionID.", [](Result& m) { m.SetCollectionID(9); }},
    {"Unable to get SourceID.", [](Result& m) { m.GetSourceID(); }},
    {"Unable to set SourceID.", [](Result& m) { m.SetSourceID(9); }},
    {"Unable to get DeviceID.", [](Result& m) { m.GetDeviceID(); }},
    {"Unable to set DeviceID.", [](Result& m) { m.SetDeviceID(L"x"); }},
    {"Unable to get DriveID.", [](Result& m) { m.GetDriveID(); }},
    {"Unable to set DriveID.", [](Result& m) { m.SetDriveID(L"x"); }},
    {"Unable to get State.", [](Result& m) { m.GetState(); }},
    {"Unable to set State.", [](Result& m) { m.SetState(9); }},
};

// The accessors keep their exact signatures: getters of the request const and by
// value, the result's getters not const, its setters by value, Push by const reference.
static_assert(std::is_same_v<decltype(&Request::GetSourceID), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetName), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetDeviceID), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Result::GetSourceIDVec), std::vector<long> (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetSourceIDVec), void (Result::*)(std::vector<long>)>);
static_assert(std::is_same_v<decltype(&Result::PushSourceIDVec), void (Result::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Result::GetDisplayName), std::wstring (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetDriveID), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetState), long (Result::*)()>);
static_assert(std::is_same_v<decltype(&Notify::GetSourceID), long (Notify::*)() const>);
static_assert(std::is_same_v<decltype(&StateChange::GetView), long (StateChange::*)() const>);

TEST(SourceStateMessages, Identity)
{
    ExpectIdentities({
        {"CTarselMessageCoreAppLogicSourceManagementSync", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", ReadId<Request>},
        {"CTarselMessageCoreAppLogicSourceManagementSyncResult",
         "{46027DE9-C71C-4EC0-B768-A628D21DFA02}",
         ReadId<Result>},
        {"CTarselMessageCoreAppLogicSourceNotifyAsync", "{76364533-5EB2-4D6C-9D89-D475738A4A8F}", ReadId<Notify>},
        {"CTarselMessageCoreAppLogicStateChangeAsync", "{5E92644D-C356-475C-947A-B63CAD3C78C8}", ReadId<StateChange>},
    });
}

// A request of a type that carries no field.
template <long Type> Request WithoutField()
{
    return Request(static_cast<Request::CTarselMessageCoreAppLogicSourceManagementSyncMessageType>(Type));
}

// A request of a type that carries the source alone.
template <long Type> Request WithSource()
{
    return Request(static_cast<Request::CTarselMessageCoreAppLogicSourceManagementSyncMisc1MessageType>(Type), -42);
}

TEST(SourceStateMessages, SourceManagementRequest)
{
    const std::vector<Throwing<Request>> noField = kRequestAccessors;
    const std::vector<Throwing<Request>> sourceOnly = AllBut(kRequestAccessors, {"SourceID"});
    const std::string tag = "CoreAppLogicSourceManagementSync";
    const Case<Request> cases[] = {
        {.name = "no field, type 1",
         .make = WithoutField<1>,
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1}),
         .throwing = noField},
        {.name = "no field, type 6",
         .make = WithoutField<6>,
         .bag = {Long(0, 6)},
         .script = Constructed(tag, {6}),
         .throwing = noField},
        {.name = "no field, type 12",
         .make = WithoutField<12>,
         .bag = {Long(0, 12)},
         .script = Constructed(tag, {12}),
         .throwing = noField},
        {.name = "no field, type 13",
         .make = WithoutField<13>,
         .bag = {Long(0, 13)},
         .script = Constructed(tag, {13}),
         .throwing = noField},
        {.name = "no field, type 15",
         .make = WithoutField<15>,
         .bag = {Long(0, 15)},
         .script = Constructed(tag, {15}),
         .throwing = noField},
        {.name = "SourceID, type 2",
         .make = WithSource<2>,
         .bag = {Long(0, 2), Long(10, -42)},
         .script = Constructed(tag, {2, -42}),
         .argumentNames = {"SourceID"},
         .throwing = sourceOnly},
        {.name = "SourceID, type 3",
         .make = WithSource<3>,
         .bag = {Long(0, 3), Long(10, -42)},
         .script = Constructed(tag, {3, -42}),
         .argumentNames = {"SourceID"},
         .throwing = sourceOnly},
        {.name = "SourceID, type 4",
         .make = WithSource<4>,
         .bag = {Long(0, 4), Long(10, -42)},
         .script = Constructed(tag, {4, -42}),
         .argumentNames = {"SourceID"},
         .throwing = sourceOnly},
        {.name = "SourceID, type 5",
         .make = WithSource<5>,
         .bag = {Long(0, 5), Long(10, -42)},
         .script = Constructed(tag, {5, -42}),
         .argumentNames = {"SourceID"},
         .throwing = sourceOnly},
        {.name = "SourceID, type 7",
         .make = WithSource<7>,
         .bag = {Long(0, 7), Long(10, -42)},
         .script = Constructed(tag, {7, -42}),
         .argumentNames = {"SourceID"},
         .throwing = sourceOnly},
        {.name = "SourceID, type 8",
         .make = WithSource<8>,
         .bag = {Long(0, 8), Long(10, -42)},
         .script = Constructed(tag, {8, -42}),
         .argumentNames = {"SourceID"},
         .throwing = sourceOnly},
        {.name = "SourceID, type 11",
         .make = WithSource<11>,
         .bag = {Long(0, 11), Long(10, -42)},
         .script = Constructed(tag, {11, -42}),
         .argumentNames = {"SourceID"},
         .throwing = sourceOnly},
        {.name = "SourceID, type 16",
         .make = WithSource<16>,
         .bag = {Long(0, 16), Long(10, -42)},
         .script = Constructed(tag, {16, -42}),
         .argumentNames = {"SourceID"},
         .throwing = sourceOnly},
        {.name = "type 9, CollectionID",
         .make = [] { return Request(Request::Type9, 77); },
         .bag = {Long(0, 9), Long(11, 77)},
         .script = Constructed(tag, {9, 77}),
         .argumentNames = {"CollectionID"},
         .throwing = AllBut(kRequestAccessors, {"CollectionID"})},
        {.name = "type 10, DeviceID",
         .make = [] { return Request(Request::Type10, L"USB\\Ger\u00e4t \u266b"); },
         .bag = {Long(0, 10), Text(13, "USB\\Ger\u00e4t \u266b")},
         .script = Constructed(tag, {10, "USB\\Ger\u00e4t \u266b"}),
         .argumentNames = {"DeviceID"},
         .throwing = AllBut(kRequestAccessors, {"DeviceID"})},
        // Keys 10 and 12 only: the keys of CollectionID (11) and DeviceID (13) stay absent.
        {.name = "type 14, SourceID and Name",
         .make = [] { return Request(Request::Type14, 3, L"Meine Musik"); },
         .bag = {Long(0, 14), Long(10, 3), Text(12, "Meine Musik")},
         .script = Constructed(tag, {14, 3, "Meine Musik"}),
         .argumentNames = {"SourceID", "Name"},
         .throwing = AllBut(kRequestAccessors, {"SourceID", "Name"})},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}, .throwing = noField},
        {.name = "type 17", .make = [] { return Retyped(Request(), 17); }, .bag = {Long(0, 17)}, .throwing = noField},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}, .throwing = noField},
    };
    RunCases(cases, kConstructors);
}

TEST(SourceStateMessages, SourceManagementRequestGetters)
{
    const Request bySource(Request::Type14, 3, L"Meine Musik");
    EXPECT_EQ(bySource.GetSourceID(), 3);
    EXPECT_EQ(bySource.GetName(), L"Meine Musik");
    EXPECT_EQ(Request(Request::Type9, 77).GetCollectionID(), 77);
    EXPECT_EQ(Request(Request::Type10, L"dev").GetDeviceID(), L"dev");
    EXPECT_EQ(Request(Request::Type16, 8).GetSourceID(), 8);
}

// A result of a type that carries a playlist.
template <long Type> Result WithPlaylist()
{
    Result r = ResultOfType<Result>(Type);
    r.SetPlaylistID(100 + Type);
    return r;
}

// A result of a type that carries the source, its collection and its device.
template <long Type> Result Located()
{
    Result r = ResultOfType<Result>(Type);
    r.SetSourceID(5);
    r.SetCollectionID(7);
    r.SetDeviceID(L"\u00c4-dev");
    return r;
}

// A result of a type that carries a drive.
template <long Type> Result WithDrive()
{
    Result r = ResultOfType<Result>(Type);
    r.SetDriveID(L"E:");
    return r;
}

// A result of a type that carries a collection alone.
template <long Type> Result WithCollection()
{
    Result r = ResultOfType<Result>(Type);
    r.SetCollectionID(-3);
    return r;
}

TEST(SourceStateMessages, SourceManagementResult)
{
    const std::string tag = "CoreAppLogicSourceManagementSyncResultByType";
    const std::vector<Throwing<Result>> located = AllBut(kResultAccessors, {"SourceID", "CollectionID", "DeviceID"});
    const Case<Result> cases[] = {
        {.name = "type 1, the source list",
         .make =
             [] {
                 Result r = ResultOfType<Result>(1);
                 r.SetSourceIDVec({4, 5});
                 r.PushSourceIDVec(-6);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_I4, {4, 5, -6})}),
         .script = ResultObject(tag, 1, 0, "", {{"SourceIDVec", Array({4, 5, -6})}}),
         .throwing = AllBut(kResultAccessors, {"SourceIDVec"})},
        {.name = "type 2, an empty source list",
         .make = [] { return ResultOfType<Result>(2); },
         .bag = ResultBag(2, 0, "", {Vector(10, VT_EMPTY, {})}),
         .script = ResultObject(tag, 2, 0, "", {{"SourceIDVec", Array({})}}),
         .throwing = AllBut(kResultAccessors, {"SourceIDVec"})},
        {.name = "type 3, a source's description",
         .make =
             [] {
                 Result r = ResultOfType<Result>(3);
                 r.SetKind(2);
                 r.SetDisplayName(L"Biblioth\u00e8que");
                 r.SetNumChildren(3);
                 r.SetState(-1);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Long(11, 2), Text(12, "Biblioth\u00e8que"), Long(13, 3), Long(19, -1)}),
         .script = ResultObject(
             tag, 3, 0, "", {{"Kind", 2}, {"DisplayName", "Biblioth\u00e8que"}, {"NumChildren", 3}, {"State", -1}}),
         .throwing = AllBut(kResultAccessors, {"Kind", "DisplayName", "NumChildren", "State"})},
        {.name = "type 4, result code only, from its request",
         .make =
             [] {
                 Request request(Request::Type4, 1);
                 Result r(request);
                 r.SetResult(E_FAIL);
                 r.SetResultString("gone");
                 return r;
             },
         .bag = ResultBag(4, -2147467259L, "gone"),
         .script = ResultObject(tag, 4, -2147467259L, "gone"),
         .throwing = kResultAccessors},
        {.name = "type 14, result code only",
         .make = [] { return ResultOfType<Result>(14); },
         .bag = ResultBag(14, 0, ""),
         .script = ResultObject(tag, 14, 0, ""),
         .throwing = kResultAccessors},
        {.name = "type 8, collection and device",
         .make =
             [] {
                 Result r = ResultOfType<Result>(8);
                 r.SetCollectionID(7);
                 r.SetDeviceID(L"dev-8");
                 return r;
             },
         .bag = ResultBag(8, 0, "", {Long(15, 7), Text(17, "dev-8")}),
         .script = ResultObject(tag, 8, 0, "", {{"CollectionID", 7}, {"DeviceID", "dev-8"}}),
         .throwing = AllBut(kResultAccessors, {"CollectionID", "DeviceID"})},
        {.name = "type 13, collection and device",
         .make =
             [] {
                 Result r = ResultOfType<Result>(13);
                 r.SetCollectionID(70);
                 r.SetDeviceID(L"");
                 return r;
             },
         .bag = ResultBag(13, 0, "", {Long(15, 70), Text(17, "")}),
         .script = ResultObject(tag, 13, 0, "", {{"CollectionID", 70}, {"DeviceID", ""}}),
         .throwing = AllBut(kResultAccessors, {"CollectionID", "DeviceID"})},
        {.name = "type 5, a playlist",
         .make = WithPlaylist<5>,
         .bag = ResultBag(5, 0, "", {Long(14, 105)}),
         .script = ResultObject(tag, 5, 0, "", {{"PlaylistID", 105}}),
         .throwing = AllBut(kResultAccessors, {"PlaylistID"})},
        {.name = "type 6, a playlist",
         .make = WithPlaylist<6>,
         .bag = ResultBag(6, 0, "", {Long(14, 106)}),
         .script = ResultObject(tag, 6, 0, "", {{"PlaylistID", 106}}),
         .throwing = AllBut(kResultAccessors, {"PlaylistID"})},
        {.name = "type 7, a playlist",
         .make = WithPlaylist<7>,
         .bag = ResultBag(7, 0, "", {Long(14, 107)}),
         .script = ResultObject(tag, 7, 0, "", {{"PlaylistID", 107}}),
         .throwing = AllBut(kResultAccessors, {"PlaylistID"})},
        // The source (key 16) stands ahead of its collection (key 15).
        {.name = "type 9, source, collection and device",
         .make = Located<9>,
         .bag = ResultBag(9, 0, "", {Long(16, 5), Long(15, 7), Text(17, "\u00c4-dev")}),
         .script = ResultObject(tag, 9, 0, "", {{"SourceID", 5}, {"CollectionID", 7}, {"DeviceID", "\u00c4-dev"}}),
         .throwing = located},
        {.name = "type 10, source, collection and device",
         .make = Located<10>,
         .bag = ResultBag(10, 0, "", {Long(16, 5), Long(15, 7), Text(17, "\u00c4-dev")}),
         .script = ResultObject(tag, 10, 0, "", {{"SourceID", 5}, {"CollectionID", 7}, {"DeviceID", "\u00c4-dev"}}),
         .throwing = located},
        {.name = "type 11, a drive",
         .make = WithDrive<11>,
         .bag = ResultBag(11, 0, "", {Text(18, "E:")}),
         .script = ResultObject(tag, 11, 0, "", {{"DriveID", "E:"}}),
         .throwing = AllBut(kResultAccessors, {"DriveID"})},
        {.name = "type 12, a drive",
         .make = WithDrive<12>,
         .bag = ResultBag(12, 0, "", {Text(18, "E:")}),
         .script = ResultObject(tag, 12, 0, "", {{"DriveID", "E:"}}),
         .throwing = AllBut(kResultAccessors, {"DriveID"})},
        {.name = "type 15, a collection",
         .make = WithCollection<15>,
         .bag = ResultBag(15, 0, "", {Long(15, -3)}),
         .script = ResultObject(tag, 15, 0, "", {{"CollectionID", -3}}),
         .throwing = AllBut(kResultAccessors, {"CollectionID"})},
        {.name = "type 16, a collection",
         .make = WithCollection<16>,
         .bag = ResultBag(16, 0, "", {Long(15, -3)}),
         .script = ResultObject(tag, 16, 0, "", {{"CollectionID", -3}}),
         .throwing = AllBut(kResultAccessors, {"CollectionID"})},
        {.name = "type 0",
         .make = [] { return ResultOfType<Result>(0); },
         .bag = ResultBag(0, 0, ""),
         .throwing = kResultAccessors},
        {.name = "type 17",
         .make = [] { return ResultOfType<Result>(17); },
         .bag = ResultBag(17, 0, ""),
         .throwing = kResultAccessors},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, ""), .throwing = kResultAccessors},
    };
    RunCases(cases, kConstructors);
}

TEST(SourceStateMessages, SourceManagementResultGettersReturnWhatWasSet)
{
    auto described = ResultOfType<Result>(3);
    described.SetKind(2);
    described.SetDisplayName(L"Name");
    described.SetNumChildren(4);
    described.SetState(6);
    EXPECT_EQ(described.GetKind(), 2);
    EXPECT_EQ(described.GetDisplayName(), L"Name");
    EXPECT_EQ(described.GetNumChildren(), 4);
    EXPECT_EQ(described.GetState(), 6);

    auto located = ResultOfType<Result>(9);
    located.SetSourceID(5);
    located.SetCollectionID(7);
    located.SetDeviceID(L"d");
    EXPECT_EQ(located.GetSourceID(), 5);
    EXPECT_EQ(located.GetCollectionID(), 7);
    EXPECT_EQ(located.GetDeviceID(), L"d");

    auto playlist = ResultOfType<Result>(6);
    playlist.SetPlaylistID(12);
    EXPECT_EQ(playlist.GetPlaylistID(), 12);
    auto drive = ResultOfType<Result>(12);
    drive.SetDriveID(L"F:");
    EXPECT_EQ(drive.GetDriveID(), L"F:");
}

TEST(SourceStateMessages, PushAppendsAndGetReturnsACopy)
{
    auto r = ResultOfType<Result>(1);
    r.PushSourceIDVec(1);
    r.PushSourceIDVec(2);
    auto copy = r.GetSourceIDVec();
    EXPECT_EQ(copy, (std::vector<long>{1, 2}));
    copy.push_back(3);
    EXPECT_EQ(r.GetSourceIDVec(), (std::vector<long>{1, 2}));

    auto described = ResultOfType<Result>(3);
    EXPECT_THROW(described.PushSourceIDVec(1), CTarselException);
}

TEST(SourceStateMessages, ScriptSourceListReplacesTheHeldList)
{
    auto r = ResultOfType<Result>(2);
    r.SetSourceIDVec({1, 2, 3});
    FromScript(r, Plain({{"msgType", 2}, {"Result", 0}, {"ResultString", ""}, {"SourceIDVec", Array({4, 5})}}));
    EXPECT_EQ(r.GetSourceIDVec(), (std::vector<long>{4, 5}));
}

TEST(SourceStateMessages, ResultOfAnUnknownTypeReadsNoField)
{
    auto r = ResultOfType<Result>(1);
    r.SetSourceIDVec({1});
    FromScript(r,
               Plain({{"msgType", 17},
                      {"Result", -5},
                      {"ResultString", "late"},
                      {"SourceIDVec", Array({9})},
                      {"CollectionID", 4}}));
    EXPECT_EQ(r.GetType(), 17);
    EXPECT_EQ(r.GetResult(), -5);
    EXPECT_EQ(r.GetResultString(), "late");
    // Back to type 1 (a bag of key 0 alone): the list is as it was before.
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    r.SetMessageInfo(bag.info);
    EXPECT_EQ(r.GetSourceIDVec(), (std::vector<long>{1}));
}

TEST(SourceStateMessages, SourceNotify)
{
    const Throwing<Notify> getParent{"Unable to get ParentSourceID.", [](Notify& m) { m.GetParentSourceID(); }};
    const std::string tag = "CoreAppLogicSourceNotifyAsync";
    const Case<Notify> cases[] = {
        {.name = "type 1, source and parent",
         .make = [] { return Notify(Notify::Type1, 12, 3); },
         .bag = {Long(0, 1), Long(10, 12), Long(11, 3)},
         .script = Constructed(tag, {1, 12, 3}),
         .argumentNames = {"SourceID", "ParentSourceID"}},
        {.name = "type 2, source",
         .make = [] { return Notify(Notify::Type2, 12); },
         .bag = {Long(0, 2), Long(10, 12)},
         .script = Constructed(tag, {2, 12}),
         .argumentNames = {"SourceID"},
         .throwing = {getParent}},
        {.name = "type 3, source",
         .make = [] { return Notify(Notify::Type3, -7); },
         .bag = {Long(0, 3), Long(10, -7)},
         .script = Constructed(tag, {3, -7}),
         .argumentNames = {"SourceID"},
         .throwing = {getParent}},
        {.name = "type 0", .make = [] { return Retyped(Notify(), 0); }, .bag = {Long(0, 0)}, .throwing = {getParent}},
        {.name = "type 17",
         .make = [] { return Retyped(Notify(), 17); },
         .bag = {Long(0, 17)},
         .throwing = {getParent}},
        {.name = "default", .make = [] { return Notify(); }, .bag = {Long(0, -1)}, .throwing = {getParent}},
    };
    RunCases(cases, kConstructors);

    EXPECT_EQ(Notify(Notify::Type1, 12, 3).GetParentSourceID(), 3);
    EXPECT_EQ(Notify(Notify::Type2, 12).GetSourceID(), 12);
    // SourceID is read whatever the type, also one that carries no field.
    Notify retyped(Notify::Type1, 8, 9);
    FromScript(retyped, Plain({{"msgType", 17}, {"SourceID", 1}}));
    EXPECT_EQ(retyped.GetType(), 17);
    EXPECT_EQ(retyped.GetSourceID(), 8);
}

TEST(SourceStateMessages, StateChange)
{
    const std::vector<Throwing<StateChange>> accessors{
        {"Unable to get State.", [](StateChange& m) { m.GetState(); }},
        {"Unable to get View.", [](StateChange& m) { m.GetView(); }},
        {"Unable to get SourceID.", [](StateChange& m) { m.GetSourceID(); }},
    };
    const std::string tag = "CoreAppLogicStateChangeAsync";
    const Case<StateChange> cases[] = {
        {.name = "type 1, state",
         .make = [] { return StateChange(StateChange::Type1, 4); },
         .bag = {Long(0, 1), Long(10, 4)},
         .script = Constructed(tag, {1, 4}),
         .argumentNames = {"State"},
         .throwing = AllBut(accessors, {"State"})},
        {.name = "type 2, view and source",
         .make = [] { return StateChange(StateChange::Type2, 21, 22); },
         .bag = {Long(0, 2), Long(11, 21), Long(12, 22)},
         .script = Constructed(tag, {2, 21, 22}),
         .argumentNames = {"View", "SourceID"},
         .throwing = AllBut(accessors, {"View", "SourceID"})},
        {.name = "type 3, source",
         .make = [] { return StateChange(StateChange::Type3, 22); },
         .bag = {Long(0, 3), Long(12, 22)},
         .script = Constructed(tag, {3, 22}),
         .argumentNames = {"SourceID"},
         .throwing = AllBut(accessors, {"SourceID"})},
        {.name = "type 0",
         .make = [] { return Retyped(StateChange(), 0); },
         .bag = {Long(0, 0)},
         .throwing = accessors},
        {.name = "type 17",
         .make = [] { return Retyped(StateChange(), 17); },
         .bag = {Long(0, 17)},
         .throwing = accessors},
        {.name = "default", .make = [] { return StateChange(); }, .bag = {Long(0, -1)}, .throwing = accessors},
    };
    RunCases(cases, kConstructors);

    EXPECT_EQ(StateChange(StateChange::Type1, 4).GetState(), 4);
    const StateChange viewed(StateChange::Type2, 21, 22);
    EXPECT_EQ(viewed.GetView(), 21);
    EXPECT_EQ(viewed.GetSourceID(), 22);
    EXPECT_EQ(StateChange(StateChange::Type3, 23).GetSourceID(), 23);
}

}  // namespace
