// One definition of each thing that a library's objects share by name, judged
// by what the compiler wrote into them.
//
// Two objects may each define a symbol of one name: an inline function, a
// template's instance, a member of a class defined in a header, a variable
// declared inline. The linker keeps one of the copies, and every caller runs
// it. That is sound only where the copies are one definition. A helper that
// two sources each define with external linkage, a struct that two sources
// each define with their own members, or a header function whose body a macro
// of each source sets, is two definitions under one name; the linker keeps
// one silently, and the other source's code runs over the wrong body or the
// wrong layout.
//
// This runs as the linker's launcher: it reads every object and every archive
// that the link command gives the linker, judges them, and starts the link
// only where they hold one definition of each thing. From each object's
// symbols, sections and debug information it takes
//  - the place (file and line, one file however its path is spelled) where
//    each function and variable with external linkage is defined: a function's
//    description in the debug information (line tables, -g1, carry it), not
//    the line of its first instruction, which the optimiser may take from an
//    inlined callee;
//  - each data symbol's size;
//  - where the object describes types (full debug information, -g): each type
//    with linkage, its place, its size, and its members (names, types,
//    offsets), bases, virtual functions and enumerators. A type whose name
//    holds a source's own type (one in an unnamed namespace or local to a
//    function), such as std::optional<Row> of a source's own Row, is that
//    source's own, and so is a type of no name; one named by a typedef has
//    that name;
//  - where the object is unoptimised (its compiler's record of its options,
//    in the debug information, says so): the code and data bytes of each
//    function and variable that other objects may define too (weak), with
//    what each relocation refers to: a symbol by its name, the object's own
//    data (a string, a constant, the sanitizers' records) by what it holds,
//    a file's name in it however the source spelled its path, a type of no
//    name without the number that each unit gives it. Unoptimised copies of
//    one definition are byte for byte the same so (where gcc compiles with
//    -fnon-call-exceptions: cmake/OneDefinition.cmake says why); an
//    optimiser's copies differ with what it inlined in each object.
// It stops where one name is defined at two places, with two sizes, with two
// descriptions of its members, or with two bodies.
//
// Run as: OneDefinition <root> <report> <judges> <linker> <arguments>...
//   <root>: paths under it are named relative to it;
//   <report>: the file that gets the line saying what was judged;
//   <judges>: "places", or "all": then every object must describe its types
//     and be unoptimised, or the link stops naming those that are not.
// Exit status 1 names each problem on the standard error, as a compiler names
// an error; 2 where an input cannot be read; otherwise the linker's.
#include "Demangled.h"

#include <dwarf.h>
#include <elfutils/libdwfl.h>
#include <gelf.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// What describes one copy of a thing, hashed (FNV-1a); 0 where nothing was
// compared.
using Digest = std::uint64_t;

class Hash {
public:
    Hash& Bytes(const void* data, std::size_t size)
    {
        for (const auto* byte = static_cast<const unsigned char*>(data); size-- > 0; ++byte) {
            value_ = (value_ ^ *byte) * 1099511628211ull;
        }
        return *this;
    }
    Hash& Number(std::uint64_t number) { return Bytes(&number, sizeof number); }
    Hash& Text(std::string_view text) { return Number(text.size()).Bytes(text.data(), text.size()); }
    Digest Value() const { return value_ | 1; }

private:
    Digest value_ = 14695981039346656037ull;
};

// Paths as one file is one place: canonical, relative to the root where
// under it.
class Paths {
public:
    explicit Paths(const std::string& root) : root_(std::filesystem::weakly_canonical(root).string() + '/') {}

    const std::string& Named(const std::string& path)
    {
        auto [known, added] = named_.try_emplace(path);
        if (added) {
            std::error_code failed;
            std::string canonical = std::filesystem::weakly_canonical(path, failed).string();
            if (failed) {
                canonical = std::filesystem::path(path).lexically_normal().string();
            }
            if (canonical.starts_with(root_)) {
                canonical.erase(0, root_.size());
            }
            known->second = std::move(canonical);
        }
        return known->second;
    }

private:
    std::string root_;
    std::unordered_map<std::string, std::string> named_;
};

