// URL association, cache clearing and object deletion.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicClearCacheSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicDeleteObjectsSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Associate = CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync;
using ClearCache = CTarselMessageLibraryAppLogicClearCacheSync;
using ClearCacheResult = CTarselMessageLibraryAppLogicClearCacheSyncResult;
using DeleteObjects = CTarselMessageLibraryAppLogicDeleteObjectsSync;
using DeleteObjectsResult = CTarselMessageLibraryAppLogicDeleteObjectsSyncResult;

using LongList = std::vector<long>;
using TextList = std::vector<std::wstring>;

// Script constructor names expected by the cases below, passed to each RunCases call in this file.
// The association message is asynchronous and has no result class here, so it has one name, while
// the other two messages have a request name and a ResultByType name.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicAssociateObjectIDsWithURLsAsync",
    "LibraryAppLogicClearCacheSync",
    "LibraryAppLogicClearCacheSyncResultByType",
    "LibraryAppLogicDeleteObjectsSync",
    "LibraryAppLogicDeleteObjectsSyncResultByType",
};

// Deriving from the asynchronous base is part of the contract, so moving the class to another base
// must fail here at compile time.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Associate>);
// The association message has a single and a list form of both fields, and the two forms have
// separate accessors. Which of them may be called depends on the message type, which these
// signatures cannot express; the accessor table below covers that.
static_assert(std::is_same_v<decltype(&Associate::GetObjectID), long (Associate::*)() const>);
static_assert(std::is_same_v<decltype(&Associate::GetObjectIDs), const LongList& (Associate::*)() const>);
static_assert(std::is_same_v<decltype(&Associate::PushObjectIDs), void (Associate::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Associate::GetURL), const std::wstring& (Associate::*)() const>);
static_assert(std::is_same_v<decltype(&Associate::GetURLs), const TextList& (Associate::*)() const>);
static_assert(std::is_same_v<decltype(&Associate::PushURLs), void (Associate::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&DeleteObjects::GetObjectID), long (DeleteObjects::*)() const>);
static_assert(std::is_same_v<decltype(&DeleteObjects::GetObjectIDs), const LongList& (DeleteObjects::*)() const>);
static_assert(std::is_same_v<decltype(&DeleteObjects::PushObjectIDs), void (DeleteObjects::*)(const long&)>);
static_assert(std::is_same_v<decltype(&DeleteObjects::GetTag), long (DeleteObjects::*)() const>);
// The numbers matter as well as the names: they are written to key 0 and appear as literals in the
// cases. The cases also retype messages to 3 as a value outside this set.
static_assert(Associate::Type1 == 1 && Associate::Type2 == 2 && DeleteObjects::Type1 == 1 &&
              DeleteObjects::Type2 == 2 && ClearCache::Type1 == 1);

// Five rows cover three requests and two results. Unlike the multi-level view object messages, no
// two of these classes share a GUID.
TEST(LibraryObjectActions, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync",
         "{BF2ED301-C4EF-4238-BA93-07FCA5B0B370}",
         ReadId<Associate>},
        {"CTarselMessageLibraryAppLogicClearCacheSync", "{D5EEF42C-A38A-4B82-A448-29269899F1CF}", ReadId<ClearCache>},
        {"CTarselMessageLibraryAppLogicClearCacheSyncResult",
         "{56F47BFA-8F0A-4A15-A757-F460F2D3AF95}",
         ReadId<ClearCacheResult>},
        {"CTarselMessageLibraryAppLogicDeleteObjectsSync",
         "{1F60D219-A4CB-4E2E-94FA-60630EA0000E}",
         ReadId<DeleteObjects>},
        {"CTarselMessageLibraryAppLogicDeleteObjectsSyncResult",
         "{184D6152-43CC-4CBA-841B-D5DA08F3AE94}",
         ReadId<DeleteObjectsResult>},
    });
}

