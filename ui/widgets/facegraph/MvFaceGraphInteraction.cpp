/*
 * Turns mouse, key and menu events on the face graph canvas into view changes, node moves and
 * console lines. A button press runs a hit test and picks a mode, motion acts on that mode, and
 * the release finishes the action and returns to idle. Selections, new links and removals go out
 * as text through the command executor instead of being written to the graph here. In interactive
 * mode the workspace sees button and motion events first and can keep a whole left drag. Hovered
 * and link-end pointers live on between events, so the forget methods must run when nodes or
 * connectors go away.
 */
#include "ui/widgets/facegraph/MvFaceGraphInteraction.h"

#include <cmath>

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "session/MvCommandExecutor.h"
#include "ui/widgets/facegraph/MvFaceGraphCommands.h"
#include "ui/widgets/facegraph/MvFaceGraphLayoutModel.h"
#include "ui/widgets/facegraph/MvFaceGraphNodeTypeList.h"
#include "ui/widgets/facegraph/MvFaceGraphView.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr float kWheelFactor = 1.15f;
constexpr double kEdgeSpeed = 3.33;
// Width in pixels of the zone along each client edge where a drag pans the view; AutoScroll also
// divides by it to grade the speed.
constexpr int32_t kEdgeBand = 5;

// Grows the rectangle to the left and right only: x 100, width 80 widened by 14 becomes x 86,
// width 108, with y and height as they were.
MvRect Widened(const MvRect& r, int32_t by)
{
    return MvRect{r.x - by, r.y, r.width + 2 * by, r.height};
}

// Accepts null because HitTest passes on whatever the layout returns for the node hovered before,
// which may have no record.
void Unhighlight(MvFaceGraphNodeUserData* record)
{
    if (!record)
        return;
    for (auto& connector : record->inputs)
        connector->highlighted = false;
    for (auto& connector : record->outputs)
        connector->highlighted = false;
}

}  // namespace

MvFaceGraphInteraction::MvFaceGraphInteraction(MvFaceGraphLayoutModel& layout, MvFaceGraphView& view,
                                               MvFaceGraphCanvasHost& host, MvFaceGraphCanvasFlags& flags)
    : m_layout(layout), m_view(view), m_host(host), m_flags(flags)
{
}

// Handlers that read node records or convert positions ask this first and do little or nothing
// while the layout is invalid.
bool MvFaceGraphInteraction::Ready() const
{
    return m_layout.IsLayoutValid();
}

// Also returns false when no executor is set, so a caller can't tell that from a command that
// failed.
bool MvFaceGraphInteraction::SendLine(const MvString& line)
{
    return m_commands && m_commands->ExecuteCommand(line);
}

// An empty optional, which the builders return for a refused name, sends nothing. The result of
// the command is dropped; callers that need it use SendLine.
void MvFaceGraphInteraction::Send(const std::optional<MvString>& line)
{
    if (line)
        SendLine(*line);
}

// Returns true only if interactive mode is on and the workspace consumed the event; the caller
// then stops its own handling. Refresh flags are applied only in that case.
bool MvFaceGraphInteraction::WorkspaceTakes(MvFaceGraphWorkspaceInput::MouseType type, const MvFaceGraphMouse& mouse)
{
    if (!m_flags.interactiveMode || !m_workspace)
        return false;
    uint32_t refresh = 0;
    if (!m_workspace->OnMouse(type, MvPoint{mouse.x, mouse.y}, mouse.leftIsDown, refresh))
        return false;
    m_workspace->ApplyFlags(refresh);
    return true;
}

