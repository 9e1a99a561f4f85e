// A shared variable of each thread, included by a source that has one of its
// own and by one that has none.
#pragma once

#include <string>

thread_local inline std::string tHarmlessName = std::string(20, 'n');
