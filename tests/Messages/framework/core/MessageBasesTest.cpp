// The bases every message shares: identity, version, type word, copying, the
// result part, the bag sequence and the type test of accessors.
#include "MessageTestDriver.h"
#include "ProbeMessages.h"
#include "TestLocales.h"

using namespace TestDriver;

namespace {

using Probe = CTarselMessageProbeAsync;
using Request = CTarselMessageProbeSync;
using Result = CTarselMessageProbeSyncResult;

TEST(MessageBases, IdentityAndVersion)
{
    Request m(Request::Type1, L"");
    GUID id{};
    std::string name;
    EXPECT_EQ(m.GetMessageId(id, name), S_OK);
    const GUID expected = TestDriver::ParseGuid("{00000000-0000-0000-0000-000000000003}");
    EXPECT_TRUE(id == expected);
    EXPECT_EQ(name, "CTarselMessageProbeSync");

    long version = 0;
    EXPECT_EQ(m.SetMessageVersion(5), S_OK);
    EXPECT_EQ(m.GetMessageVersion(version), S_OK);
    EXPECT_EQ(version, 100);
}

TEST(MessageBases, TypeWordAndElapsed)
{
    Probe fresh;
    EXPECT_EQ(fresh.GetType(), -1);
    EXPECT_EQ(fresh.GetElapsed(), 0);
    EXPECT_EQ(BagOf(fresh), std::vector<BagEntry>{Long(0, -1)});

    // CopyTo of the second base writes into an existing object; a null pointer does nothing.
    Probe source(Probe::Type2);
    Tarsel::CTarselMessageTypes target(-1);
    Tarsel::CTarselMessageTypes* p = &target;
    static_cast<const Tarsel::CTarselMessageTypes&>(source).CopyTo(&p);
    EXPECT_EQ(target.GetType(), 2);
    EXPECT_EQ(target.GetElapsed(), 0);
    static_cast<const Tarsel::CTarselMessageTypes&>(source).CopyTo(nullptr);
}

TEST(MessageBases, CopyToCarriesEveryField)
{
    Probe m(Probe::Type5);  // a type that carries no field
    m.m_Count = 4;
    m.m_Titles = {L"x", L"y"};
    m.m_CopyOnly = 77;
    m.m_Unkeyed = L"u";

    m.CopyTo(nullptr);  // nothing happens
    Tarsel::CTarselMessage* out = nullptr;
    m.CopyTo(&out);
    auto* copy = dynamic_cast<Probe*>(out);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetType(), 5);
    EXPECT_EQ(copy->m_Count, 4);
    EXPECT_EQ(copy->m_Titles, (std::vector<std::wstring>{L"x", L"y"}));
    EXPECT_EQ(copy->m_CopyOnly, 77);
    EXPECT_EQ(copy->m_Unkeyed, L"u");
    delete out;
}

TEST(MessageBases, ResultFromRequestAndItsCopy)
{
    Request request(Request::Type1, L"sym");
    Result result(request);
    EXPECT_EQ(result.GetType(), 1);
    EXPECT_EQ(result.GetResult(), 0);
    EXPECT_EQ(result.GetResultString(), "");
    EXPECT_FALSE(result.GetbDone());

    result.SetResult(E_FAIL);
    result.SetResultString("why");
    result.SetbDone(true);
    Result other;
    Tarsel::CTarselMessageResultTypes* p = &other;
    static_cast<const Tarsel::CTarselMessageResultTypes&>(result).CopyTo(&p);
    EXPECT_EQ(other.GetType(), 1);
    EXPECT_EQ(static_cast<long>(other), E_FAIL);
    EXPECT_EQ(other.GetResultString(), "why");
    EXPECT_FALSE(other.GetbDone()) << "the base copies only its own part";

    Result fromDefault;
    EXPECT_EQ(fromDefault.GetType(), -1);
    EXPECT_FALSE(fromDefault.GetbDone());
}

TEST(MessageBases, CallsThroughTheSecondBaseCarryTheWholeMessage)
{
    Request m(Request::Type2, L"core");
    Tarsel::CTarselMessageTypes& base = m;
    OwnedBag bag;
    std::string name = "untouched";
    EXPECT_EQ(base.GetMessageInfo(bag.info, name), S_OK);
    EXPECT_EQ(name, "CTarselMessageProbeSync");
    EXPECT_EQ(Entries(bag.info), (std::vector<BagEntry>{Long(0, 2), Text(10, "core")}));

    Request back;
    Tarsel::CTarselMessageTypes& backBase = back;
    EXPECT_EQ(backBase.SetMessageInfo(bag.info), S_OK);
    EXPECT_EQ(back.GetType(), 2);
    EXPECT_EQ(back.GetSymbol(), L"core");
}

