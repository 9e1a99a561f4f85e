// The online music service's client synchronisation message.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageKIVClientServiceSyncMessage.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageKIVClientServiceSyncMessage;
using WList = std::vector<std::wstring>;

// Checks a message whose type number decides which fields it writes and which accessors answer.
// The case table builds types 0 to 8 and the default message, giving the expected property bag for
// each and the expected script form for types 1 to 7. The driver receives that table with the
// constructor name and the accessor list. The later tests feed bags and script objects back into a
// message and inspect it through its getters. Since a call under the wrong type is refused, they
// use Retyped to switch the type and look at a field again.
const std::vector<std::string> kConstructors{"KIVClientServiceSyncMessage"};

// A text such as "Unable to set MeteringFile." contains the same field name that the cases list
// under carries, so renaming a field touches both places.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get NotificationData.", [](M& m) { m.GetNotificationData(); }},
    {"Unable to get MeteringFile.", [](M& m) { m.GetMeteringFile(); }},
    {"Unable to set MeteringFile.", [](M& m) { m.PushMeteringFile(L"x"); }},
    {"Unable to get DeviceID.", [](M& m) { m.GetDeviceID(); }},
    {"Unable to get DeviceType.", [](M& m) { m.GetDeviceType(); }},
    {"Unable to get DeviceState.", [](M& m) { m.GetDeviceState(); }},
    {"Unable to get ProductName.", [](M& m) { m.GetProductName(); }},
    {"Unable to get ProductVersion.", [](M& m) { m.GetProductVersion(); }},
    {"Unable to get Action.", [](M& m) { m.GetAction(); }},
};

// Taking the address inside decltype compiles only while the name is not overloaded, and the
// comparison includes const and the reference. Returning a copy instead of const std::wstring&
// would stop the build here.
static_assert(std::is_same_v<decltype(&M::GetNotificationData), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetMeteringFile), const WList& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushMeteringFile), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::GetDeviceID), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetAction), const std::wstring& (M::*)() const>);
// Together with the next assertion this requires that the file list can be left out. One
// constructor with a default argument would satisfy both.
static_assert(std::is_constructible_v<M, M::CTarselMessageKIVClientServiceSyncMessageMisc1MessageType>);
static_assert(std::is_constructible_v<M, M::CTarselMessageKIVClientServiceSyncMessageMisc1MessageType, WList>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, M>);

TEST(KIVClientServiceSync, Identity)
{
    ExpectIdentities({
        {"CTarselMessageKIVClientServiceSyncMessage", "{0CE1B7B9-FCFC-4E83-BF04-FE75EF505B2A}", ReadId<M>},
    });
}

