//===- Comparing.h - Which definitions break the rule, and how -----------===//
//
// The one reporter, for the model (Model.h) that either front end makes: a
// definition that several objects hold is one definition where every copy
// is at one place, of one size, with one type, alignment and layout, the
// same tokens, referring to the same entities, and to none that is one
// source's own (a constant not odr-used, compared by its value, apart), in
// so far as the copies say. The first way in which copies differ is the
// clash, said once, as a compiler says an error, with notes.
//
//===----------------------------------------------------------------------===//
#pragma once

#include "Diagnostics.h"
#include "Model.h"
#include "Paths.h"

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
Judged JudgeCopies(const Copies& link, Paths& paths);
