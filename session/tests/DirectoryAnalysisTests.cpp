// Directory analysis over folders of tiny synthesised WAVs, with the fake
// analysis of SessionAnalysisTesting.h.

#include <filesystem>
#include <string>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvStudioAudioCache.h"
#include "session/tests/SessionAnalysisTesting.h"

namespace {

using namespace KelbruEnt::Mien;
using namespace MvTesting;

// Answers the pre-load text signal with a fixed path, or fails.
class PreloadTextHost : public RecordingHost
{
public:
    // Records the request as path, space, language, so a test can compare both with one string.
    // `replaced` is written even when the answer is empty; only the return value tells the caller
    // whether to use it.
    PreloadTextAnswer PreloadText(const MvString& path, const MvString& language, MvString& replaced) override
    {
        asked.push_back(std::string(path.GetData()) + " " + language.GetData());
        replaced = MvString(answer.c_str());
        return answer.empty() ? PTA_Failed : PTA_Answered;
    }
    std::vector<std::string> asked;
    // Path of the replacement transcript to hand back. Left empty, it makes each request report
    // PTA_Failed.
    std::string answer;
};

// A main window whose progress dialog is cancelled after the first file.
class CancellingHost : public RecordingHost
{
public:
    // Takes the place of a host without a window, so the batch reports messages and progress that
    // the overrides below can record.
    bool HasMainWindow() const override { return true; }
    void SetProgressMessage(const MvString& text) override { messages.push_back(text.GetData()); }
    void SetProgress(float fraction) override { progress.push_back(fraction); }
    // Returning true asks the batch to stop. It stays false until a first fraction has been
    // recorded, so one file is processed before the cancel takes effect.
    bool ProcessEvents() override { return !progress.empty(); }
    void CloseProgress() override { ++closed; }
    std::vector<std::string> messages;
    std::vector<float> progress;
    int closed = 0;
};

// Fixture with a fresh actor and a small source tree: hello.wav with a transcript beside it, and
// sub/bye.wav without one. Tests add further files, such as a bad.wav that the fake analysis
// fails, before they start a run.
class DirectoryAnalysisTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        // The base set-up has to come first, because the lines below already use the session it
        // provides.
        SessionFixture::SetUp();
        session->SetForwarder(&fake);
        ASSERT_TRUE(session->NewActor());
        // The path is joined without a separator, so Path() has to end in one for `root` to name
        // the folder the Write calls below fill.
        root = dir.Path() + "audio/english";
        std::filesystem::create_directories(root + "/sub");
        dir.Write("audio/english/hello.wav", ToneWav(300));
        dir.Write("audio/english/hello.txt", "hello world");
        dir.Write("audio/english/sub/bye.wav", ToneWav(500));
    }
    void TearDown() override
    {
        // The cache is reached through a static Get(), so it would outlive this test. Destroying
        // it keeps audio ids and use marks from reaching the next one.
        MvStudioAudioCache::Destroy();
        SessionFixture::TearDown();
    }
    // Returns null when the group is missing, so tests can also use it to check that nothing was
    // created. The pointer leads into the actor; look it up again after an analysis that may
    // replace the animation.
    MvAnim* Find(const char* group, const char* name)
    {
        MvAnimGroup* g = session->GetActor()->FindAnimGroupByName(group);
        return g ? g->FindAnim(name) : nullptr;
    }
    MvAnalyzeDirectoryOptions Recursive()
    {
        MvAnalyzeDirectoryOptions options;
        options.recurse = true;
        return options;
    }

    MvPrivateTempDir dir;
    // The session is given its address, so it has to stay alive for as long as the session may
    // analyse. `analysed` grows by one entry for each file that reaches the analysis, which is how
    // tests tell a skipped file from an analysed one.
    FakeAnalysis fake;
    std::string root;
};

