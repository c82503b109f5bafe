/*
 * Runs edits on a phoneme and word list and compares the outcome with expected tables. A case
 * holds the starting phonemes and words, a lambda that performs the edit, and the expected
 * phonemes, words, result and selected phoneme indices, the trailing ones being optional. Phonemes
 * have a start and an end in seconds and join without gaps. Words name their first and last
 * phoneme index, both inclusive, so an edit that adds or removes phonemes must adjust the words
 * too. Edits without a result of their own return NAN.
 */
#include "runtime/animation/MvPhonWordList.h"

#include <gtest/gtest.h>

#include "runtime/animation/tests/PhonWordListTesting.h"
#include "runtime/core/testing/MvScopedCoreRuntime.h"

using namespace KelbruEnt::Mien;
using namespace MvTesting;

namespace {

// GoogleTest builds a fresh fixture for each test, so the core runtime is up before the body
// builds its lists and ends after it.
class PhonWordListEditingTest : public ::testing::Test
{
protected:
    MvScopedCoreRuntime runtime;
};

using L = MvPhonWordList;

const std::vector<Ph> kTwo = {{PHONEME_P, 0.0f, 0.2f}, {PHONEME_B, 0.2f, 0.3f}};
const std::vector<Ph> kThree = {{PHONEME_P, 0.0f, 0.1f}, {PHONEME_B, 0.1f, 0.3f}, {PHONEME_M, 0.3f, 0.4f}};
// Six phonemes of 0.1 s each.
const std::vector<Ph> kSix = {{PHONEME_SIL, 0.0f, 0.1f}, {PHONEME_P, 0.1f, 0.2f}, {PHONEME_AA, 0.2f, 0.3f},
                              {PHONEME_T, 0.3f, 0.4f},   {PHONEME_IY, 0.4f, 0.5f}, {PHONEME_SIL, 0.5f, 0.6f}};
// Two adjacent words over the middle four.
const std::vector<Wd> kAB = {{u"A", 1, 2}, {u"B", 3, 4}};

}  // namespace

TEST_F(PhonWordListEditingTest, SetPhonemeChangesOnlyThePhoneme)
{
    RunEditCases({
        {"times and words stay", kThree, {{u"pb", 0, 1}},
         [](L& l) {
             l.SetPhoneme(1, PHONEME_OW);
             return NAN;
         },
         {kThree[0], {PHONEME_OW, 0.1f, 0.3f}, kThree[2]}, {{u"pb", 0, 1}}, NAN, std::nullopt, true},
    });
}

namespace {
// Both phonemes are shorter than the 0.01 s minimum, so the limits from the two sides contradict
// each other and their precedence decides the result.
const std::vector<Ph> kTiny = {{PHONEME_P, 0.0f, 0.005f}, {PHONEME_B, 0.005f, 0.012f}};
}  // namespace

TEST_F(PhonWordListEditingTest, SetPhonemeStartClamps)
{
    // The start is a boundary shared with the predecessor, whose end moves along. It is held
    // between the predecessor's start + 0.01 and its own end - 0.01, so 0.0 gives 0.01 and 0.5
    // gives 0.3 - 0.01 = 0.29. For kTiny the lower limit is 0.01 and the upper 0.012 - 0.01 =
    // 0.002; the lower one wins. Phoneme 0 has no predecessor and may even start at a negative
    // time.
    RunEditCases({
        {"clamped by the predecessor", kTwo, {}, [](L& l) { return l.SetPhonemeStart(1, 0.0f); },
         {{PHONEME_P, 0.0f, 0.01f}, {PHONEME_B, 0.01f, 0.3f}}, {}, 0.01f, std::nullopt, true},
        {"clamped by its own end", kTwo, {}, [](L& l) { return l.SetPhonemeStart(1, 0.5f); },
         {{PHONEME_P, 0.0f, 0.29f}, {PHONEME_B, 0.29f, 0.3f}}, {}, 0.29f},
        {"the first start has no lower limit", kTwo, {}, [](L& l) { return l.SetPhonemeStart(0, -0.5f); },
         {{PHONEME_P, -0.5f, 0.2f}, {PHONEME_B, 0.2f, 0.3f}}, {}, -0.5f},
        {"the predecessor's limit wins", kTiny, {}, [](L& l) { return l.SetPhonemeStart(1, 0.1f); },
         {{PHONEME_P, 0.0f, 0.01f}, {PHONEME_B, 0.01f, 0.012f}}, {}, 0.01f},
    });
}

