#!/usr/bin/env bash
# Sets up and builds the programs that it runs (scripts/setup.sh with the
# target sandbox_programs: plext, its tour, the stand-ins of the host and the
# jukebox, and seed_registry; not the library's tests), then starts plext in a
# throwaway sandbox: a registry store of its own with the player (version
# 1.0.4) and the jukebox (version 4.0.0, a stand-in program) installed, and a
# tool folder with plext and the tests' stand-in host program as "quillon",
# which reports an export of about three seconds (sooner ended by Stop) and
# writes the playlist files. The export goes to the sandbox's Documents
# folder. Nothing outside the sandbox is touched, and the sandbox is removed
# when plext ends (SANDBOX_KEEP=1 keeps it).
#
# With a display (DISPLAY or WAYLAND_DISPLAY) the wizard is yours to use.
# Without one, the sandbox starts a virtual X server (Xvfb), drives plext
# through its three steps against the stand-in host, and saves a screenshot
# of each step, of the progress dialog and of the first message box into a
# folder of the run's own in build/sandbox-screenshots, named by the time the
# tour began, printing where they are; two runs at once never write over each
# other's. SANDBOX_SHOTS=DIR saves them into DIR itself instead (two runs given
# the same DIR write over each other's). PLEXT_DISPLAY=:N takes the tour on the
# X display :N, one of the user's own, in place of a virtual display
# (scripts/on-virtual-display.sh): an Xvfb started on a free number
# (`Xvfb -displayfd 1 -screen 0 1024x768x24 &` prints it) with a window manager
# (`DISPLAY=:N openbox &`; without one, windows have no frame or title), or a
# Xephyr to watch (Debian package xserver-xephyr), as README.md says.
#
# Two runs at once in one clone share build/: the second waits for the first's
# configure and build (scripts/setup.sh says how). When the script is ended by
# SIGTERM, SIGINT or SIGHUP, sent to it alone or to its process group, it ends
# what it started (the build, the virtual display, the tour, plext and the
# programs they started) and removes the sandbox before it returns, so nothing
# of it writes anything afterwards (scripts/jobs.sh); a package installation
# that setup has begun ends first.
#
# SANDBOX_BUILD=DIR uses the build in DIR as it is instead of running setup.
# SANDBOX_FONT="Sans 11" gives plext that font (GTK's font name) through the
# sandbox's own GTK settings. SANDBOX_SCREEN=800x600 sets the virtual
# display's size (default 1024x768).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh

headless=0
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  headless=1
  if [ -n "${PLEXT_DISPLAY:-}" ]; then
    echo "sandbox: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): plext runs on PLEXT_DISPLAY=$PLEXT_DISPLAY, driven through its steps."
    echo "sandbox: its windows have a frame and a title where a window manager runs on that display (DISPLAY=$PLEXT_DISPLAY openbox &)."
  else
    echo "sandbox: no display (neither DISPLAY nor WAYLAND_DISPLAY is set): plext runs on a virtual one, driven through its steps."
  fi
fi

if [ -n "${SANDBOX_BUILD:-}" ]; then
  build=$(cd "$SANDBOX_BUILD" && pwd)
else
  run_script scripts/setup.sh sandbox_programs
  build=$PWD/build
fi
if ((headless)) && [ -z "${PLEXT_DISPLAY:-}" ] && ! command -v Xvfb >/dev/null; then
  echo "sandbox: Xvfb is missing (Debian package xvfb); it is needed without a display." >&2
  exit 1
fi
sandbox=$(mktemp -d /tmp/plext-sandbox-XXXXXX)
keep=0
[ "${SANDBOX_KEEP:-0}" = 1 ] && keep=1
remove_sandbox() {
  rm -rf "$sandbox"
}
if ((!keep)); then
  at_exit remove_sandbox
fi

mkdir -p "$sandbox"/{registry,player,melodeck,tool,Documents,config}
mkdir -m 0700 "$sandbox/run"

