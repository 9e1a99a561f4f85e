// Extended metadata, display notices and metafile notices.
#include "MessageTestDriver.h"
#include "SourceFileCheck.h"

#include "Messages/FoundationKIVMessages/TarselMessageFoundKIVDisplayInfoNotify.h"
#include "Messages/FoundationKIVMessages/TarselMessageFoundKIVHandleMetafileNotify.h"
#include "Messages/KIVAppLogicMessages/TarselMessageKIVExtendedMetadata.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Metadata = CTarselMessageKIVExtendedMetadata;
using Display = CTarselMessageFoundKIVDisplayInfoNotify;
using Metafile = CTarselMessageFoundKIVHandleMetafileNotify;
using WList = std::vector<std::wstring>;

// Every tag passed to Constructed in this file is one of these names: the class name without its
// CTarselMessage prefix. The three RunCases calls receive the whole list and not just the name
// under test, so a new message class tested here needs its name added.
const std::vector<std::string> kConstructors{
    "KIVExtendedMetadata",
    "FoundKIVDisplayInfoNotify",
    "FoundKIVHandleMetafileNotify",
};

// A row pairs the expected exception text with a call that provokes it. GetTrackID has no row
// because it answers under every type. The lambdas take a non-const reference, since the Push
// methods change the object.
const std::vector<Throwing<Metadata>> kMetadataAccessors{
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

// GetTransID and GetCacheTime are left out because they answer whatever the type is. The name is
// written GetMessageW since the Windows headers define GetMessage as a macro, so the short name
// would depend on the UNICODE setting and on which headers came first.
const std::vector<Throwing<Display>> kDisplayAccessors{
    {"Unable to get Message.", [](Display& m) { m.GetMessageW(); }},
    {"Unable to get TrackID.", [](Display& m) { m.GetTrackID(); }},
    {"Unable to get TemplateURI.", [](Display& m) { m.GetTemplateURI(); }},
    {"Unable to get NameList.", [](Display& m) { m.GetNameList(); }},
    {"Unable to get ValueList.", [](Display& m) { m.GetValueList(); }},
    {"Unable to get moreLikeThisUrl.", [](Display& m) { m.GetmoreLikeThisUrl(); }},
    {"Unable to get UrlList.", [](Display& m) { m.GetUrlList(); }},
    {"Unable to get URL.", [](Display& m) { m.GetURL(); }},
    {"Unable to set NameList.", [](Display& m) { m.PushNameList(L"x"); }},
    {"Unable to set ValueList.", [](Display& m) { m.PushValueList(L"x"); }},
    {"Unable to set UrlList.", [](Display& m) { m.PushUrlList(L"x"); }},
};

// These assertions pin whole signatures, so a changed return type, a dropped const or a new
// overload stops the build. The Metadata getters checked here return references into the object,
// which callers may hold only while that object lives and is not modified.
static_assert(std::is_same_v<decltype(&Metadata::GetTrackID), const std::wstring& (Metadata::*)() const>);
static_assert(std::is_same_v<decltype(&Metadata::GetMoodLogicID), const std::wstring& (Metadata::*)() const>);
static_assert(std::is_same_v<decltype(&Metadata::GetNameList), const WList& (Metadata::*)() const>);
static_assert(std::is_same_v<decltype(&Metadata::GetmoreLikeThisUrl), const std::wstring& (Metadata::*)() const>);
static_assert(std::is_same_v<decltype(&Metadata::PushUrlList), void (Metadata::*)(const std::wstring&)>);
// Display differs from Metadata: its checked single texts come back by value, except
// moreLikeThisUrl, while the lists come back by reference. Switching one kind to the other still
// compiles for most callers but changes how long the result stays valid.
static_assert(std::is_same_v<decltype(&Display::GetTransID), long (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetCacheTime), std::wstring (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetMessageW), std::wstring (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetTrackID), std::wstring (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetTemplateURI), std::wstring (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetNameList), const WList& (Display::*)() const>);
// This is the one text getter of Display in these checks that returns a reference. It has the same
// signature as its namesake in Metadata.
static_assert(std::is_same_v<decltype(&Display::GetmoreLikeThisUrl), const std::wstring& (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetUrlList), const WList& (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetURL), std::wstring (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::PushValueList), void (Display::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Metafile::GetTransID), long (Metafile::*)() const>);
static_assert(std::is_same_v<decltype(&Metafile::GetMetafile), std::wstring (Metafile::*)() const>);

TEST(OnlineServiceMetadataNotices, Identity)
{
    // A row ties a class name and a GUID to the reader for that class, so an identifier copied
    // from one message class to another shows up as a mismatch.
    ExpectIdentities({
        {"CTarselMessageKIVExtendedMetadata", "{60D5AA49-9ACC-44AC-B82E-6C6BFDC94749}", ReadId<Metadata>},
        {"CTarselMessageFoundKIVDisplayInfoNotify", "{36F3C9D0-8017-4D5A-94F8-599B3928D560}", ReadId<Display>},
        {"CTarselMessageFoundKIVHandleMetafileNotify", "{7B012BBD-CC36-4A35-8EBD-45A71E30C5AF}", ReadId<Metafile>},
    });
}

TEST(OnlineServiceMetadataNotices, ExtendedMetadata)
{
    const std::string tag = "KIVExtendedMetadata";
    // Both type 2 cases share this list. A field name has to remove its get row and its set row
    // alike, because the first of those cases calls PushUrlList successfully. Of the ten rows, the
    // two for MoodLogicID and GraceNoteID remain.
    const std::vector<Throwing<Metadata>> type2 =
        AllBut(kMetadataAccessors, {"TemplateURI", "NameList", "ValueList", "UrlList", "moreLikeThisUrl"});
    // Key 0 holds the type and key 10 the track. Type 1 then uses keys 11 and 12, type 2 uses 13
    // to 17, and no case mixes the two ranges. The designated initializers must keep the member
    // order of Case, and a member left out takes its default, as the script does for types that
    // have no script form.
    const Case<Metadata> cases[] = {
        {.name = "type 1, outside identifiers",
         .make = [] { return Metadata(Metadata::Type1, L"t1", L"mood", L"grace"); },
         .bag = {Long(0, 1), Text(10, "t1"), Text(11, "mood"), Text(12, "grace")},
         .script = Constructed(tag, {1, "t1", "mood", "grace"}),
         .argumentNames = {"TrackID", "MoodLogicID", "GraceNoteID"},
         .throwing = AllBut(kMetadataAccessors, {"MoodLogicID", "GraceNoteID"})},
        {.name = "type 2, display information",
         .make =
             [] {
                 // UrlList starts empty and gets its only entry from the push, so u1 under key 16
                 // shows that a pushed value reaches the bag and the script. A filled list is
                 // written as VT_BSTR; the next case shows that an empty one keeps its key but
                 // becomes VT_EMPTY.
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
         .throwing = type2},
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
         .throwing = type2},
        {.name = "type 0",
         .make = [] { return Retyped(Metadata(), 0); },
         .bag = {Long(0, 0)},
         .throwing = kMetadataAccessors},
        {.name = "type 3",
         .make = [] { return Retyped(Metadata(), 3); },
         .bag = {Long(0, 3)},
         .throwing = kMetadataAccessors},
        {.name = "default", .make = [] { return Metadata(); }, .bag = {Long(0, -1)}, .throwing = kMetadataAccessors},
    };
    // The default object has type -1 and is expected to behave like types 0 and 3: the bag holds
    // the type key alone, and every row of the accessor table throws.
    RunCases(cases, kConstructors);

    // The throwing lists cover only refusals, so the values that the permitted getters return are
    // compared here. The object is const, which also exercises the getters through a const object.
    const Metadata ids(Metadata::Type1, L"t1", L"mood", L"grace");
    EXPECT_EQ(ids.GetMoodLogicID(), L"mood");
    EXPECT_EQ(ids.GetGraceNoteID(), L"grace");
    // The track identifier answers under every type.
    EXPECT_EQ(ids.GetTrackID(), L"t1");
    // Retyped works on a copy, as ids is const. The reference from GetTrackID points into that
    // temporary, which lives until the comparison is finished.
    EXPECT_EQ(Retyped(ids, 3).GetTrackID(), L"t1");
    EXPECT_EQ(Metadata().GetTrackID(), L"");
    const Metadata display(Metadata::Type2, L"t2", L"tpl", WList{L"n"}, WList{L"v"}, WList{L"u"}, L"more");
    EXPECT_EQ(display.GetTemplateURI(), L"tpl");
    // The parentheses around the list protect its commas: the preprocessor does not treat braces
    // as grouping, so a list of two would otherwise be split into separate macro arguments.
    EXPECT_EQ(display.GetNameList(), (WList{L"n"}));
    EXPECT_EQ(display.GetValueList(), (WList{L"v"}));
    EXPECT_EQ(display.GetUrlList(), (WList{L"u"}));
    EXPECT_EQ(display.GetmoreLikeThisUrl(), L"more");
    // Type 1 has no name list, so the push must throw, and the exception must name the .cpp file
    // of the message class. Moving the throw into a shared helper or a header would change the
    // reported file.
    OnlineServiceTest::ExpectThrownFrom(L"Messages/KIVAppLogicMessages/TarselMessageKIVExtendedMetadata.cpp",
                                        [] { Metadata(Metadata::Type1, L"", L"", L"").PushNameList(L"n"); });
}

// The two ways of loading treat lists differently: reading a bag appends to what the object holds,
// while reading a script object replaces it. Code that reuses a message object for several bags
// has to allow for the growth.
TEST(OnlineServiceMetadataNotices, ExtendedMetadataListsFromBagAndScript)
{
    const Metadata source(Metadata::Type2, L"t", L"tpl", WList{L"n"}, WList{L"v"}, WList{L"u"}, L"m");
    OwnedBag bag;
    std::string name;
    // The bag is filled by the class itself, so the keys and variant types are those it writes.
    // The name is an output that this test does not compare.
    source.GetMessageInfo(bag.info, name);
    Metadata m;
    // The first read puts n into an empty list and the second adds it again, giving n, n. Both
    // return S_OK, so the return value does not reveal the repetition.
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(m.GetNameList(), (WList{L"n", L"n"}));
    EXPECT_EQ(m.GetValueList(), (WList{L"v", L"v"}));
    EXPECT_EQ(m.GetUrlList(), (WList{L"u", L"u"}));

    // ValueList is an empty array on purpose. The object still holds v, v from the bag, so an
    // empty result proves that an empty array clears the list and is not skipped.
    const Host::Value object = Plain({{"msgType", 2},
                                      {"TrackID", "t"},
                                      {"TemplateURI", "tpl"},
                                      {"NameList", Array({"a", "b"})},
                                      {"ValueList", Array({})},
                                      {"UrlList", Array({"c"})},
                                      {"moreLikeThisUrl", "m"}});
    // The first call has to drop n, n left by the bag and the second its own a, b. Were the script
    // path to append, the list would end as n, n, a, b, a, b.
    FromScript(m, object);
    FromScript(m, object);
    EXPECT_EQ(m.GetNameList(), (WList{L"a", L"b"}));
    EXPECT_TRUE(m.GetValueList().empty());
    EXPECT_EQ(m.GetUrlList(), (WList{L"c"}));

    // A refused Push leaves the list as it was.
    Metadata ids = Retyped(m, 1);
    EXPECT_THROW(ids.PushNameList(L"x"), CTarselException);
    // Type 1 refuses GetNameList as well, so the list can be read only after switching back to
    // type 2. That a and b are still there also shows that changing the type does not clear fields
    // the new type cannot reach.
    EXPECT_EQ(Retyped(ids, 2).GetNameList(), (WList{L"a", L"b"}));
}

TEST(OnlineServiceMetadataNotices, DisplayNotice)
{
    const std::string tag = "FoundKIVDisplayInfoNotify";
    // Types 1 and 3 share one layout, the transaction under key 10 and the text under key 11, and
    // differ only in the type value. Type 2 uses keys 12 and 14 to 18, and type 4 puts its URL
    // under key 19.
    const Case<Display> cases[] = {
        {.name = "type 1, a text",
         .make = [] { return Display(Display::Type1, 41, L"Hallo \u00e9"); },
         .bag = {Long(0, 1), Long(10, 41), Text(11, "Hallo \u00e9")},
         .script = Constructed(tag, {1, 41, "Hallo \u00e9"}),
         .argumentNames = {"TransID", "Message"},
         .throwing = AllBut(kDisplayAccessors, {"Message"})},
        {.name = "type 3, a text",
         .make = [] { return Display(Display::Type3, -2, L"m3"); },
         .bag = {Long(0, 3), Long(10, -2), Text(11, "m3")},
         .script = Constructed(tag, {3, -2, "m3"}),
         .argumentNames = {"TransID", "Message"},
         .throwing = AllBut(kDisplayAccessors, {"Message"})},
        // Template (key 14) ahead of the track (12), the URL list (18) ahead of the link (17).
        {.name = "type 2, display information",
         .make =
             [] {
                 // Template and track are both wide strings, so swapping these arguments would
                 // still compile. The distinct values tpl and trk, expected under keys 14 and 12,
                 // expose such a swap. The pushed n2 must follow n from the constructor.
                 Display m(Display::Type2, 7, L"tpl", L"trk", WList{L"n"}, WList{L"v1", L"v2"}, WList{L"u"}, L"more");
                 m.PushNameList(L"n2");
                 return m;
             },
         .bag = {Long(0, 2),
                 Long(10, 7),
                 Text(14, "tpl"),
                 Text(12, "trk"),
                 Vector(15, VT_BSTR, {"n", "n2"}),
                 Vector(16, VT_BSTR, {"v1", "v2"}),
                 Vector(18, VT_BSTR, {"u"}),
                 Text(17, "more")},
         .script =
             Constructed(tag, {2, 7, "tpl", "trk", Array({"n", "n2"}), Array({"v1", "v2"}), Array({"u"}), "more"}),
         .argumentNames = {"TransID", "TemplateURI", "TrackID", "NameList", "ValueList", "UrlList", "moreLikeThisUrl"},
         .throwing = AllBut(kDisplayAccessors,
                            {"TrackID", "TemplateURI", "NameList", "ValueList", "moreLikeThisUrl", "UrlList"})},
        {.name = "type 2, short constructor: three empty lists",
         .make = [] { return Display(Display::Type2, 8, L"tpl", L"trk", L"more"); },
         .bag = {Long(0, 2),
                 Long(10, 8),
                 Text(14, "tpl"),
                 Text(12, "trk"),
                 Vector(15, VT_EMPTY, {}),
                 Vector(16, VT_EMPTY, {}),
                 Vector(18, VT_EMPTY, {}),
                 Text(17, "more")},
         .script = Constructed(tag, {2, 8, "tpl", "trk", Array({}), Array({}), Array({}), "more"}),
         .argumentNames = {"TransID", "TemplateURI", "TrackID", "NameList", "ValueList", "UrlList", "moreLikeThisUrl"},
         .throwing = AllBut(kDisplayAccessors,
                            {"TrackID", "TemplateURI", "NameList", "ValueList", "moreLikeThisUrl", "UrlList"})},
        {.name = "type 4, a URL",
         .make = [] { return Display(Display::Type4, 9, L"http://u"); },
         .bag = {Long(0, 4), Long(10, 9), Text(19, "http://u")},
         .script = Constructed(tag, {4, 9, "http://u"}),
         .argumentNames = {"TransID", "URL"},
         .throwing = AllBut(kDisplayAccessors, {"URL"})},
        {.name = "type 0",
         .make = [] { return Retyped(Display(), 0); },
         .bag = {Long(0, 0)},
         .throwing = kDisplayAccessors},
        {.name = "type 5",
         .make = [] { return Retyped(Display(), 5); },
         .bag = {Long(0, 5)},
         .throwing = kDisplayAccessors},
        {.name = "default", .make = [] { return Display(); }, .bag = {Long(0, -1)}, .throwing = kDisplayAccessors},
    };
    // For types 0, 5 and -1 the expected bag has no key 10, even though GetTransID still answers
    // under those types. Being readable does not mean that a field is written.
    RunCases(cases, kConstructors);

    // The text is read under type 3 here because GetMessageW has to accept two types, 1 and 3. A
    // check for type 1 alone would break this line.
    EXPECT_EQ(Display(Display::Type3, 1, L"text").GetMessageW(), L"text");
    // The five-argument constructor takes no lists, so its last text is moreLikeThisUrl. The lists
    // are read from a second object built with the eight-argument form.
    const Display info(Display::Type2, 7, L"tpl", L"trk", L"more");
    EXPECT_EQ(info.GetTrackID(), L"trk");
    EXPECT_EQ(info.GetTemplateURI(), L"tpl");
    EXPECT_EQ(info.GetmoreLikeThisUrl(), L"more");
    const Display lists(Display::Type2, 7, L"tpl", L"trk", WList{L"n"}, WList{L"v"}, WList{L"u"}, L"more");
    EXPECT_EQ(lists.GetNameList(), (WList{L"n"}));
    EXPECT_EQ(lists.GetValueList(), (WList{L"v"}));
    EXPECT_EQ(lists.GetUrlList(), (WList{L"u"}));
    EXPECT_EQ(Display(Display::Type4, 1, L"u").GetURL(), L"u");
    // Type 2 carries a template and a track but no message text, so GetMessageW is the refusal
    // used to check the reported source file.
    OnlineServiceTest::ExpectThrownFrom(L"Messages/FoundationKIVMessages/TarselMessageFoundKIVDisplayInfoNotify.cpp",
                                        [] { Display(Display::Type2, 1, L"", L"", L"").GetMessageW(); });
}

TEST(OnlineServiceMetadataNotices, DisplayNoticeTransactionAndCacheTimeAnswerUnderEveryType)
{
    // The cache time is never filled: empty under every type, in copies too, and
    // key 13 never enters a bag (the cases above).
    for (long type : {-1L, 0L, 1L, 2L, 3L, 4L, 5L}) {
        // The object starts as a valid type 4 notice with transaction 12 and only its type is
        // changed. The loop covers the four real types and the values -1, 0 and 5 outside them, so
        // a type check added to either getter would fail here.
        const Display m = Retyped(Display(Display::Type4, 12, L"u"), type);
        EXPECT_EQ(m.GetTransID(), 12) << type;
        EXPECT_EQ(m.GetCacheTime(), L"") << type;
        EXPECT_EQ(Display(m).GetCacheTime(), L"") << type;
    }
    // A default object has transaction 0, the same value a real notice could carry, so 0 alone
    // does not tell the two apart.
    EXPECT_EQ(Display().GetTransID(), 0);
}

TEST(OnlineServiceMetadataNotices, MetafileNotice)
{
    const std::string tag = "FoundKIVHandleMetafileNotify";
    // There are no throwing lists here, as both getters answer under every type tried. The default
    // case still writes key 10 with 0 and key 11 with an empty text, unlike the other two classes,
    // whose default bag holds only the type.
    const Case<Metafile> cases[] = {
        {.name = "type 1",
         .make = [] { return Metafile(Metafile::Type1, 5, L"<meta \u00e9/>"); },
         .bag = {Long(0, 1), Long(10, 5), Text(11, "<meta \u00e9/>")},
         .script = Constructed(tag, {1, 5, "<meta \u00e9/>"}),
         .argumentNames = {"TransID", "Metafile"}},
        // The bag carries both fields whatever the type; no script object but for type 1.
        {.name = "type 2",
         .make = [] { return Retyped(Metafile(Metafile::Type1, 6, L"m"), 2); },
         .bag = {Long(0, 2), Long(10, 6), Text(11, "m")}},
        {.name = "type 0",
         .make = [] { return Retyped(Metafile(Metafile::Type1, 6, L"m"), 0); },
         .bag = {Long(0, 0), Long(10, 6), Text(11, "m")}},
        {.name = "default", .make = [] { return Metafile(); }, .bag = {Long(0, -1), Long(10, 0), Text(11, "")}},
    };
    RunCases(cases, kConstructors);

    // Type 9 lies outside the cases above and shows that the getters hand back the stored fields
    // without looking at the type.
    const Metafile other = Retyped(Metafile(Metafile::Type1, 6, L"m"), 9);
    EXPECT_EQ(other.GetTransID(), 6);
    EXPECT_EQ(other.GetMetafile(), L"m");
}

// Reading a bag goes in key order and is not undone on failure, so a caller that gets E_FAIL is
// left with a partly updated object.
TEST(OnlineServiceMetadataNotices, MetafileNoticeBagWithoutTransactionStops)
{
    Metafile m(Metafile::Type1, 1, L"kept");
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    bag.info.AddWStringValue(11, L"not read");
    // Key 10 is missing, so reading fails there. By then the type from key 0 has been taken over,
    // changing 1 to 2, while the text under key 11 has not been reached.
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetMetafile(), L"kept");

    // A script object of another type is read for its type alone.
    FromScript(m, Plain({{"msgType", 3}, {"TransID", 99}, {"Metafile", "x"}}));
    EXPECT_EQ(m.GetType(), 3);
    // The transaction is still 1 from the constructor, not 99 from the script object: for type 3
    // the type is stored and the fields are ignored.
    EXPECT_EQ(m.GetTransID(), 1);
}

}  // namespace
