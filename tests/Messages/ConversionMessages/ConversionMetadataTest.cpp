// Conversion track metadata query, its result, and the metadata update.
#include "MessageTestDriver.h"

#include "Messages/ConversionMessages/TarselMessageConversionTrackQueryMetadata.h"
#include "Messages/ConversionMessages/TarselMessageConversionTrackSetMetadata.h"

#include <type_traits>

using namespace TestDriver;

namespace {

using M = CTarselMessageConversionTrackQueryMetadata;
using R = CTarselMessageConversionTrackQueryMetadataResult;
using Set = CTarselMessageConversionTrackSetMetadata;

// These are the three names that the query, result and update tests below repeat in their local
// tag strings. The spelling has to agree in both places, because no compiler check links the
// strings.
const std::vector<std::string> kConstructors{
    "ConversionTrackQueryMetadata", "ConversionTrackQueryMetadataResultByType", "ConversionTrackSetMetadata"};

// These checks pin exact signatures at compile time. A pointer to member has the type of the class
// that declares the method, so moving GetMediaID into a base class breaks the build just as a
// changed return type, a lost const or an added noexcept would. An overload of a listed method
// breaks it too, because decltype could no longer pick one.
static_assert(std::is_same_v<decltype(&M::GetMediaID), long (M::*)() const>);
static_assert(std::is_same_v<decltype(&M::GetLabel), std::wstring (M::*)() const>);
// StringData goes in and out by value, while the other single fields checked here use const
// references. The mix is part of the checked interface, so making it uniform means changing these
// lines as well.
static_assert(std::is_same_v<decltype(&R::GetStringData), std::wstring (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetStringData), void (R::*)(std::wstring)>);
static_assert(std::is_same_v<decltype(&R::GetNumericData), const float& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetNumericData), void (R::*)(const float&)>);
static_assert(std::is_same_v<decltype(&R::GetWidth), const long& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetHeight), void (R::*)(const long&)>);
static_assert(std::is_same_v<decltype(&R::GetFormat), const std::wstring& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetFilename), void (R::*)(const std::wstring&)>);
// A list is read and replaced as a whole through const references to a vector, while the Push
// methods below take one element.
static_assert(std::is_same_v<decltype(&R::GetNumericDataVec), const std::vector<float>& (R::*)() const>);
static_assert(std::is_same_v<decltype(&R::SetStringDataVec), void (R::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&R::SetNumericDataVec), void (R::*)(const std::vector<float>&)>);
static_assert(std::is_same_v<decltype(&R::SetWidthVec), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::SetHeightVec), void (R::*)(const std::vector<long>&)>);
static_assert(std::is_same_v<decltype(&R::SetFormatVec), void (R::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&R::SetFilenameVec), void (R::*)(const std::vector<std::wstring>&)>);
static_assert(std::is_same_v<decltype(&R::PushNumericDataVec), void (R::*)(const float&)>);
static_assert(std::is_same_v<decltype(&R::PushFilenameVec), void (R::*)(const std::wstring&)>);
static_assert(std::is_same_v<decltype(&Set::GetStringData), std::wstring (Set::*)() const>);
static_assert(std::is_same_v<decltype(&Set::GetNumericData), const float& (Set::*)() const>);
static_assert(std::is_same_v<decltype(&Set::GetWidth), const long& (Set::*)() const>);
static_assert(std::is_same_v<decltype(&Set::GetFilename), const std::wstring& (Set::*)() const>);

TEST(ConversionMetadata, Identity)
{
    // Each row ties a class name, its id string and ReadId for the same class together. A new
    // message class needs a row of its own, and a changed id has to be changed here too.
    ExpectIdentities({
        {"CTarselMessageConversionTrackQueryMetadata", "{737DFC5C-D363-4F0D-B80D-172218B03824}", ReadId<M>},
        {"CTarselMessageConversionTrackQueryMetadataResult", "{3911C659-C35B-4A87-964B-DFAC696ABE09}", ReadId<R>},
        {"CTarselMessageConversionTrackSetMetadata", "{F7FDB75B-4D31-4E79-9B97-A04BBEF1FEB3}", ReadId<Set>},
    });
}

