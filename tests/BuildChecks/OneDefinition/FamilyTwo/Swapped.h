// A function whose parameters each source names otherwise, picked at one
// place: one definition where its body reads each by its place in the list
// alike, two where it reads them swapped.
#pragma once

#if FIXTURE_SIDE == 1
#line 12
inline long SwappedDifference(long from, long to) { return to - from; }
#else
// clang-error@+2 {{`SwappedDifference(long, long)` is defined here (included by FamilyOne/TarselMessageFixtureCopiesA.cpp) and with other tokens: the linker keeps one definition for all}}
// clang-note@+1 {{with other tokens (included by FamilyTwo/TarselMessageFixtureCopiesB.cpp): the name of parameter 1 at FamilyTwo/Swapped.h:12, where the first has the name of parameter 2 at FamilyTwo/Swapped.h:12}}
inline long SwappedDifference(long to, long from) { return to - from; }
#endif
