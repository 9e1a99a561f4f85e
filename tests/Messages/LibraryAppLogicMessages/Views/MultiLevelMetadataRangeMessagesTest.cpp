// Multi-level view metadata ranges, as texts and numbers or as XML.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Range = CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync;
using RangeResult = CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult;
using RangeXML = CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync;
using RangeXMLResult = CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult;

using LongList = std::vector<long>;
using TextList = std::vector<std::wstring>;

// Both range messages put their request and result names here, and the complete list goes to each
// table below. Internal linkage from the unnamed namespace allows the flat view tests to use the
// same constant name with other contents.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicGetMultiLevelViewMetadataRangeSync",
    "LibraryAppLogicGetMultiLevelViewMetadataRangeSyncResultByType",
    "LibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync",
    "LibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResultByType",
};
// These four constants repeat the entries of kConstructors for use in the expected script calls.
// The texts must stay identical to the list, as nothing ties the two together at compile time.
constexpr const char* kRangeTag = "LibraryAppLogicGetMultiLevelViewMetadataRangeSync";
constexpr const char* kRangeXMLTag = "LibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync";
constexpr const char* kRangeResultTag = "LibraryAppLogicGetMultiLevelViewMetadataRangeSyncResultByType";
constexpr const char* kRangeXMLResultTag = "LibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResultByType";

// The checks compare full member pointer types, so they fix constness and the choice between value
// and reference, which an ordinary call would not notice. The lists are returned and set by const
// reference in both results.
static_assert(std::is_same_v<decltype(&Range::GetParentNodeID), long (Range::*)() const>);
static_assert(std::is_same_v<decltype(&Range::GetPropertyIDs), const LongList& (Range::*)() const>);
static_assert(std::is_same_v<decltype(&Range::PushPropertyIDs), void (Range::*)(const long&)>);
static_assert(std::is_same_v<decltype(&RangeXML::GetEndIndex), long (RangeXML::*)() const>);
static_assert(std::is_same_v<decltype(&RangeResult::GetObjectIDs), const LongList& (RangeResult::*)() const>);
static_assert(std::is_same_v<decltype(&RangeResult::SetObjectIDs), void (RangeResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeResult::PushNodeSizes), void (RangeResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&RangeResult::GetNodeIDs), const LongList& (RangeResult::*)() const>);
static_assert(std::is_same_v<decltype(&RangeResult::SetNodeIDs), void (RangeResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeResult::GetStrings), const TextList& (RangeResult::*)() const>);
static_assert(std::is_same_v<decltype(&RangeResult::PushStrings), void (RangeResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&RangeResult::SetNumbers), void (RangeResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeXMLResult::GetXMLStrings), const TextList& (RangeXMLResult::*)() const>);
static_assert(std::is_same_v<decltype(&RangeXMLResult::SetXMLStrings), void (RangeXMLResult::*)(const TextList&)>);
static_assert(std::is_same_v<decltype(&RangeResult::SetNodeObjectIDs), void (RangeResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeResult::SetNodeSizes), void (RangeResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeResult::SetStrings), void (RangeResult::*)(const TextList&)>);
static_assert(std::is_same_v<decltype(&RangeXMLResult::SetObjectIDs), void (RangeXMLResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeXMLResult::SetNodeObjectIDs), void (RangeXMLResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeXMLResult::SetNodeIDs), void (RangeXMLResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&RangeXMLResult::SetNodeSizes), void (RangeXMLResult::*)(const LongList&)>);
// The tables write the type as a bare number in places such as Long(0, 2) and
// ResultOfType<RangeResult>(2), but construct requests with the named constants. This line ties
// the two spellings together, so renumbering a constant stops the build before the tables
// disagree.
static_assert(Range::Type1 == 1 && Range::Type2 == 2 && RangeXML::Type1 == 1 && RangeXML::Type2 == 2);

