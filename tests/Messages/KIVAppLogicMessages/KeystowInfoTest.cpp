// Content-protection information query and its result.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageQueryKeystowInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageQueryKeystowInfo;
using Result = CTarselMessageQueryKeystowInfoResult;

// Exercises a query and its result, where the result holds one of two groups of fields according
// to its type. Type 1 has an installed flag, a version and a list of SIDs under keys 10 to 12, and
// type 2 has the identifiers and service values of one SID under keys 13 to 20. The case tables
// compare bags and script forms, and the tests after them cover reading into a used result,
// replacing against appending, and refusal under the wrong type. Switching the type keeps the
// fields of the other group stored, merely out of reach.
const std::vector<std::string> kConstructors{"QueryKeystowInfo", "QueryKeystowInfoResultByType"};

const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get SID.", [](Request& m) { m.GetSID(); }},
};

// The four list fields have three entries, since Set and Push share one refusal text. The other
// fields have a getter and a setter.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get Installed.", [](Result& m) { m.GetInstalled(); }},
    {"Unable to set Installed.", [](Result& m) { m.SetInstalled(true); }},
    {"Unable to get KSWVersion.", [](Result& m) { m.GetKSWVersion(); }},
    {"Unable to set KSWVersion.", [](Result& m) { m.SetKSWVersion(L"x"); }},
    {"Unable to get SidVec.", [](Result& m) { m.GetSidVec(); }},
    {"Unable to set SidVec.", [](Result& m) { m.SetSidVec({1}); }},
    {"Unable to set SidVec.", [](Result& m) { m.PushSidVec(1); }},
    {"Unable to get TerminalID.", [](Result& m) { m.GetTerminalID(); }},
    {"Unable to set TerminalID.", [](Result& m) { m.SetTerminalID(L"x"); }},
    {"Unable to get LeafID.", [](Result& m) { m.GetLeafID(); }},
    {"Unable to set LeafID.", [](Result& m) { m.SetLeafID(L"x"); }},
    {"Unable to get SvcEnabled.", [](Result& m) { m.GetSvcEnabled(); }},
    {"Unable to set SvcEnabled.", [](Result& m) { m.SetSvcEnabled(1); }},
    {"Unable to get SvcType.", [](Result& m) { m.GetSvcType(); }},
    {"Unable to set SvcType.", [](Result& m) { m.SetSvcType(1); }},
    {"Unable to get SelfRecorderID.", [](Result& m) { m.GetSelfRecorderID(); }},
    {"Unable to set SelfRecorderID.", [](Result& m) { m.SetSelfRecorderID(L"x"); }},
    {"Unable to get RecorderIDVec.", [](Result& m) { m.GetRecorderIDVec(); }},
    {"Unable to set RecorderIDVec.", [](Result& m) { m.SetRecorderIDVec({L"x"}); }},
    {"Unable to set RecorderIDVec.", [](Result& m) { m.PushRecorderIDVec(L"x"); }},
    {"Unable to get EMDGroupIDVec.", [](Result& m) { m.GetEMDGroupIDVec(); }},
    {"Unable to set EMDGroupIDVec.", [](Result& m) { m.SetEMDGroupIDVec({L"x"}); }},
    {"Unable to set EMDGroupIDVec.", [](Result& m) { m.PushEMDGroupIDVec(L"x"); }},
    {"Unable to get RippedGroupIDVec.", [](Result& m) { m.GetRippedGroupIDVec(); }},
    {"Unable to set RippedGroupIDVec.", [](Result& m) { m.SetRippedGroupIDVec({L"x"}); }},
    {"Unable to set RippedGroupIDVec.", [](Result& m) { m.PushRippedGroupIDVec(L"x"); }},
};

using WList = std::vector<std::wstring>;
// The SID is a signed long returned by value, and the checks further down pass negative numbers
// through it.
static_assert(std::is_same_v<decltype(&Request::GetSID), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Result::GetInstalled), bool (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetInstalled), void (Result::*)(bool)>);
static_assert(std::is_same_v<decltype(&Result::GetKSWVersion), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetKSWVersion), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetSidVec), const std::vector<long>& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetSidVec), void (Result::*)(const std::vector<long>&)>);
// Push takes the number by const reference, the same form as the string lists use, so a literal
// such as 1 binds to a temporary for the duration of the call.
static_assert(std::is_same_v<decltype(&Result::PushSidVec), void (Result::*)(const long&)>);
// SvcEnabled is a long and not a bool in spite of its name. It is expected as a Long under key 15,
// whereas Installed is a Bool under key 10.
static_assert(std::is_same_v<decltype(&Result::GetSvcEnabled), long (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetSvcType), void (Result::*)(long)>);
static_assert(std::is_same_v<decltype(&Result::SetSelfRecorderID), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetRecorderIDVec), const WList& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetEMDGroupIDVec), void (Result::*)(const WList&)>);
static_assert(std::is_same_v<decltype(&Result::PushRippedGroupIDVec), void (Result::*)(const std::wstring&)>);

