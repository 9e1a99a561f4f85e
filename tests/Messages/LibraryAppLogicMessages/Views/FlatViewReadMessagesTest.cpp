// Flat view reads: object and entry identifiers, metadata of one row, of a range,
// and of a range as XML.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetFlatViewMetadataSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetFlatViewObjectIDsSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using ObjectIDs = CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync;
using ObjectIDsResult = CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult;
using EntryIDs = CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync;
using EntryIDsResult = CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult;
using Metadata = CTarselMessageLibraryAppLogicGetFlatViewMetadataSync;
using MetadataResult = CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult;
using Range = CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync;
using RangeResult = CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult;
using RangeXML = CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync;
using RangeXMLResult = CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult;

// Each of the five messages contributes two names, the request's and the result's with the
// ResultByType suffix. The whole list goes to each RunCases call in this file, not just the pair
// under test, so a new message type needs both of its names added here. The vector is built during
// static initialisation, which is fine because it is read only inside test bodies. The unnamed
// namespace keeps it apart from constants of the same name in other test sources.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicGetFlatViewObjectIDsSync",
    "LibraryAppLogicGetFlatViewObjectIDsSyncResultByType",
    "LibraryAppLogicGetFlatPlaylistViewEntryIDsSync",
    "LibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResultByType",
    "LibraryAppLogicGetFlatViewMetadataSync",
    "LibraryAppLogicGetFlatViewMetadataSyncResultByType",
    "LibraryAppLogicGetFlatViewMetadataRangeSync",
    "LibraryAppLogicGetFlatViewMetadataRangeSyncResultByType",
    "LibraryAppLogicGetFlatViewMetadataRangeXMLSync",
    "LibraryAppLogicGetFlatViewMetadataRangeXMLSyncResultByType",
};

using LongList = std::vector<long>;
using TextList = std::vector<std::wstring>;

// These checks run at compile time and compare exact pointer-to-member types. A change of return
// type, parameter form or constness stops the build even where calls would still compile through
// conversions. Taking the address also needs a name without overloads. Because the pointer type
// names the class that declares the member, moving a method into a base class would break its line
// as well.
static_assert(std::is_same_v<decltype(&ObjectIDs::GetViewID), long (ObjectIDs::*)() const>);
// The two identifier results return and accept their lists by value, whereas the metadata messages
// below use const references. Both forms are pinned on purpose of the comparison, since
// std::is_same_v treats LongList and const LongList& as different types.
static_assert(std::is_same_v<decltype(&ObjectIDsResult::GetObjectIDs), LongList (ObjectIDsResult::*)() const>);
static_assert(std::is_same_v<decltype(&ObjectIDsResult::SetObjectIDs), void (ObjectIDsResult::*)(LongList)>);
static_assert(std::is_same_v<decltype(&ObjectIDsResult::PushObjectIDs), void (ObjectIDsResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&EntryIDs::GetViewID), long (EntryIDs::*)() const>);
static_assert(std::is_same_v<decltype(&EntryIDsResult::GetEntryIDs), LongList (EntryIDsResult::*)() const>);
static_assert(std::is_same_v<decltype(&EntryIDsResult::SetEntryIDs), void (EntryIDsResult::*)(LongList)>);
static_assert(std::is_same_v<decltype(&EntryIDsResult::PushEntryIDs), void (EntryIDsResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Metadata::GetIndex), long (Metadata::*)() const>);
// From here on the list getters return const references. A caller that keeps such a reference must
// mind the lifetime of the message behind it, which the by-value getters above do not ask for.
static_assert(std::is_same_v<decltype(&Metadata::GetPropertyIDs), const LongList& (Metadata::*)() const>);
static_assert(std::is_same_v<decltype(&Metadata::PushPropertyIDs), void (Metadata::*)(const long&)>);
static_assert(std::is_same_v<decltype(&MetadataResult::GetEntryID), long (MetadataResult::*)() const>);
static_assert(std::is_same_v<decltype(&MetadataResult::SetEntryID), void (MetadataResult::*)(long)>);
// Texts are wide strings in the message interface, while the bag and script tables below write
// them as narrow literals. The text rows therefore compare across a conversion and not just a
// copy.
static_assert(std::is_same_v<decltype(&MetadataResult::GetStrings), const TextList& (MetadataResult::*)() const>);
static_assert(std::is_same_v<decltype(&MetadataResult::SetStrings), void (MetadataResult::*)(const TextList&)>);
static_assert(std::is_same_v<decltype(&MetadataResult::PushStrings), void (MetadataResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&MetadataResult::SetNumbers), void (MetadataResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&Range::GetStartIndex), long (Range::*)() const>);
static_assert(std::is_same_v<decltype(&Range::GetEndIndex), long (Range::*)() const>);
static_assert(std::is_same_v<decltype(&RangeResult::GetObjectIDs), const LongList& (RangeResult::*)() const>);
static_assert(std::is_same_v<decltype(&RangeResult::SetObjectIDs), void (RangeResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeResult::SetEntryIDs), void (RangeResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeResult::SetCollectionIDs), void (RangeResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeXML::GetPropertyIDs), const LongList& (RangeXML::*)() const>);
static_assert(std::is_same_v<decltype(&RangeXMLResult::GetXMLStrings), const TextList& (RangeXMLResult::*)() const>);
static_assert(std::is_same_v<decltype(&RangeXMLResult::SetXMLStrings), void (RangeXMLResult::*)(const TextList&)>);
static_assert(std::is_same_v<decltype(&RangeXMLResult::PushXMLStrings), void (RangeXMLResult::*)(const std::wstring&)>);

