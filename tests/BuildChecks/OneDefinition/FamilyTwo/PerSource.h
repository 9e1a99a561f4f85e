// A function whose body a compile definition of the including source sets.
#pragma once

// clang-error@+2 {{`PerSourceScaled(long)` is defined here (included by FamilyOne/sub/TarselMessageFixtureD.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/sub/TarselMessageFixtureE.cpp): the macro `PER_SOURCE_FACTOR` at FamilyTwo/PerSource.h:6 expands to other tokens: the token `5`, where the first has the token `3`}}
inline long PerSourceScaled(long v) { return v * PER_SOURCE_FACTOR; }

// An enumeration whose values a file included in its body gives, which reads
// the including source's compile definition: its enumerators' values differ.
// clang-error@+2 {{type `PerSourceStep` is defined here (included by FamilyOne/sub/TarselMessageFixtureD.cpp) and with other enumerators: the linker keeps one definition for all}}
// clang-note@+1 {{with other enumerators (included by FamilyTwo/sub/TarselMessageFixtureE.cpp): enumerator `kNextStep` of value 6, where the first has enumerator `kNextStep` of value 4}}
enum PerSourceStep : long {
#include "PerSourceStep.def"
};