// A string of an object's own data as every object holds it: a file
// spelled with "." or ".." on its way as one spelling (the sanitizers'
// records of a place name its file as the source included it), and a type of
// no name without the number that the compiler gives it in each unit (as the
// sanitizers' records name a lambda's type).
std::string OneSpelling(std::string text)
{
    if (text.find("/./") != std::string::npos || text.find("/../") != std::string::npos) {
        text = std::filesystem::path(text).lexically_normal().string();
    }
    static constexpr std::string_view kUnnamed = "._anon_";
    for (std::size_t at = text.find(kUnnamed); at != std::string::npos; at = text.find(kUnnamed, at + 1)) {
        const std::size_t digits = at + kUnnamed.size();
        text.erase(digits, text.find_first_not_of("0123456789", digits) - digits);
    }
    return text;
}

// Where one object defines one thing.
struct Definition {
    std::string place;       // "file:line"; empty where the object does not say
    std::uint64_t size = 0;  // of a type or of data; 0 where not judged
    Digest what = 0;         // a type's members, or a symbol's bytes; 0 where not judged
    std::size_t object = 0;
};

struct Object {
    std::string source;           // what the compiler compiled, relative to the root
    bool read = false;            // a unit of its debug information was read
    bool describesTypes = false;  // full debug information
    std::string optimisation;     // as its compiler records it; "-O0" where none
};

// What a type's description says, a line for each member, base, virtual
// function or enumerator, by its digest: for the messages.
using Descriptions = std::unordered_map<Digest, std::vector<std::string>>;

struct Findings {
    std::vector<Object> objects;
    std::map<std::string, std::vector<Definition>> symbols;
    std::map<std::string, std::vector<Definition>> types;
    Descriptions descriptions;
    std::vector<std::string> unread;  // objects without debug information to judge them by
};

// ---------------------------------------------------------------- types

// What one compilation unit describes: the types that it defines with
// linkage, each with its place and members, and the places of the functions
// (by address) and variables (by symbol) that it defines.
class UnitReader {
public:
    UnitReader(Dwarf_Die unit, Paths& paths) : unit_(unit), paths_(paths) {}

    void Read() { visitChildren(&unit_, "", 0, false); }

    struct Type {
        std::string name;
        Definition definition;
        std::vector<std::string> members;
    };
    // The types that it defines with linkage.
    std::vector<Type> Types();

    bool DescribesTypes() const { return describesTypes_; }
    const std::map<Dwarf_Addr, std::string>& FunctionPlaces() const { return functionPlaces_; }
    const std::map<std::string, std::string>& VariablePlaces() const { return variablePlaces_; }

private:
    struct Record {
        Dwarf_Die die;
        std::string name;         // qualified; empty for a type of no name
        Dwarf_Off parent = 0;     // the class that holds it
        Dwarf_Off completes = 0;  // the declaration that it completes
        bool ownScope = false;    // in an unnamed namespace or a function, or of no name nor class
    };

    void visitChildren(Dwarf_Die* parent, const std::string& scope, Dwarf_Off parentType, bool ownScope);
    void visitEntry(Dwarf_Die* die, const std::string& scope, Dwarf_Off parentType, bool ownScope);
    void recordType(Dwarf_Die* die, const std::string& scope, Dwarf_Off parentType, bool ownScope);
    void recordFunction(Dwarf_Die* die);
    void recordVariable(Dwarf_Die* die, const std::string& scope);

    Record& Resolved(Dwarf_Off offset);
    bool Own(Dwarf_Off offset);
    bool OwnType(Dwarf_Die* die, int depth = 0);
    bool OwnParts(Dwarf_Die* die, int depth);
    std::vector<std::string> Members(Dwarf_Die* die, int depth = 0);
    std::string TypeText(Dwarf_Die* die, int depth = 0);
    std::string TypeOf(Dwarf_Die* die, int depth);
    std::string Place(Dwarf_Die* die);

    Dwarf_Die unit_;
    Dwarf_Files* files_ = nullptr;
    Paths& paths_;
    bool describesTypes_ = false;
    std::unordered_map<Dwarf_Off, Record> records_;
    std::vector<Dwarf_Off> definitions_;
    std::unordered_map<Dwarf_Off, bool> own_;
    std::map<Dwarf_Addr, std::string> functionPlaces_;
    std::map<std::string, std::string> variablePlaces_;
};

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

