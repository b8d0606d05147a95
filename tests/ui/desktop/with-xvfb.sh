#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb picks a free display, the command gets it
# as DISPLAY, and the server goes when the command ends.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is missing: the set-up installs it (package xvfb)." >&2; exit 1; }
log=$(mktemp)
server=
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -f "$log"
}
trap stop EXIT
# The display number comes through a pipe: a full disk still lets the server start.
exec {from_server}< <(exec Xvfb -displayfd 1 -nolisten tcp -screen 0 1280x1024x24 2>"$log")
server=$!
if ! read -r -t 20 -u "$from_server" display || [[ ! "$display" =~ ^[0-9]+$ ]]; then
  echo "Xvfb did not start:" >&2
  cat "$log" >&2
  exit 1
fi
DISPLAY=":$display" "$@"
