// Database import, import notice, import-queue notice and initialization messages.
#include "MessageTestDriver.h"

#include "ComTypes.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseImportNotification.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseImportObjects.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseImportQueueEmptyNotifyAsync.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseInitialization.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Import = CTarselMessageFoundDatabaseImportObjects;
using ImportResult = CTarselMessageFoundDatabaseImportObjectsResult;
using Notice = CTarselMessageFoundDatabaseImportNotification;
using QueueEmpty = CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsync;
using Init = CTarselMessageFoundDatabaseInitialization;
using InitResult = CTarselMessageFoundDatabaseInitializationResult;

// One list for all the RunCases calls in this file. The two notices have a single name each, while
// import and initialization have one for the request and one for the result.
const std::vector<std::string> kConstructors{
    "FoundDatabaseImportObjects",
    "FoundDatabaseImportObjectsResultByType",
    "FoundDatabaseImportNotification",
    "FoundDatabaseImportQueueEmptyNotifyAsync",
    "FoundDatabaseInitialization",
    "FoundDatabaseInitializationResultByType",
};

// The import message hands out its lists by const reference, so reading one makes no copy, but the
// reference is tied to the life of the message.
static_assert(std::is_same_v<decltype(&Import::GetTag), long (Import::*)() const>);
static_assert(std::is_same_v<decltype(&Import::GetStringValues), const std::vector<std::wstring>& (Import::*)() const>);
static_assert(std::is_same_v<decltype(&Import::GetLongValues), const std::vector<long>& (Import::*)() const>);
static_assert(std::is_same_v<decltype(&Import::PushStringValues), void (Import::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Import::PushObjectIndexes), void (Import::*)(const long&)>);
// The const on a returned long is part of the function type, so this line tells it from the plain
// long of Import::GetTag. Callers see no difference, but dropping the const would stop the build.
static_assert(std::is_same_v<decltype(&Notice::GetCollectionId), const long (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetTag), const long (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetFilename), const std::wstring& (Notice::*)() const>);
// The notice returns its lists by value, unlike the import message. Each call yields a separate
// vector, so begin() and end() must come from one stored result and not from two calls.
static_assert(std::is_same_v<decltype(&Notice::GetStatus), const std::vector<long> (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetIndexes), const std::vector<long> (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::PushStatuses), void (Notice::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Notice::GetObjectId), const long (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetItemObjectIds), const std::vector<long> (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetRenditionObjectIds), const std::vector<long> (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetStatuses), const std::vector<long> (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Init::GetPath), const std::wstring& (Init::*)() const>);
static_assert(std::is_same_v<decltype(&Init::GetVarious), const std::wstring& (Init::*)() const>);
// These numbers are what appears under key 0 in the bag and as the first script argument, so
// renumbering a constant changes the transmitted form and not just the source.
static_assert(Import::Type1 == 1 && Notice::Type1 == 1 && Notice::Type2 == 2 && Notice::Type3 == 3);
static_assert(QueueEmpty::Type1 == 1);
static_assert(Init::Type1 == 1 && Init::Type2 == 2 && Init::Type3 == 3 && Init::Type4 == 4 && Init::Type5 == 5);
static_assert(
    std::is_same_v<decltype(Notice::Type2), Notice::CTarselMessageFoundDatabaseImportNotificationMisc1MessageType>);
static_assert(
    std::is_same_v<decltype(Notice::Type3), Notice::CTarselMessageFoundDatabaseImportNotificationMisc2MessageType>);
// The Misc numbers run against the type numbers: Type5 belongs to Misc1 and Type4 to Misc2.
// Putting them in matching order would break both assertions.
static_assert(std::is_same_v<decltype(Init::Type5), Init::CTarselMessageFoundDatabaseInitializationMisc1MessageType>);
static_assert(std::is_same_v<decltype(Init::Type4), Init::CTarselMessageFoundDatabaseInitializationMisc2MessageType>);

