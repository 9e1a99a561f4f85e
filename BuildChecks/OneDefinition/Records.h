//===- Records.h - The definitions that each object's source recorded -----===//
//
// What the records of a link's objects (RecordFormat.h) say, read for the
// check.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Diagnostics.h"
#include "Paths.h"
#include "RecordFormat.h"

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
