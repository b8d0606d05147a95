#!/usr/bin/env bash
# The run command: installs what is missing, builds the program and starts it
# (run-steps.sh). A relative TMPDIR is taken from where the command was started.
set -euo pipefail
here=$(dirname -- "$0")
exec bash -- "$here/with-absolute-tmpdir.sh" bash -- "$here/run-steps.sh"
