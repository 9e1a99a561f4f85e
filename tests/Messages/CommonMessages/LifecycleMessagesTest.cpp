// Component control, initialization, localization and shutdown messages.
#include "MessageTestDriver.h"

#include "Messages/CommonMessages/TarselMessageCommonComponentControlSync.h"
#include "Messages/CommonMessages/TarselMessageCommonInitializationAsync.h"
#include "Messages/CommonMessages/TarselMessageCommonLocalizationSync.h"
#include "Messages/CommonMessages/TarselMessageCommonShutdownAsync.h"
#include "Messages/CommonMessages/TarselMessageCommonShutdownSync.h"

using namespace TestDriver;

namespace {

using Control = CTarselMessageCommonComponentControlSync;
using ControlResult = CTarselMessageCommonComponentControlSyncResult;
using Initialization = CTarselMessageCommonInitializationAsync;
using Localization = CTarselMessageCommonLocalizationSync;
using LocalizationResult = CTarselMessageCommonLocalizationSyncResult;
using ShutdownNotice = CTarselMessageCommonShutdownAsync;
using Shutdown = CTarselMessageCommonShutdownSync;
using ShutdownResult = CTarselMessageCommonShutdownSyncResult;

// Script constructor names that the .script expectations build on, one for each of the eight
// classes aliased above, with the ByType form for results. Each name is repeated letter for letter
// in a Constructed or ResultObject call, so a rename has to be made in both places.
const std::vector<std::string> kConstructors{
    "CommonComponentControlSync",
    "CommonComponentControlSyncResultByType",
    "CommonInitializationAsync",
    "CommonLocalizationSync",
    "CommonLocalizationSyncResultByType",
    "CommonShutdownAsync",
    "CommonShutdownSync",
    "CommonShutdownSyncResultByType",
};

TEST(LifecycleMessages, Identity)
{
    // The ids are spelled out rather than taken from the classes, so a changed id in a class makes
    // this table disagree with it. ReadId<T> is passed uncalled, which lets readers for different
    // classes sit in one list.
    ExpectIdentities({
        {"CTarselMessageCommonComponentControlSync", "{0A272B9A-95ED-470D-9D14-C0F55A329E0F}", ReadId<Control>},
        {"CTarselMessageCommonComponentControlSyncResult",
         "{F3C585C0-6708-45D8-9598-DAD92DF927F5}",
         ReadId<ControlResult>},
        {"CTarselMessageCommonInitializationAsync", "{253334A9-0EA9-4775-8F8A-88AE70987602}", ReadId<Initialization>},
        {"CTarselMessageCommonLocalizationSync", "{69F0F4C3-AEDE-4E5E-B54A-2E867D411783}", ReadId<Localization>},
        {"CTarselMessageCommonLocalizationSyncResult",
         "{21AFC5B8-8BBE-403A-BC3C-F035E5ABF955}",
         ReadId<LocalizationResult>},
        {"CTarselMessageCommonShutdownAsync", "{B2C07DFE-CD89-4899-B0CD-1FB69D71E36E}", ReadId<ShutdownNotice>},
        {"CTarselMessageCommonShutdownSync", "{ACADE17D-6F98-4302-B6B2-DADF321646FA}", ReadId<Shutdown>},
        {"CTarselMessageCommonShutdownSyncResult", "{3F819F40-DD72-429B-8C2D-7D845550BABC}", ReadId<ShutdownResult>},
    });
}

TEST(LifecycleMessages, ComponentControl)
{
    // Types 1 and 2 expect a script constructor call. Their neighbours 0 and 3 and the default -1
    // leave .script unset but still list key 0, so an unsupported number is expected in the bag
    // unchanged: type 3 gives Long(0, 3).
    const Case<Control> cases[] = {
        {.name = "type 1",
         .make = [] { return Control(Control::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("CommonComponentControlSync", {1})},
        {.name = "type 2",
         .make = [] { return Control(Control::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed("CommonComponentControlSync", {2})},
        {.name = "type 0", .make = [] { return Retyped(Control(Control::Type1), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 3", .make = [] { return Retyped(Control(Control::Type1), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Control(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    const std::string tag = "CommonComponentControlSyncResultByType";
    // Result and result string are expected in the bag for every type here, even 5 and the
    // default, while only types 1 and 2 expect a script object. E_FAIL is 0x80004005, which as a
    // signed 32-bit number is -2147467259.
    const Case<ControlResult> results[] = {
        {.name = "type 1, from its request",
         .make =
             [] {
                 // No type is passed to the result itself: it takes type 1 from the request.
                 Control request(Control::Type1);
                 return ControlResult(request);
             },
         .bag = ResultBag(1, 0, ""),
         .script = ResultObject(tag, 1, 0, "")},
        {.name = "type 2, failed",
         .make = [] { return ResultOfType<ControlResult>(2, E_FAIL, "no such component"); },
         .bag = ResultBag(2, -2147467259L, "no such component"),
         .script = ResultObject(tag, 2, -2147467259L, "no such component")},
        {.name = "type 5", .make = [] { return ResultOfType<ControlResult>(5, 0, "x"); }, .bag = ResultBag(5, 0, "x")},
        {.name = "default", .make = [] { return ControlResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results, {.constructors = kConstructors});
}

TEST(LifecycleMessages, ResultOfAnUnknownTypeStillTakesResultAndResultString)
{
    // Type 7 has no script object in the table above, yet all three values are read back, so
    // loading Result and ResultString does not depend on msgType.
    ControlResult r;
    FromScript(r, Plain({{"msgType", 7}, {"Result", -1}, {"ResultString", "seven"}}));
    EXPECT_EQ(r.GetType(), 7);
    EXPECT_EQ(r.GetResult(), -1);
    EXPECT_EQ(r.GetResultString(), "seven");
}

TEST(LifecycleMessages, Initialization)
{
    using M = Initialization;
    // Type 1 is the one case that lists TCID in .carries; for the others this accessor is expected
    // to fail with the given text.
    const Accessor<M> getTCID{"Unable to get TCID.", [](M& m) { m.GetTCID(); }};
    const std::string tag = "CommonInitializationAsync";
    // Only type 1 adds a field: its text goes under key 10 and becomes the second constructor
    // argument. Types 2, 4 and 7 travel as the number alone. Type 8 and the default have a bag
    // entry but no script expectation.
    const Case<M> cases[] = {
        {.name = "type 1 names a component",
         .make = [] { return M(M::Type1, L"Bibliothek \u00fc"); },
         .bag = {Long(0, 1), Text(10, "Bibliothek \u00fc")},
         .script = Constructed(tag, {1, "Bibliothek \u00fc"}),
         .argumentNames = {"TCID"},
         .carries = {"TCID"}},
        {.name = "type 2", .make = [] { return M(M::Type2); }, .bag = {Long(0, 2)}, .script = Constructed(tag, {2})},
        {.name = "type 4", .make = [] { return M(M::Type4); }, .bag = {Long(0, 4)}, .script = Constructed(tag, {4})},
        {.name = "type 7", .make = [] { return M(M::Type7); }, .bag = {Long(0, 7)}, .script = Constructed(tag, {7})},
        {.name = "type 8", .make = [] { return Retyped(M(M::Type2), 8); }, .bag = {Long(0, 8)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = {getTCID},
              .file = "Messages/CommonMessages/TarselMessageCommonInitializationAsync.cpp"});

    M m(M::Type1, L"abc");
    EXPECT_EQ(m.GetTCID(), L"abc");
}

// A localization result answering a request of the given type.
LocalizationResult Localized(long type, std::wstring text)
{
    // The cast admits numbers such as 3 that the tests use as unsupported types. The result takes
    // its type from this request; the symbol text does not appear in the expected result bags, so
    // its wording is arbitrary.
    Localization request(static_cast<Localization::CTarselMessageCommonLocalizationSyncMessageType>(type), L"sym");
    LocalizationResult r(request);
    r.SetLocalized(std::move(text));
    return r;
}

TEST(LifecycleMessages, Localization)
{
    using M = Localization;
    using E = M::CTarselMessageCommonLocalizationSyncMessageType;
    // Key 10 is written whatever the type, even for the default, so the bag layout stays fixed.
    // The script side does depend on the type: only type 1 expects a constructor call.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, L"IDS_TITLE"); },
         .bag = {Long(0, 1), Text(10, "IDS_TITLE")},
         .script = Constructed("CommonLocalizationSync", {1, "IDS_TITLE"}),
         .argumentNames = {"Symbol"}},
        {.name = "type 2 carries Symbol in the bag only",
         .make = [] { return M(static_cast<E>(2), L"s"); },
         .bag = {Long(0, 2), Text(10, "s")}},
        {.name = "default still writes key 10", .make = [] { return M(); }, .bag = {Long(0, -1), Text(10, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // Localized follows the common result fields, under key 10 in the bag and by name in the
    // script object. Type 3 still writes it to the bag but expects no script object.
    const Case<LocalizationResult> results[] = {
        {.name = "type 1",
         .make = [] { return Localized(1, L"Gr\u00fc\u00dfe"); },
         .bag = ResultBag(1, 0, "", {Text(10, "Gr\u00fc\u00dfe")}),
         .script = ResultObject("CommonLocalizationSyncResultByType", 1, 0, "", {{"Localized", "Gr\u00fc\u00dfe"}})},
        {.name = "type 3", .make = [] { return Localized(3, L"x"); }, .bag = ResultBag(3, 0, "", {Text(10, "x")})},
        {.name = "default", .make = [] { return LocalizationResult(); }, .bag = ResultBag(-1, 0, "", {Text(10, "")})},
    };
    RunCases(results, {.constructors = kConstructors});
}

TEST(LifecycleMessages, LocalizationBagWithoutSymbolFailsAfterTheType)
{
    // The bag names a type but lacks key 10. Loading stores the type first and then fails on the
    // text, so the message is left with type 1 instead of its default -1: a failed load is not
    // rolled back.
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    Localization m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 1);
}

// A shutdown answer to a request of the given type.
ShutdownResult CanShutdown(long type, bool can)
{
    // As in Localized, the result gets its type from a temporary request, and the answer is set
    // afterwards because the constructor takes only the request.
    Shutdown request(static_cast<Shutdown::CTarselMessageCommonShutdownSyncMessageType>(type));
    ShutdownResult r(request);
    r.SetbCanShutdown(can);
    return r;
}

TEST(LifecycleMessages, Shutdown)
{
    // Type 2 is unsupported for the notice: it has to be made with Retyped and expects no script
    // call. The synchronous request below does support type 2, so the two tables must not be
    // aligned with each other.
    const Case<ShutdownNotice> notices[] = {
        {.name = "type 1",
         .make = [] { return ShutdownNotice(ShutdownNotice::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("CommonShutdownAsync", {1})},
        {.name = "type 2",
         .make = [] { return Retyped(ShutdownNotice(ShutdownNotice::Type1), 2); },
         .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return ShutdownNotice(); }, .bag = {Long(0, -1)}},
    };
    RunCases(notices, {.constructors = kConstructors});

    const Case<Shutdown> requests[] = {
        {.name = "type 1",
         .make = [] { return Shutdown(Shutdown::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("CommonShutdownSync", {1})},
        {.name = "type 2",
         .make = [] { return Shutdown(Shutdown::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed("CommonShutdownSync", {2})},
        {.name = "type 3", .make = [] { return Retyped(Shutdown(Shutdown::Type1), 3); }, .bag = {Long(0, 3)}},
    };
    RunCases(requests, {.constructors = kConstructors});

    const std::string tag = "CommonShutdownSyncResultByType";
    // A refusal is written out as false under key 10 and in the script object, not left out. The
    // default result writes the key as well, so a reader of the bag finds it for every type listed
    // here.
    const Case<ShutdownResult> results[] = {
        {.name = "type 1, can shut down",
         .make = [] { return CanShutdown(1, true); },
         .bag = ResultBag(1, 0, "", {Bool(10, true)}),
         .script = ResultObject(tag, 1, 0, "", {{"bCanShutdown", true}})},
        {.name = "type 2, cannot",
         .make = [] { return CanShutdown(2, false); },
         .bag = ResultBag(2, 0, "", {Bool(10, false)}),
         .script = ResultObject(tag, 2, 0, "", {{"bCanShutdown", false}})},
        {.name = "default still writes key 10",
         .make = [] { return ShutdownResult(); },
         .bag = ResultBag(-1, 0, "", {Bool(10, false)})},
    };
    RunCases(results, {.constructors = kConstructors});
}

}  // namespace
