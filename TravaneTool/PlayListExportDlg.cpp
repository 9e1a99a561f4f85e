#include "PlayListExportDlg.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <strings.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <iostream>
#include <system_error>
#include <thread>
#include <vector>

#include "FolderHelpers.h"
#include "Process.h"
#include "QuestionThreads.h"
#include "RegistrySettings.h"
#include "UserDatabase.h"

namespace TravaneTool {

using Platform::Users::UserName;

namespace wm = Platform::WindowMessages;
using Platform::Power::SessionEvent;

const UINT WM_TRAVANE_NOTIFY = wm::RegisterWindowMessage(kNotifyMessageName);
const UINT WM_TRAVANE_PROCESSEND = wm::RegisterWindowMessage(kProcessEndMessageName);

namespace {

constexpr int kProgressMin = 0;
constexpr int kProgressMax = 100;
constexpr int kProgressAtJobStart = 3;

// What the worker reads, handed over when it starts.
struct ExportWork {
    // The host program; none when start.program is "" (the tool's folder is
    // not known: a missing program stops the run before it begins).
    Platform::Process::StartInfo start;
    std::shared_ptr<SharedHost> host;
    Platform::WindowMessages::Window* window = nullptr;  // where the end is posted; it outlives the worker
    // The session's end, as soon as its signal has come: no host starts
    // then. None where the dialog does not watch the signals.
    const Platform::Power::SessionSignals* session = nullptr;
};

// The worker: starts the host program from the tool's folder with the export
// package as its arguments and that folder as working directory, waits for it
// to end, and posts the end message to the dialog in every case, as its last
// step, with the system's reason in wParam when the host could not be
// started (0 otherwise).
void ExportThreadProc(const ExportWork& work)
{
    SharedHost& shared = *work.host;
    int failure = 0;
    if (!work.start.program.empty()) {
        Platform::Process::Process host;
        int error = ECANCELED;
        {
            // TerminateHost either finds the host started or keeps it from
            // starting; so does the session's end, even before the dialog
            // has heard of it.
            MutexLock lock(shared.mutex);
            if (!shared.barred && !(work.session && work.session->Ending()))
                error = Platform::Process::Start(work.start, host);
            if (error == 0) {
                shared.pid = host.Id();
                shared.started = true;
            }
        }
        if (error == 0) {
            // The end is awaited without reaping the host, so that its id
            // names no other process while TerminateHost may still use it.
            siginfo_t ended{};
            while (waitid(P_PID, static_cast<id_t>(host.Id()), &ended, WEXITED | WNOWAIT) != 0 && errno == EINTR) {
            }
            {
                MutexLock lock(shared.mutex);
                shared.pid = -1;
            }
            host.Wait();
        } else if (error != ECANCELED) {
            failure = error;
        }
    }
    work.window->Post(WM_TRAVANE_PROCESSEND, static_cast<WPARAM>(failure), 0);
}

bool StartStdThread(std::function<void()> body, std::thread& thread)
{
    try {
        thread = std::thread(std::move(body));
        return true;
    } catch (const std::system_error&) {
        return false;
    }
}

// Why the system would refuse to run (program) or read the trusted file at
// path: a folder, a file without the user's execute or read permission, an
// empty program; 0 when none of these holds.
int UnusableHostFile(const std::string& path, bool program)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode)) return program ? EACCES : EINVAL;
    if (faccessat(AT_FDCWD, path.c_str(), program ? X_OK : R_OK, AT_EACCESS) != 0) return errno;
    if (program && st.st_size == 0) return ENOEXEC;
    return 0;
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

namespace {

constexpr std::string_view kMarkerPrefix = "trv", kMarkerSuffix = ".lck";

}  // namespace

std::string CancelMarkerName(std::int32_t job)
{
    return std::string(kMarkerPrefix) + std::to_string(job) + std::string(kMarkerSuffix);
}