// "file:line" of what an entry describes (or the entry it completes
// describes), by the unit's table of files; empty where it does not say.
std::string UnitReader::Place(Dwarf_Die* die)
{
    if (files_ == nullptr) {
        std::size_t count = 0;
        if (dwarf_getsrcfiles(&unit_, &files_, &count) != 0) {
            return {};
        }
    }
    Dwarf_Attribute storage;
    Dwarf_Word file = 0;
    Dwarf_Word line = 0;
    const char* name = nullptr;
    if (dwarf_formudata(dwarf_attr_integrate(die, DW_AT_decl_file, &storage), &file) != 0 ||
        dwarf_formudata(dwarf_attr_integrate(die, DW_AT_decl_line, &storage), &line) != 0 ||
        (name = dwarf_filesrc(files_, file, nullptr, nullptr)) == nullptr) {
        return {};
    }
    return paths_.Named(name) + ':' + std::to_string(line);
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
        recordFunction(die);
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
            record.name = Demangled(mangled);
        }
    }
    // (One of no name at a namespace's scope has no linkage; one in a class,
    // such as the union that a string holds, is part of that class.)
    record.ownScope = ownScope || (record.name.empty() && parentType == 0);
    Dwarf_Die completed;
    if (Referenced(die, DW_AT_specification, &completed)) {
        record.completes = dwarf_dieoffset(&completed);
    }
    const Dwarf_Off offset = dwarf_dieoffset(die);
    if (!dwarf_hasattr(die, DW_AT_declaration)) {
        definitions_.push_back(offset);
    }
    const std::string inner = (record.name.empty() ? scope + "(unnamed)" : record.name) + "::";
    const bool ownInside = record.ownScope;
    records_.emplace(offset, std::move(record));
    visitChildren(die, inner, offset, ownInside);
}

