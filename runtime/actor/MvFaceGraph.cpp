/*
 * Edits, copies, loads and saves a graph whose nodes sit in one owning array, with a name index
 * and class lists that only point at them. AddNode, Link and RemoveNode update these side
 * structures step by step, while copying, sorting, class replacement and loading end in
 * ResolveLinks and RebuildClassLists, which derive them from the nodes. A link is held twice, as
 * an input link on the destination and as an output entry on the source, so both sides have to
 * change together. ResolveLinks finds sources by name, so the name index must be right before it
 * runs.
 */
#include "runtime/actor/MvFaceGraph.h"

#include <cstring>

#include "runtime/actor/MvLinkFn.h"
#include "runtime/core/MvAVLTree.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvFaceGraph, MvObject, 1)

MvFaceGraph::MvFaceGraph() : m_nameIndex(nullptr) {}

MvFaceGraph::MvFaceGraph(const MvFaceGraph& other) : MvObject(other), m_nameIndex(nullptr)
{
    CopyFrom(other);
}

MvFaceGraph& MvFaceGraph::operator=(const MvFaceGraph& other)
{
    if (this == &other)
        return *this;
    Clear();
    // The index goes too; AddNode, called by CopyFrom, creates a new one. If the other graph is
    // empty it stays null, which FindNode treats as "not found".
    delete m_nameIndex;
    m_nameIndex = nullptr;
    CopyFrom(other);
    return *this;
}

MvFaceGraph::~MvFaceGraph()
{
    Clear();
    delete m_nameIndex;
}

void MvFaceGraph::Swap(MvFaceGraph& other)
{
    // The index and the class lists point at the nodes of their own graph, so all three members
    // have to change hands together.
    m_nodes.Swap(other.m_nodes);
    NameIndex* index = m_nameIndex;
    m_nameIndex = other.m_nameIndex;
    other.m_nameIndex = index;
    m_classLists.Swap(other.m_classLists);
}

void MvFaceGraph::EnsureNameIndex()
{
    if (!m_nameIndex)
        m_nameIndex = new NameIndex();
}

void MvFaceGraph::Clear()
{
    // Only this array owns the nodes. The index and the class lists hold bare pointers to them, so
    // they are emptied here as well; the index object itself is kept for reuse.
    for (MvFaceGraphNode* node : m_nodes)
        delete node;
    m_nodes.Clear();
    if (m_nameIndex)
        m_nameIndex->Clear();
    m_classLists.Clear();
}

bool MvFaceGraph::AddNode(MvFaceGraphNode* node)
{
    EnsureNameIndex();
    // A null node or a taken name is refused before the node is stored anywhere, so the caller
    // still owns it and must free it, as CopyFrom does.
    if (!node || FindNode(node->GetName()))
        return false;
    m_nodes.PushBack(node);
    m_nameIndex->Insert(node->GetNameAsCstr(), node);
    FileUnderClass(node, false);
    return true;
}

void MvFaceGraph::FileUnderClass(MvFaceGraphNode* node, bool mayBeFiled)
{
    const MvClass* nodeClass = node->GetClassDesc();
    int32_t entry = FindClassList(nodeClass);
    // A class without an entry takes the first one whose class is still null, and only then is a
    // new one appended. After loading two entries of sizes 3 and 2, the first node's class claims
    // entry 0 and the next different class claims entry 1.
    if (entry < 0)
        for (uint32_t i = 0; i < m_classLists.Length() && entry < 0; ++i)
            if (!m_classLists[i].nodeClass)
            {
                m_classLists[i].nodeClass = nodeClass;
                entry = static_cast<int32_t>(i);
            }
    if (entry < 0)
    {
        ClassNodes added;
        added.nodeClass = nodeClass;
        m_classLists.PushBack(added);
        entry = static_cast<int32_t>(m_classLists.Length() - 1);
    }
    MvArray<MvFaceGraphNode*>& nodes = m_classLists[static_cast<uint32_t>(entry)].nodes;
    if (!mayBeFiled || nodes.Find(node) < 0)
        nodes.PushBack(node);
}

MvFaceGraphNode* MvFaceGraph::FindNode(const MvName& name)
{
    if (!m_nameIndex)
        return nullptr;
    NameIndex::Iterator found = m_nameIndex->Find(name.GetAsCstr());
    return found == m_nameIndex->End() ? nullptr : found.GetValue();
}

