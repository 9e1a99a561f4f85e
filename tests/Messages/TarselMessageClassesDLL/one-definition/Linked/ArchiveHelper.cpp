// A helper in a static library that the fixture library links, named as one
// of a family's sources.
#include "../FamilyOne/FixtureMessages.h"

inline long ArchivedHelper(long v) { return v * 10; }

[[gnu::used]] const Call kCalls[] = {&ArchivedHelper};
