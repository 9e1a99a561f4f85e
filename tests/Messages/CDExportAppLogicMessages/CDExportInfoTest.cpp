// The CD-export information request and its result.
#include "MessageTestDriver.h"

#include "Messages/CDExportAppLogicMessages/TarselMessageCDExportInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageCDExportInfo;
using Result = CTarselMessageCDExportInfoResult;

// Checks how the CD-export query and its answer turn into a property bag and a script object, and
// which fields each message type lets through. The tables pair a way of building a message with
// the bag and script expected from it, and RunCases works through them together with the accessor
// lists. The type decides everything: index 0 of the request's bag holds it, and the fields that
// follow depend on it. Separate checks cover the getters after construction and reading a result
// back from a script object.
const std::vector<std::string> kConstructors{"CDExportInfo", "CDExportInfoResultByType"};
const std::string kTag = "CDExportInfo";
// The result's script name ends in ResultByType while its class name ends in Result, so the tag
// cannot be derived from the class name.
const std::string kResultTag = "CDExportInfoResultByType";

// Comparing the whole member pointer type pins the return type, the parameters and the const
// together. It also stops compiling if the method gains an overload, because decltype cannot
// choose between two.
static_assert(std::is_same_v<decltype(&Request::GetDriveIndex), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetDriveID), long (Request::*)() const>);
// The result: the texts' setters take their string by value, the two list setters a
// const reference.
static_assert(std::is_same_v<decltype(&Result::GetVersion), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetVersion), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetFormats), const std::vector<long>& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetFormats), void (Result::*)(const std::vector<long>&)>);
// The push methods take one element by const reference, unlike the list setters, which take a
// whole vector.
static_assert(std::is_same_v<decltype(&Result::PushFormats), void (Result::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Result::GetSpeeds), const std::vector<long>& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetSpeeds), void (Result::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&Result::PushSpeeds), void (Result::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Result::GetPath), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetPath), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetName), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetName), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::SetAvailableSpace), void (Result::*)(long)>);

TEST(CDExportInfo, Identity)
{
    ExpectIdentities({
        {"CTarselMessageCDExportInfo", "{147578A5-A115-48FD-B016-56DB4245ABF1}", ReadId<Request>},
        {"CTarselMessageCDExportInfoResult", "{08AEC65F-CE2B-4997-A491-819A42347222}", ReadId<Result>},
    });
}

// Each entry pairs an error text with the call it belongs to. The field name inside the text is
// the one the cases list under carries, so DriveIndex goes with type 4 and DriveID with types 5 to
// 8.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get DriveIndex.", [](Request& m) { m.GetDriveIndex(); }},
    {"Unable to get DriveID.", [](Request& m) { m.GetDriveID(); }},
};

// The drive is ten times the type, so ForDrive<5> holds 50 and ForDrive<8> holds 80. The cast
// matters because the enum type selects the constructor; a plain long would not convert to it.
template <long Type> Request ForDrive()
{
    return Request(static_cast<Request::CTarselMessageCDExportInfoMisc2MessageType>(Type), 10 * Type);
}

