// A source of another family that uses the classes of FamilyOne/Keyed.h
// without the macro that gives them more.
#include "../FamilyOne/Keyed.h"

KeyedRecord* NewKeyedRecord() { return new KeyedRecord; }

long CallSecond(const KeyedCalls& calls) { return calls.Second(); }

long CallTake(const KeyedTakes& takes) { return takes.Take(7L); }
