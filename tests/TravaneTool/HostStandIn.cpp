// A stand-in for the host program in the export tool's tests. The tool starts
// it as it starts the real one, from the tool's folder as "quillon" with the
// arguments "-package package.bin" and that folder as working directory.
//
// It checks how it was started, reads the export settings from the registry
// store, finds the progress dialog by its window class, and then follows the
// scenario in the file "quillon-scenario.txt" beside it, one step a line:
//
//   job N | progress N | result N | tracks N   a report of that kind (N decimal
//                                               or 0x hexadecimal)
//   report KIND N                               a report of any kind
//   send | post                                 how the next reports go (send:
//                                               wait for the dialog's answer)
//   garbage                                     a packet that is not a report
//   sleep MS                                    wait
//   wait-cancel MS [gone]                       wait at most MS for the cancel
//                                               marker of the last job reported
//                                               (0 before any); when it comes:
//                                               report 0x00042001 and end (with
//                                               "gone": once it has gone again,
//                                               as after a marker that lived
//                                               for a moment)
//   wait-word NAME                              wait for the test's word, a
//                                               file NAME beside it, or for the
//                                               test's end, when its folder goes
//   write                                       write the playlist files; one
//                                               that cannot be written whole
//                                               (a full disk) ends the run with
//                                               the failure E_FAIL reported
//   crash                                       end by SIGKILL at once
//   exit N                                      end with exit code N
//
// What it found goes to "quillon.log" beside it, for the tests to read (the
// export folder as it found it at its start among it: its mode, whether it
// has an access ACL, and how many entries it holds). Every
// wait is bounded; it ends by itself in every case. Of the tool's descriptors
// it holds the tool's mutex alone, as its descriptor 3, when the tool hands it
// over ("holds the tool's mutex" in the log).
#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>

#include "Module.h"
#include "RegistrySettings.h"
#include "ToolTypes.h"
#include "WindowMessages.h"