const MvFaceGraphNode* MvFaceGraph::FindNode(const MvName& name) const
{
    return const_cast<MvFaceGraph*>(this)->FindNode(name);
}

void MvFaceGraph::RemoveFromClassList(MvFaceGraphNode* node)
{
    const int32_t entry = FindClassList(node->GetClassDesc());
    if (entry < 0)
        return;
    MvArray<MvFaceGraphNode*>& nodes = m_classLists[static_cast<uint32_t>(entry)].nodes;
    const int32_t at = nodes.Find(node);
    if (at >= 0)
        nodes.Remove(static_cast<uint32_t>(at));
    // An emptied entry is removed, so NodesOfClass gives null for a class without nodes. Later
    // entries change their index, so a result of FindClassList must not be kept across a removal.
    if (nodes.IsEmpty())
        m_classLists.Remove(static_cast<uint32_t>(entry));
}

bool MvFaceGraph::RemoveNode(const MvName& name)
{
    MvFaceGraphNode* node = FindNode(name);
    if (!node)
        return false;

    // Detach the inputs. A link whose source was never resolved has no
    // output entry to undo: it is dropped directly, so the loop always ends.
    while (node->GetNumInputLinks() > 0)
    {
        MvFaceGraphNode* source = node->GetInputLink(0).GetSourceNode();
        if (!source || !Unlink(source->GetName(), node->GetName()))
            node->RemoveInputLink(0);
    }

    // Detach the outputs.
    for (uint32_t i = 0; i < node->GetNumOutputNodes(); ++i)
    {
        // Unlink takes an entry out of the list being walked, so the index steps back or the next
        // output would be skipped. At i = 0 the unsigned decrement wraps around and the loop's
        // increment brings it back to 0.
        MvFaceGraphNode* output = node->GetOutputNode(i);
        if (output && Unlink(output->GetName(), node->GetName()))
            --i;
    }

    // These steps need the node alive: its class selects the class list and its name is the index
    // key. Only the array slot is left to remove after the delete.
    RemoveFromClassList(node);
    m_nameIndex->Remove(node->GetNameAsCstr());
    const int32_t at = m_nodes.Find(node);
    delete node;
    m_nodes.Remove(static_cast<uint32_t>(at));
    return true;
}

bool MvFaceGraph::RenameNode(const MvName& oldName, const MvName& newName)
{
    MvFaceGraphNode* node = FindNode(oldName);
    // Renaming a node to its present name also returns false, because the node itself is found
    // under newName.
    if (!node || FindNode(newName))
        return false;
    const MvName old = oldName;  // the argument may be the node's own name
    m_nameIndex->Remove(old.GetAsCstr());
    node->SetName(newName);
    m_nameIndex->Insert(newName.GetAsCstr(), node);

    // Links carry their source's name as well as a pointer, so those with the old name are set
    // again. A link left with the old name would not find its source in a later ResolveLinks.
    for (uint32_t i = 0; i < node->GetNumOutputNodes(); ++i)
    {
        MvFaceGraphNode* output = node->GetOutputNode(i);
        for (uint32_t j = 0; j < output->GetNumInputLinks(); ++j)
            if (output->GetInputLink(j).GetSourceName() == old)
                output->GetInputLink(j).SetNode(node);
    }
    return true;
}

void MvFaceGraph::RekeyNode(const char* oldText, const char* newText)
{
    if (!m_nameIndex || !oldText || !newText)
        return;
    // The node already has the new name while the index still files it under the old one, so it is
    // found by scanning and not through FindNode. If no node has the new name, the index stays as
    // it was.
    for (MvFaceGraphNode* node : m_nodes)
        if (std::strcmp(node->GetNameAsCstr(), newText) == 0)
        {
            m_nameIndex->Remove(oldText);
            m_nameIndex->Insert(newText, node);
            return;
        }
}

void MvFaceGraph::LogLinkRefusal(const MvName& source, const MvName& destination, const char* suffix) const
{
    MV_LOG(Logging::Error) << "Cannot create a link from \"" << source.GetAsCstr() << "\" to \""
                           << destination.GetAsCstr() << suffix;
}

