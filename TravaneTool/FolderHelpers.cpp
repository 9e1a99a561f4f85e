#include "FolderHelpers.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>

#include "UserDatabase.h"

namespace TravaneTool {
bool PathExists(const std::string& path)
{
    struct stat st {};
    return lstat(path.c_str(), &st) == 0;
}

std::string HomeFolder()
{
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    std::optional<UserEntry> entry = FindUser(getuid());
    return entry ? entry->home : "";
}

bool IsDirectory(const std::string& path)
{
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

HRESULT CreateFolderTree(const std::string& path, int* error)
{
    if (IsDirectory(path)) return S_OK;
    std::size_t slash = path.rfind('/');
    if (slash != std::string::npos && slash != 0) {
        HRESULT parent = CreateFolderTree(path.substr(0, slash), error);
        if (parent != S_OK) return parent;
    }
    if (mkdir(path.c_str(), 0777) == 0) return S_OK;
    int reason = errno;
    if (IsDirectory(path)) return S_OK;                       // another creator may have been quicker
    if (error) *error = reason == EEXIST ? ENOTDIR : reason;  // something that is no folder is there
    return E_FAIL;
}

std::string MakeUniqueFolderName(const std::string& path, int bound)
{
    if (!PathExists(path)) return path;
    std::string base = path;
    if (base.size() > 1 && base.back() == '/') base.pop_back();
    for (int i = 1; i < bound; ++i) {
        std::string candidate = base + "(" + std::to_string(i) + ")";
        if (!PathExists(candidate)) return candidate;
    }
    return "";  // every name is taken: never hand back the existing folder
}

HRESULT PrepareExportFolder(std::string& path, int bound, int* error)
{
    std::string unique = MakeUniqueFolderName(path, bound);
    if (unique.empty()) {
        if (error) *error = EEXIST;
        return E_FAIL;
    }
    if (CreateFolderTree(unique, error) != S_OK) return E_FAIL;
    path = unique;
    return S_OK;
}

}  // namespace TravaneTool
