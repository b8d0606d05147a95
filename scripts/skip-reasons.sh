#!/usr/bin/env bash
# Prints why each test of the last ctest run in the given build folder was skipped: ctest
# shows only "Skipped", the reason stands in the test's own output.
set -euo pipefail
log="$1/Testing/Temporary/LastTest.log"
[ -f "$log" ] || exit 0
awk '
  function record() { if (!(name in seen)) { seen[name] = 1; order[++n] = name; why[name] = reason } }
  /^[0-9]+\/[0-9]+ Test: / { name = $0; sub(/^[0-9]+\/[0-9]+ Test: /, "", name); next }
  / Skipped$/ && name != "" { reason = ""; inside = 1; next }
  inside && /^Google Test trace:/ { inside = 0; record(); next }
  inside && /^\[  SKIPPED \]/ { inside = 0; record(); next }
  inside { reason = reason (reason == "" ? "" : " ") $0 }
  END {
    if (n == 0) exit
    print "Why tests were skipped:"
    for (i = 1; i <= n; i++) print "  " order[i] ": " why[order[i]]
  }
' "$log"
