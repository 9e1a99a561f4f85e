// Events of the rights extension.
#include "MessageTestDriver.h"

#include "Messages/MarlinNOXMessages/TarselMessageMarlinNotificationEvents.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Events = CTarselMessageMarlinNotificationEvents;

// All events share one message class and thus one tag; the type number, passed as the first
// argument, tells them apart.
const std::vector<std::string> kConstructors{"MarlinNotificationEvents"};
const std::string kTag = "MarlinNotificationEvents";

// Result and ResultString belong to the outcome types and to type 14, Progress to type 9 alone,
// and the remaining three to type 14 alone.
const std::vector<Accessor<Events>> kAccessors{
    {"Unable to get Progress.", [](Events& m) { m.GetProgress(); }},
    {"Unable to get Result.", [](Events& m) { m.GetResult(); }},
    {"Unable to get ResultString.", [](Events& m) { m.GetResultString(); }},
    {"Unable to get EmdMsgType.", [](Events& m) { m.GetEmdMsgType(); }},
    {"Unable to get MsgSubType.", [](Events& m) { m.GetMsgSubType(); }},
    {"Unable to get StringData.", [](Events& m) { m.GetStringData(); }},
};

static_assert(std::is_same_v<decltype(&Events::GetProgress), long (Events::*)() const>);
static_assert(std::is_same_v<decltype(&Events::GetResult), long (Events::*)() const>);
static_assert(std::is_same_v<decltype(&Events::GetResultString), const std::wstring& (Events::*)() const>);
static_assert(std::is_same_v<decltype(&Events::GetEmdMsgType), long (Events::*)() const>);
static_assert(std::is_same_v<decltype(&Events::GetMsgSubType), long (Events::*)() const>);
static_assert(std::is_same_v<decltype(&Events::GetStringData), const std::wstring& (Events::*)() const>);
// Events derive from the asynchronous base, so unlike the synchronous requests they name no result
// class.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Events>);

TEST(MarlinEvents, Identity)
{
    ExpectIdentities({
        {"CTarselMessageMarlinNotificationEvents", "{EC09BFFF-27C4-4C52-89AB-54F471FFED99}", ReadId<Events>},
    });
}

TEST(MarlinEvents, Table)
{
    // The rows with a types list cover several numbers at once, and kType marks where the current
    // number is expected: for type 3 the bag is key 0 with 3. Together the first four rows cover 1
    // to 14 once each, and 0, 15 and -1 lie outside that range. An outside type writes key 0 alone
    // and has no script form.
    const Case<Events> cases[] = {
        {.name = "types without fields",
         .types = {1, 3, 5, 7, 10, 12},
         .makeOf =
             [](long t) { return Events(static_cast<Events::CTarselMessageMarlinNotificationEventsMessageType>(t)); },
         .bag = {Long(0, kType)},
         .script = Constructed(kTag, {kType})},
        {.name = "outcome types",
         .types = {2, 4, 6, 8, 11, 13},
         .makeOf =
             [](long t) {
                 // A long does not convert to an enumeration by itself, so the cast is required.
                 // The enumeration named in it also selects the constructor that takes a code and
                 // a string.
                 return Events(static_cast<Events::CTarselMessageMarlinNotificationEventsMisc1MessageType>(t),
                               -7,
                               L"\u00c9chec \u2713");
             },
         .bag = {Long(0, kType), Long(11, -7), Text(12, "\u00c9chec \u2713")},
         .script = Constructed(kTag, {kType, -7, "\u00c9chec \u2713"}),
         .argumentNames = {"Result", "ResultString"},
         .carries = {"Result", "ResultString"}},
        {.name = "type 9",
         .make = [] { return Events(Events::Type9, 55); },
         .bag = {Long(0, 9), Long(10, 55)},
         .script = Constructed(kTag, {9, 55}),
         .argumentNames = {"Progress"},
         .carries = {"Progress"}},
        // Keys in the row's order: the message type and subtype first, then the outcome, then the data.
        {.name = "type 14",
         .make = [] { return Events(Events::Type14, 3, 4, -5, L"r\u00e9sultat", L"data"); },
         .bag = {Long(0, 14), Long(13, 3), Long(14, 4), Long(11, -5), Text(12, "r\u00e9sultat"), Text(15, "data")},
         .script = Constructed(kTag, {14, 3, 4, -5, "r\u00e9sultat", "data"}),
         .argumentNames = {"EmdMsgType", "MsgSubType", "Result", "ResultString", "StringData"},
         .carries = {"EmdMsgType", "MsgSubType", "Result", "ResultString", "StringData"}},
        {.name = "type 0", .make = [] { return Retyped(Events(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 15", .make = [] { return Retyped(Events(), 15); }, .bag = {Long(0, 15)}},
        {.name = "default", .make = [] { return Events(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/MarlinNOXMessages/TarselMessageMarlinNotificationEvents.cpp"});
}

TEST(MarlinEvents, WideResultStringCrossesAsUtf8AndComesBack)
{
    // The last character lies outside the 16-bit range. It takes two units where wchar_t has 16
    // bits and four bytes in UTF-8, so a conversion working unit by unit would damage it.
    Events m(Events::Type4, 1, L"\u65e5\u672c \U0001F3B5");
    EXPECT_EQ(ToScript(m, kConstructors), Constructed(kTag, {4, 1, "\u65e5\u672c \U0001F3B5"}));
    // The target starts with type -1. The script object has to set it to 4 before ResultString can
    // be read back.
    Events back;
    FromScript(back, Plain({{"msgType", 4}, {"Result", 1}, {"ResultString", "\u65e5\u672c \U0001F3B5"}}));
    EXPECT_EQ(back.GetResultString(), L"\u65e5\u672c \U0001F3B5");
    // In the bag it is a wide string under key 12; keys 1 and 2 stay unused.
    EXPECT_EQ(BagOf(m), (std::vector<BagEntry>{Long(0, 4), Long(11, 1), Text(12, "\u65e5\u672c \U0001F3B5")}));
}

TEST(MarlinEvents, FieldsOutsideTheTypeKeepTheirValues)
{
    // Type 14 is the one type that owns all fields but Progress, so this gives the later checks a
    // value to find in each of them.
    Events m(Events::Type14, 3, 4, 5, L"rs", L"sd");
    // Type 2 owns only the outcome. The object's StringData is therefore passed over, while code 9
    // replaces the 5.
    FromScript(m, Plain({{"msgType", 2}, {"Result", 9}, {"ResultString", "new"}, {"StringData", "x"}}));
    EXPECT_EQ(m.GetResult(), 9);
    // StringData and EmdMsgType can be read only under type 14, so a retyped message is used to
    // see the values that were kept.
    EXPECT_EQ(Retyped(m, 14).GetStringData(), L"sd");
    EXPECT_EQ(Retyped(m, 14).GetEmdMsgType(), 3);
}

}  // namespace
