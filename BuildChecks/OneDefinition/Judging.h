//===- Judging.h - Which names gcc's objects define as two things ---------===//
#pragma once

#include "Definitions.h"
#include "Diagnostics.h"
#include "Paths.h"

#include <vector>

// The inputs that cannot be judged, each named.
std::vector<Problem> Unjudged(const Findings& findings);

// The names that the objects define at two places or with two sizes, each as
// a problem named at every place that defines it.
std::vector<Problem> Clashes(const Findings& findings, Paths& paths);