TEST(ConversionMetadata, Request)
{
    using E = M::CTarselMessageConversionTrackQueryMetadataMessageType;
    // The tag has to match the first entry of kConstructors.
    const char* tag = "ConversionTrackQueryMetadata";
    // Each case builds a message with make and states the bag entries and, where given, the script
    // form expected for it. Key 0 holds the type. Label under key 11 comes ahead of MediaID under
    // key 10, so the entries follow the argument order and not the key numbers. Types 0, 7 and the
    // default -1 still list both fields in the bag but give no script form.
    const Case<M> cases[] = {
        {.name = "type 1: Label before MediaID",
         .make = [] { return M(M::Type1, L"Titel \u00e9", 11); },
         .bag = {Long(0, 1), Text(11, "Titel \u00e9"), Long(10, 11)},
         .script = Constructed(tag, {1, "Titel \u00e9", 11}),
         .argumentNames = {"Label", "MediaID"}},
        {.name = "type 4",
         .make = [] { return M(M::Type4, L"Artist", 44); },
         .bag = {Long(0, 4), Text(11, "Artist"), Long(10, 44)},
         .script = Constructed(tag, {4, "Artist", 44}),
         .argumentNames = {"Label", "MediaID"}},
        {.name = "type 6",
         .make = [] { return M(M::Type6, L"Cover", 66); },
         .bag = {Long(0, 6), Text(11, "Cover"), Long(10, 66)},
         .script = Constructed(tag, {6, "Cover", 66}),
         .argumentNames = {"Label", "MediaID"}},
        {.name = "type 0 writes the fields too",
         .make = [] { return M(static_cast<E>(0), L"x", 1); },
         .bag = {Long(0, 0), Text(11, "x"), Long(10, 1)}},
        {.name = "type 7 writes the fields too",
         .make = [] { return M(static_cast<E>(7), L"y", 2); },
         .bag = {Long(0, 7), Text(11, "y"), Long(10, 2)}},
        {.name = "default", .make = [] { return M(); }, .bag = {Long(0, -1), Text(11, ""), Long(10, 0)}},
    };
    // No accessor list is passed here, because Label and MediaID are not tied to a type: further
    // down both getters still answer when the type is 9.
    RunCases(cases, {.constructors = kConstructors});

    // Type 2 has no row in the table, so its constructor and both getters are covered here.
    const M m(M::Type2, L"l", 3);
    EXPECT_EQ(m.GetLabel(), L"l");
    EXPECT_EQ(m.GetMediaID(), 3);

    // A bag without Label fails there and leaves MediaID unread.
    M q(M::Type1, L"keep", 5);
    // The bag holds the type 9 and MediaID 6 but nothing under key 11. Reading goes type, Label,
    // MediaID, so it stops at the second step and the 6 is not taken over.
    OwnedBag noLabel;
    noLabel.info.AddLongValue(0, 9);
    noLabel.info.AddLongValue(10, 6);
    EXPECT_EQ(q.SetMessageInfo(noLabel.info), E_FAIL);
    // The type is stored before the failure and is not rolled back. After E_FAIL the message is a
    // mixture: the new type 9 beside the old Label "keep" and the old MediaID 5. A caller must not
    // take a failed read for an untouched message.
    EXPECT_EQ(q.GetType(), 9);
    EXPECT_EQ(q.GetLabel(), L"keep");
    EXPECT_EQ(q.GetMediaID(), 5);

    // A script object of type 9 sets the type only.
    FromScript(q, Plain({{"msgType", 9}, {"Label", "other"}, {"MediaID", 7}}));
    // Bag and script differ for type 9. The bag read above insisted on a Label, while the script
    // read passes over the Label and MediaID it is offered.
    EXPECT_EQ(q.GetType(), 9);
    EXPECT_EQ(q.GetLabel(), L"keep");
    EXPECT_EQ(q.GetMediaID(), 5);
}

