// plext's whole program on a virtual display, ended by the system while its
// export runs: a SIGTERM makes the cancel marker, and once the host has
// stopped on it and the marker is gone again, ends the program by that
// signal; a SIGKILL leaves the host running, and the tool locked until it
// ends. Either way the next export runs whole. A suspend outside the export
// changes nothing.
#include <grp.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "NamedMutex.h"
#include "PlayListExportApp.h"
#include "TestSupport.h"
#include "WindowMessages.h"

using namespace TestSupport;
namespace fs = std::filesystem;

namespace {

// How long a test waits for what must come: far above what any step takes, on
// a machine busy to the hilt, so that only what never comes waits it out.
constexpr int kPatience = 300;

// Waits at most seconds for ready; its last answer.
bool WaitFor(const std::function<bool()>& ready, int seconds)
{
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!ready()) {
        if (std::chrono::steady_clock::now() > deadline) return ready();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::size_t Count(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A tool folder with plext (the tour, which presses Next as a user would) and
// the stand-in host, the player installed, and mutexes of the test's own
// scope, beside the real tool mutex held by whoever holds it.
class GtkSession : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
        for (const std::string& folder : {tool, runtime, config, shots, documents}) fs::create_directory(folder);
        chmod(runtime.c_str(), 0700);
        fs::copy_file(PLEXT_TOUR, tool + "/plext");
        fs::copy_file(HOST_STANDIN, tool + "/quillon");
        WriteFile(tool + "/package.bin", "package");
        WriteFile(dir / "player.txt", "1.0.4\n");
        Seed(dir.Path(),
             Platform::Registry::Hive::LocalMachine,
             "Software\\Calvero Corporation\\Meridan Player",
             "VersionPath",
             Platform::Registry::REG_SZ,
             Bytes(dir / "player.txt"));
        WriteFile(config + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + documents + "\"\n");
        const group* own = getgrgid(getgid());
        setenv("PLEXT_ADMIN_GROUPS", own ? own->gr_name : "root", 1);
        setenv("PLEXT_REGISTRY_ROOT", dir.Path().c_str(), 1);
        setenv("PLEXT_MUTEX_SCOPE", ("gtk-session-" + std::to_string(getpid())).c_str(), 1);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    }
    void TearDown() override
    {
        for (pid_t pid : {first, second}) End(pid, SIGKILL);
    }

    // Starts plext with its stderr in the file `log`.
    pid_t Start(const std::string& log)
    {
        pid_t pid = fork();
        if (pid == 0) {
            if (!freopen(log.c_str(), "w", stderr)) _exit(126);
            std::string program = tool + "/plext";
            execl(program.c_str(), program.c_str(), shots.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        return pid;
    }
    // Sends the signal and waits for the end; the wait status, or
    // -1 when it did not end (it is then killed).
    static int End(pid_t& pid, int signal)
    {
        if (pid <= 0) return -1;
        if (signal) kill(pid, signal);
        int status = 0;
        bool ended = WaitFor([&] { return waitpid(pid, &status, WNOHANG) == pid; }, kPatience);
        if (!ended) {
            kill(pid, SIGKILL);
            waitpid(pid, nullptr, 0);
        }
        pid = -1;
        return ended ? status : -1;
    }
    // Starts plext as first on an export of job 5 whose host waits for the
    // job's marker; fails, with what both said, unless the host comes to wait.
    ::testing::AssertionResult StartExportThatWaitsForItsMarker()
    {
        WriteFile(tool + "/quillon-scenario.txt",
                  "job 5\nprogress 10\nwait-cancel 300000\nwrite\ntracks 3\nresult 0\n");
        first = Start(dir / "first.txt");
        if (WaitFor([&] { return HostLogHas("waiting for trv5.lck"); }, kPatience))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << HostLog() << ReadFile(dir / "first.txt");
    }
    std::string HostLog() { return ReadFile(tool + "/quillon.log"); }
    bool HostLogHas(const std::string& line, std::size_t times = 1) { return Count(HostLog(), line) >= times; }
    bool Exported()
    {
        for (const auto& entry : fs::recursive_directory_iterator(documents))
            if (entry.path().filename() == "Playlist 1.m3u8") return true;
        return false;
    }

    TempDir dir;
    const std::string tool = dir / "tool", runtime = dir / "run", config = dir / "config", shots = dir / "shots",
                      documents = dir / "Documents";
    // The real tool mutex, as a running plext holds it: the test keeps to its scope.
    Platform::Mutex::CreateResult real = Platform::Mutex::SocketMutexProvider("").Create(TravaneTool::kToolMutexName);
    pid_t first = -1, second = -1;
};

TEST_F(GtkSession, TerminationDuringTheExportEndsTheProgramAndSpoilsNoLaterExport)
{
    ASSERT_TRUE(StartExportThatWaitsForItsMarker());

    int status = End(first, SIGTERM);
    ASSERT_NE(status, -1) << "plext still runs after SIGTERM";
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    // The host found the marker and ended without writing, before plext
    // ended; nothing of the run is left in the tool's folder.
    EXPECT_TRUE(HostLogHas("cancelled by trv5.lck\nend\n")) << HostLog();
    EXPECT_FALSE(fs::exists(tool + "/trv5.lck"));
    EXPECT_FALSE(fs::exists(Platform::WindowMessages::WindowSocketPath(runtime, "MeridanPlayerTravaneToolDialog")));

    // The next export of the same job is not cancelled.
    fs::remove(tool + "/progress-seen");
    WriteFile(tool + "/quillon-scenario.txt",
              "job 5\nprogress 10\nwait-word progress-seen\nwait-cancel 300\nwrite\ntracks 3\nresult 0\n");
    second = Start(dir / "second.txt");
    EXPECT_TRUE(WaitFor([&] { return HostLogHas("\nend\n", 2); }, kPatience))
        << HostLog() << ReadFile(dir / "second.txt");
    EXPECT_TRUE(HostLogHas("no cancel marker")) << HostLog();
    EXPECT_TRUE(Exported());
}

TEST_F(GtkSession, AKilledProgramsHostKeepsTheToolLockedUntilItEnds)
{
    // The host runs on until the test gives its word, after the second start.
    WriteFile(tool + "/quillon-scenario.txt", "job 6\nprogress 10\nwait-word go\nwrite\nresult 0\n");
    first = Start(dir / "first.txt");
    ASSERT_TRUE(WaitFor([&] { return HostLogHas("waiting for the word go"); }, kPatience))
        << HostLog() << ReadFile(dir / "first.txt");
    EXPECT_TRUE(HostLogHas("holds the tool's mutex")) << HostLog();
    End(first, SIGKILL);

    // While the host runs on, a new plext is told that the tool runs.
    second = Start(dir / "second.txt");
    const int status = End(second, 0);
    EXPECT_TRUE(WIFEXITED(status)) << status;
    EXPECT_NE(
        ReadFile(dir / "second.txt").find("plext says: The Meridan Player Playlist Export Tool is already running."),
        std::string::npos)
        << ReadFile(dir / "second.txt");
    EXPECT_FALSE(HostLogHas("\nend\n")) << HostLog();

    // Once it has ended, plext runs its export.
    WriteFile(tool + "/go", "");
    ASSERT_TRUE(WaitFor([&] { return HostLogHas("\nend\n"); }, kPatience)) << HostLog();
    WriteFile(tool + "/quillon-scenario.txt", "job 6\nprogress 10\nwrite\nresult 0\n");
    second = Start(dir / "third.txt");
    EXPECT_TRUE(WaitFor([&] { return HostLogHas("\nend\n", 2); }, kPatience))
        << HostLog() << ReadFile(dir / "third.txt");
    EXPECT_TRUE(HostLogHas("holds the tool's mutex", 2)) << HostLog();
}

// No marker can name a job that the host has not reported yet: the end of the
// session ends the host too, before it exports anything.
TEST_F(GtkSession, TerminationBeforeTheHostReportsItsJobEndsTheHost)
{
    // The host waits before its report for a word that never comes: it is
    // still waiting when the signal comes, however long the machine took to
    // get it there.
    WriteFile(tool + "/quillon-scenario.txt", "wait-word never\njob 5\nprogress 10\nwrite\ntracks 3\nresult 0\n");
    first = Start(dir / "first.txt");
    ASSERT_TRUE(WaitFor([&] { return HostLogHas("waiting for the word never"); }, kPatience))
        << HostLog() << ReadFile(dir / "first.txt");

    int status = End(first, SIGTERM);
    ASSERT_NE(status, -1) << "plext still runs after SIGTERM";
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    // The host held the tool's mutex: it is free once the host has ended.
    Platform::Mutex::SocketMutexProvider scoped(getenv("PLEXT_MUTEX_SCOPE"));
    EXPECT_TRUE(WaitFor(
        [&] { return scoped.Create(TravaneTool::kToolMutexName).status == Platform::Mutex::CreateStatus::Created; },
        kPatience))
        << HostLog();
    EXPECT_FALSE(HostLogHas("\nend\n")) << HostLog();
    EXPECT_FALSE(Exported());
    EXPECT_FALSE(fs::exists(tool + "/trv0.lck"));
}

// An interrupt or a quit ends the session as SIGTERM does: the host stops on
// the marker, and plext then ends by the signal, the marker gone.
TEST_F(GtkSession, InterruptAndQuitDuringTheExportStopTheHost)
{
    // SIGQUIT's default action dumps core where the system lets it: not here.
    rlimit core{};
    getrlimit(RLIMIT_CORE, &core);
    core.rlim_cur = 0;
    setrlimit(RLIMIT_CORE, &core);
    for (int sent : {SIGINT, SIGQUIT}) {
        SCOPED_TRACE(strsignal(sent));
        fs::remove(tool + "/quillon.log");
        ASSERT_TRUE(StartExportThatWaitsForItsMarker());
        int status = End(first, sent);
        ASSERT_NE(status, -1) << "plext still runs";
        ASSERT_TRUE(WIFSIGNALED(status)) << status;
        EXPECT_EQ(WTERMSIG(status), sent);
        EXPECT_TRUE(HostLogHas("cancelled by trv5.lck\nend\n")) << HostLog();
        EXPECT_FALSE(fs::exists(tool + "/trv5.lck"));
        EXPECT_FALSE(Exported());
    }
}

// The signals of a suspend at each step outside the export, in the folder
// browser and with each message box open: plext neither stops nor ends, and
// goes through its steps; the export is not stopped.
TEST_F(GtkSession, SuspendOutsideTheExportChangesNothing)
{
    // The host goes on once the tour has seen its progress dialog; a marker
    // that a suspend outside the export had left would be there by then.
    WriteFile(tool + "/quillon-scenario.txt",
              "job 5\nprogress 10\nwait-word progress-seen\nwait-cancel 300\nwrite\ntracks 3\nresult 0\n");
    setenv("PLEXT_TOUR_SUSPEND", "1", 1);
    first = Start(dir / "first.txt");
    unsetenv("PLEXT_TOUR_SUSPEND");
    int status = 0;
    ASSERT_TRUE(WaitFor([&] { return waitpid(first, &status, WNOHANG | WUNTRACED) == first; }, kPatience))
        << ReadFile(dir / "first.txt");
    if (WIFSTOPPED(status)) {
        kill(first, SIGKILL);
        waitpid(first, nullptr, 0);
    }
    first = -1;
    ASSERT_TRUE(WIFEXITED(status)) << (WIFSTOPPED(status) ? "stopped" : "ended by a signal") << "\n"
                                   << ReadFile(dir / "first.txt");
    EXPECT_EQ(WEXITSTATUS(status), 0) << ReadFile(dir / "first.txt");
    const std::string said = ReadFile(dir / "first.txt");
    for (const char* step : {"the Browse button",
                             "the folder browser",
                             "step 1",
                             "the export's message",
                             "step 2",
                             "the question",
                             "step 3"})
        EXPECT_NE(said.find(std::string("suspended at ") + step + "\n"), std::string::npos) << step << "\n" << said;
    EXPECT_TRUE(HostLogHas("no cancel marker")) << HostLog();
    EXPECT_TRUE(Exported());
}

}  // namespace
