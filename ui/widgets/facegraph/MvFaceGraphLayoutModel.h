#pragma once
// What the canvas keeps about the shown face graph's layout: one record per
// node (attached through the node's user-data pointer and owned here), the
// connectors of every node, the size and connector placement rules, and the
// node and link selection as the canvas holds it. It never changes the
// graph itself.

#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvName.h"
#include "session/MvFaceGraphNodePosition.h"
#include "ui/widgets/facegraph/MvFaceGraphGeometry.h"
#include "ui/widgets/facegraph/MvFaceGraphNodeUserData.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvFaceGraphNode;

class MvFaceGraphLayoutModel
{
public:
    // Where a new record takes its position from (the session's stored
    // positions in the studio); false lets the next layout build place it
    // in free space beside the nodes already laid out.
    using PositionSource = std::function<bool(const MvName& node, int32_t& x, int32_t& y)>;

    MvFaceGraphLayoutModel() = default;
    MvFaceGraphLayoutModel(const MvFaceGraphLayoutModel&) = delete;
    MvFaceGraphLayoutModel& operator=(const MvFaceGraphLayoutModel&) = delete;
    // Drops the records without touching the graph, which may be gone.
    ~MvFaceGraphLayoutModel();

    void SetPositionSource(PositionSource source) { m_positions = std::move(source); }

    // Shows a graph (or none): detaches the one shown so far, gives every
    // node a record and builds the layout.
    void SetFaceGraph(MvFaceGraph* graph);
    // Drops every record of the shown graph; the layout becomes invalid.
    void DetachFaceGraph();
    MvFaceGraph* GetFaceGraph() const { return m_graph; }
    bool IsLayoutValid() const { return m_graph != nullptr && m_valid; }

    // The node's record, or null when it has none of this canvas.
    MvFaceGraphNodeUserData* Record(const MvFaceGraphNode* node) const;
    // Attaches an empty record when the node has none; returns it.
    MvFaceGraphNodeUserData* AttachRecord(MvFaceGraphNode* node);
    // Reads the node's position from the source again (a new node's place
    // is stored after it is announced).
    void ReloadPosition(const MvFaceGraphNode* node);

    void RebuildLayout();
    // Gives each record still without a position a place right of the
    // laid-out nodes, in columns, clear of every node and its connectors.
    void PlaceUnpositionedNodes();
    void RebuildConnectors();
    void AddFreeConnectors();
    void ComputeNodeSizes();
    void PlaceConnectors();
    void PlaceConnectors(MvFaceGraphNodeUserData& record);
    static MvRect GetConnectorRect(const MvFaceGraphNodeUserData& record, uint8_t side, uint32_t index);

    bool IsNodeSelected(const MvFaceGraphNode* node) const;
    void SetNodeSelected(const MvFaceGraphNode* node, bool selected);
    void ClearSelection();
    bool IsLinkSelected(const MvName& a, const MvName& b) const;
    void SetSelectedLink(const MvName& a, const MvName& b);
    const MvName& GetSelectedLinkFirst() const { return m_linkA; }
    const MvName& GetSelectedLinkSecond() const { return m_linkB; }

    // The names the session last announced, and applying them to the flags
    // (a single node at one end of the selected link keeps the link).
    const MvArray<MvName>& GetAnnouncedSelection() const { return m_announced; }
    void ApplyAnnouncedSelection(const MvArray<MvName>& names);

    void MoveSelectedNodes(int32_t dx, int32_t dy);
    // Drops the node's record and every neighbour connector pointing at it.
    void RemoveNodeLayout(const MvFaceGraphNode* node);

    // Bounding box of all (or the selected) records; false with none.
    bool GetBounds(bool selectedOnly, MvRect& bounds, uint32_t* count = nullptr) const;

    // The view-settings exchange with the actor file: (name, x, y) per node
    // in graph order, and applying stored positions to existing nodes.
    void GetPositions(MvArray<MvFaceGraphNodePosition>& positions) const;
    void SetPositions(const MvArray<MvFaceGraphNodePosition>& positions);

    uint32_t GetNumNodes() const;
    MvFaceGraphNode* GetNode(uint32_t index) const;

private:
    MvFaceGraph* m_graph = nullptr;
    bool m_valid = false;
    std::unordered_map<const MvFaceGraphNode*, std::unique_ptr<MvFaceGraphNodeUserData>> m_records;
    PositionSource m_positions;
    std::unordered_set<const MvFaceGraphNode*> m_unpositioned;
    // Placed by PlaceUnpositionedNodes and neither moved nor stored since.
    std::unordered_set<const MvFaceGraphNode*> m_placedHere;
    MvArray<MvName> m_announced;
    MvName m_linkA;
    MvName m_linkB;
};

MV_NAMESPACE_END
