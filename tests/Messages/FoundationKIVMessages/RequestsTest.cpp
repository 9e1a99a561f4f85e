// The online music service's foundation requests and their result.
#include "MessageTestDriver.h"

#include "Messages/FoundationKIVMessages/TarselMessageFoundKIVRequestsSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageFoundKIVRequestsSync;
using Result = CTarselMessageFoundKIVRequestsSyncResult;
using WList = std::vector<std::wstring>;

// The request table and the result table both pass this list to RunCases, though each builds its
// expected script with only one of the two names.
const std::vector<std::string> kConstructors{"FoundKIVRequestsSync", "FoundKIVRequestsSyncResultByType"};

// Each row pairs an error text with the call it belongs to. The name after "Unable to get" or
// "Unable to set" is spelled exactly as in the .carries lists below, including lastSync and
// DevideType, so a renamed field has to change in both places. The four lists have a second row
// for their Push method. TransID and Resend have no row because they can be read under every type,
// as a later test shows.
const std::vector<Accessor<Request>> kAccessors{
    {"Unable to get PushID.", [](Request& m) { m.GetPushID(); }},
    {"Unable to get MoodLogicID.", [](Request& m) { m.GetMoodLogicID(); }},
    {"Unable to get GraceNoteID.", [](Request& m) { m.GetGraceNoteID(); }},
    {"Unable to get ContentID.", [](Request& m) { m.GetContentID(); }},
    {"Unable to get URI.", [](Request& m) { m.GetURI(); }},
    {"Unable to get ContentIDList.", [](Request& m) { m.GetContentIDList(); }},
    {"Unable to get MoodLogicIDList.", [](Request& m) { m.GetMoodLogicIDList(); }},
    {"Unable to get GraceNoteIDList.", [](Request& m) { m.GetGraceNoteIDList(); }},
    {"Unable to get lastSync.", [](Request& m) { m.GetlastSync(); }},
    {"Unable to get MeteringFilepath.", [](Request& m) { m.GetMeteringFilepath(); }},
    {"Unable to get MarlinStateXML.", [](Request& m) { m.GetMarlinStateXML(); }},
    {"Unable to get DeviceID.", [](Request& m) { m.GetDeviceID(); }},
    {"Unable to get DevideType.", [](Request& m) { m.GetDevideType(); }},
    {"Unable to get DeviceState.", [](Request& m) { m.GetDeviceState(); }},
    {"Unable to get Action.", [](Request& m) { m.GetAction(); }},
    {"Unable to get ProductName.", [](Request& m) { m.GetProductName(); }},
    {"Unable to get ProductVersion.", [](Request& m) { m.GetProductVersion(); }},
    {"Unable to get Status.", [](Request& m) { m.GetStatus(); }},
    {"Unable to set ContentIDList.", [](Request& m) { m.PushContentIDList(L"x"); }},
    {"Unable to set MoodLogicIDList.", [](Request& m) { m.PushMoodLogicIDList(L"x"); }},
    {"Unable to set GraceNoteIDList.", [](Request& m) { m.PushGraceNoteIDList(L"x"); }},
    {"Unable to set MeteringFilepath.", [](Request& m) { m.PushMeteringFilepath(L"x"); }},
};

