// Preferences and settings messages.
#include "MessageTestDriver.h"

#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicPreferencesNotifyAsync.h"
#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicPreferencesSync.h"
#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicSettingsSync.h"

using namespace TestDriver;

namespace {

// The notification has one name only, as it has no result class here; the two Sync requests each
// have a second name for their result, ending in ResultByType.
const std::vector<std::string> kConstructors{
    "CoreAppLogicPreferencesNotifyAsync",
    "CoreAppLogicPreferencesSync",
    "CoreAppLogicPreferencesSyncResultByType",
    "CoreAppLogicSettingsSync",
    "CoreAppLogicSettingsSyncResultByType",
};

// Each class name and id text is checked against ReadId for the same class. A result has an id of
// its own, separate from that of its request.
TEST(PreferencesSettingsMessages, Identity)
{
    ExpectIdentities({
        {"CTarselMessageCoreAppLogicPreferencesNotifyAsync",
         "{5F6A911E-C057-4F79-9965-A0C18D7B03CF}",
         ReadId<CTarselMessageCoreAppLogicPreferencesNotifyAsync>},
        {"CTarselMessageCoreAppLogicPreferencesSync",
         "{1EFF0FD9-53C8-429B-9718-10B526B17726}",
         ReadId<CTarselMessageCoreAppLogicPreferencesSync>},
        {"CTarselMessageCoreAppLogicPreferencesSyncResult",
         "{857E7931-DA43-44C0-B5DF-9D9ACE10BEE6}",
         ReadId<CTarselMessageCoreAppLogicPreferencesSyncResult>},
        {"CTarselMessageCoreAppLogicSettingsSync",
         "{4F34620A-FDE4-4111-9AC1-C06E91229FBC}",
         ReadId<CTarselMessageCoreAppLogicSettingsSync>},
        {"CTarselMessageCoreAppLogicSettingsSyncResult",
         "{7A10B898-E06D-41A6-8145-CF1AEEB8C058}",
         ReadId<CTarselMessageCoreAppLogicSettingsSyncResult>},
    });
}

TEST(PreferencesSettingsMessages, PreferencesNotify)
{
    using M = CTarselMessageCoreAppLogicPreferencesNotifyAsync;
    // Name and Value go under keys 10 and 11 for every type, including the default of -1, where
    // they are empty texts. Scripts get a constructor for type 1 only. Retyped gives a message
    // with another type and the same fields, which shows that type 2 loses its script form but not
    // its bag entries.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, L"Lautst\u00e4rke", L"80"); },
         .bag = {Long(0, 1), Text(10, "Lautst\u00e4rke"), Text(11, "80")},
         .script = Constructed("CoreAppLogicPreferencesNotifyAsync", {1, "Lautst\u00e4rke", "80"}),
         .argumentNames = {"Name", "Value"}},
        {.name = "type 2 carries both texts in the bag only",
         .make = [] { return Retyped(M(M::Type1, L"n", L"v"), 2); },
         .bag = {Long(0, 2), Text(10, "n"), Text(11, "v")}},
        {.name = "default writes two empty texts",
         .make = [] { return M(); },
         .bag = {Long(0, -1), Text(10, ""), Text(11, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});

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
    // Unlike the notification, this request ties each field to certain types. A row pairs a getter
    // with the error text for a type that lacks the field, and .carries in the cases names the
    // fields that a type does have.
    const std::vector<Accessor<M>> accessors{
        {"Unable to get Name.", [](M& m) { m.GetName(); }},
        {"Unable to get Value.", [](M& m) { m.GetValue(); }},
        {"Unable to get SaveNow.", [](M& m) { m.GetSaveNow(); }},
        {"Unable to get Category.", [](M& m) { m.GetCategory(); }},
    };
    const std::string tag = "CoreAppLogicPreferencesSync";
    // The type decides which fields exist and where the text goes. Types 1 and 2 carry Name at key
    // 10; type 3 carries Name, Value and SaveNow at 10, 11 and 12; types 4 to 6 carry Category at
    // 13; type 7 carries Value alone at 11. In type 3 an empty Value and a false SaveNow are still
    // written. Type 8 starts as a filled type 3, so its bare bag comes from the type and not from
    // empty fields. The default also writes its type alone.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, L"Skin"); },
         .bag = {Long(0, 1), Text(10, "Skin")},
         .script = Constructed(tag, {1, "Skin"}),
         .argumentNames = {"Name"},
         .carries = {"Name"}},
        {.name = "type 2",
         .make = [] { return M(M::Type2, L"Lautst\u00e4rke"); },
         .bag = {Long(0, 2), Text(10, "Lautst\u00e4rke")},
         .script = Constructed(tag, {2, "Lautst\u00e4rke"}),
         .argumentNames = {"Name"},
         .carries = {"Name"}},
        {.name = "type 3, save now",
         .make = [] { return M(M::Type3, L"A", L"B", true); },
         .bag = {Long(0, 3), Text(10, "A"), Text(11, "B"), Bool(12, true)},
         .script = Constructed(tag, {3, "A", "B", true}),
         .argumentNames = {"Name", "Value", "SaveNow"},
         .carries = {"Name", "Value", "SaveNow"}},
        {.name = "type 3, later",
         .make = [] { return M(M::Type3, L"A", L"", false); },
         .bag = {Long(0, 3), Text(10, "A"), Text(11, ""), Bool(12, false)},
         .script = Constructed(tag, {3, "A", "", false}),
         .argumentNames = {"Name", "Value", "SaveNow"},
         .carries = {"Name", "Value", "SaveNow"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, L"Playback"); },
         .bag = {Long(0, 4), Text(13, "Playback")},
         .script = Constructed(tag, {4, "Playback"}),
         .argumentNames = {"Category"},
         .carries = {"Category"}},
        {.name = "type 5",
         .make = [] { return M(M::Type5, L"Library"); },
         .bag = {Long(0, 5), Text(13, "Library")},
         .script = Constructed(tag, {5, "Library"}),
         .argumentNames = {"Category"},
         .carries = {"Category"}},
        {.name = "type 6",
         .make = [] { return M(M::Type6, L"Devices"); },
         .bag = {Long(0, 6), Text(13, "Devices")},
         .script = Constructed(tag, {6, "Devices"}),
         .argumentNames = {"Category"},
         .carries = {"Category"}},
        {.name = "type 7",
         .make = [] { return M(M::Type7, L"on"); },
         .bag = {Long(0, 7), Text(11, "on")},
         .script = Constructed(tag, {7, "on"}),
         .argumentNames = {"Value"},
         .carries = {"Value"}},
        {.name = "type 8 carries nothing",
         .make = [] { return Retyped(M(M::Type3, L"A", L"B", true), 8); },
         .bag = {Long(0, 8)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = accessors,
              .file = "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicPreferencesSync.cpp"});
}

