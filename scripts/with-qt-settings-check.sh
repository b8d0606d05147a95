#!/usr/bin/env bash
# Runs the given command, then says whether the running account's own Qt settings, which
# every Qt program of the account reads, are as they were before it, also when it failed
# or was interrupted. Exits with the command's status, or 1 when it passed and the
# settings changed.
set -uo pipefail
here=$(dirname "$0")
before=$(bash "$here/qt-settings-state.sh") || exit 1
# Ctrl-C ends the command; the check still runs. A trapped signal, unlike an ignored one,
# reaches the command.
trap 'interrupted=1' INT
interrupted=0
status=0
"$@" || status=$?
[ "$interrupted" -eq 0 ] || [ "$status" -ne 0 ] || status=130
after=$(bash "$here/qt-settings-state.sh") || after="unreadable"
if [ "$after" = "$before" ]; then
  echo "This account's Qt settings are as they were before the tests: $after"
else
  echo "The tests changed this account's Qt settings:" >&2
  echo "  before: $before" >&2
  echo "  after:  $after" >&2
  [ "$status" -ne 0 ] || status=1
fi
exit "$status"
