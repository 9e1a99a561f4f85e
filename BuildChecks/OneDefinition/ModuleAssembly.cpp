//===- ModuleAssembly.cpp - The assembly that a module of bitcode holds ---===//

#include "ModuleAssembly.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// The stream's ids of abbreviations, blocks and records that the reading
// needs.
enum : std::uint64_t { kEndBlock = 0, kEnterSubblock = 1, kDefineAbbrev = 2, kUnabbreviatedRecord = 3 };
constexpr std::uint64_t kModuleBlock = 8;
constexpr std::uint64_t kModuleAssembly = 4;  // the module's record of its assembly

// The stream's bits, each byte's from its lowest.
class Bits {
public:
    explicit Bits(std::string_view bytes) : bytes_(bytes) {}

    // True where fewer than `width` bits are left. It asks without moving, so the outer loop can
    // stop at the end without taking it for a failure.
    bool AtEnd(unsigned width) const { return at_ + width > bytes_.size() * 8; }

    // Reads across byte borders, the lowest bits first, and moves only where all of `width` is
    // there. A width of 0 reads as 0 and takes nothing.
    bool Fixed(unsigned width, std::uint64_t& value)
    {
        if (width > 64 || AtEnd(width)) {
            return false;
        }
        value = 0;
        for (unsigned got = 0; got < width;) {
            const unsigned bit = at_ % 8;
            // As much as this byte still has, or as the number still needs. With 5 bits wanted at
            // bit 6, the first turn takes 2 bits from this byte and the second takes 3 from the
            // next, put above them by the shift of `got`.
            const unsigned take = width - got < 8 - bit ? width - got : 8 - bit;
            const auto byte = static_cast<unsigned char>(bytes_[at_ / 8]);
            value |= static_cast<std::uint64_t>((byte >> bit) & ((1u << take) - 1)) << got;
            got += take;
            at_ += take;
        }
        return true;
    }

    // A number in chunks of `width` bits, each chunk's highest bit saying
    // that another follows.
    bool Variable(unsigned width, std::uint64_t& value)
    {
        // One bit of each chunk is the flag, so a width below 2 would leave no bits for the
        // number.
        if (width < 2 || width > 32) {
            return false;
        }
        value = 0;
        const std::uint64_t more = std::uint64_t{1} << (width - 1);
        std::uint64_t chunk = 0;
        for (unsigned shift = 0;; shift += width - 1) {
            // A number that goes on past 64 bits is refused, since a shift of 64 or more is
            // undefined.
            if (shift >= 64 || !Fixed(width, chunk)) {
                return false;
            }
            // With a width of 6, `more` is 32: the chunks 37 and 2 give 5, then 2 << 5, so 69.
            value |= (chunk & (more - 1)) << shift;
            if ((chunk & more) == 0) {
                return true;
            }
        }
    }

    // Rounds up to a multiple of 32 bits: 33 becomes 64, and 64 stays. On false the position may
    // lie beyond the end, so a caller must stop there and not go on to SkipBytes or Rest.
    bool Align32()
    {
        at_ = (at_ + 31) / 32 * 32;
        return at_ <= bytes_.size() * 8;
    }

    bool SkipBytes(std::uint64_t count)
    {
        // Compared with what is left before anything is multiplied, so a huge count can neither
        // overflow nor move past the end. The position must be byte-aligned here.
        if (count > bytes_.size() - at_ / 8) {
            return false;
        }
        at_ += count * 8;
        return true;
    }

    // The bytes from here (byte-aligned).
    std::string_view Rest() const { return bytes_.substr(at_ / 8); }

private:
    // A view only: the caller's bytes must outlive the reader.
    std::string_view bytes_;
    std::size_t at_ = 0;  // in bits
};

// One operand of an abbreviation.
struct Operand {
    // The order matters: Fixed to Blob are 1 to 5, the stream's own numbers, which
    // DefineAbbreviation casts straight to this type.
    enum Encoding { Literal, Fixed, Variable, Array, Char6, Blob } encoding;
    std::uint64_t value;  // a literal's value, a fixed or variable field's width
};
using Abbreviation = std::vector<Operand>;

