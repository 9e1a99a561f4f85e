// The drive foundation's invoke message, drive and volume notices, and the volume query.
#include "MessageTestDriver.h"

#include "Messages/FoundationDrivesMessages/TarselMessageFoundDrivesInvokeAsync.h"
#include "Messages/FoundationDrivesMessages/TarselMessageFoundDrivesNotification.h"
#include "Messages/FoundationDrivesMessages/TarselMessageFoundVolumesNotification.h"
#include "Messages/FoundationDrivesMessages/TarselMessageFoundVolumesQueryInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Invoke = CTarselMessageFoundDrivesInvokeAsync;
using DriveNotice = CTarselMessageFoundDrivesNotification;
using VolumeNotice = CTarselMessageFoundVolumesNotification;
using VolumeQuery = CTarselMessageFoundVolumesQueryInfo;
using VolumeResult = CTarselMessageFoundVolumesQueryInfoResult;

// The shared list goes to each RunCases call in this file, so a run for one message also sees the
// constructor names of the others. The names drop the CTarselMessage prefix, and the result's name
// adds ByType.
const std::vector<std::string> kConstructors{"FoundDrivesInvokeAsync",
                                             "FoundDrivesNotification",
                                             "FoundVolumesNotification",
                                             "FoundVolumesQueryInfo",
                                             "FoundVolumesQueryInfoResultByType"};

// These checks run at compile time, so a changed base stops the build before a test can run. The
// query's base names VolumeResult as its template argument, which ties the request to its answer
// type.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Invoke>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, DriveNotice>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, VolumeNotice>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<VolumeResult>, VolumeQuery>);
// Comparing member pointer types pins the return type, the parameters and the const qualifier
// together. Adding an overload of a getter also breaks the line, because the address of an
// overloaded name is ambiguous inside decltype.
static_assert(std::is_same_v<decltype(&Invoke::GetDriveID), long (Invoke::*)() const>);
static_assert(std::is_same_v<decltype(&VolumeNotice::GetVolumeID), long (VolumeNotice::*)() const>);
static_assert(std::is_same_v<decltype(&DriveNotice::GetDriveID), long (DriveNotice::*)() const>);
// In Unicode builds the Windows headers turn GetDriveType into GetDriveTypeW by macro, so the
// method carries the suffix here while the field name and the error text stay DriveType.
static_assert(std::is_same_v<decltype(&DriveNotice::GetDriveTypeW), long (DriveNotice::*)() const>);
static_assert(std::is_same_v<decltype(&DriveNotice::GetMediaType), long (DriveNotice::*)() const>);
// Unlike the other getters checked here, GetKind is not const, so it cannot be called on a const
// query or through a const reference.
static_assert(std::is_same_v<decltype(&VolumeQuery::GetKind), std::wstring (VolumeQuery::*)()>);
// The list comes back by reference to the result's own vector, so a caller that holds the
// reference must keep the result alive.
static_assert(
    std::is_same_v<decltype(&VolumeResult::GetVolumeIDs), const std::vector<long>& (VolumeResult::*)() const>);
static_assert(std::is_same_v<decltype(&VolumeResult::SetVolumeIDs), void (VolumeResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&VolumeResult::PushVolumeIDs), void (VolumeResult::*)(const long&)>);

TEST(FoundDrivesVolumeNotices, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDrivesInvokeAsync", "{E1F8F630-BE5A-4922-9BC9-A7711A7A3BD0}", ReadId<Invoke>},
        {"CTarselMessageFoundDrivesNotification", "{A5FDF2D7-FE6F-4F0F-93E0-B3711FC256A4}", ReadId<DriveNotice>},
        {"CTarselMessageFoundVolumesNotification", "{D679BBDF-A6C3-4FED-A8A4-386B22500BEB}", ReadId<VolumeNotice>},
        {"CTarselMessageFoundVolumesQueryInfo", "{FA9D97DB-DAA9-4CA8-952C-A0F833A3BC02}", ReadId<VolumeQuery>},
        {"CTarselMessageFoundVolumesQueryInfoResult", "{736887CD-EF7F-4141-8126-7FAE6E8975D8}", ReadId<VolumeResult>},
    });
}

