// Round trips of every archived class of the face graph, the readers of the
// older compiled-graph versions (written here by a test-only writer), and
// the refusal of archives whose counts and indexes do not fit together.

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvInstanceRegisters.h"
#include "runtime/actor/tests/ActorTestRuntime.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvRefString.h"

using namespace KelbruEnt::Mien;
using MvTesting::MakeNode;
using MvTesting::MvScopedActorRuntime;
using MvTesting::Params;

namespace {

// How the test-only writer spoils the form it writes.
enum class Damage
{
    // No damage leaves version 5 to the graph's own writer; older versions still go through the
    // test writer, which then writes consistent data.
    None,
    // A link may only read a node with a lower index than its own. This value gives the first link
    // of each linked node its own index, so node 3 would read node 3.
    SourceNotBefore,
    FiveParameters,
    BadOperation,
    BadNodeType,
    // Keeps every name and every index in range but pairs them wrongly, so a check of bounds or of
    // the entry count alone would not notice it.
    WrongNameIndex,
    // Sets bit 0 in the last row, so the last node claims node 0 as a dependent although
    // dependents must come later in the order.
    DependentBefore,
};

// A compiled graph as a top-level archive object, as the actor holds one.
// With a legacy version set, saving writes that older form instead.
class CompiledGraphHolder : public MvObject
{
    MV_DECLARE_CLASS(CompiledGraphHolder)

public:
    CompiledGraphHolder() : graph(new MvCompiledFaceGraph()) {}
    ~CompiledGraphHolder() override { delete graph; }
    // Only the graph pointers change hands. Each holder still deletes exactly one graph, and
    // writeVersion and damage stay with the holder they were set on.
    void Swap(CompiledGraphHolder& other)
    {
        MvCompiledFaceGraph* g = graph;
        graph = other.graph;
        other.graph = g;
    }
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        archive.SerializeClassVersion("CompiledGraphHolder");
        // The two settings matter for saving only. Loading goes to the real reader, which learns
        // the version from the archive, so a holder used as a load target needs no setup. Version
        // 5 with damage also takes the test writer, since the real one cannot spoil its output.
        if (archive.IsSaving() && (writeVersion != 5 || damage != Damage::None))
            WriteForm(archive);
        else
            graph->Serialize(archive);
    }

    MvCompiledFaceGraph* graph;
    uint16_t writeVersion = 5;
    Damage damage = Damage::None;

private:
    void WriteForm(MvArchive& archive);
};
MV_IMPLEMENT_CLASS(CompiledGraphHolder, MvObject, 0)

void WriteBits(MvArchive& archive, const MvBitArray& bits)
{
    // The serializer takes a mutable reference because the same call also reads. The cast is for
    // saving: with a loading archive it would write into bits the caller passed as const.
    MvSerializeBitArray(archive, const_cast<MvBitArray&>(bits));
}

void WriteDependents(MvArchive& archive, const MvCompiledFaceGraph& g, Damage damage)
{
    // The row count goes first, then one bit array per node. With no rows the loop does not run,
    // so count - 1 below is never evaluated for zero.
    uint32_t count = g.dependents.Length();
    archive << count;
    for (uint32_t i = 0; i < count; ++i)
    {
        MvBitArray bits = g.dependents[i];
        if (damage == Damage::DependentBefore && i == count - 1)
            bits.Set(0);
        WriteBits(archive, bits);
    }
}