// Each row pairs the error text of a refused access with the call that provokes it. Set and Push
// of a list share one text, so a list has three rows and a single field two. The field name inside
// the text is spelled as in the carries lists of the cases below, so a new field needs its rows
// here and its name there. The lambdas drop the returned value because only the refusal matters.
const std::vector<Accessor<R>> kResultAccessors{
    {"Unable to get StringData.", [](R& r) { r.GetStringData(); }},
    {"Unable to set StringData.", [](R& r) { r.SetStringData(L"x"); }},
    {"Unable to get NumericData.", [](R& r) { r.GetNumericData(); }},
    {"Unable to set NumericData.", [](R& r) { r.SetNumericData(1.0f); }},
    {"Unable to get Width.", [](R& r) { r.GetWidth(); }},
    {"Unable to set Width.", [](R& r) { r.SetWidth(1); }},
    {"Unable to get Height.", [](R& r) { r.GetHeight(); }},
    {"Unable to set Height.", [](R& r) { r.SetHeight(1); }},
    {"Unable to get Format.", [](R& r) { r.GetFormat(); }},
    {"Unable to set Format.", [](R& r) { r.SetFormat(L"x"); }},
    {"Unable to get Filename.", [](R& r) { r.GetFilename(); }},
    {"Unable to set Filename.", [](R& r) { r.SetFilename(L"x"); }},
    {"Unable to get StringDataVec.", [](R& r) { r.GetStringDataVec(); }},
    {"Unable to set StringDataVec.", [](R& r) { r.SetStringDataVec({L"x"}); }},
    {"Unable to set StringDataVec.", [](R& r) { r.PushStringDataVec(L"x"); }},
    {"Unable to get NumericDataVec.", [](R& r) { r.GetNumericDataVec(); }},
    {"Unable to set NumericDataVec.", [](R& r) { r.SetNumericDataVec({1.0f}); }},
    {"Unable to set NumericDataVec.", [](R& r) { r.PushNumericDataVec(1.0f); }},
    {"Unable to get WidthVec.", [](R& r) { r.GetWidthVec(); }},
    {"Unable to set WidthVec.", [](R& r) { r.SetWidthVec({1}); }},
    {"Unable to set WidthVec.", [](R& r) { r.PushWidthVec(1); }},
    {"Unable to get HeightVec.", [](R& r) { r.GetHeightVec(); }},
    {"Unable to set HeightVec.", [](R& r) { r.SetHeightVec({1}); }},
    {"Unable to set HeightVec.", [](R& r) { r.PushHeightVec(1); }},
    {"Unable to get FormatVec.", [](R& r) { r.GetFormatVec(); }},
    {"Unable to set FormatVec.", [](R& r) { r.SetFormatVec({L"x"}); }},
    {"Unable to set FormatVec.", [](R& r) { r.PushFormatVec(L"x"); }},
    {"Unable to get FilenameVec.", [](R& r) { r.GetFilenameVec(); }},
    {"Unable to set FilenameVec.", [](R& r) { r.SetFilenameVec({L"x"}); }},
    {"Unable to set FilenameVec.", [](R& r) { r.PushFilenameVec(L"x"); }},
};

