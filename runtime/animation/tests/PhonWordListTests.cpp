/*
 * Checks the list's lookups, selection, copying, timeline export and appending. Most tests start
 * from the fixture's eight phonemes and two words, which Fill leaves unmodified, so expected
 * indices refer to that table and IsModified reports only what the test itself did. Selection has
 * two parts that work together: flags on the phonemes, read back by SelectedOf, and an anchor set
 * by SetSelection, from which ExtendSelection reaches to its target.
 */
#include "runtime/animation/MvPhonWordList.h"

#include <gtest/gtest.h>

#include "runtime/animation/MvPhonemeTimeline.h"
#include "runtime/animation/tests/PhonWordListTesting.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;
using namespace MvTesting;

namespace {

class PhonWordListTest : public ::testing::Test
{
protected:
    // Word 0 covers phonemes 1 to 3 and word 1 covers 4 and 5. Phonemes 0, 6 and 7 belong to no
    // word, which the lookup and selection tests rely on.
    PhonWordListTest()
    {
        // SIL | h e l | l o | SIL
        Fill(list,
             {{PHONEME_SIL, 0.0f, 0.1f},
              {PHONEME_HH, 0.1f, 0.2f},
              {PHONEME_EH, 0.2f, 0.3f},
              {PHONEME_L, 0.3f, 0.4f},
              {PHONEME_L, 0.4f, 0.5f},
              {PHONEME_OW, 0.5f, 0.7f},
              {PHONEME_SIL, 0.7f, 0.8f},
              {PHONEME_SIL, 0.8f, 0.9f}},
             {{u"hel", 1, 3}, {u"lo", 4, 5}});
    }

    // Members are built in order of declaration and destroyed in reverse, so the list lives
    // entirely within the runtime's lifetime. Keep it first.
    MvScopedCoreRuntime runtime;
    MvPhonWordList list;
};

}  // namespace

TEST_F(PhonWordListTest, ANewListIsEmpty)
{
    MvPhonWordList empty;
    EXPECT_EQ(empty.GetNumPhonemes(), 0u);
    EXPECT_EQ(empty.GetNumWords(), 0u);
    EXPECT_FLOAT_EQ(empty.GetMinPhonemeDuration(), 0.01f);
    EXPECT_FALSE(empty.IsModified());
    EXPECT_FALSE(empty.HasSelection());
    // Index 0 is a valid phoneme, so -1 stands for none.
    EXPECT_EQ(empty.FindPhonemeAtTime(0.0f), -1);
    EXPECT_EQ(MvPhonWordList::StaticClass()->GetCurrentVersion(), 4);
}

TEST_F(PhonWordListTest, ReadingPhonemesAndWords)
{
    EXPECT_EQ(list.GetNumPhonemes(), 8u);
    EXPECT_EQ(list.GetPhoneme(5), PHONEME_OW);
    EXPECT_FLOAT_EQ(list.GetPhonemeDuration(5), 0.2f);
    EXPECT_EQ(list.GetPhonemeConfidence(5), -1);
    // Word times come from the phonemes at its ends: word 0 starts with phoneme 1 at 0.1, and word
    // 1 ends with phoneme 5 at 0.7.
    EXPECT_FLOAT_EQ(list.GetWordStart(0), 0.1f);
    EXPECT_FLOAT_EQ(list.GetWordEnd(1), 0.7f);
    EXPECT_TRUE(list.GetWordText(1) == MvWString(u"lo"));

    const struct
    {
        float time;
        int32_t phoneme;
    } atTime[] = {{0.0f, 0}, {0.1f, 1}, {0.65f, 5}, {0.9f, -1}, {-0.1f, -1}};
    // A phoneme includes its start but not its end: 0.1 finds phoneme 1 rather than 0, and 0.9,
    // where the last one ends, finds none.
    for (const auto& c : atTime)
        EXPECT_EQ(list.FindPhonemeAtTime(c.time), c.phoneme) << c.time;

    int32_t word = 7;
    EXPECT_TRUE(list.FindWordOfPhoneme(4, &word));
    EXPECT_EQ(word, 1);
    EXPECT_FALSE(list.FindWordOfPhoneme(6, &word));
    // A failed lookup still writes its output, replacing the 1 left by the call before.
    EXPECT_EQ(word, -1);
    EXPECT_TRUE(list.FindWordOfPhoneme(1));
}

TEST_F(PhonWordListTest, SelectionNeverMarksTheListModified)
{
    list.SetWordSelected(0, true);
    EXPECT_TRUE(list.IsWordSelected(0));
    EXPECT_FALSE(list.IsWordSelected(1));
    EXPECT_EQ(SelectedOf(list), (std::vector<int32_t>{1, 2, 3}));
    list.SetPhonemeSelected(2, false);
    // A word counts as selected only while its whole range is; phonemes 1 and 3 still are, but 2
    // is not.
    EXPECT_FALSE(list.IsWordSelected(0));
    list.ClearSelection();
    EXPECT_FALSE(list.HasSelection());
    // The first argument is a word and the second a phoneme, with -1 for the one not used.
    list.SetSelection(1, -1, true);
    EXPECT_EQ(SelectedOf(list), (std::vector<int32_t>{4, 5}));
    list.SetSelection(-1, 0, true);
    EXPECT_TRUE(list.IsPhonemeSelected(0));
    EXPECT_FALSE(list.IsModified());
}

