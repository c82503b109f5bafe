/*
 * Tracks preview settings together with flags that tell which of them were given. Serialize stores
 * only the values, so after loading MarkSet works the flags out again from the animation name.
 */
#include "runtime/animation/MvPreviewAnimationSettings.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvPreviewAnimationSettings, MvObject, 0)

MvPreviewAnimationSettings::MvPreviewAnimationSettings()
    : m_blendMode(kMovaraBlending), m_blendModeSet(false), m_animNameSet(false), m_start(0.0f), m_startSet(false),
      m_blendIn(0.0f), m_blendInSet(false), m_blendOut(0.0f), m_blendOutSet(false), m_length(0.0f),
      m_lengthSet(false), m_loop(false), m_loopSet(false)
{
}

void MvPreviewAnimationSettings::MarkSet()
{
    m_blendModeSet = true;
    m_animNameSet = true;
    // With an empty name the five flags are cleared, even if a setter had raised them.
    const bool named = !m_animName.IsEmpty();
    m_startSet = m_blendInSet = m_blendOutSet = m_lengthSet = m_loopSet = named;
}

bool MvPreviewAnimationSettings::HasSameValues(const MvPreviewAnimationSettings& other) const
{
    // Floats are compared exactly, without a tolerance.
    return m_blendMode == other.m_blendMode && m_animName == other.m_animName && m_start == other.m_start &&
           m_blendIn == other.m_blendIn && m_blendOut == other.m_blendOut && m_length == other.m_length &&
           m_loop == other.m_loop;
}

void MvPreviewAnimationSettings::Serialize(MvArchive& archive)
{
    MvObject::Serialize(archive);
    archive.SerializeClassVersion("MvPreviewAnimationSettings");
    // This order is the stored format.
    archive << m_blendMode << m_animName << m_start << m_blendIn << m_blendOut << m_length << m_loop;
    if (archive.IsLoading())
        MarkSet();
}

MV_NAMESPACE_END
