// Audio and video settings requests and results of the playback foundation.
#include "MessageTestDriver.h"

#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackAudioSettings.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackVideoSettings.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using AQ = CTarselMessageFoundPlaybackAudioSettings;
using AR = CTarselMessageFoundPlaybackAudioSettingsResult;
using VQ = CTarselMessageFoundPlaybackVideoSettings;
using VR = CTarselMessageFoundPlaybackVideoSettingsResult;

// These four names serve the four table tests below and have to equal their tags. A request uses
// the plain name, its result the name with ResultByType at the end.
const std::vector<std::string> kConstructors{"FoundPlaybackAudioSettings",
                                             "FoundPlaybackAudioSettingsResultByType",
                                             "FoundPlaybackVideoSettings",
                                             "FoundPlaybackVideoSettingsResultByType"};

// An exact comparison of member function types: const, return type and parameter list all count.
// Even a switch from long to int, which callers might not notice, stops the build.
static_assert(std::is_same_v<decltype(&AQ::GetVolume), long (AQ::*)() const>);
static_assert(std::is_same_v<decltype(&AQ::GetPan), long (AQ::*)() const>);
static_assert(std::is_same_v<decltype(&AQ::GetChannelFormat), long (AQ::*)() const>);
// Three constructors take an enumerator and one long. Separate enum types keep them apart, because
// with a single enum they would have the same signature and could not tell a volume from a pan or
// a channel format.
static_assert(std::is_constructible_v<AQ, AQ::CTarselMessageFoundPlaybackAudioSettingsMessageType, long>);
// This group takes no value, which suits types 2, 4 and 6: the cases below build them from the
// enumerator alone.
static_assert(std::is_constructible_v<AQ, AQ::CTarselMessageFoundPlaybackAudioSettingsMisc1MessageType>);
static_assert(std::is_constructible_v<AQ, AQ::CTarselMessageFoundPlaybackAudioSettingsMisc2MessageType, long>);
static_assert(std::is_constructible_v<AQ, AQ::CTarselMessageFoundPlaybackAudioSettingsMisc3MessageType, long>);
static_assert(std::is_same_v<decltype(&AR::GetVolume), long (AR::*)() const>);
static_assert(std::is_same_v<decltype(&AR::SetVolume), void (AR::*)(long)>);
static_assert(std::is_same_v<decltype(&AR::GetPan), long (AR::*)() const>);
static_assert(std::is_same_v<decltype(&AR::SetPan), void (AR::*)(long)>);
static_assert(std::is_same_v<decltype(&AR::GetChannelFormat), long (AR::*)() const>);
static_assert(std::is_same_v<decltype(&AR::SetChannelFormat), void (AR::*)(long)>);
static_assert(std::is_same_v<decltype(&VQ::GetWidth), long (VQ::*)() const>);
static_assert(std::is_same_v<decltype(&VQ::GetHeight), long (VQ::*)() const>);
static_assert(std::is_same_v<decltype(&VQ::GetWindowStyle), long (VQ::*)() const>);
// The window handle is held as a plain long, the same width as the other numbers, so it travels
// through the bag like them. A handle type in the signature would break this check.
static_assert(std::is_same_v<decltype(&VQ::GetWindowHandle), long (VQ::*)() const>);
static_assert(std::is_same_v<decltype(&VQ::GetX), long (VQ::*)() const>);
static_assert(std::is_same_v<decltype(&VQ::GetY), long (VQ::*)() const>);
static_assert(std::is_same_v<decltype(&VQ::GetShown), bool (VQ::*)() const>);
// The four longs are X, Y, Width and Height, in that order; the checks on the getters further down
// prove it. is_constructible shows that such a call compiles, but it would also accept parameters
// that the arguments merely convert to.
static_assert(
    std::is_constructible_v<VQ, VQ::CTarselMessageFoundPlaybackVideoSettingsMessageType, long, long, long, long>);