void UnitReader::recordFunction(Dwarf_Die* die)
{
    Dwarf_Addr entry = 0;
    if (!dwarf_hasattr(die, DW_AT_declaration) && dwarf_entrypc(die, &entry) == 0) {
        functionPlaces_.emplace(entry, Place(die));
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
        variablePlaces_.emplace(symbol, Place(die));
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

bool UnitReader::OwnType(Dwarf_Die* die, int depth)
{
    if (depth > 64) {
        return false;
    }
    switch (dwarf_tag(die)) {
    case DW_TAG_class_type:
    case DW_TAG_structure_type:
    case DW_TAG_union_type:
    case DW_TAG_enumeration_type: {
        const Dwarf_Off offset = dwarf_dieoffset(die);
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
std::string UnitReader::TypeText(Dwarf_Die* die, int depth)
{
    if (depth > 64) {
        return "...";
    }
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
        auto record = records_.find(dwarf_dieoffset(die));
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
    case DW_TAG_subroutine_type: {
        std::string text = TypeOf(die, depth) + '(';
        Dwarf_Die parameter;
        if (dwarf_child(die, &parameter) == 0) {
            do {
                if (dwarf_tag(&parameter) == DW_TAG_formal_parameter) {
                    text += TypeOf(&parameter, depth) + ',';
                } else if (dwarf_tag(&parameter) == DW_TAG_unspecified_parameters) {
                    text += "...";
                }
            } while (dwarf_siblingof(&parameter, &parameter) == 0);
        }
        return text + ')';
    }
    case DW_TAG_ptr_to_member_type: {
        Dwarf_Die holder;
        return TypeOf(die, depth) + ' ' +
               (Referenced(die, DW_AT_containing_type, &holder) ? TypeText(&holder, depth + 1) : "?") + "::*";
    }
    default:  // typedefs and what else stands for another type
        return TypeOf(die, depth);
    }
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
                lines.push_back("virtual function " + named + " in slot " +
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
        Type type{record.name, {Place(die), Unsigned(die, DW_AT_byte_size), 0, 0}, Members(die)};
        Hash hash;
        for (const std::string& line : type.members) {
            hash.Text(line);
        }
        type.definition.what = hash.Value();
        types.push_back(std::move(type));
    }
    return types;
}

// ---------------------------------------------------------------- bytes

// The bytes of a symbol of a relocatable object, with what each relocation in
// them refers to: a symbol that other objects may define or use by its name,
// the object's own data by what it holds (its own functions, strings,
// constants, the sanitizers' records), and the symbol itself by the offset
// into it.
class ObjectBytes {
public:
    explicit ObjectBytes(Elf* elf);
    Digest Of(std::size_t section, std::uint64_t start, std::uint64_t size);

private:
    struct Relocation {
        std::uint64_t offset;
        std::uint32_t type;
        std::uint32_t symbol;
        std::int64_t addend;
    };
    struct Section {
        GElf_Shdr header{};
        const unsigned char* bytes = nullptr;  // null where the section holds none (.bss)
        std::size_t size = 0;
        std::vector<Relocation> relocations;              // by offset
        std::vector<std::uint64_t> bounds;                // where each thing in it starts or ends
        std::map<std::uint64_t, std::uint64_t> labelled;  // the sizes of the things that symbols name
    };
    struct Symbol {
        GElf_Sym symbol;
        std::string name;
    };
    struct Span {
        std::size_t section;
        std::uint64_t start, end;
    };
    struct Result {
        Digest digest;
        bool lasting;  // (not about the symbol judged, nor cut short by a cycle)
    };

    std::uint64_t Target(const Relocation& relocation, const Section& from) const;
    Result Item(std::size_t section, std::uint64_t start, std::uint64_t end, const Span& judged, bool labelled);
    Result Referent(const Relocation& relocation, const Section& from, const Span& judged);

    std::vector<Section> sections_;
    std::vector<Symbol> symbols_;
    std::map<std::pair<std::size_t, std::uint64_t>, Digest> known_;
    std::set<std::pair<std::size_t, std::uint64_t>> open_;
};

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

ObjectBytes::ObjectBytes(Elf* elf)
{
    std::size_t count = 0;
    elf_getshdrnum(elf, &count);
    sections_.resize(count);
    std::vector<Elf_Scn*> relocationSections;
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

// ---------------------------------------------------------------- objects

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
    for (std::string word; words >> word;) {
        if (word.starts_with("-O")) {
            level = word == "-O" ? "-O1" : word;
        }
    }
    return level;
}

class ObjectReader {
public:
    ObjectReader(Findings& findings, Paths& paths) : findings_(findings), paths_(paths) {}

    // Reads one input (an object, or each member of an archive); false, with
    // a word on the standard error, where it cannot.
    bool Read(const std::string& path);

private:
    static int visitModule(Dwfl_Module* module, void** user, const char* name, Dwarf_Addr base, void* self);
    bool readModule(Dwfl_Module* module, const char* name);
    void readUnits(Dwarf* dwarf, std::size_t object, std::map<Dwarf_Addr, std::string>& functions,
                   std::map<std::string, std::string>& variables);
    void readSymbols(Dwfl_Module* module, std::size_t object, bool compareBytes,
                     const std::map<Dwarf_Addr, std::string>& functions,
                     const std::map<std::string, std::string>& variables);

    Findings& findings_;
    Paths& paths_;
    bool read_ = true;
};

const Dwfl_Callbacks kOffline = {
    nullptr,
    dwfl_standard_find_debuginfo,
    dwfl_offline_section_address,
    nullptr,
};

bool ObjectReader::Read(const std::string& path)
{
    std::unique_ptr<Dwfl, decltype(&dwfl_end)> dwfl(dwfl_begin(&kOffline), &dwfl_end);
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
    reader->read_ = reader->readModule(module, name) && reader->read_;
    return DWARF_CB_OK;
}

bool ObjectReader::readModule(Dwfl_Module* module, const char* name)
{
    const std::size_t object = findings_.objects.size();
    findings_.objects.push_back({paths_.Named(name), false, false, {}});
    Dwarf_Addr bias = 0;
    Dwarf* dwarf = dwfl_module_getdwarf(module, &bias);
    if (dwarf == nullptr) {
        findings_.unread.push_back(paths_.Named(name) +
                                   ": error: the object holds no debug information to judge it by: "
                                   "compile it with -g1 or more");
        return true;
    }
    std::map<Dwarf_Addr, std::string> functions;
    std::map<std::string, std::string> variables;
    readUnits(dwarf, object, functions, variables);
    readSymbols(module, object, findings_.objects[object].optimisation == "-O0", functions, variables);
    return true;
}

void ObjectReader::readUnits(Dwarf* dwarf, std::size_t object, std::map<Dwarf_Addr, std::string>& functions,
                             std::map<std::string, std::string>& variables)
{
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
                findings_.unread.push_back(described.source +
                                           ": error: its split debug information (.dwo) cannot be read");
                continue;
            }
            die = split;
        }
        if (dwarf_tag(&die) != DW_TAG_compile_unit) {
            continue;
        }
        if (!named && dwarf_diename(&die) != nullptr) {
            // The unit's name is its source, as the compiler was given it.
            std::string source = dwarf_diename(&die);
            Dwarf_Attribute storage;
            const char* directory = dwarf_formstring(dwarf_attr(&die, DW_AT_comp_dir, &storage));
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
            findings_.descriptions.try_emplace(type.definition.what, std::move(type.members));
            findings_.types[type.name].push_back(std::move(type.definition));
        }
        functions.insert(reader.FunctionPlaces().begin(), reader.FunctionPlaces().end());
        variables.insert(reader.VariablePlaces().begin(), reader.VariablePlaces().end());
    }
}

void ObjectReader::readSymbols(Dwfl_Module* module, std::size_t object, bool compareBytes,
                               const std::map<Dwarf_Addr, std::string>& functions,
                               const std::map<std::string, std::string>& variables)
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
        Definition definition{{}, 0, 0, object};
        if (GELF_ST_TYPE(symbol.st_info) == STT_FUNC) {
            if (auto described = functions.find(address - bias); described != functions.end()) {
                definition.place = described->second;
            }
        } else {
            definition.size = symbol.st_size;
            if (auto described = variables.find(name); described != variables.end()) {
                definition.place = described->second;
            }
        }
        // What several objects may define: a weak symbol (an inline function,
        // a template's instance, a table the compiler made).
        if (compareBytes && binding != STB_GLOBAL && section < SHN_LORESERVE && elf != nullptr) {
            if (!bytes) {
                bytes = std::make_unique<ObjectBytes>(elf);
            }
            definition.what = bytes->Of(section, symbol.st_value, symbol.st_size);
        }
        findings_.symbols[name].push_back(std::move(definition));
    }
}