bool ParseCancelMarkerName(std::string_view name, std::int32_t& job)
{
    if (name.size() <= kMarkerPrefix.size() + kMarkerSuffix.size() ||
        name.substr(0, kMarkerPrefix.size()) != kMarkerPrefix ||
        name.substr(name.size() - kMarkerSuffix.size()) != kMarkerSuffix)
        return false;
    std::string_view number =
        name.substr(kMarkerPrefix.size(), name.size() - kMarkerPrefix.size() - kMarkerSuffix.size());
    std::int32_t parsed = 0;
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
    // Only the name that the job gives: no leading zeros, no "-0".
    if (error != std::errc() || end != number.data() + number.size() || CancelMarkerName(parsed) != name) return false;
    job = parsed;
    return true;
}

HRESULT GetCancelMarkerPath(const std::string& folder, std::int32_t job, std::string& path)
{
    if (folder.empty()) return E_FAIL;
    path = folder + "/" + CancelMarkerName(job);
    return S_OK;
}

HRESULT CreateCancelMarker(const std::string& folder, std::int32_t job, std::string* created, int* error)
{
    std::string path;
    if (GetCancelMarkerPath(folder, job, path) != S_OK) {
        if (error) *error = ENOENT;
        return E_FAIL;
    }
    // Other users may write the tool's folder. O_EXCL makes the open fail on
    // whatever is already at the name, a link included (even one that leads
    // nowhere yet), so that the marker is always a new file of our own and no
    // file that a link or a hard link leads to is ever opened or truncated.
    // The folder itself is the program's own, which they cannot replace.
    int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
        close(fd);
    } else {
        int reason = errno;
        struct stat found {};
        if (reason == EEXIST && lstat(path.c_str(), &found) == 0) {
            // Our own regular file there asks the host to stop as well.
            if (!S_ISREG(found.st_mode) || found.st_uid != geteuid()) reason = S_ISDIR(found.st_mode) ? EISDIR : EEXIST;
            else reason = 0;
        }
        if (reason != 0) {
            if (error) *error = reason;
            return E_FAIL;
        }
    }
    if (created) *created = path;
    return S_OK;
}

namespace {

enum class Removal { Removed, Absent, Foreign, Failed };

// Removes the marker name in the folder dirFd (or the path name) when it is
// this user's own and no directory; another user's stays.
Removal RemoveOwnMarker(int dirFd, const char* name, MarkerInTheWay& found)
{
    struct stat entry {};
    if (fstatat(dirFd, name, &entry, AT_SYMLINK_NOFOLLOW) != 0) {
        found.error = errno;
        return errno == ENOENT ? Removal::Absent : Removal::Failed;
    }
    found.owner = entry.st_uid;
    if (entry.st_uid != geteuid()) {
        found.foreign = true;
        return Removal::Foreign;
    }
    if (S_ISDIR(entry.st_mode)) {
        found.error = EISDIR;
        return Removal::Failed;
    }
    if (unlinkat(dirFd, name, 0) != 0) {
        found.error = errno;
        return errno == ENOENT ? Removal::Absent : Removal::Failed;
    }
    return Removal::Removed;
}

}  // namespace

bool RemoveCancelMarkers(const std::string& folder, MarkerInTheWay* inTheWay)
{
    DIR* entries = opendir(folder.c_str());
    if (!entries) return true;
    bool clear = true;
    while (const dirent* entry = readdir(entries)) {
        std::int32_t job = 0;
        if (!ParseCancelMarkerName(entry->d_name, job)) continue;
        MarkerInTheWay found;
        found.name = entry->d_name;
        Removal removal = RemoveOwnMarker(dirfd(entries), entry->d_name, found);
        if (removal == Removal::Removed || removal == Removal::Absent) continue;
        if (clear && inTheWay) *inTheWay = found;
        clear = false;
    }
    closedir(entries);
    return clear;
}

std::string CancelMarkerFailureText(LANGID language, const std::string& folder, const std::string& marker, int error)
{
    return FormatToolString(IDS_CANNOT_STOP_EXPORT,
                            language,
                            {marker, folder.empty() ? std::string_view("(unknown)") : folder, std::strerror(error)});
}

std::string MarkerInTheWayText(LANGID language, const std::string& folder, const MarkerInTheWay& inTheWay)
{
    if (inTheWay.foreign)
        return FormatToolString(IDS_MARKER_OF_OTHER_USER, language, {inTheWay.name, folder, UserName(inTheWay.owner)});
    return FormatToolString(IDS_MARKER_NOT_REMOVED, language, {inTheWay.name, folder, std::strerror(inTheWay.error)});
}

