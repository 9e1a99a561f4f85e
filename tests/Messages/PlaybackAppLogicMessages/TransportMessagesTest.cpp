// Transport commands, notices and queries.
#include "MessageTestDriver.h"

#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicTransport.h"
#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicTransportNotify.h"
#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicTransportProgressNotify.h"
#include "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicTransportQuery.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Query = CTarselMessagePlaybackAppLogicTransportQuery;
using QueryResult = CTarselMessagePlaybackAppLogicTransportQueryResult;
using Command = CTarselMessagePlaybackAppLogicTransport;
using Notice = CTarselMessagePlaybackAppLogicTransportNotify;
using Progress = CTarselMessagePlaybackAppLogicTransportProgressNotify;

// One list serves the five RunCases calls in this file. A query result is listed under its
// ResultByType name, which the script objects in the Query test use as well.
const std::vector<std::string> kConstructors{
    "PlaybackAppLogicTransportQuery",
    "PlaybackAppLogicTransportQueryResultByType",
    "PlaybackAppLogicTransport",
    "PlaybackAppLogicTransportNotify",
    "PlaybackAppLogicTransportProgressNotify",
};

// These lines compare complete member pointer types at compile time, so a lost const or a switch
// from long to int breaks the build even if each caller would still convert silently.
static_assert(std::is_same_v<decltype(&QueryResult::GetTestResult), long (QueryResult::*)() const>);
static_assert(std::is_same_v<decltype(&QueryResult::SetTestResult), void (QueryResult::*)(long)>);
static_assert(std::is_same_v<decltype(&Command::GetSeekPos), long (Command::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetFilename), std::wstring (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Notice::GetResult), long (Notice::*)() const>);
static_assert(std::is_same_v<decltype(&Progress::GetProgress), long (Progress::*)() const>);
// Seek and volume have types of their own because both constructors take one number:
// Command(Command::Type4109, 90000) and Command(Command::Type4110, 75) differ for overload
// resolution only in the type of the first argument. Type4112 shows the plain type, for commands
// with no argument.
static_assert(
    std::is_same_v<decltype(Command::Type4109), Command::CTarselMessagePlaybackAppLogicTransportSeekMessageType>);
static_assert(
    std::is_same_v<decltype(Command::Type4110), Command::CTarselMessagePlaybackAppLogicTransportVolumeMessageType>);
static_assert(std::is_same_v<decltype(Command::Type4112), Command::CTarselMessagePlaybackAppLogicTransportMessageType>);
// The expected bags and script arguments write these values as plain integers, so the enumerators
// are tied to them here.
static_assert(Command::Type4100 == 4100 && Command::Type4108 == 4108 && Command::Type4109 == 4109 &&
              Command::Type4110 == 4110 && Command::Type4111 == 4111 && Command::Type4112 == 4112);
static_assert(Notice::Type4300 == 4300 && Notice::Type4301 == 4301 && Notice::Type4302 == 4302);
static_assert(Progress::Type4400 == 4400 && Query::Type3 == 3);

TEST(PlaybackAppLogicTransport, Identity)
{
    // The ids are literals on purpose: compared with what ReadId returns for each class, they
    // reveal an id that was changed or given to the wrong class.
    ExpectIdentities({
        {"CTarselMessagePlaybackAppLogicTransportQuery", "{A14D44FC-D396-4165-B48C-335E11C75125}", ReadId<Query>},
        {"CTarselMessagePlaybackAppLogicTransportQueryResult",
         "{171E6F2E-51F7-4C88-8409-7E86200C7785}",
         ReadId<QueryResult>},
        {"CTarselMessagePlaybackAppLogicTransport", "{8E1DB526-4841-4A18-A188-76B0F6321757}", ReadId<Command>},
        {"CTarselMessagePlaybackAppLogicTransportNotify", "{0A2C356E-10D5-4A44-A52A-CFC92B0A7720}", ReadId<Notice>},
        {"CTarselMessagePlaybackAppLogicTransportProgressNotify",
         "{0B16A1D7-4FDA-4F42-A91B-D2037464FE44}",
         ReadId<Progress>},
    });
}

