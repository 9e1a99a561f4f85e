//===- Objects.h - What each of gcc's objects defines, and where ----------===//
#pragma once

#include "Definitions.h"
#include "Paths.h"

#include <elfutils/libdwfl.h>

#include <cstddef>
#include <map>
#include <string>

class ObjectReader {
public:
    ObjectReader(Findings& findings, Paths& paths) : findings_(findings), paths_(paths) {}

    // Reads one input (an object, or each member of an archive); what cannot
    // be read of it is a problem in the findings.
    void Read(const std::string& path);

private:
    static int visitModule(Dwfl_Module* module, void** user, const char* name, Dwarf_Addr base, void* self);
    void readModule(Dwfl_Module* module, const char* name);
    void readUnits(Dwarf* dwarf, std::size_t object, std::map<Dwarf_Addr, Place>& functions,
                   std::map<std::string, Place>& variables);
    void readSymbols(Dwfl_Module* module, std::size_t object, const std::map<Dwarf_Addr, Place>& functions,
                     const std::map<std::string, Place>& variables);

    Findings& findings_;
    Paths& paths_;
};
