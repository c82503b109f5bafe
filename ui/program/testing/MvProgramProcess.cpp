/*
 * Starts programs with posix_spawnp, waits for them and reads what they leave behind. Spawning
 * gives a process id that must go to one of the waits, which reap the process and turn its status
 * into one number. The remaining functions collect text: the newest studio log, or the output of a
 * shell line.
 */
#include "ui/program/testing/MvProgramProcess.h"

#include "app/tests/MvHungProgram.h"

#include <signal.h>
#include <spawn.h>
#include <unistd.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace MvTesting {

namespace fs = std::filesystem;

pid_t MvSpawnProgram(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    // posix_spawnp takes pointers to writable characters, so the texts are copied and the copies
    // stay alive until the call returns.
    std::vector<std::string> argText = args;
    std::vector<std::string> envText = env;
    std::vector<char*> argv;
    for (std::string& arg : argText)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (std::string& entry : envText)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    // A size below 2 means that args was empty and argv holds just its closing null.
    if (argv.size() < 2 || ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

int MvWaitForProgram(pid_t pid)
{
    int status = 0;
    if (pid <= 0 || ::waitpid(pid, &status, 0) != pid)
        return -1;
    // An exit with 3 gives 3, and death by SIGKILL, signal 9, gives 137.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int MvWaitForProgram(pid_t pid, int limitSeconds)
{
    if (pid <= 0)
        return -1;
    // Asked at least once, so a limit of 0 never kills a process that has
    // already been reaped (its id may belong to another by now).
    for (int waited = 0;; ++waited)
    {
        int status = 0;
        const pid_t ended = ::waitpid(pid, &status, WNOHANG);
        if (ended == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (ended < 0)
            return -1;
        // Ten sleeps of 100 ms make a second, so a limit of 30 allows 300.
        if (waited >= limitSeconds * 10)
            break;
        ::usleep(100 * 1000);
    }
    MvPrintStacksAndKill(pid, "still running after " + std::to_string(limitSeconds) + " s");
    // The killed process still has to be reaped.
    MvWaitForProgram(pid);
    return -2;
}

int MvRunProgram(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    return MvWaitForProgram(MvSpawnProgram(args, env));
}

std::string MvReadLastStudioLog(const fs::path& folder)
{
    fs::path last;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator(folder, error); !error && entry != fs::end(entry);
         entry.increment(error))
    {
        const std::string name = entry->path().filename().string();
        // Names are compared as text, so the latest time stamp wins whatever folder the log is in.
        if (name.ends_with("-studio-log.txt") && name > last.filename().string())
            last = entry->path();
    }
    std::ifstream file(last, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::string text;
    // Starts after the two bytes of the byte order mark: FF FE 48 00 69 00 reads as "Hi".
    for (size_t i = 2; i + 1 < bytes.size(); i += 2)
        text += bytes[i + 1] == 0 ? bytes[i] : '?';
    return text;
}

std::string MvShellOutput(const std::string& line)
{
    std::string output;
    if (FILE* pipe = ::popen((line + " 2>/dev/null").c_str(), "r"))
    {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        ::pclose(pipe);
    }
    return output;
}

std::string MvXdotool(const std::string& arguments)
{
    return MvShellOutput("timeout 30 xdotool " + arguments);
}

std::string MvFirstLine(const std::string& text)
{
    return text.substr(0, text.find('\n'));
}

}  // namespace MvTesting
