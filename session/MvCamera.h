/*
 * Holds a named camera as plain values with defaults, which MvCameraManager copies into its list.
 * Setters neither check their value nor notify anyone; views hear of a change when it goes through
 * the manager. Placements start at a marker instead of zero, so a camera at the origin can be told
 * from one that was never placed.
 */
#pragma once
// A named camera of the actor: its framing (position and target, or a
// placement relative to a bone) and its projection.

#include "runtime/core/MvQuat.h"
#include "runtime/core/MvVec3.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

// Placements that were never recorded; the 3D view frames such a camera
// from the model's bounds.
inline constexpr float kMvCameraUnset = -2147483648.0f;
// The marker is minus two to the power of 31, which a float holds exactly, so a plain equality
// test recognises it.
inline constexpr MvVec3 kMvUnsetVec3(kMvCameraUnset, kMvCameraUnset, kMvCameraUnset);
// This is no unit quaternion: test for it before using an orientation as a rotation.
inline constexpr MvQuat kMvUnsetQuat(kMvCameraUnset, kMvCameraUnset, kMvCameraUnset, kMvCameraUnset);

class MvCamera : public MvNamedObject
{
    MV_DECLARE_CLASS(MvCamera)

public:
    MvCamera() = default;
    // A copy takes the render asset flag along, so the manager clears that flag after assigning an
    // edited camera over a stored one.
    MvCamera(const MvCamera&) = default;
    MvCamera& operator=(const MvCamera&) = default;

    // The manager does not save a camera with this flag, and adding or removing one does not mark
    // the actor as modified.
    bool IsFromRenderAsset() const { return m_fromRenderAsset; }
    void SetFromRenderAsset(bool value) { m_fromRenderAsset = value; }
    bool IsAttachedToBone() const { return m_attachedToBone; }
    void SetAttachedToBone(bool value) { m_attachedToBone = value; }
    // The bone name and the attached flag are independent: setting one leaves the other alone, so
    // a name can be held by a camera that is not attached.
    const MvName& GetBoneName() const { return m_boneName; }
    void SetBoneName(const MvName& name) { m_boneName = name; }
    bool UsesFixedAspectRatio() const { return m_fixedAspectRatio; }
    void SetUsesFixedAspectRatio(bool value) { m_fixedAspectRatio = value; }
    float GetAspectWidth() const { return m_aspectWidth; }
    void SetAspectWidth(float value) { m_aspectWidth = value; }
    float GetAspectHeight() const { return m_aspectHeight; }
    void SetAspectHeight(float value) { m_aspectHeight = value; }
    const MvVec3& GetPosition() const { return m_position; }
    void SetPosition(const MvVec3& value) { m_position = value; }
    const MvQuat& GetOrientation() const { return m_orientation; }
    void SetOrientation(const MvQuat& value) { m_orientation = value; }
    const MvVec3& GetTargetPosition() const { return m_targetPosition; }
    void SetTargetPosition(const MvVec3& value) { m_targetPosition = value; }
    const MvQuat& GetTargetOrientation() const { return m_targetOrientation; }
    void SetTargetOrientation(const MvQuat& value) { m_targetOrientation = value; }
    const MvVec3& GetBonePosition() const { return m_bonePosition; }
    void SetBonePosition(const MvVec3& value) { m_bonePosition = value; }
    const MvQuat& GetBoneOrientation() const { return m_boneOrientation; }
    void SetBoneOrientation(const MvQuat& value) { m_boneOrientation = value; }
    float GetNearClip() const { return m_nearClip; }
    void SetNearClip(float value) { m_nearClip = value; }
    float GetFarClip() const { return m_farClip; }
    void SetFarClip(float value) { m_farClip = value; }
    float GetFov() const { return m_fov; }
    void SetFov(float value) { m_fov = value; }

    void Serialize(MvArchive& archive) override;

private:
    // Version 0 kept only the name, the bone name and the aspect size.
    void ResetToVersion0Defaults();

    // The manager writes only cameras where this is false and loads into new ones, so the default
    // is right after loading.
    bool m_fromRenderAsset = false;  // not stored
    bool m_attachedToBone = false;
    MvName m_boneName;
    bool m_fixedAspectRatio = false;
    float m_aspectWidth = 1.0f;
    float m_aspectHeight = 1.0f;
    MvVec3 m_position = kMvUnsetVec3;
    MvQuat m_orientation = kMvUnsetQuat;
    MvVec3 m_targetPosition = kMvUnsetVec3;
    MvQuat m_targetOrientation = kMvUnsetQuat;
    MvVec3 m_bonePosition = kMvUnsetVec3;
    MvQuat m_boneOrientation = kMvUnsetQuat;
    // ResetToVersion0Defaults repeats these three values and the unset placements. Change both
    // together, or a version 0 camera would load with other values than a new one has.
    float m_nearClip = 0.5f;
    float m_farClip = 10000.0f;
    float m_fov = 45.0f;
};

MV_NAMESPACE_END