TEST(PreferencesSettingsMessages, PreferencesRequestGettersReturnTheirFields)
{
    using M = CTarselMessageCoreAppLogicPreferencesSync;
    // The same two-argument constructor fills a different field by type: the text lands in Name
    // for type 2, in Category for type 5 and in Value for type 7. Each getter is called only on a
    // type that carries its field.
    M three(M::Type3, L"A", L"B", true);
    EXPECT_EQ(three.GetName(), L"A");
    EXPECT_EQ(three.GetValue(), L"B");
    EXPECT_TRUE(three.GetSaveNow());
    EXPECT_EQ(M(M::Type2, L"N").GetName(), L"N");
    EXPECT_EQ(M(M::Type5, L"C").GetCategory(), L"C");
    EXPECT_EQ(M(M::Type7, L"V").GetValue(), L"V");
}

using R = CTarselMessageCoreAppLogicPreferencesSyncResult;

// A result of the given type holding a value.
R WithValue(long type, std::wstring value)
{
    // The type has to be in place before SetValue, which is tied to it and has its own error text
    // in the accessor list below. The cases call this helper with types 1 and 2, the two that
    // carry Value.
    R r = ResultOfType<R>(type);
    r.SetValue(std::move(value));
    return r;
}

TEST(PreferencesSettingsMessages, PreferencesResult)
{
    // Setters are tied to the type as well as getters, and a Push call shares the error text of
    // the matching Set call. The ItemValueList methods are not listed because they have no type
    // test.
    const std::vector<Accessor<R>> accessors{
        {"Unable to get Value.", [](R& r) { r.GetValue(); }},
        {"Unable to set Value.", [](R& r) { r.SetValue(L"x"); }},
        {"Unable to get SubCategoryList.", [](R& r) { r.GetSubCategoryList(); }},
        {"Unable to set SubCategoryList.", [](R& r) { r.SetSubCategoryList({L"x"}); }},
        {"Unable to set SubCategoryList.", [](R& r) { r.PushSubCategoryList(L"x"); }},
        {"Unable to get ItemNameList.", [](R& r) { r.GetItemNameList(); }},
        {"Unable to set ItemNameList.", [](R& r) { r.SetItemNameList({L"x"}); }},
        {"Unable to set ItemNameList.", [](R& r) { r.PushItemNameList(L"x"); }},
    };
    const std::string tag = "CoreAppLogicPreferencesSyncResultByType";
    // Types 1 and 2 carry Value at key 10, type 4 SubCategoryList at 11 and type 5 ItemNameList at
    // 12. Types 3, 6 and 7 have a script form with no field of their own; type 8 and the default
    // have none at all. The keys are not those of the request, where 10 is Name and 11 is Value.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make = [] { return WithValue(1, L"80"); },
         .bag = ResultBag(1, 0, "", {Text(10, "80")}),
         .script = ResultObject(tag, 1, 0, "", {{"Value", "80"}}),
         .carries = {"Value"}},
        {.name = "type 2",
         .make = [] { return WithValue(2, L"gro\u00df"); },
         .bag = ResultBag(2, 0, "", {Text(10, "gro\u00df")}),
         .script = ResultObject(tag, 2, 0, "", {{"Value", "gro\u00df"}}),
         .carries = {"Value"}},
        {.name = "type 3",
         .make = [] { return ResultOfType<R>(3, E_FAIL, "not saved"); },
         .bag = ResultBag(3, -2147467259L, "not saved"),
         .script = ResultObject(tag, 3, -2147467259L, "not saved")},
        {.name = "type 4",
         .make =
             [] {
                 // The list can only be set once the type is 4. The next case leaves it empty: key
                 // 11 is then still written, but with element type VT_EMPTY instead of VT_BSTR,
                 // and scripts get an empty array rather than a missing field.
                 R r = ResultOfType<R>(4);
                 r.SetSubCategoryList({L"Audio", L"Video"});
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Vector(11, VT_BSTR, {"Audio", "Video"})}),
         .script = ResultObject(tag, 4, 0, "", {{"SubCategoryList", Array({"Audio", "Video"})}}),
         .carries = {"SubCategoryList"}},
        {.name = "type 4, no sub-categories",
         .make = [] { return ResultOfType<R>(4); },
         .bag = ResultBag(4, 0, "", {Vector(11, VT_EMPTY, {})}),
         .script = ResultObject(tag, 4, 0, "", {{"SubCategoryList", Array({})}}),
         .carries = {"SubCategoryList"}},
        {.name = "type 5",
         .make =
             [] {
                 // Push appends to the list, so the two names arrive in call order and need no
                 // SetItemNameList first.
                 R r = ResultOfType<R>(5);
                 r.PushItemNameList(L"Crossfade");
                 r.PushItemNameList(L"Lautst\u00e4rke");
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Vector(12, VT_BSTR, {"Crossfade", "Lautst\u00e4rke"})}),
         .script = ResultObject(tag, 5, 0, "", {{"ItemNameList", Array({"Crossfade", "Lautst\u00e4rke"})}}),
         .carries = {"ItemNameList"}},
        {.name = "type 6",
         .make = [] { return ResultOfType<R>(6); },
         .bag = ResultBag(6, 0, ""),
         .script = ResultObject(tag, 6, 0, "")},
        {.name = "type 7",
         .make = [] { return ResultOfType<R>(7); },
         .bag = ResultBag(7, 0, ""),
         .script = ResultObject(tag, 7, 0, "")},
        {.name = "type 8", .make = [] { return ResultOfType<R>(8); }, .bag = ResultBag(8, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = accessors,
              .file = "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicPreferencesSync.cpp"});
}

