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
#include <string_view>
#include <thread>

#include <sys/types.h>

#include "FolderHelpers.h"
#include "Process.h"
#include "Registry.h"
#include "Resources/StringTable.h"
#include "SessionSignals.h"
#include "ThreadAnnotations.h"
#include "ToolTypes.h"
#include "TrustedPath.h"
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

// The registered messages, registered when the program starts.
extern const UINT WM_TRAVANE_NOTIFY;
extern const UINT WM_TRAVANE_PROCESSEND;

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

// The progress dialog's window class, by which the host finds it.
inline constexpr const char* kProgressWindowClass = "MeridanPlayerTravaneToolDialog";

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
    // are stale: the user's own are removed before the host starts.
    int toolMutex = -1;
    // Starts the worker thread; false when it cannot be started. Unset: std::thread.
    std::function<bool(std::function<void()>, std::thread&)> startThread;
    // Take over the suspend and end-of-session signals from before the
    // export folder is made until the run has finished.
    bool watchSessionSignals = true;
    // Ends the program when the user's session ends during the run: the host
    // is asked to stop, and once it has ended and the run's cancel markers are
    // gone (nothing of the run stays in the tool's folder to stop a later run,
    // another user's included), this is called. Unset: where the dialog
    // watches the signals, the program ends as the session's signal ends a
    // program; otherwise the run ends as the host has.
    std::function<void()> endSession;
    // Runs the dialog until ended() holds, handing every message of the window
    // to handler. Unset: the window's own loop. A graphical view runs its main
    // loop here, with the window's descriptor as one of its sources.
    std::function<void(Platform::WindowMessages::Window& window, const Platform::WindowMessages::Handler& handler,
                       const std::function<bool()>& ended)>
        modalLoop;
};

// The host process, as the worker and the dialog's TerminateHost share it.
struct SharedHost {
    Mutex mutex;
    // Its id while it runs: the worker leaves it unreaped, so that the id
    // names no other process, until it has cleared it. -1 when none runs.
    pid_t pid TRAVANE_GUARDED_BY(mutex) = -1;
    bool barred TRAVANE_GUARDED_BY(mutex) = false;   // TerminateHost came before the host started
    bool started TRAVANE_GUARDED_BY(mutex) = false;  // the host was started
};

// The tool makes the export folder's numbered names up to this bound.
inline constexpr int kExportFolderBound = 65535;

// What an export into a "Save in" folder gives its caller.
struct ExportRun {
    HRESULT result = kResultNoReport;
    std::string exportFolder;   // the folder made for the run; "" where none was
    bool folderFailed = false;  // it could not be made, for the system's reason folderError
    int folderError = 0;
    int trackCount = 0;  // as the host reported it
};

class CPlayListExportDlg {
public:
    explicit CPlayListExportDlg(ExportRunServices services, IExportProgressView* view = nullptr);
    virtual ~CPlayListExportDlg();
    CPlayListExportDlg(const CPlayListExportDlg&) = delete;
    CPlayListExportDlg& operator=(const CPlayListExportDlg&) = delete;

    // Makes a new export folder in saveIn (PrepareExportFolder, string 103's
    // name), writes the export settings and runs the dialog. When another
    // user could have replaced the host program, its package or a folder on
    // the way to them, when a cancel marker is in the tool's folder that the
    // run may not remove, or when the dialog's window has no place of the
    // user's own, the user is told, nothing is made, written or started, and
    // the result is kResultStayOnStep; so it is when the export folder cannot
    // be made, which the caller tells the user of (folderFailed), and when
    // the user ends the run while it is being made (OnCancel). When the
    // settings cannot be written, the host program is not started and the
    // result is the failure of the write. The export folder is let go once
    // the host has ended, and removed when no host started or the session's
    // end stopped the export while it is still empty: the session's end is
    // watched from before the folder is made. When the export was cancelled
    // and this program did not ask for it, the user is told so.
    ExportRun ExportInto(const std::string& saveIn, bool exportAllTracks, bool exportCompilationAlbums);
    // The same into the folder exportPath, which is there already; the
    // result code.
    HRESULT Run(const std::string& exportPath, bool exportAllTracks, bool exportCompilationAlbums);
    int GetTrackCount() const { return run_.trackCount; }

