// Database collection, linkage and burn-count requests.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageBurnCounts.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageCollections.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageLinkages.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Coll = CTarselMessageFoundDatabaseManageCollections;
using CollResult = CTarselMessageFoundDatabaseManageCollectionsResult;
using Link = CTarselMessageFoundDatabaseManageLinkages;
using LinkResult = CTarselMessageFoundDatabaseManageLinkagesResult;
using Burn = CTarselMessageFoundDatabaseManageBurnCounts;
using BurnResult = CTarselMessageFoundDatabaseManageBurnCountsResult;

// One list serves the three message pairs of this file, so every RunCases call below gets all six
// names, not just the two of its own pair.
const std::vector<std::string> kConstructors{
    "FoundDatabaseManageCollections",
    "FoundDatabaseManageCollectionsResultByType",
    "FoundDatabaseManageLinkages",
    "FoundDatabaseManageLinkagesResultByType",
    "FoundDatabaseManageBurnCounts",
    "FoundDatabaseManageBurnCountsResultByType",
};

// The identifier is wide text, while the hash further down is a narrow std::string. This is why
// the collection cases construct with L"" literals and the burn count cases with plain ones.
static_assert(std::is_same_v<decltype(&Coll::GetIdentifier), const std::wstring& (Coll::*)() const>);
static_assert(std::is_same_v<decltype(&Coll::GetOrdered), bool (Coll::*)() const>);
static_assert(std::is_same_v<decltype(&Coll::GetObjectIds), const std::vector<long>& (Coll::*)() const>);
// Object ids are added one at a time by const reference, and the getter gives the whole vector by
// const reference, so a caller gets no way to change the list through it.
static_assert(std::is_same_v<decltype(&Coll::PushObjectIds), void (Coll::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Coll::GetParentGroupId), long (Coll::*)() const>);
static_assert(std::is_same_v<decltype(&CollResult::GetGroupId), long (CollResult::*)() const>);
static_assert(std::is_same_v<decltype(&CollResult::SetCollectionId), void (CollResult::*)(long)>);
static_assert(std::is_same_v<decltype(&CollResult::SetGroupId), void (CollResult::*)(long)>);
static_assert(std::is_same_v<decltype(&CollResult::GetCollectionId), long (CollResult::*)() const>);
static_assert(std::is_same_v<decltype(&Link::GetChildId), long (Link::*)() const>);
static_assert(std::is_same_v<decltype(&Burn::GetHash), const std::string& (Burn::*)() const>);
static_assert(std::is_same_v<decltype(&Burn::GetCount), long (Burn::*)() const>);
static_assert(std::is_same_v<decltype(&BurnResult::GetCount), long (BurnResult::*)() const>);
static_assert(std::is_same_v<decltype(&BurnResult::SetCount), void (BurnResult::*)(long)>);
// These values are the ones expected under key 0 of the bags and as first script argument, so
// renumbering a constant would change the stored form.
static_assert(Coll::Type1 == 1 && Coll::Type2 == 2 && Coll::Type3 == 3 && Link::Type1 == 1 && Link::Type2 == 2);
static_assert(Burn::Type1 == 1 && Burn::Type2 == 2 && Burn::Type3 == 3);
// The enumeration type of the first argument selects the constructor. Coll(Coll::Type2, 5, 6)
// fills the collection and the insert position, and Coll(Coll::Type3, 5, 9, L"group", 6) goes to
// an overload with other arguments in another order.
static_assert(
    std::is_same_v<decltype(Coll::Type2), Coll::CTarselMessageFoundDatabaseManageCollectionsMisc1MessageType>);
static_assert(
    std::is_same_v<decltype(Coll::Type3), Coll::CTarselMessageFoundDatabaseManageCollectionsMisc2MessageType>);
static_assert(std::is_same_v<decltype(Link::Type2), Link::CTarselMessageFoundDatabaseManageLinkagesMisc1MessageType>);
// The numbering in the type names does not follow the values here: Type3 belongs to the
// enumeration without a Misc number and Type2 to Misc1. Look up the constant before using one of
// these type names.
static_assert(std::is_same_v<decltype(Burn::Type3), Burn::CTarselMessageFoundDatabaseManageBurnCountsMessageType>);
static_assert(std::is_same_v<decltype(Burn::Type2), Burn::CTarselMessageFoundDatabaseManageBurnCountsMisc1MessageType>);

