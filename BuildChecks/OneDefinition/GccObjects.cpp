//===- GccObjects.cpp - gcc's front end: what its objects define, and where ===//

#include "GccObjects.h"

#include "Demangled.h"
#include "GccPlaces.h"
#include "Link.h"

#include <dwarf.h>
#include <elfutils/libdwfl.h>
#include <libelf.h>

#include <cstring>
#include <map>
#include <memory>

namespace {

// A unit's name is its source, as the compiler was given it.
std::string Source(Dwarf_Die* unit)
{
    // The unit must have a name, since a std::string cannot be made from null: both callers test
    // dwarf_diename first.
    std::string source = dwarf_diename(unit);
    Dwarf_Attribute storage;
    const char* directory = dwarf_formstring(dwarf_attr(unit, DW_AT_comp_dir, &storage));
    // A relative name is joined to the folder of the compilation: `src/a.cpp` compiled in `/build`
    // gives `/build/src/a.cpp`. Without that folder it stays relative.
    if (source.front() != '/' && directory != nullptr) {
        source = std::string(directory) + '/' + source;
    }
    return source;
}

// An object of gcc's intermediate code alone, for optimising at the link
// (-flto without -ffat-lto-objects): gcc marks one with this symbol.
bool Slim(Dwfl_Module* module)
{
    // The count is -1 where the symbol table cannot be read, so the loop does not run and the
    // object counts as not slim. Index 0 is ELF's reserved null symbol.
    const int count = dwfl_module_getsymtab(module);
    for (int index = 1; index < count; ++index) {
        GElf_Sym symbol;
        const char* name = dwfl_module_getsym(module, index, &symbol, nullptr);
        if (name != nullptr && std::strcmp(name, "__gnu_lto_slim") == 0) {
            return true;
        }
    }
    return false;
}

// No callback looks for an ELF file, because Read reports each one by its path. The section
// address callback lays out a relocatable object's sections, which have no addresses of their own
// yet.
const Dwfl_Callbacks kOffline = {
    nullptr,
    dwfl_standard_find_debuginfo,
    dwfl_offline_section_address,
    nullptr,
};

// Reads inputs one after another into one shared result. It holds references only, so the copies
// and the paths must outlive it.
class ObjectReader {
public:
    ObjectReader(Copies& copies, Paths& paths) : copies_(copies), paths_(paths) {}

    // Reads one input (an object, or each member of an archive); what cannot
    // be read of it is a problem in the copies.
    void Read(const std::string& path);

private:
    // Static because libdwfl calls back through a plain C function pointer; `self` carries the
    // reader.
    static int visitModule(Dwfl_Module* module, void** user, const char* name, Dwarf_Addr base, void* self);
    void readModule(Dwfl_Module* module, const char* name);
    void readUnits(Dwarf* dwarf, std::size_t object, std::map<Dwarf_Addr, Place>& functions,
                   std::map<std::string, Place>& variables);
    void readSymbols(Dwfl_Module* module, std::size_t object, const std::map<Dwarf_Addr, Place>& functions,
                     const std::map<std::string, Place>& variables);

    Copies& copies_;
    Paths& paths_;
};

}  // namespace

void ObjectReader::Read(const std::string& path)
{
    // The session is ended on each way out of the function, the early return included.
    std::unique_ptr<Dwfl, decltype(&dwfl_end)> dwfl(dwfl_begin(&kOffline), &dwfl_end);
    // The descriptor -1 has libdwfl open the path itself. The report must be ended before the
    // modules can be walked.
    if (!dwfl || dwfl_report_offline(dwfl.get(), path.c_str(), path.c_str(), -1) == nullptr ||
        dwfl_report_end(dwfl.get(), nullptr, nullptr) != 0) {
        copies_.unreadable.emplace_back(Diagnostic{{paths_.Named(path)}, Severity::Error, dwfl_errmsg(-1)});
        return;
    }
    dwfl_getmodules(dwfl.get(), &ObjectReader::visitModule, this, 0);
}

int ObjectReader::visitModule(Dwfl_Module* module, void**, const char* name, Dwarf_Addr, void* self)
{
    static_cast<ObjectReader*>(self)->readModule(module, name);
    // This value keeps the walk going, so a member of an archive that cannot be read does not stop
    // those after it.
    return DWARF_CB_OK;
}

void ObjectReader::readModule(Dwfl_Module* module, const char* name)
{
    // Taken before the push, so it is the index of the new entry. Copies name their object by this
    // index, so entries must keep their order.
    const std::size_t object = copies_.objects.size();
    copies_.objects.push_back({paths_.Named(name)});
    Dwarf_Addr bias = 0;
    Dwarf* dwarf = dwfl_module_getdwarf(module, &bias);
    // Tested before the debug information is, so that a slim object without any gets this more
    // exact message.
    if (Slim(module)) {
        // (Named by its source, where the debug information that it holds for
        // the link names one.)
        Dwarf_CU* unit = nullptr;
        Dwarf_Die die;
        const bool named = dwarf != nullptr &&
                           dwarf_get_units(dwarf, nullptr, &unit, nullptr, nullptr, &die, nullptr) == 0 &&
                           dwarf_diename(&die) != nullptr;
        copies_.unreadable.emplace_back(
            Diagnostic{{paths_.Named(named ? Source(&die) : name)},
                       Severity::Error,
                       "the object holds no code, only gcc's intermediate code for optimising at the "
                       "link (-flto without -ffat-lto-objects), so nothing in it can be judged: "
                       "compile it with -ffat-lto-objects too"});
        return;
    }
    if (dwarf == nullptr) {
        copies_.unreadable.emplace_back(
            Diagnostic{{paths_.Named(name)},
                       Severity::Error,
                       "the object holds no debug information to judge it by: compile it with -g1 or "
                       "more"});
        return;
    }
    std::map<Dwarf_Addr, Place> functions;
    std::map<std::string, Place> variables;
    // Must come before readSymbols, which looks places up in both maps and falls back on the
    // source that this call sets.
    readUnits(dwarf, object, functions, variables);
    readSymbols(module, object, functions, variables);
}

