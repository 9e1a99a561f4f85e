// Content-item import, file import and jukebox database import messages.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicImportContentItemsSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicImportFileSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicImportMelodeckDatabaseAsync.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using Items = CTarselMessageLibraryAppLogicImportContentItemsSync;
using ItemsResult = CTarselMessageLibraryAppLogicImportContentItemsSyncResult;
using File = CTarselMessageLibraryAppLogicImportFileSync;
using FileResult = CTarselMessageLibraryAppLogicImportFileSyncResult;
using Melodeck = CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsync;

// Script-side constructor names, passed to RunCases with each case table here and to ToScript in
// the copy test. The tag strings in the expected script objects repeat these spellings. A result's
// name ends in ResultByType on the script side, while its C++ class ends in Result.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicImportContentItemsSync",
    "LibraryAppLogicImportContentItemsSyncResultByType",
    "LibraryAppLogicImportFileSync",
    "LibraryAppLogicImportFileSyncResultByType",
    "LibraryAppLogicImportMelodeckDatabaseAsync",
};

// Comparing the type of the member pointer pins the whole signature at compile time: return type,
// reference or value, and const. Returning std::vector<long> by value instead would still suit
// ordinary callers, yet it stops the build here. The name must also stay free of overloads,
// because decltype cannot pick one from an overload set.
static_assert(std::is_same_v<decltype(&Items::GetObjectIndices), const std::vector<long>& (Items::*)() const>);
static_assert(std::is_same_v<decltype(&Items::GetStrings), const std::vector<std::wstring>& (Items::*)() const>);
// The appenders take const long& rather than long. A call such as PushNumbers(5) compiles either
// way, so this check is what notices a change.
static_assert(std::is_same_v<decltype(&Items::PushNumbers), void (Items::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Items::PushStrings), void (Items::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&ItemsResult::GetTag), long (ItemsResult::*)() const>);
static_assert(std::is_same_v<decltype(&ItemsResult::SetTag), void (ItemsResult::*)(long)>);
// The file request hands out its text and lists by value, unlike the content-items request above.
// A caller therefore holds its own copy, which a later PushFiles or PushParents does not change.
static_assert(std::is_same_v<decltype(&File::GetFile), std::wstring (File::*)() const>);
static_assert(std::is_same_v<decltype(&File::GetFiles), std::vector<std::wstring> (File::*)() const>);
static_assert(std::is_same_v<decltype(&File::GetRecursive), bool (File::*)() const>);
static_assert(std::is_same_v<decltype(&File::GetParents), std::vector<long> (File::*)() const>);
static_assert(std::is_same_v<decltype(&File::PushFiles), void (File::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&File::PushParents), void (File::*)(const long&)>);
static_assert(std::is_same_v<decltype(&FileResult::GetScanInProgress), bool (FileResult::*)() const>);
static_assert(std::is_same_v<decltype(&FileResult::SetScanInProgress), void (FileResult::*)(bool)>);
// GetTags returns a reference where the request's GetFiles returns a copy, so the two getters are
// not interchangeable for a caller that keeps the list.
static_assert(std::is_same_v<decltype(&FileResult::GetTags), const std::vector<long>& (FileResult::*)() const>);
static_assert(std::is_same_v<decltype(&FileResult::SetTags), void (FileResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&FileResult::PushTags), void (FileResult::*)(const long&)>);
// The enumerations of the file request are distinct types.
static_assert(!std::is_same_v<File::CTarselMessageLibraryAppLogicImportFileSyncMisc1MessageType,
                              File::CTarselMessageLibraryAppLogicImportFileSyncMisc5MessageType>);
// int and long are distinct types even where both have 32 bits, so an enumeration fixed to int
// would fail this check.
static_assert(
    std::is_same_v<std::underlying_type_t<File::CTarselMessageLibraryAppLogicImportFileSyncMisc4MessageType>, long>);

