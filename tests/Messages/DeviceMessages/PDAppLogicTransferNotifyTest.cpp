// Application-level transfer notices.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessagePDAppLogicTransferNotify.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using N = CTarselMessagePDAppLogicTransferNotify;

// This test has a single message class, so the list holds just the tag that kTag repeats for the
// expected script calls.
const std::vector<std::string> kConstructors{"PDAppLogicTransferNotify"};
const std::string kTag = "PDAppLogicTransferNotify";

// Pins the const return types as well as the const on the methods. The numbers are plain longs in
// this class, Result included, and the device identifier is a wide string.
static_assert(std::is_same_v<decltype(&N::GetCollectionID), const long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetResult), const long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetDeviceUniqueID), const std::wstring (N::*)() const>);

TEST(PDAppLogicTransferNotify, Identity)
{
    ExpectIdentities({
        {"CTarselMessagePDAppLogicTransferNotify", "{AC2D1EF9-49A7-4640-9C75-C85DDD1FA5C1}", ReadId<N>},
    });
}

// All five fields are bound to the type, DeviceUniqueID too: only the types built from a string
// carry it. It therefore needs an entry here and a place in the carries lists.
const std::vector<Accessor<N>> kAccessors{
    {"Unable to get CollectionID.", [](N& n) { n.GetCollectionID(); }},
    {"Unable to get ObjectID.", [](N& n) { n.GetObjectID(); }},
    {"Unable to get Progress.", [](N& n) { n.GetProgress(); }},
    {"Unable to get Result.", [](N& n) { n.GetResult(); }},
    {"Unable to get DeviceUniqueID.", [](N& n) { n.GetDeviceUniqueID(); }},
};

