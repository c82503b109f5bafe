#pragma once
// Makes every workspace view re-read its workspaces after a face graph
// node has been removed.

#include "workspace/MvModule.h"

MV_NAMESPACE_BEGIN

class MvWorkspaceUpdaterModule : public MvModule
{
public:
    MvWorkspaceUpdaterModule();

    static void UpdateAllWorkspaces();

private:
    boost::signals2::scoped_connection m_removed;
};

MV_NAMESPACE_END
