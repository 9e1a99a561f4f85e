// Connected-device information query and its result.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageQueryConnectedDeviceInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageQueryConnectedDeviceInfo;
using Result = CTarselMessageQueryConnectedDeviceInfoResult;

// Exercises a query and its result, which are separate classes with their own type numbers, case
// tables and accessor lists. A request of type 2 names a device, and a result built from it takes
// over the type, after which the setters for that type's fields can be used. A result writes its
// type, result code and result text under keys 0, 1 and 2, with the fields of its type from key 10
// on. The last test reads a bag and then a script object into the same result to show that lists
// grow from one and are replaced by the other.
const std::vector<std::string> kConstructors{"QueryConnectedDeviceInfo", "QueryConnectedDeviceInfoResultByType"};

const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get DeviceName.", [](Request& m) { m.GetDeviceName(); }},
};

// Set and Push on the name list are refused with the same text, so the message alone does not tell
// which of them was called.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get DeviceNameVec.", [](Result& m) { m.GetDeviceNameVec(); }},
    {"Unable to set DeviceNameVec.", [](Result& m) { m.SetDeviceNameVec({L"x"}); }},
    {"Unable to set DeviceNameVec.", [](Result& m) { m.PushDeviceNameVec(L"x"); }},
    {"Unable to get FriendlyName.", [](Result& m) { m.GetFriendlyName(); }},
    {"Unable to set FriendlyName.", [](Result& m) { m.SetFriendlyName(L"x"); }},
    {"Unable to get CategoryName.", [](Result& m) { m.GetCategoryName(); }},
    {"Unable to set CategoryName.", [](Result& m) { m.SetCategoryName(L"x"); }},
    {"Unable to get DeviceID.", [](Result& m) { m.GetDeviceID(); }},
    {"Unable to set DeviceID.", [](Result& m) { m.SetDeviceID(L"x"); }},
};

// The request returns the name by value, and so do the string getters of the result. The list
// getter below is the exception: it returns a const reference, which is valid only as long as the
// result it came from.
static_assert(std::is_same_v<decltype(&Request::GetDeviceName), std::wstring (Request::*)() const>);
static_assert(
    std::is_same_v<decltype(&Result::GetDeviceNameVec), const std::vector<std::wstring>& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetDeviceNameVec), void (Result::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&Result::PushDeviceNameVec), void (Result::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Result::GetFriendlyName), std::wstring (Result::*)() const>);
// The string setters take their argument by value, while the list setter and Push take const
// references. The exact comparison makes a switch between these forms a build error even though
// callers would still compile.
static_assert(std::is_same_v<decltype(&Result::SetFriendlyName), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetCategoryName), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetCategoryName), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetDeviceID), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetDeviceID), void (Result::*)(std::wstring)>);

TEST(KIVConnectedDeviceInfo, Identity)
{
    // The class names and identifiers are literal expected values, one pair for the request and
    // another for the result, so neither may borrow the other's.
    ExpectIdentities({
        {"CTarselMessageQueryConnectedDeviceInfo", "{C4B93FEE-8AFA-4E19-B0E2-F3A8866B108D}", ReadId<Request>},
        {"CTarselMessageQueryConnectedDeviceInfoResult", "{561262EF-0DE1-47BF-B8D7-0012623F150C}", ReadId<Result>},
    });
}

