// Device metadata query and its result.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceQueryMetadata.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageDeviceQueryMetadata;
using R = CTarselMessageDeviceQueryMetadataResult;
using Texts = std::vector<std::wstring>;
using Longs = std::vector<long>;

// The request is built in script under the first name, its result under the second; the same pair
// goes into both runs below.
const std::vector<std::string> kConstructors{"DeviceQueryMetadata", "DeviceQueryMetadataResultByType"};
const std::string kTag = "DeviceQueryMetadata";
const std::string kResultTag = "DeviceQueryMetadataResultByType";

static_assert(std::is_same_v<decltype(&M::GetDeviceID), long (M::*)() const>);
// The const on the returned long has no effect for a caller, but it is part of the function's
// type, so this assert fails if it is dropped from the header.
static_assert(std::is_same_v<decltype(&M::GetItemID), const long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetItemIDList), const Longs& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetLabelList), const Texts& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushLabelList), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::PushWidthList), void (M::*)(const long&)>);
// The result's lists are returned by mutable reference and its Set functions take one, so a caller
// needs a named vector for Set and a non-const result for the getters.
static_assert(std::is_same_v<decltype(&R::GetStringList), Texts& (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetStringList), void (R::*)(Texts&)>);
static_assert(std::is_same_v<decltype(&R::PushNumberList), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::SetHeightList), void (R::*)(Longs&)>);

TEST(DeviceQueryMetadata, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDeviceQueryMetadata", "{5C0F2D20-EACC-4091-A350-8B43F216AE53}", ReadId<M>},
        {"CTarselMessageDeviceQueryMetadataResult", "{B98F3A69-E950-4DE0-8D2C-12081F394412}", ReadId<R>},
    });
}

// Every tested accessor; DeviceID and LabelList test no type.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get ItemID.", [](M& m) { m.GetItemID(); }},
    {"Unable to get ItemIDList.", [](M& m) { m.GetItemIDList(); }},
    {"Unable to set ItemIDList.", [](M& m) { m.PushItemIDList(1); }},
    {"Unable to get ValueList.", [](M& m) { m.GetValueList(); }},
    {"Unable to set ValueList.", [](M& m) { m.PushValueList(L"x"); }},
    {"Unable to get StringList.", [](M& m) { m.GetStringList(); }},
    {"Unable to set StringList.", [](M& m) { m.PushStringList(L"x"); }},
    {"Unable to get NumberList.", [](M& m) { m.GetNumberList(); }},
    {"Unable to set NumberList.", [](M& m) { m.PushNumberList(1); }},
    {"Unable to get FileList.", [](M& m) { m.GetFileList(); }},
    {"Unable to set FileList.", [](M& m) { m.PushFileList(L"x"); }},
    {"Unable to get FormatList.", [](M& m) { m.GetFormatList(); }},
    {"Unable to set FormatList.", [](M& m) { m.PushFormatList(L"x"); }},
    {"Unable to get WidthList.", [](M& m) { m.GetWidthList(); }},
    {"Unable to set WidthList.", [](M& m) { m.PushWidthList(1); }},
    {"Unable to get HeightList.", [](M& m) { m.GetHeightList(); }},
    {"Unable to set HeightList.", [](M& m) { m.PushHeightList(1); }},
};

// Shared by the type 6 case, the accessor checks and the copy check. After type, device and item
// come labels, files, formats, widths and heights. The lists have one, two, one, one and two
// entries on purpose: nothing requires them to match.
M Pictures()
{
    return M(M::Type6, 2, 30, Texts{L"Cover"}, Texts{L"a.jpg", L"b.png"}, Texts{L"JPEG"}, Longs{640}, Longs{480, 1});
}

