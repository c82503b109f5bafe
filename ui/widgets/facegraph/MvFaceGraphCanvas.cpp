/*
 * Keeps the face graph's layout, view and slider workspace in step with the session. Notifications
 * arrive as On... calls; those that alter the graph update the layout model first, then make the
 * interaction drop what it held, then ask the window to repaint. The internal workspace is fed
 * directly while interactive mode is on. While it is off, most changes only set m_stale, and
 * UpdateInternalWorkspace later catches up in one pass from the remembered actor, animation and
 * time. Positions flow in through the layout's position source and out through m_sink.
 */
#include "ui/widgets/facegraph/MvFaceGraphCanvas.h"

#include <wx/confbase.h>

#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "ui/widgets/facegraph/MvFaceGraphNodeTypeList.h"
#include "ui/widgets/facegraph/MvGraphLayoutPlugin.h"
#include "ui/widgets/framework/MvConfig.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

// One row ties a config key to a flag through a member pointer, so loading and saving run over the
// same table and cannot drift apart.
struct SettingKey
{
    const char* key;
    bool MvFaceGraphCanvasFlags::*flag;
    // Used on loading when the key is absent. With no keys stored, interactive mode therefore ends
    // up on through the DrawSliders row, although a fresh MvFaceGraphCanvasFlags has it off.
    bool fallback;
};

// Interactive mode is stored twice; reading takes DrawSliders last, so it
// decides.
const SettingKey kSettings[] = {
    {"/FaceGraphWidget/DrawNodeValues", &MvFaceGraphCanvasFlags::interactiveMode, false},
    {"/FaceGraphWidget/DrawCurveLinks", &MvFaceGraphCanvasFlags::bezierLinks, true},
    {"/FaceGraphWidget/AnimateTransitions", &MvFaceGraphCanvasFlags::animatedTransitions, true},
    {"/FaceGraphWidget/DrawSliders", &MvFaceGraphCanvasFlags::interactiveMode, true},
    {"/FaceGraphWidget/DrawOnlySelectedLinks", &MvFaceGraphCanvasFlags::drawOnlySelectedNodeLinks, false},
    {"/FaceGraphWidget/AutoPanToSelectedNodes", &MvFaceGraphCanvasFlags::autoFindSelectedNodes, true},
};

}  // namespace

// m_interaction is built from m_layout, m_view and m_flags, so those must stay declared before it
// in the class: members are initialised in declaration order, not in the order of this list.
MvFaceGraphCanvas::MvFaceGraphCanvas(MvWidgetMediator* mediator, MvFaceGraphCanvasWindow& window,
                                     const MvTickClock& clock)
    : MvWidget(mediator),
      m_window(window),
      m_interaction(m_layout, m_view, *this, m_flags),
      m_transition(clock),
      m_pluginPath(MvGraphLayoutPluginPath())
{
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    manager.AddContainer(this);
    m_workspace = &manager.CreateInternalWorkspace(MvName(kMvFaceGraphWorkspaceName));
    // A canvas made after the start-up broadcast still offers the types.
    if (MvFaceGraphNodeTypeList::Get().empty())
        MvFaceGraphNodeTypeList::BuildFromConsoleVariable();
}

// Takes the canvas off the manager's container list, matching AddContainer in the constructor, so
// that the manager keeps no pointer to a destroyed canvas.
MvFaceGraphCanvas::~MvFaceGraphCanvas()
{
    m_transition.Stop();
    MvWorkspaceManager::Get().RemoveContainer(this);
}

void MvFaceGraphCanvas::SetAnimController(MvAnimController* controller)
{
    m_workspace->SetAnimController(controller);
}

void MvFaceGraphCanvas::SetPositionSource(MvFaceGraphLayoutModel::PositionSource source)
{
    m_layout.SetPositionSource(std::move(source));
}

void MvFaceGraphCanvas::SetHasFocus(bool focus)
{
    m_hasFocus = focus;
    m_window.Repaint();
}

// Compares the exact class, so a type derived from one of these two would still get a slider. The
// node must not be null; AddNodeSlider checks that before calling.
bool MvFaceGraphCanvas::IsSliderless(const MvFaceGraphNode* node) const
{
    const MvClass* type = node->GetClassDesc();
    return type == MvCurrentTimeNode::StaticClass() || type == MvDeltaNode::StaticClass();
}

// The two calls belong together: after a rebuild the interaction must not go on using connectors
// it remembered from the previous layout.
void MvFaceGraphCanvas::RebuildAndForget()
{
    m_layout.RebuildLayout();
    m_interaction.ForgetConnectors();
}

