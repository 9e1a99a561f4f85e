#!/usr/bin/env bash
# Configures one of the builds that scripts/test.sh makes, each in a folder of
# its own, so that a build made by hand is the one the tests make, and what
# one of them built the other finds up to date. A compiler warning stops each
# of them.
#
#   scripts/configure.sh [plain|sanitize|clang]
#
# - plain (the default), build/: the build that scripts/setup.sh,
#   scripts/sandbox.sh and the plain stage of scripts/test.sh share. Optimised
#   as it ships, with line tables only (-g1): no test reads more debug
#   information, and full debug information costs the library's sources a
#   quarter of their compile time.
# - sanitize, build-sanitize/: AddressSanitizer and UndefinedBehaviorSanitizer,
#   unoptimised. Their reports need only file and line: line tables (-g1), since
#   full debug information makes a test source a third slower to compile under
#   them. The message families' tables take AddressSanitizer's heap checks only
#   (tests/CMakeLists.txt says why that loses no check of the library).
# - clang, build-fuzz/: clang and libFuzzer, for the fuzz targets and what they
#   link (the message library, where its link judges one definition of each
#   thing on what clang read of each source, and plext's logic, whose locks
#   clang checks against what they guard). Without precompiled headers: the
#   other builds start each source from the framework's headers, which would
#   hide an include that a source lacks. The fuzzer's coverage comes in
#   CMAKE_CXX_FLAGS too, as fuzzing setups pass it, which every target of the
#   build takes: the check's plugin, which clang loads, must build without it
#   (an instrumented plugin cannot be loaded, and no source would compile). It
#   costs a few sources that would not carry it otherwise (the export check's,
#   the check's fixtures) under a second of CPU.
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-plain} in
plain)
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" \
    "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  ;;
sanitize)
  cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_C_FLAGS_DEBUG=-g1 -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DTSL_SANITIZE=ON -DTSL_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
  ;;
clang)
  CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -gline-tables-only" \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -DTSL_FUZZ=ON -DTSL_BENCHMARKS=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
    -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON
  ;;
*)
  echo "usage: $0 [plain|sanitize|clang]" >&2
  exit 2
  ;;
esac
