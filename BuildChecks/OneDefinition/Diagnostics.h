// What the check says of the objects it judged, as a compiler says it: an
// error at a place, with notes at the places that bear on it.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

// A file and a line; an empty file where nothing says, no line where the
// whole file is meant.
struct Place {
    std::string file;
    unsigned long line = 0;

    bool operator==(const Place&) const = default;
};

enum class Severity { Error, Note };

struct Diagnostic {
    Place place;  // a file without a line where the problem is the whole file's
    Severity severity = Severity::Error;
    std::string text;

    bool operator==(const Diagnostic&) const = default;
};

// One problem: its error first, then its notes.
struct Problem {
    std::vector<Diagnostic> diagnostics;
    bool clash = false;  // two definitions of one name (not an input that cannot be judged)
};

// "file:line", as a place is named.
std::string Formatted(const Place& place);

// "file:line: error: text", as every diagnostic is printed.
std::string Formatted(const Diagnostic& diagnostic);

// Prints each problem, and where any is a clash, how one is mended.
void Report(const std::vector<Problem>& problems, std::ostream& out);