// A group name starts with the last part of the analysed folder and adds subfolders with a
// backslash: audio/english/sub/bye.wav, analysed from audio/english, lands in "english\sub".
TEST_F(DirectoryAnalysisTest, GroupsKeepBackslashesBelowTheAnalysedFolder)
{
    ASSERT_TRUE(session->AnalyzeDirectory(MvString(root.c_str()), Recursive()));
    ASSERT_NE(Find("english", "hello"), nullptr);
    ASSERT_NE(Find("english\\sub", "bye"), nullptr);
    MvAnim* hello = Find("english", "hello");
    const MvAnimEditorOnlyData* data = hello->GetEditorOnlyData();
    EXPECT_EQ(MvWideToUtf8(data->GetAnalysisText()), MvString("hello world"));
    EXPECT_EQ(data->GetAudioFileHash().Length(), 32u);
    EXPECT_EQ(data->GetTextFileHash().Length(), 32u);
    // The text came from hello.txt, so this is a real hash of 32 characters. Typed text stores the
    // kMvManualTextEntry marker here instead.
    EXPECT_EQ(data->GetOriginalBytesHash().Length(), 32u);
    // Without a transcript the hash of the empty text is n/a.
    EXPECT_EQ(Find("english\\sub", "bye")->GetEditorOnlyData()->GetTextFileHash(), MvString());
    EXPECT_TRUE(host.HasLine("AnalyzeDirectory: [END] -> success"));
    // The batch holds no audio once it is done.
    MvStudioAudioCache* cache = MvStudioAudioCache::Get();
    EXPECT_FALSE(cache->IsInUse(hello->GetEditorOnlyData()->GetAudioId()));
}

TEST_F(DirectoryAnalysisTest, SecondRunWithModifiedSourcesOnlyIsUpToDateUntilASourceChanges)
{
    ASSERT_TRUE(session->AnalyzeDirectory(MvString(root.c_str()), Recursive()));
    // Counted after the full run, so the checks below measure only what the later runs add.
    const size_t first = fake.analysed.size();
    MvAnalyzeDirectoryOptions options = Recursive();
    options.modifiedSourceFilesOnly = true;
    ASSERT_TRUE(session->AnalyzeDirectory(MvString(root.c_str()), options));
    EXPECT_EQ(fake.analysed.size(), first);
    EXPECT_EQ(host.CountLines("AnalyzeFile: [END] -> up-to-date"), 2);

    // The new text has 11 characters, like "hello world", so the file's size alone could not give
    // the change away. Only hello is analysed again; bye stays up to date.
    dir.Write("audio/english/hello.txt", "hello there");
    ASSERT_TRUE(session->AnalyzeDirectory(MvString(root.c_str()), options));
    EXPECT_EQ(fake.analysed.size(), first + 1);
    EXPECT_TRUE(host.HasLine("Detected text file change:"));
}

// One group for the whole tree makes hello.wav and sub/hello.wav ask for the same animation. Three
// files are visited, but only two reach the analysis, and the skip does not make the batch fail.
TEST_F(DirectoryAnalysisTest, SameGroupAndNameTwiceInABatchSkipsTheSecond)
{
    MvAnalyzeDirectoryOptions options = Recursive();
    options.group = "all";
    dir.Write("audio/english/sub/hello.wav", ToneWav(700));
    ASSERT_TRUE(session->AnalyzeDirectory(MvString(root.c_str()), options));
    EXPECT_EQ(host.CountLines("skipped (animation already created this batch -- check for duplicate audio files)"), 1);
    EXPECT_EQ(fake.analysed.size(), 2u);
}

