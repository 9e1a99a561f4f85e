#include "FolderListing.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>

namespace TravaneTool {
namespace {

// Whether the entry of the folder entries is a folder, or a link to one. A
// file system that does not tell the type, and every link, are asked through
// the folder's descriptor, following the link.
bool IsFolderEntry(DIR* entries, const dirent& entry)
{
    if (entry.d_type == DT_DIR) return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN) return false;
    struct stat st {};
    return fstatat(dirfd(entries), entry.d_name, &st, 0) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

// Names the locale finds equal go by their bytes, so that the order is the
// same on every run and equal names lie side by side.
bool ListedBefore(const std::string& a, const std::string& b)
{
    const int order = std::strcoll(a.c_str(), b.c_str());
    return order != 0 ? order < 0 : a < b;
}

std::vector<std::string> ListFolders(const std::string& folder, const std::atomic<bool>& stop)
{
    std::vector<std::string> names;
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return names;
    DIR* entries = fdopendir(fd);
    if (!entries) {
        close(fd);
        return names;
    }
    while (!stop.load(std::memory_order_relaxed)) {
        const dirent* entry = readdir(entries);
        if (!entry) break;
        if (entry->d_name[0] == '.') continue;
        if (IsFolderEntry(entries, *entry)) names.emplace_back(entry->d_name);
    }
    closedir(entries);
    // An entry renamed or added while the folder is read may be read twice.
    std::sort(names.begin(), names.end(), ListedBefore);
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

}  // namespace TravaneTool
