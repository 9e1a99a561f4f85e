// Component control, initialization, localization and shutdown messages.
#include "MessageTestDriver.h"

#include "CommonMessages/TarselMessageCommonComponentControlSync.h"
#include "CommonMessages/TarselMessageCommonInitializationAsync.h"
#include "CommonMessages/TarselMessageCommonLocalizationSync.h"
#include "CommonMessages/TarselMessageCommonShutdownAsync.h"
#include "CommonMessages/TarselMessageCommonShutdownSync.h"

using namespace TestDriver;

namespace {

const std::vector<std::string> kConstructors{
    "CommonComponentControlSync",      "CommonComponentControlSyncResultByType",
    "CommonInitializationAsync",       "CommonLocalizationSync",
    "CommonLocalizationSyncResultByType", "CommonShutdownAsync",
    "CommonShutdownSync",              "CommonShutdownSyncResultByType",
};

template <class M, class E> M OfType(long type) { return M(static_cast<E>(type)); }

template <class Result, class Request, class E>
Result ResultOf(long type, long code, std::string text)
{
    Request request(static_cast<E>(type));
    Result r(request);
    r.SetResult(code);
    r.SetResultString(std::move(text));
    return r;
}

TEST(LifecycleMessages, ComponentControl)
{
    using M = CTarselMessageCommonComponentControlSync;
    using E = M::CTarselMessageCommonComponentControlSyncMessageType;
    const Case<M> cases[] = {
        {"type 1", [] { return OfType<M, E>(1); }, {Long(0, 1)}, Constructed("CommonComponentControlSync", {1})},
        {"type 2", [] { return OfType<M, E>(2); }, {Long(0, 2)}, Constructed("CommonComponentControlSync", {2})},
        {"type 0", [] { return OfType<M, E>(0); }, {Long(0, 0)}, Host::Null{}},
        {"type 3", [] { return OfType<M, E>(3); }, {Long(0, 3)}, Host::Null{}},
        {"default", [] { return M(); }, {Long(0, -1)}, Host::Null{}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    using R = CTarselMessageCommonComponentControlSyncResult;
    const Case<R> results[] = {
        {"type 1", [] { return ResultOf<R, M, E>(1, 0, ""); }, {Long(0, 1), Long(1, 0), Text(2, "")},
         Constructed("CommonComponentControlSyncResultByType", {1}, {{"Result", 0}, {"ResultString", ""}})},
        {"type 2, failed", [] { return ResultOf<R, M, E>(2, E_FAIL, "no such component"); },
         {Long(0, 2), Long(1, -2147467259L), Text(2, "no such component")},
         Constructed("CommonComponentControlSyncResultByType", {2},
                     {{"Result", -2147467259L}, {"ResultString", "no such component"}})},
        {"type 5", [] { return ResultOf<R, M, E>(5, 0, "x"); }, {Long(0, 5), Long(1, 0), Text(2, "x")}, Host::Null{}},
        {"default", [] { return R(); }, {Long(0, -1), Long(1, 0), Text(2, "")}, Host::Null{}},
    };
    for (const auto& c : results) RunCase(c, kConstructors);
}

TEST(LifecycleMessages, ResultOfAnUnknownTypeStillTakesResultAndResultString)
{
    CTarselMessageCommonComponentControlSyncResult r;
    FromScript(r, Plain({{"msgType", 7}, {"Result", -1}, {"ResultString", "seven"}}));
    EXPECT_EQ(r.GetType(), 7);
    EXPECT_EQ(r.GetResult(), -1);
    EXPECT_EQ(r.GetResultString(), "seven");
}

TEST(LifecycleMessages, Initialization)
{
    using M = CTarselMessageCommonInitializationAsync;
    auto getTCID = std::pair<std::string, std::function<void(M&)>>{"Unable to get TCID.", [](M& m) { m.GetTCID(); }};
    const Case<M> cases[] = {
        {"type 1 names a component", [] { return M(M::Type1, L"Bibliothek \u00fc"); },
         {Long(0, 1), Text(10, "Bibliothek \u00fc")},
         Constructed("CommonInitializationAsync", {1, "Bibliothek \u00fc"}), {"TCID"}},
        {"type 2", [] { return M(M::Type2); }, {Long(0, 2)}, Constructed("CommonInitializationAsync", {2}), {}, {getTCID}},
        {"type 4", [] { return M(M::Type4); }, {Long(0, 4)}, Constructed("CommonInitializationAsync", {4}), {}, {getTCID}},
        {"type 7", [] { return M(M::Type7); }, {Long(0, 7)}, Constructed("CommonInitializationAsync", {7}), {}, {getTCID}},
        {"type 8", [] { return OfType<M, M::CTarselMessageCommonInitializationAsyncMisc1MessageType>(8); },
         {Long(0, 8)}, Host::Null{}, {}, {getTCID}},
        {"default", [] { return M(); }, {Long(0, -1)}, Host::Null{}, {}, {getTCID}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    M m(M::Type1, L"abc");
    EXPECT_EQ(m.GetTCID(), L"abc");
}

TEST(LifecycleMessages, Localization)
{
    using M = CTarselMessageCommonLocalizationSync;
    using E = M::CTarselMessageCommonLocalizationSyncMessageType;
    const Case<M> cases[] = {
        {"type 1", [] { return M(M::Type1, L"IDS_TITLE"); }, {Long(0, 1), Text(10, "IDS_TITLE")},
         Constructed("CommonLocalizationSync", {1, "IDS_TITLE"}), {"Symbol"}},
        {"type 2 carries Symbol in the bag only", [] { return M(static_cast<E>(2), L"s"); },
         {Long(0, 2), Text(10, "s")}, Host::Null{}},
        {"default still writes key 10", [] { return M(); }, {Long(0, -1), Text(10, "")}, Host::Null{}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    using R = CTarselMessageCommonLocalizationSyncResult;
    auto localized = [](long type, std::wstring text) {
        M request(static_cast<E>(type), L"sym");
        R r(request);
        r.SetLocalized(std::move(text));
        return r;
    };
    const Case<R> results[] = {
        {"type 1", [&] { return localized(1, L"Gr\u00fc\u00dfe"); },
         {Long(0, 1), Long(1, 0), Text(2, ""), Text(10, "Gr\u00fc\u00dfe")},
         Constructed("CommonLocalizationSyncResultByType", {1},
                     {{"Result", 0}, {"ResultString", ""}, {"Localized", "Gr\u00fc\u00dfe"}})},
        {"type 3", [&] { return localized(3, L"x"); }, {Long(0, 3), Long(1, 0), Text(2, ""), Text(10, "x")},
         Host::Null{}},
        {"default", [] { return R(); }, {Long(0, -1), Long(1, 0), Text(2, ""), Text(10, "")}, Host::Null{}},
    };
    for (const auto& c : results) RunCase(c, kConstructors);
}

TEST(LifecycleMessages, LocalizationBagWithoutSymbolFailsAfterTheType)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    CTarselMessageCommonLocalizationSync m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 1);
}

TEST(LifecycleMessages, Shutdown)
{
    using A = CTarselMessageCommonShutdownAsync;
    const Case<A> notices[] = {
        {"type 1", [] { return A(A::Type1); }, {Long(0, 1)}, Constructed("CommonShutdownAsync", {1})},
        {"type 2", [] { return OfType<A, A::CTarselMessageCommonShutdownAsyncMessageType>(2); }, {Long(0, 2)},
         Host::Null{}},
        {"default", [] { return A(); }, {Long(0, -1)}, Host::Null{}},
    };
    for (const auto& c : notices) RunCase(c, kConstructors);

    using M = CTarselMessageCommonShutdownSync;
    using E = M::CTarselMessageCommonShutdownSyncMessageType;
    const Case<M> requests[] = {
        {"type 1", [] { return M(M::Type1); }, {Long(0, 1)}, Constructed("CommonShutdownSync", {1})},
        {"type 2", [] { return M(M::Type2); }, {Long(0, 2)}, Constructed("CommonShutdownSync", {2})},
        {"type 3", [] { return OfType<M, E>(3); }, {Long(0, 3)}, Host::Null{}},
    };
    for (const auto& c : requests) RunCase(c, kConstructors);

    using R = CTarselMessageCommonShutdownSyncResult;
    auto answer = [](long type, bool can) {
        auto r = ResultOf<R, M, E>(type, 0, "");
        r.SetbCanShutdown(can);
        return r;
    };
    const Case<R> results[] = {
        {"type 1, can shut down", [&] { return answer(1, true); },
         {Long(0, 1), Long(1, 0), Text(2, ""), Bool(10, true)},
         Constructed("CommonShutdownSyncResultByType", {1},
                     {{"Result", 0}, {"ResultString", ""}, {"bCanShutdown", true}})},
        {"type 2, cannot", [&] { return answer(2, false); },
         {Long(0, 2), Long(1, 0), Text(2, ""), Bool(10, false)},
         Constructed("CommonShutdownSyncResultByType", {2},
                     {{"Result", 0}, {"ResultString", ""}, {"bCanShutdown", false}})},
        {"default still writes key 10", [] { return R(); }, {Long(0, -1), Long(1, 0), Text(2, ""), Bool(10, false)},
         Host::Null{}},
    };
    for (const auto& c : results) RunCase(c, kConstructors);
}

}  // namespace
