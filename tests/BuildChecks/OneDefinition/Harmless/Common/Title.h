// A shared string that one source initialises as its only variable and
// another before its own: the code that initialises it reaches its temporary
// through another register in each, and what follows it differs.
#pragma once

#include <string>

namespace Tarsel {

inline const std::wstring kHarmlessTitle = std::wstring(40, L't');

}  // namespace Tarsel
