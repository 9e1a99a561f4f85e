// Conversion batch and track notifications.
#include "MessageTestDriver.h"

#include "Messages/ConversionMessages/TarselMessageConversionNotification.h"
#include "Messages/ConversionMessages/TarselMessageConversionTrackNotification.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Batch = CTarselMessageConversionNotification;
using Track = CTarselMessageConversionTrackNotification;

// Both tests below pass this list on and repeat one of its names in their tag.
const std::vector<std::string> kConstructors{"ConversionNotification", "ConversionTrackNotification"};

// The getters checked here return by value. As the pointer types name Batch and Track themselves,
// each class has to declare these methods itself; inheriting them from a common base would break
// the build.
static_assert(std::is_same_v<decltype(&Batch::GetBatchID), std::wstring (Batch::*)() const>);
static_assert(std::is_same_v<decltype(&Batch::GetEvent), long (Batch::*)() const>);
static_assert(std::is_same_v<decltype(&Batch::GetProgress), long (Batch::*)() const>);
static_assert(std::is_same_v<decltype(&Batch::GetResult), long (Batch::*)() const>);
static_assert(std::is_same_v<decltype(&Track::GetMediaID), long (Track::*)() const>);
static_assert(std::is_same_v<decltype(&Track::GetOutputPath), std::wstring (Track::*)() const>);
static_assert(std::is_same_v<decltype(&Track::GetObjectID), long (Track::*)() const>);

TEST(ConversionNotifications, Identity)
{
    // Name, id string and class of a row belong together and have to be changed together.
    ExpectIdentities({
        {"CTarselMessageConversionNotification", "{F668CBF4-7DED-43C2-A8E4-58130ABEB58C}", ReadId<Batch>},
        {"CTarselMessageConversionTrackNotification", "{BA698B56-93DF-41EB-979E-63DC7D86B30A}", ReadId<Track>},
    });
}

// Progress and Result depend on the type and can be refused. BatchID and Event are not listed
// because they can be read at any type.
const std::vector<Accessor<Batch>> kBatchAccessors{
    {"Unable to get Progress.", [](Batch& m) { m.GetProgress(); }},
    {"Unable to get Result.", [](Batch& m) { m.GetResult(); }},
};

