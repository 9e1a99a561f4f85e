// The library's own shape: a header that holds only a shared map, included by
// a source that initialises nothing of its own and by one that initialises
// variables of its own around it.
#pragma once

#include <map>
#include <string>

inline const std::map<int, std::string> kNames = {{1, "..."}, {2, "two"}};
