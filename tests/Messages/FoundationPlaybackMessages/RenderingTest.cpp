// Rendering command, notice, request and result of the playback foundation.
#include "MessageTestDriver.h"

#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackRenderingAsync.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackRenderingNotify.h"
#include "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackRenderingSync.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using A = CTarselMessageFoundPlaybackRenderingAsync;
using N = CTarselMessageFoundPlaybackRenderingNotify;
using Q = CTarselMessageFoundPlaybackRenderingSync;
using R = CTarselMessageFoundPlaybackRenderingSyncResult;

// Checks the rendering messages in four roles: an asynchronous command A, a notice N, a
// synchronous request Q and its result R. The type number decides which fields a message carries,
// which bag keys it writes and which accessors throw, so the tables list known types with their
// full bag and script forms and unknown types with the head alone. Separate checks after the
// tables read values back, change types under stored data and follow the list of formats through
// its setters. The four classes share this list of script constructor names.
const std::vector<std::string> kConstructors{"FoundPlaybackRenderingAsync",
                                             "FoundPlaybackRenderingNotify",
                                             "FoundPlaybackRenderingSync",
                                             "FoundPlaybackRenderingSyncResultByType"};

// Strings come back by value, so a caller may keep one after the message is gone. The exact
// pointer type makes a switch to a reference fail the build.
static_assert(std::is_same_v<decltype(&A::GetMediaLocation), std::wstring (A::*)() const>);
static_assert(std::is_same_v<decltype(&A::GetStationURL), std::wstring (A::*)() const>);
static_assert(std::is_same_v<decltype(&A::GetCookie), long (A::*)() const>);
// This constructor and the next take the same string and long and differ only in the enum of the
// first argument. The enumerator therefore picks the overload: Type1 stores the string as a media
// location, Type2 as a station URL. Moving an enumerator to the other enum would send the string
// to the wrong field without a compile error at the call.
static_assert(std::is_constructible_v<A, A::CTarselMessageFoundPlaybackRenderingAsyncMessageType, std::wstring, long>);
static_assert(
    std::is_constructible_v<A, A::CTarselMessageFoundPlaybackRenderingAsyncMisc1MessageType, std::wstring, long>);
static_assert(std::is_same_v<decltype(&N::GetMediaLocation), std::wstring (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetResult), long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetData), std::wstring (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetCookie), long (N::*)() const>);
static_assert(std::is_same_v<decltype(&N::GetMetering), bool (N::*)() const>);
// Three argument lists exist for the notice. Types 1 and 2 take location, result, cookie and
// metering; types 3 and 5 take a cookie alone; type 4 takes text and a cookie.
static_assert(std::is_constructible_v<N, N::CTarselMessageFoundPlaybackRenderingNotifyMessageType, std::wstring, long,
                                      long, bool>);
static_assert(std::is_constructible_v<N, N::CTarselMessageFoundPlaybackRenderingNotifyMisc1MessageType, long>);
static_assert(
    std::is_constructible_v<N, N::CTarselMessageFoundPlaybackRenderingNotifyMisc2MessageType, std::wstring, long>);
static_assert(std::is_same_v<decltype(&Q::GetAudioIndex), long (Q::*)() const>);
static_assert(std::is_same_v<decltype(&Q::GetVideoIndex), long (Q::*)() const>);
static_assert(std::is_same_v<decltype(&Q::GetSubtitleIndex), long (Q::*)() const>);
static_assert(std::is_same_v<decltype(&Q::GetMediaLocation), std::wstring (Q::*)() const>);
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackRenderingSyncMessageType, std::wstring>);
// The form with a type and nothing else; SyncOfType below relies on it to build requests from bare
// numbers.
static_assert(std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackRenderingSyncMisc1MessageType>);
static_assert(
    std::is_constructible_v<Q, Q::CTarselMessageFoundPlaybackRenderingSyncMisc2MessageType, long, long, long>);