// Finds what lies under a pixel and records it in the hover fields, which the callers read
// straight afterwards. It also sets connector highlights, so it is more than a query.
MvFaceGraphInteraction::Hit MvFaceGraphInteraction::HitTest(MvPoint pixel)
{
    if (!m_layout.GetFaceGraph())
        return HitNothing;
    MvFaceGraphNode* previous = m_hoverNode;
    m_hoverNode = nullptr;
    Hit result = HitNothing;
    // Connectors are looked for in a strip beside the node body, so the quick reject below must
    // use a rectangle wider by one connector on each side.
    const int32_t strip = m_view.GraphToScreenSize(kMvConnectorWidth);
    for (uint32_t n = 0; n < m_layout.GetNumNodes(); ++n)
    {
        MvFaceGraphNode* node = m_layout.GetNode(n);
        MvFaceGraphNodeUserData* record = m_layout.Record(node);
        if (!record)
            continue;
        const MvRect own = m_view.GraphToScreenRect(record->Rect());
        if (!MvRectContains(Widened(own, strip), pixel.x, pixel.y))
            continue;
        if (MvRectContains(own, pixel.x, pixel.y))
        {
            m_hoverNode = node;
            result = HitNode;
            // The loop goes on after a hit, so where nodes overlap the one with the highest index
            // wins.
            continue;
        }
        MvFaceGraphConnectorList& side = pixel.x > MvRectRight(own) ? record->outputs : record->inputs;
        for (size_t i = 0; i < side.size(); ++i)
        {
            if (!MvRectContains(m_view.GraphToScreenRect(side[i]->rect), pixel.x, pixel.y))
                continue;
            m_hoverNode = node;
            m_hoverConnector = side[i].get();
            side[i]->highlighted = true;
            // The last connector of a side is told apart because a new link starts or ends there.
            // With three connectors, indexes 0 and 1 count as linked and index 2 as the last.
            result = i + 1 == side.size() ? HitLastConnector : HitLinkedConnector;
        }
    }
    if (previous && (previous != m_hoverNode || (result != m_lastHit && result != HitLinkedConnector)))
        Unhighlight(m_layout.Record(previous));
    // Motion that stays on the same node with the same kind of hit asks for no redraw.
    if (result != m_lastHit || previous != m_hoverNode)
        m_host.Repaint();
    m_lastHit = result;
    return result;
}

// Pans the view while a drag is near or beyond the client edge and returns the pan it applied, so
// that FollowDrag can add it to the node movement. A pointer outside the client is first moved
// back to the nearest edge.
MvPoint MvFaceGraphInteraction::AutoScroll(MvPoint p, const MvRect& client)
{
    const double speed = m_view.GetZoom() * kEdgeSpeed;
    const int32_t right = MvRectRight(client);
    const int32_t bottom = MvRectBottom(client);
    if (!MvRectContains(client, p.x, p.y))
    {
        p.x = p.x < client.x ? client.x : (p.x > right ? right : p.x);
        p.y = p.y < client.y ? client.y : (p.y > bottom ? bottom : p.y);
        m_host.WarpPointer(p.x, p.y);
    }
    // Speed falls linearly from the edge to zero at the inner end of the band, and the cast drops
    // the fraction. At zoom 1 the speed is 3.33: on the low edge the result is -3, two pixels in
    // it is -3.33 * 0.6, so -1, and five pixels in it is 0. The low edge is tested first and wins
    // if the bands overlap.
    auto pan = [speed](int32_t at, int32_t low, int32_t high) -> int32_t {
        if (at <= low + kEdgeBand)
            return static_cast<int32_t>(-speed * (1.0 - static_cast<double>(at - low) / kEdgeBand));
        if (at >= high - kEdgeBand)
            return static_cast<int32_t>(speed * (1.0 - static_cast<double>(high - at) / kEdgeBand));
        return 0;
    };
    const MvPoint delta{pan(p.x, client.x, right), pan(p.y, client.y, bottom)};
    m_view.Pan(delta.x, delta.y);
    return delta;
}

// Looks at the announced selection, not at the flags in the node records. Callers use it to avoid
// selecting again a node that is already the whole selection.
bool MvFaceGraphInteraction::IsOnlySelected(const MvFaceGraphNode* node) const
{
    const MvArray<MvName>& announced = m_layout.GetAnnouncedSelection();
    return node && announced.Length() == 1 && announced[0] == node->GetName();
}

void MvFaceGraphInteraction::SelectSingle(const MvFaceGraphNode* node, const char* suffix)
{
    if (node)
        Send(MvFaceGraphCommands::SelectNode(node->GetName(), suffix));
}

void MvFaceGraphInteraction::SelectHoveredLink()
{
    if (!m_hoverConnector || !m_hoverNode)
        return;
    MvFaceGraphNode* destination = nullptr;
    MvFaceGraphNode* source = nullptr;
    // Both ends start as null and are tested after the call, so a connector whose link can't be
    // found in the graph sends nothing.
    m_layout.GetFaceGraph()->FindLinkEnds(m_hoverConnector->otherNode, m_hoverNode->GetName(), destination, source);
    if (!destination || !source)
        return;
    if (m_layout.IsLinkSelected(m_hoverNode->GetName(), m_hoverConnector->otherNode))
        return;
    Send(MvFaceGraphCommands::SelectLink(m_hoverNode->GetName(), m_hoverConnector->otherNode));
}

