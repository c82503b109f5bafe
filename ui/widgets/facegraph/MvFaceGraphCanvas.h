#pragma once
// The face graph canvas without its window: it follows the session through
// the widget notifications and the workspace manager, keeps the layout,
// view, switches, interaction and transition, runs the automatic layout,
// zoom to fit and auto-find, exchanges positions and view with the actor
// file and reads and writes its six settings. The window paints its state
// and forwards events to it.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "session/MvTickClock.h"
#include "ui/widgets/facegraph/MvFaceGraphCanvasFlags.h"
#include "ui/widgets/facegraph/MvFaceGraphCanvasHost.h"
#include "ui/widgets/facegraph/MvFaceGraphInteraction.h"
#include "ui/widgets/facegraph/MvFaceGraphLayoutModel.h"
#include "ui/widgets/facegraph/MvFaceGraphTransition.h"
#include "ui/widgets/facegraph/MvFaceGraphView.h"
#include "ui/widgets/framework/MvWidget.h"
#include "workspace/MvWorkspaceContainer.h"

class wxConfigBase;

MV_NAMESPACE_BEGIN

class MvAnimController;
class MvWorkspace;

inline constexpr const char* kMvFaceGraphWorkspaceName = "[FaceGraphWorkspace]";
inline constexpr const char* kMvLayoutProgressText = "Calculating Face Graph layout...";

class MvFaceGraphCanvas : public MvWidget, public MvWorkspaceContainer, private MvFaceGraphCanvasHost
{
public:
    MvFaceGraphCanvas(MvWidgetMediator* mediator, MvFaceGraphCanvasWindow& window,
                      const MvTickClock& clock = MvTickClock::Steady());
    ~MvFaceGraphCanvas() override;

    void SetCommands(MvCommandExecutor* commands) { m_interaction.SetCommands(commands); }
    void SetAnimController(MvAnimController* controller);
    void SetWorkspaceInput(MvFaceGraphWorkspaceInput* input) { m_interaction.SetWorkspace(input); }
    // Where new records take their positions from and where moved ones
    // are written back (the session's position list in the studio).
    void SetPositionSource(MvFaceGraphLayoutModel::PositionSource source);
    void SetPositionSink(std::function<void(const MvString&, int32_t, int32_t)> sink) { m_sink = std::move(sink); }
    // The layout library's absolute path (the program folder's by default).
    void SetLayoutPluginPath(std::string path) { m_pluginPath = std::move(path); }

    MvFaceGraphLayoutModel& GetLayout() { return m_layout; }
    MvFaceGraphView& GetView() { return m_view; }
    MvFaceGraphCanvasFlags& GetFlags() { return m_flags; }
    MvFaceGraphInteraction& GetInteraction() { return m_interaction; }
    MvFaceGraphTransition& GetTransition() { return m_transition; }
    MvWorkspace& GetInternalWorkspace() { return *m_workspace; }
    bool IsWorkspaceStale() const { return m_stale; }
    bool HasFocus() const { return m_hasFocus; }
    void SetHasFocus(bool focus);

    void DoLayout();
    void ZoomToFit() { m_interaction.ZoomToFit(); }
    void PanToSelection();
    // A transition timer tick.
    void OnTransitionTick();
    void StopTransition() override;
    void OnSize(int32_t width, int32_t height) { m_view.OnSize(width, height); }
    // The end of a drag: the moved nodes' positions go to the session.
    void StorePositions();

    // Interactive mode: every slider into its node's footer (as fractions
    // of the client), hidden where the node is off screen or the footer is
    // under 6 pixels high; then the workspace gets the client rectangle.
    void PlaceSliders(const MvRect& client);
    void AddNodeSlider(MvFaceGraphNode* node);
    void RemoveNodeSlider(MvFaceGraphNode* node);
    void UpdateInternalWorkspace();

    // The six /FaceGraphWidget/ keys.
    void SerializeSettings(wxConfigBase& settings, bool loading);