static_assert(std::is_constructible_v<VQ, VQ::CTarselMessageFoundPlaybackVideoSettingsMisc1MessageType>);
static_assert(std::is_constructible_v<VQ, VQ::CTarselMessageFoundPlaybackVideoSettingsMisc2MessageType, long>);
static_assert(std::is_constructible_v<VQ, VQ::CTarselMessageFoundPlaybackVideoSettingsMisc3MessageType, long>);
// The visibility flag has an enum of its own as well. Without it a bool argument could slip into
// one of the constructors that take a long, since bool converts to long.
static_assert(std::is_constructible_v<VQ, VQ::CTarselMessageFoundPlaybackVideoSettingsMisc4MessageType, bool>);
static_assert(std::is_same_v<decltype(&VR::GetWidth), long (VR::*)() const>);
static_assert(std::is_same_v<decltype(&VR::SetWidth), void (VR::*)(long)>);
static_assert(std::is_same_v<decltype(&VR::GetHeight), long (VR::*)() const>);
static_assert(std::is_same_v<decltype(&VR::SetHeight), void (VR::*)(long)>);
static_assert(std::is_same_v<decltype(&VR::GetWindowStyle), long (VR::*)() const>);
static_assert(std::is_same_v<decltype(&VR::SetWindowStyle), void (VR::*)(long)>);
static_assert(std::is_same_v<decltype(&VR::GetWindowHandle), long (VR::*)() const>);
static_assert(std::is_same_v<decltype(&VR::SetWindowHandle), void (VR::*)(long)>);
static_assert(std::is_same_v<decltype(&VR::GetX), long (VR::*)() const>);
static_assert(std::is_same_v<decltype(&VR::SetX), void (VR::*)(long)>);
static_assert(std::is_same_v<decltype(&VR::GetY), long (VR::*)() const>);
static_assert(std::is_same_v<decltype(&VR::SetY), void (VR::*)(long)>);
static_assert(std::is_same_v<decltype(&VR::GetShown), bool (VR::*)() const>);
static_assert(std::is_same_v<decltype(&VR::SetShown), void (VR::*)(bool)>);
// The request names its result class as the template argument of its base, and so ties the two
// together at compile time. The video pair follows the same pattern below.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<AR>, AQ> &&
              std::is_base_of_v<Tarsel::CTarselMessageTypes, AQ>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageResult, AR> &&
              std::is_base_of_v<Tarsel::CTarselMessageResultTypes, AR>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<VR>, VQ> &&
              std::is_base_of_v<Tarsel::CTarselMessageTypes, VQ>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageResult, VR> &&
              std::is_base_of_v<Tarsel::CTarselMessageResultTypes, VR>);
// The numbers matter beyond the code, because they are what key 0 of the bag holds and what a
// script passes as the first argument. Reordering the enumerators must not renumber them.
static_assert(AQ::Type1 == 1 && AQ::Type2 == 2 && AQ::Type4 == 4 && AQ::Type6 == 6 && AQ::Type3 == 3 && AQ::Type5 == 5);
static_assert(VQ::Type1 == 1 && VQ::Type2 == 2 && VQ::Type4 == 4 && VQ::Type6 == 6 && VQ::Type8 == 8 &&
              VQ::Type3 == 3 && VQ::Type5 == 5 && VQ::Type7 == 7);

TEST(FoundPlaybackAudioVideoSettings, Identity)
{
    // The GUIDs are literals here so that an accidental change in a class is caught. Request and
    // result have separate ones.
    ExpectIdentities({
        {"CTarselMessageFoundPlaybackAudioSettings", "{24AFB53E-070D-4EF4-AFA2-279ECD6B4C86}", ReadId<AQ>},
        {"CTarselMessageFoundPlaybackAudioSettingsResult", "{7ACEB74A-190F-4D22-A9CD-D57D15893229}", ReadId<AR>},
        {"CTarselMessageFoundPlaybackVideoSettings", "{663327C6-B232-4C77-8B1C-064DA2E80873}", ReadId<VQ>},
        {"CTarselMessageFoundPlaybackVideoSettingsResult", "{5D30DDE0-453A-4474-B25D-987B7DEE4761}", ReadId<VR>},
    });
}

