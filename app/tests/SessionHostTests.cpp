// The program's session host: batch mode and the muted console, progress as
// console lines, the console variables it reads, the Python hooks without
// an interpreter, and the analysis actor names a configuration may pick.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/pipeline/MvAnalysisEntryPoints.h"
#include "app/MvStudioApp.h"
#include "app/MvStudioOptions.h"
#include "app/MvAnalysisActorNames.h"
#include "app/MvStudioAudioPreload.h"
#include "app/MvStudioSessionHost.h"
#include "app/tests/MvTempFolder.h"
#include "console/MvConsole.h"
#include "console/MvConsoleVariable.h"
#include "console/testing/MvScopedConsoleEngine.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;

namespace {

class SessionHostTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = MvStudioApp::GetCommandLineState();
        MvVM::Startup();
        engine.view.messages.clear();
    }
    void TearDown() override { MvStudioApp::GetCommandLineState() = saved; }
    std::vector<std::string> Texts() const { return engine.view.Texts(); }

    MvCommandLineState saved;
    MvTesting::MvScopedConsoleEngine engine;
    MvStudioSessionHost host;
};

TEST_F(SessionHostTest, BatchModeMutesTheConsoleOnlyInCommandLineMode)
{
    for (const bool commandLine : {true, false})
    {
        MvStudioApp::GetCommandLineState().commandLineMode = commandLine;
        host.SetBatchMode(true);
        EXPECT_TRUE(host.IsBatchAnalysisRunning());
        EXPECT_TRUE(MvStudioApp::IsBatchMode());
        EXPECT_EQ(MvConsole::Instance()->IsMuted(), commandLine);
        host.SetBatchMode(false);
        EXPECT_FALSE(host.IsBatchAnalysisRunning());
        EXPECT_FALSE(MvStudioApp::IsBatchMode());
        EXPECT_FALSE(MvConsole::Instance()->IsMuted());
    }
}

TEST_F(SessionHostTest, ProgressBecomesOneConsoleLinePerTenth)
{
    host.OpenProgress(MvString("Batch processing..."));
    host.SetProgressMessage(MvString("Working..."));
    for (const float fraction : {0.01f, 0.05f, 0.5f, 0.55f, 1.0f, 1.0f})
        host.SetProgress(fraction);
    host.CloseProgress();
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Batch processing...", "Working...", "Batch processing... 0%",
                                                 "Batch processing... 50%", "Batch processing... 100%"}));
}

TEST_F(SessionHostTest, ConsoleVariablesAndFoldersReachTheSession)
{
    EXPECT_FALSE(host.IsUnattended());
    MvVM::FindConsoleVariable(MvString("g_unattended"))->SetString(MvString("1"));
    EXPECT_TRUE(host.IsUnattended());
    EXPECT_EQ(host.GetDefaultAnalysisActor(), MvString("Default"));
    host.SetLastAudioFolder(MvString("/voice/act1"));
    EXPECT_EQ(MvStudioOptions::GetAudioDirectory(), "/voice/act1");

    // Without an interpreter nobody listens: path and text stay.
    MvString path("/voice/line.txt");
    EXPECT_EQ(host.PreloadText(MvString("/voice/line.txt"), MvString("USEnglish"), path), MvSessionHost::PTA_NotConnected);
    MvWString text(u"hello");
    EXPECT_EQ(host.PreprocessAnalysisText(text, MvString("USEnglish")), MvSessionHost::PTA_NotConnected);
    EXPECT_TRUE(text == MvWString(u"hello"));
}

// Each dialog's last folder is its own: the XML import, the animation-set
// and the audio folders never overwrite one another.
TEST_F(SessionHostTest, LastFoldersOfImportAnimationSetAndAudioAreKeptApart)
{
    struct Row
    {
        void (MvStudioSessionHost::*set)(const MvString&);
        const char* folder;
    };
    const Row rows[] = {
        {&MvStudioSessionHost::SetLastImportFolder, "/rigs/xml"},
        {&MvStudioSessionHost::SetLastAnimSetFolder, "/sets/mouth"},
        {&MvStudioSessionHost::SetLastAudioFolder, "/voice/act2"},
    };
    for (const Row& row : rows)
        (host.*row.set)(MvString(row.folder));
    EXPECT_EQ(MvStudioOptions::GetImportDirectory(), "/rigs/xml");
    EXPECT_EQ(MvStudioOptions::GetAnimsetDirectory(), "/sets/mouth");
    EXPECT_EQ(MvStudioOptions::GetAudioDirectory(), "/voice/act2");

    // A later import replaces only its own folder; the root stays whole.
    host.SetLastImportFolder(MvString("/"));
    EXPECT_EQ(MvStudioOptions::GetImportDirectory(), "/");
    EXPECT_EQ(MvStudioOptions::GetAnimsetDirectory(), "/sets/mouth");
}

TEST(AnalysisActorNames, ActorFilesBelowEveryFolderHiddenOnesIncludedLinksNotFollowed)
{
    MvTempFolder folder;
    folder.Write("program/Analysis Actors/Default.movara", "x");
    folder.Write("program/Analysis Actors/notes.txt", "x");
    folder.Write("program/Analysis Actors/.team/Gruff.movara", "x");
    folder.Write("user/Analysis Actors/deep/er/Calm.movara", "x");
    const std::string user = folder.Path() + "user/Analysis Actors/";
    ASSERT_EQ(::symlink(user.c_str(), (user + "loop").c_str()), 0);

    const MvArray<MvString> found = MvFindAnalysisActorNames(
        {folder.Path() + "program/Analysis Actors/", user, folder.Path() + "missing/"});
    std::vector<std::string> names;
    for (const MvString& name : found)
        names.emplace_back(name.GetData());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Calm", "Default", "Gruff"}));
}

// A dropped audio file is analysed in the host's default language, which
// must be one the host lists; the lists come from the analysis library
// itself, with no session or analysis widget to ask.
TEST_F(SessionHostTest, DefaultAnalysisLanguageIsOneTheLibraryOffers)
{
    MvAnalysisShutdown();
    EXPECT_EQ(host.GetAnalysisConfigNames().analysisLanguages.Length(), 0u);
    // Nothing to offer: the option stands and the session names it.
    EXPECT_EQ(host.GetDefaultAnalysisLanguage(), MvString("USEnglish"));

    ASSERT_EQ(MvAnalysisStartup(MvWString(u"" MV_ANALYSIS_DATA_FILE)), MAE_NoError);
    const MvStudioAnalysisConfigNames names = host.GetAnalysisConfigNames();
    EXPECT_GE(names.analysisLanguages.Find(MvString("USEnglish")), 0);
    EXPECT_EQ(host.GetDefaultAnalysisLanguage(), MvString("USEnglish"));
    EXPECT_GE(names.analysisActors.Find(MvString("<None>")), 0);
    MvAnalysisShutdown();
}

}  // namespace
