// Message-dialog messages: the dialog request and the user's answer.
#include "MessageTestDriver.h"

#include "Messages/CommonMessages/TarselMessageCommonMessageDialogResponseAsync.h"
#include "Messages/CommonMessages/TarselMessageCommonShowMessageDialogAsync.h"

using namespace TestDriver;

namespace {

// Both names recur as the tag of a test below, where the .script expectations are built from them;
// a rename has to change both places.
const std::vector<std::string> kConstructors{"CommonShowMessageDialogAsync", "CommonMessageDialogResponseAsync"};

using Dialog = CTarselMessageCommonShowMessageDialogAsync;
using Response = CTarselMessageCommonMessageDialogResponseAsync;

TEST(MessageDialogMessages, Identity)
{
    // The expected ids are literals, independent of the classes, so an id edited in a class no
    // longer matches its row.
    ExpectIdentities({
        {"CTarselMessageCommonShowMessageDialogAsync", "{379C5206-641F-4CC5-9F39-6A3305B1BFB9}", ReadId<Dialog>},
        {"CTarselMessageCommonMessageDialogResponseAsync", "{466EE0AD-4A71-4E35-9A5B-F44DF75C12FD}", ReadId<Response>},
    });
}

// Every dialog accessor that tests the type: it throws for the types whose fields it does not carry.
const std::vector<Accessor<Dialog>> kDialogAccessors{
    {"Unable to get TCID.", [](Dialog& m) { m.GetTCID(); }},
    {"Unable to get Cookie.", [](Dialog& m) { m.GetCookie(); }},
    {"Unable to get MessageTextResource.", [](Dialog& m) { m.GetMessageTextResource(); }},
    {"Unable to get MessageTextResourceArguments.", [](Dialog& m) { m.GetMessageTextResourceArguments(); }},
    {"Unable to set MessageTextResourceArguments.", [](Dialog& m) { m.PushMessageTextResourceArguments(L"more"); }},
    {"Unable to get ErrorCode.", [](Dialog& m) { m.GetErrorCode(); }},
    {"Unable to get URL.", [](Dialog& m) { m.GetURL(); }},
    {"Unable to get LinkTextResource.", [](Dialog& m) { m.GetLinkTextResource(); }},
    {"Unable to get OKButtonTextResource.", [](Dialog& m) { m.GetOKButtonTextResource(); }},
    {"Unable to get CancelButtonTextResource.", [](Dialog& m) { m.GetCancelButtonTextResource(); }},
    {"Unable to get IconType.", [](Dialog& m) { m.GetIconType(); }},
};

// Builds a fresh type 1 dialog on each call, so it can serve both as a .make function and as the
// object of the getter test. Type 1 takes an error code, a URL and a link text, but no TCID,
// cookie or cancel button. The second argument string holds a character outside Latin-1, which a
// conversion through a single-byte Western code page would lose.
Dialog ErrorDialog()
{
    return Dialog(Dialog::Type1,
                  L"IDS_COPY_FAILED",
                  {L"track.wma", L"Gr\u00fc\u00dfe \u266b"},
                  L"0xC00D1199",
                  L"http://help.example/err",
                  L"IDS_MORE_INFO",
                  L"IDS_OK",
                  3);
}

// Builds the type 2 counterpart, with TCID, cookie and a second button in place of the error
// fields. The bag and script tests also start from it, because its filled fields show which values
// a load replaced and which it left. Changing a value here changes what those tests must expect.
Dialog QuestionDialog()
{
    return Dialog(Dialog::Type2, L"IDS_DELETE_ASK", {L"Playlist 1"}, L"{lib-tcid}", -42, L"IDS_YES", L"IDS_NO", 2);
}

TEST(MessageDialogMessages, ShowMessageDialog)
{
    // The names follow the constructor arguments after the type, in the same order, so there are
    // seven names for the eight script values. MessageTextResourceArguments keeps its place even
    // when the list is empty.
    const std::vector<std::string> type1Arguments{"MessageTextResource",
                                                  "MessageTextResourceArguments",
                                                  "ErrorCode",
                                                  "URL",
                                                  "LinkTextResource",
                                                  "OKButtonTextResource",
                                                  "IconType"};
    const std::vector<std::string> type2Arguments{"MessageTextResource",
                                                  "MessageTextResourceArguments",
                                                  "TCID",
                                                  "Cookie",
                                                  "OKButtonTextResource",
                                                  "CancelButtonTextResource",
                                                  "IconType"};
    const std::string tag = "CommonShowMessageDialogAsync";
    // The order of the bag entries is part of the expectation, and it follows the constructor, not
    // the key numbers: type 2 writes 0, 12, 13, 10, 11, 17, 18, 19. Type 1 skips key 18, as it has
    // no cancel button. An empty argument list is still written, as key 13 with VT_EMPTY instead
    // of VT_BSTR, and still fills the third script argument, so later arguments keep their
    // positions. Types 3 and 4 carry just keys 10 and 11; 2147483647 is the largest signed 32-bit
    // cookie.
    const Case<Dialog> cases[] = {
        {.name = "type 1 with arguments",
         .make = ErrorDialog,
         .bag = {Long(0, 1),
                 Text(12, "IDS_COPY_FAILED"),
                 Vector(13, VT_BSTR, {"track.wma", "Gr\u00fc\u00dfe \u266b"}),
                 Text(14, "0xC00D1199"),
                 Text(15, "http://help.example/err"),
                 Text(16, "IDS_MORE_INFO"),
                 Text(17, "IDS_OK"),
                 Long(19, 3)},
         .script = Constructed(tag,
                               {1,
                                "IDS_COPY_FAILED",
                                Array({"track.wma", "Gr\u00fc\u00dfe \u266b"}),
                                "0xC00D1199",
                                "http://help.example/err",
                                "IDS_MORE_INFO",
                                "IDS_OK",
                                3}),
         .argumentNames = type1Arguments,
         .carries = {"MessageTextResource",
                     "MessageTextResourceArguments",
                     "ErrorCode",
                     "URL",
                     "LinkTextResource",
                     "OKButtonTextResource",
                     "IconType"}},
        {.name = "type 1 without arguments passes an empty array third",
         .make = [] { return Dialog(Dialog::Type1, L"IDS_M", L"E1", L"u", L"IDS_L", L"IDS_OK", 0); },
         .bag = {Long(0, 1),
                 Text(12, "IDS_M"),
                 Vector(13, VT_EMPTY, {}),
                 Text(14, "E1"),
                 Text(15, "u"),
                 Text(16, "IDS_L"),
                 Text(17, "IDS_OK"),
                 Long(19, 0)},
         .script = Constructed(tag, {1, "IDS_M", Array({}), "E1", "u", "IDS_L", "IDS_OK", 0}),
         .argumentNames = type1Arguments,
         .carries = {"MessageTextResource",
                     "MessageTextResourceArguments",
                     "ErrorCode",
                     "URL",
                     "LinkTextResource",
                     "OKButtonTextResource",
                     "IconType"}},
        {.name = "type 2 writes its keys in constructor order",
         .make = QuestionDialog,
         .bag = {Long(0, 2),
                 Text(12, "IDS_DELETE_ASK"),
                 Vector(13, VT_BSTR, {"Playlist 1"}),
                 Text(10, "{lib-tcid}"),
                 Long(11, -42),
                 Text(17, "IDS_YES"),
                 Text(18, "IDS_NO"),
                 Long(19, 2)},
         .script =
             Constructed(tag, {2, "IDS_DELETE_ASK", Array({"Playlist 1"}), "{lib-tcid}", -42, "IDS_YES", "IDS_NO", 2}),
         .argumentNames = type2Arguments,
         .carries = {"MessageTextResource",
                     "MessageTextResourceArguments",
                     "TCID",
                     "Cookie",
                     "OKButtonTextResource",
                     "CancelButtonTextResource",
                     "IconType"}},
        {.name = "type 2 without arguments",
         .make = [] { return Dialog(Dialog::Type2, L"IDS_Q", L"t", 7, L"IDS_YES", L"IDS_NO", 1); },
         .bag = {Long(0, 2),
                 Text(12, "IDS_Q"),
                 Vector(13, VT_EMPTY, {}),
                 Text(10, "t"),
                 Long(11, 7),
                 Text(17, "IDS_YES"),
                 Text(18, "IDS_NO"),
                 Long(19, 1)},
         .script = Constructed(tag, {2, "IDS_Q", Array({}), "t", 7, "IDS_YES", "IDS_NO", 1}),
         .argumentNames = type2Arguments,
         .carries = {"MessageTextResource",
                     "MessageTextResourceArguments",
                     "TCID",
                     "Cookie",
                     "OKButtonTextResource",
                     "CancelButtonTextResource",
                     "IconType"}},
        {.name = "type 3 carries the identifier and cookie only",
         .make = [] { return Dialog(Dialog::Type3, L"dev", 9); },
         .bag = {Long(0, 3), Text(10, "dev"), Long(11, 9)},
         .script = Constructed(tag, {3, "dev", 9}),
         .argumentNames = {"TCID", "Cookie"},
         .carries = {"TCID", "Cookie"}},
        {.name = "type 4",
         .make = [] { return Dialog(Dialog::Type4, L"", 2147483647L); },
         .bag = {Long(0, 4), Text(10, ""), Long(11, 2147483647L)},
         .script = Constructed(tag, {4, "", 2147483647L}),
         .argumentNames = {"TCID", "Cookie"},
         .carries = {"TCID", "Cookie"}},
        {.name = "type 5 is unknown",
         .make =
             [] {
                 // The cast to this enum selects the constructor that takes a text and a number,
                 // the one types 3 and 4 use. It accepts type 5, but neither value reaches the
                 // bag: only Long(0, 5) is expected.
                 return Dialog(
                     static_cast<Dialog::CTarselMessageCommonShowMessageDialogAsyncMisc2MessageType>(5), L"x", 1);
             },
         .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return Dialog(); }, .bag = {Long(0, -1)}},
    };
    // The accessors are passed together with each case's .carries list, which names the fields
    // that type may read. A new accessor that tests the type therefore needs its field name added
    // to the matching cases.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kDialogAccessors,
              .file = "Messages/CommonMessages/TarselMessageCommonShowMessageDialogAsync.cpp"});
}

