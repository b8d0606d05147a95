#!/usr/bin/env bash
# The test and run commands hand on TMPDIR as the folder the system opens for it, by a path
# with no link, "." or "..", whatever the path holds and however TMPDIR is spelled: a
# relative one taken from the folder the command was started in, also one reached through
# a link, where ".." leads to the link target's parent. They refuse, with a sentence that
# gives the true reason and before anything runs, a TMPDIR that names no folder they can
# reach, one whose path is not UTF-8, one the account may not enter or write in and one whose
# path the build tools cannot take, and the test command one that the tests' tools cannot
# take. Their steps work in the clone they
# were started from, also when it was reached by ".." after a link. Each command is started
# here as a tester may start it: by a relative path that begins with a dash, from a copy of
# the scripts whose steps only change to their clone, as the real ones do, and say where
# they work and which TMPDIR they were given.
set -uo pipefail
scripts=$(realpath -- "$1")
# Without links, also when the test's own TMPDIR is relative or reached through one: the
# cases work from other folders, and the commands hand on such a path.
work=$(mktemp -d) && work=$(realpath -- "$work") || exit 1
# A case closes a folder: opened again, so that an ordinary account can remove it.
trap 'chmod -R u+rwx -- "$work"; rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

# Root reaches every folder: the commands run without the capabilities that let it.
as_the_account=()
[ "$(id -u)" -ne 0 ] || as_the_account=(setpriv --bounding-set=-dac_override,-dac_read_search)

started="$work/x y/c++ \$HOME папка"
mkdir -p -- "$started/tmp/sub" "$started/\$HOME tmp" "$work/absolute tmp" "$work/home"
touch -- "$started/a file"
# Latin-1, as an older system may have named a folder; and a UTF-8 link to it.
mkdir -m 0700 -- "$started/caf"$'\xe9'" tmp"
ln -s -- "caf"$'\xe9'" tmp" "$started/café link"
# Beyond U+10FFFF, which no UTF-8 reader takes; and beyond the first 65536 characters, which
# every one does.
mkdir -p -- "$started/big"$'\xf4\x90\x80\x80'" tmp" "$started/"$'\xf0\x9f\x98\x80'" tmp"
mkdir -m 0600 -- "$started/closed to it"
mkdir -m 0555 -- "$started/read-only"
mkdir -p -- "$started/closed/tmp"
chmod 000 -- "$started/closed"
ln -s -- loop "$started/loop"
# A link to the start folder, and beside it folders that ".." after the link names only in
# the text: the system goes to the link target's parent, "x y".
ln -s -- "$started" "$work/linked"
mkdir -p -- "$work/x y/c++ x tmp" "$work/c++ x tmp" "$work/only beside the link"
ln -s -- "$work/absolute tmp" "$work/a link to tmp"
mkdir -p -- "$started/-x linal"
cp -R -- "$scripts" "$started/-x linal/scripts"
clone="$started/-x linal"
for steps in test-steps.sh run-steps.sh; do
  sed '/^cd /q' -- "$scripts/$steps" > "$clone/scripts/$steps"
  # Without it, the stub would be the whole steps, and build.
  if [[ "$(tail -n 1 -- "$clone/scripts/$steps")" != "cd "* ]]; then
    echo "$steps changes to no folder" >&2
    exit 1
  fi
  echo 'echo "ran: ${TMPDIR-unset}"; echo "in: $PWD"' >> "$clone/scripts/$steps"
