// A function whose parameters each source names otherwise, picked at one
// place: one definition, as its body reads each by its place in the list.
#pragma once

#if HARMLESS_SIDE == 1
#line 9
inline long RenamedDifference(long from, long to) { return to - from; }
#else
inline long RenamedDifference(long start, long end) { return end - start; }
#endif
