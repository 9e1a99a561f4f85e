// Play-queue reads and notices: metadata of the item now playing and of a range
// of entries, the queue's size, and the notices of a changed item and view.
#include "MessageTestDriver.h"

#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync.h"
#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync.h"
#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync.h"
#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicGetPlayQueueSizeSync.h"
#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using NowPlaying = CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync;
using NowPlayingResult = CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult;
using Range = CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync;
using RangeResult = CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult;
using Size = CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync;
using SizeResult = CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult;
using ItemChanged = CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync;
using ViewChanged = CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync;

// All eight script names of this file stand in one list, and each RunCases call gets the whole
// list even though its table builds objects of one class. The three reads have a request and a
// ByType result; the two notices have no result.
const std::vector<std::string> kConstructors{
    "PlaybackAppLogicGetNowPlayingItemMetadataSync",
    "PlaybackAppLogicGetNowPlayingItemMetadataSyncResultByType",
    "PlaybackAppLogicGetPlayQueueMetadataRangeSync",
    "PlaybackAppLogicGetPlayQueueMetadataRangeSyncResultByType",
    "PlaybackAppLogicGetPlayQueueSizeSync",
    "PlaybackAppLogicGetPlayQueueSizeSyncResultByType",
    "PlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync",
    "PlaybackAppLogicPlayQueueViewChangedNotifyAsync",
};

// Signatures are checked at compile time, so a getter that began to return its list by value would
// stop the build here.
static_assert(std::is_same_v<decltype(&NowPlaying::GetPropertyIDs), const std::vector<long>& (NowPlaying::*)() const>);
static_assert(std::is_same_v<decltype(&NowPlaying::PushPropertyIDs), void (NowPlaying::*)(const long&)>);
static_assert(std::is_same_v<decltype(&NowPlayingResult::GetEntryID), long (NowPlayingResult::*)() const>);
// Strings has three ways in and out: a getter by const reference, a setter that takes a whole list
// and a push for one string. The result test below uses both writers on one object.
static_assert(std::is_same_v<decltype(&NowPlayingResult::GetStrings),
                             const std::vector<std::wstring>& (NowPlayingResult::*)() const>);
static_assert(std::is_same_v<decltype(&NowPlayingResult::SetStrings),
                             void (NowPlayingResult::*)(const std::vector<std::wstring>&)>);
static_assert(
    std::is_same_v<decltype(&NowPlayingResult::PushStrings), void (NowPlayingResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Range::GetStartIndex), long (Range::*)() const>);
static_assert(std::is_same_v<decltype(&Range::GetPropertyIDs), const std::vector<long>& (Range::*)() const>);
// The range result holds lists where the result for the playing item holds one EntryID and one
// ObjectID, hence the plural names and the vector types.
static_assert(std::is_same_v<decltype(&RangeResult::GetEntryIDs), const std::vector<long>& (RangeResult::*)() const>);
static_assert(std::is_same_v<decltype(&RangeResult::SetNumbers), void (RangeResult::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&RangeResult::PushObjectIDs), void (RangeResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&SizeResult::SetSize), void (SizeResult::*)(long)>);
static_assert(std::is_same_v<decltype(&ItemChanged::GetPlaylistEntryID), long (ItemChanged::*)() const>);
static_assert(std::is_same_v<decltype(&ViewChanged::GetSize), long (ViewChanged::*)() const>);
// The two types differ in content: type 1 carries three IDs, type 2 carries none.
static_assert(ItemChanged::Type1 == 1 && ItemChanged::Type2 == 2);

