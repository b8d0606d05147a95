#!/usr/bin/env bash
# with-xvfb.sh leaves no X server behind, however its command or itself ends, and gives
# the command the only key to the server.
set -uo pipefail
wrapper="$1"
work=$(mktemp -d) || exit 1
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Waits up to ten seconds for every given process to be gone.
gone() {
  for _ in $(seq 100); do
    kill -0 "$@" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}

# The command each run is given: it writes to the file $1, each ended by a NUL, its own
# pid, the pid of the server it was given (found by the authorization file only that
# server reads), the folder that holds the cookie, its mode and the command's TMPDIR; it
# leaves a file there, then runs $2 as shell code.
cat > "$work/command.sh" <<'COMMAND'
server=none folder=none mode=none
if [ -n "${XAUTHORITY:-}" ]; then
  for arguments in /proc/[0-9]*/cmdline; do
    # A process may end meanwhile: its file fails to open after stderr is silenced.
    mapfile -d '' words 2>/dev/null < "$arguments" || continue
    for ((i = 0; i + 1 < ${#words[@]}; i++)); do
      [ "${words[i]}" != -auth ] || [ "${words[i + 1]}" != "$XAUTHORITY" ] || { server=${arguments#/proc/}; server=${server%/cmdline}; }
    done
  done
  folder=${XAUTHORITY%/*}
  mode=$(stat -c %a -- "$folder") || mode=none
fi
touch -- "${TMPDIR:-/nonexistent}/left by the command" 2>/dev/null
printf '%s\0' "$$" "$server" "$folder" "$mode" "${TMPDIR:-none}" > "$1.tmp"
mv -- "$1.tmp" "$1"
eval "$2"
COMMAND

# The wrapper's own temporary folders land here, so the test removes only what was made
# for it, also when a wrapper killed outright could not.
wrappers_tmp="$work/wrapper's tmp"
mkdir -- "$wrappers_tmp"

# Starts the wrapper in the background with that command; waits until the command has
# written what it found and sets $wrapper_pid, $command_pid, $server_pid and $cookie_folder.
start() {
  local mark="$work/$1" found
  TMPDIR="$wrappers_tmp" bash "$wrapper" bash "$work/command.sh" "$mark" "$2" &
  wrapper_pid=$!
  for _ in $(seq 200); do [ -s "$mark" ] && break; sleep 0.1; done
  if [ ! -s "$mark" ]; then
    fail "$1: the command never started"
    return 1
  fi
  mapfile -d '' found < "$mark"
  command_pid=${found[0]} server_pid=${found[1]} cookie_folder=${found[2]}
  [[ "$server_pid" =~ ^[0-9]+$ ]] || fail "$1: the command was given no server with a cookie of its own"
  [ "${found[3]}" = 700 ] || fail "$1: the cookie's folder has mode ${found[3]}, not 700"
  [ "${cookie_folder%/*}" = "$wrappers_tmp" ] || fail "$1: the cookie's folder $cookie_folder is not in TMPDIR"
  [ "${found[4]#"$cookie_folder"/}" != "${found[4]}" ] || fail "$1: the command's TMPDIR ${found[4]} is not the wrapper's"
}

check() { # name, expected exit status of the wrapper (empty: any), "removes" its folder
  local status=0
  wait "$wrapper_pid" 2>/dev/null || status=$?
  [ -z "$2" ] || [ "$status" -eq "$2" ] || fail "$1: the wrapper ended with $status, not $2"
  [[ ! "$server_pid" =~ ^[0-9]+$ ]] || gone "$server_pid" || fail "$1: the X server $server_pid outlived the test"
  gone "$command_pid" || fail "$1: the command $command_pid outlived the wrapper"
  [ "${3:-}" != removes ] || [ ! -e "$cookie_folder" ] || fail "$1: the wrapper left $cookie_folder behind"
}

if start ends-by-itself 'exit 3'; then check "the command ends by itself" 3 removes; fi
if start killed-command 'kill -KILL $$'; then check "the command is killed" 137 removes; fi
if start term-command 'kill -TERM $$'; then check "the command is stopped" 143 removes; fi
if start term-wrapper 'exec sleep 60'; then
  kill -TERM "$wrapper_pid"
  check "the wrapper is stopped" 143 removes
fi
if start killed-wrapper 'exec sleep 60'; then
  kill -KILL "$wrapper_pid"
  check "the wrapper is killed" 137
fi

[ "$failures" -eq 0 ] && echo "with-xvfb.sh: every server ended with its test"
exit $((failures > 0))
