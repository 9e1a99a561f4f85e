// CD drive request and result, the drive notice and the batch commands.
#include "MessageTestDriver.h"

#include "Messages/ConversionMessages/TarselMessageConversionCDDrive.h"
#include "Messages/ConversionMessages/TarselMessageConversionCDDriveNotification.h"
#include "Messages/ConversionMessages/TarselMessageConversionCommands.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageConversionCDDrive;
using R = CTarselMessageConversionCDDriveResult;
using Notice = CTarselMessageConversionCDDriveNotification;
using Commands = CTarselMessageConversionCommands;

// Checks the drive request, its result, the drive notice and the batch commands in their bag and
// script forms. For the request and the result, the type decides which fields exist, so their case
// tables list the fields carried and the accessor tables list the calls to be refused otherwise.
// The notice and the commands have a single text field that goes into the bag whatever the type,
// while the script form depends on a known type. The closing test reads an incomplete bag into
// both of these and shows what a failed read leaves behind.
const std::vector<std::string> kConstructors{
    "ConversionCDDrive", "ConversionCDDriveResultByType", "ConversionCDDriveNotification", "ConversionCommands"};

// The request getters return values, so what a caller receives does not depend on the life of the
// message.
static_assert(std::is_same_v<decltype(&M::GetDriveIndex), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetDrive), std::wstring (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetRippingFlag), long (M::*)() const>);
// Result accessors pass const references, even for long. A reference kept by a caller refers to
// storage it does not own, so changing these signatures changes lifetime rules as well as types.
static_assert(std::is_same_v<decltype(&R::GetNumDrives), const long& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetNumDrives), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetDrive), const std::wstring& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetDrive), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::GetRippingFlag), const long& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetRippingFlag), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Notice::GetDrive), std::wstring (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Commands::GetBatchID), std::wstring (Commands::*)() const>);

TEST(ConversionCDDrive, Identity)
{
    // The four ids differ, and the result has one of its own, separate from that of its request.
    ExpectIdentities({
        {"CTarselMessageConversionCDDrive", "{29041A21-A27A-434C-AABA-F8B26075AEDC}", ReadId<M>},
        {"CTarselMessageConversionCDDriveResult", "{E5EDD336-8342-42F5-9195-2636C0F76D22}", ReadId<R>},
        {"CTarselMessageConversionCDDriveNotification", "{C26F7B2C-41B8-485A-B6ED-5E385F50154B}", ReadId<Notice>},
        {"CTarselMessageConversionCommands", "{3740A9E0-8970-4C99-991B-1224F9901793}", ReadId<Commands>},
    });
}

// The table has getters alone; the cases below supply the fields through constructors. Under type
// 7, for example, Drive, MediaID and RippingFlag are carried, which leaves DriveIndex and
// TrackIndex to be refused.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get DriveIndex.", [](M& m) { m.GetDriveIndex(); }},
    {"Unable to get Drive.", [](M& m) { m.GetDrive(); }},
    {"Unable to get TrackIndex.", [](M& m) { m.GetTrackIndex(); }},
    {"Unable to get MediaID.", [](M& m) { m.GetMediaID(); }},
    {"Unable to get RippingFlag.", [](M& m) { m.GetRippingFlag(); }},
};

