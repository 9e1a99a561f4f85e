// Device mode test and device media requests with their results.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceMedia.h"
#include "Messages/DeviceMessages/TarselMessageDeviceQYMode.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Q = CTarselMessageDeviceQYMode;
using QR = CTarselMessageDeviceQYModeResult;
using D = CTarselMessageDeviceMedia;
using DR = CTarselMessageDeviceMediaResult;

// All four RunCases calls in this file get this same list. Its entries are the very tags that the
// tables pass to Constructed and ResultObject, so a renamed constructor has to change here and in
// the tables.
const std::vector<std::string> kConstructors{
    "DeviceQYMode", "DeviceQYModeResultByType", "DeviceMedia", "DeviceMediaResultByType"};

// These checks run at compile time, so a changed signature stops the build instead of failing a
// test. The comparison is exact: const long and long count as different return types in a member
// pointer, so dropping that const breaks the line.
static_assert(std::is_same_v<decltype(&Q::GetDeviceID), const long (Q::*)() const>);
static_assert(std::is_same_v<decltype(&Q::GetMode), const long (Q::*)() const>);
// Unlike the request's getters, the result's are pinned without a trailing const, so they can't be
// called on a const result.
static_assert(std::is_same_v<decltype(&QR::GetTestResult), bool (QR::*)()>);
static_assert(std::is_same_v<decltype(&QR::SetTestResult), void (QR::*)(bool)>);
static_assert(std::is_same_v<decltype(&D::GetDeviceID), const long (D::*)() const>);
static_assert(std::is_same_v<decltype(&DR::GetMediaType), long (DR::*)()>);
static_assert(std::is_same_v<decltype(&DR::SetMediaInserted), void (DR::*)(bool)>);

TEST(DeviceModeMedia, Identity)
{
    // Each row ties a class name and its id to ReadId instantiated for that same class. A copied
    // row needs all three parts changed.
    ExpectIdentities({
        {"CTarselMessageDeviceQYMode", "{AC1BB385-1D87-49A2-96EC-0D75EA1CAE38}", ReadId<Q>},
        {"CTarselMessageDeviceQYModeResult", "{0EF2A18E-2ED3-4C9D-9DA7-628070241806}", ReadId<QR>},
        {"CTarselMessageDeviceMedia", "{9CA6206A-80DA-4474-9D7D-24BA6CD32ACC}", ReadId<D>},
        {"CTarselMessageDeviceMediaResult", "{4B131E10-0813-4B6B-B858-793CCE8F9169}", ReadId<DR>},
    });
}

