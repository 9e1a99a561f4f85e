// A class of another made-up family, whose header defines a helper named as
// one that the first family's header defines.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageFixtureC {
public:
    long Sum(long v) const;
};

class TSL_API CTarselMessageFixtureE {
public:
    long Sum(long v) const;
};

// clang-note@+2 {{defined here too (included by FamilyTwo/TarselMessageFixtureC.cpp, FamilyTwo/sub/TarselMessageFixtureE.cpp)}}
// gcc-note@+1 {{defined here too (included by FamilyTwo/TarselMessageFixtureC.cpp)}}
inline long HeaderHelper(long v) { return v * 3; }