// Eight classes, each with its own name and GUID. The long names differ in few words, so a GUID
// copied from a neighbouring class is an easy slip, and it would fail here.
TEST(PlaybackAppLogicPlayQueueReads, Identity)
{
    ExpectIdentities({
        {"CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSync",
         "{3CAB6303-2AC0-4634-8F5B-A845ED6CF10C}",
         ReadId<NowPlaying>},
        {"CTarselMessagePlaybackAppLogicGetNowPlayingItemMetadataSyncResult",
         "{5BF22453-9ECF-45D6-A6AC-0BA255BB19A9}",
         ReadId<NowPlayingResult>},
        {"CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSync",
         "{049381AF-D67D-4A22-BC6E-D64AF23B447A}",
         ReadId<Range>},
        {"CTarselMessagePlaybackAppLogicGetPlayQueueMetadataRangeSyncResult",
         "{721A1D91-FC2F-4C60-B489-023ED3E93DBC}",
         ReadId<RangeResult>},
        {"CTarselMessagePlaybackAppLogicGetPlayQueueSizeSync", "{416F777D-6886-4C3F-9D1B-A5E285A22DF2}", ReadId<Size>},
        {"CTarselMessagePlaybackAppLogicGetPlayQueueSizeSyncResult",
         "{31971933-9D62-4FBD-B825-768BF5C04961}",
         ReadId<SizeResult>},
        {"CTarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync",
         "{76420AFE-8459-428E-A583-FB6685E92CBF}",
         ReadId<ItemChanged>},
        {"CTarselMessagePlaybackAppLogicPlayQueueViewChangedNotifyAsync",
         "{B21BA47D-E519-432F-BD83-28A20146E87B}",
         ReadId<ViewChanged>},
    });
}

// Neither of these two classes looks at its type when it writes its fields, so the RunCases calls
// need no accessor list. The request has PropertyIDs under key 10. The result has EntryID,
// ObjectID, Strings and Numbers under keys 10 to 13.
TEST(PlaybackAppLogicPlayQueueReads, NowPlaying)
{
    const std::string tag = "PlaybackAppLogicGetNowPlayingItemMetadataSync";
    // An empty PropertyIDs list is still written, as VT_EMPTY under key 10, and appears in the
    // script form as an empty array. Even the default object with type -1 writes that key.
    const Case<NowPlaying> requests[] = {
        {.name = "type 1 with properties",
         .make =
             [] {
                 // The braces hold property IDs, which keep their order: {3, 5} becomes a VT_I4
                 // array with 3 first.
                 return NowPlaying(NowPlaying::Type1, {3, 5});
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {3, 5})},
         .script = Constructed(tag, {1, Array({3, 5})}),
         .argumentNames = {"PropertyIDs"}},
        {.name = "type 1, properties pushed",
         .make =
             [] {
                 // The constructor with the type alone leaves the list empty, and the push then
                 // makes it {8}. The outcome has the same form as a list given to the constructor.
                 NowPlaying m(NowPlaying::Type1);
                 m.PushPropertyIDs(8);
                 return m;
             },
         .bag = {Long(0, 1), Vector(10, VT_I4, {8})},
         .script = Constructed(tag, {1, Array({8})}),
         .argumentNames = {"PropertyIDs"}},
        {.name = "type 1 without properties",
         .make = [] { return NowPlaying(NowPlaying::Type1); },
         .bag = {Long(0, 1), Vector(10, VT_EMPTY, {})},
         .script = Constructed(tag, {1, Array({})}),
         .argumentNames = {"PropertyIDs"}},
        {.name = "type 2 still writes key 10",
         .make = [] { return Retyped(NowPlaying(NowPlaying::Type1, {4}), 2); },
         .bag = {Long(0, 2), Vector(10, VT_I4, {4})}},
        {.name = "default", .make = [] { return NowPlaying(); }, .bag = {Long(0, -1), Vector(10, VT_EMPTY, {})}},
    };
    RunCases(requests, {.constructors = kConstructors});

    const std::string resultTag = "PlaybackAppLogicGetNowPlayingItemMetadataSyncResultByType";
    // The result's fields are unguarded too. Unset numbers are written as 0 and empty lists as
    // VT_EMPTY, so a result bag of this class has all four keys whatever was filled in.
    const Case<NowPlayingResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 // Type 1, code 0 and text "ok" make up the common part; the setters after it fill
                 // the class's own fields.
                 NowPlayingResult r = ResultOfType<NowPlayingResult>(1, 0, "ok");
                 // EntryID and ObjectID get neighbouring but different values, 21 and 22, so that
                 // swapped keys would be seen.
                 r.SetEntryID(21);
                 r.SetObjectID(22);
                 // The empty second string has to survive as an element of its own; dropping it
                 // would shift the strings behind it.
                 r.SetStrings({L"Caf\u00e9 \u266b", L""});
                 // A push after a set appends: two strings and one more give three, with the
                 // pushed one last.
                 r.PushStrings(L"Tr\u00e4ume");
                 r.SetNumbers({-1});
                 // Same rule for numbers: {-1} and then 240 give {-1, 240}. The negative value
                 // shows that the elements are signed.
                 r.PushNumbers(240);
                 return r;
             },
         .bag = ResultBag(1,
                          0,
                          "ok",
                          {Long(10, 21),
                           Long(11, 22),
                           Vector(12, VT_BSTR, {"Caf\u00e9 \u266b", "", "Tr\u00e4ume"}),
                           Vector(13, VT_I4, {-1, 240})}),
         .script = ResultObject(resultTag,
                                1,
                                0,
                                "ok",
                                {{"EntryID", 21},
                                 {"ObjectID", 22},
                                 {"Strings", Array({"Caf\u00e9 \u266b", "", "Tr\u00e4ume"})},
                                 {"Numbers", Array({-1, 240})}})},
        {.name = "type 5 still writes every field",
         .make =
             [] {
                 // ObjectID and Strings are left alone on purpose. The bag then has 0 under key 11
                 // and VT_EMPTY under key 12, next to the EntryID and the number that were set.
                 NowPlayingResult r = ResultOfType<NowPlayingResult>(5);
                 r.SetEntryID(1);
                 r.PushNumbers(2);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Long(10, 1), Long(11, 0), Vector(12, VT_EMPTY, {}), Vector(13, VT_I4, {2})})},
        {.name = "default",
         .make = [] { return NowPlayingResult(); },
         .bag = ResultBag(-1, 0, "", {Long(10, 0), Long(11, 0), Vector(12, VT_EMPTY, {}), Vector(13, VT_EMPTY, {})})},
    };
    RunCases(results, {.constructors = kConstructors});
}