TEST_F(PhonWordListEditingTest, SetPhonemeEndClamps)
{
    // The mirror image of SetPhonemeStart: the limits are the phoneme's own start + 0.01 and the
    // successor's end - 0.01. For kTiny these are 0.01 and 0.002, and the successor's limit wins,
    // which leaves phoneme 0 shorter than the minimum.
    RunEditCases({
        {"clamped by the successor", kTwo, {}, [](L& l) { return l.SetPhonemeEnd(0, 0.5f); },
         {{PHONEME_P, 0.0f, 0.29f}, {PHONEME_B, 0.29f, 0.3f}}, {}, 0.29f, std::nullopt, true},
        {"clamped by its own start", kTwo, {}, [](L& l) { return l.SetPhonemeEnd(0, -1.0f); },
         {{PHONEME_P, 0.0f, 0.01f}, {PHONEME_B, 0.01f, 0.3f}}, {}, 0.01f},
        {"the last end has no upper limit", kTwo, {}, [](L& l) { return l.SetPhonemeEnd(1, 5.0f); },
         {{PHONEME_P, 0.0f, 0.2f}, {PHONEME_B, 0.2f, 5.0f}}, {}, 5.0f},
        {"the successor's limit wins", kTiny, {}, [](L& l) { return l.SetPhonemeEnd(0, -1.0f); },
         {{PHONEME_P, 0.0f, 0.002f}, {PHONEME_B, 0.002f, 0.012f}}, {}, 0.002f},
    });
}

TEST_F(PhonWordListEditingTest, SetPhonemeStartRippleShiftsEverythingBefore)
{
    // Unlike SetPhonemeStart, the phonemes before keep their length and are moved. Going from 0.1
    // to 0.0 shifts P by -0.1, into negative time, and lengthens B. A request of 0.5 is cut to B's
    // end - 0.01 = 0.29, so P moves by 0.19.
    RunEditCases({
        {"start earlier moves everything before", kThree, {}, [](L& l) { return l.SetPhonemeStartRipple(1, 0.0f); },
         {{PHONEME_P, -0.1f, 0.0f}, {PHONEME_B, 0.0f, 0.3f}, {PHONEME_M, 0.3f, 0.4f}}, {}, 0.0f,
         std::nullopt, true},
        {"start later stops at the minimum", kThree, {}, [](L& l) { return l.SetPhonemeStartRipple(1, 0.5f); },
         {{PHONEME_P, 0.19f, 0.29f}, {PHONEME_B, 0.29f, 0.3f}, {PHONEME_M, 0.3f, 0.4f}}, {}, 0.29f},
    });
}

TEST_F(PhonWordListEditingTest, SetPhonemeEndRippleShiftsEverythingAfter)
{
    // Here the later phonemes move: an end taken from 0.3 to 0.5 shifts M by 0.2, while a request
    // of 0.0 is cut to 0.1 + 0.01 = 0.11 and pulls M back by 0.19.
    RunEditCases({
        {"end later moves everything after", kThree, {}, [](L& l) { return l.SetPhonemeEndRipple(1, 0.5f); },
         {{PHONEME_P, 0.0f, 0.1f}, {PHONEME_B, 0.1f, 0.5f}, {PHONEME_M, 0.5f, 0.6f}}, {}, 0.5f, std::nullopt, true},
        {"end earlier stops at the minimum", kThree, {}, [](L& l) { return l.SetPhonemeEndRipple(1, 0.0f); },
         {{PHONEME_P, 0.0f, 0.1f}, {PHONEME_B, 0.1f, 0.11f}, {PHONEME_M, 0.11f, 0.21f}}, {}, 0.11f},
    });
}

TEST_F(PhonWordListEditingTest, SetWordStartRespacesInProportion)
{
    // Two phonemes at the minimum, so the word cannot go below 0.02 s. A start of 0.005 would
    // leave 0.015 s; nothing changes and the old start 0.0 is returned.
    const std::vector<Ph> shortWord = {{PHONEME_P, 0.0f, 0.01f}, {PHONEME_B, 0.01f, 0.02f}, {PHONEME_AA, 0.02f, 0.3f}};
    // The word keeps its end and its phonemes are scaled: starting at 0.25 instead of 0.3 gives
    // each 0.125 s. Moving earlier shortens just the phoneme in front, down to 0.01 s. Moving
    // later stretches an adjacent previous word in proportion, unless the last argument is true;
    // then that word's last phoneme alone fills the time. When the minimum stops the move, the
    // result is the requested 0.1 with an adjacent word and the clamped 0.21 without one.
    RunEditCases({
        {"earlier into an adjacent word shrinks only its last phoneme", kSix, kAB,
         [](L& l) { return l.SetWordStart(1, 0.25f, false); },
         {kSix[0], kSix[1], {PHONEME_AA, 0.2f, 0.25f}, {PHONEME_T, 0.25f, 0.375f}, {PHONEME_IY, 0.375f, 0.5f}, kSix[5]},
         kAB, 0.25f, std::nullopt, true},
        {"earlier into an adjacent word stops at the minimum", kSix, kAB,
         [](L& l) { return l.SetWordStart(1, 0.1f, false); },
         {kSix[0], kSix[1], {PHONEME_AA, 0.2f, 0.21f}, {PHONEME_T, 0.21f, 0.31f}, {PHONEME_IY, 0.31f, 0.5f}, kSix[5]},
         kAB, 0.1f},
        {"later re-spaces the adjacent previous word", kSix, kAB,
         [](L& l) { return l.SetWordStart(1, 0.35f, false); },
         {kSix[0], {PHONEME_P, 0.1f, 0.225f}, {PHONEME_AA, 0.225f, 0.35f}, {PHONEME_T, 0.35f, 0.425f},
          {PHONEME_IY, 0.425f, 0.5f}, kSix[5]},
         kAB, 0.35f},
        {"alone leaves the adjacent word alone", kSix, kAB, [](L& l) { return l.SetWordStart(1, 0.35f, true); },
         {kSix[0], kSix[1], {PHONEME_AA, 0.2f, 0.35f}, {PHONEME_T, 0.35f, 0.425f}, {PHONEME_IY, 0.425f, 0.5f},
          kSix[5]},
         kAB, 0.35f},
        {"earlier takes time from the phoneme before", kSix, {{u"B", 3, 4}},
         [](L& l) { return l.SetWordStart(0, 0.25f, false); },
         {kSix[0], kSix[1], {PHONEME_AA, 0.2f, 0.25f}, {PHONEME_T, 0.25f, 0.375f}, {PHONEME_IY, 0.375f, 0.5f},
          kSix[5]},
         {{u"B", 3, 4}}, 0.25f},
        {"the phoneme before keeps its minimum", kSix, {{u"B", 3, 4}},
         [](L& l) { return l.SetWordStart(0, 0.0f, false); },
         {kSix[0], kSix[1], {PHONEME_AA, 0.2f, 0.21f}, {PHONEME_T, 0.21f, 0.355f}, {PHONEME_IY, 0.355f, 0.5f},
          kSix[5]},
         {{u"B", 3, 4}}, 0.21f},
        {"a word at the minimum cannot shrink", shortWord, {{u"pb", 0, 1}},
         [](L& l) { return l.SetWordStart(0, 0.005f, false); }, shortWord, {{u"pb", 0, 1}}, 0.0f, std::nullopt,
         false},
    });
}