TEST(MessageDialogMessages, DialogGettersReturnWhatWasBuilt)
{
    // The objects are const, so this also requires the getters to be callable on a const message.
    // Only fields that the type carries are read; the others would throw.
    const Dialog error = ErrorDialog();
    EXPECT_EQ(error.GetMessageTextResource(), L"IDS_COPY_FAILED");
    EXPECT_EQ(error.GetMessageTextResourceArguments(),
              (std::vector<std::wstring>{L"track.wma", L"Gr\u00fc\u00dfe \u266b"}));
    EXPECT_EQ(error.GetErrorCode(), L"0xC00D1199");
    EXPECT_EQ(error.GetURL(), L"http://help.example/err");
    EXPECT_EQ(error.GetLinkTextResource(), L"IDS_MORE_INFO");
    EXPECT_EQ(error.GetOKButtonTextResource(), L"IDS_OK");
    EXPECT_EQ(error.GetIconType(), 3);

    const Dialog question = QuestionDialog();
    EXPECT_EQ(question.GetTCID(), L"{lib-tcid}");
    EXPECT_EQ(question.GetCookie(), -42);
    EXPECT_EQ(question.GetOKButtonTextResource(), L"IDS_YES");
    EXPECT_EQ(question.GetCancelButtonTextResource(), L"IDS_NO");
    EXPECT_EQ(question.GetIconType(), 2);

    // Types 3 and 4 have nothing but these two fields to read back.
    const Dialog closed(Dialog::Type4, L"cd", 5);
    EXPECT_EQ(closed.GetTCID(), L"cd");
    EXPECT_EQ(closed.GetCookie(), 5);
}

