#!/usr/bin/env bash
# The run command's steps: installs what is missing, builds the program and starts it in its
# build folder, so that the texts it saves land there and not in the repository.
set -euo pipefail
cd -P -- "$(dirname -- "$0")/.."
bash scripts/build-program.sh
cd build/app
exec ./linal
