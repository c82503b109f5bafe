#pragma once
// Test helper: a program that stopped answering is stopped with every
// thread's stack printed first, so the failure names where it hung.

#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <cstdio>
#include <iostream>
#include <string>

namespace MvTesting {

// gdb's "thread apply all bt" of the process on stderr (when gdb is there
// and can attach), then SIGKILL; the caller still reaps the process.
inline void MvPrintStacksAndKill(pid_t pid, const std::string& why)
{
    if (pid <= 0)
        return;
    std::cerr << "== " << why << ": the stacks of process " << pid << "\n";
    const std::string line = "timeout 120 gdb -batch -nx -p " + std::to_string(pid) +
                             " -ex 'thread apply all bt' 2>&1 < /dev/null";
    if (FILE* pipe = ::popen(line.c_str(), "r"))
    {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            std::cerr << buffer;
        ::pclose(pipe);
    }
    std::cerr << "== end of the stacks of process " << pid << std::endl;
    ::kill(pid, SIGKILL);
}

}  // namespace MvTesting