// Notices are addressed either by collection, with an optional object, or by device. The bag keys
// are 10 for CollectionID, 11 for ObjectID, 12 for Progress, 13 for Result and 14 for
// DeviceUniqueID.
TEST(PDAppLogicTransferNotify, Cases)
{
    // Shared by the four types that have exactly these two arguments: 4, 7, 10 and 13.
    const std::vector<std::string> object{"CollectionID", "ObjectID"};
    // The meaning of a number after the collection depends on the type. N(Type2, 7, -1) stores -1
    // as Result under key 13, N(Type3, 7, 50) stores 50 as Progress under key 12, and N(Type4, 7,
    // 8) stores 8 as ObjectID under key 11. The last number of types 5 and 14 is likewise a
    // Result, and that of types 6 and 15 a Progress. Types 25 and 26 have no fields but do have a
    // script form, which sets them apart from type 27, whose bag looks alike.
    const Case<N> cases[] = {
        {.name = "type 1",
         .make = [] { return N(N::Type1, 7); },
         .bag = {Long(0, 1), Long(10, 7)},
         .script = Constructed(kTag, {1, 7}),
         .argumentNames = {"CollectionID"},
         .carries = {"CollectionID"}},
        {.name = "type 16",
         .make = [] { return N(N::Type16, 7); },
         .bag = {Long(0, 16), Long(10, 7)},
         .script = Constructed(kTag, {16, 7}),
         .argumentNames = {"CollectionID"},
         .carries = {"CollectionID"}},
        {.name = "type 2",
         .make = [] { return N(N::Type2, 7, -1); },
         .bag = {Long(0, 2), Long(10, 7), Long(13, -1)},
         .script = Constructed(kTag, {2, 7, -1}),
         .argumentNames = {"CollectionID", "Result"},
         .carries = {"CollectionID", "Result"}},
        {.name = "type 17",
         .make = [] { return N(N::Type17, 7, 0); },
         .bag = {Long(0, 17), Long(10, 7), Long(13, 0)},
         .script = Constructed(kTag, {17, 7, 0}),
         .argumentNames = {"CollectionID", "Result"},
         .carries = {"CollectionID", "Result"}},
        {.name = "type 3",
         .make = [] { return N(N::Type3, 7, 50); },
         .bag = {Long(0, 3), Long(10, 7), Long(12, 50)},
         .script = Constructed(kTag, {3, 7, 50}),
         .argumentNames = {"CollectionID", "Progress"},
         .carries = {"CollectionID", "Progress"}},
        {.name = "type 18",
         .make = [] { return N(N::Type18, 7, 60); },
         .bag = {Long(0, 18), Long(10, 7), Long(12, 60)},
         .script = Constructed(kTag, {18, 7, 60}),
         .argumentNames = {"CollectionID", "Progress"},
         .carries = {"CollectionID", "Progress"}},
        {.name = "type 4",
         .make = [] { return N(N::Type4, 7, 8); },
         .bag = {Long(0, 4), Long(10, 7), Long(11, 8)},
         .script = Constructed(kTag, {4, 7, 8}),
         .argumentNames = object,
         .carries = {"CollectionID", "ObjectID"}},
        {.name = "type 7",
         .make = [] { return N(N::Type7, 7, 8); },
         .bag = {Long(0, 7), Long(10, 7), Long(11, 8)},
         .script = Constructed(kTag, {7, 7, 8}),
         .argumentNames = object,
         .carries = {"CollectionID", "ObjectID"}},
        {.name = "type 10",
         .make = [] { return N(N::Type10, 7, 8); },
         .bag = {Long(0, 10), Long(10, 7), Long(11, 8)},
         .script = Constructed(kTag, {10, 7, 8}),
         .argumentNames = object,
         .carries = {"CollectionID", "ObjectID"}},
        {.name = "type 13",
         .make = [] { return N(N::Type13, 7, 8); },
         .bag = {Long(0, 13), Long(10, 7), Long(11, 8)},
         .script = Constructed(kTag, {13, 7, 8}),
         .argumentNames = object,
         .carries = {"CollectionID", "ObjectID"}},
        {.name = "type 5",
         .make = [] { return N(N::Type5, 7, 8, 1); },
         .bag = {Long(0, 5), Long(10, 7), Long(11, 8), Long(13, 1)},
         .script = Constructed(kTag, {5, 7, 8, 1}),
         .argumentNames = {"CollectionID", "ObjectID", "Result"},
         .carries = {"CollectionID", "ObjectID", "Result"}},
        {.name = "type 14",
         .make = [] { return N(N::Type14, 7, 8, 1); },
         .bag = {Long(0, 14), Long(10, 7), Long(11, 8), Long(13, 1)},
         .script = Constructed(kTag, {14, 7, 8, 1}),
         .argumentNames = {"CollectionID", "ObjectID", "Result"},
         .carries = {"CollectionID", "ObjectID", "Result"}},
        {.name = "type 6",
         .make = [] { return N(N::Type6, 7, 8, 90); },
         .bag = {Long(0, 6), Long(10, 7), Long(11, 8), Long(12, 90)},
         .script = Constructed(kTag, {6, 7, 8, 90}),
         .argumentNames = {"CollectionID", "ObjectID", "Progress"},
         .carries = {"CollectionID", "ObjectID", "Progress"}},
        {.name = "type 15",
         .make = [] { return N(N::Type15, 7, 8, 90); },
         .bag = {Long(0, 15), Long(10, 7), Long(11, 8), Long(12, 90)},
         .script = Constructed(kTag, {15, 7, 8, 90}),
         .argumentNames = {"CollectionID", "ObjectID", "Progress"},
         .carries = {"CollectionID", "ObjectID", "Progress"}},
        {.name = "type 19",
         .make = [] { return N(N::Type19, L"USB#\u00e4"); },
         .bag = {Long(0, 19), Text(14, "USB#\u00e4")},
         .script = Constructed(kTag, {19, "USB#\u00e4"}),
         .argumentNames = {"DeviceUniqueID"},
         .carries = {"DeviceUniqueID"}},
        {.name = "type 22",
         .make = [] { return N(N::Type22, L"u"); },
         .bag = {Long(0, 22), Text(14, "u")},
         .script = Constructed(kTag, {22, "u"}),
         .argumentNames = {"DeviceUniqueID"},
         .carries = {"DeviceUniqueID"}},
        // The device (key 14) before its result (key 13) or progress (key 12).
        {.name = "type 20",
         .make = [] { return N(N::Type20, L"u", 2); },
         .bag = {Long(0, 20), Text(14, "u"), Long(13, 2)},
         .script = Constructed(kTag, {20, "u", 2}),
         .argumentNames = {"DeviceUniqueID", "Result"},
         .carries = {"DeviceUniqueID", "Result"}},
        {.name = "type 23",
         .make = [] { return N(N::Type23, L"u", 2); },
         .bag = {Long(0, 23), Text(14, "u"), Long(13, 2)},
         .script = Constructed(kTag, {23, "u", 2}),
         .argumentNames = {"DeviceUniqueID", "Result"},
         .carries = {"DeviceUniqueID", "Result"}},
        {.name = "type 21",
         .make = [] { return N(N::Type21, L"u", 75); },
         .bag = {Long(0, 21), Text(14, "u"), Long(12, 75)},
         .script = Constructed(kTag, {21, "u", 75}),
         .argumentNames = {"DeviceUniqueID", "Progress"},
         .carries = {"DeviceUniqueID", "Progress"}},
        {.name = "type 24",
         .make = [] { return N(N::Type24, L"u", 75); },
         .bag = {Long(0, 24), Text(14, "u"), Long(12, 75)},
         .script = Constructed(kTag, {24, "u", 75}),
         .argumentNames = {"DeviceUniqueID", "Progress"},
         .carries = {"DeviceUniqueID", "Progress"}},
        {.name = "type 25",
         .make = [] { return N(N::Type25); },
         .bag = {Long(0, 25)},
         .script = Constructed(kTag, {25})},
        {.name = "type 26",
         .make = [] { return N(N::Type26); },
         .bag = {Long(0, 26)},
         .script = Constructed(kTag, {26})},
        {.name = "type 27", .make = [] { return Retyped(N(N::Type1, 7), 27); }, .bag = {Long(0, 27)}},
        {.name = "default", .make = [] { return N(); }, .bag = {Long(0, -1)}},
    };
    // A type added to the class needs its row above with a matching carries list, because the
    // accessor table covers all five fields and the types differ in which of them they allow.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/DeviceMessages/TarselMessagePDAppLogicTransferNotify.cpp"});

    // The three numbers differ, so an exchange of collection, object and result inside the
    // constructor or the getters would be seen.
    const N object5(N::Type5, 7, 8, 1);
    EXPECT_EQ(object5.GetCollectionID(), 7);
    EXPECT_EQ(object5.GetObjectID(), 8);
    EXPECT_EQ(object5.GetResult(), 1);
    // The same kind of number goes to Progress here, since type 24 pairs the device with a
    // progress and type 23 pairs it with a result.
    EXPECT_EQ(N(N::Type24, L"u", 75).GetProgress(), 75);
    EXPECT_EQ(N(N::Type24, L"u", 75).GetDeviceUniqueID(), L"u");
}