// Writes the fields in the exact order the reader of the chosen version expects. The archive
// carries no field names here, so one value moved, added or left out shifts everything after it.
void CompiledGraphHolder::WriteForm(MvArchive& archive)
{
    const uint16_t v = writeVersion;
    MvCompiledFaceGraph& g = *graph;
    // Stamps the chosen version instead of the current one, which is what sends the reader down
    // the matching legacy path.
    archive.SerializeClassVersion("MvCompiledFaceGraph", true, v);
    uint32_t n = g.nodes.Length();
    archive << n;
    for (uint32_t i = 0; i < n; ++i)
    {
        // Damage is applied to this local node and to the local link below, so the type, operation
        // and source in the saved graph keep their values for the next case.
        MvCompiledFaceGraphNode node = g.nodes[i];
        // Node 1 is the one spoiled, for the operation as for the type, so the graph must have at
        // least two nodes for these kinds of damage to appear.
        if (damage == Damage::BadOperation && i == 1)
            node.inputOperation = 4;
        if (damage == Damage::BadNodeType && i == 1)
            node.type = 42;
        archive << node.type;
        // Before version 5 the name sits inside the node record, directly after the type. Version
        // 5 writes all names as one array after the nodes.
        if (v < 5)
            archive << g.names[i];
        archive << node.min << node.inverseMin << node.max << node.inverseMax << node.inputOperation;
        uint32_t links = node.links.Length();
        archive << links;
        for (uint32_t l = 0; l < links; ++l)
        {
            MvCompiledFaceGraphLink link = node.links[l];
            if (damage == Damage::SourceNotBefore && l == 0)
                link.source = i;
            // The cached value exists from version 2 on and lies between the source and the
            // function type. Versions 0 and 1 go straight from one to the other.
            archive << link.source;
            if (v >= 2)
                archive << link.cachedValue;
            archive << link.linkFnType;
            // A link has four parameter slots. For the damaged form the count says 5 and a fifth
            // value, 0.0, is really written, so the bytes still line up and only the count itself
            // is wrong.
            uint32_t count = damage == Damage::FiveParameters ? 5 : 4;
            archive << count;
            float extra = 0.0f;
            for (uint32_t p = 0; p < count; ++p)
                archive << (p < 4 ? link.params[p] : extra);
        }
        if (v < 5)
        {
            // Each older version adds to the previous one: version 0 has only the properties here,
            // 1 adds the base value, 2 the dependents, 3 the always-dirty bits and 4 the time
            // flag. The last three describe the whole graph yet are repeated in every node record,
            // so a graph of 13 nodes in version 2 carries the full table of 13 rows 13 times.
            archive << g.userProperties[i];
            if (v >= 1)
                archive << g.baseValues[i];
            if (v >= 2)
                WriteDependents(archive, g, damage);
            if (v >= 3)
                WriteBits(archive, g.alwaysDirty);
            if (v >= 4)
                archive << g.hasCurrentTimeNode;
        }
    }
    if (v == 5)
    {
        // Version 5 writes the graph-wide data once, after the node loop. The base values come
        // after the dependents, and the time flag only after the name index below.
        archive << g.names << g.userProperties;
        WriteBits(archive, g.alwaysDirty);
        WriteDependents(archive, g, damage);
        archive << g.baseValues;
    }
    if (damage == Damage::WrongNameIndex)
    {
        // Each name gets the index of the next node, and the last wraps to the first: three nodes
        // store 1, 2, 0 instead of 0, 1, 2. With a single node the result would be the correct
        // index, so this damage needs two or more.
        auto* shifted = new MvCompiledFaceGraph::NameIndex();
        for (uint32_t i = 0; i < n; ++i)
            shifted->Insert(g.names[i].GetAsCstr(), (i + 1) % n);
        MvSerializeHashTable(archive, *shifted);
        delete shifted;
    }
    else
    {
        MvSerializeHashTable(archive, g.nameIndex);
    }
    // In version 5 the flag is the last field of the form; version 4 has already written it in
    // each node record.
    if (v == 5)
        archive << g.hasCurrentTimeNode;
}

