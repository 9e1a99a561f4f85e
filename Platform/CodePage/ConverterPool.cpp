// The pool of open converters, shared by every thread: a conversion takes a
// pair for its character set from here, or opens one, and parks it again when
// it is done; a pair that finds no free slot is closed. Pairs stay open
// otherwise until the library is unloaded or the process ends, so that
// openings and closings, which take a lock of the system's, are rare.
//
// Nothing is kept per thread, so no code of this library runs when a thread
// ends, and a thread's end cannot meet the library's unloading; nothing that a
// thread needs goes away with the library's static objects at exit. When the
// library goes (dlclose, or exit), its pairs are closed and the slots with
// them: a thread that converts after that, as at exit, opens a pair and closes
// it again. No thread holds a pair between conversions, so none is lost when
// the library goes while threads live. (A thread_local cache would break
// these: the system allocates a loaded library's thread-local storage at a
// thread's first touch and ends the process when it has no memory for it,
// and a thread_local object's destructor keeps the library loaded. A
// thread-specific key's destructor runs this library's code at a thread's end.)
//
// So that threads convert as fast together as alone, the slots are laid out
// by CPU: one cache line of slots (eight) per CPU. A thread takes a pair from
// the line of the CPU it runs on (sched_getcpu) and parks it there again, so
// threads on different CPUs write different lines and none waits on
// another's. Eight are as many pairs as one CPU needs when the threads it runs
// in turn were each stopped in the middle of a conversion, in one character
// set or two. Only when its line has no pair of its character set does a
// thread look in the other lines, and only when they have none either does it
// open one. Likewise a pair goes to another line only when its own has no free
// slot, and is closed only when no line has one.
//
// A pair of a single-byte set, which converts through its tables once they
// are built (CharsetTables.cpp), leaves the pool when it is given back: it is
// kept open beside it, and closed with it, not at once. Closing a pair may
// unload the system's module of its character set, and a child forked while
// that is under way finds the C library's locks held for good: even its exit
// would wait. So pairs are closed as rarely as before the tables. A pair
// parked in a thread's own line whose set is known to take converters
// converts at once, with no look-up of its set.
//
// A slot holds a pair's address with its character set's number in the low six
// bits (1 to 63, a hash of its key, CharsetTables.h): a thread tells the pairs
// it can use without reading one that another thread may take and close. Two
// names may share a number: a pair taken under another name is parked again.
//
// Slots are atomic words, taken and filled by exchange: no lock. Constant-
// initialised and without a destructor, so that the slots are there for as
// long as the code is.
//
// A child inherits the pool as its parent left it and converts with the pairs
// in it. A child that may not close a converter (SystemConverters.cpp) keeps
// each pair that it would close open on a list, reachable, so that a leak
// check at its exit counts it as memory held on purpose.
#include "ConverterPool.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <sched.h>

