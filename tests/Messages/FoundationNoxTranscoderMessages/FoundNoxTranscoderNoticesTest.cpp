// Transcoder foundation batch commands and batch and track notices.
#include "MessageTestDriver.h"

#include "Messages/FoundationNoxTranscoderMessages/TarselMessageFoundNoxTranscoderBatchNotification.h"
#include "Messages/FoundationNoxTranscoderMessages/TarselMessageFoundNoxTranscoderCommands.h"
#include "Messages/FoundationNoxTranscoderMessages/TarselMessageFoundNoxTranscoderTrackNotification.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Commands = CTarselMessageFoundNoxTranscoderCommands;
using Batch = CTarselMessageFoundNoxTranscoderBatchNotification;
using Track = CTarselMessageFoundNoxTranscoderTrackNotification;

// The tests below use these same strings as their tags, one for each of the three message classes.
const std::vector<std::string> kConstructors{
    "FoundNoxTranscoderCommands", "FoundNoxTranscoderBatchNotification", "FoundNoxTranscoderTrackNotification"};

// The getters are pinned with their exact return types. GetPath hands out its string by value, so
// a change to a reference would stop the build here.
static_assert(std::is_same_v<decltype(&Commands::GetBatchID), long (Commands::*)() const>);
static_assert(std::is_same_v<decltype(&Batch::GetBatchID), long (Batch::*)() const>);
static_assert(std::is_same_v<decltype(&Batch::GetResult), long (Batch::*)() const>);
static_assert(std::is_same_v<decltype(&Track::GetTrackID), long (Track::*)() const>);
static_assert(std::is_same_v<decltype(&Track::GetProgress), long (Track::*)() const>);
static_assert(std::is_same_v<decltype(&Track::GetPath), std::wstring (Track::*)() const>);

TEST(FoundNoxTranscoderNotices, Identity)
{
    // Name and GUID stand as literals beside the value read from the class, so an edit to either
    // side alone makes the test fail.
    ExpectIdentities({
        {"CTarselMessageFoundNoxTranscoderBatchNotification", "{EEE8C1B7-2DC0-47EB-8513-63E807BC83EE}", ReadId<Batch>},
        {"CTarselMessageFoundNoxTranscoderCommands", "{6CDEEFEE-91ED-45F8-A721-D312E8C8B9F8}", ReadId<Commands>},
        {"CTarselMessageFoundNoxTranscoderTrackNotification", "{8630148A-F0EE-4B67-92D8-4F30672BEF2F}", ReadId<Track>},
    });
}