// With clear set, the old selection is dropped at the press, before the band has caught any node;
// the clear line is skipped if nothing is selected.
void MvFaceGraphInteraction::StartRubberBand(MvPoint pixel, bool clear)
{
    if (clear && !m_layout.GetAnnouncedSelection().IsEmpty())
        SendLine(MvFaceGraphCommands::ClearNodeSelection());
    m_mode = RubberBand;
    m_banding = true;
    // The corners are kept in graph units, so the starting corner stays on the same spot of the
    // graph while AutoScroll pans the view.
    m_bandStart = m_bandEnd = m_view.ScreenToGraph(pixel);
    m_host.Repaint();
}

// Starts without a target, so a press and release with no motion between them creates no link:
// FinishLink needs both ends.
void MvFaceGraphInteraction::StartLink(MvFaceGraphNodeConnector* connector, MvFaceGraphNode* node)
{
    m_mode = CreateLink;
    m_startConnector = connector;
    m_startNode = node;
    m_targetConnector = nullptr;
    m_targetNode = nullptr;
}

// Leaves m_mode alone; callers that end the gesture change it themselves.
void MvFaceGraphInteraction::ClearLinkCreation()
{
    m_startConnector = nullptr;
    m_startNode = nullptr;
    m_targetConnector = nullptr;
    m_targetNode = nullptr;
}

// Takes the mouse capture and starts the edge timer before anything else can claim the press, then
// picks a mode from the modifier keys and the hit. OnLeftUp undoes the capture and the timer, even
// when the workspace took the press.
void MvFaceGraphInteraction::OnLeftDown(const MvFaceGraphMouse& mouse)
{
    m_host.TakeFocus();
    const MvPoint at{mouse.x, mouse.y};
    if (!Ready())
    {
        m_lastMouse = at;
        return;
    }
    m_host.StopTransition();
    if (!m_host.HasCapture())
    {
        m_host.CaptureMouse();
        if (!m_host.IsEdgeTimerRunning())
            m_host.StartEdgeTimer();
    }
    if (WorkspaceTakes(MvFaceGraphWorkspaceInput::LeftDown, mouse))
    {
        m_mode = Workspace;
        m_lastMouse = at;
        return;
    }
    const Hit hit = HitTest(at);
    MvFaceGraphNode* node = m_hoverNode;
    if (!mouse.ctrl && !mouse.shift)
    {
        switch (hit)
        {
            case HitNode:
                m_mode = DragNodes;
                // Pressing a node that is already selected leaves the selection alone, so a group
                // can be dragged by one of its members.
                if (!m_layout.IsNodeSelected(node) && !IsOnlySelected(node))
                    SelectSingle(node);
                break;
            case HitLinkedConnector:
                SelectHoveredLink();
                break;
            case HitLastConnector:
                if (!IsOnlySelected(node))
                    SelectSingle(node);
                StartLink(m_hoverConnector, node);
                break;
            case HitNothing:
                StartRubberBand(at, true);
                break;
        }
    }
    else if (mouse.ctrl && !mouse.shift)
    {
        if (hit == HitNothing)
            StartRubberBand(at, false);
        else if (hit == HitNode)
            SelectSingle(node, m_layout.IsNodeSelected(node) ? " -remove" : " -add");
    }
    else if (mouse.shift && !mouse.ctrl)
    {
        // Shift alone drags the current selection wherever the press lands, even on empty
        // background.
        m_mode = DragNodes;
    }
    else
    {
        if (hit == HitNode)
        {
            MvFaceGraphNodeUserData* record = m_layout.Record(node);
            const MvRect own = m_view.GraphToScreenRect(record->Rect());
            // With ctrl and shift, the half of the node body that was pressed chooses the side:
            // for x 100 and width 80, pixel 139 starts from the inputs and 140 from the outputs.
            // The link starts at the last connector of that side.
            MvFaceGraphConnectorList& side = at.x < own.x + own.width / 2 ? record->inputs : record->outputs;
            if (!side.empty())
                StartLink(side.back().get(), node);
        }
        else if (hit == HitNothing)
            StartRubberBand(at, false);
    }
    m_lastMouse = at;
}

// Applies one step of a node drag or rubber band. OnLeftUp calls it as well when the release point
// differs from the last motion.
void MvFaceGraphInteraction::FollowDrag(MvPoint at)
{
    const MvRect client = m_host.GetClientRect();
    if (m_mode == RubberBand)
    {
        AutoScroll(at, client);
        m_bandEnd = m_view.ScreenToGraph(at);
    }
    else
    {
        // Both points must be converted before AutoScroll pans, or they would be measured in
        // different views. The pan is then added to the move, so the nodes keep up with the
        // pointer while the view slides.
        const MvPoint cur = m_view.ScreenToGraph(at);
        const MvPoint prev = m_view.ScreenToGraph(m_lastMouse);
        const MvPoint s = AutoScroll(at, client);
        m_layout.MoveSelectedNodes(cur.x - prev.x + s.x, cur.y - prev.y + s.y);
    }
    m_host.Repaint();
}

