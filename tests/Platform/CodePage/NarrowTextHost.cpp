// Helper for the code-page tests: a host program that loads the message library
// at run time, as the host does, and converts narrow text on threads of its own
// in ja_JP.EUC-JP, whose character set the system's converters serve:
//   narrow_text_host unload <rounds> <workers>
//     each round loads the library, lets the workers convert and end, and
//     unloads it as soon as the last of them has converted, while they are
//     still ending; a worker that closes a converter as it ends is held there
//     until the unloading is done, as a thread descheduled there would be. The
//     library (and the code pages with it) must be gone after each round;
//   narrow_text_host unload-forking <rounds> <workers>
//     as unload, while one thread more forks children without end, which end
//     at once;
//   narrow_text_host cycles <rounds> <workers>
//     each round loads the library, lets the workers convert, unloads it while
//     they are still alive and only then lets them end; after the first round,
//     what the process holds must not grow;
//   narrow_text_host exit|exit-forking <runs> <workers>
//     runs of their own (forked processes) in which the workers convert without
//     end, each also starting a fresh thread that converts once, while the
//     main thread calls exit; after the library's static objects are
//     destroyed, one more thread converts. In exit-forking, two threads more
//     fork children without end, which end at once. Each run must end by
//     exit(0) within a minute;
//   narrow_text_host fork <children> <workers>
//     the workers convert without end, in EUC-JP and in KOI8-R by turns, and
//     two threads more try without end in a character set that no converter
//     serves (each try opens and fails), while the main thread forks children
//     one after the other; every other child converts in both before it calls
//     exit (not under AddressSanitizer, see kChildrenAllocate), the others
//     call it at once. Each must end by exit(0); one that has
//     not ended after a minute hangs, and is killed and reported. Then the
//     threads end, the library is unloaded, and one more child is forked,
//     which must end too;
//   narrow_text_host logger <children> <workers>
//     as fork, where each round of a worker, a try in a character set that no
//     converter serves included, holds the lock of stdout, as a logger that
//     converts what it writes does, and one thread more flushes every stream
//     (fflush(NULL)) without end;
//   narrow_text_host handlers <children> <workers>
//     as fork, in a host that has fork handlers of its own, each converting in
//     the thread that forks, in a character set that no converter serves (each
//     try opens, and fails) and in ISO-8859-15, which nothing else converts in.
//     One set is registered before the library is loaded and one after the
//     workers' first conversion. A child
//     whose handler fails ends with status 4 (its handlers do not convert
//     under AddressSanitizer, see kChildrenAllocate).
//   narrow_text_host locking|prepare-thread|parent-thread|child-thread|refork <children> <workers>
//     a host whose fork handlers are registered before it loads the library,
//     while the workers
//     convert without end (each try in a character set that no converter
//     serves, which opens one, and in EUC-JP) and two threads more open
//     converters without end; the main thread forks children that convert as
//     the handlers do and exit. Its handlers, by mode:
//       locking: the prepare handler locks the host's mutex, under which the
//         workers convert, and the parent and child handlers unlock it;
//       prepare-, parent-, child-thread: that handler converts on a thread it
//         starts and waits for;
//       refork: the prepare handler forks a child of its own that converts
//         and exits, and waits for it.
//     Nothing may hang: a child that has not ended after a minute, or a fork
//     that has not returned after three, is reported.
//   narrow_text_host registering 1 1
//     once the library is loaded, a thread converts in EUC-JP, the process's
//     first conversion, while the main thread forks a child that converts too:
//     should the conversion register fork handlers, the registration waits for
//     the fork to be made (the system's registration function here). The
//     child must end by exit(0) within a minute (not under AddressSanitizer,
//     see kChildrenAllocate, where it calls exit at once);
//   narrow_text_host opening 1 1
//     once a conversion in EUC-JP has opened its converters and one in CP1251
//     has built that set's tables, a thread converts in KOI8-R and is held
//     inside the system's opening of a converter (its iconv_open here) until
//     the main thread has forked a child and the child has ended: the child
//     converts in EUC-JP and in CP1251, fails with EDEADLK in KOI8-R, and
//     must neither open nor close a converter of the system's, even at its
//     exit (the system's lock may be held there for good), nor hang. Then the
//     held thread converts.
//   narrow_text_host reload 1 1
//     while a thread is held inside the opening of a converter as above, a
//     child unloads the library, loads it again and converts, then loads a
//     copy of the code pages from another path and converts through it: each
//     copy converts in CP1251, with the tables built before the child was
//     made, and gets EDEADLK in EUC-JP (which its pool has not opened) and in
//     KOI8-R, opening and closing no converter of the system's;
//   narrow_text_host tables 1 <workers>
//     the workers, once all have started, convert at once in KOI8-R, then
//     likewise in CP1251: each set's tables must be built once (the system's
//     converter asked once for U+0100 alone, as a building asks and no text
//     of the host does), every conversion must give the text, and no
//     converter may be closed while the library is loaded (closing one may
//     unload the system's module of its set, which a child forked meanwhile
//     would find half done);
//   narrow_text_host pid-namespace 1 1
//     the host makes a child that is the first process (pid 1) of a new PID
//     namespace, which converts in EUC-JP and, while a thread of its own is
//     held inside the opening of a converter for KOI8-R as above, makes a
//     child that is pid 1 of another new PID namespace; that child makes one
//     more the same way before it converts. Each of the two converts in
//     EUC-JP and gets EDEADLK in KOI8-R, opening and closing no converter of
//     the system's. Where the host may not make a PID namespace (it needs
//     root, or user namespaces), it prints "no pid namespace: " and why;
//   narrow_text_host clone-vm 1 1
//     while a thread is held inside the opening of a converter as above, a
//     child made by clone with CLONE_VM (and without CLONE_THREAD) converts
//     in ISO-8859-15, which opens a converter, and must convert as a thread of
//     the host would; then the held thread converts, and the host's next
//     opening, in a character set that no converter serves, fails with EINVAL.
//     (Not under ThreadSanitizer, which follows no thread that clone starts:
//     the child would run on the sanitizer's state of the thread that made
//     it.)
// A child that converts takes EDEADLK, with nothing converted, as a conversion
// that the library may refuse there: the child may have been made while a
// thread of the host was opening or closing a converter.
// Prints "<mode>: ok", or a line that says what went wrong; "no locale" when
// a locale cannot be had. In every mode that forks, a step that has not ended
// three minutes after it began is reported, and the host ends.
#include "CodePage.h"
#include "TestLocales.h"

