// Device information request, its result, and the device information notice.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceInformation.h"
#include "Messages/DeviceMessages/TarselMessageDeviceInformationNotifyAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageDeviceInformation;
using R = CTarselMessageDeviceInformationResult;
using N = CTarselMessageDeviceInformationNotifyAsync;

// One list serves the request, the result and the notice, and each RunCases call below gets all
// three names. The result's script name carries the ending ByType, which its class name lacks, so
// its tag cannot be derived from the class.
const std::vector<std::string> kConstructors{
    "DeviceInformation", "DeviceInformationResultByType", "DeviceInformationNotifyAsync"};

// A const on a returned value is part of the function type. Here const long and long count as
// different, and dropping the const from a getter breaks its line.
static_assert(std::is_same_v<decltype(&M::GetDeviceID), const long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetFirmwareID), const std::wstring (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetDeviceType), const long (M::*)() const>);
// The list getters of the result hand out a reference that can be written through, and the setters
// take a non-const reference. A caller therefore has to pass a named vector; a temporary does not
// bind.
static_assert(std::is_same_v<decltype(&R::GetSupportedFormats), std::vector<long>& (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetSupportedFormats), void (R::*)(std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::PushSupportedFormats), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetSupportedBitrates), std::vector<float>& (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetSupportedBitrates), void (R::*)(std::vector<float>&)>);
static_assert(std::is_same_v<decltype(&R::PushSupportedBitrates), void (R::*)(const float&)>);
// The result's getters are not const, unlike those of the request and the notice, so a const
// result cannot be read through them.
static_assert(std::is_same_v<decltype(&R::GetCapacity), double (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetCapacity), void (R::*)(double)>);
static_assert(std::is_same_v<decltype(&R::GetMarlinDeviceType), std::wstring (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetMarlinDeviceType), void (R::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&R::GetDeviceCaps), long (R::*)()>);
static_assert(std::is_same_v<decltype(&N::GetCapacity), const double (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetUserDeviceName), const std::wstring (N::*)() const>);

// Request, result and notice each have an identifier of their own. The literals pair each class
// with its own, so two that were swapped would fail here.
TEST(DeviceInformation, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDeviceInformation", "{0331D7A3-EA55-489C-ADDE-9F955E1DE3AD}", ReadId<M>},
        {"CTarselMessageDeviceInformationResult", "{A064EE84-591F-4282-9776-2E5163C95B53}", ReadId<R>},
        {"CTarselMessageDeviceInformationNotifyAsync", "{F917FE40-57BE-4E61-9204-41198BB3869C}", ReadId<N>},
    });
}

// GetDeviceID is in this list, unlike in the content-management tests. Type 11 names the device by
// firmware and has no DeviceID, so the getter tests the type, and DeviceID stands in the carries
// list of types 1 to 10.
const std::vector<Accessor<M>> kRequestAccessors{
    {"Unable to get DeviceID.", [](M& m) { m.GetDeviceID(); }},
    {"Unable to get FirmwareID.", [](M& m) { m.GetFirmwareID(); }},
    {"Unable to get Format.", [](M& m) { m.GetFormat(); }},
    {"Unable to get Codec.", [](M& m) { m.GetCodec(); }},
    {"Unable to get UserDeviceName.", [](M& m) { m.GetUserDeviceName(); }},
    {"Unable to get Path.", [](M& m) { m.GetPath(); }},
    {"Unable to get Region.", [](M& m) { m.GetRegion(); }},
    {"Unable to get DeviceType.", [](M& m) { m.GetDeviceType(); }},
};

