#pragma once
// Test helper for the export commands: an actor whose morph target "Jaw" is
// driven by the combiner "Open" through a linear link, with the morph
// targets "Lid" and "Brow"; "talk" moves Open from 0 up to 1 and down
// again, "blink" moves Lid, and no animation moves Brow. The value of a node while
// an animation plays, read through a runtime instance.

#include <cmath>
#include <fstream>
#include <string>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvEventManager.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"

namespace MvTesting {

using namespace KelbruEnt::Mien;

inline MvAnim MakeCurveAnim(const char* name, const char* curveName,
                            std::initializer_list<std::pair<float, float>> keys)
{
    MvAnim anim;
    anim.SetName(name);
    MvAnimCurve curve;
    curve.SetName(curveName);
    for (const auto& key : keys)
        curve.InsertKey(MvAnimKey(key.first, key.second, 0.0f, 0.0f));
    anim.AddAnimCurve(curve);
    return anim;
}

inline void BuildExportActor(MvActor& actor, const char* name)
{
    actor.SetName(name);
    MvFaceGraph& graph = actor.GetFaceGraph();
    auto* jaw = new MvMorphTargetNode;
    jaw->SetName("Jaw");
    auto* open = new MvCombinerNode;
    open->SetName("Open");
    auto* lid = new MvMorphTargetNode;
    lid->SetName("Lid");
    graph.AddNode(jaw);
    graph.AddNode(open);
    graph.AddNode(lid);
    auto* brow = new MvMorphTargetNode;
    brow->SetName("Brow");
    graph.AddNode(brow);
    graph.Link("Jaw", "Open", "linear", MvArray<float>());
    actor.CompileFaceGraph();
    actor.AddAnim("Default", MakeCurveAnim("talk", "Open", {{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}}));
    actor.AddAnim("Default", MakeCurveAnim("blink", "Lid", {{0.0f, 0.0f}, {0.5f, 0.6f}, {1.0f, 0.0f}}));
}

// The node's value at the time while the animation plays from 0.
inline float NodeValueWhilePlaying(MvActor& actor, const char* group, const char* anim, const char* node, float time)
{
    MvActorInstance instance(&actor, 0, 16, actor.GetCompiledFaceGraph().GetNumNodes(), 64);
    instance.PlayClientEvent(MvClientEventDesc(MvName(group), MvName(anim)));
    instance.EvaluateAt(time);
    return instance.GetNodeValue(MvName(node));
}

inline std::string FileMagic(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char bytes[4] = {};
    in.read(bytes, 4);
    return in ? std::string(bytes, 4) : std::string();
}

}  // namespace MvTesting
