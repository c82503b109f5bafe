#pragma once
// One bone of the render skeleton as the 3D preview reports it: name,
// transform and a link to its parent record in the same skeleton.

#include "runtime/core/MvName.h"
#include "runtime/core/MvTransform.h"

MV_NAMESPACE_BEGIN

class MvSkeletonBone
{
public:
    MvSkeletonBone() = default;
    explicit MvSkeletonBone(const MvName& name, const MvTransform& transform = MvTransform(),
                            MvSkeletonBone* parent = nullptr)
        : m_name(name), m_transform(transform), m_parent(parent)
    {
    }

    const MvName& GetName() const { return m_name; }
    void SetName(const MvName& name) { m_name = name; }
    const MvTransform& GetTransform() const { return m_transform; }
    void SetTransform(const MvTransform& transform) { m_transform = transform; }
    MvSkeletonBone* GetParent() const { return m_parent; }
    void SetParent(MvSkeletonBone* parent) { m_parent = parent; }

private:
    MvName m_name;
    MvTransform m_transform;
    MvSkeletonBone* m_parent = nullptr;  // not owned; null for a root
};

MV_NAMESPACE_END
