// The online music service's transaction request, its result and the transaction notice.
#include "MessageTestDriver.h"

#include "Messages/FoundationKIVMessages/TarselMessageFoundKIVTransactionNotifyAsync.h"
#include "Messages/FoundationKIVMessages/TarselMessageFoundKIVTransactionSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Notice = CTarselMessageFoundKIVTransactionNotifyAsync;
using Request = CTarselMessageFoundKIVTransactionSync;
using Result = CTarselMessageFoundKIVTransactionSyncResult;

// The notice, request and result tables all pass this one list, although each of them uses a
// single name from it as its tag.
const std::vector<std::string> kConstructors{
    "FoundKIVTransactionNotifyAsync",
    "FoundKIVTransactionSync",
    "FoundKIVTransactionSyncResultByType",
};

// Progress is the only field of the notice that depends on the type. Its transaction can be read
// under every type and so has no row.
const std::vector<Accessor<Notice>> kNoticeAccessors{
    {"Unable to get Progress.", [](Notice& m) { m.GetProgress(); }},
};
// Unlike in the notice, TransID is bound to the type here: types 3 to 5 carry it, while types 1
// and 2 describe the client instead. That is why it needs a row of its own.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get Territory.", [](Request& m) { m.GetTerritory(); }},
    {"Unable to get Language.", [](Request& m) { m.GetLanguage(); }},
    {"Unable to get MarlinID.", [](Request& m) { m.GetMarlinID(); }},
    {"Unable to get KeystowID.", [](Request& m) { m.GetKeystowID(); }},
    {"Unable to get ClientIDString.", [](Request& m) { m.GetClientIDString(); }},
    {"Unable to get TransID.", [](Request& m) { m.GetTransID(); }},
};
// The setters are guarded as well as the getters. TransID belongs to result types 1 and 2 and
// State to type 5, so each call is valid only under its own types.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get TransID.", [](Result& m) { m.GetTransID(); }},
    {"Unable to set TransID.", [](Result& m) { m.SetTransID(1); }},
    {"Unable to get State.", [](Result& m) { m.GetState(); }},
    {"Unable to set State.", [](Result& m) { m.SetState(1); }},
};

static_assert(std::is_same_v<decltype(&Notice::GetTransID), long (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetProgress), long (Notice::*)() const>);
// All the request's text getters checked here return copies, so their values may outlive the
// request.
static_assert(std::is_same_v<decltype(&Request::GetTerritory), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetKeystowID), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetClientIDString), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetTransID), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Result::GetTransID), long (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetTransID), void (Result::*)(long)>);
static_assert(std::is_same_v<decltype(&Result::GetState), long (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetState), void (Result::*)(long)>);
// The argument is again a named, non-const request; the type 5 cases below build their results
// this way.
static_assert(std::is_constructible_v<Result, Request&>);

TEST(FoundKIVTransactions, Identity)
{
    // Each row must name the same class in its text and in ReadId, otherwise one class would be
    // compared with the identifier of another.
    ExpectIdentities({
        {"CTarselMessageFoundKIVTransactionNotifyAsync", "{5D250022-3F5A-46C9-833C-BF1CA71E40B6}", ReadId<Notice>},
        {"CTarselMessageFoundKIVTransactionSync", "{39121BC0-9D54-4F35-A9A0-7DE58F7ADA5E}", ReadId<Request>},
        {"CTarselMessageFoundKIVTransactionSyncResult", "{23AF726B-B423-4801-B4F9-C8D187604830}", ReadId<Result>},
    });
}

