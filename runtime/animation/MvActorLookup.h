#pragma once
// What animation data needs of the actor it plays on: its groups by name and
// its name. The actor library sits above this one, so an actor passes itself
// in through this interface wherever events link, draw takes or a set logs
// its references; without an actor nothing is found and the name is "".

#include "runtime/core/MvName.h"

MV_NAMESPACE_BEGIN

class MvAnim;
class MvAnimGroup;

class MvActorLookup
{
public:
    // The group of that name among the actor's groups (its default group, its
    // own groups and its mounted sets), or null.
    virtual MvAnimGroup* LookupAnimGroup(const MvName& groupName) = 0;
    // The actor's name, for log lines.
    virtual const char* LookupActorName() const = 0;

protected:
    MvActorLookup() = default;
    MvActorLookup(const MvActorLookup&) = default;
    MvActorLookup& operator=(const MvActorLookup&) = default;
    ~MvActorLookup() = default;
};

// The actor's name for log lines; "" without an actor.
const char* MvActorNameForLog(const MvActorLookup* actor);

// The group of that name among the actor's groups, or null.
MvAnimGroup* MvFindActorAnimGroup(MvActorLookup* actor, const MvName& groupName);
// The animation at animPath in that group, or null, without the
// missing-path warning.
MvAnim* MvFindActorAnim(MvActorLookup* actor, const MvName& groupName, const MvName& animPath);

MV_NAMESPACE_END