TEST_F(PhonWordListEditingTest, SetWordEndRespacesInProportion)
{
    // Only shrinking is refused: an end of 0.015 changes nothing and returns 0.02, but 0.04 is
    // accepted and gives each phoneme 0.02 s, taken from the one behind.
    const std::vector<Ph> shortWord = {{PHONEME_P, 0.0f, 0.01f}, {PHONEME_B, 0.01f, 0.02f}, {PHONEME_AA, 0.02f, 0.3f}};
    // An adjacent next word is re-spaced in both directions and keeps its end, unlike the previous
    // word under SetWordStart, which is scaled just when it grows. With an end of 0.15, A's
    // phonemes get 0.05 / 2 = 0.025 s each and B's 0.35 / 2 = 0.175 s.
    RunEditCases({
        {"later re-spaces the adjacent next word, keeping its end", kSix, kAB,
         [](L& l) { return l.SetWordEnd(0, 0.35f, false); },
         {kSix[0], {PHONEME_P, 0.1f, 0.225f}, {PHONEME_AA, 0.225f, 0.35f}, {PHONEME_T, 0.35f, 0.425f},
          {PHONEME_IY, 0.425f, 0.5f}, kSix[5]},
         kAB, 0.35f, std::nullopt, true},
        {"earlier re-spaces the adjacent next word too", kSix, kAB,
         [](L& l) { return l.SetWordEnd(0, 0.15f, false); },
         {kSix[0], {PHONEME_P, 0.1f, 0.125f}, {PHONEME_AA, 0.125f, 0.15f}, {PHONEME_T, 0.15f, 0.325f},
          {PHONEME_IY, 0.325f, 0.5f}, kSix[5]},
         kAB, 0.15f},
        {"later takes time from the phoneme after", kSix, {{u"A", 1, 2}},
         [](L& l) { return l.SetWordEnd(0, 0.35f, false); },
         {kSix[0], {PHONEME_P, 0.1f, 0.225f}, {PHONEME_AA, 0.225f, 0.35f}, {PHONEME_T, 0.35f, 0.4f}, kSix[4],
          kSix[5]},
         {{u"A", 1, 2}}, 0.35f},
        {"a word at the minimum cannot shrink", shortWord, {{u"pb", 0, 1}},
         [](L& l) { return l.SetWordEnd(0, 0.015f, false); }, shortWord, {{u"pb", 0, 1}}, 0.02f, std::nullopt,
         false},
        {"a word at the minimum can grow", shortWord, {{u"pb", 0, 1}},
         [](L& l) { return l.SetWordEnd(0, 0.04f, false); },
         {{PHONEME_P, 0.0f, 0.02f}, {PHONEME_B, 0.02f, 0.04f}, {PHONEME_AA, 0.04f, 0.3f}}, {{u"pb", 0, 1}}, 0.04f},
    });
}

TEST_F(PhonWordListEditingTest, SwapPhonemesKeepsDurations)
{
    // Phoneme 0 is selected before the swap to show that the selection travels with it: after 0
    // and 1 change places, index 1 is selected. The swap returns j, the new place of phoneme i.
    auto selectFirst = [](L& l, int32_t i, int32_t j) {
        l.SetPhonemeSelected(0, true);
        return static_cast<float>(l.SwapPhonemes(i, j));
    };
    const std::vector<Ph> swapped = {{PHONEME_B, 0.0f, 0.2f}, {PHONEME_P, 0.2f, 0.3f}, kThree[2]};
    RunEditCases({
        {"forward", kThree, {{u"w", 0, 1}}, [&](L& l) { return selectFirst(l, 0, 1); }, swapped, {{u"w", 0, 1}},
         1.0f, std::vector<int32_t>{1}, true},
        {"backward", kThree, {}, [&](L& l) { return selectFirst(l, 1, 0); }, swapped, {}, 0.0f,
         std::vector<int32_t>{1}},
        {"same index", kThree, {}, [&](L& l) { return selectFirst(l, 1, 1); }, kThree, {}, 1.0f,
         std::vector<int32_t>{0}, true},
    });
}

