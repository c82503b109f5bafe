#!/usr/bin/env bash
# Builds the studio and runs its main job: the sample script in command-line
# mode through the console launcher (no window, no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

# From build/, so the actor the sample saves lands beside the build.
cd build
exec app/movara-studio-console ../samples/hello.mvl
