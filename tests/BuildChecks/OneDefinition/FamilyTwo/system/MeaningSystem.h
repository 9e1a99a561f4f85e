// A header of the project's that quiets itself with a pragma, which makes it
// the system's to the compiler: it is judged as any of the project's.
#pragma once
#pragma GCC system_header

// A template whose instance over a shared type calls the comparison that each
// including source declares of its own.
// clang-error@+2 {{`MeaningOrdered<MeaningRow>(const MeaningRow &, const MeaningRow &)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp, FamilyTwo/TarselMessageFixtureMeaningB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{calls `operator<(const MeaningRow &, const MeaningRow &)`, a function of each source's own}}
template <class T> bool MeaningOrdered(const T& a, const T& b) { return a < b; }

// A function that calls a helper of each including source's own.
// clang-error@+2 {{`MeaningSystemScaled(long)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp, FamilyTwo/TarselMessageFixtureMeaningB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{calls `MeaningOwnFactor()`, a function of each source's own}}
inline long MeaningSystemScaled(long v) { return v * MeaningOwnFactor(); }

// A definition that only its tokens tell apart (each including source sets
// the factor), which a header of the system's would have had counted.
// clang-error@+2 {{`MeaningQuieted(long)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureMeaningB.cpp): the macro `MEANING_BY` at FamilyTwo/system/MeaningSystem.h:21 expands to other tokens: the token `3`, where the first has the token `2`}}
inline long MeaningQuieted(long v) { return v * MEANING_BY; }
