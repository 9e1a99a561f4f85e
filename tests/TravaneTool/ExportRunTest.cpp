// The export run, end to end against the stand-in host program, and the
// dialog's handling of reports, Stop, suspend and the end of the session.
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "FolderMaking.h"
#include "NamedMutex.h"
#include "OtherUsers.h"
#include "PlayListExportApp.h"
#include "PlayListExportDlg.h"
#include "PlayListPages.h"
#include "RegistrySettings.h"
#include "ScriptedUserInterface.h"
#include "TestSupport.h"
#include "WizardFakes.h"

using namespace TravaneTool;
using namespace TestSupport;
namespace wm = Platform::WindowMessages;
namespace fs = std::filesystem;

namespace {

using TravaneToolTest::AclGrant;
using TravaneToolTest::AclsKeptUnder;
using TravaneToolTest::g_afterMkdirat;
using TravaneToolTest::kAccessAcl;
using TravaneToolTest::kDefaultAcl;
using TravaneToolTest::kSharedGroup;
using TravaneToolTest::OtherUser;
using TravaneToolTest::SetAcl;

constexpr HRESULT kNoReport = static_cast<HRESULT>(0x80042003u);
constexpr HRESULT kStaySilent = 0x00042001;
constexpr HRESULT kFailure = static_cast<HRESULT>(0x80004005u);

std::string NameOf(uid_t user)
{
    const passwd* entry = getpwuid(user);
    return entry ? entry->pw_name : std::to_string(user);
}

// Waits at most 30 s, far above what it takes, for text in the file at path,
// with system calls alone, as a forked child of a threaded program may.
bool WaitForText(const char* path, const char* text)
{
    for (int tries = 0; tries < 6000; ++tries) {
        static char content[65536];
        int fd = open(path, O_RDONLY | O_CLOEXEC);
        ssize_t length = fd >= 0 ? read(fd, content, sizeof content - 1) : -1;
        if (fd >= 0) close(fd);
        content[length > 0 ? length : 0] = '\0';
        if (strstr(content, text)) return true;
        usleep(5000);
    }
    return false;
}

// Records what the dialog shows and lets a test act at the moments a user
// would: when Stop gets the focus, when the bar moves.
class RecordingView : public IExportProgressView {
public:
    void ShowProgress(int position) override
    {
        shown.push_back(position);
        if (onProgress) onProgress(position);
    }
    void EnableStop(bool enabled) override { stopEnabled = enabled; }
    void FocusStop() override
    {
        if (onStopFocused) onStopFocused();
    }
    std::vector<int> shown;
    bool stopEnabled = false;
    std::function<void(int)> onProgress;
    std::function<void()> onStopFocused;
};

// A tool folder with the stand-in host as "quillon" and the package beside it,
// a private runtime directory and a registry store, all in one temporary tree.
class ExportRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directory(tool);
        fs::create_directory(output);
        fs::create_directory(runtime);
        chmod(runtime.c_str(), 0700);
        fs::copy_file(HOST_STANDIN, tool + "/quillon");
        WriteFile(tool + "/package.bin", "package");
        // Nobody else may replace what the export runs, whatever the umask.
        chmod(tool.c_str(), 0755);
        chmod((tool + "/quillon").c_str(), 0755);
        chmod((tool + "/package.bin").c_str(), 0644);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
        setenv("PLEXT_REGISTRY_ROOT", registryRoot.c_str(), 1);
        // A descriptor that a started program must not inherit.
        stray = open("/dev/null", O_RDONLY);
    }
    void TearDown() override { close(stray); }

    ExportRunServices Services()
    {
        ExportRunServices services;
        services.registry = &registry;
        services.moduleFolder = [this] { return tool; };
        services.threadLanguage = [] { return LANGID{kEnglish}; };
        services.watchSessionSignals = false;
        return services;
    }

    void Scenario(const std::string& steps) { WriteFile(tool + "/quillon-scenario.txt", steps); }
    std::string HostLog() { return ReadFile(tool + "/quillon.log"); }
    bool Exists(const std::string& path) { return fs::exists(path); }

    TempDir dir;
    std::string tool = dir / "tool";
    std::string output = dir / "out";
    std::string runtime = dir / "run";
    std::string registryRoot = dir.Path();
    Platform::Registry::Registry registry{Platform::Registry::HiveDirectories::Under(registryRoot)};
    int stray = -1;
};

struct HostCase {
    const char* name;
    const char* scenario;
    HRESULT result;
    int tracks;
    int busyMs = 0;  // the dialog is busy this long after the job report
};

void PrintTo(const HostCase& c, std::ostream* out) { *out << c.name; }

class HostScenario : public ExportRun, public ::testing::WithParamInterface<HostCase> {};

TEST_P(HostScenario, EndsWithTheLastReportedResultAndTrackCount)
{
    const HostCase& c = GetParam();
    Scenario(c.scenario);
    RecordingView view;
    view.onStopFocused = [&] { std::this_thread::sleep_for(std::chrono::milliseconds(c.busyMs)); };
    CPlayListExportDlg dialog(Services(), &view);
    EXPECT_EQ(dialog.Run(output, true, false), c.result);
    EXPECT_EQ(dialog.GetTrackCount(), c.tracks);
    EXPECT_NE(HostLog().find("started as expected"), std::string::npos) << HostLog();
}

// Expected results and counts written from the reports of each scenario.
INSTANTIATE_TEST_SUITE_P(
    Table, HostScenario,
    ::testing::Values(
        HostCase{"Normal", "job 7\nprogress 10\nprogress 50\nwrite\ntracks 12\nresult 0\nexit 0\n", 0, 12},
        HostCase{"NoTracks", "job 1\nprogress 100\ntracks 0\nresult 0\n", 0, 0},
        HostCase{"NegativeResult", "job 2\nprogress 20\nresult 0x80004005\nexit 1\n", kFailure, 0},
        HostCase{"StaySilentCode", "job 3\nresult 0x00042001\n", kStaySilent, 0},
        HostCase{"SecondResultCounts", "job 4\nresult 0x80004005\ntracks 2\ntracks 5\nresult 1\n", 1, 5},
        HostCase{"HostSilent", "exit 0\n", kNoReport, 0}, HostCase{"OnlyJobReported", "job 9\nexit 2\n", kNoReport, 0},
        HostCase{"CrashAfterLastReport", "job 5\ntracks 8\nresult 0\ncrash\n", 0, 8},
        HostCase{"MalformedPacketsDropped", "job 6\ngarbage\ntracks 3\ngarbage\nresult 0\n", 0, 3},
        HostCase{"PostedJustBeforeExit",
                 "post\njob 11\nsleep 100\nreport 4 1\nreport 5 1\nreport 77 1\nprogress 10\nprogress 20\nprogress 30\n"
                 "progress 40\nprogress 50\nprogress 60\nprogress 70\nprogress 80\nprogress 90\ntracks 42\n"
                 "result 0x00000001\nexit 0\n",
                 1,
                 42,
                 300},
        HostCase{"PostedThenCrash",
                 "post\njob 12\nsleep 100\ntracks 6\nresult 0x80042010\ncrash\n",
                 static_cast<HRESULT>(0x80042010u),
                 6,
                 300}),
    [](const ::testing::TestParamInfo<HostCase>& info) { return info.param.name; });

TEST_F(ExportRun, HostIsStartedAsTheRealOneAndReadsTheSettings)
{
    Scenario("job 1\nwrite\ntracks 1\nresult 0\n");
    CPlayListExportDlg dialog(Services());
    ASSERT_EQ(dialog.Run(output, true, true), 0);
    // The stand-in checked its arguments, working directory, descriptors and
    // signals; it read the five values that the run wrote.
    std::string log = HostLog();
    EXPECT_NE(log.find("started as expected"), std::string::npos) << log;
    EXPECT_NE(log.find("settings 1 1 1 [Meridan Player All Tracks] [" + output + "]"), std::string::npos) << log;
    EXPECT_TRUE(Exists(output + "/Meridan Player All Tracks.m3u8"));
    EXPECT_TRUE(Exists(output + "/Compilation Album 1.m3u8"));
    // The window is gone with the dialog.
    EXPECT_FALSE(Exists(runtime + "/plext-window-MeridanPlayerTravaneToolDialog"));
}

TEST_F(ExportRun, SettingsThatCannotBeWrittenStartNoHost)
{
    // An earlier run's folder is in the store; the user's hive then cannot be written.
    WriteExportSettings(registry, 1, 1, 0, "Meridan Player All Tracks", dir / "earlier");
    fs::remove(registryRoot + "/user.hive");
    fs::create_directory(registryRoot + "/user.hive");
    Scenario("job 1\nwrite\ntracks 4\nresult 0\n");
    CPlayListExportDlg dialog(Services());
    EXPECT_EQ(dialog.Run(output, true, false), kFailure);
    EXPECT_EQ(dialog.GetTrackCount(), 0);
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
}

TEST_F(ExportRun, WorkerThatCannotStartEndsTheDialogAtOnce)
{
    Scenario("job 1\ntracks 4\nresult 0\n");
    ExportRunServices services = Services();
    services.startThread = [](std::function<void()>, std::thread&) { return false; };
    CPlayListExportDlg dialog(services);
    EXPECT_EQ(dialog.Run(output, true, false), kNoReport);
    EXPECT_TRUE(dialog.IsEnded());
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
}

TEST_F(ExportRun, StopCancelsThroughTheMarkerWhichIsRemovedAfterwards)
{
    // A negative job identifier names the marker with its sign.
    Scenario("job -5\nprogress 10\nwait-cancel 30000\nresult 0\n");
    RecordingView view;
    CPlayListExportDlg dialog(Services(), &view);
    view.onStopFocused = [&] { dialog.OnOK(); };
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_EQ(dialog.GetJobId(), -5);
    EXPECT_NE(HostLog().find("cancelled by trv-5.lck"), std::string::npos) << HostLog();
    EXPECT_FALSE(Exists(tool + "/trv-5.lck"));

    // A later run with the same job identifier is not cancelled.
    fs::remove(tool + "/quillon.log");
    Scenario("job -5\nwait-cancel 200\ntracks 3\nresult 0\n");
    CPlayListExportDlg again(Services());
    EXPECT_EQ(again.Run(output, true, false), 0);
    EXPECT_EQ(again.GetTrackCount(), 3);
}

// A run that holds the tool's mutex hands it to the host, which keeps the tool
// locked for as long as it runs; and it removes the markers that earlier runs
// left, so that the same job is not cancelled again, before the host starts.
TEST_F(ExportRun, TheHostHoldsTheToolsMutexAndEarlierMarkersGoFirst)
{
    for (const char* name : {"trv1.lck", "trv-5.lck", "trv1.lck.keep", "trvx.lck", "trv01.lck"})
        WriteFile(tool + "/" + name, "");
    Scenario("job 1\nprogress 10\nwait-cancel 200\nwrite\ntracks 1\nresult 0\n");
    Platform::Mutex::SocketMutexProvider mutexes("export-run-" + std::to_string(getpid()));
    Platform::Mutex::CreateResult held = mutexes.Create(kToolMutexName);
    ASSERT_EQ(held.status, Platform::Mutex::CreateStatus::Created);
    ExportRunServices services = Services();
    services.toolMutex = held.handle->Descriptor();
    RecordingView view;
    CPlayListExportDlg dialog(services, &view);
    view.onStopFocused = [&] {
        held.handle.reset();  // the tool lets go: the host still holds it
        EXPECT_EQ(mutexes.Create(kToolMutexName).status, Platform::Mutex::CreateStatus::AlreadyExists);
    };
    EXPECT_EQ(dialog.Run(output, true, false), 0);
    EXPECT_NE(HostLog().find("holds the tool's mutex"), std::string::npos) << HostLog();
    EXPECT_NE(HostLog().find("no cancel marker"), std::string::npos) << HostLog();
    EXPECT_TRUE(Exists(output + "/Playlist 1.m3u8"));
    EXPECT_FALSE(Exists(tool + "/trv1.lck"));
    EXPECT_FALSE(Exists(tool + "/trv-5.lck"));
    for (const char* name : {"trv1.lck.keep", "trvx.lck", "trv01.lck"}) EXPECT_TRUE(Exists(tool + "/" + name)) << name;
    // The host has ended, and the mutex with it.
    EXPECT_EQ(mutexes.Create(kToolMutexName).status, Platform::Mutex::CreateStatus::Created);
}

