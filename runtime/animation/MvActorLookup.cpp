#include "runtime/animation/MvActorLookup.h"

#include "runtime/animation/MvAnimGroup.h"

MV_NAMESPACE_BEGIN

const char* MvActorNameForLog(const MvActorLookup* actor)
{
    const char* name = actor ? actor->LookupActorName() : nullptr;
    return name ? name : "";
}

MvAnimGroup* MvFindActorAnimGroup(MvActorLookup* actor, const MvName& groupName)
{
    return actor ? actor->LookupAnimGroup(groupName) : nullptr;
}

MvAnim* MvFindActorAnim(MvActorLookup* actor, const MvName& groupName, const MvName& animPath)
{
    MvAnimGroup* group = MvFindActorAnimGroup(actor, groupName);
    if (!group)
        return nullptr;
    // The usual case, a plain animation name, without rebuilding the name
    // from its text: a path lookup tries the whole name first as well.
    if (MvAnim* anim = group->FindAnim(animPath))
        return anim;
    return group->FindAnimByPathQuietly(animPath.GetAsCstr());
}

MV_NAMESPACE_END