// Reads into objects that already hold values. A read changes only the fields of the type it
// finds, and the other fields stay stored even while their getters refuse them.
TEST(PDAppLogicTransferNotify, ReadsKeepWhatTheTypeDoesNotCarry)
{
    // A bag of type 5 without ObjectID: CollectionID read, the rest kept.
    OwnedBag partial;
    // Type 5 needs keys 10, 11 and 13, and key 11 is missing. The fields are taken in that order,
    // so the read stops between the collection and the result.
    partial.info.AddLongValue(0, 5);
    partial.info.AddLongValue(10, 70);
    partial.info.AddLongValue(13, 3);
    N n(N::Type5, 7, 8, 1);
    // A failed read is not rolled back. CollectionID has already gone from 7 to 70, ObjectID keeps
    // 8, and Result keeps 1 although the bag does hold a 3 for it. After E_FAIL the object is thus
    // a mixture of old and new values.
    EXPECT_EQ(n.SetMessageInfo(partial.info), E_FAIL);
    EXPECT_EQ(n.GetCollectionID(), 70);
    EXPECT_EQ(n.GetObjectID(), 8);
    EXPECT_EQ(n.GetResult(), 1);

    // A script object of type 20 reads the device and the result alone.
    N m(N::Type6, 7, 8, 90);
    // The CollectionID of 1 is there to be ignored: type 20 does not carry it, so the stored 7 has
    // to remain.
    FromScript(m, Plain({{"msgType", 20}, {"DeviceUniqueID", "u"}, {"Result", 4}, {"CollectionID", 1}}));
    EXPECT_EQ(m.GetDeviceUniqueID(), L"u");
    EXPECT_EQ(m.GetResult(), 4);
    // Type 20 gives no access to the collection or the progress, so the notice is turned back into
    // type 6 to show that 7 and 90 are still there.
    EXPECT_EQ(Retyped(m, 6).GetCollectionID(), 7);
    EXPECT_EQ(Retyped(m, 6).GetProgress(), 90);

    // Turned into type 19 by a bag, a type-5 notice keeps its collection fields, and so does its copy.
    OwnedBag device;
    // A complete bag for type 19, which needs only the device under key 14, so this read succeeds.
    device.info.AddLongValue(0, 19);
    device.info.AddWStringValue(14, L"d");
    N k(N::Type5, 7, 8, 1);
    EXPECT_EQ(k.SetMessageInfo(device.info), S_OK);
    Tarsel::CTarselMessage* raw = nullptr;
    // The caller owns the copy, and the unique_ptr on the next line takes it over before anything
    // else can go wrong.
    k.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // The copy is type 19 like its source, and its collection fields can be read only after the
    // change to type 5. The values 7, 8 and 1 show that CopyTo takes over the stored fields and
    // not merely those the current type carries.
    N back = Retyped(static_cast<N&>(*copy), 5);
    EXPECT_EQ(back.GetCollectionID(), 7);
    EXPECT_EQ(back.GetObjectID(), 8);
    EXPECT_EQ(back.GetResult(), 1);
    // Changing the type discards nothing in the other direction either: back as type 19, the
    // notice still has the device read from the bag.
    EXPECT_EQ(Retyped(back, 19).GetDeviceUniqueID(), L"d");
}

}  // namespace
