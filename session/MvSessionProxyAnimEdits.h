#pragma once
// The session proxy's edits of animations and their curves: adding,
// removing, moving, copying and renaming animations, repointing their audio,
// and adding, removing, renaming curves and recording their owners. They
// keep the interface selection where it can stay and send the broadcasts the
// views need. Without a bound session or actor every one answers false.

#include <cstdint>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAnimCurve;

namespace MvSessionProxy {

// Animations.
bool AddAnim(const MvName& group, const MvName& name);
bool AddAnim(const MvName& group, const MvAnim& anim);
bool RemoveAnim(const MvName& group, const MvName& name, bool batched);
bool MoveAnim(const MvName& fromGroup, const MvName& toGroup, const MvName& name, bool batched);
bool CopyAnim(const MvName& fromGroup, const MvName& toGroup, const MvName& name, bool batched);
bool RenameAnim(const MvName& group, const MvName& oldName, const MvName& newName);
bool SetAnimAudioPath(MvAnim* anim, const MvString& path);
// Frees the editor's per-curve and per-key records of the selected
// animation when group and name name it.
void ReleaseAnimEditState(const MvName& group, const MvName& name);

// Curves of an animation; an index of -1 or past the end appends.
bool GetAnimCurve(const MvName& group, const MvName& anim, const MvName& curve, MvAnimCurve*& out);
bool CreateAnimCurve(const MvName& group, const MvName& anim, const MvName& curve, int32_t index);
bool AddAnimCurve(const MvName& group, const MvName& anim, const MvAnimCurve& curve, int32_t index);
// The index the curve had (-1 when absent) is reported in any case the
// animation exists.
bool RemoveAnimCurve(const MvName& group, const MvName& anim, const MvName& curve, int32_t& index);
bool RenameAnimCurve(const MvName& group, const MvName& anim, const MvName& oldName, const MvName& newName);
bool GetAnimCurveOwner(const MvName& group, const MvName& anim, const MvName& curve, bool& ownedByAnalysis);
bool SetAnimCurveOwner(const MvName& group, const MvName& anim, const MvName& curve, bool ownedByAnalysis);
// The run's curve copy buffer (memory only).
bool GetCurveCopyBuffer(MvArray<MvAnimCurve>& curves);
bool SetCurveCopyBuffer(const MvArray<MvAnimCurve>& curves);

}  // namespace MvSessionProxy

// Copies without the editor's per-curve and per-key records.
MvAnimCurve MvCopyCurveWithoutUserData(const MvAnimCurve& curve);
MvAnim MvCopyAnimWithoutUserData(const MvAnim& anim);

MV_NAMESPACE_END
