#pragma once
// Rewrites a timed phoneme list towards the mouth shapes that can be seen,
// before coarticulation: splits diphthongs, drops short silences and H
// sounds, scores every phoneme by how long it is for its kind, applies
// context rules over phoneme groups (replace, remove, insert), and merges
// neighbours of one group. A record lasts until the next record's start;
// the last one until the list end.

#include <cstdint>

#include "runtime/animation/MvPhoneme.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The id that represents the phoneme's group (itself for a few); 0 for ids
// outside 0..64.
int32_t MvGetPhonemeGroup(int32_t phoneme);
// A visibly different phoneme for a vowel group; other values map to themselves.
int32_t MvGetContrastPhoneme(int32_t group);
// How long a duration (seconds) is for the phoneme: about 0.5 typical,
// near 1 long, near 0 short. 0 for ids outside 0..64.
float MvPhonemeDurationScore(int32_t phoneme, float duration);

class MvPhonemeDurationPass
{
public:
    struct Record
    {
        int32_t phoneme;
        float start;
        float score;  // unset until scored
    };

    MvPhonemeDurationPass();

    // Ids outside 0..64 are skipped with a warning.
    void AddPhoneme(int32_t phoneme, float start, float end);
    void Run();

    uint32_t GetNumPhonemes() const { return m_records.Length(); }
    // 0 out of range.
    int32_t GetPhoneme(int32_t index) const;
    // The unset value out of range.
    float GetStart(int32_t index) const;
    float GetEnd(int32_t index) const;
    float GetDuration(int32_t index) const { return GetEnd(index) - GetStart(index); }
    float GetScore(int32_t index) const;

    // The passes of Run, in order.
    void SplitAndClean();
    void Score();
    void ApplyContextRules();
    void MergeGroups();

private:
    bool InRange(int32_t i) const { return i >= 0 && i < Count(); }
    int32_t Count() const { return static_cast<int32_t>(m_records.Length()); }
    int32_t Group(int32_t i) const { return m_groups[static_cast<uint32_t>(m_records[static_cast<uint32_t>(i)].phoneme)]; }
    Record& At(int32_t i) { return m_records[static_cast<uint32_t>(i)]; }
    bool IsShort(int32_t i) const { return m_records[static_cast<uint32_t>(i)].score < 0.5f; }
    bool IsShortish(int32_t i) const { return m_records[static_cast<uint32_t>(i)].score < 0.7f; }

    void Remove(int32_t i);
    void RemoveKeepingStart(int32_t i);
    void Split(int32_t i, int32_t first, int32_t second);
    void Insert(int32_t phoneme, int32_t i, float offset);
    void SetDuration(int32_t i, float duration);
    void SetPhoneme(int32_t i, int32_t phoneme) { At(i).phoneme = phoneme; }

    bool ApplyRule1(int32_t i);
    bool ApplyRule2(int32_t i);
    bool ApplyRule3(int32_t i);

    MvArray<Record> m_records;
    int32_t m_groups[kMvNumPhonemes];
    float m_listEnd;
};

MV_NAMESPACE_END
