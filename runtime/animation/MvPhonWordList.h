#pragma once
// The timed transcription of one animation's speech: phonemes with start and
// end times, following each other without gaps, and over them words, each
// covering a run of consecutive phonemes (in ascending order, not
// overlapping; phonemes between words belong to none). One selected flag per
// phoneme; a word counts as selected when all its phonemes are. The editing
// operations keep every touched phoneme at least the minimum duration long
// and move word ranges with insertions and removals.
//
// Index arguments must be valid unless a comment says otherwise.

#include <cstdint>

#include "runtime/animation/MvPhoneme.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

struct MvPhonemeTimeline;

struct MvPhonemeEntry
{
    int32_t phoneme = PHONEME_SIL;  // MvPhoneme
    float start = 0.0f;
    float end = 0.0f;
    bool selected = false;
    int32_t confidence = -1;  // recognition score; -1 when there is none
};

struct MvWordEntry
{
    MvWString text;
    uint32_t first = 0;  // phoneme indices, inclusive
    uint32_t last = 0;
};

// InsertPhoneme modes.
enum MvPhonemeInsertMode : int32_t
{
    PIM_Split = 1,  // the new phoneme takes the first half of the one at the index
    PIM_Shift = 2   // the new phoneme lasts the minimum duration; later ones move
};

class MvPhonWordList : public MvObject
{
    MV_DECLARE_CLASS(MvPhonWordList)

public:
    static constexpr float kDefaultMinPhonemeDuration = 0.01f;

    MvPhonWordList() = default;
    // Copies phonemes, words and the modified flag; the copy has the default
    // minimum duration and no anchors.
    MvPhonWordList(const MvPhonWordList& other);
    // Also copies the minimum duration; no anchors.
    MvPhonWordList& operator=(const MvPhonWordList& other);
    ~MvPhonWordList() override = default;

    // Exchanges all contents (whole-object loads swap the result in).
    void Swap(MvPhonWordList& other);

    // Reading.
    uint32_t GetNumPhonemes() const { return m_phonemes.Length(); }
    MvPhoneme GetPhoneme(int32_t index) const { return static_cast<MvPhoneme>(Entry(index).phoneme); }
    float GetPhonemeStartTime(int32_t index) const { return Entry(index).start; }
    float GetPhonemeEndTime(int32_t index) const { return Entry(index).end; }
    float GetPhonemeDuration(int32_t index) const { return Entry(index).end - Entry(index).start; }
    int32_t GetPhonemeConfidence(int32_t index) const { return Entry(index).confidence; }
    bool IsPhonemeSelected(int32_t index) const { return Entry(index).selected; }

    uint32_t GetNumWords() const { return m_words.Length(); }
    MvWString GetWordText(int32_t word) const { return Word(word).text; }
    float GetWordStart(int32_t word) const { return m_phonemes[Word(word).first].start; }
    float GetWordEnd(int32_t word) const { return m_phonemes[Word(word).last].end; }
    uint32_t GetWordFirstPhoneme(int32_t word) const { return Word(word).first; }
    uint32_t GetWordLastPhoneme(int32_t word) const { return Word(word).last; }

    float GetMinPhonemeDuration() const { return m_minPhonemeDuration; }
    bool IsModified() const { return m_modified; }
    void ClearModified() { m_modified = false; }

    // The first phoneme with start <= time < end, or -1.
    int32_t FindPhonemeAtTime(float time) const;
    // The first word whose range contains the phoneme (word -1 when none).
    bool FindWordOfPhoneme(int32_t phoneme, int32_t* word = nullptr) const;

    // Selection; never sets the modified flag.
    void SetPhonemeSelected(int32_t index, bool selected) { EntryRef(index).selected = selected; }
    bool IsWordSelected(int32_t word) const;
    void SetWordSelected(int32_t word, bool selected);
    // Remembers both as the anchors, then selects the word, else the phoneme
    // (either may be -1).
    void SetSelection(int32_t word, int32_t phoneme, bool selected);
    void ClearSelection();
    bool HasSelection() const;
    // Selects exactly the range from the anchor to the word or phoneme given
    // (either may be -1); without a usable anchor the anchors are reset and
    // the selection stays.
    void ExtendSelection(int32_t word, int32_t phoneme);

