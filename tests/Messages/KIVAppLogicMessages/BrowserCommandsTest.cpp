// Content-view command, browser commands and browser hook commands.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageKIVBrowserCommands.h"
#include "Messages/KIVAppLogicMessages/TarselMessageKIVBrowserHookCommands.h"
#include "Messages/KIVAppLogicMessages/TarselMessageKivAppLogicServiceContentCommand.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Command = CTarselMessageKivAppLogicServiceContentCommand;
using Browser = CTarselMessageKIVBrowserCommands;
using Hook = CTarselMessageKIVBrowserHookCommands;

// Each name is the tag of one test below, but all three RunCases calls receive the full list,
// whichever class they exercise.
const std::vector<std::string> kConstructors{
    "KivAppLogicServiceContentCommand",
    "KIVBrowserCommands",
    "KIVBrowserHookCommands",
};

// viewID has no entry because its getter answers under every type, so there is no refusal text to
// pair with it. For the same reason the type 1 case names viewID as an argument but not under
// carries.
const std::vector<Accessor<Command>> kCommandAccessors{
    {"Unable to get numTrack.", [](Command& m) { m.GetnumTrack(); }},
};
const std::vector<Accessor<Browser>> kBrowserAccessors{
    {"Unable to get URL.", [](Browser& m) { m.GetURL(); }},
};
// The entries follow the bag keys, from URL at 10 to ClientParam at 24. There are no setters here:
// the tests fill a hook command through its constructors, a bag or a script object.
const std::vector<Accessor<Hook>> kHookAccessors{
    {"Unable to get URL.", [](Hook& m) { m.GetURL(); }},
    {"Unable to get Method.", [](Hook& m) { m.GetMethod(); }},
    {"Unable to get Param.", [](Hook& m) { m.GetParam(); }},
    {"Unable to get Behavior.", [](Hook& m) { m.GetBehavior(); }},
    {"Unable to get TransType.", [](Hook& m) { m.GetTransType(); }},
    {"Unable to get Priority.", [](Hook& m) { m.GetPriority(); }},
    {"Unable to get Param1.", [](Hook& m) { m.GetParam1(); }},
    {"Unable to get Param2.", [](Hook& m) { m.GetParam2(); }},
    {"Unable to get Param3.", [](Hook& m) { m.GetParam3(); }},
    {"Unable to get identifier1.", [](Hook& m) { m.Getidentifier1(); }},
    {"Unable to get identifier2.", [](Hook& m) { m.Getidentifier2(); }},
    {"Unable to get updateName.", [](Hook& m) { m.GetupdateName(); }},
    {"Unable to get newValue.", [](Hook& m) { m.GetnewValue(); }},
    {"Unable to get Action.", [](Hook& m) { m.GetAction(); }},
    {"Unable to get ClientParam.", [](Hook& m) { m.GetClientParam(); }},
};

using Ref = const std::wstring& (Hook::*)() const;
// The two getters of the content command differ: the count comes back by value, the view
// identifier by const reference.
static_assert(std::is_same_v<decltype(&Command::GetnumTrack), long (Command::*)() const>);
static_assert(std::is_same_v<decltype(&Command::GetviewID), const std::wstring& (Command::*)() const>);
// This URL getter returns a copy, while the hook class's getter of the same name returns a
// reference. Code moved from one class to the other has to mind how long the string lives.
static_assert(std::is_same_v<decltype(&Browser::GetURL), std::wstring (Browser::*)() const>);
// Ref is the exact type expected of a hook getter: const, and returning a const reference. The
// assertions take samples from types 1, 4, 5 and 6, so a getter not named here can change its
// signature without stopping the build.
static_assert(std::is_same_v<decltype(&Hook::GetURL), Ref>);
static_assert(std::is_same_v<decltype(&Hook::GetBehavior), Ref>);
static_assert(std::is_same_v<decltype(&Hook::GetParam3), Ref>);
static_assert(std::is_same_v<decltype(&Hook::Getidentifier1), Ref>);
static_assert(std::is_same_v<decltype(&Hook::GetnewValue), Ref>);
static_assert(std::is_same_v<decltype(&Hook::GetClientParam), Ref>);
// is_base_of_v also holds for a private base, so these three lines fix the inheritance itself, not
// its access.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Command>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Browser>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Hook>);

