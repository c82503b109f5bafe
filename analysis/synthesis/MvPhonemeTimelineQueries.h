#pragma once
// Reading a phoneme timeline by phoneme index: a phoneme ends where the next
// one starts, the last one at the timeline's end time.

#include <cstdint>

#include "runtime/animation/MvPhonemeTimeline.h"

MV_NAMESPACE_BEGIN

inline uint32_t MvTimelineNumPhonemes(const MvPhonemeTimeline& t) { return t.phonemes.Length(); }
inline int32_t MvTimelinePhoneme(const MvPhonemeTimeline& t, uint32_t i) { return t.phonemes[i]; }
inline float MvTimelineStartTime(const MvPhonemeTimeline& t, uint32_t i) { return t.startTimes[i]; }
inline float MvTimelineEndTime(const MvPhonemeTimeline& t, uint32_t i)
{
    return i + 1 < t.startTimes.Length() ? t.startTimes[i + 1] : t.endTime;
}
inline float MvTimelineDuration(const MvPhonemeTimeline& t, uint32_t i)
{
    return MvTimelineEndTime(t, i) - MvTimelineStartTime(t, i);
}
inline float MvTimelineFirstStart(const MvPhonemeTimeline& t)
{
    return t.startTimes.IsEmpty() ? 0.0f : t.startTimes[0];
}
inline float MvTimelineUtteranceEnd(const MvPhonemeTimeline& t) { return t.endTime; }

MV_NAMESPACE_END
