// Permissions query and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackQueryPermissionsInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Q = CTarselMessageFoundPlaybackQueryPermissionsInfo;
using R = CTarselMessageFoundPlaybackQueryPermissionsInfoResult;

// Checks a permissions request, Q, and its result, R, in three forms of the same data: accessors,
// a property bag with numbered keys, and a script object. Compile-time assertions fix signatures,
// bases and type numbers; table tests then pair a built message with the bag and, for the known
// types, the script form it must give. The later tests run single transfers by hand to show which
// fields an incomplete or failing one leaves changed. Both tables share this list of script
// constructor names.
const std::vector<std::string> kConstructors{"FoundPlaybackQueryPermissionsInfo",
                                             "FoundPlaybackQueryPermissionsInfoResultByType"};

// Comparing the exact member pointer type also pins the return type and constness. A getter
// changed from long to int would stop the build here, although its callers would still convert
// silently.
static_assert(std::is_same_v<decltype(&Q::GetMediaID), long (Q::*)() const>);
static_assert(std::is_same_v<decltype(&Q::GetPermissionType), long (Q::*)() const>);
// Both values are long, so this assertion still holds if the constructor swaps them. Their order
// is checked at run time, where Q(Q::Type2, 4, 9) must give permission type 4 and media ID 9.
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackQueryPermissionsInfoMessageType, long, long>);
static_assert(std::is_same_v<decltype(&R::GetValidityStart), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetValidityStart), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetValidityEnd), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetValidityEnd), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetCount), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetCount), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetComplexData), std::wstring (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetComplexData), void (R::*)(const std::wstring&)>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<R>, Q> && std::is_base_of_v<Tarsel::CTarselMessageTypes, Q>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageResult, R> &&
              std::is_base_of_v<Tarsel::CTarselMessageResultTypes, R>);
// These numbers travel in the data, under bag key 0 and as msgType, so renumbering an enumerator
// changes what other readers receive.
static_assert(Q::Type1 == 1 && Q::Type2 == 2);

TEST(FoundPlaybackPermissionsQuery, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundPlaybackQueryPermissionsInfo", "{44161812-ED8C-4F2E-AC89-E7B64E7E1AE4}", ReadId<Q>},
        {"CTarselMessageFoundPlaybackQueryPermissionsInfoResult", "{983E0A1C-20C8-4815-8124-6E13DAE6FF68}", ReadId<R>},
    });
}

