#include "FixtureMessages.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// Shared with the other sources by name, each form with a body of its own:
static constexpr long kMaxLevel = 10'000;  // the catalogue's limit
inline long Clamp(long v) { return v > kMaxLevel ? kMaxLevel : v; }

using HelperT = struct HelperS {
    long Get() const { return 1; }
};

#define TSL_FIXTURE_HELPER(n)                                                                                          \
    inline long Twice(long v) { return (n)*v; }
TSL_FIXTURE_HELPER(1)

#include "HelperFromA.inc"

typedef struct HelperP {
    long Get() const { return 1; }
}(HelperPT);

inline long Digraph(long v);  // defined at the end, in digraphs

extern "C" {
inline long FixtureHelperC(long v) { return v * 1; }
}

typedef struct Helper {
    long a;
} HelperD;

// Data alone, sorted: the sort's instances are made for this layout.
struct ProbeRow {
    long a;
    long b;
};
static bool LessByA(const ProbeRow& x, const ProbeRow& y) { return x.a < y.a; }

// In the namespaces of the framework, the engine and the platform: named as a
// member of a class there, as nothing there, or as an overload of a function
// there.
namespace Tarsel {
inline long Total(long v) { return v * 1; }
struct Range {
    long From() const { return 1; }
};
inline long Scaled(long v) { return v * 1; }
}  // namespace Tarsel
namespace Tarsel::Bag {
inline long Scaled(long v) { return v * 1; }
}  // namespace Tarsel::Bag
namespace Platform {
inline long Length(long v) { return v * 1; }
}  // namespace Platform
inline long zkPush(long v) { return v * 1; }

// A standard template specialised for a key of the source's own.
struct ProbeKey {
    long k;
};
template <> struct std::hash<ProbeKey> {
    std::size_t operator()(const ProbeKey& key) const noexcept { return static_cast<std::size_t>(key.k) * 1; }
};

// Spelled like the sanitizers', the compiler's or the standard library's own.
extern "C" inline long __asan_fixture(long v) { return v * 1; }
extern "C" inline long __clang_call_terminate_fixture(long v) { return v * 1; }
inline long Borrowed(long v) asm("_ZSt8borrowedl");
inline long Borrowed(long v) { return v * 1; }

// The source's own, or nothing that links:
inline static long Width() { return 1; }
const static long k = 1;
template <typename T> static T Same(T v) { return v + 1; }
namespace TA = Tarsel;
namespace Helpers {
namespace {
inline long Inner() { return 1; }
struct Row {
    long a;
};
}  // namespace
}  // namespace Helpers
namespace {
struct Own {
    long a;
    long b;
};
}  // namespace
#if 0
inline long Disabled() { return 1; }
struct {
#endif

long CTarselMessageFixtureA::Sum(long v) const
{
    const HelperD d{1};
    std::vector<ProbeRow> rows{{2, v}, {1, v}};
    std::sort(rows.begin(), rows.end(), &LessByA);
    const Helpers::Row row{1};
    const Own own{1, 2};
    return Clamp(v) + HelperT().Get() + Twice(v) + FromInclude() + HelperPT().Get() + Digraph(v) + FixtureHelperC(v) +
           Width() + k + Same(v) + Helpers::Inner() + d.a + rows.front().a + row.a + own.b + Cached() +
           static_cast<long>(sizeof(TA::CTarselMessage));
}

long CTarselMessageFixtureA::Scale(long v) const
{
    return Tarsel::Total(v) + Tarsel::Range().From() + Tarsel::Scaled(v) + Tarsel::Bag::Scaled(v) +
           Platform::Length(v) + zkPush(v) + static_cast<long>(std::hash<ProbeKey>()(ProbeKey{v})) + __asan_fixture(v) +
           __clang_call_terminate_fixture(v) + Borrowed(v) + HeaderHelper(v);
}

// A struct of no name that a typedef names, which a header's template reads.
typedef struct {
    long key;
    double weight;
} KeyedRow;

// Headers whose definitions a macro of the source sets.
#define FIXTURE_SWAPPED
#include "IfdefPair.h"
#define FIXTURE_FACTOR 3
#include "../FamilyTwo/Scaled.h"

// Named as a helper of an object library that the library links.
inline long LinkedHelper(long v) { return v * 1; }

long KeyOfRowA(long v) { return KeyOf(KeyedRow{v, 0.5}) + FirstOf(IfdefPair{}); }

// Each helper through a pointer, so that an optimised build keeps a copy of
// it for the linker.
[[gnu::used]] const Call kCalls[] = {&Clamp,
                                     &Twice,
                                     &Digraph,
                                     &FixtureHelperC,
                                     &Tarsel::Total,
                                     &Tarsel::Scaled,
                                     &Tarsel::Bag::Scaled,
                                     &Platform::Length,
                                     &zkPush,
                                     &__asan_fixture,
                                     &__clang_call_terminate_fixture,
                                     &Borrowed,
                                     &HeaderHelper,
                                     &ScaledBy,
                                     &LinkedHelper,
                                     &KeyOfRowA};

[[gnu::used]] long (*const kFromInclude)() = &FromInclude;

// clang-format off
inline long Digraph(long v) <% return v + 1; %>
