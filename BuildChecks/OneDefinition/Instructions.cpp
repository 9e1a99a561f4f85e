/*
 * Steps over one x86-64 instruction to find its length and the fields in it, without working out
 * what the instruction does. Decoded moves a single cursor through prefixes, opcode, ModRM, SIB,
 * displacement, relative target and immediate, in the order of the encoding. OneByte and TwoByte
 * classify an opcode byte as a Shape, which tells Decoded what follows; Decoded corrects the Shape
 * where the opcode alone does not settle it. An opcode that is refused, or bytes that run out,
 * give a default Instruction, whose length is 0.
 */
#include "Instructions.h"

namespace {

// What follows an opcode: whether a ModRM byte (and what it implies: a SIB
// byte, a displacement), and what immediate.
enum class Immediate {
    None,
    Byte,
    Word,
    Full,      // 2 or 4 bytes by the operand's size
    FullOr64,  // the same, or 8 with REX.W (mov of a constant into a register)
    WordByte,  // enter
    Address,   // a moffs: 8 bytes, or 4 with an address-size prefix
    Invalid,   // no instruction of 64-bit code
};
// Filled by position in the tables below, so the order of the fields matters: {true} is a ModRM
// byte alone, and {false, Immediate::None, 4, false, true} is a call with a four-byte target.
struct Shape {
    bool modrm = false;
    Immediate immediate = Immediate::None;
    std::size_t relative = 0;  // the width of a jump's or call's relative target
    bool conditional = false;
    bool call = false;
};

Shape OneByte(unsigned char op)
{
    // The arithmetic rows repeat one pattern of eight, picked by the low three bits: 0x05 (add)
    // gives 5, an immediate by operand size, and 0x3C (cmp) gives 4, one byte.
    if (op < 0x40) {
        switch (op & 7) {
        case 4:
            return {false, Immediate::Byte};
        case 5:
            return {false, Immediate::Full};
        case 6:
        case 7:
            return {false, Immediate::Invalid};
        default:
            return {true};
        }
    }
    if (op >= 0x70 && op <= 0x7F) {
        return {false, Immediate::None, 1, true};
    }
    if (op >= 0x84 && op <= 0x8F) {
        return {true};
    }
    if ((op >= 0x50 && op <= 0x5F) || (op >= 0x90 && op <= 0x99) || (op >= 0x9B && op <= 0x9F) ||
        (op >= 0xA4 && op <= 0xA7) || (op >= 0xAA && op <= 0xAF) || (op >= 0x6C && op <= 0x6F) ||
        (op >= 0xEC && op <= 0xEF) || (op >= 0xF8 && op <= 0xFD)) {
        return {};
    }
    if (op >= 0xB0 && op <= 0xB7) {
        return {false, Immediate::Byte};
    }
    if (op >= 0xB8 && op <= 0xBF) {
        return {false, Immediate::FullOr64};
    }
    if ((op >= 0xD0 && op <= 0xD3) || (op >= 0xD8 && op <= 0xDF)) {
        return {true};
    }
    if (op >= 0xE0 && op <= 0xE3) {
        return {false, Immediate::None, 1, true};
    }
    if (op >= 0xE4 && op <= 0xE7) {
        return {false, Immediate::Byte};
    }
    switch (op) {
    case 0x63:
    case 0xF6:  // (test takes an immediate too: Decoded adds it)
    case 0xF7:
    case 0xFE:
    case 0xFF:
        return {true};
    case 0x68:
    case 0xA9:
        return {false, Immediate::Full};
    case 0x69:
    case 0x81:
    case 0xC7:
        return {true, Immediate::Full};
    case 0x6A:
    case 0xA8:
    case 0xCD:
        return {false, Immediate::Byte};
    case 0x6B:
    case 0x80:
    case 0x83:
    case 0xC0:
    case 0xC1:
    case 0xC6:
        return {true, Immediate::Byte};
    case 0xA0:
    case 0xA1:
    case 0xA2:
    case 0xA3:
        return {false, Immediate::Address};
    case 0xC2:
    case 0xCA:
        return {false, Immediate::Word};
    case 0xC8:
        return {false, Immediate::WordByte};
    case 0xC3:
    case 0xC9:
    case 0xCB:
    case 0xCC:
    case 0xCF:
    case 0xD7:
    case 0xF1:
    case 0xF4:
    case 0xF5:
        return {};
    case 0xE8:
        return {false, Immediate::None, 4, false, true};
    case 0xE9:
        return {false, Immediate::None, 4, false};
    case 0xEB:
        return {false, Immediate::None, 1, false};
    default:  // 0x40-0x4F (a second REX), 0x60-0x62, 0x82, 0x9A, 0xC4, 0xC5, 0xCE, 0xD4-0xD6, 0xEA
        return {false, Immediate::Invalid};
    }
}

// After 0x0F.
Shape TwoByte(unsigned char op)
{
    if (op >= 0x80 && op <= 0x8F) {
        return {false, Immediate::None, 4, true};
    }
    if ((op >= 0x05 && op <= 0x09) || op == 0x0B || op == 0x0E || (op >= 0x30 && op <= 0x37) || op == 0x77 ||
        (op >= 0xA0 && op <= 0xA2) || (op >= 0xA8 && op <= 0xAA) || (op >= 0xC8 && op <= 0xCF)) {
        return {};
    }
    switch (op) {
    // 0F 0F keeps its real opcode after the operands, where an immediate byte would be, so it is
    // counted as one.
    case 0x0F:
    case 0x70:
    case 0x71:
    case 0x72:
    case 0x73:
    case 0xA4:
    case 0xAC:
    case 0xBA:
    case 0xC2:
    case 0xC4:
    case 0xC5:
    case 0xC6:
        return {true, Immediate::Byte};
    case 0x04:
    case 0x0A:
    case 0x0C:
    case 0x24:
    case 0x25:
    case 0x26:
    case 0x27:
    case 0x39:
    case 0x3B:
    case 0x3C:
    case 0x3D:
    case 0x3E:
    case 0x3F:
    case 0xA6:
    case 0xA7:
        return {false, Immediate::Invalid};
    default:
        return {true};
    }
}

bool Prefix(unsigned char byte)
{
    switch (byte) {
    case 0xF0:
    case 0xF2:
    case 0xF3:
    case 0x2E:
    case 0x36:
    case 0x3E:
    case 0x26:
    case 0x64:
    case 0x65:
    case 0x66:
    case 0x67:
        return true;
    default:
        return false;
    }
}

}  // namespace

