// A struct whose members a macro of the including source chooses, included by
// sources that describe their types in type units (-fdebug-types-section),
// which gcc writes into sections of their own, one for each type.
#pragma once

#include <string>

// clang-error@+2 {{type `UnitPair` is defined here (included by FamilyOne/TarselMessageFixtureTypeUnits.cpp) and with other members: the linker keeps one definition for all}}
// clang-note@+1 {{with other members (included by FamilyTwo/TarselMessageFixtureTypeUnitsDwarf4.cpp): member `first` of type `long` at byte 0, where the first has member `second` of type `int` at byte 0}}
struct UnitPair {
#ifdef FIXTURE_SWAPPED
    int second;
    long first;
#else
    long first;
    int second;
#endif
    std::string name;  // (a type of another unit, which this one names by its signature)
};