printf '1.0.4\n' >"$sandbox/player/version.txt"
cp "$build/tests/TravaneTool/melodeck_standin" "$sandbox/melodeck/melodeck"
printf '4.0.0\n' >"$sandbox/melodeck/Version.txt"
seed="$build/tests/TravaneTool/seed_registry"
"$seed" "$sandbox/registry" machine 'Software\Calvero Corporation\Meridan Player' VersionPath \
  "$sandbox/player/version.txt"
"$seed" "$sandbox/registry" machine 'Software\Calvero Corporation\Melodeck\Jukebox' InstalledPath \
  "$sandbox/melodeck/melodeck"

cp "$build/TravaneTool/plext" "$sandbox/tool/plext"
cp "$build/tests/TravaneTool/quillon_standin" "$sandbox/tool/quillon"
printf 'package\n' >"$sandbox/tool/package.bin"
# A short export that honours Stop: between its steps it watches for the
# cancel marker, and stops when it comes.
cp scripts/sandbox-scenario.txt "$sandbox/tool/quillon-scenario.txt"
printf 'XDG_DOCUMENTS_DIR="%s"\n' "$sandbox/Documents" >"$sandbox/config/user-dirs.dirs"
if [ -n "${SANDBOX_FONT:-}" ]; then
  mkdir -p "$sandbox/config/gtk-3.0"
  printf '[Settings]\ngtk-font-name=%s\n' "$SANDBOX_FONT" >"$sandbox/config/gtk-3.0/settings.ini"
fi

# The sandbox's own folders (XDG_CONFIG_HOME) name its Documents folder; the
# user's own settings stay readable behind them, so that Open Folder finds the
# user's default application for folders, and that application the session.
user_config=${XDG_CONFIG_HOME:-$HOME/.config}
config_dirs="$user_config:${XDG_CONFIG_DIRS:-/etc/xdg}"
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] && [ -S "${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/bus" ]; then
  export DBUS_SESSION_BUS_ADDRESS="unix:path=${XDG_RUNTIME_DIR:-/run/user/$(id -u)}/bus"
fi

echo "sandbox: $sandbox"
if ((keep)); then
  echo "sandbox: the playlist files will be in $sandbox/Documents; the jukebox logs its starts to $sandbox/melodeck/jukebox.log; both stay"
else
  echo "sandbox: it is removed when plext ends, with the playlist files; SANDBOX_KEEP=1 keeps it"
fi
environment=(
  PLEXT_REGISTRY_ROOT="$sandbox/registry"
  PLEXT_MUTEX_SCOPE="$(basename "$sandbox")"
  PLEXT_ADMIN_GROUPS="$(id -gn)"
  XDG_RUNTIME_DIR="$sandbox/run"
  XDG_CONFIG_HOME="$sandbox/config"
  XDG_CONFIG_DIRS="$config_dirs"
)
status=0
if ((headless)); then
  if [ -n "${SANDBOX_SHOTS:-}" ]; then
    mkdir -p "$SANDBOX_SHOTS"
    shots=$(cd "$SANDBOX_SHOTS" && pwd)
  else
    mkdir -p "$build/sandbox-screenshots"
    shots=$(mktemp -d "$build/sandbox-screenshots/$(date +%Y-%m-%d-%H%M%S)-XXXXXX")
  fi
  cp "$build/tests/TravaneTool/plext_tour" "$sandbox/tool/plext-tour"
  # No settings daemon and no accessibility bus on the virtual display.
  run_job env "${environment[@]}" GSETTINGS_BACKEND=memory NO_AT_BRIDGE=1 \
    scripts/on-virtual-display.sh "${SANDBOX_SCREEN:-1024x768}x24" "$sandbox/tool/plext-tour" "$shots" >"$sandbox/shots.txt" || status=$?
  echo "sandbox: screenshots, in $shots:"
  sed 's|^|  |' "$sandbox/shots.txt"
else
  run_job env "${environment[@]}" "$sandbox/tool/plext" || status=$?
fi
if [ -f "$sandbox/melodeck/jukebox.log" ]; then
  echo "sandbox: the jukebox was started:"
  cat "$sandbox/melodeck/jukebox.log"
fi
echo "sandbox: exported:"
find "$sandbox/Documents" -type f | sed "s|^$sandbox/||"
exit "$status"
