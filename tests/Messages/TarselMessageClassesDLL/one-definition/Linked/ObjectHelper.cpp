// A helper in an object library that the fixture library links, named as one
// of a family's sources.
#include "../FamilyOne/FixtureMessages.h"

inline long LinkedHelper(long v) { return v * 10; }

[[gnu::used]] const Call kCalls[] = {&LinkedHelper};
