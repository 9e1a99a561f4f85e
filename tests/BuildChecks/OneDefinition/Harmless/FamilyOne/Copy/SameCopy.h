// One header copied to two folders, byte for byte: one definition of each
// name in it, whichever copy a source includes.
#pragma once

struct SameCopyRow {
    long a;
};

inline long SameCopied(long v) { return v + 11; }
