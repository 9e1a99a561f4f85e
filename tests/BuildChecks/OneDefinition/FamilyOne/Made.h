// What a generator made of Made.def: code whose #line names the generator's
// input, by a path relative to this folder.
#pragma once

#line 4 "Made.def"
inline long Made(long v) { return v * FIXTURE_FACTOR; }
