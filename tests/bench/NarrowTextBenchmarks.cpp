// Narrow text in a code page that the system's converters serve, converted by
// the library on 1, 8 and 32 threads at once, against one pair of the system's
// converters per thread and character set, opened before the loop and kept,
// written here by hand: the least a thread can do. One conversion is a text to
// UTF-16 and back. Cases: a short text ("a" and two characters) and a text of
// 1 KiB; in one character set (EUC-JP), or in two (EUC-JP and KOI8-R), each
// thread taking them in turn.
//
// In each iteration every thread converts a batch with the library and a batch
// by hand, alternating which goes first, and all threads start each batch
// together (a barrier, outside the timed batches): the library's conversions
// meet each other, not the hand-written ones. Counters, averaged over the
// threads: a thread's conversions a second on each side ("library",
// "own_pair"); the library's share of the hand-written rate ("library/own_pair");
// and that share by the time each thread spent on a CPU ("cpu:library/own_pair"),
// which other processes of a busy machine do not sway. The share on 8 or 32
// threads against the one on 1 thread tells whether the library's conversions
// scale with threads as the hand-written ones do.
//
// Per call, on one thread: 20 bytes to UTF-16 (AnsiToUtf16) or back
// (Utf16ToAnsi), one call at a time, against the same conversion with the
// thread's own converter, written here by hand, into strings that keep their
// storage; in batches that take turns, with the same counters. In EUC-JP, a
// multibyte set, and CP1255, whose converter combines a letter and its point,
// which the library converts with the system's converters; and in KOI8-R and
// CP1251, single-byte sets, which it converts with their tables. The share
// per call is measured by hand on an idle core, by CPU time
// ("cpu:library/own_pair"), the median of three runs:
//   taskset -c <an idle core> MessageBenchmarks --benchmark_filter=NarrowTextPerCall
// On cores that other work keeps busy both sides slow down alike, which hides
// the library's fixed cost of a call. The test run (scripts/test.sh) does not
// run these benchmarks.
#include "CodePage.h"
#include "TestLocales.h"

#include <benchmark/benchmark.h>
#include <iconv.h>

#include <algorithm>
#include <array>
#include <barrier>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Charset {
    const char* locale;
    const char* source;  // for localedef
    const char* name;
    const char* phrase;  // "a" and two characters of the character set, then a space
};
constexpr Charset kEucJp{"ja_JP.EUC-JP", "ja_JP", "EUC-JP", "a\xC6\xFC\xCB\xDC "};
constexpr Charset kKoi8r{"ru_RU.KOI8-R", "ru_RU", "KOI8-R", "a\xF6\xD6 "};
constexpr Charset kCp1251{"ru_RU.CP1251", "ru_RU", "CP1251", "a\xC6\xE6 "};
// A letter with its point (two bytes, one character) and a letter.
constexpr Charset kCp1255{"he_IL.CP1255", "he_IL", "CP1255", "a\xE0\xC8\xE1 "};
constexpr const Charset* kCharsets[] = {&kEucJp, &kKoi8r, &kCp1251, &kCp1255};

// The text sizes: the phrase without its space; or the phrase repeated to a
// size (whole phrases, then ASCII).
constexpr std::size_t kPhrase = 0, kPerCall = 20, kLong = 1024;

std::string Text(const Charset& charset, std::size_t size)
{
    const std::string phrase = charset.phrase;
    if (size == kPhrase) return phrase.substr(0, phrase.size() - 1);
    std::string text;
    while (text.size() + phrase.size() <= size) text += phrase;
    text.resize(size, 'z');
    return text;
}

// The locales, found (or built) once for every thread; null where one is missing.
locale_t Locale(const Charset& charset)
{
    static const auto locales = [] {
        std::array<locale_t, std::size(kCharsets)> found;
        for (std::size_t k = 0; k < found.size(); ++k)
            found[k] = TestLocales::Find(kCharsets[k]->locale, kCharsets[k]->source, kCharsets[k]->name);
        return found;
    }();
    return locales[static_cast<std::size_t>(std::find(std::begin(kCharsets), std::end(kCharsets), &charset) -
                                            std::begin(kCharsets))];
}

// One character set's text, its locale and this thread's own converters.
struct ThreadText {
    std::string narrow;
    std::u16string utf16;
    locale_t locale;
    iconv_t toUtf16, fromUtf16;
    ThreadText(const Charset& charset, std::size_t size)
        : narrow(Text(charset, size)), locale(Locale(charset)), toUtf16(iconv_open("UTF-16LE", charset.name)),
          fromUtf16(iconv_open(charset.name, "UTF-16LE"))
    {
    }
    ThreadText(const ThreadText&) = delete;
    ~ThreadText()
    {
        if (toUtf16 != reinterpret_cast<iconv_t>(-1)) iconv_close(toUtf16);
        if (fromUtf16 != reinterpret_cast<iconv_t>(-1)) iconv_close(fromUtf16);
    }
    bool Ok() const
    {
        return locale && toUtf16 != reinterpret_cast<iconv_t>(-1) && fromUtf16 != reinterpret_cast<iconv_t>(-1);
    }
};