TEST(LibraryMultiLevelRanges, Identity)
{
    // Plain and XML variants have their own identifiers although their requests carry the same
    // fields. Every row must pair the name, the identifier and the ReadId instantiation of one
    // class.
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync",
         "{11387B03-631C-4F4B-B610-B64AA5E7AA1E}",
         ReadId<Range>},
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSyncResult",
         "{0F7FBA82-B749-41EB-9A87-417F535003A7}",
         ReadId<RangeResult>},
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync",
         "{83655FB6-634E-4064-9F1F-B8F05E1B5B49}",
         ReadId<RangeXML>},
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSyncResult",
         "{8175B872-E86B-4E68-918D-1DB771CFCA35}",
         ReadId<RangeXMLResult>},
    });
}

// The order is that of the constructor arguments after the type, and also that of the bag keys 10
// to 14. Both requests use this one list, so a change of argument order in either of them needs a
// separate list.
const std::vector<std::string> kRequestArguments{"ViewID", "ParentNodeID", "StartIndex", "EndIndex", "PropertyIDs"};

TEST(LibraryMultiLevelRanges, Requests)
{
    // Compared with a flat range, the parent node takes key 11 and pushes start, end and
    // properties on to 12, 13 and 14. Types 1 and 2 are expected to carry the same request fields,
    // so their rows differ only in the type value. Type 3 has no script call but keeps its fields
    // in the bag.
    const Case<Range> plain[] = {
        {.name = "type 2",
         .make =
             [] {
                 // The distinct values trace each argument to its key: view 3 to 10, parent 7 to
                 // 11, start 0 to 12, end 9 to 13 and the list to 14. In the script call the type
                 // 2 comes first and the list is one nested array.
                 return Range(Range::Type2, 3, 7, 0, 9, {1, 2});
             },
         .bag = {Long(0, 2), Long(10, 3), Long(11, 7), Long(12, 0), Long(13, 9), Vector(14, VT_I4, {1, 2})},
         .script = Constructed(kRangeTag, {2, 3, 7, 0, 9, Array({1, 2})}),
         .argumentNames = kRequestArguments},
        {.name = "type 1",
         .make =
             [] {
                 return Range(Range::Type1, 3, 7, 0, 9, {1, 2});
             },
         .bag = {Long(0, 1), Long(10, 3), Long(11, 7), Long(12, 0), Long(13, 9), Vector(14, VT_I4, {1, 2})},
         .script = Constructed(kRangeTag, {1, 3, 7, 0, 9, Array({1, 2})}),
         .argumentNames = kRequestArguments},
        {.name = "type 1 without properties, one pushed",
         .make =
             [] {
                 // Leaving out the property list must give an empty one, so the single push
                 // results in exactly {5} and not in an extra element behind some default.
                 Range m(Range::Type1, 3, 7, 1, 2);
                 m.PushPropertyIDs(5);
                 return m;
             },
         .bag = {Long(0, 1), Long(10, 3), Long(11, 7), Long(12, 1), Long(13, 2), Vector(14, VT_I4, {5})},
         .script = Constructed(kRangeTag, {1, 3, 7, 1, 2, Array({5})}),
         .argumentNames = kRequestArguments},
        {.name = "type 3",
         .make = [] { return Retyped(Range(Range::Type2, 3, 7, 0, 9, {1}), 3); },
         .bag = {Long(0, 3), Long(10, 3), Long(11, 7), Long(12, 0), Long(13, 9), Vector(14, VT_I4, {1})}},
        {.name = "default",
         .make = [] { return Range(); },
         .bag = {Long(0, -1), Long(10, 0), Long(11, 0), Long(12, 0), Long(13, 0), Vector(14, VT_EMPTY, {})}},
    };
    RunCases(plain, {.constructors = kConstructors});
    // The type 2 row omits the properties, which gives a VT_EMPTY vector in the bag but an empty
    // array as the sixth script argument. The type 1 row uses a view of -1 and a parent of 0, so
    // negative and zero identifiers must pass through unchanged.
    const Case<RangeXML> xml[] = {
        {.name = "type 2",
         .make = [] { return RangeXML(RangeXML::Type2, 3, 7, 0, 9); },
         .bag = {Long(0, 2), Long(10, 3), Long(11, 7), Long(12, 0), Long(13, 9), Vector(14, VT_EMPTY, {})},
         .script = Constructed(kRangeXMLTag, {2, 3, 7, 0, 9, Array({})}),
         .argumentNames = kRequestArguments},
        {.name = "type 1",
         .make = [] { return RangeXML(RangeXML::Type1, -1, 0, 5, 6, {8}); },
         .bag = {Long(0, 1), Long(10, -1), Long(11, 0), Long(12, 5), Long(13, 6), Vector(14, VT_I4, {8})},
         .script = Constructed(kRangeXMLTag, {1, -1, 0, 5, 6, Array({8})}),
         .argumentNames = kRequestArguments},
        {.name = "default",
         .make = [] { return RangeXML(); },
         .bag = {Long(0, -1), Long(10, 0), Long(11, 0), Long(12, 0), Long(13, 0), Vector(14, VT_EMPTY, {})}},
    };
    RunCases(xml, {.constructors = kConstructors});
}

