//===- GccObjects.h - gcc's front end: what its objects define, and where -===//
//
// The front end of gcc's builds: each function and variable that a link's
// objects define, at the place that the object's line tables give it
// (GccPlaces) and with a variable's size, as the model of copies (Model.h)
// that the one reporter (Comparing) judges.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Model.h"
#include "Paths.h"

#include <string>
#include <vector>

// Reads each input that the link is given (an object, or each member of an
// archive; a shared library holds none of the link's objects): each name's
// definitions as copies, demangled, each at its place (or, where its object
// does not say, named at its object's source and not told apart by place).
// What cannot be read is a problem in the result.
Copies CopiesOfObjects(const std::vector<std::string>& inputs, Paths& paths);
