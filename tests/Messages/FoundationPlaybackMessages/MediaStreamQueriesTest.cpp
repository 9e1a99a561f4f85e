// Media identification and the media, audio, video and subtitle stream queries.
#include "MessageTestDriver.h"

#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackMediaID.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackQueryAudioInfo.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackQueryMediaInfo.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackQuerySubtitleInfo.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackQueryVideoInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using MediaID = CTarselMessageFoundPlaybackMediaID;
using MediaIDResult = CTarselMessageFoundPlaybackMediaIDResult;
using MediaInfo = CTarselMessageFoundPlaybackQueryMediaInfo;
using MediaInfoResult = CTarselMessageFoundPlaybackQueryMediaInfoResult;
using Audio = CTarselMessageFoundPlaybackQueryAudioInfo;
using AudioResult = CTarselMessageFoundPlaybackQueryAudioInfoResult;
using VideoQ = CTarselMessageFoundPlaybackQueryVideoInfo;
using VideoResult = CTarselMessageFoundPlaybackQueryVideoInfoResult;
using Subtitle = CTarselMessageFoundPlaybackQuerySubtitleInfo;
using SubtitleResult = CTarselMessageFoundPlaybackQuerySubtitleInfoResult;

// These strings are spelled again as the tags in the script expectations below, each request name
// followed by its result name with the ResultByType suffix. Every RunCases call in the fixture
// tests receives the whole list, so a renamed constructor has to change both here and in its tag.
const std::vector<std::string> kConstructors{
    "FoundPlaybackMediaID",
    "FoundPlaybackMediaIDResultByType",
    "FoundPlaybackQueryMediaInfo",
    "FoundPlaybackQueryMediaInfoResultByType",
    "FoundPlaybackQueryAudioInfo",
    "FoundPlaybackQueryAudioInfoResultByType",
    "FoundPlaybackQueryVideoInfo",
    "FoundPlaybackQueryVideoInfoResultByType",
    "FoundPlaybackQuerySubtitleInfo",
    "FoundPlaybackQuerySubtitleInfoResultByType",
};

// Comparing pointer-to-member types pins the exact signature: swapping long for int, dropping
// const or returning a reference stops the build. The class in the pointer type counts too. Moving
// one of these members into a shared base would turn it into a pointer to a base member and fail
// the check, even though callers would still compile.
static_assert(std::is_same_v<decltype(&MediaID::GetMediaLocation), std::wstring (MediaID::*)() const>);
static_assert(std::is_same_v<decltype(&MediaID::GetMediaID), long (MediaID::*)() const>);
static_assert(std::is_same_v<decltype(&MediaIDResult::SetMediaID), void (MediaIDResult::*)(long)>);
static_assert(std::is_same_v<decltype(&MediaInfo::GetMediaID), long (MediaInfo::*)() const>);
static_assert(std::is_same_v<decltype(&MediaInfoResult::GetIsLocal), bool (MediaInfoResult::*)() const>);
static_assert(std::is_same_v<decltype(&MediaInfoResult::SetIsLocal), void (MediaInfoResult::*)(bool)>);
static_assert(std::is_same_v<decltype(&MediaInfoResult::GetFormat), std::wstring (MediaInfoResult::*)() const>);
static_assert(std::is_same_v<decltype(&MediaInfoResult::SetFormat), void (MediaInfoResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Audio::GetStreamIndex), long (Audio::*)() const>);
static_assert(std::is_same_v<decltype(&AudioResult::GetDescription), std::wstring (AudioResult::*)() const>);
static_assert(std::is_same_v<decltype(&AudioResult::SetDescription), void (AudioResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&VideoResult::SetDescription), void (VideoResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&VideoResult::SetFrameRate), void (VideoResult::*)(long)>);
static_assert(std::is_same_v<decltype(&SubtitleResult::SetDescription), void (SubtitleResult::*)(const std::wstring&)>);
// The numbers matter as well as the names, because the type is what the expected bags hold under
// key 0: a Type1 message is checked as Long(0, 1) and a Type2 message as Long(0, 2).
static_assert(MediaID::Type1 == 1 && MediaID::Type2 == 2);
// The enumeration's own name is part of the interface being held fixed here, so renaming it breaks
// the build even if its enumerators stay the same.
static_assert(std::is_same_v<decltype(MediaID::Type2), MediaID::CTarselMessageFoundPlaybackMediaIDMisc1MessageType>);
// This is looser than the signature checks above, since is_constructible also accepts implicit
// conversions. It also cannot tell the two long arguments apart; their order is covered by the
// subtitle case that passes 1 and 9 and expects them under keys 11 and 10.
static_assert(
    std::is_constructible_v<Subtitle, Subtitle::CTarselMessageFoundPlaybackQuerySubtitleInfoMessageType, long, long>);