TEST(PlaybackAppLogicTransport, Query)
{
    const std::string tag = "PlaybackAppLogicTransportQuery";
    // Types 1 to 3 can be built from a script and hold nothing but the type. 0 and 4 lie just
    // outside that range and, like the default -1, have no script form, though each still writes
    // its type to key 0.
    const Case<Query> queries[] = {
        {.name = "1", .make = [] { return Query(Query::Type1); }, .bag = {Long(0, 1)}, .script = Constructed(tag, {1})},
        {.name = "2", .make = [] { return Query(Query::Type2); }, .bag = {Long(0, 2)}, .script = Constructed(tag, {2})},
        {.name = "3", .make = [] { return Query(Query::Type3); }, .bag = {Long(0, 3)}, .script = Constructed(tag, {3})},
        {.name = "0", .make = [] { return Retyped(Query(), 0); }, .bag = {Long(0, 0)}},
        {.name = "4", .make = [] { return Retyped(Query(), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Query(); }, .bag = {Long(0, -1)}},
    };
    // No accessor table is passed, since a query has no field whose getter could refuse a type.
    RunCases(queries, {.constructors = kConstructors});

    // Key 10 means nothing to a query. The extra entry must not make the read fail, so S_OK is
    // expected and the type is taken from key 0 as usual.
    OwnedBag stray;
    stray.info.AddLongValue(0, 2);
    stray.info.AddLongValue(10, 5);
    Query query;
    EXPECT_EQ(query.SetMessageInfo(stray.info), S_OK);
    EXPECT_EQ(query.GetType(), 2);

    const std::string resultTag = "PlaybackAppLogicTransportQueryResultByType";
    // TestResult goes to key 10 whatever the type is, unlike fields that depend on the type. Even
    // the default-built result, type -1, writes a 0 there.
    const Case<QueryResult> results[] = {
        {.name = "3",
         .make =
             [] {
                 // A negative value checks that the sign survives in both the bag and the script
                 // object.
                 QueryResult r = ResultOfType<QueryResult>(3, 0, "tested");
                 r.SetTestResult(-9);
                 return r;
             },
         .bag = ResultBag(3, 0, "tested", {Long(10, -9)}),
         .script = ResultObject(resultTag, 3, 0, "tested", {{"TestResult", -9}})},
        {.name = "1 from its request",
         .make =
             [] {
                 // The result takes its type, 1, from the request. TestResult was not set and is
                 // still written, as 0.
                 Query request(Query::Type1);
                 return QueryResult(request);
             },
         .bag = ResultBag(1, 0, "", {Long(10, 0)}),
         .script = ResultObject(resultTag, 1, 0, "", {{"TestResult", 0}})},
        {.name = "0 from its request",
         .make =
             [] {
                 // Type 0 is outside the known range, yet SetTestResult accepts the 4 and the bag
                 // holds it, so the setter does not check the type. There is no script entry,
                 // because such a type has no script form.
                 Query request = Retyped(Query(), 0);
                 QueryResult r(request);
                 r.SetTestResult(4);
                 return r;
             },
         .bag = ResultBag(0, 0, "", {Long(10, 4)})},
        {.name = "default", .make = [] { return QueryResult(); }, .bag = ResultBag(-1, 0, "", {Long(10, 0)})},
    };
    RunCases(results, {.constructors = kConstructors});
}

// Both fields are read-only after construction, so the table has getters alone. Each text ends in
// the field name that a case lists under carries, here SeekPos for 4109 and Volume for 4110.
const std::vector<Accessor<Command>> kCommandAccessors{
    {"Unable to get SeekPos.", [](Command& m) { m.GetSeekPos(); }},
    {"Unable to get Volume.", [](Command& m) { m.GetVolume(); }},
};

TEST(PlaybackAppLogicTransport, Command)
{
    const std::string tag = "PlaybackAppLogicTransport";
    // Besides the type at key 0, only two commands write anything: 4109 puts SeekPos at key 10 and
    // 4110 puts Volume at key 11. The different keys keep a position from being read as a volume.
    // 4099 and 4113 are the neighbours just outside the range 4100 to 4112.
    const Case<Command> cases[] = {
        {.name = "4100",
         .make = [] { return Command(Command::Type4100); },
         .bag = {Long(0, 4100)},
         .script = Constructed(tag, {4100})},
        {.name = "4105",
         .make = [] { return Command(Command::Type4105); },
         .bag = {Long(0, 4105)},
         .script = Constructed(tag, {4105})},
        {.name = "4108",
         .make = [] { return Command(Command::Type4108); },
         .bag = {Long(0, 4108)},
         .script = Constructed(tag, {4108})},
        {.name = "4109 seeks",
         .make = [] { return Command(Command::Type4109, 90000); },
         .bag = {Long(0, 4109), Long(10, 90000)},
         .script = Constructed(tag, {4109, 90000}),
         .argumentNames = {"SeekPos"},
         .carries = {"SeekPos"}},
        {.name = "4110 sets the volume",
         .make = [] { return Command(Command::Type4110, 75); },
         .bag = {Long(0, 4110), Long(11, 75)},
         .script = Constructed(tag, {4110, 75}),
         .argumentNames = {"Volume"},
         .carries = {"Volume"}},
        {.name = "4111",
         .make = [] { return Command(Command::Type4111); },
         .bag = {Long(0, 4111)},
         .script = Constructed(tag, {4111})},
        {.name = "4112",
         .make = [] { return Command(Command::Type4112); },
         .bag = {Long(0, 4112)},
         .script = Constructed(tag, {4112})},
        {.name = "4099", .make = [] { return Retyped(Command(), 4099); }, .bag = {Long(0, 4099)}},
        {.name = "4113", .make = [] { return Retyped(Command(), 4113); }, .bag = {Long(0, 4113)}},
        {.name = "default", .make = [] { return Command(); }, .bag = {Long(0, -1)}},
    };
    // The source path goes along with the accessor table, as in the other suites whose getters can
    // refuse a type; the suites without such getters pass the constructor names alone.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kCommandAccessors,
              .file = "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicTransport.cpp"});

    // 12 and 13 differ so that a mix-up between the two fields would show.
    EXPECT_EQ(Command(Command::Type4109, 12).GetSeekPos(), 12);
    EXPECT_EQ(Command(Command::Type4110, 13).GetVolume(), 13);
    const Command stop(Command::Type4105);

    // An unknown command still takes the type it reads.
    Command unknown(Command::Type4109, 5);
    // The message starts as a valid 4109 so that the change is visible: after reading an object
    // with msgType 4113, GetType must return 4113 and not the old value. The SeekPos in that
    // object belongs to no field of 4113, and no value is expected from it.
    FromScript(unknown, Plain({{"msgType", 4113}, {"SeekPos", 6}}));
    EXPECT_EQ(unknown.GetType(), 4113);
}

