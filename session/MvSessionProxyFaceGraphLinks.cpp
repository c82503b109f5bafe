/*
 * Adds and removes links between two face-graph nodes, which are handed to the graph by name. A
 * refused link is reported to the user with the text for the graph's result code.
 */
#include "session/MvSessionProxyFaceGraphLinks.h"

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace MvSessionProxy {

namespace {

// The default gives a text for every code not listed, so a refusal is never printed empty;
// LR_Linked does not get here, as the caller returns first.
const char* LinkErrorText(int32_t result)
{
    switch (result)
    {
    case MvFaceGraph::LR_Invalid:
        return "invalid link!";
    case MvFaceGraph::LR_Duplicate:
        return "duplicate link!";
    case MvFaceGraph::LR_Cycle:
        return "link would create cycle!";
    case MvFaceGraph::LR_Refused:
        return "link refused!";
    default:
        return "unknown link error!";
    }
}

}  // namespace

bool AddFaceGraphLink(const MvFaceGraphNode* from, const MvFaceGraphNode* to, const MvName& linkFn,
                      const MvArray<float>& parameters)
{
    MvFaceGraph* graph = nullptr;
    if (!GetFaceGraph(graph) || !from || !to || linkFn.GetAsString().IsEmpty())
        return false;
    // The graph's Link takes the receiving node first: from A into B becomes Link(B, A).
    const int32_t result = graph->Link(to->GetName(), from->GetName(), linkFn, parameters);
    if (result == MvFaceGraph::LR_Linked)
        return true;
    GetHost().PrintStatusError(LinkErrorText(result));
    return false;
}

bool RemoveFaceGraphLink(const MvFaceGraphNode* from, const MvFaceGraphNode* to)
{
    MvFaceGraph* graph = nullptr;
    if (!GetFaceGraph(graph) || !from || !to)
        return false;
    // Unlike a refused link, a failed removal prints nothing.
    return graph->Unlink(from->GetName(), to->GetName());
}

}  // namespace MvSessionProxy

MV_NAMESPACE_END
