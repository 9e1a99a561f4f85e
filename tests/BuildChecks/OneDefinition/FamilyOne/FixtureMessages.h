// Classes of a made-up family, each defined in a source of its own: the
// sources define helpers and types of the same names, with other bodies, in
// every form that links by name, beside forms that keep a name the source's
// own. The family's header and another family's define a helper of one name.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageFixtureA {
public:
    long Sum(long v) const;
    long Scale(long v) const;
    // One definition, from this line, in every source that calls it.
    long Cached() const
    {
        return [] {
            static long n = 7;
            return n;
        }();
    }
};

class TSL_API CTarselMessageFixtureB {
public:
    long Sum(long v) const;
    long Scale(long v) const;
};

class TSL_API CTarselMessageFixtureD {
public:
    long Sum(long v) const;
};

// clang-error@+2 {{`HeaderHelper(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp, FamilyOne/TarselMessageFixtureB.cpp, FamilyOne/sub/TarselMessageFixtureD.cpp) and at 1 other place: the linker keeps one definition for all}}
// gcc-error@+1 {{`HeaderHelper(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp, FamilyOne/TarselMessageFixtureB.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long HeaderHelper(long v) { return v * 1; }

// What each source takes the address of, so that an optimised build keeps a
// copy of it.
using Call = long (*)(long);

// Reads a member of whatever struct a source gives it.
template <class T> long KeyOf(const T& row) { return row.key; }
