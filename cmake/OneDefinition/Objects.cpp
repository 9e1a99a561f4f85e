/*
 * Opens an input with elfutils and turns the modules found in it into entries of one shared
 * Findings. Read starts a session and walks its modules, visitModule hands each back to the reader
 * object, and readModule adds the object's entry, then runs readUnits before readSymbols. That
 * order matters: the units supply the optimisation level and the maps of places that symbols are
 * then matched with. An input that cannot be opened makes Read return false, while an object
 * without debug information becomes a finding.
 */
#include "Objects.h"

#include "Bytes.h"
#include "Types.h"

#include <dwarf.h>

#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>

namespace {

// The optimisation that a unit's compiler records among its options (gcc
// writes them after its name and version): "" where it records none, so that
// nothing can be said of it.
std::string Optimisation(Dwarf_Die* unit)
{
    Dwarf_Attribute storage;
    const char* producer = dwarf_formstring(dwarf_attr(unit, DW_AT_producer, &storage));
    if (producer == nullptr || std::strstr(producer, " -") == nullptr) {
        return {};
    }
    std::istringstream words(producer);
    std::string level = "-O0";  // (the compiler's own default)
    // The last level wins, as on a compiler's command line: "GNU C++17 -g -O2 -O0" gives "-O0".
    for (std::string word; words >> word;) {
        if (word.starts_with("-O")) {
            level = word == "-O" ? "-O1" : word;
        }
    }
    return level;
}

// No callback looks for the ELF file, since Read names it by path. The section callback gives a
// relocatable object's sections addresses of their own, so that functions in different sections do
// not share one.
const Dwfl_Callbacks kOffline = {
    nullptr,
    dwfl_standard_find_debuginfo,
    dwfl_offline_section_address,
    nullptr,
};

}  // namespace

bool ObjectReader::Read(const std::string& path)
{
    std::unique_ptr<Dwfl, decltype(&dwfl_end)> dwfl(dwfl_begin(&kOffline), &dwfl_end);
    // With -1 for the descriptor, elfutils opens the path itself; an archive is reported as one
    // module for each member.
    if (!dwfl || dwfl_report_offline(dwfl.get(), path.c_str(), path.c_str(), -1) == nullptr ||
        dwfl_report_end(dwfl.get(), nullptr, nullptr) != 0) {
        std::cerr << path << ": error: " << dwfl_errmsg(-1) << '\n';
        return false;
    }
    read_ = true;
    dwfl_getmodules(dwfl.get(), &ObjectReader::visitModule, this, 0);
    return read_;
}

int ObjectReader::visitModule(Dwfl_Module* module, void**, const char* name, Dwarf_Addr, void* self)
{
    auto* reader = static_cast<ObjectReader*>(self);
    // readModule stands first so that it runs even after an earlier module failed; read_ then
    // stays false until the next Read resets it.
    reader->read_ = reader->readModule(module, name) && reader->read_;
    return DWARF_CB_OK;
}

bool ObjectReader::readModule(Dwfl_Module* module, const char* name)
{
    // The index is taken before the entry is added, so it is the new entry's own position;
    // definitions refer to their object by it.
    const std::size_t object = findings_.objects.size();
    findings_.objects.push_back({paths_.Named(name), false, false, {}});
    Dwarf_Addr bias = 0;
    Dwarf* dwarf = dwfl_module_getdwarf(module, &bias);
    if (dwarf == nullptr) {
        findings_.unreadable.push_back({{paths_.Named(name)},
                                        Severity::Error,
                                        "the object holds no debug information to judge it by: compile it with -g1 or "
                                        "more"});
        return true;
    }
    std::map<Dwarf_Addr, Place> functions;
    std::map<std::string, Place> variables;
    readUnits(dwarf, object, functions, variables);
    readSymbols(module, object, findings_.objects[object].optimisation == "-O0", functions, variables);
    return true;
}