// A small graph that exercises every node kind, link type and property kind.
void BuildGraph(MvFaceGraph& graph)
{
    graph.AddNode(MakeNode<MvCombinerNode>("a", -1.0f, 1.0f));
    graph.AddNode(MakeNode<MvCombinerNode>("b", -0.5f, 2.0f));
    graph.AddNode(MakeNode<MvMorphTargetNode>("smile"));
    graph.AddNode(MakeNode<MvMaterialParameterNode>("blush"));
    MvBonePoseNode* pose = MakeNode<MvBonePoseNode>("jawPose");
    // The four quaternion components of 0.5 give a unit length (4 x 0.25 = 1), so this is a proper
    // rotation that differs from the identity, and a lost or swapped translation would show as
    // well.
    pose->AddBone(MvBone(MvName("jaw"), MvTransform(MvVec3(1, 2, 3), MvQuat(0.5f, 0.5f, 0.5f, 0.5f), MvVec3(1, 1, 1))));
    graph.AddNode(pose);
    // This node is added before jawWeight2, which it reads. Adding order therefore does not put
    // every source before its reader, and a compiled graph cannot simply reuse it.
    graph.AddNode(MakeNode<MvBoneWeightNode>("jawWeight"));
    graph.AddNode(MakeNode<MvBoneWeightNode>("jawWeight2"));
    graph.AddNode(MakeNode<MvDeltaNode>("speed"));
    graph.AddNode(MakeNode<MvCurrentTimeNode>("time"));
    graph.AddNode(MakeNode<FUnrealMovaraMorphNode>("ueMorph"));
    graph.AddNode(MakeNode<FUnrealMovaraMaterialParameterNode>("ueParam"));
    graph.AddNode(MakeNode<FUnrealMovaraNode>("uePlain"));
    graph.AddNode(MakeNode<MvGenericTargetNode>("generic"));
    graph.FindNode(MvName("b"))->SetInputOperation(MvFaceGraphNode::IO_Max);
    MvFaceGraphNodeUserProperty choice(MvFaceGraphNodeUserProperty::UPT_Choice);
    choice.SetName(MvName("Mode"));
    choice.AddChoice(MvString("soft"));
    choice.AddChoice(MvString("hard"));
    choice.SetChoiceValue(MvString("hard"));
    graph.FindNode(MvName("generic"))->AddUserProperty(choice);
    // Edits a copy of the node's first property and hands it back, so the round trip carries a
    // string that this test chose.
    MvFaceGraphNodeUserProperty smile = graph.FindNode(MvName("smile"))->GetUserProperty(0);
    smile.SetStringValue(MvString("Smile_L"));
    graph.FindNode(MvName("smile"))->ReplaceUserProperty(smile);

    struct L
    {
        // The node that receives the link; the next field is the node it reads from, in the
        // argument order of Link.
        const char* d;
        const char* s;
        const char* fn;
        // The values behind each list live as long as the links array, because the array is
        // initialized directly from braces. An L filled by assignment from a temporary would be
        // left with a dangling list.
        std::initializer_list<float> p;
    };
    // Links of one node keep this order as input links. The class-list test relies on it: link 0
    // of smile must come from b, so the row with b stays ahead of the row with a.
    const L links[] = {
        {"b", "a", "quadratic", {0.5f}},
        {"smile", "b", "true quadratic", {0.75f}},
        {"smile", "a", "clamped linear", {2.0f, 0.1f, 0.2f, -1.0f}},
        {"blush", "b", "square root", {0.3f}},
        {"blush", "a", "corrective", {0.4f}},
        {"jawPose", "a", "cubic", {2.0f}},
        {"speed", "b", "inverse", {}},
        {"generic", "speed", "oneclamp", {}},
        {"generic", "time", "constant", {0.25f}},
        {"ueMorph", "a", "linear", {1.5f, 0.5f}},
        {"ueParam", "b", "negate", {}},
        {"uePlain", "a", "linear", {1.0f, 0.0f}},
        {"jawWeight", "jawWeight2", "linear", {0.5f, 0.25f}},
    };
    for (const L& link : links)
        EXPECT_EQ(graph.Link(MvName(link.d), MvName(link.s), MvName(link.fn), Params(link.p)), 0) << link.s;
}

// Saves to memory and loads the bytes into the second object of the same type. A save error is
// returned at once, so the result does not tell which half failed. A nonzero cut hides that many
// bytes at the end from the loader and must not exceed the saved size, since the subtraction is
// unsigned; the buffer is still freed with its full size.
template <typename T>
MV_ERROR RoundTrip(T& saved, T& loaded, uint32_t cut = 0)
{
    void* data = nullptr;
    uint32_t size = 0;
    MV_ERROR result = MvSaveToMemory(saved, data, size);
    if (result != MV_ERROR_SUCCESS)
        return result;
    result = MvLoadFromMemory(loaded, data, size - cut);
    MvFree(data, size);
    return result;
}

