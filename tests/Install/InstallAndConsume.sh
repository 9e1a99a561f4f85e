#!/usr/bin/env bash
# Installs the build into a temporary prefix, then configures, builds and runs a
# consumer project against it with find_package(TSLMessageClasses).
# Arguments: build directory, consumer source directory, C++ compiler, extra C++ flags.
set -euo pipefail
build=$1 consumer=$2 cxx=$3 flags=${4:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" >/dev/null
cmake -S "$consumer" -B "$work/build" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" \
  -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_CXX_FLAGS="$flags" >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/consumer"
