// Video request and its result, the video notice and the rendering-engine message.
#include "CopyOnlyAccess.h"
#include "MessageTestDriver.h"

#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicRenderingEngine.h"
#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicVideo.h"
#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicVideoNotify.h"

#include <climits>
#include <type_traits>

using namespace TestDriver;

namespace {

using Video = CTarselMessagePlaybackAppLogicVideo;
using VideoResult = CTarselMessagePlaybackAppLogicVideoResult;
using Notify = CTarselMessagePlaybackAppLogicVideoNotify;
using Engine = CTarselMessagePlaybackAppLogicRenderingEngine;

// The tags that the tests below expect in script constructions come from this list. The result's
// tag is PlaybackAppLogicVideoResultByType, not its class name without the prefix, so a tag can't
// be derived from the class.
const std::vector<std::string> kConstructors{"PlaybackAppLogicVideo",
                                             "PlaybackAppLogicVideoResultByType",
                                             "PlaybackAppLogicVideoNotify",
                                             "PlaybackAppLogicRenderingEngine"};

// The pointer-to-member types fix both the return type and the constness of each getter, so a
// change to either stops the build instead of converting silently in the comparisons below.
static_assert(std::is_same_v<decltype(&Video::GetWidth), long (Video::*)() const>);
// Handles are unsigned, unlike sizes and positions: the cases below use ULONG_MAX, which a signed
// getter would return as -1.
static_assert(std::is_same_v<decltype(&Video::GetHandle), unsigned long (Video::*)() const>);
static_assert(std::is_same_v<decltype(&Notify::GetHandle), unsigned long (Notify::*)() const>);
static_assert(std::is_same_v<decltype(&Notify::GetX), long (Notify::*)() const>);
static_assert(std::is_same_v<decltype(&Engine::GetURL), std::wstring (Engine::*)() const>);
static_assert(std::is_same_v<decltype(Video::Type4), Video::CTarselMessagePlaybackAppLogicVideoMisc2MessageType>);
// These numbers are what a message writes under key 0 of its bag, so renumbering an enumerator
// would change the stored form and not just a name.
static_assert(Video::Type1 == 1 && Video::Type2 == 2 && Video::Type3 == 3 && Video::Type4 == 4);
static_assert(Notify::Type1 == 1 && Notify::Type2 == 2 && Engine::Type4000 == 4000 && Engine::Type4001 == 4001);

TEST(PlaybackAppLogicVideo, Identity)
{
    // The names and ids are spelled out rather than taken from the classes, so a change in a class
    // can't alter its own expectation.
    ExpectIdentities({
        {"CTarselMessagePlaybackAppLogicVideo", "{6253C3B1-B87B-4E1C-9870-BF0223F5C31A}", ReadId<Video>},
        {"CTarselMessagePlaybackAppLogicVideoResult", "{373B4E78-5CC0-48A6-BBFD-28E2243C1580}", ReadId<VideoResult>},
        {"CTarselMessagePlaybackAppLogicVideoNotify", "{842E9BB9-5755-478D-B5AD-967D73D7FB59}", ReadId<Notify>},
        {"CTarselMessagePlaybackAppLogicRenderingEngine", "{D4F4EE51-3210-4239-BDD1-5C77DE51652D}", ReadId<Engine>},
    });
}

// Each text is paired with the getter it speaks of. The property named in the text is the one that
// a case lists under carries when its type holds that value.
const std::vector<Accessor<Video>> kVideoAccessors{
    {"Unable to get Width.", [](Video& m) { m.GetWidth(); }},
    {"Unable to get Height.", [](Video& m) { m.GetHeight(); }},
    {"Unable to get X.", [](Video& m) { m.GetX(); }},
    {"Unable to get Y.", [](Video& m) { m.GetY(); }},
    {"Unable to get Handle.", [](Video& m) { m.GetHandle(); }},
};

TEST(PlaybackAppLogicVideo, Request)
{
    const std::string tag = "PlaybackAppLogicVideo";
    // The constructor's order is not the order of the keys: X and Y come first but lie under 12
    // and 13, while Width and Height lie under 10 and 11. So (10, 20, 640, 480) must give 12=10,
    // 13=20, 10=640, 11=480. A handle has key 14. Type 5 is made from a type 2 message with handle
    // 7, yet its bag holds the type alone: the type decides which fields are written. A default
    // message has type -1.
    const Case<Video> cases[] = {
        {.name = "1: position before size",
         .make = [] { return Video(Video::Type1, 10, 20, 640, 480); },
         .bag = {Long(0, 1), Long(12, 10), Long(13, 20), Long(10, 640), Long(11, 480)},
         .script = Constructed(tag, {1, 10, 20, 640, 480}),
         .argumentNames = {"X", "Y", "Width", "Height"},
         .carries = {"X", "Y", "Width", "Height"}},
        {.name = "2: a handle",
         .make = [] { return Video(Video::Type2, 0x1234UL); },
         .bag = {Long(0, 2), ULong(14, 0x1234UL)},
         .script = Constructed(tag, {2, 0x1234L}),
         .argumentNames = {"Handle"},
         .carries = {"Handle"}},
        {.name = "2: a handle with every bit set",
         .make = [] { return Video(Video::Type2, ULONG_MAX); },
         .bag = {Long(0, 2), ULong(14, ULONG_MAX)},
         .script = Constructed(tag, {2, -1L}),
         .argumentNames = {"Handle"},
         .carries = {"Handle"}},
        {.name = "3", .make = [] { return Video(Video::Type3); }, .bag = {Long(0, 3)}, .script = Constructed(tag, {3})},
        {.name = "4", .make = [] { return Video(Video::Type4); }, .bag = {Long(0, 4)}, .script = Constructed(tag, {4})},
        {.name = "5", .make = [] { return Retyped(Video(Video::Type2, 7UL), 5); }, .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return Video(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kVideoAccessors,
              .file = "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicVideo.cpp"});

    // The four values all differ, so two swapped fields can't pass unnoticed.
    const Video rect(Video::Type1, 10, 20, 640, 480);
    EXPECT_EQ(rect.GetX(), 10);
    EXPECT_EQ(rect.GetY(), 20);
    EXPECT_EQ(rect.GetWidth(), 640);
    EXPECT_EQ(rect.GetHeight(), 480);
    // The all-ones handle has to come back unsigned, although the script form of the same value
    // above is -1.
    EXPECT_EQ(Video(Video::Type2, ULONG_MAX).GetHandle(), ULONG_MAX);
    const Video bare(Video::Type3);
}

TEST(PlaybackAppLogicVideo, RequestBagReadsThePositionFirst)
{
    // The bag has the type, both coordinates and the height, but lacks key 10, so the read breaks
    // off part way.
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(12, 10);
    bag.info.AddLongValue(13, 20);
    bag.info.AddLongValue(11, 480);  // Width (10) is missing
    Video m;
    // A failed read is not rolled back: X and Y, read before the missing width, keep their new
    // values 10 and 20.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetX(), 10);
    EXPECT_EQ(m.GetY(), 20);
    // Key 11 is in the bag with 480, but the height stays 0 because the read stops at the missing
    // width before reaching it.
    EXPECT_EQ(m.GetHeight(), 0);
}

TEST(PlaybackAppLogicVideo, Result)
{
    const std::string tag = "PlaybackAppLogicVideoResultByType";
    // The first case builds the result from a request and expects the request's type, 3, with
    // status 0 and an empty text. Unlike the request, a result writes the same entries whatever
    // its type, even for 5 and the default -1.
    const Case<VideoResult> cases[] = {
        {.name = "3 from its request",
         .make =
             [] {
                 Video request(Video::Type3);
                 return VideoResult(request);
             },
         .bag = ResultBag(3, 0, ""),
         .script = ResultObject(tag, 3, 0, "")},
        {.name = "1",
         .make = [] { return ResultOfType<VideoResult>(1, E_FAIL, "no window"); },
         .bag = ResultBag(1, E_FAIL, "no window"),
         .script = ResultObject(tag, 1, E_FAIL, "no window")},
        {.name = "4",
         .make = [] { return ResultOfType<VideoResult>(4); },
         .bag = ResultBag(4, 0, ""),
         .script = ResultObject(tag, 4, 0, "")},
        {.name = "5", .make = [] { return ResultOfType<VideoResult>(5); }, .bag = ResultBag(5, 0, "")},
        {.name = "default", .make = [] { return VideoResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});

    // A result accepts a bag without entries, not even a type under key 0, whereas the request
    // above fails when one key of its type is missing.
    OwnedBag empty;
    VideoResult r;
    EXPECT_EQ(r.SetMessageInfo(empty.info), S_OK);
}

// X and Y are left out because their getters answer whatever the type is.
const std::vector<Accessor<Notify>> kNotifyAccessors{
    {"Unable to get Handle.", [](Notify& m) { m.GetHandle(); }},
    {"Unable to get Width.", [](Notify& m) { m.GetWidth(); }},
    {"Unable to get Height.", [](Notify& m) { m.GetHeight(); }},
};

TEST(PlaybackAppLogicVideo, Notify)
{
    const std::string tag = "PlaybackAppLogicVideoNotify";
    // The keys differ from the request's: here Handle is 10, Width 11 and Height 12. The two
    // handle cases tell widths apart: with a 64-bit long, ULONG_MAX appears in script as -1, while
    // 0xFFFFFFFF must stay 4294967295 and not be sign-extended to -1.
    const Case<Notify> cases[] = {
        {.name = "1: a size",
         .make = [] { return Notify(Notify::Type1, 320, 240); },
         .bag = {Long(0, 1), Long(11, 320), Long(12, 240)},
         .script = Constructed(tag, {1, 320, 240}),
         .argumentNames = {"Width", "Height"},
         .carries = {"Width", "Height"}},
        {.name = "2: a handle with every bit set",
         .make = [] { return Notify(Notify::Type2, ULONG_MAX); },
         .bag = {Long(0, 2), ULong(10, ULONG_MAX)},
         .script = Constructed(tag, {2, -1L}),
         .argumentNames = {"Handle"},
         .carries = {"Handle"}},
        {.name = "2: the 32-bit handle arrives whole",
         .make = [] { return Notify(Notify::Type2, 0xFFFFFFFFUL); },
         .bag = {Long(0, 2), ULong(10, 0xFFFFFFFFUL)},
         .script = Constructed(tag, {2, 0xFFFFFFFFL}),
         .argumentNames = {"Handle"},
         .carries = {"Handle"}},
        {.name = "3", .make = [] { return Retyped(Notify(Notify::Type1, 1, 2), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Notify(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNotifyAccessors,
              .file = "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicVideoNotify.cpp"});

    // The way back from script: -1 as a signed number must become the handle with all bits set.
    Notify fromScript;
    FromScript(fromScript, Plain({{"msgType", 2}, {"Handle", -1}}));
    EXPECT_EQ(fromScript.GetHandle(), ULONG_MAX);
    const Notify size(Notify::Type1, 320, 240);
    EXPECT_EQ(size.GetWidth(), 320);
    EXPECT_EQ(size.GetHeight(), 240);
}

TEST(PlaybackAppLogicVideo, NotifyPositionTravelsOnlyByCopy)
{
    // The constructor for type 1 takes a size and no position, so the test sets X and Y directly
    // through the references that CopyOnly returns.
    Notify m(Notify::Type1, 320, 240);
    CopyOnly::X(m) = 5;
    CopyOnly::Y(m) = -6;
    // Untested: they answer for every type.
    EXPECT_EQ(m.GetX(), 5);
    EXPECT_EQ(m.GetY(), -6);
    // Changing the type to 9 neither clears X nor makes its getter refuse.
    EXPECT_EQ(Retyped(m, 9).GetX(), 5);

    const auto copy = CopiedTo(m);
    EXPECT_EQ(copy->GetX(), 5);
    EXPECT_EQ(copy->GetY(), -6);
    // Assignment is checked apart from copy construction, since either could miss a field.
    Notify assigned;
    assigned = m;
    EXPECT_EQ(assigned.GetY(), -6);

    // The bag for type 1 holds the type, width and height, so the position is lost on this route
    // and reads as 0.
    const Notify back = ThroughBag(m);
    EXPECT_EQ(back.GetX(), 0);
    EXPECT_EQ(back.GetY(), 0);
    // X and Y are given as script properties here, yet both stay 0: reading from script ignores
    // them without failing.
    Notify fromScript;
    FromScript(fromScript, Plain({{"msgType", 1}, {"Width", 1}, {"Height", 2}, {"X", 5}, {"Y", 6}}));
    EXPECT_EQ(fromScript.GetX(), 0);
    EXPECT_EQ(fromScript.GetY(), 0);
}

TEST(PlaybackAppLogicVideo, RenderingEngine)
{
    const std::string tag = "PlaybackAppLogicRenderingEngine";
    // The URL goes in as a wide string and is expected as narrow text under key 10; the accented
    // letter checks that conversion beyond ASCII. Unlike the video request, this message writes
    // its field for types it doesn't define, such as 4002, and the default message writes an empty
    // text.
    const Case<Engine> cases[] = {
        {.name = "4000",
         .make = [] { return Engine(Engine::Type4000, L"http://example.invalid/\u00e9"); },
         .bag = {Long(0, 4000), Text(10, "http://example.invalid/\u00e9")},
         .script = Constructed(tag, {4000, "http://example.invalid/\u00e9"}),
         .argumentNames = {"URL"}},
        {.name = "4001",
         .make = [] { return Engine(Engine::Type4001, L""); },
         .bag = {Long(0, 4001), Text(10, "")},
         .script = Constructed(tag, {4001, ""}),
         .argumentNames = {"URL"}},
        {.name = "4002 still writes key 10",
         .make = [] { return Retyped(Engine(Engine::Type4000, L"u"), 4002); },
         .bag = {Long(0, 4002), Text(10, "u")}},
        {.name = "default", .make = [] { return Engine(); }, .bag = {Long(0, -1), Text(10, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});

    // The getter doesn't depend on the type either: 4002 still returns the URL.
    EXPECT_EQ(Retyped(Engine(Engine::Type4000, L"u"), 4002).GetURL(), L"u");
    // The bag lacks the URL under key 10. The read fails, but the type, read before it, remains
    // 4000.
    OwnedBag bag;
    bag.info.AddLongValue(0, 4000);
    Engine m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 4000);
}

}  // namespace