TEST(ConversionCDDrive, Request)
{
    const char* tag = "ConversionCDDrive";
    // A key belongs to a field, not to a position: DriveIndex 10, Drive 11, TrackIndex 12, MediaID
    // 13, RippingFlag 14. Type 8 therefore writes 11 and 13 and leaves 12 out, while its script
    // arguments close up to {8, "E:", 80}. Types 12 and 0 and the default -1 have no fields and no
    // script form in the table.
    const Case<M> cases[] = {
        {.name = "type 1", .make = [] { return M(M::Type1); }, .bag = {Long(0, 1)}, .script = Constructed(tag, {1})},
        {.name = "type 10",
         .make = [] { return M(M::Type10); },
         .bag = {Long(0, 10)},
         .script = Constructed(tag, {10})},
        {.name = "type 2",
         .make = [] { return M(M::Type2, 3); },
         .bag = {Long(0, 2), Long(10, 3)},
         .script = Constructed(tag, {2, 3}),
         .argumentNames = {"DriveIndex"},
         .carries = {"DriveIndex"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, L"E:"); },
         .bag = {Long(0, 3), Text(11, "E:")},
         .script = Constructed(tag, {3, "E:"}),
         .argumentNames = {"Drive"},
         .carries = {"Drive"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, L"F:"); },
         .bag = {Long(0, 4), Text(11, "F:")},
         .script = Constructed(tag, {4, "F:"}),
         .argumentNames = {"Drive"},
         .carries = {"Drive"}},
        {.name = "type 5",
         .make = [] { return M(M::Type5, L"Laufwerk \u00e4"); },
         .bag = {Long(0, 5), Text(11, "Laufwerk \u00e4")},
         .script = Constructed(tag, {5, "Laufwerk \u00e4"}),
         .argumentNames = {"Drive"},
         .carries = {"Drive"}},
        {.name = "type 9",
         .make = [] { return M(M::Type9, L"G:"); },
         .bag = {Long(0, 9), Text(11, "G:")},
         .script = Constructed(tag, {9, "G:"}),
         .argumentNames = {"Drive"},
         .carries = {"Drive"}},
        {.name = "type 11",
         .make = [] { return M(M::Type11, L"H:"); },
         .bag = {Long(0, 11), Text(11, "H:")},
         .script = Constructed(tag, {11, "H:"}),
         .argumentNames = {"Drive"},
         .carries = {"Drive"}},
        {.name = "type 6",
         .make = [] { return M(M::Type6, L"E:", 12); },
         .bag = {Long(0, 6), Text(11, "E:"), Long(12, 12)},
         .script = Constructed(tag, {6, "E:", 12}),
         .argumentNames = {"Drive", "TrackIndex"},
         .carries = {"Drive", "TrackIndex"}},
        {.name = "type 7",
         .make = [] { return M(M::Type7, L"E:", 70, 1); },
         .bag = {Long(0, 7), Text(11, "E:"), Long(13, 70), Long(14, 1)},
         .script = Constructed(tag, {7, "E:", 70, 1}),
         .argumentNames = {"Drive", "MediaID", "RippingFlag"},
         .carries = {"Drive", "MediaID", "RippingFlag"}},
        {.name = "type 8",
         .make = [] { return M(M::Type8, L"E:", 80); },
         .bag = {Long(0, 8), Text(11, "E:"), Long(13, 80)},
         .script = Constructed(tag, {8, "E:", 80}),
         .argumentNames = {"Drive", "MediaID"},
         .carries = {"Drive", "MediaID"}},
        {.name = "type 12", .make = [] { return Retyped(M(), 12); }, .bag = {Long(0, 12)}},
        {.name = "type 0", .make = [] { return Retyped(M(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/ConversionMessages/TarselMessageConversionCDDrive.cpp"});

    // The object is const, so these calls also need the getters to be const. The values 70 and 1
    // differ, which would show MediaID and RippingFlag being swapped.
    const M m7(M::Type7, L"E:", 70, 1);
    EXPECT_EQ(m7.GetDrive(), L"E:");
    EXPECT_EQ(m7.GetMediaID(), 70);
    EXPECT_EQ(m7.GetRippingFlag(), 1);
    EXPECT_EQ(M(M::Type2, 3).GetDriveIndex(), 3);
    EXPECT_EQ(M(M::Type6, L"E:", 12).GetTrackIndex(), 12);
}

// Setters are guarded like getters, so a result needs its type before a field can be stored.
// Getter and setter have separate texts, which tells a refused read from a refused write.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get NumDrives.", [](R& r) { r.GetNumDrives(); }},
    {"Unable to set NumDrives.", [](R& r) { r.SetNumDrives(1); }},
    {"Unable to get Drive.", [](R& r) { r.GetDrive(); }},
    {"Unable to set Drive.", [](R& r) { r.SetDrive(L"x"); }},
    {"Unable to get MediaType.", [](R& r) { r.GetMediaType(); }},
    {"Unable to set MediaType.", [](R& r) { r.SetMediaType(1); }},
    {"Unable to get NumTracks.", [](R& r) { r.GetNumTracks(); }},
    {"Unable to set NumTracks.", [](R& r) { r.SetNumTracks(1); }},
    {"Unable to get MediaID.", [](R& r) { r.GetMediaID(); }},
    {"Unable to set MediaID.", [](R& r) { r.SetMediaID(1); }},
    {"Unable to get RippingFlag.", [](R& r) { r.GetRippingFlag(); }},
    {"Unable to set RippingFlag.", [](R& r) { r.SetRippingFlag(1); }},
};

TEST(ConversionCDDrive, Result)
{
    const char* tag = "ConversionCDDriveResultByType";
    // The result numbers its keys separately from the request: NumDrives 10, Drive 11, MediaType
    // 12, NumTracks 13, MediaID 14, RippingFlag 15. MediaID is thus 13 in a request but 14 in a
    // result, and a key copied from one to the other would hit a different field.
    const Case<R> cases[] = {
        {.name = "type 1: NumDrives",
         .make =
             [] {
                 // The type comes first because NumDrives belongs to type 1. The bag then has the
                 // head 1, 0, "ok" followed by key 10 with 2.
                 R r = ResultOfType<R>(1, 0, "ok");
                 r.SetNumDrives(2);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Long(10, 2)}),
         .script = ResultObject(tag, 1, 0, "ok", {{"NumDrives", 2}}),
         .carries = {"NumDrives"}},
        {.name = "type 2: Drive",
         .make =
             [] {
                 R r = ResultOfType<R>(2);
                 // The wide text is compared with narrow text in the bag and the script; the
                 // letter beyond ASCII would show a conversion that loses or alters such
                 // characters.
                 r.SetDrive(L"E:\u00e9");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Text(11, "E:\u00e9")}),
         .script = ResultObject(tag, 2, 0, "", {{"Drive", "E:\u00e9"}}),
         .carries = {"Drive"}},
        {.name = "type 10: Drive",
         .make =
             [] {
                 // Type 10 shares the Drive field and its key 11 with type 2.
                 R r = ResultOfType<R>(10);
                 r.SetDrive(L"F:");
                 return r;
             },
         .bag = ResultBag(10, 0, "", {Text(11, "F:")}),
         .script = ResultObject(tag, 10, 0, "", {{"Drive", "F:"}}),
         .carries = {"Drive"}},
        {.name = "type 4: MediaType",
         .make =
             [] {
                 R r = ResultOfType<R>(4);
                 r.SetMediaType(44);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Long(12, 44)}),
         .script = ResultObject(tag, 4, 0, "", {{"MediaType", 44}}),
         .carries = {"MediaType"}},
        {.name = "type 5: NumTracks",
         .make =
             [] {
                 R r = ResultOfType<R>(5);
                 r.SetNumTracks(17);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Long(13, 17)}),
         .script = ResultObject(tag, 5, 0, "", {{"NumTracks", 17}}),
         .carries = {"NumTracks"}},
        {.name = "type 6: MediaID",
         .make =
             [] {
                 R r = ResultOfType<R>(6);
                 r.SetMediaID(606);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Long(14, 606)}),
         .script = ResultObject(tag, 6, 0, "", {{"MediaID", 606}}),
         .carries = {"MediaID"}},
        {.name = "type 8: RippingFlag",
         .make =
             [] {
                 R r = ResultOfType<R>(8);
                 // A flag is kept as a full signed number: -1 comes out as -1 and is not reduced
                 // to 0 or 1.
                 r.SetRippingFlag(-1);
                 return r;
             },
         .bag = ResultBag(8, 0, "", {Long(15, -1)}),
         .script = ResultObject(tag, 8, 0, "", {{"RippingFlag", -1}}),
         .carries = {"RippingFlag"}},
        {.name = "type 3: nothing more",
         .make = [] { return ResultOfType<R>(3, 1, "a"); },
         .bag = ResultBag(3, 1, "a"),
         .script = ResultObject(tag, 3, 1, "a")},
        {.name = "type 7: nothing more",
         .make = [] { return ResultOfType<R>(7, E_FAIL, "kein Medium"); },
         .bag = ResultBag(7, E_FAIL, "kein Medium"),
         .script = ResultObject(tag, 7, E_FAIL, "kein Medium")},
        {.name = "type 9: nothing more",
         .make = [] { return ResultOfType<R>(9); },
         .bag = ResultBag(9, 0, ""),
         .script = ResultObject(tag, 9, 0, "")},
        {.name = "type 11: nothing more",
         .make = [] { return ResultOfType<R>(11); },
         .bag = ResultBag(11, 0, ""),
         .script = ResultObject(tag, 11, 0, "")},
        {.name = "type 12", .make = [] { return ResultOfType<R>(12); }, .bag = ResultBag(12, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/ConversionMessages/TarselMessageConversionCDDrive.cpp"});
}

TEST(ConversionCDDrive, ResultFromATypeSixRequest)
{
    // Request and result of type 6 have different fields. Drive "E:" and TrackIndex 2 stay with
    // the request; the result takes the 6 and offers MediaID instead, so its bag is the head plus
    // key 14 with 31.
    M request(M::Type6, L"E:", 2);
    R r(request);
    r.SetMediaID(31);
    EXPECT_EQ(r.GetMediaID(), 31);
    EXPECT_EQ(BagOf(r), ResultBag(6, 0, "", {Long(14, 31)}));

    // From a script object of type 11: the type, result code and string, no field.
    R back;
    // Drive is a result field under types 2 and 10. With type 11 the "X:" in the object is passed
    // over, though the property is there.
    FromScript(back, Plain({{"msgType", 11}, {"Result", 4}, {"ResultString", "elf"}, {"Drive", "X:"}}));
    EXPECT_EQ(BagOf(back), ResultBag(11, 4, "elf"));
}

TEST(ConversionCDDrive, Notification)
{
    const char* tag = "ConversionCDDriveNotification";
    // The notice stores Drive under key 10, whereas the request and the result use 11. The default
    // notice still writes the key, with an empty text.
    const Case<Notice> cases[] = {
        {.name = "type 1",
         .make = [] { return Notice(Notice::Type1, L"E:"); },
         .bag = {Long(0, 1), Text(10, "E:")},
         .script = Constructed(tag, {1, "E:"}),
         .argumentNames = {"Drive"}},
        {.name = "type 4",
         .make = [] { return Notice(Notice::Type4, L"Laufwerk \u00f6"); },
         .bag = {Long(0, 4), Text(10, "Laufwerk \u00f6")},
         .script = Constructed(tag, {4, "Laufwerk \u00f6"}),
         .argumentNames = {"Drive"}},
        {.name = "type 5 carries Drive in the bag only",
         .make =
             [] {
                 // The constructor takes the enum type, so the number 5 needs a cast. It leads to
                 // a bag with key 10 but no script form.
                 return Notice(static_cast<Notice::CTarselMessageConversionCDDriveNotificationMessageType>(5), L"F:");
             },
         .bag = {Long(0, 5), Text(10, "F:")}},
        {.name = "default", .make = [] { return Notice(); }, .bag = {Long(0, -1), Text(10, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});
    // No accessor table goes with the notice: its getter is expected to answer under a type
    // outside the table as well, unlike the getters of the request.
    EXPECT_EQ(Notice(static_cast<Notice::CTarselMessageConversionCDDriveNotificationMessageType>(9), L"Z:").GetDrive(),
              L"Z:");
}

TEST(ConversionCDDrive, Commands)
{
    using E = Commands::CTarselMessageConversionCommandsMessageType;
    const char* tag = "ConversionCommands";
    // BatchID follows the same pattern as Drive in the notice: key 10 is written for types 1, 3, 4
    // and the default, while the script form is expected for 1 and 3 but not for 4.
    const Case<Commands> cases[] = {
        {.name = "type 1",
         .make = [] { return Commands(Commands::Type1, L"b1"); },
         .bag = {Long(0, 1), Text(10, "b1")},
         .script = Constructed(tag, {1, "b1"}),
         .argumentNames = {"BatchID"}},
        {.name = "type 3",
         .make = [] { return Commands(Commands::Type3, L"Stapel \u00df"); },
         .bag = {Long(0, 3), Text(10, "Stapel \u00df")},
         .script = Constructed(tag, {3, "Stapel \u00df"}),
         .argumentNames = {"BatchID"}},
        {.name = "type 4 carries BatchID in the bag only",
         .make = [] { return Commands(static_cast<E>(4), L"b4"); },
         .bag = {Long(0, 4), Text(10, "b4")}},
        {.name = "default", .make = [] { return Commands(); }, .bag = {Long(0, -1), Text(10, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(ConversionCDDrive, OneWayBagWithoutKeyTenFailsAndKeepsTheField)
{
    // One bag serves both messages below. It has a type under key 0 and nothing under key 10, so
    // both reads must fail.
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    Commands c(Commands::Type1, L"keep");
    EXPECT_EQ(c.SetMessageInfo(bag.info), E_FAIL);
    // The type is stored before key 10 is looked for. After E_FAIL the message has the new type 2
    // beside the text of its old type 1, so a failed read does not leave a message as it was.
    EXPECT_EQ(c.GetType(), 2);
    EXPECT_EQ(c.GetBatchID(), L"keep");

    Notice n(static_cast<Notice::CTarselMessageConversionCDDriveNotificationMessageType>(7), L"keep");
    // The notice keeps its text in the same way, even though it started from type 7.
    EXPECT_EQ(n.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(n.GetDrive(), L"keep");

    // An unknown type read from a script takes the type and nothing else.
    FromScript(c, Plain({{"msgType", 9}, {"BatchID", "other"}}));
    EXPECT_EQ(c.GetType(), 9);
    EXPECT_EQ(c.GetBatchID(), L"keep");
}

}  // namespace
