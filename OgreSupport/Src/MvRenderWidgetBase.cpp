/*
 * Tracks the current actor and its file path from notifications: loading and saving store the
 * path, while a new, closed or imported actor clears it.
 */
#include "OgreSupport/Inc/MvRenderWidgetBase.h"

MV_NAMESPACE_BEGIN

// The bodies of the pure notifications that keep the base state.
void MvRenderWidgetBase::OnNewActor(MvNotificationSender) { m_actorPath.Clear(); }
void MvRenderWidgetBase::OnLoadActor(MvNotificationSender, const MvString& path) { m_actorPath = path; }
// Neither string is kept, so an imported actor has no path until a save.
void MvRenderWidgetBase::OnImportedActorFromXml(MvNotificationSender, const MvString&, const MvString&)
{
    m_actorPath.Clear();
}
void MvRenderWidgetBase::OnCloseActor(MvNotificationSender) { m_actorPath.Clear(); }
void MvRenderWidgetBase::OnSaveActor(MvNotificationSender, const MvString& path) { m_actorPath = path; }
void MvRenderWidgetBase::OnActorChanged(MvNotificationSender, MvActor* actor) { m_actor = actor; }

MV_NAMESPACE_END