// ---------------------------------------------------------------- judging

// The definitions of one name that differ, each with its objects, the first
// as the one the others are told from.
struct Variant {
    const Definition* definition;
    std::vector<std::size_t> objects;
};

// The ways a name's definitions differ, by the first of place, size and
// description (or bytes) in which they do; empty where they are one
// definition. What an object does not say is not told apart.
std::pair<std::string, std::vector<Variant>> Variants(const std::vector<Definition>& definitions)
{
    const std::pair<const char*, bool (*)(const Definition&, const Definition&)> kWays[] = {
        {"place",
         [](const Definition& a, const Definition& b) {
             return !a.place.empty() && !b.place.empty() && a.place != b.place;
         }},
        {"size",
         [](const Definition& a, const Definition& b) { return a.size != 0 && b.size != 0 && a.size != b.size; }},
        {"what",
         [](const Definition& a, const Definition& b) { return a.what != 0 && b.what != 0 && a.what != b.what; }},
    };
    for (const auto& [way, differ] : kWays) {
        std::vector<Variant> variants;
        for (const Definition& definition : definitions) {
            auto same = std::find_if(
                variants.begin(), variants.end(), [&](const Variant& v) { return !differ(*v.definition, definition); });
            if (same == variants.end()) {
                variants.push_back({&definition, {definition.object}});
            } else if (std::find(same->objects.begin(), same->objects.end(), definition.object) ==
                       same->objects.end()) {
                same->objects.push_back(definition.object);
            }
        }
        if (variants.size() > 1) {
            return {way, std::move(variants)};
        }
    }
    return {};
}

// "(in A.cpp)" or "(included by A.cpp, B.cpp)": the sources that bring a place.
std::string Sources(const Variant& variant, const std::vector<Object>& objects)
{
    const std::string file = variant.definition->place.substr(0, variant.definition->place.rfind(':'));
    std::string text;
    bool elsewhere = false;
    for (const std::size_t object : variant.objects) {
        text += (text.empty() ? "" : ", ") + objects[object].source;
        elsewhere = elsewhere || objects[object].source != file;
    }
    return (elsewhere ? " (included by " : " (in ") + text + ')';
}

