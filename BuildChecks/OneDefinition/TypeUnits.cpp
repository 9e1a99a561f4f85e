#include "TypeUnits.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A section of the image: its name and what it holds.
struct Gathered {
    std::string name;
    std::string bytes;
};

bool HoldsUnits(std::string_view name) { return name == ".debug_info" || name == ".debug_types"; }

// A debug section's name and header; null where the section is none (or
// holds relocations, or nothing).
const char* DebugSection(Elf* elf, std::size_t names, Elf_Scn* scn, GElf_Shdr& header)
{
    const char* name = gelf_getshdr(scn, &header) ? elf_strptr(elf, names, header.sh_name) : nullptr;
    if (name == nullptr || !std::string_view(name).starts_with(".debug_") || header.sh_type == SHT_RELA ||
        header.sh_type == SHT_REL || header.sh_type == SHT_NOBITS) {
        return nullptr;
    }
    return name;
}

// Whether the object holds units in sections of a group: type units.
bool HoldsGroupedUnits(Elf* elf, std::size_t names)
{
    for (Elf_Scn* scn = nullptr; (scn = elf_nextscn(elf, scn)) != nullptr;) {
        GElf_Shdr header;
        const char* name = DebugSection(elf, names, scn, header);
        if (name != nullptr && (header.sh_flags & SHF_GROUP) != 0 && HoldsUnits(name)) {
            return true;
        }
    }
    return false;
}

// Each debug section of an object, as dwfl relocated it and uncompressed,
// a type unit of a group appended to the section of its name. (Other sections
// of a group, as the macros' of -g3, are left out: nothing that the check
// reads refers to them.)
std::vector<Gathered> GatherSections(Elf* elf, std::size_t names)
{
    std::vector<Gathered> sections;
    std::vector<Gathered> units;
    for (Elf_Scn* scn = nullptr; (scn = elf_nextscn(elf, scn)) != nullptr;) {
        GElf_Shdr header;
        const char* name = DebugSection(elf, names, scn, header);
        if (name == nullptr) {
            continue;
        }
        const bool grouped = (header.sh_flags & SHF_GROUP) != 0;
        if (grouped && !HoldsUnits(name)) {
            continue;
        }
        if ((header.sh_flags & SHF_COMPRESSED) != 0) {
            elf_compress(scn, 0, 0);
        }
        Elf_Data* data = elf_getdata(scn, nullptr);
        std::string bytes;
        if (data != nullptr && data->d_buf != nullptr) {
            bytes.assign(static_cast<const char*>(data->d_buf), data->d_size);
        }
        (grouped ? units : sections).push_back({name, std::move(bytes)});
    }
    for (Gathered& unit : units) {
        auto into =
            std::find_if(sections.begin(), sections.end(), [&](const Gathered& s) { return s.name == unit.name; });
        if (into == sections.end()) {
            sections.push_back(std::move(unit));
        } else {
            into->bytes += unit.bytes;
        }
    }
    return sections;
}

// An ELF image of the sections alone: its header, their bytes, the names of
// the sections, and the section headers.
std::string Image(const GElf_Ehdr& object, const std::vector<Gathered>& sections)
{
    Elf64_Ehdr header{};
    std::memcpy(header.e_ident, object.e_ident, EI_NIDENT);
    header.e_type = ET_REL;
    header.e_machine = object.e_machine;
    header.e_version = EV_CURRENT;
    header.e_ehsize = sizeof header;
    header.e_shentsize = sizeof(Elf64_Shdr);
    std::string image(sizeof header, '\0');
    std::string names(1, '\0');
    std::vector<Elf64_Shdr> headers(1);  // (section 0 is none)
    const auto add = [&](const std::string& bytes, Elf64_Word type, std::size_t name) {
        Elf64_Shdr section{};
        section.sh_name = static_cast<Elf64_Word>(name);
        section.sh_type = type;
        section.sh_offset = image.size();
        section.sh_size = bytes.size();
        section.sh_addralign = 1;
        image += bytes;
        headers.push_back(section);
    };
    for (const Gathered& section : sections) {
        add(section.bytes, SHT_PROGBITS, names.size());
        names += section.name + '\0';
    }
    const std::size_t own = names.size();
    names += std::string(".shstrtab") + '\0';
    add(names, SHT_STRTAB, own);
    image.resize((image.size() + 7) / 8 * 8, '\0');
    header.e_shoff = image.size();
    header.e_shnum = static_cast<Elf64_Half>(headers.size());
    header.e_shstrndx = static_cast<Elf64_Half>(headers.size() - 1);
    image.append(reinterpret_cast<const char*>(headers.data()), headers.size() * sizeof(Elf64_Shdr));
    std::memcpy(image.data(), &header, sizeof header);
    return image;
}

}  // namespace

std::unique_ptr<GatheredTypeUnits> GatheredTypeUnits::Of(Elf* elf)
{
    GElf_Ehdr header;
    std::size_t names = 0;
    if (elf == nullptr || gelf_getehdr(elf, &header) == nullptr || elf_getshdrstrndx(elf, &names) != 0 ||
        !HoldsGroupedUnits(elf, names)) {
        return nullptr;
    }
    auto gathered = std::make_unique<GatheredTypeUnits>();
    // (The image is written as this machine writes 64-bit ELF, as the objects
    // of its builds are.)
    if (header.e_ident[EI_CLASS] != ELFCLASS64 ||
        header.e_ident[EI_DATA] != (std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB)) {
        gathered->failure_ = "its type units (-fdebug-types-section) are read in 64-bit objects of this machine only";
        return gathered;
    }
    gathered->image_ = Image(header, GatherSections(elf, names));
    gathered->elf_ = elf_memory(gathered->image_.data(), gathered->image_.size());
    gathered->dwarf_ = gathered->elf_ ? dwarf_begin_elf(gathered->elf_, DWARF_C_READ, nullptr) : nullptr;
    if (gathered->dwarf_ == nullptr) {
        gathered->failure_ = std::string("its type units (-fdebug-types-section) cannot be read: ") + dwarf_errmsg(-1);
    }
    return gathered;
}

GatheredTypeUnits::~GatheredTypeUnits()
{
    dwarf_end(dwarf_);
    elf_end(elf_);
}
