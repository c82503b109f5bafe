// Plug-in logs, plain and shown by installed views, and the 3D engine's
// resource paths.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/MvProductInfo.h"
#include "app/MvStudioApp.h"
#include "app/tests/MvTempFolder.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;

namespace {

// Reads through a stream of its own, so a test sees what has reached the disk while the log object
// still exists. A missing file gives empty text.
std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The application's state is static, so each test points it at two fresh folders of its own.
// InitRun has to come first: CreateUserFolders makes the tree, the Logs folder included, below the
// documents path that InitRun was given.
class AppFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MvStudioApp::InitRun(program.Path(), documents.Path());
        MvStudioApp::CreateUserFolders();
    }
    MvTempFolder program;
    MvTempFolder documents;
};

TEST_F(AppFolders, PluginLogsAreOnePerNameAndWriteTheirRunFile)
{
    MvPluginLog* log = MvStudioApp::CreatePluginLog("MyTool", false);
    ASSERT_NE(log, nullptr);
    // The name alone decides which log is returned; the different timestamps flag does not make a
    // second one.
    EXPECT_EQ(MvStudioApp::CreatePluginLog("MyTool", true), log);
    EXPECT_EQ(log->GetPath(), MvStudioApp::GetLogsDirectory() + MvStudioApp::GetSessionFileName("MyTool-log.txt"));
    log->Log("first");
    log->Log("second");
    // Checked while the log is still alive, so each Log call must have put its line in the file by
    // its return.
    EXPECT_EQ(ReadAll(log->GetPath()), "first\nsecond\n");

    MvPluginLog* stamped = MvStudioApp::CreatePluginLog("Stamped", true);
    stamped->Log("line");
    const std::string text = ReadAll(stamped->GetPath());
    // hh:mm:ss: line
    ASSERT_EQ(text.size(), 15u);
    // Eight characters of time, two for ": " and five for "line\n" make the 15. The characters at
    // 2 and 5 and the rest from 8 on join to "::: line\n"; the digits are left out because they
    // depend on the clock.
    EXPECT_EQ(text.substr(2, 1) + text.substr(5, 1) + text.substr(8), "::: line\n");

    // Ids outlive their logs without reaching another one.
    const uint64_t id = MvStudioApp::GetPluginLogId(log);
    ASSERT_NE(id, 0u);
    EXPECT_EQ(MvStudioApp::FindPluginLog(id), log);
    EXPECT_TRUE(MvStudioApp::DestroyPluginLog(log));
    // The pointer's log is already gone here. The call has to answer false for a log it no longer
    // holds.
    EXPECT_FALSE(MvStudioApp::DestroyPluginLog(log));
    EXPECT_EQ(MvStudioApp::FindPluginLog(id), nullptr);
    MvPluginLog* again = MvStudioApp::CreatePluginLog("MyTool", false);
    EXPECT_NE(MvStudioApp::GetPluginLogId(again), id);
    // The file keeps what the destroyed log wrote.
    again->Log("third");
    // The same name in the same run leads to the same file, so a new log must append. Opening it
    // truncated would leave only "third".
    EXPECT_EQ(ReadAll(again->GetPath()), "first\nsecond\nthird\n");
    EXPECT_TRUE(MvStudioApp::DestroyPluginLog(again));
    EXPECT_TRUE(MvStudioApp::DestroyPluginLog(stamped));
}

