//===- Judging.h - The copies that gcc's objects hold, for the reporter ---===//
//
// The front end of gcc's builds: what Objects and Places found of each name
// that the objects define (its place and a variable's size), as the model
// of copies (Model.h) that the one reporter (Comparing) judges.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Definitions.h"
#include "Model.h"

// Each name's definitions as copies, demangled, each at its place (or, where
// its object does not say, named at its object's source and not told apart
// by place); the inputs that cannot be judged, each a problem.
Copies CopiesOfPlaces(const Findings& findings);