// The first line in which a type's description differs from another's.
std::string FirstDifference(const Descriptions& descriptions, Digest first, Digest other)
{
    const std::vector<std::string>& a = descriptions.at(first);
    const std::vector<std::string>& b = descriptions.at(other);
    const auto [at, also] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    return (also != b.end() ? *also : "nothing more") + ", where the first has " +
           (at != a.end() ? *at : "nothing more");
}

// One problem, as a compiler names one: the error at the first definition's
// place, a note at each other's, each with the sources that bring it.
std::string DescribeConflict(const std::string& thing, const std::string& way, const std::vector<Variant>& variants,
                             const Findings& findings)
{
    const auto at = [](const Definition& d) { return d.place.empty() ? std::string("<unknown>") : d.place; };
    const bool type = thing.starts_with("type ");
    const Definition& first = *variants.front().definition;
    const std::string others = std::to_string(variants.size() - 1);
    std::string text =
        at(first) + ": error: " + thing + " is defined here" + Sources(variants.front(), findings.objects);
    if (way == "place") {
        text += " and at " + others + (variants.size() > 2 ? " other places" : " other place");
    } else if (way == "size") {
        text += " with " + std::to_string(first.size) + " bytes, and with other sizes";
    } else {
        text += type ? " and with other members" : " and with other code or data";
    }
    text += ": the linker keeps one definition for all\n";
    for (auto variant = variants.begin() + 1; variant != variants.end(); ++variant) {
        const Definition& other = *variant->definition;
        text += at(other) + ": note: ";
        if (way == "place") {
            text += "defined here too" + Sources(*variant, findings.objects);
        } else if (way == "size") {
            text += "with " + std::to_string(other.size) + " bytes" + Sources(*variant, findings.objects);
        } else if (type) {
            text += "with other members" + Sources(*variant, findings.objects) + ": " +
                    FirstDifference(findings.descriptions, first.what, other.what);
        } else {
            text += "with other code or data" + Sources(*variant, findings.objects);
        }
        text += '\n';
    }
    return text;
}

// Whether a name holds another as a whole name: a symbol of a type's function
// or instance holds the type's name.
bool Mentions(const std::string& name, const std::string& type)
{
    const auto identifier = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == ':'; };
    for (std::size_t at = name.find(type); at != std::string::npos; at = name.find(type, at + 1)) {
        const std::size_t end = at + type.size();
        if ((at == 0 || !identifier(name[at - 1])) && (end == name.size() || !identifier(name[end]))) {
            return true;
        }
    }
    return false;
}

std::vector<std::string> Problems(const Findings& findings)
{
    std::vector<std::string> problems;
    std::vector<std::string> clashingTypes;
    for (const auto& [name, definitions] : findings.types) {
        const auto [way, variants] = Variants(definitions);
        if (!variants.empty()) {
            problems.push_back(DescribeConflict("type `" + name + '`', way, variants, findings));
            clashingTypes.push_back(name);
        }
    }
    for (const auto& [name, definitions] : findings.symbols) {
        const auto [way, variants] = Variants(definitions);
        if (variants.empty()) {
            continue;
        }
        const std::string demangled = Demangled(name.c_str());
        // (The bytes of a function over a type named above differ with it.)
        if (way == "what" && std::any_of(clashingTypes.begin(), clashingTypes.end(), [&](const std::string& type) {
                return Mentions(demangled, type);
            })) {
            continue;
        }
        problems.push_back(DescribeConflict('`' + demangled + '`', way, variants, findings));
    }
    return problems;
}

// ---------------------------------------------------------------- the link

// The files that a link command gives the linker, in its arguments and in
// the response files (@file) that those name: whatever is not an option or
// the output. Which of them are objects or archives, their contents tell.
void LinkInputs(const std::vector<std::string>& arguments, std::vector<std::string>& inputs)
{
    for (std::size_t at = 0; at < arguments.size(); ++at) {
        const std::string& argument = arguments[at];
        if (argument == "-o") {
            ++at;
        } else if (argument.starts_with('@')) {
            std::ifstream file(argument.substr(1));
            std::vector<std::string> words;
            for (std::string word; file >> std::quoted(word);) {
                words.push_back(word);
            }
            LinkInputs(words, inputs);
        } else if (!argument.starts_with('-')) {
            inputs.push_back(argument);
        }
    }
}

