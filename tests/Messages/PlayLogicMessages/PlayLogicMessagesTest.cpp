// Play-logic messages: selected tracks, navigation of the current view, Tandemix
// sessions and active views.
#include "MessageTestDriver.h"

#include "Messages/PlayLogicMessages/TarselMessagePlayLogicGetSelectedTracksSync.h"
#include "Messages/PlayLogicMessages/TarselMessagePlayLogicNavigateCurrentViewSync.h"
#include "Messages/PlayLogicMessages/TarselMessagePlayLogicOperateTandemixSessionSync.h"
#include "Messages/PlayLogicMessages/TarselMessagePlayLogicSetActiveViewsAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Selected = CTarselMessagePlayLogicGetSelectedTracksSync;
using SelectedResult = CTarselMessagePlayLogicGetSelectedTracksSyncResult;
using Navigate = CTarselMessagePlayLogicNavigateCurrentViewSync;
using NavigateResult = CTarselMessagePlayLogicNavigateCurrentViewSyncResult;
using Session = CTarselMessagePlayLogicOperateTandemixSessionSync;
using SessionResult = CTarselMessagePlayLogicOperateTandemixSessionSyncResult;
using ActiveViews = CTarselMessagePlayLogicSetActiveViewsAsync;

// Request tags are the class name without its CTarselMessage prefix, while result tags end in
// ResultByType although the classes end in Result. The list has seven names for four requests and
// three results, as SetActiveViewsAsync has no result here.
const std::vector<std::string> kConstructors{
    "PlayLogicGetSelectedTracksSync",
    "PlayLogicGetSelectedTracksSyncResultByType",
    "PlayLogicNavigateCurrentViewSync",
    "PlayLogicNavigateCurrentViewSyncResultByType",
    "PlayLogicOperateTandemixSessionSync",
    "PlayLogicOperateTandemixSessionSyncResultByType",
    "PlayLogicSetActiveViewsAsync",
};

// The result classes have setters as well as getters, so both directions are pinned. The vector
// getters return references to const, which a later Set or Push on the same object may invalidate
// at element level.
static_assert(std::is_same_v<decltype(&SelectedResult::GetViewID), long (SelectedResult::*)() const>);
static_assert(std::is_same_v<decltype(&SelectedResult::SetViewID), void (SelectedResult::*)(long)>);
static_assert(
    std::is_same_v<decltype(&SelectedResult::GetObjectIDs), const std::vector<long>& (SelectedResult::*)() const>);
static_assert(
    std::is_same_v<decltype(&SelectedResult::SetObjectIDs), void (SelectedResult::*)(const std::vector<long>&)>);
// Push takes its value by const reference although it is a plain long. The exact type is compared,
// so changing it to pass by value would stop the build even though ordinary calls would still
// compile.
static_assert(std::is_same_v<decltype(&SelectedResult::PushObjectIDs), void (SelectedResult::*)(const long&)>);
static_assert(
    std::is_same_v<decltype(&SelectedResult::GetTrackNumbers), const std::vector<long>& (SelectedResult::*)() const>);
static_assert(
    std::is_same_v<decltype(&SelectedResult::SetTrackNumbers), void (SelectedResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&SelectedResult::PushTrackNumbers), void (SelectedResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&NavigateResult::GetObjectID), long (NavigateResult::*)() const>);
static_assert(std::is_same_v<decltype(&Session::GetOptions), std::wstring (Session::*)() const>);
static_assert(std::is_same_v<decltype(&Session::GetSessionID), long (Session::*)() const>);
static_assert(std::is_same_v<decltype(&SessionResult::SetSessionID), void (SessionResult::*)(long)>);
static_assert(std::is_same_v<decltype(&ActiveViews::GetViewID), long (ActiveViews::*)() const>);
// On Windows int and long have the same size but are distinct types, so an enum based on int would
// fail this check.
static_assert(
    std::is_same_v<std::underlying_type_t<Session::CTarselMessagePlayLogicOperateTandemixSessionSyncMisc1MessageType>,
                   long>);
// These numbers are data, not just names: they go into the bag under key 0 and are the first
// argument of the script constructor. Reordering the enumerators would change what is exchanged,
// so the values are fixed here.
static_assert(Session::Type1 == 1 && Session::Type2 == 2 && Session::Type3 == 3);
static_assert(ActiveViews::Type1 == 1 && ActiveViews::Type2 == 2);

