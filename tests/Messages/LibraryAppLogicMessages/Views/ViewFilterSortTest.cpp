// View filter and sort order requests and their results.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicSetViewFilterSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicSetViewSortOrderSync.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using Filter = CTarselMessageLibraryAppLogicSetViewFilterSync;
using FilterResult = CTarselMessageLibraryAppLogicSetViewFilterSyncResult;
using Sort = CTarselMessageLibraryAppLogicSetViewSortOrderSync;
using SortResult = CTarselMessageLibraryAppLogicSetViewSortOrderSyncResult;

// Script constructor names for both requests and both results; the result names end in ByType,
// which the C++ class names don't have. The whole list goes to every RunCases call, so each
// message's cases run with the other messages' names supplied too.
const std::vector<std::string> kConstructors{"LibraryAppLogicSetViewFilterSync",
                                             "LibraryAppLogicSetViewFilterSyncResultByType",
                                             "LibraryAppLogicSetViewSortOrderSync",
                                             "LibraryAppLogicSetViewSortOrderSyncResultByType"};

// These checks compare whole member pointer types, so a changed return type, a dropped const or a
// switch from long to int stops the build, even where the values would convert silently. Taking
// the address this way also needs each name to have a single overload.
static_assert(std::is_same_v<decltype(&Filter::GetViewID), long (Filter::*)() const>);
static_assert(std::is_same_v<decltype(&Filter::GetOperatorList), const std::vector<long>& (Filter::*)() const>);
static_assert(
    std::is_same_v<decltype(&Filter::GetPropertyValueList), const std::vector<std::wstring>& (Filter::*)() const>);
// The push functions take one element by const reference and return nothing, including those for
// plain long values.
static_assert(std::is_same_v<decltype(&Filter::PushPropertyValueList), void (Filter::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Filter::PushLogicalOperatorList), void (Filter::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Sort::GetOrderTypeList), const std::vector<long>& (Sort::*)() const>);
static_assert(std::is_same_v<decltype(&Sort::PushOrderTypeList), void (Sort::*)(const long&)>);

TEST(LibraryViewFilterSort, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicSetViewFilterSync", "{5BA91C2E-2C05-4E46-A524-F1D976923C07}", ReadId<Filter>},
        {"CTarselMessageLibraryAppLogicSetViewFilterSyncResult",
         "{0E91E56C-F9C4-46BC-B262-2C1A1E011D9B}",
         ReadId<FilterResult>},
        {"CTarselMessageLibraryAppLogicSetViewSortOrderSync", "{0641D535-9372-432B-8708-8E0AFE6255A7}", ReadId<Sort>},
        {"CTarselMessageLibraryAppLogicSetViewSortOrderSyncResult",
         "{C47CE17D-A735-44B0-9D0E-9A593B327189}",
         ReadId<SortResult>},
    });
    // The expected bags and script arguments below spell the type as a literal 1 under key 0 or in
    // first position, so the constant must keep that value.
    EXPECT_EQ(Filter::Type1, 1);
    EXPECT_EQ(Sort::Type1, 1);
}

