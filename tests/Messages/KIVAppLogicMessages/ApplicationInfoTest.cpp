// Application information query and its result.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageQueryApplicationInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageQueryApplicationInfo;
using Result = CTarselMessageQueryApplicationInfoResult;

// These match the tag strings in the Request and Result tests below. Both tests pass the whole
// list to RunCases, so a renamed script constructor has to change here and in the tag of its test.
const std::vector<std::string> kConstructors{"QueryApplicationInfo", "QueryApplicationInfoResultByType"};

// Each entry pairs a text with the call it belongs to. The field name inside the text, here
// ComponentName, is the same name that a case puts under carries when its type has that field, as
// type 3 does.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get ComponentName.", [](Request& m) { m.GetComponentName(); }},
};

// ComponentNameVec has two "set" entries on purpose: one replaces the list, the other pushes a
// single name, and both share one text. The lambdas drop what the getters return, so values are
// checked by the expectations further down.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get AppName.", [](Result& m) { m.GetAppName(); }},
    {"Unable to set AppName.", [](Result& m) { m.SetAppName(L"x"); }},
    {"Unable to get AppVersion.", [](Result& m) { m.GetAppVersion(); }},
    {"Unable to set AppVersion.", [](Result& m) { m.SetAppVersion(L"x"); }},
    {"Unable to get AppLanguage.", [](Result& m) { m.GetAppLanguage(); }},
    {"Unable to set AppLanguage.", [](Result& m) { m.SetAppLanguage(9); }},
    {"Unable to get ComponentNameVec.", [](Result& m) { m.GetComponentNameVec(); }},
    {"Unable to set ComponentNameVec.", [](Result& m) { m.SetComponentNameVec({L"x"}); }},
    {"Unable to set ComponentNameVec.", [](Result& m) { m.PushComponentNameVec(L"x"); }},
    {"Unable to get ComponentVersion.", [](Result& m) { m.GetComponentVersion(); }},
    {"Unable to set ComponentVersion.", [](Result& m) { m.SetComponentVersion(L"x"); }},
};

// The assertions compare exact member pointer types, so a lost const, a changed return type or an
// added overload stops the build instead of slipping through an implicit conversion.
static_assert(std::is_same_v<decltype(&Request::GetComponentName), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Result::GetAppName), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetAppName), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetAppVersion), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetAppVersion), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetAppLanguage), long (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetAppLanguage), void (Result::*)(long)>);
// The list is handed out by const reference, unlike the strings above, which are returned by
// value. A caller that keeps it longer than the message needs its own copy.
static_assert(
    std::is_same_v<decltype(&Result::GetComponentNameVec), const std::vector<std::wstring>& (Result::*)() const>);
static_assert(
    std::is_same_v<decltype(&Result::SetComponentNameVec), void (Result::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&Result::PushComponentNameVec), void (Result::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Result::GetComponentVersion), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetComponentVersion), void (Result::*)(std::wstring)>);
static_assert(std::is_constructible_v<Result, Request&>);
// A value of this enum type alone must not build a request. Type1 and Type2 do build one without a
// second argument, so they cannot be of this type.
static_assert(!std::is_constructible_v<Request, Request::CTarselMessageQueryApplicationInfoMisc1MessageType>);

TEST(KIVApplicationInfo, Identity)
{
    // The identifiers are spelled out here rather than taken from the classes, so an accidental
    // change in a class cannot agree with itself.
    ExpectIdentities({
        {"CTarselMessageQueryApplicationInfo", "{DB452657-FCBE-492F-A955-0AB8B58BF8AC}", ReadId<Request>},
        {"CTarselMessageQueryApplicationInfoResult", "{00000000-0000-0000-0000-000000000000}", ReadId<Result>},
    });
}

