// A header of the project's that the sources reach through -isystem, which
// makes it the system's to the compiler: what it defines is judged where it
// may differ per source, as in any header of the system's.
#pragma once

// clang-error@+2 {{`MeaningReachedScaled(long)` is defined here (included by FamilyOne/TarselMessageFixtureMeaningA.cpp, FamilyTwo/TarselMessageFixtureMeaningB.cpp) and uses what each source holds of its own: the linker keeps one definition for all}}
// clang-note@+1 {{calls `MeaningOwnFactor()`, a function of each source's own}}
inline long MeaningReachedScaled(long v) { return v + MeaningOwnFactor(); }

// Harmless: an instance over a shared type that uses the system header's own
// constant, which is the same in every source.
static const long kMeaningSystemStep = 1;
template <class T> const long* MeaningStepOf(const T&) { return &kMeaningSystemStep; }
