// Opening and closing the system's converters.
//
// Both take a lock of the system's that fork does not reset: a child made while
// another thread of its parent held it would wait on it for good at its own
// next opening or closing. Nothing here runs at a fork, and no fork waits for
// an opening. Instead each opening and closing is counted while it is under
// way, in one word together with the process that counts: a child's first
// opening or closing finds its parent's number there, and a count above naught
// that no thread of the child will ever take back. Such a child never opens or
// closes a converter (nor do its own children); the converters it inherited
// go on converting, as they take no lock of the system's.
//
// The word is written at openings and closings only, which are rare (the pool
// keeps converters open); a conversion never touches it.
#include "SystemConverters.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <new>
#include <unistd.h>

namespace Platform::CodePage::internal {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The openings and closings under way: the process's id in the high half; in
// the low half their number, or kStuck in a child that may never make one.
class CallsUnderWay {
public:
    // Counts one more under way and returns the process's id; 0, counting
    // nothing, in a child that may never make one.
    pid_t Begin() noexcept
    {
        const pid_t self = getpid();
        const std::uint64_t mine = static_cast<std::uint64_t>(self) << 32;
        std::uint64_t word = word_.load(std::memory_order_relaxed);
        std::uint64_t next = 0;
        do {
            if ((word & kProcess) == mine) {
                if (word & kStuck) return 0;
                next = word + 1;
            } else {
                // The first in this process: what the word holds is its
                // parent's, as it was when the child was made.
                next = mine | ((word & ~kProcess) != 0 ? kStuck : 1);
            }
        } while (!word_.compare_exchange_weak(word, next, std::memory_order_acquire, std::memory_order_relaxed));
        return (next & kStuck) != 0 ? 0 : self;
    }
    void End() noexcept { word_.fetch_sub(1, std::memory_order_release); }

private:
    static constexpr std::uint64_t kProcess = ~std::uint64_t{0} << 32;
    static constexpr std::uint64_t kStuck = std::uint64_t{1} << 31;
    std::atomic<std::uint64_t> word_{0};
};

constinit CallsUnderWay g_calls;

}  // namespace

int OpenSystemConverters(const char* codeset, SystemConverters& converters)
{
    const pid_t self = g_calls.Begin();
    if (self == 0) return EDEADLK;
    int error = 0;
    converters.toUtf16 = iconv_open("UTF-16LE", codeset);
    if (converters.toUtf16 == kNoConverter) {
        error = errno;
    } else {
        converters.fromUtf16 = iconv_open(codeset, "UTF-16LE");
        if (converters.fromUtf16 == kNoConverter) {
            error = errno;
            iconv_close(converters.toUtf16);
            converters.toUtf16 = kNoConverter;
        }
    }
    g_calls.End();
    converters.openedIn = self;
    if (error == ENOMEM) throw std::bad_alloc();
    return error;
}

bool CloseSystemConverters(SystemConverters& converters) noexcept
{
    if (converters.toUtf16 == kNoConverter) return true;
    if (converters.openedIn != getpid()) return false;
    if (g_calls.Begin() == 0) return false;
    iconv_close(converters.toUtf16);
    iconv_close(converters.fromUtf16);
    g_calls.End();
    converters.toUtf16 = converters.fromUtf16 = kNoConverter;
    return true;
}

}  // namespace Platform::CodePage::internal
