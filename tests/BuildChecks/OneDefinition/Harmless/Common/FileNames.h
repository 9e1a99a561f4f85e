// Functions that hold this file's name in their code and data (__FILE__, an
// assertion, the sanitizers' records of a place), included by two sources that
// spell its path in two ways.
#pragma once

#include <cassert>

inline const char* ThisFile() { return __FILE__; }

inline long Halved(long v)
{
    assert(v % 2 == 0);
    return v / 2 + 1;
}
