// Device foundation control messages: commands, initialization, shutdown query.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageFoundDeviceCommands.h"
#include "Messages/DeviceMessages/TarselMessageFoundDeviceInitialize.h"
#include "Messages/DeviceMessages/TarselMessageFoundDeviceShutdownSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using C = CTarselMessageFoundDeviceCommands;
using I = CTarselMessageFoundDeviceInitialize;
using S = CTarselMessageFoundDeviceShutdownSync;
using SR = CTarselMessageFoundDeviceShutdownSyncResult;

// Three messages and one result; the shutdown result is listed under its ByType tag, and its test
// compares against that same spelling.
const std::vector<std::string> kConstructors{
    "FoundDeviceCommands", "FoundDeviceInitialize", "FoundDeviceShutdownSync", "FoundDeviceShutdownSyncResultByType"};

static_assert(std::is_same_v<decltype(&C::GetDeviceID), long (C::*)() const>);
static_assert(std::is_same_v<decltype(&I::GetApplicationID), long (I::*)() const>);
static_assert(std::is_same_v<decltype(&I::GetApplicationName), std::wstring (I::*)() const>);
// The answer's getter is non-const, unlike the getters of the two messages above, so a const
// result can't be asked.
static_assert(std::is_same_v<decltype(&SR::GetbCanShutdown), bool (SR::*)()>);
static_assert(std::is_same_v<decltype(&SR::SetbCanShutdown), void (SR::*)(bool)>);

TEST(FoundDeviceControl, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDeviceCommands", "{8692F3C2-0F8B-4B76-828B-9BB310484E1C}", ReadId<C>},
        {"CTarselMessageFoundDeviceInitialize", "{C80CACC8-B35B-44C8-A1E1-6CDC2A700F11}", ReadId<I>},
        {"CTarselMessageFoundDeviceShutdownSync", "{2A8AD951-B289-48D5-92D4-5A91620EEBB4}", ReadId<S>},
        {"CTarselMessageFoundDeviceShutdownSyncResult", "{10C06E56-C18C-4D6F-B022-09AB5D5F2E51}", ReadId<SR>},
    });
}