TEST(LibraryImportMessages, Identity)
{
    // The file request and its result are expected to report the same identifier, so that value
    // alone cannot tell the two apart; the class name can. The content-items request and its
    // result each have their own.
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicImportContentItemsSync",
         "{56CCB439-7A5F-4E1F-9B1F-F9113BE184DE}",
         ReadId<Items>},
        {"CTarselMessageLibraryAppLogicImportContentItemsSyncResult",
         "{1821BAB5-99E2-4A7E-B8F0-FB2C3CCF40A9}",
         ReadId<ItemsResult>},
        {"CTarselMessageLibraryAppLogicImportFileSync", "{3755A0E6-190B-4C5B-886D-0440EF12570C}", ReadId<File>},
        {"CTarselMessageLibraryAppLogicImportFileSyncResult",
         "{3755A0E6-190B-4C5B-886D-0440EF12570C}",
         ReadId<FileResult>},
        {"CTarselMessageLibraryAppLogicImportMelodeckDatabaseAsync",
         "{583ED8AF-7427-42A7-BC5A-CA3193CDF34A}",
         ReadId<Melodeck>},
    });
}

TEST(LibraryImportMessages, EnumerationValues)
{
    // The numbers matter beyond C++, since a message's type travels as a plain long under key 0:
    // File::Type8 is expected as Long(0, 8). Renumbering an enumerator would change what the bags
    // and script objects hold.
    EXPECT_EQ(Items::Type1, 1);
    EXPECT_EQ(File::Type1, 1);
    EXPECT_EQ(File::Type2, 2);
    EXPECT_EQ(File::Type3, 3);
    EXPECT_EQ(File::Type4, 4);
    EXPECT_EQ(File::Type5, 5);
    EXPECT_EQ(File::Type6, 6);
    EXPECT_EQ(File::Type7, 7);
    EXPECT_EQ(File::Type8, 8);
    EXPECT_EQ(Melodeck::Type1, 1);
}

// Every type writes the five lists into the bag; only type 1 reaches the script side.
TEST(LibraryImportMessages, ContentItemsRequest)
{
    const std::string tag = "LibraryAppLogicImportContentItemsSync";
    // The order is that of the constructor arguments after the type, and also that of bag keys 10
    // to 14: ObjectIndices sits under 10 and Numbers under 14.
    const std::vector<std::string> names{"ObjectIndices", "StorageTypes", "PropertyIDs", "Strings", "Numbers"};
    // A case without .script is one whose type is not passed to the script side. An empty list is
    // expected in the bag as VT_EMPTY, not as VT_I4 or VT_BSTR with no elements, and as an empty
    // array in the script object. A default message has type -1 and still writes all five keys.
    const Case<Items> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The lists hold repeats, zeros, an empty string and a non-ASCII letter. Code
                 // that dropped duplicates or blank entries would turn {0, 0, 1} into something
                 // shorter and miss the expected bag.
                 return Items(Items::Type1, {0, 0, 1}, {1, 2, 1}, {7, 12, 7}, {L"Tit\u00e9l", L"", L"x"}, {0, 3, 0});
             },
         .bag = {Long(0, 1),
                 Vector(10, VT_I4, {0, 0, 1}),
                 Vector(11, VT_I4, {1, 2, 1}),
                 Vector(12, VT_I4, {7, 12, 7}),
                 Vector(13, VT_BSTR, {"Tit\u00e9l", "", "x"}),
                 Vector(14, VT_I4, {0, 3, 0})},
         .script = Constructed(tag,
                               {1,
                                Array({0, 0, 1}),
                                Array({1, 2, 1}),
                                Array({7, 12, 7}),
                                Array({"Tit\u00e9l", "", "x"}),
                                Array({0, 3, 0})}),
         .argumentNames = names},
        {.name = "type 1 alone",
         .make = [] { return Items(Items::Type1); },
         .bag = {Long(0, 1),
                 Vector(10, VT_EMPTY, {}),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {})},
         .script = Constructed(tag, {1, Array({}), Array({}), Array({}), Array({}), Array({})}),
         .argumentNames = names},
        {.name = "type 2 travels whole through a bag, not to the script side",
         .make = [] { return Retyped(Items(Items::Type1, {4}, {5}, {6}, {L"s"}, {-8}), 2); },
         .bag = {Long(0, 2),
                 Vector(10, VT_I4, {4}),
                 Vector(11, VT_I4, {5}),
                 Vector(12, VT_I4, {6}),
                 Vector(13, VT_BSTR, {"s"}),
                 Vector(14, VT_I4, {-8})}},
        {.name = "default",
         .make = [] { return Items(); },
         .bag = {Long(0, -1),
                 Vector(10, VT_EMPTY, {}),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Vector(14, VT_EMPTY, {})}},
    };
    // No accessor table is passed, because the accessors of this message do not depend on its
    // type; the next test shows that with type 5.
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryImportMessages, ContentItemsRequestAccessorsWorkForEveryType)
{
    // Type 5 is one the script side would not receive, so it shows that the appenders and getters
    // do not look at the type.
    Items m = Retyped(Items(), 5);
    // Each list gets a different value, 1 to 5, so an appender that wrote into a neighbouring list
    // would be caught by the getters below.
    m.PushObjectIndices(1);
    m.PushStorageTypes(2);
    m.PushPropertyIDs(3);
    m.PushStrings(L"four");
    m.PushNumbers(5);
    EXPECT_EQ(m.GetObjectIndices(), std::vector<long>{1});
    EXPECT_EQ(m.GetStorageTypes(), std::vector<long>{2});
    EXPECT_EQ(m.GetPropertyIDs(), std::vector<long>{3});
    EXPECT_EQ(m.GetStrings(), std::vector<std::wstring>{L"four"});
    EXPECT_EQ(m.GetNumbers(), std::vector<long>{5});
}

