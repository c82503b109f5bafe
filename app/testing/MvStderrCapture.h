#pragma once
// Test helper: what is written to the process's stderr (the toolkit's
// critical errors among it) while a call runs, through a file in the
// temporary folder.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace MvTesting {

inline std::string MvStderrDuring(const std::function<void()>& call)
{
    const char* folder = std::getenv("TMPDIR");
    std::string name = std::string(folder && *folder ? folder : "/tmp") + "/mv-stderr-XXXXXX";
    std::fflush(stderr);
    const int file = ::mkstemp(name.data());
    const int saved = ::dup(STDERR_FILENO);
    ::dup2(file, STDERR_FILENO);
    call();
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(file);
    std::ifstream written(name);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    ::unlink(name.c_str());
    return text;
}

}  // namespace MvTesting
