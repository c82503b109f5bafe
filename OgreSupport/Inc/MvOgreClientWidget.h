/*
 * Joins a widget base class and the client by inheritance, so one object receives the mediator's
 * notifications and carries them out. Control comes in through the overrides that take a sender;
 * they drop it and call the client's operation of the same name through Client(). New, import,
 * close and save also run the widget part's own handler, in an order that differs between them. In
 * the other direction, GetActor and GetMediator answer from the widget side. No data members are
 * declared here, so the state lives in the two bases.
 */
#pragma once
// The 3D client as a render widget: the widget part (a window, or none in
// command-line mode) and the client in one object. The notifications both
// widgets pass to their client unchanged are handed over here; each widget
// overrides what it treats its own way.

#include <utility>

#include "OgreSupport/Inc/MvOgreClient.h"

MV_NAMESPACE_BEGIN

class MvNotebook;

// The base order matters: WidgetBase is constructed before the client and destroyed after it, so
// the widget part is whole for the client's entire life. A using declaration is needed wherever an
// override here shares a name with a client operation, since the override would otherwise hide it.
// For names without an override here, such as OnRefresh, it settles which base an unqualified call
// means. A derived class that overrides such a name hides it again and has to repeat the using, as
// the command-line widget does.
template <class WidgetBase>
class MvOgreClientWidget : public WidgetBase, public MvOgreClient
{
public:
    // The client adds its "Ogre" page to the log notebook when one is given.
    template <class... WidgetArgs>
    explicit MvOgreClientWidget(MvNotebook* logNotebook, WidgetArgs&&... args)
        : WidgetBase(std::forward<WidgetArgs>(args)...), MvOgreClient(logNotebook)
    {
    }

    // The client's operations of the same names stay visible beside the
    // notifications.
    using MvOgreClient::OnActorChanged;
    using MvOgreClient::OnActorInternalDataChanged;
    using MvOgreClient::OnAddAnimToSkeletalAnimationTree;
    using MvOgreClient::OnAnimChanged;
    using MvOgreClient::OnAppShutdown;
    using MvOgreClient::OnAppStartup;
    using MvOgreClient::OnClearScene;
    using MvOgreClient::OnClearSkeletalAnimationTree;
    using MvOgreClient::OnCloseActor;
    using MvOgreClient::OnGetMorphTargetStates;
    using MvOgreClient::OnGetPreviewAnimationSettings;
    using MvOgreClient::OnGetRenderAssetAnimationInfo;
    using MvOgreClient::OnGetRendererSettings;
    using MvOgreClient::OnGetSkeletalAnimationTreeAnims;
    using MvOgreClient::OnGetSkeletalAnimationTreeAnimsContainingTime;
    using MvOgreClient::OnGetSkeletalAnimationTreeAnimsInTimeRange;
    using MvOgreClient::OnGetSkeleton;
    using MvOgreClient::OnImportedActorFromXml;
    using MvOgreClient::OnIsRenderAssetValid;
    using MvOgreClient::OnLoadActor;
    using MvOgreClient::OnNewActor;
    using MvOgreClient::OnRecalculateGrid;
    using MvOgreClient::OnRefresh;
    using MvOgreClient::OnRemoveAnimFromSkeletalAnimationTree;
    using MvOgreClient::OnRenderAssetHasSkeletalAnimationTree;
    using MvOgreClient::OnRenderAssetNameChanged;
    using MvOgreClient::OnRenderFrameToFile;
    using MvOgreClient::OnRendererSettingsChanged;
    using MvOgreClient::OnSaveActor;
    using MvOgreClient::OnSerializeConfig;
    using MvOgreClient::OnSetPreviewAnimationSettings;
    using MvOgreClient::OnSetPrimaryViewportCameraSelection;
    using MvOgreClient::OnSetPrimaryViewportWorkspaceSelection;
    using MvOgreClient::OnTimeChanged;
    using MvOgreClient::OnToggleBoneWeights;
    using MvOgreClient::OnToggleBoundingBox;
    using MvOgreClient::OnToggleNormals;
    using MvOgreClient::OnToggleSkeleton;

