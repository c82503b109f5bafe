// The speech-model folder is removed whatever way the process ends. Each
// case runs in a child process with its own temporary folder: the folder
// is process-wide state.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "analysis/recognition/MvSpeechEngineFolder.h"
#include "runtime/core/testing/MvPrivateTempDir.h"

using namespace KelbruEnt::Mien;

namespace {

bool Exists(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) == 0;
}

// A fresh temporary folder for one test, removed afterwards.
class SpeechEngineFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(m_folder.Path().empty());
        m_temporary = m_folder.Path().substr(0, m_folder.Path().size() - 1);
    }

    // Runs `body` in a child whose $TMPDIR is the test's folder; the child
    // makes its model folder with a file in a sub-folder, reports the
    // folder's path, then runs the body. Returns the wait status.
    template <typename Body>
    int RunChild(Body body, std::string& folder)
    {
        int fds[2];
        EXPECT_EQ(::pipe(fds), 0);
        const pid_t child = ::fork();
        if (child == 0)
        {
            ::close(fds[0]);
            ::setenv("TMPDIR", m_temporary.c_str(), 1);
            const bool written = MvSpeechEngineWriteFile("model.psi/mdef", "data", 4) &&
                                 MvSpeechEngineWriteFile("words.dict", "a AH\n", 5);
            const std::string path = written ? MvSpeechEngineFolder() : std::string();
            if (::write(fds[1], path.c_str(), path.size()) < 0)
                ::_exit(3);
            ::close(fds[1]);
            body();
            ::_exit(0);
        }
        ::close(fds[1]);
        char buffer[4096] = {};
        size_t used = 0;
        ssize_t n = 0;
        while ((n = ::read(fds[0], buffer + used, sizeof(buffer) - 1 - used)) > 0)
            used += static_cast<size_t>(n);
        ::close(fds[0]);
        folder.assign(buffer, used);
        int status = 0;
        ::waitpid(child, &status, 0);
        return status;
    }

    MvTesting::MvPrivateTempDir m_folder;
    std::string m_temporary;
};

}  // namespace

TEST_F(SpeechEngineFolderTest, FolderIsNamedForItsProcessAndRemovedAtExit)
{
    std::string folder;
    const int status = RunChild([] { std::exit(0); }, folder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.rfind(m_temporary + "/" + kMvSpeechEngineFolderPrefix, 0), 0u) << folder;
    EXPECT_FALSE(Exists(folder));
}

// Termination and crash signals: the folder goes, and the signal still
// ends the process as it would have.
TEST_F(SpeechEngineFolderTest, FolderIsRemovedWhenASignalEndsTheProcess)
{
    for (int signal : {SIGTERM, SIGHUP, SIGINT, SIGSEGV, SIGABRT})
    {
        SCOPED_TRACE(signal);
        std::string folder;
        const int status = RunChild([signal] { ::raise(signal); }, folder);
        ASSERT_FALSE(folder.empty());
        EXPECT_FALSE(Exists(folder));
        EXPECT_FALSE(Exists(folder + "/model.psi"));
        // A sanitizer may turn a crash into its own exit; never a clean one.
        EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        if (signal == SIGTERM || signal == SIGHUP || signal == SIGINT)
        {
            EXPECT_TRUE(WIFSIGNALED(status));
            if (WIFSIGNALED(status))
            {
                EXPECT_EQ(WTERMSIG(status), signal);
            }
        }
    }
}

// A real access fault: the folder goes and the fault reaches the handler
// before ours again as itself (run again), not as a raised signal.
TEST_F(SpeechEngineFolderTest, FolderIsRemovedWhenTheProcessFaults)
{
    std::string folder;
    const int status = RunChild([] {
        volatile uintptr_t address = 0;
        *reinterpret_cast<volatile int*>(address) = 1;
    }, folder);
    ASSERT_FALSE(folder.empty());
    EXPECT_FALSE(Exists(folder));
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// Folders of processes that are gone are removed when a new one is made;
// a running process's folder, another prefix and a plain file stay.
TEST_F(SpeechEngineFolderTest, StaleFoldersOfEndedProcessesAreRemoved)
{
    const pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const std::string prefix = m_temporary + "/" + kMvSpeechEngineFolderPrefix;
    const std::string stale = prefix + std::to_string(ended) + "-abc123";
    const std::string running = prefix + std::to_string(::getppid()) + "-def456";
    const std::string other = m_temporary + "/movara-other-" + std::to_string(ended) + "-x";
    const std::string file = prefix + std::to_string(ended) + "-file";
    for (const std::string& path : {stale, running, other})
    {
        ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
        std::ofstream(path + "/payload") << "x";
    }
    ASSERT_EQ(::mkdir((stale + "/sub").c_str(), 0700), 0);
    std::ofstream(stale + "/sub/file") << "x";
    std::ofstream(file) << "x";

    std::string folder;
    const int status = RunChild([] {}, folder);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_FALSE(Exists(stale));
    EXPECT_TRUE(Exists(running + "/payload"));
    EXPECT_TRUE(Exists(other + "/payload"));
    EXPECT_TRUE(Exists(file));
}
