// Judges what the objects define: the names that are defined as two things,
// each as a problem named at every place that defines it.
#pragma once

#include "Definitions.h"
#include "Diagnostics.h"

#include <utility>
#include <vector>

// The inputs that cannot be judged as the build judges: those that could not
// be read, and in a build that judges all, the objects that do not describe
// their types or are optimised.
std::vector<Problem> Unjudged(const Findings& findings, Judges judges);

// The copies that tell a name's definitions apart by their code or data or
// by their exception handling, which nothing describes yet: each is to be
// described (ObjectReader::Describe) before Clashes says how they differ.
std::vector<std::pair<const Definition*, Difference>> ToDescribe(const Findings& findings);

// The names that the objects define as two things.
std::vector<Problem> Clashes(const Findings& findings);
