// Database rating synchronisation request and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseSyncRatings.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageFoundDatabaseSyncRatings;
using R = CTarselMessageFoundDatabaseSyncRatingsResult;
// The first entry is the request's script name and the second the one its results are built with.
// RunCases gets both in either test.
const std::vector<std::string> kConstructors{"FoundDatabaseSyncRatings", "FoundDatabaseSyncRatingsResultByType"};
const char* const kTag = "FoundDatabaseSyncRatings";

// The getters return const references to whole lists, while each push takes one element. Ratings
// and dates are lists of long; the outside identifiers are lists of wide strings.
static_assert(std::is_same_v<decltype(&M::GetObjectIds), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetMeridanIds), const std::vector<std::wstring>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushGracenoteIds), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::GetLastUserRatedOns), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushUserRatings), void (M::*)(const long&)>);
static_assert(M::Type1 == 1 && M::Type2 == 2);
// Type1 and Type2 belong to different enums. The two typed constructors take different lists,
// three for type 1 and five for type 2, and the enum of the first argument tells them apart even
// where the lists are left out, as in M(M::Type1) and M(M::Type2).
static_assert(std::is_same_v<decltype(M::Type1), M::CTarselMessageFoundDatabaseSyncRatingsMessageType>);
static_assert(std::is_same_v<decltype(M::Type2), M::CTarselMessageFoundDatabaseSyncRatingsMisc1MessageType>);

// Four lists are bound to a message type, and each has one text for reading and one for pushing.
// UserRatings and LastUserRatedOns are left out on purpose: both types carry them, and
// RatingListsOnEveryType shows that they can be used on an unknown type as well.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get ObjectIds.", [](M& m) { m.GetObjectIds(); }},
    {"Unable to set ObjectIds.", [](M& m) { m.PushObjectIds(1); }},
    {"Unable to get MeridanIds.", [](M& m) { m.GetMeridanIds(); }},
    {"Unable to set MeridanIds.", [](M& m) { m.PushMeridanIds(L"x"); }},
    {"Unable to get MoodLogicIds.", [](M& m) { m.GetMoodLogicIds(); }},
    {"Unable to set MoodLogicIds.", [](M& m) { m.PushMoodLogicIds(L"x"); }},
    {"Unable to get GracenoteIds.", [](M& m) { m.GetGracenoteIds(); }},
    {"Unable to set GracenoteIds.", [](M& m) { m.PushGracenoteIds(L"x"); }},
};

TEST(FoundDatabaseSyncRatings, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseSyncRatings", "{E6E826EF-BAD7-445F-A830-58F9068478F6}", ReadId<M>},
        {"CTarselMessageFoundDatabaseSyncRatingsResult", "{2A2AD2B1-CE45-44BD-A867-7538A3DA9951}", ReadId<R>},
    });
}