// Types 1 to 3 carry single fields and types 4 to 6 carry the list form of the same fields, so
// type 2 holds NumericData and type 5 holds NumericDataVec. The keys follow the same pattern: a
// list key is the single key plus 6, as with Width under 12 and WidthVec under 18.
TEST(ConversionMetadata, Result)
{
    const char* tag = "ConversionTrackQueryMetadataResultByType";
    // ResultBag and ResultObject take the type, result code and result string first, then the
    // fields of that type. Types 0, 7 and -1 have no further fields, so their bags end after those
    // three. An empty list is not left out: type 5 without numbers still has an entry under key 17
    // and an empty array in the script object.
    const Case<R> cases[] = {
        {.name = "type 1: StringData",
         .make =
             [] {
                 // The type has to be in place before the setter runs, because SetStringData
                 // refuses a type that does not carry StringData. The other builders in this table
                 // keep the same order.
                 R r = ResultOfType<R>(1, 0, "ok");
                 r.SetStringData(L"Gr\u00fc\u00dfe");
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Text(10, "Gr\u00fc\u00dfe")}),
         .script = ResultObject(tag, 1, 0, "ok", {{"StringData", "Gr\u00fc\u00dfe"}}),
         .carries = {"StringData"}},
        {.name = "type 2: NumericData as VT_R4, widened for the script",
         .make =
             [] {
                 // 0.1 has no exact float form. Widened to double, 0.1f is about
                 // 0.100000001490116, so the script expectation casts 0.1f instead of writing 0.1,
                 // which would be a different double.
                 R r = ResultOfType<R>(2);
                 r.SetNumericData(0.1f);
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Float(11, 0.1f)}),
         .script = ResultObject(tag, 2, 0, "", {{"NumericData", static_cast<double>(0.1f)}}),
         .carries = {"NumericData"}},
        {.name = "type 3: the image",
         .make =
             [] {
                 // All four fields belong to this one type, and the bag lists them as Width,
                 // Height, Format and Filename under keys 12 to 15.
                 R r = ResultOfType<R>(3);
                 r.SetWidth(640);
                 r.SetHeight(480);
                 r.SetFormat(L"image/jpeg");
                 r.SetFilename(L"C:\\Bilder\\H\u00fclle.jpg");
                 return r;
             },
         .bag = ResultBag(
             3, 0, "", {Long(12, 640), Long(13, 480), Text(14, "image/jpeg"), Text(15, "C:\\Bilder\\H\u00fclle.jpg")}),
         .script = ResultObject(
             tag,
             3,
             0,
             "",
             {{"Width", 640}, {"Height", 480}, {"Format", "image/jpeg"}, {"Filename", "C:\\Bilder\\H\u00fclle.jpg"}}),
         .carries = {"Width", "Height", "Format", "Filename"}},
        {.name = "type 4: StringDataVec",
         .make =
             [] {
                 R r = ResultOfType<R>(4);
                 r.SetStringDataVec({L"a"});
                 r.PushStringDataVec(L"\u00e9");
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Vector(16, VT_BSTR, {"a", "\u00e9"})}),
         .script = ResultObject(tag, 4, 0, "", {{"StringDataVec", Array({"a", "\u00e9"})}}),
         .carries = {"StringDataVec"}},
        {.name = "type 5: NumericDataVec",
         .make =
             [] {
                 R r = ResultOfType<R>(5);
                 // 1.5 is exact in a float and can be written as a plain double in the
                 // expectation. -0.1f is not exact and needs the cast, for the same reason as the
                 // number in type 2.
                 r.SetNumericDataVec({1.5f});
                 r.PushNumericDataVec(-0.1f);
                 return r;
             },
         .bag = ResultBag(5, 0, "", {Vector(17, VT_R4, {1.5, static_cast<double>(-0.1f)})}),
         .script = ResultObject(tag, 5, 0, "", {{"NumericDataVec", Array({1.5, static_cast<double>(-0.1f)})}}),
         .carries = {"NumericDataVec"}},
        {.name = "type 5: an empty NumericDataVec",
         .make = [] { return ResultOfType<R>(5); },
         .bag = ResultBag(5, 0, "", {Vector(17, VT_EMPTY, {})}),  // an entry of count 0
         .script = ResultObject(tag, 5, 0, "", {{"NumericDataVec", Array({})}}),
         .carries = {"NumericDataVec"}},
        {.name = "type 6: four lists",
         .make =
             [] {
                 R r = ResultOfType<R>(6);
                 // The four lists are independent and may differ in length: here they hold 2, 1, 1
                 // and 2 elements, and each is expected back at its own length. HeightVec and
                 // FilenameVec are filled by Push alone, so Push has to work on a list that was
                 // not set before.
                 r.SetWidthVec({1, 2});
                 r.PushHeightVec(3);
                 r.SetFormatVec({L"png"});
                 r.PushFilenameVec(L"a.png");
                 r.PushFilenameVec(L"b.png");
                 return r;
             },
         .bag = ResultBag(6,
                          0,
                          "",
                          {Vector(18, VT_I4, {1, 2}),
                           Vector(19, VT_I4, {3}),
                           Vector(20, VT_BSTR, {"png"}),
                           Vector(21, VT_BSTR, {"a.png", "b.png"})}),
         .script =
             ResultObject(tag,
                          6,
                          0,
                          "",
                          {{"WidthVec", Array({1, 2})},
                           {"HeightVec", Array({3})},
                           {"FormatVec", Array({"png"})},
                           {"FilenameVec", Array({"a.png", "b.png"})}}),
         .carries = {"WidthVec", "HeightVec", "FormatVec", "FilenameVec"}},
        {.name = "type 0", .make = [] { return ResultOfType<R>(0, 1, "x"); }, .bag = ResultBag(0, 1, "x")},
        {.name = "type 7", .make = [] { return ResultOfType<R>(7); }, .bag = ResultBag(7, 0, "")},
        {.name = "default", .make = [] { return R(); }, .bag = ResultBag(-1, 0, "")},
    };
    // The accessor rows and the path of the source that implements them are passed together. The
    // path is a plain string, so moving that source means changing it here by hand.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kResultAccessors,
              .file = "Messages/ConversionMessages/TarselMessageConversionTrackQueryMetadata.cpp"});
}

