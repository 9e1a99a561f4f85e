// System information query and its result.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageQuerySystemInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageQuerySystemInfo;
using Result = CTarselMessageQuerySystemInfoResult;

// Both names go to both RunCases calls, and each test uses the one that matches its own class as
// its tag.
const std::vector<std::string> kConstructors{"QuerySystemInfo", "QuerySystemInfoResultByType"};

// One entry is enough: StateType belongs to type 2, and a type-1 request has no field beyond its
// type.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get StateType.", [](Request& m) { m.GetStateType(); }},
};

// Each field has a getter and a setter that fail with their own texts. DrmState is the type-2
// field; the other nine belong to type 1, so under either type one group must answer while the
// other refuses. Language and RegionTel take numbers, the rest strings.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get OSVersion.", [](Result& m) { m.GetOSVersion(); }},
    {"Unable to set OSVersion.", [](Result& m) { m.SetOSVersion(L"x"); }},
    {"Unable to get OSBuild.", [](Result& m) { m.GetOSBuild(); }},
    {"Unable to set OSBuild.", [](Result& m) { m.SetOSBuild(L"x"); }},
    {"Unable to get SvcPackVersion.", [](Result& m) { m.GetSvcPackVersion(); }},
    {"Unable to set SvcPackVersion.", [](Result& m) { m.SetSvcPackVersion(L"x"); }},
    {"Unable to get WindowsName.", [](Result& m) { m.GetWindowsName(); }},
    {"Unable to set WindowsName.", [](Result& m) { m.SetWindowsName(L"x"); }},
    {"Unable to get WindowsFullName.", [](Result& m) { m.GetWindowsFullName(); }},
    {"Unable to set WindowsFullName.", [](Result& m) { m.SetWindowsFullName(L"x"); }},
    {"Unable to get SvcPack.", [](Result& m) { m.GetSvcPack(); }},
    {"Unable to set SvcPack.", [](Result& m) { m.SetSvcPack(L"x"); }},
    {"Unable to get Language.", [](Result& m) { m.GetLanguage(); }},
    {"Unable to set Language.", [](Result& m) { m.SetLanguage(9); }},
    {"Unable to get RegionISO.", [](Result& m) { m.GetRegionISO(); }},
    {"Unable to set RegionISO.", [](Result& m) { m.SetRegionISO(L"x"); }},
    {"Unable to get RegionTel.", [](Result& m) { m.GetRegionTel(); }},
    {"Unable to set RegionTel.", [](Result& m) { m.SetRegionTel(9); }},
    {"Unable to get DrmState.", [](Result& m) { m.GetDrmState(); }},
    {"Unable to set DrmState.", [](Result& m) { m.SetDrmState(L"x"); }},
};

static_assert(std::is_same_v<decltype(&Request::GetStateType), const std::wstring& (Request::*)() const>);
// The two string getters pinned for the type-1 fields, this one and GetRegionISO, return a copy,
// unlike GetStateType on the request, which returns a reference.
static_assert(std::is_same_v<decltype(&Result::GetOSVersion), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetOSVersion), void (Result::*)(std::wstring)>);
// The other setters take their value by value, as SetOSVersion does.
static_assert(std::is_same_v<decltype(&Result::SetOSBuild), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::SetSvcPackVersion), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::SetWindowsName), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::SetWindowsFullName), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::SetSvcPack), void (Result::*)(std::wstring)>);
// Language and RegionTel are plain long values in both directions, which is why the bag holds them
// as Long entries and the script object as numbers.
static_assert(std::is_same_v<decltype(&Result::SetLanguage), void (Result::*)(long)>);
static_assert(std::is_same_v<decltype(&Result::GetRegionISO), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::GetRegionTel), long (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::GetLanguage), long (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetRegionTel), void (Result::*)(long)>);
static_assert(std::is_same_v<decltype(&Result::SetRegionISO), void (Result::*)(std::wstring)>);
// DrmState breaks the pattern of the type-1 strings: it is returned by const reference and set
// from one. A caller that needs the text beyond the next change to the message has to copy it.
static_assert(std::is_same_v<decltype(&Result::GetDrmState), const std::wstring& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetDrmState), void (Result::*)(const std::wstring&)>);

TEST(KIVSystemInfo, Identity)
{
    // Names and identifiers are written out as literals, so a change to either in the classes
    // shows up as a failure here.
    ExpectIdentities({
        {"CTarselMessageQuerySystemInfo", "{15D5D069-ADD9-47A0-8A00-B20476C6A12C}", ReadId<Request>},
        {"CTarselMessageQuerySystemInfoResult", "{050333D4-53D8-4B33-B5E3-1B6AAF2067AF}", ReadId<Result>},
    });
}

