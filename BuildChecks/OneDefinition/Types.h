// What a unit of an object's debug information describes: the types that
// it defines with linkage, by their places and members, and the places of
// its functions and variables.
#pragma once

#include "Definitions.h"
#include "Paths.h"

#include <elfutils/libdw.h>

#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

// What one compilation unit describes: the types that it defines with
// linkage, each with its place and members, and the places of the functions
// (by address) and variables (by symbol) that it defines. Where its object
// describes types in type units (-fdebug-types-section), to which the unit
// refers by their signatures, those types are the unit's too.
class UnitReader {
public:
    UnitReader(Dwarf_Die unit, Paths& paths) : unit_(unit), paths_(paths) {}

    void Read(std::vector<Dwarf_Die> typeUnits);

    struct Type {
        std::string name;
        Definition definition;
        std::vector<std::string> members;
    };
    // The types that it defines with linkage.
    std::vector<Type> Types();

    bool DescribesTypes() const { return describesTypes_; }
    const std::map<Dwarf_Addr, ::Place>& FunctionPlaces() const { return functionPlaces_; }
    const std::map<std::string, ::Place>& VariablePlaces() const { return variablePlaces_; }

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
    void recordFunction(Dwarf_Die* die, Dwarf_Off parentType);
    void recordVariable(Dwarf_Die* die, const std::string& scope);

    Record& Resolved(Dwarf_Off offset);
    bool Own(Dwarf_Off offset);
    bool OwnType(Dwarf_Die* die, int depth = 0);
    bool OwnParts(Dwarf_Die* die, int depth);
    std::vector<std::string> Members(Dwarf_Die* die, int depth = 0);
    std::string TypeText(Dwarf_Die* die, int depth = 0);
    std::string TypeOf(Dwarf_Die* die, int depth);
    std::string Signature(Dwarf_Die* die, int depth);
    ::Place PlaceOf(Dwarf_Die* die);
    const std::string& FileNamed(Dwarf_Files* files, Dwarf_Word index, const char* path);

    Dwarf_Die unit_;
    std::map<std::pair<Dwarf_Files*, Dwarf_Word>, std::string> fileNames_;  // by table of files and index in it
    Paths& paths_;
    bool describesTypes_ = false;
    bool typeUnits_ = false;  // (only then does a declaration stand for a type unit's type)
    std::unordered_map<Dwarf_Off, Record> records_;
    std::vector<Dwarf_Off> definitions_;
    std::unordered_map<Dwarf_Off, bool> own_;
    std::map<Dwarf_Addr, ::Place> functionPlaces_;
    std::map<std::string, ::Place> variablePlaces_;
};
