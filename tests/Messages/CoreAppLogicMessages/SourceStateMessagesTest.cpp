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

// Checks the messages for source management, source notices and state changes, whose type number
// decides which fields a message holds. The tables state, type by type, the bag keys, the script
// form and the fields that may be accessed, and RunCases compares the messages with them. Direct
// tests then cover what a table does not show, such as getters returning what was set, copies of
// the source list and values that outlast a change of type. In a result the type has to be in
// place before a field is set, because the setters test it.
const std::vector<std::string> kConstructors{
    "CoreAppLogicSourceManagementSync",
    "CoreAppLogicSourceManagementSyncResultByType",
    "CoreAppLogicSourceNotifyAsync",
    "CoreAppLogicStateChangeAsync",
};

// Every accessor of the request that tests the type.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get SourceID.", [](Request& m) { m.GetSourceID(); }},
    {"Unable to get CollectionID.", [](Request& m) { m.GetCollectionID(); }},
    {"Unable to get Name.", [](Request& m) { m.GetName(); }},
    {"Unable to get DeviceID.", [](Request& m) { m.GetDeviceID(); }},
};

// Every accessor of the result that tests the type.
const std::vector<Accessor<Result>> kResultAccessors{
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
// These checks run at compile time, and a pointer to member includes constness, parameters and
// return type. Returning const std::wstring& instead of a value would stop the build, and so would
// a second overload of the name, since decltype could not choose between them.
static_assert(std::is_same_v<decltype(&Request::GetName), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetDeviceID), std::wstring (Request::*)() const>);
// As the result's getters are not const, a result cannot be read through a const object or
// reference. The tests therefore keep results in non-const variables, and the accessor entries
// take Result&.
static_assert(std::is_same_v<decltype(&Result::GetSourceIDVec), std::vector<long> (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetSourceIDVec), void (Result::*)(std::vector<long>)>);
// Taking const long& rather than long makes no difference to an ordinary call, but it changes the
// type of the member pointer and so counts here.
static_assert(std::is_same_v<decltype(&Result::PushSourceIDVec), void (Result::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Result::GetDisplayName), std::wstring (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetDriveID), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetState), long (Result::*)()>);
static_assert(std::is_same_v<decltype(&Notify::GetSourceID), long (Notify::*)() const>);
// The const getter is what allows the StateChange test to read its values from a const message.
static_assert(std::is_same_v<decltype(&StateChange::GetView), long (StateChange::*)() const>);

TEST(SourceStateMessages, Identity)
{
    // Here the request and its result have different GUIDs, as do the notice and the state change,
    // so no two of the four classes share one.
    ExpectIdentities({
        {"CTarselMessageCoreAppLogicSourceManagementSync", "{3A5EA313-A9D5-4F09-92E9-377138210EDE}", ReadId<Request>},
        {"CTarselMessageCoreAppLogicSourceManagementSyncResult",
         "{46027DE9-C71C-4EC0-B768-A628D21DFA02}",
         ReadId<Result>},
        {"CTarselMessageCoreAppLogicSourceNotifyAsync", "{76364533-5EB2-4D6C-9D89-D475738A4A8F}", ReadId<Notify>},
        {"CTarselMessageCoreAppLogicStateChangeAsync", "{5E92644D-C356-475C-947A-B63CAD3C78C8}", ReadId<StateChange>},
    });
}

