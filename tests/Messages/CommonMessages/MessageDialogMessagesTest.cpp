// Message-dialog messages: the dialog request and the user's answer.
#include "MessageTestDriver.h"

#include "CommonMessages/TarselMessageCommonMessageDialogResponseAsync.h"
#include "CommonMessages/TarselMessageCommonShowMessageDialogAsync.h"

using namespace TestDriver;

namespace {

const std::vector<std::string> kConstructors{"CommonShowMessageDialogAsync", "CommonMessageDialogResponseAsync"};

using Dialog = CTarselMessageCommonShowMessageDialogAsync;
using Response = CTarselMessageCommonMessageDialogResponseAsync;

template <class M> using Accessor = std::pair<std::string, std::function<void(M&)>>;

// Dialog accessors that throw for the types whose fields they do not carry.
const Accessor<Dialog> kGetTCID{"Unable to get TCID.", [](Dialog& m) { m.GetTCID(); }};
const Accessor<Dialog> kGetCookie{"Unable to get Cookie.", [](Dialog& m) { m.GetCookie(); }};
const Accessor<Dialog> kGetText{"Unable to get MessageTextResource.", [](Dialog& m) { m.GetMessageTextResource(); }};
const Accessor<Dialog> kGetArguments{"Unable to get MessageTextResourceArguments.",
                                     [](Dialog& m) { m.GetMessageTextResourceArguments(); }};
const Accessor<Dialog> kPushArgument{"Unable to set MessageTextResourceArguments.",
                                     [](Dialog& m) { m.PushMessageTextResourceArguments(L"more"); }};
const Accessor<Dialog> kGetErrorCode{"Unable to get ErrorCode.", [](Dialog& m) { m.GetErrorCode(); }};
const Accessor<Dialog> kGetURL{"Unable to get URL.", [](Dialog& m) { m.GetURL(); }};
const Accessor<Dialog> kGetLink{"Unable to get LinkTextResource.", [](Dialog& m) { m.GetLinkTextResource(); }};
const Accessor<Dialog> kGetOK{"Unable to get OKButtonTextResource.", [](Dialog& m) { m.GetOKButtonTextResource(); }};
const Accessor<Dialog> kGetCancel{"Unable to get CancelButtonTextResource.",
                                  [](Dialog& m) { m.GetCancelButtonTextResource(); }};
const Accessor<Dialog> kGetIcon{"Unable to get IconType.", [](Dialog& m) { m.GetIconType(); }};

const std::vector<std::string> kType1Arguments{"MessageTextResource", "MessageTextResourceArguments", "ErrorCode", "URL",
                                               "LinkTextResource",    "OKButtonTextResource",         "IconType"};
const std::vector<std::string> kType2Arguments{"MessageTextResource",  "MessageTextResourceArguments", "TCID", "Cookie",
                                               "OKButtonTextResource", "CancelButtonTextResource",     "IconType"};

Dialog ErrorDialog()
{
    return Dialog(Dialog::Type1, L"IDS_COPY_FAILED", {L"track.wma", L"Gr\u00fc\u00dfe \u266b"}, L"0xC00D1199",
                  L"http://help.example/err", L"IDS_MORE_INFO", L"IDS_OK", 3);
}

Dialog QuestionDialog()
{
    return Dialog(Dialog::Type2, L"IDS_DELETE_ASK", {L"Playlist 1"}, L"{lib-tcid}", -42, L"IDS_YES", L"IDS_NO", 2);
}

TEST(MessageDialogMessages, ShowMessageDialog)
{
    const Case<Dialog> cases[] = {
        {"type 1 with arguments", ErrorDialog,
         {Long(0, 1), Text(12, "IDS_COPY_FAILED"),
          Vector(13, VT_BSTR, {"track.wma", "Gr\u00fc\u00dfe \u266b"}), Text(14, "0xC00D1199"),
          Text(15, "http://help.example/err"), Text(16, "IDS_MORE_INFO"), Text(17, "IDS_OK"), Long(19, 3)},
         Constructed("CommonShowMessageDialogAsync",
                     {1, "IDS_COPY_FAILED", Array({"track.wma", "Gr\u00fc\u00dfe \u266b"}), "0xC00D1199",
                      "http://help.example/err", "IDS_MORE_INFO", "IDS_OK", 3}),
         kType1Arguments, {kGetTCID, kGetCookie, kGetCancel}},
        {"type 1 without arguments passes an empty array third",
         [] { return Dialog(Dialog::Type1, L"IDS_M", L"E1", L"u", L"IDS_L", L"IDS_OK", 0); },
         {Long(0, 1), Text(12, "IDS_M"), Vector(13, VT_EMPTY, {}), Text(14, "E1"), Text(15, "u"), Text(16, "IDS_L"),
          Text(17, "IDS_OK"), Long(19, 0)},
         Constructed("CommonShowMessageDialogAsync", {1, "IDS_M", Array({}), "E1", "u", "IDS_L", "IDS_OK", 0}),
         kType1Arguments, {kGetTCID, kGetCookie, kGetCancel}},
        {"type 2 writes its keys in constructor order", QuestionDialog,
         {Long(0, 2), Text(12, "IDS_DELETE_ASK"), Vector(13, VT_BSTR, {"Playlist 1"}), Text(10, "{lib-tcid}"),
          Long(11, -42), Text(17, "IDS_YES"), Text(18, "IDS_NO"), Long(19, 2)},
         Constructed("CommonShowMessageDialogAsync",
                     {2, "IDS_DELETE_ASK", Array({"Playlist 1"}), "{lib-tcid}", -42, "IDS_YES", "IDS_NO", 2}),
         kType2Arguments, {kGetErrorCode, kGetURL, kGetLink}},
        {"type 2 without arguments",
         [] { return Dialog(Dialog::Type2, L"IDS_Q", L"t", 7, L"IDS_YES", L"IDS_NO", 1); },
         {Long(0, 2), Text(12, "IDS_Q"), Vector(13, VT_EMPTY, {}), Text(10, "t"), Long(11, 7), Text(17, "IDS_YES"),
          Text(18, "IDS_NO"), Long(19, 1)},
         Constructed("CommonShowMessageDialogAsync", {2, "IDS_Q", Array({}), "t", 7, "IDS_YES", "IDS_NO", 1}),
         kType2Arguments, {kGetErrorCode}},
        {"type 3 carries the identifier and cookie only", [] { return Dialog(Dialog::Type3, L"dev", 9); },
         {Long(0, 3), Text(10, "dev"), Long(11, 9)}, Constructed("CommonShowMessageDialogAsync", {3, "dev", 9}),
         {"TCID", "Cookie"},
         {kGetText, kGetArguments, kPushArgument, kGetErrorCode, kGetURL, kGetLink, kGetOK, kGetCancel, kGetIcon}},
        {"type 4", [] { return Dialog(Dialog::Type4, L"", 2147483647L); },
         {Long(0, 4), Text(10, ""), Long(11, 2147483647L)},
         Constructed("CommonShowMessageDialogAsync", {4, "", 2147483647L}), {"TCID", "Cookie"},
         {kPushArgument, kGetIcon}},
        {"type 5 is unknown",
         [] { return Dialog(static_cast<Dialog::CTarselMessageCommonShowMessageDialogAsyncMisc2MessageType>(5), L"x", 1); },
         {Long(0, 5)}, Host::Null{}, {}, {kGetTCID, kGetCookie, kGetText, kPushArgument}},
        {"default", [] { return Dialog(); }, {Long(0, -1)}, Host::Null{}, {}, {kGetTCID, kGetCookie, kGetIcon}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);
}

TEST(MessageDialogMessages, DialogGettersReturnWhatWasBuilt)
{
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

    const Dialog closed(Dialog::Type4, L"cd", 5);
    EXPECT_EQ(closed.GetTCID(), L"cd");
    EXPECT_EQ(closed.GetCookie(), 5);
}

TEST(MessageDialogMessages, PushedArgumentsTravelAfterTheConstructedOnes)
{
    Dialog m(Dialog::Type2, L"IDS_Q", {L"first"}, L"t", 1, L"IDS_YES", L"IDS_NO", 0);
    m.PushMessageTextResourceArguments(L"second");
    EXPECT_EQ(BagOf(m).at(2), Vector(13, VT_BSTR, {"first", "second"}));

    Dialog plain(Dialog::Type1, L"IDS_M", L"E", L"u", L"IDS_L", L"IDS_OK", 0);
    plain.PushMessageTextResourceArguments(L"only");
    EXPECT_EQ(plain.GetMessageTextResourceArguments(), std::vector<std::wstring>{L"only"});
}

TEST(MessageDialogMessages, BagWithoutTheIdentifierStopsAfterTheTexts)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    bag.info.AddWStringValue(12, L"IDS_NEW");
    bag.info.AddWStringVector(13, {L"b1", L"b2"});
    bag.info.AddLongValue(11, 99);  // never reached: key 10 comes first and is missing
    bag.info.AddWStringValue(17, L"IDS_NEW_OK");

    Dialog m = QuestionDialog();
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetMessageTextResource(), L"IDS_NEW");
    // The bag's list is appended to what the message held.
    EXPECT_EQ(m.GetMessageTextResourceArguments(), (std::vector<std::wstring>{L"Playlist 1", L"b1", L"b2"}));
    EXPECT_EQ(m.GetTCID(), L"{lib-tcid}");
    EXPECT_EQ(m.GetCookie(), -42);
    EXPECT_EQ(m.GetOKButtonTextResource(), L"IDS_YES");
    EXPECT_EQ(m.GetCancelButtonTextResource(), L"IDS_NO");
    EXPECT_EQ(m.GetIconType(), 2);
}

