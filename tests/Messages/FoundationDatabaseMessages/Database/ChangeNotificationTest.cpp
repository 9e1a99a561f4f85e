// Database change notice.
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeNotification.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using N = CTarselMessageFoundDatabaseChangeNotification;
const std::vector<std::string> kConstructors{"FoundDatabaseChangeNotification"};
const char* const kTag = "FoundDatabaseChangeNotification";

// The single identifiers come back by value as long, while the identifier lists come back as
// references to const vectors. A caller that keeps such a reference depends on the message staying
// alive.
static_assert(std::is_same_v<decltype(&N::GetViewId), long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetContentId), long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetRenditionId), long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetContentIdList), const std::vector<long>& (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::PushPositionList), void (N::*)(const long&)>);
static_assert(std::is_same_v<decltype(&N::GetLinkageList), const std::vector<std::wstring>& (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::PushLinkageCollectionList), void (N::*)(const std::wstring&)>);
// Despite its name, FieldList is one text and not a vector. It is returned by value and has no
// push row in kAccessors.
static_assert(std::is_same_v<decltype(&N::GetFieldList), std::wstring (N::*)() const>);
static_assert(N::Type1 == 1 && N::Type3 == 3 && N::Type2 == 2 && N::Type4 == 4 && N::Type5 == 5 && N::Type6 == 6);
// Type3 sits in the main enum, while types 2, 4, 5 and 6 each have an enum of their own. Overloads
// need this: N(N::Type1, 42) and N(N::Type6, 9) both pass one number, but the first sets ChangeId
// and the second ViewId. Only the enum type can tell the two calls apart.
static_assert(std::is_same_v<decltype(N::Type3), N::CTarselMessageFoundDatabaseChangeNotificationMessageType>);
static_assert(std::is_same_v<decltype(N::Type2), N::CTarselMessageFoundDatabaseChangeNotificationMisc1MessageType>);
static_assert(std::is_same_v<decltype(N::Type4), N::CTarselMessageFoundDatabaseChangeNotificationMisc2MessageType>);
static_assert(std::is_same_v<decltype(N::Type5), N::CTarselMessageFoundDatabaseChangeNotificationMisc3MessageType>);
static_assert(std::is_same_v<decltype(N::Type6), N::CTarselMessageFoundDatabaseChangeNotificationMisc4MessageType>);

// GetContentId and GetRenditionId are left out on purpose: they do not check the type, as a later
// test shows on type 9. ViewId, ChangeId and FieldList have only a getter row, whereas the lists
// have a getter and a push.
const std::vector<Accessor<N>> kAccessors{
    {"Unable to get ViewId.", [](N& m) { m.GetViewId(); }},
    {"Unable to get ChangeId.", [](N& m) { m.GetChangeId(); }},
    {"Unable to get ContentIdList.", [](N& m) { m.GetContentIdList(); }},
    {"Unable to set ContentIdList.", [](N& m) { m.PushContentIdList(1); }},
    {"Unable to get CollectionIdList.", [](N& m) { m.GetCollectionIdList(); }},
    {"Unable to set CollectionIdList.", [](N& m) { m.PushCollectionIdList(1); }},
    {"Unable to get ObjectTypeList.", [](N& m) { m.GetObjectTypeList(); }},
    {"Unable to set ObjectTypeList.", [](N& m) { m.PushObjectTypeList(1); }},
    {"Unable to get RenditionIdList.", [](N& m) { m.GetRenditionIdList(); }},
    {"Unable to set RenditionIdList.", [](N& m) { m.PushRenditionIdList(1); }},
    {"Unable to get PositionList.", [](N& m) { m.GetPositionList(); }},
    {"Unable to set PositionList.", [](N& m) { m.PushPositionList(1); }},
    {"Unable to get LinkageList.", [](N& m) { m.GetLinkageList(); }},
    {"Unable to set LinkageList.", [](N& m) { m.PushLinkageList(L"x"); }},
    {"Unable to get FieldList.", [](N& m) { m.GetFieldList(); }},
    {"Unable to get LinkageCollectionList.", [](N& m) { m.GetLinkageCollectionList(); }},
    {"Unable to set LinkageCollectionList.", [](N& m) { m.PushLinkageCollectionList(L"x"); }},
};

