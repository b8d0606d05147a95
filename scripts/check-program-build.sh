#!/usr/bin/env bash
# Run right after the run command's build, before anything else is built: fails when
# that build left out a file the README names in build/ (the password tool) or one that
# `cmake --install build` needs. On a fresh clone it sees exactly what the run command
# builds; a build folder that already holds more cannot show what is missing.
set -euo pipefail
cd -P -- "$(dirname -- "$0")/.."
status=0
mapfile -t names < <(grep -o 'build/[A-Za-z0-9_./-]*[A-Za-z0-9_-]' README.md | sort -u)
for named in "${names[@]}"; do
  if [ ! -e "$named" ]; then
    echo "The run command's build has no $named, which the README names." >&2
    status=1
  fi
done
# Staged in the build folder, not in TMPDIR: the install takes a '\' in DESTDIR for a folder
# separator, and would write beside TMPDIR. Removed without an EXIT trap: a bash that runs one
# on a stop reports the command the stop ended ("line 1: 4242 Hangup  cmake --install build")
# on the terminal, beside the verdict; what a stop leaves, the next run removes.
stage=build/install-check
rm -rf -- "$stage"
mkdir -- "$stage"
if ! DESTDIR="$stage/root" cmake --install build > "$stage/install.log" 2>&1; then
  cat "$stage/install.log" >&2
  echo "cmake --install build fails after the run command's build." >&2
  status=1
fi
rm -rf -- "$stage"
if [ "$status" -eq 0 ]; then
  echo "The run command's build holds what the README names and what the install needs."
fi
exit "$status"
