#!/usr/bin/env bash
# Runs the given command, then says whether the running account's own Qt settings, which
# every Qt program of the account reads, are as they were before it, also when it failed
# or was interrupted. Exits with the command's status, or 1 when it passed and the
# settings changed.
set -uo pipefail
here=$(dirname -- "$0")
before=$(bash "$here/qt-settings-state.sh") || exit 1
# The command runs in a session of its own, so that Ctrl-C, a closed terminal or a
# cancelled job reaches all of it (the build, ctest and every test program) through this
# script, which then still speaks. In the background, as a signal is taken only between
# commands; bash gives it /dev/null for input, so nothing stops for the terminal, and
# ignores Ctrl-C in it, which env sets back.
# A SIGKILL to this script, alone or with the group it was started in, reaches nothing of
# that session: its leader, a guard, is then sent SIGUSR1 by the system (setpriv
# --pdeathsig) and ends the whole session as a forwarded signal does: asked first, so that
# make deletes the file it had half written (the next build would take it as made) and
# the X server and LibreOffice remove theirs, and killed after ten seconds. The guard
# outlives the signals this script forwards, and ends with the command.
guard='
  # The live processes of this session but the guard, into `alive`; read from /proc with
  # no command started, as that would be one, and procps may not be installed yet.
  session() {
    local stat line
    alive=()
    for stat in /proc/[0-9]*/stat; do
      [ "$stat" != "/proc/$$/stat" ] || continue
      read -r line < "$stat" 2>/dev/null || continue
      # After the name: state, parent, group, session.
      set -- ${line##*) }
      [ "$4" != "$$" ] || [ "$1" = Z ] || { stat=${stat%/stat}; alive+=("${stat#/proc/}"); }
    done
  }
  stop() {
    local patience=$((SECONDS + 10))
    session
    kill -TERM "${alive[@]}" 2>/dev/null
    while session; ((${#alive[@]} > 0 && SECONDS < patience)); do sleep 0.1; done
    kill -KILL "${alive[@]}" 2>/dev/null
    kill -KILL 0
  }
  trap stop USR1
  trap : INT TERM HUP
  [ "$PPID" = "$1" ] || kill -KILL 0
  shift
  env --default-signal=INT "$@" &
  while :; do
    wait "$!"
    status=$?
    kill -0 "$!" 2>/dev/null || exit "$status"
  done'
env --default-signal=INT setsid setpriv --pdeathsig USR1 bash -c "$guard" guard "$$" "$@" &
command=$!
signal=
forward() {
  [ -n "$signal" ] || signal=$1
  kill -s "$1" -- "-$command" 2>/dev/null || true
}
trap 'forward INT' INT
trap 'forward TERM' TERM
trap 'forward HUP' HUP
status=0
# wait returns early for every signal taken; the command's own status comes once it ended.
while :; do
  wait "$command"
  status=$?
  kill -0 "$command" 2>/dev/null || break
done
if [ -n "$signal" ]; then
  status=$((128 + $(kill -l "$signal")))
  # What of the command outlives the signal for ten seconds is ended outright.
  for _ in $(seq 100); do
    kill -0 -- "-$command" 2>/dev/null || break
    sleep 0.1
  done
  kill -s KILL -- "-$command" 2>/dev/null || true
  echo "The tests were stopped by SIG$signal." >&2
fi
after=$(bash "$here/qt-settings-state.sh") || after="unreadable"
if [ "$after" = "$before" ]; then
  echo "This account's Qt settings are as they were before the tests: $after"
else
  echo "The tests changed this account's Qt settings:" >&2
  echo "  before: $before" >&2
  echo "  after:  $after" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
