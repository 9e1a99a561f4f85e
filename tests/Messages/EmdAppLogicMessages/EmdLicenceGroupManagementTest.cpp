// Content licence notices and delivery-group management.
#include "MessageTestDriver.h"

#include "Messages/EmdAppLogicMessages/TarselMessageEmdContentLicense.h"
#include "Messages/EmdAppLogicMessages/TarselMessageEmdContentLicenseStatusNotification.h"
#include "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryGroupManagementAsync.h"
#include "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryGroupManagementSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Licence = CTarselMessageEmdContentLicense;
using LicenceStatus = CTarselMessageEmdContentLicenseStatusNotification;
using GroupAsync = CTarselMessageEmdDeliveryGroupManagementAsync;
using GroupSync = CTarselMessageEmdDeliveryGroupManagementSync;
using GroupResult = CTarselMessageEmdDeliveryGroupManagementSyncResult;

// Every case run in this file gets the whole list, though each test builds objects of one class.
// The strings must match the names expected by Constructed and ResultObject below.
const std::vector<std::string> kConstructors{
    "EmdContentLicense",
    "EmdContentLicenseStatusNotification",
    "EmdDeliveryGroupManagementAsync",
    "EmdDeliveryGroupManagementSync",
    "EmdDeliveryGroupManagementSyncResultByType",
};

// Both fields belong to type 2, so these calls are refused under types 1 and 3 as well as under
// unknown types.
const std::vector<Accessor<LicenceStatus>> kStatusAccessors{
    {"Unable to get ContentId.", [](LicenceStatus& m) { m.GetContentId(); }},
    {"Unable to get Status.", [](LicenceStatus& m) { m.GetStatus(); }},
};
// GetGroupID belongs to types 1 and 3, the source and destination getters to type 2. The licence
// and the asynchronous group message have no such table, because their getters answer under any
// type.
const std::vector<Accessor<GroupSync>> kGroupSyncAccessors{
    {"Unable to get GroupID.", [](GroupSync& m) { m.GetGroupID(); }},
    {"Unable to get SourceGroupID.", [](GroupSync& m) { m.GetSourceGroupID(); }},
    {"Unable to get DestGroupID.", [](GroupSync& m) { m.GetDestGroupID(); }},
};

// Exact member pointer types are compared, so a changed return type, a dropped const or a getter
// moved to a base class stops the build.
static_assert(std::is_same_v<decltype(&Licence::GetFilePath), std::wstring (Licence::*)() const>);
static_assert(std::is_same_v<decltype(&LicenceStatus::GetContentId), long (LicenceStatus::*)() const>);
static_assert(std::is_same_v<decltype(&LicenceStatus::GetStatus), long (LicenceStatus::*)() const>);
static_assert(std::is_same_v<decltype(&GroupAsync::GetGroupID), long (GroupAsync::*)() const>);
static_assert(std::is_same_v<decltype(&GroupSync::GetGroupID), long (GroupSync::*)() const>);
static_assert(std::is_same_v<decltype(&GroupSync::GetSourceGroupID), long (GroupSync::*)() const>);
static_assert(std::is_same_v<decltype(&GroupSync::GetDestGroupID), long (GroupSync::*)() const>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Licence>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, LicenceStatus>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, GroupAsync>);
// The synchronous group message is tied to GroupResult through its base, while the three messages
// above it are asynchronous and bring no result.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<GroupResult>, GroupSync>);
// The trait asks for construction from a modifiable request object, the form used in
// GroupManagementResult. It says nothing about const requests or temporaries.
static_assert(std::is_constructible_v<GroupResult, GroupSync&>);
// The enumerators are fixed to the numbers that the cases expect under key 0 of the bag and as
// first argument in script.
static_assert(LicenceStatus::Type1 == 1 && LicenceStatus::Type2 == 2 && LicenceStatus::Type3 == 3);
static_assert(GroupSync::Type1 == 1 && GroupSync::Type2 == 2 && GroupSync::Type3 == 3);

TEST(EmdLicenceGroupManagement, Identity)
{
    // The asynchronous and synchronous group messages differ by a single suffix in their names but
    // have unrelated identifiers, and the synchronous result has its own, so none of the rows can
    // stand in for another.
    ExpectIdentities({
        {"CTarselMessageEmdContentLicense", "{BB73C5AB-F5C7-422D-AF42-A562020E23F6}", ReadId<Licence>},
        {"CTarselMessageEmdContentLicenseStatusNotification",
         "{A7471ACD-EE6D-4CF5-BFDF-32BF7DB60E1E}",
         ReadId<LicenceStatus>},
        {"CTarselMessageEmdDeliveryGroupManagementAsync", "{7ED2C365-5F6E-4B2E-AB8D-D9FF96464DBB}", ReadId<GroupAsync>},
        {"CTarselMessageEmdDeliveryGroupManagementSync", "{2EC8B7BE-5005-499C-89CF-5C65B5258857}", ReadId<GroupSync>},
        {"CTarselMessageEmdDeliveryGroupManagementSyncResult",
         "{0EB03767-55A4-406B-8F23-884D1230C9BF}",
         ReadId<GroupResult>},
    });
}

