// Commands to the rights extension and its value queries.
#include "MessageTestDriver.h"

#include "Messages/MarlinNOXMessages/TarselMessageMarlinNOXExtensionCommandAsync.h"
#include "Messages/MarlinNOXMessages/TarselMessageMarlinNOXExtensionCommandSync.h"
#include "Messages/MarlinNOXMessages/TarselMessageMarlinNOXExtensionGetValue.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using CommandAsync = CTarselMessageMarlinNOXExtensionCommandAsync;
using CommandSync = CTarselMessageMarlinNOXExtensionCommandSync;
using CommandResult = CTarselMessageMarlinNOXExtensionCommandSyncResult;
using Query = CTarselMessageMarlinNOXExtensionGetValue;
using Answer = CTarselMessageMarlinNOXExtensionGetValueResult;

// Tags for the whole file. The two results are listed in their ResultByType form, which is also
// the tag their rows pass to ResultObject. The value test below compares with Null the script form
// of messages whose type has no constructor call.
const std::vector<std::string> kConstructors{
    "MarlinNOXExtensionCommandAsync",
    "MarlinNOXExtensionCommandSync",
    "MarlinNOXExtensionCommandSyncResultByType",
    "MarlinNOXExtensionGetValue",
    "MarlinNOXExtensionGetValueResultByType",
};

// Nodetype travels with type 1 only; the rows for types 2 and 3 name nothing in carries.
const std::vector<Accessor<Query>> kQueryAccessors{
    {"Unable to get Nodetype.", [](Query& m) { m.GetNodetype(); }},
};

// Setters are listed beside the getters because each field belongs to a single answer type: NodeID
// to 1, DrmState to 2 and Registered to 3. Code that fills an answer therefore has to give it its
// type first.
const std::vector<Accessor<Answer>> kAnswerAccessors{
    {"Unable to get NodeID.", [](Answer& m) { m.GetNodeID(); }},
    {"Unable to set NodeID.", [](Answer& m) { m.SetNodeID(L"x"); }},
    {"Unable to get DrmState.", [](Answer& m) { m.GetDrmState(); }},
    {"Unable to set DrmState.", [](Answer& m) { m.SetDrmState(L"x"); }},
    {"Unable to get Registered.", [](Answer& m) { m.GetRegistered(); }},
    {"Unable to set Registered.", [](Answer& m) { m.SetRegistered(true); }},
};

// Strings are returned by const reference and the flag by value. A caller that keeps such a
// reference depends on the message staying alive and unchanged.
static_assert(std::is_same_v<decltype(&Query::GetNodetype), const std::wstring& (Query::*)() const>);
static_assert(std::is_same_v<decltype(&Answer::GetNodeID), const std::wstring& (Answer::*)() const>);
static_assert(std::is_same_v<decltype(&Answer::GetDrmState), const std::wstring& (Answer::*)() const>);
static_assert(std::is_same_v<decltype(&Answer::GetRegistered), bool (Answer::*)() const>);
static_assert(std::is_same_v<decltype(&Answer::SetNodeID), void (Answer::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Answer::SetDrmState), void (Answer::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Answer::SetRegistered), void (Answer::*)(bool)>);
// The base classes separate the two ways of sending: the asynchronous command names no result,
// while each synchronous request fixes its result class as a template argument. Pairing a request
// with the wrong result would fail to compile here.
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, CommandAsync>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<CommandResult>, CommandSync>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<Answer>, Query>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageResultTypes, Answer>);
static_assert(Query::Type1 == 1 && Query::Type2 == 2 && Query::Type3 == 3);
// The enumeration is based on long, the same width as the type number stored under key 0, so no
// value is narrowed between the two.
static_assert(
    std::is_same_v<std::underlying_type_t<Query::CTarselMessageMarlinNOXExtensionGetValueMisc1MessageType>, long>);

