// The recent-files list: what loads and saves remember, the nine-file
// limit with the newest first, the menu rows and their ids, and the
// "/MRUList" keys read and written, gaps and files that are gone included.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include "ui/controls/MvMenu.h"
#include "ui/widgets/framework/MvConfig.h"
#include "ui/widgets/framework/MvWidgetMediator.h"
#include "ui/widgets/recentfiles/MvMRUListManager.h"

using namespace KelbruEnt::Mien;

namespace
{

class MRUList : public ::testing::Test
{
protected:
    // Load and Save go through the mediator rather than calling the manager, so a test also fails
    // if the manager no longer receives these notifications. The sender may be null because the
    // manager does not read it.
    void Load(const std::string& path) { mediator.OnLoadActor(nullptr, MvString(path.c_str())); }
    void Save(const std::string& path) { mediator.OnSaveActor(nullptr, MvString(path.c_str())); }
    std::vector<std::string> Files() const
    {
        std::vector<std::string> files;
        for (int i = 0; i < manager.GetCount(); ++i)
            files.push_back(manager.GetFile(i).ToStdString());
        return files;
    }
    std::vector<std::pair<int, std::string>> Rows() const
    {
        std::vector<std::pair<int, std::string>> rows;
        for (const MvMenuItem* item : menu.GetItems())
            rows.emplace_back(item->GetId(), item->GetLabel().ToStdString());
        return rows;
    }
    // The config reads the whole text in its constructor, so the stream can be local to this
    // function. It has no file behind it, so nothing a test writes reaches the disk.
    static std::unique_ptr<wxFileConfig> Settings(const char* text)
    {
        wxStringInputStream stream(text);
        return std::make_unique<wxFileConfig>(stream);
    }

