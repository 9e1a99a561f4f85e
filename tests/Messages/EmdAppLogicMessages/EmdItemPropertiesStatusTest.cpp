// Delivery-item properties and status notices.
#include "MessageTestDriver.h"

#include "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryItemProperties.h"
#include "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryItemStatusNotification.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Item = CTarselMessageEmdDeliveryItemProperties;
using ItemResult = CTarselMessageEmdDeliveryItemPropertiesResult;
using ItemStatus = CTarselMessageEmdDeliveryItemStatusNotification;

// These are the script names, not the class names: the result class appears as
// EmdDeliveryItemPropertiesResultByType. The tests below repeat the same strings as their tag, so
// a renamed constructor has to change here and there.
const std::vector<std::string> kConstructors{
    "EmdDeliveryItemProperties", "EmdDeliveryItemPropertiesResultByType", "EmdDeliveryItemStatusNotification"};

// Each entry pairs an error text with a call that raises it when the message type does not own the
// field. The setters pass throwaway values, 9 or "x". GetType and SetType are listed because in
// this class they belong to a field of the result and are guarded like the others.
const std::vector<Accessor<ItemResult>> kResultAccessors{
    {"Unable to get Type.", [](ItemResult& m) { m.GetType(); }},
    {"Unable to set Type.", [](ItemResult& m) { m.SetType(9); }},
    {"Unable to get DownloadUrl.", [](ItemResult& m) { m.GetDownloadUrl(); }},
    {"Unable to set DownloadUrl.", [](ItemResult& m) { m.SetDownloadUrl(L"x"); }},
    {"Unable to get DownloadPath.", [](ItemResult& m) { m.GetDownloadPath(); }},
    {"Unable to set DownloadPath.", [](ItemResult& m) { m.SetDownloadPath(L"x"); }},
    {"Unable to get DownloadFilename.", [](ItemResult& m) { m.GetDownloadFilename(); }},
    {"Unable to set DownloadFilename.", [](ItemResult& m) { m.SetDownloadFilename(L"x"); }},
    {"Unable to get DownloadSize.", [](ItemResult& m) { m.GetDownloadSize(); }},
    {"Unable to set DownloadSize.", [](ItemResult& m) { m.SetDownloadSize(9); }},
    {"Unable to get NumericStatus.", [](ItemResult& m) { m.GetNumericStatus(); }},
    {"Unable to set NumericStatus.", [](ItemResult& m) { m.SetNumericStatus(9); }},
    {"Unable to get TextStatus.", [](ItemResult& m) { m.GetTextStatus(); }},
    {"Unable to set TextStatus.", [](ItemResult& m) { m.SetTextStatus(L"x"); }},
};
// GetGroupID and GetItemID are left out because they answer under every type tried in
// ItemIdentifiersAnswerUnderEveryType; an entry for them would wait for an exception that does not
// come. There are no setter entries, since the tests fill these fields through the constructors.
const std::vector<Accessor<ItemStatus>> kStatusAccessors{
    {"Unable to get Result.", [](ItemStatus& m) { m.GetResult(); }},
    {"Unable to get ResultString.", [](ItemStatus& m) { m.GetResultString(); }},
    {"Unable to get ResultInfo.", [](ItemStatus& m) { m.GetResultInfo(); }},
    {"Unable to get Size.", [](ItemStatus& m) { m.GetSize(); }},
    {"Unable to get Status.", [](ItemStatus& m) { m.GetStatus(); }},
};

