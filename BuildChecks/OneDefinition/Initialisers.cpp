// The code that initialises a variable with a guard, read from the function
// that initialises all of a source's variables.
#include "Bytes.h"

#include "Demangled.h"
#include "Instructions.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace {

// An instruction of a function's code, and where it lies.
struct Placed {
    std::uint64_t at;
    Instruction instruction;
};

}  // namespace

// One variable's initialisation: its instructions (those that mark the
// frame's slots aside), from [start, stop); or why it cannot be read.
struct Initialisation {
    std::vector<Placed> code;
    std::uint64_t start = 0, stop = 0;
    std::string unreadable;
};

namespace {

// The guard's symbol of a variable's: _ZGV before the variable's mangled
// name, where a name at global scope without an ABI tag is not mangled (kList
// is guarded by _ZGV5kList).
std::string GuardOf(const std::string& variable)
{
    return variable.starts_with("_Z") ? "_ZGV" + variable.substr(2)
                                      : "_ZGV" + std::to_string(variable.size()) + variable;
}

// Where a jump or a call goes.
std::uint64_t Destination(const unsigned char* bytes, const Placed& placed)
{
    const unsigned char* field = bytes + placed.at + placed.instruction.relative;
    std::int32_t offset = static_cast<std::int8_t>(*field);
    if (placed.instruction.relativeWidth == 4) {
        std::memcpy(&offset, field, sizeof offset);
    }
    return placed.at + placed.instruction.length + offset;
}

// A register that unoptimised code addresses a function's frame by: the frame
// and stack pointers, and the registers that the sanitizers keep a frame of
// their own in. (What a source's initialisations use lies in one frame, that
// of the function that runs them all, at offsets that differ with what else
// the source initialises, and through whichever of these registers gcc
// picked for that frame.)
bool FrameRegister(int base) { return base == 3 || base == 4 || base == 5 || (base >= 12 && base <= 15); }

// Whether code (unoptimised, with the address sanitizer) marks a slot of the
// frame as in use or no longer: it computes where the slot's shadow lies
// (lea slot; shr $3; add $0x7fff8000) and writes a constant there. Which
// slots gcc marks so before an initialisation differs with what else the
// source initialises.
bool PoisonsFrame(const unsigned char* bytes, std::vector<Placed>::const_iterator at,
                  std::vector<Placed>::const_iterator end)
{
    if (end - at < 4) {
        return false;
    }
    const auto opcode = [bytes](const Placed& i) {  // (after an operand-size prefix and a REX)
        std::size_t op = 0;
        while (op < i.instruction.length && (bytes[i.at + op] == 0x66 || (bytes[i.at + op] & 0xF0) == 0x40)) {
            ++op;
        }
        return op < i.instruction.length ? bytes[i.at + op] : 0;
    };
    const auto ends = [bytes](const Placed& i, std::initializer_list<unsigned char> tail) {
        return i.instruction.length >= tail.size() &&
               std::equal(tail.begin(), tail.end(), bytes + i.at + i.instruction.length - tail.size());
    };
    return opcode(at[0]) == 0x8D && FrameRegister(at[0].instruction.base) && opcode(at[1]) == 0xC1 &&
           ends(at[1], {0x03}) && ends(at[2], {0x00, 0x80, 0xFF, 0x7F}) &&
           (opcode(at[3]) == 0xC6 || opcode(at[3]) == 0xC7);
}

std::string Hex(const unsigned char* bytes, std::size_t size)
{
    std::string text;
    for (std::size_t at = 0; at < size; ++at) {
        char byte[4];
        std::snprintf(byte, sizeof byte, at == 0 ? "%02x" : " %02x", bytes[at]);
        text += byte;
    }
    return text;
}

// Unoptimised, gcc initialises a variable with a guard in the function that
// initialises all of a source's variables, under its guard: it reads the
// guard, jumps past the initialisation where the guard is set, and sets it
// first thing. That jump's target ends the initialisation, or a jump to the
// same target before it, over the code that cleans up after an exception
// (which gcc puts after the last initialisation). The function is read from
// its start, as far as the initialisation ends: an instruction that this
// does not read there leaves the initialisation unread, and said so.
Initialisation InitialisationAt(const unsigned char* bytes, std::uint64_t function, std::uint64_t end,
                                std::uint64_t read, std::uint64_t set, const std::string& name)
{
    // (Past an instruction that this does not read, the function is read on
    // from the nearest place after it that a jump read so far goes to.)
    std::vector<Placed> code;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> unreadSpans;
    for (std::uint64_t at = function; at < end;) {
        const Instruction instruction = Decoded(bytes + at, end - at);
        if (instruction.length != 0) {
            code.push_back({at, instruction});
            at += instruction.length;
            continue;
        }
        std::uint64_t resumed = end;
        for (const Placed& placed : code) {
            if (placed.instruction.relative != 0) {
                if (const std::uint64_t to = Destination(bytes, placed); to > at && to < resumed) {
                    resumed = to;
                }
            }
        }
        unreadSpans.emplace_back(at, resumed);
        at = resumed;
    }
    // The first place that is not read within [from, to); end where none.
    const auto unreadIn = [&](std::uint64_t from, std::uint64_t to) {
        for (const auto& [start, stop] : unreadSpans) {
            if (start < to && stop > from) {
                return std::max(start, from);
            }
        }
        return end;
    };
    std::uint64_t unread = unreadIn(function, end);
    const auto notRead = [&] {
        return Initialisation{{},
                              0,
                              0,
                              "its code, in `" + name +
                                  "`, holds an instruction that the check does not read, which "
                                  "starts " +
                                  Hex(bytes + unread, std::min<std::uint64_t>(end - unread, 4))};
    };
    const auto first = std::find_if(
        code.begin(), code.end(), [&](const Placed& i) { return i.at <= read && read < i.at + i.instruction.length; });
    if (first == code.end()) {
        return unread < end ? notRead() : Initialisation{{}, 0, 0, "no instruction of `" + name + "` reads its guard"};
    }
    const auto skip = std::find_if(first, code.end(), [&](const Placed& i) {
        return i.instruction.conditional && Destination(bytes, i) > set && Destination(bytes, i) <= end;
    });
    if (skip == code.end()) {
        return unread < end ? notRead()
                            : Initialisation{{}, 0, 0, "no jump in `" + name + "` goes past it where its guard is set"};
    }
    const std::uint64_t join = Destination(bytes, *skip);
    const auto over = std::find_if(skip, code.end(), [&](const Placed& i) {
        return i.at >= join || (i.instruction.relative != 0 && !i.instruction.conditional && !i.instruction.call &&
                                Destination(bytes, i) == join);
    });
    Initialisation initialisation{{}, first->at, over == code.end() ? join : std::min(over->at, join), {}};
    if (unread = unreadIn(initialisation.start, initialisation.stop); unread < end) {
        return notRead();
    }
    for (auto i = first; i != code.end() && i->at < initialisation.stop; ++i) {
        if (PoisonsFrame(bytes, i, code.end())) {
            i += 3;
        } else {
            initialisation.code.push_back(*i);
        }
    }
    return initialisation;
}

// An instruction's bytes without what says where the frame holds what it
// uses, which differs with what else the source initialises: the
// displacement (whose width differs with it), and the register that it is
// added to, with the REX bit that extends it.
void WithoutFrame(std::string& text, const Instruction& instruction)
{
    if (instruction.modrm == 0 || !FrameRegister(instruction.base)) {
        return;
    }
    text.erase(instruction.displacement, instruction.displacementWidth);
    const auto modrm = static_cast<unsigned char>(text[instruction.modrm]);
    if ((modrm & 7) == 4) {  // (a SIB byte, which names the base)
        text.erase(instruction.modrm + 1, 1);
    }
    text[instruction.modrm] = static_cast<char>((modrm & 0x38) | 0x45);  // [frame + ...]: mod 01, r/m 101
    for (std::size_t at = 0; at < instruction.modrm; ++at) {
        if ((static_cast<unsigned char>(text[at]) & 0xF0) == 0x40) {
            text[at] = static_cast<char>(text[at] & ~1);  // REX.B
            break;
        }
    }
}

// A jump or call without its target, and a jump of one byte's distance as one
// of four bytes' (7x and 0f 8x for each condition x; eb and e9).
std::string Jump(const std::string& text, const Instruction& instruction)
{
    std::string kind = text.substr(0, instruction.relative);
    if (kind.size() >= 2 && kind[kind.size() - 2] == '\x0f') {
        kind.erase(kind.size() - 2, 1);
        kind.back() = static_cast<char>(0x70 | (kind.back() & 0x0F));
    } else if (kind == "\xe9") {
        kind = "\xeb";
    }
    return kind;
}

}  // namespace