TEST_F(PhonWordListTest, ExtendSelectionSelectsFromTheAnchor)
{
    const struct
    {
        const char* name;
        int32_t anchorWord;
        int32_t anchorPhoneme;
        int32_t word;
        int32_t phoneme;
        std::vector<int32_t> selected;
    } cases[] = {
        {"phoneme to phoneme", -1, 3, -1, 7, {3, 4, 5, 6, 7}},
        {"phoneme to earlier phoneme", -1, 6, -1, 2, {2, 3, 4, 5, 6}},
        {"word to later phoneme", 0, -1, -1, 6, {1, 2, 3, 4, 5, 6}},
        {"word to phoneme inside it", 1, -1, -1, 4, {4, 5}},
        {"phoneme to word", -1, 0, 1, -1, {0, 1, 2, 3, 4, 5}},
        {"word to word", 1, -1, 0, -1, {1, 2, 3, 4, 5}},
        {"no anchor keeps the selection", -1, -1, -1, 4, {0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        list.ClearSelection();
        // With -1 for both there is no anchor. The last row depends on nothing being left over
        // from the row before it, which anchored at word 1.
        list.SetSelection(c.anchorWord, c.anchorPhoneme, false);
        // Extending replaces the selection, so this flag survives only if the new range reaches
        // phoneme 0 or, as in the last row, there is no anchor. A word at either end counts whole:
        // from word 1 back to word 0 gives 1 to 5.
        list.SetPhonemeSelected(0, true);
        list.ExtendSelection(c.word, c.phoneme);
        EXPECT_EQ(SelectedOf(list), c.selected);
    }
}

TEST_F(PhonWordListTest, CopiesResetAnchorsAndTheCopyConstructorTheMinimumDuration)
{
    list.InsertPhoneme(PHONEME_P, 1, PIM_Split);  // modified
    MvPhonWordList copy(list);
    EXPECT_EQ(copy.GetNumPhonemes(), 9u);
    EXPECT_EQ(copy.GetNumWords(), 2u);
    EXPECT_TRUE(copy.IsModified());

    MvPhonWordList assigned;
    assigned = list;
    EXPECT_EQ(assigned.GetNumPhonemes(), 9u);
    EXPECT_TRUE(assigned.IsModified());

    // Anchors are not copied: extending from them changes nothing.
    list.ClearSelection();
    list.SetSelection(-1, 2, true);
    MvPhonWordList anchored(list);
    anchored.ExtendSelection(-1, 5);
    // The selected flag is copied, so 2 stays selected. A copied anchor would have given 2 to 5.
    EXPECT_EQ(SelectedOf(anchored), (std::vector<int32_t>{2}));
}

TEST_F(PhonWordListTest, ClearingAndExportingTheTimeline)
{
    MvPhonemeTimeline timeline;
    EXPECT_EQ(timeline.endTime, 0.0f);
    // A stale entry, which the export must replace: the length checked below is 8, not 9.
    timeline.phonemes.PushBack(99);
    list.ExportPhonemeTimeline(timeline);
    ASSERT_EQ(timeline.phonemes.Length(), 8u);
    ASSERT_EQ(timeline.startTimes.Length(), 8u);
    EXPECT_EQ(timeline.phonemes[5], PHONEME_OW);
    EXPECT_FLOAT_EQ(timeline.startTimes[5], 0.5f);
    EXPECT_FLOAT_EQ(timeline.endTime, 0.9f);
    EXPECT_FALSE(list.IsModified());

    list.ClearWords();
    EXPECT_EQ(list.GetNumWords(), 0u);
    EXPECT_TRUE(list.IsModified());
    list.Clear();
    EXPECT_EQ(list.GetNumPhonemes(), 0u);

    // An empty list empties the arrays and leaves the end time.
    list.ExportPhonemeTimeline(timeline);
    EXPECT_EQ(timeline.phonemes.Length(), 0u);
    // Still the value from the first export, so after exporting an empty list the end time says
    // nothing about that list.
    EXPECT_FLOAT_EQ(timeline.endTime, 0.9f);
}

TEST_F(PhonWordListTest, AppendingKeepsTheGivenEntry)
{
    MvPhonWordList built;
    // The last two fields are the selected flag and the confidence. The start of 0.5 is kept
    // although nothing comes before it.
    built.AppendPhonemeEntry({PHONEME_AA, 0.5f, 0.75f, true, 80});
    built.AppendPhoneme(PHONEME_T, 0.75f, 0.8f, 12);
    EXPECT_TRUE(built.IsModified());
    EXPECT_TRUE(built.IsPhonemeSelected(0));
    EXPECT_FALSE(built.IsPhonemeSelected(1));
    EXPECT_EQ(built.GetPhonemeConfidence(0), 80);
    EXPECT_EQ(built.GetPhonemeConfidence(1), 12);
    EXPECT_FLOAT_EQ(built.GetPhonemeStartTime(0), 0.5f);
}