TEST(ConversionMetadata, ResultNumbersAndLists)
{
    // The script number 0.1 becomes the float 0.1.
    R r = ResultOfType<R>(2);
    FromScript(r, Plain({{"msgType", 2}, {"Result", 0}, {"ResultString", ""}, {"NumericData", 0.1}}));
    // An exact comparison is right here, because narrowing the double 0.1 gives the same float as
    // the literal 0.1f.
    EXPECT_EQ(r.GetNumericData(), 0.1f);

    // From a script: the lists are replaced; from a bag: appended.
    R six = ResultOfType<R>(6);
    // The 9 and "old" are there to be lost. After the script read WidthVec is {1} and not {9, 1},
    // which shows that the old list was dropped.
    six.SetWidthVec({9});
    six.SetFilenameVec({L"old"});
    FromScript(six,
               Plain({{"msgType", 6},
                      {"Result", 0},
                      {"ResultString", ""},
                      {"WidthVec", Array({1})},
                      {"HeightVec", Array({2})},
                      {"FormatVec", Array({"f"})},
                      {"FilenameVec", Array({"n"})}}));
    EXPECT_EQ(six.GetWidthVec(), std::vector<long>{1});
    EXPECT_EQ(six.GetFilenameVec(), std::vector<std::wstring>{L"n"});
    OwnedBag bag;
    // Type, result code and result string come first under keys 0 to 2, and then type 6 needs its
    // four lists under keys 18 to 21.
    bag.info.AddLongValue(0, 6);
    bag.info.AddLongValue(1, 0);
    bag.info.AddStringValue(2, "");
    bag.info.AddLongVector(18, {5});
    bag.info.AddLongVector(19, {6});
    bag.info.AddWStringVector(20, {L"g"});
    bag.info.AddWStringVector(21, {L"m"});
    EXPECT_EQ(six.SetMessageInfo(bag.info), S_OK);
    // The bag's 5 lands behind the 1 left by the script read, giving {1, 5}. Reading a second bag
    // into the same message therefore piles the lists up, and code that wants only the new
    // elements has to start from a fresh message.
    EXPECT_EQ(six.GetWidthVec(), (std::vector<long>{1, 5}));
    EXPECT_EQ(six.GetHeightVec(), (std::vector<long>{2, 6}));
    EXPECT_EQ(six.GetFormatVec(), (std::vector<std::wstring>{L"f", L"g"}));
    EXPECT_EQ(six.GetFilenameVec(), (std::vector<std::wstring>{L"n", L"m"}));
}

// A script array whose "length" is negative is refused as an empty list, not an
// exception: the type, result code and string read before it stay read.
TEST(ConversionMetadata, ResultNegativeArrayLengthReadsAsEmpty)
{
    R r = ResultOfType<R>(5);
    // The list starts with one element so that finding it empty later proves the old content was
    // cleared and not just left alone.
    r.SetNumericDataVec({1.0f});
    // A plain object with a length of -1 takes the place of the array. The length must not reach
    // the reader as a huge unsigned count.
    EXPECT_NO_THROW(FromScript(
        r, Plain({{"msgType", 5}, {"Result", 3}, {"ResultString", "s"}, {"NumericDataVec", Plain({{"length", -1}})}})));
    // The message was built with result code 0, so the 3 can only come from the script object.
    EXPECT_EQ(r.GetResult(), 3);
    EXPECT_TRUE(r.GetNumericDataVec().empty());
}