TEST_F(PhonWordListEditingTest, SwapAdjacentRangesMovesWordsWithTheirPhonemes)
{
    const std::vector<Ph> swapped = {kSix[0], {PHONEME_T, 0.1f, 0.2f}, {PHONEME_IY, 0.2f, 0.3f},
                                     {PHONEME_P, 0.3f, 0.4f}, {PHONEME_AA, 0.4f, 0.5f}, kSix[5]};
    // P moves behind a run of three, so the two word ranges change size along with place: A goes
    // from index 1 to index 4, and B from 2-4 to 1-3.
    const std::vector<Ph> unequal = {kSix[0], {PHONEME_AA, 0.1f, 0.2f}, {PHONEME_T, 0.2f, 0.3f},
                                     {PHONEME_IY, 0.3f, 0.4f}, {PHONEME_P, 0.4f, 0.5f}, kSix[5]};
    // The result is the new index of the word from the run named first: 1 when A goes behind B. It
    // is -1 unless both runs are words, even though the phonemes and a lone word still move. Runs
    // with a gap between them change nothing.
    RunEditCases({
        {"two words exchange texts", kSix, kAB, [](L& l) { return static_cast<float>(l.SwapAdjacentRanges(1, 2, 3, 4)); },
         swapped, {{u"B", 1, 2}, {u"A", 3, 4}}, 1.0f, std::nullopt, true},
        {"runs in either order; selected word returned", kSix, kAB,
         [](L& l) {
             // Selecting a word selects its phonemes, 3 and 4 here, which sit at 1 and 2 after the
             // swap.
             l.SetWordSelected(1, true);
             return static_cast<float>(l.SwapAdjacentRanges(3, 4, 1, 2));
         },
         swapped, {{u"B", 1, 2}, {u"A", 3, 4}}, 0.0f, std::vector<int32_t>{1, 2}},
        {"unequal runs", kSix, {{u"A", 1, 1}, {u"B", 2, 4}},
         [](L& l) { return static_cast<float>(l.SwapAdjacentRanges(1, 1, 2, 4)); }, unequal,
         {{u"B", 1, 3}, {u"A", 4, 4}}, 1.0f},
        {"only the second run is a word", kSix, {{u"B", 3, 4}},
         [](L& l) { return static_cast<float>(l.SwapAdjacentRanges(1, 2, 3, 4)); }, swapped, {{u"B", 1, 2}}, -1.0f},
        {"only the first run is a word", kSix, {{u"A", 1, 2}},
         [](L& l) { return static_cast<float>(l.SwapAdjacentRanges(1, 2, 3, 4)); }, swapped, {{u"A", 3, 4}}, -1.0f},
        {"no words", kSix, {}, [](L& l) { return static_cast<float>(l.SwapAdjacentRanges(1, 2, 3, 4)); }, swapped,
         {}, -1.0f, std::nullopt, true},
        {"runs that are not adjacent are refused", kSix, kAB,
         [](L& l) { return static_cast<float>(l.SwapAdjacentRanges(1, 1, 3, 3)); }, kSix, kAB, -1.0f, std::nullopt,
         false},
    });
}

TEST_F(PhonWordListEditingTest, InsertPhonemeSplitsOrShifts)
{
    const std::vector<Ph> list = {{PHONEME_SIL, 0.0f, 1.0f}, {PHONEME_AY, 1.0f, 1.2f}, {PHONEME_T, 1.2f, 1.3f}};
    // PIM_Split gives the new phoneme the first half of the one at the index, 1.0 to 1.1 out of
    // 1.0 to 1.2, and leaves later times alone. PIM_Shift makes it 0.01 s long and moves the rest
    // by that much. In both modes a word that starts at the index takes the new phoneme in, and
    // later words move up by one index.
    RunEditCases({
        {"split joins the word that starts at the index", list, {{u"I", 1, 1}, {u"t", 2, 2}},
         [](L& l) {
             // The insertion replaces the selection: phoneme 0 is selected here, but just index 1
             // is expected afterwards.
             l.SetPhonemeSelected(0, true);
             l.InsertPhoneme(PHONEME_AA, 1, PIM_Split, 40);
             return static_cast<float>(l.GetPhonemeConfidence(1));
         },
         {list[0], {PHONEME_AA, 1.0f, 1.1f}, {PHONEME_AY, 1.1f, 1.2f}, list[2]}, {{u"I", 1, 2}, {u"t", 3, 3}}, 40.0f,
         std::vector<int32_t>{1}, true},
        {"shift moves the rest later", list, {{u"ait", 1, 2}},
         [](L& l) {
             l.InsertPhoneme(PHONEME_AA, 1, PIM_Shift);
             return NAN;
         },
         {list[0], {PHONEME_AA, 1.0f, 1.01f}, {PHONEME_AY, 1.01f, 1.21f}, {PHONEME_T, 1.21f, 1.31f}},
         {{u"ait", 1, 3}}, NAN, std::vector<int32_t>{1}},
        {"inside a word", list, {{u"sai", 0, 1}},
         [](L& l) {
             l.InsertPhoneme(PHONEME_AA, 1, PIM_Split);
             return NAN;
         },
         {list[0], {PHONEME_AA, 1.0f, 1.1f}, {PHONEME_AY, 1.1f, 1.2f}, list[2]}, {{u"sai", 0, 2}}},
        {"past the end appends, unselected", list, {{u"t", 2, 2}},
         [](L& l) {
             l.SetPhonemeSelected(0, true);
             // An index equal to the count appends. With nothing to split, the phoneme gets 0.01 s
             // after the end; the last word does not grow, and the selection ends up empty.
             l.InsertPhoneme(PHONEME_SIL, 3, PIM_Split);
             return NAN;
         },
         {list[0], list[1], list[2], {PHONEME_SIL, 1.3f, 1.31f}}, {{u"t", 2, 2}}, NAN, std::vector<int32_t>{}},
        {"into an empty list", {}, {},
         [](L& l) {
             l.InsertPhoneme(PHONEME_P, 0, PIM_Split);
             return NAN;
         },
         {{PHONEME_P, 0.0f, 0.01f}}, {}},
    });
}

