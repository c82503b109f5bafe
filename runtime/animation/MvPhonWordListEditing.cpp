// The editing operations of MvPhonWordList: boundary moves, swaps,
// insertion, removal, replacement, merging, grouping and splicing.

#include "runtime/animation/MvPhonWordList.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

namespace {

// Slack for rounding, so that a phoneme set to exactly the minimum duration does not count as
// longer.
constexpr float kFloatEpsilon = 1.1920929e-7f;

// Each phoneme's share of its word's duration, and whether every phoneme is
// at the minimum duration already.
struct WordShares
{
    // Index 0 belongs to the word's first phoneme, so phoneme k is found at k - first.
    MvArray<float> shares;
    bool allAtMinimum = true;
};

// A word of zero length shares equally rather than dividing by zero.
WordShares ComputeShares(const MvArray<MvPhonemeEntry>& phonemes, uint32_t first, uint32_t last, float m)
{
    WordShares result;
    // Returning early keeps the unsigned count below from wrapping on a reversed range.
    if (first > last)
        return result;
    const float duration = phonemes[last].end - phonemes[first].start;
    const uint32_t count = last - first + 1;
    result.shares.Reserve(count);
    for (uint32_t k = first; k <= last; ++k)
    {
        const float length = phonemes[k].end - phonemes[k].start;
        // Phonemes of 0.2 and 0.3 in a word of 0.5 get the shares 0.4 and 0.6.
        result.shares.PushBack(duration > 0.0f ? length / duration : 1.0f / static_cast<float>(count));
        if (length > m + kFloatEpsilon)
            result.allAtMinimum = false;
    }
    return result;
}

}  // namespace

void MvPhonWordList::SetPhoneme(int32_t index, MvPhoneme phoneme)
{
    EntryRef(index).phoneme = phoneme;
    m_modified = true;
}

// Moves the boundary shared with the previous phoneme, whose end follows so that no gap opens.
// With a minimum of 0.01, a predecessor starting at 1.0 and this phoneme ending at 1.5, a time of
// 2.0 becomes 1.49 and a time of 0.0 becomes 1.01. The first phoneme has no lower limit.
float MvPhonWordList::SetPhonemeStart(int32_t index, float time)
{
    const float m = m_minPhonemeDuration;
    float x = time;
    if (x > Entry(index).end - m)
        x = Entry(index).end - m;
    // The predecessor's limit is applied last, so it wins.
    if (index > 0 && x < Entry(index - 1).start + m)
        x = Entry(index - 1).start + m;
    EntryRef(index).start = x;
    if (index > 0)
        EntryRef(index - 1).end = x;
    m_modified = true;
    return x;
}

// The counterpart of SetPhonemeStart for the boundary with the next phoneme. The last phoneme has
// no upper limit, so this can lengthen the whole list.
float MvPhonWordList::SetPhonemeEnd(int32_t index, float time)
{
    const float m = m_minPhonemeDuration;
    float x = time;
    if (x < Entry(index).start + m)
        x = Entry(index).start + m;
    // The successor's limit is applied last, so it wins.
    if (index < Count() - 1 && x > Entry(index + 1).end - m)
        x = Entry(index + 1).end - m;
    EntryRef(index).end = x;
    if (index < Count() - 1)
        EntryRef(index + 1).start = x;
    m_modified = true;
    return x;
}

float MvPhonWordList::SetPhonemeStartRipple(int32_t index, float time)
{
    const float x = MvMin(time, Entry(index).end - m_minPhonemeDuration);
    const float d = x - Entry(index).start;
    for (int32_t k = 0; k <= index; ++k)
    {
        EntryRef(k).start += d;
        // The end of the indexed phoneme stays put, as it is the fixed point of the move.
        if (k < index)
            EntryRef(k).end += d;
    }
    m_modified = true;
    return Entry(index).start;
}

// Stretches or shrinks the phoneme at the index and shifts the later ones by the same amount, so
// their durations survive and the list's total length changes.
float MvPhonWordList::SetPhonemeEndRipple(int32_t index, float time)
{
    const float x = MvMax(time, Entry(index).start + m_minPhonemeDuration);
    const float d = x - Entry(index).end;
    EntryRef(index).end += d;
    for (int32_t k = index + 1; k < Count(); ++k)
    {
        EntryRef(k).start += d;
        EntryRef(k).end += d;
    }
    m_modified = true;
    return Entry(index).end;
}

