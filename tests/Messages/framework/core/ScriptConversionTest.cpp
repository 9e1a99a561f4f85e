// Conversion to and from script objects, for every value kind, with the engine's
// strict checks on (balanced stack, every protection released).
#include "MessageTestDriver.h"
#include "Messages/framework/Utf8.h"
#include "ProbeMessages.h"
#include "TextCases.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <unistd.h>

using namespace TestDriver;

namespace {

using Probe = CTarselMessageProbeAsync;
// Must equal the name in the probe's descriptor, since that is the constructor the conversion
// calls.
const std::vector<std::string> kConstructors{"ProbeAsync"};

// Sets each field that type 1 carries, several to edge values: the largest long and unsigned long,
// an empty m_Values, an empty text inside m_Titles. 0.5 and 0.25 are exact in binary, so a float
// widened to double still compares equal.
Probe FullProbe()
{
    Probe m(Probe::Type1);
    m.m_Count = LONG_MAX;
    m.m_Mask = ULONG_MAX;
    m.m_Flag = true;
    m.m_Ratio = 0.5f;
    m.m_Value = -1e300;
    m.m_Title = L"\u65e5\u672c \U0001F3B5";
    m.m_Raw = "raw";
    m.m_Ids = {1, -1};
    // One more than the largest signed 32-bit value, so a conversion that narrowed to a signed
    // 32-bit number would show up as a negative element.
    m.m_Masks = {0x80000000ul};
    m.m_Flags = {false, true};
    m.m_Ratios = {0.25f};
    m.m_Values = {};
    m.m_Titles = {L"\u00e9", L""};
    m.m_Raws = {"a", "b"};
    return m;
}

// The probe's tested accessors, and the file their exceptions name.
const std::vector<Accessor<Probe>> kCountAccessors{{"Unable to get Count.", [](Probe& p) { p.GetCount(); }},
                                                   {"Unable to set Count.", [](Probe& p) { p.SetCount(1); }}};
// The exceptions name the file where the accessors are defined, not this one, so moving GetCount
// or SetCount to another file means changing this path.
const char* const kProbeFile = "tests/Messages/framework/core/ProbeMessages.cpp";

// Checks one message against both of its forms, the bag and the script constructor call, with the
// message type first in each.
TEST(ScriptConversion, EveryValueKindAsArguments)
{
    // ULONG_MAX stays unsigned in the bag but reaches the script as -1, the same 64 bits read as
    // signed. True inside a VT_BOOL vector is -1, the VARIANT_TRUE value. An empty vector is
    // expected as VT_EMPTY, whatever its element type. The argument names leave out the type, so
    // there are 14 names for 15 arguments.
    RunCase<Probe>({.name = "type 1, every kind",
                    .make = FullProbe,
                    .bag = {Long(0, 1),
                            Long(10, LONG_MAX),
                            ULong(11, ULONG_MAX),
                            Bool(12, true),
                            Float(13, 0.5f),
                            Double(14, -1e300),
                            Text(15, "\u65e5\u672c \U0001F3B5"),
                            Text(16, "raw"),
                            Vector(17, VT_I4, {1, -1}),
                            Vector(18, VT_UI4, {0x80000000L}),
                            Vector(19, VT_BOOL, {0L, -1L}),
                            Vector(20, VT_R4, {0.25}),
                            Vector(21, VT_EMPTY, {}),
                            Vector(22, VT_BSTR, {"\u00e9", ""}),
                            Vector(23, VT_BSTR, {"a", "b"})},
                    .script = Constructed("ProbeAsync",
                                          {1,
                                           LONG_MAX,
                                           -1L,
                                           true,
                                           0.5,
                                           -1e300,
                                           "\u65e5\u672c \U0001F3B5",
                                           "raw",
                                           Array({1, -1}),
                                           Array({0x80000000L}),
                                           Array({false, true}),
                                           Array({0.25}),
                                           Array({}),
                                           Array({"\u00e9", ""}),
                                           Array({"a", "b"})}),
                    .argumentNames = {"Count",
                                      "Mask",
                                      "Flag",
                                      "Ratio",
                                      "Value",
                                      "Title",
                                      "Raw",
                                      "Ids",
                                      "Masks",
                                      "Flags",
                                      "Ratios",
                                      "Values",
                                      "Titles",
                                      "Raws"},
                    .carries = {"Count"}},
                   {.constructors = kConstructors, .accessors = kCountAccessors, .file = kProbeFile});
}

// Covers the rows that differ from a plain list of keyed fields, and the types that have no row.
TEST(ScriptConversion, RowsOutOfKeyOrderUnkeyedFieldsAndTypesWithoutFields)
{
    // Count and the type are both 2 here, but m_Result is -5 and Title is text, so swapped
    // arguments still show up in the comparison.
    auto type2 = [] {
        Probe m(Probe::Type2);
        m.m_Title = L"t";
        m.m_Count = 2;
        m.m_Result = -5;
        m.m_Mask = 9;  // not carried by type 2
        return m;
    };
    auto type3 = [] {
        Probe m(Probe::Type3);
        m.m_Unkeyed = L"only script";
        m.m_Count = 3;
        return m;
    };
    // Type 4 has a row without fields, so its script object gets the type alone. Type 9 and the
    // default's -1 have no row; their bags hold just the type, and the cases name no script
    // object. The enum's underlying type is fixed as long, so casting 9 to it is well defined.
    const Case<Probe> cases[] = {
        {.name = "type 2: Title, Count, Result",
         .make = type2,
         .bag = {Long(0, 2), Text(15, "t"), Long(10, 2), Long(25, -5)},
         .script = Constructed("ProbeAsync", {2, "t", 2, -5}),
         .argumentNames = {"Title", "Count", "Result"},
         .carries = {"Count"}},
        {.name = "type 3: a field without a key crosses to the script only",
         .make = type3,
         .bag = {Long(0, 3), Long(10, 3)},
         .script = Constructed("ProbeAsync", {3, "only script", 3}),
         .argumentNames = {"Unkeyed", "Count"},
         .carries = {"Count"}},
        {.name = "type 4 carries nothing",
         .make = [] { return Probe(Probe::Type4); },
         .bag = {Long(0, 4)},
         .script = Constructed("ProbeAsync", {4})},
        {.name = "unknown type 9",
         .make = [] { return Probe(static_cast<Probe::CTarselMessageProbeAsyncMessageType>(9)); },
         .bag = {Long(0, 9)}},
        {.name = "default", .make = [] { return Probe(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors, .accessors = kCountAccessors, .file = kProbeFile});
}

// Takes the starting message by value, so a test can pass one with fields already filled and see
// which of them the conversion overwrites, while its own copy stays as it was.
Probe ReadProbe(const Host::Value& object, Probe m = Probe())
{
    FromScript(m, object);
    return m;
}

// The msgType property picks the row, and the row decides which properties are read; others on the
// object are ignored.
TEST(ScriptConversion, ReadingTakesOnlyTheTypesFields)
{
    // Mask is present as 8 but is not in the row of type 2, so m_Mask keeps its initial 0.
    Probe m = ReadProbe(Plain({{"msgType", 2}, {"Title", "x"}, {"Count", 4}, {"Result", 6}, {"Mask", 8}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.m_Title, L"x");
    EXPECT_EQ(m.m_Count, 4);
    EXPECT_EQ(m.m_Result, 6);
    EXPECT_EQ(m.m_Mask, 0ul);

    // An unknown type is still stored in the message, but without a row no field is read: Count is
    // offered as 4 and stays 0.
    Probe unknown = ReadProbe(Plain({{"msgType", 42}, {"Count", 4}}));
    EXPECT_EQ(unknown.GetType(), 42);
    EXPECT_EQ(unknown.m_Count, 0);
}

TEST(ScriptConversion, ArraysReplaceTheVectorAndTheirLengthIsOutsideInput)
{
    // An Undefined in ids stands for an object that has no Ids property at all.
    struct LengthCase {
        const char* what;
        Host::Value ids;
        std::vector<long> expected;
    };
    // A plain object posing as an array: it has elements 0 and 1 whatever length it claims, so the
    // claim and the contents can disagree. With length 1 only the first element is read, giving
    // {1}.
    auto withLength = [](Host::Value length) { return Plain({{"length", std::move(length)}, {"0", 1}, {"1", 2}}); };
    // A negative or too large length gives an empty vector, not a shortened one. 2147483648 is 2
    // to the power 31, which would turn negative if cut to a signed 32-bit number. A missing
    // property empties the vector as well.
    const LengthCase cases[] = {
        {"a real array", Array({5, 6, 7}), {5, 6, 7}},
        {"an empty array", Array({}), {}},
        {"length shorter than the elements", withLength(1), {1}},
        {"negative length", withLength(-1), {}},
        {"huge length", withLength(1e18), {}},
        {"length just past what a 32-bit length holds", withLength(2147483648L), {}},
        {"length one past the engine's largest array", withLength(zkMaxArrayLength + 1), {}},
        {"missing property", Host::Undefined{}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Probe start(Probe::Type1);
        // Old contents make the check meaningful: a vector left alone would still hold 100 and
        // 200, and one appended to would begin with them.
        start.m_Ids = {100, 200};
        std::vector<std::pair<std::string, Host::Value>> props{{"msgType", 1}};
        // Leaves the property out altogether instead of adding one whose value is undefined.
        if (!std::holds_alternative<Host::Undefined>(c.ids.v)) props.emplace_back("Ids", c.ids);
        Probe m = ReadProbe(Plain(props), start);
        EXPECT_EQ(m.m_Ids, c.expected);
    }
}

// A "length" that no array of the engine can have is refused before anything
// is reserved or read: the largest 32-bit length comes back at once, empty, for
// a vector of numbers and one of wide strings. Each runs in a child that an
// alarm ends, so a conversion that walks the length fails instead of hanging.
TEST(ScriptConversion, ALengthBeyondTheEnginesArraysIsReadAsEmptyAtOnce)
{
    const char* const fields[] = {"Ids", "Titles"};
    for (const char* field : fields) {
        SCOPED_TRACE(field);
        // The child answers through its exit code, 0 for an empty vector and 1 otherwise; being
        // killed by the alarm signal does not count as exiting with 0. Both vectors start filled,
        // so an empty result can only come from the conversion. _Exit ends the child without
        // running static destructors or exit handlers.
        EXPECT_EXIT(
            {
                alarm(10);
                Probe start(Probe::Type1);
                start.m_Ids = {100};
                start.m_Titles = {L"before"};
                Probe m = ReadProbe(
                    Plain({{"msgType", 1}, {field, Plain({{"length", 2147483647L}, {"0", 1}, {"1", "x"}})}}), start);
                bool empty = std::string(field) == "Ids" ? m.m_Ids.empty() : m.m_Titles.empty();
                std::_Exit(empty ? 0 : 1);
            },
            ::testing::ExitedWithCode(0),
            "");
    }
}

// Reads values whose script form does not fit the field exactly, then checks how narrow and wide
// text behave around an embedded NUL.
TEST(ScriptConversion, ValuesFromTheScriptSide)
{
    Probe m = ReadProbe(Plain({{"msgType", 1},
                               {"Mask", -1L},                    // the same 64 bits
                               {"Flag", 2},                      // non-zero is true
                               {"Ratio", 1e300},                 // beyond single precision
                               {"Title", "bad \xC0\xAF utf-8"},  // not UTF-8: each bad byte replaced
                               {"Raw", "bytes \xFF"},
                               {"Flags", Array({0, 1, true})}}));
    EXPECT_EQ(m.m_Mask, ULONG_MAX);
    EXPECT_TRUE(m.m_Flag);
    // 1e300 is far above the largest float, about 3.4e38, so the narrowed value is infinity.
    EXPECT_TRUE(std::isinf(m.m_Ratio));
    EXPECT_EQ(m.m_Title, L"bad \uFFFD\uFFFD utf-8");
    // Unlike Title, narrow text is not decoded, so the byte that is not valid UTF-8 arrives
    // unchanged.
    EXPECT_EQ(m.m_Raw, "bytes \xFF");
    EXPECT_EQ(m.m_Flags, (std::vector<bool>{false, true, true}));

    // Narrow text crosses to the script byte for byte, up to its first NUL.
    Probe narrow(Probe::Type3);
    // The explicit length of 8 (4 + NUL + 3) keeps the NUL inside the string; built from the
    // literal alone it would already end at "wide" and the check would prove nothing.
    narrow.m_Unkeyed = std::wstring(L"wide\0cut", 8);
    Probe bytes(Probe::Type1);
    bytes.m_Raw = std::string("\xFF\xFE\0cut", 6);
    // Argument 0 is the type, so Raw, seventh in the row of type 1, is argument 7, and Unkeyed,
    // first in the row of type 3, is argument 1.
    EXPECT_EQ(std::get<Host::Object>(ToScript(bytes, kConstructors).v).arguments[7], Host::Value("\xFF\xFE"));
    EXPECT_EQ(std::get<Host::Object>(ToScript(narrow, kConstructors).v).arguments[1], Host::Value("wide"));
}

// Wide text crosses whole, through the library's UTF-8 converters and through a
// script object: what cannot be converted is replaced, never the text.
TEST(ScriptConversion, WideTextCrossesWhole)
{
    // Each text goes through the bare converter and through a whole message, and both must give
    // the same UTF-8.
    for (const TextCases::WideCase& c : TextCases::WideCases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(WStringToUtf8(c.wide), c.utf8);
        Probe m(Probe::Type2);  // type 2 passes Title first
        m.m_Title = c.wide;
        EXPECT_EQ(std::get<Host::Object>(ToScript(m, kConstructors).v).arguments[1], Host::Value(c.utf8));
    }
    // The way back: the same two routes, from UTF-8 to wide text, with Title read as a field of
    // type 2.
    for (const TextCases::Utf8Case& c : TextCases::Utf8Cases()) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Utf8ToWString(c.utf8), c.wide);
        EXPECT_EQ(ReadProbe(Plain({{"msgType", 2}, {"Title", c.utf8}})).m_Title, c.wide);
    }
}

TEST(ScriptConversion, EveryValueTheConversionMakesIsProtectedWhileItWorks)
{
    // Collecting at every allocation frees whatever is not rooted; the sanitizer
    // build turns a missed protection into a use-after-free report.
    Host::Machine machine;
    // The constructor has to exist before the message is converted, as the conversion builds its
    // object through it.
    machine.DefineConstructor("ProbeAsync");
    machine.SetCollectOnEveryAllocation(true);
    Probe m = FullProbe();
    Host::Value built;
    // Inspect runs inside the call and turns the engine's object into a Host::Value, which the
    // checks below can read after the call has ended.
    machine.Call([&] { built = machine.Inspect(m.ConvertToNox(machine.the())); });
    const auto& object = std::get<Host::Object>(built.v);
    // The type and the 14 fields of its row.
    EXPECT_EQ(object.arguments.size(), 15u);
    // The last argument is an array of strings; comparing its contents shows that it was filled
    // completely despite the collections.
    EXPECT_EQ(object.arguments[14], Array({"a", "b"}));
    // A protection that was added but not released would leave this count above zero.
    EXPECT_EQ(machine.RememberedCount(), 0);
}

}  // namespace
