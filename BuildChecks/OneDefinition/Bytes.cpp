/*
 * Turns a symbol's bytes into a digest that does not depend on where the object happens to put
 * things, so that copies from different objects can be compared. The constructor reads the
 * sections, symbols and relocations once and works out where each thing starts and ends. Of then
 * hands a range to Item, which hashes the bytes and asks Referent about each relocation; Referent
 * comes back to Item for the object's own data, with known_ keeping finished digests and open_
 * stopping cycles. AddLines walks such a range for the messages instead, in words from Described.
 * The sections point into libelf's buffers, so the Elf must stay open as long as this object is
 * used.
 */
#include "Bytes.h"

#include "Demangled.h"
#include "Instructions.h"
#include "Paths.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <initializer_list>

namespace {

// The types whose addend is normally 4 too low in code, because the processor counts from the end
// of the field while the relocation counts from its start. Target puts the 4 back.
bool PcRelative32(std::uint32_t type)
{
    return type == R_X86_64_PC32 || type == R_X86_64_PLT32 || type == R_X86_64_GOTPCREL || type == R_X86_64_GOTPCRELX ||
           type == R_X86_64_REX_GOTPCRELX;
}

}  // namespace

// How many bytes a relocation overwrites, and so how many must be zeroed before hashing or
// printing. The default of 4 serves the 32-bit types, PC32 and PLT32 among them.
std::size_t ObjectBytes::FieldWidth(std::uint32_t type)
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

// The passes depend on each other: relocations need every section's header, as the section they
// apply to may come later in the file, and the bounds need both the symbols and the sorted
// relocations.
ObjectBytes::ObjectBytes(Elf* elf)
{
    std::size_t count = 0;
    elf_getshdrnum(elf, &count);
    // Sized once, so that an ELF section index is also the index here. Entry 0 stays blank, as
    // elf_nextscn starts after the null section.
    sections_.resize(count);
    std::vector<Elf_Scn*> relocationSections;
    std::size_t names = 0;
    elf_getshdrstrndx(elf, &names);
    for (Elf_Scn* scn = nullptr; (scn = elf_nextscn(elf, scn)) != nullptr;) {
        Section& section = sections_[elf_ndxscn(scn)];
        gelf_getshdr(scn, &section.header);
        if (const char* name = elf_strptr(elf, names, section.header.sh_name); name != nullptr) {
            section.name = name;
        }
        if (section.header.sh_type == SHT_RELA) {
            relocationSections.push_back(scn);
        } else if (section.header.sh_type == SHT_SYMTAB) {
            Elf_Data* data = elf_getdata(scn, nullptr);
            // An entry size of 0 gives no entries rather than a division by zero.
            const std::size_t entries =
                section.header.sh_entsize ? section.header.sh_size / section.header.sh_entsize : 0;
            for (std::size_t at = 0; data != nullptr && at < entries; ++at) {
                Symbol symbol{};
                gelf_getsym(data, static_cast<int>(at), &symbol.symbol);
                const char* name = elf_strptr(elf, section.header.sh_link, symbol.symbol.st_name);
                // A symbol without a name is still kept: relocations refer to symbols by their
                // place in the table, so leaving one out would shift all that follow.
                symbol.name = name ? name : "";
                symbols_.push_back(std::move(symbol));
            }
        } else if ((section.header.sh_flags & SHF_ALLOC) != 0 && section.header.sh_type != SHT_NOBITS) {
            // Only what is loaded and has contents gets bytes; .bss keeps a null pointer, which
            // Item takes to mean zeros.
            if (Elf_Data* data = elf_getdata(scn, nullptr); data != nullptr && data->d_buf != nullptr) {
                section.bytes = static_cast<const unsigned char*>(data->d_buf);
                section.size = data->d_size;
            }
            if (section.name == ".eh_frame") {
                frames_ = elf_ndxscn(scn);
            }
        }
    }
    for (Elf_Scn* scn : relocationSections) {
        GElf_Shdr header;
        gelf_getshdr(scn, &header);
        // For a relocation section, sh_info is the index of the section that its entries change.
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
        // Item and AddLines find their first relocation by binary search and then walk on, so the
        // order by offset is required.
        std::sort(target.relocations.begin(), target.relocations.end(), [](const Relocation& a, const Relocation& b) {
            return a.offset < b.offset;
        });
    }
    // Each thing in a section starts where a symbol starts or where a
    // relocation refers to, and ends where the next starts.
    for (const Symbol& symbol : symbols_) {
        // Reserved indices such as SHN_ABS normally lie beyond the table and so mark no place in a
        // section.
        if (symbol.symbol.st_shndx != SHN_UNDEF && symbol.symbol.st_shndx < sections_.size()) {
            Section& section = sections_[symbol.symbol.st_shndx];
            section.bounds.push_back(symbol.symbol.st_value);
            section.bounds.push_back(symbol.symbol.st_value + symbol.symbol.st_size);
            // A section symbol names a whole section, not a thing in it, and a size of 0 tells
            // nothing. Where several symbols share an address, emplace keeps the first one's size.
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
            // Strings and constants often have no symbol of their own and are reached as section
            // plus addend. An instruction that refers to .rodata with addend 28 marks a start at
            // 32 there, once Target has added its 4.
            if (GELF_ST_BIND(symbol.st_info) == STB_LOCAL && symbol.st_shndx != SHN_UNDEF &&
                symbol.st_shndx < sections_.size()) {
                sections_[symbol.st_shndx].bounds.push_back(Target(relocation, from));
            }
        }
    }
    for (Section& section : sections_) {
        // Sorted and without duplicates, so that upper_bound in Referent finds the next different
        // place.
        std::sort(section.bounds.begin(), section.bounds.end());
        section.bounds.erase(std::unique(section.bounds.begin(), section.bounds.end()), section.bounds.end());
    }
}