using Ref = const std::wstring& (Request::*)() const;
using ListRef = const WList& (Request::*)() const;
// These checks compare whole member function types, so constness and the difference between a
// value and a reference both count. Callers would still compile if a getter changed from returning
// a reference to returning a copy, but these lines would not. Overloading one of the getters would
// also break them, since decltype could no longer pick a single function.
static_assert(std::is_same_v<decltype(&Request::GetTransID), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetResend), bool (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetPushID), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetMoodLogicID), Ref>);
static_assert(std::is_same_v<decltype(&Request::GetGraceNoteID), Ref>);
// ContentID and URI are returned by value, while the neighbouring MoodLogicID and GraceNoteID are
// returned by reference. A caller may keep the former without a living request, but not the
// latter.
static_assert(std::is_same_v<decltype(&Request::GetContentID), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetURI), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetContentIDList), ListRef>);
static_assert(std::is_same_v<decltype(&Request::GetGraceNoteIDList), ListRef>);
static_assert(std::is_same_v<decltype(&Request::GetlastSync), long (Request::*)() const>);
// Despite its singular name this getter returns a whole list, and PushMeteringFilepath adds one
// path at a time.
static_assert(std::is_same_v<decltype(&Request::GetMeteringFilepath), ListRef>);
static_assert(std::is_same_v<decltype(&Request::GetMarlinStateXML), Ref>);
static_assert(std::is_same_v<decltype(&Request::GetDevideType), Ref>);
static_assert(std::is_same_v<decltype(&Request::GetStatus), Ref>);
static_assert(std::is_same_v<decltype(&Request::PushMeteringFilepath), void (Request::*)(const std::wstring&)>);
// The argument type is a non-const lvalue, so this promises only that a result can be built from a
// named request, not from a temporary.
static_assert(std::is_constructible_v<Result, Request&>);

TEST(FoundKIVRequests, Identity)
{
    // The expected identifiers are written out as literals rather than taken from the classes, so
    // changing one in a class cannot silently change the expectation with it.
    ExpectIdentities({
        {"CTarselMessageFoundKIVRequestsSync", "{54AC9014-6623-4EFA-A194-DE3734025257}", ReadId<Request>},
        {"CTarselMessageFoundKIVRequestsSyncResult", "{00000000-0000-0000-0000-000000000000}", ReadId<Result>},
    });
}

