// Preferences and settings messages.
#include "MessageTestDriver.h"

#include "CoreAppLogicMessages/TarselMessageCoreAppLogicPreferencesNotifyAsync.h"
#include "CoreAppLogicMessages/TarselMessageCoreAppLogicPreferencesSync.h"
#include "CoreAppLogicMessages/TarselMessageCoreAppLogicSettingsSync.h"

using namespace TestDriver;

namespace {

const std::vector<std::string> kConstructors{
    "CoreAppLogicPreferencesNotifyAsync", "CoreAppLogicPreferencesSync", "CoreAppLogicPreferencesSyncResultByType",
    "CoreAppLogicSettingsSync",           "CoreAppLogicSettingsSyncResultByType",
};

TEST(PreferencesSettingsMessages, Identity)
{
    struct Expected {
        std::function<std::pair<GUID, std::string>()> id;
        GUID guid;
        std::string name;
    };
    auto idOf = [](const Tarsel::CTarselMessage& m) {
        std::pair<GUID, std::string> out;
        EXPECT_EQ(m.GetMessageId(out.first, out.second), S_OK);
        return out;
    };
    const Expected table[] = {
        {[&] { return idOf(CTarselMessageCoreAppLogicPreferencesNotifyAsync()); },
         {0x5F6A911E, 0xC057, 0x4F79, {0x99, 0x65, 0xA0, 0xC1, 0x8D, 0x7B, 0x03, 0xCF}},
         "CTarselMessageCoreAppLogicPreferencesNotifyAsync"},
        {[&] { return idOf(CTarselMessageCoreAppLogicPreferencesSync()); },
         {0x1EFF0FD9, 0x53C8, 0x429B, {0x97, 0x18, 0x10, 0xB5, 0x26, 0xB1, 0x77, 0x26}},
         "CTarselMessageCoreAppLogicPreferencesSync"},
        {[&] { return idOf(CTarselMessageCoreAppLogicPreferencesSyncResult()); },
         {0x857E7931, 0xDA43, 0x44C0, {0xB5, 0xDF, 0x9D, 0x9A, 0xCE, 0x10, 0xBE, 0xE6}},
         "CTarselMessageCoreAppLogicPreferencesSyncResult"},
        {[&] { return idOf(CTarselMessageCoreAppLogicSettingsSync()); },
         {0x4F34620A, 0xFDE4, 0x4111, {0x9A, 0xC1, 0xC0, 0x6E, 0x91, 0x22, 0x9F, 0xBC}},
         "CTarselMessageCoreAppLogicSettingsSync"},
        {[&] { return idOf(CTarselMessageCoreAppLogicSettingsSyncResult()); },
         {0x7A10B898, 0xE06D, 0x41A6, {0x81, 0x45, 0xCF, 0x1A, 0xEE, 0xB8, 0xC0, 0x58}},
         "CTarselMessageCoreAppLogicSettingsSyncResult"},
    };
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        auto [guid, name] = e.id();
        EXPECT_TRUE(guid == e.guid);
        EXPECT_EQ(name, e.name);
    }
}