static_assert(std::is_same_v<decltype(&R::GetCapabilities), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetCapabilities), void (R::*)(long)>);
static_assert(std::is_same_v<decltype(&R::GetState), long (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetState), void (R::*)(long)>);
// Unlike the string getters, this one returns a reference to the held list. It must not outlive
// the result, and a later set or push changes what it shows.
static_assert(std::is_same_v<decltype(&R::GetSupportedFormats), const std::vector<std::wstring>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetSupportedFormats), void (R::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&R::PushSupportedFormats), void (R::*)(const std::wstring&)>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, A> && std::is_base_of_v<Tarsel::CTarselMessageTypes, A>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, N> && std::is_base_of_v<Tarsel::CTarselMessageTypes, N>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<R>, Q> && std::is_base_of_v<Tarsel::CTarselMessageTypes, Q>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageResult, R> &&
              std::is_base_of_v<Tarsel::CTarselMessageResultTypes, R>);
static_assert(A::Type1 == 1 && A::Type2 == 2);
// Neighbouring numbers do not mean the same payload: type 5 matches type 3, with a cookie alone,
// while type 4 between them also carries text.
static_assert(N::Type1 == 1 && N::Type2 == 2 && N::Type3 == 3 && N::Type5 == 5 && N::Type4 == 4);
static_assert(Q::Type1 == 1 && Q::Type2 == 2 && Q::Type3 == 3 && Q::Type5 == 5 && Q::Type6 == 6 && Q::Type7 == 7 &&
              Q::Type8 == 8 && Q::Type4 == 4);

TEST(FoundPlaybackRendering, Identity)
{
    // Identifiers are written out as literals instead of being read from a shared constant, so an
    // accidental change in a class shows up as a mismatch.
    ExpectIdentities({
        {"CTarselMessageFoundPlaybackRenderingAsync", "{E00934FB-0DC3-4DDD-B851-4C70AFDDC806}", ReadId<A>},
        {"CTarselMessageFoundPlaybackRenderingNotify", "{B371E650-36D9-4268-832A-CE3F1702EB31}", ReadId<N>},
        {"CTarselMessageFoundPlaybackRenderingSync", "{BA894D29-995C-4FC5-9FFC-A47CD22F4376}", ReadId<Q>},
        {"CTarselMessageFoundPlaybackRenderingSyncResult", "{A3A969B9-D6FD-4CAA-B652-9C72800AA6D9}", ReadId<R>},
    });
}

// GetCookie has no row because it does not depend on the type; a later test reads it from a
// message of type 3.
const std::vector<Accessor<A>> kAsyncAccessors{
    {"Unable to get MediaLocation.", [](A& m) { m.GetMediaLocation(); }},
    {"Unable to get StationURL.", [](A& m) { m.GetStationURL(); }},
};

