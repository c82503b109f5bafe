#pragma once
// Keeps the actor instance's event playback linked to the actor's
// animations whenever animations, groups, curves, takes, bounds or the face
// graph change.

#include "workspace/MvModule.h"

MV_NAMESPACE_BEGIN

class MvEventConsistencyModule : public MvModule
{
public:
    MvEventConsistencyModule();

    static void RelinkEvents();
    // The same after a change to takes alone (and the bounds they moved).
    static void RelinkEventTakes();

private:
    boost::signals2::scoped_connection m_created;
    boost::signals2::scoped_connection m_deleted;
    boost::signals2::scoped_connection m_dataChanged;
};

MV_NAMESPACE_END
