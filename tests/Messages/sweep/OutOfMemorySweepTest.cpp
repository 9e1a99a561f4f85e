// Every message class through every failure of memory: for each type its header
// names, -1 and a type no class knows, the Nth task allocation, and in a second
// pass the Nth operator new, fails for N = 1, 2, ... through GetMessageInfo,
// SetMessageInfo, CopyTo, ConvertToNox and ConvertFromNox, until the call no
// longer meets a failure. Nothing leaks and nothing crashes; each call leaves
// what it wrote before the failure; a failed task allocation shows only as
// E_OUTOFMEMORY and a failed operator new only as std::bad_alloc or
// E_OUTOFMEMORY; and the message a failed call leaves can still be destroyed,
// copied and converted. The jukebox-adapter classes are swept by rules of their
// own: a strict chain of entries, records column by column from key 100, no
// script conversion and a CopyTo that makes no copy.
#include "ClassListMessages.h"
#include "FailingNew.h"
#include "MessageClassList.h"
#include "MessageTestDriver.h"

#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseGetMelodeckAdapterContent.h"
#include "Messages/FoundationDatabaseMessages/TarselMessageFoundDatabaseOperateMelodeckContentListSession.h"

#include <algorithm>
#include <exception>
#include <map>
#include <memory>
#include <new>
#include <set>
#include <span>

using namespace TestDriver;
using namespace ClassList;
namespace TaskMemory = Platform::TaskMemory;

