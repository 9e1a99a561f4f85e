#include "Types.h"

#include "Demangled.h"

#include <dwarf.h>

#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

bool Has(Dwarf_Die* die, unsigned attribute)
{
    Dwarf_Attribute storage;
    return dwarf_attr_integrate(die, attribute, &storage) != nullptr;
}

bool Referenced(Dwarf_Die* die, unsigned attribute, Dwarf_Die* result)
{
    Dwarf_Attribute storage;
    return dwarf_formref_die(dwarf_attr(die, attribute, &storage), result) != nullptr;
}

std::uint64_t Unsigned(Dwarf_Die* die, unsigned attribute)
{
    Dwarf_Attribute storage;
    Dwarf_Word value = 0;
    return dwarf_formudata(dwarf_attr(die, attribute, &storage), &value) == 0 ? value : 0;
}

// An attribute that holds a number or a location expression (a member's
// offset, a virtual function's slot), as text.
std::string NumberOrExpression(Dwarf_Die* die, unsigned attribute)
{
    Dwarf_Attribute storage;
    Dwarf_Attribute* value = dwarf_attr(die, attribute, &storage);
    if (value == nullptr) {
        return "0";
    }
    Dwarf_Word number = 0;
    if (dwarf_formudata(value, &number) == 0) {
        return std::to_string(number);
    }
    Dwarf_Op* ops = nullptr;
    std::size_t count = 0;
    std::string text = "(";
    if (dwarf_getlocation(value, &ops, &count) == 0) {
        for (std::size_t at = 0; at < count; ++at) {
            text += std::to_string(ops[at].atom) + ' ' + std::to_string(ops[at].number) + ';';
        }
    }
    return text + ')';
}

// An entry by where it lies in memory, not by its offset: one key across
// .debug_info and .debug_types (where DWARF 4 puts type units), whose offsets
// overlap.
Dwarf_Off KeyOf(Dwarf_Die* die) { return reinterpret_cast<std::uintptr_t>(die->addr); }

// A declaration that stands for a type that a type unit describes (by its
// signature) as that type; any other entry as itself.
Dwarf_Die* Described(Dwarf_Die* die, Dwarf_Die* storage)
{
    return Referenced(die, DW_AT_signature, storage) ? storage : die;
}

}  // namespace

// The file and line of what an entry describes (or the entry it completes
// describes), by its unit's table of files (a type unit has its own); none
// where it does not say.
Place UnitReader::PlaceOf(Dwarf_Die* die)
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

// The name of a file of a unit's table (a type unit's or the compilation
// unit's), one file one name. gcc places a file that a #line names by a
// relative path in the folder of the compilation, the build folder, where it
// seldom is: such a file is looked for in the unit's other folders and under
// the root, and where it is in none, named as the #line wrote it.
const std::string& UnitReader::FileNamed(Dwarf_Files* files, Dwarf_Word index, const char* path)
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

void UnitReader::Read(std::vector<Dwarf_Die> typeUnits)
{
    typeUnits_ = !typeUnits.empty();
    visitChildren(&unit_, "", 0, false);
    for (Dwarf_Die& unit : typeUnits) {
        visitChildren(&unit, "", 0, false);
    }
}

void UnitReader::visitChildren(Dwarf_Die* parent, const std::string& scope, Dwarf_Off parentType, bool ownScope)
{
    Dwarf_Die child;
    if (dwarf_child(parent, &child) != 0) {
        return;
    }
    do {
        visitEntry(&child, scope, parentType, ownScope);
    } while (dwarf_siblingof(&child, &child) == 0);
}

void UnitReader::visitEntry(Dwarf_Die* die, const std::string& scope, Dwarf_Off parentType, bool ownScope)
{
    switch (dwarf_tag(die)) {
    case DW_TAG_namespace:
        if (const char* name = dwarf_diename(die)) {
            visitChildren(die, scope + name + "::", 0, ownScope);
        } else {
            visitChildren(die, scope + "(anonymous namespace)::", 0, true);
        }
        break;
    case DW_TAG_class_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_enumeration_type:
        recordType(die, scope, parentType, ownScope);
        break;
    case DW_TAG_base_type:
        describesTypes_ = true;
        break;
    case DW_TAG_subprogram:
        recordFunction(die, parentType);
        // (What a function holds is its own: its lambdas' and local classes'
        // functions are placed, their types never judged.)
        visitChildren(die, scope + "(local)::", 0, true);
        break;
    case DW_TAG_lexical_block:
        visitChildren(die, scope, 0, true);
        break;
    case DW_TAG_variable:
        recordVariable(die, scope);
        break;
    default:
        break;
    }
}

