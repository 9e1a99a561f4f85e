// File-path look-up and the special directory.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicFindObjectsByFilePathSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetSpecialDirectoryPathSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Find = CTarselMessageLibraryAppLogicFindObjectsByFilePathSync;
using FindResult = CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult;
using Special = CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync;
using SpecialResult = CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult;

using LongList = std::vector<long>;
using TextList = std::vector<std::wstring>;

// The names cover both the look-up and the directory message, each with its result, so the cases
// and the direct ToScript call below can share them.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicFindObjectsByFilePathSync",
    "LibraryAppLogicFindObjectsByFilePathSyncResultByType",
    "LibraryAppLogicGetSpecialDirectoryPathSync",
    "LibraryAppLogicGetSpecialDirectoryPathSyncResultByType",
};

static_assert(std::is_same_v<decltype(&Find::GetFilePaths), const TextList& (Find::*)() const>);
static_assert(std::is_same_v<decltype(&Find::PushFilePaths), void (Find::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&FindResult::GetSongObjectIDs), const LongList& (FindResult::*)() const>);
static_assert(std::is_same_v<decltype(&FindResult::SetSongObjectIDs), void (FindResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&FindResult::PushSongObjectIDs), void (FindResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&FindResult::GetRenditionObjectIDs), const LongList& (FindResult::*)() const>);
static_assert(std::is_same_v<decltype(&FindResult::SetRenditionObjectIDs), void (FindResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&FindResult::PushRenditionObjectIDs), void (FindResult::*)(const long&)>);
// GetPath is not const and returns a writable reference, so callers can edit the stored path
// directly. SetPath takes a non-const reference, which is why the tests pass a named string:
// standard C++ doesn't bind a temporary made from a literal to it. Changing either signature would
// break callers that rely on these forms.
static_assert(std::is_same_v<decltype(&SpecialResult::GetPath), std::wstring& (SpecialResult::*)()>);
static_assert(std::is_same_v<decltype(&SpecialResult::SetPath), void (SpecialResult::*)(std::wstring&)>);

// Four classes and four different GUIDs, compared with literals so that an id can't change
// unnoticed.
TEST(LibraryFilePaths, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicFindObjectsByFilePathSync",
         "{A37B22CB-4D0A-4B28-8D37-9322C7132D2B}",
         ReadId<Find>},
        {"CTarselMessageLibraryAppLogicFindObjectsByFilePathSyncResult",
         "{8BABDA5B-5AC2-457B-A2BE-33923E657835}",
         ReadId<FindResult>},
        {"CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSync",
         "{7DE7FD4A-066C-4DDC-BAF9-E2DBB0AB3121}",
         ReadId<Special>},
        {"CTarselMessageLibraryAppLogicGetSpecialDirectoryPathSyncResult",
         "{70E02318-7B65-4CA5-916A-888A53300C57}",
         ReadId<SpecialResult>},
    });
}