TEST(KIVApplicationInfo, Request)
{
    const std::string tag = "QueryApplicationInfo";
    // Key 0 holds the type and key 10 the component name. For type 3 the bag is therefore 0 -> 3
    // and 10 -> the name, while the script form lists 3 and the name by position; argumentNames
    // covers just what follows the type. Types 0 and 4 sit on either side of the constructed range
    // 1 to 3, and a default request has type -1.
    const Case<Request> cases[] = {
        {.name = "type 1",
         .make = [] { return Request(Request::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 2",
         .make = [] { return Request(Request::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed(tag, {2})},
        {.name = "type 3, a component",
         .make = [] { return Request(Request::Type3, L"Brenner \u00e9"); },
         .bag = {Long(0, 3), Text(10, "Brenner \u00e9")},
         .script = Constructed(tag, {3, "Brenner \u00e9"}),
         .argumentNames = {"ComponentName"},
         .carries = {"ComponentName"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 4", .make = [] { return Retyped(Request(), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageQueryApplicationInfo.cpp"});
    EXPECT_EQ(Request(Request::Type3, L"c").GetComponentName(), L"c");
}

TEST(KIVApplicationInfo, Result)
{
    const std::string tag = "QueryApplicationInfoResultByType";
    // Keys 10 to 14 are name, version, language, component names and component version. They are
    // numbered per class: key 10 is AppName here but ComponentName in the request. An empty
    // component list still writes key 13, as VT_EMPTY instead of VT_BSTR, and still gives the
    // script an empty array.
    const Case<Result> cases[] = {
        {.name = "type 1, name, version and language",
         .make =
             [] {
                 // The type is chosen before the setters run because the fields belong to a type;
                 // 7 and "ok" are the result code and text that every type has in its bag.
                 Result r = ResultOfType<Result>(1, 7, "ok");
                 r.SetAppName(L"Tarsel \u266b");
                 r.SetAppVersion(L"11.0.5721");
                 r.SetAppLanguage(1031);
                 return r;
             },
         .bag = ResultBag(1, 7, "ok", {Text(10, "Tarsel \u266b"), Text(11, "11.0.5721"), Long(12, 1031)}),
         .script = ResultObject(
             tag, 1, 7, "ok", {{"AppName", "Tarsel \u266b"}, {"AppVersion", "11.0.5721"}, {"AppLanguage", 1031}}),
         .carries = {"AppName", "AppVersion", "AppLanguage"}},
        {.name = "type 2, component names",
         .make =
             [] {
                 Result r = ResultOfType<Result>(2);
                 r.SetComponentNameVec({L"a", L"b"});
                 // Pushing after setting must append, so {a, b} becomes {a, b, ü} in that order.
                 r.PushComponentNameVec(L"\u00fc");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(13, VT_BSTR, {"a", "b", "\u00fc"})}),
         .script = ResultObject(tag, 2, 0, "", {{"ComponentNameVec", Array({"a", "b", "\u00fc"})}}),
         .carries = {"ComponentNameVec"}},
        {.name = "type 2, no component names",
         .make = [] { return ResultOfType<Result>(2); },
         .bag = ResultBag(2, 0, "", {Vector(13, VT_EMPTY, {})}),
         .script = ResultObject(tag, 2, 0, "", {{"ComponentNameVec", Array({})}}),
         .carries = {"ComponentNameVec"}},
        {.name = "type 3, a component's version, from its request",
         .make =
             [] {
                 // The result takes its type from the request: nothing sets 3 on r, yet the
                 // expected bag starts with it. The request's component name "c" is not expected
                 // in the bag.
                 Request request(Request::Type3, L"c");
                 Result r(request);
                 r.SetComponentVersion(L"2.1");
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Text(14, "2.1")}),
         .script = ResultObject(tag, 3, 0, "", {{"ComponentVersion", "2.1"}}),
         .carries = {"ComponentVersion"}},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0, -1, "no"); }, .bag = ResultBag(0, -1, "no")},
        {.name = "type 4", .make = [] { return ResultOfType<Result>(4); }, .bag = ResultBag(4, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageQueryApplicationInfo.cpp"});

    // The getters answer under the type that carries their field.
    Result app = ResultOfType<Result>(1);
    app.SetAppName(L"n");
    app.SetAppVersion(L"v");
    app.SetAppLanguage(7);
    EXPECT_EQ(app.GetAppName(), L"n");
    EXPECT_EQ(app.GetAppVersion(), L"v");
    EXPECT_EQ(app.GetAppLanguage(), 7);
    Result component = ResultOfType<Result>(3);
    component.SetComponentVersion(L"c");
    EXPECT_EQ(component.GetComponentVersion(), L"c");
}

TEST(KIVApplicationInfo, ResultDefaultsAndCopies)
{
    // A default result and a copy of a filled one read the same values.
    Result fresh = ResultOfType<Result>(1);
    // No setter has run, so this pins the starting value of a plain number as 0.
    EXPECT_EQ(fresh.GetAppLanguage(), 0);
    EXPECT_EQ(fresh.GetAppName(), L"");

    Result r = ResultOfType<Result>(2, 5, "s");
    r.SetComponentNameVec({L"x", L"y"});
    Tarsel::CTarselMessage* raw = nullptr;
    r.CopyTo(&raw);
    // Ownership of the copy passes to the smart pointer at once, before an expectation or an
    // exception can leave the test.
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // The downcast is unchecked and relies on CopyTo producing an object of the source's own
    // class.
    auto& c = static_cast<Result&>(*copy);
    // The copy has to bring over both the list and the result code and text.
    EXPECT_EQ(c.GetComponentNameVec(), (std::vector<std::wstring>{L"x", L"y"}));
    EXPECT_EQ(c.GetResult(), 5);
    EXPECT_EQ(c.GetResultString(), "s");
}

TEST(KIVApplicationInfo, RequestReadsItsComponentOnlyUnderType3)
{
    // Key 10 is read only when the type just read is 3.
    Request m(Request::Type3, L"kept");
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddWStringValue(10, L"ignored");
    // The surplus key 10 is no error: type 1 needs nothing beyond key 0, so the read succeeds.
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetType(), 1);
    // Switching back to type 3 brings the component name into the bag again, which shows that the
    // read left "kept" in place rather than clearing it or storing "ignored".
    EXPECT_EQ(BagOf(Retyped(m, 3)), (std::vector<BagEntry>{Long(0, 3), Text(10, "kept")}));
}

}  // namespace