void MvFaceGraphInteraction::OnMotion(const MvFaceGraphMouse& mouse)
{
    const MvPoint at{mouse.x, mouse.y};
    if (!Ready())
    {
        m_lastMouse = at;
        return;
    }
    if (m_flags.interactiveMode && m_workspace)
    {
        uint32_t refresh = 0;
        // The workspace hears of every motion in interactive mode, but its refresh flags count,
        // and the canvas stands back, only if it took the press.
        m_workspace->OnMouse(MvFaceGraphWorkspaceInput::Motion, at, mouse.leftIsDown, refresh);
        if (m_mode == Workspace)
        {
            m_workspace->ApplyFlags(refresh);
            m_lastMouse = at;
            return;
        }
    }
    const MvPoint cur = m_view.ScreenToGraph(at);
    const MvPoint prev = m_view.ScreenToGraph(m_lastMouse);
    // Previous minus current: the view moves against the pointer, so the graph appears to follow
    // it.
    MvPoint d{prev.x - cur.x, prev.y - cur.y};
    const MvRect client = m_host.GetClientRect();
    switch (m_mode)
    {
        case Pan:
            m_host.StopTransition();
            // The first clearly longer direction fixes the axis for the whole pan: 1 is
            // horizontal, 2 vertical. On a tie the method returns without updating m_lastMouse, so
            // distance adds up: (3,3) decides nothing, and if the next event makes it (5,4) the
            // axis is horizontal.
            if (m_axisLock && m_lockedAxis == 0)
            {
                if (std::abs(d.x) > std::abs(d.y))
                    m_lockedAxis = 1;
                else if (std::abs(d.x) < std::abs(d.y))
                    m_lockedAxis = 2;
                else
                    return;
            }
            if (m_axisLock && m_lockedAxis == 1)
                d.y = 0;
            if (m_axisLock && m_lockedAxis == 2)
                d.x = 0;
            m_view.Pan(d.x, d.y);
            m_host.Repaint();
            break;
        case RubberBand:
        case DragNodes:
            FollowDrag(at);
            break;
        case CreateLink:
            if (m_startConnector)
            {
                // Pan first, hit test second: scrolling moves the nodes under the pointer.
                AutoScroll(at, client);
                const Hit hit = HitTest(at);
                if (hit == HitLastConnector)
                {
                    // Only a connector on the opposite side can be the target, since a link joins
                    // an output to an input.
                    if (m_hoverConnector && m_hoverConnector->side != m_startConnector->side)
                    {
                        m_targetConnector = m_hoverConnector;
                        m_targetNode = m_hoverNode;
                    }
                }
                else if (hit == HitNode)
                {
                    // Dropping on a node body is enough: the last connector of the fitting side is
                    // chosen for the user.
                    m_targetNode = m_hoverNode;
                    MvFaceGraphNodeUserData* record = m_layout.Record(m_hoverNode);
                    MvFaceGraphConnectorList& side = m_startConnector->IsInput() ? record->outputs : record->inputs;
                    m_targetConnector = side.empty() ? nullptr : side.back().get();
                }
                else
                {
                    m_targetConnector = nullptr;
                    m_targetNode = nullptr;
                }
                m_host.Repaint();
            }
            break;
        default:
        {
            const Hit hit = HitTest(at);
            if (hit == HitLinkedConnector && !m_previewShown)
            {
                ShowPreviewForHover();
                m_host.Repaint();
            }
            else if (hit != HitLinkedConnector && m_previewShown)
            {
                m_previewShown = false;
                m_host.Repaint();
            }
            break;
        }
    }
    m_lastMouse = at;
}

// Sends the link if the drag ended with both ends known, and otherwise just forgets it.
void MvFaceGraphInteraction::FinishLink()
{
    if (!m_startConnector || !m_targetConnector || !m_startNode || !m_targetNode)
    {
        ClearLinkCreation();
        return;
    }
    // A link runs from an output to an input, whichever end the drag began at. Starting at an
    // input of B and ending on A therefore gives from A to B.
    const bool fromTarget = m_startConnector->IsInput();
    const MvName from = fromTarget ? m_targetNode->GetName() : m_startNode->GetName();
    const MvName to = fromTarget ? m_startNode->GetName() : m_targetNode->GetName();
    // The names are copied out above because this call clears the node pointers.
    ClearLinkCreation();
    const std::optional<MvString> line = MvFaceGraphCommands::Link(from, to);
    // A name refused by the builder is dropped silently. The message appears only when the send
    // fails, and m_refused, if set, can hold it back by returning false.
    if (line && !SendLine(*line) && (!m_refused || m_refused()))
        m_host.ShowMessage(MvString(MvFaceGraphCommands::kLinkFailedText), MvString(), false);
}

