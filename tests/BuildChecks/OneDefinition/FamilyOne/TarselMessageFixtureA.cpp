#include "FixtureMessages.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// Shared with the other sources by name, each form with a body of its own:
static constexpr long kMaxLevel = 10'000;  // the catalogue's limit
// expected-error@+1 {{`Clamp(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long Clamp(long v) { return v > kMaxLevel ? kMaxLevel : v; }

// clang-error@+1 {{type `HelperS` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
using HelperT = struct HelperS {
    // gcc-error@+2 {{`HelperS::Get() const` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
    // clang-error@+1 {{`HelperS::Get() const` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
    long Get() const { return 1; }
};

#define TSL_FIXTURE_HELPER(n)                                                                                          \
    inline long Twice(long v) { return (n)*v; }
// expected-error@+1 {{`Twice(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
TSL_FIXTURE_HELPER(1)

#include "HelperFromA.inc"

// clang-error@+1 {{type `HelperP` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
typedef struct HelperP {
    // gcc-error@+2 {{`HelperP::Get() const` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
    // clang-error@+1 {{`HelperP::Get() const` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
    long Get() const { return 1; }
}(HelperPT);

inline long Digraph(long v);  // defined at the end, in digraphs

extern "C" {
// expected-error@+1 {{`FixtureHelperC` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long FixtureHelperC(long v) { return v * 1; }
}

// clang-error@+1 {{type `Helper` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
typedef struct Helper {
    long a;
} HelperD;

// Data alone, sorted: the sort's instances are made for this layout.
// clang-error@+1 {{type `ProbeRow` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
struct ProbeRow {
    long a;
    long b;
};
static bool LessByA(const ProbeRow& x, const ProbeRow& y) { return x.a < y.a; }

// In the namespaces of the framework, the engine and the platform: named as a
// member of a class there, as nothing there, or as an overload of a function
// there.
namespace Tarsel {
// expected-error@+1 {{`Tarsel::Total(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
inline long Total(long v) { return v * 1; }
// clang-error@+1 {{type `Tarsel::Range` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
struct Range {
    // gcc-error@+2 {{`Tarsel::Range::From() const` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
    // clang-error@+1 {{`Tarsel::Range::From() const` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
    long From() const { return 1; }
};
// expected-error@+1 {{`Tarsel::Scaled(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long Scaled(long v) { return v * 1; }
}  // namespace Tarsel
namespace Tarsel::Bag {
// expected-error@+1 {{`Tarsel::Bag::Scaled(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
inline long Scaled(long v) { return v * 1; }
}  // namespace Tarsel::Bag
namespace Platform {
// expected-error@+1 {{`Platform::Length(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
inline long Length(long v) { return v * 1; }
}  // namespace Platform
// expected-error@+1 {{`zkPush(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
inline long zkPush(long v) { return v * 1; }

// A standard template specialised for a key of the source's own.
// clang-error@+1 {{type `ProbeKey` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
struct ProbeKey {
    long k;
};
// clang-error@+1 {{type `std::hash<ProbeKey>` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
template <> struct std::hash<ProbeKey> {
    // gcc-error@+2 {{`std::hash<ProbeKey>::operator()(ProbeKey const&) const` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
    // clang-error@+1 {{`std::hash<ProbeKey>::operator()(const ProbeKey &) const` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 2 other places: the linker keeps one definition for all}}
    std::size_t operator()(const ProbeKey& key) const noexcept { return static_cast<std::size_t>(key.k) * 1; }
};

// Spelled like the sanitizers', the compiler's or the standard library's own.
// expected-error@+1 {{`__asan_fixture` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
extern "C" inline long __asan_fixture(long v) { return v * 1; }
// expected-error@+1 {{`__clang_call_terminate_fixture` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
extern "C" inline long __clang_call_terminate_fixture(long v) { return v * 1; }
inline long Borrowed(long v) asm("_ZSt8borrowedl");
// clang-error@+2 {{`Borrowed(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
// gcc-error@+1 {{`std::borrowed(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long Borrowed(long v) { return v * 1; }
// A variable whose name, which is no C++ symbol's, reads as a type's code.
// expected-error@+1 {{`s` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long s = 1;
[[gnu::used]] const long* const kS = &s;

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
// clang-error@+1 {{type `KeyedRow` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
typedef struct {
    long key;
    double weight;
} KeyedRow;

// Headers whose definitions a macro of the source sets.
#define FIXTURE_SWAPPED
#include "IfdefPair.h"
#include "Spelt.h"
#define FIXTURE_FACTOR 3
#include "../FamilyTwo/Scaled.h"
#include "Made.h"

// Named as a helper of an object library that the library links.
// expected-error@+1 {{`LinkedHelper(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long LinkedHelper(long v) { return v * 1; }

long KeyOfRowA(long v)
{
    return KeyOf(KeyedRow{v, 0.5}) + FirstOf(IfdefPair{}) + SpeltLambda(v) + SpeltBefore(v) + SpeltCounter().count;
}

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
                                     &ScaledByLambda,
                                     &Made,
                                     &LinkedHelper,
                                     &KeyOfRowA};

[[gnu::used]] long (*const kFromInclude)() = &FromInclude;

// And each member function, so that an optimised build keeps a copy of it too.
[[gnu::used]] long (HelperS::*const kGetS)() const = &HelperS::Get;
[[gnu::used]] long (HelperP::*const kGetP)() const = &HelperP::Get;
[[gnu::used]] long (Tarsel::Range::*const kFrom)() const = &Tarsel::Range::From;
[[gnu::used]] std::size_t (std::hash<ProbeKey>::*const kHash)(const ProbeKey&) const = &std::hash<ProbeKey>::operator();

// clang-format off
// expected-error@+1 {{`Digraph(long)` is defined here (in FamilyOne/TarselMessageFixtureA.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long Digraph(long v) <% return v + 1; %>