float MvPhonWordList::SetWordStart(int32_t word, float time, bool alone)
{
    const uint32_t first = Word(word).first;
    const uint32_t last = Word(word).last;
    const float S = m_phonemes[first].start;
    const float E = m_phonemes[last].end;
    // The shares must be taken before a neighbour is adjusted, since that call already moves this
    // word's outer boundary.
    const WordShares shares = ComputeShares(m_phonemes, first, last, m_minPhonemeDuration);
    float t = time;
    // A word whose phonemes are at the minimum cannot shrink, so its start stays where it is.
    if (shares.allAtMinimum && t > S)
        return S;

    const bool adjacentPrevious = word > 0 && Word(word - 1).last + 1 == first;
    if (adjacentPrevious)
    {
        // Moving earlier, the previous word's last phoneme gives up the time
        // through the clamp below.
        if (!alone && t > S)
            t = SetWordEnd(word - 1, t, true);
    }
    else if (first > 0 && t < S)
    {
        // The phoneme in front belongs to no adjacent word and gives up time down to the minimum
        // duration; t becomes the time it could reach.
        t = SetPhonemeEnd(static_cast<int32_t>(first) - 1, t);
    }

    const float span = E - t;
    // Runs from the last phoneme to the first because each start is measured from an end that the
    // step before has just set. A word from 1.0 to 2.0 with shares 0.4 and 0.6, moved to start at
    // 1.5, has a span of 0.5: the second phoneme starts at 2.0 - 0.3 = 1.7 and the first at 1.7 -
    // 0.2 = 1.5. The loop form also ends correctly when first is 0, where an unsigned k >= first
    // would not.
    for (uint32_t k = last + 1; k-- > first;)
        SetPhonemeStart(static_cast<int32_t>(k), m_phonemes[k].end - shares.shares[k - first] * span);
    return t;
}

float MvPhonWordList::SetWordEnd(int32_t word, float time, bool alone)
{
    const uint32_t first = Word(word).first;
    const uint32_t last = Word(word).last;
    const float S = m_phonemes[first].start;
    const float E = m_phonemes[last].end;
    const WordShares shares = ComputeShares(m_phonemes, first, last, m_minPhonemeDuration);
    float t = time;
    // A word at its minimum can grow but not shrink, so an earlier end is refused.
    if (shares.allAtMinimum && t < E)
        return E;

    const bool adjacentNext = word + 1 < WordCount() && last + 1 == Word(word + 1).first;
    if (adjacentNext)
    {
        // The next word is re-spaced whether it grows or shrinks.
        if (!alone)
            t = SetWordStart(word + 1, t, true);
    }
    else if (last + 1 < m_phonemes.Length() && t > E)
    {
        t = SetPhonemeStart(static_cast<int32_t>(last) + 1, t);
    }

    const float span = t - S;
    // Runs forward, as SetPhonemeEnd also sets the next phoneme's start, from which the next end
    // is measured. Shrinking a word from 1.0 to 2.0 with shares 0.4 and 0.6 to an end of 1.5 puts
    // the inner boundary at 1.2.
    for (uint32_t k = first; k <= last; ++k)
        SetPhonemeEnd(static_cast<int32_t>(k), m_phonemes[k].start + shares.shares[k - first] * span);
    return t;
}

int32_t MvPhonWordList::SwapPhonemes(int32_t i, int32_t j)
{
    if (i != j)
    {
        // Both entries are copied first, since the first write below destroys one of them.
        const MvPhonemeEntry a = Entry(i);
        const MvPhonemeEntry b = Entry(j);
        if (i < j)
        {
            // The outer start and end of the pair stay, and only the boundary between them moves:
            // 0 to 0.3 followed by 0.3 to 0.4 becomes 0 to 0.1 followed by 0.1 to 0.4. Word ranges
            // are not touched, so a swap across a word's edge changes which phoneme the word
            // holds.
            const float boundary = a.start + (b.end - b.start);
            EntryRef(i) = {b.phoneme, a.start, boundary, b.selected, b.confidence};
            EntryRef(j) = {a.phoneme, boundary, b.end, a.selected, a.confidence};
        }
        else
        {
            const float boundary = b.start + (a.end - a.start);
            EntryRef(j) = {a.phoneme, b.start, boundary, a.selected, a.confidence};
            EntryRef(i) = {b.phoneme, boundary, a.end, b.selected, b.confidence};
        }
    }
    m_modified = true;
    return j;
}

