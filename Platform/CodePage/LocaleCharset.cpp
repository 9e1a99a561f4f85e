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
#include <linux/futex.h>
#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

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
// Opening and closing a converter takes a lock of the system's, which fork
// does not reset: a child made while another thread holds it would wait on it
// for good at its next opening or closing. So no opening or closing of ours
// may be under way when the child is made, and yet no conversion may wait for
// a fork: the host's prepare handlers that the system runs after ours (those
// registered before ours) may wait for the host's threads, which may be
// converting, and its handlers on either side may convert on threads they
// start and wait for.
//
// A fork closes the gate below in our prepare handler, waits for the openings
// and closings that passed it, and opens it again in our parent or child
// handler. An opening or closing that finds the gate closed does not wait for
// the fork: it holds the system's lock of its list of open streams instead,
// which the system's fork takes after every prepare handler has run and before
// it makes the child, and which it releases in the parent and resets in the
// child before it runs the parent or child handlers. Such an opening is done
// before the child is made, or starts after it is made; the host's handlers
// run unhindered either way. (The fork takes the stream lock only when the
// process had threads as it began: before that, no thread of ours can be
// opening, unless a prepare handler of the host started one and left it.)
//
// The stream lock is taken only in a fork's window, so that an opening never
// waits for its other holders otherwise; and only once the openings that
// passed the gate are done, so that none of ours holds it while another of
// ours loads the system's converter list (which reads files through streams,
// under the lock). An opening that holds it may wait for memory: the system's
// allocator locks itself for a fork after the stream lock, but an allocator
// that replaces it and locks itself in a prepare handler registered before
// ours would make the fork wait for the opening, and the opening for the
// allocator (the limit CodePage.h states).
//
// The thread that forks runs the host's handlers registered before ours while
// the gate is closed, and opens and closes as it pleases: nothing of its own is
// under way when it makes the child. g_forkingThread tells which thread that is
// (in the child, the child's only thread, which has the same identity). A
// handler of the host may fork again: our handlers then run again on the same
// thread, and only the outermost fork opens the gate. Two threads that fork at
// once take turns: the second waits in our prepare handler, where it holds
// nothing of ours, until the first has ended.
//
// A child also leaves the parked converters to the system: it closes none of
// the pairs it was born with, so that its exit cannot wait on the system's
// lock even when code other than ours held it at the fork. The pairs stay
// reachable, on a list that nothing reads.
//
// The handlers are registered from this library, so the system removes them
// when the library is unloaded. They are registered when it is loaded, before
// any conversion of ours can run, so a fork in the middle of the registration
// finds no opening of ours under way. Without memory for them then, each
// opening tries again, with no lock around the registration (a child forked in
// the middle would inherit it held). Two threads may then both register them,
// which does no harm: each fork runs our handlers twice, the inner run like a
// fork from a handler. Only on that path can a fork that starts before the
// registration ends meet an opening that it does not hold off.

// The gate. Its word is kClosed while a fork is between our prepare handler
// and our parent or child handler, plus the number of openings and closings
// under way that passed it while it was open. Waiting is on the word itself
// (a futex): it leaves nothing held that a child could inherit, and keeps no
// object that would keep this library loaded.
class ForkGate {
public:
    // Passes the gate, unless it is closed: false then.
    bool Enter() noexcept
    {
        unsigned word = Word().load(std::memory_order_relaxed);
        do {
            if (word & kClosed) return false;
        } while (!Word().compare_exchange_weak(word, word + 1, std::memory_order_acquire, std::memory_order_relaxed));
        return true;
    }
    void Leave() noexcept
    {
        if (Word().fetch_sub(1, std::memory_order_release) == (kClosed | 1)) WakeAll();
    }
    void Close() noexcept { Word().fetch_or(kClosed, std::memory_order_acq_rel); }
    void Open() noexcept
    {
        Word().fetch_and(~kClosed, std::memory_order_release);
        WakeAll();
    }
    // Waits until the openings and closings that passed the gate are done, or
    // the gate opens again: true in the first case. They wait on nothing of a
    // fork's or a host's.
    bool WaitForThoseThatPassed() noexcept
    {
        for (;;) {
            const unsigned word = Word().load(std::memory_order_acquire);
            if ((word & kClosed) == 0) return false;
            if (word == kClosed) return true;
            syscall(SYS_futex, &word_, FUTEX_WAIT_PRIVATE, word, nullptr, nullptr, 0);
        }
    }

private:
    static constexpr unsigned kClosed = 1u << 31;
    std::atomic_ref<unsigned> Word() noexcept { return std::atomic_ref<unsigned>(word_); }
    void WakeAll() noexcept { syscall(SYS_futex, &word_, FUTEX_WAKE_PRIVATE, INT_MAX, nullptr, nullptr, 0); }
    alignas(std::atomic_ref<unsigned>::required_alignment) unsigned word_ = 0;
};

