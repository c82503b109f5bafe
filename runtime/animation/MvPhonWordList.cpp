/*
 * Keeps the phoneme and word lists of a transcription consistent while they are searched,
 * selected, filled and stored. Words refer to phonemes by inclusive index, so whatever reads
 * phonemes through a word relies on those indices being in range; ValidateWords restores that
 * before saving and after loading. Selection lives as flags in the phoneme entries, while the two
 * anchors are plain indices that can outlive an edit and are therefore checked when a selection is
 * extended.
 */
#include "runtime/animation/MvPhonWordList.h"

#include "runtime/core/MvArchiveArray.h"
#include "runtime/animation/MvPhonemeTimeline.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvPhonWordList, MvObject, 4)

MvPhonWordList::MvPhonWordList(const MvPhonWordList& other)
    : MvObject(other), m_phonemes(other.m_phonemes), m_words(other.m_words), m_modified(other.m_modified)
{
}

MvPhonWordList& MvPhonWordList::operator=(const MvPhonWordList& other)
{
    m_phonemes = other.m_phonemes;
    m_words = other.m_words;
    m_minPhonemeDuration = other.m_minPhonemeDuration;
    m_modified = other.m_modified;
    // The anchors are indices into the contents just replaced, so they would point at unrelated
    // entries.
    m_anchorWord = -1;
    m_anchorPhoneme = -1;
    return *this;
}

void MvPhonWordList::Swap(MvPhonWordList& other)
{
    m_phonemes.Swap(other.m_phonemes);
    m_words.Swap(other.m_words);
    auto swapValue = [](auto& a, auto& b) {
        auto t = a;
        a = b;
        b = t;
    };
    swapValue(m_anchorWord, other.m_anchorWord);
    swapValue(m_anchorPhoneme, other.m_anchorPhoneme);
    swapValue(m_minPhonemeDuration, other.m_minPhonemeDuration);
    swapValue(m_modified, other.m_modified);
}

int32_t MvPhonWordList::FindPhonemeAtTime(float time) const
{
    // The end is exclusive, so a time on the boundary between two phonemes finds the later one,
    // and the end time of the last phoneme finds none.
    for (int32_t i = 0; i < Count(); ++i)
        if (Entry(i).start <= time && time < Entry(i).end)
            return i;
    return -1;
}

bool MvPhonWordList::FindWordOfPhoneme(int32_t phoneme, int32_t* word) const
{
    // A phoneme of -1 becomes 0xFFFFFFFF here, which lies past any valid word range, so the search
    // reports no word.
    const auto p = static_cast<uint32_t>(phoneme);
    for (int32_t w = 0; w < WordCount(); ++w)
        if (Word(w).first <= p && p <= Word(w).last)
        {
            if (word)
                *word = w;
            return true;
        }
    if (word)
        *word = -1;
    return false;
}

bool MvPhonWordList::IsWordSelected(int32_t word) const
{
    for (uint32_t k = Word(word).first; k <= Word(word).last; ++k)
        if (!m_phonemes[k].selected)
            return false;
    return true;
}

void MvPhonWordList::SetWordSelected(int32_t word, bool selected)
{
    for (uint32_t k = Word(word).first; k <= Word(word).last; ++k)
        m_phonemes[k].selected = selected;
}

void MvPhonWordList::SetSelection(int32_t word, int32_t phoneme, bool selected)
{
    m_anchorWord = word;
    m_anchorPhoneme = phoneme;
    if (word != -1)
        SetWordSelected(word, selected);
    else if (phoneme != -1)
        SetPhonemeSelected(phoneme, selected);
}

void MvPhonWordList::ClearSelection()
{
    for (MvPhonemeEntry& entry : m_phonemes)
        entry.selected = false;
}

bool MvPhonWordList::HasSelection() const
{
    for (const MvPhonemeEntry& entry : m_phonemes)
        if (entry.selected)
            return true;
    return false;
}

