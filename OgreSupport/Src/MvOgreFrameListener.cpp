/*
 * Brackets each rendered frame with debug drawing. Before the frame it copies the client's view
 * switches, draws the entity's debug views through the shared drawer and builds the result; after
 * the frame it clears the drawer for the next one.
 */
#include "OgreSupport/Inc/MvOgreFrameListener.h"

#include <OgreEntity.h>
#include <OgreException.h>

#include "OgreSupport/Inc/MvOgreClient.h"
#include "OgreSupport/Inc/MvOgreDebugDrawer.h"
#include "OgreSupport/Inc/MvOgreDebugViews.h"
#include "OgreSupport/Inc/MvOgreDrawerPrimitives.h"
#include "OgreSupport/Inc/MvOgreErrorReport.h"

MV_NAMESPACE_BEGIN

bool MvOgreFrameListener::frameStarted(const Ogre::FrameEvent&)
{
    MvOgreDebugDrawer* drawer = MvOgreDebugDrawer::getSingletonPtr();
    // Ogre stops its rendering loop when a listener returns false, so having nothing to draw, like
    // a failed drawing further down, still returns true.
    if (!m_client || !drawer || !m_client->GetEntity())
        return true;
    MvOgreDebugViewSwitches switches;
    switches.boundingBox = m_client->IsBoundingBoxShown();
    switches.normals = m_client->AreNormalsShown();
    switches.skeleton = m_client->IsSkeletonShown();
    try
    {
        MvOgreDrawerPrimitives primitives(*drawer);
        MvDrawDebugViews(*m_client->GetEntity(), switches, primitives);
        drawer->Build();
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreFrameListener::frameStarted", error);
    }
    return true;
}

bool MvOgreFrameListener::frameEnded(const Ogre::FrameEvent&)
{
    if (m_client)
        if (MvOgreDebugDrawer* drawer = MvOgreDebugDrawer::getSingletonPtr())
            drawer->Clear();
    return true;
}

MV_NAMESPACE_END
