#!/usr/bin/env bash
# Installs what is missing and builds the program with everything the install puts in
# place: the password tool, the pictures, the help file and the icons. The run command's
# build; the test command starts with it too, to check it.
set -euo pipefail
cd -P -- "$(dirname -- "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target program