done
# case name, the folder it starts in, TMPDIR ("unset": none), expected status, what the
# steps see or, when refused, what the command says. The rows name the test's folders as
# @work, @started and @linked, put in after the row is read, so that read never splits a
# path.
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
  "relative, .. after a link, only beside the link|@linked|../only beside the link|1|The temporary folder TMPDIR names does not exist: @linked/../only beside the link"
  "relative, missing|@started|no such tmp|1|The temporary folder TMPDIR names does not exist: @started/no such tmp"
  "relative, missing below ..|@started|../no such tmp|1|The temporary folder TMPDIR names does not exist: @started/../no such tmp"
  "absolute, missing|@started|@work/no such tmp|1|The temporary folder TMPDIR names does not exist: @work/no such tmp"
  "a file|@started|a file|1|TMPDIR names a file that is not a folder: @started/a file"
  "behind a folder it cannot search|@started|closed/tmp|1|The temporary folder TMPDIR names cannot be reached (Permission denied): @started/closed/tmp"
  "a link that leads to itself|@started|loop|1|The temporary folder TMPDIR names cannot be reached (Too many levels of symbolic links): @started/loop"
  "not UTF-8|@started|caf"$'\xe9'" tmp|1|The path of the temporary folder TMPDIR names is not UTF-8, the only encoding Qt reads file names in: @latin1"
  "not UTF-8, by a UTF-8 link|@started|café link|1|The path of the temporary folder TMPDIR names is not UTF-8, the only encoding Qt reads file names in: @latin1"
  "not UTF-8, beyond U+10FFFF|@started|big"$'\xf4\x90\x80\x80'" tmp|1|The path of the temporary folder TMPDIR names is not UTF-8, the only encoding Qt reads file names in: @big"
  "UTF-8 beyond U+FFFF|@started|"$'\xf0\x9f\x98\x80'" tmp|0|@started/"$'\xf0\x9f\x98\x80'" tmp"
  "a folder it may not enter|@started|closed to it|1|This account may not enter the temporary folder TMPDIR names: @started/closed to it"
  "a folder it may not write in|@started|read-only|1|This account may not write in the temporary folder TMPDIR names: @started/read-only"
)
# The Latin-1 folder as a terminal can show it, as bash quotes it: the test's own TMPDIR may
# hold what bash quotes too.
latin1=$(LC_ALL=C.UTF-8 printf %q "$started/caf"$'\xe9'" tmp")
big=$(LC_ALL=C.UTF-8 printf %q "$started/big"$'\xf4\x90\x80\x80'" tmp")
at() {
  local path=${1//@latin1/"$latin1"}
  path=${path//@big/"$big"}
  path=${path//@work/"$work"}
  path=${path//@started/"$started"}
  echo "${path//@linked/"$work/linked"}"
}
# Starts the command at the path given from the folder given, with TMPDIR set as given
# ("unset": none), into `output` and `status`.
start() {
  local setting=(TMPDIR="$3")
  [ "$3" != unset ] || setting=(-u TMPDIR)
  status=0
  output=$(cd -- "$2" && env "${setting[@]}" HOME="$work/home" "${as_the_account[@]}" bash -- "$1" 2>&1) || status=$?
}
for c in "${cases[@]}"; do
  IFS='|' read -r name folder tmpdir want_status want <<< "$c"
  folder=$(at "$folder")
  tmpdir=$(at "$tmpdir")
  want=$(at "$want")
  for command in test.sh run.sh; do
    start "-x linal/scripts/$command" "$folder" "$tmpdir"
    if [ "$want_status" -ne 0 ]; then
      [ "$output" = "$want" ] || fail "$command, $name: $output; expected $want"
    else
      ran=$(grep '^ran: ' <<< "$output")
      [ "$ran" = "ran: $want" ] || fail "$command, $name: $output; expected ran: $want"
    fi
    [ "$status" = "$want_status" ] || fail "$command, $name: status $status, not $want_status"
  done
done

# Bash opens a script by the path the system takes, where ".." after a link leads to the
# link target's parent; the steps must work in that clone, not in one that stands beside
# the link, where the same path leads as spelled.
mkdir -p -- "$work/user"
ln -s -- "$started/tmp" "$work/user/link"
cp -R -- "$clone" "$work/user/-x linal"
for command in test.sh run.sh; do
  start "../-x linal/scripts/$command" "$work/user/link" unset
  [ "$status" -eq 0 ] && [ "$(grep '^in: ' <<< "$output")" = "in: $clone" ] ||
    fail "$command, started by .. after a link beside another clone: status $status, $output"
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
      start "-x linal/scripts/$command" "$started" "$tmpdir"
      if [ "$command" = run.sh ] && [ "$character" = '|' ]; then
        [ "$status" -eq 0 ] && [ "$output" = "ran: $target"$'\n'"in: $clone" ] ||
          fail "$command, TMPDIR $tmpdir: status $status, $output"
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