// Where in its section a relocation refers to: a 32-bit field relative to an
// instruction's place is relative to the instruction's end, 4 bytes on.
std::uint64_t ObjectBytes::Target(const Relocation& relocation, const Section& from) const
{
    // The caller must have checked that the symbol's index is in range. A negative addend works
    // through unsigned wrap-around: value 0, addend -4 and the 4 for code give 0.
    const GElf_Sym& symbol = symbols_[relocation.symbol].symbol;
    const bool code = (from.header.sh_flags & SHF_EXECINSTR) != 0;
    return symbol.st_value + relocation.addend + (code && PcRelative32(relocation.type) ? 4 : 0);
}

// What a relocation refers to, in words: a symbol by its name, a constant by
// what it holds, anything else as the object's own.
std::string ObjectBytes::Described(const Relocation& relocation, const Section& from) const
{
    if (relocation.symbol >= symbols_.size()) {
        return "a symbol that the object does not hold";
    }
    const Symbol& symbol = symbols_[relocation.symbol];
    const GElf_Sym& entry = symbol.symbol;
    if (GELF_ST_BIND(entry.st_info) != STB_LOCAL || entry.st_shndx == SHN_UNDEF) {
        // (A personality routine's or a caught type's indirect reference.)
        const bool indirect = symbol.name.starts_with("DW.ref.");
        // An addend of -4 is the usual bias of a field at the end of an instruction and is left
        // out; any other but 0 is shown, as in +8.
        return (indirect ? "a reference to `" : "`") +
               Demangled(symbol.name.c_str() + (indirect ? std::strlen("DW.ref.") : 0)) + '`' +
               (relocation.addend != 0 && relocation.addend != -4 ? "+" + std::to_string(relocation.addend) : "");
    }
    if (entry.st_shndx < sections_.size()) {
        const Section& section = sections_[entry.st_shndx];
        const std::uint64_t at = Target(relocation, from);
        if ((section.header.sh_flags & SHF_EXECINSTR) != 0) {
            return "the object's own code";
        }
        if (section.name.starts_with(".gcc_except_table")) {
            return "its table of what it catches and cleans up";
        }
        // (A string, in a section of strings or, where the address sanitizer
        // keeps it apart, of data.)
        std::string text;
        // Only a printable string that ends within the limit is quoted, so 79 characters are the
        // longest. An empty, longer, unterminated or unprintable one falls through to the hex form
        // below.
        for (std::uint64_t end = at; section.bytes != nullptr && end < section.size && text.size() < 80; ++end) {
            const char c = static_cast<char>(section.bytes[end]);
            if (c == '\0') {
                if (!text.empty()) {
                    return '"' + text + '"';
                }
                break;
            }
            if (!std::isprint(static_cast<unsigned char>(c))) {
                break;
            }
            text += c;
        }
        // Shows at most 16 bytes, with an ellipsis if the section goes on. Each byte adds a space
        // and two digits, and substr drops the first space.
        if (section.bytes != nullptr && at < section.size) {
            std::string bytes;
            for (std::uint64_t end = at; end < std::min<std::uint64_t>(at + 16, section.size); ++end) {
                static constexpr char kDigits[] = "0123456789abcdef";
                bytes += {' ', kDigits[section.bytes[end] >> 4], kDigits[section.bytes[end] & 15]};
            }
            return "the object's own data `" + bytes.substr(1) + (at + 16 < section.size ? " ...`" : "`");
        }
    }
    return "the object's own data";
}

