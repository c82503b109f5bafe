#pragma once
// The 3D view's viewports as the client and the camera manager reach them:
// every viewport container, the primary one first.

#include <cstdint>

#include "runtime/core/MvList.h"

MV_NAMESPACE_BEGIN

class MvOgreRenderWindowContainer;
class MvRenderWindowContainerBase;

class MvOgreRenderWindowContainerInterface
{
public:
    virtual ~MvOgreRenderWindowContainerInterface() = default;
    virtual uint32_t GetNumViewports() = 0;
    // The index must be below the count.
    virtual MvOgreRenderWindowContainer* GetViewport(uint32_t index) = 0;
    virtual MvOgreRenderWindowContainer* FindViewport(const MvRenderWindowContainerBase* container) = 0;
    virtual void RemoveViewport(const MvRenderWindowContainerBase* container) = 0;
};

// The list in insertion order; it owns its nodes, not the containers
// (windows, owned by their parents).
class MvOgreRenderWidgetRWCInterface : public MvOgreRenderWindowContainerInterface
{
public:
    uint32_t GetNumViewports() override { return m_viewports.GetCount(); }
    MvOgreRenderWindowContainer* GetViewport(uint32_t index) override;
    MvOgreRenderWindowContainer* FindViewport(const MvRenderWindowContainerBase* container) override;
    void RemoveViewport(const MvRenderWindowContainerBase* container) override;
    void AddViewport(MvOgreRenderWindowContainer* container) { m_viewports.PushBack(container); }

private:
    MvList<MvOgreRenderWindowContainer*> m_viewports;
};

MV_NAMESPACE_END
