#pragma once
// Starting a program as a process of its own and waiting for it to end.
//
// The program is started with posix_spawn, never through a shell: the
// arguments reach it exactly as given. The child inherits nothing that it
// should not: every descriptor above stderr is closed but the one it is meant
// to hold, stdin reads /dev/null, the signal mask is empty and every signal
// has its default action. It gets the caller's environment and the working
// directory that is asked for.
#include <sys/types.h>

#include <string>
#include <vector>

namespace Platform::Process {

struct StartInfo {
    std::string program;                 // full path of the program file
    std::vector<std::string> arguments;  // without the program itself
    std::string workingDirectory;        // empty: the caller's
    // A descriptor of the caller's that the program is to hold as well (a
    // mutex it keeps for as long as it runs); the program has it as its
    // descriptor 3. -1: none.
    int heldDescriptor = -1;
};

class Process {
public:
    Process() = default;
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    // A process that was started and not waited for is waited for here, so
    // that it never stays behind as a zombie.
    ~Process();

    bool Running() const { return pid_ > 0; }
    pid_t Id() const { return pid_; }

    // Waits without a time limit for the process to end; its wait status
    // (as waitpid gives it), or -1 when there is no process to wait for.
    int Wait();
    // Forgets the process without waiting for it; its id.
    pid_t Release()
    {
        pid_t pid = pid_;
        pid_ = -1;
        return pid;
    }

private:
    friend int Start(const StartInfo& info, Process& out);

    pid_t pid_ = -1;
};

// Starts info.program; 0 on success with out holding the process, else an
// errno value (ENOENT for a missing program, EACCES, ...).
int Start(const StartInfo& info, Process& out);

// Starts info.program and leaves it to run on its own: a thread of this
// process waits for its end, so that it never stays behind as a zombie.
// 0 on success, else an errno value.
int StartDetached(const StartInfo& info);

}  // namespace Platform::Process
