#include "FixtureMessages.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// Shared with the other sources by name, each form with a body of its own:
static constexpr long kMaxLevel = 1'000;  // the catalogue's limit
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long Clamp(long v) { return v > kMaxLevel ? kMaxLevel : v; }

// clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
using HelperT = struct HelperS {
    // gcc-note@+2 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
    // clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
    long Get() const { return 2; }
};

#define TSL_FIXTURE_HELPER(n)                                                                                          \
    inline long Twice(long v) { return (n)*v; }
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
TSL_FIXTURE_HELPER(2)

#include "HelperFromB.inc"

// clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
typedef struct HelperP {
    // gcc-note@+2 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
    // clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
    long Get() const { return 2; }
}(HelperPT);

inline long Digraph(long v);  // defined at the end, in digraphs

extern "C" {
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long FixtureHelperC(long v) { return v * 2; }
}

// clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
typedef struct Helper {
    long a;
} HelperD;

// Data alone, sorted: the sort's instances are made for this layout.
// clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
struct ProbeRow {
    long a;
    long b, c, d;
};
static bool LessByA(const ProbeRow& x, const ProbeRow& y) { return x.a < y.a; }

// In the namespaces of the framework, the engine and the platform: named as a
// member of a class there, as nothing there, or as an overload of a function
// there.
namespace Tarsel {
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long Total(long v) { return v * 2; }
// clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
struct Range {
    // gcc-note@+2 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
    // clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
    long From() const { return 2; }
};
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long Scaled(long v) { return v * 2; }
}  // namespace Tarsel
namespace Tarsel::Bag {
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long Scaled(long v) { return v * 2; }
}  // namespace Tarsel::Bag
namespace Platform {
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long Length(long v) { return v * 2; }
}  // namespace Platform
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long zkPush(long v) { return v * 2; }

// A standard template specialised for a key of the source's own.
// clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
struct ProbeKey {
    long k;
};
// clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
template <> struct std::hash<ProbeKey> {
    // gcc-note@+2 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
    // clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
    std::size_t operator()(const ProbeKey& key) const noexcept { return static_cast<std::size_t>(key.k) * 2; }
};

// Spelled like the sanitizers', the compiler's or the standard library's own.
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
extern "C" inline long __asan_fixture(long v) { return v * 2; }
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
extern "C" inline long __clang_call_terminate_fixture(long v) { return v * 2; }
inline long Borrowed(long v) asm("_ZSt8borrowedl");
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long Borrowed(long v) { return v * 2; }
// A variable whose name, which is no C++ symbol's, reads as a type's code.
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long s = 2;
[[gnu::used]] const long* const kS = &s;

// The source's own, or nothing that links:
inline static long Width() { return 2; }
const static long k = 2;
template <typename T> static T Same(T v) { return v + 2; }
namespace TA = Tarsel;
namespace Helpers {
namespace {
inline long Inner() { return 2; }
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
inline long Disabled() { return 2; }
struct {
#endif

long CTarselMessageFixtureB::Sum(long v) const
{
    const HelperD d{2};
    std::vector<ProbeRow> rows{{2, v, v, v}, {1, v, v, v}};
    std::sort(rows.begin(), rows.end(), &LessByA);
    const Helpers::Row row{1};
    const Own own{1, 2};
    return Clamp(v) + HelperT().Get() + Twice(v) + FromInclude() + HelperPT().Get() + Digraph(v) + FixtureHelperC(v) +
           Width() + k + Same(v) + Helpers::Inner() + d.a + rows.front().a + row.a + own.b +
           CTarselMessageFixtureA().Cached() + static_cast<long>(sizeof(TA::CTarselMessage));
}

long CTarselMessageFixtureB::Scale(long v) const
{
    return Tarsel::Total(v) + Tarsel::Range().From() + Tarsel::Scaled(v) + Tarsel::Bag::Scaled(v) +
           Platform::Length(v) + zkPush(v) + static_cast<long>(std::hash<ProbeKey>()(ProbeKey{v})) + __asan_fixture(v) +
           __clang_call_terminate_fixture(v) + Borrowed(v) + HeaderHelper(v);
}

// A struct of no name that a typedef names, which a header's template reads:
// the members of another source's, swapped.
// clang-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
typedef struct {
    double weight;
    long key;
} KeyedRow;

// Named as a helper of a static library that the library links.
// expected-error@+1 {{`ArchivedHelper(long)` is defined here (in FamilyOne/TarselMessageFixtureB.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long ArchivedHelper(long v) { return v * 2; }

long KeyOfRowB(long v) { return KeyOf(KeyedRow{0.5, v}); }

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
                                     &ArchivedHelper,
                                     &KeyOfRowB};

[[gnu::used]] long (*const kFromInclude)() = &FromInclude;

// And each member function, so that an optimised build keeps a copy of it too.
[[gnu::used]] long (HelperS::*const kGetS)() const = &HelperS::Get;
[[gnu::used]] long (HelperP::*const kGetP)() const = &HelperP::Get;
[[gnu::used]] long (Tarsel::Range::*const kFrom)() const = &Tarsel::Range::From;
[[gnu::used]] std::size_t (std::hash<ProbeKey>::*const kHash)(const ProbeKey&) const = &std::hash<ProbeKey>::operator();

// clang-format off
// expected-note@+1 {{defined here too (in FamilyOne/TarselMessageFixtureB.cpp)}}
inline long Digraph(long v) <% return v + 2; %>
