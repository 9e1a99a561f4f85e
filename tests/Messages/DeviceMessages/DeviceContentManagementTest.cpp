// Device content-management commands.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceContentManagement.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageDeviceContentManagement;

// The same name serves twice: as the list of constructor names passed to RunCases and ToScript,
// and through kTag as the first argument of each Constructed expectation. Rename both together, or
// the expected scripts no longer fit the names that were passed on.
const std::vector<std::string> kConstructors{"DeviceContentManagement"};
const std::string kTag = "DeviceContentManagement";

// Whole member pointer types are compared, so a changed return type, a dropped const or a swap
// between value and reference stops the build. Taking the address also needs an unambiguous name:
// an overload added to one of these methods breaks its line.
static_assert(std::is_same_v<decltype(&M::GetDeviceID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetFilename), std::wstring (M::*)() const>);
// The ID lists come back by value, so a caller works on a copy, while the metadata lists below
// come back as const references and need the message to outlive their use.
static_assert(std::is_same_v<decltype(&M::GetItemIDList), std::vector<long> (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushItemIDList), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&M::GetMetaLabelList), const std::vector<std::wstring>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushMetaValueList), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::GetRemoveFlag), bool (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetCookieList), std::vector<long> (M::*)() const>);

// The identifier is written out as a literal, so changing it in the class makes this test fail
// instead of the expectation following along.
TEST(DeviceContentManagement, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDeviceContentManagement", "{E425DDDC-6C58-4572-9A99-F80ED0625ABD}", ReadId<M>},
    });
}

// Every tested accessor; GetDeviceID tests no type.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get ParentGroupID.", [](M& m) { m.GetParentGroupID(); }},
    {"Unable to get InsertIndex.", [](M& m) { m.GetInsertIndex(); }},
    {"Unable to get Filename.", [](M& m) { m.GetFilename(); }},
    {"Unable to get ItemID.", [](M& m) { m.GetItemID(); }},
    {"Unable to get ItemIDList.", [](M& m) { m.GetItemIDList(); }},
    {"Unable to set ItemIDList.", [](M& m) { m.PushItemIDList(1); }},
    {"Unable to get DestinationPath.", [](M& m) { m.GetDestinationPath(); }},
    {"Unable to get RemoveFlag.", [](M& m) { m.GetRemoveFlag(); }},
    {"Unable to get MetaLabelList.", [](M& m) { m.GetMetaLabelList(); }},
    {"Unable to set MetaLabelList.", [](M& m) { m.PushMetaLabelList(L"x"); }},
    {"Unable to get MetaValueList.", [](M& m) { m.GetMetaValueList(); }},
    {"Unable to set MetaValueList.", [](M& m) { m.PushMetaValueList(L"x"); }},
    {"Unable to get Format.", [](M& m) { m.GetFormat(); }},
    {"Unable to get Codec.", [](M& m) { m.GetCodec(); }},
    {"Unable to get Bitrate.", [](M& m) { m.GetBitrate(); }},
    {"Unable to get OutputFolder.", [](M& m) { m.GetOutputFolder(); }},
    {"Unable to get Cookie.", [](M& m) { m.GetCookie(); }},
    {"Unable to get CookieList.", [](M& m) { m.GetCookieList(); }},
    {"Unable to set CookieList.", [](M& m) { m.PushCookieList(1); }},
};

// Builds the longest command, type 3. After the type come eleven arguments in the order of the
// name list in Cases, from DeviceID 2, ParentGroupID 40 and InsertIndex 3 to Cookie 77. The table
// and the Getters test both spell these values out again, so a change here has to be made in both.
M AddFile()
{
    return M(M::Type3,
             2,
             40,
             3,
             L"C:\\Musik\\Lied.mp3",
             {L"Title", L"Artist"},
             {L"Lied", L"S\u00e4nger"},
             1,
             2,
             128,
             L"\\Music",
             77);
}

