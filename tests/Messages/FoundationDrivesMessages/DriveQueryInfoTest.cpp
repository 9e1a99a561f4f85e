// The drive information query and its result.
#include "MessageTestDriver.h"

#include "Messages/FoundationDrivesMessages/TarselMessageFoundDrivesQueryInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageFoundDrivesQueryInfo;
using Result = CTarselMessageFoundDrivesQueryInfoResult;

// Both constructor names go to the RunCases calls and to ToScript, for request and result alike,
// so the two messages share one set of script constructors. The strings recur in kTag and
// kResultTag, which label the expected script values, so renaming a constructor means changing it
// in both places.
const std::vector<std::string> kConstructors{"FoundDrivesQueryInfo", "FoundDrivesQueryInfoResultByType"};
const std::string kTag = "FoundDrivesQueryInfo";
const std::string kResultTag = "FoundDrivesQueryInfoResultByType";

// Getters const, returning top-level const values; Push by const reference.
static_assert(std::is_same_v<decltype(&Request::GetDriveID), const long (Request::*)() const>);
// The W comes from the Windows headers: in a Unicode build the macro GetDriveType rewrites any
// method of that name to GetDriveTypeW. Error texts and script names are strings, which macros do
// not touch, so they still say DriveType.
static_assert(std::is_same_v<decltype(&Request::GetDriveTypeW), const long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetMediaType), const long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetTrackID), const long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetPropertyID), const long (Request::*)() const>);
// is_same_v compares the exact function type, so the const on the returned vector counts: dropping
// it would stop the build. It also means a caller cannot move out of the returned temporary and
// gets a copy instead.
static_assert(std::is_same_v<decltype(&Request::GetTrackIDs), const std::vector<long> (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetPropertyIDs), const std::vector<long> (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetValue), const std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetValues), const std::vector<std::wstring> (Request::*)() const>);
// Taking the address inside decltype works only while the method has a single overload. Adding a
// second PushTrackIDs would make this line fail to compile even if the old signature stayed.
static_assert(std::is_same_v<decltype(&Request::PushTrackIDs), void (Request::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Request::PushPropertyIDs), void (Request::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Request::PushValues), void (Request::*)(const std::wstring&)>);
// Pins the type of the enumerator, not just its value. The first constructor argument is an
// enumeration, so its type helps to pick the overload; the cast to the Misc1 enumeration in the
// request cases depends on the same scheme.
static_assert(std::is_same_v<Request::CTarselMessageFoundDrivesQueryInfoMisc5MessageType, decltype(Request::Type9)>);

// The result: the three drive lists by modifiable reference with setters taking a
// non-const reference; every other getter a copy, not const; setters by value.
static_assert(std::is_same_v<decltype(&Result::GetDriveIDs), std::vector<long>& (Result::*)()>);
// A non-const reference cannot bind to a temporary or a brace list, so callers must pass a named
// vector, as the accessor table and the type 1 case do. The track list setters take their vectors
// by value and accept brace lists directly.
static_assert(std::is_same_v<decltype(&Result::SetDriveIDs), void (Result::*)(std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&Result::GetDriveTypes), std::vector<long>& (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetDriveTypes), void (Result::*)(std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&Result::GetMediaTypes), std::vector<long>& (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetMediaTypes), void (Result::*)(std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&Result::PushDriveIDs), void (Result::*)(const long&)>);
// Without const on the getter, a const Result cannot be read through it. Adding const would be
// harmless to most callers but would still break this assertion, because const is part of the
// member function's type.
static_assert(std::is_same_v<decltype(&Result::GetVendor), std::wstring (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetVendor), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetRemovable), bool (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetRemovable), void (Result::*)(bool)>);
static_assert(std::is_same_v<decltype(&Result::GetNumTracks), long (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::GetTrackTitles), std::vector<std::wstring> (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetTrackTitles), void (Result::*)(std::vector<std::wstring>)>);
static_assert(std::is_same_v<decltype(&Result::PushTrackTitles), void (Result::*)(const std::wstring&)>);
// Track ids are narrow strings while titles, artists and years are wide. The difference matters
// when crossing to script: TrackIdsCrossAsBytesAndTitlesAsUtf8 checks that ids go over
// unconverted.
static_assert(std::is_same_v<decltype(&Result::GetTrackIds), std::vector<std::string> (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetTrackIds), void (Result::*)(std::vector<std::string>)>);
static_assert(std::is_same_v<decltype(&Result::PushTrackIds), void (Result::*)(const std::string&)>);
static_assert(std::is_same_v<decltype(&Result::GetTrackIdsSource), std::vector<long> (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::PushTrackIdsSource), void (Result::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Result::GetAlbumYearSource), long (Result::*)()>);

// The class names and identifiers are written out as literals, so a change to either in the
// message classes shows up here instead of passing unnoticed. ReadId is instantiated once per
// class to fetch the actual values.
TEST(FoundDrivesQueryInfo, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDrivesQueryInfo", "{68181F7B-7BFD-453C-B61C-9AC63F581CF8}", ReadId<Request>},
        {"CTarselMessageFoundDrivesQueryInfoResult", "{DC715428-DCE8-467B-9AE6-1A4F04FD2AAF}", ReadId<Result>},
    });
}