// Like the read of the playing item, this pair writes its fields whatever the type is. The request
// asks by StartIndex, EndIndex and PropertyIDs under keys 10 to 12, and the result answers with
// four lists under keys 10 to 13.
TEST(PlaybackAppLogicPlayQueueReads, Range)
{
    const std::string tag = "PlaybackAppLogicGetPlayQueueMetadataRangeSync";
    // The two indexes are written even when they are 0, as the default case shows. Retyping a
    // request to 2 changes key 0 and nothing else.
    const Case<Range> requests[] = {
        {.name = "type 1 without properties",
         .make = [] { return Range(Range::Type1, 2, 9); },
         .bag = {Long(0, 1), Long(10, 2), Long(11, 9), Vector(12, VT_EMPTY, {})},
         .script = Constructed(tag, {1, 2, 9, Array({})}),
         .argumentNames = {"StartIndex", "EndIndex", "PropertyIDs"}},
        {.name = "type 1 with properties",
         .make =
             [] {
                 // An EndIndex of -1 passes through unchanged; the message does not check it
                 // against StartIndex.
                 return Range(Range::Type1, 0, -1, {7, 6});
             },
         .bag = {Long(0, 1), Long(10, 0), Long(11, -1), Vector(12, VT_I4, {7, 6})},
         .script = Constructed(tag, {1, 0, -1, Array({7, 6})}),
         .argumentNames = {"StartIndex", "EndIndex", "PropertyIDs"}},
        {.name = "type 2 still writes its fields",
         .make = [] { return Retyped(Range(Range::Type1, 2, 9, {1}), 2); },
         .bag = {Long(0, 2), Long(10, 2), Long(11, 9), Vector(12, VT_I4, {1})}},
        {.name = "default",
         .make = [] { return Range(); },
         .bag = {Long(0, -1), Long(10, 0), Long(11, 0), Vector(12, VT_EMPTY, {})}},
    };
    RunCases(requests, {.constructors = kConstructors});

    const std::string resultTag = "PlaybackAppLogicGetPlayQueueMetadataRangeSyncResultByType";
    // The result does not keep its lists equally long: in the first case three entry IDs and three
    // object IDs stand beside one string and one number, and the bag repeats exactly that. Code
    // that walks the lists in parallel has to check their lengths itself.
    const Case<RangeResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 RangeResult r = ResultOfType<RangeResult>(1);
                 // Set and then push gives {1, 2} followed by 3.
                 r.SetEntryIDs({1, 2});
                 r.PushEntryIDs(3);
                 r.PushObjectIDs(11);
                 // Setting replaces what was pushed before: the 11 is gone and the bag holds {10,
                 // 20, 30}. With the two calls swapped, 11 would be the last of four elements.
                 r.SetObjectIDs({10, 20, 30});
                 // A push works on a list that was never set and makes it a list of one.
                 r.PushStrings(L"eins");
                 r.SetNumbers({4});
                 return r;
             },
         .bag = ResultBag(1,
                          0,
                          "",
                          {Vector(10, VT_I4, {1, 2, 3}),
                           Vector(11, VT_I4, {10, 20, 30}),
                           Vector(12, VT_BSTR, {"eins"}),
                           Vector(13, VT_I4, {4})}),
         .script = ResultObject(resultTag,
                                1,
                                0,
                                "",
                                {{"EntryIDs", Array({1, 2, 3})},
                                 {"ObjectIDs", Array({10, 20, 30})},
                                 {"Strings", Array({"eins"})},
                                 {"Numbers", Array({4})}})},
        {.name = "from its request",
         .make =
             [] {
                 // Only the type passes from request to result. The indexes 1 and 2 do not appear
                 // in the expected bag, and the four lists start empty but are still written.
                 Range request(Range::Type1, 1, 2);
                 return RangeResult(request);
             },
         .bag = ResultBag(
             1,
             0,
             "",
             {Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {}), Vector(13, VT_EMPTY, {})}),
         .script = ResultObject(
             resultTag,
             1,
             0,
             "",
             {{"EntryIDs", Array({})}, {"ObjectIDs", Array({})}, {"Strings", Array({})}, {"Numbers", Array({})}})},
        {.name = "default",
         .make = [] { return RangeResult(); },
         .bag = ResultBag(
             -1,
             0,
             "",
             {Vector(10, VT_EMPTY, {}), Vector(11, VT_EMPTY, {}), Vector(12, VT_EMPTY, {}), Vector(13, VT_EMPTY, {})})},
    };
    RunCases(results, {.constructors = kConstructors});
}