TEST(MessageDialogMessages, ScriptArrayReplacesTheArgumentList)
{
    Dialog m = QuestionDialog();
    FromScript(m, Plain({{"msgType", 2},
                         {"MessageTextResource", "IDS_R"},
                         {"MessageTextResourceArguments", Array({"n1", "n2"})},
                         {"TCID", "t2"},
                         {"Cookie", 8},
                         {"OKButtonTextResource", "o"},
                         {"CancelButtonTextResource", "c"},
                         {"IconType", 4}}));
    EXPECT_EQ(m.GetMessageTextResourceArguments(), (std::vector<std::wstring>{L"n1", L"n2"}));
    EXPECT_EQ(m.GetCookie(), 8);

    Dialog negative = QuestionDialog();
    FromScript(negative, Plain({{"msgType", 2}, {"MessageTextResourceArguments", Plain({{"length", -1}})}}));
    EXPECT_TRUE(negative.GetMessageTextResourceArguments().empty());
}

TEST(MessageDialogMessages, MessageDialogResponse)
{
    const Accessor<Response> getCookie{"Unable to get Cookie.", [](Response& m) { m.GetCookie(); }};
    const std::vector<std::string> type1{"TCID", "Cookie", "Cancelled", "DontShowAgain"};
    const std::vector<std::string> type2{"TCID", "Cancelled", "DontShowAgain"};
    const Case<Response> cases[] = {
        {"type 1", [] { return Response(Response::Type1, L"{lib-tcid}", -42, true, false); },
         {Long(0, 1), Text(10, "{lib-tcid}"), Long(11, -42), Bool(12, true), Bool(13, false)},
         Constructed("CommonMessageDialogResponseAsync", {1, "{lib-tcid}", -42, true, false}), type1},
        {"type 1, not cancelled, never again", [] { return Response(Response::Type1, L"t", 0, false, true); },
         {Long(0, 1), Text(10, "t"), Long(11, 0), Bool(12, false), Bool(13, true)},
         Constructed("CommonMessageDialogResponseAsync", {1, "t", 0, false, true}), type1},
        {"type 2 has no cookie", [] { return Response(Response::Type2, L"dev \u00e9", false, true); },
         {Long(0, 2), Text(10, "dev \u00e9"), Bool(12, false), Bool(13, true)},
         Constructed("CommonMessageDialogResponseAsync", {2, "dev \u00e9", false, true}), type2, {getCookie}},
        {"type 3 is unknown",
         [] { return Response(static_cast<Response::CTarselMessageCommonMessageDialogResponseAsyncMisc1MessageType>(3),
                              L"t", true, true); },
         {Long(0, 3)}, Host::Null{}, {}, {getCookie}},
        {"default", [] { return Response(); }, {Long(0, -1)}, Host::Null{}, {}, {getCookie}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);
}

TEST(MessageDialogMessages, ResponseGettersOtherThanCookieIgnoreTheType)
{
    const Response answer(Response::Type2, L"dev", true, true);
    EXPECT_EQ(answer.GetTCID(), L"dev");
    EXPECT_TRUE(answer.GetCancelled());
    EXPECT_TRUE(answer.GetDontShowAgain());

    const Response unset;
    EXPECT_NO_THROW(unset.GetTCID());
    EXPECT_FALSE(unset.GetCancelled());
    EXPECT_FALSE(unset.GetDontShowAgain());

    const Response withCookie(Response::Type1, L"t", 12, false, false);
    EXPECT_EQ(withCookie.GetCookie(), 12);
}

TEST(MessageDialogMessages, ResponseFromAnUnknownTypeKeepsItsFields)
{
    Response m(Response::Type1, L"kept", 3, true, false);
    FromScript(m, Plain({{"msgType", 9}, {"TCID", "other"}, {"Cancelled", false}, {"DontShowAgain", true}}));
    EXPECT_EQ(m.GetType(), 9);
    EXPECT_EQ(m.GetTCID(), L"kept");
    EXPECT_TRUE(m.GetCancelled());
    EXPECT_FALSE(m.GetDontShowAgain());
}

}  // namespace
