/*
 * Edits a phoneme list in which each record stores just its start, so removing, inserting or
 * resizing one record changes the length of its neighbours. AddPhoneme fills the list in time
 * order, then Run cleans it, scores it, applies three sweeps of context rules and merges what has
 * become alike. The rules mostly compare group values looked up through kGroups, while edits store
 * phoneme ids. Scores are computed once, before the rules, and are not refreshed when a rule
 * changes a phoneme or its length.
 */
#include "analysis/synthesis/MvPhonemeDurationPass.h"

#include <cmath>

#include "runtime/animation/MvDiphthongSplit.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/animation/MvRange.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

// Indexed by phoneme id, so the order must match the phoneme numbering. Each value is itself the
// id of the phoneme that stands for the group: P, B and M all give 2, the id of B. That is why the
// rules can compare a group with a PHONEME_ constant, provided that phoneme represents its group.
constexpr int32_t kGroups[kMvNumPhonemes] = {
    0,  2,  2,  3,  3,  5,  5,  2,  8,  8,   // SIL P B T D K G M N NG
    3,  5,  3,  15, 15, 15, 16, 16, 18, 18,  // RA RU FLAP PH F V TH DH S Z
    32, 32, 5,  5,  5,  30, 26, 27, 3,  29,  // SH ZH CX X GH HH R Y L W
    30, 3,  32, 32, 34, 35, 35, 51, 38, 38,  // H TS CH JH IY E EN EH A AA
    38, 45, 45, 45, 45, 45, 46, 45, 45, 45,  // AAN AO AON O ON UW UY EU OE OEN
    51, 51, 45, 45, 51, 51, 51, 57, 57, 57,  // AH IH UU UH AX UX AE ER AXR EXR
    51, 51, 51, 45, 45};                     // EY AW AY OY OW

// These tests expect group values, not raw ids. AH is id 50 and matches none of them until kGroups
// turns it into 51, which counts as a vowel.
bool IsSilence(int32_t g) { return g == PHONEME_SIL; }
bool IsLingual(int32_t g) { return g == 3 || g == 5 || g == 8 || g == 30; }
bool IsVowelGroup(int32_t g) { return g == 34 || g == 35 || g == 38 || g == 45 || g == 46 || g == 51 || g == 57; }
bool IsSibilantOrDental(int32_t g) { return g == 16 || g == 18; }
bool IsLabialOrFricative(int32_t g) { return g == 2 || g == 15 || g == 16 || g == 18; }

// The duration model ends OW in UH, where recognition and coarticulation
// end it in UW.
bool SplitDiphthong(int32_t p, int32_t& first, int32_t& second)
{
    if (!MvSplitDiphthong(p, first, second))
        return false;
    if (p == PHONEME_OW)
        second = PHONEME_UH;
    return true;
}

}  // namespace

int32_t MvGetPhonemeGroup(int32_t phoneme)
{
    return MvIsValidPhoneme(phoneme) ? kGroups[phoneme] : PHONEME_SIL;
}

// The result is a phoneme id and can belong to another group: E gives AO, which lies in group 45.
// Group 45 has no case and returns itself, so a consonant that rule 2 replaces between two such
// vowels becomes a third one, and MergeGroups joins them.
int32_t MvGetContrastPhoneme(int32_t group)
{
    switch (group)
    {
    case PHONEME_IY: return PHONEME_IH;
    case PHONEME_E: return PHONEME_AO;
    case PHONEME_A: return PHONEME_AO;
    case PHONEME_UY: return PHONEME_W;
    case PHONEME_IH: return PHONEME_A;
    case PHONEME_ER: return PHONEME_CH;
    default: return group;
    }
}

// A logistic curve over the distance from the mean, measured in spreads. At the mean the score is
// 0.5; one spread above gives 1 / (1 + exp(-1.7)), about 0.85. The 0.7 limit of IsShortish
// therefore lies about half a spread above the mean.
float MvPhonemeDurationScore(int32_t phoneme, float duration)
{
    if (!MvIsValidPhoneme(phoneme))
        return 0.0f;
    const MvPhonemeDurationStats stats = MvGetPhonemeDurationStats(phoneme);
    const float hundredths = 100.0f * duration;
    const float quotient = static_cast<float>((hundredths - stats.meanHundredths) / stats.spreadHundredths);
    const float exponent = static_cast<float>(-1.7 * quotient);
    const float e = static_cast<float>(std::exp(static_cast<double>(exponent)));
    return 1.0f / (1.0f + e);
}

MvPhonemeDurationPass::MvPhonemeDurationPass() : m_listEnd(kMvUnsetValue)
{
    for (int32_t p = 0; p < kMvNumPhonemes; ++p)
        m_groups[p] = kGroups[p];
}

// The end is kept just for the list as a whole. If one phoneme ends at 0.10 and the next starts at
// 0.15, the first lasts until 0.15. A skipped id likewise leaves its time to the record before it.
void MvPhonemeDurationPass::AddPhoneme(int32_t phoneme, float start, float end)
{
    if (!MvIsValidPhoneme(phoneme))
    {
        MV_LOG(Logging::Warning) << "Phoneme duration pass: skipping phoneme id " << phoneme << " outside 0 to 64";
        return;
    }
    m_records.PushBack(Record{phoneme, start, kMvUnsetValue});
    m_listEnd = end;
}

