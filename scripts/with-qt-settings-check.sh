#!/usr/bin/env bash
# Runs the given command, then says whether the running account's own Qt settings, which
# every Qt program of the account reads, are as they were before it, also when it failed
# or was interrupted. Exits with the command's status, or 1 when it passed and the
# settings changed.
set -uo pipefail
here=$(dirname -- "$0")
# The guard (test-guard.sh) finds the run's processes in /proc: where /proc shows another PID
# namespace's (one made without a /proc of its own, as `unshare --pid --fork` makes it), it
# would find none of them, and a stop would leave them all running.
line=
read -r -d '' line 2>/dev/null < /proc/self/stat
if [ "${line%% *}" != "$$" ]; then
  echo "The tests will not start here: /proc shows the processes of another PID namespace than the one they run in, or none, so a stop could not end them. Mount a /proc of this namespace first, as unshare --mount-proc does." >&2
  exit 1
fi
before=$(bash -- "$here/qt-settings-state.sh") || exit 1
# The command runs in a session of its own, led by the guard, so that every way of stopping
# this script reaches all of it (the build, ctest, every test program and what they start, in
# a process group or a session of its own or not), and this script still speaks. In the
# background, as a signal is taken only between commands; bash gives it /dev/null for input,
# so nothing stops for the terminal, and ignores Ctrl-C in it, which env sets back.
env --default-signal=INT setsid setpriv --pdeathsig USR1 bash -- "$here/test-guard.sh" "$$" "$@" &
command=$!
signal=
forward() {
  [ -n "$signal" ] || signal=$1
  kill -s "$1" "$command" 2>/dev/null || true
}
trap 'forward INT' INT
trap 'forward TERM' TERM
trap 'forward HUP' HUP
status=0
# wait returns early for every signal taken; the command's own status comes once it ended.
# bash's report of a guard killed outright ("line 36: 4242 Killed  env ...") stays off the
# terminal.
while :; do
  wait "$command" 2>/dev/null
  status=$?
  kill -0 "$command" 2>/dev/null || break
done
# A guard killed outright ends nothing: what it leaves of its session ends here, as the guard
# would have ended it. Its status then tells of the SIGKILL, as the command's own may too.
if [ "$status" -eq 137 ] && [ -z "$signal" ]; then
  bash -- "$here/test-guard.sh" --end "$command"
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