// A script object of another type sets the type alone; one of type 1 replaces the
// lists, while a bag appends to them.
TEST(LibraryImportMessages, ContentItemsRequestReadsReplaceFromScriptAndAppendFromBag)
{
    Items m(Items::Type1, {1, 2}, {3}, {4}, {L"a"}, {5});
    // The object offers ObjectIndices of {9, 9, 9}, but with msgType 2 just the type is taken over
    // and the list stays {1, 2}.
    FromScript(m, Plain({{"msgType", 2}, {"ObjectIndices", Array({9, 9, 9})}}));
    EXPECT_EQ(m.GetType(), 2);
    // The outer parentheses are needed because the preprocessor splits macro arguments at commas
    // inside braces. A list of one element has no comma and does without them.
    EXPECT_EQ(m.GetObjectIndices(), (std::vector<long>{1, 2}));

    // The message goes back from type 2 to type 1, so the arrays are read now. ObjectIndices turns
    // from {1, 2} into {7, 8, 9}; appending would have given five elements. The empty StorageTypes
    // array clears the {3} that was there.
    FromScript(m,
               Plain({{"msgType", 1},
                      {"ObjectIndices", Array({7, 8, 9})},
                      {"StorageTypes", Array({})},
                      {"PropertyIDs", Array({6})},
                      {"Strings", Array({"b", "c"})},
                      {"Numbers", Array({0})}}));
    EXPECT_EQ(m.GetObjectIndices(), (std::vector<long>{7, 8, 9}));
    EXPECT_TRUE(m.GetStorageTypes().empty());
    EXPECT_EQ(m.GetStrings(), (std::vector<std::wstring>{L"b", L"c"}));

    OwnedBag bag;
    // Type 3 is used because a bag read, unlike a script read, takes the lists for types other
    // than 1 as well. Keys 11 to 14 are left out, and the status of the read is not looked at.
    bag.info.AddLongValue(0, 3);
    bag.info.AddLongVector(10, {1});
    m.SetMessageInfo(bag.info);
    EXPECT_EQ(m.GetType(), 3);
    // The three elements from the script object stay in front and the bag's single element
    // follows: {7, 8, 9} and {1} give {7, 8, 9, 1}. A message that is read from a bag twice
    // therefore collects its lists twice.
    EXPECT_EQ(m.GetObjectIndices(), (std::vector<long>{7, 8, 9, 1}));
}