    // The mediator stands before the manager because members are built in declaration order and
    // the manager is given its address.
    MvWidgetMediator mediator;
    MvMRUListManager manager{&mediator};
    MvMenu menu;
};

TEST_F(MRUList, TenLoadsLeaveTheNineNewestAsRows5051To5059)
{
    // With the menu set before the loads, the rows are rebuilt after each one. The tenth load
    // pushes out a0, which leaves a9 at index 0 down to a1 at index 8.
    manager.SetMenu(&menu);
    for (int i = 0; i < 10; ++i)
        Load("/actors/a" + std::to_string(i) + ".movara");
    ASSERT_EQ(manager.GetCount(), 9);
    EXPECT_EQ(manager.GetFile(0), "/actors/a9.movara");
    EXPECT_EQ(manager.GetFile(8), "/actors/a1.movara");
    const auto rows = Rows();
    // An assertion that stops the test, since the loop below indexes nine rows. Row i has id 5051
    // + i and shows a(9 - i), so id 5053 is a7.
    ASSERT_EQ(rows.size(), 9u);
    for (int i = 0; i < 9; ++i)
    {
        EXPECT_EQ(rows[static_cast<size_t>(i)].first, 5051 + i);
        EXPECT_EQ(rows[static_cast<size_t>(i)].second, "/actors/a" + std::to_string(9 - i) + ".movara");
    }
    EXPECT_EQ(menu.GetItems()[0]->GetAccelerator(), "") << "no accelerator text";
}

// One notification and whether the list keeps its path; save chooses between the save and the load
// notification.
struct RememberCase
{
    const char* name;
    bool save;
    const char* path;
    bool remembered;
};

TEST_F(MRUList, LoadsRememberActorFilesOnlyAndSavesAlways)
{
    // "/a/movara" has the word as its file name and no extension, so a check on the end of the
    // path alone would wrongly accept it.
    const std::vector<RememberCase> cases = {
        {"actor file", false, "/a/gwen.movara", true},
        {"upper-case extension", false, "/a/GWEN.MOVARA", true},
        {"an imported file", false, "/a/gwen.fbx", false},
        {"no extension", false, "/a/movara", false},
        {"saved under any name", true, "/a/export.txt", true},
    };
    for (const RememberCase& c : cases)
    {
        // A new mediator and manager for each case keep the count at 0 or 1; with a shared list,
        // an earlier case could hide a path that was not remembered.
        MvWidgetMediator own;
        MvMRUListManager list(&own);
        (c.save ? own.OnSaveActor(nullptr, MvString(c.path)) : own.OnLoadActor(nullptr, MvString(c.path)));
        EXPECT_EQ(list.GetCount(), c.remembered ? 1 : 0) << c.name;
    }
}

// The list goes from one, to two and one, to one and two: the third load moves the old entry up
// instead of adding another.
TEST_F(MRUList, TheSameFileTwiceKeepsOneEntryAtTheTop)
{
    Load("/a/one.movara");
    Load("/a/two.movara");
    Load("/a/one.movara");
    EXPECT_EQ(Files(), (std::vector<std::string>{"/a/one.movara", "/a/two.movara"}));
}

TEST_F(MRUList, AGapInTheKeysRestoresTheOthersWithFile0First)
{
    // Reading runs from File8 down to File0 and puts each path on top, so File2 goes in first and
    // File0 ends above it. The missing File1 reads as empty and is skipped, leaving no blank row.
    auto settings = Settings("[MRUList]\nFile0=/a/zero.movara\nFile2=/a/two.movara\n");
    MvConfig config(*settings);
    manager.SetMenu(&menu);
    // This pass goes through the mediator and MvConfig, so it also covers the step from the
    // notification to Serialize, which other tests call directly.
    mediator.OnSerializeConfig(nullptr, &config, true);
    EXPECT_EQ(Files(), (std::vector<std::string>{"/a/zero.movara", "/a/two.movara"}));
    EXPECT_EQ(Rows().size(), 2u);
}

TEST_F(MRUList, SavingWritesTheListAndLeavesOlderKeysBeyondIt)
{
    // File5 lies beyond the two entries written below, so it shows that saving neither clears the
    // group nor deletes keys it does not use. Reading these settings into an empty list would give
    // newer, older, then five.
    auto settings = Settings("[MRUList]\nFile5=/old/five.movara\n");
    Load("/a/older.movara");
    Load("/a/newer.movara");
    manager.Serialize(*settings, false);
    EXPECT_EQ(settings->Read("/MRUList/File0"), "/a/newer.movara");
    EXPECT_EQ(settings->Read("/MRUList/File1"), "/a/older.movara");
    EXPECT_FALSE(settings->HasEntry("/MRUList/File2"));
    EXPECT_EQ(settings->Read("/MRUList/File5"), "/old/five.movara");
}

TEST_F(MRUList, AnEntryWhoseFileIsGoneIsKeptUntilItsLoadFailsThenRemoved)
{
    auto settings = Settings("[MRUList]\nFile0=/nowhere/gone.movara\nFile1=/a/here.movara\n");
    manager.SetMenu(&menu);
    manager.Serialize(*settings, true);
    ASSERT_EQ(manager.GetCount(), 2) << "the list does not look at the disk";
    // The main window maps the row's id to the index and removes the entry
    // when the load fails.
    manager.RemoveFile(5051 - MvMRUListManager::kFirstId);
    EXPECT_EQ(Files(), std::vector<std::string>{"/a/here.movara"});
    // The remaining file moves from id 5052 to 5051, because rows are numbered by their index at
    // each rebuild. An id taken before a removal must not be used after it.
    EXPECT_EQ(Rows(), (std::vector<std::pair<int, std::string>>{{5051, "/a/here.movara"}}));
    // Indexes outside the list are ignored on removal and give an empty string from GetFile.
    manager.RemoveFile(7);
    manager.RemoveFile(-1);
    EXPECT_EQ(manager.GetCount(), 1);
    EXPECT_EQ(manager.GetFile(3), "");
}

TEST_F(MRUList, WithoutAMenuOnlyTheRowsAreMissing)
{
    Load("/a/one.movara");
    EXPECT_EQ(manager.GetCount(), 1);
    manager.SetMenu(&menu);
    EXPECT_EQ(Rows().size(), 1u) << "rows built when the menu comes";
    // A null config must return before the settings are reached; the test passes if this call does
    // not crash.
    mediator.OnSerializeConfig(nullptr, nullptr, true);
}

struct FullPathCase
{
    const char* name;
    bool save;
    const char* path;
    std::vector<std::string> files;  // after "/home/anim/Other.movara" and the working folder's Hello.movara
};

TEST_F(MRUList, PathsAreKeptFullAndAShortNameOfAnEntryMovesItUp)
{
    const std::string cwd = std::filesystem::current_path().string();
    const std::string hello = cwd + "/Hello.movara";
    // The two dot cases depend on the disk: "x/.." is resolved only because x exists, and
    // "gone/.." is kept only because gone does not. Both folders are therefore put in a known
    // state in the working folder first.
    std::filesystem::create_directories(cwd + "/x");
    std::filesystem::remove_all(cwd + "/gone");
    const std::vector<FullPathCase> cases = {
        {"loaded by its name in the working folder", false, "Hello.movara", {hello, "/home/anim/Other.movara"}},
        {"saved by its name", true, "Hello.movara", {hello, "/home/anim/Other.movara"}},
        {"dots after a folder resolved", false, "./x/../Hello.movara", {hello, "/home/anim/Other.movara"}},
        {"dots after a missing folder kept, as the system reads them", false, "./gone/../Hello.movara",
         {cwd + "/gone/../Hello.movara", "/home/anim/Other.movara"}},
        {"another file in a subfolder", true, "sub/New.movara",
         {cwd + "/sub/New.movara", "/home/anim/Other.movara", hello}},
        {"a full path stays as given", false, "/home/anim/Other.movara", {"/home/anim/Other.movara", hello}},
    };
    for (const FullPathCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        MvWidgetMediator own;
        MvMRUListManager list(&own);
        MvMenu rows;
        list.SetMenu(&rows);
        // Each case starts with Other on top and Hello below. Naming Hello again swaps the two, a
        // new file makes three entries, and naming Other leaves the order as it was.
        own.OnLoadActor(nullptr, MvString(hello.c_str()));
        own.OnLoadActor(nullptr, MvString("/home/anim/Other.movara"));
        (c.save ? own.OnSaveActor(nullptr, MvString(c.path)) : own.OnLoadActor(nullptr, MvString(c.path)));
        std::vector<std::string> files;
        for (int i = 0; i < list.GetCount(); ++i)
            files.push_back(list.GetFile(i).ToStdString());
        EXPECT_EQ(files, c.files);
        ASSERT_FALSE(rows.GetItems().IsEmpty());
        EXPECT_EQ(rows.GetItems()[0]->GetLabel().ToStdString(), c.files.front()) << "the row shows the full path";
    }
}

}  // namespace
