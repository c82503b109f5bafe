#pragma once
// Test helper: the shell script that answers a window by its title with a
// key, as a user would, for `sh -c <script> <title> <key>`.

namespace MvTesting {

// Waits for the window, then presses the key until the window is gone: a
// key sent before the window can take it is lost, and a window that went
// between the search and the key (BadWindow) is searched for again. A busy
// machine may take seconds to close a window that got its key, so the key
// is pressed again only when the window is still there 10 seconds later.
// Giving the focus waits until the window has it, which a window closing
// meanwhile never does: that wait is cut after 10 seconds and the loop
// looks again. A window that closes on the key's press makes xdotool fail
// before its release, and the server then repeats the key held down into
// the next window that takes the focus (the next test's dialog closed at
// once): the key is released after every press.
constexpr const char* kMvAnswerWindowScript =
    "until xdotool search --onlyvisible --name \"$0\" >/dev/null 2>&1; do sleep 0.1; done; sleep 1; "
    "while xdotool search --onlyvisible --name \"$0\" >/dev/null 2>&1; do "
    "timeout 10 xdotool search --onlyvisible --name \"$0\" windowfocus --sync key --window %1 \"$1\" "
    ">/dev/null 2>&1; xdotool keyup \"$1\" >/dev/null 2>&1; "
    "n=0; while [ $n -lt 100 ] && xdotool search --onlyvisible --name \"$0\" >/dev/null 2>&1; "
    "do sleep 0.1; n=$((n + 1)); done; done";

}  // namespace MvTesting
