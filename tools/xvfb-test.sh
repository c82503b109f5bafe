#!/usr/bin/env bash
# Runs a command on a virtual X server of its own, as the display tests do:
#   tools/xvfb-test.sh "<Xvfb arguments>" command [arguments...]
# The server picks a free display number itself (-displayfd), claiming it by
# binding its socket, so tests that start at the same moment never share a
# number. xvfb-run -a chooses the number from the lock files before its
# server starts; two runs starting at once could choose the same one, and a
# client then met the other run's server, which refused its key. The server
# never resets: by default it resets whenever its last client leaves and
# refuses connections meanwhile, which failed a program that connects just
# after another one (a test, then the studio it starts) has closed.
# Returns the command's status; the server and its files go with the run.
set -u

if [ $# -lt 2 ]; then
  echo "usage: $0 \"<Xvfb arguments>\" command [arguments...]" >&2
  exit 2
fi
server_args=$1
shift

work=$(mktemp -d -t mv-xvfb.XXXXXX) || exit 1
server=
finish() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap finish EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# The server reads every key of its file whatever display it is filed
# under; the clients look it up by display, so the key is filed again under
# the number the server chose.
auth=$work/Xauthority
: >"$auth"
cookie=$(mcookie)
XAUTHORITY=$auth xauth -q add :0 . "$cookie" || exit 1

mkfifo "$work/display" || exit 1
# shellcheck disable=SC2086 # the server's arguments are words
Xvfb -displayfd 3 -noreset $server_args -nolisten tcp -auth "$auth" 3>"$work/display" >"$work/server.log" 2>&1 &
server=$!
# The server writes the number once it accepts connections; a server that
# fails closes the pipe without one.
number=
read -r number <"$work/display"
if [ -z "$number" ]; then
  echo "$0: the virtual X server did not start:" >&2
  cat "$work/server.log" >&2
  exit 1
fi
XAUTHORITY=$auth xauth -q add ":$number" . "$cookie" || exit 1

DISPLAY=:$number XAUTHORITY=$auth "$@"
