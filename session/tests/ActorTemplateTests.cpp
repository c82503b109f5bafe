// Actor templates: the two-way transfer, the older versions and the node
// positions taken from the session.

#include "session/MvActorTemplate.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "SessionTesting.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvArchiveContainers.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"
#include "session/MvSessionProxyFaceGraphEdits.h"

namespace MvTesting {
namespace {

// B takes its input from A through one linear link without parameters; the version test counts
// that link on B to see that links are read as well as nodes.
MvFaceGraph SmallGraph()
{
    MvFaceGraph graph;
    auto* a = new MvGenericTargetNode;
    a->SetName("A");
    auto* b = new MvCombinerNode;
    b->SetName("B");
    graph.AddNode(a);
    graph.AddNode(b);
    graph.Link("B", "A", "linear", MvArray<float>());
    return graph;
}

// One entry for the name A; its red value of 200 is what the version test looks for.
MvArray<MvColourMapEntry> OneColour()
{
    MvArray<MvColourMapEntry> colours;
    colours.PushBack({MvName("A"), MvRgbaColour(200, 10, 20)});
    return colours;
}

// A template archive of an older class version, written field by field.
class LegacyTemplateWriter : public MvNamedObject
{
public:
    explicit LegacyTemplateWriter(uint16_t version) : MvNamedObject(MvName("old")), m_version(version) {}

