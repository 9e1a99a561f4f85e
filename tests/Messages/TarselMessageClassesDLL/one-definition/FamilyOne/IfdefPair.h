// A struct whose members a macro of the including source chooses: one place,
// one size, two layouts.
#pragma once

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
