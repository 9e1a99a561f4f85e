// The CD-import information request and its result.
#include "MessageTestDriver.h"

#include "Messages/CDImportAppLogicMessages/TarselMessageCDImportInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageCDImportInfo;
using Result = CTarselMessageCDImportInfoResult;

// The same two names stand alone in kTag and kResultTag, which the expected script values use, so
// a rename has to be made in both places.
const std::vector<std::string> kConstructors{"CDImportInfo", "CDImportInfoResultByType"};
const std::string kTag = "CDImportInfo";
const std::string kResultTag = "CDImportInfoResultByType";

// The request is read through const getters, and its list comes back as a const reference, so
// callers can add levels only through PushVbrQualityLevels.
static_assert(std::is_same_v<decltype(&Request::GetFormat), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetDriveID), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetVbrQualityLevels), const std::vector<long>& (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::PushVbrQualityLevels), void (Request::*)(const long&)>);
// The result's list and text getters return non-const references, so a caller can change the
// stored value in place. The setters take non-const references too, which rules out passing a
// temporary.
static_assert(std::is_same_v<decltype(&Result::GetFormats), std::vector<long>& (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetFormats), void (Result::*)(std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&Result::PushBitrates), void (Result::*)(const long&)>);
// Numbers and flags are returned by value, but these getters are not const either, so a const
// Result cannot be read through them.
static_assert(std::is_same_v<decltype(&Result::GetSupportsVbr), bool (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetSupportsVbr), void (Result::*)(bool)>);
static_assert(std::is_same_v<decltype(&Result::GetOutputDirectory), std::wstring& (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetOutputPattern), void (Result::*)(std::wstring&)>);
static_assert(std::is_same_v<decltype(&Result::GetNumDrives), long (Result::*)()>);
static_assert(std::is_same_v<decltype(&Result::SetDriveID), void (Result::*)(long)>);
static_assert(std::is_same_v<decltype(&Result::GetName), std::wstring& (Result::*)()>);

TEST(CDImportInfo, Identity)
{
    ExpectIdentities({
        {"CTarselMessageCDImportInfo", "{AAE071B9-FE63-455E-A66A-DE4B594729D7}", ReadId<Request>},
        {"CTarselMessageCDImportInfoResult", "{CC8F1BBE-DC10-4372-A000-5DD5C7A6A256}", ReadId<Result>},
    });
}

// VbrQualityLevels has no entry because its accessors do not test the type and so have no error
// text to expect.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get Format.", [](Request& m) { m.GetFormat(); }},
    {"Unable to get Codec.", [](Request& m) { m.GetCodec(); }},
    {"Unable to get DriveIndex.", [](Request& m) { m.GetDriveIndex(); }},
    {"Unable to get DriveID.", [](Request& m) { m.GetDriveID(); }},
};

