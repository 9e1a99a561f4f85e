// The CD-import track information request and its result.
#include "MessageTestDriver.h"

#include "Messages/CDImportAppLogicMessages/TarselMessageCDImportTrackInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageCDImportTrackInfo;
using Result = CTarselMessageCDImportTrackInfoResult;

// As with the options messages, the request and its result have different script constructors, and
// the one for the result ends in ByType.
const std::vector<std::string> kConstructors{"CDImportTrackInfo", "CDImportTrackInfoResultByType"};
const std::string kTag = "CDImportTrackInfo";
const std::string kResultTag = "CDImportTrackInfoResultByType";

static_assert(std::is_same_v<decltype(&Request::GetDriveID), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetTrackID), long (Request::*)() const>);
// The track list is returned by value, while the property and value lists below come back as
// references into the message. Changing one form to the other alters how long callers may hold
// what they get.
static_assert(std::is_same_v<decltype(&Request::GetTrackIDs), std::vector<long> (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetFlag), bool (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetPropertyIDs), const std::vector<long>& (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetValues), const std::vector<std::wstring>& (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::PushValues), void (Request::*)(const std::wstring&)>);
// The getters of the result are not const, so they cannot be called on a const Result. GetValues
// hands out a modifiable reference, and SetValues takes a non-const one, which means a temporary
// list cannot be passed to it.
static_assert(std::is_same_v<decltype(&Result::GetFlag), bool (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::GetValues), std::vector<std::wstring>& (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetValues), void (Result::*)(std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&Result::PushValues), void (Result::*)(const std::wstring&)>);

TEST(CDImportTrackInfo, Identity)
{
    ExpectIdentities({
        {"CTarselMessageCDImportTrackInfo", "{6DD799CE-413C-4457-868F-3960BE389000}", ReadId<Request>},
        {"CTarselMessageCDImportTrackInfoResult", "{189D1B7D-3C4B-404C-919A-A4D5AAE8EE8F}", ReadId<Result>},
    });
}

// GetDriveID has no entry because the drive can be read for every type. TrackID and TrackIDs are
// separate fields: types 1 to 3 carry the single track and type 4 carries the list.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get TrackID.", [](Request& m) { m.GetTrackID(); }},
    {"Unable to get TrackIDs.", [](Request& m) { m.GetTrackIDs(); }},
    {"Unable to set TrackIDs.", [](Request& m) { m.PushTrackIDs(1); }},
    {"Unable to get Flag.", [](Request& m) { m.GetFlag(); }},
    {"Unable to get PropertyIDs.", [](Request& m) { m.GetPropertyIDs(); }},
    {"Unable to set PropertyIDs.", [](Request& m) { m.PushPropertyIDs(1); }},
    {"Unable to get Values.", [](Request& m) { m.GetValues(); }},
    {"Unable to set Values.", [](Request& m) { m.PushValues(L"v"); }},
};

