// What the process has found out about each character set that the system's
// converters serve: whether it is a stateless single-byte set, and then its two
// tables, which convert it without a converter. In the library that stays
// loaded, beside the converters' openings (CharsetTables.cpp).
#pragma once

#include "SystemConverters.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

namespace Platform::CodePage::internal {

// A character set's name as the pool and the tables tell names apart without a
// call: its length and its first and last eight bytes (four where it is shorter
// than 8), which overlap where it is shorter than 16, and so tell every name of
// up to 16 bytes from every other. Longer names are compared whole besides.
struct CharsetKey {
    std::size_t length = 0;
    std::uint64_t head = 0, tail = 0;
    bool operator==(const CharsetKey&) const = default;
};

// A character set's name with its key and its number, 1 to 63: the high bits
// of a product that every byte of the key sways (the names of related
// character sets differ in one, as KOI8-R and KOI8-U, CP1251 and CP1252,
// ISO-8859-1 and ISO-8859-15), scaled without a division. Worked out once a
// conversion, for the tables and the pool alike.
struct CharsetName {
    static constexpr unsigned kNumbers = 64;  // 0 is no name's
    const char* name;
    CharsetKey key;
    unsigned number;

    explicit CharsetName(const char* codeset) : name(codeset), key(KeyOf(codeset, std::strlen(codeset)))
    {
        const std::uint64_t mixed = (key.head * 0x9E3779B97F4A7C15u ^ key.tail ^ key.length) * 0xD6E8FEB86659FD93u;
        number = static_cast<unsigned>(((mixed >> 32) * (kNumbers - 1)) >> 32) + 1;
    }
    // Whether `other`, whose key is `otherKey`, is this name.
    bool Is(const std::string& other, const CharsetKey& otherKey) const
    {
        return otherKey == key && (key.length <= 16 || other == name);
    }

private:
    static CharsetKey KeyOf(const char* name, std::size_t length)
    {
        CharsetKey key{length};
        if (length >= 8) {
            std::memcpy(&key.head, name, 8);
            std::memcpy(&key.tail, name + length - 8, 8);
        } else if (length >= 4) {
            std::uint32_t head, tail;
            std::memcpy(&head, name, 4);
            std::memcpy(&tail, name + length - 4, 4);
            key.head = head;
            key.tail = tail;
        } else {
            for (std::size_t k = 0; k < length; ++k)
                key.head |= std::uint64_t{static_cast<unsigned char>(name[k])} << 8 * k;
        }
        return key;
    }
};

// A stateless single-byte character set both ways, as its converter converts
// it: the UTF-16 unit of each byte (U+FFFD where the set defines none), and the
// byte of each UTF-16 unit ('?' where the set has none, a surrogate included).
struct SingleByteTable {
    char16_t toUtf16[256];
    char fromUtf16[0x10000];
};

// The tables of the character set that `converters` convert, asked of them
// byte by byte and unit by unit; null where the set is not a stateless
// single-byte one (CharsetTables.cpp says how that is told). The converters are
// left in their initial state. Out of memory throws std::bad_alloc.
std::unique_ptr<SingleByteTable> SingleByteTableOf(SystemConverters& converters);

// What is known of one character set. Found out once by the first conversion
// that claims it, which gives it up again where it could not find out (no
// converter to be had).
class Charset {
public:
    explicit Charset(const CharsetName& name) : codeset_(name.name), key_(name.key) {}
    bool Is(const CharsetName& name) const { return name.Is(codeset_, key_); }

    // The set's tables, where it is single-byte; null otherwise or as yet.
    const SingleByteTable* Table() const
    {
        const std::uintptr_t state = state_.load(std::memory_order_acquire);
        return state > kOther ? reinterpret_cast<const SingleByteTable*>(state) : nullptr;
    }
    // Whether the set is found to take converters.
    bool TakesConverters() const { return state_.load(std::memory_order_relaxed) == kOther; }
    // Whether nothing is known yet and no conversion is finding out: then
    // this one is to find out, and true.
    bool Claim()
    {
        std::uintptr_t unknown = kUnknown;
        return state_.load(std::memory_order_relaxed) == kUnknown &&
               state_.compare_exchange_strong(unknown, kFindingOut, std::memory_order_relaxed);
    }
    // What the conversion that claimed the set found out: its tables (null:
    // it is not single-byte, and keeps the converters), kept from now on for
    // the process.
    void Found(std::unique_ptr<SingleByteTable> table)
    {
        const std::uintptr_t state = table ? reinterpret_cast<std::uintptr_t>(table.release()) : kOther;
        state_.store(state, std::memory_order_release);
    }
    // Gives up a claim, for the next conversion to find out.
    void GiveUp() { state_.store(kUnknown, std::memory_order_relaxed); }

    Charset* next = nullptr;  // the next of the same number; set before the set is added

private:
    static constexpr std::uintptr_t kUnknown = 0, kFindingOut = 1, kOther = 2;
    const std::string codeset_;
    const CharsetKey key_;
    // kUnknown, kFindingOut, kOther, or the address of the set's tables.
    std::atomic<std::uintptr_t> state_{kUnknown};
};

// The character sets by their name's number, each a list to which a set is
// added in front (AddCharset); read here, without a call, by every conversion.
extern std::atomic<Charset*> g_charsets[CharsetName::kNumbers];

// Adds the character set `name` as unknown, unless another thread has added
// it meanwhile. Out of memory throws std::bad_alloc.
Charset& AddCharset(const CharsetName& name);

// The character set `name`, added as unknown the first time.
inline Charset& CharsetNamed(const CharsetName& name)
{
    for (Charset* set = g_charsets[name.number].load(std::memory_order_acquire); set; set = set->next)
        if (set->Is(name)) return *set;
    return AddCharset(name);
}

}  // namespace Platform::CodePage::internal
