#include "runtime/actor/MvCompiledFaceGraph.h"

#include <cstdio>
#include <cstring>

#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/actor/MvInstanceRegisters.h"
#include "runtime/actor/MvLinkFn.h"

MV_NAMESPACE_BEGIN

namespace {

// The five process-wide hooks; each starts as an empty function.
void NoDestroyHook(MvCompiledFaceGraph*) {}
void NoGraphHook(MvCompiledFaceGraph*, MvFaceGraph*) {}

// The setters skip null arguments, so these pointers are never null and are called without a test.
struct CompiledGraphHooks
{
    MvCompiledGraphDestroyHook destroy = &NoDestroyHook;
    MvCompiledGraphHook preCompile = &NoGraphHook;
    MvCompiledGraphHook postCompile = &NoGraphHook;
    MvCompiledGraphHook preDecompile = &NoGraphHook;
    MvCompiledGraphHook postDecompile = &NoGraphHook;
};
// Initialised at compile time, so a compiled graph built or destroyed during static initialisation
// of another source file already finds callable hooks.
constinit CompiledGraphHooks g_hooks;

struct NodeTypeRow
{
    const char* className;
    bool isOutput;
};

// Indexed by compiled node type.
constexpr NodeTypeRow kNodeTypes[] = {
    {"MvCombinerNode", false},
    {"MvDeltaNode", false},
    {"MvCurrentTimeNode", false},
    {"MvGenericTargetNode", false},
    {"MvBonePoseNode", true},
    {"MvMorphTargetNode", true},
    {"MvMaterialParameterNode", true},
    {"FUnrealMovaraMaterialParameterNode", true},
    {"FUnrealMovaraMorphNode", true},
    {"MvBoneWeightNode", false},
};
// A new table row extends GetNodeType and IsOutputType by itself, but ConstructNodeOfType needs
// its own case and the archive check its own upper bound.
constexpr int32_t kNumNodeTypes = static_cast<int32_t>(sizeof(kNodeTypes) / sizeof(kNodeTypes[0]));

MvObject* ConstructNodeOfType(int32_t type)
{
    switch (type)
    {
    case CNT_Combiner: return new MvCombinerNode();
    case CNT_Delta: return new MvDeltaNode();
    case CNT_CurrentTime: return new MvCurrentTimeNode();
    case CNT_GenericTarget: return new MvGenericTargetNode();
    case CNT_BonePose: return new MvBonePoseNode();
    case CNT_MorphTarget: return new MvMorphTargetNode();
    case CNT_MaterialParameter: return new MvMaterialParameterNode();
    case CNT_UnrealMaterialParameter: return new FUnrealMovaraMaterialParameterNode();
    case CNT_UnrealMorph: return new FUnrealMovaraMorphNode();
    case CNT_BoneWeight: return new MvBoneWeightNode();
    default:
        // The only node class outside the table is the engine-plugin base
        // node; recreating it keeps the node and its links across a save.
        return new FUnrealMovaraNode();
    }
}

// How many parameters a function of each type takes back from a record.
uint32_t NumParamsOfType(int32_t type)
{
    switch (type)
    {
    case 1: return 2;
    case 2: case 3: case 4: case 8: case 9: case 11: return 1;
    case 10: return 4;
    default: return 0;
    }
}

float InverseOf(float v)
{
    // A zero bound yields 1, which avoids dividing by zero: 4 gives 0.25, -2 gives -0.5, 0 gives
    // 1. The bound can therefore not be recovered from its inverse, and records keep both.
    return v == 0.0f ? 1.0f : 1.0f / v;
}

}  // namespace

MvCompiledFaceGraphLink::MvCompiledFaceGraphLink(uint32_t source_, int32_t type, const MvArray<float>& values)
    : MvCompiledFaceGraphLink()
{
    // The delegated constructor has already filled in the defaults, so an array holding just 2
    // leaves params at 2, 0, 0, 1. Values past the fourth are ignored, and cachedValue stays 0
    // until ComputeBaseValues sets it.
    source = source_;
    linkFnType = type;
    for (uint32_t p = 0; p < values.Length() && p < kNumParams; ++p)
        params[p] = values[p];
}

// Parallel links count separately: two links from the same source give 2.
uint32_t MvCompiledFaceGraphNode::GetNumLinksFrom(uint32_t source) const
{
    uint32_t count = 0;
    for (const MvCompiledFaceGraphLink& link : links)
        if (link.source == source)
            ++count;
    return count;
}

MvCompiledFaceGraph::~MvCompiledFaceGraph()
{
    // Runs before Clear, so the hook can still read the nodes and names.
    g_hooks.destroy(this);
    Clear();
}