void ObjectReader::readUnits(Dwarf* dwarf, std::size_t object, std::map<Dwarf_Addr, Place>& functions,
                             std::map<std::string, Place>& variables)
{
    // This reference holds only while nothing is added to the objects, which would move them.
    CopiedObject& described = copies_.objects[object];
    Dwarf_CU* unit = nullptr;
    Dwarf_Die die;
    Dwarf_Die split;
    std::uint8_t kind = 0;
    bool named = false;
    while (dwarf_get_units(dwarf, unit, &unit, nullptr, &kind, &die, &split) == 0) {
        if (kind == DW_UT_skeleton) {
            // Split debug information (-gsplit-dwarf): what the object's own
            // file names in its .dwo.
            if (dwarf_cu_info(unit, nullptr, nullptr, nullptr, &split, nullptr, nullptr, nullptr) != 0 ||
                dwarf_tag(&split) != DW_TAG_compile_unit) {
                copies_.unreadable.emplace_back(Diagnostic{
                    {described.source}, Severity::Error, "its split debug information (.dwo) cannot be read"});
                continue;
            }
            // From here on the tag, the name and the places are read from the split unit, as the
            // skeleton has few of its own.
            die = split;
        }
        if (dwarf_tag(&die) != DW_TAG_compile_unit) {
            continue;
        }
        if (!named && dwarf_diename(&die) != nullptr) {
            described.source = paths_.Named(Source(&die));
            named = true;
        }
        PlaceReader reader(die, paths_);
        reader.Read();
        // An insert keeps the entry already there, so the first unit to place an address or a
        // symbol wins.
        functions.insert(reader.FunctionPlaces().begin(), reader.FunctionPlaces().end());
        variables.insert(reader.VariablePlaces().begin(), reader.VariablePlaces().end());
    }
}

void ObjectReader::readSymbols(Dwfl_Module* module, std::size_t object, const std::map<Dwarf_Addr, Place>& functions,
                               const std::map<std::string, Place>& variables)
{
    const int count = dwfl_module_getsymtab(module);
    for (int index = 1; index < count; ++index) {
        GElf_Sym symbol;
        GElf_Addr address = 0;
        GElf_Word section = 0;
        Elf* elf = nullptr;
        Dwarf_Addr bias = 0;
        const char* name = dwfl_module_getsym_info(module, index, &symbol, &address, &section, &elf, &bias);
        // Undefined symbols are defined elsewhere, and local ones cannot clash with another
        // object's. Weak ones pass, as inline functions and template instances are.
        if (name == nullptr || *name == '\0' || section == SHN_UNDEF || GELF_ST_BIND(symbol.st_info) == STB_LOCAL) {
            continue;
        }
        Copy copy;
        copy.objects = {object};
        copy.name = Demangled(name);
        if (GELF_ST_TYPE(symbol.st_info) == STT_FUNC) {
            // The map holds addresses as the debug information writes them, so the bias comes off:
            // 0x10040 with a bias of 0x10000 finds 0x40.
            if (auto described = functions.find(address - bias); described != functions.end()) {
                copy.place = described->second;
            }
        } else {
            // Looked up by the raw symbol, not the demangled name, as PlaceReader keys variables
            // by linkage name.
            if (auto described = variables.find(name); described != variables.end()) {
                copy.place = described->second;
            }
            copy.size = symbol.st_size;
        }
        // Must be settled before the fallback below fills in the place, or each copy would count
        // as placed.
        copy.placed = !copy.place.file.empty();
        if (!copy.placed) {
            copy.place = Place{copies_.objects[object].source};
        }
        // Keyed by the mangled symbol: two objects that both define `_Z1fv` leave two copies in
        // one list.
        copies_.definitions[name].push_back(std::move(copy));
    }
}

Copies CopiesOfObjects(const std::vector<std::string>& inputs, Paths& paths)
{
    // libelf requires this call before its other functions are used.
    elf_version(EV_CURRENT);
    Copies copies;
    ObjectReader reader(copies, paths);
    for (const std::string& input : inputs) {
        if (Linkable(input)) {
            reader.Read(input);
        } else if (!Shared(input)) {
            copies.unreadable.emplace_back(
                Diagnostic{{paths.Named(input)}, Severity::Error, "the input is neither an ELF object nor an archive"});
        }
    }
    return copies;
}
