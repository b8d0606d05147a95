#!/usr/bin/env bash
# The test and run commands hand on TMPDIR as the folder the system opens for it, by a path
# with no link, "." or "..", whatever the path holds and however TMPDIR is spelled: a
# relative one taken from the folder the command was started in, also one reached through
# a link, where ".." leads to the link target's parent. They refuse, with a sentence and
# before anything runs, a TMPDIR that names no folder and one whose path the build tools
# cannot take, and the test command one that the tests' tools cannot take. Each command is started here as a tester may start it: by a relative path
# that begins with a dash, from a copy of the scripts whose steps only say which TMPDIR they
# were given.
set -uo pipefail
scripts=$(realpath -- "$1")
# Without links, also when the test's own TMPDIR is relative or reached through one: the
# cases work from other folders, and the commands hand on such a path.
work=$(mktemp -d) && work=$(realpath -- "$work") || exit 1
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

started="$work/x y/c++ \$HOME папка"
mkdir -p -- "$started/tmp/sub" "$started/\$HOME tmp" "$work/absolute tmp" "$work/home"
touch -- "$started/a file"
# A link to the start folder, and beside it folders that ".." after the link names only in
# the text: the system goes to the link target's parent, "x y".
ln -s -- "$started" "$work/linked"
mkdir -p -- "$work/x y/c++ x tmp" "$work/c++ x tmp" "$work/only beside the link"
ln -s -- "$work/absolute tmp" "$work/a link to tmp"
mkdir -p -- "$started/-x linal"
cp -R -- "$scripts" "$started/-x linal/scripts"
for steps in test-steps.sh run-steps.sh; do
  echo 'echo "ran: ${TMPDIR-unset}"' > "$started/-x linal/scripts/$steps"
done
# case name, the folder it starts in, TMPDIR ("unset": none), expected status, what the
# steps see ("refused": they do not run). The rows name the test's folders as @work,
# @started and @linked, put in after the row is read, so that read never splits a path.
cases=(
  "unset|@started|unset|0|unset"
  "empty|@started||0|"
  "absolute|@started|@work/absolute tmp|0|@work/absolute tmp"
  "absolute, with // and /./|@started|@work//absolute tmp/./|0|@work/absolute tmp"
  "absolute, a link|@started|@work/a link to tmp|0|@work/absolute tmp"
  "relative|@started|tmp|0|@started/tmp"
  "relative, ./|@started|./tmp|0|@started/tmp"
  "relative, with //, /./ and ..|@started|tmp//sub/./../sub|0|@started/tmp/sub"
  "relative, the folder itself|@started|.|0|@started"
  "relative, with \$ and blanks|@started|\$HOME tmp|0|@started/\$HOME tmp"
  "relative, .. after a link|@linked|../c++ x tmp|0|@work/x y/c++ x tmp"
  "absolute, .. after a link|@started|@linked/../c++ x tmp|0|@work/x y/c++ x tmp"
  "relative, .. after a link, only beside the link|@linked|../only beside the link|1|refused"
  "relative, missing|@started|no such tmp|1|refused"
  "relative, missing below ..|@started|../no such tmp|1|refused"
  "absolute, missing|@started|@work/no such tmp|1|refused"
  "a file|@started|a file|1|refused"
)
at() {
  local path=${1/#@work/"$work"}
  path=${path/#@started/"$started"}
  echo "${path/#@linked/"$work/linked"}"
}
# Starts the command in the folder given, with TMPDIR set as given ("unset": none), into
# `output` and `status`.
start() {
  local setting=(TMPDIR="$3")
  [ "$3" != unset ] || setting=(-u TMPDIR)
  status=0
  output=$(cd -- "$2" && env "${setting[@]}" HOME="$work/home" bash -- "-x linal/scripts/$1" 2>&1) || status=$?
}
for c in "${cases[@]}"; do
  IFS='|' read -r name folder tmpdir want_status want <<< "$c"
  folder=$(at "$folder")
  tmpdir=$(at "$tmpdir")
  want=$(at "$want")
  for command in test.sh run.sh; do
    start "$command" "$folder" "$tmpdir"
    if [ "$want" = refused ]; then
      [[ "$output" == "The temporary folder TMPDIR names does not exist: "* && "$output" != *"ran:"* ]] ||
        fail "$command, $name: $output"
    else
      ran=$(grep '^ran: ' <<< "$output")
      [ "$ran" = "ran: $want" ] || fail "$command, $name: $output; expected ran: $want"
    fi
    [ "$status" = "$want_status" ] || fail "$command, $name: status $status, not $want_status"
  done
done

# CMake's check of the compiler cannot take these in TMPDIR, the compiler leaves its files
# on a '=', and LibreOffice, which only the tests start, cuts a path at '|': refused, the character named, also when only the link TMPDIR names
# leads there. A character, and how the test command refuses it:
refusals=(
  ';' 'The build tools cannot take ";"'
  "'" "The build tools cannot take \"'\""
  '"' "The build tools cannot take '\"'"
  '[' 'The build tools cannot take "["'
  ']' 'The build tools cannot take "]"'
  $'\n' 'The build tools cannot take a line break'
  '=' 'The build tools cannot take "="'
  '|' 'LibreOffice, which the tests start, cannot take "|"'
)
for ((i = 0; i < ${#refusals[@]}; i += 2)); do
  character=${refusals[i]}
  said=${refusals[i + 1]}
  target="$work/c++ ${character} tmp"
  mkdir -p -- "$target"
  ln -sfn -- "$target" "$work/a link"
  for tmpdir in "$target" "$work/a link"; do
    for command in test.sh run.sh; do
      start "$command" "$started" "$tmpdir"
      if [ "$command" = run.sh ] && [ "$character" = '|' ]; then
        [ "$status" -eq 0 ] && [ "$output" = "ran: $target" ] || fail "$command, TMPDIR $tmpdir: status $status, $output"
      else
        [ "$status" -eq 1 ] &&
          [ "$output" = "$said in the path of the temporary folder TMPDIR names: $target" ] ||
          fail "$command, TMPDIR $tmpdir: status $status, $output"
      fi
    done
  done
done

[ "$failures" -eq 0 ] && echo "The test and run commands took every TMPDIR as the system does or refused it"
exit $((failures > 0))
