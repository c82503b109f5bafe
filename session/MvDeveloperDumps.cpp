/*
 * Prints parts of the loaded actor and the session as console text. Each command fetches what it
 * needs from the session anew and keeps nothing between calls. The bone pose dump and the sort
 * test work on the editable face graph, while the dependents and default value dumps go through
 * FindCompiledNode to the compiled graph, where a node is an index into several parallel arrays.
 * Apart from the sort test, which works on a copy, the commands only read.
 */
#include "session/MvDeveloperDumps.h"

#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"
#include "session/MvMountedAnimSet.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

void Info(const MvString& text) { MvVM::PrintInfo(text, false); }

// Builds a line around a number: WithCount("[", 3, "] - ") gives "[3] - ".
MvString WithCount(const char* before, uint32_t count, const char* after)
{
    MvString text(before);
    text.AppendInt(static_cast<int32_t>(count));
    text += after;
    return text;
}

// The three strings are printf formats and must match the arguments passed here: three
// floating-point values for position and scale, four for rotation in the order w, x, y, z. A
// format with another number or type of placeholders would read wrong arguments.
void DumpTransform(const char* position, const char* rotation, const char* scale, const MvTransform& transform)
{
    MvConsoleMsg(position, static_cast<double>(transform.position.x), static_cast<double>(transform.position.y),
                 static_cast<double>(transform.position.z));
    MvConsoleMsg(rotation, static_cast<double>(transform.rotation.w), static_cast<double>(transform.rotation.x),
                 static_cast<double>(transform.rotation.y), static_cast<double>(transform.rotation.z));
    MvConsoleMsg(scale, static_cast<double>(transform.scale.x), static_cast<double>(transform.scale.y),
                 static_cast<double>(transform.scale.z));
}

// The compiled graph of the loaded actor and the node's index in it; false
// without an actor, and "node not found!" when it has no such node.
bool FindCompiledNode(const MvString& nodeName, const MvCompiledFaceGraph*& graph, uint32_t& index)
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
        return false;
    // A negative result means not found, so the sign has to be tested before the cast to an
    // unsigned index.
    const int32_t found = actor->GetCompiledFaceGraph().FindNodeIndex(MvName(nodeName));
    if (found < 0)
    {
        MvVM::PrintError(MvString("node not found!"), true);
        return false;
    }
    // Points into the actor's own graph, so it must not be kept beyond the actor. Both outputs are
    // written only on success.
    graph = &actor->GetCompiledFaceGraph();
    index = static_cast<uint32_t>(found);
    return true;
}

// Lists the nodes in their current order, each with the sources of its input links. A node C fed
// by A and B becomes "[C -> {[A] [B]}] ", and a node without inputs A becomes "[A -> {}] ".
MvString NodeListing(const MvFaceGraph& graph)
{
    MvString listing;
    for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
    {
        const MvFaceGraphNode* node = graph.GetNode(i);
        listing += "[";
        listing += node->GetNameAsCstr();
        listing += " -> {";
        for (uint32_t l = 0; l < node->GetNumInputLinks(); ++l)
        {
            listing += "[";
            listing += node->GetInputLink(l).GetSourceName().GetAsCstr();
            listing += l + 1 < node->GetNumInputLinks() ? "] " : "]";
        }
        listing += "}] ";
    }
    return listing;
}

}  // namespace

void MvDumpBonePose(const MvString& nodeName)
{
    MvFaceGraphNode* node = nullptr;
    if (!MvSessionProxy::GetFaceGraphNode(MvName(nodeName), node) || !node)
    {
        MvVM::PrintError(MvString("node not found!"), true);
        return;
    }
    // The static_cast below is valid only after this kind check.
    if (!node->IsKindOf(MvBonePoseNode::StaticClass()))
    {
        MvVM::PrintWarning(MvString("node is not a bone pose node!"), true);
        return;
    }
    const MvBonePoseNode& pose = *static_cast<const MvBonePoseNode*>(node);
    Info(MvString("Bone Pose ") + node->GetNameAsCstr() + WithCount(" contains ", pose.GetNumBones(), " bones"));
    for (uint32_t b = 0; b < pose.GetNumBones(); ++b)
    {
        Info(MvString("\t") + pose.GetBone(b).GetNameAsCstr());
        DumpTransform("\t\tbonePos\t\t= [%f, %f, %f]", "\t\tboneRot\t\t= [%f, %f, %f, %f]",
                      "\t\tboneScale\t= [%f, %f, %f]", pose.GetBone(b).GetTransform());
    }
}

