// The analyze command over tiny synthesised WAVs, with a fake analysis
// answering CreateAnim: one phoneme per word of the analysis text (one
// silence without text), so a test sees which text reached the analysis.

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CommandsTesting.h"
#include "commands/MvAnalysisCommand.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvAnalysisPrefetch.h"
#include "session/MvStudioAudioCache.h"
#include "session/testing/MvToneWav.h"

namespace {

using namespace KelbruEnt::Mien;
using namespace MvTesting;

// Stands in for the analysis by being the session's forwarder. It fills the animation during the
// notification itself, so the results are there as soon as the command returns and no test has to
// wait.
class FakeAnalysis : public MvSessionNotifications
{
public:
    void OnCreateAnim(MvNotificationSender, const MvName& group, MvAnim* anim, MvCreateAnimResult& result) override
    {
        // Recorded as group/animation, for example "Voice/hello". The slash is this class's own
        // separator; backslashes in a recorded name belong to the group.
        analysed.push_back(std::string(group.GetAsCstr()) + "/" + anim->GetName().GetAsCstr());
        const std::string text = MvWideToUtf8(anim->GetEditorOnlyData()->GetAnalysisText()).GetData();
        MvPhonWordList& list = anim->GetPhonWordList();
        float time = 0.0f;
        size_t start = 0;
        // Splits at blanks. For "hello there", start 0 and end 5 give "hello" at 0.0 to 0.1; start
        // 6 and end 11 give "there" at 0.1 to 0.2; start 12 is past the size and ends the loop.
        while (start < text.size())
        {
            size_t end = text.find(' ', start);
            if (end == std::string::npos)
                end = text.size();
            // Two blanks in a row, or one at the start, make end equal start; such an empty piece
            // gets neither a phoneme nor time.
            if (end > start)
            {
                list.AppendPhoneme(PHONEME_T, time, time + 0.1f);
                // The phoneme must be appended first, since grouping refers to it by index. First
                // and last index are both the newest phoneme, so each word covers exactly one.
                list.GroupPhonemes(MvUtf8ToWide(MvString(text.substr(start, end - start).c_str())),
                                   static_cast<int32_t>(list.GetNumPhonemes()) - 1,
                                   static_cast<int32_t>(list.GetNumPhonemes()) - 1);
                time += 0.1f;
            }
            start = end + 1;
        }
        // Text without words still gives a non-empty list: one silence that belongs to no word. A
        // test therefore sees one phoneme and no words.
        if (list.GetNumPhonemes() == 0)
            list.AppendPhoneme(PHONEME_SIL, 0.0f, 0.1f);
        // Set on every path, so a failure seen in a test was decided by the command and not by
        // this answer.
        result.succeeded = true;
    }
    // Only notes the offer and computes nothing, so a file still needs its OnCreateAnim call to
    // count as analysed.
    void OnPrefetchAnalysis(MvNotificationSender, const MvAnalysisPrefetch& request) override
    {
        // Requests without an audio path are left out. Keeping only the file name makes the
        // expected lists independent of the temporary folder.
        if (request.audioPath.Length() > 0)
            offered.push_back(std::filesystem::path(request.audioPath.GetData()).filename().string());
    }
    // In the order of the calls, which tests rely on to check the order of a batch.
    std::vector<std::string> analysed;
    // The files offered for early analysis, by name.
    std::vector<std::string> offered;
};

class AnalyzeCommandTest : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        // The fake must be in place before a test runs analyze, since that is what answers the
        // request for the animation.
        session->SetForwarder(&fake);
        // A failed ASSERT in SetUp keeps the test body from running, so the tests may assume that
        // an actor is loaded.
        ASSERT_EQ(Run("newactor -name \"Tester\""), MvCommandResult::Success);
    }
    void TearDown() override
    {
        // The cache is reached by static calls and would outlive the test, so it is destroyed
        // here, before the fixture takes down the rest.
        MvStudioAudioCache::Destroy();
        CommandsFixture::TearDown();
    }
    // Writes a file below the private folder, making its folders.
    std::string Write(const std::string& relative, const std::string& bytes)
    {
        const std::string path = temp.File(relative);
        // Makes all missing levels, such as Lines/Act1/Scene2, and accepts those already there.
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Gives null when either the group or the animation is missing, so one check covers both. An
    // actor must be loaded, as its pointer is used unchecked.
    MvAnim* Find(const char* group, const char* name)
    {
        MvAnimGroup* g = session->GetActor()->FindAnimGroupByName(group);
        return g ? g->FindAnim(name) : nullptr;
    }
    std::vector<std::string> WordsOf(const MvAnim& anim)
    {
        std::vector<std::string> words;
        const MvPhonWordList& list = anim.GetPhonWordList();
        for (uint32_t i = 0; i < list.GetNumWords(); ++i)
            words.push_back(MvWideToUtf8(list.GetWordText(static_cast<int32_t>(i))).GetData());
        return words;
    }
    // Counts messages, not occurrences: one message that holds the text twice counts once.
    uint32_t CountPrinted(const std::string& text) const
    {
        uint32_t count = 0;
        for (const MvViewMessage& message : view.messages)
            count += message.text.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    FakeAnalysis fake;
};

using Words = std::vector<std::string>;

TEST_F(AnalyzeCommandTest, OneFileIsNamedAfterItInItsFolderGroupAndEmptiesTheUndoStack)
{
    const std::string wav = Write("Voice/hello.wav", ToneWav(300));
    Write("Voice/hello.txt", "hello there world");
    ASSERT_EQ(Run("anim -add -group \"Default\" -name \"spare\""), MvCommandResult::Success);
    // Makes sure there is a step on the stack, so that the empty stack after the analysis means
    // something.
    ASSERT_TRUE(MvVM::CanUndo());

    ASSERT_EQ(Run("analyze -audio \"" + wav + "\" -notext"), MvCommandResult::Success);
    MvAnim* anim = Find("Voice", "hello");
    ASSERT_NE(anim, nullptr);
    EXPECT_TRUE(WordsOf(*anim).empty());  // -notext: the transcript is not read
    // The spare animation's step is gone: analysing even one file empties both undo and redo.
    EXPECT_FALSE(MvVM::CanUndo());
    EXPECT_FALSE(MvVM::CanRedo());

    // Without -notext the transcript beside the audio gives the words; a
    // given group and name place it.
    ASSERT_EQ(Run("analyze -audio \"" + wav + "\" -group \"Lines\" -anim \"greeting\""), MvCommandResult::Success);
    anim = Find("Lines", "greeting");
    ASSERT_NE(anim, nullptr);
    EXPECT_EQ(WordsOf(*anim), (Words{"hello", "there", "world"}));
    // The same audio was analysed twice, because the second run placed it under another group and
    // name and so did not meet the first animation.
    EXPECT_EQ(fake.analysed, (Words{"Voice/hello", "Lines/greeting"}));
}

TEST_F(AnalyzeCommandTest, RecursiveFolderGroupsByRelativeFolderWithBackslashesAndSkipsSymlinkLoops)
{
    Write("Lines/a.wav", ToneWav(300));
    Write("Lines/Act1/b.wav", ToneWav(400));
    // The upper-case extension shows that audio files are found whatever the case of their ending.
    Write("Lines/Act1/Scene2/c.WAV", ToneWav(500));
    Write("Lines/Act1/b.txt", "bee");
    Write("Lines/readme.txt", "not audio: never listed");
    const std::string lines = temp.File("Lines");
    // A link back up the tree and one to itself: followed, either would
    // never end.
    ASSERT_EQ(::symlink(lines.c_str(), (lines + "/Act1/up").c_str()), 0);
    // A link to itself never resolves to a file or folder, so the listing must get past an entry
    // it cannot look into.
    ASSERT_EQ(::symlink((lines + "/self").c_str(), (lines + "/self").c_str()), 0);

    ASSERT_EQ(Run("analyze -directory \"" + lines + "\" -recurse"), MvCommandResult::Success);
    // Deeper folders come first and the start folder last. A group is the start folder's name plus
    // the relative folders joined by backslashes, so c in Act1/Scene2 lands in Lines\Act1\Scene2.
    EXPECT_EQ(fake.analysed, (Words{"Lines\\Act1\\Scene2/c", "Lines\\Act1/b", "Lines/a"}));
    ASSERT_NE(Find("Lines\\Act1", "b"), nullptr);
    EXPECT_EQ(WordsOf(*Find("Lines\\Act1", "b")), Words{"bee"});
    EXPECT_NE(Find("Lines\\Act1\\Scene2", "c"), nullptr);
    EXPECT_FALSE(MvVM::CanUndo());

    // Without -recurse only the folder's own files; a trailing '/' changes nothing.
    fake.analysed.clear();
    // The animation for a exists from the first run, so the line also says that it may be
    // replaced.
    ASSERT_EQ(Run("analyze -directory \"" + lines + "/\" -overwriteedits"), MvCommandResult::Success);
    EXPECT_EQ(fake.analysed, Words{"Lines/a"});
}

TEST_F(AnalyzeCommandTest, NoTextWithSkipIfMissingTextCreatesNothing)
{
    const std::string wav = Write("Pair/one.wav", ToneWav(300));
    Write("Pair/one.txt", "one");
    Write("Pair/two.wav", ToneWav(350));

    ASSERT_EQ(Run("analyze -directory \"" + temp.File("Pair") + "\" -notext -skipifmissingtext"),
              MvCommandResult::Success);
    // Two files are in the folder but the warning is expected once: it belongs to the batch, not
    // to each file.
    EXPECT_EQ(CountPrinted("Analysis: both -notext and -skipifmissingtext were specified... no animations will be "
                           "created with this combination."),
              1u);
    EXPECT_TRUE(fake.analysed.empty());
    // Not even an empty group may be left behind.
    EXPECT_EQ(session->GetActor()->FindAnimGroupByName("Pair"), nullptr);

    // One file: skipped, which is no failure.
    ASSERT_EQ(Run("analyze -audio \"" + wav + "\" -notext -skipifmissingtext"), MvCommandResult::Success);
    EXPECT_TRUE(Printed("AnalyzeFile: [END] -> skipped (no text and -skipifmissingtext was specified)"));
    EXPECT_TRUE(fake.analysed.empty());
}

// How each batch's progress display was closed.
class ProgressHost : public MvSessionHost
{
public:
    // The two ways of closing are recorded in order, so a test can tell how each of several
    // batches ended.
    void CloseProgress() override { closes.push_back("complete"); }
    void CloseUnfinishedProgress() override { closes.push_back("unfinished"); }
    std::vector<std::string> closes;
};

// A batch that stopped at a failure is not shown as complete after its
// summary; one carried on by -ignoreerrors is.
TEST_F(AnalyzeCommandTest, ABatchStoppedByAFailureClosesItsProgressUnfinished)
{
    // Declared in the test body, so it goes away before TearDown; the session that points to it
    // must be replaced before the test ends.
    ProgressHost host;
    delete session;
    session = new MvStudioSession(&host);
    session->SetPromptToSave(false);
    session->SetForwarder(&fake);
    MvSessionProxy::SetSession(session);
    // The actor made in SetUp went with the old session, so the new one needs its own.
    ASSERT_EQ(Run("newactor -name \"Tester\""), MvCommandResult::Success);
    Write("Stop/a.wav", ToneWav(300));
    // An empty file that sorts after the good one, so the batch has done some work before it
    // fails.
    Write("Stop/b.wav", "");
    const std::string folder = temp.File("Stop");
    EXPECT_EQ(Run("analyze -directory \"" + folder + "\""), MvCommandResult::Failure);
    EXPECT_EQ(host.closes, (std::vector<std::string>{"unfinished"}));
    // The same bad file no longer stops the batch, so the progress counts as complete and the
    // command succeeds.
    EXPECT_EQ(Run("analyze -directory \"" + folder + "\" -ignoreerrors"), MvCommandResult::Success);
    EXPECT_EQ(host.closes, (std::vector<std::string>{"unfinished", "complete"}));
    // Ends the session while its host still exists and leaves a plain one in its place, known to
    // the proxy, for the TearDown that follows.
    delete session;
    session = new MvStudioSession;
    MvSessionProxy::SetSession(session);
}

TEST_F(AnalyzeCommandTest, BadFilesAreEachReportedAndIgnoreErrorsCarriesTheBatchOn)
{
    Write("Bad/good.wav", ToneWav(300));
    const std::string empty = Write("Bad/empty.wav", "");
    // Has the extension of audio but not its content, so the file is listed and fails only when
    // read.
    const std::string text = Write("Bad/notes.wav", "these are notes, not audio");
    std::vector<std::string> bad = {empty, text};
    // Root reads every file whatever its mode.
    if (::geteuid() != 0)
    {
        const std::string locked = Write("Bad/locked.wav", ToneWav(400));
        // Mode 0 denies reading even to the owner. The file is otherwise valid, so the permission
        // is its only defect.
        ASSERT_EQ(::chmod(locked.c_str(), 0), 0);
        bad.push_back(locked);
    }
    const std::string folder = temp.File("Bad");

    // The first bad file (in name order) ends the batch.
    EXPECT_EQ(Run("analyze -directory \"" + folder + "\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("Could not analyze file " + empty + "! Check the Studio log file"));
    // In name order empty.wav comes before good.wav, so the batch stopped before reaching the good
    // file.
    EXPECT_EQ(Find("Bad", "good"), nullptr);

    EXPECT_EQ(Run("analyze -directory \"" + folder + "\" -ignoreerrors"), MvCommandResult::Success);
    // Every bad file is named in its own message, not just the first; the locked one is in the
    // list only when the test does not run as root.
    for (const std::string& path : bad)
        EXPECT_TRUE(Printed("Ignoring: Could not analyze file " + path + "!")) << path;
    EXPECT_TRUE(Printed("Some files failed but -ignoreerrors was used"));
    EXPECT_NE(Find("Bad", "good"), nullptr);
    // A failed file leaves no animation, not even an empty one.
    EXPECT_EQ(Find("Bad", "empty"), nullptr);
    EXPECT_EQ(Find("Bad", "notes"), nullptr);

    // A missing file or folder fails the command.
    EXPECT_EQ(Run("analyze -audio \"" + temp.File("Bad/none.wav") + "\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("AnalyzeFile: [END] -> failure (the specified audio file does not exist or was invalid)"));
}

// With several workers the coming files are offered for early analysis;
// one that its turn refuses for its length is not.
TEST_F(AnalyzeCommandTest, AFileLongerThanTheMaximumDurationIsNotOfferedAhead)
{
    for (const char* name : {"a", "b", "d", "e"})
        Write(std::string("Ahead/") + name + ".wav", ToneWav(300));
    // Two seconds long against the limit of one set below, and placed by name between files that
    // pass.
    Write("Ahead/c.wav", ToneWav(300, 2.0));
    // Sets several workers, the condition for offering files ahead.
    ASSERT_EQ(Run("set -name \"a_analysisthreads\" -value \"8\""), MvCommandResult::Success);
    ASSERT_EQ(Run("set -name \"g_maxaudioduration\" -value \"1\""), MvCommandResult::Success);
    // With -ignoreerrors the batch goes on past c, so the later files d and e can show that the
    // offers continue too.
    EXPECT_EQ(Run("analyze -directory \"" + temp.File("Ahead") + "\" -ignoreerrors"), MvCommandResult::Success);
    // c is missing from the offers as well as from the analyses: the length is checked before the
    // offer, not only at the file's turn.
    EXPECT_EQ(fake.offered, (std::vector<std::string>{"a.wav", "b.wav", "d.wav", "e.wav"}));
    EXPECT_EQ(fake.analysed, (std::vector<std::string>{"Ahead/a", "Ahead/b", "Ahead/d", "Ahead/e"}));
    EXPECT_TRUE(Printed("longer than g_maxaudioduration (1 seconds)"));
}

// Audio as long as a_audiomax is analysed without its transcript: the
// batch names each such file with the reason, and its summary counts them.
TEST_F(AnalyzeCommandTest, ABatchNamesTheFilesAnalysedWithoutTheirTranscript)
{
    Write("Drop/long.wav", ToneWav(300, 2.0));
    Write("Drop/long.txt", "hello there");
    Write("Drop/short.wav", ToneWav(300));
    Write("Drop/short.txt", "hi");
    // Too long as well, but without a transcript, so nothing was dropped and it must not be named
    // or counted.
    Write("Drop/quiet.wav", ToneWav(300, 2.0));
    ASSERT_EQ(Run("set -name \"a_audiomax\" -value \"1\""), MvCommandResult::Success);
    EXPECT_EQ(Run("analyze -directory \"" + temp.File("Drop") + "\""), MvCommandResult::Success);
    // Of the three files only long.wav has both a transcript and audio over the limit: 2 seconds
    // against 1.
    EXPECT_EQ(CountPrinted("its transcript was not used"), 1u);
    EXPECT_TRUE(Printed("long.wav: its transcript was not used: the audio is 2.00 seconds long, longer than "
                        "a_audiomax (1 seconds)"));
    // Files analysed without their transcript still count as analysed: 3 in all, with the 1 as a
    // part of them. The text stops before the elapsed time, which varies.
    EXPECT_TRUE(Printed("Batch analysis: 3 analysed, 0 skipped, 0 failed, 1 analysed without its transcript "
                        "(long.wav), 3 files in "));
}

TEST_F(AnalyzeCommandTest, ArgumentsNeedExactlyOneSourceAndAnActor)
{
    const std::string wav = Write("Voice/hello.wav", ToneWav(300));
    const struct
    {
        // The line to run and a part of the message it must print. Naming no source, an empty one
        // or two at once all lead to the same message.
        std::string line;
        const char* printed;
    } refused[] = {
        {"analyze", "Specify either -audio or -directory"},
        {"analyze -audio \"\"", "Specify either -audio or -directory"},
        {"analyze -audio \"" + wav + "\" -directory \"" + temp.File("Voice") + "\"",
         "Specify either -audio or -directory"},
    };
    for (const auto& r : refused)
    {
        EXPECT_EQ(Run(r.line), MvCommandResult::Failure) << r.line;
        EXPECT_TRUE(Printed(r.printed)) << r.line;
    }
    // The refusals come before any analysis, even where the audio file named is a good one.
    EXPECT_TRUE(fake.analysed.empty());

    // The arguments are now valid, so the failure that follows is due only to the missing actor.
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    EXPECT_EQ(Run("analyze -audio \"" + wav + "\""), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("AnalyzeFile: [END] -> failure (no actor loaded)"));
}

TEST_F(AnalyzeCommandTest, DeprecatedOverwriteReplacesAHandEditedAnimationLikeOverwriteEdits)
{
    const std::string wav = Write("Voice/hello.wav", ToneWav(300));
    Write("Voice/hello.txt", "hello");
    // Both long names and both short ones: -o stands for -overwrite and -ow for -overwriteedits.
    for (const char* flag : {"-overwrite", "-overwriteedits", "-o", "-ow"})
    {
        // From the second pass on the animation already exists, but it was just analysed again and
        // so carries no edit that would have it skipped.
        ASSERT_EQ(Run("analyze -audio \"" + wav + "\""), MvCommandResult::Success) << flag;
        MvAnim* anim = Find("Voice", "hello");
        ASSERT_NE(anim, nullptr);
        // "hello" gave one phoneme from 0.0 to 0.1; this silence from 0.1 to 0.5 makes two, and
        // the count later tells the edited list from a new one.
        anim->GetPhonWordList().AppendPhoneme(PHONEME_SIL, 0.1f, 0.5f);  // a hand edit
        // Forgets the first analysis, so the empty list checked next proves that the skipped run
        // never asked for one.
        fake.analysed.clear();

        ASSERT_EQ(Run("analyze -audio \"" + wav + "\""), MvCommandResult::Success) << flag;
        EXPECT_TRUE(Printed("skipped (animation already exists, has edits, and -overwriteedits was not specified)"));
        EXPECT_TRUE(fake.analysed.empty()) << flag;
        EXPECT_EQ(Find("Voice", "hello")->GetPhonWordList().GetNumPhonemes(), 2u);

        ASSERT_EQ(Run("analyze -audio \"" + wav + "\" " + flag), MvCommandResult::Success) << flag;
        EXPECT_EQ(fake.analysed, Words{"Voice/hello"}) << flag;
        // Back to one phoneme: the edit is gone and the list was made anew, not added to. The
        // animation is looked up again because the old pointer may not survive the replacement.
        EXPECT_EQ(Find("Voice", "hello")->GetPhonWordList().GetNumPhonemes(), 1u) << flag;
    }
}

TEST_F(AnalyzeCommandTest, SyntaxCarriesEveryArgumentWithItsShortNameAndHidesTheDeprecatedOne)
{
    const MvCommandSyntax syntax = MvAnalysisCommand::GetSyntax();
    EXPECT_EQ(syntax.GetDescription(), MvString("Generates animations from audio files."));
    // In the order of the syntax, since the loop compares by index; a new argument must be entered
    // here at its own place.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"-group", "-g"},          {"-anim", "-an"},
        {"-audio", "-au"},         {"-directory", "-dir"},
        {"-language", "-l"},       {"-recurse", "-r"},
        {"-overwrite", "-o"},      {"-overwriteedits", "-ow"},
        {"-notext", "-nt"},        {"-modifiedsourcefilesonly", "-m"},
        {"-skipifmissingtext", "-smt"}, {"-keepusercurves", "-kuc"},
        {"-textencodinghint", "-teh"},  {"-ignoreerrors", "-ie"},
        {"-analysisactor", "-aa"}};
    // ASSERT, because with more arguments than expected the loop below would read past the end of
    // the vector.
    ASSERT_EQ(syntax.GetNumArgs(), expected.size());
    for (uint32_t i = 0; i < syntax.GetNumArgs(); ++i)
    {
        const MvCommandArgDesc& arg = syntax.GetArg(i);
        EXPECT_EQ(std::string(arg.GetLongName().GetData()), expected[i].first);
        EXPECT_EQ(std::string(arg.GetShortName().GetData()), expected[i].second);
        // Checks both directions: -overwrite is hidden and every other argument is shown.
        EXPECT_EQ(arg.IsHidden(), expected[i].first == "-overwrite") << expected[i].first;
    }
}

}  // namespace
