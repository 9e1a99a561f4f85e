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
