// The debug information of an object that describes its types in type units
// (-fdebug-types-section), read whole.
#pragma once

#include <elfutils/libdw.h>
#include <gelf.h>

#include <memory>
#include <string>

// gcc writes each type unit of an object into a section of its own, in a
// group that lets the linker keep one copy of each, and libdw reads no section
// of a group: it would read the object's compilation unit alone, which refers
// to each type by the unit's signature. This gathers the object's debug
// sections, as dwfl relocated them, into one ELF image in memory, each type
// unit appended to the section of its name (.debug_info, or .debug_types
// before DWARF 5), so that libdw reads every unit and finds each type by its
// signature.
class GatheredTypeUnits {
public:
    // The gathered debug information of an object, of the ELF whose debug
    // sections dwfl relocated; null where the object holds no type unit in a
    // group, so that there is nothing to gather. Where there is, and it cannot
    // be gathered, the result holds no Dwarf and says why.
    static std::unique_ptr<GatheredTypeUnits> Of(Elf* elf);
    ~GatheredTypeUnits();

    Dwarf* Units() const { return dwarf_; }
    const std::string& Failure() const { return failure_; }

private:
    std::string image_;
    Elf* elf_ = nullptr;
    Dwarf* dwarf_ = nullptr;
    std::string failure_;
};