namespace {

namespace wm = Platform::WindowMessages;

constexpr const char* kWindowClass = "MeridanPlayerTravaneToolDialog";
constexpr const char* kNotify = "MeridanPlayer::TravaneTool::Notify";
// Both come in milliseconds; the bounds only end a run whose tool is gone.
constexpr int kFindWindowMs = 30000;
constexpr int kAnswerMs = 30000;
constexpr int kCancelledResult = 0x00042001;
// A playlist file that cannot be written ends the export with this failure.
constexpr long long kWriteFailedResult = TravaneTool::E_FAIL;
// Far longer than any test takes to give its word; only a test that failed
// before giving it leaves the host to end by itself.
constexpr int kWordMs = 300000;

// The log, -1 when it cannot be one of this program's own.
int g_log = -1;

// Opens the log to append to: never through a link, nor a file of another
// user's or one with more than one name (a hard link placed in a shared tool
// folder), which would have the log written into someone else's file.
void OpenLog(const std::string& path)
{
    g_log = open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    struct stat st {};
    if (g_log >= 0 && (fstat(g_log, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != geteuid() || st.st_nlink != 1)) {
        close(g_log);
        g_log = -1;
    }
}

void Log(const std::string& line)
{
    const std::string text = line + "\n";
    if (g_log >= 0 && write(g_log, text.data(), text.size()) < 0) {
        // Nothing to tell it to.
    }
}

std::string Folder(const std::string& file)
{
    std::size_t slash = file.rfind('/');
    return slash == std::string::npos ? std::string() : file.substr(0, slash);
}

// Descriptors other than stdin, stdout and stderr (and the one that lists them).
std::string InheritedDescriptors()
{
    std::string found;
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) return "?";
    int own = dirfd(dir);
    while (dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        int fd = std::atoi(entry->d_name);
        if (fd > 2 && fd != own && fd != -1) found.append(" ").append(std::to_string(fd));
    }
    closedir(dir);
    return found;
}

// A listening socket at the address of the tool's mutex (of any scope).
bool IsToolMutex(int fd)
{
    sockaddr_un address{};
    socklen_t length = sizeof address;
    int listening = 0;
    socklen_t size = sizeof listening;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getsockopt(fd, SOL_SOCKET, SO_ACCEPTCONN, &listening, &size) != 0 || !listening ||
        length <= offsetof(sockaddr_un, sun_path) + 1 || address.sun_path[0] != '\0')
        return false;
    const std::string name(address.sun_path + 1, length - offsetof(sockaddr_un, sun_path) - 1);
    const std::string suffix = "/global/MERIPLAY_TRAVANETOOL_GLOBAL_MUTEX";
    return name.compare(0, 11, "plext-mutex") == 0 && name.size() > suffix.size() &&
           name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool SignalsAsUsual()
{
    sigset_t blocked;
    sigprocmask(SIG_BLOCK, nullptr, &blocked);
    for (int s = 1; s < NSIG; ++s) {
        if (s == SIGKILL || s == SIGSTOP) continue;
        if (sigismember(&blocked, s) == 1) return false;
        struct sigaction action {};
        if (sigaction(s, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) return false;
    }
    return true;
}

long long Number(const std::string& text) { return std::strtoll(text.c_str(), nullptr, 0); }

class Host {
public:
    explicit Host(std::string folder) : folder_(std::move(folder)) {}

    bool ReadSettings(Platform::Registry::Registry& registry)
    {
        TravaneTool::CRegistrySettings settings(registry);
        settings.SetKey("Calvero Corporation", "Meridan Player", "PLEXT");
        bool ok = settings.ReadDword("ExportAllTracks", allTracks_) &&
                  settings.ReadDword("ExportPlaylist", playlist_) &&
                  settings.ReadDword("ExportCompilationAlbums", compilation_) &&
                  settings.ReadString("AllTracksTitle", title_) && settings.ReadString("OutputDirectory", output_);
        Log("settings " + std::to_string(allTracks_) + " " + std::to_string(playlist_) + " " +
            std::to_string(compilation_) + " [" + title_ + "] [" + output_ + "]");
        return ok;
    }

    // The export folder as the host finds it before it writes anything.
    void LogOutputFolder()
    {
        struct stat st {};
        if (lstat(output_.c_str(), &st) != 0) {
            Log("output folder missing");
            return;
        }
        int entries = 0;
        if (DIR* dir = opendir(output_.c_str())) {
            while (dirent* entry = readdir(dir))
                if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) ++entries;
            closedir(dir);
        }
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(st.st_mode & 07777));
        const bool acl = getxattr(output_.c_str(), "system.posix_acl_access", nullptr, 0) > 0;
        Log(std::string("output folder ") + mode + (acl ? " acl" : "") + " entries " + std::to_string(entries));
    }

