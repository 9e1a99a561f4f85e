// The CD-import commands and notifications.
#include "MessageTestDriver.h"

#include "Messages/CDImportAppLogicMessages/TarselMessageCDImportCommands.h"
#include "Messages/CDImportAppLogicMessages/TarselMessageCDImportDriveNotification.h"
#include "Messages/CDImportAppLogicMessages/TarselMessageCDImportMediaNotification.h"
#include "Messages/CDImportAppLogicMessages/TarselMessageCDImportNotification.h"
#include "Messages/CDImportAppLogicMessages/TarselMessageCDImportTrackNotification.h"
#include "Messages/CDImportAppLogicMessages/TarselMessageCDImportVolumeNotification.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Commands = CTarselMessageCDImportCommands;
using DriveNotice = CTarselMessageCDImportDriveNotification;
using MediaNotice = CTarselMessageCDImportMediaNotification;
using VolumeNotice = CTarselMessageCDImportVolumeNotification;
using ImportNotice = CTarselMessageCDImportNotification;
using TrackNotice = CTarselMessageCDImportTrackNotification;

// Script constructor names of the six messages tested here. The whole list goes to each RunCases
// call, while a scripted case names the one constructor it expects through the tag given to
// Constructed, so the tags in the tests below are spelled exactly like the entries here.
const std::vector<std::string> kConstructors{
    "CDImportCommands",
    "CDImportDriveNotification",
    "CDImportMediaNotification",
    "CDImportNotification",
    "CDImportTrackNotification",
    "CDImportVolumeNotification",
};

// One-way messages, every getter const and returning long.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Commands>);
// is_base_of_v also holds for a private or ambiguous base, so these lines fix the inheritance
// itself and say nothing of its access.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, DriveNotice>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, MediaNotice>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, VolumeNotice>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, ImportNotice>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, TrackNotice>);
// The type of a pointer to member names the class that declares the member. These checks therefore
// fail not just when the return type or constness changes, but also when the getter moves into a
// base class or gains an overload.
static_assert(std::is_same_v<decltype(&Commands::GetDriveID), long (Commands::*)() const>);
static_assert(std::is_same_v<decltype(&ImportNotice::GetResult), long (ImportNotice::*)() const>);
static_assert(std::is_same_v<decltype(&TrackNotice::GetObjectID), long (TrackNotice::*)() const>);

TEST(CDImportNotices, Identity)
{
    // Names and IDs are written out as literals, so an accidental change to either in a message
    // class shows up here. ReadId must be instantiated with the class named in the same row, or
    // one message's ID is compared with another's.
    ExpectIdentities({
        {"CTarselMessageCDImportCommands", "{C6F20253-488D-4AB1-AD59-5BBB17515B0C}", ReadId<Commands>},
        {"CTarselMessageCDImportDriveNotification", "{722150CC-61FF-41E1-94A0-BB787647B915}", ReadId<DriveNotice>},
        {"CTarselMessageCDImportMediaNotification", "{E96A50BF-D248-455F-9115-4B325ECA197E}", ReadId<MediaNotice>},
        {"CTarselMessageCDImportNotification", "{697BEA0E-D56B-4615-8ACB-5BF0ABB82E38}", ReadId<ImportNotice>},
        {"CTarselMessageCDImportTrackNotification", "{FE04B0C7-1FA7-412C-AF05-C672529462C7}", ReadId<TrackNotice>},
        {"CTarselMessageCDImportVolumeNotification", "{41B7C70E-49DD-4A5B-A279-79EBF65451DB}", ReadId<VolumeNotice>},
    });
}

// A drive message of any type number, made by its one constructor.
template <class M, long Type> M OfType()
{
    using E = decltype(M::Type1);
    // E comes from the enumerator Type1, which spares the helper from naming each class's enum,
    // and the cast lets a case ask for a number such as 0 too. The drive follows from the type:
    // type 1 gets drive 31 and type 4 gets drive 34, so no two types of a message share a drive
    // value.
    return M(static_cast<E>(Type), 30 + Type);
}