void UnitReader::recordType(Dwarf_Die* die, const std::string& scope, Dwarf_Off parentType, bool ownScope)
{
    Record record{*die, {}, parentType, 0, false};
    if (const char* name = dwarf_diename(die)) {
        record.name = scope + name;
    } else {
        // A type of no name that a typedef names has that name for linkage,
        // which the compiler writes as the type's linkage name.
        Dwarf_Attribute storage;
        if (const char* mangled = dwarf_formstring(dwarf_attr(die, DW_AT_linkage_name, &storage))) {
            record.name = DemangledText(mangled);
        }
    }
    // (One of no name at a namespace's scope has no linkage; one in a class,
    // such as the union that a string holds, is part of that class.)
    record.ownScope = ownScope || (record.name.empty() && parentType == 0);
    Dwarf_Die completed;
    if (Referenced(die, DW_AT_specification, &completed)) {
        record.completes = KeyOf(&completed);
    }
    const Dwarf_Off offset = KeyOf(die);
    if (!dwarf_hasattr(die, DW_AT_declaration)) {
        definitions_.push_back(offset);
    }
    const std::string inner = (record.name.empty() ? scope + "(unnamed)" : record.name) + "::";
    const bool ownInside = record.ownScope;
    records_.emplace(offset, std::move(record));
    visitChildren(die, inner, offset, ownInside);
}

// A function's place, by its entry address; where its description gives none
// (a lambda's operator(), which gcc places nowhere), the place of the class
// that holds it (the lambda's).
void UnitReader::recordFunction(Dwarf_Die* die, Dwarf_Off parentType)
{
    Dwarf_Addr entry = 0;
    if (!dwarf_hasattr(die, DW_AT_declaration) && dwarf_entrypc(die, &entry) == 0) {
        Place place = PlaceOf(die);
        if (place.file.empty() && parentType != 0) {
            place = PlaceOf(&records_.at(parentType).die);
        }
        functionPlaces_.emplace(entry, std::move(place));
    }
}

// A variable with storage: its place, by its symbol (its linkage name; a name
// outside every namespace and class where the symbol is the name itself).
void UnitReader::recordVariable(Dwarf_Die* die, const std::string& scope)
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

// A type's record, with the name and scope of the declaration that it
// completes, where it completes one.
UnitReader::Record& UnitReader::Resolved(Dwarf_Off offset)
{
    Record& record = records_.at(offset);
    if (record.completes != 0) {
        auto declared = records_.find(record.completes);
        record.completes = 0;
        if (declared != records_.end()) {
            record.name = declared->second.name;
            record.parent = declared->second.parent;
            record.ownScope = declared->second.ownScope;
        }
    }
    return record;
}

// A type is a source's own where its scope is, or the class that holds it, or
// a template argument, a base or a member of it. (A class template's
// arguments of a pack are not described: a tuple or a variant of a source's
// own type is told by its bases and members.)
bool UnitReader::Own(Dwarf_Off offset)
{
    auto [known, added] = own_.try_emplace(offset, false);  // (false while it is being judged)
    if (!added) {
        return known->second;
    }
    Record& record = Resolved(offset);
    const bool own = record.ownScope || (record.parent != 0 && Own(record.parent)) || OwnParts(&record.die, 0);
    own_[offset] = own;
    return own;
}

bool UnitReader::OwnParts(Dwarf_Die* die, int depth)
{
    Dwarf_Die child;
    if (dwarf_child(die, &child) != 0) {
        return false;
    }
    do {
        const int tag = dwarf_tag(&child);
        if (tag == DW_TAG_GNU_template_parameter_pack && OwnParts(&child, depth)) {
            return true;
        }
        Dwarf_Die type;
        const bool member =
            tag == DW_TAG_member && !dwarf_hasattr(&child, DW_AT_external) && !dwarf_hasattr(&child, DW_AT_declaration);
        if ((tag == DW_TAG_template_type_parameter || tag == DW_TAG_template_value_parameter ||
             tag == DW_TAG_formal_parameter || tag == DW_TAG_inheritance || member) &&
            Referenced(&child, DW_AT_type, &type) && OwnType(&type, depth + 1)) {
            return true;
        }
    } while (dwarf_siblingof(&child, &child) == 0);
    return false;
}

