// Source management, source notice and state change messages.
#include "MessageTestDriver.h"

#include "CoreAppLogicMessages/TarselMessageCoreAppLogicSourceManagementSync.h"
#include "CoreAppLogicMessages/TarselMessageCoreAppLogicSourceNotifyAsync.h"
#include "CoreAppLogicMessages/TarselMessageCoreAppLogicStateChangeAsync.h"

#include <set>
#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageCoreAppLogicSourceManagementSync;
using Result = CTarselMessageCoreAppLogicSourceManagementSyncResult;
using Notify = CTarselMessageCoreAppLogicSourceNotifyAsync;
using StateChange = CTarselMessageCoreAppLogicStateChangeAsync;

const std::vector<std::string> kConstructors{
    "CoreAppLogicSourceManagementSync", "CoreAppLogicSourceManagementSyncResultByType",
    "CoreAppLogicSourceNotifyAsync",    "CoreAppLogicStateChangeAsync",
};

// The message as a receiver holds it after reading a bag with only key 0 (and, for
// a result, the result code and string): a type no constructor offers.
template <class M> M OfType(long type)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, type);
    M m;
    m.SetMessageInfo(bag.info);
    return m;
}

// Accessors of the listed fields, with the texts they throw; `except` names the
// fields that the case's type carries, whose accessors must not throw.
template <class M>
std::vector<Throwing<M>> AllBut(const std::vector<std::pair<std::string, std::vector<Throwing<M>>>>& byField,
                                std::set<std::string> except)
{
    std::vector<Throwing<M>> out;
    for (const auto& [field, accessors] : byField)
        if (!except.count(field)) out.insert(out.end(), accessors.begin(), accessors.end());
    return out;
}

std::vector<Throwing<Request>> RequestThrowing(std::set<std::string> carried)
{
    return AllBut<Request>(
        {
            {"SourceID", {{"Unable to get SourceID.", [](Request& m) { m.GetSourceID(); }}}},
            {"CollectionID", {{"Unable to get CollectionID.", [](Request& m) { m.GetCollectionID(); }}}},
            {"Name", {{"Unable to get Name.", [](Request& m) { m.GetName(); }}}},
            {"DeviceID", {{"Unable to get DeviceID.", [](Request& m) { m.GetDeviceID(); }}}},
        },
        std::move(carried));
}

std::vector<Throwing<Result>> ResultThrowing(std::set<std::string> carried)
{
    return AllBut<Result>(
        {
            {"SourceIDVec",
             {{"Unable to get SourceIDVec.", [](Result& m) { m.GetSourceIDVec(); }},
              {"Unable to set SourceIDVec.", [](Result& m) { m.SetSourceIDVec({9}); }},
              {"Unable to set SourceIDVec.", [](Result& m) { m.PushSourceIDVec(9); }}}},
            {"Kind",
             {{"Unable to get Kind.", [](Result& m) { m.GetKind(); }},
              {"Unable to set Kind.", [](Result& m) { m.SetKind(9); }}}},
            {"DisplayName",
             {{"Unable to get DisplayName.", [](Result& m) { m.GetDisplayName(); }},
              {"Unable to set DisplayName.", [](Result& m) { m.SetDisplayName(L"x"); }}}},
            {"NumChildren",
             {{"Unable to get NumChildren.", [](Result& m) { m.GetNumChildren(); }},
              {"Unable to set NumChildren.", [](Result& m) { m.SetNumChildren(9); }}}},
            {"PlaylistID",
             {{"Unable to get PlaylistID.", [](Result& m) { m.GetPlaylistID(); }},
              {"Unable to set PlaylistID.", [](Result& m) { m.SetPlaylistID(9); }}}},
            {"CollectionID",
             {{"Unable to get CollectionID.", [](Result& m) { m.GetCollectionID(); }},
              {"Unable to set CollectionID.", [](Result& m) { m.SetCollectionID(9); }}}},
            {"SourceID",
             {{"Unable to get SourceID.", [](Result& m) { m.GetSourceID(); }},
              {"Unable to set SourceID.", [](Result& m) { m.SetSourceID(9); }}}},
            {"DeviceID",
             {{"Unable to get DeviceID.", [](Result& m) { m.GetDeviceID(); }},
              {"Unable to set DeviceID.", [](Result& m) { m.SetDeviceID(L"x"); }}}},
            {"DriveID",
             {{"Unable to get DriveID.", [](Result& m) { m.GetDriveID(); }},
              {"Unable to set DriveID.", [](Result& m) { m.SetDriveID(L"x"); }}}},
            {"State",
             {{"Unable to get State.", [](Result& m) { m.GetState(); }},
              {"Unable to set State.", [](Result& m) { m.SetState(9); }}}},
        },
        std::move(carried));
}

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
    const Request request;
    const Result result;
    const Notify notify;
    const StateChange stateChange;
    ExpectIdentities({
        {&request, {0x3A5EA313, 0xA9D5, 0x4F09, {0x92, 0xE9, 0x37, 0x71, 0x38, 0x21, 0x0E, 0xDE}},
         "CTarselMessageCoreAppLogicSourceManagementSync"},
        {&result, {0x46027DE9, 0xC71C, 0x4EC0, {0xB7, 0x68, 0xA6, 0x28, 0xD2, 0x1D, 0xFA, 0x02}},
         "CTarselMessageCoreAppLogicSourceManagementSyncResult"},
        {&notify, {0x76364533, 0x5EB2, 0x4D6C, {0x9D, 0x89, 0xD4, 0x75, 0x73, 0x8A, 0x4A, 0x8F}},
         "CTarselMessageCoreAppLogicSourceNotifyAsync"},
        {&stateChange, {0x5E92644D, 0xC356, 0x475C, {0x94, 0x7A, 0xB6, 0x3C, 0xAD, 0x3C, 0x78, 0xC8}},
         "CTarselMessageCoreAppLogicStateChangeAsync"},
    });
}

