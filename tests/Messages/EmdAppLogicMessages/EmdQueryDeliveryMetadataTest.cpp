// Delivery metadata queries.
#include "MessageTestDriver.h"

#include "Messages/EmdAppLogicMessages/TarselMessageEmdQueryDeliveryMetadata.h"

#include <type_traits>

// Reaches the fields that travel only by copy and that nothing but a copy sets,
// so that a test can give them a value and watch copies carry it.
struct Tarsel::TestAccess {
    // Returning a reference lets a test assign straight to the member, past any setter. The type
    // is a member of namespace Tarsel and not local to this file, so a second definition of it in
    // the same program would have to be identical.
    template <class M> static std::wstring& FilePath(M& m) { return m.m_FilePath; }
    // As a template, the body is compiled only for the classes it is used with, so a message class
    // without this member does no harm.
    template <class M> static long& RequestedSource(M& m) { return m.m_RequestedSource; }
};
using CopyOnly = Tarsel::TestAccess;

using namespace TestDriver;

namespace {

using Query = CTarselMessageEmdQueryDeliveryMetadata;
using Answer = CTarselMessageEmdQueryDeliveryMetadataResult;

// The result is known to script by the name ending in ResultByType, which the Result test repeats
// as its tag.
const std::vector<std::string> kConstructors{"EmdQueryDeliveryMetadata", "EmdQueryDeliveryMetadataResultByType"};

// Nine fields are listed with a getter and a setter each. RequestedSource is missing on purpose:
// its accessors do not test the type, so they have no error to raise.
const std::vector<Accessor<Answer>> kAnswerAccessors{
    {"Unable to get StringData.", [](Answer& m) { m.GetStringData(); }},
    {"Unable to set StringData.", [](Answer& m) { m.SetStringData(L"x"); }},
    {"Unable to get Language.", [](Answer& m) { m.GetLanguage(); }},
    {"Unable to set Language.", [](Answer& m) { m.SetLanguage(L"x"); }},
    {"Unable to get NumericData.", [](Answer& m) { m.GetNumericData(); }},
    {"Unable to set NumericData.", [](Answer& m) { m.SetNumericData(9); }},
    {"Unable to get Units.", [](Answer& m) { m.GetUnits(); }},
    {"Unable to set Units.", [](Answer& m) { m.SetUnits(L"x"); }},
    {"Unable to get Width.", [](Answer& m) { m.GetWidth(); }},
    {"Unable to set Width.", [](Answer& m) { m.SetWidth(9); }},
    {"Unable to get Height.", [](Answer& m) { m.GetHeight(); }},
    {"Unable to set Height.", [](Answer& m) { m.SetHeight(9); }},
    {"Unable to get Format.", [](Answer& m) { m.GetFormat(); }},
    {"Unable to set Format.", [](Answer& m) { m.SetFormat(L"x"); }},
    {"Unable to get Url.", [](Answer& m) { m.GetUrl(); }},
    {"Unable to set Url.", [](Answer& m) { m.SetUrl(L"x"); }},
    {"Unable to get BinaryData.", [](Answer& m) { m.GetBinaryData(); }},
    {"Unable to set BinaryData.", [](Answer& m) { m.SetBinaryData(L"x"); }},
};

// The address of a getter has the declaring class in its type, so these lines also require that
// the request declares the getters itself.
static_assert(std::is_same_v<decltype(&Query::GetGroupID), long (Query::*)() const>);
static_assert(std::is_same_v<decltype(&Query::GetItemID), long (Query::*)() const>);
static_assert(std::is_same_v<decltype(&Query::GetRequestedSource), long (Query::*)() const>);
static_assert(std::is_same_v<decltype(&Query::GetLabel), std::wstring (Query::*)() const>);
static_assert(std::is_same_v<decltype(&Query::GetFilePath), std::wstring (Query::*)() const>);
using Text_ = std::wstring (Answer::*)() const;
using SetText = void (Answer::*)(std::wstring);
// Text_ and SetText spell out the full member pointer types once: a const getter returning
// std::wstring and a setter taking it by value. A changed signature in any text accessor fails on
// its own line.
static_assert(std::is_same_v<decltype(&Answer::GetStringData), Text_>);
static_assert(std::is_same_v<decltype(&Answer::SetStringData), SetText>);
static_assert(std::is_same_v<decltype(&Answer::GetLanguage), Text_>);
static_assert(std::is_same_v<decltype(&Answer::SetLanguage), SetText>);
static_assert(std::is_same_v<decltype(&Answer::GetNumericData), long (Answer::*)() const>);
static_assert(std::is_same_v<decltype(&Answer::SetNumericData), void (Answer::*)(long)>);
static_assert(std::is_same_v<decltype(&Answer::GetUnits), Text_>);
static_assert(std::is_same_v<decltype(&Answer::SetUnits), SetText>);
static_assert(std::is_same_v<decltype(&Answer::GetWidth), long (Answer::*)() const>);
static_assert(std::is_same_v<decltype(&Answer::SetWidth), void (Answer::*)(long)>);
static_assert(std::is_same_v<decltype(&Answer::GetHeight), long (Answer::*)() const>);
static_assert(std::is_same_v<decltype(&Answer::SetHeight), void (Answer::*)(long)>);
static_assert(std::is_same_v<decltype(&Answer::GetFormat), Text_>);
static_assert(std::is_same_v<decltype(&Answer::SetFormat), SetText>);
static_assert(std::is_same_v<decltype(&Answer::GetUrl), Text_>);
static_assert(std::is_same_v<decltype(&Answer::SetUrl), SetText>);
static_assert(std::is_same_v<decltype(&Answer::GetBinaryData), Text_>);
static_assert(std::is_same_v<decltype(&Answer::SetBinaryData), SetText>);
static_assert(std::is_same_v<decltype(&Answer::GetRequestedSource), long (Answer::*)() const>);
// The result offers a public setter for this field, so its tests can fill it directly. For the
// request they write to the member through CopyOnly.
static_assert(std::is_same_v<decltype(&Answer::SetRequestedSource), void (Answer::*)(long)>);
static_assert(std::is_base_of_v<Tarsel::CTarselMessageSync<Answer>, Query>);
// The constructor is checked with a modifiable request, as ResultFromRequestTakesItsTypeOnly calls
// it.
static_assert(std::is_constructible_v<Answer, Query&>);
// The cases write the types as plain numbers, both in the bag and as first script argument, and
// Typed casts numbers back to the enumeration. Both rely on these values.
static_assert(Query::Type1 == 1 && Query::Type2 == 2 && Query::Type3 == 3 && Query::Type4 == 4);

TEST(EmdQueryDeliveryMetadata, Identity)
{
    // The request and its result are identified separately, so each needs its own name, identifier
    // and ReadId instantiation.
    ExpectIdentities({
        {"CTarselMessageEmdQueryDeliveryMetadata", "{66043FA5-0C67-4AEF-B264-CE93BBB2417F}", ReadId<Query>},
        {"CTarselMessageEmdQueryDeliveryMetadataResult", "{9F950118-1B58-45E3-8942-1D88B3470432}", ReadId<Answer>},
    });
}

// The identifiers are derived from the type so that they differ from each other and from type to
// type: Typed<3>() has group 103 and item 203. A swapped field or a value taken from the wrong
// object then shows up in the comparison.
template <long Type> Query Typed()
{
    return Query(static_cast<Query::CTarselMessageEmdQueryDeliveryMetadataMessageType>(Type),
                 100 + Type,
                 200 + Type,
                 L"Titel \u00e4");
}
TEST(EmdQueryDeliveryMetadata, Request)
{
    // Keys 10, 11 and 12 hold group, item and label. They are written even for a default request,
    // as 0, 0 and an empty text.
    const Case<Query> cases[] = {
        {.name = "types with group, item and label",
         .types = {1, 2, 3, 4},
         .makeOf =
             [](long t) {
                 // The identifiers are fixed here instead of coming from Typed, because all four
                 // types share one expected bag in which only kType varies. The item is therefore
                 // 202, while the rows built from Typed<1>() expect 201.
                 return Query(static_cast<Query::CTarselMessageEmdQueryDeliveryMetadataMessageType>(t),
                              101,
                              202,
                              L"Titel \u00e4");
             },
         .bag = {Long(0, kType), Long(10, 101), Long(11, 202), Text(12, "Titel \u00e4")},
         .script = Constructed("EmdQueryDeliveryMetadata", {kType, 101, 202, "Titel \u00e4"}),
         .argumentNames = {"GroupID", "ItemID", "Label"}},
        // The bag carries the three fields under every type; the script knows 1 to 4 only.
        {.name = "type 0",
         .make = [] { return Retyped(Typed<1>(), 0); },
         .bag = {Long(0, 0), Long(10, 101), Long(11, 201), Text(12, "Titel \u00e4")}},
        {.name = "type 5",
         .make = [] { return Retyped(Typed<1>(), 5); },
         .bag = {Long(0, 5), Long(10, 101), Long(11, 201), Text(12, "Titel \u00e4")}},
        {.name = "default",
         .make = [] { return Query(); },
         .bag = {Long(0, -1), Long(10, 0), Long(11, 0), Text(12, "")}},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(EmdQueryDeliveryMetadata, Result)
{
    const std::string tag = "EmdQueryDeliveryMetadataResultByType";
    // Each type owns its own range of keys: type 1 has 10 and 11, type 2 has 12 and 13, type 3 has
    // 14 to 17 and type 4 has 19. Type 5 and the default write the outcome alone.
    const Case<Answer> cases[] = {
        {.name = "type 1",
         .make =
             [] {
                 Answer r = ResultOfType<Answer>(1, 0, "ok");
                 // The sharp s checks that text outside ASCII passes the conversion to the bag and
                 // to the script object.
                 r.SetStringData(L"Stra\u00dfe");
                 r.SetLanguage(L"de-DE");
                 return r;
             },
         .bag = ResultBag(1, 0, "ok", {Text(10, "Stra\u00dfe"), Text(11, "de-DE")}),
         .script = ResultObject(tag, 1, 0, "ok", {{"StringData", "Stra\u00dfe"}, {"Language", "de-DE"}}),
         .carries = {"StringData", "Language"}},
        {.name = "type 2",
         .make =
             [] {
                 // With the type alone given, the result number is 0 and its text is empty, as the
                 // expected bag shows.
                 Answer r = ResultOfType<Answer>(2);
                 // This is one above the smallest value of a 32-bit long, so it checks that a
                 // large negative number keeps its sign and size on both ways out.
                 r.SetNumericData(-2147483647L);
                 r.SetUnits(L"bytes");
                 return r;
             },
         .bag = ResultBag(2, 0, "", {Long(12, -2147483647L), Text(13, "bytes")}),
         .script = ResultObject(tag, 2, 0, "", {{"NumericData", -2147483647L}, {"Units", "bytes"}}),
         .carries = {"NumericData", "Units"}},
        {.name = "type 3",
         .make =
             [] {
                 Answer r = ResultOfType<Answer>(3, 1, "img");
                 // Width and height have different values, so an exchange of keys 14 and 15 would
                 // be noticed.
                 r.SetWidth(640);
                 r.SetHeight(480);
                 r.SetFormat(L"image/jpeg");
                 r.SetUrl(L"http://i/a.jpg");
                 return r;
             },
         .bag =
             ResultBag(3, 1, "img", {Long(14, 640), Long(15, 480), Text(16, "image/jpeg"), Text(17, "http://i/a.jpg")}),
         .script = ResultObject(
             tag, 3, 1, "img", {{"Width", 640}, {"Height", 480}, {"Format", "image/jpeg"}, {"Url", "http://i/a.jpg"}}),
         .carries = {"Width", "Height", "Format", "Url"}},
        // Key 18 stays free: the binary data takes 19.
        {.name = "type 4",
         .make =
             [] {
                 Answer r = ResultOfType<Answer>(4);
                 // The binary data is handled as text: what goes in is expected unchanged under
                 // key 19 and in the script object.
                 r.SetBinaryData(L"AAEC");
                 return r;
             },
         .bag = ResultBag(4, 0, "", {Text(19, "AAEC")}),
         .script = ResultObject(tag, 4, 0, "", {{"BinaryData", "AAEC"}}),
         .carries = {"BinaryData"}},
        {.name = "type 5", .make = [] { return ResultOfType<Answer>(5, 3, "x"); }, .bag = ResultBag(5, 3, "x")},
        {.name = "default", .make = [] { return Answer(); }, .bag = ResultBag(-1, 0, "")},
    };
    // The carries list of each row says which guarded fields its type owns, in the words of the
    // accessor table. Under type 5 and the default type, none of them is accessible.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kAnswerAccessors,
              .file = "Messages/EmdAppLogicMessages/TarselMessageEmdQueryDeliveryMetadata.cpp"});
}

TEST(EmdQueryDeliveryMetadata, ResultFromRequestTakesItsTypeOnly)
{
    Query request = Typed<3>();
    // The request gets a value other than 0 first. Without it, the 0 expected from the result
    // below would not tell whether the field was left out or copied.
    CopyOnly::RequestedSource(request) = 77;
    Answer r(request);
    EXPECT_EQ(r.GetType(), 3);
    EXPECT_EQ(r.GetRequestedSource(), 0);
    // Type 3 came over from the request, so the width is accessible and the string data, which
    // belongs to type 1, is refused.
    EXPECT_NO_THROW(r.SetWidth(5));
    EXPECT_THROW(r.SetStringData(L"x"), CTarselException);
    // The getter refuses type 3 too, so the field is inspected on an object retyped to 1. It is
    // still empty after the refused call.
    EXPECT_EQ(Retyped(r, 1).GetStringData(), L"");
}

TEST(EmdQueryDeliveryMetadata, RequestedSourceTravelsOnlyByCopy)
{
    Answer r = ResultOfType<Answer>(2, 1, "a");
    r.SetRequestedSource(12);
    // The setter must work even under type -1. It acts on the object returned by Retyped, so r
    // keeps its 12 for the checks that follow.
    EXPECT_NO_THROW(Retyped(r, -1).SetRequestedSource(3));
    // Three ways of copying are tried, CopiedTo, the copy constructor and assignment. A field
    // forgotten in one of them would come back as 0 there.
    EXPECT_EQ(CopiedTo(r)->GetRequestedSource(), 12);
    EXPECT_EQ(Answer(r).GetRequestedSource(), 12);
    Answer assigned;
    assigned = r;
    EXPECT_EQ(assigned.GetRequestedSource(), 12);

    // The field has no key in the bag, so the object read back has the initial value 0.
    EXPECT_EQ(ThroughBag(r).GetRequestedSource(), 0);
    Answer fromScript;
    // The object holds everything a result of type 2 reads, plus a RequestedSource of 12. That the
    // value stays 0 shows that the extra property is ignored.
    FromScript(fromScript,
               Plain({{"msgType", 2},
                      {"Result", 1},
                      {"ResultString", "a"},
                      {"NumericData", 0},
                      {"Units", ""},
                      {"RequestedSource", 12}}));
    EXPECT_EQ(fromScript.GetRequestedSource(), 0);
    // The script object does not carry it either.
    EXPECT_EQ(ToScript(r, kConstructors),
              ResultObject("EmdQueryDeliveryMetadataResultByType", 2, 1, "a", {{"NumericData", 0}, {"Units", ""}}));
}

TEST(EmdQueryDeliveryMetadata, RequestCopyOnlyFields)
{
    Query q = Typed<2>();
    EXPECT_EQ(q.GetFilePath(), L"");
    // Both members are given values other than their initial 0 and empty text, or the copies could
    // not be told from fresh objects.
    CopyOnly::RequestedSource(q) = 5;
    CopyOnly::FilePath(q) = L"C:\\f";
    auto copy = CopiedTo(q);
    EXPECT_EQ(copy->GetRequestedSource(), 5);
    EXPECT_EQ(copy->GetFilePath(), L"C:\\f");
    Query assigned;
    // Assignment is checked apart from CopiedTo, since a class can define the two separately and
    // lose a member in just one.
    assigned = q;
    EXPECT_EQ(assigned.GetFilePath(), L"C:\\f");

    // Neither member has a key in the bag, so both return to their initial values, although the
    // original still holds 5 and a path.
    Query back = ThroughBag(q);
    EXPECT_EQ(back.GetRequestedSource(), 0);
    EXPECT_EQ(back.GetFilePath(), L"");
}

TEST(EmdQueryDeliveryMetadata, RequestReadsEveryKeyWhateverTheType)
{
    Query q;
    const long hr = ReadBag(q, [](Tarsel::CMessageInfo& b) {
        // No request type has the number 6. The bag read takes it and goes on to fill all three
        // fields.
        b.AddLongValue(0, 6);
        b.AddLongValue(10, 1);
        b.AddLongValue(11, 2);
        b.AddWStringValue(12, L"Cover");
    });
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(q.GetType(), 6);
    EXPECT_EQ(q.GetLabel(), L"Cover");
    // For a type it does not know, the script side gives a null value in place of an object, even
    // though the fields are filled.
    EXPECT_EQ(ToScript(q, kConstructors), Host::Value(Host::Null{}));

    // Without key 11 the read fails there, and the label is not read.
    Query partial = Typed<1>();
    // Reading goes through the keys in the order 10, 11, 12 and stops at the first one missing.
    EXPECT_EQ(ReadBag(partial,
                      [](Tarsel::CMessageInfo& b) {
                          b.AddLongValue(0, 1);
                          b.AddLongValue(10, 9);
                          b.AddWStringValue(12, L"new");
                      }),
              E_FAIL);
    // The group read before the failure is kept, so a failed read leaves a mixture: the new group
    // 9 beside the old label.
    EXPECT_EQ(partial.GetGroupID(), 9);
    EXPECT_EQ(partial.GetLabel(), L"Titel \u00e4");

    // A script object of type 5 replaces only the type.
    Query kept = Typed<2>();
    // Types 1 to 4 are the ones whose fields are read from script, so the zeros and "x" offered
    // here are ignored. Typed<2>() had set 102 and 202, which must remain.
    FromScript(kept, Plain({{"msgType", 5}, {"GroupID", 0}, {"ItemID", 0}, {"Label", "x"}}));
    EXPECT_EQ(kept.GetType(), 5);
    EXPECT_EQ(kept.GetGroupID(), 102);
    EXPECT_EQ(kept.GetItemID(), 202);
    EXPECT_EQ(kept.GetLabel(), L"Titel \u00e4");
}

}  // namespace

namespace {

TEST(EmdQueryDeliveryMetadata, RequestAccessorsAnswerUnderEveryType)
{
    // Types -1, 0 and 5 lie outside the known range and 3 lies inside it. The object starts as
    // type 4, so the type really changes in every round.
    for (long type : {-1L, 0L, 3L, 5L}) {
        SCOPED_TRACE(type);
        const Query q = Retyped(Typed<4>(), type);
        EXPECT_EQ(q.GetGroupID(), 104);
        EXPECT_EQ(q.GetItemID(), 204);
        EXPECT_EQ(q.GetLabel(), L"Titel \u00e4");
        // The constructor does not set this field or the file path, so both show their initial
        // values.
        EXPECT_EQ(q.GetRequestedSource(), 0);
        EXPECT_EQ(q.GetFilePath(), L"");
        // On the result, RequestedSource is the one field that can be read under any type; the
        // others are guarded.
        const Answer r = ResultOfType<Answer>(type);
        EXPECT_EQ(r.GetRequestedSource(), 0);
    }
}

}  // namespace
