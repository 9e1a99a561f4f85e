// Global delivery properties and status notices.
#include "MessageTestDriver.h"

#include "Messages/EmdAppLogicMessages/TarselMessageEmdGlobalDeliveryProperties.h"
#include "Messages/EmdAppLogicMessages/TarselMessageEmdGlobalDeliveryStatusNotification.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Global = CTarselMessageEmdGlobalDeliveryProperties;
using GlobalResult = CTarselMessageEmdGlobalDeliveryPropertiesResult;
using GlobalStatus = CTarselMessageEmdGlobalDeliveryStatusNotification;

// Script names of the three classes, handed to every RunCases call in this file. The same
// spellings come back as the first argument of Constructed and as the tag of ResultObject, so a
// renamed constructor has to be changed in both places. The result's name ends in ResultByType,
// unlike its class name.
const std::vector<std::string> kConstructors{
    "EmdGlobalDeliveryProperties", "EmdGlobalDeliveryPropertiesResultByType", "EmdGlobalDeliveryStatusNotification"};

// Each row pairs a refusal text with the call that produces it under a type without the field. The
// field name in the text matches the names listed under .carries in the cases, where types 3 and 5
// are the ones that list any.
const std::vector<Accessor<Global>> kRequestAccessors{
    {"Unable to get Path.", [](Global& m) { m.GetPath(); }},
    {"Unable to get Proxy.", [](Global& m) { m.GetProxy(); }},
};
const std::vector<Accessor<GlobalResult>> kResultAccessors{
    {"Unable to get NumGroups.", [](GlobalResult& m) { m.GetNumGroups(); }},
    {"Unable to set NumGroups.", [](GlobalResult& m) { m.SetNumGroups(9); }},
    {"Unable to get Groups.", [](GlobalResult& m) { m.GetGroups(); }},
    {"Unable to set Groups.", [](GlobalResult& m) { m.SetGroups({9}); }},
    {"Unable to set Groups.", [](GlobalResult& m) { m.PushGroups(9); }},
    {"Unable to get Path.", [](GlobalResult& m) { m.GetPath(); }},
    {"Unable to set Path.", [](GlobalResult& m) { m.SetPath(L"x"); }},
    {"Unable to get Proxy.", [](GlobalResult& m) { m.GetProxy(); }},
    {"Unable to set Proxy.", [](GlobalResult& m) { m.SetProxy(L"x"); }},
};
// The notification takes its fields through the constructor, so the table has getters and no
// setters.
const std::vector<Accessor<GlobalStatus>> kStatusAccessors{
    {"Unable to get Result.", [](GlobalStatus& m) { m.GetResult(); }},
    {"Unable to get ResultString.", [](GlobalStatus& m) { m.GetResultString(); }},
    {"Unable to get ResultInfo.", [](GlobalStatus& m) { m.GetResultInfo(); }},
};

// Comparing the exact member pointer type pins more than the return type. The check also breaks if
// the method loses its const, gains an overload, becomes noexcept, or moves to a base class,
// because the pointer would then be ambiguous or name another type.
static_assert(std::is_same_v<decltype(&Global::GetPath), std::wstring (Global::*)() const>);
static_assert(std::is_same_v<decltype(&Global::GetProxy), std::wstring (Global::*)() const>);
static_assert(std::is_same_v<decltype(&GlobalResult::GetNumGroups), long (GlobalResult::*)() const>);
static_assert(std::is_same_v<decltype(&GlobalResult::SetNumGroups), void (GlobalResult::*)(long)>);
// The list is returned by const reference, while the text getters return a wstring by value.
static_assert(std::is_same_v<decltype(&GlobalResult::GetGroups), const std::vector<long>& (GlobalResult::*)() const>);
static_assert(std::is_same_v<decltype(&GlobalResult::SetGroups), void (GlobalResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&GlobalResult::PushGroups), void (GlobalResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&GlobalResult::GetPath), std::wstring (GlobalResult::*)() const>);
static_assert(std::is_same_v<decltype(&GlobalResult::SetPath), void (GlobalResult::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&GlobalResult::GetProxy), std::wstring (GlobalResult::*)() const>);
static_assert(std::is_same_v<decltype(&GlobalResult::SetProxy), void (GlobalResult::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&GlobalStatus::GetResult), long (GlobalStatus::*)() const>);
static_assert(std::is_same_v<decltype(&GlobalStatus::GetResultString), std::wstring (GlobalStatus::*)() const>);
static_assert(std::is_same_v<decltype(&GlobalStatus::GetResultInfo), std::wstring (GlobalStatus::*)() const>);
// The request's base is parameterized with its result class, which ties the two together. The
// notification derives from the asynchronous base, which names no result.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<GlobalResult>, Global>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, GlobalStatus>);
// The cases below write types as bare numbers and cast them to the enumeration, and the same
// numbers are expected in property 0 of the bag. Renumbering an enumerator would therefore change
// the stored form.
static_assert(Global::Type1 == 1 && Global::Type2 == 2 && Global::Type3 == 3 && Global::Type4 == 4 &&
              Global::Type5 == 5 && Global::Type6 == 6);