TEST(FoundKIVTransactions, Notice)
{
    const std::string tag = "FoundKIVTransactionNotifyAsync";
    // Types 1 to 3 have the same layout, a type and a transaction, so only key 0 tells them apart.
    // Type 4 adds the progress under key 11. The -13 makes sure that a negative transaction keeps
    // its sign.
    const Case<Notice> cases[] = {
        {.name = "type 1",
         .make = [] { return Notice(Notice::Type1, 11); },
         .bag = {Long(0, 1), Long(10, 11)},
         .script = Constructed(tag, {1, 11}),
         .argumentNames = {"TransID"}},
        {.name = "type 2",
         .make = [] { return Notice(Notice::Type2, 12); },
         .bag = {Long(0, 2), Long(10, 12)},
         .script = Constructed(tag, {2, 12}),
         .argumentNames = {"TransID"}},
        {.name = "type 3",
         .make = [] { return Notice(Notice::Type3, -13); },
         .bag = {Long(0, 3), Long(10, -13)},
         .script = Constructed(tag, {3, -13}),
         .argumentNames = {"TransID"}},
        {.name = "type 4, with progress",
         .make = [] { return Notice(Notice::Type4, 14, 75); },
         .bag = {Long(0, 4), Long(10, 14), Long(11, 75)},
         .script = Constructed(tag, {4, 14, 75}),
         .argumentNames = {"TransID", "Progress"},
         .carries = {"Progress"}},
        {.name = "type 0", .make = [] { return Retyped(Notice(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 5", .make = [] { return Retyped(Notice(), 5); }, .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return Notice(); }, .bag = {Long(0, -1)}},
    };
    // The .file entry names the notice's own source file; the request and the result below share a
    // different one.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNoticeAccessors,
              .file = "Messages/FoundationKIVMessages/TarselMessageFoundKIVTransactionNotifyAsync.cpp"});

    EXPECT_EQ(Notice(Notice::Type4, 14, 75).GetProgress(), 75);
    // The notice starts with transaction 9 and progress 1, so a getter that returned the wrong
    // field would fail. The types -1, 0 and 5 carry no fields, yet the transaction must still be
    // readable.
    for (long type : {-1L, 0L, 1L, 4L, 5L}) EXPECT_EQ(Retyped(Notice(Notice::Type4, 9, 1), type).GetTransID(), 9);
}

TEST(FoundKIVTransactions, Request)
{
    const std::string tag = "FoundKIVTransactionSync";
    // Key 10 holds the territory here, not the transaction as in the other requests; the
    // transaction sits under key 15. Type 2 leaves out both identities, so its third text goes to
    // key 14 and keys 12 and 13 are absent rather than empty. Types 0 and 6 border the valid range
    // of 1 to 5 and write only their type.
    const Case<Request> cases[] = {
        {.name = "type 1, the client in full",
         .make = [] { return Request(Request::Type1, L"DE", L"de-DE", L"marlin", L"keystow", L"client \u00e9"); },
         .bag = {Long(0, 1),
                 Text(10, "DE"),
                 Text(11, "de-DE"),
                 Text(12, "marlin"),
                 Text(13, "keystow"),
                 Text(14, "client \u00e9")},
         .script = Constructed(tag, {1, "DE", "de-DE", "marlin", "keystow", "client \u00e9"}),
         .argumentNames = {"Territory", "Language", "MarlinID", "KeystowID", "ClientIDString"},
         .carries = {"Territory", "Language", "MarlinID", "KeystowID", "ClientIDString"}},
        {.name = "type 2, the client without identities",
         .make = [] { return Request(Request::Type2, L"FR", L"fr", L"c2"); },
         .bag = {Long(0, 2), Text(10, "FR"), Text(11, "fr"), Text(14, "c2")},
         .script = Constructed(tag, {2, "FR", "fr", "c2"}),
         .argumentNames = {"Territory", "Language", "ClientIDString"},
         .carries = {"Territory", "Language", "ClientIDString"}},
        {.name = "type 3, a transaction",
         .make = [] { return Request(Request::Type3, 30); },
         .bag = {Long(0, 3), Long(15, 30)},
         .script = Constructed(tag, {3, 30}),
         .argumentNames = {"TransID"},
         .carries = {"TransID"}},
        {.name = "type 4, a transaction",
         .make = [] { return Request(Request::Type4, 40); },
         .bag = {Long(0, 4), Long(15, 40)},
         .script = Constructed(tag, {4, 40}),
         .argumentNames = {"TransID"},
         .carries = {"TransID"}},
        {.name = "type 5, a transaction",
         .make = [] { return Request(Request::Type5, -50); },
         .bag = {Long(0, 5), Long(15, -50)},
         .script = Constructed(tag, {5, -50}),
         .argumentNames = {"TransID"},
         .carries = {"TransID"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 6", .make = [] { return Retyped(Request(), 6); }, .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/FoundationKIVMessages/TarselMessageFoundKIVTransactionSync.cpp"});

    // Five different texts are used so that any two swapped constructor parameters would show up
    // in the getters.
    const Request client(Request::Type1, L"DE", L"de", L"m", L"k", L"c");
    EXPECT_EQ(client.GetTerritory(), L"DE");
    EXPECT_EQ(client.GetLanguage(), L"de");
    EXPECT_EQ(client.GetMarlinID(), L"m");
    EXPECT_EQ(client.GetKeystowID(), L"k");
    EXPECT_EQ(client.GetClientIDString(), L"c");
    // The lone number after the type is the transaction, which only types 3 to 5 can hand out.
    EXPECT_EQ(Request(Request::Type5, 7).GetTransID(), 7);
}

TEST(FoundKIVTransactions, ScriptReadOfType1KeepsTheTransaction)
{
    // The transaction 33 is set under type 3, before the script turns the same object into type 1.
    Request m(Request::Type3, 33);
    // The type 1 script has no TransID entry, so reading it must leave the stored transaction
    // alone.
    FromScript(m,
               Plain({{"msgType", 1},
                      {"Territory", "t"},
                      {"Language", "l"},
                      {"MarlinID", "m"},
                      {"KeystowID", "k"},
                      {"ClientIDString", "c"}}));
    // The new type and a new field are checked first, to be sure that the script was really taken
    // in.
    EXPECT_EQ(m.GetType(), 1);
    EXPECT_EQ(m.GetKeystowID(), L"k");
    // TransID cannot be read under type 1, so the message is switched back to type 3. Getting 33
    // shows that the reader writes only the fields of the type it reads and does not reset the
    // rest.
    EXPECT_EQ(Retyped(m, 3).GetTransID(), 33);
}

TEST(FoundKIVTransactions, Result)
{
    const std::string tag = "FoundKIVTransactionSyncResultByType";
    // Each bag starts with the type, the code and the text, and the type's own field follows. In
    // the result the transaction has key 10, although the request keeps it under key 15. Types 3
    // and 4 add nothing, and the types outside 1 to 5 still write their code and text.
    const Case<Result> cases[] = {
        {.name = "type 1, a new transaction",
         .make =
             [] {
                 // ResultOfType takes only the type, the code and the text, so the transaction has
                 // to be set afterwards. The type must already be 1 or 2 by then, because the
                 // setter throws under other types.
                 Result r = ResultOfType<Result>(1, 0, "ok");
                 r.SetTransID(501);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Long(10, 501)}),
         .script = ResultObject(tag, 1, 0, "ok", {{"TransID", 501}}),
         .carries = {"TransID"}},
        {.name = "type 2, a new transaction",
         .make =
             [] {
                 // With the code and the text left out, the result holds 0 and an empty text, as
                 // the expected bag shows.
                 Result r = ResultOfType<Result>(2);
                 r.SetTransID(-2);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(10, -2)}),
         .script = ResultObject(tag, 2, 0, "", {{"TransID", -2}}),
         .carries = {"TransID"}},
        {.name = "type 3, the result code alone",
         .make = [] { return ResultOfType<Result>(3, 1, "one"); },
         .bag = ResultBag(3, 1, "one"),
         .script = ResultObject(tag, 3, 1, "one")},
        {.name = "type 4, the result code alone",
         .make = [] { return ResultOfType<Result>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(tag, 4, 0, "")},
        {.name = "type 5, the transaction's state, from its request",
         .make =
             [] {
                 // The result takes over the request's type 5 but not its transaction 1: the
                 // expected bag has key 11 for the state and no key 10.
                 Request request(Request::Type5, 1);
                 Result r(request);
                 // Type 5 is the only type that accepts a state, so this call depends on the type
                 // taken from the request.
                 r.SetState(3);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Long(11, 3)}),
         .script = ResultObject(tag, 5, 0, "", {{"State", 3}}),
         .carries = {"State"}},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 6", .make = [] { return ResultOfType<Result>(6); }, .bag = ResultBag(6, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    // This is the same source file as in the request table, but with the result's accessors, which
    // include the two setters.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationKIVMessages/TarselMessageFoundKIVTransactionSync.cpp"});

    // This result is of type 5, so it has a state but no transaction.
    Request request(Request::Type5, 1);
    Result r(request);
    // The setter must refuse to store a transaction under this type, just as the getter refuses to
    // read one.
    EXPECT_THROW(r.SetTransID(2), CTarselException);
    // No state has been set on this result, so the getter must return the initial 0 rather than
    // throw.
    EXPECT_EQ(r.GetState(), 0);
    // A result of type 1 or 2 hands the new transaction out.
    for (long type : {1L, 2L}) {
        // Each pass creates a new result, so the second cannot succeed on a value left over from
        // the first.
        Result created = ResultOfType<Result>(type);
        // The value depends on the type, 61 for type 1 and 62 for type 2, so a fixed or stale
        // number could not satisfy both passes.
        created.SetTransID(60 + type);
        EXPECT_EQ(created.GetTransID(), 60 + type) << type;
    }
}

}  // namespace
