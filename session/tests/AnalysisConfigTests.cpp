// Analysis configuration files: the parse of one file with its messages,
// the merge order of the candidates on a path, and the run's cache.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "console/testing/MvScopedConsoleEngine.h"
#include "runtime/core/testing/MvPrivateTempDir.h"
#include "session/MvStudioAnalysisConfig.h"
#include "session/MvStudioAnalysisConfigCache.h"

namespace {

using namespace KelbruEnt::Mien;
using MvTesting::MvPrivateTempDir;
using MvTesting::MvScopedConsoleEngine;

// The values a file may name for its actor and language. A value outside these lists is reported
// and dropped, so the tests can use "Nobody" and "Klingon" as bad ones.
MvStudioAnalysisConfigNames Names()
{
    MvStudioAnalysisConfigNames names;
    names.analysisActors.PushBack(MvString("Default"));
    names.analysisActors.PushBack(MvString("<None>"));
    names.analysisLanguages.PushBack(MvString("USEnglish"));
    return names;
}

// Each test gets a new fixture, so the captured messages start empty and a test can compare the
// complete list.
class AnalysisConfigTest : public ::testing::Test
{
protected:
    std::vector<std::string> Texts() const { return engine.view.Texts(); }
    bool HasLine(const std::string& line) const
    {
        const auto texts = Texts();
        return std::find(texts.begin(), texts.end(), line) != texts.end();
    }
    // Makes the missing parent folders too and returns the path as it was given. Callers pass a
    // trailing slash because they append file names to the result directly.
    std::string Folder(const std::string& relative) const
    {
        const std::string path = temp.File(relative);
        std::filesystem::create_directories(path);
        return path;
    }

    MvScopedConsoleEngine engine;
    MvPrivateTempDir temp;
};

TEST_F(AnalysisConfigTest, ParseKeepsValidLinesAndReportsEveryBadOneWithItsText)
{
    // Names match in any case, and "TRUE" is kept as "true" with its carriage return gone. The bad
    // "yes" does not disturb the "true" before it, the text from "#" on is cut from the group, and
    // the second audiomin replaces the first, giving 0.2.
    const std::string path = temp.Write("take.mvanalysis-config",
                                        "DetectSpeech: TRUE\r\n"
                                        "detectspeech: yes\n"
                                        "group: Phrases # chapter one\n"
                                        "# only a comment\n"
                                        "   \n"
                                        ":\n"
                                        ":value\n"
                                        "name:\n"
                                        "AnalysisActor: Nobody\n"
                                        "analysislanguage: Klingon\n"
                                        "Volume: 11\n"
                                        "audiomin: 0.1\n"
                                        "audiomin: 0.2\n"
                                        "analysisactor: Default\n");
    MvStudioAnalysisConfig* config = MvStudioAnalysisConfig::ParseFile(MvString(path.c_str()), Names());
    ASSERT_NE(config, nullptr);
    EXPECT_STREQ(config->detectSpeech.GetData(), "true");
    EXPECT_STREQ(config->group.GetData(), "Phrases");
    EXPECT_STREQ(config->audioMin.GetData(), "0.2");
    EXPECT_STREQ(config->analysisActor.GetData(), "Default");
    EXPECT_EQ(config->analysisLanguage.Length(), 0u);
    // The caller owns the parsed configuration.
    delete config;

    // The whole list is compared, so silence counts as well: the comment, the blank line, the lone
    // ":" and the repeated audiomin give no message. A parameter is named as the file spells it,
    // hence "AnalysisActor" beside "analysislanguage".
    const std::vector<std::string> expected = {
        "Parsing analysis config file " + path + "...",
        "Invalid value for parameter detectspeech: expected true or false but got yes",
        "Invalid syntax (expected name:value) in " + path + ": :value",
        "Invalid syntax (expected name:value) in " + path + ": name:",
        "Invalid value for parameter AnalysisActor: expected valid analysis actor file name but got Nobody",
        "Invalid value for parameter analysislanguage: expected valid analysis langauge name but got Klingon",
        "Invalid analysis config paramter: Volume",
        "Loaded analysis config paramters from " + path,
    };
    EXPECT_EQ(Texts(), expected);
}

TEST_F(AnalysisConfigTest, FileWithoutValidLinesIsNullAndParsedOncePerRun)
{
    const std::string folder = Folder("voice/");
    temp.Write("voice/.mvanalysis-config", "# nothing but comments\n\n");
    MvStudioAnalysisConfigCache cache(Names());
    MvStudioAnalysisConfig derived;
    cache.Derive(MvString((folder + "a.wav").c_str()), derived);
    // The first count depends on how deep the temporary folder lies, since each folder above the
    // audio adds a candidate; only the growth after it can be checked.
    const uint32_t parses = cache.GetParseCount();
    cache.Derive(MvString((folder + "b.wav").c_str()), derived);
    EXPECT_FALSE(derived.HasSettings());
    // Only b's own candidate is new.
    EXPECT_EQ(cache.GetParseCount(), parses + 1);
    // One message for two derivations shows that a file without settings is remembered as well,
    // not parsed again for the next audio file.
    const auto texts = Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "No valid parameters found in " + folder + ".mvanalysis-config"),
              1);
}