TEST(MessageDialogMessages, PushedArgumentsTravelAfterTheConstructedOnes)
{
    // The pushed text joins the constructed one in a single list: {first} becomes {first, second}.
    // The argument 2 to at() is a position, not a key: entry 0 is the type, entry 1 is key 12 and
    // entry 2 is the list under key 13.
    Dialog m(Dialog::Type2, L"IDS_Q", {L"first"}, L"t", 1, L"IDS_YES", L"IDS_NO", 0);
    m.PushMessageTextResourceArguments(L"second");
    EXPECT_EQ(BagOf(m).at(2), Vector(13, VT_BSTR, {"first", "second"}));

    // Pushing also works on a message built without a list, where the new text becomes the first
    // element.
    Dialog plain(Dialog::Type1, L"IDS_M", L"E", L"u", L"IDS_L", L"IDS_OK", 0);
    plain.PushMessageTextResourceArguments(L"only");
    EXPECT_EQ(plain.GetMessageTextResourceArguments(), std::vector<std::wstring>{L"only"});
}

TEST(MessageDialogMessages, BagWithoutTheIdentifierStopsAfterTheTexts)
{
    // For type 2 the load reads keys in the order they are written: 0, 12, 13, 10, 11, 17, 18, 19.
    // Key 10 is left out on purpose, so the cookie 99 and the text under key 17 are present in the
    // bag but must not be taken over.
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    bag.info.AddWStringValue(12, L"IDS_NEW");
    bag.info.AddWStringVector(13, {L"b1", L"b2"});
    bag.info.AddLongValue(11, 99);  // never reached: key 10 comes first and is missing
    bag.info.AddWStringValue(17, L"IDS_NEW_OK");

    // Starting from a filled dialog tells the two halves of the load apart: what was read before
    // the failure has new values, the rest keeps those of QuestionDialog.
    Dialog m = QuestionDialog();
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetMessageTextResource(), L"IDS_NEW");
    // The bag's list is appended to what the message held.
    EXPECT_EQ(m.GetMessageTextResourceArguments(), (std::vector<std::wstring>{L"Playlist 1", L"b1", L"b2"}));
    // From the missing key onwards nothing has changed. After E_FAIL the message is thus a mixture
    // of new texts and old identifier, cookie, buttons and icon, and a caller must not treat it as
    // either one.
    EXPECT_EQ(m.GetTCID(), L"{lib-tcid}");
    EXPECT_EQ(m.GetCookie(), -42);
    EXPECT_EQ(m.GetOKButtonTextResource(), L"IDS_YES");
    EXPECT_EQ(m.GetCancelButtonTextResource(), L"IDS_NO");
    EXPECT_EQ(m.GetIconType(), 2);
}