// Each row pairs an error text with a call that can raise it. Pushes are listed beside the getters
// because adding to a list the type does not hold is refused as well. The field names in the texts
// are spelled as in the .carries entries, where ObjectID and ObjectIDs are different fields.
const std::vector<Accessor<Associate>> kAssociateAccessors{
    {"Unable to get ObjectID.", [](Associate& m) { m.GetObjectID(); }},
    {"Unable to get ObjectIDs.", [](Associate& m) { m.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.", [](Associate& m) { m.PushObjectIDs(1); }},
    {"Unable to get URL.", [](Associate& m) { m.GetURL(); }},
    {"Unable to get URLs.", [](Associate& m) { m.GetURLs(); }},
    {"Unable to set URLs.", [](Associate& m) { m.PushURLs(L"u"); }},
};

// Here the type decides what is written. Type 1 uses keys 10 and 12 for one object and its URL,
// type 2 uses keys 11 and 13 for the lists, and any other type tested leaves nothing but key 0.
TEST(LibraryObjectActions, AssociateObjectIDsWithURLs)
{
    // The message takes wide text while the expected entries are narrow literals, so the non-ASCII
    // letter in the first URL also exercises the conversion between the two.
    const Case<Associate> cases[] = {
        {.name = "type 1",
         .make = [] { return Associate(Associate::Type1, 5, L"http://example.org/\u00e4"); },
         .bag = {Long(0, 1), Long(10, 5), Text(12, "http://example.org/\u00e4")},
         .script = Constructed("LibraryAppLogicAssociateObjectIDsWithURLsAsync", {1, 5, "http://example.org/\u00e4"}),
         .argumentNames = {"ObjectID", "URL"},
         .carries = {"ObjectID", "URL"}},
        {.name = "type 2",
         .make =
             [] {
                 // A braced {1, 2} cannot become a single long, so this call picks the constructor
                 // that takes lists and not the one taking one ID and one URL.
                 return Associate(Associate::Type2, {1, 2}, {L"a", L"b"});
             },
         .bag = {Long(0, 2), Vector(11, VT_I4, {1, 2}), Vector(13, VT_BSTR, {"a", "b"})},
         .script = Constructed("LibraryAppLogicAssociateObjectIDsWithURLsAsync", {2, Array({1, 2}), Array({"a", "b"})}),
         .argumentNames = {"ObjectIDs", "URLs"},
         .carries = {"ObjectIDs", "URLs"}},
        {.name = "type 2 alone, pushed to unequal lengths",
         .make =
             [] {
                 // The type has to be in place before the pushes, since a push is refused for a
                 // type without that list. Three IDs and two URLs are pushed on purpose: the
                 // message neither pads nor cuts them, and the bag holds lists of length 3 and 2.
                 Associate m(Associate::Type2);
                 m.PushObjectIDs(1);
                 m.PushObjectIDs(2);
                 m.PushObjectIDs(3);
                 m.PushURLs(L"a");
                 m.PushURLs(L"b");
                 return m;
             },
         .bag = {Long(0, 2), Vector(11, VT_I4, {1, 2, 3}), Vector(13, VT_BSTR, {"a", "b"})},
         .script =
             Constructed("LibraryAppLogicAssociateObjectIDsWithURLsAsync", {2, Array({1, 2, 3}), Array({"a", "b"})}),
         .argumentNames = {"ObjectIDs", "URLs"},
         .carries = {"ObjectIDs", "URLs"}},
        {.name = "type 3",
         .make = [] { return Retyped(Associate(Associate::Type1, 5, L"u"), 3); },
         .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Associate(); }, .bag = {Long(0, -1)}},
    };
    // This call also passes the accessor table, which works together with the .carries field of
    // each case, and the path of the source file that implements the message.
    RunCases(
        cases,
        {.constructors = kConstructors,
         .accessors = kAssociateAccessors,
         .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicAssociateObjectIDsWithURLsAsync.cpp"});
}

// Neither the request nor its result has fields of its own, so key 0 is the whole request bag, and
// type, code and text make up the whole result.
TEST(LibraryObjectActions, ClearCache)
{
    const Case<ClearCache> requests[] = {
        {.name = "type 1",
         .make = [] { return ClearCache(ClearCache::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("LibraryAppLogicClearCacheSync", {1})},
        {.name = "type 2", .make = [] { return Retyped(ClearCache(ClearCache::Type1), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return ClearCache(); }, .bag = {Long(0, -1)}},
    };
    RunCases(requests, {.constructors = kConstructors});
    // Type 2 still delivers its code 1 and text "x" in the bag, although no script form is stated
    // for it.
    const Case<ClearCacheResult> results[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<ClearCacheResult>(1, 0, "cleared"); },
         .bag = ResultBag(1, 0, "cleared"),
         .script = ResultObject("LibraryAppLogicClearCacheSyncResultByType", 1, 0, "cleared")},
        {.name = "type 2",
         .make = [] { return ResultOfType<ClearCacheResult>(2, 1, "x"); },
         .bag = ResultBag(2, 1, "x")},
        {.name = "default", .make = [] { return ClearCacheResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results, {.constructors = kConstructors});
}

// There is no row for Tag. Its getter works for types that hold no object field, as the last test
// in this file shows, so it has no failing call to list.
const std::vector<Accessor<DeleteObjects>> kDeleteAccessors{
    {"Unable to get ObjectID.", [](DeleteObjects& m) { m.GetObjectID(); }},
    {"Unable to get ObjectIDs.", [](DeleteObjects& m) { m.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.", [](DeleteObjects& m) { m.PushObjectIDs(1); }},
};

TEST(LibraryObjectActions, DeleteObjects)
{
    // Tag stays at key 12 for both types, while the object part moves from key 10 (one ID) to key
    // 11 (a list). Type 3 drops all of them from the bag. Only the object field is named in
    // .carries, because Tag has no row in the accessor table.
    const Case<DeleteObjects> requests[] = {
        {.name = "type 1",
         .make = [] { return DeleteObjects(DeleteObjects::Type1, 5, 8); },
         .bag = {Long(0, 1), Long(10, 5), Long(12, 8)},
         .script = Constructed("LibraryAppLogicDeleteObjectsSync", {1, 5, 8}),
         .argumentNames = {"ObjectID", "Tag"},
         .carries = {"ObjectID"}},
        {.name = "type 2",
         .make =
             [] {
                 // The braced list selects the list constructor. The 8 after it is the tag, just
                 // as it is in the single-object form.
                 return DeleteObjects(DeleteObjects::Type2, {1, 2}, 8);
             },
         .bag = {Long(0, 2), Vector(11, VT_I4, {1, 2}), Long(12, 8)},
         .script = Constructed("LibraryAppLogicDeleteObjectsSync", {2, Array({1, 2}), 8}),
         .argumentNames = {"ObjectIDs", "Tag"},
         .carries = {"ObjectIDs"}},
        {.name = "type 2 from its tag alone",
         .make = [] { return DeleteObjects(DeleteObjects::Type2, 5); },
         .bag = {Long(0, 2), Vector(11, VT_EMPTY, {}), Long(12, 5)},
         .script = Constructed("LibraryAppLogicDeleteObjectsSync", {2, Array({}), 5}),
         .argumentNames = {"ObjectIDs", "Tag"},
         .carries = {"ObjectIDs"}},
        {.name = "type 3",
         .make = [] { return Retyped(DeleteObjects(DeleteObjects::Type1, 5, 8), 3); },
         .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return DeleteObjects(); }, .bag = {Long(0, -1)}},
    };
    RunCases(requests,
             {.constructors = kConstructors,
              .accessors = kDeleteAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicDeleteObjectsSync.cpp"});
    // Both request types have a result with a script form, so type 2 has a .script entry here,
    // unlike in the cache results. Type 3 is the first value without one.
    const Case<DeleteObjectsResult> results[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<DeleteObjectsResult>(1, 0, "ok"); },
         .bag = ResultBag(1, 0, "ok"),
         .script = ResultObject("LibraryAppLogicDeleteObjectsSyncResultByType", 1, 0, "ok")},
        {.name = "type 2",
         .make = [] { return ResultOfType<DeleteObjectsResult>(2, 3, "partly"); },
         .bag = ResultBag(2, 3, "partly"),
         .script = ResultObject("LibraryAppLogicDeleteObjectsSyncResultByType", 2, 3, "partly")},
        {.name = "type 3", .make = [] { return ResultOfType<DeleteObjectsResult>(3); }, .bag = ResultBag(3, 0, "")},
    };
    RunCases(results, {.constructors = kConstructors});
}

// The tag can be read for any type, but it is written to the bag and read from a script object
// just for the types that use it. This test follows one message through those states.
TEST(LibraryObjectActions, TagWhateverTheType)
{
    // With two arguments the number after the type is the tag and not an object ID, so 5 arrives
    // in GetTag and the list stays empty.
    const DeleteObjects fromTag(DeleteObjects::Type2, 5);
    EXPECT_EQ(fromTag.GetTag(), 5);
    EXPECT_TRUE(fromTag.GetObjectIDs().empty());

    // Retyping leaves the stored tag alone: 8 can still be read under type 3, even though a type 3
    // bag would not contain it.
    DeleteObjects m = Retyped(DeleteObjects(DeleteObjects::Type1, 5, 8), 3);
    EXPECT_EQ(m.GetTag(), 8);
    // Type 3 reads no fields, so the offered 99 is ignored and the tag remains 8. This step has to
    // come before the type 1 read, which does change the tag.
    FromScript(m, Plain({{"msgType", 3}, {"ObjectID", 1}, {"Tag", 99}}));
    EXPECT_EQ(m.GetTag(), 8);
    FromScript(m, Plain({{"msgType", 1}, {"ObjectID", 1}, {"Tag", 99}}));
    EXPECT_EQ(m.GetTag(), 99);
    // This getter may be called again because the script object set the type back to 1. Under type
    // 3 it would be refused.
    EXPECT_EQ(m.GetObjectID(), 1);
}

}  // namespace
