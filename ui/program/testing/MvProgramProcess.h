#pragma once
// Test helper: the built programs started as separate processes with an
// environment of the test's own (a fresh HOME, the display), their exit
// codes, and the studio log they leave.

#include <sys/types.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "app/tests/MvInheritedEnvironment.h"

namespace MvTesting {

// args[0] is looked up on PATH; -1 when it cannot start.
pid_t MvSpawnProgram(const std::vector<std::string>& args, const std::vector<std::string>& env);
// The exit code, 128 + the signal for a killed process, -1 for no process.
int MvWaitForProgram(pid_t pid);
// The same, but a program still running after the limit is killed and -2
// returned, so a hung program fails its test instead of stopping the run.
int MvWaitForProgram(pid_t pid, int limitSeconds);
int MvRunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env);

// The text of the newest studio log below the folder (the names start with
// the run's time stamp); it is UTF-16LE and what the tests check is ASCII,
// so any other character reads as "?".
std::string MvReadLastStudioLog(const std::filesystem::path& folder);

// What a shell line of the test's own texts prints on stdout (stderr is
// dropped); xdotool's for its arguments, stopped after 30 s.
std::string MvShellOutput(const std::string& line);
std::string MvXdotool(const std::string& arguments);
std::string MvFirstLine(const std::string& text);

}  // namespace MvTesting
