// Collection, linkage and burn-count requests and their results.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManageBurnCountsSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManageCollectionsSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManageLinkagesSync.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using Collections = CTarselMessageLibraryAppLogicManageCollectionsSync;
using CollectionsResult = CTarselMessageLibraryAppLogicManageCollectionsSyncResult;
using Linkages = CTarselMessageLibraryAppLogicManageLinkagesSync;
using LinkagesResult = CTarselMessageLibraryAppLogicManageLinkagesSyncResult;
using BurnCounts = CTarselMessageLibraryAppLogicManageBurnCountsSync;
using BurnCountsResult = CTarselMessageLibraryAppLogicManageBurnCountsSyncResult;

// All four RunCases callers with request or result cases pass this same list, while each test
// spells its own constructor name again in a local tag. The two spellings have to agree, so a
// renamed script constructor needs editing here and in the test that builds its expected script
// text.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicManageCollectionsSync",
    "LibraryAppLogicManageCollectionsSyncResultByType",
    "LibraryAppLogicManageLinkagesSync",
    "LibraryAppLogicManageLinkagesSyncResultByType",
    "LibraryAppLogicManageBurnCountsSync",
    "LibraryAppLogicManageBurnCountsSyncResultByType",
};

// These checks fail the build, not a test, when a signature drifts. The pointer type also fixes
// constness and the class that declares the member: a getter moved to a base class would have a
// different pointer type, and an added overload would make the address ambiguous.
static_assert(std::is_same_v<decltype(&Collections::GetDeviceID), const std::wstring& (Collections::*)() const>);
static_assert(std::is_same_v<decltype(&Collections::GetSize), long (Collections::*)() const>);
// The list comes back as a const reference, so reading it makes no copy, and callers can change it
// only through a member such as PushObjectIDs.
static_assert(std::is_same_v<decltype(&Collections::GetObjectIDs), const std::vector<long>& (Collections::*)() const>);
static_assert(std::is_same_v<decltype(&Collections::PushObjectIDs), void (Collections::*)(const long&)>);
static_assert(std::is_same_v<decltype(&CollectionsResult::GetSize), long (CollectionsResult::*)() const>);
static_assert(std::is_same_v<decltype(&CollectionsResult::SetNumberInserted), void (CollectionsResult::*)(long)>);
static_assert(std::is_same_v<decltype(&Linkages::GetChildID), long (Linkages::*)() const>);
// The hash is returned by value, unlike the device ID above, so a caller may keep it after the
// message is gone.
static_assert(std::is_same_v<decltype(&BurnCounts::GetHash), std::string (BurnCounts::*)() const>);
static_assert(std::is_same_v<decltype(&BurnCountsResult::GetCount), long (BurnCountsResult::*)() const>);
static_assert(std::is_same_v<decltype(&BurnCountsResult::SetCount), void (BurnCountsResult::*)(long)>);

TEST(LibraryCollectionsLinkagesBurnCounts, Identity)
{
    // Each row ties a class name and its GUID text to the ID read from the class itself. A message
    // and its result have separate GUIDs, so a copied class that kept its old ID would show up
    // here.
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicManageCollectionsSync",
         "{352E86ED-847F-464F-BD21-D02AA63E5073}",
         ReadId<Collections>},
        {"CTarselMessageLibraryAppLogicManageCollectionsSyncResult",
         "{CAC6D97A-D5ED-4DE4-AA6B-D7F78D47DBAE}",
         ReadId<CollectionsResult>},
        {"CTarselMessageLibraryAppLogicManageLinkagesSync", "{183D5079-C95D-4239-8459-057A73DBDF74}", ReadId<Linkages>},
        {"CTarselMessageLibraryAppLogicManageLinkagesSyncResult",
         "{1E46656B-1A64-4893-B931-396134324BCB}",
         ReadId<LinkagesResult>},
        {"CTarselMessageLibraryAppLogicManageBurnCountsSync",
         "{33E6D1B1-2B09-43F9-8833-44EE5FEBB736}",
         ReadId<BurnCounts>},
        {"CTarselMessageLibraryAppLogicManageBurnCountsSyncResult",
         "{0B728074-DC97-43AC-80BC-1246BBD1B132}",
         ReadId<BurnCountsResult>},
    });
    // The numbers matter beyond C++: they are written under bag key 0 and passed as the first
    // script constructor argument. Type4, for instance, appears below as Long(0, 4) and as the
    // leading 4 in the script arguments, so renumbering would change both forms.
    EXPECT_EQ(Collections::Type1, 1);
    EXPECT_EQ(Collections::Type2, 2);
    EXPECT_EQ(Collections::Type3, 3);
    EXPECT_EQ(Collections::Type4, 4);
    EXPECT_EQ(Linkages::Type1, 1);
    EXPECT_EQ(Linkages::Type2, 2);
    EXPECT_EQ(BurnCounts::Type1, 1);
    EXPECT_EQ(BurnCounts::Type2, 2);
    EXPECT_EQ(BurnCounts::Type3, 3);
}

