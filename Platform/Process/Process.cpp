/*
 * Starts programs with posix_spawn and collects their wait status. Start lets SpawnSetup build the
 * child's signal state and descriptors, spawns the program and puts its pid into a Process. That
 * pid stands for a wait still owed: Wait clears it, and the destructor and move assignment call
 * Wait, so both can block until the child ends. StartDetached takes the pid out of the Process and
 * leaves the wait to a detached thread.
 */
#include "Process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

extern char** environ;

namespace Platform::Process {
namespace {

// posix_spawn's attributes and file actions, released on every path.
struct SpawnSetup {
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_t actions;
    bool attributesReady = false;
    bool actionsReady = false;

    int held = -1;  // our copy of the held descriptor, for the child's dup2

    // The flags tell how far Prepare got: destroying attributes or actions that were not
    // initialised is undefined.
    ~SpawnSetup()
    {
        if (actionsReady) posix_spawn_file_actions_destroy(&actions);
        if (attributesReady) posix_spawnattr_destroy(&attributes);
        if (held >= 0) close(held);
    }

    int Prepare(const StartInfo& info)
    {
        if (int error = posix_spawnattr_init(&attributes)) return error;
        attributesReady = true;
        if (int error = posix_spawn_file_actions_init(&actions)) return error;
        actionsReady = true;

        sigset_t none, all;
        sigemptyset(&none);
        sigfillset(&all);
        if (int error = posix_spawnattr_setsigmask(&attributes, &none)) return error;
        if (int error = posix_spawnattr_setsigdefault(&attributes, &all)) return error;
        // The mask and the set of default signals take effect only with these flags.
        if (int error = posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF))
            return error;

        if (int error = posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0)) return error;
        int keep = 3;
        if (info.heldDescriptor >= 0) {
            // A copy above 3 (close-on-exec) that dup2 gives the child as 3
            // without close-on-exec, whatever number the original has.
            held = fcntl(info.heldDescriptor, F_DUPFD_CLOEXEC, 4);
            if (held < 0) return errno;
            if (int error = posix_spawn_file_actions_adddup2(&actions, held, 3)) return error;
            keep = 4;
        }
        // The child runs the file actions in the order they were added, so this must follow the
        // dup2: closing from 4 up also closes the held copy there.
        if (int error = posix_spawn_file_actions_addclosefrom_np(&actions, keep)) return error;
        if (!info.workingDirectory.empty())
            if (int error = posix_spawn_file_actions_addchdir_np(&actions, info.workingDirectory.c_str())) return error;
        return 0;
    }
};

}  // namespace

Process::Process(Process&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        Wait();
        pid_ = std::exchange(other.pid_, -1);
    }
    return *this;
}

Process::~Process() { Wait(); }

int Process::Wait()
{
    // waitpid takes 0 and -1 to mean a group of children or any child, so an empty object must
    // stop here.
    if (pid_ <= 0) return -1;
    int status = 0;
    pid_t done;
    do {
        done = waitpid(pid_, &status, 0);
    } while (done < 0 && errno == EINTR);
    // Cleared after a failure too, so a second call cannot wait on a number since given to another
    // child.
    pid_ = -1;
    return done < 0 ? -1 : status;
}

int Start(const StartInfo& info, Process& out)
{
    SpawnSetup setup;
    if (int error = setup.Prepare(info)) return error;

    std::vector<std::string> words;
    words.reserve(info.arguments.size() + 1);
    words.push_back(info.program);
    words.insert(words.end(), info.arguments.begin(), info.arguments.end());
    std::vector<char*> argv;
    // argv points into the strings of words, so words must be complete by now and stay unchanged
    // until the spawn.
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = -1;
    int error = posix_spawn(&pid, info.program.c_str(), &setup.actions, &setup.attributes, argv.data(), environ);
    if (error) return error;
    // The assignment waits for a process that out still holds, so Start can block here with the
    // new program already running.
    out = Process();
    out.pid_ = pid;
    return 0;
}

int StartDetached(const StartInfo& info)
{
    Process started;
    if (int error = Start(info, started)) return error;
    // Without the release, the destructor of started would block until the program ends.
    pid_t pid = started.Release();
    try {
        std::thread([pid] {
            int status = 0;
            while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
            }
        }).detach();
    } catch (const std::system_error&) {
        // No thread for the wait: the ended program stays a zombie until this
        // process ends, which is better than blocking the caller.
    }
    return 0;
}

}  // namespace Platform::Process
