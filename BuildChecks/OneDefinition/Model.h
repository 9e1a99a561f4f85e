//===- Model.h - The copies of each definition that a link's objects hold -===//
//
// What either front end makes of a link (ClangRecords for the records of
// clang's compiles, GccObjects for the places in gcc's objects) for the one
// reporter (Comparing): each object, and each definition's copies with the
// facts that the front end knows of them. A size, a layout or tokens that a
// copy lacks (0 or none) are not compared; a type, an alignment and a storage
// are compared as recorded, where none is one value like any other.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Diagnostics.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// One object's copy of one definition: what is compared, each way by a value
// or a digest, and (for a record) where in the record it lies, to be read
// again where it clashes.
struct Copy {
    std::size_t object = 0;  // in Copies::objects
    std::string kind;        // class, enumeration, concept, function, variable; empty where not known
    std::string name;
    Place place;                        // where it is named
    bool placed = true;                 // whether the place is its own (not its object's source, for want of one)
    std::optional<std::uint64_t> size;  // a variable's, where its object says
    std::string type;                   // a variable's or function's, as the language reads it
    std::string written;                // and as written
    std::uint64_t align = 0;            // a variable's, in bytes
    std::string storage;                // a variable's: inline, member or plain
    std::uint64_t layout = 0, tokens = 0, shared = 0;  // digests; 0 where not recorded
    std::uint64_t types = 0;                           // of the types that it names, in order
    std::vector<std::string> own;                      // "calls `Helper()`, a function of each source's own"
    // Of those entities of its source's own: whether one is a header's
    // constant at namespace scope, and whether one is anything else.
    bool ownHeaderConstant = false, ownOther = false;
    std::size_t offset = 0;  // of its D line in its object's record
};

// An entity that an object uses and declares, but does not define: a
// function or variable, with the type that its declarations give it, which
// is the type of its definition in whatever object defines it.
struct Declaration {
    std::size_t object = 0;  // in Copies::objects
    std::string name;
    Place place;            // of its first declaration
    std::string type;       // as the language reads it
    bool anyBound = false;  // an array of no bound: the definition's gives it
};

struct CopiedObject {
    std::string record;  // the record's path; empty where there is none
    std::string source;  // relative to the root
};

struct Copies {
    std::vector<CopiedObject> objects;
    std::unordered_map<std::string, std::vector<Copy>> definitions;          // by key
    std::unordered_map<std::string, std::vector<Declaration>> declarations;  // by key
    std::vector<Problem> unreadable;                                         // what was not read, each named
    // Definitions in the system's headers that no object recorded, each
    // counted once however many objects hold it.
    std::size_t unjudged = 0;
};
