// The online music service's user information request and its result.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageKIVUserInformation.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageKIVUserInformation;
using Result = CTarselMessageKIVUserInformationResult;

// The request and result tests share this list, and the tag in each test repeats the name that
// belongs to its class.
const std::vector<std::string> kConstructors{"KIVUserInformation", "KIVUserInformationResultByType"};

// tokenType is the one field carried by two types, 2 and 3; each of the others answers under a
// single type.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get PrivType.", [](Request& m) { m.GetPrivType(); }},
    {"Unable to get tokenType.", [](Request& m) { m.GettokenType(); }},
    {"Unable to get IDToken.", [](Request& m) { m.GetIDToken(); }},
    {"Unable to get action.", [](Request& m) { m.Getaction(); }},
    {"Unable to get preferenceName.", [](Request& m) { m.GetpreferenceName(); }},
};
// The fields Status, IDToken, result and preferenceValue belong to types 1, 2, 4 and 5; type 3 has
// none, so under it all eight calls must fail. Getresult and Setresult reach the boolean field,
// while GetResult and SetResult, differing only in one capital, reach the result code.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get Status.", [](Result& m) { m.GetStatus(); }},
    {"Unable to set Status.", [](Result& m) { m.SetStatus(L"x"); }},
    {"Unable to get IDToken.", [](Result& m) { m.GetIDToken(); }},
    {"Unable to set IDToken.", [](Result& m) { m.SetIDToken(L"x"); }},
    {"Unable to get result.", [](Result& m) { m.Getresult(); }},
    {"Unable to set result.", [](Result& m) { m.Setresult(true); }},
    {"Unable to get preferenceValue.", [](Result& m) { m.GetpreferenceValue(); }},
    {"Unable to set preferenceValue.", [](Result& m) { m.SetpreferenceValue(L"x"); }},
};

using Ref = const std::wstring& (Request::*)() const;
// PrivType is the exception among the request's getters: it returns a copy, while the four below
// return a const reference.
static_assert(std::is_same_v<decltype(&Request::GetPrivType), std::wstring (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GettokenType), Ref>);
static_assert(std::is_same_v<decltype(&Request::GetIDToken), Ref>);
static_assert(std::is_same_v<decltype(&Request::Getaction), Ref>);
static_assert(std::is_same_v<decltype(&Request::GetpreferenceName), Ref>);
// Status follows PrivType: the type-1 string is returned and set by value, and the other result
// strings go by const reference.
static_assert(std::is_same_v<decltype(&Result::GetStatus), std::wstring (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetStatus), void (Result::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&Result::GetIDToken), const std::wstring& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetIDToken), void (Result::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Result::Getresult), bool (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::Setresult), void (Result::*)(bool)>);
static_assert(std::is_same_v<decltype(&Result::GetpreferenceValue), const std::wstring& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetpreferenceValue), void (Result::*)(const std::wstring&)>);
// This asks only that a result can be made from a request that is not const. A const request or a
// temporary is not covered.
static_assert(std::is_constructible_v<Result, Request&>);

TEST(KIVUserInformation, Identity)
{
    ExpectIdentities({
        {"CTarselMessageKIVUserInformation", "{7383E579-C2CA-4E90-9014-184A8D51B2F0}", ReadId<Request>},
        {"CTarselMessageKIVUserInformationResult", "{00000000-0000-0000-0000-000000000000}", ReadId<Result>},
    });
}

