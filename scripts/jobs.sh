# Sourced by the scripts that start programs which run for long
# (scripts/setup.sh, scripts/sandbox.sh, scripts/on-virtual-display.sh), so
# that a script ended by SIGTERM, SIGINT or SIGHUP, sent to it alone (as
# timeout, an editor's stop button or a supervisor does) or to its whole
# process group (Ctrl-C, a closed terminal), first ends what it started, and
# returns only once all of that has ended.
#
#   run_job COMMAND...     runs COMMAND, a program or a function, in a process
#                          group of its own, with no input
#   run_script COMMAND...  runs COMMAND, one of these scripts, in this script's
#                          own process group
#   at_exit FUNCTION       calls FUNCTION when the script ends, however it ends
#                          (a script that sources this file sets no EXIT trap)
#
# run_job and run_script wait for COMMAND and return its exit status. Bash
# runs a trap only once the command in the foreground has ended, so COMMAND
# runs in the background and the script waits for it with the wait builtin,
# which a signal interrupts. On a signal the running COMMAND is sent SIGTERM: a
# job's whole process group, since the programs in it start programs of their
# own; the script waits until no process of it runs any more, calls its
# at_exit functions, and then ends itself by the signal it got, so that its
# caller sees how it ended. A second signal while it ends changes nothing.
#
# A job's group is not the terminal's foreground group: Ctrl-C and a closed
# terminal reach it only through this script, and a program in it that reads
# the terminal would stop, hence no input. run_script is for a script that
# may need the terminal (scripts/setup.sh, whose package installation may ask
# for a password) and that ends what it started itself when sent SIGTERM.
# SIGKILL, which no script can catch, ends the script alone.

_job_running=""  # set while run_job or run_script runs a command
_job_before=""   # $! before that command started

run_job() {
  _job_before=${!:-}
  _job_running=1
  # With job control on (set -m), bash puts the job in a group of its own
  # before it goes on, and leaves SIGINT and SIGQUIT at their defaults in it.
  set -m
  "$@" </dev/null &
  set +m
  local status=0
  wait "$!" || status=$?
  _job_running=""
  return "$status"
}

run_script() {
  _job_before=${!:-}
  _job_running=1
  # Bash makes a command in the background ignore SIGINT and SIGQUIT when job
  # control is off; the script gets them back, so that Ctrl-C reaches its
  # package installation as it does when the script runs by itself.
  env --default-signal=INT,QUIT "$@" &
  local status=0
  wait "$!" || status=$?
  _job_running=""
  return "$status"
}

_at_exit=()
at_exit() {
  _at_exit+=("$1")
}
_run_at_exit() {
  local function
  trap - EXIT
  for function in "${_at_exit[@]}"; do "$function" || :; done
}
trap _run_at_exit EXIT

# Whether process $1, or a process of the process group $1, still runs. A
# zombie has ended and only waits for its parent to collect it, which for an
# orphan is the system's business: it does not count.
_job_runs() {
  local stat rest state group
  for stat in /proc/[0-9]*/stat; do
    read -r stat 2>/dev/null <"$stat" || continue  # ended meanwhile
    # The fields after the command's name, which may hold anything: the state,
    # the parent, the process group, ...
    rest=${stat##*) }
    state=${rest%% *}
    rest=${rest#* }
    rest=${rest#* }
    group=${rest%% *}
    if [ "$state" != Z ] && [ "$state" != X ] && { [ "${stat%% *}" = "$1" ] || [ "$group" = "$1" ]; }; then
      return 0
    fi
  done
  return 1
}

# The signals' trap. It runs no command substitution: bash 5.2 can hang in
# one that a trap runs while the script waits in another.
_jobs_ending=""
_end_jobs_on() {
  local signal=$1 job
  if [ "$BASHPID" != "$$" ]; then
    # A subshell (a command substitution) that bash forked as the signal
    # came, and that took the trap along: it ends by the signal, which tells
    # the script that it was not handled there (for SIGINT, bash would
    # otherwise let it go), and the script takes the signal itself.
    trap - "$signal"
    kill -s "$signal" "$BASHPID"
  fi
  [ -z "$_jobs_ending" ] || return 0
  _jobs_ending=$signal
  # The running command, even where the signal came before run_job or
  # run_script went on past starting it: $! has changed then.
  if [ -n "$_job_running" ] && [ "${!:-}" != "$_job_before" ]; then
    job=$!
    # A job leads a group of its own; a script in this group does not.
    kill -TERM -- "-$job" 2>/dev/null || kill -TERM "$job" 2>/dev/null || :
    while _job_runs "$job"; do sleep 0.1; done
  fi
  _run_at_exit
  trap - "$signal"
  kill -s "$signal" $$
}
for _signal in TERM INT HUP; do
  trap "_end_jobs_on $_signal" "$_signal"
done
unset _signal
