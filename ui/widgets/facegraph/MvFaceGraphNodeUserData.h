#pragma once
// The canvas's layout record of one face-graph node (its rectangle in graph
// units, whether it is selected, and its connectors), reached through the
// node's user-data pointer. The record owns its connectors.

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/core/MvName.h"
#include "session/MvRect.h"

MV_NAMESPACE_BEGIN

class MvFaceGraphNode;

// One connection point on a node's side. Without a partner it is free: the
// one a new link is dragged from or to.
struct MvFaceGraphNodeConnector
{
    enum Side : uint8_t
    {
        Output = 0,
        Input = 1
    };

    bool highlighted = false;
    uint8_t side = Output;
    MvFaceGraphNodeConnector* partner = nullptr;
    // The node at the other end of the link; empty for a free connector.
    MvName otherNode;
    MvRect rect;

    bool IsInput() const { return side == Input; }
    bool IsFree() const { return partner == nullptr; }
};

using MvFaceGraphConnectorList = std::vector<std::unique_ptr<MvFaceGraphNodeConnector>>;

struct MvFaceGraphNodeUserData
{
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
    bool selected = false;
    MvFaceGraphConnectorList inputs;
    MvFaceGraphConnectorList outputs;
    // The node the record was made for. The runtime copies user-data
    // pointers with their nodes (undo snapshots, graph copies), so a
    // pointer is only taken as this record when it names its own node.
    const MvFaceGraphNode* owner = nullptr;

    MvRect Rect() const { return MvRect{x, y, width, height}; }
    int32_t Right() const { return x + width - 1; }
    int32_t Bottom() const { return y + height - 1; }
};

MV_NAMESPACE_END