TEST(FoundKIVRequests, Request)
{
    // The script form starts with the type, followed by the same fields in the same order as the
    // bag.
    const std::string tag = "FoundKIVRequestsSync";
    // Both type 5 cases use these names, because an empty list still takes up its argument
    // position.
    const std::vector<std::string> lists{"TransID", "ContentIDList", "MoodLogicIDList", "GraceNoteIDList"};
    const Case<Request> cases[] = {
        // The content identifier (key 15) ahead of the other two (13, 14).
        {.name = "type 1, one item",
         .make = [] { return Request(Request::Type1, 100, L"content", L"mood", L"grace\u00e9"); },
         .bag = {Long(0, 1), Long(10, 100), Text(15, "content"), Text(13, "mood"), Text(14, "grace\u00e9")},
         .script = Constructed(tag, {1, 100, "content", "mood", "grace\u00e9"}),
         .argumentNames = {"TransID", "ContentID", "MoodLogicID", "GraceNoteID"},
         .carries = {"ContentID", "MoodLogicID", "GraceNoteID"}},
        {.name = "type 2, a URI",
         .make = [] { return Request(Request::Type2, 2, L"kiv://x"); },
         .bag = {Long(0, 2), Long(10, 2), Text(16, "kiv://x")},
         .script = Constructed(tag, {2, 2, "kiv://x"}),
         .argumentNames = {"TransID", "URI"},
         .carries = {"URI"}},
        {.name = "type 3",
         .make = [] { return Request(Request::Type3, 3); },
         .bag = {Long(0, 3), Long(10, 3)},
         .script = Constructed(tag, {3, 3}),
         .argumentNames = {"TransID"}},
        {.name = "type 4",
         .make = [] { return Request(Request::Type4, -4); },
         .bag = {Long(0, 4), Long(10, -4)},
         .script = Constructed(tag, {4, -4}),
         .argumentNames = {"TransID"}},
        {.name = "type 5, many items",
         .make =
             [] {
                 // The third list is empty on purpose. Its key 19 is still written, but with the
                 // element type VT_EMPTY instead of VT_BSTR, and the script shows an empty array
                 // in its place.
                 return Request(Request::Type5, 5, WList{L"c1", L"c2"}, WList{L"m1"}, WList{});
             },
         .bag = {Long(0, 5),
                 Long(10, 5),
                 Vector(17, VT_BSTR, {"c1", "c2"}),
                 Vector(18, VT_BSTR, {"m1"}),
                 Vector(19, VT_EMPTY, {})},
         .script = Constructed(tag, {5, 5, Array({"c1", "c2"}), Array({"m1"}), Array({})}),
         .argumentNames = lists,
         .carries = {"ContentIDList", "MoodLogicIDList", "GraceNoteIDList"}},
        {.name = "type 5, short constructor: three empty lists",
         .make = [] { return Request(Request::Type5, 55); },
         .bag =
             {Long(0, 5), Long(10, 55), Vector(17, VT_EMPTY, {}), Vector(18, VT_EMPTY, {}), Vector(19, VT_EMPTY, {})},
         .script = Constructed(tag, {5, 55, Array({}), Array({}), Array({})}),
         .argumentNames = lists,
         .carries = {"ContentIDList", "MoodLogicIDList", "GraceNoteIDList"}},
        {.name = "type 6, last synchronisation",
         .make = [] { return Request(Request::Type6, 6, 123456); },
         .bag = {Long(0, 6), Long(10, 6), Long(20, 123456)},
         .script = Constructed(tag, {6, 6, 123456}),
         .argumentNames = {"TransID", "lastSync"},
         .carries = {"lastSync"}},
        {.name = "type 7, a push identifier",
         .make = [] { return Request(Request::Type7, 7, 70); },
         .bag = {Long(0, 7), Long(10, 7), Long(12, 70)},
         .script = Constructed(tag, {7, 7, 70}),
         .argumentNames = {"TransID", "PushID"},
         .carries = {"PushID"}},
        {.name = "type 8, metering files",
         .make =
             [] {
                 // This constructor takes only the transaction and the push identifier, so the
                 // list starts empty and has to be filled by a push. Push returns nothing, which
                 // is why the request needs a name here.
                 Request r(Request::Type8, 8, 80);
                 // The doubled backslash is C++ escaping, so the stored path holds a single one.
                 // The accented letter checks that the text survives the step from the wide string
                 // to the narrow expected one.
                 r.PushMeteringFilepath(L"C:\\m\u00e9.xml");
                 return r;
             },
         .bag = {Long(0, 8), Long(10, 8), Long(12, 80), Vector(21, VT_BSTR, {"C:\\m\u00e9.xml"})},
         .script = Constructed(tag, {8, 8, 80, Array({"C:\\m\u00e9.xml"})}),
         .argumentNames = {"TransID", "PushID", "MeteringFilepath"},
         .carries = {"PushID", "MeteringFilepath"}},
        {.name = "type 8, the list from the constructor",
         .make =
             [] {
                 // A list given to the constructor must end up under key 21 in the same form as a
                 // pushed one, with its elements in the given order.
                 return Request(Request::Type8, 8, 81, WList{L"a", L"b"});
             },
         .bag = {Long(0, 8), Long(10, 8), Long(12, 81), Vector(21, VT_BSTR, {"a", "b"})},
         .script = Constructed(tag, {8, 8, 81, Array({"a", "b"})}),
         .argumentNames = {"TransID", "PushID", "MeteringFilepath"},
         .carries = {"PushID", "MeteringFilepath"}},
        {.name = "type 9, a rights state",
         .make = [] { return Request(Request::Type9, 9, 90, L"<state/>"); },
         .bag = {Long(0, 9), Long(10, 9), Long(12, 90), Text(22, "<state/>")},
         .script = Constructed(tag, {9, 9, 90, "<state/>"}),
         .argumentNames = {"TransID", "PushID", "MarlinStateXML"},
         .carries = {"PushID", "MarlinStateXML"}},
        // The action (key 26) comes last, after the product (27, 28).
        {.name = "type 10, a device and product report",
         .make = [] { return Request(Request::Type10, 10, L"id", L"dtype", L"dstate", L"prod", L"2.0", L"act"); },
         .bag = {Long(0, 10),
                 Long(10, 10),
                 Text(23, "id"),
                 Text(24, "dtype"),
                 Text(25, "dstate"),
                 Text(27, "prod"),
                 Text(28, "2.0"),
                 Text(26, "act")},
         .script = Constructed(tag, {10, 10, "id", "dtype", "dstate", "prod", "2.0", "act"}),
         .argumentNames =
             {"TransID", "DeviceID", "DevideType", "DeviceState", "ProductName", "ProductVersion", "Action"},
         .carries = {"DeviceID", "DevideType", "DeviceState", "Action", "ProductName", "ProductVersion"}},
        {.name = "type 11, a status",
         .make = [] { return Request(Request::Type11, 11, L"ok"); },
         .bag = {Long(0, 11), Long(10, 11), Text(29, "ok")},
         .script = Constructed(tag, {11, 11, "ok"}),
         .argumentNames = {"TransID", "Status"},
         .carries = {"Status"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 12", .make = [] { return Retyped(Request(), 12); }, .bag = {Long(0, 12)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    // The cases without a script are the ones whose type lies outside 1 to 11. They leave out
    // .script, .argumentNames and .carries, which then keep their defaults.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/FoundationKIVMessages/TarselMessageFoundKIVRequestsSync.cpp"});

    // The table compares whole bags; from here on the getters are checked directly. Each argument
    // has its own text, so two swapped constructor parameters would show.
    const Request item(Request::Type1, 100, L"content", L"mood", L"grace");
    EXPECT_EQ(item.GetContentID(), L"content");
    EXPECT_EQ(item.GetMoodLogicID(), L"mood");
    EXPECT_EQ(item.GetGraceNoteID(), L"grace");
    EXPECT_EQ(Request(Request::Type2, 1, L"u").GetURI(), L"u");
    // The type decides where the third number goes. Under type 6 it is lastSync, stored under key
    // 20, while the same argument list under type 7 sets PushID under key 12.
    EXPECT_EQ(Request(Request::Type6, 1, 44).GetlastSync(), 44);
    EXPECT_EQ(Request(Request::Type9, 1, 2, L"x").GetPushID(), 2);
    // This getter returns a reference into the temporary request. That works only because the
    // temporary lives until the whole comparison has been evaluated; a reference kept beyond it
    // would dangle.
    EXPECT_EQ(Request(Request::Type9, 1, 2, L"x").GetMarlinStateXML(), L"x");
    // A single text after the transaction becomes the status under type 11, but the URI under type
    // 2.
    EXPECT_EQ(Request(Request::Type11, 1, L"s").GetStatus(), L"s");
    // The constructor takes the product name and version before the action, the order in which the
    // bag and the script list them too.
    const Request report(Request::Type10, 1, L"id", L"dtype", L"dstate", L"prod", L"2.0", L"act");
    EXPECT_EQ(report.GetDeviceID(), L"id");
    EXPECT_EQ(report.GetDevideType(), L"dtype");
    EXPECT_EQ(report.GetDeviceState(), L"dstate");
    EXPECT_EQ(report.GetProductName(), L"prod");
    EXPECT_EQ(report.GetProductVersion(), L"2.0");
    EXPECT_EQ(report.GetAction(), L"act");
}

TEST(FoundKIVRequests, TransactionAndResendAnswerUnderEveryType)
{
    // The types -1, 0 and 12 are outside the valid range and 1, 5 and 11 are inside it, so neither
    // getter may depend on the type. Streaming the type into each check names the failing pass.
    for (long type : {-1L, 0L, 1L, 5L, 11L, 12L}) {
        const Request m = Retyped(Request(Request::Type3, 31), type);
        EXPECT_EQ(m.GetTransID(), 31) << type;
        // Nothing sets the resend flag: it reads false, in copies too.
        EXPECT_FALSE(m.GetResend()) << type;
        EXPECT_FALSE(Request(m).GetResend()) << type;
    }
}

TEST(FoundKIVRequests, PushesAndScriptLists)
{
    // The short type 5 constructor leaves all three lists empty, so after one push the list must
    // hold exactly that element.
    Request many(Request::Type5, 5);
    many.PushContentIDList(L"c");
    EXPECT_EQ(many.GetContentIDList(), (WList{L"c"}));
    // A push is refused with an exception when the current type does not carry the list. Type 5
    // has the three identifier lists but no metering files.
    EXPECT_THROW(many.PushMeteringFilepath(L"f"), CTarselException);

    // This is the opposite case: type 8 accepts metering files and refuses the identifier lists.
    Request files(Request::Type8, 8, 1, WList{L"f"});
    EXPECT_THROW(files.PushContentIDList(L"c"), CTarselException);
    EXPECT_EQ(files.GetMeteringFilepath(), (WList{L"f"}));
    // Under type 8 the getter for ContentIDList would itself throw, so the request is switched to
    // type 5 to look inside. The empty list shows that the refused push threw before it stored
    // anything.
    files = Retyped(files, 5);
    EXPECT_TRUE(files.GetContentIDList().empty());

    // A script read of type 5 leaves exactly the arrays' elements.
    Request read(Request::Type5, 1, WList{L"old1", L"old2"}, WList{L"old"}, WList{L"old"});
    // All three lists start filled so that a reader that appended would be caught. ContentIDList
    // would then hold old1, old2 and n instead of just n, and the empty array for MoodLogicIDList
    // would leave "old" behind instead of clearing it.
    FromScript(read,
               Plain({{"msgType", 5},
                      {"TransID", 2},
                      {"ContentIDList", Array({"n"})},
                      {"MoodLogicIDList", Array({})},
                      {"GraceNoteIDList", Array({"g1", "g2"})}}));
    EXPECT_EQ(read.GetTransID(), 2);
    EXPECT_EQ(read.GetContentIDList(), (WList{L"n"}));
    EXPECT_TRUE(read.GetMoodLogicIDList().empty());
    EXPECT_EQ(read.GetGraceNoteIDList(), (WList{L"g1", L"g2"}));
}

TEST(FoundKIVRequests, Result)
{
    const std::string tag = "FoundKIVRequestsSyncResultByType";
    // This result adds no fields of its own, so the type, the code and the text make up its whole
    // bag. Unlike the request's fields, the code and the text are written even for a type outside
    // the range: type 12 keeps 3 and "x".
    const Case<Result> cases[] = {
        {.name = "type 1, from its request",
         .make =
             [] {
                 Request request(Request::Type1, 1, L"c", L"m", L"g");
                 // The result takes its type from the request, which is where the 1 in the
                 // expected bag comes from.
                 Result r(request);
                 // E_FAIL is 0x80004005, or 2147500037 unsigned. Read as a signed 32-bit number it
                 // is 2147500037 - 4294967296 = -2147467259, the value expected in the bag and in
                 // the script.
                 r.SetResult(E_FAIL);
                 r.SetResultString("failed");
                 return r;
             },
         .bag = ResultBag(1, -2147467259L, "failed"),
         .script = ResultObject(tag, 1, -2147467259L, "failed")},
        {.name = "type 4",
         .make = [] { return ResultOfType<Result>(4, 2, "two"); },
         .bag = ResultBag(4, 2, "two"),
         .script = ResultObject(tag, 4, 2, "two")},
        {.name = "type 11",
         .make = [] { return ResultOfType<Result>(11); },
         .bag = ResultBag(11, 0, ""),
         .script = ResultObject(tag, 11, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 12", .make = [] { return ResultOfType<Result>(12, 3, "x"); }, .bag = ResultBag(12, 3, "x")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    // No accessor list is passed because the result has no field that depends on its type.
    RunCases(cases, {.constructors = kConstructors});
}

}  // namespace
