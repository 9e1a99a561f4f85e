// Database content-list session request and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseOperateContentListSession.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageFoundDatabaseOperateContentListSession;
using R = CTarselMessageFoundDatabaseOperateContentListSessionResult;
// Script constructor names handed to RunCases by both tests below. The request cases are expected
// under the first name and the result cases under the second, so a name changed here must change
// in the matching .script entries too.
const std::vector<std::string> kConstructors{"FoundDatabaseOperateContentListSession",
                                             "FoundDatabaseOperateContentListSessionResultByType"};
// Ten names for eleven script arguments: the type comes first in every script call and has no name
// here. The order is that of the constructor arguments, with the four condition lists ahead of the
// two sort lists, so sorting these names or grouping them by bag key would break the match with
// the values.
const std::vector<std::string> kArgumentNames{"CollectionId",
                                              "PlaylistId",
                                              "ViewId",
                                              "ViewType",
                                              "Condition_LogicalOperator",
                                              "Condition_PropertyId",
                                              "Condition_Operator",
                                              "Condition_PropertyValue",
                                              "Order_PropertyId",
                                              "Order_OrderType"};

// These checks run at compile time and pin whole signatures, including const and reference parts.
// Making a list getter return by value, or letting a Push method take a plain long, would stop the
// build even though most call sites would still compile.
static_assert(std::is_same_v<decltype(&M::GetViewType), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetOrder_OrderType), const std::vector<long>& (M::*)() const>);
static_assert(
    std::is_same_v<decltype(&M::GetCondition_PropertyValue), const std::vector<std::wstring>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushCondition_PropertyValue), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::PushCondition_Operator), void (M::*)(const long&)>);
static_assert(M::Type1 == 1);
// Pins the named type of the constant, which the value check above cannot do: a plain long equal
// to 1 would pass that one.
static_assert(std::is_same_v<decltype(M::Type1), M::CTarselMessageFoundDatabaseOperateContentListSessionMessageType>);

TEST(FoundDatabaseContentListSession, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseOperateContentListSession", "{D6CFC79F-A59D-4F3C-81DA-7939088CE0FA}", ReadId<M>},
        {"CTarselMessageFoundDatabaseOperateContentListSessionResult",
         "{8256020B-C1F7-42E0-8313-352F391E97DF}",
         ReadId<R>},
    });
}

// Three condition rows against one sort key: nothing pairs the lists.
M Session()
{
    // The scalars 1, 2, 3, 4 and the differing list contents make an exchanged pair of arguments
    // visible. The empty last string must keep its place as a third entry, and the accented one
    // checks that text outside ASCII survives the change between wide and narrow strings.
    return M(
        M::Type1, 1, 2, 3, 4, {0, 1, 1}, {10, 11, 12}, {5, 6, 7}, {L"Beethoven", L"\u00c9t\u00e9", L""}, {20}, {1});
}