// Comparing the exact member pointer type pins the return type, the const and the declaring class
// at compile time. An inherited getter would have the base class in its pointer type and fail, and
// an added overload would make the address ambiguous.
static_assert(std::is_same_v<decltype(&Item::GetGroupID), long (Item::*)() const>);
static_assert(std::is_same_v<decltype(&Item::GetItemID), long (Item::*)() const>);
// This holds only if the result class declares a GetType of its own, which then hides the one from
// the base. FieldTypeIsNotTheMessageType depends on that hiding.
static_assert(std::is_same_v<decltype(&ItemResult::GetType), long (ItemResult::*)() const>);
static_assert(std::is_same_v<decltype(&ItemResult::SetType), void (ItemResult::*)(long)>);
static_assert(std::is_same_v<decltype(&ItemResult::GetDownloadUrl), std::wstring (ItemResult::*)() const>);
// The text setters take their argument by value. A change to a const reference would still compile
// at the callers but stops the build here.
static_assert(std::is_same_v<decltype(&ItemResult::SetDownloadUrl), void (ItemResult::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&ItemResult::GetDownloadPath), std::wstring (ItemResult::*)() const>);
static_assert(std::is_same_v<decltype(&ItemResult::SetDownloadPath), void (ItemResult::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&ItemResult::GetDownloadFilename), std::wstring (ItemResult::*)() const>);
static_assert(std::is_same_v<decltype(&ItemResult::SetDownloadFilename), void (ItemResult::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&ItemResult::GetDownloadSize), long (ItemResult::*)() const>);
static_assert(std::is_same_v<decltype(&ItemResult::SetDownloadSize), void (ItemResult::*)(long)>);
static_assert(std::is_same_v<decltype(&ItemResult::GetNumericStatus), long (ItemResult::*)() const>);
static_assert(std::is_same_v<decltype(&ItemResult::SetNumericStatus), void (ItemResult::*)(long)>);
static_assert(std::is_same_v<decltype(&ItemResult::GetTextStatus), std::wstring (ItemResult::*)() const>);
static_assert(std::is_same_v<decltype(&ItemResult::SetTextStatus), void (ItemResult::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&ItemStatus::GetGroupID), long (ItemStatus::*)() const>);
static_assert(std::is_same_v<decltype(&ItemStatus::GetItemID), long (ItemStatus::*)() const>);
static_assert(std::is_same_v<decltype(&ItemStatus::GetResult), long (ItemStatus::*)() const>);
static_assert(std::is_same_v<decltype(&ItemStatus::GetResultString), std::wstring (ItemStatus::*)() const>);
static_assert(std::is_same_v<decltype(&ItemStatus::GetResultInfo), std::wstring (ItemStatus::*)() const>);
static_assert(std::is_same_v<decltype(&ItemStatus::GetSize), long (ItemStatus::*)() const>);
static_assert(std::is_same_v<decltype(&ItemStatus::GetStatus), long (ItemStatus::*)() const>);
// The request names its result class as the template argument of its base, which ties the pair
// together. The notification below derives from the asynchronous base and has no result class.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<ItemResult>, Item>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, ItemStatus>);
// The numbers are pinned because the expected bags and script objects spell them out, as in
// Long(0, 2) for Type2. Renumbering an enumerator would change what is written under key 0.
static_assert(Item::Type1 == 1 && Item::Type2 == 2);
// Types 2, 5, 16, 17 and 18 carry fields beyond the two identifiers and get a case each in the
// Notification test. Type15 belongs to the group that carries the identifiers alone.
static_assert(ItemStatus::Type2 == 2 && ItemStatus::Type5 == 5 && ItemStatus::Type16 == 16 &&
              ItemStatus::Type17 == 17 && ItemStatus::Type18 == 18 && ItemStatus::Type15 == 15);

TEST(EmdItemPropertiesStatus, Identity)
{
    // Request and result have separate identifiers, so each class needs its own row. ReadId is
    // instantiated for the class named in the same row; a row copied without changing that
    // argument would check the wrong class.
    ExpectIdentities({
        {"CTarselMessageEmdDeliveryItemProperties", "{AEACFFB7-1FF8-41F1-B05E-037821506A9A}", ReadId<Item>},
        {"CTarselMessageEmdDeliveryItemPropertiesResult", "{E860A355-8CF6-4F16-9D56-69AB2F69EBA3}", ReadId<ItemResult>},
        {"CTarselMessageEmdDeliveryItemStatusNotification",
         "{F9480DD4-5585-480E-A994-6A004EBDE44A}",
         ReadId<ItemStatus>},
    });
}

