// Display notices and metafile notices.
#include "MessageTestDriver.h"

#include "Messages/FoundationKIVMessages/TarselMessageFoundKIVDisplayInfoNotify.h"
#include "Messages/FoundationKIVMessages/TarselMessageFoundKIVHandleMetafileNotify.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Display = CTarselMessageFoundKIVDisplayInfoNotify;
using Metafile = CTarselMessageFoundKIVHandleMetafileNotify;
using WList = std::vector<std::wstring>;

const std::vector<std::string> kConstructors{
    "FoundKIVDisplayInfoNotify",
    "FoundKIVHandleMetafileNotify",
};

// GetTransID and GetCacheTime are missing on purpose of the rule tested further down: they answer
// under any type. The push methods are listed beside the getters because adding to a list is bound
// to the type too, with its own "Unable to set" text. The spelling moreLikeThisUrl, with a small
// m, has to match the field name used in the cases.
const std::vector<Accessor<Display>> kDisplayAccessors{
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

static_assert(std::is_same_v<decltype(&Display::GetTransID), long (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetCacheTime), std::wstring (Display::*)() const>);
// GetMessageW is also what the Windows macro GetMessage expands to in Unicode builds; the field
// and its error text are called Message.
static_assert(std::is_same_v<decltype(&Display::GetMessageW), std::wstring (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetTrackID), std::wstring (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetTemplateURI), std::wstring (Display::*)() const>);
// The lists and moreLikeThisUrl are returned by reference into the message, while the other
// strings come back as copies. A reference kept by a caller ends with the message it came from.
static_assert(std::is_same_v<decltype(&Display::GetNameList), const WList& (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetmoreLikeThisUrl), const std::wstring& (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetUrlList), const WList& (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::GetURL), std::wstring (Display::*)() const>);
static_assert(std::is_same_v<decltype(&Display::PushValueList), void (Display::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Metafile::GetTransID), long (Metafile::*)() const>);
static_assert(std::is_same_v<decltype(&Metafile::GetMetafile), std::wstring (Metafile::*)() const>);

TEST(FoundKIVNotices, Identity)
{
    ExpectIdentities({
        {"CTarselMessageFoundKIVDisplayInfoNotify", "{36F3C9D0-8017-4D5A-94F8-599B3928D560}", ReadId<Display>},
        {"CTarselMessageFoundKIVHandleMetafileNotify", "{7B012BBD-CC36-4A35-8EBD-45A71E30C5AF}", ReadId<Metafile>},
    });
}

TEST(FoundKIVNotices, DisplayNotice)
{
    const std::string tag = "FoundKIVDisplayInfoNotify";
    // Key 10 holds the transaction ID for types 1 to 4, and the type selects the rest: a text at
    // key 11 for 1 and 3, the template, track, lists and link at 12 and 14 to 18 for 2, and a URL
    // at 19 for 4. Types 0, 5 and -1 write key 0 alone, without the transaction ID.
    const Case<Display> cases[] = {
        {.name = "type 1, a text",
         .make = [] { return Display(Display::Type1, 41, L"Hallo \u00e9"); },
         .bag = {Long(0, 1), Long(10, 41), Text(11, "Hallo \u00e9")},
         .script = Constructed(tag, {1, 41, "Hallo \u00e9"}),
         .argumentNames = {"TransID", "Message"},
         .carries = {"Message"}},
        {.name = "type 3, a text",
         .make = [] { return Display(Display::Type3, -2, L"m3"); },
         .bag = {Long(0, 3), Long(10, -2), Text(11, "m3")},
         .script = Constructed(tag, {3, -2, "m3"}),
         .argumentNames = {"TransID", "Message"},
         .carries = {"Message"}},
        // Template (key 14) ahead of the track (12), the URL list (18) ahead of the link (17).
        {.name = "type 2, display information",
         .make =
             [] {
                 // Template and track are neighbouring strings, so swapping them would still
                 // compile. Distinct values catch that: "tpl" must arrive at key 14 and "trk" at
                 // key 12. The three lists share one type and are told apart in the same way.
                 Display m(Display::Type2, 7, L"tpl", L"trk", WList{L"n"}, WList{L"v1", L"v2"}, WList{L"u"}, L"more");
                 // A push after construction adds to the list that the constructor filled, so
                 // NameList becomes n, n2 while ValueList keeps its own v1, v2. The lists need not
                 // have equal lengths.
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
         .carries = {"TrackID", "TemplateURI", "NameList", "ValueList", "moreLikeThisUrl", "UrlList"}},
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
         .carries = {"TrackID", "TemplateURI", "NameList", "ValueList", "moreLikeThisUrl", "UrlList"}},
        {.name = "type 4, a URL",
         .make = [] { return Display(Display::Type4, 9, L"http://u"); },
         .bag = {Long(0, 4), Long(10, 9), Text(19, "http://u")},
         .script = Constructed(tag, {4, 9, "http://u"}),
         .argumentNames = {"TransID", "URL"},
         .carries = {"URL"}},
        {.name = "type 0", .make = [] { return Retyped(Display(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 5", .make = [] { return Retyped(Display(), 5); }, .bag = {Long(0, 5)}},
        {.name = "default", .make = [] { return Display(); }, .bag = {Long(0, -1)}},
    };
    // The accessor list goes with the carries entries of the cases. Type 2 names six fields there
    // and leaves out Message and URL, which belong to other types; types 0, 5 and -1 name none.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kDisplayAccessors,
              .file = "Messages/FoundationKIVMessages/TarselMessageFoundKIVDisplayInfoNotify.cpp"});

    EXPECT_EQ(Display(Display::Type3, 1, L"text").GetMessageW(), L"text");
    // The five-argument constructor leaves the lists empty and the eight-argument one below fills
    // them. Both set the template, the track and the link, which are checked here through the
    // getters instead of the bag.
    const Display info(Display::Type2, 7, L"tpl", L"trk", L"more");
    EXPECT_EQ(info.GetTrackID(), L"trk");
    EXPECT_EQ(info.GetTemplateURI(), L"tpl");
    EXPECT_EQ(info.GetmoreLikeThisUrl(), L"more");
    const Display lists(Display::Type2, 7, L"tpl", L"trk", WList{L"n"}, WList{L"v"}, WList{L"u"}, L"more");
    EXPECT_EQ(lists.GetNameList(), (WList{L"n"}));
    EXPECT_EQ(lists.GetValueList(), (WList{L"v"}));
    EXPECT_EQ(lists.GetUrlList(), (WList{L"u"}));
    EXPECT_EQ(Display(Display::Type4, 1, L"u").GetURL(), L"u");
}

TEST(FoundKIVNotices, DisplayNoticeTransactionAndCacheTimeAnswerUnderEveryType)
{
    // The cache time is never filled: empty under every type, in copies too, and
    // key 13 never enters a bag (the cases above).
    for (long type : {-1L, 0L, 1L, 2L, 3L, 4L, 5L}) {
        // The loop covers the four defined types and -1, 0 and 5 around them. Each message is
        // built as type 4 with ID 12 and then retyped, so the ID must outlive the change. The
        // streamed type shows which round failed.
        const Display m = Retyped(Display(Display::Type4, 12, L"u"), type);
        EXPECT_EQ(m.GetTransID(), 12) << type;
        EXPECT_EQ(m.GetCacheTime(), L"") << type;
        EXPECT_EQ(Display(m).GetCacheTime(), L"") << type;
    }
    // A default message answers 0 here, although its bag has no key 10 at all. The getter reads
    // the member and does not depend on what the bag would carry.
    EXPECT_EQ(Display().GetTransID(), 0);
}

TEST(FoundKIVNotices, MetafileNotice)
{
    const std::string tag = "FoundKIVHandleMetafileNotify";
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
    RunCases(cases, {.constructors = kConstructors});

    // Type 9 lies outside the types used above, and both getters still return what the constructor
    // stored. That is why this message needs no accessor list in its run.
    const Metafile other = Retyped(Metafile(Metafile::Type1, 6, L"m"), 9);
    EXPECT_EQ(other.GetTransID(), 6);
    EXPECT_EQ(other.GetMetafile(), L"m");
}

TEST(FoundKIVNotices, MetafileNoticeBagWithoutTransactionStops)
{
    // The bag has the type and key 11 but lacks key 10. Reading goes in key order and stops at the
    // first missing key, so the type becomes 2 and the metafile stays "kept".
    Metafile m(Metafile::Type1, 1, L"kept");
    OwnedBag bag;
    bag.info.AddLongValue(0, 2);
    // This entry gives the test its force: a reader that skipped the missing key 10 and carried on
    // would replace "kept" with this text.
    bag.info.AddWStringValue(11, L"not read");
    EXPECT_EQ(m.SetMessageInfo(bag.info), E_FAIL);
    EXPECT_EQ(m.GetType(), 2);
    EXPECT_EQ(m.GetMetafile(), L"kept");

    // A script object of another type is read for its type alone.
    FromScript(m, Plain({{"msgType", 3}, {"TransID", 99}, {"Metafile", "x"}}));
    // The 3 replaces the 2 left behind by the failed bag, while the transaction ID is still the
    // constructor's 1 and not 99. A message read this way can pair a new type with old fields.
    EXPECT_EQ(m.GetType(), 3);
    EXPECT_EQ(m.GetTransID(), 1);
}

}  // namespace
