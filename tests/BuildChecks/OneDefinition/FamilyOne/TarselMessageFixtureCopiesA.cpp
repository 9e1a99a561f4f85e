// Copies that this source's macros make other than another source's where
// their code or data alone would not tell: a header function that this
// source compiles as the one definition, shared variables' initialisers, and
// what a function does when a call in it throws.
#define FIXTURE_IMPLEMENTS
#define FIXTURE_SIDE 1
#define FIXTURE_PREFIX "Tarsel.FamilyOne.Fixture"
#define FIXTURE_START 0
#define FIXTURE_VARIABLE
#define FIXTURE_NOEXCEPT noexcept
#define FIXTURE_CAUGHT long
#include "../FamilyTwo/Implemented.h"
#include "../FamilyTwo/Initialised.h"
#include "../FamilyTwo/Swapped.h"
#include "../FamilyTwo/Unwinds.h"

long CopiesA(long v)
{
    return Implemented(v) + ImplementedBelow(v) + SwappedDifference(v, 1) + Unwinds(v) + Catches(v) +
           FixtureBuilt().side +
           static_cast<long>(kFixtureName.size() + kFixturePrefix.size() + FixtureNamed<long>::name.size() +
                             kFixtureRepeated<20>.size() + kFixtureList.size() +
                             static_cast<std::size_t>(kFixtureCount + gFixtureConfig.size + Tarsel::gFixtureStart +
                                                      Tarsel::gFixtureOpened + gFixtureUnread.side));
}