TEST(EmdLicenceGroupManagement, ContentLicence)
{
    // Key 10 holds the path under any type, so a default licence still writes an empty text there
    // instead of leaving the key out. The doubled backslash is C++ escaping for a single one in
    // the path.
    const Case<Licence> cases[] = {
        {.name = "type 1",
         .make = [] { return Licence(Licence::Type1, L"D:\\Lizenz \u00fc.wma"); },
         .bag = {Long(0, 1), Text(10, "D:\\Lizenz \u00fc.wma")},
         .script = Constructed("EmdContentLicense", {1, "D:\\Lizenz \u00fc.wma"}),
         .argumentNames = {"FilePath"}},
        // The bag ignores the type; the script knows type 1 only.
        {.name = "type 2",
         .make = [] { return Retyped(Licence(Licence::Type1, L"p"), 2); },
         .bag = {Long(0, 2), Text(10, "p")}},
        {.name = "default", .make = [] { return Licence(); }, .bag = {Long(0, -1), Text(10, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(EmdLicenceGroupManagement, ContentLicenceStatus)
{
    const std::string tag = "EmdContentLicenseStatusNotification";
    // Keys 10 and 11 appear for type 2 alone. Types 1 and 3 are complete with the type number, so
    // their script objects have one argument and no argument names.
    const Case<LicenceStatus> cases[] = {
        {.name = "type 1",
         .make = [] { return LicenceStatus(LicenceStatus::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 2",
         .make = [] { return LicenceStatus(LicenceStatus::Type2, 123, -4); },
         .bag = {Long(0, 2), Long(10, 123), Long(11, -4)},
         .script = Constructed(tag, {2, 123, -4}),
         .argumentNames = {"ContentId", "Status"},
         .carries = {"ContentId", "Status"}},
        {.name = "type 3",
         .make = [] { return LicenceStatus(LicenceStatus::Type3); },
         .bag = {Long(0, 3)},
         .script = Constructed(tag, {3})},
        {.name = "type 4", .make = [] { return Retyped(LicenceStatus(), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return LicenceStatus(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kStatusAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdContentLicenseStatusNotification.cpp"});
}

TEST(EmdLicenceGroupManagement, GroupManagementAsync)
{
    // The group identifier is written under key 10 whatever the type: 32 is still there after the
    // change to type 0, and a default message writes 0.
    const Case<GroupAsync> cases[] = {
        {.name = "type 1",
         .make = [] { return GroupAsync(GroupAsync::Type1, 31); },
         .bag = {Long(0, 1), Long(10, 31)},
         .script = Constructed("EmdDeliveryGroupManagementAsync", {1, 31}),
         .argumentNames = {"GroupID"}},
        {.name = "type 0",
         .make = [] { return Retyped(GroupAsync(GroupAsync::Type1, 32), 0); },
         .bag = {Long(0, 0), Long(10, 32)}},
        {.name = "default", .make = [] { return GroupAsync(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(EmdLicenceGroupManagement, GroupManagementSync)
{
    const std::string tag = "EmdDeliveryGroupManagementSync";
    // Types 1 and 3 use key 10, and type 2 uses 11 and 12 instead: GroupSync(Type2, 6, 7) gives 0
    // = 2, 11 = 6 and 12 = 7 with no key 10. Unlike the asynchronous message, an unknown type
    // drops the field, so the 9 given to the type 4 row must not show up.
    const Case<GroupSync> cases[] = {
        {.name = "type 1",
         .make = [] { return GroupSync(GroupSync::Type1, 5); },
         .bag = {Long(0, 1), Long(10, 5)},
         .script = Constructed(tag, {1, 5}),
         .argumentNames = {"GroupID"},
         .carries = {"GroupID"}},
        {.name = "type 2",
         .make = [] { return GroupSync(GroupSync::Type2, 6, 7); },
         .bag = {Long(0, 2), Long(11, 6), Long(12, 7)},
         .script = Constructed(tag, {2, 6, 7}),
         .argumentNames = {"SourceGroupID", "DestGroupID"},
         .carries = {"SourceGroupID", "DestGroupID"}},
        {.name = "type 3",
         .make = [] { return GroupSync(GroupSync::Type3, 8); },
         .bag = {Long(0, 3), Long(10, 8)},
         .script = Constructed(tag, {3, 8}),
         .argumentNames = {"GroupID"},
         .carries = {"GroupID"}},
        {.name = "type 4", .make = [] { return Retyped(GroupSync(GroupSync::Type1, 9), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return GroupSync(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kGroupSyncAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryGroupManagementSync.cpp"});
}

TEST(EmdLicenceGroupManagement, GroupManagementResult)
{
    const std::string tag = "EmdDeliveryGroupManagementSyncResultByType";
    // The result has no fields of its own; the type, the result number and its text are all it
    // writes. The script object exists for types 1 to 3, while the bag is written under any type.
    const Case<GroupResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<GroupResult>(1, 0, "ok"); },
         .bag = ResultBag(1, 0, "ok"),
         .script = ResultObject(tag, 1, 0, "ok")},
        {.name = "from a request of type 2",
         .make =
             [] {
                 // The identifiers 1 and 2 of the request must not reach the result. It takes the
                 // type alone and starts with result 0 and an empty text.
                 GroupSync request(GroupSync::Type2, 1, 2);
                 return GroupResult(request);
             },
         .bag = ResultBag(2, 0, ""),
         .script = ResultObject(tag, 2, 0, "")},
        {.name = "type 3",
         .make = [] { return ResultOfType<GroupResult>(3, -5, "no"); },
         .bag = ResultBag(3, -5, "no"),
         .script = ResultObject(tag, 3, -5, "no")},
        {.name = "type 4", .make = [] { return ResultOfType<GroupResult>(4, 1, "x"); }, .bag = ResultBag(4, 1, "x")},
        {.name = "default", .make = [] { return GroupResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(EmdLicenceGroupManagement, BagsThatIgnoreTheTypeStillReadTheirField)
{
    Licence licence;
    const long hr = ReadBag(licence, [](Tarsel::CMessageInfo& b) {
        // Type 5 is not one of the licence types, and the path must be read all the same.
        b.AddLongValue(0, 5);
        b.AddWStringValue(10, L"C:\\f.wma");
    });
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(licence.GetType(), 5);
    EXPECT_EQ(licence.GetFilePath(), L"C:\\f.wma");

    // Without key 10 the read fails and the field keeps its value.
    GroupAsync group(GroupAsync::Type1, 4);
    // This read succeeds in setting the type but then misses key 10, which is required even though
    // the bag names a valid type.
    EXPECT_EQ(ReadBag(group, [](Tarsel::CMessageInfo& b) { b.AddLongValue(0, 1); }), E_FAIL);
    EXPECT_EQ(group.GetGroupID(), 4);

    // Reading a script object of another type leaves the field alone.
    FromScript(licence, Plain({{"msgType", 2}, {"FilePath", "other"}}));
    // The bag and the script differ here: the bag read above accepted a path under type 5, but a
    // script object fills the path under type 1 alone, so "other" is ignored.
    EXPECT_EQ(licence.GetFilePath(), L"C:\\f.wma");
}

TEST(EmdLicenceGroupManagement, ResultReadsTheOutcomeUnderAnyType)
{
    GroupResult r;
    // Type 9 has no script constructor, yet the result number and text are read from the object.
    // The outcome does not depend on the type.
    FromScript(r, Plain({{"msgType", 9}, {"Result", 3}, {"ResultString", "drei"}}));
    EXPECT_EQ(BagOf(r), ResultBag(9, 3, "drei"));
    // An empty bag is accepted, in contrast to the asynchronous group message, whose read fails
    // when its key is missing.
    EXPECT_EQ(ReadBag(r, [](Tarsel::CMessageInfo&) {}), S_OK);
}

}  // namespace

namespace {

// Each entry of a long value takes two task allocations: its value array, then the grown entry array.
TEST(EmdLicenceGroupManagement, OutOfMemoryStopsTheRequestButNotTheResult)
{
    std::vector<BagEntry> entries;
    const GroupSync request(GroupSync::Type2, 6, 7);
    // Allocations 1 and 2 belong to key 0, so the third is the first one for key 11. That entry is
    // lost, the write stops, and the bag holds the type alone.
    EXPECT_EQ(WriteFailingAt(request, 3, entries), E_OUTOFMEMORY);
    EXPECT_EQ(entries, (std::vector<BagEntry>{Long(0, 2)}));
    // Allocation 5 is the first one for key 12. Keys 0 and 11 are complete by then and stay in the
    // bag, so a failed write leaves a partial bag behind.
    EXPECT_EQ(WriteFailingAt(request, 5, entries), E_OUTOFMEMORY);
    EXPECT_EQ(entries, (std::vector<BagEntry>{Long(0, 2), Long(11, 6)}));

    // A failed key 0 is not reported and does not stop the fields.
    EXPECT_EQ(WriteFailingAt(request, 1, entries), S_OK);
    EXPECT_EQ(entries, (std::vector<BagEntry>{Long(11, 6), Long(12, 7)}));

    // The result reports no failure among keys 0 to 2.
    const GroupResult result = ResultOfType<GroupResult>(1, 4, "text");
    // Each round writes the result again with a single failing allocation, numbered from 1. The
    // call must report success in every round, where the request above returned E_OUTOFMEMORY from
    // its third allocation on.
    for (long nth = 1; nth <= 6; ++nth) {
        SCOPED_TRACE(nth);
        EXPECT_EQ(WriteFailingAt(result, nth, entries), S_OK);
    }
}

}  // namespace

namespace {

TEST(EmdLicenceGroupManagement, UntestedAccessorsAnswerUnderEveryType)
{
    // Type 1 is the one both classes know; the others show that the getters neither throw nor
    // return an empty value after the type has changed.
    for (long type : {-1L, 0L, 1L, 2L, 7L}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Retyped(Licence(Licence::Type1, L"f"), type).GetFilePath(), L"f");
        EXPECT_EQ(Retyped(GroupAsync(GroupAsync::Type1, 3), type).GetGroupID(), 3);
    }
}

}  // namespace