TEST(EmdItemPropertiesStatus, Request)
{
    const std::string tag = "EmdDeliveryItemProperties";
    // A row gives a way to build the message, then the bag entries and the script object expected
    // from it. Key 0 holds the message type, 10 the group and 11 the item, so Item(Type2, 5, -6)
    // must give 0 = 2, 10 = 5 and 11 = -6. Rows without a script member are types that the script
    // side does not know.
    const Case<Item> cases[] = {
        {.name = "type 1",
         .make = [] { return Item(Item::Type1, 3, 4); },
         .bag = {Long(0, 1), Long(10, 3), Long(11, 4)},
         .script = Constructed(tag, {1, 3, 4}),
         .argumentNames = {"GroupID", "ItemID"}},
        {.name = "type 2",
         .make = [] { return Item(Item::Type2, 5, -6); },
         .bag = {Long(0, 2), Long(10, 5), Long(11, -6)},
         .script = Constructed(tag, {2, 5, -6}),
         .argumentNames = {"GroupID", "ItemID"}},
        // The bag carries both identifiers under every type; the script knows 1 and 2 only.
        {.name = "type 3",
         .make = [] { return Retyped(Item(Item::Type1, 7, 8), 3); },
         .bag = {Long(0, 3), Long(10, 7), Long(11, 8)}},
        {.name = "type 0",
         .make = [] { return Retyped(Item(Item::Type1, 7, 8), 0); },
         .bag = {Long(0, 0), Long(10, 7), Long(11, 8)}},
        {.name = "default", .make = [] { return Item(); }, .bag = {Long(0, -1), Long(10, 0), Long(11, 0)}},
    };
    // No accessor table is passed, because the getters of the request do not test the type.
    RunCases(cases, {.constructors = kConstructors});
}

