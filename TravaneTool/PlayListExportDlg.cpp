#include "PlayListExportDlg.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <system_error>

#include "PlayListExportApp.h"
#include "Process.h"
#include "RegistrySettings.h"

namespace TravaneTool {

namespace wm = Platform::WindowMessages;
using Platform::Power::SessionEvent;

const UINT WM_TRAVANE_NOTIFY = wm::RegisterWindowMessage(kNotifyMessageName);
const UINT WM_TRAVANE_PROCESSEND = wm::RegisterWindowMessage(kProcessEndMessageName);
const UINT WM_TRAVANE_SHOWSUSPENDCANCELNOTIFY = wm::RegisterWindowMessage(kShowSuspendCancelNotifyMessageName);

namespace {

constexpr int kProgressMin = 0;
constexpr int kProgressMax = 100;
constexpr int kProgressAtJobStart = 3;

bool StartStdThread(std::function<void()> body, std::thread& thread)
{
    try {
        thread = std::thread(std::move(body));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

}  // namespace

std::string HostProgramFileName(LANGID language)
{
    std::string name = LoadToolString(IDS_HOST_PROGRAM, language);
    static const std::string windowsSuffix = ".exe";
    if (name.size() > windowsSuffix.size() &&
        strcasecmp(name.c_str() + name.size() - windowsSuffix.size(), windowsSuffix.c_str()) == 0)
        name.resize(name.size() - windowsSuffix.size());
    return name;
}

HRESULT GetCancelMarkerPath(const std::string& folder, std::int32_t job, std::string& path)
{
    if (folder.empty()) return E_FAIL;
    path = folder + "/trv" + std::to_string(job) + ".lck";
    return S_OK;
}

HRESULT CreateCancelMarker(const std::string& folder, std::int32_t job, std::string* created, int* error)
{
    std::string path;
    if (GetCancelMarkerPath(folder, job, path) != S_OK) {
        if (error) *error = ENOENT;
        return E_FAIL;
    }
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (error) *error = errno;
        return E_FAIL;
    }
    close(fd);
    if (created) *created = path;
    return S_OK;
}

namespace {

// "trv", the job in signed decimal, ".lck", as GetCancelMarkerPath names it.
bool IsCancelMarkerName(const std::string& name)
{
    static const std::string prefix = "trv", suffix = ".lck";
    if (name.size() <= prefix.size() + suffix.size() || name.compare(0, prefix.size(), prefix) != 0 ||
        name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
        return false;
    std::string job = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
    std::string path;
    try {
        GetCancelMarkerPath(".", static_cast<std::int32_t>(std::stol(job)), path);
    } catch (const std::exception&) {
        return false;
    }
    return path == "./" + name;
}

}  // namespace

void RemoveCancelMarkers(const std::string& folder)
{
    DIR* entries = opendir(folder.c_str());
    if (!entries) return;
    while (const dirent* entry = readdir(entries))
        if (IsCancelMarkerName(entry->d_name)) unlinkat(dirfd(entries), entry->d_name, 0);
    closedir(entries);
}

std::string CancelMarkerFailureText(LANGID language, const std::string& folder, const std::string& marker, int error)
{
    return FormatToolString(IDS_CANNOT_STOP_EXPORT,
                            language,
                            {marker, folder.empty() ? std::string_view("(unknown)") : folder, std::strerror(error)});
}

CPlayListExportDlg::CPlayListExportDlg(ExportRunServices services, IExportProgressView* view)
    : services_(std::move(services)), view_(view)
{
    if (!services_.startThread) services_.startThread = StartStdThread;
}

CPlayListExportDlg::~CPlayListExportDlg() { FinishRun(); }

HRESULT CPlayListExportDlg::Run(const std::string& exportPath, int exportAllTracks, int exportCompilationAlbums)
{
    exportPath_ = exportPath;
    trackCount_ = 0;
    std::string title = LoadToolString(IDS_ALL_TRACKS_TITLE, services_.threadLanguage());
    HRESULT written = WriteExportSettings(*services_.registry,
                                          static_cast<std::uint32_t>(exportAllTracks),
                                          1,
                                          static_cast<std::uint32_t>(exportCompilationAlbums),
                                          title,
                                          exportPath);
    if (written != S_OK) {
        // The host program would read whatever an earlier run left there and
        // export into that folder; it is not started.
        std::cerr << "plext: cannot write the export settings" << std::endl;
        resultCode_ = written;
        return resultCode_;
    }
    DoModal();
    return resultCode_;
}

int CPlayListExportDlg::DoModal()
{
    ended_ = false;
    endCode_ = 0;
    int error = 0;
    std::string directory = services_.runtimeDirectory.empty() ? wm::RuntimeDirectory() : services_.runtimeDirectory;
    window_ = wm::Window::Create(kProgressWindowClass, directory, &error);
    if (!window_) {
        std::cerr << "plext: cannot make the progress window: " << std::strerror(error) << std::endl;
        resultCode_ = kResultNoReport;
        return -1;
    }
    if (OnInitDialog()) {
        wm::Handler handler = [this](const wm::Message& message) { return WindowProc(message); };
        if (services_.modalLoop) services_.modalLoop(*window_, handler, [this] { return ended_; });
        else
            while (!ended_) window_->Pump(handler, -1);
    }
    FinishRun();
    return endCode_;
}

void CPlayListExportDlg::FinishRun()
{
    // The dialog ends on the worker's own end message, which it posts as its
    // last step once the host has ended, so this join returns at once.
    if (worker_.joinable()) worker_.join();
    sessionSignals_.reset();
    window_.reset();
}

bool CPlayListExportDlg::OnInitDialog()
{
    SetProgress(kProgressMin);
    trackCount_ = 0;
    jobId_ = 0;
    stopEnabled_ = false;
    if (view_) view_->EnableStop(false);
    resultCode_ = kResultNoReport;
    markers_.clear();

    toolFolder_ = services_.moduleFolder ? services_.moduleFolder() : std::string();
    hostProgram_ =
        toolFolder_.empty() ? std::string() : toolFolder_ + "/" + HostProgramFileName(services_.threadLanguage());
    // Every host held the tool's mutex for as long as it ran, and this run
    // holds it now: no earlier host watches for a marker any more. A marker
    // that an earlier run left (one ended by a signal does) would only cancel
    // this run's job if the host gives it the same number.
    if (services_.toolMutex >= 0 && !toolFolder_.empty()) RemoveCancelMarkers(toolFolder_);

    if (services_.watchSessionSignals) {
        wm::Window* window = window_.get();
        sessionSignals_ = Platform::Power::SessionSignals::Watch([window](SessionEvent event) {
            switch (event) {
            case SessionEvent::QuerySuspend:
                window->Post(wm::WM_POWERBROADCAST, PBT_APMQUERYSUSPEND, 0);
                break;
            case SessionEvent::Suspend:
                window->Post(wm::WM_POWERBROADCAST, PBT_APMSUSPEND, 0);
                break;
            case SessionEvent::QueryEndSession:
                window->Post(wm::WM_QUERYENDSESSION, 0, 0);
                break;
            case SessionEvent::EndSession:
                window->Post(wm::WM_ENDSESSION, 1, 0);
                break;
            }
        });
    }

    if (!services_.startThread([this] { ExportThreadProc(this); }, worker_)) {
        // Nothing would ever end the dialog: it ends now, without a result.
        std::cerr << "plext: cannot start the export thread" << std::endl;
        EndDialog(0);
        return false;
    }
    return true;
}

unsigned ExportThreadProc(CPlayListExportDlg* dialog)
{
    wm::Window* window = dialog->window_.get();
    if (!dialog->hostProgram_.empty()) {
        Platform::Process::StartInfo info;
        info.program = dialog->hostProgram_;
        info.arguments.assign(std::begin(kHostPackageArguments), std::end(kHostPackageArguments));
        info.workingDirectory = dialog->toolFolder_;
        info.heldDescriptor = dialog->services_.toolMutex;
        Platform::Process::Process host;
        int error = Platform::Process::Start(info, host);
        if (error == 0) host.Wait();
        else std::cerr << "plext: cannot start " << info.program << ": " << std::strerror(error) << std::endl;
    }
    window->Post(WM_TRAVANE_PROCESSEND, 0, 0);
    return 0;
}

void CPlayListExportDlg::EndDialog(int code)
{
    ended_ = true;
    endCode_ = code;
}

void CPlayListExportDlg::SetProgress(int position)
{
    progress_ = position < kProgressMin ? kProgressMin : position > kProgressMax ? kProgressMax : position;
    if (view_) view_->ShowProgress(progress_);
}

LRESULT CPlayListExportDlg::WindowProc(const wm::Message& message)
{
    if (ended_) return 0;  // the dialog is gone; what still comes is lost
    if (message.message == WM_TRAVANE_NOTIFY) {
        OnNotify(message.wParam, message.lParam);
        return 0;
    }
    if (message.message == WM_TRAVANE_PROCESSEND) {
        // The end of the run is the worker's hand-over, posted once the host
        // has ended. From another process it is dropped: it would end the run
        // with a result the host has not finished, and remove the cancel
        // markers while the host still watches for them.
        if (!message.fromPeer) OnProcessEnd();
        return 0;
    }
    if (message.message == WM_TRAVANE_SHOWSUSPENDCANCELNOTIFY) return 0;
    switch (message.message) {
    case wm::WM_POWERBROADCAST:
        return OnPowerBroadcast(message.wParam);
    case wm::WM_QUERYENDSESSION:
        // The default processing agrees to end the session; the export refuses.
        window_->Post(WM_TRAVANE_SHOWSUSPENDCANCELNOTIFY, 0, 0);
        return 0;
    case wm::WM_ENDSESSION:
        if (message.wParam) OnEndSession();
        return 0;
    default:
        return 0;
    }
}

void CPlayListExportDlg::OnNotify(WPARAM kind, LPARAM value)
{
    // Every value is a 32-bit number of the platform's; the low half counts.
    std::int32_t number = static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    switch (kind) {
    case kReportJobId:
        jobId_ = number;
        SetProgress(kProgressAtJobStart);
        stopEnabled_ = true;
        if (view_) {
            view_->EnableStop(true);
            view_->FocusStop();
        }
        break;
    case kReportProgress:
        if (number > progress_) SetProgress(number);
        break;
    case kReportResult:
        if (view_) view_->ShowProgress(progress_);
        resultCode_ = number;
        break;
    case kReportTrackCount:
        trackCount_ = number;
        break;
    default:  // 4, 5 and any other kind: no effect
        break;
    }
}

void CPlayListExportDlg::OnProcessEnd()
{
    // Reports that the host sent just before it ended may still be waiting;
    // the last result and the track count must not be lost.
    window_->DispatchPending([this](const wm::Message& message) { return WindowProc(message); });
    // The host has ended: its markers would cancel a later run of the same job.
    for (const std::string& marker : markers_) unlink(marker.c_str());
    markers_.clear();
    // The worker is not joined here: FinishRun does that once the dialog has
    // ended, and since posting this message is the worker's last step, the
    // join then never waits for the host.
    EndDialog(0);
}

HRESULT CPlayListExportDlg::CreateMarker(int* error)
{
    std::string created;
    HRESULT result = CreateCancelMarker(toolFolder_, jobId_, &created, error);
    if (result == S_OK) markers_.insert(created);
    else std::cerr << "plext: cannot create the cancel marker for job " << jobId_ << std::endl;
    return result;
}

void CPlayListExportDlg::OnEndSession()
{
    CreateMarker();
    // The session ends the program once this message is answered, as it ends
    // every program: the host finds the marker and stops by itself, and
    // nothing waits for it, neither the user nor the host. Nothing that the
    // tool writes is open now: the settings were written before the host
    // started, and the marker is complete. The window goes, so that nothing
    // reports to it.
    if (services_.endSession) {
        services_.endSession();
    } else if (sessionSignals_) {
        unlink(window_->SocketPath().c_str());
        sessionSignals_->EndProcess();
    }
}

void CPlayListExportDlg::OnOK()
{
    if (ended_ || !stopEnabled_) return;
    // On failure the dialog stays and keeps waiting for the host; the user is
    // told why, and Stop stays enabled so that it can be tried again.
    int error = 0;
    if (CreateMarker(&error) == S_OK || !services_.ui) return;
    services_.ui->MessageBox(
        CancelMarkerFailureText(services_.threadLanguage(),
                                services_.displayFileName ? services_.displayFileName(toolFolder_) : toolFolder_,
                                "trv" + std::to_string(jobId_) + ".lck",
                                error),
        LoadToolString(IDS_TOOL_TITLE, services_.threadLanguage()),
        Platform::UserInterface::MB_OK | Platform::UserInterface::MB_ICONERROR);
}

LRESULT CPlayListExportDlg::OnPowerBroadcast(WPARAM event)
{
    if (event == PBT_APMQUERYSUSPEND) {
        window_->Post(WM_TRAVANE_SHOWSUSPENDCANCELNOTIFY, 0, 0);
        return BROADCAST_QUERY_DENY;
    }
    if (event == PBT_APMSUSPEND) CreateMarker();
    return 1;
}

}  // namespace TravaneTool
