// One definition of each thing that a library's objects share by name, judged
// by what the compiler wrote into them.
//
// Two objects may each define a symbol of one name: an inline function, a
// template's instance, a member of a class defined in a header, a variable
// declared inline. The linker keeps one of the copies, and every caller runs
// it. That is sound only where the copies are one definition: made from one
// place of the source. A helper that two sources each define with external
// linkage, or a struct that two sources each define with their own members,
// is two definitions under one name; the linker keeps one silently, and the
// other source's code runs over the wrong body or the wrong layout.
//
// This reads each object's symbols and debug information (line tables, and,
// where the object was compiled with full debug information, the descriptions
// of the types it defines) and stops where
//  - one external symbol is defined from two places (the file and line of its
//    first instruction, as the line table gives them, or of its description);
//  - one data symbol has two sizes;
//  - one type with linkage (not in an unnamed namespace, not local to a
//    function) is defined at two places or with two sizes.
// Each is named with every place that defines it and a source that brings it
// there. A symbol of which no object says where it came from is judged by its
// size alone: what the compiler makes of a declaration (a table of virtual
// functions, type information, a thunk) follows from things that are judged.
//
// Run as: OneDefinition <root> <file listing the objects, one a line> [<report>]
// Paths under <root> are named relative to it. Exit status 1 names each
// problem on the standard error; 0 prints what it judged and what that cost,
// and writes that line to <report> too.
#include <cxxabi.h>
#include <dwarf.h>
#include <elfutils/libdwfl.h>
#include <gelf.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Where one object defines one thing: the place ("file:line", empty where
// the object does not say) and its size in bytes (0 where none is known).
struct Definition {
    std::string place;
    unsigned long long size = 0;
    std::size_t source = 0;  // index into the sources
};

struct Findings {
    std::vector<std::string> sources;  // each object's source file
    std::map<std::string, std::vector<Definition>> symbols;
    std::map<std::string, std::vector<Definition>> types;
};

std::string Relative(std::string path, const std::string& root)
{
    if (path.compare(0, root.size(), root) == 0 && path.size() > root.size() && path[root.size()] == '/') {
        path.erase(0, root.size() + 1);
    }
    return path;
}

