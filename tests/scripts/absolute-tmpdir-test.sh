#!/usr/bin/env bash
# The test command takes a relative TMPDIR from the folder it was started in, whatever the
# path holds, and refuses one that names no folder with a sentence, before anything runs.
set -uo pipefail
wrapper="$(realpath -- "$1")/with-absolute-tmpdir.sh"
work=$(mktemp -d) || exit 1
trap 'rm -rf -- "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

started="$work/x y/c++ \$HOME папка"
mkdir -p -- "$started/tmp" "$started/\$HOME tmp" "$work/absolute tmp"
touch -- "$started/a file"
# case name, TMPDIR ("unset": none), expected status, what the command sees ("refused":
# the command does not run). The rows name the test's folders as @work and @started, put in
# after the row is read, so that read never splits a path.
cases=(
  "unset|unset|0|unset"
  "empty||0|"
  "absolute|@work/absolute tmp|0|@work/absolute tmp"
  "relative|tmp|0|@started/tmp"
  "relative, with \$ and blanks|\$HOME tmp|0|@started/\$HOME tmp"
  "relative, missing|no such tmp|1|refused"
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
  output=$(cd -- "$started" && env "${setting[@]}" bash "$wrapper" bash -c 'echo "ran: ${TMPDIR-unset}"' 2>&1) ||
    status=$?
  if [ "$want" = refused ]; then
    [[ "$output" == "The temporary folder TMPDIR names does not exist: "* && "$output" != *"ran:"* ]] ||
      fail "$name: $output"
  else
    [ "$output" = "ran: $want" ] || fail "$name: $output; expected ran: $want"
  fi
  [ "$status" = "$want_status" ] || fail "$name: status $status, not $want_status"
done

[ "$failures" -eq 0 ] && echo "with-absolute-tmpdir.sh: every TMPDIR taken whole or refused"
exit $((failures > 0))