    // Forwarded to the client alone: a WidgetBase handler of the same name does not run unless a
    // derived class calls it by its qualified name. The same holds for the other overrides below
    // that contain a single Client() call.
    void OnAppStartup(MvNotificationSender) override { Client().OnAppStartup(); }
    void OnNewActor(MvNotificationSender sender) override
    {
        Client().OnNewActor();
        // The qualified name calls the widget part's version directly; an unqualified call with
        // the sender would come back to this override and recurse without end.
        WidgetBase::OnNewActor(sender);
    }
    void OnImportedActorFromXml(MvNotificationSender sender, const MvString& xmlPath,
                                const MvString& renderAssetName) override
    {
        // The reverse of OnNewActor: the widget part has finished with the import before the
        // client is told of it.
        WidgetBase::OnImportedActorFromXml(sender, xmlPath, renderAssetName);
        Client().OnImportedActorFromXml(xmlPath, renderAssetName);
    }
    void OnCloseActor(MvNotificationSender sender) override
    {
        // The client runs while the widget part has not yet handled the close.
        Client().OnCloseActor();
        WidgetBase::OnCloseActor(sender);
    }
    void OnSaveActor(MvNotificationSender sender, const MvString& path) override
    {
        // The path before this save: empty for an actor never saved.
        const MvString previous = this->GetActorPath();
        // The old path has to be read before either handler runs, and previous is a copy, so later
        // changes cannot alter it. With an actor at path A saved to B, the client receives A and
        // B, the widget part just B.
        Client().OnSaveActor(previous, path);
        WidgetBase::OnSaveActor(sender, path);
    }
    void OnSerializeConfig(MvNotificationSender, MvConfig* config, bool loading) override
    {
        Client().OnSerializeConfig(config, loading);
    }
    void OnRecalculateGrid(MvNotificationSender) override { Client().OnRecalculateGrid(); }
    // The notification carries no name, so the client is given the actor path as it stands at this
    // moment.
    void OnRenderAssetNameChanged(MvNotificationSender) override
    {
        Client().OnRenderAssetNameChanged(this->GetActorPath());
    }
    // Nothing is assigned to valid here: the caller reads back what the client wrote, or its own
    // initial value if the client wrote nothing. The other reference parameters below work the
    // same way.
    void OnIsRenderAssetValid(MvNotificationSender, bool& valid) override { Client().OnIsRenderAssetValid(valid); }
    void OnRenderAssetHasSkeletalAnimationTree(MvNotificationSender, bool& has) override
    {
        Client().OnRenderAssetHasSkeletalAnimationTree(has);
    }
    void OnGetSkeleton(MvNotificationSender, MvSkeleton& skeleton, bool forceBindPose) override
    {
        Client().OnGetSkeleton(skeleton, forceBindPose);
    }
    // The array is handed on as it came; entries already in it are not removed here.
    void OnGetMorphTargetStates(MvNotificationSender, MvArray<MvMorphTargetState>& states) override
    {
        Client().OnGetMorphTargetStates(states);
    }
    void OnGetRenderAssetAnimationInfo(MvNotificationSender, MvArray<MvRenderAssetAnimationInfo>& info) override
    {
        Client().OnGetRenderAssetAnimationInfo(info);
    }
    void OnGetPreviewAnimationSettings(MvNotificationSender, MvPreviewAnimationSettings& settings) override
    {
        Client().OnGetPreviewAnimationSettings(settings);
    }
    void OnSetPreviewAnimationSettings(MvNotificationSender, const MvPreviewAnimationSettings& settings,
                                       bool& succeeded) override
    {
        Client().OnSetPreviewAnimationSettings(settings, succeeded);
    }
    void OnGetSkeletalAnimationTreeAnims(MvNotificationSender, MvArray<MvAnimationTreeEntry>& entries) override
    {
        Client().OnGetSkeletalAnimationTreeAnims(entries);
    }
    void OnGetSkeletalAnimationTreeAnimsContainingTime(MvNotificationSender, float time,
                                                       MvArray<MvAnimationTreeEntry>& entries) override
    {
        Client().OnGetSkeletalAnimationTreeAnimsContainingTime(time, entries);
    }
    void OnGetSkeletalAnimationTreeAnimsInTimeRange(MvNotificationSender, MvRange range,
                                                    MvArray<MvAnimationTreeEntry>& entries) override
    {
        Client().OnGetSkeletalAnimationTreeAnimsInTimeRange(range, entries);
    }
    void OnClearSkeletalAnimationTree(MvNotificationSender, bool& succeeded) override
    {
        Client().OnClearSkeletalAnimationTree(succeeded);
    }
    void OnAddAnimToSkeletalAnimationTree(MvNotificationSender, const MvAnimationTreeEntry& entry,
                                          bool& succeeded) override
    {
        Client().OnAddAnimToSkeletalAnimationTree(entry, succeeded);
    }
    void OnRemoveAnimFromSkeletalAnimationTree(MvNotificationSender, const MvAnimationTreeEntry& entry,
                                               bool& succeeded) override
    {
        Client().OnRemoveAnimFromSkeletalAnimationTree(entry, succeeded);
    }
    // The command-line widget inherits this unchanged, so rendering to a file there takes this
    // same path to the client.
    void OnRenderFrameToFile(MvNotificationSender, const MvRenderFrameRequest& request, bool& succeeded) override
    {
        Client().OnRenderFrameToFile(request, succeeded);
    }
    void OnRendererSettingsChanged(MvNotificationSender, const MvRendererSettings& settings) override
    {
        Client().OnRendererSettingsChanged(settings);
    }
    void OnGetRendererSettings(MvNotificationSender, MvRendererSettings& settings) override
    {
        Client().OnGetRendererSettings(settings);
    }
    // Despite the name, the wanted state arrives in show; this class neither flips nor remembers
    // it.
    void OnToggleSkeleton(MvNotificationSender, bool show) override { Client().OnToggleSkeleton(show); }
    void OnToggleBoneWeights(MvNotificationSender, bool show) override { Client().OnToggleBoneWeights(show); }
    void OnToggleNormals(MvNotificationSender, bool show) override { Client().OnToggleNormals(show); }
    void OnToggleBoundingBox(MvNotificationSender, bool show) override { Client().OnToggleBoundingBox(show); }

    // Writing this-> delays the name lookup until WidgetBase is known, which a template needs for
    // members of a dependent base.
    MvActor* GetActor() override { return this->GetCurrentActor(); }
    // The qualification is required: a plain GetMediator() would call this override again.
    MvWidgetMediator* GetMediator() const override { return WidgetBase::GetMediator(); }

protected:
    // The client part, so that its operations are called virtually.
    MvOgreClient& Client() { return *this; }
};

MV_NAMESPACE_END