// The single-field messages carry their field in the bag whatever the type.
TEST(FoundDrivesVolumeNotices, InvokeAsync)
{
    // Key 0 holds the type and key 10 the drive ID: Invoke(Type1, 5) gives 0:1 and 10:5. The
    // script arguments are the same two values in the same order, while argumentNames starts after
    // the type. A default message still writes key 10, with type -1 and ID 0.
    const Case<Invoke> cases[] = {
        {.name = "type 1",
         .make = [] { return Invoke(Invoke::Type1, 5); },
         .bag = {Long(0, 1), Long(10, 5)},
         .script = Constructed("FoundDrivesInvokeAsync", {1, 5}),
         .argumentNames = {"DriveID"}},
        {.name = "type 2, bag only",
         .make = [] { return Invoke(static_cast<Invoke::CTarselMessageFoundDrivesInvokeAsyncMessageType>(2), 6); },
         .bag = {Long(0, 2), Long(10, 6)}},
        {.name = "type 0, bag only",
         .make = [] { return Retyped(Invoke(Invoke::Type1, 7), 0); },
         .bag = {Long(0, 0), Long(10, 7)}},
        {.name = "default", .make = [] { return Invoke(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDrivesVolumeNotices, VolumesNotification)
{
    // Types 1 and 2 both have a script form, where the invoke message above has one for type 1
    // alone. The negative ID -12 shows that the sign survives in the bag and in the script.
    const Case<VolumeNotice> cases[] = {
        {.name = "type 1",
         .make = [] { return VolumeNotice(VolumeNotice::Type1, 11); },
         .bag = {Long(0, 1), Long(10, 11)},
         .script = Constructed("FoundVolumesNotification", {1, 11}),
         .argumentNames = {"VolumeID"}},
        {.name = "type 2",
         .make = [] { return VolumeNotice(VolumeNotice::Type2, -12); },
         .bag = {Long(0, 2), Long(10, -12)},
         .script = Constructed("FoundVolumesNotification", {2, -12}),
         .argumentNames = {"VolumeID"}},
        {.name = "type 3, bag only",
         .make = [] { return Retyped(VolumeNotice(VolumeNotice::Type1, 13), 3); },
         .bag = {Long(0, 3), Long(10, 13)}},
        {.name = "default", .make = [] { return VolumeNotice(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDrivesVolumeNotices, VolumesQueryInfo)
{
    const Case<VolumeQuery> cases[] = {
        {.name = "type 1",
         .make = [] { return VolumeQuery(VolumeQuery::Type1, L"Wechseldatentr\u00e4ger"); },
         .bag = {Long(0, 1), Text(10, "Wechseldatentr\u00e4ger")},
         .script = Constructed("FoundVolumesQueryInfo", {1, "Wechseldatentr\u00e4ger"}),
         .argumentNames = {"Kind"}},
        {.name = "type 2, bag only",
         .make =
             [] {
                 // The constructor takes the enum type, so the plain number 2 needs a cast.
                 // Retyped reaches such types the other way, by changing a message that is already
                 // built.
                 return VolumeQuery(static_cast<VolumeQuery::CTarselMessageFoundVolumesQueryInfoMessageType>(2), L"k");
             },
         .bag = {Long(0, 2), Text(10, "k")}},
        {.name = "default", .make = [] { return VolumeQuery(); }, .bag = {Long(0, -1), Text(10, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});

    const std::string tag = "FoundVolumesQueryInfoResultByType";
    // An empty list still takes its place at key 10, but as VT_EMPTY instead of VT_I4; in the
    // script it is an empty array. A reader of the bag must therefore accept both variant types
    // for this key.
    const Case<VolumeResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The push follows the set and adds at the end, so {4, 5} and then -6 read back
                 // as 4, 5, -6 in both bag and script.
                 VolumeResult r = ResultOfType<VolumeResult>(1, 0, "ok");
                 r.SetVolumeIDs({4, 5});
                 r.PushVolumeIDs(-6);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {4, 5, -6})}),
         .script = ResultObject(tag, 1, 0, "ok", {{"VolumeIDs", Array({4, 5, -6})}})},
        {.name = "type 1, no volumes",
         .make = [] { return ResultOfType<VolumeResult>(1); },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_EMPTY, {})}),
         .script = ResultObject(tag, 1, 0, "", {{"VolumeIDs", Array({})}})},
        {.name = "type 2, bag only",
         .make =
             [] {
                 // E_FAIL is 0x80004005, which as a signed 32-bit long is the -2147467259 expected
                 // in the bag. The volume list is written under type 2 as well, although that type
                 // has no script object here.
                 VolumeResult r = ResultOfType<VolumeResult>(2, E_FAIL, "none");
                 r.PushVolumeIDs(8);
                 return r;
             },
         .bag = ResultBag(2, -2147467259L, "none", {Vector(10, VT_I4, {8})})},
        {.name = "from its request",
         .make =
             [] {
                 // The result takes its type from the request: 1 here, against -1 for a default
                 // result. The kind "k" does not travel along, and the result code, text and list
                 // start out empty or zero.
                 VolumeQuery q(VolumeQuery::Type1, L"k");
                 return VolumeResult(q);
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_EMPTY, {})}),
         .script = ResultObject(tag, 1, 0, "", {{"VolumeIDs", Array({})}})},
        {.name = "default",
         .make = [] { return VolumeResult(); },
         .bag = ResultBag(-1, 0, "", {Vector(10, VT_EMPTY, {})})},
    };
    RunCases(results, {.constructors = kConstructors});
}