TEST(ConversionNotifications, BatchNotification)
{
    using E = Batch::CTarselMessageConversionNotificationMessageType;
    const char* tag = "ConversionNotification";
    // The third constructor argument is a number in every case, and the type decides where it
    // goes: type 6 stores it as Progress under key 12, while types 1, 3 and 5 store it as Result
    // under key 13. For types 7 and 0 the bag holds the type alone, although a BatchID was passed.
    // E_FAIL is negative as a long, so type 3 also covers the sign on the way through bag and
    // script.
    const Case<Batch> cases[] = {
        {.name = "type 1",
         .make = [] { return Batch(Batch::Type1, L"b1", 0); },
         .bag = {Long(0, 1), Text(10, "b1"), Long(13, 0)},
         .script = Constructed(tag, {1, "b1", 0}),
         .argumentNames = {"BatchID", "Result"},
         .carries = {"Result"}},
        {.name = "type 3",
         .make = [] { return Batch(Batch::Type3, L"Stapel \u00e9", E_FAIL); },
         .bag = {Long(0, 3), Text(10, "Stapel \u00e9"), Long(13, E_FAIL)},
         .script = Constructed(tag, {3, "Stapel \u00e9", E_FAIL}),
         .argumentNames = {"BatchID", "Result"},
         .carries = {"Result"}},
        {.name = "type 5",
         .make = [] { return Batch(Batch::Type5, L"b5", 5); },
         .bag = {Long(0, 5), Text(10, "b5"), Long(13, 5)},
         .script = Constructed(tag, {5, "b5", 5}),
         .argumentNames = {"BatchID", "Result"},
         .carries = {"Result"}},
        {.name = "type 6",
         .make = [] { return Batch(Batch::Type6, L"b6", 60); },
         .bag = {Long(0, 6), Text(10, "b6"), Long(12, 60)},
         .script = Constructed(tag, {6, "b6", 60}),
         .argumentNames = {"BatchID", "Progress"},
         .carries = {"Progress"}},
        {.name = "type 7", .make = [] { return Batch(static_cast<E>(7), L"b7", 7); }, .bag = {Long(0, 7)}},
        {.name = "type 0", .make = [] { return Batch(static_cast<E>(0), L"b0", 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Batch(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kBatchAccessors,
              .file = "Messages/ConversionMessages/TarselMessageConversionNotification.cpp"});

    // Type 2 has no row in the table; like its neighbours it keeps the number as Result.
    EXPECT_EQ(Batch(Batch::Type2, L"b", 22).GetResult(), 22);
    EXPECT_EQ(Batch(Batch::Type6, L"b", 66).GetProgress(), 66);
}

// These four fields depend on the type, and their names are spelled as in the carries lists below.
// BatchID, MediaID and Event have no row, since they can be read at any type.
const std::vector<Accessor<Track>> kTrackAccessors{
    {"Unable to get OutputPath.", [](Track& m) { m.GetOutputPath(); }},
    {"Unable to get Progress.", [](Track& m) { m.GetProgress(); }},
    {"Unable to get Result.", [](Track& m) { m.GetResult(); }},
    {"Unable to get ObjectID.", [](Track& m) { m.GetObjectID(); }},
};

TEST(ConversionNotifications, TrackNotification)
{
    using E = Track::CTarselMessageConversionTrackNotificationMessageType;
    const char* tag = "ConversionTrackNotification";
    // There are two constructor shapes. With a path and a number, as for types 1 and 5, the
    // message carries OutputPath and Result. With a number alone the type picks the field: 40
    // becomes Progress under key 14 for type 6, and 700 becomes ObjectID under key 16 for type 7.
    // The keys are not those of the batch message, where 13 is Result and not OutputPath. Type 7
    // is a full message here but has no fields in the batch class.
    const Case<Track> cases[] = {
        {.name = "type 1",
         .make = [] { return Track(Track::Type1, L"b1", 11, L"C:\\Ausgabe\\Lied \u00fc.wma", 0); },
         .bag = {Long(0, 1), Text(10, "b1"), Long(11, 11), Text(13, "C:\\Ausgabe\\Lied \u00fc.wma"), Long(15, 0)},
         .script = Constructed(tag, {1, "b1", 11, "C:\\Ausgabe\\Lied \u00fc.wma", 0}),
         .argumentNames = {"BatchID", "MediaID", "OutputPath", "Result"},
         .carries = {"OutputPath", "Result"}},
        {.name = "type 5",
         .make = [] { return Track(Track::Type5, L"b5", 55, L"o", -5); },
         .bag = {Long(0, 5), Text(10, "b5"), Long(11, 55), Text(13, "o"), Long(15, -5)},
         .script = Constructed(tag, {5, "b5", 55, "o", -5}),
         .argumentNames = {"BatchID", "MediaID", "OutputPath", "Result"},
         .carries = {"OutputPath", "Result"}},
        {.name = "type 6",
         .make = [] { return Track(Track::Type6, L"b6", 66, 40); },
         .bag = {Long(0, 6), Text(10, "b6"), Long(11, 66), Long(14, 40)},
         .script = Constructed(tag, {6, "b6", 66, 40}),
         .argumentNames = {"BatchID", "MediaID", "Progress"},
         .carries = {"Progress"}},
        {.name = "type 7",
         .make = [] { return Track(Track::Type7, L"b7", 77, 700); },
         .bag = {Long(0, 7), Text(10, "b7"), Long(11, 77), Long(16, 700)},
         .script = Constructed(tag, {7, "b7", 77, 700}),
         .argumentNames = {"BatchID", "MediaID", "ObjectID"},
         .carries = {"ObjectID"}},
        {.name = "type 8", .make = [] { return Track(static_cast<E>(8), L"b8", 8, L"o", 8); }, .bag = {Long(0, 8)}},
        {.name = "type 0", .make = [] { return Track(static_cast<E>(0), L"b0", 0, L"o", 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Track(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kTrackAccessors,
              .file = "Messages/ConversionMessages/TarselMessageConversionTrackNotification.cpp"});

    // Type 1 carries OutputPath and Result at once, so one message serves both checks. Progress
    // and ObjectID each need a message of their own type.
    const Track t1(Track::Type1, L"b", 1, L"o", 3);
    EXPECT_EQ(t1.GetOutputPath(), L"o");
    EXPECT_EQ(t1.GetResult(), 3);
    EXPECT_EQ(Track(Track::Type6, L"b", 1, 50).GetProgress(), 50);
    EXPECT_EQ(Track(Track::Type7, L"b", 1, 70).GetObjectID(), 70);
}

// BatchID, MediaID and Event answer whatever the type; Event travels only by copy.
TEST(ConversionNotifications, UntestedGettersAndEvent)
{
    const Batch batch;
    EXPECT_EQ(batch.GetBatchID(), L"");
    EXPECT_EQ(batch.GetEvent(), 0);
    // The type -1 writes no fields to a bag, yet the constructor still stores its arguments, so
    // BatchID and MediaID read back as "b" and 9.
    const Track track(static_cast<Track::CTarselMessageConversionTrackNotificationMessageType>(-1), L"b", 9, L"o", 1);
    EXPECT_EQ(track.GetBatchID(), L"b");
    EXPECT_EQ(track.GetMediaID(), 9);
    EXPECT_EQ(track.GetEvent(), 0);
    EXPECT_EQ(CopiedTo(track)->GetEvent(), 0);
    EXPECT_EQ(CopiedTo(track)->GetMediaID(), 9);
    EXPECT_EQ(CopiedTo(Batch(Batch::Type6, L"b", 3))->GetEvent(), 0);

    // Nothing in a bag or a script object reaches Event.
    OwnedBag bag;
    bag.info.AddLongValue(0, 6);
    bag.info.AddWStringValue(10, L"b");
    // No batch case above uses key 11. The read takes keys 10 and 12 for type 6, passes over the
    // 42 and still returns S_OK.
    bag.info.AddLongValue(11, 42);
    bag.info.AddLongValue(12, 1);
    Batch back;
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(back.GetEvent(), 0);
    // The name Event in a script object is passed over in the same way.
    FromScript(back, Plain({{"msgType", 6}, {"BatchID", "b"}, {"Progress", 1}, {"Event", 42}}));
    EXPECT_EQ(back.GetEvent(), 0);
}

TEST(ConversionNotifications, TrackBagReads)
{
    // Type 6 reads keys 10, 11 and 14 and leaves OutputPath, Result and ObjectID.
    Track m(Track::Type1, L"old", 1, L"path", 2);
    OwnedBag six;
    six.info.AddLongValue(0, 6);
    six.info.AddWStringValue(10, L"new");
    six.info.AddLongValue(11, 61);
    // Key 13 is the text OutputPath for type 1, but here it holds a number. Type 6 does not look
    // at the key, so the mismatch does not make the read fail.
    six.info.AddLongValue(13, 0);
    six.info.AddLongValue(14, 62);
    EXPECT_EQ(m.SetMessageInfo(six.info), S_OK);
    EXPECT_EQ(m.GetBatchID(), L"new");
    EXPECT_EQ(m.GetMediaID(), 61);
    EXPECT_EQ(m.GetProgress(), 62);
    const Track copy = m;
    // Only the fields of type 6 are written. The path and result still held in the message do not
    // appear.
    EXPECT_EQ(BagOf(copy), (std::vector<BagEntry>{Long(0, 6), Text(10, "new"), Long(11, 61), Long(14, 62)}));
    // The fields of other types kept their values: back at type 1 they read as before.
    OwnedBag one;
    one.info.AddLongValue(0, 1);
    // The bag holds nothing but the type. That is enough to turn the copy back to type 1, and
    // without it GetOutputPath and GetResult would refuse to answer at type 6.
    Track probe = m;
    probe.SetMessageInfo(one.info);
    EXPECT_EQ(probe.GetOutputPath(), L"path");
    EXPECT_EQ(probe.GetResult(), 2);

    // A bag without key 11 stops after BatchID.
    Track n(Track::Type6, L"n", 5, 6);
    OwnedBag noMedia;
    noMedia.info.AddLongValue(0, 6);
    noMedia.info.AddWStringValue(10, L"x");
    noMedia.info.AddLongValue(14, 7);
    // The order is type, BatchID, MediaID, Progress. BatchID has already changed from "n" to "x"
    // when key 11 is missed, so the failed read leaves the new BatchID beside the old MediaID 5
    // and the old Progress 6, and the 7 is not read.
    EXPECT_EQ(n.SetMessageInfo(noMedia.info), E_FAIL);
    EXPECT_EQ(n.GetBatchID(), L"x");
    EXPECT_EQ(n.GetMediaID(), 5);
    EXPECT_EQ(n.GetProgress(), 6);

    // A script object of type 8 sets the type and nothing else.
    FromScript(n, Plain({{"msgType", 8}, {"BatchID", "y"}, {"MediaID", 1}}));
    // The type moves from 6 to 8, while "x" and 5 remain from the bag read before.
    EXPECT_EQ(n.GetType(), 8);
    EXPECT_EQ(n.GetBatchID(), L"x");
    EXPECT_EQ(n.GetMediaID(), 5);
}

}  // namespace