void MvCompiledFaceGraph::SetDestroyHook(MvCompiledGraphDestroyHook hook)
{
    // Null keeps the installed hook, so passing null does not uninstall one.
    if (hook)
        g_hooks.destroy = hook;
}

void MvCompiledFaceGraph::SetCompileHooks(MvCompiledGraphHook preCompile, MvCompiledGraphHook postCompile,
                                          MvCompiledGraphHook preDecompile, MvCompiledGraphHook postDecompile)
{
    // Each argument is judged on its own; a caller can replace one hook and pass null for the
    // others.
    if (preCompile)
        g_hooks.preCompile = preCompile;
    if (postCompile)
        g_hooks.postCompile = postCompile;
    if (preDecompile)
        g_hooks.preDecompile = preDecompile;
    if (postDecompile)
        g_hooks.postDecompile = postDecompile;
}

// The arrays share one node index, so they are emptied together. AppendNode and the archive
// readers add at the end and depend on this empty start.
void MvCompiledFaceGraph::Clear()
{
    nodes.Clear();
    names.Clear();
    userProperties.Clear();
    alwaysDirty.Clear();
    dependents.Clear();
    baseValues.Clear();
    nameIndex.Clear();
    hasCurrentTimeNode = false;
}

MvString MvCompiledFaceGraph::DescribeDependentsBound(uint64_t nodeCount)
{
    // For 32,000 nodes the text gives 128000000 bytes (1,000 words of 4 bytes per node) against 64
    // MiB, the shift by 20 turning the byte limit into MiB.
    char text[192];
    std::snprintf(text, sizeof text,
                  "A face graph of %llu nodes is too large: its dependents table would take %llu bytes, more than "
                  "the %llu MiB a face graph may use.",
                  static_cast<unsigned long long>(nodeCount),
                  static_cast<unsigned long long>(GetDependentsTableBytes(nodeCount)),
                  static_cast<unsigned long long>(kMaxDependentsTableBytes >> 20));
    return MvString(text);
}

int32_t MvCompiledFaceGraph::GetNodeType(const MvFaceGraphNode* node)
{
    if (!node)
        return CNT_Unknown;
    // The class name has to match a row exactly; derivation from a listed class is not considered.
    // The row number is returned as the type, so the table order must stay that of the CNT_
    // values.
    const char* className = node->GetClassDesc()->GetName().GetAsCstr();
    for (int32_t type = 0; type < kNumNodeTypes; ++type)
        if (std::strcmp(kNodeTypes[type].className, className) == 0)
            return type;
    return CNT_Unknown;
}

bool MvCompiledFaceGraph::IsOutputType(int32_t type)
{
    // The range test comes first because CNT_Unknown is -1 and would index before the table.
    return type >= 0 && type < kNumNodeTypes && kNodeTypes[type].isOutput;
}

int32_t MvCompiledFaceGraph::FindNodeIndex(const char* text) const
{
    // Null text is looked up as the empty string. While Compile runs, -1 also means that the node
    // has not been appended yet.
    NameIndex::ConstIterator found = const_cast<NameIndex&>(nameIndex).Find(text ? text : "");
    return found == nameIndex.End() ? -1 : static_cast<int32_t>(found.GetValue());
}

int32_t MvCompiledFaceGraph::FindNodeIndex(const MvName& name) const
{
    return FindNodeIndex(name.GetAsCstr());
}

// The node's inputs must be appended before it: sources are resolved through the name index, and a
// link whose source is not there yet is dropped.
void MvCompiledFaceGraph::AppendNode(const MvFaceGraphNode& node)
{
    MvCompiledFaceGraphNode record;
    record.type = GetNodeType(&node);
    record.min = node.GetMin();
    record.inverseMin = InverseOf(record.min);
    record.max = node.GetMax();
    record.inverseMax = InverseOf(record.max);
    record.inputOperation = node.GetInputOperation();
    record.links.Reserve(node.GetNumInputLinks());
    for (uint32_t i = 0; i < node.GetNumInputLinks(); ++i)
    {
        const MvFaceGraphNodeLink& link = node.GetInputLink(i);
        const int32_t source = FindNodeIndex(link.GetSourceName());
        // A link whose source was never resolved has nothing to read from.
        if (source < 0)
            continue;
        record.links.PushBack(MvCompiledFaceGraphLink(static_cast<uint32_t>(source), link.GetLinkFnType(),
                                                      link.GetFunctionParameters()));
    }
    nodes.PushBack(record);
    names.PushBack(node.GetName());
    MvArray<MvFaceGraphNodeUserProperty> properties(node.GetNumUserProperties());
    for (uint32_t i = 0; i < node.GetNumUserProperties(); ++i)
        properties.PushBack(node.GetUserProperty(i));
    userProperties.PushBack(properties);
    // Inserted after the push, so Length() - 1 is this node's own index, the one that later
    // consumers store as their link source.
    nameIndex.Insert(node.GetNameAsCstr(), nodes.Length() - 1);
}

