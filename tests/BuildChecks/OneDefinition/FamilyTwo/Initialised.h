// Variables that every source that includes this shares, whose initialisers
// a macro of the source sets. Each is zeros until its initialiser runs, in
// each source's own initialisation of its variables, under the one guard
// that they share: the source whose initialisation runs first sets it for
// all. (Each string is longer than one that a string holds in place, which
// gcc would initialise as a constant, compared as data.)
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

// clang-error@+2 {{`kFixtureName` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Initialised.h:15 expands to other tokens: the token `2`, where the first has the token `1`}}
inline const std::string kFixtureName = std::string(20 * FIXTURE_SIDE, 'x');

// clang-error@+2 {{`kFixturePrefix` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_PREFIX` at FamilyTwo/Initialised.h:19 expands to other tokens: the token `"Tarsel.FamilyTwo.Fixture"`, where the first has the token `"Tarsel.FamilyOne.Fixture"`}}
inline const std::string kFixturePrefix = FIXTURE_PREFIX;

// A class template's static member, and a variable template.
template <class T> struct FixtureNamed {
    static const std::string name;
};
// clang-error@+2 {{`FixtureNamed::name` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Initialised.h:27 expands to other tokens: the token `2`, where the first has the token `1`}}
template <class T> const std::string FixtureNamed<T>::name = std::string(20 * FIXTURE_SIDE, 'y');

// clang-error@+2 {{`kFixtureRepeated` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Initialised.h:31 expands to other tokens: the token `2`, where the first has the token `1`}}
template <int N> inline const std::string kFixtureRepeated = std::string(N* FIXTURE_SIDE, 'z');

// At global scope, where a name is not mangled, of types without an ABI tag.
// clang-error@+2 {{`kFixtureList` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Initialised.h:36 expands to other tokens: the token `2`, where the first has the token `1`}}
inline const std::vector<long> kFixtureList(20 * FIXTURE_SIDE, 7);
// clang-error@+2 {{`kFixtureCount` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Initialised.h:39 expands to other tokens: the token `2`, where the first has the token `1`}}
inline const long kFixtureCount = std::rand() % 7 + FIXTURE_SIDE;
struct FixtureConfig {
    explicit FixtureConfig(long size) : size(size) {}
    long size;
};
// clang-error@+2 {{`gFixtureConfig` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Initialised.h:46 expands to other tokens: the token `2`, where the first has the token `1`}}
inline FixtureConfig gFixtureConfig{10 * FIXTURE_SIDE};

inline long FixtureInitial() { return 7; }

namespace Tarsel {

// Zeros in one source (no initialiser runs), initialised in the other.
// clang-error@+2 {{`Tarsel::gFixtureStart` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_START` at FamilyTwo/Initialised.h:55 expands to other tokens: the token `FixtureInitial`, where the first has the token `0`}}
inline long gFixtureStart = FIXTURE_START;

// A variable that one source defines without inline, initialised there
// without a guard, and inline in the other: both initialisers would run on
// the one variable.
// clang-error@+2 {{`Tarsel::gFixtureOpened` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and without `inline` in one source: the linker keeps one definition for all}}
// clang-note@+1 {{defined otherwise (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): without `inline` here, inline there, so that each source's initialiser runs on the one variable}}
FIXTURE_VARIABLE long gFixtureOpened = FixtureInitial();

}  // namespace Tarsel

// A class whose constructor holds an instruction of AVX512-FP16, inlined
// however the source is compiled, and whose member's default a macro of each
// source sets: what clang parsed is judged, not the code, so the class is
// named at its first token that differs.
// clang-error@+2 {{type `FixtureUnread` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the macro `FIXTURE_SIDE` at FamilyTwo/Initialised.h:74 expands to other tokens: the token `2`, where the first has the token `1`}}
struct FixtureUnread {
    [[gnu::always_inline]] inline FixtureUnread() { asm volatile("vaddph %xmm1, %xmm2, %xmm3"); }
    long side = FIXTURE_SIDE;
};
inline FixtureUnread gFixtureUnread;
