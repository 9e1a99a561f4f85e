// Delivery-group properties and status notices.
#include "MessageTestDriver.h"

#include "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryGroupProperties.h"
#include "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryGroupStatusNotification.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Props = CTarselMessageEmdDeliveryGroupProperties;
using PropsResult = CTarselMessageEmdDeliveryGroupPropertiesResult;
using Status = CTarselMessageEmdDeliveryGroupStatusNotification;

// Script names of the three classes, shared by the RunCases calls below. They must match the first
// argument of Constructed and the tags used in the result and notification tests.
const std::vector<std::string> kConstructors{
    "EmdDeliveryGroupProperties", "EmdDeliveryGroupPropertiesResultByType", "EmdDeliveryGroupStatusNotification"};

// GetGroupID has no row because it is not tied to a type: it answers whatever the type is, as the
// last test in this file checks.
const std::vector<Accessor<Props>> kPropsAccessors{
    {"Unable to get Downloadable.", [](Props& m) { m.GetDownloadable(); }},
};
// The six getters and setters for single values come in pairs, and Items has a third row because
// PushItems is refused with the text of SetItems. A new field needs its rows here as well as its
// name under .carries.
const std::vector<Accessor<PropsResult>> kResultAccessors{
    {"Unable to get NumItems.", [](PropsResult& m) { m.GetNumItems(); }},
    {"Unable to set NumItems.", [](PropsResult& m) { m.SetNumItems(9); }},
    {"Unable to get Items.", [](PropsResult& m) { m.GetItems(); }},
    {"Unable to set Items.", [](PropsResult& m) { m.SetItems({9}); }},
    {"Unable to set Items.", [](PropsResult& m) { m.PushItems(9); }},
    {"Unable to get NumericStatus.", [](PropsResult& m) { m.GetNumericStatus(); }},
    {"Unable to set NumericStatus.", [](PropsResult& m) { m.SetNumericStatus(9); }},
    {"Unable to get TextStatus.", [](PropsResult& m) { m.GetTextStatus(); }},
    {"Unable to set TextStatus.", [](PropsResult& m) { m.SetTextStatus(L"x"); }},
    {"Unable to get Downloadable.", [](PropsResult& m) { m.GetDownloadable(); }},
    {"Unable to set Downloadable.", [](PropsResult& m) { m.SetDownloadable(true); }},
};
// GetGroupID is left out here too, for the same reason as in the request's table. Status belongs
// to type 2, and the three result fields belong to type 3.
const std::vector<Accessor<Status>> kStatusAccessors{
    {"Unable to get Status.", [](Status& m) { m.GetStatus(); }},
    {"Unable to get Result.", [](Status& m) { m.GetResult(); }},
    {"Unable to get ResultString.", [](Status& m) { m.GetResultString(); }},
    {"Unable to get ResultInfo.", [](Status& m) { m.GetResultInfo(); }},
};

