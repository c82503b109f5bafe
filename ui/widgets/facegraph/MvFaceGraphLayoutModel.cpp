/*
 * Keeps a layout record for each node of the shown graph and derives sizes, connectors, places and
 * selection from it, writing only the user-data pointer on the nodes. SetFaceGraph drops the old
 * records, attaches new ones and runs RebuildLayout, which must run again after nodes or links
 * change. A node counts as laid out, waiting for a place, or placed here provisionally, and moving
 * or storing its position turns it into a laid-out one. Connectors are paired by raw pointers
 * across records, so code that erases one must also cut its partner.
 */
#include "ui/widgets/facegraph/MvFaceGraphLayoutModel.h"

#include <algorithm>
#include <unordered_set>

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"

MV_NAMESPACE_BEGIN

namespace {

// Characters, not bytes: names are UTF-8.
uint32_t CharacterCount(const MvString& text)
{
    // Counts each byte except UTF-8 continuation bytes (10xxxxxx), so "Zoë" takes four bytes but
    // counts as three characters.
    uint32_t count = 0;
    for (const char* p = text.GetData(); *p; ++p)
        if ((static_cast<unsigned char>(*p) & 0xC0) != 0x80)
            ++count;
    return count;
}

MvFaceGraphNode* SourceOf(MvFaceGraph& graph, const MvFaceGraphNodeLink& link)
{
    // The pointer held by the link is used only while the graph still contains that node;
    // otherwise the source is looked up by name. Callers must expect null when neither finds one.
    if (MvFaceGraphNode* node = link.GetSourceNode(); node && graph.ContainsNode(node))
        return node;
    return graph.FindNode(link.GetSourceName());
}

}  // namespace

MvFaceGraphLayoutModel::~MvFaceGraphLayoutModel()
{
    // The graph may already be gone with its actor: only the records go.
    // The user-data pointers left behind are never taken as records (they
    // name no record of a live canvas) and the canvas attaches fresh ones
    // before anything reads them.
    m_records.clear();
}

void MvFaceGraphLayoutModel::SetFaceGraph(MvFaceGraph* graph)
{
    // Must run while m_graph still names the old graph, because detaching walks its nodes; that
    // graph therefore has to be alive when another one, or null, is set.
    DetachFaceGraph();
    m_graph = graph;
    if (!graph)
        return;
    for (uint32_t i = 0; i < graph->GetNumNodes(); ++i)
        AttachRecord(graph->GetNode(i));
    RebuildLayout();
    m_valid = true;
}

void MvFaceGraphLayoutModel::DetachFaceGraph()
{
    if (m_graph)
    {
        for (uint32_t i = 0; i < m_graph->GetNumNodes(); ++i)
        {
            MvFaceGraphNode* node = m_graph->GetNode(i);
            // Only nodes with a record here have their pointer cleared; a node added since the
            // last build keeps whatever it carries.
            if (m_records.count(node))
                node->SetUserData(nullptr);
        }
    }
    m_records.clear();
    m_unpositioned.clear();
    m_placedHere.clear();
    // m_graph keeps its value here, so it is this flag that makes IsLayoutValid false after a
    // detach.
    m_valid = false;
}

// Looks the node up by address and never dereferences it or reads its user-data pointer, which may
// have been carried over from another node.
MvFaceGraphNodeUserData* MvFaceGraphLayoutModel::Record(const MvFaceGraphNode* node) const
{
    if (!node)
        return nullptr;
    const auto found = m_records.find(node);
    return found == m_records.end() ? nullptr : found->second.get();
}

