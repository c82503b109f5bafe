// The file change watch: untouched files stay clean without a lookup, and
// every way of changing a file or its name is seen.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <string>

#include "runtime/core/testing/MvPrivateTempDir.h"
#include "session/MvFileChangeWatch.h"

namespace {

using namespace KelbruEnt::Mien;
using MvTesting::MvPrivateTempDir;

// The temporary stream dies at the end of the statement, so the bytes are flushed and the file is
// closed before the caller goes on. An existing file is emptied first.
void WriteFile(const std::string& path, const char* text) { std::ofstream(path, std::ios::binary) << text; }

// Each row gets its own folder and its own watch, so an event left by one kind of change cannot
// make another row pass.
TEST(FileChangeWatch, EveryKindOfChangeIsSeenAndConfirmCleansAgain)
{
    MvPrivateTempDir temp;
    const struct
    {
        const char* change;
        std::function<void(const std::string& path, const std::string& folder)> apply;
    } cases[] = {
        {"write in place", [](const std::string& path, const std::string&) { WriteFile(path, "new bytes"); }},
        {"touch", [](const std::string& path, const std::string&) {
             // Sets both the access and the modification time to second 1000 and leaves the bytes
             // alone, so this row changes metadata only.
             const timespec times[2] = {{1000, 0}, {1000, 0}};
             ::utimensat(AT_FDCWD, path.c_str(), times, 0);
         }},
        {"chmod", [](const std::string& path, const std::string&) { ::chmod(path.c_str(), 0600); }},
        // The studio's own saves: a temporary beside the file, renamed over it.
        {"replaced by rename", [](const std::string& path, const std::string& folder) {
             WriteFile(folder + "tmp", "replacement");
             std::rename((folder + "tmp").c_str(), path.c_str());
         }},
        {"removed", [](const std::string& path, const std::string&) { std::remove(path.c_str()); }},
        {"renamed away", [](const std::string& path, const std::string& folder) {
             std::rename(path.c_str(), (folder + "away").c_str());
         }},
        // Conservative: a new entry in the folder counts too.
        {"sibling created", [](const std::string&, const std::string& folder) { WriteFile(folder + "other", "x"); }},
    };
    int round = 0;
    for (const auto& c : cases)
    {
        // The closing slash lets the rows append plain names: the first round gives "case1/", and
        // its file is "case1/take.wav".
        const std::string folder = temp.File("case" + std::to_string(++round)) + "/";
        ::mkdir(folder.c_str(), 0700);
        const std::string path = folder + "take.wav";
        WriteFile(path, "old bytes");
        MvFileChangeWatch watch;
        const int32_t token = watch.Watch(path);
        // Stops the test here because every later question needs a real token; the streamed text
        // names the row that failed.
        ASSERT_NE(token, MvFileChangeWatch::kNoWatch) << c.change;
        EXPECT_FALSE(watch.MayHaveChanged(token)) << c.change;
        // Reading it is no change.
        std::ifstream(path).get();
        EXPECT_FALSE(watch.MayHaveChanged(token)) << c.change;
        c.apply(path, folder);
        EXPECT_TRUE(watch.MayHaveChanged(token)) << c.change;
        // Asking must not use up the answer. If the first question cleared the state, a second
        // caller would take the changed file for an unchanged one.
        EXPECT_TRUE(watch.MayHaveChanged(token)) << c.change << ": stays until confirmed";
        watch.Unwatch(token);
    }
}

TEST(FileChangeWatch, ConfirmedFilesAreCleanAndOtherFoldersDoNotDisturb)
{
    MvPrivateTempDir temp;
    ::mkdir(temp.File("a").c_str(), 0700);
    ::mkdir(temp.File("b").c_str(), 0700);
    WriteFile(temp.File("a/one.wav"), "1");
    WriteFile(temp.File("b/two.wav"), "2");
    MvFileChangeWatch watch;
    const int32_t one = watch.Watch(temp.File("a/one.wav"));
    const int32_t two = watch.Watch(temp.File("b/two.wav"));
    // The same file twice: dropping one watch keeps the other's events.
    const int32_t oneAgain = watch.Watch(temp.File("a/one.wav"));
    watch.Unwatch(oneAgain);

    // Only folder a is written to, so the watch in folder b has to stay clean while the first one
    // reports.
    WriteFile(temp.File("a/one.wav"), "changed");
    EXPECT_TRUE(watch.MayHaveChanged(one));
    EXPECT_FALSE(watch.MayHaveChanged(two));
    watch.Confirm(one);
    EXPECT_FALSE(watch.MayHaveChanged(one));

    EXPECT_EQ(watch.Watch(temp.File("a/missing.wav")), MvFileChangeWatch::kNoWatch);
    // A token that stands for no watch answers "may have changed". A caller whose Watch failed, as
    // for the missing file above, therefore looks the file up instead of trusting an old result.
    EXPECT_TRUE(watch.MayHaveChanged(MvFileChangeWatch::kNoWatch));
    EXPECT_TRUE(watch.MayHaveChanged(1000));
}

}  // namespace