TEST_F(DirectoryAnalysisTest, EditedAnimationIsKeptUnlessOverwriteAndUserCurvesSurvive)
{
    ASSERT_TRUE(session->AnalyzeDirectory(MvString(root.c_str()), Recursive()));
    MvAnim* hello = Find("english", "hello");
    MvAnimCurve user;
    user.SetName("C");
    user.InsertKey(MvAnimKey(0.0f, 1.0f, 0.0f, 0.0f));
    hello->AddAnimCurve(user);
    // Marks the curve as the user's. This ownership flag is what lets keepUserCurves tell "C" from
    // the curves the analysis made, such as "A".
    hello->GetEditorOnlyData()->SetCurveOwnedByAnalysis("C", false);

    MvCreateAnimOptions options;
    const MvString wav((root + "/hello.wav").c_str());
    // A skip still returns true, so the result text has to be checked to know that nothing was
    // analysed.
    ASSERT_TRUE(session->AnalyzeFile(wav, MvWString(kMvUseTxtFile), options));
    EXPECT_EQ(session->GetLastAnalyzeResult(),
              MvString("skipped (animation already exists, has edits, and -overwriteedits was not specified)"));
    EXPECT_TRUE(host.HasLine("Detected manual edit:"));

    options.overwriteEdits = true;
    options.keepUserCurves = true;
    ASSERT_TRUE(session->AnalyzeFile(wav, MvWString(kMvUseTxtFile), options));
    // Looked up again, since the analysis that just ran may have replaced the animation the old
    // pointer led to.
    hello = Find("english", "hello");
    ASSERT_NE(hello, nullptr);
    // FindAnimCurve gives an index, and a negative one means there is no such curve.
    EXPECT_GE(hello->FindAnimCurve("C"), 0);
    EXPECT_FALSE(hello->GetEditorOnlyData()->IsCurveOwnedByAnalysis("C"));
    EXPECT_TRUE(hello->GetEditorOnlyData()->IsCurveOwnedByAnalysis("A"));
}

TEST_F(DirectoryAnalysisTest, FailedReanalysisPutsTheExistingAnimationBack)
{
    dir.Write("audio/english/bad.wav", ToneWav(400));
    MvCreateAnimOptions options;
    options.group = "g";
    options.name = "bad";
    // First made by hand (no analysis could have made it).
    session->GetActor()->AddAnimGroup("g");
    MvAnim original;
    original.SetName("bad");
    original.CreateEditorOnlyData();
    MvAnimCurve user;
    user.SetName("C");
    original.AddAnimCurve(user);
    session->GetActor()->AddAnim("g", original);

    // Without this an edited animation is skipped, and the request would not get as far as the
    // failing analysis.
    options.overwriteEdits = true;
    EXPECT_FALSE(session->AnalyzeFile(MvString((root + "/bad.wav").c_str()), MvWString(), options));
    EXPECT_EQ(session->GetLastAnalyzeResult(), MvString("failure (scripted failure)"));
    MvAnim* back = Find("g", "bad");
    ASSERT_NE(back, nullptr);
    // The curve "C" shows that the old content is back, not just an animation with the same name.
    EXPECT_GE(back->FindAnimCurve("C"), 0);

    // A missing file fails before the analysis and keeps it too.
    options.name = "bad";
    EXPECT_FALSE(session->AnalyzeFile(MvString((root + "/gone.wav").c_str()), MvWString(), options));
    EXPECT_EQ(session->GetLastAnalyzeResult(),
              MvString("failure (the specified audio file does not exist or was invalid)"));
    EXPECT_NE(Find("g", "bad"), nullptr);
}

// The new group that a failed analysis adds and takes away again moves the
// other groups' animations: the selection comes back by name.
TEST_F(DirectoryAnalysisTest, FailureIntoANewGroupSelectsTheSelectedAnimationAgain)
{
    session->GetActor()->AddAnimGroup("keep");
    MvAnim kept;
    kept.SetName("line");
    session->GetActor()->AddAnim("keep", kept);
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("keep"));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("line"));

    // With default options the group comes from the file's folder, so "english" is added for the
    // request and taken away when it fails.
    EXPECT_FALSE(session->AnalyzeFile(MvString((root + "/gone.wav").c_str()), MvWString(), MvCreateAnimOptions()));
    EXPECT_EQ(session->GetActor()->FindAnimGroupByName("english"), nullptr);
    EXPECT_EQ(session->GetSelectedAnimGroupName(), MvName("keep"));
    EXPECT_EQ(session->GetSelectedAnim(), Find("keep", "line"));
    // The comparison above would also hold if both sides were null, so the selection is checked on
    // its own.
    ASSERT_NE(session->GetSelectedAnim(), nullptr);
    EXPECT_EQ(session->GetSelectedAnim()->GetName(), MvName("line"));
}

