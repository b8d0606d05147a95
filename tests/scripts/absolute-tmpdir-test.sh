#!/usr/bin/env bash
# The test command takes a relative TMPDIR from the folder it was started in, whatever the
# path holds and however TMPDIR is spelled, and refuses one that names no folder with a
# sentence, before anything runs. It is started here as a tester may start it: by a
# relative path that begins with a dash, from a copy of the scripts whose steps only say
# which TMPDIR they were given.
set -uo pipefail
scripts=$(realpath -- "$1")
# Spelled as a cd tidies it (no "//", "/./" or ".."), which is how the command sees the
# folder it is started in, and absolute, also when the test's own TMPDIR is not.
work=$(mktemp -d) && work=$(cd -- "$work" && pwd) || exit 1
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

started="$work/x y/c++ \$HOME папка"
mkdir -p -- "$started/tmp/sub" "$started/\$HOME tmp" "$work/absolute tmp" "$work/home"
touch -- "$started/a file"
command="-x linal/scripts/test.sh"
mkdir -p -- "$started/-x linal"
cp -R -- "$scripts" "$started/-x linal/scripts"
echo 'echo "ran: ${TMPDIR-unset}"' > "$started/-x linal/scripts/test-steps.sh"
# case name, TMPDIR ("unset": none), expected status, what the command sees ("refused":
# the command does not run). The rows name the test's folders as @work and @started, put in
# after the row is read, so that read never splits a path.
cases=(
  "unset|unset|0|unset"
  "empty||0|"
  "absolute|@work/absolute tmp|0|@work/absolute tmp"
  "absolute, with // and /./|@work//absolute tmp/./|0|@work//absolute tmp/./"
  "relative|tmp|0|@started/tmp"
  "relative, ./|./tmp|0|@started/./tmp"
  "relative, with //, /./ and ..|tmp//sub/./../sub|0|@started/tmp//sub/./../sub"
  "relative, the folder itself|.|0|@started/."
  "relative, with \$ and blanks|\$HOME tmp|0|@started/\$HOME tmp"
  "relative, missing|no such tmp|1|refused"
  "relative, missing below ..|../no such tmp|1|refused"
  "absolute, missing|@work/no such tmp|1|refused"
  "a file|a file|1|refused"
)
for c in "${cases[@]}"; do
  IFS='|' read -r name tmpdir want_status want <<< "$c"
  tmpdir=${tmpdir/#@work/"$work"}
  want=${want/#@work/"$work"}
  want=${want/#@started/"$started"}
  setting=(TMPDIR="$tmpdir")
  [ "$tmpdir" != unset ] || setting=(-u TMPDIR)
  status=0
  output=$(cd -- "$started" && env "${setting[@]}" HOME="$work/home" bash -- "$command" 2>&1) || status=$?
  if [ "$want" = refused ]; then
    [[ "$output" == "The temporary folder TMPDIR names does not exist: "* && "$output" != *"ran:"* ]] ||
      fail "$name: $output"
  else
    ran=$(grep '^ran: ' <<< "$output")
    [ "$ran" = "ran: $want" ] || fail "$name: $output; expected ran: $want"
  fi
  [ "$status" = "$want_status" ] || fail "$name: status $status, not $want_status"
done

[ "$failures" -eq 0 ] && echo "The test command took every TMPDIR whole or refused it"
exit $((failures > 0))
