#include "OgreSupport/Inc/MvOgreCameraDetacher.h"

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreMessages.h"
#include "OgreSupport/Inc/MvOgreRenderCamera.h"

MV_NAMESPACE_BEGIN

MvOgreCameraDetacher::MvOgreCameraDetacher(MvOgreRenderCamera* record) : m_record(record) { _detach(); }

MvOgreCameraDetacher::~MvOgreCameraDetacher()
{
    if (!m_committed)
        _rollbackDetach();
}

void MvOgreCameraDetacher::_detach()
{
    if (!m_record || !m_record->cameraNode || !m_record->camera)
        return;
    try
    {
        if (m_record->camera->getParentSceneNode() == m_record->cameraNode)
            m_record->cameraNode->detachObject(m_record->camera);
    }
    catch (const Ogre::Exception& e)
    {
        MvOgreReportErrorWithBox("MvOgreCameraDetacher::_detach(): Ogre failed to detach camera from node: %s", e);
    }
}

void MvOgreCameraDetacher::_rollbackDetach()
{
    if (!m_record || !m_record->cameraNode || !m_record->camera)
        return;
    try
    {
        // Whatever took the camera meanwhile lets it go first.
        if (m_record->camera->isAttached())
            m_record->camera->detachFromParent();
        m_record->cameraNode->attachObject(m_record->camera);
    }
    catch (const Ogre::Exception& e)
    {
        MvOgreReportErrorWithBox("MvOgreCameraDetacher::_rollbackDetach(): Ogre failed to attach camera to node: %s", e);
    }
}

MV_NAMESPACE_END