// Reads one value. Array and Blob are no scalars and fail here, so an array's elements can be
// neither.
bool Scalar(Bits& bits, const Operand& operand, std::uint64_t& value)
{
    switch (operand.encoding) {
    case Operand::Literal:
        value = operand.value;
        return true;
    case Operand::Fixed:
        return bits.Fixed(static_cast<unsigned>(operand.value), value);
    case Operand::Variable:
        return bits.Variable(static_cast<unsigned>(operand.value), value);
    case Operand::Char6:
        if (!bits.Fixed(6, value)) {
            return false;
        }
        // Six bits give 0 to 63, and the table has 64 characters, so the index stays inside it: 0
        // is 'a', 62 is '.' and 63 is '_'.
        value = static_cast<unsigned char>("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._"[value]);
        return true;
    default:
        return false;
    }
}

// A record by its abbreviation: its code first, then its operands.
bool Abbreviated(Bits& bits, const Abbreviation& abbreviation, std::vector<std::uint64_t>& values)
{
    values.clear();
    for (std::size_t at = 0; at < abbreviation.size(); ++at) {
        const Operand& operand = abbreviation[at];
        std::uint64_t value = 0;
        if (operand.encoding == Operand::Array) {
            std::uint64_t count = 0;
            if (at + 1 >= abbreviation.size() || !bits.Variable(6, count)) {
                return false;
            }
            // The operand after an array describes its elements. Stepping over it here keeps the
            // loop from reading it again as a field of its own.
            const Operand& element = abbreviation[++at];
            for (std::uint64_t n = 0; n < count; ++n) {
                if (!Scalar(bits, element, value)) {
                    return false;
                }
                values.push_back(value);
            }
        } else if (operand.encoding == Operand::Blob) {
            // A blob is its count, padding to 32 bits, its bytes, and padding again. Both paddings
            // must be passed, or the next id would be read from the wrong bit.
            std::uint64_t count = 0;
            if (!bits.Variable(6, count) || !bits.Align32() || bits.Rest().size() < count) {
                return false;
            }
            for (const char c : bits.Rest().substr(0, count)) {
                values.push_back(static_cast<unsigned char>(c));
            }
            if (!bits.SkipBytes(count) || !bits.Align32()) {
                return false;
            }
        } else {
            if (!Scalar(bits, operand, value)) {
                return false;
            }
            values.push_back(value);
        }
    }
    // Module takes the first value as the record's code, so a record without values is a failure.
    return !values.empty();
}

// Adds the abbreviation only once it is read whole. Its place in the list sets its id: the first
// is 4, the next 5.
bool DefineAbbreviation(Bits& bits, std::vector<Abbreviation>& abbreviations)
{
    std::uint64_t count = 0;
    if (!bits.Variable(5, count)) {
        return false;
    }
    Abbreviation abbreviation;
    for (std::uint64_t n = 0; n < count; ++n) {
        std::uint64_t literal = 0, encoding = 0, width = 0;
        if (!bits.Fixed(1, literal)) {
            return false;
        }
        if (literal != 0) {
            // `width` holds the literal's value here, which takes no bits in the records
            // themselves.
            if (!bits.Variable(8, width)) {
                return false;
            }
            abbreviation.push_back({Operand::Literal, width});
            continue;
        }
        if (!bits.Fixed(3, encoding) || encoding < 1 || encoding > 5) {
            return false;
        }
        const auto kind = static_cast<Operand::Encoding>(encoding);
        // Only these two encodings are followed by a width; the others keep 0.
        if ((kind == Operand::Fixed || kind == Operand::Variable) && !bits.Variable(5, width)) {
            return false;
        }
        abbreviation.push_back({kind, width});
    }
    abbreviations.push_back(std::move(abbreviation));
    return true;
}

// Called after the id that enters the block. The header gives the block's length in 32-bit words,
// so its contents are passed unread.
bool SkipBlock(Bits& bits)
{
    std::uint64_t id = 0, width = 0, words = 0;
    return bits.Variable(8, id) && bits.Variable(4, width) && bits.Align32() && bits.Fixed(32, words) &&
           bits.SkipBytes(words * 4);
}