#include <dlfcn.h>
#include <iconv.h>
#include <malloc.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SANITIZE_THREAD__)
// At exit, threads still being started are never detached: no fault of theirs.
extern "C" const char* __tsan_default_options() { return "report_thread_leaks=0"; }
// The dynamic loader, which loads and unloads the system's converter modules,
// allocates and frees under a lock of its own that the sanitizer does not see.
extern "C" const char* __tsan_default_suppressions() { return "called_from_lib:ld-linux\n"; }
#endif

namespace {

// The code-page functions that the library converts narrow text with, reached
// through the library's handle (they live in one of the libraries it loads).
struct Library {
    void* handle = nullptr;
    decltype(&Platform::CodePage::AnsiToUtf16) toUtf16 = nullptr;
    decltype(&Platform::CodePage::Utf16ToAnsi) fromUtf16 = nullptr;
};

Library Load(const char* path = TSL_LIBRARY_PATH)
{
    Library library;
    library.handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
    if (!library.handle) {
        std::printf("cannot load the library: %s\n", dlerror());
        std::exit(1);
    }
    library.toUtf16 = reinterpret_cast<decltype(library.toUtf16)>(
        dlsym(library.handle,
              "_ZN8Platform8CodePage11AnsiToUtf16ESt17basic_string_viewIcSt11char_traitsIcEERNSt7__cxx1112basic_"
              "stringIDsS2_IDsESaIDsEEE"));
    library.fromUtf16 = reinterpret_cast<decltype(library.fromUtf16)>(
        dlsym(library.handle,
              "_ZN8Platform8CodePage11Utf16ToAnsiESt17basic_string_viewIDsSt11char_traitsIDsEERNSt7__cxx1112basic_"
              "stringIcS2_IcESaIcEEE"));
    if (!library.toUtf16 || !library.fromUtf16) {
        std::printf("the library has no narrow-text converters: %s\n", dlerror());
        std::exit(1);
    }
    return library;
}

// Whether the library, or the code pages it loaded, are still in the process.
bool StillLoaded()
{
    for (const char* path : {TSL_LIBRARY_PATH, TSL_CODE_PAGE_PATH}) {
        if (void* handle = dlopen(path, RTLD_NOW | RTLD_NOLOAD)) {
            dlclose(handle);
            return true;
        }
    }
    return false;
}

// The locales the workers convert in, each with a text in its character set.
struct TextLocale {
    locale_t locale = nullptr;
    const char* narrow;
    const char16_t* utf16;
};
TextLocale g_eucJp{nullptr, "a\xC6\xFC\xCB\xDC", u"a\u65E5\u672C"};
TextLocale g_koi8r{nullptr, "a\xF6\xD6", u"a\u0416\u0436"};
TextLocale g_iso8859_15{nullptr, "a\xA4\xBD", u"a\u20AC\u0153"};
TextLocale g_cp1251{nullptr, "a\xC6\xE6", u"a\u0416\u0436"};
locale_t g_noConverter = nullptr;  // of a character set that no converter serves

// The host's process: its children may have been made while one of its
// threads was opening or closing a converter, and then open none.
pid_t g_host = 0;
bool MayBeRefused() { return getpid() != g_host; }

// Whether a conversion gave `error` (0 or an errno value) and `want`, or
// nothing where it fails; or, where `mayBeRefused`, EDEADLK and nothing.
template <class S> bool Gave(int error, const S& out, int wantError, const S& want, bool mayBeRefused)
{
    if (mayBeRefused && error == EDEADLK) return out.empty();
    return error == wantError && out == (wantError == 0 ? want : S());
}

// Both ways, in the locale, which it sets on the calling thread: true when both
// give the texts (or, in a child, where `mayBeRefused`, EDEADLK).
bool Converts(const Library& library, const TextLocale& in = g_eucJp, bool mayBeRefused = MayBeRefused())
{
    uselocale(in.locale);
    const std::string narrow = in.narrow;
    const std::u16string utf16 = in.utf16;
    std::u16string toUtf16;
    std::string fromUtf16;
    return Gave(library.toUtf16(narrow, toUtf16), toUtf16, 0, utf16, mayBeRefused) &&
           Gave(library.fromUtf16(utf16, fromUtf16), fromUtf16, 0, narrow, mayBeRefused);
}

// Set on a worker that has converted for the last time and is ending.
thread_local bool t_ending = false;
// Set once the round's unloading is done, until its workers have ended.
std::atomic<bool> g_unloaded{false};
// Set in a child that must not open or close a converter of the system's.
bool g_noSystemConverters = false;
// Once armed, the next opening is held until released (opening above).
std::atomic<int> g_holdOpening{0};  // 0 no, 1 armed, 2 an opening is held
std::atomic<bool> g_releaseOpening{false};
constexpr int kOpeningHeld = 2;

}  // namespace

// The system's iconv_close for the whole process, the libraries' calls
// included: on a worker that is ending it takes as long as the unloading does,
// as when the thread is descheduled there. A thread that ends runs no code of
// the library, so it must not come here.
std::atomic<int> g_closings{0};  // the calls, for the tables mode
extern "C" int iconv_close(iconv_t converter)
{
    if (g_noSystemConverters) _exit(6);
    ++g_closings;
    static const auto system = reinterpret_cast<int (*)(iconv_t)>(dlsym(RTLD_NEXT, "iconv_close"));
    if (t_ending) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (!g_unloaded && std::chrono::steady_clock::now() < until) std::this_thread::yield();
    }
    return system(converter);
}

// The system's iconv_open for the whole process (opening above).
extern "C" iconv_t iconv_open(const char* to, const char* from)
{
    if (g_noSystemConverters) _exit(5);
    static const auto system = reinterpret_cast<iconv_t (*)(const char*, const char*)>(dlsym(RTLD_NEXT, "iconv_open"));
    int armed = 1;
    if (g_holdOpening.compare_exchange_strong(armed, kOpeningHeld))
        while (!g_releaseOpening) std::this_thread::yield();
    return system(to, from);
}

