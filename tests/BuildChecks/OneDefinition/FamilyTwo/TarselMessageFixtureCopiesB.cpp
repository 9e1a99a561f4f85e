// The same headers in a source of another family, with other macros: each
// header function inline, each initialiser and each handling of an exception
// its own.
#define FIXTURE_SIDE 2
#define FIXTURE_PREFIX "Tarsel.FamilyTwo.Fixture"
#define FIXTURE_START FixtureInitial()
#define FIXTURE_VARIABLE inline
#define FIXTURE_NOEXCEPT
#define FIXTURE_CAUGHT int
#include "Implemented.h"
#include "Initialised.h"
#include "Swapped.h"
#include "Unwinds.h"

long CopiesB(long v)
{
    return Implemented(v) + ImplementedBelow(v) + SwappedDifference(v, 1) + Unwinds(v) + Catches(v) +
           FixtureBuilt().side +
           static_cast<long>(kFixtureName.size() + kFixturePrefix.size() + FixtureNamed<long>::name.size() +
                             kFixtureRepeated<20>.size() + kFixtureList.size() +
                             static_cast<std::size_t>(kFixtureCount + gFixtureConfig.size + Tarsel::gFixtureStart +
                                                      Tarsel::gFixtureOpened + gFixtureUnread.side));
}