// Digests what a relocation refers to, trying the cases from the least to the most work: a name,
// an absolute value, the judged symbol itself, a mergeable constant, and last the object's own
// data, followed through Item. The flag returned with the digest says whether it may be kept for
// judging other symbols.
ObjectBytes::Result ObjectBytes::Referent(const Relocation& relocation, const Section& from, const Span& judged)
{
    if (relocation.symbol >= symbols_.size()) {
        return {Hash().Text("?").Value(), true};
    }
    const Symbol& symbol = symbols_[relocation.symbol];
    const GElf_Sym& entry = symbol.symbol;
    if (GELF_ST_BIND(entry.st_info) != STB_LOCAL || entry.st_shndx == SHN_UNDEF) {
        // Known by name and addend alone; what the symbol holds is not followed, since another
        // object may supply it.
        return {Hash().Text("symbol").Text(symbol.name).Number(relocation.addend).Value(), true};
    }
    if (entry.st_shndx >= sections_.size()) {
        return {Hash().Text("absolute").Number(entry.st_value + relocation.addend).Value(), true};
    }
    const std::uint64_t at = Target(relocation, from);
    // Hashed as an offset, so copies at different places agree: with a start of 64, a reference to
    // 80 counts as 16. The end itself is included, for code or data that points just past its last
    // byte. The digest holds only for this judged span, hence not lasting.
    if (entry.st_shndx == judged.section && at >= judged.start && at <= judged.end) {
        return {Hash().Text("itself").Number(at - judged.start).Value(), false};
    }
    const Section& section = sections_[entry.st_shndx];
    const auto flags = section.header.sh_flags;
    // At least 1, so that the search for a terminator moves forward even where the section gives
    // no entry size.
    const std::size_t width = std::max<std::size_t>(section.header.sh_entsize, 1);
    if ((flags & SHF_MERGE) != 0 && section.bytes != nullptr && at < section.size) {
        std::uint64_t end = at + width;
        if ((flags & SHF_STRINGS) != 0) {  // up to its terminating character
            // Steps by whole characters, since a wide character may hold zero bytes without being
            // the terminator. With width 1, "ab" at offset 3 stops at 5, and the terminator is
            // left out of the text.
            for (end = at; end + width <= section.size; end += width) {
                if (std::all_of(
                        section.bytes + end, section.bytes + end + width, [](unsigned char c) { return c == 0; })) {
                    break;
                }
            }
        }
        // An entry or an unterminated string must not be read past the section's contents.
        end = std::min<std::uint64_t>(end, section.size);
        const std::string text(reinterpret_cast<const char*>(section.bytes + at), end - at);
        return {Hash().Text("constant").Text(width == 1 ? OneSpelling(text) : text).Value(), true};
    }
    const std::pair<std::size_t, std::uint64_t> key(entry.st_shndx, at);
    // Only lasting digests are stored, so a hit is lasting too.
    if (auto known = known_.find(key); known != known_.end()) {
        return {known->second, true};
    }
    // This thing is already being hashed further up the recursion. The fixed word ends the cycle,
    // and the result is not lasting because it depends on where the cycle was entered.
    if (!open_.insert(key).second) {
        return {Hash().Text("cycle").Value(), false};
    }
    const auto label = section.labelled.find(at);
    const bool labelled = label != section.labelled.end();
    const auto next = std::upper_bound(section.bounds.begin(), section.bounds.end(), at);
    // A symbol's own size comes first, then the next bound: with bounds 0, 16 and 40, a thing at
    // 16 ends at 40. Past the last bound the section's size serves, taken from the header because
    // .bss has no bytes to count, and never less than the start.
    const std::uint64_t end = labelled                       ? at + label->second
                              : next != section.bounds.end() ? *next
                                                             : std::max<std::uint64_t>(section.header.sh_size, at);
    const Result item = Item(entry.st_shndx, at, end, judged, labelled);
    // Open only while its own references are followed, so a later reference from elsewhere is not
    // mistaken for a cycle.
    open_.erase(key);
    if (item.lasting) {
        known_.emplace(key, item.digest);
    }
    return item;
}