namespace {

// More steps than any call makes allocations: a call that still fails after
// this many is reported instead of looping on.
constexpr long kMaxSteps = 100000;

// ---- failing memory ----------------------------------------------------------------

enum class Memory { Task, New };

// Makes the nth allocation of the memory from now fail while it lives, and no
// allocation after it: what a call left is then read with memory to spare.
struct Failing {
    Failing(Memory memory, long n)
    {
        if (memory == Memory::Task) TaskMemory::FailAllocation(n);
        else FailingNew::FailAllocation(n);
    }
    ~Failing()
    {
        TaskMemory::FailAllocation(0);
        FailingNew::FailAllocation(0);
    }
    Failing(const Failing&) = delete;
};

// The steps swept: every n up to kEveryStepUpTo, then a stride of a sixteenth
// of n, so that a call of thousands of allocations still meets failures all
// along it without costing the square of its length.
constexpr long kEveryStepUpTo = 256;
long NextStep(long n) { return n < kEveryStepUpTo ? n + 1 : n + n / 16; }

// What one call gave: its result code, whether std::bad_alloc came out of it,
// and the bag of the message it wrote or left.
struct Outcome {
    long hr = S_OK;
    bool threw = false;
    std::vector<BagEntry> bag;
    bool operator==(const Outcome&) const = default;
};

// Runs the call; true when it ended in std::bad_alloc. Any other exception
// goes on to the sweep, which reports it.
template <class F> bool ThrowsBadAlloc(F&& call)
{
    try {
        call();
    } catch (const std::bad_alloc&) {
        return true;
    }
    return false;
}

// The most steps a call took to go through, for the test's record.
long g_longestCall = 0;

// Runs call(n), which makes its call under Failing(memory, n), for the steps n,
// until it gives the outcome of a run without failures; check judges every
// outcome short of that. A run must leave as many task blocks and operator-new
// blocks alive as before it, and a failed task allocation must not throw.
// Returns the n at which the call first went through, 0 when it never did.
template <class Call, class Check>
long SweepCall(const char* what, Memory memory, const Outcome& clean, Call call, Check check)
{
    SCOPED_TRACE(what);
    if (::testing::Test::HasFailure()) return 0;  // after the first failure, nothing more to learn
    for (long n = 1; n <= kMaxSteps; n = NextStep(n)) {
        const long tasks = TaskMemory::LiveBlocks(), blocks = FailingNew::LiveBlocks();
        bool through = false;
        try {
            const Outcome got = call(n);
            through = got == clean;
            if (!through) {
                EXPECT_FALSE(got.threw && memory == Memory::Task) << "task allocation " << n << " failing threw";
                check(n, got);
            }
        } catch (const std::exception& e) {
            ADD_FAILURE() << "allocation " << n << " failing threw " << e.what();
            return 0;
        } catch (...) {
            ADD_FAILURE() << "allocation " << n << " failing threw";
            return 0;
        }
        if (::testing::Test::HasFailure()) return 0;
        EXPECT_EQ(TaskMemory::LiveBlocks(), tasks) << "allocation " << n << " failing leaked task memory";
        EXPECT_EQ(FailingNew::LiveBlocks(), blocks) << "allocation " << n << " failing leaked a block of operator new";
        if (::testing::Test::HasFailure()) return 0;
        if (through) {
            g_longestCall = std::max(g_longestCall, n);
            return n;
        }
    }
    ADD_FAILURE() << "still failing after " << kMaxSteps << " allocations";
    return 0;
}

// A read that met a failure: E_OUTOFMEMORY, or std::bad_alloc from operator new.
void ExpectOutOfMemory(long n, const Outcome& got)
{
    EXPECT_TRUE(got.threw || got.hr == E_OUTOFMEMORY) << "allocation " << n << " failing gave " << got.hr;
}

bool StartsWith(const std::vector<BagEntry>& whole, const std::vector<BagEntry>& start)
{
    return start.size() <= whole.size() && std::equal(start.begin(), start.end(), whole.begin());
}

// A bag's entries: the message's own under keys 0 to 2 (type, result code,
// result string), then the fields, whose keys start at 10.
struct BagParts {
    std::vector<BagEntry> own, fields;
};
BagParts Split(const std::vector<BagEntry>& bag)
{
    BagParts parts;
    for (const BagEntry& e : bag) (e.key < 10 && parts.fields.empty() ? parts.own : parts.fields).push_back(e);
    return parts;
}

// What GetMessageInfo leaves when an allocation fails: the type, result code
// and result string stop at the first that cannot be added, and that failure is
// ignored; a field that cannot be added ends the call with E_OUTOFMEMORY, the
// fields before it written. std::bad_alloc leaves the same entries.
void ExpectPartialBag(long n, const Outcome& got, const Outcome& clean)
{
    SCOPED_TRACE("allocation " + std::to_string(n) + " failing gave " + ::testing::PrintToString(got.bag));
    const BagParts have = Split(got.bag), all = Split(clean.bag);
    EXPECT_TRUE(StartsWith(all.own, have.own));
    EXPECT_TRUE(StartsWith(all.fields, have.fields));
    if (!got.threw) {
        EXPECT_EQ(got.hr, have.fields.size() < all.fields.size() ? E_OUTOFMEMORY : clean.hr);
    }
}

// What an adapter's GetMessageInfo leaves: its entries are one chain, keys 0
// to 2 included, that stops at the first entry that cannot be added and
// returns E_OUTOFMEMORY.
void ExpectPartialChain(long n, const Outcome& got, const Outcome& clean)
{
    SCOPED_TRACE("allocation " + std::to_string(n) + " failing gave " + ::testing::PrintToString(got.bag));
    EXPECT_TRUE(StartsWith(clean.bag, got.bag));
    if (!got.threw) {
        EXPECT_EQ(got.hr, got.bag.size() < clean.bag.size() ? E_OUTOFMEMORY : clean.hr);
    }
}

// The entries of the message's bag, whatever name it hands back.
std::vector<BagEntry> Written(const Tarsel::CTarselMessage& m)
{
    OwnedBag bag;
    std::string name;
    m.GetMessageInfo(bag.info, name);
    return Entries(bag.info);
}

// ---- the jukebox-adapter classes -------------------------------------------------

using Content = CTarselMessageFoundDatabaseGetMelodeckAdapterContent;
using ContentResult = CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult;
using Session = CTarselMessageFoundDatabaseOperateMelodeckContentListSession;
using SessionResult = CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult;

// A filled adapter message of a type and the bag it writes, written by hand.
struct AdapterFill {
    MessagePtr message;
    std::vector<BagEntry> bag;
};

// Types the class does not carry write keys 0 (and 1 and 2 for a result) alone.
AdapterFill Bare(const ClassList::Class& c, long type)
{
    MessagePtr m = OfType(c, type);
    if (dynamic_cast<Tarsel::CTarselMessageResultTypes*>(m.get()))
        return {std::move(m), {Long(0, type), Long(1, 0), Text(2, "")}};
    return {std::move(m), {Long(0, type)}};
}

AdapterFill FillContent(const ClassList::Class& c, long type)
{
    if (type != Content::Type1) return Bare(c, type);
    using P = Tarsel::_EDbContentProperty;
    return {std::make_unique<Content>(Content::Type1, std::vector<long>{7, 8}, std::vector<P>{P(3), P(5)}),
            {Long(0, 1), Vector(100, VT_I4, {7, 8}), Vector(101, VT_I4, {3, 5})}};
}

AdapterFill FillContentResult(const ClassList::Class& c, long type)
{
    if (type != Content::Type1) return Bare(c, type);
    Content request(Content::Type1, {}, {});
    auto m = std::make_unique<ContentResult>(request);
    m->SetResult(5);
    m->SetResultString("partly");
    m->SetContentInfo({{1, L"a1", L"b1", L"c1", L"d1", 6, L"e1", L"f1", 9, 10, 11, 12, L"g1"},
                       {2, L"t\u00e9xt", L"b2", L"c2", L"d2", 7, L"e2", L"f2", 19, 20, 21, 22, L"g2"}});
    return {std::move(m),
            {Long(0, 1),
             Long(1, 5),
             Text(2, "partly"),
             Vector(100, VT_I4, {1, 2}),
             Vector(101, VT_BSTR, {"a1", "t\u00e9xt"}),
             Vector(102, VT_BSTR, {"b1", "b2"}),
             Vector(103, VT_BSTR, {"c1", "c2"}),
             Vector(104, VT_BSTR, {"d1", "d2"}),
             Vector(105, VT_I4, {6, 7}),
             Vector(106, VT_BSTR, {"e1", "e2"}),
             Vector(107, VT_BSTR, {"f1", "f2"}),
             Vector(108, VT_I4, {9, 19}),
             Vector(109, VT_I4, {10, 20}),
             Vector(110, VT_I4, {11, 21}),
             Vector(111, VT_I4, {12, 22}),
             Vector(112, VT_BSTR, {"g1", "g2"})}};
}

AdapterFill FillSession(const ClassList::Class& c, long type)
{
    switch (type) {
    case Session::Type1:
        return {std::make_unique<Session>(
                    Session::Type1,
                    4,
                    9,
                    std::vector<_SMelodeckContentCondition>{{1, 20, 3, L"abc"}, {2, 21, 4, L"d\u00e9f"}}),
                {Long(0, 1),
                 Long(100, 9),
                 Long(101, 4),
                 Vector(103, VT_I4, {1, 2}),
                 Vector(104, VT_I4, {20, 21}),
                 Vector(105, VT_I4, {3, 4}),
                 Vector(106, VT_BSTR, {"abc", "d\u00e9f"})}};
    case Session::Type2:
        return {std::make_unique<Session>(Session::Type2, 9, 20), {Long(0, 2), Long(100, 9), ULong(102, 20)}};
    case Session::Type3:
        return {std::make_unique<Session>(Session::Type3, 9), {Long(0, 3), Long(100, 9)}};
    default:
        return Bare(c, type);
    }
}

AdapterFill FillSessionResult(const ClassList::Class& c, long type)
{
    if (type < Session::Type1 || type > Session::Type3) return Bare(c, type);
    Session typed;  // a request of the type, which the result takes
    {
        OwnedBag bag;
        bag.info.AddLongValue(0, type);
        typed.SetMessageInfo(bag.info);
    }
    auto m = std::make_unique<SessionResult>(typed);
    m->SetResult(5);
    m->SetResultString("partly");
    std::vector<BagEntry> bag{Long(0, type), Long(1, 5), Text(2, "partly")};
    if (type == Session::Type1) {
        m->SetTotalCount(42);
        bag.push_back(Long(100, 42));
    } else if (type == Session::Type2) {
        m->SetState(static_cast<SessionResult::ESessionState>(2));
        m->SetContentList({5, 6});
        bag.push_back(Long(101, 2));
        bag.push_back(Vector(102, VT_I4, {5, 6}));
    }
    return {std::move(m), bag};
}

// A message read from a bag holds its records both ways: as the records an
// accessor returns and as the columns its bag carries. They must agree after
// any read, also one that failed.
std::size_t ValuesUnder(const std::vector<BagEntry>& bag, long key)
{
    auto e = std::find_if(bag.begin(), bag.end(), [&](const BagEntry& x) { return x.key == key; });
    return e == bag.end() ? 0 : e->values.size();
}

void ExpectContentInStep(const Tarsel::CTarselMessage& m)
{
    const auto& request = static_cast<const Content&>(m);
    const std::vector<BagEntry> bag = Written(m);
    EXPECT_EQ(request.GetPropertyList().size(), ValuesUnder(bag, 101)) << "properties and their codes";
}

void ExpectContentResultInStep(const Tarsel::CTarselMessage& m)
{
    const auto& result = static_cast<const ContentResult&>(m);
    const std::vector<BagEntry> bag = Written(m);
    if (bag.size() < 3 || bag[0] != Long(0, 1)) return;
    for (long key = 100; key <= 112; ++key)
        EXPECT_EQ(ValuesUnder(bag, key), result.GetContentInfo().size()) << "records and column " << key;
}

void ExpectSessionInStep(const Tarsel::CTarselMessage& m)
{
    const auto& request = static_cast<const Session&>(m);
    const std::vector<BagEntry> bag = Written(m);
    if (bag.empty() || bag[0] != Long(0, 1)) return;
    for (long key = 103; key <= 106; ++key)
        EXPECT_EQ(ValuesUnder(bag, key), request.GetCondition().size()) << "rows and column " << key;
}

struct AdapterRules {
    AdapterFill (*fill)(const ClassList::Class&, long type);
    void (*expectInStep)(const Tarsel::CTarselMessage&);
};
const std::map<std::string, AdapterRules>& Adapters()
{
    static const std::map<std::string, AdapterRules> rules{
        {"CTarselMessageFoundDatabaseGetMelodeckAdapterContent", {FillContent, ExpectContentInStep}},
        {"CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult", {FillContentResult, ExpectContentResultInStep}},
        {"CTarselMessageFoundDatabaseOperateMelodeckContentListSession", {FillSession, ExpectSessionInStep}},
        {"CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult",
         {FillSessionResult, [](const Tarsel::CTarselMessage&) {}}},
    };
    return rules;
}

// ---- the sweep -------------------------------------------------------------------

// Failing runs made, per memory: a sweep that fails nothing proves nothing.
long g_failedRuns[2] = {};

// The message a failed call left must still work: a copy of it writes its bag,
// it converts to a script object, and it can be destroyed; an adapter message
// holds its records and their columns in step.
void ExpectUsable(const ClassList::Class& c, Tarsel::CTarselMessage& m, const std::vector<BagEntry>& bag,
                  Host::Machine& machine)
{
    if (c.kind == ClassList::Kind::Adapter) {
        Adapters().at(c.name).expectInStep(m);
        return;
    }
    Tarsel::CTarselMessage* raw = nullptr;
    m.CopyTo(&raw);
    const MessagePtr copy(raw);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Written(*copy), bag) << "a copy of what the failed call left";
    machine.Call([&] { c.ops.toNox(m, machine.the()); });
    machine.Collect();
}

