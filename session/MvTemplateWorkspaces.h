#pragma once
// The slider workspaces a template carries. Workspaces belong to the UI's
// workspace manager, above the session: that layer passes in an
// implementation, and each template holds one list made by it. Without one
// a template writes an empty workspace list and refuses a stored list it
// cannot read.

#include <cstdint>

#include "runtime/core/MvMemory.h"

MV_NAMESPACE_BEGIN

class MvArchive;

class MvTemplateWorkspaceList : public MvUseAllocator
{
public:
    virtual ~MvTemplateWorkspaceList() = default;
    virtual uint32_t GetNumWorkspaces() const = 0;
    // The template's array: the element count, then each workspace.
    virtual void Serialize(MvArchive& archive) = 0;
    // Export: copies of the workspace manager's workspaces.
    virtual void CopyFromManager() = 0;
    // Sync: a workspace of a name the manager holds replaces its contents,
    // others are added; the manager's other workspaces stay.
    virtual void MergeIntoManager() = 0;
};

class MvTemplateWorkspaces
{
public:
    virtual ~MvTemplateWorkspaces() = default;
    // A new, empty list; the template owns it.
    virtual MvTemplateWorkspaceList* CreateList() = 0;
};

MV_NAMESPACE_END
