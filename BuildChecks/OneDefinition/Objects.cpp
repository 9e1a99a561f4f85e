#include "Objects.h"

#include "Bytes.h"
#include "TypeUnits.h"
#include "Types.h"

#include <dwarf.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <iostream>
#include <memory>
#include <sstream>
#include <vector>

namespace {

// How a unit's compiler records that it optimised the unit, among its
// options (gcc writes them after its name and version), into the object.
void ReadOptimisation(Dwarf_Die* unit, Object& object)
{
    Dwarf_Attribute storage;
    const char* producer = dwarf_formstring(dwarf_attr(unit, DW_AT_producer, &storage));
    if (producer == nullptr || std::strstr(producer, " -") == nullptr) {
        object.optimisation = Optimisation::Unrecorded;
        return;
    }
    std::istringstream words(producer);
    std::string level = "-O0";  // (the compiler's own default)
    for (std::string word; words >> word;) {
        if (word.starts_with("-O")) {
            level = word == "-O" ? "-O1" : word;
        }
    }
    object.optimisation = level == "-O0" ? Optimisation::Unoptimised : Optimisation::Optimised;
    object.level = level;
}

// What a copy is, beyond its place and size: its code or data with what they
// refer to, and what it does where a call in it throws (a function) or the
// code that initialises it (a variable), into the definition, with what
// cannot be read of it.
void JudgeCopy(ObjectBytes& bytes, Definition& definition, const std::string& name, const GElf_Sym& symbol,
               std::size_t section, Findings& findings)
{
    definition[Difference::Code] = bytes.Of(section, symbol.st_value, symbol.st_size);
    if (GELF_ST_TYPE(symbol.st_info) == STT_FUNC) {
        definition[Difference::Unwinding] = bytes.Unwinding(section, symbol.st_value, symbol.st_size);
        return;
    }
    InitialiserCopy initialiser = bytes.Initialiser(name);
    definition[Difference::Initialiser] = initialiser.digest;
    if (initialiser.digest) {
        findings.descriptions.try_emplace(*initialiser.digest, Description{std::move(initialiser.lines), {}});
        return;
    }
    definition.unreadable = "its initialiser cannot be read: " + initialiser.unreadable;
}

// An object's file as its symbols are read, relocations and all.
// (dwfl_module_getelf applies those that it can to the object's code and data
// first, and drops them.)
Elf* Unrelocated(Dwfl_Module* module)
{
    GElf_Sym symbol;
    GElf_Addr address = 0;
    GElf_Word section = 0;
    Elf* elf = nullptr;
    Dwarf_Addr bias = 0;
    if (dwfl_module_getsymtab(module) > 1) {
        dwfl_module_getsym_info(module, 1, &symbol, &address, &section, &elf, &bias);
    }
    return elf;
}

// A unit's name is its source, as the compiler was given it.
std::string Source(Dwarf_Die* unit)
{
    std::string source = dwarf_diename(unit);
    Dwarf_Attribute storage;
    const char* directory = dwarf_formstring(dwarf_attr(unit, DW_AT_comp_dir, &storage));
    if (source.front() != '/' && directory != nullptr) {
        source = std::string(directory) + '/' + source;
    }
    return source;
}

// An object of gcc's intermediate code alone, for optimising at the link
// (-flto without -ffat-lto-objects): gcc marks one with this symbol.
bool Slim(Dwfl_Module* module)
{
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

const Dwfl_Callbacks kOffline = {
    nullptr,
    dwfl_standard_find_debuginfo,
    dwfl_offline_section_address,
    nullptr,
};

// Where in the source each of a function's instructions (by its offset from
// the function's address) lies, from the line table; an empty place where it
// does not say, or names a file that is not found.
std::vector<Place> PlacesOf(Dwfl_Module* module, Dwarf_Addr function, const std::vector<std::uint64_t>& offsets,
                            Paths& paths)
{
    std::vector<Place> places;
    for (const std::uint64_t offset : offsets) {
        Dwfl_Line* row = dwfl_module_getsrc(module, function + offset);
        int line = 0;
        const char* file = row != nullptr ? dwfl_lineinfo(row, nullptr, &line, nullptr, nullptr, nullptr) : nullptr;
        std::string path = file != nullptr ? file : "";
        // (A file that the table names relative to the unit's folder, as a
        // #line may, where it is found there.)
        if (const char* folder = row != nullptr ? dwfl_line_comp_dir(row) : nullptr;
            !path.empty() && path.front() != '/' && folder != nullptr) {
            path = std::string(folder) + '/' + path;
        }
        places.push_back(line > 0 && !path.empty() && access(path.c_str(), F_OK) == 0
                             ? Place{paths.Named(path), static_cast<unsigned long>(line)}
                             : Place{});
    }
    return places;
}

}  // namespace

bool ObjectReader::Read(const std::string& path)
{
    std::unique_ptr<Dwfl, decltype(&dwfl_end)> dwfl(dwfl_begin(&kOffline), &dwfl_end);
    if (!dwfl || dwfl_report_offline(dwfl.get(), path.c_str(), path.c_str(), -1) == nullptr ||
        dwfl_report_end(dwfl.get(), nullptr, nullptr) != 0) {
        std::cerr << Formatted({{path}, Severity::Error, dwfl_errmsg(-1)}) << '\n';
        return false;
    }
    input_ = findings_.inputs.size();
    findings_.inputs.push_back(path);
    module_ = 0;
    dwfl_getmodules(dwfl.get(), &ObjectReader::visitModule, this, 0);
    return true;
}

int ObjectReader::visitModule(Dwfl_Module* module, void**, const char* name, Dwarf_Addr, void* self)
{
    auto* reader = static_cast<ObjectReader*>(self);
    reader->readModule(module, name);
    ++reader->module_;
    return DWARF_CB_OK;
}

namespace {

// Reads an input again: each of its objects, by its number in the order that
// they are read. False, with a word on the standard error, where it cannot.
bool EachObject(const std::string& input, const std::function<void(Dwfl_Module*, std::size_t)>& visit)
{
    std::unique_ptr<Dwfl, decltype(&dwfl_end)> dwfl(dwfl_begin(&kOffline), &dwfl_end);
    if (!dwfl || dwfl_report_offline(dwfl.get(), input.c_str(), input.c_str(), -1) == nullptr ||
        dwfl_report_end(dwfl.get(), nullptr, nullptr) != 0) {
        std::cerr << Formatted({{input}, Severity::Error, dwfl_errmsg(-1)}) << '\n';
        return false;
    }
    struct Visit {
        const std::function<void(Dwfl_Module*, std::size_t)>& visit;
        std::size_t module = 0;
    } state{visit};
    dwfl_getmodules(
        dwfl.get(),
        [](Dwfl_Module* module, void**, const char*, Dwarf_Addr, void* self) -> int {
            auto* state = static_cast<Visit*>(self);
            state->visit(module, state->module++);
            return DWARF_CB_OK;
        },
        &state,
        0);
    return true;
}

}  // namespace

bool ObjectReader::JudgeStrongCopies()
{
    std::map<std::string, std::vector<const Strong*>> inputs;
    for (const Strong& strong : strong_) {
        if (findings_.symbols.at(strong.name).size() > 1) {
            inputs[findings_.inputs[strong.input]].push_back(&strong);
        }
    }
    bool read = true;
    for (const auto& entry : inputs) {
        const std::vector<const Strong*>& strong = entry.second;
        read = EachObject(entry.first,
                          [&](Dwfl_Module* module, std::size_t index) {
                              const auto here = [index](const Strong* s) { return s->module == index; };
                              Elf* elf = nullptr;
                              if (std::none_of(strong.begin(), strong.end(), here) ||
                                  (elf = Unrelocated(module)) == nullptr) {
                                  return;
                              }
                              ObjectBytes bytes(elf);
                              for (const Strong* copy : strong) {
                                  if (here(copy)) {
                                      JudgeCopy(bytes,
                                                findings_.symbols.at(copy->name)[copy->definition],
                                                copy->name,
                                                copy->symbol,
                                                copy->section,
                                                findings_);
                                  }
                              }
                          }) &&
               read;
    }
    return read;
}

bool ObjectReader::Describe(const std::vector<std::pair<const Definition*, Difference>>& copies)
{
    std::map<std::size_t, std::vector<std::pair<const Definition*, Difference>>> inputs;
    for (const auto& copy : copies) {
        if (copy.first->copy) {
            inputs[findings_.copies[*copy.first->copy].input].push_back(copy);
        }
    }
    bool read = true;
    for (const auto& entry : inputs) {
        const auto& described = entry.second;
        read = EachObject(findings_.inputs[entry.first],
                          [&](Dwfl_Module* module, std::size_t index) {
                              std::unique_ptr<ObjectBytes> bytes;
                              for (const auto& [definition, way] : described) {
                                  const CopyAt& at = findings_.copies[*definition->copy];
                                  if (at.module != index || !(*definition)[way]) {
                                      continue;
                                  }
                                  if (!bytes) {
                                      Elf* elf = Unrelocated(module);
                                      if (elf == nullptr) {
                                          return;
                                      }
                                      bytes = std::make_unique<ObjectBytes>(elf);
                                  }
                                  if (way == Difference::Unwinding) {
                                      findings_.descriptions.try_emplace(
                                          *(*definition)[way],
                                          Description{bytes->UnwindingLines(at.section, at.start), {}});
                                      continue;
                                  }
                                  std::vector<std::uint64_t> offsets;
                                  Description description{bytes->CodeLines(at.section, at.start, at.size, offsets), {}};
                                  if (at.function) {
                                      description.places = PlacesOf(module, at.address, offsets, paths_);
                                  }
                                  findings_.descriptions.try_emplace(*(*definition)[way], std::move(description));
                              }
                          }) &&
               read;
    }
    return read;
}

void ObjectReader::readModule(Dwfl_Module* module, const char* name)
{
    const std::size_t object = findings_.objects.size();
    findings_.objects.emplace_back().source = paths_.Named(name);
    Dwarf_Addr bias = 0;
    Dwarf* dwarf = dwfl_module_getdwarf(module, &bias);
    if (Slim(module)) {
        // (Named by its source, where the debug information that it holds for
        // the link names one.)
        Dwarf_CU* unit = nullptr;
        Dwarf_Die die;
        const bool named = dwarf != nullptr &&
                           dwarf_get_units(dwarf, nullptr, &unit, nullptr, nullptr, &die, nullptr) == 0 &&
                           dwarf_diename(&die) != nullptr;
        findings_.unreadable.push_back({{paths_.Named(named ? Source(&die) : name)},
                                        Severity::Error,
                                        "the object holds no code, only gcc's intermediate code for optimising at the "
                                        "link (-flto without -ffat-lto-objects), so nothing in it can be judged: "
                                        "compile it with -ffat-lto-objects too"});
        return;
    }
    if (dwarf == nullptr) {
        findings_.unreadable.push_back({{paths_.Named(name)},
                                        Severity::Error,
                                        "the object holds no debug information to judge it by: compile it with -g1 or "
                                        "more"});
        return;
    }
    // (An object whose types are in type units has its units read from its
    // gathered debug sections: those of the ELF that libdw reads, which dwfl
    // relocated. dwfl_module_getelf would relocate the object's code too,
    // whose bytes are judged as the compiler wrote them.)
    const std::unique_ptr<GatheredTypeUnits> gathered = GatheredTypeUnits::Of(dwarf_getelf(dwarf));
    if (gathered && gathered->Units() == nullptr) {
        findings_.unreadable.push_back({{paths_.Named(name)}, Severity::Error, gathered->Failure()});
        return;
    }
    std::map<Dwarf_Addr, Place> functions;
    std::map<std::string, Place> variables;
    readUnits(gathered ? gathered->Units() : dwarf, object, functions, variables);
    readSymbols(
        module, object, findings_.objects[object].optimisation == Optimisation::Unoptimised, functions, variables);
}

void ObjectReader::readUnits(Dwarf* dwarf, std::size_t object, std::map<Dwarf_Addr, Place>& functions,
                             std::map<std::string, Place>& variables)
{
    Object& described = findings_.objects[object];
    Dwarf_CU* unit = nullptr;
    Dwarf_Die die;
    Dwarf_Die split;
    std::uint8_t kind = 0;
    bool named = false;
    std::vector<Dwarf_Die> typeUnits;
    while (dwarf_get_units(dwarf, unit, &unit, nullptr, &kind, &die, &split) == 0) {
        if (kind == DW_UT_type) {
            typeUnits.push_back(die);
        }
    }
    for (unit = nullptr; dwarf_get_units(dwarf, unit, &unit, nullptr, &kind, &die, &split) == 0;) {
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
        if (dwarf_tag(&die) != DW_TAG_compile_unit) {
            continue;
        }
        if (!named && dwarf_diename(&die) != nullptr) {
            described.source = paths_.Named(Source(&die));
            named = true;
        }
        described.read = true;
        ReadOptimisation(&die, described);
        UnitReader reader(die, paths_);
        reader.Read(typeUnits);
        described.describesTypes = described.describesTypes || reader.DescribesTypes();
        for (UnitReader::Type& type : reader.Types()) {
            type.definition.object = object;
            findings_.descriptions.try_emplace(*type.definition[Difference::Layout],
                                               Description{std::move(type.members), {}});
            findings_.types[type.name].push_back(std::move(type.definition));
        }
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
            if (auto described = functions.find(address - bias); described != functions.end()) {
                place = described->second;
            }
        } else if (auto described = variables.find(name); described != variables.end()) {
            place = described->second;
        }
        Definition definition(std::move(place), object);
        definition.strong = binding == STB_GLOBAL;
        if (!function) {
            definition[Difference::Size] = symbol.st_size;
        }
        std::vector<Definition>& definitions = findings_.symbols[name];
        // What several objects may define: a weak symbol (an inline function,
        // a template's instance, a table the compiler made), judged now; a
        // strong one (a header function that one source compiles as the one
        // definition) once every object is read, where another defines it too.
        if (compareBytes && section < SHN_LORESERVE && elf != nullptr) {
            definition.copy = findings_.copies.size();
            findings_.copies.push_back({input_, module_, section, symbol.st_value, symbol.st_size, address, function});
            if (binding == STB_GLOBAL) {
                strong_.push_back({input_, module_, name, definitions.size(), symbol, section});
            } else {
                if (!bytes) {
                    bytes = std::make_unique<ObjectBytes>(elf);
                }
                JudgeCopy(*bytes, definition, name, symbol, section, findings_);
            }
        }
        definitions.push_back(std::move(definition));
    }
}
