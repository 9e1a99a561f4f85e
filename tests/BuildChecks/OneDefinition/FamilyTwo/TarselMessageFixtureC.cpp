// The forms that link by name, in a source of another family.
#include "TarselMessageFixtureC.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <vector>

// clang-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
struct ProbeRow {
    long a;
    long b, c;
};
static bool LessByA(const ProbeRow& x, const ProbeRow& y) { return x.a < y.a; }

namespace Tarsel {
// expected-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
inline long Total(long v) { return v * 3; }
// clang-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
struct Range {
    // gcc-note@+2 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
    // clang-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
    long From() const { return 3; }
};
}  // namespace Tarsel
namespace Tarsel::Bag {
// expected-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
inline long Scaled(long v) { return v * 3; }
}  // namespace Tarsel::Bag
namespace Platform {
// expected-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
inline long Length(long v) { return v * 3; }
}  // namespace Platform
// expected-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
inline long zkPush(long v) { return v * 3; }

// clang-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
struct ProbeKey {
    long k;
};
// clang-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
template <> struct std::hash<ProbeKey> {
    // gcc-note@+2 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
    // clang-note@+1 {{defined here too (in FamilyTwo/TarselMessageFixtureC.cpp)}}
    std::size_t operator()(const ProbeKey& key) const noexcept { return static_cast<std::size_t>(key.k) * 3; }
};

// Headers whose definitions another source's macro sets otherwise.
#include "../FamilyOne/IfdefPair.h"
#include "../FamilyOne/Spelt.h"
#define FIXTURE_FACTOR 5
#include "../FamilyOne/Made.h"
#include "Scaled.h"
#include "Tagged.h"

// Each helper through a pointer, so that an optimised build keeps a copy of
// it for the linker.
using Call = long (*)(long);
[[gnu::used]] const Call kCalls[] = {
    &Tarsel::Total, &Tarsel::Bag::Scaled, &Platform::Length, &zkPush, &HeaderHelper, &ScaledBy, &ScaledByLambda, &Made};
[[gnu::used]] long (*const kFirstOf)(const IfdefPair&) = &FirstOf;

// And each member function, so that an optimised build keeps a copy of it too.
[[gnu::used]] long (Tarsel::Range::*const kFrom)() const = &Tarsel::Range::From;
[[gnu::used]] std::size_t (std::hash<ProbeKey>::*const kHash)(const ProbeKey&) const = &std::hash<ProbeKey>::operator();
[[gnu::used]] long (*const kValueOf)(const Tagged&) = &ValueOf;

long CTarselMessageFixtureC::Sum(long v) const
{
    std::vector<ProbeRow> rows{{2, v, v}, {1, v, v}};
    std::sort(rows.begin(), rows.end(), &LessByA);
    return rows.front().a + Tarsel::Total(v) + Tarsel::Range().From() + Tarsel::Bag::Scaled(v) + Platform::Length(v) +
           zkPush(v) + static_cast<long>(std::hash<ProbeKey>()(ProbeKey{v})) + HeaderHelper(v);
}