TEST(LibraryFilePaths, FindObjectsByFilePath)
{
    // FilePaths is stored under key 10 as a vector of BSTR whatever the type is. With type 1 and
    // no paths the key remains with VT_EMPTY, and the script constructor still gets an empty array
    // as its second argument.
    const Case<Find> requests[] = {
        {.name = "type 1, two paths",
         .make =
             [] {
                 // Backslashes are doubled for C++ alone; the stored path has single ones. The
                 // umlaut in the second path checks letters outside ASCII within a list of texts.
                 return Find(Find::Type1, {L"C:\\Music\\a.mp3", L"D:\\M\u00fcsik\\b.wma"});
             },
         .bag = {Long(0, 1), Vector(10, VT_BSTR, {"C:\\Music\\a.mp3", "D:\\M\u00fcsik\\b.wma"})},
         .script = Constructed("LibraryAppLogicFindObjectsByFilePathSync",
                               {1, Array({"C:\\Music\\a.mp3", "D:\\M\u00fcsik\\b.wma"})}),
         .argumentNames = {"FilePaths"}},
        {.name = "type 1 alone",
         .make = [] { return Find(Find::Type1); },
         .bag = {Long(0, 1), Vector(10, VT_EMPTY, {})},
         .script = Constructed("LibraryAppLogicFindObjectsByFilePathSync", {1, Array({})}),
         .argumentNames = {"FilePaths"}},
        {.name = "type 2",
         .make = [] { return Retyped(Find(Find::Type1, {L"a"}), 2); },
         .bag = {Long(0, 2), Vector(10, VT_BSTR, {"a"})}},
        {.name = "default, a path pushed",
         .make =
             [] {
                 // A default message has type -1 and still accepts a path, which then reaches the
                 // bag. The change notification would refuse its own PushPaths in that state.
                 Find m;
                 m.PushFilePaths(L"x");
                 return m;
             },
         .bag = {Long(0, -1), Vector(10, VT_BSTR, {"x"})}},
    };
    RunCases(requests, {.constructors = kConstructors});
    const Case<FindResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 // Songs are set as a whole list and renditions are pushed one at a time. The type
                 // 2 case does it the other way round, so both ways of filling are tried on both
                 // lists.
                 FindResult r = ResultOfType<FindResult>(1, 0, "ok");
                 r.SetSongObjectIDs({1, 2});
                 r.PushRenditionObjectIDs(3);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {1, 2}), Vector(11, VT_I4, {3})}),
         .script = ResultObject("LibraryAppLogicFindObjectsByFilePathSyncResultByType",
                                1,
                                0,
                                "ok",
                                {{"SongObjectIDs", Array({1, 2})}, {"RenditionObjectIDs", Array({3})}})},
        {.name = "type 2 keeps both lists in the bag",
         .make =
             [] {
                 FindResult r = ResultOfType<FindResult>(2);
                 r.PushSongObjectIDs(1);
                 r.SetRenditionObjectIDs({4});
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(10, VT_I4, {1}), Vector(11, VT_I4, {4})})},
        {.name = "default, pushed",
         .make =
             [] {
                 FindResult r;
                 r.PushSongObjectIDs(5);
                 r.PushRenditionObjectIDs(6);
                 return r;
             },
         .bag = ResultBag(-1, 0, "", {Vector(10, VT_I4, {5}), Vector(11, VT_I4, {6})})},
    };
    RunCases(results, {.constructors = kConstructors});
}

TEST(LibraryFilePaths, SpecialDirectory)
{
    // This request has no fields besides its type, so the bag is a single entry and the script
    // constructor takes one argument.
    const Case<Special> requests[] = {
        {.name = "type 1",
         .make = [] { return Special(Special::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("LibraryAppLogicGetSpecialDirectoryPathSync", {1})},
        {.name = "type 2", .make = [] { return Retyped(Special(Special::Type1), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return Special(); }, .bag = {Long(0, -1)}},
    };
    RunCases(requests, {.constructors = kConstructors});
    const Case<SpecialResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 SpecialResult r = ResultOfType<SpecialResult>(1);
                 // The path needs a variable of its own because SetPath takes a non-const
                 // reference.
                 std::wstring path = L"C:\\Users\\J\u00f6rg\\Music";
                 r.SetPath(path);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Text(10, "C:\\Users\\J\u00f6rg\\Music")}),
         .script = ResultObject("LibraryAppLogicGetSpecialDirectoryPathSyncResultByType",
                                1,
                                0,
                                "",
                                {{"Path", "C:\\Users\\J\u00f6rg\\Music"}})},
        {.name = "type 2 keeps the path in the bag",
         .make =
             [] {
                 SpecialResult r = ResultOfType<SpecialResult>(2, 1, "e");
                 // Assigning through the returned reference stores the path without SetPath, and
                 // the bag picks it up. Result code 1 and text "e" check that the common fields
                 // are carried next to it.
                 r.GetPath() = L"p";
                 return r;
             },
         .bag = ResultBag(2, 1, "e", {Text(10, "p")})},
        {.name = "default", .make = [] { return SpecialResult(); }, .bag = ResultBag(-1, 0, "", {Text(10, "")})},
    };
    RunCases(results, {.constructors = kConstructors});
}