TEST(CDImportTrackInfo, Request)
{
    const std::vector<std::string> type4Names{"DriveID", "TrackIDs", "PropertyIDs", "Values"};
    // Keys are 10 for the drive, 11 for one track, 12 for the track list, 13 for the flag, 14 for
    // the property IDs and 15 for the values. Type 4 therefore skips 11 and 13. Types 0, 5 and -1
    // write the type alone, without even the drive.
    const Case<Request> cases[] = {
        {.name = "type 1, a track's flag",
         .make = [] { return Request(Request::Type1, 2, 5); },
         .bag = {Long(0, 1), Long(10, 2), Long(11, 5)},
         .script = Constructed(kTag, {1, 2, 5}),
         .argumentNames = {"DriveID", "TrackID"},
         .carries = {"TrackID"}},
        {.name = "type 2, setting the flag",
         .make = [] { return Request(Request::Type2, 2, 5, true); },
         .bag = {Long(0, 2), Long(10, 2), Long(11, 5), Bool(13, true)},
         .script = Constructed(kTag, {2, 2, 5, true}),
         .argumentNames = {"DriveID", "TrackID", "Flag"},
         .carries = {"TrackID", "Flag"}},
        {.name = "type 3, property values of a track",
         .make =
             [] {
                 return Request(Request::Type3, 2, 5, {30, 31});
             },
         .bag = {Long(0, 3), Long(10, 2), Long(11, 5), Vector(14, VT_I4, {30, 31})},
         .script = Constructed(kTag, {3, 2, 5, Array({30, 31})}),
         .argumentNames = {"DriveID", "TrackID", "PropertyIDs"},
         .carries = {"TrackID", "PropertyIDs"}},
        {.name = "type 3, pushed properties",
         .make =
             [] {
                 // Without a list argument the property IDs start empty, so the single push must
                 // give exactly {7}.
                 Request m(Request::Type3, 2, 6);
                 m.PushPropertyIDs(7);
                 return m;
             },
         .bag = {Long(0, 3), Long(10, 2), Long(11, 6), Vector(14, VT_I4, {7})},
         .script = Constructed(kTag, {3, 2, 6, Array({7})}),
         .argumentNames = {"DriveID", "TrackID", "PropertyIDs"},
         .carries = {"TrackID", "PropertyIDs"}},
        {.name = "type 4, values of many tracks",
         .make =
             [] {
                 // Numbers are stored as VT_I4 and texts as VT_BSTR. The non-ASCII letter checks
                 // that wide text survives the way into the bag and the script object.
                 return Request(Request::Type4, 2, {1, 2}, {30}, {L"T\u00eftel", L"B"});
             },
         .bag = {Long(0, 4),
                 Long(10, 2),
                 Vector(12, VT_I4, {1, 2}),
                 Vector(14, VT_I4, {30}),
                 Vector(15, VT_BSTR, {"T\u00eftel", "B"})},
         .script = Constructed(kTag, {4, 2, Array({1, 2}), Array({30}), Array({"T\u00eftel", "B"})}),
         .argumentNames = type4Names,
         .carries = {"TrackIDs", "PropertyIDs", "Values"}},
        {.name = "type 4, empty lists",
         .make = [] { return Request(Request::Type4, 3); },
         .bag = {Long(0, 4), Long(10, 3), Vector(12, VT_EMPTY, {}), Vector(14, VT_EMPTY, {}), Vector(15, VT_EMPTY, {})},
         .script = Constructed(kTag, {4, 3, Array({}), Array({}), Array({})}),
         .argumentNames = type4Names,
         .carries = {"TrackIDs", "PropertyIDs", "Values"}},
        {.name = "type 4, pushed lists of different lengths",
         .make =
             [] {
                 // Three tracks, no property IDs and one value: the message does not require the
                 // lists to match in length. Each is stored as it is, and the empty one becomes
                 // VT_EMPTY.
                 Request m(Request::Type4, 3);
                 m.PushTrackIDs(1);
                 m.PushTrackIDs(2);
                 m.PushTrackIDs(3);
                 m.PushValues(L"v");
                 return m;
             },
         .bag = {Long(0, 4),
                 Long(10, 3),
                 Vector(12, VT_I4, {1, 2, 3}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_BSTR, {"v"})},
         .script = Constructed(kTag, {4, 3, Array({1, 2, 3}), Array({}), Array({"v"})}),
         .argumentNames = type4Names,
         .carries = {"TrackIDs", "PropertyIDs", "Values"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 5", .make = [] { return Retyped(Request(Request::Type1, 1, 2), 5); }, .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/CDImportAppLogicMessages/TarselMessageCDImportTrackInfo.cpp"});
}

TEST(CDImportTrackInfo, RequestGetters)
{
    // Drive 2 and track 5 differ, so getters that returned each other's field would be noticed.
    const Request flag(Request::Type2, 2, 5, true);
    EXPECT_EQ(flag.GetDriveID(), 2);
    EXPECT_EQ(flag.GetTrackID(), 5);
    EXPECT_TRUE(flag.GetFlag());
    const Request many(Request::Type4, 2, {1}, {3}, {L"v"});
    EXPECT_EQ(many.GetTrackIDs(), std::vector<long>{1});
    EXPECT_EQ(many.GetPropertyIDs(), std::vector<long>{3});
    EXPECT_EQ(many.GetValues(), std::vector<std::wstring>{L"v"});
    // The drive answers for every type.
    EXPECT_EQ(Retyped(Request(Request::Type1, 9, 1), 7).GetDriveID(), 9);
}

// SetValues and PushValues share one error text, so it does not tell which of the two calls was
// refused. The setters have entries because they too depend on the type.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get Flag.", [](Result& m) { m.GetFlag(); }},
    {"Unable to set Flag.", [](Result& m) { m.SetFlag(true); }},
    {"Unable to get Values.", [](Result& m) { m.GetValues(); }},
    {"Unable to set Values.",
     [](Result& m) {
         // SetValues needs a named list, as its non-const reference parameter does not bind to a
         // temporary.
         std::vector<std::wstring> v{L"x"};
         m.SetValues(v);
     }},
    {"Unable to set Values.", [](Result& m) { m.PushValues(L"x"); }},
};

