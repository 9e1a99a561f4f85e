#!/usr/bin/env bash
# The README's sandbox (scripts/sandbox.sh) without a display, sent SIGTERM,
# SIGINT or SIGHUP alone while its tour runs, as timeout, an editor's stop
# button or a supervisor sends it: the script dies by that signal, and when it
# has returned no process that it started runs any more (the virtual display,
# on-virtual-display.sh, the tour and the tour's own child) and its sandbox is
# gone, so that nothing of the run can write anything afterwards.
#
#   SandboxOnASignal.sh SOURCE_DIR BUILD_DIR FOLDER PROGRAM...
#
# PROGRAM: a program's file in BUILD_DIR. The sandbox runs on FOLDER/build,
# which holds a link to each, but for the tour: a stand-in that starts a child,
# as plext's tour starts the host program, says that it runs, and then waits
# for ever, so that the signal comes while the tour runs however slow the
# machine, and a tour left behind would still run when the test looks.
set -euo pipefail
source=$1
build=$2
folder=$3
shift 3
rm -rf "$folder"
for program; do
  place=$folder/build/${program#"$build"/}
  mkdir -p "$(dirname "$place")"
  ln -s "$program" "$place"
done
tour=$folder/build/tests/TravaneTool/plext_tour
rm -f "$tour"
cat >"$tour" <<'EOF'
#!/bin/sh
# plext-tour SCREENSHOT-FOLDER, standing in: it never ends by itself.
sleep infinity &
touch "$1/touring"
wait
EOF
chmod +x "$tour"

failed=0
fail() {
  echo "$signal: $*" >&2
  failed=1
}

# Whether process $1 runs: a zombie, which waits for this script to collect
# it, has ended.
runs() {
  local stat
  read -r stat 2>/dev/null <"/proc/$1/stat" || return 1
  stat=${stat##*) }
  [ "${stat%% *}" != Z ]
}

# The processes whose environment holds the run's mark (zombies have none).
# A process may end between the listing and the reading: it is not one.
marked() {
  local environ pid
  for environ in /proc/[0-9]*/environ; do
    if grep -qzxF -- "$mark" 2>/dev/null <"$environ"; then
      pid=${environ#/proc/}
      echo "${pid%/environ}"
    fi
  done
}

# Each signal, with the status of a process that it ended.
for case in TERM:143 INT:130 HUP:129; do
  signal=${case%:*}
  shots=$folder/$signal
  output=$folder/$signal.txt
  mark=SANDBOX_SIGNAL_TEST=$folder/$signal  # every process of the run inherits it
  # In a process group of its own, as a command started from a terminal is:
  # a script's command in the background would ignore SIGINT.
  set -m
  env -u DISPLAY -u WAYLAND_DISPLAY "$mark" SANDBOX_BUILD="$folder/build" SANDBOX_SHOTS="$shots" \
    "$source/scripts/sandbox.sh" >"$output" 2>&1 &
  set +m
  script=$!
  until [ -e "$shots/touring" ]; do
    if ! runs "$script"; then
      fail "the sandbox ended before its tour ran:"
      cat "$output" >&2
      exit 1
    fi
    sleep 0.1
  done
  kill -s "$signal" "$script"
  # It returns at once; a minute only ends the wait for one that never would
  # (one that waits for its tour, which here never ends).
  deadline=$((SECONDS + 60))
  while runs "$script" && ((SECONDS < deadline)); do sleep 0.1; done
  if runs "$script"; then
    fail "the script has not returned a minute after the signal"
    kill -KILL "$script"
  fi
  status=0
  wait "$script" || status=$?
  [ "$status" = "${case#*:}" ] || fail "the script ended with $status, not ${case#*:}"
  left=$(marked)
  if [ -n "$left" ]; then
    fail "still running after the script returned:"
    for pid in $left; do
      echo "  $pid $(tr '\0' ' ' 2>/dev/null <"/proc/$pid/cmdline")" >&2
      kill -KILL "$pid" 2>/dev/null || :
    done
  fi
  sandbox=$(sed -n 's|^sandbox: \(/[^ ]*\)$|\1|p' "$output")
  if [ -z "$sandbox" ] || [ -e "$sandbox" ]; then
    fail "the sandbox (${sandbox:-not named}) is still there:"
    cat "$output" >&2
  fi
done
exit "$failed"
