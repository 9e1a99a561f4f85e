// A source that defines the variables of a header read-only and aligned to 16.
#define FIXTURE_CONST const
#define FIXTURE_ALIGN 16
#include "../FamilyTwo/Qualified.h"

long QualifiedRead() { return gCount + gBuffer[0]; }
