// Object metadata reads and the request to write metadata into tags.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicCopyMetadataToTagsAsync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetObjectListMetadataSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetObjectMetadataSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Object = CTarselMessageLibraryAppLogicGetObjectMetadataSync;
using ObjectResult = CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult;
using List = CTarselMessageLibraryAppLogicGetObjectListMetadataSync;
using ListResult = CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult;
using ToTags = CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync;

using LongList = std::vector<long>;
using TextList = std::vector<std::wstring>;

// Script constructor names expected by the cases below, passed to each RunCases call in this file.
// The two reads have a request name and a ResultByType name, while the asynchronous tag request
// has no result class here and so has one name.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicGetObjectMetadataSync",
    "LibraryAppLogicGetObjectMetadataSyncResultByType",
    "LibraryAppLogicGetObjectListMetadataSync",
    "LibraryAppLogicGetObjectListMetadataSyncResultByType",
    "LibraryAppLogicCopyMetadataToTagsAsync",
};

// Each check fixes the exact signature, including const and whether a list passes by reference.
// The lists in these classes go in and out by const reference, so a getter's result must not
// outlive its message.
static_assert(std::is_same_v<decltype(&Object::GetObjectID), long (Object::*)() const>);
static_assert(std::is_same_v<decltype(&Object::GetPropertyIDs), const LongList& (Object::*)() const>);
static_assert(std::is_same_v<decltype(&Object::PushPropertyIDs), void (Object::*)(const long&)>);
static_assert(std::is_same_v<decltype(&ObjectResult::GetCollectionID), long (ObjectResult::*)() const>);
// EntryID has a setter like the other fields although it never enters the bag. The test on copies
// below shows where its value does go.
static_assert(std::is_same_v<decltype(&ObjectResult::SetEntryID), void (ObjectResult::*)(long)>);
static_assert(std::is_same_v<decltype(&ObjectResult::GetStrings), const TextList& (ObjectResult::*)() const>);
static_assert(std::is_same_v<decltype(&ObjectResult::SetStrings), void (ObjectResult::*)(const TextList&)>);
static_assert(std::is_same_v<decltype(&ObjectResult::PushStrings), void (ObjectResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&ObjectResult::GetNumbers), const LongList& (ObjectResult::*)() const>);
static_assert(std::is_same_v<decltype(&ObjectResult::SetNumbers), void (ObjectResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&List::GetObjectIDs), const LongList& (List::*)() const>);
static_assert(std::is_same_v<decltype(&List::PushObjectIDs), void (List::*)(const long&)>);
static_assert(std::is_same_v<decltype(&ListResult::SetObjectIDs), void (ListResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&ListResult::SetCollectionIDs), void (ListResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&ListResult::SetStrings), void (ListResult::*)(const TextList&)>);
static_assert(std::is_same_v<decltype(&ListResult::SetNumbers), void (ListResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&ListResult::GetCollectionIDs), const LongList& (ListResult::*)() const>);
// ObjectIDs belongs to both types of the tag request and PropertyIDs to type 2 alone, a difference
// that these signatures do not reveal.
static_assert(std::is_same_v<decltype(&ToTags::GetObjectIDs), const LongList& (ToTags::*)() const>);
static_assert(std::is_same_v<decltype(&ToTags::GetPropertyIDs), const LongList& (ToTags::*)() const>);
static_assert(std::is_same_v<decltype(&ToTags::PushPropertyIDs), void (ToTags::*)(const long&)>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, ToTags>);
// The values are fixed because they are written to key 0 and the cases below compare against the
// literals 1 and 2.
static_assert(ToTags::Type1 == 1 && ToTags::Type2 == 2);