// The request has getters only, so there are no "set" rows; its values come in through the
// constructor, a bag or a script.
const std::vector<Accessor<AQ>> kAudioRequestAccessors{
    {"Unable to get Volume.", [](AQ& m) { m.GetVolume(); }},
    {"Unable to get Pan.", [](AQ& m) { m.GetPan(); }},
    {"Unable to get ChannelFormat.", [](AQ& m) { m.GetChannelFormat(); }},
};

TEST(FoundPlaybackAudioVideoSettings, AudioRequest)
{
    const char tag[] = "FoundPlaybackAudioSettings";
    // Volume goes to key 10, Pan to 11 and ChannelFormat to 12, with one field for each of types
    // 1, 3 and 5. Types 2, 4 and 6 consist of the type alone. The type 7 case starts from a
    // message with volume 5 and changes its type, and the volume then no longer appears in the
    // bag.
    const Case<AQ> cases[] = {
        {.name = "type 1, the volume",
         .make = [] { return AQ(AQ::Type1, 80); },
         .bag = {Long(0, 1), Long(10, 80)},
         .script = Constructed(tag, {1, 80}),
         .argumentNames = {"Volume"},
         .carries = {"Volume"}},
        {.name = "type 3, the pan",
         .make = [] { return AQ(AQ::Type3, -50); },
         .bag = {Long(0, 3), Long(11, -50)},
         .script = Constructed(tag, {3, -50}),
         .argumentNames = {"Pan"},
         .carries = {"Pan"}},
        {.name = "type 5, the channel format",
         .make = [] { return AQ(AQ::Type5, 6); },
         .bag = {Long(0, 5), Long(12, 6)},
         .script = Constructed(tag, {5, 6}),
         .argumentNames = {"ChannelFormat"},
         .carries = {"ChannelFormat"}},
        {.name = "type 2", .make = [] { return AQ(AQ::Type2); }, .bag = {Long(0, 2)}, .script = Constructed(tag, {2})},
        {.name = "type 4", .make = [] { return AQ(AQ::Type4); }, .bag = {Long(0, 4)}, .script = Constructed(tag, {4})},
        {.name = "type 6", .make = [] { return AQ(AQ::Type6); }, .bag = {Long(0, 6)}, .script = Constructed(tag, {6})},
        {.name = "type 7", .make = [] { return Retyped(AQ(AQ::Type1, 5), 7); }, .bag = {Long(0, 7)}},
        {.name = "type 0", .make = [] { return Retyped(AQ(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return AQ(); }, .bag = {Long(0, -1)}},
    };
    // The type 7, type 0 and default cases have no script entry, as the script side knows types 1
    // to 6 only.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAudioRequestAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackAudioSettings.cpp"});

    EXPECT_EQ(AQ(AQ::Type1, 80).GetVolume(), 80);
    EXPECT_EQ(AQ(AQ::Type3, -50).GetPan(), -50);
    EXPECT_EQ(AQ(AQ::Type5, 6).GetChannelFormat(), 6);
    AQ pan(AQ::Type3, -50);
    // A getter that does not fit the type throws and does not return a leftover or zero. Here a
    // pan message is asked for its volume.
    EXPECT_THROW(([&] { pan.GetVolume(); })(), CTarselException);
}

// The result adds a setter to each getter, and the setters check the type as well, so every field
// has two rows with different texts.
const std::vector<Accessor<AR>> kAudioResultAccessors{
    {"Unable to get Volume.", [](AR& r) { r.GetVolume(); }},
    {"Unable to set Volume.", [](AR& r) { r.SetVolume(1); }},
    {"Unable to get Pan.", [](AR& r) { r.GetPan(); }},
    {"Unable to set Pan.", [](AR& r) { r.SetPan(1); }},
    {"Unable to get ChannelFormat.", [](AR& r) { r.GetChannelFormat(); }},
    {"Unable to set ChannelFormat.", [](AR& r) { r.SetChannelFormat(1); }},
};

TEST(FoundPlaybackAudioVideoSettings, AudioResult)
{
    const char tag[] = "FoundPlaybackAudioSettingsResultByType";
    // The value moves to the other side here: the request carries it for types 1, 3 and 5, the
    // result for 2, 4 and 6. The results of 1, 3 and 5 hold only the head of type, code and
    // string. The fields keep the request's keys 10, 11 and 12.
    const Case<AR> cases[] = {
        {.name = "type 1",
         .make = [] { return AnswerTo<AR, AQ>(1); },
         .bag = ResultBag(1, 0, ""),
         .script = ResultObject(tag, 1, 0, "")},
        {.name = "type 3",
         .make = [] { return ResultOfType<AR>(3, E_FAIL, "muted"); },
         .bag = ResultBag(3, E_FAIL, "muted"),
         .script = ResultObject(tag, 3, E_FAIL, "muted")},
        {.name = "type 5",
         .make = [] { return ResultOfType<AR>(5); },
         .bag = ResultBag(5, 0, ""),
         .script = ResultObject(tag, 5, 0, "")},
        {.name = "type 2, the volume",
         .make =
             [] {
                 // The type comes first, as SetVolume would refuse a result of another type.
                 AR r = ResultOfType<AR>(2);
                 r.SetVolume(75);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(10, 75)}),
         .script = ResultObject(tag, 2, 0, "", {{"Volume", 75}}),
         .carries = {"Volume"}},
        {.name = "type 4, the pan",
         .make =
             [] {
                 AR r = ResultOfType<AR>(4);
                 // A negative pan must survive as a signed long, in the bag at key 11 and in the
                 // script property.
                 r.SetPan(-100);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Long(11, -100)}),
         .script = ResultObject(tag, 4, 0, "", {{"Pan", -100}}),
         .carries = {"Pan"}},
        {.name = "type 6, the channel format",
         .make =
             [] {
                 AR r = ResultOfType<AR>(6);
                 // ChannelFormat is the one value of type 6, so the bag is the three head entries
                 // followed by key 12.
                 r.SetChannelFormat(2);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Long(12, 2)}),
         .script = ResultObject(tag, 6, 0, "", {{"ChannelFormat", 2}}),
         .carries = {"ChannelFormat"}},
        {.name = "type 7", .make = [] { return ResultOfType<AR>(7); }, .bag = ResultBag(7, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<AR>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return AR(); }, .bag = ResultBag(-1, 0, "")},
    };
    // Request and result share a source file, hence the same path as in the request test, but the
    // accessor table is the result's.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAudioResultAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackAudioSettings.cpp"});

    // These lines check that a value set on a result can be read back from the same object,
    // without going through a bag or script, once for each type that carries one.
    AR r = ResultOfType<AR>(4);
    r.SetPan(12);
    EXPECT_EQ(r.GetPan(), 12);
    AR two = ResultOfType<AR>(2);
    two.SetVolume(33);
    EXPECT_EQ(two.GetVolume(), 33);
    AR six = ResultOfType<AR>(6);
    six.SetChannelFormat(4);
    EXPECT_EQ(six.GetChannelFormat(), 4);
}

