// The online music service's foundation responses.
#include "MessageTestDriver.h"

#include "Messages/FoundationKIVMessages/TarselMessageFoundKIVResponseAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageFoundKIVResponseAsync;
using WList = std::vector<std::wstring>;

const std::vector<std::string> kConstructors{"FoundKIVResponseAsync"};

// Resend has a row here because only type 1 carries it, whereas the request answers it under every
// type. TransID has none, since a response gives it under any type. The two Push rows differ in
// their argument: a number for the codes, a text for the messages.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get Status.", [](M& m) { m.GetStatus(); }},
    {"Unable to get Resend.", [](M& m) { m.GetResend(); }},
    {"Unable to get ErrorCodeList.", [](M& m) { m.GetErrorCodeList(); }},
    {"Unable to get ErrorMessageList.", [](M& m) { m.GetErrorMessageList(); }},
    {"Unable to get LastGoodID.", [](M& m) { m.GetLastGoodID(); }},
    {"Unable to get TimeToWait.", [](M& m) { m.GetTimeToWait(); }},
    {"Unable to get NewSchedule.", [](M& m) { m.GetNewSchedule(); }},
    {"Unable to get StateValue.", [](M& m) { m.GetStateValue(); }},
    {"Unable to get StateClass.", [](M& m) { m.GetStateClass(); }},
    {"Unable to get RenewAfter.", [](M& m) { m.GetRenewAfter(); }},
    {"Unable to get OfflinePesterAfter.", [](M& m) { m.GetOfflinePesterAfter(); }},
    {"Unable to get OfflinePesterUrl.", [](M& m) { m.GetOfflinePesterUrl(); }},
    {"Unable to get dontCheckRenew.", [](M& m) { m.GetdontCheckRenew(); }},
    {"Unable to set ErrorCodeList.", [](M& m) { m.PushErrorCodeList(1); }},
    {"Unable to set ErrorMessageList.", [](M& m) { m.PushErrorMessageList(L"x"); }},
};

// As with the requests, the exact signatures are fixed here, so a change that callers would not
// notice still stops the build.
static_assert(std::is_same_v<decltype(&M::GetTransID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetStatus), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetResend), bool (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetErrorCodeList), const std::vector<long>& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetErrorMessageList), const WList& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetLastGoodID), long (M::*)() const>);
// TimeToWait and StateClass are returned by value, but OfflinePesterUrl by reference, so only the
// last depends on the message staying alive.
static_assert(std::is_same_v<decltype(&M::GetTimeToWait), std::wstring (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetStateClass), std::wstring (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetOfflinePesterAfter), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetOfflinePesterUrl), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetdontCheckRenew), bool (M::*)() const>);
// The parameter is a reference to const. Passing the number by value would suit the callers in
// this test just as well, yet it would fail this check.
static_assert(std::is_same_v<decltype(&M::PushErrorCodeList), void (M::*)(const long&)>);
static_assert(std::is_same_v<decltype(&M::PushErrorMessageList), void (M::*)(const std::wstring&)>);
// This shows that the response derives from the asynchronous message base. It would also hold for
// a non-public base, so it says nothing about access.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, M>);

TEST(FoundKIVResponses, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundKIVResponseAsync", "{2BE3A379-1FFE-4A5F-A020-5D190333F1B9}", ReadId<M>},
    });
}

