#pragma once
// The renderer-independent part of one viewport container of the 3D view.
// Its address is the viewport key camera edits carry as their sender.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvRenderWindowContainerBase
{
public:
    virtual ~MvRenderWindowContainerBase() = default;

    // The first container of the 3D view; the primary-viewport selections
    // act on it.
    bool IsPrimary() const { return m_primary; }
    void SetPrimary(bool primary) { m_primary = primary; }

private:
    bool m_primary = false;
};

MV_NAMESPACE_END