// A run that holds the tool's mutex, as plext's runs do, and tells the user
// through a screen that records what it shows.
class LockedRun : public ExportRun {
protected:
    void SetUp() override
    {
        ExportRun::SetUp();
        held = mutexes.Create(kToolMutexName);
        ASSERT_EQ(held.status, Platform::Mutex::CreateStatus::Created);
    }
    ExportRunServices Services()
    {
        ExportRunServices services = ExportRun::Services();
        services.toolMutex = held.handle->Descriptor();
        services.ui = &screen;
        return services;
    }
    std::string Shown() const { return screen.shown.empty() ? "" : screen.shown[0].text; }
    // Runs the export: its result and the boxes' texts, one a line.
    std::string Told()
    {
        CPlayListExportDlg dialog(Services());
        std::string told = std::to_string(dialog.Run(output, true, false));
        for (const auto& shown : screen.shown) told += "\n" + shown.text;
        return told;
    }

    Platform::Mutex::SocketMutexProvider mutexes{"locked-run-" + std::to_string(getpid())};
    Platform::Mutex::CreateResult held;
    Platform::UserInterface::ScriptedUserInterface screen;
};

// A marker that the run may not remove keeps it from beginning: the user is
// told which and why, nothing is started, and the user's own markers go.
TEST_F(LockedRun, AMarkerItMayNotRemoveKeepsTheRunFromBeginning)
{
    WriteFile(tool + "/trv2.lck", "");
    fs::create_directory(tool + "/trv3.lck");
    Scenario("job 3\nwait-cancel 300\nwrite\ntracks 1\nresult 0\n");
    CPlayListExportDlg dialog(Services());
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_EQ(Shown(),
              "The export cannot begin: the file trv3.lck in the folder\n" + tool +
                  "\ncannot be removed.\n\nIs a directory");
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].type, Platform::UserInterface::MB_ICONERROR);
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
    EXPECT_FALSE(Exists(tool + "/trv2.lck"));
    EXPECT_TRUE(fs::is_directory(tool + "/trv3.lck"));
}

TEST_F(LockedRun, AnotherUsersMarkerStaysAndKeepsTheRunFromBeginning)
{
    if (geteuid() != 0) GTEST_SKIP() << "another user's file can only be made by root";
    WriteFile(tool + "/trv4.lck", "");
    ASSERT_EQ(chown((tool + "/trv4.lck").c_str(), OtherUser(), OtherUser()), 0);
    Scenario("job 4\nwait-cancel 300\nwrite\ntracks 1\nresult 0\n");
    CPlayListExportDlg dialog(Services());
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    const passwd* owner = getpwuid(OtherUser());
    EXPECT_EQ(Shown(),
              "The export cannot begin: the file trv4.lck in the folder\n" + tool + "\nbelongs to another user (" +
                  (owner ? owner->pw_name : std::to_string(OtherUser())) + "). Only files of your own are removed.");
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
    EXPECT_TRUE(Exists(tool + "/trv4.lck"));
}

// A cancellation that this run did not ask for is told, naming the job's
// marker and what is known of it, even when the marker lived only for the
// moment that the host took to see it. The run's own Stop is not told; nor
// does a request that never reached the host's job count as one: a suspend
// before the host reported its job (its trv0.lck names no job of the host's),
// or a Stop that could not make the marker.
enum class Before { Nothing, SuspendBeforeTheJob, FailedStop };

struct UnaskedCase {
    const char* name;
    bool byStop;       // the user pressed Stop
    bool anotherUser;  // a member of the shared tool folder's group makes the marker
    bool forAMoment;   // and removes it once the host has seen it, before the host reports
    Before before = Before::Nothing;
};

void PrintTo(const UnaskedCase& c, std::ostream* out) { *out << c.name; }

class Cancellation : public LockedRun, public ::testing::WithParamInterface<UnaskedCase> {
protected:
    // Makes the job's marker as the maker would, in a process of its own:
    // the other user is a member of the tool folder's group.
    pid_t MakeMarker(bool anotherUser, bool forAMoment)
    {
        const std::string marker = tool + "/trv7.lck", log = tool + "/quillon.log";
        pid_t maker = fork();
        if (maker != 0) return maker;
        const uid_t other = OtherUser();
        if (anotherUser && (setgroups(1, &kSharedGroup) != 0 || setresgid(other, other, other) != 0 ||
                            setresuid(other, other, other) != 0))
            _exit(2);
        // The maker's own link that kept Stop from making the marker goes first.
        struct stat found {};
        if (lstat(marker.c_str(), &found) == 0 && S_ISLNK(found.st_mode) && unlink(marker.c_str()) != 0) _exit(6);
        int fd = open(marker.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) _exit(3);
        close(fd);
        if (forAMoment) {
            if (!WaitForText(log.c_str(), "cancelled by trv7.lck")) _exit(4);
            if (unlink(marker.c_str()) != 0) _exit(5);
        }
        _exit(0);
    }
};

