#!/usr/bin/env bash
# Runs the given command with TMPDIR as the folder the system opens for it, by a path with
# no link, "." or "..": a relative TMPDIR is taken from the folder this script was started
# in. Every tool reads a relative TMPDIR from the folder it happens to work in, and Qt tidies
# "<link>/.." away in the text, where the system goes to the link target's parent: as
# spelled, one TMPDIR could name two folders. Refuses a TMPDIR that names no folder it can
# reach, one whose path is not UTF-8, which Qt cannot read, one this account may not enter
# or write in, and one whose path the build tools cannot take; with --tests first, also one
# that the tests' tools cannot take.
set -euo pipefail
# CMake's check of the compiler loses its findings on these (find_package then fails as if
# a library were not installed), and the compiler leaves its temporary files behind on a '=';
# LibreOffice, which the RTF tests start, cuts a path at '|'.
refused=(';' "'" '"' '[' ']' $'\n' '=')
if [ "${1:-}" = --tests ]; then
  shift
  refused+=('|')
fi
# Whether the text is UTF-8 as Qt reads it: the shortest form of each character, no
# surrogate halves, nothing beyond U+10FFFF, which iconv lets through.
well_formed_utf8() {
  local LC_ALL=C IFS='|'
  local t=$'[\x80-\xbf]'
  local forms=($'[\x01-\x7f]' $'[\xc2-\xdf]'"$t" $'\xe0[\xa0-\xbf]'"$t" $'[\xe1-\xec\xee\xef]'"$t$t"
               $'\xed[\x80-\x9f]'"$t" $'\xf0[\x90-\xbf]'"$t$t" $'[\xf1-\xf3]'"$t$t$t" $'\xf4[\x80-\x8f]'"$t$t")
  local pattern="^(${forms[*]})*\$"
  [[ $1 =~ $pattern ]]
}
if [ -n "${TMPDIR:-}" ]; then
  spelled=$TMPDIR
  [[ "$spelled" == /* ]] || spelled="$PWD/$spelled"
  # The x keeps a line break that ends the folder's name, which $( ) would drop. On a
  # failure, what is kept ends with the system's reason, in English whatever the locale: a
  # folder on the way that this account may not search hides one that may well be there.
  if ! folder=$(LC_ALL=C realpath -e -- "$TMPDIR" 2>&1 && echo x); then
    case "${folder##*: }" in
      "No such file or directory" | "Not a directory")
        echo "The temporary folder TMPDIR names does not exist: $spelled" >&2 ;;
      *) echo "The temporary folder TMPDIR names cannot be reached (${folder##*: }): $spelled" >&2 ;;
    esac
    exit 1
  fi
  folder=${folder%$'\n'x}
  if ! [ -d "$folder" ]; then
    echo "TMPDIR names a file that is not a folder: $spelled" >&2
    exit 1
  fi
  # Qt reads each byte that is not UTF-8 as another character: every Qt program would look
  # for a folder that is not there. Shown as bash quotes it, which a terminal can show.
  if ! well_formed_utf8 "$folder"; then
    shown=$(LC_ALL=C.UTF-8 printf %q "$folder")
    echo "The path of the temporary folder TMPDIR names is not UTF-8, the only encoding Qt reads file names in: $shown" >&2
    exit 1
  fi
  # The compiler would put its temporary files elsewhere without a word, and every Qt test
  # would fail for want of a folder of its own.
  if ! [ -x "$folder" ]; then
    echo "This account may not enter the temporary folder TMPDIR names: $folder" >&2
    exit 1
  fi
  if ! [ -w "$folder" ]; then
    echo "This account may not write in the temporary folder TMPDIR names: $folder" >&2
    exit 1
  fi
  for character in "${refused[@]}"; do
    [[ "$folder" == *"$character"* ]] || continue
    case "$character" in
      $'\n') shown="a line break" ;;
      '"') shown="'\"'" ;;
      *) shown="\"$character\"" ;;
    esac
    who="The build tools"
    [ "$character" != '|' ] || who="LibreOffice, which the tests start,"
    echo "$who cannot take $shown in the path of the temporary folder TMPDIR names: $folder" >&2
    exit 1
  done
  export TMPDIR=$folder
fi
exec "$@"