std::string UnaskedCancellationText(LANGID language, const std::string& folder, const std::string& marker,
                                    const std::string* owner)
{
    return FormatToolString(IDS_UNASKED_CANCELLATION, language, {marker, folder}) + "\n\n" +
           (owner ? FormatToolString(IDS_MARKER_BELONGS_TO, language, {*owner})
                  : std::string(LoadToolString(IDS_MARKER_GONE, language)));
}

std::string UntrustedHostFileText(LANGID language, const std::string& shownPath, const PathCheck& check)
{
    switch (check.trust) {
    case PathTrust::OtherOwner:
        return FormatToolString(
            IDS_REPLACEABLE_FILE,
            language,
            {shownPath, FormatToolString(IDS_OWNED_BY_OTHER_USER, language, {UserName(check.owner)})});
    case PathTrust::WritableFile:
        return FormatToolString(
            IDS_REPLACEABLE_FILE, language, {shownPath, LoadToolString(IDS_WRITABLE_BY_OTHERS, language)});
    case PathTrust::OpenFolder:
        return FormatToolString(
            IDS_REPLACEABLE_FILE, language, {shownPath, LoadToolString(IDS_FOLDER_WITHOUT_STICKY_BIT, language)});
    default:
        return FormatToolString(IDS_CANNOT_EXAMINE, language, {shownPath, std::strerror(check.error)});
    }
}

CPlayListExportDlg::CPlayListExportDlg(ExportRunServices services, IExportProgressView* view)
    : services_(std::move(services)), view_(view),
      handler_([this](const wm::Message& message) { return WindowProc(message); })
{
    if (!services_.startThread) services_.startThread = StartStdThread;
}

CPlayListExportDlg::~CPlayListExportDlg() { FinishRun(); }

HRESULT CPlayListExportDlg::Run(const std::string& exportPath, bool exportAllTracks, bool exportCompilationAlbums)
{
    return Run(
        [&exportPath](std::string& path, PrivateFolder&, int&) {
            path = exportPath;
            return true;
        },
        exportAllTracks,
        exportCompilationAlbums);
}

ExportRun CPlayListExportDlg::ExportInto(const std::string& saveIn, bool exportAllTracks, bool exportCompilationAlbums)
{
    const std::string wanted = saveIn + "/" + LoadToolString(IDS_EXPORT_FOLDER_NAME, services_.threadLanguage());
    ExportRun run;
    run.result = Run(
        [wanted](std::string& path, PrivateFolder& folder, int& error) {
            path = wanted;
            return PrepareExportFolder(path, kExportFolderBound, &error, &folder) == S_OK;
        },
        exportAllTracks,
        exportCompilationAlbums,
        true);
    run.exportFolder = run_.exportPath;
    run.folderFailed = run_.folderFailed;
    run.folderError = run_.folderError;
    run.trackCount = run_.trackCount;
    return run;
}

