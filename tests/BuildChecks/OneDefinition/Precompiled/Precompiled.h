// A header that one source reads from a precompiled header and the others
// parse: its definitions have no tokens in the first's record.
#pragma once

struct PrecompiledRow {
#ifdef PRECOMPILED_WIDE
    long wide;
#endif
    long a;
    long Twice() const { return a * 2; }
};

inline long PrecompiledHelper(long v) { return v + 1; }