// An ELF object or an archive, by its first bytes.
bool Linkable(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    char head[8] = {};
    file.read(head, sizeof head);
    if (std::memcmp(head, "!<arch>\n", 8) == 0 || std::memcmp(head, "!<thin>\n", 8) == 0) {
        return true;
    }
    if (std::memcmp(head, ELFMAG, SELFMAG) != 0) {
        return false;
    }
    file.seekg(0);
    GElf_Ehdr header{};
    file.read(reinterpret_cast<char*>(&header), sizeof header);
    return file && header.e_type == ET_REL;
}

// What an object lacks that a debug build judges by; empty where nothing.
std::string Lacks(const Object& object)
{
    std::string lacks = object.describesTypes ? "" : "describes no type";
    const std::string optimised = object.optimisation.empty()    ? "does not record how it was optimised"
                                  : object.optimisation != "-O0" ? "was compiled " + object.optimisation
                                                                 : "";
    return lacks.empty() || optimised.empty() ? lacks + optimised : lacks + " and " + optimised;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// What was judged, in one line.
std::string Summary(const Findings& findings)
{
    const auto count = [&](auto judged) {
        return std::count_if(findings.objects.begin(), findings.objects.end(), judged);
    };
    const auto unoptimised = count([](const Object& o) { return o.optimisation == "-O0"; });
    const auto describing = count([](const Object& o) { return o.describesTypes; });
    const auto several = std::count_if(
        findings.symbols.begin(), findings.symbols.end(), [](const auto& symbol) { return symbol.second.size() > 1; });
    std::ostringstream text;
    text << "one definition of each name in " << findings.objects.size() << " objects: " << findings.symbols.size()
         << " symbols by their places";
    if (unoptimised > 0) {
        text << ", the " << several << " that several objects define by their bytes too (in the " << unoptimised
             << " unoptimised objects)";
    } else {
        text << " (not by their bytes: the objects are optimised)";
    }
    if (describing > 0) {
        text << "; " << findings.types.size() << " types by their places and members (in the " << describing
             << " objects that describe them)";
    } else {
        text << "; no type (the objects do not describe them)";
    }
    char cost[32];
    std::snprintf(cost, sizeof cost, " (%.2f s CPU)", CpuSeconds());
    return text.str() + cost;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 5 || (std::strcmp(argv[3], "places") != 0 && std::strcmp(argv[3], "all") != 0)) {
        std::cerr << "usage: " << argv[0] << " <root> <report> places|all <linker> <arguments>...\n";
        return 2;
    }
    std::vector<std::string> inputs;
    LinkInputs(std::vector<std::string>(argv + 5, argv + argc), inputs);

    elf_version(EV_CURRENT);
    Paths paths(argv[1]);
    Findings findings;
    ObjectReader reader(findings, paths);
    bool read = true;
    for (const std::string& input : inputs) {
        if (Linkable(input)) {
            read = reader.Read(input) && read;
        }
    }
    if (!read) {
        return 2;
    }

    std::vector<std::string> problems = findings.unread;
    if (std::strcmp(argv[3], "all") == 0) {
        for (const Object& object : findings.objects) {
            if (const std::string lacks = Lacks(object); object.read && !lacks.empty()) {
                problems.push_back(object.source +
                                   ": error: this build judges its objects' types and code, which needs full debug "
                                   "information (-g) and no optimisation, and this object " +
                                   lacks);
            }
        }
    }
    for (std::string& problem : Problems(findings)) {
        problems.push_back(std::move(problem));
    }
    if (!problems.empty()) {
        for (const std::string& problem : problems) {
            std::cerr << problem << (problem.ends_with('\n') ? "" : "\n");
        }
        std::cerr << "Each source's own helpers, types and constants go in its unnamed namespace (namespace { ... }); "
                     "what two sources share is defined once, in a header, the same for every source.\n";
        return 1;
    }
    const std::string summary = Summary(findings);
    std::cout << summary << std::endl;
    std::ofstream(argv[2]) << summary << '\n';
    execvp(argv[4], argv + 4);
    std::cerr << argv[0] << ": cannot start " << argv[4] << ": " << std::strerror(errno) << '\n';
    return 2;
}
