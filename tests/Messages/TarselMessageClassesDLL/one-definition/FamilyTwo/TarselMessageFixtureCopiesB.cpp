// The same headers in a source of another family, with other macros: each
// header function inline, each initialiser and each handling of an exception
// its own.
#define FIXTURE_SIDE 2
#define FIXTURE_PREFIX "Tarsel.FamilyTwo.Fixture"
#define FIXTURE_NOEXCEPT
#define FIXTURE_CAUGHT int
#include "Implemented.h"
#include "Initialised.h"
#include "Unwinds.h"

long CopiesB(long v)
{
    return Implemented(v) + Unwinds(v) + Catches(v) +
           static_cast<long>(kFixtureName.size() + kFixturePrefix.size() + FixtureNamed<long>::name.size() +
                             kFixtureRepeated<20>.size());
}
