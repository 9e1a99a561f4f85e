#pragma once
// Testing, creating and numbering folders. Paths are UTF-8 with '/'.
#include <string>

#include "ToolTypes.h"

namespace TravaneTool {

bool IsDirectory(const std::string& path);
// The user's home folder: $HOME, else the user's entry in the password
// database; "" when neither names one.
std::string HomeFolder();
// Anything at path, a dangling link included.
bool PathExists(const std::string& path);

// Makes path and every missing folder above it; S_OK when path is a folder
// afterwards, else E_FAIL with the system's reason in error (ENOTDIR where a
// file stands in the way). Folders made on the way stay.
HRESULT CreateFolderTree(const std::string& path, int* error = nullptr);

// path itself when nothing exists there; else the first free name among
// path(1), path(2) ... path(bound - 1), where path has lost one trailing '/';
// "" when all of those exist too.
std::string MakeUniqueFolderName(const std::string& path, int bound);

// Replaces path with the first free name of MakeUniqueFolderName, created with
// its missing parents; on failure path stays and the result is E_FAIL, with
// the system's reason in error (EEXIST when every name is taken).
HRESULT PrepareExportFolder(std::string& path, int bound, int* error = nullptr);

}  // namespace TravaneTool
