// The face graph's automatic layout: Graphviz "dot" from left to right over
// boxes of the nodes' fixed sizes (graph units taken as points, 72 a inch);
// the centres come back with y flipped to the canvas's downward axis and
// are written into the nodes' layout records. Only inline accessors of the
// graph are used, so the library needs none of the program's symbols.

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <cstdio>
#include <vector>

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "ui/widgets/facegraph/MvFaceGraphNodeUserData.h"

using namespace KelbruEnt::Mien;

namespace {

char* Text(const char* text)
{
    return const_cast<char*>(text);
}

void Set(void* object, const char* name, const char* value)
{
    agsafeset(object, Text(name), Text(value), Text(""));
}

}  // namespace

extern "C" __attribute__((visibility("default"))) void DoLayout(MvFaceGraph* graph)
{
    if (!graph || graph->GetNumNodes() == 0)
        return;
    GVC_t* context = gvContext();
    if (!context)
        return;
    Agraph_t* g = agopen(Text("facegraph"), Agdirected, nullptr);
    Set(g, "rankdir", "LR");
    Set(g, "nodesep", "0.6");
    Set(g, "ranksep", "1.2");
    const uint32_t count = graph->GetNumNodes();
    std::vector<Agnode_t*> nodes(count, nullptr);
    std::vector<MvFaceGraphNodeUserData*> records(count, nullptr);
    char name[32];
    char size[32];
    for (uint32_t i = 0; i < count; ++i)
    {
        records[i] = static_cast<MvFaceGraphNodeUserData*>(graph->GetNode(i)->GetUserData());
        if (!records[i])
            continue;
        std::snprintf(name, sizeof name, "n%u", i);
        nodes[i] = agnode(g, name, 1);
        Set(nodes[i], "shape", "box");
        Set(nodes[i], "fixedsize", "true");
        Set(nodes[i], "label", "");
        std::snprintf(size, sizeof size, "%.4f", records[i]->width / 72.0);
        Set(nodes[i], "width", size);
        std::snprintf(size, sizeof size, "%.4f", records[i]->height / 72.0);
        Set(nodes[i], "height", size);
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        MvFaceGraphNode* node = graph->GetNode(i);
        if (!nodes[i])
            continue;
        for (uint32_t l = 0; l < node->GetNumInputLinks(); ++l)
        {
            const MvFaceGraphNode* source = node->GetInputLink(l).GetSourceNode();
            for (uint32_t s = 0; s < count; ++s)
                if (graph->GetNode(s) == source && nodes[s])
                {
                    agedge(g, nodes[s], nodes[i], nullptr, 1);
                    break;
                }
        }
    }
    if (gvLayout(context, g, "dot") == 0)
    {
        const double top = GD_bb(g).UR.y;
        for (uint32_t i = 0; i < count; ++i)
        {
            if (!nodes[i])
                continue;
            const pointf centre = ND_coord(nodes[i]);
            records[i]->x = static_cast<int32_t>(centre.x - records[i]->width / 2.0);
            records[i]->y = static_cast<int32_t>((top - centre.y) - records[i]->height / 2.0);
        }
        gvFreeLayout(context, g);
    }
    agclose(g);
    gvFreeContext(context);
}
