#!/usr/bin/env bash
# Runs the given command with TMPDIR as the folder the system opens for it, by a path with
# no link, "." or "..": a relative TMPDIR is taken from the folder this script was started
# in. Every tool reads a relative TMPDIR from the folder it happens to work in, and Qt tidies
# "<link>/.." away in the text, where the system goes to the link target's parent: as
# spelled, one TMPDIR could name two folders. Refuses a TMPDIR that names no folder, and one
# whose path the build tools cannot take.
set -euo pipefail
if [ -n "${TMPDIR:-}" ]; then
  spelled=$TMPDIR
  [[ "$spelled" == /* ]] || spelled="$PWD/$spelled"
  # The x keeps a line break that ends the folder's name, which $( ) would drop.
  if ! folder=$(realpath -e -- "$TMPDIR" 2>/dev/null && echo x) || ! [ -d "${folder%$'\n'x}" ]; then
    echo "The temporary folder TMPDIR names does not exist: $spelled" >&2
    exit 1
  fi
  folder=${folder%$'\n'x}
  # CMake's check of the compiler loses its findings on these (find_package then fails as if
  # a library were not installed), and LibreOffice cuts a path at ';'.
  for character in ';' "'" '"' '[' ']' $'\n'; do
    if [[ "$folder" == *"$character"* ]]; then
      case "$character" in
        $'\n') character="a line break" ;;
        '"') character="'\"'" ;;
        *) character="\"$character\"" ;;
      esac
      echo "The build tools cannot take $character in the path of the temporary folder TMPDIR names: $folder" >&2
      exit 1
    fi
  done
  export TMPDIR=$folder
fi
exec "$@"