TEST(PreferencesSettingsMessages, ResultTakesTheRequestsTypeOnly)
{
    // Type 5 is chosen because a result of that type may be asked for its ItemNameList. The list
    // is empty and the result text blank, so "Library" does not pass from the request into the
    // result.
    CTarselMessageCoreAppLogicPreferencesSync request(CTarselMessageCoreAppLogicPreferencesSync::Type5, L"Library");
    R r(request);
    EXPECT_EQ(r.GetType(), 5);
    EXPECT_EQ(r.GetResultString(), "");
    EXPECT_TRUE(r.GetItemNameList().empty());
}

TEST(PreferencesSettingsMessages, ItemNameListGetterReturnsACopy)
{
    R r = ResultOfType<R>(5);
    r.PushItemNameList(L"a");
    auto list = r.GetItemNameList();
    list.push_back(L"b");
    EXPECT_EQ(r.GetItemNameList(), std::vector<std::wstring>{L"a"});
    // Setting replaces the list and does not append: the earlier "a" is gone and only c and d
    // remain.
    r.SetItemNameList({L"c", L"d"});
    EXPECT_EQ(r.GetItemNameList(), (std::vector<std::wstring>{L"c", L"d"}));
}

TEST(PreferencesSettingsMessages, ScriptObjectOfAnotherTypeLeavesTheListsAlone)
{
    R r = ResultOfType<R>(5);
    r.PushItemNameList(L"kept");
    // Type 4 does not carry ItemNameList, so the array in the script object is passed over, while
    // type, code and text are taken. The list cannot be read as long as the type is 4, so the
    // check below first goes back to type 5.
    FromScript(r, Plain({{"msgType", 4}, {"Result", 7}, {"ResultString", "r"}, {"ItemNameList", Array({"new"})}}));
    EXPECT_EQ(r.GetType(), 4);
    EXPECT_EQ(r.GetResult(), 7);
    EXPECT_EQ(r.GetResultString(), "r");
    // Back on type 5 (a bag without key 12 appends nothing) the list is as it was.
    EXPECT_EQ(Retyped(r, 5).GetItemNameList(), std::vector<std::wstring>{L"kept"});
}

