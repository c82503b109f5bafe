/*
 * Answers skeletal animation tree requests by passing them to a blend manager and translating
 * between its event definitions and the MvAnimationTreeEntry values that callers use. The queries
 * collect definitions and hand them to ToEntries, while add and remove first convert one entry the
 * other way. A null manager is accepted throughout: queries then give an empty list, clearing
 * succeeds, and add and remove log an error and return false.
 */
#include "OgreSupport/Inc/MvOgreSkeletalAnimationTreeRequests.h"

#include "console/MvConsoleLog.h"

MV_NAMESPACE_BEGIN

namespace {

void ToEntries(const MvArray<MvSkeletalAnimationEventDefinition>& definitions, MvArray<MvAnimationTreeEntry>& entries)
{
    // The list is built aside and swapped in at the end, so entries the caller passed in are
    // replaced, not added to.
    MvArray<MvAnimationTreeEntry> out(definitions.Length());
    for (const MvSkeletalAnimationEventDefinition& definition : definitions)
        out.PushBack(MvToAnimationTreeEntry(definition));
    entries.Swap(out);
}

}  // namespace

MvSkeletalAnimationEventDefinition MvToSkeletalAnimationEvent(const MvAnimationTreeEntry& entry)
{
    // The values after the name go by position: start, blend in, blend out, duration scale,
    // magnitude scale. A swapped pair of numbers would compile and silently change the animation.
    return MvSkeletalAnimationEventDefinition(entry.animationName, entry.startTime, entry.blendInTime,
                                              entry.blendOutTime, entry.durationScale, entry.magnitudeScale);
}

MvAnimationTreeEntry MvToAnimationTreeEntry(const MvSkeletalAnimationEventDefinition& definition)
{
    MvAnimationTreeEntry entry;
    entry.animationName = definition.GetAnimName();
    entry.startTime = definition.GetStartTime();
    entry.blendInTime = definition.GetBlendInTime();
    entry.blendOutTime = definition.GetBlendOutTime();
    entry.durationScale = definition.GetDurationScale();
    entry.magnitudeScale = definition.GetMagnitudeScale();
    return entry;
}

// Reports only that a manager exists; a manager whose tree is empty still gives true.
bool MvAnswerRenderAssetHasSkeletalAnimationTree(const MvOgreSkeletalAnimBlendManager* manager)
{
    return manager != nullptr;
}

void MvAnswerGetSkeletalAnimationTreeAnims(const MvOgreSkeletalAnimBlendManager* manager,
                                           MvArray<MvAnimationTreeEntry>& entries)
{
    MvArray<MvSkeletalAnimationEventDefinition> definitions;
    // Without a manager definitions stays empty and ToEntries still runs, which clears whatever
    // the caller's array held.
    if (manager)
        manager->GetSkeletalAnimationTreeAnims(definitions);
    ToEntries(definitions, entries);
}

void MvAnswerGetSkeletalAnimationTreeAnimsContainingTime(const MvOgreSkeletalAnimBlendManager* manager, float time,
                                                         MvArray<MvAnimationTreeEntry>& entries)
{
    MvArray<MvSkeletalAnimationEventDefinition> definitions;
    if (manager)
        manager->GetSkeletalAnimationTreeAnimsContainingTime(time, definitions);
    ToEntries(definitions, entries);
}

void MvAnswerGetSkeletalAnimationTreeAnimsInTimeRange(const MvOgreSkeletalAnimBlendManager* manager,
                                                      const MvRange& range, MvArray<MvAnimationTreeEntry>& entries)
{
    MvArray<MvSkeletalAnimationEventDefinition> definitions;
    if (manager)
        manager->GetSkeletalAnimationTreeAnimsInTimeRange(range.min, range.max, definitions);
    ToEntries(definitions, entries);
}

bool MvAnswerClearSkeletalAnimationTree(MvOgreSkeletalAnimBlendManager* manager)
{
    if (manager)
        manager->ClearSkeletalAnimationTree();
    return true;
}

bool MvAnswerAddAnimToSkeletalAnimationTree(MvOgreSkeletalAnimBlendManager* manager, const MvAnimationTreeEntry& entry)
{
    // The error below is logged only for a missing manager; when the manager itself refuses, its
    // false is returned with no message from here.
    if (manager)
        return manager->AddAnimToSkeletalAnimationTree(MvToSkeletalAnimationEvent(entry));
    MvConsoleError("[Ogre Animation Tree]: add animation failed -- the animation \"%s\" does not exist!",
                   entry.animationName.GetData());
    return false;
}

bool MvAnswerRemoveAnimFromSkeletalAnimationTree(MvOgreSkeletalAnimBlendManager* manager,
                                                 const MvAnimationTreeEntry& entry)
{
    if (manager)
        return manager->RemoveAnimFromSkeletalAnimationTree(MvToSkeletalAnimationEvent(entry));
    MvConsoleError("[Ogre Animation Tree]: failed to remove animation %s with start time %f -- no such animation "
                   "exists!",
                   entry.animationName.GetData(), static_cast<double>(entry.startTime));
    return false;
}

MV_NAMESPACE_END