namespace Platform::CodePage::internal {
namespace {

constexpr std::size_t kCacheLine = 64;
static_assert(alignof(ConverterPair) == kCacheLine && CharsetName::kNumbers == kCacheLine);

class ConverterPool {
public:
    // The line of the CPU that the calling thread runs on.
    static unsigned Home()
    {
        const int cpu = sched_getcpu();
        return cpu < 0 ? 0 : static_cast<unsigned>(cpu) % kCpuLines;
    }
    // A pair for the character set `name` that no other thread uses, looked
    // for in `lines` lines from the line `home` on; null when there is none.
    ConverterPair* Take(const CharsetName& name, unsigned home, unsigned lines = kCpuLines) noexcept
    {
        for (unsigned n = 0; n < lines; ++n) {
            for (std::atomic<std::uintptr_t>& slot : lines_[(home + n) % kCpuLines].slots) {
                std::uintptr_t word = slot.load(std::memory_order_relaxed);
                if ((word & kNumberMask) != name.number || !slot.compare_exchange_strong(word, 0)) continue;
                ConverterPair* pair = PairOf(word);
                if (name.Is(pair->codeset, pair->key)) return pair;
                if (!Park(pair, home)) return nullptr;  // another name's, and no slot for it: closed
            }
        }
        return nullptr;
    }
    // Parks `pair` in a free slot, looked for from the line `home` on; false
    // when there is none (the pool was closed, or every slot holds a pair), and
    // then the pair is closed.
    bool Park(ConverterPair* pair, unsigned home) noexcept
    {
        const std::uintptr_t word = reinterpret_cast<std::uintptr_t>(pair) | pair->number;
        for (unsigned n = 0; n < kCpuLines; ++n) {
            for (std::atomic<std::uintptr_t>& slot : lines_[(home + n) % kCpuLines].slots) {
                std::uintptr_t free = 0;
                if (slot.load(std::memory_order_relaxed) == 0 && slot.compare_exchange_strong(free, word)) return true;
            }
        }
        Close(pair);
        return false;
    }
    // Closes `pair` and frees it, or, where it may not be closed, keeps it.
    void Close(ConverterPair* pair) noexcept
    {
        if (CloseSystemConverters(pair->converters)) {
            delete pair;
            return;
        }
        Push(kept_, pair);
    }
    // Keeps `pair` open off the pool until the pool is closed, or closes it
    // where the pool is closed already.
    void Retire(ConverterPair* pair) noexcept
    {
        if (!Push(retired_, pair)) Close(pair);
    }
    // Closes every pair parked or retired, and every slot for good.
    void Close() noexcept
    {
        for (Line& line : lines_) {
            for (std::atomic<std::uintptr_t>& slot : line.slots) {
                const std::uintptr_t word = slot.exchange(kClosed);
                if ((word & kNumberMask) != 0) Close(PairOf(word));
            }
        }
        const std::uintptr_t retired = retired_.exchange(kClosedList, std::memory_order_acquire);
        for (ConverterPair* pair = retired == kClosedList ? nullptr : reinterpret_cast<ConverterPair*>(retired);
             pair;) {
            ConverterPair* const next = pair->nextKept;
            Close(pair);
            pair = next;
        }
    }

private:
    static constexpr std::uintptr_t kNumberMask = kCacheLine - 1;
    // A slot for good out of use: no pair's address, and no number.
    static constexpr std::uintptr_t kClosed = ~kNumberMask;
    static constexpr unsigned kCpuLines = 64;  // one line per CPU; CPUs beyond share them
    static constexpr std::size_t kSlotsPerLine = kCacheLine / sizeof(std::atomic<std::uintptr_t>);
    static ConverterPair* PairOf(std::uintptr_t word) { return reinterpret_cast<ConverterPair*>(word & ~kNumberMask); }
    // Puts `pair` in front of `list`, linked by nextKept; false where the list
    // is closed.
    static bool Push(std::atomic<std::uintptr_t>& list, ConverterPair* pair) noexcept
    {
        std::uintptr_t head = list.load(std::memory_order_relaxed);
        do {
            if (head == kClosedList) return false;
            pair->nextKept = reinterpret_cast<ConverterPair*>(head);
        } while (!list.compare_exchange_weak(
            head, reinterpret_cast<std::uintptr_t>(pair), std::memory_order_release, std::memory_order_relaxed));
        return true;
    }
    struct alignas(kCacheLine) Line {
        std::atomic<std::uintptr_t> slots[kSlotsPerLine];
    };
    // The retired pairs' list once the pool is closed: no pair's address.
    static constexpr std::uintptr_t kClosedList = 1;
    Line lines_[kCpuLines]{};
    std::atomic<std::uintptr_t> kept_{0};     // the pairs that may not be closed, never closed
    std::atomic<std::uintptr_t> retired_{0};  // the pairs of sets that have tables, until the pool is closed
};

constinit ConverterPool g_pool;

// The pool's pairs are closed when the library is unloaded or the process ends.
struct ClosePoolAtUnload {
    ~ClosePoolAtUnload() { g_pool.Close(); }
} const kClosePool;

}  // namespace

ConverterPair* TakeParked(const CharsetName& name) noexcept
{
    const unsigned home = ConverterPool::Home();
    ConverterPair* pair = g_pool.Take(name, home, 1);
    if (pair) pair->home = home;
    return pair;
}

ConverterPair* TakeConverters(const CharsetName& name, int& error)
{
    error = 0;
    const unsigned home = ConverterPool::Home();
    if (ConverterPair* pair = g_pool.Take(name, home)) {
        pair->home = home;
        return pair;
    }
    auto opened = std::make_unique<ConverterPair>();
    opened->codeset = name.name;
    opened->key = name.key;
    opened->number = name.number;
    opened->home = home;
    error = OpenSystemConverters(name.name, opened->converters);
    return error == 0 ? opened.release() : nullptr;
}

void GiveBack(ConverterPair* pair) noexcept
{
    if (pair->set == ConverterPair::Set::HasTables) g_pool.Retire(pair);
    else g_pool.Park(pair, pair->home);
}

}  // namespace Platform::CodePage::internal