TEST(PreferencesSettingsMessages, MissingListKeyIsNoFailure)
{
    // The bag has the three common keys but not key 11, which type 4 would use for its list. The
    // read still returns S_OK and leaves the list empty. Other fields can be stricter: in the
    // conversion track messages a missing key gives E_FAIL.
    OwnedBag bag;
    bag.info.AddLongValue(0, 4);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    R r;
    EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(r.GetType(), 4);
    EXPECT_TRUE(r.GetSubCategoryList().empty());
}

// ItemValueList belongs to the object but to neither outside form. CopyTo, assignment and the copy
// constructor keep it, while a trip through a bag or a script object loses it. Code that passes a
// result on in either of those forms cannot count on it at the other end.
TEST(PreferencesSettingsMessages, ItemValueListTravelsOnlyWithCopies)
{
    const std::vector<std::wstring> values{L"1", L"\u00e4"};
    R untyped;
    for (const auto& v : values) untyped.PushItemValueList(v);  // no type test, also for type -1
    EXPECT_EQ(untyped.GetItemValueList(), values);

    // Type 4 and a sub-category give the bag and script trips something that does arrive, so an
    // empty ItemValueList afterwards cannot be put down to a failed read.
    R r = ResultOfType<R>(4);
    r.SetSubCategoryList({L"s"});
    r.SetItemValueList(values);

    // CopyTo hands back a new object through a base class pointer, and the caller has to delete
    // it. ASSERT_NE ends the test on null, before the pointer is used; the dynamic_cast is needed
    // because the getter belongs to R.
    Tarsel::CTarselMessage* copy = nullptr;
    r.CopyTo(&copy);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(dynamic_cast<R*>(copy)->GetItemValueList(), values);
    delete copy;
    R assigned;
    assigned = r;
    EXPECT_EQ(assigned.GetItemValueList(), values);
    EXPECT_EQ(R(r).GetItemValueList(), values);

    // Writes r to a bag and reads it into a fresh result, which takes its type from the bag.
    // SubCategoryList comes back; the values do not.
    OwnedBag bag;
    std::string name;
    r.GetMessageInfo(bag.info, name);
    R fromBag;
    EXPECT_EQ(fromBag.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(fromBag.GetSubCategoryList(), std::vector<std::wstring>{L"s"});
    EXPECT_TRUE(fromBag.GetItemValueList().empty());

    // The same trip by way of scripts: ToScript builds the object, ObjectToReadBack turns it into
    // one that can be read, and FromScript fills a fresh result from it.
    Host::Value built = ToScript(r, kConstructors);
    R fromScript;
    FromScript(fromScript, ObjectToReadBack(built, {}));
    EXPECT_EQ(fromScript.GetSubCategoryList(), std::vector<std::wstring>{L"s"});
    EXPECT_TRUE(fromScript.GetItemValueList().empty());
}

TEST(PreferencesSettingsMessages, Settings)
{
    using M = CTarselMessageCoreAppLogicSettingsSync;
    // CompID goes under key 10 for every type, and as an empty text by default. Only type 1 has a
    // script constructor.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, L"{Wiedergabe}"); },
         .bag = {Long(0, 1), Text(10, "{Wiedergabe}")},
         .script = Constructed("CoreAppLogicSettingsSync", {1, "{Wiedergabe}"}),
         .argumentNames = {"CompID"}},
        {.name = "type 2 carries CompID in the bag only",
         .make = [] { return Retyped(M(M::Type1, L"c"), 2); },
         .bag = {Long(0, 2), Text(10, "c")}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1), Text(10, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});

    using SR = CTarselMessageCoreAppLogicSettingsSyncResult;
    // This result has no fields of its own, so its bag holds just type, code and text for every
    // type. Type 1 alone has a script form.
    const Case<SR> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 M request(M::Type1, L"c");
                 SR r(request);
                 // E_FAIL is 0x80004005, which reads as -2147467259 in a signed 32-bit long. That
                 // is the number the expected bag and script object use.
                 r.SetResult(E_FAIL);
                 r.SetResultString("unknown component");
                 return r;
             },
         .bag = ResultBag(1, -2147467259L, "unknown component"),
         .script = ResultObject("CoreAppLogicSettingsSyncResultByType", 1, -2147467259L, "unknown component")},
        {.name = "type 2", .make = [] { return Retyped(SR(), 2); }, .bag = ResultBag(2, 0, "")},
        {.name = "default", .make = [] { return SR(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results, {.constructors = kConstructors});
}

TEST(PreferencesSettingsMessages, SettingsOfAnotherTypeKeepsCompIDFromScript)
{
    using M = CTarselMessageCoreAppLogicSettingsSync;
    // The type changes to 2, but CompID is read from a script object for type 1 only, so "other"
    // is ignored and "keep" stays.
    M m(M::Type1, L"keep");
    FromScript(m, Plain({{"msgType", 2}, {"CompID", "other"}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetCompID(), L"keep");
}

// A type that scripts do not know can still be read from a script object and sent through a bag,
// each time with its code and text. Only the way out to scripts is closed: ToScript gives null for
// type 3.
TEST(PreferencesSettingsMessages, SettingsResultBagAndScriptOfUnknownType)
{
    using SR = CTarselMessageCoreAppLogicSettingsSyncResult;
    SR r;
    FromScript(r, Plain({{"msgType", 3}, {"Result", 5}, {"ResultString", "three"}}));
    EXPECT_EQ(r.GetType(), 3);
    EXPECT_EQ(r.GetResult(), 5);
    EXPECT_EQ(r.GetResultString(), "three");
    EXPECT_EQ(ToScript(r, kConstructors), Host::Value(Host::Null{}));

    // Unlike the script form, the bag has no type test, so code 5 and the text "three" survive the
    // trip into a fresh result.
    OwnedBag bag;
    std::string name;
    EXPECT_EQ(r.GetMessageInfo(bag.info, name), S_OK);
    SR back;
    EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(back.GetResult(), 5);
    EXPECT_EQ(back.GetResultString(), "three");
}

}  // namespace