// The drive in the bag for every type; a script object only for `scripted` types.
template <class M, long Type> Case<M> DriveCase(const std::string& tag, bool scripted)
{
    // Key 0 holds the type and key 10 the drive. DriveCase<Commands, 2> thus expects 0 = 2 and 10
    // = 32 in the bag, and a script object constructed from 2 and 32. For a type that scripts do
    // not get, the expected script value is null while the bag still has both entries.
    // argumentNames leaves out the type, which comes first among the constructor arguments.
    return {.name = scripted ? "scripted type" : "bag-only type",
            .make = OfType<M, Type>,
            .bag = {Long(0, Type), Long(10, 30 + Type)},
            .script = scripted ? Constructed(tag, {Type, 30 + Type}) : Host::Value(Host::Null{}),
            .argumentNames = {"DriveID"}};
}

// A default-made drive message has type -1 and drive 0, and its bag still gets the drive entry.
// The import and track notifications differ here, as their default bag holds the type alone.
template <class M> Case<M> DefaultDriveCase()
{
    return {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1), Long(10, 0)}};
}

TEST(CDImportNotices, DriveMessages)
{
    {
        // The case names repeat from one message class to the next, so a failure needs this trace
        // to tell which class it came from. The surrounding braces end the trace before the next
        // block starts.
        SCOPED_TRACE("commands");
        // Types 1 to 3 reach scripts, while 4 and 0 travel in the bag alone.
        const Case<Commands> cases[] = {
            DriveCase<Commands, 1>("CDImportCommands", true),
            DriveCase<Commands, 2>("CDImportCommands", true),
            DriveCase<Commands, 3>("CDImportCommands", true),
            DriveCase<Commands, 4>("CDImportCommands", false),
            DriveCase<Commands, 0>("CDImportCommands", false),
            DefaultDriveCase<Commands>(),
        };
        RunCases(cases, {.constructors = kConstructors});
    }
    {
        SCOPED_TRACE("drive notification");
        const std::string tag = "CDImportDriveNotification";
        // Type 3 is bag-only here although the same number is scripted for the commands, so the
        // flag has to be chosen for each message class.
        const Case<DriveNotice> cases[] = {
            DriveCase<DriveNotice, 1>(tag, true),
            DriveCase<DriveNotice, 2>(tag, true),
            DriveCase<DriveNotice, 3>(tag, false),
            DefaultDriveCase<DriveNotice>(),
        };
        RunCases(cases, {.constructors = kConstructors});
    }
    {
        SCOPED_TRACE("media notification");
        const std::string tag = "CDImportMediaNotification";
        // The scripted range ends earliest for this message: type 2 is already bag-only.
        const Case<MediaNotice> cases[] = {
            DriveCase<MediaNotice, 1>(tag, true),
            DriveCase<MediaNotice, 2>(tag, false),
            DefaultDriveCase<MediaNotice>(),
        };
        RunCases(cases, {.constructors = kConstructors});
    }
    {
        SCOPED_TRACE("volume notification");
        const std::string tag = "CDImportVolumeNotification";
        const Case<VolumeNotice> cases[] = {
            DriveCase<VolumeNotice, 1>(tag, true),
            DriveCase<VolumeNotice, 2>(tag, true),
            DriveCase<VolumeNotice, 3>(tag, false),
            DefaultDriveCase<VolumeNotice>(),
        };
        RunCases(cases, {.constructors = kConstructors});
    }
}

// Loads a bag that has a type but no key 10 into a message that already holds type 1 and drive 31,
// then checks both the error and the state left behind.
template <class M> void ExpectBagWithoutDriveFails()
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    M m = OfType<M, 1>();
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    // The type has been taken over from the bag by the time the missing drive makes the call fail.
    // The message ends up with the new type 2 and the old drive 31, so after E_FAIL a caller
    // cannot count on finding the earlier state.
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetDriveID(), 31);
}