int32_t MvPhonWordList::SwapAdjacentRanges(int32_t a, int32_t b, int32_t c, int32_t d)
{
    // The runs may be given in either order: 5 to 6 with 3 to 4 is sorted into 3 to 4 as the first
    // run and 5 to 6 as the second.
    const int32_t lo1 = MvMin(a, c);
    const int32_t hi1 = MvMin(b, d);
    const int32_t lo2 = MvMax(a, c);
    const int32_t hi2 = MvMax(b, d);
    // Runs that are not adjacent would swap phonemes outside them.
    if (lo1 < 0 || lo1 > hi1 || hi1 + 1 != lo2 || lo2 > hi2 || hi2 >= Count())
        return -1;

    // A word follows its phonemes only when it covers a run exactly; other words keep their
    // indices and so cover whatever lands there.
    auto findExactWord = [this](int32_t lo, int32_t hi) {
        int32_t found = -1;
        for (int32_t w = 0; w < WordCount(); ++w)
            if (Word(w).first == static_cast<uint32_t>(lo) && Word(w).last == static_cast<uint32_t>(hi))
                found = w;
        return found;
    };
    const int32_t w1 = findExactWord(lo1, hi1);
    const int32_t w2 = findExactWord(lo2, hi2);

    const int32_t length1 = hi1 - lo1 + 1;
    const int32_t length2 = hi2 - lo2 + 1;
    // Each phoneme of the second run moves down past the whole first run by adjacent swaps, which
    // keeps the order inside both runs. A B followed by C D becomes C A B D, then C D A B.
    for (int32_t k = lo2; k <= hi2; ++k)
        for (int32_t s = k; s > k - length1; --s)
            SwapPhonemes(s, s - 1);
    m_modified = true;

    if (w1 == -1 && w2 == -1)
        return -1;
    if (w1 == -1)
    {
        // The second run now begins where the first did. With runs 3 to 4 and 5 to 7, its word
        // becomes 3 to 5.
        WordRef(w2).first = static_cast<uint32_t>(lo1);
        WordRef(w2).last = static_cast<uint32_t>(lo1 + length2 - 1);
        return -1;
    }
    if (w2 == -1)
    {
        // The first run now follows the second one's phonemes. With runs 3 to 4 and 5 to 7, its
        // word becomes 6 to 7.
        WordRef(w1).first = static_cast<uint32_t>(lo1 + length2);
        WordRef(w1).last = static_cast<uint32_t>(lo1 + length2 + length1 - 1);
        return -1;
    }

    // The records keep their places in the word array and exchange texts.
    const MvWString firstText = Word(w1).text;
    // Exchanging texts rather than records keeps the word array in ascending phoneme order.
    WordRef(w1).text = Word(w2).text;
    WordRef(w1).first = static_cast<uint32_t>(lo1);
    WordRef(w1).last = static_cast<uint32_t>(lo1 + length2 - 1);
    WordRef(w2).text = firstText;
    WordRef(w2).first = static_cast<uint32_t>(lo1 + length2);
    WordRef(w2).last = static_cast<uint32_t>(lo1 + length2 + length1 - 1);
    // w1 now carries the text of the second run. When its phonemes are not all selected, w2 is
    // returned without a check of its own.
    return IsWordSelected(w1) ? w1 : w2;
}

void MvPhonWordList::InsertPhoneme(MvPhoneme phoneme, int32_t index, int32_t mode, int32_t confidence)
{
    const float m = m_minPhonemeDuration;
    ClearSelection();
    m_modified = true;
    if (m_phonemes.IsEmpty())
    {
        m_phonemes.PushBack({phoneme, 0.0f, m, false, confidence});
        return;
    }
    if (index >= Count())
    {
        const float end = m_phonemes.Back().end;
        // Words are left alone here, so an appended phoneme belongs to none.
        m_phonemes.PushBack({phoneme, end, end + m, false, confidence});
        return;
    }

    // A word that starts at the index keeps its first, so the new phoneme joins it.
    const auto at = static_cast<uint32_t>(index);
    // For a word over 2 to 4, inserting at 2 or at 4 gives 2 to 5 either way, while inserting at 5
    // leaves it unchanged.
    for (MvWordEntry& word : m_words)
    {
        if (word.first > at)
            ++word.first;
        if (word.last >= at)
            ++word.last;
    }

    // The start is read before the shift below moves the phoneme that now holds it. The new
    // phoneme becomes the selected one, the old selection having been cleared above.
    MvPhonemeEntry entry{phoneme, m_phonemes[at].start, 0.0f, true, confidence};
    if (mode == PIM_Split)
    {
        // Splitting 1.0 to 1.4 gives the new phoneme 1.0 to 1.2 and leaves 1.2 to 1.4 to the old
        // one; later times do not move.
        const float half = (m_phonemes[at].start + m_phonemes[at].end) * 0.5f;
        entry.end = half;
        m_phonemes[at].start = half;
    }
    else
    {
        entry.end = entry.start + m;
        for (uint32_t k = at; k < m_phonemes.Length(); ++k)
        {
            m_phonemes[k].start += m;
            m_phonemes[k].end += m;
        }
    }
    m_phonemes.Insert(entry, at);
}