// The times the system's converters were asked for U+0100 alone (tables above).
std::atomic<int> g_u0100Asked{0};

// The system's iconv for the whole process, which counts them.
extern "C" std::size_t iconv(iconv_t converter, char** in, std::size_t* inLeft, char** out, std::size_t* outLeft)
{
    static const auto system = reinterpret_cast<std::size_t (*)(iconv_t, char**, std::size_t*, char**, std::size_t*)>(
        dlsym(RTLD_NEXT, "iconv"));
    constexpr char16_t kU0100 = 0x100;
    if (in && *in && inLeft && *inLeft == sizeof kU0100 && std::memcmp(*in, &kU0100, sizeof kU0100) == 0)
        ++g_u0100Asked;
    return system(converter, in, inLeft, out, outLeft);
}

// The system's registration of fork handlers, through which pthread_atfork
// registers them for the whole process: once armed, the next registration
// waits until the main thread has forked.
std::atomic<bool> g_registrationArmed{false}, g_registering{false}, g_forked{false};

#if !defined(__SANITIZE_THREAD__)
// (Not under ThreadSanitizer, which registers its own handlers while it
// starts, before code of this program may run: there the mode forks at once.)
extern "C" int __register_atfork(void (*prepare)(), void (*parent)(), void (*child)(), void* owner)
{
    static const auto system =
        reinterpret_cast<int (*)(void (*)(), void (*)(), void (*)(), void*)>(dlsym(RTLD_NEXT, "__register_atfork"));
    if (g_registrationArmed.exchange(false)) {
        g_registering = true;
        while (!g_forked) std::this_thread::yield();
    }
    return system(prepare, parent, child, owner);
}
#endif

namespace {

// Forks children that end at once, without end, on a thread of its own. A child
// ends by the system call itself, which runs nothing of a sanitizer's that a
// thread of the parent may have held at the fork.
void ForkWithoutEnd()
{
    std::thread([] {
        for (;;) {
            const pid_t child = fork();
            if (child == 0) syscall(SYS_exit_group, 0);
            if (child > 0) waitpid(child, nullptr, 0);
        }
    }).detach();
}

bool Unload(int rounds, int workers, bool forking)
{
    if (forking) ForkWithoutEnd();
    for (int round = 0; round < rounds; ++round) {
        const Library library = Load();
        std::atomic<int> converted{0};
        std::atomic<bool> wrong{false};
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w) {
            threads.emplace_back([&] {
                for (int k = 0; k < 3; ++k)
                    if (!Converts(library)) wrong = true;
                t_ending = true;
                ++converted;
            });
        }
        while (converted < workers) std::this_thread::yield();
        dlclose(library.handle);  // while the workers end
        g_unloaded = true;
        for (std::thread& t : threads) t.join();
        g_unloaded = false;
        if (wrong) {
            std::printf("unload: a conversion failed\n");
            return false;
        }
        if (StillLoaded()) {
            std::printf("unload: the library stays loaded after dlclose\n");
            return false;
        }
    }
    return true;
}

// What the process has taken from the heap and not given back.
std::size_t HeapInUse()
{
#ifdef TSL_TEST_LEAK_CHECK
    return 0;  // the sanitizer's allocator: its leak check tells instead
#else
    return mallinfo2().uordblks;
#endif
}

bool Cycles(int rounds, int workers)
{
    std::size_t afterFirst = 0;
    for (int round = 0; round < rounds; ++round) {
        const Library library = Load();
        std::atomic<int> converted{0};
        std::atomic<bool> wrong{false}, end{false};
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w) {
            threads.emplace_back([&] {
                if (!Converts(library)) wrong = true;
                ++converted;
                while (!end) std::this_thread::yield();
            });
        }
        while (converted < workers) std::this_thread::yield();
        dlclose(library.handle);  // while the workers live
        end = true;
        for (std::thread& t : threads) t.join();
        if (wrong) {
            std::printf("cycles: a conversion failed\n");
            return false;
        }
        if (round == 0) afterFirst = HeapInUse();
    }
    // The loader keeps a few kilobytes of its own for the next load; a pair of
    // converters takes tens of kilobytes.
    const std::size_t now = HeapInUse();
    if (now > afterFirst + 16384) {
        std::printf("cycles: %zu bytes more in use after %d rounds than after the first\n", now - afterFirst, rounds);
        return false;
    }
#ifdef TSL_TEST_LEAK_CHECK
    if (__lsan_do_recoverable_leak_check() != 0) {
        std::printf("cycles: memory lost\n");
        return false;
    }
#endif
    return true;
}

// Constructed before the library is loaded, so destroyed after the library's
// static objects at exit: one more thread converts then.
struct ConvertAfterTheLibrarysObjects {
    const Library* library = nullptr;
    ~ConvertAfterTheLibrarysObjects()
    {
        if (!library) return;
        bool ok = false;
        std::thread([&] { ok = Converts(*library); }).join();
        if (!ok) _exit(3);
    }
} g_atExit;

[[noreturn]] void ExitWhileConverting(int workers, bool forking)
{
    static const Library library = Load();
    g_atExit.library = &library;
    static std::atomic<int> converted{0};
    if (forking) {
        ForkWithoutEnd();
        ForkWithoutEnd();
    }
    for (int w = 0; w < workers; ++w) {
        std::thread([w] {
            for (int k = w;; ++k) {
                if (!Converts(library, k % 2 ? g_koi8r : g_eucJp)) _exit(3);
                try {
                    std::thread([] {
                        if (!Converts(library)) _exit(3);
                    }).detach();
                } catch (const std::system_error&) {
                    // no thread to be had just now
                }
                ++converted;
            }
        }).detach();
    }
    while (converted < 2 * workers) std::this_thread::yield();
    std::exit(0);
}

bool Ended(pid_t child, int& status);

bool Exit(int runs, int workers, bool forking)
{
    for (int run = 0; run < runs; ++run) {
        std::fflush(stdout);
        const pid_t child = fork();
        if (child == 0) ExitWhileConverting(workers, forking);
        int status = 0;
        if (child < 0) {
            std::printf("exit: cannot run\n");
            return false;
        }
        if (!Ended(child, status)) {
            std::printf("exit: run %d hangs\n", run);
            return false;
        }
        if (WIFSIGNALED(status)) {
            std::printf("exit: run %d ended by signal %d\n", run, WTERMSIG(status));
            return false;
        }
        if (WEXITSTATUS(status) != 0) {
            std::printf("exit: run %d ended with status %d\n", run, WEXITSTATUS(status));
            return false;
        }
    }
    return true;
}