bool UnitReader::OwnType(Dwarf_Die* entry, int depth)
{
    if (depth > 64) {
        return false;
    }
    Dwarf_Die storage;
    Dwarf_Die* die = typeUnits_ ? Described(entry, &storage) : entry;
    switch (dwarf_tag(die)) {
    case DW_TAG_class_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_enumeration_type: {
        const Dwarf_Off offset = KeyOf(die);
        // (One described nowhere that the walk reaches is local to a function.)
        return records_.count(offset) == 0 || Own(offset);
    }
    case DW_TAG_subroutine_type: {
        Dwarf_Die returned;
        return (Referenced(die, DW_AT_type, &returned) && OwnType(&returned, depth + 1)) || OwnParts(die, depth);
    }
    case DW_TAG_ptr_to_member_type: {
        Dwarf_Die holder;
        if (Referenced(die, DW_AT_containing_type, &holder) && OwnType(&holder, depth + 1)) {
            return true;
        }
        [[fallthrough]];
    }
    default: {  // qualifiers, pointers, references, typedefs, arrays
        Dwarf_Die inner;
        return Referenced(die, DW_AT_type, &inner) && OwnType(&inner, depth + 1);
    }
    case DW_TAG_base_type:
    case DW_TAG_unspecified_type:
        return false;
    }
}

std::string UnitReader::TypeOf(Dwarf_Die* die, int depth)
{
    Dwarf_Die type;
    return Referenced(die, DW_AT_type, &type) ? TypeText(&type, depth + 1) : "void";
}

// A type as a member's description names it: typedefs resolved, a class by
// its qualified name, one of no name by its members.
std::string UnitReader::TypeText(Dwarf_Die* entry, int depth)
{
    if (depth > 64) {
        return "...";
    }
    Dwarf_Die storage;
    Dwarf_Die* die = typeUnits_ ? Described(entry, &storage) : entry;
    switch (dwarf_tag(die)) {
    case DW_TAG_base_type:
    case DW_TAG_unspecified_type: {
        const char* name = dwarf_diename(die);
        return name ? name : "?";
    }
    case DW_TAG_class_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_enumeration_type: {
        auto record = records_.find(KeyOf(die));
        if (record == records_.end()) {
            const char* name = dwarf_diename(die);
            return name ? std::string("(local) ") + name : "(local)";
        }
        const std::string& name = Resolved(record->first).name;
        if (!name.empty()) {
            return name;
        }
        std::string text = "{";
        for (const std::string& member : Members(die, depth + 1)) {
            text += member + "; ";
        }
        return text + '}';
    }
    case DW_TAG_const_type:
        return TypeOf(die, depth) + " const";
    case DW_TAG_volatile_type:
        return TypeOf(die, depth) + " volatile";
    case DW_TAG_pointer_type:
        return TypeOf(die, depth) + '*';
    case DW_TAG_reference_type:
        return TypeOf(die, depth) + '&';
    case DW_TAG_rvalue_reference_type:
        return TypeOf(die, depth) + "&&";
    case DW_TAG_array_type: {
        std::string text = TypeOf(die, depth);
        Dwarf_Die bound;
        if (dwarf_child(die, &bound) == 0) {
            do {
                if (dwarf_tag(&bound) == DW_TAG_subrange_type) {
                    text += Has(&bound, DW_AT_count) ? '[' + std::to_string(Unsigned(&bound, DW_AT_count)) + ']'
                            : Has(&bound, DW_AT_upper_bound)
                                ? '[' + std::to_string(Unsigned(&bound, DW_AT_upper_bound) + 1) + ']'
                                : std::string("[]");
                }
            } while (dwarf_siblingof(&bound, &bound) == 0);
        }
        return text;
    }
    case DW_TAG_subroutine_type:
        return Signature(die, depth);
    case DW_TAG_ptr_to_member_type: {
        Dwarf_Die holder;
        return TypeOf(die, depth) + ' ' +
               (Referenced(die, DW_AT_containing_type, &holder) ? TypeText(&holder, depth + 1) : "?") + "::*";
    }
    default:  // typedefs and what else stands for another type
        return TypeOf(die, depth);
    }
}

