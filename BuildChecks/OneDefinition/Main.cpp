// One definition of each thing that a library's objects share by name: runs
// as the linker's launcher and starts the link only where the objects hold one
// definition of each. README.md beside this says what it judges, and how.
#include "Comparing.h"
#include "Diagnostics.h"
#include "Judging.h"
#include "Link.h"
#include "Objects.h"
#include "Paths.h"
#include "Records.h"

#include <gelf.h>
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
    std::vector<std::string> link;  // the linker and its arguments
};

std::optional<Options> ReadOptions(int argc, char** argv)
{
    if (argc < 5) {
        return std::nullopt;
    }
    Options options{argv[1], argv[2], Judges::Places, std::vector<std::string>(argv + 4, argv + argc)};
    if (std::strcmp(argv[3], "all") == 0) {
        options.judges = Judges::All;
    } else if (std::strcmp(argv[3], "records") == 0) {
        options.judges = Judges::Records;
    } else if (std::strcmp(argv[3], "places") != 0) {
        return std::nullopt;
    }
    return options;
}

double CpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

// What was judged, in one line.
std::string Summary(const Findings& findings)
{
    const auto count = [&](auto judged) {
        return std::count_if(findings.objects.begin(), findings.objects.end(), judged);
    };
    const auto unoptimised = count([](const Object& o) { return o.optimisation == Optimisation::Unoptimised; });
    const auto describing = count([](const Object& o) { return o.describesTypes; });
    const auto several = std::count_if(
        findings.symbols.begin(), findings.symbols.end(), [](const auto& symbol) { return symbol.second.size() > 1; });
    std::ostringstream text;
    text << "one definition of each name in " << findings.objects.size() << " objects: " << findings.symbols.size()
         << " symbols by their places";
    if (unoptimised > 0) {
        text << ", the " << several
             << " that several objects define by their bytes, initialisers and exception tables too (in the "
             << unoptimised << " unoptimised objects)";
    } else {
        text << " (not by their bytes: the objects are optimised)";
    }
    if (describing > 0) {
        text << "; " << findings.types.size() << " types by their places and members (in the " << describing
             << " objects that describe them)";
    } else {
        text << "; no type (the objects do not describe them)";
    }
    char cost[32];
    std::snprintf(cost, sizeof cost, " (%.2f s CPU)", CpuSeconds());
    return text.str() + cost;
}

// What was judged of the records, in one line.
std::string RecordsSummary(const RecordedLink& link, const Judged& judged)
{
    std::ostringstream text;
    text << "one definition of each name in " << link.objects.size() << " objects: " << link.definitions.size()
         << " definitions recorded, the " << judged.shared
         << " that several objects share by their places, types, layouts, tokens and what they refer to";
    char cost[32];
    std::snprintf(cost, sizeof cost, " (%.2f s CPU)", CpuSeconds());
    return text.str() + cost;
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: " << argv[0] << " <root> <report> places|all|records <linker> <arguments>...\n";
        return 2;
    }
    Paths paths(options->root);
    const std::vector<std::string> inputs = LinkInputs(options->link);
    std::string summary;
    if (options->judges == Judges::Records) {
        const RecordedLink link = ReadRecords(inputs, paths);
        Judged judged = JudgeRecords(link, paths);
        std::vector<Problem> problems = link.unreadable;
        for (Problem& clash : judged.problems) {
            problems.push_back(std::move(clash));
        }
        if (link.objects.empty() && problems.empty()) {
            problems.emplace_back(Diagnostic{{}, Severity::Error, "nothing judged: the link is given no object"});
        }
        if (!problems.empty()) {
            Report(problems, std::cerr);
            return 1;
        }
        summary = RecordsSummary(link, judged);
    } else {
        elf_version(EV_CURRENT);
        Findings findings;
        ObjectReader reader(findings, paths);
        bool read = true;
        for (const std::string& input : inputs) {
            if (Linkable(input)) {
                read = reader.Read(input) && read;
            }
        }
        if (!read || !reader.JudgeStrongCopies()) {
            return 2;
        }
        if (!reader.Describe(ToDescribe(findings))) {
            return 2;
        }
        std::vector<Problem> problems = Unjudged(findings, options->judges);
        for (Problem& clash : Clashes(findings)) {
            problems.push_back(std::move(clash));
        }
        if (!problems.empty()) {
            Report(problems, std::cerr);
            return 1;
        }
        summary = Summary(findings);
    }
    std::cout << summary << std::endl;
    std::ofstream(options->report) << summary << '\n';
    execvp(options->link.front().c_str(), argv + 4);
    std::cerr << argv[0] << ": cannot start " << options->link.front() << ": " << std::strerror(errno) << '\n';
    return 2;
}
