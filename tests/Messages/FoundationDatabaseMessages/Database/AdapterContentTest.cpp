// Database adapter content request and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetAdapterContent.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageFoundDatabaseGetAdapterContent;
using R = CTarselMessageFoundDatabaseGetAdapterContentResult;
// Both names belong to one source file, so the request test and the result test hand this same
// list to RunCases, each with the same .cpp path.
const std::vector<std::string> kConstructors{"FoundDatabaseGetAdapterContent",
                                             "FoundDatabaseGetAdapterContentResultByType"};
const char* const kTag = "FoundDatabaseGetAdapterContent";
// The result's script tag ends in ResultByType, although its class name ends in Result alone. A
// change to either spelling has to be made here and in kConstructors.
const char* const kResultTag = "FoundDatabaseGetAdapterContentResultByType";

// Comparing the type of a member pointer pins the whole signature at compile time: const-ness,
// return by reference and the element type long. An overload added to one of these names also
// breaks the build, since its address would then be ambiguous.
static_assert(std::is_same_v<decltype(&M::GetViewId), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushViewId), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&M::GetContentList), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushPropertyList), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetObjectIds), const std::vector<long>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetObjectIds), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::PushObjectIds), void (R::*)(const long&)>);
static_assert(M::Type1 == 1 && M::Type2 == 2 && M::Type3 == 3 && M::Type4 == 4 && M::Type5 == 5);
// The enumerators are split over separately named enum types, and these two checks keep Type5 and
// Type4 in theirs. The enum type takes part in overload resolution, so moving an enumerator can
// change which constructor a call picks.
static_assert(
    std::is_same_v<decltype(M::Type5), M::CTarselMessageFoundDatabaseGetAdapterContentRangeXmlByIdMessageType>);
static_assert(std::is_same_v<decltype(M::Type4), M::CTarselMessageFoundDatabaseGetAdapterContentMessageType>);

// ViewId is the one request field listed, because its accessors depend on the type. ContentList
// and PropertyList stay out: the last test shows that they work even on type 9.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get ViewId.", [](M& m) { m.GetViewId(); }},
    {"Unable to set ViewId.", [](M& m) { m.PushViewId(1); }},
};
// SetObjectIds and PushObjectIds share one error text, so a failure text alone does not tell which
// of the two calls threw.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get ObjectIds.", [](R& r) { r.GetObjectIds(); }},
    {"Unable to set ObjectIds.", [](R& r) { r.SetObjectIds({1}); }},
    {"Unable to set ObjectIds.", [](R& r) { r.PushObjectIds(1); }},
};

TEST(FoundDatabaseAdapterContent, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseGetAdapterContent", "{F07F3C07-8AE3-4B10-BE1E-D83B4E3D119A}", ReadId<M>},
        {"CTarselMessageFoundDatabaseGetAdapterContentResult", "{E476ADF3-151B-47DF-AB01-4E9E53BAED34}", ReadId<R>},
    });
}

// Key 0 holds the type, key 10 ViewId, key 11 ContentList and key 12 PropertyList. An empty list
// still takes its key, as VT_EMPTY instead of a VT_I4 vector of length zero, while the script form
// shows it as an empty array.
TEST(FoundDatabaseAdapterContent, Request)
{
    // The last three rows give types outside 1 to 5 and expect key 0 alone. The type 6 row starts
    // from a message with three filled lists, so it shows that an unknown type keeps its lists out
    // of the bag.
    const Case<M> cases[] = {
        {.name = "type 2, content and properties",
         .make =
             [] {
                 // The first list is the content and the second the properties: {1, 2} must land
                 // under key 11 and {30} under key 12. Type 2 has no view list, so key 10 is
                 // absent.
                 return M(M::Type2, {1, 2}, {30});
             },
         .bag = {Long(0, 2), Vector(11, VT_I4, {1, 2}), Vector(12, VT_I4, {30})},
         .script = Constructed(kTag, {2, Array({1, 2}), Array({30})}),
         .argumentNames = {"ContentList", "PropertyList"}},
        {.name = "type 1",
         .make = [] { return M(M::Type1, {1}, {}); },
         .bag = {Long(0, 1), Vector(11, VT_I4, {1}), Vector(12, VT_EMPTY, {})},
         .script = Constructed(kTag, {1, Array({1}), Array({})}),
         .argumentNames = {"ContentList", "PropertyList"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, {}, {7}); },
         .bag = {Long(0, 3), Vector(11, VT_EMPTY, {}), Vector(12, VT_I4, {7})},
         .script = Constructed(kTag, {3, Array({}), Array({7})}),
         .argumentNames = {"ContentList", "PropertyList"}},
        {.name = "type 5 filled by Push",
         .make =
             [] {
                 // Built from the type alone, the message starts with empty lists, so the bag must
                 // hold exactly what the pushes add.
                 M m(M::Type5);
                 m.PushContentList(4);
                 m.PushPropertyList(5);
                 // A second push goes behind the first: 5 and then 6 give {5, 6} under key 12.
                 m.PushPropertyList(6);
                 return m;
             },
         .bag = {Long(0, 5), Vector(11, VT_I4, {4}), Vector(12, VT_I4, {5, 6})},
         .script = Constructed(kTag, {5, Array({4}), Array({5, 6})}),
         .argumentNames = {"ContentList", "PropertyList"}},
        {.name = "type 4, views first",
         .make =
             [] {
                 // The view list comes first here and moves the other two back by one argument.
                 // The distinct values expose a mix-up: {8, 9} belongs under key 10, {1} under 11
                 // and {2} under 12.
                 return M(M::Type4, {8, 9}, {1}, {2});
             },
         .bag = {Long(0, 4), Vector(10, VT_I4, {8, 9}), Vector(11, VT_I4, {1}), Vector(12, VT_I4, {2})},
         .script = Constructed(kTag, {4, Array({8, 9}), Array({1}), Array({2})}),
         .argumentNames = {"ViewId", "ContentList", "PropertyList"},
         .carries = {"ViewId"}},
        {.name = "type 4 alone",
         .make = [] { return M(M::Type4); },
         .bag = {Long(0, 4), Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {})},
         .script = Constructed(kTag, {4, Array({}), Array({}), Array({})}),
         .argumentNames = {"ViewId", "ContentList", "PropertyList"},
         .carries = {"ViewId"}},
        {.name = "type 0", .make = [] { return Retyped(M(M::Type2, {1}, {2}), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 6", .make = [] { return Retyped(M(M::Type4, {1}, {2}, {3}), 6); }, .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetAdapterContent.cpp"});
}