// Types 1, 3 and 5 carry one item (key 11) and the labels (key 13). Type 2 adds texts under 15,
// type 4 numbers under 16, and type 6 the four picture lists under 17 to 20. Types 7 and 8 replace
// the single item with a list under key 12, and type 8 adds values under 14.
TEST(DeviceQueryMetadata, Request)
{
    // Types 1, 3 and 5 differ in their type number only, so they share these argument names.
    const std::vector<std::string> single{"DeviceID", "ItemID", "LabelList"};
    const Case<M> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The second label has a letter outside ASCII, to check that it survives the step
                 // from wide text to the narrow text expected in the bag and script.
                 return M(M::Type1, 2, 30, Texts{L"Title", L"K\u00fcnstler"});
             },
         .bag = {Long(0, 1), Long(10, 2), Long(11, 30), Vector(13, VT_BSTR, {"Title", "K\u00fcnstler"})},
         .script = Constructed(kTag, {1, 2, 30, Array({"Title", "K\u00fcnstler"})}),
         .argumentNames = single,
         .carries = {"ItemID"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, 2, 30, Texts{L"Title"}); },
         .bag = {Long(0, 3), Long(10, 2), Long(11, 30), Vector(13, VT_BSTR, {"Title"})},
         .script = Constructed(kTag, {3, 2, 30, Array({"Title"})}),
         .argumentNames = single,
         .carries = {"ItemID"}},
        // An empty label list is an entry without values and an empty array.
        {.name = "type 5, short form",
         .make = [] { return M(M::Type5, 2, 30); },
         .bag = {Long(0, 5), Long(10, 2), Long(11, 30), Vector(13, VT_EMPTY, {})},
         .script = Constructed(kTag, {5, 2, 30, Array({})}),
         .argumentNames = single,
         .carries = {"ItemID"}},
        {.name = "type 2",
         .make = [] { return M(M::Type2, 2, 30, Texts{L"Title"}, Texts{L"Lied"}); },
         .bag = {Long(0, 2), Long(10, 2), Long(11, 30), Vector(13, VT_BSTR, {"Title"}), Vector(15, VT_BSTR, {"Lied"})},
         .script = Constructed(kTag, {2, 2, 30, Array({"Title"}), Array({"Lied"})}),
         .argumentNames = {"DeviceID", "ItemID", "LabelList", "StringList"},
         .carries = {"ItemID", "StringList"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, 2, 30, Texts{L"Rating"}, Longs{5}); },
         .bag = {Long(0, 4), Long(10, 2), Long(11, 30), Vector(13, VT_BSTR, {"Rating"}), Vector(16, VT_I4, {5})},
         .script = Constructed(kTag, {4, 2, 30, Array({"Rating"}), Array({5})}),
         .argumentNames = {"DeviceID", "ItemID", "LabelList", "NumberList"},
         .carries = {"ItemID", "NumberList"}},
        {.name = "type 6",
         .make = Pictures,
         .bag = {Long(0, 6),
                 Long(10, 2),
                 Long(11, 30),
                 Vector(13, VT_BSTR, {"Cover"}),
                 Vector(17, VT_BSTR, {"a.jpg", "b.png"}),
                 Vector(18, VT_BSTR, {"JPEG"}),
                 Vector(19, VT_I4, {640}),
                 Vector(20, VT_I4, {480, 1})},
         .script = Constructed(
             kTag,
             {6, 2, 30, Array({"Cover"}), Array({"a.jpg", "b.png"}), Array({"JPEG"}), Array({640}), Array({480, 1})}),
         .argumentNames = {"DeviceID", "ItemID", "LabelList", "FileList", "FormatList", "WidthList", "HeightList"},
         .carries = {"ItemID", "FileList", "FormatList", "WidthList", "HeightList"}},
        {.name = "type 7",
         .make =
             [] {
                 // A list as the third argument picks another constructor than a single number
                 // does. The ids then go under key 12, and key 11 is missing from the bag.
                 return M(M::Type7, 2, Longs{30, 31}, Texts{L"Title"});
             },
         .bag = {Long(0, 7), Long(10, 2), Vector(12, VT_I4, {30, 31}), Vector(13, VT_BSTR, {"Title"})},
         .script = Constructed(kTag, {7, 2, Array({30, 31}), Array({"Title"})}),
         .argumentNames = {"DeviceID", "ItemIDList", "LabelList"},
         .carries = {"ItemIDList"}},
        {.name = "type 8",
         .make =
             [] {
                 // One item and one label against two values: each list keeps its own length in
                 // the bag and in the script arguments.
                 return M(M::Type8, 2, Longs{30}, Texts{L"Title"}, Texts{L"a", L"b"});
             },
         .bag = {Long(0, 8),
                 Long(10, 2),
                 Vector(12, VT_I4, {30}),
                 Vector(13, VT_BSTR, {"Title"}),
                 Vector(14, VT_BSTR, {"a", "b"})},
         .script = Constructed(kTag, {8, 2, Array({30}), Array({"Title"}), Array({"a", "b"})}),
         .argumentNames = {"DeviceID", "ItemIDList", "LabelList", "ValueList"},
         .carries = {"ItemIDList", "ValueList"}},
        {.name = "type 8, short form",
         .make = [] { return M(M::Type8, 2); },
         .bag = {Long(0, 8), Long(10, 2), Vector(12, VT_EMPTY, {}), Vector(13, VT_EMPTY, {}), Vector(14, VT_EMPTY, {})},
         .script = Constructed(kTag, {8, 2, Array({}), Array({}), Array({})}),
         .argumentNames = {"DeviceID", "ItemIDList", "LabelList", "ValueList"},
         .carries = {"ItemIDList", "ValueList"}},
        {.name = "type 9", .make = [] { return Retyped(M(M::Type1, 2, 30), 9); }, .bag = {Long(0, 9)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // The short form of type 8 still writes its three lists, all empty, so the script constructor
    // keeps its full number of arguments. Type 9 and the default write the type alone; for type 9
    // the device 2 and item 30 are set but left out of the bag.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceQueryMetadata.cpp"});
}

TEST(DeviceQueryMetadata, RequestAccessors)
{
    const M pictures = Pictures();
    EXPECT_EQ(pictures.GetDeviceID(), 2);
    EXPECT_EQ(pictures.GetItemID(), 30);
    EXPECT_EQ(pictures.GetFileList(), (Texts{L"a.jpg", L"b.png"}));
    EXPECT_EQ(pictures.GetFormatList(), (Texts{L"JPEG"}));
    EXPECT_EQ(pictures.GetWidthList(), (Longs{640}));
    EXPECT_EQ(pictures.GetHeightList(), (Longs{480, 1}));
    // The list after the labels is stored by type: texts go to StringList for type 2 and to
    // ValueList for type 8, while type 4 takes numbers for NumberList.
    EXPECT_EQ(M(M::Type2, 2, 30, Texts{}, Texts{L"s"}).GetStringList(), (Texts{L"s"}));
    EXPECT_EQ(M(M::Type4, 2, 30, Texts{}, Longs{4}).GetNumberList(), (Longs{4}));
    EXPECT_EQ(M(M::Type8, 2, Longs{7}, Texts{}, Texts{L"v"}).GetValueList(), (Texts{L"v"}));
    EXPECT_EQ(M(M::Type7, 2, Longs{7}, Texts{}).GetItemIDList(), (Longs{7}));

    // The short forms fill their lists through Push; labels work whatever the type.
    M many(M::Type7, 2);
    // PushItemIDList is allowed because type 7 carries the item list; under type 1 the same call
    // is refused.
    many.PushItemIDList(8);
    many.PushLabelList(L"Title");
    EXPECT_EQ(BagOf(many),
              (std::vector<BagEntry>{Long(0, 7), Long(10, 2), Vector(12, VT_I4, {8}), Vector(13, VT_BSTR, {"Title"})}));
    M unset;
    // The default type carries no tested field, yet a label can be added and read back. The device
    // reads 0 because none was given.
    unset.PushLabelList(L"x");
    EXPECT_EQ(unset.GetLabelList(), (Texts{L"x"}));
    EXPECT_EQ(unset.GetDeviceID(), 0);

    // CopyTo carries every field, also those the type does not carry.
    M six = Pictures();
    // Under type 1 the picture lists are still stored but their getters refuse. Copying in this
    // state and then setting the copy back to type 6 shows that the copy didn't depend on the
    // type.
    M one = Retyped(six, 1);
    Tarsel::CTarselMessage* raw = nullptr;
    one.CopyTo(&raw);
    // The copy belongs to the caller, so the raw pointer is wrapped at once.
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    EXPECT_EQ(Retyped(static_cast<M&>(*copy), 6).GetFileList(), (Texts{L"a.jpg", L"b.png"}));
    // There is no expectation on this line: it passes if a null target is tolerated and the call
    // returns.
    one.CopyTo(nullptr);
}

TEST(DeviceQueryMetadata, RequestBagReads)
{
    // Labels append in a bag; the script replaces them.
    OwnedBag bag;
    // The bag is filled by hand with the keys type 1 reads: type, device, item and labels.
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(10, 2);
    bag.info.AddLongValue(11, 30);
    bag.info.AddWStringVector(13, {L"c", L"d", L"e"});
    // The message starts with two labels, so the three from the bag make five. Reading a bag into
    // a message that is already filled therefore lengthens this list.
    M m(M::Type1, 1, 1, Texts{L"a", L"b"});
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetLabelList(), (Texts{L"a", L"b", L"c", L"d", L"e"}));
    // The script read leaves three labels, not eight, as it replaces the five already there.
    FromScript(m, Plain({{"msgType", 1}, {"DeviceID", 2}, {"ItemID", 30}, {"LabelList", Array({"x", "y", "z"})}}));
    EXPECT_EQ(m.GetLabelList(), (Texts{L"x", L"y", L"z"}));

    // No ItemID: DeviceID read, ItemID and labels untouched.
    OwnedBag noItem;
    // Without key 11 the read stops at the item. The device was read before it and stays at the
    // new 5, while the item keeps 1 and the label "q" is never added.
    noItem.info.AddLongValue(0, 1);
    noItem.info.AddLongValue(10, 5);
    noItem.info.AddWStringVector(13, {L"q"});
    M n(M::Type1, 1, 1, Texts{L"a"});
    EXPECT_EQ(n.SetMessageInfo(noItem.info), E_FAIL);
    EXPECT_EQ(n.GetDeviceID(), 5);
    EXPECT_EQ(n.GetItemID(), 1);
    EXPECT_EQ(n.GetLabelList(), (Texts{L"a"}));

    // No labels: a list key that is missing reads nothing and does not fail.
    OwnedBag noLabels;
    // A missing number fails the read, but a missing list doesn't: the call returns S_OK, the item
    // becomes 6, and the old label "a" is kept instead of being cleared.
    noLabels.info.AddLongValue(0, 1);
    noLabels.info.AddLongValue(10, 5);
    noLabels.info.AddLongValue(11, 6);
    M o(M::Type1, 1, 1, Texts{L"a"});
    EXPECT_EQ(o.SetMessageInfo(noLabels.info), S_OK);
    EXPECT_EQ(o.GetItemID(), 6);
    EXPECT_EQ(o.GetLabelList(), (Texts{L"a"}));
}

