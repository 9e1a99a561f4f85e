// Helper for the code-page tests, whose conversions must be the first of their
// process:
//   first_conversion <locale> <source> <charmap> <character> <bytes>
// converts "a", the character (hex code point) and a tag character to narrow
// text and back, expecting "a", the bytes (hex) and '?':
// - with no descriptor free, then with descriptors again;
// - with its Nth allocation failing, N = 1, 2, ... until the conversion no
//   longer fails, each time followed by one more with memory to spare.
// Each in a process of its own, forked from this one, which converts nothing
// itself: converters, once open, are kept for the next conversion of any
// thread, so only a process's first conversion opens them.
// Prints one line for each: "descriptors: failed <errno> <errno>, then ok" and
// "memory: <steps> steps, <thrown> bad_alloc, <codes> failure codes, then ok"
// (or "memory: skipped" under AddressSanitizer, whose allocator this program
// cannot stand in for); anything else is a line that says what went wrong.
#include "CodePage.h"
#include "TestLocales.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace CodePage = Platform::CodePage;

#ifndef TSL_TEST_LEAK_CHECK
// The process's allocator, standing in for the system's so that the Nth
// allocation from now can fail, the system's own (opening a converter) included.
// Blocks are never given back: the program is short.
namespace {
std::atomic<long> g_failIn{0};
alignas(64) char g_heap[256 << 20];
std::atomic<std::size_t> g_used{0};

void* Take(std::size_t size, std::size_t alignment)
{
    if (g_failIn.load() > 0 && g_failIn.fetch_sub(1) == 1) {
        errno = ENOMEM;
        return nullptr;
    }
    if (alignment < 16) alignment = 16;
    // The block at its alignment, with its size in the word before it.
    const std::size_t need = (size + alignment + sizeof(std::size_t) + 15) & ~std::size_t{15};
    const std::size_t at = g_used.fetch_add(need);
    if (at + need > sizeof g_heap) {
        errno = ENOMEM;
        return nullptr;
    }
    const std::uintptr_t start = reinterpret_cast<std::uintptr_t>(g_heap + at) + sizeof(std::size_t);
    auto* block = reinterpret_cast<std::size_t*>((start + alignment - 1) & ~(std::uintptr_t{alignment} - 1));
    block[-1] = size;
    return block;
}
std::size_t SizeOf(void* p) { return p ? static_cast<std::size_t*>(p)[-1] : 0; }
}  // namespace

