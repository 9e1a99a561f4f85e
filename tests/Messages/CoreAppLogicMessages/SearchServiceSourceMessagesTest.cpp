// Search, service-source and online-service search messages.
#include "MessageTestDriver.h"

#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicKivSearchSync.h"
#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicSearchNotifyAsync.h"
#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicSearchSync.h"
#include "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicServiceSourceSync.h"

using namespace TestDriver;

namespace {

// Checks how the search, service-source and Kiv search messages appear in two forms, a bag of
// numbered keys and a script call or object. Each table pairs a way to build a message with the
// bag expected from it and, for the types that have one, the script form, and RunCases works
// through the table. The other checks call getters directly or read a script object or an empty
// bag back in, to show which values change and which stay. This list goes to each RunCases call
// here and holds the constructor names used in the script expectations.
const std::vector<std::string> kConstructors{
    "CoreAppLogicSearchNotifyAsync",
    "CoreAppLogicSearchSync",
    "CoreAppLogicSearchSyncResultByType",
    "CoreAppLogicServiceSourceSync",
    "CoreAppLogicServiceSourceSyncResultByType",
    "CoreAppLogicKivSearchSync",
    "CoreAppLogicKivSearchSyncResultByType",
};

TEST(SearchServiceSourceMessages, RequestsShareOneGuidAndResultsAnother)
{
    // The three requests share one GUID and the three results a second, so a GUID tells a request
    // from a result but not one request from another. That is why each entry also gives the class
    // name. ReadId is passed uncalled, as a function for the message type.
    ExpectIdentities({
        {"CTarselMessageCoreAppLogicSearchSync",
         "{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}",
         ReadId<CTarselMessageCoreAppLogicSearchSync>},
        {"CTarselMessageCoreAppLogicServiceSourceSync",
         "{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}",
         ReadId<CTarselMessageCoreAppLogicServiceSourceSync>},
        {"CTarselMessageCoreAppLogicKivSearchSync",
         "{5D7BF0DA-5C97-4FB4-AD04-FBDA4DF252DB}",
         ReadId<CTarselMessageCoreAppLogicKivSearchSync>},
        {"CTarselMessageCoreAppLogicSearchSyncResult",
         "{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}",
         ReadId<CTarselMessageCoreAppLogicSearchSyncResult>},
        {"CTarselMessageCoreAppLogicServiceSourceSyncResult",
         "{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}",
         ReadId<CTarselMessageCoreAppLogicServiceSourceSyncResult>},
        {"CTarselMessageCoreAppLogicKivSearchSyncResult",
         "{B1868F7D-455E-42E4-BFB5-F3B223BE78B0}",
         ReadId<CTarselMessageCoreAppLogicKivSearchSyncResult>},
        {"CTarselMessageCoreAppLogicSearchNotifyAsync",
         "{3BD4F7F3-22B3-4EA0-8CE6-055011CC5919}",
         ReadId<CTarselMessageCoreAppLogicSearchNotifyAsync>},
    });
}

TEST(SearchServiceSourceMessages, SearchNotify)
{
    using M = CTarselMessageCoreAppLogicSearchNotifyAsync;
    // Keys 10, 11 and 12 follow the order of the constructor's arguments: M(Type1, 7, 3, E_FAIL)
    // gives 7, 3 and -2147467259, which is 0x80004005 read as a signed 32-bit number. The bag
    // holds all three keys whatever the type, with zeros in the default message, while only type 1
    // has a script form.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, 7, 3, E_FAIL); },
         .bag = {Long(0, 1), Long(10, 7), Long(11, 3), Long(12, -2147467259L)},
         .script = Constructed("CoreAppLogicSearchNotifyAsync", {1, 7, 3, -2147467259L}),
         .argumentNames = {"SearchID", "ViewID", "Result"}},
        {.name = "type 2 carries the numbers in the bag only",
         .make = [] { return Retyped(M(M::Type1, 1, 2, 3), 2); },
         .bag = {Long(0, 2), Long(10, 1), Long(11, 2), Long(12, 3)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1), Long(10, 0), Long(11, 0), Long(12, 0)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    M m = Retyped(M(M::Type1, 11, 22, 33), 4);  // no type test
    EXPECT_EQ(m.GetSearchID(), 11);
    EXPECT_EQ(m.GetViewID(), 22);
    EXPECT_EQ(m.GetResult(), 33);
}

TEST(SearchServiceSourceMessages, SearchNotifyOfAnotherTypeKeepsItsNumbersFromScript)
{
    using M = CTarselMessageCoreAppLogicSearchNotifyAsync;
    M m(M::Type1, 1, 2, 3);
    // The message starts as type 1 with 1, 2 and 3. The script object changes the type to 2, for
    // which no field is read, so the old numbers stay. The 9s differ from all of them, so a field
    // read by mistake would show.
    FromScript(m, Plain({{"msgType", 2}, {"SearchID", 9}, {"ViewID", 9}, {"Result", 9}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetSearchID(), 1);
    EXPECT_EQ(m.GetViewID(), 2);
    EXPECT_EQ(m.GetResult(), 3);
}

using SearchResult = CTarselMessageCoreAppLogicSearchSyncResult;
using ServiceSourceResult = CTarselMessageCoreAppLogicServiceSourceSyncResult;

// A search result of the given type holding a search identifier.
SearchResult WithSearchID(long type, long id)
{
    // The type goes in first and the identifier after it. That works for a type without fields of
    // its own in script too, because SetSearchID does not test the type; the tests below use types
    // 1, 2 and 3.
    SearchResult r = Retyped(SearchResult(), type);
    r.SetSearchID(id);
    return r;
}

// A service-source result of the given type holding a URL.
ServiceSourceResult WithUrl(long type, std::wstring url)
{
    ServiceSourceResult r = Retyped(ServiceSourceResult(), type);
    r.SetUrl(std::move(url));
    return r;
}

TEST(SearchServiceSourceMessages, Search)
{
    using M = CTarselMessageCoreAppLogicSearchSync;
    // The message takes wide text and the expectations are narrow, so the letter outside ASCII
    // also checks the conversion between the two. Types 2 and -1 still put keys 10 and 11 in the
    // bag, the default message with empty texts.
    const Case<M> cases[] = {
        {.name = "type 1",
         .make = [] { return M(M::Type1, L"Sch\u00f6nberg", L"Artist;Album"); },
         .bag = {Long(0, 1), Text(10, "Sch\u00f6nberg"), Text(11, "Artist;Album")},
         .script = Constructed("CoreAppLogicSearchSync", {1, "Sch\u00f6nberg", "Artist;Album"}),
         .argumentNames = {"SearchTerm", "SearchFields"}},
        {.name = "type 2 carries the texts in the bag only",
         .make = [] { return Retyped(M(M::Type1, L"t", L"f"), 2); },
         .bag = {Long(0, 2), Text(10, "t"), Text(11, "f")}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1), Text(10, ""), Text(11, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});

    M m(M::Type1, L"term", L"fields");
    EXPECT_EQ(m.GetSearchTerm(), L"term");
    EXPECT_EQ(m.GetSearchFields(), L"fields");

    // ResultBag covers the values common to results, here the type, result code 0 and an empty
    // text. SearchID follows under key 10 and is present even in the default result, where it is
    // 0.
    const Case<SearchResult> results[] = {
        {.name = "type 1",
         .make = [] { return WithSearchID(1, 42); },
         .bag = ResultBag(1, 0, "", {Long(10, 42)}),
         .script = ResultObject("CoreAppLogicSearchSyncResultByType", 1, 0, "", {{"SearchID", 42}})},
        {.name = "type 2 carries SearchID in the bag only",
         .make = [] { return WithSearchID(2, 5); },
         .bag = ResultBag(2, 0, "", {Long(10, 5)})},
        {.name = "default", .make = [] { return SearchResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
    };
    RunCases(results, {.constructors = kConstructors});
    EXPECT_EQ(WithSearchID(3, 8).GetSearchID(), 8);  // no type test
}

TEST(SearchServiceSourceMessages, SearchResultOfAnotherTypeKeepsSearchIDFromScript)
{
    CTarselMessageCoreAppLogicSearchSyncResult r;
    r.SetSearchID(17);
    // Result and ResultString belong to every type and are taken over, here -1 and "busy".
    // SearchID is read for type 1 but not for type 2, so 17 stays and the 99 is ignored.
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
        {.name = "type 1",
         .make = [] { return M(M::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("CoreAppLogicServiceSourceSync", {1})},
        {.name = "type 2", .make = [] { return Retyped(M(M::Type1), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // The result mirrors the search result, with a text instead of a number under key 10. The bag
    // holds Url for types 1, 2 and -1, whereas the script object with its Url property is expected
    // for type 1 only.
    const Case<ServiceSourceResult> results[] = {
        {.name = "type 1",
         .make = [] { return WithUrl(1, L"https://example.invalid/\u00e4"); },
         .bag = ResultBag(1, 0, "", {Text(10, "https://example.invalid/\u00e4")}),
         .script = ResultObject(
             "CoreAppLogicServiceSourceSyncResultByType", 1, 0, "", {{"Url", "https://example.invalid/\u00e4"}})},
        {.name = "type 2 carries Url in the bag only",
         .make = [] { return WithUrl(2, L"u"); },
         .bag = ResultBag(2, 0, "", {Text(10, "u")})},
        {.name = "default", .make = [] { return ServiceSourceResult(); }, .bag = ResultBag(-1, 0, "", {Text(10, "")})},
    };
    RunCases(results, {.constructors = kConstructors});
    EXPECT_EQ(WithUrl(2, L"u").GetUrl(), L"u");  // no type test
}

TEST(SearchServiceSourceMessages, RequestsWithoutFieldsReadAnyBag)
{
    // The bag lacks even key 0, which holds the type. Reading it must still return S_OK and leave
    // the type from the constructor in place; the two messages start with different types, 1 and
    // 2, so that a fixed value could not pass for both.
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
        {.name = "type 1",
         .make = [] { return M(M::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("CoreAppLogicKivSearchSync", {1})},
        {.name = "type 2",
         .make = [] { return M(M::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed("CoreAppLogicKivSearchSync", {2})},
        {.name = "type 3", .make = [] { return Retyped(M(M::Type1), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    using R = CTarselMessageCoreAppLogicKivSearchSyncResult;
    // Each entry pairs a call with the error text expected when the message's type does not carry
    // that field. Unlike the two results above, this one tests the type in its setters as well as
    // its getters.
    const std::vector<Accessor<R>> accessors{
        {"Unable to get ViewID.", [](R& r) { r.GetViewID(); }},
        {"Unable to set ViewID.", [](R& r) { r.SetViewID(L"x"); }},
        {"Unable to get NumTracks.", [](R& r) { r.GetNumTracks(); }},
        {"Unable to set NumTracks.", [](R& r) { r.SetNumTracks(1); }},
    };
    const std::string tag = "CoreAppLogicKivSearchSyncResultByType";
    // A result takes its type from the request it is built from, and the type decides the one
    // field it holds: ViewID under key 10 for type 1, NumTracks under key 11 for type 2. The field
    // of the other type is left out of the bag, not written as empty or zero, and type 3 and the
    // default result hold neither.
    const Case<R> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 M request(M::Type1);
                 R r(request);
                 r.SetViewID(L"Ansicht \u00e4");
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Text(10, "Ansicht \u00e4")}),
         .script = ResultObject(tag, 1, 0, "", {{"ViewID", "Ansicht \u00e4"}}),
         .carries = {"ViewID"}},
        {.name = "type 2",
         .make =
             [] {
                 M request(M::Type2);
                 R r(request);
                 r.SetResult(E_FAIL);
                 r.SetResultString("offline");
                 r.SetNumTracks(120);
                 return r;
             },
         .bag = ResultBag(2, -2147467259L, "offline", {Long(11, 120)}),
         .script = ResultObject(tag, 2, -2147467259L, "offline", {{"NumTracks", 120}}),
         .carries = {"NumTracks"}},
        {.name = "type 3", .make = [] { return Retyped(R(), 3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(results,
             {.constructors = kConstructors,
              .accessors = accessors,
              .file = "Messages/CoreAppLogicMessages/TarselMessageCoreAppLogicKivSearchSync.cpp"});

    // The request must be of type 2, since SetNumTracks refuses a result whose type does not carry
    // that field.
    M request(M::Type2);
    R r(request);
    r.SetNumTracks(9);
    EXPECT_EQ(r.GetNumTracks(), 9);
}

}  // namespace
