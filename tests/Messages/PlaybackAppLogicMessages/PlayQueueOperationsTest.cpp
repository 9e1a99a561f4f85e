// Play-queue operations: one request of twenty types and its result.
#include "CopyOnlyAccess.h"
#include "MessageTestDriver.h"

#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicOperatePlayQueueSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessagePlaybackAppLogicOperatePlayQueueSync;
using R = CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult;

// Both RunCases calls of this file take this list: first the script constructor of the request,
// then that of the result. The two names equal kTag and kResultTag below, so a rename has to touch
// both places. The result's script name ends in ByType, while its class name ends in plain Result.
const std::vector<std::string> kConstructors{"PlaybackAppLogicOperatePlayQueueSync",
                                             "PlaybackAppLogicOperatePlayQueueSyncResultByType"};
const std::string kTag = "PlaybackAppLogicOperatePlayQueueSync";
const std::string kResultTag = "PlaybackAppLogicOperatePlayQueueSyncResultByType";

// The assertions pin exact signatures, so a changed return or parameter type stops the build
// instead of failing a test. Single numbers come back by value, strings and lists by const
// reference. Taking the address inside decltype also needs a name with one overload: a second
// GetDriveID would not compile here.
static_assert(std::is_same_v<decltype(&M::GetDriveID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetTrackNumbers), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushTrackNumbers), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&M::GetFilePath), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetFilePaths), const std::vector<std::wstring>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushFilePaths), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::GetObjectIDs), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushEntryIDs), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&M::GetBeforeEntryID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetPlayNow), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&R::GetState), long (R::*)() const>);
// SetState takes its number by value, unlike the Push methods above, which take a const reference.
static_assert(std::is_same_v<decltype(&R::SetState), void (R::*)(long)>);
// The type numbers of the fifteen enumerations.
static_assert(M::Type1 == 1 && M::Type2 == 2 && M::Type3 == 3 && M::Type4 == 4 && M::Type5 == 5 && M::Type6 == 6 &&
              M::Type7 == 7 && M::Type8 == 8 && M::Type9 == 9 && M::Type11 == 11 && M::Type14 == 14 &&
              M::Type15 == 15 && M::Type16 == 16);
// These five types carry nothing but themselves: their bags in the Request test hold key 0 alone.
static_assert(M::Type10 == 10 && M::Type12 == 12 && M::Type13 == 13 && M::Type18 == 18 && M::Type20 == 20);
// Types 17 and 19 are the two requests that carry State, under key 21.
static_assert(M::Type17 == 17 && M::Type19 == 19);
// Enumerators are compared by type here because equal numbers would not show which enumeration
// they belong to. That matters to calls of one shape: M(M::Type1, 15, 1) fills ObjectID and
// PlayNow, M(M::Type3, 33, 2) fills AfterEntryID and PlayNow. The enumeration of the first
// argument can tell such overloads apart at compile time.
static_assert(
    std::is_same_v<decltype(M::Type10), M::CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc9MessageType>);
static_assert(
    std::is_same_v<decltype(M::Type19), M::CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc14MessageType>);
static_assert(
    std::is_same_v<decltype(M::Type11), M::CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc10MessageType>);
static_assert(
    std::is_same_v<decltype(M::Type3), M::CTarselMessagePlaybackAppLogicOperatePlayQueueSyncMisc2MessageType>);

// Class name and GUID text are pinned together for the request and its result, so a change to
// either one, or a swap between the two classes, shows up as a failure.
TEST(PlaybackAppLogicPlayQueueOperations, Identity)
{
    ExpectIdentities({
        {"CTarselMessagePlaybackAppLogicOperatePlayQueueSync", "{7061E6F0-C93C-4373-B87C-A3BC00EF0399}", ReadId<M>},
        {"CTarselMessagePlaybackAppLogicOperatePlayQueueSyncResult",
         "{45D92897-9CFF-47C2-B9F4-A8239AE20BE9}",
         ReadId<R>},
    });
}

