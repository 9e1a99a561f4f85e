#!/usr/bin/env bash
# Runs a command on a virtual X display of its own (Xvfb) and gives its exit
# status; the display ends with the command.
#   scripts/on-virtual-display.sh WIDTHxHEIGHTxDEPTH command [argument...]
# Xvfb picks a free display itself and writes its number once it accepts
# connections (-displayfd), so the command starts on that event: nothing waits
# a fixed time, and nothing waits for a signal that may come before the wait
# does (xvfb-run's way, which a busy machine can leave waiting for ever), and
# two displays started at once never take the same number.
#
# PLEXT_DISPLAY=:N runs the command on the X display :N instead, one that the
# user started (a nested server to watch the windows in, or a virtual one of
# their own), whatever its screen: no Xvfb is started. Commands given one
# display this way run there one after the other, each waiting for the one
# before to end, so that no two tests fight over its focus.
#
# SIGTERM, SIGINT or SIGHUP to the script ends the command, with every process
# of its process group, and then the display; the script returns once all of
# them have ended (scripts/jobs.sh).
set -euo pipefail
source "$(dirname "$0")/jobs.sh"
if (($# < 2)); then
  echo "usage: $0 WIDTHxHEIGHTxDEPTH command [argument...]" >&2
  exit 2
fi
screen=$1
shift

if [ -n "${PLEXT_DISPLAY:-}" ]; then
  # A local display's server listens on its socket; one that does not would
  # leave the GTK tests skipping for want of a display.
  case $PLEXT_DISPLAY in :*)
    number=${PLEXT_DISPLAY#:}
    number=${number%%.*}
    if [ ! -S "/tmp/.X11-unix/X$number" ]; then
      echo "$0: PLEXT_DISPLAY=$PLEXT_DISPLAY: no X server listens there (/tmp/.X11-unix/X$number)" >&2
      exit 1
    fi
    ;;
  esac
  # The lock is the user's own: in their runtime folder, or their cache.
  locks=${XDG_RUNTIME_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}}
  mkdir -p "$locks"
  exec {lock}>>"$locks/plext-display-${PLEXT_DISPLAY//[^A-Za-z0-9.]/_}.lock"
  flock "$lock"
  status=0
  export DISPLAY=$PLEXT_DISPLAY
  # The command does not inherit the lock: a program that it leaves running
  # must not keep the next command off the display.
  run_job "$@" {lock}>&- || status=$?
  exit "$status"
fi

exec {numbers}< <(exec Xvfb -displayfd 1 -screen 0 "$screen" -nolisten tcp 2>/dev/null)
xvfb=$!
end_display() {
  kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null || :
}
at_exit end_display
if ! read -r number <&"$numbers"; then
  echo "$0: Xvfb did not start" >&2
  exit 1
fi
status=0
export DISPLAY=":$number"
run_job "$@" || status=$?
exit "$status"
