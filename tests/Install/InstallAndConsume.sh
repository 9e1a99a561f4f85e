#!/usr/bin/env bash
# Installs the build into a temporary prefix, then configures, builds and runs a
# consumer project against it with find_package(TSLMessageClasses). The consumer
# builds as every build of the project does in CI: with the warning flags given
# and warnings as errors. A step that fails shows what it said.
# Arguments: build directory, consumer source directory, C++ compiler, C++ flags.
set -euo pipefail
build=$1 consumer=$2 cxx=$3 flags=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Runs a step with its output kept aside; on failure shows it and stops.
step() {
  if ! "$@" >"$work/step.log" 2>&1; then
    cat "$work/step.log"
    echo "InstallAndConsume.sh: failed: $*"
    exit 1
  fi
}
step cmake --install "$build" --prefix "$work/prefix"
step cmake -S "$consumer" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
step cmake --build "$work/build"
"$work/build/consumer"