TEST(KIVClientServiceSync, Types)
{
    const std::string tag = "KIVClientServiceSyncMessage";
    // Designated initialisers must follow the declaration order of the members of Case, and a
    // member left out takes its default. Types 0, 8 and the default message name no script form,
    // and their bag holds nothing but the type under key 0.
    const Case<M> cases[] = {
        {.name = "type 1", .make = [] { return M(M::Type1); }, .bag = {Long(0, 1)}, .script = Constructed(tag, {1})},
        {.name = "type 2", .make = [] { return M(M::Type2); }, .bag = {Long(0, 2)}, .script = Constructed(tag, {2})},
        {.name = "type 4", .make = [] { return M(M::Type4); }, .bag = {Long(0, 4)}, .script = Constructed(tag, {4})},
        {.name = "type 6", .make = [] { return M(M::Type6); }, .bag = {Long(0, 6)}, .script = Constructed(tag, {6})},
        {.name = "type 3, two files and a pushed third",
         .make =
             [] {
                 M m(M::Type3, WList{L"C:\\m1.xml", L"m\u00e92"});
                 m.PushMeteringFile(L"m3");
                 return m;
             },
         .bag = {Long(0, 3), Vector(11, VT_BSTR, {"C:\\m1.xml", "m\u00e92", "m3"})},
         .script = Constructed(tag, {3, Array({"C:\\m1.xml", "m\u00e92", "m3"})}),
         .argumentNames = {"MeteringFile"},
         .carries = {"MeteringFile"}},
        {.name = "type 3, no file",
         .make = [] { return M(M::Type3); },
         .bag = {Long(0, 3), Vector(11, VT_EMPTY, {})},
         .script = Constructed(tag, {3, Array({})}),
         .argumentNames = {"MeteringFile"},
         .carries = {"MeteringFile"}},
        {.name = "type 5, notification data",
         .make = [] { return M(M::Type5, L"<n/>"); },
         .bag = {Long(0, 5), Text(10, "<n/>")},
         .script = Constructed(tag, {5, "<n/>"}),
         .argumentNames = {"NotificationData"},
         .carries = {"NotificationData"}},
        {.name = "type 7, a device and product report",
         .make = [] { return M(M::Type7, L"id", L"type", L"state", L"product", L"1.0", L"sync"); },
         .bag = {Long(0, 7),
                 Text(12, "id"),
                 Text(13, "type"),
                 Text(14, "state"),
                 Text(15, "product"),
                 Text(16, "1.0"),
                 Text(17, "sync")},
         .script = Constructed(tag, {7, "id", "type", "state", "product", "1.0", "sync"}),
         .argumentNames = {"DeviceID", "DeviceType", "DeviceState", "ProductName", "ProductVersion", "Action"},
         .carries = {"DeviceID", "DeviceType", "DeviceState", "ProductName", "ProductVersion", "Action"}},
        {.name = "type 0", .make = [] { return Retyped(M(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 8", .make = [] { return Retyped(M(), 8); }, .bag = {Long(0, 8)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The path is plain text that the compiler does not check, so moving or renaming that source
    // file means changing it here too.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKIVClientServiceSyncMessage.cpp"});

    // Six strings in a row have the same type, so the compiler cannot notice two of them swapped.
    // Distinct values make such a swap visible.
    const M report(M::Type7, L"id", L"type", L"state", L"product", L"1.0", L"sync");
    EXPECT_EQ(report.GetDeviceState(), L"state");
    EXPECT_EQ(report.GetProductVersion(), L"1.0");
    // The getter returns a reference into a temporary message, which lives until the end of the
    // full expression and so outlasts the comparison.
    EXPECT_EQ(M(M::Type5, L"n").GetNotificationData(), L"n");
}

TEST(KIVClientServiceSync, BagAppendsFilesWhileScriptReplacesThem)
{
    M m(M::Type3, WList{L"a", L"b"});
    {
        OwnedBag bag;
        bag.info.AddLongValue(0, 3);
        bag.info.AddWStringVector(11, {L"c", L"d", L"e"});
        EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    }
    // The bag is already destroyed at this point, so the five strings have to be the message's
    // own.
    EXPECT_EQ(m.GetMeteringFile(), (WList{L"a", L"b", L"c", L"d", L"e"}));
    {
        // Under type 3 a missing key 11 reads nothing and succeeds.
        OwnedBag bag;
        bag.info.AddLongValue(0, 3);
        EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
        // The count staying at five shows that the absent key does not clear the list either.
        EXPECT_EQ(m.GetMeteringFile().size(), 5u);
    }
    // Three new files against five old ones would expose both appending, which gives eight, and
    // overwriting without shrinking, which leaves d and e.
    FromScript(m, Plain({{"msgType", 3}, {"MeteringFile", Array({"x", "y", "z"})}}));
    EXPECT_EQ(m.GetMeteringFile(), (WList{L"x", L"y", L"z"}));
}

TEST(KIVClientServiceSync, RefusedPushAndStoppedBagRead)
{
    M notice(M::Type3, WList{L"kept"});
    // The file list survives the change of type but can't be reached under type 5. That is why the
    // check after the refused Push goes back to type 3.
    notice = Retyped(notice, 5);
    EXPECT_THROW(notice.PushMeteringFile(L"f"), CTarselException);
    EXPECT_EQ(Retyped(notice, 3).GetMeteringFile(), (WList{L"kept"}));

    // A report whose key 14 is missing stores the keys before it and leaves the rest.
    M report(M::Type7, L"i", L"t", L"s", L"p", L"v", L"a");
    // Keys are read in ascending order and the first missing one ends the read with E_FAIL. Keys
    // 12 and 13 are stored, 14 is absent, and 15 is never taken although the bag has it, so the
    // product name stays "p". A failed read therefore leaves a mix of new and old fields.
    OwnedBag bag;
    bag.info.AddLongValue(0, 7);
    bag.info.AddWStringValue(12, L"I");
    bag.info.AddWStringValue(13, L"T");
    bag.info.AddWStringValue(15, L"P");
    EXPECT_EQ(report.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(report.GetDeviceID(), L"I");
    EXPECT_EQ(report.GetDeviceType(), L"T");
    EXPECT_EQ(report.GetDeviceState(), L"s");
    EXPECT_EQ(report.GetProductName(), L"p");
    EXPECT_EQ(report.GetAction(), L"a");
}

}  // namespace
