// Rating synchronisation request and result, and the licence refresh notice.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicRefreshObjectLicensesAsync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicSyncRatingsSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Ratings = CTarselMessageLibraryAppLogicSyncRatingsSync;
using RatingsResult = CTarselMessageLibraryAppLogicSyncRatingsSyncResult;
using Licenses = CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync;

// Shared by all three RunCases calls in these tests. The first two names belong to the ratings
// request and its result, the third to the licence refresh, and the local tag strings have to
// match them.
const std::vector<std::string> kConstructors{"LibraryAppLogicSyncRatingsSync",
                                             "LibraryAppLogicSyncRatingsSyncResultByType",
                                             "LibraryAppLogicRefreshObjectLicensesAsync"};

// The list getters return const references, so callers read without copying and can't alter the
// lists. Changes go through the Push methods.
static_assert(std::is_same_v<decltype(&Ratings::GetObjectIDs), const std::vector<long>& (Ratings::*)() const>);
static_assert(
    std::is_same_v<decltype(&Ratings::GetGracenoteIDs), const std::vector<std::wstring>& (Ratings::*)() const>);
static_assert(std::is_same_v<decltype(&Ratings::GetLastUserRatedOns), const std::vector<long>& (Ratings::*)() const>);
static_assert(std::is_same_v<decltype(&Ratings::PushMoodLogicIDs), void (Ratings::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Ratings::PushUserRatings), void (Ratings::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Licenses::GetObjectIDs), const std::vector<long>& (Licenses::*)() const>);
// Returns a plain long without const, and the comparison is exact, so adding const to the return
// type would fail this line.
static_assert(std::is_same_v<decltype(&Licenses::GetFilterNumber), long (Licenses::*)() const>);
static_assert(std::is_same_v<decltype(&Licenses::PushObjectIDs), void (Licenses::*)(const long&)>);

TEST(LibraryRatingsLicenses, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicSyncRatingsSync", "{595230D1-5AC8-4CD2-806B-6B366830F756}", ReadId<Ratings>},
        {"CTarselMessageLibraryAppLogicSyncRatingsSyncResult",
         "{266A8917-567F-415C-8CE1-A3090A172675}",
         ReadId<RatingsResult>},
        {"CTarselMessageLibraryAppLogicRefreshObjectLicensesAsync",
         "{4D2003E0-0231-4F9A-A0CA-E814F68CD961}",
         ReadId<Licenses>},
    });
    // Each message has its own enumeration, so Type1 of one is unrelated to Type1 of the other.
    // The values are fixed because they are what bags and scripts store as the message type.
    EXPECT_EQ(Ratings::Type1, 1);
    EXPECT_EQ(Ratings::Type2, 2);
    EXPECT_EQ(Licenses::Type1, 1);
    EXPECT_EQ(Licenses::Type2, 2);
}