void ObjectReader::readUnits(Dwarf* dwarf, std::size_t object, std::map<Dwarf_Addr, Place>& functions,
                             std::map<std::string, Place>& variables)
{
    // This reference holds through the loop because nothing in it adds to findings_.objects.
    Object& described = findings_.objects[object];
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
                findings_.unreadable.push_back(
                    {{described.source}, Severity::Error, "its split debug information (.dwo) cannot be read"});
                continue;
            }
            die = split;
        }
        // The walk also yields type units, which are passed over here.
        if (dwarf_tag(&die) != DW_TAG_compile_unit) {
            continue;
        }
        if (!named && dwarf_diename(&die) != nullptr) {
            // The unit's name is its source, as the compiler was given it.
            std::string source = dwarf_diename(&die);
            Dwarf_Attribute storage;
            const char* directory = dwarf_formstring(dwarf_attr(&die, DW_AT_comp_dir, &storage));
            // A relative name is joined to the compilation directory: "src/a.cpp" compiled in
            // "/build" becomes "/build/src/a.cpp".
            if (source.front() != '/' && directory != nullptr) {
                source = std::string(directory) + '/' + source;
            }
            described.source = paths_.Named(source);
            named = true;
        }
        described.read = true;
        described.optimisation = Optimisation(&die);
        UnitReader reader(die, paths_);
        reader.Read();
        described.describesTypes = described.describesTypes || reader.DescribesTypes();
        for (UnitReader::Type& type : reader.Types()) {
            type.definition.object = object;
            // The layout digest is the key, so equal layouts share one description. It must be
            // read before the next line moves the definition away.
            findings_.descriptions.try_emplace(type.definition[Difference::Layout], std::move(type.members));
            findings_.types[type.name].push_back(std::move(type.definition));
        }
        // insert keeps the place already held for an address or name, so the first unit to
        // describe it decides.
        functions.insert(reader.FunctionPlaces().begin(), reader.FunctionPlaces().end());
        variables.insert(reader.VariablePlaces().begin(), reader.VariablePlaces().end());
    }
}

void ObjectReader::readSymbols(Dwfl_Module* module, std::size_t object, bool compareBytes,
                               const std::map<Dwarf_Addr, Place>& functions,
                               const std::map<std::string, Place>& variables)
{
    std::unique_ptr<ObjectBytes> bytes;
    const int count = dwfl_module_getsymtab(module);
    // Entry 0 of an ELF symbol table is the reserved null symbol.
    for (int index = 1; index < count; ++index) {
        GElf_Sym symbol;
        GElf_Addr address = 0;
        GElf_Word section = 0;
        Elf* elf = nullptr;
        Dwarf_Addr bias = 0;
        const char* name = dwfl_module_getsym_info(module, index, &symbol, &address, &section, &elf, &bias);
        const int binding = GELF_ST_BIND(symbol.st_info);
        if (name == nullptr || *name == '\0' || section == SHN_UNDEF || binding == STB_LOCAL) {
            continue;
        }
        const bool function = GELF_ST_TYPE(symbol.st_info) == STT_FUNC;
        Place place;
        if (function) {
            // elfutils returns the address with the module's bias added, so it comes off before
            // the lookup. A symbol not found keeps an empty place.
            if (auto described = functions.find(address - bias); described != functions.end()) {
                place = described->second;
            }
        } else if (auto described = variables.find(name); described != variables.end()) {
            place = described->second;
        }
        Definition definition(std::move(place), object);
        if (!function) {
            definition[Difference::Size] = symbol.st_size;
        }
        // What several objects may define: a weak symbol (an inline function,
        // a template's instance, a table the compiler made).
        if (compareBytes && binding != STB_GLOBAL && section < SHN_LORESERVE && elf != nullptr) {
            // Built at the first symbol that needs it, then reused for the rest of the module.
            if (!bytes) {
                bytes = std::make_unique<ObjectBytes>(elf);
            }
            // In a relocatable object st_value is the offset into the section, which Of takes;
            // address has been adjusted and would not do.
            definition[Difference::Code] = bytes->Of(section, symbol.st_value, symbol.st_size);
        }
        findings_.symbols[name].push_back(std::move(definition));
    }
}