TEST(CDImportTrackInfo, Result)
{
    // Type 1 adds the flag under key 10 and type 3 adds the values under key 11; the other types
    // have the code and text alone. These keys are separate from the request's, where 10 is the
    // drive. Type 5 and the default have no expected script object.
    const Case<Result> cases[] = {
        {.name = "type 1, the flag",
         .make =
             [] {
                 // The type has to be set before the flag, because SetFlag is accepted for type 1
                 // and refused for types that do not carry it.
                 Result r = ResultOfType<Result>(1);
                 r.SetFlag(true);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Bool(10, true)}),
         .script = ResultObject(kResultTag, 1, 0, "", {{"Flag", true}}),
         .carries = {"Flag"}},
        {.name = "type 2, result code only",
         .make = [] { return ResultOfType<Result>(2, 1, "done"); },
         .bag = ResultBag(2, 1, "done"),
         .script = ResultObject(kResultTag, 2, 1, "done")},
        {.name = "type 3, values",
         .make =
             [] {
                 Result r = ResultOfType<Result>(3);
                 // The empty string in the middle must survive as an element of its own. SetValues
                 // stores two entries and the push adds a third, giving three in that order.
                 std::vector<std::wstring> values{L"\u00c4", L""};
                 r.SetValues(values);
                 r.PushValues(L"c");
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Vector(11, VT_BSTR, {"\u00c4", "", "c"})}),
         .script = ResultObject(kResultTag, 3, 0, "", {{"Values", Array({"\u00c4", "", "c"})}}),
         .carries = {"Values"}},
        {.name = "type 4, from its request",
         .make =
             [] {
                 // The type comes over from the request, but its drive 1 does not: the expected
                 // bag has no entry for it.
                 Request request(Request::Type4, 1);
                 return Result(request);
             },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(kResultTag, 4, 0, "")},
        {.name = "type 5", .make = [] { return ResultOfType<Result>(5); }, .bag = ResultBag(5, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/CDImportAppLogicMessages/TarselMessageCDImportTrackInfo.cpp"});
}

// Checks which calls share storage with the caller: SetValues copies the list, while GetValues
// gives access to the one inside the message.
TEST(CDImportTrackInfo, ResultValuesByReference)
{
    Result r = ResultOfType<Result>(3);
    std::vector<std::wstring> given{L"a"};
    r.SetValues(given);
    // Added after the copy was made, so "b" must not reach the message. The next line goes through
    // the returned reference, so "c" must.
    given.push_back(L"b");
    r.GetValues().push_back(L"c");
    // The outer parentheses are needed because the macro would otherwise split its arguments at
    // the comma inside the braces.
    EXPECT_EQ(r.GetValues(), (std::vector<std::wstring>{L"a", L"c"}));
    // The caller's list still has its "a", so SetValues neither moved nor swapped it away.
    EXPECT_EQ(given, (std::vector<std::wstring>{L"a", L"b"}));
    // Reading from script replaces the stored values instead of appending: {"a", "c"} becomes
    // {"z"}.
    FromScript(r, Plain({{"msgType", 3}, {"Result", 0}, {"ResultString", ""}, {"Values", Array({"z"})}}));
    EXPECT_EQ(r.GetValues(), std::vector<std::wstring>{L"z"});
}

}  // namespace