// The group a failed analysis adds and removes again moves no animation
// that a take links: the link stays good and the next save reads it.
TEST_F(DirectoryAnalysisTest, FailureIntoANewGroupKeepsTheTakesLinkedAnimations)
{
    MvActor* actor = session->GetActor();
    MvAnim a;
    a.SetName("A");
    MvAnim b;
    b.SetName("B");
    // The group is not added beforehand; the lookups below rely on AddAnim to make it.
    actor->AddAnim("keep", a);
    actor->AddAnim("keep", b);
    MvAnim* linking = Find("keep", "A");
    linking->GetEventTemplate().AddEvent(MvChildEvent(MvName("keep"), MvName("B")));
    MvEventList take;
    int32_t next = 0;
    ASSERT_EQ(linking->GetEventTemplate().CreateTake(actor, take, next, -1, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, -1),
              MV_ERROR_SUCCESS);
    linking->SetEventTake(take);
    // Turns the group and animation names in the take into a pointer to "B". That pointer goes bad
    // if the animation is moved afterwards, which the address checks below would catch.
    linking->LinkEvents(actor);
    ASSERT_EQ(linking->GetEventTake().GetNumEvents(), 1u);

    EXPECT_FALSE(session->AnalyzeFile(MvString((root + "/gone.wav").c_str()), MvWString(), MvCreateAnimOptions()));
    EXPECT_EQ(actor->FindAnimGroupByName("english"), nullptr);
    // Compares addresses, not names: "A" must still be the very same object, or `linking` could
    // not be used on the next line.
    ASSERT_EQ(Find("keep", "A"), linking);
    EXPECT_EQ(linking->GetEventTake().GetEvent(0).GetAnim(), Find("keep", "B"));
    void* data = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(MvSaveActorToMemory(*actor, data, size), MV_ERROR_SUCCESS);
    // The save hands over a buffer that the caller has to free, together with its size.
    MvFree(data, size);
}

// What a batch user reads: a line per file, one summary line at the end
// from the files' outcomes, and a folder that cannot be read is a failure.
TEST_F(DirectoryAnalysisTest, ABatchReportsEachFileAndEndsWithItsSummary)
{
    dir.Write("audio/english/bad.wav", ToneWav(400));
    // The transcript keeps bad.wav from being skipped for missing text, so it reaches the analysis
    // and counts as failed. The order is bad, hello, then sub/bye, which gives the [1/3] and [3/3]
    // below.
    dir.Write("audio/english/bad.txt", "bad line");
    MvAnalyzeDirectoryOptions options = Recursive();
    options.ignoreErrors = true;
    options.skipIfMissingText = true;
    const MvBatchAnalysisSummary summary = session->AnalyzeDirectory(MvString(root.c_str()), options);
    // The summary converts to bool. With ignoreErrors set it is true although one file failed, so
    // a caller has to read `failed` to learn of it.
    EXPECT_TRUE(summary);
    EXPECT_EQ(summary.files, 3u);
    EXPECT_EQ(summary.analysed, 1u);  // hello; bye has no transcript
    EXPECT_EQ(summary.skipped, 1u);
    EXPECT_EQ(summary.failed, 1u);
    ASSERT_EQ(summary.failedFiles.Length(), 1u);
    EXPECT_EQ(summary.failedFiles[0], MvString("bad.wav"));
    EXPECT_TRUE(host.HasLine("Processing animation \"bad\" in group \"english\" [1/3]", CL_Info));
    EXPECT_TRUE(host.HasLine("Processing animation \"bye\" in group \"english\\sub\" [3/3]", CL_Info));
    EXPECT_TRUE(host.HasLine("Batch analysis: 1 analysed, 1 skipped, 1 failed (bad.wav), 3 files in ", CL_Info));
    // The last outcome belongs to the last file visited, bye, and not to the batch as a whole.
    EXPECT_EQ(session->GetLastAnalyzeOutcome().kind, MvAnalyzeOutcome::Skipped);

    // One path does not exist and the other is a file. Both fail although ignoreErrors is still
    // set: that option covers single files, not the folder itself.
    for (const std::string& folder : {root + "/missing", root + "/hello.wav"})
    {
        EXPECT_FALSE(session->AnalyzeDirectory(MvString(folder.c_str()), options)) << folder;
        EXPECT_TRUE(host.HasLine("Could not analyze directory " + folder + ": ", CL_Error)) << folder;
    }
    EXPECT_TRUE(host.HasLine("AnalyzeDirectory: [END] -> failure"));
}