    // The dialog: OnInitDialog, then its messages until it ends; the value
    // given to EndDialog (0 when the host process ended), -1 when the dialog's
    // window could not be made. Run runs it, once it has taken the tool's
    // folder, checked the host program, made the window and the export folder
    // and written the settings.
    int DoModal();
    // Stop: asks the host program to stop through the cancel marker. While
    // the export folder is being made, the run ends at once, as OnCancel
    // ends it then.
    void OnOK();
    // Esc and the close box: nothing once the host may run. While the export
    // folder is being made, however long its disk takes, the run ends at
    // once: no host starts, step 1 stays silent, as after a Stop, and the
    // folder, if its making ever returns, is removed while it is empty and
    // at its name.
    void OnCancel();
    // Every message of the dialog's window.
    LRESULT WindowProc(const Platform::WindowMessages::Message& message);

    HRESULT GetResultCode() const { return run_.resultCode; }
    std::int32_t GetJobId() const { return run_.jobId; }
    int GetProgress() const { return run_.progress; }
    bool IsStopEnabled() const { return run_.stopEnabled; }
    bool IsEnded() const { return run_.ended; }
    // The dialog's window while it runs (for the view and for tests).
    Platform::WindowMessages::Window* GetWindow() const { return run_.window.get(); }

protected:
    // Runs once the window exists, before the worker starts.
    virtual bool OnInitDialog();

private:
    // The run, into the folder that makeFolder makes once nothing can keep
    // the host from starting; off the window's thread where offThread is set.
    HRESULT Run(const ExportFolderMaker& makeFolder, bool exportAllTracks, bool exportCompilationAlbums,
                bool offThread = false);
    // makeFolder on a thread of the questions' own while the dialog's loop
    // runs, so that the windows draw and the dialog takes its messages
    // however long the disk takes; until it has returned, or until Stop, Esc
    // or the close box leave it to its thread (makingStopped).
    bool MakeFolderOffThread(const ExportFolderMaker& makeFolder, std::string& exportPath, int& error);
    // The making of the export folder, shared with the thread that makes it.
    struct FolderMaking;
    // Makes the dialog's window in the user's runtime folder; false, with
    // the result code set (and the user told where the folder is not the
    // user's alone), when it cannot be made.
    bool CreateWindow();
    // Takes over the suspend and end-of-session signals, where the services
    // ask for it, until the run finishes.
    void WatchSessionSignals();
    // Ends a run whose host was never to start, and finishes it.
    void EndWithoutHost();
    void EndDialog(int code);
    void SetProgress(int position);
    void OnNotify(WPARAM kind, LPARAM value);
    // The worker's end; startError is why the host could not be started, 0
    // when it ran or none was to be started.
    void OnProcessEnd(int startError);
    LRESULT OnPowerBroadcast(WPARAM event);
    void OnEndSession();
    // Ends the program for the end of the session, once the dialog has ended.
    void EndSession();
    // The cancel marker of the current job; errno of a failure in error.
    HRESULT CreateMarker(int* error = nullptr);
    // Makes the job's marker; the user is told when it cannot be made.
    void AskHostToStop();
    // True when this run made the marker of the job that the host reported
    // (of job 0 before it reported one): a request that reached the host.
    bool AskedHostToStop() const;
    // Notes the marker of the job when this run has not asked the host to stop.
    void NoteUnaskedMarker();
    // Tells the user of a cancellation that this run did not ask for.
    void TellUnaskedCancellation();
    // Checks that nobody but root and the user could have replaced the host
    // program, its package or a folder on the way to them; program is the
    // program to start. False, with the user told, when one could have been
    // or is missing: nothing is started then.
    bool CheckHostFiles(std::string& program);
    // Ends the host with SIGTERM, or keeps it from starting.
    void TerminateHost();
    void FinishRun();
    // A message box with the tool's title; the text goes to stderr too.
    void Tell(const std::string& text, unsigned icon);
    // Tells the user that the file at path cannot be used, and the system's reason.
    void TellCannotUse(const std::string& path, int error);