// The names stand in the order of the constructor's arguments after the type. Both type 4 cases
// use them, because the script form names all four fields even when only the text was given.
const std::vector<std::string> kType4Names{"ContentIdList", "CollectionIdList", "ObjectTypeList", "FieldList"};
const std::vector<std::string> kType5Names{
    "ContentIdList", "CollectionIdList", "ObjectTypeList", "LinkageList", "LinkageCollectionList"};
// Type 6 starts with the single ViewId and has neither CollectionIdList nor ObjectTypeList, unlike
// types 4 and 5.
const std::vector<std::string> kType6Names{"ViewId", "ContentIdList", "RenditionIdList", "PositionList"};

// A plain function, so that it can serve as the make entry of a case and also be called by the
// getter test. Its values cover a negative number, characters outside ASCII and an empty string as
// a list element, which must survive as an element of its own.
N Type5() { return N(N::Type5, {1, 2}, {30}, {-4, 5}, {L"Stra\u00dfe", L""}, {L"\u266b coll"}); }

TEST(FoundDatabaseChangeNotification, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseChangeNotification", "{0399C4BF-16CA-427E-942F-15C5F520ECFD}", ReadId<N>},
    });
}

// Key 10 is ViewId, 13 ChangeId, 14 ContentIdList, 15 CollectionIdList, 16 ObjectTypeList, 17
// RenditionIdList, 18 PositionList, 19 LinkageList, 20 FieldList and 21 LinkageCollectionList. A
// type writes just its own fields, so the key numbers in a bag may have gaps.
TEST(FoundDatabaseChangeNotification, Cases)
{
    // Type 2 is the case where the order differs from the key numbers: 13 comes before 10. The
    // reading follows that order as well, which decides what a message keeps when ChangeId is
    // missing. The rows for types 0 and 7 start from a message with ChangeId 5 and expect that
    // value to stay out of the bag.
    const Case<N> cases[] = {
        {.name = "type 1, ChangeId",
         .make = [] { return N(N::Type1, 42); },
         .bag = {Long(0, 1), Long(13, 42)},
         .script = Constructed(kTag, {1, 42}),
         .argumentNames = {"ChangeId"},
         .carries = {"ChangeId"}},
        {.name = "type 3, ChangeId",
         .make = [] { return N(N::Type3, -7); },
         .bag = {Long(0, 3), Long(13, -7)},
         .script = Constructed(kTag, {3, -7}),
         .argumentNames = {"ChangeId"},
         .carries = {"ChangeId"}},
        {.name = "type 2 writes ChangeId before ViewId",
         .make = [] { return N(N::Type2, 7, 8); },
         .bag = {Long(0, 2), Long(13, 7), Long(10, 8)},
         .script = Constructed(kTag, {2, 7, 8}),
         .argumentNames = {"ChangeId", "ViewId"},
         .carries = {"ChangeId", "ViewId"}},
        {.name = "type 4, three lists and a text",
         .make =
             [] {
                 // The third list is empty and must still appear, as VT_EMPTY under key 16. The
                 // text goes to key 20 as one string; its semicolon does not split it.
                 return N(N::Type4, {1, 2}, {3}, {}, L"Title;Art\u00e9");
             },
         .bag = {Long(0, 4),
                 Vector(14, VT_I4, {1, 2}),
                 Vector(15, VT_I4, {3}),
                 Vector(16, VT_EMPTY, {}),
                 Text(20, "Title;Art\u00e9")},
         .script = Constructed(kTag, {4, Array({1, 2}), Array({3}), Array({}), "Title;Art\u00e9"}),
         .argumentNames = kType4Names,
         .carries = {"ContentIdList", "CollectionIdList", "ObjectTypeList", "FieldList"}},
        {.name = "type 4 from its text alone",
         .make = [] { return N(N::Type4, L"Genre"); },
         .bag = {Long(0, 4),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {}),
                 Vector(16, VT_EMPTY, {}),
                 Text(20, "Genre")},
         .script = Constructed(kTag, {4, Array({}), Array({}), Array({}), "Genre"}),
         .argumentNames = kType4Names,
         .carries = {"ContentIdList", "CollectionIdList", "ObjectTypeList", "FieldList"}},
        {.name = "type 5, three lists and two text lists",
         .make = Type5,
         .bag = {Long(0, 5),
                 Vector(14, VT_I4, {1, 2}),
                 Vector(15, VT_I4, {30}),
                 Vector(16, VT_I4, {-4, 5}),
                 Vector(19, VT_BSTR, {"Stra\u00dfe", ""}),
                 Vector(21, VT_BSTR, {"\u266b coll"})},
         .script = Constructed(
             kTag, {5, Array({1, 2}), Array({30}), Array({-4, 5}), Array({"Stra\u00dfe", ""}), Array({"\u266b coll"})}),
         .argumentNames = kType5Names,
         .carries = {"ContentIdList", "CollectionIdList", "ObjectTypeList", "LinkageList", "LinkageCollectionList"}},
        {.name = "type 5 without fields",
         .make = [] { return N(N::Type5); },
         .bag = {Long(0, 5),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {}),
                 Vector(16, VT_EMPTY, {}),
                 Vector(19, VT_EMPTY, {}),
                 Vector(21, VT_EMPTY, {})},
         .script = Constructed(kTag, {5, Array({}), Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = kType5Names,
         .carries = {"ContentIdList", "CollectionIdList", "ObjectTypeList", "LinkageList", "LinkageCollectionList"}},
        {.name = "type 6, view and three lists",
         .make =
             [] {
                 // The view is a plain long under key 10, ahead of the lists. Those then go to 14,
                 // 17 and 18, skipping the two keys that type 6 does not carry.
                 return N(N::Type6, 9, {11, 12}, {21, 22}, {0, 1});
             },
         .bag = {Long(0, 6),
                 Long(10, 9),
                 Vector(14, VT_I4, {11, 12}),
                 Vector(17, VT_I4, {21, 22}),
                 Vector(18, VT_I4, {0, 1})},
         .script = Constructed(kTag, {6, 9, Array({11, 12}), Array({21, 22}), Array({0, 1})}),
         .argumentNames = kType6Names,
         .carries = {"ViewId", "ContentIdList", "RenditionIdList", "PositionList"}},
        {.name = "type 6 from its view alone",
         .make = [] { return N(N::Type6, 9); },
         .bag = {Long(0, 6), Long(10, 9), Vector(14, VT_EMPTY, {}), Vector(17, VT_EMPTY, {}), Vector(18, VT_EMPTY, {})},
         .script = Constructed(kTag, {6, 9, Array({}), Array({}), Array({})}),
         .argumentNames = kType6Names,
         .carries = {"ViewId", "ContentIdList", "RenditionIdList", "PositionList"}},
        {.name = "type 0", .make = [] { return Retyped(N(N::Type1, 5), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 7", .make = [] { return Retyped(N(N::Type1, 5), 7); }, .bag = {Long(0, 7)}},
        {.name = "default", .make = [] { return N(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseChangeNotification.cpp"});
}

TEST(FoundDatabaseChangeNotification, GettersReturnWhatWasBuilt)
{
    // The message is const, so this also checks at compile time that the getters can be called on
    // a const object.
    const N m = Type5();
    EXPECT_EQ(m.GetContentIdList(), (std::vector<long>{1, 2}));
    EXPECT_EQ(m.GetCollectionIdList(), (std::vector<long>{30}));
    EXPECT_EQ(m.GetObjectTypeList(), (std::vector<long>{-4, 5}));
    // The list keeps two elements: the empty string is neither dropped nor taken for the end of
    // the list.
    EXPECT_EQ(m.GetLinkageList(), (std::vector<std::wstring>{L"Stra\u00dfe", L""}));
    EXPECT_EQ(m.GetLinkageCollectionList(), (std::vector<std::wstring>{L"\u266b coll"}));
    // The constructor of type 2 takes ChangeId first and ViewId second, so 8 is the view and 7 the
    // change. Both are long, and the compiler would not notice a swap.
    EXPECT_EQ(N(N::Type2, 7, 8).GetViewId(), 8);
    EXPECT_EQ(N(N::Type2, 7, 8).GetChangeId(), 7);
    // With type 4 and a lone text, the text becomes FieldList and the three lists stay empty.
    EXPECT_EQ(N(N::Type4, L"x").GetFieldList(), L"x");
}

TEST(FoundDatabaseChangeNotification, PushAppendsOnItsTypesOnly)
{
    // Type 6 carries both lists pushed to below. One starts with an element and the other empty,
    // to cover both ways of appending.
    N m(N::Type6, 1, {5}, {}, {});
    m.PushContentIdList(6);
    m.PushRenditionIdList(7);
    // The 5 from the constructor stays in front and the pushed 6 follows it.
    EXPECT_EQ(m.GetContentIdList(), (std::vector<long>{5, 6}));
    EXPECT_EQ(m.GetRenditionIdList(), (std::vector<long>{7}));
}

TEST(FoundDatabaseChangeNotification, ContentAndRenditionNeverTravelInTheBag)
{
    // Keys 11 and 12 are reserved: a bag that holds them does not reach the members.
    OwnedBag bag;
    // Type 1 needs ChangeId alone, so key 13 is enough for the reading to succeed.
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(11, 5);
    bag.info.AddLongValue(12, 6);
    bag.info.AddLongValue(13, 3);
    N m;
    // The extra keys must not make the reading fail either; they are passed over and the result is
    // still S_OK.
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetChangeId(), 3);
    // The bag held 5 under key 11 and 6 under key 12, so the zeros here and below show that
    // neither value was taken.
    EXPECT_EQ(m.GetContentId(), 0);
    EXPECT_EQ(m.GetRenditionId(), 0);
    // Untested getters read whatever the type, and copies carry their values.
    const N unknown = Retyped(N(), 9);
    EXPECT_NO_THROW(unknown.GetContentId());
    EXPECT_NO_THROW(unknown.GetRenditionId());
    // The copy starts as a different message, so the assignment has an existing object to
    // overwrite.
    N copy(N::Type1, 4);
    copy = m;
    EXPECT_EQ(copy.GetContentId(), 0);
    EXPECT_EQ(copy.GetRenditionId(), 0);
}

TEST(FoundDatabaseChangeNotification, ScriptObjectOfType5LeavesOtherFields)
{
    // Each field gets a value of its own, so the checks at the end can tell a kept field from an
    // overwritten one.
    N m(N::Type6, 9, {1}, {2}, {3});
    // ViewId and RenditionIdList do not belong to type 5. They are put into the object with the
    // value 100 to show that reading goes by the type and not by the properties found.
    FromScript(m,
               Plain({{"msgType", 5},
                      {"ViewId", 100},
                      {"RenditionIdList", Array({100})},
                      {"ContentIdList", Array({4})},
                      {"CollectionIdList", Array({})},
                      {"ObjectTypeList", Array({})},
                      {"LinkageList", Array({})},
                      {"LinkageCollectionList", Array({})}}));
    EXPECT_EQ(m.GetType(), 5);
    // The type is now 5, which does not carry ViewId, so the getter refuses although the old value
    // 9 is still stored.
    EXPECT_THROW(m.GetViewId(), CTarselException);
    // Back on type 6 (a bag with key 0 alone, whose missing ViewId ends the reading):
    // the fields of type 6 that type 5 does not carry kept their values.
    const N back = Retyped(m, 6);
    EXPECT_EQ(back.GetViewId(), 9);
    EXPECT_EQ(back.GetRenditionIdList(), (std::vector<long>{2}));
    EXPECT_EQ(back.GetPositionList(), (std::vector<long>{3}));
    // ContentIdList belongs to both types and therefore did change: the script's {4} replaced the
    // {1} from the constructor.
    EXPECT_EQ(back.GetContentIdList(), (std::vector<long>{4}));
}

TEST(FoundDatabaseChangeNotification, MissingChangeIdStopsTheReading)
{
    OwnedBag bag;
    // The bag is for type 2 and has a view, 8, but nothing under key 13.
    bag.info.AddLongValue(0, 2);
    bag.info.AddLongValue(10, 8);
    N m(N::Type2, 1, 2);
    // ChangeId is read first for type 2, so its absence ends the reading with E_FAIL before key 10
    // is looked at.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetChangeId(), 1);
    // ViewId stays 2 although the bag offered 8. A reading that took the view first would leave 8
    // here.
    EXPECT_EQ(m.GetViewId(), 2);
}

}  // namespace
