//===- GccPlaces.cpp - Where a unit of gcc's debug information defines things ===//

#include "GccPlaces.h"

#include <dwarf.h>

#include <filesystem>
#include <system_error>
#include <vector>

namespace {

bool Has(Dwarf_Die* die, unsigned attribute)
{
    Dwarf_Attribute storage;
    return dwarf_attr_integrate(die, attribute, &storage) != nullptr;
}

}  // namespace

// The file and line of what an entry describes (or the entry it completes
// describes), by its unit's table of files; none where it does not say.
Place PlaceReader::PlaceOf(Dwarf_Die* die)
{
    Dwarf_Die unit;
    Dwarf_Files* files = nullptr;
    std::size_t count = 0;
    Dwarf_Attribute storage;
    Dwarf_Word file = 0;
    Dwarf_Word line = 0;
    const char* name = nullptr;
    if (dwarf_diecu(die, &unit, nullptr, nullptr) == nullptr || dwarf_getsrcfiles(&unit, &files, &count) != 0 ||
        dwarf_formudata(dwarf_attr_integrate(die, DW_AT_decl_file, &storage), &file) != 0 ||
        dwarf_formudata(dwarf_attr_integrate(die, DW_AT_decl_line, &storage), &line) != 0 ||
        (name = dwarf_filesrc(files, file, nullptr, nullptr)) == nullptr) {
        return {};
    }
    return {FileNamed(files, file, name), line};
}

// The name of a file of the unit's table, one file one name. gcc places a file that a #line names by a
// relative path in the folder of the compilation, the build folder, where it
// seldom is: such a file is looked for in the unit's other folders and under
// the root, and where it is in none, named as the #line wrote it.
const std::string& PlaceReader::FileNamed(Dwarf_Files* files, Dwarf_Word index, const char* path)
{
    auto [known, added] = fileNames_.try_emplace({files, index});
    if (!added) {
        return known->second;
    }
    namespace fs = std::filesystem;
    std::error_code failed;
    if (fs::exists(path, failed)) {
        return known->second = paths_.Named(path);
    }
    Dwarf_Attribute storage;
    const char* compiledIn = dwarf_formstring(dwarf_attr(&unit_, DW_AT_comp_dir, &storage));
    const fs::path folder = compiledIn ? compiledIn : "";
    const fs::path written = fs::path(path).lexically_relative(folder);
    if (written.empty() || written.is_absolute() || *written.begin() == "..") {
        return known->second = paths_.Named(path);
    }
    std::vector<fs::path> folders;
    const char* const* directories = nullptr;
    std::size_t count = 0;
    if (dwarf_getsrcdirs(files, &directories, &count) == 0) {
        for (std::size_t at = 0; at < count; ++at) {
            if (directories[at] != nullptr) {
                folders.push_back(folder / directories[at]);
            }
        }
    }
    folders.push_back(paths_.Root());
    for (const fs::path& candidate : folders) {
        if (fs::exists(candidate / written, failed)) {
            return known->second = paths_.Named(candidate / written);
        }
    }
    return known->second = written.lexically_normal().string();
}

void PlaceReader::Read() { visitChildren(&unit_, "", nullptr); }

void PlaceReader::visitChildren(Dwarf_Die* parent, const std::string& scope, Dwarf_Die* type)
{
    Dwarf_Die child;
    if (dwarf_child(parent, &child) != 0) {
        return;
    }
    do {
        visitEntry(&child, scope, type);
    } while (dwarf_siblingof(&child, &child) == 0);
}

void PlaceReader::visitEntry(Dwarf_Die* die, const std::string& scope, Dwarf_Die* type)
{
    switch (dwarf_tag(die)) {
    case DW_TAG_namespace: {
        const char* name = dwarf_diename(die);
        visitChildren(die, scope + (name != nullptr ? name : "(anonymous namespace)") + "::", nullptr);
        break;
    }
    case DW_TAG_class_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type: {
        const char* name = dwarf_diename(die);
        visitChildren(die, scope + (name != nullptr ? name : "(unnamed)") + "::", die);
        break;
    }
    case DW_TAG_subprogram:
        recordFunction(die, type);
        // (What a function holds, its lambdas' and local classes' functions,
        // is placed too.)
        visitChildren(die, scope + "(local)::", nullptr);
        break;
    case DW_TAG_lexical_block:
        visitChildren(die, scope, nullptr);
        break;
    case DW_TAG_variable:
        recordVariable(die, scope);
        break;
    default:
        break;
    }
}

// A function's place, by its entry address; where its description gives none
// (a lambda's operator(), which gcc places nowhere), the place of the class
// that holds it (the lambda's).
void PlaceReader::recordFunction(Dwarf_Die* die, Dwarf_Die* type)
{
    Dwarf_Addr entry = 0;
    if (!dwarf_hasattr(die, DW_AT_declaration) && dwarf_entrypc(die, &entry) == 0) {
        ::Place place = PlaceOf(die);
        if (place.file.empty() && type != nullptr) {
            place = PlaceOf(type);
        }
        functionPlaces_.emplace(entry, std::move(place));
    }
}

// A variable with storage: its place, by its symbol (its linkage name; a name
// outside every namespace and class where the symbol is the name itself).
void PlaceReader::recordVariable(Dwarf_Die* die, const std::string& scope)
{
    if (!Has(die, DW_AT_location)) {
        return;
    }
    Dwarf_Attribute storage;
    const char* symbol = dwarf_formstring(dwarf_attr_integrate(die, DW_AT_linkage_name, &storage));
    if (symbol == nullptr && scope.empty()) {
        symbol = dwarf_diename(die);
    }
    if (symbol != nullptr) {
        variablePlaces_.emplace(symbol, PlaceOf(die));
    }
}