void MvCompiledFaceGraph::BuildDependents()
{
    ComputeDependents(nodes, dependents);
}

void MvCompiledFaceGraph::ComputeDependents(const MvArray<MvCompiledFaceGraphNode>& records,
                                            MvArray<MvBitArray>& out)
{
    // Needs link sources below their consumer's index. In a chain 0 to 1 to 2, node 2 yields {2},
    // which merges into node 1 to give {1, 2}, which merges into node 0 to give {0, 1, 2}.
    // Indirect dependents thus arrive without a search.
    const uint32_t n = records.Length();
    out.Clear();
    out.Reserve(n);
    for (uint32_t i = 0; i < n; ++i)
    {
        out.PushBack(MvBitArray());
        out.Back().Resize(n);
    }
    // Every consumer has a higher index than its sources, so walking down
    // finishes a node's set before it is merged into its sources' sets.
    for (uint32_t d = n; d-- > 0;)
    {
        // A node belongs to its own set, so marking a node's dependents marks the node too.
        out[d].Set(d);
        for (const MvCompiledFaceGraphLink& link : records[d].links)
        {
            MvBitArray& into = out[link.source];
            const MvBitArray& from = out[d];
            // The set of d holds no index below d, so earlier words have nothing to add: for d =
            // 70 the merge starts at word 2.
            for (uint32_t w = d >> 5; w < from.wordCount; ++w)
                into.words[w] |= from.words[w];
        }
    }
    // Recount, since the merge works on whole words.
    for (MvBitArray& bits : out)
        bits.RecountSetBits();
}

void MvCompiledFaceGraph::Compile(MvFaceGraph& graph)
{
    // Runs before Clear, so this hook still sees the previous compiled contents.
    g_hooks.preCompile(this, &graph);
    Clear();
    const uint32_t n = graph.GetNumNodes();

    MvArray<MvFaceGraphNode*> sinks;
    for (auto it = graph.Begin(MvFaceGraphNode::StaticClass()); it != graph.End(MvFaceGraphNode::StaticClass()); ++it)
        if ((*it)->GetNumOutputNodes() == 0)
            sinks.PushBack(*it);

    nodes.Reserve(n);
    names.Reserve(n);
    userProperties.Reserve(n);

    // Sinks without inputs take the lowest indexes, and the walk below skips them because they are
    // already found by name.
    for (MvFaceGraphNode* sink : sinks)
        if (sink->GetNumInputLinks() == 0)
            AppendNode(*sink);

    // Each sink's inputs depth first, each node after all of its inputs.
    // A compiled node's inputs are all compiled, so the walk stops there.
    struct Frame
    {
        MvFaceGraphNode* node;
        uint32_t next;
    };
    // An explicit stack keeps long input chains from using up the call stack.
    MvArray<Frame> stack;
    for (MvFaceGraphNode* sink : sinks)
    {
        if (FindNodeIndex(sink->GetName()) >= 0)
            continue;
        stack.PushBack(Frame{sink, 0});
        // For a sink C with inputs A and B, where B also reads A, the walk appends A as 0, finds
        // it compiled when B asks for it, then appends B as 1 and C as 2.
        while (!stack.IsEmpty())
        {
            Frame& top = stack.Back();
            if (top.next == top.node->GetNumInputLinks())
            {
                // Copied out first, since top refers to the frame that the next line removes.
                MvFaceGraphNode* done = top.node;
                stack.Remove(stack.Length() - 1);
                if (FindNodeIndex(done->GetName()) < 0)
                    AppendNode(*done);
                continue;
            }
            // The position advances before the push, so the frame resumes at its next input. The
            // push may also move the stack's storage, so top must not be used after it.
            MvFaceGraphNode* source = top.node->GetInputLink(top.next++).GetSourceNode();
            if (source && FindNodeIndex(source->GetName()) < 0)
                stack.PushBack(Frame{source, 0});
        }
    }

    // Sizes follow the records really appended, not the node count of the source graph.
    const uint32_t compiled = nodes.Length();
    alwaysDirty.Resize(compiled);
    baseValues.Reserve(compiled);
    for (uint32_t i = 0; i < compiled; ++i)
        baseValues.PushBack(0.0f);
    // Must precede ComputeBaseValues, which merges the dependent sets into alwaysDirty.
    BuildDependents();
    ComputeBaseValues();
    g_hooks.postCompile(this, &graph);
}