TEST(FoundPlaybackRendering, Async)
{
    const char tag[] = "FoundPlaybackRenderingAsync";
    // Location and station have keys of their own, 10 and 11, and the cookie is under 12 for both.
    // A(A::Type2, url, -3) therefore writes 0, 11 and 12 and leaves 10 out. For an unknown type
    // key 0 stands alone, even though the message still holds a string and a cookie.
    const Case<A> cases[] = {
        {.name = "type 1, a media location",
         .make = [] { return A(A::Type1, L"C:\\Musik\\\u00c4rger.wma", 7); },
         .bag = {Long(0, 1), Text(10, "C:\\Musik\\\u00c4rger.wma"), Long(12, 7)},
         .script = Constructed(tag, {1, "C:\\Musik\\\u00c4rger.wma", 7}),
         .argumentNames = {"MediaLocation", "Cookie"},
         .carries = {"MediaLocation"}},
        {.name = "type 2, a station",
         .make = [] { return A(A::Type2, L"http://radio.example/stream", -3); },
         .bag = {Long(0, 2), Text(11, "http://radio.example/stream"), Long(12, -3)},
         .script = Constructed(tag, {2, "http://radio.example/stream", -3}),
         .argumentNames = {"StationURL", "Cookie"},
         .carries = {"StationURL"}},
        {.name = "type 3", .make = [] { return Retyped(A(A::Type1, L"x", 5), 3); }, .bag = {Long(0, 3)}},
        {.name = "type 0", .make = [] { return Retyped(A(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return A(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAsyncAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackRenderingAsync.cpp"});

    // The string is read back through the getter that matches its type, which confirms that the
    // chosen overload filled the right field.
    EXPECT_EQ(A(A::Type1, L"loc", 5).GetMediaLocation(), L"loc");
    EXPECT_EQ(A(A::Type2, L"url", 5).GetStationURL(), L"url");
}

TEST(FoundPlaybackRendering, AsyncCookieWhateverTheType)
{
    // The cookie stays readable as 5 although the bag of a type 3 message omits it. A value that
    // can be read is thus not proof that it will be sent.
    const A unknown = Retyped(A(A::Type1, L"x", 5), 3);
    EXPECT_EQ(unknown.GetCookie(), 5);
    // A script object of a type outside 1 and 2 gives no cookie.
    A m(A::Type2, L"u", 4);
    // Only the type is taken from this object: it goes from 2 to 3, while cookie 99 is ignored and
    // 4 remains. GetStationURL then throws, because the accessor goes by the current type and not
    // by what was stored under the earlier one.
    FromScript(m, Plain({{"msgType", 3}, {"Cookie", 99}, {"StationURL", "v"}}));
    EXPECT_EQ(m.GetType(), 3);
    EXPECT_EQ(m.GetCookie(), 4);
    EXPECT_THROW(([&] { m.GetStationURL(); })(), CTarselException);
}

// The cookie is absent from this table as well, since a notice gives it for an undeclared type
// such as 9.
const std::vector<Accessor<N>> kNotifyAccessors{
    {"Unable to get MediaLocation.", [](N& m) { m.GetMediaLocation(); }},
    {"Unable to get Result.", [](N& m) { m.GetResult(); }},
    {"Unable to get Data.", [](N& m) { m.GetData(); }},
    {"Unable to get Metering.", [](N& m) { m.GetMetering(); }},
};

TEST(FoundPlaybackRendering, Notify)
{
    const char tag[] = "FoundPlaybackRenderingNotify";
    // Keys are 10 for location, 11 for result, 12 for data, 13 for cookie and 14 for metering. The
    // cookie moves to 13 here, while the command has it under 12, so key numbers cannot be carried
    // over between classes. Empty text, a zero result and a false flag are written like other
    // values: the type 2 row still expects keys 10, 11 and 14.
    const Case<N> cases[] = {
        {.name = "type 1, metering",
         .make = [] { return N(N::Type1, L"file:///a.mp3", -2147467259L, 11, true); },
         .bag = {Long(0, 1), Text(10, "file:///a.mp3"), Long(11, -2147467259L), Long(13, 11), Bool(14, true)},
         .script = Constructed(tag, {1, "file:///a.mp3", -2147467259L, 11, true}),
         .argumentNames = {"MediaLocation", "Result", "Cookie", "Metering"},
         .carries = {"MediaLocation", "Result", "Metering"}},
        {.name = "type 2, not metering",
         .make = [] { return N(N::Type2, L"", 0, 12, false); },
         .bag = {Long(0, 2), Text(10, ""), Long(11, 0), Long(13, 12), Bool(14, false)},
         .script = Constructed(tag, {2, "", 0, 12, false}),
         .argumentNames = {"MediaLocation", "Result", "Cookie", "Metering"},
         .carries = {"MediaLocation", "Result", "Metering"}},
        {.name = "type 3, a cookie",
         .make = [] { return N(N::Type3, 6); },
         .bag = {Long(0, 3), Long(13, 6)},
         .script = Constructed(tag, {3, 6}),
         .argumentNames = {"Cookie"}},
        {.name = "type 5, a cookie",
         .make = [] { return N(N::Type5, 7); },
         .bag = {Long(0, 5), Long(13, 7)},
         .script = Constructed(tag, {5, 7}),
         .argumentNames = {"Cookie"}},
        {.name = "type 4, data and a cookie",
         .make = [] { return N(N::Type4, L"<meta \u00e9/>", 8); },
         .bag = {Long(0, 4), Text(12, "<meta \u00e9/>"), Long(13, 8)},
         .script = Constructed(tag, {4, "<meta \u00e9/>", 8}),
         .argumentNames = {"Data", "Cookie"},
         .carries = {"Data"}},
        {.name = "type 6", .make = [] { return Retyped(N(N::Type4, L"d", 8), 6); }, .bag = {Long(0, 6)}},
        {.name = "type 0", .make = [] { return Retyped(N(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return N(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNotifyAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackRenderingNotify.cpp"});

    // Result and cookie are both long and adjacent in the constructor, so 3 and 4 differ to expose
    // a swap.
    const N playing(N::Type2, L"loc", 3, 4, true);
    EXPECT_EQ(playing.GetMediaLocation(), L"loc");
    EXPECT_EQ(playing.GetResult(), 3);
    EXPECT_EQ(playing.GetCookie(), 4);
    EXPECT_TRUE(playing.GetMetering());
    EXPECT_EQ(N(N::Type4, L"d", 8).GetData(), L"d");
    // Retyping to 9 leaves the cookie 7 in place and readable, though a notice of an unknown type
    // writes nothing but key 0.
    EXPECT_EQ(Retyped(N(N::Type5, 7), 9).GetCookie(), 7);
    // Type 5 carries no result, so reading one must throw instead of giving a default that looks
    // like success.
    N m(N::Type5, 7);
    EXPECT_THROW(([&] { m.GetResult(); })(), CTarselException);
}

// All four getters of the request are listed, as none of them answers for every type: the indexes
// need type 4 and the location type 1.
const std::vector<Accessor<Q>> kSyncAccessors{
    {"Unable to get AudioIndex.", [](Q& m) { m.GetAudioIndex(); }},
    {"Unable to get VideoIndex.", [](Q& m) { m.GetVideoIndex(); }},
    {"Unable to get SubtitleIndex.", [](Q& m) { m.GetSubtitleIndex(); }},
    {"Unable to get MediaLocation.", [](Q& m) { m.GetMediaLocation(); }},
};

// Casting a number to the enum of the constructor without further arguments builds a request of
// any type, including 0 and 9, which have no enumerator. With the number as a template argument
// each instance is a plain function without parameters, so the table can name it directly as its
// make entry.
template <long T> Q SyncOfType()
{
    return Q(static_cast<Q::CTarselMessageFoundPlaybackRenderingSyncMisc1MessageType>(T));
}

TEST(FoundPlaybackRendering, Sync)
{
    const char tag[] = "FoundPlaybackRenderingSync";
    // The indexes take keys 10, 11 and 12, which leaves 13 for the location. Type 4 with 0, 1 and
    // -1 must write all three, so neither zero nor a negative index counts as absent. The types
    // without fields still have a script form holding just the type, whereas 9 and 0 have none.
    const Case<Q> cases[] = {
        {.name = "type 1, a media location under key 13",
         .make = [] { return Q(Q::Type1, L"D:\\Filme\\\u00dcbung.wmv"); },
         .bag = {Long(0, 1), Text(13, "D:\\Filme\\\u00dcbung.wmv")},
         .script = Constructed(tag, {1, "D:\\Filme\\\u00dcbung.wmv"}),
         .argumentNames = {"MediaLocation"},
         .carries = {"MediaLocation"}},
        {.name = "type 4, stream indexes",
         .make = [] { return Q(Q::Type4, 0, 1, -1); },
         .bag = {Long(0, 4), Long(10, 0), Long(11, 1), Long(12, -1)},
         .script = Constructed(tag, {4, 0, 1, -1}),
         .argumentNames = {"AudioIndex", "VideoIndex", "SubtitleIndex"},
         .carries = {"AudioIndex", "VideoIndex", "SubtitleIndex"}},
        {.name = "type 2", .make = SyncOfType<2>, .bag = {Long(0, 2)}, .script = Constructed(tag, {2})},
        {.name = "type 3", .make = SyncOfType<3>, .bag = {Long(0, 3)}, .script = Constructed(tag, {3})},
        {.name = "type 5", .make = SyncOfType<5>, .bag = {Long(0, 5)}, .script = Constructed(tag, {5})},
        {.name = "type 6", .make = SyncOfType<6>, .bag = {Long(0, 6)}, .script = Constructed(tag, {6})},
        {.name = "type 7", .make = SyncOfType<7>, .bag = {Long(0, 7)}, .script = Constructed(tag, {7})},
        {.name = "type 8", .make = SyncOfType<8>, .bag = {Long(0, 8)}, .script = Constructed(tag, {8})},
        {.name = "type 9", .make = SyncOfType<9>, .bag = {Long(0, 9)}},
        {.name = "type 0", .make = SyncOfType<0>, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Q(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kSyncAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackRenderingSync.cpp"});

    // Three values of the same kind need three different numbers; with equal ones, a getter
    // returning its neighbour's index would pass.
    const Q indexes(Q::Type4, 2, 3, 4);
    EXPECT_EQ(indexes.GetAudioIndex(), 2);
    EXPECT_EQ(indexes.GetVideoIndex(), 3);
    EXPECT_EQ(indexes.GetSubtitleIndex(), 4);
    EXPECT_EQ(Q(Q::Type1, L"m").GetMediaLocation(), L"m");
}

// Setting and pushing formats share one error text, so the message alone does not tell which of
// the two calls was refused.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get Capabilities.", [](R& r) { r.GetCapabilities(); }},
    {"Unable to set Capabilities.", [](R& r) { r.SetCapabilities(1); }},
    {"Unable to get State.", [](R& r) { r.GetState(); }},
    {"Unable to set State.", [](R& r) { r.SetState(1); }},
    {"Unable to get SupportedFormats.", [](R& r) { r.GetSupportedFormats(); }},
    {"Unable to set SupportedFormats.", [](R& r) { r.SetSupportedFormats({L"x"}); }},
    {"Unable to set SupportedFormats.", [](R& r) { r.PushSupportedFormats(L"x"); }},
};

TEST(FoundPlaybackRendering, Result)
{
    const char tag[] = "FoundPlaybackRenderingSyncResultByType";
    // Types 1, 3 and 5 answer with the head alone. Type 6 adds capabilities under key 10, type 7
    // the state under 11 and type 8 the formats under 12. An unknown type keeps its result code
    // and text in the bag but has no script form.
    const Case<R> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<R>(1, 0, "ok"); },
         .bag = ResultBag(1, 0, "ok"),
         .script = ResultObject(tag, 1, 0, "ok")},
        {.name = "type 3",
         .make = [] { return ResultOfType<R>(3, E_FAIL, "x"); },
         .bag = ResultBag(3, E_FAIL, "x"),
         .script = ResultObject(tag, 3, E_FAIL, "x")},
        {.name = "type 5",
         .make = [] { return ResultOfType<R>(5); },
         .bag = ResultBag(5, 0, ""),
         .script = ResultObject(tag, 5, 0, "")},
        {.name = "type 6, capabilities",
         .make =
             [] {
                 // The setter works because the type is already 6; on a result of another type,
                 // such as 7, it is refused.
                 R r = ResultOfType<R>(6);
                 r.SetCapabilities(0x7F);
                 return r;
             },
         .bag = ResultBag(6, 0, "", {Long(10, 0x7F)}),
         .script = ResultObject(tag, 6, 0, "", {{"Capabilities", 0x7F}}),
         .carries = {"Capabilities"}},
        {.name = "type 7, state",
         .make =
             [] {
                 // The state is signed, and -2 must reach both the bag and the script unchanged.
                 R r = ResultOfType<R>(7);
                 r.SetState(-2);
                 return r;
             },
         .bag = ResultBag(7, 0, "", {Long(11, -2)}),
         .script = ResultObject(tag, 7, 0, "", {{"State", -2}}),
         .carries = {"State"}},
        {.name = "type 8, formats pushed onto an answer",
         .make =
             [] {
                 // Pushing appends, so the order of the calls is the order in the bag vector and
                 // in the script array. An empty list is not left out: the next row expects key 12
                 // with an element type of VT_EMPTY, and an empty array on the script side.
                 R r = AnswerTo<R, Q>(8);
                 r.PushSupportedFormats(L"audio/x-ms-wma");
                 r.PushSupportedFormats(L"video/mp4");
                 return r;
             },
         .bag = ResultBag(8, 0, "", {Vector(12, VT_BSTR, {"audio/x-ms-wma", "video/mp4"})}),
         .script = ResultObject(tag, 8, 0, "", {{"SupportedFormats", Array({"audio/x-ms-wma", "video/mp4"})}}),
         .carries = {"SupportedFormats"}},
        {.name = "type 8, no formats",
         .make = [] { return ResultOfType<R>(8); },
         .bag = ResultBag(8, 0, "", {Vector(12, VT_EMPTY, {})}),
         .script = ResultObject(tag, 8, 0, "", {{"SupportedFormats", Array({})}}),
         .carries = {"SupportedFormats"}},
        {.name = "type 9", .make = [] { return ResultOfType<R>(9); }, .bag = ResultBag(9, 0, "")},
        {.name = "type 0", .make = [] { return ResultOfType<R>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/FoundationPlaybackMessages/TarselMessageFoundPlaybackRenderingSync.cpp"});

    R six = ResultOfType<R>(6);
    six.SetCapabilities(0x30);
    EXPECT_EQ(six.GetCapabilities(), 0x30);
    R seven = ResultOfType<R>(7);
    seven.SetState(2);
    EXPECT_EQ(seven.GetState(), 2);
}

TEST(FoundPlaybackRendering, SupportedFormats)
{
    // A result answering a type 8 request starts with an empty list, which can be read before
    // anything has been set.
    R r = AnswerTo<R, Q>(8);
    EXPECT_EQ(r.GetType(), 8);
    EXPECT_TRUE(r.GetSupportedFormats().empty());
    // Setting replaces and pushing appends: {a, b} followed by a push of c gives {a, b, c}, and
    // setting {z} then leaves z alone.
    r.SetSupportedFormats({L"a", L"b"});
    r.PushSupportedFormats(L"c");
    EXPECT_EQ(r.GetSupportedFormats(), (std::vector<std::wstring>{L"a", L"b", L"c"}));
    r.SetSupportedFormats({L"z"});
    EXPECT_EQ(r.GetSupportedFormats(), (std::vector<std::wstring>{L"z"}));

    // A script array replaces the held list.
    FromScript(r,
               Plain({{"msgType", 8}, {"Result", 0}, {"ResultString", ""}, {"SupportedFormats", Array({"m", "n"})}}));
    // The earlier z is gone instead of standing before m and n, so reading one result several
    // times does not pile up entries.
    EXPECT_EQ(r.GetSupportedFormats(), (std::vector<std::wstring>{L"m", L"n"}));

    // Pushing is tied to the type just like setting. Without that, formats could gather in a type
    // 7 result whose bag has no place for them.
    R seven = ResultOfType<R>(7);
    EXPECT_THROW(([&] { seven.PushSupportedFormats(L"x"); })(), CTarselException);
    // A type 1 request holds a location and no stream indexes, so the getter throws and does not
    // hand out an index that was never given.
    Q q(Q::Type1, L"m");
    EXPECT_THROW(([&] { q.GetAudioIndex(); })(), CTarselException);
}

}  // namespace
