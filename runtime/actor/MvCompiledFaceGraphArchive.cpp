// The archived form of the compiled face graph: the current structure
// version 5, the readers of versions 0 to 4, and the checks that refuse a
// loaded graph whose counts or indexes do not fit together.

#include <cstring>

#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

// Serialize sends lower versions to LoadLegacy, which expects another record order. Raising this
// number alone would route archives of version 5 there.
constexpr uint16_t kCurrentVersion = 5;
// Bytes of the smallest node record and link record (count checks).
constexpr uint32_t kMinNodeRecordBytes = 28;
// The node figure is seven 4-byte fields: type, four bounds, operation and link count. The link
// figure is source, function type and parameter count; the cached value is left out because
// versions 0 and 1 do not store it.
constexpr uint32_t kMinLinkRecordBytes = 12;

// The legacy array prefix of archives before SDK version 1700.
void SerializeLegacyArrayField(MvArchive& archive)
{
    // Consumes two bytes that stand before the dependents count in such archives. Saving writes
    // nothing here.
    if (archive.IsLoading() && archive.GetSDKVersion() < 1700)
    {
        uint16_t ignored = 0;
        archive << ignored;
    }
}

// A stored graph too large to hold is refused before anything is allocated.
bool CheckDependentsBound(MvArchive& archive, uint32_t count)
{
    // 23,000 nodes need 719 words each, 66,148,000 bytes, and pass under 67,108,864; 24,000 nodes
    // need 750 words each, 72,000,000 bytes, and are refused.
    if (MvCompiledFaceGraph::IsWithinDependentsBound(count))
        return true;
    MV_LOG(Logging::Error) << MvCompiledFaceGraph::DescribeDependentsBound(count).GetData();
    archive.SetError(MV_ERROR_INVALID_ARCHIVE);
    return false;
}

}  // namespace

void MvSerializeBitArray(MvArchive& archive, MvBitArray& bits)
{
    // A local copy serves both directions: saving writes it, loading overwrites it, and the array
    // is resized after the count has been checked.
    uint32_t bitCount = bits.bitCount;
    archive << bitCount;
    if (archive.IsLoading())
    {
        const uint32_t wordCount = MvBitArray::WordsFor(bitCount);
        if (!archive.CheckCount(wordCount, 4))
            return;
        bits.Clear();
        bits.Resize(bitCount);
    }
    archive.SerializeWords(bits.words, bits.wordCount);
    // Evaluation takes shortcuts by the set count, as for a compiled graph.
    if (archive.IsLoading())
        bits.RecountSetBits();
}

void MvCompiledFaceGraph::SerializeNodeRecord(MvArchive& archive, MvCompiledFaceGraphNode& node,
                                              bool withCachedValue)
{
    // Both inverses are stored and read back, not recomputed from the bounds.
    archive << node.type << node.min << node.inverseMin << node.max << node.inverseMax << node.inputOperation;
    uint32_t linkCount = node.links.Length();
    archive << linkCount;
    if (archive.IsLoading())
    {
        if (!archive.CheckCount(linkCount, kMinLinkRecordBytes))
            return;
        node.links.Clear();
        node.links.Reserve(linkCount);
    }
    for (uint32_t l = 0; l < linkCount && !archive.HasError(); ++l)
    {
        // A default link is added first so that the reads below fill it in place.
        if (archive.IsLoading())
            node.links.PushBack(MvCompiledFaceGraphLink());
        MvCompiledFaceGraphLink& link = node.links[l];
        archive << link.source;
        if (withCachedValue)
            archive << link.cachedValue;
        archive << link.linkFnType;
        // Saving writes 4. A loaded record may carry fewer: with 2, params[2] and params[3] keep
        // their defaults 0 and 1.
        uint32_t paramCount = MvCompiledFaceGraphLink::kNumParams;
        archive << paramCount;
        // Checked before the loop, because a larger count would write past the end of params.
        if (paramCount > MvCompiledFaceGraphLink::kNumParams)
        {
            archive.SetError(MV_ERROR_INVALID_ARCHIVE);
            return;
        }
        for (uint32_t p = 0; p < paramCount; ++p)
            archive << link.params[p];
    }
}

void MvCompiledFaceGraph::SerializeNameIndex(MvArchive& archive)
{
    if (archive.IsSaving())
    {
        MvSerializeHashTable(archive, nameIndex);
        return;
    }
    // The file format version selects the hash table reader, independently of this class's own
    // version.
    if (archive.GetFileFormatVersion() >= 3)
        MvSerializeHashTable(archive, nameIndex);
    else
        MvReadLegacyHashTable(archive, nameIndex);
    if (archive.HasError())
        return;
    // The index must map every name to its own node and nothing else.
    const uint32_t n = names.Length();
    // With n entries and n names that each lead to their own index, no entry is left over for a
    // foreign name. Duplicate names fail too: both find the same index, which is wrong for one of
    // them.
    bool sound = nameIndex.GetNumEntries() == n;
    for (uint32_t i = 0; i < n && sound; ++i)
        sound = FindNodeIndex(names[i]) == static_cast<int32_t>(i);
    if (!sound)
    {
        nameIndex.Clear();
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
    }
}

