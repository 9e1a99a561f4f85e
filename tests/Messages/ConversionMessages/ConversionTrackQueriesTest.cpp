// Conversion track stream and status queries: four requests and their results.
// Every field travels in the bag whatever the type; scripts know type 1 only.
#include "MessageTestDriver.h"

#include "Messages/ConversionMessages/TarselMessageConversionTrackQueryAudioInfo.h"
#include "Messages/ConversionMessages/TarselMessageConversionTrackQueryMediaInfo.h"
#include "Messages/ConversionMessages/TarselMessageConversionTrackQueryStatus.h"
#include "Messages/ConversionMessages/TarselMessageConversionTrackQueryVideoInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Audio = CTarselMessageConversionTrackQueryAudioInfo;
using AudioResult = CTarselMessageConversionTrackQueryAudioInfoResult;
using Video = CTarselMessageConversionTrackQueryVideoInfo;
using VideoResult = CTarselMessageConversionTrackQueryVideoInfoResult;
using Media = CTarselMessageConversionTrackQueryMediaInfo;
using MediaResult = CTarselMessageConversionTrackQueryMediaInfoResult;
using Status = CTarselMessageConversionTrackQueryStatus;
using StatusResult = CTarselMessageConversionTrackQueryStatusResult;

// The eight names that the expected script values below are built with. A request goes by its
// class name without the CTarselMessage prefix, while a result ends in ResultByType although its
// C++ class ends in Result. Each test hands the whole list to RunCases, so one list serves all
// four message pairs.
const std::vector<std::string> kConstructors{
    "ConversionTrackQueryAudioInfo",
    "ConversionTrackQueryAudioInfoResultByType",
    "ConversionTrackQueryVideoInfo",
    "ConversionTrackQueryVideoInfoResultByType",
    "ConversionTrackQueryMediaInfo",
    "ConversionTrackQueryMediaInfoResultByType",
    "ConversionTrackQueryStatus",
    "ConversionTrackQueryStatusResultByType",
};

// These checks run at compile time and pin exact signatures, so changing a return from const long&
// to long, dropping const or adding noexcept stops the build. Taking the address also needs the
// member to be declared in the named class itself: the pointer to a member inherited from a base
// has the base's type and would not match.
static_assert(std::is_same_v<decltype(&Audio::GetStreamIndex), long (Audio::*)() const>);
static_assert(std::is_same_v<decltype(&Video::GetMediaID), long (Video::*)() const>);
// The audio, video and media results return their fields by const reference and take them by const
// reference, even for long and bool. The requests above return plain values instead.
static_assert(std::is_same_v<decltype(&AudioResult::GetCodec), const long& (AudioResult::*)() const>);
static_assert(std::is_same_v<decltype(&AudioResult::SetCodec), void (AudioResult::*)(const long&)>);
static_assert(std::is_same_v<decltype(&AudioResult::GetDescription), const std::wstring& (AudioResult::*)() const>);
static_assert(std::is_same_v<decltype(&AudioResult::SetDescription), void (AudioResult::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&VideoResult::GetFrameRate), const long& (VideoResult::*)() const>);
static_assert(std::is_same_v<decltype(&MediaResult::GetIsLocal), const bool& (MediaResult::*)() const>);
static_assert(std::is_same_v<decltype(&MediaResult::SetIsLocal), void (MediaResult::*)(const bool&)>);
static_assert(std::is_same_v<decltype(&MediaResult::SetPath), void (MediaResult::*)(const std::wstring&)>);
// The status result differs from the other three results: it hands its long over by value in both
// directions.
static_assert(std::is_same_v<decltype(&StatusResult::GetStatus), long (StatusResult::*)() const>);
static_assert(std::is_same_v<decltype(&StatusResult::SetStatus), void (StatusResult::*)(long)>);

