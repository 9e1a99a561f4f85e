// Search, service-source and online-service search messages.
#include "MessageTestDriver.h"

#include "CoreAppLogicMessages/TarselMessageCoreAppLogicKivSearchSync.h"
#include "CoreAppLogicMessages/TarselMessageCoreAppLogicSearchNotifyAsync.h"
#include "CoreAppLogicMessages/TarselMessageCoreAppLogicSearchSync.h"
#include "CoreAppLogicMessages/TarselMessageCoreAppLogicServiceSourceSync.h"

using namespace TestDriver;

namespace {

const std::vector<std::string> kConstructors{
    "CoreAppLogicSearchNotifyAsync",      "CoreAppLogicSearchSync",
    "CoreAppLogicSearchSyncResultByType", "CoreAppLogicServiceSourceSync",
    "CoreAppLogicServiceSourceSyncResultByType", "CoreAppLogicKivSearchSync",
    "CoreAppLogicKivSearchSyncResultByType",
};

template <class M> std::pair<GUID, std::string> IdOf()
{
    std::pair<GUID, std::string> out;
    EXPECT_EQ(M().GetMessageId(out.first, out.second), S_OK);
    return out;
}

TEST(SearchServiceSourceMessages, RequestsShareOneGuidAndResultsAnother)
{
    const GUID requests{0x5D7BF0DA, 0x5C97, 0x4FB4, {0xAD, 0x04, 0xFB, 0xDA, 0x4D, 0xF2, 0x52, 0xDB}};
    const GUID results{0xB1868F7D, 0x455E, 0x42E4, {0xBF, 0xB5, 0xF3, 0xB2, 0x23, 0xBE, 0x78, 0xB0}};
    const GUID notice{0x3BD4F7F3, 0x22B3, 0x4EA0, {0x8C, 0xE6, 0x05, 0x50, 0x11, 0xCC, 0x59, 0x19}};
    const std::pair<std::pair<GUID, std::string>, std::pair<GUID, std::string>> table[] = {
        {IdOf<CTarselMessageCoreAppLogicSearchSync>(), {requests, "CTarselMessageCoreAppLogicSearchSync"}},
        {IdOf<CTarselMessageCoreAppLogicServiceSourceSync>(), {requests, "CTarselMessageCoreAppLogicServiceSourceSync"}},
        {IdOf<CTarselMessageCoreAppLogicKivSearchSync>(), {requests, "CTarselMessageCoreAppLogicKivSearchSync"}},
        {IdOf<CTarselMessageCoreAppLogicSearchSyncResult>(), {results, "CTarselMessageCoreAppLogicSearchSyncResult"}},
        {IdOf<CTarselMessageCoreAppLogicServiceSourceSyncResult>(),
         {results, "CTarselMessageCoreAppLogicServiceSourceSyncResult"}},
        {IdOf<CTarselMessageCoreAppLogicKivSearchSyncResult>(),
         {results, "CTarselMessageCoreAppLogicKivSearchSyncResult"}},
        {IdOf<CTarselMessageCoreAppLogicSearchNotifyAsync>(), {notice, "CTarselMessageCoreAppLogicSearchNotifyAsync"}},
    };
    for (const auto& [actual, expected] : table) {
        SCOPED_TRACE(expected.second);
        EXPECT_TRUE(actual.first == expected.first);
        EXPECT_EQ(actual.second, expected.second);
    }
}

TEST(SearchServiceSourceMessages, SearchNotify)
{
    using M = CTarselMessageCoreAppLogicSearchNotifyAsync;
    const Case<M> cases[] = {
        {"type 1", [] { return M(M::Type1, 7, 3, E_FAIL); },
         {Long(0, 1), Long(10, 7), Long(11, 3), Long(12, -2147467259L)},
         Constructed("CoreAppLogicSearchNotifyAsync", {1, 7, 3, -2147467259L}), {"SearchID", "ViewID", "Result"}},
        {"type 2 carries the numbers in the bag only", [] { return Retyped(M(M::Type1, 1, 2, 3), 2); },
         {Long(0, 2), Long(10, 1), Long(11, 2), Long(12, 3)}, Host::Null{}},
        {"default", [] { return M(); }, {Long(0, -1), Long(10, 0), Long(11, 0), Long(12, 0)}, Host::Null{}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    M m = Retyped(M(M::Type1, 11, 22, 33), 4);  // no type test
    EXPECT_EQ(m.GetSearchID(), 11);
    EXPECT_EQ(m.GetViewID(), 22);
    EXPECT_EQ(m.GetResult(), 33);
}

TEST(SearchServiceSourceMessages, SearchNotifyOfAnotherTypeKeepsItsNumbersFromScript)
{
    using M = CTarselMessageCoreAppLogicSearchNotifyAsync;
    M m(M::Type1, 1, 2, 3);
    FromScript(m, Plain({{"msgType", 2}, {"SearchID", 9}, {"ViewID", 9}, {"Result", 9}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetSearchID(), 1);
    EXPECT_EQ(m.GetViewID(), 2);
    EXPECT_EQ(m.GetResult(), 3);
}

TEST(SearchServiceSourceMessages, Search)
{
    using M = CTarselMessageCoreAppLogicSearchSync;
    const Case<M> cases[] = {
        {"type 1", [] { return M(M::Type1, L"Sch\u00f6nberg", L"Artist;Album"); },
         {Long(0, 1), Text(10, "Sch\u00f6nberg"), Text(11, "Artist;Album")},
         Constructed("CoreAppLogicSearchSync", {1, "Sch\u00f6nberg", "Artist;Album"}), {"SearchTerm", "SearchFields"}},
        {"type 2 carries the texts in the bag only", [] { return Retyped(M(M::Type1, L"t", L"f"), 2); },
         {Long(0, 2), Text(10, "t"), Text(11, "f")}, Host::Null{}},
        {"default", [] { return M(); }, {Long(0, -1), Text(10, ""), Text(11, "")}, Host::Null{}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    M m(M::Type1, L"term", L"fields");
    EXPECT_EQ(m.GetSearchTerm(), L"term");
    EXPECT_EQ(m.GetSearchFields(), L"fields");

    using R = CTarselMessageCoreAppLogicSearchSyncResult;
    auto answer = [](long type, long id) {
        R r = Retyped(R(), type);
        r.SetSearchID(id);
        return r;
    };
    const Case<R> results[] = {
        {"type 1", [&] { return answer(1, 42); }, {Long(0, 1), Long(1, 0), Text(2, ""), Long(10, 42)},
         Constructed("CoreAppLogicSearchSyncResultByType", {1}, {{"Result", 0}, {"ResultString", ""}, {"SearchID", 42}})},
        {"type 2 carries SearchID in the bag only", [&] { return answer(2, 5); },
         {Long(0, 2), Long(1, 0), Text(2, ""), Long(10, 5)}, Host::Null{}},
        {"default", [] { return R(); }, {Long(0, -1), Long(1, 0), Text(2, ""), Long(10, 0)}, Host::Null{}},
    };
    for (const auto& c : results) RunCase(c, kConstructors);
    EXPECT_EQ(answer(3, 8).GetSearchID(), 8);  // no type test
}

TEST(SearchServiceSourceMessages, SearchResultOfAnotherTypeKeepsSearchIDFromScript)
{
    CTarselMessageCoreAppLogicSearchSyncResult r;
    r.SetSearchID(17);
    FromScript(r, Plain({{"msgType", 2}, {"Result", -1}, {"ResultString", "busy"}, {"SearchID", 99}}));
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), -1);
    EXPECT_EQ(r.GetResultString(), "busy");
    EXPECT_EQ(r.GetSearchID(), 17);
}

TEST(SearchServiceSourceMessages, ServiceSource)
{
    using M = CTarselMessageCoreAppLogicServiceSourceSync;
    const Case<M> cases[] = {
        {"type 1", [] { return M(M::Type1); }, {Long(0, 1)}, Constructed("CoreAppLogicServiceSourceSync", {1})},
        {"type 2", [] { return Retyped(M(M::Type1), 2); }, {Long(0, 2)}, Host::Null{}},
        {"default", [] { return M(); }, {Long(0, -1)}, Host::Null{}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    using R = CTarselMessageCoreAppLogicServiceSourceSyncResult;
    auto answer = [](long type, std::wstring url) {
        R r = Retyped(R(), type);
        r.SetUrl(std::move(url));
        return r;
    };
    const Case<R> results[] = {
        {"type 1", [&] { return answer(1, L"https://example.invalid/\u00e4"); },
         {Long(0, 1), Long(1, 0), Text(2, ""), Text(10, "https://example.invalid/\u00e4")},
         Constructed("CoreAppLogicServiceSourceSyncResultByType", {1},
                     {{"Result", 0}, {"ResultString", ""}, {"Url", "https://example.invalid/\u00e4"}})},
        {"type 2 carries Url in the bag only", [&] { return answer(2, L"u"); },
         {Long(0, 2), Long(1, 0), Text(2, ""), Text(10, "u")}, Host::Null{}},
        {"default", [] { return R(); }, {Long(0, -1), Long(1, 0), Text(2, ""), Text(10, "")}, Host::Null{}},
    };
    for (const auto& c : results) RunCase(c, kConstructors);
    EXPECT_EQ(answer(2, L"u").GetUrl(), L"u");  // no type test
}

TEST(SearchServiceSourceMessages, RequestsWithoutFieldsReadAnyBag)
{
    OwnedBag empty;
    CTarselMessageCoreAppLogicServiceSourceSync service(CTarselMessageCoreAppLogicServiceSourceSync::Type1);
    EXPECT_EQ(service.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(service.GetType(), 1);
    CTarselMessageCoreAppLogicKivSearchSync kiv(CTarselMessageCoreAppLogicKivSearchSync::Type2);
    EXPECT_EQ(kiv.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(kiv.GetType(), 2);
}

TEST(SearchServiceSourceMessages, KivSearch)
{
    using M = CTarselMessageCoreAppLogicKivSearchSync;
    const Case<M> cases[] = {
        {"type 1", [] { return M(M::Type1); }, {Long(0, 1)}, Constructed("CoreAppLogicKivSearchSync", {1})},
        {"type 2", [] { return M(M::Type2); }, {Long(0, 2)}, Constructed("CoreAppLogicKivSearchSync", {2})},
        {"type 3", [] { return Retyped(M(M::Type1), 3); }, {Long(0, 3)}, Host::Null{}},
        {"default", [] { return M(); }, {Long(0, -1)}, Host::Null{}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);

    using R = CTarselMessageCoreAppLogicKivSearchSyncResult;
    const Throwing<R> getView{"Unable to get ViewID.", [](R& r) { r.GetViewID(); }};
    const Throwing<R> setView{"Unable to set ViewID.", [](R& r) { r.SetViewID(L"x"); }};
    const Throwing<R> getTracks{"Unable to get NumTracks.", [](R& r) { r.GetNumTracks(); }};
    const Throwing<R> setTracks{"Unable to set NumTracks.", [](R& r) { r.SetNumTracks(1); }};
    const std::string ctor = "CoreAppLogicKivSearchSyncResultByType";
    const Case<R> results[] = {
        {"type 1", [] {
             M request(M::Type1);
             R r(request);
             r.SetViewID(L"Ansicht \u00e4");
             return r;
         },
         {Long(0, 1), Long(1, 0), Text(2, ""), Text(10, "Ansicht \u00e4")},
         Constructed(ctor, {1}, {{"Result", 0}, {"ResultString", ""}, {"ViewID", "Ansicht \u00e4"}}), {},
         {getTracks, setTracks}},
        {"type 2", [] {
             M request(M::Type2);
             R r(request);
             r.SetResult(E_FAIL);
             r.SetResultString("offline");
             r.SetNumTracks(120);
             return r;
         },
         {Long(0, 2), Long(1, -2147467259L), Text(2, "offline"), Long(11, 120)},
         Constructed(ctor, {2}, {{"Result", -2147467259L}, {"ResultString", "offline"}, {"NumTracks", 120}}), {},
         {getView, setView}},
        {"type 3", [] { return Retyped(R(), 3); }, {Long(0, 3), Long(1, 0), Text(2, "")}, Host::Null{}, {},
         {getView, setView, getTracks, setTracks}},
        {"default", [] { return R(); }, {Long(0, -1), Long(1, 0), Text(2, "")}, Host::Null{}, {},
         {getView, setView, getTracks, setTracks}},
    };
    for (const auto& c : results) RunCase(c, kConstructors);

    M request(M::Type2);
    R r(request);
    r.SetNumTracks(9);
    EXPECT_EQ(r.GetNumTracks(), 9);
}

}  // namespace