void MvCompiledFaceGraph::SerializeCurrent(MvArchive& archive)
{
    // Saving and loading share this sequence, so the order of the fields here is the stored
    // format.
    uint32_t count = nodes.Length();
    archive << count;
    if (archive.IsLoading())
    {
        // Both checks precede Reserve, so a refused count allocates no records.
        if (!archive.CheckCount(count, kMinNodeRecordBytes) || !CheckDependentsBound(archive, count))
            return;
        nodes.Reserve(count);
        for (uint32_t i = 0; i < count; ++i)
            nodes.PushBack(MvCompiledFaceGraphNode());
    }
    for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
        SerializeNodeRecord(archive, nodes[i], true);
    if (archive.HasError())
        return;

    archive << names;
    archive << userProperties;
    MvSerializeBitArray(archive, alwaysDirty);

    SerializeLegacyArrayField(archive);
    uint32_t dependentCount = dependents.Length();
    archive << dependentCount;
    if (archive.IsLoading())
    {
        if (!archive.CheckCount(dependentCount, 4))
            return;
        dependents.Clear();
        dependents.Reserve(dependentCount);
        for (uint32_t i = 0; i < dependentCount; ++i)
            dependents.PushBack(MvBitArray());
    }
    // Each set carries its own bit count; AreRecordsSound later requires it to equal the node
    // count.
    for (uint32_t i = 0; i < dependentCount && !archive.HasError(); ++i)
        MvSerializeBitArray(archive, dependents[i]);

    archive << baseValues;
    if (archive.HasError())
        return;
    // Has to come before the name index, whose check compares each name with its position among
    // the records.
    if (archive.IsLoading() && !AreRecordsSound())
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    SerializeNameIndex(archive);
    archive << hasCurrentTimeNode;
}

// Reads one self-contained record per node, to which the versions add fields: 1 the base value, 2
// the cached link values and dependents, 3 the always-dirty set, 4 the current-time flag. A
// version 0 record ends after its user properties.
void MvCompiledFaceGraph::LoadLegacy(MvArchive& archive, uint16_t version)
{
    uint32_t count = 0;
    archive << count;
    if (!archive.CheckCount(count, kMinNodeRecordBytes) || !CheckDependentsBound(archive, count))
        return;
    nodes.Reserve(count);
    names.Reserve(count);
    userProperties.Reserve(count);
    baseValues.Reserve(count);
    for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
    {
        nodes.PushBack(MvCompiledFaceGraphNode());
        MvCompiledFaceGraphNode& node = nodes.Back();
        MvName name;
        // The name sits between type and min here, while the current form stores names in a
        // separate array after the records.
        archive << node.type << name << node.min << node.inverseMin << node.max << node.inverseMax
                << node.inputOperation;
        names.PushBack(name);
        // The rest of the record is the current link layout (cached values from version 2).
        uint32_t linkCount = 0;
        archive << linkCount;
        if (!archive.CheckCount(linkCount, kMinLinkRecordBytes))
            return;
        node.links.Reserve(linkCount);
        for (uint32_t l = 0; l < linkCount && !archive.HasError(); ++l)
        {
            MvCompiledFaceGraphLink link;
            archive << link.source;
            if (version >= 2)
                archive << link.cachedValue;
            archive << link.linkFnType;
            uint32_t paramCount = 0;
            archive << paramCount;
            if (paramCount > MvCompiledFaceGraphLink::kNumParams)
            {
                archive.SetError(MV_ERROR_INVALID_ARCHIVE);
                return;
            }
            for (uint32_t p = 0; p < paramCount; ++p)
                archive << link.params[p];
            node.links.PushBack(link);
        }

        MvArray<MvFaceGraphNodeUserProperty> properties;
        archive << properties;
        userProperties.PushBack(properties);

        // Version 0 stores no value, but an entry is still added because AreRecordsSound requires
        // as many base values as nodes.
        float baseValue = 0.0f;
        if (version >= 1)
            archive << baseValue;
        baseValues.PushBack(baseValue);

        if (version >= 2)
        {
            // Versions 2 to 4 repeat these in every record; the last one counts.
            SerializeLegacyArrayField(archive);
            uint32_t dependentCount = 0;
            archive << dependentCount;
            if (!archive.CheckCount(dependentCount, 4))
                return;
            // Cleared for each record, so the repeated tables replace one another instead of
            // piling up.
            dependents.Clear();
            dependents.Reserve(dependentCount);
            for (uint32_t d = 0; d < dependentCount && !archive.HasError(); ++d)
            {
                dependents.PushBack(MvBitArray());
                MvSerializeBitArray(archive, dependents.Back());
            }
        }
        if (version >= 3)
            MvSerializeBitArray(archive, alwaysDirty);
        if (version >= 4)
            archive << hasCurrentTimeNode;
    }
    if (archive.HasError())
        return;

    // Versions 2 and 3 do store some derived data. It is read to move through the stream, then
    // replaced by the rebuild below.
    if (version < 4)
    {
        // Rebuilt from the records, so only they need to fit together.
        if (!AreRecordsSound(false))
        {
            archive.SetError(MV_ERROR_INVALID_ARCHIVE);
            return;
        }
        // The index follows the records in the stream and is still read from it, not rebuilt.
        SerializeNameIndex(archive);
        if (archive.HasError())
            return;
        // Order matters: the base value step merges dependents into alwaysDirty, so the sets must
        // exist and the array must have its size. That step also sets hasCurrentTimeNode, which
        // these versions lack.
        BuildDependents();
        alwaysDirty.Resize(count);
        ComputeBaseValues();
        return;
    }
    // Version 4 keeps its stored derived data, so the full check applies.
    if (!AreRecordsSound())
    {
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
        return;
    }
    SerializeNameIndex(archive);
}

