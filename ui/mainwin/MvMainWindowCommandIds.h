/*
 * Defines the numeric ids by which menus, shortcuts and views name the main window's commands.
 * Most are single values, while the recent files, the quick-launch commands and their buttons are
 * ranges whose members are reached by adding an offset to the first id.
 */
#pragma once
// The main window's command ids. Scripts, the views and the quick-launch
// bar rely on these numbers, so they never change.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

namespace MvMainWindowIds {

// These equal the toolkit's own wxID_EXIT and, for the recent files, wxID_FILE1 to wxID_FILE9,
// which leaves room for nine files.
constexpr int kExit = 5006;
constexpr int kFirstRecentFile = 5051;
constexpr int kLastRecentFile = 5059;

constexpr int kNewActor = 6000;
constexpr int kOpenActor = 6001;
constexpr int kCloseActor = 6002;
// Save, undo and redo each have two ids, one with Tool in its name; the shortcut table sends the
// Tool ones.
constexpr int kToolSave = 6003;
constexpr int kSaveActor = 6004;
constexpr int kSaveActorAs = 6005;
constexpr int kImportMenu = 6006;
constexpr int kExportMenu = 6007;
constexpr int kImportXmlActor = 6008;
constexpr int kExportXmlActor = 6009;
constexpr int kExportFbxBones = 6010;
constexpr int kExportFbxFullSkeleton = 6011;
constexpr int kPublish = 6012;
constexpr int kGlobalSearchAndReplace = 6013;
constexpr int kToolUndo = 6014;
constexpr int kUndo = 6015;
constexpr int kToolRedo = 6016;
constexpr int kRedo = 6017;
constexpr int kSelectPreviousTab = 6018;
constexpr int kToggleFullScreen = 6019;
constexpr int kResetView = 6020;
constexpr int kToggleCurveSelectPane = 6021;
constexpr int kToggleFaceGraphSelectPane = 6022;
// The number 6023 is not assigned here.
constexpr int kAddViewport = 6024;
constexpr int kRenameActor = 6025;
constexpr int kNodeGroupManager = 6026;
constexpr int kAnimationManager = 6027;
constexpr int kCurveManager = 6028;
constexpr int kAnalysisTake = 6029;
constexpr int kExportTemplate = 6030;
constexpr int kSyncToTemplate = 6031;
constexpr int kMountAnimSet = 6032;
constexpr int kUnmountAnimSet = 6033;
constexpr int kImportAnimSet = 6034;
constexpr int kExportAnimSet = 6035;
constexpr int kEditDefaultBoneWeights = 6036;
constexpr int kChangeRenderAsset = 6037;
constexpr int kChangeDefaultAnalysisActor = 6038;
constexpr int kPreviousFrame = 6039;
constexpr int kNextFrame = 6040;
constexpr int kTogglePlayback = 6041;
constexpr int kChangeAnalysisActor = 6042;
constexpr int kChangeAudio = 6043;
constexpr int kRemoveAudio = 6044;
constexpr int kCreateAnimation = 6045;
constexpr int kReanalyze = 6046;
constexpr int kOptions = 6047;
constexpr int kRecentFilesMenu = 6048;
constexpr int kAbout = 6049;
constexpr int kHelpContents = 6050;
constexpr int kCheckForUpdates = 6051;
constexpr int kForums = 6052;
constexpr int kNotebook = 6053;

// Forwarded to a view or to the quick-launch bar.
constexpr int kTimelineResetRange = 6054;
constexpr int kPhonemeBarOptions = 6055;
constexpr int kAudioViewOptions = 6056;
constexpr int kFaceGraphOptions = 6057;
constexpr int kUnusedViewCommand = 6058;
// Ten commands for ten digit keys. The shortcut table adds the digit to the first id, so the range
// must stay without gaps.
constexpr int kFirstQuickLaunchCommand = 6059;
constexpr int kLastQuickLaunchCommand = 6068;
// These bounds overlap the ids above on purpose: the range starts at kTimelineResetRange and ends
// with the last quick-launch command, so one comparison covers them all.
constexpr int kFirstViewCommand = 6054;
constexpr int kLastViewCommand = 6068;
// Must have as many ids as the quick-launch commands, since a button is found by the same offset:
// 6059 to 6069, 6068 to 6078.
constexpr int kFirstQuickLaunchButton = 6069;
constexpr int kLastQuickLaunchButton = 6078;

// The views' own commands the forwarding ids become.
constexpr int kViewTimelineResetRange = 6254;
// These do not follow the order of the forwarding ids, so each needs its own mapping; no common
// offset leads from 6055 to 6205 and from 6056 to 6080.
constexpr int kViewPhonemeBarOptions = 6205;
constexpr int kViewAudioOptions = 6080;
constexpr int kViewFaceGraphOptions = 6169;

}  // namespace MvMainWindowIds

MV_NAMESPACE_END