TEST(LibraryFilePaths, PathChangedInPlaceTravels)
{
    SpecialResult r = ResultOfType<SpecialResult>(1);
    std::wstring path = L"C:\\a";
    r.SetPath(path);
    // SetPath could alter its argument, as it takes a non-const reference. This makes sure that
    // the caller's string is neither emptied nor swapped.
    EXPECT_EQ(path, L"C:\\a");
    // Appends to the string inside the message: "C:\a" becomes "C:\a\b". If GetPath returned a
    // copy, the change would be lost and both the bag and the script object would still show the
    // short path.
    r.GetPath() += L"\\b";
    EXPECT_EQ(BagOf(r), ResultBag(1, 0, "", {Text(10, "C:\\a\\b")}));
    EXPECT_EQ(ToScript(r, kConstructors),
              ResultObject("LibraryAppLogicGetSpecialDirectoryPathSyncResultByType", 1, 0, "", {{"Path", "C:\\a\\b"}}));
}

TEST(LibraryFilePaths, ScriptArraysReplaceThePaths)
{
    // Starts with more paths than the array brings. Appending would leave four and overwriting in
    // place would leave "b" and "c" behind.
    Find request(Find::Type1, {L"a", L"b", L"c"});
    FromScript(request, Plain({{"msgType", 1}, {"FilePaths", Array({"d"})}}));
    EXPECT_EQ(request.GetFilePaths(), (TextList{L"d"}));

    // Type 2 is taken over, but the FilePaths key is not read for it, so the three old paths stay.
    // The type is checked as well, to show that the object did get read.
    Find other(Find::Type1, {L"a", L"b", L"c"});
    FromScript(other, Plain({{"msgType", 2}, {"FilePaths", Array({"d"})}}));
    EXPECT_EQ(other.GetType(), 2);
    EXPECT_EQ(other.GetFilePaths(), (TextList{L"a", L"b", L"c"}));

    FindResult result = ResultOfType<FindResult>(1);
    result.SetSongObjectIDs({1, 2});
    FromScript(result,
               Plain({{"msgType", 1},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"SongObjectIDs", Array({7})},
                      {"RenditionObjectIDs", Array({8, 9})}}));
    // The song list shrinks from two to one and the rendition list grows from none to two, so
    // replacement is checked in both directions.
    EXPECT_EQ(result.GetSongObjectIDs(), (LongList{7}));
    EXPECT_EQ(result.GetRenditionObjectIDs(), (LongList{8, 9}));
}

// A missing list key leaves the list; a missing text key is a failure.
TEST(LibraryFilePaths, MissingKeys)
{
    OwnedBag bag;
    // Key 0 alone, without key 10 for the paths. The call still succeeds, so a sender may leave
    // out a list, but the receiver then keeps its old values instead of an empty list.
    bag.info.AddLongValue(0, 1);
    Find request(Find::Type1, {L"a"});
    EXPECT_EQ(request.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(request.GetFilePaths(), (TextList{L"a"}));

    OwnedBag resultBag;
    // Type, result code and result text are all supplied, so the failure can come only from the
    // missing path under key 10.
    resultBag.info.AddLongValue(0, 1);
    resultBag.info.AddLongValue(1, 0);
    resultBag.info.AddStringValue(2, "");
    SpecialResult result;
    std::wstring path = L"kept";
    result.SetPath(path);
    // The call reports an error and the old path survives, so callers have to check the returned
    // HRESULT: the path alone gives no sign that nothing was read.
    EXPECT_NE(result.SetMessageInfo(resultBag.info), S_OK);
    EXPECT_EQ(result.GetPath(), L"kept");
}

}  // namespace