// Reads the node's row of the dependents table, a bit array in which bit n stands for node n of
// the compiled graph. With bits 2 and 5 set, the names of nodes 2 and 5 are printed.
void MvDumpPvs(const MvString& nodeName)
{
    const MvCompiledFaceGraph* graph = nullptr;
    uint32_t index = 0;
    if (!FindCompiledNode(nodeName, graph, index))
        return;
    MvConsoleMsg("PVS for node \"%s\":", nodeName.GetData());
    // A node without a row gets the heading and no entries.
    if (index >= graph->dependents.Length())
        return;
    const MvBitArray& pvs = graph->dependents[index];
    // Bounded by both sizes, so neither the names nor the bits are read past their end.
    for (uint32_t n = 0; n < graph->GetNumNodes() && n < pvs.bitCount; ++n)
        if (pvs.Test(n))
            MvConsoleMsg("\t\"%s\"", graph->names[n].GetAsCstr());
}

void MvDumpDefaultValues(const MvString& nodeName)
{
    const MvCompiledFaceGraph* graph = nullptr;
    uint32_t index = 0;
    if (!FindCompiledNode(nodeName, graph, index))
        return;
    MvConsoleMsg("Default values for node \"%s\":", nodeName.GetData());
    // A node beyond the end of baseValues is shown with 0.
    const float base = index < graph->baseValues.Length() ? graph->baseValues[index] : 0.0f;
    MvConsoleMsg("\tdefault value: %f", static_cast<double>(base));
    MvConsoleMsg("\tInputs:");
    const MvArray<MvCompiledFaceGraphLink>& links = graph->nodes[index].links;
    for (uint32_t l = 0; l < links.Length(); ++l)
    {
        // A link holds its source as a node index, which is turned back into a name for the
        // output; an index outside the names prints as an empty name.
        const uint32_t source = links[l].source;
        const char* sourceName = source < graph->names.Length() ? graph->names[source].GetAsCstr() : "";
        // The value shown for an input is the one cached in the link, not the base value of the
        // source node.
        MvConsoleMsg("\t\t[%d] \"%s\" default value: %f", static_cast<int>(l), sourceName,
                     static_cast<double>(links[l].cachedValue));
    }
}

// Without an actor this prints nothing, not even an error.
void MvDumpRestPose()
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
        return;
    Info(WithCount("Rest Pose contains ", actor->GetNumRefBones(), " bones"));
    for (uint32_t b = 0; b < actor->GetNumRefBones(); ++b)
    {
        const MvBone& bone = actor->GetRefBone(b);
        MvConsoleMsg("\t%s", bone.GetNameAsCstr());
        DumpTransform("\t\tpos\t= [%f, %f, %f]", "\t\trot\t= [%f, %f, %f, %f]", "\t\tscale\t= [%f, %f, %f]",
                      bone.GetTransform());
    }
}

void MvDumpMountedAnimSets()
{
    const uint32_t count = MvGetNumMountedAnimSets();
    Info(WithCount("Dumping ", count, " mounted animation sets..."));
    for (uint32_t i = 0; i < count; ++i)
        Info(WithCount("[", i, "] - ") + MvGetMountedAnimSetGroupName(i));
}

void MvDumpAnims()
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !actor)
        return;
    for (uint32_t g = 0; g < actor->GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = actor->GetAnimGroup(g);
        Info(MvString("Dumping animation group ") + group.GetNameAsCstr() +
             WithCount("(", group.GetNumAnims(), ") animations..."));
        // Counts positions in the iteration, not printed lines: the loop header advances it for an
        // entry with a null animation too. If the second of three entries is null, the output
        // shows [0] and [2].
        uint32_t index = 0;
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it, ++index)
            if (const MvAnim* anim = it->value)
                Info(WithCount("[", index, "] - ") + anim->GetNameAsCstr());
    }
}

void MvTestFaceGraphSort()
{
    MvFaceGraph* graph = nullptr;
    if (!MvSessionProxy::GetFaceGraph(graph) || !graph)
    {
        MvVM::PrintError(MvString("can't get face graph from session!"), true);
        return;
    }
    // The sort reorders the nodes in place, so it runs on a copy and the session's graph keeps its
    // order.
    MvFaceGraph copy(*graph);
    Info(MvString("pre-sort node ordering:"));
    Info(NodeListing(copy));
    copy.SortNodes();
    Info(MvString("post-sort node ordering:"));
    Info(NodeListing(copy));
}

MV_NAMESPACE_END
