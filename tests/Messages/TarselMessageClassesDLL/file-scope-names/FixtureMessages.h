// Two classes of a made-up family, each defined in a source of its own: the
// sources define helpers of the same names, with other bodies, in the forms
// that a reading of the text let through, beside forms that keep a name the
// source's own.
#pragma once

#include "Messages/framework/TarselMessage.h"

class TSL_API CTarselMessageFixtureA {
public:
    long Sum(long v) const;
    long Scale(long v) const;
};

class TSL_API CTarselMessageFixtureB {
public:
    long Sum(long v) const;
    long Scale(long v) const;
};
