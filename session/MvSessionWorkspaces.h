#pragma once
// What the session asks of the slider workspaces, which live above it: their
// mode, emptying them with the actor, and a renamed node in their sliders
// (as texts: a name made of the old text would re-enter the name table).
// The workspace layer installs its side; until then the session host's
// defaults do nothing.

#include <cstdint>

#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvSessionWorkspaces
{
public:
    virtual ~MvSessionWorkspaces() = default;
    virtual int32_t GetMode() const = 0;
    virtual void SetMode(int32_t mode) = 0;
    virtual void Clear() = 0;
    virtual void ChangeNodeName(const MvString& oldName, const MvString& newName) = 0;

    // Not owned; null removes it.
    static void Install(MvSessionWorkspaces* workspaces);
    static MvSessionWorkspaces* Get();
};

MV_NAMESPACE_END
