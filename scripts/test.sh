#!/usr/bin/env bash
# Checks the formatting of the C++ sources; builds and runs every test: once
# plainly, once under AddressSanitizer and UndefinedBehaviorSanitizer; runs the
# hosts that fork while threads convert under ThreadSanitizer; then
# builds the fuzz targets with clang, where the message library's link judges
# one definition of each thing that its sources share and the check's fixtures
# are run, checks what the message library that clang built exports, replays
# the fuzz corpora and fuzzes each target for a bounded time (FUZZ_SECONDS, 20
# each). A compiler warning stops every one of
# these builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
# How many jobs each build runs at once, and how many tests ctest runs at once:
# CMAKE_BUILD_PARALLEL_LEVEL and CTEST_PARALLEL_LEVEL where set (CMake's and
# CTest's own variables, which the explicit -j below would override), as many
# as there are processors otherwise.
build_jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}
test_jobs=${CTEST_PARALLEL_LEVEL:-$(nproc)}

# Each stage prints its wall and CPU time (scripts/stage.sh).
source scripts/stage.sh

# Every C++ source, tracked or not yet added to git, is formatted as
# .clang-format says, by the one formatter version that the tree is formatted
# with: versions differ on macros.
clang_format=clang-format-14
if ! command -v "$clang_format" >/dev/null; then
  echo "scripts/test.sh: $clang_format is not installed; the tree is formatted with it (Debian package clang-format-14, scripts/packages.txt)" >&2
  exit 1
fi
sources=()
while IFS= read -r -d '' source; do
  if [ -f "$source" ]; then sources+=("$source"); fi  # not a tracked file deleted since
done < <(git ls-files -z --cached --others --exclude-standard -- '*.cpp' '*.h')
stage formatting "$clang_format" --dry-run --Werror "${sources[@]}"

# build/ as scripts/setup.sh and the sandbox configure it, optimised as it
# ships: what they built is up to date here.
scripts/configure.sh plain
# What the message library's check of one definition judged and cost in a
# build (with gcc: places and sizes; with clang: everything), where the build
# linked the library (cmake/OneDefinition.cmake).
one_definition_cost() {
  local report=$1/cmake/TSLMessageClasses.one-definition
  if [ -n "$(find "$report" -newermt "@$2" 2>/dev/null)" ]; then
    echo "scripts/test.sh: $3: $(cat "$report")"
  else
    echo "scripts/test.sh: $3: the message library was up to date, not checked again"
  fi
}
started=$(date +%s)
stage "plain build" cmake --build build -j "$build_jobs"
one_definition_cost build "$started" "plain build"
stage "plain tests" ctest --test-dir build --output-on-failure -j "$test_jobs"

scripts/configure.sh sanitize
started=$(date +%s)
stage "sanitizer build" cmake --build build-sanitize -j "$build_jobs"
one_definition_cost build-sanitize "$started" "sanitizer build"
# The tests labelled compiles-fixture only run the compiler on a fixture, which
# no sanitizer watches; those labelled each-language-layout repeat in each
# language code that a test of their screen runs here once. The plain run has
# run them all.
ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  stage "sanitizer tests" ctest --test-dir build-sanitize --output-on-failure -j "$test_jobs" -LE '^(compiles-fixture|each-language-layout)$'

# ThreadSanitizer over the narrow-text converters in hosts that fork while
# threads convert, and in one whose threads build a character set's tables at
# once: only the code-page library and the host program that loads
# it, with gcc, whose runtime the host's modes allow for; each mode ends the
# host with a report of what hangs. A race report fails the run. (Not the exit
# modes: the sanitizer's runtime can lock itself for good when a process ends
# while its threads start threads and fork.)
thread_sanitizer_runs() {
  local tsan_flags=(-std=c++20 -O1 -g1 -fsanitize=thread -Wall -Wextra -Werror) run output
  mkdir -p build-tsan
  g++ "${tsan_flags[@]}" -fPIC -shared -o build-tsan/libPlatformCodePage.so Platform/CodePage/*.cpp
  g++ "${tsan_flags[@]}" -IPlatform/CodePage "-DTSL_LIBRARY_PATH=\"$PWD/build-tsan/libPlatformCodePage.so\"" \
    "-DTSL_CODE_PAGE_PATH=\"$PWD/build-tsan/libPlatformCodePage.so\"" -o build-tsan/narrow_text_host \
    tests/Platform/CodePage/NarrowTextHost.cpp -ldl
  # (Nor clone-vm: the sanitizer follows no thread that clone starts; nor
  # reload: here the converters are built into the code-page library, so a copy
  # loaded again counts apart. Where no PID namespace may be made, pid-namespace
  # says so and is passed over.)
  for run in "tables 1 8" "fork 10 4" "logger 10 4" "opening 1 1" "locking 10 4" "refork 10 4" "pid-namespace 1 1"; do
    output=$(TSAN_OPTIONS=halt_on_error=1 build-tsan/narrow_text_host $run) || output="failed: $output"
    case $output in "no pid namespace: "*)
      echo "scripts/test.sh: narrow_text_host $run under ThreadSanitizer passed over: $output"
      continue
      ;;
    esac
    if [ "$output" != "${run%% *}: ok" ]; then
      echo "scripts/test.sh: narrow_text_host $run under ThreadSanitizer: $output" >&2
      exit 1
    fi
  done
}
stage "thread sanitizer" thread_sanitizer_runs

# The fuzz targets and only what they link, with clang and libFuzzer
# (scripts/configure.sh says what the build is for).
scripts/configure.sh clang
# The library's link there judges one definition on what clang read of each
# source (cmake/OneDefinition.cmake), and stops the stage at a clash; the
# fixtures' objects are built with it, and their cases run next.
started=$(date +%s)
stage "clang build" cmake --build build-fuzz -j "$build_jobs" --target TSLMessageClasses TravaneToolCore fuzz LibraryExports \
  OneDefinitionClashSources OneDefinitionObjectHelper OneDefinitionArchiveHelper OneDefinitionHarmlessSources
one_definition_cost build-fuzz "$started" "clang build"
stage "clang check of one definition" ctest --test-dir build-fuzz --output-on-failure -R '^ClassSources\.OneDefinition'
# The library built with clang passes the plain stage's export checks: its API
# and nothing else (the checks read its symbols with LibraryExports, built
# above).
stage "clang library's exports" ctest --test-dir build-fuzz --output-on-failure \
  -R '^LibraryExports\.(BesideItsClassesOnlyTheDeclaredFunctions|NoLayoutAndNoUniqueSymbol)$'
stage fuzzing tests/fuzz/run.sh build-fuzz "${FUZZ_SECONDS:-20}"
