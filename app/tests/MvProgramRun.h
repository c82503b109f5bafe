#pragma once
// Test fixture: runs the built programs from a private program folder in a
// fresh HOME without a display, and reads the output, the exit status and
// the files a run leaves.

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/MvProductInfo.h"
#include "app/tests/MvHungProgram.h"
#include "app/tests/MvTempFolder.h"

namespace MvTesting {

namespace fs = std::filesystem;
using KelbruEnt::Mien::MvGetProductName;

struct RunResult
{
    int status = -1;
    std::string output;
};

class ProgramRun : public ::testing::Test
{
protected:
    static constexpr int kRunLimitSeconds = 600;

    void SetUp() override
    {
        fs::create_directories(Program());
        for (const char* path : {MV_STUDIO_PATH, MV_LAUNCHER_PATH})
            fs::copy_file(path, Program() + fs::path(path).filename().string());
        // The Python side ships in the program folder's python folder.
        fs::copy(fs::path(MV_STUDIO_PATH).parent_path() / "python", Program() + "python", fs::copy_options::recursive);
        // So do the analysis actors, the default one among them.
        fs::copy(fs::path(MV_STUDIO_PATH).parent_path() / "Analysis Actors", Program() + "Analysis Actors",
                 fs::copy_options::recursive);
        // The analysis data archive is large: linked, not copied.
        const fs::path data = fs::path(MV_STUDIO_PATH).parent_path() / "MovaraAnalysisData.dat";
        if (fs::exists(data))
            fs::create_symlink(data, Program() + "MovaraAnalysisData.dat");
        fs::create_directories(Home());
    }

    std::string Program() const { return folder.Path() + "program dir/"; }
    std::string Home() const { return folder.Path() + "home/"; }
    std::string User() const { return Home() + "Documents/" + MvGetProductName() + "/"; }
    std::string Logs() const { return User() + "Logs/"; }

    // extraEnvironment: more "NAME=value" entries for the run.
    RunResult Run(const std::vector<std::string>& args, const char* program = "movara-studio-console",
                  const std::string& workingFolder = std::string(),
                  const std::vector<std::string>& extraEnvironment = {},
                  const std::function<void(pid_t)>& whileRunning = {})
    {
        const std::string path = Program() + program;
        const std::string outputPath = folder.Path() + "output.txt";
        std::vector<std::string> env{"HOME=" + Home(), "PATH=/usr/bin:/bin", "MOVARA_STUDIO_TEST_SCRIPT_DELAY_MS=0"};
        env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
        std::vector<char*> envp;
        for (std::string& entry : env)
            envp.push_back(entry.data());
        envp.push_back(nullptr);
        std::vector<std::string> argvText{path};
        argvText.insert(argvText.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& arg : argvText)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, outputPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        if (!workingFolder.empty())
            posix_spawn_file_actions_addchdir_np(&actions, workingFolder.c_str());
        posix_spawnattr_t attributes;
        posix_spawnattr_init(&attributes);
        if (ownProcessGroup)
            posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
        pid_t pid = 0;
        RunResult result;
        if (::posix_spawn(&pid, path.c_str(), &actions, &attributes, argv.data(), envp.data()) == 0)
        {
            int status = 0;
            // Only a hang outlasts the limit: it is stopped with its stacks.
            for (int waited = 0; ::waitpid(pid, &status, WNOHANG) == 0; ++waited)
            {
                if (whileRunning)
                    whileRunning(pid);
                if (waited == kRunLimitSeconds * 10)
                {
                    MvPrintStacksAndKill(pid, path + " still running after " + std::to_string(kRunLimitSeconds) + " s");
                    ::waitpid(pid, &status, 0);
                    break;
                }
                ::usleep(100 * 1000);
            }
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
        result.output = MvTempFolder::Read(outputPath);
        return result;
    }

    std::string Script(const std::string& name, const std::string& text) { return folder.Write(name, text); }

    // Runs start in a session and process group of their own, as a
    // terminal's job does (setsid): the run's pid is its group's id.
    bool ownProcessGroup = false;

    std::vector<std::string> LogNames() const
    {
        std::vector<std::string> names;
        if (fs::is_directory(Logs()))
            for (const fs::directory_entry& entry : fs::directory_iterator(Logs()))
                if (entry.is_regular_file())
                    names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The studio log as UTF-8, after checking its byte-order mark.
    std::string StudioLog() const
    {
        for (const std::string& name : LogNames())
            if (name.find("-studio-log.txt") != std::string::npos)
            {
                const std::string bytes = MvTempFolder::Read(Logs() + name);
                EXPECT_GE(bytes.size(), 2u);
                EXPECT_EQ(bytes.substr(0, 2), "\xFF\xFE");
                std::string text;
                for (size_t i = 2; i + 1 < bytes.size(); i += 2)
                {
                    EXPECT_EQ(bytes[i + 1], '\0') << "only ASCII is logged here";
                    text += bytes[i];
                }
                return text;
            }
        ADD_FAILURE() << "no studio log";
        return std::string();
    }

    MvTempFolder folder;
};

}  // namespace MvTesting