TEST(SourceStateMessages, SourceManagementRequest)
{
    using NoField = Request::CTarselMessageCoreAppLogicSourceManagementSyncMessageType;
    using SourceOnly = Request::CTarselMessageCoreAppLogicSourceManagementSyncMisc1MessageType;
    const std::string tag = "CoreAppLogicSourceManagementSync";
    // The entries cover types 1 to 16 once each, plus 0 and 17 just outside that range and the
    // default -1. Where an entry lists several types, makeOf builds each one, and kType marks the
    // place of its number in the expectations. The cast to NoField or SourceOnly picks the
    // constructor, as each enumeration has its own: type 6 takes no further argument, while type 7
    // takes a SourceID and yields key 10 with -42.
    const Case<Request> cases[] = {
        {.name = "no field",
         .types = {1, 6, 12, 13, 15},
         .makeOf = [](long t) { return Request(static_cast<NoField>(t)); },
         .bag = {Long(0, kType)},
         .script = Constructed(tag, {kType})},
        {.name = "SourceID",
         .types = {2, 3, 4, 5, 7, 8, 11, 16},
         .makeOf = [](long t) { return Request(static_cast<SourceOnly>(t), -42); },
         .bag = {Long(0, kType), Long(10, -42)},
         .script = Constructed(tag, {kType, -42}),
         .argumentNames = {"SourceID"},
         .carries = {"SourceID"}},
        {.name = "type 9, CollectionID",
         .make = [] { return Request(Request::Type9, 77); },
         .bag = {Long(0, 9), Long(11, 77)},
         .script = Constructed(tag, {9, 77}),
         .argumentNames = {"CollectionID"},
         .carries = {"CollectionID"}},
        {.name = "type 10, DeviceID",
         .make = [] { return Request(Request::Type10, L"USB\\Ger\u00e4t \u266b"); },
         .bag = {Long(0, 10), Text(13, "USB\\Ger\u00e4t \u266b")},
         .script = Constructed(tag, {10, "USB\\Ger\u00e4t \u266b"}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        // Keys 10 and 12 only: the keys of CollectionID (11) and DeviceID (13) stay absent.
        {.name = "type 14, SourceID and Name",
         .make = [] { return Request(Request::Type14, 3, L"Meine Musik"); },
         .bag = {Long(0, 14), Long(10, 3), Text(12, "Meine Musik")},
         .script = Constructed(tag, {14, 3, "Meine Musik"}),
         .argumentNames = {"SourceID", "Name"},
         .carries = {"SourceID", "Name"}},
        {.name = "unknown types",
         .types = {0, 17},
         .makeOf = [](long t) { return Retyped(Request(), t); },
         .bag = {Long(0, kType)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    // For each case, .carries names the fields whose getters must work, and the other entries of
    // kRequestAccessors must fail with their texts. For type 14, GetSourceID and GetName work,
    // while GetCollectionID and GetDeviceID are refused.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicSourceManagementSync.cpp"});
}

TEST(SourceStateMessages, SourceManagementRequestGetters)
{
    // A const request is enough, as its getters are const. Type 14 is the one type with two
    // fields, so it shows that SourceID and Name are kept apart.
    const Request bySource(Request::Type14, 3, L"Meine Musik");
    EXPECT_EQ(bySource.GetSourceID(), 3);
    EXPECT_EQ(bySource.GetName(), L"Meine Musik");
    EXPECT_EQ(Request(Request::Type9, 77).GetCollectionID(), 77);
    EXPECT_EQ(Request(Request::Type10, L"dev").GetDeviceID(), L"dev");
    EXPECT_EQ(Request(Request::Type16, 8).GetSourceID(), 8);
}

TEST(SourceStateMessages, SourceManagementResult)
{
    const std::string tag = "CoreAppLogicSourceManagementSyncResultByType";
    // Types 1 to 16 are all covered, 13 twice because an empty device gets its own case, and 0, 17
    // and -1 stand for types without fields. A field the type carries is written even when empty:
    // type 2 with no sources still has key 10, as VT_EMPTY in the bag and as an empty array in
    // script. A field it does not carry is absent from both forms.
    const Case<Result> cases[] = {
        {.name = "type 1, the source list",
         .make =
             [] {
                 // Push adds to the end of the list set before it, so {4, 5} followed by -6 must
                 // come out as 4, 5, -6 in both the bag and the script array.
                 Result r = ResultOfType<Result>(1);
                 r.SetSourceIDVec({4, 5});
                 r.PushSourceIDVec(-6);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_I4, {4, 5, -6})}),
         .script = ResultObject(tag, 1, 0, "", {{"SourceIDVec", Array({4, 5, -6})}}),
         .carries = {"SourceIDVec"}},
        {.name = "type 2, an empty source list",
         .make = [] { return ResultOfType<Result>(2); },
         .bag = ResultBag(2, 0, "", {Vector(10, VT_EMPTY, {})}),
         .script = ResultObject(tag, 2, 0, "", {{"SourceIDVec", Array({})}}),
         .carries = {"SourceIDVec"}},
        {.name = "type 3, a source's description",
         .make =
             [] {
                 // State has key 19, well apart from keys 11 to 13 of the other three fields,
                 // though type 3 carries them together. The -1 shows that a negative state keeps
                 // its sign.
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
         .carries = {"Kind", "DisplayName", "NumChildren", "State"}},
        {.name = "type 4, result code only, from its request",
         .make =
             [] {
                 // The result takes over the type of its request, 4, but not the request's
                 // SourceID of 1, which appears nowhere in the expected bag. SetResult and
                 // SetResultString work although type 4 carries no field, because the code and
                 // text belong to every result.
                 Request request(Request::Type4, 1);
                 Result r(request);
                 r.SetResult(E_FAIL);
                 r.SetResultString("gone");
                 return r;
             },
         .bag = ResultBag(4, -2147467259L, "gone"),
         .script = ResultObject(tag, 4, -2147467259L, "gone")},
        {.name = "type 14, result code only",
         .make = [] { return ResultOfType<Result>(14); },
         .bag = ResultBag(14, 0, ""),
         .script = ResultObject(tag, 14, 0, "")},
        {.name = "collection and device",
         .types = {8, 13},
         .makeOf =
             [](long t) {
                 // The keys go from 15 to 17, because types 8 and 13 have no SourceID, the field
                 // stored under key 16.
                 Result r = ResultOfType<Result>(t);
                 r.SetCollectionID(7);
                 r.SetDeviceID(L"dev-8");
                 return r;
             },
         .bag = ResultBag(kType, 0, "", {Long(15, 7), Text(17, "dev-8")}),
         .script = ResultObject(tag, kType, 0, "", {{"CollectionID", 7}, {"DeviceID", "dev-8"}}),
         .carries = {"CollectionID", "DeviceID"}},
        {.name = "type 13, an empty device",
         .make =
             [] {
                 // An empty device is still a field the type carries, so key 17 must be present
                 // with an empty text.
                 Result r = ResultOfType<Result>(13);
                 r.SetCollectionID(70);
                 r.SetDeviceID(L"");
                 return r;
             },
         .bag = ResultBag(13, 0, "", {Long(15, 70), Text(17, "")}),
         .script = ResultObject(tag, 13, 0, "", {{"CollectionID", 70}, {"DeviceID", ""}}),
         .carries = {"CollectionID", "DeviceID"}},
        {.name = "a playlist",
         .types = {5, 6, 7},
         .makeOf =
             [](long t) {
                 // Types 5, 6 and 7 differ only in their number; each carries PlaylistID under key
                 // 14 and nothing else beyond the common values.
                 Result r = ResultOfType<Result>(t);
                 r.SetPlaylistID(105);
                 return r;
             },
         .bag = ResultBag(kType, 0, "", {Long(14, 105)}),
         .script = ResultObject(tag, kType, 0, "", {{"PlaylistID", 105}}),
         .carries = {"PlaylistID"}},
        // The source (key 16) stands ahead of its collection (key 15).
        {.name = "source, collection and device",
         .types = {9, 10},
         .makeOf =
             [](long t) {
                 // The numbers 5 and 7 differ so that exchanging keys 15 and 16 would show. Types
                 // 9 and 10 carry one field more than types 8 and 13, the SourceID.
                 Result r = ResultOfType<Result>(t);
                 r.SetSourceID(5);
                 r.SetCollectionID(7);
                 r.SetDeviceID(L"\u00c4-dev");
                 return r;
             },
         .bag = ResultBag(kType, 0, "", {Long(16, 5), Long(15, 7), Text(17, "\u00c4-dev")}),
         .script = ResultObject(tag, kType, 0, "", {{"SourceID", 5}, {"CollectionID", 7}, {"DeviceID", "\u00c4-dev"}}),
         .carries = {"SourceID", "CollectionID", "DeviceID"}},
        {.name = "a drive",
         .types = {11, 12},
         .makeOf =
             [](long t) {
                 // A drive has its own text key, 18, separate from DeviceID under 17, so the two
                 // texts cannot stand in for each other.
                 Result r = ResultOfType<Result>(t);
                 r.SetDriveID(L"E:");
                 return r;
             },
         .bag = ResultBag(kType, 0, "", {Text(18, "E:")}),
         .script = ResultObject(tag, kType, 0, "", {{"DriveID", "E:"}}),
         .carries = {"DriveID"}},
        {.name = "a collection",
         .types = {15, 16},
         .makeOf =
             [](long t) {
                 // These types carry the collection without a device, so key 17 must be absent,
                 // unlike in types 8 and 13. The -3 checks that the sign survives.
                 Result r = ResultOfType<Result>(t);
                 r.SetCollectionID(-3);
                 return r;
             },
         .bag = ResultBag(kType, 0, "", {Long(15, -3)}),
         .script = ResultObject(tag, kType, 0, "", {{"CollectionID", -3}}),
         .carries = {"CollectionID"}},
        {.name = "unknown types",
         .types = {0, 17},
         .makeOf = [](long t) { return ResultOfType<Result>(t); },
         .bag = ResultBag(kType, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    // SetSourceIDVec and PushSourceIDVec share one error text, so a type that carries the list
    // must accept both calls, and any other type must refuse both with the same words.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicSourceManagementSync.cpp"});
}

TEST(SourceStateMessages, SourceManagementResultGettersReturnWhatWasSet)
{
    // One type is taken from each of several groups in the table: 3, 9, 6 and 12. The numbers
    // within one result differ, so a getter returning its neighbour's value would fail.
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
    // Adding 3 to the returned vector must leave the message at 1 and 2. Were the getter to hand
    // out a reference and auto& be used to hold it, callers could change the list without the type
    // test in the setters.
    auto copy = r.GetSourceIDVec();
    EXPECT_EQ(copy, (std::vector<long>{1, 2}));
    copy.push_back(3);
    EXPECT_EQ(r.GetSourceIDVec(), (std::vector<long>{1, 2}));

    // Type 3 does not carry the list, so Push has to throw here and not quietly collect a value
    // that would never be written.
    auto described = ResultOfType<Result>(3);
    EXPECT_THROW(described.PushSourceIDVec(1), CTarselException);
}

TEST(SourceStateMessages, ResultOfAnUnknownTypeReadsNoField)
{
    auto r = ResultOfType<Result>(1);
    r.SetSourceIDVec({1});
    // For type 17 the reader takes the type, code and text and skips the rest, so neither the list
    // {9} nor the CollectionID of 4 may reach the result.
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
    // The list cannot be read while the type is 17, because GetSourceIDVec would throw, so a bag
    // changes the type back first. It holds the three common values, the type under key 0, the
    // code under 1 and the text under 2, but no list under key 10. The {1} found afterwards is
    // therefore the value set at the start, untouched by both reads.
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    r.SetMessageInfo(bag.info);
    EXPECT_EQ(r.GetSourceIDVec(), (std::vector<long>{1}));
}

TEST(SourceStateMessages, SourceNotify)
{
    const std::string tag = "CoreAppLogicSourceNotifyAsync";
    // Type 1 has a constructor with two numbers, types 2 and 3 one with a single number; the
    // decltype cast gives the enumeration of Type2 without naming it. Types without fields write
    // key 0 alone, although GetSourceID works for them. For that reason .carries lists
    // ParentSourceID but leaves SourceID out.
    const Case<Notify> cases[] = {
        {.name = "type 1, source and parent",
         .make = [] { return Notify(Notify::Type1, 12, 3); },
         .bag = {Long(0, 1), Long(10, 12), Long(11, 3)},
         .script = Constructed(tag, {1, 12, 3}),
         .argumentNames = {"SourceID", "ParentSourceID"},
         .carries = {"ParentSourceID"}},
        {.name = "source",
         .types = {2, 3},
         .makeOf = [](long t) { return Notify(static_cast<decltype(Notify::Type2)>(t), -7); },
         .bag = {Long(0, kType), Long(10, -7)},
         .script = Constructed(tag, {kType, -7}),
         .argumentNames = {"SourceID"}},
        {.name = "unknown types",
         .types = {0, 17},
         .makeOf = [](long t) { return Retyped(Notify(), t); },
         .bag = {Long(0, kType)}},
        {.name = "default", .make = [] { return Notify(); }, .bag = {Long(0, -1)}},
    };
    // ParentSourceID is the only field here whose getter tests the type, so it is the only entry:
    // type 1 must allow the call and the other types must refuse it.
    const std::vector<Accessor<Notify>> accessors{
        {"Unable to get ParentSourceID.", [](Notify& m) { m.GetParentSourceID(); }}};
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = accessors,
              .file = "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicSourceNotifyAsync.cpp"});

    EXPECT_EQ(Notify(Notify::Type1, 12, 3).GetParentSourceID(), 3);
    EXPECT_EQ(Notify(Notify::Type2, 12).GetSourceID(), 12);
    // SourceID is read whatever the type, also one that carries no field.
    Notify retyped(Notify::Type1, 8, 9);
    // The type becomes 17 but the SourceID of 1 in the script object is not read, so the getter
    // still returns the 8 from the constructor.
    FromScript(retyped, Plain({{"msgType", 17}, {"SourceID", 1}}));
    EXPECT_EQ(retyped.GetType(), 17);
    EXPECT_EQ(retyped.GetSourceID(), 8);
}

TEST(SourceStateMessages, StateChange)
{
    const std::vector<Accessor<StateChange>> accessors{
        {"Unable to get State.", [](StateChange& m) { m.GetState(); }},
        {"Unable to get View.", [](StateChange& m) { m.GetView(); }},
        {"Unable to get SourceID.", [](StateChange& m) { m.GetSourceID(); }},
    };
    const std::string tag = "CoreAppLogicStateChangeAsync";
    // Types 1 and 3 are both built from a single number, and the type decides which field it
    // becomes: 4 goes to State under key 10, 22 to SourceID under key 12. Type 2 shares key 12
    // with type 3 and adds View under key 11. Types 0, 17 and -1 write only their number, and each
    // of the three getters must refuse them.
    const Case<StateChange> cases[] = {
        {.name = "type 1, state",
         .make = [] { return StateChange(StateChange::Type1, 4); },
         .bag = {Long(0, 1), Long(10, 4)},
         .script = Constructed(tag, {1, 4}),
         .argumentNames = {"State"},
         .carries = {"State"}},
        {.name = "type 2, view and source",
         .make = [] { return StateChange(StateChange::Type2, 21, 22); },
         .bag = {Long(0, 2), Long(11, 21), Long(12, 22)},
         .script = Constructed(tag, {2, 21, 22}),
         .argumentNames = {"View", "SourceID"},
         .carries = {"View", "SourceID"}},
        {.name = "type 3, source",
         .make = [] { return StateChange(StateChange::Type3, 22); },
         .bag = {Long(0, 3), Long(12, 22)},
         .script = Constructed(tag, {3, 22}),
         .argumentNames = {"SourceID"},
         .carries = {"SourceID"}},
        {.name = "type 0", .make = [] { return Retyped(StateChange(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 17", .make = [] { return Retyped(StateChange(), 17); }, .bag = {Long(0, 17)}},
        {.name = "default", .make = [] { return StateChange(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = accessors,
              .file = "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicStateChangeAsync.cpp"});

    // SourceID is read once from type 2 and once from type 3, the two types that carry it, with
    // different values, 22 and 23.
    EXPECT_EQ(StateChange(StateChange::Type1, 4).GetState(), 4);
    const StateChange viewed(StateChange::Type2, 21, 22);
    EXPECT_EQ(viewed.GetView(), 21);
    EXPECT_EQ(viewed.GetSourceID(), 22);
    EXPECT_EQ(StateChange(StateChange::Type3, 23).GetSourceID(), 23);
}

}  // namespace
