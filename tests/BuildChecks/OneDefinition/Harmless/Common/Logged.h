// A function whose default argument names its header's file, called by a
// shared definition: each source spells the header's path its own way, and
// the file is one.
#pragma once

long HarmlessLogged(long v, const char* file = __FILE__);

inline long HarmlessLogs(long v) { return HarmlessLogged(v); }
