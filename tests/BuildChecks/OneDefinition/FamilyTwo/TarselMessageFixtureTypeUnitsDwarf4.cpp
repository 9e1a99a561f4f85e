// A source whose compile options describe its types in type units of DWARF 4
// (-gdwarf-4 -fdebug-types-section): sections .debug_types of their own.
#include "UnitPair.h"

long FirstOfPair(const UnitPair& pair) { return pair.first; }
