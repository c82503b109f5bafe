/*
 * Looks up groups, animations, curves and nodes of an actor and copies their names out, so the
 * returned texts do not depend on later changes to the actor. Lookups by group name go through
 * FindGroup, which also takes care of a null actor; the bool results tell an unknown name from a
 * group or animation that exists but is empty.
 */
#include "ui/dialogs/MvDialogActorQueries.h"

#include <algorithm>

#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"

MV_NAMESPACE_BEGIN

namespace {

MvAnimGroup* FindGroup(MvActor* actor, const std::string& group)
{
    if (!actor)
        return nullptr;
    // A negative index means no such group and is tested before the cast, which would turn -1 into
    // 4294967295.
    const int32_t index = actor->FindAnimGroup(MvName(group.c_str()));
    return index < 0 ? nullptr : &actor->GetAnimGroup(static_cast<uint32_t>(index));
}

}  // namespace

std::vector<std::string> MvActorGroupNames(MvActor* actor)
{
    std::vector<std::string> names;
    if (!actor)
        return names;
    for (uint32_t i = 0; i < actor->GetNumAnimGroups(); ++i)
        names.emplace_back(actor->GetAnimGroup(i).GetNameAsCstr());
    return names;
}

bool MvActorGroupAnimations(MvActor* actor, const std::string& group, std::vector<std::string>& animations)
{
    // Cleared before the lookup, so a failed call leaves no names from an earlier one.
    animations.clear();
    MvAnimGroup* found = FindGroup(actor, group);
    if (!found)
        return false;
    animations.reserve(found->GetNumAnims());
    for (auto it = found->BeginAnims(); it != found->EndAnims(); ++it)
        animations.emplace_back(it.GetValue()->GetNameAsCstr());
    return true;
}

MvAnim* MvActorFindAnim(MvActor* actor, const std::string& group, const std::string& anim)
{
    MvAnimGroup* found = FindGroup(actor, group);
    return found ? found->FindAnim(MvName(anim.c_str())) : nullptr;
}

bool MvActorAnimCurves(MvActor* actor, const std::string& group, const std::string& anim,
                       std::vector<std::string>& curves)
{
    curves.clear();
    MvAnim* found = MvActorFindAnim(actor, group, anim);
    if (!found)
        return false;
    curves.reserve(found->GetNumAnimCurves());
    for (uint32_t i = 0; i < found->GetNumAnimCurves(); ++i)
        curves.emplace_back(found->GetAnimCurve(i).GetNameAsCstr());
    return true;
}

std::vector<std::string> MvActorNodeNames(MvActor* actor, bool rootsOnly)
{
    std::vector<std::string> names;
    if (!actor)
        return names;
    const MvFaceGraph& graph = actor->GetFaceGraph();
    const MvClass* base = MvFaceGraphNode::StaticClass();
    for (auto it = graph.Begin(base); it != graph.End(base); ++it)
        if (!rootsOnly || (*it)->GetNumInputLinks() == 0)
            names.emplace_back((*it)->GetNameAsCstr());
    return names;
}

void MvSortByCharacterCode(std::vector<std::string>& texts)
{
    // std::string compares bytes as unsigned, so "Zed" sorts before "alpha" and names starting
    // with a non-ASCII UTF-8 character come last.
    std::sort(texts.begin(), texts.end());
}

MV_NAMESPACE_END