    void Serialize(MvArchive& archive) override
    {
        MvNamedObject::Serialize(archive);
        // Storing the real class's name with a chosen version makes the loader take this object
        // for a template of that age. The fields that follow must keep the order in which a
        // template reads them, since the archive is read front to back.
        archive.SerializeClassVersion("MvActorTemplate", true, m_version);
        MvFaceGraph graph = SmallGraph();
        archive << graph;
        // Positions are stored from version 2 on and sit between graph and phoneme map, while
        // colours are stored from version 1 on and come last. A version 1 archive therefore goes
        // from the graph straight to the map but still ends with colours.
        if (m_version >= 2)
        {
            MvArray<MvFaceGraphNodePosition> positions;
            positions.PushBack({MvString("A"), 7, 8});
            archive << positions;
        }
        MvPhonemeMap map;
        map.SetMappingAmount(PHONEME_AA, "A", 0.75f);
        archive << map;
        // The 1 reserves room and is not a length: the PushBack below adds the first element,
        // which groups[0] then refers to.
        MvArray<MvFaceGraphNodeGroup> groups(1);
        groups.PushBack(MvFaceGraphNodeGroup(MvName("G")));
        groups[0].AddNode("A");
        MvArray<MvCamera> cameras;
        // Writes an empty workspace list as its bare count of zero.
        uint32_t workspaces = 0;
        archive << groups << cameras << workspaces;
        if (m_version >= 1)
        {
            MvArray<MvColourMapEntry> colours = OneColour();
            archive << colours;
        }
    }

private:
    uint16_t m_version;
};

// Saves an object to memory and loads the bytes into a template. The written type is a parameter
// so that the hand-made writers of these tests can take the place of a real template. A failed
// save returns its own code; otherwise the result is the load's code, returned after the buffer is
// freed.
template <typename Object>
MV_ERROR RoundTrip(Object& written, MvActorTemplate& read)
{
    void* data = nullptr;
    uint32_t size = 0;
    const MV_ERROR saved = MvSaveToMemory(written, data, size);
    if (saved != MV_ERROR_SUCCESS)
        return saved;
    const MV_ERROR loaded = MvLoadFromMemory(read, data, size);
    MvFree(data, size);
    return loaded;
}

class ActorTemplateTest : public SessionFixture
{
};

TEST_F(ActorTemplateTest, EveryVersionReadsWhatItStores)
{
    struct Row
    {
        uint16_t version;
        bool positions;
        bool colours;
    };
    // Version 0 has neither part, version 1 adds the colours and version 2 the positions. The
    // remaining parts belong to all three and are checked without a condition.
    for (const Row& row : {Row{0, false, false}, Row{1, false, true}, Row{2, true, true}})
    {
        LegacyTemplateWriter writer(row.version);
        MvActorTemplate read;
        ASSERT_EQ(RoundTrip(writer, read), MV_ERROR_SUCCESS) << row.version;
        EXPECT_TRUE(read.GetName() == "old");
        ASSERT_EQ(read.GetFaceGraph().GetNumNodes(), 2u) << row.version;
        EXPECT_EQ(read.GetFaceGraph().FindNode("B")->GetNumInputLinks(), 1u);
        EXPECT_FLOAT_EQ(read.GetPhonemeMap().GetMappingAmount(PHONEME_AA, MvName("A")), 0.75f) << row.version;
        ASSERT_EQ(read.GetNodeGroups().Length(), 1u) << row.version;
        EXPECT_TRUE(read.GetNodeGroups()[0].HasNode("A"));
        // Starts at values that the writer does not store, so the 7 and 8 expected below must come
        // from the archive.
        int32_t x = -1, y = -1;
        EXPECT_EQ(read.GetNodePosition(MvString("A"), x, y), row.positions) << row.version;
        if (row.positions)
        {
            EXPECT_EQ(std::vector<int32_t>({x, y}), std::vector<int32_t>({7, 8}));
        }
        ASSERT_EQ(read.GetColourMapEntries().Length(), row.colours ? 1u : 0u) << row.version;
        if (row.colours)
        {
            EXPECT_EQ(read.GetColourMapEntries()[0].colour.red, 200);
        }
    }
}

TEST_F(ActorTemplateTest, WrittenTemplateReadsBackWithEveryPart)
{
    MakeActor();
    // The position is given to the session only. The template takes it from there when
    // SetFaceGraph is called, so this line has to come first.
    ASSERT_TRUE(MvSessionProxy::SetFaceGraphNodePosition("A", 12, -3));
    MvActorTemplate written;
    written.SetName("T");
    written.SetFaceGraph(session->GetActor()->GetFaceGraph());
    MvArray<MvCamera> cameras;
    cameras.PushBack(MvCamera());
    cameras[0].SetName("Cam");
    cameras[0].SetFov(30.0f);
    written.SetCameras(cameras);
    written.SetColourMapEntries(OneColour());

    MvActorTemplate read;
    ASSERT_EQ(RoundTrip(written, read), MV_ERROR_SUCCESS);
    EXPECT_EQ(read.GetFaceGraph().GetNumNodes(), 3u);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(read.GetNodePosition(MvString("A"), x, y));
    EXPECT_EQ(x, 12);
    EXPECT_EQ(y, -3);
    // A node the session never placed is recorded at the origin.
    ASSERT_TRUE(read.GetNodePosition(MvString("C"), x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    ASSERT_EQ(read.GetCameras().Length(), 1u);
    EXPECT_FLOAT_EQ(read.GetCameras()[0].GetFov(), 30.0f);
    EXPECT_EQ(read.GetColourMapEntries().Length(), 1u);
    // No workspace was set before the save, and the template reports that as null.
    EXPECT_EQ(read.GetWorkspaces(), nullptr);
}

TEST_F(ActorTemplateTest, NodePositionIsTheFirstRecordOfTheName)
{
    // Two records of one name, as a hand-edited or merged file may hold.
    class Twice : public MvNamedObject
    {
    public:
        void Serialize(MvArchive& archive) override
        {
            MvNamedObject::Serialize(archive);
            // Version 2 is needed here, as older versions have no position list.
            archive.SerializeClassVersion("MvActorTemplate", true, 2);
            MvFaceGraph graph = SmallGraph();
            MvArray<MvFaceGraphNodePosition> positions;
            positions.PushBack({MvString("A"), 1, 2});
            positions.PushBack({MvString("A"), 3, 4});
            MvPhonemeMap map;
            uint32_t none = 0;
            // The four zeros are the counts of empty lists: node groups, cameras, workspaces and
            // colours.
            archive << graph << positions << map << none << none << none << none;
        }
    } twice;
    MvActorTemplate read;
    ASSERT_EQ(RoundTrip(twice, read), MV_ERROR_SUCCESS);
    int32_t x = 0, y = 0;
    ASSERT_TRUE(read.GetNodePosition(MvString("A"), x, y));
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 2);
    // B is a node of the graph but has no record, so a node alone does not give a position.
    EXPECT_FALSE(read.GetNodePosition(MvString("B"), x, y));
}

TEST_F(ActorTemplateTest, OtherObjectsAndStoredWorkspacesAreRefused)
{
    // An actor's face graph is not a template.
    MvFaceGraph graph = SmallGraph();
    void* data = nullptr;
    uint32_t size = 0;
    ASSERT_EQ(MvSaveToMemory(graph, data, size), MV_ERROR_SUCCESS);
    MvActorTemplate read;
    // These bytes are a sound archive of another class, so the load names the wrong type instead
    // of reporting a damaged archive.
    EXPECT_EQ(MvLoadFromMemory(read, data, size), MV_ERROR_WRONG_OBJECT_TYPE);
    MvFree(data, size);

    // Without the workspace layer a stored workspace cannot be read past.
    class WithWorkspace : public MvNamedObject
    {
    public:
        void Serialize(MvArchive& archive) override
        {
            MvNamedObject::Serialize(archive);
            archive.SerializeClassVersion("MvActorTemplate", true, 2);
            MvFaceGraph empty;
            MvPhonemeMap map;
            uint32_t none = 0;
            uint32_t one = 1;
            // In order: graph, no positions, phoneme map, no groups, no cameras, one workspace, no
            // colours. The workspace count of 1 has no workspace data behind it, and the load is
            // expected to stop there.
            archive << empty << none << map << none << none << one << none;
        }
    } withWorkspace;
    // The object's name is read long before the workspace count, so a load that wrote directly
    // into the object would have lost "kept" by the time it failed.
    read.SetName("kept");
    EXPECT_EQ(RoundTrip(withWorkspace, read), MV_ERROR_INVALID_ARCHIVE);
    EXPECT_TRUE(read.GetName() == "kept") << "a failed load leaves the object";

    const unsigned char junk[] = "not an archive at all";
    // The exact code for such bytes is left open; the load only has to fail.
    EXPECT_NE(MvLoadFromMemory(read, junk, sizeof(junk)), MV_ERROR_SUCCESS);
}

// Every committed fuzz seed that loads saves to bytes that load and save
// to the same bytes (the fuzz target's round trip, run on each build).
TEST_F(ActorTemplateTest, EverySeedOfTheFuzzCorpusThatLoadsSavesAgainToTheSameBytes)
{
    int loaded = 0;
    for (const auto& entry : std::filesystem::directory_iterator(MV_TEMPLATE_CORPUS))
    {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        MvActorTemplate first;
        // Seeds that do not load are skipped. The count checked at the end keeps the test from
        // passing when the folder is empty or no seed loads.
        if (MvLoadFromMemory(first, bytes.data(), static_cast<uint32_t>(bytes.size())) != MV_ERROR_SUCCESS)
            continue;
        ++loaded;
        void* once = nullptr;
        uint32_t onceSize = 0;
        ASSERT_EQ(MvSaveToMemory(first, once, onceSize), MV_ERROR_SUCCESS) << entry.path();
        // The two saves are compared with each other and not with the seed, because a seed of an
        // older version need not be saved in the form it was read.
        MvActorTemplate second;
        ASSERT_EQ(MvLoadFromMemory(second, once, onceSize), MV_ERROR_SUCCESS) << entry.path();
        void* twice = nullptr;
        uint32_t twiceSize = 0;
        ASSERT_EQ(MvSaveToMemory(second, twice, twiceSize), MV_ERROR_SUCCESS) << entry.path();
        const auto* a = static_cast<const unsigned char*>(once);
        const auto* b = static_cast<const unsigned char*>(twice);
        // Finds the first differing byte so that a failure can name its offset. For saves of 100
        // and 104 bytes with the same first 100, it stops at 100 and the comparison of the sizes
        // fails.
        uint32_t at = 0;
        while (at < onceSize && at < twiceSize && a[at] == b[at])
            ++at;
        EXPECT_TRUE(at == onceSize && onceSize == twiceSize)
            << entry.path() << ": saves of " << onceSize << " and " << twiceSize << " bytes differ at offset " << at;
        MvFree(once, onceSize);
        MvFree(twice, twiceSize);
    }
    EXPECT_GT(loaded, 0);
}

}  // namespace
}  // namespace MvTesting