static_assert(GlobalStatus::Type1 == 1 && GlobalStatus::Type2 == 2 && GlobalStatus::Type3 == 3 &&
              GlobalStatus::Type4 == 4);

// Ties each class name to its fixed identifier. The expected strings are written out here and not
// taken from the classes, so a changed identifier shows up as a failure.
TEST(EmdGlobalPropertiesStatus, Identity)
{
    ExpectIdentities({
        {"CTarselMessageEmdGlobalDeliveryProperties", "{EF1B7E09-AE6C-4D54-9308-8687C19B2581}", ReadId<Global>},
        {"CTarselMessageEmdGlobalDeliveryPropertiesResult",
         "{5343CE53-A098-487B-A0CA-6EE2A3FF5E11}",
         ReadId<GlobalResult>},
        {"CTarselMessageEmdGlobalDeliveryStatusNotification",
         "{C7CBCC8C-9C11-457D-9B63-36B9195DBBA9}",
         ReadId<GlobalStatus>},
    });
}

// Types 1, 2, 4 and 6 hold nothing but the type in property 0. Type 3 adds Path in property 10 and
// type 5 adds Proxy in property 11, so the two texts never share a number. Types 0 and 7 lie just
// outside the range and, like the default type -1, leave the type alone in the bag.
TEST(EmdGlobalPropertiesStatus, Request)
{
    const Case<Global> cases[] = {
        {.name = "types without fields",
         .types = {1, 2, 4, 6},
         .makeOf =
             [](long t) {
                 // The constructor takes the enumeration, and a long does not convert to it
                 // implicitly. kType in the expected bag and script stands for whichever t is
                 // being run.
                 return Global(static_cast<Global::CTarselMessageEmdGlobalDeliveryPropertiesMessageType>(t));
             },
         .bag = {Long(0, kType)},
         .script = Constructed("EmdGlobalDeliveryProperties", {kType})},
        {.name = "type 3",
         .make = [] { return Global(Global::Type3, L"D:\\Downloads \u00e4"); },
         .bag = {Long(0, 3), Text(10, "D:\\Downloads \u00e4")},
         .script = Constructed("EmdGlobalDeliveryProperties", {3, "D:\\Downloads \u00e4"}),
         .argumentNames = {"Path"},
         .carries = {"Path"}},
        {.name = "type 5",
         .make = [] { return Global(Global::Type5, L"proxy:8080"); },
         .bag = {Long(0, 5), Text(11, "proxy:8080")},
         .script = Constructed("EmdGlobalDeliveryProperties", {5, "proxy:8080"}),
         .argumentNames = {"Proxy"},
         .carries = {"Proxy"}},
        {.name = "type 0", .make = [] { return Retyped(Global(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 7", .make = [] { return Retyped(Global(), 7); }, .bag = {Long(0, 7)}},
        {.name = "default", .make = [] { return Global(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdGlobalDeliveryProperties.cpp"});
}

TEST(EmdGlobalPropertiesStatus, Result)
{
    const std::string tag = "EmdGlobalDeliveryPropertiesResultByType";
    // The result numbers its fields on its own: NumGroups 10, Groups 11, Path 12, Proxy 13,
    // whereas the request keeps Path in 10 and Proxy in 11. Types 3 and 5, whose requests send a
    // value, answer with just the result code and text; types 4 and 6 hand the values back. An
    // empty group list is still written to property 11, as VT_EMPTY and not as VT_I4, while the
    // script object shows an empty array.
    const Case<GlobalResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 GlobalResult r = ResultOfType<GlobalResult>(1, 0, "n");
                 // The type has to be in place before the setter runs, since SetNumGroups is
                 // refused under a type that does not carry NumGroups.
                 r.SetNumGroups(4);
                 return r;
             },
         .bag = ResultBag(1, 0, "n", {Long(10, 4)}),
         .script = ResultObject(tag, 1, 0, "n", {{"NumGroups", 4}}),
         .carries = {"NumGroups"}},
        {.name = "type 2",
         .make =
             [] {
                 GlobalResult r = ResultOfType<GlobalResult>(2);
                 r.SetGroups({1, 2});
                 // The pushed value lands behind those already set: {1, 2} followed by 7 is
                 // expected as {1, 2, 7} in both the bag and the script.
                 r.PushGroups(7);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_I4, {1, 2, 7})}),
         .script = ResultObject(tag, 2, 0, "", {{"Groups", Array({1, 2, 7})}}),
         .carries = {"Groups"}},
        {.name = "type 2, no groups",
         .make = [] { return ResultOfType<GlobalResult>(2); },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_EMPTY, {})}),
         .script = ResultObject(tag, 2, 0, "", {{"Groups", Array({})}}),
         .carries = {"Groups"}},
        {.name = "type 3",
         .make = [] { return ResultOfType<GlobalResult>(3, 1, "set"); },
         .bag = ResultBag(3, 1, "set"),
         .script = ResultObject(tag, 3, 1, "set")},
        {.name = "type 4",
         .make =
             [] {
                 GlobalResult r = ResultOfType<GlobalResult>(4);
                 r.SetPath(L"E:\\x");
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Text(12, "E:\\x")}),
         .script = ResultObject(tag, 4, 0, "", {{"Path", "E:\\x"}}),
         .carries = {"Path"}},
        {.name = "type 5",
         .make = [] { return ResultOfType<GlobalResult>(5, 2, "p"); },
         .bag = ResultBag(5, 2, "p"),
         .script = ResultObject(tag, 5, 2, "p")},
        {.name = "type 6",
         .make =
             [] {
                 GlobalResult r = ResultOfType<GlobalResult>(6);
                 r.SetProxy(L"p:1");
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Text(13, "p:1")}),
         .script = ResultObject(tag, 6, 0, "", {{"Proxy", "p:1"}}),
         .carries = {"Proxy"}},
        {.name = "type 7", .make = [] { return ResultOfType<GlobalResult>(7); }, .bag = ResultBag(7, 0, "")},
        {.name = "default", .make = [] { return GlobalResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdGlobalDeliveryProperties.cpp"});
}

TEST(EmdGlobalPropertiesStatus, Notification)
{
    const std::string tag = "EmdGlobalDeliveryStatusNotification";
    // Types 2 and 4 carry the result code and both texts in properties 10 to 12; types 1 and 3
    // carry the type alone. The type 4 case shows that a zero code and an empty ResultInfo are
    // still written, as Long(10, 0) and Text(12, ""), and are not left out.
    const Case<GlobalStatus> cases[] = {
        {.name = "type 1",
         .make = [] { return GlobalStatus(GlobalStatus::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 3",
         .make = [] { return GlobalStatus(GlobalStatus::Type3); },
         .bag = {Long(0, 3)},
         .script = Constructed(tag, {3})},
        {.name = "type 2",
         .make = [] { return GlobalStatus(GlobalStatus::Type2, -7, L"Fehlschlag \u00fc", L"detail"); },
         .bag = {Long(0, 2), Long(10, -7), Text(11, "Fehlschlag \u00fc"), Text(12, "detail")},
         .script = Constructed(tag, {2, -7, "Fehlschlag \u00fc", "detail"}),
         .argumentNames = {"Result", "ResultString", "ResultInfo"},
         .carries = {"Result", "ResultString", "ResultInfo"}},
        {.name = "type 4",
         .make = [] { return GlobalStatus(GlobalStatus::Type4, 0, L"ok", L""); },
         .bag = {Long(0, 4), Long(10, 0), Text(11, "ok"), Text(12, "")},
         .script = Constructed(tag, {4, 0, "ok", ""}),
         .argumentNames = {"Result", "ResultString", "ResultInfo"},
         .carries = {"Result", "ResultString", "ResultInfo"}},
        {.name = "type 5", .make = [] { return Retyped(GlobalStatus(), 5); }, .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return GlobalStatus(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kStatusAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdGlobalDeliveryStatusNotification.cpp"});
}

// A result built from a request takes over the request's type, and that type decides which setters
// work. No type is set on the result by hand here.
TEST(EmdGlobalPropertiesStatus, ResultFromRequestOfType4HandsBackThePath)
{
    Global request(Global::Type4);
    GlobalResult r(request);
    EXPECT_NO_THROW(r.SetPath(L"p"));
    EXPECT_THROW(r.SetProxy(L"x"), CTarselException);
    // GetProxy would itself be refused under type 4, so the value is read under type 6. The empty
    // text shows that the refused SetProxy stored nothing before it threw.
    EXPECT_EQ(Retyped(r, 6).GetProxy(), L"");
}

TEST(EmdGlobalPropertiesStatus, NotificationReadFromScriptReplacesTypeAndFields)
{
    // Starts from a type without fields, under which the three getters below would throw. They can
    // answer only if the reading has also replaced the type.
    GlobalStatus m(GlobalStatus::Type1);
    FromScript(m, Plain({{"msgType", 4}, {"Result", 5}, {"ResultString", "rs"}, {"ResultInfo", "ri"}}));
    EXPECT_EQ(m.GetType(), 4);
    EXPECT_EQ(m.GetResult(), 5);
    EXPECT_EQ(m.GetResultString(), L"rs");
    EXPECT_EQ(m.GetResultInfo(), L"ri");
}

}  // namespace
