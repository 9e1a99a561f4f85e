#!/usr/bin/env bash
# Installs what the build needs (Debian packages), configures build/ as the
# tests build it (scripts/configure.sh), and builds into it the targets given,
# or everything when none is. CMAKE_BUILD_PARALLEL_LEVEL, where set, is how many
# jobs the build runs at once (CMake passes it to ninja).
#
#   scripts/setup.sh [TARGET...]
#
# Two runs at once in one clone (two sandboxes, say) share build/: each
# configures and builds it holding a lock on build/setup.lock, so the second
# waits for the first's configure and build to end, and then finds what that
# built up to date. The configure and build end with the script when it gets
# SIGTERM, SIGINT or SIGHUP (scripts/jobs.sh); the package installation, which
# may be asking for a password on the terminal, is left to end first.
#
# It prints the wall and CPU time that the configure and build took; the build
# prints each step that it runs, the last with how many it ran
# (scripts/stage.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/jobs.sh
source scripts/stage.sh
scripts/install-packages.sh

configure_and_build() {
  mkdir -p build
  # The lock is held until the last process that inherited it has ended, the
  # compilers among them, even those of a run that a signal ended.
  exec {lock}>>build/setup.lock
  if ! flock --nonblock "$lock"; then
    echo "setup: another run is configuring or building build/; waiting for it to end"
    flock "$lock"
  fi
  scripts/configure.sh
  if (($#)); then
    cmake --build build --target "$@"
  else
    cmake --build build
  fi
}
stage "configure and build" run_job configure_and_build "$@"
