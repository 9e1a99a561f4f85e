/*
 * Forks and executes the helper, optionally as another user. A test reads its output line by line,
 * and closing its stdin lets a waiting helper finish. Destruction closes both pipes and then reaps
 * the process.
 */
#pragma once
// The mutex helper program as a child process, its stdin and stdout on pipes.
#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace TravaneToolTest {

class Child {
public:
    explicit Child(std::vector<std::string> args, uid_t runAs = static_cast<uid_t>(-1))
    {
        args.insert(args.begin(), MUTEX_HOLDER);
        std::vector<char*> argv;
        for (std::string& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        int in[2], out[2];
        // dup2 clears close-on-exec on its copies, so the helper keeps only descriptors 0 and 1 of
        // these pipes.
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) std::abort();
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            // Another user, with that number as its group too and no other group.
            if (runAs != static_cast<uid_t>(-1) &&
                (setgroups(0, nullptr) != 0 || setgid(runAs) != 0 || setuid(runAs) != 0))
                _exit(3);
            execv(argv[0], argv.data());
            _exit(4);
        }
        close(in[0]);
        close(out[1]);
        stdin_ = in[1];
        stdout_ = out[0];
    }
    ~Child()
    {
        // Comes before Wait, which would otherwise block for ever on a helper still waiting for
        // its stdin to close.
        CloseStdin();
        close(stdout_);
        Wait();
    }

    std::string ReadLine()
    {
        std::string line;
        char c;
        while (read(stdout_, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
    void CloseStdin()
    {
        if (stdin_ >= 0) close(stdin_);
        stdin_ = -1;
    }
    void Kill()
    {
        kill(pid_, SIGKILL);
        Wait();
    }

private:
    void Wait()
    {
        if (pid_ > 0) waitpid(pid_, nullptr, 0);
        // Once Kill has reaped the child, the destructor's Wait finds -1 and does nothing.
        pid_ = -1;
    }

    pid_t pid_ = -1;
    int stdin_ = -1;
    int stdout_ = -1;
};

}  // namespace TravaneToolTest