// Result appears in two types, 4301 and 4302, so its getter has to accept both. State belongs to
// 4300 alone, Filename and ObjectID to 4302 alone.
const std::vector<Accessor<Notice>> kNoticeAccessors{
    {"Unable to get State.", [](Notice& m) { m.GetState(); }},
    {"Unable to get Filename.", [](Notice& m) { m.GetFilename(); }},
    {"Unable to get ObjectID.", [](Notice& m) { m.GetObjectID(); }},
    {"Unable to get Result.", [](Notice& m) { m.GetResult(); }},
};

TEST(PlaybackAppLogicTransport, Notice)
{
    const std::string tag = "PlaybackAppLogicTransportNotify";
    // The bag entries are listed in the order they are written, which for 4302 is not the order of
    // their keys: ObjectID at 12, then Filename at 11, then Result at 13. Constructor and script
    // arguments follow the same order, 7, the file name, 0.
    const Case<Notice> cases[] = {
        {.name = "4300 reports a state",
         .make = [] { return Notice(Notice::Type4300, 2); },
         .bag = {Long(0, 4300), Long(10, 2)},
         .script = Constructed(tag, {4300, 2}),
         .argumentNames = {"State"},
         .carries = {"State"}},
        {.name = "4301 reports an outcome",
         .make = [] { return Notice(Notice::Type4301, -5); },
         .bag = {Long(0, 4301), Long(13, -5)},
         .script = Constructed(tag, {4301, -5}),
         .argumentNames = {"Result"},
         .carries = {"Result"}},
        {.name = "4302: object, file and outcome, object first",
         .make = [] { return Notice(Notice::Type4302, 7, L"C:\\Musik\\St\u00fcck.mp3", 0); },
         .bag = {Long(0, 4302), Long(12, 7), Text(11, "C:\\Musik\\St\u00fcck.mp3"), Long(13, 0)},
         .script = Constructed(tag, {4302, 7, "C:\\Musik\\St\u00fcck.mp3", 0}),
         .argumentNames = {"ObjectID", "Filename", "Result"},
         .carries = {"ObjectID", "Filename", "Result"}},
        {.name = "4303", .make = [] { return Retyped(Notice(Notice::Type4300, 1), 4303); }, .bag = {Long(0, 4303)}},
        {.name = "default", .make = [] { return Notice(); }, .bag = {Long(0, -1)}},
    };
    // The 4303 case is built as a 4300 with state 1 and then retyped. Its bag has key 0 alone, so
    // a state left in the object is not written for a type that does not carry it.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kNoticeAccessors,
              .file = "Messages/PlaybackAppLogicMessages/TarselMessagePlaybackAppLogicTransportNotify.cpp"});

    // Object and outcome have different numbers, 7 and 3, because both are long and a swap between
    // them would compile.
    const Notice full(Notice::Type4302, 7, L"f.mp3", 3);
    EXPECT_EQ(full.GetObjectID(), 7);
    EXPECT_EQ(full.GetFilename(), L"f.mp3");
    EXPECT_EQ(full.GetResult(), 3);
    // The same getter on the other type that carries an outcome, this time without an object or a
    // file.
    const Notice outcome(Notice::Type4301, 1);
    EXPECT_EQ(outcome.GetResult(), 1);
    EXPECT_EQ(Notice(Notice::Type4300, 2).GetState(), 2);
}