MvFaceGraphNodeUserData* MvFaceGraphLayoutModel::AttachRecord(MvFaceGraphNode* node)
{
    if (!node)
        return nullptr;
    // An existing record is kept with its position and selection, but the node's pointer is set
    // again in case it no longer names this record. That makes the call repeatable, and
    // RebuildLayout relies on this for every node.
    if (MvFaceGraphNodeUserData* record = Record(node))
    {
        node->SetUserData(record);
        return record;
    }
    auto record = std::make_unique<MvFaceGraphNodeUserData>();
    record->owner = node;
    int32_t x = 0;
    int32_t y = 0;
    // With no source, or a source that doesn't know the name, the record stays at its default
    // place and is queued for PlaceUnpositionedNodes.
    if (m_positions && m_positions(node->GetName(), x, y))
    {
        record->x = x;
        record->y = y;
    }
    else
        m_unpositioned.insert(node);
    // The raw pointer is taken before the record moves into the map; the record itself stays at
    // the same heap address, so the pointer remains good.
    node->SetUserData(record.get());
    return (m_records[node] = std::move(record)).get();
}

void MvFaceGraphLayoutModel::ReloadPosition(const MvFaceGraphNode* node)
{
    MvFaceGraphNodeUserData* record = Record(node);
    int32_t x = 0;
    int32_t y = 0;
    // When the source has no answer the present place is kept, including one that
    // PlaceUnpositionedNodes chose.
    if (!record || !m_positions || !m_positions(node->GetName(), x, y))
        return;
    record->x = x;
    record->y = y;
    // With a stored position the node counts as laid out, so it now widens the area beside which
    // later new nodes are placed.
    m_unpositioned.erase(node);
    m_placedHere.erase(node);
    PlaceConnectors(*record);
}

void MvFaceGraphLayoutModel::RebuildLayout()
{
    if (!m_graph)
        return;
    // Nodes may have come, gone or been replaced by another kind (which
    // carries the old node's user-data pointer) since the last build.
    std::unordered_set<const MvFaceGraphNode*> present;
    for (uint32_t i = 0; i < m_graph->GetNumNodes(); ++i)
        present.insert(m_graph->GetNode(i));
    for (auto it = m_records.begin(); it != m_records.end();)
    {
        if (present.count(it->first))
        {
            ++it;
            continue;
        }
        MvFaceGraphNode* heir = nullptr;
        for (uint32_t i = 0; i < m_graph->GetNumNodes() && !heir; ++i)
        {
            MvFaceGraphNode* node = m_graph->GetNode(i);
            // A replacement is recognised by carrying the old record's pointer while having no
            // record of its own yet.
            if (node->GetUserData() == it->second.get() && !m_records.count(node))
                heir = node;
        }
        if (heir)
        {
            it->second->owner = heir;
            m_records[heir] = std::move(it->second);
            for (auto* nodes : {&m_unpositioned, &m_placedHere})
                if (nodes->count(it->first))
                    nodes->insert(heir);
        }
        m_unpositioned.erase(it->first);
        m_placedHere.erase(it->first);
        it = m_records.erase(it);
    }
    for (uint32_t i = 0; i < m_graph->GetNumNodes(); ++i)
        AttachRecord(m_graph->GetNode(i));
    // The order matters: free connectors go after the linked ones, heights depend on the number of
    // connectors, free places depend on the sizes, and connector rectangles depend on the final
    // position and width. Rectangles set by RebuildConnectors are provisional and are overwritten
    // by the last step.
    RebuildConnectors();
    AddFreeConnectors();
    ComputeNodeSizes();
    PlaceUnpositionedNodes();
    PlaceConnectors();
}

