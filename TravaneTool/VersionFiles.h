#pragma once
// Dotted version texts and the version files of the player and the jukebox.
#include <string>

#include "Registry.h"
#include "ToolTypes.h"

namespace TravaneTool {

// Up to four dot-separated numbers of text, each read as atoi reads it (blanks
// and a sign first, then digits; no digits give 0), clamped to the range of a
// 32-bit number. Numbers that the text does not give are 0. Absent outputs are
// not written. Always S_OK.
HRESULT ParseVersion(const char* text, int* major, int* minor, int* third, int* fourth);

// The first line of a version file (at most 31 characters, a line break kept)
// parsed with ParseVersion; E_FAIL when the file cannot be opened.
HRESULT ReadVersionFile(const std::string& path, int* major, int* minor, int* third, int* fourth);

// A path held in a value of a machine key, read for reading only: at most 260
// bytes with its NUL (a longer value counts as missing), whatever its type.
bool ReadMachinePathValue(const Platform::Registry::Registry& registry, const std::string& keyPath,
                          const std::string& valueName, std::string& path);

// The version in the "Version.txt" in the folder of program; E_FAIL when that
// file cannot be opened.
HRESULT ReadVersionBeside(const std::string& program, int* major, int* minor, int* third, int* fourth);

// The jukebox's version from the "Version.txt" beside its program, whose path
// is the machine value Software\Calvero Corporation\Melodeck\Jukebox
// "InstalledPath". E_INVALIDARG when all outputs are absent; E_FAIL for a
// missing key, value or file.
HRESULT GetJukeboxVersion(const Platform::Registry::Registry& registry, int* major, int* minor, int* third,
                          int* fourth);

}  // namespace TravaneTool