TEST_P(Cancellation, NotAskedForIsTold)
{
    const UnaskedCase& c = GetParam();
    if (c.anotherUser && geteuid() != 0) GTEST_SKIP() << "needs root, to run as another user";
    if (c.anotherUser) {
        // A tool folder that the group shares, as it may be shared.
        ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
        ASSERT_EQ(chown(tool.c_str(), 0, kSharedGroup), 0);
        ASSERT_EQ(chmod(tool.c_str(), 01775), 0);
    }
    Scenario(c.forAMoment ? "job 7\nwait-cancel 30000 gone\nwrite\ntracks 1\nresult 0\n"
                          : "job 7\nwait-cancel 30000\nwrite\ntracks 1\nresult 0\n");
    RecordingView view;
    CPlayListExportDlg dialog(Services(), &view);
    pid_t maker = -1;
    bool suspended = false, suspendMarkedJobZero = false;
    view.onProgress = [&](int position) {
        // The window's first message, before the host can report anything.
        if (c.before != Before::SuspendBeforeTheJob || position != 0 || suspended) return;
        suspended = true;
        dialog.GetWindow()->Post(wm::WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    };
    view.onStopFocused = [&] {
        if (c.byStop) return dialog.OnOK();
        suspendMarkedJobZero = Exists(tool + "/trv0.lck");
        if (c.before == Before::FailedStop) {
            // The maker's link at the marker's name: Stop cannot make it, and says so.
            fs::create_symlink(dir / "elsewhere", tool + "/trv7.lck");
            if (c.anotherUser) {
                ASSERT_EQ(lchown((tool + "/trv7.lck").c_str(), OtherUser(), OtherUser()), 0);
            }
            dialog.OnOK();
        }
        maker = MakeMarker(c.anotherUser, c.forAMoment);
    };
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_EQ(suspendMarkedJobZero, c.before == Before::SuspendBeforeTheJob);
    int made = -1;
    if (maker > 0) waitpid(maker, &made, 0);
    if (!c.byStop) {
        EXPECT_TRUE(WIFEXITED(made) && WEXITSTATUS(made) == 0) << made;
    }
    EXPECT_NE(HostLog().find("cancelled by trv7.lck"), std::string::npos) << HostLog();
    if (c.forAMoment) {
        EXPECT_NE(HostLog().find("marker gone"), std::string::npos) << HostLog();
    }
    const std::string known = c.forAMoment    ? "The file is no longer there."
                              : c.anotherUser ? "The file belongs to " + NameOf(OtherUser()) + "."
                                              : "The file belongs to " + NameOf(geteuid()) + ".";
    std::vector<std::string> told;
    for (const auto& box : screen.shown) told.push_back(box.text);
    std::vector<std::string> expected;
    if (c.before == Before::FailedStop)
        expected.push_back("The export cannot be stopped: the file trv7.lck cannot be created in the folder\n" + tool +
                           "\n\nFile exists");
    if (!c.byStop)
        expected.push_back("The export was stopped by the file trv7.lck in the folder\n" + tool +
                           "\nwhich this program did not create.\n\n" + known);
    EXPECT_EQ(told, expected);
    if (!c.byStop && !screen.shown.empty()) {
        EXPECT_EQ(screen.shown.back().type, Platform::UserInterface::MB_ICONWARNING);
    }
    EXPECT_EQ(Exists(tool + "/trv7.lck"), !c.byStop && !c.forAMoment);
    EXPECT_FALSE(Exists(tool + "/trv0.lck"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Cancellation,
    ::testing::Values(
        UnaskedCase{"ByStop", true, false, false}, UnaskedCase{"ByTheSameUserElsewhere", false, false, false},
        UnaskedCase{"ByTheSameUserForAMoment", false, false, true}, UnaskedCase{"ByAGroupMember", false, true, false},
        UnaskedCase{"ByAGroupMemberForAMoment", false, true, true},
        UnaskedCase{"SuspendBeforeTheJobThenTheSameUserForAMoment", false, false, true, Before::SuspendBeforeTheJob},
        UnaskedCase{"SuspendBeforeTheJobThenAGroupMemberForAMoment", false, true, true, Before::SuspendBeforeTheJob},
        UnaskedCase{"FailedStopThenAGroupMember", false, true, false, Before::FailedStop},
        UnaskedCase{"FailedStopThenAGroupMemberForAMoment", false, true, true, Before::FailedStop}),
    [](const ::testing::TestParamInfo<UnaskedCase>& info) { return info.param.name; });

// Before it starts anything, the run checks that no other user could have
// replaced the host program or its package, or a folder on the way to them:
// where one could, nothing is written or started, and the user is told which
// and why.
struct ExposureCase {
    const char* name;
    bool needsRoot;
    // Lays out the exposure in the test's tree; what the box names.
    std::string (*expose)(const TempDir& dir, const std::string& tool);
    const char* lead;
    const char* reason;
    bool needsAcls = false;
};

void PrintTo(const ExposureCase& c, std::ostream* out) { *out << c.name; }

const char* const kReplaceable = "The export cannot begin: another user could replace or change\n";
const char* const kOthersOwn =
    "It belongs to another user (nobody). What the export runs must belong to you or to root.";
const char* const kOthersWrite = "Users other than its owner may write to it.";
const char* const kNoStickyBit =
    "Other users may write to this folder, and it has no sticky bit to keep them from renaming or removing what it "
    "holds.";

class HostFiles : public LockedRun, public ::testing::WithParamInterface<ExposureCase> {};

TEST_P(HostFiles, ThatAnotherUserCouldReplaceStartNothing)
{
    const ExposureCase& c = GetParam();
    if (c.needsRoot && geteuid() != 0) GTEST_SKIP() << "another user's file can only be made by root";
    if (c.needsAcls && !AclsKeptUnder(dir.Path())) GTEST_SKIP() << "the temporary folder's file system keeps no ACLs";
    const std::string named = c.expose(dir, tool);
    Scenario("job 1\nwrite\ntracks 1\nresult 0\n");
    CPlayListExportDlg dialog(Services());
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_EQ(Shown(), c.lead + named + "\n\n" + c.reason);
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(screen.shown[0].type, Platform::UserInterface::MB_ICONERROR);
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
    EXPECT_FALSE(Exists(output + "/Playlist 1.m3u8"));
    std::string written;
    CRegistrySettings settings(registry);
    settings.SetKey("Calvero Corporation", "Meridan Player", "PLEXT");
    EXPECT_FALSE(settings.ReadString("OutputDirectory", written)) << written;
}

INSTANTIATE_TEST_SUITE_P(
    Table, HostFiles,
    ::testing::Values(ExposureCase{"HostOfAnotherUser",
                                   true,
                                   [](const TempDir&, const std::string& tool) {
                                       EXPECT_EQ(chown((tool + "/quillon").c_str(), OtherUser(), 0), 0);
                                       return tool + "/quillon";
                                   },
                                   kReplaceable,
                                   kOthersOwn},
                      ExposureCase{"PackageOfAnotherUser",
                                   true,
                                   [](const TempDir&, const std::string& tool) {
                                       EXPECT_EQ(chown((tool + "/package.bin").c_str(), OtherUser(), 0), 0);
                                       return tool + "/package.bin";
                                   },
                                   kReplaceable,
                                   kOthersOwn},
                      ExposureCase{"ToolFolderOfAnotherUser",
                                   true,
                                   [](const TempDir&, const std::string& tool) {
                                       EXPECT_EQ(chown(tool.c_str(), OtherUser(), 0), 0);
                                       return tool;
                                   },
                                   kReplaceable,
                                   kOthersOwn},
                      ExposureCase{"HostThatAGroupMayWrite",
                                   true,
                                   [](const TempDir&, const std::string& tool) {
                                       EXPECT_EQ(chown((tool + "/quillon").c_str(), 0, kSharedGroup), 0);
                                       chmod((tool + "/quillon").c_str(), 0775);
                                       return tool + "/quillon";
                                   },
                                   kReplaceable,
                                   kOthersWrite},
                      ExposureCase{"PackageThatAllMayWrite",
                                   false,
                                   [](const TempDir&, const std::string& tool) {
                                       chmod((tool + "/package.bin").c_str(), 0666);
                                       return tool + "/package.bin";
                                   },
                                   kReplaceable,
                                   kOthersWrite},
                      ExposureCase{"GroupFolderWithoutStickyBit",
                                   true,
                                   [](const TempDir&, const std::string& tool) {
                                       EXPECT_EQ(chown(tool.c_str(), 0, kSharedGroup), 0);
                                       chmod(tool.c_str(), 02775);
                                       return tool;
                                   },
                                   kReplaceable,
                                   kNoStickyBit},
                      ExposureCase{"OpenFolderAboveTheToolFolder",
                                   false,
                                   [](const TempDir& dir, const std::string&) {
                                       chmod(dir.Path().c_str(), 0777);
                                       return dir.Path();
                                   },
                                   kReplaceable,
                                   kNoStickyBit},
                      ExposureCase{"HostLinkedIntoAnOpenFolder",
                                   false,
                                   [](const TempDir& dir, const std::string& tool) {
                                       fs::create_directory(dir / "open");
                                       chmod((dir / "open").c_str(), 0777);
                                       fs::rename(tool + "/quillon", dir / "open/quillon");
                                       fs::create_symlink(dir / "open/quillon", tool + "/quillon");
                                       return dir / "open";
                                   },
                                   kReplaceable,
                                   kNoStickyBit},
                      ExposureCase{"PackageMissing",
                                   false,
                                   [](const TempDir&, const std::string& tool) {
                                       fs::remove(tool + "/package.bin");
                                       return tool + "/package.bin";
                                   },
                                   "The export cannot begin: cannot examine\n",
                                   "No such file or directory"}),
    [](const ::testing::TestParamInfo<ExposureCase>& info) { return info.param.name; });

// What an ACL lets another user or a group write counts as the mode's bits do.
INSTANTIATE_TEST_SUITE_P(
    Acls, HostFiles,
    ::testing::Values(ExposureCase{"HostThatAnotherUsersEntryMayWrite",
                                   false,
                                   [](const TempDir&, const std::string& tool) {
                                       EXPECT_TRUE(SetAcl(tool + "/quillon", kAccessAcl, {7, 0, 7}));
                                       return tool + "/quillon";
                                   },
                                   kReplaceable,
                                   kOthersWrite,
                                   true},
                      ExposureCase{"HostThatAGroupsEntryMayWrite",
                                   false,
                                   [](const TempDir&, const std::string& tool) {
                                       EXPECT_TRUE(SetAcl(tool + "/quillon", kAccessAcl, {0, 7, 7}));
                                       return tool + "/quillon";
                                   },
                                   kReplaceable,
                                   kOthersWrite,
                                   true},
                      ExposureCase{"PackageThatAnotherUsersEntryMayWrite",
                                   false,
                                   [](const TempDir&, const std::string& tool) {
                                       EXPECT_TRUE(SetAcl(tool + "/package.bin", kAccessAcl, {6, 0, 6}));
                                       return tool + "/package.bin";
                                   },
                                   kReplaceable,
                                   kOthersWrite,
                                   true},
                      ExposureCase{"PackageMadeUnderTheFoldersDefaultAcl",
                                   false,
                                   [](const TempDir&, const std::string& tool) {
                                       // The new file's ACL gives the other user what its mode's group bits let.
                                       EXPECT_TRUE(SetAcl(tool, kDefaultAcl, {7, 0, 7}));
                                       fs::remove(tool + "/package.bin");
                                       WriteFile(tool + "/package.bin", "package");
                                       return tool + "/package.bin";
                                   },
                                   kReplaceable,
                                   kOthersWrite,
                                   true},
                      ExposureCase{"ToolFolderThatAnotherUsersEntryMayWrite",
                                   false,
                                   [](const TempDir&, const std::string& tool) {
                                       EXPECT_TRUE(SetAcl(tool, kAccessAcl, {7, 0, 7}));
                                       return tool;
                                   },
                                   kReplaceable,
                                   kNoStickyBit,
                                   true}),
    [](const ::testing::TestParamInfo<ExposureCase>& info) { return info.param.name; });

// A host program that is not there is named as a missing package is.
INSTANTIATE_TEST_SUITE_P(Missing, HostFiles,
                         ::testing::Values(ExposureCase{"Host",
                                                        false,
                                                        [](const TempDir&, const std::string& tool) {
                                                            fs::remove(tool + "/quillon");
                                                            return tool + "/quillon";
                                                        },
                                                        "The export cannot begin: cannot examine\n",
                                                        "No such file or directory"},
                                           ExposureCase{"HostALinkToNothing",
                                                        false,
                                                        [](const TempDir&, const std::string& tool) {
                                                            fs::remove(tool + "/quillon");
                                                            fs::create_symlink("quillon.removed", tool + "/quillon");
                                                            return tool + "/quillon";
                                                        },
                                                        "The export cannot begin: cannot examine\n",
                                                        "No such file or directory"}),
                         [](const ::testing::TestParamInfo<ExposureCase>& info) { return info.param.name; });

// Links are followed as the system follows them, each checked where it
// lies, and the path to start is the one without links.
TEST(TrustedPath, LinksAreFollowedAsTheSystemFollowsThem)
{
    TempDir dir;
    fs::create_directories(dir / "tool/bin");
    WriteFile(dir / "tool/bin/quillon", "");
    chmod((dir / "tool/bin/quillon").c_str(), 0755);
    fs::create_symlink("../tool/./bin/quillon", dir / "tool/up");     // relative, through ".." and "."
    fs::create_symlink(dir / "tool/up", dir / "tool/twice");          // a link to a link
    fs::create_symlink(dir / "tool/loop", dir / "tool/loop");         // a link to itself
    fs::create_symlink(dir / "tool/nothing", dir / "tool/dangling");  // a link to nothing yet
    const uid_t user = geteuid();
    PathCheck check = CheckTrustedPath(dir / "tool/twice", user);
    EXPECT_EQ(check.trust, PathTrust::Trusted);
    EXPECT_EQ(check.resolved, dir / "tool/bin/quillon");
    check = CheckTrustedPath(dir / "tool/loop", user);
    EXPECT_EQ(check.trust, PathTrust::Unexaminable);
    EXPECT_EQ(check.error, ELOOP);
    check = CheckTrustedPath(dir / "tool/dangling", user);
    EXPECT_EQ(check.trust, PathTrust::Missing);
    EXPECT_EQ(check.resolved, dir / "tool/nothing");
    check = CheckTrustedPath(dir / "tool/bin/quillon/x", user);
    EXPECT_EQ(check.trust, PathTrust::Unexaminable);
    EXPECT_EQ(check.error, ENOTDIR);
    if (geteuid() == 0) {
        // In a folder with the sticky bit, another user's link could be theirs to change.
        chmod((dir / "tool").c_str(), 01777);
        ASSERT_EQ(lchown((dir / "tool/up").c_str(), OtherUser(), OtherUser()), 0);
        check = CheckTrustedPath(dir / "tool/twice", user);
        EXPECT_EQ(check.trust, PathTrust::OtherOwner);
        EXPECT_EQ(check.at, dir / "tool/up");
    }
}

// A group that has no user but the test's may write what the export runs
// (a umask of 002 leaves files so): nobody else may, and the export runs.
TEST_F(LockedRun, WhatOnlyTheUsersOwnGroupMayWriteStillExports)
{
    const gid_t own = getegid();
    const group* entry = getgrgid(own);
    bool alone = entry && (!entry->gr_mem[0] || (entry->gr_mem[0] == NameOf(geteuid()) && !entry->gr_mem[1]));
    setpwent();
    while (const passwd* user = getpwent()) alone = alone && (user->pw_gid != own || user->pw_uid == geteuid());
    endpwent();
    if (!alone) GTEST_SKIP() << "the user's group has other users here";
    ASSERT_EQ(chmod(tool.c_str(), 02775), 0);
    ASSERT_EQ(chmod((tool + "/quillon").c_str(), 0775), 0);
    ASSERT_EQ(chmod((tool + "/package.bin").c_str(), 0664), 0);
    Scenario("job 1\nwrite\ntracks 1\nresult 0\n");
    CPlayListExportDlg dialog(Services());
    EXPECT_EQ(dialog.Run(output, true, false), 0);
    EXPECT_EQ(Shown(), "");
    EXPECT_NE(HostLog().find("started as expected"), std::string::npos) << HostLog();
}

// An ACL that gives other users no write, or one that its mask keeps from
// writing, changes nothing: nobody else may write, and the export runs. So
// does one that lets them write a folder with the sticky bit.
TEST_F(LockedRun, WhatAnAclLetsNobodyElseWriteStillExports)
{
    if (!AclsKeptUnder(dir.Path())) GTEST_SKIP() << "the temporary folder's file system keeps no ACLs";
    const std::string host = tool + "/quillon", package = tool + "/package.bin";
    struct Layout {
        const char* name;
        mode_t toolMode;
        std::optional<AclGrant> tool, host, package;
    };
    const Layout layouts[] = {
        {"read only", 0755, AclGrant{5, 5, 7}, AclGrant{5, 5, 7}, AclGrant{4, 4, 6}},
        {"masked to read", 0755, AclGrant{7, 7, 5}, AclGrant{7, 7, 5}, AclGrant{6, 6, 4}},
        {"a folder with the sticky bit", 01755, AclGrant{7, 7, 7}, std::nullopt, std::nullopt},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::pair<std::string, std::optional<AclGrant>> grants[] = {
            {tool, layout.tool}, {host, layout.host}, {package, layout.package}};
        for (const auto& [path, grant] : grants) removexattr(path.c_str(), kAccessAcl);  // the last layout's
        ASSERT_EQ(chmod(tool.c_str(), layout.toolMode), 0);
        ASSERT_EQ(chmod(host.c_str(), 0755), 0);
        ASSERT_EQ(chmod(package.c_str(), 0644), 0);
        for (const auto& [path, grant] : grants) {
            if (grant) {
                EXPECT_TRUE(SetAcl(path, kAccessAcl, *grant));
            }
        }
        fs::remove(tool + "/quillon.log");
        Scenario("job 1\nwrite\ntracks 1\nresult 0\n");
        CPlayListExportDlg dialog(Services());
        EXPECT_EQ(dialog.Run(output, true, false), 0);
        EXPECT_EQ(Shown(), "");
        EXPECT_NE(HostLog().find("started as expected"), std::string::npos) << HostLog();
        screen.shown.clear();
    }
}

// A group of the test's own, removed however the test ends; named after the
// process, so that runs side by side do not meet.
class ScratchGroup {
public:
    ScratchGroup(const std::string& role, const std::string& options)
        : name_("plext-" + std::to_string(getpid()) + "-" + role)
    {
        made_ = std::system(("groupadd " + options + " " + name_).c_str()) == 0;
    }
    ~ScratchGroup()
    {
        if (made_ && std::system(("groupdel " + name_).c_str()) != 0)
            ADD_FAILURE() << "the group " << name_ << " stays";
    }
    ScratchGroup(const ScratchGroup&) = delete;
    ScratchGroup& operator=(const ScratchGroup&) = delete;

    bool Made() const { return made_; }
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    bool made_ = false;
};

// A group id may be listed under several names (groupadd -o), each with
// members of its own. A group of no user but this one may write the host;
// once a second entry with its id lists another user, that user may write it
// too, though the first entry, which a look-up by id finds, lists nobody.
TEST_F(LockedRun, AGroupIsTheUsersAloneOnlyWhenNoEntryWithItsIdListsAnotherUser)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to add groups";
    ScratchGroup own("own", "");
    ASSERT_TRUE(own.Made());
    const group* entry = getgrnam(own.Name().c_str());
    ASSERT_TRUE(entry);
    const gid_t id = entry->gr_gid;
    ASSERT_EQ(chown((tool + "/quillon").c_str(), 0, id), 0);
    ASSERT_EQ(chmod((tool + "/quillon").c_str(), 0775), 0);
    Scenario("job 1\nwrite\ntracks 1\nresult 0\n");
    {
        CPlayListExportDlg dialog(Services());
        EXPECT_EQ(dialog.Run(output, true, false), 0);
        EXPECT_EQ(Shown(), "");
    }

    ScratchGroup shared("shared", "-o -g " + std::to_string(id) + " -U " + NameOf(OtherUser()));
    ASSERT_TRUE(shared.Made());
    entry = getgrgid(id);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->gr_name, own.Name());
    fs::remove(tool + "/quillon.log");
    CPlayListExportDlg dialog(Services());
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_EQ(Shown(), kReplaceable + tool + "/quillon\n\n" + kOthersWrite);
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
}

// A tool folder that several users share, laid out as the README says:
// root's, with the sticky bit, and root's programs that nobody else may
// write. The export runs.
TEST_F(LockedRun, ASoundSharedToolFolderStillExports)
{
    for (mode_t mode : {01777, 01775}) {
        SCOPED_TRACE(mode);
        if (geteuid() == 0) {
            ASSERT_EQ(chown(tool.c_str(), 0, kSharedGroup), 0);
        }
        ASSERT_EQ(chmod(tool.c_str(), mode), 0);
        fs::remove(tool + "/quillon.log");
        Scenario("job 1\nwrite\ntracks 1\nresult 0\n");
        CPlayListExportDlg dialog(Services());
        EXPECT_EQ(dialog.Run(output, true, false), 0);
        EXPECT_EQ(dialog.GetTrackCount(), 1);
        EXPECT_EQ(Shown(), "");
        EXPECT_NE(HostLog().find("started as expected"), std::string::npos) << HostLog();
    }
}

// The session ends during an export in a tool folder that a group shares
// (root's, 1775): plext ends by the session's signal once its host has
// stopped on the marker, and leaves nothing there that would keep another
// user's export from beginning, though that user may not remove its files.
TEST_F(LockedRun, ASessionsEndInASharedToolFolderLeavesNothingInAnotherUsersWay)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to run as another user";
    ASSERT_EQ(chmod(dir.Path().c_str(), 0755), 0);
    ASSERT_EQ(chown(tool.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(chmod(tool.c_str(), 01775), 0);
    Scenario("job 5\nprogress 10\nwait-cancel 300000\nwrite\ntracks 3\nresult 0\n");

    // The user's export, in a process of its own that the signal ends.
    pid_t first = fork();
    if (first == 0) {
        ExportRunServices services = Services();
        services.watchSessionSignals = true;
        CPlayListExportDlg dialog(services);
        dialog.Run(output, true, false);
        _exit(0);
    }
    ASSERT_TRUE(WaitForText((tool + "/quillon.log").c_str(), "waiting for trv5.lck")) << HostLog();
    kill(first, SIGTERM);
    int status = 0;
    for (int tries = 0; tries < 6000 && waitpid(first, &status, WNOHANG) != first; ++tries) usleep(5000);
    if (kill(first, 0) == 0) {
        kill(first, SIGKILL);
        waitpid(first, nullptr, 0);
        FAIL() << "plext still runs after SIGTERM\n" << HostLog();
    }
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
    // Its host stopped on the marker and had ended before plext did; the
    // marker went with it.
    EXPECT_NE(HostLog().find("cancelled by trv5.lck\nend\n"), std::string::npos) << HostLog();
    EXPECT_FALSE(Exists(tool + "/trv5.lck"));

    // Another user of the group exports there, once the host has let the
    // tool's mutex go; the host's job has the same number.
    ASSERT_TRUE(WaitForText((tool + "/quillon.log").c_str(), "\nend\n")) << HostLog();
    held.handle.reset();
    fs::remove(tool + "/quillon.log");
    Scenario("job 5\nwrite\ntracks 3\nresult 0\n");
    const uid_t other = OtherUser();
    const std::string theirs = dir / "theirs";
    for (const std::string& folder : {theirs, theirs + "/registry", theirs + "/run", theirs + "/out"}) {
        fs::create_directory(folder);
        ASSERT_EQ(chown(folder.c_str(), other, other), 0);
    }
    ASSERT_EQ(chmod((theirs + "/run").c_str(), 0700), 0);
    int answer[2];
    ASSERT_EQ(pipe(answer), 0);
    pid_t second = fork();
    if (second == 0) {
        close(answer[0]);
        std::string said = "(cannot become the other user)";
        if (setgroups(1, &kSharedGroup) == 0 && setresgid(other, other, other) == 0 &&
            setresuid(other, other, other) == 0) {
            setenv("XDG_RUNTIME_DIR", (theirs + "/run").c_str(), 1);
            setenv("PLEXT_REGISTRY_ROOT", (theirs + "/registry").c_str(), 1);
            Platform::Registry::Registry theirRegistry{
                Platform::Registry::HiveDirectories::Under(theirs + "/registry")};
            Platform::Mutex::CreateResult lock = mutexes.Create(kToolMutexName);
            Platform::UserInterface::ScriptedUserInterface theirScreen;
            ExportRunServices services = ExportRun::Services();
            services.registry = &theirRegistry;
            services.ui = &theirScreen;
            said = "(the tool's mutex is not theirs)";
            if (lock.handle) {
                services.toolMutex = lock.handle->Descriptor();
                CPlayListExportDlg dialog(services);
                HRESULT result = dialog.Run(theirs + "/out", true, false);
                said = "result " + std::to_string(result) + ", tracks " + std::to_string(dialog.GetTrackCount());
                for (const auto& box : theirScreen.shown) said += "\n" + box.text;
            }
        }
        ExitWithAnswer(answer[1], said);
    }
    close(answer[1]);
    const std::string said = ReadAnswer(answer[0]);
    waitpid(second, nullptr, 0);
    EXPECT_EQ(said, "result 0, tracks 3") << HostLog();
    EXPECT_TRUE(Exists(theirs + "/out/Playlist 1.m3u8"));
}

// The sandbox's export stops when the user presses Stop.
TEST_F(ExportRun, TheSandboxsExportHonoursStop)
{
    Scenario(ReadFile(SANDBOX_SCENARIO));
    RecordingView view;
    CPlayListExportDlg dialog(Services(), &view);
    view.onProgress = [&](int position) {
        if (position == 40) dialog.OnOK();
    };
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_NE(HostLog().find("cancelled by trv1.lck"), std::string::npos) << HostLog();
    EXPECT_EQ(view.shown.back(), 40);  // nothing moved after Stop
}

TEST_F(ExportRun, StopWithTheMarkerBlockedKeepsWaitingAndCanBeTriedAgain)
{
    fs::create_directory(tool + "/trv8.lck");  // the marker cannot be made as a file
    Scenario("job 8\nsleep 100\nprogress 20\nwait-cancel 30000\nresult 0\n");
    RecordingView view;
    Platform::UserInterface::ScriptedUserInterface screen;
    ExportRunServices services = Services();
    services.ui = &screen;
    CPlayListExportDlg dialog(services, &view);
    bool stayedOpen = false;
    view.onStopFocused = [&] {
        dialog.OnOK();
        stayedOpen = !dialog.IsEnded() && dialog.IsStopEnabled() && view.stopEnabled;
        // The user is told, with the folder and the reason.
        ASSERT_EQ(screen.shown.size(), 1u);
        EXPECT_EQ(screen.shown[0].text,
                  "The export cannot be stopped: the file trv8.lck cannot be created in the folder\n" + tool +
                      "\n\nIs a directory");
        EXPECT_EQ(screen.shown[0].caption, "Meridan Player Playlist Export Tool");
        EXPECT_EQ(screen.shown[0].type, Platform::UserInterface::MB_ICONERROR);
    };
    view.onProgress = [&](int position) {
        if (position != 20) return;
        fs::remove(tool + "/trv8.lck");
        dialog.OnOK();
    };
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_TRUE(stayedOpen);
    EXPECT_NE(HostLog().find("cancelled by trv8.lck"), std::string::npos) << HostLog();
    EXPECT_FALSE(Exists(tool + "/trv8.lck"));
    EXPECT_EQ(screen.shown.size(), 1u);  // the second Stop made its marker
}

// The end of the run comes only from the tool's own worker, once the host has
// ended. The same message from another process (a peer connection, as the
// host's is) is dropped: the dialog keeps waiting for its host and keeps
// taking its reports.
class ForeignProcessEnd : public ExportRun {
protected:
    void PostProcessEndAsAPeer()
    {
        auto peer = wm::RemoteWindow::Find("MeridanPlayerTravaneToolDialog", runtime);
        ASSERT_TRUE(peer);
        ASSERT_TRUE(peer->Post("MeridanPlayer::TravaneTool::ProcessEnd", 0, 0));
        posted = std::chrono::steady_clock::now();
    }
    std::chrono::steady_clock::time_point posted;
};

TEST_F(ForeignProcessEnd, NeitherEndsTheRunNorHoldsUpTheDialog)
{
    Scenario("post\njob 40\nprogress 10\nsleep 300\nprogress 60\nsleep 200\ntracks 6\nresult 0\n");
    RecordingView view;
    CPlayListExportDlg dialog(Services(), &view);
    bool tookTheLaterReport = false;
    std::chrono::milliseconds after{};
    view.onProgress = [&](int position) {
        if (position == 10) PostProcessEndAsAPeer();
        if (position != 60) return;
        tookTheLaterReport = !dialog.IsEnded();
        after = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - posted);
    };
    EXPECT_EQ(dialog.Run(output, true, false), 0);
    EXPECT_EQ(dialog.GetTrackCount(), 6);
    EXPECT_TRUE(tookTheLaterReport);
    // The host waited 300 ms before it: only a dialog held up by the peer takes
    // half a minute.
    EXPECT_LT(after.count(), 30000);
}

TEST_F(ForeignProcessEnd, KeepsTheMarkerOfAnEarlierStopUntilTheHostHasEnded)
{
    Scenario("post\njob 41\nprogress 10\nsleep 300\nprogress 20\nwait-cancel 30000\ntracks 9\nresult 0\n");
    RecordingView view;
    CPlayListExportDlg dialog(Services(), &view);
    bool markerWhileTheHostRan = false;
    view.onProgress = [&](int position) {
        if (position == 10) {
            dialog.OnOK();
            PostProcessEndAsAPeer();
        }
        if (position == 20) markerWhileTheHostRan = !dialog.IsEnded() && Exists(tool + "/trv41.lck");
    };
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_TRUE(markerWhileTheHostRan);
    EXPECT_NE(HostLog().find("cancelled by trv41.lck"), std::string::npos) << HostLog();
    EXPECT_FALSE(Exists(tool + "/trv41.lck"));
}

TEST_F(ExportRun, SuspendBeforeTheFirstReportMarksJobZero)
{
    Scenario("wait-cancel 30000\njob 1\nresult 0\n");
    RecordingView view;
    CPlayListExportDlg dialog(Services(), &view);
    bool suspended = false;
    view.onProgress = [&](int position) {
        if (position != 0 || suspended) return;
        suspended = true;
        dialog.GetWindow()->Post(wm::WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    };
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_NE(HostLog().find("cancelled by trv0.lck"), std::string::npos) << HostLog();
    EXPECT_EQ(dialog.GetProgress(), 0);
    EXPECT_FALSE(view.stopEnabled);
}

// Queries to suspend or to end the session are refused and the run goes on;
// an end of the session that comes anyway stops the export.
TEST_F(ExportRun, SuspendAndSessionQueriesAreRefused)
{
    Scenario("job 2\nwait-cancel 300\ntracks 4\nresult 0\n");
    RecordingView view;
    CPlayListExportDlg dialog(Services(), &view);
    std::vector<LRESULT> answers;
    view.onStopFocused = [&] {
        answers.push_back(dialog.WindowProc({wm::WM_POWERBROADCAST, PBT_APMQUERYSUSPEND, 0}));
        answers.push_back(dialog.WindowProc({wm::WM_POWERBROADCAST, 7, 0}));  // another event
        answers.push_back(dialog.WindowProc({wm::WM_QUERYENDSESSION, 0, 0}));
        answers.push_back(dialog.WindowProc({wm::WM_ENDSESSION, 0, 0}));  // the session goes on
        answers.push_back(dialog.IsEnded());
    };
    EXPECT_EQ(dialog.Run(output, true, false), 0);
    EXPECT_EQ(dialog.GetTrackCount(), 4);
    EXPECT_EQ(answers, (std::vector<LRESULT>{0x424D5144, 1, 0, 0, 0}));
    EXPECT_NE(HostLog().find("no cancel marker"), std::string::npos) << HostLog();
}

// The end of the session makes the marker, and ends the program once the
// host has stopped on it and the marker is gone again: nothing of the run
// stays in the tool's folder.
TEST_F(ExportRun, SessionThatEndsAnywayStopsTheExportAndEndsTheProgram)
{
    Scenario("job 21\nwait-cancel 30000\nresult 0\n");
    ExportRunServices services = Services();
    std::vector<std::string> atEnd;
    services.endSession = [&] {
        atEnd.push_back(HostLog().find("\nend\n") != std::string::npos ? "host ended" : "host runs");
        atEnd.push_back(Exists(tool + "/trv21.lck") ? "marker stays" : "marker gone");
    };
    RecordingView view;
    CPlayListExportDlg dialog(services, &view);
    view.onStopFocused = [&] { dialog.WindowProc({wm::WM_ENDSESSION, 1, 0}); };
    EXPECT_EQ(dialog.Run(output, true, false), kStaySilent);
    EXPECT_EQ(atEnd, (std::vector<std::string>{"host ended", "marker gone"}));
    EXPECT_NE(HostLog().find("cancelled by trv21.lck"), std::string::npos) << HostLog();
}

// A host that does not stop on its marker keeps the program waiting until
// the session's end comes again: the host is then ended, and the marker goes.
TEST_F(ExportRun, SessionThatEndsTwiceEndsAHostThatDoesNotStop)
{
    Scenario("job 22\nwait-word never\nresult 0\n");
    ExportRunServices services = Services();
    int ends = 0;
    services.endSession = [&] { ++ends; };
    RecordingView view;
    CPlayListExportDlg dialog(services, &view);
    std::vector<std::string> seen;
    view.onStopFocused = [&] {
        dialog.WindowProc({wm::WM_ENDSESSION, 1, 0});
        seen.push_back(Exists(tool + "/trv22.lck") ? "marker made" : "no marker");
        seen.push_back(ends == 0 && !dialog.IsEnded() ? "waits" : "ended");
        dialog.WindowProc({wm::WM_ENDSESSION, 1, 0});
    };
    EXPECT_EQ(dialog.Run(output, true, false), kNoReport);
    EXPECT_EQ(seen, (std::vector<std::string>{"marker made", "waits"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(HostLog().find("\nend\n"), std::string::npos) << HostLog();
    EXPECT_FALSE(Exists(tool + "/trv22.lck"));
}

// The system's signals while the dialog runs: the end of the session stops
// the export and ends the program; a power failure stops the export; a
// request to suspend is refused and the program keeps running.
struct SignalCase {
    const char* name;
    int signal;
    bool stops;
    bool endsProgram;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

class SessionSignal : public ExportRun, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(SessionSignal, ReachesTheDialog)
{
    const SignalCase& c = GetParam();
    Scenario("job 30\nwait-cancel " + std::string(c.stops ? "30000" : "300") + "\ntracks 2\nresult 0\n");
    ExportRunServices services = Services();
    services.watchSessionSignals = true;
    bool ended = false;
    services.endSession = [&] { ended = true; };
    RecordingView view;
    CPlayListExportDlg dialog(services, &view);
    view.onStopFocused = [&] { raise(c.signal); };
    EXPECT_EQ(dialog.Run(output, true, false), c.stops ? kStaySilent : 0);
    EXPECT_EQ(ended, c.endsProgram);
    EXPECT_NE(HostLog().find(c.stops ? "cancelled by trv30.lck" : "no cancel marker"), std::string::npos) << HostLog();
    // Once the dialog has ended, the signals have their earlier actions again.
    struct sigaction action {};
    sigaction(c.signal, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

INSTANTIATE_TEST_SUITE_P(Signals, SessionSignal,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM, true, true},
                                           SignalCase{"HangUp", SIGHUP, true, true},
                                           SignalCase{"Interrupt", SIGINT, true, true},
                                           SignalCase{"Quit", SIGQUIT, true, true},
                                           SignalCase{"PowerFailure", SIGPWR, true, false},
                                           SignalCase{"TerminalStop", SIGTSTP, false, false}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

// The end of the session ends the program in every state of the run.
class SessionEnd : public ExportRun {
protected:
    ExportRunServices Services()
    {
        ExportRunServices services = ExportRun::Services();
        services.watchSessionSignals = true;
        services.endSession = [this] { ++ends; };
        services.ui = &screen;
        return services;
    }
    // Takes the dialog's messages, as a modal loop does, until done holds;
    // false when it did not within 20 s.
    static bool PumpUntil(CPlayListExportDlg& dialog, const std::function<bool()>& done)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            dialog.GetWindow()->Pump([&](const wm::Message& message) { return dialog.WindowProc(message); }, 100);
        return done();
    }
    std::atomic<int> ends{0};
    class Screen : public Platform::UserInterface::ScriptedUserInterface {
    public:
        int MessageBox(const std::string& text, const std::string& caption, unsigned type) override
        {
            int answer = ScriptedUserInterface::MessageBox(text, caption, type);
            if (whileOpen) whileOpen();
            return answer;
        }
        std::function<void()> whileOpen;
    } screen;
};

// Stop fails and its message box stays open past the host's end; the
// session ends then.
TEST_F(SessionEnd, WithAMessageBoxOpenAfterTheHostEnded)
{
    Scenario("job 9\nwait-cancel 5000\nwrite\ntracks 1\nresult 0\n");
    ExportRunServices services = Services();
    CPlayListExportDlg* running = nullptr;
    bool pressStop = false;
    // The user presses Stop from the loop, as a click comes, not from within
    // the dialog's handling of a report.
    services.modalLoop = [&](wm::Window& window, const wm::Handler& handler, const std::function<bool()>& ended) {
        while (!ended()) {
            window.Pump(handler, 100);
            if (std::exchange(pressStop, false)) {
                fs::create_directory(tool + "/trv9.lck");  // Stop cannot make its marker
                running->OnOK();
            }
        }
    };
    RecordingView view;
    CPlayListExportDlg dialog(services, &view);
    running = &dialog;
    view.onStopFocused = [&] { pressStop = true; };
    bool hostEndedFirst = false, endedBySignal = false;
    screen.whileOpen = [&] {
        if (screen.shown.size() != 1) return;
        hostEndedFirst = PumpUntil(dialog, [&] { return dialog.IsEnded(); });
        raise(SIGTERM);
        endedBySignal = PumpUntil(dialog, [&] { return ends > 0; });
    };
    dialog.Run(output, true, false);
    EXPECT_TRUE(hostEndedFirst);
    EXPECT_TRUE(endedBySignal);
    EXPECT_EQ(ends, 1);
    ASSERT_FALSE(screen.shown.empty());
    EXPECT_NE(screen.shown[0].text.find("The export cannot be stopped"), std::string::npos);
}

// No marker can name a job that the host has not reported: the host is
// ended, and exports nothing.
TEST_F(SessionEnd, BeforeTheHostHasReportedItsJob)
{
    Scenario("sleep 30000\njob 9\nwrite\ntracks 1\nresult 0\n");
    CPlayListExportDlg dialog(Services());
    std::thread session([&] {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (HostLog().find("dialog found") == std::string::npos && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (HostLog().find("dialog found") != std::string::npos) kill(getpid(), SIGTERM);
    });
    EXPECT_EQ(dialog.Run(output, true, false), kNoReport);
    session.join();
    EXPECT_EQ(ends, 1);
    EXPECT_NE(HostLog().find("dialog found"), std::string::npos) << HostLog();
    EXPECT_EQ(HostLog().find("\nend\n"), std::string::npos) << HostLog();
    EXPECT_FALSE(Exists(output + "/Playlist 1.m3u8"));
    EXPECT_FALSE(Exists(tool + "/trv0.lck"));
}

// A link at the marker's name is not followed: the host is ended instead.
TEST_F(SessionEnd, WithALinkAtTheMarkersName)
{
    fs::create_directory(dir / "private");
    Scenario("job 9\nwait-cancel 30000\nwrite\ntracks 1\nresult 0\n");
    RecordingView view;
    CPlayListExportDlg dialog(Services(), &view);
    view.onStopFocused = [&] {
        fs::create_symlink(dir / "private/made", tool + "/trv9.lck");
        dialog.WindowProc({wm::WM_ENDSESSION, 1, 0});
    };
    EXPECT_EQ(dialog.Run(output, true, false), kNoReport);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(fs::exists(dir / "private/made"));
    EXPECT_EQ(HostLog().find("\nend\n"), std::string::npos) << HostLog();
    EXPECT_FALSE(Exists(output + "/Playlist 1.m3u8"));
}

// ... and before the worker has started it: it is not started.
TEST_F(SessionEnd, BeforeTheHostHasStarted)
{
    Scenario("job 9\nwrite\ntracks 1\nresult 0\n");
    ExportRunServices services = Services();
    CPlayListExportDlg* running = nullptr;
    services.startThread = [&](std::function<void()> body, std::thread& thread) {
        running->WindowProc({wm::WM_ENDSESSION, 1, 0});
        thread = std::thread(std::move(body));
        return true;
    };
    CPlayListExportDlg dialog(services);
    running = &dialog;
    EXPECT_EQ(dialog.Run(output, true, false), kNoReport);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
}

// The dialog's handling of reports, without a host program.
class Reports : public ::testing::Test {
protected:
    void Notify(WPARAM kind, LPARAM value) { dialog.WindowProc({WM_TRAVANE_NOTIFY, kind, value}); }
    RecordingView view;
    CPlayListExportDlg dialog{ExportRunServices{}, &view};
};

TEST_F(Reports, ProgressNeverGoesBack)
{
    Notify(0, 1);
    std::vector<int> bar;
    for (LPARAM p : {10, 50, 40, 60}) {
        Notify(1, p);
        bar.push_back(dialog.GetProgress());
    }
    EXPECT_EQ(bar, (std::vector<int>{10, 50, 50, 60}));
}

TEST_F(Reports, ProgressBeforeTheJobReportMovesTheBarAndTheJobReportPutsItAtThree)
{
    Notify(1, 40);
    EXPECT_EQ(dialog.GetProgress(), 40);
    EXPECT_FALSE(dialog.IsStopEnabled());
    dialog.OnOK();  // Stop is disabled: nothing happens
    Notify(0, 77);
    EXPECT_EQ(dialog.GetProgress(), 3);
    EXPECT_EQ(dialog.GetJobId(), 77);
    EXPECT_TRUE(dialog.IsStopEnabled());
    EXPECT_TRUE(view.stopEnabled);
}

TEST_F(Reports, ValuesAreThePlatformsThirtyTwoBitNumbers)
{
    Notify(0, 0xFFFFFFFBLL);  // -5 as an unsigned 32-bit value
    Notify(2, 0x80042010LL);  // a failure code not sign-extended
    Notify(3, 12);
    Notify(4, 99);
    Notify(5, 99);
    Notify(6, 99);
    EXPECT_EQ(dialog.GetJobId(), -5);
    EXPECT_EQ(dialog.GetResultCode(), static_cast<HRESULT>(0x80042010u));
    EXPECT_EQ(dialog.GetTrackCount(), 12);
}

TEST(CancelMarker, PathHasNoLengthLimitAndNeedsAKnownFolder)
{
    std::string path;
    std::string deep(600, 'd');
    ASSERT_EQ(GetCancelMarkerPath("/tools/" + deep, 1234, path), S_OK);
    EXPECT_EQ(path, "/tools/" + deep + "/trv1234.lck");
    ASSERT_EQ(GetCancelMarkerPath("/tools", -5, path), S_OK);
    EXPECT_EQ(path, "/tools/trv-5.lck");
    EXPECT_EQ(GetCancelMarkerPath("", 1, path), E_FAIL);
    EXPECT_EQ(CreateCancelMarker("", 1), E_FAIL);
}

// The tool's folder may be written by other users: the marker is only ever a
// new file of our own, and nothing already at its name is followed, opened,
// written or truncated.
struct MarkerCase {
    const char* name;
    void (*place)(const TempDir& dir);  // what is at trv3.lck before Stop
    bool needsRoot;
    int error;  // 0: the marker counts as made
};

void PrintTo(const MarkerCase& c, std::ostream* out) { *out << c.name; }

// A file of the user's own elsewhere: 31 bytes, mode 600, in a mode-700 folder.
void PlaceVictim(const TempDir& dir)
{
    fs::create_directory(dir / "private");
    chmod((dir / "private").c_str(), 0700);
    WriteFile(dir / "private/notes", "31 bytes of the user's own text");
    chmod((dir / "private/notes").c_str(), 0600);
}

class CancelMarkerAt : public ::testing::TestWithParam<MarkerCase> {};

TEST_P(CancelMarkerAt, NeverFollowsALinkNorTouchesWhatIsThere)
{
    const MarkerCase& c = GetParam();
    if (c.needsRoot && geteuid() != 0) GTEST_SKIP() << "another user's file can only be made by root";
    TempDir dir;
    fs::create_directory(dir / "tool");
    PlaceVictim(dir);
    c.place(dir);
    const auto before = Snapshot(dir.Path());
    std::string created;
    int error = 0;
    HRESULT result = CreateCancelMarker(dir / "tool", 3, &created, &error);
    if (c.error == 0) {
        EXPECT_EQ(result, S_OK);
        EXPECT_EQ(created, dir / "tool/trv3.lck");
    } else {
        EXPECT_EQ(result, E_FAIL);
        EXPECT_EQ(error, c.error) << std::strerror(error);
        EXPECT_EQ(Snapshot(dir.Path()), before);  // nothing made, nothing written
    }
    EXPECT_EQ(ReadFile(dir / "private/notes"), "31 bytes of the user's own text");
    EXPECT_FALSE(fs::exists(dir / "private/made"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, CancelMarkerAt,
    ::testing::Values(
        MarkerCase{"Nothing", [](const TempDir&) {}, false, 0},
        MarkerCase{"OwnEarlierMarker", [](const TempDir& dir) { WriteFile(dir / "tool/trv3.lck", "old"); }, false, 0},
        MarkerCase{"LinkToAFileOfTheUsers",
                   [](const TempDir& dir) { fs::create_symlink(dir / "private/notes", dir / "tool/trv3.lck"); },
                   false,
                   EEXIST},
        MarkerCase{"LinkToWhereNothingIsYet",
                   [](const TempDir& dir) { fs::create_symlink(dir / "private/made", dir / "tool/trv3.lck"); },
                   false,
                   EEXIST},
        MarkerCase{"HardLinkToAFileOfTheUsers",
                   [](const TempDir& dir) { fs::create_hard_link(dir / "private/notes", dir / "tool/trv3.lck"); },
                   false,
                   0},
        MarkerCase{"Directory", [](const TempDir& dir) { fs::create_directory(dir / "tool/trv3.lck"); }, false, EISDIR},
        MarkerCase{"AnotherUsersFile",
                   [](const TempDir& dir) {
                       WriteFile(dir / "tool/trv3.lck", "theirs");
                       ASSERT_EQ(chown((dir / "tool/trv3.lck").c_str(), OtherUser(), OtherUser()), 0);
                   },
                   true,
                   EEXIST}),
    [](const ::testing::TestParamInfo<MarkerCase>& info) { return info.param.name; });

TEST(CancelMarker, ANameIsOnlyTheOneThatAJobGives)
{
    const struct {
        const char* name;
        bool parsed;
        std::int32_t job;
    } cases[] = {
        {"trv7.lck", true, 7},
        {"trv-5.lck", true, -5},
        {"trv0.lck", true, 0},
        {"trv2147483647.lck", true, 2147483647},
        {"trv-2147483648.lck", true, -2147483647 - 1},
        {"trv2147483648.lck", false, 0},  // beyond the job's 32 bits
        {"trv01.lck", false, 0},
        {"trv-0.lck", false, 0},
        {"trv+1.lck", false, 0},
        {"trv.lck", false, 0},
        {"trvx.lck", false, 0},
        {"trv1.lck.keep", false, 0},
        {"trv 1.lck", false, 0},
    };
    for (const auto& c : cases) {
        std::int32_t job = 99;
        EXPECT_EQ(ParseCancelMarkerName(c.name, job), c.parsed) << c.name;
        if (c.parsed) {
            EXPECT_EQ(job, c.job) << c.name;
        }
    }
    EXPECT_EQ(CancelMarkerName(-5), "trv-5.lck");
}

// The user's own marker in a tool folder that the user may not write stays,
// and is named with the reason.
TEST(CancelMarker, OneThatCannotBeRemovedIsInTheWay)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root, to run as another user";
    TempDir dir;
    chmod(dir.Path().c_str(), 0755);
    fs::create_directory(dir / "tool");
    chmod((dir / "tool").c_str(), 0755);
    WriteFile(dir / "tool/trv5.lck", "");
    ASSERT_EQ(chown((dir / "tool/trv5.lck").c_str(), OtherUser(), OtherUser()), 0);
    int found[2];
    ASSERT_EQ(pipe(found), 0);
    pid_t child = fork();
    if (child == 0) {
        MarkerInTheWay inTheWay;
        int answer[2] = {-1, -1};
        if (setresgid(OtherUser(), OtherUser(), OtherUser()) == 0 &&
            setresuid(OtherUser(), OtherUser(), OtherUser()) == 0 && !RemoveCancelMarkers(dir / "tool", &inTheWay))
            answer[0] = inTheWay.foreign, answer[1] = inTheWay.error;
        _exit(write(found[1], answer, sizeof answer) == sizeof answer ? 0 : 1);
    }
    close(found[1]);
    int answer[2] = {};
    ASSERT_EQ(read(found[0], answer, sizeof answer), static_cast<ssize_t>(sizeof answer));
    close(found[0]);
    waitpid(child, nullptr, 0);
    EXPECT_EQ(answer[0], 0);
    EXPECT_EQ(answer[1], EACCES) << std::strerror(answer[1]);
    EXPECT_TRUE(fs::exists(dir / "tool/trv5.lck"));
}

// The run as another user, who then owns the test's tree: its result and
// the texts of its boxes, one a line after the result.
std::string RunAsOtherUser(const std::string& tree, const std::function<std::string()>& run)
{
    const uid_t other = OtherUser();
    if (std::system(("chown -R " + std::to_string(other) + ":" + std::to_string(other) + " " + tree).c_str()) != 0)
        return "(cannot hand the tree over)";
    int answer[2];
    if (pipe(answer) != 0) return "(no pipe)";
    pid_t child = fork();
    if (child == 0) {
        close(answer[0]);
        if (setgroups(0, nullptr) != 0 || setresgid(other, other, other) != 0 || setresuid(other, other, other) != 0)
            ExitWithAnswer(answer[1], "(cannot become the other user)");
        ExitWithAnswer(answer[1], run());
    }
    close(answer[1]);
    std::string told = ReadAnswer(answer[0]);
    waitpid(child, nullptr, 0);
    return told;
}

const char* const kCannotUse = "The export cannot begin: cannot use\n";

// A host that the system would not start, or a package that it could not
// read, is named with the system's reason: nothing runs, and step 1 stays
// without a second box.
struct UnusableCase {
    const char* name;
    const char* file;                       // in the tool's folder
    void (*make)(const std::string& path);  // what stands there
    const char* reason;
    bool asOtherUser = false;  // root may read any file
};

void PrintTo(const UnusableCase& c, std::ostream* out) { *out << c.name; }

class UnusableHost : public LockedRun, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableHost, IsNamedWithTheSystemsReason)
{
    const UnusableCase& c = GetParam();
    if (c.asOtherUser && geteuid() != 0) GTEST_SKIP() << "only root can become another user";
    const std::string path = tool + "/" + c.file;
    fs::remove(path);
    c.make(path);
    Scenario("job 1\nwrite\ntracks 1\nresult 0\n");
    const std::string told = c.asOtherUser ? RunAsOtherUser(dir.Path(), [this] { return Told(); }) : Told();
    EXPECT_EQ(told, std::to_string(kStaySilent) + "\n" + kCannotUse + path + "\n\n" + c.reason);
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
    EXPECT_FALSE(Exists(output + "/Playlist 1.m3u8"));
}

INSTANTIATE_TEST_SUITE_P(Table, UnusableHost,
                         ::testing::Values(UnusableCase{"ProgramWithoutExecutePermission",
                                                        "quillon",
                                                        [](const std::string& path) {
                                                            fs::copy_file(HOST_STANDIN, path);
                                                            chmod(path.c_str(), 0644);
                                                        },
                                                        "Permission denied"},
                                           UnusableCase{"ProgramIsAFolder",
                                                        "quillon",
                                                        [](const std::string& path) { fs::create_directory(path); },
                                                        "Is a directory"},
                                           UnusableCase{"ScriptWhoseInterpreterIsMissing",
                                                        "quillon",
                                                        [](const std::string& path) {
                                                            WriteFile(path, "#!/nonexistent/interpreter\n");
                                                            chmod(path.c_str(), 0755);
                                                        },
                                                        "No such file or directory"},
                                           UnusableCase{"EmptyProgram",
                                                        "quillon",
                                                        [](const std::string& path) {
                                                            WriteFile(path, "");
                                                            chmod(path.c_str(), 0755);
                                                        },
                                                        "Exec format error"},
                                           UnusableCase{"PackageIsAFolder",
                                                        "package.bin",
                                                        [](const std::string& path) { fs::create_directory(path); },
                                                        "Is a directory"},
                                           UnusableCase{"UnreadablePackage",
                                                        "package.bin",
                                                        [](const std::string& path) {
                                                            WriteFile(path, "package");
                                                            chmod(path.c_str(), 0200);
                                                        },
                                                        "Permission denied",
                                                        true}),
                         [](const ::testing::TestParamInfo<UnusableCase>& info) { return info.param.name; });

// Without XDG_RUNTIME_DIR (as after su), the dialog's window is made in
// /tmp/plext-<uid>. When another user has taken that name, the box names it
// and why, and nothing starts.
TEST_F(LockedRun, AnotherUsersFallbackRuntimeFolderIsNamed)
{
    const passwd* third = getpwnam("daemon");
    if (geteuid() != 0 || !third) GTEST_SKIP() << "needs root and a third user";
    const uid_t thirdUser = third->pw_uid;
    const gid_t thirdGroup = third->pw_gid;
    const std::string fallback = "/tmp/plext-" + std::to_string(OtherUser());
    if (fs::exists(fallback)) GTEST_SKIP() << fallback << " is there already";
    ASSERT_TRUE(fs::create_directory(fallback));
    chmod(fallback.c_str(), 0700);
    ASSERT_EQ(chown(fallback.c_str(), thirdUser, thirdGroup), 0);
    unsetenv("XDG_RUNTIME_DIR");
    Scenario("job 1\nwrite\ntracks 1\nresult 0\n");
    const std::string told = RunAsOtherUser(dir.Path(), [this] { return Told(); });
    fs::remove(fallback);
    EXPECT_EQ(told,
              std::to_string(kStaySilent) + "\nThe export cannot begin: its progress window is made in the folder\n" +
                  fallback +
                  "\nwhich belongs to another user (daemon), who could take the window's place. Only a folder of your "
                  "own may hold it.");
}

// A suspend whose marker cannot be made, another user's link standing at its
// name, is told as a Stop that failed; nothing is written through the link.
TEST_F(LockedRun, ASuspendWhoseMarkerCannotBeMadeIsTold)
{
    WriteFile(dir / "victim", "the user's own");
    Scenario("job 6\nprogress 20\nwait-word go\nwrite\ntracks 1\nresult 0\n");
    RecordingView view;
    CPlayListExportDlg dialog(Services(), &view);
    screen.whileShown = [&](const Platform::UserInterface::ScriptedUserInterface::Shown&) {
        WriteFile(tool + "/go", "");
    };
    bool suspended = false;
    view.onProgress = [&](int position) {
        if (position != 20 || std::exchange(suspended, true)) return;
        // Placed once the run has begun: before, it would keep the run from beginning.
        fs::create_symlink(dir / "victim", tool + "/trv6.lck");
        if (geteuid() == 0) lchown((tool + "/trv6.lck").c_str(), OtherUser(), OtherUser());
        dialog.GetWindow()->Post(wm::WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
    };
    EXPECT_EQ(dialog.Run(output, true, false), 0);
    ASSERT_EQ(screen.shown.size(), 1u);
    EXPECT_EQ(Shown(),
              "The export cannot be stopped: the file trv6.lck cannot be created in the folder\n" + tool +
                  "\n\nFile exists");
    EXPECT_EQ(ReadFile(dir / "victim"), "the user's own");
}

// The stand-in host's log in a tool folder: a link at its name, which the
// stand-in did not make, leads it nowhere.
TEST_F(ExportRun, TheStandInsLogFollowsNoLink)
{
    WriteFile(dir / "victim", "the user's own");
    fs::create_symlink(dir / "victim", tool + "/quillon.log");
    Scenario("job 1\nwrite\ntracks 1\nresult 0\n");
    CPlayListExportDlg dialog(Services());
    EXPECT_EQ(dialog.Run(output, true, false), 0);
    EXPECT_EQ(ReadFile(dir / "victim"), "the user's own");
}

TEST(HostProgram, IsStartedWithoutTheWindowsExtension)
{
    EXPECT_EQ(HostProgramFileName(kEnglish), "quillon");
    EXPECT_EQ(HostProgramFileName(kJapanese), "quillon");
}

// A host that cannot write its playlist files, as on a full disk (each file
// a link to /dev/full, where every write fails for want of space), reports
// its failure, and the run ends with it, for step 1 to tell.
TEST_F(ExportRun, AWriteThatFailsEndsTheRunWithTheHostsFailure)
{
    for (const char* name : {"Meridan Player All Tracks", "Playlist 1", "Compilation Album 1"})
        fs::create_symlink("/dev/full", output + "/" + name + ".m3u8");
    Scenario("job 1\nprogress 10\nwrite\ntracks 3\nresult 0\n");
    CPlayListExportDlg dialog(Services());
    EXPECT_EQ(dialog.Run(output, true, true), kFailure);
    EXPECT_EQ(dialog.GetTrackCount(), 0);
    EXPECT_NE(HostLog().find("cannot write Meridan Player All Tracks: No space left on device"), std::string::npos)
        << HostLog();
}

// Step 1 of the wizard over the real run, wired as plext wires them: Next
// has the run make the export folder in the "Save in" folder, and the run's
// host is the stand-in.
class WizardRun : public LockedRun {
protected:
    static constexpr const char* kFolderName = "Meridan Player Playlist File";
    static constexpr const char* kPlaylists[] = {
        "Meridan Player All Tracks.m3u8", "Playlist 1.m3u8", "Compilation Album 1.m3u8"};
    static constexpr const char* kDone = "The playlist files were successfully created.";

    void SetUp() override
    {
        LockedRun::SetUp();
        chmod(dir.Path().c_str(), 0755);  // another user may reach the folders in it
        fs::create_directory(saveIn);
        WriteFile(victim, "the user's own");
        chmod(victim.c_str(), 0600);
        wizard.runExport = [this](const std::string& saveIn, bool allTracks, bool compilation) {
            CPlayListExportDlg dialog(Services());
            return dialog.ExportInto(saveIn, allTracks, compilation);
        };
        sheet.AddPage(&create);
        sheet.AddPage(&reg);
        sheet.AddPage(&confirm);
        sheet.DoModal();  // the fake view only initialises the sheet
        sheet.DispatchPosted();
    }
    void TearDown() override
    {
        g_afterMkdirat = nullptr;
        LockedRun::TearDown();
    }

    // Next on step 1, with the "Save in" folder in its field.
    void Next()
    {
        sheetView.pages[0].texts[IDC_FOLDER] = saveIn;
        sheet.OnCommand(ID_WIZNEXT);
        sheet.DispatchPosted();
    }
    std::vector<std::string> Texts() const
    {
        std::vector<std::string> texts;
        for (const auto& shown : screen.shown) texts.push_back(shown.text);
        return texts;
    }

    std::string saveIn = dir / "save";
    std::string victim = dir / "victim";  // a file of the user's own elsewhere
    CPlayListExportApp app{ToolServices{
        &registry, nullptr, nullptr, &screen, [this] { return tool + "/plext"; }, [] { return LANGID{kEnglish}; }}};
    WizardServices wizard;
    TravaneToolTest::FakeSheetView sheetView;
    CPlayListCreatePage create{app, wizard};
    CPlayListRegisterPage reg{app, wizard};
    CPlayListConfirmPage confirm;
    CTravanePropertySheet sheet{"Meridan Player Playlist Export Tool", &sheetView};
};

// What another member of the shared group, who an ACL may name too, does
// in a child of its own: act's count (below 100), -1 when the child could
// not become that user.
int AsGroupMate(const std::function<int()>& act)
{
    pid_t child = fork();
    if (child == 0) {
        const gid_t groups[] = {kSharedGroup};
        const uid_t other = OtherUser();
        if (setgroups(1, groups) != 0 || setresgid(other, other, other) != 0 || setresuid(other, other, other) != 0)
            _exit(100);
        _exit(act());
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) != 100 ? WEXITSTATUS(status) : -1;
}

// The group mate puts a link to target at each playlist's name in the
// folder name in dirFd: how many links it placed.
int PlantLinksAsAnotherUser(int dirFd, const char* name, const std::string& target)
{
    return AsGroupMate([&] {
        const int folder = openat(dirFd, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        int planted = 0;
        for (const char* playlist : {"Meridan Player All Tracks.m3u8", "Playlist 1.m3u8", "Compilation Album 1.m3u8"})
            planted += symlinkat(target.c_str(), folder, playlist) == 0 ? 1 : 0;
        return planted;
    });
}

// "Save in" folders where another user may make entries in a new folder
// that the umask, the setgid bit or a default ACL leave open to them. That
// user puts links at the playlists' names in the export folder the moment
// it exists: they are refused, the host finds the folder empty and open to
// nobody else's writes, and it writes the playlists into it, not through
// anything to the user's file; only then is success told.
struct PlantCase {
    const char* name;
    mode_t umask;
    bool (*lay)(const std::string& saveIn);  // false when this machine cannot
};

void PrintTo(const PlantCase& c, std::ostream* out) { *out << c.name; }

const PlantCase kPlantCases[] = {
    {"TeamFolderOfASharedGroupUnderUmask002",
     002,
     [](const std::string& saveIn) {
         return chown(saveIn.c_str(), 0, kSharedGroup) == 0 && chmod(saveIn.c_str(), 03775) == 0;
     }},
    {"OwnFolderWithADefaultAclGrantingAnotherUser",
     022,
     [](const std::string& saveIn) {
         return SetAcl(saveIn, kDefaultAcl, {7, 0, 7});
     }},
    {"RootsStickyFolderUnderUmask000",
     000,
     [](const std::string& saveIn) { return chmod(saveIn.c_str(), 01777) == 0; }},
};

// An export through the wizard into "Save in" laid out as the case says,
// with the case's umask, the other user acting at each mkdirat as act says.
class InALayout : public WizardRun, public ::testing::WithParamInterface<PlantCase> {
protected:
    void SetUp() override
    {
        WizardRun::SetUp();
        if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
        if (!GetParam().lay(saveIn)) GTEST_SKIP() << "this machine keeps no ACLs in the temporary folder";
        Scenario("job 1\nprogress 10\nwrite\ntracks 3\nresult 0\n");
    }
    void Export(std::function<void(int dirFd, const char* name)> act)
    {
        g_afterMkdirat = std::move(act);
        const mode_t before = umask(GetParam().umask);
        Next();
        umask(before);
        g_afterMkdirat = nullptr;
    }
};

class PlantedInTheExportFolder : public InALayout {};

TEST_P(PlantedInTheExportFolder, IsRefusedAndNothingIsWrittenThroughIt)
{
    int planted = -2;  // -2: the export folder was never made
    Export([&](int dirFd, const char* name) {
        if (std::string_view(name).starts_with(kFolderName)) planted = PlantLinksAsAnotherUser(dirFd, name, victim);
    });
    EXPECT_EQ(planted, 0);
    EXPECT_EQ(ReadFile(victim), "the user's own");
    const std::string exported = saveIn + "/" + kFolderName;
    for (const char* playlist : kPlaylists) {
        struct stat st {};
        EXPECT_TRUE(lstat((exported + "/" + playlist).c_str(), &st) == 0 && S_ISREG(st.st_mode)) << playlist;
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{kDone}));
    // The host found the folder empty, and nobody else might write it.
    const std::string log = HostLog();
    const std::size_t found = log.find("output folder ");
    ASSERT_NE(found, std::string::npos) << log;
    const std::string line = log.substr(found, log.find('\n', found) - found);
    EXPECT_TRUE(line.ends_with(" entries 0")) << line;
    const mode_t mode = static_cast<mode_t>(std::stoul(line.substr(14, 4), nullptr, 8));
    EXPECT_EQ(mode & 022, 0u) << line;
}

INSTANTIATE_TEST_SUITE_P(Table, PlantedInTheExportFolder, ::testing::ValuesIn(kPlantCases),
                         [](const ::testing::TestParamInfo<PlantCase>& info) { return info.param.name; });

// The path of the folder dirFd, as the system names it.
std::string PathOf(int dirFd)
{
    std::error_code error;
    return fs::read_symlink("/proc/self/fd/" + std::to_string(dirFd), error).string();
}

// The group mate tries to make a folder and a link in the folder at path
// and in each folder above it up to, not including, the folder top, by path
// as that user reaches them: how many it made.
int MakeEntriesAsAnotherUser(std::string path, const std::string& top)
{
    return AsGroupMate([&] {
        int made = 0;
        for (; path.size() > top.size() && path.starts_with(top + "/"); path = path.substr(0, path.rfind('/'))) {
            made += mkdir((path + "/intruder").c_str(), 0777) == 0 ? 1 : 0;
            made += symlink("/", (path + "/intruder-link").c_str()) == 0 ? 1 : 0;
        }
        return made;
    });
}

// While the run learns what a plain mkdir in "Save in" gives, by making
// folders below the export folder, the other member tries to make entries
// in each of them and in every folder on the way up to the export folder,
// at the moment each is made: none is made, and "Save in" then holds the
// finished export alone.
class LearningThePlainMode : public InALayout {};

TEST_P(LearningThePlainMode, LeavesNothingBelowTheExportFolderWithinAnotherUsersReach)
{
    const std::string exported = saveIn + "/" + kFolderName;
    int tries = 0, made = 0;
    Export([&](int dirFd, const char* name) {
        const std::string path = PathOf(dirFd) + "/" + name;
        if (!path.starts_with(exported + "/")) return;
        ++tries;
        const int entries = MakeEntriesAsAnotherUser(path, exported);
        made += entries < 0 ? 100 : entries;
    });
    EXPECT_GT(tries, 0);
    EXPECT_EQ(made, 0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{kDone}));
    std::vector<std::string> inSaveIn, inExport;
    for (const auto& entry : fs::directory_iterator(saveIn)) inSaveIn.push_back(entry.path().filename());
    EXPECT_EQ(inSaveIn, (std::vector<std::string>{kFolderName}));
    if (fs::is_directory(exported))
        for (const auto& entry : fs::directory_iterator(exported)) inExport.push_back(entry.path().filename());
    std::sort(inExport.begin(), inExport.end());
    std::vector<std::string> playlists(std::begin(kPlaylists), std::end(kPlaylists));
    std::sort(playlists.begin(), playlists.end());
    EXPECT_EQ(inExport, playlists);
}

INSTANTIATE_TEST_SUITE_P(Table, LearningThePlainMode, ::testing::ValuesIn(kPlantCases),
                         [](const ::testing::TestParamInfo<PlantCase>& info) { return info.param.name; });

// An umask that takes the user's own rights to the folders the user makes:
// the run removes the one folder it made and says why at once, leaving
// "Save in" as it was. The user is another one than the test's: root may
// open any folder.
class OwnRightsTakenByTheUmask : public WizardRun, public ::testing::WithParamInterface<mode_t> {};

TEST_P(OwnRightsTakenByTheUmask, LeavesTheSaveInFolderAsItWasAndSaysWhy)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can become another user";
    Scenario("job 1\nwrite\ntracks 3\nresult 0\n");
    const mode_t mask = GetParam();
    int made = 0;
    g_afterMkdirat = [&](int, const char* name) { made += std::string_view(name).starts_with(kFolderName) ? 1 : 0; };
    const std::string told = RunAsOtherUser(dir.Path(), [&] {
        umask(mask);
        Next();
        std::string texts = "made " + std::to_string(made);
        for (const std::string& text : Texts()) texts += "\n" + text;
        return texts;
    });
    g_afterMkdirat = nullptr;
    EXPECT_EQ(told, "made 1\nCannot access the selected \"Save in\" folder.\n\n" + saveIn + "\n\nPermission denied");
    EXPECT_TRUE(fs::is_empty(saveIn));
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
}

INSTANTIATE_TEST_SUITE_P(Table, OwnRightsTakenByTheUmask, ::testing::Values(0400, 0500, 0700, 0200),
                         [](const ::testing::TestParamInfo<mode_t>& info) {
                             return "Umask0" + std::to_string(info.param >> 6) + "00";
                         });

// The session ends right after the export folder is made, before anything
// else of the run: no host starts, the folder goes, and the program ends.
TEST_F(WizardRun, ASessionsEndRightAfterTheFolderIsMadeLeavesNothing)
{
    Scenario("job 1\nwrite\ntracks 3\nresult 0\n");
    int ends = 0;
    wizard.runExport = [&](const std::string& saveIn, bool allTracks, bool compilation) {
        ExportRunServices services = Services();
        services.watchSessionSignals = true;
        services.endSession = [&] { ++ends; };
        CPlayListExportDlg dialog(services);
        return dialog.ExportInto(saveIn, allTracks, compilation);
    };
    int raised = 0;
    g_afterMkdirat = [&](int, const char* name) {
        if (std::string_view(name).starts_with(kFolderName) && raised++ == 0) raise(SIGTERM);
    };
    Next();
    g_afterMkdirat = nullptr;
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(fs::is_empty(saveIn));
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
    for (const std::string& text : Texts()) EXPECT_NE(text, kDone);
    struct sigaction action {};
    sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

// The export folder is made in "Save in", a folder that the user names, off
// the window's thread, and the export goes into it.
TEST_F(WizardRun, TheExportFolderIsMadeOffTheWindowsThread)
{
    Scenario("job 1\nwrite\ntracks 3\nresult 0\n");
    const std::thread::id window = std::this_thread::get_id();
    std::vector<std::thread::id> makers;
    g_afterMkdirat = [&](int, const char* name) {
        if (std::string_view(name).starts_with(kFolderName)) makers.push_back(std::this_thread::get_id());
    };
    Next();
    g_afterMkdirat = nullptr;
    ASSERT_EQ(makers.size(), 1u);
    EXPECT_NE(makers[0], window);
    EXPECT_EQ(Texts(), std::vector<std::string>{kDone});
    EXPECT_EQ(app.GetExportFolder(), saveIn + "/" + kFolderName);
}

using EndingPress = void (*)(CPlayListExportDlg& dialog);
struct EndingCase {
    const char* name;
    EndingPress press;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

class EndedWhileTheFolderIsMade : public WizardRun, public ::testing::WithParamInterface<EndingCase> {};

// Stop or Esc (or the close box, which the view binds as Esc) while the
// export folder's making hangs: the run ends at once, as after a Stop, with
// nothing started or said. The next export goes into the next free name
// while the first making still hangs, and when that making returns at last,
// after both dialogs have gone, it removes the folder that it made.
TEST_P(EndedWhileTheFolderIsMade, EndsTheRunAtOnceAndTheFolderGoesWhenItsMakingReturns)
{
    Scenario("job 1\nwrite\ntracks 3\nresult 0\n");
    // The disk stops answering right after the first making's mkdirat.
    TravaneToolTest::DeadDisk disk;
    std::atomic<int> makings{0};
    g_afterMkdirat = [&](int, const char* name) {
        if (std::string_view(name).starts_with(kFolderName) && makings++ == 0) disk.Hang();
    };
    bool pressed = false, stopEnabled = false;
    wizard.runExport = [&](const std::string& saveIn, bool allTracks, bool compilation) {
        ExportRunServices services = Services();
        RecordingView view;
        CPlayListExportDlg* running = nullptr;
        services.modalLoop = [&](wm::Window& window, const wm::Handler& handler, const std::function<bool()>& ended) {
            if (!pressed && disk.WaitUntilReached()) {
                pressed = true;
                stopEnabled = view.stopEnabled;
                GetParam().press(*running);
            }
            while (!ended()) window.Pump(handler, 100);
        };
        CPlayListExportDlg dialog(services, &view);
        running = &dialog;
        return dialog.ExportInto(saveIn, allTracks, compilation);
    };
    Next();
    ASSERT_TRUE(pressed);
    EXPECT_TRUE(stopEnabled);
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    EXPECT_TRUE(Texts().empty());
    EXPECT_EQ(app.GetExportFolder(), "");
    EXPECT_FALSE(Exists(tool + "/quillon.log"));

    Next();
    const std::string next = saveIn + "/" + kFolderName + "(1)";
    EXPECT_EQ(Texts(), std::vector<std::string>{kDone});
    EXPECT_EQ(app.GetExportFolder(), next);
    EXPECT_TRUE(Exists(next + "/Playlist 1.m3u8"));

    disk.ComeBack();
    EXPECT_TRUE(TravaneToolTest::WaitUntil([&] { return !Exists(saveIn + "/" + kFolderName); }));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(saveIn)) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{std::string(kFolderName) + "(1)"});
}

INSTANTIATE_TEST_SUITE_P(Table, EndedWhileTheFolderIsMade,
                         ::testing::Values(EndingCase{"Stop", [](CPlayListExportDlg& dialog) { dialog.OnOK(); }},
                                           EndingCase{"EscOrCloseBox",
                                                      [](CPlayListExportDlg& dialog) { dialog.OnCancel(); }}),
                         [](const ::testing::TestParamInfo<EndingCase>& info) { return info.param.name; });

// The same member of the shared group, in a tight loop for as long as the
// exports run, tries to put links into every export folder that appears in
// a team folder where the user's umask (002) would let the group write: no
// export ever writes through one.
TEST_F(WizardRun, AGroupMatesPlantingLoopNeverGetsALinkIntoAnExport)
{
    if (geteuid() != 0) GTEST_SKIP() << "only root can act as another user";
    ASSERT_EQ(chown(saveIn.c_str(), 0, kSharedGroup), 0);
    ASSERT_EQ(chmod(saveIn.c_str(), 03775), 0);
    Scenario("job 1\nprogress 10\nwrite\ntracks 3\nresult 0\n");
    const pid_t planter = fork();
    if (planter == 0) {
        const gid_t groups[] = {kSharedGroup};
        const uid_t other = OtherUser();
        if (setgroups(1, groups) != 0 || setresgid(other, other, other) != 0 || setresuid(other, other, other) != 0)
            _exit(1);
        for (;;) {
            DIR* entries = opendir(saveIn.c_str());
            if (!entries) continue;
            while (const dirent* entry = readdir(entries)) {
                if (!std::string_view(entry->d_name).starts_with(kFolderName)) continue;
                const int folder = openat(dirfd(entries), entry->d_name, O_PATH | O_DIRECTORY | O_NOFOLLOW);
                if (folder < 0) continue;
                for (const char* playlist : kPlaylists) symlinkat(victim.c_str(), folder, playlist);
                close(folder);
            }
            closedir(entries);
        }
    }
    ASSERT_GT(planter, 0);
    const mode_t before = umask(002);
    for (int run = 0; run < 4; ++run) {
        SCOPED_TRACE(run);
        screen.shown.clear();
        Next();
        EXPECT_EQ(Texts(), (std::vector<std::string>{kDone}));
        sheet.OnCommand(ID_WIZBACK);
        sheet.DispatchPosted();
    }
    umask(before);
    kill(planter, SIGKILL);
    waitpid(planter, nullptr, 0);
    EXPECT_EQ(ReadFile(victim), "the user's own");
    int exports = 0;
    for (const auto& folder : fs::directory_iterator(saveIn)) {
        ++exports;
        for (const auto& file : fs::directory_iterator(folder.path()))
            EXPECT_TRUE(file.is_regular_file() && !file.is_symlink()) << file.path();
    }
    EXPECT_EQ(exports, 4);
}

// A start that the run refuses, or that fails before any host runs, leaves
// the "Save in" folder as it was, however often it is tried again.
struct RefusedCase {
    const char* name;
    void (*arrange)(WizardRun& w, const std::string& tool, const std::string& registryRoot);
    bool asRoot;  // needs root to lay out another user's file
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class RefusedStart : public WizardRun, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedStart, LeavesTheSaveInFolderAsItWas)
{
    const RefusedCase& c = GetParam();
    if (c.asRoot && geteuid() != 0) GTEST_SKIP() << "another user's file can only be made by root";
    Scenario("job 1\nwrite\ntracks 3\nresult 0\n");
    c.arrange(*this, tool, registryRoot);
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        screen.shown.clear();
        Next();
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        EXPECT_FALSE(Texts().empty());
        for (const std::string& text : Texts()) EXPECT_NE(text, kDone);
        EXPECT_TRUE(fs::is_empty(saveIn));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedStart,
    ::testing::Values(RefusedCase{"ProgramWithoutExecutePermission",
                                  [](WizardRun&, const std::string& tool, const std::string&) {
                                      chmod((tool + "/quillon").c_str(), 0644);
                                  },
                                  false},
                      RefusedCase{"PackageIsAFolder",
                                  [](WizardRun&, const std::string& tool, const std::string&) {
                                      fs::remove(tool + "/package.bin");
                                      fs::create_directory(tool + "/package.bin");
                                  },
                                  false},
                      RefusedCase{"AnotherUsersMarkerInTheWay",
                                  [](WizardRun&, const std::string& tool, const std::string&) {
                                      WriteFile(tool + "/trv4.lck", "");
                                      ASSERT_EQ(chown((tool + "/trv4.lck").c_str(), OtherUser(), OtherUser()), 0);
                                  },
                                  true},
                      RefusedCase{"ScriptWhoseInterpreterIsMissing",
                                  [](WizardRun&, const std::string& tool, const std::string&) {
                                      WriteFile(tool + "/quillon", "#!/nonexistent/interpreter\n");
                                      chmod((tool + "/quillon").c_str(), 0755);
                                  },
                                  false},
                      RefusedCase{"SettingsThatCannotBeWritten",
                                  [](WizardRun&, const std::string&, const std::string& registryRoot) {
                                      fs::remove(registryRoot + "/user.hive");
                                      fs::create_directory(registryRoot + "/user.hive");
                                  },
                                  false}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