TEST(EmdItemPropertiesStatus, Result)
{
    const std::string tag = "EmdDeliveryItemPropertiesResultByType";
    // The type decides which keys follow the outcome: type 1 writes 10 to 14, type 2 writes 15 and
    // 16, and type 3 or a default result writes none. The default result has type -1, result 0 and
    // an empty text.
    const Case<ItemResult> cases[] = {
        // The property "Type" holds the field, whatever its value; the constructor gets the message type.
        {.name = "type 1",
         .make =
             [] {
                 // The type has to be in place before the setters run, since a setter throws when
                 // the message type does not own its field.
                 ItemResult r = ResultOfType<ItemResult>(1, 0, "ok");
                 // The value 7 differs from the message type 1 on purpose: the bag must show 1
                 // under key 0 and 7 under key 10, so a mix-up of the two cannot pass.
                 r.SetType(7);
                 // The blank must come out unchanged, which shows that the URL is stored as given
                 // and not escaped.
                 r.SetDownloadUrl(L"http://h/a b");
                 r.SetDownloadPath(L"C:\\Downloads");
                 // The letter outside ASCII takes the file name through the conversion between the
                 // wide text of the message and the narrow text of the expected values.
                 r.SetDownloadFilename(L"Lied \u00e4.wma");
                 r.SetDownloadSize(123456);
                 return r;
             },
         .bag = ResultBag(1,
                          0,
                          "ok",
                          {Long(10, 7),
                           Text(11, "http://h/a b"),
                           Text(12, "C:\\Downloads"),
                           Text(13, "Lied \u00e4.wma"),
                           Long(14, 123456)}),
         .script = ResultObject(tag,
                                1,
                                0,
                                "ok",
                                {{"Type", 7},
                                 {"DownloadUrl", "http://h/a b"},
                                 {"DownloadPath", "C:\\Downloads"},
                                 {"DownloadFilename", "Lied \u00e4.wma"},
                                 {"DownloadSize", 123456}}),
         .carries = {"Type", "DownloadUrl", "DownloadPath", "DownloadFilename", "DownloadSize"}},
        {.name = "type 2",
         .make =
             [] {
                 // A failed outcome, -1, does not suppress the fields: keys 15 and 16 are still
                 // expected beside it.
                 ItemResult r = ResultOfType<ItemResult>(2, -1, "bad");
                 r.SetNumericStatus(4);
                 r.SetTextStatus(L"wartet");
                 return r;
             },
         .bag = ResultBag(2, -1, "bad", {Long(15, 4), Text(16, "wartet")}),
         .script = ResultObject(tag, 2, -1, "bad", {{"NumericStatus", 4}, {"TextStatus", "wartet"}}),
         .carries = {"NumericStatus", "TextStatus"}},
        {.name = "type 3", .make = [] { return ResultOfType<ItemResult>(3, 1, "x"); }, .bag = ResultBag(3, 1, "x")},
        {.name = "default", .make = [] { return ItemResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryItemProperties.cpp"});
}

TEST(EmdItemPropertiesStatus, Notification)
{
    const std::string tag = "EmdDeliveryItemStatusNotification";
    // Keys 10 and 11 hold the identifiers, 12 the result, 13 its text, 14 the extra information,
    // 15 the size and 16 the status. The type chooses the slot: a third number goes to key 15
    // under type 5 (4096) but to key 16 under type 16 (6), and the lone text of type 18 goes to
    // 14, not 13. Under types 0, 19 and -1 only key 0 is written.
    const Case<ItemStatus> cases[] = {
        {.name = "types of the group and item alone",
         .types = {1, 3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
         .makeOf =
             [](long t) {
                 // The cast is needed because C++ does not convert a long to an enumeration by
                 // itself. One lambda serves the whole list of types, and kType marks the place of
                 // the current type in the expected bag and script object.
                 return ItemStatus(
                     static_cast<ItemStatus::CTarselMessageEmdDeliveryItemStatusNotificationMessageType>(t), 11, 21);
             },
         .bag = {Long(0, kType), Long(10, 11), Long(11, 21)},
         .script = Constructed(tag, {kType, 11, 21}),
         .argumentNames = {"GroupID", "ItemID"}},
        {.name = "type 2",
         .make = [] { return ItemStatus(ItemStatus::Type2, 1, 2, -3, L"info"); },
         .bag = {Long(0, 2), Long(10, 1), Long(11, 2), Long(12, -3), Text(14, "info")},
         .script = Constructed(tag, {2, 1, 2, -3, "info"}),
         .argumentNames = {"GroupID", "ItemID", "Result", "ResultInfo"},
         .carries = {"Result", "ResultInfo"}},
        {.name = "type 5",
         .make = [] { return ItemStatus(ItemStatus::Type5, 1, 2, 4096); },
         .bag = {Long(0, 5), Long(10, 1), Long(11, 2), Long(15, 4096)},
         .script = Constructed(tag, {5, 1, 2, 4096}),
         .argumentNames = {"GroupID", "ItemID", "Size"},
         .carries = {"Size"}},
        {.name = "type 16",
         .make = [] { return ItemStatus(ItemStatus::Type16, 1, 2, 6); },
         .bag = {Long(0, 16), Long(10, 1), Long(11, 2), Long(16, 6)},
         .script = Constructed(tag, {16, 1, 2, 6}),
         .argumentNames = {"GroupID", "ItemID", "Status"},
         .carries = {"Status"}},
        {.name = "type 17",
         .make = [] { return ItemStatus(ItemStatus::Type17, 1, 2, 3, L"Fehler \u00e9", L"mehr"); },
         .bag = {Long(0, 17), Long(10, 1), Long(11, 2), Long(12, 3), Text(13, "Fehler \u00e9"), Text(14, "mehr")},
         .script = Constructed(tag, {17, 1, 2, 3, "Fehler \u00e9", "mehr"}),
         .argumentNames = {"GroupID", "ItemID", "Result", "ResultString", "ResultInfo"},
         .carries = {"Result", "ResultString", "ResultInfo"}},
        {.name = "type 18",
         .make = [] { return ItemStatus(ItemStatus::Type18, 1, 2, L"only info"); },
         .bag = {Long(0, 18), Long(10, 1), Long(11, 2), Text(14, "only info")},
         .script = Constructed(tag, {18, 1, 2, "only info"}),
         .argumentNames = {"GroupID", "ItemID", "ResultInfo"},
         .carries = {"ResultInfo"}},
        {.name = "type 19", .make = [] { return Retyped(ItemStatus(), 19); }, .bag = {Long(0, 19)}},
        {.name = "type 0", .make = [] { return Retyped(ItemStatus(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return ItemStatus(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table works together with the carries lists of the rows: a row names the fields
    // its type owns, in the same words as the error texts, and a row without a list owns none of
    // the guarded fields.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kStatusAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdDeliveryItemStatusNotification.cpp"});
}

TEST(EmdItemPropertiesStatus, FieldTypeIsNotTheMessageType)
{
    // The field's accessors test the message type; the base still reports it.
    ItemResult two = ResultOfType<ItemResult>(2);
    // The call reaches the field's getter, which refuses type 2 because the field belongs to type
    // 1.
    EXPECT_THROW(two.GetType(), CTarselException);
    // The cast selects the base class's GetType, which the derived class hides. Code that wants
    // the message type of a result has to ask this way or with a qualified name.
    EXPECT_EQ(static_cast<Tarsel::CTarselMessageTypes&>(two).GetType(), 2);

    ItemResult one = ResultOfType<ItemResult>(1);
    one.SetType(42);
    EXPECT_EQ(one.GetType(), 42);
    // Setting the field to 42 must leave the message type at 1; otherwise the object would lose
    // access to its own type 1 fields.
    EXPECT_EQ(one.Tarsel::CTarselMessageTypes::GetType(), 1);
    // Reading the field back from a bag or script object leaves the message type alone.
    ItemResult back = ThroughBag(one);
    // The two values survive the round trip apart because they travel under different keys, the
    // message type under 0 and the field under 10.
    EXPECT_EQ(back.GetType(), 42);
    EXPECT_EQ(back.Tarsel::CTarselMessageTypes::GetType(), 1);
}

TEST(EmdItemPropertiesStatus, ResultFromRequestTakesItsTypeAndRefusedSetterLeavesTheField)
{
    Item request(Item::Type2, 1, 2);
    // The result takes over type 2 from the request, and that opens the type 2 setters and closes
    // those of type 1 in the lines below.
    ItemResult r(request);
    EXPECT_EQ(r.Tarsel::CTarselMessageTypes::GetType(), 2);
    EXPECT_NO_THROW(r.SetNumericStatus(3));
    EXPECT_NO_THROW(r.SetTextStatus(L"t"));
    EXPECT_THROW(r.SetDownloadUrl(L"http://x"), CTarselException);
    // The getter would throw under type 2 as well, so a retyped object of type 1 is used to look
    // at the field. The empty text shows that the refused setter threw before it stored anything.
    EXPECT_EQ(Retyped(r, 1).GetDownloadUrl(), L"");
}

TEST(EmdItemPropertiesStatus, RequestBagAlwaysCarriesBothIdentifiers)
{
    Item item(Item::Type1, 5, 6);
    // Without key 10 the read fails whatever the type, and the item identifier stays unread.
    const long hr = ReadBag(item, [](Tarsel::CMessageInfo& b) {
        // Type 3 is unknown to the script side but is accepted from a bag.
        b.AddLongValue(0, 3);
        // The value 9 is present but must not arrive: reading stops at the missing key 10, before
        // key 11.
        b.AddLongValue(11, 9);
    });
    EXPECT_EQ(hr, E_FAIL);
    // A failed read is not rolled back. The type was already replaced by 3 when key 10 turned out
    // to be missing, while both identifiers keep their old values.
    EXPECT_EQ(item.GetType(), 3);
    EXPECT_EQ(item.GetGroupID(), 5);
    EXPECT_EQ(item.GetItemID(), 6);

    // A script object of type 3 sets the type alone.
    FromScript(item, Plain({{"msgType", 3}, {"GroupID", 1}, {"ItemID", 1}}));
    // The script object offered 1 for both identifiers, so 5 and 6 prove that they were ignored,
    // not just absent.
    EXPECT_EQ(item.GetGroupID(), 5);
    EXPECT_EQ(item.GetItemID(), 6);
}

}  // namespace

namespace {

TEST(EmdItemPropertiesStatus, ItemIdentifiersAnswerUnderEveryType)
{
    // The list mixes the default type -1, types that one or both classes know, and 19, which
    // neither knows.
    for (long type : {-1L, 0L, 2L, 5L, 19L}) {
        SCOPED_TRACE(type);
        const Item item = Retyped(Item(Item::Type1, 3, 4), type);
        EXPECT_EQ(item.GetGroupID(), 3);
        EXPECT_EQ(item.GetItemID(), 4);
        // The getters are wider than the bag here: under type 19 the bag holds key 0 alone, yet
        // the object still returns its group and item.
        const ItemStatus status = Retyped(ItemStatus(ItemStatus::Type16, 5, 6, 7), type);
        EXPECT_EQ(status.GetGroupID(), 5);
        EXPECT_EQ(status.GetItemID(), 6);
    }
}

}  // namespace
