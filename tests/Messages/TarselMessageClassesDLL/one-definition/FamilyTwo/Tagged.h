// An aligned struct: packed where a header before it left packing on.
#pragma once

struct alignas(8) Tagged {
    char tag;
    int value;
};

inline long ValueOf(const Tagged& tagged) { return tagged.value; }