void MvFaceGraphLayoutModel::PlaceUnpositionedNodes()
{
    if (!m_graph || m_unpositioned.empty())
        return;
    // The nodes placed here earlier are not part of the laid-out graph:
    // nodes announced one by one fill the same columns as a batch would.
    bool any = false;
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t right = 0;
    for (const auto& [node, record] : m_records)
    {
        if (m_unpositioned.count(node) || m_placedHere.count(node))
            continue;
        top = any ? std::min(top, record->y) : record->y;
        bottom = any ? std::max(bottom, record->Bottom()) : record->Bottom();
        right = any ? std::max(right, record->Right()) : record->Right();
        any = true;
    }
    constexpr int32_t kGap = 40;
    constexpr int32_t kMinColumnHeight = 600;
    // A column is as tall as the laid-out graph but at least 600: with top 0 and bottom 299 the
    // limit is 600, with bottom 899 it is 900.
    const int32_t limit = top + std::max(bottom - top + 1, kMinColumnHeight);
    // Two connector widths leave room for the outputs of the rightmost node and the inputs of the
    // new one, with the gap between them. With nothing laid out the first column starts at 0.
    const int32_t firstColumn = any ? right + 1 + 2 * kMvConnectorWidth + kGap : 0;
    // The first node (connectors and a gap around it) that the place would
    // touch, or null.
    const auto blocker = [&](const MvFaceGraphNodeUserData& placed, int32_t x, int32_t y) {
        const MvRect wanted{x - kMvConnectorWidth - kGap, y - kGap, placed.width + 2 * (kMvConnectorWidth + kGap),
                            placed.height + 2 * kGap};
        for (const auto& [node, record] : m_records)
        {
            // A node still waiting has no meaningful place yet and can't block. Once placed it
            // leaves m_unpositioned, so the next node in the loop does see it.
            if (record.get() == &placed || m_unpositioned.count(node))
                continue;
            const MvRect taken{record->x - kMvConnectorWidth, record->y, record->width + 2 * kMvConnectorWidth,
                               record->height};
            if (MvRectsIntersect(wanted, taken))
                return record.get();
        }
        return static_cast<MvFaceGraphNodeUserData*>(nullptr);
    };
    for (uint32_t i = 0; i < m_graph->GetNumNodes(); ++i)
    {
        MvFaceGraphNode* node = m_graph->GetNode(i);
        MvFaceGraphNodeUserData* record = Record(node);
        if (!record || !m_unpositioned.count(node))
            continue;
        // Down the column from the top; past its foot (or beside a wider
        // node in the way) the next column right of what is in the way.
        int32_t x = firstColumn;
        int32_t y = top;
        int32_t columnRight = x;
        // The limit is tested only after a collision, so a node taller than a whole column is
        // still accepted at the top of a free one. Each collision moves the place below the
        // blocker or into a column further right, so the search always advances.
        while (const MvFaceGraphNodeUserData* other = blocker(*record, x, y))
        {
            columnRight = std::max(columnRight, other->Right());
            y = other->Bottom() + 1 + kGap;
            // For example, with limit 600 a node of height 100 blocked by one ending at 480 would
            // start at 521 and end past the limit, so it goes to the top of the next column.
            if (y + record->height > limit)
            {
                // The next column starts right of the widest blocker met in this one, not merely
                // of the last.
                x = columnRight + 1 + kMvConnectorWidth * 2 + kGap;
                y = top;
                columnRight = x;
            }
        }
        record->x = x;
        record->y = y;
        m_unpositioned.erase(node);
        m_placedHere.insert(node);
    }
}