HRESULT CPlayListExportDlg::Run(const ExportFolderMaker& makeFolder, bool exportAllTracks, bool exportCompilationAlbums,
                                bool offThread)
{
    run_ = {};
    run_.toolFolder = services_.moduleFolder ? services_.moduleFolder() : std::string();
    const std::string& toolFolder = run_.toolFolder;
    std::string program;
    if (!CheckHostFiles(program)) {
        run_.resultCode = kResultStayOnStep;
        return run_.resultCode;
    }
    if (!program.empty()) {
        run_.hostStart.program = program;
        run_.hostStart.arguments.assign(std::begin(kHostPackageArguments), std::end(kHostPackageArguments));
        run_.hostStart.workingDirectory = toolFolder;
        run_.hostStart.heldDescriptor = services_.toolMutex;
    }
    // Every host held the tool's mutex for as long as it ran, and this run
    // holds it now: no earlier host watches for a marker any more. A marker
    // that an earlier run left (one killed after it made its marker, while
    // its host still ran, does) would cancel this run's job if the host gives
    // it the same number. The user's own go; one that the run may not remove
    // keeps it from beginning.
    MarkerInTheWay inTheWay;
    if (services_.toolMutex >= 0 && !toolFolder.empty() && !RemoveCancelMarkers(toolFolder, &inTheWay)) {
        Tell(MarkerInTheWayText(services_.threadLanguage(), ShownPath(services_.displayFileName, toolFolder), inTheWay),
             Platform::UserInterface::MB_ICONERROR);
        run_.resultCode = kResultStayOnStep;
        return run_.resultCode;
    }
    if (!CreateWindow()) return run_.resultCode;
    // The session's end is watched before anything is made, so that it
    // removes what it finds made at any moment rather than end the program
    // there.
    WatchSessionSignals();
    // Nothing can keep the host from starting now: only now is anything made
    // in the "Save in" folder, so that a run refused above leaves it as it was.
    std::string exportPath;
    int folderError = 0;
    if (!(offThread ? MakeFolderOffThread(makeFolder, exportPath, folderError)
                    : makeFolder(exportPath, run_.exportFolder, folderError))) {
        // Ended by the user, it stays silent, as after a Stop; otherwise the
        // caller tells why the folder could not be made.
        run_.folderFailed = !run_.makingStopped;
        run_.folderError = folderError;
        EndWithoutHost();
        run_.resultCode = kResultStayOnStep;
        return run_.resultCode;
    }
    run_.exportPath = exportPath;
    std::string title = LoadToolString(IDS_ALL_TRACKS_TITLE, services_.threadLanguage());
    constexpr std::uint32_t kExportPlaylists = 1;  // the host writes the playlists, always
    HRESULT written = WriteExportSettings(*services_.registry,
                                          exportAllTracks ? 1 : 0,
                                          kExportPlaylists,
                                          exportCompilationAlbums ? 1 : 0,
                                          title,
                                          exportPath);
    if (written != S_OK) {
        // The host program would read whatever an earlier run left there and
        // export into that folder; it is not started.
        std::cerr << "plext: cannot write the export settings" << std::endl;
        run_.exportFolder.Remove();
        EndWithoutHost();
        run_.resultCode = written;
        return run_.resultCode;
    }
    if (DoModal() < 0) return run_.resultCode;  // no dialog: nothing ran
    if (run_.hostStartError != 0) {
        // The host could not be started: nothing was exported.
        TellCannotUse(run_.hostStart.program, run_.hostStartError);
        run_.resultCode = kResultStayOnStep;
        return run_.resultCode;
    }
    TellUnaskedCancellation();
    return run_.resultCode;
}

struct CPlayListExportDlg::FolderMaking {
    enum class Stage { Making, Made, Left };

    explicit FolderMaking(wm::Window* window) : window(window) {}

    // On the making's thread: hands what makeFolder made to the run, or,
    // where the run has left it, removes it while it is empty and at its
    // name. Nothing else that the run owned is touched: it may have gone.
    void Make(const ExportFolderMaker& makeFolder)
    {
        std::string madePath;
        PrivateFolder madeFolder;
        int madeError = 0;
        const bool succeeded = makeFolder(madePath, madeFolder, madeError);
        {
            MutexLock lock(mutex);
            if (stage == Stage::Making) {
                stage = Stage::Made;
                made = succeeded;
                path = std::move(madePath);
                folder = std::move(madeFolder);
                error = madeError;
                // Under the lock: the run has not seen Made yet, so its
                // window is still there.
                window->Post(0, 0, 0);  // wakes the loop
                return;
            }
        }
        madeFolder.Remove();
    }
    bool Settled()
    {
        MutexLock lock(mutex);
        return stage != Stage::Making;
    }
    // On the window's thread, once the loop has ended: true, with what was
    // made taken, where the making has returned; otherwise it is left to
    // its thread, and false.
    bool Take(std::string& takenPath, PrivateFolder& takenFolder, bool& takenMade, int& takenError)
    {
        MutexLock lock(mutex);
        if (stage == Stage::Making) {
            stage = Stage::Left;
            window = nullptr;
            return false;
        }
        takenPath = std::move(path);
        takenFolder = std::move(folder);
        takenMade = made;
        takenError = error;
        return true;
    }