// Hashes one range: first each relocation's place, type and referent, then the bytes with the
// relocated fields zeroed. One referent that is not lasting makes the whole result not lasting.
ObjectBytes::Result ObjectBytes::Item(std::size_t index, std::uint64_t start, std::uint64_t end, const Span& judged,
                                      bool labelled)
{
    const Section& section = sections_[index];
    Hash hash;
    bool lasting = true;
    if (section.bytes == nullptr) {  // zeros
        return {hash.Text("zeros").Number(end - start).Value(), true};
    }
    // Both ends are clamped to the contents, so a range that starts beyond them gives an empty
    // string.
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
        // A field that runs over the end of the range is cut: 8 bytes at offset 12 of 16 zero only
        // the last 4.
        const std::size_t width = std::min<std::size_t>(FieldWidth(relocation->type), bytes.size() - field);
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(field), width, '\0');
        used = field + width;
        const Result referent = Referent(*relocation, section, judged);
        // The offset counts from the start of the range, so it is the same wherever the range lies
        // in its section.
        hash.Number(field).Number(relocation->type).Number(referent.digest);
        lasting = lasting && referent.lasting;
    }
    // For example, 61 62 00 00 without a relocation keeps two bytes. A zeroed field at the end is
    // kept, because used marks where it stops, and a range of nothing but zeros becomes empty.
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

// The range is both the item and the judged span, so references into itself become offsets. It
// counts as labelled, which keeps its trailing zeros in the digest.
std::optional<Digest> ObjectBytes::Of(std::size_t section, std::uint64_t start, std::uint64_t size)
{
    if (section >= sections_.size()) {
        return std::nullopt;
    }
    return Item(section, start, start + size, {section, start, start + size}, true).digest;
}

namespace {

// Two digits a byte, parted by spaces: the bytes 15 and 162 give "0f a2". Empty input returns
// early, as substr(1) would throw on it.
std::string Hex(const unsigned char* bytes, std::size_t size)
{
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t at = 0; at < size; ++at) {
        text += {' ', kDigits[bytes[at] >> 4], kDigits[bytes[at] & 15]};
    }
    return text.empty() ? text : text.substr(1);
}

}  // namespace

// Each instruction of code (or, where one is not read, each run of up to 16
// bytes), with what its relocations refer to, their fields zeroed. (Not at
// its offset: a difference moves every offset after it, and the offsets
// differ with the build's instrumentation, where the difference does not.)
void ObjectBytes::AddLines(std::size_t index, std::uint64_t start, std::uint64_t end, std::vector<std::string>& lines,
                           std::vector<std::uint64_t>* offsets)
{
    const Section& section = sections_[index];
    end = std::min<std::uint64_t>(end, section.size);
    if (section.bytes == nullptr) {
        lines.push_back(std::to_string(end - start) + " bytes of zeros");
        return;
    }
    const bool code = (section.header.sh_flags & SHF_EXECINSTR) != 0;
    // The iterator only moves forward: each line takes the relocations that start in it and leaves
    // the next line to go on from there.
    auto relocation = std::lower_bound(section.relocations.begin(),
                                       section.relocations.end(),
                                       start,
                                       [](const Relocation& r, std::uint64_t offset) { return r.offset < offset; });
    for (std::uint64_t at = start; at < end;) {
        std::uint64_t length = code ? Decoded(section.bytes + at, end - at).length : 0;
        if (length == 0) {  // (data, or what is not read as an instruction: up to a relocation)
            length = std::min<std::uint64_t>(16, end - at);
            // The run stops short of the next relocation, so that a field begins its own line: at
            // 0 with a relocation at 8, the first run has 8 bytes. One that lies exactly at the
            // start does not shorten the run, so the length is at least 1 and the loop always
            // advances.
            if (relocation != section.relocations.end() && relocation->offset > at &&
                relocation->offset < at + length) {
                length = relocation->offset - at;
            }
        }
        std::string bytes(reinterpret_cast<const char*>(section.bytes) + at, length);
        std::string refers;
        for (; relocation != section.relocations.end() && relocation->offset < at + length; ++relocation) {
            if (relocation->offset < at) {
                continue;
            }
            const std::size_t field = relocation->offset - at;
            std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(field),
                        std::min<std::size_t>(FieldWidth(relocation->type), bytes.size() - field),
                        '\0');
            refers += (refers.empty() ? " referring to " : " and ") + Described(*relocation, section);
        }
        // Each pass adds one offset and one line, so the two lists stay in step.
        if (offsets != nullptr) {
            offsets->push_back(at - start);
        }
        lines.push_back((code ? "the instruction `" : "the bytes `") +
                        Hex(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) + '`' + refers);
        at += length;
    }
}

// An index outside the section table gives no lines. The offsets are appended to what the caller's
// vector already holds.
std::vector<std::string> ObjectBytes::CodeLines(std::size_t section, std::uint64_t start, std::uint64_t size,
                                                std::vector<std::uint64_t>& offsets)
{
    std::vector<std::string> lines;
    if (section < sections_.size()) {
        AddLines(section, start, start + size, lines, &offsets);
    }
    return lines;
}