// Where each variable of a guard is initialised, by the guard's first two
// uses: where it is read, and where it is set.
void ObjectBytes::readInitialisers()
{
    initialisersRead_ = true;
    // (The guard of a function's own static, _ZGVZ..., is set in the
    // function's code, which is compared as the function.)
    std::vector<bool> guard(symbols_.size());
    bool any = false;
    for (std::size_t index = 0; index < symbols_.size(); ++index) {
        const Symbol& symbol = symbols_[index];
        guard[index] = symbol.name.starts_with("_ZGV") && !symbol.name.starts_with("_ZGVZ");
        any = any || guard[index];
        if (guard[index] && symbol.symbol.st_shndx != SHN_UNDEF) {
            initialisers_.try_emplace(symbol.name,
                                      InitialiserCopy{std::nullopt, {}, "no code of the object reads its guard"});
        }
    }
    if (!any) {
        return;
    }
    for (std::size_t index = 0; index < sections_.size(); ++index) {
        const Section& section = sections_[index];
        if ((section.header.sh_flags & SHF_EXECINSTR) == 0 || section.bytes == nullptr) {
            continue;
        }
        std::map<std::uint32_t, std::pair<std::uint64_t, std::uint64_t>> uses;  // by the guard
        for (const Relocation& relocation : section.relocations) {
            if (relocation.symbol < guard.size() && guard[relocation.symbol]) {
                auto [use, first] = uses.try_emplace(relocation.symbol, relocation.offset, 0);
                if (!first && use->second.second == 0) {
                    use->second.second = relocation.offset;
                }
            }
        }
        for (const auto& [symbol, at] : uses) {
            const auto function = std::find_if(symbols_.begin(), symbols_.end(), [&, read = at.first](const Symbol& s) {
                return GELF_ST_TYPE(s.symbol.st_info) == STT_FUNC && s.symbol.st_shndx == index &&
                       s.symbol.st_value <= read && read < s.symbol.st_value + s.symbol.st_size;
            });
            InitialiserCopy& copy = initialisers_[symbols_[symbol].name];
            if (function == symbols_.end()) {
                copy = {std::nullopt, {}, "no function of the object holds the code that reads its guard"};
                continue;
            }
            const std::string name = Demangled(function->name.c_str());
            if (at.second == 0) {
                copy = {std::nullopt, {}, "`" + name + "` reads its guard but never sets it"};
                continue;
            }
            const std::uint64_t end =
                std::min<std::uint64_t>(function->symbol.st_value + function->symbol.st_size, section.size);
            const Initialisation initialisation =
                InitialisationAt(section.bytes, function->symbol.st_value, end, at.first, at.second, name);
            copy = initialisation.unreadable.empty() ? InitialiserOf(index, initialisation)
                                                     : InitialiserCopy{std::nullopt, {}, initialisation.unreadable};
        }
    }
}