TEST(FoundDatabaseImport, Identity)
{
    // Six classes with six different identifiers. A new message class copied from one of these
    // needs an identifier of its own and an entry here.
    ExpectIdentities({
        {"CTarselMessageFoundDatabaseImportObjects", "{6452E609-F262-4A29-9076-40F61774FBEE}", ReadId<Import>},
        {"CTarselMessageFoundDatabaseImportObjectsResult",
         "{D2A0C7E2-AAA9-4574-97BC-0261C6A54ED2}",
         ReadId<ImportResult>},
        {"CTarselMessageFoundDatabaseImportNotification", "{4E1066C9-9569-4BE2-8579-67834D1590A4}", ReadId<Notice>},
        {"CTarselMessageFoundDatabaseImportQueueEmptyNotifyAsync",
         "{928A0FEB-9353-4068-B5C8-0B4E196EADE0}",
         ReadId<QueueEmpty>},
        {"CTarselMessageFoundDatabaseInitialization", "{35A8F5B5-92A6-49EB-A3C1-CDB401C30B88}", ReadId<Init>},
        {"CTarselMessageFoundDatabaseInitializationResult",
         "{B4E2CBE9-B158-4EFF-B7E9-73E9DEC96C6D}",
         ReadId<InitResult>},
    });
}

Import Objects()
{
    // The five lists are read across by position. Position 1 has object index 0, type 2, property
    // 11, an empty string and the number 5; position 2 has object index 1, type 3, property 10,
    // "x" and -6. The first two positions share object index 0, so an object may take up several
    // positions. Empty strings and zeros hold their places to keep the lists aligned.
    return Import(Import::Type1, 31, {0, 0, 1}, {2, 2, 3}, {10, 11, 10}, {L"Titel \u266b", L"", L"x"}, {0, 5, -6});
}