    Mutex mutex;
    Stage stage TRAVANE_GUARDED_BY(mutex) = Stage::Making;
    wm::Window* window TRAVANE_GUARDED_BY(mutex);  // the run's, until it leaves the making or sees it made
    bool made TRAVANE_GUARDED_BY(mutex) = false;
    std::string path TRAVANE_GUARDED_BY(mutex);
    PrivateFolder folder TRAVANE_GUARDED_BY(mutex);
    int error TRAVANE_GUARDED_BY(mutex) = 0;
};

bool CPlayListExportDlg::MakeFolderOffThread(const ExportFolderMaker& makeFolder, std::string& exportPath, int& error)
{
    // The making runs on a thread of the questions' own, which a disk that
    // never answers may keep: it shares with the run only what both hold
    // (making), and hands over what it made itself, so its answer goes
    // nowhere else.
    auto making = std::make_shared<FolderMaking>(run_.window.get());
    QuestionThreads maker([](const std::function<void()>&) {});
    maker.Ask<bool>(
        [making, makeFolder] {
            making->Make(makeFolder);
            return true;
        },
        [](bool) {});
    // Until it returns, Stop, Esc and the close box end the run; the session's
    // end is taken as the dialog takes it, and the run then goes on to start
    // no host.
    run_.making = true;
    if (view_) view_->EnableStop(true);
    const auto settled = [this, &making] { return run_.makingStopped || making->Settled(); };
    if (services_.modalLoop) services_.modalLoop(*run_.window, handler_, settled);
    else
        while (!settled()) run_.window->Pump(handler_, -1);
    run_.making = false;
    maker.Forget();  // a making that has not begun never begins
    bool made = false;
    if (!making->Take(exportPath, run_.exportFolder, made, error)) return false;
    if (run_.makingStopped && made) {
        // Made just before the user ended the run: no host will write into it.
        run_.exportFolder.Remove();
        return false;
    }
    return made;
}

bool CPlayListExportDlg::CheckHostFiles(std::string& program)
{
    program.clear();
    const std::string& toolFolder = run_.toolFolder;
    if (toolFolder.empty()) return true;  // nothing can be started
    // The host program runs as this user, with the package that it loads:
    // were either another user's to replace (or a folder on the way to them),
    // the export would run that user's code as this one. Both are checked by
    // descriptor, link by link, down from "/"; and once nobody else could
    // replace anything on the way, nobody else can make the path name another
    // file before the worker starts the program by it. A missing program, or
    // a link to nothing, is told as a missing package is, and is not started
    // later: in a folder that others may write, with the sticky bit, they
    // could still put one there.
    const uid_t user = geteuid();
    const std::string named = toolFolder + "/" + HostProgramFileName(services_.threadLanguage());
    const std::string package = toolFolder + "/" + kHostPackageArguments[1];
    for (const std::string& path : {named, package}) {
        const bool isProgram = path == named;
        PathCheck check = CheckTrustedPath(path, user);
        if (check.trust == PathTrust::Trusted) {
            // What the system would refuse to run or read is named now,
            // before anything is written or started.
            if (int error = UnusableHostFile(check.resolved, isProgram); error != 0) {
                TellCannotUse(path, error);
                program.clear();
                return false;
            }
            if (isProgram) program = check.resolved;
            continue;
        }
        if (check.trust == PathTrust::Missing)
            check = PathCheck{.trust = PathTrust::Unexaminable, .at = path, .error = ENOENT};
        Tell(UntrustedHostFileText(services_.threadLanguage(), ShownPath(services_.displayFileName, check.at), check),
             Platform::UserInterface::MB_ICONERROR);
        program.clear();
        return false;
    }
    return true;
}

void CPlayListExportDlg::TellCannotUse(const std::string& path, int error)
{
    Tell(FormatToolString(IDS_CANNOT_USE,
                          services_.threadLanguage(),
                          {ShownPath(services_.displayFileName, path), std::strerror(error)}),
         Platform::UserInterface::MB_ICONERROR);
}

void CPlayListExportDlg::Tell(const std::string& text, unsigned icon)
{
    std::cerr << "plext: " << text << std::endl;
    if (services_.ui)
        services_.ui->MessageBox(
            text, LoadToolString(IDS_TOOL_TITLE, services_.threadLanguage()), Platform::UserInterface::MB_OK | icon);
}

