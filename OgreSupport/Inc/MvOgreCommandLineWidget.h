#pragma once
// The render widget of command-line mode: no window and no viewports; it
// forwards the session's notifications to its 3D client so that the
// commands that query the render asset, its skeleton or morph targets, or
// render a frame to a file work without a main window.

#include "OgreSupport/Inc/MvOgreClientWidget.h"
#include "OgreSupport/Inc/MvRenderWidgetBase.h"

MV_NAMESPACE_BEGIN

class MvOgreCommandLineWidget : public MvOgreClientWidget<MvRenderWidgetBase>
{
public:
    // Registers with the mediator (the studio session's); the client part
    // has no log notebook. The client part goes first at destruction.
    explicit MvOgreCommandLineWidget(MvWidgetMediator* mediator);
    ~MvOgreCommandLineWidget() override = default;

    // The client's operations of the same names stay visible beside the
    // notifications this widget treats its own way.
    using MvOgreClient::OnActorChanged;
    using MvOgreClient::OnActorInternalDataChanged;
    using MvOgreClient::OnAnimChanged;
    using MvOgreClient::OnAppShutdown;
    using MvOgreClient::OnClearScene;
    using MvOgreClient::OnLoadActor;
    using MvOgreClient::OnRefresh;
    using MvOgreClient::OnSetPrimaryViewportCameraSelection;
    using MvOgreClient::OnSetPrimaryViewportWorkspaceSelection;
    using MvOgreClient::OnTimeChanged;

    void OnAppShutdown(MvNotificationSender sender) override;
    void OnLoadActor(MvNotificationSender sender, const MvString& path) override;
    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnRefresh(MvNotificationSender sender) override;
    // The evaluate flag is not passed on: the client always updates.
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    // There are no viewports.
    void OnAddViewport(MvNotificationSender sender, bool& added) override;
    void OnSetPrimaryViewportWorkspaceSelection(MvNotificationSender sender, const MvString& workspaceName,
                                                bool& succeeded) override;
    void OnSetPrimaryViewportCameraSelection(MvNotificationSender sender, const MvString& cameraName,
                                             bool& succeeded) override;
    void OnClearScene(MvNotificationSender sender) override;

    // Owner operations of the client.
    void _postLoadRenderAsset() override;
    // The engine's skeleton and vertex poses follow the last update.
    void RedrawViewports() override;
};

MV_NAMESPACE_END
