// The phoneme bar's commands over a real list: one "phonList -p" before
// every change, no-ops included; the notification only when the list
// changed; insert, append, delete, cut, copy, paste with words, group,
// rename, ungroup, change, zoom, play and the re-analysis request with its
// limits and re-entry guard.

#include "PhonemeBarTesting.h"
#include "app/MvMessageBox.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "ui/widgets/phonemebar/MvPhonemeBarCommandIds.h"

namespace MvTesting {
namespace {

// Runs commands on the "hello world" list with a scripted prompt whose text is empty, which a
// grouping command takes as cancelled; tests that want a label set one.
class PhonemeBarCommands : public PhonemeBarFixture
{
protected:
    void SetUp() override
    {
        PhonemeBarFixture::SetUp();
        BuildHelloWorld();
        prompts.text = "";
    }
    // Fails when the editor doesn't handle the id. The ASSERT leaves just this helper, so the
    // calling test carries on.
    void Run(int32_t id) { ASSERT_TRUE(editor->RunCommand(id)) << id; }

    MvScriptedPromptToolkit prompts;
    // Declared after prompts and therefore destroyed before it, so the registration never outlasts
    // the toolkit it points to.
    MvScopedPromptToolkit scopedPrompts{&prompts};
};

// One command on one selection; changes says whether the list must differ afterwards, and with it
// whether a notification is due.
struct UndoPointCase
{
    const char* name;
    std::vector<int> selection;
    int32_t command;
    bool changes;
};

// Separates two things that are easy to merge: the undo point is recorded before the command knows
// whether it will do anything, while the notification depends on a real difference.
TEST_F(PhonemeBarCommands, EveryEditRecordsOneUndoPointAndAnnouncesOnlyARealChange)
{
    const std::vector<UndoPointCase> cases = {
        {"delete", {2}, PBC_DeleteSelection, true},
        {"delete nothing", {}, PBC_DeleteSelection, false},
        {"cut", {2, 3}, PBC_Cut, true},
        {"cut nothing", {}, PBC_Cut, false},
        {"paste an empty clipboard", {2}, PBC_Paste, false},
        {"insert", {2}, PBC_InsertPhoneme, true},
        {"append", {}, PBC_AppendPhoneme, true},
        {"ungroup", {2}, PBC_UngroupWord, false},  // HH..OW holds EH strictly inside
        {"ungroup a word", {1, 2, 3, 4}, PBC_UngroupWord, true},
        {"ungroup nothing", {}, PBC_UngroupWord, false},
        {"change to B", {2}, PBC_ChangePhonemeFirst + PHONEME_B, true},
        {"change to what it is", {2}, PBC_ChangePhonemeFirst + PHONEME_EH, false},
        {"change nothing", {}, PBC_ChangePhonemeFirst + PHONEME_B, false},
        {"group with a cancelled prompt", {2, 3}, PBC_GroupToWord, false},
    };
    for (const UndoPointCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Cases must not see each other's results, so list, selection and counters start afresh.
        // The clipboard is emptied too: it is shared, and what "cut" left in it would give "paste
        // an empty clipboard" something to paste.
        BuildHelloWorld();
        List().ClearSelection();
        for (int i : c.selection)
            List().SetPhonemeSelected(i, true);
        MvPhonemeClipboard::Get().Clear();
        engine.lines.clear();
        watcher.listChanges = 0;
        // Compares the list itself before and after, so the notification count is checked against
        // what really happened and not just against the table.
        const std::string before = Phonemes() + Words();
        Run(c.command);
        EXPECT_EQ(engine.lines, std::vector<std::string>({"phonList -p"}));
        EXPECT_EQ(watcher.listChanges, c.changes ? 1 : 0);
        EXPECT_EQ(Phonemes() + Words() != before, c.changes);
        if (c.changes)
        {
            EXPECT_EQ(watcher.lastList, &List());
        }
    }
}

TEST_F(PhonemeBarCommands, CommandsThatNeedASelectionRecordNothingWithoutOne)
{
    for (int32_t command : {PBC_InsertPhoneme, PBC_GroupToWord, PBC_ZoomSelection, PBC_ReanalyzeSelection})
    {
        Run(command);
        EXPECT_TRUE(engine.lines.empty()) << command;
    }
    // Grouping gives up before asking for a label, so the user isn't prompted for nothing.
    EXPECT_TRUE(prompts.calls.empty());
    // False means not handled, which lets the caller pass the key on. An unknown id such as 9350
    // gets the same answer.
    EXPECT_FALSE(editor->RunCommand(PBC_PlayToggle)) << "Space travels up to the main window";
    EXPECT_FALSE(editor->RunCommand(9350));
}

TEST_F(PhonemeBarCommands, WithoutAnAnimationOnlyUndoAndRedoRun)
{
    // The other commands must still report themselves handled, since Run asserts that, yet send
    // nothing to the engine or the host.
    editor->SetAnim(nullptr);
    for (int32_t id = PBC_ResetView; id <= PBC_QuickChangePhoneme; ++id)
        if (id != 6206)
            Run(id);
    Run(PBC_ChangePhonemeFirst + 3);
    EXPECT_EQ(engine.lines, std::vector<std::string>({"undo", "redo"}));
    EXPECT_TRUE(host.calls.empty());
}

// The inserted silence goes in front of the selected phoneme, takes over the selection, and comes
// either out of that phoneme's own time or on top of the total.
TEST_F(PhonemeBarCommands, InsertSplitsAPhonemeOfTwiceTheMinimumAndElseInsertsAMinimumSilence)
{
    const float m = List().GetMinPhonemeDuration();
    Build({{PHONEME_P, 0, 1}, {PHONEME_B, 1, 2}});
    // Exactly twice the minimum is the shortest phoneme that can be split: the silence gets 0 to m
    // and P keeps m to 2m, so the list's end stays at two sixteenths.
    List().SetPhonemeEnd(0, 2.0f * m);
    Select({0});
    Run(PBC_InsertPhoneme);
    ASSERT_EQ(List().GetNumPhonemes(), 3u);
    EXPECT_EQ(List().GetPhoneme(0), PHONEME_SIL);
    EXPECT_FLOAT_EQ(List().GetPhonemeEndTime(0), m) << "split in half";
    EXPECT_FLOAT_EQ(List().GetPhonemeEndTime(2), Sixteenths(2)) << "nothing moved";
    EXPECT_EQ(Selected(), std::vector<int>({0}));

    // Half of m would fall below the minimum, so a silence of length m is added instead and
    // everything from P on starts m later.
    Select({1});  // P, now of the minimum duration
    Run(PBC_InsertPhoneme);
    ASSERT_EQ(List().GetNumPhonemes(), 4u);
    EXPECT_EQ(List().GetPhoneme(1), PHONEME_SIL);
    EXPECT_FLOAT_EQ(List().GetPhonemeDuration(1), m);
    EXPECT_FLOAT_EQ(List().GetPhonemeEndTime(3), Sixteenths(2) + m) << "the rest moves later";
    EXPECT_EQ(Selected(), std::vector<int>({1}));
}

// A quarter of a second is four sixteenths. The empty list shows that the first silence starts at
// 0, the second where the first one ends.
TEST_F(PhonemeBarCommands, AppendAddsAQuarterSecondSilenceAlsoToAnEmptyList)
{
    List().Clear();
    Run(PBC_AppendPhoneme);
    EXPECT_EQ(Phonemes(), "0:0-4");
    Run(PBC_AppendPhoneme);
    EXPECT_EQ(Phonemes(), "0:0-4 0:4-8");
}

// Phonemes 2 and 3 cover sixteenths 4 to 6. After Delete phoneme 64 starts at 4 instead of 6 and
// the end stays at 14; after Cut the rest moves up by two and the end is 12. In both, "hello"
// shrinks to 1-2 and "world" slides from 6-9 to 4-7.
TEST_F(PhonemeBarCommands, DeleteGivesTheTimeToTheNextPhonemeCutTakesItOut)
{
    Select({2, 3});
    Run(PBC_DeleteSelection);
    EXPECT_EQ(Phonemes(), "0:0-2 25:2-4 64:4-8 0:8-9 29:9-10 57:10-12 28:12-13 4:13-14");
    EXPECT_EQ(Words(), "hello(1-2) world(4-7)");

    BuildHelloWorld();
    Select({2, 3});
    Run(PBC_Cut);
    EXPECT_EQ(Phonemes(), "0:0-2 25:2-4 64:4-6 0:6-7 29:7-8 57:8-10 28:10-11 4:11-12");
    // One for Delete and one for Cut; rebuilding the list in between adds none.
    EXPECT_EQ(UndoPoints(), 2);
    ASSERT_EQ(MvPhonemeClipboard::Get().phonemes.size(), 2u);
    EXPECT_EQ(MvPhonemeClipboard::Get().phonemes[0].phoneme, PHONEME_EH);
}

TEST_F(PhonemeBarCommands, CopyAndPasteCarryPhonemesWithTheirDurationsAndWholeWords)
{
    // Just the last phoneme of "hello" is selected, so that word isn't copied. "world", 6 to 9 in
    // the list, is stored as 2 to 5, counted from the first copied phoneme.
    Select({4, 5, 6, 7, 8, 9});  // OW, SIL and the word "world"
    Run(PBC_Copy);
    EXPECT_TRUE(engine.lines.empty()) << "copying changes nothing";
    const MvPhonemeClipboard& clipboard = MvPhonemeClipboard::Get();
    ASSERT_EQ(clipboard.phonemes.size(), 6u);
    EXPECT_FALSE(clipboard.phonemes[0].selected);
    EXPECT_EQ(clipboard.phonemes[0].confidence, -1);
    ASSERT_EQ(clipboard.words.size(), 1u);
    EXPECT_EQ(clipboard.words[0].first, 2);
    EXPECT_EQ(clipboard.words[0].last, 5);

    List().ClearSelection();
    // The six phonemes last eight sixteenths, so the old list starts eight later and its word
    // indices rise by six: "hello" goes from 1-4 to 7-10.
    Run(PBC_Paste);
    EXPECT_EQ(Phonemes(),
              "64:0-2 0:2-3 29:3-4 57:4-6 28:6-7 4:7-8 0:8-10 25:10-12 37:12-13 28:13-14 64:14-16 0:16-17 29:17-18 "
              "57:18-20 28:20-21 4:21-22")
        << "nothing selected: at the start";
    EXPECT_EQ(Words(), "world(2-5) hello(7-10) world(12-15)");
    EXPECT_EQ(Selected(), std::vector<int>({0, 1, 2, 3, 4, 5})) << "the pasted phonemes";
    // The whole paste is announced once, not per phoneme or word.
    EXPECT_EQ(watcher.listChanges, 1);
}

TEST_F(PhonemeBarCommands, AWordCopiedWithAnEarlierRunLandsOnItsOwnPhonemes)
{
    // The clipboard closes the gap between the runs, so phonemes 0, 6, 7, 8, 9 become 0 to 4. The
    // word must start at 1; subtracting the first selected index would give 6, beyond the
    // clipboard's end.
    Select({0, 6, 7, 8, 9});  // a silence apart from the word "world"
    Run(PBC_Copy);
    ASSERT_EQ(MvPhonemeClipboard::Get().words.size(), 1u);
    EXPECT_EQ(MvPhonemeClipboard::Get().words[0].first, 1);
    Build({{PHONEME_P, 0, 1}});
    List().ClearSelection();
    Run(PBC_Paste);
    EXPECT_EQ(Words(), "world(1-4)");
}

TEST_F(PhonemeBarCommands, PastingStrictlyInsideAWordDissolvesItForThePastedWord)
{
    Build({{PHONEME_P, 0, 1}, {PHONEME_B, 1, 2}});
    Word("pb", 0, 1);
    List().ClearSelection();
    // Copying with nothing selected replaces the old contents with nothing, and the menu then
    // greys out Paste.
    Run(PBC_Copy);  // nothing selected: both clipboards empty
    EXPECT_TRUE(MvPhonemeClipboard::Get().phonemes.empty());
    EXPECT_TRUE(MvPhonemeClipboard::Get().words.empty());
    EXPECT_FALSE(editor->BuildContextMenu(10, kPhonemeRowY).FindItem(PBC_Paste)->IsEnabled());

    BuildHelloWorld();
    Select({6, 7, 8, 9});
    Run(PBC_Copy);
    // The four phonemes go in before phoneme 2. "hello" would then span 1 to 8 around the pasted
    // word at 2 to 5, and words don't nest, so it is dissolved; the old "world" moves from 6-9 to
    // 10-13.
    Select({2});  // inside "hello"
    Run(PBC_Paste);
    EXPECT_EQ(Words(), "world(2-5) world(10-13)") << "hello held the pasted word strictly inside";
}

TEST_F(PhonemeBarCommands, GroupAsksForTheLabelAndDissolvesAWordThatHeldTheSelectionStrictlyInside)
{
    // The accented letters show that a label comes through the prompt and into the list unharmed.
    prompts.text = "ĥéllo wörld";
    Select({2, 3});
    Run(PBC_GroupToWord);
    ASSERT_EQ(prompts.calls, std::vector<std::string>({"text Enter label:"}));
    EXPECT_EQ(Words(), "ĥéllo wörld(2-3) world(6-9)");
    EXPECT_EQ(UndoPoints(), 1);

    prompts.text = "earth";
    // The selection matches "world" exactly, so the word is replaced by one with the new label
    // instead of a second word appearing on the same phonemes.
    Select({6, 7, 8, 9});
    Run(PBC_GroupToWord);
    EXPECT_EQ(Words(), "ĥéllo wörld(2-3) earth(6-9)") << "renamed";

    prompts.text = "both";
    // Covers the word at 2-3 completely, which removes it, and takes phoneme 6 from "earth", which
    // is cut down to 7-9.
    Select({1, 2, 3, 4, 5, 6});
    Run(PBC_GroupToWord);
    EXPECT_EQ(Words(), "both(1-6) earth(7-9)") << "inner words go, overlapping ones are trimmed";
}

TEST_F(PhonemeBarCommands, TheProposedLabelIsTheSelectedWordsJoinedByBlanks)
{
    // Includes silence 5 between the words; it belongs to no word and adds nothing to the proposed
    // label.
    Select({1, 2, 3, 4, 5, 6, 7, 8, 9});
    std::string proposed;
    // Notes the caption and the proposed value before handing the call on, because the calls list
    // of the scripted toolkit shows just the message for a text prompt.
    struct Proposing : MvScriptedPromptToolkit
    {
        std::string* seen = nullptr;
        std::string GetText(const std::string& message, const std::string& caption, const std::string& value, int x,
                            int y, bool centre, bool password) override
        {
            *seen = caption + "|" + value;
            return MvScriptedPromptToolkit::GetText(message, caption, value, x, y, centre, password);
        }
    } proposing;
    proposing.seen = &proposed;
    // The empty answer cancels the grouping, as the proposal is all that is checked.
    proposing.text = "";
    MvScopedPromptToolkit scoped(&proposing);
    Run(PBC_GroupToWord);
    EXPECT_EQ(proposed, "Input text|hello world");
}

TEST_F(PhonemeBarCommands, ChangingSeveralPhonemesMakesOneSpanningThemAndOnlyTheSixtyFiveAreAccepted)
{
    Select({2, 3});
    // The new phoneme spans 4 to 6, the time of both old ones, and "hello" loses one index, from
    // 1-4 to 1-3. A change command's id is PBC_ChangePhonemeFirst plus the phoneme value.
    Run(PBC_ChangePhonemeFirst + PHONEME_AA);
    EXPECT_EQ(Phonemes(), "0:0-2 25:2-4 39:4-6 64:6-8 0:8-9 29:9-10 57:10-12 28:12-13 4:13-14");
    EXPECT_EQ(Words(), "hello(1-3) world(5-8)");

    engine.lines.clear();
    // These are the values next to either end of 0..64 and one far outside. They are refused
    // before an undo point is recorded.
    for (int32_t refused : {-1, 65, 1000})
    {
        host.changeTo = refused;
        Run(PBC_QuickChangePhoneme);
    }
    EXPECT_TRUE(engine.lines.empty()) << "a value outside 0..64 never reaches the list";
    host.changeTo = PHONEME_M;
    host.changeOk = false;
    Run(PBC_QuickChangePhoneme);
    EXPECT_TRUE(engine.lines.empty()) << "cancelled";
    host.changeOk = true;
    // Acts on phoneme 2 without a new Select, so it relies on the merged phoneme having stayed
    // selected.
    Run(PBC_QuickChangePhoneme);
    EXPECT_EQ(List().GetPhoneme(2), PHONEME_M);
    EXPECT_EQ(UndoPoints(), 1);
}

// The range belongs to MvTimeManager and not to the editor, so it is read back from there, for
// group 0. Phonemes 2 and 3 run from sixteenth 4 to 6, which is 0.25 to 0.375 seconds.
TEST_F(PhonemeBarCommands, ZoomAndResetSetTheSharedRange)
{
    Select({2, 3});
    Run(PBC_ZoomSelection);
    float min = 0.0f;
    float max = 0.0f;
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_FLOAT_EQ(min, Sixteenths(4));
    EXPECT_FLOAT_EQ(max, Sixteenths(6));
    Run(PBC_ResetView);
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_FLOAT_EQ(min, 0.0f) << "the extent of the group's subscribers (none: 0 to 1)";
    EXPECT_FLOAT_EQ(max, 1.0f);
}

TEST_F(PhonemeBarCommands, PlayPlaysTheSelectionOnceOrFromTheCurrentTime)
{
    // Phonemes 6 and 7 run from sixteenth 9 to 12, hence 0.5625 to 0.75. Without a selection the
    // same command plays from the current time.
    Select({6, 7});
    Run(PBC_PlaySelection);
    List().ClearSelection();
    Run(PBC_PlaySelection);
    EXPECT_EQ(host.calls, std::vector<std::string>({"play 0.562500 0.750000", "play from current time"}));
}

TEST_F(PhonemeBarCommands, ReanalysisOutsideTheLimitsShowsItsMessageAndNothingElse)
{
    // Removes what may already be registered, so that the limits set below are the ones in force.
    for (const char* name : {"a_audiomin", "a_audiomax"})
        MvVM::UnregisterConsoleVariable(MvString(name));
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("a_audiomax"), MvString("0.5"), 0));
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("a_audiomin"), MvString("0.2"), 0));
    // One selection breaks each limit, 0.75 over 0.5 and 0.0625 under 0.2. The check comes before
    // the host is asked for the text, so a refused request ends with its message box.
    Select({1, 2, 3, 4, 5, 6, 7, 8, 9});  // 0.75 s
    Run(PBC_ReanalyzeSelection);
    Select({2});  // 0.0625 s
    Run(PBC_ReanalyzeSelection);
    EXPECT_EQ(prompts.calls,
              std::vector<std::string>(
                  {"box 0.500000 second limit reached|You cannot reanalyze more than 0.500000 seconds of audio.  "
                   "Please select a smaller range.|5|-1,-1",
                   "box 0.200000 second limit reached|You cannot reanalyze less than 0.200000 seconds of audio.  "
                   "Please select a larger range.|5|-1,-1"}));
    EXPECT_TRUE(host.reanalyzeAsked.empty());
    EXPECT_TRUE(watcher.reanalyzed.empty());
    EXPECT_TRUE(engine.lines.empty()) << "no undo point for a re-analysis";
}