TEST(FoundDeviceControl, Commands)
{
    using E = C::CTarselMessageFoundDeviceCommandsMessageType;
    // The constructor takes the enum, so the numbers 0 and 4, just outside the known 1 to 3, need
    // a cast. The default message writes its device too, as 0 in slot 10. No row lists carries
    // because the device is readable under any type.
    const Case<C> cases[] = {
        {.name = "type 1",
         .make = [] { return C(C::Type1, 4); },
         .bag = {Long(0, 1), Long(10, 4)},
         .script = Constructed("FoundDeviceCommands", {1, 4}),
         .argumentNames = {"DeviceID"}},
        {.name = "type 2",
         .make = [] { return C(C::Type2, 4); },
         .bag = {Long(0, 2), Long(10, 4)},
         .script = Constructed("FoundDeviceCommands", {2, 4}),
         .argumentNames = {"DeviceID"}},
        {.name = "type 3",
         .make = [] { return C(C::Type3, -4); },
         .bag = {Long(0, 3), Long(10, -4)},
         .script = Constructed("FoundDeviceCommands", {3, -4}),
         .argumentNames = {"DeviceID"}},
        // The bag carries the device whatever the type; the script side knows 1 to 3.
        {.name = "type 0", .make = [] { return C(static_cast<E>(0), 4); }, .bag = {Long(0, 0), Long(10, 4)}},
        {.name = "type 4", .make = [] { return C(static_cast<E>(4), 4); }, .bag = {Long(0, 4), Long(10, 4)}},
        {.name = "default", .make = [] { return C(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});
    EXPECT_EQ(C(static_cast<E>(4), 4).GetDeviceID(), 4);

    // The bag has a type but no device in slot 10. The load takes the type first, then fails on
    // the missing slot, so the message ends up as type 2 with its old device 4. After E_FAIL a
    // message may be partly updated, and callers can't count on its former contents.
    OwnedBag typeOnly;
    typeOnly.info.AddLongValue(0, 2);
    C c(C::Type1, 4);
    EXPECT_EQ(c.SetMessageInfo(typeOnly.info), E_FAIL);
    EXPECT_EQ(c.GetType(), 2);
    EXPECT_EQ(c.GetDeviceID(), 4);
}

TEST(FoundDeviceControl, Initialize)
{
    using E = I::CTarselMessageFoundDeviceInitializeMessageType;
    // Slots 10 to 12 hold the application ID, its name and the plug-in location, and the bag has
    // them for each type, even as 0 and empty text in the default message. The script form exists
    // for type 1 alone. The note sign lies outside Latin-1, so a conversion limited to that range
    // would fail the first row.
    const Case<I> cases[] = {
        {.name = "type 1",
         .make = [] { return I(I::Type1, 12, L"Spieler \u266b", L"C:\\Plug-ins"); },
         .bag = {Long(0, 1), Long(10, 12), Text(11, "Spieler \u266b"), Text(12, "C:\\Plug-ins")},
         .script = Constructed("FoundDeviceInitialize", {1, 12, "Spieler \u266b", "C:\\Plug-ins"}),
         .argumentNames = {"ApplicationID", "ApplicationName", "PluginLocation"}},
        {.name = "type 2",
         .make = [] { return I(static_cast<E>(2), 12, L"a", L"p"); },
         .bag = {Long(0, 2), Long(10, 12), Text(11, "a"), Text(12, "p")}},
        {.name = "default", .make = [] { return I(); }, .bag = {Long(0, -1), Long(10, 0), Text(11, ""), Text(12, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // Type 2 is unknown to the script side, so the offered ID 1 and name "b" must be passed over
    // and the constructor's values stay.
    I two(static_cast<E>(2), 12, L"a", L"p");
    FromScript(two, Plain({{"msgType", 2}, {"ApplicationID", 1}, {"ApplicationName", "b"}}));
    EXPECT_EQ(two.GetApplicationID(), 12);
    EXPECT_EQ(two.GetApplicationName(), L"a");
    EXPECT_EQ(two.GetPluginLocation(), L"p");

    // Slot 11 is left out while 10 and 12 are present. The load goes through the slots in order:
    // it takes ID 30, fails at the missing name and never reaches "q", so the location stays "p".
    // Changing the reading order would change which fields survive a failure.
    OwnedBag partial;
    partial.info.AddLongValue(0, 1);
    partial.info.AddLongValue(10, 30);
    partial.info.AddWStringValue(12, L"q");
    I i(I::Type1, 12, L"a", L"p");
    EXPECT_EQ(i.SetMessageInfo(partial.info), E_FAIL);
    EXPECT_EQ(i.GetApplicationID(), 30);
    EXPECT_EQ(i.GetApplicationName(), L"a");
    EXPECT_EQ(i.GetPluginLocation(), L"p");
}

TEST(FoundDeviceControl, Shutdown)
{
    const Case<S> cases[] = {
        {.name = "type 1",
         .make = [] { return S(S::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("FoundDeviceShutdownSync", {1})},
        {.name = "type 2",
         .make = [] { return S(S::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed("FoundDeviceShutdownSync", {2})},
        {.name = "type 3", .make = [] { return Retyped(S(S::Type1), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return S(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // With no fields beyond the type there is nothing to miss: an empty bag gives S_OK and leaves
    // type 2 in place, where the two messages above fail on a missing field.
    OwnedBag empty;
    S s(S::Type2);
    EXPECT_EQ(s.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(s.GetType(), 2);

    const std::string tag = "FoundDeviceShutdownSyncResultByType";
    // The first row gets its type from the request and sets the answer to true. The type 2 row
    // never sets it, so the expected false is the starting value, as in the default row.
    const Case<SR> results[] = {
        {.name = "type 1, from its request",
         .make =
             [] {
                 S request(S::Type1);
                 SR r(request);
                 r.SetResult(0);
                 r.SetbCanShutdown(true);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Bool(10, true)}),
         .script = ResultObject(tag, 1, 0, "", {{"bCanShutdown", true}})},
        {.name = "type 2",
         .make = [] { return ResultOfType<SR>(2, 1, "busy"); },
         .bag = ResultBag(2, 1, "busy", {Bool(10, false)}),
         .script = ResultObject(tag, 2, 1, "busy", {{"bCanShutdown", false}})},
        // The bag carries the answer whatever the type; the script side knows 1 and 2.
        {.name = "type 3",
         .make =
             [] {
                 // Setting the answer works under type 3 as well; this setter doesn't depend on
                 // the type, unlike those of the system information result.
                 SR r = ResultOfType<SR>(3, 5, "x");
                 r.SetbCanShutdown(true);
                 return r;
             },
         .bag = ResultBag(3, 5, "x", {Bool(10, true)})},
        {.name = "default", .make = [] { return SR(); }, .bag = ResultBag(-1, 0, "", {Bool(10, false)})},
    };
    RunCases(results, {.constructors = kConstructors});

    // For an unknown type the script load still reads the common part, so Result becomes 6 and the
    // text "s". The answer is passed over: it stays true although the object says false.
    SR three = ResultOfType<SR>(3);
    three.SetbCanShutdown(true);
    FromScript(three, Plain({{"msgType", 3}, {"Result", 6}, {"ResultString", "s"}, {"bCanShutdown", false}}));
    EXPECT_EQ(three.GetType(), 3);
    EXPECT_EQ(three.GetResult(), 6);
    EXPECT_EQ(three.GetResultString(), "s");
    EXPECT_TRUE(three.GetbCanShutdown());

    // The result string crosses to the script side up to its first NUL.
    SR withNul = ResultOfType<SR>(1, 0, std::string("ab\0cd", 5));
    EXPECT_EQ(ToScript(withNul, kConstructors), ResultObject(tag, 1, 0, "ab", {{"bCanShutdown", false}}));
}

}  // namespace
