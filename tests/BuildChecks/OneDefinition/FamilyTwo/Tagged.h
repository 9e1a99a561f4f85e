// An aligned struct: packed where a header before it left packing on.
#pragma once

// clang-error@+2 {{type `Tagged` is defined here (included by FamilyOne/TarselMessageFixturePacked.cpp) and with other members: the linker keeps one definition for all}}
// clang-note@+1 {{with other members (included by FamilyTwo/TarselMessageFixtureC.cpp): member `value` of type `int` at byte 4, where the first has member `value` of type `int` at byte 1}}
struct alignas(8) Tagged {
    char tag;
    int value;
};

inline long ValueOf(const Tagged& tagged) { return tagged.value; }