int32_t MvFaceGraph::Link(const MvName& destinationName, const MvName& sourceName, const MvName& linkFnName,
                          const MvArray<float>& params)
{
    MvFaceGraphNode* destination = FindNode(destinationName);
    MvFaceGraphNode* source = FindNode(sourceName);
    const MvLinkFn* function = MvLinkFn::FindLinkFn(linkFnName);
    // The checks down to the duplicate test come before any change to the nodes, so these refusals
    // have nothing to undo.
    if (!destination || !source || !function)
    {
        LogLinkRefusal(sourceName, destinationName, "\": the link is invalid!");
        return LR_Invalid;
    }
    if (destination == source)
    {
        LogLinkRefusal(sourceName, destinationName, "\": the link would create a cylce!");
        return LR_Cycle;
    }
    // A destination takes at most one link from a given source, whatever the link function.
    // Unlink, GetLink and SetLink count on this, as they stop at the first match.
    for (uint32_t i = 0; i < destination->GetNumInputLinks(); ++i)
        if (destination->GetInputLink(i).GetSourceNode() == source)
        {
            LogLinkRefusal(sourceName, destinationName, "\": the link is a duplicate!");
            return LR_Duplicate;
        }

    const MvFaceGraphNodeLink link(source->GetName(), source, function->GetName(), function->GetType(), params);
    if (!destination->AddInputLink(link))
    {
        LogLinkRefusal(sourceName, destinationName, "\": the link was refused by one of the nodes!");
        return LR_Refused;
    }
    source->AddOutputNode(destination);

    // A new cycle must leave through the destination's outputs and return through the source's
    // inputs, so without either no walk is needed. With A feeding B and B feeding C, a link from C
    // to A passes this test, since A has an output and C an input, and goes on to the walk.
    if (destination->GetNumOutputNodes() == 0 || source->GetNumInputLinks() == 0)
        return LR_Linked;
    if (destination->HasCycle())
    {
        // The walk needs the link in place, so a refusal has to undo both sides. The last entry on
        // each side is the one just added.
        destination->RemoveInputLink(destination->GetNumInputLinks() - 1);
        source->RemoveOutputNode(source->GetNumOutputNodes() - 1);
        LogLinkRefusal(sourceName, destinationName, "\": the link would create a cycle!");
        return LR_Cycle;
    }
    return LR_Linked;
}

void MvFaceGraph::FindLinkEnds(const MvName& a, const MvName& b, MvFaceGraphNode*& destination,
                               MvFaceGraphNode*& source)
{
    // The names may come in either order: the destination is whichever node has an input link from
    // the other. Both results stay null if a node is missing or the two are not linked.
    destination = nullptr;
    source = nullptr;
    MvFaceGraphNode* nodeA = FindNode(a);
    MvFaceGraphNode* nodeB = FindNode(b);
    if (!nodeA || !nodeB)
        return;
    auto hasInputFrom = [](const MvFaceGraphNode* node, const MvFaceGraphNode* from) {
        for (uint32_t i = 0; i < node->GetNumInputLinks(); ++i)
            if (node->GetInputLink(i).GetSourceNode() == from)
                return true;
        return false;
    };
    if (hasInputFrom(nodeA, nodeB))
    {
        destination = nodeA;
        source = nodeB;
    }
    if (hasInputFrom(nodeB, nodeA))
    {
        destination = nodeB;
        source = nodeA;
    }
}

bool MvFaceGraph::Unlink(const MvName& a, const MvName& b)
{
    MvFaceGraphNode* destination;
    MvFaceGraphNode* source;
    FindLinkEnds(a, b, destination, source);
    if (!destination || !source)
        return false;
    for (uint32_t i = 0; i < destination->GetNumInputLinks(); ++i)
        if (destination->GetInputLink(i).GetSourceNode() == source)
        {
            // Both halves of the link go. An output entry left on the source would dangle once the
            // destination is deleted, because RemoveNode finds a node's sources through its input
            // links.
            destination->RemoveInputLink(i);
            for (uint32_t j = 0; j < source->GetNumOutputNodes(); ++j)
                if (source->GetOutputNode(j) == destination)
                {
                    source->RemoveOutputNode(j);
                    break;
                }
            return true;
        }
    return false;
}