TEST(KIVBrowserCommands, Identity)
{
    // Each identifier is a literal tied to one class, so two classes swapping theirs would show up
    // as well as a changed digit.
    ExpectIdentities({
        {"CTarselMessageKivAppLogicServiceContentCommand", "{DB668FBC-3CD6-4864-B26E-FEE50E9B057D}", ReadId<Command>},
        {"CTarselMessageKIVBrowserCommands", "{3C07DB1B-7E2C-427B-B4FA-192473A4A2B7}", ReadId<Browser>},
        {"CTarselMessageKIVBrowserHookCommands", "{A99B8F24-A230-4F3A-A84A-62F1BC8B1625}", ReadId<Hook>},
    });
}

TEST(KIVBrowserCommands, ContentViewCommand)
{
    const std::string tag = "KivAppLogicServiceContentCommand";
    // A key belongs to a field, not to a position. Type 1 writes numTrack under 10 and viewID
    // under 11; type 2 has no count, yet its view stays under 11 and key 10 is simply absent. In
    // the script form the arguments close up instead: viewID is third for type 1 and second for
    // type 2.
    const Case<Command> cases[] = {
        {.name = "type 1, track count and view",
         .make = [] { return Command(Command::Type1, 25, L"view \u00e9"); },
         .bag = {Long(0, 1), Long(10, 25), Text(11, "view \u00e9")},
         .script = Constructed(tag, {1, 25, "view \u00e9"}),
         .argumentNames = {"numTrack", "viewID"},
         .carries = {"numTrack"}},
        {.name = "type 2, view only",
         .make = [] { return Command(Command::Type2, L"v2"); },
         .bag = {Long(0, 2), Text(11, "v2")},
         .script = Constructed(tag, {2, "v2"}),
         .argumentNames = {"viewID"}},
        {.name = "type 0", .make = [] { return Retyped(Command(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 3", .make = [] { return Retyped(Command(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Command(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kCommandAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKivAppLogicServiceContentCommand.cpp"});

    EXPECT_EQ(Command(Command::Type1, 25, L"v").GetnumTrack(), 25);
    // The view identifier answers under every type, the unset one included.
    EXPECT_EQ(Command(Command::Type2, L"v2").GetviewID(), L"v2");
    // Without a type the getter still returns, giving the empty starting value.
    EXPECT_EQ(Command().GetviewID(), L"");
    // Type 9 is not one the class constructs, and the view set under type 2 is still readable
    // after the change.
    EXPECT_EQ(Retyped(Command(Command::Type2, L"v9"), 9).GetviewID(), L"v9");
}

TEST(KIVBrowserCommands, BrowserCommands)
{
    const std::string tag = "KIVBrowserCommands";
    // Type 1 is the one type with a payload; types 2 to 5 consist of the type number alone, in the
    // bag as in the script call. Types 0 and 6 probe just outside that range and expect nothing
    // but key 0.
    const Case<Browser> cases[] = {
        {.name = "type 1, a URL",
         .make = [] { return Browser(Browser::Type1, L"http://kiv/\u00e9"); },
         .bag = {Long(0, 1), Text(10, "http://kiv/\u00e9")},
         .script = Constructed(tag, {1, "http://kiv/\u00e9"}),
         .argumentNames = {"URL"},
         .carries = {"URL"}},
        {.name = "type 2",
         .make = [] { return Browser(Browser::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed(tag, {2})},
        {.name = "type 3",
         .make = [] { return Browser(Browser::Type3); },
         .bag = {Long(0, 3)},
         .script = Constructed(tag, {3})},
        {.name = "type 4",
         .make = [] { return Browser(Browser::Type4); },
         .bag = {Long(0, 4)},
         .script = Constructed(tag, {4})},
        {.name = "type 5",
         .make = [] { return Browser(Browser::Type5); },
         .bag = {Long(0, 5)},
         .script = Constructed(tag, {5})},
        {.name = "type 0", .make = [] { return Retyped(Browser(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 6", .make = [] { return Retyped(Browser(), 6); }, .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return Browser(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kBrowserAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKIVBrowserCommands.cpp"});
    // The accessor table ignores the returned string, so the value itself is compared here.
    EXPECT_EQ(Browser(Browser::Type1, L"u").GetURL(), L"u");
}

TEST(KIVBrowserCommands, HookCommands)
{
    const std::string tag = "KIVBrowserHookCommands";
    // Some keys are shared between types: URL is 10 for types 1, 2 and 3, and Param1 to Param3 are
    // 16 to 18 for both 4 and 6. Types 2 and 3 have the same shape, so the number under key 0 is
    // what tells them apart. Type 6 is the one whose keys do not rise: 23 and 24 come before 16,
    // 17 and 18, matching its argument order, so sorting the fields by key would change the
    // expected sequence.
    const Case<Hook> cases[] = {
        {.name = "type 1, a command",
         .make = [] { return Hook(Hook::Type1, L"u", L"GET", L"p", L"b"); },
         .bag = {Long(0, 1), Text(10, "u"), Text(11, "GET"), Text(12, "p"), Text(13, "b")},
         .script = Constructed(tag, {1, "u", "GET", "p", "b"}),
         .argumentNames = {"URL", "Method", "Param", "Behavior"},
         .carries = {"URL", "Method", "Param", "Behavior"}},
        {.name = "type 2, a URL",
         .make = [] { return Hook(Hook::Type2, L"u2"); },
         .bag = {Long(0, 2), Text(10, "u2")},
         .script = Constructed(tag, {2, "u2"}),
         .argumentNames = {"URL"},
         .carries = {"URL"}},
        {.name = "type 3, a URL",
         .make = [] { return Hook(Hook::Type3, L"u3\u266b"); },
         .bag = {Long(0, 3), Text(10, "u3\u266b")},
         .script = Constructed(tag, {3, "u3\u266b"}),
         .argumentNames = {"URL"},
         .carries = {"URL"}},
        {.name = "type 4, a transaction command",
         .make = [] { return Hook(Hook::Type4, L"buy", L"high", L"1", L"2", L"3"); },
         .bag = {Long(0, 4), Text(14, "buy"), Text(15, "high"), Text(16, "1"), Text(17, "2"), Text(18, "3")},
         .script = Constructed(tag, {4, "buy", "high", "1", "2", "3"}),
         .argumentNames = {"TransType", "Priority", "Param1", "Param2", "Param3"},
         .carries = {"TransType", "Priority", "Param1", "Param2", "Param3"}},
        {.name = "type 5, an update",
         .make = [] { return Hook(Hook::Type5, L"i1", L"i2", L"name", L"value"); },
         .bag = {Long(0, 5), Text(19, "i1"), Text(20, "i2"), Text(21, "name"), Text(22, "value")},
         .script = Constructed(tag, {5, "i1", "i2", "name", "value"}),
         .argumentNames = {"identifier1", "identifier2", "updateName", "newValue"},
         .carries = {"identifier1", "identifier2", "updateName", "newValue"}},
        // The action and its client parameter (keys 23, 24) ahead of the numbered parameters.
        {.name = "type 6, a client action",
         .make = [] { return Hook(Hook::Type6, L"act", L"cp", L"a", L"b", L"c"); },
         .bag = {Long(0, 6), Text(23, "act"), Text(24, "cp"), Text(16, "a"), Text(17, "b"), Text(18, "c")},
         .script = Constructed(tag, {6, "act", "cp", "a", "b", "c"}),
         .argumentNames = {"Action", "ClientParam", "Param1", "Param2", "Param3"},
         .carries = {"Action", "ClientParam", "Param1", "Param2", "Param3"}},
        {.name = "type 0", .make = [] { return Retyped(Hook(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 7", .make = [] { return Retyped(Hook(), 7); }, .bag = {Long(0, 7)}},
        {.name = "default", .make = [] { return Hook(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kHookAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKIVBrowserHookCommands.cpp"});

    // Every argument is a different string, so a constructor that stored two of them the wrong way
    // round would fail: GetParam2 must give "b", the fourth string passed.
    const Hook action(Hook::Type6, L"act", L"cp", L"a", L"b", L"c");
    EXPECT_EQ(action.GetAction(), L"act");
    EXPECT_EQ(action.GetClientParam(), L"cp");
    EXPECT_EQ(action.GetParam2(), L"b");
    const Hook update(Hook::Type5, L"i1", L"i2", L"n", L"v");
    EXPECT_EQ(update.Getidentifier1(), L"i1");
    EXPECT_EQ(update.Getidentifier2(), L"i2");
    EXPECT_EQ(update.GetupdateName(), L"n");
    EXPECT_EQ(update.GetnewValue(), L"v");
    const Hook command(Hook::Type1, L"u", L"GET", L"p", L"b");
    EXPECT_EQ(command.GetURL(), L"u");
    EXPECT_EQ(command.GetMethod(), L"GET");
    EXPECT_EQ(command.GetParam(), L"p");
    EXPECT_EQ(command.GetBehavior(), L"b");
    // The URL answers under types 1, 2 and 3.
    EXPECT_EQ(Hook(Hook::Type2, L"u2").GetURL(), L"u2");
    // The getter returns a reference into a temporary message, which is fine here because the
    // temporary lives until the comparison is finished.
    EXPECT_EQ(Hook(Hook::Type3, L"u3").GetURL(), L"u3");
}

TEST(KIVBrowserCommands, HookBagReadStopsAtTheFirstMissingKey)
{
    // The starting strings all differ from those in the bag, so each getter shows whether its
    // field was overwritten.
    Hook m(Hook::Type4, L"t", L"p", L"1", L"2", L"3");
    OwnedBag bag;
    bag.info.AddLongValue(0, 4);
    bag.info.AddWStringValue(14, L"T");
    bag.info.AddWStringValue(15, L"P");
    // Key 16 is left out and 17 is present. A read that skipped the gap would pick up "not read".
    bag.info.AddWStringValue(17, L"not read");
    // Type 4 reads 14, 15, 16, 17 and 18 in turn, and the missing 16 makes the call fail.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    // What was read before the gap stays: there is no rollback, so after E_FAIL a message can hold
    // a mix of new and old fields.
    EXPECT_EQ(m.GetTransType(), L"T");
    EXPECT_EQ(m.GetPriority(), L"P");
    // Param1 keeps its old value because its key is missing, Param2 because the read never got as
    // far as key 17.
    EXPECT_EQ(m.GetParam1(), L"1");
    EXPECT_EQ(m.GetParam2(), L"2");
}

TEST(KIVBrowserCommands, HookFieldsOutsideTheTypeTravelByCopy)
{
    Hook m(Hook::Type6, L"act", L"cp", L"a", L"b", L"c");
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    // Every field of type 1 gets a value made from its own key, for example "k13" under 13, so a
    // mixed-up key is visible in the result.
    for (long key : {10L, 11L, 12L, 13L}) bag.info.AddWStringValue(key, L"k" + std::to_wstring(key));
    // The message changes from type 6 to type 1, but the read touches just the four fields of type
    // 1. The action, the client parameter and the numbered parameters remain stored, out of reach
    // until the type is 6 again.
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetBehavior(), L"k13");

    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    // CopyTo hands over a new object through the raw pointer, and the caller has to free it.
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // Both ways of copying go through the same checks: CopyTo and the copy constructor. The cast
    // is needed for the list to compile, since its two elements must have the same type.
    for (const Hook& h : {static_cast<const Hook&>(*copy), Hook(m)}) {
        // A bag or script object of type 1 does not carry them, a copy does.
        EXPECT_EQ(
            BagOf(h),
            (std::vector<BagEntry>{Long(0, 1), Text(10, "k10"), Text(11, "k11"), Text(12, "k12"), Text(13, "k13")}));
        // Going back to type 6 makes the hidden fields readable, proving that the copy took them
        // along even though its bag did not show them.
        const Hook back = Retyped(h, 6);
        EXPECT_EQ(back.GetAction(), L"act");
        EXPECT_EQ(back.GetClientParam(), L"cp");
        EXPECT_EQ(back.GetParam3(), L"c");
    }
    // A script object of an unknown type sets the type and reads nothing else.
    Hook unknown(Hook::Type2, L"kept");
    // Type 7 is one past the last known type. The URL in the script object must be ignored,
    // although the name is one the class knows.
    FromScript(unknown, Plain({{"msgType", 7}, {"URL", "other"}}));
    EXPECT_EQ(unknown.GetType(), 7);
    // Back under type 2 the URL is still "kept", so the unknown type neither stored "other" nor
    // cleared the field.
    EXPECT_EQ(Retyped(unknown, 2).GetURL(), L"kept");
}

}  // namespace