TEST(LibraryImportMessages, ContentItemsResult)
{
    const std::string tag = "LibraryAppLogicImportContentItemsSyncResultByType";
    // The tag of this result sits under key 10 and is written for each type in the table,
    // including the default type -1, where it is 0. The script object is expected for type 1
    // alone.
    const Case<ItemsResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // A result built from a request takes over the request's type, here 1, and starts
                 // with result code 0 and an empty text.
                 Items request(Items::Type1);
                 ItemsResult r(request);
                 r.SetTag(4711);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 4711)}),
         .script = ResultObject(tag, 1, 0, "", {{"Tag", 4711}})},
        {.name = "type 3 writes the tag into a bag only",
         .make =
             [] {
                 // E_FAIL is 0x80004005, which read as a signed 32-bit long is -2147467259, the
                 // number in the expected bag.
                 ItemsResult r = ResultOfType<ItemsResult>(3, E_FAIL, "busy");
                 r.SetTag(-2);
                 return r;
             },
         .bag = ResultBag(3, -2147467259L, "busy", {Long(10, -2)})},
        {.name = "default", .make = [] { return ItemsResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryImportMessages, ContentItemsResultReadsTheTagFromScriptForType1Only)
{
    ItemsResult r;
    r.SetTag(5);
    // For type 2 the common fields are still taken over: the result code becomes 1 and the text
    // "x". The Tag of 9 is passed over, so the 5 set beforehand remains.
    FromScript(r, Plain({{"msgType", 2}, {"Result", 1}, {"ResultString", "x"}, {"Tag", 9}}));
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), 1);
    EXPECT_EQ(r.GetResultString(), "x");
    EXPECT_EQ(r.GetTag(), 5);
}

// Each entry pairs the expected error text with the call that should raise it; the returned values
// are dropped because the refusal is what counts. The property in the text is the name a case
// lists under .carries. Type 3 carries Directory, Recursive and IsScanRequest, so the entries for
// File, Files and Parents are the ones it refuses.
const std::vector<Accessor<File>> kFileAccessors{
    {"Unable to get File.", [](File& m) { m.GetFile(); }},
    {"Unable to get Files.", [](File& m) { m.GetFiles(); }},
    {"Unable to set Files.", [](File& m) { m.PushFiles(L"x"); }},
    {"Unable to get Directory.", [](File& m) { m.GetDirectory(); }},
    {"Unable to get Recursive.", [](File& m) { m.GetRecursive(); }},
    {"Unable to get IsScanRequest.", [](File& m) { m.GetIsScanRequest(); }},
    {"Unable to get Parents.", [](File& m) { m.GetParents(); }},
    {"Unable to set Parents.", [](File& m) { m.PushParents(1); }},
};