TEST(DeviceModeMedia, QYMode)
{
    // The value read is thrown away; the entry pairs the call with its message text. Mode is the
    // name that type 2 lists under carries below.
    const Accessor<Q> getMode{"Unable to get Mode.", [](Q& m) { m.GetMode(); }};
    // Key 0 holds the type, key 10 the device and key 11 the mode. Type 3 starts as a full type 2
    // message with device 4 and mode 9, yet its bag is expected to hold the type alone: an unknown
    // type drops the other fields on writing. A default message has type -1.
    const Case<Q> cases[] = {
        {.name = "type 1",
         .make = [] { return Q(Q::Type1, 4); },
         .bag = {Long(0, 1), Long(10, 4)},
         .script = Constructed("DeviceQYMode", {1, 4}),
         .argumentNames = {"DeviceID"}},
        {.name = "type 2",
         .make = [] { return Q(Q::Type2, 4, 9); },
         .bag = {Long(0, 2), Long(10, 4), Long(11, 9)},
         .script = Constructed("DeviceQYMode", {2, 4, 9}),
         .argumentNames = {"DeviceID", "Mode"},
         .carries = {"Mode"}},
        {.name = "type 3", .make = [] { return Retyped(Q(Q::Type2, 4, 9), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Q(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = {getMode},
              .file = "Messages/DeviceMessages/TarselMessageDeviceQYMode.cpp"});
    EXPECT_EQ(Q(Q::Type2, 4, 9).GetMode(), 9);
    EXPECT_EQ(Q(Q::Type1, 4).GetDeviceID(), 4);
    // The device stays readable under a type that nothing else here uses: retyping to 8 still
    // gives 4, although a bag written for an unknown type leaves the device out.
    EXPECT_EQ(Retyped(Q(Q::Type1, 4), 8).GetDeviceID(), 4);

    const std::vector<Accessor<QR>> testResult{
        {"Unable to get TestResult.", [](QR& r) { r.GetTestResult(); }},
        {"Unable to set TestResult.", [](QR& r) { r.SetTestResult(true); }},
    };
    const std::string tag = "DeviceQYModeResultByType";
    // Only type 1 has TestResult, at key 10 after the base result values. The "nein" case never
    // calls SetTestResult and expects false, which pins the flag's starting value. Types 2, 3 and
    // the default expect just the base values.
    const Case<QR> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 // No type is given to the result itself; the expected ResultBag(1, ...) shows
                 // that it takes type 1 from the request. The request ends with the lambda, so the
                 // returned result must stand without it.
                 Q request(Q::Type1, 4);
                 QR r(request);
                 r.SetResult(0);
                 r.SetTestResult(true);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Bool(10, true)}),
         .script = ResultObject(tag, 1, 0, "", {{"TestResult", true}}),
         .carries = {"TestResult"}},
        {.name = "type 1, false",
         .make = [] { return ResultOfType<QR>(1, 5, "nein"); },
         .bag = ResultBag(1, 5, "nein", {Bool(10, false)}),
         .script = ResultObject(tag, 1, 5, "nein", {{"TestResult", false}}),
         .carries = {"TestResult"}},
        {.name = "type 2",
         .make = [] { return ResultOfType<QR>(2, 0, "ok"); },
         .bag = ResultBag(2, 0, "ok"),
         .script = ResultObject(tag, 2, 0, "ok")},
        {.name = "type 3", .make = [] { return ResultOfType<QR>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return QR(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results,
             {.constructors = kConstructors,
              .accessors = testResult,
              .file = "Messages/DeviceMessages/TarselMessageDeviceQYMode.cpp"});
}

TEST(DeviceModeMedia, Media)
{
    using E = D::CTarselMessageDeviceMediaMessageType;
    // The default case differs from that of DeviceQYMode: here key 10 is expected even for type
    // -1, with device 0, because writing the device doesn't depend on the type.
    const Case<D> cases[] = {
        {.name = "type 1",
         .make = [] { return D(D::Type1, 6); },
         .bag = {Long(0, 1), Long(10, 6)},
         .script = Constructed("DeviceMedia", {1, 6}),
         .argumentNames = {"DeviceID"}},
        {.name = "type 2",
         .make = [] { return D(D::Type2, 6); },
         .bag = {Long(0, 2), Long(10, 6)},
         .script = Constructed("DeviceMedia", {2, 6}),
         .argumentNames = {"DeviceID"}},
        // The bag carries the device whatever the type; the script side knows types 1 and 2.
        {.name = "type 3", .make = [] { return D(static_cast<E>(3), 6); }, .bag = {Long(0, 3), Long(10, 6)}},
        {.name = "default", .make = [] { return D(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    // No accessors are handed over, as the one getter checked here, GetDeviceID, also works for
    // type 3, as the next line shows.
    RunCases(cases, {.constructors = kConstructors});
    EXPECT_EQ(D(static_cast<E>(3), 6).GetDeviceID(), 6);

    OwnedBag noDevice;
    // The bag has a type but no key 10, so the load must fail.
    noDevice.info.AddLongValue(0, 7);
    D d(D::Type1, 6);
    EXPECT_EQ(d.SetMessageInfo(noDevice.info), E_FAIL);
    // A failed load is not rolled back: the type is already 7 from the bag, while the device keeps
    // its old 6. A caller that sees E_FAIL can't count on the message being unchanged.
    EXPECT_EQ(d.GetType(), 7);
    EXPECT_EQ(d.GetDeviceID(), 6);

    const std::vector<Accessor<DR>> all{
        {"Unable to get MediaType.", [](DR& r) { r.GetMediaType(); }},
        {"Unable to set MediaType.", [](DR& r) { r.SetMediaType(1); }},
        {"Unable to get MediaInserted.", [](DR& r) { r.GetMediaInserted(); }},
        {"Unable to set MediaInserted.", [](DR& r) { r.SetMediaInserted(true); }},
        {"Unable to get MediaWriteProtected.", [](DR& r) { r.GetMediaWriteProtected(); }},
        {"Unable to set MediaWriteProtected.", [](DR& r) { r.SetMediaWriteProtected(true); }},
    };
    const std::string tag = "DeviceMediaResultByType";
    // The types split the fields between them: type 1 has MediaType at key 10, type 2 has the two
    // flags at keys 11 and 12, and type 3 has none of them.
    const Case<DR> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 D request(D::Type1, 6);
                 DR r(request);
                 r.SetResult(0);
                 r.SetMediaType(3);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 3)}),
         .script = ResultObject(tag, 1, 0, "", {{"MediaType", 3}}),
         .carries = {"MediaType"}},
        {.name = "type 2",
         .make =
             [] {
                 DR r = ResultOfType<DR>(2, 0, "ok");
                 // The two flags get opposite values on purpose of the check: were keys 11 and 12
                 // swapped, equal values would hide it.
                 r.SetMediaInserted(true);
                 r.SetMediaWriteProtected(false);
                 return r;
             },
         .bag = ResultBag(2, 0, "ok", {Bool(11, true), Bool(12, false)}),
         .script = ResultObject(tag, 2, 0, "ok", {{"MediaInserted", true}, {"MediaWriteProtected", false}}),
         .carries = {"MediaInserted", "MediaWriteProtected"}},
        {.name = "type 3", .make = [] { return ResultOfType<DR>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return DR(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results,
             {.constructors = kConstructors,
              .accessors = all,
              .file = "Messages/DeviceMessages/TarselMessageDeviceMedia.cpp"});

    DR r = ResultOfType<DR>(1);
    r.SetMediaType(8);
    // Type 3 takes the base values from the script, but not MediaType, which it doesn't carry. The
    // 9 is therefore ignored, and turning the message back to type 1 uncovers the earlier 8.
    FromScript(r, Plain({{"msgType", 3}, {"Result", 2}, {"ResultString", "zwei"}, {"MediaType", 9}}));
    EXPECT_EQ(r.GetType(), 3);
    EXPECT_EQ(r.GetResult(), 2);
    EXPECT_EQ(r.GetResultString(), "zwei");
    EXPECT_EQ(Retyped(r, 1).GetMediaType(), 8);
}

}  // namespace
