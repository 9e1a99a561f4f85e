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

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "PathWalk.h"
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

// What CreateFolderTree would find on its way to path, making nothing: 0
// where path is a folder, or where a folder of path's own names is missing
// (which it would make; missing is then true); else the reason it would
// fail for, as CreateFolderTree gives it.
int ExamineFolderTree(const std::string& path, bool& missing);

// path itself when nothing exists there; else the first free name among
// path(1), path(2) ... path(bound - 1), where path has lost one trailing '/';
// "" when all of those exist too.
std::string MakeUniqueFolderName(const std::string& path, int bound);

// The first name among name, "name (2)", "name (3)" ... that nothing in
// folder takes, a link to nothing included.
std::string FreeFolderName(const std::string& folder, const std::string& name);

// The folder that an absolute path names as the system takes it: each ".."
// is the folder above what the names before it lead to, links followed, as
// far as those names exist (a name that does not exist yet is the folder
// that would be made there); "." and empty names are left out. A path
// without ".." keeps its names, links included. A relative path stays as it
// is. Where the system cannot go on through a name that a ".." follows (a
// link in a loop, a link to nothing, a name that is no folder, one that may
// not be searched), its reason goes to error and the path stays as it is
// from that name on, for the walk that takes it to refuse; error is 0
// otherwise. Waits on the file system; safe on any thread.
std::string FolderThroughParents(const std::string& path, int* error = nullptr);

// Makes the export folder: the folder above path as CreateFolderTree makes
// it, then in it a new folder of this run's own at the first of the names of
// MakeUniqueFolderName that nothing takes (a file, folder or link there, even
// one to nothing, moves on to the next name; nothing is followed or reused).
// On success path names the new folder, as it was given with the name that
// was made, and the result is S_OK: whoever writes into it later passes only
// links that nobody else could have placed. On failure path stays and the
// result is E_FAIL, with the system's reason in error (EEXIST when every
// name is taken); a folder that the run made and cannot use is removed
// while it is empty and at its name, and no other name is tried for a
// reason that would come again (an umask that takes the user's own rights
// among them).
//
// In a folder that others may write without the sticky bit, they may rename
// what is in it, the export folder and the files written into it included,
// at any time: the user who saves there shares them with those users, and no
// name there can be kept from them. With the sticky bit (or where nobody
// else may write), the new folder keeps its name and path leads to it.
//
// From the call that makes it, nobody but this user (and root) may reach
// anything in the new folder, nor put a name into it, or rename or remove
// one: it is made with the user's rights alone, whatever the umask, a setgid
// folder above or its default ACL would grant others. In one layout it is
// made with what a plain mkdir there gives but write for anyone else: in a
// setgid folder whose group the user is not in, where the kernel keeps the
// bit on no change of mode; others may then read and search it as they may
// later, and write it no more than elsewhere. Before it is handed over it is
// checked, through its descriptor, to be this user's, closed to others as
// made, and empty. It stays so until kept lets it go (at once, without
// kept), and then gets what the plain mkdir would have given it, learnt
// from the kernel in a folder of its own that nobody else may reach.
class PrivateFolder;
enum class NewFolder;
HRESULT PrepareExportFolder(std::string& path, int bound, int* error = nullptr, PrivateFolder* kept = nullptr);

// An export folder made by PrepareExportFolder, kept from others for as long
// as it is held. Moving one onto a folder still held lets that one go as it
// was made: let it go first.
class PrivateFolder {
public:
    PrivateFolder() = default;
    ~PrivateFolder() { Release(); }
    PrivateFolder(PrivateFolder&&) noexcept = default;
    PrivateFolder& operator=(PrivateFolder&&) noexcept = default;
    // Gives the folder the mode and access ACL that a plain mkdir would have
    // given it: the rights that were held back from others, and no more.
    void Release();
    // Removes the folder, as when nothing was started to write into it,
    // when it is still empty and still at its name; otherwise lets it go.
    void Remove();
    // Whether other users could write in the folder once it is let go, as
    // the trust check judges it: what a plain mkdir would have given it lets
    // them.
    bool OpenOnceReleased() const { return openOnceReleased_; }
    // Removes the folder when it is still empty and still at its name;
    // otherwise lets it go as it was made, closed to others.
    void Withdraw();

private:
    friend HRESULT PrepareExportFolder(std::string&, int, int*, PrivateFolder*);
    friend NewFolder MakeNewFolderIn(const std::string&, const std::string&, int&, const std::atomic<bool>*);
    // The folder folder (any descriptor of it), just made at name in the
    // folder parent.
    PrivateFolder(internal::Descriptor parent, std::string name, internal::Descriptor folder);
    // Makes the folder name in the folder above, as this user's alone, and
    // checks it: 0 with it in kept, or the reason. made tells whether the
    // reason is that of a folder made at name, which was then removed;
    // otherwise nothing of this run's stands there (EEXIST: something else
    // does). Once a folder is made, above's descriptor goes with it.
    static int Make(internal::WalkEnd& above, const std::string& name, PrivateFolder& kept, bool& made);
    // Checks the folder, which was made closed to others' search or not, and
    // notes what a plain mkdir would have given it: 0, else the reason.
    int Keep(bool closed);
    // Removes the folder when it is still empty and still at its name.
    bool RemoveIfUnused();

    internal::Descriptor parent_;
    internal::Descriptor fd_;
    std::string name_;
    bool widen_ = false;  // a plain mkdir would have given others more
    mode_t mode_ = 0;
    std::vector<char> acl_;          // the access ACL a plain mkdir would have given; empty: none beyond the mode
    bool openOnceReleased_ = false;  // a plain mkdir would have let others write in it
};

// What became of a new folder that the user named in the folder browser.
enum class NewFolder {
    Made,          // made, with what a plain mkdir there would have given it
    NotMade,       // nothing was made (EEXIST: the name is taken)
    Unusable,      // made, but unusable for the reason given, and removed
    OpenToOthers,  // made, but a plain mkdir would let others write in it: removed
    Withdrawn,     // withdrawn before it was let go: not made, or removed
};

// Makes the folder name in folder, which exists, as the user's own: made
// with the user's rights alone, whatever the umask, a setgid folder or a
// default ACL would grant, and judged before anyone else may reach it. A
// folder that others could write in once it had what a plain mkdir gives
// (the trust check refuses such a folder) never gets it: it is removed while
// it is empty and at its name, and otherwise left closed to others. A sound
// one gets what a plain mkdir would have given it. The system's reason, for
// NotMade and Unusable, goes to error (EINVAL where name is not a folder's
// name). Nothing on the way to folder is made, and no link followed that
// another user may have placed. Once withdrawn is set (by another thread,
// while the file system keeps this one waiting), the folder is not made, or
// removed as one that others could write in is, up to the moment it is let
// go. Waits on the file system; safe on any thread.
NewFolder MakeNewFolderIn(const std::string& folder, const std::string& name, int& error,
                          const std::atomic<bool>* withdrawn = nullptr);

// Makes an export run's export folder once nothing can keep the run from
// starting its host: true with the folder's path in exportPath and the
// folder in folder, which the run lets go once the host has ended (or
// removes, when no host started); false, with the system's reason in error,
// when it could not be made: the run's caller tells the user why once the
// run has returned. It may run on a thread that outlives the run: it holds
// copies of what it needs, never the run.
using ExportFolderMaker = std::function<bool(std::string& exportPath, PrivateFolder& folder, int& error)>;

}  // namespace TravaneTool