// Each of the seven lists has three rows, for Get, Set and Push, and the last two share one text.
// This result has no list that can be used under any type, so a new list needs all three rows.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get StringList.", [](R& r) { r.GetStringList(); }},
    {"Unable to set StringList.",
     [](R& r) {
         // A named vector, because SetStringList takes a non-const reference and can't accept a
         // temporary.
         Texts v{L"x"};
         r.SetStringList(v);
     }},
    {"Unable to set StringList.", [](R& r) { r.PushStringList(L"x"); }},
    {"Unable to get NumberList.", [](R& r) { r.GetNumberList(); }},
    {"Unable to set NumberList.",
     [](R& r) {
         Longs v{1};
         r.SetNumberList(v);
     }},
    {"Unable to set NumberList.", [](R& r) { r.PushNumberList(1); }},
    {"Unable to get FileList.", [](R& r) { r.GetFileList(); }},
    {"Unable to set FileList.",
     [](R& r) {
         Texts v{L"x"};
         r.SetFileList(v);
     }},
    {"Unable to set FileList.", [](R& r) { r.PushFileList(L"x"); }},
    {"Unable to get FormatList.", [](R& r) { r.GetFormatList(); }},
    {"Unable to set FormatList.",
     [](R& r) {
         Texts v{L"x"};
         r.SetFormatList(v);
     }},
    {"Unable to set FormatList.", [](R& r) { r.PushFormatList(L"x"); }},
    {"Unable to get WidthList.", [](R& r) { r.GetWidthList(); }},
    {"Unable to set WidthList.",
     [](R& r) {
         Longs v{1};
         r.SetWidthList(v);
     }},
    {"Unable to set WidthList.", [](R& r) { r.PushWidthList(1); }},
    {"Unable to get HeightList.", [](R& r) { r.GetHeightList(); }},
    {"Unable to set HeightList.",
     [](R& r) {
         Longs v{1};
         r.SetHeightList(v);
     }},
    {"Unable to set HeightList.", [](R& r) { r.PushHeightList(1); }},
    {"Unable to get ValueList.", [](R& r) { r.GetValueList(); }},
    {"Unable to set ValueList.",
     [](R& r) {
         Texts v{L"x"};
         r.SetValueList(v);
     }},
    {"Unable to set ValueList.", [](R& r) { r.PushValueList(L"x"); }},
};