// X and Y are rows of their own and need a type 1 message, just as Width and Height do.
const std::vector<Accessor<VQ>> kVideoRequestAccessors{
    {"Unable to get Width.", [](VQ& m) { m.GetWidth(); }},
    {"Unable to get Height.", [](VQ& m) { m.GetHeight(); }},
    {"Unable to get WindowStyle.", [](VQ& m) { m.GetWindowStyle(); }},
    {"Unable to get WindowHandle.", [](VQ& m) { m.GetWindowHandle(); }},
    {"Unable to get X.", [](VQ& m) { m.GetX(); }},
    {"Unable to get Y.", [](VQ& m) { m.GetY(); }},
    {"Unable to get Shown.", [](VQ& m) { m.GetShown(); }},
};

TEST(FoundPlaybackAudioVideoSettings, VideoRequest)
{
    const char tag[] = "FoundPlaybackVideoSettings";
    // The keys are Width 10, Height 11, WindowStyle 12, WindowHandle 13, X 14, Y 15 and Shown 16.
    // The rectangle is nevertheless written as 14, 15, 10, 11, following the constructor's order
    // and not the key numbers. A hidden window still gets an entry with the value false, so false
    // can be told from a missing key. The style -2133917696 is 0x80CF0000 read as a signed 32-bit
    // number.
    const Case<VQ> cases[] = {
        {.name = "type 1, the rectangle as X, Y, Width, Height",
         .make = [] { return VQ(VQ::Type1, 10, 20, 640, 480); },
         .bag = {Long(0, 1), Long(14, 10), Long(15, 20), Long(10, 640), Long(11, 480)},
         .script = Constructed(tag, {1, 10, 20, 640, 480}),
         .argumentNames = {"X", "Y", "Width", "Height"},
         .carries = {"X", "Y", "Width", "Height"}},
        {.name = "type 3, a window style with the top bit set",
         .make = [] { return VQ(VQ::Type3, -2133917696L); },
         .bag = {Long(0, 3), Long(12, -2133917696L)},
         .script = Constructed(tag, {3, -2133917696L}),
         .argumentNames = {"WindowStyle"},
         .carries = {"WindowStyle"}},
        {.name = "type 5, the window handle",
         .make = [] { return VQ(VQ::Type5, 0x000A0B2CL); },
         .bag = {Long(0, 5), Long(13, 0x000A0B2CL)},
         .script = Constructed(tag, {5, 0x000A0B2CL}),
         .argumentNames = {"WindowHandle"},
         .carries = {"WindowHandle"}},
        {.name = "type 7, shown",
         .make = [] { return VQ(VQ::Type7, true); },
         .bag = {Long(0, 7), Bool(16, true)},
         .script = Constructed(tag, {7, true}),
         .argumentNames = {"Shown"},
         .carries = {"Shown"}},
        {.name = "type 7, hidden",
         .make = [] { return VQ(VQ::Type7, false); },
         .bag = {Long(0, 7), Bool(16, false)},
         .script = Constructed(tag, {7, false}),
         .argumentNames = {"Shown"},
         .carries = {"Shown"}},
        {.name = "type 2", .make = [] { return VQ(VQ::Type2); }, .bag = {Long(0, 2)}, .script = Constructed(tag, {2})},
        {.name = "type 4", .make = [] { return VQ(VQ::Type4); }, .bag = {Long(0, 4)}, .script = Constructed(tag, {4})},
        {.name = "type 6", .make = [] { return VQ(VQ::Type6); }, .bag = {Long(0, 6)}, .script = Constructed(tag, {6})},
        {.name = "type 8", .make = [] { return VQ(VQ::Type8); }, .bag = {Long(0, 8)}, .script = Constructed(tag, {8})},
        {.name = "type 9", .make = [] { return Retyped(VQ(VQ::Type1, 1, 2, 3, 4), 9); }, .bag = {Long(0, 9)}},
        {.name = "type 0", .make = [] { return Retyped(VQ(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return VQ(); }, .bag = {Long(0, -1)}},
    };
    // The type 9 case is built as a rectangle and then given a new type. Its bag must hold key 0
    // alone, so the four numbers do not leak into a type that does not define them.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kVideoRequestAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackVideoSettings.cpp"});

    // The four values differ, so an exchange of position and size, or of width and height, would
    // be seen at once.
    const VQ rect(VQ::Type1, 10, 20, 640, 480);
    EXPECT_EQ(rect.GetX(), 10);
    EXPECT_EQ(rect.GetY(), 20);
    EXPECT_EQ(rect.GetWidth(), 640);
    EXPECT_EQ(rect.GetHeight(), 480);
    // The remaining types have one value each. They share the call shape, and the enumerator alone
    // decides whether the number becomes a style or a handle.
    EXPECT_EQ(VQ(VQ::Type3, 7).GetWindowStyle(), 7);
    EXPECT_EQ(VQ(VQ::Type5, 8).GetWindowHandle(), 8);
    EXPECT_TRUE(VQ(VQ::Type7, true).GetShown());
    VQ two(VQ::Type2);
    // Type 2 is a request without a value, so asking it for Width throws even though type 1 would
    // answer.
    EXPECT_THROW(([&] { two.GetWidth(); })(), CTarselException);
}

TEST(FoundPlaybackAudioVideoSettings, VideoRectangleReadStopsAtTheFirstMissingKey)
{
    // The bag has X and Y but neither Width nor Height, so the read breaks off in the middle of
    // the rectangle, at key 10.
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(14, 11);
    bag.info.AddLongValue(15, 22);
    VQ q(VQ::Type1, 1, 2, 3, 4);
    // The read overwrites field by field: X and Y become 11 and 22, while Width and Height keep
    // the 3 and 4 from the constructor. After E_FAIL the rectangle is a mix of both sources.
    EXPECT_EQ(q.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(q.GetType(), 1);
    EXPECT_EQ(q.GetX(), 11);
    EXPECT_EQ(q.GetY(), 22);
    EXPECT_EQ(q.GetWidth(), 3);
    EXPECT_EQ(q.GetHeight(), 4);

    // The result reads in the same order: a missing X leaves the rest unread.
    OwnedBag head;
    // Keys 0, 1 and 2 form a complete result head, so the failure below can only come from the
    // missing key 14.
    head.info.AddLongValue(0, 2);
    head.info.AddLongValue(1, 0);
    head.info.AddStringValue(2, "");
    head.info.AddLongValue(15, 5);
    head.info.AddLongValue(10, 6);
    head.info.AddLongValue(11, 7);
    VR r = ResultOfType<VR>(2);
    EXPECT_EQ(r.SetMessageInfo(head.info), E_FAIL);
    // Y stays 0 although the bag has 5 at key 15. X is looked up first, and its absence ends the
    // read before Y, Width and Height get their turn.
    EXPECT_EQ(r.GetY(), 0);
    EXPECT_EQ(r.GetWidth(), 0);
}

// Four fields share type 2, so their eight rows are open on that type and closed on the others.
// SetShown takes a bool, unlike the remaining setters.
const std::vector<Accessor<VR>> kVideoResultAccessors{
    {"Unable to get Width.", [](VR& r) { r.GetWidth(); }},
    {"Unable to set Width.", [](VR& r) { r.SetWidth(1); }},
    {"Unable to get Height.", [](VR& r) { r.GetHeight(); }},
    {"Unable to set Height.", [](VR& r) { r.SetHeight(1); }},
    {"Unable to get WindowStyle.", [](VR& r) { r.GetWindowStyle(); }},
    {"Unable to set WindowStyle.", [](VR& r) { r.SetWindowStyle(1); }},
    {"Unable to get WindowHandle.", [](VR& r) { r.GetWindowHandle(); }},
    {"Unable to set WindowHandle.", [](VR& r) { r.SetWindowHandle(1); }},
    {"Unable to get X.", [](VR& r) { r.GetX(); }},
    {"Unable to set X.", [](VR& r) { r.SetX(1); }},
    {"Unable to get Y.", [](VR& r) { r.GetY(); }},
    {"Unable to set Y.", [](VR& r) { r.SetY(1); }},
    {"Unable to get Shown.", [](VR& r) { r.GetShown(); }},
    {"Unable to set Shown.", [](VR& r) { r.SetShown(true); }},
};

TEST(FoundPlaybackAudioVideoSettings, VideoResult)
{
    const char tag[] = "FoundPlaybackVideoSettingsResultByType";
    // Types 1, 3, 5 and 7 answer requests that set something and hold the head alone. Types 2, 4,
    // 6 and 8 bring the value back under the same key as in the request.
    const Case<VR> cases[] = {
        {.name = "type 1",
         .make = [] { return AnswerTo<VR, VQ>(1); },
         .bag = ResultBag(1, 0, ""),
         .script = ResultObject(tag, 1, 0, "")},
        {.name = "type 3",
         .make = [] { return ResultOfType<VR>(3); },
         .bag = ResultBag(3, 0, ""),
         .script = ResultObject(tag, 3, 0, "")},
        {.name = "type 5",
         .make = [] { return ResultOfType<VR>(5, 1, "later"); },
         .bag = ResultBag(5, 1, "later"),
         .script = ResultObject(tag, 5, 1, "later")},
        {.name = "type 7",
         .make = [] { return ResultOfType<VR>(7); },
         .bag = ResultBag(7, 0, ""),
         .script = ResultObject(tag, 7, 0, "")},
        {.name = "type 2, the rectangle as X, Y, Width, Height",
         .make =
             [] {
                 // The setters run in the order Width, Height, X, Y, but bag and script must list
                 // X, Y, Width, Height. The message class fixes that order, and a reader depends
                 // on it, since it stops at the first key it misses.
                 VR r = ResultOfType<VR>(2);
                 r.SetWidth(1280);
                 r.SetHeight(720);
                 // A negative X has to be kept, so the coordinate must not pass through an
                 // unsigned type.
                 r.SetX(-8);
                 r.SetY(30);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(14, -8), Long(15, 30), Long(10, 1280), Long(11, 720)}),
         .script = ResultObject(tag, 2, 0, "", {{"X", -8}, {"Y", 30}, {"Width", 1280}, {"Height", 720}}),
         .carries = {"X", "Y", "Width", "Height"}},
        {.name = "type 4, the window style",
         .make =
             [] {
                 // The style is stored at key 12 and appears in the script as the same number,
                 // without any conversion to text or flags.
                 VR r = ResultOfType<VR>(4);
                 r.SetWindowStyle(0x10000000L);
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Long(12, 0x10000000L)}),
         .script = ResultObject(tag, 4, 0, "", {{"WindowStyle", 0x10000000L}}),
         .carries = {"WindowStyle"}},
        {.name = "type 6, the window handle",
         .make =
             [] {
                 // This result is made as the answer to a request of type 6, not by giving the
                 // type directly. Both ways must lead to the same bag.
                 VR r = AnswerTo<VR, VQ>(6);
                 // The value -1 checks that a handle with its sign set comes through unchanged.
                 r.SetWindowHandle(-1);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Long(13, -1)}),
         .script = ResultObject(tag, 6, 0, "", {{"WindowHandle", -1}}),
         .carries = {"WindowHandle"}},
        {.name = "type 8, shown",
         .make =
             [] {
                 // Shown is written as a boolean entry at key 16 and as a script boolean, not as
                 // the numbers 1 and 0.
                 VR r = ResultOfType<VR>(8);
                 r.SetShown(true);
                 return r;
             },
         .bag = ResultBag(8, 0, "", {Bool(16, true)}),
         .script = ResultObject(tag, 8, 0, "", {{"Shown", true}}),
         .carries = {"Shown"}},
        {.name = "type 9", .make = [] { return ResultOfType<VR>(9); }, .bag = ResultBag(9, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<VR>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return VR(); }, .bag = ResultBag(-1, 0, "")},
    };
    // Types 9, 0 and -1 have no script form, but their bags still hold the complete head with code
    // 0 and an empty string.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kVideoResultAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackVideoSettings.cpp"});

    // Each setter is paired with its own getter through distinct numbers, so two accessors that
    // share a field by mistake would fail here.
    VR rect = ResultOfType<VR>(2);
    rect.SetX(1);
    rect.SetY(2);
    rect.SetWidth(3);
    rect.SetHeight(4);
    EXPECT_EQ(rect.GetX(), 1);
    EXPECT_EQ(rect.GetY(), 2);
    EXPECT_EQ(rect.GetWidth(), 3);
    EXPECT_EQ(rect.GetHeight(), 4);
    VR style = ResultOfType<VR>(4);
    style.SetWindowStyle(5);
    EXPECT_EQ(style.GetWindowStyle(), 5);
    VR shown = ResultOfType<VR>(8);
    shown.SetShown(true);
    EXPECT_TRUE(shown.GetShown());

    // The answer takes over type 6 from the request, so SetWindowHandle is open at once.
    VR r = AnswerTo<VR, VQ>(6);
    EXPECT_EQ(r.GetType(), 6);
    r.SetWindowHandle(42);
    EXPECT_EQ(r.GetWindowHandle(), 42);
    // Shown belongs to type 8. On this type 6 result the setter throws instead of storing a value
    // that no bag of this type would carry.
    EXPECT_THROW(([&] { r.SetShown(true); })(), CTarselException);
}

}  // namespace