TEST(FoundDatabaseImport, ImportObjects)
{
    // Keys 10 to 15 follow the constructor order. With the tag alone, all five lists still appear,
    // as VT_EMPTY in the bag and as empty arrays in the script. The type 2 case keeps every field
    // in the bag, so type does not select fields here, in contrast to the import notice further
    // down.
    const Case<Import> cases[] = {
        {.name = "type 1, tag and parallel vectors",
         .make = Objects,
         .bag = {Long(0, 1),
                 Long(10, 31),
                 Vector(11, VT_I4, {0, 0, 1}),
                 Vector(12, VT_I4, {2, 2, 3}),
                 Vector(13, VT_I4, {10, 11, 10}),
                 Vector(14, VT_BSTR, {"Titel \u266b", "", "x"}),
                 Vector(15, VT_I4, {0, 5, -6})},
         .script = Constructed("FoundDatabaseImportObjects",
                               {1,
                                31,
                                Array({0, 0, 1}),
                                Array({2, 2, 3}),
                                Array({10, 11, 10}),
                                Array({"Titel \u266b", "", "x"}),
                                Array({0, 5, -6})}),
         .argumentNames = {"Tag", "ObjectIndexes", "ObjectTypes", "PropertyIds", "StringValues", "LongValues"}},
        {.name = "type 1 from its tag alone",
         .make = [] { return Import(Import::Type1, 32); },
         .bag = {Long(0, 1),
                 Long(10, 32),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {})},
         .script =
             Constructed("FoundDatabaseImportObjects", {1, 32, Array({}), Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = {"Tag", "ObjectIndexes", "ObjectTypes", "PropertyIds", "StringValues", "LongValues"}},
        {.name = "type 2 travels whole in the bag only",
         .make = [] { return Retyped(Import(Import::Type1, 33, {1}, {2}, {3}, {L"s"}, {4}), 2); },
         .bag = {Long(0, 2),
                 Long(10, 33),
                 Vector(11, VT_I4, {1}),
                 Vector(12, VT_I4, {2}),
                 Vector(13, VT_I4, {3}),
                 Vector(14, VT_BSTR, {"s"}),
                 Vector(15, VT_I4, {4})}},
        {.name = "default",
         .make = [] { return Import(); },
         .bag = {Long(0, -1),
                 Long(10, 0),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {})}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabaseImport, ImportObjectsResult)
{
    // Only type 1 has a script object. The bag is the same three entries for any type tried, with
    // -1, 0 and an empty text for a default result.
    const Case<ImportResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<ImportResult>(1, 3, "imported"); },
         .bag = ResultBag(1, 3, "imported"),
         .script = ResultObject("FoundDatabaseImportObjectsResultByType", 1, 3, "imported")},
        {.name = "type 2", .make = [] { return ResultOfType<ImportResult>(2, 4, "x"); }, .bag = ResultBag(2, 4, "x")},
        {.name = "default", .make = [] { return ImportResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

// Pairs each accessor with the message expected when the current type does not carry its field.
// The name inside the text is spelled as in the .carries lists below, so a renamed field has to
// change in both places. Push methods report "set", getters "get". Status and Statuses are two
// separate fields, the first carried by type 2 and the second by type 3.
const std::vector<Accessor<Notice>> kNoticeAccessors{
    {"Unable to get CollectionId.", [](Notice& m) { m.GetCollectionId(); }},
    {"Unable to get ObjectId.", [](Notice& m) { m.GetObjectId(); }},
    {"Unable to get Filename.", [](Notice& m) { m.GetFilename(); }},
    {"Unable to get Tag.", [](Notice& m) { m.GetTag(); }},
    {"Unable to get Indexes.", [](Notice& m) { m.GetIndexes(); }},
    {"Unable to set Indexes.", [](Notice& m) { m.PushIndexes(1); }},
    {"Unable to get ItemObjectIds.", [](Notice& m) { m.GetItemObjectIds(); }},
    {"Unable to set ItemObjectIds.", [](Notice& m) { m.PushItemObjectIds(1); }},
    {"Unable to get RenditionObjectIds.", [](Notice& m) { m.GetRenditionObjectIds(); }},
    {"Unable to set RenditionObjectIds.", [](Notice& m) { m.PushRenditionObjectIds(1); }},
    {"Unable to get Statuses.", [](Notice& m) { m.GetStatuses(); }},
    {"Unable to set Statuses.", [](Notice& m) { m.PushStatuses(1); }},
    {"Unable to get Status.", [](Notice& m) { m.GetStatus(); }},
    {"Unable to set Status.", [](Notice& m) { m.PushStatus(1); }},
};

TEST(FoundDatabaseImport, ImportNotification)
{
    // Shared by the two type 3 cases, since the lists are named as arguments even when they are
    // empty.
    const std::vector<std::string> type3Names{"Tag", "Indexes", "ItemObjectIds", "RenditionObjectIds", "Statuses"};
    // The type decides which fields travel: type 1 uses keys 10 to 12, type 2 uses 10, 12 and 18,
    // and type 3 uses 13 to 17. Any other type tried sends key 0 alone, so the tag 8 of the
    // message switched to type 4 is left out of the bag.
    const Case<Notice> cases[] = {
        {.name = "type 1, collection, object, file",
         .make = [] { return Notice(Notice::Type1, 4, 5, L"E:\\Lied \u00e4.mp3"); },
         .bag = {Long(0, 1), Long(10, 4), Long(11, 5), Text(12, "E:\\Lied \u00e4.mp3")},
         .script = Constructed("FoundDatabaseImportNotification", {1, 4, 5, "E:\\Lied \u00e4.mp3"}),
         .argumentNames = {"CollectionId", "ObjectId", "Filename"},
         .carries = {"CollectionId", "ObjectId", "Filename"}},
        {.name = "type 2, collection, file, statuses",
         .make =
             [] {
                 // Type 2 leaves out ObjectId, so key 11 is absent and not sent as 0. Its Status
                 // list goes under key 18, apart from key 17, which holds the Statuses of type 3.
                 return Notice(Notice::Type2, 4, L"f.wma", {0, -1});
             },
         .bag = {Long(0, 2), Long(10, 4), Text(12, "f.wma"), Vector(18, VT_I4, {0, -1})},
         .script = Constructed("FoundDatabaseImportNotification", {2, 4, "f.wma", Array({0, -1})}),
         .argumentNames = {"CollectionId", "Filename", "Status"},
         .carries = {"CollectionId", "Filename", "Status"}},
        {.name = "type 2 without statuses",
         .make = [] { return Notice(Notice::Type2, 4, L"f.wma"); },
         .bag = {Long(0, 2), Long(10, 4), Text(12, "f.wma"), Vector(18, VT_EMPTY, {})},
         .script = Constructed("FoundDatabaseImportNotification", {2, 4, "f.wma", Array({})}),
         .argumentNames = {"CollectionId", "Filename", "Status"},
         .carries = {"CollectionId", "Filename", "Status"}},
        {.name = "type 3, lists of different lengths",
         .make =
             [] {
                 // The lengths 3, 1, 0 and 2 show that the four lists are neither checked against
                 // each other nor padded. Code that walks them side by side must test each length
                 // itself.
                 return Notice(Notice::Type3, 8, {0, 1, 2}, {10}, {}, {1, 1});
             },
         .bag = {Long(0, 3),
                 Long(13, 8),
                 Vector(14, VT_I4, {0, 1, 2}),
                 Vector(15, VT_I4, {10}),
                 Vector(16, VT_EMPTY, {}),
                 Vector(17, VT_I4, {1, 1})},
         .script = Constructed("FoundDatabaseImportNotification",
                               {3, 8, Array({0, 1, 2}), Array({10}), Array({}), Array({1, 1})}),
         .argumentNames = type3Names,
         .carries = {"Tag", "Indexes", "ItemObjectIds", "RenditionObjectIds", "Statuses"}},
        {.name = "type 3 from its tag alone",
         .make = [] { return Notice(Notice::Type3, 8); },
         .bag = {Long(0, 3),
                 Long(13, 8),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {}),
                 Vector(16, VT_EMPTY, {}),
                 Vector(17, VT_EMPTY, {})},
         .script = Constructed("FoundDatabaseImportNotification", {3, 8, Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = type3Names,
         .carries = {"Tag", "Indexes", "ItemObjectIds", "RenditionObjectIds", "Statuses"}},
        {.name = "type 4", .make = [] { return Retyped(Notice(Notice::Type3, 8), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Notice(); }, .bag = {Long(0, -1)}},
    };
    // Besides the constructor names, this call passes the accessor table and the source path that
    // goes with its exceptions. The import message above passes neither, as its fields are not
    // tied to a type.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNoticeAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseImportNotification.cpp"});
}

TEST(FoundDatabaseImport, ImportQueueEmpty)
{
    // The type is all this notice carries, so key 0 is its whole bag. Type 2 and the default -1
    // still fill the bag but have no script form.
    const Case<QueueEmpty> cases[] = {
        {.name = "type 1",
         .make = [] { return QueueEmpty(QueueEmpty::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("FoundDatabaseImportQueueEmptyNotifyAsync", {1})},
        {.name = "type 2", .make = [] { return Retyped(QueueEmpty(), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return QueueEmpty(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

// Both entries are getters. Type 1 carries Various, and types 2, 3 and 5 carry Path, so each type
// refuses at least one of the two.
const std::vector<Accessor<Init>> kInitAccessors{
    {"Unable to get Various.", [](Init& m) { m.GetVarious(); }},
    {"Unable to get Path.", [](Init& m) { m.GetPath(); }},
};

TEST(FoundDatabaseImport, Initialization)
{
    // Types 1, 2, 3 and 5 are all built from one string, and the type constant decides where it
    // goes: key 10 as Various for type 1, key 11 as Path for the others. Type 4 carries nothing.
    // The type 5 case uses an empty path, which still travels as an empty text entry and is not
    // dropped or turned into VT_EMPTY as an empty list would be. Switched to type 6, the message
    // loses its text "x" in the bag.
    const Case<Init> cases[] = {
        {.name = "type 1, text",
         .make = [] { return Init(Init::Type1, L"v\u00e4rious"); },
         .bag = {Long(0, 1), Text(10, "v\u00e4rious")},
         .script = Constructed("FoundDatabaseInitialization", {1, "v\u00e4rious"}),
         .argumentNames = {"Various"},
         .carries = {"Various"}},
        {.name = "type 2, path",
         .make = [] { return Init(Init::Type2, L"C:\\db"); },
         .bag = {Long(0, 2), Text(11, "C:\\db")},
         .script = Constructed("FoundDatabaseInitialization", {2, "C:\\db"}),
         .argumentNames = {"Path"},
         .carries = {"Path"}},
        {.name = "type 3, path",
         .make = [] { return Init(Init::Type3, L"D:\\db"); },
         .bag = {Long(0, 3), Text(11, "D:\\db")},
         .script = Constructed("FoundDatabaseInitialization", {3, "D:\\db"}),
         .argumentNames = {"Path"},
         .carries = {"Path"}},
        {.name = "type 5, path",
         .make = [] { return Init(Init::Type5, L""); },
         .bag = {Long(0, 5), Text(11, "")},
         .script = Constructed("FoundDatabaseInitialization", {5, ""}),
         .argumentNames = {"Path"},
         .carries = {"Path"}},
        {.name = "type 4, nothing",
         .make = [] { return Init(Init::Type4); },
         .bag = {Long(0, 4)},
         .script = Constructed("FoundDatabaseInitialization", {4})},
        {.name = "type 6", .make = [] { return Retyped(Init(Init::Type1, L"x"), 6); }, .bag = {Long(0, 6)}},
        {.name = "default", .make = [] { return Init(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kInitAccessors,
              .file = "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseInitialization.cpp"});
}

TEST(FoundDatabaseImport, InitializationResult)
{
    // Types 1 and 5 have a script object, while 0 and 6, the values just outside the request's
    // range of 1 to 5, have only a bag. Arguments left out of ResultOfType show up as 0 and an
    // empty text.
    const Case<InitResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<InitResult>(1, 0, "ready"); },
         .bag = ResultBag(1, 0, "ready"),
         .script = ResultObject("FoundDatabaseInitializationResultByType", 1, 0, "ready")},
        {.name = "type 5",
         .make = [] { return ResultOfType<InitResult>(5, 2); },
         .bag = ResultBag(5, 2, ""),
         .script = ResultObject("FoundDatabaseInitializationResultByType", 5, 2, "")},
        {.name = "type 6", .make = [] { return ResultOfType<InitResult>(6); }, .bag = ResultBag(6, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<InitResult>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return InitResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(FoundDatabaseImport, ScriptObjectOfAnotherTypeSetsTheTypeAlone)
{
    Import m = Objects();
    // Type 2 has no script form, so just the type is read: the tag stays 31 despite the 99, and
    // the empty array does not clear the object indexes.
    FromScript(m, Plain({{"msgType", 2}, {"Tag", 99}, {"ObjectIndexes", Array({})}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetTag(), 31);
    EXPECT_EQ(m.GetObjectIndexes(), (std::vector<long>{0, 0, 1}));

    ImportResult r;
    // Type 7 is unknown to the requests in this file, yet the result takes over type, number and
    // text alike. The type check that guards the import fields does not apply to results.
    FromScript(r, Plain({{"msgType", 7}, {"Result", 12}, {"ResultString", "seven"}}));
    EXPECT_EQ(r.GetType(), 7);
    EXPECT_EQ(r.GetResult(), 12);
    EXPECT_EQ(r.GetResultString(), "seven");
}

TEST(FoundDatabaseImport, BagAppendsWhereScriptReplaces)
{
    const Import source = Objects();
    OwnedBag bag;
    std::string name;
    // ASSERT ends the test here on failure, because reading an incomplete bag twice would say
    // nothing about appending.
    ASSERT_EQ(source.GetMessageInfo(bag.info, name), S_OK);
    Import twice;
    twice.SetMessageInfo(bag.info);
    // The second read adds to the lists of the first, so three strings become six. A message that
    // is to be filled from a new bag should therefore start out empty, otherwise the old entries
    // stay in front of the new ones.
    twice.SetMessageInfo(bag.info);
    EXPECT_EQ(twice.GetStringValues(),
              (std::vector<std::wstring>{L"Titel \u266b", L"", L"x", L"Titel \u266b", L"", L"x"}));

    // Starts with {5, 6} so that the two behaviours can be told apart: appending would give {5, 6,
    // 7}, replacing gives {7}. The script object has the same type 2 as the notice, so its fields
    // are in fact read.
    Notice notice(Notice::Type2, 1, L"f", {5, 6});
    FromScript(notice, Plain({{"msgType", 2}, {"CollectionId", 2}, {"Filename", "g"}, {"Status", Array({7})}}));
    EXPECT_EQ(notice.GetStatus(), (std::vector<long>{7}));
    EXPECT_EQ(notice.GetFilename(), L"g");
}

TEST(FoundDatabaseImport, FieldlessBagsReportSuccessWhateverTheBagDid)
{
    // Moves the injected failure along by one allocation per turn, so that it strikes at different
    // points while the result is being written.
    for (long nth : {1L, 2L, 3L}) {
        SCOPED_TRACE(nth);
        // A fresh bag for each turn, declared as a plain CMessageInfo, so FreeBag has to be called
        // by hand at the end of the turn.
        Tarsel::CMessageInfo bag{};
        std::string name;
        ImportResult r = ResultOfType<ImportResult>(1, 0, "x");
        Platform::TaskMemory::FailAllocation(nth);
        // S_OK comes back in every turn, and the class name is still filled in. A caller therefore
        // cannot conclude from this return value that all the entries reached the bag.
        EXPECT_EQ(r.GetMessageInfo(bag, name), S_OK);
        // Switches the injected failure off before the checks and the clean-up, so that it cannot
        // spill over into the next turn or a later test.
        Platform::TaskMemory::FailAllocation(0);
        EXPECT_EQ(name, "CTarselMessageFoundDatabaseImportObjectsResult");
        FreeBag(bag);
    }
    Tarsel::CMessageInfo bag{};
    std::string name;
    const QueueEmpty q(QueueEmpty::Type1);
    // The queue notice writes only its type, so failing the first allocation is the one case tried
    // here.
    Platform::TaskMemory::FailAllocation(1);
    EXPECT_EQ(q.GetMessageInfo(bag, name), S_OK);
    Platform::TaskMemory::FailAllocation(0);
    FreeBag(bag);

    // A bag without key 0 leaves the type as it was, and still reports success.
    OwnedBag empty;
    // Starts as type 1 and not as a default message, since keeping the type could not be told from
    // resetting it if it were -1 from the beginning.
    QueueEmpty kept(QueueEmpty::Type1);
    EXPECT_EQ(kept.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(kept.GetType(), 1);
    // The same rule for a result, with type 3 kept. Compare the content-list session request,
    // where a missing identifier gives E_FAIL: here an absent entry is not an error.
    InitResult result = ResultOfType<InitResult>(3);
    EXPECT_EQ(result.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(result.GetType(), 3);
}

}  // namespace