TEST_F(DirectoryAnalysisTest, FailureWithoutExistingRemovesTheAddedGroupAndIgnoreErrorsGoesOn)
{
    dir.Write("audio/english/bad.wav", ToneWav(400));
    // bad.wav comes before hello.wav and errors are not ignored, so the batch stops before
    // anything is created and the group it added is removed again.
    EXPECT_FALSE(session->AnalyzeDirectory(MvString(root.c_str()), MvAnalyzeDirectoryOptions()));
    EXPECT_EQ(session->GetActor()->FindAnimGroupByName("english"), nullptr);

    MvAnalyzeDirectoryOptions options = Recursive();
    options.ignoreErrors = true;
    options.group = "fresh";
    EXPECT_TRUE(session->AnalyzeDirectory(MvString(root.c_str()), options));
    EXPECT_NE(Find("fresh", "hello"), nullptr);
    EXPECT_NE(Find("fresh", "bye"), nullptr);
    EXPECT_TRUE(host.HasLine("Ignoring: Could not analyze file ", CL_Error));
    EXPECT_TRUE(host.HasLine("AnalyzeDirectory: [END] -> success"));
}

TEST_F(DirectoryAnalysisTest, SkipIfMissingTextCreatesNothingAndTypedTextMarksManualEntry)
{
    MvCreateAnimOptions options;
    options.skipIfMissingText = true;
    EXPECT_TRUE(session->AnalyzeFile(MvString((root + "/sub/bye.wav").c_str()), MvWString(kMvUseTxtFile), options));
    EXPECT_EQ(session->GetLastAnalyzeResult(), MvString("skipped (no text and -skipifmissingtext was specified)"));
    // A single request names the group after the file's own folder, so it would have been "sub"
    // here, not "english\sub" as in a batch.
    EXPECT_EQ(session->GetActor()->FindAnimGroupByName("sub"), nullptr);

    options.skipIfMissingText = false;
    // hello.txt lies beside the audio, but text passed in place of kMvUseTxtFile is used as the
    // transcript itself.
    ASSERT_TRUE(session->AnalyzeFile(MvString((root + "/hello.wav").c_str()), MvWString(u"typed"), options));
    EXPECT_EQ(Find("english", "hello")->GetEditorOnlyData()->GetOriginalBytesHash(), MvString(kMvManualTextEntry));
}

TEST_F(DirectoryAnalysisTest, ConfigurationGroupOverridesTheRequestAndIgnoreSkips)
{
    // A configuration without a base name applies to its folder, while one named after an audio
    // file applies to that file. So bye goes to "Phrases" instead of "asked", and hello is
    // skipped.
    dir.Write("audio/english/sub/.mvanalysis-config", "group: Phrases\n");
    dir.Write("audio/english/hello.mvanalysis-config", "ignore: true\n");
    MvAnalyzeDirectoryOptions options = Recursive();
    options.group = "asked";
    ASSERT_TRUE(session->AnalyzeDirectory(MvString(root.c_str()), options));
    EXPECT_NE(Find("Phrases", "bye"), nullptr);
    EXPECT_EQ(Find("asked", "hello"), nullptr);
    EXPECT_EQ(host.CountLines("skipped (ignore was set to true in derived analysis config)"), 1);
    EXPECT_TRUE(host.boxes.empty());
}