// Types 1 and 4 to 7 ask without an argument. The others add a format, a format and codec, a drive
// index or a drive ID, and types 9 and 10 share key 13 for the ID.
TEST(CDImportInfo, Request)
{
    // Types 2, 8, 9 and 10 are all built from a type and one number, so the type alone decides the
    // key: 3 goes under key 10 for type 2, 1 under key 12 for type 8. Type 3 uses two different
    // numbers, 3 and 4, so that swapped arguments would show. The type 11 row starts with a format
    // and codec set, and neither may reach the bag.
    const Case<Request> cases[] = {
        {.name = "types 1 and 4 to 7: formats, all three lists, output directory and pattern, number of drives",
         .types = {1, 4, 5, 6, 7},
         .makeOf = [](long t) { return Request(static_cast<Request::CTarselMessageCDImportInfoMessageType>(t)); },
         .bag = {Long(0, kType)},
         .script = Constructed(kTag, {kType})},
        {.name = "type 2, codecs of a format",
         .make = [] { return Request(Request::Type2, 3); },
         .bag = {Long(0, 2), Long(10, 3)},
         .script = Constructed(kTag, {2, 3}),
         .argumentNames = {"Format"},
         .carries = {"Format"}},
        {.name = "type 3, bitrates of a format and codec",
         .make = [] { return Request(Request::Type3, 3, 4); },
         .bag = {Long(0, 3), Long(10, 3), Long(11, 4)},
         .script = Constructed(kTag, {3, 3, 4}),
         .argumentNames = {"Format", "Codec"},
         .carries = {"Format", "Codec"}},
        {.name = "type 8, drive at an index",
         .make = [] { return Request(Request::Type8, 1); },
         .bag = {Long(0, 8), Long(12, 1)},
         .script = Constructed(kTag, {8, 1}),
         .argumentNames = {"DriveIndex"},
         .carries = {"DriveIndex"}},
        {.name = "type 9, a drive's path and name",
         .make = [] { return Request(Request::Type9, 21); },
         .bag = {Long(0, 9), Long(13, 21)},
         .script = Constructed(kTag, {9, 21}),
         .argumentNames = {"DriveID"},
         .carries = {"DriveID"}},
        {.name = "type 10, the medium",
         .make = [] { return Request(Request::Type10, -22); },
         .bag = {Long(0, 10), Long(13, -22)},
         .script = Constructed(kTag, {10, -22}),
         .argumentNames = {"DriveID"},
         .carries = {"DriveID"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 11", .make = [] { return Retyped(Request(Request::Type3, 1, 2), 11); }, .bag = {Long(0, 11)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/CDImportAppLogicMessages/TarselMessageCDImportInfo.cpp"});
}

TEST(CDImportInfo, RequestGetters)
{
    // Declared const on purpose: the two reads below compile only as long as the getters are
    // const.
    const Request m(Request::Type3, 3, 4);
    EXPECT_EQ(m.GetFormat(), 3);
    EXPECT_EQ(m.GetCodec(), 4);
    EXPECT_EQ(Request(Request::Type8, 5).GetDriveIndex(), 5);
    EXPECT_EQ(Request(Request::Type10, 6).GetDriveID(), 6);
}

// The levels are part of the object but not of its bag or script form. Each way of copying must
// keep them, while a message rebuilt from a bag or a script object starts with an empty list.
TEST(CDImportInfo, VbrQualityLevelsTravelOnlyWithCopies)
{
    Request untyped;
    untyped.PushVbrQualityLevels(1);  // no type test, also for type -1
    EXPECT_EQ(untyped.GetVbrQualityLevels(), std::vector<long>{1});

    // Type 2 with a format gives the bag and the script something to carry, so the empty list at
    // the end can be told from a transfer that failed altogether.
    Request m(Request::Type2, 3);
    m.PushVbrQualityLevels(50);
    m.PushVbrQualityLevels(90);
    const std::vector<long> levels{50, 90};

    // CopyTo, the copy constructor and assignment are checked one by one, since a list missed in
    // one of them would not show in the others.
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    std::unique_ptr<Request> copy(dynamic_cast<Request*>(raw));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetVbrQualityLevels(), levels);
    EXPECT_EQ(Request(m).GetVbrQualityLevels(), levels);
    // Starts as a default request with an empty list, so the levels found afterwards can only come
    // from the assignment.
    Request assigned;
    assigned = m;
    EXPECT_EQ(assigned.GetVbrQualityLevels(), levels);

    // The whole bag is compared, so an additional entry for the levels would fail the test. The
    // name is only needed to make the call.
    OwnedBag bag;
    std::string name;
    m.GetMessageInfo(bag.info, name);
    EXPECT_EQ(Entries(bag.info), (std::vector<BagEntry>{Long(0, 2), Long(10, 3)}));
    Request fromBag;
    // Reading succeeds although the bag says nothing of the levels: their absence is not an error.
    EXPECT_EQ(fromBag.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(fromBag.GetFormat(), 3);
    EXPECT_TRUE(fromBag.GetVbrQualityLevels().empty());

    // The script form holds the arguments by position, 2 and 3, with no place for the levels. To
    // read it back, the second argument is given its field name, so that 3 arrives as Format.
    const Host::Value built = ToScript(m, kConstructors);
    EXPECT_EQ(built, Constructed(kTag, {2, 3}));
    Request fromScript;
    FromScript(fromScript, ObjectToReadBack(built, {"Format"}));
    EXPECT_EQ(fromScript.GetFormat(), 3);
    EXPECT_TRUE(fromScript.GetVbrQualityLevels().empty());
}

// Setting a whole list and pushing one element share the same error text, so each list has three
// entries but only two different messages.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get Formats.", [](Result& m) { m.GetFormats(); }},
    {"Unable to set Formats.",
     [](Result& m) {
         // The setter takes a non-const reference, so the value needs a named variable. The other
         // list and text setters below are called in the same way.
         std::vector<long> v{1};
         m.SetFormats(v);
     }},
    {"Unable to set Formats.", [](Result& m) { m.PushFormats(1); }},
    {"Unable to get Codecs.", [](Result& m) { m.GetCodecs(); }},
    {"Unable to set Codecs.",
     [](Result& m) {
         std::vector<long> v{1};
         m.SetCodecs(v);
     }},
    {"Unable to set Codecs.", [](Result& m) { m.PushCodecs(1); }},
    {"Unable to get Bitrates.", [](Result& m) { m.GetBitrates(); }},
    {"Unable to set Bitrates.",
     [](Result& m) {
         std::vector<long> v{1};
         m.SetBitrates(v);
     }},
    {"Unable to set Bitrates.", [](Result& m) { m.PushBitrates(1); }},
    {"Unable to get SupportsVbr.", [](Result& m) { m.GetSupportsVbr(); }},
    {"Unable to set SupportsVbr.", [](Result& m) { m.SetSupportsVbr(true); }},
    {"Unable to get OutputDirectory.", [](Result& m) { m.GetOutputDirectory(); }},
    {"Unable to set OutputDirectory.",
     [](Result& m) {
         std::wstring s = L"x";
         m.SetOutputDirectory(s);
     }},
    {"Unable to get OutputPattern.", [](Result& m) { m.GetOutputPattern(); }},
    {"Unable to set OutputPattern.",
     [](Result& m) {
         std::wstring s = L"x";
         m.SetOutputPattern(s);
     }},
    {"Unable to get NumDrives.", [](Result& m) { m.GetNumDrives(); }},
    {"Unable to set NumDrives.", [](Result& m) { m.SetNumDrives(1); }},
    {"Unable to get DriveID.", [](Result& m) { m.GetDriveID(); }},
    {"Unable to set DriveID.", [](Result& m) { m.SetDriveID(1); }},
    {"Unable to get Path.", [](Result& m) { m.GetPath(); }},
    {"Unable to set Path.",
     [](Result& m) {
         std::wstring s = L"x";
         m.SetPath(s);
     }},
    {"Unable to get Name.", [](Result& m) { m.GetName(); }},
    {"Unable to set Name.",
     [](Result& m) {
         std::wstring s = L"x";
         m.SetName(s);
     }},
    {"Unable to get MediaType.", [](Result& m) { m.GetMediaType(); }},
    {"Unable to set MediaType.", [](Result& m) { m.SetMediaType(1); }},
    {"Unable to get NumTracks.", [](Result& m) { m.GetNumTracks(); }},
    {"Unable to set NumTracks.", [](Result& m) { m.SetNumTracks(1); }},
};