TEST(FoundPlaybackPermissionsQuery, Request)
{
    const char tag[] = "FoundPlaybackQueryPermissionsInfo";
    // Key 11 holds the permission type and key 10 the media ID, so the keys run against the
    // constructor order: Q(Q::Type1, 3, 1000) gives 0 = 1, 11 = 3, 10 = 1000.
    const Case<Q> cases[] = {
        {.name = "type 1",
         .make = [] { return Q(Q::Type1, 3, 1000); },
         .bag = {Long(0, 1), Long(11, 3), Long(10, 1000)},
         .script = Constructed(tag, {1, 3, 1000}),
         .argumentNames = {"PermissionType", "MediaID"}},
        {.name = "type 2: permission type first, media item second",
         .make = [] { return Q(Q::Type2, 4, 9); },
         .bag = {Long(0, 2), Long(11, 4), Long(10, 9)},
         .script = Constructed(tag, {2, 4, 9}),
         .argumentNames = {"PermissionType", "MediaID"}},
        // The bag ignores the type; the script side does not.
        {.name = "type 3",
         .make = [] { return Retyped(Q(Q::Type1, 4, 9), 3); },
         .bag = {Long(0, 3), Long(11, 4), Long(10, 9)}},
        {.name = "type 0",
         .make = [] { return Retyped(Q(Q::Type1, -4, -9), 0); },
         .bag = {Long(0, 0), Long(11, -4), Long(10, -9)}},
        {.name = "default", .make = [] { return Q(); }, .bag = {Long(0, -1), Long(11, 0), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // Type 77 is not declared, yet both getters must return the stored values instead of throwing.
    const Q q = Retyped(Q(Q::Type2, 4, 9), 77);
    EXPECT_EQ(q.GetPermissionType(), 4);
    EXPECT_EQ(q.GetMediaID(), 9);
}

TEST(FoundPlaybackPermissionsQuery, RequestBagStopsAtThePermissionType)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    // Key 11 holds a string where a long is wanted, so reading fails at the second field. The type
    // has already become 2, the permission type stays 1, and the valid 77 under key 10 is never
    // taken.
    bag.info.AddWStringValue(11, L"4");
    bag.info.AddLongValue(10, 77);
    Q q(Q::Type1, 1, 2);
    EXPECT_EQ(q.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(q.GetType(), 2);
    EXPECT_EQ(q.GetPermissionType(), 1);
    EXPECT_EQ(q.GetMediaID(), 2);

    // An absent key fails like one of the wrong kind. Type 5 and permission type 6 are stored
    // before key 10 is missed, and nothing is rolled back, so after E_FAIL the object is a mix of
    // old and new values.
    OwnedBag noMedia;
    noMedia.info.AddLongValue(0, 5);
    noMedia.info.AddLongValue(11, 6);
    EXPECT_EQ(q.SetMessageInfo(noMedia.info), E_FAIL);
    EXPECT_EQ(q.GetType(), 5);
    EXPECT_EQ(q.GetPermissionType(), 6);
    EXPECT_EQ(q.GetMediaID(), 2);
}

TEST(FoundPlaybackPermissionsQuery, RequestFromScriptOfAnUnknownTypeReadsTheTypeOnly)
{
    Q q(Q::Type1, 1, 2);
    // Here the script side differs from the bag: type 3 is stored, but 7 and 8 are ignored because
    // the type is unknown.
    FromScript(q, Plain({{"msgType", 3}, {"PermissionType", 7}, {"MediaID", 8}}));
    EXPECT_EQ(q.GetType(), 3);
    EXPECT_EQ(q.GetPermissionType(), 1);
    EXPECT_EQ(q.GetMediaID(), 2);
}

// Pairs an accessor call with the error text that belongs to it. Access depends on the type: type
// 1 holds the validity window and the count, type 2 the complex data.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get ValidityStart.", [](R& r) { r.GetValidityStart(); }},
    {"Unable to set ValidityStart.", [](R& r) { r.SetValidityStart(1); }},
    {"Unable to get ValidityEnd.", [](R& r) { r.GetValidityEnd(); }},
    {"Unable to set ValidityEnd.", [](R& r) { r.SetValidityEnd(1); }},
    {"Unable to get Count.", [](R& r) { r.GetCount(); }},
    {"Unable to set Count.", [](R& r) { r.SetCount(1); }},
    {"Unable to get ComplexData.", [](R& r) { r.GetComplexData(); }},
    {"Unable to set ComplexData.", [](R& r) { r.SetComplexData(L"x"); }},
};

TEST(FoundPlaybackPermissionsQuery, Result)
{
    const char tag[] = "FoundPlaybackQueryPermissionsInfoResultByType";
    const Case<R> cases[] = {
        {.name = "type 1, a validity window and a count",
         .make =
             [] {
                 // The type has to be in place before the setters run, since a setter throws when
                 // the type does not hold its property.
                 R r = ResultOfType<R>(1, 0, "granted");
                 r.SetValidityStart(1700000000);
                 r.SetValidityEnd(-1);
                 r.SetCount(5);
                 return r;
             },
         .bag = ResultBag(1, 0, "granted", {Long(10, 1700000000), Long(11, -1), Long(12, 5)}),
         .script =
             ResultObject(tag, 1, 0, "granted", {{"ValidityStart", 1700000000}, {"ValidityEnd", -1}, {"Count", 5}}),
         .carries = {"ValidityStart", "ValidityEnd", "Count"}},
        {.name = "type 2, complex data",
         .make =
             [] {
                 // An E_FAIL result code does not suppress the payload: key 13 is still written
                 // after the head keys 0, 1 and 2.
                 R r = ResultOfType<R>(2, E_FAIL, "denied");
                 r.SetComplexData(L"<rights \u00fc/>");
                 return r;
             },
         .bag = ResultBag(2, E_FAIL, "denied", {Text(13, "<rights \u00fc/>")}),
         .script = ResultObject(tag, 2, E_FAIL, "denied", {{"ComplexData", "<rights \u00fc/>"}}),
         .carries = {"ComplexData"}},
        {.name = "type 3", .make = [] { return ResultOfType<R>(3, 2, "x"); }, .bag = ResultBag(3, 2, "x")},
        {.name = "type 0", .make = [] { return ResultOfType<R>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackQueryPermissionsInfo.cpp"});

    // Each type's own accessors read back what was stored.
    R one = ResultOfType<R>(1);
    one.SetValidityStart(7);
    one.SetValidityEnd(8);
    one.SetCount(9);
    EXPECT_EQ(one.GetValidityStart(), 7);
    EXPECT_EQ(one.GetValidityEnd(), 8);
    EXPECT_EQ(one.GetCount(), 9);
    R two = ResultOfType<R>(2);
    two.SetComplexData(L"<rights/>");
    EXPECT_EQ(two.GetComplexData(), L"<rights/>");
}

TEST(FoundPlaybackPermissionsQuery, ResultOfAnUnknownTypeWritesItsHeadWithSuccess)
{
    // Writing an unknown type is no error. The name is filled in and the call returns S_OK, with
    // the head as the whole content.
    R r = ResultOfType<R>(3);
    OwnedBag bag;
    std::string name;
    EXPECT_EQ(r.GetMessageInfo(bag.info, name), S_OK);
    EXPECT_EQ(name, "CTarselMessageFoundPlaybackQueryPermissionsInfoResult");
}

TEST(FoundPlaybackPermissionsQuery, ResultAnsweringATypeOneRequest)
{
    // The result takes its type from the request it answers, which opens the validity accessors
    // and shuts those for complex data.
    R r = AnswerTo<R, Q>(1);
    EXPECT_EQ(r.GetType(), 1);
    r.SetValidityStart(12);
    EXPECT_EQ(r.GetValidityStart(), 12);
    EXPECT_THROW(([&] { r.GetComplexData(); })(), CTarselException);
    EXPECT_THROW(([&] { r.SetComplexData(L"x"); })(), CTarselException);
}

TEST(FoundPlaybackPermissionsQuery, ResultStopsWhereAnAddFails)
{
    // Fail each allocation in turn until the bag holds keys 0, 1, 2 and 10 alone:
    // the failure at key 11 is returned and key 12 is not added.
    bool reached = false;
    // Trying successive allocation numbers avoids fixing how many allocations come before key 11.
    // A new result and bag in each round keep entries of an earlier failure out of the comparison.
    for (long nth = 1; nth <= 40 && !reached; ++nth) {
        R r = ResultOfType<R>(1);
        r.SetValidityStart(1);
        r.SetValidityEnd(2);
        r.SetCount(3);
        OwnedBag bag;
        std::string name;
        // Armed after the message and bag are built and set back to 0 straight after the call, so
        // the failure falls inside GetMessageInfo and not in the comparison below.
        Platform::TaskMemory::FailAllocation(nth);
        const long hr = r.GetMessageInfo(bag.info, name);
        Platform::TaskMemory::FailAllocation(0);
        if (Entries(bag.info) == ResultBag(1, 0, "", {Long(10, 1)})) {
            reached = true;
            EXPECT_EQ(hr, E_OUTOFMEMORY);
        }
    }
    // Without this check the test would pass even if no round ever stopped at key 11.
    EXPECT_TRUE(reached);
}

}  // namespace
