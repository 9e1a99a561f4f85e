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