// Each row builds a message and gives the bag it must produce. Rows of type 1 also give a script
// form; type 2 and the default type -1 have none, yet their bags still carry the view and all four
// lists.
TEST(LibraryViewFilterSort, Filter)
{
    const std::string tag = "LibraryAppLogicSetViewFilterSync";
    // Names of the script arguments that follow the type, in constructor order. The same order
    // gives the bag keys: ViewID is 10 and the lists are 11 to 14.
    const std::vector<std::string> names{
        "ViewID", "LogicalOperatorList", "PropertyIDList", "OperatorList", "PropertyValueList"};
    // An empty list is stored as VT_EMPTY, not as an empty VT_I4 or VT_BSTR vector, so its element
    // type is not kept in the bag. The script form still passes an empty array for it, which holds
    // the later arguments in their positions.
    const Case<Filter> cases[] = {
        {.name = "type 1, lists of different lengths",
         .make =
             [] {
                 // The lists have 3, 2, 1 and 2 elements, and each must come out at its own
                 // length: nothing pads or trims them to match. The degree sign lies outside
                 // ASCII, so the row also covers text that is wide in the message and narrow in
                 // the expected bag and script.
                 return Filter(Filter::Type1, 3, {0, 1, 1}, {10, 11}, {2}, {L"Beethoven", L"19\u00b0"});
             },
         .bag = {Long(0, 1),
                 Long(10, 3),
                 Vector(11, VT_I4, {0, 1, 1}),
                 Vector(12, VT_I4, {10, 11}),
                 Vector(13, VT_I4, {2}),
                 Vector(14, VT_BSTR, {"Beethoven", "19\u00b0"})},
         .script =
             Constructed(tag, {1, 3, Array({0, 1, 1}), Array({10, 11}), Array({2}), Array({"Beethoven", "19\u00b0"})}),
         .argumentNames = names},
        {.name = "type 1 by view",
         .make = [] { return Filter(Filter::Type1, 3); },
         .bag = {Long(0, 1),
                 Long(10, 3),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {})},
         .script = Constructed(tag, {1, 3, Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = names},
        {.name = "type 2 travels through a bag, not to the script side",
         .make = [] { return Retyped(Filter(Filter::Type1, 3, {1}, {2}, {3}, {L"v"}), 2); },
         .bag = {Long(0, 2),
                 Long(10, 3),
                 Vector(11, VT_I4, {1}),
                 Vector(12, VT_I4, {2}),
                 Vector(13, VT_I4, {3}),
                 Vector(14, VT_BSTR, {"v"})}},
        {.name = "default",
         .make = [] { return Filter(); },
         .bag = {Long(0, -1),
                 Long(10, 0),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {})}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryViewFilterSort, FilterAccessorsAndScriptReads)
{
    // Type 5 has no constant here, which shows that pushing to the lists and reading them back do
    // not depend on the type.
    Filter m = Retyped(Filter(), 5);
    m.PushLogicalOperatorList(1);
    m.PushPropertyIDList(2);
    m.PushOperatorList(3);
    m.PushPropertyValueList(L"four");
    // Braces with a single number make a one-element vector holding 1, whereas parentheses would
    // make one zero element.
    EXPECT_EQ(m.GetLogicalOperatorList(), std::vector<long>{1});
    EXPECT_EQ(m.GetPropertyIDList(), std::vector<long>{2});
    EXPECT_EQ(m.GetOperatorList(), std::vector<long>{3});
    EXPECT_EQ(m.GetPropertyValueList(), std::vector<std::wstring>{L"four"});
    EXPECT_EQ(m.GetViewID(), 0);

    // Another type reads "msgType" alone; type 1 replaces every list, an empty array empties it.
    FromScript(m, Plain({{"msgType", 2}, {"ViewID", 9}, {"OperatorList", Array({})}}));
    // The type moves from 5 to 2, but ViewID stays 0 instead of becoming 9, and the pushed 3
    // survives the empty array that was offered for OperatorList.
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetViewID(), 0);
    EXPECT_EQ(m.GetOperatorList(), std::vector<long>{3});
    // The property list goes from {2} to {7, 8}, not {2, 7, 8}: reading from script discards
    // earlier contents and does not append to them.
    FromScript(m,
               Plain({{"msgType", 1},
                      {"ViewID", 9},
                      {"LogicalOperatorList", Array({})},
                      {"PropertyIDList", Array({7, 8})},
                      {"OperatorList", Array({})},
                      {"PropertyValueList", Array({"x"})}}));
    EXPECT_EQ(m.GetViewID(), 9);
    EXPECT_TRUE(m.GetLogicalOperatorList().empty());
    EXPECT_EQ(m.GetPropertyIDList(), (std::vector<long>{7, 8}));
    EXPECT_EQ(m.GetPropertyValueList(), std::vector<std::wstring>{L"x"});

    // CopyTo hands back the new message through a raw pointer that the caller must release, so it
    // goes into a unique_ptr before anything is asserted. The static_cast holds only because the
    // copy has the same class as its source.
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    EXPECT_EQ(static_cast<Filter&>(*copy).GetPropertyIDList(), (std::vector<long>{7, 8}));
}

// The sort request follows the filter's pattern with two lists, at keys 11 and 12. Type 3 and the
// default type -1 fill the same keys as type 1 but have no script form.
TEST(LibraryViewFilterSort, SortOrder)
{
    const std::string tag = "LibraryAppLogicSetViewSortOrderSync";
    const Case<Sort> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // Three properties against two order values: as with the filter, the lists are
                 // carried as given and need not pair up.
                 return Sort(Sort::Type1, 4, {10, 11, 12}, {1, 0});
             },
         .bag = {Long(0, 1), Long(10, 4), Vector(11, VT_I4, {10, 11, 12}), Vector(12, VT_I4, {1, 0})},
         .script = Constructed(tag, {1, 4, Array({10, 11, 12}), Array({1, 0})}),
         .argumentNames = {"ViewID", "PropertyIDList", "OrderTypeList"}},
        {.name = "type 1 by view",
         .make = [] { return Sort(Sort::Type1, 4); },
         .bag = {Long(0, 1), Long(10, 4), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {})},
         .script = Constructed(tag, {1, 4, Array({}), Array({})}),
         .argumentNames = {"ViewID", "PropertyIDList", "OrderTypeList"}},
        {.name = "type 3",
         .make = [] { return Retyped(Sort(Sort::Type1, 4, {1}, {2}), 3); },
         .bag = {Long(0, 3), Long(10, 4), Vector(11, VT_I4, {1}), Vector(12, VT_I4, {2})}},
        {.name = "default",
         .make = [] { return Sort(); },
         .bag = {Long(0, -1), Long(10, 0), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {})}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // The two-argument constructor leaves both lists empty, so each push yields exactly one
    // element, and the view number 4 is unaffected.
    Sort m(Sort::Type1, 4);
    m.PushPropertyIDList(1);
    m.PushOrderTypeList(0);
    EXPECT_EQ(m.GetPropertyIDList(), std::vector<long>{1});
    EXPECT_EQ(m.GetOrderTypeList(), std::vector<long>{0});
    EXPECT_EQ(m.GetViewID(), 4);
}

