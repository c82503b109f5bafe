#pragma once
// The mouse, wheel, keyboard and menu commands of the face graph canvas as a
// state machine over the layout model and the view: hit tests, the modes
// (idle, pan, rubber band, drag nodes, create link, workspace), edge
// auto-scroll, zoom, and the console lines every edit goes out as. The only
// thing it changes itself is the position of dragged nodes.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "runtime/core/MvName.h"
#include "ui/widgets/facegraph/MvFaceGraphCanvasFlags.h"
#include "ui/widgets/facegraph/MvFaceGraphCanvasHost.h"
#include "ui/widgets/facegraph/MvFaceGraphGeometry.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;
class MvFaceGraphLayoutModel;
class MvFaceGraphNode;
class MvFaceGraphView;
struct MvFaceGraphNodeConnector;

struct MvFaceGraphMouse
{
    int32_t x = 0;
    int32_t y = 0;
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    int32_t wheelRotation = 0;
    bool leftIsDown = false;
};

class MvFaceGraphInteraction
{
public:
    enum Mode : int32_t
    {
        Idle = 0,
        Pan = 1,
        RubberBand = 3,
        DragNodes = 4,
        CreateLink = 5,
        Workspace = 6
    };
    enum Hit : int32_t
    {
        HitNothing = 0,
        HitNode = 1,
        HitLinkedConnector = 2,
        HitLastConnector = 3
    };

    MvFaceGraphInteraction(MvFaceGraphLayoutModel& layout, MvFaceGraphView& view, MvFaceGraphCanvasHost& host,
                           MvFaceGraphCanvasFlags& flags);

    void SetCommands(MvCommandExecutor* commands) { m_commands = commands; }
    // Whether a line that did not succeed was refused as such (the engine's
    // Failure), rather than mistyped or broken; only a refused link says so.
    // Without one every unsuccessful line counts as refused.
    void SetRefusalCheck(std::function<bool()> check) { m_refused = std::move(check); }
    void SetWorkspace(MvFaceGraphWorkspaceInput* workspace) { m_workspace = workspace; }

    Hit HitTest(MvPoint pixel);
    MvPoint AutoScroll(MvPoint pixel, const MvRect& client);

    void OnLeftDown(const MvFaceGraphMouse& mouse);
    void OnMotion(const MvFaceGraphMouse& mouse);
    void OnLeftUp(const MvFaceGraphMouse& mouse);
    // Only a slider of the internal workspace answers a double click (it
    // zeroes); the canvas itself has none.
    void OnLeftDoubleClick(const MvFaceGraphMouse& mouse);
    void OnMiddleDown(const MvFaceGraphMouse& mouse);
    void OnMiddleUp(const MvFaceGraphMouse& mouse);
    void OnRightDown(const MvFaceGraphMouse& mouse);
    void OnRightUp(const MvFaceGraphMouse& mouse);
    void OnWheel(const MvFaceGraphMouse& mouse);
    void OnCaptureLost();
    void OnKey(int32_t key);
    // A tick of the edge timer: true when a synthetic motion at the last
    // mouse position is due (drags, rubber band, link creation).
    bool OnEdgeTimer() const;

    // Menu and accelerator commands; false for an id that is not the
    // canvas's own.
    bool OnCommand(int32_t id);
    void SelectNodesInRect(const MvRect& graph, bool add);
    void DeleteSelectedNodes();
    void DeleteHoveredLink();
    void EditSelectedLink();
    void AddNode(int32_t menuId);
    void SetMenuAtMouse(bool atMouse) { m_menuAtMouse = atMouse; }

    // Forgets a node about to go (hover, link creation ends).
    void ForgetNode(const MvFaceGraphNode* node);
    // The connectors were rebuilt: every kept connector pointer is stale.
    void ForgetConnectors();
    // Fits every node into the window (Ctrl+R, after a layout).
    void ZoomToFit();
    // The view moved by itself (a transition, a fit): the hover follows the
    // pointer, or goes when the pointer is not over the window, so no label
    // names a node that has moved away.
    void RehoverAfterViewChange();

    Mode GetMode() const { return m_mode; }
    MvFaceGraphNode* GetHoverNode() const { return m_hoverNode; }
    MvFaceGraphNodeConnector* GetHoverConnector() const { return m_hoverConnector; }
    MvFaceGraphNodeConnector* GetLinkStartConnector() const { return m_startConnector; }
    MvFaceGraphNodeConnector* GetLinkTargetConnector() const { return m_targetConnector; }
    // The band in graph units while one is drawn.
    std::optional<MvRect> GetRubberBand() const;
    MvPoint GetLastMouse() const { return m_lastMouse; }
    bool IsPreviewShown() const { return m_previewShown; }
    void HidePreview() { m_previewShown = false; }

private:
    bool Ready() const;
    void Send(const std::optional<MvString>& line);
    bool SendLine(const MvString& line);
    bool WorkspaceTakes(MvFaceGraphWorkspaceInput::MouseType type, const MvFaceGraphMouse& mouse);
    bool IsOnlySelected(const MvFaceGraphNode* node) const;
    void SelectSingle(const MvFaceGraphNode* node, const char* suffix = "");
    void SelectHoveredLink();
    void StartRubberBand(MvPoint pixel, bool clear);
    // One step of a node drag or a rubber band to the pointer at `at`.
    void FollowDrag(MvPoint at);
    void StartLink(MvFaceGraphNodeConnector* connector, MvFaceGraphNode* node);
    void ClearLinkCreation();
    void FinishLink();
    void ShowPreviewForHover();

    MvFaceGraphLayoutModel& m_layout;
    MvFaceGraphView& m_view;
    MvFaceGraphCanvasHost& m_host;
    MvFaceGraphCanvasFlags& m_flags;
    MvCommandExecutor* m_commands = nullptr;
    MvFaceGraphWorkspaceInput* m_workspace = nullptr;
    std::function<bool()> m_refused;

    Mode m_mode = Idle;
    MvFaceGraphNode* m_hoverNode = nullptr;
    MvFaceGraphNodeConnector* m_hoverConnector = nullptr;
    Hit m_lastHit = HitNothing;
    MvFaceGraphNodeConnector* m_startConnector = nullptr;
    MvFaceGraphNode* m_startNode = nullptr;
    MvFaceGraphNodeConnector* m_targetConnector = nullptr;
    MvFaceGraphNode* m_targetNode = nullptr;
    bool m_banding = false;
    MvPoint m_bandStart;
    MvPoint m_bandEnd;
    MvPoint m_lastMouse;
    bool m_axisLock = false;
    int32_t m_lockedAxis = 0;
    bool m_previewShown = false;
    bool m_menuAtMouse = false;
};

MV_NAMESPACE_END
