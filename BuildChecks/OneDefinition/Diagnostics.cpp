//===- Diagnostics.cpp - How each problem is said ---------------------------===//

#include "Diagnostics.h"

#include <algorithm>
#include <ostream>

// Names keep the order they are given in, and an empty list gives an empty string.
std::string Listed(const std::vector<std::string>& names)
{
    constexpr std::size_t kNamed = 3;
    std::string text;
    for (std::size_t at = 0; at < names.size(); ++at) {
        // The cut is made only when at least two names would be left out, so the text never ends
        // in "1 others": four names are all written, while five give "A, B, C and 2 others".
        if (at == kNamed && names.size() > kNamed + 1) {
            return text + " and " + std::to_string(names.size() - kNamed) + " others";
        }
        text += (text.empty() ? "" : ", ") + names[at];
    }
    return text;
}

namespace {

// Whether a name is a template's instance or specialisation: its template's
// arguments, not an operator's name, make it one.
bool InstanceName(const std::string& name)
{
    // Works on a copy with the operator names cut out, so that a '<' still left can only open an
    // argument list: "operator<<" leaves nothing, "Box<int>::operator<" leaves "Box<int>::".
    std::string bare = name;
    // Longer spellings come before their prefixes; were "operator<" cut first, "operator<<" would
    // leave a '<' and pass for an instance.
    for (const char* op : {"operator<=>", "operator<<=", "operator<<", "operator<=", "operator<"}) {
        // The search resumes at the same index because erasing moves the rest of the name there.
        for (std::size_t at = bare.find(op); at != std::string::npos; at = bare.find(op, at)) {
            bare.erase(at, std::string(op).size());
        }
    }
    return bare.find('<') != std::string::npos;
}

}  // namespace

std::string PlaceAdvice(const std::string& name)
{
    if (InstanceName(name)) {
        return "A template that is one source's own goes in its unnamed namespace, with its instances; an explicit "
               "specialisation of a shared template is declared in the template's header, before any source uses "
               "it, and defined once.";
    }
    return "Each source's own helpers, types and constants go in its unnamed namespace (namespace { ... }); what "
           "two sources share is defined once, in a header, the same for every source.";
}

std::string DeclarationAdvice()
{
    return "A function or variable that several sources use is declared once, in a header that the source that "
           "defines it includes too, so that the compiler holds every declaration to the definition.";
}

std::string OwnAdvice(const std::string& name, bool headerConstant, bool other)
{
    std::string advice;
    if (headerConstant) {
        advice = "A header's constant at namespace scope (`constexpr` or `const`) is each including source's own; "
                 "declared `inline constexpr`, it is one for all.";
    }
    // Both flags may be set, and the two pieces of advice are then joined by a space; with neither
    // set the result stays empty, which Report leaves out.
    if (other) {
        advice += std::string(advice.empty() ? "" : " ") +
                  "A definition that several sources share uses only what they share: what it calls or reads is "
                  "declared in a header, outside any unnamed namespace and without `static`, and defined once.";
        if (!InstanceName(name)) {
            advice += " Where the definition is one source's helper, it goes in that source's unnamed namespace "
                      "instead.";
        }
    }
    return advice;
}

std::string Formatted(const Place& place)
{
    return place.line != 0 ? place.file + ':' + std::to_string(place.line) : place.file;
}

std::string Formatted(const Diagnostic& diagnostic)
{
    return Formatted(diagnostic.place) + (diagnostic.severity == Severity::Error ? ": error: " : ": note: ") +
           diagnostic.text;
}

void Report(const std::vector<Problem>& problems, std::ostream& out)
{
    // Distinct advice in the order first met, held back until every diagnostic is printed.
    std::vector<std::string> advice;
    for (const Problem& problem : problems) {
        for (const Diagnostic& diagnostic : problem.diagnostics) {
            out << Formatted(diagnostic) << '\n';
        }
        // Advice is compared by its whole text, so problems share one line only where their
        // wording is identical.
        if (!problem.advice.empty() && std::find(advice.begin(), advice.end(), problem.advice) == advice.end()) {
            advice.push_back(problem.advice);
        }
    }
    for (const std::string& words : advice) {
        out << words << '\n';
    }
}