// Every type from 1 to 10 has at least one field, so its bag holds more than type, code and text.
// The types 0, 11 and -1 have no such entries.
TEST(CDImportInfo, Result)
{
    // The result's fields use the keys 10 to 21, numbered apart from those of the request: key 13
    // is the drive ID in a request but the SupportsVbr flag in a result, where the drive ID lies
    // under 17.
    const Case<Result> cases[] = {
        {.name = "type 1, formats",
         .make =
             [] {
                 // The list goes into the bag as one VT_I4 vector. The row after this one leaves
                 // the list empty: the entry under key 10 is then still written, but as VT_EMPTY,
                 // and the script gets an empty array and not null.
                 Result r = ResultOfType<Result>(1);
                 std::vector<long> formats{1, 2};
                 r.SetFormats(formats);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_I4, {1, 2})}),
         .script = ResultObject(kResultTag, 1, 0, "", {{"Formats", Array({1, 2})}}),
         .carries = {"Formats"}},
        {.name = "type 1, no formats",
         .make = [] { return ResultOfType<Result>(1); },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_EMPTY, {})}),
         .script = ResultObject(kResultTag, 1, 0, "", {{"Formats", Array({})}}),
         .carries = {"Formats"}},
        {.name = "type 2, codecs",
         .make =
             [] {
                 Result r = ResultOfType<Result>(2);
                 // A single element must stay a list: the script expects an array holding 7, not
                 // the number 7.
                 r.PushCodecs(7);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_I4, {7})}),
         .script = ResultObject(kResultTag, 2, 0, "", {{"Codecs", Array({7})}}),
         .carries = {"Codecs"}},
        {.name = "type 3, bitrates and variable bitrate",
         .make =
             [] {
                 Result r = ResultOfType<Result>(3);
                 // The order of the pushes is kept, 128 before 320. The flag travels beside the
                 // list as an entry of its own.
                 r.PushBitrates(128);
                 r.PushBitrates(320);
                 r.SetSupportsVbr(true);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Vector(12, VT_I4, {128, 320}), Bool(13, true)}),
         .script = ResultObject(kResultTag, 3, 0, "", {{"Bitrates", Array({128, 320})}, {"SupportsVbr", true}}),
         .carries = {"Bitrates", "SupportsVbr"}},
        {.name = "type 4, all three lists",
         .make =
             [] {
                 // The only type with three lists. Each gets a different number, so a list written
                 // under another one's key would show. Unlike type 3 it has no SupportsVbr entry.
                 Result r = ResultOfType<Result>(4);
                 r.PushFormats(1);
                 r.PushCodecs(2);
                 r.PushBitrates(3);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Vector(10, VT_I4, {1}), Vector(11, VT_I4, {2}), Vector(12, VT_I4, {3})}),
         .script = ResultObject(
             kResultTag, 4, 0, "", {{"Formats", Array({1})}, {"Codecs", Array({2})}, {"Bitrates", Array({3})}}),
         .carries = {"Formats", "Codecs", "Bitrates"}},
        {.name = "type 5, output directory",
         .make =
             [] {
                 Result r = ResultOfType<Result>(5);
                 // The path holds backslashes and an umlaut, and both must survive the change from
                 // wide to narrow text.
                 std::wstring dir = L"C:\\Musik\\\u00c4";
                 r.SetOutputDirectory(dir);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Text(14, "C:\\Musik\\\u00c4")}),
         .script = ResultObject(kResultTag, 5, 0, "", {{"OutputDirectory", "C:\\Musik\\\u00c4"}}),
         .carries = {"OutputDirectory"}},
        {.name = "type 6, output pattern",
         .make =
             [] {
                 Result r = ResultOfType<Result>(6);
                 // Writes through the reference from the getter instead of calling the setter,
                 // which works only while the getter returns the stored string itself. The percent
                 // signs are plain text to the message and come out as they went in.
                 r.GetOutputPattern() = L"%a - %t";
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Text(15, "%a - %t")}),
         .script = ResultObject(kResultTag, 6, 0, "", {{"OutputPattern", "%a - %t"}}),
         .carries = {"OutputPattern"}},
        {.name = "type 7, number of drives",
         .make =
             [] {
                 Result r = ResultOfType<Result>(7);
                 r.SetNumDrives(2);
                 return r;
             },
         .bag = ResultBag(7, 0, "", {Long(16, 2)}),
         .script = ResultObject(kResultTag, 7, 0, "", {{"NumDrives", 2}}),
         .carries = {"NumDrives"}},
        {.name = "type 8, drive at an index",
         .make =
             [] {
                 Result r = ResultOfType<Result>(8);
                 // The request gives an index under key 12, and the result answers with an ID
                 // under key 17. The two are different numbers.
                 r.SetDriveID(33);
                 return r;
             },
         .bag = ResultBag(8, 0, "", {Long(17, 33)}),
         .script = ResultObject(kResultTag, 8, 0, "", {{"DriveID", 33}}),
         .carries = {"DriveID"}},
        {.name = "type 9, path and name",
         .make =
             [] {
                 Result r = ResultOfType<Result>(9);
                 // Path and name are separate entries of the same message, under 18 and 19, and
                 // the trailing backslash of the path is kept.
                 std::wstring path = L"E:\\";
                 std::wstring name = L"Brenner";
                 r.SetPath(path);
                 r.SetName(name);
                 return r;
             },
         .bag = ResultBag(9, 0, "", {Text(18, "E:\\"), Text(19, "Brenner")}),
         .script = ResultObject(kResultTag, 9, 0, "", {{"Path", "E:\\"}, {"Name", "Brenner"}}),
         .carries = {"Path", "Name"}},
        {.name = "type 10, medium and tracks",
         .make =
             [] {
                 // A failure code does not suppress the fields: both numbers are still written.
                 // E_FAIL is 0x80004005, which read as a signed 32-bit number is 4294967296 too
                 // large, hence the expected -2147467259.
                 Result r = ResultOfType<Result>(10, E_FAIL, "x");
                 r.SetMediaType(4);
                 r.SetNumTracks(14);
                 return r;
             },
         .bag = ResultBag(10, -2147467259L, "x", {Long(20, 4), Long(21, 14)}),
         .script = ResultObject(kResultTag, 10, -2147467259L, "x", {{"MediaType", 4}, {"NumTracks", 14}}),
         .carries = {"MediaType", "NumTracks"}},
        {.name = "from its request",
         .make =
             [] {
                 // The result takes type 7 from the request. No number of drives is set, and the
                 // field is still written with its initial 0 rather than left out.
                 Request request(Request::Type7);
                 return Result(request);
             },
         .bag = ResultBag(7, 0, "", {Long(16, 0)}),
         .script = ResultObject(kResultTag, 7, 0, "", {{"NumDrives", 0}}),
         .carries = {"NumDrives"}},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 11", .make = [] { return ResultOfType<Result>(11); }, .bag = ResultBag(11, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/CDImportAppLogicMessages/TarselMessageCDImportInfo.cpp"});
}

