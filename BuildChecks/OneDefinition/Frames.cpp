// What a function does where a call in it throws: its entry in the exception
// frames, read as a copy's bytes are.
#include "Bytes.h"

#include <algorithm>
#include <cstring>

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

std::vector<std::string> ObjectBytes::UnwindingLines(std::size_t section, std::uint64_t start)
{
    if (!framesRead_) {
        readFrames();
    }
    const auto frame = frameOf_.find({section, start});
    if (frame == frameOf_.end()) {
        return {"no entry in the exception frames"};
    }
    // (Each line says which part it is of.)
    std::vector<std::string> lines;
    const auto add = [&](const char* part, std::size_t section, std::uint64_t from, std::uint64_t to) {
        const std::size_t first = lines.size();
        AddLines(section, from, to, lines);
        for (std::size_t line = first; line < lines.size(); ++line) {
            lines[line] = part + lines[line];
        }
    };
    add("in its common entry, ", frames_, frame->second.common, frame->second.commonEnd);
    add("in its own entry, ", frames_, frame->second.start, frame->second.end);
    // (And the table of what it catches and cleans up that the entry refers to.)
    const Section& frames = sections_[frames_];
    for (const Relocation& relocation : frames.relocations) {
        if (relocation.offset < frame->second.start || relocation.offset >= frame->second.end ||
            relocation.symbol >= symbols_.size()) {
            continue;
        }
        const GElf_Sym& symbol = symbols_[relocation.symbol].symbol;
        if (GELF_ST_BIND(symbol.st_info) != STB_LOCAL || symbol.st_shndx >= sections_.size() ||
            !sections_[symbol.st_shndx].name.starts_with(".gcc_except_table")) {
            continue;
        }
        const Section& table = sections_[symbol.st_shndx];
        const std::uint64_t at = Target(relocation, frames);
        const auto next = std::upper_bound(table.bounds.begin(), table.bounds.end(), at);
        add("in its table of what it catches and cleans up, ",
            symbol.st_shndx,
            at,
            next != table.bounds.end() ? *next : table.size);
    }
    return lines;
}