// Five classes, each with its own GUID. The request to write tags has a single row, as it has no
// result class here.
TEST(LibraryObjectMetadata, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicGetObjectMetadataSync",
         "{6569809B-441D-41A8-ACD1-EBFD81B53E9B}",
         ReadId<Object>},
        {"CTarselMessageLibraryAppLogicGetObjectMetadataSyncResult",
         "{A101FC83-BA98-4305-BC32-FBF7744F02FD}",
         ReadId<ObjectResult>},
        {"CTarselMessageLibraryAppLogicGetObjectListMetadataSync",
         "{158143C0-D08B-42C7-BD20-273655369DE1}",
         ReadId<List>},
        {"CTarselMessageLibraryAppLogicGetObjectListMetadataSyncResult",
         "{E19C81A6-FEE5-4B3B-A5B0-B6D266EDA516}",
         ReadId<ListResult>},
        {"CTarselMessageLibraryAppLogicCopyMetadataToTagsAsync",
         "{E1D791F4-C97C-4EEF-A5E2-9121A3086374}",
         ReadId<ToTags>},
    });
}

// The read requests write their fields for any type: after retyping to 2, the object ID and the
// property list are still in the bag.
TEST(LibraryObjectMetadata, ObjectRequest)
{
    // Leaving out the property list is the same as giving an empty one. It is a VT_EMPTY entry in
    // the bag and an empty array in the script, so the argument keeps its place in both.
    const Case<Object> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 return Object(Object::Type1, 5, {1, 2});
             },
         .bag = {Long(0, 1), Long(10, 5), Vector(11, VT_I4, {1, 2})},
         .script = Constructed("LibraryAppLogicGetObjectMetadataSync", {1, 5, Array({1, 2})}),
         .argumentNames = {"ObjectID", "PropertyIDs"}},
        {.name = "type 1 without properties",
         .make = [] { return Object(Object::Type1, 5); },
         .bag = {Long(0, 1), Long(10, 5), Vector(11, VT_EMPTY, {})},
         .script = Constructed("LibraryAppLogicGetObjectMetadataSync", {1, 5, Array({})}),
         .argumentNames = {"ObjectID", "PropertyIDs"}},
        {.name = "type 2",
         .make = [] { return Retyped(Object(Object::Type1, 5, {1}), 2); },
         .bag = {Long(0, 2), Long(10, 5), Vector(11, VT_I4, {1})}},
        {.name = "default",
         .make = [] { return Object(); },
         .bag = {Long(0, -1), Long(10, 0), Vector(11, VT_EMPTY, {})}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

// The bag uses keys 10, 12 and 13. Key 11 is left unused, and EntryID is missing from both the bag
// and the script form.
TEST(LibraryObjectMetadata, ObjectResult)
{
    const Case<ObjectResult> cases[] = {
        {.name = "type 1: no EntryID",
         .make =
             [] {
                 ObjectResult r = ResultOfType<ObjectResult>(1, 0, "ok");
                 r.SetCollectionID(3);
                 // Set on purpose, to show that a filled EntryID leaves no trace in the expected
                 // bag or script below.
                 r.SetEntryID(5);
                 // Each list is started with the setter and extended with a push, so both paths
                 // must end in one list: "Titel" then the umlaut, and 7 then 8.
                 r.SetStrings({L"Titel"});
                 r.PushStrings(L"\u00c4");
                 r.SetNumbers({7});
                 r.PushNumbers(8);
                 return r;
             },
         .bag =
             ResultBag(1, 0, "ok", {Long(10, 3), Vector(12, VT_BSTR, {"Titel", "\u00c4"}), Vector(13, VT_I4, {7, 8})}),
         .script =
             ResultObject("LibraryAppLogicGetObjectMetadataSyncResultByType",
                          1,
                          0,
                          "ok",
                          {{"CollectionID", 3}, {"Strings", Array({"Titel", "\u00c4"})}, {"Numbers", Array({7, 8})}})},
        {.name = "type 2",
         .make =
             [] {
                 // Only the collection is filled in. The two untouched lists still appear in the
                 // bag as VT_EMPTY entries, so a reader finds the same keys whatever was set.
                 ObjectResult r = ResultOfType<ObjectResult>(2);
                 r.SetCollectionID(3);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(10, 3), Vector(12, VT_EMPTY, {}), Vector(13, VT_EMPTY, {})})},
        {.name = "default",
         .make = [] { return ObjectResult(); },
         .bag = ResultBag(-1, 0, "", {Long(10, 0), Vector(12, VT_EMPTY, {}), Vector(13, VT_EMPTY, {})})},
    };
    RunCases(cases, {.constructors = kConstructors});
}

