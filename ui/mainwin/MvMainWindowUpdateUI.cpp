/*
 * Decides how a menu item or tool button should look, from its id, a snapshot of the session and
 * whether a handler exists. It changes no control itself: the caller applies the returned
 * decision, and an unset enable or check means that property stays as it is. The set of handled
 * ids is separate from the rules, so the caller looks an id up and passes the answer in as
 * hasHandler.
 */
#include "ui/mainwin/MvMainWindowUpdateUI.h"

#include "ui/mainwin/MvMainWindowCommandIds.h"

MV_NAMESPACE_BEGIN

namespace Ids = MvMainWindowIds;

// A command given a handler in the frame must also be listed here, or the lookup reports it as
// unhandled and a caller relying on that greys it.
const std::set<int>& MvMainWindowHandledCommands()
{
    // The view-forwarding ids and the commands of the menus with a handler.
    static const std::set<int> handled = [] {
        // The lambda fills the set once, on the first call; after that it is read only. An id that
        // is both listed and inside a range below is stored once.
        std::set<int> ids = {Ids::kExit,
                             Ids::kNewActor,
                             Ids::kOpenActor,
                             Ids::kCloseActor,
                             Ids::kToolSave,
                             Ids::kSaveActor,
                             Ids::kSaveActorAs,
                             Ids::kImportXmlActor,
                             Ids::kExportXmlActor,
                             Ids::kPublish,
                             Ids::kExportFbxBones,
                             Ids::kExportFbxFullSkeleton,
                             Ids::kGlobalSearchAndReplace,
                             Ids::kToolUndo,
                             Ids::kUndo,
                             Ids::kToolRedo,
                             Ids::kRedo,
                             Ids::kSelectPreviousTab,
                             Ids::kToggleFullScreen,
                             Ids::kResetView,
                             Ids::kToggleCurveSelectPane,
                             Ids::kToggleFaceGraphSelectPane,
                             Ids::kAddViewport,
                             Ids::kRenameActor,
                             Ids::kNodeGroupManager,
                             Ids::kAnimationManager,
                             Ids::kCurveManager,
                             Ids::kAnalysisTake,
                             Ids::kExportTemplate,
                             Ids::kSyncToTemplate,
                             Ids::kMountAnimSet,
                             Ids::kUnmountAnimSet,
                             Ids::kImportAnimSet,
                             Ids::kExportAnimSet,
                             Ids::kEditDefaultBoneWeights,
                             Ids::kChangeRenderAsset,
                             Ids::kChangeDefaultAnalysisActor,
                             Ids::kPreviousFrame,
                             Ids::kNextFrame,
                             Ids::kTogglePlayback,
                             Ids::kChangeAnalysisActor,
                             Ids::kChangeAudio,
                             Ids::kRemoveAudio,
                             Ids::kCreateAnimation,
                             Ids::kReanalyze,
                             Ids::kOptions,
                             Ids::kAbout,
                             Ids::kHelpContents,
                             Ids::kCheckForUpdates,
                             Ids::kForums};
        // Both ranges include their last id, so the bounds must be real commands and the ids
        // between them belong to the range as well.
        for (int id = Ids::kFirstViewCommand; id <= Ids::kLastViewCommand; ++id)
            ids.insert(id);
        // The recent files' rows: the frame opens the file of each.
        for (int id = Ids::kFirstRecentFile; id <= Ids::kLastRecentFile; ++id)
            ids.insert(id);
        return ids;
    }();
    return handled;
}

bool MvIsMainWindowCommandHandled(int id)
{
    return MvMainWindowHandledCommands().count(id) != 0;
}

// The order of the tests matters: closing beats everything, the pane toggles come before the
// handler test, and the session rules apply only to handled ids.
MvUpdateUIDecision MvDecideUpdateUI(int id, const MvMainWindowUiState& state, bool hasHandler)
{
    // Starts with touch false and both options unset, so an early return changes nothing. During
    // closing this leaves the controls alone.
    MvUpdateUIDecision decision;
    if (state.closing)
        return decision;
    // Pane check marks follow the panes whatever the handler.
    if (id == Ids::kToggleCurveSelectPane || id == Ids::kToggleFaceGraphSelectPane)
    {
        // Tested ahead of the general handler rule, which sets no check mark. With a handler,
        // enable stays unset; without one, the item is greyed but still shows whether its pane is
        // visible.
        decision.touch = true;
        decision.check = id == Ids::kToggleCurveSelectPane ? state.curveSelectShown : state.faceGraphSelectShown;
        if (!hasHandler)
            decision.enable = false;
        return decision;
    }
    if (!hasHandler)
    {
        decision.touch = true;
        decision.enable = false;
        return decision;
    }
    // Compares id numbers, so a rule in the switch takes effect only for an id from kCloseActor to
    // kReanalyze. A new rule for an id outside that range would never be reached.
    if (id < Ids::kCloseActor || id > Ids::kReanalyze)
        return decision;
    const bool actor = state.actorLoaded;
    // An animation selection alone is not enough. With an actor loaded but nothing selected,
    // kCloseActor is enabled while kChangeAudio is greyed.
    const bool actorAndAnim = actor && state.animSelected;
    switch (id)
    {
    // The cases up to kExportAnimSet share one rule and need just an actor.
    case Ids::kCloseActor:
    case Ids::kGlobalSearchAndReplace:
    case Ids::kResetView:
    case Ids::kRenameActor:
    case Ids::kAnimationManager:
    case Ids::kCurveManager:
    case Ids::kSyncToTemplate:
    case Ids::kMountAnimSet:
    case Ids::kImportAnimSet:
    case Ids::kEditDefaultBoneWeights:
    case Ids::kChangeRenderAsset:
    case Ids::kChangeDefaultAnalysisActor:
    case Ids::kCreateAnimation:
    // The save and export commands check their own preconditions; these
    // match those checks.
    case Ids::kToolSave:
    case Ids::kSaveActor:
    case Ids::kSaveActorAs:
    case Ids::kExportMenu:
    case Ids::kExportXmlActor:
    case Ids::kPublish:
    case Ids::kExportTemplate:
    case Ids::kExportAnimSet: decision.enable = actor; break;
    // These need a selected animation as well as the actor.
    case Ids::kExportFbxBones:
    case Ids::kExportFbxFullSkeleton:
    case Ids::kAnalysisTake:
    case Ids::kChangeAnalysisActor:
    case Ids::kChangeAudio:
    case Ids::kRemoveAudio:
    case Ids::kReanalyze: decision.enable = actorAndAnim; break;
    // Undo and redo follow the command history alone and do not ask for an actor.
    case Ids::kUndo: decision.enable = state.canUndo; break;
    case Ids::kRedo: decision.enable = state.canRedo; break;
    // Both conditions are needed: a mounted set that is selected counts only while an actor is
    // loaded.
    case Ids::kUnmountAnimSet: decision.enable = actor && state.selectedGroupIsMountedSet; break;
    // Returns before touch is set, so a handled id without a rule, such as kToggleFullScreen,
    // keeps the state it has.
    default: return decision;
    }
    decision.touch = true;
    return decision;
}

MV_NAMESPACE_END
