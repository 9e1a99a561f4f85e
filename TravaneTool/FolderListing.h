#pragma once
// The folders that the folder browser shows, listed by the tool itself: each
// name once, however the folder changes while it is read. Paths are the file
// names' bytes with '/'.
#include <atomic>
#include <string>
#include <vector>

namespace TravaneTool {

// The order of the names listed: as the user's locale sorts them, their bytes
// where it finds two equal (so that no two names are equal in it).
bool ListedBefore(const std::string& a, const std::string& b);

// The folders in folder, links to folders among them, in ListedBefore's
// order, each name once.
// Names that begin with '.' (hidden) are left out. Nothing where folder
// cannot be read. Reading ends early, with what was read, once stop is set.
std::vector<std::string> ListFolders(const std::string& folder, const std::atomic<bool>& stop);

}  // namespace TravaneTool