void MvFaceGraphInteraction::OnLeftUp(const MvFaceGraphMouse& mouse)
{
    const MvPoint at{mouse.x, mouse.y};
    // Comes before the layout check, so the capture and timer are released even if the layout
    // became invalid during the drag.
    if (m_host.HasCapture())
    {
        m_host.ReleaseMouse();
        m_host.StopEdgeTimer();
    }
    if (!Ready())
    {
        m_lastMouse = at;
        m_mode = Idle;
        return;
    }
    if (m_flags.interactiveMode && m_workspace)
    {
        uint32_t refresh = 0;
        const bool taken = m_workspace->OnMouse(MvFaceGraphWorkspaceInput::LeftUp, at, false, refresh);
        if (taken || m_mode == Workspace)
            m_workspace->ApplyFlags(refresh);
        if (m_mode == Workspace)
        {
            m_mode = Idle;
            m_lastMouse = at;
            return;
        }
    }
    // The toolkit can deliver the release of a quick drag before its last
    // motions (they then never come): the release point ends the drag.
    if ((m_mode == DragNodes || m_mode == RubberBand) && (at.x != m_lastMouse.x || at.y != m_lastMouse.y))
        FollowDrag(at);
    if (m_mode == RubberBand)
    {
        const MvRect band = MvRectFromCorners(m_bandStart, m_bandEnd);
        // The modifiers held at the release count here, not those at the press: ctrl with shift
        // zooms to the band, ctrl alone toggles, the rest select.
        if (mouse.ctrl && mouse.shift)
            m_view.ZoomToGraphRect(band, m_host.GetClientRect());
        else
            SelectNodesInRect(band, mouse.ctrl && !mouse.shift);
        m_banding = false;
        m_host.Repaint();
    }
    else if (m_mode == CreateLink)
        FinishLink();
    if (m_mode != Idle)
        m_host.Repaint();
    m_mode = Idle;
    m_lastMouse = at;
}

void MvFaceGraphInteraction::OnLeftDoubleClick(const MvFaceGraphMouse& mouse)
{
    if (!Ready() || !m_flags.interactiveMode || !m_workspace)
        return;
    // The slider zeroes without taking the mouse: its flags count anyway.
    uint32_t refresh = 0;
    m_workspace->OnMouse(MvFaceGraphWorkspaceInput::LeftDoubleClick, MvPoint{mouse.x, mouse.y}, mouse.leftIsDown,
                         refresh);
    if (refresh)
        m_workspace->ApplyFlags(refresh);
}

void MvFaceGraphInteraction::OnMiddleDown(const MvFaceGraphMouse& mouse)
{
    m_host.TakeFocus();
    if (!Ready())
        return;
    m_host.StopTransition();
    if (WorkspaceTakes(MvFaceGraphWorkspaceInput::MiddleDown, mouse))
        return;
    if (!m_host.HasCapture())
        m_host.CaptureMouse();
    // Without shift the pan is free; with shift alone it is locked to an axis that the first
    // motion chooses. Shift with ctrl or alt starts no pan.
    if (!mouse.shift)
    {
        m_mode = Pan;
        m_axisLock = false;
    }
    else if (!mouse.ctrl && !mouse.alt)
    {
        m_mode = Pan;
        m_axisLock = true;
        m_lockedAxis = 0;
    }
    m_lastMouse = MvPoint{mouse.x, mouse.y};
}

void MvFaceGraphInteraction::OnMiddleUp(const MvFaceGraphMouse& mouse)
{
    m_host.TakeFocus();
    if (!Ready())
        return;
    m_host.StopTransition();
    if (WorkspaceTakes(MvFaceGraphWorkspaceInput::MiddleUp, mouse))
        return;
    if (m_host.HasCapture())
        m_host.ReleaseMouse();
    m_mode = Idle;
    m_axisLock = false;
    m_lockedAxis = 0;
}

void MvFaceGraphInteraction::OnRightDown(const MvFaceGraphMouse& mouse)
{
    m_host.TakeFocus();
    if (!Ready())
        return;
    m_host.StopTransition();
    if (WorkspaceTakes(MvFaceGraphWorkspaceInput::RightDown, mouse))
        return;
    m_lastMouse = MvPoint{mouse.x, mouse.y};
    const Hit hit = HitTest(m_lastMouse);
    // Selects an unselected node before its menu opens on release, while a node within a group
    // keeps the group selected.
    if (hit == HitNode && !m_layout.IsNodeSelected(m_hoverNode))
        SelectSingle(m_hoverNode);
    else if (hit == HitLinkedConnector)
        SelectHoveredLink();
}

