#include "ShellFolders.h"

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <sys/stat.h>

#include "CodePage.h"

namespace Platform::Shell {
namespace {

// An environment variable; empty when unset.
std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool IsAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

// The value of XDG_DESKTOP_DIR in a user-dirs.dirs file: a shell assignment
// whose value is quoted, absolute or relative to "$HOME/", with backslash
// escapes. Anything else is ignored, as the XDG tools do. Empty when absent.
std::string DesktopFromUserDirs(const std::string& file, const std::string& home)
{
    std::ifstream in(file);
    std::string result;
    std::string line;
    constexpr std::string_view key = "XDG_DESKTOP_DIR=";
    while (std::getline(in, line)) {
        std::string_view rest = line;
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t')) rest.remove_prefix(1);
        if (!rest.starts_with(key)) continue;
        rest.remove_prefix(key.size());
        if (rest.empty() || rest.front() != '"') continue;
        rest.remove_prefix(1);
        std::string value;
        bool closed = false;
        for (std::size_t i = 0; i < rest.size(); ++i) {
            if (rest[i] == '"') {
                closed = true;
                break;
            }
            if (rest[i] == '\\' && i + 1 < rest.size()) ++i;
            value += rest[i];
        }
        if (!closed) continue;
        if (value.starts_with("$HOME/") || value == "$HOME") {
            if (home.empty()) continue;
            value = home + value.substr(5);
        }
        if (!IsAbsolute(value)) continue;
        result = value;  // the last assignment wins, as in a shell
    }
    return result;
}

}  // namespace

bool DesktopDirectory(std::wstring& out)
{
    const std::string home = Environment("HOME");
    std::string desktop = Environment("XDG_DESKTOP_DIR");
    if (!IsAbsolute(desktop)) {
        std::string config = Environment("XDG_CONFIG_HOME");
        if (!IsAbsolute(config) && IsAbsolute(home)) config = home + "/.config";
        desktop = IsAbsolute(config) ? DesktopFromUserDirs(config + "/user-dirs.dirs", home) : "";
    }
    if (!IsAbsolute(desktop) && IsAbsolute(home)) desktop = home + "/Desktop";
    if (!IsAbsolute(desktop)) return false;

    struct stat info {};
    if (::stat(desktop.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) return false;
    // Path bytes are taken as UTF-8; a name that is not valid UTF-8 is not returned.
    std::wstring wide;
    if (!Platform::CodePage::Utf8ToWide(desktop, wide)) return false;
    out = std::move(wide);
    return true;
}

}  // namespace Platform::Shell
