// The CD-import options request and its result.
#include "MessageTestDriver.h"

#include "Messages/CDImportAppLogicMessages/TarselMessageCDImportOptions.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageCDImportOptions;
using Result = CTarselMessageCDImportOptionsResult;

// The result is built in script by a constructor with the ByType suffix, unlike the request, so
// the two tags below must not be mixed up: kTag goes with Constructed and kResultTag with
// ResultObject.
const std::vector<std::string> kConstructors{"CDImportOptions", "CDImportOptionsResultByType"};
const std::string kTag = "CDImportOptions";
const std::string kResultTag = "CDImportOptionsResultByType";

static_assert(std::is_same_v<decltype(&Request::GetReadFromRegistry), long (Request::*)() const>);
// The list getters return references into the message, so what they return is valid no longer than
// the message itself. A caller that needs the list for longer has to copy it.
static_assert(std::is_same_v<decltype(&Request::GetFormats), const std::vector<long>& (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetVbrQualityLevels), const std::vector<long>& (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::PushCodecs), void (Request::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Request::GetOutputDirectory), const std::wstring& (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetOutputPattern), const std::wstring& (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetEject), bool (Request::*)() const>);

TEST(CDImportOptions, Identity)
{
    // Request and result are separate messages with IDs of their own, so both are pinned.
    ExpectIdentities({
        {"CTarselMessageCDImportOptions", "{59B26C6A-F5D4-484B-9708-BB763B285285}", ReadId<Request>},
        {"CTarselMessageCDImportOptionsResult", "{9AD0230B-77D7-450F-9718-BC1FB31D0E11}", ReadId<Result>},
    });
}

// A list has two entries, one for its getter and one for its Push method, and the single name in
// .carries, such as "Formats", stands for both. The lambdas take a non-const Request because the
// Push methods change the message.
const std::vector<Accessor<Request>> kAccessors{
    {"Unable to get ReadFromRegistry.", [](Request& m) { m.GetReadFromRegistry(); }},
    {"Unable to get Formats.", [](Request& m) { m.GetFormats(); }},
    {"Unable to set Formats.", [](Request& m) { m.PushFormats(1); }},
    {"Unable to get Codecs.", [](Request& m) { m.GetCodecs(); }},
    {"Unable to set Codecs.", [](Request& m) { m.PushCodecs(1); }},
    {"Unable to get Bitrates.", [](Request& m) { m.GetBitrates(); }},
    {"Unable to set Bitrates.", [](Request& m) { m.PushBitrates(1); }},
    {"Unable to get VbrQualityLevels.", [](Request& m) { m.GetVbrQualityLevels(); }},
    {"Unable to set VbrQualityLevels.", [](Request& m) { m.PushVbrQualityLevels(1); }},
    {"Unable to get OutputDirectory.", [](Request& m) { m.GetOutputDirectory(); }},
    {"Unable to get OutputPattern.", [](Request& m) { m.GetOutputPattern(); }},
    {"Unable to get Eject.", [](Request& m) { m.GetEject(); }},
};

