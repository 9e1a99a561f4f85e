// Events of the rights extension.
#include "MessageTestDriver.h"

#include "Messages/MarlinNOXMessages/TarselMessageMarlinNotificationEvents.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Events = CTarselMessageMarlinNotificationEvents;

const std::vector<std::string> kConstructors{"MarlinNotificationEvents"};
const std::string kTag = "MarlinNotificationEvents";

const std::vector<Throwing<Events>> kAccessors{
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
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, Events>);

TEST(MarlinEvents, Identity)
{
    ExpectIdentities({
        {"CTarselMessageMarlinNotificationEvents", "{EC09BFFF-27C4-4C52-89AB-54F471FFED99}", ReadId<Events>},
    });
}

template <long Type> Events Bare()
{
    return Events(static_cast<Events::CTarselMessageMarlinNotificationEventsMessageType>(Type));
}
template <long Type> Events Outcome()
{
    return Events(
        static_cast<Events::CTarselMessageMarlinNotificationEventsMisc1MessageType>(Type), -Type, L"\u00c9chec \u2713");
}

template <long Type> Case<Events> BareCase(const char* name)
{
    return {.name = name,
            .make = Bare<Type>,
            .bag = {Long(0, Type)},
            .script = Constructed(kTag, {Type}),
            .throwing = kAccessors};
}
template <long Type> Case<Events> OutcomeCase(const char* name)
{
    return {.name = name,
            .make = Outcome<Type>,
            .bag = {Long(0, Type), Long(11, -Type), Text(12, "\u00c9chec \u2713")},
            .script = Constructed(kTag, {Type, -Type, "\u00c9chec \u2713"}),
            .argumentNames = {"Result", "ResultString"},
            .throwing = AllBut(kAccessors, {"Result", "ResultString"})};
}

TEST(MarlinEvents, Table)
{
    const Case<Events> cases[] = {
        BareCase<1>("type 1"),
        BareCase<3>("type 3"),
        BareCase<5>("type 5"),
        BareCase<7>("type 7"),
        BareCase<10>("type 10"),
        BareCase<12>("type 12"),
        OutcomeCase<2>("type 2"),
        OutcomeCase<4>("type 4"),
        OutcomeCase<6>("type 6"),
        OutcomeCase<8>("type 8"),
        OutcomeCase<11>("type 11"),
        OutcomeCase<13>("type 13"),
        {.name = "type 9",
         .make = [] { return Events(Events::Type9, 55); },
         .bag = {Long(0, 9), Long(10, 55)},
         .script = Constructed(kTag, {9, 55}),
         .argumentNames = {"Progress"},
         .throwing = AllBut(kAccessors, {"Progress"})},
        // Keys in the row's order: the message type and subtype first, then the outcome, then the data.
        {.name = "type 14",
         .make = [] { return Events(Events::Type14, 3, 4, -5, L"r\u00e9sultat", L"data"); },
         .bag = {Long(0, 14), Long(13, 3), Long(14, 4), Long(11, -5), Text(12, "r\u00e9sultat"), Text(15, "data")},
         .script = Constructed(kTag, {14, 3, 4, -5, "r\u00e9sultat", "data"}),
         .argumentNames = {"EmdMsgType", "MsgSubType", "Result", "ResultString", "StringData"},
         .throwing = {kAccessors[0]}},
        {.name = "type 0", .make = [] { return Retyped(Events(), 0); }, .bag = {Long(0, 0)}, .throwing = kAccessors},
        {.name = "type 15", .make = [] { return Retyped(Events(), 15); }, .bag = {Long(0, 15)}, .throwing = kAccessors},
        {.name = "default", .make = [] { return Events(); }, .bag = {Long(0, -1)}, .throwing = kAccessors},
    };
    RunCases(cases, kConstructors);
}

TEST(MarlinEvents, AccessorsNameTheirSourceFile)
{
    const wchar_t* file = L"Messages/MarlinNOXMessages/TarselMessageMarlinNotificationEvents.cpp";
    ExpectThrownFrom(file, [] { Events(Events::Type9, 1).GetResult(); });
    ExpectThrownFrom(file, [] { Events(Events::Type14, 1, 2, 3, L"", L"").GetProgress(); });
    ExpectThrownFrom(file, [] { Events(Events::Type2, 1, L"").GetStringData(); });
}

TEST(MarlinEvents, WideResultStringCrossesAsUtf8AndComesBack)
{
    Events m(Events::Type4, 1, L"\u65e5\u672c \U0001F3B5");
    EXPECT_EQ(ToScript(m, kConstructors), Constructed(kTag, {4, 1, "\u65e5\u672c \U0001F3B5"}));
    Events back;
    FromScript(back, Plain({{"msgType", 4}, {"Result", 1}, {"ResultString", "\u65e5\u672c \U0001F3B5"}}));
    EXPECT_EQ(back.GetResultString(), L"\u65e5\u672c \U0001F3B5");
    // In the bag it is a wide string under key 12; keys 1 and 2 stay unused.
    EXPECT_EQ(BagOf(m), (std::vector<BagEntry>{Long(0, 4), Long(11, 1), Text(12, "\u65e5\u672c \U0001F3B5")}));
}

TEST(MarlinEvents, FieldsOutsideTheTypeKeepTheirValues)
{
    Events m(Events::Type14, 3, 4, 5, L"rs", L"sd");
    FromScript(m, Plain({{"msgType", 2}, {"Result", 9}, {"ResultString", "new"}, {"StringData", "x"}}));
    EXPECT_EQ(m.GetResult(), 9);
    EXPECT_EQ(Retyped(m, 14).GetStringData(), L"sd");
    EXPECT_EQ(Retyped(m, 14).GetEmdMsgType(), 3);
}

}  // namespace
