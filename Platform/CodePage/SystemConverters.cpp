// Opening and closing the system's converters.
//
// Both take a lock of the system's that fork does not reset: a child made while
// another thread of its parent held it would wait on it for good at its own
// next opening or closing. Nothing here runs at a fork, and no fork waits for
// an opening. Instead each opening and closing is counted while it is under
// way, in one word together with the process that counts: a child's first
// opening or closing finds its parent there, and a count above naught that no
// thread of the child will ever take back. Such a child never opens or closes
// a converter (nor do its own children); the converters it inherited go on
// converting, as they take no lock of the system's.
//
// A process is told from its parent by a token of its own, kept in a page that
// the kernel zeroes in every child made by fork or by clone without CLONE_VM
// (MADV_WIPEONFORK): a child finds no token there, whatever its pid, and takes
// one that differs from its parent's, which the word holds. A pid would not
// do: a child in a new PID namespace may have its parent's number, and so may
// a later descendant once its parent has ended. A child made with CLONE_VM
// shares the page, the word and the lock with its parent, and counts as one
// more thread of it.
//
// Where the kernel cannot zero a page at fork (it is older than 4.14, or the
// page cannot be marked), nothing tells a child from its parent, and a process
// opens or closes a converter only while no opening or closing is counted: a
// child made during one never does, and a thread that meets another's opening
// gets EDEADLK, as a child would, and tries again at its next conversion.
//
// The word is written at openings and closings only, which are rare (the pool
// keeps converters open); a conversion never touches it.
//
// This file is a library of its own, which the code-page library needs and
// which stays loaded once loaded (-z nodelete): the word and the page are one
// for the whole process and outlive the code-page library. So a child made
// during an opening that unloads the code-page library and loads it again, or
// loads a copy of it from another path, still finds its parent's count there:
// the loader gives every copy the library it needs by name, the one loaded.
#include "SystemConverters.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace Platform::CodePage::internal {
namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

// The process's token: a page of the library's zero-filled data, aligned and
// sized for the largest page there is, so that it shares no page with other
// data and lies beyond what the library's file fills (the kernel zeroes only
// memory that no file backs). 0 until the process's first opening or closing.
struct alignas(65536) TokenPage {
    std::atomic<std::uint32_t> token;
};
constinit TokenPage g_tokenPage{};
// Whether the kernel zeroes the page in a child; marked once, as the library
// is loaded, and inherited by every child with the mark.
const bool g_tokenWiped = madvise(&g_tokenPage, sizeof g_tokenPage, MADV_WIPEONFORK) == 0;

// The openings and closings under way: the token of the process that counts in
// the high half (0 where the page is not zeroed); in the low half their number,
// or kStuck in a child that may never make one.
class CallsUnderWay {
public:
    // Counts one more under way: false, counting nothing, where this process
    // may not make one.
    bool Begin() noexcept
    {
        const std::uint64_t mine = static_cast<std::uint64_t>(g_tokenWiped ? Token() : 0) << 32;
        std::uint64_t word = word_.load(std::memory_order_relaxed);
        std::uint64_t next = 0;
        do {
            if (!g_tokenWiped) {
                if (word != 0) return false;
                next = 1;
            } else if ((word & kProcess) == mine) {
                if (word & kStuck) return false;
                next = word + 1;
            } else {
                // The first in this process: what the word holds is its
                // parent's, as it was when the child was made.
                next = mine | ((word & ~kProcess) != 0 ? kStuck : 1);
            }
        } while (!word_.compare_exchange_weak(word, next, std::memory_order_acquire, std::memory_order_relaxed));
        return (next & kStuck) == 0;
    }
    void End() noexcept { word_.fetch_sub(1, std::memory_order_release); }

private:
    // This process's token, taken at its first call: one more than the token
    // in the word, which is its parent's (or 0), as no thread of this process
    // writes the word before the token is taken.
    std::uint32_t Token() noexcept
    {
        std::uint32_t token = g_tokenPage.token.load(std::memory_order_acquire);
        if (token != 0) return token;
        std::uint32_t taken = static_cast<std::uint32_t>(word_.load(std::memory_order_acquire) >> 32) + 1;
        if (taken == 0) taken = 1;
        return g_tokenPage.token.compare_exchange_strong(token, taken, std::memory_order_acq_rel) ? taken : token;
    }

    static constexpr std::uint64_t kProcess = ~std::uint64_t{0} << 32;
    static constexpr std::uint64_t kStuck = std::uint64_t{1} << 31;
    std::atomic<std::uint64_t> word_{0};
};

constinit CallsUnderWay g_calls;

}  // namespace

int OpenSystemConverters(const char* codeset, SystemConverters& converters)
{
    if (!g_calls.Begin()) return EDEADLK;
    int error = 0;
    converters.toUtf16 = iconv_open(kUtf16, codeset);
    if (converters.toUtf16 == kNoConverter) {
        error = errno;
    } else {
        converters.fromUtf16 = iconv_open(codeset, kUtf16);
        if (converters.fromUtf16 == kNoConverter) {
            error = errno;
            iconv_close(converters.toUtf16);
            converters.toUtf16 = kNoConverter;
        }
    }
    g_calls.End();
    if (error == ENOMEM) throw std::bad_alloc();
    return error;
}

bool CloseSystemConverters(SystemConverters& converters) noexcept
{
    if (converters.toUtf16 == kNoConverter) return true;
    if (!g_calls.Begin()) return false;
    iconv_close(converters.toUtf16);
    iconv_close(converters.fromUtf16);
    g_calls.End();
    converters.toUtf16 = converters.fromUtf16 = kNoConverter;
    return true;
}

}  // namespace Platform::CodePage::internal
