// Transcoder application-logic batch commands and batch and track notices.
#include "MessageTestDriver.h"

#include "Messages/TranscoderAppLogicMessages/TarselMessageTranscoderAppLogicBatchNotification.h"
#include "Messages/TranscoderAppLogicMessages/TarselMessageTranscoderAppLogicCommands.h"
#include "Messages/TranscoderAppLogicMessages/TarselMessageTranscoderAppLogicTrackNotification.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Commands = CTarselMessageTranscoderAppLogicCommands;
using Batch = CTarselMessageTranscoderAppLogicBatchNotification;
using Track = CTarselMessageTranscoderAppLogicTrackNotification;

// Checks three message classes through tables of cases, each pairing a way to construct a message
// with the bag entries and script form expected from it. The table tests share these constructor
// names and hand their cases to RunCases; direct checks after the tables cover getters, reads and
// failed allocations. Key 0 holds the type and key 10 BatchID, but the later keys differ by class:
// key 11 is Progress in Batch and ObjectID in Track, and Result sits at 12 in Batch and 13 in
// Track.
const std::vector<std::string> kConstructors{
    "TranscoderAppLogicCommands", "TranscoderAppLogicBatchNotification", "TranscoderAppLogicTrackNotification"};

// Comparing the whole member pointer type pins the return type, the const and the declaring class.
// The value checks below would still pass if a getter returned int, and a getter moved to a base
// class would have another pointer type and stop the build here.
static_assert(std::is_same_v<decltype(&Commands::GetBatchID), long (Commands::*)() const>);
static_assert(std::is_same_v<decltype(&Batch::GetProgress), long (Batch::*)() const>);
static_assert(std::is_same_v<decltype(&Batch::GetResult), long (Batch::*)() const>);
static_assert(std::is_same_v<decltype(&Track::GetObjectID), long (Track::*)() const>);
// The path must come back by value; a getter returning a const reference would not match.
static_assert(std::is_same_v<decltype(&Track::GetPath), std::wstring (Track::*)() const>);
static_assert(std::is_same_v<decltype(&Track::GetSize), long (Track::*)() const>);

TEST(TranscoderAppLogicNotices, Identity)
{
    // Names here carry the CTarselMessage prefix, which the constructor names above leave out.
    // IdentityRowsCheck reports a class by name when no recorded row matches both its name and its
    // GUID, so a class needs its row in a test that really runs.
    ExpectIdentities({
        {"CTarselMessageTranscoderAppLogicCommands", "{99BB7B50-A60A-4B94-A39C-0E483F0DF2D3}", ReadId<Commands>},
        {"CTarselMessageTranscoderAppLogicBatchNotification", "{C2694010-000C-490E-BB21-5EA37B7861DE}", ReadId<Batch>},
        {"CTarselMessageTranscoderAppLogicTrackNotification", "{51B136FA-211E-4AF9-AE4B-BC53B6374DEA}", ReadId<Track>},
    });
}

