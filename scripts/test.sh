#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs every test (test-steps.sh),
# then says whether the tests left the running account's own Qt settings as they were,
# also when a step failed, and fails if they did not. A relative TMPDIR is taken from where
# the command was started.
set -euo pipefail
here=$(dirname -- "$0")
exec bash -- "$here/with-absolute-tmpdir.sh" --tests bash -- "$here/with-qt-settings-check.sh" bash -- "$here/test-steps.sh"
