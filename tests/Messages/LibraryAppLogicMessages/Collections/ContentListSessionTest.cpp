// Content-list session request and its result.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicOperateContentListSessionSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageLibraryAppLogicOperateContentListSessionSync;
using R = CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult;

// The first name builds the request from its arguments and the second builds a result by type; the
// tags in the tests below must match them exactly.
const std::vector<std::string> kConstructors{"LibraryAppLogicOperateContentListSessionSync",
                                             "LibraryAppLogicOperateContentListSessionSyncResultByType"};

static_assert(std::is_same_v<decltype(&M::GetStorageObjectType), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetSessionID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&R::GetSessionID), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetSessionID), void (R::*)(long)>);
// The result returns and accepts its object list by value, so callers work on their own copy.
// Returning a reference instead would stop the build here.
static_assert(std::is_same_v<decltype(&R::GetObjectIDs), std::vector<long> (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetObjectIDs), void (R::*)(std::vector<long>)>);
static_assert(std::is_same_v<decltype(&R::PushObjectIDs), void (R::*)(const long&)>);

TEST(LibraryContentListSession, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicOperateContentListSessionSync",
         "{92C8BCDC-085A-42E9-951D-36D7E150C6DB}",
         ReadId<M>},
        {"CTarselMessageLibraryAppLogicOperateContentListSessionSyncResult",
         "{601A28B5-42D6-4E0E-81A5-690BE55B92DB}",
         ReadId<R>},
    });
    // These values are what key 0 of the bag and the first script argument hold, so they cannot be
    // renumbered without changing the message format.
    EXPECT_EQ(M::Type1, 1);
    EXPECT_EQ(M::Type2, 2);
    EXPECT_EQ(M::Type3, 3);
}

// CollectionID and StorageObjectType belong to type 1, ChunkSize to type 2, and SessionID to both
// types 2 and 3.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get CollectionID.", [](M& m) { m.GetCollectionID(); }},
    {"Unable to get StorageObjectType.", [](M& m) { m.GetStorageObjectType(); }},
    {"Unable to get ChunkSize.", [](M& m) { m.GetChunkSize(); }},
    {"Unable to get SessionID.", [](M& m) { m.GetSessionID(); }},
};

