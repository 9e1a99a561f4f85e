// Track information: the request of four types and its result.
#include "MessageTestDriver.h"

#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicTrackInfo.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessagePlaybackAppLogicTrackInfo;
using R = CTarselMessagePlaybackAppLogicTrackInfoResult;

// Both RunCases calls in this file get the same pair, the request's name and the result's, so
// either suite runs with both names known.
const std::vector<std::string> kConstructors{"PlaybackAppLogicTrackInfo", "PlaybackAppLogicTrackInfoResultByType"};
const std::string kTag = "PlaybackAppLogicTrackInfo";
// Results go by a name ending in ResultByType, which differs from the C++ class name; ResultObject
// takes this one, while Constructed takes kTag for requests.
const std::string kResultTag = "PlaybackAppLogicTrackInfoResultByType";

// These checks run at compile time and compare the whole member pointer type, so dropping const,
// or returning a reference instead of a copy, stops the build. Taking the address without a cast
// also means that none of these names can gain an overload.
static_assert(std::is_same_v<decltype(&M::GetValueName), std::wstring (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetValueNames), std::vector<std::wstring> (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::PushValueNames), void (M::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&M::GetFilename), std::wstring (M::*)() const>);
// long and int are distinct types even where they have the same width, so swapping one for the
// other fails here. The setter for the list takes its vector by value, while the push takes a
// reference to const.
static_assert(std::is_same_v<decltype(&R::GetDuration), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetDuration), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetStringValues), std::vector<std::wstring> (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetStringValues), void (R::*)(std::vector<std::wstring>)>);
static_assert(std::is_same_v<decltype(&R::PushStringValues), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&R::SetReleaseDate), void (R::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&R::GetArtworkFormat), std::wstring (R::*)() const>);
// 4201 is served by Misc3, 4202 by Misc1, 4203 by Misc2.
static_assert(std::is_same_v<decltype(M::Type4200), M::CTarselMessagePlaybackAppLogicTrackInfoMessageType>);
// Each of these three has a type of its own because the constructor calls look alike:
// M(M::Type4201, L"f") and M(M::Type4202, L"v") both pass one wide string, and for overload
// resolution only the type of the first argument tells a file name from a value name.
static_assert(std::is_same_v<decltype(M::Type4201), M::CTarselMessagePlaybackAppLogicTrackInfoMisc3MessageType>);
static_assert(std::is_same_v<decltype(M::Type4202), M::CTarselMessagePlaybackAppLogicTrackInfoMisc1MessageType>);
static_assert(std::is_same_v<decltype(M::Type4203), M::CTarselMessagePlaybackAppLogicTrackInfoMisc2MessageType>);
// The numbers are pinned because the expected bags and script arguments below spell them as plain
// integers, such as Long(0, 4201), and not through the enumerators.
static_assert(M::Type4200 == 4200 && M::Type4201 == 4201 && M::Type4202 == 4202 && M::Type4203 == 4203);

TEST(PlaybackAppLogicTrackInfo, Identity)
{
    // Class names and ids are written out as literals instead of being derived from the classes,
    // so a changed id shows up as a mismatch against ReadId.
    ExpectIdentities({
        {"CTarselMessagePlaybackAppLogicTrackInfo", "{34D5EDF9-0CAD-4941-AA6F-E9E3124895AC}", ReadId<M>},
        {"CTarselMessagePlaybackAppLogicTrackInfoResult", "{94767A88-0075-416C-8541-702A3BF094B0}", ReadId<R>},
    });
}

// Each text ends in the name of the field that its call touches. That is the same word a case
// lists under carries when its type has the field: a 4202 request carries ValueName, so the other
// three calls here belong to fields it lacks. The lambdas take a non-const reference because
// PushValueNames changes the message.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get ValueName.", [](M& m) { m.GetValueName(); }},
    {"Unable to get ValueNames.", [](M& m) { m.GetValueNames(); }},
    {"Unable to set ValueNames.", [](M& m) { m.PushValueNames(L"v"); }},
    {"Unable to get Filename.", [](M& m) { m.GetFilename(); }},
};