// Covers what the table does not: changes through a returned reference, the setter's independence
// from its argument, and lists that are already filled when a script object is read.
TEST(CDImportInfo, ResultReferencesAndReplacedLists)
{
    Result r = ResultOfType<Result>(4);
    // The getter must hand out the stored list and not a copy, or the 5 would be lost.
    r.GetCodecs().push_back(5);
    std::vector<long> given{1, 2};
    r.SetFormats(given);
    // Changing the caller's vector after the call must not reach the message. It now holds 1, 2,
    // 3, while the stored list stays 1, 2, so SetFormats has to copy although it takes a non-const
    // reference.
    given.push_back(3);
    EXPECT_EQ(r.GetFormats(), (std::vector<long>{1, 2}));
    EXPECT_EQ(r.GetCodecs(), std::vector<long>{5});

    // Read into the object that already has lists, so that replacing can be told from appending:
    // the formats go from 1, 2 to 9 alone. The empty codec array has to clear the stored 5, and
    // the bitrates, empty until now, become 8, 7 in the order given.
    FromScript(r,
               Plain({{"msgType", 4},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"Formats", Array({9})},
                      {"Codecs", Array({})},
                      {"Bitrates", Array({8, 7})}}));
    EXPECT_EQ(r.GetFormats(), std::vector<long>{9});
    EXPECT_TRUE(r.GetCodecs().empty());
    EXPECT_EQ(r.GetBitrates(), (std::vector<long>{8, 7}));
}

}  // namespace