TEST(MarlinCommandsValue, Identity)
{
    ExpectIdentities({
        {"CTarselMessageMarlinNOXExtensionCommandAsync",
         "{00000000-0000-0000-0000-000000000000}",
         ReadId<CommandAsync>},
        {"CTarselMessageMarlinNOXExtensionCommandSync", "{777E5BA9-F9FF-47E2-81A9-24119236BF35}", ReadId<CommandSync>},
        {"CTarselMessageMarlinNOXExtensionCommandSyncResult",
         "{00000000-0000-0000-0000-000000000000}",
         ReadId<CommandResult>},
        {"CTarselMessageMarlinNOXExtensionGetValue", "{00000000-0000-0000-0000-000000000000}", ReadId<Query>},
        {"CTarselMessageMarlinNOXExtensionGetValueResult", "{590E37B4-1C62-4561-8872-4888FA680C98}", ReadId<Answer>},
    });
}

TEST(MarlinCommandsValue, CommandAsync)
{
    // The command has no fields, so key 0 is the whole bag and the type is the only script
    // argument. Type 2 keeps its number in the bag but has no script form.
    const Case<CommandAsync> cases[] = {
        {.name = "type 1",
         .make = [] { return CommandAsync(CommandAsync::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("MarlinNOXExtensionCommandAsync", {1})},
        {.name = "type 2", .make = [] { return Retyped(CommandAsync(), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return CommandAsync(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(MarlinCommandsValue, CommandSync)
{
    // The same expectations as for the asynchronous command: the synchronous base adds nothing to
    // the bag or to the script arguments.
    const Case<CommandSync> cases[] = {
        {.name = "type 1",
         .make = [] { return CommandSync(CommandSync::Type1); },
         .bag = {Long(0, 1)},
         .script = Constructed("MarlinNOXExtensionCommandSync", {1})},
        {.name = "type 2", .make = [] { return Retyped(CommandSync(), 2); }, .bag = {Long(0, 2)}},
        {.name = "default", .make = [] { return CommandSync(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(MarlinCommandsValue, CommandResult)
{
    // A result without fields of its own still has three entries: the type, the code and the
    // string. The code is signed, and -7 has to come through both forms unchanged.
    const Case<CommandResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<CommandResult>(1, -7, "done"); },
         .bag = ResultBag(1, -7, "done"),
         .script = ResultObject("MarlinNOXExtensionCommandSyncResultByType", 1, -7, "done")},
        {.name = "from a request of type 1",
         .make =
             [] {
                 // Only the type passes from request to result; the code starts at 0 and the
                 // string empty until somebody sets them.
                 CommandSync request(CommandSync::Type1);
                 return CommandResult(request);
             },
         .bag = ResultBag(1, 0, ""),
         .script = ResultObject("MarlinNOXExtensionCommandSyncResultByType", 1, 0, "")},
        {.name = "type 2", .make = [] { return ResultOfType<CommandResult>(2, 3, "x"); }, .bag = ResultBag(2, 3, "x")},
        {.name = "default", .make = [] { return CommandResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(MarlinCommandsValue, Query)
{
    const std::string tag = "MarlinNOXExtensionGetValue";
    // Only type 1 takes an argument, stored as text under key 10. Types 2 and 3 are complete with
    // their number alone, so their script calls have one argument. The o with two dots makes a
    // wrong string conversion show up.
    const Case<Query> cases[] = {
        {.name = "type 1",
         .make = [] { return Query(Query::Type1, L"Kn\u00f6ten"); },
         .bag = {Long(0, 1), Text(10, "Kn\u00f6ten")},
         .script = Constructed(tag, {1, "Kn\u00f6ten"}),
         .argumentNames = {"Nodetype"},
         .carries = {"Nodetype"}},
        {.name = "type 2",
         .make = [] { return Query(Query::Type2); },
         .bag = {Long(0, 2)},
         .script = Constructed(tag, {2})},
        {.name = "type 3",
         .make = [] { return Query(Query::Type3); },
         .bag = {Long(0, 3)},
         .script = Constructed(tag, {3})},
        {.name = "type 4", .make = [] { return Retyped(Query(), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Query(); }, .bag = {Long(0, -1)}},
    };
    // The accessor list goes in with the rows, whose carries entries say which types own Nodetype;
    // a row without that entry is one that does not own it.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kQueryAccessors,
              .file = "Messages/MarlinNOXMessages/TarselMessageMarlinNOXExtensionGetValue.cpp"});
}

TEST(MarlinCommandsValue, Answer)
{
    const std::string tag = "MarlinNOXExtensionGetValueResultByType";
    // The type decides which single field follows the outcome: text under key 10 for type 1, text
    // under 11 for type 2, a flag under 12 for type 3. Type 4 and the default have the outcome
    // alone. A new field needs its own key, accessor entries and a carries name in its row.
    const Case<Answer> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 // The type is given before the field is set, because SetNodeID is tied to type 1.
                 Answer r = ResultOfType<Answer>(1, 5, "ok");
                 r.SetNodeID(L"urn:n\u00f6de:1");
                 return r;
             },
         .bag = ResultBag(1, 5, "ok", {Text(10, "urn:n\u00f6de:1")}),
         .script = ResultObject(tag, 1, 5, "ok", {{"NodeID", "urn:n\u00f6de:1"}}),
         .carries = {"NodeID"}},
        {.name = "type 2",
         .make =
             [] {
                 // Code 0 and an empty string are the defaults of ResultOfType, and both are still
                 // written to the bag and the script object.
                 Answer r = ResultOfType<Answer>(2);
                 r.SetDrmState(L"active");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Text(11, "active")}),
         .script = ResultObject(tag, 2, 0, "", {{"DrmState", "active"}}),
         .carries = {"DrmState"}},
        {.name = "type 3",
         .make =
             [] {
                 // The flag is set to true here because false is also what an untouched answer
                 // writes, as the next row shows; false alone could not prove that the setter
                 // works.
                 Answer r = ResultOfType<Answer>(3, 1, "r");
                 r.SetRegistered(true);
                 return r;
             },
         .bag = ResultBag(3, 1, "r", {Bool(12, true)}),
         .script = ResultObject(tag, 3, 1, "r", {{"Registered", true}}),
         .carries = {"Registered"}},
        {.name = "type 3, not registered",
         .make = [] { return ResultOfType<Answer>(3); },
         .bag = ResultBag(3, 0, "", {Bool(12, false)}),
         .script = ResultObject(tag, 3, 0, "", {{"Registered", false}}),
         .carries = {"Registered"}},
        // Built from a type-2 query: type 2 and an empty state under key 11.
        {.name = "from a query of type 2",
         .make =
             [] {
                 Query q(Query::Type2);
                 return Answer(q);
             },
         .bag = ResultBag(2, 0, "", {Text(11, "")}),
         .script = ResultObject(tag, 2, 0, "", {{"DrmState", ""}}),
         .carries = {"DrmState"}},
        {.name = "type 4", .make = [] { return ResultOfType<Answer>(4, 2, "no"); }, .bag = ResultBag(4, 2, "no")},
        {.name = "default", .make = [] { return Answer(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAnswerAccessors,
              .file = "Messages/MarlinNOXMessages/TarselMessageMarlinNOXExtensionGetValue.cpp"});
}

TEST(MarlinCommandsValue, AnswerFromBagWithoutTypeKeepsTypeAndReadsItsField)
{
    // Type, code and string all get values that differ from the defaults, so keeping them can be
    // told from resetting them.
    Answer r = ResultOfType<Answer>(2, 9, "kept");
    OwnedBag bag;
    // Key 0 is left out on purpose. The 4 under key 1 is a result code that must be ignored,
    // because the outcome is not read when the type is missing.
    bag.info.AddLongValue(1, 4);
    bag.info.AddWStringValue(11, L"read");
    EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
    // The answer is still of type 2, so key 11 is the field it looks for, and the state becomes
    // "read" while code 9 and "kept" survive.
    EXPECT_EQ(BagOf(r), ResultBag(2, 9, "kept", {Text(11, "read")}));
}

TEST(MarlinCommandsValue, AnswerOfUnknownScriptTypeReadsOnlyTheOutcome)
{
    Answer r = ResultOfType<Answer>(1);
    r.SetNodeID(L"before");
    // Type 4 owns no field, so "after" has to be passed over while the type, code 6 and "six" are
    // taken.
    FromScript(r, Plain({{"msgType", 4}, {"Result", 6}, {"ResultString", "six"}, {"NodeID", "after"}}));
    EXPECT_EQ(BagOf(r), ResultBag(4, 6, "six"));
    // An unknown type has no constructor call on the script side, and the conversion gives null
    // rather than an error.
    EXPECT_EQ(ToScript(r, kConstructors), Host::Value(Host::Null{}));
    // NodeID is readable under type 1 only, so the message is retyped before the check. The old
    // text was kept, merely out of reach while the type was 4.
    EXPECT_EQ(Retyped(r, 1).GetNodeID(), L"before");
}

TEST(MarlinCommandsValue, CommandFromScriptOfUnknownTypeConvertsToNull)
{
    CommandAsync c(CommandAsync::Type1);
    // The type is stored without checking that it is known, so the message leaves type 1 and can
    // no longer be turned into a script value.
    FromScript(c, Plain({{"msgType", 2}}));
    EXPECT_EQ(BagOf(c), (std::vector<BagEntry>{Long(0, 2)}));
    EXPECT_EQ(ToScript(c, kConstructors), Host::Value(Host::Null{}));
}

}  // namespace

namespace {

// The value result reports its field's failure but not those of keys 0 to 2.
TEST(MarlinCommandsValue, AnswerReportsOnlyItsFieldFailure)
{
    // Type 2 gives the answer four entries: keys 0, 1 and 2 for the outcome and key 11 for the
    // state.
    Answer r = ResultOfType<Answer>(2, 1, "");
    r.SetDrmState(L"s");
    std::vector<BagEntry> entries;
    // With the failure at the first point, keys 0 to 2 are all absent, yet the state is still
    // written and the call succeeds. A caller cannot learn from the return value that the outcome
    // was lost.
    EXPECT_EQ(WriteFailingAt(r, 1, entries), S_OK);
    EXPECT_EQ(entries, (std::vector<BagEntry>{Text(11, "s")}));

    bool fieldFailed = false;
    // The failure point moves forward until it hits the state itself. How many points come before
    // that is not assumed; 12 is only an upper bound that keeps the loop finite.
    for (long nth = 1; nth <= 12 && !fieldFailed; ++nth) {
        const long hr = WriteFailingAt(r, nth, entries);
        // The state is the last entry written, so looking at the back is enough. The emptiness
        // test comes first because calling back on an empty vector is undefined.
        const bool hasField = !entries.empty() && entries.back().key == 11;
        if (!hasField) {
            // A missing state must be reported, in contrast to missing outcome keys. Finding it
            // also ends the loop.
            EXPECT_EQ(hr, E_OUTOFMEMORY) << nth;
            fieldFailed = true;
        } else {
            EXPECT_EQ(hr, S_OK) << nth;
        }
    }
    // Without this check the test would pass even if no failure point ever reached the state and
    // only the success branch had run.
    EXPECT_TRUE(fieldFailed);

    // The commands never report a failure.
    const CommandSync command(CommandSync::Type1);
    // Key 0 is the command's only entry, so a failed write leaves an empty bag that is still
    // reported as success.
    EXPECT_EQ(WriteFailingAt(command, 1, entries), S_OK);
    EXPECT_TRUE(entries.empty());
}

}  // namespace