TEST(DeviceQueryMetadata, Result)
{
    // Only the odd types 1, 3, 5 and 7 carry lists; 2, 4, 6 and 8 hold just the result code and
    // text, but still have a script form. The keys are the result's own: 13 is FormatList here and
    // LabelList in the request, and 16 is ValueList here and NumberList there.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 M request(M::Type1, 2, 30, Texts{L"Title"});
                 // This case builds the result from a request instead of through ResultOfType. The
                 // result takes over type 1, which the expected bag begins with, and the text
                 // stays empty because none is set.
                 R r(request);
                 r.SetResult(0);
                 r.PushStringList(L"Gr\u00fc\u00dfe \u266b");
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_BSTR, {"Gr\u00fc\u00dfe \u266b"})}),
         .script = ResultObject(kResultTag, 1, 0, "", {{"StringList", Array({"Gr\u00fc\u00dfe \u266b"})}}),
         .carries = {"StringList"}},
        {.name = "type 3",
         .make =
             [] {
                 R r = ResultOfType<R>(3);
                 // The negative number checks that the sign survives in the bag and in the script
                 // array.
                 Longs v{1, -2};
                 r.SetNumberList(v);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Vector(11, VT_I4, {1, -2})}),
         .script = ResultObject(kResultTag, 3, 0, "", {{"NumberList", Array({1, -2})}}),
         .carries = {"NumberList"}},
        // Two files and three widths: nothing pairs the lists.
        {.name = "type 5",
         .make =
             [] {
                 // No height is pushed, yet key 15 is expected as an entry without values and
                 // HeightList as an empty array, so the four picture lists are written together
                 // whatever their lengths.
                 R r = ResultOfType<R>(5, 0, "ok");
                 r.PushFileList(L"a.jpg");
                 r.PushFileList(L"b.jpg");
                 r.PushFormatList(L"JPEG");
                 r.PushWidthList(1);
                 r.PushWidthList(2);
                 r.PushWidthList(3);
                 return r;
             },
         .bag = ResultBag(5,
                          0,
                          "ok",
                          {Vector(12, VT_BSTR, {"a.jpg", "b.jpg"}),
                           Vector(13, VT_BSTR, {"JPEG"}),
                           Vector(14, VT_I4, {1, 2, 3}),
                           Vector(15, VT_EMPTY, {})}),
         .script = ResultObject(kResultTag,
                                5,
                                0,
                                "ok",
                                {{"FileList", Array({"a.jpg", "b.jpg"})},
                                 {"FormatList", Array({"JPEG"})},
                                 {"WidthList", Array({1, 2, 3})},
                                 {"HeightList", Array({})}}),
         .carries = {"FileList", "FormatList", "WidthList", "HeightList"}},
        {.name = "type 7",
         .make =
             [] {
                 R r = ResultOfType<R>(7);
                 // Type 7 puts its values under key 16, as texts.
                 r.PushValueList(L"v");
                 return r;
             },
         .bag = ResultBag(7, 0, "", {Vector(16, VT_BSTR, {"v"})}),
         .script = ResultObject(kResultTag, 7, 0, "", {{"ValueList", Array({"v"})}}),
         .carries = {"ValueList"}},
        {.name = "type 2",
         .make = [] { return ResultOfType<R>(2, 1, "e"); },
         .bag = ResultBag(2, 1, "e"),
         .script = ResultObject(kResultTag, 2, 1, "e")},
        {.name = "type 4",
         .make = [] { return ResultOfType<R>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(kResultTag, 4, 0, "")},
        {.name = "type 6",
         .make = [] { return ResultOfType<R>(6); },
         .bag = ResultBag(6, 0, ""),
         .script = ResultObject(kResultTag, 6, 0, "")},
        {.name = "type 8",
         .make = [] { return ResultOfType<R>(8); },
         .bag = ResultBag(8, 0, ""),
         .script = ResultObject(kResultTag, 8, 0, "")},
        {.name = "type 9", .make = [] { return ResultOfType<R>(9); }, .bag = ResultBag(9, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // Type 9 and the default have no script form and carry no list. Their bags still hold the code
    // 0 and an empty text next to the type.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceQueryMetadata.cpp"});

    // The list is filled under type 1 before the read, so that a replaced or extended list would
    // show.
    R r = ResultOfType<R>(1);
    r.PushStringList(L"keep");
    // With the unknown type 9, the type, the code 4 and the text "vier" are taken from the script,
    // but "x" is not.
    FromScript(r, Plain({{"msgType", 9}, {"Result", 4}, {"ResultString", "vier"}, {"StringList", Array({"x"})}}));
    EXPECT_EQ(r.GetType(), 9);
    EXPECT_EQ(r.GetResult(), 4);
    EXPECT_EQ(r.GetResultString(), "vier");
    // GetStringList is refused under type 9, so the type goes back to 1 first; the list then still
    // holds the single text "keep".
    EXPECT_EQ(Retyped(r, 1).GetStringList(), (Texts{L"keep"}));
}

}  // namespace