// Does nothing without a sink or a graph. Sends the position of every node that GetPositions
// reports, not just of those that moved.
void MvFaceGraphCanvas::StorePositions()
{
    if (!m_sink || !m_layout.GetFaceGraph())
        return;
    MvArray<MvFaceGraphNodePosition> positions;
    m_layout.GetPositions(positions);
    for (const MvFaceGraphNodePosition& position : positions)
        m_sink(position.name, position.x, position.y);
}

void MvFaceGraphCanvas::DoLayout()
{
    MvFaceGraph* graph = m_layout.GetFaceGraph();
    if (!graph)
        return;
    m_window.BeginLayoutProgress();
    std::string error;
    const MvGraphLayoutResult result = MvRunGraphLayoutPlugin(m_pluginPath, graph, error);
    // A failed run is reported on the console and does not end the function: the progress display
    // must still be closed and the connectors placed. Positions reach the session only after a
    // successful run.
    if (result != MvGraphLayoutResult::Done)
        MvConsolePrintText(MvConsoleLevel::Warning, MvString(MvGraphLayoutUnavailableText(result, error).c_str()));
    m_window.EndLayoutProgress();
    m_layout.PlaceConnectors();
    if (result == MvGraphLayoutResult::Done)
        StorePositions();
    m_window.Repaint();
}

void MvFaceGraphCanvas::PanToSelection()
{
    // Bounds are not taken from an invalid layout; the call then just repaints and the view does
    // not pan.
    if (!m_layout.IsLayoutValid())
    {
        m_window.Repaint();
        return;
    }
    MvRect bounds;
    uint32_t count = 0;
    if (m_layout.GetBounds(true, bounds, &count))
    {
        const bool animate = m_flags.animatedTransitions && m_window.IsShownOnScreen();
        m_transition.PanTo(bounds, count, m_view, m_window.GetClientRect(), animate);
        // PanTo may finish without an animation, for instance when animate is false, so the timer
        // starts only if a transition is really under way.
        if (m_transition.IsRunning())
            m_window.StartTransitionTimer();
        m_interaction.RehoverAfterViewChange();
    }
    m_window.Repaint();
}

// Tick returns false once there is nothing left to animate, which ends the timer. The view may
// have moved under a resting pointer, so the hover is worked out again on each tick.
void MvFaceGraphCanvas::OnTransitionTick()
{
    if (!m_transition.Tick(m_view, m_window.GetClientRect()))
        m_window.StopTransitionTimer();
    m_interaction.RehoverAfterViewChange();
    m_window.Repaint();
}

void MvFaceGraphCanvas::StopTransition()
{
    m_transition.Stop();
    m_window.StopTransitionTimer();
}

// Catches up on whatever changed while the mode was off, so the sliders do not appear with old
// values.
void MvFaceGraphCanvas::InteractiveModeTurnedOn()
{
    if (m_stale)
        UpdateInternalWorkspace();
}

void MvFaceGraphCanvas::PlaceSliders(const MvRect& client)
{
    MvFaceGraph* graph = m_layout.GetFaceGraph();
    // The client's width and height are divisors below, so an empty client must be turned away
    // here.
    if (!graph || client.width <= 0 || client.height <= 0)
        return;
    const int32_t footer = m_view.GraphToScreenSize(kMvNodeFooterHeight);
    for (uint32_t i = 0; i < m_workspace->GetNumSliders(); ++i)
    {
        MvWorkspaceElementSlider* slider = m_workspace->GetSlider(i);
        const MvFaceGraphNode* node = graph->FindNode(MvName(slider->GetXNodeName()));
        const MvFaceGraphNodeUserData* record = m_layout.Record(node);
        // A slider whose node has no layout record is skipped and keeps its earlier place.
        if (!record)
            continue;
        const MvRect box = m_view.GraphToScreenRect(record->Rect());
        if (MvRectsIntersect(box, client) && footer >= 6)
        {
            // The band covers the lowest footer rows of the box. With a bottom of 149 and a footer
            // of 10 it starts at 140 and takes in rows 140 to 149.
            const MvRect band{box.x, MvRectBottom(box) - footer + 1, box.width, footer};
            // The position is the slider's centre as a fraction of the client, with one pixel left
            // free at each side. For a client at x 0 and 800 wide, a box at x 200 and 102 wide
            // gives (200 + 1 + 50) / 800 = 0.314 and a width of 100 / 800 = 0.125.
            slider->SetPosition(static_cast<float>(band.x - client.x + 1 + (band.width - 2) / 2) / client.width,
                                static_cast<float>(band.y - client.y + band.height / 2) / client.height, kMvNoSnap);
            slider->SetSize(static_cast<float>(band.width - 2) / client.width,
                            static_cast<float>(band.height) / client.height, kMvNoSnap, kMvNoSnap);
        }
        else
        {
            // The slider has to be moved away explicitly, or it would stay where the last call put
            // it.
            slider->SetPosition(-1.0f, -1.0f, kMvNoSnap);
            slider->SetSize(0.0f, 0.0f, kMvNoSnap, kMvNoSnap);
        }
    }
    m_workspace->SetWorkspaceRect(client);
}

