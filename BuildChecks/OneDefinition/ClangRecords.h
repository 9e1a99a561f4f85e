//===- ClangRecords.h - clang's front end: what each object's source recorded ===//
//
// The front end of clang's builds: what the records of a link's objects
// (RecordFormat.h) say, as the model of copies (Model.h) that the one
// reporter (Comparing) judges.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Model.h"
#include "Paths.h"

#include <string>
#include <vector>

// Reads the record of each object that the link is given, and of each member
// of an archive that it is given (found by the output that its recorded
// command line names). Whatever holds no record, or cannot be read, is a
// problem in the result. The copies of a definition that differ in their
// layouts, tokens or what they refer to carry their detail.
Copies CopiesOfRecords(const std::vector<std::string>& inputs, Paths& paths);
