#pragma once
// One export run: the export settings are written, the host program runs from
// the tool's folder with the export package, its reports move the progress
// dialog, Stop (and a suspend or the end of the session) asks it to stop
// through the cancel marker, and the dialog ends when the host process has
// ended. This is the dialog's logic; a view binds to it through
// IExportProgressView, and tests drive it headless.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

#include "Registry.h"
#include "Resources/StringTable.h"
#include "SessionSignals.h"
#include "ToolTypes.h"
#include "UserInterface.h"
#include "WindowMessages.h"

namespace TravaneTool {

using Platform::WindowMessages::LPARAM;
using Platform::WindowMessages::LRESULT;
using Platform::WindowMessages::UINT;
using Platform::WindowMessages::WPARAM;

// Result codes of a run that the tool itself gives or tests.
inline constexpr HRESULT kResultNoReport = static_cast<HRESULT>(0x80042003u);       // no result report came
inline constexpr HRESULT kResultJukeboxTooOld = static_cast<HRESULT>(0x80042004u);  // jukebox before version 4
inline constexpr HRESULT kResultStayOnStep = 0x00042001;  // success after which step 1 stays silent

inline constexpr const char* kNotifyMessageName = "MeridanPlayer::TravaneTool::Notify";
inline constexpr const char* kProcessEndMessageName = "MeridanPlayer::TravaneTool::ProcessEnd";
inline constexpr const char* kShowSuspendCancelNotifyMessageName =
    "MeridanPlayer::TravaneTool::ShowSuspendCancelNotify";

// The registered messages, registered when the program starts.
extern const UINT WM_TRAVANE_NOTIFY;
extern const UINT WM_TRAVANE_PROCESSEND;
extern const UINT WM_TRAVANE_SHOWSUSPENDCANCELNOTIFY;

// Report kinds (wParam) of the notify message; lParam is the value.
enum ReportKind : WPARAM {
    kReportJobId = 0,
    kReportProgress = 1,
    kReportResult = 2,
    kReportTrackCount = 3,
};

// Power events and answers.
inline constexpr WPARAM PBT_APMQUERYSUSPEND = 0;
inline constexpr WPARAM PBT_APMSUSPEND = 4;
inline constexpr LRESULT BROADCAST_QUERY_DENY = 0x424D5144;

inline constexpr const char* kHostPackageArguments[] = {"-package", "package.bin"};

// What a view of the progress dialog shows.
class IExportProgressView {
public:
    virtual ~IExportProgressView() = default;
    virtual void ShowProgress(int position) = 0;  // the bar's position, repainted
    virtual void EnableStop(bool enabled) = 0;
    virtual void FocusStop() = 0;
};

struct ExportRunServices {
    Platform::Registry::Registry* registry = nullptr;
    std::function<std::string()> moduleFolder;  // the tool's folder, without a trailing '/'
    std::function<LANGID()> threadLanguage;
    // Where the dialog tells the user that Stop could not ask the host to stop.
    Platform::UserInterface::IUserInterface* ui = nullptr;
    // A path as the user is shown it. Unset: the bytes are the text.
    std::function<std::string(const std::string& path)> displayFileName;
    std::string runtimeDirectory;  // where the dialog's window is made; "" for the user's runtime directory
    // The descriptor of the tool's mutex (-1: none). The host holds it too, so
    // that the tool stays locked for as long as the export runs, whichever of
    // the two ends first; and a run that holds it knows that no earlier run's
    // host still runs, so that the cancel markers left in the tool's folder
    // are stale and are removed before the host starts.
    int toolMutex = -1;
    // Starts the worker thread; false when it cannot be started. Unset: std::thread.
    std::function<bool(std::function<void()>, std::thread&)> startThread;
    // Take over the suspend and end-of-session signals while the dialog runs.
    bool watchSessionSignals = true;
    // Ends the program when the user's session ends during the run, once the
    // cancel marker is made. Unset: where the dialog watches the signals, the
    // program ends as the session's signal ends a program; otherwise the run
    // goes on until the host has ended.
    std::function<void()> endSession;
    // Runs the dialog until ended() holds, handing every message of the window
    // to handler. Unset: the window's own loop. A graphical view runs its main
    // loop here, with the window's descriptor as one of its sources.
    std::function<void(Platform::WindowMessages::Window& window, const Platform::WindowMessages::Handler& handler,
                       const std::function<bool()>& ended)>
        modalLoop;
};

class CPlayListExportDlg {
public:
    explicit CPlayListExportDlg(ExportRunServices services, IExportProgressView* view = nullptr);
    virtual ~CPlayListExportDlg();
    CPlayListExportDlg(const CPlayListExportDlg&) = delete;
    CPlayListExportDlg& operator=(const CPlayListExportDlg&) = delete;

