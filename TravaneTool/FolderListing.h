#pragma once
// The folders that the folder browser shows, listed by the tool itself: each
// name once, however the folder changes while it is read. Paths are the file
// names' bytes with '/'.
#include <atomic>
#include <string>
#include <vector>

namespace TravaneTool {

// The folders in folder, links to folders among them, sorted as the user's
// locale sorts names (their bytes where it finds two equal), each name once.
// Names that begin with '.' (hidden) are left out. Nothing where folder
// cannot be read. Reading ends early, with what was read, once stop is set.
std::vector<std::string> ListFolders(const std::string& folder, const std::atomic<bool>& stop);

}  // namespace TravaneTool