TEST(PlayLogic, Identity)
{
    // Requests and results have separate identifiers, so a result class that reported the GUID of
    // its request would be caught.
    ExpectIdentities({
        {"CTarselMessagePlayLogicGetSelectedTracksSync", "{2CC55F82-8526-4E84-B717-BAB2894B8604}", ReadId<Selected>},
        {"CTarselMessagePlayLogicGetSelectedTracksSyncResult",
         "{E598C0F6-14A3-4E2B-A9D7-E5B6030CBF55}",
         ReadId<SelectedResult>},
        {"CTarselMessagePlayLogicNavigateCurrentViewSync", "{10EB6B4A-AA64-4376-9802-C3CA44E485DB}", ReadId<Navigate>},
        {"CTarselMessagePlayLogicNavigateCurrentViewSyncResult",
         "{153FF148-A8C4-4EB6-8D62-47283B15E069}",
         ReadId<NavigateResult>},
        {"CTarselMessagePlayLogicOperateTandemixSessionSync",
         "{194BFFF4-DA82-412E-A03A-128450C9F85C}",
         ReadId<Session>},
        {"CTarselMessagePlayLogicOperateTandemixSessionSyncResult",
         "{4A8F6CC5-2D2D-4D55-82D0-B5F95748678E}",
         ReadId<SessionResult>},
        {"CTarselMessagePlayLogicSetActiveViewsAsync", "{3924A87E-B1A9-44E5-985D-685DA5E7274A}", ReadId<ActiveViews>},
    });
}

