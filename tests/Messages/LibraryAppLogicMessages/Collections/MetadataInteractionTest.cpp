// Metadata update and user-interface interaction notices.
#include "MessageTestDriver.h"

#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicUIInteractionAsync.h"
#include "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicUpdateObjectListMetadataAsync.h"

#include <memory>
#include <type_traits>

using namespace TestDriver;

namespace {

using Update = CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync;
using Interaction = CTarselMessageLibraryAppLogicUIInteractionAsync;

// Script constructor names for both messages, passed to RunCases with each table in this
// namespace. The expected script objects must use the same spellings.
const std::vector<std::string> kConstructors{"LibraryAppLogicUpdateObjectListMetadataAsync",
                                             "LibraryAppLogicUIInteractionAsync"};

// The getters for lists must return const references and the appenders must take their argument by
// const reference. A getter that returned a copy would still work for most callers, but it fails
// to compile here.
static_assert(std::is_same_v<decltype(&Update::GetObjectIDs), const std::vector<long>& (Update::*)() const>);
static_assert(std::is_same_v<decltype(&Update::GetStringValues), const std::vector<std::wstring>& (Update::*)() const>);
static_assert(std::is_same_v<decltype(&Update::GetFilePaths), const std::vector<std::wstring>& (Update::*)() const>);
static_assert(std::is_same_v<decltype(&Update::GetTag), long (Update::*)() const>);
static_assert(std::is_same_v<decltype(&Update::PushFilePaths), void (Update::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Update::PushLongValues), void (Update::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Interaction::GetObjectID), long (Interaction::*)() const>);

TEST(LibraryMetadataInteraction, Identity)
{
    ExpectIdentities({
        {"CTarselMessageLibraryAppLogicUpdateObjectListMetadataAsync",
         "{C3A95A53-17A7-4643-877E-7A667F48F111}",
         ReadId<Update>},
        {"CTarselMessageLibraryAppLogicUIInteractionAsync",
         "{00BB911F-7F6D-47E3-9E9A-1677EEAB3FED}",
         ReadId<Interaction>},
    });
    EXPECT_EQ(Update::Type1, 1);
    EXPECT_EQ(Update::Type2, 2);
    EXPECT_EQ(Interaction::Type1, 1);
}

// PropertyIDs, StringValues and LongValues belong to type 1, FilePaths to type 2, and the other
// type's accessors are refused with these texts. ObjectIDs has no entry because it is open
// whatever the type, as the push onto a default message below shows.
const std::vector<Accessor<Update>> kUpdateAccessors{
    {"Unable to get PropertyIDs.", [](Update& m) { m.GetPropertyIDs(); }},
    {"Unable to set PropertyIDs.", [](Update& m) { m.PushPropertyIDs(1); }},
    {"Unable to get StringValues.", [](Update& m) { m.GetStringValues(); }},
    {"Unable to set StringValues.", [](Update& m) { m.PushStringValues(L"x"); }},
    {"Unable to get LongValues.", [](Update& m) { m.GetLongValues(); }},
    {"Unable to set LongValues.", [](Update& m) { m.PushLongValues(1); }},
    {"Unable to get FilePaths.", [](Update& m) { m.GetFilePaths(); }},
    {"Unable to set FilePaths.", [](Update& m) { m.PushFilePaths(L"x"); }},
};

// A type-2 message whose property lists were filled while it was of type 1.
Update RetypedWithProperties()
{
    // The arguments fill ObjectIDs with {1}, PropertyIDs with {2, 3}, StringValues with {L"s"},
    // LongValues with {4} and the tag with 5. This has to happen while the type is 1, since type 2
    // refuses the property appenders.
    Update m(Update::Type1, {1}, {2, 3}, {L"s"}, {4}, 5);
    // The retyped message is assigned back, so the hidden property lists must survive assignment
    // too. The copy check further down relies on finding {2, 3} again.
    m = Retyped(m, 2);
    return m;
}

TEST(LibraryMetadataInteraction, MetadataUpdate)
{
    const std::string tag = "LibraryAppLogicUpdateObjectListMetadataAsync";
    // Types 1 and 2 share ObjectIDs under key 10 and the tag under key 15. Between them type 1
    // uses keys 11 to 13 and type 2 uses key 14, so neither writes the other's lists. Types other
    // than these write key 0 alone and do not reach the script side.
    const Case<Update> cases[] = {
        {.name = "type 1, lists of different lengths",
         .make =
             [] {
                 // The lists have 3, 1, 2 and 0 elements. They are neither padded nor cut to a
                 // common length, and the empty one is expected as VT_EMPTY.
                 return Update(Update::Type1, {1, 2, 3}, {7}, {L"Titel", L"K\u00fcnstler"}, {}, 42);
             },
         .bag = {Long(0, 1),
                 Vector(10, VT_I4, {1, 2, 3}),
                 Vector(11, VT_I4, {7}),
                 Vector(12, VT_BSTR, {"Titel", "K\u00fcnstler"}),
                 Vector(13, VT_EMPTY, {}),
                 Long(15, 42)},
         .script =
             Constructed(tag, {1, Array({1, 2, 3}), Array({7}), Array({"Titel", "K\u00fcnstler"}), Array({}), 42}),
         .argumentNames = {"ObjectIDs", "PropertyIDs", "StringValues", "LongValues", "Tag"},
         .carries = {"PropertyIDs", "StringValues", "LongValues"}},
        {.name = "type 1 by tag",
         .make = [] { return Update(Update::Type1, -3); },
         .bag = {Long(0, 1),
                 Vector(10, VT_EMPTY, {}),
                 Vector(11, VT_EMPTY, {}),
                 Vector(12, VT_EMPTY, {}),
                 Vector(13, VT_EMPTY, {}),
                 Long(15, -3)},
         .script = Constructed(tag, {1, Array({}), Array({}), Array({}), Array({}), -3}),
         .argumentNames = {"ObjectIDs", "PropertyIDs", "StringValues", "LongValues", "Tag"},
         .carries = {"PropertyIDs", "StringValues", "LongValues"}},
        {.name = "type 2",
         .make =
             [] {
                 // One object stands against two paths, so the number of paths is not tied to the
                 // number of objects.
                 return Update(Update::Type2, {9}, {L"C:\\a.mp3", L"C:\\b.mp3"}, 8);
             },
         .bag = {Long(0, 2), Vector(10, VT_I4, {9}), Vector(14, VT_BSTR, {"C:\\a.mp3", "C:\\b.mp3"}), Long(15, 8)},
         .script = Constructed(tag, {2, Array({9}), Array({"C:\\a.mp3", "C:\\b.mp3"}), 8}),
         .argumentNames = {"ObjectIDs", "FilePaths", "Tag"},
         .carries = {"FilePaths"}},
        {.name = "type 2 by tag",
         .make = [] { return Update(Update::Type2, 8); },
         .bag = {Long(0, 2), Vector(10, VT_EMPTY, {}), Vector(14, VT_EMPTY, {}), Long(15, 8)},
         .script = Constructed(tag, {2, Array({}), Array({}), 8}),
         .argumentNames = {"ObjectIDs", "FilePaths", "Tag"},
         .carries = {"FilePaths"}},
        {.name = "type 2 with property lists from type 1",
         .make = RetypedWithProperties,
         .bag = {Long(0, 2), Vector(10, VT_I4, {1}), Vector(14, VT_EMPTY, {}), Long(15, 5)},
         .script = Constructed(tag, {2, Array({1}), Array({}), 5}),
         .argumentNames = {"ObjectIDs", "FilePaths", "Tag"},
         .carries = {"FilePaths"}},
        {.name = "type 3", .make = [] { return Retyped(Update(Update::Type2, 8), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Update(); }, .bag = {Long(0, -1)}},
    };
    RunCases(
        cases,
        {.constructors = kConstructors,
         .accessors = kUpdateAccessors,
         .file = "Messages/LibraryAppLogicMessages/TarselMessageLibraryAppLogicUpdateObjectListMetadataAsync.cpp"});
}

TEST(LibraryMetadataInteraction, MetadataUpdateAccessorsCopiesAndReads)
{
    Update m;
    // A default message has type -1, and the push is accepted all the same.
    m.PushObjectIDs(1);
    EXPECT_EQ(m.GetObjectIDs(), std::vector<long>{1});
    // The bag for type -1 holds key 0 alone, without the object pushed above, and this still
    // counts as success.
    EXPECT_EQ(BagResult(m), S_OK);

    // This constructor takes just the type and the tag, so the lists start empty and each push
    // below gives a list of exactly one element.
    Update one(Update::Type1, 0);
    one.PushPropertyIDs(1);
    one.PushStringValues(L"a");
    one.PushLongValues(2);
    EXPECT_EQ(one.GetPropertyIDs(), std::vector<long>{1});
    EXPECT_EQ(one.GetStringValues(), std::vector<std::wstring>{L"a"});
    EXPECT_EQ(one.GetLongValues(), std::vector<long>{2});
    Update two(Update::Type2, 0);
    two.PushFilePaths(L"f");
    EXPECT_EQ(two.GetFilePaths(), std::vector<std::wstring>{L"f"});

    // A copy keeps the property lists that the current type does not carry.
    Tarsel::CTarselMessage* raw = nullptr;
    // The source is a temporary that is gone after this statement, so the copy must own its lists
    // and not refer to those of the source.
    RetypedWithProperties().CopyTo(&raw);
    std::unique_ptr<Tarsel::CTarselMessage> copy(raw);
    // While the copy has type 2 its property getter would refuse, so it is set back to type 1 to
    // make the kept list {2, 3} visible.
    EXPECT_EQ(Retyped(static_cast<Update&>(*copy), 1).GetPropertyIDs(), (std::vector<long>{2, 3}));

    // An array of length 0 empties the list.
    Update filled(Update::Type2, {1, 2}, {L"x"}, 3);
    // Reading from a script object replaces all three values: ObjectIDs goes from {1, 2} to empty,
    // FilePaths from {"x"} to {"y"} and the tag from 3 to 4.
    FromScript(filled, Plain({{"msgType", 2}, {"ObjectIDs", Array({})}, {"FilePaths", Array({"y"})}, {"Tag", 4}}));
    EXPECT_TRUE(filled.GetObjectIDs().empty());
    EXPECT_EQ(filled.GetTag(), 4);

    // Without key 15 the read fails after the lists; the tag keeps its value.
    OwnedBag bag;
    // The bag gets the type and both lists of type 2 but no tag.
    bag.info.AddLongValue(0, 2);
    bag.info.AddLongVector(10, {5});
    bag.info.AddWStringVector(14, {L"z"});
    // The failure does not undo what was read before it, so a caller that gets E_FAIL holds a
    // partly updated message. ObjectIDs was empty and now has the 5, FilePaths grew from {"y"} to
    // {"y", "z"}, and the tag is still the 4 from the script object.
    EXPECT_EQ(filled.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(filled.GetObjectIDs(), std::vector<long>{5});
    EXPECT_EQ(filled.GetFilePaths(), (std::vector<std::wstring>{L"y", L"z"}));
    EXPECT_EQ(filled.GetTag(), 4);
}

TEST(LibraryMetadataInteraction, UIInteraction)
{
    // ObjectID sits under key 10 and is written whatever the type in this table, as 0 for a
    // default message. This differs from the metadata update, where a type other than 1 or 2
    // writes key 0 alone.
    const Case<Interaction> cases[] = {
        {.name = "type 1",
         .make = [] { return Interaction(Interaction::Type1, 314); },
         .bag = {Long(0, 1), Long(10, 314)},
         .script = Constructed("LibraryAppLogicUIInteractionAsync", {1, 314}),
         .argumentNames = {"ObjectID"}},
        {.name = "type 2 travels through a bag, not to the script side",
         .make = [] { return Retyped(Interaction(Interaction::Type1, 314), 2); },
         .bag = {Long(0, 2), Long(10, 314)}},
        {.name = "default", .make = [] { return Interaction(); }, .bag = {Long(0, -1), Long(10, 0)}},
    };
    // ObjectID can be read for any of these types, so there is no accessor table to pass.
    RunCases(cases, {.constructors = kConstructors});

    Interaction m(Interaction::Type1, 314);
    // With msgType 2 the script read changes the type but ignores the ObjectID of 1, so 314 stays.
    FromScript(m, Plain({{"msgType", 2}, {"ObjectID", 1}}));
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetObjectID(), 314);

    OwnedBag bag;
    bag.info.AddLongValue(0, 1);
    // The bag has key 0 but lacks key 10, and the missing ObjectID makes the read fail. The old
    // value 314 is kept and not reset to 0.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetObjectID(), 314);
}

}  // namespace
