// Database object property update request and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseUpdateObjects.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageFoundDatabaseUpdateObjects;
using R = CTarselMessageFoundDatabaseUpdateObjectsResult;
// Request and result are registered under separate script names, and both tests pass the whole
// list.
const std::vector<std::string> kConstructors{"FoundDatabaseUpdateObjects", "FoundDatabaseUpdateObjectsResultByType"};
// The names follow the order of the constructor arguments after the type, which is also the order
// of bag keys 10 to 14. Both type 1 cases share them.
const std::vector<std::string> kArgumentNames{"ObjectIds", "PropertyIds", "StringValues", "LongValues", "ChangeId"};

static_assert(std::is_same_v<decltype(&M::GetObjectIds), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetStringValues), const std::vector<std::wstring>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushStringValues), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::PushLongValues), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&M::GetChangeId), long (M::*)() const>);
// Type1 is the one enumerator checked here; its value 1 is what the bag carries under key 0.
static_assert(M::Type1 == 1);
static_assert(std::is_same_v<decltype(M::Type1), M::CTarselMessageFoundDatabaseUpdateObjectsMessageType>);

// Builds the filled request that several tests start from. The lists have two, three, one and no
// elements, so a swap of two lists or a forced common length would show, and the note sign checks
// text beyond ASCII. Each call returns a new object, so a test may change its own without
// affecting the others.
M Update() { return M(M::Type1, {1, 2}, {10, 11, 12}, {L"Titel \u266b"}, {}, 77); }

TEST(FoundDatabaseUpdateObjects, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseUpdateObjects", "{5521516F-63ED-4184-B642-B6089333BB41}", ReadId<M>},
        {"CTarselMessageFoundDatabaseUpdateObjectsResult", "{7E5ACDD3-1FA2-4B59-8334-47EB48A32F51}", ReadId<R>},
    });
}

TEST(FoundDatabaseUpdateObjects, Request)
{
    // This request writes its whole body whatever its type is: type 2 and the default of type -1
    // fill the same keys 0 and 10 to 14 as type 1. Empty lists are written as VT_EMPTY, and a
    // change that was never given is written as 0. The type does decide the script side, where
    // type 1 alone has an expected form.
    const Case<M> cases[] = {
        {.name = "type 1, lists of different lengths",
         .make = Update,
         .bag = {Long(0, 1),
                 Vector(10, VT_I4, {1, 2}),
                 Vector(11, VT_I4, {10, 11, 12}),
                 Vector(12, VT_BSTR, {"Titel \u266b"}),
                 Vector(13, VT_EMPTY, {}),
                 Long(14, 77)},
         .script = Constructed("FoundDatabaseUpdateObjects",
                               {1, Array({1, 2}), Array({10, 11, 12}), Array({"Titel \u266b"}), Array({}), 77}),
         .argumentNames = kArgumentNames},
        {.name = "type 1 from its change alone",
         .make = [] { return M(M::Type1, 78); },
         .bag = {Long(0, 1),
                 Vector(10, VT_EMPTY, {}),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Long(14, 78)},
         .script = Constructed("FoundDatabaseUpdateObjects", {1, Array({}), Array({}), Array({}), Array({}), 78}),
         .argumentNames = kArgumentNames},
        {.name = "type 2 travels whole in the bag only",
         .make = [] { return Retyped(Update(), 2); },
         .bag = {Long(0, 2),
                 Vector(10, VT_I4, {1, 2}),
                 Vector(11, VT_I4, {10, 11, 12}),
                 Vector(12, VT_BSTR, {"Titel \u266b"}),
                 Vector(13, VT_EMPTY, {}),
                 Long(14, 77)}},
        {.name = "default",
         .make = [] { return M(); },
         .bag = {Long(0, -1),
                 Vector(10, VT_EMPTY, {}),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Long(14, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabaseUpdateObjects, Result)
{
    // The result consists of the header alone. Type 2 keeps its code and text in the bag although
    // no script object is expected for it.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<R>(1, 0, "updated"); },
         .bag = ResultBag(1, 0, "updated"),
         .script = ResultObject("FoundDatabaseUpdateObjectsResultByType", 1, 0, "updated")},
        {.name = "type 2", .make = [] { return ResultOfType<R>(2, 6, "six"); }, .bag = ResultBag(2, 6, "six")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabaseUpdateObjects, BagAppendsWhereScriptReplaces)
{
    const M source = Update();
    OwnedBag bag;
    std::string name;
    ASSERT_EQ(source.GetMessageInfo(bag.info, name), S_OK);
    // GetMessageInfo also hands back the class name through its second argument.
    EXPECT_EQ(name, "CTarselMessageFoundDatabaseUpdateObjects");
    M twice;
    EXPECT_EQ(twice.SetMessageInfo(bag.info), S_OK);
    // The second read of the same bag appends to the lists, so {1, 2} becomes {1, 2, 1, 2}. The
    // change is a single value and is overwritten, which leaves 77. A receiver that wants just the
    // bag's contents therefore has to start from a fresh message.
    EXPECT_EQ(twice.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(twice.GetObjectIds(), (std::vector<long>{1, 2, 1, 2}));
    EXPECT_EQ(twice.GetStringValues(), (std::vector<std::wstring>{L"Titel \u266b", L"Titel \u266b"}));
    EXPECT_EQ(twice.GetChangeId(), 77);

    const Host::Value object = Plain({{"msgType", 1},
                                      {"ObjectIds", Array({5})},
                                      {"PropertyIds", Array({6})},
                                      {"StringValues", Array({"s"})},
                                      {"LongValues", Array({7})},
                                      {"ChangeId", 8}});
    // Starting from filled lists and reading twice checks two things at once: {5} can come out
    // only if the old {1, 2} is dropped and the second read does not add another 5.
    M read = Update();
    FromScript(read, object);
    FromScript(read, object);
    EXPECT_EQ(read.GetObjectIds(), (std::vector<long>{5}));
    EXPECT_EQ(read.GetStringValues(), (std::vector<std::wstring>{L"s"}));
    EXPECT_EQ(read.GetChangeId(), 8);
}

TEST(FoundDatabaseUpdateObjects, OtherTypesAndMissingChange)
{
    M m = Update();
    // A script object of type 2 changes the type and nothing else. The empty ObjectIds and the
    // change 1 are passed over, so {1, 2} and 77 remain.
    FromScript(m, Plain({{"msgType", 2}, {"ObjectIds", Array({})}, {"ChangeId", 1}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetObjectIds(), (std::vector<long>{1, 2}));
    EXPECT_EQ(m.GetChangeId(), 77);

    OwnedBag noChange;
    noChange.info.AddLongValue(0, 1);
    noChange.info.AddLongVector(10, {3});
    M n(M::Type1, 5);
    // The read fails but is not rolled back: key 10 has already put 3 into the list, while the
    // change keeps the 5 from the constructor. After E_FAIL the message can hold a mix of old and
    // new values.
    EXPECT_EQ(n.SetMessageInfo(noChange.info), E_FAIL);
    EXPECT_EQ(n.GetObjectIds(), (std::vector<long>{3}));
    EXPECT_EQ(n.GetChangeId(), 5);

    R r;
    // Unlike the request, the result takes its fields from the script for type 2 as well, though
    // that type has no expected script object in the table above.
    FromScript(r, Plain({{"msgType", 2}, {"Result", 9}, {"ResultString", "nine"}}));
    EXPECT_EQ(r.GetResult(), 9);
    EXPECT_EQ(r.GetResultString(), "nine");
}

}  // namespace