void SweepType(const ClassList::Class& c, long type, Memory memory, Host::Machine& machine)
{
    SCOPED_TRACE("type " + std::to_string(type));
    const bool adapter = c.kind == ClassList::Kind::Adapter;
    MessagePtr m;
    if (adapter) {
        AdapterFill fill = Adapters().at(c.name).fill(c, type);
        m = std::move(fill.message);
        EXPECT_EQ(Written(*m), fill.bag) << "the bag of the filled message";
    } else {
        m = Filled(c, type);
    }
    auto counted = [&](auto check) {
        return [&, check](long n, const Outcome& got) {
            ++g_failedRuns[static_cast<int>(memory)];
            check(n, got);
        };
    };

    // GetMessageInfo. An adapter message leaves the name as the caller gave it.
    const std::string given = "given";
    auto write = [&](long n) {
        OwnedBag bag;
        Outcome got;
        std::string name = given;
        {
            Failing failing(memory, n);
            got.threw = ThrowsBadAlloc([&] { got.hr = m->GetMessageInfo(bag.info, name); });
        }
        got.bag = Entries(bag.info);
        if (adapter) {
            EXPECT_EQ(name, given);
        }
        return got;
    };
    const Outcome clean = write(0);
    const long through = SweepCall("GetMessageInfo", memory, clean, write, counted([&](long n, const Outcome& got) {
                                       // No failed operator new is taken for success: a text
                                       // it cut short would be lost without a word.
                                       if (memory == Memory::New) {
                                           EXPECT_TRUE(got.threw) << "allocation " << n << " failing gave " << got.hr
                                                                  << " and " << ::testing::PrintToString(got.bag);
                                       }
                                       if (adapter) ExpectPartialChain(n, got, clean);
                                       else ExpectPartialBag(n, got, clean);
                                   }));
    // Each entry takes a value array and a grown entry array, so every one
    // of them has met a failure before the call went through.
    if (through && memory == Memory::Task) {
        EXPECT_GT(through, static_cast<long>(2 * clean.bag.size()));
    }

    // SetMessageInfo from that bag, into a fresh message.
    OwnedBag written;
    {
        std::string name;
        m->GetMessageInfo(written.info, name);
    }
    auto read = [&](long n) {
        MessagePtr fresh(c.ops.fresh());
        Outcome got;
        {
            Failing failing(memory, n);
            got.threw = ThrowsBadAlloc([&] { got.hr = fresh->SetMessageInfo(written.info); });
        }
        got.bag = Written(*fresh);
        ExpectUsable(c, *fresh, got.bag, machine);  // also when nothing failed, which warms the engine up
        return got;
    };
    SweepCall("SetMessageInfo", memory, read(0), read, counted(ExpectOutOfMemory));

    // CopyTo: a copy with the same bag, or, for an adapter message, no copy and
    // the caller's pointer as it was.
    Tarsel::CTarselMessage* const given_out = adapter ? m.get() : nullptr;
    auto copy = [&](long n) {
        Tarsel::CTarselMessage* out = given_out;
        Outcome got;
        {
            Failing failing(memory, n);
            got.threw = ThrowsBadAlloc([&] { m->CopyTo(&out); });
        }
        MessagePtr owned(out != given_out ? out : nullptr);
        got.hr = owned ? S_OK : S_FALSE;
        if (owned) got.bag = Written(*owned);
        return got;
    };
    const Outcome copied = copy(0);
    EXPECT_EQ(copied, (Outcome{adapter ? S_FALSE : S_OK, false, adapter ? std::vector<BagEntry>{} : clean.bag}));
    SweepCall("CopyTo", memory, copied, copy, counted([](long n, const Outcome& got) {
                  EXPECT_TRUE(got.threw && got.hr == S_FALSE) << "allocation " << n << " failing";
              }));

    if (!adapter) {
        // ConvertToNox. A failure unwinds the engine's frame; nothing stays
        // protected (the engine aborts otherwise).
        Host::Value built;
        auto toScript = [&](long n) {
            Outcome got;
            Host::Value out;
            got.threw = ThrowsBadAlloc([&] {
                machine.Call([&] {
                    zkSlotRecord object;
                    {
                        Failing failing(memory, n);
                        object = c.ops.toNox(*m, machine.the());
                    }
                    out = machine.Inspect(object);
                });
            });
            machine.Collect();
            if (!got.threw && !(out == built)) got.hr = E_FAIL;
            if (n == 0) built = std::move(out);
            return got;
        };
        toScript(0);
        SweepCall("ConvertToNox", memory, Outcome{}, toScript, counted([](long n, const Outcome& got) {
                      EXPECT_TRUE(got.threw) << "allocation " << n << " failing changed the object";
                  }));

        // ConvertFromNox of what it built, into a fresh message; a message a
        // failure interrupted reads the object again to the clean result.
        Outcome readBack;
        auto fromScript = [&](long n) {
            MessagePtr fresh(c.ops.fresh());
            auto convert = [&](long failAt) {
                return ThrowsBadAlloc([&] {
                    machine.Call([&] {
                        zkSlotRecord object = machine.Make(built);
                        Failing failing(memory, failAt);
                        c.ops.fromNox(*fresh, machine.the(), object);
                    });
                });
            };
            Outcome got;
            got.threw = convert(n);
            got.bag = Written(*fresh);
            if (got.threw) {
                ExpectUsable(c, *fresh, got.bag, machine);
                convert(0);
                EXPECT_EQ(Written(*fresh), readBack.bag) << "read again after allocation " << n << " failed";
            }
            machine.Collect();
            return got;
        };
        readBack = fromScript(0);
        SweepCall("ConvertFromNox", memory, readBack, fromScript, counted([](long n, const Outcome& got) {
                      EXPECT_TRUE(got.threw) << "allocation " << n << " failing changed the message";
                  }));
    }

    // The message swept is as it was.
    EXPECT_EQ(Written(*m), clean.bag) << "the message after the failures";
    machine.Collect();
}

