#pragma once
// The console launcher: starts the GUI program with the launcher's own
// arguments, relays its console output and returns its exit status, so a
// script run without a window behaves like a console program.
//
// Exit status: the GUI program's exit code (0-255), or 128 plus the signal
// that ended it; 0 when a windowed start released the launcher and goes on
// running (a "still running" code would reach the shell as a real exit
// code); 128 plus the signal's number after SIGINT, SIGTERM or SIGHUP (an
// interrupted job is no success), once the GUI program, which got the same
// signal, has ended; 255 when the GUI program cannot be started or the
// channel cannot be made. "-h", "--help" and "--version" are the
// launcher's own (MvLauncherOwnOptions.h).

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// Exit statuses of the launcher besides the GUI program's own.
constexpr int kLauncherFailed = -1;   // reaches the shell as 255
constexpr int kLauncherReleased = 0;  // a windowed start goes on without us
constexpr int kLauncherInterruptedBase = 128;  // plus the signal's number

// "movara-studio" in the launcher's own folder (that of /proc/self/exe);
// empty when the folder cannot be found.
std::string LauncherStudioPath();

// Answers the launcher's own options, or runs studio with argv[1..argc-1]
// as they are; the launcher's exit status.
int LauncherMain(int argc, char* argv[], const std::string& studio);
// Runs studio with argv[1..argc-1] as they are.
int LauncherRun(int argc, char* argv[], const std::string& studio);

// SIGINT, SIGTERM and SIGHUP: passes the signal on to the GUI program and
// notes it for the exit status; the launcher goes on relaying until the GUI
// program has ended, then resets the terminal's colours and removes the
// channel as at every end.
void LauncherCtrlHandler(int signal);

MV_NAMESPACE_END