TEST(FoundDatabaseContentListSession, Request)
{
    // Expected entries follow the constructor order and not the key numbers: conditions use keys
    // 16 to 19 and come before the sort keys 14 and 15. An empty list is expected as VT_EMPTY,
    // without the VT_I4 or VT_BSTR of a filled one, while the script shows it as an empty array. A
    // default message has type -1 and zero identifiers.
    const Case<M> cases[] = {
        {.name = "type 1, conditions before sort keys",
         .make = Session,
         .bag = {Long(0, 1),
                 Long(10, 1),
                 Long(11, 2),
                 Long(12, 3),
                 Long(13, 4),
                 Vector(16, VT_I4, {0, 1, 1}),
                 Vector(17, VT_I4, {10, 11, 12}),
                 Vector(18, VT_I4, {5, 6, 7}),
                 Vector(19, VT_BSTR, {"Beethoven", "\u00c9t\u00e9", ""}),
                 Vector(14, VT_I4, {20}),
                 Vector(15, VT_I4, {1})},
         .script = Constructed("FoundDatabaseOperateContentListSession",
                               {1,
                                1,
                                2,
                                3,
                                4,
                                Array({0, 1, 1}),
                                Array({10, 11, 12}),
                                Array({5, 6, 7}),
                                Array({"Beethoven", "\u00c9t\u00e9", ""}),
                                Array({20}),
                                Array({1})}),
         .argumentNames = kArgumentNames},
        {.name = "type 1 from its identifiers alone",
         .make = [] { return M(M::Type1, 5, 6, 7, 8); },
         .bag = {Long(0, 1),
                 Long(10, 5),
                 Long(11, 6),
                 Long(12, 7),
                 Long(13, 8),
                 Vector(16, VT_EMPTY, {}),
                 Vector(17, VT_EMPTY, {}),
                 Vector(18, VT_EMPTY, {}),
                 Vector(19, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {})},
         .script = Constructed("FoundDatabaseOperateContentListSession",
                               {1, 5, 6, 7, 8, Array({}), Array({}), Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = kArgumentNames},
        {.name = "type 2 travels whole in the bag only",
         .make =
             [] {
                 // Built as type 1 to get every field filled, then switched to type 2. The bag
                 // still holds all the fields next to the new type, so this message does not
                 // choose its bag fields by type; there is no .script entry because only type 1
                 // has a script form here.
                 return Retyped(M(M::Type1, 5, 6, 7, 8, {1}, {2}, {3}, {L"v"}, {4, 5}, {6}), 2);
             },
         .bag = {Long(0, 2),
                 Long(10, 5),
                 Long(11, 6),
                 Long(12, 7),
                 Long(13, 8),
                 Vector(16, VT_I4, {1}),
                 Vector(17, VT_I4, {2}),
                 Vector(18, VT_I4, {3}),
                 Vector(19, VT_BSTR, {"v"}),
                 Vector(14, VT_I4, {4, 5}),
                 Vector(15, VT_I4, {6})}},
        {.name = "default",
         .make = [] { return M(); },
         .bag = {Long(0, -1),
                 Long(10, 0),
                 Long(11, 0),
                 Long(12, 0),
                 Long(13, 0),
                 Vector(16, VT_EMPTY, {}),
                 Vector(17, VT_EMPTY, {}),
                 Vector(18, VT_EMPTY, {}),
                 Vector(19, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {})}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabaseContentListSession, Result)
{
    // The bag carries the type, number and text for each type tried, even the default -1, whereas
    // only type 1 has a script object.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<R>(1, 0, "open"); },
         .bag = ResultBag(1, 0, "open"),
         .script = ResultObject("FoundDatabaseOperateContentListSessionResultByType", 1, 0, "open")},
        {.name = "type 2", .make = [] { return ResultOfType<R>(2, 5, "x"); }, .bag = ResultBag(2, 5, "x")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabaseContentListSession, OtherTypesReadOnlyTheTypeFromScript)
{
    M m = Session();
    // With msgType 2 only the type is taken over. CollectionId stays 1 in spite of the 99, and the
    // empty Order_PropertyId array does not clear {20}, so old field values live on under the new
    // type.
    FromScript(m, Plain({{"msgType", 2}, {"CollectionId", 99}, {"Order_PropertyId", Array({})}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetCollectionId(), 1);
    EXPECT_EQ(m.GetOrder_PropertyId(), (std::vector<long>{20}));

    R r;
    // The result differs from the request: its number and text are read even for type 3, a type
    // that has no script form in the cases above.
    FromScript(r, Plain({{"msgType", 3}, {"Result", 4}, {"ResultString", "four"}}));
    EXPECT_EQ(r.GetResult(), 4);
    EXPECT_EQ(r.GetResultString(), "four");
}

TEST(FoundDatabaseContentListSession, ListsTravelUnpairedThroughCopies)
{
    M m = Session();
    // Lengthens one sort list only, giving {1, 2} against the single property id 20. The copy must
    // show the same uneven lengths, with no padding or trimming.
    m.PushOrder_OrderType(2);
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    // CopyTo hands the new object out through a raw pointer, and the unique_ptr takes ownership at
    // once so that it is freed when the test ends.
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    const M& c = static_cast<const M&>(*copy);
    EXPECT_EQ(c.GetCondition_PropertyValue(), (std::vector<std::wstring>{L"Beethoven", L"\u00c9t\u00e9", L""}));
    EXPECT_EQ(c.GetOrder_PropertyId(), (std::vector<long>{20}));
    EXPECT_EQ(c.GetOrder_OrderType(), (std::vector<long>{1, 2}));
    EXPECT_EQ(c.GetViewType(), 4);
}

TEST(FoundDatabaseContentListSession, MissingIdentifierStopsTheReading)
{
    // Keys are read in a fixed order and the first missing identifier ends the reading. Keys 10
    // and 11 are applied, 12 is absent, and so 13 and the list under 16 are not reached although
    // both are in the bag.
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(10, 1);
    bag.info.AddLongValue(11, 2);
    bag.info.AddLongValue(13, 4);  // ViewId (12) is missing
    bag.info.AddLongVector(16, {9});
    // The starting values differ from those in the bag, which separates fields that were read from
    // fields left alone: PlaylistId goes from 0 to 2, while ViewId keeps 7 and ViewType keeps 8
    // instead of taking 4. Nothing is rolled back on E_FAIL, so the message is left partly
    // updated.
    M m(M::Type1, 0, 0, 7, 8);
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetPlaylistId(), 2);
    EXPECT_EQ(m.GetViewId(), 7);
    EXPECT_EQ(m.GetViewType(), 8);
    EXPECT_TRUE(m.GetCondition_LogicalOperator().empty());
}

}  // namespace
