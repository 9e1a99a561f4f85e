# Sourced by scripts/test.sh and scripts/setup.sh, which run their work in
# stages and say what each cost:
#
#   stage NAME COMMAND...   runs COMMAND, then prints its wall time and the
#                           CPU time (user and system) of every process it ran
#
# The CPU time is the stage's cost whatever else the machine runs, the wall
# time what it took here. Each build prints its steps as ninja runs them,
# "[done/total elapsed]", so that a build's last line says how many steps it
# ran and in what time (NINJA_STATUS, where set, is kept).
export NINJA_STATUS=${NINJA_STATUS:-"[%f/%t %es] "}
_stage_ticks=$(getconf CLK_TCK)
_children_cpu() {  # user and system ticks of this shell's ended children
  local stat fields
  read -r stat </proc/$$/stat
  stat=${stat##*) }  # the fields after the command's name
  read -r -a fields <<<"$stat"
  echo $((fields[13] + fields[14]))
}
# (COMMAND runs as the script's own commands do: under set -e, a command of
# a function that fails ends the script there.)
stage() {
  local name=$1 started=$SECONDS before cpu
  shift
  before=$(_children_cpu)
  "$@"
  cpu=$(($(_children_cpu) - before))
  printf '%s: %s took %ds wall, %d.%02ds CPU\n' "scripts/$(basename "$0")" "$name" $((SECONDS - started)) \
    $((cpu / _stage_ticks)) $((cpu % _stage_ticks * 100 / _stage_ticks))
}
