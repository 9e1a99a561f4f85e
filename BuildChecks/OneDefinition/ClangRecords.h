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
    std::vector<std::string> shared;       // "calls `F(long)`", in order
    std::vector<std::string> sharedTypes;  // and the type that each one's declaration gives it, if any
    std::vector<std::string> types;        // the types that it names, in order
};
RecordedDetail ReadDetail(const Copies& link, const Copy& copy, Paths& paths);
