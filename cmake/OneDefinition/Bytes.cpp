#include "Bytes.h"

#include "Instructions.h"
#include "Paths.h"

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

bool PcRelative32(std::uint32_t type)
{
    return type == R_X86_64_PC32 || type == R_X86_64_PLT32 || type == R_X86_64_GOTPCREL || type == R_X86_64_GOTPCRELX ||
           type == R_X86_64_REX_GOTPCRELX;
}

std::size_t FieldWidth(std::uint32_t type)
{
    switch (type) {
    case R_X86_64_64:
    case R_X86_64_PC64:
    case R_X86_64_DTPOFF64:
    case R_X86_64_TPOFF64:
    case R_X86_64_GOTOFF64:
    case R_X86_64_DTPMOD64:
        return 8;
    case R_X86_64_16:
    case R_X86_64_PC16:
        return 2;
    case R_X86_64_8:
    case R_X86_64_PC8:
        return 1;
    default:
        return 4;
    }
}

}  // namespace

ObjectBytes::ObjectBytes(Elf* elf)
{
    std::size_t count = 0;
    elf_getshdrnum(elf, &count);
    sections_.resize(count);
    std::vector<Elf_Scn*> relocationSections;
    std::size_t names = 0;
    elf_getshdrstrndx(elf, &names);
    for (Elf_Scn* scn = nullptr; (scn = elf_nextscn(elf, scn)) != nullptr;) {
        Section& section = sections_[elf_ndxscn(scn)];
        gelf_getshdr(scn, &section.header);
        if (section.header.sh_type == SHT_RELA) {
            relocationSections.push_back(scn);
        } else if (section.header.sh_type == SHT_SYMTAB) {
            Elf_Data* data = elf_getdata(scn, nullptr);
            const std::size_t entries =
                section.header.sh_entsize ? section.header.sh_size / section.header.sh_entsize : 0;
            for (std::size_t at = 0; data != nullptr && at < entries; ++at) {
                Symbol symbol{};
                gelf_getsym(data, static_cast<int>(at), &symbol.symbol);
                const char* name = elf_strptr(elf, section.header.sh_link, symbol.symbol.st_name);
                symbol.name = name ? name : "";
                symbols_.push_back(std::move(symbol));
            }
        } else if ((section.header.sh_flags & SHF_ALLOC) != 0 && section.header.sh_type != SHT_NOBITS) {
            if (Elf_Data* data = elf_getdata(scn, nullptr); data != nullptr && data->d_buf != nullptr) {
                section.bytes = static_cast<const unsigned char*>(data->d_buf);
                section.size = data->d_size;
            }
            if (const char* name = elf_strptr(elf, names, section.header.sh_name);
                name != nullptr && std::strcmp(name, ".eh_frame") == 0) {
                frames_ = elf_ndxscn(scn);
            }
        }
    }
    for (Elf_Scn* scn : relocationSections) {
        GElf_Shdr header;
        gelf_getshdr(scn, &header);
        if (header.sh_info >= sections_.size() || (sections_[header.sh_info].header.sh_flags & SHF_ALLOC) == 0) {
            continue;  // (the debug information's)
        }
        Section& target = sections_[header.sh_info];
        Elf_Data* data = elf_getdata(scn, nullptr);
        const std::size_t entries = header.sh_entsize ? header.sh_size / header.sh_entsize : 0;
        for (std::size_t at = 0; data != nullptr && at < entries; ++at) {
            GElf_Rela rela;
            gelf_getrela(data, static_cast<int>(at), &rela);
            target.relocations.push_back({rela.r_offset,
                                          static_cast<std::uint32_t>(GELF_R_TYPE(rela.r_info)),
                                          static_cast<std::uint32_t>(GELF_R_SYM(rela.r_info)),
                                          rela.r_addend});
        }
        std::sort(target.relocations.begin(), target.relocations.end(), [](const Relocation& a, const Relocation& b) {
            return a.offset < b.offset;
        });
    }
    // Each thing in a section starts where a symbol starts or where a
    // relocation refers to, and ends where the next starts.
    for (const Symbol& symbol : symbols_) {
        if (symbol.symbol.st_shndx != SHN_UNDEF && symbol.symbol.st_shndx < sections_.size()) {
            Section& section = sections_[symbol.symbol.st_shndx];
            section.bounds.push_back(symbol.symbol.st_value);
            section.bounds.push_back(symbol.symbol.st_value + symbol.symbol.st_size);
            if (symbol.symbol.st_size > 0 && GELF_ST_TYPE(symbol.symbol.st_info) != STT_SECTION) {
                section.labelled.emplace(symbol.symbol.st_value, symbol.symbol.st_size);
            }
        }
    }
    for (const Section& from : sections_) {
        for (const Relocation& relocation : from.relocations) {
            if (relocation.symbol >= symbols_.size()) {
                continue;  // (Referent names it as unknown)
            }
            const GElf_Sym& symbol = symbols_[relocation.symbol].symbol;
            if (GELF_ST_BIND(symbol.st_info) == STB_LOCAL && symbol.st_shndx != SHN_UNDEF &&
                symbol.st_shndx < sections_.size()) {
                sections_[symbol.st_shndx].bounds.push_back(Target(relocation, from));
            }
        }
    }
    for (Section& section : sections_) {
        std::sort(section.bounds.begin(), section.bounds.end());
        section.bounds.erase(std::unique(section.bounds.begin(), section.bounds.end()), section.bounds.end());
    }
}

