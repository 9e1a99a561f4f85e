// Narrow text in the calling thread's ANSI code page, the character set of its
// locale. UTF-8 and ISO-8859-1 take the Unicode transforms; any other character
// set takes the system's converters, which a pool keeps for the next conversion.
#include "CodePage.h"
#include "Unicode.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iconv.h>
#include <langinfo.h>
#include <pthread.h>
#include <sched.h>

#include <memory>
#include <new>

namespace Platform::CodePage {
namespace {

using internal::IsHighSurrogate;
using internal::IsLowSurrogate;
using internal::JoinSurrogates;
using internal::kReplacementCharacter;

// What a code page writes for a character it cannot represent.
constexpr char kDefaultCharacter = '?';

template <class S> S UpToNul(S text) { return text.substr(0, text.find(typename S::value_type{})); }

// How the thread's character set is converted.
enum class Charset { Utf8, Latin1, Other };

Charset Classify(const char* codeset)
{
    if (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0) return Charset::Utf8;
    // ASCII is the character set of the "C" and POSIX locales, for which the
    // platform has no ANSI code page of its own: ISO-8859-1 maps every byte.
    if (std::strcmp(codeset, "ANSI_X3.4-1968") == 0 || std::strcmp(codeset, "ISO-8859-1") == 0) return Charset::Latin1;
    return Charset::Other;
}

// ---- the system's converters and fork ---------------------------------------
//
// Opening and closing a converter takes a lock of the system's. A thread that
// forks while another holds it leaves the child a lock that nobody will
// release: the child would wait on it for good at its next opening or closing.
// So every opening and closing of ours holds this lock shared, and fork holds
// it exclusively from before the child is made until after (the handlers
// below): no thread of ours is inside the system's lock when a child is made.
// Shared holders do not wait on one another; a fork waits for those inside,
// and those that come after wait for the fork (writers first, so that
// conversions that keep opening cannot hold a fork off).
//
// The thread that forks may convert too, in the host's own fork handlers. The
// system runs prepare handlers in reverse order of registration and parent and
// child handlers in order, so the host's handlers registered before ours run
// while that thread holds the lock exclusively: its prepare handler after
// ours, its parent and child handlers before ours (in the child the lock still
// stands held by the parent's thread until our child handler starts it
// again). That thread, which is the child's only one under the same handle,
// already keeps every other thread of ours out of the system's lock: it opens
// and closes without taking the lock again, which would fail in the parent
// and wait for good in the child. g_forkingThread tells which thread that is.
// The host's handlers registered after ours run where no fork holds the lock,
// and take it shared like any conversion.
//
// A child also leaves the parked converters to the system: it closes none of
// the pairs it was born with, so that its exit cannot wait on the system's
// lock even when code other than ours held it at the fork. The pairs stay
// reachable, on a list that nothing reads.
//
// The handlers are registered from this library, so the system removes them
// when the library is unloaded. They are registered when it is loaded, before
// any conversion of ours can run, so a fork in the middle of the registration
// finds no lock of ours held and no opening under way. Without memory for them
// then, each opening tries again, with no lock around the registration (a
// child forked in the middle would inherit it held). Two threads may then both
// register them, which does no harm: the second prepare handler finds the lock
// held by its own thread, the second parent handler nothing to release. Only
// on that path can a fork that starts before the registration ends meet an
// opening that it does not hold off.
pthread_rwlock_t g_forkLock = PTHREAD_RWLOCK_WRITER_NONRECURSIVE_INITIALIZER_NP;
std::atomic<bool> g_forkHandlers{false};
// The thread that holds g_forkLock exclusively for a fork, from our prepare
// handler to our parent or child handler; none otherwise. Relaxed: a thread
// only asks whether it is itself, which it alone stores.
std::atomic<pthread_t> g_forkingThread{};

bool ThisThreadForks() { return pthread_equal(g_forkingThread.load(std::memory_order_relaxed), pthread_self()) != 0; }

// A lock call on g_forkLock fails only when the lock is not in the state this
// code put it in. Going on could let a child be made while a thread of ours is
// inside the system's lock, or hang a later fork for good: the process ends.
void LockCall(int result)
{
    if (result != 0) std::abort();
}

// Holds g_forkLock shared while it lives: around each opening and closing,
// except in the thread that holds it exclusively for a fork.
class SystemConverterCall {
public:
    SystemConverterCall() : shared_(!ThisThreadForks())
    {
        if (shared_) LockCall(pthread_rwlock_rdlock(&g_forkLock));
    }
    ~SystemConverterCall()
    {
        if (shared_) LockCall(pthread_rwlock_unlock(&g_forkLock));
    }
    SystemConverterCall(const SystemConverterCall&) = delete;
    SystemConverterCall& operator=(const SystemConverterCall&) = delete;

private:
    const bool shared_;
};

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

constexpr std::size_t kCacheLine = 64;

// Converters for one character set, both ways, opened together. Aligned to a
// cache line, so that pairs used on different CPUs share none, and so that the
// pool can keep a number in the low bits of a pair's address.
struct alignas(kCacheLine) ConverterPair {
    std::string codeset;
    iconv_t toUtf16 = kNoConverter;
    iconv_t fromUtf16 = kNoConverter;
    ConverterPair* nextLeft = nullptr;  // on the list of pairs left to the system
    ConverterPair() = default;
    ConverterPair(const ConverterPair&) = delete;
    ConverterPair& operator=(const ConverterPair&) = delete;
    ~ConverterPair()
    {
        if (toUtf16 == kNoConverter && fromUtf16 == kNoConverter) return;
        const SystemConverterCall call;
        if (toUtf16 != kNoConverter) iconv_close(toUtf16);
        if (fromUtf16 != kNoConverter) iconv_close(fromUtf16);
    }
    // 0, or why the character set's converters cannot be had, as an errno
    // value. Out of memory throws std::bad_alloc where the system says so; it
    // may also say EINVAL when memory ran out while it loaded the converter.
    int Open(const char* name);

private:
    static int Failed(int error)
    {
        if (error == ENOMEM) throw std::bad_alloc();
        return error;
    }
};

// The converters that no conversion is using, shared by every thread: a
// conversion takes a pair for its character set from here, or opens one, and
// parks it again when it is done; a pair that finds no free slot is closed.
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
// by CPU: one cache line of slots (eight) per CPU. A thread takes a pair from the
// line of the CPU it runs on (sched_getcpu) and parks it there again, so
// threads on different CPUs write different lines and none waits on another's.
// Eight are as many pairs as one CPU needs when the threads it runs in turn
// were each stopped in the middle of a conversion, in one character set or two.
// Only when its line has no pair of its character set does a thread look in the
// other lines, and only when they have none either does it open one. Likewise a
// pair goes to another line only when its own has no free slot, and is closed
// only when no line has one.
//
// A slot holds a pair's address with its character set's number in the low six
// bits (1 to 63, a hash of its name): a thread tells the pairs it can use without
// reading one that another thread may take and close. Two names may share a
// number: a pair taken under another name is parked again.
//
// Slots are atomic words, taken and filled by exchange: no lock. Constant-
// initialised and without a destructor, so that the slots are there for as
// long as the code is.
class ConverterPool {
public:
    static unsigned NumberOf(const char* codeset)
    {
        std::uint32_t hash = 2166136261u;  // FNV-1a
        for (const char* c = codeset; *c; ++c) hash = (hash ^ static_cast<unsigned char>(*c)) * 16777619u;
        return hash % kNumberMask + 1;
    }
    // A pair for `codeset`, whose number is `number`, that no other thread
    // uses; null when there is none.
    ConverterPair* Take(const char* codeset, unsigned number)
    {
        const unsigned home = Home();
        for (unsigned n = 0; n < kCpuLines; ++n) {
            for (std::atomic<std::uintptr_t>& slot : lines_[(home + n) % kCpuLines].slots) {
                std::uintptr_t word = slot.load(std::memory_order_relaxed);
                if ((word & kNumberMask) != number || !slot.compare_exchange_strong(word, 0)) continue;
                ConverterPair* pair = PairOf(word);
                if (pair->codeset == codeset) return pair;
                if (!Park(pair, number)) return nullptr;  // another name's, and no slot for it: closed
            }
        }
        return nullptr;
    }
    // Parks `pair`, whose number is `number`, in a free slot; false when there
    // is none (the pool was closed, or every slot holds a pair), and then the
    // pair is closed.
    bool Park(ConverterPair* pair, unsigned number) noexcept
    {
        const std::uintptr_t word = reinterpret_cast<std::uintptr_t>(pair) | number;
        const unsigned home = Home();
        for (unsigned n = 0; n < kCpuLines; ++n) {
            for (std::atomic<std::uintptr_t>& slot : lines_[(home + n) % kCpuLines].slots) {
                std::uintptr_t free = 0;
                if (slot.load(std::memory_order_relaxed) == 0 && slot.compare_exchange_strong(free, word)) return true;
            }
        }
        delete pair;
        return false;
    }
    // Closes every pair parked, and every slot for good.
    void Close() noexcept
    {
        for (Line& line : lines_) {
            for (std::atomic<std::uintptr_t>& slot : line.slots) {
                const std::uintptr_t word = slot.exchange(kClosed);
                if ((word & kNumberMask) != 0) delete PairOf(word);
            }
        }
    }
    // In a child just forked, alone: the parked pairs go to `left`, never to be
    // used or closed. Slots closed stay closed.
    void LeaveToSystem(ConverterPair*& left) noexcept
    {
        for (Line& line : lines_) {
            for (std::atomic<std::uintptr_t>& slot : line.slots) {
                const std::uintptr_t word = slot.load(std::memory_order_relaxed);
                if ((word & kNumberMask) == 0) continue;
                slot.store(0, std::memory_order_relaxed);
                ConverterPair* pair = PairOf(word);
                pair->nextLeft = left;
                left = pair;
            }
        }
    }

private:
    static constexpr std::uintptr_t kNumberMask = alignof(ConverterPair) - 1;
    static_assert(kNumberMask == 63);
    // A slot for good out of use: no pair's address, and no number.
    static constexpr std::uintptr_t kClosed = ~kNumberMask;
    static constexpr unsigned kCpuLines = 64;  // one line per CPU; CPUs beyond share them
    static constexpr std::size_t kSlotsPerLine = kCacheLine / sizeof(std::atomic<std::uintptr_t>);
    static ConverterPair* PairOf(std::uintptr_t word) { return reinterpret_cast<ConverterPair*>(word & ~kNumberMask); }
    static unsigned Home()
    {
        const int cpu = sched_getcpu();
        return cpu < 0 ? 0 : static_cast<unsigned>(cpu) % kCpuLines;
    }
    struct alignas(kCacheLine) Line {
        std::atomic<std::uintptr_t> slots[kSlotsPerLine];
    };
    Line lines_[kCpuLines]{};
};

constinit ConverterPool g_converters;
// The pairs that a child was born with and never closes (see the fork note
// above). They stay on this list, rather than being dropped, so that they are
// memory held on purpose: a leak check at the child's exit reports the blocks
// that nothing reaches, which these are not.
constinit ConverterPair* g_leftToSystem = nullptr;

// The pool's pairs are closed when the library is unloaded or the process ends.
struct CloseConvertersAtUnload {
    ~CloseConvertersAtUnload() { g_converters.Close(); }
} const kCloseConverters;

void BeforeFork()
{
    if (ThisThreadForks()) return;  // registered twice
    LockCall(pthread_rwlock_wrlock(&g_forkLock));
    g_forkingThread.store(pthread_self(), std::memory_order_relaxed);
}
void AfterForkInParent()
{
    if (!ThisThreadForks()) return;  // registered twice
    g_forkingThread.store(pthread_t{}, std::memory_order_relaxed);
    LockCall(pthread_rwlock_unlock(&g_forkLock));
}
void AfterForkInChild()
{
    // The lock is held by the thread that forked, which is this one under
    // another thread identity: it starts again unheld.
    g_forkLock = PTHREAD_RWLOCK_WRITER_NONRECURSIVE_INITIALIZER_NP;
    g_forkingThread.store(pthread_t{}, std::memory_order_relaxed);
    g_converters.LeaveToSystem(g_leftToSystem);
}

// Registers the fork handlers unless they are; false without memory for them
// (ENOMEM, the only failure).
bool WatchForks()
{
    if (g_forkHandlers.load(std::memory_order_acquire)) return true;
    if (pthread_atfork(BeforeFork, AfterForkInParent, AfterForkInChild) != 0) return false;
    g_forkHandlers.store(true, std::memory_order_release);
    return true;
}

struct WatchForksAtLoad {
    WatchForksAtLoad() { WatchForks(); }
} const kWatchForks;

int ConverterPair::Open(const char* name)
{
    codeset = name;
    if (!WatchForks()) throw std::bad_alloc();
    const SystemConverterCall call;
    toUtf16 = iconv_open("UTF-16LE", name);
    if (toUtf16 == kNoConverter) return Failed(errno);
    fromUtf16 = iconv_open(name, "UTF-16LE");
    if (fromUtf16 == kNoConverter) return Failed(errno);
    return 0;
}

// A pair taken from the pool or opened, parked again when the conversion is done.
struct ParkPair {
    unsigned number;
    void operator()(ConverterPair* pair) const noexcept { g_converters.Park(pair, number); }
};
using ConverterLease = std::unique_ptr<ConverterPair, ParkPair>;

// Converters for `codeset` that this conversion alone uses until it gives them
// back, or null with the reason they cannot be had in `error`.
ConverterLease TakePair(const char* codeset, int& error)
{
    error = 0;
    const unsigned number = ConverterPool::NumberOf(codeset);
    if (ConverterPair* pair = g_converters.Take(codeset, number)) return ConverterLease(pair, {number});
    auto opened = std::make_unique<ConverterPair>();
    error = opened->Open(codeset);
    if (error != 0) return ConverterLease(nullptr, {number});
    return ConverterLease(opened.release(), {number});
}

// Converts `text` with `cd` and appends it to `out`, which gets `room` bytes
// more to start with and grows when that is not enough. Where the converter
// meets a sequence it cannot take (invalid, unrepresentable, or cut short at
// the end), `replacement` is written and conversion goes on `skip` bytes
// further. A converter may hold a character back to see whether the next one
// combines with it: it is asked for that character before each replacement and
// at the end, so nothing is lost and everything stays in order.
void Recode(iconv_t cd, std::string_view text, std::string& out, std::size_t room, std::string_view replacement,
            std::size_t (*skip)(const char* in, std::size_t left))
{
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::size_t used = out.size();
    out.resize(used + room);
    // One call of the converter on the input (null: flush), growing the output
    // as it asks; false when it stopped at a sequence it cannot take.
    auto convert = [&](char** in, std::size_t* left) {
        for (;;) {
            char* dst = out.data() + used;
            std::size_t dstLeft = out.size() - used;
            const std::size_t done = iconv(cd, in, left, &dst, &dstLeft);
            used = out.size() - dstLeft;
            if (done != static_cast<std::size_t>(-1)) return true;
            if (errno != E2BIG) return false;
            out.resize(out.size() * 2 + 16);
        }
    };
    char* in = const_cast<char*>(text.data());
    std::size_t left = text.size();
    while (!convert(&in, &left) && left > 0) {
        convert(nullptr, nullptr);
        if (out.size() - used < replacement.size()) out.resize(used + replacement.size() + left * 2);
        std::memcpy(out.data() + used, replacement.data(), replacement.size());
        used += replacement.size();
        const std::size_t n = std::min(skip(in, left), left);
        in += n;
        left -= n;
    }
    convert(nullptr, nullptr);
    out.resize(used);
}

// U+FFFD as the system's converter to UTF-16LE writes it.
constexpr char kReplacementUtf16Le[] = {static_cast<char>(kReplacementCharacter & 0xFF),
                                        static_cast<char>(kReplacementCharacter >> 8)};

// The UTF-16 unit of the two little-endian bytes at `in`.
char32_t Utf16LeUnit(const char* in)
{
    return static_cast<unsigned char>(in[0]) | (static_cast<unsigned char>(in[1]) << 8);
}

// Where the converter from a character set stops at a sequence it cannot take,
// one byte is skipped: the converter does not tell how long the sequence is.
std::size_t SkipByte(const char*, std::size_t) { return 1; }

// Where the converter to a character set stops at a character it cannot
// represent, that character is skipped: a pair, or any other unit alone, of
// the `left` bytes of UTF-16LE at `in`.
std::size_t SkipUtf16Character(const char* in, std::size_t left)
{
    const bool pair = left >= 4 && IsHighSurrogate(Utf16LeUnit(in)) && IsLowSurrogate(Utf16LeUnit(in + 2));
    return pair ? 4 : 2;
}

// A Unicode tag character (U+E0000 to U+E007F), which the system's converters
// drop without a word where the character set lacks it, as a pair at `i`.
bool IsTagPair(std::u16string_view text, std::size_t i)
{
    constexpr char32_t kFirstTag = 0xE0000, kTags = 0x80;
    return i + 1 < text.size() && IsHighSurrogate(text[i]) && IsLowSurrogate(text[i + 1]) &&
           JoinSurrogates(text[i], text[i + 1]) - kFirstTag < kTags;
}

int IconvToUtf16(std::string_view text, std::u16string& out)
{
    int error = 0;
    const ConverterLease conv = TakePair(nl_langinfo(CODESET), error);
    if (!conv) return error;
    std::string bytes;
    // A byte of a single- or multi-byte character set rarely gives more than two
    // UTF-16 units; the buffer grows where it does.
    Recode(conv->toUtf16,
           text,
           bytes,
           text.size() * 2 * sizeof(char16_t),
           std::string_view(kReplacementUtf16Le, sizeof kReplacementUtf16Le),
           SkipByte);
    out.resize(bytes.size() / sizeof(char16_t));
    for (std::size_t k = 0; k < out.size(); ++k) out[k] = static_cast<char16_t>(Utf16LeUnit(&bytes[2 * k]));
    return 0;
}

int IconvFromUtf16(std::u16string_view text, std::string& out)
{
    int error = 0;
    const ConverterLease conv = TakePair(nl_langinfo(CODESET), error);
    if (!conv) return error;
    std::string source(text.size() * sizeof(char16_t), '\0');
    for (std::size_t k = 0; k < text.size(); ++k) {
        source[2 * k] = static_cast<char>(text[k] & 0xFF);
        source[2 * k + 1] = static_cast<char>(text[k] >> 8);
    }
    // Units `from` to `to`, with room for the character set's longest sequence
    // per unit.
    auto recode = [&](std::size_t from, std::size_t to) {
        Recode(conv->fromUtf16,
               std::string_view(source).substr(2 * from, 2 * (to - from)),
               out,
               (to - from) * MB_LEN_MAX,
               std::string_view(&kDefaultCharacter, 1),
               SkipUtf16Character);
    };
    out.clear();
    // The text between tag characters goes in one piece; a tag character alone,
    // and where it comes out as nothing, the character set lacks it: '?'.
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (!IsTagPair(text, i)) continue;
        recode(start, i);
        const std::size_t before = out.size();
        recode(i, i + 2);
        if (out.size() == before) out += kDefaultCharacter;
        start = ++i + 1;
    }
    recode(start, text.size());
    return 0;
}

}  // namespace

