#!/usr/bin/env bash
# The test command: installs what is missing, builds, and runs every test (test-steps.sh),
# then says whether the tests left the running account's own Qt settings as they were,
# also when a step failed, and fails if they did not.
set -euo pipefail
cd -- "$(dirname -- "$0")/.."
exec bash scripts/with-qt-settings-check.sh bash scripts/test-steps.sh