void MvCompiledFaceGraph::ComputeBaseValues()
{
    // Evaluates the whole graph once at time 0 with fresh registers and keeps the results as rest
    // values. The dependents must be built, and alwaysDirty and baseValues already sized to the
    // node count.
    const uint32_t n = nodes.Length();
    MvInstanceRegisters registers;
    registers.Init(n, 0);
    // Bits are merged in below, so leftovers from an earlier run would keep nodes dirty for no
    // reason.
    alwaysDirty.ZeroWords();
    hasCurrentTimeNode = false;
    for (uint32_t i = 0; i < n; ++i)
    {
        switch (nodes[i].type)
        {
        case CNT_Delta:
            registers.registers[i].flags |= RF_KeepValue;
            // The set includes the node itself: a delta node 1 read by node 3 marks both 1 and 3.
            alwaysDirty.OrWords(dependents[i]);
            break;
        case CNT_CurrentTime:
            hasCurrentTimeNode = true;
            alwaysDirty.OrWords(dependents[i]);
            break;
        case CNT_BoneWeight:
            registers.registers[i].flags |= RO_Max;
            break;
        default:
            break;
        }
    }
    registers.MarkAllActive();
    Evaluate(0.0f, registers);

    for (uint32_t i = 0; i < n; ++i)
        baseValues[i] = registers.nodeValues[i];
    // Starts once all rest values are stored. Each link is scaled by the inverse bounds of its
    // source, not of the node that receives it.
    for (MvCompiledFaceGraphNode& node : nodes)
        for (MvCompiledFaceGraphLink& link : node.links)
        {
            const MvCompiledFaceGraphNode& source = nodes[link.source];
            link.cachedValue = MvLinkFn::ComputeValue(link.linkFnType, baseValues[link.source], link.params,
                                                      source.inverseMin, source.inverseMax);
        }
}

void MvCompiledFaceGraph::Decompile(MvFaceGraph& graph)
{
    g_hooks.preDecompile(this, &graph);
    graph.Clear();
    const uint32_t n = nodes.Length();
    for (uint32_t i = 0; i < n; ++i)
    {
        MvObject* made = ConstructNodeOfType(nodes[i].type);
        // An object that is not a face graph node is discarded, and deleting null does nothing.
        // Its record then has no node in the rebuilt graph.
        if (!made || !made->IsKindOf(MvFaceGraphNode::StaticClass()))
        {
            delete made;
            continue;
        }
        MvFaceGraphNode* node = static_cast<MvFaceGraphNode*>(made);
        node->SetMin(nodes[i].min);
        node->SetMax(nodes[i].max);
        node->SetInputOperation(nodes[i].inputOperation);
        node->SetName(names[i]);
        // A stored property overwrites the kind's own; a record of no known
        // kind keeps all of its properties, since its class declares none.
        for (const MvFaceGraphNodeUserProperty& property : userProperties[i])
        {
            if (nodes[i].type == CNT_Unknown)
                node->AddUserProperty(property);
            else
                node->ReplaceUserProperty(property);
        }
        // The graph takes the node over when AddNode succeeds; on refusal it is still ours to
        // delete.
        if (!graph.AddNode(node))
            delete node;
    }

    // A second pass, because graph.Link and FindNode look up both ends by name.
    for (uint32_t i = 0; i < n; ++i)
        for (const MvCompiledFaceGraphLink& link : nodes[i].links)
        {
            const MvLinkFn* function = MvLinkFn::FindLinkFnByType(link.linkFnType);
            if (function)
            {
                MvArray<float> params;
                const uint32_t count = NumParamsOfType(link.linkFnType);
                for (uint32_t p = 0; p < count; ++p)
                    params.PushBack(link.params[p]);
                graph.Link(names[i], names[link.source], function->GetName(), params);
                continue;
            }
            // No registered function has this type: keep the link as it was
            // compiled, so it still delivers 0 and compiles back unchanged.
            MvFaceGraphNode* destination = graph.FindNode(names[i]);
            MvFaceGraphNode* source = graph.FindNode(names[link.source]);
            // An end may be absent when its node was discarded or refused above.
            if (!destination || !source)
                continue;
            // All four values are kept, since NumParamsOfType does not know how many an
            // unregistered type uses.
            MvArray<float> params(MvCompiledFaceGraphLink::kNumParams);
            for (float value : link.params)
                params.PushBack(value);
            const MvFaceGraphNodeLink kept(source->GetName(), source, MvName(), link.linkFnType, params);
            // The output side is recorded just when the input side was accepted. Compile picks its
            // starting nodes by output count, so the two ends must agree.
            if (destination->AddInputLink(kept))
                source->AddOutputNode(destination);
        }
    g_hooks.postDecompile(this, &graph);
}

MV_NAMESPACE_END