TEST(FoundNoxTranscoderNotices, Commands)
{
    using E = Commands::CTarselMessageFoundNoxTranscoderCommandsMessageType;
    const char* tag = "FoundNoxTranscoderCommands";
    // BatchID goes to key 10 whatever the type, even for 0, 4 and the default -1, where it is 0.
    // The script form exists for types 1 to 3 only. The casts to E reach type numbers for which a
    // script form is not expected.
    const Case<Commands> cases[] = {
        {.name = "type 1",
         .make = [] { return Commands(Commands::Type1, 1); },
         .bag = {Long(0, 1), Long(10, 1)},
         .script = Constructed(tag, {1, 1}),
         .argumentNames = {"BatchID"}},
        {.name = "type 2",
         .make = [] { return Commands(Commands::Type2, 22); },
         .bag = {Long(0, 2), Long(10, 22)},
         .script = Constructed(tag, {2, 22}),
         .argumentNames = {"BatchID"}},
        {.name = "type 3",
         .make = [] { return Commands(Commands::Type3, 33); },
         .bag = {Long(0, 3), Long(10, 33)},
         .script = Constructed(tag, {3, 33}),
         .argumentNames = {"BatchID"}},
        {.name = "type 0 carries BatchID in the bag only",
         .make = [] { return Commands(static_cast<E>(0), 40); },
         .bag = {Long(0, 0), Long(10, 40)}},
        {.name = "type 4 carries BatchID in the bag only",
         .make = [] { return Commands(static_cast<E>(4), 44); },
         .bag = {Long(0, 4), Long(10, 44)}},
        {.name = "default", .make = [] { return Commands(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    // No accessor table is passed, because GetBatchID does not depend on the type: further down it
    // still answers on a message of type 4.
    RunCases(cases, {.constructors = kConstructors});

    Commands c(Commands::Type1, 5);
    OwnedBag onlyType;
    onlyType.info.AddLongValue(0, 3);
    // The type is stored before BatchID is looked up. With key 10 missing the read returns E_FAIL,
    // but the message has already become type 3 and keeps the old BatchID 5, so a failed read
    // leaves a mixture of new and old.
    EXPECT_EQ(c.SetMessageInfo(onlyType.info), E_FAIL);
    EXPECT_EQ(c.GetType(), 3);
    EXPECT_EQ(c.GetBatchID(), 5);
    // For type 4 the script read takes over the type but not BatchID, so 5 stays and the 6 is
    // ignored. The bag does carry BatchID for this type, as the case above shows.
    FromScript(c, Plain({{"msgType", 4}, {"BatchID", 6}}));
    EXPECT_EQ(c.GetType(), 4);
    EXPECT_EQ(c.GetBatchID(), 5);
}

// GetBatchID has no row because it answers for unknown types too; the last check of the test below
// reads 77 from a type 7 message.
const std::vector<Accessor<Batch>> kBatchAccessors{
    {"Unable to get Progress.", [](Batch& m) { m.GetProgress(); }},
    {"Unable to get Result.", [](Batch& m) { m.GetResult(); }},
};

TEST(FoundNoxTranscoderNotices, BatchNotification)
{
    using E = Batch::CTarselMessageFoundNoxTranscoderBatchNotificationMessageType;
    const char* tag = "FoundNoxTranscoderBatchNotification";
    // The constructor has one shape, and the type decides what the last number means. Types 1, 3
    // and 4 store it as Result at key 12, type 6 as Progress at key 11. For types 7 and 0 the bag
    // holds the type alone. BatchID is an argument name but not in carries, since it is not tied
    // to a type.
    const Case<Batch> cases[] = {
        {.name = "type 1",
         .make = [] { return Batch(Batch::Type1, 11, 0); },
         .bag = {Long(0, 1), Long(10, 11), Long(12, 0)},
         .script = Constructed(tag, {1, 11, 0}),
         .argumentNames = {"BatchID", "Result"},
         .carries = {"Result"}},
        {.name = "type 3",
         .make = [] { return Batch(Batch::Type3, 33, -3); },
         .bag = {Long(0, 3), Long(10, 33), Long(12, -3)},
         .script = Constructed(tag, {3, 33, -3}),
         .argumentNames = {"BatchID", "Result"},
         .carries = {"Result"}},
        {.name = "type 4",
         .make = [] { return Batch(Batch::Type4, 44, 4); },
         .bag = {Long(0, 4), Long(10, 44), Long(12, 4)},
         .script = Constructed(tag, {4, 44, 4}),
         .argumentNames = {"BatchID", "Result"},
         .carries = {"Result"}},
        {.name = "type 6",
         .make = [] { return Batch(Batch::Type6, 66, 99); },
         .bag = {Long(0, 6), Long(10, 66), Long(11, 99)},
         .script = Constructed(tag, {6, 66, 99}),
         .argumentNames = {"BatchID", "Progress"},
         .carries = {"Progress"}},
        {.name = "type 7", .make = [] { return Batch(static_cast<E>(7), 1, 2); }, .bag = {Long(0, 7)}},
        {.name = "type 0", .make = [] { return Batch(static_cast<E>(0), 1, 2); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Batch(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kBatchAccessors,
              .file = "Messages/FoundationNoxTranscoderMessages/TarselMessageFoundNoxTranscoderBatchNotification.cpp"});

    // Type 5 has no case in the table; this line shows that it treats the last argument as Result,
    // like types 1, 3 and 4.
    EXPECT_EQ(Batch(Batch::Type5, 5, 55).GetResult(), 55);
    EXPECT_EQ(Batch(Batch::Type6, 6, 66).GetProgress(), 66);
    // The object keeps the BatchID it was built with even for a type it does not know, although
    // the bag of such a message leaves it out.
    EXPECT_EQ(Batch(static_cast<E>(7), 77, 1).GetBatchID(), 77);
}

// BatchID and TrackID are missing here for the same reason: both can be read whatever the type, as
// the type 8 message further down shows.
const std::vector<Accessor<Track>> kTrackAccessors{
    {"Unable to get Progress.", [](Track& m) { m.GetProgress(); }},
    {"Unable to get Result.", [](Track& m) { m.GetResult(); }},
    {"Unable to get Path.", [](Track& m) { m.GetPath(); }},
};

TEST(FoundNoxTranscoderNotices, TrackNotification)
{
    using E = Track::CTarselMessageFoundNoxTranscoderTrackNotificationMessageType;
    const char* tag = "FoundNoxTranscoderTrackNotification";
    // Key 10 holds BatchID, 11 TrackID, 12 Progress, 13 Result and 14 Path. Types 1, 2, 3 and 5
    // end with Result, type 4 adds Path after it, and type 6 puts its last number under Progress
    // instead. Types 7 and 0 take the same arguments but write none of them to the bag.
    const Case<Track> cases[] = {
        {.name = "type 1",
         .make = [] { return Track(Track::Type1, 1, 2, 3); },
         .bag = {Long(0, 1), Long(10, 1), Long(11, 2), Long(13, 3)},
         .script = Constructed(tag, {1, 1, 2, 3}),
         .argumentNames = {"BatchID", "TrackID", "Result"},
         .carries = {"Result"}},
        {.name = "type 2",
         .make = [] { return Track(Track::Type2, 21, 22, 23); },
         .bag = {Long(0, 2), Long(10, 21), Long(11, 22), Long(13, 23)},
         .script = Constructed(tag, {2, 21, 22, 23}),
         .argumentNames = {"BatchID", "TrackID", "Result"},
         .carries = {"Result"}},
        {.name = "type 3",
         .make = [] { return Track(Track::Type3, 31, 32, 33); },
         .bag = {Long(0, 3), Long(10, 31), Long(11, 32), Long(13, 33)},
         .script = Constructed(tag, {3, 31, 32, 33}),
         .argumentNames = {"BatchID", "TrackID", "Result"},
         .carries = {"Result"}},
        {.name = "type 5",
         .make = [] { return Track(Track::Type5, 51, 52, 53); },
         .bag = {Long(0, 5), Long(10, 51), Long(11, 52), Long(13, 53)},
         .script = Constructed(tag, {5, 51, 52, 53}),
         .argumentNames = {"BatchID", "TrackID", "Result"},
         .carries = {"Result"}},
        {.name = "type 4",
         .make = [] { return Track(Track::Type4, 41, 42, 43, L"D:\\Fertig\\Lied \u266b.wma"); },
         .bag = {Long(0, 4), Long(10, 41), Long(11, 42), Long(13, 43), Text(14, "D:\\Fertig\\Lied \u266b.wma")},
         .script = Constructed(tag, {4, 41, 42, 43, "D:\\Fertig\\Lied \u266b.wma"}),
         .argumentNames = {"BatchID", "TrackID", "Result", "Path"},
         .carries = {"Result", "Path"}},
        {.name = "type 6",
         .make = [] { return Track(Track::Type6, 61, 62, 63); },
         .bag = {Long(0, 6), Long(10, 61), Long(11, 62), Long(12, 63)},
         .script = Constructed(tag, {6, 61, 62, 63}),
         .argumentNames = {"BatchID", "TrackID", "Progress"},
         .carries = {"Progress"}},
        {.name = "type 7", .make = [] { return Track(static_cast<E>(7), 1, 2, 3); }, .bag = {Long(0, 7)}},
        {.name = "type 0", .make = [] { return Track(static_cast<E>(0), 1, 2, 3); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Track(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kTrackAccessors,
              .file = "Messages/FoundationNoxTranscoderMessages/TarselMessageFoundNoxTranscoderTrackNotification.cpp"});

    // Three longs in a row can be swapped without a compile error, so the values differ and the
    // third must come back as Result.
    const Track t4(Track::Type4, 1, 2, 3, L"p");
    EXPECT_EQ(t4.GetResult(), 3);
    EXPECT_EQ(t4.GetPath(), L"p");
    EXPECT_EQ(Track(Track::Type6, 1, 2, 9).GetProgress(), 9);
    // With type 8 neither Result nor Progress applies, but the two identifiers are kept and stay
    // readable.
    const Track unknown(static_cast<E>(8), 81, 82, 83);
    EXPECT_EQ(unknown.GetBatchID(), 81);
    EXPECT_EQ(unknown.GetTrackID(), 82);

    // A bag of type 4 without key 14: the fields before it are read, Path is kept.
    Track m(Track::Type4, 0, 0, 0, L"old");
    // The keys are supplied up to 13, so the read gets through three fields before it meets the
    // gap at 14.
    OwnedBag bag;
    bag.info.AddLongValue(0, 4);
    bag.info.AddLongValue(10, 10);
    bag.info.AddLongValue(11, 11);
    bag.info.AddLongValue(13, 13);
    // The failure does not undo the fields already stored: 10, 11 and 13 are the new values, while
    // Path is still "old". After E_FAIL the message must not be taken for either the old or the
    // new one.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetBatchID(), 10);
    EXPECT_EQ(m.GetTrackID(), 11);
    EXPECT_EQ(m.GetResult(), 13);
    EXPECT_EQ(m.GetPath(), L"old");
}

}  // namespace