void MvFaceGraphInteraction::OnRightUp(const MvFaceGraphMouse& mouse)
{
    m_host.TakeFocus();
    if (!Ready())
        return;
    m_host.StopTransition();
    if (WorkspaceTakes(MvFaceGraphWorkspaceInput::RightUp, mouse))
        return;
    m_lastMouse = MvPoint{mouse.x, mouse.y};
    switch (HitTest(m_lastMouse))
    {
        case HitNode:
            m_host.ShowMenu(MvFaceGraphMenus::NodeMenu(), m_lastMouse);
            break;
        case HitLinkedConnector:
            m_host.ShowMenu(MvFaceGraphMenus::LinkMenu(), m_lastMouse);
            break;
        case HitLastConnector:
            break;
        case HitNothing:
            // Tells AddNode to place the new node where the menu was opened instead of in the
            // middle of the view.
            m_menuAtMouse = true;
            m_host.ShowMenu(MvFaceGraphMenus::BackgroundMenu(m_flags), m_lastMouse);
            break;
    }
}

void MvFaceGraphInteraction::OnWheel(const MvFaceGraphMouse& mouse)
{
    if (!Ready())
        return;
    m_host.StopTransition();
    const MvRect client = m_host.GetClientRect();
    const MvPoint centre{client.x + client.width / 2, client.y + client.height / 2};
    // Zooms about the centre of the client area, not the pointer. Only the sign of the rotation
    // matters, and zero counts as positive.
    m_view.ZoomAt(centre, kWheelFactor, mouse.wheelRotation >= 0 ? 1 : -1, client);
    m_host.Repaint();
}

// Drops any gesture in progress without finishing it: no link is made and no band selection is
// sent. The capture is already gone, so only the timer is stopped.
void MvFaceGraphInteraction::OnCaptureLost()
{
    m_mode = Idle;
    m_axisLock = false;
    m_lockedAxis = 0;
    m_banding = false;
    ClearLinkCreation();
    m_host.StopEdgeTimer();
    m_host.Repaint();
}

void MvFaceGraphInteraction::OnKey(int32_t key)
{
    if (!m_flags.interactiveMode || !m_workspace)
        return;
    uint32_t refresh = 0;
    m_workspace->OnKey(key, refresh);
    m_workspace->ApplyFlags(refresh);
}

// Only answers whether the current gesture is one that scrolls at the edges; it moves nothing
// itself.
bool MvFaceGraphInteraction::OnEdgeTimer() const
{
    return m_mode == DragNodes || m_mode == RubberBand || m_mode == CreateLink;
}

std::optional<MvRect> MvFaceGraphInteraction::GetRubberBand() const
{
    if (m_mode != RubberBand || !m_banding)
        return std::nullopt;
    return MvRectFromCorners(m_bandStart, m_bandEnd);
}

// Sends one line that names the complete new selection, not just the changes.
void MvFaceGraphInteraction::SelectNodesInRect(const MvRect& graph, bool add)
{
    std::vector<MvName> names;
    for (uint32_t n = 0; n < m_layout.GetNumNodes(); ++n)
    {
        const MvFaceGraphNode* node = m_layout.GetNode(n);
        const MvFaceGraphNodeUserData* record = m_layout.Record(node);
        if (!record)
            continue;
        const bool caught = MvRectsIntersect(record->Rect(), graph);
        // With add set, caught nodes toggle and the others keep their state: if A and B are
        // selected and the band touches B and C, the result is A and C.
        if ((caught && !(add && record->selected)) || (!caught && record->selected))
            names.push_back(node->GetName());
    }
    if (!names.empty())
        Send(MvFaceGraphCommands::SelectNodes(names));
    else if (!m_layout.GetAnnouncedSelection().IsEmpty())
        SendLine(MvFaceGraphCommands::ClearNodeSelection());
}

void MvFaceGraphInteraction::DeleteSelectedNodes()
{
    if (!Ready())
        return;
    // Names are gathered before anything is sent, because a removal can change the node list this
    // loop walks by index.
    std::vector<MvName> names;
    for (uint32_t n = 0; n < m_layout.GetNumNodes(); ++n)
        if (m_layout.IsNodeSelected(m_layout.GetNode(n)))
            names.push_back(m_layout.GetNode(n)->GetName());
    for (const MvString& line : MvFaceGraphCommands::RemoveNodes(names))
        SendLine(line);
}