// These assertions fix the exact signatures at compile time, including constness and the class
// that declares the method. A getter moved up into a shared base would fail here even if its
// callers still compiled.
static_assert(std::is_same_v<decltype(&Props::GetGroupID), long (Props::*)() const>);
static_assert(std::is_same_v<decltype(&Props::GetDownloadable), bool (Props::*)() const>);
static_assert(std::is_same_v<decltype(&PropsResult::GetNumItems), long (PropsResult::*)() const>);
static_assert(std::is_same_v<decltype(&PropsResult::GetItems), const std::vector<long>& (PropsResult::*)() const>);
static_assert(std::is_same_v<decltype(&PropsResult::GetNumericStatus), long (PropsResult::*)() const>);
static_assert(std::is_same_v<decltype(&PropsResult::GetTextStatus), std::wstring (PropsResult::*)() const>);
static_assert(std::is_same_v<decltype(&PropsResult::GetDownloadable), bool (PropsResult::*)() const>);
static_assert(std::is_same_v<decltype(&PropsResult::SetNumItems), void (PropsResult::*)(long)>);
static_assert(std::is_same_v<decltype(&PropsResult::SetItems), void (PropsResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&PropsResult::SetNumericStatus), void (PropsResult::*)(long)>);
static_assert(std::is_same_v<decltype(&PropsResult::SetTextStatus), void (PropsResult::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&PropsResult::SetDownloadable), void (PropsResult::*)(bool)>);
// Takes its element by const reference, while the setters for single numbers take a long by value.
static_assert(std::is_same_v<decltype(&PropsResult::PushItems), void (PropsResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Status::GetGroupID), long (Status::*)() const>);
static_assert(std::is_same_v<decltype(&Status::GetStatus), long (Status::*)() const>);
static_assert(std::is_same_v<decltype(&Status::GetResult), long (Status::*)() const>);
static_assert(std::is_same_v<decltype(&Status::GetResultString), std::wstring (Status::*)() const>);
static_assert(std::is_same_v<decltype(&Status::GetResultInfo), std::wstring (Status::*)() const>);
// The synchronous request names its result class as the template argument; the notification has
// the asynchronous base and no result class.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<PropsResult>, Props>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Status>);
// The numbers are part of the stored form: they appear in property 0 of the bags and as msgType in
// script objects, so enumerators may be added but not renumbered.
static_assert(Props::Type1 == 1 && Props::Type2 == 2 && Props::Type3 == 3 && Props::Type4 == 4 && Props::Type5 == 5);
static_assert(Status::Type1 == 1 && Status::Type2 == 2 && Status::Type3 == 3);

// Checks every class of the pair and the notification against an identifier written out as text,
// so that an accidental change cannot go unnoticed.
TEST(EmdGroupPropertiesStatus, Identity)
{
    ExpectIdentities({
        {"CTarselMessageEmdDeliveryGroupProperties", "{8D5C4099-5C98-4186-B8F0-BAEAAF8AF926}", ReadId<Props>},
        {"CTarselMessageEmdDeliveryGroupPropertiesResult",
         "{CCF8681B-2B18-4CC3-9BFF-06C3BD35EDE8}",
         ReadId<PropsResult>},
        {"CTarselMessageEmdDeliveryGroupStatusNotification", "{F105F83B-D5C6-415D-BA83-9ED398E46D6C}", ReadId<Status>},
    });
}

