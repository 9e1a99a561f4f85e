// Compiled without the precompiled header; and again with PRECOMPILED_WIDE,
// whose row is another layout.
#include "Precompiled.h"

long PrecompiledB(long v)
{
    PrecompiledRow row{};
    row.a = v;
    return row.Twice() + PrecompiledHelper(v);
}