// Builds one input and one output connector per link whose source has a record, each pointing at
// the other. Inputs follow the node's link order, while outputs follow the order in which their
// target nodes are visited. All old connectors are destroyed, so connector pointers held elsewhere
// become invalid.
void MvFaceGraphLayoutModel::RebuildConnectors()
{
    if (!m_graph)
        return;
    // All lists are emptied before any is filled, since handling one node also appends outputs to
    // the records of others.
    for (auto& entry : m_records)
    {
        entry.second->inputs.clear();
        entry.second->outputs.clear();
    }
    for (uint32_t n = 0; n < m_graph->GetNumNodes(); ++n)
    {
        MvFaceGraphNode* node = m_graph->GetNode(n);
        MvFaceGraphNodeUserData* record = Record(node);
        if (!record)
            continue;
        for (uint32_t i = 0; i < node->GetNumInputLinks(); ++i)
        {
            const MvFaceGraphNodeLink& link = node->GetInputLink(i);
            MvFaceGraphNode* source = SourceOf(*m_graph, link);
            MvFaceGraphNodeUserData* sourceRecord = Record(source);
            if (!sourceRecord)
                continue;
            auto input = std::make_unique<MvFaceGraphNodeConnector>();
            auto output = std::make_unique<MvFaceGraphNodeConnector>();
            input->side = MvFaceGraphNodeConnector::Input;
            input->otherNode = source->GetName();
            output->side = MvFaceGraphNodeConnector::Output;
            output->otherNode = node->GetName();
            input->partner = output.get();
            output->partner = input.get();
            // The list size before the push is the index of the new connector: the third input
            // gets index 2.
            input->rect = GetConnectorRect(*record, MvFaceGraphNodeConnector::Input,
                                           static_cast<uint32_t>(record->inputs.size()));
            output->rect = GetConnectorRect(*sourceRecord, MvFaceGraphNodeConnector::Output,
                                            static_cast<uint32_t>(sourceRecord->outputs.size()));
            record->inputs.push_back(std::move(input));
            sourceRecord->outputs.push_back(std::move(output));
        }
    }
}

void MvFaceGraphLayoutModel::AddFreeConnectors()
{
    if (!m_graph)
        return;
    for (uint32_t n = 0; n < m_graph->GetNumNodes(); ++n)
    {
        MvFaceGraphNode* node = m_graph->GetNode(n);
        MvFaceGraphNodeUserData* record = Record(node);
        if (!record)
            continue;
        // A negative maximum means no limit. With a maximum of 2, a node with one linked input
        // gets a free one, and a node with two gets none.
        const int32_t maxInputs = node->GetMaxNumInputs();
        const bool roomForInput =
            maxInputs < 0 || static_cast<int64_t>(record->inputs.size()) < static_cast<int64_t>(maxInputs);
        // Checking the last connector keeps a repeated call from adding a second free one.
        if ((record->inputs.empty() || !record->inputs.back()->IsFree()) && roomForInput)
        {
            auto free = std::make_unique<MvFaceGraphNodeConnector>();
            free->side = MvFaceGraphNodeConnector::Input;
            record->inputs.push_back(std::move(free));
        }
        if (record->outputs.empty() || !record->outputs.back()->IsFree())
        {
            auto free = std::make_unique<MvFaceGraphNodeConnector>();
            free->side = MvFaceGraphNodeConnector::Output;
            record->outputs.push_back(std::move(free));
        }
    }
}

void MvFaceGraphLayoutModel::ComputeNodeSizes()
{
    if (!m_graph)
        return;
    for (uint32_t n = 0; n < m_graph->GetNumNodes(); ++n)
    {
        MvFaceGraphNode* node = m_graph->GetNode(n);
        MvFaceGraphNodeUserData* record = Record(node);
        if (!record)
            continue;
        // The longer side decides the height, free connectors included: three inputs and one
        // output need three rows.
        const size_t connectors = record->inputs.size() > record->outputs.size() ? record->inputs.size()
                                                                                 : record->outputs.size();
        record->width = MvFaceGraphNodeWidth(CharacterCount(node->GetNameAsString()));
        record->height = MvFaceGraphNodeHeight(static_cast<uint32_t>(connectors));
    }
}

void MvFaceGraphLayoutModel::PlaceConnectors()
{
    for (auto& entry : m_records)
        PlaceConnectors(*entry.second);
}

void MvFaceGraphLayoutModel::PlaceConnectors(MvFaceGraphNodeUserData& record)
{
    for (uint32_t i = 0; i < record.inputs.size(); ++i)
        record.inputs[i]->rect = GetConnectorRect(record, MvFaceGraphNodeConnector::Input, i);
    for (uint32_t i = 0; i < record.outputs.size(); ++i)
        record.outputs[i]->rect = GetConnectorRect(record, MvFaceGraphNodeConnector::Output, i);
}