TEST_F(PhonWordListEditingTest, InsertPhonemeWithDurationShiftsAndStaysOutOfWordsItPrecedes)
{
    const std::vector<Ph> list = {{PHONEME_SIL, 0.0f, 1.0f}, {PHONEME_AY, 1.0f, 1.2f}};
    // Unlike InsertPhoneme, a word that starts at the index is pushed behind the new phoneme
    // instead of taking it in; it grows when the index lies further inside. The following phonemes
    // move by the full 0.5 s.
    RunEditCases({
        {"before the first phoneme of a word", list, {{u"I", 1, 1}},
         [](L& l) {
             l.InsertPhonemeWithDuration(PHONEME_HH, 0.5f, 1);
             return static_cast<float>(l.GetPhonemeConfidence(1));
         },
         {list[0], {PHONEME_HH, 1.0f, 1.5f}, {PHONEME_AY, 1.5f, 1.7f}}, {{u"I", 2, 2}}, -1.0f,
         std::vector<int32_t>{1}, true},
        {"inside a word", list, {{u"sI", 0, 1}},
         [](L& l) {
             // The selection is added to, not replaced as in InsertPhoneme: 0 stays selected and 1
             // joins it.
             l.SetPhonemeSelected(0, true);
             l.InsertPhonemeWithDuration(PHONEME_HH, 0.5f, 1);
             return NAN;
         },
         {list[0], {PHONEME_HH, 1.0f, 1.5f}, {PHONEME_AY, 1.5f, 1.7f}}, {{u"sI", 0, 2}}, NAN,
         std::vector<int32_t>{0, 1}},
        {"append", list, {},
         [](L& l) {
             l.InsertPhonemeWithDuration(PHONEME_T, 0.5f, 2);
             return NAN;
         },
         {list[0], list[1], {PHONEME_T, 1.2f, 1.7f}}, {}, NAN, std::vector<int32_t>{2}},
        {"into an empty list", {}, {},
         [](L& l) {
             l.InsertPhonemeWithDuration(PHONEME_T, 0.5f, 0);
             return NAN;
         },
         {{PHONEME_T, 0.0f, 0.5f}}, {}},
    });
}

TEST_F(PhonWordListEditingTest, RemovePhonemeGivesItsTimeToANeighbour)
{
    auto remove = [](int32_t i) {
        return [i](L& l) {
            l.RemovePhoneme(i);
            return NAN;
        };
    };
    // The total length stays the same: the next phoneme takes over the removed time, or the
    // previous one when the last is removed. Removing index 1 gives M the span 0.1 to 0.4. A word
    // disappears when it held just that phoneme, and the words after it move down by one index.
    RunEditCases({
        {"first: the next starts at 0", kThree, {{u"pb", 0, 1}}, remove(0),
         {{PHONEME_B, 0.0f, 0.3f}, kThree[2]}, {{u"pb", 0, 0}}, NAN, std::nullopt, true},
        {"middle: the next takes over", kThree, {{u"bm", 1, 2}}, remove(1),
         {kThree[0], {PHONEME_M, 0.1f, 0.4f}}, {{u"bm", 1, 1}}},
        {"last: the previous lengthens", kThree, {{u"bm", 1, 2}}, remove(2),
         {kThree[0], {PHONEME_B, 0.1f, 0.4f}}, {{u"bm", 1, 1}}},
        {"a word's only phoneme takes the word", kThree, {{u"p", 0, 0}, {u"b", 1, 1}, {u"m", 2, 2}}, remove(1),
         {kThree[0], {PHONEME_M, 0.1f, 0.4f}}, {{u"p", 0, 0}, {u"m", 1, 1}}},
        {"the only phoneme leaves an empty list", {{PHONEME_AA, 0.0f, 0.5f}}, {{u"a", 0, 0}}, remove(0), {}, {}, NAN,
         std::nullopt, true},
    });
}

