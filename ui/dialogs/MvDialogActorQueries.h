#pragma once
// What the dialogs read of an actor, as UTF-8 texts: its groups in the
// actor's order (the default group, its own groups, the groups of mounted
// sets), a group's animations in the group's order, an animation's curves
// and the face graph's nodes. A null actor or an unknown name gives nothing.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;

std::vector<std::string> MvActorGroupNames(MvActor* actor);
// False when the actor has no such group.
bool MvActorGroupAnimations(MvActor* actor, const std::string& group, std::vector<std::string>& animations);
MvAnim* MvActorFindAnim(MvActor* actor, const std::string& group, const std::string& anim);
// False when there is no such animation.
bool MvActorAnimCurves(MvActor* actor, const std::string& group, const std::string& anim,
                       std::vector<std::string>& curves);
// The nodes in the graph's order; rootsOnly keeps those without input links.
std::vector<std::string> MvActorNodeNames(MvActor* actor, bool rootsOnly = false);
// Sorted by character code (upper-case initials before lower-case ones).
void MvSortByCharacterCode(std::vector<std::string>& texts);

MV_NAMESPACE_END
