// The CD-export burn options, drive options, commands and track tree, with their results.
#include "MessageTestDriver.h"

#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportBurnOptions.h"
#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportCommands.h"
#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportDriveOptions.h"
#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportTrackTree.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Burn = CTarselMessageCDExportBurnOptions;
using BurnResult = CTarselMessageCDExportBurnOptionsResult;
using Commands = CTarselMessageCDExportCommands;
using CommandsResult = CTarselMessageCDExportCommandsResult;
using Drive = CTarselMessageCDExportDriveOptions;
using DriveResult = CTarselMessageCDExportDriveOptionsResult;
using Tree = CTarselMessageCDExportTrackTree;
using TreeResult = CTarselMessageCDExportTrackTreeResult;

// Each message gives two script names: its own and one ending in ResultByType. The tests below
// spell the same names again as expected tags, so a renamed constructor has to be changed here and
// in its test.
const std::vector<std::string> kConstructors{
    "CDExportBurnOptions",
    "CDExportBurnOptionsResultByType",
    "CDExportCommands",
    "CDExportCommandsResultByType",
    "CDExportDriveOptions",
    "CDExportDriveOptionsResultByType",
    "CDExportTrackTree",
    "CDExportTrackTreeResultByType",
};

// Checked while compiling: each request must derive from CTarselMessageSync instantiated with its
// own result class, so a request paired with another message's result stops the build.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<BurnResult>, Burn>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<CommandsResult>, Commands>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<DriveResult>, Drive>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<TreeResult>, Tree>);
// Comparing the type of the member pointer pins the return type and the const exactly, with no
// conversions allowed. A getter changed from long to int, or made non-const, would still compile
// in most callers but fails here.
static_assert(std::is_same_v<decltype(&Burn::GetFormat), long (Burn::*)() const>);
static_assert(std::is_same_v<decltype(&Burn::GetLock), bool (Burn::*)() const>);
static_assert(std::is_same_v<decltype(&Burn::GetID3v1), bool (Burn::*)() const>);
static_assert(std::is_same_v<decltype(&BurnResult::GetTrackLimit), long (BurnResult::*)() const>);
static_assert(std::is_same_v<decltype(&BurnResult::SetTrackLimit), void (BurnResult::*)(long)>);
static_assert(std::is_same_v<decltype(&Drive::GetCDName), std::wstring (Drive::*)() const>);
static_assert(std::is_same_v<decltype(&Tree::GetTrack), std::wstring (Tree::*)() const>);
// These only ask whether the type value and a std::wstring are accepted as arguments. They do not
// fix how the constructor declares its text parameter, so a change from value to const reference
// passes.
static_assert(std::is_constructible_v<Drive, Drive::CTarselMessageCDExportDriveOptionsMisc1MessageType, std::wstring>);
static_assert(std::is_constructible_v<Tree, Tree::CTarselMessageCDExportTrackTreeMessageType, std::wstring>);

// The IDs are written out as literals rather than taken from the classes, so an ID changed in a
// class no longer matches its text here.
TEST(CDExportOptions, Identity)
{
    ExpectIdentities({
        {"CTarselMessageCDExportBurnOptions", "{4EBAB857-3158-11DA-94E4-00E08161165F}", ReadId<Burn>},
        {"CTarselMessageCDExportBurnOptionsResult", "{645607F6-3158-11DA-94E4-00E08161165F}", ReadId<BurnResult>},
        {"CTarselMessageCDExportCommands", "{D82E2FEF-2E81-47EA-954B-FBC542C14824}", ReadId<Commands>},
        {"CTarselMessageCDExportCommandsResult", "{64422641-DBE7-4144-8D09-CB11C671ED13}", ReadId<CommandsResult>},
        {"CTarselMessageCDExportDriveOptions", "{37BE3C9B-04A1-4A69-A668-ED5871481884}", ReadId<Drive>},
        {"CTarselMessageCDExportDriveOptionsResult", "{A020D39C-B97F-4272-B1AD-23DA185313EA}", ReadId<DriveResult>},
        {"CTarselMessageCDExportTrackTree", "{5A34E47C-3982-4AFE-94BD-2B91BEE2F7F6}", ReadId<Tree>},
        {"CTarselMessageCDExportTrackTreeResult", "{FD1CDBDD-FD24-422D-BD03-9400E2399187}", ReadId<TreeResult>},
    });
}

// The lambdas drop the value they read, so an entry can only show whether the call fails and with
// which text. The values themselves are compared at the end of the BurnOptions test.
const std::vector<Accessor<Burn>> kBurnAccessors{
    {"Unable to get Format.", [](Burn& m) { m.GetFormat(); }},
    {"Unable to get Lock.", [](Burn& m) { m.GetLock(); }},
    {"Unable to get Eject.", [](Burn& m) { m.GetEject(); }},
    {"Unable to get TrackGap.", [](Burn& m) { m.GetTrackGap(); }},
    {"Unable to get Normalize.", [](Burn& m) { m.GetNormalize(); }},
    {"Unable to get ID3v1.", [](Burn& m) { m.GetID3v1(); }},
};