// A plug-in log's name in the Logs folder is known beforehand: a link
// planted there is not written through, and the file it names stays.
TEST_F(AppFolders, APluginLogDoesNotWriteThroughALinkAtItsName)
{
    const std::string victim = documents.Write("private.txt", "private\n");
    // The path can be asked for before any log of that name exists, which lets the link be planted
    // first.
    const std::string path = MvStudioApp::GetPluginLogPath("Linked");
    std::filesystem::create_symlink(victim, path);
    MvPluginLog* log = MvStudioApp::CreatePluginLog("Linked", false);
    // The caller still gets a log object although nothing may be written at its path, so Log can
    // be called without a special case.
    ASSERT_NE(log, nullptr);
    log->Log("line");
    EXPECT_EQ(ReadAll(victim), "private\n");
    EXPECT_TRUE(std::filesystem::is_symlink(path));
    EXPECT_TRUE(MvStudioApp::DestroyPluginLog(log));
    // A new one is the user's alone.
    MvPluginLog* fresh = MvStudioApp::CreatePluginLog("Fresh", false);
    fresh->Log("line");
    // The mask keeps the nine read, write and execute bits, so the comparison asks for exactly
    // 0600 and disregards the set-id and sticky bits.
    EXPECT_EQ(std::filesystem::status(fresh->GetPath()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_TRUE(MvStudioApp::DestroyPluginLog(fresh));
}

// Views that make plain logs of their own and count what they are given back;
// one name they cannot show.
class CountingViews : public MvPluginLogViews
{
public:
    // The views own what they make: `made` keeps each log alive until the views go, and the
    // application gets a plain pointer. Null for "unshown" stands for a view that cannot be made.
    MvPluginLog* CreatePluginLog(const std::string& name, bool timestamps) override
    {
        if (name == "unshown")
            return nullptr;
        made.push_back(std::make_unique<MvPluginLog>(name, MvStudioApp::GetPluginLogPath(name), timestamps));
        return made.back().get();
    }
    // Only notes the pointer. The log stays in `made`, so the test can still compare it
    // afterwards.
    void DestroyPluginLog(MvPluginLog* log) override { destroyed.push_back(log); }
    std::vector<std::unique_ptr<MvPluginLog>> made;
    std::vector<MvPluginLog*> destroyed;
};

TEST_F(AppFolders, InstalledViewsMakeAndTakeBackTheirLogsAndAreForgottenWhenTheyGo)
{
    MvPluginLog* plain = MvStudioApp::CreatePluginLog("Before", false);
    CountingViews views;
    // The application now holds the address of a local object, so the views must be uninstalled
    // before this test returns.
    MvStudioApp::SetPluginLogViews(&views);
    MvPluginLog* shown = MvStudioApp::CreatePluginLog("Shown", false);
    ASSERT_EQ(views.made.size(), 1u);
    EXPECT_EQ(shown, views.made[0].get());
    EXPECT_EQ(MvStudioApp::CreatePluginLog("Shown", true), shown) << "one per name";
    // A plain log made before the views came is found by its name and is not made again as a shown
    // one.
    EXPECT_EQ(MvStudioApp::CreatePluginLog("Before", false), plain);
    // A name the views cannot show still gets its file.
    MvPluginLog* unshown = MvStudioApp::CreatePluginLog("unshown", false);
    ASSERT_NE(unshown, nullptr);
    // Still one: neither the repeated names nor the refused one led the views to make another log.
    EXPECT_EQ(views.made.size(), 1u);

    EXPECT_TRUE(MvStudioApp::DestroyPluginLog(shown));
    EXPECT_EQ(views.destroyed, (std::vector<MvPluginLog*>{shown}));
    MvPluginLog* second = MvStudioApp::CreatePluginLog("Second", false);
    const uint64_t secondId = MvStudioApp::GetPluginLogId(second);
    // The views go (their windows with them): their logs are forgotten, not
    // handed back; the plain ones stay.
    MvStudioApp::SetPluginLogViews(nullptr);
    // The one entry is "Shown" from the explicit destroy above; "Second" was not added to it.
    EXPECT_EQ(views.destroyed.size(), 1u);
    // Looked up by the id taken beforehand, because the log itself is to be forgotten once the
    // views are gone.
    EXPECT_EQ(MvStudioApp::FindPluginLog(secondId), nullptr);
    EXPECT_EQ(MvStudioApp::FindPluginLog(MvStudioApp::GetPluginLogId(plain)), plain);
    // The views refused this one, so it was a plain log all along and outlives their removal.
    EXPECT_TRUE(MvStudioApp::DestroyPluginLog(unshown));
    EXPECT_TRUE(MvStudioApp::DestroyPluginLog(plain));
}

TEST_F(AppFolders, APluginLogsNameNeverLeadsOutOfTheLogsFolder)
{
    // The names mix parent steps, both kinds of slash, a name that is nothing but dots, and
    // control characters. With the tab simply dropped, the last one would turn into "..".
    for (const char* name : {"../../escaped", "..\\up", "a/b", "..", "line\nbreak/../\x1b[2J", "\t.."})
    {
        SCOPED_TRACE(name);
        MvPluginLog* log = MvStudioApp::CreatePluginLog(name, false);
        ASSERT_NE(log, nullptr);
        log->Log("line");
        // Normalising resolves ".." in the text alone, without looking at the disk, so a path that
        // climbed out would show another parent folder.
        const std::filesystem::path path = std::filesystem::path(log->GetPath()).lexically_normal();
        // "Logs/" with its separator: the folder is the part before it.
        EXPECT_EQ(path.parent_path(),
                  std::filesystem::path(MvStudioApp::GetLogsDirectory() + "x").lexically_normal().parent_path());
        // The exact text also asks for a file per name: logs append, so two names sharing one file
        // would show two lines.
        EXPECT_EQ(ReadAll(log->GetPath()), "line\n");
        // No control character reaches the file name.
        const std::string file = path.filename().string();
        // Taking the byte as unsigned char keeps bytes from 0x80 up from turning negative and
        // counting as control characters.
        EXPECT_EQ(std::count_if(file.begin(), file.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; }), 0);
        EXPECT_TRUE(MvStudioApp::DestroyPluginLog(log));
    }
}

TEST_F(AppFolders, OgreSearchPathsListProgramThenUserTreesThenTheClientspec)
{
    std::filesystem::create_directories(program.Path() + "Ogre/Resources/Meshes/.hidden");
    const std::string user = MvStudioApp::GetUserDirectory();
    {
        // The inner block closes the stream, so the whole file is on disk before LoadClientSpec
        // reads it.
        std::ofstream clientspec(user + "movara.clientspec");
        // The ogre value has blanks round its entries, a doubled slash and one folder written in
        // two ways, so the list must be trimmed and normalised before repeats can be dropped.
        clientspec << "root = " << program.Path() << "\nogre = /extra/a; /extra//a/ ;/extra/b\n";
    }
    MvStudioApp::LoadClientSpec();
    const std::vector<std::string>& paths = MvStudioApp::GetOgreSearchPaths();
    const std::string appResources = program.Path() + "Ogre/Resources/";
    const std::string userResources = user + "Ogre/Resources/";
    ASSERT_GE(paths.size(), 4u);
    // A folder comes before the folders inside it, and the program's tree before the user's. A
    // name starting with a dot is listed like the others.
    EXPECT_EQ(paths[0], appResources);
    EXPECT_EQ(paths[1], appResources + "Meshes/");
    EXPECT_EQ(paths[2], appResources + "Meshes/.hidden/");
    EXPECT_EQ(paths[3], userResources);
    // The user's tree is made with its standard folders, all listed.
    for (const char* folder : {"Fonts/", "Materials/Programs/", "Meshes/Skeletons/", "Scenes/"})
        EXPECT_NE(std::find(paths.begin(), paths.end(), userResources + folder), paths.end()) << folder;
    // "/extra/a" and "/extra//a/" both become "/extra/a/", so three entries give two paths, each
    // ending in a slash and placed after both trees.
    EXPECT_EQ(std::vector<std::string>(paths.end() - 2, paths.end()),
              (std::vector<std::string>{"/extra/a/", "/extra/b/"}));
    // Rebuilt, not appended to, on every call.
    const size_t count = paths.size();
    // The earlier count was copied out first, because `paths` may refer to the very list this call
    // rebuilds.
    EXPECT_EQ(MvStudioApp::GetOgreSearchPaths().size(), count);
}

}  // namespace