TEST(EmdGroupPropertiesStatus, Request)
{
    // Types 1 to 5 store the group in property 10, and type 4 adds the Downloadable flag in
    // property 11. GroupID appears under .argumentNames but not under .carries, because its getter
    // is never refused. Types 0, 6 and -1 write no group into the bag, although GetGroupID still
    // answers there.
    const Case<Props> cases[] = {
        {.name = "types of the group alone",
         .types = {1, 2, 3, 5},
         .makeOf =
             [](long t) {
                 // One maker serves four types, so the group number 47 is the same in each run and
                 // just the type in property 0 changes.
                 return Props(static_cast<Props::CTarselMessageEmdDeliveryGroupPropertiesMessageType>(t), 47);
             },
         .bag = {Long(0, kType), Long(10, 47)},
         .script = Constructed("EmdDeliveryGroupProperties", {kType, 47}),
         .argumentNames = {"GroupID"}},
        {.name = "type 4",
         .make = [] { return Props(Props::Type4, 12, true); },
         .bag = {Long(0, 4), Long(10, 12), Bool(11, true)},
         .script = Constructed("EmdDeliveryGroupProperties", {4, 12, true}),
         .argumentNames = {"GroupID", "Downloadable"},
         .carries = {"Downloadable"}},
        {.name = "type 6", .make = [] { return Retyped(Props(), 6); }, .bag = {Long(0, 6)}},
        {.name = "type 0", .make = [] { return Retyped(Props(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Props(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kPropsAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryGroupProperties.cpp"});
}

TEST(EmdGroupPropertiesStatus, Result)
{
    const std::string tag = "EmdDeliveryGroupPropertiesResultByType";
    // The result has its own numbering: NumItems 10, Items 11, NumericStatus 12, TextStatus 13,
    // Downloadable 14. The flag thus sits in 14 here but in 11 in the request. Type 4 sets the
    // flag and answers with code and text alone; type 5 hands it back. With no items, property 11
    // is still present as VT_EMPTY, and the script shows an empty array.
    const Case<PropsResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 PropsResult r = ResultOfType<PropsResult>(1, 0, "n");
                 r.SetNumItems(3);
                 return r;
             },
         .bag = ResultBag(1, 0, "n", {Long(10, 3)}),
         .script = ResultObject(tag, 1, 0, "n", {{"NumItems", 3}}),
         .carries = {"NumItems"}},
        {.name = "type 2",
         .make =
             [] {
                 PropsResult r = ResultOfType<PropsResult>(2);
                 r.SetItems({1, 2});
                 // Appends to the list that was just set, so 1, 2 and then 7 are expected in that
                 // order.
                 r.PushItems(7);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_I4, {1, 2, 7})}),
         .script = ResultObject(tag, 2, 0, "", {{"Items", Array({1, 2, 7})}}),
         .carries = {"Items"}},
        {.name = "type 2, no items",
         .make = [] { return ResultOfType<PropsResult>(2); },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_EMPTY, {})}),
         .script = ResultObject(tag, 2, 0, "", {{"Items", Array({})}}),
         .carries = {"Items"}},
        {.name = "type 3",
         .make =
             [] {
                 PropsResult r = ResultOfType<PropsResult>(3, 1, "s");
                 // Type 3 is the one result type with two fields of its own, and both setters must
                 // be accepted under it. The negative number checks that the sign survives in bag
                 // and script.
                 r.SetNumericStatus(-2);
                 r.SetTextStatus(L"l\u00e4uft");
                 return r;
             },
         .bag = ResultBag(3, 1, "s", {Long(12, -2), Text(13, "l\u00e4uft")}),
         .script = ResultObject(tag, 3, 1, "s", {{"NumericStatus", -2}, {"TextStatus", "l\u00e4uft"}}),
         .carries = {"NumericStatus", "TextStatus"}},
        {.name = "type 4",
         .make = [] { return ResultOfType<PropsResult>(4, 2, "set"); },
         .bag = ResultBag(4, 2, "set"),
         .script = ResultObject(tag, 4, 2, "set")},
        {.name = "type 5",
         .make =
             [] {
                 PropsResult r = ResultOfType<PropsResult>(5);
                 r.SetDownloadable(true);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Bool(14, true)}),
         .script = ResultObject(tag, 5, 0, "", {{"Downloadable", true}}),
         .carries = {"Downloadable"}},
        {.name = "type 6", .make = [] { return ResultOfType<PropsResult>(6); }, .bag = ResultBag(6, 0, "")},
        {.name = "default", .make = [] { return PropsResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryGroupProperties.cpp"});
}

TEST(EmdGroupPropertiesStatus, Notification)
{
    const std::string tag = "EmdDeliveryGroupStatusNotification";
    // The numbering leaves gaps instead of reusing numbers: type 2 puts Status in property 11, and
    // type 3 skips 11 and puts its result fields in 12 to 14. A reader can therefore tell the
    // fields apart by number. The group stays in property 10 for all three types.
    const Case<Status> cases[] = {
        {.name = "type 1",
         .make = [] { return Status(Status::Type1, 9); },
         .bag = {Long(0, 1), Long(10, 9)},
         .script = Constructed(tag, {1, 9}),
         .argumentNames = {"GroupID"}},
        {.name = "type 2",
         .make = [] { return Status(Status::Type2, 9, 3); },
         .bag = {Long(0, 2), Long(10, 9), Long(11, 3)},
         .script = Constructed(tag, {2, 9, 3}),
         .argumentNames = {"GroupID", "Status"},
         .carries = {"Status"}},
        {.name = "type 3",
         .make = [] { return Status(Status::Type3, 9, -1, L"Fehler \u00df", L"info"); },
         .bag = {Long(0, 3), Long(10, 9), Long(12, -1), Text(13, "Fehler \u00df"), Text(14, "info")},
         .script = Constructed(tag, {3, 9, -1, "Fehler \u00df", "info"}),
         .argumentNames = {"GroupID", "Result", "ResultString", "ResultInfo"},
         .carries = {"Result", "ResultString", "ResultInfo"}},
        {.name = "type 4", .make = [] { return Retyped(Status(), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Status(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kStatusAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryGroupStatusNotification.cpp"});
}

// The result takes type 3 from the request, which allows the two status setters and refuses the
// item setters. The reads under other types then show that a refused call changed nothing.
TEST(EmdGroupPropertiesStatus, ResultFromRequestTakesItsTypeAndRefusedSetterLeavesTheField)
{
    Props request(Props::Type3, 1);
    PropsResult r(request);
    EXPECT_NO_THROW(r.SetNumericStatus(5));
    EXPECT_NO_THROW(r.SetTextStatus(L"t"));
    EXPECT_THROW(r.SetNumItems(8), CTarselException);
    // NumItems is readable under type 1. A value of 8 here would mean that the setter had stored
    // its argument before checking the type.
    EXPECT_EQ(Retyped(r, 1).GetNumItems(), 0);
    // Neither type 3 nor type 1 carries Items, so the push must be refused.
    EXPECT_THROW(r.PushItems(8), CTarselException);
    EXPECT_TRUE(Retyped(r, 2).GetItems().empty());
}

// Covers both ways of duplicating a result, by CopiedTo and by assignment, with a list of several
// elements so that a partly copied list would be noticed.
TEST(EmdGroupPropertiesStatus, CopiesCarryTheWholeItemList)
{
    PropsResult r = ResultOfType<PropsResult>(2, 1, "c");
    r.SetItems({5, 6, 7});
    auto copy = CopiedTo(r);
    EXPECT_EQ(copy->GetItems(), (std::vector<long>{5, 6, 7}));
    // Starts with the default type -1, under which GetItems is refused. The read after the
    // assignment therefore also proves that type 2 came across with the list.
    PropsResult assigned;
    assigned = r;
    EXPECT_EQ(assigned.GetItems(), (std::vector<long>{5, 6, 7}));
}

}  // namespace

namespace {

// An "Items" array whose "length" is negative or out of reach comes from outside:
// reading it must not throw out of ConvertFromNox.
TEST(EmdGroupPropertiesStatus, ItemsWithImpossibleLengthDoNotThrow)
{
    // Covers both ends: a negative length, and 2147483648 where long has 64 bits, which is one
    // more than a signed 32-bit number can hold.
    for (long length : {-1L, 0x7FFFFFFFL + 1}) {
        // Adds the length to any failure message, since both rounds run the same checks.
        SCOPED_TRACE(length);
        PropsResult r = ResultOfType<PropsResult>(2);
        // The Items object has a length but no elements. msgType stays 2 so that the list is
        // actually read and GetItems may be called afterwards.
        EXPECT_NO_THROW(FromScript(
            r, Plain({{"msgType", 2}, {"Result", 0}, {"ResultString", ""}, {"Items", Plain({{"length", length}})}})));
        // An unusable length has to leave an empty list, not a partly filled one.
        EXPECT_TRUE(r.GetItems().empty());
    }
}

}  // namespace

namespace {

TEST(EmdGroupPropertiesStatus, GroupIdentifierAnswersUnderEveryType)
{
    // Mixes types that store the group with types that do not: -1 is the default, and 0 and 6 lie
    // outside both enumerations. Type 4 is valid for the properties request but not for the
    // notification.
    for (long type : {-1L, 0L, 1L, 4L, 6L}) {
        SCOPED_TRACE(type);
        // The message is built anew in each round with a type that takes a group and is given the
        // other type afterwards, so the number must outlast the change of type.
        EXPECT_EQ(Retyped(Props(Props::Type4, 8, true), type).GetGroupID(), 8);
        EXPECT_EQ(Retyped(Status(Status::Type2, 9, 1), type).GetGroupID(), 9);
    }
}

}  // namespace
