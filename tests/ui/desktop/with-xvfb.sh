#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb picks a free display, the command gets it
# as DISPLAY, and the server goes when the command ends.
set -euo pipefail
command -v Xvfb >/dev/null || { echo "Xvfb is missing: the set-up installs it (package xvfb)." >&2; exit 1; }
scratch=$(mktemp -d)
server=
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap stop EXIT
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" 2>"$scratch/log" &
server=$!
for _ in $(seq 100); do
  grep -q '^[0-9]' "$scratch/display" && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if ! grep -q '^[0-9]' "$scratch/display"; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/log" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$scratch/display")" "$@"
