// Network settings request and result and the network notice of the playback foundation.
#include "MessageTestDriver.h"

#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackNetworkNotify.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackNetworkSettings.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Q = CTarselMessageFoundPlaybackNetworkSettings;
using R = CTarselMessageFoundPlaybackNetworkSettingsResult;
using N = CTarselMessageFoundPlaybackNetworkNotify;

// One list serves the request, the result and the notice. Each tag in the tests below has to match
// its entry here.
const std::vector<std::string> kConstructors{
    "FoundPlaybackNetworkSettings", "FoundPlaybackNetworkSettingsResultByType", "FoundPlaybackNetworkNotify"};

static_assert(std::is_same_v<decltype(&Q::GetHttpProxy), std::wstring (Q::*)() const>);
static_assert(std::is_same_v<decltype(&Q::GetBufferSize), long (Q::*)() const>);
// Three enum types keep the constructors apart. Type 1 goes with a text, type 2 with a number, and
// types 3 and 4 stand alone, so a type paired with the wrong argument does not compile.
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackNetworkSettingsMessageType, std::wstring>);
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackNetworkSettingsMisc1MessageType, long>);
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackNetworkSettingsMisc2MessageType>);
static_assert(std::is_same_v<decltype(&R::GetHttpProxy), std::wstring (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetHttpProxy), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::GetBufferSize), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetBufferSize), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&N::GetProgress), long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetCookie), long (N::*)() const>);
static_assert(std::is_constructible_v<N, N::CTarselMessageFoundPlaybackNetworkNotifyMessageType, long>);
// Progress and cookie are both of type long, so swapping them would still compile and pass this
// check. The type 3 case with its different values 40 and 12 is what pins the order.
static_assert(std::is_constructible_v<N, N::CTarselMessageFoundPlaybackNetworkNotifyMisc1MessageType, long, long>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<R>, Q> && std::is_base_of_v<Tarsel::CTarselMessageTypes, Q>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageResult, R> &&
              std::is_base_of_v<Tarsel::CTarselMessageResultTypes, R>);
// The notice derives from the asynchronous base, which, unlike the base of the request, names no
// result class.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, N> && std::is_base_of_v<Tarsel::CTarselMessageTypes, N>);
static_assert(Q::Type1 == 1 && Q::Type2 == 2 && Q::Type3 == 3 && Q::Type4 == 4);
// Type3 stands last because it comes from the other enum, the one whose constructor also takes a
// progress value.
static_assert(N::Type1 == 1 && N::Type2 == 2 && N::Type4 == 4 && N::Type3 == 3);

TEST(FoundPlaybackNetwork, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundPlaybackNetworkSettings", "{8575EAA0-FA34-4F8D-961C-6E5E7BCF8D14}", ReadId<Q>},
        {"CTarselMessageFoundPlaybackNetworkSettingsResult", "{DEE24736-4ACC-41DA-8CEF-673D4107CEFE}", ReadId<R>},
        {"CTarselMessageFoundPlaybackNetworkNotify", "{B3D184A5-6F16-411B-88B9-18424C49299F}", ReadId<N>},
    });
}

// Both getters of this request check the type: the proxy can be read on type 1 and the buffer size
// on type 2. Any other combination must throw with the text given here.
const std::vector<Accessor<Q>> kRequestAccessors{
    {"Unable to get HttpProxy.", [](Q& m) { m.GetHttpProxy(); }},
    {"Unable to get BufferSize.", [](Q& m) { m.GetBufferSize(); }},
};