TEST(KIVKeystowInfo, Identity)
{
    // The request and the result have identifiers of their own, written out as literals, so a
    // change in either class has to be repeated here.
    ExpectIdentities({
        {"CTarselMessageQueryKeystowInfo", "{6A65B972-F8F6-4A4A-98CA-81A854E5EC25}", ReadId<Request>},
        {"CTarselMessageQueryKeystowInfoResult", "{1C13E801-CE6A-4985-9506-9C52A5B91803}", ReadId<Result>},
    });
}

TEST(KIVKeystowInfo, Request)
{
    const std::string tag = "QueryKeystowInfo";
    // The SID is written under key 10 for type 2 only. The result uses the same key for a
    // different field, so a key has a meaning only together with the message class.
    const Case<Request> cases[] = {
        {.name = "type 1",
         .make = [] { return Request(Request::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 2, SID 7",
         .make = [] { return Request(Request::Type2, 7); },
         .bag = {Long(0, 2), Long(10, 7)},
         .script = Constructed(tag, {2, 7}),
         .argumentNames = {"SID"},
         .carries = {"SID"}},
        {.name = "type 3", .make = [] { return Retyped(Request(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageQueryKeystowInfo.cpp"});
    // A negative SID must come back unchanged, which rules out an unsigned detour or a clamp to
    // zero.
    EXPECT_EQ(Request(Request::Type2, -5).GetSID(), -5);
}

TEST(KIVKeystowInfo, Result)
{
    // The result's script constructor ends in ByType, and the same spelling has to appear in
    // kConstructors.
    const std::string tag = "QueryKeystowInfoResultByType";
    // A list without entries is still written, with VT_EMPTY in place of VT_I4 or VT_BSTR as its
    // element type. An unset flag, version or list likewise has its place in the bag and the
    // script object of its type.
    const Case<Result> cases[] = {
        {.name = "type 1, installed",
         .make =
             [] {
                 // Set stores 3 and -4, Push adds 5, and key 12 must then hold 3, -4, 5 as signed
                 // 32-bit integers.
                 Result r = ResultOfType<Result>(1, 0, "ok");
                 r.SetInstalled(true);
                 r.SetKSWVersion(L"4.2");
                 r.SetSidVec({3, -4});
                 r.PushSidVec(5);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Bool(10, true), Text(11, "4.2"), Vector(12, VT_I4, {3, -4, 5})}),
         .script =
             ResultObject(tag, 1, 0, "ok", {{"Installed", true}, {"KSWVersion", "4.2"}, {"SidVec", Array({3, -4, 5})}}),
         .carries = {"Installed", "KSWVersion", "SidVec"}},
        {.name = "type 1, not installed, no SID",
         .make = [] { return ResultOfType<Result>(1); },
         .bag = ResultBag(1, 0, "", {Bool(10, false), Text(11, ""), Vector(12, VT_EMPTY, {})}),
         .script = ResultObject(tag, 1, 0, "", {{"Installed", false}, {"KSWVersion", ""}, {"SidVec", Array({})}}),
         .carries = {"Installed", "KSWVersion", "SidVec"}},
        {.name = "type 2, one SID's identifiers, from its request",
         .make =
             [] {
                 // The result takes type 2 from the request but not its SID: the number 7 appears
                 // nowhere in the expected bag.
                 Request request(Request::Type2, 7);
                 Result r(request);
                 r.SetTerminalID(L"T1");
                 r.SetLeafID(L"L\u00e9");
                 r.SetSvcEnabled(1);
                 r.SetSvcType(-2);
                 r.SetSelfRecorderID(L"R0");
                 r.SetRecorderIDVec({L"R1", L"R2"});
                 // This list is pushed to without an earlier Set, which works because it starts
                 // empty. The RippedGroupIDVec list is not touched at all and must come out empty
                 // under key 20.
                 r.PushEMDGroupIDVec(L"E1");
                 return r;
             },
         .bag = ResultBag(2,
                          0,
                          "",
                          {Text(13, "T1"),
                           Text(14, "L\u00e9"),
                           Long(15, 1),
                           Long(16, -2),
                           Text(17, "R0"),
                           Vector(18, VT_BSTR, {"R1", "R2"}),
                           Vector(19, VT_BSTR, {"E1"}),
                           Vector(20, VT_EMPTY, {})}),
         .script = ResultObject(tag,
                                2,
                                0,
                                "",
                                {{"TerminalID", "T1"},
                                 {"LeafID", "L\u00e9"},
                                 {"SvcEnabled", 1},
                                 {"SvcType", -2},
                                 {"SelfRecorderID", "R0"},
                                 {"RecorderIDVec", Array({"R1", "R2"})},
                                 {"EMDGroupIDVec", Array({"E1"})},
                                 {"RippedGroupIDVec", Array({})}}),
         .carries = {"TerminalID",
                     "LeafID",
                     "SvcEnabled",
                     "SvcType",
                     "SelfRecorderID",
                     "RecorderIDVec",
                     "EMDGroupIDVec",
                     "RippedGroupIDVec"}},
        {.name = "type 4", .make = [] { return ResultOfType<Result>(4); }, .bag = ResultBag(4, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    // The request and the result are implemented in one source file, so both tests pass the same
    // path and the same constructor names.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageQueryKeystowInfo.cpp"});
}

TEST(KIVKeystowInfo, BagAppendsSidsWhileScriptReplacesThem)
{
    Result r = ResultOfType<Result>(1);
    // These two SIDs are there before the read, so the expected list can tell appending from
    // replacing.
    r.SetSidVec({1, 2});
    {
        OwnedBag bag;
        bag.info.AddLongValue(0, 1);
        bag.info.AddLongValue(1, 0);
        bag.info.AddStringValue(2, "");
        // Flag and version are supplied as well, because the bag is laid out like a complete type
        // 1 result with its keys in ascending order.
        bag.info.AddBoolValue(10, true);
        bag.info.AddWStringValue(11, L"v");
        bag.info.AddLongVector(12, {3, 4, 5});
        EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
    }
    // The entries 1 and 2 stay in front and 3, 4, 5 follow. Reading the same bag again into this
    // result would add them once more.
    EXPECT_EQ(r.GetSidVec(), (std::vector<long>{1, 2, 3, 4, 5}));

    // A script read of type 1 replaces the list and leaves the type-2 fields alone.
    Result both = ResultOfType<Result>(2);
    both.SetTerminalID(L"T");
    both = Retyped(both, 1);
    // Three old entries against two new ones: a read that overwrote in place without shrinking
    // would leave 9 at the end.
    both.SetSidVec({7, 8, 9});
    FromScript(both,
               Plain({{"msgType", 1},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"Installed", true},
                      {"KSWVersion", "k"},
                      {"SidVec", Array({20, 21})}}));
    EXPECT_EQ(both.GetSidVec(), (std::vector<long>{20, 21}));
    // Back under type 2 the identifier is still "T", so the script read did not reset the whole
    // object first.
    EXPECT_EQ(Retyped(both, 2).GetTerminalID(), L"T");
}

TEST(KIVKeystowInfo, SetReplacesAndPushAppends)
{
    Result r = ResultOfType<Result>(2);
    // The longer list comes first on purpose. If the second Set did not drop it, "3", "4" and "5"
    // would remain, or the pushed "c" would land behind them.
    r.SetRecorderIDVec({L"1", L"2", L"3", L"4", L"5"});
    r.SetRecorderIDVec({L"a", L"b"});
    r.PushRecorderIDVec(L"c");
    EXPECT_EQ(r.GetRecorderIDVec(), (std::vector<std::wstring>{L"a", L"b", L"c"}));

    // A result from a type-2 request answers type-2 accessors and refuses type-1 ones.
    Request request(Request::Type2, 1);
    // No type is given here; the one in the request decides which accessors the result answers.
    Result fromRequest(request);
    EXPECT_NO_THROW(fromRequest.SetSvcType(3));
    EXPECT_EQ(fromRequest.GetSvcType(), 3);
    // The read throws instead of returning false, so a caller cannot mistake a wrong type for "not
    // installed".
    EXPECT_THROW(fromRequest.GetInstalled(), CTarselException);
    // Scalars read defined values until set.
    EXPECT_EQ(fromRequest.GetSvcEnabled(), 0);
    EXPECT_FALSE(ResultOfType<Result>(1).GetInstalled());

    // The getters answer under the type that carries their field.
    fromRequest.SetTerminalID(L"t");
    fromRequest.SetLeafID(L"l");
    fromRequest.SetSelfRecorderID(L"s");
    // The two group lists have the same type and neighbouring keys. Giving them different contents
    // and lengths shows that neither setter writes to the other's field.
    fromRequest.SetEMDGroupIDVec({L"e"});
    fromRequest.SetRippedGroupIDVec({L"r1", L"r2"});
    EXPECT_EQ(fromRequest.GetTerminalID(), L"t");
    EXPECT_EQ(fromRequest.GetLeafID(), L"l");
    EXPECT_EQ(fromRequest.GetSelfRecorderID(), L"s");
    EXPECT_EQ(fromRequest.GetEMDGroupIDVec(), (std::vector<std::wstring>{L"e"}));
    EXPECT_EQ(fromRequest.GetRippedGroupIDVec(), (std::vector<std::wstring>{L"r1", L"r2"}));
    // A second result is needed because the one above has type 2 and refuses these accessors. True
    // is used since false is also the initial value and would prove nothing.
    Result installed = ResultOfType<Result>(1);
    installed.SetInstalled(true);
    installed.SetKSWVersion(L"k");
    EXPECT_TRUE(installed.GetInstalled());
    EXPECT_EQ(installed.GetKSWVersion(), L"k");
}

}  // namespace