bool MvFaceGraph::GetLink(const MvName& a, const MvName& b, MvFaceGraphNodeLink& link)
{
    MvFaceGraphNode* destination;
    MvFaceGraphNode* source;
    FindLinkEnds(a, b, destination, source);
    // When no link is found, the caller's link object is left untouched.
    if (!destination)
        return false;
    for (uint32_t i = 0; i < destination->GetNumInputLinks(); ++i)
        if (destination->GetInputLink(i).GetSourceNode() == source)
        {
            link = destination->GetInputLink(i);
            return true;
        }
    return false;
}

bool MvFaceGraph::SetLink(const MvName& a, const MvName& b, const MvFaceGraphNodeLink& link)
{
    MvFaceGraphNode* destination;
    MvFaceGraphNode* source;
    FindLinkEnds(a, b, destination, source);
    if (!destination)
        return false;
    for (uint32_t i = 0; i < destination->GetNumInputLinks(); ++i)
        if (destination->GetInputLink(i).GetSourceNode() == source)
        {
            // The link is overwritten in its slot, so the order of the destination's inputs does
            // not change.
            destination->SetInputLink(i, link);
            return true;
        }
    return false;
}

const MvArray<MvFaceGraphNode*>* MvFaceGraph::NodesOfClass(const MvClass* nodeClass) const
{
    if (nodeClass == MvFaceGraphNode::StaticClass())
        return &m_nodes;
    // The match is exact, so nodes of classes derived from nodeClass are not included.
    const int32_t entry = FindClassList(nodeClass);
    return entry < 0 ? nullptr : &m_classLists[static_cast<uint32_t>(entry)].nodes;
}

uint32_t MvFaceGraph::GetNumNodes(const MvClass* nodeClass) const
{
    const MvArray<MvFaceGraphNode*>* nodes = NodesOfClass(nodeClass);
    return nodes ? nodes->Length() : 0;
}

MvFaceGraph::Iterator MvFaceGraph::Begin(const MvClass* nodeClass) const
{
    const MvArray<MvFaceGraphNode*>* nodes = NodesOfClass(nodeClass);
    // Without a list for the class, Begin and End both give the end of m_nodes, so the range is
    // empty and a caller's loop needs no special case. The iterator is a raw pointer into an array
    // and must not be kept while nodes are added or removed.
    return Iterator(nodes ? nodes->begin() : m_nodes.end());
}

MvFaceGraph::Iterator MvFaceGraph::End(const MvClass* nodeClass) const
{
    const MvArray<MvFaceGraphNode*>* nodes = NodesOfClass(nodeClass);
    return Iterator(nodes ? nodes->end() : m_nodes.end());
}

int32_t MvFaceGraph::FindClassList(const MvClass* nodeClass) const
{
    // Unclaimed entries have a null class and are passed over, so a null argument gives -1 and not
    // one of them.
    for (uint32_t i = 0; i < m_classLists.Length(); ++i)
        if (m_classLists[i].nodeClass && m_classLists[i].nodeClass == nodeClass)
            return static_cast<int32_t>(i);
    return -1;
}

bool MvFaceGraph::ContainsNode(const MvFaceGraphNode* node) const
{
    for (const MvFaceGraphNode* candidate : m_nodes)
        if (candidate == node)
            return true;
    return false;
}

bool MvFaceGraph::HasCycle()
{
    for (MvFaceGraphNode* node : m_nodes)
        node->SetVisitingFlag(0);
    for (MvFaceGraphNode* node : m_nodes)
        if (node->HasCycle())
            return true;
    return false;
}

void MvFaceGraph::ResolveLinks(bool clearOutputs)
{
    // All output lists are cleared before any is refilled. Clearing inside the loop below would
    // wipe entries that earlier destinations had just added. With clearOutputs false, existing
    // entries stay and new ones are added to them.
    if (clearOutputs)
        for (MvFaceGraphNode* node : m_nodes)
            node->ClearOutputNodes();
    for (MvFaceGraphNode* destination : m_nodes)
        for (uint32_t i = 0; i < destination->GetNumInputLinks(); ++i)
        {
            MvFaceGraphNodeLink& link = destination->GetInputLink(i);
            // An unresolved link keeps the empty name: it must stay
            // unresolved, also beside a node that has no name.
            const bool unnamed = *link.GetSourceName().GetAsCstr() == '\0';
            MvFaceGraphNode* source = unnamed ? nullptr : FindNode(link.GetSourceName());
            // A name without a node gives a null source. The link stays on the destination with no
            // output entry, which is the case RemoveNode handles by dropping the link directly.
            link.SetNode(source);
            if (source)
                source->AddOutputNode(destination);
        }
}

