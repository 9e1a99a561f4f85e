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

#include <fcntl.h>
#include <malloc.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

// Puts the heap in huge pages where the system gives them on request
// (transparent huge pages, "madvise"): the model of a library's link is
// some tens of megabytes of small allocations, and otherwise each 4 KiB
// page of them costs a fault when it is first touched, a quarter of the
// check's CPU at the message library's link. The heap takes its room at
// once, one range of the program's break, which is advised and kept (the
// run frees nothing before it ends); where the system gives no huge pages,
// the room costs nothing until it is used.
void HeapInHugePages()
{
    constexpr std::uintptr_t kHuge = std::uintptr_t{2} << 20, kRoom = std::uintptr_t{64} << 20;
    // (Blocks up to 32 MiB, the most that mallopt allows, from the break
    // too, which grows by the room, and is never given back before the end.)
    if (mallopt(M_MMAP_THRESHOLD, 32 << 20) == 0 || mallopt(M_TOP_PAD, kRoom) == 0 ||
        mallopt(M_TRIM_THRESHOLD, 2 * kRoom) == 0) {
        return;
    }
    void* const block = std::malloc(kHuge);
    const auto from = reinterpret_cast<std::uintptr_t>(block);
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // (Only where the block is the break's: not where malloc mapped it apart.)
    if (block != nullptr && from < end && end - from >= kRoom) {
        const std::uintptr_t first = (from + kHuge - 1) & ~(kHuge - 1);
        madvise(reinterpret_cast<void*>(first), (end - first) & ~(kHuge - 1), MADV_HUGEPAGE);
    }
    std::free(block);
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

// CPU time, user and system, in seconds.
double Seconds(const rusage& usage)
{
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Runs the link and waits for it: its exit status, as a shell gives it, and
// its CPU time in `cost`; none where it cannot start (errno says why). The
// linker ends with this program (a build that stops it stops the link).
std::optional<int> Link(char** command, rusage& cost)
{
    int failure[2];
    if (pipe2(failure, O_CLOEXEC) != 0) {
        return std::nullopt;
    }
    const pid_t parent = getpid();
    const pid_t linker = fork();
    if (linker < 0) {
        close(failure[0]);
        close(failure[1]);
        return std::nullopt;
    }
    if (linker == 0) {
        close(failure[0]);
        if (prctl(PR_SET_PDEATHSIG, SIGTERM) == 0 && getppid() == parent) {
            execvp(command[0], command);
        }
        const int error = errno;
        (void)!write(failure[1], &error, sizeof error);
        _exit(127);
    }
    close(failure[1]);
    int error = 0;
    ssize_t got = 0;
    while ((got = read(failure[0], &error, sizeof error)) < 0 && errno == EINTR) {
    }
    close(failure[0]);
    int status = 0;
    while (wait4(linker, &status, 0, &cost) < 0 && errno == EINTR) {
    }
    if (got == sizeof error) {
        errno = error;
        return std::nullopt;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

int main(int argc, char** argv)
{
    const std::optional<Options> options = ReadOptions(argc, argv);
    if (!options) {
        std::cerr << "usage: " << argv[0] << " <root> <report> places|records <linker> <arguments>...\n";
        return 2;
    }
    HeapInHugePages();
    Paths paths(options->root);
    const std::vector<std::string> inputs = LinkInputs({options->link.begin() + 1, options->link.end()});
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
    // What the check cost, and what the link that it let run cost, each by
    // its own CPU time.
    rusage own{}, link{};
    getrusage(RUSAGE_SELF, &own);
    const std::optional<int> status = Link(argv + 4, link);
    if (!status) {
        Report({Problem(Diagnostic{
                   {argv[0]}, Severity::Error, "cannot start " + options->link.front() + ": " + std::strerror(errno)})},
               std::cerr);
        return 2;
    }
    char cost[64];
    std::snprintf(cost, sizeof cost, " (%.2f s CPU; the link's own: %.2f s CPU)", Seconds(own), Seconds(link));
    const std::string summary = Summary(options->frontEnd, copies, judged) + cost;
    std::cout << summary << std::endl;
    std::ofstream(options->report) << summary << '\n';
    // (Without freeing the copies, which would cost a third of what judging
    // them did, for nothing.)
    std::_Exit(*status);
}