Instruction Decoded(const unsigned char* code, std::size_t size)
{
    std::size_t at = 0;
    bool operand16 = false;
    bool address32 = false;
    // An instruction has at most 15 bytes, so no more than 14 can be prefixes.
    while (at < size && at < 14 && Prefix(code[at])) {
        operand16 = operand16 || code[at] == 0x66;
        address32 = address32 || code[at] == 0x67;
        ++at;
    }
    bool wide = false;  // REX.W or VEX.W
    int extended = 0;   // REX.B: the base register's fourth bit
    // REX counts only directly before the opcode, hence after the loop. 0x49 is 0100 1001: bit 3
    // makes it wide and bit 0 adds 8 to the base.
    if (at < size && (code[at] & 0xF0) == 0x40) {
        wide = (code[at] & 8) != 0;
        extended = (code[at] & 1) != 0 ? 8 : 0;
        ++at;
    }
    if (at >= size) {
        return {};
    }
    Shape shape;
    unsigned char op = code[at++];
    int map = 0;
    if (op == 0xC4 || op == 0xC5 || op == 0x62) {  // VEX and EVEX: a map, then the opcode and a ModRM
        const std::size_t payload = op == 0xC5 ? 1 : op == 0xC4 ? 2 : 3;
        // The comparison includes equality because the opcode after the payload must fit too.
        if (at + payload >= size) {
            return {};
        }
        map = op == 0xC5 ? 1 : code[at] & (op == 0xC4 ? 0x1F : 0x07);
        if (op != 0xC5) {
            extended = (code[at] & 0x20) != 0 ? 0 : 8;  // (stored inverted)
        }
        at += payload;
        op = code[at++];
        shape = map == 1 ? TwoByte(op) : Shape{true, map == 3 ? Immediate::Byte : Immediate::None};
        if (shape.relative != 0 || shape.immediate == Immediate::Invalid || map == 0 || map > 3) {
            return {};
        }
        shape.modrm = !(map == 1 && op == 0x77);  // (vzeroupper, vzeroall)
    } else if (op == 0x0F) {
        if (at >= size) {
            return {};
        }
        op = code[at++];
        if (op == 0x38 || op == 0x3A) {
            map = op == 0x38 ? 2 : 3;
            if (at >= size) {
                return {};
            }
            op = code[at++];
            shape = {true, map == 3 ? Immediate::Byte : Immediate::None};
        } else {
            map = 1;
            shape = TwoByte(op);
        }
    } else {
        shape = OneByte(op);
    }
    if (shape.immediate == Immediate::Invalid) {
        return {};
    }

    Instruction instruction;
    if (shape.modrm) {
        if (at >= size) {
            return {};
        }
        const unsigned char modrm = code[at];
        const int mod = modrm >> 6;
        const int reg = (modrm >> 3) & 7;
        // With mod 3 the operand is a register; modrm then stays 0, which no real ModRM byte has
        // as its offset, since an opcode comes first.
        if (mod != 3) {
            instruction.modrm = at;
        }
        ++at;
        // The map is checked because 0F F6 and 0F F7 are other instructions. In this group only
        // reg 0 and 1 are test; not, neg, mul and div have no immediate.
        if (map == 0 && (op == 0xF6 || op == 0xF7) && reg <= 1) {  // test r/m, immediate
            shape.immediate = op == 0xF6 ? Immediate::Byte : Immediate::Full;
        }
        if (mod != 3) {
            // The values 4 and 5 are tested before REX.B is added, since the encoding ignores that
            // bit for them: r12 needs a SIB byte just as rsp does. In 41 8B 45 08 (mov eax,
            // [r13+8]) mod is 1, the base is 5 + 8 = 13, and the displacement is one byte at
            // offset 3.
            int base = modrm & 7;
            std::size_t width = mod == 1 ? 1 : mod == 2 ? 4 : 0;
            if (base == 4) {  // a SIB byte
                if (at >= size) {
                    return {};
                }
                base = code[at++] & 7;
                // Here base 5 with mod 0 means no base register, but four bytes of displacement.
                if (base == 5 && mod == 0) {
                    base = Instruction::kNoBase;
                    width = 4;
                }
            } else if (base == 5 && mod == 0) {
                base = Instruction::kRip;
                width = 4;
            }
            // kRip and kNoBase lie outside 0 to 7 and must not be shifted by REX.B.
            instruction.base = base >= 0 && base < 8 ? base + extended : base;
            if (width != 0) {
                instruction.displacement = at;
                instruction.displacementWidth = width;
                at += width;
            }
        }
    }
    if (shape.relative != 0) {
        instruction.relative = at;
        instruction.relativeWidth = shape.relative;
        instruction.conditional = shape.conditional;
        instruction.call = shape.call;
        at += shape.relative;
    }
    switch (shape.immediate) {
    case Immediate::Byte:
        at += 1;
        break;
    case Immediate::Word:
        at += 2;
        break;
    case Immediate::Full:
        // REX.W overrides 0x66, yet the immediate stays at four bytes: 66 81 C1 34 12 has length
        // 5, and 48 81 C1 with its constant has length 7.
        at += operand16 && !wide ? 2 : 4;
        break;
    case Immediate::FullOr64:
        at += wide ? 8 : operand16 ? 2 : 4;
        break;
    case Immediate::WordByte:
        at += 3;
        break;
    case Immediate::Address:
        at += address32 ? 4 : 8;
        break;
    default:
        break;
    }
    // Displacement, target and immediate bytes are stepped over but not read, so one check here
    // covers them: E8 with a size of 3 brings the cursor to 5 and is refused.
    if (at > size) {
        return {};
    }
    instruction.length = at;
    return instruction;
}