// The ASSERT lines guard the indexing that follows them. A failed one leaves only this function,
// so the caller goes on to the next node; the trace puts the node's name on each failure.
void ExpectSameNode(const MvFaceGraphNode& a, const MvFaceGraphNode& b)
{
    SCOPED_TRACE(a.GetNameAsCstr());
    EXPECT_TRUE(a.GetClassDesc()->IsExactly(b.GetClassDesc()));
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.GetMin(), b.GetMin());
    EXPECT_EQ(a.GetMax(), b.GetMax());
    EXPECT_EQ(a.GetInputOperation(), b.GetInputOperation());
    ASSERT_EQ(a.GetNumUserProperties(), b.GetNumUserProperties());
    for (uint32_t p = 0; p < a.GetNumUserProperties(); ++p)
    {
        const MvFaceGraphNodeUserProperty& x = a.GetUserProperty(p);
        const MvFaceGraphNodeUserProperty& y = b.GetUserProperty(p);
        EXPECT_EQ(x.GetName(), y.GetName());
        EXPECT_EQ(x.GetType(), y.GetType());
        EXPECT_EQ(x.GetIntegerValue(), y.GetIntegerValue());
        EXPECT_EQ(x.GetRealValue(), y.GetRealValue());
        ASSERT_EQ(x.GetNumStrings(), y.GetNumStrings());
        for (uint32_t s = 0; s < x.GetNumStrings(); ++s)
            EXPECT_EQ(x.GetString(s), y.GetString(s));
    }
    ASSERT_EQ(a.GetNumInputLinks(), b.GetNumInputLinks());
    for (uint32_t l = 0; l < a.GetNumInputLinks(); ++l)
    {
        const MvFaceGraphNodeLink& x = a.GetInputLink(l);
        const MvFaceGraphNodeLink& y = b.GetInputLink(l);
        EXPECT_EQ(x.GetSourceName(), y.GetSourceName());
        EXPECT_EQ(x.GetLinkFnName(), y.GetLinkFnName());
        EXPECT_EQ(x.GetLinkFnType(), y.GetLinkFnType());
        ASSERT_EQ(x.GetFunctionParameters().Length(), y.GetFunctionParameters().Length());
        for (uint32_t p = 0; p < x.GetFunctionParameters().Length(); ++p)
            EXPECT_EQ(x.GetFunctionParameters()[p], y.GetFunctionParameters()[p]);
    }
    // Output nodes are matched by count only: the two graphs hold different node objects, so their
    // pointers could not be equal.
    EXPECT_EQ(a.GetNumOutputNodes(), b.GetNumOutputNodes());
}

// Compares by index, so the node order must match too. For older versions this is a strict test:
// whatever the form did not store, such as the dependents in version 0, must come out of the
// reader just as Compile made it.
void ExpectSameCompiled(const MvCompiledFaceGraph& a, const MvCompiledFaceGraph& b)
{
    ASSERT_EQ(a.nodes.Length(), b.nodes.Length());
    for (uint32_t i = 0; i < a.nodes.Length(); ++i)
    {
        SCOPED_TRACE(a.names[i].GetAsCstr());
        EXPECT_EQ(a.names[i], b.names[i]);
        const MvCompiledFaceGraphNode& x = a.nodes[i];
        const MvCompiledFaceGraphNode& y = b.nodes[i];
        EXPECT_EQ(x.type, y.type);
        EXPECT_EQ(x.min, y.min);
        EXPECT_EQ(x.inverseMax, y.inverseMax);
        EXPECT_EQ(x.inputOperation, y.inputOperation);
        ASSERT_EQ(x.links.Length(), y.links.Length());
        // Compares the raw bytes of the link, which takes in the cached value. Versions 0 and 1 do
        // not store it, so their reader has to supply the same bits.
        for (uint32_t l = 0; l < x.links.Length(); ++l)
            EXPECT_EQ(std::memcmp(&x.links[l], &y.links[l], sizeof(MvCompiledFaceGraphLink)), 0);
        EXPECT_EQ(a.baseValues[i], b.baseValues[i]);
        EXPECT_EQ(a.userProperties[i].Length(), b.userProperties[i].Length());
        ASSERT_EQ(a.dependents[i].wordCount, b.dependents[i].wordCount);
        // Words are four bytes each. The word counts are asserted equal first, which keeps the
        // comparison inside both buffers.
        EXPECT_EQ(std::memcmp(a.dependents[i].words, b.dependents[i].words, a.dependents[i].wordCount * 4), 0);
        // Looks the name up through the loaded name index, so this checks the pairing of names and
        // indexes and not just the arrays.
        EXPECT_EQ(b.FindNodeIndex(a.names[i]), static_cast<int32_t>(i));
    }
    ASSERT_EQ(a.alwaysDirty.wordCount, b.alwaysDirty.wordCount);
    EXPECT_EQ(std::memcmp(a.alwaysDirty.words, b.alwaysDirty.words, a.alwaysDirty.wordCount * 4), 0);
    EXPECT_EQ(a.hasCurrentTimeNode, b.hasCurrentTimeNode);
    // The lookups above cannot reveal surplus entries in the loaded index; the count does.
    EXPECT_EQ(a.nameIndex.GetNumEntries(), b.nameIndex.GetNumEntries());
}

// The fixture is built anew for each test, so each starts with a freshly compiled graph,
// writeVersion 5 and no damage, whatever another test set.
class ArchiveFormTest : public testing::Test
{
protected:
    ArchiveFormTest()
    {
        CompiledGraphHolder::StaticClass();
        BuildGraph(graph);
        saved.graph->Compile(graph);
    }

    // Must stay the first member. Members are built in this order and destroyed in reverse, so the
    // runtime exists before the graph and the holder allocate anything and outlives both.
    MvScopedActorRuntime runtime{2};
    MvFaceGraph graph;
    CompiledGraphHolder saved;
};

}  // namespace

