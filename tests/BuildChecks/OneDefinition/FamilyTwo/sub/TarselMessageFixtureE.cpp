// A source in a subfolder of its family.
#include "../TarselMessageFixtureC.h"

// expected-note@+1 {{defined here too (in FamilyTwo/sub/TarselMessageFixtureE.cpp)}}
inline long SubHelper(long v) { return v * 2; }

long CTarselMessageFixtureE::Sum(long v) const { return SubHelper(v); }

// A header whose definition this source's compile definition sets otherwise.
#include "../PerSource.h"

// Each helper through a pointer, so that an optimised build keeps a copy of
// it for the linker.
using Call = long (*)(long);
[[gnu::used]] const Call kCalls[] = {&SubHelper, &PerSourceScaled};
