// Shared definitions that use what the including source holds of its own:
// Helper(), a static function, Counter(), one of an unnamed namespace, and
// kPrefix, a static string initialised at run time. Their tokens are the same
// in every source, and each source's copy calls its own function or reads its
// own string; the linker keeps one copy for all.
#pragma once

#include <string>

// A global that calls one.
// clang-error@+2 {{`gFromHelper` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{calls `Helper()`, a function of each source's own}}
inline long gFromHelper = Helper();

// A global that takes the address of one.
// clang-error@+2 {{`gCounter` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{takes the address of `(anonymous namespace)::Counter()`, a function of each source's own}}
inline long (*gCounter)() = &Counter;

// A class's static member.
struct UsesOwn {
    // clang-error@+2 {{`UsesOwn::member` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
    // clang-note@+1 {{calls `Helper()`, a function of each source's own}}
    static inline long member = Helper();
};

// A variable template's instance.
// clang-error@+2 {{`gSized<long>` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{calls `(anonymous namespace)::Counter()`, a function of each source's own}}
template <class T> inline long gSized = Counter() + static_cast<long>(sizeof(T));

// A class template's static member, in its instance.
template <class T> struct Counted {
    // clang-error@+2 {{`Counted<int>::count` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
    // clang-note@+1 {{calls `Helper()`, a function of each source's own}}
    static inline T count = static_cast<T>(Helper());
};

// A global that calls a template's instance over a type of each source's own.
template <class T> long SizeOf() { return static_cast<long>(sizeof(T)); }
// clang-error@+3 {{`gOverOwn` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+2 {{calls `SizeOf<(anonymous namespace)::OwnRow>()`, a function of each source's own}}
// clang-note@+1 {{names `(anonymous namespace)::OwnRow`, a type of each source's own}}
inline long gOverOwn = SizeOf<OwnRow>();

// A global that reads a string initialised at run time.
// clang-error@+2 {{`gName` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{uses `kPrefix`, a variable of each source's own}}
inline std::string gName = kPrefix + "/name";

// A function: the same.
// clang-error@+2 {{`CallsHelper(long)` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{calls `Helper()`, a function of each source's own}}
inline long CallsHelper(long v) { return v + Helper(); }

// A constant of the source's own, not odr-used: its value is what counts, and
// it is the same in each source.
inline long Capped(long v) { return v > kCap ? kCap : v; }

// Where the constant is odr-used, its address taken, it is each source's own.
// clang-error@+2 {{`CapAt()` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{uses `kCap`, a variable of each source's own}}
inline const long* CapAt() { return &kCap; }

// A header's constant at namespace scope is each including source's own too
// (const gives it internal linkage): its address is each source's.
constexpr long kOwnHeaderStep = 4;
// clang-error@+2 {{`HeaderStepAt()` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{uses `kOwnHeaderStep`, a variable of each source's own}}
inline const long* HeaderStepAt() { return &kOwnHeaderStep; }

// An enumerator of each source's own (of an unnamed enumeration in its
// unnamed namespace), of the same value in each.
// clang-error@+2 {{`OwnStepped()` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp, FamilyTwo/TarselMessageFixtureOwnB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{uses `(anonymous namespace)::kOwnStep`, an enumerator of each source's own}}
inline long OwnStepped() { return kOwnStep; }

// And where its value differs.
// clang-error@+2 {{`Limited(long)` is defined here (included by FamilyOne/TarselMessageFixtureOwnA.cpp) and refers to other entities: the linker keeps one definition for all}}
// clang-note@+1 {{referring to other entities (included by FamilyTwo/TarselMessageFixtureOwnB.cpp): `kLimit` of value 20, where the first has `kLimit` of value 10}}
inline long Limited(long v) { return v > kLimit ? kLimit : v; }