// Each row ties a class name and its id text to ReadId instantiated for that same class, so a row
// that mixes two classes fails. A request and its result have separate ids.
TEST(ConversionTrackQueries, Identity)
{
    ExpectIdentities({
        {"CTarselMessageConversionTrackQueryAudioInfo", "{5E9C1A21-ABD8-41F1-B6B8-CB17DF0A1B92}", ReadId<Audio>},
        {"CTarselMessageConversionTrackQueryAudioInfoResult",
         "{64A6BF67-F401-4B82-9F50-EA54E29F92A4}",
         ReadId<AudioResult>},
        {"CTarselMessageConversionTrackQueryVideoInfo", "{08278049-E372-42CE-B0C7-760737A260BD}", ReadId<Video>},
        {"CTarselMessageConversionTrackQueryVideoInfoResult",
         "{EFA92431-DBFE-404E-BB72-47E1AD2EE5B9}",
         ReadId<VideoResult>},
        {"CTarselMessageConversionTrackQueryMediaInfo", "{138E3B36-AC7D-43EB-A031-2BA91CD593C5}", ReadId<Media>},
        {"CTarselMessageConversionTrackQueryMediaInfoResult",
         "{95E443CD-0556-469E-B807-25391DD256A0}",
         ReadId<MediaResult>},
        {"CTarselMessageConversionTrackQueryStatus", "{4A5A7047-2FDB-49C5-9B80-C87BACCEE683}", ReadId<Status>},
        {"CTarselMessageConversionTrackQueryStatusResult",
         "{242C9674-32C9-4B36-8A68-1232673B4E34}",
         ReadId<StatusResult>},
    });
}

