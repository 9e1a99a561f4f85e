// Multi-level view reads: child nodes, node size and the objects under a node.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync.h"

#include <cstring>
#include <type_traits>

using namespace TestDriver;

namespace {

using Children = CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync;
using ChildrenResult = CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult;
using NodeSize = CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync;
using NodeSizeResult = CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult;
using Objects = CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync;
using ObjectsResult = CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult;

using LongList = std::vector<long>;

// Script constructor names expected by the cases below. Each RunCases call in this file gets the
// whole list, whichever message it checks. Requests appear under their plain name and results
// under the name with ResultByType added, so a name used in a .script entry must be spelled
// exactly as it is here.
const std::vector<std::string> kConstructors{
    "LibraryAppLogicGetMultiLevelViewChildNodeIDsSync",
    "LibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResultByType",
    "LibraryAppLogicGetMultiLevelViewNodeSizeSync",
    "LibraryAppLogicGetMultiLevelViewNodeSizeSyncResultByType",
    "LibraryAppLogicGetMultiLevelViewObjectIDsSync",
    "LibraryAppLogicGetMultiLevelViewObjectIDsSyncResultByType",
};

// These checks compare whole member pointer types, so a changed return type, parameter or const
// stops the build. A plain call would hide such a change behind an implicit conversion. They also
// need each name to be declared in the class itself and not overloaded: an inherited member would
// have the base class in its pointer type.
static_assert(std::is_same_v<decltype(&Children::GetViewID), long (Children::*)() const>);
static_assert(std::is_same_v<decltype(&Children::GetParentNodeID), long (Children::*)() const>);
// The child list is handed out by const reference, so what a caller holds lasts no longer than the
// result object it came from.
static_assert(std::is_same_v<decltype(&ChildrenResult::GetChildNodeIDs), const LongList& (ChildrenResult::*)() const>);
static_assert(std::is_same_v<decltype(&ChildrenResult::SetChildNodeIDs), void (ChildrenResult::*)(const LongList&)>);
static_assert(std::is_same_v<decltype(&ChildrenResult::PushChildNodeIDs), void (ChildrenResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&NodeSize::GetNodeID), long (NodeSize::*)() const>);
static_assert(std::is_same_v<decltype(&NodeSizeResult::GetSize), long (NodeSizeResult::*)() const>);
static_assert(std::is_same_v<decltype(&NodeSizeResult::SetSize), void (NodeSizeResult::*)(long)>);
static_assert(std::is_same_v<decltype(&Objects::GetNodeID), long (Objects::*)() const>);
// Unlike the child list, the object list is returned and taken by value. Making the two classes
// alike would break these assertions.
static_assert(std::is_same_v<decltype(&ObjectsResult::GetObjectIDs), LongList (ObjectsResult::*)() const>);
static_assert(std::is_same_v<decltype(&ObjectsResult::SetObjectIDs), void (ObjectsResult::*)(LongList)>);
static_assert(std::is_same_v<decltype(&ObjectsResult::PushObjectIDs), void (ObjectsResult::*)(const long&)>);

// ReadId is instantiated once per class, which lets unrelated message types share one table. Each
// row ties a class name and its GUID text to that reader.
TEST(LibraryMultiLevelViewReads, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSync",
         "{7DDCCB59-94F6-4BD3-9DFD-502BCE9A1A16}",
         ReadId<Children>},
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResult",
         "{978C0063-8A7E-48C8-B0A9-9711F7C18351}",
         ReadId<ChildrenResult>},
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSync",
         "{E7FBC855-75E8-4443-8CAC-B10CE94A160D}",
         ReadId<NodeSize>},
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewNodeSizeSyncResult",
         "{AD8BD330-CE14-487D-B7EC-27D4FA49F32B}",
         ReadId<NodeSizeResult>},
        // The object request and its result share one GUID.
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSync",
         "{FA9DB5FF-3732-40D7-A7DF-3227EE5DF615}",
         ReadId<Objects>},
        {"CTarselMessageLibraryAppLogicGetMultiLevelViewObjectIDsSyncResult",
         "{FA9DB5FF-3732-40D7-A7DF-3227EE5DF615}",
         ReadId<ObjectsResult>},
    });
}

