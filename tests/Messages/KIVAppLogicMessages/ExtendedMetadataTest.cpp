// Extended metadata.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageKIVExtendedMetadata.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Metadata = CTarselMessageKIVExtendedMetadata;
using WList = std::vector<std::wstring>;

// Checks a message that carries either outside identifiers, under type 1, or display information
// with three string lists, under type 2. The track identifier is shared by both types and its
// getter is not tied to a type. The case table gives the expected bag and script form of each
// variant, and the test around it reads the fields back through the getters. The last test passes
// one bag and one script object twice into the same message, which shows lists doubling in the
// first case and staying the same in the second.
const std::vector<std::string> kConstructors{"KIVExtendedMetadata"};

// GetTrackID is left out on purpose of this list of refusable calls, because it answers under
// every type. For the same reason TrackID appears in argumentNames but not in carries below.
const std::vector<Accessor<Metadata>> kMetadataAccessors{
    {"Unable to get MoodLogicID.", [](Metadata& m) { m.GetMoodLogicID(); }},
    {"Unable to get GraceNoteID.", [](Metadata& m) { m.GetGraceNoteID(); }},
    {"Unable to get TemplateURI.", [](Metadata& m) { m.GetTemplateURI(); }},
    {"Unable to get NameList.", [](Metadata& m) { m.GetNameList(); }},
    {"Unable to get ValueList.", [](Metadata& m) { m.GetValueList(); }},
    {"Unable to get UrlList.", [](Metadata& m) { m.GetUrlList(); }},
    {"Unable to get moreLikeThisUrl.", [](Metadata& m) { m.GetmoreLikeThisUrl(); }},
    {"Unable to set NameList.", [](Metadata& m) { m.PushNameList(L"x"); }},
    {"Unable to set ValueList.", [](Metadata& m) { m.PushValueList(L"x"); }},
    {"Unable to set UrlList.", [](Metadata& m) { m.PushUrlList(L"x"); }},
};

static_assert(std::is_same_v<decltype(&Metadata::GetTrackID), const std::wstring& (Metadata::*)() const>);
static_assert(std::is_same_v<decltype(&Metadata::GetMoodLogicID), const std::wstring& (Metadata::*)() const>);
static_assert(std::is_same_v<decltype(&Metadata::GetNameList), const WList& (Metadata::*)() const>);
// The lower-case m follows the field name moreLikeThisUrl, which is also the spelling in the
// script object and in the accessor text.
static_assert(std::is_same_v<decltype(&Metadata::GetmoreLikeThisUrl), const std::wstring& (Metadata::*)() const>);
static_assert(std::is_same_v<decltype(&Metadata::PushUrlList), void (Metadata::*)(const std::wstring&)>);

TEST(KIVExtendedMetadata, Identity)
{
    ExpectIdentities({
        {"CTarselMessageKIVExtendedMetadata", "{60D5AA49-9ACC-44AC-B82E-6C6BFDC94749}", ReadId<Metadata>},
    });
}