extern "C" {
void* malloc(std::size_t size) { return Take(size, 16); }
void free(void*) {}
void* calloc(std::size_t count, std::size_t size)
{
    if (size != 0 && count > SIZE_MAX / size) {
        errno = ENOMEM;
        return nullptr;
    }
    void* p = Take(count * size, 16);
    if (p) std::memset(p, 0, count * size);
    return p;
}
void* realloc(void* old, std::size_t size)
{
    void* p = Take(size, 16);
    if (p && old) std::memcpy(p, old, std::min(size, SizeOf(old)));
    return p;
}
void* aligned_alloc(std::size_t alignment, std::size_t size) { return Take(size, alignment); }
void* memalign(std::size_t alignment, std::size_t size) { return Take(size, alignment); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size)
{
    void* p = Take(size, alignment);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void* valloc(std::size_t size) { return Take(size, 4096); }
void* pvalloc(std::size_t size) { return Take((size + 4095) & ~std::size_t{4095}, 4096); }
std::size_t malloc_usable_size(void* p) { return SizeOf(p); }
}
#endif

namespace {

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

struct Texts {
    std::u16string utf16;
    std::string narrow;
};

// Both ways once more; true when both give the texts.
bool BothWays(const Texts& t)
{
    std::string narrow;
    std::u16string utf16;
    return CodePage::Utf16ToAnsi(t.utf16, narrow) == 0 && narrow == t.narrow &&
           CodePage::AnsiToUtf16(t.narrow.substr(0, t.narrow.size() - 1), utf16) == 0 &&
           utf16 == t.utf16.substr(0, t.utf16.size() - 2);
}

// Runs `check` in a process of its own, forked from this one, which converts
// nothing itself, so that the check's conversions are the first of their
// process. The check's result, or -1 when its process did not end by itself.
template <class Check> int InProcessOfItsOwn(Check check)
{
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        const int result = check();
        std::fflush(stdout);
        _exit(result);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

void NoDescriptorFree(const Texts& t)
{
    rlimit before{};
    getrlimit(RLIMIT_NOFILE, &before);
    const int lowest = dup(0);
    close(lowest);
    rlimit none = before;
    none.rlim_cur = static_cast<rlim_t>(lowest);
    setrlimit(RLIMIT_NOFILE, &none);
    std::string narrow = "stale";
    std::u16string utf16 = u"stale";
    const int toAnsi = CodePage::Utf16ToAnsi(t.utf16, narrow);
    const int toUtf16 = CodePage::AnsiToUtf16(t.narrow, utf16);
    setrlimit(RLIMIT_NOFILE, &before);
    if (toAnsi == 0 || toUtf16 == 0 || !narrow.empty() || !utf16.empty()) {
        std::printf("descriptors: converted without a descriptor, or left text behind a failure\n");
        return;
    }
    std::printf("descriptors: failed %d %d, then %s\n", toAnsi, toUtf16, BothWays(t) ? "ok" : "failed again");
}

#ifndef TSL_TEST_LEAK_CHECK
// How a conversion whose Nth allocation failed went.
enum Outcome { kConverted, kThrown, kFailureCode, kTextLost, kRemembered };

void NoMemory(const Texts& t)
{
    long thrown = 0, codes = 0;
    for (long n = 1; n <= 10000; ++n) {
        const int outcome = InProcessOfItsOwn([&] {
            std::string narrow;
            int outcome = kConverted;
            g_failIn = n;
            try {
                const int error = CodePage::Utf16ToAnsi(t.utf16, narrow);
                if (error != 0 ? !narrow.empty() : narrow != t.narrow) outcome = kTextLost;
                else if (error != 0) outcome = kFailureCode;
            } catch (const std::bad_alloc&) {
                outcome = kThrown;
            }
            g_failIn = 0;
            // With memory to spare, the next conversion converts.
            if (outcome != kTextLost && !BothWays(t)) outcome = kRemembered;
            return outcome;
        });
        switch (outcome) {
        case kThrown:
            ++thrown;
            continue;
        case kFailureCode:
            ++codes;
            continue;
        case kConverted:
            std::printf("memory: %ld steps, %ld bad_alloc, %ld failure codes, then ok\n", n, thrown, codes);
            return;
        case kTextLost:
            std::printf("memory: text lost behind success, or left behind a failure\n");
            return;
        case kRemembered:
            std::printf("memory: a failure was remembered\n");
            return;
        default:
            std::printf("memory: a conversion did not end by itself\n");
            return;
        }
    }
    std::printf("memory: still failing after 10000 steps\n");
}
#endif

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 6) return 2;
    locale_t locale = TestLocales::Find(argv[1], argv[2], argv[3]);
    if (!locale) {
        std::printf("no locale\n");
        return 1;
    }
    uselocale(locale);
    const char32_t c = static_cast<char32_t>(std::stoul(argv[4], nullptr, 16));
    Texts t{u"a", "a" + FromHex(argv[5]) + "?"};
    if (c > 0xFFFF) {
        t.utf16 += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
        t.utf16 += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
        t.utf16 += static_cast<char16_t>(c);
    }
    t.utf16 += u"\U000E0032";
    InProcessOfItsOwn([&] {
        NoDescriptorFree(t);
        return 0;
    });
#ifdef TSL_TEST_LEAK_CHECK
    std::printf("memory: skipped\n");
#else
    NoMemory(t);
#endif
    std::fflush(stdout);
    return 0;
}
