//===- Diagnostics.cpp - How each problem is said ---------------------------===//

#include "Diagnostics.h"

#include <algorithm>
#include <ostream>

std::string Listed(const std::vector<std::string>& names)
{
    constexpr std::size_t kNamed = 3;
    std::string text;
    for (std::size_t at = 0; at < names.size(); ++at) {
        if (at == kNamed && names.size() > kNamed + 1) {
            return text + " and " + std::to_string(names.size() - kNamed) + " others";
        }
        text += (text.empty() ? "" : ", ") + names[at];
    }
    return text;
}

std::string PlaceAdvice(const std::string& name)
{
    // A template's arguments, not an operator's name, make a name an
    // instance's.
    std::string bare = name;
    for (const char* op : {"operator<=>", "operator<<=", "operator<<", "operator<=", "operator<"}) {
        for (std::size_t at = bare.find(op); at != std::string::npos; at = bare.find(op, at)) {
            bare.erase(at, std::string(op).size());
        }
    }
    if (bare.find('<') != std::string::npos) {
        return "A template that is one source's own goes in its unnamed namespace, with its instances; an explicit "
               "specialisation of a shared template is declared in the template's header, before any source uses "
               "it, and defined once.";
    }
    return "Each source's own helpers, types and constants go in its unnamed namespace (namespace { ... }); what "
           "two sources share is defined once, in a header, the same for every source.";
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
    std::vector<std::string> advice;
    for (const Problem& problem : problems) {
        for (const Diagnostic& diagnostic : problem.diagnostics) {
            out << Formatted(diagnostic) << '\n';
        }
        if (!problem.advice.empty() && std::find(advice.begin(), advice.end(), problem.advice) == advice.end()) {
            advice.push_back(problem.advice);
        }
    }
    for (const std::string& words : advice) {
        out << words << '\n';
    }
}
