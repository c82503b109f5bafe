/*
 * Runs phonlist lines on the selected animation and checks its phonemes and words after changes,
 * refusals, undo and redo. SetUp also plants an analysis event template and take in the
 * animation's editor-only data, because a change to the list must empty both and undoing it must
 * bring both back. The list is fetched from the session again at each check, so the tests see the
 * state that a command or an undo left behind. Cases that need a word start from a fixed list of
 * two phonemes grouped as one.
 */
#include "commands/tests/CommandsTesting.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvSessionProxyPhonemeList.h"

namespace MvTesting {
namespace {

class PhonemeListCommand : public CommandsFixture
{
protected:
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MakeActor();
        // The phonlist lines name no animation and work on the selected one, so the selection has
        // to be in place before the first of them runs.
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup(MvName("Default")));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("talk")));
        SeedAnalysisTake();
    }
    // A stored analysis take and template that every change empties.
    void SeedAnalysisTake()
    {
        MvAnimEditorOnlyData* data = Talk().GetEditorOnlyData();
        MvEventTemplate events;
        // One group in the template and one event in the take are the counts that AnalysisTakeKept
        // looks for.
        events.AddEvent(MvChildEvent(MvName("Default"), MvName("blink")));
        data->SetAnalysisEventTemplate(events);
        MvEventList take;
        take.AddEvent(MvEvent(MvName("Default"), MvName("blink")));
        data->SetAnalysisEventTake(take);
    }
    MvAnim& Talk()
    {
        MvAnim* anim = nullptr;
        MvSessionProxy::GetAnim(MvName("Default"), MvName("talk"), anim);
        return *anim;
    }
    const MvPhonWordList& List() { return Talk().GetPhonWordList(); }
    // This is not the opposite of AnalysisTakeEmpty. If just one of template and take were
    // emptied, both helpers would give false, so a half-done change fails either check.
    bool AnalysisTakeKept()
    {
        const MvAnimEditorOnlyData* data = Talk().GetEditorOnlyData();
        return data->GetAnalysisEventTemplate().GetNumGroups() == 1 && data->GetAnalysisEventTake().GetNumEvents() == 1;
    }
    bool AnalysisTakeEmpty()
    {
        const MvAnimEditorOnlyData* data = Talk().GetEditorOnlyData();
        return data->GetAnalysisEventTemplate().GetNumGroups() == 0 && data->GetAnalysisEventTake().GetNumEvents() == 0;
    }
    // "P 0-0.5 | B 0.5-1" grouped as one word "pb".
    void BuildTwoPhonemes()
    {
        // Both word indices are inclusive, so 0 to 1 covers P and B. These lines also empty the
        // analysis data, so a case that wants to see it kept must seed it again afterwards.
        ASSERT_TRUE(RunScript({"phonlist -clear", "phonlist -append -phoneme \"P\" -startTime 0 -endTime 0.5",
                               "phonlist -append -phoneme \"B\" -startTime 0.5 -endTime 1",
                               "phonlist -group -wordText \"pb\" -startIndex 0 -endIndex 1"}));
    }
};

TEST_F(PhonemeListCommand, ClearAppendAndUndoThroughAScript)
{
    ASSERT_TRUE(RunScript({"phonlist -clear", "phonlist -append -phoneme \"T\" -startTime 0 -endTime 0.25"}));
    ASSERT_EQ(List().GetNumPhonemes(), 1u);
    EXPECT_EQ(List().GetPhoneme(0), static_cast<MvPhoneme>(3));
    EXPECT_FLOAT_EQ(List().GetPhonemeEndTime(0), 0.25f);
    EXPECT_TRUE(AnalysisTakeEmpty());

    // This undo takes back the append and leaves the cleared list. The analysis data returns only
    // with the second undo, which takes back the clear that emptied it.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(List().GetNumPhonemes(), 0u);
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_TRUE(AnalysisTakeKept());
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_EQ(List().GetNumPhonemes(), 1u);
}

TEST_F(PhonemeListCommand, UndoOfAClearBringsBackPhonemesAndWords)
{
    BuildTwoPhonemes();
    ASSERT_EQ(List().GetNumWords(), 1u);
    ASSERT_EQ(Run("phonlist -clear -append -phoneme \"T\" -startTime 5 -endTime 6"), MvCommandResult::Success);
    EXPECT_EQ(List().GetNumPhonemes(), 0u) << "-clear wins over -append";
    // One undo has to restore the grouping along with the phonemes, so the word and its text are
    // checked as well.
    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(List().GetNumPhonemes(), 2u);
    ASSERT_EQ(List().GetNumWords(), 1u);
    EXPECT_EQ(MvWideToUtf8(List().GetWordText(0)), MvString("pb"));
}

