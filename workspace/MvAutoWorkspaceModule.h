#pragma once
// Rebuilds "<AutoWorkspace>" whenever the curve selection or the face graph
// node selection changes: one slider per selected node. Curve-selection
// tracking can be suspended and resumed.

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "workspace/MvModule.h"

MV_NAMESPACE_BEGIN

class MvAutoWorkspaceModule : public MvModule
{
public:
    MvAutoWorkspaceModule();

    // Each name is looked up as a face graph node name.
    static void Rebuild(const MvArray<MvName>& names);

private:
    void OnSuspend(bool flag);
    void OnResume(bool flag);
    void FollowCurveSelection();

    boost::signals2::scoped_connection m_suspend;
    boost::signals2::scoped_connection m_resume;
    boost::signals2::scoped_connection m_nodes;
    boost::signals2::scoped_connection m_curves;
};

MV_NAMESPACE_END