void MvFaceGraph::RebuildClassLists(bool clearFirst)
{
    if (clearFirst)
        m_classLists.Clear();
    // After a clear each node is filed once, so no search is needed. Without the clear a node may
    // already be in its list, and FileUnderClass looks before adding.
    for (MvFaceGraphNode* node : m_nodes)
        FileUnderClass(node, !clearFirst);
}

void MvFaceGraph::CopyFrom(const MvFaceGraph& other)
{
    // Copying a graph onto itself would delete the nodes in Clear before they could be cloned.
    if (this == &other)
        return;
    Clear();
    for (const MvFaceGraphNode* node : other.m_nodes)
    {
        MvFaceGraphNode* copy = node->Clone();
        if (!AddNode(copy))
            delete copy;
    }
    // Linking waits until all nodes are in, because Link looks up both ends by name in this graph.
    // If a source is not found here, Link logs the refusal and the copy goes on without it.
    for (const MvFaceGraphNode* node : other.m_nodes)
        for (uint32_t i = 0; i < node->GetNumInputLinks(); ++i)
        {
            const MvFaceGraphNodeLink& link = node->GetInputLink(i);
            Link(node->GetName(), link.GetSourceName(), link.GetLinkFnName(), link.GetFunctionParameters());
        }
    ResolveLinks(true);
    RebuildClassLists(true);
}

void MvFaceGraph::SortNodes()
{
    // Names are unique in the graph, so the tree yields each node once, in name order. The name
    // index needs no update, because the node objects themselves do not move.
    MvAVLTree<MvString, MvFaceGraphNode*> ordered;
    for (MvFaceGraphNode* node : m_nodes)
        ordered.Insert(node->GetNameAsCstr(), node);
    m_nodes.Clear();
    m_nodes.Reserve(ordered.GetCount());
    for (auto it = ordered.Begin(); it != ordered.End(); ++it)
        m_nodes.PushBack(it.GetValue());
    for (MvFaceGraphNode* node : m_nodes)
        node->SortInputLinks();
    // Output lists and class lists follow the order of m_nodes, so both are built again after the
    // sort.
    ResolveLinks(true);
    RebuildClassLists(true);
}

void MvFaceGraph::ReplaceNodeClass(const MvName& name, const MvClass* newClass)
{
    // The static_cast further down is valid only because the class is checked here to be a kind of
    // MvFaceGraphNode.
    if (!newClass || !newClass->IsKindOf(MvFaceGraphNode::StaticClass()))
        return;
    MvFaceGraphNode* old = FindNode(name);
    if (!old)
        return;
    MvObject* made = newClass->ConstructObject();
    if (!made)
        return;
    MvFaceGraphNode* replacement = static_cast<MvFaceGraphNode*>(made);
    old->CopyData(replacement);
    replacement->SetInputLinks(old->GetInputLinks());
    replacement->SetUserData(old->GetUserData());

    m_nameIndex->Remove(old->GetNameAsCstr());
    const int32_t at = m_nodes.Find(old);
    // Until ResolveLinks has run, links and output lists of other nodes still point at the deleted
    // node, so nothing may follow them in between. ResolveLinks then finds the replacement by
    // name, and RebuildClassLists drops the old pointer. Reusing the slot keeps the node order.
    delete old;
    m_nodes[static_cast<uint32_t>(at)] = replacement;
    m_nameIndex->Insert(replacement->GetNameAsCstr(), replacement);
    ResolveLinks(true);
    RebuildClassLists(true);
}

