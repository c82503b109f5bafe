#pragma once
// The session's notifications, in their fixed order, as one list. Each entry
// is X(Name, (parameters), (arguments)); the parameters start with the
// sender. The interface, the session's plain forwarders and the widget
// mediator are generated from it, so the order and the signatures cannot
// drift apart.

// clang-format off
#define MV_SESSION_NOTIFICATIONS(X) \
    X(AppStartup, (MvNotificationSender sender), (sender)) \
    X(AppShutdown, (MvNotificationSender sender), (sender)) \
    X(NewActor, (MvNotificationSender sender), (sender)) \
    X(LoadActor, (MvNotificationSender sender, const MvString& path), (sender, path)) \
    X(ImportedActorFromXml, (MvNotificationSender sender, const MvString& xmlPath, const MvString& renderAssetName), (sender, xmlPath, renderAssetName)) \
    X(CloseActor, (MvNotificationSender sender), (sender)) \
    X(SaveActor, (MvNotificationSender sender, const MvString& path), (sender, path)) \
    X(ActorChanged, (MvNotificationSender sender, MvActor* actor), (sender, actor)) \
    X(ActorInternalDataChanged, (MvNotificationSender sender, MvActorDataChangedFlag flags), (sender, flags)) \
    X(ActorRenamed, (MvNotificationSender sender), (sender)) \
    X(QueryLanguageInfo, (MvNotificationSender sender, MvArray<MvLanguageInfo>& languages), (sender, languages)) \
    X(CreateAnim, (MvNotificationSender sender, const MvName& group, MvAnim* anim, MvCreateAnimResult& result), (sender, group, anim, result)) \
    X(PrefetchAnalysis, (MvNotificationSender sender, const MvAnalysisPrefetch& request), (sender, request)) \
    X(AudioMinMaxChanged, (MvNotificationSender sender, float audioMin, float audioMax), (sender, audioMin, audioMax)) \
    X(ReanalyzeRange, (MvNotificationSender sender, MvAnim* anim, float rangeStart, float rangeEnd, const MvWString& analysisText), (sender, anim, rangeStart, rangeEnd, analysisText)) \
    X(DeleteAnim, (MvNotificationSender sender, const MvName& group, const MvName& anim), (sender, group, anim)) \
    X(DeleteAnimGroup, (MvNotificationSender sender, const MvName& group), (sender, group)) \
    X(PreAnimChanged, (MvNotificationSender sender, const MvName& group, MvAnim* anim), (sender, group, anim)) \
    X(AnimChanged, (MvNotificationSender sender, const MvName& group, MvAnim* anim), (sender, group, anim)) \
    X(AnimPhonemeListChanged, (MvNotificationSender sender, MvAnim* anim, MvPhonWordList* list), (sender, anim, list)) \
    X(AnalysisActorTake, (MvNotificationSender sender, MvAnim* anim, float timeMin, float timeMax), (sender, anim, timeMin, timeMax)) \
    X(PhonemeMappingChanged, (MvNotificationSender sender, MvPhonemeMap* map), (sender, map)) \
    X(SuspendCurveSelectionTracking, (MvNotificationSender sender, bool flag), (sender, flag)) \
    X(AnimCurveSelChanged, (MvNotificationSender sender, const MvArray<MvName>& curves), (sender, curves)) \
    X(ResumeCurveSelectionTracking, (MvNotificationSender sender, bool flag), (sender, flag)) \
    X(LayoutFaceGraph, (MvNotificationSender sender), (sender)) \
    X(ZoomToFitFaceGraph, (MvNotificationSender sender), (sender)) \
    X(AddFaceGraphNode, (MvNotificationSender sender, MvFaceGraphNode* node), (sender, node)) \
    X(PreRemoveFaceGraphNode, (MvNotificationSender sender, MvFaceGraphNode* node), (sender, node)) \
    X(PostRemoveFaceGraphNode, (MvNotificationSender sender, const MvName& node), (sender, node)) \
    X(FaceGraphNodeSelChanged, (MvNotificationSender sender, const MvArray<MvName>& nodes, bool bringIntoView), (sender, nodes, bringIntoView)) \
    X(FaceGraphNodeGroupSelChanged, (MvNotificationSender sender, const MvName& group), (sender, group)) \
    X(LinkSelChanged, (MvNotificationSender sender, const MvName& node1, const MvName& node2), (sender, node1, node2)) \
    X(Refresh, (MvNotificationSender sender), (sender)) \
    X(TimeChanged, (MvNotificationSender sender, float time, bool shouldEval), (sender, time, shouldEval)) \
    X(PlayAnimation, (MvNotificationSender sender, float startTime, float endTime, bool loop), (sender, startTime, endTime, loop)) \
    X(PlaybackStarted, (MvNotificationSender sender), (sender)) \
    X(StopAnimation, (MvNotificationSender sender), (sender)) \
    X(AnimationStopped, (MvNotificationSender sender), (sender)) \
    X(SerializeConfig, (MvNotificationSender sender, MvConfig* config, bool loading), (sender, config, loading)) \
    X(SerializeFaceGraphSettings, (MvNotificationSender sender, bool getting, MvArray<MvFaceGraphNodePosition>& positions, int32_t& left, int32_t& top, int32_t& right, int32_t& bottom, float& zoom), (sender, getting, positions, left, top, right, bottom, zoom)) \
    X(RecalculateGrid, (MvNotificationSender sender), (sender)) \
    X(RenderAssetLoaded, (MvNotificationSender sender), (sender)) \
    X(RenderAssetLoadFailed, (MvNotificationSender sender), (sender)) \
    X(RenderAssetNameChanged, (MvNotificationSender sender), (sender)) \
    X(IsRenderAssetValid, (MvNotificationSender sender, bool& valid), (sender, valid)) \
    X(RenderAssetHasSkeletalAnimationTree, (MvNotificationSender sender, bool& has), (sender, has)) \
    X(GetSkeleton, (MvNotificationSender sender, MvSkeleton& skeleton, bool forceBindPose), (sender, skeleton, forceBindPose)) \
    X(GetMorphTargetStates, (MvNotificationSender sender, MvArray<MvMorphTargetState>& states), (sender, states)) \
    X(GetRenderAssetAnimationInfo, (MvNotificationSender sender, MvArray<MvRenderAssetAnimationInfo>& info), (sender, info)) \
    X(GetPreviewAnimationSettings, (MvNotificationSender sender, MvPreviewAnimationSettings& settings), (sender, settings)) \
    X(SetPreviewAnimationSettings, (MvNotificationSender sender, const MvPreviewAnimationSettings& settings, bool& succeeded), (sender, settings, succeeded)) \
    X(PreviewAnimationSettingsChanged, (MvNotificationSender sender, const MvPreviewAnimationSettings& settings), (sender, settings)) \
    X(GetSkeletalAnimationTreeAnims, (MvNotificationSender sender, MvArray<MvAnimationTreeEntry>& entries), (sender, entries)) \
    X(GetSkeletalAnimationTreeAnimsContainingTime, (MvNotificationSender sender, float time, MvArray<MvAnimationTreeEntry>& entries), (sender, time, entries)) \
    X(GetSkeletalAnimationTreeAnimsInTimeRange, (MvNotificationSender sender, MvRange range, MvArray<MvAnimationTreeEntry>& entries), (sender, range, entries)) \
    X(ClearSkeletalAnimationTree, (MvNotificationSender sender, bool& succeeded), (sender, succeeded)) \
    X(AddAnimToSkeletalAnimationTree, (MvNotificationSender sender, const MvAnimationTreeEntry& entry, bool& succeeded), (sender, entry, succeeded)) \
    X(RemoveAnimFromSkeletalAnimationTree, (MvNotificationSender sender, const MvAnimationTreeEntry& entry, bool& succeeded), (sender, entry, succeeded)) \
    X(InteractEditWidget, (MvNotificationSender sender, bool flag, uint32_t value), (sender, flag, value)) \
    X(RenderFrameToFile, (MvNotificationSender sender, const MvRenderFrameRequest& request, bool& succeeded), (sender, request, succeeded)) \
    X(RendererSettingsChanged, (MvNotificationSender sender, const MvRendererSettings& settings), (sender, settings)) \
    X(GetRendererSettings, (MvNotificationSender sender, MvRendererSettings& settings), (sender, settings)) \
    X(AddViewport, (MvNotificationSender sender, bool& added), (sender, added)) \
    X(SetPrimaryViewportWorkspaceSelection, (MvNotificationSender sender, const MvString& workspaceName, bool& succeeded), (sender, workspaceName, succeeded)) \
    X(SetPrimaryViewportCameraSelection, (MvNotificationSender sender, const MvString& cameraName, bool& succeeded), (sender, cameraName, succeeded)) \
    X(FilesDroppedOnViewport, (MvNotificationSender sender, const MvArray<MvString>& files), (sender, files)) \
    X(ToggleSkeleton, (MvNotificationSender sender, bool show), (sender, show)) \
    X(ToggleBoneLabelDisplay, (MvNotificationSender sender, bool show), (sender, show)) \
    X(ToggleBoneWeights, (MvNotificationSender sender, bool show), (sender, show)) \
    X(ToggleNormals, (MvNotificationSender sender, bool show), (sender, show)) \
    X(ToggleWireframe, (MvNotificationSender sender, bool on), (sender, on)) \
    X(ToggleBoundingBox, (MvNotificationSender sender, bool show), (sender, show)) \
    X(ToggleDefaultLighting, (MvNotificationSender sender, bool on), (sender, on)) \
    X(ToggleBoneTelemetryDataDisplay, (MvNotificationSender sender, bool show, const MvArray<MvString>& boneNames), (sender, show, boneNames)) \
    X(ClearScene, (MvNotificationSender sender), (sender))
// clang-format on
