#!/usr/bin/env bash
# The test command's steps: installs what is missing, builds the program as the run
# command does and checks that build, then builds everything and runs every test, then
# runs the engine's tests once more under AddressSanitizer and UndefinedBehaviorSanitizer,
# and the window layer's tests under both with leak checking.
set -euo pipefail
cd -P -- "$(dirname -- "$0")/.."
# First the run command's own build, and a check that it leaves out nothing the README
# names after it or the install needs.
bash scripts/build-program.sh
bash scripts/check-program-build.sh
jobs=$(nproc)

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$jobs"
bash scripts/skip-reasons.sh build

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCOURSE_ENGINE_ONLY=ON \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-sanitize -j "$jobs"
ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
bash scripts/skip-reasons.sh build-sanitize

# The window layer is where our code meets Qt: an exception unwinding through Qt's
# frames, or a control that leaks, shows here. Only its test program is built.
cmake -S . -B build-sanitize-ui -DCMAKE_BUILD_TYPE=Debug -DCOURSE_BENCHMARKS=OFF \
  -DCMAKE_CXX_FLAGS="-O1 -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
cmake --build build-sanitize-ui -j "$jobs" --target test_ui
ASAN_OPTIONS=detect_leaks=1 QT_QPA_PLATFORM=offscreen \
  ctest --test-dir build-sanitize-ui --output-on-failure -j "$jobs" -L '^ui$'
bash scripts/skip-reasons.sh build-sanitize-ui