// Key 0 of the bag holds the type, and each of the types 1 to 6 adds one value under the key type
// + 9: the format of type 1 lies under 10, the ID3v1 flag of type 6 under 15. Types outside that
// range write nothing but the type.
TEST(CDExportOptions, BurnOptions)
{
    const std::string tag = "CDExportBurnOptions";
    // Designated initializers must follow the declaration order of Case, and members left out keep
    // their defaults. The row for type 7 starts from a type 1 message with format 3, so its
    // expected bag, which holds only Long(0, 7), also shows that a stored format is not written
    // for a type that does not carry it.
    const Case<Burn> cases[] = {
        {.name = "type 1, format",
         .make = [] { return Burn(Burn::Type1, 3); },
         .bag = {Long(0, 1), Long(10, 3)},
         .script = Constructed(tag, {1, 3}),
         .argumentNames = {"Format"},
         .carries = {"Format"}},
        {.name = "type 2, lock",
         .make = [] { return Burn(Burn::Type2, true); },
         .bag = {Long(0, 2), Bool(11, true)},
         .script = Constructed(tag, {2, true}),
         .argumentNames = {"Lock"},
         .carries = {"Lock"}},
        {.name = "type 3, eject",
         .make = [] { return Burn(Burn::Type3, false); },
         .bag = {Long(0, 3), Bool(12, false)},
         .script = Constructed(tag, {3, false}),
         .argumentNames = {"Eject"},
         .carries = {"Eject"}},
        {.name = "type 4, gap between tracks",
         .make = [] { return Burn(Burn::Type4, 2); },
         .bag = {Long(0, 4), Long(13, 2)},
         .script = Constructed(tag, {4, 2}),
         .argumentNames = {"TrackGap"},
         .carries = {"TrackGap"}},
        {.name = "type 5, normalize",
         .make = [] { return Burn(Burn::Type5, true); },
         .bag = {Long(0, 5), Bool(14, true)},
         .script = Constructed(tag, {5, true}),
         .argumentNames = {"Normalize"},
         .carries = {"Normalize"}},
        {.name = "type 6, ID3v1 tags",
         .make = [] { return Burn(Burn::Type6, true); },
         .bag = {Long(0, 6), Bool(15, true)},
         .script = Constructed(tag, {6, true}),
         .argumentNames = {"ID3v1"},
         .carries = {"ID3v1"}},
        {.name = "type 0", .make = [] { return Retyped(Burn(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 7", .make = [] { return Retyped(Burn(Burn::Type1, 3), 7); }, .bag = {Long(0, 7)}},
        {.name = "default", .make = [] { return Burn(); }, .bag = {Long(0, -1)}},
    };
    // The accessor list and the source path are passed together here. The runs further down for
    // messages without fields of their own pass the constructor names alone.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kBurnAccessors,
              .file = "Messages/CDExportAppLogicMessages/TarselMessageCDExportBurnOptions.cpp"});

    // The accessor entries throw away what they read, so the returned values are compared here,
    // each on a message of the type that carries the field.
    EXPECT_EQ(Burn(Burn::Type1, 3).GetFormat(), 3);
    EXPECT_TRUE(Burn(Burn::Type2, true).GetLock());
    // Eject is true here but false in the case above, which covers both values of the flag.
    EXPECT_TRUE(Burn(Burn::Type3, true).GetEject());
    EXPECT_EQ(Burn(Burn::Type4, 2).GetTrackGap(), 2);
    EXPECT_TRUE(Burn(Burn::Type5, true).GetNormalize());
    EXPECT_TRUE(Burn(Burn::Type6, true).GetID3v1());
}

// Only type 1 has a field of its own, the track limit. Types 2 to 6 answer with type, result code
// and text alone, although their requests each carry a value.
TEST(CDExportOptions, BurnOptionsResult)
{
    // The setter is listed beside the getter because writing the limit has an error text of its
    // own.
    const std::vector<Accessor<BurnResult>> limit{
        {"Unable to get TrackLimit.", [](BurnResult& m) { m.GetTrackLimit(); }},
        {"Unable to set TrackLimit.", [](BurnResult& m) { m.SetTrackLimit(1); }},
    };
    // The row for types 2 to 6 is written once: makeOf receives the type as t, and kType marks the
    // place of that type in the expected bag and script object.
    const Case<BurnResult> cases[] = {
        {.name = "type 1, the track limit",
         .make =
             [] {
                 // The result takes its type from the request, here 1, but not the request's
                 // value. Key 10 means the format in the request's bag and the track limit in the
                 // result's bag, so the expected entry is 99 and not 3.
                 Burn request(Burn::Type1, 3);
                 BurnResult r(request);
                 r.SetTrackLimit(99);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 99)}),
         .script = ResultObject("CDExportBurnOptionsResultByType", 1, 0, "", {{"TrackLimit", 99}}),
         .carries = {"TrackLimit"}},
        {.name = "types 2 to 6",
         .types = {2, 3, 4, 5, 6},
         .makeOf = [](long t) { return ResultOfType<BurnResult>(t, 0, "ok"); },
         .bag = ResultBag(kType, 0, "ok"),
         .script = ResultObject("CDExportBurnOptionsResultByType", kType, 0, "ok")},
        {.name = "type 7", .make = [] { return ResultOfType<BurnResult>(7); }, .bag = ResultBag(7, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<BurnResult>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return BurnResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = limit,
              .file = "Messages/CDExportAppLogicMessages/TarselMessageCDExportBurnOptions.cpp"});

    // The result has to be of type 1, the one type whose case lists TrackLimit as carried.
    BurnResult r = ResultOfType<BurnResult>(1);
    r.SetTrackLimit(74);
    EXPECT_EQ(r.GetTrackLimit(), 74);
}

// With the type as a template argument, Command<Type> is a function without parameters and can be
// used directly as make. The cast does not check the number, which lets the tests build commands 0
// and 4 as well.
template <long Type> Commands Command()
{
    return Commands(static_cast<Commands::CTarselMessageCDExportCommandsMessageType>(Type));
}
// The flag changes only the case name and the expected script value. The bag is the same for known
// and unknown commands: CommandCase<4>(false) still expects Long(0, 4), but a script null in place
// of a constructed object.
template <long Type> Case<Commands> CommandCase(bool scripted)
{
    // The null is wrapped in Host::Value so that both arms of the conditional have a common type.
    return {.name = scripted ? "known command" : "unknown command",
            .make = Command<Type>,
            .bag = {Long(0, Type)},
            .script = scripted ? Constructed("CDExportCommands", {Type}) : Host::Value(Host::Null{})};
}
// Serves the result classes that have no fields of their own. Code 2 and text "answer" differ from
// the 0 and empty text of a default result, so losing either one shows up. As Type is a template
// argument, the make lambda needs no capture.
template <class R, long Type> Case<R> AnswerCase(const std::string& tag, bool scripted)
{
    return {.name = scripted ? "known type" : "unknown type",
            .make = [] { return ResultOfType<R>(Type, 2, "answer"); },
            .bag = ResultBag(Type, 2, "answer"),
            .script = scripted ? ResultObject(tag, Type, 2, "answer") : Host::Value(Host::Null{})};
}

TEST(CDExportOptions, Commands)
{
    // Commands 1 to 3 are the known ones, and 0 and 4 test the numbers just outside that range. A
    // default command has type -1, and its bag still holds that one entry.
    const Case<Commands> cases[] = {
        CommandCase<1>(true),
        CommandCase<2>(true),
        CommandCase<3>(true),
        CommandCase<4>(false),
        CommandCase<0>(false),
        {.name = "default", .make = [] { return Commands(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    const std::string tag = "CDExportCommandsResultByType";
    // The results follow the same range as the commands, so a command type added later needs a
    // changed row in both tables.
    const Case<CommandsResult> results[] = {
        AnswerCase<CommandsResult, 1>(tag, true),
        AnswerCase<CommandsResult, 2>(tag, true),
        AnswerCase<CommandsResult, 3>(tag, true),
        AnswerCase<CommandsResult, 4>(tag, false),
        AnswerCase<CommandsResult, 0>(tag, false),
        {.name = "default", .make = [] { return CommandsResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results, {.constructors = kConstructors});
}

// The two types carry values of different kinds under separate keys: a number under 10 for the
// speed, a text under 11 for the name.
TEST(CDExportOptions, DriveOptions)
{
    const std::string tag = "CDExportDriveOptions";
    const std::vector<Accessor<Drive>> all{
        {"Unable to get Speed.", [](Drive& m) { m.GetSpeed(); }},
        {"Unable to get CDName.", [](Drive& m) { m.GetCDName(); }},
    };
    // The name goes in as wide text and is expected back as narrow text in the bag and the script,
    // so a character outside ASCII tests the conversion. The type 3 row is built with speed 4,
    // which must stay out of the bag.
    const Case<Drive> cases[] = {
        {.name = "type 1, speed",
         .make = [] { return Drive(Drive::Type1, 16); },
         .bag = {Long(0, 1), Long(10, 16)},
         .script = Constructed(tag, {1, 16}),
         .argumentNames = {"Speed"},
         .carries = {"Speed"}},
        {.name = "type 2, name of the CD",
         .make = [] { return Drive(Drive::Type2, L"Sommer \u2600"); },
         .bag = {Long(0, 2), Text(11, "Sommer \u2600")},
         .script = Constructed(tag, {2, "Sommer \u2600"}),
         .argumentNames = {"CDName"},
         .carries = {"CDName"}},
        {.name = "type 3", .make = [] { return Retyped(Drive(Drive::Type1, 4), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Drive(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = all,
              .file = "Messages/CDExportAppLogicMessages/TarselMessageCDExportDriveOptions.cpp"});
    EXPECT_EQ(Drive(Drive::Type1, 16).GetSpeed(), 16);
    EXPECT_EQ(Drive(Drive::Type2, L"n").GetCDName(), L"n");

    const std::string resultTag = "CDExportDriveOptionsResultByType";
    // Type 3 is the first unknown number here, because drive options have only two types.
    const Case<DriveResult> results[] = {
        AnswerCase<DriveResult, 1>(resultTag, true),
        AnswerCase<DriveResult, 2>(resultTag, true),
        AnswerCase<DriveResult, 3>(resultTag, false),
        {.name = "default", .make = [] { return DriveResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results, {.constructors = kConstructors});
}

// Types 1 and 2 both store their text under key 10 and are read by the same GetTrack, so only the
// type under key 0 tells their bags apart. Type 3 carries no text.
TEST(CDExportOptions, TrackTree)
{
    const std::string tag = "CDExportTrackTree";
    const std::vector<Accessor<Tree>> track{{"Unable to get Track.", [](Tree& m) { m.GetTrack(); }}};
    // The texts hold quotes, angle brackets and an umlaut, and are expected in the bag and the
    // script unchanged, with no markup escaping.
    const Case<Tree> cases[] = {
        {.name = "type 1, a track",
         .make = [] { return Tree(Tree::Type1, L"<track id=\"1\"/>"); },
         .bag = {Long(0, 1), Text(10, "<track id=\"1\"/>")},
         .script = Constructed(tag, {1, "<track id=\"1\"/>"}),
         .argumentNames = {"Track"},
         .carries = {"Track"}},
        {.name = "type 2, a track",
         .make = [] { return Tree(Tree::Type2, L"Lied \u00e4"); },
         .bag = {Long(0, 2), Text(10, "Lied \u00e4")},
         .script = Constructed(tag, {2, "Lied \u00e4"}),
         .argumentNames = {"Track"},
         .carries = {"Track"}},
        {.name = "type 3, nothing",
         .make = [] { return Tree(Tree::Type3); },
         .bag = {Long(0, 3)},
         .script = Constructed(tag, {3})},
        {.name = "type 4", .make = [] { return Retyped(Tree(Tree::Type1, L"t"), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Tree(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = track,
              .file = "Messages/CDExportAppLogicMessages/TarselMessageCDExportTrackTree.cpp"});
    EXPECT_EQ(Tree(Tree::Type2, L"t").GetTrack(), L"t");

    const std::string resultTag = "CDExportTrackTreeResultByType";
    // Type 3 is known here, unlike in the drive results, which makes 4 the first unknown number.
    const Case<TreeResult> results[] = {
        AnswerCase<TreeResult, 1>(resultTag, true),
        AnswerCase<TreeResult, 2>(resultTag, true),
        AnswerCase<TreeResult, 3>(resultTag, true),
        AnswerCase<TreeResult, 4>(resultTag, false),
        {.name = "default", .make = [] { return TreeResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results, {.constructors = kConstructors});
}

// A message can hold a value that its current type does not expose. The test gives one object both
// a format and a lock, copies it, and then changes the copy's type to reach the hidden format.
TEST(CDExportOptions, CopiesCarryEveryField)
{
    // A type-2 burn option read from a bag keeps the format it was built with.
    Burn m(Burn::Type1, 3);
    OwnedBag bag;
    // The bag changes the type to 2 and supplies the lock under key 11. It has no key 10, so
    // nothing in it can replace the format 3 from the constructor.
    bag.info.AddLongValue(0, 2);
    bag.info.AddBoolValue(11, true);
    // An ASSERT, because without the new type and lock in m the checks on the copy would say
    // nothing.
    ASSERT_EQ(m.SetMessageInfo(bag.info), S_OK);
    // Starting from null means that a CopyTo which delivers nothing ends in the ASSERT_NE below
    // and not in the use of an unset pointer.
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    // The caller owns the object that CopyTo hands out, so it goes into a unique_ptr. The cast
    // gives null unless the copy really is a Burn, and the ASSERT stops the test before it is
    // dereferenced.
    std::unique_ptr<Burn> copy(dynamic_cast<Burn*>(raw));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetLock());
    EXPECT_EQ(Retyped(*copy, 1).GetFormat(), 3);  // key 10 missing: the read fails and the copied format stays
}

}  // namespace
