/*
 * Passes the caller's skeleton or state array by reference into a session notification, with a
 * null sender, for the receivers to fill; true means only that the question was asked.
 */
#include "session/MvSessionProxyPreview.h"

#include "session/MvMorphTargetState.h"
#include "session/MvSessionProxy.h"
#include "session/MvSkeleton.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

bool GetSkeleton(MvSkeleton& skeleton, bool forceBindPose)
{
    MvStudioSession* session = GetSession();
    if (!session)
        return false;
    session->OnGetSkeleton(nullptr, skeleton, forceBindPose);
    return true;
}

bool GetMorphTargetStates(MvArray<MvMorphTargetState>& states)
{
    MvStudioSession* session = GetSession();
    if (!session)
        return false;
    session->OnGetMorphTargetStates(nullptr, states);
    return true;
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