// What a function or a function's type returns and takes (not the object
// that a member function is called on).
std::string UnitReader::Signature(Dwarf_Die* die, int depth)
{
    std::string parameters;
    Dwarf_Die parameter;
    if (dwarf_child(die, &parameter) == 0) {
        do {
            const char* separator = parameters.empty() ? "" : ", ";
            if (dwarf_tag(&parameter) == DW_TAG_formal_parameter && !dwarf_hasattr(&parameter, DW_AT_artificial)) {
                parameters += separator + TypeOf(&parameter, depth);
            } else if (dwarf_tag(&parameter) == DW_TAG_unspecified_parameters) {
                parameters += separator + std::string("...");
            }
        } while (dwarf_siblingof(&parameter, &parameter) == 0);
    }
    return TypeOf(die, depth) + '(' + parameters + ')';
}

// A line for each member, base, virtual function and enumerator of a type,
// and one for its size, alignment and kind: what the layout of every copy of
// it must agree on. (Not its other functions: a unit describes those of a
// class that it uses.)
std::vector<std::string> UnitReader::Members(Dwarf_Die* die, int depth)
{
    static const std::map<int, const char*> kKinds = {{DW_TAG_class_type, "class"},
                                                      {DW_TAG_structure_type, "struct"},
                                                      {DW_TAG_union_type, "union"},
                                                      {DW_TAG_enumeration_type, "enumeration"}};
    std::vector<std::string> lines;
    std::string kind =
        std::string(kKinds.at(dwarf_tag(die))) + " of " + std::to_string(Unsigned(die, DW_AT_byte_size)) + " bytes";
    if (Has(die, DW_AT_alignment)) {
        kind += ", aligned to " + std::to_string(Unsigned(die, DW_AT_alignment));
    }
    if (dwarf_tag(die) == DW_TAG_enumeration_type) {
        kind += ", of " + TypeOf(die, depth) + (Has(die, DW_AT_enum_class) ? ", scoped" : "");
    }
    lines.push_back(kind);
    Dwarf_Die child;
    if (dwarf_child(die, &child) != 0) {
        return lines;
    }
    do {
        const char* name = dwarf_diename(&child);
        const std::string named = name ? std::string("`") + name + '`' : "(unnamed)";
        switch (dwarf_tag(&child)) {
        case DW_TAG_inheritance:
            lines.push_back(std::string(Unsigned(&child, DW_AT_virtuality) ? "virtual " : "") + "base `" +
                            TypeOf(&child, depth) + "` at byte " +
                            NumberOrExpression(&child, DW_AT_data_member_location));
            break;
        case DW_TAG_member:
            if (!dwarf_hasattr(&child, DW_AT_declaration) &&
                !dwarf_hasattr(&child, DW_AT_external)) {  // (not a static member)
                std::string line = "member " + named + " of type `" + TypeOf(&child, depth) + "` at byte " +
                                   NumberOrExpression(&child, DW_AT_data_member_location);
                if (Has(&child, DW_AT_bit_size)) {
                    line += ", bits " + std::to_string(Unsigned(&child, DW_AT_data_bit_offset)) + " to " +
                            std::to_string(Unsigned(&child, DW_AT_data_bit_offset) + Unsigned(&child, DW_AT_bit_size));
                }
                lines.push_back(std::move(line));
            }
            break;
        case DW_TAG_subprogram:
            if (Unsigned(&child, DW_AT_virtuality) != 0 && !Has(&child, DW_AT_artificial)) {
                lines.push_back("virtual function " + named + " of type `" + Signature(&child, depth) + "` in slot " +
                                NumberOrExpression(&child, DW_AT_vtable_elem_location));
            }
            break;
        case DW_TAG_enumerator:
            lines.push_back("enumerator " + named + " = " + std::to_string(Unsigned(&child, DW_AT_const_value)));
            break;
        default:
            break;
        }
    } while (dwarf_siblingof(&child, &child) == 0);
    return lines;
}

std::vector<UnitReader::Type> UnitReader::Types()
{
    std::vector<Type> types;
    for (const Dwarf_Off offset : definitions_) {
        Record& record = Resolved(offset);
        if (record.name.empty() || Own(offset)) {
            continue;
        }
        Dwarf_Die* die = &record.die;
        Type type{record.name, Definition(PlaceOf(die), 0), Members(die)};
        if (Has(die, DW_AT_byte_size)) {
            type.definition[Difference::Size] = Unsigned(die, DW_AT_byte_size);
        }
        Hash hash;
        for (const std::string& line : type.members) {
            hash.Text(line);
        }
        type.definition[Difference::Layout] = hash.Value();
        types.push_back(std::move(type));
    }
    return types;
}