TEST(FoundKIVResponses, Types)
{
    const std::string tag = "FoundKIVResponseAsync";
    // Both type 1 cases share these six names. The script has seven arguments because the type
    // comes first and has no name in this list.
    const std::vector<std::string> type1{
        "TransID", "Status", "Resend", "ErrorCodeList", "ErrorMessageList", "LastGoodID"};
    // Apart from keys 0 and 10, each type owns its own run of keys: 11 to 15 for type 1, 16 and 17
    // for type 2, 18 and 19 for type 3, and 20 to 23 for type 4. Types 2 and 3 are built from the
    // same kinds of arguments, so only the type decides whether two texts land under 16 and 17 or
    // under 18 and 19.
    const Case<M> cases[] = {
        {.name = "type 1, status and error lists",
         .make =
             [] {
                 // The constructor takes the lists before LastGoodID, in key order. It is given
                 // two codes but only one message, so the two lists need not be equally long at
                 // this point.
                 M m(M::Type1, 100, -3, true, std::vector<long>{404, -1}, WList{L"nicht gefunden \u00e9"}, 77);
                 // A push appends behind what the constructor stored, so "second" must come after
                 // the first message under key 14.
                 m.PushErrorMessageList(L"second");
                 return m;
             },
         .bag = {Long(0, 1),
                 Long(10, 100),
                 Long(11, -3),
                 Bool(12, true),
                 Vector(13, VT_I4, {404, -1}),
                 Vector(14, VT_BSTR, {"nicht gefunden \u00e9", "second"}),
                 Long(15, 77)},
         .script =
             Constructed(tag, {1, 100, -3, true, Array({404, -1}), Array({"nicht gefunden \u00e9", "second"}), 77}),
         .argumentNames = type1,
         .carries = {"Status", "Resend", "ErrorCodeList", "ErrorMessageList", "LastGoodID"}},
        {.name = "type 1, four-field constructor: two empty lists",
         .make = [] { return M(M::Type1, 101, 0, false, 5); },
         .bag = {Long(0, 1),
                 Long(10, 101),
                 Long(11, 0),
                 Bool(12, false),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {}),
                 Long(15, 5)},
         .script = Constructed(tag, {1, 101, 0, false, Array({}), Array({}), 5}),
         .argumentNames = type1,
         .carries = {"Status", "Resend", "ErrorCodeList", "ErrorMessageList", "LastGoodID"}},
        {.name = "type 2, a time to wait",
         .make = [] { return M(M::Type2, 102, L"PT5M", L"daily"); },
         .bag = {Long(0, 2), Long(10, 102), Text(16, "PT5M"), Text(17, "daily")},
         .script = Constructed(tag, {2, 102, "PT5M", "daily"}),
         .argumentNames = {"TransID", "TimeToWait", "NewSchedule"},
         .carries = {"TimeToWait", "NewSchedule"}},
        {.name = "type 3, a state",
         .make = [] { return M(M::Type3, 103, L"on", L"license"); },
         .bag = {Long(0, 3), Long(10, 103), Text(18, "on"), Text(19, "license")},
         .script = Constructed(tag, {3, 103, "on", "license"}),
         .argumentNames = {"TransID", "StateValue", "StateClass"},
         .carries = {"StateValue", "StateClass"}},
        {.name = "type 4, renewal timing",
         .make = [] { return M(M::Type4, 104, 3600, 86400, L"http://renew", true); },
         .bag = {Long(0, 4), Long(10, 104), Long(20, 3600), Long(21, 86400), Text(22, "http://renew"), Bool(23, true)},
         .script = Constructed(tag, {4, 104, 3600, 86400, "http://renew", true}),
         .argumentNames = {"TransID", "RenewAfter", "OfflinePesterAfter", "OfflinePesterUrl", "dontCheckRenew"},
         .carries = {"RenewAfter", "OfflinePesterAfter", "OfflinePesterUrl", "dontCheckRenew"}},
        {.name = "type 0", .make = [] { return Retyped(M(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 5", .make = [] { return Retyped(M(), 5); }, .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // Types 0 and 5 border the valid range of 1 to 4. Together with the default type -1 they must
    // write only their type.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/FoundationKIVMessages/TarselMessageFoundKIVResponseAsync.cpp"});

    // This constructor takes no lists; its last argument is LastGoodID, not the first error code.
    const M status(M::Type1, 1, 2, true, 3);
    EXPECT_EQ(status.GetStatus(), 2);
    EXPECT_TRUE(status.GetResend());
    EXPECT_EQ(status.GetLastGoodID(), 3);
    const M wait(M::Type2, 1, L"w", L"s");
    EXPECT_EQ(wait.GetTimeToWait(), L"w");
    EXPECT_EQ(wait.GetNewSchedule(), L"s");
    const M state(M::Type3, 1, L"v", L"c");
    EXPECT_EQ(state.GetStateValue(), L"v");
    EXPECT_EQ(state.GetStateClass(), L"c");
    // The two times differ, 10 and 20, so a constructor that swapped them would be caught.
    const M renew(M::Type4, 1, 10, 20, L"u", true);
    EXPECT_EQ(renew.GetRenewAfter(), 10);
    EXPECT_EQ(renew.GetOfflinePesterAfter(), 20);
    EXPECT_EQ(renew.GetOfflinePesterUrl(), L"u");
    EXPECT_TRUE(renew.GetdontCheckRenew());
    // The transaction stays readable even under -1, 0 and 5, where the response has no other
    // content.
    for (long type : {-1L, 0L, 2L, 5L}) EXPECT_EQ(Retyped(wait, type).GetTransID(), 1) << type;
}

TEST(FoundKIVResponses, ListsFromScriptAndRefusedPush)
{
    // The lists start with three codes and one message. Reading the script must replace them:
    // appending would give 1, 2, 3, 9 instead of the single 9, and would keep "a" where the script
    // sends an empty array.
    M m(M::Type1, 1, 0, false, std::vector<long>{1, 2, 3}, WList{L"a"}, 0);
    FromScript(m,
               Plain({{"msgType", 1},
                      {"TransID", 2},
                      {"Status", 0},
                      {"Resend", false},
                      {"ErrorCodeList", Array({9})},
                      {"ErrorMessageList", Array({})},
                      {"LastGoodID", 0}}));
    EXPECT_EQ(m.GetErrorCodeList(), (std::vector<long>{9}));
    EXPECT_TRUE(m.GetErrorMessageList().empty());

    // Type 4 has no error lists, so the push must throw.
    M renew(M::Type4, 1, 1, 1, L"u", false);
    EXPECT_THROW(renew.PushErrorMessageList(L"x"), CTarselException);
    // Switching to type 1 makes the getter usable again and shows that the refused text was not
    // stored.
    EXPECT_TRUE(Retyped(renew, 1).GetErrorMessageList().empty());
}

TEST(FoundKIVResponses, FieldsOfAnEarlierTypeTravelByCopy)
{
    // These type 1 values are the ones that should resurface at the end of the loop below.
    M m(M::Type1, 1, 5, true, std::vector<long>{7}, WList{L"e"}, 8);
    // The script changes the type to 4 and the transaction from 1 to 4. It does not mention the
    // type 1 fields, and they stay in the object unseen.
    FromScript(m,
               Plain({{"msgType", 4},
                      {"TransID", 4},
                      {"RenewAfter", 1},
                      {"OfflinePesterAfter", 2},
                      {"OfflinePesterUrl", "u"},
                      {"dontCheckRenew", true}}));
    // CopyTo returns the copy through a raw base pointer that the caller has to release. The
    // unique_ptr takes it over on the next line and frees it when the test ends.
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // The object is created first and assigned afterwards so that the assignment operator runs.
    // Writing both in one statement would call the copy constructor instead.
    M assigned;
    assigned = m;
    // All three ways of copying go through the same checks: CopyTo, the copy constructor and
    // assignment. The static_cast is not checked at run time, so it relies on CopyTo having
    // produced an M.
    for (const M& c : {static_cast<const M&>(*copy), M(m), assigned}) {
        // Under type 4 the bag lists only that type's fields, even though the copy still holds the
        // others.
        EXPECT_EQ(
            BagOf(c),
            (std::vector<BagEntry>{Long(0, 4), Long(10, 4), Long(20, 1), Long(21, 2), Text(22, "u"), Bool(23, true)}));
        // Back under type 1 the status 5, the code 7, the message "e" and the identifier 8
        // reappear, which a copy limited to the current type's fields would have lost. Key 10
        // holds 4, not 1, because the transaction is shared by all types and the script replaced
        // it.
        EXPECT_EQ(BagOf(Retyped(c, 1)),
                  (std::vector<BagEntry>{Long(0, 1),
                                         Long(10, 4),
                                         Long(11, 5),
                                         Bool(12, true),
                                         Vector(13, VT_I4, {7}),
                                         Vector(14, VT_BSTR, {"e"}),
                                         Long(15, 8)}));
    }
    // Scalars read defined values until set.
    const M fresh = Retyped(M(), 4);
    // A default message has type -1, under which this getter throws. Retyping it to 4 is what lets
    // the initial value be read.
    EXPECT_EQ(fresh.GetRenewAfter(), 0);
    EXPECT_FALSE(fresh.GetdontCheckRenew());
}

}  // namespace