// Three requests and three results make six ids, and each row ties one class name to the id read
// from that very class.
TEST(FoundDatabaseCollectionLinkageBurnCount, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseManageCollections", "{4549532C-398C-4F1A-BEB8-7818B0649301}", ReadId<Coll>},
        {"CTarselMessageFoundDatabaseManageCollectionsResult",
         "{5FE9EFF4-627B-47CD-B3CC-464735A35438}",
         ReadId<CollResult>},
        {"CTarselMessageFoundDatabaseManageLinkages", "{0F28EAA5-C9A1-4DD3-B52B-AD57E0EB6E97}", ReadId<Link>},
        {"CTarselMessageFoundDatabaseManageLinkagesResult",
         "{18C17DCD-A005-47FE-A7AB-6794F35CCF18}",
         ReadId<LinkResult>},
        {"CTarselMessageFoundDatabaseManageBurnCounts", "{B42050B5-BF72-4C7C-8C46-702B5C91548D}", ReadId<Burn>},
        {"CTarselMessageFoundDatabaseManageBurnCountsResult",
         "{7AC41F12-95E1-4556-8562-25AB0521234B}",
         ReadId<BurnResult>},
    });
}

// ObjectIds has a row for setting as well as getting, so unlike the other properties it can be
// changed after construction. Its setter row calls PushObjectIds(1), which appends an element and
// leaves the message it ran on one id longer.
const std::vector<Accessor<Coll>> kCollAccessors{
    {"Unable to get Identifier.", [](Coll& m) { m.GetIdentifier(); }},
    {"Unable to get Size.", [](Coll& m) { m.GetSize(); }},
    {"Unable to get Ordered.", [](Coll& m) { m.GetOrdered(); }},
    {"Unable to get CollectionId.", [](Coll& m) { m.GetCollectionId(); }},
    {"Unable to get InsertPositionObjectId.", [](Coll& m) { m.GetInsertPositionObjectId(); }},
    {"Unable to get ObjectIds.", [](Coll& m) { m.GetObjectIds(); }},
    {"Unable to set ObjectIds.", [](Coll& m) { m.PushObjectIds(1); }},
    {"Unable to get ParentGroupId.", [](Coll& m) { m.GetParentGroupId(); }},
};