TEST(KIVExtendedMetadata, ExtendedMetadata)
{
    const std::string tag = "KIVExtendedMetadata";
    // Types 1 and 2 can both be built from a type and three strings, and the type alone decides
    // where the strings go. The second and third land under keys 11 and 12 for type 1, but under
    // 13 and 17 for type 2.
    const Case<Metadata> cases[] = {
        {.name = "type 1, outside identifiers",
         .make = [] { return Metadata(Metadata::Type1, L"t1", L"mood", L"grace"); },
         .bag = {Long(0, 1), Text(10, "t1"), Text(11, "mood"), Text(12, "grace")},
         .script = Constructed(tag, {1, "t1", "mood", "grace"}),
         .argumentNames = {"TrackID", "MoodLogicID", "GraceNoteID"},
         .carries = {"MoodLogicID", "GraceNoteID"}},
        {.name = "type 2, display information",
         .make =
             [] {
                 // The lists are passed in the order names, values, URLs and need not match in
                 // length: here they hold two, one and none. The Push then fills the empty one, so
                 // key 16 holds u1.
                 Metadata m(Metadata::Type2, L"t2", L"tpl", WList{L"n1", L"n2"}, WList{L"v\u00e9"}, WList{}, L"more");
                 m.PushUrlList(L"u1");
                 return m;
             },
         .bag = {Long(0, 2),
                 Text(10, "t2"),
                 Text(13, "tpl"),
                 Vector(14, VT_BSTR, {"n1", "n2"}),
                 Vector(15, VT_BSTR, {"v\u00e9"}),
                 Vector(16, VT_BSTR, {"u1"}),
                 Text(17, "more")},
         .script = Constructed(tag, {2, "t2", "tpl", Array({"n1", "n2"}), Array({"v\u00e9"}), Array({"u1"}), "more"}),
         .argumentNames = {"TrackID", "TemplateURI", "NameList", "ValueList", "UrlList", "moreLikeThisUrl"},
         .carries = {"TemplateURI", "NameList", "ValueList", "UrlList", "moreLikeThisUrl"}},
        {.name = "type 2, short constructor: three empty lists",
         .make = [] { return Metadata(Metadata::Type2, L"t", L"tpl", L"more"); },
         .bag = {Long(0, 2),
                 Text(10, "t"),
                 Text(13, "tpl"),
                 Vector(14, VT_EMPTY, {}),
                 Vector(15, VT_EMPTY, {}),
                 Vector(16, VT_EMPTY, {}),
                 Text(17, "more")},
         .script = Constructed(tag, {2, "t", "tpl", Array({}), Array({}), Array({}), "more"}),
         .argumentNames = {"TrackID", "TemplateURI", "NameList", "ValueList", "UrlList", "moreLikeThisUrl"},
         .carries = {"TemplateURI", "NameList", "ValueList", "UrlList", "moreLikeThisUrl"}},
        {.name = "type 0", .make = [] { return Retyped(Metadata(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 3", .make = [] { return Retyped(Metadata(), 3); }, .bag = {Long(0, 3)}},
        {.name = "default", .make = [] { return Metadata(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kMetadataAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKIVExtendedMetadata.cpp"});

    const Metadata ids(Metadata::Type1, L"t1", L"mood", L"grace");
    EXPECT_EQ(ids.GetMoodLogicID(), L"mood");
    EXPECT_EQ(ids.GetGraceNoteID(), L"grace");
    // The track identifier answers under every type.
    EXPECT_EQ(ids.GetTrackID(), L"t1");
    // Changing the type does not erase the stored identifier, and type 3 still returns it although
    // the type 3 case above writes key 0 alone.
    EXPECT_EQ(Retyped(ids, 3).GetTrackID(), L"t1");
    EXPECT_EQ(Metadata().GetTrackID(), L"");
    // One distinct entry per list shows that the three neighbouring arguments of the same type
    // reach the right fields.
    const Metadata display(Metadata::Type2, L"t2", L"tpl", WList{L"n"}, WList{L"v"}, WList{L"u"}, L"more");
    EXPECT_EQ(display.GetTemplateURI(), L"tpl");
    EXPECT_EQ(display.GetNameList(), (WList{L"n"}));
    EXPECT_EQ(display.GetValueList(), (WList{L"v"}));
    EXPECT_EQ(display.GetUrlList(), (WList{L"u"}));
    EXPECT_EQ(display.GetmoreLikeThisUrl(), L"more");
}

TEST(KIVExtendedMetadata, ExtendedMetadataListsFromBagAndScript)
{
    const Metadata source(Metadata::Type2, L"t", L"tpl", WList{L"n"}, WList{L"v"}, WList{L"u"}, L"m");
    OwnedBag bag;
    std::string name;
    // The bag is produced by the message itself rather than by hand, so this is a round trip
    // through GetMessageInfo and SetMessageInfo.
    source.GetMessageInfo(bag.info, name);
    Metadata m;
    // The first read also moves the default message from type -1 to type 2, without which the list
    // getters below would refuse.
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    // Reading does not use up the bag: the second pass finds the same entries and appends them,
    // giving n twice.
    EXPECT_EQ(m.GetNameList(), (WList{L"n", L"n"}));
    EXPECT_EQ(m.GetValueList(), (WList{L"v", L"v"}));
    EXPECT_EQ(m.GetUrlList(), (WList{L"u", L"u"}));

    const Host::Value object = Plain({{"msgType", 2},
                                      {"TrackID", "t"},
                                      {"TemplateURI", "tpl"},
                                      {"NameList", Array({"a", "b"})},
                                      {"ValueList", Array({})},
                                      {"UrlList", Array({"c"})},
                                      {"moreLikeThisUrl", "m"}});
    // Passing the same object twice must leave two names, not four. The first pass also removes
    // the doubled entries that the bag reads left behind.
    FromScript(m, object);
    FromScript(m, object);
    EXPECT_EQ(m.GetNameList(), (WList{L"a", L"b"}));
    // The empty array clears the two v entries from before.
    EXPECT_TRUE(m.GetValueList().empty());
    EXPECT_EQ(m.GetUrlList(), (WList{L"c"}));

    // A refused Push leaves the list as it was.
    Metadata ids = Retyped(m, 1);
    EXPECT_THROW(ids.PushNameList(L"x"), CTarselException);
    EXPECT_EQ(Retyped(ids, 2).GetNameList(), (WList{L"a", L"b"}));
}

}  // namespace