TEST(KIVSystemInfo, Request)
{
    const std::string tag = "QuerySystemInfo";
    // Type 1 is a bare query: its bag has only key 0 and its script constructor takes a single
    // argument. Type 2 adds the state type under key 10, with a character outside ASCII to
    // exercise the string conversion. Types 0 and 3 lie on either side of the valid range and keep
    // nothing but the type.
    const Case<Request> cases[] = {
        {.name = "type 1",
         .make = [] { return Request(Request::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 2, a state type",
         .make = [] { return Request(Request::Type2, L"DRM\u00b7state"); },
         .bag = {Long(0, 2), Text(10, "DRM\u00b7state")},
         .script = Constructed(tag, {2, "DRM\u00b7state"}),
         .argumentNames = {"StateType"},
         .carries = {"StateType"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 3", .make = [] { return Retyped(Request(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageQuerySystemInfo.cpp"});
    // The accessor table only shows that the getter does not throw; this compares the text it
    // returns.
    EXPECT_EQ(Request(Request::Type2, L"s").GetStateType(), L"s");
}

// Builds a filled type-1 result for the Result test and for the test that switches to type 2. The
// type comes first, since the nine setters refuse to work under any type but 1.
Result OperatingSystem()
{
    Result r = ResultOfType<Result>(1, 0, "fine");
    r.SetOSVersion(L"5.1");
    r.SetOSBuild(L"2600");
    // The service pack appears twice, as "3.0" here and as "Service Pack 3" in SvcPack. Keeping
    // the two texts different reveals a mix-up between keys 12 and 15; the two Windows names
    // differ for the same reason.
    r.SetSvcPackVersion(L"3.0");
    r.SetWindowsName(L"XP");
    r.SetWindowsFullName(L"XP Professional");
    r.SetSvcPack(L"Service Pack 3");
    r.SetLanguage(1036);
    r.SetRegionISO(L"FR");
    r.SetRegionTel(33);
    return r;
}

TEST(KIVSystemInfo, Result)
{
    const std::string tag = "QuerySystemInfoResultByType";
    // Type 1 fills keys 10 to 18 and type 2 uses only 19, so no key means two things. The numbers
    // among the type-1 fields are Language under 16 and RegionTel under 18. A result of type 0, 3
    // or -1 still writes its code and string, unlike a request outside its range, which writes the
    // type alone.
    const Case<Result> cases[] = {
        {.name = "type 1, the operating system and locale",
         .make = OperatingSystem,
         .bag = ResultBag(1,
                          0,
                          "fine",
                          {Text(10, "5.1"),
                           Text(11, "2600"),
                           Text(12, "3.0"),
                           Text(13, "XP"),
                           Text(14, "XP Professional"),
                           Text(15, "Service Pack 3"),
                           Long(16, 1036),
                           Text(17, "FR"),
                           Long(18, 33)}),
         .script = ResultObject(tag,
                                1,
                                0,
                                "fine",
                                {{"OSVersion", "5.1"},
                                 {"OSBuild", "2600"},
                                 {"SvcPackVersion", "3.0"},
                                 {"WindowsName", "XP"},
                                 {"WindowsFullName", "XP Professional"},
                                 {"SvcPack", "Service Pack 3"},
                                 {"Language", 1036},
                                 {"RegionISO", "FR"},
                                 {"RegionTel", 33}}),
         .carries = {"OSVersion",
                     "OSBuild",
                     "SvcPackVersion",
                     "WindowsName",
                     "WindowsFullName",
                     "SvcPack",
                     "Language",
                     "RegionISO",
                     "RegionTel"}},
        {.name = "type 2, the rights state, from its request",
         .make =
             [] {
                 // The result must get type 2 from the request, or SetDrmState would throw. The
                 // request's StateType "s" stays behind: the expected bag has DrmState under key
                 // 19 and no other field.
                 Request request(Request::Type2, L"s");
                 Result r(request);
                 r.SetDrmState(L"\u00e4ctive");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Text(19, "\u00e4ctive")}),
         .script = ResultObject(tag, 2, 0, "", {{"DrmState", "\u00e4ctive"}}),
         .carries = {"DrmState"}},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 3", .make = [] { return ResultOfType<Result>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageQuerySystemInfo.cpp"});

    // The type-1 getters answer under type 1.
    const Result os = OperatingSystem();
    // Nine different values are read back through a const result, so a getter that returns its
    // neighbour's field fails here.
    EXPECT_EQ(os.GetOSVersion(), L"5.1");
    EXPECT_EQ(os.GetOSBuild(), L"2600");
    EXPECT_EQ(os.GetSvcPackVersion(), L"3.0");
    EXPECT_EQ(os.GetWindowsName(), L"XP");
    EXPECT_EQ(os.GetWindowsFullName(), L"XP Professional");
    EXPECT_EQ(os.GetSvcPack(), L"Service Pack 3");
    EXPECT_EQ(os.GetLanguage(), 1036);
    EXPECT_EQ(os.GetRegionISO(), L"FR");
    EXPECT_EQ(os.GetRegionTel(), 33);
}

TEST(KIVSystemInfo, RightsStateLeavesTheOperatingSystemAsItWas)
{
    // All nine type-1 fields are filled before the switch, so a read that cleared or overwrote any
    // of them would be noticed.
    Result r = OperatingSystem();
    // The read changes the type from 1 to 2, the code from 0 to 1 and the string from "fine" to
    // "r", and sets DrmState.
    FromScript(r, Plain({{"msgType", 2}, {"Result", 1}, {"ResultString", "r"}, {"DrmState", "d"}}));
    EXPECT_EQ(r.GetDrmState(), L"d");
    EXPECT_EQ(r.GetResult(), 1);
    // Going back to type 1 brings the nine fields into the bag again, with the values from
    // OperatingSystem. The code 1 and the string "r" are the ones from the script, because those
    // two are shared by all types and not kept per type. DrmState was set but must not appear,
    // since type 1 does not carry it.
    EXPECT_EQ(BagOf(Retyped(r, 1)),
              ResultBag(1,
                        1,
                        "r",
                        {Text(10, "5.1"),
                         Text(11, "2600"),
                         Text(12, "3.0"),
                         Text(13, "XP"),
                         Text(14, "XP Professional"),
                         Text(15, "Service Pack 3"),
                         Long(16, 1036),
                         Text(17, "FR"),
                         Long(18, 33)}));
    // Language and RegionTel read zero until set.
    EXPECT_EQ(ResultOfType<Result>(1).GetLanguage(), 0);
    // The getter may be called on a fresh result, so the number needs a defined starting value; an
    // uninitialised long could hold anything.
    EXPECT_EQ(ResultOfType<Result>(1).GetRegionTel(), 0);
}

}  // namespace
