// A function whose body a compile definition of the including source sets.
#pragma once

inline long PerSourceScaled(long v) { return v * PER_SOURCE_FACTOR; }
