#pragma once
// A named bone transform, and the helpers that move bone poses between
// absolute and relative forms and between reference poses.

#include <cstdint>

#include "runtime/core/MvTransform.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvBone : public MvNamedObject
{
    MV_DECLARE_CLASS(MvBone)

public:
    MvBone() = default;
    MvBone(const MvName& name, const MvTransform& transform) : MvNamedObject(name), m_transform(transform) {}
    MvBone(const MvBone& other) = default;
    MvBone& operator=(const MvBone& other) = default;
    ~MvBone() override = default;

    void Serialize(MvArchive& archive) override;

    const MvTransform& GetTransform() const { return m_transform; }
    void SetTransform(const MvTransform& transform) { m_transform = transform; }

    static MvClass* RegisterClass() { return StaticClass(); }

private:
    MvTransform m_transform;
};

// Index of the first bone with that name, or -1.
int32_t MvFindBone(const MvArray<MvBone>& bones, const MvName& name);
MvArray<MvBone> MvMakeRelativeBonePose(const MvArray<MvBone>& pose, const MvArray<MvBone>& reference);
MvArray<MvBone> MvMakeAbsoluteBonePose(const MvArray<MvBone>& reference, const MvArray<MvBone>& relative);
MvArray<MvBone> MvRebaseBonePose(const MvArray<MvBone>& fromReference, const MvArray<MvBone>& pose,
                                 const MvArray<MvBone>& toReference);
MvArray<MvBone> MvRetargetBonePose(const MvArray<MvBone>& toReference, const MvArray<MvBone>& pose,
                                   const MvArray<MvBone>& fromReference);

MV_NAMESPACE_END