// Unlike InsertPhoneme, this keeps the existing selection and adds the new phoneme to it. Later
// phonemes shift by the given duration, which is not held to the minimum.
void MvPhonWordList::InsertPhonemeWithDuration(MvPhoneme phoneme, float duration, int32_t index)
{
    m_modified = true;
    if (m_phonemes.IsEmpty())
    {
        m_phonemes.PushBack({phoneme, 0.0f, duration, true, -1});
        return;
    }
    if (index >= Count())
    {
        const float end = m_phonemes.Back().end;
        m_phonemes.PushBack({phoneme, end, end + duration, true, -1});
        return;
    }

    // A word that starts at the index moves, so the new phoneme stays outside it.
    const auto at = static_cast<uint32_t>(index);
    // Inserting at 2 turns a word over 2 to 4 into 3 to 5, but inserting at 3 falls inside it and
    // gives 2 to 5.
    for (MvWordEntry& word : m_words)
    {
        if (word.first >= at)
            ++word.first;
        if (word.last >= at)
            ++word.last;
    }
    const float start = m_phonemes[at].start;
    for (uint32_t k = at; k < m_phonemes.Length(); ++k)
    {
        m_phonemes[k].start += duration;
        m_phonemes[k].end += duration;
    }
    m_phonemes.Insert({phoneme, start, start + duration, true, -1}, at);
}

void MvPhonWordList::RemovePhoneme(int32_t index)
{
    m_modified = true;
    // The only phoneme: no neighbour takes over its time, and any word can
    // only have covered it.
    if (m_phonemes.Length() == 1)
    {
        m_words.Clear();
        m_phonemes.Clear();
        return;
    }

    const auto at = static_cast<uint32_t>(index);
    int32_t owner = -1;
    // The owning word is trimmed first, in the old indices, and the loop after it renumbers the
    // words. Removing phoneme 2 from a word over 2 to 4 trims it to 3 to 4 and renumbers it to 2
    // to 3; without the trim its first would drop to 1 and take in a foreign phoneme.
    for (int32_t w = 0; w < WordCount(); ++w)
        if (Word(w).first <= at && at <= Word(w).last)
            owner = w;
    if (owner != -1)
    {
        MvWordEntry& word = WordRef(owner);
        if (word.first == at && word.last == at)
            RemoveWordAt(owner);
        else if (word.last == at)
            --word.last;
        else if (word.first == at)
            ++word.first;
    }
    for (MvWordEntry& word : m_words)
    {
        if (word.first >= at && word.first > 0)
            --word.first;
        if (word.last >= at && word.last > 0)
            --word.last;
    }

    const int32_t n = Count();
    // The first phoneme's successor starts at 0 whatever start the removed one had. In the middle
    // of the list the following phoneme takes the time, and at the end the previous one does.
    if (index == 0)
        EntryRef(1).start = 0.0f;
    else if (index == n - 1)
        EntryRef(index - 1).end = Entry(index).end;
    else
    {
        EntryRef(index - 1).end = Entry(index).start;
        EntryRef(index + 1).start = Entry(index).start;
    }
    // Removed last, because the neighbours above are addressed by their old indices.
    m_phonemes.Remove(at);
}