// Waits for `child` to end; false, with the child killed, when it has not
// ended within a minute (it hangs: nothing it does takes that long).
bool Ended(pid_t child, int& status)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (;;) {
        const pid_t ended = waitpid(child, &status, WNOHANG);
        if (ended == child) return true;
        if (ended < 0 || std::chrono::steady_clock::now() > until) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    return false;
}

#ifdef TSL_TEST_LEAK_CHECK
// Under AddressSanitizer no child converts, nor runs the handlers of exit,
// which free memory: its allocator keeps the locks that the parent's threads
// held at the fork, so a child may wait on them for good when it allocates or
// frees (and at its leak check, which the test turns off).
constexpr bool kChildrenAllocate = false;
#else
constexpr bool kChildrenAllocate = true;
#endif

// Forks a child that runs `body` and ends by exit(0), and waits for its end:
// false, with what went wrong, when it hangs or ends otherwise.
template <class Body> bool ChildEnds(const char* what, int child, Body body)
{
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        body();
        if (!kChildrenAllocate) _exit(0);
        std::exit(0);
    }
    int status = 0;
    if (pid < 0) {
        std::printf("fork: cannot fork\n");
        return false;
    }
    if (!Ended(pid, status)) {
        std::printf("fork: child %d (%s) hangs\n", child, what);
        return false;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("fork: child %d (%s) ended with status %#x\n", child, what, status);
        return false;
    }
    return true;
}

// Ends the process with a line that says what hangs when a step of the parent
// (a fork, the workers' end) has not ended three minutes after it began:
// nothing of it takes that long, a child's wait included. Lives on the stack
// of the thread that forks, so that a child, which has no watching thread,
// never destroys it.
class Watchdog {
public:
    Watchdog() : watcher_([this] { Watch(); }) {}
    ~Watchdog()
    {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_one();
        watcher_.join();
    }
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    void Step(std::string what)
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        what_ = std::move(what);
        deadline_ = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    }

private:
    void Watch()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            if (wake_.wait_until(lock, deadline_) == std::cv_status::timeout && !done_ &&
                std::chrono::steady_clock::now() >= deadline_) {
                // Not through stdout's stream, whose lock a thread may hold.
                const std::string line = what_ + " hangs\n";
                if (write(STDOUT_FILENO, line.data(), line.size()) < 0) _exit(1);
                _exit(1);
            }
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::string what_ = "starting";
    std::chrono::steady_clock::time_point deadline_ = std::chrono::steady_clock::now() + std::chrono::minutes(3);
    std::thread watcher_;
};

// The host's own fork handlers, for the handlers mode; they convert once
// g_handlerLibrary is set, and only until the library is unloaded.
std::atomic<const Library*> g_handlerLibrary{nullptr};
// The first handler that failed in the parent, or null.
std::atomic<const char*> g_handlerFailed{nullptr};

// False, said, when a host handler failed in the parent.
bool HandlersConverted()
{
    const char* failed = g_handlerFailed;
    if (failed) std::printf("fork: a conversion failed in the host's %s\n", failed);
    return !failed;
}

// The threads that convert without end beside the forks: workers that each
// make rounds of conversions, counted, and two more whose every try, in a
// character set that no converter serves, opens one and fails. Each gives way
// to every thread of normal priority (the forking thread, its children, other
// programs) and runs when a processor has nothing else to do, or in its turns
// on a busy one: that is all the forks need of it, and its spinning takes no
// busy machine's processors from the programs beside it. (On Linux a thread
// has a nice value of its own.) Workers that hold a lock which the forking
// thread waits for (a logger's stream, which fflush(NULL) and the fork wait
// for) do not give way: on a busy processor they would hold it for as long as
// the programs beside them keep it busy.
class Spinners {
public:
    explicit Spinners(const Library& library, bool workersGiveWay = true)
        : library_(library), workersGiveWay_(workersGiveWay)
    {
    }
    ~Spinners() { Join(); }
    Spinners(const Spinners&) = delete;
    Spinners& operator=(const Spinners&) = delete;

    // Starts the threads; the worker numbered w runs round(k) for k = w,
    // w + 1, ..., each true when its conversions gave what they should.
    template <class Round> void Start(int workers, Round round)
    {
        for (int w = 0; w < workers; ++w) {
            threads_.emplace_back([this, w, round] {
                if (workersGiveWay_) GiveWay();
                for (long k = w; !end_; ++k) {
                    if (!round(k)) wrong_ = true;
                    ++rounds_;
                }
            });
        }
        for (int t = 0; t < 2; ++t) {
            threads_.emplace_back([this] {
                GiveWay();
                uselocale(g_noConverter);
                std::u16string out;
                while (!end_)
                    if (library_.toUtf16("a", out) != EINVAL) wrong_ = true;
            });
        }
    }

    // Waits until the workers have made `rounds` more rounds between them.
    void AwaitRounds(long rounds) const
    {
        const long before = rounds_;
        while (rounds_ < before + rounds) std::this_thread::yield();
    }

    // Ends the threads: false, said, when a conversion went wrong.
    bool End()
    {
        Join();
        if (wrong_) std::printf("fork: a conversion failed\n");
        return !wrong_;
    }

private:
    static void GiveWay() { setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19); }

    void Join()
    {
        end_ = true;
        for (std::thread& t : threads_) t.join();
        threads_.clear();
    }

    const Library& library_;
    const bool workersGiveWay_;
    std::atomic<long> rounds_{0};
    std::atomic<bool> wrong_{false}, end_{false};
    std::vector<std::thread> threads_;
};

// In the calling thread, whose locale it keeps: true when a character set that
// no converter serves fails both ways with EINVAL, and ISO-8859-15 converts.
bool HandlerConverts(const Library& library)
{
    const locale_t before = uselocale(g_noConverter);
    std::u16string utf16;
    std::string narrow;
    const bool ok = Gave(library.toUtf16("a", utf16), utf16, EINVAL, std::u16string(), MayBeRefused()) &&
                    Gave(library.fromUtf16(u"a", narrow), narrow, EINVAL, std::string(), MayBeRefused()) &&
                    Converts(library, g_iso8859_15);
    uselocale(before);
    return ok;
}