// The three types use different sets of keys, but a property keeps its key: CollectionId is 13 and
// InsertPositionObjectId 14 in types 2 and 3, and Identifier is 10 in types 1 and 3.
TEST(FoundDatabaseCollectionLinkageBurnCount, ManageCollections)
{
    // Leaving the object list out is the same as an empty list. Key 15 is still written, with
    // VT_EMPTY in place of VT_I4, and the script constructor still gets its third argument as an
    // empty array. Type 3 writes its keys as 13, 16, 10, 14, the order of its constructor
    // arguments and not ascending; the reading test at the end depends on that order. Type 1
    // appears twice so that both values of Ordered are covered.
    const Case<Coll> cases[] = {
        {.name = "type 1, ordered",
         .make = [] { return Coll(Coll::Type1, L"Sammlung \u266b", 12, true); },
         .bag = {Long(0, 1), Text(10, "Sammlung \u266b"), Long(11, 12), Bool(12, true)},
         .script = Constructed("FoundDatabaseManageCollections", {1, "Sammlung \u266b", 12, true}),
         .argumentNames = {"Identifier", "Size", "Ordered"},
         .carries = {"Identifier", "Size", "Ordered"}},
        {.name = "type 1, unordered",
         .make = [] { return Coll(Coll::Type1, L"c", 0, false); },
         .bag = {Long(0, 1), Text(10, "c"), Long(11, 0), Bool(12, false)},
         .script = Constructed("FoundDatabaseManageCollections", {1, "c", 0, false}),
         .argumentNames = {"Identifier", "Size", "Ordered"},
         .carries = {"Identifier", "Size", "Ordered"}},
        {.name = "type 2, collection, position, objects",
         .make =
             [] {
                 // The braces build the id list in place, and the ids 7 and 8 are expected in the
                 // same order in the bag and in the script array.
                 return Coll(Coll::Type2, 5, 6, {7, 8});
             },
         .bag = {Long(0, 2), Long(13, 5), Long(14, 6), Vector(15, VT_I4, {7, 8})},
         .script = Constructed("FoundDatabaseManageCollections", {2, 5, 6, Array({7, 8})}),
         .argumentNames = {"CollectionId", "InsertPositionObjectId", "ObjectIds"},
         .carries = {"CollectionId", "InsertPositionObjectId", "ObjectIds"}},
        {.name = "type 2 without objects",
         .make = [] { return Coll(Coll::Type2, 5, 6); },
         .bag = {Long(0, 2), Long(13, 5), Long(14, 6), Vector(15, VT_EMPTY, {})},
         .script = Constructed("FoundDatabaseManageCollections", {2, 5, 6, Array({})}),
         .argumentNames = {"CollectionId", "InsertPositionObjectId", "ObjectIds"},
         .carries = {"CollectionId", "InsertPositionObjectId", "ObjectIds"}},
        {.name = "type 3 writes collection, parent group, identifier, position",
         .make = [] { return Coll(Coll::Type3, 5, 9, L"group", 6); },
         .bag = {Long(0, 3), Long(13, 5), Long(16, 9), Text(10, "group"), Long(14, 6)},
         .script = Constructed("FoundDatabaseManageCollections", {3, 5, 9, "group", 6}),
         .argumentNames = {"CollectionId", "ParentGroupId", "Identifier", "InsertPositionObjectId"},
         .carries = {"CollectionId", "ParentGroupId", "Identifier", "InsertPositionObjectId"}},
        {.name = "type 4", .make = [] { return Retyped(Coll(Coll::Type2, 1, 2), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Coll(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kCollAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageCollections.cpp"});
}

// CollectionId and GroupId never occur together in the cases below: type 1 carries the first and
// type 3 the second. A message that accepts one pair of these rows therefore does not carry the
// other.
const std::vector<Accessor<CollResult>> kCollResultAccessors{
    {"Unable to get CollectionId.", [](CollResult& r) { r.GetCollectionId(); }},
    {"Unable to set CollectionId.", [](CollResult& r) { r.SetCollectionId(1); }},
    {"Unable to get GroupId.", [](CollResult& r) { r.GetGroupId(); }},
    {"Unable to set GroupId.", [](CollResult& r) { r.SetGroupId(1); }},
};

// Keys are local to a class. The collection id is key 10 in this result, while in the request it
// is 13 and 10 stands for the identifier, so keys must not be shared between the two.
TEST(FoundDatabaseCollectionLinkageBurnCount, ManageCollectionsResult)
{
    // Type 2 has a script form but no field, so just the code 1 and the text "no" come back. Type
    // 4 and the default-built result have no script form and write the outcome into the bag all
    // the same.
    const Case<CollResult> cases[] = {
        {.name = "type 1, the collection",
         .make =
             [] {
                 CollResult r = ResultOfType<CollResult>(1);
                 r.SetCollectionId(77);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 77)}),
         .script = ResultObject("FoundDatabaseManageCollectionsResultByType", 1, 0, "", {{"CollectionId", 77}}),
         .carries = {"CollectionId"}},
        {.name = "type 2, outcome only",
         .make = [] { return ResultOfType<CollResult>(2, 1, "no"); },
         .bag = ResultBag(2, 1, "no"),
         .script = ResultObject("FoundDatabaseManageCollectionsResultByType", 2, 1, "no")},
        {.name = "type 3, the group",
         .make =
             [] {
                 // Type 3 answers with a group id under key 11, and key 10 is left out rather than
                 // written as zero.
                 CollResult r = ResultOfType<CollResult>(3);
                 r.SetGroupId(78);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Long(11, 78)}),
         .script = ResultObject("FoundDatabaseManageCollectionsResultByType", 3, 0, "", {{"GroupId", 78}}),
         .carries = {"GroupId"}},
        {.name = "type 4", .make = [] { return ResultOfType<CollResult>(4); }, .bag = ResultBag(4, 0, "")},
        {.name = "default", .make = [] { return CollResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kCollResultAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageCollections.cpp"});
}

// No setters are listed, as the values of a linkage request are given at construction.
const std::vector<Accessor<Link>> kLinkAccessors{
    {"Unable to get ChildId.", [](Link& m) { m.GetChildId(); }},
    {"Unable to get ParentId.", [](Link& m) { m.GetParentId(); }},
    {"Unable to get ObjectId.", [](Link& m) { m.GetObjectId(); }},
};

TEST(FoundDatabaseCollectionLinkageBurnCount, ManageLinkages)
{
    // Type 1 fills two ids and type 2 one, each under a key of its own: 3 and 4 go to keys 10 and
    // 11, and 5 goes to key 12. Retyping the type 2 message to 3 leaves the 5 out of the bag.
    const Case<Link> cases[] = {
        {.name = "type 1, child and parent",
         .make = [] { return Link(Link::Type1, 3, 4); },
         .bag = {Long(0, 1), Long(10, 3), Long(11, 4)},
         .script = Constructed("FoundDatabaseManageLinkages", {1, 3, 4}),
         .argumentNames = {"ChildId", "ParentId"},
         .carries = {"ChildId", "ParentId"}},
        {.name = "type 2, object",
         .make = [] { return Link(Link::Type2, 5); },
         .bag = {Long(0, 2), Long(12, 5)},
         .script = Constructed("FoundDatabaseManageLinkages", {2, 5}),
         .argumentNames = {"ObjectId"},
         .carries = {"ObjectId"}},
        {.name = "type 3", .make = [] { return Retyped(Link(Link::Type2, 5), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Link(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kLinkAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageLinkages.cpp"});

    // A linkage result has no field beyond the outcome, so the known types 1 and 2 differ from
    // type 3 only in having a script form.
    const Case<LinkResult> results[] = {
        {.name = "result type 1",
         .make = [] { return ResultOfType<LinkResult>(1, 0, "linked"); },
         .bag = ResultBag(1, 0, "linked"),
         .script = ResultObject("FoundDatabaseManageLinkagesResultByType", 1, 0, "linked")},
        {.name = "result type 2",
         .make = [] { return ResultOfType<LinkResult>(2, 3); },
         .bag = ResultBag(2, 3, ""),
         .script = ResultObject("FoundDatabaseManageLinkagesResultByType", 2, 3, "")},
        {.name = "result type 3", .make = [] { return ResultOfType<LinkResult>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "result default", .make = [] { return LinkResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    // There is no accessor table for this result, so neither a table nor a source path is passed.
    RunCases(results, {.constructors = kConstructors});
}

// Count alone is tied to the type. GetHash has no row because it can be called on any type, which
// the last test shows with type 7.
const std::vector<Accessor<Burn>> kBurnAccessors{
    {"Unable to get Count.", [](Burn& m) { m.GetCount(); }},
};

TEST(FoundDatabaseCollectionLinkageBurnCount, ManageBurnCounts)
{
    // Types 1 and 3 have the same layout, a hash under key 10, and the number under key 0 is what
    // tells them apart. Hash stands in .argumentNames but not in .carries, because reading it does
    // not depend on the type. Type 2 adds the count under key 11.
    const Case<Burn> cases[] = {
        {.name = "type 1, hash",
         .make = [] { return Burn(Burn::Type1, "9f8e7d"); },
         .bag = {Long(0, 1), Text(10, "9f8e7d")},
         .script = Constructed("FoundDatabaseManageBurnCounts", {1, "9f8e7d"}),
         .argumentNames = {"Hash"}},
        {.name = "type 3, hash",
         .make = [] { return Burn(Burn::Type3, "aa"); },
         .bag = {Long(0, 3), Text(10, "aa")},
         .script = Constructed("FoundDatabaseManageBurnCounts", {3, "aa"}),
         .argumentNames = {"Hash"}},
        {.name = "type 2, hash and count",
         .make = [] { return Burn(Burn::Type2, "bb", 4); },
         .bag = {Long(0, 2), Text(10, "bb"), Long(11, 4)},
         .script = Constructed("FoundDatabaseManageBurnCounts", {2, "bb", 4}),
         .argumentNames = {"Hash", "Count"},
         .carries = {"Count"}},
        {.name = "type 4", .make = [] { return Retyped(Burn(Burn::Type2, "bb", 4), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Burn(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kBurnAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseManageBurnCounts.cpp"});

    // The count is written into the bag for any type shown here, even for type 0 and for a
    // default-built result, where it is 0. The script form is narrower and exists for the known
    // types. The other results in this file write no field when the type is unknown.
    const Case<BurnResult> results[] = {
        {.name = "result type 3",
         .make =
             [] {
                 BurnResult r = ResultOfType<BurnResult>(3);
                 r.SetCount(2);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Long(10, 2)}),
         .script = ResultObject("FoundDatabaseManageBurnCountsResultByType", 3, 0, "", {{"Count", 2}})},
        {.name = "result type 1",
         .make =
             [] {
                 BurnResult r = ResultOfType<BurnResult>(1, 0, "n");
                 // A negative count goes through bag and script unchanged, so it is not clamped to
                 // zero.
                 r.SetCount(-1);
                 return r;
             },
         .bag = ResultBag(1, 0, "n", {Long(10, -1)}),
         .script = ResultObject("FoundDatabaseManageBurnCountsResultByType", 1, 0, "n", {{"Count", -1}})},
        {.name = "result type 0 writes its count into the bag only",
         .make =
             [] {
                 // Type 0 has no script form, yet the 5 set here is expected under key 10 of the
                 // bag.
                 BurnResult r = ResultOfType<BurnResult>(0);
                 r.SetCount(5);
                 return r;
             },
         .bag = ResultBag(0, 0, "", {Long(10, 5)})},
        {.name = "result default", .make = [] { return BurnResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
    };
    // The count of a result can be read and set on any type, so there is no type check to list in
    // an accessor table.
    RunCases(results, {.constructors = kConstructors});
}

TEST(FoundDatabaseCollectionLinkageBurnCount, UntestedAccessorsAndReadingRules)
{
    // Types 7 and 9 are not among the known ones, and the hash and the result's count still work
    // on them. Code that calls these accessors cannot rely on an exception to notice a wrong type.
    EXPECT_EQ(Retyped(Burn(Burn::Type1, "h"), 7).GetHash(), "h");
    BurnResult r = ResultOfType<BurnResult>(9);
    r.SetCount(3);
    EXPECT_EQ(r.GetCount(), 3);

    // Type 3 stops at a missing parent group and leaves the fields after it.
    OwnedBag bag;
    bag.info.AddLongValue(0, 3);
    bag.info.AddLongValue(13, 50);
    bag.info.AddWStringValue(10, L"new");
    // The read order is 13, 16, 10, 14. Key 13 turns the collection id from 1 into 50, key 16 is
    // absent and ends the reading with E_FAIL, and so the parent group stays 2. The identifier
    // stays "old" although key 10 holds "new".
    Coll m(Coll::Type3, 1, 2, L"old", 4);
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetCollectionId(), 50);
    EXPECT_EQ(m.GetParentGroupId(), 2);
    EXPECT_EQ(m.GetIdentifier(), L"old");

    // A missing object list adds nothing and the reading goes on.
    OwnedBag noList;
    noList.info.AddLongValue(0, 2);
    noList.info.AddLongValue(13, 5);
    noList.info.AddLongValue(14, 6);
    // The list starts with a 3 in it, so that the check can tell a list left alone from one that
    // was emptied.
    Coll objects(Coll::Type2, 1, 2, {3});
    // An absent list under key 15 still gives S_OK, whereas the absent number under key 16 above
    // gave E_FAIL. A caller cannot learn from the return value that no list was sent.
    EXPECT_EQ(objects.SetMessageInfo(noList.info), S_OK);
    // The old {3} is still there, so reading into a used message can leave ids of an earlier one;
    // a fresh message avoids that.
    EXPECT_EQ(objects.GetObjectIds(), (std::vector<long>{3}));
    // A script object that does have the list replaces the ids: {3} becomes {9} and not {3, 9}.
    FromScript(objects,
               Plain({{"msgType", 2}, {"CollectionId", 5}, {"InsertPositionObjectId", 6}, {"ObjectIds", Array({9})}}));
    EXPECT_EQ(objects.GetObjectIds(), (std::vector<long>{9}));
}

}  // namespace
