#pragma once
// How animation data reaches an actor. The actor library sits above this
// one, so it installs the group lookup (its default group, own groups and
// mounted sets) and the name lookup at start-up; without them nothing is
// found and actors have no name.

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnim;
class MvAnimGroup;

using MvFindActorAnimGroupFn = MvAnimGroup* (*)(MvActor* actor, const MvName& groupName);
using MvActorNameFn = const char* (*)(const MvActor* actor);

void MvSetFindActorAnimGroup(MvFindActorAnimGroupFn find);
MvFindActorAnimGroupFn MvGetFindActorAnimGroup();
void MvSetActorName(MvActorNameFn name);

// The actor's name for log lines; "" without the lookup.
const char* MvActorNameForLog(const MvActor* actor);

// The group of that name among the actor's groups, or null.
MvAnimGroup* MvFindActorAnimGroup(MvActor* actor, const MvName& groupName);
// The animation at animPath in that group, or null. The missing-path
// warning is off during the lookup.
MvAnim* MvFindActorAnim(MvActor* actor, const MvName& groupName, const MvName& animPath);

MV_NAMESPACE_END