// Pairs each accessor call with the error text that belongs to it. The field name inside the text
// is spelled as in a case's carries list, and the Push methods share the wording "Unable to set"
// with ordinary setters. An accessor added to the request needs a row here to take part in
// RunCases.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get DriveID.", [](Request& m) { m.GetDriveID(); }},
    {"Unable to get DriveType.", [](Request& m) { m.GetDriveTypeW(); }},
    {"Unable to get MediaType.", [](Request& m) { m.GetMediaType(); }},
    {"Unable to get TrackID.", [](Request& m) { m.GetTrackID(); }},
    {"Unable to get TrackIDs.", [](Request& m) { m.GetTrackIDs(); }},
    {"Unable to set TrackIDs.", [](Request& m) { m.PushTrackIDs(1); }},
    {"Unable to get PropertyID.", [](Request& m) { m.GetPropertyID(); }},
    {"Unable to get PropertyIDs.", [](Request& m) { m.GetPropertyIDs(); }},
    {"Unable to set PropertyIDs.", [](Request& m) { m.PushPropertyIDs(1); }},
    {"Unable to get Value.", [](Request& m) { m.GetValue(); }},
    {"Unable to get Values.", [](Request& m) { m.GetValues(); }},
    {"Unable to set Values.", [](Request& m) { m.PushValues(L"v"); }},
};

