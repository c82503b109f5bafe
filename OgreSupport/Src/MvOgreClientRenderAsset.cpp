// The client's render-asset loading and scene background.
#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreRenderEngine.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

bool MvOgreClient::LoadRenderAsset(const MvString&)
{
    // Nothing loads yet: the load is announced as failed.
    MvSessionProxy::RenderAssetLoadFailed();
    return false;
}

void MvOgreClient::SetSceneBackground(bool, const Ogre::ColourValue&)
{
    if (!m_viewportContainer)
        return;
    UpdateFromFaceGraph();
}

MV_NAMESPACE_END
