#pragma once
// The compiled face graph: a flat, evaluation-ordered array of node records
// whose links refer to their sources by index, with what lets an instance
// re-evaluate only what changed: per node the set of its dependents, the set
// of nodes evaluated every frame, and every node's value at rest.

#include <cstdint>

#include "runtime/core/MvBitArray.h"
#include "runtime/actor/MvFaceGraphNodeUserProperty.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvHashTable.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvArchive;
class MvFaceGraph;
class MvFaceGraphNode;
struct MvInstanceRegisters;

// Compiled node types (class table order).
enum MvCompiledNodeType : int32_t
{
    CNT_Unknown = -1,
    CNT_Combiner = 0,
    CNT_Delta = 1,
    CNT_CurrentTime = 2,
    CNT_GenericTarget = 3,
    CNT_BonePose = 4,
    CNT_MorphTarget = 5,
    CNT_MaterialParameter = 6,
    CNT_UnrealMaterialParameter = 7,
    CNT_UnrealMorph = 8,
    CNT_BoneWeight = 9
};

struct MvCompiledFaceGraphLink
{
    static constexpr uint32_t kNumParams = 4;

    MvCompiledFaceGraphLink() : source(0xFFFFFFFFu), cachedValue(0.0f), linkFnType(-1), params{1.0f, 0.0f, 0.0f, 1.0f} {}
    // Positions the array does not carry keep the defaults 1, 0, 0, 1.
    MvCompiledFaceGraphLink(uint32_t source_, int32_t type, const MvArray<float>& values);

    uint32_t source;
    float cachedValue;
    int32_t linkFnType;
    float params[kNumParams];
};

struct MvCompiledFaceGraphNode
{
    uint32_t GetNumLinksFrom(uint32_t source) const;

    int32_t type = CNT_Unknown;
    float min = 0.0f;
    float inverseMin = 0.0f;
    float max = 0.0f;
    float inverseMax = 0.0f;
    int32_t inputOperation = -1;
    MvArray<MvCompiledFaceGraphLink> links;
};

// Hooks: the destroy hook gets the compiled graph; the others the compiled
// graph and the face graph.
using MvCompiledGraphDestroyHook = void (*)(class MvCompiledFaceGraph*);
using MvCompiledGraphHook = void (*)(class MvCompiledFaceGraph*, MvFaceGraph*);

class MvCompiledFaceGraph
{
public:
    using NameIndex = MvHashTable<MvStringBase<char>, unsigned int, 11, const char*>;

    MvCompiledFaceGraph() = default;
    MvCompiledFaceGraph(const MvCompiledFaceGraph&) = delete;
    MvCompiledFaceGraph& operator=(const MvCompiledFaceGraph&) = delete;
    ~MvCompiledFaceGraph();

    void Clear();
    void Compile(MvFaceGraph& graph);
    void Decompile(MvFaceGraph& graph);
    // Node index of a name, or -1.
    int32_t FindNodeIndex(const MvName& name) const;
    int32_t FindNodeIndex(const char* text) const;
    void ComputeBaseValues();
    // Evaluates every node at a time with a register state initialised for
    // this graph's node count. Allocates nothing.
    void Evaluate(float time, MvInstanceRegisters& registers) const;
    // Reads or writes the archived form; a loaded graph that fails the
    // checks sets the archive's error and is left empty.
    void Serialize(MvArchive& archive);

    uint32_t GetNumNodes() const { return nodes.Length(); }

    // The dependents table has n bit arrays of n bits: a graph whose table
    // would pass this bound is refused where it comes in (import, load,
    // adds), far above the largest real rig (about 23,000 nodes).
    static constexpr uint64_t kMaxDependentsTableBytes = uint64_t{64} << 20;
    static uint64_t GetDependentsTableBytes(uint64_t nodeCount) { return nodeCount * ((nodeCount + 31) / 32) * 4; }
    static bool IsWithinDependentsBound(uint64_t nodeCount)
    {
        return GetDependentsTableBytes(nodeCount) <= kMaxDependentsTableBytes;
    }
    // The reason a graph of that many nodes is refused, for the user.
    static MvString DescribeDependentsBound(uint64_t nodeCount);

    static int32_t GetNodeType(const MvFaceGraphNode* node);
    static bool IsOutputType(int32_t type);
    static void SetDestroyHook(MvCompiledGraphDestroyHook hook);
    static void SetCompileHooks(MvCompiledGraphHook preCompile, MvCompiledGraphHook postCompile,
                                MvCompiledGraphHook preDecompile, MvCompiledGraphHook postDecompile);

    MvArray<MvCompiledFaceGraphNode> nodes;
    MvArray<MvName> names;
    MvArray<MvArray<MvFaceGraphNodeUserProperty>> userProperties;
    MvBitArray alwaysDirty;
    MvArray<MvBitArray> dependents;
    MvArray<float> baseValues;
    NameIndex nameIndex;
    bool hasCurrentTimeNode = false;

private:
    void AppendNode(const MvFaceGraphNode& node);
    // dependents[s] = s and every node that takes s as a direct or indirect input.
    void BuildDependents();
    static void ComputeDependents(const MvArray<MvCompiledFaceGraphNode>& records, MvArray<MvBitArray>& out);
    void SerializeCurrent(MvArchive& archive);
    void LoadLegacy(MvArchive& archive, uint16_t version);
    void SerializeNodeRecord(MvArchive& archive, MvCompiledFaceGraphNode& node, bool withCachedValue);
    void SerializeNameIndex(MvArchive& archive);
    // Structure checks of a loaded graph (counts, types, operations, link
    // sources; with the derived data also the bit arrays); false refuses it.
    bool AreRecordsSound(bool withDerivedData = true) const;
};

// Bit-array form: uint32 bit count, then its words.
void MvSerializeBitArray(MvArchive& archive, MvBitArray& bits);

MV_NAMESPACE_END
