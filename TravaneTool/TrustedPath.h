#pragma once
// Whether a file that the tool runs, or hands to the program it runs, is one
// that no other user could have replaced or changed: the file and every
// folder on the way to it, links included, belong to root or to this user;
// nobody else may write the file; and a folder that others may write has the
// sticky bit, which keeps them from renaming or removing what belongs to
// someone else. Who may write is judged as the kernel grants it: by the mode,
// and where there is one by the access ACL, whose named users and groups may
// write as far as its mask lets them. A group may write where it has no user
// but this one (a user's own group, as a umask of 002 leaves files): nobody
// else may then. Then nobody but root and this user can make the path name
// anything else, and a check now holds for a later start by that path.
#include <sys/types.h>

#include <string>

namespace TravaneTool {

enum class PathTrust {
    Trusted,
    Missing,       // the file itself is not there (every folder on the way is trusted)
    OtherOwner,    // at belongs to another user
    WritableFile,  // others may write the file at
    OpenFolder,    // others may write the folder at, which has no sticky bit
    Unexaminable,  // at cannot be examined: error
};

struct PathCheck {
    PathTrust trust = PathTrust::Trusted;
    std::string at;        // the file, folder or link that is not trusted
    uid_t owner = 0;       // its owner, for OtherOwner
    int error = 0;         // for Unexaminable
    std::string resolved;  // the path without links, for a trusted or missing file
};

// Walks path from "/" one name at a time, by descriptor, following links as
// the system would; the first thing on the way that is not trusted stops it.
// user is the user that the tool runs as.
PathCheck CheckTrustedPath(const std::string& path, uid_t user);

// Whether a user other than user (root aside) may write what fd is, by the
// rule above: 0 with the answer in othersMayWrite, or the system's reason
// why it cannot be examined. fd may be of any kind, O_PATH included.
int OthersMayWrite(int fd, uid_t user, bool& othersMayWrite);
// The same for searching the folder fd is: reaching what it holds.
int OthersMaySearch(int fd, uid_t user, bool& othersMaySearch);

}  // namespace TravaneTool