// A handler that runs in the parent, named for the report.
template <const char* What> void HostHandlerInParent()
{
    const Library* library = g_handlerLibrary;
    const char* none = nullptr;
    if (library && !HandlerConverts(*library)) g_handlerFailed.compare_exchange_strong(none, What);
}
constexpr char kPrepareBefore[] = "prepare handler registered before the library's";
constexpr char kParentBefore[] = "parent handler registered before the library's";
constexpr char kPrepareAfter[] = "prepare handler registered after the library's";
constexpr char kParentAfter[] = "parent handler registered after the library's";

void HostHandlerInChild()
{
    const Library* library = g_handlerLibrary;
    if (kChildrenAllocate && library && !HandlerConverts(*library)) _exit(4);
}

bool ForkWhileRegistering()
{
    const Library library = Load();
    g_registrationArmed = true;
    std::atomic<bool> converted{false}, wrong{false};
    std::thread first([&] {
        if (!Converts(library)) wrong = true;
        converted = true;
    });
    while (!g_registering && !converted) std::this_thread::yield();
    const bool ok = ChildEnds("convert, exit", 0, [&] {
        if (kChildrenAllocate && !Converts(library)) _exit(3);
    });
    g_forked = true;
    g_registrationArmed = false;
    first.join();
    if (wrong) {
        std::printf("registering: a conversion failed\n");
        return false;
    }
    return ok;
}

// What beside the workers in the modes fork, handlers and logger.
enum class ForkHost { Plain, HandlersConvert, Logger };

// A round of a logger: it holds the lock of stdout while it converts, a try
// that opens a converter, and fails, included.
bool LogsRound(const Library& library, const TextLocale& in)
{
    flockfile(stdout);
    uselocale(g_noConverter);
    std::u16string out;
    const bool ok = library.toUtf16("a", out) == EINVAL && Converts(library, in);
    funlockfile(stdout);
    return ok;
}

// Holds a conversion in KOI8-R inside the system's opening of a converter, on
// a thread of its own, until Release (opening above).
class HeldOpening {
public:
    explicit HeldOpening(const Library& library)
    {
        g_holdOpening = 1;
        thread_ = std::thread([this, &library] { converted_ = Converts(library, g_koi8r, false); });
        while (g_holdOpening != kOpeningHeld) std::this_thread::yield();
    }
    ~HeldOpening()
    {
        if (thread_.joinable()) Release();
    }
    HeldOpening(const HeldOpening&) = delete;
    HeldOpening& operator=(const HeldOpening&) = delete;
    // Lets the conversion go on: true when it converted.
    bool Release()
    {
        g_releaseOpening = true;
        thread_.join();
        return converted_;
    }

private:
    std::thread thread_;
    bool converted_ = false;
};

// In a child that must not open a converter: true when a conversion through
// `library`, whose pool holds none, converts in CP1251, whose tables were
// built before, and fails with EDEADLK and gives nothing, in EUC-JP and in
// KOI8-R, both ways.
bool RefusesEveryConverter(const Library& library)
{
    if (!Converts(library, g_cp1251, false)) return false;
    for (const TextLocale* in : {&g_eucJp, &g_koi8r}) {
        uselocale(in->locale);
        std::u16string utf16 = u"stale";
        std::string narrow = "stale";
        if (library.toUtf16(in->narrow, utf16) != EDEADLK || !utf16.empty() ||
            library.fromUtf16(in->utf16, narrow) != EDEADLK || !narrow.empty())
            return false;
    }
    return true;
}

// A copy of the code pages' file at another path, removed with its directory
// when this ends.
class CodePagesCopy {
public:
    CodePagesCopy()
    {
        char dir[] = "/tmp/tsl-code-pages-XXXXXX";
        if (!mkdtemp(dir)) return;
        dir_ = dir;
        file_ = dir_ + std::strrchr(TSL_CODE_PAGE_PATH, '/');
        std::FILE* from = std::fopen(TSL_CODE_PAGE_PATH, "rb");
        std::FILE* to = std::fopen(file_.c_str(), "wb");
        char buffer[65536];
        bool ok = from && to;
        for (std::size_t n; ok && (n = std::fread(buffer, 1, sizeof buffer, from)) > 0;)
            ok = std::fwrite(buffer, 1, n, to) == n;
        if (from) std::fclose(from);
        if (to && std::fclose(to) != 0) ok = false;
        if (ok) path_ = file_;
    }
    ~CodePagesCopy()
    {
        if (dir_.empty()) return;
        std::remove(file_.c_str());
        rmdir(dir_.c_str());
    }
    CodePagesCopy(const CodePagesCopy&) = delete;
    CodePagesCopy& operator=(const CodePagesCopy&) = delete;
    // Empty where no copy could be made.
    const std::string& Path() const { return path_; }

private:
    std::string dir_, file_, path_;
};

[[noreturn]] void ExitSaying(int status);

// In a child made during an opening: unloads the library, loads it again and
// then the copy at `copy`, through each of which every conversion that needs a
// converter is refused.
void ReloadsRefusingEveryConverter(const Library& inherited, const std::string& copy)
{
    dlclose(inherited.handle);
    if (StillLoaded()) {
        std::printf("reload: the library stays loaded after dlclose\n");
        ExitSaying(1);
    }
    if (!RefusesEveryConverter(Load())) _exit(3);
    if (!RefusesEveryConverter(Load(copy.c_str()))) _exit(3);
}