    void FindDialog()
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kFindWindowMs);
        while (!(dialog_ = wm::RemoteWindow::Find(kWindowClass, wm::RuntimeDirectory())) &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        Log(dialog_ ? "dialog found" : "dialog not found");
    }

    void Report(long long kind, long long value)
    {
        if (!dialog_) return;
        if (kind == 0) job_ = static_cast<int>(value);
        bool delivered = send_ ? dialog_->Send(kNotify, static_cast<wm::WPARAM>(kind), value, nullptr, kAnswerMs)
                               : dialog_->Post(kNotify, static_cast<wm::WPARAM>(kind), value);
        if (!delivered) Log("report not delivered " + std::to_string(kind));
    }

    // True when the marker came; with untilGone, once it has gone again.
    bool WaitForCancel(int ms, bool untilGone)
    {
        std::string marker = folder_ + "/trv" + std::to_string(job_) + ".lck";
        Log("waiting for trv" + std::to_string(job_) + ".lck");
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < deadline) {
            if (access(marker.c_str(), F_OK) == 0) {
                Log("cancelled by trv" + std::to_string(job_) + ".lck");
                while (untilGone && access(marker.c_str(), F_OK) == 0 && std::chrono::steady_clock::now() < deadline)
                    std::this_thread::sleep_for(std::chrono::milliseconds(5));
                if (untilGone) Log(access(marker.c_str(), F_OK) == 0 ? "marker stayed" : "marker gone");
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Log("no cancel marker");
        return false;
    }

    void WaitForWord(const std::string& name)
    {
        Log("waiting for the word " + name);
        auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kWordMs);
        while (access((folder_ + "/" + name).c_str(), F_OK) != 0) {
            if (access(folder_.c_str(), F_OK) != 0 || std::chrono::steady_clock::now() >= deadline) {
                Log("no word " + name);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Log("word " + name);
    }

    // Writes the playlist files; false, with what failed in the log, when
    // one of them cannot be written whole. A full disk may show only when the
    // file is closed, so that counts too.
    bool WritePlaylists()
    {
        auto write = [this](const std::string& name) {
            const std::string text = "#EXTM3U\n";
            int fd = open((output_ + "/" + name + ".m3u8").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            bool written = fd >= 0 && ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
            int reason = errno;
            if (fd >= 0 && close(fd) != 0 && written) {
                written = false;
                reason = errno;
            }
            if (!written) Log("cannot write " + name + ": " + std::strerror(reason));
            return written;
        };
        return (!allTracks_ || write(title_)) && (!playlist_ || write("Playlist 1")) &&
               (!compilation_ || write("Compilation Album 1"));
    }

    // A write failed: the export ends with its failure reported.
    int WriteFailed()
    {
        Report(2, kWriteFailedResult);
        return 1;
    }

    // Runs the scenario; the exit code.
    int Play(std::istream& scenario)
    {
        std::string line;
        while (std::getline(scenario, line)) {
            std::istringstream words(line);
            std::string step, a, b;
            words >> step >> a >> b;
            if (step == "job") Report(0, Number(a));
            else if (step == "progress") Report(1, Number(a));
            else if (step == "result") Report(2, Number(a));
            else if (step == "tracks") Report(3, Number(a));
            else if (step == "report") Report(Number(a), Number(b));
            else if (step == "send") send_ = true;
            else if (step == "post") send_ = false;
            else if (step == "garbage" && dialog_) dialog_->SendRaw("not a report");
            else if (step == "sleep") std::this_thread::sleep_for(std::chrono::milliseconds(Number(a)));
            else if (step == "wait-word") WaitForWord(a);
            else if (step == "write" && !WritePlaylists()) return WriteFailed();
            else if (step == "crash") raise(SIGKILL);
            else if (step == "exit") return static_cast<int>(Number(a));
            else if (step == "wait-cancel" && WaitForCancel(static_cast<int>(Number(a)), b == "gone")) {
                Report(2, kCancelledResult);
                return 0;
            }
        }
        return 0;
    }

private:
    std::string folder_;
    std::unique_ptr<wm::RemoteWindow> dialog_;
    bool send_ = true;
    int job_ = 0;
    std::uint32_t allTracks_ = 0, playlist_ = 0, compilation_ = 0;
    std::string title_, output_;
};

}  // namespace

int main(int argc, char** argv)
{
    std::string inherited = InheritedDescriptors();  // before this program opens any
    std::string folder = Folder(Platform::Module::GetModuleFileName());
    OpenLog(folder + "/quillon.log");

    bool ok = true;
    auto check = [&ok](bool passed, const std::string& what) {
        if (!passed) {
            Log("wrong: " + what);
            ok = false;
        }
    };
    std::string arguments;
    for (int i = 1; i < argc; ++i) arguments += std::string(i > 1 ? " " : "") + argv[i];
    check(arguments == "-package package.bin", "arguments [" + arguments + "]");
    char cwd[4096];
    check(getcwd(cwd, sizeof cwd) && folder == cwd, "working directory");
    check(access("package.bin", R_OK) == 0, "no package.bin in the working directory");
    const bool holdsToolMutex = inherited == " 3" && IsToolMutex(3);
    check(inherited.empty() || holdsToolMutex, "inherited descriptors" + inherited);
    check(SignalsAsUsual(), "blocked or ignored signals");

    Platform::Registry::Registry registry(Platform::Registry::HiveDirectories::Default());
    Host host(folder);
    check(host.ReadSettings(registry), "export settings missing");
    host.LogOutputFolder();
    if (holdsToolMutex) Log("holds the tool's mutex");
    Log(ok ? "started as expected" : "started wrongly");
    if (!ok) return 3;

    host.FindDialog();
    std::ifstream scenario(folder + "/quillon-scenario.txt");
    int code = host.Play(scenario);
    Log("end");
    return code;
}
