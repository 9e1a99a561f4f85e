// Device content-management notices.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceContentManagementNotify.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using N = CTarselMessageDeviceContentManagementNotify;

// The notice has no result class, hence a single name. It must match kTag, which the expected
// script values are built with.
const std::vector<std::string> kConstructors{"DeviceContentManagementNotify"};
const std::string kTag = "DeviceContentManagementNotify";

// These checks fix the exact signatures at compile time: a changed return type, a dropped const or
// an added overload stops the build, since the address of an overloaded method has no single type
// for decltype.
static_assert(std::is_same_v<decltype(&N::GetDeviceID), long (N::*)() const>);
// Text comes back by value, so a caller's copy does not depend on the message.
static_assert(std::is_same_v<decltype(&N::GetPath), std::wstring (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetResult), long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetRemoved), bool (N::*)() const>);
// The list getter hands out a const reference and no copy, so lists are changed through the Push
// methods, and a caller that needs a lasting snapshot has to copy.
static_assert(std::is_same_v<decltype(&N::GetItemIDList), const std::vector<long>& (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::PushItemKindList), void (N::*)(const long&)>);

// Pairs the class name and identifier text with ReadId of the class, so a change to the identifier
// shows up here.
TEST(DeviceContentManagementNotify, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDeviceContentManagementNotify", "{4D14CEF8-D934-4814-8E33-CD2B94A17234}", ReadId<N>},
    });
}

// Each guarded call is listed with its error text. The getters stand in bag key order, from
// DeviceID at key 10 to ItemKindList at key 22. The two lists have a second entry for their Push
// method, which depends on the type as well; those calls modify the notice, so the lambdas take it
// by non-const reference.
const std::vector<Accessor<N>> kAccessors{
    {"Unable to get DeviceID.", [](N& n) { n.GetDeviceID(); }},
    {"Unable to get GroupID.", [](N& n) { n.GetGroupID(); }},
    {"Unable to get ItemID.", [](N& n) { n.GetItemID(); }},
    {"Unable to get Progress.", [](N& n) { n.GetProgress(); }},
    {"Unable to get Path.", [](N& n) { n.GetPath(); }},
    {"Unable to get ContentID.", [](N& n) { n.GetContentID(); }},
    {"Unable to get Result.", [](N& n) { n.GetResult(); }},
    {"Unable to get Removed.", [](N& n) { n.GetRemoved(); }},
    {"Unable to get FirmwareID.", [](N& n) { n.GetFirmwareID(); }},
    {"Unable to get ProductName.", [](N& n) { n.GetProductName(); }},
    {"Unable to get Cookie.", [](N& n) { n.GetCookie(); }},
    {"Unable to get ItemIDList.", [](N& n) { n.GetItemIDList(); }},
    {"Unable to set ItemIDList.", [](N& n) { n.PushItemIDList(1); }},
    {"Unable to get ItemKindList.", [](N& n) { n.GetItemKindList(); }},
    {"Unable to set ItemKindList.", [](N& n) { n.PushItemKindList(1); }},
};