// Each connector has a gap above it, so index 2 starts two connector heights and three gaps below
// the header. Both sides overlap the node by one unit: an input's last column is the node's first,
// and an output's first column is the node's last.
MvRect MvFaceGraphLayoutModel::GetConnectorRect(const MvFaceGraphNodeUserData& record, uint8_t side, uint32_t index)
{
    const int32_t i = static_cast<int32_t>(index);
    MvRect rect;
    rect.width = kMvConnectorWidth;
    rect.height = kMvConnectorHeight;
    rect.y = record.y + kMvNodeHeaderHeight + i * kMvConnectorHeight + (i + 1) * kMvConnectorGap;
    rect.x = side == MvFaceGraphNodeConnector::Input ? record.x - kMvConnectorWidth + 1 : record.x + record.width - 1;
    return rect;
}

bool MvFaceGraphLayoutModel::IsNodeSelected(const MvFaceGraphNode* node) const
{
    const MvFaceGraphNodeUserData* record = Record(node);
    return record && record->selected;
}

void MvFaceGraphLayoutModel::SetNodeSelected(const MvFaceGraphNode* node, bool selected)
{
    if (MvFaceGraphNodeUserData* record = Record(node))
        record->selected = selected;
}

void MvFaceGraphLayoutModel::ClearSelection()
{
    for (auto& entry : m_records)
        entry.second->selected = false;
    m_linkA = MvName();
    m_linkB = MvName();
}

bool MvFaceGraphLayoutModel::IsLinkSelected(const MvName& a, const MvName& b) const
{
    // Two empty names mean that no link is selected; without this test a query with empty names
    // would match.
    if (m_linkA == MvName() && m_linkB == MvName())
        return false;
    // The ends match in either order, so callers needn't know which one is the source.
    return (a == m_linkA && b == m_linkB) || (a == m_linkB && b == m_linkA);
}

void MvFaceGraphLayoutModel::SetSelectedLink(const MvName& a, const MvName& b)
{
    m_linkA = a;
    m_linkB = b;
}

void MvFaceGraphLayoutModel::ApplyAnnouncedSelection(const MvArray<MvName>& names)
{
    m_announced = names;
    // Copied first because ClearSelection also wipes the selected link.
    const MvName linkA = m_linkA;
    const MvName linkB = m_linkB;
    ClearSelection();
    if (!m_graph)
        return;
    for (const MvName& name : names)
    {
        MvFaceGraphNode* node = m_graph->FindNode(name);
        if (!node)
            continue;
        SetNodeSelected(node, true);
        // With link A-B selected, announcing only A keeps the link, while announcing A and B
        // together, or only C, drops it.
        if (names.Length() == 1 && (node->GetName() == linkA || node->GetName() == linkB))
            SetSelectedLink(linkA, linkB);
    }
}

void MvFaceGraphLayoutModel::MoveSelectedNodes(int32_t dx, int32_t dy)
{
    for (auto& entry : m_records)
    {
        MvFaceGraphNodeUserData& record = *entry.second;
        if (!record.selected)
            continue;
        record.x += dx;
        record.y += dy;
        // A moved node is no longer provisional and from now on counts towards the area that new
        // nodes are placed beside.
        m_placedHere.erase(entry.first);
        PlaceConnectors(record);
    }
}

