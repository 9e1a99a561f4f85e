// A source compiled with the library's options.
#include "Options.h"

long OptionsB(long v) { return v + OptionsWidened('b') + static_cast<long>(OptionsHalf(2)) + OptionsSum(1, 2); }
