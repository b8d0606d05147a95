#!/usr/bin/env bash
# Runs the given command, then says whether the running account's own Qt settings, which
# every Qt program of the account reads, are as they were before it, also when it failed
# or was interrupted. Exits with the command's status, or 1 when it passed and the
# settings changed.
set -uo pipefail
here=$(dirname -- "$0")
before=$(bash -- "$here/qt-settings-state.sh") || exit 1
# The command runs in a session of its own, so that every way of stopping this script
# reaches all of it (the build, ctest, every test program and what they start, in a
# process group of its own or not), and this script still speaks. In the background, as a
# signal is taken only between commands; bash gives it /dev/null for input, so nothing
# stops for the terminal, and ignores Ctrl-C in it, which env sets back.
# The session's leader, a guard, ends it: Ctrl-C, SIGTERM and SIGHUP are forwarded to the
# guard, and a SIGKILL to this script, alone or with the group it was started in, makes the
# system send it SIGUSR1 (setpriv --pdeathsig), taken as SIGTERM. Every process of the
# session gets the signal at once, as from a terminal, so that make deletes the file it had
# half written (the next build would take it as made) and the X server's wrapper and the RTF
# tests' watcher of LibreOffice remove theirs; what is left after ten seconds is killed. The
# guard ends with the command.
guard='
  # The live processes of this session but the guard, into `alive`; read from /proc with
  # no command started, as that would be one, and procps may not be installed yet.
  session() {
    local stat line
    alive=()
    for stat in /proc/[0-9]*/stat; do
      [ "$stat" != "/proc/$$/stat" ] || continue
      # A process may end meanwhile: its file fails to open after stderr is silenced.
      read -r line 2>/dev/null < "$stat" || continue
      # After the name: state, parent, group, session.
      set -- ${line##*) }
      [ "$4" != "$$" ] || [ "$1" = Z ] || { stat=${stat%/stat}; alive+=("${stat#/proc/}"); }
    done
  }
  # Stops every live process of the session, also those started meanwhile, into `frozen`.
  freeze() {
    local pid round
    local -A stopped=()
    frozen=()
    for round in 1 2 3 4 5 6 7 8 9 10; do
      session
      local new=()
      for pid in "${alive[@]}"; do [ -n "${stopped[$pid]:-}" ] || { new+=("$pid"); stopped[$pid]=1; }; done
      ((${#new[@]} > 0)) || return 0
      kill -STOP "${new[@]}" 2>/dev/null
      frozen+=("${new[@]}")
    done
  }
  # Every process is stopped before any gets the signal, and let go once all have it: a
  # script'"'"'s bash that sees its command end before its own signal reaches it reports the
  # command killed ("line 16: 4242 Hangup  ctest ..."), on the error output it shares with
  # the command, and /proc lists a child before its parent as often as not ("12345" comes
  # before "9876").
  stop() {
    trap "" INT TERM HUP USR1
    # Nor may this bash report what it kills.
    exec 2>/dev/null
    local patience=$((SECONDS + 10))
    freeze
    kill -s "$1" "${frozen[@]}"
    kill -CONT "${frozen[@]}"
    while session; ((${#alive[@]} > 0 && SECONDS < patience)); do sleep 0.1; done
    for _ in 1 2 3 4 5 6 7 8 9 10; do
      ((${#alive[@]} > 0)) || break
      freeze
      kill -KILL "${frozen[@]}"
      sleep 0.1
      session
    done
    exit $((128 + $(kill -l "$1")))
  }
  trap "stop INT" INT
  trap "stop TERM" TERM USR1
  trap "stop HUP" HUP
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
  kill -s "$1" "$command" 2>/dev/null || true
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