// The module block's records up to its assembly's (or its end).
std::optional<std::string> Module(Bits& bits, unsigned width)
{
    std::vector<Abbreviation> abbreviations;
    std::vector<std::uint64_t> values;
    while (true) {
        std::uint64_t id = 0;
        if (!bits.Fixed(width, id)) {
            return std::nullopt;
        }
        if (id == kEndBlock) {
            // Empty, not none: the module was read to its end and has no assembly.
            return std::string();
        }
        if (id == kEnterSubblock) {
            if (!SkipBlock(bits)) {
                return std::nullopt;
            }
            continue;
        }
        if (id == kDefineAbbrev) {
            if (!DefineAbbreviation(bits, abbreviations)) {
                return std::nullopt;
            }
            continue;
        }
        if (id == kUnabbreviatedRecord) {
            std::uint64_t code = 0, count = 0, value = 0;
            if (!bits.Variable(6, code) || !bits.Variable(6, count)) {
                return std::nullopt;
            }
            values.assign(1, code);
            // Without an abbreviation, the code, the count and each operand are all 6-bit variable
            // numbers.
            for (std::uint64_t n = 0; n < count; ++n) {
                if (!bits.Variable(6, value)) {
                    return std::nullopt;
                }
                values.push_back(value);
            }
        } else if (id - 4 >= abbreviations.size() || !Abbreviated(bits, abbreviations[id - 4], values)) {
            // Ids 0 to 3 are handled above, so `id - 4` cannot wrap; an id that no abbreviation
            // has defined fails. Other records are decoded too, since a record has no length to
            // skip it by.
            return std::nullopt;
        }
        if (values.front() == kModuleAssembly) {
            std::string text;
            text.reserve(values.size() - 1);
            // From 1, past the code: each further value is one character of the text.
            for (std::size_t at = 1; at < values.size(); ++at) {
                text += static_cast<char>(values[at]);
            }
            return text;
        }
    }
}

// Lowest byte first, whatever the host's order: DE C0 17 0B gives 0x0B17C0DE. The caller makes
// sure that four bytes lie at `at`.
std::uint32_t Word(std::string_view bytes, std::size_t at)
{
    std::uint32_t word = 0;
    for (std::size_t n = 0; n < 4; ++n) {
        word |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + n])) << (8 * n);
    }
    return word;
}

}  // namespace

std::optional<std::string> ModuleAssembly(std::string_view bitcode)
{
    // (A wrapper before the bitcode says where it lies.)
    if (bitcode.size() >= 20 && Word(bitcode, 0) == 0x0B17C0DE) {
        const std::uint32_t offset = Word(bitcode, 8), size = Word(bitcode, 12);
        // The offset is checked first, so that the subtraction cannot wrap.
        if (offset > bitcode.size() || size > bitcode.size() - offset) {
            return std::nullopt;
        }
        bitcode = bitcode.substr(offset, size);
    }
    if (bitcode.size() < 4 || bitcode.substr(0, 4) != std::string_view("BC\xC0\xDE", 4)) {
        return std::nullopt;
    }
    // Dropping the four bytes of the signature leaves the 32-bit alignment as it was.
    Bits bits(bitcode.substr(4));
    while (!bits.AtEnd(2)) {
        std::uint64_t id = 0, block = 0, width = 0, words = 0;
        // Ids outside the blocks are 2 bits wide, and only blocks may stand there.
        if (!bits.Fixed(2, id) || id != kEnterSubblock || !bits.Variable(8, block) || !bits.Variable(4, width) ||
            !bits.Align32() || !bits.Fixed(32, words)) {
            return std::nullopt;
        }
        if (block == kModuleBlock) {
            // Only the first module block is read, with the id width that its header gives.
            return Module(bits, static_cast<unsigned>(width));
        }
        if (!bits.SkipBytes(words * 4)) {
            return std::nullopt;
        }
    }
    return std::string();
}
