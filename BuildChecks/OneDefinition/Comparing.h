//===- Comparing.h - Which recorded definitions break the rule, and how ---===//
//
// A definition that several objects record is one definition where every
// copy is at one place, with one type, alignment and layout, the same tokens,
// referring to the same entities, and to none that is one source's own (a
// constant not odr-used, compared by its value, apart).
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Diagnostics.h"
#include "Paths.h"
#include "Records.h"

#include <cstddef>
#include <vector>

struct Judged {
    std::size_t shared = 0;  // definitions that several objects hold
    // of those, definitions whose tokens some copies did not record (read
    // from a precompiled header): compared by the rest
    std::size_t untokened = 0;
    std::vector<Problem> problems;
};

// Each definition that breaks the rule, once, as a compiler names an error,
// with notes that say how its copies differ.
Judged JudgeRecords(const RecordedLink& link, Paths& paths);
