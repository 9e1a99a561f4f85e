// One definition of each thing that a library's objects share by name, judged
// by what the compiler wrote into them.
//
// Two objects may each define a symbol of one name: an inline function, a
// template's instance, a member of a class defined in a header, a variable
// declared inline. The linker keeps one of the copies, and every caller runs
// it. That is sound only where the copies are one definition. A helper that
// two sources each define with external linkage, a struct that two sources
// each define with their own members, or a header function whose body a macro
// of each source sets, is two definitions under one name; the linker keeps
// one silently, and the other source's code runs over the wrong body or the
// wrong layout.
//
// This runs as the linker's launcher: it reads every object and every archive
// that the link command gives the linker, judges them, and starts the link
// only where they hold one definition of each thing. From each object's
// symbols, sections and debug information it takes
//  - the place (file and line, one file however its path is spelled) where
//    each function and variable with external linkage is defined: a function's
//    description in the debug information (line tables, -g1, carry it), not
//    the line of its first instruction, which the optimiser may take from an
//    inlined callee;
//  - each data symbol's size;
//  - where the object describes types (full debug information, -g, in its
//    compilation unit or in type units): each type with linkage, its place,
//    its size, and its members (names, types, offsets), bases, virtual
//    functions and enumerators. A type whose name holds a source's own type
//    (one in an unnamed namespace or local to a function), such as
//    std::optional<Row> of a source's own Row, is that source's own, and so
//    is a type of no name; one named by a typedef has that name;
//  - where the object is unoptimised (its compiler's record of its options,
//    in the debug information, says so): the code and data bytes of each
//    function and variable that other objects may define too (a weak symbol;
//    a strong one where another object defines its name, as a header
//    function that one source compiles as the one definition), with what
//    each relocation refers to: a symbol by its name, the object's own
//    data (a string, a constant, the sanitizers' records) by what it holds,
//    a file's name in it however the source spelled its path, a type of no
//    name without the number that each unit gives it. Unoptimised copies of
//    one definition are byte for byte the same so (where gcc compiles with
//    -fnon-call-exceptions: cmake/OneDefinition.cmake says why); an
//    optimiser's copies differ with what it inlined in each object. And
//    what a copy is beyond its bytes: what such a function does where a call
//    in it throws (its entry in the exception frames, with its personality
//    routine and its table of what it catches and cleans up), and the code
//    that initialises such a variable with a guard (an inline variable, a
//    class template's static member, a variable template, whose initialiser
//    is not a constant), which gcc puts in each source's own function that
//    initialises its variables, under the guard that the copies share; read
//    as code, but for where that function's frame holds what it uses, which
//    differs with what else the source initialises.
// It stops where one name is defined at two places, with two sizes, with two
// descriptions of its members, with two bodies, with two initialisers, or
// with two ways of handling an exception; and at an object that holds gcc's
// intermediate code alone (-flto without -ffat-lto-objects), in which there
// is nothing to judge.
//
// Run as: OneDefinition <root> <report> <judges> <linker> <arguments>...
//   <root>: paths under it are named relative to it;
//   <report>: the file that gets the line saying what was judged;
//   <judges>: "places", or "all": then every object must describe its types
//     and be unoptimised, or the link stops naming those that are not.
// Exit status 1 names each problem on the standard error, as a compiler names
// an error; 2 where an input cannot be read; otherwise the linker's.
//
// Its parts: Link (what the link is given), Objects (each object's symbols
// and units), TypeUnits (an object's type units, gathered to be read), Types
// (what a unit describes), Bytes (a copy's code and data), Frames (its
// exception tables), Initialisers (the code that initialises a variable with
// a guard; Instructions reads x86-64 code), Judging (which
// definitions differ, and how), Diagnostics (how each problem is said).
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
