// A header that the compiler takes for the system's (as one reached through
// -isystem): its definitions are judged where they may differ per source.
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

// Harmless: an instance over a shared type that uses the system header's own
// constant, which is the same in every source.
static const long kMeaningSystemStep = 1;
template <class T> const long* MeaningStepOf(const T&) { return &kMeaningSystemStep; }
