// The online music service's list-view message.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageKIVAppLogicListviewMessage.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageKIVAppLogicListviewMessage;

// The same text is the tag handed to Constructed in the Types test, so a renamed constructor has
// to change in both places.
const std::vector<std::string> kConstructors{"KIVAppLogicListviewMessage"};

// The name inside each text is spelled as in a case's carries list: trackList belongs to type 1,
// listID and state to type 2.
const std::vector<Accessor<M>> kAccessors{
    {"Unable to get trackList.", [](M& m) { m.GettrackList(); }},
    {"Unable to get listID.", [](M& m) { m.GetlistID(); }},
    {"Unable to get state.", [](M& m) { m.Getstate(); }},
};

// The comparison is exact, so a getter that starts returning by value or loses its const stops the
// build.
static_assert(std::is_same_v<decltype(&M::GettrackList), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetlistID), const std::wstring& (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::Getstate), bool (M::*)() const>);
// Type1 and Type2 belong to two different enumerations, and the enumeration picks the constructor:
// one string for type 1, a bool and a string for type 2.
static_assert(std::is_constructible_v<M, M::CTarselMessageKIVAppLogicListviewMessageMessageType, std::wstring>);
static_assert(
    std::is_constructible_v<M, M::CTarselMessageKIVAppLogicListviewMessageMisc1MessageType, bool, std::wstring>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageAsync, M>);

TEST(KIVListviewMessage, Identity)
{
    ExpectIdentities({
        {"CTarselMessageKIVAppLogicListviewMessage", "{EE2522D0-EE6C-4C87-B73D-B208F778A5DB}", ReadId<M>},
    });
}

TEST(KIVListviewMessage, Types)
{
    const std::string tag = "KIVAppLogicListviewMessage";
    // Key 0 holds the message type and the fields follow under their own keys. Types 0 and 3 sit
    // just outside the valid 1 and 2: their bags hold the type and nothing else, and they expect
    // no script form. A default message has type -1.
    const Case<M> cases[] = {
        {.name = "type 1, a track list",
         .make = [] { return M(M::Type1, L"t1;t2;\u00e9"); },
         .bag = {Long(0, 1), Text(10, "t1;t2;\u00e9")},
         .script = Constructed(tag, {1, "t1;t2;\u00e9"}),
         .argumentNames = {"trackList"},
         .carries = {"trackList"}},
        // State (key 12) ahead of the list's identifier (key 11).
        {.name = "type 2, a list's state",
         .make = [] { return M(M::Type2, true, L"list-9"); },
         .bag = {Long(0, 2), Bool(12, true), Text(11, "list-9")},
         .script = Constructed(tag, {2, true, "list-9"}),
         .argumentNames = {"state", "listID"},
         .carries = {"listID", "state"}},
        {.name = "type 2, state false",
         .make = [] { return M(M::Type2, false, L""); },
         .bag = {Long(0, 2), Bool(12, false), Text(11, "")},
         .script = Constructed(tag, {2, false, ""}),
         .argumentNames = {"state", "listID"},
         .carries = {"listID", "state"}},
        {.name = "type 0", .make = [] { return Retyped(M(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 3", .make = [] { return Retyped(M(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKIVAppLogicListviewMessage.cpp"});

    // The accessor table throws away what its getters return, so the values are compared here, on
    // a const message.
    const M list(M::Type2, true, L"l");
    EXPECT_TRUE(list.Getstate());
    EXPECT_EQ(list.GetlistID(), L"l");
    EXPECT_EQ(M(M::Type1, L"t").GettrackList(), L"t");
}

TEST(KIVListviewMessage, MissingStateStopsTheBagRead)
{
    M m(M::Type2, true, L"kept");
    // Moving to type 1 first means the type 2 seen at the end can only have come from the bag.
    m = Retyped(m, 1);
    OwnedBag bag;
    // Key 12, the state, is left out while key 11 is present. The read takes 12 before 11, so it
    // fails before it reaches the identifier.
    bag.info.AddLongValue(0, 2);
    bag.info.AddWStringValue(11, L"not read");
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    // The failed read is not rolled back: the type was already stored, while state and listID
    // still hold the constructor's values.
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_TRUE(m.Getstate());
    EXPECT_EQ(m.GetlistID(), L"kept");
}

TEST(KIVListviewMessage, ScriptReadOfType2KeepsTheTrackList)
{
    M m(M::Type1, L"tracks");
    // Type 2 has no trackList, so the read must leave the member alone; going back to type 1 makes
    // it readable again.
    FromScript(m, Plain({{"msgType", 2}, {"state", true}, {"listID", "L"}}));
    EXPECT_TRUE(m.Getstate());
    EXPECT_EQ(m.GetlistID(), L"L");
    EXPECT_EQ(Retyped(m, 1).GettrackList(), L"tracks");
    // A copy carries every field whatever the type.
    Tarsel::CTarselMessage* raw = nullptr;
    // The message has type 2 at this point, so a copy limited to the fields of its type would lose
    // the track list. CopyTo hands back a raw pointer, which the unique_ptr then frees.
    m.CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    EXPECT_EQ(Retyped(static_cast<M&>(*copy), 1).GettrackList(), L"tracks");
}

}  // namespace