TEST(LibraryFlatViewReads, Identity)
{
    // Requests and their results have separate identifiers, so five messages give ten rows. The
    // class name and the braced identifier are compared as text, and ReadId is instantiated with
    // the class alias; a row is right only if all three parts belong to the same class.
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSync",
         "{CA0A192F-E286-4D24-9CD8-CFFEF705DEAB}",
         ReadId<ObjectIDs>},
        {"CTarselMessageLibraryAppLogicGetFlatViewObjectIDsSyncResult",
         "{16A05F33-5549-4BBA-AF92-B43D7A055108}",
         ReadId<ObjectIDsResult>},
        {"CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSync",
         "{569F8AE3-A49B-410A-80E4-9E36FAA18D34}",
         ReadId<EntryIDs>},
        {"CTarselMessageLibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResult",
         "{FB5FA586-9020-4831-AAFD-98E09B8A7895}",
         ReadId<EntryIDsResult>},
        {"CTarselMessageLibraryAppLogicGetFlatViewMetadataSync",
         "{58612BC9-8EBC-4647-BC40-3684E4BCCE5C}",
         ReadId<Metadata>},
        {"CTarselMessageLibraryAppLogicGetFlatViewMetadataSyncResult",
         "{34764261-AED1-42A7-BD23-4955378A678F}",
         ReadId<MetadataResult>},
        {"CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSync",
         "{22095A08-4311-4AF4-8547-A2FABA01523E}",
         ReadId<Range>},
        {"CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeSyncResult",
         "{9ABF1CA4-CE09-4827-8966-6172CFB4A0B9}",
         ReadId<RangeResult>},
        {"CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSync",
         "{448F6D65-9A40-4430-AB25-B6C7109EEED6}",
         ReadId<RangeXML>},
        {"CTarselMessageLibraryAppLogicGetFlatViewMetadataRangeXMLSyncResult",
         "{703A2008-DD5B-4F77-BD7B-BE64A48BF7D8}",
         ReadId<RangeXMLResult>},
    });
}

