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

# The sample's speech clip and its transcript, synthesised here.
transcript="Hello there. Welcome to Movara Studio."
mkdir -p hello-speech
espeak-ng -w hello-speech/Hello.wav "$transcript"
printf '%s\n' "$transcript" > hello-speech/Hello.txt

exec app/movara-studio-console ../samples/hello.mvl