TEST_F(ArchiveFormTest, FaceGraphRoundTripKeepsNodesLinksBonesAndClassLists)
{
    MvFaceGraph loaded;
    ASSERT_EQ(RoundTrip(graph, loaded), MV_ERROR_SUCCESS);
    ASSERT_EQ(loaded.GetNumNodes(), graph.GetNumNodes());
    for (uint32_t i = 0; i < graph.GetNumNodes(); ++i)
        ExpectSameNode(*graph.GetNode(i), *loaded.GetNode(i));
    ASSERT_EQ(loaded.GetNumClassLists(), graph.GetNumClassLists());
    for (uint32_t c = 0; c < graph.GetNumClassLists(); ++c)
    {
        EXPECT_EQ(loaded.GetClassList(c).nodeClass, graph.GetClassList(c).nodeClass);
        EXPECT_EQ(loaded.GetClassList(c).nodes.Length(), graph.GetClassList(c).nodes.Length());
    }
    const MvFaceGraphNode* smile = loaded.FindNode(MvName("smile"));
    // Compares pointers, not names: the loaded link must lead to the b of the loaded graph itself.
    EXPECT_EQ(smile->GetInputLink(0).GetSourceNode(), loaded.FindNode(MvName("b")));
    const auto* pose = static_cast<const MvBonePoseNode*>(loaded.FindNode(MvName("jawPose")));
    ASSERT_EQ(pose->GetNumBones(), 1u);
    EXPECT_EQ(pose->GetBone(0).GetTransform(), static_cast<const MvBonePoseNode*>(graph.FindNode(MvName("jawPose")))->GetBone(0).GetTransform());
    EXPECT_EQ(static_cast<const FUnrealMovaraMorphNode*>(loaded.FindNode(MvName("ueMorph")))->GetChanged(), 0u);
}

TEST_F(ArchiveFormTest, DeprecatedFunctionsLoseTheirParametersOnLoading)
{
    MvFaceGraph deprecated;
    deprecated.AddNode(MakeNode<MvCombinerNode>("a"));
    deprecated.AddNode(MakeNode<MvCombinerNode>("b"));
    deprecated.AddNode(MakeNode<MvCombinerNode>("c"));
    deprecated.Link(MvName("b"), MvName("a"), MvName("linear"), Params({1.0f, 0.0f}));
    deprecated.Link(MvName("c"), MvName("a"), MvName("linear"), Params({0.5f, 0.25f}));
    // As an older file would carry them.
    MvFaceGraphNodeLink link = deprecated.FindNode(MvName("b"))->GetInputLink(0);
    // The link is made with a current function first, then a copy is renamed, given three
    // parameters and stored back in place of the original.
    link.SetLinkFnName(MvName("perlin noise"));
    link.SetParams(Params({1.0f, 2.0f, 3.0f}));
    deprecated.FindNode(MvName("b"))->SetInputLink(0, link);

    MvFaceGraph loaded;
    ASSERT_EQ(RoundTrip(deprecated, loaded), MV_ERROR_SUCCESS);
    // Three parameters were saved and none may be left, with the function type at 0. The linear
    // link of c is the control: it must keep its type 1 and its second parameter.
    const MvFaceGraphNodeLink& noise = loaded.FindNode(MvName("b"))->GetInputLink(0);
    EXPECT_EQ(noise.GetLinkFnType(), 0);
    EXPECT_EQ(noise.GetFunctionParameters().Length(), 0u);
    const MvFaceGraphNodeLink& linear = loaded.FindNode(MvName("c"))->GetInputLink(0);
    EXPECT_EQ(linear.GetLinkFnType(), 1);
    EXPECT_EQ(linear.GetFunctionParameters()[1], 0.25f);
}

TEST_F(ArchiveFormTest, CompiledGraphRoundTripEvaluatesAlike)
{
    CompiledGraphHolder loaded;
    ASSERT_EQ(RoundTrip(saved, loaded), MV_ERROR_SUCCESS);
    ExpectSameCompiled(*saved.graph, *loaded.graph);

    MvInstanceRegisters before, after;
    before.Init(saved.graph->GetNumNodes(), 0);
    after.Init(loaded.graph->GetNumNodes(), 0);
    // One index serves both register sets, because the comparison above has checked that each name
    // sits at the same index in both graphs.
    const uint32_t a = static_cast<uint32_t>(saved.graph->FindNodeIndex(MvName("a")));
    before.SetValue(a, 0, 0.6f, 0.0f, 0.0f);
    after.SetValue(a, 0, 0.6f, 0.0f, 0.0f);
    saved.graph->Evaluate(1.25f, before);
    loaded.graph->Evaluate(1.25f, after);
    for (uint32_t i = 0; i < saved.graph->GetNumNodes(); ++i)
        EXPECT_EQ(before.nodeValues[i], after.nodeValues[i]) << saved.graph->names[i].GetAsCstr();
}

