#pragma once
// Speech gestures of an analysed utterance: child events naming the event
// groups and animations of an analysis actor, and the analysis channels.
// This holds the generator's state, the reading of the analysis actor's
// gesture groups and outputs, and the helpers the gesture steps share.

#include <cstdint>

#include "analysis/synthesis/MvGestureConfig.h"
#include "analysis/synthesis/MvStressDetector.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvChildEvent.h"
#include "runtime/animation/MvPhonemeTimeline.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvHashTable.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;

class MvGestureGenerator
{
public:
    MvGestureGenerator();
    MvGestureGenerator(const MvGestureGenerator&) = delete;
    MvGestureGenerator& operator=(const MvGestureGenerator&) = delete;

    void SetConfig(const MvGestureConfig& config) { m_config = config; }
    const MvGestureConfig& GetConfig() const { return m_config; }

    // Takes the analysis actor (not owned) and the outputs analysis owns,
    // and switches off the steps whose groups the actor lacks.
    // Runs the stress detector and every gesture step in order (null samples: none).
    bool AnalyzeAudio(const double* samples, int32_t count, int32_t rate, MvAnim* anim);
    // The same, handing the samples over to the stress detector (samples is
    // left empty).
    bool AnalyzeAudio(MvArray<double>& samples, int32_t rate, MvAnim* anim);
    // Plays the gestures inside the analysis actor and brings back baked
    // curves and concrete events; unset bounds mean the whole animation.
    bool WriteEvents(MvAnim* anim, float rangeStart, float rangeEnd);

    bool ReadEventGroups(MvActor* actor, const MvArray<MvName>& curveOutputs,
                         const MvArray<MvName>& eventGroupOutputs);
    // The actor's face-graph curves and the analysis event groups.
    bool CollectOutputNames(MvActor* actor, MvArray<MvName>& curveOutputs, MvArray<MvName>& eventGroupOutputs);

    bool IsAnalysisName(const MvName& name) const;
    // True for a group analysis does not own.
    bool IsUserEventGroup(const MvName& name) const;
    // Sets aside single template events the analysis actor cannot play.
    void HoldForeignEvents(MvAnim& anim);
    void RestoreHeldEvents(MvAnim& anim);
    // The animation of the emoticon event that covers [timeFrom, timeTo].
    MvName FindEmoticonAt(const MvAnim& anim, float timeFrom, float timeTo) const;
    // baseAnimName + "_" + the covering emoticon, when the actor has it in the group.
    MvName GetVariantAnimName(const MvAnim& anim, float timeFrom, float timeTo, const MvName& groupName,
                              const MvName& baseAnimName) const;

    // The units at or above the stress threshold; none when stress events are off.
    MvArray<MvSyllableInfo> GetStressedSyllables() const;

    // Gesture steps; each does nothing without an analysis actor.
    void AddAnimEvents(MvAnim& anim, const MvPhonemeTimeline& timeline);
    void BuildProsodyChannels(MvAnim& anim, const MvPhonemeTimeline& timeline);
    void BuildPowerChannel(const MvPhonemeTimeline& timeline);
    void AddStressEvents(MvAnim& anim);
    void AddScaledStressEvents(MvAnim& anim);
    void AddSilenceEvents(MvAnim& anim, const MvPhonemeTimeline& timeline);
    void AddScaledSilenceEvents(MvAnim& anim, const MvPhonemeTimeline& timeline);
    void AddPhonemeEvents(MvAnim& anim, const MvPhonemeTimeline& timeline);
    // Draws from the process-wide random generator.
    void AddTempoEvents(MvAnim& anim, const MvPhonemeTimeline& timeline);
    void AddGazeEvents(MvAnim& anim, const MvPhonemeTimeline& timeline);
    // False when rhythm events are off or the timeline has fewer than two phonemes.
    bool AddRhythmEvents(MvAnim& anim, const MvPhonemeTimeline& timeline);

    MvActor* GetAnalysisActor() const { return m_analysisActor; }
    MvStressDetector& GetStressDetector() { return m_stressDetector; }
    const MvArray<MvChildEvent>& GetHeldEvents() const { return m_heldEvents; }
    const MvArray<MvName>& GetCurveOutputs() const { return m_curveOutputs; }
    const MvArray<MvName>& GetEventGroupOutputs() const { return m_eventGroupOutputs; }
    bool GetFlattenTemplate() const { return m_flattenTemplate; }

    // One switch per gesture event group; they only ever go from on to off.
    bool usePhonemeEvents = true;
    bool useStressEvents = true;
    bool useAnimEvents = true;
    bool useSilenceEvents = true;
    bool usePitchEvents = true;
    bool useRhythmEvents = true;
    bool useTempoEvents = true;
    bool useGazeEvents = true;
    bool useSubmissiveGazeEvents = true;
    bool useAggressiveGazeEvents = true;

    MvAnimCurve pitchChannel;
    MvAnimCurve stressChannel;
    MvAnimCurve rateChannel;
    MvAnimCurve powerChannel;

private:
    bool IsEventGroupOutput(const MvName& name) const;
    // The beat chain over the syllable units, each beat still unnamed.
    MvArray<MvChildEvent> PickRhythmBeats() const;

    MvGestureConfig m_config;
    MvStressDetector m_stressDetector;
    MvPhonemeTimeline m_timeline;  // of the last AnalyzeAudio; the detector reads it
    MvActor* m_analysisActor = nullptr;  // not owned
    MvArray<MvName> m_curveOutputs;
    MvArray<MvName> m_eventGroupOutputs;
    mutable MvHashTable<MvString, uint8_t, 7> m_eventGroupOutputSet;  // texts of the outputs
    MvArray<MvChildEvent> m_heldEvents;
    char m_analysisPrefix = '_';
    bool m_flattenTemplate = true;
};

MV_NAMESPACE_END
