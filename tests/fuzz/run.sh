#!/usr/bin/env bash
# Runs the fuzz targets of a build (configured with -DTSL_FUZZ=ON, target `fuzz`
# built): each target first replays its corpus (tests/fuzz/corpus/<target>/,
# every input once), then fuzzes for SECONDS seconds from it. Inputs the fuzzer
# finds and what a failure leaves go into the build directory
# (<build>/fuzz-runs/<target>/), never into the tree. As many targets run at
# once as there are processors (JOBS, when set). Fails when a target crashes or
# its checks fail, once every target has run.
#
#     tests/fuzz/run.sh BUILD_DIR [SECONDS]     (SECONDS: 20 by default)
set -euo pipefail
build=$(cd "$1" && pwd)
seconds=${2:-20}
corpora=$(cd "$(dirname "$0")/corpus" && pwd)
jobs=${JOBS:-$(nproc)}

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

targets=()
for exe in "$build"/tests/fuzz/Fuzz*; do
  [ -f "$exe" ] && [ -x "$exe" ] && targets+=("$(basename "$exe")")
done
if ((${#targets[@]} == 0)); then
  echo "no fuzz targets in $build/tests/fuzz: build the target 'fuzz' of a -DTSL_FUZZ=ON build" >&2
  exit 1
fi

# Runs a target with its log in a file; prints the log's end when it fails.
run() {
  local log=$1
  shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 60 "$log" >&2
    echo "FAILED: $* (log: $log)" >&2
    return 1
  fi
}

# Replays target $1's corpus, then fuzzes from it.
fuzz() {
  local t=$1 exe seeds out runs
  exe=$build/tests/fuzz/$t
  seeds=$corpora/$t
  out=$build/fuzz-runs/$t
  if [ ! -d "$seeds" ] || [ -z "$(ls -A "$seeds")" ]; then
    echo "$t has no corpus in $seeds" >&2
    return 1
  fi
  rm -rf "$out"
  mkdir -p "$out/found" "$out/artifacts"

  run "$out/replay.log" "$exe" -artifact_prefix="$out/artifacts/" "$seeds"/* || return 1
  echo "$t: corpus of $(ls -A "$seeds" | wc -l) inputs replayed"

  run "$out/fuzz.log" "$exe" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/" "$out/found" "$seeds" || return 1
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/fuzz.log")
  echo "$t: $runs runs in ${seconds}s ($((runs / seconds))/s), $(ls -A "$out/found" | wc -l) new inputs"
}

failed=0
running=0
for t in "${targets[@]}"; do
  fuzz "$t" &
  running=$((running + 1))
  if ((running >= jobs)); then
    wait -n || failed=1
    running=$((running - 1))
  fi
done
while ((running > 0)); do
  wait -n || failed=1
  running=$((running - 1))
done
exit "$failed"