    // Session notifications.
    void OnAppStartup(MvNotificationSender sender) override;
    void OnAppShutdown(MvNotificationSender sender) override;
    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnAnimChanged(MvNotificationSender sender, const MvName& group, MvAnim* anim) override;
    void OnLayoutFaceGraph(MvNotificationSender sender) override;
    void OnZoomToFitFaceGraph(MvNotificationSender sender) override;
    void OnAddFaceGraphNode(MvNotificationSender sender, MvFaceGraphNode* node) override;
    void OnPreRemoveFaceGraphNode(MvNotificationSender sender, MvFaceGraphNode* node) override;
    void OnFaceGraphNodeSelChanged(MvNotificationSender sender, const MvArray<MvName>& nodes,
                                   bool bringIntoView) override;
    void OnLinkSelChanged(MvNotificationSender sender, const MvName& node1, const MvName& node2) override;
    void OnRefresh(MvNotificationSender sender) override;
    void OnTimeChanged(MvNotificationSender sender, float time, bool shouldEval) override;
    void OnSerializeConfig(MvNotificationSender sender, MvConfig* config, bool loading) override;
    void OnSerializeFaceGraphSettings(MvNotificationSender sender, bool getting,
                                      MvArray<MvFaceGraphNodePosition>& positions, int32_t& left, int32_t& top,
                                      int32_t& right, int32_t& bottom, float& zoom) override;

    // Workspace manager notifications.
    void OnWorkspaceAdded(const MvName&) override {}
    void OnWorkspacePreRemove(const MvName&) override {}
    void OnWorkspacePostRemove(const MvName&) override {}
    void OnWorkspaceRenamed(const MvName&, const MvName&) override {}
    void OnWorkspaceModified(const MvName&, bool) override {}
    void OnWorkspaceValuesChanged() override;
    void OnWorkspaceUpdate() override {}
    void OnWorkspaceModeChanged(int32_t mode) override;
    void OnWorkspaceOptionsChanged(bool autoKey, bool autoSelectCurves) override;
    void OnWorkspacesCleared() override {}

private:
    // The interaction's host: the window's, but transitions and the
    // interactive-mode switch are the canvas's own.
    MvRect GetClientRect() const override { return m_window.GetClientRect(); }
    void Repaint() override { m_window.Repaint(); }
    void TakeFocus() override { m_window.TakeFocus(); }
    bool HasCapture() const override { return m_window.HasCapture(); }
    void CaptureMouse() override { m_window.CaptureMouse(); }
    void ReleaseMouse() override { m_window.ReleaseMouse(); }
    bool IsEdgeTimerRunning() const override { return m_window.IsEdgeTimerRunning(); }
    void StartEdgeTimer() override { m_window.StartEdgeTimer(); }
    void StopEdgeTimer() override { m_window.StopEdgeTimer(); }
    void WarpPointer(int32_t x, int32_t y) override { m_window.WarpPointer(x, y); }
    bool GetPointerInClient(MvPoint& at) const override { return m_window.GetPointerInClient(at); }
    void ShowMessage(const MvString& text, const MvString& caption, bool warning) override
    {
        m_window.ShowMessage(text, caption, warning);
    }
    bool AskNewNodeName(MvString& name) override { return m_window.AskNewNodeName(name); }
    void ShowMenu(const MvFaceGraphMenu& menu, MvPoint at) override { m_window.ShowMenu(menu, at); }
    void EditLink(const MvName& destination, const MvName& source) override { m_window.EditLink(destination, source); }
    void OpenOptions() override { m_window.OpenOptions(); }
    void ShowHelp() override { m_window.ShowHelp(); }
    bool BuildLinkPreview(const MvFaceGraphLinkPreviewRequest& request) override
    {
        return m_window.BuildLinkPreview(request);
    }
    void InteractiveModeTurnedOn() override;

    void RebuildAndForget();
    bool IsSliderless(const MvFaceGraphNode* node) const;

    MvFaceGraphCanvasWindow& m_window;
    MvFaceGraphLayoutModel m_layout;
    MvFaceGraphView m_view;
    MvFaceGraphCanvasFlags m_flags;
    MvFaceGraphInteraction m_interaction;
    MvFaceGraphTransition m_transition;
    MvWorkspace* m_workspace = nullptr;
    MvActor* m_actor = nullptr;
    MvAnim* m_anim = nullptr;
    float m_time = 0.0f;
    bool m_stale = false;
    bool m_hasFocus = false;
    std::string m_pluginPath;
    std::function<void(const MvString&, int32_t, int32_t)> m_sink;
    // Nodes announced since the last refresh: the add-node command stores
    // their place only after the announcement.
    std::vector<const MvFaceGraphNode*> m_newNodes;
    void ReloadNewPositions();
};

MV_NAMESPACE_END
