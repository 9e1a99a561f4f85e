// View creation, deletion and size messages.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicCreateViewSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicDeleteViewSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetViewSizeSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Create = CTarselMessageLibraryAppLogicCreateViewSync;
using CreateResult = CTarselMessageLibraryAppLogicCreateViewSyncResult;
using Delete = CTarselMessageLibraryAppLogicDeleteViewSync;
using DeleteResult = CTarselMessageLibraryAppLogicDeleteViewSyncResult;
using Size = CTarselMessageLibraryAppLogicGetViewSizeSync;
using SizeResult = CTarselMessageLibraryAppLogicGetViewSizeSyncResult;

// Each request is paired with its result constructor. Every RunCases call in these tests receives
// the full list, whichever message it covers.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicCreateViewSync",
    "LibraryAppLogicCreateViewSyncResultByType",
    "LibraryAppLogicDeleteViewSync",
    "LibraryAppLogicDeleteViewSyncResultByType",
    "LibraryAppLogicGetViewSizeSync",
    "LibraryAppLogicGetViewSizeSyncResultByType",
};

// Exact member pointer comparison: the getters must be const and return long, and the setters must
// take long by value. A type that merely converts to long would not compile.
static_assert(std::is_same_v<decltype(&Create::GetCollectionID), long (Create::*)() const>);
static_assert(std::is_same_v<decltype(&Create::GetViewType), long (Create::*)() const>);
static_assert(std::is_same_v<decltype(&Create::GetViewDisplayFormat), long (Create::*)() const>);
static_assert(std::is_same_v<decltype(&Create::GetPlaylistID), long (Create::*)() const>);
static_assert(std::is_same_v<decltype(&CreateResult::GetViewID), long (CreateResult::*)() const>);
static_assert(std::is_same_v<decltype(&CreateResult::SetViewID), void (CreateResult::*)(long)>);
static_assert(std::is_same_v<decltype(&Delete::GetViewID), long (Delete::*)() const>);
static_assert(std::is_same_v<decltype(&Size::GetViewID), long (Size::*)() const>);
static_assert(std::is_same_v<decltype(&SizeResult::GetSize), long (SizeResult::*)() const>);
static_assert(std::is_same_v<decltype(&SizeResult::SetSize), void (SizeResult::*)(long)>);
// Create is the only request here with a second type. The numbers are fixed at compile time
// because the expected bags and script objects below write them as literals.
static_assert(Create::Type1 == 1 && Create::Type2 == 2 && Delete::Type1 == 1 && Size::Type1 == 1);
// An unscoped enum without a stated base gets an underlying type chosen by the compiler. This
// keeps it at long, matching the type number passed around elsewhere.
static_assert(
    std::is_same_v<std::underlying_type_t<Create::CTarselMessageLibraryAppLogicCreateViewSyncMisc1MessageType>, long>);

TEST(LibraryViewManagement, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicCreateViewSync", "{8FE81020-AD90-41F3-AC9D-AE7167E0A0E8}", ReadId<Create>},
        {"CTarselMessageLibraryAppLogicCreateViewSyncResult",
         "{D88C83B9-86E1-449B-9509-A676AC9185D5}",
         ReadId<CreateResult>},
        {"CTarselMessageLibraryAppLogicDeleteViewSync", "{41A17E1D-048C-4749-8CFC-72E804FB5C00}", ReadId<Delete>},
        {"CTarselMessageLibraryAppLogicDeleteViewSyncResult",
         "{C488A34B-0916-4077-8332-5A4BB899FE0C}",
         ReadId<DeleteResult>},
        {"CTarselMessageLibraryAppLogicGetViewSizeSync", "{E90979B3-A81D-42E4-B466-56434C3C333C}", ReadId<Size>},
        {"CTarselMessageLibraryAppLogicGetViewSizeSyncResult",
         "{300C627F-AC30-4BF2-93AB-30B50BCDCE33}",
         ReadId<SizeResult>},
    });
}

// PlaylistID belongs to type 2 alone, so its getter is listed with the error text tied to reading
// it. In CreateView, the type 2 row names it under carries and the other rows leave that empty.
const std::vector<Accessor<Create>> kPlaylistID{
    {"Unable to get PlaylistID.", [](Create& m) { m.GetPlaylistID(); }},
};

