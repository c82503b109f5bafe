#!/usr/bin/env bash
# The studio's main job in a built tree: the sample script in command-line
# mode through the console launcher (no display needed), then the windowed
# studio with the actor it saved, one picture of the main window per tab.
#
# usage: tools/studio-job.sh <build folder> <picture folder>
# Runs in the build folder, where the sample saves Hello.movara. Without a
# display it opens a virtual screen of 1600x1200.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "$1" && pwd)"
mkdir -p "$2"
pictures="$(cd "$2" && pwd)"
cd "$build"

# The sample's speech clip and its transcript, synthesised here.
transcript="Hello there. Welcome to Movara Studio."
mkdir -p hello-speech
espeak-ng -w hello-speech/Hello.wav "$transcript"
printf '%s\n' "$transcript" > hello-speech/Hello.txt

# The sample actor's face in the Preview tab: the generated test head,
# among the program's 3D resources, where the 3D view finds it by the name
# the sample gives it (a console run on a display loads it as well).
cp OgreSupport/TestHead/MvTestHead.{scene,mesh,skeleton,material} app/Ogre/Resources/

status=0
app/movara-studio-console "$root/samples/hello.mvl" || status=$?

# The windowed studio: its start-up script walks through the menus, then
# it writes "<tab>.png" once idle and quits. The walk's script lies beside
# the actor, where the start-up script finds it.
cp "$root/samples/show-studio-walk.py" .
rm -f "$pictures"/*.png
# No sound is played for the pictures: OpenAL's null device keeps a machine
# without one quiet.
studio=(env GDK_BACKEND=x11 ALSOFT_DRIVERS=null MOVARA_STUDIO_PICTURES="$pictures" MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0
        app/movara-studio -nosplash -guiexec "$root/samples/show-studio.mvl")
if [ -n "${DISPLAY:-}" ]; then
  "${studio[@]}" || status=$?
else
  xvfb-run -a -s "-screen 0 1600x1200x24" "${studio[@]}" || status=$?
fi
echo "The studio's pictures are in $pictures:"
ls "$pictures"
exit "$status"
