//===- Facts.h - What is known of a definition, as values ------------------===//
//
// The facts that the plugin records of a definition and that the check
// compares, each an enumeration: a record names each value by a word
// (RecordFormat.h), the model (Model.h) holds the values, and only the
// reporter (Comparing) says them in words for the reader of its report.
//
//===----------------------------------------------------------------------===//
#pragma once

#include <cstdint>

// What a definition is (unknown where the objects do not say: gcc's).
enum class Kind : std::uint8_t { Unknown, Class, Enumeration, Concept, Function, Variable };

// How a variable is defined: `inline`, as a static data member, or plainly
// (none where it is no variable, or the objects do not say).
enum class Storage : std::uint8_t { None, Inline, Member, Plain };

// How a definition uses an entity that it refers to.
enum class Use : std::uint8_t { Calls, TakesAddress, Uses, Names };

// What an entity that a definition refers to is.
// (A class template, by the type that its deduction guides make.)
enum class Entity : std::uint8_t {
    Function,
    Variable,
    Member,
    Enumeration,
    Typedef,
    Alias,
    Enumerator,
    Type,
    ClassTemplate
};

// Where an entity of a source's own is declared: in the source, in a header,
// or in a header as a constant at namespace scope (`constexpr` or `const`).
enum class DeclaredIn : std::uint8_t { Source, Header, HeaderConstant };

// A part of a class's or an enumeration's layout.
enum class Part : std::uint8_t { Size, Base, Member, BitField, Underlying, Enumerator };

// What a shared entity that a definition refers to is to it: a constant of
// the source's own that it reads (not odr-used) by its value, a name
// without linkage by what it means (a typedef's type, an enumerator's
// value), or another entity by its key.
enum class Refers : std::uint8_t { Value, Means, Shared };

// What the declaration of a function or variable that a definition uses
// says that changes the user's code: that a function does not return or
// throws nothing, a default argument, an attribute, that each thread has
// its own variable, and the type that it gives the entity.
enum class Said : std::uint8_t { NoReturn, NoExcept, DefaultArgument, Attribute, ThreadLocal, Type };

// What a template's parameter is: a type, a value (of a type) or a template.
enum class Parameter : std::uint8_t { Type, Value, Template };

// The signedness of a type whose sign a compile's options set (`char`'s,
// -funsigned-char; `wchar_t`'s, -fshort-wchar), or none where a definition
// does not read the type.
enum class Sign : std::uint8_t { Unread, Signed, Unsigned };

// What a definition's `u8` text is: of `char8_t` (C++20, -fchar8_t) or of
// `char` (C++17), or none where it has none.
enum class U8Text : std::uint8_t { Unread, OfChar8, OfChar };