// Unlike a batch, which releases its audio when done, a single successful request leaves the audio
// in use.
TEST_F(DirectoryAnalysisTest, SingleRequestKeepsItsAudioUseOnlyOnSuccess)
{
    MvCreateAnimOptions options;
    ASSERT_TRUE(session->AnalyzeFile(MvString((root + "/hello.wav").c_str()), MvWString(kMvUseTxtFile), options));
    MvStudioAudioCache* cache = MvStudioAudioCache::Get();
    // The new animation is selected and shown with its audio.
    EXPECT_TRUE(cache->IsInUse(Find("english", "hello")->GetEditorOnlyData()->GetAudioId()));
    EXPECT_EQ(session->GetSelectedAnim(), Find("english", "hello"));

    dir.Write("audio/english/bad.wav", ToneWav(400));
    EXPECT_FALSE(session->AnalyzeFile(MvString((root + "/bad.wav").c_str()), MvWString(), options));
    // Ids are never reused, so the failed file's is the one after hello's.
    const int32_t helloId = Find("english", "hello")->GetEditorOnlyData()->GetAudioId();
    EXPECT_TRUE(cache->IsInUse(helloId));
    EXPECT_FALSE(cache->IsInUse(helloId + 1));
    // The selection is back on the animation selected before.
    EXPECT_EQ(session->GetSelectedAnim(), Find("english", "hello"));
}

TEST_F(DirectoryAnalysisTest, PreloadTextListenerMayReplaceTheTranscript)
{
    // A session of its own is needed to use this host, so the forwarder, executor and actor that
    // the fixture sets up are set up again here.
    PreloadTextHost textHost;
    MvStudioSession other(&textHost);
    other.SetForwarder(&fake);
    other.SetCommandExecutor(&commands);
    other.SetPromptToSave(false);
    ASSERT_TRUE(other.NewActor());
    // Write returns the path of the file it made, which the host then offers as the replacement
    // transcript.
    textHost.answer = dir.Write("elsewhere.txt", "from python");
    MvCreateAnimOptions options;
    options.language = "USEnglish";
    ASSERT_TRUE(other.AnalyzeFile(MvString((root + "/hello.wav").c_str()), MvWString(kMvUseTxtFile), options));
    ASSERT_EQ(textHost.asked.size(), 1u);
    // The listener is asked with the path of the transcript, not of the audio.
    EXPECT_EQ(textHost.asked[0], root + "/hello.txt USEnglish");
    MvAnimGroup* group = other.GetActor()->FindAnimGroupByName("english");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(MvWideToUtf8(group->FindAnim("hello")->GetEditorOnlyData()->GetAnalysisText()),
              MvString("from python"));
    EXPECT_TRUE(textHost.HasLine("The Python pre-load text signal has executed successfully. Original: \""));

    // A failed listener is reported and the transcript beside the audio is used.
    textHost.answer.clear();
    // A new name makes this a second animation, so the one created above cannot cause a skip.
    options.name = "again";
    ASSERT_TRUE(other.AnalyzeFile(MvString((root + "/hello.wav").c_str()), MvWString(kMvUseTxtFile), options));
    EXPECT_TRUE(textHost.HasLine("You have a connection to the Python pre-load text signal but it failed", CL_Error));
    EXPECT_EQ(MvWideToUtf8(group->FindAnim("again")->GetEditorOnlyData()->GetAnalysisText()), MvString("hello world"));
}

TEST_F(DirectoryAnalysisTest, CancelEndsTheBatchEarlyWithoutFailure)
{
    CancellingHost gui;
    MvStudioSession other(&gui);
    other.SetForwarder(&fake);
    other.SetCommandExecutor(&commands);
    other.SetPromptToSave(false);
    ASSERT_TRUE(other.NewActor());
    EXPECT_TRUE(other.AnalyzeDirectory(MvString(root.c_str()), Recursive()));
    EXPECT_EQ(fake.analysed.size(), 1u);
    ASSERT_EQ(gui.messages.size(), 1u);
    EXPECT_EQ(gui.messages[0], "Processing animation \"hello\" in group \"english\" [1/2]");
    // One file of two gives 0.5, where the cancel is seen; the batch still reports 1.0 and closes
    // the dialog once.
    EXPECT_EQ(gui.progress, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(gui.closed, 1);
    // A cancelled batch still counts as a batch.
    EXPECT_EQ(other.GetBatchNumber(), 1);
}

}  // namespace