// UserRatings and LastUserRatedOns have no rows because their accessors are not tied to a type;
// the accessor test below uses them on a default message. The spelling "MeridanIDs" is part of the
// expected text.
const std::vector<Accessor<Ratings>> kRatingsAccessors{
    {"Unable to get ObjectIDs.", [](Ratings& m) { m.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.", [](Ratings& m) { m.PushObjectIDs(1); }},
    {"Unable to get MeridanIDs.", [](Ratings& m) { m.GetMeridanIDs(); }},
    {"Unable to set MeridanIDs.", [](Ratings& m) { m.PushMeridanIDs(L"x"); }},
    {"Unable to get MoodLogicIDs.", [](Ratings& m) { m.GetMoodLogicIDs(); }},
    {"Unable to set MoodLogicIDs.", [](Ratings& m) { m.PushMoodLogicIDs(L"x"); }},
    {"Unable to get GracenoteIDs.", [](Ratings& m) { m.GetGracenoteIDs(); }},
    {"Unable to set GracenoteIDs.", [](Ratings& m) { m.PushGracenoteIDs(L"x"); }},
};

TEST(LibraryRatingsLicenses, RatingsRequest)
{
    const std::string tag = "LibraryAppLogicSyncRatingsSync";
    // Both types end with the ratings under key 14 and their times under key 15, and differ in how
    // the rated items are identified: key 10 for type 1, keys 11 to 13 for type 2. The carries
    // lists leave out UserRatings and LastUserRatedOns although both are written, since those two
    // are readable for other types as well.
    const Case<Ratings> cases[] = {
        {.name = "type 1, lists of different lengths",
         .make =
             [] {
                 // The lists have three, one and two elements and are expected unchanged. The
                 // message neither pads nor cuts them to match, so whoever reads it can't assume
                 // one rating and one time per object.
                 return Ratings(Ratings::Type1, {1, 2, 3}, {5}, {1700000000, -1});
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {1, 2, 3}), Vector(14, VT_I4, {5}), Vector(15, VT_I4, {1700000000, -1})},
         .script = Constructed(tag, {1, Array({1, 2, 3}), Array({5}), Array({1700000000, -1})}),
         .argumentNames = {"ObjectIDs", "UserRatings", "LastUserRatedOns"},
         .carries = {"ObjectIDs"}},
        {.name = "type 1 alone",
         .make = [] { return Ratings(Ratings::Type1); },
         .bag = {Long(0, 1), Vector(10, VT_EMPTY, {}), Vector(14, VT_EMPTY, {}), Vector(15, VT_EMPTY, {})},
         .script = Constructed(tag, {1, Array({}), Array({}), Array({})}),
         .argumentNames = {"ObjectIDs", "UserRatings", "LastUserRatedOns"},
         .carries = {"ObjectIDs"}},
        {.name = "type 2",
         .make =
             [] {
                 // The empty third list keeps its place, as VT_EMPTY under key 13 and as an empty
                 // array in the script. Without it the ratings would move into the position of the
                 // GracenoteIDs.
                 return Ratings(Ratings::Type2, {L"M1", L"M2"}, {L"\u00e9"}, {}, {4, 5}, {7});
             },
         .bag = {Long(0, 2),
                 Vector(11, VT_BSTR, {"M1", "M2"}),
                 Vector(12, VT_BSTR, {"\u00e9"}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_I4, {4, 5}),
                 Vector(15, VT_I4, {7})},
         .script = Constructed(tag, {2, Array({"M1", "M2"}), Array({"\u00e9"}), Array({}), Array({4, 5}), Array({7})}),
         .argumentNames = {"MeridanIDs", "MoodLogicIDs", "GracenoteIDs", "UserRatings", "LastUserRatedOns"},
         .carries = {"MeridanIDs", "MoodLogicIDs", "GracenoteIDs"}},
        {.name = "type 2 alone",
         .make = [] { return Ratings(Ratings::Type2); },
         .bag = {Long(0, 2),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {})},
         .script = Constructed(tag, {2, Array({}), Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = {"MeridanIDs", "MoodLogicIDs", "GracenoteIDs", "UserRatings", "LastUserRatedOns"},
         .carries = {"MeridanIDs", "MoodLogicIDs", "GracenoteIDs"}},
        {.name = "type 3",
         .make = [] { return Retyped(Ratings(Ratings::Type1, {1}, {2}, {3}), 3); },
         .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Ratings(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRatingsAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicSyncRatingsSync.cpp"});
}

TEST(LibraryRatingsLicenses, RatingsRequestAccessorsAndReads)
{
    // A default message has type -1, and still both rating lists can be filled and read. Writing
    // it to a bag succeeds too, as an unknown type is not treated as an error.
    Ratings m;
    m.PushUserRatings(3);
    m.PushLastUserRatedOns(4);
    EXPECT_EQ(m.GetUserRatings(), std::vector<long>{3});
    EXPECT_EQ(m.GetLastUserRatedOns(), std::vector<long>{4});
    EXPECT_EQ(BagResult(m), S_OK);

    Ratings two(Ratings::Type2);
    // The ratings are filled on a type 2 message as well, next to the three identifier lists that
    // this type carries.
    two.PushUserRatings(1);
    two.PushMeridanIDs(L"a");
    two.PushMoodLogicIDs(L"b");
    two.PushGracenoteIDs(L"c");
    EXPECT_EQ(two.GetMeridanIDs(), std::vector<std::wstring>{L"a"});
    EXPECT_EQ(two.GetMoodLogicIDs(), std::vector<std::wstring>{L"b"});
    EXPECT_EQ(two.GetGracenoteIDs(), std::vector<std::wstring>{L"c"});

    // An array of length 0 empties the list; another type reads "msgType" alone.
    Ratings one(Ratings::Type1, {1, 2}, {3}, {4});
    FromScript(
        one,
        Plain(
            {{"msgType", 1}, {"ObjectIDs", Array({})}, {"UserRatings", Array({8})}, {"LastUserRatedOns", Array({9})}}));
    EXPECT_TRUE(one.GetObjectIDs().empty());
    EXPECT_EQ(one.GetUserRatings(), std::vector<long>{8});
    // Type 3 is taken over from the script, but the empty UserRatings array is not read, so the 8
    // from the previous script is still there. With type 1 the same array would have cleared the
    // list.
    FromScript(one, Plain({{"msgType", 3}, {"UserRatings", Array({})}}));
    EXPECT_EQ(one.GetType(), 3);
    EXPECT_EQ(one.GetUserRatings(), std::vector<long>{8});
}

TEST(LibraryRatingsLicenses, RatingsResult)
{
    const std::string tag = "LibraryAppLogicSyncRatingsSyncResultByType";
    const Case<RatingsResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // Building the result from a request hands over the type alone, which leaves code
                 // 0 and an empty string.
                 Ratings request(Ratings::Type1);
                 return RatingsResult(request);
             },
         .bag = ResultBag(1, 0, ""),
         .script = ResultObject(tag, 1, 0, "")},
        {.name = "type 2",
         .make = [] { return ResultOfType<RatingsResult>(2, E_FAIL, "no ratings"); },
         .bag = ResultBag(2, -2147467259L, "no ratings"),
         .script = ResultObject(tag, 2, -2147467259L, "no ratings")},
        {.name = "type 3", .make = [] { return ResultOfType<RatingsResult>(3, 1, "x"); }, .bag = ResultBag(3, 1, "x")},
        {.name = "default", .make = [] { return RatingsResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    // No accessor table is passed because the ratings result has no fields beyond type, code and
    // string.
    RunCases(cases, {.constructors = kConstructors});

    // A bag without key 1 sets the type, keeps the code and string, and reports S_OK.
    RatingsResult r = ResultOfType<RatingsResult>(1, 5, "kept");
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    // The string under key 2 is not looked at once the code under key 1 is missing, so the result
    // keeps 5 and "kept" even though the bag does hold a string. Code and string are thus taken
    // together or not at all.
    bag.info.AddStringValue(2, "ignored");
    EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), 5);
    EXPECT_EQ(r.GetResultString(), "kept");

    // Type 7 is not one of the declared types, yet code and string are still read from the script.
    // This differs from the request, which ignores its fields for a type it doesn't know.
    FromScript(r, Plain({{"msgType", 7}, {"Result", 3}, {"ResultString", "seven"}}));
    EXPECT_EQ(r.GetType(), 7);
    EXPECT_EQ(r.GetResult(), 3);
    EXPECT_EQ(r.GetResultString(), "seven");
}

const std::vector<Accessor<Licenses>> kLicensesAccessors{
    {"Unable to get ObjectIDs.", [](Licenses& m) { m.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.", [](Licenses& m) { m.PushObjectIDs(1); }},
    {"Unable to get FilterNumber.", [](Licenses& m) { m.GetFilterNumber(); }},
};

TEST(LibraryRatingsLicenses, LicenceRefresh)
{
    const std::string tag = "LibraryAppLogicRefreshObjectLicensesAsync";
    // The two types carry one field each: the object list under key 10 or the filter number under
    // key 11. Any other type writes key 0 alone and has no script form.
    const Case<Licenses> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 return Licenses(Licenses::Type1, {10, 20});
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {10, 20})},
         .script = Constructed(tag, {1, Array({10, 20})}),
         .argumentNames = {"ObjectIDs"},
         .carries = {"ObjectIDs"}},
        {.name = "type 1 alone",
         .make = [] { return Licenses(Licenses::Type1); },
         .bag = {Long(0, 1), Vector(10, VT_EMPTY, {})},
         .script = Constructed(tag, {1, Array({})}),
         .argumentNames = {"ObjectIDs"},
         .carries = {"ObjectIDs"}},
        {.name = "type 2 carries the filter alone",
         .make =
             [] {
                 // Changing the type changes which field is written. The two objects are still
                 // held but no longer go into the bag, and the filter number, which the type 1
                 // constructor was not given, comes out as 0.
                 return Retyped(Licenses(Licenses::Type1, {10, 20}), 2);
             },
         .bag = {Long(0, 2), Long(11, 0)},
         .script = Constructed(tag, {2, 0}),
         .argumentNames = {"FilterNumber"},
         .carries = {"FilterNumber"}},
        {.name = "type 2",
         .make = [] { return Licenses(Licenses::Type2, 6); },
         .bag = {Long(0, 2), Long(11, 6)},
         .script = Constructed(tag, {2, 6}),
         .argumentNames = {"FilterNumber"},
         .carries = {"FilterNumber"}},
        {.name = "type 3", .make = [] { return Retyped(Licenses(Licenses::Type2, 6), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Licenses(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kLicensesAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicRefreshObjectLicensesAsync.cpp"});

    EXPECT_EQ(Licenses(Licenses::Type2, 6).GetFilterNumber(), 6);
    Licenses one(Licenses::Type1);
    // Starts from an empty list, so the appended 4 must be its sole element.
    one.PushObjectIDs(4);
    EXPECT_EQ(one.GetObjectIDs(), std::vector<long>{4});

    // A type-2 bag without a single long under key 11 fails.
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    // Puts a vector where a single long is expected. The key is present but holds the wrong kind
    // of value, and the read reports E_FAIL rather than taking the first element.
    bag.info.AddLongVector(11, {1, 2});
    Licenses m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
}

}  // namespace