TEST(CDExportInfo, Request)
{
    // kType stands for the type under test wherever a case lists several. For type 6 the third
    // case builds a request with drive 50 and expects 6 at index 0 and 50 at index 11. Type 9
    // starts from a request that already holds drive 50, yet its bag must contain the type alone:
    // an unknown type drops the field even when a value is present.
    const Case<Request> cases[] = {
        {.name = "types 1 to 3: version, formats, number of drives",
         .types = {1, 2, 3},
         .makeOf = [](long t) { return Request(static_cast<Request::CTarselMessageCDExportInfoMessageType>(t)); },
         .bag = {Long(0, kType)},
         .script = Constructed(kTag, {kType})},
        {.name = "type 4, drive at an index",
         .make = [] { return Request(Request::Type4, 0); },
         .bag = {Long(0, 4), Long(10, 0)},
         .script = Constructed(kTag, {4, 0}),
         .argumentNames = {"DriveIndex"},
         .carries = {"DriveIndex"}},
        {.name = "types 5 to 8: path and name, the medium, speeds",
         .types = {5, 6, 7, 8},
         .makeOf =
             [](long t) { return Request(static_cast<Request::CTarselMessageCDExportInfoMisc2MessageType>(t), 50); },
         .bag = {Long(0, kType), Long(11, 50)},
         .script = Constructed(kTag, {kType, 50}),
         .argumentNames = {"DriveID"},
         .carries = {"DriveID"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 9", .make = [] { return Retyped(ForDrive<5>(), 9); }, .bag = {Long(0, 9)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/CDExportAppLogicMessages/TarselMessageCDExportInfo.cpp"});
    // Index 3 and drive 80, which is 10 * 8, must come back from the getters exactly as the
    // constructors received them.
    EXPECT_EQ(Request(Request::Type4, 3).GetDriveIndex(), 3);
    EXPECT_EQ(ForDrive<8>().GetDriveID(), 80);
}

// Pushing an element shares its error text with the setter of the same list, so PushFormats and
// SetFormats both report that Formats cannot be set.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get Version.", [](Result& m) { m.GetVersion(); }},
    {"Unable to set Version.", [](Result& m) { m.SetVersion(L"x"); }},
    {"Unable to get Formats.", [](Result& m) { m.GetFormats(); }},
    {"Unable to set Formats.", [](Result& m) { m.SetFormats({1}); }},
    {"Unable to set Formats.", [](Result& m) { m.PushFormats(1); }},
    {"Unable to get NumDrives.", [](Result& m) { m.GetNumDrives(); }},
    {"Unable to set NumDrives.", [](Result& m) { m.SetNumDrives(1); }},
    {"Unable to get DriveID.", [](Result& m) { m.GetDriveID(); }},
    {"Unable to set DriveID.", [](Result& m) { m.SetDriveID(1); }},
    {"Unable to get Path.", [](Result& m) { m.GetPath(); }},
    {"Unable to set Path.", [](Result& m) { m.SetPath(L"x"); }},
    {"Unable to get Name.", [](Result& m) { m.GetName(); }},
    {"Unable to set Name.", [](Result& m) { m.SetName(L"x"); }},
    {"Unable to get MediaType.", [](Result& m) { m.GetMediaType(); }},
    {"Unable to set MediaType.", [](Result& m) { m.SetMediaType(1); }},
    {"Unable to get Capacity.", [](Result& m) { m.GetCapacity(); }},
    {"Unable to set Capacity.", [](Result& m) { m.SetCapacity(1); }},
    {"Unable to get AvailableSpace.", [](Result& m) { m.GetAvailableSpace(); }},
    {"Unable to set AvailableSpace.", [](Result& m) { m.SetAvailableSpace(1); }},
    {"Unable to get Speeds.", [](Result& m) { m.GetSpeeds(); }},
    {"Unable to set Speeds.", [](Result& m) { m.SetSpeeds({1}); }},
    {"Unable to set Speeds.", [](Result& m) { m.PushSpeeds(1); }},
};