TEST_F(PhonemeBarCommands, MissingLimitVariablesGiveTheDefaults)
{
    for (const char* name : {"a_audiomin", "a_audiomax", "pl_realtimeupdate"})
        MvVM::UnregisterConsoleVariable(MvString(name));
    Select({2});  // 0.0625 s, below 0.5
    Run(PBC_ReanalyzeSelection);
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_NE(prompts.calls[0].find("less than 0.500000 seconds"), std::string::npos) << prompts.calls[0];
    // 16 * 100 sixteenths make 100 seconds, above the default maximum of 90.
    Build({{PHONEME_P, 0, 16 * 100}});
    Select({0});
    Run(PBC_ReanalyzeSelection);
    ASSERT_EQ(prompts.calls.size(), 2u);
    EXPECT_NE(prompts.calls[1].find("more than 90.000000 seconds"), std::string::npos) << prompts.calls[1];
}

TEST_F(PhonemeBarCommands, ReanalysisSendsTheSpanWithTheSelectedWordsOrTheAnalysisText)
{
    for (const char* name : {"a_audiomin", "a_audiomax"})
        MvVM::UnregisterConsoleVariable(MvString(name));
    // The lower limit has to drop for the second request: phonemes 5 and 6 last two sixteenths,
    // 0.125 seconds, which the default minimum of 0.5 would refuse.
    ASSERT_TRUE(MvVM::RegisterConsoleVariable(MvString("a_audiomin"), MvString("0.1"), 0));
    Select({1, 2, 3, 4, 5, 6, 7, 8, 9});
    Run(PBC_ReanalyzeSelection);
    EXPECT_EQ(host.reanalyzeAsked, std::vector<std::string>({"hello world"}));
    EXPECT_EQ(watcher.reanalyzed, std::vector<std::string>({"0.125000 0.875000 hello world"}));
    EXPECT_EQ(watcher.reanalyzedAnim, &Talk());

    Talk().GetEditorOnlyData()->SetAnalysisText(MvUtf8ToWide(MvString("the whole text, ünïcode")));
    // Silence 5 and the first phoneme of "world" hold no complete word, so the host is offered the
    // text stored with the animation instead.
    Select({5, 6});  // no whole word
    host.reanalyzeOk = false;
    Run(PBC_ReanalyzeSelection);
    EXPECT_EQ(host.reanalyzeAsked.back(), "the whole text, ünïcode");
    EXPECT_EQ(watcher.reanalyzed.size(), 1u) << "cancelled";
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(PhonemeBarCommands, ASecondReanalysisRequestWhileOneIsOpenDoesNothing)
{
    for (const char* name : {"a_audiomin", "a_audiomax"})
        MvVM::UnregisterConsoleVariable(MvString(name));
    // With the limit variables gone the defaults apply, and 0.75 seconds lies between 0.5 and 90,
    // so the request gets as far as asking.
    Select({1, 2, 3, 4, 5, 6, 7, 8, 9});
    int nested = 0;
    host.onReanalyzeAsked = [&] {
        EXPECT_TRUE(MvPhonemeBarEditor::IsReanalysisOpen());
        ++nested;
        // Calls back into the editor while the first request is still waiting for its answer. The
        // condition keeps the test from recursing endlessly if the guard should fail.
        if (nested == 1)
            editor->RunCommand(PBC_ReanalyzeSelection);
    };
    Run(PBC_ReanalyzeSelection);
    EXPECT_EQ(nested, 1);
    EXPECT_EQ(watcher.reanalyzed.size(), 1u);
    // The guard has to be released at the end, or no later request would get through.
    EXPECT_FALSE(MvPhonemeBarEditor::IsReanalysisOpen());
}

TEST_F(PhonemeBarCommands, ThroughTheRealEngineUndoBringsBackTheListBeforeTheChangeAndRedoTheOneAfter)
{
    // Uses the session's executor in place of the recording one, so the "phonList -p" line is
    // really carried out. This second editor works on the same animation, which lets Phonemes and
    // Words show its edits.
    MvPhonemeBarEditor real(host, session->GetCommandExecutor(), &mediator, &self);
    real.SetClientSize(kWidth, kHeight);
    real.SetAnim(&Talk());
    const std::string before = Phonemes() + Words();
    Select({2, 3});
    ASSERT_TRUE(real.RunCommand(PBC_Cut));
    const std::string after = Phonemes() + Words();
    ASSERT_NE(after, before);
    ASSERT_TRUE(real.RunCommand(PBC_Undo));
    EXPECT_EQ(Phonemes() + Words(), before);
    ASSERT_TRUE(real.RunCommand(PBC_Redo));
    EXPECT_EQ(Phonemes() + Words(), after);

    // A boundary drag is one step too.
    real.OnLeftDown(At(256, kPhonemeRowY));
    real.OnMouseMove(Dragging(270, kPhonemeRowY));
    real.OnMouseMove(Dragging(288, kPhonemeRowY));
    real.OnLeftUp();
    ASSERT_NE(Phonemes() + Words(), after);
    ASSERT_TRUE(real.RunCommand(PBC_Undo));
    EXPECT_EQ(Phonemes() + Words(), after);
}

TEST_F(PhonemeBarCommands, PhonemeValuesOutsideTheTableAreShownAndPastedAsSilence)
{
    List().Clear();
    MvPhonemeEntry damaged;
    // 99 lies outside 0..64. The entry is appended directly, since the change commands would
    // refuse the value.
    damaged.phoneme = 99;
    damaged.start = 0.0f;
    damaged.end = Sixteenths(2);
    List().AppendPhonemeEntry(damaged);
    Select({0});
    Run(PBC_Copy);
    Run(PBC_Paste);
    // The copy goes in before the selected original, so index 0 is the pasted phoneme, with its
    // value replaced by silence. The damaged one behind it still gets a box, hence two boxes.
    EXPECT_EQ(List().GetPhoneme(0), PHONEME_SIL);
    std::vector<MvPhonemeBarBox> boxes;
    editor->CollectBoxes(boxes);
    EXPECT_EQ(boxes.size(), 2u);
}

}  // namespace
}  // namespace MvTesting

namespace MvTesting {
namespace {

TEST_F(PhonemeBarCommands, AnEmptyWordIsNeitherDrawnNorHitNorCopied)
{
    // The list accepts the word and counts it, at index 1 between the other two, so the code that
    // draws, hits and copies has to skip it by itself.
    Word("empty", 5, 2);  // last before first: a word over no phonemes
    ASSERT_EQ(List().GetNumWords(), 3u);
    std::vector<MvPhonemeBarBox> boxes;
    editor->CollectBoxes(boxes);
    for (const MvPhonemeBarBox& box : boxes)
        EXPECT_FALSE(box.word && box.index == 1);
    // The point lies in the word row over silence 5, where the empty word begins; no other word
    // covers that spot.
    EXPECT_FALSE(editor->HitTestWord(X(8) + 10, kWordRowY).found);
    Select({1, 2, 3, 4, 5, 6, 7, 8, 9});
    // All the phonemes from "hello" to "world" are selected, yet just those two words reach the
    // clipboard.
    Run(PBC_Copy);
    EXPECT_EQ(MvPhonemeClipboard::Get().words.size(), 2u);
}

}  // namespace
}  // namespace MvTesting
