// A function whose body a macro of the including source sets.
#pragma once

// debug-error@+2 {{`ScaledBy(long)` is defined here (included by FamilyOne/TarselMessageFixtureA.cpp) and with other code or data: the linker keeps one definition for all}}
// debug-note@+1 {{with other code or data (included by FamilyTwo/TarselMessageFixtureC.cpp)}}
inline long ScaledBy(long v) { return v * FIXTURE_FACTOR; }