void MvPhonWordList::RemovePhonemeClosingGap(int32_t index)
{
    const float d = Entry(index).end - Entry(index).start;
    RemovePhoneme(index);
    // After removal of the last phoneme nothing is left to shift, and the one before it has
    // already been extended over the time.
    if (index >= Count())
        return;
    // RemovePhoneme gave the removed time to the follower, so this takes it back before the shift.
    // From 0 to 1, 1 to 3 and 3 to 4, removing the middle one makes the follower 1 to 4; its start
    // returns to 3, and shifting by 2 gives 1 to 2.
    EntryRef(index).start += d;
    for (int32_t k = index; k < Count(); ++k)
    {
        EntryRef(k).start -= d;
        EntryRef(k).end -= d;
    }
}

void MvPhonWordList::RemoveSelectedPhonemes()
{
    for (int32_t i = 0; i < Count();)
    {
        // The index does not advance after a removal, as the next phoneme has moved into its
        // place.
        if (Entry(i).selected)
            RemovePhoneme(i);
        else
            ++i;
    }
}

void MvPhonWordList::RemoveSelectedPhonemesClosingGap()
{
    for (int32_t i = 0; i < Count();)
    {
        if (Entry(i).selected)
            RemovePhonemeClosingGap(i);
        else
            ++i;
    }
}

void MvPhonWordList::ReplaceSelectedPhonemes(MvPhoneme phoneme)
{
    int32_t lo = -1;
    int32_t hi = -1;
    for (int32_t i = 0; i < Count(); ++i)
        if (Entry(i).selected)
        {
            if (lo == -1)
                lo = i;
            hi = i;
        }
    if (lo == -1)
        return;

    // Looked up before the removal, which shrinks the word or deletes it; its text and times are
    // saved to rebuild it at the end.
    int32_t enclosing = -1;
    for (int32_t w = 0; w < WordCount(); ++w)
        if (Word(w).first <= static_cast<uint32_t>(lo) && Word(w).last >= static_cast<uint32_t>(hi))
            enclosing = w;
    MvWString wordText;
    float wordStart = 0.0f;
    float wordEnd = 0.0f;
    if (enclosing != -1)
    {
        wordText = Word(enclosing).text;
        wordStart = GetWordStart(enclosing);
        wordEnd = GetWordEnd(enclosing);
    }

    if (lo == hi)
    {
        // A single phoneme just changes its id and keeps its times, word and selection.
        SetPhoneme(lo, phoneme);
        return;
    }

    const float S = Entry(lo).start;
    const float E = Entry(hi).end;
    const bool hiWasLast = hi == Count() - 1;
    // The follower's length is needed later, because the removal stretches that phoneme over the
    // removed run.
    const float followingDuration = hiWasLast ? 0.0f : GetPhonemeDuration(hi + 1);

    RemoveSelectedPhonemes();

    // Gives the follower, now at lo, its old length again so that the insertion can push it back
    // into place. With 0 to 1, 1 to 2, 2 to 3 and 3 to 5 and the middle two selected, removal
    // leaves 1 to 5, this makes it 1 to 3, and inserting a duration of 2 yields 1 to 3 and 3 to 5.
    // When the run reached the end of the list, the previous phoneme is cut back to S instead.
    if (!hiWasLast)
        SetPhonemeEndRipple(lo, Entry(lo).start + followingDuration);
    else if (lo > 0)
        SetPhonemeEndRipple(lo - 1, S);

    InsertPhonemeWithDuration(phoneme, E - S, lo);
    // The insertion leaves a phoneme at a word's start outside the word, so the saved boundaries
    // are used to group it again.
    if (enclosing != -1)
        GroupPhonemesByTime(wordText, wordStart, wordEnd);
}

// Tells whether the words meet what CompactPhonemes requires: ranges inside the list, not
// reversed, ascending and without overlap.
bool MvPhonWordList::WordsAreOrderedAndDisjoint() const
{
    const uint32_t n = m_phonemes.Length();
    for (uint32_t w = 0; w < m_words.Length(); ++w)
    {
        if (m_words[w].first > m_words[w].last || m_words[w].last >= n)
            return false;
        if (w > 0 && m_words[w].first <= m_words[w - 1].last)
            return false;
    }
    return true;
}