// Where in its section a relocation refers to: a 32-bit field relative to an
// instruction's place is relative to the instruction's end, 4 bytes on.
std::uint64_t ObjectBytes::Target(const Relocation& relocation, const Section& from) const
{
    const GElf_Sym& symbol = symbols_[relocation.symbol].symbol;
    const bool code = (from.header.sh_flags & SHF_EXECINSTR) != 0;
    return symbol.st_value + relocation.addend + (code && PcRelative32(relocation.type) ? 4 : 0);
}

ObjectBytes::Result ObjectBytes::Referent(const Relocation& relocation, const Section& from, const Span& judged)
{
    if (relocation.symbol >= symbols_.size()) {
        return {Hash().Text("?").Value(), true};
    }
    const Symbol& symbol = symbols_[relocation.symbol];
    const GElf_Sym& entry = symbol.symbol;
    if (GELF_ST_BIND(entry.st_info) != STB_LOCAL || entry.st_shndx == SHN_UNDEF) {
        return {Hash().Text("symbol").Text(symbol.name).Number(relocation.addend).Value(), true};
    }
    if (entry.st_shndx >= sections_.size()) {
        return {Hash().Text("absolute").Number(entry.st_value + relocation.addend).Value(), true};
    }
    const std::uint64_t at = Target(relocation, from);
    if (entry.st_shndx == judged.section && at >= judged.start && at <= judged.end) {
        return {Hash().Text("itself").Number(at - judged.start).Value(), false};
    }
    const Section& section = sections_[entry.st_shndx];
    const auto flags = section.header.sh_flags;
    const std::size_t width = std::max<std::size_t>(section.header.sh_entsize, 1);
    if ((flags & SHF_MERGE) != 0 && section.bytes != nullptr && at < section.size) {
        std::uint64_t end = at + width;
        if ((flags & SHF_STRINGS) != 0) {  // up to its terminating character
            for (end = at; end + width <= section.size; end += width) {
                if (std::all_of(
                        section.bytes + end, section.bytes + end + width, [](unsigned char c) { return c == 0; })) {
                    break;
                }
            }
        }
        end = std::min<std::uint64_t>(end, section.size);
        const std::string text(reinterpret_cast<const char*>(section.bytes + at), end - at);
        return {Hash().Text("constant").Text(width == 1 ? OneSpelling(text) : text).Value(), true};
    }
    const std::pair<std::size_t, std::uint64_t> key(entry.st_shndx, at);
    if (auto known = known_.find(key); known != known_.end()) {
        return {known->second, true};
    }
    if (!open_.insert(key).second) {
        return {Hash().Text("cycle").Value(), false};
    }
    const auto label = section.labelled.find(at);
    const bool labelled = label != section.labelled.end();
    const auto next = std::upper_bound(section.bounds.begin(), section.bounds.end(), at);
    const std::uint64_t end = labelled                       ? at + label->second
                              : next != section.bounds.end() ? *next
                                                             : std::max<std::uint64_t>(section.header.sh_size, at);
    const Result item = Item(entry.st_shndx, at, end, judged, labelled);
    open_.erase(key);
    if (item.lasting) {
        known_.emplace(key, item.digest);
    }
    return item;
}