bool CPlayListExportDlg::CreateWindow()
{
    int error = 0;
    wm::RuntimeDirectoryFault fault;
    std::string directory =
        services_.runtimeDirectory.empty() ? wm::RuntimeDirectory(&fault) : services_.runtimeDirectory;
    if (directory.empty()) {
        // Where the host would find the dialog is another user's or open to
        // others: the user is told which folder and why, and nothing starts.
        const std::string shown = ShownPath(services_.displayFileName, fault.path);
        Tell(fault.foreign ? FormatToolString(
                                 IDS_RUNTIME_OF_OTHER_USER, services_.threadLanguage(), {shown, UserName(fault.owner)})
                           : UntrustedHostFileText(
                                 services_.threadLanguage(),
                                 shown,
                                 PathCheck{.trust = PathTrust::Unexaminable, .at = fault.path, .error = fault.error}),
             Platform::UserInterface::MB_ICONERROR);
        run_.resultCode = kResultStayOnStep;
        return false;
    }
    run_.window = wm::Window::Create(kProgressWindowClass, directory, &error);
    if (!run_.window) {
        std::cerr << "plext: cannot make the progress window: " << std::strerror(error) << std::endl;
        run_.resultCode = kResultNoReport;
        return false;
    }
    return true;
}

int CPlayListExportDlg::DoModal()
{
    if (!run_.window && !CreateWindow()) return -1;
    if (OnInitDialog()) {
        if (services_.modalLoop) services_.modalLoop(*run_.window, handler_, [this] { return run_.ended; });
        else
            while (!run_.ended) run_.window->Pump(handler_, -1);
    }
    FinishRun();
    return run_.endCode;
}

void CPlayListExportDlg::FinishRun()
{
    // The dialog ends on the worker's own end message, which it posts as its
    // last step once the host has ended, so this join returns at once.
    if (run_.worker.joinable()) run_.worker.join();
    // No host writes into the export folder any more (where the dialog did
    // not see the host's end, it lets go of the folder here).
    run_.exportFolder.Release();
    if (run_.sessionSignals) {
        // A signal that came as the dialog ended has been posted to the
        // window by now, and ends the program still; later ones take their
        // usual actions.
        run_.sessionSignals->Stop();
        if (run_.window) run_.window->DispatchPending(handler_);
        run_.sessionSignals.reset();
    }
    run_.window.reset();
}

void CPlayListExportDlg::EndWithoutHost()
{
    // A session's end that came meanwhile is dispatched as the dialog
    // finishes, and ends the program once it has.
    run_.hostEnded = true;
    EndDialog(0);
    FinishRun();
}

