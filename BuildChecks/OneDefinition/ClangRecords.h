//===- ClangRecords.h - clang's front end: what each object's source recorded ===//
//
// The front end of clang's builds: what the records of a link's objects
// (RecordFormat.h) say, as the model of copies (Model.h) that the one
// reporter (Comparing) judges.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Diagnostics.h"
#include "Model.h"
#include "Paths.h"

#include <string>
#include <utility>
#include <vector>

// Reads the record of each object that the link is given, and of each member
// of an archive that it is given (found by the output that its recorded
// command line names). Whatever holds no record, or cannot be read, is a
// problem in the result.
Copies CopiesOfRecords(const std::vector<std::string>& inputs, Paths& paths);

// What the record of one definition says in detail, read again from its
// record: its layout's lines, its tokens with their places, and the entities
// that it uses.
struct RecordedDetail {
    std::vector<std::string> layout;
    std::vector<std::pair<std::string, Place>> tokens;
    // A macro that the definition's lines expand: its tokens' first index
    // among `tokens` and how many (none where it expands to nothing).
    struct Expansion {
        std::string macro;
        std::size_t first = 0, count = 0;
        Place place;  // of its name
    };
    std::vector<Expansion> expansions;
    std::vector<std::string> shared;  // "calls `F(long)`", in order
    // Each as recorded whole, with how it is used and its key: where two
    // entities' names are alike, what tells them apart.
    std::vector<std::string> sharedWhole;
};
RecordedDetail ReadDetail(const Copies& link, const Copy& copy, Paths& paths);
