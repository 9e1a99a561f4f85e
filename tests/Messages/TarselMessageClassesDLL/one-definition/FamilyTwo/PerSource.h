// A function whose body a compile definition of the including source sets.
#pragma once

// debug-error@+2 {{`PerSourceScaled(long)` is defined here (included by FamilyOne/sub/TarselMessageFixtureD.cpp) and with other code or data: the linker keeps one definition for all}}
// debug-note@+1 {{with other code or data (included by FamilyTwo/sub/TarselMessageFixtureE.cpp): the instruction `48 6b c0 05`, where the first has the instruction `48 6b c0 03`}}
inline long PerSourceScaled(long v) { return v * PER_SOURCE_FACTOR; }