TEST(FoundDatabaseAdapterContent, Result)
{
    // Of the types listed, only type 5 adds something to the common type, code and text: ObjectIds
    // under key 10. The other rows expect a bag without that key.
    const Case<R> cases[] = {
        {.name = "type 5, objects",
         .make =
             [] {
                 R r = ResultOfType<R>(5, 0, "ok");
                 r.SetObjectIds({3, 4});
                 // The set list {3, 4} is kept and the push adds to its end, which gives the
                 // expected {3, 4, 5}.
                 r.PushObjectIds(5);
                 return r;
             },
         .bag = ResultBag(5, 0, "ok", {Vector(10, VT_I4, {3, 4, 5})}),
         .script = ResultObject(kResultTag, 5, 0, "ok", {{"ObjectIds", Array({3, 4, 5})}}),
         .carries = {"ObjectIds"}},
        {.name = "type 1",
         .make = [] { return ResultOfType<R>(1, 2, "b"); },
         .bag = ResultBag(1, 2, "b"),
         .script = ResultObject(kResultTag, 1, 2, "b")},
        {.name = "type 4",
         .make = [] { return ResultOfType<R>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(kResultTag, 4, 0, "")},
        {.name = "type 6", .make = [] { return ResultOfType<R>(6); }, .bag = ResultBag(6, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetAdapterContent.cpp"});
}

TEST(FoundDatabaseAdapterContent, ListsOnEveryTypeAndScriptReplaces)
{
    // Type 9 lies outside the declared range, yet the content and property lists must remain
    // usable on it.
    M unknown = Retyped(M(), 9);
    EXPECT_NO_THROW(unknown.PushContentList(1));
    EXPECT_EQ(unknown.GetContentList(), (std::vector<long>{1}));
    // The push above must reach the content list alone; a value here would mean that the two lists
    // were mixed up.
    EXPECT_TRUE(unknown.GetPropertyList().empty());

    // Each list starts out filled, so a value left over from before the script object would show
    // up below.
    M m(M::Type4, {1, 2}, {3}, {4});
    FromScript(
        m,
        Plain({{"msgType", 4}, {"ViewId", Array({7})}, {"ContentList", Array({})}, {"PropertyList", Array({8, 9})}}));
    // Reading a script object replaces a list and does not append: {1, 2} becomes {7}, not {1, 2,
    // 7}.
    EXPECT_EQ(m.GetViewId(), (std::vector<long>{7}));
    // An empty array counts as a value too: it clears the {3} from the constructor.
    EXPECT_TRUE(m.GetContentList().empty());
    EXPECT_EQ(m.GetPropertyList(), (std::vector<long>{8, 9}));

    R r = ResultOfType<R>(5);
    r.SetObjectIds({1});
    FromScript(r, Plain({{"msgType", 5}, {"Result", 0}, {"ResultString", ""}, {"ObjectIds", Array({2, 3})}}));
    // The result class follows the same rule, so the earlier {1} is gone.
    EXPECT_EQ(r.GetObjectIds(), (std::vector<long>{2, 3}));
}

}  // namespace