TEST_F(PhonWordListEditingTest, RemovePhonemeClosingGapShortensTheList)
{
    auto remove = [](int32_t i) {
        return [i](L& l) {
            l.RemovePhonemeClosingGap(i);
            return NAN;
        };
    };
    // Later phonemes move forward with their durations: without B's 0.2 s, M starts at 0.1 and the
    // list ends at 0.2. Removing the last phoneme leaves nothing to pull forward, so the result is
    // the same as with RemovePhoneme.
    RunEditCases({
        {"middle keeps every other duration", kThree, {{u"m", 2, 2}}, remove(1),
         {kThree[0], {PHONEME_M, 0.1f, 0.2f}}, {{u"m", 1, 1}}, NAN, std::nullopt, true},
        {"first", kThree, {}, remove(0), {{PHONEME_B, 0.0f, 0.2f}, {PHONEME_M, 0.2f, 0.3f}}, {}},
        {"last: the previous keeps the extended end", kThree, {}, remove(2),
         {kThree[0], {PHONEME_B, 0.1f, 0.4f}}, {}},
        {"the only phoneme", {{PHONEME_AA, 0.0f, 0.5f}}, {{u"a", 0, 0}}, remove(0), {}, {}},
    });
}

TEST_F(PhonWordListEditingTest, RemoveSelectedPhonemes)
{
    const std::vector<Ph> four = {kThree[0], kThree[1], kThree[2], {PHONEME_P, 0.4f, 0.5f}};
    auto select = [](L& l, std::vector<int32_t> indices) {
        for (int32_t i : indices)
            l.SetPhonemeSelected(i, true);
    };
    RunEditCases({
        {"a run", four, {{u"w", 0, 3}},
         [&](L& l) {
             // The next phoneme inherits the whole span of the run: P starts at 0.1 instead of
             // 0.4, and the word shrinks from four phonemes to two.
             select(l, {1, 2});
             l.RemoveSelectedPhonemes();
             return NAN;
         },
         {kThree[0], {PHONEME_P, 0.1f, 0.5f}}, {{u"w", 0, 1}}, NAN, std::vector<int32_t>{}, true},
        {"closing the gap", four, {},
         [&](L& l) {
             // Here P keeps its 0.1 s and moves to 0.1, so the list ends at 0.2.
             select(l, {1, 2});
             l.RemoveSelectedPhonemesClosingGap();
             return NAN;
         },
         {kThree[0], {PHONEME_P, 0.1f, 0.2f}}, {}, NAN, std::nullopt, true},
        {"everything", four, {{u"w", 0, 3}},
         [&](L& l) {
             select(l, {0, 1, 2, 3});
             l.RemoveSelectedPhonemes();
             return NAN;
         },
         {}, {}},
        {"everything, closing the gap", four, {},
         [&](L& l) {
             select(l, {0, 1, 2, 3});
             l.RemoveSelectedPhonemesClosingGap();
             return NAN;
         },
         {}, {}},
        {"nothing selected", four, {},
         [](L& l) {
             l.RemoveSelectedPhonemes();
             l.RemoveSelectedPhonemesClosingGap();
             return NAN;
         },
         four, {}, NAN, std::nullopt, false},
    });
}

TEST_F(PhonWordListEditingTest, ReplaceSelectedPhonemesFillsTheSpanAndKeepsTheWord)
{
    std::vector<Ph> seven = kSix;
    seven.push_back({PHONEME_M, 0.6f, 0.7f});
    // The indices are captured by value because the returned lambda runs after this one has
    // returned.
    auto replace = [](std::vector<int32_t> indices) {
        return [indices](L& l) {
            for (int32_t i : indices)
                l.SetPhonemeSelected(i, true);
            l.ReplaceSelectedPhonemes(PHONEME_OW);
            return NAN;
        };
    };
    // A run is merged into one phoneme over its full span: 2, 3 and 4 become 0.2 to 0.5, and the
    // word loses two indices. A word survives even when everything in it is replaced, where
    // removal would drop it. The replacement is the one selected phoneme afterwards.
    RunEditCases({
        {"inside a word", seven, {{u"word", 1, 5}}, replace({2, 3, 4}),
         {seven[0], seven[1], {PHONEME_OW, 0.2f, 0.5f}, seven[5], seven[6]}, {{u"word", 1, 3}}, NAN,
         std::vector<int32_t>{2}, true},
        {"one phoneme changes in place", seven, {{u"word", 1, 5}}, replace({3}),
         {seven[0], seven[1], seven[2], {PHONEME_OW, 0.3f, 0.4f}, seven[4], seven[5], seven[6]},
         {{u"word", 1, 5}}, NAN, std::vector<int32_t>{3}, true},
        {"to the end of the list", kSix, {}, replace({4, 5}),
         {kSix[0], kSix[1], kSix[2], kSix[3], {PHONEME_OW, 0.4f, 0.6f}}, {}},
        {"the whole list", kSix, {{u"all", 0, 5}}, replace({0, 1, 2, 3, 4, 5}), {{PHONEME_OW, 0.0f, 0.6f}},
         {{u"all", 0, 0}}},
        {"no selection", kSix, {}, replace({}), kSix, {}, NAN, std::nullopt, false},
    });
}