// EntryID lives in the object alone. CopyTo, copy construction and assignment must all carry it,
// and since it is in neither the bag nor the script form, no check on those would notice if one of
// the three lost it.
TEST(LibraryObjectMetadata, EntryIDTravelsOnlyWithCopies)
{
    ObjectResult r = ResultOfType<ObjectResult>(1);
    r.SetEntryID(5);

    // CopyTo returns the new message through a raw pointer that the caller owns. The unique_ptr
    // takes it over at once, so it is freed even if the cast below throws. The cast to a reference
    // throws std::bad_cast when the copy is of another class.
    Tarsel::CTarselMessage* raw = nullptr;
    r.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    EXPECT_EQ(dynamic_cast<ObjectResult&>(*copy).GetEntryID(), 5);
    EXPECT_EQ(ObjectResult(r).GetEntryID(), 5);
    // Declared first and assigned afterwards, because writing both in one statement would call the
    // copy constructor again and leave the assignment operator untested.
    ObjectResult assigned;
    assigned = r;
    EXPECT_EQ(assigned.GetEntryID(), 5);

    // Neither a bag (even one that holds key 11) nor a script object reaches it.
    OwnedBag bag;
    std::string name;
    // This fills the bag with the fields of r, so that the extra key added next is the one thing
    // that differs from a normal message.
    r.GetMessageInfo(bag.info, name);
    bag.info.AddLongValue(11, 77);
    ObjectResult received;
    // 9 differs from the 5 in r, the 77 in the bag and the default, so finding it afterwards
    // proves that reading left the field untouched.
    received.SetEntryID(9);
    EXPECT_EQ(received.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(received.GetEntryID(), 9);
    // The script object offers an EntryID of 77 as well. The CollectionID of 1 checked at the end
    // shows that the object really was read and that EntryID alone was passed over.
    FromScript(received,
               Plain({{"msgType", 1},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"CollectionID", 1},
                      {"EntryID", 77},
                      {"Strings", Array({})},
                      {"Numbers", Array({})}}));
    EXPECT_EQ(received.GetEntryID(), 9);
    EXPECT_EQ(received.GetCollectionID(), 1);
}