// The three requests share one bag layout: key 0 holds the type, key 10 the view and key 11 the
// node. The fields are written whatever the type is, so a retyped message differs from the
// original in key 0 alone.
TEST(LibraryMultiLevelViewReads, Requests)
{
    // Children(Type1, 3, 8) must give 0=1, 10=3 and 11=8. Retyping it to 7 gives 0=7 and leaves 3
    // and 8 in place. A default message has type -1, not 0, and zero for both IDs. Just the type 1
    // case states a script form.
    const Case<Children> children[] = {
        {.name = "type 1",
         .make = [] { return Children(Children::Type1, 3, 8); },
         .bag = {Long(0, 1), Long(10, 3), Long(11, 8)},
         .script = Constructed("LibraryAppLogicGetMultiLevelViewChildNodeIDsSync", {1, 3, 8}),
         .argumentNames = {"ViewID", "ParentNodeID"}},
        {.name = "type 7",
         .make = [] { return Retyped(Children(Children::Type1, 3, 8), 7); },
         .bag = {Long(0, 7), Long(10, 3), Long(11, 8)}},
        {.name = "default", .make = [] { return Children(); }, .bag = {Long(0, -1), Long(10, 0), Long(11, 0)}},
    };
    RunCases(children, {.constructors = kConstructors});
    // Key 11 is the node itself here, where the child request has the parent node. The script
    // argument is therefore NodeID, not ParentNodeID, although the numbers in the bag look the
    // same.
    const Case<NodeSize> sizes[] = {
        {.name = "type 1",
         .make = [] { return NodeSize(NodeSize::Type1, 3, 8); },
         .bag = {Long(0, 1), Long(10, 3), Long(11, 8)},
         .script = Constructed("LibraryAppLogicGetMultiLevelViewNodeSizeSync", {1, 3, 8}),
         .argumentNames = {"ViewID", "NodeID"}},
        {.name = "type 2",
         .make = [] { return Retyped(NodeSize(NodeSize::Type1, 3, 8), 2); },
         .bag = {Long(0, 2), Long(10, 3), Long(11, 8)}},
        {.name = "default", .make = [] { return NodeSize(); }, .bag = {Long(0, -1), Long(10, 0), Long(11, 0)}},
    };
    RunCases(sizes, {.constructors = kConstructors});
    // The type 1 case uses a negative view and 0x7FFFFFFF, the largest signed 32-bit value, so a
    // sign or width lost on the way to the bag or the script would show. Type 0 is a separate case
    // because it is not the default type, which is -1.
    const Case<Objects> objects[] = {
        {.name = "type 1",
         .make = [] { return Objects(Objects::Type1, -3, 0x7FFFFFFF); },
         .bag = {Long(0, 1), Long(10, -3), Long(11, 0x7FFFFFFF)},
         .script = Constructed("LibraryAppLogicGetMultiLevelViewObjectIDsSync", {1, -3, 0x7FFFFFFF}),
         .argumentNames = {"ViewID", "NodeID"}},
        {.name = "type 0",
         .make = [] { return Retyped(Objects(Objects::Type1, 3, 8), 0); },
         .bag = {Long(0, 0), Long(10, 3), Long(11, 8)}},
        {.name = "default", .make = [] { return Objects(); }, .bag = {Long(0, -1), Long(10, 0), Long(11, 0)}},
    };
    RunCases(objects, {.constructors = kConstructors});
}

// Results put type, code and text in front of their own fields, and the payload starts at key 10.
// As with the requests, the payload is written for types that have no script form in these cases.
TEST(LibraryMultiLevelViewReads, Results)
{
    // An empty list is expected as a VT_EMPTY entry with no elements. The entry is neither left
    // out nor written as a VT_I4 array of length zero, as the default case shows.
    const Case<ChildrenResult> children[] = {
        {.name = "type 1",
         .make =
             [] {
                 ChildrenResult r = ResultOfType<ChildrenResult>(1, 0, "ok");
                 // The setter gives the list its first contents and the push adds to the end, so
                 // {4, 5} followed by 6 must come out as {4, 5, 6} in both bag and script.
                 r.SetChildNodeIDs({4, 5});
                 r.PushChildNodeIDs(6);
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Vector(10, VT_I4, {4, 5, 6})}),
         .script = ResultObject("LibraryAppLogicGetMultiLevelViewChildNodeIDsSyncResultByType",
                                1,
                                0,
                                "ok",
                                {{"ChildNodeIDs", Array({4, 5, 6})}})},
        {.name = "type 2 keeps the list in the bag",
         .make =
             [] {
                 // With just a type given, the code is 0 and the text empty, which is what the
                 // expected bag below spells out.
                 ChildrenResult r = ResultOfType<ChildrenResult>(2);
                 r.PushChildNodeIDs(6);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Vector(10, VT_I4, {6})})},
        {.name = "default",
         .make = [] { return ChildrenResult(); },
         .bag = ResultBag(-1, 0, "", {Vector(10, VT_EMPTY, {})})},
    };
    RunCases(children, {.constructors = kConstructors});
    // The size is a plain long at key 10, so a size that was never set appears as 0 and not as an
    // empty entry.
    const Case<NodeSizeResult> sizes[] = {
        {.name = "type 1",
         .make =
             [] {
                 NodeSizeResult r = ResultOfType<NodeSizeResult>(1);
                 r.SetSize(42);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 42)}),
         .script = ResultObject("LibraryAppLogicGetMultiLevelViewNodeSizeSyncResultByType", 1, 0, "", {{"Size", 42}})},
        {.name = "type 3",
         .make =
             [] {
                 // A result with code -1 and an unlisted type still carries its size: neither the
                 // code nor the type keeps 42 out of the bag.
                 NodeSizeResult r = ResultOfType<NodeSizeResult>(3, -1, "none");
                 r.SetSize(42);
                 return r;
             },
         .bag = ResultBag(3, -1, "none", {Long(10, 42)})},
        {.name = "from its request",
         .make =
             [] {
                 // A result built from a request takes over the request's type, here 1, and starts
                 // with code 0, empty text and size 0. The view 3 and node 8 do not appear in its
                 // bag.
                 NodeSize request(NodeSize::Type1, 3, 8);
                 return NodeSizeResult(request);
             },
         .bag = ResultBag(1, 0, "", {Long(10, 0)}),
         .script = ResultObject("LibraryAppLogicGetMultiLevelViewNodeSizeSyncResultByType", 1, 0, "", {{"Size", 0}})},
    };
    RunCases(sizes, {.constructors = kConstructors});
    const Case<ObjectsResult> objects[] = {
        {.name = "type 1",
         .make =
             [] {
                 ObjectsResult r = ResultOfType<ObjectsResult>(1);
                 // Set and then push again, this time through the setter that takes its list by
                 // value: {1} and 2 give {1, 2}.
                 r.SetObjectIDs({1});
                 r.PushObjectIDs(2);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Vector(10, VT_I4, {1, 2})}),
         .script = ResultObject(
             "LibraryAppLogicGetMultiLevelViewObjectIDsSyncResultByType", 1, 0, "", {{"ObjectIDs", Array({1, 2})}})},
        {.name = "default",
         .make = [] { return ObjectsResult(); },
         .bag = ResultBag(-1, 0, "", {Vector(10, VT_EMPTY, {})})},
    };
    RunCases(objects, {.constructors = kConstructors});
}