void CPlayListExportDlg::WatchSessionSignals()
{
    if (services_.watchSessionSignals && !run_.sessionSignals) {
        wm::Window* window = run_.window.get();
        run_.sessionSignals = Platform::Power::SessionSignals::Watch([window](SessionEvent event) {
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
}

bool CPlayListExportDlg::OnInitDialog()
{
    SetProgress(kProgressMin);
    if (view_) view_->EnableStop(false);
    WatchSessionSignals();

    ExportWork work{run_.hostStart, run_.host, run_.window.get(), run_.sessionSignals.get()};
    if (!services_.startThread([work = std::move(work)] { ExportThreadProc(work); }, run_.worker)) {
        // Nothing would ever end the dialog: it ends now, without a result,
        // and no host runs.
        std::cerr << "plext: cannot start the export thread" << std::endl;
        run_.hostEnded = true;
        run_.exportFolder.Remove();
        EndDialog(0);
        return false;
    }
    return true;
}

void CPlayListExportDlg::TerminateHost()
{
    SharedHost& shared = *run_.host;
    MutexLock lock(shared.mutex);
    shared.barred = true;
    if (shared.pid > 0) kill(shared.pid, SIGTERM);
}

void CPlayListExportDlg::EndDialog(int code)
{
    run_.ended = true;
    run_.endCode = code;
    // The host has ended and the run's markers are gone: an end of the
    // session that came while it ran ends the program now.
    if (run_.sessionEnding) EndSession();
}

void CPlayListExportDlg::SetProgress(int position)
{
    run_.progress = position < kProgressMin ? kProgressMin : position > kProgressMax ? kProgressMax : position;
    if (view_) view_->ShowProgress(run_.progress);
}

LRESULT CPlayListExportDlg::WindowProc(const wm::Message& message)
{
    if (run_.ended) {
        // The dialog is gone and what still comes is lost, but for the end of
        // the session: a message box may still be open, and the program ends.
        if (message.message == wm::WM_ENDSESSION && message.wParam) OnEndSession();
        return 0;
    }
    if (message.message == WM_TRAVANE_NOTIFY) {
        OnNotify(message.wParam, message.lParam);
        return 0;
    }
    if (message.message == WM_TRAVANE_PROCESSEND) {
        // The end of the run is the worker's hand-over, posted once the host
        // has ended. From another process it is dropped: it would end the run
        // with a result the host has not finished, and remove the cancel
        // markers while the host still watches for them.
        if (!message.fromPeer) OnProcessEnd(static_cast<int>(message.wParam));
        return 0;
    }
    switch (message.message) {
    case wm::WM_POWERBROADCAST:
        return OnPowerBroadcast(message.wParam);
    case wm::WM_QUERYENDSESSION:
        // The default processing agrees to end the session; the export refuses.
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
        run_.jobId = number;
        run_.jobKnown = true;
        SetProgress(kProgressAtJobStart);
        run_.stopEnabled = true;
        if (view_) {
            view_->EnableStop(true);
            view_->FocusStop();
        }
        break;
    case kReportProgress:
        if (number > run_.progress) SetProgress(number);
        break;
    case kReportResult:
        if (view_) view_->ShowProgress(run_.progress);
        run_.resultCode = number;
        // A host that has seen a marker reports its result: the marker may
        // still be there, and what it is is noted before its maker removes it.
        NoteUnaskedMarker();
        break;
    case kReportTrackCount:
        run_.trackCount = number;
        break;
    default:  // 4, 5 and any other kind: no effect
        break;
    }
}

bool CPlayListExportDlg::AskedHostToStop() const
{
    // The host watches for the marker of the job it reported, so only that
    // marker, made by this run, asked it to stop: one made before the job was
    // known (a suspend's trv0.lck) or a Stop that failed did not.
    std::string path;
    return GetCancelMarkerPath(run_.toolFolder, run_.jobId, path) == S_OK && run_.markerPaths.count(path) != 0;
}

void CPlayListExportDlg::NoteUnaskedMarker()
{
    std::string path;
    if (AskedHostToStop() || !run_.unaskedMarkerName.empty() ||
        GetCancelMarkerPath(run_.toolFolder, run_.jobId, path) != S_OK)
        return;
    struct stat found {};
    if (lstat(path.c_str(), &found) != 0) return;
    run_.unaskedMarkerName = CancelMarkerName(run_.jobId);
    run_.unaskedMarkerOwner = found.st_uid;
}

void CPlayListExportDlg::TellUnaskedCancellation()
{
    // The host reports the cancelled result when it has seen the job's
    // marker. When this run did not ask for that, someone else made it, if
    // only for a moment, or the marker of an earlier run was left: either way
    // the user is told, whether or not it is still there, rather than have
    // step 1 stay silent as after Stop. A failure with the marker there is
    // told as well. When the session ends, the program ends with it.
    if (AskedHostToStop() || run_.sessionEnding) return;
    const bool cancelled = run_.resultCode == kResultStayOnStep;
    if (!cancelled && !(run_.resultCode < 0 && !run_.unaskedMarkerName.empty())) return;
    NoteUnaskedMarker();
    std::string owner = run_.unaskedMarkerName.empty() ? std::string() : UserName(run_.unaskedMarkerOwner);
    Tell(UnaskedCancellationText(services_.threadLanguage(),
                                 ShownPath(services_.displayFileName, run_.toolFolder),
                                 CancelMarkerName(run_.jobId),
                                 run_.unaskedMarkerName.empty() ? nullptr : &owner),
         Platform::UserInterface::MB_ICONWARNING);
}

void CPlayListExportDlg::OnProcessEnd(int startError)
{
    run_.hostEnded = true;
    run_.hostStartError = startError;
    // Reports that the host sent just before it ended may still be waiting;
    // the last result and the track count must not be lost.
    run_.window->DispatchPending(handler_);
    // The export folder gets what a plain mkdir would have given it; it goes
    // when no host started to write into it, or when the session's end
    // stopped the export and it is still empty. Before the dialog ends,
    // which may end the program with the session.
    bool started = false;
    {
        MutexLock lock(run_.host->mutex);
        started = run_.host->started;
    }
    if (!started || run_.sessionEnding) run_.exportFolder.Remove();
    else run_.exportFolder.Release();
    NoteUnaskedMarker();
    // The host has ended: its markers would cancel a later run of the same
    // job, and in a tool folder that others share, another user's run could
    // not remove them. Only the ones that are still this user's own go.
    for (const std::string& marker : run_.markerPaths) {
        MarkerInTheWay found;
        RemoveOwnMarker(AT_FDCWD, marker.c_str(), found);
    }
    // The worker is not joined here: FinishRun does that once the dialog has
    // ended, and since posting this message is the worker's last step, the
    // join then never waits for the host.
    EndDialog(0);
}

HRESULT CPlayListExportDlg::CreateMarker(int* error)
{
    std::string created;
    HRESULT result = CreateCancelMarker(run_.toolFolder, run_.jobId, &created, error);
    if (result == S_OK) run_.markerPaths.insert(created);
    else std::cerr << "plext: cannot create the cancel marker for job " << run_.jobId << std::endl;
    return result;
}

void CPlayListExportDlg::OnEndSession()
{
    if (!run_.sessionEnding) {
        run_.sessionEnding = true;
        // The export stops whatever its stage: the host that has reported its
        // job stops on the marker; one that has not (no marker can name its
        // job) or whose marker cannot be made is ended by SIGTERM, as the
        // session ends a program, or is not started at all.
        if (!run_.hostEnded && (!run_.jobKnown || CreateMarker() != S_OK)) TerminateHost();
    } else if (!run_.hostEnded) {
        // The session's end again, and the host still runs: one that does not
        // stop on its marker is ended.
        TerminateHost();
    }
    // The program ends once the dialog has, which it does once the host has
    // ended and the markers are gone; the dialog keeps taking the host's
    // reports until then.
    if (run_.ended) EndSession();
}

void CPlayListExportDlg::EndSession()
{
    if (run_.sessionEnded) return;
    run_.sessionEnded = true;
    // Nothing that the tool writes is open now: the settings were written
    // before the host started, and the host has ended. The window goes, so
    // that nothing reports to it.
    if (services_.endSession) {
        services_.endSession();
    } else if (run_.sessionSignals) {
        if (run_.window) unlink(run_.window->SocketPath().c_str());
        run_.sessionSignals->EndProcess();
    }
}

void CPlayListExportDlg::OnOK()
{
    if (run_.making) {
        OnCancel();
        return;
    }
    if (run_.ended || !run_.stopEnabled) return;
    // On failure the dialog stays and keeps waiting for the host; the user is
    // told why, and Stop stays enabled so that it can be tried again.
    AskHostToStop();
}

void CPlayListExportDlg::OnCancel()
{
    // Once the dialog has started, the host may run: only its end ends the
    // dialog. Before, nothing runs that the run must wait for.
    if (run_.making) run_.makingStopped = true;
}

void CPlayListExportDlg::AskHostToStop()
{
    int error = 0;
    if (CreateMarker(&error) != S_OK)
        Tell(CancelMarkerFailureText(services_.threadLanguage(),
                                     ShownPath(services_.displayFileName, run_.toolFolder),
                                     CancelMarkerName(run_.jobId),
                                     error),
             Platform::UserInterface::MB_ICONERROR);
}

LRESULT CPlayListExportDlg::OnPowerBroadcast(WPARAM event)
{
    if (event == PBT_APMQUERYSUSPEND) return BROADCAST_QUERY_DENY;
    // The export goes on through the suspend when its marker cannot be made:
    // the user is told, as after a Stop that failed.
    if (event == PBT_APMSUSPEND) AskHostToStop();
    return 1;
}

}  // namespace TravaneTool
