// Status message: plain text, resource text with arguments, or a cookie alone.
#include "MessageTestDriver.h"

#include "Messages/CommonMessages/TarselMessageCommonShowStatusMessageAsync.h"

using namespace TestDriver;

namespace {

// The single script constructor behind all status cases; the tag in the table test repeats it and
// has to stay equal.
const std::vector<std::string> kConstructors{"CommonShowStatusMessageAsync"};

using Status = CTarselMessageCommonShowStatusMessageAsync;

TEST(StatusMessages, Identity)
{
    ExpectIdentities({
        {"CTarselMessageCommonShowStatusMessageAsync", "{550EA352-008B-404E-9B81-8E08B640C6B1}", ReadId<Status>},
    });
}

// Every accessor that tests the type (GetCookie does not).
const std::vector<Accessor<Status>> kStatusAccessors{
    {"Unable to get MessageText.", [](Status& m) { m.GetMessageText(); }},
    {"Unable to get MessageTextResource.", [](Status& m) { m.GetMessageTextResource(); }},
    {"Unable to get MessageTextResourceArguments.", [](Status& m) { m.GetMessageTextResourceArguments(); }},
    {"Unable to set MessageTextResourceArguments.", [](Status& m) { m.PushMessageTextResourceArguments(L"more"); }},
    {"Unable to get ButtonType.", [](Status& m) { m.GetButtonType(); }},
    {"Unable to get ExtraData.", [](Status& m) { m.GetExtraData(); }},
    {"Unable to get Duration.", [](Status& m) { m.GetDuration(); }},
    {"Unable to get PopUpNow.", [](Status& m) { m.GetPopUpNow(); }},
};

// Builds the type 2 message, the one with the most fields. The numbers after the list are, in
// order, ButtonType 4, ExtraData -7, Cookie 1001 and Duration 5000; as they are all integers, a
// mixed-up order would compile, and their distinct values are what exposes it.
Status WithButton()
{
    return Status(Status::Type2, L"IDS_SYNC_DONE", {L"12", L"Ger\u00e4t \u266b"}, 4, -7, 1001, 5000, true);
}

TEST(StatusMessages, ShowStatusMessage)
{
    // Shared by types 1 and 3, which have the same layout. Cookie is listed as an argument here
    // but is missing from every .carries list, because GetCookie does not test the type and is not
    // among the accessors.
    const std::vector<std::string> plainArguments{"MessageText", "Cookie", "Duration", "PopUpNow"};
    const std::vector<std::string> type2Arguments{"MessageTextResource",
                                                  "MessageTextResourceArguments",
                                                  "ButtonType",
                                                  "ExtraData",
                                                  "Cookie",
                                                  "Duration",
                                                  "PopUpNow"};
    const std::vector<std::string> type4Arguments{
        "MessageTextResource", "MessageTextResourceArguments", "Cookie", "Duration", "PopUpNow"};
    const std::string tag = "CommonShowStatusMessageAsync";
    // Bag order follows the constructor arguments, so the cookie's key 10 comes after the texts:
    // type 1 writes 0, 11, 10, 16, 17. Type 4 is type 2 without keys 14 and 15. An empty list is
    // still written under key 13 as VT_EMPTY and passed as an empty array, so the arguments behind
    // it do not move. In type 2 without arguments the values 1, 2, 3, 4 land under keys 14, 15, 10
    // and 16, which shows the mapping of each number.
    const Case<Status> cases[] = {
        {.name = "type 1, plain text",
         .make = [] { return Status(Status::Type1, L"Kopiere \u00fc\u266b", 17, 3000, true); },
         .bag = {Long(0, 1), Text(11, "Kopiere \u00fc\u266b"), Long(10, 17), Long(16, 3000), Bool(17, true)},
         .script = Constructed(tag, {1, "Kopiere \u00fc\u266b", 17, 3000, true}),
         .argumentNames = plainArguments,
         .carries = {"MessageText", "Duration", "PopUpNow"}},
        {.name = "type 3 is laid out as type 1",
         .make = [] { return Status(Status::Type3, L"Done", -1, 0, false); },
         .bag = {Long(0, 3), Text(11, "Done"), Long(10, -1), Long(16, 0), Bool(17, false)},
         .script = Constructed(tag, {3, "Done", -1, 0, false}),
         .argumentNames = plainArguments,
         .carries = {"MessageText", "Duration", "PopUpNow"}},
        {.name = "type 2 writes the cookie after the texts",
         .make = WithButton,
         .bag = {Long(0, 2),
                 Text(12, "IDS_SYNC_DONE"),
                 Vector(13, VT_BSTR, {"12", "Ger\u00e4t \u266b"}),
                 Long(14, 4),
                 Long(15, -7),
                 Long(10, 1001),
                 Long(16, 5000),
                 Bool(17, true)},
         .script = Constructed(tag, {2, "IDS_SYNC_DONE", Array({"12", "Ger\u00e4t \u266b"}), 4, -7, 1001, 5000, true}),
         .argumentNames = type2Arguments,
         .carries = {"MessageTextResource",
                     "MessageTextResourceArguments",
                     "ButtonType",
                     "ExtraData",
                     "Duration",
                     "PopUpNow"}},
        {.name = "type 2 without arguments",
         .make = [] { return Status(Status::Type2, L"IDS_R", 1, 2, 3, 4, false); },
         .bag = {Long(0, 2),
                 Text(12, "IDS_R"),
                 Vector(13, VT_EMPTY, {}),
                 Long(14, 1),
                 Long(15, 2),
                 Long(10, 3),
                 Long(16, 4),
                 Bool(17, false)},
         .script = Constructed(tag, {2, "IDS_R", Array({}), 1, 2, 3, 4, false}),
         .argumentNames = type2Arguments,
         .carries = {"MessageTextResource",
                     "MessageTextResourceArguments",
                     "ButtonType",
                     "ExtraData",
                     "Duration",
                     "PopUpNow"}},
        {.name = "type 4 with arguments",
         .make = [] { return Status(Status::Type4, L"IDS_BURN", {L"CD 1"}, 8, 250, true); },
         .bag = {Long(0, 4),
                 Text(12, "IDS_BURN"),
                 Vector(13, VT_BSTR, {"CD 1"}),
                 Long(10, 8),
                 Long(16, 250),
                 Bool(17, true)},
         .script = Constructed(tag, {4, "IDS_BURN", Array({"CD 1"}), 8, 250, true}),
         .argumentNames = type4Arguments,
         .carries = {"MessageTextResource", "MessageTextResourceArguments", "Duration", "PopUpNow"}},
        {.name = "type 4 without arguments passes an empty array third",
         .make = [] { return Status(Status::Type4, L"IDS_BURN", 8, 250, false); },
         .bag =
             {Long(0, 4), Text(12, "IDS_BURN"), Vector(13, VT_EMPTY, {}), Long(10, 8), Long(16, 250), Bool(17, false)},
         .script = Constructed(tag, {4, "IDS_BURN", Array({}), 8, 250, false}),
         .argumentNames = type4Arguments,
         .carries = {"MessageTextResource", "MessageTextResourceArguments", "Duration", "PopUpNow"}},
        {.name = "type 5 carries the cookie only",
         .make = [] { return Status(Status::Type5, 2147483647L); },
         .bag = {Long(0, 5), Long(10, 2147483647L)},
         .script = Constructed(tag, {5, 2147483647L}),
         .argumentNames = {"Cookie"}},
        {.name = "type 6 is unknown",
         .make =
             [] {
                 // The cast selects the constructor that takes just a cookie, the one type 5 uses.
                 // For type 6 the cookie 3 is left out of the bag.
                 return Status(static_cast<Status::CTarselMessageCommonShowStatusMessageAsyncMisc3MessageType>(6), 3);
             },
         .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return Status(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kStatusAccessors,
              .file = "Messages/CommonMessages/TarselMessageCommonShowStatusMessageAsync.cpp"});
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

    // Type 3 reads its text through GetMessageText, as type 1 does; GetMessageTextResource would
    // throw for it.
    const Status plain(Status::Type3, L"Done", 4, 10, false);
    EXPECT_EQ(plain.GetMessageText(), L"Done");
    EXPECT_FALSE(plain.GetPopUpNow());
}

TEST(StatusMessages, CookieIsReadWhateverTheType)
{
    // The constructor keeps the cookie even for the unknown type 6, whose bag holds only the type.
    // The value 33 can therefore be read from the object but would be lost on its way through a
    // bag.
    const Status unknown(static_cast<Status::CTarselMessageCommonShowStatusMessageAsyncMisc3MessageType>(6), 33);
    EXPECT_EQ(unknown.GetCookie(), 33);
    EXPECT_EQ(Status(Status::Type5, -5).GetCookie(), -5);
    // Only the absence of an exception is checked; the cookie of a default message is not
    // asserted.
    EXPECT_NO_THROW(Status().GetCookie());
}

TEST(StatusMessages, PushedArgumentsFollowTheConstructedOnes)
{
    // The pushed text goes to the end of the list, both in the getter and in the bag. at(2) is a
    // position: the list follows the type and key 12.
    Status m(Status::Type4, L"IDS_R", {L"a"}, 1, 2, true);
    m.PushMessageTextResourceArguments(L"b");
    EXPECT_EQ(m.GetMessageTextResourceArguments(), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(BagOf(m).at(2), Vector(13, VT_BSTR, {"a", "b"}));
}

TEST(StatusMessages, BagMissingTheCookieStopsBeforeDuration)
{
    // For type 1 the keys are read in the order 0, 11, 10, 16, 17. Key 10 is missing, so the load
    // fails there and the duration 99, although present, is not used.
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddWStringValue(11, L"new");
    bag.info.AddLongValue(16, 99);
    // The message starts as type 3 with other values, so each check shows which side of the
    // failure a field was on: type and text are new, cookie 5 and duration 10 are old. Types 1 and
    // 3 carry the same fields, which is why GetMessageText and GetDuration can be called after the
    // type has changed.
    Status m(Status::Type3, L"old", 5, 10, true);
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 1);
    EXPECT_EQ(m.GetMessageText(), L"new");
    EXPECT_EQ(m.GetCookie(), 5);
    EXPECT_EQ(m.GetDuration(), 10);
}

}  // namespace
