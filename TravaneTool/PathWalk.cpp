#include "PathWalk.h"

#include <fcntl.h>

#include <cerrno>
#include <deque>
#include <vector>

#include "FolderText.h"

namespace TravaneTool::internal {
namespace {

// As many links as the system follows in one path.
constexpr int kMaxLinks = 40;
// How often a missing name is made again when it goes as soon as it is made.
constexpr int kMaxRemakes = 40;

struct Name {
    std::string text;
    bool fromLink;  // read from a link
};

// The names of path in order, "/" first when it is absolute; empty names and
// "." are left out.
std::deque<Name> PathNames(const std::string& path, bool fromLink)
{
    std::deque<Name> names;
    if (!path.empty() && path[0] == '/') names.push_back({"/", fromLink});
    for (std::string& name : SplitPath(path))
        if (!name.empty() && name != ".") names.push_back({std::move(name), fromLink});
    return names;
}

// What the link fd (opened with O_PATH | O_NOFOLLOW) holds, whose size st
// gives: 0 with it in target, or the system's reason (ENAMETOOLONG for a
// link that grew as it was read).
int ReadLinkAt(int fd, const struct stat& st, std::string& target)
{
    // Where the size is not known (0), room for the longest name.
    std::vector<char> buffer(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1);
    const ssize_t length = readlinkat(fd, "", buffer.data(), buffer.size());
    if (length < 0) return errno;
    if (static_cast<std::size_t>(length) >= buffer.size()) return ENAMETOOLONG;
    target.assign(buffer.data(), static_cast<std::size_t>(length));
    return 0;
}

std::string Join(const std::vector<std::string>& folders)
{
    std::string path;
    for (const std::string& folder : folders) path += "/" + folder;
    return path.empty() ? "/" : path;
}

}  // namespace

int PathWalkPolicy::AtRoot(int, const struct stat&) { return 0; }

int PathWalkPolicy::Missing(const WalkStep&, const std::string&, int error, bool, bool) { return error; }

int WalkPath(const std::string& path, PathWalkPolicy& policy, WalkEnd& end)
{
    std::deque<Name> pending = PathNames(path, false);
    std::vector<std::string> walked;  // the folders below the start that end.fd is, no link among them
    end = WalkEnd();
    end.at = Join(walked);
    end.fd = Descriptor(open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (end.fd.get() < 0 || fstat(end.fd.get(), &end.st) != 0) return errno;
    int links = 0;
    int made = 0;  // times the current name was made: again where it went at once
    while (!pending.empty()) {
        Name name = std::move(pending.front());
        pending.pop_front();
        if (name.text == "/" || name.text == "..") {
            // The root, at the start and where an absolute link leads; or
            // the folder above, as the system takes it.
            const bool root = name.text == "/";
            Descriptor up(root ? open("/", O_PATH | O_DIRECTORY | O_CLOEXEC)
                               : openat(end.fd.get(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
            if (up.get() < 0 || fstat(up.get(), &end.st) != 0) return errno;
            end.fd = std::move(up);
            if (root) walked.clear();
            else if (!walked.empty()) walked.pop_back();
            end.at = Join(walked);
            if (root)
                if (int reason = policy.AtRoot(end.fd.get(), end.st); reason != 0) return reason;
            continue;
        }
        const std::string here = (walked.empty() ? "" : Join(walked)) + "/" + name.text;
        const WalkStep step{end.fd.get(), end.st, here};
        // Never through a link: each one is read, and its names walked.
        Descriptor next(openat(end.fd.get(), name.text.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (next.get() < 0) {
            const int error = errno;
            end.at = here;
            if (int reason = policy.Missing(step, name.text, error, name.fromLink, pending.empty()); reason != 0)
                return reason;
            if (++made > kMaxRemakes) return ENOENT;
            // Whatever is there now is examined as anything met on the way.
            end.at = Join(walked);
            pending.push_front(std::move(name));
            continue;
        }
        struct stat st {};
        const int reason = fstat(next.get(), &st) != 0 ? errno : policy.Examine(step, next.get(), st);
        if (reason != 0) {
            end.at = here;
            return reason;
        }
        if (S_ISLNK(st.st_mode)) {
            end.at = here;
            if (++links > kMaxLinks) return ELOOP;
            std::string target;
            if (int reason = ReadLinkAt(next.get(), st, target); reason != 0) return reason;
            end.at = Join(walked);
            std::deque<Name> names = PathNames(target, true);
            pending.insert(pending.begin(), names.begin(), names.end());
            continue;
        }
        made = 0;
        if (!S_ISDIR(st.st_mode)) {
            end.at = here;
            if (!pending.empty()) return ENOTDIR;
            end.fd = std::move(next);
            end.st = st;
            end.folder = false;
            return 0;
        }
        walked.push_back(std::move(name.text));
        end.fd = std::move(next);
        end.st = st;
        end.at = here;
    }
    return 0;
}

}  // namespace TravaneTool::internal
