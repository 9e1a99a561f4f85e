#!/usr/bin/env bash
# Configures build/, the one build that scripts/setup.sh, scripts/sandbox.sh and
# the plain stage of scripts/test.sh share, so that what one of them built the
# others find up to date. Optimised as it ships, with line tables only (-g1): no
# test reads more debug information, and full debug information costs the
# library's sources a quarter of their compile time. A compiler warning stops
# the build.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
  "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
