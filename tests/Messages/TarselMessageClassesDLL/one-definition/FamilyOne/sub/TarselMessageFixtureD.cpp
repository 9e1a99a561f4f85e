// A source in a subfolder of its family.
#include "../FixtureMessages.h"

inline long SubHelper(long v) { return v * 1; }

long CTarselMessageFixtureD::Sum(long v) const { return SubHelper(v); }
