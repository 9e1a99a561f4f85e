// Every message class through every failure of the task allocator: for each
// type its header names, -1 and a type no class knows, the Nth task allocation
// fails for N = 1, 2, ... through GetMessageInfo, SetMessageInfo, CopyTo,
// ConvertToNox and ConvertFromNox, until the call no longer meets a failure.
// Nothing leaks and nothing crashes, each call leaves what it wrote before the
// failure, and only a failed field ends GetMessageInfo with E_OUTOFMEMORY.
#include "MessageCatalogue.h"
#include "MessageTestDriver.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <set>
#include <span>

using namespace TestDriver;
namespace TaskMemory = Platform::TaskMemory;

namespace {

// More steps than any call makes allocations: a call that still fails after
// this many is reported instead of looping on.
constexpr long kMaxSteps = 10000;

using MessagePtr = std::unique_ptr<Tarsel::CTarselMessage>;

// A message of the class with its type set through key 0, as a receiver sets it.
MessagePtr OfType(const Catalogue::Class& c, long type)
{
    MessagePtr m(c.ops.fresh());
    OwnedBag bag;
    bag.info.AddLongValue(0, type);
    if (dynamic_cast<Tarsel::CTarselMessageResultTypes*>(m.get())) {
        bag.info.AddLongValue(1, 0);
        bag.info.AddStringValue(2, "");
    }
    m->SetMessageInfo(bag.info);
    return m;
}

// Values for a field that take memory: a text for a single text, two elements
// for a list. A list's element kind does not show in an empty list's entry, so
// each kind is offered in turn.
using Offer = void (*)(Tarsel::CMessageInfo&, long key);
const Offer kTextOffers[] = {
    [](Tarsel::CMessageInfo& b, long k) { b.AddWStringValue(k, L"t\u00e9xt \U0001F3B5"); },
};
const Offer kListOffers[] = {
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddWStringVector(k, {L"one", L"tw\u00f6"});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddLongVector(k, {1, -2});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddULongVector(k, {1, 2});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddBoolVector(k, {true, false});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddFloatVector(k, {0.5f, 1.5f});
    },
    [](Tarsel::CMessageInfo& b, long k) {
        b.AddDoubleVector(k, {0.25, 2.5});
    },
};

// The message of the type with its texts and lists filled, so that the calls
// swept also allocate for the elements. The bag shows the fields the type
// carries; an offered entry goes first, since a read takes the first entry
// with its key.
MessagePtr Filled(const Catalogue::Class& c, long type)
{
    MessagePtr m = OfType(c, type);
    for (const BagEntry& e : BagOf(*m)) {
        if (e.key < 10 || (!e.values.empty() && !(e.vt == VT_BSTR && e.values.size() == 1))) continue;
        const auto offers =
            e.values.empty() ? std::span<const Offer>(kListOffers) : std::span<const Offer>(kTextOffers);
        for (Offer offer : offers) {
            OwnedBag bag;
            std::string name;
            offer(bag.info, e.key);
            m->GetMessageInfo(bag.info, name);
            MessagePtr trial(c.ops.fresh());
            if (trial->SetMessageInfo(bag.info) != S_OK) continue;
            const std::vector<BagEntry> now = BagOf(*trial);
            auto entry = std::find_if(now.begin(), now.end(), [&](const BagEntry& x) { return x.key == e.key; });
            if (entry != now.end() && entry->values != e.values) {
                m = std::move(trial);
                break;
            }
        }
    }
    return m;
}

// What one call gave: its result code and the bag of the message it left.
struct Outcome {
    long hr = S_OK;
    std::vector<BagEntry> bag;
    bool operator==(const Outcome&) const = default;
};

// Makes the nth task allocation from now fail while it lives, and no
// allocation after it: what a call left is then read with memory to spare.
struct Failing {
    explicit Failing(long n) { TaskMemory::FailAllocation(n); }
    ~Failing() { TaskMemory::FailAllocation(0); }
    Failing(const Failing&) = delete;
};

// Runs call(n), which makes its call under Failing(n), for n = 1, 2, ...,
// until it gives the outcome of a run without failures; check judges every
// outcome short of that. Each run must free all the task memory it took.
// Returns the n at which the call first went through, 0 when it never did.
template <class Call, class Check> long SweepCall(const char* what, const Outcome& clean, Call call, Check check)
{
    SCOPED_TRACE(what);
    if (::testing::Test::HasFailure()) return 0;  // after the first failure, nothing more to learn
    for (long n = 1; n <= kMaxSteps; ++n) {
        const long before = TaskMemory::LiveBlocks();
        Outcome got;
        try {
            got = call(n);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "allocation " << n << " failing threw " << e.what();
            return 0;
        } catch (...) {
            ADD_FAILURE() << "allocation " << n << " failing threw";
            return 0;
        }
        EXPECT_EQ(TaskMemory::LiveBlocks(), before) << "allocation " << n << " failing leaked task memory";
        if (got == clean) return n;
        check(n, got);
        if (::testing::Test::HasFailure()) return 0;
    }
    ADD_FAILURE() << "still failing after " << kMaxSteps << " allocations";
    return 0;
}

