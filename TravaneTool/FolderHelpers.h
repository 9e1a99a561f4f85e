#pragma once
// Testing, creating and numbering folders. Paths are UTF-8 with '/'.
//
// The export folder may be made in a folder that other users may write (a
// 1777 folder such as /tmp, or a shared team folder), where any of them may
// put a link or a folder at the names the export would take. So folders are
// made and reached by descriptor, one name at a time, and a link is followed
// only where nobody else could have placed it or pointed it elsewhere: it
// belongs to root, to this user, or to the owner of the folder that holds it,
// who controls every name there anyway (the rule by which the system itself
// protects links in sticky folders, applied everywhere). Any other link
// stops the walk with EACCES, the system's word for such a link.
#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "ToolTypes.h"

namespace TravaneTool {

bool IsDirectory(const std::string& path);
// The user's home folder: $HOME, else the user's entry in the password
// database; "" when neither names one.
std::string HomeFolder();
// A path as the user is shown it: displayFileName's text for it; the path's
// own bytes where displayFileName is unset.
std::string ShownPath(const std::function<std::string(const std::string&)>& displayFileName, const std::string& path);
// Anything at path, a dangling link included.
bool PathExists(const std::string& path);

// Makes path and every missing folder above it; S_OK when path is a folder
// afterwards, else E_FAIL with the system's reason in error: ENOTDIR where a
// file stands in the way, EACCES at a link that another user may have placed,
// ENOENT at a link to nothing (nothing is made where a link leads). Folders
// made on the way stay.
HRESULT CreateFolderTree(const std::string& path, int* error = nullptr);

// path itself when nothing exists there; else the first free name among
// path(1), path(2) ... path(bound - 1), where path has lost one trailing '/';
// "" when all of those exist too.
std::string MakeUniqueFolderName(const std::string& path, int bound);

// Makes the export folder: the folder above path as CreateFolderTree makes
// it, then in it a new folder of this run's own at the first of the names of
// MakeUniqueFolderName that nothing takes (a file, folder or link there, even
// one to nothing, moves on to the next name; nothing is followed or reused).
// On success path names the new folder, as it was given with the name that
// was made, and the result is S_OK: whoever writes into it later passes only
// links that nobody else could have placed. On failure path stays and the
// result is E_FAIL, with the system's reason in error (EEXIST when every
// name is taken).
//
// In a folder that others may write without the sticky bit, they may rename
// what is in it, the export folder and the files written into it included,
// at any time: the user who saves there shares them with those users, and no
// name there can be kept from them. With the sticky bit (or where nobody
// else may write), the new folder keeps its name and path leads to it.
//
// Until kept ends (or at once, without kept), nobody but this user may write
// the new folder: it has mode 0700 and no ACL beyond it, whatever the umask,
// a setgid folder above or its default ACL would give, so that no other
// member of a shared folder's group can put a name into it while the export
// writes there. Then it gets the mode and ACL it was made with.
class PrivateFolder;
HRESULT PrepareExportFolder(std::string& path, int bound, int* error = nullptr, PrivateFolder* kept = nullptr);

// A folder of this user's kept to the user alone for as long as it lives.
class PrivateFolder {
public:
    PrivateFolder() = default;
    ~PrivateFolder() { Release(); }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    // Gives the folder the mode and access ACL it was made with.
    void Release();

private:
    friend HRESULT PrepareExportFolder(std::string&, int, int*, PrivateFolder*);
    // Takes the folder fd is, noting its mode and ACL, and makes it private;
    // 0 or the system's reason.
    int Keep(int fd);

    int fd_ = -1;
    mode_t mode_ = 0;
    std::vector<char> acl_;  // its access ACL as the kernel keeps it; empty: none beyond the mode
};

}  // namespace TravaneTool