TEST_F(PhonWordListEditingTest, MergeSilencesJoinsRuns)
{
    auto merge = [](L& l) {
        l.MergeSilences();
        return NAN;
    };
    const std::vector<Ph> leading = {{PHONEME_SIL, 0.0f, 0.1f}, {PHONEME_SIL, 0.1f, 0.3f}, {PHONEME_SIL, 0.3f, 0.4f},
                                     {PHONEME_P, 0.4f, 0.5f}};
    const std::vector<Ph> inner = {{PHONEME_P, 0.0f, 0.1f},   {PHONEME_SIL, 0.1f, 0.2f}, {PHONEME_SIL, 0.2f, 0.3f},
                                   {PHONEME_B, 0.3f, 0.4f},   {PHONEME_SIL, 0.4f, 0.5f}, {PHONEME_SIL, 0.5f, 0.6f}};
    // A merged silence runs from the first start to the last end of its run. The trailing run
    // counts too, although no other phoneme follows to end it.
    const std::vector<Ph> innerMerged = {inner[0], {PHONEME_SIL, 0.1f, 0.3f}, inner[3], {PHONEME_SIL, 0.4f, 0.6f}};
    // Words lose the indices merged before or within them: with three leading silences joined into
    // one, p goes from 3 to 1, and a word over just the run keeps the merged silence.
    RunEditCases({
        {"a leading run", leading, {{u"p", 3, 3}}, merge, {{PHONEME_SIL, 0.0f, 0.4f}, leading[3]}, {{u"p", 1, 1}},
         NAN, std::nullopt, true},
        {"inner and trailing runs", inner, {{u"p", 0, 0}, {u"b", 3, 3}}, merge, innerMerged,
         {{u"p", 0, 0}, {u"b", 2, 2}}},
        {"a word over silences", inner, {{u"pause", 1, 2}}, merge, innerMerged, {{u"pause", 1, 1}}},
        {"enclosing words follow the one-by-one rules", inner, {{u"outer", 0, 3}, {u"inner", 1, 2}}, merge,
         innerMerged, {{u"outer", 0, 2}, {u"inner", 1, 1}}},
        {"nothing to merge", kThree, {}, merge, kThree, {}, NAN, std::nullopt, false},
    });
}

namespace {

const std::vector<Ph>& Ten()
{
    static const std::vector<Ph> ten = [] {
        std::vector<Ph> t;
        // The end of one phoneme and the start of the next come from the same product, so
        // neighbours meet exactly in spite of rounding.
        for (int i = 0; i < 10; ++i)
            t.push_back({PHONEME_AA, 0.1f * static_cast<float>(i), 0.1f * static_cast<float>(i + 1)});
        return t;
    }();
    return ten;
}

// The words cover the ten phonemes without a gap, so a range that crosses a word boundary touches
// at least two words.
const std::vector<Wd> kFourWords = {{u"a", 0, 1}, {u"b", 2, 4}, {u"c", 5, 6}, {u"d", 7, 9}};

}  // namespace

TEST_F(PhonWordListEditingTest, RemoveWordsInRangeRemovesOrTrims)
{
    const std::vector<Ph>& ten = Ten();
    RunEditCases({
        {"remove inside, trim the start of a word reaching out", ten, kFourWords,
         [](L& l) {
             // Word b (2-4) lies wholly inside and is removed; c (5-6) reaches out at its end and
             // keeps just 6. The phonemes are untouched.
             l.RemoveWordsInRange(2, 5);
             return NAN;
         },
         ten, {{u"a", 0, 1}, {u"c", 6, 6}, {u"d", 7, 9}}, NAN, std::nullopt, true},
        {"trim the end; enclosing and outside words stay", ten, kFourWords,
         [](L& l) {
             l.RemoveWordsInRange(4, 4);
             // Word d (7-9) reaches out on both sides of 8, so it stays whole rather than being
             // split in two.
             l.RemoveWordsInRange(8, 8);
             return NAN;
         },
         ten, {{u"a", 0, 1}, {u"b", 2, 3}, {u"c", 5, 6}, {u"d", 7, 9}}, NAN, std::nullopt, false},
    });
}

TEST_F(PhonWordListEditingTest, GroupPhonemesMakesAWordInOrder)
{
    const std::vector<Ph>& ten = Ten();
    RunEditCases({
        {"between words", ten, {{u"a", 0, 1}, {u"d", 7, 9}},
         [](L& l) {
             l.GroupPhonemes(Wide(u"b"), 3, 4);
             return NAN;
         },
         ten, {{u"a", 0, 1}, {u"b", 3, 4}, {u"d", 7, 9}}, NAN, std::nullopt, true},
        {"over words, trimming them", ten, kFourWords,
         [](L& l) {
             // The range is cleared by the same rules as in RemoveWordsInRange before x takes it:
             // a keeps 0, b goes and c keeps 6.
             l.GroupPhonemes(Wide(u"x"), 1, 5);
             return NAN;
         },
         ten, {{u"a", 0, 0}, {u"x", 1, 5}, {u"c", 6, 6}, {u"d", 7, 9}}},
        {"into a list without words", ten, {},
         [](L& l) {
             l.GroupPhonemes(Wide(u"x"), 9, 9);
             return NAN;
         },
         ten, {{u"x", 9, 9}}},
    });
}