// The list versions hold one list per field. The request has objects at key 10 and properties at
// key 11, and the result has four lists at keys 10 to 13.
TEST(LibraryObjectMetadata, ListRequestAndResult)
{
    // As with the single read, the fields do not depend on the type. The type 2 and default cases
    // still write both lists, with VT_EMPTY for an empty one.
    const Case<List> requests[] = {
        {.name = "type 1",
         .make =
             [] {
                 return List(List::Type1, {1, 2}, {3});
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {1, 2}), Vector(11, VT_I4, {3})},
         .script = Constructed("LibraryAppLogicGetObjectListMetadataSync", {1, Array({1, 2}), Array({3})}),
         .argumentNames = {"ObjectIDs", "PropertyIDs"}},
        {.name = "type 1 alone, then pushed",
         .make =
             [] {
                 // Given just the type, the constructor leaves both lists empty, and the pushes
                 // then go to separate lists: 4 to key 10 and 5 to key 11.
                 List m(List::Type1);
                 m.PushObjectIDs(4);
                 m.PushPropertyIDs(5);
                 return m;
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {4}), Vector(11, VT_I4, {5})},
         .script = Constructed("LibraryAppLogicGetObjectListMetadataSync", {1, Array({4}), Array({5})}),
         .argumentNames = {"ObjectIDs", "PropertyIDs"}},
        {.name = "type 2",
         .make = [] { return Retyped(List(List::Type1, {1}, {}), 2); },
         .bag = {Long(0, 2), Vector(10, VT_I4, {1}), Vector(11, VT_EMPTY, {})}},
        {.name = "default",
         .make = [] { return List(); },
         .bag = {Long(0, -1), Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {})}},
    };
    RunCases(requests, {.constructors = kConstructors});
    // Key 11 is in use here, unlike in the single-object result. The lists need not be equally
    // long: the type 1 case has two numbers beside one object ID, and both are kept as given.
    const Case<ListResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 ListResult r = ResultOfType<ListResult>(1);
                 r.SetObjectIDs({1});
                 r.PushCollectionIDs(2);
                 r.PushStrings(L"s");
                 r.SetNumbers({3, 4});
                 return r;
             },
         .bag = ResultBag(
             1,
             0,
             "",
             {Vector(10, VT_I4, {1}), Vector(11, VT_I4, {2}), Vector(12, VT_BSTR, {"s"}), Vector(13, VT_I4, {3, 4})}),
         .script = ResultObject("LibraryAppLogicGetObjectListMetadataSyncResultByType",
                                1,
                                0,
                                "",
                                {{"ObjectIDs", Array({1})},
                                 {"CollectionIDs", Array({2})},
                                 {"Strings", Array({"s"})},
                                 {"Numbers", Array({3, 4})}})},
        {.name = "type 2",
         .make =
             [] {
                 // One push fills one list. The other three are expected as VT_EMPTY, even with an
                 // unlisted type and a code of 1.
                 ListResult r = ResultOfType<ListResult>(2, 1, "x");
                 r.PushObjectIDs(1);
                 return r;
             },
         .bag = ResultBag(
             2,
             1,
             "x",
             {Vector(10, VT_I4, {1}), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {}), Vector(13, VT_EMPTY, {})})},
    };
    RunCases(results, {.constructors = kConstructors});
}

// ObjectIDs has no row here, and so the cases do not name it in .carries although types 1 and 2
// both write it. What is checked is that PropertyIDs can be read and extended under type 2 and is
// refused elsewhere.
const std::vector<Accessor<ToTags>> kToTagsAccessors{
    {"Unable to get PropertyIDs.", [](ToTags& m) { m.GetPropertyIDs(); }},
    {"Unable to set PropertyIDs.", [](ToTags& m) { m.PushPropertyIDs(1); }},
};

