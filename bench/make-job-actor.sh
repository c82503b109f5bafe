#!/usr/bin/env bash
# Makes the README job's actor for the windowed benches: the sample's speech
# clip synthesised, samples/hello.mvl run by the build's console, and the
# generated test head beside the saved Hello.movara so the Preview shows it.
#
#   bench/make-job-actor.sh <build> <folder>
#
# The actor is <folder>/actor/Hello.movara; the console's HOME is
# <folder>/home.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
work="$2"
mkdir -p "$work/home" "$work/actor/hello-speech"
transcript="Hello there. Welcome to Movara Studio."
espeak-ng -w "$work/actor/hello-speech/Hello.wav" "$transcript"
printf '%s\n' "$transcript" > "$work/actor/hello-speech/Hello.txt"
(cd "$work/actor" && HOME="$work/home" "$build/app/movara-studio-console" "$root/samples/hello.mvl" >/dev/null)
cp "$build"/OgreSupport/TestHead/MvTestHead.{scene,mesh,skeleton,material} "$work/actor/"
