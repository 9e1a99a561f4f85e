// Compiled with Precompiled.h precompiled.
#include "Precompiled.h"

long PrecompiledA(long v) { return PrecompiledRow{v}.Twice() + PrecompiledHelper(v); }
