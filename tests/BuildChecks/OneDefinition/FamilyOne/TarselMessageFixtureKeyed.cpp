// A source that defines the key functions of classes of a header, which it
// includes with the macro that gives them more.
#define FIXTURE_KEYED_WIDE
#include "Keyed.h"

KeyedRecord::KeyedRecord() : first(1), more{2, 3, 4, 5} {}
KeyedRecord::~KeyedRecord() = default;

KeyedCalls::~KeyedCalls() = default;
long KeyedCalls::First() const { return 1; }
long KeyedCalls::Second() const { return 2; }

KeyedTakes::~KeyedTakes() = default;
long KeyedTakes::Take(double value) const { return static_cast<long>(value); }
