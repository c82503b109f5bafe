// The steps of a file and a folder analysis, each called alone over plain
// values, and the summary a batch ends with.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>

#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvAnalyzeFileSteps.h"
#include "session/MvBatchAnalysisSteps.h"
#include "session/MvBatchAnalysisSummary.h"
#include "session/tests/SessionAnalysisTesting.h"

namespace {

using namespace KelbruEnt::Mien;
using namespace MvTesting;

// The tone at another sample rate (the header's two rate fields).
std::string ToneWavAt(uint32_t rate)
{
    // Bytes 24 to 27 of the WAV header hold the sample rate and bytes 28 to 31 the bytes per
    // second. With two bytes for each sample, 8000 Hz gives 16000. The samples themselves stay as
    // they were, so only the declared rate differs from the usual tone.
    std::string bytes = ToneWav(300);
    const uint32_t byteRate = rate * 2;
    bytes.replace(24, 4, reinterpret_cast<const char*>(&rate), 4);
    bytes.replace(28, 4, reinterpret_cast<const char*>(&byteRate), 4);
    return bytes;
}

class AnalyzeStepsTest : public SessionFixture
{
protected:
    MvPrivateTempDir dir;
};

TEST_F(AnalyzeStepsTest, NamesComeFromTheConfigurationTheRequestOrTheFile)
{
    // The group comes from the configuration first, then from the request, then from the folder
    // holding the file; the name comes from the request or else from the file without its last
    // extension. So "Phrases" beats "Mine" in the third row, and "Mine" beats "english" in the
    // fourth. A root matches with or without its trailing slash, and a file outside it keeps its
    // full path as the relative one.
    const struct
    {
        const char* path;
        const char* root;
        const char* configGroup;
        const char* group;
        const char* name;
        const char* relative;
        const char* expectedGroup;
        const char* expectedName;
    } cases[] = {
        {"/spec/audio/english/hello.wav", "/spec/", "", "", "", "audio/english/hello.wav", "english", "hello"},
        {"/spec/audio/english/hello.wav", "/other", "", "", "", "/spec/audio/english/hello.wav", "english", "hello"},
        {"/spec/audio/english/hello.wav", "/spec", "Phrases", "Mine", "greeting", "audio/english/hello.wav",
         "Phrases", "greeting"},
        {"/spec/audio/english/hello.take.wav", "", "", "Mine", "", "/spec/audio/english/hello.take.wav", "Mine",
         "hello.take"},
        {"hello", "", "", "", "", "hello", "", "hello"},
        // A relative path is joined to the working folder ("@" below) for the
        // full path, ".." kept; under the root the stored one is relative to it.
        {"./clips/../a.wav", "", "", "", "", "./clips/../a.wav", "..", "a"},
        {"clips/a.wav", "@", "", "", "", "clips/a.wav", "clips", "a"},
    };
    // Read when the test runs, since the expected full paths of the relative rows depend on where
    // it was started.
    const std::string cwd = std::filesystem::current_path().string();
    const std::map<std::string, std::string> full = {{"hello", cwd + "/hello"},
                                                     {"./clips/../a.wav", cwd + "/clips/../a.wav"},
                                                     {"clips/a.wav", cwd + "/clips/a.wav"}};
    for (const auto& c : cases)
    {
        MvCreateAnimOptions options;
        options.group = c.group;
        options.name = c.name;
        const std::string root = std::string(c.root) == "@" ? cwd : c.root;
        const MvAnalysisNames names = MvDeriveAnalysisNames(c.path, root.c_str(), c.configGroup, options);
        // A path that is not in the map is already absolute and has to come back unchanged.
        EXPECT_EQ(names.fullPath, MvString(full.count(c.path) ? full.at(c.path).c_str() : c.path));
        EXPECT_EQ(names.relativePath, MvString(c.relative)) << c.path << " " << c.root;
        EXPECT_EQ(names.group, MvName(c.expectedGroup)) << c.path;
        EXPECT_EQ(names.name, MvName(c.expectedName)) << c.path;
    }
}

TEST_F(AnalyzeStepsTest, TranscriptIsTheFileOrTheGivenText)
{
    const std::string path = dir.Write("line.txt", "hello world\n");
    // The marker passed as text asks for the file's content, and "Autodetect" makes the encoding
    // found in the file the one that is reported as used.
    MvAnalysisTranscript read = MvReadAnalysisTranscript(path.c_str(), MvWString(kMvUseTxtFile), "Autodetect");
    EXPECT_EQ(read.loaded, MvWString(u"hello world\n"));
    EXPECT_EQ(read.analysisText, read.loaded);
    EXPECT_EQ(read.textEncoding, read.detectedEncoding);
    EXPECT_GT(read.detectedEncoding.Length(), 0u);

    // Typed text replaces what is analysed, but the file is still read into loaded, and a named
    // encoding is kept as it was given.
    read = MvReadAnalysisTranscript(path.c_str(), MvWString(u"typed"), "UTF-8");
    EXPECT_EQ(read.loaded, MvWString(u"hello world\n"));
    EXPECT_EQ(read.analysisText, MvWString(u"typed"));
    EXPECT_EQ(read.textEncoding, MvString("UTF-8"));

    // Without a file the marker must not end up as the text to analyse: both texts are empty.
    read = MvReadAnalysisTranscript(dir.File("none.txt").c_str(), MvWString(kMvUseTxtFile), "");
    EXPECT_TRUE(read.loaded.IsEmpty());
    EXPECT_TRUE(read.analysisText.IsEmpty());
}

TEST_F(AnalyzeStepsTest, UnloadableAudioSaysWhy)
{
    const std::string fine = dir.Write("fine.wav", ToneWav(300));
    const std::string low = dir.Write("low.wav", ToneWavAt(8000));
    // The general answer, given for a missing file and for a folder, and also for a file in which
    // neither the rate nor the length explains the failure, as the last check shows.
    const std::string unknown = "the specified audio file does not exist or was invalid";
    EXPECT_EQ(MvDescribeUnloadableAudio(dir.File("none.wav").c_str(), 600.0), MvString(unknown.c_str()));
    EXPECT_EQ(MvDescribeUnloadableAudio(dir.Path().c_str(), 600.0), MvString(unknown.c_str()));
    EXPECT_EQ(MvDescribeUnloadableAudio(low.c_str(), 600.0),
              MvString("the audio's sample rate is 8000 Hz; the analysis takes 16000 Hz or more"));
    // The limit is set below the tone's length, so the same file that passes at 600 seconds is too
    // long here.
    EXPECT_EQ(MvDescribeUnloadableAudio(fine.c_str(), 0.05),
              MvString("the audio is 0.1 seconds long, longer than g_maxaudioduration (0.05 seconds)"));
    EXPECT_EQ(MvDescribeUnloadableAudio(fine.c_str(), 600.0), MvString(unknown.c_str()));
}

TEST_F(AnalyzeStepsTest, AnExistingAnimationSkipsOrGivesItsUserCurves)
{
    MvAnim existing;
    existing.SetName("hello");
    existing.CreateEditorOnlyData();
    MvAnimEditorOnlyData* data = existing.GetEditorOnlyData();
    // The batch that made the animation. The first call below passes the same number, the later
    // ones pass others.
    data->SetBatchId(3);
    for (const char* name : {"A", "Mine"})
    {
        MvAnimCurve curve;
        curve.SetName(name);
        existing.AddAnimCurve(curve);
    }
    // Leaves "Mine" as the one curve that the analysis does not own, and so the one that counts as
    // the user's.
    data->SetCurveOwnedByAnalysis("A", true);
    MvAnalysisNames names;
    names.fullPath = dir.Write("hello.wav", ToneWav(300)).c_str();
    names.group = "g";
    names.name = "hello";

    MvCreateAnimOptions options;
    // The same batch number means that a second audio file led to the same group and name. This is
    // settled before edits are considered, so the reason given is the duplicate.
    MvExistingAnimationDecision decision =
        MvDecideOnExistingAnimation(existing, names, options, 3, MvWString(u"hello"), host);
    ASSERT_TRUE(decision.skip.has_value());
    EXPECT_EQ(decision.skip->text,
              MvString("skipped (animation already created this batch -- check for duplicate audio files)"));
    EXPECT_TRUE(host.HasLine("Animation g/hello already exists"));

    // Never hashed: a manual edit, kept unless overwritten.
    decision = MvDecideOnExistingAnimation(existing, names, options, 4, MvWString(u"hello"), host);
    ASSERT_TRUE(decision.skip.has_value());
    EXPECT_TRUE(decision.skip->IsSkipped());
    EXPECT_EQ(decision.skip->reason,
              MvString("animation already exists, has edits, and -overwriteedits was not specified"));

    options.overwriteEdits = true;
    options.keepUserCurves = true;
    // With overwriting allowed there is no skip, and the user's curves are handed back so they can
    // be carried over. "A" is left out because the analysis owns it.
    decision = MvDecideOnExistingAnimation(existing, names, options, -1, MvWString(u"hello"), host);
    EXPECT_FALSE(decision.skip.has_value());
    ASSERT_EQ(decision.userCurves.Length(), 1u);
    EXPECT_EQ(decision.userCurves[0].GetName(), MvName("Mine"));
}

TEST_F(AnalyzeStepsTest, BatchFilesGetTheirGroupAndNameAndAreNamedWithinTheFolder)
{
    // The group is built from the folders between the base and the file, joined by a backslash:
    // "/audio/english/sub/hello.wav" less "/audio" gives "english\sub". With an empty base it is
    // "ROOT_DIR", and a group in the options replaces either. In the names a quote, a semicolon
    // and a tab each become "_", while the notice shows each as "?", so the console never prints
    // the raw character. The last row needs no notice, as the folder's name is not used.
    const struct
    {
        const char* file;
        const char* base;
        const char* group;
        const char* expectedGroup;
        const char* expectedName;
        const char* notice;
    } cases[] = {
        {"/audio/english/sub/hello.wav", "/audio", "", "english\\sub", "hello", ""},
        {"/audio/english/hello.take.wav", "/audio", "", "english", "hello.take", ""},
        {"/english/hello.wav", "", "", "ROOT_DIR", "hello", ""},
        {"/audio/english/sub/hello.wav", "/audio", "Fixed", "Fixed", "hello", ""},
        // Names a command line cannot carry are made usable, and the user told.
        {"/audio/english/a\";print -message \"INJ2.wav", "/audio", "", "english", "a__print -message _INJ2",
         "The name \"a??print -message ?INJ2\" cannot be used in a command: the animation is named "
         "\"a__print -message _INJ2\"."},
        {"/audio/en;x/hello.wav", "/audio", "", "en_x", "hello",
         "The name \"en?x\" cannot be used in a command: the group is named \"en_x\"."},
        {"/audio/en;x/a\tb.wav", "/audio", "", "en_x", "a_b",
         "The name \"a?b\" cannot be used in a command: the animation is named \"a_b\" in the group \"en_x\"."},
        {"/audio/en;x/hello.wav", "/audio", "Fixed", "Fixed", "hello", ""},
    };
    for (const auto& c : cases)
    {
        // The language and the curve setting have nothing to do with the path; they are set to
        // check that the folder's options reach each file.
        MvAnalyzeDirectoryOptions options;
        options.group = c.group;
        options.language = "USEnglish";
        options.keepUserCurves = true;
        const MvCreateAnimOptions file = MvBatchFileOptions(options, c.file, c.base);
        EXPECT_EQ(file.group, MvString(c.expectedGroup)) << c.file;
        EXPECT_EQ(file.name, MvString(c.expectedName)) << c.file;
        EXPECT_EQ(MvBatchNameNotice(c.file, c.base, file), MvString(c.notice)) << c.file;
        EXPECT_EQ(file.language, MvString("USEnglish"));
        EXPECT_TRUE(file.keepUserCurves);
    }
    // The base is the parent of the chosen folder, so the folder's own name becomes part of the
    // group: files directly in "/audio/english" get the group "english". File names in messages
    // are instead cut at the chosen folder itself, and a file outside it keeps its full path.
    EXPECT_EQ(MvBatchBaseFolder("/audio/english/"), MvString("/audio"));
    EXPECT_EQ(MvBatchFileName("/audio/english/sub/bad.wav", "/audio/english"), MvString("sub/bad.wav"));
    EXPECT_EQ(MvBatchFileName("/elsewhere/bad.wav", "/audio/english"), MvString("/elsewhere/bad.wav"));
}

TEST_F(AnalyzeStepsTest, AFolderThatCannotBeListedSaysWhy)
{
    const std::string file = dir.Write("file.wav", ToneWav(300));
    // An empty text means that the folder can be listed; otherwise the text is the reason.
    EXPECT_EQ(MvCheckAnalysisFolder(dir.Path().c_str()), MvString());
    EXPECT_EQ(MvCheckAnalysisFolder(dir.File("missing").c_str()), MvString("it does not exist"));
    EXPECT_EQ(MvCheckAnalysisFolder(file.c_str()), MvString("it is not a folder"));
    EXPECT_EQ(MvCheckAnalysisFolder(""), MvString("no folder was named"));
}

TEST_F(AnalyzeStepsTest, ALockedFolderIsNamedUnreadable)
{
    // Permission bits do not stop root, so the folder made below would be readable and the check
    // would fail.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every folder";
    const std::string locked = dir.File("locked");
    ASSERT_EQ(::mkdir(locked.c_str(), 0), 0);
    // A check that does not end the test, so the folder gets its permissions back below even when
    // the text differs.
    EXPECT_EQ(MvCheckAnalysisFolder(locked.c_str()), MvString("it cannot be read (Permission denied)"));
    ::chmod(locked.c_str(), 0700);
}

TEST(BatchAnalysisSummary, OneLineCountsNamesTheFailedAndTheTime)
{
    // Both start as successes and so count as analysed; the extra text only adds them to a further
    // count with its own list of names.
    MvAnalyzeOutcome warned = MvAnalyzeOutcome::Success();
    warned.transcriptWarning = "The transcript may not match the audio (confidence 40)";
    MvAnalyzeOutcome dropped = MvAnalyzeOutcome::Success();
    dropped.transcriptDropped = "its transcript was not used: the audio is 180.00 seconds long, longer than ...";
    // The number of files is given apart from the outcomes, because a batch may end early: five
    // files with two outcomes leave "3 not reached". An up-to-date file and a skipped one share
    // the skipped count. The parts after the failed count appear only when they are not zero, and
    // one file is written "1 file".
    const struct
    {
        uint32_t files;
        std::vector<MvAnalyzeOutcome> outcomes;
        const char* line;
    } cases[] = {
        {0, {}, "Batch analysis: 0 analysed, 0 skipped, 0 failed, 0 files in 1.5 seconds."},
        {3,
         {MvAnalyzeOutcome::Success(), MvAnalyzeOutcome::UpToDate(""), MvAnalyzeOutcome::Failure("x")},
         "Batch analysis: 1 analysed, 1 skipped, 1 failed (file2.wav), 3 files in 1.5 seconds."},
        {5,
         {MvAnalyzeOutcome::Failure("x"), MvAnalyzeOutcome::Failure("y")},
         "Batch analysis: 0 analysed, 0 skipped, 2 failed (file0.wav, file1.wav), 3 not reached, 5 files in 1.5 "
         "seconds."},
        {1, {MvAnalyzeOutcome::Skip("why", "")}, "Batch analysis: 0 analysed, 1 skipped, 0 failed, 1 file in 1.5 seconds."},
        {4,
         {warned, MvAnalyzeOutcome::Success(), MvAnalyzeOutcome::Failure("x"), warned},
         "Batch analysis: 3 analysed, 0 skipped, 1 failed (file2.wav), 2 may not match their transcript (file0.wav, "
         "file3.wav), 4 files in 1.5 seconds."},
        {3,
         {dropped, MvAnalyzeOutcome::Success(), warned},
         "Batch analysis: 3 analysed, 0 skipped, 0 failed, 1 may not match their transcript (file2.wav), 1 analysed "
         "without its transcript (file0.wav), 3 files in 1.5 seconds."},
        {2,
         {dropped, dropped},
         "Batch analysis: 2 analysed, 0 skipped, 0 failed, 2 analysed without their transcript (file0.wav, "
         "file1.wav), 2 files in 1.5 seconds."},
    };
    for (const auto& c : cases)
    {
        MvBatchAnalysisSummary summary;
        summary.files = c.files;
        // Printed with one decimal, so it also shows the rounding to 1.5.
        summary.seconds = 1.46;
        // Files are named by position from zero, so a failure in third place has to appear as
        // "file2.wav".
        for (size_t i = 0; i < c.outcomes.size(); ++i)
            summary.Count(c.outcomes[i], MvString(("file" + std::to_string(i) + ".wav").c_str()));
        EXPECT_EQ(summary.GetLine(), MvString(c.line));
        // The conversion to bool does not follow the failed count: it is false here for rows with
        // failures and without.
        EXPECT_FALSE(summary);
    }
}

}  // namespace

namespace {

// A batch's number of threads: the setting when it names one, else the
// machine's cores up to eight.
TEST(BatchAnalysisWorkerCount, TheSettingOrTheCoresUpToEight)
{
    // A whole positive setting is taken even above the number of cores, as "3" on 2 gives 3, but
    // ends at 64, and "2.7" loses its fraction. Zero, empty, negative or unreadable settings fall
    // back to the cores, limited to 8 and never below 1, so an unknown core count of 0 still gives
    // one thread. "4x" is refused as a whole, not read as 4, and gives the 2 cores.
    const struct
    {
        const char* setting;
        uint32_t cores;
        uint32_t expected;
    } cases[] = {
        {"0", 4, 4},  {"0", 16, 8}, {"", 2, 2},    {"0", 0, 1},     {"1", 16, 1},  {"3", 2, 3},
        {"12", 4, 12}, {"500", 4, 64}, {"2.7", 8, 2}, {"-2", 6, 6}, {"many", 6, 6}, {"4x", 2, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MvBatchAnalysisWorkerCount(MvString(c.setting), c.cores), c.expected)
            << "\"" << c.setting << "\" on " << c.cores;
}

}  // namespace