// Only the two fields tied to a type have rows. GetWidth, GetHeight, GetFormat and GetFilename
// have none, since the copy test below calls them on a type 1 message that was given no image
// values and gets defaults back.
const std::vector<Accessor<Set>> kSetAccessors{
    {"Unable to get StringData.", [](Set& m) { m.GetStringData(); }},
    {"Unable to get NumericData.", [](Set& m) { m.GetNumericData(); }},
};

TEST(ConversionMetadata, SetMetadata)
{
    using E = Set::CTarselMessageConversionTrackSetMetadataMessageType;
    const char* tag = "ConversionTrackSetMetadata";
    // The fourth constructor argument is a text for type 1 and a float for type 2. Keys belong to
    // one message class: 12 is StringData here but Width in the query result. Types 3 and 0 are
    // given Label and MediaID too, yet their bags hold the type alone, unlike the query message,
    // which writes its fields for type 0 as well. 0.75 is exact in a float, so the script value
    // needs no cast.
    const Case<Set> cases[] = {
        {.name = "type 1: a text",
         .make = [] { return Set(Set::Type1, L"Titel", 10, L"Lied \u266b"); },
         .bag = {Long(0, 1), Text(11, "Titel"), Long(10, 10), Text(12, "Lied \u266b")},
         .script = Constructed(tag, {1, "Titel", 10, "Lied \u266b"}),
         .argumentNames = {"Label", "MediaID", "StringData"},
         .carries = {"StringData"}},
        {.name = "type 2: a number",
         .make = [] { return Set(Set::Type2, L"Rating", 20, 0.75f); },
         .bag = {Long(0, 2), Text(11, "Rating"), Long(10, 20), Float(13, 0.75f)},
         .script = Constructed(tag, {2, "Rating", 20, 0.75}),
         .argumentNames = {"Label", "MediaID", "NumericData"},
         .carries = {"NumericData"}},
        {.name = "type 3", .make = [] { return Set(static_cast<E>(3), L"l", 1, L"s"); }, .bag = {Long(0, 3)}},
        {.name = "type 0", .make = [] { return Set(static_cast<E>(0), L"l", 1, L"s"); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Set(); }, .bag = {Long(0, -1)}},
    };
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kSetAccessors,
              .file = "Messages/ConversionMessages/TarselMessageConversionTrackSetMetadata.cpp"});

    const Set s2(Set::Type2, L"l", 2, 1.25f);
    // NumericData can be read because the type is 2. StringData needs type 1, hence the separate
    // message in the last check.
    EXPECT_EQ(s2.GetNumericData(), 1.25f);
    EXPECT_EQ(s2.GetLabel(), L"l");
    EXPECT_EQ(s2.GetMediaID(), 2);
    EXPECT_EQ(Set(Set::Type1, L"l", 1, L"s").GetStringData(), L"s");
}

// Width, Height, Format and Filename travel only by copy: nothing else sets them.
TEST(ConversionMetadata, SetMetadataImageFieldsTravelOnlyByCopy)
{
    const Set s(Set::Type1, L"l", 1, L"s");
    EXPECT_EQ(s.GetWidth(), 0);
    EXPECT_EQ(s.GetHeight(), 0);
    EXPECT_EQ(s.GetFormat(), L"");
    EXPECT_EQ(s.GetFilename(), L"");
    const auto copy = CopiedTo(s);
    EXPECT_EQ(copy->GetWidth(), s.GetWidth());
    EXPECT_EQ(copy->GetHeight(), s.GetHeight());
    EXPECT_EQ(copy->GetFormat(), s.GetFormat());
    EXPECT_EQ(copy->GetFilename(), s.GetFilename());
    // This getter answers only for a type that carries StringData, so the check also shows that
    // the type was copied.
    EXPECT_EQ(copy->GetStringData(), L"s");

    // The object starts as a default message. Type 1 takes its own fields from the script object
    // and passes over the extra names without an error, so Width stays 0 and does not become 5.
    Set back;
    FromScript(back,
               Plain({{"msgType", 1},
                      {"Label", "l"},
                      {"MediaID", 1},
                      {"StringData", "s"},
                      {"Width", 5},
                      {"Format", "f"},
                      {"Filename", "n"}}));
    EXPECT_EQ(back.GetWidth(), 0);
    EXPECT_EQ(back.GetFormat(), L"");
    EXPECT_EQ(back.GetFilename(), L"");
}

}  // namespace