    // One run's state, reset as a whole when Run begins. The user-interface
    // thread alone reads and writes it; the worker is handed what it reads
    // (ExportWork), and shares the host process with it through host.
    struct RunState {
        std::string toolFolder;  // taken once, when the run begins
        std::string exportPath;  // the export folder made for the run
        bool folderFailed = false;
        int folderError = 0;  // why the export folder could not be made
        // How the worker starts the host; no program when none is started.
        Platform::Process::StartInfo hostStart;
        std::shared_ptr<SharedHost> host = std::make_shared<SharedHost>();
        std::unique_ptr<Platform::WindowMessages::Window> window;  // the worker posts its end to it
        PrivateFolder exportFolder;                                // closed to others' writes until the host ends
        std::unique_ptr<Platform::Power::SessionSignals> sessionSignals;
        std::thread worker;  // joined once the dialog has ended, before the next run
        // While the export folder is being made: Stop, Esc and the close box
        // end the run then (makingStopped), without waiting for it.
        bool making = false;
        bool makingStopped = false;

        HRESULT resultCode = kResultNoReport;
        std::int32_t jobId = 0;
        bool jobKnown = false;  // report 0 has come
        int trackCount = 0;
        int progress = 0;
        bool stopEnabled = false;
        bool ended = false;  // EndDialog has been called
        int endCode = 0;
        bool hostEnded = false;             // the worker's end has come, or no worker started
        int hostStartError = 0;             // why the host could not be started
        bool sessionEnding = false;         // the session ends: the program ends once the dialog has
        bool sessionEnded = false;          // endSession has been called
        std::set<std::string> markerPaths;  // cancel markers made during this run
        // The job's marker, seen while the host ran though this run had not
        // asked the host to stop, and its owner then.
        std::string unaskedMarkerName;
        uid_t unaskedMarkerOwner = 0;
    };

    ExportRunServices services_;
    IExportProgressView* view_;
    const Platform::WindowMessages::Handler handler_;  // every message of the window to WindowProc
    RunState run_;
};

// The host program's file name: string 101 without the ".exe" that programs
// here do not carry.
std::string HostProgramFileName(LANGID language);

// "trv<job>.lck", the job in signed decimal: the cancel marker's name.
std::string CancelMarkerName(std::int32_t job);
// The job whose cancel marker name is; false for a name that is none.
bool ParseCancelMarkerName(std::string_view name, std::int32_t& job);

// <folder>/trv<job>.lck; E_FAIL when the folder is not known.
HRESULT GetCancelMarkerPath(const std::string& folder, std::int32_t job, std::string& path);
// Creates the cancel marker as a new empty file of this user's. No link is
// followed, and nothing that is already at its name is opened, written or
// truncated; a regular file of this user's there counts as the marker.
// E_FAIL when the folder is not known or the file cannot be created, with
// the reason's errno in error (EISDIR for a directory at the name, EEXIST
// for anything else that is another user's or no regular file).
HRESULT CreateCancelMarker(const std::string& folder, std::int32_t job, std::string* created = nullptr,
                           int* error = nullptr);

// A cancel marker that a run may not remove.
struct MarkerInTheWay {
    std::string name;  // its name in the tool's folder
    uid_t owner = 0;
    bool foreign = false;  // another user's
    int error = 0;         // otherwise the errno of its removal
};

// Removes this user's cancel markers (trv<job>.lck) from the folder; other
// files stay. Another user's marker stays too, as does anything at a
// marker's name that cannot be removed (a directory, a folder that the user
// may not write): false, with the first of them in inTheWay.
bool RemoveCancelMarkers(const std::string& folder, MarkerInTheWay* inTheWay = nullptr);

// What Stop tells the user when the marker cannot be made: the folder and
// the reason, in the language chosen for language.
std::string CancelMarkerFailureText(LANGID language, const std::string& folder, const std::string& marker, int error);
// Why a run cannot begin: the marker in its way, in its folder.
std::string MarkerInTheWayText(LANGID language, const std::string& folder, const MarkerInTheWay& inTheWay);
// That the export was cancelled through the job's marker, which the run did
// not make; owner is who it belongs to, or none when it is no longer there.
std::string UnaskedCancellationText(LANGID language, const std::string& folder, const std::string& marker,
                                    const std::string* owner);
// Why the export cannot begin: what another user could have replaced (as the
// user is shown it), and how.
std::string UntrustedHostFileText(LANGID language, const std::string& shownPath, const PathCheck& check);

}  // namespace TravaneTool