#include "runtime/sdk/MvSDK.h"
#include "session/MvSessionNotifications.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

namespace {

// Counts the start-up announcements it is forwarded.
struct StartupListener : MvSessionNotifications
{
    void OnAppStartup(MvNotificationSender sender) override
    {
        EXPECT_EQ(sender, nullptr);
        ++startups;
    }
    int startups = 0;
};

// Every widget hears that the studio has started, autoexec or not.
TEST_F(AppFolders, StartupActionsAnnounceTheStartToTheWidgets)
{
    MvSDKStartup(nullptr, 0);
    {
        // The inner block ends the session and its listener before the SDK they run on is shut
        // down.
        MvStudioSession session;
        StartupListener widgets;
        session.SetForwarder(&widgets);
        // RunStartupActions takes no session argument, so the proxy has to know this one before
        // the call.
        MvSessionProxy::SetSession(&session);
        MvCommandLineState& state = MvStudioApp::GetCommandLineState();
        // `state` refers to the application's own options. They are copied here and put back after
        // the call, so later tests in this process do not run with autoexec switched off.
        const MvCommandLineState saved = state;
        state.autoexecEnabled = false;
        MvStudioApp::RunStartupActions();
        state = saved;
        // Cleared before the session leaves its scope; the proxy would otherwise keep a pointer to
        // a destroyed object.
        MvSessionProxy::SetSession(nullptr);
        EXPECT_EQ(widgets.startups, 1);
    }
    MvSDKShutdown();
}

// Each 3D folder named below "Ogre/Resources" on both sides. The queries
// make nothing: the user's tree is made once, with the user folder's.
TEST(AppOgreFolders, QueriesNameTheFoldersWhichTheStartUpTreeHolds)
{
    // Pairs the program's query with the user's one for the same folder. `below` is the tail that
    // both must add to "Ogre/Resources/", empty for that folder itself.
    struct Row
    {
        std::string (*app)();
        std::string (*user)();
        std::string below;
    };
    const Row rows[] = {
        {&MvStudioApp::GetAppOgreResourcesDirectory, &MvStudioApp::GetUserOgreResourcesDirectory, ""},
        {&MvStudioApp::GetAppOgreFontsDirectory, &MvStudioApp::GetUserOgreFontsDirectory, "Fonts/"},
        {&MvStudioApp::GetAppOgreMaterialProgramsDirectory, &MvStudioApp::GetUserOgreMaterialProgramsDirectory,
         "Materials/Programs/"},
        {&MvStudioApp::GetAppOgreMaterialScriptsDirectory, &MvStudioApp::GetUserOgreMaterialScriptsDirectory,
         "Materials/Scripts/"},
        {&MvStudioApp::GetAppOgreMaterialTexturesDirectory, &MvStudioApp::GetUserOgreMaterialTexturesDirectory,
         "Materials/Textures/"},
        {&MvStudioApp::GetAppOgreMeshesDirectory, &MvStudioApp::GetUserOgreMeshesDirectory, "Meshes/"},
        {&MvStudioApp::GetAppOgreSkeletonsDirectory, &MvStudioApp::GetUserOgreSkeletonsDirectory,
         "Meshes/Skeletons/"},
        {&MvStudioApp::GetAppOgreScenesDirectory, &MvStudioApp::GetUserOgreScenesDirectory, "Scenes/"},
    };
    MvTempFolder program;
    MvTempFolder documents;
    // The documents path names a folder that does not exist yet. Had one of the queries below made
    // a folder under it, "Documents" would be there at the check before CreateUserFolders.
    MvStudioApp::InitRun(program.Path(), documents.Path() + "Documents/");
    const std::string user = MvStudioApp::GetUserDirectory();
    EXPECT_EQ(user, documents.Path() + "Documents/" + MvGetProductName() + "/");
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.below);
        EXPECT_EQ(row.app(), program.Path() + "Ogre/Resources/" + row.below);
        EXPECT_EQ(row.user(), user + "Ogre/Resources/" + row.below);
    }
    // rfind with position 0 can match only at the very start, so 0 means that the path begins with
    // the user folder.
    for (const auto query : {&MvStudioApp::GetSettingsDirectory, &MvStudioApp::GetLogsDirectory,
                             &MvStudioApp::GetCrashReportsDirectory, &MvStudioApp::GetUserScriptsDirectory})
        EXPECT_EQ(query().rfind(user, 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(documents.Path() + "Documents")) << "a query makes nothing";

    MvStudioApp::CreateUserFolders();
    for (const Row& row : rows)
        EXPECT_TRUE(std::filesystem::is_directory(row.user())) << row.below;
    for (const auto query : {&MvStudioApp::GetSettingsDirectory, &MvStudioApp::GetLogsDirectory,
                             &MvStudioApp::GetCrashReportsDirectory, &MvStudioApp::GetUserScriptsDirectory})
        EXPECT_TRUE(std::filesystem::is_directory(query())) << query();
    for (const char* level : {"Templates/", "Themes/", "Analysis Actors/", "Analysis Languages/"})
        EXPECT_TRUE(std::filesystem::is_directory(user + level)) << level;
    // The program side is only named, never made.
    EXPECT_FALSE(std::filesystem::exists(program.Path() + "Ogre"));
}

}  // namespace
