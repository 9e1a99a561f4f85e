//===- Records.h - The definitions that each object's source recorded -----===//
//
// A source compiled with the plugin of Plugin/RecordDefinitions.cpp leaves a
// record beside its object (<object>.odr), a line for each fact, its fields
// split by tabs (a field's tab, line end and backslash escaped as \t, \n,
// \\; in a token's field a space too, as \s):
//
//   odr 1                        the format
//   O  <source>                  the source that was compiled
//   D  <key> <kind> <name> <file> <line>
//                                a definition: its key (a USR, one however
//                                many sources define it), what it is, its
//                                name as said, its place
//   T  <type> [<canonical>]      a variable's or function's type as written,
//                                and as the language reads it where that
//                                differs (through a typedef): that is compared
//   A  <bytes>                   a variable's alignment
//   I  inline|member|plain       how a variable is defined
//   S  <bytes> <alignment>       a class's size
//   M  <member>                  a class's base or member, with its type as
//                                the language reads it and its offset (a
//                                bit-field's bits); an enumeration's
//                                underlying type and enumerators' values
//   L  <file> <line>             where the tokens that follow lie
//   K  <token>...                tokens after the preprocessor
//   R  own <use> <what> <name>   an entity of the source's own that it uses
//   R  value <name> <value>      a constant of the source's own, not odr-used
//   R  means <what> <name> <meaning>
//                                a name without linkage that it uses: a
//                                typedef's type, an enumerator's value
//   R  shared <use> <what> <name> <key> [<declared>]
//                                another entity that it uses, by its key; a
//                                function with what the declaration that
//                                the definition sees says that changes the
//                                caller's code (noreturn, noexcept, default
//                                arguments)
//   N  <count>                   definitions in the system's headers that
//                                were not recorded: neither an instance over
//                                the source's types nor referring to an
//                                entity of the source's own
//   E                            the record's end (lines after it are not
//                                the compiler's and are not read here)
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Diagnostics.h"
#include "Paths.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

// One object's record of one definition: what is compared, each way by a
// digest, and where in the record it lies, to be read again where it clashes.
struct RecordedCopy {
    std::size_t object = 0;  // in RecordedLink::objects
    std::string kind;
    std::string name;
    Place place;
    std::string type;                                  // a variable's or function's, as the language reads it
    std::string written;                               // and as written
    std::uint64_t align = 0;                           // a variable's, in bytes
    std::string storage;                               // a variable's: inline, member or plain
    std::uint64_t layout = 0, tokens = 0, shared = 0;  // digests; 0 where not recorded
    std::vector<std::string> own;                      // "calls `Helper()`, a function of each source's own"
    std::size_t offset = 0;                            // of its D line in its object's record
};

struct RecordedObject {
    std::string input;         // the object, or the archive's member, as the link names it
    std::string record;        // the record's path
    std::string source;        // relative to the root
    std::size_t unjudged = 0;  // definitions in the system's headers not recorded
};

struct RecordedLink {
    std::vector<RecordedObject> objects;
    std::unordered_map<std::string, std::vector<RecordedCopy>> definitions;  // by key
    std::vector<Problem> unreadable;                                         // what was not read, each named
};

// Reads the record of each object that the link is given, and of each member
// of an archive that it is given (found by the output that its recorded
// command line names). Whatever holds no record, or cannot be read, is a
// problem in the result.
RecordedLink ReadRecords(const std::vector<std::string>& inputs, Paths& paths);

// What the record of one definition says in detail, read again from its
// record: its layout's lines, its tokens with their places, and the entities
// that it uses.
struct RecordedDetail {
    std::vector<std::string> layout;
    std::vector<std::pair<std::string, Place>> tokens;
    std::vector<std::string> shared;  // "calls `F(long)`", in order
};
RecordedDetail ReadDetail(const RecordedLink& link, const RecordedCopy& copy, Paths& paths);
