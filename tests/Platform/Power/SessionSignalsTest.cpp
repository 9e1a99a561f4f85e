// The session signals: one watcher, an ignored signal stays ignored, and the
// program ends as the session's signal ends it.
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <vector>

#include <gtest/gtest.h>

#include "SessionSignals.h"

namespace {

TEST(SessionSignals, OneWatcherAtATime)
{
    std::vector<Platform::Power::SessionEvent> events;
    auto first = Platform::Power::SessionSignals::Watch([&](Platform::Power::SessionEvent e) { events.push_back(e); });
    ASSERT_TRUE(first);
    EXPECT_FALSE(Platform::Power::SessionSignals::Watch([](Platform::Power::SessionEvent) {}));
    raise(SIGHUP);
    first.reset();  // joins the reader, which has handled the signal
    using Platform::Power::SessionEvent;
    EXPECT_EQ(events, (std::vector<SessionEvent>{SessionEvent::QueryEndSession, SessionEvent::EndSession}));
}

// An interrupt or a quit from the terminal ends the session as SIGTERM does.
TEST(SessionSignals, InterruptAndQuitEndTheSession)
{
    using Platform::Power::SessionEvent;
    for (int sent : {SIGINT, SIGQUIT}) {
        std::vector<SessionEvent> events;
        auto watch = Platform::Power::SessionSignals::Watch([&](SessionEvent e) { events.push_back(e); });
        ASSERT_TRUE(watch);
        raise(sent);
        watch.reset();
        EXPECT_EQ(events, (std::vector<SessionEvent>{SessionEvent::QueryEndSession, SessionEvent::EndSession}))
            << strsignal(sent);
    }
}

// The session's end is known from the moment its signal's handler has run,
// before the callback hears of it; a suspend is no end, and a new watcher
// starts knowing of none.
TEST(SessionSignals, EndingHoldsAsSoonAsTheSignalHasCome)
{
    using Platform::Power::SessionEvent;
    std::atomic<bool> release{false};
    auto watch = Platform::Power::SessionSignals::Watch([&](SessionEvent) {
        while (!release.load()) sched_yield();  // the callback has not heard of it yet
    });
    ASSERT_TRUE(watch);
    EXPECT_FALSE(watch->Ending());
    raise(SIGPWR);
    EXPECT_FALSE(watch->Ending());
    raise(SIGTERM);
    EXPECT_TRUE(watch->Ending());
    release = true;
    watch.reset();
    watch = Platform::Power::SessionSignals::Watch([](SessionEvent) {});
    ASSERT_TRUE(watch);
    EXPECT_FALSE(watch->Ending());
}

// Outside a watcher's life a suspend neither stops nor ends the program; a
// watcher still gets it, and one ignored from the start stays ignored.
TEST(SessionSignals, DroppedSuspendSignalsLeaveTheProgramRunning)
{
    pid_t child = fork();
    if (child == 0) {
        using Platform::Power::SessionEvent;
        signal(SIGTSTP, SIG_IGN);
        Platform::Power::DropSuspendSignals();
        struct sigaction tstp {};
        sigaction(SIGTSTP, nullptr, &tstp);
        if (tstp.sa_handler != SIG_IGN) _exit(2);
        signal(SIGTSTP, SIG_DFL);
        Platform::Power::DropSuspendSignals();
        raise(SIGPWR);
        raise(SIGTSTP);
        std::vector<SessionEvent> events;
        auto watch = Platform::Power::SessionSignals::Watch([&](SessionEvent e) { events.push_back(e); });
        if (!watch) _exit(3);
        raise(SIGPWR);
        raise(SIGTSTP);
        watch.reset();
        if (events != std::vector<SessionEvent>{SessionEvent::Suspend, SessionEvent::QuerySuspend}) _exit(4);
        raise(SIGPWR);
        raise(SIGTSTP);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, WUNTRACED), child);
    if (WIFSTOPPED(status)) {
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
    }
    ASSERT_TRUE(WIFEXITED(status)) << (WIFSIGNALED(status) ? strsignal(WTERMSIG(status)) : "stopped");
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Under nohup SIGHUP stays ignored while the signals are watched.
TEST(SessionSignals, ASignalIgnoredFromTheStartStaysIgnored)
{
    using Platform::Power::SessionEvent;
    signal(SIGHUP, SIG_IGN);
    std::vector<SessionEvent> events;
    auto watch = Platform::Power::SessionSignals::Watch([&](SessionEvent e) { events.push_back(e); });
    ASSERT_TRUE(watch);
    raise(SIGHUP);
    raise(SIGTSTP);
    watch.reset();
    EXPECT_EQ(events, std::vector<SessionEvent>{SessionEvent::QuerySuspend});
    struct sigaction action {};
    sigaction(SIGHUP, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_IGN);
    signal(SIGHUP, SIG_DFL);
}

// Stop hands over every signal that came before it, and gives the signals
// their earlier actions back.
std::atomic<int> g_earlierHandlerRan{0};

TEST(SessionSignals, StopDeliversWhatCameAndRestoresTheEarlierActions)
{
    using Platform::Power::SessionEvent;
    signal(SIGPWR, [](int) { ++g_earlierHandlerRan; });
    std::vector<SessionEvent> events;
    auto watch = Platform::Power::SessionSignals::Watch([&](SessionEvent e) { events.push_back(e); });
    ASSERT_TRUE(watch);
    raise(SIGPWR);
    watch->Stop();
    EXPECT_EQ(events, std::vector<SessionEvent>{SessionEvent::Suspend});
    EXPECT_EQ(g_earlierHandlerRan, 0);
    raise(SIGPWR);
    EXPECT_EQ(g_earlierHandlerRan, 1);
    EXPECT_EQ(events.size(), 1u);
    watch.reset();
    signal(SIGPWR, SIG_DFL);
}

// The program that the session's end reaches ends as that signal ends it.
TEST(SessionSignals, EndProcessEndsByTheSignalThatEndedTheSession)
{
    for (int sent : {SIGTERM, SIGHUP, SIGINT}) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        if (child == 0) {
            auto watch = Platform::Power::SessionSignals::Watch([&](Platform::Power::SessionEvent e) {
                if (e == Platform::Power::SessionEvent::EndSession) (void)!write(ready[1], "e", 1);
            });
            if (!watch) _exit(2);
            raise(sent);
            char c;
            if (read(ready[0], &c, 1) != 1) _exit(3);
            watch->EndProcess();
        }
        close(ready[0]);
        close(ready[1]);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), sent);
    }
}

}  // namespace
