// plext's whole program on a virtual display, ended by the system: a SIGTERM
// while the stand-in host exports ends the program at once, by that signal,
// with the cancel marker made; the host stops on the marker by itself.
#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "TestSupport.h"
#include "WindowMessages.h"

using namespace TravaneToolTest;
namespace fs = std::filesystem;

namespace {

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

TEST(GtkSession, TerminationDuringTheExportEndsTheProgramAndTheHostStopsOnTheMarker)
{
    if (!getenv("DISPLAY")) GTEST_SKIP() << "no display";
    TempDir dir;
    const std::string tool = dir / "tool", runtime = dir / "run", config = dir / "config", shots = dir / "shots";
    for (const std::string& folder : {tool, runtime, config, shots, dir / "Documents", dir / "mutexes"})
        fs::create_directory(folder);
    chmod(runtime.c_str(), 0700);
    // The program is the tour, which presses Next as a user would.
    fs::copy_file(PLEXT_TOUR, tool + "/plext");
    fs::copy_file(HOST_STANDIN, tool + "/quillon");
    WriteFile(tool + "/package.bin", "package");
    WriteFile(tool + "/quillon-scenario.txt", "job 5\nprogress 10\nwait-cancel 20000\nwrite\ntracks 3\nresult 0\n");
    WriteFile(dir / "player.txt", "1.0.4\n");
    Seed(dir.Path(),
         Platform::Registry::Hive::LocalMachine,
         "Software\\Calvero Corporation\\Meridan Player",
         "VersionPath",
         Platform::Registry::REG_SZ,
         Bytes(dir / "player.txt"));
    WriteFile(config + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"" + (dir / "Documents") + "\"\n");
    const group* own = getgrgid(getgid());
    setenv("PLEXT_ADMIN_GROUPS", own ? own->gr_name : "root", 1);
    setenv("PLEXT_REGISTRY_ROOT", dir.Path().c_str(), 1);
    setenv("PLEXT_MUTEX_DIR", (dir / "mutexes").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);

    pid_t plext = fork();
    if (plext == 0) {
        std::string program = tool + "/plext";
        execl(program.c_str(), program.c_str(), shots.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    ASSERT_GT(plext, 0);
    auto hostLog = [&] { return ReadFile(tool + "/quillon.log"); };
    bool exporting = WaitFor([&] { return hostLog().find("waiting for trv5.lck") != std::string::npos; }, 30);
    if (!exporting) kill(plext, SIGKILL);
    ASSERT_TRUE(exporting) << hostLog();

    kill(plext, SIGTERM);
    int status = 0;
    bool ended = WaitFor([&] { return waitpid(plext, &status, WNOHANG) == plext; }, 5);
    if (!ended) {
        kill(plext, SIGKILL);
        waitpid(plext, &status, 0);
    }
    ASSERT_TRUE(ended) << "plext still runs after SIGTERM";
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGTERM);
    EXPECT_TRUE(fs::exists(tool + "/trv5.lck"));
    EXPECT_FALSE(fs::exists(Platform::WindowMessages::WindowSocketPath(runtime, "MeridanPlayerTravaneToolDialog")));
    // The host, left to itself, finds the marker and ends without writing.
    EXPECT_TRUE(WaitFor([&] { return hostLog().find("\nend\n") != std::string::npos; }, 10)) << hostLog();
    EXPECT_NE(hostLog().find("cancelled by trv5.lck"), std::string::npos) << hostLog();
}

}  // namespace