void MvFaceGraphInteraction::DeleteHoveredLink()
{
    // A connector without a partner has no link to remove. The hover fields come from the latest
    // hit test, for example the one that opened the link menu.
    if (!Ready() || !m_hoverConnector || !m_hoverConnector->partner || !m_hoverNode)
        return;
    MvFaceGraphNode* destination = nullptr;
    MvFaceGraphNode* source = nullptr;
    m_layout.GetFaceGraph()->FindLinkEnds(m_hoverNode->GetName(), m_hoverConnector->otherNode, destination, source);
    if (destination && source)
        Send(MvFaceGraphCommands::Unlink(source->GetName(), destination->GetName()));
}

void MvFaceGraphInteraction::EditSelectedLink()
{
    const MvName& a = m_layout.GetSelectedLinkFirst();
    const MvName& b = m_layout.GetSelectedLinkSecond();
    // A default name in either place means that no link is selected.
    if (!Ready() || a == MvName() || b == MvName())
        return;
    MvFaceGraphNode* destination = nullptr;
    MvFaceGraphNode* source = nullptr;
    m_layout.GetFaceGraph()->FindLinkEnds(a, b, destination, source);
    if (!destination || !source)
        return;
    m_host.EditLink(destination->GetName(), source->GetName());
    m_host.Repaint();
}

void MvFaceGraphInteraction::AddNode(int32_t menuId)
{
    const MvFaceGraphNodeType* type = MvFaceGraphNodeTypeList::FromMenuId(menuId);
    if (!Ready() || !type)
        return;
    const MvRect& view = m_view.GetViewRect();
    // The centre of the visible part in graph units, with the fraction cut off: x 0 and width 100
    // give a right edge of 99 and a centre of 49.
    MvPoint at{static_cast<int32_t>((view.x + MvRectRight(view)) * 0.5),
               static_cast<int32_t>((view.y + MvRectBottom(view)) * 0.5)};
    if (m_menuAtMouse)
    {
        at = m_view.ScreenToGraph(m_lastMouse);
        // Cleared before the name is asked for, so cancelling the dialog uses up the position too.
        m_menuAtMouse = false;
    }
    MvString name;
    if (!m_host.AskNewNodeName(name))
        return;
    const MvString caption("Invalid Node Name");
    if (name.IsEmpty())
    {
        m_host.ShowMessage(MvString("Please enter a name for the new node."), caption, true);
        return;
    }
    // AddNode in the commands would refuse such a name without a word; testing here lets the user
    // be told why.
    if (!MvFaceGraphCommands::IsSafeNodeName(name))
    {
        m_host.ShowMessage(MvString("A node name cannot hold double quotes, vertical bars, semicolons or control "
                                    "characters."),
                           caption, true);
        return;
    }
    if (m_layout.GetFaceGraph()->FindNode(MvName(name)))
    {
        MvString text("A node named ");
        text += name;
        text += " already exists.";
        m_host.ShowMessage(text, caption, true);
        return;
    }
    const std::optional<MvString> line =
        MvFaceGraphCommands::AddNode(MvString(type->className.c_str()), name, at.x, at.y);
    // The new node is selected only if the command that adds it succeeded.
    if (line && SendLine(*line))
        Send(MvFaceGraphCommands::SelectNode(MvName(name)));
}

// True means the id belongs to this canvas, even if the action then found nothing to do; false
// leaves the id to the caller.
bool MvFaceGraphInteraction::OnCommand(int32_t id)
{
    switch (id)
    {
        case kMvFgResetView:
            ZoomToFit();
            return true;
        case kMvFgDeleteNode:
            DeleteSelectedNodes();
            return true;
        case kMvFgDeleteLink:
            DeleteHoveredLink();
            return true;
        case kMvFgEditLinkProperties:
            EditSelectedLink();
            return true;
        case kMvFgInteractiveMode:
            m_flags.interactiveMode = !m_flags.interactiveMode;
            if (m_flags.interactiveMode)
                m_host.InteractiveModeTurnedOn();
            m_host.Repaint();
            return true;
        case kMvFgBezierLinks:
            m_flags.bezierLinks = !m_flags.bezierLinks;
            m_host.Repaint();
            return true;
        case kMvFgAnimatedTransitions:
            m_flags.animatedTransitions = !m_flags.animatedTransitions;
            return true;
        case kMvFgOnlySelectedLinks:
            m_flags.drawOnlySelectedNodeLinks = !m_flags.drawOnlySelectedNodeLinks;
            m_host.Repaint();
            return true;
        case kMvFgAutoFind:
            m_flags.autoFindSelectedNodes = !m_flags.autoFindSelectedNodes;
            return true;
        case kMvFgRelayout:
            SendLine(MvFaceGraphCommands::Relayout());
            return true;
        case kMvFgOptions:
            m_host.OpenOptions();
            return true;
        default:
            if (id >= kMvFirstAddNodeId && id <= kMvLastAddNodeId)
            {
                AddNode(id);
                return true;
            }
            return false;
    }
}