TEST(KIVConnectedDeviceInfo, Request)
{
    const std::string tag = "QueryConnectedDeviceInfo";
    // DeviceName belongs to type 2 alone. The neighbours on both sides of the valid range, 0 and
    // 3, and the default type -1 write just key 0.
    const Case<Request> cases[] = {
        {.name = "type 1",
         .make = [] { return Request(Request::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed(tag, {1})},
        {.name = "type 2, a device",
         .make = [] { return Request(Request::Type2, L"Ger\u00e4t 1"); },
         .bag = {Long(0, 2), Text(10, "Ger\u00e4t 1")},
         .script = Constructed(tag, {2, "Ger\u00e4t 1"}),
         .argumentNames = {"DeviceName"},
         .carries = {"DeviceName"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 3", .make = [] { return Retyped(Request(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageQueryConnectedDeviceInfo.cpp"});
    EXPECT_EQ(Request(Request::Type2, L"d").GetDeviceName(), L"d");
}

TEST(KIVConnectedDeviceInfo, Result)
{
    // The script constructor of the result has ByType at the end of its name, unlike the C++
    // class, and matches the second entry of kConstructors.
    const std::string tag = "QueryConnectedDeviceInfoResultByType";
    const Case<Result> cases[] = {
        {.name = "type 1, device names",
         .make =
             [] {
                 // Code 3 and the text "three" go to keys 1 and 2. Set stores a and b, Push adds c
                 // after them, and key 10 then holds the three names in that order.
                 Result r = ResultOfType<Result>(1, 3, "three");
                 r.SetDeviceNameVec({L"a", L"b"});
                 r.PushDeviceNameVec(L"c");
                 return r;
             },
         .bag = ResultBag(1, 3, "three", {Vector(10, VT_BSTR, {"a", "b", "c"})}),
         .script = ResultObject(tag, 1, 3, "three", {{"DeviceNameVec", Array({"a", "b", "c"})}}),
         .carries = {"DeviceNameVec"}},
        {.name = "type 1, no device",
         .make = [] { return ResultOfType<Result>(1); },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_EMPTY, {})}),
         .script = ResultObject(tag, 1, 0, "", {{"DeviceNameVec", Array({})}}),
         .carries = {"DeviceNameVec"}},
        {.name = "type 2, one device's names, from its request",
         .make =
             [] {
                 // The result gets type 2 from the request, with code 0 and an empty text, so the
                 // three setters below are accepted at once. The requested name "d" is not copied:
                 // the expected bag has keys 11 to 13 and no device name.
                 Request request(Request::Type2, L"d");
                 Result r(request);
                 r.SetFriendlyName(L"Spieler \u266b");
                 r.SetCategoryName(L"Player");
                 r.SetDeviceID(L"USB\\VID_1");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Text(11, "Spieler \u266b"), Text(12, "Player"), Text(13, "USB\\VID_1")}),
         .script =
             ResultObject(tag,
                          2,
                          0,
                          "",
                          {{"FriendlyName", "Spieler \u266b"}, {"CategoryName", "Player"}, {"DeviceID", "USB\\VID_1"}}),
         .carries = {"FriendlyName", "CategoryName", "DeviceID"}},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 3", .make = [] { return ResultOfType<Result>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageQueryConnectedDeviceInfo.cpp"});

    // The getters answer under the type that carries their field.
    Result device = ResultOfType<Result>(2);
    // Three different values make sure that no getter returns its neighbour's field.
    device.SetFriendlyName(L"f");
    device.SetCategoryName(L"c");
    device.SetDeviceID(L"d");
    EXPECT_EQ(device.GetFriendlyName(), L"f");
    EXPECT_EQ(device.GetCategoryName(), L"c");
    EXPECT_EQ(device.GetDeviceID(), L"d");
}

TEST(KIVConnectedDeviceInfo, BagAppendsNamesWhileScriptReplacesThem)
{
    Result r = ResultOfType<Result>(1);
    r.PushDeviceNameVec(L"old");
    {
        // The bag repeats the layout of a full result, with type, code and text ahead of the list.
        // The text under key 2 is added as a narrow string, whereas the names are wide.
        OwnedBag bag;
        bag.info.AddLongValue(0, 1);
        bag.info.AddLongValue(1, 0);
        bag.info.AddStringValue(2, "");
        bag.info.AddWStringVector(10, {L"n"});
        EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
    }
    // The name pushed before the read stays in front, so reading a bag into a used result adds to
    // what it has. Start from a fresh result to get just the bag's names.
    EXPECT_EQ(r.GetDeviceNameVec(), (std::vector<std::wstring>{L"old", L"n"}));
    // An empty array counts as a value here and clears the list. A read that appended would leave
    // "old" and "n" in place.
    FromScript(r, Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"DeviceNameVec", Array({})}}));
    EXPECT_TRUE(r.GetDeviceNameVec().empty());

    // A copy carries the names and the result code.
    r.SetDeviceNameVec({L"x"});
    // The script read above left type 1, code 0 and an empty text. Changing the code to 4 gives
    // the copy a value that a newly built result would not have.
    r.SetResult(4);
    const Result copy(r);
    EXPECT_EQ(copy.GetDeviceNameVec(), (std::vector<std::wstring>{L"x"}));
    // Comparing whole bags covers the type and the empty result text as well, which the getter
    // check above does not reach.
    EXPECT_EQ(BagOf(copy), ResultBag(1, 4, "", {Vector(10, VT_BSTR, {"x"})}));
}

}  // namespace
