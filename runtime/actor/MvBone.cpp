/*
 * Stores named bone transforms and converts whole poses between absolute and relative forms or
 * from one reference pose to another. Bones are matched by name, not by index, so poses may differ
 * in order and length. Position and scale are treated as differences to add or subtract, rotation
 * as a quaternion product with the reference on the left. Each conversion builds a new array and
 * leaves its inputs alone; they differ mainly in what happens to a bone that one side lacks.
 */
#include "runtime/actor/MvBone.h"

#include "runtime/core/MvArchive.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvBone, MvNamedObject, 0)

MvArchive& operator<<(MvArchive& archive, MvVec3& v)
{
    return archive << v.x << v.y << v.z;
}

MvArchive& operator<<(MvArchive& archive, MvQuat& q)
{
    // The scalar part goes first. This order is part of the stored form, so changing it would
    // misread existing data.
    return archive << q.w << q.x << q.y << q.z;
}

void MvBone::Serialize(MvArchive& archive)
{
    // The base class data comes before the version and the transform, and the order has to stay
    // the same for saving and loading.
    MvNamedObject::Serialize(archive);
    archive.SerializeClassVersion("MvBone");
    archive << m_transform.position << m_transform.rotation << m_transform.scale;
}

int32_t MvFindBone(const MvArray<MvBone>& bones, const MvName& name)
{
    // A linear search, so the conversions below cost the product of both lengths, and among bones
    // of the same name the first one counts.
    for (uint32_t i = 0; i < bones.Length(); ++i)
        if (bones[i].GetName() == name)
            return static_cast<int32_t>(i);
    return -1;
}

namespace {

// to + (pose - from) for position and scale, to ⊗ (conj(from) ⊗ pose) for rotation.
MvTransform Rebase(const MvTransform& from, const MvTransform& pose, const MvTransform& to)
{
    // With x at 1 in from, 3 in pose and 10 in to, the result is 12. Scale works the same way, by
    // difference and not by ratio: 1, 1.5 and 2 give 2.5. The conjugate undoes a rotation only for
    // unit quaternions.
    return MvTransform(to.position + (pose.position - from.position),
                       to.rotation * (from.rotation.Conjugate() * pose.rotation),
                       to.scale + (pose.scale - from.scale));
}

}  // namespace

// The result follows the order of pose, and bones without a reference are dropped, since there is
// nothing to measure them against.
MvArray<MvBone> MvMakeRelativeBonePose(const MvArray<MvBone>& pose, const MvArray<MvBone>& reference)
{
    MvArray<MvBone> result;
    for (const MvBone& bone : pose)
    {
        const int32_t r = MvFindBone(reference, bone.GetName());
        if (r < 0)
            continue;
        const MvTransform& ref = reference[static_cast<uint32_t>(r)].GetTransform();
        const MvTransform& p = bone.GetTransform();
        result.PushBack(MvBone(bone.GetName(), MvTransform(p.position - ref.position,
                                                           ref.rotation.Conjugate() * p.rotation,
                                                           p.scale - ref.scale)));
    }
    return result;
}

// Undoes MvMakeRelativeBonePose for unit rotations, as ref * (conj(ref) * p) is p again. The
// result follows the order of reference and leaves out bones that have no relative entry.
MvArray<MvBone> MvMakeAbsoluteBonePose(const MvArray<MvBone>& reference, const MvArray<MvBone>& relative)
{
    MvArray<MvBone> result;
    for (const MvBone& bone : reference)
    {
        const int32_t r = MvFindBone(relative, bone.GetName());
        if (r < 0)
            continue;
        const MvTransform& rel = relative[static_cast<uint32_t>(r)].GetTransform();
        const MvTransform& ref = bone.GetTransform();
        result.PushBack(MvBone(bone.GetName(), MvTransform(ref.position + rel.position,
                                                           ref.rotation * rel.rotation, ref.scale + rel.scale)));
    }
    return result;
}

namespace {

// Each bone of the pose moved from one reference onto the other; bones
// missing from either reference stay as they are.
MvArray<MvBone> RebaseEachBone(const MvArray<MvBone>& fromReference, const MvArray<MvBone>& pose,
                               const MvArray<MvBone>& toReference)
{
    MvArray<MvBone> result;
    for (const MvBone& bone : pose)
    {
        const int32_t f = MvFindBone(fromReference, bone.GetName());
        const int32_t t = MvFindBone(toReference, bone.GetName());
        if (f >= 0 && t >= 0)
            result.PushBack(MvBone(bone.GetName(), Rebase(fromReference[static_cast<uint32_t>(f)].GetTransform(),
                                                          bone.GetTransform(),
                                                          toReference[static_cast<uint32_t>(t)].GetTransform())));
        else
            result.PushBack(bone);
    }
    return result;
}

}  // namespace

MvArray<MvBone> MvRebaseBonePose(const MvArray<MvBone>& fromReference, const MvArray<MvBone>& pose,
                                 const MvArray<MvBone>& toReference)
{
    MvArray<MvBone> result = RebaseEachBone(fromReference, pose, toReference);
    // Completes the pose, so each bone name in toReference occurs in the result: a pose with only
    // a jaw and a reference with jaw and brow give the moved jaw and the reference's brow.
    for (const MvBone& bone : toReference)
        if (MvFindBone(result, bone.GetName()) < 0)
            result.PushBack(bone);
    return result;
}

// Takes the references in the opposite order to MvRebaseBonePose. All three parameters have the
// same type, so swapped arguments still compile.
MvArray<MvBone> MvRetargetBonePose(const MvArray<MvBone>& toReference, const MvArray<MvBone>& pose,
                                   const MvArray<MvBone>& fromReference)
{
    MvArray<MvBone> result = RebaseEachBone(fromReference, pose, toReference);
    for (const MvBone& from : fromReference)
    {
        if (MvFindBone(result, from.GetName()) >= 0)
            continue;
        const int32_t t = MvFindBone(toReference, from.GetName());
        // Only bones found in both references are added, so a bone that toReference alone has is
        // not filled in here, unlike in MvRebaseBonePose.
        if (t < 0)
            continue;
        const MvTransform& to = toReference[static_cast<uint32_t>(t)].GetTransform();
        result.PushBack(MvBone(from.GetName(), Rebase(from.GetTransform(), to, to)));
    }
    return result;
}

MV_NAMESPACE_END
