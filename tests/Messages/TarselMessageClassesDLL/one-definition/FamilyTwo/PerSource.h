// A function whose body a compile definition of the including source sets.
#pragma once

// clang-error@+4 {{`PerSourceScaled(long)` is defined here (included by FamilyOne/sub/TarselMessageFixtureD.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+3 {{with other tokens (included by FamilyTwo/sub/TarselMessageFixtureE.cpp): the token `5` at FamilyTwo/PerSource.h:8, where the first has the token `3` at FamilyTwo/PerSource.h:8}}
// debug-error@+2 {{`PerSourceScaled(long)` is defined here (included by FamilyOne/sub/TarselMessageFixtureD.cpp) and with other code or data: the linker keeps one definition for all}}
// debug-note@+1 {{with other code or data (included by FamilyTwo/sub/TarselMessageFixtureE.cpp): the instruction `48 6b c0 05`, where the first has the instruction `48 6b c0 03`}}
inline long PerSourceScaled(long v) { return v * PER_SOURCE_FACTOR; }
