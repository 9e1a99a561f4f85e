//===- GccPlaces.h - Where a unit of gcc's debug information defines things ===//
//
// The places (file and line) of the functions and variables that one
// compilation unit defines, from its debug information: line tables (-g1)
// carry them.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Diagnostics.h"
#include "Paths.h"

#include <elfutils/libdw.h>

#include <map>
#include <string>
#include <utility>

class PlaceReader {
public:
    PlaceReader(Dwarf_Die unit, Paths& paths) : unit_(unit), paths_(paths) {}

    void Read();

    // Each function by its entry address, each variable by its symbol.
    const std::map<Dwarf_Addr, ::Place>& FunctionPlaces() const { return functionPlaces_; }
    const std::map<std::string, ::Place>& VariablePlaces() const { return variablePlaces_; }

private:
    void visitChildren(Dwarf_Die* parent, const std::string& scope, Dwarf_Die* type);
    void visitEntry(Dwarf_Die* die, const std::string& scope, Dwarf_Die* type);
    void recordFunction(Dwarf_Die* die, Dwarf_Die* type);
    void recordVariable(Dwarf_Die* die, const std::string& scope);
    ::Place PlaceOf(Dwarf_Die* die);
    const std::string& FileNamed(Dwarf_Files* files, Dwarf_Word index, const char* path);

    Dwarf_Die unit_;
    Paths& paths_;
    std::map<std::pair<Dwarf_Files*, Dwarf_Word>, std::string> fileNames_;  // by table of files and index in it
    std::map<Dwarf_Addr, ::Place> functionPlaces_;
    std::map<std::string, ::Place> variablePlaces_;
};