TEST(PlaybackAppLogicTransport, NoticeBagStopsWhereTheObjectIsMissing)
{
    // Keys 11 and 13 are present and only 12, the object, is left out. Since 4302 reads the object
    // first, the read stops before either of them. If the keys were read in ascending order, the
    // file name "f" would have been taken over before the failure.
    OwnedBag bag;
    bag.info.AddLongValue(0, 4302);
    bag.info.AddWStringValue(11, L"f");
    bag.info.AddLongValue(13, 4);
    Notice m;
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    // The type is stored before the fields are read, so it is already 4302 after the failure. That
    // is also why the two getters below answer with their initial values, an empty name and 0,
    // instead of throwing.
    EXPECT_EQ(m.GetType(), 4302);
    EXPECT_EQ(m.GetFilename(), L"");
    EXPECT_EQ(m.GetResult(), 0);
}

TEST(PlaybackAppLogicTransport, Progress)
{
    const std::string tag = "PlaybackAppLogicTransportProgressNotify";
    // A progress notice writes key 10 for whatever type it has: a 4400 retyped to 4401 keeps its
    // 37, and a default-built one with type -1 writes 0. This is unlike a transport notice, which
    // drops its fields under an unknown type.
    const Case<Progress> cases[] = {
        {.name = "4400",
         .make = [] { return Progress(Progress::Type4400, 37); },
         .bag = {Long(0, 4400), Long(10, 37)},
         .script = Constructed(tag, {4400, 37}),
         .argumentNames = {"Progress"}},
        {.name = "4401 still writes key 10",
         .make = [] { return Retyped(Progress(Progress::Type4400, 37), 4401); },
         .bag = {Long(0, 4401), Long(10, 37)}},
        {.name = "default", .make = [] { return Progress(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    // With no type check on the field there is no refusal to test, so neither accessors nor a
    // source path are passed.
    RunCases(cases, {.constructors = kConstructors});
    // Reads the value back under the unknown type 4401: the getter returns 37 where a getter bound
    // to its type would throw.
    EXPECT_EQ(Retyped(Progress(Progress::Type4400, 37), 4401).GetProgress(), 37);
}

}  // namespace
