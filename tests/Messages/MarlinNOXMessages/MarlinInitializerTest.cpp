// The rights extension's initializer and its result.
#include "MessageTestDriver.h"

#include "Messages/MarlinNOXMessages/TarselMessageMarlinNOXExtensionInitializer.h"

#include <type_traits>

// Reaches the fields that travel only by copy and that nothing but a copy sets,
// so that a test can give them a value and watch copies carry it.
struct Tarsel::TestAccess {
    // Returning a reference lets a test assign the member in place, past the read-only getter.
    // Defining the struct under its qualified name works only because an included header has
    // already declared it inside Tarsel.
    template <class M> static std::wstring& WSDL(M& m) { return m.m_WSDL; }
    template <class M> static std::wstring& NodeID(M& m) { return m.m_NodeID; }
};
using CopyOnly = Tarsel::TestAccess;

using namespace TestDriver;

namespace {

using Init = CTarselMessageMarlinNOXExtensionInitializer;
using InitResult = CTarselMessageMarlinNOXExtensionInitializerResult;

// The result needs its own tag, since it is expected as an object with named fields, while the
// request is expected as a call with positional arguments.
const std::vector<std::string> kConstructors{"MarlinNOXExtensionInitializer",
                                             "MarlinNOXExtensionInitializerResultByType"};
const std::string kTag = "MarlinNOXExtensionInitializer";

// Most fields are shared by several types, such as URL by 1 and 2 or ServiceURN by 1 and 3, so the
// carries lists below decide who owns what. The push method reports itself as setting
// OperationSubtype. WSDL and NodeID are missing because their getters work under every type tried
// here.
const std::vector<Accessor<Init>> kInitAccessors{
    {"Unable to get URL.", [](Init& m) { m.GetURL(); }},
    {"Unable to get ObjectGUID.", [](Init& m) { m.GetObjectGUID(); }},
    {"Unable to get TransactionData.", [](Init& m) { m.GetTransactionData(); }},
    {"Unable to get OperationType.", [](Init& m) { m.GetOperationType(); }},
    {"Unable to get SubType.", [](Init& m) { m.GetSubType(); }},
    {"Unable to get FromNodeType.", [](Init& m) { m.GetFromNodeType(); }},
    {"Unable to get FromNodeID.", [](Init& m) { m.GetFromNodeID(); }},
    {"Unable to get ToNodeType.", [](Init& m) { m.GetToNodeType(); }},
    {"Unable to get ToNodeID.", [](Init& m) { m.GetToNodeID(); }},
    {"Unable to get ServiceURN.", [](Init& m) { m.GetServiceURN(); }},
    {"Unable to get OperationSubtype.", [](Init& m) { m.GetOperationSubtype(); }},
    {"Unable to set OperationSubtype.", [](Init& m) { m.PushOperationSubtype(9); }},
    {"Unable to get DeviceID.", [](Init& m) { m.GetDeviceID(); }},
    {"Unable to get DeviceType.", [](Init& m) { m.GetDeviceType(); }},
    {"Unable to get DeviceInfo.", [](Init& m) { m.GetDeviceInfo(); }},
};

using Str = const std::wstring& (Init::*)() const;
// WSDL and NodeID have getters but no setter is used for them anywhere in these tests; they are
// filled through the access struct above instead.
static_assert(std::is_same_v<decltype(&Init::GetWSDL), Str>);
static_assert(std::is_same_v<decltype(&Init::GetNodeID), Str>);
static_assert(std::is_same_v<decltype(&Init::GetURL), Str>);
static_assert(std::is_same_v<decltype(&Init::GetObjectGUID), Str>);
static_assert(std::is_same_v<decltype(&Init::GetTransactionData), Str>);
static_assert(std::is_same_v<decltype(&Init::GetFromNodeType), Str>);
static_assert(std::is_same_v<decltype(&Init::GetFromNodeID), Str>);
static_assert(std::is_same_v<decltype(&Init::GetToNodeType), Str>);
static_assert(std::is_same_v<decltype(&Init::GetToNodeID), Str>);
static_assert(std::is_same_v<decltype(&Init::GetServiceURN), Str>);
static_assert(std::is_same_v<decltype(&Init::GetDeviceID), Str>);
static_assert(std::is_same_v<decltype(&Init::GetDeviceType), Str>);
static_assert(std::is_same_v<decltype(&Init::GetDeviceInfo), Str>);
static_assert(std::is_same_v<decltype(&Init::GetOperationType), long (Init::*)() const>);
static_assert(std::is_same_v<decltype(&Init::GetSubType), long (Init::*)() const>);
// The list is returned by const reference, so callers can look at it but must add values through
// PushOperationSubtype.
static_assert(std::is_same_v<decltype(&Init::GetOperationSubtype), const std::vector<long>& (Init::*)() const>);
static_assert(std::is_same_v<decltype(&Init::PushOperationSubtype), void (Init::*)(const long&)>);
// Both forms must compile: the operation type alone, and the operation type with a list of
// subtypes. The short form means an empty list, as the second type 5 row shows.
static_assert(std::is_constructible_v<Init, Init::CTarselMessageMarlinNOXExtensionInitializerMisc4MessageType, long>);
static_assert(std::is_constructible_v<Init, Init::CTarselMessageMarlinNOXExtensionInitializerMisc4MessageType, long,
                                      std::vector<long>>);
static_assert(Init::Type1 == 1 && Init::Type2 == 2 && Init::Type3 == 3 && Init::Type4 == 4 && Init::Type5 == 5 &&
              Init::Type6 == 6);

TEST(MarlinInitializer, Identity)
{
    ExpectIdentities({
        {"CTarselMessageMarlinNOXExtensionInitializer", "{40A4B342-C34C-47A0-850F-B0F2076C5491}", ReadId<Init>},
        {"CTarselMessageMarlinNOXExtensionInitializerResult",
         "{00000000-0000-0000-0000-000000000000}",
         ReadId<InitResult>},
    });
}

TEST(MarlinInitializer, Request)
{
    // Bag entries follow the order of the constructor arguments, not the order of the keys: type 1
    // writes 21, 19, 20, 12, 14. The script arguments use the same order. When a field is added,
    // its place in the sequence therefore has to agree in the constructor, the bag, the script
    // call and argumentNames.
    const Case<Init> cases[] = {
        {.name = "type 1",
         .make = [] { return Init(Init::Type1, L"urn:svc", L"to-type", L"to-id", L"http://h/\u00e4", L"tx"); },
         .bag = {Long(0, 1),
                 Text(21, "urn:svc"),
                 Text(19, "to-type"),
                 Text(20, "to-id"),
                 Text(12, "http://h/\u00e4"),
                 Text(14, "tx")},
         .script = Constructed(kTag, {1, "urn:svc", "to-type", "to-id", "http://h/\u00e4", "tx"}),
         .argumentNames = {"ServiceURN", "ToNodeType", "ToNodeID", "URL", "TransactionData"},
         .carries = {"ServiceURN", "ToNodeType", "ToNodeID", "URL", "TransactionData"}},
        {.name = "type 2",
         .make = [] { return Init(Init::Type2, -3, L"http://u", L"data"); },
         .bag = {Long(0, 2), Long(16, -3), Text(12, "http://u"), Text(14, "data")},
         .script = Constructed(kTag, {2, -3, "http://u", "data"}),
         .argumentNames = {"SubType", "URL", "TransactionData"},
         .carries = {"SubType", "URL", "TransactionData"}},
        // The subtype before the service, the source node before the target node.
        {.name = "type 3",
         .make = [] { return Init(Init::Type3, 8, L"svc", L"ft", L"fi", L"tt", L"ti"); },
         .bag =
             {Long(0, 3), Long(16, 8), Text(21, "svc"), Text(17, "ft"), Text(18, "fi"), Text(19, "tt"), Text(20, "ti")},
         .script = Constructed(kTag, {3, 8, "svc", "ft", "fi", "tt", "ti"}),
         .argumentNames = {"SubType", "ServiceURN", "FromNodeType", "FromNodeID", "ToNodeType", "ToNodeID"},
         .carries = {"SubType", "ServiceURN", "FromNodeType", "FromNodeID", "ToNodeType", "ToNodeID"}},
        {.name = "type 4",
         .make = [] { return Init(Init::Type4, L"{GUID}"); },
         .bag = {Long(0, 4), Text(13, "{GUID}")},
         .script = Constructed(kTag, {4, "{GUID}"}),
         .argumentNames = {"ObjectGUID"},
         .carries = {"ObjectGUID"}},
        {.name = "type 5 with subtypes",
         .make =
             [] {
                 // The whole list travels as one value: a single VT_I4 vector under key 22 and a
                 // single array argument, not three separate ones. With no subtypes, key 22 is
                 // still present but typed VT_EMPTY, and the script gets an empty array.
                 return Init(Init::Type5, 11, {1, -2, 3});
             },
         .bag = {Long(0, 5), Long(15, 11), Vector(22, VT_I4, {1, -2, 3})},
         .script = Constructed(kTag, {5, 11, Array({1, -2, 3})}),
         .argumentNames = {"OperationType", "OperationSubtype"},
         .carries = {"OperationType", "OperationSubtype"}},
        {.name = "type 5, operation type alone",
         .make = [] { return Init(Init::Type5, 12); },
         .bag = {Long(0, 5), Long(15, 12), Vector(22, VT_EMPTY, {})},  // key 22 without values,
         .script = Constructed(kTag, {5, 12, Array({})}),
         .argumentNames = {"OperationType", "OperationSubtype"},
         .carries = {"OperationType", "OperationSubtype"}},
        {.name = "type 6",
         .make = [] { return Init(Init::Type6, L"dev", L"kind", L"info"); },
         .bag = {Long(0, 6), Text(23, "dev"), Text(24, "kind"), Text(25, "info")},
         .script = Constructed(kTag, {6, "dev", "kind", "info"}),
         .argumentNames = {"DeviceID", "DeviceType", "DeviceInfo"},
         .carries = {"DeviceID", "DeviceType", "DeviceInfo"}},
        {.name = "type 7", .make = [] { return Retyped(Init(), 7); }, .bag = {Long(0, 7)}},
        {.name = "type 0", .make = [] { return Retyped(Init(), 0); }, .bag = {Long(0, 0)}},
        {.name = "default", .make = [] { return Init(); }, .bag = {Long(0, -1)}},
    };
    // The rows cover types 1 to 6 and also 0, 7 and -1, so the accessor list meets types on both
    // sides of the known range.
    RunCases(cases,
             {.constructors = kConstructors,
              .accessors = kInitAccessors,
              .file = "Messages/MarlinNOXMessages/TarselMessageMarlinNOXExtensionInitializer.cpp"});
}

TEST(MarlinInitializer, Result)
{
    const std::string tag = "MarlinNOXExtensionInitializerResultByType";
    // This result has no fields of its own, so every row is just the type, the code and the
    // string. Type 7 and the default still write all three to the bag but have no script form.
    const Case<InitResult> cases[] = {
        {.name = "type 1",
         .make = [] { return ResultOfType<InitResult>(1, 4, "one"); },
         .bag = ResultBag(1, 4, "one"),
         .script = ResultObject(tag, 1, 4, "one")},
        {.name = "from a request of type 6",
         .make =
             [] {
                 // The result copies the 6 from the request and none of its three device strings.
                 Init request(Init::Type6, L"d", L"t", L"i");
                 return InitResult(request);
             },
         .bag = ResultBag(6, 0, ""),
         .script = ResultObject(tag, 6, 0, "")},
        {.name = "type 7", .make = [] { return ResultOfType<InitResult>(7, 2, "x"); }, .bag = ResultBag(7, 2, "x")},
        {.name = "default", .make = [] { return InitResult(); }, .bag = ResultBag(-1, 0, "")},
    };
    RunCases(cases, {.constructors = kConstructors});
}

TEST(MarlinInitializer, WsdlAndNodeIdTravelOnlyByCopy)
{
    // Type 4 is used because it is complete with one string, and neither WSDL nor NodeID is an
    // argument of its constructor; both start empty.
    Init m(Init::Type4, L"g");
    EXPECT_EQ(m.GetWSDL(), L"");
    EXPECT_EQ(m.GetNodeID(), L"");
    CopyOnly::WSDL(m) = L"wsdl";
    CopyOnly::NodeID(m) = L"node";

    // Three ways of copying are tried: the message's own copy through CopiedTo, the copy
    // constructor and assignment. A member forgotten in one of them would be lost without an
    // error, as no other path carries it.
    auto copied = CopiedTo(m);
    EXPECT_EQ(copied->GetWSDL(), L"wsdl");
    EXPECT_EQ(copied->GetNodeID(), L"node");
    Init constructed(m);
    EXPECT_EQ(constructed.GetWSDL(), L"wsdl");
    // The target already exists as a default object, so this exercises assignment rather than the
    // copy constructor.
    Init assigned;
    assigned = m;
    EXPECT_EQ(assigned.GetNodeID(), L"node");

    // Neither the bag nor the script object carries them, under any type.
    Init back = ThroughBag(m);
    // The source held "wsdl" and "node", so the empty strings show that the values were dropped on
    // the way through the bag.
    EXPECT_EQ(back.GetWSDL(), L"");
    EXPECT_EQ(back.GetNodeID(), L"");
    Init fromScript;
    // The object names both properties, and they are still ignored; ObjectGUID is the only field
    // that type 4 takes from it.
    FromScript(fromScript, Plain({{"msgType", 4}, {"ObjectGUID", "g"}, {"WSDL", "w"}, {"NodeID", "n"}}));
    EXPECT_EQ(fromScript.GetWSDL(), L"");
    EXPECT_EQ(fromScript.GetNodeID(), L"");
    // The list runs from the default -1 through the six known types to 7, just past the end.
    // Neither getter may throw for any of them, unlike the getters in kInitAccessors.
    for (long type : {-1, 0, 1, 2, 3, 4, 5, 6, 7}) {
        Init retyped = Retyped(m, type);
        EXPECT_NO_THROW(retyped.GetWSDL());
        EXPECT_NO_THROW(retyped.GetNodeID());
    }
}

TEST(MarlinInitializer, FailingFieldStopsTheBag)
{
    // Type 2 reads SubType, URL and TransactionData in that order, so a missing first field leaves
    // the other two unread.
    Init m(Init::Type2, 1, L"u", L"t");
    // Key 16 missing: the read fails there and the later fields stay as they were.
    const long hr = ReadBag(m, [](Tarsel::CMessageInfo& b) {
        // Key 0 is present and names the same type, so the read gets past the type and fails at
        // key 16.
        b.AddLongValue(0, 2);
        b.AddWStringValue(12, L"new");
        b.AddWStringValue(14, L"new");
    });
    // A missing field is an error here, while a missing type key, tested next, is not.
    EXPECT_EQ(hr, E_FAIL);
    // The bag did hold "new" under key 12, so the old "u" proves that nothing after the failed
    // field was applied.
    EXPECT_EQ(m.GetURL(), L"u");
}

TEST(MarlinInitializer, ResultWithoutTypeKeyKeepsEverything)
{
    // All three values differ from a default result, so a reset would show in the comparison
    // below.
    InitResult r = ResultOfType<InitResult>(3, 7, "kept");
    // The bag has a result code but no type. The read succeeds and leaves the code at 7 instead of
    // taking the 1.
    const long hr = ReadBag(r, [](Tarsel::CMessageInfo& b) { b.AddLongValue(1, 1); });
    EXPECT_EQ(hr, S_OK);
    EXPECT_EQ(BagOf(r), ResultBag(3, 7, "kept"));

    InitResult unknown;
    // A type beyond the known six still delivers its outcome: 7, 5 and "five" are all stored,
    // although such a result has no script form of its own.
    FromScript(unknown, Plain({{"msgType", 7}, {"Result", 5}, {"ResultString", "five"}}));
    EXPECT_EQ(BagOf(unknown), ResultBag(7, 5, "five"));
}

}  // namespace
