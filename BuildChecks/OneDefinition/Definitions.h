//===- Definitions.h - What gcc's objects say of what they define ---------===//
//
// What the check of one definition learns of gcc's objects: where each
// defines each function and variable, and each variable's size.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Diagnostics.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a build judges: the places of what gcc's objects define (every build
// with gcc), or the records that clang's compiles leave beside the objects
// (the build with clang: Records.h).
enum class Judges { Places, Records };

// Where and how one object defines one name.
struct Definition {
    Place place;
    std::optional<std::uint64_t> size;  // a variable's; none for a function
    std::size_t object = 0;
};

struct Object {
    std::string source;  // what the compiler compiled, relative to the root
};

struct Findings {
    std::vector<Object> objects;
    std::map<std::string, std::vector<Definition>> symbols;
    std::vector<Diagnostic> unreadable;  // inputs, or parts of them, that cannot be judged
};