TEST_F(PhonemeListCommand, AppendsAreStoredAsGiven)
{
    // B starts at 2, well after P ends at 0.5, and ends at 1.5, before its own start. Neither the
    // gap nor the reversed times are corrected on append.
    ASSERT_TRUE(RunScript({"phonlist -clear", "phonlist -append -phoneme \"P\" -startTime 0 -endTime 0.5",
                           "phonlist -append -phoneme \"B\" -startTime 2 -endTime 1.5"}));
    ASSERT_EQ(List().GetNumPhonemes(), 2u);
    EXPECT_FLOAT_EQ(List().GetPhonemeStartTime(1), 2.0f);
    EXPECT_FLOAT_EQ(List().GetPhonemeEndTime(1), 1.5f);
}

TEST_F(PhonemeListCommand, UnicodeWordTextWinsOverTheByteText)
{
    BuildTwoPhonemes();
    // Both texts are given, and the word must take the encoded one and ignore the other. The
    // stored text is wide, so it is converted to UTF-8 before the comparison.
    ASSERT_EQ(Run("phonlist -group -wordText \"ascii\" -wordTextUnicode \"d8O2cmQ=\" -startIndex 0 -endIndex 1"),
              MvCommandResult::Success);
    ASSERT_EQ(List().GetNumWords(), 1u);
    EXPECT_EQ(MvWideToUtf8(List().GetWordText(0)), MvString("w\xC3\xB6rd"));
}

TEST_F(PhonemeListCommand, BadInputFailsAndChangesNothing)
{
    BuildTwoPhonemes();
    const char* appendMessage =
        "You must specify the phoneme to append with -phoneme \"<phoneme name>\" -startTime <time> -endTime <time>";
    const char* groupMessage =
        "You must specify the word with -wordText/wordTextUnicode \"<word text>\" -startIndex <index> -endIndex "
        "<index>";
    struct Case
    {
        const char* line;
        const char* message;  // null: fails without a message
    };
    // Lines that lack an argument get the usage message. An unknown phoneme, or an end index of 7
    // in a list of two, fails silently although the arguments are complete.
    const Case cases[] = {
        {"phonlist", nullptr},
        {"phonlist -append -phoneme \"P\" -startTime 1", appendMessage},
        {"phonlist -append -startTime 1 -endTime 2", appendMessage},
        {"phonlist -group -startIndex 0 -endIndex 1", groupMessage},
        {"phonlist -group -wordText \"x\" -endIndex 1", groupMessage},
        {"phonlist -append -phoneme \"NOPE\" -startTime 1 -endTime 2", nullptr},
        {"phonlist -group -wordText \"x\" -startIndex 1 -endIndex 7", nullptr},
    };
    // Both counts are read after every line, so a refused append or group that still altered the
    // list shows up under its own trace.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), MvCommandResult::Failure);
        if (c.message)
        {
            EXPECT_TRUE(Printed(c.message));
        }
        EXPECT_EQ(List().GetNumPhonemes(), 2u);
        EXPECT_EQ(List().GetNumWords(), 1u);
    }
}

TEST_F(PhonemeListCommand, WithoutASelectedAnimationTheListIsNull)
{
    // Selecting the empty name leaves no animation selected, so the commands have no list to work
    // on. Even complete and valid arguments must then fail.
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim(MvName("")));
    for (const char* line : {"phonlist -push", "phonlist -clear", "phonlist -append -phoneme \"P\" -startTime 0 -endTime 1",
                             "phonlist -group -wordText \"x\" -startIndex 0 -endIndex 0"})
    {
        SCOPED_TRACE(line);
        EXPECT_EQ(Run(line), MvCommandResult::Failure);
        EXPECT_TRUE(Printed("Phoneme list is NULL"));
    }
}

TEST_F(PhonemeListCommand, PushRecordsTheListBeforeADirectEdit)
{
    BuildTwoPhonemes();
    // Seeded again because building the list emptied what SetUp had planted. Without this, the
    // kept check after the undo would find nothing.
    SeedAnalysisTake();
    // The command name is accepted in another case, and -p works as the short form of -push. The
    // push alone already empties the analysis data, before the list itself changes.
    ASSERT_EQ(Run("phonList -p"), MvCommandResult::Success);
    EXPECT_TRUE(AnalysisTakeEmpty());
    // The phoneme bar edits the list directly after its push.
    MvPhonWordList edited = List();
    edited.ClearPhonemes();
    // This edit goes past the console, so the undo below relies on the entry that the push left.
    MvSessionProxy::SetPhonemeList(&edited);
    ASSERT_EQ(List().GetNumPhonemes(), 0u);

    ASSERT_EQ(Run("undo"), MvCommandResult::Success);
    EXPECT_EQ(List().GetNumPhonemes(), 2u);
    EXPECT_EQ(List().GetNumWords(), 1u);
    EXPECT_TRUE(AnalysisTakeKept());
    // The edit came after the push, yet redo must bring back the edited list. The state to redo
    // can therefore not be the one stored at the time of the push.
    ASSERT_EQ(Run("redo"), MvCommandResult::Success);
    EXPECT_EQ(List().GetNumPhonemes(), 0u);
    EXPECT_TRUE(AnalysisTakeEmpty());
}

}  // namespace
}  // namespace MvTesting