void MvFaceGraphCanvas::AddNodeSlider(MvFaceGraphNode* node)
{
    if (!node || IsSliderless(node))
        return;
    // Brings a stale workspace up to date before its set of sliders changes.
    if (!m_flags.interactiveMode && m_stale)
        UpdateInternalWorkspace();
    MvWorkspaceElementSlider slider;
    slider.SetXNodeName(node->GetNameAsString());
    m_workspace->SetMode(MvWorkspaceManager::Get().GetMode());
    m_workspace->AddSlider(slider);
}

// Finds the slider by node name and removes the first match, so the node must still exist and
// carry the name its slider was added with.
void MvFaceGraphCanvas::RemoveNodeSlider(MvFaceGraphNode* node)
{
    if (!node)
        return;
    if (!m_flags.interactiveMode && m_stale)
        UpdateInternalWorkspace();
    for (uint32_t i = 0; i < m_workspace->GetNumSliders(); ++i)
    {
        const MvWorkspaceElementSlider* slider = m_workspace->GetSlider(i);
        if (slider && slider->GetXNodeName() == node->GetNameAsString())
        {
            m_workspace->RemoveElement(slider);
            return;
        }
    }
}

// Actor, animation and time come from the members the handlers keep filled; mode and options are
// read afresh from the manager, which is why their handlers need not store them. Slider values are
// updated last, once all of these inputs are in place.
void MvFaceGraphCanvas::UpdateInternalWorkspace()
{
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    m_workspace->SetActor(m_actor);
    m_workspace->SetAnim(m_anim);
    m_workspace->SetCurrentTime(m_time);
    m_workspace->SetMode(manager.GetMode());
    m_workspace->SetOptions(manager.GetAutoKey(), manager.GetAutoSelectCurves());
    m_workspace->UpdateSliderValues();
    m_stale = false;
}

void MvFaceGraphCanvas::SerializeSettings(wxConfigBase& settings, bool loading)
{
    for (const SettingKey& setting : kSettings)
    {
        if (loading)
            m_flags.*setting.flag = settings.ReadBool(setting.key, setting.fallback);
        else
            settings.Write(setting.key, m_flags.*setting.flag);
    }
    if (loading)
        m_window.Repaint();
}

void MvFaceGraphCanvas::OnAppStartup(MvNotificationSender)
{
    MvFaceGraphNodeTypeList::BuildFromConsoleVariable();
}

void MvFaceGraphCanvas::OnAppShutdown(MvNotificationSender)
{
    m_layout.DetachFaceGraph();
    m_interaction.ForgetConnectors();
}

void MvFaceGraphCanvas::OnActorChanged(MvNotificationSender, MvActor* actor)
{
    m_actor = actor;
    // The list holds raw pointers to nodes of the previous actor's graph, so it is emptied before
    // the new graph is set. A null actor leaves the canvas with no graph and no sliders.
    m_newNodes.clear();
    m_workspace->ClearElements();
    m_workspace->SetActor(actor);
    m_interaction.ForgetConnectors();
    m_interaction.ForgetNode(m_interaction.GetHoverNode());
    m_layout.SetFaceGraph(actor ? &actor->GetFaceGraph() : nullptr);
    if (actor)
    {
        MvFaceGraph& graph = actor->GetFaceGraph();
        for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
            AddNodeSlider(graph.GetNode(i));
    }
    m_window.Repaint();
}

// Graph or animation tree changes rebuild the layout; a change of curves alone touches only the
// workspace.
void MvFaceGraphCanvas::OnActorInternalDataChanged(MvNotificationSender, MvActorDataChangedFlag flags)
{
    if (flags & (ADCF_FaceGraph | ADCF_AnimTree))
    {
        // Positions are reloaded before the rebuild so that it works from the current ones.
        ReloadNewPositions();
        RebuildAndForget();
        m_window.Repaint();
    }
    if (flags & (ADCF_Curves | ADCF_FaceGraph | ADCF_AnimTree))
    {
        if (m_flags.interactiveMode)
        {
            m_workspace->SetActor(m_actor);
            m_workspace->SetAnim(m_anim);
        }
        else
            m_stale = true;
    }
}

void MvFaceGraphCanvas::OnAnimChanged(MvNotificationSender, const MvName&, MvAnim* anim)
{
    // Remembered in both modes, because UpdateInternalWorkspace passes it on later.
    m_anim = anim;
    if (m_flags.interactiveMode)
        m_workspace->SetAnim(anim);
    else
        m_stale = true;
}

