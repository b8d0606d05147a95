#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb picks a free display and admits only the
# clients that hold a cookie made for this run, which the command gets with DISPLAY and
# XAUTHORITY. The server goes when the command ends, and when this script is stopped or
# killed, the command with it.
set -euo pipefail
for tool in Xvfb xauth; do
  command -v "$tool" >/dev/null || { echo "$tool is missing: the set-up installs it (package ${tool,,})." >&2; exit 1; }
done
folder=$(mktemp -d)
server=
command=
stop() {
  [ -z "$command" ] || kill "$command" 2>/dev/null || true
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
  fi
  rm -rf -- "$folder"
}
trap stop EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM
# One cookie for whatever display the server takes (family and number left open), written
# before the server starts: it reads the file once, when it starts.
auth="$folder/Xauthority"
: > "$auth" # xauth would say it does not exist
mit_magic_cookie_1=4d49542d4d414749432d434f4f4b49452d31
if ! written=$(echo "ffff 0000  0000  0012 $mit_magic_cookie_1 0010 $(mcookie)" | xauth -q -f "$auth" nmerge - 2>&1) \
   || [ ! -s "$auth" ]; then
  echo "Cannot write the X server's authorization file in ${folder%/*}: ${written:-nothing was written}" >&2
  exit 1
fi
# The display number comes through a pipe, so a full disk still lets the server start. A
# server and a command that lose this script get SIGTERM, even when it is killed outright.
log="$folder/Xvfb.log"
exec {from_server}< <(exec setpriv --pdeathsig TERM \
  Xvfb -displayfd 1 -auth "$auth" -nolisten tcp -screen 0 1280x1024x24 2>"$log")
server=$!
if ! read -r -t 20 -u "$from_server" display || [[ ! "$display" =~ ^[0-9]+$ ]]; then
  echo "Xvfb did not start:" >&2
  cat "$log" >&2 || true
  exit 1
fi
# The command's temporary files go with the server's, also those of a command that exits
# without cleaning up, as GTK does when it cannot open its display.
mkdir -- "$folder/tmp"
# In the background, so that a signal to this script is taken at once, not when the command ends.
DISPLAY=":$display" XAUTHORITY="$auth" TMPDIR="$folder/tmp" setpriv --pdeathsig TERM "$@" &
command=$!
status=0
wait "$command" || status=$?
command=
exit "$status"
