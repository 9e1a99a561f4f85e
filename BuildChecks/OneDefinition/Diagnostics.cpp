#include "Diagnostics.h"

#include <algorithm>
#include <ostream>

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
    for (const Problem& problem : problems) {
        for (const Diagnostic& diagnostic : problem.diagnostics) {
            out << Formatted(diagnostic) << '\n';
        }
    }
    if (std::any_of(problems.begin(), problems.end(), [](const Problem& p) { return p.clash; })) {
        out << "Each source's own helpers, types and constants go in its unnamed namespace (namespace { ... }); "
               "what two sources share is defined once, in a header, the same for every source.\n";
    }
}