// The keys are 10 DeviceID, 11 GroupID, 12 ItemID, 13 Progress, 14 Path, 15 ContentID, 16 Result,
// 17 Removed, 18 FirmwareID, 19 ProductName, 20 Cookie, 21 ItemIDList and 22 ItemKindList. A type
// uses some of them, and its bag, its script arguments and its argument names all follow the same
// field order. Cookie comes last wherever it occurs; types 17 to 26 have none.
TEST(DeviceContentManagementNotify, Cases)
{
    // Several types take the same C++ arguments, and the type alone decides what they mean. With
    // three numbers, the middle one goes to key 13 for type 2 (50 as Progress), key 16 for type 3
    // (-5 as Result) and key 11 for type 5 (4 as GroupID). Likewise the fourth number of type 9 is
    // a Result and that of type 10 a Progress. Types with the same layout stand next to each
    // other, such as 2 and 4, 5 and 11, 8 and 14, or 17 and 20.
    const Case<N> cases[] = {
        {.name = "type 1",
         .make = [] { return N(N::Type1, 3, 90); },
         .bag = {Long(0, 1), Long(10, 3), Long(20, 90)},
         .script = Constructed(kTag, {1, 3, 90}),
         .argumentNames = {"DeviceID", "Cookie"},
         .carries = {"DeviceID", "Cookie"}},
        {.name = "type 2",
         .make = [] { return N(N::Type2, 3, 50, 90); },
         .bag = {Long(0, 2), Long(10, 3), Long(13, 50), Long(20, 90)},
         .script = Constructed(kTag, {2, 3, 50, 90}),
         .argumentNames = {"DeviceID", "Progress", "Cookie"},
         .carries = {"DeviceID", "Progress", "Cookie"}},
        {.name = "type 4",
         .make = [] { return N(N::Type4, 3, 60, 90); },
         .bag = {Long(0, 4), Long(10, 3), Long(13, 60), Long(20, 90)},
         .script = Constructed(kTag, {4, 3, 60, 90}),
         .argumentNames = {"DeviceID", "Progress", "Cookie"},
         .carries = {"DeviceID", "Progress", "Cookie"}},
        {.name = "type 3",
         .make = [] { return N(N::Type3, 3, -5, 90); },
         .bag = {Long(0, 3), Long(10, 3), Long(16, -5), Long(20, 90)},
         .script = Constructed(kTag, {3, 3, -5, 90}),
         .argumentNames = {"DeviceID", "Result", "Cookie"},
         .carries = {"DeviceID", "Result", "Cookie"}},
        {.name = "type 5",
         .make = [] { return N(N::Type5, 3, 4, 90); },
         .bag = {Long(0, 5), Long(10, 3), Long(11, 4), Long(20, 90)},
         .script = Constructed(kTag, {5, 3, 4, 90}),
         .argumentNames = {"DeviceID", "GroupID", "Cookie"},
         .carries = {"DeviceID", "GroupID", "Cookie"}},
        {.name = "type 11",
         .make = [] { return N(N::Type11, 3, 4, 90); },
         .bag = {Long(0, 11), Long(10, 3), Long(11, 4), Long(20, 90)},
         .script = Constructed(kTag, {11, 3, 4, 90}),
         .argumentNames = {"DeviceID", "GroupID", "Cookie"},
         .carries = {"DeviceID", "GroupID", "Cookie"}},
        {.name = "type 6",
         .make = [] { return N(N::Type6, 3, 4, L"\\Music\\b.mp3", L"cid-1", 0, 90); },
         .bag = {Long(0, 6),
                 Long(10, 3),
                 Long(11, 4),
                 Text(14, "\\Music\\b.mp3"),
                 Text(15, "cid-1"),
                 Long(16, 0),
                 Long(20, 90)},
         .script = Constructed(kTag, {6, 3, 4, "\\Music\\b.mp3", "cid-1", 0, 90}),
         .argumentNames = {"DeviceID", "GroupID", "Path", "ContentID", "Result", "Cookie"},
         .carries = {"DeviceID", "GroupID", "Path", "ContentID", "Result", "Cookie"}},
        {.name = "type 7",
         .make = [] { return N(N::Type7, 3, 4, 70, 90); },
         .bag = {Long(0, 7), Long(10, 3), Long(11, 4), Long(13, 70), Long(20, 90)},
         .script = Constructed(kTag, {7, 3, 4, 70, 90}),
         .argumentNames = {"DeviceID", "GroupID", "Progress", "Cookie"},
         .carries = {"DeviceID", "GroupID", "Progress", "Cookie"}},
        {.name = "type 13",
         .make = [] { return N(N::Type13, 3, 4, 70, 90); },
         .bag = {Long(0, 13), Long(10, 3), Long(11, 4), Long(13, 70), Long(20, 90)},
         .script = Constructed(kTag, {13, 3, 4, 70, 90}),
         .argumentNames = {"DeviceID", "GroupID", "Progress", "Cookie"},
         .carries = {"DeviceID", "GroupID", "Progress", "Cookie"}},
        {.name = "type 8",
         .make = [] { return N(N::Type8, 3, 4, 5, 90); },
         .bag = {Long(0, 8), Long(10, 3), Long(11, 4), Long(12, 5), Long(20, 90)},
         .script = Constructed(kTag, {8, 3, 4, 5, 90}),
         .argumentNames = {"DeviceID", "GroupID", "ItemID", "Cookie"},
         .carries = {"DeviceID", "GroupID", "ItemID", "Cookie"}},
        {.name = "type 14",
         .make = [] { return N(N::Type14, 3, 4, 5, 90); },
         .bag = {Long(0, 14), Long(10, 3), Long(11, 4), Long(12, 5), Long(20, 90)},
         .script = Constructed(kTag, {14, 3, 4, 5, 90}),
         .argumentNames = {"DeviceID", "GroupID", "ItemID", "Cookie"},
         .carries = {"DeviceID", "GroupID", "ItemID", "Cookie"}},
        {.name = "type 9",
         .make = [] { return N(N::Type9, 3, 4, 5, 1, 90); },
         .bag = {Long(0, 9), Long(10, 3), Long(11, 4), Long(12, 5), Long(16, 1), Long(20, 90)},
         .script = Constructed(kTag, {9, 3, 4, 5, 1, 90}),
         .argumentNames = {"DeviceID", "GroupID", "ItemID", "Result", "Cookie"},
         .carries = {"DeviceID", "GroupID", "ItemID", "Result", "Cookie"}},
        {.name = "type 15",
         .make = [] { return N(N::Type15, 3, 4, 5, 1, 90); },
         .bag = {Long(0, 15), Long(10, 3), Long(11, 4), Long(12, 5), Long(16, 1), Long(20, 90)},
         .script = Constructed(kTag, {15, 3, 4, 5, 1, 90}),
         .argumentNames = {"DeviceID", "GroupID", "ItemID", "Result", "Cookie"},
         .carries = {"DeviceID", "GroupID", "ItemID", "Result", "Cookie"}},
        {.name = "type 10",
         .make = [] { return N(N::Type10, 3, 4, 5, 80, 90); },
         .bag = {Long(0, 10), Long(10, 3), Long(11, 4), Long(12, 5), Long(13, 80), Long(20, 90)},
         .script = Constructed(kTag, {10, 3, 4, 5, 80, 90}),
         .argumentNames = {"DeviceID", "GroupID", "ItemID", "Progress", "Cookie"},
         .carries = {"DeviceID", "GroupID", "ItemID", "Progress", "Cookie"}},
        {.name = "type 16",
         .make = [] { return N(N::Type16, 3, 4, 5, 80, 90); },
         .bag = {Long(0, 16), Long(10, 3), Long(11, 4), Long(12, 5), Long(13, 80), Long(20, 90)},
         .script = Constructed(kTag, {16, 3, 4, 5, 80, 90}),
         .argumentNames = {"DeviceID", "GroupID", "ItemID", "Progress", "Cookie"},
         .carries = {"DeviceID", "GroupID", "ItemID", "Progress", "Cookie"}},
        // Removed (key 17) before Result (key 16).
        {.name = "type 12",
         .make = [] { return N(N::Type12, 3, 4, L"\\x", true, 2, 90); },
         .bag = {Long(0, 12), Long(10, 3), Long(11, 4), Text(14, "\\x"), Bool(17, true), Long(16, 2), Long(20, 90)},
         .script = Constructed(kTag, {12, 3, 4, "\\x", true, 2, 90}),
         .argumentNames = {"DeviceID", "GroupID", "Path", "Removed", "Result", "Cookie"},
         .carries = {"DeviceID", "GroupID", "Path", "Removed", "Result", "Cookie"}},
        {.name = "type 17",
         .make = [] { return N(N::Type17, 3); },
         .bag = {Long(0, 17), Long(10, 3)},
         .script = Constructed(kTag, {17, 3}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        {.name = "type 20",
         .make = [] { return N(N::Type20, 3); },
         .bag = {Long(0, 20), Long(10, 3)},
         .script = Constructed(kTag, {20, 3}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        {.name = "type 18",
         .make = [] { return N(N::Type18, 3, 7); },
         .bag = {Long(0, 18), Long(10, 3), Long(16, 7)},
         .script = Constructed(kTag, {18, 3, 7}),
         .argumentNames = {"DeviceID", "Result"},
         .carries = {"DeviceID", "Result"}},
        {.name = "type 21",
         .make = [] { return N(N::Type21, 3, 7); },
         .bag = {Long(0, 21), Long(10, 3), Long(16, 7)},
         .script = Constructed(kTag, {21, 3, 7}),
         .argumentNames = {"DeviceID", "Result"},
         .carries = {"DeviceID", "Result"}},
        {.name = "type 19",
         .make = [] { return N(N::Type19, 3, 8); },
         .bag = {Long(0, 19), Long(10, 3), Long(13, 8)},
         .script = Constructed(kTag, {19, 3, 8}),
         .argumentNames = {"DeviceID", "Progress"},
         .carries = {"DeviceID", "Progress"}},
        {.name = "type 22",
         .make = [] { return N(N::Type22, 3, 8); },
         .bag = {Long(0, 22), Long(10, 3), Long(13, 8)},
         .script = Constructed(kTag, {22, 3, 8}),
         .argumentNames = {"DeviceID", "Progress"},
         .carries = {"DeviceID", "Progress"}},
        {.name = "type 23",
         .make = [] { return N(N::Type23, L"fw", L"Spieler"); },
         .bag = {Long(0, 23), Text(18, "fw"), Text(19, "Spieler")},
         .script = Constructed(kTag, {23, "fw", "Spieler"}),
         .argumentNames = {"FirmwareID", "ProductName"},
         .carries = {"FirmwareID", "ProductName"}},
        // Firmware and product name (keys 18, 19) before Result (16) or Progress (13).
        {.name = "type 24",
         .make = [] { return N(N::Type24, L"fw", L"Spieler", 4); },
         .bag = {Long(0, 24), Text(18, "fw"), Text(19, "Spieler"), Long(16, 4)},
         .script = Constructed(kTag, {24, "fw", "Spieler", 4}),
         .argumentNames = {"FirmwareID", "ProductName", "Result"},
         .carries = {"FirmwareID", "ProductName", "Result"}},
        {.name = "type 25",
         .make = [] { return N(N::Type25, L"fw", L"Spieler", 33); },
         .bag = {Long(0, 25), Text(18, "fw"), Text(19, "Spieler"), Long(13, 33)},
         .script = Constructed(kTag, {25, "fw", "Spieler", 33}),
         .argumentNames = {"FirmwareID", "ProductName", "Progress"},
         .carries = {"FirmwareID", "ProductName", "Progress"}},
        {.name = "type 26",
         .make =
             [] {
                 // Lists of two and one elements make a swap visible and show that their lengths
                 // need not agree. A filled list is stored as VT_I4, while the short form below
                 // leaves both lists empty: keys 21 and 22 are still written, but as VT_EMPTY, and
                 // the script sees two empty arrays.
                 return N(N::Type26, 3, 4, {100, 101}, {1});
             },
         .bag = {Long(0, 26), Long(10, 3), Long(11, 4), Vector(21, VT_I4, {100, 101}), Vector(22, VT_I4, {1})},
         .script = Constructed(kTag, {26, 3, 4, Array({100, 101}), Array({1})}),
         .argumentNames = {"DeviceID", "GroupID", "ItemIDList", "ItemKindList"},
         .carries = {"DeviceID", "GroupID", "ItemIDList", "ItemKindList"}},
        {.name = "type 26, short",
         .make = [] { return N(N::Type26, 3, 4); },
         .bag = {Long(0, 26), Long(10, 3), Long(11, 4), Vector(21, VT_EMPTY, {}), Vector(22, VT_EMPTY, {})},
         .script = Constructed(kTag, {26, 3, 4, Array({}), Array({})}),
         .argumentNames = {"DeviceID", "GroupID", "ItemIDList", "ItemKindList"},
         .carries = {"DeviceID", "GroupID", "ItemIDList", "ItemKindList"}},
        {.name = "type 27", .make = [] { return Retyped(N(N::Type1, 3, 90), 27); }, .bag = {Long(0, 27)}},
        {.name = "type 0", .make = [] { return Retyped(N(N::Type1, 3, 90), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return N(); }, .bag = {Long(0, -1)}},
    };
    // The names in each row's carries are the ones used in the accessor texts, so a new field
    // needs its entries in kAccessors and its name in the row of each type that holds it. Types
    // 27, 0 and -1 hold no fields: their rows expect key 0 alone and name neither a script form
    // nor carried fields, even where the notice was built with 3 and 90.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceContentManagementNotify.cpp"});
}

// The notices are const, so this also needs the getters to be callable on a const object.
// Neighbouring arguments of one kind get different values, so that a mix-up between two fields
// shows.
TEST(DeviceContentManagementNotify, Getters)
{
    // Result is 2 and not 1 because bool and long convert into each other: were Removed and Result
    // exchanged, the flag would still read true but Result would read 1.
    const N removed(N::Type12, 3, 4, L"\\x", true, 2, 90);
    EXPECT_EQ(removed.GetDeviceID(), 3);
    EXPECT_EQ(removed.GetGroupID(), 4);
    EXPECT_EQ(removed.GetPath(), L"\\x");
    EXPECT_TRUE(removed.GetRemoved());
    EXPECT_EQ(removed.GetResult(), 2);
    EXPECT_EQ(removed.GetCookie(), 90);
    // Path and ContentID are adjacent strings, so "p" would come back here if the two were
    // exchanged.
    const N added(N::Type6, 3, 4, L"p", L"cid", 0, 90);
    EXPECT_EQ(added.GetContentID(), L"cid");
    // ItemID and Progress are both numbers and differ from the identifiers before them, so each
    // getter is tied to its own position.
    const N item(N::Type16, 3, 4, 5, 80, 90);
    EXPECT_EQ(item.GetItemID(), 5);
    EXPECT_EQ(item.GetProgress(), 80);
    const N firmware(N::Type25, L"fw", L"Spieler", 33);
    EXPECT_EQ(firmware.GetFirmwareID(), L"fw");
    EXPECT_EQ(firmware.GetProductName(), L"Spieler");
}

TEST(DeviceContentManagementNotify, PushFillsOneListOnly)
{
    // This short constructor starts type 26 with both lists empty, which leaves Push as the way to
    // fill them one element at a time.
    N n(N::Type26, 3, 4);
    n.PushItemIDList(100);
    // The untouched list must still appear as an empty array: the script form has a fixed number
    // of arguments, and leaving one out would shift the positions.
    EXPECT_EQ(ToScript(n, kConstructors), Constructed(kTag, {26, 3, 4, Array({100}), Array({})}));
    EXPECT_TRUE(n.GetItemKindList().empty());
}

TEST(DeviceContentManagementNotify, BagReadStopsWhereTheRemovedFlagIsMissing)
{
    // The entries are those of type 12 in its own order, with key 17 left out between Path and
    // Result.
    OwnedBag bag;
    bag.info.AddLongValue(0, 12);
    bag.info.AddLongValue(10, 3);
    bag.info.AddLongValue(11, 4);
    bag.info.AddWStringValue(14, L"\\x");
    bag.info.AddLongValue(16, 2);
    bag.info.AddLongValue(20, 90);
    N n;
    // Reading follows the field order of the type, not the key numbers. The type, DeviceID,
    // GroupID and Path are stored, then the missing Removed ends the read with E_FAIL. What was
    // read before the failure is kept, so a caller that gets E_FAIL holds a partly filled notice.
    EXPECT_EQ(n.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(n.GetDeviceID(), 3);
    EXPECT_EQ(n.GetGroupID(), 4);
    EXPECT_EQ(n.GetPath(), L"\\x");
    // Keys 16 and 20 are in the bag with 2 and 90, but they come after Removed in the order of
    // type 12. Zero shows that neither was reached, although 16 is a smaller key than the missing
    // 17.
    EXPECT_EQ(n.GetResult(), 0);
    EXPECT_EQ(n.GetCookie(), 0);
}

TEST(DeviceContentManagementNotify, ScriptReads)
{
    // Both lists start filled, so that the read below can show whether old elements survive.
    N n(N::Type26, 3, 4, {1, 2}, {3});
    FromScript(n,
               Plain({{"msgType", 26},
                      {"DeviceID", 3},
                      {"GroupID", 4},
                      {"ItemIDList", Array({})},
                      {"ItemKindList", Array({5, 6})}}));
    // A script read replaces a list and does not append to it: {1, 2} becomes empty through the
    // empty array, and {3} becomes {5, 6}, not {3, 5, 6}.
    EXPECT_TRUE(n.GetItemIDList().empty());
    EXPECT_EQ(n.GetItemKindList(), (std::vector<long>{5, 6}));

    N unknown(N::Type1, 3, 90);
    // A type outside the known range is accepted from a script without an error. DeviceID 8 has no
    // place in type 27, so it does not turn up in the bag.
    FromScript(unknown, Plain({{"msgType", 27}, {"DeviceID", 8}}));
    EXPECT_EQ(unknown.GetType(), 27);
    EXPECT_EQ(BagOf(unknown), (std::vector<BagEntry>{Long(0, 27)}));
    // An unknown type has no constructor arguments to describe it, so the script gets null, while
    // the bag still holds the type under key 0.
    EXPECT_EQ(ToScript(unknown, kConstructors), Host::Value(Host::Null{}));
}

}  // namespace
