// One definition of each thing that a library's objects share by name: runs
// as the linker's launcher and starts the link only where the objects hold one
// definition of each. README.md beside this says what it judges, and how.
#include "Diagnostics.h"
#include "Judging.h"
#include "Link.h"
#include "Objects.h"
#include "Paths.h"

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

std::optional<Judges> JudgesNamed(const char* name)
{
    if (std::strcmp(name, "places") == 0) {
        return Judges::Places;
    }
    if (std::strcmp(name, "all") == 0) {
        return Judges::All;
    }
    return std::nullopt;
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

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Judges> judges = argc < 5 ? std::nullopt : JudgesNamed(argv[3]);
    if (!judges) {
        std::cerr << "usage: " << argv[0] << " <root> <report> places|all <linker> <arguments>...\n";
        return 2;
    }
    elf_version(EV_CURRENT);
    Paths paths(argv[1]);
    Findings findings;
    ObjectReader reader(findings, paths);
    bool read = true;
    for (const std::string& input : LinkInputs(std::vector<std::string>(argv + 5, argv + argc))) {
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
    std::vector<Problem> problems = Unjudged(findings, *judges);
    for (Problem& clash : Clashes(findings)) {
        problems.push_back(std::move(clash));
    }
    if (!problems.empty()) {
        Report(problems, std::cerr);
        return 1;
    }
    const std::string summary = Summary(findings);
    std::cout << summary << std::endl;
    std::ofstream(argv[2]) << summary << '\n';
    execvp(argv[4], argv + 4);
    std::cerr << argv[0] << ": cannot start " << argv[4] << ": " << std::strerror(errno) << '\n';
    return 2;
}