TEST(MessageDialogMessages, ScriptArrayReplacesTheArgumentList)
{
    Dialog m = QuestionDialog();
    // Unlike the bag load above, which appends, the script load drops the old list first:
    // "Playlist 1" is gone and only n1 and n2 remain.
    FromScript(m,
               Plain({{"msgType", 2},
                      {"MessageTextResource", "IDS_R"},
                      {"MessageTextResourceArguments", Array({"n1", "n2"})},
                      {"TCID", "t2"},
                      {"Cookie", 8},
                      {"OKButtonTextResource", "o"},
                      {"CancelButtonTextResource", "c"},
                      {"IconType", 4}}));
    EXPECT_EQ(m.GetMessageTextResourceArguments(), (std::vector<std::wstring>{L"n1", L"n2"}));
    EXPECT_EQ(m.GetCookie(), 8);

    // An array-like object with length -1 counts as having no elements. The old list is still
    // dropped, so the result is empty and not {Playlist 1}.
    Dialog negative = QuestionDialog();
    FromScript(negative, Plain({{"msgType", 2}, {"MessageTextResourceArguments", Plain({{"length", -1}})}}));
    EXPECT_TRUE(negative.GetMessageTextResourceArguments().empty());
}

TEST(MessageDialogMessages, MessageDialogResponse)
{
    using E = Response::CTarselMessageCommonMessageDialogResponseAsyncMisc1MessageType;
    // Cookie is the only response field whose getter tests the type, so it is the only accessor
    // here and the only name found in .carries, although the messages hold other fields too.
    const Accessor<Response> getCookie{"Unable to get Cookie.", [](Response& m) { m.GetCookie(); }};
    const std::vector<std::string> type1{"TCID", "Cookie", "Cancelled", "DontShowAgain"};
    const std::vector<std::string> type2{"TCID", "Cancelled", "DontShowAgain"};
    const std::string tag = "CommonMessageDialogResponseAsync";
    // The two type 1 cases use opposite flags, true/false and then false/true, so exchanging keys
    // 12 and 13 would be noticed. Type 2 leaves key 11 out altogether instead of writing a zero
    // cookie, which moves Cancelled up to the third script argument. Type 3 is built with a text
    // and both flags set, yet only its type is expected in the bag.
    const Case<Response> cases[] = {
        {.name = "type 1",
         .make = [] { return Response(Response::Type1, L"{lib-tcid}", -42, true, false); },
         .bag = {Long(0, 1), Text(10, "{lib-tcid}"), Long(11, -42), Bool(12, true), Bool(13, false)},
         .script = Constructed(tag, {1, "{lib-tcid}", -42, true, false}),
         .argumentNames = type1,
         .carries = {"Cookie"}},
        {.name = "type 1, not cancelled, never again",
         .make = [] { return Response(Response::Type1, L"t", 0, false, true); },
         .bag = {Long(0, 1), Text(10, "t"), Long(11, 0), Bool(12, false), Bool(13, true)},
         .script = Constructed(tag, {1, "t", 0, false, true}),
         .argumentNames = type1,
         .carries = {"Cookie"}},
        {.name = "type 2 has no cookie",
         .make = [] { return Response(Response::Type2, L"dev \u00e9", false, true); },
         .bag = {Long(0, 2), Text(10, "dev \u00e9"), Bool(12, false), Bool(13, true)},
         .script = Constructed(tag, {2, "dev \u00e9", false, true}),
         .argumentNames = type2},
        {.name = "type 3 is unknown",
         .make = [] { return Response(static_cast<E>(3), L"t", true, true); },
         .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Response(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = {getCookie},
              .file = "Messages/CommonMessages/TarselMessageCommonMessageDialogResponseAsync.cpp"});
}

TEST(MessageDialogMessages, ResponseGettersOtherThanCookieIgnoreTheType)
{
    const Response answer(Response::Type2, L"dev", true, true);
    EXPECT_EQ(answer.GetTCID(), L"dev");
    EXPECT_TRUE(answer.GetCancelled());
    EXPECT_TRUE(answer.GetDontShowAgain());

    // A default message has type -1, and these three getters still answer, with both flags false.
    // GetCookie is not called here because it would throw for this type.
    const Response unset;
    EXPECT_NO_THROW(unset.GetTCID());
    EXPECT_FALSE(unset.GetCancelled());
    EXPECT_FALSE(unset.GetDontShowAgain());

    const Response withCookie(Response::Type1, L"t", 12, false, false);
    EXPECT_EQ(withCookie.GetCookie(), 12);
}

TEST(MessageDialogMessages, ResponseFromAnUnknownTypeKeepsItsFields)
{
    // The new type 9 is stored before the fields are considered, and since it is unknown none of
    // them is read. The message ends up with type 9 and the values it was built with, "kept", true
    // and false, although the script object offers others.
    Response m(Response::Type1, L"kept", 3, true, false);
    FromScript(m, Plain({{"msgType", 9}, {"TCID", "other"}, {"Cancelled", false}, {"DontShowAgain", true}}));
    EXPECT_EQ(m.GetType(), 9);
    EXPECT_EQ(m.GetTCID(), L"kept");
    EXPECT_TRUE(m.GetCancelled());
    EXPECT_FALSE(m.GetDontShowAgain());
}

}  // namespace