// Needs a live node, since it reads the name and clears the user-data pointer; call it before the
// node is destroyed.
void MvFaceGraphLayoutModel::RemoveNodeLayout(const MvFaceGraphNode* node)
{
    if (!node || !m_graph)
        return;
    const MvName name = node->GetName();
    for (auto& entry : m_records)
    {
        for (MvFaceGraphConnectorList* side : {&entry.second->inputs, &entry.second->outputs})
        {
            for (auto it = side->begin(); it != side->end();)
            {
                // Free connectors are created without a node name, so an unnamed node must not
                // match or it would strip them from every record.
                if ((*it)->otherNode == name && name != MvName())
                {
                    // The partner sits on the removed node and goes with it.
                    if ((*it)->partner)
                        (*it)->partner->partner = nullptr;
                    it = side->erase(it);
                }
                else
                    ++it;
            }
        }
    }
    const auto found = m_records.find(node);
    if (found == m_records.end())
        return;
    // Cuts the links that still point into this record before its connectors are destroyed with
    // it.
    for (MvFaceGraphConnectorList* side : {&found->second->inputs, &found->second->outputs})
        for (auto& connector : *side)
            if (connector->partner)
                connector->partner->partner = nullptr;
    m_records.erase(found);
    m_unpositioned.erase(node);
    m_placedHere.erase(node);
    const_cast<MvFaceGraphNode*>(node)->SetUserData(nullptr);
}

// The box covers the node bodies, not the connectors sticking out at the sides. With nothing to
// measure, bounds is left untouched, but count is still set to 0.
bool MvFaceGraphLayoutModel::GetBounds(bool selectedOnly, MvRect& bounds, uint32_t* count) const
{
    uint32_t n = 0;
    int32_t left = 0, top = 0, right = 0, bottom = 0;
    if (m_graph)
    {
        for (uint32_t i = 0; i < m_graph->GetNumNodes(); ++i)
        {
            const MvFaceGraphNodeUserData* record = Record(m_graph->GetNode(i));
            if (!record || (selectedOnly && !record->selected))
                continue;
            if (n == 0 || record->x < left)
                left = record->x;
            if (n == 0 || record->y < top)
                top = record->y;
            if (n == 0 || record->Right() > right)
                right = record->Right();
            if (n == 0 || record->Bottom() > bottom)
                bottom = record->Bottom();
            ++n;
        }
    }
    if (count)
        *count = n;
    if (n == 0)
        return false;
    // Right and bottom are the last units inside a node, hence the 1: left 10 and right 109 give a
    // width of 100.
    bounds = MvRect{left, top, right - left + 1, bottom - top + 1};
    return true;
}

void MvFaceGraphLayoutModel::GetPositions(MvArray<MvFaceGraphNodePosition>& positions) const
{
    positions.Clear();
    if (!m_graph)
        return;
    positions.Reserve(m_graph->GetNumNodes());
    for (uint32_t i = 0; i < m_graph->GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* node = m_graph->GetNode(i);
        const MvFaceGraphNodeUserData* record = Record(node);
        // Nodes without a record are left out, so the list can be shorter than the graph.
        if (!record)
            continue;
        MvFaceGraphNodePosition position;
        position.name = node->GetNameAsString();
        position.x = record->x;
        position.y = record->y;
        positions.PushBack(position);
    }
}

// Names the graph doesn't know are ignored, and nodes not listed keep their place. Connector
// rectangles aren't updated here; they follow with the next PlaceConnectors or RebuildLayout.
void MvFaceGraphLayoutModel::SetPositions(const MvArray<MvFaceGraphNodePosition>& positions)
{
    if (!m_graph)
        return;
    for (const MvFaceGraphNodePosition& position : positions)
    {
        MvFaceGraphNode* node = m_graph->FindNode(MvName(position.name));
        if (!node)
            continue;
        MvFaceGraphNodeUserData* record = AttachRecord(node);
        record->x = position.x;
        record->y = position.y;
        m_unpositioned.erase(node);
        m_placedHere.erase(node);
    }
}

uint32_t MvFaceGraphLayoutModel::GetNumNodes() const
{
    return m_graph ? m_graph->GetNumNodes() : 0;
}

MvFaceGraphNode* MvFaceGraphLayoutModel::GetNode(uint32_t index) const
{
    return m_graph ? m_graph->GetNode(index) : nullptr;
}

MV_NAMESPACE_END