// A field keeps its bag key whichever type carries it: ItemID sits at 14 in types 4 and 5, the
// single Cookie at 24 in all types that have one. The type decides which fields go out. The rows
// retyped to 9 and 0 start from a message with DeviceID 2 and Cookie 55, yet their bags hold key 0
// alone.
TEST(DeviceContentManagement, Cases)
{
    // Shared by both type 3 rows, since leaving the metadata out of the constructor call shortens
    // neither the bag nor the argument list. The type leads the script values but has no name
    // here, so twelve values go with eleven names.
    const std::vector<std::string> file{"DeviceID",
                                        "ParentGroupID",
                                        "InsertIndex",
                                        "Filename",
                                        "MetaLabelList",
                                        "MetaValueList",
                                        "Format",
                                        "Codec",
                                        "Bitrate",
                                        "OutputFolder",
                                        "Cookie"};
    // Designated initializers have to follow the member order of Case, and members left out take
    // their defaults, as with the script of types 9 and 0. The names in carries are those in the
    // kAccessors texts. DeviceID is missing from them although it is an argument, because its
    // getter answers for every type.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, 2, 55); },
         .bag = {Long(0, 1), Long(10, 2), Long(24, 55)},
         .script = Constructed(kTag, {1, 2, 55}),
         .argumentNames = {"DeviceID", "Cookie"},
         .carries = {"Cookie"}},
        {.name = "type 7",
         .make = [] { return M(M::Type7, 2, 56); },
         .bag = {Long(0, 7), Long(10, 2), Long(24, 56)},
         .script = Constructed(kTag, {7, 2, 56}),
         .argumentNames = {"DeviceID", "Cookie"},
         .carries = {"Cookie"}},
        {.name = "type 8",
         .make = [] { return M(M::Type8, 2, 57); },
         .bag = {Long(0, 8), Long(10, 2), Long(24, 57)},
         .script = Constructed(kTag, {8, 2, 57}),
         .argumentNames = {"DeviceID", "Cookie"},
         .carries = {"Cookie"}},
        {.name = "type 2",
         .make = [] { return M(M::Type2, 2); },
         .bag = {Long(0, 2), Long(10, 2)},
         .script = Constructed(kTag, {2, 2}),
         .argumentNames = {"DeviceID"}},
        {.name = "type 3",
         .make = AddFile,
         .bag = {Long(0, 3),
                 Long(10, 2),
                 Long(11, 40),
                 Long(12, 3),
                 Text(13, "C:\\Musik\\Lied.mp3"),
                 Vector(18, VT_BSTR, {"Title", "Artist"}),
                 Vector(19, VT_BSTR, {"Lied", "S\u00e4nger"}),
                 Long(20, 1),
                 Long(21, 2),
                 Long(22, 128),
                 Text(23, "\\Music"),
                 Long(24, 77)},
         .script = Constructed(kTag,
                               {3,
                                2,
                                40,
                                3,
                                "C:\\Musik\\Lied.mp3",
                                Array({"Title", "Artist"}),
                                Array({"Lied", "S\u00e4nger"}),
                                1,
                                2,
                                128,
                                "\\Music",
                                77}),
         .argumentNames = file,
         .carries = {"ParentGroupID",
                     "InsertIndex",
                     "Filename",
                     "MetaLabelList",
                     "MetaValueList",
                     "Format",
                     "Codec",
                     "Bitrate",
                     "OutputFolder",
                     "Cookie"}},
        // Without the metadata lists the entries and arrays are still there, empty.
        {.name = "type 3 without metadata",
         .make = [] { return M(M::Type3, 2, 40, 3, L"a.wma", 1, 2, 128, L"o", 77); },
         .bag = {Long(0, 3),
                 Long(10, 2),
                 Long(11, 40),
                 Long(12, 3),
                 Text(13, "a.wma"),
                 Vector(18, VT_EMPTY, {}),
                 Vector(19, VT_EMPTY, {}),
                 Long(20, 1),
                 Long(21, 2),
                 Long(22, 128),
                 Text(23, "o"),
                 Long(24, 77)},
         .script = Constructed(kTag, {3, 2, 40, 3, "a.wma", Array({}), Array({}), 1, 2, 128, "o", 77}),
         .argumentNames = file,
         .carries = {"ParentGroupID",
                     "InsertIndex",
                     "Filename",
                     "MetaLabelList",
                     "MetaValueList",
                     "Format",
                     "Codec",
                     "Bitrate",
                     "OutputFolder",
                     "Cookie"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, 2, 9, L"\\Backup", true, 78); },
         .bag = {Long(0, 4), Long(10, 2), Long(14, 9), Text(16, "\\Backup"), Bool(17, true), Long(24, 78)},
         .script = Constructed(kTag, {4, 2, 9, "\\Backup", true, 78}),
         .argumentNames = {"DeviceID", "ItemID", "DestinationPath", "RemoveFlag", "Cookie"},
         .carries = {"ItemID", "DestinationPath", "RemoveFlag", "Cookie"}},
        {.name = "type 5",
         .make = [] { return M(M::Type5, 2, 9, 79); },
         .bag = {Long(0, 5), Long(10, 2), Long(14, 9), Long(24, 79)},
         .script = Constructed(kTag, {5, 2, 9, 79}),
         .argumentNames = {"DeviceID", "ItemID", "Cookie"},
         .carries = {"ItemID", "Cookie"}},
        {.name = "type 6",
         .make =
             [] {
                 // The two lists may differ in length: three item IDs go to key 15 and one cookie
                 // to key 25. The cookie list has a key of its own, apart from key 24 of the
                 // single Cookie.
                 return M(M::Type6, 2, {5, 6, 7}, {80});
             },
         .bag = {Long(0, 6), Long(10, 2), Vector(15, VT_I4, {5, 6, 7}), Vector(25, VT_I4, {80})},
         .script = Constructed(kTag, {6, 2, Array({5, 6, 7}), Array({80})}),
         .argumentNames = {"DeviceID", "ItemIDList", "CookieList"},
         .carries = {"ItemIDList", "CookieList"}},
        {.name = "type 6, short",
         .make = [] { return M(M::Type6, 2); },
         .bag = {Long(0, 6), Long(10, 2), Vector(15, VT_EMPTY, {}), Vector(25, VT_EMPTY, {})},
         .script = Constructed(kTag, {6, 2, Array({}), Array({})}),
         .argumentNames = {"DeviceID", "ItemIDList", "CookieList"},
         .carries = {"ItemIDList", "CookieList"}},
        {.name = "type 9", .make = [] { return Retyped(M(M::Type1, 2, 55), 9); }, .bag = {Long(0, 9)}},
        {.name = "type 0", .make = [] { return Retyped(M(M::Type1, 2, 55), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The rows and kAccessors belong together. A new field with a type test needs its accessor
    // rows there and its name in the carries list of each type that has it.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceContentManagement.cpp"});
}

// The table compares whole bags and scripts; this test reads single values through the typed
// getters, where two mixed-up fields of the same kind would show. No one type carries all the
// fields, so a type 4 message is needed beside the type 3 one.
TEST(DeviceContentManagement, Getters)
{
    const M file = AddFile();
    EXPECT_EQ(file.GetDeviceID(), 2);
    EXPECT_EQ(file.GetParentGroupID(), 40);
    EXPECT_EQ(file.GetInsertIndex(), 3);
    EXPECT_EQ(file.GetFilename(), L"C:\\Musik\\Lied.mp3");
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping, so the
    // comma between the two strings would otherwise split the macro argument.
    EXPECT_EQ(file.GetMetaLabelList(), (std::vector<std::wstring>{L"Title", L"Artist"}));
    EXPECT_EQ(file.GetMetaValueList(), (std::vector<std::wstring>{L"Lied", L"S\u00e4nger"}));
    EXPECT_EQ(file.GetFormat(), 1);
    EXPECT_EQ(file.GetCodec(), 2);
    EXPECT_EQ(file.GetBitrate(), 128);
    EXPECT_EQ(file.GetOutputFolder(), L"\\Music");
    EXPECT_EQ(file.GetCookie(), 77);
    // ItemID, DestinationPath and RemoveFlag are absent from type 3, and their getters test the
    // type, so AddFile cannot serve for them.
    const M move(M::Type4, 2, 9, L"d", true, 78);
    EXPECT_EQ(move.GetItemID(), 9);
    EXPECT_EQ(move.GetDestinationPath(), L"d");
    EXPECT_TRUE(move.GetRemoveFlag());
    // DeviceID answers whatever the type.
    EXPECT_EQ(Retyped(M(M::Type1, 12, 1), 40).GetDeviceID(), 12);
    // The default type is -1, which no constructor case uses, and the field still has a defined
    // start value of 0.
    EXPECT_EQ(M().GetDeviceID(), 0);
}

TEST(DeviceContentManagement, PushAppendsInOrder)
{
    // The short form of type 6 starts with two empty lists, so the bag below shows the pushed
    // values and nothing else. The first push also changes the entry: an empty list goes out as
    // VT_EMPTY, a filled one as VT_I4.
    M m(M::Type6, 2);
    m.PushItemIDList(4);
    m.PushItemIDList(-1);
    m.PushCookieList(9);
    EXPECT_EQ(BagOf(m),
              (std::vector<BagEntry>{Long(0, 6), Long(10, 2), Vector(15, VT_I4, {4, -1}), Vector(25, VT_I4, {9})}));
    // Two labels are already there, so the new one has to land behind Title and Artist. Pushing a
    // label does not require a matching value: the message now has three labels and two values.
    M file = AddFile();
    file.PushMetaLabelList(L"Album");
    EXPECT_EQ(file.GetMetaLabelList().back(), L"Album");
}

TEST(DeviceContentManagement, ScriptArraysReplaceTheLists)
{
    // Both lists start filled, so values left over from before the read would be seen.
    M m(M::Type6, 2, {1, 2, 3}, {4});
    // Each array takes the place of the old list and is not added to it: {1, 2, 3} becomes empty,
    // and {4} becomes {8, 9} instead of {4, 8, 9}. An empty array thus clears a list.
    FromScript(m, Plain({{"msgType", 6}, {"DeviceID", 3}, {"ItemIDList", Array({})}, {"CookieList", Array({8, 9})}}));
    EXPECT_EQ(m.GetDeviceID(), 3);
    EXPECT_TRUE(m.GetItemIDList().empty());
    EXPECT_EQ(m.GetCookieList(), (std::vector<long>{8, 9}));
}

TEST(DeviceContentManagement, UnknownScriptTypeReadsNothingMore)
{
    M m(M::Type1, 2, 55);
    // The type is taken over first and decides what else is read. Type 9 has no fields, so
    // DeviceID 3 and Cookie 4 are passed by, and the message ends up with the new type and its old
    // DeviceID 2. The cookie is not checked through its getter, which tests the type.
    FromScript(m, Plain({{"msgType", 9}, {"DeviceID", 3}, {"Cookie", 4}}));
    EXPECT_EQ(m.GetType(), 9);
    EXPECT_EQ(m.GetDeviceID(), 2);
    // A type without a script form turns into null, not into an object that holds the type alone.
    EXPECT_EQ(ToScript(m, kConstructors), Host::Value(Host::Null{}));
}

TEST(DeviceContentManagement, BagStopsAtAMissingScalarButNotAtAMissingList)
{
    // Type 3 without key 18 and 20: the missing list is passed by, the missing Format stops.
    OwnedBag bag;
    // The entries follow the order in which type 3 is read, so everything up to key 13 is taken up
    // before the first gap.
    bag.info.AddLongValue(0, 3);
    bag.info.AddLongValue(10, 5);
    bag.info.AddLongValue(11, 6);
    bag.info.AddLongValue(12, 7);
    bag.info.AddWStringValue(13, L"f");
    bag.info.AddWStringVector(19, {L"v"});
    // Codec is put in although the read ends before it. If the read went on past the missing
    // Format at key 20, the last check would find 2 instead of the starting value 0.
    bag.info.AddLongValue(21, 2);
    M m;
    // Failure does not undo what was read before the stop. Type, Filename and the value list keep
    // their new contents, so a caller that gets E_FAIL holds a partly filled message.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 3);
    EXPECT_EQ(m.GetFilename(), L"f");
    // Key 19 lies behind the missing key 18, so its value shows that the read went past the absent
    // list.
    EXPECT_EQ(m.GetMetaValueList(), (std::vector<std::wstring>{L"v"}));
    EXPECT_EQ(m.GetCodec(), 0);
}

}  // namespace
