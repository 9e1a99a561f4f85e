//===- Model.h - The copies of each definition that a link's objects hold -===//
//
// What either front end makes of a link (ClangRecords for the records of
// clang's compiles, GccObjects for the places in gcc's objects) for the one
// reporter (Comparing): each object, and each definition's copies with the
// facts that the front end knows of them, as values (Facts.h), never as
// words: only the reporter words them. A size, a layout or tokens that a copy
// lacks (0 or none) are not compared; a type, an alignment and a storage are
// compared as recorded, where none is one value like any other.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Diagnostics.h"
#include "Facts.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

// An entity of its source's own that a copy uses: one clash whoever uses it.
struct Own {
    Use use = Use::Uses;
    Entity entity = Entity::Function;
    std::string name{};
    DeclaredIn declared = DeclaredIn::Source;

    // (One entity, however each source declares it.)
    bool operator==(const Own& other) const { return use == other.use && entity == other.entity && name == other.name; }
};

// A part of a class's or an enumeration's layout.
struct LayoutPart {
    Part part = Part::Size;
    std::string name{};                 // a member's, a bit-field's, an enumerator's
    std::string type{};                 // a base's, a member's, a bit-field's, the underlying one's
    std::string value{};                // an enumerator's
    std::uint64_t offset = 0;           // a base's or a member's, in bytes; a bit-field's, in bits
    std::uint64_t width = 0;            // a bit-field's, in bits
    std::uint64_t size = 0, align = 0;  // the class's, in bytes

    bool operator==(const LayoutPart&) const = default;
};

// A token after the preprocessor, at its line.
struct Token {
    std::string text{};
    Place place;

    // (The same token at another line is the same.)
    bool operator==(const Token& other) const { return text == other.text; }
};

// What a function's or variable's declaration says that changes its
// user's code.
struct Declared {
    Said said = Said::NoReturn;
    unsigned argument = 0;  // a default argument's, from 1
    std::string value{};    // and its value; an attribute; a type

    bool operator==(const Declared&) const = default;
};

// A template's parameter, as its list gives it.
struct TemplateParameter {
    unsigned index = 0;  // from 1
    Parameter parameter = Parameter::Type;
    std::string name{};
    bool pack = false;
    std::string type{};       // a value's
    std::string defaultTo{};  // its default argument; empty where none

    bool operator==(const TemplateParameter&) const = default;
};

// An entity that a copy refers to (not one of its source's own), as it is
// compared: a constant by its name and value, a name without linkage by what
// it means, another entity by its key and what its declaration says.
struct Reference {
    Refers refers = Refers::Shared;
    Use use = Use::Uses;               // a shared entity's
    Entity entity = Entity::Function;  // a name's without linkage, a shared entity's
    std::string name{};
    std::string meaning{};  // a constant's value; a typedef's or alias's type, an enumerator's value; a shared key
    std::vector<Declared> declared{};  // a shared function's

    bool operator==(const Reference& other) const
    {
        if (refers != other.refers || meaning != other.meaning) {
            return false;
        }
        switch (refers) {
        case Refers::Value:
            return name == other.name;
        case Refers::Means:
            return entity == other.entity && name == other.name;
        case Refers::Shared:
            return use == other.use && declared == other.declared;
        }
        return false;
    }
};

// A macro that a definition's own lines expand: its tokens' first index
// among the definition's and how many (none where it expands to nothing).
struct Expansion {
    std::string macro{};
    std::size_t first = 0, count = 0;
    Place place;  // of its name
};

// What a copy's notes say, in order: its layout, its tokens (with the macros
// that its lines expand) and what it refers to. A front end gives it to the
// copies of a definition that differ in one of those.
struct Detail {
    std::vector<LayoutPart> layout{};
    std::vector<Token> tokens{};
    std::vector<Expansion> expansions{};
    std::vector<Reference> references{};
    std::vector<std::string> types{};  // that it names, as the language reads them
    std::vector<TemplateParameter> parameters{};
};

// What a compile's options made of the types whose meaning they set, as a
// definition reads them (each unread where it does not): the signedness of
// `char`, whether `u8` text is of `char8_t` or of `char`, and the sizes of
// `wchar_t` and `long double`.
struct TypeMeanings {
    Sign plainChar = Sign::Unread;
    U8Text u8Text = U8Text::Unread;
    Sign wideChar = Sign::Unread;
    std::uint8_t wideCharBytes = 0;         // unread where 0
    std::uint8_t longDoubleBytes = 0;       // unread where 0
    std::uint16_t longDoublePrecision = 0;  // bits of its significand

    bool operator==(const TypeMeanings&) const = default;
};

// A copy of one definition, as one or more objects hold it (the same facts
// at the same place): what is compared, each way by a value or a digest.
struct Copy {
    std::vector<std::size_t> objects;  // in Copies::objects, in order
    Kind kind = Kind::Unknown;
    std::string name;
    Place place;                        // where it is named
    bool placed = true;                 // whether the place is its own (not its object's source, for want of one)
    std::optional<std::uint64_t> size;  // a variable's, where its object says
    std::string type;                   // a variable's or function's, as the language reads it
    std::string written;                // and as written
    std::uint64_t align = 0;            // a variable's, in bytes
    Storage storage = Storage::None;    // a variable's
    TypeMeanings meanings;
    std::vector<std::string> floatingPoint;  // the settings that pragmas put in effect ("contract(off)"), in order
    std::uint64_t layout = 0, tokens = 0, shared = 0;  // digests; 0 where not recorded
    std::uint64_t types = 0;                           // of the types that it names, in order
    std::uint64_t parameters = 0;                      // of its template's parameters
    std::uint64_t meaning = 0;                         // of what its tokens mean, however spelt; 0 where not recorded
    std::vector<Own> own;                              // the entities of its source's own that it uses
    std::shared_ptr<const Detail> detail;              // none where its front end gives none
    std::size_t offset = 0, bytes = 0;                 // where its front end reads its facts, for its detail
};

// A function or variable that an object uses and declares, but does not
// define, with the type that its declarations give it: that of its
// definition, whatever object holds it.
struct Declaration {
    std::size_t object = 0;  // in Copies::objects
    std::string name;
    Place place;            // of its first declaration
    std::string type;       // as the language reads it
    bool anyBound = false;  // an array declared without its bound, which the definition gives
};

struct CopiedObject {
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
