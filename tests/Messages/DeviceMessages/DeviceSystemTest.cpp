// Device system information request, its result, and the device system notice.
#include "MessageTestDriver.h"

#include "Messages/DeviceMessages/TarselMessageDeviceSystemInfo.h"
#include "Messages/DeviceMessages/TarselMessageDeviceSystemNotify.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Q = CTarselMessageDeviceSystemInfo;
using R = CTarselMessageDeviceSystemInfoResult;
using N = CTarselMessageDeviceSystemNotify;
using Longs = std::vector<long>;

// The result's tag ends in ByType, which its class name does not, so it can't be derived from the
// class name.
const std::vector<std::string> kConstructors{"DeviceSystemInfo", "DeviceSystemInfoResultByType", "DeviceSystemNotify"};

// The result's getters are pinned as non-const, so they can't be called on a const result.
// GetDeviceIDList returns a mutable reference, and SetDeviceIDList takes one, which rules out
// passing a temporary.
static_assert(std::is_same_v<decltype(&R::GetNumDevices), long (R::*)()>);
static_assert(std::is_same_v<decltype(&R::GetDeviceIDList), Longs& (R::*)()>);
static_assert(std::is_same_v<decltype(&R::SetDeviceIDList), void (R::*)(Longs&)>);
static_assert(std::is_same_v<decltype(&R::PushDeviceIDList), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&N::GetFirmwareID), std::wstring (N::*)() const>);
// The device ID is a number in this notice, whereas the registration messages use text for theirs.
static_assert(std::is_same_v<decltype(&N::GetDeviceID), long (N::*)() const>);

TEST(DeviceSystem, Identity)
{
    ExpectIdentities({
        {"CTarselMessageDeviceSystemInfo", "{7EB89164-A679-4F72-B20B-702C753BA6F9}", ReadId<Q>},
        {"CTarselMessageDeviceSystemInfoResult", "{7A3E7098-B1AB-4D18-8667-5BE3FADEF71B}", ReadId<R>},
        {"CTarselMessageDeviceSystemNotify", "{4BB47D56-393C-4C15-82EF-AF36C022462E}", ReadId<N>},
    });
}