int AnsiToUtf16(std::string_view text, std::u16string& out)
{
    text = UpToNul(text);
    switch (Classify(nl_langinfo(CODESET))) {
    case Charset::Utf8: {
        std::wstring wide(text.size(), L'\0');
        wide.resize(Utf8ToWide(text, wide.data()));
        out.resize(wide.size() * kUtf16PerWide);
        out.resize(WideToUtf16(wide, out.data(), out.size()).written);
        return 0;
    }
    case Charset::Latin1:
        out.resize(text.size());
        out.resize(Latin1ToUtf16(text, out.data()));
        return 0;
    case Charset::Other:
        break;
    }
    const int error = IconvToUtf16(text, out);
    if (error != 0) out.clear();
    return error;
}

int Utf16ToAnsi(std::u16string_view text, std::string& out)
{
    text = UpToNul(text);
    switch (Classify(nl_langinfo(CODESET))) {
    case Charset::Utf8:
        out.resize(text.size() * 3);
        out.resize(internal::Utf16ToUtf8(text, kDefaultCharacter, out.data()));
        return 0;
    case Charset::Latin1:
        out.resize(text.size());
        out.resize(Utf16ToLatin1(text, out.data()));
        return 0;
    case Charset::Other:
        break;
    }
    const int error = IconvFromUtf16(text, out);
    if (error != 0) out.clear();
    return error;
}

}  // namespace Platform::CodePage