void MvFaceGraphCanvas::OnLayoutFaceGraph(MvNotificationSender)
{
    DoLayout();
    ZoomToFit();
}

void MvFaceGraphCanvas::OnZoomToFitFaceGraph(MvNotificationSender)
{
    ZoomToFit();
}

void MvFaceGraphCanvas::OnAddFaceGraphNode(MvNotificationSender, MvFaceGraphNode* node)
{
    if (!node || !m_layout.GetFaceGraph())
        return;
    // The node gets its layout record before the rebuild. It is also queued in m_newNodes, so its
    // position is read again at the next refresh or graph change.
    m_layout.AttachRecord(node);
    m_newNodes.push_back(node);
    RebuildAndForget();
    AddNodeSlider(node);
    m_window.Repaint();
}

// Runs while the node is still alive. The interaction, the new-node list, the layout and the
// workspace each let go of it here, so none is left with a pointer or slider for a deleted node.
void MvFaceGraphCanvas::OnPreRemoveFaceGraphNode(MvNotificationSender, MvFaceGraphNode* node)
{
    if (!node)
        return;
    m_interaction.ForgetNode(node);
    std::erase(m_newNodes, node);
    m_layout.RemoveNodeLayout(node);
    RemoveNodeSlider(node);
}

void MvFaceGraphCanvas::OnFaceGraphNodeSelChanged(MvNotificationSender, const MvArray<MvName>& nodes,
                                                  bool bringIntoView)
{
    if (!m_layout.GetFaceGraph())
        return;
    m_layout.ApplyAnnouncedSelection(nodes);
    if (bringIntoView && m_flags.autoFindSelectedNodes)
        PanToSelection();
    m_window.Repaint();
}

void MvFaceGraphCanvas::OnLinkSelChanged(MvNotificationSender, const MvName& node1, const MvName& node2)
{
    m_layout.SetSelectedLink(node1, node2);
    m_window.Repaint();
}

// Clearing the list makes each new node reload once; later calls leave its position alone.
void MvFaceGraphCanvas::ReloadNewPositions()
{
    for (const MvFaceGraphNode* node : m_newNodes)
        m_layout.ReloadPosition(node);
    m_newNodes.clear();
}

void MvFaceGraphCanvas::OnRefresh(MvNotificationSender)
{
    ReloadNewPositions();
    if (m_flags.interactiveMode)
        m_workspace->UpdateSliderValues();
    else
        m_stale = true;
    m_window.RepaintNow();
}

void MvFaceGraphCanvas::OnTimeChanged(MvNotificationSender, float time, bool)
{
    m_time = time;
    if (m_flags.interactiveMode)
    {
        m_workspace->SetCurrentTime(time);
        // Repaints at once instead of queuing, so the sliders follow the time as it changes.
        m_window.RepaintNow();
    }
    else
        m_stale = true;
}

void MvFaceGraphCanvas::OnSerializeConfig(MvNotificationSender, MvConfig* config, bool loading)
{
    if (config)
        SerializeSettings(config->GetSettings(), loading);
}

// With getting set, the arguments are filled from the canvas; otherwise they are applied to it.
// Without a graph they are left untouched in both directions.
void MvFaceGraphCanvas::OnSerializeFaceGraphSettings(MvNotificationSender, bool getting,
                                                     MvArray<MvFaceGraphNodePosition>& positions, int32_t& left,
                                                     int32_t& top, int32_t& right, int32_t& bottom, float& zoom)
{
    if (!m_layout.GetFaceGraph())
        return;
    if (getting)
    {
        m_layout.GetPositions(positions);
        m_view.GetStored(left, top, right, bottom, zoom);
        return;
    }
    m_layout.SetPositions(positions);
    // A stored view that cannot be shown (no zoom, an inverted rectangle)
    // leaves the view as it is.
    m_view.SetStored(left, top, right, bottom, zoom);
    RebuildAndForget();
    m_window.Repaint();
}

void MvFaceGraphCanvas::OnWorkspaceValuesChanged()
{
    if (m_flags.interactiveMode)
    {
        m_workspace->UpdateSliderValues();
        m_window.Repaint();
    }
    else
        m_stale = true;
}

void MvFaceGraphCanvas::OnWorkspaceModeChanged(int32_t mode)
{
    if (m_flags.interactiveMode)
    {
        m_workspace->SetMode(mode);
        m_window.Repaint();
    }
    else
        m_stale = true;
}

void MvFaceGraphCanvas::OnWorkspaceOptionsChanged(bool autoKey, bool autoSelectCurves)
{
    if (m_flags.interactiveMode)
        m_workspace->SetOptions(autoKey, autoSelectCurves);
    else
        m_stale = true;
}

MV_NAMESPACE_END
