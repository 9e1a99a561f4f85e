// The online music service's content-view request and its result.
#include "MessageTestDriver.h"

#include "Messages/KIVAppLogicMessages/TarselMessageKivAppLogicServiceContent.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using Request = CTarselMessageKivAppLogicServiceContent;
using Result = CTarselMessageKivAppLogicServiceContentResult;
using WList = std::vector<std::wstring>;

// Request and result share one list and one source path in their RunCases calls; the tag in each
// test picks the name that belongs to it.
const std::vector<std::string> kConstructors{"KivAppLogicServiceContent", "KivAppLogicServiceContentResultByType"};

// GetviewID has no entry because it answers under every type. For the same reason the cases below
// name viewID among the arguments but not in carries.
const std::vector<Accessor<Request>> kRequestAccessors{
    {"Unable to get startIndex.", [](Request& m) { m.GetstartIndex(); }},
    {"Unable to get endIndex.", [](Request& m) { m.GetendIndex(); }},
    {"Unable to get RowIndex.", [](Request& m) { m.GetRowIndex(); }},
    {"Unable to get ColumnName.", [](Request& m) { m.GetColumnName(); }},
    {"Unable to get ClientParam.", [](Request& m) { m.GetClientParam(); }},
    {"Unable to get ClientAction.", [](Request& m) { m.GetClientAction(); }},
};

// Each column has three entries, and a refused push reports the same "Unable to set" text as a
// refused set. The values passed are only placeholders. A new column needs its three entries here
// as well as its name in the carries list of every type that holds it.
const std::vector<Accessor<Result>> kResultAccessors{
    {"Unable to get Track.", [](Result& m) { m.GetTrack(); }},
    {"Unable to set Track.", [](Result& m) { m.SetTrack({L"x"}); }},
    {"Unable to set Track.", [](Result& m) { m.PushTrack(L"x"); }},
    {"Unable to get Artists.", [](Result& m) { m.GetArtists(); }},
    {"Unable to set Artists.", [](Result& m) { m.SetArtists({L"x"}); }},
    {"Unable to set Artists.", [](Result& m) { m.PushArtists(L"x"); }},
    {"Unable to get Albums.", [](Result& m) { m.GetAlbums(); }},
    {"Unable to set Albums.", [](Result& m) { m.SetAlbums({L"x"}); }},
    {"Unable to set Albums.", [](Result& m) { m.PushAlbums(L"x"); }},
    {"Unable to get Genres.", [](Result& m) { m.GetGenres(); }},
    {"Unable to set Genres.", [](Result& m) { m.SetGenres({L"x"}); }},
    {"Unable to set Genres.", [](Result& m) { m.PushGenres(L"x"); }},
    {"Unable to get Ratings.", [](Result& m) { m.GetRatings(); }},
    {"Unable to set Ratings.", [](Result& m) { m.SetRatings({1}); }},
    {"Unable to set Ratings.", [](Result& m) { m.PushRatings(1); }},
    {"Unable to get TrackID.", [](Result& m) { m.GetTrackID(); }},
    {"Unable to set TrackID.", [](Result& m) { m.SetTrackID({L"x"}); }},
    {"Unable to set TrackID.", [](Result& m) { m.PushTrackID(L"x"); }},
    {"Unable to get Price.", [](Result& m) { m.GetPrice(); }},
    {"Unable to set Price.", [](Result& m) { m.SetPrice({L"x"}); }},
    {"Unable to set Price.", [](Result& m) { m.PushPrice(L"x"); }},
    {"Unable to get Duration.", [](Result& m) { m.GetDuration(); }},
    {"Unable to set Duration.", [](Result& m) { m.SetDuration({L"x"}); }},
    {"Unable to set Duration.", [](Result& m) { m.PushDuration(L"x"); }},
    {"Unable to get Year.", [](Result& m) { m.GetYear(); }},
    {"Unable to set Year.", [](Result& m) { m.SetYear({L"x"}); }},
    {"Unable to set Year.", [](Result& m) { m.PushYear(L"x"); }},
    {"Unable to get Advisory.", [](Result& m) { m.GetAdvisory(); }},
    {"Unable to set Advisory.", [](Result& m) { m.SetAdvisory({L"x"}); }},
    {"Unable to set Advisory.", [](Result& m) { m.PushAdvisory(L"x"); }},
    {"Unable to get Flag.", [](Result& m) { m.GetFlag(); }},
    {"Unable to set Flag.", [](Result& m) { m.SetFlag({L"x"}); }},
    {"Unable to set Flag.", [](Result& m) { m.PushFlag(L"x"); }},
    {"Unable to get BuyNow.", [](Result& m) { m.GetBuyNow(); }},
    {"Unable to set BuyNow.", [](Result& m) { m.SetBuyNow({L"x"}); }},
    {"Unable to set BuyNow.", [](Result& m) { m.PushBuyNow(L"x"); }},
};

