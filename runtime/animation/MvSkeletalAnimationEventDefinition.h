/*
 * Declares an archivable record that is filled by its constructor or by Serialize and is otherwise
 * only read, as it has getters but no setters.
 */
#pragma once
// One skeletal animation of the preview's animation tree, with its start,
// blends and scales.

#include "runtime/core/MvObject.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvSkeletalAnimationEventDefinition : public MvObject
{
    MV_DECLARE_CLASS(MvSkeletalAnimationEventDefinition)

public:
    // Starts every number at 0, the two scales included, so a default record is not a neutral one
    // with scales of 1.
    MvSkeletalAnimationEventDefinition();
    // The five floats convert into one another silently, so arguments in the wrong order still
    // compile.
    MvSkeletalAnimationEventDefinition(const MvString& animName, float startTime, float blendInTime,
                                       float blendOutTime, float durationScale, float magnitudeScale);
    ~MvSkeletalAnimationEventDefinition() override = default;

    const MvString& GetAnimName() const { return m_animName; }
    float GetStartTime() const { return m_startTime; }
    float GetBlendInTime() const { return m_blendInTime; }
    float GetBlendOutTime() const { return m_blendOutTime; }
    float GetDurationScale() const { return m_durationScale; }
    float GetMagnitudeScale() const { return m_magnitudeScale; }

    void Serialize(MvArchive& archive) override;

private:
    MvString m_animName;
    float m_startTime;
    float m_blendInTime;
    float m_blendOutTime;
    float m_durationScale;
    float m_magnitudeScale;
};

MV_NAMESPACE_END