// The field name inside each text is the same one the cases list under .carries, which is how a
// case tells the accessors that fit its type from those that do not. Type 1 carries DeviceID and
// Size, leaving the CollectionID, Tag and ObjectIDs entries as the ones outside its type. Adding
// an object counts as setting ObjectIDs.
const std::vector<Accessor<Collections>> kCollectionsAccessors{
    {"Unable to get DeviceID.", [](Collections& m) { m.GetDeviceID(); }},
    {"Unable to get Size.", [](Collections& m) { m.GetSize(); }},
    {"Unable to get CollectionID.", [](Collections& m) { m.GetCollectionID(); }},
    {"Unable to get Tag.", [](Collections& m) { m.GetTag(); }},
    {"Unable to get ObjectIDs.", [](Collections& m) { m.GetObjectIDs(); }},
    {"Unable to set ObjectIDs.", [](Collections& m) { m.PushObjectIDs(1); }},
};

TEST(LibraryCollectionsLinkagesBurnCounts, CollectionsRequest)
{
    const std::string tag = "LibraryAppLogicManageCollectionsSync";
    // The bag starts with the type under key 0, followed by the fields of that type: 10 is
    // DeviceID, 11 Size, 12 CollectionID, 13 Tag and 14 ObjectIDs. Type 1 has a non-ASCII letter
    // in its device ID because the message holds wide text while the expected values are narrow,
    // so a lossy conversion would show. Type 5 and the default message have no fields for their
    // type, so their bags hold the type alone, with -1 for a message built without arguments.
    const Case<Collections> cases[] = {
        {.name = "type 1",
         .make = [] { return Collections(Collections::Type1, L"USB\\Ger\u00e4t", 4096); },
         .bag = {Long(0, 1), Text(10, "USB\\Ger\u00e4t"), Long(11, 4096)},
         .script = Constructed(tag, {1, "USB\\Ger\u00e4t", 4096}),
         .argumentNames = {"DeviceID", "Size"},
         .carries = {"DeviceID", "Size"}},
        {.name = "type 2",
         .make = [] { return Collections(Collections::Type2, L"dev"); },
         .bag = {Long(0, 2), Text(10, "dev")},
         .script = Constructed(tag, {2, "dev"}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        {.name = "type 3",
         .make = [] { return Collections(Collections::Type3, 31); },
         .bag = {Long(0, 3), Long(12, 31)},
         .script = Constructed(tag, {3, 31}),
         .argumentNames = {"CollectionID"},
         .carries = {"CollectionID"}},
        {.name = "type 4: tag after the objects",
         .make =
             [] {
                 // The objects come before the tag in the constructor, the script arguments and
                 // the bag, so key 14 is written ahead of key 13. The shorter form (Type4, 31, 99)
                 // takes 99 as the tag and leaves the list empty; that empty list is still
                 // present, as VT_EMPTY in the bag and as an empty array in the script.
                 return Collections(Collections::Type4, 31, {1, 2}, 99);
             },
         .bag = {Long(0, 4), Long(12, 31), Vector(14, VT_I4, {1, 2}), Long(13, 99)},
         .script = Constructed(tag, {4, 31, Array({1, 2}), 99}),
         .argumentNames = {"CollectionID", "ObjectIDs", "Tag"},
         .carries = {"CollectionID", "ObjectIDs", "Tag"}},
        {.name = "type 4 without objects",
         .make = [] { return Collections(Collections::Type4, 31, 99); },
         .bag = {Long(0, 4), Long(12, 31), Vector(14, VT_EMPTY, {}), Long(13, 99)},
         .script = Constructed(tag, {4, 31, Array({}), 99}),
         .argumentNames = {"CollectionID", "ObjectIDs", "Tag"},
         .carries = {"CollectionID", "ObjectIDs", "Tag"}},
        {.name = "type 5", .make = [] { return Retyped(Collections(Collections::Type3, 1), 5); }, .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return Collections(); }, .bag = {Long(0, -1)}},
    };
    // The source path is an ordinary string, so moving or renaming that file needs a matching edit
    // here that the compiler will not ask for.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kCollectionsAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManageCollectionsSync.cpp"});
}

TEST(LibraryCollectionsLinkagesBurnCounts, CollectionsRequestAccessorsAndReads)
{
    // The getter returns a reference and the message is a temporary that lives until the end of
    // the full expression. The comparison therefore has to stay on the same statement; a reference
    // kept for later would outlive the message.
    EXPECT_EQ(Collections(Collections::Type2, L"dev").GetDeviceID(), L"dev");
    const Collections one(Collections::Type1, L"d", 5);
    EXPECT_EQ(one.GetSize(), 5);
    Collections four(Collections::Type4, 31, 99);
    // The message was built without objects, so this one push gives exactly {8}.
    four.PushObjectIDs(8);
    EXPECT_EQ(four.GetObjectIDs(), std::vector<long>{8});
    EXPECT_EQ(four.GetTag(), 99);
    EXPECT_EQ(four.GetCollectionID(), 31);

    // A script array replaces the objects; a bag's are appended.
    FromScript(four, Plain({{"msgType", 4}, {"CollectionID", 3}, {"ObjectIDs", Array({5, 6})}, {"Tag", 1}}));
    // The 8 pushed earlier is gone; appending would have given {8, 5, 6}.
    EXPECT_EQ(four.GetObjectIDs(), (std::vector<long>{5, 6}));
    OwnedBag bag;
    bag.info.AddLongValue(0, 4);
    bag.info.AddLongValue(12, 7);
    bag.info.AddLongValue(13, 2);  // no key 14: nothing appended, reading goes on
    EXPECT_EQ(four.SetMessageInfo(bag.info), S_OK);
    // Reading a bag does not clear the list first, so the objects from the script read are still
    // there next to the new collection ID and tag. Code that reuses one message for several bag
    // reads has to expect objects from earlier reads to remain.
    EXPECT_EQ(four.GetObjectIDs(), (std::vector<long>{5, 6}));
    EXPECT_EQ(four.GetCollectionID(), 7);
    EXPECT_EQ(four.GetTag(), 2);

    // A missing single value fails the read and leaves that field as it was.
    OwnedBag partial;
    partial.info.AddLongValue(0, 1);
    partial.info.AddWStringValue(10, L"other");
    Collections m(Collections::Type1, L"d", 5);
    // The bag has the device ID under key 10 but no size under key 11. Fields are stored as they
    // are read, so the failure comes after the device ID has already become "other" while the size
    // is still 5. After E_FAIL the message can thus hold a mix of old and new values.
    EXPECT_EQ(m.SetMessageInfo(partial.info), E_FAIL);
    EXPECT_EQ(m.GetDeviceID(), L"other");
    EXPECT_EQ(m.GetSize(), 5);
}

// Size has getters and setters too but no entry here, since it can be set on types 1 and 3 alike
// and is not listed as carried by either.
const std::vector<Accessor<CollectionsResult>> kCollectionsResultAccessors{
    {"Unable to get CollectionID.", [](CollectionsResult& r) { r.GetCollectionID(); }},
    {"Unable to set CollectionID.", [](CollectionsResult& r) { r.SetCollectionID(1); }},
    {"Unable to get NumberInserted.", [](CollectionsResult& r) { r.GetNumberInserted(); }},
    {"Unable to set NumberInserted.", [](CollectionsResult& r) { r.SetNumberInserted(1); }},
    {"Unable to get Tag.", [](CollectionsResult& r) { r.GetTag(); }},
    {"Unable to set Tag.", [](CollectionsResult& r) { r.SetTag(1); }},
};

TEST(LibraryCollectionsLinkagesBurnCounts, CollectionsResult)
{
    const std::string tag = "LibraryAppLogicManageCollectionsSyncResultByType";
    // The result has its own key numbers, which must not be mixed up with the request's: here 10
    // is CollectionID and 12 is NumberInserted, whereas in the request 10 is DeviceID and 12 is
    // CollectionID. Only Tag has key 13 in both.
    const Case<CollectionsResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // A result built from a request takes over its type, with code 0 and an empty
                 // text. The request is local to this lambda, so the returned result must not
                 // depend on it still existing.
                 Collections request(Collections::Type1, L"d", 1);
                 CollectionsResult r(request);
                 r.SetCollectionID(12);
                 // The size is set on purpose although neither the expected bag nor the expected
                 // script mentions it; writing it out would break this case.
                 r.SetSize(3);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 12)}),
         .script = ResultObject(tag, 1, 0, "", {{"CollectionID", 12}}),
         .carries = {"CollectionID"}},
        {.name = "type 2",
         .make =
             [] {
                 // A negative ID is passed through unchanged to both the bag and the script.
                 CollectionsResult r = ResultOfType<CollectionsResult>(2, 0, "ok");
                 r.SetCollectionID(-1);
                 return r;
             },
         .bag = ResultBag(2, 0, "ok", {Long(10, -1)}),
         .script = ResultObject(tag, 2, 0, "ok", {{"CollectionID", -1}}),
         .carries = {"CollectionID"}},
        {.name = "type 3",
         .make =
             [] {
                 CollectionsResult r = ResultOfType<CollectionsResult>(3);
                 // Type 3 has no payload of its own, so even with a size of 7 its bag ends after
                 // the type, code and text.
                 r.SetSize(7);
                 return r;
             },
         .bag = ResultBag(3, 0, ""),
         .script = ResultObject(tag, 3, 0, "")},
        {.name = "type 4",
         .make =
             [] {
                 // The result code is 1 here, and the inserted count and tag are still written:
                 // the payload depends on the type, not on the code.
                 CollectionsResult r = ResultOfType<CollectionsResult>(4, 1, "some");
                 r.SetNumberInserted(5);
                 r.SetTag(99);
                 return r;
             },
         .bag = ResultBag(4, 1, "some", {Long(12, 5), Long(13, 99)}),
         .script = ResultObject(tag, 4, 1, "some", {{"NumberInserted", 5}, {"Tag", 99}}),
         .carries = {"NumberInserted", "Tag"}},
        {.name = "type 5", .make = [] { return ResultOfType<CollectionsResult>(5); }, .bag = ResultBag(5, 0, "")},
        {.name = "default", .make = [] { return CollectionsResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kCollectionsResultAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManageCollectionsSync.cpp"});
}

// The size travels only with copies.
TEST(LibraryCollectionsLinkagesBurnCounts, CollectionsResultSizeTravelsOnlyByCopy)
{
    CollectionsResult r = ResultOfType<CollectionsResult>(3);
    r.SetSize(7);
    EXPECT_EQ(r.GetSize(), 7);

    Tarsel::CTarselMessage* raw = nullptr;
    // CopyTo hands back a newly allocated object that the caller owns, so the pointer goes
    // straight into a unique_ptr. Deleting it through the base pointer relies on the base class
    // having a virtual destructor.
    r.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // The cast is unchecked and holds only because the copy has the same class as its source.
    EXPECT_EQ(static_cast<CollectionsResult&>(*copy).GetSize(), 7);
    CollectionsResult assigned;
    // Assignment takes the size along as well, onto a target that was built without a type.
    assigned = r;
    EXPECT_EQ(assigned.GetSize(), 7);

    OwnedBag bag;
    std::string name;
    // The round trip through a bag loses the size: the source holds 7, but the reader ends up with
    // 0.
    r.GetMessageInfo(bag.info, name);
    CollectionsResult fromBag;
    fromBag.SetMessageInfo(bag.info);
    EXPECT_EQ(fromBag.GetSize(), 0);

    CollectionsResult fromScript;
    // The script object offers a Size of 7 explicitly, and the read ignores it.
    FromScript(fromScript, Plain({{"msgType", 3}, {"Result", 0}, {"ResultString", ""}, {"Size", 7}}));
    EXPECT_EQ(fromScript.GetSize(), 0);
}

const std::vector<Accessor<Linkages>> kLinkagesAccessors{
    {"Unable to get ChildID.", [](Linkages& m) { m.GetChildID(); }},
    {"Unable to get ParentID.", [](Linkages& m) { m.GetParentID(); }},
    {"Unable to get ObjectID.", [](Linkages& m) { m.GetObjectID(); }},
};

TEST(LibraryCollectionsLinkagesBurnCounts, Linkages)
{
    const std::string tag = "LibraryAppLogicManageLinkagesSync";
    // Both IDs of type 1 are plain numbers, so swapping child and parent would compile. The
    // distinct values 5 and 6 expose a swap: the child goes to key 10 and the parent to key 11.
    // Type 2 takes a single object ID under key 12. Changing that message to type 3 leaves the 8
    // inside it, yet only the type reaches the bag.
    const Case<Linkages> cases[] = {
        {.name = "type 1",
         .make = [] { return Linkages(Linkages::Type1, 5, 6); },
         .bag = {Long(0, 1), Long(10, 5), Long(11, 6)},
         .script = Constructed(tag, {1, 5, 6}),
         .argumentNames = {"ChildID", "ParentID"},
         .carries = {"ChildID", "ParentID"}},
        {.name = "type 2",
         .make = [] { return Linkages(Linkages::Type2, 8); },
         .bag = {Long(0, 2), Long(12, 8)},
         .script = Constructed(tag, {2, 8}),
         .argumentNames = {"ObjectID"},
         .carries = {"ObjectID"}},
        {.name = "type 3", .make = [] { return Retyped(Linkages(Linkages::Type2, 8), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Linkages(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kLinkagesAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManageLinkagesSync.cpp"});
    EXPECT_EQ(Linkages(Linkages::Type1, 5, 6).GetParentID(), 6);
    EXPECT_EQ(Linkages(Linkages::Type2, 8).GetObjectID(), 8);

    const std::string resultTag = "LibraryAppLogicManageLinkagesSyncResultByType";
    // Linkage results have no fields beyond type, code and text, so these cases list none and the
    // run below gets no accessor table. E_FAIL is 0x80004005, which as a signed 32-bit number is
    // 2147500037 - 4294967296 = -2147467259, the value expected in both the bag and the script.
    const Case<LinkagesResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 Linkages request(Linkages::Type1, 5, 6);
                 return LinkagesResult(request);
             },
         .bag = ResultBag(1, 0, ""),
         .script = ResultObject(resultTag, 1, 0, "")},
        {.name = "type 2",
         .make = [] { return ResultOfType<LinkagesResult>(2, E_FAIL, "no link"); },
         .bag = ResultBag(2, -2147467259L, "no link"),
         .script = ResultObject(resultTag, 2, -2147467259L, "no link")},
        {.name = "type 3", .make = [] { return ResultOfType<LinkagesResult>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return LinkagesResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results, {.constructors = kConstructors});
    EXPECT_EQ(BagResult(ResultOfType<LinkagesResult>(1)), S_OK);
}

// Hash has no entry because its getter works whatever the type is; only Count is tied to a type.
const std::vector<Accessor<BurnCounts>> kBurnCountsAccessors{
    {"Unable to get Count.", [](BurnCounts& m) { m.GetCount(); }},
};

TEST(LibraryCollectionsLinkagesBurnCounts, BurnCounts)
{
    const std::string tag = "LibraryAppLogicManageBurnCountsSync";
    // Types 1 and 3 have the same shape, a hash under key 10, and differ only in the type number;
    // type 2 adds the count under key 11. The hash is listed as a script argument but not under
    // .carries, matching the accessor table. It is handled as plain text, and short values such as
    // "ab" are accepted.
    const Case<BurnCounts> cases[] = {
        {.name = "type 1",
         .make = [] { return BurnCounts(BurnCounts::Type1, "9f86d081884c7d65"); },
         .bag = {Long(0, 1), Text(10, "9f86d081884c7d65")},
         .script = Constructed(tag, {1, "9f86d081884c7d65"}),
         .argumentNames = {"Hash"}},
        {.name = "type 2",
         .make = [] { return BurnCounts(BurnCounts::Type2, "ab", 3); },
         .bag = {Long(0, 2), Text(10, "ab"), Long(11, 3)},
         .script = Constructed(tag, {2, "ab", 3}),
         .argumentNames = {"Hash", "Count"},
         .carries = {"Count"}},
        {.name = "type 3",
         .make = [] { return BurnCounts(BurnCounts::Type3, "cd"); },
         .bag = {Long(0, 3), Text(10, "cd")},
         .script = Constructed(tag, {3, "cd"}),
         .argumentNames = {"Hash"}},
        {.name = "type 4",
         .make = [] { return Retyped(BurnCounts(BurnCounts::Type2, "ab", 3), 4); },
         .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return BurnCounts(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kBurnCountsAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicManageBurnCountsSync.cpp"});
    // Type 9 has no fields, yet the hash given at construction can still be read. A type check
    // added to GetHash would break this.
    EXPECT_EQ(Retyped(BurnCounts(BurnCounts::Type1, "h"), 9).GetHash(), "h");
    EXPECT_EQ(BurnCounts(BurnCounts::Type2, "h", 4).GetCount(), 4);

    const std::string resultTag = "LibraryAppLogicManageBurnCountsSyncResultByType";
    // Unlike the collections result, the count goes into the bag for types without a payload too:
    // type 0 writes its 6, and a default result with type -1 writes 0 under key 10.
    const Case<BurnCountsResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 BurnCounts request(BurnCounts::Type1, "h");
                 BurnCountsResult r(request);
                 r.SetCount(2);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 2)}),
         .script = ResultObject(resultTag, 1, 0, "", {{"Count", 2}})},
        {.name = "type 3",
         .make =
             [] {
                 BurnCountsResult r = ResultOfType<BurnCountsResult>(3, 0, "x");
                 r.SetCount(5);
                 return r;
             },
         .bag = ResultBag(3, 0, "x", {Long(10, 5)}),
         .script = ResultObject(resultTag, 3, 0, "x", {{"Count", 5}})},
        {.name = "type 0 writes the count into a bag only",
         .make =
             [] {
                 // SetCount is accepted on type 0, so the setter does not depend on the type
                 // either.
                 BurnCountsResult r = ResultOfType<BurnCountsResult>(0);
                 r.SetCount(6);
                 return r;
             },
         .bag = ResultBag(0, 0, "", {Long(10, 6)})},
        {.name = "default", .make = [] { return BurnCountsResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
    };
    RunCases(results, {.constructors = kConstructors});
}

}  // namespace
