//===- Main.cpp - One definition of each thing that a link's objects share -===//
//
// Runs as the linker's launcher and starts the link only where the objects
// hold one definition of each thing. README.md beside this says what it
// judges, and how.
//
//===----------------------------------------------------------------------===//
#include "ClangRecords.h"
#include "Comparing.h"
#include "Diagnostics.h"
#include "GccObjects.h"
#include "Link.h"
#include "Paths.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Where the facts of a build come from: the places in gcc's objects (every
// build with gcc), or the records that clang's compiles leave beside the
// objects (the build with clang).
enum class FrontEnd { GccObjects, ClangRecords };

// What the program is told, read once.
struct Options {
    std::string root;    // paths under it are named relative to it
    std::string report;  // gets the line that says what was judged
    FrontEnd frontEnd = FrontEnd::GccObjects;
    std::vector<std::string> link;  // the linker and its arguments, the inputs among them
};

std::optional<Options> ReadOptions(int argc, char** argv)
{
    if (argc < 5) {
        return std::nullopt;
    }
    Options options{argv[1], argv[2], FrontEnd::GccObjects, std::vector<std::string>(argv + 4, argv + argc)};
    if (std::strcmp(argv[3], "records") == 0) {
        options.frontEnd = FrontEnd::ClangRecords;
    } else if (std::strcmp(argv[3], "places") != 0) {
        return std::nullopt;
    }
    return options;
}

// The line that says what was judged, and by what (without its cost).
std::string Summary(FrontEnd frontEnd, const Copies& copies, const Judged& judged)
{
    std::ostringstream text;
    text << "judged in " << copies.objects.size() << " objects: ";
    if (frontEnd == FrontEnd::GccObjects) {
        text << copies.definitions.size()
             << " symbols, by their places and a variable's size only (not their code, types or what they refer to)";
        return text.str();
    }
    text << copies.definitions.size() << " definitions recorded, the " << judged.shared
         << " that several objects share by their places, types, layouts, tokens and what they refer to";
    if (judged.untokened != 0) {
        text << " (" << judged.untokened
             << " of them without their tokens in some copies, which read them from a precompiled header)";
    }
    text << "; not judged: " << copies.unjudged
         << " definitions in the system's headers that neither use the sources' types nor "
            "refer to an entity of a source's own";
    return text.str();
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: " << argv[0] << " <root> <report> places|records <linker> <arguments>...\n";
        return 2;
    }
    Paths paths(options->root);
    const std::vector<std::string> inputs = LinkInputs({options->link.begin() + 1, options->link.end()});
    // (Kept to the end: the link replaces this process, so freeing the copies
    // first is time spent for nothing.)
    const Copies copies =
        options->frontEnd == FrontEnd::ClangRecords ? CopiesOfRecords(inputs, paths) : CopiesOfObjects(inputs, paths);
    Judged judged = JudgeCopies(copies, paths);
    std::vector<Problem> problems = copies.unreadable;
    problems.insert(problems.end(),
                    std::make_move_iterator(judged.problems.begin()),
                    std::make_move_iterator(judged.problems.end()));
    if (copies.objects.empty() && problems.empty()) {
        problems.emplace_back(Diagnostic{{argv[0]}, Severity::Error, "nothing judged: the link is given no object"});
    }
    if (!problems.empty()) {
        Report(problems, std::cerr);
        return 1;
    }
    char cost[32];
    std::snprintf(cost, sizeof cost, " (%.2f s CPU)", static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
    const std::string summary = Summary(options->frontEnd, copies, judged) + cost;
    std::cout << summary << std::endl;
    std::ofstream(options->report) << summary << '\n';
    execvp(options->link.front().c_str(), argv + 4);
    Report({Problem(Diagnostic{
               {argv[0]}, Severity::Error, "cannot start " + options->link.front() + ": " + std::strerror(errno)})},
           std::cerr);
    return 2;
}