TEST(LibraryFlatViewReads, IdentifierRequests)
{
    // The bag is expected to hold the message type under key 0 and the first field under key 10.
    // The first row shows it: ObjectIDs(Type1, 5) gives Long(0, 1) and Long(10, 5), and the script
    // form takes the same two values as arguments {1, 5}. argumentNames starts after the type, so
    // it lists ViewID alone. The other rows leave script and argumentNames unset, yet their bags
    // still carry ViewID. A default message has type -1 and a view of 0.
    const Case<ObjectIDs> objects[] = {
        {.name = "type 1",
         .make = [] { return ObjectIDs(ObjectIDs::Type1, 5); },
         .bag = {Long(0, 1), Long(10, 5)},
         .script = Constructed("LibraryAppLogicGetFlatViewObjectIDsSync", {1, 5}),
         .argumentNames = {"ViewID"}},
        {.name = "type 2",
         .make = [] { return Retyped(ObjectIDs(ObjectIDs::Type1, 5), 2); },
         .bag = {Long(0, 2), Long(10, 5)}},
        {.name = "default", .make = [] { return ObjectIDs(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    // The table is run on its own because Case is a template on the message class. Rows for
    // ObjectIDs and EntryIDs have different types and cannot share one array.
    RunCases(objects, {.constructors = kConstructors});
    // The view identifier is negative here, so the sign has to survive in both the bag and the
    // script arguments. Retyping to 0 shows that zero is written out as a type like other values:
    // the bag holds Long(0, 0) and is not missing its key 0, and it differs from the -1 of a
    // default message.
    const Case<EntryIDs> entries[] = {
        {.name = "type 1",
         .make = [] { return EntryIDs(EntryIDs::Type1, -6); },
         .bag = {Long(0, 1), Long(10, -6)},
         .script = Constructed("LibraryAppLogicGetFlatPlaylistViewEntryIDsSync", {1, -6}),
         .argumentNames = {"ViewID"}},
        {.name = "type 0",
         .make = [] { return Retyped(EntryIDs(EntryIDs::Type1, -6), 0); },
         .bag = {Long(0, 0), Long(10, -6)}},
        {.name = "default", .make = [] { return EntryIDs(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(entries, {.constructors = kConstructors});
}

TEST(LibraryFlatViewReads, IdentifierResults)
{
    // For results the table gives ResultBag the type, the result code and the result text first,
    // then the fields from key 10 on. An empty list is still expected in the bag, as a vector of
    // VT_EMPTY with no elements, so a filled list changes the element type to VT_I4 as well as the
    // contents.
    const Case<ObjectIDsResult> objects[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The arguments 1, 2 and "part" must come back in the same order in both the bag
                 // and the script object. Using 2 for the code keeps it distinct from the type 1,
                 // so a mix-up of the two would show.
                 ObjectIDsResult r = ResultOfType<ObjectIDsResult>(1, 2, "part");
                 r.SetObjectIDs({7, 8});
                 // Push appends to what Set stored: {7, 8} followed by 9 must give {7, 8, 9}. The
                 // order of the two calls matters, because the expected list depends on it.
                 r.PushObjectIDs(9);
                 return r;
             },
         .bag = ResultBag(1, 2, "part", {Vector(10, VT_I4, {7, 8, 9})}),
         .script = ResultObject(
             "LibraryAppLogicGetFlatViewObjectIDsSyncResultByType", 1, 2, "part", {{"ObjectIDs", Array({7, 8, 9})}})},
        {.name = "type 2 keeps the list in the bag",
         .make =
             [] {
                 // Omitting the code and the text gives 0 and an empty string in the expected bag.
                 // Pushing onto a result whose list was never set starts the list, so key 10 holds
                 // {4}. The row expects no script object for type 2, although the bag keeps the
                 // field.
                 ObjectIDsResult r = ResultOfType<ObjectIDsResult>(2);
                 r.PushObjectIDs(4);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(10, VT_I4, {4})})},
        {.name = "default",
         .make = [] { return ObjectIDsResult(); },
         .bag = ResultBag(-1, 0, "", {Vector(10, VT_EMPTY, {})})},
    };
    RunCases(objects, {.constructors = kConstructors});
    const Case<EntryIDsResult> entries[] = {
        {.name = "type 1",
         .make =
             [] {
                 // A single Set is enough here; key 10 must hold {3}. The type 5 row below sets
                 // nothing, and its bag still has key 10 with an empty vector, so the field is
                 // present whatever the type.
                 EntryIDsResult r = ResultOfType<EntryIDsResult>(1);
                 r.SetEntryIDs({3});
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_I4, {3})}),
         .script = ResultObject(
             "LibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResultByType", 1, 0, "", {{"EntryIDs", Array({3})}})},
        {.name = "type 5",
         .make = [] { return ResultOfType<EntryIDsResult>(5); },
         .bag = ResultBag(5, 0, "", {Vector(10, VT_EMPTY, {})})},
        {.name = "from its request",
         .make =
             [] {
                 // A result built from a request takes over the type but not the view: type 1
                 // appears in the bag, and the 3 appears nowhere. The code starts at 0, the text
                 // empty and the list empty. The same empty list has two expected forms, a
                 // VT_EMPTY vector in the bag and an empty array in the script object.
                 EntryIDs request(EntryIDs::Type1, 3);
                 return EntryIDsResult(request);
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_EMPTY, {})}),
         .script = ResultObject(
             "LibraryAppLogicGetFlatPlaylistViewEntryIDsSyncResultByType", 1, 0, "", {{"EntryIDs", Array({})}})},
    };
    RunCases(entries, {.constructors = kConstructors});
}

TEST(LibraryFlatViewReads, MetadataRequest)
{
    // Fields take consecutive keys in constructor order: view 10, index 11, property list 12.
    // Distinct values such as 5 and 2 make a swap of view and index visible.
    const Case<Metadata> cases[] = {
        {.name = "type 1 with properties",
         .make =
             [] {
                 // The list goes in as the fourth constructor argument and comes out as one nested
                 // array in the script arguments, {1, 5, 2, Array({3, 4})}, not as two further
                 // numbers.
                 return Metadata(Metadata::Type1, 5, 2, {3, 4});
             },
         .bag = {Long(0, 1), Long(10, 5), Long(11, 2), Vector(12, VT_I4, {3, 4})},
         .script = Constructed("LibraryAppLogicGetFlatViewMetadataSync", {1, 5, 2, Array({3, 4})}),
         .argumentNames = {"ViewID", "Index", "PropertyIDs"}},
        {.name = "type 1, properties pushed",
         .make =
             [] {
                 // The shorter constructor leaves the property list empty, so one push must
                 // produce exactly {6}. The expected call still has four arguments, just as if the
                 // list had been handed to the constructor.
                 Metadata m(Metadata::Type1, 5, 2);
                 m.PushPropertyIDs(6);
                 return m;
             },
         .bag = {Long(0, 1), Long(10, 5), Long(11, 2), Vector(12, VT_I4, {6})},
         .script = Constructed("LibraryAppLogicGetFlatViewMetadataSync", {1, 5, 2, Array({6})}),
         .argumentNames = {"ViewID", "Index", "PropertyIDs"}},
        {.name = "type 2",
         .make = [] { return Retyped(Metadata(Metadata::Type1, 5, 2, {3}), 2); },
         .bag = {Long(0, 2), Long(10, 5), Long(11, 2), Vector(12, VT_I4, {3})}},
        {.name = "default",
         .make = [] { return Metadata(); },
         .bag = {Long(0, -1), Long(10, 0), Long(11, 0), Vector(12, VT_EMPTY, {})}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryFlatViewReads, MetadataResult)
{
    // A metadata result has five fields: three identifiers under keys 10 to 12, the texts under 13
    // and the numbers under 14. The bag rows identify them by key, while the script rows use
    // names, so a renumbered key and a renamed property fail in different expectations.
    const Case<MetadataResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 MetadataResult r = ResultOfType<MetadataResult>(1, 0, "ok");
                 // The values 1, 2 and 3 differ so that each identifier can be traced to its own
                 // key: object to 10, collection to 11, entry to 12. Equal values would hide an
                 // exchange of two fields.
                 r.SetObjectID(1);
                 r.SetCollectionID(2);
                 r.SetEntryID(3);
                 // The accented letter checks that the text conversion handles characters outside
                 // ASCII. The later push must land behind it, giving two VT_BSTR elements in that
                 // order.
                 r.SetStrings({L"Caf\u00e9"});
                 r.PushStrings(L"b");
                 r.SetNumbers({4});
                 // A negative number joins the list to check that signs are kept, so key 14 must
                 // hold {4, -5}.
                 r.PushNumbers(-5);
                 return r;
             },
         .bag = ResultBag(1,
                          0,
                          "ok",
                          {Long(10, 1),
                           Long(11, 2),
                           Long(12, 3),
                           Vector(13, VT_BSTR, {"Caf\u00e9", "b"}),
                           Vector(14, VT_I4, {4, -5})}),
         .script = ResultObject("LibraryAppLogicGetFlatViewMetadataSyncResultByType",
                                1,
                                0,
                                "ok",
                                {{"ObjectID", 1},
                                 {"CollectionID", 2},
                                 {"EntryID", 3},
                                 {"Strings", Array({"Caf\u00e9", "b"})},
                                 {"Numbers", Array({4, -5})}})},
        {.name = "type 2 keeps its fields in the bag",
         .make =
             [] {
                 // Only the entry identifier is set, yet the bag must hold all five fields. Keys
                 // 10 and 11 stay 0, key 12 is 3, and both lists are written as empty vectors. A
                 // field left at its default is therefore not dropped from the bag.
                 MetadataResult r = ResultOfType<MetadataResult>(2);
                 r.SetEntryID(3);
                 return r;
             },
         .bag = ResultBag(
             2, 0, "", {Long(10, 0), Long(11, 0), Long(12, 3), Vector(13, VT_EMPTY, {}), Vector(14, VT_EMPTY, {})})},
        {.name = "default",
         .make = [] { return MetadataResult(); },
         .bag = ResultBag(
             -1, 0, "", {Long(10, 0), Long(11, 0), Long(12, 0), Vector(13, VT_EMPTY, {}), Vector(14, VT_EMPTY, {})})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(LibraryFlatViewReads, RangeRequests)
{
    // The range request puts start and end under keys 11 and 12 and moves the property list to 13,
    // one higher than in the single-row request. With (Type1, 5, 0, 9, {3}) the start of 0 is
    // written like other values. Without the last argument the bag holds a VT_EMPTY vector, while
    // the script call still passes an empty array as its fifth argument.
    const Case<Range> plain[] = {
        {.name = "type 1",
         .make = [] { return Range(Range::Type1, 5, 0, 9, {3}); },
         .bag = {Long(0, 1), Long(10, 5), Long(11, 0), Long(12, 9), Vector(13, VT_I4, {3})},
         .script = Constructed("LibraryAppLogicGetFlatViewMetadataRangeSync", {1, 5, 0, 9, Array({3})}),
         .argumentNames = {"ViewID", "StartIndex", "EndIndex", "PropertyIDs"}},
        {.name = "type 1 without properties",
         .make = [] { return Range(Range::Type1, 5, 1, 2); },
         .bag = {Long(0, 1), Long(10, 5), Long(11, 1), Long(12, 2), Vector(13, VT_EMPTY, {})},
         .script = Constructed("LibraryAppLogicGetFlatViewMetadataRangeSync", {1, 5, 1, 2, Array({})}),
         .argumentNames = {"ViewID", "StartIndex", "EndIndex", "PropertyIDs"}},
        {.name = "type 2",
         .make = [] { return Retyped(Range(Range::Type1, 5, 0, 9, {3}), 2); },
         .bag = {Long(0, 2), Long(10, 5), Long(11, 0), Long(12, 9), Vector(13, VT_I4, {3})}},
        {.name = "default",
         .make = [] { return Range(); },
         .bag = {Long(0, -1), Long(10, 0), Long(11, 0), Long(12, 0), Vector(13, VT_EMPTY, {})}},
    };
    RunCases(plain, {.constructors = kConstructors});
    // The XML request shares the keys and argument names of the plain range request, and only its
    // constructor name differs. The type 3 row combines a foreign type with an omitted property
    // list, and its bag still has key 13.
    const Case<RangeXML> xml[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The list is deliberately out of numeric order, since {3, 1} must come back as
                 // {3, 1}; sorting it anywhere on the way would fail this row.
                 return RangeXML(RangeXML::Type1, 5, 0, 9, {3, 1});
             },
         .bag = {Long(0, 1), Long(10, 5), Long(11, 0), Long(12, 9), Vector(13, VT_I4, {3, 1})},
         .script = Constructed("LibraryAppLogicGetFlatViewMetadataRangeXMLSync", {1, 5, 0, 9, Array({3, 1})}),
         .argumentNames = {"ViewID", "StartIndex", "EndIndex", "PropertyIDs"}},
        {.name = "type 3",
         .make = [] { return Retyped(RangeXML(RangeXML::Type1, 5, 0, 9), 3); },
         .bag = {Long(0, 3), Long(10, 5), Long(11, 0), Long(12, 9), Vector(13, VT_EMPTY, {})}},
        {.name = "default",
         .make = [] { return RangeXML(); },
         .bag = {Long(0, -1), Long(10, 0), Long(11, 0), Long(12, 0), Vector(13, VT_EMPTY, {})}},
    };
    RunCases(xml, {.constructors = kConstructors});
}

TEST(LibraryFlatViewReads, RangeResults)
{
    // A range result holds lists where the single-row result holds identifiers, under the same
    // keys 10 to 14. The rows do not require the lists to have equal lengths: the first one has
    // two objects but one collection and one entry.
    const Case<RangeResult> plain[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The row mixes Set and Push so that both ways of filling a list are used. A push
                 // onto an untouched list must give the same form as setting it, for example VT_I4
                 // with {3} under key 11.
                 RangeResult r = ResultOfType<RangeResult>(1, 0, "ok");
                 r.SetObjectIDs({1, 2});
                 r.PushCollectionIDs(3);
                 r.SetEntryIDs({4});
                 r.PushStrings(L"x");
                 r.SetNumbers({5, 6});
                 return r;
             },
         .bag = ResultBag(1,
                          0,
                          "ok",
                          {Vector(10, VT_I4, {1, 2}),
                           Vector(11, VT_I4, {3}),
                           Vector(12, VT_I4, {4}),
                           Vector(13, VT_BSTR, {"x"}),
                           Vector(14, VT_I4, {5, 6})}),
         .script = ResultObject("LibraryAppLogicGetFlatViewMetadataRangeSyncResultByType",
                                1,
                                0,
                                "ok",
                                {{"ObjectIDs", Array({1, 2})},
                                 {"CollectionIDs", Array({3})},
                                 {"EntryIDs", Array({4})},
                                 {"Strings", Array({"x"})},
                                 {"Numbers", Array({5, 6})}})},
        {.name = "type 2",
         .make =
             [] {
                 // Just the middle list is filled, so the expected vectors around key 12 are empty
                 // but present. This shows that the fields keep their fixed keys and do not close
                 // up when their neighbours are empty.
                 RangeResult r = ResultOfType<RangeResult>(2);
                 r.PushEntryIDs(4);
                 return r;
             },
         .bag = ResultBag(2,
                          0,
                          "",
                          {Vector(10, VT_EMPTY, {}),
                           Vector(11, VT_EMPTY, {}),
                           Vector(12, VT_I4, {4}),
                           Vector(13, VT_EMPTY, {}),
                           Vector(14, VT_EMPTY, {})})},
    };
    RunCases(plain, {.constructors = kConstructors});
    // In the XML result key 13 holds the XML texts, and there is no key 14. Key 13 is thus a
    // VT_BSTR vector in both range results, but its script name changes from Strings to
    // XMLStrings.
    const Case<RangeXMLResult> xml[] = {
        {.name = "type 1: XMLStrings, no Strings or Numbers",
         .make =
             [] {
                 RangeXMLResult r = ResultOfType<RangeXMLResult>(1);
                 r.PushObjectIDs(1);
                 r.SetCollectionIDs({2});
                 r.PushEntryIDs(3);
                 // The markup is compared as plain text, with its angle brackets unchanged in both
                 // the bag and the script object. The pushed text also contains a character
                 // outside ASCII, so order and conversion are checked together.
                 r.SetXMLStrings({L"<a/>"});
                 r.PushXMLStrings(L"<b>\u00e4</b>");
                 return r;
             },
         .bag = ResultBag(1,
                          0,
                          "",
                          {Vector(10, VT_I4, {1}),
                           Vector(11, VT_I4, {2}),
                           Vector(12, VT_I4, {3}),
                           Vector(13, VT_BSTR, {"<a/>", "<b>\u00e4</b>"})}),
         .script = ResultObject("LibraryAppLogicGetFlatViewMetadataRangeXMLSyncResultByType",
                                1,
                                0,
                                "",
                                {{"ObjectIDs", Array({1})},
                                 {"CollectionIDs", Array({2})},
                                 {"EntryIDs", Array({3})},
                                 {"XMLStrings", Array({"<a/>", "<b>\u00e4</b>"})}})},
        {.name = "default",
         .make = [] { return RangeXMLResult(); },
         .bag = ResultBag(
             -1,
             0,
             "",
             {Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {}), Vector(13, VT_EMPTY, {})})},
    };
    RunCases(xml, {.constructors = kConstructors});
}