TEST(TranscoderAppLogicNotices, Commands)
{
    using E = Commands::CTarselMessageTranscoderAppLogicCommandsMessageType;
    const char* tag = "TranscoderAppLogicCommands";
    // Types 0 and 4 sit just outside the range 1 to 3 and have no script form, yet key 10 is still
    // written, even by a default message with type -1 and BatchID 0. The -13 of type 3 shows that
    // a negative BatchID keeps its sign in both the bag and the script.
    const Case<Commands> cases[] = {
        {.name = "type 1",
         .make = [] { return Commands(Commands::Type1, 11); },
         .bag = {Long(0, 1), Long(10, 11)},
         .script = Constructed(tag, {1, 11}),
         .argumentNames = {"BatchID"}},
        {.name = "type 2",
         .make = [] { return Commands(Commands::Type2, 12); },
         .bag = {Long(0, 2), Long(10, 12)},
         .script = Constructed(tag, {2, 12}),
         .argumentNames = {"BatchID"}},
        {.name = "type 3",
         .make = [] { return Commands(Commands::Type3, -13); },
         .bag = {Long(0, 3), Long(10, -13)},
         .script = Constructed(tag, {3, -13}),
         .argumentNames = {"BatchID"}},
        {.name = "type 0 carries BatchID in the bag only",
         .make = [] { return Commands(static_cast<E>(0), 10); },
         .bag = {Long(0, 0), Long(10, 10)}},
        {.name = "type 4 carries BatchID in the bag only",
         .make = [] { return Commands(static_cast<E>(4), 14); },
         .bag = {Long(0, 4), Long(10, 14)}},
        {.name = "default", .make = [] { return Commands(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    // No accessors are passed, unlike in the other two table tests: GetBatchID also answers for a
    // type outside 1 to 3, as the read of type 7 below shows.
    RunCases(cases, {.constructors = kConstructors});

    // Read from a bag of type 7: BatchID from key 10; without key 10: E_FAIL, BatchID kept.
    OwnedBag seven;
    seven.info.AddLongValue(0, 7);
    seven.info.AddLongValue(10, 70);
    // One object goes through all three reads, in this order: the 70 stored by the first is what
    // shows that the later two leave BatchID alone.
    Commands c;
    EXPECT_EQ(c.SetMessageInfo(seven.info), S_OK);
    EXPECT_EQ(c.GetType(), 7);
    EXPECT_EQ(c.GetBatchID(), 70);
    OwnedBag onlyType;
    onlyType.info.AddLongValue(0, 2);
    EXPECT_EQ(c.SetMessageInfo(onlyType.info), E_FAIL);
    // The type is taken over before key 10 is looked for, so a failed read leaves a mixed message:
    // the new type 2 with the BatchID 70 of the earlier bag.
    EXPECT_EQ(c.GetType(), 2);
    EXPECT_EQ(c.GetBatchID(), 70);
    FromScript(c, Plain({{"msgType", 7}, {"BatchID", 5}}));
    EXPECT_EQ(c.GetType(), 7);
    // A script object of type 7 changes the type only: its BatchID of 5 is ignored, whereas a bag
    // of the same type did deliver its BatchID.
    EXPECT_EQ(c.GetBatchID(), 70);
}

// Pairs an error text with the getter it belongs to; the value read is dropped. The field named in
// the text is spelled as in the .carries lists of the cases. BatchID has no row because its getter
// also answers for an unlisted type, as the check of type 9 shows.
const std::vector<Accessor<Batch>> kBatchAccessors{
    {"Unable to get Progress.", [](Batch& m) { m.GetProgress(); }},
    {"Unable to get Result.", [](Batch& m) { m.GetResult(); }},
};

TEST(TranscoderAppLogicNotices, BatchNotification)
{
    using E = Batch::CTarselMessageTranscoderAppLogicBatchNotificationMessageType;
    const char* tag = "TranscoderAppLogicBatchNotification";
    // The type decides where the last constructor argument goes: type 5 with 5 writes it to key 12
    // as Result, type 6 with 50 writes it to key 11 as Progress. E_FAIL in type 3 is ordinary
    // payload, not a failure of the message. Types 0 and 7, on either side of the range, write key
    // 0 alone although they were given 1 and 2.
    const Case<Batch> cases[] = {
        {.name = "type 1",
         .make = [] { return Batch(Batch::Type1, 1, 0); },
         .bag = {Long(0, 1), Long(10, 1), Long(12, 0)},
         .script = Constructed(tag, {1, 1, 0}),
         .argumentNames = {"BatchID", "Result"},
         .carries = {"Result"}},
        {.name = "type 3",
         .make = [] { return Batch(Batch::Type3, 33, E_FAIL); },
         .bag = {Long(0, 3), Long(10, 33), Long(12, E_FAIL)},
         .script = Constructed(tag, {3, 33, E_FAIL}),
         .argumentNames = {"BatchID", "Result"},
         .carries = {"Result"}},
        {.name = "type 5",
         .make = [] { return Batch(Batch::Type5, 55, 5); },
         .bag = {Long(0, 5), Long(10, 55), Long(12, 5)},
         .script = Constructed(tag, {5, 55, 5}),
         .argumentNames = {"BatchID", "Result"},
         .carries = {"Result"}},
        {.name = "type 6",
         .make = [] { return Batch(Batch::Type6, 66, 50); },
         .bag = {Long(0, 6), Long(10, 66), Long(11, 50)},
         .script = Constructed(tag, {6, 66, 50}),
         .argumentNames = {"BatchID", "Progress"},
         .carries = {"Progress"}},
        {.name = "type 0", .make = [] { return Batch(static_cast<E>(0), 1, 2); }, .bag = {Long(0, 0)}},
        {.name = "type 7", .make = [] { return Batch(static_cast<E>(7), 1, 2); }, .bag = {Long(0, 7)}},
        {.name = "default", .make = [] { return Batch(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kBatchAccessors,
              .file = "Messages/TranscoderAppLogicMessages/TarselMessageTranscoderAppLogicBatchNotification.cpp"});

    // Type 2 has no row in the table, so this is where its last argument is shown to be Result.
    EXPECT_EQ(Batch(Batch::Type2, 22, 4).GetResult(), 4);
    EXPECT_EQ(Batch(Batch::Type6, 66, 50).GetProgress(), 50);
    // The constructor keeps BatchID even for a type it does not know, and the getter returns it
    // without regard to the type.
    EXPECT_EQ(Batch(static_cast<E>(9), 99, 1).GetBatchID(), 99);
}

// Only the fields that depend on the type are listed. BatchID and ObjectID are readable on an
// unlisted type too, which the checks on type 9 rely on.
const std::vector<Accessor<Track>> kTrackAccessors{
    {"Unable to get Progress.", [](Track& m) { m.GetProgress(); }},
    {"Unable to get Result.", [](Track& m) { m.GetResult(); }},
    {"Unable to get Path.", [](Track& m) { m.GetPath(); }},
    {"Unable to get Size.", [](Track& m) { m.GetSize(); }},
};

TEST(TranscoderAppLogicNotices, TrackNotification)
{
    using E = Track::CTarselMessageTranscoderAppLogicTrackNotificationMessageType;
    const char* tag = "TranscoderAppLogicTrackNotification";
    // Types 1, 2, 3 and 5 store the third number as Result under key 13, type 6 as Progress under
    // key 12. Type 4 alone adds Path and Size, under keys 14 and 15. Its path goes in as wide text
    // and is expected as narrow text, and the non-ASCII letter makes that conversion count: with
    // plain ASCII, many wrong conversions would give the same bytes.
    const Case<Track> cases[] = {
        {.name = "type 1",
         .make = [] { return Track(Track::Type1, 1, 2, 3); },
         .bag = {Long(0, 1), Long(10, 1), Long(11, 2), Long(13, 3)},
         .script = Constructed(tag, {1, 1, 2, 3}),
         .argumentNames = {"BatchID", "ObjectID", "Result"},
         .carries = {"Result"}},
        {.name = "type 2",
         .make = [] { return Track(Track::Type2, 21, 22, 23); },
         .bag = {Long(0, 2), Long(10, 21), Long(11, 22), Long(13, 23)},
         .script = Constructed(tag, {2, 21, 22, 23}),
         .argumentNames = {"BatchID", "ObjectID", "Result"},
         .carries = {"Result"}},
        {.name = "type 3",
         .make = [] { return Track(Track::Type3, 31, 32, 33); },
         .bag = {Long(0, 3), Long(10, 31), Long(11, 32), Long(13, 33)},
         .script = Constructed(tag, {3, 31, 32, 33}),
         .argumentNames = {"BatchID", "ObjectID", "Result"},
         .carries = {"Result"}},
        {.name = "type 5",
         .make = [] { return Track(Track::Type5, 51, 52, 53); },
         .bag = {Long(0, 5), Long(10, 51), Long(11, 52), Long(13, 53)},
         .script = Constructed(tag, {5, 51, 52, 53}),
         .argumentNames = {"BatchID", "ObjectID", "Result"},
         .carries = {"Result"}},
        {.name = "type 4",
         .make = [] { return Track(Track::Type4, 41, 42, 43, L"C:\\Musik\\St\u00fcck.wma", 4096); },
         .bag = {Long(0, 4),
                 Long(10, 41),
                 Long(11, 42),
                 Long(13, 43),
                 Text(14, "C:\\Musik\\St\u00fcck.wma"),
                 Long(15, 4096)},
         .script = Constructed(tag, {4, 41, 42, 43, "C:\\Musik\\St\u00fcck.wma", 4096}),
         .argumentNames = {"BatchID", "ObjectID", "Result", "Path", "Size"},
         .carries = {"Result", "Path", "Size"}},
        {.name = "type 6",
         .make = [] { return Track(Track::Type6, 61, 62, 75); },
         .bag = {Long(0, 6), Long(10, 61), Long(11, 62), Long(12, 75)},
         .script = Constructed(tag, {6, 61, 62, 75}),
         .argumentNames = {"BatchID", "ObjectID", "Progress"},
         .carries = {"Progress"}},
        {.name = "type 0", .make = [] { return Track(static_cast<E>(0), 1, 2, 3); }, .bag = {Long(0, 0)}},
        {.name = "type 7", .make = [] { return Track(static_cast<E>(7), 1, 2, 3); }, .bag = {Long(0, 7)}},
        {.name = "default", .make = [] { return Track(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kTrackAccessors,
              .file = "Messages/TranscoderAppLogicMessages/TarselMessageTranscoderAppLogicTrackNotification.cpp"});

    const Track t4(Track::Type4, 41, 42, 43, L"p", 7);
    EXPECT_EQ(t4.GetResult(), 43);
    EXPECT_EQ(t4.GetPath(), L"p");
    EXPECT_EQ(t4.GetSize(), 7);
    EXPECT_EQ(Track(Track::Type6, 61, 62, 75).GetProgress(), 75);
    // Type 9 is outside the table, yet both IDs given to the constructor can be read back.
    const Track unknown(static_cast<E>(9), 91, 92, 93);
    EXPECT_EQ(unknown.GetBatchID(), 91);
    EXPECT_EQ(unknown.GetObjectID(), 92);
}

TEST(TranscoderAppLogicNotices, TrackBagFailures)
{
    // Writing: when Path cannot be appended, the failure is returned and Size is not written.
    const Track t(Track::Type4, 1, 2, 3, L"p", 9);
    OwnedBag out;
    std::string name;
    // Key 0 and the three longs take two allocations each; Path's values are the ninth.
    Platform::TaskMemory::FailAllocation(9);
    // The count of nine depends on the order and number of the entries written before Path. A
    // field added ahead of it, or another task memory allocation between setting the count and
    // this call, would make a different entry fail.
    EXPECT_EQ(t.GetMessageInfo(out.info, name), E_OUTOFMEMORY);
    Platform::TaskMemory::FailAllocation(0);
    // Entries written before the failure stay in the bag; nothing is rolled back, so a caller that
    // gets an error may hold a partly filled bag.
    EXPECT_EQ(Entries(out.info), (std::vector<BagEntry>{Long(0, 4), Long(10, 1), Long(11, 2), Long(13, 3)}));

    // Reading: a bag of type 4 without key 14 keeps the old Path and Size.
    Track m(Track::Type4, 0, 0, 0, L"old", 5);
    OwnedBag in;
    in.info.AddLongValue(0, 4);
    in.info.AddLongValue(10, 10);
    in.info.AddLongValue(11, 11);
    in.info.AddLongValue(13, 13);
    // Size is present on purpose: that m keeps 5 instead of taking 15 shows that reading stops at
    // the missing Path and does not skip over it.
    in.info.AddLongValue(15, 15);
    // The fields read before the gap are already replaced, so after E_FAIL the message mixes new
    // IDs and Result with the old Path and Size.
    EXPECT_EQ(m.SetMessageInfo(in.info), E_FAIL);
    EXPECT_EQ(m.GetBatchID(), 10);
    EXPECT_EQ(m.GetObjectID(), 11);
    EXPECT_EQ(m.GetResult(), 13);
    EXPECT_EQ(m.GetPath(), L"old");
    EXPECT_EQ(m.GetSize(), 5);
}

}  // namespace
