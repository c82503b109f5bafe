/*
 * Checks, on real files below a fresh temporary folder, when a launcher folder is accepted or
 * refused and what the channel inside it leaves on disk. The fixture gives each test its own root
 * and puts the process umask back afterwards, because some tests change it. The channel tests open
 * a folder first and pass its descriptor and a process id to the channel, so the folder object
 * stays alive while the channel is made. Modes are read back from the file system rather than
 * taken from the objects under test.
 */
#include "launcher/MvLauncherChannel.h"
#include "launcher/MvLauncherFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace KelbruEnt::Mien;
namespace fs = std::filesystem;

namespace {

class LauncherFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp fills in the six X in the buffer itself, so the pattern is a writable string and
        // m_root is taken from it after the call.
        std::string pattern = (fs::temp_directory_path() / "mv-launcher-folder-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override
    {
        ::umask(m_umask);
        // With an error code remove_all does not throw, so a failed cleanup fails no test.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    static mode_t ModeOf(const fs::path& path)
    {
        struct stat info;
        // lstat reports a symbolic link itself, not its target. The 0 for a missing path matches
        // no file type.
        return ::lstat(path.c_str(), &info) == 0 ? info.st_mode : 0;
    }

    fs::path m_root;
    // The umask can be read only by setting it: this sets 022 for the test and keeps the former
    // value for TearDown.
    mode_t m_umask = ::umask(022);
};

TEST_F(LauncherFolderTest, PathFollowsTheRuntimeFolderOrTmp)
{
    const std::string suffix = "/movara-studio-" + std::to_string(::getuid());
    const char* saved = std::getenv("XDG_RUNTIME_DIR");
    // Copied, because the setenv calls below may invalidate what getenv returned.
    const std::string previous = saved != nullptr ? saved : "";
    ::setenv("XDG_RUNTIME_DIR", "/run/user/x", 1);
    EXPECT_EQ(MvLauncherFolder::DefaultPath(), "/run/user/x" + suffix);
    ::setenv("XDG_RUNTIME_DIR", "", 1);
    // An empty variable counts as an unset one.
    EXPECT_EQ(MvLauncherFolder::DefaultPath(), "/tmp" + suffix);
    ::unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(MvLauncherFolder::DefaultPath(), "/tmp" + suffix);
    if (saved != nullptr)
        ::setenv("XDG_RUNTIME_DIR", previous.c_str(), 1);
}

TEST_F(LauncherFolderTest, MakesAMissingFolderPrivateWhateverTheUmask)
{
    ::umask(0277);
    // Under this umask a plain mkdir with 0700 would give 0700 & ~0277 = 0500, so the mode
    // expected below needs more than the mkdir argument.
    MvLauncherFolder folder;
    const fs::path path = m_root / "private";
    ASSERT_TRUE(folder.Open(path.string())) << folder.Error();
    EXPECT_GE(folder.Descriptor(), 0);
    EXPECT_EQ(ModeOf(path) & 07777, 0700u);
    // Opened again as it stands.
    MvLauncherFolder again;
    EXPECT_TRUE(again.Open(path.string())) << again.Error();
}

TEST_F(LauncherFolderTest, RefusesWhatIsNotAPrivateFolderOfThisUser)
{
    struct Refusal
    {
        const char* name;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    // The group-writable case needs its chmod: mkdir with 0770 under umask 022 would give 0750.
    const std::vector<Refusal> refusals = {
        {"open to others", [](const fs::path& p) { ::mkdir(p.c_str(), 0755); }, "open to other users"},
        {"group-writable", [](const fs::path& p) { ::mkdir(p.c_str(), 0700); ::chmod(p.c_str(), 0770); },
         "open to other users"},
        {"a symbolic link to a private folder",
         [this](const fs::path& p) {
             ::mkdir((m_root / "elsewhere").c_str(), 0700);
             // The target is a private folder of this user, so the link alone is the ground for
             // refusal.
             fs::create_directory_symlink(m_root / "elsewhere", p);
         },
         "not a folder"},
        {"a file", [](const fs::path& p) { std::ofstream(p) << "x"; }, "not a folder"},
    };
    for (const Refusal& refusal : refusals)
    {
        const fs::path path = m_root / "candidate";
        refusal.make(path);
        MvLauncherFolder folder;
        EXPECT_FALSE(folder.Open(path.string())) << refusal.name;
        EXPECT_EQ(folder.Descriptor(), -1) << refusal.name;
        EXPECT_NE(folder.Error().find(refusal.reason), std::string::npos) << refusal.name << ": " << folder.Error();
        EXPECT_EQ(folder.Error().rfind(path.string(), 0), 0u) << refusal.name;
        // The cases share one path, so each result goes before the next is made; for the link this
        // removes the link, not its target.
        fs::remove(path);
    }
}

TEST_F(LauncherFolderTest, RefusesAFolderOfAnotherUser)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a folder away needs root";
    const fs::path path = m_root / "theirs";
    // The mode stays private, which leaves the owner as the sole ground for refusal.
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    MvLauncherFolder folder;
    EXPECT_FALSE(folder.Open(path.string()));
    EXPECT_NE(folder.Error().find("owned by another user"), std::string::npos) << folder.Error();
}

TEST_F(LauncherFolderTest, ChannelMakesPrivateFifosThatAWriterCanOpenAtOnce)
{
    MvLauncherFolder folder;
    ASSERT_TRUE(folder.Open((m_root / "private").string()));
    const fs::path pipe = m_root / "private" / "4242cout";
    const fs::path event = m_root / "private" / "launcher_die_event4242";
    // A leftover of a killed launcher whose GUI program had the same id.
    std::ofstream(pipe) << "stale";
    ::umask(0277);

    MvLauncherChannel channel;
    ASSERT_TRUE(channel.Create(folder.Descriptor(), 4242)) << channel.Error();
    for (const fs::path& fifo : {pipe, event})
    {
        EXPECT_TRUE(S_ISFIFO(ModeOf(fifo))) << fifo;
        // Plain creation with 0600 would leave 0600 & ~0277 = 0400 here.
        EXPECT_EQ(ModeOf(fifo) & 07777, 0600u) << fifo;
        // The read end is held: a non-blocking open for writing succeeds.
        const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        EXPECT_GE(writer, 0) << fifo;
        ::close(writer);
    }
    const int writer = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_EQ(::write(writer, "hi", 2), 2);
    char got[2];
    EXPECT_EQ(::read(channel.Pipe(), got, 2), 2);
    ::close(writer);

    channel.Close();
    EXPECT_FALSE(fs::exists(fs::symlink_status(pipe)));
    EXPECT_FALSE(fs::exists(fs::symlink_status(event)));
}

TEST_F(LauncherFolderTest, ChannelFailsWithoutLeavingAFifoBehind)
{
    MvLauncherFolder folder;
    ASSERT_TRUE(folder.Open((m_root / "private").string()));
    // A folder in the event's place cannot be replaced.
    ASSERT_EQ(::mkdir((m_root / "private" / "launcher_die_event77").c_str(), 0700), 0);
    // The pipe's name is free and the event's is taken, so the failure must also undo the pipe, as
    // the last two checks show.
    MvLauncherChannel channel;
    EXPECT_FALSE(channel.Create(folder.Descriptor(), 77));
    EXPECT_NE(channel.Error().find("launcher_die_event77"), std::string::npos) << channel.Error();
    EXPECT_EQ(channel.Pipe(), -1);
    EXPECT_FALSE(fs::exists(fs::symlink_status(m_root / "private" / "77cout")));
}

}  // namespace