bool MvCompiledFaceGraph::AreRecordsSound(bool withDerivedData) const
{
    const uint32_t n = nodes.Length();
    // The arrays are read with one shared index, so a shorter one would be read past its end.
    if (names.Length() != n || userProperties.Length() != n || baseValues.Length() != n)
        return false;
    // Link sources must be below i, so node 0 can have no links, a node cannot read itself, and
    // the default source 0xFFFFFFFF is refused.
    for (uint32_t i = 0; i < n; ++i)
    {
        const MvCompiledFaceGraphNode& node = nodes[i];
        // CNT_Unknown is accepted, since Compile stores it for classes outside the type table.
        if (node.type < CNT_Unknown || node.type > CNT_BoneWeight)
            return false;
        // The record's default of -1 is refused, so an operation must have been set.
        if (node.inputOperation < 0 || node.inputOperation > 3)
            return false;
        // Sources come first: evaluating in array order finds them evaluated.
        for (const MvCompiledFaceGraphLink& link : node.links)
            if (link.source >= i)
                return false;
    }
    if (!withDerivedData)
        return true;
    // Sizes are settled first, so the word comparisons below cover arrays of equal length.
    if (dependents.Length() != n || alwaysDirty.bitCount != n)
        return false;
    // The evaluation relies on the stored sets being what the records
    // imply: each node's dependents, and the union of those of the delta
    // and current-time nodes.
    MvArray<MvBitArray> expected;
    // Can index by link source now that the loop above has shown each source to lie below its
    // node. It builds a second full table for the length of the check.
    ComputeDependents(nodes, expected);
    MvBitArray expectedDirty;
    expectedDirty.Resize(n);
    for (uint32_t i = 0; i < n; ++i)
    {
        // Whole words are compared, so stray bits beyond the last node also make the graph fail.
        const MvBitArray& bits = dependents[i];
        if (bits.bitCount != n || std::memcmp(bits.words, expected[i].words, bits.wordCount * 4u) != 0)
            return false;
        if (nodes[i].type == CNT_Delta || nodes[i].type == CNT_CurrentTime)
            expectedDirty.OrWords(bits);
    }
    // An empty graph has no words to compare.
    if (n && std::memcmp(alwaysDirty.words, expectedDirty.words, alwaysDirty.wordCount * 4u) != 0)
        return false;
    return true;
}

void MvCompiledFaceGraph::Serialize(MvArchive& archive)
{
    const uint16_t version = archive.SerializeClassVersion("MvCompiledFaceGraph", true, kCurrentVersion);
    if (archive.IsSaving())
    {
        SerializeCurrent(archive);
        return;
    }
    // The readers append to the arrays, so contents from before the load must go first.
    Clear();
    if (version == kCurrentVersion)
        SerializeCurrent(archive);
    else if (version < kCurrentVersion)
        LoadLegacy(archive, version);
    else
        archive.SetError(MV_ERROR_INVALID_ARCHIVE);
    // The readers return early on error and leave partial arrays behind; this one place empties
    // them for every failure path.
    if (archive.HasError())
        Clear();
}

MV_NAMESPACE_END
