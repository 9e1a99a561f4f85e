// x86-64 instructions, read as far as comparing two copies of unoptimised
// code needs: where each one ends, where its memory operand's displacement
// lies and from which register, and where a relative jump goes.
#pragma once

#include <cstddef>

struct Instruction {
    std::size_t length = 0;  // 0 where the bytes are no instruction that this reads
    // A memory operand: the offset of its ModRM byte in the instruction (0
    // where there is none), of its displacement and its width (0 where there
    // is none), and the register that it is added to (0 to 15, kRip, or
    // kNoBase).
    std::size_t modrm = 0;
    std::size_t displacement = 0;
    std::size_t displacementWidth = 0;
    int base = kNoBase;
    // A jump's or call's target relative to the instruction's end: the
    // field's offset (0 where there is none) and width.
    std::size_t relative = 0;
    std::size_t relativeWidth = 0;
    bool conditional = false;  // a conditional jump
    bool call = false;         // a call (otherwise, with a relative target, a jump)

    static constexpr int kRip = 16;
    static constexpr int kNoBase = -1;
};

// The instruction that starts at code, of at most size bytes.
Instruction Decoded(const unsigned char* code, std::size_t size);
