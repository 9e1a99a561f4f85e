// A struct whose members a macro of the including source chooses: one place,
// one size, two layouts.
#pragma once

// clang-error@+2 {{type `IfdefPair` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other members: the linker keeps one definition for all}}
// clang-note@+1 {{with other members (included by FamilyTwo/TarselMessageFixtureC.cpp): member `first` of type `long` at byte 0, where the first has member `second` of type `int` at byte 0}}
struct IfdefPair {
#ifdef FIXTURE_SWAPPED
    int second;
    long first;
#else
    long first;
    int second;
#endif
    union {  // (a member whose type has no name, as a string holds one)
        long raw;
        double real;
    };
};

inline long FirstOf(const IfdefPair& pair) { return pair.first; }