int32_t MvPhonemeDurationPass::GetPhoneme(int32_t index) const
{
    return InRange(index) ? m_records[static_cast<uint32_t>(index)].phoneme : PHONEME_SIL;
}

float MvPhonemeDurationPass::GetStart(int32_t index) const
{
    return InRange(index) ? m_records[static_cast<uint32_t>(index)].start : kMvUnsetValue;
}

float MvPhonemeDurationPass::GetEnd(int32_t index) const
{
    if (!InRange(index))
        return kMvUnsetValue;
    return index + 1 == Count() ? m_listEnd : m_records[static_cast<uint32_t>(index + 1)].start;
}

float MvPhonemeDurationPass::GetScore(int32_t index) const
{
    return InRange(index) ? m_records[static_cast<uint32_t>(index)].score : kMvUnsetValue;
}

// The record before takes over the freed time: with starts 0.0, 0.2 and 0.5, removing the middle
// one makes the first last until 0.5. Removing the first record instead makes the list begin
// later.
void MvPhonemeDurationPass::Remove(int32_t i)
{
    if (InRange(i))
        m_records.Remove(static_cast<uint32_t>(i));
}

// Gives the freed time to the following record instead. The last record has no follower and is
// left alone.
void MvPhonemeDurationPass::RemoveKeepingStart(int32_t i)
{
    if (!InRange(i) || !InRange(i + 1))
        return;
    At(i + 1).start = At(i).start;
    Remove(i);
}

void MvPhonemeDurationPass::Split(int32_t i, int32_t first, int32_t second)
{
    if (!InRange(i))
        return;
    const float duration = GetDuration(i);
    At(i).phoneme = first;
    m_records.Insert(Record{second, At(i).start + duration * 0.5f, kMvUnsetValue}, static_cast<uint32_t>(i + 1));
}

// The new record takes over the start at i and lasts for offset; the old one moves to i + 1 and
// loses that time at its front. Inserting at 0.50 with 0.01 gives 0.50 to 0.51. Its score stays
// unset.
void MvPhonemeDurationPass::Insert(int32_t phoneme, int32_t i, float offset)
{
    if (!InRange(i))
        return;
    const Record record{phoneme, At(i).start, kMvUnsetValue};
    m_records.Insert(record, static_cast<uint32_t>(i));
    At(i + 1).start += offset;
}

// Moves the next record's start, so that record grows or shrinks while later ones stay put. For
// the last record the list end moves.
void MvPhonemeDurationPass::SetDuration(int32_t i, float duration)
{
    if (!InRange(i))
        return;
    if (i + 1 == Count())
        m_listEnd = At(i).start + duration;
    else
        At(i + 1).start = At(i).start + duration;
}

// Splitting comes before scoring so that each half is judged by its own length. Scoring precedes
// the rules that ask for short phonemes, and merging comes last because the rules can leave
// neighbours of one group.
void MvPhonemeDurationPass::Run()
{
    SplitAndClean();
    Score();
    ApplyContextRules();
    MergeGroups();
}

void MvPhonemeDurationPass::SplitAndClean()
{
    for (int32_t i = 0; i < Count(); ++i)
    {
        int32_t first, second;
        if (GetDuration(i) > kMvDiphthongSplitDuration && SplitDiphthong(At(i).phoneme, first, second))
            Split(i, first, second);
        if (At(i).phoneme == PHONEME_SIL && GetDuration(i) < 0.1f)
        {
            // Stepping back lets the loop's increment land on the record that moved into this
            // place, which would otherwise be skipped.
            Remove(i);
            --i;
        }
        // After removing the first record there is no record before to look at.
        if (i < 0)
            continue;
        // The group is 3 either way, but Score will now use the duration statistics of T.
        if (At(i).phoneme == PHONEME_FLAP)
            At(i).phoneme = PHONEME_T;
        // Tests the group, so HH goes as well as H.
        if (Group(i) == PHONEME_H)
        {
            Remove(i);
            --i;
        }
    }
}

void MvPhonemeDurationPass::Score()
{
    for (int32_t i = 0; i < Count(); ++i)
        At(i).score = MvPhonemeDurationScore(At(i).phoneme, GetDuration(i));
}

// Drops the first of two lingual consonants between vowels, and its time goes to the vowel before:
// A T N A becomes A N A. Rule 2 then sees a single consonant there.
bool MvPhonemeDurationPass::ApplyRule1(int32_t i)
{
    if (i + 3 >= Count())
        return false;
    if (IsVowelGroup(Group(i)) && IsLingual(Group(i + 1)) && IsLingual(Group(i + 2)) && IsVowelGroup(Group(i + 3)))
    {
        Remove(i + 1);
        return true;
    }
    return false;
}