// Each row ties a class name and an id literal to the reader for that same class. The ids are
// written out rather than taken from the classes, so an id changed by accident or copied from a
// neighbouring message no longer agrees with its row.
TEST(FoundPlaybackMediaStreamQueries, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundPlaybackMediaID", "{65891348-4936-4B4F-8AE7-19B52A1C2F67}", ReadId<MediaID>},
        {"CTarselMessageFoundPlaybackMediaIDResult", "{69FAF6C4-183E-4807-B28D-10E2E0E52736}", ReadId<MediaIDResult>},
        {"CTarselMessageFoundPlaybackQueryMediaInfo", "{381DA878-D7CD-4EAB-841C-FC26CF2DCB26}", ReadId<MediaInfo>},
        {"CTarselMessageFoundPlaybackQueryMediaInfoResult",
         "{99F0C7E9-13D4-469A-8C9A-7CEE5FD6B8BE}",
         ReadId<MediaInfoResult>},
        {"CTarselMessageFoundPlaybackQueryAudioInfo", "{B063C823-F4A3-4A0B-A2F0-F004C2A1BC83}", ReadId<Audio>},
        {"CTarselMessageFoundPlaybackQueryVideoInfo", "{AD280ABC-1A1B-460E-A76F-B12D1848C7B0}", ReadId<VideoQ>},
        {"CTarselMessageFoundPlaybackQuerySubtitleInfo", "{A0E8262C-6EC5-49C2-943B-B23FB7D5A14B}", ReadId<Subtitle>},
        {"CTarselMessageFoundPlaybackQueryAudioInfoResult",
         "{59FBB469-A843-4948-AC6F-7AEFF769A76A}",
         ReadId<AudioResult>},
        {"CTarselMessageFoundPlaybackQueryVideoInfoResult",
         "{B8DAEB8D-586E-4318-A78B-3DD279ACFD0E}",
         ReadId<VideoResult>},
        {"CTarselMessageFoundPlaybackQuerySubtitleInfoResult",
         "{E5702134-310F-4CE7-A35E-8DFBA8A1171A}",
         ReadId<SubtitleResult>},
    });
}

// Each text stands beside the call it belongs to. The returned values are dropped because the
// outcome of interest is whether the call is refused: a type 1 message holds a location and no
// identifier, a type 2 message the reverse.
const std::vector<Accessor<MediaID>> kMediaIDAccessors{
    {"Unable to get MediaLocation.", [](MediaID& m) { m.GetMediaLocation(); }},
    {"Unable to get MediaID.", [](MediaID& m) { m.GetMediaID(); }},
};