TEST(KIVUserInformation, Request)
{
    const std::string tag = "KIVUserInformation";
    // Types 1, 2, 4 and 5 each take a single string, so the type argument alone decides where it
    // goes: "auth" with Type2 lands under key 11, "logout" with Type4 under key 13. Type 3 reuses
    // key 11 for the token type and adds the token under 12. Types 0 and 6 lie just outside the
    // valid range and write only the type.
    const Case<Request> cases[] = {
        {.name = "type 1, a privilege type",
         .make = [] { return Request(Request::Type1, L"premium"); },
         .bag = {Long(0, 1), Text(10, "premium")},
         .script = Constructed(tag, {1, "premium"}),
         .argumentNames = {"PrivType"},
         .carries = {"PrivType"}},
        {.name = "type 2, a token type",
         .make = [] { return Request(Request::Type2, L"auth"); },
         .bag = {Long(0, 2), Text(11, "auth")},
         .script = Constructed(tag, {2, "auth"}),
         .argumentNames = {"tokenType"},
         .carries = {"tokenType"}},
        {.name = "type 3, a token type and a token",
         .make = [] { return Request(Request::Type3, L"auth", L"t\u00f6ken"); },
         .bag = {Long(0, 3), Text(11, "auth"), Text(12, "t\u00f6ken")},
         .script = Constructed(tag, {3, "auth", "t\u00f6ken"}),
         .argumentNames = {"tokenType", "IDToken"},
         .carries = {"tokenType", "IDToken"}},
        {.name = "type 4, an action",
         .make = [] { return Request(Request::Type4, L"logout"); },
         .bag = {Long(0, 4), Text(13, "logout")},
         .script = Constructed(tag, {4, "logout"}),
         .argumentNames = {"action"},
         .carries = {"action"}},
        {.name = "type 5, a preference name",
         .make = [] { return Request(Request::Type5, L"volume"); },
         .bag = {Long(0, 5), Text(14, "volume")},
         .script = Constructed(tag, {5, "volume"}),
         .argumentNames = {"preferenceName"},
         .carries = {"preferenceName"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 6", .make = [] { return Retyped(Request(), 6); }, .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKIVUserInformation.cpp"});

    // Each getter is read under its own type and compared with the text given to the constructor,
    // which the accessor table does not do.
    EXPECT_EQ(Request(Request::Type1, L"p").GetPrivType(), L"p");
    EXPECT_EQ(Request(Request::Type2, L"t2").GettokenType(), L"t2");
    // Type 3 takes two strings in a row, so they must differ for a swapped pair to be noticed.
    const Request check(Request::Type3, L"t3", L"id");
    EXPECT_EQ(check.GettokenType(), L"t3");
    EXPECT_EQ(check.GetIDToken(), L"id");
    EXPECT_EQ(Request(Request::Type4, L"a").Getaction(), L"a");
    EXPECT_EQ(Request(Request::Type5, L"n").GetpreferenceName(), L"n");
}

TEST(KIVUserInformation, Result)
{
    const std::string tag = "KIVUserInformationResultByType";
    // The result numbers its keys on its own: the token is under 11 here but under 12 in the
    // request, so the two classes' bags cannot be read with one key table. Status has key 10, the
    // boolean 12 and the preference value 13. Types 0, 3, 6 and -1 write the code and the string
    // without a field.
    const Case<Result> cases[] = {
        {.name = "type 1, a status",
         .make =
             [] {
                 // The type is fixed when the result is made, because SetStatus throws under any
                 // type but 1.
                 Result r = ResultOfType<Result>(1, 0, "ok");
                 r.SetStatus(L"aktiv \u00e9");
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Text(10, "aktiv \u00e9")}),
         .script = ResultObject(tag, 1, 0, "ok", {{"Status", "aktiv \u00e9"}}),
         .carries = {"Status"}},
        {.name = "type 2, a token",
         .make =
             [] {
                 Result r = ResultOfType<Result>(2);
                 r.SetIDToken(L"tok");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Text(11, "tok")}),
         .script = ResultObject(tag, 2, 0, "", {{"IDToken", "tok"}}),
         .carries = {"IDToken"}},
        {.name = "type 3, the result code alone, from its request",
         .make =
             [] {
                 // The result takes over type 3 but not the strings "t" and "id", which are
                 // missing from the expected bag.
                 Request request(Request::Type3, L"t", L"id");
                 Result r(request);
                 // The code can be set under a type that has no fields. E_FAIL reads as
                 // -2147467259 in a signed 32-bit long.
                 r.SetResult(E_FAIL);
                 r.SetResultString("invalid");
                 return r;
             },
         .bag = ResultBag(3, -2147467259L, "invalid"),
         .script = ResultObject(tag, 3, -2147467259L, "invalid")},
        // "Result" the result code and "result" the field, side by side.
        {.name = "type 4, the boolean result",
         .make =
             [] {
                 // The code is 5 and the field is true, so the two cannot be taken for each other.
                 // In the script object they become "Result" and "result", which works because
                 // script property names are case-sensitive.
                 Result r = ResultOfType<Result>(4, 5, "five");
                 r.Setresult(true);
                 return r;
             },
         .bag = ResultBag(4, 5, "five", {Bool(12, true)}),
         .script = ResultObject(tag, 4, 5, "five", {{"result", true}}),
         .carries = {"result"}},
        {.name = "type 5, a preference value",
         .make =
             [] {
                 Result r = ResultOfType<Result>(5);
                 // The preference value is text even when it looks like a number: "80" stays a
                 // string in the bag and in the script object.
                 r.SetpreferenceValue(L"80");
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Text(13, "80")}),
         .script = ResultObject(tag, 5, 0, "", {{"preferenceValue", "80"}}),
         .carries = {"preferenceValue"}},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 6", .make = [] { return ResultOfType<Result>(6); }, .bag = ResultBag(6, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKIVUserInformation.cpp"});
}

TEST(KIVUserInformation, ResultFieldsAndDefaults)
{
    // The result starts with code 0 and the boolean false, so both values checked below must come
    // from the script.
    Result r = ResultOfType<Result>(4);
    FromScript(r, Plain({{"msgType", 4}, {"Result", 7}, {"ResultString", "seven"}, {"result", true}}));
    // If the lookup ignored case, "Result" and "result" would compete for one value, and 7 and
    // true could not both be told apart reliably.
    EXPECT_EQ(r.GetResult(), 7);
    EXPECT_TRUE(r.Getresult());
    // A fresh type-4 result reads false until Setresult or a read changes it.
    EXPECT_FALSE(ResultOfType<Result>(4).Getresult());

    Result status = ResultOfType<Result>(1);
    status.SetStatus(L"kept");
    // The retyped message is assigned back, so the same object now has type 2 while its status
    // text is still stored.
    status = Retyped(status, 2);
    // The type is checked before anything is stored: the refused call must leave "kept" in place,
    // which the next line confirms by going back to type 1.
    EXPECT_THROW(status.SetStatus(L"other"), CTarselException);
    EXPECT_EQ(Retyped(status, 1).GetStatus(), L"kept");

    // A result from a type-5 request has type 5 and no preference value yet.
    Request request(Request::Type5, L"n");
    // Only the type comes across from the request. The name "n" is not taken as the value, and the
    // getter returns an empty string instead of throwing, because type 5 carries the field.
    Result fromRequest(request);
    EXPECT_EQ(fromRequest.GetType(), 5);
    EXPECT_EQ(fromRequest.GetpreferenceValue(), L"");

    // The table and the cases do not compare what GetIDToken returns on a result, so the text is
    // checked here under type 2.
    Result token = ResultOfType<Result>(2);
    token.SetIDToken(L"tok");
    EXPECT_EQ(token.GetIDToken(), L"tok");
}

}  // namespace