// The first matching branch wins, so the order matters: IY T IY becomes IY S IY and never reaches
// the general case of equal vowels.
bool MvPhonemeDurationPass::ApplyRule2(int32_t i)
{
    if (i + 2 >= Count())
        return false;
    const int32_t a = Group(i), b = Group(i + 1), c = Group(i + 2);
    if (IsSilence(a) && IsLingual(b) && IsSilence(c))
        SetPhoneme(i + 1, PHONEME_AA);
    else if (a == PHONEME_IY && IsLingual(b) && c == PHONEME_IY)
        SetPhoneme(i + 1, PHONEME_S);
    else if (IsVowelGroup(a) && IsLingual(b) && IsVowelGroup(c))
    {
        // Between different vowels the consonant can go. Between equal ones removal would let
        // MergeGroups join the vowels, so a contrasting phoneme usually takes its place: E T E
        // becomes E AO E.
        if (a != c)
            Remove(i + 1);
        else
            SetPhoneme(i + 1, MvGetContrastPhoneme(a));
    }
    else if (IsLingual(a) && IsLingual(b) && IsLingual(c))
    {
        // The higher index goes first, so that i still points at the first of the three. T K N
        // leaves N with its start unchanged.
        Remove(i + 1);
        Remove(i);
    }
    else if (IsSibilantOrDental(a) && IsLingual(b) && IsSilence(c))
    {
        // S T SIL becomes S AA SIL, with AA set to 0.01 seconds and the silence starting right
        // after it.
        SetPhoneme(i + 1, PHONEME_AA);
        SetDuration(i + 1, 0.01f);
    }
    else if (a != PHONEME_A && a != PHONEME_IY && IsLingual(b) && IsSilence(c))
        SetPhoneme(i + 1, PHONEME_AA);
    else if (!IsSilence(a) && b == PHONEME_Y && c == PHONEME_IY)
        Remove(i + 1);
    else if (!IsSilence(a) && a != PHONEME_UW && (b == PHONEME_W || b == PHONEME_R) && !IsSilence(c) &&
             c != PHONEME_UW && IsShortish(i + 1))
        SetPhoneme(i + 1, PHONEME_UH);
    else if (!IsSilence(a) && a != PHONEME_ER && b == PHONEME_Y && !IsSilence(c) && c != PHONEME_ER &&
             c != PHONEME_IY && IsShortish(i + 1))
        SetPhoneme(i + 1, PHONEME_ER);
    else if (IsShort(i) && IsShort(i + 1) && b == PHONEME_R && (c == PHONEME_IY || c == PHONEME_IH))
        SetPhoneme(i + 1, MvGetContrastPhoneme(c));
    else
        return false;
    // True makes the caller test the same index again, so a result can match another branch. UY T
    // UY first becomes UY W UY, then UY UH UY if the middle score is below 0.7.
    return true;
}

// Works on pairs. A lingual consonant survives just before silence or at the end of the list; S
// and B groups before silence get a 0.01 second AA taken from the front of the silence, as does V.
bool MvPhonemeDurationPass::ApplyRule3(int32_t i)
{
    if (i + 1 >= Count())
        return false;
    const int32_t a = Group(i), b = Group(i + 1);
    if (IsLingual(a) && !IsSilence(b))
        Remove(i);
    else if (IsSibilantOrDental(a) && b == PHONEME_IH && IsShort(i))
        RemoveKeepingStart(i);
    else if (a == PHONEME_Y && b == PHONEME_UW && IsShortish(i + 1))
        Remove(i);
    else if ((a == PHONEME_S || a == PHONEME_B || a == PHONEME_V) && IsSilence(b))
        Insert(PHONEME_AA, i + 1, 0.01f);
    else if (IsVowelGroup(a) && a != PHONEME_ER && b == PHONEME_R)
        SetPhoneme(i + 1, PHONEME_ER);
    else
    {
        // An opening after silence, counted as no change: the loop goes on
        // with the new record.
        if (IsSilence(a) && IsLabialOrFricative(b))
            Insert(PHONEME_AA, i + 1, 0.01f);
        return false;
    }
    return true;
}

// Each sweep covers the whole list before the next begins, so later rules work on what earlier
// ones left. A change keeps the index, which is tested again until nothing matches; records before
// it are not revisited in that sweep.
void MvPhonemeDurationPass::ApplyContextRules()
{
    for (int32_t i = 0; i < Count();)
        i += ApplyRule1(i) ? 0 : 1;
    for (int32_t i = 0; i < Count();)
        i += ApplyRule2(i) ? 0 : 1;
    for (int32_t i = 0; i < Count();)
        i += ApplyRule3(i) ? 0 : 1;
}

// Keeps the first phoneme of a run and gives it the whole span: P B M becomes one P. The index
// stays after a removal, so runs of any length collapse.
void MvPhonemeDurationPass::MergeGroups()
{
    for (int32_t i = 0; i + 1 < Count();)
    {
        if (Group(i) == Group(i + 1))
            Remove(i + 1);
        else
            ++i;
    }
}

MV_NAMESPACE_END