// Each case builds a message with .make and lists the bag entries it must write, as key and value.
// Where the type is known to scripts, .script gives the expected constructor call and
// .argumentNames its parameters after the type. Rows without .script leave that member at its
// default. The designated initializers have to follow the order in which Case declares its
// members.
TEST(ConversionTrackQueries, Requests)
{
    // The argument order and the key order are opposed here: the constructor takes StreamIndex
    // first, but StreamIndex has key 11 and MediaID key 10. Audio(Type1, 2, 77) therefore gives
    // Long(11, 2) and then Long(10, 77). The cast to type 2 shows that the bag is the same for a
    // type scripts do not know, and a default request has type -1 with both fields zero and still
    // written.
    const Case<Audio> audio[] = {
        {.name = "audio, type 1: StreamIndex before MediaID",
         .make = [] { return Audio(Audio::Type1, 2, 77); },
         .bag = {Long(0, 1), Long(11, 2), Long(10, 77)},
         .script = Constructed("ConversionTrackQueryAudioInfo", {1, 2, 77}),
         .argumentNames = {"StreamIndex", "MediaID"}},
        {.name = "audio, type 2",
         .make =
             [] { return Audio(static_cast<Audio::CTarselMessageConversionTrackQueryAudioInfoMessageType>(2), 3, 4); },
         .bag = {Long(0, 2), Long(11, 3), Long(10, 4)}},
        {.name = "audio, default", .make = [] { return Audio(); }, .bag = {Long(0, -1), Long(11, 0), Long(10, 0)}},
    };
    RunCases(audio, {.constructors = kConstructors});

    // Same keys and order as the audio request. Type 0 is a value of its own here: it is written
    // as 0, is not taken for the default of -1, and still carries both fields.
    const Case<Video> video[] = {
        {.name = "video, type 1: StreamIndex before MediaID",
         .make = [] { return Video(Video::Type1, 1, 88); },
         .bag = {Long(0, 1), Long(11, 1), Long(10, 88)},
         .script = Constructed("ConversionTrackQueryVideoInfo", {1, 1, 88}),
         .argumentNames = {"StreamIndex", "MediaID"}},
        {.name = "video, type 0",
         .make =
             [] { return Video(static_cast<Video::CTarselMessageConversionTrackQueryVideoInfoMessageType>(0), 5, 6); },
         .bag = {Long(0, 0), Long(11, 5), Long(10, 6)}},
        {.name = "video, default", .make = [] { return Video(); }, .bag = {Long(0, -1), Long(11, 0), Long(10, 0)}},
    };
    RunCases(video, {.constructors = kConstructors});

    // This request has no stream index, so key 11 is absent and the script constructor takes two
    // arguments, the type and MediaID.
    const Case<Media> media[] = {
        {.name = "media, type 1",
         .make = [] { return Media(Media::Type1, 99); },
         .bag = {Long(0, 1), Long(10, 99)},
         .script = Constructed("ConversionTrackQueryMediaInfo", {1, 99}),
         .argumentNames = {"MediaID"}},
        {.name = "media, type 2",
         .make = [] { return Media(static_cast<Media::CTarselMessageConversionTrackQueryMediaInfoMessageType>(2), 9); },
         .bag = {Long(0, 2), Long(10, 9)}},
        {.name = "media, default", .make = [] { return Media(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(media, {.constructors = kConstructors});

    // The negative id shows that MediaID is signed and passes unchanged into bag and script: -7
    // goes in and -7 comes out, with no range check on the way.
    const Case<Status> status[] = {
        {.name = "status, type 1",
         .make = [] { return Status(Status::Type1, -7); },
         .bag = {Long(0, 1), Long(10, -7)},
         .script = Constructed("ConversionTrackQueryStatus", {1, -7}),
         .argumentNames = {"MediaID"}},
        {.name = "status, type 2",
         .make = [] { return Status(static_cast<Status::CTarselMessageConversionTrackQueryStatusMessageType>(2), 8); },
         .bag = {Long(0, 2), Long(10, 8)}},
        {.name = "status, default", .make = [] { return Status(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    RunCases(status, {.constructors = kConstructors});

    // The two numbers differ on purpose of the check: if the constructor swapped its arguments,
    // GetStreamIndex would return 77 instead of 2.
    const Audio a(Audio::Type1, 2, 77);
    EXPECT_EQ(a.GetStreamIndex(), 2);
    EXPECT_EQ(a.GetMediaID(), 77);
    EXPECT_EQ(Video(Video::Type1, 1, 88).GetStreamIndex(), 1);
    EXPECT_EQ(Media(Media::Type1, 99).GetMediaID(), 99);
    EXPECT_EQ(Status(Status::Type1, -7).GetMediaID(), -7);
}

TEST(ConversionTrackQueries, RequestBagReadsEveryFieldWhateverTheType)
{
    // The request starts as type 1 with 5 and 6, and the bag holds the type alone. The read stores
    // type 3, then fails on the missing key 11, so both old fields stay. A failed SetMessageInfo
    // is not rolled back: the object is left partly updated, and a caller that gets E_FAIL must
    // not take it for unchanged.
    Audio a(Audio::Type1, 5, 6);
    OwnedBag onlyType;
    onlyType.info.AddLongValue(0, 3);
    EXPECT_EQ(a.SetMessageInfo(onlyType.info), E_FAIL);
    EXPECT_EQ(BagOf(a), (std::vector<BagEntry>{Long(0, 3), Long(11, 5), Long(10, 6)}));

    // One key further: type 1 and StreamIndex 50 are stored before the missing key 10 ends the
    // read, so MediaID keeps the 6 from the constructor. This also fixes the read order as 0, 11,
    // 10. Reading key 10 first would have left StreamIndex at 5.
    OwnedBag withStream;
    withStream.info.AddLongValue(0, 1);
    withStream.info.AddLongValue(11, 50);
    EXPECT_EQ(a.SetMessageInfo(withStream.info), E_FAIL);
    EXPECT_EQ(a.GetType(), 1);
    EXPECT_EQ(a.GetStreamIndex(), 50);
    EXPECT_EQ(a.GetMediaID(), 6);

    // A script object of another type sets the type only.
    FromScript(a, Plain({{"msgType", 2}, {"StreamIndex", 1}, {"MediaID", 1}}));
    // The 50 comes from the second bag and the 6 from the constructor; both ones in the script
    // object are ignored. The bag still carries the two fields under type 2, since writing it has
    // no type test either.
    EXPECT_EQ(BagOf(a), (std::vector<BagEntry>{Long(0, 2), Long(11, 50), Long(10, 6)}));
}

AudioResult AudioOfType(long type)
{
    // Builds an audio result with all six fields filled, whatever the type, which works because
    // the setters do not look at the type. The values all differ, so a field written under a
    // neighbour's key shows up in the comparison. Fields are set in key order, 10 to 15.
    AudioResult r = ResultOfType<AudioResult>(type, 0, "ok");
    r.SetCodec(1);
    r.SetBitrate(128000);
    r.SetSampleRate(44100);
    r.SetNumChannels(2);
    r.SetBitsPerSample(16);
    // The field is wide text while the bag and script expectations are narrow, so the accented
    // letter exercises the conversion between them; plain ASCII could pass with a wrong one.
    r.SetDescription(L"Stereo \u00e9");
    return r;
}

VideoResult VideoOfType(long type)
{
    // The result code and text are left at 0 and empty, as the expected bags below show. Keys
    // belong to each class: Codec has key 13 here but key 10 in the audio result. ResultReads also
    // relies on the 480 and 30 set here.
    VideoResult r = ResultOfType<VideoResult>(type);
    r.SetWidth(640);
    r.SetHeight(480);
    r.SetFrameRate(30);
    r.SetCodec(4);
    r.SetDescription(L"v");
    return r;
}

MediaResult MediaOfType(long type, bool isLocal)
{
    // The code 1 and text "m" are not defaults, so the cases also show that the common result part
    // is carried along with the fields. isLocal is a parameter because both of its values need a
    // case.
    MediaResult r = ResultOfType<MediaResult>(type, 1, "m");
    r.SetNumAudioStreams(1);
    r.SetNumVideoStreams(2);
    r.SetNumSubtitleStreams(3);
    r.SetSize(4096);
    r.SetIsLocal(isLocal);
    r.SetDuration(180);
    r.SetFormat(L"wma");
    r.SetPath(L"C:\\Musik\\\u00fc.wma");
    return r;
}

// ResultBag takes the type, the result code and the result text, which sit under keys 0, 1 and 2,
// followed by the message's own fields from key 10 on. ResultObject is the script counterpart and
// names the fields instead of numbering them.
TEST(ConversionTrackQueries, Results)
{
    // Shared by types 1 and 2, because only the type entry differs between their bags. The default
    // case spells out its own list, since unset fields are written as zeros and an empty text
    // rather than left out.
    const std::vector<BagEntry> audioFields{
        Long(10, 1), Long(11, 128000), Long(12, 44100), Long(13, 2), Long(14, 16), Text(15, "Stereo \u00e9")};
    const Case<AudioResult> audio[] = {
        {.name = "audio, type 1",
         .make = [] { return AudioOfType(1); },
         .bag = ResultBag(1, 0, "ok", audioFields),
         .script = ResultObject("ConversionTrackQueryAudioInfoResultByType",
                                1,
                                0,
                                "ok",
                                {{"Codec", 1},
                                 {"Bitrate", 128000},
                                 {"SampleRate", 44100},
                                 {"NumChannels", 2},
                                 {"BitsPerSample", 16},
                                 {"Description", "Stereo \u00e9"}})},
        {.name = "audio, type 2", .make = [] { return AudioOfType(2); }, .bag = ResultBag(2, 0, "ok", audioFields)},
        {.name = "audio, default",
         .make = [] { return AudioResult(); },
         .bag = ResultBag(-1, 0, "", {Long(10, 0), Long(11, 0), Long(12, 0), Long(13, 0), Long(14, 0), Text(15, "")})},
    };
    RunCases(audio, {.constructors = kConstructors});

    const std::vector<BagEntry> videoFields{Long(10, 640), Long(11, 480), Long(12, 30), Long(13, 4), Text(14, "v")};
    // Type 0 again gets the full field list but has no .script, so only type 1 has a script form.
    const Case<VideoResult> video[] = {
        {.name = "video, type 1",
         .make = [] { return VideoOfType(1); },
         .bag = ResultBag(1, 0, "", videoFields),
         .script =
             ResultObject("ConversionTrackQueryVideoInfoResultByType",
                          1,
                          0,
                          "",
                          {{"Width", 640}, {"Height", 480}, {"FrameRate", 30}, {"Codec", 4}, {"Description", "v"}})},
        {.name = "video, type 0", .make = [] { return VideoOfType(0); }, .bag = ResultBag(0, 0, "", videoFields)},
    };
    RunCases(video, {.constructors = kConstructors});

    // IsLocal is a Bool entry at key 14 between Long entries, and false is written to bag and
    // script just like true, not dropped. Type 3 keeps all eight fields in the bag.
    const Case<MediaResult> media[] = {
        {.name = "media, type 1, local",
         .make = [] { return MediaOfType(1, true); },
         .bag = ResultBag(1,
                          1,
                          "m",
                          {Long(10, 1),
                           Long(11, 2),
                           Long(12, 3),
                           Long(13, 4096),
                           Bool(14, true),
                           Long(15, 180),
                           Text(16, "wma"),
                           Text(17, "C:\\Musik\\\u00fc.wma")}),
         .script = ResultObject("ConversionTrackQueryMediaInfoResultByType",
                                1,
                                1,
                                "m",
                                {{"NumAudioStreams", 1},
                                 {"NumVideoStreams", 2},
                                 {"NumSubtitleStreams", 3},
                                 {"Size", 4096},
                                 {"IsLocal", true},
                                 {"Duration", 180},
                                 {"Format", "wma"},
                                 {"Path", "C:\\Musik\\\u00fc.wma"}})},
        {.name = "media, type 1, not local",
         .make = [] { return MediaOfType(1, false); },
         .bag = ResultBag(1,
                          1,
                          "m",
                          {Long(10, 1),
                           Long(11, 2),
                           Long(12, 3),
                           Long(13, 4096),
                           Bool(14, false),
                           Long(15, 180),
                           Text(16, "wma"),
                           Text(17, "C:\\Musik\\\u00fc.wma")}),
         .script = ResultObject("ConversionTrackQueryMediaInfoResultByType",
                                1,
                                1,
                                "m",
                                {{"NumAudioStreams", 1},
                                 {"NumVideoStreams", 2},
                                 {"NumSubtitleStreams", 3},
                                 {"Size", 4096},
                                 {"IsLocal", false},
                                 {"Duration", 180},
                                 {"Format", "wma"},
                                 {"Path", "C:\\Musik\\\u00fc.wma"}})},
        {.name = "media, type 3",
         .make = [] { return MediaOfType(3, true); },
         .bag = ResultBag(3,
                          1,
                          "m",
                          {Long(10, 1),
                           Long(11, 2),
                           Long(12, 3),
                           Long(13, 4096),
                           Bool(14, true),
                           Long(15, 180),
                           Text(16, "wma"),
                           Text(17, "C:\\Musik\\\u00fc.wma")})},
    };
    RunCases(media, {.constructors = kConstructors});

    const Case<StatusResult> status[] = {
        {.name = "status, type 1",
         .make =
             [] {
                 // SetStatus returns void, so the calls cannot be chained into one return
                 // expression and the lambda needs a named result.
                 StatusResult r = ResultOfType<StatusResult>(1);
                 r.SetStatus(3);
                 return r;
             },
         .bag = ResultBag(1, 0, "", {Long(10, 3)}),
         .script = ResultObject("ConversionTrackQueryStatusResultByType", 1, 0, "", {{"Status", 3}})},
        {.name = "status, type 2",
         .make =
             [] {
                 StatusResult r = ResultOfType<StatusResult>(2);
                 r.SetStatus(4);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(10, 4)})},
        {.name = "status, default", .make = [] { return StatusResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
    };
    RunCases(status, {.constructors = kConstructors});
}

// Types 5 and -1 have no script form, yet getters and setters work on them as on type 1. The
// default StatusResult also accepts SetStatus while its type is still -1.
TEST(ConversionTrackQueries, ResultAccessorsAnswerWhateverTheType)
{
    VideoResult v = VideoOfType(5);
    EXPECT_EQ(v.GetCodec(), 4);
    EXPECT_EQ(v.GetWidth(), 640);
    MediaResult m = MediaOfType(-1, true);
    EXPECT_TRUE(m.GetIsLocal());
    EXPECT_EQ(m.GetPath(), L"C:\\Musik\\\u00fc.wma");
    StatusResult s;
    s.SetStatus(9);
    EXPECT_EQ(s.GetStatus(), 9);

    // A result built from a request takes over its type: 1 here, where a default result would have
    // -1.
    Audio request(Audio::Type1, 1, 2);
    AudioResult fromRequest(request);
    EXPECT_EQ(fromRequest.GetType(), 1);
}

TEST(ConversionTrackQueries, ResultReads)
{
    // A script object of type 2 sets the type, result code and string, and no field.
    AudioResult r = AudioOfType(1);
    FromScript(r, Plain({{"msgType", 2}, {"Result", 5}, {"ResultString", "f\u00fcnf"}, {"Codec", 99}}));
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), 5);
    EXPECT_EQ(r.GetResultString(), "f\u00fcnf");
    // Codec still has the 1 from AudioOfType, although the script object offers 99.
    EXPECT_EQ(r.GetCodec(), 1);

    // The bag is read whatever the type: a missing key stops there.
    VideoResult v = VideoOfType(1);
    // The bag skips key 11. Type 7, code 2, text and width 320 are stored before the read fails
    // there, and height stays 480. Key 12 holds 25 but is never reached, so the frame rate stays
    // 30.
    OwnedBag bag;
    bag.info.AddLongValue(0, 7);
    bag.info.AddLongValue(1, 2);
    bag.info.AddStringValue(2, "s");
    bag.info.AddLongValue(10, 320);
    bag.info.AddLongValue(12, 25);
    EXPECT_EQ(v.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(v.GetType(), 7);
    EXPECT_EQ(v.GetResult(), 2);
    EXPECT_EQ(v.GetWidth(), 320);
    EXPECT_EQ(v.GetHeight(), 480);
    EXPECT_EQ(v.GetFrameRate(), 30);
}

}  // namespace
