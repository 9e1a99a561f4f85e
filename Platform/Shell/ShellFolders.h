// The shell's special folders, as this platform finds them.
#pragma once

#include <string>

namespace Platform::Shell {

// The current user's desktop directory, following the XDG user directories:
// $XDG_DESKTOP_DIR when set, else XDG_DESKTOP_DIR in
// $XDG_CONFIG_HOME/user-dirs.dirs (~/.config/user-dirs.dirs by default, $HOME
// expanded), else $HOME/Desktop. The first of these that is configured is the
// answer; it is found only when it is an existing directory. Never creates it.
// Returns false and leaves `out` unchanged when there is none.
bool DesktopDirectory(std::wstring& out);

}  // namespace Platform::Shell