// Each case builds a request and states its expected property bag and, for types 1 to 11, its
// script form as a constructor call with positional arguments. The type number is always at key 0
// and is the first script argument; the fields follow in constructor order.
TEST(FoundDrivesQueryInfo, Request)
{
    // Shared by the three type 9 cases, in constructor order. All four arguments are expected even
    // when the lists are empty: an empty list keeps its key in the bag but as VT_EMPTY, not as a
    // VT_I4 or VT_BSTR vector of length zero, and becomes an empty array in script.
    const std::vector<std::string> type9Names{"DriveID", "TrackIDs", "PropertyIDs", "Values"};
    // Designated initializers must follow the order in which Case declares its members, so a new
    // case has to keep the sequence name, make (or types with makeOf), bag, script, argumentNames,
    // carries. Members left out take their defaults.
    const Case<Request> cases[] = {
        {.name = "type 1, the drives",
         .make = [] { return Request(Request::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(kTag, {1})},
        {.name = "types of a drive: identity, volume, disc texts and their sources",
         .types = {2, 3, 6, 7, 10, 11},
         .makeOf =
             [](long t) {
                 // The type arrives as a plain long from the types list, and a long does not
                 // convert to an enumeration by itself, hence the cast. One constructor serves all
                 // six types. For t = 10 the bag holds 10 at key 0 and 42 at key 10; that key
                 // belongs to DriveID and has nothing to do with the type number.
                 return Request(static_cast<Request::CTarselMessageFoundDrivesQueryInfoMisc1MessageType>(t), 42);
             },
         .bag = {Long(0, kType), Long(10, 42)},
         .script = Constructed(kTag, {kType, 42}),
         .argumentNames = {"DriveID"},
         .carries = {"DriveID"}},
        {.name = "type 4, drives of a type",
         .make = [] { return Request(Request::Type4, 5); },
         .bag = {Long(0, 4), Long(11, 5)},
         .script = Constructed(kTag, {4, 5}),
         .argumentNames = {"DriveType"},
         .carries = {"DriveType"}},
        {.name = "type 5, drives with a medium",
         .make = [] { return Request(Request::Type5, -3); },
         .bag = {Long(0, 5), Long(12, -3)},
         .script = Constructed(kTag, {5, -3}),
         .argumentNames = {"MediaType"},
         .carries = {"MediaType"}},
        // Keys 10, 13, 15, 17: the lists' keys 14 and 16 stay out.
        {.name = "type 8, one property value",
         .make = [] { return Request(Request::Type8, 3, 17, 40, L"Caf\u00e9"); },
         .bag = {Long(0, 8), Long(10, 3), Long(13, 17), Long(15, 40), Text(17, "Caf\u00e9")},
         .script = Constructed(kTag, {8, 3, 17, 40, "Caf\u00e9"}),
         .argumentNames = {"DriveID", "TrackID", "PropertyID", "Value"},
         .carries = {"DriveID", "TrackID", "PropertyID", "Value"}},
        {.name = "type 9, lists of values",
         .make =
             [] {
                 // The lists use keys 14, 16 and 18, next to the keys 13, 15 and 17 that type 8
                 // uses for its single values. The empty second string must survive as an element,
                 // so the value list keeps length 2 and is not shortened to one entry.
                 return Request(Request::Type9, 2, {1, 2}, {7}, {L"\u00e4", L""});
             },
         .bag = {Long(0, 9),
                 Long(10, 2),
                 Vector(14, VT_I4, {1, 2}),
                 Vector(16, VT_I4, {7}),
                 Vector(18, VT_BSTR, {"\u00e4", ""})},
         .script = Constructed(kTag, {9, 2, Array({1, 2}), Array({7}), Array({"\u00e4", ""})}),
         .argumentNames = type9Names,
         .carries = {"DriveID", "TrackIDs", "PropertyIDs", "Values"}},
        {.name = "type 9, the drive alone, then pushed values",
         .make =
             [] {
                 // The short constructor sets the drive and leaves the three lists empty; each
                 // push then appends at the end, so 11 followed by 12 gives {11, 12}. The expected
                 // bag has the same shape as for the constructor that takes the lists directly.
                 Request m(Request::Type9, 6);
                 m.PushTrackIDs(11);
                 m.PushTrackIDs(12);
                 m.PushPropertyIDs(3);
                 m.PushValues(L"x");
                 return m;
             },
         .bag =
             {Long(0, 9), Long(10, 6), Vector(14, VT_I4, {11, 12}), Vector(16, VT_I4, {3}), Vector(18, VT_BSTR, {"x"})},
         .script = Constructed(kTag, {9, 6, Array({11, 12}), Array({3}), Array({"x"})}),
         .argumentNames = type9Names,
         .carries = {"DriveID", "TrackIDs", "PropertyIDs", "Values"}},
        {.name = "type 9, empty lists",
         .make = [] { return Request(Request::Type9, 6); },
         .bag = {Long(0, 9), Long(10, 6), Vector(14, VT_EMPTY, {}), Vector(16, VT_EMPTY, {}), Vector(18, VT_EMPTY, {})},
         .script = Constructed(kTag, {9, 6, Array({}), Array({}), Array({})}),
         .argumentNames = type9Names,
         .carries = {"DriveID", "TrackIDs", "PropertyIDs", "Values"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 12",
         .make = [] { return Retyped(Request(Request::Type8, 1, 2, 3, L"v"), 12); },
         .bag = {Long(0, 12)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    // The last three cases have types outside 1 to 11, and for them the bag holds nothing but key
    // 0. The type 12 case starts as a filled type 8 request, which shows that the type decides
    // what is written, not which fields happen to hold values.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/FoundationDrivesMessages/TarselMessageFoundDrivesQueryInfo.cpp"});
}

// Reads each field through a type that carries it: the single values from type 8, the lists from
// type 9, drive type and media type from types 4 and 5. The two named requests are const, so their
// checks also need the getters to be const.
TEST(FoundDrivesQueryInfo, RequestGettersReturnTheFields)
{
    const Request one(Request::Type8, 3, 17, 40, L"v");
    EXPECT_EQ(one.GetDriveID(), 3);
    EXPECT_EQ(one.GetTrackID(), 17);
    EXPECT_EQ(one.GetPropertyID(), 40);
    EXPECT_EQ(one.GetValue(), L"v");
    const Request many(Request::Type9, 2, {1, 2}, {7}, {L"a"});
    // The extra parentheses are needed because the preprocessor does not treat braces as grouping:
    // the comma in {1, 2} would otherwise split the macro argument in two.
    EXPECT_EQ(many.GetTrackIDs(), (std::vector<long>{1, 2}));
    // Braces create one element with the value 7; parentheses would create seven zeros.
    EXPECT_EQ(many.GetPropertyIDs(), std::vector<long>{7});
    EXPECT_EQ(many.GetValues(), std::vector<std::wstring>{L"a"});
    EXPECT_EQ(Request(Request::Type4, 5).GetDriveTypeW(), 5);
    EXPECT_EQ(Request(Request::Type5, 6).GetMediaType(), 6);
}

// Reading a bag is not all or nothing. The fields are taken in the order type, drive, track,
// property, value, and reading ends at the first missing key. A message whose SetMessageInfo
// returned E_FAIL may therefore hold a mixture of new and old fields.
TEST(FoundDrivesQueryInfo, RequestBagWithoutTrackStopsAfterTheDrive)
{
    // The starting values differ from those in the bag so that the checks can tell replaced fields
    // from kept ones.
    Request m(Request::Type8, 1, 2, 3, L"old");
    OwnedBag bag;
    bag.info.AddLongValue(0, 8);
    bag.info.AddLongValue(10, 99);
    // Key 13, the track, is left out between keys 10 and 15. The property 77 and the value "new"
    // are present but come after the gap, so they must not be read: the drive becomes 99, while
    // track 2, property 3 and "old" remain.
    bag.info.AddLongValue(15, 77);
    bag.info.AddWStringValue(17, L"new");
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 8);
    EXPECT_EQ(m.GetDriveID(), 99);
    EXPECT_EQ(m.GetTrackID(), 2);
    EXPECT_EQ(m.GetPropertyID(), 3);
    EXPECT_EQ(m.GetValue(), L"old");
}

TEST(FoundDrivesQueryInfo, RequestOfUnknownTypeFromScriptReadsOnlyTheType)
{
    Request m(Request::Type2, 7);
    // The script object offers a DriveID of 5 although type 12 is not one that carries fields. The
    // type itself is taken over, so the bag afterwards holds 12 at key 0 and nothing else.
    FromScript(m, Plain({{"msgType", 12}, {"DriveID", 5}}));
    EXPECT_EQ(BagOf(m), (std::vector<BagEntry>{Long(0, 12)}));
    // The drive number is read through type 2, which carries it. Finding 7 shows that the 5 from
    // the script was ignored and that the old field was kept, not cleared, when the type changed
    // to 12.
    EXPECT_EQ(Retyped(m, 2).GetDriveID(), 7);
}

TEST(FoundDrivesQueryInfo, RequestCopiesCarryEveryField)
{
    // A type-8 request read from a type-9 bag holds fields of both; a copy keeps them all.
    Request m(Request::Type9, 4, {1}, {2}, {L"z"});
    // The bag holds exactly the keys of type 8, so reading succeeds. It has no keys 14, 16 or 18,
    // and the lists from the type 9 constructor stay in the message beside the new single values.
    OwnedBag bag;
    bag.info.AddLongValue(0, 8);
    bag.info.AddLongValue(10, 5);
    bag.info.AddLongValue(13, 6);
    bag.info.AddLongValue(15, 7);
    bag.info.AddWStringValue(17, L"w");
    // A fatal check, because the rest of the test depends on the message holding fields of both
    // types.
    ASSERT_EQ(m.SetMessageInfo(bag.info), S_OK);
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    // CopyTo hands back a base class pointer, and the unique_ptr takes over deleting the object.
    // The dynamic_cast also verifies the copy's real class: for any other class it yields null,
    // and the next check ends the test before the pointer is used.
    std::unique_ptr<Request> copy(dynamic_cast<Request*>(raw));
    ASSERT_NE(copy, nullptr);
    // Type 9 is needed to read the lists. The retyped message is a separate object; the later
    // checks on copy, such as its track number 6, rely on copy still being of type 8.
    Request back = Retyped(*copy, 9);
    // The drive is common to both types, so the 5 from the bag has replaced the 4 from the
    // constructor. The lists below were not in the bag and still have their constructor values.
    EXPECT_EQ(back.GetDriveID(), 5);
    EXPECT_EQ(back.GetTrackIDs(), std::vector<long>{1});
    EXPECT_EQ(back.GetValues(), std::vector<std::wstring>{L"z"});
    EXPECT_EQ(copy->GetTrackID(), 6);
    // Assignment is checked apart from CopyTo. The target starts as a default message of type -1,
    // so the assignment has to bring over the type together with the fields before GetValue can
    // return "w".
    Request assigned;
    assigned = *copy;
    EXPECT_EQ(assigned.GetValue(), L"w");
}

// ---- The result ----------------------------------------------------------------

const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get DriveIDs.", [](Result& m) { m.GetDriveIDs(); }},
    {"Unable to set DriveIDs.",
     [](Result& m) {
         // In this table a list field has three rows, for get, set and push, and the last two
         // share one error text; a single value has two rows. The vector is a named local because
         // SetDriveIDs takes a non-const reference.
         std::vector<long> v{1};
         m.SetDriveIDs(v);
     }},
    {"Unable to set DriveIDs.", [](Result& m) { m.PushDriveIDs(1); }},
    {"Unable to get DriveTypes.", [](Result& m) { m.GetDriveTypes(); }},
    {"Unable to set DriveTypes.",
     [](Result& m) {
         std::vector<long> v{1};
         m.SetDriveTypes(v);
     }},
    {"Unable to set DriveTypes.", [](Result& m) { m.PushDriveTypes(1); }},
    {"Unable to get MediaTypes.", [](Result& m) { m.GetMediaTypes(); }},
    {"Unable to set MediaTypes.",
     [](Result& m) {
         std::vector<long> v{1};
         m.SetMediaTypes(v);
     }},
    {"Unable to set MediaTypes.", [](Result& m) { m.PushMediaTypes(1); }},
    {"Unable to get Vendor.", [](Result& m) { m.GetVendor(); }},
    {"Unable to set Vendor.", [](Result& m) { m.SetVendor(L"x"); }},
    {"Unable to get Product.", [](Result& m) { m.GetProduct(); }},
    {"Unable to set Product.", [](Result& m) { m.SetProduct(L"x"); }},
    {"Unable to get Revision.", [](Result& m) { m.GetRevision(); }},
    {"Unable to set Revision.", [](Result& m) { m.SetRevision(L"x"); }},
    {"Unable to get VendorSpecific.", [](Result& m) { m.GetVendorSpecific(); }},
    {"Unable to set VendorSpecific.", [](Result& m) { m.SetVendorSpecific(L"x"); }},
    {"Unable to get Name.", [](Result& m) { m.GetName(); }},
    {"Unable to set Name.", [](Result& m) { m.SetName(L"x"); }},
    {"Unable to get Removable.", [](Result& m) { m.GetRemovable(); }},
    {"Unable to set Removable.", [](Result& m) { m.SetRemovable(true); }},
    {"Unable to get Capacity.", [](Result& m) { m.GetCapacity(); }},
    {"Unable to set Capacity.", [](Result& m) { m.SetCapacity(1); }},
    {"Unable to get Free.", [](Result& m) { m.GetFree(); }},
    {"Unable to set Free.", [](Result& m) { m.SetFree(1); }},
    {"Unable to get AlbumTitle.", [](Result& m) { m.GetAlbumTitle(); }},
    {"Unable to set AlbumTitle.", [](Result& m) { m.SetAlbumTitle(L"x"); }},
    {"Unable to get AlbumArtist.", [](Result& m) { m.GetAlbumArtist(); }},
    {"Unable to set AlbumArtist.", [](Result& m) { m.SetAlbumArtist(L"x"); }},
    {"Unable to get NumTracks.", [](Result& m) { m.GetNumTracks(); }},
    {"Unable to set NumTracks.", [](Result& m) { m.SetNumTracks(1); }},
    {"Unable to get TrackTitles.", [](Result& m) { m.GetTrackTitles(); }},
    {"Unable to set TrackTitles.", [](Result& m) { m.SetTrackTitles({L"x"}); }},
    {"Unable to set TrackTitles.", [](Result& m) { m.PushTrackTitles(L"x"); }},
    {"Unable to get TrackArtists.", [](Result& m) { m.GetTrackArtists(); }},
    {"Unable to set TrackArtists.", [](Result& m) { m.SetTrackArtists({L"x"}); }},
    {"Unable to set TrackArtists.", [](Result& m) { m.PushTrackArtists(L"x"); }},
    {"Unable to get TrackYears.", [](Result& m) { m.GetTrackYears(); }},
    {"Unable to set TrackYears.", [](Result& m) { m.SetTrackYears({L"x"}); }},
    {"Unable to set TrackYears.", [](Result& m) { m.PushTrackYears(L"x"); }},
    {"Unable to get TrackIds.", [](Result& m) { m.GetTrackIds(); }},
    {"Unable to set TrackIds.", [](Result& m) { m.SetTrackIds({"x"}); }},
    {"Unable to set TrackIds.", [](Result& m) { m.PushTrackIds("x"); }},
    {"Unable to get AlbumGenre.", [](Result& m) { m.GetAlbumGenre(); }},
    {"Unable to set AlbumGenre.", [](Result& m) { m.SetAlbumGenre(L"x"); }},
    {"Unable to get AlbumYear.", [](Result& m) { m.GetAlbumYear(); }},
    {"Unable to set AlbumYear.", [](Result& m) { m.SetAlbumYear(L"x"); }},
    {"Unable to get AlbumTitleSource.", [](Result& m) { m.GetAlbumTitleSource(); }},
    {"Unable to set AlbumTitleSource.", [](Result& m) { m.SetAlbumTitleSource(1); }},
    {"Unable to get AlbumArtistSource.", [](Result& m) { m.GetAlbumArtistSource(); }},
    {"Unable to set AlbumArtistSource.", [](Result& m) { m.SetAlbumArtistSource(1); }},
    {"Unable to get TrackTitlesSource.", [](Result& m) { m.GetTrackTitlesSource(); }},
    {"Unable to set TrackTitlesSource.", [](Result& m) { m.SetTrackTitlesSource({1}); }},
    {"Unable to set TrackTitlesSource.", [](Result& m) { m.PushTrackTitlesSource(1); }},
    {"Unable to get TrackArtistsSource.", [](Result& m) { m.GetTrackArtistsSource(); }},
    {"Unable to set TrackArtistsSource.", [](Result& m) { m.SetTrackArtistsSource({1}); }},
    {"Unable to set TrackArtistsSource.", [](Result& m) { m.PushTrackArtistsSource(1); }},
    {"Unable to get TrackYearsSource.", [](Result& m) { m.GetTrackYearsSource(); }},
    {"Unable to set TrackYearsSource.", [](Result& m) { m.SetTrackYearsSource({1}); }},
    {"Unable to set TrackYearsSource.", [](Result& m) { m.PushTrackYearsSource(1); }},
    {"Unable to get TrackIdsSource.", [](Result& m) { m.GetTrackIdsSource(); }},
    {"Unable to set TrackIdsSource.", [](Result& m) { m.SetTrackIdsSource({1}); }},
    {"Unable to set TrackIdsSource.", [](Result& m) { m.PushTrackIdsSource(1); }},
    {"Unable to get AlbumGenreSource.", [](Result& m) { m.GetAlbumGenreSource(); }},
    {"Unable to set AlbumGenreSource.", [](Result& m) { m.SetAlbumGenreSource(1); }},
    {"Unable to get AlbumYearSource.", [](Result& m) { m.GetAlbumYearSource(); }},
    {"Unable to set AlbumYearSource.", [](Result& m) { m.SetAlbumYearSource(1); }},
};

// Unlike a request, a result is expected in script as an object with named properties, not as a
// constructor call with positional arguments. ResultOfType fixes the type, the result code and the
// text; code and text default to 0 and an empty string, and the setters then fill the fields of
// that type.
TEST(FoundDrivesQueryInfo, Result)
{
    const Case<Result> cases[] = {
        {.name = "type 1, drive lists",
         .make =
             [] {
                 Result r = ResultOfType<Result>(1, 0, "ok");
                 std::vector<long> ids{1, 2};
                 std::vector<long> types{5};
                 // MediaTypes is deliberately not set in this case, yet it is expected at key 12
                 // as VT_EMPTY and as an empty array in script. A drive list of type 1 is written
                 // whether or not it has entries.
                 r.SetDriveIDs(ids);
                 r.SetDriveTypes(types);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {1, 2}), Vector(11, VT_I4, {5}), Vector(12, VT_EMPTY, {})}),
         .script = ResultObject(kResultTag,
                                1,
                                0,
                                "ok",
                                {{"DriveIDs", Array({1, 2})}, {"DriveTypes", Array({5})}, {"MediaTypes", Array({})}}),
         .carries = {"DriveIDs", "DriveTypes", "MediaTypes"}},
        {.name = "type 2, identity texts",
         .make =
             [] {
                 Result r = ResultOfType<Result>(2);
                 r.SetVendor(L"V\u00e9ndor");
                 r.SetProduct(L"DVD-RW");
                 r.SetRevision(L"1.0");
                 // An empty text is still written: key 16 appears in the bag with an empty string,
                 // and the property appears in the script object.
                 r.SetVendorSpecific(L"");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Text(13, "V\u00e9ndor"), Text(14, "DVD-RW"), Text(15, "1.0"), Text(16, "")}),
         .script = ResultObject(
             kResultTag,
             2,
             0,
             "",
             {{"Vendor", "V\u00e9ndor"}, {"Product", "DVD-RW"}, {"Revision", "1.0"}, {"VendorSpecific", ""}}),
         .carries = {"Vendor", "Product", "Revision", "VendorSpecific"}},
        // NumTracks (key 23) follows Free (key 20), past the album's keys.
        {.name = "type 3, the volume",
         .make =
             [] {
                 Result r = ResultOfType<Result>(3);
                 r.SetName(L"AUDIO CD");
                 r.SetRemovable(true);
                 r.SetCapacity(700);
                 // The negative value checks that Free crosses as a signed number and is neither
                 // clamped nor dropped; it must arrive as -1 on both sides.
                 r.SetFree(-1);
                 r.SetNumTracks(12);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Text(17, "AUDIO CD"), Bool(18, true), Long(19, 700), Long(20, -1), Long(23, 12)}),
         .script = ResultObject(
             kResultTag,
             3,
             0,
             "",
             {{"Name", "AUDIO CD"}, {"Removable", true}, {"Capacity", 700}, {"Free", -1}, {"NumTracks", 12}}),
         .carries = {"Name", "Removable", "Capacity", "Free", "NumTracks"}},
        {.name = "types 4 and 5, drives of a type and drives with a medium",
         .types = {4, 5},
         .makeOf =
             [](long t) {
                 // Types 4 and 5 write the drive numbers alone, without the drive type and media
                 // type lists that type 1 adds. That holds for both numbers in the types list, so
                 // kType fills in the type in the expected bag and script.
                 Result r = ResultOfType<Result>(t);
                 r.PushDriveIDs(4);
                 r.PushDriveIDs(-1);
                 return r;
             },
         .bag = ResultBag(kType, 0, "", {Vector(10, VT_I4, {4, -1})}),
         .script = ResultObject(kResultTag, kType, 0, "", {{"DriveIDs", Array({4, -1})}}),
         .carries = {"DriveIDs"}},
        // Genre and year (28, 29) before the track lists (24 to 27).
        {.name = "type 6, album and track texts",
         .make =
             [] {
                 Result r = ResultOfType<Result>(6);
                 r.SetAlbumTitle(L"Album");
                 r.SetAlbumArtist(L"K\u00fcnstler");
                 r.SetAlbumGenre(L"Jazz");
                 r.SetAlbumYear(L"1999");
                 // The track lists are independent of each other: two titles and two ids stand
                 // beside one artist and one year, and each list is written with its own length.
                 // No padding or matching of lengths takes place.
                 r.SetTrackTitles({L"Eins", L"Zw\u00f6lf"});
                 r.PushTrackArtists(L"A");
                 r.SetTrackYears({L"1998"});
                 r.SetTrackIds({"0001", "0002"});
                 return r;
             },
         .bag = ResultBag(
             6,
             0,
             "",
             {Text(21, "Album"),
              Text(22, "K\u00fcnstler"),
              Text(28, "Jazz"),
              Text(29, "1999"),
              Vector(24, VT_BSTR, {"Eins", "Zw\u00f6lf"}),
              Vector(25, VT_BSTR, {"A"}),
              Vector(26, VT_BSTR, {"1998"}),
              Vector(27, VT_BSTR, {"0001", "0002"})}),
         .script = ResultObject(kResultTag,
                                6,
                                0,
                                "",
                                {{"AlbumTitle", "Album"},
                                 {"AlbumArtist", "K\u00fcnstler"},
                                 {"AlbumGenre", "Jazz"},
                                 {"AlbumYear", "1999"},
                                 {"TrackTitles", Array({"Eins", "Zw\u00f6lf"})},
                                 {"TrackArtists", Array({"A"})},
                                 {"TrackYears", Array({"1998"})},
                                 {"TrackIds", Array({"0001", "0002"})}}),
         .carries = {"AlbumTitle",
                     "AlbumArtist",
                     "AlbumGenre",
                     "AlbumYear",
                     "TrackTitles",
                     "TrackArtists",
                     "TrackYears",
                     "TrackIds"}},
        {.name = "type 6, empty track lists",
         .make = [] { return ResultOfType<Result>(6); },
         .bag = ResultBag(6,
                          0,
                          "",
                          {Text(21, ""),
                           Text(22, ""),
                           Text(28, ""),
                           Text(29, ""),
                           Vector(24, VT_EMPTY, {}),
                           Vector(25, VT_EMPTY, {}),
                           Vector(26, VT_EMPTY, {}),
                           Vector(27, VT_EMPTY, {})}),
         .script = ResultObject(kResultTag,
                                6,
                                0,
                                "",
                                {{"AlbumTitle", ""},
                                 {"AlbumArtist", ""},
                                 {"AlbumGenre", ""},
                                 {"AlbumYear", ""},
                                 {"TrackTitles", Array({})},
                                 {"TrackArtists", Array({})},
                                 {"TrackYears", Array({})},
                                 {"TrackIds", Array({})}}),
         .carries = {"AlbumTitle",
                     "AlbumArtist",
                     "AlbumGenre",
                     "AlbumYear",
                     "TrackTitles",
                     "TrackArtists",
                     "TrackYears",
                     "TrackIds"}},
        // The album sources 30, 31, 36, 37, then the track sources 32 to 35.
        {.name = "type 7, sources",
         .make =
             [] {
                 Result r = ResultOfType<Result>(7);
                 r.SetAlbumTitleSource(1);
                 r.SetAlbumArtistSource(2);
                 r.SetAlbumGenreSource(3);
                 r.SetAlbumYearSource(4);
                 r.SetTrackTitlesSource({5, 6});
                 r.PushTrackArtistsSource(7);
                 // Setting an empty list has the same effect as never setting it: key 34 is
                 // written as VT_EMPTY.
                 r.SetTrackYearsSource({});
                 r.SetTrackIdsSource({8});
                 return r;
             },
         .bag = ResultBag(
             7,
             0,
             "",
             {Long(30, 1),
              Long(31, 2),
              Long(36, 3),
              Long(37, 4),
              Vector(32, VT_I4, {5, 6}),
              Vector(33, VT_I4, {7}),
              Vector(34, VT_EMPTY, {}),
              Vector(35, VT_I4, {8})}),
         .script = ResultObject(kResultTag,
                                7,
                                0,
                                "",
                                {{"AlbumTitleSource", 1},
                                 {"AlbumArtistSource", 2},
                                 {"AlbumGenreSource", 3},
                                 {"AlbumYearSource", 4},
                                 {"TrackTitlesSource", Array({5, 6})},
                                 {"TrackArtistsSource", Array({7})},
                                 {"TrackYearsSource", Array({})},
                                 {"TrackIdsSource", Array({8})}}),
         .carries = {"AlbumTitleSource",
                     "AlbumArtistSource",
                     "AlbumGenreSource",
                     "AlbumYearSource",
                     "TrackTitlesSource",
                     "TrackArtistsSource",
                     "TrackYearsSource",
                     "TrackIdsSource"}},
        {.name = "types with the result code only",
         .types = {8, 9, 10, 11},
         .makeOf = [](long t) { return ResultOfType<Result>(t, E_FAIL, "no disc"); },
         .bag = ResultBag(kType, -2147467259L, "no disc"),
         .script = ResultObject(kResultTag, kType, -2147467259L, "no disc")},
        {.name = "from its request",
         .make =
             [] {
                 // A result built from a request takes over its type, here 10, and starts with
                 // code 0 and an empty text. The request's drive number 3 appears nowhere in the
                 // result's bag.
                 Request request(Request::Type10, 3);
                 return Result(request);
             },
         .bag = ResultBag(10, 0, ""),
         .script = ResultObject(kResultTag, 10, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0, 1, "x"); }, .bag = ResultBag(0, 1, "x")},
        {.name = "type 12", .make = [] { return ResultOfType<Result>(12); }, .bag = ResultBag(12, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    // The number -2147467259 in the failure case is E_FAIL, 0x80004005, read as a signed 32-bit
    // value: 2147500037 - 4294967296. The last cases show a difference from the request: a result
    // of type 0, 12 or -1 still writes its code and text after the type, and leaves out just the
    // fields.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationDrivesMessages/TarselMessageFoundDrivesQueryInfo.cpp"});
}

// A named property of a script object.
Host::Value PropertyOf(const Host::Value& object, const std::string& name)
{
    // Searches in property order and returns the first match. The value must hold an object;
    // std::get throws if it holds anything else.
    for (const auto& [key, value] : std::get<Host::Object>(object.v).properties)
        if (key == name) return value;
    // ADD_FAILURE records the problem and carries on. The fatal ASSERT macros cannot be used here
    // because they need a function that returns void, so an empty value is returned and the
    // caller's comparison runs against that.
    ADD_FAILURE() << "no property " << name;
    return {};
}

TEST(FoundDrivesQueryInfo, TrackIdsCrossAsBytesAndTitlesAsUtf8)
{
    Result r = ResultOfType<Result>(6);
    // The bytes ff and 80 do not form valid UTF-8, so any text conversion on the way would alter
    // them. The escape \x80 ends before the i because i is not a hex digit; a letter from a to f
    // in that place would become part of the escape.
    r.PushTrackIds(std::string("\xff\x80id", 4));
    r.PushTrackTitles(L"\u00e9");
    // Going out to script, the wide title must turn into the two UTF-8 bytes c3 a9, while the id
    // keeps its four bytes as they are.
    const Host::Value built = ToScript(r, kConstructors);
    EXPECT_EQ(PropertyOf(built, "TrackIds"), Array({std::string("\xff\x80id", 4)}));
    EXPECT_EQ(PropertyOf(built, "TrackTitles"), Array({std::string("\xc3\xa9")}));

    Result back;
    // The way back starts from a default result, so the type 6 has to come from the script object
    // along with the fields. Both strings must return exactly as they were pushed.
    FromScript(back, ObjectToReadBack(built, {}));
    EXPECT_EQ(back.GetTrackIds(), std::vector<std::string>{std::string("\xff\x80id", 4)});
    EXPECT_EQ(back.GetTrackTitles(), std::vector<std::wstring>{L"\u00e9"});
}

TEST(FoundDrivesQueryInfo, ResultFromScriptOfAFieldlessOrUnknownTypeReadsNoField)
{
    // Type 9 is a known type without fields and type 12 is outside the known range; reading from
    // script must treat them alike.
    for (long type : {9L, 12L}) {
        // Adds the type to any failure message, since both rounds of the loop fail on the same
        // source lines.
        SCOPED_TRACE(type);
        Result r = ResultOfType<Result>(1);
        r.PushDriveIDs(4);
        // Type, result code and text are taken from the script object even for these types, which
        // gives the bag with 5 and "s". The DriveIDs entry is a decoy with the value 9 and must be
        // passed over.
        FromScript(r, Plain({{"msgType", type}, {"Result", 5}, {"ResultString", "s"}, {"DriveIDs", Array({9})}}));
        EXPECT_EQ(BagOf(r), ResultBag(type, 5, "s"));
        // Back under type 1 the list can be read again. It still holds the 4 pushed before
        // reading, so the 9 was ignored and the old list was not cleared.
        EXPECT_EQ(Retyped(r, 1).GetDriveIDs(), std::vector<long>{4});
    }
}

TEST(FoundDrivesQueryInfo, ResultDriveListsByReference)
{
    Result r = ResultOfType<Result>(4);
    // The getter returns a reference to the message's own list, so this push changes the message
    // itself. The bag check at the end of the test sees the 3; a getter returning a copy would
    // leave the list empty there.
    r.GetDriveIDs().push_back(3);
    std::vector<long> given{5, 6};
    Result typed = ResultOfType<Result>(1);
    // The setter takes a reference but must copy the contents and not keep hold of the caller's
    // vector. The 7 added afterwards would otherwise show up in the message.
    typed.SetMediaTypes(given);
    given.push_back(7);  // the message holds its own copy
    EXPECT_EQ(typed.GetMediaTypes(), (std::vector<long>{5, 6}));
    EXPECT_EQ(BagOf(r), ResultBag(4, 0, "", {Vector(10, VT_I4, {3})}));
}

TEST(FoundDrivesQueryInfo, ResultCopiesCarryEveryField)
{
    Result r = ResultOfType<Result>(3, 2, "copied");
    r.SetNumTracks(9);
    r.SetRemovable(true);
    // Changing the type keeps the fields filled under type 3, so the message now holds the track
    // count and the removable flag as hidden fields while the track ids of type 6 are added.
    Result typed6 = Retyped(r, 6);
    typed6.SetTrackIds({"t"});
    Tarsel::CTarselMessage* raw = nullptr;
    // A copy limited to the fields of the current type would lose the type 3 values here. The code
    // and text given at the start must travel too, which the check for "copied" confirms.
    typed6.CopyTo(&raw);
    std::unique_ptr<Result> copy(dynamic_cast<Result*>(raw));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTrackIds(), std::vector<std::string>{"t"});
    EXPECT_EQ(copy->GetResultString(), "copied");
    // Returning to type 3 makes the hidden fields readable again: 9 tracks and the removable flag
    // have survived two type changes and the copy.
    Result back = Retyped(*copy, 3);
    EXPECT_EQ(back.GetNumTracks(), 9);
    EXPECT_TRUE(back.GetRemovable());
}

}  // namespace

namespace {

}  // namespace
