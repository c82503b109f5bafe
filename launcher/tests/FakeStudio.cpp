// A stand-in for the GUI program: follows the plan in MV_FAKE_STUDIO_PLAN,
// steps separated by blanks, to drive the launcher through its cases.
//   connect          open the channel's pipe for writing
//   hex:<hex>        write these bytes to the pipe
//   file:<path>      write a file's bytes to the pipe
//   stdout-file:<p>  write a file's bytes to standard output instead
//   argv             write each argument after argument 0, each ended by a
//                    line feed
//   inherited        write what the program got besides its arguments: the
//                    descriptors above 2 other than the pipe, and the
//                    signals that were blocked or ignored at its start
//   pidfile:<path>   write the process id to a file
//   release          write one byte to the event FIFO
//   close            close the pipe
//   sleep:<ms>       wait
//   exit:<code>      end with this exit code
//   raise:<signal>   end by this signal
//   trap:<hex>       from now on SIGINT, SIGTERM and SIGHUP write these bytes
//                    and "signal <n>\n" to the pipe and end with status 0

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace {

std::string ChannelFolder()
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string path = (runtime != nullptr && *runtime != '\0') ? runtime : "/tmp";
    return path + "/movara-studio-" + std::to_string(::getuid()) + "/";
}

void WriteAll(int descriptor, const char* data, size_t size)
{
    while (size > 0)
    {
        const ssize_t written = ::write(descriptor, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;  // the launcher went away
        data += written;
        size -= static_cast<size_t>(written);
    }
}

// In pieces: the relay benchmark sends 50 MB this way, the same for the
// launcher and its baseline.
void CopyFile(const std::string& path, int descriptor)
{
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<char> buffer(1 << 20);
    for (ssize_t got; (got = ::read(file, buffer.data(), buffer.size())) > 0;)
        WriteAll(descriptor, buffer.data(), static_cast<size_t>(got));
    ::close(file);
}

std::string FromHex(const std::string& hex)
{
    std::string bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// "fd <n>" for each open descriptor above 2 but pipe, "blocked <sig>" and
// "ignored <sig>" for the signals the launcher handles or ignores.
std::string Inherited(int pipe, const sigset_t& blocked, const std::vector<int>& ignored)
{
    std::string report;
    if (DIR* fds = ::opendir("/proc/self/fd"))
    {
        while (const dirent* entry = ::readdir(fds))
        {
            const int fd = std::atoi(entry->d_name);
            if (entry->d_name[0] != '.' && fd > 2 && fd != pipe && fd != ::dirfd(fds))
                report += "fd " + std::string(entry->d_name) + "\n";
        }
        ::closedir(fds);
    }
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
        if (sigismember(&blocked, sig))
            report += "blocked " + std::to_string(sig) + "\n";
    for (int sig : ignored)
        report += "ignored " + std::to_string(sig) + "\n";
    return report;
}

// What a trapped signal writes, and where.
char g_trapText[512];
size_t g_trapSize = 0;
int g_trapPipe = -1;

void OnTrappedSignal(int sig)
{
    // Only async-signal-safe calls here.
    char line[] = "signal 00\n";
    line[7] = static_cast<char>('0' + sig / 10 % 10);
    line[8] = static_cast<char>('0' + sig % 10);
    WriteAll(g_trapPipe, g_trapText, g_trapSize);
    WriteAll(g_trapPipe, line, sizeof line - 1);
    ::_exit(0);
}

}  // namespace

int main(int argc, char* argv[])
{
    sigset_t blocked;
    ::sigprocmask(SIG_SETMASK, nullptr, &blocked);
    std::vector<int> ignored;
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE})
    {
        struct sigaction action;
        if (::sigaction(sig, nullptr, &action) == 0 && action.sa_handler == SIG_IGN)
            ignored.push_back(sig);
    }
    // As the GUI program does: a launcher that has gone away ends nothing.
    ::signal(SIGPIPE, SIG_IGN);
    const char* plan = std::getenv("MV_FAKE_STUDIO_PLAN");
    std::istringstream steps(plan != nullptr ? plan : "");
    const std::string folder = ChannelFolder();
    int pipe = -1;
    for (std::string step; steps >> step;)
    {
        const size_t colon = step.find(':');
        const std::string verb = step.substr(0, colon);
        const std::string value = colon == std::string::npos ? "" : step.substr(colon + 1);
        if (verb == "connect")
        {
            pipe = ::open((folder + std::to_string(::getpid()) + "cout").c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (pipe < 0)
                return 120;
            ::fcntl(pipe, F_SETFL, ::fcntl(pipe, F_GETFL) & ~O_NONBLOCK);
        }
        else if (verb == "hex")
        {
            const std::string bytes = FromHex(value);
            WriteAll(pipe, bytes.data(), bytes.size());
        }
        else if (verb == "file")
            CopyFile(value, pipe);
        else if (verb == "stdout-file")
            CopyFile(value, STDOUT_FILENO);
        else if (verb == "inherited")
        {
            const std::string report = Inherited(pipe, blocked, ignored);
            WriteAll(pipe, report.data(), report.size());
        }
        else if (verb == "argv")
        {
            for (int i = 1; i < argc; ++i)
            {
                WriteAll(pipe, argv[i], std::strlen(argv[i]));
                WriteAll(pipe, "\n", 1);
            }
        }
        else if (verb == "pidfile")
        {
            std::ofstream(value) << ::getpid() << '\n';
        }
        else if (verb == "release")
        {
            const int event = ::open((folder + "launcher_die_event" + std::to_string(::getpid())).c_str(),
                                     O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (event < 0)
                return 121;
            WriteAll(event, "1", 1);
            ::close(event);
        }
        else if (verb == "close")
        {
            ::close(pipe);
            pipe = -1;
        }
        else if (verb == "sleep")
            std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(value)));
        else if (verb == "exit")
            std::exit(std::stoi(value));
        else if (verb == "trap")
        {
            const std::string bytes = FromHex(value);
            g_trapSize = std::min(bytes.size(), sizeof g_trapText);
            std::memcpy(g_trapText, bytes.data(), g_trapSize);
            g_trapPipe = pipe;
            for (int sig : {SIGINT, SIGTERM, SIGHUP})
                ::signal(sig, OnTrappedSignal);
        }
        else if (verb == "raise")
        {
            ::signal(std::stoi(value), SIG_DFL);
            ::raise(std::stoi(value));
        }
        else
            return 122;
    }
    return 0;
}