// Strings come back by const reference and numbers by value. One getter of each kind stands for
// its neighbours, so a change to GetendIndex, for instance, would not be caught here.
static_assert(std::is_same_v<decltype(&Request::GetviewID), const std::wstring& (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetstartIndex), long (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetColumnName), const std::wstring& (Request::*)() const>);
static_assert(std::is_same_v<decltype(&Request::GetClientAction), long (Request::*)() const>);
// Track stands for the string columns: the getter returns the whole vector by const reference, the
// setter takes a whole vector, and the push takes one element.
static_assert(std::is_same_v<decltype(&Result::GetTrack), const WList& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetTrack), void (Result::*)(const WList&)>);
static_assert(std::is_same_v<decltype(&Result::PushTrack), void (Result::*)(const std::wstring&)>);
// Ratings is the one column of numbers, so its three signatures are pinned separately. Its push
// takes const long&, in the same shape as the string pushes.
static_assert(std::is_same_v<decltype(&Result::GetRatings), const std::vector<long>& (Result::*)() const>);
static_assert(std::is_same_v<decltype(&Result::SetRatings), void (Result::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&Result::PushRatings), void (Result::*)(const long&)>);
static_assert(std::is_same_v<decltype(&Result::PushBuyNow), void (Result::*)(const std::wstring&)>);

TEST(KIVServiceContent, Identity)
{
    ExpectIdentities({
        {"CTarselMessageKivAppLogicServiceContent", "{2761ADF9-5FBE-4CF0-A7F6-075CC30A2BB8}", ReadId<Request>},
        {"CTarselMessageKivAppLogicServiceContentResult", "{00000000-0000-0000-0000-000000000000}", ReadId<Result>},
    });
}