void MvFaceGraphInteraction::ZoomToFit()
{
    if (!Ready())
        return;
    const MvRect client = m_host.GetClientRect();
    if (client.width <= 0 || client.height <= 0)
        return;
    MvRect bounds;
    // With no bounds to fit the zoom stays as it is, but hover is still refreshed.
    if (m_layout.GetBounds(false, bounds))
        m_view.ZoomToFit(bounds, client);
    RehoverAfterViewChange();
    m_host.Repaint();
}

void MvFaceGraphInteraction::RehoverAfterViewChange()
{
    // During a gesture the hover fields are left alone; outside one, a changed view can put
    // another node under a still pointer.
    if (m_mode != Idle || !m_layout.GetFaceGraph())
        return;
    // The plot was sized for the old zoom; the next motion builds it again.
    if (m_previewShown)
    {
        m_previewShown = false;
        m_host.Repaint();
    }
    MvPoint at;
    if (m_host.GetPointerInClient(at))
    {
        m_lastMouse = at;
        HitTest(at);
        return;
    }
    // The pointer is outside the canvas, so no hit test will replace the old hover and its
    // highlight must be removed by hand.
    if (!m_hoverNode)
        return;
    Unhighlight(m_layout.Record(m_hoverNode));
    m_hoverNode = nullptr;
    m_hoverConnector = nullptr;
    m_lastHit = HitNothing;
    m_host.Repaint();
}

// Gathers the link function, value ranges and titles for the plot. The flag is set only if the
// host built it, so after a failure the next motion over the connector tries again.
void MvFaceGraphInteraction::ShowPreviewForHover()
{
    if (!m_hoverConnector || !m_hoverConnector->partner || !m_hoverNode)
        return;
    MvFaceGraph* graph = m_layout.GetFaceGraph();
    MvFaceGraphNode* other = graph->FindNode(m_hoverConnector->otherNode);
    if (!other)
        return;
    // An input connector belongs to the destination of its link and an output connector to the
    // source, so the side decides which role the hovered node plays.
    MvFaceGraphNode* destination = m_hoverConnector->IsInput() ? m_hoverNode : other;
    MvFaceGraphNode* source = m_hoverConnector->IsInput() ? other : m_hoverNode;
    MvFaceGraphNodeLink link;
    if (!graph->GetLink(destination->GetName(), source->GetName(), link))
        return;
    const MvFaceGraphNodeUserData* record = m_layout.Record(m_hoverNode);
    MvFaceGraphLinkPreviewRequest request;
    request.type = link.GetLinkFnType();
    const MvArray<float>& params = link.GetFunctionParameters();
    // At most four parameters are copied; further ones are ignored.
    request.parameterCount = params.Length() < 4 ? params.Length() : 4;
    for (uint32_t i = 0; i < request.parameterCount; ++i)
        request.parameters[i] = params[i];
    request.width = m_view.GraphToScreenSize(record->width);
    // 72 equals the header and footer heights together (48 + 24), so a node 138 units high leaves
    // 66 for the plot.
    request.height = m_view.GraphToScreenSize(record->height - 72);
    request.xMin = source->GetMin();
    request.xMax = source->GetMax();
    request.yMin = destination->GetMin();
    request.yMax = destination->GetMax();
    request.xTitle = source->GetNameAsString();
    request.yTitle = destination->GetNameAsString();
    if (request.width > 0 && request.height > 0 && m_host.BuildLinkPreview(request))
        m_previewShown = true;
}

// Only compares the pointer and never reads through it. Connector pointers are dropped whichever
// node goes.
void MvFaceGraphInteraction::ForgetNode(const MvFaceGraphNode* node)
{
    if (!node)
        return;
    if (m_hoverNode == node)
    {
        m_hoverNode = nullptr;
        m_hoverConnector = nullptr;
    }
    if (m_startNode == node || m_targetNode == node)
        ClearLinkCreation();
    ForgetConnectors();
}

// The connector fields are plain pointers into lists held by the node records, so they must be
// cleared when those lists are rebuilt.
void MvFaceGraphInteraction::ForgetConnectors()
{
    m_hoverConnector = nullptr;
    m_previewShown = false;
    // A link drag can't go on without its starting connector; node drags and rubber bands use none
    // and continue.
    if (m_mode == CreateLink)
        m_mode = Idle;
    ClearLinkCreation();
}

MV_NAMESPACE_END