// A child made during an opening (opening and reload above).
bool ForkDuringAnOpening(bool reload)
{
    const char* const mode = reload ? "reload" : "opening";
    const Library library = Load();
    std::optional<CodePagesCopy> copy;
    if (reload && copy.emplace().Path().empty()) {
        std::printf("reload: cannot copy the code pages\n");
        return false;
    }
    Watchdog watchdog;
    if (!Converts(library, g_eucJp) || !Converts(library, g_cp1251)) {
        std::printf("%s: a conversion failed\n", mode);
        return false;
    }
    HeldOpening opening(library);
    watchdog.Step(mode + std::string(": the child"));
    const bool ok = ChildEnds(reload ? "unload, load again, convert" : "convert, exit", 0, [&] {
        g_noSystemConverters = true;
        if (!kChildrenAllocate) return;  // converting and loading allocate
        if (reload) return ReloadsRefusingEveryConverter(library, copy->Path());
        if (!Converts(library, g_eucJp, false) || !Converts(library, g_cp1251, false)) _exit(3);
        uselocale(g_koi8r.locale);
        std::u16string utf16 = u"stale";
        if (library.toUtf16(g_koi8r.narrow, utf16) != EDEADLK || !utf16.empty()) _exit(3);
    });
    watchdog.Step(mode + std::string(": the held conversion"));
    if (!opening.Release()) {
        std::printf("%s: a conversion failed\n", mode);
        return false;
    }
    return ok;
}

// In a child that must not open a converter: true when EUC-JP, which its parent
// keeps open, converts, and KOI8-R, being opened in its parent, fails with
// EDEADLK and gives nothing.
bool ConvertsOnlyWhatItsParentKeeps(const Library& library)
{
    g_noSystemConverters = true;
    if (!Converts(library, g_eucJp, false)) return false;
    uselocale(g_koi8r.locale);
    std::u16string utf16 = u"stale";
    return library.toUtf16(g_koi8r.narrow, utf16) == EDEADLK && utf16.empty();
}

// Makes the children that this process makes from now on the first of a new
// PID namespace, with a user namespace of its own where the process may not
// make one otherwise (it must then have no threads). On failure, says why the
// mode cannot run and ends the host.
void ChildrenInANewPidNamespace(bool mayMakeAUserNamespace)
{
    if (unshare(CLONE_NEWPID) == 0) return;
    const int error = errno;
    if (error == EPERM && mayMakeAUserNamespace && unshare(CLONE_NEWUSER | CLONE_NEWPID) == 0) return;
    std::printf("no pid namespace: %s\n", std::strerror(error));
    std::fflush(stdout);
    _exit(0);
}

bool FirstOfItsNamespace() { return getpid() == 1; }

// Ends a child with `status` once what it printed is out.
[[noreturn]] void ExitSaying(int status)
{
    std::fflush(stdout);
    _exit(status);
}

// A host that is the first process of its PID namespace (pid 1) makes a child
// in a new PID namespace (pid 1 there too) while one of its threads is opening
// a converter, and that child makes one in a third: neither may open one.
bool ForkIntoANewPidNamespace()
{
    const Library library = Load();
    ChildrenInANewPidNamespace(true);
    return ChildEnds("the first of its pid namespace", 0, [&] {
        if (!FirstOfItsNamespace()) _exit(7);
        if (!Converts(library, g_eucJp, false)) _exit(3);
        HeldOpening opening(library);
        ChildrenInANewPidNamespace(false);
        const bool ok = ChildEnds("pid 1 of a new pid namespace, made during an opening", 1, [&] {
            if (!FirstOfItsNamespace()) _exit(7);
            ChildrenInANewPidNamespace(false);
            const bool grandchildOk = ChildEnds("pid 1 of a pid namespace inside that", 2, [&] {
                if (!FirstOfItsNamespace()) _exit(7);
                if (kChildrenAllocate && !ConvertsOnlyWhatItsParentKeeps(library)) _exit(3);
            });
            if (!grandchildOk) ExitSaying(1);
            if (kChildrenAllocate && !ConvertsOnlyWhatItsParentKeeps(library)) _exit(3);
        });
        if (!opening.Release()) {
            std::printf("pid-namespace: the held conversion failed\n");
            ExitSaying(1);
        }
        if (!ok) ExitSaying(1);
    });
}

// A child made by clone with CLONE_VM and without CLONE_THREAD, which shares
// the host's memory, converts in ISO-8859-15, which nothing has opened, while a
// thread of the host is opening a converter: it counts as one more thread of
// the host and opens it. Then the host still opens converters: a try in a
// character set that no converter serves fails with EINVAL, not EDEADLK. The
// child runs on the stack given here, with the thread-local storage of the
// thread that made it, which waits for its end meanwhile.
bool CloneSharingMemoryDuringAnOpening()
{
    const Library library = Load();
    Watchdog watchdog;
    if (!Converts(library, g_eucJp)) {
        std::printf("clone-vm: a conversion failed\n");
        return false;
    }
    HeldOpening opening(library);
    watchdog.Step("clone-vm: the child");
    constexpr std::size_t kStack = 1 << 20;
    void* const stack = mmap(nullptr, kStack, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_STACK, -1, 0);
    if (stack == MAP_FAILED) {
        std::printf("clone-vm: no stack\n");
        return false;
    }
    auto child = [](void* arg) -> int {
        return Converts(*static_cast<const Library*>(arg), g_iso8859_15, false) ? 0 : 3;
    };
    const pid_t pid = clone(child,
                            static_cast<char*>(stack) + kStack,
                            CLONE_VM | SIGCHLD,
                            const_cast<void*>(static_cast<const void*>(&library)));
    int status = 0;
    const bool ended = pid > 0 && waitpid(pid, &status, 0) == pid;
    munmap(stack, kStack);
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::printf("clone-vm: the child sharing the host's memory failed to convert (status %#x)\n", status);
        return false;
    }
    watchdog.Step("clone-vm: the held conversion");
    if (!opening.Release()) {
        std::printf("clone-vm: the held conversion failed\n");
        return false;
    }
    uselocale(g_noConverter);
    std::u16string out;
    const int error = library.toUtf16("a", out);
    if (error != EINVAL) {
        std::printf("clone-vm: the host's next opening gave %d, not EINVAL\n", error);
        return false;
    }
    return Converts(library, g_iso8859_15);
}

