#!/usr/bin/env bash
# Installs every Debian package the build and the tests need.
# Quick when everything is present: apt is only touched for missing packages.
set -euo pipefail

packages=(
  # toolchain
  g++ cmake ninja-build pkg-config
  # archive fuzzing (tools/fuzz-archive.sh): clang with libFuzzer
  clang libclang-rt-14-dev
  # tests and benchmarks
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  # transcripts, dictionaries and languages
  libicu-dev
  # locale-independence tests switch to de_DE.UTF-8
  locales-all
  # audio files, resampling, playback, compressed samples
  libsndfile1-dev libresample1-dev libopenal-dev zlib1g-dev
  # speech recognition and test speech
  libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us libespeak-ng-dev espeak-ng
  # XML actor format
  libtinyxml2-dev
  # typed signals of the widget message translator
  libboost-dev
  # the face graph's automatic layout plug-in
  libgraphviz-dev
  # embedded Python (the system's 3.11 and its headers)
  python3-dev
  # wxPython for the scripts that open windows in the windowed studio
  python3-wxgtk4.0
  # GUI toolkit (clipboard data objects, message boxes and prompts) and a
  # display for its tests
  libwxgtk3.2-dev xvfb xauth
  # GTK's own focus calls (a top-level window's keyboard)
  libgtk-3-dev
  # the free face the painting tests pin
  fonts-dejavu-core
  # answers dialogs in the windowed prompt tests
  xdotool
  # the real-input tests' window manager, and the root window's properties
  # that say it manages the screen
  openbox x11-utils
  # the stacks of a program a test finds hung
  gdb
  # the 3D preview: OGRE with its GL render system on Mesa's software
  # rasteriser, and the free face of the engine's font
  libogre-1.12-dev libgl1-mesa-dri fonts-liberation
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "missing packages: ${missing[*]} (run this script as root to install them)" >&2
  exit 1
fi

echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -q
apt-get install -y -q --no-install-recommends "${missing[@]}"