// Takes one flag per phoneme. Times are left as they are, so the caller has to close the
// boundaries beforehand.
void MvPhonWordList::CompactPhonemes(const MvArray<uint8_t>& removed)
{
    const uint32_t n = m_phonemes.Length();
    // newIndex[k]: the index phoneme k has once the removed ones are gone.
    MvArray<uint32_t> newIndex(n);
    MvArray<MvPhonemeEntry> kept(n);
    for (uint32_t k = 0; k < n; ++k)
    {
        // The number kept so far is the new index of phoneme k if it stays: flags 0, 1, 0 give 0,
        // 1, 1.
        newIndex.PushBack(kept.Length());
        if (!removed[k])
            kept.PushBack(m_phonemes[k]);
    }

    // A word keeps the survivors of its range, or goes when none survive.
    MvArray<MvWordEntry> words(m_words.Length());
    for (const MvWordEntry& word : m_words)
    {
        uint32_t first = word.first;
        uint32_t last = word.last;
        while (first <= last && removed[first])
            ++first;
        // Stopping at first keeps last from wrapping below zero.
        while (last > first && removed[last])
            --last;
        if (first > last || removed[first])
            continue;
        MvWordEntry moved = word;
        moved.first = newIndex[first];
        moved.last = newIndex[last];
        words.PushBack(moved);
    }
    m_phonemes.Swap(kept);
    m_words.Swap(words);
}

void MvPhonWordList::MergeSilences()
{
    const uint32_t n = m_phonemes.Length();
    if (n < 2)
        return;
    // The first of two adjacent silences goes; the second survives.
    MvArray<uint8_t> removed(n);
    bool merges = false;
    for (uint32_t i = 0; i < n; ++i)
    {
        // In a run of silences at 2, 3 and 4, phonemes 2 and 3 are flagged and 4 survives. The
        // last phoneme of the list is never flagged.
        const bool first = i + 1 < n && m_phonemes[i].phoneme == PHONEME_SIL && m_phonemes[i + 1].phoneme == PHONEME_SIL;
        removed.PushBack(first ? 1 : 0);
        merges = merges || first;
    }
    if (!merges)
        return;

    if (!WordsAreOrderedAndDisjoint())
    {
        // Overlapping words follow the one-by-one word rules exactly.
        for (int32_t i = 0; i < Count() - 1;)
        {
            // RemovePhoneme adjusts the times and words itself, and staying at i lets longer runs
            // collapse step by step.
            if (Entry(i).phoneme == PHONEME_SIL && Entry(i + 1).phoneme == PHONEME_SIL)
                RemovePhoneme(i);
            else
                ++i;
        }
        return;
    }

    // Each run's survivor starts where the run did (at 0 for a run at the
    // start), and the phoneme before the run ends there.
    for (uint32_t r = 0; r < n; ++r)
    {
        // Continues only at the first flagged phoneme of a run, as the run is handled as a whole
        // from there.
        if (!removed[r] || (r > 0 && removed[r - 1]))
            continue;
        uint32_t survivor = r;
        // Ends inside the list, because its last phoneme carries no flag.
        while (removed[survivor])
            ++survivor;
        if (r == 0)
            m_phonemes[survivor].start = 0.0f;
        else
        {
            m_phonemes[r - 1].end = m_phonemes[r].start;
            m_phonemes[survivor].start = m_phonemes[r].start;
        }
    }
    CompactPhonemes(removed);
    m_modified = true;
}

// Clears the range for a new word. For 3 to 6, a word over 4 to 5 goes, one over 5 to 8 is cut to
// 7 to 8, and one over 1 to 4 is cut to 1 to 2.
void MvPhonWordList::RemoveWordsInRange(int32_t first, int32_t last)
{
    const auto a = static_cast<uint32_t>(first);
    const auto b = static_cast<uint32_t>(last);
    for (int32_t w = 0; w < WordCount();)
    {
        MvWordEntry& word = WordRef(w);
        if (a <= word.first && word.last <= b)
        {
            RemoveWordAt(w);
            m_modified = true;
            continue;
        }
        // In the second case word.first < a means a is at least 1, so a - 1 cannot wrap.
        if (a <= word.first && word.first <= b && b < word.last)
            word.first = b + 1;
        else if (word.first < a && a <= word.last && word.last <= b)
            word.last = a - 1;
        ++w;
    }
}

void MvPhonWordList::GroupPhonemes(const MvWString& text, int32_t first, int32_t last)
{
    const MvWordEntry word{text, static_cast<uint32_t>(first), static_cast<uint32_t>(last)};
    // Words are ordered and disjoint: one after the last word meets none, and
    // readers that add words in order stay linear.
    if (m_words.IsEmpty() || m_words.Back().last < word.first)
    {
        InsertWordAt(word, WordCount());
        m_modified = true;
        return;
    }
    RemoveWordsInRange(first, last);
    int32_t position = 0;
    // Finds the place after the words that start at or before the new word's last phoneme, which
    // keeps the array in ascending order.
    while (position < WordCount() && Word(position).first <= word.last)
        ++position;
    InsertWordAt(word, position);
    m_modified = true;
}

