#pragma once
// The main window's commands as plain functions: each takes the session's
// state as the frame sees it, asks its questions through the studio's
// prompts and ends in console command lines on the same road as scripts.
// Typed and browsed values are quoted, or refused with an error on the
// console; a cancelled prompt or a No issues nothing.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "session/MvCreateAnimOptions.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;

// The actor and animation-set file filters; "All Files" is "*" here, since
// "*.*" leaves out names without a dot.
std::string MvActorFileFilter();
std::string MvAnimSetFileFilter();
std::string MvXmlActorFileFilter();
std::string MvTemplateFileFilter();

// What the commands read of the session and the options.
struct MvMainWindowCommandState
{
    bool actorLoaded = false;
    std::string actorName;
    std::string actorPath;  // empty until the actor has been saved
    std::string selectedGroup;
    std::string selectedAnim;  // empty when none is selected
    bool animHasAudioData = false;
    // Frame stepping: only with a current animation.
    bool animCurrent = false;
    double frameRate = 0.0;
    double currentTime = 0.0;
    // The visible range of time group 0.
    double rangeStart = 0.0;
    double rangeEnd = 0.0;
    std::string actorFolder;
    std::string importFolder;
    std::string animsetFolder;
    std::string templatesFolder;
    std::string renderAssetName;
    std::vector<std::string> analysisActorNames;
    // The FBX export's console variables.
    std::string fbxSource;
    int fbxFormat = 0;
    double fbxKeyPrecision = 0.0;
};

// The frame's side of the commands; every member may be left empty in a
// test that does not reach it.
struct MvMainWindowCommandHost
{
    MvCommandExecutor* commands = nullptr;
    // The save prompt; false stops the command.
    std::function<bool()> promptToSaveChanges;
    // Read again after a command ran.
    std::function<bool()> isActorLoaded;
    std::function<std::string()> actorName;
    std::function<bool(const std::string&)> fileExists;
    std::function<void(const std::string&)> setFbxSource;
    std::function<void(const std::string&)> setAnimsetFolder;
    std::function<void(const std::string&)> setRenderAssetName;
    std::function<void(const std::string&)> setDefaultAnalysisActor;
};

// Each returns true when it executed at least one command line.
bool MvRunNewActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunOpenActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
// The outcome of a recent file: whether its entry leaves the list.
struct MvRecentFileOutcome
{
    bool executed = false;
    bool removeEntry = false;
};
MvRecentFileOutcome MvRunRecentFile(const std::string& path, const MvMainWindowCommandHost& host);
bool MvRunCloseActor(const MvMainWindowCommandHost& host);
bool MvRunSaveActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunSaveActorAs(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunImportXmlActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunExportXmlActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunExportFbx(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host, bool fullSkeleton);
// The save dialog's default name: the source up to its last '.', then
// "@<group>_<anim>.fbx".
std::string MvFbxExportDefaultName(const std::string& source, const std::string& group, const std::string& anim);
bool MvRunExit(const MvMainWindowCommandHost& host);

bool MvRunGlobalSearchAndReplace(const MvMainWindowCommandHost& host);
bool MvRunUndo(const MvMainWindowCommandHost& host);
bool MvRunRedo(const MvMainWindowCommandHost& host);

bool MvRunAddViewport(const MvMainWindowCommandHost& host);
// The frame a step lands on (forward or back), or none without a current
// animation or a frame rate.
bool MvFrameStepTarget(const MvMainWindowCommandState& state, bool forward, int& frame);
bool MvRunFrameStep(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host, bool forward);

bool MvRunRenameActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunAnalysisTake(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunExportTemplate(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunSyncToTemplate(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunMountAnimSet(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunUnmountAnimSet(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunImportAnimSet(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunExportAnimSet(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
// No command line: the answers go to the session through the host.
bool MvRunChangeRenderAsset(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunChangeDefaultAnalysisActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunChangeAnalysisActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunChangeAudio(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);
bool MvRunRemoveAudio(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host);

// What the re-analysis of the selected animation reads of its stored data.
struct MvReanalyzeInput
{
    std::string audioPath;
    std::string language;
    std::string analysisActor;
    std::string textEncodingHint;
};
// The first steps of the re-analysis: the audio file must exist (else a
// console warning), then the confirmation; on Yes the analysis request
// (an empty language analyses in "USEnglish"). False: stop.
bool MvPrepareReanalyze(const MvMainWindowCommandState& state, const MvReanalyzeInput& input,
                        const MvMainWindowCommandHost& host, MvCreateAnimOptions& options);

MV_NAMESPACE_END