constinit ForkGate g_gate;
// Taken by the outermost fork in our prepare handler, released in our parent or
// child handler: one fork at a time closes the gate.
pthread_mutex_t g_forkTurn = PTHREAD_MUTEX_INITIALIZER;
std::atomic<bool> g_forkHandlers{false};
// The thread that forks, from our outermost prepare handler to our outermost
// parent or child handler; none otherwise. Relaxed: a thread only asks whether
// it is itself, which it alone stores.
std::atomic<pthread_t> g_forkingThread{};
// How deep the forking thread is in forks from fork handlers; only it touches it.
unsigned g_forkDepth = 0;

bool ThisThreadForks() { return pthread_equal(g_forkingThread.load(std::memory_order_relaxed), pthread_self()) != 0; }

}  // namespace
}  // namespace Platform::CodePage

// The system's lock of its list of open streams (see above).
extern "C" void _IO_list_lock() noexcept;
extern "C" void _IO_list_unlock() noexcept;

namespace Platform::CodePage {
namespace {

// Around each opening and closing: lets it run where no child can be made.
class SystemConverterCall {
public:
    SystemConverterCall() : way_(Choose()) {}
    ~SystemConverterCall()
    {
        if (way_ == Way::Gate) g_gate.Leave();
        if (way_ == Way::Streams) _IO_list_unlock();
    }
    SystemConverterCall(const SystemConverterCall&) = delete;
    SystemConverterCall& operator=(const SystemConverterCall&) = delete;

private:
    enum class Way { Forking, Gate, Streams };
    // Through the gate; or, while a fork keeps it closed, under the stream lock
    // once those that passed the gate are done.
    static Way Choose()
    {
        if (ThisThreadForks()) return Way::Forking;
        for (;;) {
            if (g_gate.Enter()) return Way::Gate;
            if (g_gate.WaitForThoseThatPassed()) {
                _IO_list_lock();
                return Way::Streams;
            }
        }
    }
    const Way way_;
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
    // In a child just forked: the parked pairs go to `left`, never to be used
    // or closed. Slots closed stay closed. (The host's child handlers that run
    // before ours may have started threads that take and park pairs meanwhile.)
    void LeaveToSystem(ConverterPair*& left) noexcept
    {
        for (Line& line : lines_) {
            for (std::atomic<std::uintptr_t>& slot : line.slots) {
                std::uintptr_t word = slot.load(std::memory_order_relaxed);
                if ((word & kNumberMask) == 0 || !slot.compare_exchange_strong(word, 0)) continue;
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
    if (ThisThreadForks()) {  // a fork from a fork handler, or our handlers registered twice
        ++g_forkDepth;
        return;
    }
    pthread_mutex_lock(&g_forkTurn);
    g_forkingThread.store(pthread_self(), std::memory_order_relaxed);
    g_forkDepth = 1;
    g_gate.Close();
    g_gate.WaitForThoseThatPassed();
}
// In the parent, or in the child with the child's only thread, which holds
// g_forkTurn under the same identity.
void AfterFork()
{
    if (!ThisThreadForks() || --g_forkDepth > 0) return;
    g_forkingThread.store(pthread_t{}, std::memory_order_relaxed);
    g_gate.Open();
    pthread_mutex_unlock(&g_forkTurn);
}
void AfterForkInChild()
{
    if (ThisThreadForks()) g_converters.LeaveToSystem(g_leftToSystem);
    AfterFork();
}

// Registers the fork handlers unless they are; false without memory for them
// (ENOMEM, the only failure).
bool WatchForks()
{
    if (g_forkHandlers.load(std::memory_order_acquire)) return true;
    if (pthread_atfork(BeforeFork, AfterFork, AfterForkInChild) != 0) return false;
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