TEST(LibraryContentListSession, Request)
{
    const std::string tag = "LibraryAppLogicOperateContentListSessionSync";
    // Types 1 and 2 both take two plain numbers, so the type decides what they mean: (Type1, 12,
    // 3) is a collection and a storage object type, (Type2, 7, 100) a session and a chunk size.
    // Type 2 writes the session under key 13 before the chunk size under key 12, so bag order does
    // not follow key order.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, 12, 3); },
         .bag = {Long(0, 1), Long(10, 12), Long(11, 3)},
         .script = Constructed(tag, {1, 12, 3}),
         .argumentNames = {"CollectionID", "StorageObjectType"},
         .carries = {"CollectionID", "StorageObjectType"}},
        {.name = "type 2: session ahead of the chunk size",
         .make = [] { return M(M::Type2, 7, 100); },
         .bag = {Long(0, 2), Long(13, 7), Long(12, 100)},
         .script = Constructed(tag, {2, 7, 100}),
         .argumentNames = {"SessionID", "ChunkSize"},
         .carries = {"SessionID", "ChunkSize"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, 7); },
         .bag = {Long(0, 3), Long(13, 7)},
         .script = Constructed(tag, {3, 7}),
         .argumentNames = {"SessionID"},
         .carries = {"SessionID"}},
        {.name = "type 4", .make = [] { return Retyped(M(M::Type2, 7, 100), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(
        cases,
        {.constructors = kConstructors,
         .accessors = kRequestAccessors,
         .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicOperateContentListSessionSync.cpp"});
}

TEST(LibraryContentListSession, RequestAccessorsAndReads)
{
    const M one(M::Type1, 12, 3);
    EXPECT_EQ(one.GetCollectionID(), 12);
    EXPECT_EQ(one.GetStorageObjectType(), 3);
    const M two(M::Type2, 7, 100);
    EXPECT_EQ(two.GetSessionID(), 7);
    EXPECT_EQ(two.GetChunkSize(), 100);
    EXPECT_EQ(M(M::Type3, 8).GetSessionID(), 8);
    // A default message has no fields, and packing it still counts as success.
    EXPECT_EQ(BagResult(M()), S_OK);

    M m(M::Type3, 8);
    // The script's type 4 is adopted, but its SessionID of 1 is skipped because that type has no
    // such field.
    FromScript(m, Plain({{"msgType", 4}, {"SessionID", 1}}));
    EXPECT_EQ(m.GetType(), 4);
    // SessionID cannot be read under type 4, so the type is set back to 3 to show that the
    // original 8 was left alone.
    EXPECT_EQ(Retyped(m, 3).GetSessionID(), 8);
}

// Replacing the list and adding to it share one error text, so the text alone does not tell which
// call failed.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get SessionID.", [](R& r) { r.GetSessionID(); }},
    {"Unable to set SessionID.", [](R& r) { r.SetSessionID(1); }},
    {"Unable to get ObjectIDs.", [](R& r) { r.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.", [](R& r) { r.SetObjectIDs({1}); }},
    {"Unable to set ObjectIDs.", [](R& r) { r.PushObjectIDs(1); }},
};

TEST(LibraryContentListSession, Result)
{
    const std::string tag = "LibraryAppLogicOperateContentListSessionSyncResultByType";
    // The session ID has key 10 here but key 13 in the request, and the object list has key 11.
    // Type 3 reports only its code and text.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 M request(M::Type1, 12, 3);
                 R r(request);
                 r.SetSessionID(31);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 31)}),
         .script = ResultObject(tag, 1, 0, "", {{"SessionID", 31}}),
         .carries = {"SessionID"}},
        {.name = "type 2",
         .make =
             [] {
                 R r = ResultOfType<R>(2, 0, "more");
                 r.SetObjectIDs({4, 5});
                 // The push adds to the end of the list just set, so {4, 5} becomes {4, 5, 6}, in
                 // that order in both the bag and the script.
                 r.PushObjectIDs(6);
                 return r;
             },
         .bag = ResultBag(2, 0, "more", {Vector(11, VT_I4, {4, 5, 6})}),
         .script = ResultObject(tag, 2, 0, "more", {{"ObjectIDs", Array({4, 5, 6})}}),
         .carries = {"ObjectIDs"}},
        {.name = "type 3",
         .make = [] { return ResultOfType<R>(3, 1, "closed"); },
         .bag = ResultBag(3, 1, "closed"),
         .script = ResultObject(tag, 3, 1, "closed")},
        {.name = "type 4", .make = [] { return ResultOfType<R>(4); }, .bag = ResultBag(4, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(
        cases,
        {.constructors = kConstructors,
         .accessors = kResultAccessors,
         .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicOperateContentListSessionSync.cpp"});
}

TEST(LibraryContentListSession, ResultHandsOutCopiesAndReplacesFromScript)
{
    R r = ResultOfType<R>(2);
    r.SetObjectIDs({1, 2});
    std::vector<long> copy = r.GetObjectIDs();
    // The 3 goes into the caller's copy only; the result still holds {1, 2}.
    copy.push_back(3);
    EXPECT_EQ(r.GetObjectIDs(), (std::vector<long>{1, 2}));

    FromScript(r, Plain({{"msgType", 2}, {"Result", 0}, {"ResultString", ""}, {"ObjectIDs", Array({9})}}));
    // A script read replaces the list: the earlier {1, 2} is dropped, where appending would have
    // given {1, 2, 9}.
    EXPECT_EQ(r.GetObjectIDs(), std::vector<long>{9});
}

}  // namespace