bool MvFaceGraph::IsLoadedGraphSound()
{
    // No cycle (a self-link included): the editor and the compiler rely on
    // it. Unresolved links are kept (their source name is the null name).
    // Colours in the visiting flags: 1 on the walk's path, 2 finished.
    struct Frame
    {
        MvFaceGraphNode* node;
        uint32_t next;
    };
    bool cycle = false;
    MvArray<Frame> stack;
    for (MvFaceGraphNode* start : m_nodes)
    {
        if (cycle || start->GetVisitingFlag())
            continue;
        start->SetVisitingFlag(1);
        stack.PushBack(Frame{start, 0});
        // Depth-first walk along the input links, with its own stack so that a long chain does not
        // use up the call stack. If A reads from B and B from A, the walk marks A, then B, and
        // meets A again with flag 1: a cycle. A source shared by two branches has flag 2 the
        // second time and is passed over.
        while (!stack.IsEmpty() && !cycle)
        {
            Frame& top = stack.Back();
            if (top.next == top.node->GetNumInputLinks())
            {
                top.node->SetVisitingFlag(2);
                stack.Remove(stack.Length() - 1);
                continue;
            }
            // The index advances before the source is pushed, so this frame later resumes at its
            // next link. The push may move the stack's storage, so top must not be used after it.
            MvFaceGraphNode* source = top.node->GetInputLink(top.next++).GetSourceNode();
            if (!source)
                continue;
            if (source->GetVisitingFlag() == 1)
                cycle = true;
            else if (!source->GetVisitingFlag())
            {
                source->SetVisitingFlag(1);
                stack.PushBack(Frame{source, 0});
            }
        }
    }
    // The flags are reset on either outcome, because this walk takes a non-zero flag for a node
    // already visited.
    for (MvFaceGraphNode* node : m_nodes)
        node->SetVisitingFlag(0);
    return !cycle;
}

void MvFaceGraph::Serialize(MvArchive& archive)
{
    if (archive.IsLoading())
        Clear();
    MvObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvFaceGraph");

    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
    {
        // Archives below SDK version 1700 hold one more 16-bit value here. It is read and dropped
        // so that the node count is read from the right place.
        uint16_t legacy = 0;
        archive << legacy;
    }
    uint32_t count = m_nodes.Length();
    archive << count;
    if (archive.IsLoading())
    {
        // The count comes from the archive, so it is checked before memory is reserved for it.
        if (!archive.CheckCount(count, 4))
            return;
        m_nodes.Reserve(count);
        if (count)
            EnsureNameIndex();
        for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
        {
            MvFaceGraphNode* node = nullptr;
            MvSerializeOwnedObject(archive, node);
            if (!node)
                continue;
            if (FindNode(node->GetName()))
            {
                // Two nodes with one name.
                archive.SetError(MV_ERROR_INVALID_ARCHIVE);
                // The node is not in m_nodes yet, so Clear would not reach it; it has to be freed
                // here.
                delete node;
                break;
            }
            m_nodes.PushBack(node);
            m_nameIndex->Insert(node->GetNameAsCstr(), node);
        }
    }
    else
    {
        for (MvFaceGraphNode* node : m_nodes)
            MvSerializeOwnedObject(archive, node);
    }

    if (archive.IsSaving())
    {
        // Only the sizes of the class lists are saved. Loading files the nodes again by their own
        // classes.
        uint32_t lists = m_classLists.Length();
        archive << lists;
        for (ClassNodes& entry : m_classLists)
        {
            uint32_t size = entry.nodes.Length();
            archive << size;
        }
        return;
    }

    if (version >= 1)
    {
        uint32_t lists = 0;
        archive << lists;
        if (!archive.CheckCount(lists, 4))
            return;
        for (uint32_t i = 0; i < lists && !archive.HasError(); ++i)
        {
            uint32_t size = 0;
            archive << size;
            ClassNodes entry;
            // The size is only a hint for reserving memory. One larger than the number of loaded
            // nodes is ignored, so a damaged archive cannot ask for a huge block here; the entry
            // is still added, without a class.
            if (size <= m_nodes.Length())
                entry.nodes.Reserve(size);
            m_classLists.PushBack(entry);
        }
    }
    if (archive.HasError())
    {
        Clear();
        return;
    }
    // Version 0 has no stored lists, so both steps start from empty ones. Later versions keep the
    // entries made above for FileUnderClass to claim. Links must be resolved before the check
    // below, which follows their source pointers.
    ResolveLinks(version == 0);
    RebuildClassLists(version == 0);
    if (!IsLoadedGraphSound())
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        Clear();
    }
}

MV_NAMESPACE_END