// A bag with a gap fails at the gap. What was read before it stays in the message, and what comes
// after it is not read, even if it is there.
TEST(PlaybackAppLogicPlayQueueReads, RangeRequestBagStopsAtAMissingIndex)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    // Key 10 is present and key 11, the EndIndex, is left out, so the failure falls between two
    // fields that the bag does have.
    bag.info.AddLongValue(10, 4);
    // This list is here to prove the stop: PropertyIDs stays empty below although the bag offers
    // {9}.
    bag.info.AddLongVector(12, {9});
    Range m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetStartIndex(), 4);
    EXPECT_TRUE(m.GetPropertyIDs().empty());
}

// The size request carries its type and nothing more, so the answer does all the work: one number
// under key 10, written for type 1 and just as well for types 3 and -1.
TEST(PlaybackAppLogicPlayQueueReads, Size)
{
    const Case<Size> requests[] = {
        {.name = "type 1",
         .make = [] { return Size(Size::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("PlaybackAppLogicGetPlayQueueSizeSync", {1})},
        {.name = "type 2", .make = [] { return Retyped(Size(), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return Size(); }, .bag = {Long(0, -1)}},
    };
    RunCases(requests, {.constructors = kConstructors});

    OwnedBag empty;
    Size size(Size::Type1);
    // With no field to read, an empty bag is accepted, even though it lacks key 0 as well. The
    // requests that need indexes answer E_FAIL when one of those is absent.
    EXPECT_EQ(size.SetMessageInfo(empty.info), S_OK);

    const std::string tag = "PlaybackAppLogicGetPlayQueueSizeSyncResultByType";
    // Size is not guarded by type: SetSize works on a result of type 3, and the value is written.
    // A default result writes 0 under key 10.
    const Case<SizeResult> results[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The text "q" and the size 42 take different paths, the text through the common
                 // part of the result and the size through the class's own key 10.
                 SizeResult r = ResultOfType<SizeResult>(1, 0, "q");
                 r.SetSize(42);
                 return r;
             },
         .bag = ResultBag(1, 0, "q", {Long(10, 42)}),
         .script = ResultObject(tag, 1, 0, "q", {{"Size", 42}})},
        {.name = "type 3",
         .make =
             [] {
                 SizeResult r = ResultOfType<SizeResult>(3);
                 r.SetSize(1);
                 return r;
             },
         .bag = ResultBag(3, 0, "", {Long(10, 1)})},
        {.name = "default", .make = [] { return SizeResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
    };
    RunCases(results, {.constructors = kConstructors});
}

// Unlike the other classes in this file, this notice guards its fields by type, so each getter is
// listed with the error it reports. There are no setter entries, and the values come in through
// the constructor, a bag or a script object.
const std::vector<Accessor<ItemChanged>> kItemChangedAccessors{
    {"Unable to get ObjectID.", [](ItemChanged& m) { m.GetObjectID(); }},
    {"Unable to get ViewID.", [](ItemChanged& m) { m.GetViewID(); }},
    {"Unable to get PlaylistEntryID.", [](ItemChanged& m) { m.GetPlaylistEntryID(); }},
};

// ObjectID, ViewID and PlaylistEntryID go under keys 10, 11 and 12, for type 1 alone. A type 2
// notice writes just its type.
TEST(PlaybackAppLogicPlayQueueReads, ItemChanged)
{
    const std::string tag = "PlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync";
    // The type 3 case starts as a type 1 notice with the IDs 1, 2 and 3. After retyping none of
    // them is written, because the current type decides and not the values still held.
    const Case<ItemChanged> cases[] = {
        {.name = "type 1",
         .make = [] { return ItemChanged(ItemChanged::Type1, 100, 200, 300); },
         .bag = {Long(0, 1), Long(10, 100), Long(11, 200), Long(12, 300)},
         .script = Constructed(tag, {1, 100, 200, 300}),
         .argumentNames = {"ObjectID", "ViewID", "PlaylistEntryID"},
         .carries = {"ObjectID", "ViewID", "PlaylistEntryID"}},
        {.name = "type 2",
         .make = [] { return ItemChanged(ItemChanged::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed(tag, {2})},
        {.name = "type 3",
         .make = [] { return Retyped(ItemChanged(ItemChanged::Type1, 1, 2, 3), 3); },
         .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return ItemChanged(); }, .bag = {Long(0, -1)}},
    };
    // Here the accessor list and the source path are passed as well, since the getters can throw.
    // The path is one string: the compiler joins the two adjacent literals.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kItemChangedAccessors,
              .file = "Messages/PlaybackAppLogicMessages/"
                      "TarselMessagePlaybackAppLogicCurrentlyPlayingItemChangedNotifyAsync.cpp"});

    // Three clearly different numbers tie each getter to its own constructor argument, in the
    // order object, view, playlist entry.
    const ItemChanged changed(ItemChanged::Type1, 100, 200, 300);
    EXPECT_EQ(changed.GetObjectID(), 100);
    EXPECT_EQ(changed.GetViewID(), 200);
    EXPECT_EQ(changed.GetPlaylistEntryID(), 300);
    const ItemChanged bare(ItemChanged::Type2);
    // For a type without IDs the getter throws instead of returning 0, so a caller has to look at
    // the type first.
    EXPECT_THROW(([&] { bare.GetObjectID(); })(), CTarselException);
}

// The same partial reading as for the range request, in a class whose getters are guarded. Since
// the type is read before the gap, the message counts as type 1 and the getters below answer
// instead of throwing.
TEST(PlaybackAppLogicPlayQueueReads, ItemChangedBagStopsAtAMissingField)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(10, 5);
    // Key 11, the ViewID, is left out while key 12 holds 7. PlaylistEntryID stays 0 below, so the
    // 7 was never taken.
    bag.info.AddLongValue(12, 7);
    ItemChanged m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetObjectID(), 5);
    EXPECT_EQ(m.GetPlaylistEntryID(), 0);
}