ObjectBytes::Result ObjectBytes::Item(std::size_t index, std::uint64_t start, std::uint64_t end, const Span& judged,
                                      bool labelled)
{
    const Section& section = sections_[index];
    Hash hash;
    bool lasting = true;
    if (section.bytes == nullptr) {  // zeros
        return {hash.Text("zeros").Number(end - start).Value(), true};
    }
    const std::uint64_t stop = std::min<std::uint64_t>(end, section.size);
    std::string bytes(reinterpret_cast<const char*>(section.bytes) + std::min(start, stop),
                      reinterpret_cast<const char*>(section.bytes) + stop);
    auto relocation = std::lower_bound(section.relocations.begin(),
                                       section.relocations.end(),
                                       start,
                                       [](const Relocation& r, std::uint64_t offset) { return r.offset < offset; });
    std::size_t used = 0;  // up to the end of the last relocation's field
    for (; relocation != section.relocations.end() && relocation->offset < stop; ++relocation) {
        const std::size_t field = relocation->offset - start;
        const std::size_t width = std::min<std::size_t>(FieldWidth(relocation->type), bytes.size() - field);
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(field), width, '\0');
        used = field + width;
        const Result referent = Referent(*relocation, section, judged);
        hash.Number(field).Number(relocation->type).Number(referent.digest);
        lasting = lasting && referent.lasting;
    }
    if (!labelled) {
        // What no symbol bounds ends where the next thing starts, after the
        // zeros that align it, which differ with what else the object holds.
        bytes.erase(std::max(used, bytes.find_last_not_of('\0') + 1));
        if (used == 0) {  // a string, such as a file's name
            bytes = OneSpelling(bytes);
        }
    }
    return {hash.Text(bytes).Value(), lasting};
}

Digest ObjectBytes::Of(std::size_t section, std::uint64_t start, std::uint64_t size)
{
    if (section >= sections_.size()) {
        return 0;
    }
    return Item(section, start, start + size, {section, start, start + size}, true).digest;
}

// ---------------------------------------------------------------- exceptions

// Each function's entry in the exception frames, by where the function starts.
// Each entry is its length, then the offset back to its common entry (0 in a
// common entry itself), then, in a function's, the function's address, which
// a relocation gives.
void ObjectBytes::readFrames()
{
    framesRead_ = true;
    const Section& section = sections_[frames_];
    if (frames_ == 0 || section.bytes == nullptr) {
        return;
    }
    const auto word = [&](std::uint64_t at) {
        std::uint32_t value = 0;
        std::memcpy(&value, section.bytes + at, sizeof value);
        return value;
    };
    for (std::uint64_t at = 0; at + 8 <= section.size;) {
        const std::uint32_t length = word(at);
        const std::uint64_t id = at + 4;
        const std::uint64_t end = id + length;
        if (length == 0 || length == 0xffffffff || end > section.size) {
            break;  // (the end, or a 64-bit entry, which gcc does not write)
        }
        const std::uint32_t back = word(id);
        at = end;
        if (back == 0 || back > id || word(id - back) > section.size - (id - back) - 4) {
            continue;  // a common entry
        }
        const std::uint64_t common = id - back;
        const auto relocation = std::lower_bound(section.relocations.begin(),
                                                 section.relocations.end(),
                                                 id + 4,
                                                 [](const Relocation& r, std::uint64_t o) { return r.offset < o; });
        if (relocation == section.relocations.end() || relocation->offset != id + 4 ||
            relocation->symbol >= symbols_.size()) {
            continue;
        }
        const GElf_Sym& function = symbols_[relocation->symbol].symbol;
        frameOf_[{function.st_shndx, Target(*relocation, section)}] = {
            id + 4, end, common + 8, common + 4 + word(common)};
    }
}

Digest ObjectBytes::Unwinding(std::size_t section, std::uint64_t start, std::uint64_t size)
{
    if (!framesRead_) {
        readFrames();
    }
    const auto frame = frameOf_.find({section, start});
    if (frame == frameOf_.end()) {
        return Hash().Text("no frame").Value();
    }
    // (Each entry past its length and its common entry's offset, which
    // differ with what else the object holds; the padding after it, which
    // aligns the next entry, aside. The function's own address is read as
    // its start.)
    const Span judged{section, start, start + size};
    const Frame& entry = frame->second;
    return Hash()
        .Text("unwinding")
        .Number(Item(frames_, entry.common, entry.commonEnd, judged, false).digest)
        .Number(Item(frames_, entry.start, entry.end, judged, false).digest)
        .Value();
}

// ---------------------------------------------------------------- initialisers

namespace {

// An instruction of a function's code, and where it lies.
struct Placed {
    std::uint64_t at;
    Instruction instruction;
};

}  // namespace

// One variable's initialisation: its instructions (those that mark the
// frame's slots aside), from [start, stop).
struct Initialisation {
    std::vector<Placed> code;
    std::uint64_t start = 0, stop = 0;
};