TEST(FoundDrivesVolumeNotices, DrivesNotification)
{
    const std::string tag = "FoundDrivesNotification";
    // GetDriveID is left out of the list because it answers under any type, as the next test
    // shows. The two getters listed depend on the type.
    const std::vector<Accessor<DriveNotice>> all{
        {"Unable to get DriveType.", [](DriveNotice& m) { m.GetDriveTypeW(); }},
        {"Unable to get MediaType.", [](DriveNotice& m) { m.GetMediaType(); }},
    };
    // The type decides what follows the drive ID: type 1 adds the drive type at key 11, type 3 the
    // medium at key 12, and types 2, 4 and 5 add nothing. Outside 1 to 5 even the drive ID is
    // dropped, so a message built with 3 and 7 and retyped to 6 leaves just 0:6. The single-field
    // messages keep key 10 in that situation.
    const Case<DriveNotice> cases[] = {
        {.name = "type 1, with the drive's type",
         .make = [] { return DriveNotice(DriveNotice::Type1, 3, 7); },
         .bag = {Long(0, 1), Long(10, 3), Long(11, 7)},
         .script = Constructed(tag, {1, 3, 7}),
         .argumentNames = {"DriveID", "DriveType"},
         .carries = {"DriveType"}},
        {.name = "type 2, the drive alone",
         .make = [] { return DriveNotice(DriveNotice::Type2, 4); },
         .bag = {Long(0, 2), Long(10, 4)},
         .script = Constructed(tag, {2, 4}),
         .argumentNames = {"DriveID"}},
        {.name = "type 4, the drive alone",
         .make = [] { return DriveNotice(DriveNotice::Type4, 5); },
         .bag = {Long(0, 4), Long(10, 5)},
         .script = Constructed(tag, {4, 5}),
         .argumentNames = {"DriveID"}},
        {.name = "type 5, the drive alone",
         .make = [] { return DriveNotice(DriveNotice::Type5, 6); },
         .bag = {Long(0, 5), Long(10, 6)},
         .script = Constructed(tag, {5, 6}),
         .argumentNames = {"DriveID"}},
        {.name = "type 3, with the medium",
         .make = [] { return DriveNotice(DriveNotice::Type3, 8, -2); },
         .bag = {Long(0, 3), Long(10, 8), Long(12, -2)},
         .script = Constructed(tag, {3, 8, -2}),
         .argumentNames = {"DriveID", "MediaType"},
         .carries = {"MediaType"}},
        {.name = "type 0", .make = [] { return Retyped(DriveNotice(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 6",
         .make = [] { return Retyped(DriveNotice(DriveNotice::Type1, 3, 7), 6); },
         .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return DriveNotice(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = all,
              .file = "Messages/FoundationDrivesMessages/TarselMessageFoundDrivesNotification.cpp"});
}

TEST(FoundDrivesVolumeNotices, DriveIDOfADriveNoticeAnswersForEveryType)
{
    // Retyping changes the type and leaves the fields alone: the ID 9 is still readable under type
    // 6, although a bag of that type would not contain it.
    const DriveNotice unknown = Retyped(DriveNotice(DriveNotice::Type3, 9, 1), 6);
    EXPECT_EQ(unknown.GetDriveID(), 9);
    // The third constructor argument goes to a different field depending on the type: 7 becomes
    // the drive type under Type1, 8 the media type under Type3.
    EXPECT_EQ(DriveNotice(DriveNotice::Type1, 3, 7).GetDriveTypeW(), 7);
    EXPECT_EQ(DriveNotice(DriveNotice::Type3, 3, 8).GetMediaType(), 8);
}

// A bag with key 0 alone: the single-field messages fail on key 10 with the type set.
TEST(FoundDrivesVolumeNotices, BagWithoutTheFieldKey)
{
    // One bag feeds all four messages. Its type 2 differs from the types they start with, 1 or the
    // default -1, so reading 2 afterwards proves that key 0 was stored.
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);

    Invoke invoke(Invoke::Type1, 5);
    // The type is stored before key 10 is looked up and is not rolled back on failure. After
    // E_FAIL the object mixes the new type 2 with the old drive ID 5, so a caller must check the
    // return value before using it.
    EXPECT_EQ(invoke.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(invoke.GetType(), 2);
    EXPECT_EQ(invoke.GetDriveID(), 5);

    VolumeNotice notice(VolumeNotice::Type1, 6);
    EXPECT_EQ(notice.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(notice.GetType(), 2);
    EXPECT_EQ(notice.GetVolumeID(), 6);

    VolumeQuery query(VolumeQuery::Type1, L"k");
    EXPECT_EQ(query.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(query.GetType(), 2);
    EXPECT_EQ(query.GetKind(), L"k");

    // A missing list reads as nothing: the result succeeds and keeps its volumes.
    VolumeResult result;
    // The volume pushed beforehand tells a list that was kept from one that was cleared; an empty
    // start would look the same either way. The bag has no result code or text either, and the
    // call still returns S_OK.
    result.PushVolumeIDs(3);
    EXPECT_EQ(result.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(result.GetType(), 2);
    EXPECT_EQ(result.GetVolumeIDs(), std::vector<long>{3});
}

TEST(FoundDrivesVolumeNotices, VolumeResultFromScript)
{
    // Under type 2 the code 7 and the text "s" are taken from the script object, but its VolumeIDs
    // are ignored: the list stays at 1 and does not become 9.
    VolumeResult r;
    r.PushVolumeIDs(1);
    FromScript(r, Plain({{"msgType", 2}, {"Result", 7}, {"ResultString", "s"}, {"VolumeIDs", Array({9})}}));
    EXPECT_EQ(BagOf(r), ResultBag(2, 7, "s", {Vector(10, VT_I4, {1})}));

    // Type 1 does read the list, and it replaces the old content: the result is 9, 8 with no
    // leading 1.
    FromScript(r, Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"VolumeIDs", Array({9, 8})}}));
    // The extra parentheses are needed because the preprocessor would otherwise split the macro
    // argument at the comma inside the braces.
    EXPECT_EQ(r.GetVolumeIDs(), (std::vector<long>{9, 8}));
}

}  // namespace