    // Writes the export settings and runs the dialog; the run's result code.
    // When the settings cannot be written, the host program is not started and
    // the result is the failure of the write.
    HRESULT Run(const std::string& exportPath, int exportAllTracks, int exportCompilationAlbums);
    int GetTrackCount() const { return trackCount_; }

    // The dialog: OnInitDialog, then its messages until it ends; the value
    // given to EndDialog (0 when the host process ended), -1 when the dialog's
    // window could not be made.
    int DoModal();
    // Stop: asks the host program to stop through the cancel marker.
    void OnOK();
    // Esc and the close command: nothing.
    void OnCancel() {}
    // Every message of the dialog's window.
    LRESULT WindowProc(const Platform::WindowMessages::Message& message);

    HRESULT GetResultCode() const { return resultCode_; }
    std::int32_t GetJobId() const { return jobId_; }
    int GetProgress() const { return progress_; }
    bool IsStopEnabled() const { return stopEnabled_; }
    bool IsEnded() const { return ended_; }
    // The dialog's window while it runs (for the view and for tests).
    Platform::WindowMessages::Window* GetWindow() const { return window_.get(); }

protected:
    // Runs once the window exists, before the worker starts.
    virtual bool OnInitDialog();

private:
    friend unsigned ExportThreadProc(CPlayListExportDlg* dialog);

    void EndDialog(int code);
    void SetProgress(int position);
    void OnNotify(WPARAM kind, LPARAM value);
    void OnProcessEnd();
    LRESULT OnPowerBroadcast(WPARAM event);
    void OnEndSession();
    // The cancel marker of the current job; errno of a failure in error.
    HRESULT CreateMarker(int* error = nullptr);
    void FinishRun();

    ExportRunServices services_;
    IExportProgressView* view_;
    std::string exportPath_;
    HRESULT resultCode_ = kResultNoReport;
    std::int32_t jobId_ = 0;
    int trackCount_ = 0;
    int progress_ = 0;
    bool stopEnabled_ = false;
    bool ended_ = false;
    int endCode_ = 0;
    std::string toolFolder_;         // taken once per run, read by the worker
    std::string hostProgram_;        // the host program's full path
    std::set<std::string> markers_;  // cancel markers made during this run
    std::unique_ptr<Platform::WindowMessages::Window> window_;
    std::unique_ptr<Platform::Power::SessionSignals> sessionSignals_;
    std::thread worker_;
};

// The worker: starts the host program from the tool's folder with the export
// package as its arguments and that folder as working directory, waits for it
// to end, and posts the end message to the dialog in every case, as its last
// step. Returns 0.
unsigned ExportThreadProc(CPlayListExportDlg* dialog);

// The host program's file name: string 101 without the ".exe" that programs
// here do not carry.
std::string HostProgramFileName(LANGID language);

// <folder>/trv<job>.lck, the job in signed decimal; E_FAIL when the folder is
// not known.
HRESULT GetCancelMarkerPath(const std::string& folder, std::int32_t job, std::string& path);
// Creates the cancel marker empty (an existing one is truncated); E_FAIL when
// the folder is not known or the file cannot be created, with the reason's
// errno in error.
HRESULT CreateCancelMarker(const std::string& folder, std::int32_t job, std::string* created = nullptr,
                           int* error = nullptr);

// Removes every cancel marker (trv<job>.lck) from the folder; other files stay.
void RemoveCancelMarkers(const std::string& folder);

// What Stop tells the user when the marker cannot be made: the folder and
// the reason, in the language chosen for language.
std::string CancelMarkerFailureText(LANGID language, const std::string& folder, const std::string& marker, int error);

}  // namespace TravaneTool