// The type decides which single field goes into the bag: type 1 writes text under key 10, type 2
// writes a long under key 11, and other types write key 0 alone. The case named 3 shows this best,
// as it starts from a message holding 77 and the retyped copy no longer writes it.
TEST(FoundPlaybackMediaStreamQueries, MediaID)
{
    const std::string tag = "FoundPlaybackMediaID";
    // Designated initializers must follow the order in which Case declares its members, so new
    // entries have to keep name, make, bag, script, argumentNames, carries. The accented letter is
    // a wide literal going in and a narrow one in the expectations, which makes the text
    // conversion part of the check; the narrow bytes depend on the compiler's execution character
    // set.
    const Case<MediaID> cases[] = {
        {.name = "1: a location",
         .make = [] { return MediaID(MediaID::Type1, L"file:///M\u00fcsik/a.mp3"); },
         .bag = {Long(0, 1), Text(10, "file:///M\u00fcsik/a.mp3")},
         .script = Constructed(tag, {1, "file:///M\u00fcsik/a.mp3"}),
         .argumentNames = {"MediaLocation"},
         .carries = {"MediaLocation"}},
        {.name = "2: an identifier",
         .make = [] { return MediaID(MediaID::Type2, 77); },
         .bag = {Long(0, 2), Long(11, 77)},
         .script = Constructed(tag, {2, 77}),
         .argumentNames = {"MediaID"},
         .carries = {"MediaID"}},
        {.name = "3", .make = [] { return Retyped(MediaID(MediaID::Type2, 77), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return MediaID(); }, .bag = {Long(0, -1)}},
    };
    // The accessor table and source path are passed for the two identification classes, whose
    // accessors depend on the message type. The other message classes below pass the constructor
    // list alone.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kMediaIDAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackMediaID.cpp"});

    const MediaID byLocation(MediaID::Type1, L"loc");
    EXPECT_EQ(byLocation.GetMediaLocation(), L"loc");
    EXPECT_EQ(MediaID(MediaID::Type2, 77).GetMediaID(), 77);
    // Asking for the field of the other type throws instead of returning a default such as 0, so
    // callers have to look at the type before choosing a getter.
    EXPECT_THROW(([&] { byLocation.GetMediaID(); })(), CTarselException);

    // A bag holding nothing but the unknown type 3 is accepted, and the message can be written out
    // again. Compare the stream requests further down, which demand their fields whatever the type
    // and return E_FAIL without them.
    OwnedBag bag;
    bag.info.AddLongValue(0, 3);
    MediaID unknown;
    EXPECT_EQ(unknown.SetMessageInfo(bag.info), S_OK);
    // Writing goes to a fresh bag, so the entry already placed in the input bag cannot be mistaken
    // for output.
    OwnedBag written;
    std::string name;
    EXPECT_EQ(unknown.GetMessageInfo(written.info, name), S_OK);
}

const std::vector<Accessor<MediaIDResult>> kMediaIDResultAccessors{
    {"Unable to get MediaID.", [](MediaIDResult& r) { r.GetMediaID(); }},
    {"Unable to set MediaID.", [](MediaIDResult& r) { r.SetMediaID(1); }},
};

// A result starts with a header of type under key 0, code under key 1 and text under key 2, and
// its own fields begin at key 10. The identifier therefore sits under key 10 here, although the
// type 2 request keeps it under key 11.
TEST(FoundPlaybackMediaStreamQueries, MediaIDResult)
{
    const std::string tag = "FoundPlaybackMediaIDResultByType";
    const Case<MediaIDResult> cases[] = {
        {.name = "1 answers with the identifier",
         .make =
             [] {
                 // The result takes its type from the request it is built from. Type 1 is what
                 // lets SetMediaID succeed and puts key 10 into the expected bag; a type 2 result
                 // stops after the header.
                 MediaID request(MediaID::Type1, L"loc");
                 MediaIDResult r(request);
                 r.SetMediaID(501);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 501)}),
         .script = ResultObject(tag, 1, 0, "", {{"MediaID", 501}}),
         .carries = {"MediaID"}},
        {.name = "2 answers with the code alone",
         .make = [] { return ResultOfType<MediaIDResult>(2, 1, "S_FALSE"); },
         .bag = ResultBag(2, 1, "S_FALSE"),
         .script = ResultObject(tag, 2, 1, "S_FALSE")},
        {.name = "3", .make = [] { return ResultOfType<MediaIDResult>(3); }, .bag = ResultBag(3, 0, "")},
        {.name = "default", .make = [] { return MediaIDResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kMediaIDResultAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackMediaID.cpp"});

    // The request of type 1 refuses MediaID; its result does not.
    MediaID request(MediaID::Type1, L"loc");
    MediaIDResult r(request);
    // For a type that carries the identifier, reading it before it is set yields 0 rather than an
    // exception, so 0 alone does not show that an identifier was stored.
    EXPECT_EQ(r.GetMediaID(), 0);
    MediaIDResult two = ResultOfType<MediaIDResult>(2);
    // The type check guards the setter as well as the getter, so a value cannot be stored in a
    // result that would not write it.
    EXPECT_THROW(([&] { two.SetMediaID(3); })(), CTarselException);
}

// Unlike the identification request, this one writes its identifier for every type tried. Retyping
// to 5 keeps Long(10, 12), and a default message with type -1 still writes key 10 with 0.
TEST(FoundPlaybackMediaStreamQueries, MediaInfo)
{
    const std::string tag = "FoundPlaybackQueryMediaInfo";
    const Case<MediaInfo> requests[] = {
        {.name = "1",
         .make = [] { return MediaInfo(MediaInfo::Type1, 12); },
         .bag = {Long(0, 1), Long(10, 12)},
         .script = Constructed(tag, {1, 12}),
         .argumentNames = {"MediaID"}},
        {.name = "5 still writes key 10",
         .make = [] { return Retyped(MediaInfo(MediaInfo::Type1, 12), 5); },
         .bag = {Long(0, 5), Long(10, 12)}},
        {.name = "default", .make = [] { return MediaInfo(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(requests, {.constructors = kConstructors});

    const std::string resultTag = "FoundPlaybackQueryMediaInfoResultByType";
    // All seven fields follow the header under keys 10 to 16, even when nothing was set. The three
    // stream counts are given different values, 2, 1 and 3, so that two exchanged keys would show
    // up.
    const Case<MediaInfoResult> results[] = {
        {.name = "1",
         .make =
             [] {
                 MediaInfoResult r = ResultOfType<MediaInfoResult>(1, 0, "ok");
                 r.SetNumAudioStreams(2);
                 r.SetNumVideoStreams(1);
                 r.SetNumSubtitleStreams(3);
                 r.SetSize(1048576);
                 // This flag is stored as a Bool entry between long entries. Changing it to a long
                 // would alter the bag layout even though true and 1 look alike.
                 r.SetIsLocal(true);
                 r.SetDuration(5400);
                 r.SetFormat(L"MPEG-4 \u00e9");
                 return r;
             },
         .bag = ResultBag(1,
                          0,
                          "ok",
                          {Long(10, 2),
                           Long(11, 1),
                           Long(12, 3),
                           Long(13, 1048576),
                           Bool(14, true),
                           Long(15, 5400),
                           Text(16, "MPEG-4 \u00e9")}),
         .script = ResultObject(resultTag,
                                1,
                                0,
                                "ok",
                                {{"NumAudioStreams", 2},
                                 {"NumVideoStreams", 1},
                                 {"NumSubtitleStreams", 3},
                                 {"Size", 1048576},
                                 {"IsLocal", true},
                                 {"Duration", 5400},
                                 {"Format", "MPEG-4 \u00e9"}})},
        {.name = "1 from its request, not local",
         .make =
             [] {
                 // Only the type passes from the request to the result. The identifier 12 is not
                 // copied: key 10 means the media identifier in the request but the audio stream
                 // count in the result, where it is still 0.
                 MediaInfo request(MediaInfo::Type1, 12);
                 return MediaInfoResult(request);
             },
         .bag = ResultBag(
             1,
             0,
             "",
             {Long(10, 0), Long(11, 0), Long(12, 0), Long(13, 0), Bool(14, false), Long(15, 0), Text(16, "")}),
         .script = ResultObject(resultTag,
                                1,
                                0,
                                "",
                                {{"NumAudioStreams", 0},
                                 {"NumVideoStreams", 0},
                                 {"NumSubtitleStreams", 0},
                                 {"Size", 0},
                                 {"IsLocal", false},
                                 {"Duration", 0},
                                 {"Format", ""}})},
        {.name = "default",
         .make = [] { return MediaInfoResult(); },
         .bag = ResultBag(
             -1,
             0,
             "",
             {Long(10, 0), Long(11, 0), Long(12, 0), Long(13, 0), Bool(14, false), Long(15, 0), Text(16, "")})},
    };
    RunCases(results, {.constructors = kConstructors});
}

TEST(FoundPlaybackMediaStreamQueries, StreamRequests)
{
    // Constructor order and key order differ: the arguments are stream index then media, but the
    // index has the higher key. Audio(Type1, 2, 7) therefore gives Long(11, 2) followed by
    // Long(10, 7), and swapping the arguments would compile silently because both are long.
    const Case<Audio> audio[] = {
        {.name = "1: stream index, then media",
         .make = [] { return Audio(Audio::Type1, 2, 7); },
         .bag = {Long(0, 1), Long(11, 2), Long(10, 7)},
         .script = Constructed("FoundPlaybackQueryAudioInfo", {1, 2, 7}),
         .argumentNames = {"StreamIndex", "MediaID"}},
        {.name = "5 still writes its fields",
         .make = [] { return Retyped(Audio(Audio::Type1, 2, 7), 5); },
         .bag = {Long(0, 5), Long(11, 2), Long(10, 7)}},
        {.name = "default", .make = [] { return Audio(); }, .bag = {Long(0, -1), Long(11, 0), Long(10, 0)}},
    };
    RunCases(audio, {.constructors = kConstructors});

    // The values pass through without a range check, as the negative media identifier -3 arrives
    // in the bag unchanged and index 0 is an ordinary value.
    const Case<VideoQ> video[] = {
        {.name = "1",
         .make = [] { return VideoQ(VideoQ::Type1, 0, -3); },
         .bag = {Long(0, 1), Long(11, 0), Long(10, -3)},
         .script = Constructed("FoundPlaybackQueryVideoInfo", {1, 0, -3}),
         .argumentNames = {"StreamIndex", "MediaID"}},
        {.name = "2",
         .make = [] { return Retyped(VideoQ(VideoQ::Type1, 4, 5), 2); },
         .bag = {Long(0, 2), Long(11, 4), Long(10, 5)}},
    };
    RunCases(video, {.constructors = kConstructors});

    const Case<Subtitle> subtitle[] = {
        {.name = "1",
         .make = [] { return Subtitle(Subtitle::Type1, 1, 9); },
         .bag = {Long(0, 1), Long(11, 1), Long(10, 9)},
         .script = Constructed("FoundPlaybackQuerySubtitleInfo", {1, 1, 9}),
         .argumentNames = {"StreamIndex", "MediaID"}},
        {.name = "default", .make = [] { return Subtitle(); }, .bag = {Long(0, -1), Long(11, 0), Long(10, 0)}},
    };
    RunCases(subtitle, {.constructors = kConstructors});

    const Audio a(Audio::Type1, 2, 7);
    EXPECT_EQ(a.GetStreamIndex(), 2);
    EXPECT_EQ(a.GetMediaID(), 7);
    // The getters of this request do not depend on the type, so a copy retyped to 5 still returns
    // 7 where the identification request would throw.
    EXPECT_EQ(Retyped(a, 5).GetMediaID(), 7);
}

// Reading goes type, key 11, key 10 and gives up at the first gap. What was read before the gap
// stays in the message, so a caller that gets E_FAIL holds a partly filled object.
TEST(FoundPlaybackMediaStreamQueries, StreamRequestBagReadsTheMediaOnlyAfterTheStream)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(10, 7);  // no stream index
    Audio m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 1);
    // The bag does contain 7 under key 10, but the missing key 11 ends the read first, leaving the
    // media identifier at its initial 0 while the type has already become 1.
    EXPECT_EQ(m.GetMediaID(), 0);

    // The opposite gap: the index is present and the media is not, so the index 3 is kept although
    // the call fails. Type 5 also shows that an unfamiliar type does not excuse a missing field.
    OwnedBag stream;
    stream.info.AddLongValue(0, 5);
    stream.info.AddLongValue(11, 3);
    Subtitle s;
    EXPECT_EQ(s.SetMessageInfo(stream.info), E_FAIL);
    EXPECT_EQ(s.GetStreamIndex(), 3);
}

TEST(FoundPlaybackMediaStreamQueries, StreamResults)
{
    // Keys are assigned per result class, not per field name. Codec is key 10 for audio but 13 for
    // video, and Description is 15, 14 and 10 for audio, video and subtitles, so an expectation
    // cannot be copied from one class to another.
    const Case<AudioResult> audio[] = {
        {.name = "1",
         .make =
             [] {
                 AudioResult r = ResultOfType<AudioResult>(1);
                 r.SetCodec(85);
                 r.SetBitrate(320000);
                 r.SetSampleRate(44100);
                 r.SetNumChannels(2);
                 r.SetBitsPerSample(16);
                 r.SetDescription(L"St\u00e9r\u00e9o");
                 return r;
             },
         .bag = ResultBag(1,
                          0,
                          "",
                          {Long(10, 85),
                           Long(11, 320000),
                           Long(12, 44100),
                           Long(13, 2),
                           Long(14, 16),
                           Text(15, "St\u00e9r\u00e9o")}),
         .script = ResultObject("FoundPlaybackQueryAudioInfoResultByType",
                                1,
                                0,
                                "",
                                {{"Codec", 85},
                                 {"Bitrate", 320000},
                                 {"SampleRate", 44100},
                                 {"NumChannels", 2},
                                 {"BitsPerSample", 16},
                                 {"Description", "St\u00e9r\u00e9o"}})},
        {.name = "default",
         .make = [] { return AudioResult(); },
         .bag = ResultBag(-1, 0, "", {Long(10, 0), Long(11, 0), Long(12, 0), Long(13, 0), Long(14, 0), Text(15, "")})},
    };
    RunCases(audio, {.constructors = kConstructors});

    const Case<VideoResult> video[] = {
        {.name = "1",
         .make =
             [] {
                 VideoResult r = ResultOfType<VideoResult>(1, 0, "v");
                 r.SetWidth(1920);
                 r.SetHeight(1080);
                 // The frame rate is a long, so this field holds whole numbers only; a fractional
                 // rate would lose its fraction on the way in.
                 r.SetFrameRate(25);
                 r.SetCodec(3);
                 r.SetDescription(L"H.264");
                 return r;
             },
         .bag = ResultBag(1, 0, "v", {Long(10, 1920), Long(11, 1080), Long(12, 25), Long(13, 3), Text(14, "H.264")}),
         .script = ResultObject(
             "FoundPlaybackQueryVideoInfoResultByType",
             1,
             0,
             "v",
             {{"Width", 1920}, {"Height", 1080}, {"FrameRate", 25}, {"Codec", 3}, {"Description", "H.264"}})},
        {.name = "2 from its request",
         .make =
             [] {
                 // The request is retyped before the result is built from it, which shows that the
                 // result copies the type number as it stands. Type 2 still writes all five
                 // fields, here as zeros and an empty text.
                 VideoQ request = Retyped(VideoQ(VideoQ::Type1, 0, 1), 2);
                 return VideoResult(request);
             },
         .bag = ResultBag(2, 0, "", {Long(10, 0), Long(11, 0), Long(12, 0), Long(13, 0), Text(14, "")})},
    };
    RunCases(video, {.constructors = kConstructors});

    const Case<SubtitleResult> subtitle[] = {
        {.name = "1",
         .make =
             [] {
                 SubtitleResult r = ResultOfType<SubtitleResult>(1);
                 r.SetDescription(L"Deutsch");
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Text(10, "Deutsch")}),
         .script = ResultObject("FoundPlaybackQuerySubtitleInfoResultByType", 1, 0, "", {{"Description", "Deutsch"}})},
        {.name = "1 from its request",
         .make =
             [] {
                 // Neither the stream index 0 nor the media identifier 1 reaches the result. An
                 // unset description is written as an empty text under key 10 instead of being
                 // left out.
                 Subtitle request(Subtitle::Type1, 0, 1);
                 return SubtitleResult(request);
             },
         .bag = ResultBag(1, 0, "", {Text(10, "")}),
         .script = ResultObject("FoundPlaybackQuerySubtitleInfoResultByType", 1, 0, "", {{"Description", ""}})},
        {.name = "default", .make = [] { return SubtitleResult(); }, .bag = ResultBag(-1, 0, "", {Text(10, "")})},
    };
    RunCases(subtitle, {.constructors = kConstructors});
}

// The complete header has to come first, including the empty text under key 2, so that the failure
// can be traced to the gap among the fields and not to the header.
TEST(FoundPlaybackMediaStreamQueries, ResultBagStopsAtTheFirstMissingField)
{
    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    bag.info.AddLongValue(10, 2);
    bag.info.AddLongValue(12, 3);  // NumVideoStreams (11) is missing
    MediaInfoResult r;
    EXPECT_EQ(r.SetMessageInfo(bag.info), E_FAIL);
    // Key 10 was read before the gap and keeps its 2. Key 12 holds 3 in the bag but lies behind
    // the missing key 11, so the subtitle count stays 0. Fields are not searched for
    // independently, which means a new field placed mid-sequence would make older bags fail at
    // that point.
    EXPECT_EQ(r.GetNumAudioStreams(), 2);
    EXPECT_EQ(r.GetNumSubtitleStreams(), 0);
}

}  // namespace