TEST(PlaybackAppLogicTrackInfo, Request)
{
    // Key 0 holds the type in each expected bag. The field keys do not follow the order of the
    // types: ValueName of 4202 is 10, ValueNames of 4203 is 11 and Filename of 4201 is 12. A case
    // without a script entry has a type outside 4200 to 4203.
    const Case<M> cases[] = {
        {.name = "4200 asks for a duration",
         .make = [] { return M(M::Type4200); },
         .bag = {Long(0, 4200)},
         .script = Constructed(kTag, {4200})},
        {.name = "4201 names a file",
         .make = [] { return M(M::Type4201, L"D:\\Lieder\\\u00c4rger.wma"); },
         .bag = {Long(0, 4201), Text(12, "D:\\Lieder\\\u00c4rger.wma")},
         .script = Constructed(kTag, {4201, "D:\\Lieder\\\u00c4rger.wma"}),
         .argumentNames = {"Filename"},
         .carries = {"Filename"}},
        {.name = "4202 names one value",
         .make = [] { return M(M::Type4202, L"Composer"); },
         .bag = {Long(0, 4202), Text(10, "Composer")},
         .script = Constructed(kTag, {4202, "Composer"}),
         .argumentNames = {"ValueName"},
         .carries = {"ValueName"}},
        {.name = "4203 names several values",
         .make =
             [] {
                 // The braces build the vector of names in place. The second name lies outside
                 // Latin-1, so a detour through a single-byte character set would lose it.
                 return M(M::Type4203, {L"A", L"\u266b"});
             },
         .bag = {Long(0, 4203), Vector(11, VT_BSTR, {"A", "\u266b"})},
         .script = Constructed(kTag, {4203, Array({"A", "\u266b"})}),
         .argumentNames = {"ValueNames"},
         .carries = {"ValueNames"}},
        {.name = "4203, names pushed",
         .make =
             [] {
                 // A 4203 request may be built without names and filled afterwards. Pushing
                 // appends, so Genre then Year gives the same form of bag and script array as
                 // passing both names to the constructor.
                 M m(M::Type4203);
                 m.PushValueNames(L"Genre");
                 m.PushValueNames(L"Year");
                 return m;
             },
         .bag = {Long(0, 4203), Vector(11, VT_BSTR, {"Genre", "Year"})},
         .script = Constructed(kTag, {4203, Array({"Genre", "Year"})}),
         .argumentNames = {"ValueNames"},
         .carries = {"ValueNames"}},
        {.name = "4203 without names",
         .make = [] { return M(M::Type4203); },
         .bag = {Long(0, 4203), Vector(11, VT_EMPTY, {})},
         .script = Constructed(kTag, {4203, Array({})}),
         .argumentNames = {"ValueNames"},
         .carries = {"ValueNames"}},
        {.name = "4204", .make = [] { return Retyped(M(M::Type4202, L"x"), 4204); }, .bag = {Long(0, 4204)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    // Two edge cases matter here. A 4203 request without names still writes key 11, but as
    // VT_EMPTY instead of a VT_BSTR vector, and its script argument is an empty array. A 4202
    // request holding "x" that is retyped to 4204 writes key 0 alone: the type decides which
    // fields go out, not the values left in the object.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicTrackInfo.cpp"});

    // Each getter is asked on the type that carries its field; on another type it would throw
    // instead of returning an empty value.
    EXPECT_EQ(M(M::Type4202, L"v").GetValueName(), L"v");
    EXPECT_EQ(M(M::Type4201, L"f").GetFilename(), L"f");
    EXPECT_EQ(M(M::Type4203, {L"a"}).GetValueNames(), std::vector<std::wstring>({L"a"}));

    // The message is kept in a variable because it is examined again after the refused call. As a
    // 4202 it carries a single name, so adding to the list has to throw.
    M one(M::Type4202, L"v");
    EXPECT_THROW(([&] { one.PushValueNames(L"w"); })(), CTarselException);
    // The refused name was not appended: the message read as 4203 holds no names.
    EXPECT_TRUE(Retyped(one, 4203).GetValueNames().empty());
}

// A script list's "length" is outside input: one that is negative or beyond the
// engine's largest array reads as an empty list, for the request and for the result.
TEST(PlaybackAppLogicTrackInfo, ListLengthFromTheScriptIsBounded)
{
    // 2147483648 is 2^31, one more than a signed 32-bit integer can hold, and -1 would turn into
    // 4294967295 if read as unsigned 32-bit. Both literals must have type long for the braced list
    // to deduce, so this loop needs a long wider than 32 bits.
    for (const long length : {-1L, 2147483648L}) {
        // Adds the current length to a failure message, since both rounds run the same assertions.
        SCOPED_TRACE(length);
        // An element exists at index 0, so an empty outcome stems from the length and not from a
        // list with nothing in it.
        const Host::Value list = Plain({{"length", length}, {"0", "a"}});
        // Starting with a name already in place shows that the read replaces the old list: if the
        // bad length merely skipped the field, "old" would still be there.
        M m(M::Type4203, {L"old"});
        FromScript(m, Plain({{"msgType", 4203}, {"ValueNames", list}}));
        EXPECT_TRUE(m.GetValueNames().empty());
        // The result goes through the same steps with its own list. Its script object also has
        // Result and ResultString, the two fields that results have in addition to the type.
        R r = ResultOfType<R>(4203);
        r.SetStringValues({L"old"});
        FromScript(r, Plain({{"msgType", 4203}, {"Result", 0}, {"ResultString", ""}, {"StringValues", list}}));
        EXPECT_TRUE(r.GetStringValues().empty());
    }
}

// SetStringValues and PushStringValues share one text, so a failure report has to be told apart by
// the call and not by the message. The names match the carries lists of the result cases, as for
// the request.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get Duration.", [](R& r) { r.GetDuration(); }},
    {"Unable to set Duration.", [](R& r) { r.SetDuration(1); }},
    {"Unable to get StringValue.", [](R& r) { r.GetStringValue(); }},
    {"Unable to set StringValue.", [](R& r) { r.SetStringValue(L"s"); }},
    {"Unable to get StringValues.", [](R& r) { r.GetStringValues(); }},
    {"Unable to set StringValues.", [](R& r) { r.SetStringValues({L"s"}); }},
    {"Unable to set StringValues.", [](R& r) { r.PushStringValues(L"s"); }},
    {"Unable to get Title.", [](R& r) { r.GetTitle(); }},
    {"Unable to set Title.", [](R& r) { r.SetTitle(L"s"); }},
    {"Unable to get Artist.", [](R& r) { r.GetArtist(); }},
    {"Unable to set Artist.", [](R& r) { r.SetArtist(L"s"); }},
    {"Unable to get Album.", [](R& r) { r.GetAlbum(); }},
    {"Unable to set Album.", [](R& r) { r.SetAlbum(L"s"); }},
    {"Unable to get Artwork.", [](R& r) { r.GetArtwork(); }},
    {"Unable to set Artwork.", [](R& r) { r.SetArtwork(L"s"); }},
    {"Unable to get Filename.", [](R& r) { r.GetFilename(); }},
    {"Unable to set Filename.", [](R& r) { r.SetFilename(L"s"); }},
    {"Unable to get ArtworkFormat.", [](R& r) { r.GetArtworkFormat(); }},
    {"Unable to set ArtworkFormat.", [](R& r) { r.SetArtworkFormat(L"s"); }},
    {"Unable to get Genre.", [](R& r) { r.GetGenre(); }},
    {"Unable to set Genre.", [](R& r) { r.SetGenre(L"s"); }},
    {"Unable to get ReleaseDate.", [](R& r) { r.GetReleaseDate(); }},
    {"Unable to set ReleaseDate.", [](R& r) { r.SetReleaseDate(L"s"); }},
};

// Builds a 4201 result with a different text in each of its eight fields, so that two swapped keys
// or property names cannot cancel out. The Result test uses it both as a case and for direct
// getter checks.
R FileInfo()
{
    M request(M::Type4201, L"f.mp3");
    // Constructing from the request takes over its type, 4201, which is what lets the setters
    // below succeed; on a result of type 4200 they would be refused.
    R r(request);
    r.SetTitle(L"Lied");
    r.SetArtist(L"K\u00fcnstler");
    r.SetAlbum(L"Album");
    r.SetArtwork(L"cover.jpg");
    // The file name has to be set again although the request held it, because the result starts
    // with an empty Filename.
    r.SetFilename(L"f.mp3");
    r.SetArtworkFormat(L"image/jpeg");
    r.SetGenre(L"Jazz");
    // The release date is free text, not a number, so the year is passed and expected as a string.
    r.SetReleaseDate(L"1999");
    return r;
}

TEST(PlaybackAppLogicTrackInfo, Result)
{
    // ResultBag supplies keys 0 to 2, the type, the outcome and its text, and the fields follow
    // from key 10: Duration 10, StringValue 11, StringValues 12, then the eight texts of 4201 at
    // 13 to 20. Requests number their fields separately, so key 10 is a ValueName there and a
    // Duration here.
    const Case<R> cases[] = {
        {.name = "4200: duration",
         .make =
             [] {
                 // The second and third arguments are the outcome and its text; the cases that
                 // leave them out expect 0 and an empty string.
                 R r = ResultOfType<R>(4200, 0, "ok");
                 r.SetDuration(215000);
                 return r;
             },
         .bag = ResultBag(4200, 0, "ok", {Long(10, 215000)}),
         .script = ResultObject(kResultTag, 4200, 0, "ok", {{"Duration", 215000}}),
         .carries = {"Duration"}},
        {.name = "4201: the file's information",
         .make = [] { return FileInfo(); },
         .bag = ResultBag(4201,
                          0,
                          "",
                          {Text(13, "Lied"),
                           Text(14, "K\u00fcnstler"),
                           Text(15, "Album"),
                           Text(16, "cover.jpg"),
                           Text(17, "f.mp3"),
                           Text(18, "image/jpeg"),
                           Text(19, "Jazz"),
                           Text(20, "1999")}),
         .script = ResultObject(kResultTag,
                                4201,
                                0,
                                "",
                                {{"Title", "Lied"},
                                 {"Artist", "K\u00fcnstler"},
                                 {"Album", "Album"},
                                 {"Artwork", "cover.jpg"},
                                 {"Filename", "f.mp3"},
                                 {"ArtworkFormat", "image/jpeg"},
                                 {"Genre", "Jazz"},
                                 {"ReleaseDate", "1999"}}),
         .carries = {"Title", "Artist", "Album", "Artwork", "Filename", "ArtworkFormat", "Genre", "ReleaseDate"}},
        {.name = "4201 from its request",
         .make =
             [] {
                 // Only the type passes from request to result. The request names f.mp3, yet key
                 // 17 is expected empty, and so are the other seven texts: unset fields are
                 // written as empty strings, not left out.
                 M request(M::Type4201, L"f.mp3");
                 return R(request);
             },
         .bag = ResultBag(4201,
                          0,
                          "",
                          {Text(13, ""),
                           Text(14, ""),
                           Text(15, ""),
                           Text(16, ""),
                           Text(17, ""),
                           Text(18, ""),
                           Text(19, ""),
                           Text(20, "")}),
         .script = ResultObject(kResultTag,
                                4201,
                                0,
                                "",
                                {{"Title", ""},
                                 {"Artist", ""},
                                 {"Album", ""},
                                 {"Artwork", ""},
                                 {"Filename", ""},
                                 {"ArtworkFormat", ""},
                                 {"Genre", ""},
                                 {"ReleaseDate", ""}}),
         .carries = {"Title", "Artist", "Album", "Artwork", "Filename", "ArtworkFormat", "Genre", "ReleaseDate"}},
        {.name = "4202: one text",
         .make =
             [] {
                 R r = ResultOfType<R>(4202);
                 r.SetStringValue(L"Bach");
                 return r;
             },
         .bag = ResultBag(4202, 0, "", {Text(11, "Bach")}),
         .script = ResultObject(kResultTag, 4202, 0, "", {{"StringValue", "Bach"}}),
         .carries = {"StringValue"}},
        {.name = "4203: texts",
         .make =
             [] {
                 // Setting the list first and pushing afterwards keeps both texts in order, which
                 // gives the two-element vector at key 12.
                 R r = ResultOfType<R>(4203);
                 r.SetStringValues({L"a"});
                 r.PushStringValues(L"\u00df");
                 return r;
             },
         .bag = ResultBag(4203, 0, "", {Vector(12, VT_BSTR, {"a", "\u00df"})}),
         .script = ResultObject(kResultTag, 4203, 0, "", {{"StringValues", Array({"a", "\u00df"})}}),
         .carries = {"StringValues"}},
        {.name = "4199", .make = [] { return ResultOfType<R>(4199, 1, "x"); }, .bag = ResultBag(4199, 1, "x")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // Types without fields of their own still write the common part: the 4199 case keeps its
    // outcome 1 and text "x" at keys 1 and 2 and adds nothing from key 10 on. A default-built
    // result has type -1.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicTrackInfo.cpp"});

    // Being const, this object also proves that the getters can be called without write access.
    const R info = FileInfo();
    EXPECT_EQ(info.GetArtist(), L"K\u00fcnstler");
    EXPECT_EQ(info.GetReleaseDate(), L"1999");
    // Here the order is push, then set. SetStringValues replaces the whole list, so "x" is gone
    // and only "y" remains; appending would have left two texts.
    R values = ResultOfType<R>(4203);
    values.PushStringValues(L"x");
    values.SetStringValues({L"y"});
    EXPECT_EQ(values.GetStringValues(), std::vector<std::wstring>({L"y"}));
    // A 4203 result has no duration, so the getter throws instead of returning 0, which a caller
    // could mistake for a real value.
    EXPECT_THROW(([&] { values.GetDuration(); })(), CTarselException);

    // Each type answers for the fields it carries.
    R duration = ResultOfType<R>(4200);
    duration.SetDuration(215000);
    EXPECT_EQ(duration.GetDuration(), 215000);
    R text = ResultOfType<R>(4202);
    text.SetStringValue(L"Bach");
    EXPECT_EQ(text.GetStringValue(), L"Bach");
    EXPECT_EQ(info.GetTitle(), L"Lied");
    EXPECT_EQ(info.GetArtworkFormat(), L"image/jpeg");
}

TEST(PlaybackAppLogicTrackInfo, ResultBagStopsAtTheFirstMissingText)
{
    // The bag is filled by hand to leave a gap: keys 0 to 2 are complete, Title is at 13 and Album
    // at 15. Key 2 is added as a narrow string and the track texts as wide ones.
    OwnedBag bag;
    bag.info.AddLongValue(0, 4201);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    bag.info.AddWStringValue(13, L"t");
    bag.info.AddWStringValue(15, L"album");  // Artist (14) is missing
    R r;
    // Reading follows the keys upwards and gives up at the first one that is absent. What was read
    // before stays in the object, so after E_FAIL the result is partly filled: Title is "t", while
    // Album stays empty although key 15 is in the bag.
    EXPECT_EQ(r.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(r.GetTitle(), L"t");
    EXPECT_EQ(r.GetAlbum(), L"");
}

}  // namespace
