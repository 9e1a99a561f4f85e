// A source that defines the variables of a header writable and aligned to 64.
#define FIXTURE_CONST
#define FIXTURE_ALIGN 64
#include "Qualified.h"

long QualifiedWrite()
{
    gCount = 6;
    return gBuffer[0];
}
