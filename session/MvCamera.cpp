/*
 * Reads or writes a camera through one sequence of fields, to which each later class version adds
 * its own at the end.
 */
#include "session/MvCamera.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvCamera, MvNamedObject, 3)

void MvCamera::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvCamera");
    archive << m_attachedToBone << m_boneName << m_fixedAspectRatio << m_aspectWidth << m_aspectHeight << m_position
            << m_orientation;
    // The order here is the stored format. A version 2 record ends after the field of view, so the
    // clip distances keep what the object held.
    if (version >= 1)
        archive << m_targetPosition << m_targetOrientation << m_bonePosition << m_boneOrientation;
    if (version >= 2)
        archive << m_fov;
    if (version >= 3)
        archive << m_nearClip << m_farClip;
    // The version 0 fields had to be read to keep the archive in step; most are now overwritten.
    // Saving must not come here, as it would reset a live camera.
    if (version == 0 && archive.IsLoading())
        ResetToVersion0Defaults();
}

void MvCamera::ResetToVersion0Defaults()
{
    m_attachedToBone = false;
    m_fixedAspectRatio = false;
    m_position = kMvUnsetVec3;
    m_orientation = kMvUnsetQuat;
    m_targetPosition = kMvUnsetVec3;
    m_targetOrientation = kMvUnsetQuat;
    m_bonePosition = kMvUnsetVec3;
    m_boneOrientation = kMvUnsetQuat;
    m_nearClip = 0.5f;
    m_farClip = 10000.0f;
    m_fov = 45.0f;
}

MV_NAMESPACE_END
