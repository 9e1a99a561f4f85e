// Download-queue persistence and global delivery management.
#include "MessageTestDriver.h"

#include "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryQueuePersistance.h"
#include "Messages/EmdAppLogicMessages/TarselMessageEmdGlobalDeliveryManagementAsync.h"
#include "Messages/EmdAppLogicMessages/TarselMessageEmdGlobalDeliveryManagementSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Persist = CTarselMessageEmdDeliveryQueuePersistance;
using PersistResult = CTarselMessageEmdDeliveryQueuePersistanceResult;
using GlobalAsync = CTarselMessageEmdGlobalDeliveryManagementAsync;
using GlobalSync = CTarselMessageEmdGlobalDeliveryManagementSync;
using GlobalResult = CTarselMessageEmdGlobalDeliveryManagementSyncResult;

// Script constructor names handed to both the request and the result tables of this file. The
// cases spell the same names again as tags, so a renamed constructor has to change here and in its
// cases. The one-way message has no ResultByType entry, as it has no result type here.
const std::vector<std::string> kConstructors{
    "EmdDeliveryQueuePersistance",
    "EmdDeliveryQueuePersistanceResultByType",
    "EmdGlobalDeliveryManagementAsync",
    "EmdGlobalDeliveryManagementSync",
    "EmdGlobalDeliveryManagementSyncResultByType",
};

// Pairs an expected error text with the call it belongs to. The word after "get" is the field name
// that the type 1 case lists under carries; the other cases of that table carry neither field.
const std::vector<Accessor<GlobalAsync>> kAsyncAccessors{
    {"Unable to get Url.", [](GlobalAsync& m) { m.GetUrl(); }},
    {"Unable to get PostParams.", [](GlobalAsync& m) { m.GetPostParams(); }},
};
const std::vector<Accessor<GlobalSync>> kSyncAccessors{
    {"Unable to get File.", [](GlobalSync& m) { m.GetFile(); }},
};

// Comparing the exact member pointer type pins a const getter that returns its string by value.
// Returning a reference, dropping const or adding an overload stops the build here.
static_assert(std::is_same_v<decltype(&GlobalAsync::GetUrl), std::wstring (GlobalAsync::*)() const>);
static_assert(std::is_same_v<decltype(&GlobalAsync::GetPostParams), std::wstring (GlobalAsync::*)() const>);
static_assert(std::is_same_v<decltype(&GlobalSync::GetFile), std::wstring (GlobalSync::*)() const>);
// A synchronous request names its result class as the template argument of its base, which ties
// the pair together at compile time. The asynchronous message derives from a base without such an
// argument.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<PersistResult>, Persist>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<GlobalResult>, GlobalSync>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, GlobalAsync>);
static_assert(std::is_same_v<decltype(Persist::Type2), Persist::CTarselMessageEmdDeliveryQueuePersistanceMessageType>);
// These numbers are what the cases below expect under key 0 of the bag and as the first script
// argument, so renumbering an enumerator would change the message format.
static_assert(Persist::Type1 == 1 && Persist::Type2 == 2 && GlobalAsync::Type1 == 1 && GlobalAsync::Type2 == 2);
static_assert(GlobalSync::Type1 == 1 && GlobalSync::Type2 == 2 && GlobalSync::Type3 == 3 && GlobalSync::Type4 == 4);

TEST(EmdQueueGlobalManagement, Identity)
{
    // The ids are written out as literals instead of being taken from the classes, so an id
    // changed by accident shows up as a mismatch. Requests and results have ids of their own.
    ExpectIdentities({
        {"CTarselMessageEmdDeliveryQueuePersistance", "{755B20A0-FFD1-4E97-BF5F-EEE1A846FB86}", ReadId<Persist>},
        {"CTarselMessageEmdDeliveryQueuePersistanceResult",
         "{C7BC85EC-3D32-4A2D-BA4F-9AF645490B22}",
         ReadId<PersistResult>},
        {"CTarselMessageEmdGlobalDeliveryManagementAsync",
         "{93A53798-82E3-4119-9D66-D2A6CAC0E871}",
         ReadId<GlobalAsync>},
        {"CTarselMessageEmdGlobalDeliveryManagementSync", "{2BA7A3A7-3FC9-4F6B-B900-B756B4737BF0}", ReadId<GlobalSync>},
        {"CTarselMessageEmdGlobalDeliveryManagementSyncResult",
         "{0AAF4B91-3A60-4E62-BBE6-3AE3401A2348}",
         ReadId<GlobalResult>},
    });
}

