// A shared definition whose operations follow a floating-point pragma that
// one including source puts in effect before it: its tokens are the same in
// every source, while one source's copy fuses `a * b + c` and the other's
// does not.
#pragma once

// clang-error@+2 {{`MeaningContracted(double, double, double)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and under other floating-point pragmas: the linker keeps one definition for all}}
// clang-note@+1 {{under other floating-point pragmas (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): `contract(off)` here, none there}}
inline double MeaningContracted(double a, double b, double c) { return a * b + c; }
