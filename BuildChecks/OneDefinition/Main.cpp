//===- Main.cpp - One definition of each thing that a link's objects share -===//
//
// Runs as the linker's launcher and starts the link only where the objects
// hold one definition of each thing. README.md beside this says what it
// judges, and how.
//
//===----------------------------------------------------------------------===//
#include "Comparing.h"
#include "Diagnostics.h"
#include "Judging.h"
#include "Link.h"
#include "Objects.h"
#include "Paths.h"
#include "Records.h"

#include <libelf.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// What the program is told, read once.
struct Options {
    std::string root;    // paths under it are named relative to it
    std::string report;  // gets the line that says what was judged
    Judges judges = Judges::Places;
    std::vector<std::string> link;  // the linker and its arguments, the inputs among them
};

std::optional<Options> ReadOptions(int argc, char** argv)
{
    if (argc < 5) {
        return std::nullopt;
    }
    Options options{argv[1], argv[2], Judges::Places, std::vector<std::string>(argv + 4, argv + argc)};
    if (std::strcmp(argv[3], "records") == 0) {
        options.judges = Judges::Records;
    } else if (std::strcmp(argv[3], "places") != 0) {
        return std::nullopt;
    }
    return options;
}

// What was made of the link: the problems, each named (what could not be
// read, then each clash), whether any object was judged, and what was
// judged, in one line (without its cost).
struct Judgement {
    std::vector<Problem> problems;
    bool judgedAny = false;
    std::string judged;
};

// The one reporter's judgement of a front end's copies.
Judgement Judge(const Copies& copies, Paths& paths, Judged& judged)
{
    judged = JudgeCopies(copies, paths);
    Judgement judgement{copies.unreadable, !copies.objects.empty(), {}};
    for (Problem& clash : judged.problems) {
        judgement.problems.push_back(std::move(clash));
    }
    return judgement;
}

// With clang: the records that its compiles left beside the objects, read
// into `copies` (which the caller keeps: the link replaces this process, so
// freeing them first is time spent for nothing).
Judgement FromRecords(const std::vector<std::string>& inputs, Paths& paths, Copies& copies)
{
    copies = ReadRecords(inputs, paths);
    Judged judged;
    Judgement judgement = Judge(copies, paths, judged);
    std::size_t unjudged = 0;
    for (const CopiedObject& object : copies.objects) {
        unjudged += object.unjudged;
    }
    std::ostringstream text;
    text << "judged in " << copies.objects.size() << " objects: " << copies.definitions.size()
         << " definitions recorded, the " << judged.shared
         << " that several objects share by their places, types, layouts, tokens and what they refer to";
    if (judged.untokened != 0) {
        text << " (" << judged.untokened
             << " of them without their tokens in some copies, which read them from a precompiled header)";
    }
    text << "; not judged: " << unjudged
         << " copies of definitions in the system's headers that neither use the sources' types nor "
            "refer to an entity of a source's own";
    judgement.judged = text.str();
    return judgement;
}

// With gcc: the places in its objects' line tables.
Judgement FromPlaces(const std::vector<std::string>& inputs, Paths& paths)
{
    elf_version(EV_CURRENT);
    Findings findings;
    ObjectReader reader(findings, paths);
    for (const std::string& input : inputs) {
        if (Linkable(input)) {
            reader.Read(input);
        } else if (!Shared(input)) {
            findings.unreadable.push_back(
                {{paths.Named(input)}, Severity::Error, "the input is neither an ELF object nor an archive"});
        }
    }
    Judged judged;
    Judgement judgement = Judge(CopiesOfPlaces(findings), paths, judged);
    std::ostringstream text;
    text << "judged in " << findings.objects.size() << " objects: " << findings.symbols.size()
         << " symbols, by their places and a variable's size only (not their code, types or what they refer to)";
    judgement.judged = text.str();
    return judgement;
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
    Copies copies;
    Judgement judgement =
        options->judges == Judges::Records ? FromRecords(inputs, paths, copies) : FromPlaces(inputs, paths);
    if (!judgement.judgedAny && judgement.problems.empty()) {
        judgement.problems.emplace_back(
            Diagnostic{{argv[0]}, Severity::Error, "nothing judged: the link is given no object"});
    }
    if (!judgement.problems.empty()) {
        Report(judgement.problems, std::cerr);
        return 1;
    }
    char cost[32];
    std::snprintf(cost, sizeof cost, " (%.2f s CPU)", static_cast<double>(std::clock()) / CLOCKS_PER_SEC);
    const std::string summary = judgement.judged + cost;
    std::cout << summary << std::endl;
    std::ofstream(options->report) << summary << '\n';
    execvp(options->link.front().c_str(), argv + 4);
    Report({Problem(Diagnostic{
               {argv[0]}, Severity::Error, "cannot start " + options->link.front() + ": " + std::strerror(errno)})},
           std::cerr);
    return 2;
}
