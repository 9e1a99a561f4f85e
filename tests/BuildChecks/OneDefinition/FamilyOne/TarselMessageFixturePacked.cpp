// A source that includes a header that leaves packing on before another
// header's aligned struct.
#include "LeavesPackOn.h"
// (After it.)
#include "../FamilyTwo/Tagged.h"

[[gnu::used]] long (*const kValueOf)(const Tagged&) = &ValueOf;