// An initialisation's instructions as they are, but for what differs between
// the sound copies: where the frame holds what it uses (WithoutFrame), and
// where a jump goes, which moves with those widths: to the instruction that it
// goes to, by its number, or past the initialisation's end (to the next
// initialisation in one source, past the code that cleans up after an
// exception in another, where it is the source's last), by its condition
// alone, whichever width of jump gcc chose for the distance. Each relocation
// is read as in the code of a function.
InitialiserCopy ObjectBytes::InitialiserOf(std::size_t index, const Initialisation& initialisation)
{
    const Section& section = sections_[index];
    const Span judged{index, initialisation.start, initialisation.stop};
    const std::vector<Placed>& code = initialisation.code;
    const auto number = [&](std::uint64_t target) -> std::uint64_t {
        if (target < judged.start) {
            return ~0ull;
        }
        if (target >= judged.end) {
            return code.size();
        }
        return std::lower_bound(
                   code.begin(), code.end(), target, [](const Placed& i, std::uint64_t at) { return i.at < at; }) -
               code.begin();
    };
    const auto relocationsOf = [&](const Placed& placed) {
        const auto first =
            std::lower_bound(section.relocations.begin(),
                             section.relocations.end(),
                             placed.at,
                             [](const Relocation& r, std::uint64_t offset) { return r.offset < offset; });
        auto last = first;
        while (last != section.relocations.end() && last->offset < placed.at + placed.instruction.length) {
            ++last;
        }
        return std::pair(first, last);
    };
    // Where the undefined-behaviour sanitizer's handler is called: the record
    // of the place that it reports, which the code hands it just before, is
    // the place where gcc put the code (for a temporary's cleanup, the end of
    // the source that includes the header), not what the code does.
    const auto reportsPlace = [&](std::size_t at) {
        for (std::size_t next = at + 1; next < code.size() && next <= at + 3; ++next) {
            const auto [first, last] = relocationsOf(code[next]);
            if (code[next].instruction.call && first != last && first->symbol < symbols_.size() &&
                symbols_[first->symbol].name.starts_with("__ubsan_handle_")) {
                return true;
            }
        }
        return false;
    };
    InitialiserCopy copy;
    Hash hash;
    hash.Text("initialiser");
    for (std::size_t at = 0; at < code.size(); ++at) {
        const Placed& placed = code[at];
        const Instruction& instruction = placed.instruction;
        std::string text(reinterpret_cast<const char*>(section.bytes) + placed.at, instruction.length);
        std::string refers;
        const auto [first, last] = relocationsOf(placed);
        for (auto relocation = first; relocation != last; ++relocation) {
            const std::size_t field = relocation->offset - placed.at;
            std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(field),
                        std::min(FieldWidth(relocation->type), text.size() - field),
                        '\0');
            const bool own = relocation->symbol < symbols_.size() &&
                             GELF_ST_BIND(symbols_[relocation->symbol].symbol.st_info) == STB_LOCAL;
            if (own && reportsPlace(at)) {
                hash.Number(relocation->type).Text("a place that the sanitizer reports");
                refers +=
                    (refers.empty() ? " referring to " : " and ") + std::string("a place that the sanitizer reports");
                continue;
            }
            hash.Number(relocation->type).Number(Referent(*relocation, section, judged).digest);
            refers += (refers.empty() ? " referring to " : " and ") + Described(*relocation, section);
        }
        if (instruction.relative != 0 && refers.empty()) {
            const std::uint64_t to = number(Destination(section.bytes, placed));
            text = Jump(text, instruction);
            hash.Number(to);
            refers = to == ~0ull         ? " to before the initialisation"
                     : to == code.size() ? " to the initialisation's end"
                                         : " to instruction " + std::to_string(to);
        }
        WithoutFrame(text, instruction);
        hash.Text(text);
        copy.lines.push_back("the instruction `" +
                             Hex(reinterpret_cast<const unsigned char*>(text.data()), text.size()) + '`' + refers);
    }
    copy.digest = hash.Value();
    return copy;
}

InitialiserCopy ObjectBytes::Initialiser(const std::string& variable)
{
    if (!initialisersRead_) {
        readInitialisers();
    }
    const auto initialiser = initialisers_.find(GuardOf(variable));
    if (initialiser == initialisers_.end()) {
        return {Hash().Text("no guarded initialiser").Value(), {"no initialisation under a guard"}, {}};
    }
    return initialiser->second;
}
