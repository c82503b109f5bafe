#pragma once
// The render skeleton as an owning list of bones. Entries may be null and
// every operation skips them. After SortHierarchically every bone comes
// after its parent and roots and siblings keep their relative order; a bone
// whose parent is not in the skeleton, or that sits in a parent cycle, is
// unreachable from the roots and drops out (and is deleted, since nothing
// holds it any more).

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "session/MvSkeletonBone.h"

MV_NAMESPACE_BEGIN

class MvSkeleton
{
public:
    MvSkeleton() = default;
    // Bones point at each other: a copy would have to re-point them, and no
    // caller copies a skeleton.
    MvSkeleton(const MvSkeleton&) = delete;
    MvSkeleton& operator=(const MvSkeleton&) = delete;
    ~MvSkeleton() { Clear(); }

    uint32_t GetNumBones() const { return m_bones.Length(); }
    MvSkeletonBone* GetBone(uint32_t index) const { return m_bones[index]; }
    // The skeleton takes ownership.
    void AddBone(MvSkeletonBone* bone) { m_bones.PushBack(bone); }
    // First non-null bone with that name, -1 when none.
    int32_t IndexOfBone(const MvName& name) const;
    MvSkeletonBone* FindBone(const MvName& name) const;
    void Clear();
    void SortHierarchically();

private:
    MvArray<MvSkeletonBone*> m_bones;
};

MV_NAMESPACE_END