TEST(SourceStateMessages, SourceManagementRequest)
{
    std::vector<Case<Request>> cases;
    for (long type : {1L, 6L, 12L, 13L, 15L}) {
        cases.push_back({"no field, type " + std::to_string(type),
                         [=] { return Request(static_cast<Request::CTarselMessageCoreAppLogicSourceManagementSyncMessageType>(type)); },
                         {Long(0, type)}, Constructed("CoreAppLogicSourceManagementSync", {type}), {},
                         RequestThrowing({})});
    }
    for (long type : {2L, 3L, 4L, 5L, 7L, 8L, 11L, 16L}) {
        cases.push_back({"SourceID, type " + std::to_string(type),
                         [=] {
                             return Request(
                                 static_cast<Request::CTarselMessageCoreAppLogicSourceManagementSyncMisc1MessageType>(type),
                                 -42);
                         },
                         {Long(0, type), Long(10, -42)}, Constructed("CoreAppLogicSourceManagementSync", {type, -42}),
                         {"SourceID"}, RequestThrowing({"SourceID"})});
    }
    cases.push_back({"type 9, CollectionID", [] { return Request(Request::Type9, 77); }, {Long(0, 9), Long(11, 77)},
                     Constructed("CoreAppLogicSourceManagementSync", {9, 77}), {"CollectionID"},
                     RequestThrowing({"CollectionID"})});
    cases.push_back({"type 10, DeviceID", [] { return Request(Request::Type10, L"USB\\Ger\u00e4t \u266b"); },
                     {Long(0, 10), Text(13, "USB\\Ger\u00e4t \u266b")},
                     Constructed("CoreAppLogicSourceManagementSync", {10, "USB\\Ger\u00e4t \u266b"}), {"DeviceID"},
                     RequestThrowing({"DeviceID"})});
    // Keys 10 and 12 only: the keys of CollectionID (11) and DeviceID (13) stay absent.
    cases.push_back({"type 14, SourceID and Name", [] { return Request(Request::Type14, 3, L"Meine Musik"); },
                     {Long(0, 14), Long(10, 3), Text(12, "Meine Musik")},
                     Constructed("CoreAppLogicSourceManagementSync", {14, 3, "Meine Musik"}), {"SourceID", "Name"},
                     RequestThrowing({"SourceID", "Name"})});
    cases.push_back({"type 0", [] { return OfType<Request>(0); }, {Long(0, 0)}, Host::Null{}, {}, RequestThrowing({})});
    cases.push_back({"type 17", [] { return OfType<Request>(17); }, {Long(0, 17)}, Host::Null{}, {}, RequestThrowing({})});
    cases.push_back({"default", [] { return Request(); }, {Long(0, -1)}, Host::Null{}, {}, RequestThrowing({})});
    for (const auto& c : cases) RunCase(c, kConstructors);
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

// A result of the request's type with its result code and string.
Result ResultOf(Request::CTarselMessageCoreAppLogicSourceManagementSyncMisc1MessageType type, long code = 0,
                std::string text = "")
{
    Request request(type, 1);
    Result r(request);
    r.SetResult(code);
    r.SetResultString(std::move(text));
    return r;
}
Result ResultOf(long type) { return ResultOf(static_cast<Request::CTarselMessageCoreAppLogicSourceManagementSyncMisc1MessageType>(type)); }

Host::Value ResultObject(long type, std::vector<std::pair<std::string, Host::Value>> fields, long code = 0,
                         const std::string& text = "")
{
    std::vector<std::pair<std::string, Host::Value>> properties{{"Result", code}, {"ResultString", text}};
    properties.insert(properties.end(), fields.begin(), fields.end());
    return Constructed("CoreAppLogicSourceManagementSyncResultByType", {type}, std::move(properties));
}

TEST(SourceStateMessages, SourceManagementResult)
{
    const std::vector<BagEntry> head{Long(1, 0), Text(2, "")};
    auto bag = [&](long type, std::vector<BagEntry> fields) {
        std::vector<BagEntry> out{Long(0, type)};
        out.insert(out.end(), head.begin(), head.end());
        out.insert(out.end(), fields.begin(), fields.end());
        return out;
    };
    std::vector<Case<Result>> cases{
        {"type 1, the source list",
         [] {
             auto r = ResultOf(1);
             r.SetSourceIDVec({4, 5});
             r.PushSourceIDVec(-6);
             return r;
         },
         bag(1, {Vector(10, VT_I4, {4, 5, -6})}), ResultObject(1, {{"SourceIDVec", Array({4, 5, -6})}}), {},
         ResultThrowing({"SourceIDVec"})},
        {"type 2, an empty source list", [] { return ResultOf(2); }, bag(2, {Vector(10, VT_EMPTY, {})}),
         ResultObject(2, {{"SourceIDVec", Array({})}}), {}, ResultThrowing({"SourceIDVec"})},
        {"type 3, a source's description",
         [] {
             auto r = ResultOf(3);
             r.SetKind(2);
             r.SetDisplayName(L"Biblioth\u00e8que");
             r.SetNumChildren(3);
             r.SetState(-1);
             return r;
         },
         bag(3, {Long(11, 2), Text(12, "Biblioth\u00e8que"), Long(13, 3), Long(19, -1)}),
         ResultObject(3, {{"Kind", 2}, {"DisplayName", "Biblioth\u00e8que"}, {"NumChildren", 3}, {"State", -1}}), {},
         ResultThrowing({"Kind", "DisplayName", "NumChildren", "State"})},
        {"type 4, result code only", [] { return ResultOf(Request::Type4, E_FAIL, "gone"); },
         {Long(0, 4), Long(1, -2147467259L), Text(2, "gone")}, ResultObject(4, {}, -2147467259L, "gone"), {},
         ResultThrowing({})},
        {"type 14, result code only", [] { return ResultOf(14); }, bag(14, {}), ResultObject(14, {}), {},
         ResultThrowing({})},
        {"type 8, collection and device",
         [] {
             auto r = ResultOf(8);
             r.SetCollectionID(7);
             r.SetDeviceID(L"dev-8");
             return r;
         },
         bag(8, {Long(15, 7), Text(17, "dev-8")}), ResultObject(8, {{"CollectionID", 7}, {"DeviceID", "dev-8"}}), {},
         ResultThrowing({"CollectionID", "DeviceID"})},
        {"type 13, collection and device",
         [] {
             auto r = ResultOf(13);
             r.SetCollectionID(70);
             r.SetDeviceID(L"");
             return r;
         },
         bag(13, {Long(15, 70), Text(17, "")}), ResultObject(13, {{"CollectionID", 70}, {"DeviceID", ""}}), {},
         ResultThrowing({"CollectionID", "DeviceID"})},
    };
    for (long type : {5L, 6L, 7L}) {
        cases.push_back({"type " + std::to_string(type) + ", a playlist",
                         [=] {
                             auto r = ResultOf(type);
                             r.SetPlaylistID(100 + type);
                             return r;
                         },
                         bag(type, {Long(14, 100 + type)}), ResultObject(type, {{"PlaylistID", 100 + type}}), {},
                         ResultThrowing({"PlaylistID"})});
    }
    // The source (key 16) stands ahead of its collection (key 15).
    for (long type : {9L, 10L}) {
        cases.push_back({"type " + std::to_string(type) + ", source, collection and device",
                         [=] {
                             auto r = ResultOf(type);
                             r.SetSourceID(5);
                             r.SetCollectionID(7);
                             r.SetDeviceID(L"\u00c4-dev");
                             return r;
                         },
                         bag(type, {Long(16, 5), Long(15, 7), Text(17, "\u00c4-dev")}),
                         ResultObject(type, {{"SourceID", 5}, {"CollectionID", 7}, {"DeviceID", "\u00c4-dev"}}), {},
                         ResultThrowing({"SourceID", "CollectionID", "DeviceID"})});
    }
    for (long type : {11L, 12L}) {
        cases.push_back({"type " + std::to_string(type) + ", a drive",
                         [=] {
                             auto r = ResultOf(type);
                             r.SetDriveID(L"E:");
                             return r;
                         },
                         bag(type, {Text(18, "E:")}), ResultObject(type, {{"DriveID", "E:"}}), {},
                         ResultThrowing({"DriveID"})});
    }
    for (long type : {15L, 16L}) {
        cases.push_back({"type " + std::to_string(type) + ", a collection",
                         [=] {
                             auto r = ResultOf(type);
                             r.SetCollectionID(-3);
                             return r;
                         },
                         bag(type, {Long(15, -3)}), ResultObject(type, {{"CollectionID", -3}}), {},
                         ResultThrowing({"CollectionID"})});
    }
    cases.push_back({"type 0", [] { return ResultOf(0); }, bag(0, {}), Host::Null{}, {}, ResultThrowing({})});
    cases.push_back({"type 17", [] { return ResultOf(17); }, bag(17, {}), Host::Null{}, {}, ResultThrowing({})});
    cases.push_back({"default", [] { return Result(); }, bag(-1, {}), Host::Null{}, {}, ResultThrowing({})});
    for (const auto& c : cases) RunCase(c, kConstructors);
}

TEST(SourceStateMessages, SourceManagementResultGettersReturnWhatWasSet)
{
    auto described = ResultOf(3);
    described.SetKind(2);
    described.SetDisplayName(L"Name");
    described.SetNumChildren(4);
    described.SetState(6);
    EXPECT_EQ(described.GetKind(), 2);
    EXPECT_EQ(described.GetDisplayName(), L"Name");
    EXPECT_EQ(described.GetNumChildren(), 4);
    EXPECT_EQ(described.GetState(), 6);

    auto located = ResultOf(9);
    located.SetSourceID(5);
    located.SetCollectionID(7);
    located.SetDeviceID(L"d");
    EXPECT_EQ(located.GetSourceID(), 5);
    EXPECT_EQ(located.GetCollectionID(), 7);
    EXPECT_EQ(located.GetDeviceID(), L"d");

    auto playlist = ResultOf(6);
    playlist.SetPlaylistID(12);
    EXPECT_EQ(playlist.GetPlaylistID(), 12);
    auto drive = ResultOf(12);
    drive.SetDriveID(L"F:");
    EXPECT_EQ(drive.GetDriveID(), L"F:");
}

TEST(SourceStateMessages, PushAppendsAndGetReturnsACopy)
{
    auto r = ResultOf(1);
    r.PushSourceIDVec(1);
    r.PushSourceIDVec(2);
    auto copy = r.GetSourceIDVec();
    EXPECT_EQ(copy, (std::vector<long>{1, 2}));
    copy.push_back(3);
    EXPECT_EQ(r.GetSourceIDVec(), (std::vector<long>{1, 2}));

    auto described = ResultOf(3);
    EXPECT_THROW(described.PushSourceIDVec(1), CTarselException);
}

TEST(SourceStateMessages, ScriptSourceListReplacesTheHeldList)
{
    auto r = ResultOf(2);
    r.SetSourceIDVec({1, 2, 3});
    FromScript(r, Plain({{"msgType", 2}, {"Result", 0}, {"ResultString", ""}, {"SourceIDVec", Array({4, 5})}}));
    EXPECT_EQ(r.GetSourceIDVec(), (std::vector<long>{4, 5}));
}

TEST(SourceStateMessages, ResultOfAnUnknownTypeReadsNoField)
{
    auto r = ResultOf(1);
    r.SetSourceIDVec({1});
    FromScript(r, Plain({{"msgType", 17}, {"Result", -5}, {"ResultString", "late"}, {"SourceIDVec", Array({9})},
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
    const auto getParent = Throwing<Notify>{"Unable to get ParentSourceID.", [](Notify& m) { m.GetParentSourceID(); }};
    const Case<Notify> cases[] = {
        {"type 1, source and parent", [] { return Notify(Notify::Type1, 12, 3); }, {Long(0, 1), Long(10, 12), Long(11, 3)},
         Constructed("CoreAppLogicSourceNotifyAsync", {1, 12, 3}), {"SourceID", "ParentSourceID"}},
        {"type 2, source", [] { return Notify(Notify::Type2, 12); }, {Long(0, 2), Long(10, 12)},
         Constructed("CoreAppLogicSourceNotifyAsync", {2, 12}), {"SourceID"}, {getParent}},
        {"type 3, source", [] { return Notify(Notify::Type3, -7); }, {Long(0, 3), Long(10, -7)},
         Constructed("CoreAppLogicSourceNotifyAsync", {3, -7}), {"SourceID"}, {getParent}},
        {"type 0", [] { return OfType<Notify>(0); }, {Long(0, 0)}, Host::Null{}, {}, {getParent}},
        {"type 17", [] { return OfType<Notify>(17); }, {Long(0, 17)}, Host::Null{}, {}, {getParent}},
        {"default", [] { return Notify(); }, {Long(0, -1)}, Host::Null{}, {}, {getParent}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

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
    const auto getState = Throwing<StateChange>{"Unable to get State.", [](StateChange& m) { m.GetState(); }};
    const auto getView = Throwing<StateChange>{"Unable to get View.", [](StateChange& m) { m.GetView(); }};
    const auto getSource = Throwing<StateChange>{"Unable to get SourceID.", [](StateChange& m) { m.GetSourceID(); }};
    const Case<StateChange> cases[] = {
        {"type 1, state", [] { return StateChange(StateChange::Type1, 4); }, {Long(0, 1), Long(10, 4)},
         Constructed("CoreAppLogicStateChangeAsync", {1, 4}), {"State"}, {getView, getSource}},
        {"type 2, view and source", [] { return StateChange(StateChange::Type2, 21, 22); },
         {Long(0, 2), Long(11, 21), Long(12, 22)}, Constructed("CoreAppLogicStateChangeAsync", {2, 21, 22}),
         {"View", "SourceID"}, {getState}},
        {"type 3, source", [] { return StateChange(StateChange::Type3, 22); }, {Long(0, 3), Long(12, 22)},
         Constructed("CoreAppLogicStateChangeAsync", {3, 22}), {"SourceID"}, {getState, getView}},
        {"type 0", [] { return OfType<StateChange>(0); }, {Long(0, 0)}, Host::Null{}, {}, {getState, getView, getSource}},
        {"type 17", [] { return OfType<StateChange>(17); }, {Long(0, 17)}, Host::Null{}, {},
         {getState, getView, getSource}},
        {"default", [] { return StateChange(); }, {Long(0, -1)}, Host::Null{}, {}, {getState, getView, getSource}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    EXPECT_EQ(StateChange(StateChange::Type1, 4).GetState(), 4);
    const StateChange viewed(StateChange::Type2, 21, 22);
    EXPECT_EQ(viewed.GetView(), 21);
    EXPECT_EQ(viewed.GetSourceID(), 22);
    EXPECT_EQ(StateChange(StateChange::Type3, 23).GetSourceID(), 23);
}

}  // namespace
