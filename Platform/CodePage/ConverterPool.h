// The system's converters that no conversion is using, kept open for the next
// conversion in the same character set.
#pragma once

#include "CharsetTables.h"
#include "SystemConverters.h"

#include <string>

namespace Platform::CodePage::internal {

// Converters for one character set, both ways. Aligned to a cache line, so
// that pairs used on different CPUs share none, and so that the pool can keep
// a number in the low bits of a pair's address.
struct alignas(64) ConverterPair {
    std::string codeset;
    CharsetKey key;
    unsigned number = 0;  // the pool's number for the character set
    unsigned home = 0;    // the line of the CPU that took it, where it is parked again
    // What its character set is known to take: converters (a pair parked in a
    // thread's own line converts at once), its tables (the pair is kept open
    // off the pool until the library goes), or not yet known.
    enum class Set : unsigned char { Unknown, TakesConverters, HasTables } set = Set::Unknown;
    SystemConverters converters;
    ConverterPair* nextKept = nullptr;  // on a list of pairs kept open off the pool
};

// Converters for the character set `name` that the caller alone uses until it
// gives them back (GiveBack), in their initial state, as it must give them
// back; null when they cannot be had, with why as an errno value in `error`
// (see OpenSystemConverters). Out of memory throws std::bad_alloc.
ConverterPair* TakeConverters(const CharsetName& name, int& error);
// The same, parked in the line of the calling thread's CPU; null when there is
// none there.
ConverterPair* TakeParked(const CharsetName& name) noexcept;
// Parks a pair again, or, where its set has tables, keeps it open off the pool
// until the library goes.
void GiveBack(ConverterPair* pair) noexcept;

}  // namespace Platform::CodePage::internal