TEST(PreferencesSettingsMessages, PreferencesNotify)
{
    using M = CTarselMessageCoreAppLogicPreferencesNotifyAsync;
    const Case<M> cases[] = {
        {"type 1", [] { return M(M::Type1, L"Lautst\u00e4rke", L"80"); },
         {Long(0, 1), Text(10, "Lautst\u00e4rke"), Text(11, "80")},
         Constructed("CoreAppLogicPreferencesNotifyAsync", {1, "Lautst\u00e4rke", "80"}), {"Name", "Value"}},
        {"type 2 carries both texts in the bag only", [] { return Retyped(M(M::Type1, L"n", L"v"), 2); },
         {Long(0, 2), Text(10, "n"), Text(11, "v")}, Host::Null{}},
        {"default writes two empty texts", [] { return M(); }, {Long(0, -1), Text(10, ""), Text(11, "")},
         Host::Null{}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    M m(M::Type1, L"name", L"value");
    EXPECT_EQ(m.GetName(), L"name");
    EXPECT_EQ(m.GetValue(), L"value");
    M other = Retyped(m, 5);  // no type test
    EXPECT_EQ(other.GetName(), L"name");
    EXPECT_EQ(other.GetValue(), L"value");
}

TEST(PreferencesSettingsMessages, PreferencesRequest)
{
    using M = CTarselMessageCoreAppLogicPreferencesSync;
    const Throwing<M> name{"Unable to get Name.", [](M& m) { m.GetName(); }};
    const Throwing<M> value{"Unable to get Value.", [](M& m) { m.GetValue(); }};
    const Throwing<M> saveNow{"Unable to get SaveNow.", [](M& m) { m.GetSaveNow(); }};
    const Throwing<M> category{"Unable to get Category.", [](M& m) { m.GetCategory(); }};
    const std::string tag = "CoreAppLogicPreferencesSync";
    const Case<M> cases[] = {
        {"type 1", [] { return M(M::Type1, L"Skin"); }, {Long(0, 1), Text(10, "Skin")}, Constructed(tag, {1, "Skin"}),
         {"Name"}, {value, saveNow, category}},
        {"type 2", [] { return M(M::Type2, L"Lautst\u00e4rke"); }, {Long(0, 2), Text(10, "Lautst\u00e4rke")},
         Constructed(tag, {2, "Lautst\u00e4rke"}), {"Name"}, {value, saveNow, category}},
        {"type 3, save now", [] { return M(M::Type3, L"A", L"B", true); },
         {Long(0, 3), Text(10, "A"), Text(11, "B"), Bool(12, true)}, Constructed(tag, {3, "A", "B", true}),
         {"Name", "Value", "SaveNow"}, {category}},
        {"type 3, later", [] { return M(M::Type3, L"A", L"", false); },
         {Long(0, 3), Text(10, "A"), Text(11, ""), Bool(12, false)}, Constructed(tag, {3, "A", "", false}),
         {"Name", "Value", "SaveNow"}, {category}},
        {"type 4", [] { return M(M::Type4, L"Playback"); }, {Long(0, 4), Text(13, "Playback")},
         Constructed(tag, {4, "Playback"}), {"Category"}, {name, value, saveNow}},
        {"type 5", [] { return M(M::Type5, L"Library"); }, {Long(0, 5), Text(13, "Library")},
         Constructed(tag, {5, "Library"}), {"Category"}, {name, value, saveNow}},
        {"type 6", [] { return M(M::Type6, L"Devices"); }, {Long(0, 6), Text(13, "Devices")},
         Constructed(tag, {6, "Devices"}), {"Category"}, {name, value, saveNow}},
        {"type 7", [] { return M(M::Type7, L"on"); }, {Long(0, 7), Text(11, "on")}, Constructed(tag, {7, "on"}),
         {"Value"}, {name, saveNow, category}},
        {"type 8 carries nothing", [] { return Retyped(M(M::Type3, L"A", L"B", true), 8); }, {Long(0, 8)},
         Host::Null{}, {}, {name, value, saveNow, category}},
        {"default", [] { return M(); }, {Long(0, -1)}, Host::Null{}, {}, {name, value, saveNow, category}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);
}

TEST(PreferencesSettingsMessages, PreferencesRequestGettersReturnTheirFields)
{
    using M = CTarselMessageCoreAppLogicPreferencesSync;
    M three(M::Type3, L"A", L"B", true);
    EXPECT_EQ(three.GetName(), L"A");
    EXPECT_EQ(three.GetValue(), L"B");
    EXPECT_TRUE(three.GetSaveNow());
    EXPECT_EQ(M(M::Type2, L"N").GetName(), L"N");
    EXPECT_EQ(M(M::Type5, L"C").GetCategory(), L"C");
    EXPECT_EQ(M(M::Type7, L"V").GetValue(), L"V");
}

using R = CTarselMessageCoreAppLogicPreferencesSyncResult;

// A result answering a request of the given type.
R Answer(long type, long code = 0, std::string text = "")
{
    R r = Retyped(R(), type);
    r.SetResult(code);
    r.SetResultString(std::move(text));
    return r;
}

TEST(PreferencesSettingsMessages, PreferencesResult)
{
    const Throwing<R> getValue{"Unable to get Value.", [](R& r) { r.GetValue(); }};
    const Throwing<R> setValue{"Unable to set Value.", [](R& r) { r.SetValue(L"x"); }};
    const Throwing<R> getSub{"Unable to get SubCategoryList.", [](R& r) { r.GetSubCategoryList(); }};
    const Throwing<R> setSub{"Unable to set SubCategoryList.", [](R& r) { r.SetSubCategoryList({L"x"}); }};
    const Throwing<R> pushSub{"Unable to set SubCategoryList.", [](R& r) { r.PushSubCategoryList(L"x"); }};
    const Throwing<R> getItems{"Unable to get ItemNameList.", [](R& r) { r.GetItemNameList(); }};
    const Throwing<R> setItems{"Unable to set ItemNameList.", [](R& r) { r.SetItemNameList({L"x"}); }};
    const Throwing<R> pushItems{"Unable to set ItemNameList.", [](R& r) { r.PushItemNameList(L"x"); }};
    const std::vector<Throwing<R>> lists{getSub, setSub, pushSub, getItems, setItems, pushItems};
    const std::vector<Throwing<R>> all{getValue, setValue, getSub, setSub, pushSub, getItems, setItems, pushItems};
    const std::string ctor = "CoreAppLogicPreferencesSyncResultByType";

    auto withValue = [](long type, std::wstring v) {
        R r = Answer(type);
        r.SetValue(std::move(v));
        return r;
    };
    const Case<R> cases[] = {
        {"type 1", [&] { return withValue(1, L"80"); }, {Long(0, 1), Long(1, 0), Text(2, ""), Text(10, "80")},
         Constructed(ctor, {1}, {{"Result", 0}, {"ResultString", ""}, {"Value", "80"}}), {}, lists},
        {"type 2", [&] { return withValue(2, L"gro\u00df"); }, {Long(0, 2), Long(1, 0), Text(2, ""), Text(10, "gro\u00df")},
         Constructed(ctor, {2}, {{"Result", 0}, {"ResultString", ""}, {"Value", "gro\u00df"}}), {}, lists},
        {"type 3", [] { return Answer(3, E_FAIL, "not saved"); },
         {Long(0, 3), Long(1, -2147467259L), Text(2, "not saved")},
         Constructed(ctor, {3}, {{"Result", -2147467259L}, {"ResultString", "not saved"}}), {}, all},
        {"type 4", [] {
             R r = Answer(4);
             r.SetSubCategoryList({L"Audio", L"Video"});
             return r;
         },
         {Long(0, 4), Long(1, 0), Text(2, ""), Vector(11, VT_BSTR, {"Audio", "Video"})},
         Constructed(ctor, {4}, {{"Result", 0}, {"ResultString", ""}, {"SubCategoryList", Array({"Audio", "Video"})}}),
         {}, {getValue, setValue, getItems, setItems, pushItems}},
        {"type 4, no sub-categories", [] { return Answer(4); },
         {Long(0, 4), Long(1, 0), Text(2, ""), Vector(11, VT_EMPTY, {})},
         Constructed(ctor, {4}, {{"Result", 0}, {"ResultString", ""}, {"SubCategoryList", Array({})}})},
        {"type 5", [] {
             R r = Answer(5);
             r.PushItemNameList(L"Crossfade");
             r.PushItemNameList(L"Lautst\u00e4rke");
             return r;
         },
         {Long(0, 5), Long(1, 0), Text(2, ""), Vector(12, VT_BSTR, {"Crossfade", "Lautst\u00e4rke"})},
         Constructed(ctor, {5},
                     {{"Result", 0}, {"ResultString", ""}, {"ItemNameList", Array({"Crossfade", "Lautst\u00e4rke"})}}),
         {}, {getValue, setValue, getSub, setSub, pushSub}},
        {"type 6", [] { return Answer(6); }, {Long(0, 6), Long(1, 0), Text(2, "")},
         Constructed(ctor, {6}, {{"Result", 0}, {"ResultString", ""}}), {}, all},
        {"type 7", [] { return Answer(7); }, {Long(0, 7), Long(1, 0), Text(2, "")},
         Constructed(ctor, {7}, {{"Result", 0}, {"ResultString", ""}}), {}, all},
        {"type 8", [] { return Answer(8); }, {Long(0, 8), Long(1, 0), Text(2, "")}, Host::Null{}, {}, all},
        {"default", [] { return R(); }, {Long(0, -1), Long(1, 0), Text(2, "")}, Host::Null{}, {}, all},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);
}

TEST(PreferencesSettingsMessages, ResultTakesTheRequestsTypeOnly)
{
    CTarselMessageCoreAppLogicPreferencesSync request(CTarselMessageCoreAppLogicPreferencesSync::Type5, L"Library");
    R r(request);
    EXPECT_EQ(r.GetType(), 5);
    EXPECT_EQ(r.GetResultString(), "");
    EXPECT_TRUE(r.GetItemNameList().empty());
}

TEST(PreferencesSettingsMessages, ItemNameListGetterReturnsACopy)
{
    R r = Answer(5);
    r.PushItemNameList(L"a");
    auto list = r.GetItemNameList();
    list.push_back(L"b");
    EXPECT_EQ(r.GetItemNameList(), std::vector<std::wstring>{L"a"});
    r.SetItemNameList({L"c", L"d"});
    EXPECT_EQ(r.GetItemNameList(), (std::vector<std::wstring>{L"c", L"d"}));
}

TEST(PreferencesSettingsMessages, ScriptListReplacesTheWholeSubCategoryList)
{
    R r = Answer(4);
    r.SetSubCategoryList({L"one", L"two", L"three"});
    FromScript(r, Plain({{"msgType", 4}, {"Result", 0}, {"ResultString", ""}, {"SubCategoryList", Array({"x", "y"})}}));
    EXPECT_EQ(r.GetSubCategoryList(), (std::vector<std::wstring>{L"x", L"y"}));
}

TEST(PreferencesSettingsMessages, ScriptObjectOfAnotherTypeLeavesTheListsAlone)
{
    R r = Answer(5);
    r.PushItemNameList(L"kept");
    FromScript(r, Plain({{"msgType", 4}, {"Result", 7}, {"ResultString", "r"}, {"ItemNameList", Array({"new"})}}));
    EXPECT_EQ(r.GetType(), 4);
    EXPECT_EQ(r.GetResult(), 7);
    EXPECT_EQ(r.GetResultString(), "r");
    // Back on type 5 (a bag without key 12 appends nothing) the list is as it was.
    EXPECT_EQ(Retyped(r, 5).GetItemNameList(), std::vector<std::wstring>{L"kept"});
}

TEST(PreferencesSettingsMessages, MissingListKeyIsNoFailure)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 4);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    R r;
    EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(r.GetType(), 4);
    EXPECT_TRUE(r.GetSubCategoryList().empty());
}

TEST(PreferencesSettingsMessages, ItemValueListTravelsOnlyWithCopies)
{
    const std::vector<std::wstring> values{L"1", L"\u00e4"};
    R untyped;
    for (const auto& v : values) untyped.PushItemValueList(v);  // no type test, also for type -1
    EXPECT_EQ(untyped.GetItemValueList(), values);

    R r = Answer(4);
    r.SetSubCategoryList({L"s"});
    r.SetItemValueList(values);

    Tarsel::CTarselMessage* copy = nullptr;
    r.CopyTo(&copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dynamic_cast<R*>(copy)->GetItemValueList(), values);
    delete copy;
    R assigned;
    assigned = r;
    EXPECT_EQ(assigned.GetItemValueList(), values);
    EXPECT_EQ(R(r).GetItemValueList(), values);

    OwnedBag bag;
    std::string name;
    r.GetMessageInfo(bag.info, name);
    R fromBag;
    EXPECT_EQ(fromBag.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(fromBag.GetSubCategoryList(), std::vector<std::wstring>{L"s"});
    EXPECT_TRUE(fromBag.GetItemValueList().empty());

    Host::Value built = ToScript(r, kConstructors);
    R fromScript;
    FromScript(fromScript, ObjectToReadBack(built, {}));
    EXPECT_EQ(fromScript.GetSubCategoryList(), std::vector<std::wstring>{L"s"});
    EXPECT_TRUE(fromScript.GetItemValueList().empty());
}

TEST(PreferencesSettingsMessages, Settings)
{
    using M = CTarselMessageCoreAppLogicSettingsSync;
    const Case<M> cases[] = {
        {"type 1", [] { return M(M::Type1, L"{Wiedergabe}"); }, {Long(0, 1), Text(10, "{Wiedergabe}")},
         Constructed("CoreAppLogicSettingsSync", {1, "{Wiedergabe}"}), {"CompID"}},
        {"type 2 carries CompID in the bag only", [] { return Retyped(M(M::Type1, L"c"), 2); },
         {Long(0, 2), Text(10, "c")}, Host::Null{}},
        {"default", [] { return M(); }, {Long(0, -1), Text(10, "")}, Host::Null{}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    using SR = CTarselMessageCoreAppLogicSettingsSyncResult;
    const Case<SR> results[] = {
        {"type 1", [] {
             M request(M::Type1, L"c");
             SR r(request);
             r.SetResult(E_FAIL);
             r.SetResultString("unknown component");
             return r;
         },
         {Long(0, 1), Long(1, -2147467259L), Text(2, "unknown component")},
         Constructed("CoreAppLogicSettingsSyncResultByType", {1},
                     {{"Result", -2147467259L}, {"ResultString", "unknown component"}})},
        {"type 2", [] { return Retyped(SR(), 2); }, {Long(0, 2), Long(1, 0), Text(2, "")}, Host::Null{}},
        {"default", [] { return SR(); }, {Long(0, -1), Long(1, 0), Text(2, "")}, Host::Null{}},
    };
    for (const auto& c : results) RunCase(c, kConstructors);
}

TEST(PreferencesSettingsMessages, SettingsOfAnotherTypeKeepsCompIDFromScript)
{
    using M = CTarselMessageCoreAppLogicSettingsSync;
    M m(M::Type1, L"keep");
    FromScript(m, Plain({{"msgType", 2}, {"CompID", "other"}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetCompID(), L"keep");
}

TEST(PreferencesSettingsMessages, SettingsResultBagAndScriptOfUnknownType)
{
    using SR = CTarselMessageCoreAppLogicSettingsSyncResult;
    SR r;
    FromScript(r, Plain({{"msgType", 3}, {"Result", 5}, {"ResultString", "three"}}));
    EXPECT_EQ(r.GetType(), 3);
    EXPECT_EQ(r.GetResult(), 5);
    EXPECT_EQ(r.GetResultString(), "three");
    EXPECT_EQ(ToScript(r, kConstructors), Host::Value(Host::Null{}));

    OwnedBag bag;
    std::string name;
    EXPECT_EQ(r.GetMessageInfo(bag.info, name), S_OK);
    SR back;
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(back.GetResult(), 5);
    EXPECT_EQ(back.GetResultString(), "three");
}

}  // namespace
