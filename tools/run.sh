#!/usr/bin/env bash
# Builds the studio and runs its main job (tools/studio-job.sh): the sample
# script in command-line mode through the console launcher (no window, no
# display needed), then the windowed studio with the actor it saved, one
# picture of the main window per tab in build/studio-pictures/. Then paints
# the controls' and dialogs' pictures into build/pictures/.
# It builds only what the job runs (the target mv_run); tools/test.sh, on the
# same build folder, builds the rest.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$(nproc)" --target mv_run

status=0
bash tools/studio-job.sh build build/studio-pictures || status=$?

# The pictures the painting tests draw, kept as PNG files.
cd build
rm -rf pictures && mkdir -p pictures
for painter in ui/controls/tests/mv_ui_controls_paint_tests ui/mainwin/tests/mv_ui_mainwin_window_tests; do
  MV_PICTURE_FOLDER="$PWD/pictures" GDK_BACKEND=x11 \
    xvfb-run -a -s "-screen 0 1600x1200x24" "$painter" >/dev/null 2>&1 || status=1
done
echo "The controls' and dialogs' pictures are in build/pictures/:"
ls pictures
exit "$status"
