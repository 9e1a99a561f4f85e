// Variables that every source that includes this shares, whose initialisers
// a macro of the source sets. Each is zeros until its initialiser runs, in
// each source's own initialisation of its variables, under the one guard
// that they share: the source whose initialisation runs first sets it for
// all. (Each string is longer than one that a string holds in place, which
// gcc would initialise as a constant, compared as data.)
#pragma once

#include <string>

// debug-error@+2 {{`kFixtureName[abi:cxx11]` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with another initialiser: the linker keeps one definition for all}}
// debug-note@+1 {{with another initialiser (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp)}}
inline const std::string kFixtureName = std::string(20 * FIXTURE_SIDE, 'x');

// debug-error@+2 {{`kFixturePrefix[abi:cxx11]` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with another initialiser: the linker keeps one definition for all}}
// debug-note@+1 {{with another initialiser (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp)}}
inline const std::string kFixturePrefix = FIXTURE_PREFIX;

// A class template's static member, and a variable template.
template <class T> struct FixtureNamed {
    static const std::string name;
};
// debug-error@+2 {{`FixtureNamed<long>::name[abi:cxx11]` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with another initialiser: the linker keeps one definition for all}}
// debug-note@+1 {{with another initialiser (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp)}}
template <class T> const std::string FixtureNamed<T>::name = std::string(20 * FIXTURE_SIDE, 'y');

// debug-error@+2 {{`kFixtureRepeated<20>` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with another initialiser: the linker keeps one definition for all}}
// debug-note@+1 {{with another initialiser (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp)}}
template <int N> inline const std::string kFixtureRepeated = std::string(N* FIXTURE_SIDE, 'z');