TEST(KIVServiceContent, Request)
{
    const std::string tag = "KivAppLogicServiceContent";
    // Types 1 and 2 use the same keys, 10 to 12, and differ only in the type stored under key 0.
    // Type 3 keeps the view under key 10 but skips 11 and 12 and puts the cell under 13 to 16. An
    // endIndex of -1 below a startIndex of 5 goes through unchanged, so the message does no range
    // check. Types 0 and 4 lie just outside the valid range and write the type alone, without even
    // the view identifier.
    const Case<Request> cases[] = {
        {.name = "type 1, a range of rows",
         .make = [] { return Request(Request::Type1, L"view \u00e9", 0, 24); },
         .bag = {Long(0, 1), Text(10, "view \u00e9"), Long(11, 0), Long(12, 24)},
         .script = Constructed(tag, {1, "view \u00e9", 0, 24}),
         .argumentNames = {"viewID", "startIndex", "endIndex"},
         .carries = {"startIndex", "endIndex"}},
        {.name = "type 2, a range of rows",
         .make = [] { return Request(Request::Type2, L"v2", 5, -1); },
         .bag = {Long(0, 2), Text(10, "v2"), Long(11, 5), Long(12, -1)},
         .script = Constructed(tag, {2, "v2", 5, -1}),
         .argumentNames = {"viewID", "startIndex", "endIndex"},
         .carries = {"startIndex", "endIndex"}},
        {.name = "type 3, a cell",
         .make = [] { return Request(Request::Type3, L"v3", 4, L"Price", 7, 2); },
         .bag = {Long(0, 3), Text(10, "v3"), Long(13, 4), Text(14, "Price"), Long(15, 7), Long(16, 2)},
         .script = Constructed(tag, {3, "v3", 4, "Price", 7, 2}),
         .argumentNames = {"viewID", "RowIndex", "ColumnName", "ClientParam", "ClientAction"},
         .carries = {"RowIndex", "ColumnName", "ClientParam", "ClientAction"}},
        {.name = "type 0", .make = [] { return Retyped(Request(), 0); }, .bag = {Long(0, 0)}},
        {.name = "type 4", .make = [] { return Retyped(Request(), 4); }, .bag = {Long(0, 4)}},
        {.name = "default", .make = [] { return Request(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kRequestAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKivAppLogicServiceContent.cpp"});

    // Row, parameter and action are all of type long, so they get the different values 4, 7 and 2;
    // two of them swapped in the constructor would show up here.
    const Request cell(Request::Type3, L"v3", 4, L"Price", 7, 2);
    EXPECT_EQ(cell.GetRowIndex(), 4);
    EXPECT_EQ(cell.GetColumnName(), L"Price");
    EXPECT_EQ(cell.GetClientParam(), 7);
    EXPECT_EQ(cell.GetClientAction(), 2);
    // The same holds for the two indexes: 1 and 9 would come back reversed if they were stored the
    // wrong way round.
    const Request rows(Request::Type2, L"v", 1, 9);
    EXPECT_EQ(rows.GetstartIndex(), 1);
    EXPECT_EQ(rows.GetendIndex(), 9);
    // The view identifier answers under every type, the unset one included.
    EXPECT_EQ(cell.GetviewID(), L"v3");
    // Changing the type does not clear the field, so the view given under type 3 is still there
    // under -1.
    EXPECT_EQ(Retyped(cell, -1).GetviewID(), L"v3");
    // Without a type and without a view the getter returns an empty string and does not throw.
    EXPECT_EQ(Request().GetviewID(), L"");
}

// Builds a type-1 result with all twelve columns filled. The type has to be set before the
// columns, because a setter throws under a type that does not carry its column: under type 2,
// SetPrice would fail.
Result AllColumns()
{
    Result r = ResultOfType<Result>(1, 0, "ok");
    r.SetTrack({L"Song", L"Lied"});
    // A set followed by a push gives {"A", "B"}, which shows that PushArtists adds to the end of
    // what SetArtists stored.
    r.SetArtists({L"A"});
    r.PushArtists(L"B");
    r.SetAlbums({L"Al"});
    r.SetGenres({L"G\u00e9"});
    // The negative rating has to come through as -1, both as a VT_I4 element in the bag and as a
    // number in the script array.
    r.SetRatings({80, -1});
    r.SetTrackID({L"t1"});
    r.SetPrice({L"0.99"});
    r.SetDuration({L"3:05"});
    r.SetYear({L"1999"});
    r.SetAdvisory({L"none"});
    r.SetFlag({L"f"});
    r.SetBuyNow({L"yes"});
    return r;
}

TEST(KIVServiceContent, Result)
{
    const std::string tag = "KivAppLogicServiceContentResultByType";
    // In the bag the columns take keys 10 to 21 in the order of the script names. Type 2 leaves
    // out Price (16) and the four from Year to BuyNow (18 to 21), so Duration keeps key 17 and
    // follows directly on 15. An empty column is still written: as VT_EMPTY in the bag, whatever
    // its element type, and as an empty array in the script object. Types 0, 3, 4 and -1 carry the
    // type, the result code and the result string, and no column.
    const Case<Result> cases[] = {
        {.name = "type 1, twelve columns",
         .make = AllColumns,
         .bag = ResultBag(1,
                          0,
                          "ok",
                          {Vector(10, VT_BSTR, {"Song", "Lied"}),
                           Vector(11, VT_BSTR, {"A", "B"}),
                           Vector(12, VT_BSTR, {"Al"}),
                           Vector(13, VT_BSTR, {"G\u00e9"}),
                           Vector(14, VT_I4, {80, -1}),
                           Vector(15, VT_BSTR, {"t1"}),
                           Vector(16, VT_BSTR, {"0.99"}),
                           Vector(17, VT_BSTR, {"3:05"}),
                           Vector(18, VT_BSTR, {"1999"}),
                           Vector(19, VT_BSTR, {"none"}),
                           Vector(20, VT_BSTR, {"f"}),
                           Vector(21, VT_BSTR, {"yes"})}),
         .script = ResultObject(tag,
                                1,
                                0,
                                "ok",
                                {{"Track", Array({"Song", "Lied"})},
                                 {"Artists", Array({"A", "B"})},
                                 {"Albums", Array({"Al"})},
                                 {"Genres", Array({"G\u00e9"})},
                                 {"Ratings", Array({80, -1})},
                                 {"TrackID", Array({"t1"})},
                                 {"Price", Array({"0.99"})},
                                 {"Duration", Array({"3:05"})},
                                 {"Year", Array({"1999"})},
                                 {"Advisory", Array({"none"})},
                                 {"Flag", Array({"f"})},
                                 {"BuyNow", Array({"yes"})}}),
         .carries = {"Track",
                     "Artists",
                     "Albums",
                     "Genres",
                     "Ratings",
                     "TrackID",
                     "Price",
                     "Duration",
                     "Year",
                     "Advisory",
                     "Flag",
                     "BuyNow"}},
        {.name = "type 2, seven columns, some empty",
         .make =
             [] {
                 // Only the type is given here; the expected bag shows that the result code then
                 // is 0 and the result string empty.
                 Result r = ResultOfType<Result>(2);
                 // Pushing onto a column that was never set is allowed and makes a one-element
                 // column. Three of the seven are filled this way, and the other four must come
                 // out empty rather than go missing.
                 r.PushTrack(L"S");
                 r.PushRatings(3);
                 r.PushDuration(L"1:00");
                 return r;
             },
         .bag = ResultBag(2,
                          0,
                          "",
                          {Vector(10, VT_BSTR, {"S"}),
                           Vector(11, VT_EMPTY, {}),
                           Vector(12, VT_EMPTY, {}),
                           Vector(13, VT_EMPTY, {}),
                           Vector(14, VT_I4, {3}),
                           Vector(15, VT_EMPTY, {}),
                           Vector(17, VT_BSTR, {"1:00"})}),
         .script = ResultObject(tag,
                                2,
                                0,
                                "",
                                {{"Track", Array({"S"})},
                                 {"Artists", Array({})},
                                 {"Albums", Array({})},
                                 {"Genres", Array({})},
                                 {"Ratings", Array({3})},
                                 {"TrackID", Array({})},
                                 {"Duration", Array({"1:00"})}}),
         .carries = {"Track", "Artists", "Albums", "Genres", "Ratings", "TrackID", "Duration"}},
        {.name = "type 3, the result code alone, from its request",
         .make =
             [] {
                 // The result takes its type, 3, from the request. The request's own fields do not
                 // follow: neither the view "v" nor the column "c" appears in the expected bag.
                 Request request(Request::Type3, L"v", 0, L"c", 0, 0);
                 Result r(request);
                 // E_FAIL is 0x80004005, which as a signed 32-bit long is -2147467259, the number
                 // expected in both the bag and the script object.
                 r.SetResult(E_FAIL);
                 r.SetResultString("refused");
                 return r;
             },
         .bag = ResultBag(3, -2147467259L, "refused"),
         .script = ResultObject(tag, 3, -2147467259L, "refused")},
        {.name = "type 0", .make = [] { return ResultOfType<Result>(0); }, .bag = ResultBag(0, 0, "")},
        {.name = "type 4", .make = [] { return ResultOfType<Result>(4); }, .bag = ResultBag(4, 0, "")},
        {.name = "default", .make = [] { return Result(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/KIVAppLogicMessages/TarselMessageKivAppLogicServiceContent.cpp"});

    // The column getters answer under the types that carry their column.
    const Result all = AllColumns();
    // These reads go through a const result of type 1. Price, Year, Advisory, Flag and BuyNow can
    // be read under this type alone.
    EXPECT_EQ(all.GetGenres(), (WList{L"G\u00e9"}));
    EXPECT_EQ(all.GetTrackID(), (WList{L"t1"}));
    EXPECT_EQ(all.GetPrice(), (WList{L"0.99"}));
    EXPECT_EQ(all.GetDuration(), (WList{L"3:05"}));
    EXPECT_EQ(all.GetYear(), (WList{L"1999"}));
    EXPECT_EQ(all.GetAdvisory(), (WList{L"none"}));
    EXPECT_EQ(all.GetFlag(), (WList{L"f"}));
    EXPECT_EQ(all.GetBuyNow(), (WList{L"yes"}));
    // Duration belongs to both column types, so it is read once more under type 2, after a single
    // push.
    Result seven = ResultOfType<Result>(2);
    seven.PushDuration(L"1:00");
    EXPECT_EQ(seven.GetDuration(), (WList{L"1:00"}));
}

TEST(KIVServiceContent, BagAppendsColumnsWhileScriptReplacesThem)
{
    // Starting from filled columns is what makes the difference visible: on an empty result,
    // appending and replacing would give the same values.
    Result r = AllColumns();
    OwnedBag bag;
    std::string name;
    // The result writes its own bag and then reads it back, so each stored column meets an
    // identical copy of itself. The name is only an output the call asks for and is not checked.
    r.GetMessageInfo(bag.info, name);
    EXPECT_EQ(r.SetMessageInfo(bag.info), S_OK);
    // Two tracks stored plus two read make four, in that order. A caller that wants only the bag's
    // values therefore has to read into a fresh result. The extra parentheses are needed because
    // the preprocessor does not group by braces and would split the macro's arguments at the
    // commas in the list.
    EXPECT_EQ(r.GetTrack(), (WList{L"Song", L"Lied", L"Song", L"Lied"}));
    EXPECT_EQ(r.GetRatings(), (std::vector<long>{80, -1, 80, -1}));

    // Artists holds four entries by now, and an empty array from the script must clear them rather
    // than count as nothing to read. Track goes from four entries to the single "n". Price holds
    // two, one from AllColumns and one from the bag, and is still expected to have both after this
    // type-2 read.
    FromScript(r,
               Plain({{"msgType", 2},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"Track", Array({"n"})},
                      {"Artists", Array({})},
                      {"Albums", Array({})},
                      {"Genres", Array({})},
                      {"Ratings", Array({5})},
                      {"TrackID", Array({})},
                      {"Duration", Array({})}}));
    EXPECT_EQ(r.GetTrack(), (WList{L"n"}));
    EXPECT_TRUE(r.GetArtists().empty());
    EXPECT_EQ(r.GetRatings(), (std::vector<long>{5}));
    // Type 2 leaves the five type-1 columns as they were.
    EXPECT_EQ(Retyped(r, 1).GetPrice(), (WList{L"0.99", L"0.99"}));
}

// A negative "length" is outside input: it reads as an empty column, and the
// columns around it are read as usual, instead of the conversion throwing halfway.
TEST(KIVServiceContent, NegativeArrayLengthReadsAsAnEmptyColumn)
{
    // Artists begins as {"A", "B"}, so finding it empty afterwards proves that the column was
    // really cleared and not just skipped.
    Result r = AllColumns();
    // Artists is a plain object with a length and no elements, standing where the script would
    // normally pass an array. It is placed between Track and Albums so that there is a valid
    // column on either side of it.
    EXPECT_NO_THROW(FromScript(r,
                               Plain({{"msgType", 2},
                                      {"Result", 6},
                                      {"ResultString", "s"},
                                      {"Track", Array({"new"})},
                                      {"Artists", Plain({{"length", -1}})},
                                      {"Albums", Array({"al"})},
                                      {"Genres", Array({})},
                                      {"Ratings", Array({})},
                                      {"TrackID", Array({})},
                                      {"Duration", Array({})}})));
    // The type and the result code must also come from the script: they were 1 and 0 before the
    // read.
    EXPECT_EQ(r.GetType(), 2);
    EXPECT_EQ(r.GetResult(), 6);
    EXPECT_EQ(r.GetTrack(), (WList{L"new"}));
    EXPECT_TRUE(r.GetArtists().empty());
    // Albums held "Al" before, so the lower-case "al" can only come from this read, which must
    // have gone on past the bad length.
    EXPECT_EQ(r.GetAlbums(), (WList{L"al"}));
}

}  // namespace
