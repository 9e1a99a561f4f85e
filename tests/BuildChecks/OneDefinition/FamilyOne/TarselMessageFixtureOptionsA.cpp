// A source compiled with options that give the language's types other
// meanings than the rest of its library's sources (see CMakeLists.txt).
#include "../FamilyTwo/Options.h"

long OptionsA(long v) { return v + OptionsWidened('a') + static_cast<long>(OptionsHalf(2)) + OptionsSum(1, 2); }