TEST(FoundPlaybackNetwork, SettingsRequest)
{
    const char tag[] = "FoundPlaybackNetworkSettings";
    // The bag holds the type and at most one field, the proxy under key 10 or the buffer size
    // under key 11. Types 3 and 4 consist of the type alone but are still valid on the script
    // side. Types 5, 0 and -1 can be written to a bag, yet have no script form here. The type 5
    // case was built with a proxy, which must not appear in its bag.
    const Case<Q> cases[] = {
        {.name = "type 1, the proxy",
         .make = [] { return Q(Q::Type1, L"proxy.\u00e4.example:8080"); },
         .bag = {Long(0, 1), Text(10, "proxy.\u00e4.example:8080")},
         .script = Constructed(tag, {1, "proxy.\u00e4.example:8080"}),
         .argumentNames = {"HttpProxy"},
         .carries = {"HttpProxy"}},
        {.name = "type 2, the buffer size",
         .make = [] { return Q(Q::Type2, 65536); },
         .bag = {Long(0, 2), Long(11, 65536)},
         .script = Constructed(tag, {2, 65536}),
         .argumentNames = {"BufferSize"},
         .carries = {"BufferSize"}},
        {.name = "type 3", .make = [] { return Q(Q::Type3); }, .bag = {Long(0, 3)}, .script = Constructed(tag, {3})},
        {.name = "type 4", .make = [] { return Q(Q::Type4); }, .bag = {Long(0, 4)}, .script = Constructed(tag, {4})},
        {.name = "type 5", .make = [] { return Retyped(Q(Q::Type1, L"p"), 5); }, .bag = {Long(0, 5)}},
        {.name = "type 0", .make = [] { return Retyped(Q(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Q(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackNetworkSettings.cpp"});

    // Reading from a temporary is fine here because the getters return by value and leave no
    // reference behind.
    EXPECT_EQ(Q(Q::Type1, L"p:1").GetHttpProxy(), L"p:1");
    EXPECT_EQ(Q(Q::Type2, 12).GetBufferSize(), 12);
    // Type 3 has no buffer size. Writing it to a bag must still succeed, which shows that the
    // missing field is skipped there and not fetched through the getter that throws.
    Q three(Q::Type3);
    OwnedBag bag;
    std::string name;
    EXPECT_EQ(three.GetMessageInfo(bag.info, name), S_OK);
    EXPECT_THROW(([&] { three.GetBufferSize(); })(), CTarselException);
}

// The setters check the type just as the getters do, so a result must have its type before a field
// is set.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get HttpProxy.", [](R& r) { r.GetHttpProxy(); }},
    {"Unable to set HttpProxy.", [](R& r) { r.SetHttpProxy(L"x"); }},
    {"Unable to get BufferSize.", [](R& r) { r.GetBufferSize(); }},
    {"Unable to set BufferSize.", [](R& r) { r.SetBufferSize(1); }},
};

TEST(FoundPlaybackNetwork, SettingsResult)
{
    const char tag[] = "FoundPlaybackNetworkSettingsResultByType";
    // The fields sit on other types than in the request. Requests of type 1 and 2 carry a value
    // and their results carry none; requests of type 3 and 4 carry none and their results bring
    // back the proxy or the buffer size. Setting the proxy on a result of type 1 therefore throws.
    const Case<R> cases[] = {
        {.name = "type 1 answering its request",
         .make = [] { return AnswerTo<R, Q>(1); },
         .bag = ResultBag(1, 0, ""),
         .script = ResultObject(tag, 1, 0, "")},
        {.name = "type 2",
         .make = [] { return ResultOfType<R>(2, E_FAIL, "busy"); },
         .bag = ResultBag(2, E_FAIL, "busy"),
         .script = ResultObject(tag, 2, E_FAIL, "busy")},
        {.name = "type 3, the proxy",
         .make =
             [] {
                 // The type has to be 3 before the proxy is set. The umlaut checks that text
                 // beyond ASCII reaches both the bag and the script object unchanged.
                 R r = ResultOfType<R>(3);
                 r.SetHttpProxy(L"http://\u00fc:3128");
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Text(10, "http://\u00fc:3128")}),
         .script = ResultObject(tag, 3, 0, "", {{"HttpProxy", "http://\u00fc:3128"}}),
         .carries = {"HttpProxy"}},
        {.name = "type 4, the buffer size",
         .make =
             [] {
                 R r = ResultOfType<R>(4);
                 r.SetBufferSize(4096);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Long(11, 4096)}),
         .script = ResultObject(tag, 4, 0, "", {{"BufferSize", 4096}}),
         .carries = {"BufferSize"}},
        {.name = "type 5", .make = [] { return ResultOfType<R>(5); }, .bag = ResultBag(5, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<R>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackNetworkSettings.cpp"});

    // Setter and getter are checked directly on the types that allow them, without a bag or script
    // object in between.
    R r = ResultOfType<R>(3);
    r.SetHttpProxy(L"p");
    EXPECT_EQ(r.GetHttpProxy(), L"p");
    R four = ResultOfType<R>(4);
    four.SetBufferSize(9);
    EXPECT_EQ(four.GetBufferSize(), 9);
}

// Cookie has no row because its getter works for any type, as the test below shows with type 0.
// Progress is tied to type 3.
const std::vector<Accessor<N>> kNotifyAccessors{
    {"Unable to get Progress.", [](N& m) { m.GetProgress(); }},
};

TEST(FoundPlaybackNetwork, Notify)
{
    const char tag[] = "FoundPlaybackNetworkNotify";
    // The cookie is stored under key 11 in all four known types. Type 3 puts the progress under
    // key 10 ahead of it, which is also the order of the constructor arguments. The negative
    // cookie in the type 2 case shows that the sign is kept. With an unknown type the bag holds
    // the type and nothing else, even if the notice was built with both values.
    const Case<N> cases[] = {
        {.name = "type 1",
         .make = [] { return N(N::Type1, 12); },
         .bag = {Long(0, 1), Long(11, 12)},
         .script = Constructed(tag, {1, 12}),
         .argumentNames = {"Cookie"}},
        {.name = "type 2",
         .make = [] { return N(N::Type2, -12); },
         .bag = {Long(0, 2), Long(11, -12)},
         .script = Constructed(tag, {2, -12}),
         .argumentNames = {"Cookie"}},
        {.name = "type 4, the cookie alone",
         .make = [] { return N(N::Type4, 13); },
         .bag = {Long(0, 4), Long(11, 13)},
         .script = Constructed(tag, {4, 13}),
         .argumentNames = {"Cookie"}},
        {.name = "type 3, progress and cookie",
         .make = [] { return N(N::Type3, 40, 12); },
         .bag = {Long(0, 3), Long(10, 40), Long(11, 12)},
         .script = Constructed(tag, {3, 40, 12}),
         .argumentNames = {"Progress", "Cookie"},
         .carries = {"Progress"}},
        {.name = "type 5", .make = [] { return Retyped(N(N::Type3, 1, 2), 5); }, .bag = {Long(0, 5)}},
        {.name = "type 0", .make = [] { return Retyped(N(N::Type1, 2), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return N(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNotifyAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackNetworkNotify.cpp"});

    const N progress(N::Type3, 40, 12);
    EXPECT_EQ(progress.GetProgress(), 40);
    EXPECT_EQ(progress.GetCookie(), 12);
    // The cookie 2 is still there after the type has become 0, although a bag written from such a
    // notice would leave it out.
    EXPECT_EQ(Retyped(N(N::Type1, 2), 0).GetCookie(), 2);
    // Type 4 carries the cookie alone. It is a known type, so the exception shows that the getter
    // tests for type 3 in particular and does not accept every valid type.
    N four(N::Type4, 13);
    EXPECT_THROW(([&] { four.GetProgress(); })(), CTarselException);
}

}  // namespace