TEST(MessageBases, BagSequenceStopsAtTheFirstFailure)
{
    // Writing: an add that runs out of memory stops the fields; earlier entries stay.
    Probe m(Probe::Type2);
    m.m_Title = L"t";
    m.m_Count = 3;
    {
        OwnedBag bag;
        std::string name;
        // Key 0 takes two allocations, Title three (values, BSTR, entries); Count's values are the sixth.
        Platform::TaskMemory::FailAllocation(6);
        EXPECT_EQ(m.GetMessageInfo(bag.info, name), E_OUTOFMEMORY);
        Platform::TaskMemory::FailAllocation(0);
        EXPECT_EQ(Entries(bag.info), (std::vector<BagEntry>{Long(0, 2), Text(15, "t")}));
    }
    // Reading: a missing field makes SetMessageInfo fail there; what was read before stays.
    {
        OwnedBag bag;
        bag.info.AddLongValue(0, 2);
        bag.info.AddWStringValue(15, L"title");
        bag.info.AddLongValue(25, 9);  // Result is read only after Count
        Probe back;
        EXPECT_EQ(back.SetMessageInfo(bag.info), E_FAIL);
        EXPECT_EQ(back.GetType(), 2);
        EXPECT_EQ(back.m_Title, L"title");
        EXPECT_EQ(back.m_Result, 0);
    }
    // A missing key 0 keeps the current type and reads that type's fields.
    {
        OwnedBag bag;
        bag.info.AddLongValue(10, 41);
        Probe back(Probe::Type3);
        EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
        EXPECT_EQ(back.GetType(), 3);
        EXPECT_EQ(back.m_Count, 41);
    }
    // A vector field keeps its elements in front of the bag's.
    {
        Probe source(Probe::Type1);
        source.m_Ids = {2, 3};
        OwnedBag bag;
        std::string name;
        source.GetMessageInfo(bag.info, name);
        Probe back;
        back.m_Ids = {1};
        EXPECT_EQ(back.SetMessageInfo(bag.info), S_OK);
        EXPECT_EQ(back.m_Ids, (std::vector<long>{1, 2, 3}));
    }
}

TEST(MessageBases, ResultWhoseKeyZeroCannotBeAddedStillAddsItsFields)
{
    Result r;
    r.SetbDone(true);
    OwnedBag bag;
    std::string name;
    Platform::TaskMemory::FailAllocation(1);
    EXPECT_EQ(r.GetMessageInfo(bag.info, name), S_OK);
    Platform::TaskMemory::FailAllocation(0);
    EXPECT_EQ(Entries(bag.info), std::vector<BagEntry>{Bool(10, true)});
}

// A result string that cannot be converted does not stop the keys and fields
// after it, but the call fails with kTextNotConverted: the text is not dropped
// behind S_OK. A narrow field stops the sequence as any failure does.
TEST(MessageBases, NarrowTextWithoutAConverterFailsTheBagSequence)
{
    Result r;
    r.SetResultString("done");
    r.SetbDone(true);
    OwnedBag filled;  // in the "C" locale
    std::string name;
    ASSERT_EQ(r.GetMessageInfo(filled.info, name), S_OK);
    Probe probe(Probe::Type1);
    probe.m_Title = L"title";

    TestLocales::ThreadLocale in(TestLocales::NoConverterLocale());
    if (!in.ok()) GTEST_SKIP() << "localedef could not build a locale of a character set of our own";
    OwnedBag bag;
    EXPECT_EQ(r.GetMessageInfo(bag.info, name), Tarsel::kTextNotConverted);
    EXPECT_EQ(Entries(bag.info), (std::vector<BagEntry>{Long(0, r.GetType()), Long(1, 0), Bool(10, true)}));

    Result back;
    EXPECT_EQ(back.SetMessageInfo(filled.info), Tarsel::kTextNotConverted);
    EXPECT_EQ(back.GetResultString(), "");
    EXPECT_TRUE(back.GetbDone());

    OwnedBag probeBag;
    EXPECT_EQ(probe.GetMessageInfo(probeBag.info, name), Tarsel::kTextNotConverted);
    EXPECT_EQ(Entries(probeBag.info).back(), Text(15, "title"));  // the field before the narrow one
}

TEST(MessageBases, AFilledBagIsTwiceAsLongAndReadsTheFirst)
{
    Request a(Request::Type1, L"first");
    Request b(Request::Type1, L"second");
    OwnedBag bag;
    std::string name;
    a.GetMessageInfo(bag.info, name);
    b.GetMessageInfo(bag.info, name);
    EXPECT_EQ(bag.info.m_lCount, 4);
    Request back;
    back.SetMessageInfo(bag.info);
    EXPECT_EQ(back.GetSymbol(), L"first");
}