TEST_F(AnalysisConfigTest, CandidatesRunFromTheRootDownToTheAudioFileItself)
{
    // One candidate for each folder from the root down, then the audio file's own with its
    // extension replaced. The order matters because later candidates override earlier ones.
    const MvArray<MvString> candidates = MvStudioAnalysisConfigCache::GetCandidates(MvString("/a/b/take1.wav"));
    std::vector<std::string> texts;
    for (const MvString& candidate : candidates)
        texts.push_back(candidate.GetData());
    EXPECT_EQ(texts, (std::vector<std::string>{"/.mvanalysis-config", "/a/.mvanalysis-config",
                                               "/a/b/.mvanalysis-config", "/a/b/take1.mvanalysis-config"}));

    // A relative audio path never yields a relative candidate.
    for (const MvString& candidate : MvStudioAnalysisConfigCache::GetCandidates(MvString("x/take.wav")))
        EXPECT_EQ(candidate[0], '/') << candidate.GetData();
}

TEST_F(AnalysisConfigTest, LaterFilesOverrideEarlierOnesAndOverriddenSourcesStayListed)
{
    const std::string folder = Folder("a/b/");
    // Each setting is merged by itself: the innermost file turns ignore from true to false but
    // says nothing of the group, which therefore stays "Inner" from the folder above it.
    const std::string outer = temp.Write("a/.mvanalysis-config", "ignore: true\ngroup: Outer\n");
    const std::string inner = temp.Write("a/b/.mvanalysis-config", "group: Inner\n");
    const std::string own = temp.Write("a/b/take1.mvanalysis-config", "ignore: false\n");
    MvStudioAnalysisConfigCache cache(Names());
    MvStudioAnalysisConfig derived;
    cache.Derive(MvString((folder + "take1.wav").c_str()), derived);
    EXPECT_STREQ(derived.ignore.GetData(), "false");
    EXPECT_STREQ(derived.group.GetData(), "Inner");
    ASSERT_EQ(derived.sourceFiles.Length(), 3u);
    EXPECT_EQ(derived.sourceFiles[0], MvString(outer.c_str()));
    EXPECT_EQ(derived.sourceFiles[2], MvString(own.c_str()));

    // Drops the messages of the parsing, so that the list below holds the printed lines alone.
    engine.view.messages.clear();
    derived.Print();
    // The outer file is still listed although both of its settings were overridden.
    const std::vector<std::string> expected = {
        "Using the following derived analysis config setting(s):",
        "Ignore: false",
        "Group: Inner",
        "These settings were derived from the following .mvanalysis-config file(s):",
        outer,
        inner,
        own,
    };
    EXPECT_EQ(Texts(), expected);
}

TEST_F(AnalysisConfigTest, FileOfAnotherUserIsIgnoredAndSaidSo)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "changing a file's owner needs root";
    const std::string path = temp.Write("planted.mvanalysis-config", "group: Planted\n");
    // An assertion that ends the test, because a file that kept its owner would be parsed normally
    // and the checks below would mean nothing.
    ASSERT_EQ(::chown(path.c_str(), 12345, 12345), 0);
    EXPECT_EQ(MvStudioAnalysisConfig::ParseFile(MvString(path.c_str()), Names()), nullptr);
    EXPECT_TRUE(HasLine("Ignoring analysis config file " + path + ": it is owned by another user."));
    // The owner is checked before the parsing is announced.
    EXPECT_FALSE(HasLine("Parsing analysis config file " + path + "..."));
}

TEST_F(AnalysisConfigTest, MissingFileIsNullWithoutAMessage)
{
    EXPECT_EQ(MvStudioAnalysisConfig::ParseFile(MvString(temp.File("none.mvanalysis-config").c_str()), Names()),
              nullptr);
    // Most candidates on a path do not exist, so a message for each would flood the console.
    EXPECT_TRUE(Texts().empty());
}

}  // namespace
