#include "OgreSupport/Inc/MvOgreCommandLineWidget.h"

#include <OgreEntity.h>

#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MvOgreCommandLineWidget::MvOgreCommandLineWidget(MvWidgetMediator* mediator)
    : MvRenderWidgetBase(mediator), MvOgreClient(nullptr)
{
}

void MvOgreCommandLineWidget::OnAppStartup(MvNotificationSender) { Client().OnAppStartup(); }
void MvOgreCommandLineWidget::OnAppShutdown(MvNotificationSender) { Client().OnAppShutdown(); }

void MvOgreCommandLineWidget::OnNewActor(MvNotificationSender sender)
{
    Client().OnNewActor();
    MvRenderWidgetBase::OnNewActor(sender);
}

void MvOgreCommandLineWidget::OnLoadActor(MvNotificationSender sender, const MvString& path)
{
    Client().OnLoadActor(path);
    MvRenderWidgetBase::OnLoadActor(sender, path);
}

void MvOgreCommandLineWidget::OnImportedActorFromXml(MvNotificationSender sender, const MvString& xmlPath,
                                                     const MvString& renderAssetName)
{
    MvRenderWidgetBase::OnImportedActorFromXml(sender, xmlPath, renderAssetName);
    Client().OnImportedActorFromXml(xmlPath, renderAssetName);
}

void MvOgreCommandLineWidget::OnCloseActor(MvNotificationSender sender)
{
    Client().OnCloseActor();
    MvRenderWidgetBase::OnCloseActor(sender);
}

void MvOgreCommandLineWidget::OnSaveActor(MvNotificationSender sender, const MvString& path)
{
    // The path before this save: empty for an actor never saved.
    const MvString previous = GetActorPath();
    Client().OnSaveActor(previous, path);
    MvRenderWidgetBase::OnSaveActor(sender, path);
}