TEST_F(ArchiveFormTest, LegacyCompiledGraphVersionsLoad)
{
    // Covers versions 0 to 4; version 5 is the normal form of the round trip test. Only the saving
    // holder is told the version.
    for (uint16_t version = 0; version < 5; ++version)
    {
        SCOPED_TRACE(testing::Message() << "version " << version);
        saved.writeVersion = version;
        CompiledGraphHolder loaded;
        ASSERT_EQ(RoundTrip(saved, loaded), MV_ERROR_SUCCESS);
        ExpectSameCompiled(*saved.graph, *loaded.graph);
    }
}

TEST_F(ArchiveFormTest, InconsistentCompiledGraphsAreRefused)
{
    const Damage damages[] = {Damage::SourceNotBefore, Damage::FiveParameters, Damage::BadOperation,
                              Damage::BadNodeType, Damage::WrongNameIndex, Damage::DependentBefore};
    // Three versions with six kinds of damage make 18 pairs, and the one skipped below leaves 17.
    // Versions 2 and 4 have the per-node layout, 5 the flat one.
    for (uint16_t version : {uint16_t(2), uint16_t(4), uint16_t(5)})
        for (Damage damage : damages)
        {
            // Before version 4 the dependents are rebuilt, not read.
            if (damage == Damage::DependentBefore && version < 4)
                continue;
            SCOPED_TRACE(testing::Message() << "version " << version << " damage " << static_cast<int>(damage));
            saved.writeVersion = version;
            saved.damage = damage;
            CompiledGraphHolder loaded;
            EXPECT_EQ(RoundTrip(saved, loaded), MV_ERROR_INVALID_ARCHIVE);
            // A graph filled halfway before the error would show up here as a count above zero.
            EXPECT_EQ(loaded.graph->GetNumNodes(), 0u);
        }
    // The loop leaves its last damage set. Without this reset the truncated case would fail for
    // that damage and prove nothing about the missing bytes.
    saved.writeVersion = 5;
    saved.damage = Damage::None;
    CompiledGraphHolder truncated;
    // The loader sees the archive without its last 12 bytes. Any error is accepted, since the code
    // depends on where reading runs out.
    EXPECT_NE(RoundTrip(saved, truncated, 12), MV_ERROR_SUCCESS);
    EXPECT_EQ(truncated.graph->GetNumNodes(), 0u);
}

namespace {

// Writes its links in the old parameter form (structure version 0, an
// object reference after each parameter array); reads as a combiner does.
class OldLinkFormNode : public MvCombinerNode
{
    MV_DECLARE_CLASS(OldLinkFormNode)

public:
    void Serialize(MvArchive& archive) override
    {
        if (archive.IsLoading())
        {
            MvCombinerNode::Serialize(archive);
            return;
        }
        // Calls the named-object base directly and writes the parts of MvFaceGraphNode and
        // MvCombinerNode by hand. Since loading goes through MvCombinerNode, the fields from here
        // on must follow the order it reads.
        MvNamedObject::Serialize(archive);
        archive.SerializeClassVersion("MvFaceGraphNode");
        archive << m_min << m_max << m_inputOperation;
        uint32_t count = m_inputLinks.Length();
        archive << count;
        for (uint32_t l = 0; l < count; ++l)
        {
            MvFaceGraphNodeLink& link = m_inputLinks[l];
            // Writes by hand the version stamps of the link object, base class first, because the
            // link's own Serialize is bypassed to reach the old parameter block.
            archive.SerializeClassVersion("MvObject");
            archive.SerializeClassVersion("MvFaceGraphNodeLink");
            MvName source = link.GetSourceName();
            MvName function = link.GetLinkFnName();
            archive << source << function;
            archive.SerializeClassVersion("MvLinkFnParameters", true, 0);
            MvArray<float> params = link.GetFunctionParameters();
            archive << params;
            // Only the first link carries an object; the others write a null reference, so the
            // reader meets both. The object is a member of this node, so it stays valid while
            // saving and must not be deleted by anyone else.
            MvObject* attached = l == 0 ? static_cast<MvObject*>(&extra) : nullptr;
            archive << attached;
        }
        // The properties follow straight after the links. A reader that left an attached object
        // unread would take its bytes for the next link or for these properties.
        archive << m_userProperties;
        uint32_t outputs = 0;
        archive << outputs;
        archive.SerializeClassVersion("MvCombinerNode");
    }

