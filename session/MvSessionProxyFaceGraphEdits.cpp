/*
 * Edits the face graph of the session's actor and keeps the session in step with it. Single edits
 * change one node, link or position, and adding or removing a node also tells the session, which
 * keeps the positions by node name. ReplaceFaceGraph exchanges the whole graph, so it saves the
 * editor state beforehand and puts it back once the new graph is compiled and announced.
 */
#include "session/MvSessionProxyFaceGraphEdits.h"

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/actor/MvLinkFn.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "session/MvFaceGraphNodeGroupManager.h"
#include "session/MvSessionProxy.h"
#include "session/MvSessionProxyPhonemeMapping.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// A graph that is not null also proves that there is a session, which is why callers go on to use
// GetSession() without testing it.
MvFaceGraph* Graph()
{
    MvStudioSession* session = GetSession();
    MvActor* actor = session ? session->GetActor() : nullptr;
    return actor ? &actor->GetFaceGraph() : nullptr;
}

}  // namespace

bool AddFaceGraphNode(MvFaceGraphNode* node)
{
    MvFaceGraph* graph = Graph();
    if (!graph || !node || graph->FindNode(node->GetName()))
        return false;
    // Read before the graph takes the node over.
    const MvName name = node->GetName();
    if (!graph->AddNode(node))
        return false;
    // A new node starts at the canvas origin, whatever an earlier node of
    // that name left behind.
    GetSession()->SetNodePosition({name.GetAsString(), 0, 0});
    // Announced last, so that whoever hears of the node finds it in the graph with its position
    // set.
    GetSession()->OnAddFaceGraphNode(nullptr, node);
    return true;
}

bool RemoveFaceGraphNode(MvFaceGraphNode* node)
{
    MvFaceGraph* graph = Graph();
    // Tests the node itself and not its name; a node from elsewhere with the same name must not
    // take this graph's node out.
    if (!graph || !node || !graph->ContainsNode(node))
        return false;
    // The name is copied while the node still exists: the notice before the removal can carry the
    // pointer, the one after it only the name.
    const MvName name = node->GetName();
    GetSession()->OnPreRemoveFaceGraphNode(nullptr, node);
    if (!graph->RemoveNode(name))
        return false;
    GetSession()->OnPostRemoveFaceGraphNode(nullptr, name);
    return true;
}

bool GetFaceGraphLink(MvFaceGraphNode* from, MvFaceGraphNode* to, MvString& linkFnName, MvArray<float>& params)
{
    MvFaceGraph* graph = Graph();
    MvFaceGraphNodeLink link;
    if (!graph || !from || !to || !graph->GetLink(from->GetName(), to->GetName(), link))
        return false;
    linkFnName = link.GetLinkFnName().GetAsString();
    params = link.GetFunctionParameters();
    return true;
}

bool EditFaceGraphLink(MvFaceGraphNode* from, MvFaceGraphNode* to, const MvLinkFn* linkFn,
                       const MvArray<float>& params)
{
    MvFaceGraph* graph = Graph();
    MvFaceGraphNodeLink link;
    if (!graph || !from || !to || !linkFn || !graph->GetLink(from->GetName(), to->GetName(), link))
        return false;
    // GetLink filled a local copy, so the changes reach the graph only through SetLink below.
    link.SetLinkFn(linkFn);
    link.SetParams(params);
    return graph->SetLink(from->GetName(), to->GetName(), link);
}

bool GetFaceGraphNodePosition(const MvName& name, int32_t& x, int32_t& y)
{
    // Set first, so that a caller who ignores a false answer still has the canvas origin, for
    // instance for a node without a stored position.
    x = 0;
    y = 0;
    MvFaceGraph* graph = Graph();
    if (!graph || !graph->FindNode(name))
        return false;
    const MvFaceGraphNodePosition* stored = GetSession()->FindNodePosition(name.GetAsString());
    if (!stored)
        return false;
    x = stored->x;
    y = stored->y;
    return true;
}

bool SetFaceGraphNodePosition(const MvName& name, int32_t x, int32_t y)
{
    MvFaceGraph* graph = Graph();
    if (!graph || !graph->FindNode(name))
        return false;
    GetSession()->SetNodePosition({name.GetAsString(), x, y});
    Refresh();
    return true;
}

bool ReplaceFaceGraph(const MvFaceGraph& graph)
{
    MvStudioSession* session = GetSession();
    MvActor* actor = session ? session->GetActor() : nullptr;
    if (!actor)
        return false;
    // A copy, taken before ClearSelectionState wipes the original. The selected curves and the
    // phoneme map are fetched separately for the same reason.
    const MvSessionEditorState saved = session->GetEditorState();
    MvArray<MvName> curves;
    GetSelectedAnimCurves(curves);
    MvPhonemeMap map;
    const bool hadMap = GetPhonemeMap(map);
    session->ClearSelectionState();

    // The actor's own graph may be passed in; it needs no copying but still has to be compiled and
    // announced.
    if (&actor->GetFaceGraph() != &graph)
        actor->GetFaceGraph() = graph;
    actor->CompileFaceGraph();
    MvFaceGraphNodeGroupManager::RebuildBuiltInGroups();
    session->OnActorChanged(nullptr, actor);

    // The selections return only after the actor change was announced. The group goes before the
    // animation, which is looked up within it, and the curves follow the animation they belong to.
    SetSelectedFaceGraphNodes(saved.selectedNodes, false);
    SetSelectedAnimGroup(saved.selectedAnimGroup);
    SetSelectedAnim(saved.selectedAnim);
    SetSelectedAnimCurves(curves);
    SetCurrentTime(saved.currentTime, true);
    if (hadMap)
        SetPhonemeMap(map);
    // Past the hold: the views must see the new graph even inside a batch.
    session->OnActorInternalDataChanged(nullptr, ADCF_FaceGraph);
    return true;
}

bool SelectFaceGraphNode(const MvName& name)
{
    return AddToFaceGraphNodeSelection(name);
}

bool DeselectFaceGraphNode(const MvName& name)
{
    return RemoveFromFaceGraphNodeSelection(name);
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