template <class R> std::vector<Accessor<R>> TestedAccessors()
{
    // Three lists with a getter, a setter and a push each give nine rows. The push rows expect the
    // same "Unable to set" text as the setters, so there is no wording of its own for them. Node
    // identifiers, texts and numbers are left out because their accessors work without regard to
    // the type. The template lets both result classes share the table, which requires them to keep
    // the same method names.
    return {
        {"Unable to get ObjectIDs.", [](R& m) { m.GetObjectIDs(); }},
        {"Unable to set ObjectIDs.", [](R& m) { m.SetObjectIDs({1}); }},
        {"Unable to set ObjectIDs.", [](R& m) { m.PushObjectIDs(1); }},
        {"Unable to get NodeObjectIDs.", [](R& m) { m.GetNodeObjectIDs(); }},
        {"Unable to set NodeObjectIDs.", [](R& m) { m.SetNodeObjectIDs({1}); }},
        {"Unable to set NodeObjectIDs.", [](R& m) { m.PushNodeObjectIDs(1); }},
        {"Unable to get NodeSizes.", [](R& m) { m.GetNodeSizes(); }},
        {"Unable to set NodeSizes.", [](R& m) { m.SetNodeSizes({1}); }},
        {"Unable to set NodeSizes.", [](R& m) { m.PushNodeSizes(1); }},
    };
}