void SweepEveryClass(Memory memory)
{
    // A sweep that finds nothing proves nothing: the library has hundreds.
    ASSERT_GT(ClassList::Classes().size(), 300u);
    g_longestCall = 0;
    Host::Machine machine;
    for (const std::string& constructor : ClassList::Constructors()) machine.DefineConstructor(constructor);
    std::set<std::string> names;
    for (const ClassList::Class& c : ClassList::Classes()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second) << "declared twice";
        for (std::size_t i = 0; i < c.typeCount && !::testing::Test::HasFailure(); ++i)
            SweepType(c, c.types[i], memory, machine);
        if (::testing::Test::HasFailure()) return;  // the first class that fails is enough to read
    }
    EXPECT_GT(g_failedRuns[static_cast<int>(memory)], 1000) << "runs that met a failure";
    ::testing::Test::RecordProperty("runs_that_met_a_failure", std::to_string(g_failedRuns[static_cast<int>(memory)]));
    ::testing::Test::RecordProperty("longest_call", std::to_string(g_longestCall));
}

TEST(MessageClassList, FindsTheJukeboxAdapterClassesAsAdapters)
{
    std::set<std::string> adapters;
    for (const ClassList::Class& c : ClassList::Classes()) {
        if (c.kind != ClassList::Kind::Adapter) continue;
        adapters.insert(c.name);
        EXPECT_EQ(c.ops.toNox, nullptr) << c.name;
        EXPECT_EQ(c.ops.fromNox, nullptr) << c.name;
        const MessagePtr m(c.ops.fresh());
        EXPECT_NE(m, nullptr) << c.name;
        EXPECT_EQ(Adapters().count(c.name), 1u) << c.name << " has no rules in the sweep";
    }
    EXPECT_EQ(adapters,
              (std::set<std::string>{"CTarselMessageFoundDatabaseGetMelodeckAdapterContent",
                                     "CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult",
                                     "CTarselMessageFoundDatabaseOperateMelodeckContentListSession",
                                     "CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult"}));
}

TEST(OutOfMemorySweep, EveryClassThroughFailedTaskAllocations) { SweepEveryClass(Memory::Task); }

TEST(OutOfMemorySweep, EveryClassThroughFailedOperatorNew) { SweepEveryClass(Memory::New); }

}  // namespace
