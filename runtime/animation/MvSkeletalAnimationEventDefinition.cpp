/*
 * Implements a small animation record whose single Serialize both saves and loads it, after the
 * base object and a class version.
 */
#include "runtime/animation/MvSkeletalAnimationEventDefinition.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvSkeletalAnimationEventDefinition, MvObject, 0)

MvSkeletalAnimationEventDefinition::MvSkeletalAnimationEventDefinition()
    : m_startTime(0.0f), m_blendInTime(0.0f), m_blendOutTime(0.0f), m_durationScale(0.0f), m_magnitudeScale(0.0f)
{
}

MvSkeletalAnimationEventDefinition::MvSkeletalAnimationEventDefinition(const MvString& animName, float startTime,
                                                                       float blendInTime, float blendOutTime,
                                                                       float durationScale, float magnitudeScale)
    : m_animName(animName), m_startTime(startTime), m_blendInTime(blendInTime), m_blendOutTime(blendOutTime),
      m_durationScale(durationScale), m_magnitudeScale(magnitudeScale)
{
}

void MvSkeletalAnimationEventDefinition::Serialize(MvArchive& archive)
{
    MvObject::Serialize(archive);
    archive.SerializeClassVersion("MvSkeletalAnimationEventDefinition");
    // The order of these fields is the stored layout. Adding, dropping or swapping one makes data
    // that was already written load into the wrong members, unless the class version tells the
    // layouts apart.
    archive << m_animName << m_startTime << m_blendInTime << m_blendOutTime << m_durationScale << m_magnitudeScale;
}

MV_NAMESPACE_END
