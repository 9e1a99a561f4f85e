// The system's converters that no conversion is using, kept open for the next
// conversion in the same character set.
#pragma once

#include "SystemConverters.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Platform::CodePage::internal {

// A character set's name as the pool tells names apart without a call: its
// length and its first and last eight bytes (four where it is shorter than 8),
// which overlap where it is shorter than 16, and so tell every name of up to
// 16 bytes from every other. Longer names are compared whole besides.
struct CharsetKey {
    std::size_t length = 0;
    std::uint64_t head = 0, tail = 0;
    bool operator==(const CharsetKey&) const = default;
};

// Converters for one character set, both ways. Aligned to a cache line, so
// that pairs used on different CPUs share none, and so that the pool can keep
// a number in the low bits of a pair's address.
struct alignas(64) ConverterPair {
    std::string codeset;
    CharsetKey key;
    unsigned number = 0;  // the pool's number for the character set
    unsigned home = 0;    // the line of the CPU that took it, where it is parked again
    SystemConverters converters;
    ConverterPair* nextKept = nullptr;  // on the list of pairs that stay open for good
};

// Converters for `codeset` that the caller alone uses until it gives them back
// (GiveBack), in their initial state, as it must give them back; null when
// they cannot be had, with why as an errno value in `error` (see
// OpenSystemConverters). Out of memory throws std::bad_alloc.
ConverterPair* TakeConverters(const char* codeset, int& error);
void GiveBack(ConverterPair* pair) noexcept;

}  // namespace Platform::CodePage::internal
