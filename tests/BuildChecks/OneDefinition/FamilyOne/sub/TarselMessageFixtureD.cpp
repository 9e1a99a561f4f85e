// A source in a subfolder of its family.
#include "../FixtureMessages.h"

// expected-error@+1 {{`SubHelper(long)` is defined here (in FamilyOne/sub/TarselMessageFixtureD.cpp) and at 1 other place: the linker keeps one definition for all}}
inline long SubHelper(long v) { return v * 1; }

long CTarselMessageFixtureD::Sum(long v) const { return SubHelper(v); }

// A header whose definition this source's compile definition sets.
#include "../../FamilyTwo/PerSource.h"

// Each helper through a pointer, so that an optimised build keeps a copy of
// it for the linker.
[[gnu::used]] const Call kCalls[] = {&SubHelper, &PerSourceScaled};
