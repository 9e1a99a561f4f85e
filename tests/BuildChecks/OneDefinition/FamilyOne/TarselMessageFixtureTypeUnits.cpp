// A source whose compile options describe its types in type units
// (-fdebug-types-section): sections .debug_info of their own.
#define FIXTURE_SWAPPED
#include "../FamilyTwo/UnitPair.h"

long FirstOfSwapped(const UnitPair& pair) { return pair.first; }