bool Fork(int children, int workers, ForkHost host)
{
    const bool handlersConvert = host == ForkHost::HandlersConvert;
    if (handlersConvert &&
        pthread_atfork(HostHandlerInParent<kPrepareBefore>, HostHandlerInParent<kParentBefore>, HostHandlerInChild) !=
            0) {
        std::printf("fork: cannot register fork handlers\n");
        return false;
    }
    const Library library = Load();
    Watchdog watchdog;
    Spinners spinners(library, host != ForkHost::Logger);
    // The loggers and the flusher take turns: a logger's next round waits for
    // a flush after its last, and each flush for a round after the last flush,
    // so that neither takes the streams' locks again and again while the
    // forking thread waits for them on a busy processor.
    std::atomic<long> logged{0}, flushes{0};
    std::atomic<bool> flushing{true};
    spinners.Start(workers, [&](long k) {
        const TextLocale& in = k % 2 ? g_koi8r : g_eucJp;
        if (host != ForkHost::Logger) return Converts(library, in);
        const long flushed = flushes;
        const bool ok = LogsRound(library, in);
        ++logged;
        logged.notify_all();
        flushes.wait(flushed);
        return ok;
    });
    std::thread flusher;
    if (host == ForkHost::Logger) {
        flusher = std::thread([&] {
            while (flushing) {
                const long seen = logged;
                std::fflush(nullptr);
                ++flushes;
                flushes.notify_all();
                logged.wait(seen);
            }
        });
    }
    if (handlersConvert) {
        // A conversion has opened a converter, which registered the library's
        // handlers: these come after them.
        spinners.AwaitRounds(1);
        if (pthread_atfork(HostHandlerInParent<kPrepareAfter>, HostHandlerInParent<kParentAfter>, HostHandlerInChild) !=
            0) {
            std::printf("fork: cannot register fork handlers\n");
            std::exit(1);
        }
        g_handlerLibrary = &library;
    }
    bool ok = true;
    for (int child = 0; ok && child < children; ++child) {
        // Each child forked while every worker has converted again, as far as
        // counting tells.
        spinners.AwaitRounds(2 * workers);
        watchdog.Step("fork: child " + std::to_string(child));
        if (child % 2 == 0 || kChildrenAllocate == false) {
            ok = ChildEnds("exit", child, [] {});
        } else {
            ok = ChildEnds("convert, exit", child, [&] {
                if (!Converts(library, g_eucJp) || !Converts(library, g_koi8r)) _exit(3);
            });
        }
    }
    watchdog.Step("fork: the end of the converting threads");
    const bool converted = spinners.End();
    flushing = false;
    ++logged;
    logged.notify_all();
    if (flusher.joinable()) flusher.join();
    g_handlerLibrary = nullptr;
    if (!converted || !HandlersConverted() || !ok) return false;
    dlclose(library.handle);
    if (StillLoaded()) {
        std::printf("fork: the library stays loaded after dlclose\n");
        return false;
    }
    watchdog.Step("fork: the child after unloading");
    return ChildEnds("after unloading", children, [] {});
}

// The handlers of a host that registers them before it loads the library, for
// the modes from locking to refork; they act once g_firstLibrary is set.
enum class FirstHandler { LocksMutex, ThreadInPrepare, ThreadInParent, ThreadInChild, ForksAgain };
FirstHandler g_firstHandler = FirstHandler::LocksMutex;
std::atomic<const Library*> g_firstLibrary{nullptr};
// The host's mutex, which its prepare handler locks and its workers convert
// under. It is taken in turn: a worker that lets it go and asks again at once
// queues behind the forking thread, where with a plain mutex it would take it
// back before that thread woke, on a busy processor every time. Counters and
// no lock inside, so that a child, which lets it go in its handler, finds
// nothing held by a thread it does not have.
class TurnLock {
public:
    void lock()
    {
        const unsigned turn = next_.fetch_add(1);
        for (unsigned now = serving_.load(); now != turn; now = serving_.load()) serving_.wait(now);
    }
    void unlock()
    {
        serving_.fetch_add(1);
        serving_.notify_all();
    }

private:
    std::atomic<unsigned> next_{0}, serving_{0};
};
TurnLock g_hostMutex;
// Set on the thread that runs the refork prepare handler, so that the fork it
// makes does not fork again.
thread_local bool t_inHandler = false;

// What a host handler converts, on a thread it starts and waits for.
bool ConvertsOnAThread(const Library& library)
{
    bool ok = false;
    std::thread([&] { ok = HandlerConverts(library); }).join();
    return ok;
}

void FailInParent(const char* what)
{
    const char* none = nullptr;
    g_handlerFailed.compare_exchange_strong(none, what);
}

void FirstPrepare()
{
    const Library* library = g_firstLibrary;
    if (!library || t_inHandler) return;
    switch (g_firstHandler) {
    case FirstHandler::LocksMutex:
        g_hostMutex.lock();
        break;
    case FirstHandler::ThreadInPrepare:
        if (!ConvertsOnAThread(*library)) FailInParent("prepare handler, on a thread of its own");
        break;
    case FirstHandler::ForksAgain: {
        t_inHandler = true;
        const pid_t pid = fork();
        if (pid == 0) _exit(kChildrenAllocate && !HandlerConverts(*library) ? 4 : 0);
        int status = 0;
        if (pid < 0) FailInParent("prepare handler: cannot fork");
        else if (!Ended(pid, status)) FailInParent("prepare handler: its own child hangs");
        else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) FailInParent("prepare handler: its own child failed");
        t_inHandler = false;
        break;
    }
    case FirstHandler::ThreadInParent:
    case FirstHandler::ThreadInChild:
        break;
    }
}

void FirstParent()
{
    const Library* library = g_firstLibrary;
    if (!library || t_inHandler) return;
    if (g_firstHandler == FirstHandler::LocksMutex) g_hostMutex.unlock();
    if (g_firstHandler == FirstHandler::ThreadInParent && !ConvertsOnAThread(*library))
        FailInParent("parent handler, on a thread of its own");
}

// ThreadSanitizer follows no thread started in a child of a process with
// threads: there the child handler of the child-thread mode converts on its own.
#if defined(__SANITIZE_THREAD__)
constexpr bool kChildrenStartThreads = false;
#else
constexpr bool kChildrenStartThreads = true;
#endif

void FirstChild()
{
    const Library* library = g_firstLibrary;
    if (!library || t_inHandler) return;
    if (g_firstHandler == FirstHandler::LocksMutex) g_hostMutex.unlock();
    if (g_firstHandler == FirstHandler::ThreadInChild && kChildrenAllocate &&
        !(kChildrenStartThreads ? ConvertsOnAThread(*library) : HandlerConverts(*library)))
        _exit(4);
}

