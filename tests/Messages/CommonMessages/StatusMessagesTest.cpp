// Status message: plain text, resource text with arguments, or a cookie alone.
#include "MessageTestDriver.h"

#include "CommonMessages/TarselMessageCommonShowStatusMessageAsync.h"

using namespace TestDriver;

namespace {

const std::vector<std::string> kConstructors{"CommonShowStatusMessageAsync"};

using Status = CTarselMessageCommonShowStatusMessageAsync;
using Accessor = std::pair<std::string, std::function<void(Status&)>>;

const Accessor kGetText{"Unable to get MessageText.", [](Status& m) { m.GetMessageText(); }};
const Accessor kGetResource{"Unable to get MessageTextResource.", [](Status& m) { m.GetMessageTextResource(); }};
const Accessor kGetArguments{"Unable to get MessageTextResourceArguments.",
                             [](Status& m) { m.GetMessageTextResourceArguments(); }};
const Accessor kPushArgument{"Unable to set MessageTextResourceArguments.",
                             [](Status& m) { m.PushMessageTextResourceArguments(L"more"); }};
const Accessor kGetButtonType{"Unable to get ButtonType.", [](Status& m) { m.GetButtonType(); }};
const Accessor kGetExtraData{"Unable to get ExtraData.", [](Status& m) { m.GetExtraData(); }};
const Accessor kGetDuration{"Unable to get Duration.", [](Status& m) { m.GetDuration(); }};
const Accessor kGetPopUpNow{"Unable to get PopUpNow.", [](Status& m) { m.GetPopUpNow(); }};

const std::vector<std::string> kPlainArguments{"MessageText", "Cookie", "Duration", "PopUpNow"};
const std::vector<std::string> kType2Arguments{"MessageTextResource", "MessageTextResourceArguments",
                                               "ButtonType",          "ExtraData",
                                               "Cookie",              "Duration",
                                               "PopUpNow"};
const std::vector<std::string> kType4Arguments{"MessageTextResource", "MessageTextResourceArguments", "Cookie",
                                               "Duration", "PopUpNow"};

Status WithButton()
{
    return Status(Status::Type2, L"IDS_SYNC_DONE", {L"12", L"Ger\u00e4t \u266b"}, 4, -7, 1001, 5000, true);
}

TEST(StatusMessages, ShowStatusMessage)
{
    const Case<Status> cases[] = {
        {"type 1, plain text", [] { return Status(Status::Type1, L"Kopiere \u00fc\u266b", 17, 3000, true); },
         {Long(0, 1), Text(11, "Kopiere \u00fc\u266b"), Long(10, 17), Long(16, 3000), Bool(17, true)},
         Constructed("CommonShowStatusMessageAsync", {1, "Kopiere \u00fc\u266b", 17, 3000, true}), kPlainArguments,
         {kGetResource, kGetArguments, kPushArgument, kGetButtonType, kGetExtraData}},
        {"type 3 is laid out as type 1", [] { return Status(Status::Type3, L"Done", -1, 0, false); },
         {Long(0, 3), Text(11, "Done"), Long(10, -1), Long(16, 0), Bool(17, false)},
         Constructed("CommonShowStatusMessageAsync", {3, "Done", -1, 0, false}), kPlainArguments,
         {kGetResource, kGetButtonType}},
        {"type 2 writes the cookie after the texts", WithButton,
         {Long(0, 2), Text(12, "IDS_SYNC_DONE"), Vector(13, VT_BSTR, {"12", "Ger\u00e4t \u266b"}), Long(14, 4),
          Long(15, -7), Long(10, 1001), Long(16, 5000), Bool(17, true)},
         Constructed("CommonShowStatusMessageAsync",
                     {2, "IDS_SYNC_DONE", Array({"12", "Ger\u00e4t \u266b"}), 4, -7, 1001, 5000, true}),
         kType2Arguments, {kGetText}},
        {"type 2 without arguments",
         [] { return Status(Status::Type2, L"IDS_R", 1, 2, 3, 4, false); },
         {Long(0, 2), Text(12, "IDS_R"), Vector(13, VT_EMPTY, {}), Long(14, 1), Long(15, 2), Long(10, 3),
          Long(16, 4), Bool(17, false)},
         Constructed("CommonShowStatusMessageAsync", {2, "IDS_R", Array({}), 1, 2, 3, 4, false}), kType2Arguments,
         {kGetText}},
        {"type 4 with arguments",
         [] { return Status(Status::Type4, L"IDS_BURN", {L"CD 1"}, 8, 250, true); },
         {Long(0, 4), Text(12, "IDS_BURN"), Vector(13, VT_BSTR, {"CD 1"}), Long(10, 8), Long(16, 250),
          Bool(17, true)},
         Constructed("CommonShowStatusMessageAsync", {4, "IDS_BURN", Array({"CD 1"}), 8, 250, true}),
         kType4Arguments, {kGetText, kGetButtonType, kGetExtraData}},
        {"type 4 without arguments passes an empty array third",
         [] { return Status(Status::Type4, L"IDS_BURN", 8, 250, false); },
         {Long(0, 4), Text(12, "IDS_BURN"), Vector(13, VT_EMPTY, {}), Long(10, 8), Long(16, 250), Bool(17, false)},
         Constructed("CommonShowStatusMessageAsync", {4, "IDS_BURN", Array({}), 8, 250, false}), kType4Arguments,
         {kGetButtonType}},
        {"type 5 carries the cookie only", [] { return Status(Status::Type5, 2147483647L); },
         {Long(0, 5), Long(10, 2147483647L)}, Constructed("CommonShowStatusMessageAsync", {5, 2147483647L}),
         {"Cookie"},
         {kGetText, kGetResource, kGetArguments, kPushArgument, kGetButtonType, kGetExtraData, kGetDuration,
          kGetPopUpNow}},
        {"type 6 is unknown",
         [] { return Status(static_cast<Status::CTarselMessageCommonShowStatusMessageAsyncMisc3MessageType>(6), 3); },
         {Long(0, 6)}, Host::Null{}, {}, {kGetText, kGetDuration, kGetPopUpNow}},
        {"default", [] { return Status(); }, {Long(0, -1)}, Host::Null{}, {}, {kGetDuration, kPushArgument}},
    };
    for (const auto& c : cases) RunCase(c, kConstructors);
}

TEST(StatusMessages, GettersReturnWhatWasBuilt)
{
    const Status button = WithButton();
    EXPECT_EQ(button.GetMessageTextResource(), L"IDS_SYNC_DONE");
    EXPECT_EQ(button.GetMessageTextResourceArguments(), (std::vector<std::wstring>{L"12", L"Ger\u00e4t \u266b"}));
    EXPECT_EQ(button.GetButtonType(), 4);
    EXPECT_EQ(button.GetExtraData(), -7);
    EXPECT_EQ(button.GetCookie(), 1001);
    EXPECT_EQ(button.GetDuration(), 5000);
    EXPECT_TRUE(button.GetPopUpNow());

    const Status plain(Status::Type3, L"Done", 4, 10, false);
    EXPECT_EQ(plain.GetMessageText(), L"Done");
    EXPECT_FALSE(plain.GetPopUpNow());
}

TEST(StatusMessages, CookieIsReadWhateverTheType)
{
    const Status unknown(static_cast<Status::CTarselMessageCommonShowStatusMessageAsyncMisc3MessageType>(6), 33);
    EXPECT_EQ(unknown.GetCookie(), 33);
    EXPECT_EQ(Status(Status::Type5, -5).GetCookie(), -5);
    EXPECT_NO_THROW(Status().GetCookie());
}

TEST(StatusMessages, PushedArgumentsFollowTheConstructedOnes)
{
    Status m(Status::Type4, L"IDS_R", {L"a"}, 1, 2, true);
    m.PushMessageTextResourceArguments(L"b");
    EXPECT_EQ(m.GetMessageTextResourceArguments(), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(BagOf(m).at(2), Vector(13, VT_BSTR, {"a", "b"}));
}

TEST(StatusMessages, BagMissingTheCookieStopsBeforeDuration)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddWStringValue(11, L"new");
    bag.info.AddLongValue(16, 99);
    Status m(Status::Type3, L"old", 5, 10, true);
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 1);
    EXPECT_EQ(m.GetMessageText(), L"new");
    EXPECT_EQ(m.GetCookie(), 5);
    EXPECT_EQ(m.GetDuration(), 10);
}

TEST(StatusMessages, ScriptArrayReplacesTheArgumentList)
{
    Status m = WithButton();
    FromScript(m, Plain({{"msgType", 2}, {"MessageTextResourceArguments", Array({"x"})}}));
    EXPECT_EQ(m.GetMessageTextResourceArguments(), std::vector<std::wstring>{L"x"});
}

}  // namespace
