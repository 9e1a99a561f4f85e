// The export run, end to end against the stand-in host program, and the
// dialog's handling of reports, Stop, suspend and the end of the session.
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include <gtest/gtest.h>

#include "NamedMutex.h"
#include "PlayListExportApp.h"
#include "PlayListExportDlg.h"
#include "RegistrySettings.h"
#include "ScriptedUserInterface.h"
#include "TestSupport.h"

using namespace TravaneTool;
using namespace TravaneToolTest;
namespace wm = Platform::WindowMessages;
namespace fs = std::filesystem;

namespace {

constexpr HRESULT kNoReport = static_cast<HRESULT>(0x80042003u);
constexpr HRESULT kStaySilent = 0x00042001;
constexpr HRESULT kFailure = static_cast<HRESULT>(0x80004005u);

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
        services.threadLanguage = [] { return LANGID{1033}; };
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
    const char* scenario;  // nullptr: no host program in the tool folder
    HRESULT result;
    int tracks;
    int busyMs = 0;  // the dialog is busy this long after the job report
};

void PrintTo(const HostCase& c, std::ostream* out) { *out << c.name; }

class HostScenario : public ExportRun, public ::testing::WithParamInterface<HostCase> {};

TEST_P(HostScenario, EndsWithTheLastReportedResultAndTrackCount)
{
    const HostCase& c = GetParam();
    if (c.scenario) {
        Scenario(c.scenario);
    } else {
        fs::remove(tool + "/quillon");
    }
    RecordingView view;
    view.onStopFocused = [&] { std::this_thread::sleep_for(std::chrono::milliseconds(c.busyMs)); };
    CPlayListExportDlg dialog(Services(), &view);
    EXPECT_EQ(dialog.Run(output, 1, 0), c.result);
    EXPECT_EQ(dialog.GetTrackCount(), c.tracks);
    if (c.scenario) {
        EXPECT_NE(HostLog().find("started as expected"), std::string::npos) << HostLog();
    }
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
        HostCase{"HostMissing", nullptr, kNoReport, 0}, HostCase{"HostSilent", "exit 0\n", kNoReport, 0},
        HostCase{"OnlyJobReported", "job 9\nexit 2\n", kNoReport, 0},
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
    ASSERT_EQ(dialog.Run(output, 1, 1), 0);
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
    EXPECT_EQ(dialog.Run(output, 1, 0), kFailure);
    EXPECT_EQ(dialog.GetTrackCount(), 0);
    EXPECT_FALSE(Exists(tool + "/quillon.log"));
}

TEST_F(ExportRun, WorkerThatCannotStartEndsTheDialogAtOnce)
{
    Scenario("job 1\ntracks 4\nresult 0\n");
    ExportRunServices services = Services();
    services.startThread = [](std::function<void()>, std::thread&) { return false; };
    CPlayListExportDlg dialog(services);
    EXPECT_EQ(dialog.Run(output, 1, 0), kNoReport);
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
    EXPECT_EQ(dialog.Run(output, 1, 0), kStaySilent);
    EXPECT_EQ(dialog.GetJobId(), -5);
    EXPECT_NE(HostLog().find("cancelled by trv-5.lck"), std::string::npos) << HostLog();
    EXPECT_FALSE(Exists(tool + "/trv-5.lck"));

    // A later run with the same job identifier is not cancelled.
    fs::remove(tool + "/quillon.log");
    Scenario("job -5\nwait-cancel 200\ntracks 3\nresult 0\n");
    CPlayListExportDlg again(Services());
    EXPECT_EQ(again.Run(output, 1, 0), 0);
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
    EXPECT_EQ(dialog.Run(output, 1, 0), 0);
    EXPECT_NE(HostLog().find("holds the tool's mutex"), std::string::npos) << HostLog();
    EXPECT_NE(HostLog().find("no cancel marker"), std::string::npos) << HostLog();
    EXPECT_TRUE(Exists(output + "/Playlist 1.m3u8"));
    EXPECT_FALSE(Exists(tool + "/trv1.lck"));
    EXPECT_FALSE(Exists(tool + "/trv-5.lck"));
    for (const char* name : {"trv1.lck.keep", "trvx.lck", "trv01.lck"}) EXPECT_TRUE(Exists(tool + "/" + name)) << name;
    // The host has ended, and the mutex with it.
    EXPECT_EQ(mutexes.Create(kToolMutexName).status, Platform::Mutex::CreateStatus::Created);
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
    EXPECT_EQ(dialog.Run(output, 1, 0), kStaySilent);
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
    EXPECT_EQ(dialog.Run(output, 1, 0), kStaySilent);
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
    EXPECT_EQ(dialog.Run(output, 1, 0), 0);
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
    EXPECT_EQ(dialog.Run(output, 1, 0), kStaySilent);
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
    EXPECT_EQ(dialog.Run(output, 1, 0), kStaySilent);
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
    EXPECT_EQ(dialog.Run(output, 1, 0), 0);
    EXPECT_EQ(dialog.GetTrackCount(), 4);
    EXPECT_EQ(answers, (std::vector<LRESULT>{0x424D5144, 1, 0, 0, 0}));
    EXPECT_NE(HostLog().find("no cancel marker"), std::string::npos) << HostLog();
}

// The end of the session makes the marker and then ends the program, which
// waits for nobody: the host stops by itself on the marker.
TEST_F(ExportRun, SessionThatEndsAnywayStopsTheExportAndEndsTheProgram)
{
    Scenario("job 21\nwait-cancel 30000\nresult 0\n");
    ExportRunServices services = Services();
    std::vector<bool> markerAtEnd;
    services.endSession = [&] { markerAtEnd.push_back(Exists(tool + "/trv21.lck")); };
    RecordingView view;
    CPlayListExportDlg dialog(services, &view);
    view.onStopFocused = [&] { dialog.WindowProc({wm::WM_ENDSESSION, 1, 0}); };
    EXPECT_EQ(dialog.Run(output, 1, 0), kStaySilent);
    EXPECT_EQ(markerAtEnd, std::vector<bool>{true});
    EXPECT_NE(HostLog().find("cancelled by trv21.lck"), std::string::npos) << HostLog();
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
    EXPECT_EQ(dialog.Run(output, 1, 0), c.stops ? kStaySilent : 0);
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
                                           SignalCase{"PowerFailure", SIGPWR, true, false},
                                           SignalCase{"TerminalStop", SIGTSTP, false, false}),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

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

TEST(CancelMarker, CreatedEmptyOverAnEarlierFile)
{
    TempDir dir;
    WriteFile(dir / "trv3.lck", "old");
    ASSERT_EQ(CreateCancelMarker(dir.Path(), 3), S_OK);
    EXPECT_EQ(ReadFile(dir / "trv3.lck"), "");
    EXPECT_EQ(CreateCancelMarker(dir / "missing", 3), E_FAIL);
}

TEST(HostProgram, IsStartedWithoutTheWindowsExtension)
{
    EXPECT_EQ(HostProgramFileName(1033), "quillon");
    EXPECT_EQ(HostProgramFileName(1041), "quillon");
}

}  // namespace
