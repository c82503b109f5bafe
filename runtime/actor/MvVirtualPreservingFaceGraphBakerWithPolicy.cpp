/*
 * Runs a wrapped high-quality bake on a temporarily rewritten face graph. Control goes through
 * widen, unlink, compile, bake, restore and compile again, and two record arrays carry the old
 * ranges and links from the first steps to the restore. The restore empties both arrays, so the
 * same object can bake again. The graph being changed is the actor's own, so nothing else may rely
 * on it during the call.
 */
#include "runtime/actor/MvVirtualPreservingFaceGraphBakerWithPolicy.h"

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"

MV_NAMESPACE_BEGIN

MvVirtualPreservingFaceGraphBakerWithPolicy::MvVirtualPreservingFaceGraphBakerWithPolicy(MvActor* actor)
    : m_actor(actor)
{
    m_baker.SetActor(actor);
}

bool MvVirtualPreservingFaceGraphBakerWithPolicy::Bake(const MvArray<MvName>& nodeNames, bool pinEnds)
{
    if (!m_actor || nodeNames.IsEmpty())
        return false;
    // Widening comes before unlinking because it picks the nodes by their input links, which
    // Unlink takes away.
    Widen(nodeNames);
    Unlink();
    m_actor->CompileFaceGraph();
    const bool result = m_baker.Bake(nodeNames, pinEnds);
    Restore();
    m_actor->CompileFaceGraph();
    return result;
}

void MvVirtualPreservingFaceGraphBakerWithPolicy::Widen(const MvArray<MvName>& nodeNames)
{
    MvFaceGraph& graph = m_actor->GetFaceGraph();
    m_widenedNodes.Reserve(nodeNames.Length());
    for (uint32_t i = 0; i < nodeNames.Length(); ++i)
    {
        MvFaceGraphNode* node = graph.FindNode(nodeNames[i]);
        if (!node || node->GetNumInputLinks() == 0)
            continue;
        WidenedNode record;
        record.name = nodeNames[i];
        record.min = node->GetMin();
        record.max = node->GetMax();
        m_widenedNodes.PushBack(record);
        // The full width goes on both sides of 0: a range of 0.2 to 0.7 gives d = 0.5 and becomes
        // -0.5 to 0.5.
        const float d = record.max - record.min;
        node->SetMin(-d);
        node->SetMax(d);
    }
}

void MvVirtualPreservingFaceGraphBakerWithPolicy::Unlink()
{
    MvFaceGraph& graph = m_actor->GetFaceGraph();
    for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
    {
        MvFaceGraphNode* node = graph.GetNode(i);
        for (uint32_t k = 0; k < node->GetNumInputLinks(); ++k)
        {
            const MvFaceGraphNodeLink& link = node->GetInputLink(k);
            RemovedLink record;
            record.source = link.GetSourceName();
            record.target = node->GetName();
            record.linkFnName = link.GetLinkFnName();
            record.params = link.GetFunctionParameters();
            m_removedLinks.PushBack(record);
        }
        while (node->GetNumInputLinks() > 0)
        {
            // Held by value, since the link it is read from is the one being removed.
            const MvName source = node->GetInputLink(0).GetSourceName();
            if (!graph.Unlink(node->GetName(), source))
                break;  // never loop on a link the graph will not remove
        }
    }
}

void MvVirtualPreservingFaceGraphBakerWithPolicy::Restore()
{
    MvFaceGraph& graph = m_actor->GetFaceGraph();
    for (uint32_t i = 0; i < m_widenedNodes.Length(); ++i)
    {
        if (MvFaceGraphNode* node = graph.FindNode(m_widenedNodes[i].name))
        {
            node->SetMin(m_widenedNodes[i].min);
            node->SetMax(m_widenedNodes[i].max);
        }
    }
    m_widenedNodes.Clear();
    for (uint32_t i = 0; i < m_removedLinks.Length(); ++i)
    {
        const RemovedLink& link = m_removedLinks[i];
        // Linking in recorded order gives each node its inputs in their old order.
        graph.Link(link.target, link.source, link.linkFnName, link.params);
    }
    m_removedLinks.Clear();
}

MV_NAMESPACE_END
