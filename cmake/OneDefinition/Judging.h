// Judges what the objects define: the names that are defined as two things,
// each as a problem named at every place that defines it.
#pragma once

#include "Definitions.h"
#include "Diagnostics.h"

#include <vector>

// The inputs that cannot be judged as the build judges: those that could not
// be read, and in a build that judges all, the objects that do not describe
// their types or are optimised.
std::vector<Problem> Unjudged(const Findings& findings, Judges judges);

// The names that the objects define as two things.
std::vector<Problem> Clashes(const Findings& findings);
