#!/usr/bin/env bash
# Prints why each test of the last ctest run in the given build folder was skipped, and
# which cases of a test that ran were passed over and why: ctest shows only "Skipped", and
# nothing at all of a passed-over case; the reasons stand in the tests' own output. A ctest
# entry that runs several tests names each one it skipped.
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
  function add(entry) { if (!(entry in seen)) { seen[entry] = 1; order[++n] = entry } }
  /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); inside = 0; test = ""; next }
  name == "" { next }
  /^\[ RUN      \] / { test = $4; next }
  /: Skipped$/ { reason = ""; inside = 1; collecting = 1; next }
  inside && /^Google Test trace:/ { collecting = 0; next }
  inside && /^\[  SKIPPED \] / {
    inside = 0
    add((($4 == name) ? name : name ": " $4) ": " reason)
    next
  }
  inside && collecting { reason = reason (reason == "" ? "" : " ") $0; next }
  /^\[ PASSED OVER \] / {
    line = $0; sub(/^\[ PASSED OVER \] /, "", line)
    at = index(line, ": ")
    add(((test == "" || test == name) ? name : name ": " test) ", the case \"" substr(line, 1, at - 1) "\"" substr(line, at))
  }
  END {
    if (n == 0) exit
    print "Why tests were skipped, or cases of them passed over:"
    for (i = 1; i <= n; i++) print "  " order[i]
  }
' "$log"
