// A function whose body a macro of the including source sets.
#pragma once

inline long ScaledBy(long v) { return v * FIXTURE_FACTOR; }