TEST(LibraryMultiLevelRanges, Result)
{
    const auto all = TestedAccessors<RangeResult>();
    // Unlike a flat result, the bag here depends on the type. Type 1 has the object list under key
    // 10, type 2 has node objects under 11 and node sizes under 13, and both have texts and
    // numbers under 14 and 15. Other types have just the type, code and text, with no empty
    // vectors. The carries entry names the type-dependent lists of a row and has to agree with its
    // bag.
    const Case<RangeResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 RangeResult r = ResultOfType<RangeResult>(1, 0, "ok");
                 r.SetObjectIDs({1});
                 r.PushObjectIDs(2);
                 // The node identifiers are set but appear in neither the bag nor the script
                 // object expected below. The call is there to show that filling this list does
                 // not add a field to the message.
                 r.SetNodeIDs({4, 5});
                 r.SetStrings({L"s"});
                 r.PushNumbers(6);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {1, 2}), Vector(14, VT_BSTR, {"s"}), Vector(15, VT_I4, {6})}),
         .script = ResultObject(kRangeResultTag,
                                1,
                                0,
                                "ok",
                                {{"ObjectIDs", Array({1, 2})}, {"Strings", Array({"s"})}, {"Numbers", Array({6})}}),
         .carries = {"ObjectIDs"}},
        {.name = "type 2",
         .make =
             [] {
                 // Type 2 combines {3} and a pushed 4 into {3, 4} under key 11. The keys then jump
                 // from 11 to 13, because node identifiers are not written. The object list is
                 // also absent, rather than present and empty.
                 RangeResult r = ResultOfType<RangeResult>(2);
                 r.SetNodeObjectIDs({3});
                 r.PushNodeObjectIDs(4);
                 r.SetNodeSizes({10, 20});
                 r.PushStrings(L"t");
                 r.SetNumbers({7});
                 return r;
             },
         .bag = ResultBag(2,
                          0,
                          "",
                          {Vector(11, VT_I4, {3, 4}),
                           Vector(13, VT_I4, {10, 20}),
                           Vector(14, VT_BSTR, {"t"}),
                           Vector(15, VT_I4, {7})}),
         .script = ResultObject(kRangeResultTag,
                                2,
                                0,
                                "",
                                {{"NodeObjectIDs", Array({3, 4})},
                                 {"NodeSizes", Array({10, 20})},
                                 {"Strings", Array({"t"})},
                                 {"Numbers", Array({7})}}),
         .carries = {"NodeObjectIDs", "NodeSizes"}},
        {.name = "type 3", .make = [] { return ResultOfType<RangeResult>(3, 1, "e"); }, .bag = ResultBag(3, 1, "e")},
        {.name = "default", .make = [] { return RangeResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(
        cases,
        {.constructors = kConstructors,
         .accessors = all,
         .file =
             "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeSync.cpp"});
}

TEST(LibraryMultiLevelRanges, XMLResult)
{
    const auto all = TestedAccessors<RangeXMLResult>();
    // The XML result follows the same split by type, but a single VT_BSTR list under key 14
    // replaces the texts and numbers, and key 15 is not used. Type 0 counts as a type without
    // lists, exactly like the -1 of a default result.
    const Case<RangeXMLResult> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 RangeXMLResult r = ResultOfType<RangeXMLResult>(1);
                 r.PushObjectIDs(1);
                 r.SetXMLStrings({L"<a/>"});
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_I4, {1}), Vector(14, VT_BSTR, {"<a/>"})}),
         .script =
             ResultObject(kRangeXMLResultTag, 1, 0, "", {{"ObjectIDs", Array({1})}, {"XMLStrings", Array({"<a/>"})}}),
         .carries = {"ObjectIDs"}},
        {.name = "type 2",
         .make =
             [] {
                 // All three lists are filled by push alone, so each must start from empty. The
                 // character outside ASCII checks the conversion from the wide text to the
                 // expected bag and script values.
                 RangeXMLResult r = ResultOfType<RangeXMLResult>(2);
                 r.PushNodeObjectIDs(3);
                 r.PushNodeSizes(4);
                 r.PushXMLStrings(L"<n>\u00fc</n>");
                 return r;
             },
         .bag = ResultBag(
             2, 0, "", {Vector(11, VT_I4, {3}), Vector(13, VT_I4, {4}), Vector(14, VT_BSTR, {"<n>\u00fc</n>"})}),
         .script = ResultObject(
             kRangeXMLResultTag,
             2,
             0,
             "",
             {{"NodeObjectIDs", Array({3})}, {"NodeSizes", Array({4})}, {"XMLStrings", Array({"<n>\u00fc</n>"})}}),
         .carries = {"NodeObjectIDs", "NodeSizes"}},
        {.name = "type 0", .make = [] { return ResultOfType<RangeXMLResult>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return RangeXMLResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(
        cases,
        {.constructors = kConstructors,
         .accessors = all,
         .file =
             "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetMultiLevelViewMetadataRangeXMLSync.cpp"});
}

TEST(LibraryMultiLevelRanges, UntestedAccessorsWorkForEveryType)
{
    // The default result has type -1, for which the type-dependent accessors have no list. Texts,
    // numbers and node identifiers can still be written and read back. GetMessageInfo must also
    // return S_OK in this state, so stored values that the type does not carry do not make writing
    // fail.
    RangeResult r;
    r.PushStrings(L"a");
    r.PushNumbers(1);
    r.PushNodeIDs(2);
    EXPECT_EQ(r.GetStrings(), (TextList{L"a"}));
    EXPECT_EQ(r.GetNumbers(), (LongList{1}));
    EXPECT_EQ(r.GetNodeIDs(), (LongList{2}));
    std::string name;
    OwnedBag bag;
    EXPECT_EQ(r.GetMessageInfo(bag.info, name), S_OK);
}

TEST(LibraryMultiLevelRanges, NodeIDsTravelOnlyWithCopies)
{
    RangeResult r = ResultOfType<RangeResult>(2);
    r.SetNodeIDs({4, 5});

    // CopyTo returns the new message through a raw pointer. The unique_ptr takes ownership at
    // once, so the copy is deleted when the test ends, also if a later line throws.
    Tarsel::CTarselMessage* raw = nullptr;
    r.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // The copy comes back as the base class, and the cast to a reference checks its real class:
    // std::bad_cast would be thrown if it were not a RangeResult. The node list must be {4, 5},
    // although the message tables show that it is not part of the bag.
    EXPECT_EQ(dynamic_cast<RangeResult&>(*copy).GetNodeIDs(), (LongList{4, 5}));
    EXPECT_EQ(RangeResult(r).GetNodeIDs(), (LongList{4, 5}));
    RangeXMLResult xml = ResultOfType<RangeXMLResult>(1);
    xml.SetNodeIDs({6});
    // Declaring the target first and assigning on the next line is needed to reach the assignment
    // operator. Written as one statement, it would call the copy constructor, which the line above
    // already covers for the plain result.
    RangeXMLResult assigned;
    assigned = xml;
    EXPECT_EQ(assigned.GetNodeIDs(), (LongList{6}));

    OwnedBag bag;
    // The bag is filled by hand to include key 12, which the message does not write itself. Key 0
    // makes it type 2, keys 1 and 2 hold the code and text, and keys 11 and 13 hold the lists that
    // this type reads.
    bag.info.AddLongValue(0, 2);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    bag.info.AddLongVector(11, {1});
    bag.info.AddLongVector(12, {9, 9});
    bag.info.AddLongVector(13, {2});
    RangeResult received;
    // Presetting {1} tells the possible outcomes apart: {9, 9} would mean key 12 was read, an
    // empty list that it was cleared. The expected {1} shows that receiving leaves the list alone,
    // while the neighbouring keys 11 and 13 are read as usual.
    received.SetNodeIDs({1});
    EXPECT_EQ(received.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(received.GetNodeIDs(), (LongList{1}));
    EXPECT_EQ(received.GetNodeObjectIDs(), (LongList{1}));
    EXPECT_EQ(received.GetNodeSizes(), (LongList{2}));
}

TEST(LibraryMultiLevelRanges, ScriptObjects)
{
    // Type 2 reads no ObjectIDs, even when the object has them.
    RangeResult r = ResultOfType<RangeResult>(1);
    // The lists are filled while the type is still 1, the type that carries them. They act as a
    // marker, since the script object below offers {9} under the same name.
    r.SetObjectIDs({1, 2});
    FromScript(r,
               Plain({{"msgType", 2},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"ObjectIDs", Array({9})},
                      {"NodeObjectIDs", Array({3})},
                      {"NodeSizes", Array({4})},
                      {"Strings", Array({})},
                      {"Numbers", Array({})}}));
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetNodeObjectIDs(), (LongList{3}));
    // The object list does not belong to type 2, so the type is set back to 1 before the getter is
    // called. Getting {1, 2} shows that the {9} was skipped and that the old list survived the
    // change of type unseen.
    EXPECT_EQ(Retyped(r, 1).GetObjectIDs(), (LongList{1, 2}));

    // An array replaces the list.
    Range request(Range::Type1, 3, 7, 0, 9, {1, 2});
    // The request starts with {1, 2} and reads {7}. The result must be {7} and not {1, 2, 7}, so
    // reading from a script differs from Push, which appends.
    FromScript(request,
               Plain({{"msgType", 1},
                      {"ViewID", 3},
                      {"ParentNodeID", 7},
                      {"StartIndex", 0},
                      {"EndIndex", 9},
                      {"PropertyIDs", Array({7})}}));
    EXPECT_EQ(request.GetPropertyIDs(), (LongList{7}));

    // An unknown type reads nothing after the type.
    FromScript(request, Plain({{"msgType", 3}, {"ViewID", 1}, {"PropertyIDs", Array({})}}));
    // The object offers view 1 and an empty array, but the view stays 3 and the list stays {7}
    // from the previous read. The two reads must run in this order, because the second check
    // relies on what the first one left behind.
    EXPECT_EQ(request.GetViewID(), 3);
    EXPECT_EQ(request.GetPropertyIDs(), (LongList{7}));
}

}  // namespace