    MvRefString extra;
};
MV_IMPLEMENT_CLASS(OldLinkFormNode, MvCombinerNode, 0)

// A face graph in the class-version-0 form: no class-list sizes.
class OldFaceGraphWriter : public MvObject
{
public:
    explicit OldFaceGraphWriter(MvFaceGraph& graph_) : graph(graph_) {}
    // Presents the writer as MvFaceGraph, so the archive can be loaded into a real face graph
    // although another class wrote it.
    MvClass* GetClassDesc() const override { return MvFaceGraph::StaticClass(); }
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        archive.SerializeClassVersion("MvFaceGraph", true, 0);
        uint32_t count = graph.GetNumNodes();
        archive << count;
        for (uint32_t i = 0; i < count; ++i)
        {
            MvFaceGraphNode* node = graph.GetNode(i);
            MvSerializeOwnedObject(archive, node);
        }
    }

    // Borrowed, not owned: the graph must outlive the writer.
    MvFaceGraph& graph;
};

// Does the same as RoundTrip without the cut, but lets the saved and the loaded object differ in
// type, as the old-form writer requires.
MV_ERROR SaveAndLoad(MvObject& saved, MvFaceGraph& loaded)
{
    void* data = nullptr;
    uint32_t size = 0;
    MV_ERROR result = MvSaveToMemory(saved, data, size);
    if (result != MV_ERROR_SUCCESS)
        return result;
    result = MvLoadFromMemory(loaded, data, size);
    MvFree(data, size);
    return result;
}

}  // namespace

TEST_F(ArchiveFormTest, FaceGraphClassVersionZeroLoadsLikeVersionOne)
{
    // The version 0 result is compared with a graph that was itself saved and loaded, so any
    // difference comes from the class version and not from loading as such.
    MvFaceGraph current, old;
    ASSERT_EQ(RoundTrip(graph, current), MV_ERROR_SUCCESS);
    OldFaceGraphWriter writer(graph);
    ASSERT_EQ(SaveAndLoad(writer, old), MV_ERROR_SUCCESS);
    ASSERT_EQ(old.GetNumNodes(), current.GetNumNodes());
    for (uint32_t i = 0; i < current.GetNumNodes(); ++i)
        ExpectSameNode(*current.GetNode(i), *old.GetNode(i));
    ASSERT_EQ(old.GetNumClassLists(), current.GetNumClassLists());
    for (uint32_t c = 0; c < current.GetNumClassLists(); ++c)
    {
        EXPECT_EQ(old.GetClassList(c).nodeClass, current.GetClassList(c).nodeClass);
        EXPECT_EQ(old.GetClassList(c).nodes.Length(), current.GetClassList(c).nodes.Length());
    }
}

TEST_F(ArchiveFormTest, OldParameterBlocksDropTheirObjectAndTheNextLinkReadsRight)
{
    OldLinkFormNode::StaticClass();
    MvFaceGraph old;
    old.AddNode(MakeNode<MvCombinerNode>("a"));
    old.AddNode(MakeNode<MvCombinerNode>("b"));
    old.AddNode(MakeNode<OldLinkFormNode>("c"));
    ASSERT_EQ(old.Link(MvName("c"), MvName("a"), MvName("linear"), Params({0.5f, 0.25f})), 0);
    ASSERT_EQ(old.Link(MvName("c"), MvName("b"), MvName("cubic"), Params({3.0f})), 0);
    // The property is written after both links, so its value of 4.5 comes back only if the reader
    // consumed each parameter block to its exact end.
    MvFaceGraphNodeUserProperty tag(MvFaceGraphNodeUserProperty::UPT_Real);
    tag.SetName(MvName("Tag"));
    tag.SetRealValue(4.5f);
    old.FindNode(MvName("c"))->AddUserProperty(tag);

    MvFaceGraph loaded;
    ASSERT_EQ(RoundTrip(old, loaded), MV_ERROR_SUCCESS);
    const MvFaceGraphNode* c = loaded.FindNode(MvName("c"));
    ASSERT_EQ(c->GetNumInputLinks(), 2u);
    EXPECT_EQ(c->GetInputLink(0).GetFunctionParameters()[1], 0.25f);
    // The second link is the real check: the first one's attached object lies between its
    // parameters and this link, and skipping it wrongly would spoil the function and the 3.0.
    EXPECT_EQ(c->GetInputLink(1).GetLinkFnType(), 3);
    EXPECT_EQ(c->GetInputLink(1).GetFunctionParameters()[0], 3.0f);
    ASSERT_EQ(c->GetNumUserProperties(), 1u);
    EXPECT_EQ(c->GetUserProperty(0).GetRealValue(), 4.5f);
}