TEST(LibraryImportMessages, FileRequest)
{
    const std::string tag = "LibraryAppLogicImportFileSync";
    // Each property has one fixed key whatever the type: File 10, Files 11, Directory 12,
    // Recursive 13, IsScanRequest 14, Parents 15. Types 2 and 8 thus share key 11, and types 3 and
    // 4 share key 12. In contrast to the content-items request, a type writes just its own
    // properties. Type 9 is made from a filled type 3 message, so its bag with key 0 alone shows
    // that leftover values are not written.
    const Case<File> cases[] = {
        {.name = "type 1",
         .make = [] { return File(File::Type1, L"C:\\Musik\\L\u00e4cheln.mp3"); },
         .bag = {Long(0, 1), Text(10, "C:\\Musik\\L\u00e4cheln.mp3")},
         .script = Constructed(tag, {1, "C:\\Musik\\L\u00e4cheln.mp3"}),
         .argumentNames = {"File"},
         .carries = {"File"}},
        {.name = "type 2",
         .make =
             [] {
                 // The order of the paths is part of the expectation, both in the bag's vector and
                 // in the script array.
                 return File(File::Type2, {L"a.wma", L"b.mp3"});
             },
         .bag = {Long(0, 2), Vector(11, VT_BSTR, {"a.wma", "b.mp3"})},
         .script = Constructed(tag, {2, Array({"a.wma", "b.mp3"})}),
         .argumentNames = {"Files"},
         .carries = {"Files"}},
        {.name = "type 2 alone",
         .make = [] { return File(File::Type2); },
         .bag = {Long(0, 2), Vector(11, VT_EMPTY, {})},
         .script = Constructed(tag, {2, Array({})}),
         .argumentNames = {"Files"},
         .carries = {"Files"}},
        {.name = "type 3",
         .make = [] { return File(File::Type3, L"D:\\Audio", true, false); },
         .bag = {Long(0, 3), Text(12, "D:\\Audio"), Bool(13, true), Bool(14, false)},
         .script = Constructed(tag, {3, "D:\\Audio", true, false}),
         .argumentNames = {"Directory", "Recursive", "IsScanRequest"},
         .carries = {"Directory", "Recursive", "IsScanRequest"}},
        {.name = "type 3, scan only",
         .make = [] { return File(File::Type3, L"", false, true); },
         .bag = {Long(0, 3), Text(12, ""), Bool(13, false), Bool(14, true)},
         .script = Constructed(tag, {3, "", false, true}),
         .argumentNames = {"Directory", "Recursive", "IsScanRequest"},
         .carries = {"Directory", "Recursive", "IsScanRequest"}},
        {.name = "type 4",
         .make = [] { return File(File::Type4, L"E:\\"); },
         .bag = {Long(0, 4), Text(12, "E:\\")},
         .script = Constructed(tag, {4, "E:\\"}),
         .argumentNames = {"Directory"},
         .carries = {"Directory"}},
        {.name = "type 5",
         .make = [] { return File(File::Type5); },
         .bag = {Long(0, 5)},
         .script = Constructed(tag, {5})},
        {.name = "type 6",
         .make = [] { return File(File::Type6); },
         .bag = {Long(0, 6)},
         .script = Constructed(tag, {6})},
        {.name = "type 7",
         .make = [] { return File(File::Type7); },
         .bag = {Long(0, 7)},
         .script = Constructed(tag, {7})},
        {.name = "type 8",
         .make =
             [] {
                 // One file stands next to two parents, so the two lists need not have the same
                 // length, and a negative parent such as -1 travels unchanged.
                 return File(File::Type8, {L"c.mp3"}, {12, -1});
             },
         .bag = {Long(0, 8), Vector(11, VT_BSTR, {"c.mp3"}), Vector(15, VT_I4, {12, -1})},
         .script = Constructed(tag, {8, Array({"c.mp3"}), Array({12, -1})}),
         .argumentNames = {"Files", "Parents"},
         .carries = {"Files", "Parents"}},
        {.name = "type 8 alone",
         .make = [] { return File(File::Type8); },
         .bag = {Long(0, 8), Vector(11, VT_EMPTY, {}), Vector(15, VT_EMPTY, {})},
         .script = Constructed(tag, {8, Array({}), Array({})}),
         .argumentNames = {"Files", "Parents"},
         .carries = {"Files", "Parents"}},
        {.name = "type 9",
         .make = [] { return Retyped(File(File::Type3, L"D:\\", true, true), 9); },
         .bag = {Long(0, 9)}},
        {.name = "type 0", .make = [] { return Retyped(File(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return File(); }, .bag = {Long(0, -1)}},
    };
    // The accessors of this message are bound to its type, so the table passes them along with the
    // path of the source file. The result table below gives the same path.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kFileAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicImportFileSync.cpp"});
}

TEST(LibraryImportMessages, FileRequestGettersAndAppenders)
{
    // The object is const so that the getters are also used through a const message, as the
    // signature checks at the top require.
    const File byDirectory(File::Type3, L"D:\\Audio", true, false);
    EXPECT_EQ(byDirectory.GetDirectory(), L"D:\\Audio");
    EXPECT_TRUE(byDirectory.GetRecursive());
    EXPECT_FALSE(byDirectory.GetIsScanRequest());
    // Directory belongs to types 3 and 4 alike, so the getter must accept both.
    EXPECT_EQ(File(File::Type4, L"E:\\").GetDirectory(), L"E:\\");
    EXPECT_EQ(File(File::Type1, L"f").GetFile(), L"f");

    // Type 8 is the type that opens Files and Parents together, which lets one message try both
    // appenders. The new elements go behind those from the constructor.
    File list(File::Type8, {L"a"}, {1});
    list.PushFiles(L"b");
    list.PushParents(2);
    EXPECT_EQ(list.GetFiles(), (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(list.GetParents(), (std::vector<long>{1, 2}));
}

// A script array with a length no vector can hold reads as empty and reads no element.
TEST(LibraryImportMessages, FileRequestReadsAnImpossibleArrayLengthAsEmpty)
{
    // Both lists start filled, so a read that left them alone would be told apart from one that
    // emptied them.
    File m(File::Type8, {L"old"}, {1});
    // The object given for Files has a length of -1 and no elements. The read goes on after it:
    // Parents is still taken from its own array, and {1} becomes {4}.
    FromScript(m, Plain({{"msgType", 8}, {"Files", Plain({{"length", -1}})}, {"Parents", Array({4})}}));
    EXPECT_TRUE(m.GetFiles().empty());
    EXPECT_EQ(m.GetParents(), std::vector<long>{4});
}

// Tag belongs to types 1, 2, 3 and 8, and ScanInProgress to type 7; types 4, 5 and 6 carry
// neither. The accessors for Tags have no entry because they also work for a type without Tag, as
// the copy test shows with type 4.
const std::vector<Accessor<FileResult>> kFileResultAccessors{
    {"Unable to get Tag.", [](FileResult& r) { r.GetTag(); }},
    {"Unable to set Tag.", [](FileResult& r) { r.SetTag(1); }},
    {"Unable to get ScanInProgress.", [](FileResult& r) { r.GetScanInProgress(); }},
    {"Unable to set ScanInProgress.", [](FileResult& r) { r.SetScanInProgress(true); }},
};

// The type is a template parameter so that each instance is a plain function that a case can name
// directly, as in TaggedResult<1>. It fits just the types that carry Tag, because SetTag refuses
// the others. The tag is derived from the type, so type 3 gives 300 and a value from another case
// would stand out.
template <long Type> FileResult TaggedResult()
{
    FileResult r = ResultOfType<FileResult>(Type, 0, "ok");
    r.SetTag(Type * 100);
    r.PushTags(Type);  // travels by copy only
    return r;
}

TEST(LibraryImportMessages, FileResult)
{
    const std::string tag = "LibraryAppLogicImportFileSyncResultByType";
    // Result types 4, 5 and 6 reach the script side with the common fields alone. Type 9 and the
    // default type are expected in a bag but not as a script object. None of the expected bags has
    // an entry for the tags that TaggedResult pushes.
    const Case<FileResult> cases[] = {
        {.name = "type 1",
         .make = TaggedResult<1>,
         .bag = ResultBag(1, 0, "ok", {Long(10, 100)}),
         .script = ResultObject(tag, 1, 0, "ok", {{"Tag", 100}}),
         .carries = {"Tag"}},
        {.name = "type 2",
         .make = TaggedResult<2>,
         .bag = ResultBag(2, 0, "ok", {Long(10, 200)}),
         .script = ResultObject(tag, 2, 0, "ok", {{"Tag", 200}}),
         .carries = {"Tag"}},
        {.name = "type 3",
         .make = TaggedResult<3>,
         .bag = ResultBag(3, 0, "ok", {Long(10, 300)}),
         .script = ResultObject(tag, 3, 0, "ok", {{"Tag", 300}}),
         .carries = {"Tag"}},
        {.name = "type 8",
         .make = TaggedResult<8>,
         .bag = ResultBag(8, 0, "ok", {Long(10, 800)}),
         .script = ResultObject(tag, 8, 0, "ok", {{"Tag", 800}}),
         .carries = {"Tag"}},
        {.name = "type 7",
         .make =
             [] {
                 // Type 7 uses key 12 for its flag and leaves key 10, where the other types keep
                 // Tag, out of the bag. Calling SetTag here would be refused.
                 FileResult r = ResultOfType<FileResult>(7, 1, "scanning");
                 r.SetScanInProgress(true);
                 return r;
             },
         .bag = ResultBag(7, 1, "scanning", {Bool(12, true)}),
         .script = ResultObject(tag, 7, 1, "scanning", {{"ScanInProgress", true}}),
         .carries = {"ScanInProgress"}},
        {.name = "type 4",
         .make = [] { return ResultOfType<FileResult>(4, 0, "x"); },
         .bag = ResultBag(4, 0, "x"),
         .script = ResultObject(tag, 4, 0, "x")},
        {.name = "type 5",
         .make = [] { return ResultOfType<FileResult>(5); },
         .bag = ResultBag(5, 0, ""),
         .script = ResultObject(tag, 5, 0, "")},
        {.name = "type 6",
         .make = [] { return ResultOfType<FileResult>(6); },
         .bag = ResultBag(6, 0, ""),
         .script = ResultObject(tag, 6, 0, "")},
        {.name = "type 9", .make = [] { return ResultOfType<FileResult>(9); }, .bag = ResultBag(9, 0, "")},
        {.name = "default", .make = [] { return FileResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kFileResultAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicImportFileSync.cpp"});
}

// Tags travel only with copies: CopyTo and assignment carry them, a bag and a
// script object do not.
TEST(LibraryImportMessages, FileResultTagsTravelOnlyByCopy)
{
    // Type 4 carries neither Tag nor ScanInProgress, yet the list of tags can be filled, read and
    // copied.
    FileResult r = ResultOfType<FileResult>(4);
    r.PushTags(3);
    r.PushTags(5);
    EXPECT_EQ(r.GetTags(), (std::vector<long>{3, 5}));

    Tarsel::CTarselMessage* raw = nullptr;
    r.CopyTo(&raw);
    // CopyTo hands the copy back as a raw pointer, so the unique_ptr takes it over at once and
    // frees it even if the check below ends the test.
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // This has to be ASSERT_NE, because the next statement dereferences the pointer and casts it
    // without a check. The dynamic_cast yields null both for a null copy and for one of another
    // class, so a single test covers both.
    ASSERT_NE(dynamic_cast<FileResult*>(copy.get()), nullptr);
    EXPECT_EQ(static_cast<FileResult&>(*copy).GetTags(), (std::vector<long>{3, 5}));

    FileResult assigned;
    assigned = r;
    EXPECT_EQ(assigned.GetTags(), (std::vector<long>{3, 5}));

    OwnedBag bag;
    std::string name;
    // The bag is written from a result that does hold {3, 5}, so the empty list read back shows a
    // loss on the way and not an empty source.
    r.GetMessageInfo(bag.info, name);
    FileResult fromBag;
    fromBag.SetMessageInfo(bag.info);
    EXPECT_TRUE(fromBag.GetTags().empty());

    const std::vector<long> replacement{9};
    // SetTags replaces the list, while PushTags appends: {3, 5} becomes {9}, not {3, 5, 9}.
    r.SetTags(replacement);
    EXPECT_EQ(r.GetTags(), replacement);
    // The result still holds a tag at this point, but the expected object has just the common
    // fields.
    EXPECT_EQ(ToScript(r, kConstructors), ResultObject("LibraryAppLogicImportFileSyncResultByType", 4, 0, ""));
}

TEST(LibraryImportMessages, FileResultReadsThroughItsAccessorsForTheirTypesOnly)
{
    FileResult r;
    // The object offers both ScanInProgress and Tag. Type 7 takes the first and ignores the
    // second, and GetTag then throws because the type does not carry it.
    FromScript(r, Plain({{"msgType", 7}, {"Result", 0}, {"ResultString", ""}, {"ScanInProgress", true}, {"Tag", 4}}));
    EXPECT_TRUE(r.GetScanInProgress());
    EXPECT_THROW(r.GetTag(), CTarselException);
    // The same result is read again as type 5, which carries no property of its own. The code and
    // text are replaced, and the Tag in the object causes no error.
    FromScript(r, Plain({{"msgType", 5}, {"Result", 2}, {"ResultString", "five"}, {"Tag", 4}}));
    EXPECT_EQ(r.GetResult(), 2);
    EXPECT_EQ(r.GetResultString(), "five");
}

TEST(LibraryImportMessages, MelodeckDatabase)
{
    // This message has no data besides its type, so each expected bag consists of key 0. Type 2 is
    // written to a bag but not passed to the script side.
    const Case<Melodeck> cases[] = {
        {.name = "type 1",
         .make = [] { return Melodeck(Melodeck::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("LibraryAppLogicImportMelodeckDatabaseAsync", {1})},
        {.name = "type 2", .make = [] { return Retyped(Melodeck(), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return Melodeck(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // A type outside the known one is no error for the bag.
    EXPECT_EQ(BagResult(Retyped(Melodeck(), 2)), S_OK);
    // A bag without key 0 keeps the type and still reports S_OK.
    Melodeck m(Melodeck::Type1);
    OwnedBag empty;
    EXPECT_EQ(m.SetMessageInfo(empty.info), S_OK);
    EXPECT_EQ(m.GetType(), 1);
}

}  // namespace