// Converts `count` bytes at `in` with `cd` into `room`: the bytes written, or
// -1 when the converter stops. The converter is in its initial state before
// and after, so it needs no reset first: the flush at the end leaves it there,
// and a conversion that stops resets it.
std::ptrdiff_t Iconv(iconv_t cd, const char* in, std::size_t count, char* room, std::size_t roomSize)
{
    char* src = const_cast<char*>(in);
    char* dst = room;
    std::size_t left = roomSize;
    if (iconv(cd, &src, &count, &dst, &left) == static_cast<std::size_t>(-1) ||
        iconv(cd, nullptr, nullptr, &dst, &left) == static_cast<std::size_t>(-1)) {
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        return -1;
    }
    return dst - room;
}

// A text to UTF-16 and back with the thread's own converters, into strings that
// keep their storage from one conversion to the next.
struct OwnPair {
    std::vector<char> room;
    std::u16string utf16;
    std::string narrow;
    bool Convert(const ThreadText& t)
    {
        const std::size_t need = 4 * t.narrow.size() + 16;
        if (room.size() < need) room.resize(need);
        std::ptrdiff_t n = Iconv(t.toUtf16, t.narrow.data(), t.narrow.size(), room.data(), room.size());
        if (n < 0) return false;
        utf16.resize(static_cast<std::size_t>(n) / 2);
        std::memcpy(utf16.data(), room.data(), static_cast<std::size_t>(n));
        n = Iconv(t.fromUtf16, reinterpret_cast<const char*>(utf16.data()), utf16.size() * 2, room.data(), room.size());
        if (n < 0) return false;
        narrow.assign(room.data(), static_cast<std::size_t>(n));
        return true;
    }
};

// The same with the library, in the text's locale.
struct Library {
    std::u16string utf16;
    std::string narrow;
    bool Convert(const ThreadText& t)
    {
        uselocale(t.locale);
        return Platform::CodePage::AnsiToUtf16(t.narrow, utf16) == 0 &&
               Platform::CodePage::Utf16ToAnsi(utf16, narrow) == 0;
    }
};

// Seconds on the clock and on this thread's CPU.
struct Times {
    double wall = 0, cpu = 0;
    static Times Now()
    {
        timespec w, c;
        clock_gettime(CLOCK_MONOTONIC, &w);
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &c);
        return {w.tv_sec + w.tv_nsec * 1e-9, c.tv_sec + c.tv_nsec * 1e-9};
    }
    Times operator-(const Times& o) const { return {wall - o.wall, cpu - o.cpu}; }
    Times& operator+=(const Times& o) { return wall += o.wall, cpu += o.cpu, *this; }
};
constexpr auto kAverage = benchmark::Counter::kAvgThreads;
std::unique_ptr<std::barrier<>> g_batchStart;

// The counters of `conversions` made on each side in the times given.
void Report(benchmark::State& state, double conversions, const Times& libraryTime, const Times& ownTime)
{
    state.counters["library"] = benchmark::Counter(conversions / libraryTime.wall, kAverage);
    state.counters["own_pair"] = benchmark::Counter(conversions / ownTime.wall, kAverage);
    state.counters["library/own_pair"] = benchmark::Counter(ownTime.wall / libraryTime.wall, kAverage);
    state.counters["cpu:library/own_pair"] = benchmark::Counter(ownTime.cpu / libraryTime.cpu, kAverage);
}

void NarrowText(benchmark::State& state, bool mixed, bool long_)
{
    if (state.thread_index() == 0) g_batchStart = std::make_unique<std::barrier<>>(state.threads());
    std::vector<std::unique_ptr<ThreadText>> texts;
    texts.push_back(std::make_unique<ThreadText>(kEucJp, long_ ? kLong : kPhrase));
    if (mixed) texts.push_back(std::make_unique<ThreadText>(kKoi8r, long_ ? kLong : kPhrase));
    const locale_t before = uselocale(LC_GLOBAL_LOCALE);
    OwnPair own;
    Library library;
    for (auto& t : texts) {
        if (!t->Ok()) return state.SkipWithError("a locale or a converter is missing");
        if (!own.Convert(*t) || own.narrow != t->narrow || !library.Convert(*t) || library.utf16 != own.utf16 ||
            library.narrow != t->narrow)
            return state.SkipWithError("the library's conversion differs from the converters' own");
        t->utf16 = own.utf16;
    }
    const int batch = long_ ? 50 : 2000;
    Times libraryTime, ownTime;
    bool libraryFirst = true;
    auto run = [&](auto& side, Times& total) {
        g_batchStart->arrive_and_wait();
        const Times start = Times::Now();
        for (int k = 0; k < batch; ++k) benchmark::DoNotOptimize(side.Convert(*texts[k % texts.size()]));
        total += Times::Now() - start;
    };
    for (auto _ : state) {
        if (libraryFirst) {
            run(library, libraryTime);
            run(own, ownTime);
        } else {
            run(own, ownTime);
            run(library, libraryTime);
        }
        libraryFirst = !libraryFirst;
    }
    uselocale(before);
    Report(state, static_cast<double>(state.iterations()) * batch, libraryTime, ownTime);
}