TEST(FoundDatabaseSyncRatings, Request)
{
    // The keys are fixed for each list: 10 for the objects, 11 to 13 for the outside identifiers,
    // 14 for ratings and 15 for dates. Type 1 writes 10, 14 and 15; type 2 writes 11 to 15. The
    // carries entry names the guarded lists that a type may use. Type 3 starts from a filled type
    // 1 message, yet only its type reaches the bag.
    const Case<M> cases[] = {
        {.name = "type 1, objects, ratings, dates of different lengths",
         .make =
             [] {
                 // The lists have three, two and one elements. They are written as they are,
                 // neither cut nor padded to a common length, and no length check rejects them.
                 return M(M::Type1, {1, 2, 3}, {80, 60}, {1234567890});
             },
         .bag =
             {Long(0, 1), Vector(10, VT_I4, {1, 2, 3}), Vector(14, VT_I4, {80, 60}), Vector(15, VT_I4, {1234567890})},
         .script = Constructed(kTag, {1, Array({1, 2, 3}), Array({80, 60}), Array({1234567890})}),
         .argumentNames = {"ObjectIds", "UserRatings", "LastUserRatedOns"},
         .carries = {"ObjectIds"}},
        {.name = "type 1 alone",
         .make = [] { return M(M::Type1); },
         .bag = {Long(0, 1), Vector(10, VT_EMPTY, {}), Vector(14, VT_EMPTY, {}), Vector(15, VT_EMPTY, {})},
         .script = Constructed(kTag, {1, Array({}), Array({}), Array({})}),
         .argumentNames = {"ObjectIds", "UserRatings", "LastUserRatedOns"},
         .carries = {"ObjectIds"}},
        {.name = "type 2, outside identifiers",
         .make =
             [] {
                 // The five lists go by position: the first to key 11, the second to 12, the empty
                 // third to 13, then ratings to 14 and dates to 15. The empty one still takes its
                 // place, as VT_EMPTY in the bag and as an empty array in the script arguments, so
                 // the lists behind it do not move up. The zero in the last list is written like
                 // another value.
                 return M(M::Type2, {L"M-1", L"M-2"}, {L"\u00b5-1"}, {}, {99}, {0, 1});
             },
         .bag = {Long(0, 2),
                 Vector(11, VT_BSTR, {"M-1", "M-2"}),
                 Vector(12, VT_BSTR, {"\u00b5-1"}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_I4, {99}),
                 Vector(15, VT_I4, {0, 1})},
         .script =
             Constructed(kTag, {2, Array({"M-1", "M-2"}), Array({"\u00b5-1"}), Array({}), Array({99}), Array({0, 1})}),
         .argumentNames = {"MeridanIds", "MoodLogicIds", "GracenoteIds", "UserRatings", "LastUserRatedOns"},
         .carries = {"MeridanIds", "MoodLogicIds", "GracenoteIds"}},
        {.name = "type 2 alone",
         .make = [] { return M(M::Type2); },
         .bag = {Long(0, 2),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {})},
         .script = Constructed(kTag, {2, Array({}), Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = {"MeridanIds", "MoodLogicIds", "GracenoteIds", "UserRatings", "LastUserRatedOns"},
         .carries = {"MeridanIds", "MoodLogicIds", "GracenoteIds"}},
        {.name = "type 3", .make = [] { return Retyped(M(M::Type1, {1}, {2}, {3}), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseSyncRatings.cpp"});
}

TEST(FoundDatabaseSyncRatings, Result)
{
    // This result adds nothing to the header, so ResultBag gets no further entries. Types 3 and -1
    // have a bag but no script object.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<R>(1, 0, "synced"); },
         .bag = ResultBag(1, 0, "synced"),
         .script = ResultObject("FoundDatabaseSyncRatingsResultByType", 1, 0, "synced")},
        {.name = "type 2",
         .make = [] { return ResultOfType<R>(2, 1); },
         .bag = ResultBag(2, 1, ""),
         .script = ResultObject("FoundDatabaseSyncRatingsResultByType", 2, 1, "")},
        {.name = "type 3", .make = [] { return ResultOfType<R>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabaseSyncRatings, RatingListsOnEveryType)
{
    // Type 2 may push both rating lists without having been given any list at construction.
    M m(M::Type2);
    m.PushUserRatings(5);
    m.PushLastUserRatedOns(6);
    EXPECT_EQ(m.GetUserRatings(), (std::vector<long>{5}));
    EXPECT_EQ(m.GetLastUserRatedOns(), (std::vector<long>{6}));
    // The message starts with type -1 and is changed to 7, a type with no constructor. The push
    // must neither throw nor be dropped, so the getter returns {1}.
    M unknown = Retyped(M(), 7);
    EXPECT_NO_THROW(unknown.PushUserRatings(1));
    EXPECT_EQ(unknown.GetUserRatings(), (std::vector<long>{1}));
}

TEST(FoundDatabaseSyncRatings, EmptyScriptArrayEmptiesTheList)
{
    // Every list starts filled, so an emptied list can be told from one that was never set.
    M m(M::Type1, {1, 2}, {3}, {4});
    FromScript(
        m,
        Plain(
            {{"msgType", 1}, {"ObjectIds", Array({})}, {"UserRatings", Array({7})}, {"LastUserRatedOns", Array({})}}));
    // An empty array counts as a value: it clears {1, 2} and {4}, while the array with 7 replaces
    // {3}. The script read does not append.
    EXPECT_TRUE(m.GetObjectIds().empty());
    EXPECT_EQ(m.GetUserRatings(), (std::vector<long>{7}));
    EXPECT_TRUE(m.GetLastUserRatedOns().empty());

    // Another type reads nothing but the type.
    FromScript(m, Plain({{"msgType", 3}, {"UserRatings", Array({8, 9})}}));
    // With type 3 the array {8, 9} is passed over, so the 7 from the previous read is still there.
    EXPECT_EQ(m.GetUserRatings(), (std::vector<long>{7}));
}

}  // namespace