void MvOgreCommandLineWidget::OnActorChanged(MvNotificationSender sender, MvActor* actor)
{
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

void MvOgreCommandLineWidget::OnSerializeConfig(MvNotificationSender, MvConfig* config, bool loading)
{
    Client().OnSerializeConfig(config, loading);
}

void MvOgreCommandLineWidget::OnRecalculateGrid(MvNotificationSender) { Client().OnRecalculateGrid(); }

void MvOgreCommandLineWidget::OnRenderAssetNameChanged(MvNotificationSender)
{
    Client().OnRenderAssetNameChanged(GetActorPath());
}

void MvOgreCommandLineWidget::OnIsRenderAssetValid(MvNotificationSender, bool& valid)
{
    Client().OnIsRenderAssetValid(valid);
}

void MvOgreCommandLineWidget::OnRenderAssetHasSkeletalAnimationTree(MvNotificationSender, bool& has)
{
    Client().OnRenderAssetHasSkeletalAnimationTree(has);
}

void MvOgreCommandLineWidget::OnGetSkeleton(MvNotificationSender, MvSkeleton& skeleton, bool forceBindPose)
{
    Client().OnGetSkeleton(skeleton, forceBindPose);
}

void MvOgreCommandLineWidget::OnGetMorphTargetStates(MvNotificationSender, MvArray<MvMorphTargetState>& states)
{
    Client().OnGetMorphTargetStates(states);
}

void MvOgreCommandLineWidget::OnGetRenderAssetAnimationInfo(MvNotificationSender,
                                                            MvArray<MvRenderAssetAnimationInfo>& info)
{
    Client().OnGetRenderAssetAnimationInfo(info);
}

void MvOgreCommandLineWidget::OnGetPreviewAnimationSettings(MvNotificationSender,
                                                            MvPreviewAnimationSettings& settings)
{
    Client().OnGetPreviewAnimationSettings(settings);
}

void MvOgreCommandLineWidget::OnSetPreviewAnimationSettings(MvNotificationSender,
                                                            const MvPreviewAnimationSettings& settings,
                                                            bool& succeeded)
{
    Client().OnSetPreviewAnimationSettings(settings, succeeded);
}

void MvOgreCommandLineWidget::OnGetSkeletalAnimationTreeAnims(MvNotificationSender,
                                                              MvArray<MvAnimationTreeEntry>& entries)
{
    Client().OnGetSkeletalAnimationTreeAnims(entries);
}

void MvOgreCommandLineWidget::OnGetSkeletalAnimationTreeAnimsContainingTime(MvNotificationSender, float time,
                                                                            MvArray<MvAnimationTreeEntry>& entries)
{
    Client().OnGetSkeletalAnimationTreeAnimsContainingTime(time, entries);
}

void MvOgreCommandLineWidget::OnGetSkeletalAnimationTreeAnimsInTimeRange(MvNotificationSender, MvRange range,
                                                                         MvArray<MvAnimationTreeEntry>& entries)
{
    Client().OnGetSkeletalAnimationTreeAnimsInTimeRange(range, entries);
}

void MvOgreCommandLineWidget::OnClearSkeletalAnimationTree(MvNotificationSender, bool& succeeded)
{
    Client().OnClearSkeletalAnimationTree(succeeded);
}

void MvOgreCommandLineWidget::OnAddAnimToSkeletalAnimationTree(MvNotificationSender, const MvAnimationTreeEntry& entry,
                                                               bool& succeeded)
{
    Client().OnAddAnimToSkeletalAnimationTree(entry, succeeded);
}

void MvOgreCommandLineWidget::OnRemoveAnimFromSkeletalAnimationTree(MvNotificationSender,
                                                                    const MvAnimationTreeEntry& entry, bool& succeeded)
{
    Client().OnRemoveAnimFromSkeletalAnimationTree(entry, succeeded);
}

void MvOgreCommandLineWidget::OnRenderFrameToFile(MvNotificationSender, const MvRenderFrameRequest& request,
                                                  bool& succeeded)
{
    Client().OnRenderFrameToFile(request, succeeded);
}

void MvOgreCommandLineWidget::OnRendererSettingsChanged(MvNotificationSender, const MvRendererSettings& settings)
{
    Client().OnRendererSettingsChanged(settings);
}

void MvOgreCommandLineWidget::OnGetRendererSettings(MvNotificationSender, MvRendererSettings& settings)
{
    Client().OnGetRendererSettings(settings);
}

void MvOgreCommandLineWidget::OnAddViewport(MvNotificationSender, bool&) {}
void MvOgreCommandLineWidget::OnSetPrimaryViewportWorkspaceSelection(MvNotificationSender, const MvString&, bool&) {}
void MvOgreCommandLineWidget::OnSetPrimaryViewportCameraSelection(MvNotificationSender, const MvString&, bool&) {}

void MvOgreCommandLineWidget::OnToggleSkeleton(MvNotificationSender, bool show) { Client().OnToggleSkeleton(show); }
void MvOgreCommandLineWidget::OnToggleBoneWeights(MvNotificationSender, bool show)
{
    Client().OnToggleBoneWeights(show);
}
void MvOgreCommandLineWidget::OnToggleNormals(MvNotificationSender, bool show) { Client().OnToggleNormals(show); }
void MvOgreCommandLineWidget::OnToggleBoundingBox(MvNotificationSender, bool show)
{
    Client().OnToggleBoundingBox(show);
}

void MvOgreCommandLineWidget::OnClearScene(MvNotificationSender) { Client().OnClearScene(); }

void MvOgreCommandLineWidget::_postLoadRenderAsset()
{
    if (MvSessionProxy::GetSession())
        MvSessionProxy::RenderAssetLoaded();
}

void MvOgreCommandLineWidget::RedrawViewports()
{
    if (m_entity)
        m_entity->_updateAnimation();
}

MV_NAMESPACE_END