TEST(EmdQueueGlobalManagement, Persistance)
{
    // This request has no fields besides its type, so the bag is a single long under key 0. Type 3
    // lies outside the two enumerators and is reached through Retyped; a default-constructed
    // request has type -1. Neither of these two cases gives an expected script. The designators
    // must follow the member order of Case.
    const Case<Persist> cases[] = {
        {.name = "type 1",
         .make = [] { return Persist(Persist::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("EmdDeliveryQueuePersistance", {1})},
        {.name = "type 2",
         .make = [] { return Persist(Persist::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed("EmdDeliveryQueuePersistance", {2})},
        {.name = "type 3", .make = [] { return Retyped(Persist(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Persist(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(EmdQueueGlobalManagement, PersistanceResult)
{
    const std::string tag = "EmdDeliveryQueuePersistanceResultByType";
    const Case<PersistResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<PersistResult>(1, 0, "saved"); },
         .bag = ResultBag(1, 0, "saved"),
         .script = ResultObject(tag, 1, 0, "saved")},
        {.name = "from a request of type 2",
         .make =
             [] {
                 // The result takes its type from the request: type 2 goes in, and the expected
                 // bag has type 2, result code 0 and an empty result string.
                 Persist request(Persist::Type2);
                 return PersistResult(request);
             },
         .bag = ResultBag(2, 0, ""),
         .script = ResultObject(tag, 2, 0, "")},
        {.name = "type 3", .make = [] { return ResultOfType<PersistResult>(3, 1, "x"); }, .bag = ResultBag(3, 1, "x")},
        {.name = "default", .make = [] { return PersistResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(EmdQueueGlobalManagement, GlobalAsync)
{
    const Case<GlobalAsync> cases[] = {
        {.name = "type 1",
         .make = [] { return GlobalAsync(GlobalAsync::Type1, L"https://d.example/get?x=\u00e4", L"a=1&b=2"); },
         .bag = {Long(0, 1), Text(10, "https://d.example/get?x=\u00e4"), Text(11, "a=1&b=2")},
         .script = Constructed("EmdGlobalDeliveryManagementAsync", {1, "https://d.example/get?x=\u00e4", "a=1&b=2"}),
         .argumentNames = {"Url", "PostParams"},
         .carries = {"Url", "PostParams"}},
        {.name = "type 2",
         .make = [] { return GlobalAsync(GlobalAsync::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed("EmdGlobalDeliveryManagementAsync", {2})},
        {.name = "type 3", .make = [] { return Retyped(GlobalAsync(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return GlobalAsync(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAsyncAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdGlobalDeliveryManagementAsync.cpp"});
}

TEST(EmdQueueGlobalManagement, GlobalSync)
{
    // The second row covers three types at once: makeOf receives the type number, and kType stands
    // for that number in the expected bag and script. For t = 3 that means a long 3 under key 0
    // and 3 as the single script argument. Type 1 stays apart because it has a file under key 10.
    const Case<GlobalSync> cases[] = {
        {.name = "type 1",
         .make = [] { return GlobalSync(GlobalSync::Type1, L"C:\\queue.xml"); },
         .bag = {Long(0, 1), Text(10, "C:\\queue.xml")},
         .script = Constructed("EmdGlobalDeliveryManagementSync", {1, "C:\\queue.xml"}),
         .argumentNames = {"File"},
         .carries = {"File"}},
        {.name = "types without fields",
         .types = {2, 3, 4},
         .makeOf =
             [](long t) {
                 // A long does not convert to an enumeration by itself, so the cast is needed to
                 // reach the constructor that takes a type without a file.
                 return GlobalSync(
                     static_cast<GlobalSync::CTarselMessageEmdGlobalDeliveryManagementSyncMisc1MessageType>(t));
             },
         .bag = {Long(0, kType)},
         .script = Constructed("EmdGlobalDeliveryManagementSync", {kType})},
        {.name = "type 5", .make = [] { return Retyped(GlobalSync(), 5); }, .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return GlobalSync(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kSyncAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdGlobalDeliveryManagementSync.cpp"});
}

TEST(EmdQueueGlobalManagement, GlobalSyncResult)
{
    const std::string tag = "EmdGlobalDeliveryManagementSyncResultByType";
    // The result type never adds fields here: types 1, 3, 4 and 5 all give just type, result code
    // and result string. The code -9 shows that negative results keep their sign.
    const Case<GlobalResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<GlobalResult>(1, 0, "a"); },
         .bag = ResultBag(1, 0, "a"),
         .script = ResultObject(tag, 1, 0, "a")},
        {.name = "type 4",
         .make = [] { return ResultOfType<GlobalResult>(4, -9, "b"); },
         .bag = ResultBag(4, -9, "b"),
         .script = ResultObject(tag, 4, -9, "b")},
        {.name = "from a request of type 3",
         .make =
             [] {
                 // The request is a named object because the result is built from it; its type 3
                 // reappears in the result, with code 0 and an empty string.
                 GlobalSync request(GlobalSync::Type3);
                 return GlobalResult(request);
             },
         .bag = ResultBag(3, 0, ""),
         .script = ResultObject(tag, 3, 0, "")},
        {.name = "type 5", .make = [] { return ResultOfType<GlobalResult>(5, 2, "c"); }, .bag = ResultBag(5, 2, "c")},
        {.name = "default", .make = [] { return GlobalResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(EmdQueueGlobalManagement, BagOutcomes)
{
    Persist persist(Persist::Type1);
    // The callback adds nothing, so the bag lacks even the type under key 0. The read still
    // succeeds and the type set by the constructor stays 1.
    EXPECT_EQ(ReadBag(persist, [](Tarsel::CMessageInfo&) {}), S_OK);
    EXPECT_EQ(persist.GetType(), 1);

    // A type-1 bag without key 10 fails and leaves the file as it was.
    GlobalSync sync(GlobalSync::Type1, L"old");
    // Key 0 says type 1, which needs a file under key 10. This bag has none, so the read fails,
    // unlike the empty bag above.
    EXPECT_EQ(ReadBag(sync, [](Tarsel::CMessageInfo& b) { b.AddLongValue(0, 1); }), E_FAIL);
    EXPECT_EQ(sync.GetFile(), L"old");

    // The one-way message stops at its first missing key.
    GlobalAsync async(GlobalAsync::Type1, L"u", L"p");
    // Key 11 is supplied on purpose while key 10 is absent. Reading takes type 1, fails at key 10
    // and never gets to key 11, so PostParams is still "p"; a read that carried on would have left
    // "new" there.
    EXPECT_EQ(ReadBag(async,
                      [](Tarsel::CMessageInfo& b) {
                          b.AddLongValue(0, 1);
                          b.AddWStringValue(11, L"new");
                      }),
              E_FAIL);
    EXPECT_EQ(async.GetPostParams(), L"p");
}

}  // namespace
