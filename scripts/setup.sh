#!/usr/bin/env bash
# Installs what the build needs (Debian packages), configures build/ as the
# tests build it (scripts/configure.sh), and builds into it the targets given,
# or everything when none is. CMAKE_BUILD_PARALLEL_LEVEL, where set, is how many
# jobs the build runs at once (CMake passes it to ninja).
#
#   scripts/setup.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
scripts/configure.sh
if (($#)); then
  cmake --build build --target "$@"
else
  cmake --build build
fi