void ExpectOutOfMemory(long n, const Outcome& got)
{
    EXPECT_EQ(got.hr, E_OUTOFMEMORY) << "allocation " << n << " failing";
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

bool StartsWith(const std::vector<BagEntry>& whole, const std::vector<BagEntry>& start)
{
    return start.size() <= whole.size() && std::equal(start.begin(), start.end(), whole.begin());
}

// What GetMessageInfo leaves when an allocation fails: the type, result code
// and result string stop at the first that cannot be added, and that failure is
// ignored; a field that cannot be added ends the call with E_OUTOFMEMORY, the
// fields before it written.
void ExpectPartialBag(long n, const Outcome& got, const Outcome& clean)
{
    SCOPED_TRACE("allocation " + std::to_string(n) + " failing gave " + ::testing::PrintToString(got.bag));
    const BagParts have = Split(got.bag), all = Split(clean.bag);
    EXPECT_TRUE(StartsWith(all.own, have.own));
    EXPECT_TRUE(StartsWith(all.fields, have.fields));
    EXPECT_EQ(got.hr, have.fields.size() < all.fields.size() ? E_OUTOFMEMORY : clean.hr);
}

void SweepType(const Catalogue::Class& c, long type, Host::Machine& machine)
{
    SCOPED_TRACE("type " + std::to_string(type));
    const MessagePtr m = Filled(c, type);
    std::string name;

    // GetMessageInfo.
    Outcome clean;
    {
        OwnedBag bag;
        clean.hr = m->GetMessageInfo(bag.info, name);
        clean.bag = Entries(bag.info);
    }
    const long through = SweepCall(
        "GetMessageInfo",
        clean,
        [&](long n) {
            OwnedBag bag;
            Outcome got;
            {
                Failing failing(n);
                got.hr = m->GetMessageInfo(bag.info, name);
            }
            got.bag = Entries(bag.info);
            return got;
        },
        [&](long n, const Outcome& got) { ExpectPartialBag(n, got, clean); });
    // Each entry takes a value array and a grown entry array, so every one
    // of them has met a failure before the call went through.
    if (through) {
        EXPECT_GT(through, static_cast<long>(2 * clean.bag.size()));
    }

    // SetMessageInfo from that bag, into a fresh message.
    OwnedBag written;
    m->GetMessageInfo(written.info, name);
    auto readBag = [&](long n) {
        MessagePtr fresh(c.ops.fresh());
        Outcome got;
        {
            Failing failing(n);
            got.hr = fresh->SetMessageInfo(written.info);
        }
        got.bag = BagOf(*fresh);
        return got;
    };
    SweepCall("SetMessageInfo", readBag(0), readBag, ExpectOutOfMemory);

    // CopyTo.
    auto copy = [&](long n) {
        Tarsel::CTarselMessage* out = nullptr;
        {
            Failing failing(n);
            m->CopyTo(&out);
        }
        MessagePtr owned(out);
        Outcome got;
        got.hr = out ? S_OK : E_POINTER;
        if (out) got.bag = BagOf(*out);
        return got;
    };
    SweepCall(
        "CopyTo", copy(0), copy, [](long n, const Outcome&) { ADD_FAILURE() << "allocation " << n << " failing"; });

    // ConvertToNox, then ConvertFromNox of what it built into a fresh message.
    Host::Value built;
    auto toScript = [&](long n) {
        Host::Value out;
        machine.Call([&] {
            zkSlotRecord object;
            {
                Failing failing(n);
                object = c.ops.toNox(*m, machine.the());
            }
            out = machine.Inspect(object);
        });
        return out;
    };
    built = toScript(0);
    SweepCall(
        "ConvertToNox",
        Outcome{},
        [&](long n) {
            Outcome got;
            if (!(toScript(n) == built)) got.hr = E_FAIL;
            return got;
        },
        [](long n, const Outcome&) { ADD_FAILURE() << "allocation " << n << " failing changed the object"; });
    auto fromScript = [&](long n) {
        MessagePtr fresh(c.ops.fresh());
        machine.Call([&] {
            zkSlotRecord object = machine.Make(built);
            Failing failing(n);
            c.ops.fromNox(*fresh, machine.the(), object);
        });
        Outcome got;
        got.bag = BagOf(*fresh);
        return got;
    };
    SweepCall("ConvertFromNox", fromScript(0), fromScript, [](long n, const Outcome&) {
        ADD_FAILURE() << "allocation " << n << " failing changed the message";
    });
    machine.Collect();
}

TEST(MessageCatalogue, FindsTheJukeboxAdapterClassesAsAdapters)
{
    std::set<std::string> adapters;
    for (const Catalogue::Class& c : Catalogue::Classes()) {
        if (c.kind != Catalogue::Kind::Adapter) continue;
        adapters.insert(c.name);
        EXPECT_EQ(c.ops.toNox, nullptr) << c.name;
        EXPECT_EQ(c.ops.fromNox, nullptr) << c.name;
        const std::unique_ptr<Tarsel::CTarselMessage> m(c.ops.fresh());
        EXPECT_NE(m, nullptr) << c.name;
    }
    EXPECT_EQ(adapters,
              (std::set<std::string>{"CTarselMessageFoundDatabaseGetMelodeckAdapterContent",
                                     "CTarselMessageFoundDatabaseGetMelodeckAdapterContentResult",
                                     "CTarselMessageFoundDatabaseOperateMelodeckContentListSession",
                                     "CTarselMessageFoundDatabaseOperateMelodeckContentListSessionResult"}));
}

TEST(OutOfMemorySweep, EveryClassFoundInTheSources)
{
    // A sweep that finds nothing proves nothing: the library has hundreds.
    ASSERT_GT(Catalogue::Classes().size(), 300u);
    Host::Machine machine;
    for (const std::string& constructor : Catalogue::Constructors()) machine.DefineConstructor(constructor);
    std::set<std::string> names;
    for (const Catalogue::Class& c : Catalogue::Classes()) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(names.insert(c.name).second) << "declared twice";
        if (c.kind == Catalogue::Kind::Adapter) continue;  // they follow rules of their own
        for (std::size_t i = 0; i < c.typeCount && !HasFailure(); ++i) SweepType(c, c.types[i], machine);
        if (HasFailure()) return;  // the first class that fails is enough to read
    }
}

}  // namespace