TEST(CDImportOptions, Request)
{
    const std::vector<std::string> listNames{"Formats", "Codecs", "Bitrates", "VbrQualityLevels"};
    // Each field has a key of its own across all types: 10 for the registry value, 11 to 14 for
    // the four lists, 15 for the directory, 16 for the pattern and 17 for eject. A type writes
    // just its own fields, so type 3 gives keys 0 and 15. The type 6 case starts with four filled
    // lists to show that they stay out of the bag once the type is unknown.
    const Case<Request> cases[] = {
        {.name = "type 1, registry use",
         .make = [] { return Request(Request::Type1, 2); },
         .bag = {Long(0, 1), Long(10, 2)},
         .script = Constructed(kTag, {1, 2}),
         .argumentNames = {"ReadFromRegistry"},
         .carries = {"ReadFromRegistry"}},
        {.name = "type 2, the four lists",
         .make =
             [] {
                 // The lists differ in length, down to none, to show that they are independent. An
                 // empty list still gets its key, but as VT_EMPTY instead of a VT_I4 array, while
                 // the script side gets an empty array.
                 return Request(Request::Type2, {1, 2}, {3}, {128, 192, 256}, {});
             },
         .bag = {Long(0, 2),
                 Vector(11, VT_I4, {1, 2}),
                 Vector(12, VT_I4, {3}),
                 Vector(13, VT_I4, {128, 192, 256}),
                 Vector(14, VT_EMPTY, {})},
         .script = Constructed(kTag, {2, Array({1, 2}), Array({3}), Array({128, 192, 256}), Array({})}),
         .argumentNames = listNames,
         .carries = {"Formats", "Codecs", "Bitrates", "VbrQualityLevels"}},
        {.name = "type 2, the type alone",
         .make = [] { return Request(Request::Type2); },
         .bag = {Long(0, 2),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {})},
         .script = Constructed(kTag, {2, Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = listNames,
         .carries = {"Formats", "Codecs", "Bitrates", "VbrQualityLevels"}},
        {.name = "type 2, pushed lists",
         .make =
             [] {
                 // Starting from the type alone, a list goes from VT_EMPTY to VT_I4 with its first
                 // element. Two pushes to the last list give {7, 8}, which fixes that Push appends
                 // at the end.
                 Request m(Request::Type2);
                 m.PushFormats(4);
                 m.PushCodecs(5);
                 m.PushBitrates(6);
                 m.PushVbrQualityLevels(7);
                 m.PushVbrQualityLevels(8);
                 return m;
             },
         .bag = {Long(0, 2),
                 Vector(11, VT_I4, {4}),
                 Vector(12, VT_I4, {5}),
                 Vector(13, VT_I4, {6}),
                 Vector(14, VT_I4, {7, 8})},
         .script = Constructed(kTag, {2, Array({4}), Array({5}), Array({6}), Array({7, 8})}),
         .argumentNames = listNames,
         .carries = {"Formats", "Codecs", "Bitrates", "VbrQualityLevels"}},
        {.name = "type 3, output directory",
         .make = [] { return Request(Request::Type3, L"D:\\M\u00fcsik"); },
         .bag = {Long(0, 3), Text(15, "D:\\M\u00fcsik")},
         .script = Constructed(kTag, {3, "D:\\M\u00fcsik"}),
         .argumentNames = {"OutputDirectory"},
         .carries = {"OutputDirectory"}},
        {.name = "type 4, output pattern",
         .make = [] { return Request(Request::Type4, L"%n %t"); },
         .bag = {Long(0, 4), Text(16, "%n %t")},
         .script = Constructed(kTag, {4, "%n %t"}),
         .argumentNames = {"OutputPattern"},
         .carries = {"OutputPattern"}},
        {.name = "type 5, eject",
         .make = [] { return Request(Request::Type5, true); },
         .bag = {Long(0, 5), Bool(17, true)},
         .script = Constructed(kTag, {5, true}),
         .argumentNames = {"Eject"},
         .carries = {"Eject"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 6",
         .make = [] { return Retyped(Request(Request::Type2, {1}, {2}, {3}, {4}), 6); },
         .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/CDImportAppLogicMessages/TarselMessageCDImportOptions.cpp"});
}

TEST(CDImportOptions, RequestGetters)
{
    // Every list gets a different single value, so a constructor that stored two arguments in each
    // other's place would fail. The braces make one-element lists: {3} is a list holding 3, not
    // three zeros.
    const Request lists(Request::Type2, {1}, {2}, {3}, {4});
    EXPECT_EQ(lists.GetFormats(), std::vector<long>{1});
    EXPECT_EQ(lists.GetCodecs(), std::vector<long>{2});
    EXPECT_EQ(lists.GetBitrates(), std::vector<long>{3});
    EXPECT_EQ(lists.GetVbrQualityLevels(), std::vector<long>{4});
    EXPECT_EQ(Request(Request::Type1, 2).GetReadFromRegistry(), 2);
    // The getter returns a reference into a temporary message, which lives until the end of the
    // full expression. Comparing it here is fine, but keeping the reference in a variable would
    // leave it dangling.
    EXPECT_EQ(Request(Request::Type3, L"d").GetOutputDirectory(), L"d");
    EXPECT_EQ(Request(Request::Type4, L"p").GetOutputPattern(), L"p");
    EXPECT_TRUE(Request(Request::Type5, true).GetEject());
}

TEST(CDImportOptions, Result)
{
    // The code and text go into the bag for every type, including 0, 6 and the default -1, whereas
    // a script object is expected for types 1 to 5. E_FAIL appears as -2147467259 because the code
    // is held as a signed long.
    const Case<Result> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<Result>(1, 0, "ok"); },
         .bag = ResultBag(1, 0, "ok"),
         .script = ResultObject(kResultTag, 1, 0, "ok")},
        {.name = "type 2, from its request",
         .make =
             [] {
                 // The result takes its type from the request, here 2, and starts with code 0 and
                 // an empty text.
                 Request request(Request::Type2);
                 return Result(request);
             },
         .bag = ResultBag(2, 0, ""),
         .script = ResultObject(kResultTag, 2, 0, "")},
        {.name = "type 3",
         .make = [] { return ResultOfType<Result>(3, E_FAIL, "denied"); },
         .bag = ResultBag(3, -2147467259L, "denied"),
         .script = ResultObject(kResultTag, 3, -2147467259L, "denied")},
        {.name = "type 4",
         .make = [] { return ResultOfType<Result>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(kResultTag, 4, 0, "")},
        {.name = "type 5",
         .make = [] { return ResultOfType<Result>(5); },
         .bag = ResultBag(5, 0, ""),
         .script = ResultObject(kResultTag, 5, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0, 2, "z"); }, .bag = ResultBag(0, 2, "z")},
        {.name = "type 6", .make = [] { return ResultOfType<Result>(6); }, .bag = ResultBag(6, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});

    Result r;
    // Type 9 belongs to no known request, yet the type, code and text are all taken from the
    // script object.
    FromScript(r, Plain({{"msgType", 9}, {"Result", 3}, {"ResultString", "read whatever the type"}}));
    EXPECT_EQ(BagOf(r), ResultBag(9, 3, "read whatever the type"));
    Result assigned;
    // Declaring the variable first makes this an assignment and not a copy construction. All three
    // values must replace the defaults -1, 0 and empty text.
    assigned = r;
    EXPECT_EQ(BagOf(assigned), ResultBag(9, 3, "read whatever the type"));
}

}  // namespace

namespace {

// A script array whose "length" is negative is outside input: it reads as an empty
// list instead of failing the whole conversion, and the other lists are still read.
TEST(CDImportOptions, NegativeArrayLengthReadsAsEmpty)
{
    // All four lists start filled, so an empty list afterwards proves that the old content was
    // cleared and not just left alone.
    Request m(Request::Type2, {1}, {2}, {3}, {4});
    FromScript(m,
               Plain({{"msgType", 2},
                      {"Formats", Array({5})},
                      {"Codecs", Plain({{"length", -1}})},
                      {"Bitrates", Array({6})},
                      {"VbrQualityLevels", Array({})}}));
    // Formats comes before the bad list and Bitrates after it. Going from {3} to {6} shows that
    // reading continued past the length of -1, and Codecs loses its earlier {2}.
    EXPECT_EQ(m.GetFormats(), std::vector<long>{5});
    EXPECT_TRUE(m.GetCodecs().empty());
    EXPECT_EQ(m.GetBitrates(), std::vector<long>{6});
}

}  // namespace
