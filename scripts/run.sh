#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it in its build folder, so
# that the texts it saves land there and not in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ ! -f app/CMakeLists.txt ]; then
  echo "The windows are not built yet: only the task engine and its tests exist."
  exit 0
fi
cmake --build build -j "$(nproc)" --target linal
cd build/app
exec ./linal
