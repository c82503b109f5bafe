#!/usr/bin/env bash
# Builds the studio and runs its main job. The studio program does not exist
# yet: this builds every library, test and benchmark and says so.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)"

if [ -x build/app/movara-studio ]; then
  build/app/movara-studio samples/hello.mvl
else
  echo "Built the runtime libraries, tests and benchmarks; the movara-studio program is not built yet, so there is no script to run."
fi
