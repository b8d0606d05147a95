#!/usr/bin/env bash
# Runs the given command, then says whether the running account's own Qt settings, which
# every Qt program of the account reads, are as they were before it, also when it failed
# or was interrupted. Exits with the command's status, or 1 when it passed and the
# settings changed.
set -uo pipefail
here=$(dirname -- "$0")
# This script is the subreaper of the run too: where its guard is killed, what the guard
# leaves comes to it and not to the system's init, and is ended here.
if [ "${1-}" != --adopting ]; then
  exec perl -- "$here/adopting.pl" bash -- "$0" --adopting "$@"
fi
shift
# The guard (test-guard.pl) finds the run's processes in /proc: where /proc shows another PID
# namespace's (one made without a /proc of its own, as `unshare --pid --fork` makes it), it
# would find none of them, and a stop would leave them all running; so it would where /proc
# lists no process's children (a kernel built without CONFIG_PROC_CHILDREN).
line=
read -r -d '' line 2>/dev/null < /proc/self/stat
if [ "${line%% *}" != "$$" ]; then
  echo "The tests will not start here: /proc shows the processes of another PID namespace than the one they run in, or none, so a stop could not end them. Mount a /proc of this namespace first, as unshare --mount-proc does." >&2
  exit 1
fi
if ! [ -r "/proc/$$/task/$$/children" ]; then
  echo "The tests will not start here: /proc lists no process's children (the kernel was built without CONFIG_PROC_CHILDREN), so a stop could not find what the tests start." >&2
  exit 1
fi
before=$(bash -- "$here/qt-settings-state.sh") || exit 1
# The command runs in a session of its own, led by the guard, so that every way of stopping
# this script reaches all of it (the build, ctest, every test program and what they start, in
# a process group or a session of its own or not), and this script still speaks. In the
# background, as a signal is taken only between commands; bash gives it /dev/null for input,
# so nothing stops for the terminal, and ignores Ctrl-C in it, which env sets back.
env --default-signal=INT setsid setpriv --pdeathsig USR1 perl -- "$here/adopting.pl" perl -- "$here/test-guard.pl" "$$" "$@" &
command=$!
signal=
# Once reaped, the guard's number may pass to another process.
guard_runs=1
forward() {
  [ -n "$signal" ] || signal=$1
  [ -z "$guard_runs" ] || kill -s "$1" "$command" 2>/dev/null || true
}
trap 'forward INT' INT
trap 'forward TERM' TERM
trap 'forward HUP' HUP
status=0
# wait returns early for every signal taken; the command's own status comes once it ended.
# bash's report of a guard killed outright ("line 36: 4242 Killed  env ...") stays off the
# terminal.
while :; do
  unset ended
  wait -p ended "$command" 2>/dev/null
  status=$?
  [ -z "${ended-}" ] || break
done
guard_runs=
# A guard killed outright, also in the middle of its stop, leaves what it has not ended
# running, or stopped: it ends here, as the guard would have ended it, with the signal that
# started the stop. The guard's status then tells of the SIGKILL, as the command's own may too.
if [ "$status" -eq 137 ]; then
  perl -- "$here/test-guard.pl" --end "$$" "${signal:-TERM}"
fi
if [ -n "$signal" ]; then
  status=$((128 + $(kill -l "$signal")))
  echo "The tests were stopped by SIG$signal." >&2
fi
after=$(bash -- "$here/qt-settings-state.sh") || after="unreadable"
if [ "$after" = "$before" ]; then
  echo "This account's Qt settings are as they were before the tests: $after"
else
  echo "The tests changed this account's Qt settings:" >&2
  echo "  before: $before" >&2
  echo "  after:  $after" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