// Shared checks for a result that adds no fields of its own, so the bag holds just the type,
// result code and text. The tag is the script constructor name expected for R.
template <class R> void CheckFieldlessResult(const std::string& tag)
{
    // E_FAIL is 0x80004005, which reads as -2147467259 in a signed 32-bit long; bag and script
    // must both show that negative number. A failed result still travels with its text, and only
    // type 1 has a script form.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<R>(1); },
         .bag = ResultBag(1, 0, ""),
         .script = ResultObject(tag, 1, 0, "")},
        {.name = "type 1, failed",
         .make = [] { return ResultOfType<R>(1, E_FAIL, "no view"); },
         .bag = ResultBag(1, -2147467259L, "no view"),
         .script = ResultObject(tag, 1, -2147467259L, "no view")},
        {.name = "type 2", .make = [] { return ResultOfType<R>(2, 0, "x"); }, .bag = ResultBag(2, 0, "x")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});

    // The bag holds key 0 alone. Loading it succeeds and changes the type from 1 to 3, while the
    // code 4 and the text stay: an absent key leaves its member as it was and is not an error.
    R r = ResultOfType<R>(1, 4, "kept");
    OwnedBag bag;
    bag.info.AddLongValue(0, 3);
    EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(r.GetType(), 3);
    EXPECT_EQ(r.GetResult(), 4);
    EXPECT_EQ(r.GetResultString(), "kept");
}

TEST(LibraryViewFilterSort, Results)
{
    {
        // Both results run through the same template, so a failure would point at the same source
        // line for either; the trace tells them apart.
        SCOPED_TRACE("filter result");
        CheckFieldlessResult<FilterResult>("LibraryAppLogicSetViewFilterSyncResultByType");
        Filter request(Filter::Type1, 3);
        // A result built from a request takes over its type, here 1 where a default result would
        // have -1.
        EXPECT_EQ(FilterResult(request).GetType(), 1);
    }
    {
        SCOPED_TRACE("sort order result");
        CheckFieldlessResult<SortResult>("LibraryAppLogicSetViewSortOrderSyncResultByType");
        Sort request(Sort::Type1, 3);
        EXPECT_EQ(SortResult(request).GetType(), 1);
    }
}

}  // namespace