TEST(CDImportNotices, DriveMessagesNeedTheDriveInEveryBag)
{
    // Type 2 is scripted for three of these classes and bag-only for the media notification, yet
    // the drive is required by all four.
    ExpectBagWithoutDriveFails<Commands>();
    ExpectBagWithoutDriveFails<DriveNotice>();
    ExpectBagWithoutDriveFails<MediaNotice>();
    ExpectBagWithoutDriveFails<VolumeNotice>();
}

TEST(CDImportNotices, DriveMessageFromScriptOfABagOnlyType)
{
    MediaNotice m = OfType<MediaNotice, 1>();
    // Type 2 of this message has no script form, so the type is read but the DriveID property is
    // passed over: 99 is ignored and the 31 set by OfType stays.
    FromScript(m, Plain({{"msgType", 2}, {"DriveID", 99}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetDriveID(), 31);
}

// Drive 2 with a result of -Type: Outcome<5> carries -5. A negative result cannot be confused with
// the type or the drive if two entries are swapped.
template <long Type> ImportNotice Outcome()
{
    return ImportNotice(static_cast<decltype(ImportNotice::Type1)>(Type), 2, -Type);
}

TEST(CDImportNotices, ImportNotification)
{
    const std::string tag = "CDImportNotification";
    // Each text names its field the way .carries does, so "Result" in a case matches "Unable to
    // get Result." here. GetDriveID is absent because it answers whatever the type is.
    const std::vector<Accessor<ImportNotice>> all{
        {"Unable to get Result.", [](ImportNotice& m) { m.GetResult(); }},
        {"Unable to get Progress.", [](ImportNotice& m) { m.GetProgress(); }},
    };
    // The third constructor argument has two meanings. For types 1, 2, 3 and 5 it is the result
    // under key 11, and for type 4 it is the progress under key 12, so 75 must appear under 12
    // with no entry 11. Types 0, 6 and -1 write key 0 alone, even where a drive was set before the
    // type changed.
    const Case<ImportNotice> cases[] = {
        {.name = "type 1",
         .make = Outcome<1>,
         .bag = {Long(0, 1), Long(10, 2), Long(11, -1)},
         .script = Constructed(tag, {1, 2, -1}),
         .argumentNames = {"DriveID", "Result"},
         .carries = {"Result"}},
        {.name = "type 2",
         .make = Outcome<2>,
         .bag = {Long(0, 2), Long(10, 2), Long(11, -2)},
         .script = Constructed(tag, {2, 2, -2}),
         .argumentNames = {"DriveID", "Result"},
         .carries = {"Result"}},
        {.name = "type 3",
         .make = Outcome<3>,
         .bag = {Long(0, 3), Long(10, 2), Long(11, -3)},
         .script = Constructed(tag, {3, 2, -3}),
         .argumentNames = {"DriveID", "Result"},
         .carries = {"Result"}},
        {.name = "type 5",
         .make = Outcome<5>,
         .bag = {Long(0, 5), Long(10, 2), Long(11, -5)},
         .script = Constructed(tag, {5, 2, -5}),
         .argumentNames = {"DriveID", "Result"},
         .carries = {"Result"}},
        {.name = "type 4, progress",
         .make = [] { return ImportNotice(ImportNotice::Type4, 2, 75); },
         .bag = {Long(0, 4), Long(10, 2), Long(12, 75)},
         .script = Constructed(tag, {4, 2, 75}),
         .argumentNames = {"DriveID", "Progress"},
         .carries = {"Progress"}},
        {.name = "type 0", .make = [] { return Retyped(ImportNotice(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 6", .make = [] { return Retyped(Outcome<1>(), 6); }, .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return ImportNotice(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = all,
              .file = "Messages/CDImportAppLogicMessages/TarselMessageCDImportNotification.cpp"});

    EXPECT_EQ(Outcome<5>().GetResult(), -5);
    EXPECT_EQ(ImportNotice(ImportNotice::Type4, 2, 75).GetProgress(), 75);
    EXPECT_EQ(Retyped(Outcome<1>(), 6).GetDriveID(), 2);  // whatever the type
}

// Drive 2 and track 7 are the same for each outcome, and the result is again the negated type, so
// TrackOutcome<3> carries -3.
template <long Type> TrackNotice TrackOutcome()
{
    return TrackNotice(static_cast<decltype(TrackNotice::Type1)>(Type), 2, 7, -Type);
}

TEST(CDImportNotices, TrackNotification)
{
    const std::string tag = "CDImportTrackNotification";
    const std::vector<Accessor<TrackNotice>> all{
        {"Unable to get Result.", [](TrackNotice& m) { m.GetResult(); }},
        {"Unable to get Progress.", [](TrackNotice& m) { m.GetProgress(); }},
        {"Unable to get ObjectID.", [](TrackNotice& m) { m.GetObjectID(); }},
    };
    const std::vector<std::string> outcomeNames{"DriveID", "TrackID", "Result"};
    // The keys are not those of the import notification: 11 is the track here, which moves the
    // result to 12 and the progress to 13, and the object goes under 14. The fourth constructor
    // argument lands in one of these last three according to the type.
    const Case<TrackNotice> cases[] = {
        {.name = "type 1",
         .make = TrackOutcome<1>,
         .bag = {Long(0, 1), Long(10, 2), Long(11, 7), Long(12, -1)},
         .script = Constructed(tag, {1, 2, 7, -1}),
         .argumentNames = outcomeNames,
         .carries = {"Result"}},
        {.name = "type 2",
         .make = TrackOutcome<2>,
         .bag = {Long(0, 2), Long(10, 2), Long(11, 7), Long(12, -2)},
         .script = Constructed(tag, {2, 2, 7, -2}),
         .argumentNames = outcomeNames,
         .carries = {"Result"}},
        {.name = "type 3",
         .make = TrackOutcome<3>,
         .bag = {Long(0, 3), Long(10, 2), Long(11, 7), Long(12, -3)},
         .script = Constructed(tag, {3, 2, 7, -3}),
         .argumentNames = outcomeNames,
         .carries = {"Result"}},
        {.name = "type 5",
         .make = TrackOutcome<5>,
         .bag = {Long(0, 5), Long(10, 2), Long(11, 7), Long(12, -5)},
         .script = Constructed(tag, {5, 2, 7, -5}),
         .argumentNames = outcomeNames,
         .carries = {"Result"}},
        {.name = "type 4, progress",
         .make = [] { return TrackNotice(TrackNotice::Type4, 2, 7, 50); },
         .bag = {Long(0, 4), Long(10, 2), Long(11, 7), Long(13, 50)},
         .script = Constructed(tag, {4, 2, 7, 50}),
         .argumentNames = {"DriveID", "TrackID", "Progress"},
         .carries = {"Progress"}},
        {.name = "type 6, the object made",
         .make = [] { return TrackNotice(TrackNotice::Type6, 2, 7, 1234); },
         .bag = {Long(0, 6), Long(10, 2), Long(11, 7), Long(14, 1234)},
         .script = Constructed(tag, {6, 2, 7, 1234}),
         .argumentNames = {"DriveID", "TrackID", "ObjectID"},
         .carries = {"ObjectID"}},
        {.name = "type 0", .make = [] { return Retyped(TrackNotice(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 7", .make = [] { return Retyped(TrackOutcome<1>(), 7); }, .bag = {Long(0, 7)}},
        {.name = "default", .make = [] { return TrackNotice(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = all,
              .file = "Messages/CDImportAppLogicMessages/TarselMessageCDImportTrackNotification.cpp"});

    // The drive and track stay readable for a type outside the known set, although the "type 7"
    // case shows that neither is written to the bag. This is why the accessor list has no entry
    // for them.
    const TrackNotice unknown = Retyped(TrackOutcome<1>(), 7);
    EXPECT_EQ(unknown.GetDriveID(), 2);
    EXPECT_EQ(unknown.GetTrackID(), 7);
    EXPECT_EQ(TrackNotice(TrackNotice::Type6, 2, 7, 1234).GetObjectID(), 1234);
}

}  // namespace