bool ForkWithHandlersFirst(FirstHandler handler, int children, int workers)
{
    g_firstHandler = handler;
    if (pthread_atfork(FirstPrepare, FirstParent, FirstChild) != 0) {
        std::printf("fork: cannot register fork handlers\n");
        return false;
    }
    const Library library = Load();
    Watchdog watchdog;
    // Workers that hold the host's mutex do not give way (see Spinners).
    Spinners spinners(library, handler != FirstHandler::LocksMutex);
    spinners.Start(workers, [&](long) {
        std::unique_lock<TurnLock> lock(g_hostMutex, std::defer_lock);
        if (handler == FirstHandler::LocksMutex) lock.lock();
        std::u16string out;
        uselocale(g_noConverter);
        return library.toUtf16("a", out) == EINVAL && Converts(library);
    });
    g_firstLibrary = &library;
    bool ok = true;
    for (int child = 0; ok && child < children; ++child) {
        spinners.AwaitRounds(workers);
        watchdog.Step("fork: child " + std::to_string(child));
        ok = ChildEnds("convert, exit", child, [&] {
            if (kChildrenAllocate && !HandlerConverts(library)) _exit(3);
        });
    }
    watchdog.Step("fork: the end of the converting threads");
    const bool converted = spinners.End();
    g_firstLibrary = nullptr;
    return converted && HandlersConverted() && ok;
}

// Workers that convert at once in a character set, each in turn, whose tables
// no conversion has built yet (tables above).
bool BuildsEachSetsTablesOnce(int workers)
{
    const Library library = Load();
    const int closings = g_closings;
    for (const TextLocale* in : {&g_koi8r, &g_cp1251}) {
        const int before = g_u0100Asked;
        std::atomic<int> started{0};
        std::atomic<bool> wrong{false};
        std::vector<std::thread> threads;
        for (int w = 0; w < workers; ++w) {
            threads.emplace_back([&] {
                ++started;
                while (started < workers) std::this_thread::yield();
                if (!Converts(library, *in, false)) wrong = true;
            });
        }
        for (std::thread& t : threads) t.join();
        if (wrong) {
            std::printf("tables: a conversion failed\n");
            return false;
        }
        if (const int built = g_u0100Asked - before; built != 1) {
            std::printf("tables: the tables of a character set were built %d times\n", built);
            return false;
        }
    }
    if (const int closed = g_closings - closings; closed != 0) {
        std::printf("tables: %d converters were closed while the library was loaded\n", closed);
        return false;
    }
    return true;
}

// The modes, each with the locales it needs beyond EUC-JP.
struct Mode {
    const char* name;
    bool (*run)(int count, int workers);
    bool koi8r;  // and a character set that no converter serves
    bool iso8859_15;
    bool cp1251 = false;
};
template <FirstHandler Handler> bool HandlersFirst(int children, int workers)
{
    return ForkWithHandlersFirst(Handler, children, workers);
}
template <ForkHost Host> bool Forks(int children, int workers) { return Fork(children, workers, Host); }
template <bool Forking> bool Exits(int runs, int workers) { return Exit(runs, workers, Forking); }

constexpr Mode kModes[] = {
    {"unload", [](int rounds, int workers) { return Unload(rounds, workers, false); }, false, false},
    {"unload-forking", [](int rounds, int workers) { return Unload(rounds, workers, true); }, false, false},
    {"cycles", Cycles, false, false},
    {"exit", Exits<false>, true, false},
    {"exit-forking", Exits<true>, true, false},
    {"fork", Forks<ForkHost::Plain>, true, false},
    {"handlers", Forks<ForkHost::HandlersConvert>, true, true},
    {"logger", Forks<ForkHost::Logger>, true, false},
    {"registering", [](int, int) { return ForkWhileRegistering(); }, false, false},
    {"opening", [](int, int) { return ForkDuringAnOpening(false); }, true, false, true},
    {"reload", [](int, int) { return ForkDuringAnOpening(true); }, true, false, true},
    {"tables", [](int, int workers) { return BuildsEachSetsTablesOnce(workers); }, true, false, true},
    {"pid-namespace", [](int, int) { return ForkIntoANewPidNamespace(); }, true, false},
    {"clone-vm", [](int, int) { return CloneSharingMemoryDuringAnOpening(); }, true, true},
    {"locking", HandlersFirst<FirstHandler::LocksMutex>, true, true},
    {"prepare-thread", HandlersFirst<FirstHandler::ThreadInPrepare>, true, true},
    {"parent-thread", HandlersFirst<FirstHandler::ThreadInParent>, true, true},
    {"child-thread", HandlersFirst<FirstHandler::ThreadInChild>, true, true},
    {"refork", HandlersFirst<FirstHandler::ForksAgain>, true, true},
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 4) return 2;
    g_host = getpid();
    const std::string name = argv[1];
    const int count = std::atoi(argv[2]), workers = std::atoi(argv[3]);
    const Mode* mode = nullptr;
    for (const Mode& m : kModes)
        if (name == m.name) mode = &m;
    if (!mode) return 2;
    // Copies of their own, which the workers may still use when the ones found
    // are freed at exit.
    const locale_t eucJp = TestLocales::Find("ja_JP.EUC-JP", "ja_JP", "EUC-JP");
    const locale_t koi8r = mode->koi8r ? TestLocales::Find("ru_RU.KOI8-R", "ru_RU", "KOI8-R") : eucJp;
    const locale_t iso8859_15 =
        mode->iso8859_15 ? TestLocales::Find("fr_FR.ISO-8859-15", "fr_FR", "ISO-8859-15") : eucJp;
    const locale_t cp1251 = mode->cp1251 ? TestLocales::Find("ru_RU.CP1251", "ru_RU", "CP1251") : eucJp;
    g_noConverter = mode->koi8r ? TestLocales::NoConverterLocale() : eucJp;
    if (!eucJp || !koi8r || !iso8859_15 || !cp1251 || !g_noConverter || !(g_eucJp.locale = duplocale(eucJp)) ||
        !(g_koi8r.locale = duplocale(koi8r)) || !(g_iso8859_15.locale = duplocale(iso8859_15)) ||
        !(g_cp1251.locale = duplocale(cp1251))) {
        std::printf("no locale\n");
        return 1;
    }
    const bool ok = mode->run(count, workers);
    if (ok) std::printf("%s: ok\n", mode->name);
    std::fflush(stdout);
    return ok ? 0 : 1;
}