void MvPhonWordList::SelectRange(uint32_t lo, uint32_t hi)
{
    ClearSelection();
    for (uint32_t k = lo; k <= hi; ++k)
        m_phonemes[k].selected = true;
}

void MvPhonWordList::ExtendSelection(int32_t word, int32_t phoneme)
{
    const int32_t aw = m_anchorWord;
    const int32_t ap = m_anchorPhoneme;
    // An anchor word left over from before an edit may no longer exist.
    const bool anchorWordValid = aw >= 0 && aw < WordCount();
    uint32_t lo = 0;
    uint32_t hi = 0;
    // The anchor word is tried first, then the anchor phoneme. With an anchor word over phonemes 2
    // to 4, extending to phoneme 7 selects 2 to 7, and extending to phoneme 3 selects 2 to 4, as
    // the anchor word stays whole.
    if (aw != -1 && phoneme != -1 && anchorWordValid)
    {
        lo = MvMin(Word(aw).first, static_cast<uint32_t>(phoneme));
        hi = MvMax(Word(aw).last, static_cast<uint32_t>(phoneme));
    }
    else if (ap != -1 && word != -1)
    {
        lo = MvMin(Word(word).first, static_cast<uint32_t>(ap));
        hi = MvMax(Word(word).last, static_cast<uint32_t>(ap));
    }
    else if (aw != -1 && word != -1 && anchorWordValid)
    {
        lo = Word(MvMin(aw, word)).first;
        hi = Word(MvMax(aw, word)).last;
    }
    else
    {
        lo = MvMin(static_cast<uint32_t>(ap), static_cast<uint32_t>(phoneme));
        hi = MvMax(static_cast<uint32_t>(ap), static_cast<uint32_t>(phoneme));
    }
    // A missing anchor or target of -1 was cast to 0xFFFFFFFF above and ends up in hi through
    // MvMax. The length check catches an anchor phoneme that an edit has left behind the end of
    // the list.
    if (lo == 0xFFFFFFFFu || hi == 0xFFFFFFFFu || hi >= m_phonemes.Length())
    {
        m_anchorWord = -1;
        m_anchorPhoneme = -1;
        return;
    }
    SelectRange(lo, hi);
}

void MvPhonWordList::AppendPhoneme(MvPhoneme phoneme, float start, float end, int32_t confidence)
{
    m_phonemes.PushBack({phoneme, start, end, false, confidence});
    m_modified = true;
}

void MvPhonWordList::AppendPhonemeEntry(const MvPhonemeEntry& entry)
{
    m_phonemes.PushBack(entry);
    m_modified = true;
}

bool MvPhonWordList::ValidateWords()
{
    const uint32_t n = m_phonemes.Length();
    for (int32_t j = 0; j < WordCount(); ++j)
    {
        if (Word(j).first >= n || Word(j).last >= n)
        {
            RemoveWordAt(j);
            // Steps back because the next word has moved into this place. The block below then
            // checks the word before the gap against its new neighbour, unless word 0 was removed
            // and j is -1.
            --j;
        }
        if (j >= 0)
        {
            const bool overlapsPrevious = j > 0 && Word(j).first <= Word(j - 1).last;
            // This test meets an overlapping pair at its earlier word, so the earlier one goes: of
            // 0 to 3, 2 to 5 and 6 to 8, the word 0 to 3 is removed.
            const bool overlapsNext = j + 1 < WordCount() && Word(j).last >= Word(j + 1).first;
            if (overlapsPrevious || overlapsNext)
            {
                RemoveWordAt(j);
                --j;
            }
        }
    }
    return true;
}

void MvPhonWordList::ClearWords()
{
    m_words.Clear();
    m_modified = true;
}

void MvPhonWordList::ClearPhonemes()
{
    m_words.Clear();
    m_phonemes.Clear();
    m_modified = true;
}