// A bag without key 0 (or with another type) still fills the fields.
TEST(LibraryFlatViewReads, BagFieldsWithoutKnownType)
{
    // The bag holds key 10 and nothing else. Reading it must succeed with S_OK and store 44 as the
    // view, while the type remains the -1 of a default-constructed message. A missing key 0 is
    // therefore neither an error nor a reason to skip the fields.
    OwnedBag bag;
    bag.info.AddLongValue(10, 44);
    ObjectIDs m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetViewID(), 44);
    EXPECT_EQ(m.GetType(), -1);
}

TEST(LibraryFlatViewReads, ResultOfUnknownTypeReadsOnlyItsResult)
{
    // The message starts as type 1 with {1, 2} so that ignored input can be told from input that
    // was read or cleared. The script object says type 2 and offers {9}: type, code and text are
    // taken over, but the list must still be {1, 2}. Bags behave differently, as type 2 keeps the
    // list there.
    ObjectIDsResult r = ResultOfType<ObjectIDsResult>(1);
    r.SetObjectIDs({1, 2});
    FromScript(r, Plain({{"msgType", 2}, {"Result", 7}, {"ResultString", "no view"}, {"ObjectIDs", Array({9})}}));
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), 7);
    EXPECT_EQ(r.GetResultString(), "no view");
    EXPECT_EQ(r.GetObjectIDs(), (LongList{1, 2}));

    // A request of unknown type keeps its old fields too. The object offers view 8 and an empty
    // property array, but the view stays 5 and the list stays {1}, so the empty array does not
    // clear it.
    Metadata request(Metadata::Type1, 5, 2, {1});
    FromScript(request, Plain({{"msgType", 3}, {"ViewID", 8}, {"PropertyIDs", Array({})}}));
    EXPECT_EQ(request.GetViewID(), 5);
    EXPECT_EQ(request.GetPropertyIDs(), (LongList{1}));
}

}  // namespace