// Each entry pairs an accessor with the text of its error. The Push methods report "Unable to
// set", not "push". The field names in these texts are the ones the cases list under carries, so a
// list field such as ObjectIDs has one entry for reading and one for pushing. GetBeforeEntryID has
// no entry because it answers whatever the type is.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get DriveID.", [](M& m) { m.GetDriveID(); }},
    {"Unable to get TrackNumber.", [](M& m) { m.GetTrackNumber(); }},
    {"Unable to get TrackNumbers.", [](M& m) { m.GetTrackNumbers(); }},
    {"Unable to set TrackNumbers.", [](M& m) { m.PushTrackNumbers(1); }},
    {"Unable to get FilePath.", [](M& m) { m.GetFilePath(); }},
    {"Unable to get FilePaths.", [](M& m) { m.GetFilePaths(); }},
    {"Unable to set FilePaths.", [](M& m) { m.PushFilePaths(L"f"); }},
    {"Unable to get ObjectID.", [](M& m) { m.GetObjectID(); }},
    {"Unable to get ObjectIDs.", [](M& m) { m.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.", [](M& m) { m.PushObjectIDs(1); }},
    {"Unable to get EntryID.", [](M& m) { m.GetEntryID(); }},
    {"Unable to get EntryIDs.", [](M& m) { m.GetEntryIDs(); }},
    {"Unable to set EntryIDs.", [](M& m) { m.PushEntryIDs(1); }},
    {"Unable to get AfterEntryID.", [](M& m) { m.GetAfterEntryID(); }},
    {"Unable to get State.", [](M& m) { m.GetState(); }},
    {"Unable to get PlayNow.", [](M& m) { m.GetPlayNow(); }},
};

// Which fields reach the bag depends on the type, not on what the object holds. A type 17 request
// with state 3, retyped to 21, writes key 0 alone, and so does a type 1 request retyped to 0. The
// default object has type -1. These three cases name no script form.
TEST(PlaybackAppLogicPlayQueueOperations, Request)
{
    // One case shows the same request as a C++ object, as bag entries and as a script constructor
    // call. The argument names follow the script arguments after the type. Keys belong to fields,
    // not to positions: 10 DriveID, 11 TrackNumber, 12 TrackNumbers, 13 FilePath, 14 FilePaths, 15
    // ObjectID, 16 ObjectIDs, 17 EntryID, 18 EntryIDs, 20 AfterEntryID, 21 State, 22 PlayNow.
    // Every type that takes a list has two cases, with the list given to the constructor and
    // without it.
    const Case<M> cases[] = {
        {.name = "1: object",
         .make = [] { return M(M::Type1, 15, 1); },
         .bag = {Long(0, 1), Long(15, 15), Long(22, 1)},
         .script = Constructed(kTag, {1, 15, 1}),
         .argumentNames = {"ObjectID", "PlayNow"},
         .carries = {"ObjectID", "PlayNow"}},
        {.name = "2: objects",
         .make =
             [] {
                 // The list goes under key 16 in the given order. PlayNow is 0 here and still gets
                 // its entry under key 22, so a zero is written rather than left out.
                 return M(M::Type2, {1, 2}, 0);
             },
         .bag = {Long(0, 2), Vector(16, VT_I4, {1, 2}), Long(22, 0)},
         .script = Constructed(kTag, {2, Array({1, 2}), 0}),
         .argumentNames = {"ObjectIDs", "PlayNow"},
         .carries = {"ObjectIDs", "PlayNow"}},
        {.name = "2: PlayNow only, objects pushed",
         .make =
             [] {
                 // In the short form the lone number is PlayNow, not an object ID: the 5 ends up
                 // under key 22.
                 M m(M::Type2, 5);
                 // Pushing appends in call order, so 3 and then 4 give the same bag as a
                 // constructor call with the list {3, 4}. Without a push the list would be written
                 // as VT_EMPTY, as in the short form of type 3.
                 m.PushObjectIDs(3);
                 m.PushObjectIDs(4);
                 return m;
             },
         .bag = {Long(0, 2), Vector(16, VT_I4, {3, 4}), Long(22, 5)},
         .script = Constructed(kTag, {2, Array({3, 4}), 5}),
         .argumentNames = {"ObjectIDs", "PlayNow"},
         .carries = {"ObjectIDs", "PlayNow"}},
        {.name = "3: objects after an entry",
         .make = [] { return M(M::Type3, {7}, 33, -1); },
         .bag = {Long(0, 3), Vector(16, VT_I4, {7}), Long(20, 33), Long(22, -1)},
         .script = Constructed(kTag, {3, Array({7}), 33, -1}),
         .argumentNames = {"ObjectIDs", "AfterEntryID", "PlayNow"},
         .carries = {"ObjectIDs", "AfterEntryID", "PlayNow"}},
        {.name = "3: short form",
         .make = [] { return M(M::Type3, 33, 2); },
         .bag = {Long(0, 3), Vector(16, VT_EMPTY, {}), Long(20, 33), Long(22, 2)},
         .script = Constructed(kTag, {3, Array({}), 33, 2}),
         .argumentNames = {"ObjectIDs", "AfterEntryID", "PlayNow"},
         .carries = {"ObjectIDs", "AfterEntryID", "PlayNow"}},
        {.name = "4: file",
         .make = [] { return M(M::Type4, L"C:\\Musik\\Lied \u00e4.mp3", 1); },
         .bag = {Long(0, 4), Text(13, "C:\\Musik\\Lied \u00e4.mp3"), Long(22, 1)},
         .script = Constructed(kTag, {4, "C:\\Musik\\Lied \u00e4.mp3", 1}),
         .argumentNames = {"FilePath", "PlayNow"},
         .carries = {"FilePath", "PlayNow"}},
        {.name = "5: files",
         .make =
             [] {
                 // File names are wide strings in the object and a VT_BSTR array in the bag. The
                 // second name holds a character outside ASCII, so a lossy conversion on the way
                 // would change the result.
                 return M(M::Type5, {L"a.wma", L"\u266b.mp3"}, 0);
             },
         .bag = {Long(0, 5), Vector(14, VT_BSTR, {"a.wma", "\u266b.mp3"}), Long(22, 0)},
         .script = Constructed(kTag, {5, Array({"a.wma", "\u266b.mp3"}), 0}),
         .argumentNames = {"FilePaths", "PlayNow"},
         .carries = {"FilePaths", "PlayNow"}},
        {.name = "5: PlayNow only, files pushed",
         .make =
             [] {
                 // As with type 2, the number after the type is PlayNow; the path has to be pushed
                 // separately.
                 M m(M::Type5, 1);
                 m.PushFilePaths(L"b.mp3");
                 return m;
             },
         .bag = {Long(0, 5), Vector(14, VT_BSTR, {"b.mp3"}), Long(22, 1)},
         .script = Constructed(kTag, {5, Array({"b.mp3"}), 1}),
         .argumentNames = {"FilePaths", "PlayNow"},
         .carries = {"FilePaths", "PlayNow"}},
        {.name = "6: files after an entry",
         .make = [] { return M(M::Type6, {L"x"}, 4, 1); },
         .bag = {Long(0, 6), Vector(14, VT_BSTR, {"x"}), Long(20, 4), Long(22, 1)},
         .script = Constructed(kTag, {6, Array({"x"}), 4, 1}),
         .argumentNames = {"FilePaths", "AfterEntryID", "PlayNow"},
         .carries = {"FilePaths", "AfterEntryID", "PlayNow"}},
        {.name = "6: short form",
         .make = [] { return M(M::Type6, 4, 0); },
         .bag = {Long(0, 6), Vector(14, VT_EMPTY, {}), Long(20, 4), Long(22, 0)},
         .script = Constructed(kTag, {6, Array({}), 4, 0}),
         .argumentNames = {"FilePaths", "AfterEntryID", "PlayNow"},
         .carries = {"FilePaths", "AfterEntryID", "PlayNow"}},
        {.name = "7: CD track",
         .make = [] { return M(M::Type7, 2, 5, 1); },
         .bag = {Long(0, 7), Long(10, 2), Long(11, 5), Long(22, 1)},
         .script = Constructed(kTag, {7, 2, 5, 1}),
         .argumentNames = {"DriveID", "TrackNumber", "PlayNow"},
         .carries = {"DriveID", "TrackNumber", "PlayNow"}},
        {.name = "8: CD tracks",
         .make =
             [] {
                 // Three parts in a row: DriveID 2 goes to key 10, the track list to key 12 and
                 // the final 0 to key 22 as PlayNow.
                 return M(M::Type8, 2, {1, 3}, 0);
             },
         .bag = {Long(0, 8), Long(10, 2), Vector(12, VT_I4, {1, 3}), Long(22, 0)},
         .script = Constructed(kTag, {8, 2, Array({1, 3}), 0}),
         .argumentNames = {"DriveID", "TrackNumbers", "PlayNow"},
         .carries = {"DriveID", "TrackNumbers", "PlayNow"}},
        {.name = "8: short form",
         .make = [] { return M(M::Type8, 2, 1); },
         .bag = {Long(0, 8), Long(10, 2), Vector(12, VT_EMPTY, {}), Long(22, 1)},
         .script = Constructed(kTag, {8, 2, Array({}), 1}),
         .argumentNames = {"DriveID", "TrackNumbers", "PlayNow"},
         .carries = {"DriveID", "TrackNumbers", "PlayNow"}},
        {.name = "9: CD tracks after an entry",
         .make = [] { return M(M::Type9, 2, {4}, 8, 1); },
         .bag = {Long(0, 9), Long(10, 2), Vector(12, VT_I4, {4}), Long(20, 8), Long(22, 1)},
         .script = Constructed(kTag, {9, 2, Array({4}), 8, 1}),
         .argumentNames = {"DriveID", "TrackNumbers", "AfterEntryID", "PlayNow"},
         .carries = {"DriveID", "TrackNumbers", "AfterEntryID", "PlayNow"}},
        {.name = "9: short form, tracks pushed",
         .make =
             [] {
                 // The middle number is AfterEntryID, whereas the same shape with type 7 makes it
                 // TrackNumber: here 8 goes to key 20, there 5 goes to key 11.
                 M m(M::Type9, 2, 8, 0);
                 // One push is enough to turn key 12 from VT_EMPTY into a VT_I4 array, here {6}.
                 m.PushTrackNumbers(6);
                 return m;
             },
         .bag = {Long(0, 9), Long(10, 2), Vector(12, VT_I4, {6}), Long(20, 8), Long(22, 0)},
         .script = Constructed(kTag, {9, 2, Array({6}), 8, 0}),
         .argumentNames = {"DriveID", "TrackNumbers", "AfterEntryID", "PlayNow"},
         .carries = {"DriveID", "TrackNumbers", "AfterEntryID", "PlayNow"}},
        {.name = "10", .make = [] { return M(M::Type10); }, .bag = {Long(0, 10)}, .script = Constructed(kTag, {10})},
        {.name = "11: one entry",
         .make = [] { return M(M::Type11, 40, 1); },
         .bag = {Long(0, 11), Long(17, 40), Long(22, 1)},
         .script = Constructed(kTag, {11, 40, 1}),
         .argumentNames = {"EntryID", "PlayNow"},
         .carries = {"EntryID", "PlayNow"}},
        {.name = "12", .make = [] { return M(M::Type12); }, .bag = {Long(0, 12)}, .script = Constructed(kTag, {12})},
        {.name = "13", .make = [] { return M(M::Type13); }, .bag = {Long(0, 13)}, .script = Constructed(kTag, {13})},
        {.name = "14: entries after an entry",
         .make =
             [] {
                 // Type 14 has no PlayNow: the number after the list is AfterEntryID, so 41 goes
                 // to key 20 and no key 22 is written.
                 return M(M::Type14, {5, 6}, 41);
             },
         .bag = {Long(0, 14), Vector(18, VT_I4, {5, 6}), Long(20, 41)},
         .script = Constructed(kTag, {14, Array({5, 6}), 41}),
         .argumentNames = {"EntryIDs", "AfterEntryID"},
         .carries = {"EntryIDs", "AfterEntryID"}},
        {.name = "14: short form",
         .make = [] { return M(M::Type14, 41); },
         .bag = {Long(0, 14), Vector(18, VT_EMPTY, {}), Long(20, 41)},
         .script = Constructed(kTag, {14, Array({}), 41}),
         .argumentNames = {"EntryIDs", "AfterEntryID"},
         .carries = {"EntryIDs", "AfterEntryID"}},
        {.name = "15: one entry",
         .make = [] { return M(M::Type15, 42); },
         .bag = {Long(0, 15), Long(17, 42)},
         .script = Constructed(kTag, {15, 42}),
         .argumentNames = {"EntryID"},
         .carries = {"EntryID"}},
        {.name = "16: entries",
         .make = [] { return M(M::Type16, {1}); },
         .bag = {Long(0, 16), Vector(18, VT_I4, {1})},
         .script = Constructed(kTag, {16, Array({1})}),
         .argumentNames = {"EntryIDs"},
         .carries = {"EntryIDs"}},
        {.name = "16: type only",
         .make = [] { return M(M::Type16); },
         .bag = {Long(0, 16), Vector(18, VT_EMPTY, {})},
         .script = Constructed(kTag, {16, Array({})}),
         .argumentNames = {"EntryIDs"},
         .carries = {"EntryIDs"}},
        {.name = "17: state",
         .make = [] { return M(M::Type17, 3); },
         .bag = {Long(0, 17), Long(21, 3)},
         .script = Constructed(kTag, {17, 3}),
         .argumentNames = {"State"},
         .carries = {"State"}},
        {.name = "18", .make = [] { return M(M::Type18); }, .bag = {Long(0, 18)}, .script = Constructed(kTag, {18})},
        {.name = "19: state",
         .make = [] { return M(M::Type19, -3); },
         .bag = {Long(0, 19), Long(21, -3)},
         .script = Constructed(kTag, {19, -3}),
         .argumentNames = {"State"},
         .carries = {"State"}},
        {.name = "20", .make = [] { return M(M::Type20); }, .bag = {Long(0, 20)}, .script = Constructed(kTag, {20})},
        {.name = "21", .make = [] { return Retyped(M(M::Type17, 3), 21); }, .bag = {Long(0, 21)}},
        {.name = "0", .make = [] { return Retyped(M(M::Type1, 1, 1), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The accessor list is passed along because this class guards its fields by type. A type added
    // to the table needs a correct carries list as well as its bag, since the two state separately
    // what the type holds.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicOperatePlayQueueSync.cpp"});
}

// The bag cases compare whole messages; this test reads single fields back, so two getters that
// answered with each other's field would be noticed.
TEST(PlaybackAppLogicPlayQueueOperations, GettersAnswerForTheirTypes)
{
    // List, AfterEntryID and PlayNow get different values so that a mix-up cannot pass. The
    // objects are const, which also needs the getters to be const.
    const M files(M::Type6, {L"x", L"y"}, 4, 1);
    EXPECT_EQ(files.GetFilePaths(), std::vector<std::wstring>({L"x", L"y"}));
    EXPECT_EQ(files.GetAfterEntryID(), 4);
    EXPECT_EQ(files.GetPlayNow(), 1);
    // The long form of type 9 orders its arguments as drive, tracks, entry, PlayNow: 2, {4, 5}, 8,
    // 1.
    const M tracks(M::Type9, 2, {4, 5}, 8, 1);
    EXPECT_EQ(tracks.GetDriveID(), 2);
    EXPECT_EQ(tracks.GetTrackNumbers(), std::vector<long>({4, 5}));
    // Of the three numbers 2, 5, 1 the track is the middle one, between DriveID and PlayNow.
    EXPECT_EQ(M(M::Type7, 2, 5, 1).GetTrackNumber(), 5);
    EXPECT_EQ(M(M::Type4, L"f", 1).GetFilePath(), L"f");
    EXPECT_EQ(M(M::Type15, 42).GetEntryID(), 42);
    EXPECT_EQ(M(M::Type19, 3).GetState(), 3);
    // PlayNow is a signed 32-bit value, not a flag.
    EXPECT_EQ(M(M::Type1, 1, -7).GetPlayNow(), -7);

    M entry(M::Type15, 42);
    // Type 15 carries the single EntryID, not the list EntryIDs, so pushing to the list is refused
    // with an exception.
    EXPECT_THROW(([&] { entry.PushEntryIDs(1); })(), CTarselException);
    // The refused push leaves the message as it was, with its one entry still 42.
    EXPECT_EQ(entry.GetEntryID(), 42);
}

// BeforeEntryID is part of the object's state but of neither of its outside forms. The test sets
// it to 77, expects each way of copying to keep it, then sends it through a bag and a script
// object and expects 0.
TEST(PlaybackAppLogicPlayQueueOperations, BeforeEntryTravelsOnlyByCopy)
{
    M m(M::Type11, 40, 1);
    // The accessor returns a reference to the field itself, so this assignment writes straight
    // into the message.
    CopyOnly::BeforeEntryID(m) = 77;
    EXPECT_EQ(m.GetBeforeEntryID(), 77);
    EXPECT_EQ(CopiedTo(m)->GetBeforeEntryID(), 77);
    // Copy construction and assignment are separate operations in C++ and either could forget a
    // field, so each gets its own check.
    EXPECT_EQ(M(m).GetBeforeEntryID(), 77);
    // The target starts as a default object, whose BeforeEntryID is 0, so the 77 read afterwards
    // can come only from the assignment.
    M assigned;
    assigned = m;
    EXPECT_EQ(assigned.GetBeforeEntryID(), 77);

    // A type 11 bag holds keys 0, 17 and 22, none of them for this field, so the value is lost on
    // the way and the reader keeps 0.
    EXPECT_EQ(ThroughBag(m).GetBeforeEntryID(), 0);
    M fromScript;
    // The script object names BeforeEntryID with 77 and the reader ignores it. EntryID and PlayNow
    // are there because type 11 carries them.
    FromScript(fromScript, Plain({{"msgType", 11}, {"EntryID", 40}, {"PlayNow", 1}, {"BeforeEntryID", 77}}));
    EXPECT_EQ(fromScript.GetBeforeEntryID(), 0);
    // Untested: it answers for every type.
    EXPECT_EQ(M().GetBeforeEntryID(), 0);
}

// Reading is not undone on failure: fields read before the gap keep their new values and later
// ones keep their defaults. Code that gets E_FAIL therefore holds a half-filled message.
TEST(PlaybackAppLogicPlayQueueOperations, RequestBagStopsAtTheFirstMissingScalar)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 9);
    bag.info.AddLongValue(10, 2);
    // Key 22 is present on purpose, with 1, so that the 0 read from PlayNow below shows that
    // reading ended before it.
    bag.info.AddLongValue(22, 1);  // AfterEntryID (20) is missing
    M m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    // The type is read before the failure, so the getters already treat this message as type 9,
    // and DriveID and PlayNow can be asked for without an exception.
    EXPECT_EQ(m.GetType(), 9);
    EXPECT_EQ(m.GetDriveID(), 2);
    EXPECT_EQ(m.GetPlayNow(), 0);
}

// In the result both reading and writing State depend on the type. Types 18 and 20 have it, while
// in the request it is types 17 and 19 that do.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get State.", [](R& r) { r.GetState(); }},
    {"Unable to set State.", [](R& r) { r.SetState(1); }},
};

// Builds a successful result with a state. Pass a type whose result carries State, that is 18 or
// 20: SetState is guarded by type. The code 0 and the text "done" have to match what the bags of
// the cases expect.
R WithState(long type, long state)
{
    R r = ResultOfType<R>(type, 0, "done");
    r.SetState(state);
    return r;
}

// State sits under key 10 here, the key the request uses for DriveID, because each message class
// numbers its own fields. Results of types 18 and 20 write it, and those of 1, 17, 19, 21 and -1
// write only the common part.
TEST(PlaybackAppLogicPlayQueueOperations, Result)
{
    const Case<R> cases[] = {
        {.name = "18 answers with a state",
         .make = [] { return WithState(18, 2); },
         .bag = ResultBag(18, 0, "done", {Long(10, 2)}),
         .script = ResultObject(kResultTag, 18, 0, "done", {{"State", 2}}),
         .carries = {"State"}},
        {.name = "20 answers with a state",
         .make = [] { return WithState(20, -1); },
         .bag = ResultBag(20, 0, "done", {Long(10, -1)}),
         .script = ResultObject(kResultTag, 20, 0, "done", {{"State", -1}}),
         .carries = {"State"}},
        {.name = "1",
         .make = [] { return ResultOfType<R>(1, E_FAIL, "no"); },
         .bag = ResultBag(1, E_FAIL, "no"),
         .script = ResultObject(kResultTag, 1, E_FAIL, "no")},
        {.name = "17",
         .make = [] { return ResultOfType<R>(17); },
         .bag = ResultBag(17, 0, ""),
         .script = ResultObject(kResultTag, 17, 0, "")},
        {.name = "19 from its request",
         .make =
             [] {
                 // The result takes over the type of its request but not its state: the 3 given
                 // here appears nowhere in the expected bag.
                 M request(M::Type19, 3);
                 return R(request);
             },
         .bag = ResultBag(19, 0, ""),
         .script = ResultObject(kResultTag, 19, 0, "")},
        {.name = "18 from its request",
         .make =
             [] {
                 // With type 18 the result does carry State, and nobody has set it yet, so it is
                 // written as 0 instead of being left out.
                 M request(M::Type18);
                 return R(request);
             },
         .bag = ResultBag(18, 0, "", {Long(10, 0)}),
         .script = ResultObject(kResultTag, 18, 0, "", {{"State", 0}}),
         .carries = {"State"}},
        {.name = "21", .make = [] { return ResultOfType<R>(21); }, .bag = ResultBag(21, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicOperatePlayQueueSync.cpp"});

    // Type 19 is the instructive one: its request carries a state, yet asking its result for one
    // throws.
    R r = ResultOfType<R>(19);
    EXPECT_THROW(([&] { r.GetState(); })(), CTarselException);

    // A result built from a request of type 18 answers with its state.
    M request(M::Type18);
    R answer(request);
    EXPECT_EQ(answer.GetType(), 18);
    // No setter has run yet, so the result string is still empty.
    EXPECT_EQ(answer.GetResultString(), "");
    // The type taken from the request is enough to open the setter; 4 replaces the initial 0.
    answer.SetState(4);
    EXPECT_EQ(answer.GetState(), 4);
    EXPECT_EQ(WithState(20, 5).GetState(), 5);
}

}  // namespace