void MvPhonWordList::ExportPhonemeTimeline(MvPhonemeTimeline& timeline) const
{
    timeline.phonemes.Clear();
    timeline.startTimes.Clear();
    timeline.phonemes.Reserve(m_phonemes.Length());
    timeline.startTimes.Reserve(m_phonemes.Length());
    for (const MvPhonemeEntry& entry : m_phonemes)
    {
        timeline.phonemes.PushBack(entry.phoneme);
        timeline.startTimes.PushBack(entry.start);
    }
    // The timeline holds start times and one end time, so a phoneme's end is the next one's start.
    // An empty list leaves endTime as it was.
    if (!m_phonemes.IsEmpty())
        timeline.endTime = m_phonemes.Back().end;
}

void MvPhonWordList::InsertWordAt(const MvWordEntry& word, int32_t index)
{
    // The argument may refer to an element of m_words, which the growth and the shifting below
    // would change.
    const MvWordEntry copy = word;
    const auto at = static_cast<uint32_t>(index);
    if (at >= m_words.Length())
    {
        m_words.PushBack(copy);
        return;
    }
    // Grows the array by one, then shifts from the back so that no word is overwritten before it
    // is copied. Inserting X at 1 into A B C goes through A B C C and A B B C to A X B C.
    m_words.PushBack(m_words.Back());
    for (uint32_t k = m_words.Length() - 2; k > at; --k)
        m_words[k] = m_words[k - 1];
    m_words[at] = copy;
}

void MvPhonWordList::RemoveWordAt(int32_t index)
{
    // The list must not be empty, as the unsigned length minus one would wrap.
    const uint32_t last = m_words.Length() - 1;
    for (auto k = static_cast<uint32_t>(index); k < last; ++k)
        m_words[k] = m_words[k + 1];
    // Removing the last place moves nothing as raw memory.
    m_words.Remove(last);
}

void MvPhonWordList::ConvertLegacyPhonemes()
{
    for (MvPhonemeEntry& entry : m_phonemes)
        entry.phoneme = MvConvertLegacyPhoneme(entry.phoneme);
}

void MvPhonWordList::ReplaceInvalidPhonemes()
{
    // Ids outside the enumeration would index the phoneme tables out of
    // range; the time they cover becomes silence.
    for (MvPhonemeEntry& entry : m_phonemes)
        if (!MvIsValidPhoneme(entry.phoneme))
            entry.phoneme = PHONEME_SIL;
}

void MvPhonWordList::Serialize(MvArchive& archive)
{
    if (archive.IsSaving())
        ValidateWords();
    MvObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvPhonWordList");
    // Saving takes the newest layout in each branch below, whatever version number the archive
    // returned.
    const bool current = archive.IsSaving();

    if (current || version >= 4)
        MvSerializeArray(archive, m_phonemes, 16, [](MvArchive& a, MvPhonemeEntry& entry) {
            a << entry.phoneme << entry.start << entry.end << entry.confidence;
        });
    else
        MvSerializeArray(archive, m_phonemes, 12, [](MvArchive& a, MvPhonemeEntry& entry) {
            a << entry.phoneme << entry.start << entry.end;
        });

    if (current || version >= 2)
        MvSerializeArray(archive, m_words, 12, [](MvArchive& a, MvWordEntry& word) {
            a << word.text << word.first << word.last;
        });
    else
        MvSerializeArray(archive, m_words, 12, [](MvArchive& a, MvWordEntry& word) {
            // Before version 2 the word text was stored as a narrow string, so it is read into one
            // and widened.
            MvString narrow;
            a << narrow << word.first << word.last;
            word.text = MvWString(narrow.GetData());
        });

    if (current || version >= 1)
        archive << m_minPhonemeDuration;
    else
        m_minPhonemeDuration = 0.016f;

    if (!archive.IsLoading())
        return;
    // Conversion has to come before the validity check, which judges ids by the current
    // enumeration and would turn a legacy id outside it into silence.
    if (version <= 2)
        ConvertLegacyPhonemes();
    ReplaceInvalidPhonemes();
    // Word indices come straight from the archive and are used unchecked by methods such as
    // GetWordStart, so bad ones are dropped here.
    ValidateWords();
}

MV_NAMESPACE_END
