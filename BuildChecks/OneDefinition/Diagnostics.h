//===- Diagnostics.h - How each problem is said ---------------------------===//
//
// What the check says of the objects it judged, as a compiler says it: an
// error at a place, with notes at the places that bear on it.
//
//===----------------------------------------------------------------------===//
#pragma once

#include <iosfwd>
#include <string>
#include <utility>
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
    std::string advice;  // how such a problem is mended, said once after every problem; empty where none fits

    Problem() = default;
    explicit Problem(Diagnostic error) : diagnostics{std::move(error)} {}
};

// Names in a sentence: a few, then how many others ("A, B, C and 242
// others"): a framework header's clash is brought by hundreds of sources.
std::string Listed(const std::vector<std::string>& names);

// How a name that two places define is mended: a template's instance or
// specialisation is one for every source, declared with its template; a
// source's own helper goes in its unnamed namespace.
std::string PlaceAdvice(const std::string& name);

// How a shared definition that uses an entity of a source's own is mended:
// a header's constant (`headerConstant`) is declared `inline constexpr`;
// anything else (`other`) is declared in a header for all; and the shared
// definition, where it is no template's instance or specialisation, may be
// the source's own instead.
std::string OwnAdvice(const std::string& name, bool headerConstant, bool other);

// How an entity that a source declares with another type than its
// definition's is mended.
std::string DeclarationAdvice();

// "file:line", as a place is named.
std::string Formatted(const Place& place);

// "file:line: error: text", as every diagnostic is printed.
std::string Formatted(const Diagnostic& diagnostic);

// Prints each problem, then each way to mend them, once.
void Report(const std::vector<Problem>& problems, std::ostream& out);