// The fields written depend on the type. Type 1 writes keys 10 and 12, type 2 adds 13, and types 3
// and -1 write the type number alone, even though the type 3 message was built with values.
TEST(LibraryViewManagement, CreateView)
{
    // For type 2 the arguments 4, 9, 6 are collection, playlist and display format. The bag keeps
    // that order, so key 13 comes before key 12; sorting the entries by key would break the
    // expected sequence.
    const Case<Create> cases[] = {
        {.name = "type 1",
         .make = [] { return Create(Create::Type1, 4, 6); },
         .bag = {Long(0, 1), Long(10, 4), Long(12, 6)},
         .script = Constructed("LibraryAppLogicCreateViewSync", {1, 4, 6}),
         .argumentNames = {"CollectionID", "ViewDisplayFormat"}},
        {.name = "type 2: the playlist ahead of the display format",
         .make = [] { return Create(Create::Type2, 4, 9, 6); },
         .bag = {Long(0, 2), Long(10, 4), Long(13, 9), Long(12, 6)},
         .script = Constructed("LibraryAppLogicCreateViewSync", {2, 4, 9, 6}),
         .argumentNames = {"CollectionID", "PlaylistID", "ViewDisplayFormat"},
         .carries = {"PlaylistID"}},
        {.name = "type 3", .make = [] { return Retyped(Create(Create::Type2, 4, 9, 6), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Create(); }, .bag = {Long(0, -1)}},
    };
    // The source path goes along with the accessor list, since these are the only cases in these
    // tests that exercise a getter with an error text.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kPlaylistID,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicCreateViewSync.cpp"});
}

TEST(LibraryViewManagement, CreateViewUntestedGettersWorkForEveryType)
{
    // Types 3 and -1 have no constant, yet both getters still return what the constructor stored
    // before the type was changed. The values stay in the object even when the bag for such a type
    // leaves them out.
    for (long type : {1L, 2L, 3L, -1L}) {
        SCOPED_TRACE(type);
        const Create m = Retyped(Create(Create::Type2, 4, 9, 6), type);
        EXPECT_EQ(m.GetCollectionID(), 4);
        EXPECT_EQ(m.GetViewDisplayFormat(), 6);
        // No constructor used here supplies a view type, so it reads 0 for every type in the loop.
        EXPECT_EQ(m.GetViewType(), 0);
    }
    // PlaylistID is read outside the loop, on a message of type 2, because its getter is the one
    // that depends on the type.
    EXPECT_EQ(Create(Create::Type2, 4, 9, 6).GetPlaylistID(), 9);
}

TEST(LibraryViewManagement, CreateViewTypeTravelsWithCopies)
{
    const Create original(Create::Type2, 4, 9, 6);
    Tarsel::CTarselMessage* raw = nullptr;
    original.CopyTo(&raw);
    // The caller owns the object CopyTo returns, so it is wrapped before the cast. That cast is to
    // a reference and throws std::bad_cast if the copy is not a Create, which also checks the
    // dynamic class.
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    auto& copied = dynamic_cast<Create&>(*copy);
    EXPECT_EQ(copied.GetViewType(), 0);
    EXPECT_EQ(copied.GetPlaylistID(), 9);
    // The target starts as a default message of type -1, so reading 9 afterwards needs assignment
    // to bring over the type as well as the playlist.
    Create assigned;
    assigned = original;
    EXPECT_EQ(assigned.GetPlaylistID(), 9);
    EXPECT_EQ(Create(original).GetViewDisplayFormat(), 6);
    // A bag naming key 11 does not reach it.
    OwnedBag bag;
    // Key 11 carries 77 between keys that a type 1 message does use. Loading still returns S_OK
    // and the view type stays 0, so an extra key is ignored and does not disturb the collection
    // number beside it.
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(10, 4);
    bag.info.AddLongValue(11, 77);
    bag.info.AddLongValue(12, 6);
    Create received;
    EXPECT_EQ(received.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(received.GetViewType(), 0);
    EXPECT_EQ(received.GetCollectionID(), 4);
}

TEST(LibraryViewManagement, CreateViewResult)
{
    // ViewID is written under key 10 for every type, including the default -1, while only types 1
    // and 2 have a script form.
    const Case<CreateResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 CreateResult r = ResultOfType<CreateResult>(1, 5, "ok");
                 // ResultOfType takes just the type, code and text, so a field of a particular
                 // result has to be set afterwards.
                 r.SetViewID(12);
                 return r;
             },
         .bag = ResultBag(1, 5, "ok", {Long(10, 12)}),
         .script = ResultObject("LibraryAppLogicCreateViewSyncResultByType", 1, 5, "ok", {{"ViewID", 12}})},
        {.name = "type 2",
         .make =
             [] {
                 CreateResult r = ResultOfType<CreateResult>(2);
                 // A negative number must pass through the bag and the script object unchanged.
                 r.SetViewID(-3);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(10, -3)}),
         .script = ResultObject("LibraryAppLogicCreateViewSyncResultByType", 2, 0, "", {{"ViewID", -3}})},
        {.name = "type 3 keeps ViewID in the bag",
         .make =
             [] {
                 CreateResult r = ResultOfType<CreateResult>(3, 1, "e");
                 r.SetViewID(8);
                 return r;
             },
         .bag = ResultBag(3, 1, "e", {Long(10, 8)})},
        {.name = "default", .make = [] { return CreateResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
        {.name = "from its request",
         .make =
             [] {
                 // Only the type, 2, comes from the request. The code is 0, the text is empty and
                 // ViewID is 0; none of the request's 4, 9 or 6 ends up in the result.
                 Create request(Create::Type2, 4, 9, 6);
                 return CreateResult(request);
             },
         .bag = ResultBag(2, 0, "", {Long(10, 0)}),
         .script = ResultObject("LibraryAppLogicCreateViewSyncResultByType", 2, 0, "", {{"ViewID", 0}})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryViewManagement, DeleteView)
{
    // Unlike the create request, this one writes its field whatever the type: retyped to 2 it
    // still puts 7 under key 10, and the default message puts 0 there. Only the script form is
    // limited to type 1.
    const Case<Delete> cases[] = {
        {.name = "type 1",
         .make = [] { return Delete(Delete::Type1, 7); },
         .bag = {Long(0, 1), Long(10, 7)},
         .script = Constructed("LibraryAppLogicDeleteViewSync", {1, 7}),
         .argumentNames = {"ViewID"}},
        {.name = "type 2 keeps ViewID in the bag",
         .make = [] { return Retyped(Delete(Delete::Type1, 7), 2); },
         .bag = {Long(0, 2), Long(10, 7)}},
        {.name = "default", .make = [] { return Delete(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryViewManagement, DeleteViewResult)
{
    // This result has no field of its own, so code and text are all that follow the type. A
    // nonzero code such as 3 does not keep type 1 from having a script form.
    const Case<DeleteResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<DeleteResult>(1, 3, "gone"); },
         .bag = ResultBag(1, 3, "gone"),
         .script = ResultObject("LibraryAppLogicDeleteViewSyncResultByType", 1, 3, "gone")},
        {.name = "type 2", .make = [] { return ResultOfType<DeleteResult>(2, 3, "x"); }, .bag = ResultBag(2, 3, "x")},
        {.name = "default", .make = [] { return DeleteResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryViewManagement, ViewSize)
{
    // Same layout as the delete request: ViewID sits under key 10 for every type, with a script
    // form for type 1 only.
    const Case<Size> cases[] = {
        {.name = "type 1",
         .make = [] { return Size(Size::Type1, 7); },
         .bag = {Long(0, 1), Long(10, 7)},
         .script = Constructed("LibraryAppLogicGetViewSizeSync", {1, 7}),
         .argumentNames = {"ViewID"}},
        {.name = "type 2 keeps ViewID in the bag",
         .make = [] { return Retyped(Size(Size::Type1, 7), 2); },
         .bag = {Long(0, 2), Long(10, 7)}},
        {.name = "default", .make = [] { return Size(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryViewManagement, ViewSizeResult)
{
    // Size takes key 10, the slot ViewID has in the create result. Type 2 gives a script object
    // there but not here, so the set of scriptable types belongs to each message.
    const Case<SizeResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 SizeResult r = ResultOfType<SizeResult>(1, 0, "ok");
                 r.SetSize(42);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Long(10, 42)}),
         .script = ResultObject("LibraryAppLogicGetViewSizeSyncResultByType", 1, 0, "ok", {{"Size", 42}})},
        {.name = "type 2 keeps Size in the bag",
         .make =
             [] {
                 SizeResult r = ResultOfType<SizeResult>(2);
                 r.SetSize(42);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(10, 42)})},
        {.name = "default", .make = [] { return SizeResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryViewManagement, ScriptObjectOfUnknownTypeSetsOnlyTheType)
{
    // Type 2 is not defined for the delete request, so 99 is not read and the bag still shows the
    // 7 given at construction.
    Delete request(Delete::Type1, 7);
    FromScript(request, Plain({{"msgType", 2}, {"ViewID", 99}}));
    EXPECT_EQ(BagOf(request), (std::vector<BagEntry>{Long(0, 2), Long(10, 7)}));

    SizeResult result = ResultOfType<SizeResult>(1);
    result.SetSize(42);
    // For a result, the code and text are read before the type matters: they become 4 and "busy"
    // under type 2, while Size keeps 42 and the offered 99 is dropped.
    FromScript(result, Plain({{"msgType", 2}, {"Result", 4}, {"ResultString", "busy"}, {"Size", 99}}));
    EXPECT_EQ(result.GetType(), 2);
    EXPECT_EQ(result.GetResult(), 4);
    EXPECT_EQ(result.GetResultString(), "busy");
    EXPECT_EQ(result.GetSize(), 42);

    // For the create request type 2 is defined, so the same msgType now brings in every field. The
    // message switches from type 1 to 2 and its bag holds 1, 2 and 3 under keys 10, 13 and 12.
    Create create(Create::Type1, 4, 6);
    FromScript(create, Plain({{"msgType", 2}, {"CollectionID", 1}, {"PlaylistID", 2}, {"ViewDisplayFormat", 3}}));
    EXPECT_EQ(BagOf(create), (std::vector<BagEntry>{Long(0, 2), Long(10, 1), Long(13, 2), Long(12, 3)}));
}

// The delete result reports success whatever its leading keys gave; a result with a
// field reports that field's failure.
TEST(LibraryViewManagement, BagFailures)
{
    bool sizeFailed = false;
    // Each pass makes a later allocation fail, from the first to the twelfth, so the failure moves
    // step by step through the writing of the bag.
    for (long nth = 1; nth <= 12; ++nth) {
        SCOPED_TRACE(nth);
        {
            // The message, bag and name are built before the failure is armed, so that the count
            // applies to GetMessageInfo and not to the setup.
            const DeleteResult r = ResultOfType<DeleteResult>(1, 2, "text");
            OwnedBag bag;
            std::string name;
            Platform::TaskMemory::FailAllocation(nth);
            const long hr = r.GetMessageInfo(bag.info, name);
            // Resetting to 0 comes straight after the call and before any check, so the armed
            // failure cannot spill into the assertions, the cleanup or the next block.
            Platform::TaskMemory::FailAllocation(0);
            EXPECT_EQ(hr, S_OK);
        }
        {
            SizeResult r = ResultOfType<SizeResult>(1, 2, "text");
            r.SetSize(5);
            OwnedBag bag;
            std::string name;
            Platform::TaskMemory::FailAllocation(nth);
            const long hr = r.GetMessageInfo(bag.info, name);
            Platform::TaskMemory::FailAllocation(0);
            // Not every pass has to fail: an early failure may hit a leading key and a late one
            // may never be reached. The bag is examined only when the call reports out of memory.
            if (hr == E_OUTOFMEMORY) {
                sizeFailed = true;
                const auto entries = Entries(bag.info);
                // When Size could not be stored, key 10 must not be the last entry. The empty test
                // comes first because back() on an empty vector is undefined.
                EXPECT_TRUE(entries.empty() || entries.back().key != 10);
            }
        }
    }
    // Without this the test would pass even if no allocation failure ever reached the size result,
    // since the checks inside the loop are conditional.
    EXPECT_TRUE(sizeFailed);
}

}  // namespace
