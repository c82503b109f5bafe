/*
 * Answers requests to read or change a blend manager's preview animation. A change works like a
 * transaction: the present settings are read, the requested ones applied field by field, and at
 * the first refusal the old ones are written back. Fields not set in the request are left alone.
 */
#include "OgreSupport/Inc/MvOgrePreviewAnimationRequests.h"

#include <OgreAnimation.h>

MV_NAMESPACE_BEGIN

namespace {

// The animation's own name comes first, then that of the preview state; with neither the result is
// an empty string.
MvString PreviewName(const MvOgreSkeletalAnimBlendManager& manager)
{
    const Ogre::Animation* animation = manager.GetPreviewAnimation();
    if (animation)
        return MvString(animation->getName().c_str());
    const MvOgreAnimationStateInterface* state = manager.GetPreviewState();
    return state ? MvString(state->GetAnimationName()) : MvString();
}

// Stops at the first refusal. Fields set before it stay changed, and undoing them is left to the
// caller.
bool Apply(MvOgreSkeletalAnimBlendManager& manager, const MvPreviewAnimationSettings& settings)
{
    if (settings.IsBlendModeSet())
        manager.SetBlendMode(settings.GetBlendMode());
    if (settings.IsAnimNameSet() && !manager.SetPreviewAnimation(settings.GetAnimName().GetData()))
        return false;
    if (settings.IsStartSet() && !manager.SetPreviewAnimationStart(settings.GetStart()))
        return false;
    if (settings.IsBlendInSet() && !manager.SetPreviewAnimationBlendIn(settings.GetBlendIn()))
        return false;
    if (settings.IsBlendOutSet() && !manager.SetPreviewAnimationBlendOut(settings.GetBlendOut()))
        return false;
    if (settings.IsLoopSet() && !manager.SetPreviewAnimationLoop(settings.GetLoop()))
        return false;
    return true;
}

}  // namespace

bool MvAnswerSetPreviewAnimationSettings(MvOgreSkeletalAnimBlendManager* manager,
                                         const MvPreviewAnimationSettings& settings)
{
    if (!manager)
        return false;
    MvPreviewAnimationSettings previous;
    // Must be read before Apply, since after a refusal the manager can hold a mix of old and new
    // values.
    MvAnswerGetPreviewAnimationSettings(manager, previous);
    const bool applied = Apply(*manager, settings);
    if (!applied)
    {
        // The blend-in is restored before the blend-out it was clamped against.
        manager->SetBlendMode(previous.GetBlendMode());
        const MvString name = previous.GetAnimName();
        // An empty name means no preview was in effect, so there are no start, blend or loop
        // values to write back.
        if (name.IsEmpty())
        {
            manager->SetPreviewAnimation("");
        }
        else if (manager->SetPreviewAnimation(name.GetData()))
        {
            manager->SetPreviewAnimationStart(previous.GetStart());
            // Zero first, so a blend-out left by the refused request cannot limit the blend-in.
            // For an old blend-in of 0.6 and blend-out of 0.3 the calls are out 0, in 0.6, out
            // 0.3.
            manager->SetPreviewAnimationBlendOut(0.0f);
            manager->SetPreviewAnimationBlendIn(previous.GetBlendIn());
            manager->SetPreviewAnimationBlendOut(previous.GetBlendOut());
            manager->SetPreviewAnimationLoop(previous.GetLoop());
        }
    }
    manager->SetCurrentStudioTime(manager->GetCurrentStudioTime());
    return applied;
}

void MvAnswerGetPreviewAnimationSettings(const MvOgreSkeletalAnimBlendManager* manager,
                                         MvPreviewAnimationSettings& settings)
{
    // Leaves the settings as passed in, whereas the animation info request below clears its array
    // when there is no manager.
    if (!manager)
        return;
    settings.SetBlendMode(manager->GetBlendMode());
    const MvString name = PreviewName(*manager);
    settings.SetAnimName(name);
    // Without a preview only the blend mode and the empty name are written; the remaining fields
    // stay as the caller passed them.
    if (name.IsEmpty())
        return;
    settings.SetStart(manager->GetPreviewAnimationStart());
    settings.SetBlendIn(manager->GetPreviewAnimationBlendIn());
    settings.SetBlendOut(manager->GetPreviewAnimationBlendOut());
    settings.SetLength(manager->GetPreviewAnimationLength());
    settings.SetLoop(manager->GetPreviewAnimationLoop());
}

void MvAnswerGetRenderAssetAnimationInfo(const MvOgreSkeletalAnimBlendManager* manager,
                                         MvArray<MvRenderAssetAnimationInfo>& info)
{
    if (manager)
        manager->GetAnimationInfo(info);
    else
        info.Clear();
}

MV_NAMESPACE_END