void MvPhonWordList::GroupPhonemesByTime(const MvWString& text, float startTime, float endTime)
{
    int32_t first = -1;
    int32_t last = -1;
    for (int32_t k = 0; k < Count(); ++k)
    {
        // Compared through MvRealEquals because the times come from float arithmetic. If several
        // phonemes match, the last match counts.
        if (MvRealEquals(Entry(k).start, startTime))
            first = k;
        if (MvRealEquals(Entry(k).end, endTime))
            last = k;
    }
    if (first == -1 || last == -1)
        return;
    GroupPhonemes(text, first, last);
}

void MvPhonWordList::Splice(const MvPhonWordList& other, int32_t first, int32_t last)
{
    const uint32_t n = m_phonemes.Length();
    if (first < 0)
    {
        // Appended phonemes continue from the current end, and their words' indices rise by the n
        // phonemes already here.
        const float offset = n == 0 ? 0.0f : m_phonemes.Back().end;
        m_phonemes.Reserve(n + other.m_phonemes.Length());
        for (MvPhonemeEntry entry : other.m_phonemes)
        {
            entry.start += offset;
            entry.end += offset;
            m_phonemes.PushBack(entry);
        }
        m_words.Reserve(m_words.Length() + other.m_words.Length());
        for (MvWordEntry word : other.m_words)
        {
            word.first += n;
            word.last += n;
            m_words.PushBack(word);
        }
        return;
    }

    if (other.m_phonemes.IsEmpty())
        return;
    const auto f = static_cast<uint32_t>(first);
    // In an empty list n - 1 wraps, but the f >= n test below returns before l is used as an
    // index.
    const uint32_t l = last < 0 ? n - 1 : static_cast<uint32_t>(last);
    if (f >= n || l >= n || l < f)
        return;
    const uint32_t otherCount = other.m_phonemes.Length();
    // Unless it ends the list, the phoneme at l is kept behind the inserted ones, with its start
    // moved to the join; n - l counts it and the ones after it.
    const bool keepLast = l < n - 1;

    MvArray<MvPhonemeEntry> phonemes(f + otherCount + (keepLast ? n - l : 0));
    for (uint32_t k = 0; k < f; ++k)
        phonemes.PushBack(m_phonemes[k]);
    const float offset = f == 0 ? 0.0f : m_phonemes[f - 1].end;
    for (uint32_t k = 0; k < otherCount; ++k)
    {
        MvPhonemeEntry entry = other.m_phonemes[k];
        // The first inserted phoneme starts right at the join.
        entry.start = k == 0 ? offset : entry.start + offset;
        entry.end += offset;
        phonemes.PushBack(entry);
    }
    if (keepLast)
    {
        MvPhonemeEntry joined = m_phonemes[l];
        joined.start = phonemes.Back().end;
        phonemes.PushBack(joined);
        for (uint32_t k = l + 1; k < n; ++k)
            phonemes.PushBack(m_phonemes[k]);
    }

    MvArray<MvWordEntry> words(m_words.Length() + other.m_words.Length());
    // Old words survive when they end before f or, further down, start at l or later; those
    // reaching into the replaced part are dropped.
    for (const MvWordEntry& word : m_words)
        if (word.last < f)
            words.PushBack(word);
    for (MvWordEntry word : other.m_words)
    {
        word.first += f;
        word.last += f;
        words.PushBack(word);
    }
    if (keepLast)
    {
        // Phoneme l moves to index f + otherCount. With f = 2 and l = 4, three inserted phonemes
        // shift it by 1 and a single one by -1, which is why the shift is signed.
        const int64_t shift = static_cast<int64_t>(otherCount) + f - l;
        for (const MvWordEntry& kept : m_words)
            if (kept.first >= l)
            {
                MvWordEntry word = kept;
                word.first = static_cast<uint32_t>(word.first + shift);
                word.last = static_cast<uint32_t>(word.last + shift);
                words.PushBack(word);
            }
    }
    m_phonemes.Swap(phonemes);
    m_words.Swap(words);
}

MV_NAMESPACE_END