// Types 1, 2, 5, 6 and 8 take the device alone and differ just by the type number; the others add
// their own fields. Types 12 and 0 are built from a type 1 message with DeviceID 7, but that value
// does not reach the bag, because the type decides what is written.
TEST(DeviceInformation, Request)
{
    const std::string tag = "DeviceInformation";
    // Several types share one argument shape, and the type picks the field. M(Type3, 7, 12) puts
    // 12 into Format at key 12, while M(Type10, 7, 49) puts 49 into Region at key 16. Texts go the
    // same way: to UserDeviceName at key 14 for type 7, to Path at key 15 for type 9. A new type
    // with one of these shapes has to be told apart in the same manner.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, 7); },
         .bag = {Long(0, 1), Long(10, 7)},
         .script = Constructed(tag, {1, 7}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        {.name = "type 2",
         .make = [] { return M(M::Type2, -3); },
         .bag = {Long(0, 2), Long(10, -3)},
         .script = Constructed(tag, {2, -3}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        {.name = "type 5",
         .make = [] { return M(M::Type5, 5); },
         .bag = {Long(0, 5), Long(10, 5)},
         .script = Constructed(tag, {5, 5}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        {.name = "type 6",
         .make = [] { return M(M::Type6, 6); },
         .bag = {Long(0, 6), Long(10, 6)},
         .script = Constructed(tag, {6, 6}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        {.name = "type 8",
         .make = [] { return M(M::Type8, 8); },
         .bag = {Long(0, 8), Long(10, 8)},
         .script = Constructed(tag, {8, 8}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        {.name = "type 3",
         .make = [] { return M(M::Type3, 7, 12); },
         .bag = {Long(0, 3), Long(10, 7), Long(12, 12)},
         .script = Constructed(tag, {3, 7, 12}),
         .argumentNames = {"DeviceID", "Format"},
         .carries = {"DeviceID", "Format"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, 7, 12, 13); },
         .bag = {Long(0, 4), Long(10, 7), Long(12, 12), Long(13, 13)},
         .script = Constructed(tag, {4, 7, 12, 13}),
         .argumentNames = {"DeviceID", "Format", "Codec"},
         .carries = {"DeviceID", "Format", "Codec"}},
        {.name = "type 7",
         .make = [] { return M(M::Type7, 7, L"Mein Ger\u00e4t"); },
         .bag = {Long(0, 7), Long(10, 7), Text(14, "Mein Ger\u00e4t")},
         .script = Constructed(tag, {7, 7, "Mein Ger\u00e4t"}),
         .argumentNames = {"DeviceID", "UserDeviceName"},
         .carries = {"DeviceID", "UserDeviceName"}},
        {.name = "type 9",
         .make = [] { return M(M::Type9, 7, L"\\Music\\a.wma"); },
         .bag = {Long(0, 9), Long(10, 7), Text(15, "\\Music\\a.wma")},
         .script = Constructed(tag, {9, 7, "\\Music\\a.wma"}),
         .argumentNames = {"DeviceID", "Path"},
         .carries = {"DeviceID", "Path"}},
        {.name = "type 10",
         .make = [] { return M(M::Type10, 7, 49); },
         .bag = {Long(0, 10), Long(10, 7), Long(16, 49)},
         .script = Constructed(tag, {10, 7, 49}),
         .argumentNames = {"DeviceID", "Region"},
         .carries = {"DeviceID", "Region"}},
        // Named by firmware and device type: no key 10.
        {.name = "type 11",
         .make = [] { return M(M::Type11, L"FW-01", 3); },
         .bag = {Long(0, 11), Text(11, "FW-01"), Long(17, 3)},
         .script = Constructed(tag, {11, "FW-01", 3}),
         .argumentNames = {"FirmwareID", "DeviceType"},
         .carries = {"FirmwareID", "DeviceType"}},
        {.name = "type 12", .make = [] { return Retyped(M(M::Type1, 7), 12); }, .bag = {Long(0, 12)}},
        {.name = "type 0", .make = [] { return Retyped(M(M::Type1, 7), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceInformation.cpp"});

    // The getters test the type, so each field has to be read from a message whose type carries
    // it; that is why no single object serves for all the checks.
    const M byFirmware(M::Type11, L"FW-01", 3);
    EXPECT_EQ(byFirmware.GetFirmwareID(), L"FW-01");
    EXPECT_EQ(byFirmware.GetDeviceType(), 3);
    // Type 4 is the one request type with a Codec. The values 7, 12 and 13 all differ, so a mix-up
    // of DeviceID, Format and Codec would show.
    const M byCodec(M::Type4, 7, 12, 13);
    EXPECT_EQ(byCodec.GetDeviceID(), 7);
    EXPECT_EQ(byCodec.GetFormat(), 12);
    EXPECT_EQ(byCodec.GetCodec(), 13);
    EXPECT_EQ(M(M::Type10, 7, 49).GetRegion(), 49);
    EXPECT_EQ(M(M::Type9, 7, L"p").GetPath(), L"p");
    EXPECT_EQ(M(M::Type7, 7, L"n").GetUserDeviceName(), L"n");
}

// Each result field has a getter and a setter that test the type. The three list fields also have
// a push method, which reports with the setter's text, so the same text stands in two rows and
// both are needed.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get SupportedFormats.", [](R& r) { r.GetSupportedFormats(); }},
    {"Unable to set SupportedFormats.",
     [](R& r) {
         // The vector needs a name because the setter takes a non-const reference.
         std::vector<long> v{1};
         r.SetSupportedFormats(v);
     }},
    {"Unable to set SupportedFormats.", [](R& r) { r.PushSupportedFormats(1); }},
    {"Unable to get SupportedCodecs.", [](R& r) { r.GetSupportedCodecs(); }},
    {"Unable to set SupportedCodecs.",
     [](R& r) {
         std::vector<long> v{1};
         r.SetSupportedCodecs(v);
     }},
    {"Unable to set SupportedCodecs.", [](R& r) { r.PushSupportedCodecs(1); }},
    {"Unable to get SupportedBitrates.", [](R& r) { r.GetSupportedBitrates(); }},
    {"Unable to set SupportedBitrates.",
     [](R& r) {
         // The braces make one element of value 1, not a vector of a given size. The constant fits
         // a float exactly, so the conversion is allowed inside braces.
         std::vector<float> v{1};
         r.SetSupportedBitrates(v);
     }},
    {"Unable to set SupportedBitrates.", [](R& r) { r.PushSupportedBitrates(1); }},
    {"Unable to get MarlinDeviceType.", [](R& r) { r.GetMarlinDeviceType(); }},
    {"Unable to set MarlinDeviceType.", [](R& r) { r.SetMarlinDeviceType(L"x"); }},
    {"Unable to get Capacity.", [](R& r) { r.GetCapacity(); }},
    {"Unable to set Capacity.", [](R& r) { r.SetCapacity(1); }},
    {"Unable to get AvailableBytes.", [](R& r) { r.GetAvailableBytes(); }},
    {"Unable to set AvailableBytes.", [](R& r) { r.SetAvailableBytes(1); }},
    {"Unable to get DeviceType.", [](R& r) { r.GetDeviceType(); }},
    {"Unable to set DeviceType.", [](R& r) { r.SetDeviceType(1); }},
    {"Unable to get DeviceCaps.", [](R& r) { r.GetDeviceCaps(); }},
    {"Unable to set DeviceCaps.", [](R& r) { r.SetDeviceCaps(1); }},
    {"Unable to get DeviceOriginalName.", [](R& r) { r.GetDeviceOriginalName(); }},
    {"Unable to set DeviceOriginalName.", [](R& r) { r.SetDeviceOriginalName(L"x"); }},
    {"Unable to get FirmwareDeviceID.", [](R& r) { r.GetFirmwareDeviceID(); }},
    {"Unable to set FirmwareDeviceID.", [](R& r) { r.SetFirmwareDeviceID(L"x"); }},
    {"Unable to get FirmwareVersion.", [](R& r) { r.GetFirmwareVersion(); }},
    {"Unable to set FirmwareVersion.", [](R& r) { r.SetFirmwareVersion(L"x"); }},
    {"Unable to get UserDeviceName.", [](R& r) { r.GetUserDeviceName(); }},
    {"Unable to set UserDeviceName.", [](R& r) { r.SetUserDeviceName(L"x"); }},
    {"Unable to get StateXml.", [](R& r) { r.GetStateXml(); }},
    {"Unable to set StateXml.", [](R& r) { r.SetStateXml(L"x"); }},
    {"Unable to get Format.", [](R& r) { r.GetFormat(); }},
    {"Unable to set Format.", [](R& r) { r.SetFormat(1); }},
    {"Unable to get Codec.", [](R& r) { r.GetCodec(); }},
    {"Unable to set Codec.", [](R& r) { r.SetCodec(1); }},
    {"Unable to get Bitrate.", [](R& r) { r.GetBitrate(); }},
    {"Unable to set Bitrate.", [](R& r) { r.SetBitrate(1); }},
};

// Fills all nine fields of a type 1 result. The setters are called in another order than the bag
// lists the fields: DeviceCaps is set fifth but is expected last. The order in the bag therefore
// comes from the class and not from the calls.
R Description()
{
    // The type has to be there before the fields, since the setters test it.
    R r = ResultOfType<R>(1, 0, "ok");
    r.SetMarlinDeviceType(L"mdt");
    // The value is 2 to the power of 32 plus a half. Neither a 32-bit integer nor a float can hold
    // it, while a double does so exactly, so a narrower step on the way to the bag or the script
    // would change it. The next value, 2 to the power of 30 plus a quarter, would lose its
    // fraction in the same way.
    r.SetCapacity(4294967296.5);
    r.SetAvailableBytes(1073741824.25);
    r.SetDeviceType(2);
    r.SetDeviceCaps(0x31);
    r.SetDeviceOriginalName(L"Player \u266b");
    r.SetFirmwareDeviceID(L"fwid");
    r.SetFirmwareVersion(L"1.02");
    r.SetUserDeviceName(L"Annas");
    return r;
}

// The three rates are exact in binary, so the float fields can be compared with the double
// literals in the expected bag and script without a tolerance. A rate such as 0.1 would not allow
// that.
R Bitrates()
{
    R r = ResultOfType<R>(4);
    r.PushSupportedBitrates(64.0f);
    r.PushSupportedBitrates(128.5f);
    r.PushSupportedBitrates(0.25f);
    return r;
}

// Type, result code and text lead each result bag, and the type decides what follows; types 6, 7,
// 9 and 10 add nothing. An unknown type differs from the request's here: type 12 still puts its
// code 2 and text x into the bag, where an unknown request leaves the type alone.
TEST(DeviceInformation, Result)
{
    const std::string tag = "DeviceInformationResultByType";
    // The keys belong to the class and cannot be carried over from the request. Key 10 is DeviceID
    // there and SupportedFormats here, and Format moves from key 12 to key 23. DeviceType is at 17
    // in the request and at 16 here.
    const Case<R> cases[] = {
        // The description in its own order: keys 19, 20, 21 before 18 and 17.
        {.name = "type 1",
         .make = Description,
         .bag = ResultBag(1,
                          0,
                          "ok",
                          {Text(13, "mdt"),
                           Double(14, 4294967296.5),
                           Double(15, 1073741824.25),
                           Long(16, 2),
                           Text(19, "fwid"),
                           Text(20, "1.02"),
                           Text(21, "Annas"),
                           Text(18, "Player \u266b"),
                           Long(17, 0x31)}),
         .script = ResultObject(tag,
                                1,
                                0,
                                "ok",
                                {{"MarlinDeviceType", "mdt"},
                                 {"Capacity", 4294967296.5},
                                 {"AvailableBytes", 1073741824.25},
                                 {"DeviceType", 2},
                                 {"FirmwareDeviceID", "fwid"},
                                 {"FirmwareVersion", "1.02"},
                                 {"UserDeviceName", "Annas"},
                                 {"DeviceOriginalName", "Player \u266b"},
                                 {"DeviceCaps", 0x31}}),
         .carries = {"MarlinDeviceType",
                     "Capacity",
                     "AvailableBytes",
                     "DeviceType",
                     "DeviceCaps",
                     "DeviceOriginalName",
                     "FirmwareDeviceID",
                     "FirmwareVersion",
                     "UserDeviceName"}},
        {.name = "type 2",
         .make =
             [] {
                 // The negative entry shows that the list keeps signed values on the way to the
                 // bag and the script.
                 R r = ResultOfType<R>(2);
                 std::vector<long> formats{1, 3, -2};
                 r.SetSupportedFormats(formats);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(10, VT_I4, {1, 3, -2})}),
         .script = ResultObject(tag, 2, 0, "", {{"SupportedFormats", Array({1, 3, -2})}}),
         .carries = {"SupportedFormats"}},
        {.name = "type 3",
         .make =
             [] {
                 // A failing result code does not hold back the fields of the type: the codec list
                 // goes out along with E_FAIL. Whether a list is present thus says nothing about
                 // success.
                 R r = ResultOfType<R>(3, E_FAIL, "none");
                 r.PushSupportedCodecs(9);
                 return r;
             },
         .bag = ResultBag(3, E_FAIL, "none", {Vector(11, VT_I4, {9})}),
         .script = ResultObject(tag, 3, E_FAIL, "none", {{"SupportedCodecs", Array({9})}}),
         .carries = {"SupportedCodecs"}},
        // Bitrates are 4-byte reals in the bag and numbers in the script array.
        {.name = "type 4",
         .make = Bitrates,
         .bag = ResultBag(4, 0, "", {Vector(12, VT_R4, {64.0, 128.5, 0.25})}),
         .script = ResultObject(tag, 4, 0, "", {{"SupportedBitrates", Array({64.0, 128.5, 0.25})}}),
         .carries = {"SupportedBitrates"}},
        // An empty vector is an entry without values.
        {.name = "type 4, no bitrates",
         .make = [] { return ResultOfType<R>(4); },
         .bag = ResultBag(4, 0, "", {Vector(12, VT_EMPTY, {})}),
         .script = ResultObject(tag, 4, 0, "", {{"SupportedBitrates", Array({})}}),
         .carries = {"SupportedBitrates"}},
        {.name = "type 5",
         .make =
             [] {
                 // Bitrate is a whole number here, stored as a long at key 25, unlike the list of
                 // type 4, which holds floats.
                 R r = ResultOfType<R>(5);
                 r.SetFormat(1);
                 r.SetCodec(2);
                 r.SetBitrate(128000);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Long(23, 1), Long(24, 2), Long(25, 128000)}),
         .script = ResultObject(tag, 5, 0, "", {{"Format", 1}, {"Codec", 2}, {"Bitrate", 128000}}),
         .carries = {"Format", "Codec", "Bitrate"}},
        {.name = "type 6",
         .make = [] { return ResultOfType<R>(6, 1, "r"); },
         .bag = ResultBag(6, 1, "r"),
         .script = ResultObject(tag, 6, 1, "r")},
        {.name = "type 7",
         .make = [] { return ResultOfType<R>(7); },
         .bag = ResultBag(7, 0, ""),
         .script = ResultObject(tag, 7, 0, "")},
        {.name = "type 9",
         .make = [] { return ResultOfType<R>(9); },
         .bag = ResultBag(9, 0, ""),
         .script = ResultObject(tag, 9, 0, "")},
        {.name = "type 10",
         .make = [] { return ResultOfType<R>(10); },
         .bag = ResultBag(10, 0, ""),
         .script = ResultObject(tag, 10, 0, "")},
        {.name = "type 8",
         .make =
             [] {
                 // Types 1 and 8 both carry UserDeviceName, at the same key 21. Type 8 has it as
                 // its single field after the code and text.
                 R r = ResultOfType<R>(8);
                 r.SetUserDeviceName(L"K\u00fcche");
                 return r;
             },
         .bag = ResultBag(8, 0, "", {Text(21, "K\u00fcche")}),
         .script = ResultObject(tag, 8, 0, "", {{"UserDeviceName", "K\u00fcche"}}),
         .carries = {"UserDeviceName"}},
        {.name = "type 11",
         .make =
             [] {
                 // The markup is carried as plain text: bag and script expect the same characters,
                 // with no escaping.
                 R r = ResultOfType<R>(11);
                 r.SetStateXml(L"<state/>");
                 return r;
             },
         .bag = ResultBag(11, 0, "", {Text(22, "<state/>")}),
         .script = ResultObject(tag, 11, 0, "", {{"StateXml", "<state/>"}}),
         .carries = {"StateXml"}},
        {.name = "type 12", .make = [] { return ResultOfType<R>(12, 2, "x"); }, .bag = ResultBag(12, 2, "x")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceInformation.cpp"});
}

// A result follows its request by type number, so the type of the request settles which accessors
// of the result can be used.
TEST(DeviceInformation, ResultFromItsRequestTakesTheTypeAlone)
{
    M request(M::Type3, 7, 12);
    R r(request);
    EXPECT_EQ(r.GetType(), 3);
    // Type 3 carries the codec list, so its getter answers, and the list starts empty. The
    // request's DeviceID 7 and Format 12 leave no trace in it.
    EXPECT_TRUE(r.GetSupportedCodecs().empty());
    // SupportedFormats belongs to type 2, so on this type 3 object its getter throws instead of
    // returning an empty list.
    EXPECT_THROW(r.GetSupportedFormats(), CTarselException);
}

TEST(DeviceInformation, VectorGettersHandOutTheFieldAndSettersCopy)
{
    R r = ResultOfType<R>(2);
    std::vector<long> formats{4, 5};
    r.SetSupportedFormats(formats);
    // This push comes after the set and must not reach the message. The setter takes a reference
    // but stores a copy, so the field stays at {4, 5} while the local vector has three entries.
    formats.push_back(6);
    EXPECT_EQ(r.GetSupportedFormats(), (std::vector<long>{4, 5}));
    // The getter returns the field itself, so a push through it changes the message without
    // calling PushSupportedFormats. Code that assigns the return value to a plain vector works on
    // a copy, and its changes do not come back.
    r.GetSupportedFormats().push_back(7);
    EXPECT_EQ(r.GetSupportedFormats(), (std::vector<long>{4, 5, 7}));
}

TEST(DeviceInformation, BitratesNarrowToFloatWhenReadFromScript)
{
    // The object starts with the default type. The msgType 4 in the script object is what makes
    // the bitrate list a field to be read, and it lets the getter answer afterwards.
    R r;
    FromScript(r,
               Plain({{"msgType", 4}, {"Result", 0}, {"ResultString", ""}, {"SupportedBitrates", Array({0.1, 96.0})}}));
    // 0.1 has no exact binary form, so the double 0.1 and the float 0.1f are different numbers.
    // The expected value is therefore the float, as the script number is narrowed when stored; 96
    // is the same in both.
    EXPECT_EQ(r.GetSupportedBitrates(), (std::vector<float>{0.1f, 96.0f}));
}

// In the notice the type matters less than in the other two classes: bag entries and DeviceID stay
// available for a type that has no constructor here, and just the script form depends on it.
TEST(DeviceInformation, Notice)
{
    const std::string tag = "DeviceInformationNotifyAsync";
    // The capacity of 8000000000 is beyond 32 bits and the half byte count has a fraction, so both
    // figures need a double all the way. The two rows without a script are those whose type is not
    // 1; the default row writes zeros instead of leaving the entries out.
    const Case<N> cases[] = {
        {.name = "type 1",
         .make = [] { return N(N::Type1, 4, 8000000000.0, 0.5); },
         .bag = {Long(0, 1), Long(10, 4), Double(11, 8000000000.0), Double(12, 0.5)},
         .script = Constructed(tag, {1, 4, 8000000000.0, 0.5}),
         .argumentNames = {"DeviceID", "Capacity", "AvailableBytes"}},
        // The bag carries the figures whatever the type; the script side knows type 1 alone.
        {.name = "type 2",
         .make = [] { return Retyped(N(N::Type1, 4, 2.0, 1.0), 2); },
         .bag = {Long(0, 2), Long(10, 4), Double(11, 2.0), Double(12, 1.0)}},
        {.name = "default",
         .make = [] { return N(); },
         .bag = {Long(0, -1), Long(10, 0), Double(11, 0.0), Double(12, 0.0)}},
    };
    // No accessor table is passed, and accordingly the rows name no carried fields.
    RunCases(cases, {.constructors = kConstructors});

    const N n(N::Type1, 4, 2.0, 1.0);
    EXPECT_EQ(n.GetDeviceID(), 4);
    EXPECT_EQ(n.GetCapacity(), 2.0);
    EXPECT_EQ(n.GetAvailableBytes(), 1.0);
    // The type 1 constructor takes no name and none of the bag entries holds one, so the field
    // stays at its empty start value.
    EXPECT_EQ(n.GetUserDeviceName(), L"");
    EXPECT_EQ(Retyped(N(N::Type1, 4, 2.0, 1.0), 9).GetDeviceID(), 4);
}

TEST(DeviceInformation, NoticeBagStopsAtTheFirstMissingFigure)
{
    // Key 11, the capacity, is left out while key 12 behind it is present. This makes the
    // difference between skipping a missing entry and stopping at it visible.
    OwnedBag bag;
    bag.info.AddLongValue(0, 5);
    bag.info.AddLongValue(10, 8);
    bag.info.AddDoubleValue(12, 3.0);
    // Starting with 1.0 in both figures lets an untouched field be told apart from a cleared one,
    // which would be 0, and from the 3.0 in the bag.
    N n(N::Type1, 1, 1.0, 1.0);
    EXPECT_EQ(n.SetMessageInfo(bag.info), E_FAIL);
    // Type and DeviceID come before the gap and are replaced, even for type 5, which has no
    // constructor case; reading the bag does not depend on the type.
    EXPECT_EQ(n.GetType(), 5);
    EXPECT_EQ(n.GetDeviceID(), 8);
    EXPECT_EQ(n.GetCapacity(), 1.0);
    // The 3.0 at key 12 is not taken, because the read ended at key 11. After E_FAIL the notice
    // mixes a new device with old figures.
    EXPECT_EQ(n.GetAvailableBytes(), 1.0);
}

}  // namespace