// Because request and result have the same GUID, the GUID alone cannot tell them apart and the
// name has to. Code that looks messages up must not drop the name for this pair.
TEST(LibraryMultiLevelViewReads, SharedGuidNamesDiffer)
{
    GUID requestId{}, resultId{};
    std::string requestName, resultName;
    Objects().GetMessageId(requestId, requestName);
    ObjectsResult().GetMessageId(resultId, resultName);
    // A GUID is 16 bytes without padding, so comparing the raw memory compares exactly its fields.
    EXPECT_EQ(std::memcmp(&requestId, &resultId, sizeof(GUID)), 0);
    EXPECT_NE(requestName, resultName);
}

// Each message is given known values before the script object is read, so that a field that was
// replaced can be told from one that was left alone.
TEST(LibraryMultiLevelViewReads, ScriptObjects)
{
    // An array replaces the list.
    ChildrenResult children = ResultOfType<ChildrenResult>(1);
    // If the script array were appended, the list would end as {1, 2, 7}. The expected {7} shows
    // that the old contents go.
    children.SetChildNodeIDs({1, 2});
    FromScript(children, Plain({{"msgType", 1}, {"Result", 0}, {"ResultString", ""}, {"ChildNodeIDs", Array({7})}}));
    EXPECT_EQ(children.GetChildNodeIDs(), (LongList{7}));

    // An unknown type reads the result code and string and nothing more.
    NodeSizeResult size = ResultOfType<NodeSizeResult>(1);
    // 42 stands against the 9 in the script object. Type 2 is taken over together with code 3 and
    // text "gone", but the size stays 42.
    size.SetSize(42);
    FromScript(size, Plain({{"msgType", 2}, {"Result", 3}, {"ResultString", "gone"}, {"Size", 9}}));
    EXPECT_EQ(size.GetType(), 2);
    EXPECT_EQ(size.GetResult(), 3);
    EXPECT_EQ(size.GetResultString(), "gone");
    EXPECT_EQ(size.GetSize(), 42);

    ObjectsResult objects = ResultOfType<ObjectsResult>(1);
    // The same rule holds for a list field: under type 2 the array {9} is ignored and {1, 2}
    // survives.
    objects.SetObjectIDs({1, 2});
    FromScript(objects, Plain({{"msgType", 2}, {"Result", 0}, {"ResultString", ""}, {"ObjectIDs", Array({9})}}));
    EXPECT_EQ(objects.GetObjectIDs(), (LongList{1, 2}));

    // A request follows the rule too. It adopts type 5 but keeps view 3 and node 8 instead of
    // taking the two 1s. The bag can show this because these requests write their IDs for any
    // type.
    Children request(Children::Type1, 3, 8);
    FromScript(request, Plain({{"msgType", 5}, {"ViewID", 1}, {"ParentNodeID", 1}}));
    EXPECT_EQ(BagOf(request), (std::vector<BagEntry>{Long(0, 5), Long(10, 3), Long(11, 8)}));
}

}  // namespace