// This notice does not guard its fields: PlayQueueViewID and Size go under keys 10 and 11 for type
// 1, for a retyped 2 and for the default -1. Size has key 11 here but key 10 in the size result,
// so the keys of one class cannot be reused for another.
TEST(PlaybackAppLogicPlayQueueReads, ViewChanged)
{
    const std::string tag = "PlaybackAppLogicPlayQueueViewChangedNotifyAsync";
    const Case<ViewChanged> cases[] = {
        {.name = "type 1",
         .make = [] { return ViewChanged(ViewChanged::Type1, 8, 120); },
         .bag = {Long(0, 1), Long(10, 8), Long(11, 120)},
         .script = Constructed(tag, {1, 8, 120}),
         .argumentNames = {"PlayQueueViewID", "Size"}},
        {.name = "type 2 still writes keys 10 and 11",
         .make = [] { return Retyped(ViewChanged(ViewChanged::Type1, 8, 120), 2); },
         .bag = {Long(0, 2), Long(10, 8), Long(11, 120)}},
        {.name = "default", .make = [] { return ViewChanged(); }, .bag = {Long(0, -1), Long(10, 0), Long(11, 0)}},
    };
    // No accessor list is passed, in contrast to the item notice, because the fields of this class
    // do not depend on the type.
    RunCases(cases, {.constructors = kConstructors});
}

}  // namespace