TEST(MessageBases, BagReadTakesTheFirstEntryOfEachKeyInAnyOrder)
{
    // Type 2 reads Title (15), then Count (10), then Result (25). Whatever the order
    // of the entries, each field comes from the first entry with its key; one of the
    // wrong type is not read, and a later entry with the key does not stand in for it.
    struct Value {
        long key;
        const wchar_t* text;  // null: the number
        long number;
    };
    struct Case {
        const char* name;
        std::vector<Value> bag;
        long hr;
        const wchar_t* title;
        long count, result;
    };
    const Case cases[] = {
        {"writer's order, keys repeated after",
         {{0, nullptr, 2}, {15, L"a", 0}, {10, nullptr, 1}, {25, nullptr, 7}, {15, L"b", 0}, {10, nullptr, 2}},
         S_OK,
         L"a",
         1,
         7},
        {"reversed, keys repeated after",
         {{25, nullptr, 7},
          {10, nullptr, 1},
          {15, L"a", 0},
          {0, nullptr, 2},
          {10, nullptr, 2},
          {15, L"b", 0},
          {25, nullptr, 8}},
         S_OK,
         L"a",
         1,
         7},
        {"a later field's key first, repeated after the field before it",
         {{0, nullptr, 2}, {15, L"a", 0}, {25, nullptr, 7}, {10, nullptr, 1}, {25, nullptr, 8}},
         S_OK,
         L"a",
         1,
         7},
        {"framework keys among the fields",
         {{15, L"a", 0}, {0, nullptr, 2}, {10, nullptr, 1}, {0, nullptr, 3}, {25, nullptr, 7}},
         S_OK,
         L"a",
         1,
         7},
        {"first entry of a key has the wrong type, a right one follows",
         {{0, nullptr, 2}, {10, L"x", 0}, {15, L"a", 0}, {10, nullptr, 5}, {25, nullptr, 7}},
         E_FAIL,
         L"a",
         0,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OwnedBag bag;
        for (const Value& v : c.bag)
            v.text ? bag.info.AddWStringValue(v.key, v.text) : bag.info.AddLongValue(v.key, v.number);
        Probe back;
        EXPECT_EQ(back.SetMessageInfo(bag.info), c.hr);
        EXPECT_EQ(back.GetType(), 2);
        EXPECT_EQ(back.m_Title, c.title);
        EXPECT_EQ(back.m_Count, c.count);
        EXPECT_EQ(back.m_Result, c.result);
    }
}

TEST(MessageBases, TestedAccessorThrowsWithItsSourceAndLeavesTheMessage)
{
    Probe m(Probe::Type4);
    m.m_Count = 12;
    try {
        m.SetCount(5);
        FAIL() << "no throw";
    } catch (const CBaseException& e) {
        std::wstring report = const_cast<CBaseException&>(e).GetReport();
        EXPECT_EQ(e.GetMsg(), L"Unable to set Count.");
        EXPECT_NE(report.find(L"hr = 0x80070057"), std::wstring::npos) << std::string(report.begin(), report.end());
        EXPECT_NE(report.find(L"line = tests/Messages/framework/core/ProbeMessages.cpp:"), std::wstring::npos)
            << std::string(report.begin(), report.end());
    }
    EXPECT_EQ(m.m_Count, 12);
    EXPECT_THROW(m.GetCount(), CTarselException);
    Probe ok(Probe::Type3);
    ok.SetCount(6);
    EXPECT_EQ(ok.GetCount(), 6);
}

}  // namespace

namespace {

// A field named Type hides the base's GetType; accessors still test the message type.
TEST(MessageBases, TestedAccessorTestsTheMessageTypeNotAFieldNamedType)
{
    using M = CTarselMessageProbeTypeFieldAsync;
    M one(M::Type1);
    one.SetType(2);  // the field: a type whose row lacks Titles
    EXPECT_NO_THROW(one.GetTitles());
    M two(M::Type2);
    two.SetType(1);  // the field: a type whose row carries Titles
    EXPECT_THROW(two.GetTitles(), CTarselException);
    EXPECT_EQ(two.Tarsel::CTarselMessageTypes::GetType(), 2);
}

TEST(MessageBases, SetterTakingAReferenceLeavesTheCallersObject)
{
    using M = CTarselMessageProbeTypeFieldAsync;
    M m(M::Type1);
    std::vector<std::wstring> titles{L"a", L"b"};
    m.SetTitles(titles);
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"a", L"b"}));
    EXPECT_EQ(m.GetTitles(), titles);
    m.GetTitles().push_back(L"c");  // the getter hands out the member itself
    EXPECT_EQ(m.GetTitles().size(), 3u);
}

}  // namespace
