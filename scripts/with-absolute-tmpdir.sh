#!/usr/bin/env bash
# Runs the given command with TMPDIR as an absolute path, taken from the folder this script
# was started in when it is relative; refuses a TMPDIR that names no folder. Every tool
# reads a relative TMPDIR from the folder it happens to work in, and Qt, given one that
# does not exist, makes its temporary files at the root.
set -euo pipefail
if [ -n "${TMPDIR:-}" ]; then
  [[ "$TMPDIR" == /* ]] || TMPDIR="$PWD/$TMPDIR"
  if [ ! -d "$TMPDIR" ]; then
    echo "The temporary folder TMPDIR names does not exist: $TMPDIR" >&2
    exit 1
  fi
  export TMPDIR
fi
exec "$@"
