/*
 * Passes the studio's notifications on to the Ogre client for use without viewports. Adding a
 * viewport or choosing its workspace or camera does nothing, and a redraw only brings the entity's
 * animation up to date. Loading an asset ends in a hook that tells the session, if there is one.
 */
#include "OgreSupport/Inc/MvOgreCommandLineWidget.h"

#include <OgreEntity.h>

#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MvOgreCommandLineWidget::MvOgreCommandLineWidget(MvWidgetMediator* mediator)
    : MvOgreClientWidget(nullptr, mediator)
{
}

void MvOgreCommandLineWidget::OnAppShutdown(MvNotificationSender) { Client().OnAppShutdown(); }

void MvOgreCommandLineWidget::OnLoadActor(MvNotificationSender sender, const MvString& path)
{
    Client().OnLoadActor(path);
    MvRenderWidgetBase::OnLoadActor(sender, path);
}

void MvOgreCommandLineWidget::OnActorChanged(MvNotificationSender sender, MvActor* actor)
{
    // The base widget takes the actor before the client does, the reverse of OnLoadActor.
    MvRenderWidgetBase::OnActorChanged(sender, actor);
    Client().OnActorChanged(actor);
}

void MvOgreCommandLineWidget::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    Client().OnActorInternalDataChanged(flags);
}

void MvOgreCommandLineWidget::OnAnimChanged(MvNotificationSender, const MvName& group, MvAnim* anim)
{
    Client().OnAnimChanged(group, anim);
}

void MvOgreCommandLineWidget::OnRefresh(MvNotificationSender) { Client().OnRefresh(); }

void MvOgreCommandLineWidget::OnTimeChanged(MvNotificationSender, float time, bool)
{
    Client().OnTimeChanged(time);
}

// These three leave the caller's flag untouched, so it keeps whatever value it came with.
void MvOgreCommandLineWidget::OnAddViewport(MvNotificationSender, bool&) {}
void MvOgreCommandLineWidget::OnSetPrimaryViewportWorkspaceSelection(MvNotificationSender, const MvString&, bool&) {}
void MvOgreCommandLineWidget::OnSetPrimaryViewportCameraSelection(MvNotificationSender, const MvString&, bool&) {}

void MvOgreCommandLineWidget::OnClearScene(MvNotificationSender) { Client().OnClearScene(); }

void MvOgreCommandLineWidget::_postLoadRenderAsset()
{
    if (MvSessionProxy::GetSession())
        MvSessionProxy::RenderAssetLoaded();
}

void MvOgreCommandLineWidget::RedrawViewports()
{
    // Nothing is drawn here, so no frame would trigger the animation; it is applied by hand.
    if (m_entity)
        m_entity->_updateAnimation();
}

MV_NAMESPACE_END
