/*
 * Resolves an actor's animation groups, animations and log name through two function pointers that
 * start out null and are set from outside. The lookups test the actor and the pointer first, so a
 * call made before installation gives null or an empty string. An animation is found by way of its
 * group, by name first and then by path.
 */
#include "runtime/animation/MvActorAccess.h"

#include "runtime/animation/MvAnimGroup.h"

MV_NAMESPACE_BEGIN

namespace {

MvFindActorAnimGroupFn g_findActorAnimGroup = nullptr;
MvActorNameFn g_actorName = nullptr;

}  // namespace

void MvSetFindActorAnimGroup(MvFindActorAnimGroupFn find)
{
    g_findActorAnimGroup = find;
}

MvFindActorAnimGroupFn MvGetFindActorAnimGroup()
{
    return g_findActorAnimGroup;
}

void MvSetActorName(MvActorNameFn name)
{
    g_actorName = name;
}

const char* MvActorNameForLog(const MvActor* actor)
{
    const char* name = (actor && g_actorName) ? g_actorName(actor) : nullptr;
    return name ? name : "";
}

MvAnimGroup* MvFindActorAnimGroup(MvActor* actor, const MvName& groupName)
{
    if (!actor || !g_findActorAnimGroup)
        return nullptr;
    return g_findActorAnimGroup(actor, groupName);
}

MvAnim* MvFindActorAnim(MvActor* actor, const MvName& groupName, const MvName& animPath)
{
    if (!actor)
        return nullptr;
    MvAnimGroup* group = MvFindActorAnimGroup(actor, groupName);
    if (!group)
        return nullptr;
    // The usual case, a plain animation name, without rebuilding the name
    // from its text: a path lookup tries the whole name first as well.
    if (MvAnim* anim = group->FindAnim(animPath))
        return anim;
    // The flag is shared by all groups, so its earlier value is put back instead of true: a caller
    // that had switched the warning off finds it still off.
    const bool warn = MvAnimGroup::GetWarnOnMissingPath();
    MvAnimGroup::SetWarnOnMissingPath(false);
    MvAnim* anim = group->FindAnimByPath(animPath.GetAsCstr());
    MvAnimGroup::SetWarnOnMissingPath(warn);
    return anim;
}

MV_NAMESPACE_END