TEST_F(PhonWordListEditingTest, GroupPhonemesByTimeFindsTheBoundaries)
{
    const std::vector<Ph>& ten = Ten();
    // The times must match a phoneme start and a phoneme end: 0.1 starts phoneme 1 and 0.3 ends
    // phoneme 2, giving the word 1-2. With 0.15, inside a phoneme, no word is made, although 0.3
    // would match.
    RunEditCases({
        {"boundaries within FLT_EPSILON", ten, {},
         [](L& l) {
             l.GroupPhonemesByTime(Wide(u"t"), 0.1f, 0.3f + 1e-8f);
             return NAN;
         },
         ten, {{u"t", 1, 2}}, NAN, std::nullopt, true},
        {"a time that is no boundary", ten, {},
         [](L& l) {
             l.GroupPhonemesByTime(Wide(u"t"), 0.15f, 0.3f);
             return NAN;
         },
         ten, {}, NAN, std::nullopt, false},
    });
}

TEST_F(PhonWordListEditingTest, SpliceAppendsOrReplacesARun)
{
    const std::vector<Ph> five = {{PHONEME_SIL, 0.0f, 0.1f}, {PHONEME_P, 0.1f, 0.2f}, {PHONEME_AA, 0.2f, 0.3f},
                                  {PHONEME_T, 0.3f, 0.4f},   {PHONEME_SIL, 0.4f, 0.5f}};
    const std::vector<Wd> fiveWords = {{u"a", 0, 0}, {u"b", 1, 2}, {u"c", 3, 3}, {u"d", 4, 4}};
    auto splice = [](std::vector<Ph> phonemes, std::vector<Wd> words, int32_t first, int32_t last) {
        // The arguments are copied into the lambda, as the parameters are gone by the time it
        // runs.
        return [=](L& l) {
            L other;
            Fill(other, phonemes, words);
            l.Splice(other, first, last);
            return NAN;
        };
    };
    // The first start is 0.05, not 0, which shows how times are carried over: they are offset by
    // the join time, and the first phoneme is stretched back to the join. Joined at 0.1, OW gets
    // 0.1 to 0.25 and Y 0.25 to 0.35.
    const std::vector<Ph> segment = {{PHONEME_OW, 0.05f, 0.15f}, {PHONEME_Y, 0.15f, 0.25f}};
    // With -1 for both indices the source is appended and its word indices rise by the old count,
    // so p goes from 1 to 3. In the middle case, 1 and 3 replace phonemes 1 and 2; phoneme 3
    // remains, starts where the segment ends (0.35) and keeps its word. When the range ends with
    // the last phoneme of the list, as with 3 and 4, that one is replaced too.
    RunEditCases({
        {"append", {{PHONEME_AA, 0.0f, 0.4f}, {PHONEME_T, 0.4f, 1.0f}}, {{u"at", 0, 1}},
         splice({{PHONEME_SIL, 0.0f, 0.2f}, {PHONEME_P, 0.2f, 0.3f}}, {{u"p", 1, 1}}, -1, -1),
         {{PHONEME_AA, 0.0f, 0.4f}, {PHONEME_T, 0.4f, 1.0f}, {PHONEME_SIL, 1.0f, 1.2f}, {PHONEME_P, 1.2f, 1.3f}},
         {{u"at", 0, 1}, {u"p", 3, 3}}, NAN, std::nullopt, false},
        {"append onto an empty list", {}, {}, splice({{PHONEME_SIL, 0.0f, 0.2f}}, {}, -1, -1),
         {{PHONEME_SIL, 0.0f, 0.2f}}, {}},
        {"replace a middle run", five, fiveWords, splice(segment, {{u"oy", 0, 1}}, 1, 3),
         {five[0], {PHONEME_OW, 0.1f, 0.25f}, {PHONEME_Y, 0.25f, 0.35f}, {PHONEME_T, 0.35f, 0.4f}, five[4]},
         {{u"a", 0, 0}, {u"oy", 1, 2}, {u"c", 3, 3}, {u"d", 4, 4}}},
        {"replace from the start to the end", five, fiveWords, splice(segment, {{u"oy", 0, 1}}, 0, -1),
         {{PHONEME_OW, 0.0f, 0.15f}, {PHONEME_Y, 0.15f, 0.25f}}, {{u"oy", 0, 1}}},
        {"replace the tail", five, fiveWords, splice(segment, {}, 3, 4),
         {five[0], five[1], five[2], {PHONEME_OW, 0.3f, 0.45f}, {PHONEME_Y, 0.45f, 0.55f}},
         {{u"a", 0, 0}, {u"b", 1, 2}}},
        {"an empty list replaces nothing", five, fiveWords, splice({}, {}, 1, 3), five, fiveWords},
    });
}
