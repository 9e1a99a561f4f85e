// Reads the objects and archives that a link is given: what each object
// defines, where, and (as far as the build judges) as what.
#pragma once

#include "Definitions.h"
#include "Paths.h"

#include <elfutils/libdwfl.h>
#include <gelf.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

class ObjectReader {
public:
    ObjectReader(Findings& findings, Paths& paths) : findings_(findings), paths_(paths) {}

    // Reads one input (an object, or each member of an archive); false, with
    // a word on the standard error, where it cannot.
    bool Read(const std::string& path);

    // Judges the code of each strong definition of a name that other objects
    // define too, once every input is read: those of the inputs that hold
    // one are read again. False, with a word on the standard error, where one
    // cannot be.
    bool JudgeStrongCopies();

    // Describes each copy in a way that it was judged in (its code or data,
    // or its exception handling), into the findings' descriptions: those of
    // the inputs that hold one are read again. False, with a word on the
    // standard error, where one cannot be.
    bool Describe(const std::vector<std::pair<const Definition*, Difference>>& copies);

private:
    // A strong definition in an unoptimised object, judged only where
    // another object defines its name too.
    struct Strong {
        std::size_t input;   // in Findings::inputs
        std::size_t module;  // which of the input's objects, in the order that they are read
        std::string name;
        std::size_t definition;  // which of the name's definitions
        GElf_Sym symbol;
        std::size_t section;
    };

    static int visitModule(Dwfl_Module* module, void** user, const char* name, Dwarf_Addr base, void* self);
    // What the object defines, into the findings; what cannot be read of it
    // as a problem there.
    void readModule(Dwfl_Module* module, const char* name);
    void readUnits(Dwarf* dwarf, std::size_t object, std::map<Dwarf_Addr, Place>& functions,
                   std::map<std::string, Place>& variables);
    void readSymbols(Dwfl_Module* module, std::size_t object, bool compareBytes,
                     const std::map<Dwarf_Addr, Place>& functions, const std::map<std::string, Place>& variables);

    Findings& findings_;
    Paths& paths_;
    std::size_t input_ = 0;   // the input being read, in Findings::inputs
    std::size_t module_ = 0;  // of its objects, the one being read
    std::vector<Strong> strong_;
};