std::string Demangled(const std::string& name)
{
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(name.c_str(), nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 && text ? text.get() : name;
}

// "file:line" of a DIE's own declaration attributes, or of the DIE they
// integrate (the declaration that it completes, or its abstract origin); empty
// without them.
std::string PlaceOf(Dwarf_Die* die, const std::string& root)
{
    const char* file = dwarf_decl_file(die);
    int line = 0;
    if (file == nullptr || dwarf_decl_line(die, &line) != 0) {
        return {};
    }
    return Relative(file, root) + ':' + std::to_string(line);
}

bool Has(Dwarf_Die* die, unsigned attribute)
{
    Dwarf_Attribute storage;
    return dwarf_attr_integrate(die, attribute, &storage) != nullptr;
}

// Reads one compilation unit's descriptions: the types that it defines with
// linkage, by their qualified names, and the places of the functions and
// variables that it defines, by their symbols.
class UnitReader {
public:
    UnitReader(Findings& findings, std::size_t source, std::map<std::string, std::string>& placesBySymbol,
               const std::string& root)
        : findings_(findings), source_(source), placesBySymbol_(placesBySymbol), root_(root)
    {
    }

    void Read(Dwarf_Die* unit) { Children(unit, ""); }

private:
    void Children(Dwarf_Die* parent, const std::string& scope)
    {
        Dwarf_Die child;
        if (dwarf_child(parent, &child) != 0) {
            return;
        }
        do {
            Entry(&child, scope);
        } while (dwarf_siblingof(&child, &child) == 0);
    }

    void Entry(Dwarf_Die* die, const std::string& scope)
    {
        const char* name = dwarf_diename(die);
        switch (dwarf_tag(die)) {
        case DW_TAG_namespace:
            if (name != nullptr) {  // (an unnamed namespace's are the unit's own)
                Children(die, scope + name + "::");
            }
            break;
        case DW_TAG_class_type:
        case DW_TAG_structure_type:
        case DW_TAG_union_type:
        case DW_TAG_enumeration_type:
            if (name != nullptr && !Has(die, DW_AT_declaration)) {
                Dwarf_Word size = 0;
                Dwarf_Attribute storage;
                dwarf_formudata(dwarf_attr(die, DW_AT_byte_size, &storage), &size);
                findings_.types[scope + name].push_back({PlaceOf(die, root_), size, source_});
            }
            if (name != nullptr) {
                Children(die, scope + name + "::");
            }
            break;
        case DW_TAG_subprogram:
        case DW_TAG_variable:
            Defined(die, scope);  // (what a function holds is its own)
            break;
        default:
            break;
        }
    }

    // A function with code or a variable with storage: its place, by its
    // symbol (its linkage name; a name outside every namespace and class
    // where the symbol is the name itself).
    void Defined(Dwarf_Die* die, const std::string& scope)
    {
        if (!Has(die, DW_AT_low_pc) && !Has(die, DW_AT_ranges) && !Has(die, DW_AT_location)) {
            return;
        }
        Dwarf_Attribute storage;
        const char* symbol = dwarf_formstring(dwarf_attr_integrate(die, DW_AT_linkage_name, &storage));
        if (symbol == nullptr && scope.empty()) {
            symbol = dwarf_diename(die);
        }
        if (symbol != nullptr) {
            placesBySymbol_.emplace(symbol, PlaceOf(die, root_));
        }
    }

    Findings& findings_;
    std::size_t source_;
    std::map<std::string, std::string>& placesBySymbol_;
    const std::string& root_;
};

const Dwfl_Callbacks kOffline = {
    nullptr,
    dwfl_standard_find_debuginfo,
    dwfl_offline_section_address,
    nullptr,
};

// Reads one object into the findings; false, with a word on the standard
// error, where it cannot.
bool ReadObject(const std::string& path, const std::string& root, Findings& findings)
{
    std::unique_ptr<Dwfl, decltype(&dwfl_end)> dwfl(dwfl_begin(&kOffline), &dwfl_end);
    Dwfl_Module* module = dwfl ? dwfl_report_offline(dwfl.get(), path.c_str(), path.c_str(), -1) : nullptr;
    if (module == nullptr || dwfl_report_end(dwfl.get(), nullptr, nullptr) != 0) {
        std::cerr << path << ": " << dwfl_errmsg(-1) << '\n';
        return false;
    }
    Dwarf_Addr bias = 0;
    Dwarf* dwarf = dwfl_module_getdwarf(module, &bias);
    if (dwarf == nullptr) {
        std::cerr << path << " holds no debug information to judge it by: compile it with -g\n";
        return false;
    }

    const std::size_t source = findings.sources.size();
    findings.sources.push_back(Relative(path, root));
    std::map<std::string, std::string> placesBySymbol;
    UnitReader reader(findings, source, placesBySymbol, root);
    Dwarf_Off offset = 0;
    Dwarf_Off next = 0;
    std::size_t headerSize = 0;
    bool named = false;
    while (dwarf_nextcu(dwarf, offset, &next, &headerSize, nullptr, nullptr, nullptr) == 0) {
        Dwarf_Die unit;
        if (dwarf_offdie(dwarf, offset + headerSize, &unit) != nullptr) {
            if (!named && dwarf_diename(&unit) != nullptr) {
                // The unit's name is its source, as the compiler was given it.
                std::string name = dwarf_diename(&unit);
                Dwarf_Attribute storage;
                const char* directory = dwarf_formstring(dwarf_attr(&unit, DW_AT_comp_dir, &storage));
                if (name.front() != '/' && directory != nullptr) {
                    name = std::string(directory) + '/' + name;
                }
                findings.sources[source] = Relative(name, root);
                named = true;
            }
            reader.Read(&unit);
        }
        offset = next;
    }

    const int count = dwfl_module_getsymtab(module);
    for (int index = 1; index < count; ++index) {
        GElf_Sym symbol;
        GElf_Addr address = 0;
        GElf_Word section = 0;
        const char* name = dwfl_module_getsym_info(module, index, &symbol, &address, &section, nullptr, nullptr);
        const int binding = GELF_ST_BIND(symbol.st_info);
        if (name == nullptr || *name == '\0' || section == SHN_UNDEF || binding == STB_LOCAL) {
            continue;
        }
        Definition definition{{}, 0, source};
        if (GELF_ST_TYPE(symbol.st_info) == STT_FUNC) {
            // Where its first instruction came from.
            if (Dwfl_Line* line = dwfl_module_getsrc(module, address)) {
                int number = 0;
                const char* file = dwfl_lineinfo(line, nullptr, &number, nullptr, nullptr, nullptr);
                if (file != nullptr && number > 0) {
                    definition.place = Relative(file, root) + ':' + std::to_string(number);
                }
            }
        } else {
            definition.size = symbol.st_size;
        }
        if (definition.place.empty()) {
            auto described = placesBySymbol.find(name);
            if (described != placesBySymbol.end()) {
                definition.place = described->second;
            }
        }
        findings.symbols[name].push_back(definition);
    }
    return true;
}

// The problem with one name's definitions, or an empty text where they are
// one definition: "at <place>" for each place, with a source that includes it
// where it lies in another file, or "with <n> bytes (in <source>)" for each
// size.
std::string Problem(const std::vector<Definition>& definitions, const std::vector<std::string>& sources)
{
    std::map<std::string, std::size_t> places;
    std::map<unsigned long long, std::size_t> sizes;
    for (const Definition& definition : definitions) {
        if (!definition.place.empty()) {
            places.emplace(definition.place, definition.source);
        }
        if (definition.size != 0) {
            sizes.emplace(definition.size, definition.source);
        }
    }
    std::string text;
    if (places.size() > 1) {
        for (const auto& [place, source] : places) {
            text += (text.empty() ? "at " : " and at ") + place;
            if (place.compare(0, sources[source].size() + 1, sources[source] + ':') != 0) {
                text += " (included by " + sources[source] + ")";
            }
        }
    } else if (sizes.size() > 1) {
        for (const auto& [size, source] : sizes) {
            text +=
                (text.empty() ? "with " : " and with ") + std::to_string(size) + " bytes (in " + sources[source] + ")";
        }
    }
    return text;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: " << argv[0] << " <root> <file listing the objects> [<report>]\n";
        return 2;
    }
    const std::string root = argv[1];
    std::ifstream list(argv[2]);
    if (!list) {
        std::cerr << argv[0] << ": cannot read " << argv[2] << '\n';
        return 2;
    }
    elf_version(EV_CURRENT);
    Findings findings;
    std::string path;
    bool read = true;
    while (std::getline(list, path)) {
        if (!path.empty()) {
            read = ReadObject(path, root, findings) && read;
        }
    }
    if (!read) {
        return 2;
    }

    std::vector<std::string> problems;
    for (const auto& [name, definitions] : findings.types) {
        const std::string problem = Problem(definitions, findings.sources);
        if (!problem.empty()) {
            problems.push_back(
                "The type `" + name + "` is defined " + problem +
                ": the linker keeps one copy of what is made for it, which then serves the other definition too.");
        }
    }
    for (const auto& [name, definitions] : findings.symbols) {
        const std::string problem = Problem(definitions, findings.sources);
        if (!problem.empty()) {
            problems.push_back("`" + Demangled(name) + "` is defined " + problem +
                               ": the linker keeps one of them for both.");
        }
    }
    if (!problems.empty()) {
        for (const std::string& problem : problems) {
            std::cerr << problem << '\n';
        }
        std::cerr << "Each source's own helpers, types and constants go in its unnamed namespace (namespace { ... }); "
                     "what two sources share is defined once, in a header.\n";
        return 1;
    }
    char summary[160];
    std::snprintf(summary,
                  sizeof summary,
                  "one definition of each of %zu symbols and %zu types in %zu objects (%.2f s CPU)",
                  findings.symbols.size(),
                  findings.types.size(),
                  findings.sources.size(),
                  CpuSeconds());
    std::cout << summary << '\n';
    if (argc == 4) {
        std::ofstream(argv[3]) << summary << '\n';
    }
    return 0;
}