TEST(CDExportInfo, Result)
{
    // Types 1 to 7 own the indexes 10 to 19 between them, and an index keeps its meaning across
    // types. An empty list still takes its place in the bag, as VT_EMPTY at index 11, and becomes
    // an empty array in script. The number -2147467259 is E_FAIL, 0x80004005, read as a signed
    // 32-bit long. Designated initializers must follow the declaration order of Case, so a new
    // entry has to keep the order used here.
    const Case<Result> cases[] = {
        {.name = "type 1, version",
         .make =
             [] {
                 Result r = ResultOfType<Result>(1);
                 // The last character lies outside ASCII. The message takes wide text and the
                 // expected values are narrow, so digits alone would pass even through a lossy
                 // conversion.
                 r.SetVersion(L"2.1\u00df");
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Text(10, "2.1\u00df")}),
         .script = ResultObject(kResultTag, 1, 0, "", {{"Version", "2.1\u00df"}}),
         .carries = {"Version"}},
        {.name = "type 2, formats",
         .make =
             [] {
                 Result r = ResultOfType<Result>(2);
                 r.SetFormats({1, 3});
                 // The push must append to the list set before it and not replace it: {1, 3}
                 // followed by 4 gives {1, 3, 4}.
                 r.PushFormats(4);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_I4, {1, 3, 4})}),
         .script = ResultObject(kResultTag, 2, 0, "", {{"Formats", Array({1, 3, 4})}}),
         .carries = {"Formats"}},
        {.name = "type 2, no formats",
         .make = [] { return ResultOfType<Result>(2); },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_EMPTY, {})}),
         .script = ResultObject(kResultTag, 2, 0, "", {{"Formats", Array({})}}),
         .carries = {"Formats"}},
        {.name = "type 3, number of drives",
         .make =
             [] {
                 Result r = ResultOfType<Result>(3);
                 r.SetNumDrives(2);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Long(12, 2)}),
         .script = ResultObject(kResultTag, 3, 0, "", {{"NumDrives", 2}}),
         .carries = {"NumDrives"}},
        {.name = "type 4, drive at an index",
         .make =
             [] {
                 Result r = ResultOfType<Result>(4);
                 // Request type 4 sends a drive index and its result answers with a drive ID. The
                 // ID sits at index 13 here, whereas the request keeps its own DriveID at index
                 // 11.
                 r.SetDriveID(17);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Long(13, 17)}),
         .script = ResultObject(kResultTag, 4, 0, "", {{"DriveID", 17}}),
         .carries = {"DriveID"}},
        {.name = "type 5, path before name",
         .make =
             [] {
                 Result r = ResultOfType<Result>(5);
                 // The name is set first on purpose of the case: bag and script must still list
                 // the path before the name, so their order comes from the message and not from
                 // the order of the setter calls.
                 r.SetName(L"Brenner");
                 r.SetPath(L"F:\\");
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Text(14, "F:\\"), Text(15, "Brenner")}),
         .script = ResultObject(kResultTag, 5, 0, "", {{"Path", "F:\\"}, {"Name", "Brenner"}}),
         .carries = {"Path", "Name"}},
        {.name = "type 6, the medium",
         .make =
             [] {
                 Result r = ResultOfType<Result>(6);
                 r.SetMediaType(2);
                 // 737280 does not fit in 16 bits; cut to that width it would arrive as 16384 and
                 // the comparison would fail.
                 r.SetCapacity(737280);
                 // A negative value shows that the sign survives on the way into both the bag and
                 // the script object.
                 r.SetAvailableSpace(-1);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Long(16, 2), Long(17, 737280), Long(18, -1)}),
         .script = ResultObject(kResultTag, 6, 0, "", {{"MediaType", 2}, {"Capacity", 737280}, {"AvailableSpace", -1}}),
         .carries = {"MediaType", "Capacity", "AvailableSpace"}},
        {.name = "type 7, speeds",
         .make =
             [] {
                 Result r = ResultOfType<Result>(7);
                 // No list is set beforehand, so pushing has to work on a new result and keep the
                 // order of the calls.
                 r.PushSpeeds(4);
                 r.PushSpeeds(48);
                 return r;
             },
         .bag = ResultBag(7, 0, "", {Vector(19, VT_I4, {4, 48})}),
         .script = ResultObject(kResultTag, 7, 0, "", {{"Speeds", Array({4, 48})}}),
         .carries = {"Speeds"}},
        {.name = "type 8, result code only",
         .make = [] { return ResultOfType<Result>(8, E_FAIL, "busy"); },
         .bag = ResultBag(8, -2147467259L, "busy"),
         .script = ResultObject(kResultTag, 8, -2147467259L, "busy")},
        {.name = "from its request",
         .make =
             [] {
                 // The result takes its type, 8, from the request and starts with code 0 and an
                 // empty text. The request's drive 80 must not appear in the result's bag.
                 Request request = ForDrive<8>();
                 return Result(request);
             },
         .bag = ResultBag(8, 0, ""),
         .script = ResultObject(kResultTag, 8, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 9", .make = [] { return ResultOfType<Result>(9); }, .bag = ResultBag(9, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/CDExportAppLogicMessages/TarselMessageCDExportInfo.cpp"});
}

TEST(CDExportInfo, ResultOfTypeEightFromScriptReadsNoField)
{
    // Starting as type 7 with a speed of 3 gives the message an old value that a wrong read would
    // overwrite.
    Result r = ResultOfType<Result>(7);
    r.PushSpeeds(3);
    // The script object offers Speeds although type 8 has no such field. Type, code and text must
    // be taken over and the 9 ignored.
    FromScript(r, Plain({{"msgType", 8}, {"Result", 4}, {"ResultString", "r"}, {"Speeds", Array({9})}}));
    EXPECT_EQ(BagOf(r), ResultBag(8, 4, "r"));
    // Speeds belongs to type 7, so the message is switched back before the getter is called.
    // Finding {3} proves the script's list was never stored.
    EXPECT_EQ(Retyped(r, 7).GetSpeeds(), std::vector<long>{3});
}

}  // namespace