// Both requests consist of their type alone. The bag has key 0 and nothing else, and only type 1
// is expected to have a script form; other types still write their number to the bag.
TEST(PlayLogic, RequestsWithoutFields)
{
    const Case<Selected> selected[] = {
        {.name = "type 1",
         .make = [] { return Selected(Selected::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("PlayLogicGetSelectedTracksSync", {1})},
        {.name = "type 2", .make = [] { return Retyped(Selected(), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return Selected(); }, .bag = {Long(0, -1)}},
    };
    // The second argument is an options object here, in which the accessor table and source file
    // may be left out. These requests have no fields whose access could be refused.
    RunCases(selected, {.constructors = kConstructors});

    const Case<Navigate> navigate[] = {
        {.name = "type 1",
         .make = [] { return Navigate(Navigate::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("PlayLogicNavigateCurrentViewSync", {1})},
        {.name = "type 0", .make = [] { return Retyped(Navigate(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Navigate(); }, .bag = {Long(0, -1)}},
    };
    RunCases(navigate, {.constructors = kConstructors});
}

// With no fields to read, there is nothing that can be missing, so these requests succeed where a
// message with a required scalar would return E_FAIL.
TEST(PlayLogic, RequestsWithoutFieldsReadAnyBagWithSuccess)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    // Key 10 holds a text that this request has no use for. It must be ignored and must not turn
    // the result into a failure.
    bag.info.AddWStringValue(10, L"stray");
    Selected selected;
    EXPECT_EQ(selected.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(selected.GetType(), 1);
    OwnedBag empty;
    Navigate navigate(Navigate::Type1);
    // Even the type key is absent. The read still succeeds and leaves the type at 1 from the
    // constructor, so S_OK does not prove that the bag held a type.
    EXPECT_EQ(navigate.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(navigate.GetType(), 1);
}

// Fills every field with a distinct value for whichever type is asked for. The setters accept type
// 2 as well as type 1, so one helper serves both cases. SetObjectIDs gives 101, 102 and the push
// adds 103, while TrackNumbers gets its 7 by push alone.
SelectedResult SelectedTracks(long type)
{
    SelectedResult r = ResultOfType<SelectedResult>(type, 0, "ok");
    r.SetViewID(5);
    r.SetObjectIDs({101, 102});
    r.PushObjectIDs(103);
    r.SetDriveID(3);
    r.PushTrackNumbers(7);
    return r;
}

TEST(PlayLogic, SelectedTracksResult)
{
    const std::string tag = "PlayLogicGetSelectedTracksSyncResultByType";
    // Result bags begin with type, code and text under keys 0 to 2, and the fields follow from key
    // 10. All four fields are written whatever the type, with an empty vector as VT_EMPTY, but
    // only type 1 has a script object.
    const Case<SelectedResult> cases[] = {
        {.name = "type 1",
         .make = [] { return SelectedTracks(1); },
         .bag = ResultBag(
             1, 0, "ok", {Long(10, 5), Vector(11, VT_I4, {101, 102, 103}), Long(12, 3), Vector(13, VT_I4, {7})}),
         .script = ResultObject(
             tag,
             1,
             0,
             "ok",
             {{"ViewID", 5}, {"ObjectIDs", Array({101, 102, 103})}, {"DriveID", 3}, {"TrackNumbers", Array({7})}})},
        {.name = "type 2 still carries every field in the bag",
         .make = [] { return SelectedTracks(2); },
         .bag = ResultBag(
             2, 0, "ok", {Long(10, 5), Vector(11, VT_I4, {101, 102, 103}), Long(12, 3), Vector(13, VT_I4, {7})})},
        {.name = "default",
         .make = [] { return SelectedResult(); },
         .bag = ResultBag(-1, 0, "", {Long(10, 0), Vector(11, VT_EMPTY, {}), Long(12, 0), Vector(13, VT_EMPTY, {})})},
        {.name = "from its request",
         .make =
             [] {
                 Selected request(Selected::Type1);
                 // The result takes over type 1 from the request. The rest has the values of a
                 // default result: code 0, empty text, zero numbers and empty vectors.
                 return SelectedResult(request);
             },
         .bag = ResultBag(1, 0, "", {Long(10, 0), Vector(11, VT_EMPTY, {}), Long(12, 0), Vector(13, VT_EMPTY, {})}),
         .script = ResultObject(
             tag, 1, 0, "", {{"ViewID", 0}, {"ObjectIDs", Array({})}, {"DriveID", 0}, {"TrackNumbers", Array({})}})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

// Scalars are required and vectors are optional when a result is read from a bag. The three blocks
// cover an absent vector, an absent scalar, and vectors read into an object that already has
// entries.
TEST(PlayLogic, SelectedTracksResultBagStopsAtAMissingScalarOnly)
{
    // No vector keys: they read nothing, and DriveID after them is still read.
    {
        OwnedBag bag;
        bag.info.AddLongValue(0, 1);
        bag.info.AddLongValue(1, 0);
        bag.info.AddStringValue(2, "");
        bag.info.AddLongValue(10, 5);
        bag.info.AddLongValue(12, 3);
        SelectedResult r;
        // The entry is put there beforehand so that the test can tell a vector left alone from one
        // that was cleared: without key 11 the list must still be exactly 1.
        r.PushObjectIDs(1);
        EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
        EXPECT_EQ(r.GetViewID(), 5);
        EXPECT_EQ(r.GetDriveID(), 3);
        EXPECT_EQ(r.GetObjectIDs(), std::vector<long>({1}));
    }
    // No ViewID: E_FAIL there, and nothing after it is read.
    {
        // Type, code and text are all supplied, so the failure can be put down to the missing key
        // 10 and not to the common part of the result.
        OwnedBag bag;
        bag.info.AddLongValue(0, 1);
        bag.info.AddLongValue(1, 0);
        bag.info.AddStringValue(2, "");
        bag.info.AddLongVector(11, {8, 9});
        bag.info.AddLongValue(12, 3);
        SelectedResult r;
        EXPECT_EQ(r.SetMessageInfo(bag.info), E_FAIL);
        // Key 11 is in the bag with 8 and 9, and key 12 with 3, yet neither arrives, because the
        // read ends at key 10 before them.
        EXPECT_TRUE(r.GetObjectIDs().empty());
        EXPECT_EQ(r.GetDriveID(), 0);
    }
    // Vector keys append to what the vector holds.
    {
        SelectedResult r = SelectedTracks(1);
        OwnedBag bag;
        std::string name;
        r.GetMessageInfo(bag.info, name);
        // The object reads back its own bag while still holding the three numbers, so it ends with
        // six. Loading a message that is already filled doubles its vectors; start from a fresh
        // object to get an exact copy.
        r.SetMessageInfo(bag.info);
        EXPECT_EQ(r.GetObjectIDs(), std::vector<long>({101, 102, 103, 101, 102, 103}));
    }
}

TEST(PlayLogic, NavigateResult)
{
    const std::string tag = "PlayLogicNavigateCurrentViewSyncResultByType";
    // The object number goes into the bag for type 2 and the default too, but only type 1 has a
    // script object. The value -44 and the code 1 show that a negative number and a nonzero result
    // code pass through unchanged.
    const Case<NavigateResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 NavigateResult r = ResultOfType<NavigateResult>(1, 1, "moved");
                 r.SetObjectID(-44);
                 return r;
             },
         .bag = ResultBag(1, 1, "moved", {Long(10, -44)}),
         .script = ResultObject(tag, 1, 1, "moved", {{"ObjectID", -44}})},
        {.name = "type 2",
         .make =
             [] {
                 // With only a type given, the code is 0 and the text empty, as the expected bag
                 // shows.
                 NavigateResult r = ResultOfType<NavigateResult>(2);
                 r.SetObjectID(9);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(10, 9)})},
        {.name = "default", .make = [] { return NavigateResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

// Unlike the first two requests, this one checks its type in the getters. A case names in carries
// the fields that its type answers for; a case without that list, such as type 4, expects all
// three getters to throw.
const std::vector<Accessor<Session>> kSessionAccessors{
    {"Unable to get ViewID.", [](Session& m) { m.GetViewID(); }},
    {"Unable to get SessionID.", [](Session& m) { m.GetSessionID(); }},
    {"Unable to get Options.", [](Session& m) { m.GetOptions(); }},
};

TEST(PlayLogic, SessionRequest)
{
    const std::string tag = "PlayLogicOperateTandemixSessionSync";
    // Type 1 has a view and options under keys 10 and 12, while types 2 and 3 have only a session
    // number under key 11. For type 4 the object still holds 32 from its constructor, but the bag
    // must contain the type alone.
    const Case<Session> cases[] = {
        {.name = "type 1 starts a session",
         .make = [] { return Session(Session::Type1, 4, L"mix \u00fc\u266b"); },
         .bag = {Long(0, 1), Long(10, 4), Text(12, "mix \u00fc\u266b")},
         .script = Constructed(tag, {1, 4, "mix \u00fc\u266b"}),
         .argumentNames = {"ViewID", "Options"},
         .carries = {"ViewID", "Options"}},
        {.name = "type 2",
         .make = [] { return Session(Session::Type2, 31); },
         .bag = {Long(0, 2), Long(11, 31)},
         .script = Constructed(tag, {2, 31}),
         .argumentNames = {"SessionID"},
         .carries = {"SessionID"}},
        {.name = "type 3",
         .make = [] { return Session(Session::Type3, 32); },
         .bag = {Long(0, 3), Long(11, 32)},
         .script = Constructed(tag, {3, 32}),
         .argumentNames = {"SessionID"},
         .carries = {"SessionID"}},
        {.name = "type 4", .make = [] { return Retyped(Session(Session::Type3, 32), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Session(); }, .bag = {Long(0, -1)}},
    };
    // The file is the .cpp shared by the request and its result, so the same path is passed for
    // both classes.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kSessionAccessors,
              .file = "Messages/PlayLogicMessages/TarselMessagePlayLogicOperateTandemixSessionSync.cpp"});

    const Session start(Session::Type1, 4, L"opts");
    EXPECT_EQ(start.GetViewID(), 4);
    EXPECT_EQ(start.GetOptions(), L"opts");
    const Session next(Session::Type2, 31);
    EXPECT_EQ(next.GetSessionID(), 31);
    // The refusal must hold on a const object as well. Type 2 knows its session but has no view to
    // report.
    EXPECT_THROW(([&] { next.GetViewID(); })(), CTarselException);
}

TEST(PlayLogic, SessionRequestOfType1IgnoresTheSessionKey)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(10, 4);
    // The 99 must not reach the object: reading type 1 takes keys 10 and 12 and passes over key
    // 11. The check has to switch the type to 2 first, because GetSessionID throws under type 1.
    bag.info.AddLongValue(11, 99);
    bag.info.AddWStringValue(12, L"o");
    Session m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetViewID(), 4);
    EXPECT_EQ(m.GetOptions(), L"o");
    // Retyped to 2 from a bag without key 11: the session kept its zero.
    EXPECT_EQ(Retyped(m, 2).GetSessionID(), 0);
}

// Setters are guarded by type here as well as getters, unlike those of the selected-tracks result,
// which accept its type 2. The type therefore has to be right before a field is set.
const std::vector<Accessor<SessionResult>> kSessionResultAccessors{
    {"Unable to get NextObjectID.", [](SessionResult& m) { m.GetNextObjectID(); }},
    {"Unable to set NextObjectID.", [](SessionResult& m) { m.SetNextObjectID(1); }},
    {"Unable to get SessionID.", [](SessionResult& m) { m.GetSessionID(); }},
    {"Unable to set SessionID.", [](SessionResult& m) { m.SetSessionID(1); }},
};

TEST(PlayLogic, SessionResult)
{
    const std::string tag = "PlayLogicOperateTandemixSessionSyncResultByType";
    // The answer depends on the request type: type 1 uses key 11, type 2 uses key 10, and type 3
    // adds nothing to code and text. Types 4 and -1 still write the common part, but have no
    // script object.
    const Case<SessionResult> cases[] = {
        {.name = "type 1 answers with the session",
         .make =
             [] {
                 // The result is given type 1 first, because SetSessionID would throw on a default
                 // result, whose type is -1.
                 SessionResult r = ResultOfType<SessionResult>(1, 0, "started");
                 r.SetSessionID(12);
                 return r;
             },
         .bag = ResultBag(1, 0, "started", {Long(11, 12)}),
         .script = ResultObject(tag, 1, 0, "started", {{"SessionID", 12}}),
         .carries = {"SessionID"}},
        {.name = "type 2 answers with the next object",
         .make =
             [] {
                 SessionResult r = ResultOfType<SessionResult>(2);
                 r.SetNextObjectID(77);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(10, 77)}),
         .script = ResultObject(tag, 2, 0, "", {{"NextObjectID", 77}}),
         .carries = {"NextObjectID"}},
        {.name = "type 3 answers with the code alone",
         .make =
             [] {
                 Session request(Session::Type3, 5);
                 // The result takes the type from the request but not its session number: the 5
                 // appears nowhere in the expected bag or script object.
                 SessionResult r(request);
                 // E_FAIL is stored as data here, the outcome being reported to the requester. It
                 // is not a failure of the message object, so the bag and the script object are
                 // still produced.
                 r.SetResult(E_FAIL);
                 r.SetResultString("gone");
                 return r;
             },
         .bag = ResultBag(3, E_FAIL, "gone"),
         .script = ResultObject(tag, 3, E_FAIL, "gone")},
        {.name = "type 4", .make = [] { return ResultOfType<SessionResult>(4); }, .bag = ResultBag(4, 0, "")},
        {.name = "default", .make = [] { return SessionResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kSessionResultAccessors,
              .file = "Messages/PlayLogicMessages/TarselMessagePlayLogicOperateTandemixSessionSync.cpp"});

    SessionResult r = ResultOfType<SessionResult>(2);
    EXPECT_THROW(([&] { r.SetSessionID(3); })(), CTarselException);

    // Each type answers for the field it carries.
    r.SetNextObjectID(78);
    EXPECT_EQ(r.GetNextObjectID(), 78);
    SessionResult started = ResultOfType<SessionResult>(1);
    started.SetSessionID(13);
    EXPECT_EQ(started.GetSessionID(), 13);
}

TEST(PlayLogic, ActiveViews)
{
    const std::string tag = "PlayLogicSetActiveViewsAsync";
    // The view number is written under key 10 for every type, even for type 3 and the default,
    // where it is 0. Only types 1 and 2 have a script form, so the bag is the more permissive of
    // the two conversions.
    const Case<ActiveViews> cases[] = {
        {.name = "type 1",
         .make = [] { return ActiveViews(ActiveViews::Type1, 6); },
         .bag = {Long(0, 1), Long(10, 6)},
         .script = Constructed(tag, {1, 6}),
         .argumentNames = {"ViewID"}},
        {.name = "type 2",
         .make = [] { return ActiveViews(ActiveViews::Type2, -6); },
         .bag = {Long(0, 2), Long(10, -6)},
         .script = Constructed(tag, {2, -6}),
         .argumentNames = {"ViewID"}},
        {.name = "type 3 still writes key 10",
         .make = [] { return Retyped(ActiveViews(ActiveViews::Type1, 6), 3); },
         .bag = {Long(0, 3), Long(10, 6)}},
        {.name = "default", .make = [] { return ActiveViews(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // Untested: the getter answers for a type the conversions do not know.
    EXPECT_EQ(Retyped(ActiveViews(ActiveViews::Type1, 6), 3).GetViewID(), 6);
    // The script path is stricter than the getter: type 3 is stored, but the 8 is not read, so the
    // view stays at its initial 0.
    ActiveViews unknown;
    FromScript(unknown, Plain({{"msgType", 3}, {"ViewID", 8}}));
    EXPECT_EQ(unknown.GetType(), 3);
    EXPECT_EQ(unknown.GetViewID(), 0);
}

}  // namespace