// The request has no fields besides its type, so each bag is slot 0 alone, and a script form
// exists for types 1 and 2.
TEST(DeviceSystem, Request)
{
    const Case<Q> cases[] = {
        {.name = "type 1",
         .make = [] { return Q(Q::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("DeviceSystemInfo", {1})},
        {.name = "type 2",
         .make = [] { return Q(Q::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed("DeviceSystemInfo", {2})},
        {.name = "type 3", .make = [] { return Retyped(Q(Q::Type1), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Q(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // A bag without a type entry is accepted: the load reports S_OK and the message keeps the type
    // it had, here 2.
    OwnedBag empty;
    Q q(Q::Type2);
    EXPECT_EQ(q.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(q.GetType(), 2);
}

// SetDeviceIDList and PushDeviceIDList share one error text, so the text alone doesn't tell which
// of the two calls was refused.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get NumDevices.", [](R& r) { r.GetNumDevices(); }},
    {"Unable to set NumDevices.", [](R& r) { r.SetNumDevices(1); }},
    {"Unable to get DeviceIDList.", [](R& r) { r.GetDeviceIDList(); }},
    {"Unable to set DeviceIDList.",
     [](R& r) {
         // The list needs a name because the setter takes a non-const reference, to which a
         // temporary can't bind.
         Longs v{1};
         r.SetDeviceIDList(v);
     }},
    {"Unable to set DeviceIDList.", [](R& r) { r.PushDeviceIDList(1); }},
};

// Type 1 answers with a count in slot 10, type 2 with a list of IDs in slot 11. Type 3 and the
// default result hold neither, so their bags have just the common result part.
TEST(DeviceSystem, Result)
{
    const std::string tag = "DeviceSystemInfoResultByType";
    const Case<R> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 R r = ResultOfType<R>(1, 0, "ok");
                 r.SetNumDevices(3);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Long(10, 3)}),
         .script = ResultObject(tag, 1, 0, "ok", {{"NumDevices", 3}}),
         .carries = {"NumDevices"}},
        {.name = "type 2, from its request",
         .make =
             [] {
                 // The result takes its type from the request; nothing else in this row sets it,
                 // yet the bag must begin with type 2. The two pushes keep their order, giving 7
                 // then 9 in the bag's vector and in the script array.
                 Q request(Q::Type2);
                 R r(request);
                 r.SetResult(0);
                 r.PushDeviceIDList(7);
                 r.PushDeviceIDList(9);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(11, VT_I4, {7, 9})}),
         .script = ResultObject(tag, 2, 0, "", {{"DeviceIDList", Array({7, 9})}}),
         .carries = {"DeviceIDList"}},
        {.name = "type 3", .make = [] { return ResultOfType<R>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceSystemInfo.cpp"});

    // A bag appends to the list; a script array replaces it.
    R source = ResultOfType<R>(2);
    // The type is set to 2 before the pushes because the list belongs to that type alone.
    source.PushDeviceIDList(3);
    source.PushDeviceIDList(4);
    source.PushDeviceIDList(5);
    OwnedBag bag;
    std::string name;
    source.GetMessageInfo(bag.info, name);
    R target = ResultOfType<R>(2);
    // The target starts with 1 and 2, so appending gives 1 to 5, while replacing would leave 3 to
    // 5. Loading bags repeatedly into one message therefore makes its list grow.
    target.PushDeviceIDList(1);
    target.PushDeviceIDList(2);
    target.SetMessageInfo(bag.info);
    EXPECT_EQ(target.GetDeviceIDList(), (Longs{1, 2, 3, 4, 5}));
    // This step reuses the target on purpose: it holds five IDs by now, and the script load has to
    // drop them all before taking the source's three.
    FromScript(target, ObjectToReadBack(ToScript(source, kConstructors), {}));
    EXPECT_EQ(target.GetDeviceIDList(), (Longs{3, 4, 5}));
}

const std::vector<Accessor<N>> kNoticeAccessors{
    {"Unable to get FirmwareID.", [](N& n) { n.GetFirmwareID(); }},
    {"Unable to get DeviceOriginalName.", [](N& n) { n.GetDeviceOriginalName(); }},
    {"Unable to get DeviceID.", [](N& n) { n.GetDeviceID(); }},
    {"Unable to get RegistrationStatus.", [](N& n) { n.GetRegistrationStatus(); }},
    {"Unable to get SenderTCID.", [](N& n) { n.GetSenderTCID(); }},
};

// Type 1 uses slots 10, 11 and 14, type 2 uses 12, 13 and 14, and type 3 uses 12 alone. Slot 14,
// the sender, is shared by the first two, so the slots of type 1 are not consecutive. Here
// argumentNames and carries match in each row, since all the fields depend on the type.
TEST(DeviceSystem, Notice)
{
    const std::string tag = "DeviceSystemNotify";
    const Case<N> cases[] = {
        {.name = "type 1",
         .make = [] { return N(N::Type1, L"fw", L"Spieler \u00e4", L"tc"); },
         .bag = {Long(0, 1), Text(10, "fw"), Text(11, "Spieler \u00e4"), Text(14, "tc")},
         .script = Constructed(tag, {1, "fw", "Spieler \u00e4", "tc"}),
         .argumentNames = {"FirmwareID", "DeviceOriginalName", "SenderTCID"},
         .carries = {"FirmwareID", "DeviceOriginalName", "SenderTCID"}},
        {.name = "type 2",
         .make = [] { return N(N::Type2, 5, 2, L"tc"); },
         .bag = {Long(0, 2), Long(12, 5), Long(13, 2), Text(14, "tc")},
         .script = Constructed(tag, {2, 5, 2, "tc"}),
         .argumentNames = {"DeviceID", "RegistrationStatus", "SenderTCID"},
         .carries = {"DeviceID", "RegistrationStatus", "SenderTCID"}},
        {.name = "type 3",
         .make = [] { return N(N::Type3, 5); },
         .bag = {Long(0, 3), Long(12, 5)},
         .script = Constructed(tag, {3, 5}),
         .argumentNames = {"DeviceID"},
         .carries = {"DeviceID"}},
        {.name = "type 4", .make = [] { return Retyped(N(N::Type3, 5), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return N(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNoticeAccessors,
              .file = "Messages/DeviceMessages/TarselMessageDeviceSystemNotify.cpp"});

    const N one(N::Type1, L"fw", L"name", L"tc");
    EXPECT_EQ(one.GetFirmwareID(), L"fw");
    EXPECT_EQ(one.GetDeviceOriginalName(), L"name");
    EXPECT_EQ(one.GetSenderTCID(), L"tc");
    // Device 5 and status 2 differ, so exchanged constructor arguments or getters would show up.
    const N two(N::Type2, 5, 2, L"tc");
    EXPECT_EQ(two.GetDeviceID(), 5);
    EXPECT_EQ(two.GetRegistrationStatus(), 2);
}

}  // namespace
