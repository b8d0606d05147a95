#!/usr/bin/env bash
# test-guard.sh CHECK_PID COMMAND [ARGUMENT...]
# test-guard.sh --end SESSION
#
# Leads the session the test command's steps run in (with-qt-settings-check.sh starts it so),
# runs the command and ends with it. Stopped, it ends every process of the run at once:
# Ctrl-C, SIGTERM and SIGHUP are forwarded to it, and the check's death makes the system send
# it SIGUSR1 (setpriv --pdeathsig), taken as SIGTERM. Every process gets the signal at once, as
# from a terminal, so that make deletes the file it had half written (the next build would
# take it as made) and the X server's wrapper and the RTF tests' watcher of LibreOffice remove
# theirs; what is left after ten seconds is killed.
#
# The processes of the run are those of this session, whatever they started, also in a
# session of their own (a test that runs a test command of its own), and every process the
# guard has stopped once: one whose parent ends becomes the init process's child, and would
# no longer be found by its descent.
#
# With --end, it ends what is left of the session SESSION, whose guard was killed outright (a
# SIGKILL to it alone, an out-of-memory kill), as that guard would have on SIGTERM.
set -u
guard=$$
[ "${1:-}" != --end ] || guard=$2

# The start time of each process that has been stopped, by number: a number the system hands
# on meanwhile names another process.
declare -A stopped_once=()
# Filled by members(), by number: the start time of each process /proc shows.
declare -A started_at=()

# The live processes of the run but the guard, each before every process it started, into
# `alive`. Read from /proc with no command started, as that would be one of them, and procps
# may not be installed yet.
members() {
  local stat line pid child
  local -A parent=() children=() member=() state=()
  started_at=()
  alive=()
  for stat in /proc/[0-9]*/stat; do
    pid=${stat#/proc/}
    pid=${pid%/stat}
    [ "$pid" != "$guard" ] || continue
    # Whole, as a process's name may hold a line break. A process may end meanwhile: its
    # file then fails to open, after stderr is silenced.
    line=
    read -r -d '' line 2>/dev/null < "$stat"
    [ -n "$line" ] || continue
    # After the name: state, parent, group, session, and sixteen more up to the start time.
    set -- ${line##*) }
    (($# >= 20)) || continue
    state[$pid]=$1
    parent[$pid]=$2
    children[$2]+=" $pid"
    started_at[$pid]=${20}
    if [ "$4" = "$guard" ] || [ "${stopped_once[$pid]:-}" = "${20}" ]; then
      member[$pid]=1
    fi
  done
  # What the members started belongs to the run too.
  local queue=("${!member[@]}") at=0
  while ((at < ${#queue[@]})); do
    for child in ${children[${queue[at]}]:-}; do
      [ -n "${member[$child]:-}" ] || { member[$child]=1; queue+=("$child"); }
    done
    at=$((at + 1))
  done
  # Ordered from the members whose parent is not one, down through what each started.
  queue=()
  for pid in "${!member[@]}"; do
    [ -n "${member[${parent[$pid]}]:-}" ] || queue+=("$pid")
  done
  at=0
  while ((at < ${#queue[@]})); do
    pid=${queue[at]}
    [ "${state[$pid]}" = Z ] || [ "${state[$pid]}" = X ] || alive+=("$pid")
    for child in ${children[$pid]:-}; do queue+=("$child"); done
    at=$((at + 1))
  done
}

# Stops every live process of the run, also those started meanwhile; `alive` then holds them.
freeze() {
  local pid round new
  local -A stopped_now=()
  for round in 1 2 3 4 5 6 7 8 9 10; do
    members
    new=()
    for pid in "${alive[@]}"; do
      [ -n "${stopped_now[$pid]:-}" ] || { new+=("$pid"); stopped_now[$pid]=1; }
    done
    ((${#new[@]} > 0)) || return 0
    kill -STOP "${new[@]}"
    for pid in "${new[@]}"; do stopped_once[$pid]=${started_at[$pid]}; done
  done
}

# `alive` backwards: each process before the one that started it. A stopped process whose
# parent ends first may be left in a process group that no process of its session leads, and
# the system wakes such a group with SIGHUP and SIGCONT: a script's bash so woken reports its
# command killed ("line 6: 4242 Killed  sleep 0.2"), or its command dies of the SIGHUP
# ("Hangup"), before the guard's own signal reaches it.
descendants_first() {
  local at
  backwards=()
  for ((at = ${#alive[@]} - 1; at >= 0; at--)); do backwards+=("${alive[at]}"); done
}

# Every process is stopped before any gets the signal, and let go once all have it: a script's
# bash that sees its command end before its own signal reaches it reports the command killed
# ("line 16: 4242 Hangup  ctest ..."), on the error output it shares with the command.
stop() {
  trap "" INT TERM HUP USR1
  # Nor may this bash report what it kills.
  exec 2>/dev/null
  local patience=$((SECONDS + 10)) round
  freeze
  descendants_first
  kill -s "$1" "${backwards[@]}"
  kill -CONT "${backwards[@]}"
  while members; ((${#alive[@]} > 0 && SECONDS < patience)); do sleep 0.1; done
  for round in 1 2 3 4 5 6 7 8 9 10; do
    ((${#alive[@]} > 0)) || break
    freeze
    descendants_first
    kill -KILL "${backwards[@]}"
    sleep 0.1
    members
  done
  exit $((128 + $(kill -l "$1")))
}
[ "${1:-}" != --end ] || stop TERM
trap "stop INT" INT
trap "stop TERM" TERM USR1
trap "stop HUP" HUP
# The check may have died before setpriv set the death signal.
[ "$PPID" = "$1" ] || kill -KILL 0
shift
# bash starts a command in the background with Ctrl-C ignored, which env sets back.
env --default-signal=INT "$@" &
while :; do
  wait "$!"
  status=$?
  kill -0 "$!" 2>/dev/null || exit "$status"
done