TEST_F(ArchiveFormTest, FaceGraphsThatCannotBeEvaluatedAreRefused)
{
    struct Case
    {
        const char* what;
        // The lambdas below capture nothing, which is what lets them convert to this plain
        // function pointer.
        void (*spoil)(MvFaceGraph&);
    };
    const Case cases[] = {
        {"five parameters",
         [](MvFaceGraph& g) {
             MvFaceGraphNodeLink link = g.FindNode(MvName("b"))->GetInputLink(0);
             link.SetParams(Params({1, 2, 3, 4, 5}));
             g.FindNode(MvName("b"))->SetInputLink(0, link);
         }},
        {"input operation 7", [](MvFaceGraph& g) { g.FindNode(MvName("b"))->SetInputOperation(7); }},
        {"cycle",
         [](MvFaceGraph& g) {
             // b already reads a, so making a read b closes the loop a, b, a, and neither node can
             // be placed before the other.
             MvFaceGraphNode* a = g.FindNode(MvName("a"));
             MvFaceGraphNode* b = g.FindNode(MvName("b"));
             a->AddInputLink(MvFaceGraphNodeLink(b->GetName(), b, MvName("linear"), 1, MvArray<float>()));
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        MvFaceGraph spoiled;
        spoiled.AddNode(MakeNode<MvCombinerNode>("a"));
        spoiled.AddNode(MakeNode<MvCombinerNode>("b"));
        ASSERT_EQ(spoiled.Link(MvName("b"), MvName("a"), MvName("linear"), Params({1.0f, 0.0f})), 0);
        c.spoil(spoiled);
        MvFaceGraph loaded;
        // The target starts with one node of its own, so a load that cleared it or added to it
        // before failing would change the count.
        loaded.AddNode(MakeNode<MvCombinerNode>("kept"));
        EXPECT_EQ(RoundTrip(spoiled, loaded), MV_ERROR_INVALID_ARCHIVE);
        // The failed load leaves the target as it was.
        EXPECT_EQ(loaded.GetNumNodes(), 1u);
    }
}

TEST_F(ArchiveFormTest, GraphsPastTheDependentsBoundAreRefused)
{
    // One node more, 23,169, needs 725 words a row, or 67,190,100 bytes against a bound of
    // 67,108,864. The case of 200,000 nodes comes to 5,000,000,000 bytes, more than 32 bits can
    // hold, and zero nodes must still pass.
    struct Case
    {
        uint32_t nodes;
        bool within;
    };
    // 23,168 nodes take 724 words a row: just under 64 MiB.
    for (const Case& c : {Case{0, true}, Case{23168, true}, Case{23169, false}, Case{200000, false}})
        EXPECT_EQ(MvCompiledFaceGraph::IsWithinDependentsBound(c.nodes), c.within) << c.nodes;

    // The oldest form stores no table: its reader would build it, 64 MiB
    // and more, for the first graph past the bound.
    CompiledGraphHolder big;
    big.writeVersion = 0;
    MvCompiledFaceGraph& g = *big.graph;
    // Fills the arrays by hand instead of calling Compile, so the test does not build the large
    // table either. Each array needs one entry per node, because WriteForm indexes names and
    // properties by node number.
    for (uint32_t i = 0; i < 23169; ++i)
    {
        const std::string name = "n" + std::to_string(i);
        g.nodes.PushBack(MvCompiledFaceGraphNode());
        // Gives each node a valid type, so the type is no ground for refusing the archive.
        g.nodes.Back().type = CNT_Combiner;
        g.names.PushBack(MvName(name.c_str()));
        g.userProperties.PushBack(MvArray<MvFaceGraphNodeUserProperty>());
        g.baseValues.PushBack(0.0f);
        g.nameIndex.Insert(name.c_str(), i);
    }
    CompiledGraphHolder loaded;
    EXPECT_EQ(RoundTrip(big, loaded), MV_ERROR_INVALID_ARCHIVE);
    EXPECT_EQ(loaded.graph->GetNumNodes(), 0u);
    // No rows may remain either: the refusal must not leave a table behind in the target.
    EXPECT_EQ(loaded.graph->dependents.Length(), 0u);
}