// Unlike the reads above, this request writes by type: key 10 for type 1, keys 10 and 11 for type
// 2, and key 0 alone for type 3 or a default message.
TEST(LibraryObjectMetadata, CopyMetadataToTags)
{
    const Case<ToTags> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The form with one list fills ObjectIDs. Type 1 has no key 11 in its bag, not
                 // even an empty entry.
                 return ToTags(ToTags::Type1, {1, 2});
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {1, 2})},
         .script = Constructed("LibraryAppLogicCopyMetadataToTagsAsync", {1, Array({1, 2})}),
         .argumentNames = {"ObjectIDs"}},
        {.name = "type 1 alone",
         .make = [] { return ToTags(ToTags::Type1); },
         .bag = {Long(0, 1), Vector(10, VT_EMPTY, {})},
         .script = Constructed("LibraryAppLogicCopyMetadataToTagsAsync", {1, Array({})}),
         .argumentNames = {"ObjectIDs"}},
        {.name = "type 2",
         .make =
             [] {
                 // The first list is the objects and the second the properties. Both are vectors
                 // of long, so swapping them would compile and just send the wrong IDs.
                 return ToTags(ToTags::Type2, {1}, {4, 5});
             },
         .bag = {Long(0, 2), Vector(10, VT_I4, {1}), Vector(11, VT_I4, {4, 5})},
         .script = Constructed("LibraryAppLogicCopyMetadataToTagsAsync", {2, Array({1}), Array({4, 5})}),
         .argumentNames = {"ObjectIDs", "PropertyIDs"},
         .carries = {"PropertyIDs"}},
        {.name = "type 2 alone, then pushed",
         .make =
             [] {
                 // PropertyIDs can be pushed here because the type is already 2. Under type 1 the
                 // second push would be refused.
                 ToTags m(ToTags::Type2);
                 m.PushObjectIDs(3);
                 m.PushPropertyIDs(6);
                 return m;
             },
         .bag = {Long(0, 2), Vector(10, VT_I4, {3}), Vector(11, VT_I4, {6})},
         .script = Constructed("LibraryAppLogicCopyMetadataToTagsAsync", {2, Array({3}), Array({6})}),
         .argumentNames = {"ObjectIDs", "PropertyIDs"},
         .carries = {"PropertyIDs"}},
        {.name = "type 3", .make = [] { return Retyped(ToTags(ToTags::Type2, {1}, {4}), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return ToTags(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kToTagsAccessors,
              .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicCopyMetadataToTagsAsync.cpp"});
}

// These checks separate three things a script object can do to a message: replace a field, leave
// it alone, or change the type so that a field can no longer be reached.
TEST(LibraryObjectMetadata, ScriptObjects)
{
    // Type 1 reads no PropertyIDs, even when the object has them.
    ToTags tags(ToTags::Type2, {1}, {4});
    FromScript(tags, Plain({{"msgType", 1}, {"ObjectIDs", Array({9})}, {"PropertyIDs", Array({8})}}));
    // ObjectIDs belongs to type 1, so {1} is replaced by {9}, not extended.
    EXPECT_EQ(tags.GetObjectIDs(), (LongList{9}));
    // The type is now 1, and PropertyIDs is refused for it with an exception rather than returned
    // as an empty list.
    EXPECT_THROW(tags.GetPropertyIDs(), CTarselException);
    // Going back to type 2 brings {4} into reach again, neither cleared nor replaced by {8}. A
    // change of type hides the field but does not erase it.
    EXPECT_EQ(Retyped(tags, 2).GetPropertyIDs(), (LongList{4}));

    // The list starts with two entries, so {7} can only come from replacement. The empty
    // PropertyIDs array is accepted as well.
    List list(List::Type1, {1, 2}, {});
    FromScript(list, Plain({{"msgType", 1}, {"ObjectIDs", Array({7})}, {"PropertyIDs", Array({})}}));
    EXPECT_EQ(list.GetObjectIDs(), (LongList{7}));

    ListResult result = ResultOfType<ListResult>(1);
    // Known contents to compare with. Under type 2 the message takes type, code 5 and text "e",
    // but keeps {1} and "a" although the script object offers {9} and "z".
    result.SetObjectIDs({1});
    result.SetStrings({L"a"});
    FromScript(result,
               Plain({{"msgType", 2},
                      {"Result", 5},
                      {"ResultString", "e"},
                      {"ObjectIDs", Array({9})},
                      {"Strings", Array({"z"})}}));
    EXPECT_EQ(result.GetType(), 2);
    EXPECT_EQ(result.GetResult(), 5);
    EXPECT_EQ(result.GetResultString(), "e");
    EXPECT_EQ(result.GetObjectIDs(), (LongList{1}));
    EXPECT_EQ(result.GetStrings(), (TextList{L"a"}));
}

// A default request still fills its fields from a bag whatever key 0 held.
TEST(LibraryObjectMetadata, BagFieldsWhateverTheType)
{
    // The bag is filled by hand with type 4, which this class does not name, so the fields cannot
    // be there because a known type had written them.
    OwnedBag bag;
    bag.info.AddLongValue(0, 4);
    bag.info.AddLongValue(10, 12);
    bag.info.AddLongVector(11, {1, 2});
    // It starts with type -1, object 0 and no properties. Each value checked below must therefore
    // have come from the bag.
    Object m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetType(), 4);
    EXPECT_EQ(m.GetObjectID(), 12);
    EXPECT_EQ(m.GetPropertyIDs(), (LongList{1, 2}));
}

}  // namespace