// One call with the thread's own converter, by hand: `text` to UTF-16 into
// `out`, or back.
bool OwnToUtf16(const ThreadText& t, std::u16string& out)
{
    out.resize(2 * t.narrow.size());
    const std::ptrdiff_t n = Iconv(t.toUtf16,
                                   t.narrow.data(),
                                   t.narrow.size(),
                                   reinterpret_cast<char*>(out.data()),
                                   out.size() * sizeof(char16_t));
    if (n < 0) return false;
    out.resize(static_cast<std::size_t>(n) / sizeof(char16_t));
    return true;
}
bool OwnFromUtf16(const ThreadText& t, std::string& out)
{
    out.resize(4 * t.utf16.size());
    const std::ptrdiff_t n = Iconv(t.fromUtf16,
                                   reinterpret_cast<const char*>(t.utf16.data()),
                                   t.utf16.size() * sizeof(char16_t),
                                   out.data(),
                                   out.size());
    if (n < 0) return false;
    out.resize(static_cast<std::size_t>(n));
    return true;
}

void PerCall(benchmark::State& state, const Charset* charset, bool toUtf16)
{
    ThreadText t(*charset, kPerCall);
    const locale_t before = uselocale(t.locale ? t.locale : LC_GLOBAL_LOCALE);
    std::u16string ownUtf16, libraryUtf16;
    std::string ownNarrow, libraryNarrow;
    if (!t.Ok()) return state.SkipWithError("a locale or a converter is missing");
    if (!OwnToUtf16(t, ownUtf16) || Platform::CodePage::AnsiToUtf16(t.narrow, libraryUtf16) != 0 ||
        libraryUtf16 != ownUtf16)
        return state.SkipWithError("the library's conversion differs from the converter's own");
    t.utf16 = ownUtf16;
    if (!OwnFromUtf16(t, ownNarrow) || Platform::CodePage::Utf16ToAnsi(t.utf16, libraryNarrow) != 0 ||
        libraryNarrow != t.narrow || ownNarrow != t.narrow)
        return state.SkipWithError("the library's conversion differs from the converter's own");
    constexpr int kBatch = 2000;
    Times libraryTime, ownTime;
    bool libraryFirst = true;
    auto library = [&] {
        const Times start = Times::Now();
        for (int k = 0; k < kBatch; ++k) {
            benchmark::DoNotOptimize(toUtf16 ? Platform::CodePage::AnsiToUtf16(t.narrow, libraryUtf16)
                                             : Platform::CodePage::Utf16ToAnsi(t.utf16, libraryNarrow));
        }
        libraryTime += Times::Now() - start;
    };
    auto own = [&] {
        const Times start = Times::Now();
        for (int k = 0; k < kBatch; ++k)
            benchmark::DoNotOptimize(toUtf16 ? OwnToUtf16(t, ownUtf16) : OwnFromUtf16(t, ownNarrow));
        ownTime += Times::Now() - start;
    };
    for (auto _ : state) {
        if (libraryFirst) {
            library();
            own();
        } else {
            own();
            library();
        }
        libraryFirst = !libraryFirst;
    }
    uselocale(before);
    Report(state, static_cast<double>(state.iterations()) * kBatch, libraryTime, ownTime);
}

const bool kRegistered = [] {
    const struct {
        const char* name;
        bool mixed, long_;
    } cases[] = {
        {"NarrowText/EUC-JP/short", false, false},
        {"NarrowText/EUC-JP/1KiB", false, true},
        {"NarrowText/EUC-JP+KOI8-R/short", true, false},
        {"NarrowText/EUC-JP+KOI8-R/1KiB", true, true},
    };
    for (const auto& c : cases)
        benchmark::RegisterBenchmark(c.name, NarrowText, c.mixed, c.long_)
            ->Threads(1)
            ->Threads(8)
            ->Threads(32)
            ->UseRealTime();
    for (const Charset* charset : kCharsets) {
        for (const bool toUtf16 : {true, false}) {
            const std::string name =
                std::string("NarrowTextPerCall/") + charset->name + (toUtf16 ? "/AnsiToUtf16" : "/Utf16ToAnsi");
            benchmark::RegisterBenchmark(name.c_str(), PerCall, charset, toUtf16)->UseRealTime();
        }
    }
    return true;
}();

}  // namespace