namespace {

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
// the source initialises.)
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

// Unoptimised, gcc initialises a variable with a guard in the function that
// initialises all of a source's variables, under its guard: it reads the
// guard, jumps past the initialisation where the guard is set, and sets it
// first thing. That jump's target ends the initialisation, or a jump to the
// same target before it, over the code that cleans up after an exception
// (which gcc puts after the last initialisation). Empty where the function's
// code does not read so.
Initialisation InitialisationAt(const unsigned char* bytes, std::uint64_t function, std::uint64_t end,
                                std::uint64_t read, std::uint64_t set)
{
    std::vector<Placed> code;
    for (std::uint64_t at = function; at < end;) {
        const Instruction instruction = Decoded(bytes + at, end - at);
        if (instruction.length == 0) {
            return {};  // (no instruction that gcc writes)
        }
        code.push_back({at, instruction});
        at += instruction.length;
    }
    const auto first = std::find_if(
        code.begin(), code.end(), [&](const Placed& i) { return i.at <= read && read < i.at + i.instruction.length; });
    const auto skip = std::find_if(first, code.end(), [&](const Placed& i) {
        return i.instruction.conditional && Destination(bytes, i) > set && Destination(bytes, i) <= end;
    });
    if (skip == code.end()) {
        return {};
    }
    const std::uint64_t join = Destination(bytes, *skip);
    const auto over = std::find_if(skip, code.end(), [&](const Placed& i) {
        return i.at >= join || (i.instruction.relative != 0 && !i.instruction.conditional && !i.instruction.call &&
                                Destination(bytes, i) == join);
    });
    Initialisation initialisation{{}, first->at, over == code.end() ? join : std::min(over->at, join)};
    for (auto i = first; i != code.end() && i->at < initialisation.stop; ++i) {
        if (PoisonsFrame(bytes, i, code.end())) {
            i += 3;
        } else {
            initialisation.code.push_back(*i);
        }
    }
    return initialisation;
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
        const std::string& name = symbols_[index].name;
        guard[index] = name.starts_with("_ZGV") && !name.starts_with("_ZGVZ");
        any = any || guard[index];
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
            if (at.second == 0 || function == symbols_.end()) {
                continue;
            }
            const std::uint64_t end =
                std::min<std::uint64_t>(function->symbol.st_value + function->symbol.st_size, section.size);
            initialisers_.emplace(
                "_Z" + symbols_[symbol].name.substr(4),
                InitialiserDigest(
                    index, InitialisationAt(section.bytes, function->symbol.st_value, end, at.first, at.second)));
        }
    }
}

// An initialisation's instructions as they are, but for what differs between
// the sound copies: where the frame holds what it uses (a displacement, whose
// width differs with it), and where a jump goes, which moves with those
// widths (to the instruction that it goes to, by its number). Each
// relocation is read as in the code of a function.
Digest ObjectBytes::InitialiserDigest(std::size_t index, const Initialisation& initialisation)
{
    if (initialisation.code.empty()) {
        return 0;
    }
    const Section& section = sections_[index];
    const Span judged{index, initialisation.start, initialisation.stop};
    const std::vector<Placed>& code = initialisation.code;
    const auto number = [&](std::uint64_t target) -> std::uint64_t {
        if (target < judged.start || target > judged.end) {
            return ~0ull;
        }
        return std::lower_bound(
                   code.begin(), code.end(), target, [](const Placed& i, std::uint64_t at) { return i.at < at; }) -
               code.begin();
    };
    Hash hash;
    hash.Text("initialiser");
    for (const Placed& placed : code) {
        const Instruction& instruction = placed.instruction;
        std::string text(reinterpret_cast<const char*>(section.bytes) + placed.at, instruction.length);
        bool relocated = false;
        for (auto relocation =
                 std::lower_bound(section.relocations.begin(),
                                  section.relocations.end(),
                                  placed.at,
                                  [](const Relocation&r, std::uint64_t offset) { return r.offset < offset; });
             relocation != section.relocations.end() && relocation->offset < placed.at + instruction.length;
             ++relocation) {
            const std::size_t field = relocation->offset - placed.at;
            std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(field),
                        std::min(FieldWidth(relocation->type), text.size() - field),
                        '\0');
            hash.Number(relocation->type).Number(Referent(*relocation, section, judged).digest);
            relocated = true;
        }
        if (instruction.relative != 0 && !relocated) {
            std::fill_n(
                text.begin() + static_cast<std::ptrdiff_t>(instruction.relative), instruction.relativeWidth, '\0');
            hash.Number(number(Destination(section.bytes, placed)));
        }
        if (instruction.modrm != 0 && FrameRegister(instruction.base)) {
            text[instruction.modrm] = static_cast<char>((text[instruction.modrm] & 0x3F) | 0x40);
            text.erase(instruction.displacement, instruction.displacementWidth);
        }
        hash.Text(text);
    }
    return hash.Value();
}

Digest ObjectBytes::Initialiser(const std::string& variable)
{
    if (!initialisersRead_) {
        readInitialisers();
    }
    const auto initialiser = initialisers_.find(variable);
    return initialiser == initialisers_.end() ? 0 : initialiser->second;
}