    // Building and emptying. Appends take the times as given.
    void AppendPhoneme(MvPhoneme phoneme, float start, float end, int32_t confidence = -1);
    void AppendPhonemeEntry(const MvPhonemeEntry& entry);
    // Removes words with indices outside the list and overlapping words.
    bool ValidateWords();
    void ClearWords();
    void ClearPhonemes();
    void Clear() { ClearPhonemes(); }
    void ExportPhonemeTimeline(MvPhonemeTimeline& timeline) const;

    // Editing: phoneme boundaries. Return the time set.
    void SetPhoneme(int32_t index, MvPhoneme phoneme);
    float SetPhonemeStart(int32_t index, float time);
    float SetPhonemeEnd(int32_t index, float time);
    float SetPhonemeStartRipple(int32_t index, float time);
    float SetPhonemeEndRipple(int32_t index, float time);
    // Word boundaries, re-spacing the word's phonemes in proportion. Unless
    // alone, an adjacent word is re-spaced too. Return the time used.
    float SetWordStart(int32_t word, float time, bool alone);
    float SetWordEnd(int32_t word, float time, bool alone);

    // Exchanges two adjacent phonemes, keeping their durations; returns j.
    int32_t SwapPhonemes(int32_t i, int32_t j);
    // Exchanges the adjacent runs a..b and c..d and the words on them;
    // returns a word index or -1.
    int32_t SwapAdjacentRanges(int32_t a, int32_t b, int32_t c, int32_t d);

    // Inserts before the phoneme at index (appends when index >= count).
    void InsertPhoneme(MvPhoneme phoneme, int32_t index, int32_t mode, int32_t confidence = -1);
    void InsertPhonemeWithDuration(MvPhoneme phoneme, float duration, int32_t index);

    // A neighbour takes over the removed phoneme's time.
    void RemovePhoneme(int32_t index);
    // Later phonemes move earlier by the removed duration.
    void RemovePhonemeClosingGap(int32_t index);
    void RemoveSelectedPhonemes();
    void RemoveSelectedPhonemesClosingGap();
    // One phoneme spanning the selected run, keeping the enclosing word.
    void ReplaceSelectedPhonemes(MvPhoneme phoneme);
    // Every run of adjacent silences becomes one.
    void MergeSilences();

    // Words.
    void GroupPhonemes(const MvWString& text, int32_t first, int32_t last);
    // Nothing when either time is no phoneme boundary.
    void GroupPhonemesByTime(const MvWString& text, float startTime, float endTime);
    void RemoveWordsInRange(int32_t first, int32_t last);

    // first = last = -1 appends the other list; otherwise replaces the
    // phonemes first to last (last -1: to the end) by it.
    void Splice(const MvPhonWordList& other, int32_t first, int32_t last);

    void Serialize(MvArchive& archive) override;

private:
    const MvPhonemeEntry& Entry(int32_t index) const { return m_phonemes[static_cast<uint32_t>(index)]; }
    MvPhonemeEntry& EntryRef(int32_t index) { return m_phonemes[static_cast<uint32_t>(index)]; }
    const MvWordEntry& Word(int32_t word) const { return m_words[static_cast<uint32_t>(word)]; }
    MvWordEntry& WordRef(int32_t word) { return m_words[static_cast<uint32_t>(word)]; }
    int32_t Count() const { return static_cast<int32_t>(m_phonemes.Length()); }
    int32_t WordCount() const { return static_cast<int32_t>(m_words.Length()); }

    // Word entries hold strings, which cannot be moved as raw memory.
    void InsertWordAt(const MvWordEntry& word, int32_t index);
    void RemoveWordAt(int32_t index);

    void SelectRange(uint32_t lo, uint32_t hi);
    bool WordsAreOrderedAndDisjoint() const;
    // Removes the flagged phonemes, mapping the (ordered, disjoint) words.
    void CompactPhonemes(const MvArray<uint8_t>& removed);
    void ConvertLegacyPhonemes();
    void ReplaceInvalidPhonemes();

    MvArray<MvPhonemeEntry> m_phonemes;
    MvArray<MvWordEntry> m_words;
    int32_t m_anchorWord = -1;
    int32_t m_anchorPhoneme = -1;
    float m_minPhonemeDuration = kDefaultMinPhonemeDuration;
    bool m_modified = false;
};

MV_NAMESPACE_END
