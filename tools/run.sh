#!/usr/bin/env bash
# Builds the studio and runs its main job: the sample script in command-line
# mode through the console launcher (no window, no display needed), then
# paints the studio's pictures under a virtual display into build/pictures/.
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

status=0
app/movara-studio-console ../samples/hello.mvl || status=$?

# The pictures: every view the painting tests draw, kept as PNG files.
rm -rf pictures && mkdir -p pictures
for painter in ui/controls/tests/mv_ui_controls_paint_tests ui/mainwin/tests/mv_ui_mainwin_window_tests; do
  MV_PICTURE_FOLDER="$PWD/pictures" GDK_BACKEND=x11 \
    xvfb-run -a -s "-screen 0 1600x1200x24" "$painter" >/dev/null 2>&1 || status=1
done
echo "The studio's pictures are in build/pictures/:"
ls pictures
exit "$status"
