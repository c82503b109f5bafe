// The workspace records and the workspace block of the actor's editor-only
// data: byte-identical round trips, the records of older versions, the
// dropped background and viewport records, and hostile blocks.

#include <functional>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvMemory.h"
#include "session/MvActorEditorOnlyData.h"
#include "workspace/tests/WorkspaceTesting.h"

namespace MvTesting {
namespace {

// An archive whose root object's body is given by the test.
class BlockCarrier : public MvObject
{
public:
    // The body often captures the test's variables by reference, so a carrier must be used for
    // saving or loading while those variables are alive.
    explicit BlockCarrier(std::function<void(MvArchive&)> body) : m_body(std::move(body)) {}
    // Writes the base object's part first, then the test's body. The same function serves reading
    // and writing, so a reader must take its fields in the order the writer put them.
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        m_body(archive);
    }

private:
    std::function<void(MvArchive&)> m_body;
};

// Copies the saved memory into a vector and frees the buffer with the size it was given. A failed
// save is reported but does not stop the test, and leaves an empty vector.
std::vector<uint8_t> Save(BlockCarrier& carrier)
{
    void* data = nullptr;
    uint32_t size = 0;
    EXPECT_EQ(MvSaveToMemory(carrier, data, size), MV_ERROR_SUCCESS);
    std::vector<uint8_t> bytes(static_cast<uint8_t*>(data), static_cast<uint8_t*>(data) + size);
    MvFree(data, size);
    return bytes;
}

// Reads a block through a carrier with the same "MvObject" root that Save() wrote. The error code
// is returned unchecked, because some tests expect the load to fail.
MV_ERROR LoadIntoManager(const std::vector<uint8_t>& bytes)
{
    BlockCarrier reader([](MvArchive& archive) { MvWorkspaceManager::Get().Serialize(archive); });
    return MvLoadObjectFromMemory(reader, "MvObject", bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr,
                                  0.01f);
}

void WriteHead(MvArchive& archive, const char* kind, float x, float y, float w, float h, float r)
{
    archive.SerializeClassVersion(kind, true, 0);
    archive << x << y << w << h << r;
}

// A record as a studio of the given workspace version wrote it: one
// background with a 2 x 1 picture, one slider (A, C), one viewport.
void WriteRecord(MvArchive& archive, uint16_t version, const char* name, int32_t width = 2, int32_t height = 1)
{
    // Versions go from base class to derived, each in front of its own fields. A reader meets them
    // in this order, so moving one shifts everything after it.
    archive.SerializeClassVersion("MvObject");
    archive.SerializeClassVersion("MvNamedObject");
    MvName workspaceName(name);
    archive << workspaceName;
    archive.SerializeClassVersion("MvWorkspace", true, version);
    // The same count serves all three kinds of element: background, slider and viewport.
    uint32_t one = 1;
    archive << one;
    WriteHead(archive, "MvWorkspaceElementBackground", 0.5f, 0.5f, 1.0f, 1.0f, 0.0f);
    archive << width << height;
    // Six bytes, enough for 2 x 1 pixels of three bytes each. They are written whatever width and
    // height say, which lets a test claim a picture larger than the data that follows.
    uint8_t pixels[6] = {1, 2, 3, 4, 5, 6};
    archive.SerializeBytes(pixels, 6);
    archive << one;
    WriteHead(archive, "MvWorkspaceElementSlider", 0.25f, 0.75f, 0.2f, 0.1f, 30.0f);
    MvString x("A");
    MvString y("C");
    archive << x << y;
    archive << one;
    WriteHead(archive, "MvWorkspaceElementViewport", 0.1f, 0.1f, 0.1f, 0.1f, 0.0f);
    MvName camera("Side");
    archive << camera;
    // The camera came with version 2 and the colour with version 1, yet the camera is written
    // first. The fields are not in the order of their versions.
    if (version >= 2)
    {
        MvName workspaceCamera("Front");
        archive << workspaceCamera;
    }
    if (version >= 1)
    {
        uint8_t red = 10, green = 20, blue = 30;
        archive << red << green << blue;
    }
}

// Writes two records on purpose: if a reader took too many or too few bytes of the first, the
// second would be read from the wrong place.
std::vector<uint8_t> HandMadeBlock(uint16_t version, int32_t width = 2, int32_t height = 1)
{
    BlockCarrier writer([&](MvArchive& archive) {
        archive.SerializeClassVersion("MvWorkspaceManager", true, 0);
        uint32_t count = 2;
        archive << count;
        WriteRecord(archive, version, "Old", width, height);
        WriteRecord(archive, version, "Older", width, height);
    });
    return Save(writer);
}

// Runs the fixture's session with a recording container attached, so tests can check both what was
// loaded and what the views were told. AddTwoWorkspaces() supplies the starting state and
// EditorBytes() the saved form of it.
class WorkspaceBlock : public WorkspaceFixture
{
protected:
    void SetUp() override
    {
        WorkspaceFixture::SetUp();
        MvWorkspaceManager::Get().AddContainer(&container);
    }

    // "<AutoWorkspace>" with two sliders and "Mine" with a camera, a
    // colour and a slider that drives only its x axis.
    void AddTwoWorkspaces()
    {
        MvWorkspace autoWorkspace(kMvAutoWorkspaceName);
        MvWorkspaceElementSlider slider;
        slider.SetXNodeName("A");
        slider.SetYNodeName("C");
        slider.SetPosition(0.25f, 0.75f, kMvNoSnap);
        slider.SetSize(0.2f, 0.1f, kMvNoSnap, kMvNoSnap);
        slider.SetRotation(12.5f, kMvNoSnap);
        autoWorkspace.AddSlider(slider);
        // The same slider object is changed and added again. It keeps its size and rotation from
        // before and loses only its y node, and this second form is also the one that "Mine"
        // receives.
        slider.SetYNodeName("");
        slider.SetPosition(0.6f, 0.3f, kMvNoSnap);
        autoWorkspace.AddSlider(slider);
        MvWorkspace mine("Mine");
        mine.SetCameraName("Front");
        mine.SetColour(MvRgbaColour(1, 2, 3));
        mine.AddSlider(slider);
        // "Mine" is added first on purpose: the auto workspace has to end up at index 0 all the
        // same, as the tests below check.
        ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(mine));
        ASSERT_TRUE(MvWorkspaceManager::Get().AddWorkspace(autoWorkspace));
    }

    // Saves the session's editor data as it stands at the call, so two results can be compared
    // before and after a reload.
    std::vector<uint8_t> EditorBytes()
    {
        MvActorEditorOnlyData data(*session);
        MvArray<unsigned char> bytes;
        EXPECT_EQ(data.SaveToBytes(bytes), MV_ERROR_SUCCESS);
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    }

    RecordingContainer container;
};

TEST_F(WorkspaceBlock, TwoWorkspacesSaveAndReloadByteForByte)
{
    MakeActor();
    AddTwoWorkspaces();
    const std::vector<uint8_t> first = EditorBytes();

    // With the manager emptied, whatever is found after loading can have come only from the bytes.
    MvWorkspaceManager::Get().ClearWorkspaces();
    MvArray<unsigned char> block;
    for (uint8_t byte : first)
        block.PushBack(byte);
    MvActorEditorOnlyData loaded;
    ASSERT_EQ(loaded.LoadFromBytes(block), MV_ERROR_SUCCESS);

    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    ASSERT_EQ(manager.GetNumWorkspaces(), 2u);
    EXPECT_STREQ(manager.GetWorkspace(0)->GetNameAsCstr(), kMvAutoWorkspaceName);
    const MvWorkspace& mine = manager.FindWorkspace("Mine");
    EXPECT_STREQ(mine.GetCameraName().GetAsCstr(), "Front");
    EXPECT_EQ(mine.GetColour(), MvRgbaColour(1, 2, 3));
    const MvWorkspaceElementSlider* slider = manager.GetWorkspace(0)->GetSlider(0);
    ASSERT_NE(slider, nullptr);
    EXPECT_STREQ(slider->GetXNodeName().GetData(), "A");
    EXPECT_STREQ(slider->GetYNodeName().GetData(), "C");
    EXPECT_FLOAT_EQ(slider->GetRotation(), 12.5f);
    EXPECT_FLOAT_EQ(slider->GetPosition().y, 0.75f);
    EXPECT_STREQ(manager.GetWorkspace(0)->GetSlider(1)->GetYNodeName().GetData(), "");

    // Saving what was loaded must give the first bytes again, which also covers fields that are
    // not checked one by one above.
    EXPECT_EQ(EditorBytes(), first);
}

TEST_F(WorkspaceBlock, AnActorFileCarriesTheBlockAcrossSaveAndLoad)
{
    MakeActor();
    AddTwoWorkspaces();
    const std::string path = temp.File("two.movara");
    ASSERT_EQ(Run("saveactor -file \"" + path + "\""), MvCommandResult::Success);
    // A copy is needed here, because the actor that owns the block is closed on the next line.
    const MvArray<unsigned char> saved = session->GetActor()->GetEditorDataBlock();
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    MvWorkspaceManager::Get().ClearWorkspaces();
    ASSERT_EQ(Run("loadactor -file \"" + path + "\""), MvCommandResult::Success);
    ASSERT_EQ(MvWorkspaceManager::Get().GetNumWorkspaces(), 2u);
    EXPECT_EQ(MvWorkspaceManager::Get().FindWorkspace("Mine").GetNumSliders(), 1u);
    const MvArray<unsigned char>& loaded = session->GetActor()->GetEditorDataBlock();
    EXPECT_EQ(std::vector<uint8_t>(loaded.begin(), loaded.end()), std::vector<uint8_t>(saved.begin(), saved.end()));
}

TEST_F(WorkspaceBlock, ReadingTellsTheViewsClearedTwiceThenRemovalsLastFirstThenAdditions)
{
    AddTwoWorkspaces();
    // Forgets the calls made while the two workspaces were added, so the list holds only what the
    // load causes.
    container.calls.clear();
    ASSERT_EQ(LoadIntoManager(HandMadeBlock(2)), MV_ERROR_SUCCESS);
    // The auto workspace is stored first and "Mine" last. Removing from the end therefore reports
    // "Mine" before it, and the new records follow in file order.
    const std::vector<std::string> expected = {"cleared",
                                               "cleared",
                                               "preremove Mine",
                                               "postremove Mine",
                                               "preremove <AutoWorkspace>",
                                               "postremove <AutoWorkspace>",
                                               "added Old",
                                               "added Older"};
    EXPECT_EQ(container.calls, expected);
}

TEST_F(WorkspaceBlock, AWrittenRecordHoldsNoBackgroundsOrViewportsAndVersionTwo)
{
    AddTwoWorkspaces();
    BlockCarrier writer([](MvArchive& archive) { MvWorkspaceManager::Get().Serialize(archive); });
    const std::vector<uint8_t> bytes = Save(writer);
    // Read back by hand: the counts of the dropped kinds are 0.
    BlockCarrier reader([](MvArchive& archive) {
        EXPECT_EQ(archive.GetSDKVersion(), 2150u);
        archive.SerializeClassVersion("MvWorkspaceManager");
        uint32_t count = 0;
        archive << count;
        EXPECT_EQ(count, 2u);
        archive.SerializeClassVersion("MvObject");
        archive.SerializeClassVersion("MvNamedObject");
        MvName name;
        archive << name;
        EXPECT_STREQ(name.GetAsCstr(), kMvAutoWorkspaceName);
        // When reading, the call returns the version found in the archive, which is how the
        // written version is checked.
        EXPECT_EQ(archive.SerializeClassVersion("MvWorkspace"), 2);
        // Starts at 99 so that the 0 expected below can come only from the archive. The rest of
        // the record is left unread, and the load still succeeds.
        uint32_t backgrounds = 99;
        archive << backgrounds;
        EXPECT_EQ(backgrounds, 0u);
    });
    EXPECT_EQ(MvLoadObjectFromMemory(reader, "MvObject", bytes.data(), static_cast<uint32_t>(bytes.size()), nullptr,
                                     0.01f),
              MV_ERROR_SUCCESS);
}

TEST_F(WorkspaceBlock, OlderRecordsLoadWithWhatTheirVersionCarries)
{
    const MvRgbaColour standard = MvWorkspace::DefaultColour();
    EXPECT_EQ(standard, MvRgbaColour(240, 240, 240));
    // Version 0 has neither camera nor colour and falls back to an empty name and the default
    // colour. Version 1 adds the colour, version 2 the camera.
    const struct
    {
        uint16_t version;
        const char* camera;
        MvRgbaColour colour;
    } rows[] = {{0, "", standard}, {1, "", MvRgbaColour(10, 20, 30)}, {2, "Front", MvRgbaColour(10, 20, 30)}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.version);
        // Each row starts with a new manager, so no workspace from the version before can satisfy
        // the checks.
        MvWorkspaceManager::Destroy();
        ASSERT_EQ(LoadIntoManager(HandMadeBlock(row.version)), MV_ERROR_SUCCESS);
        MvWorkspaceManager& manager = MvWorkspaceManager::Get();
        // The second record is read from the right place: the pictures were
        // consumed, then dropped with the viewports.
        ASSERT_EQ(manager.GetNumWorkspaces(), 2u);
        for (const char* name : {"Old", "Older"})
        {
            const MvWorkspace& workspace = manager.FindWorkspace(name);
            EXPECT_STREQ(workspace.GetNameAsCstr(), name);
            EXPECT_STREQ(workspace.GetCameraName().GetAsCstr(), row.camera);
            EXPECT_EQ(workspace.GetColour(), row.colour);
            ASSERT_EQ(workspace.GetNumSliders(), 1u);
            EXPECT_STREQ(workspace.GetSlider(0)->GetYNodeName().GetData(), "C");
            EXPECT_FLOAT_EQ(workspace.GetSlider(0)->GetRotation(), 30.0f);
            EXPECT_EQ(workspace.GetMode(), 0);
        }
    }
}

TEST_F(WorkspaceBlock, HostilePictureSizesFailTheBlockAndChangeNothing)
{
    AddTwoWorkspaces();
    // Only six picture bytes are written in each case. For the overflow row, 2^30 times 2^30 is
    // 2^60, which wraps to 0 in 32 bits and would look like an empty picture. The last row asks
    // for 3000 * 1 * 3 = 9000 bytes.
    const struct
    {
        const char* what;
        int32_t width;
        int32_t height;
    } rows[] = {{"negative width", -2, 1},
                {"negative height", 2, -1},
                {"overflowing size", 0x40000000, 0x40000000},
                {"more than the archive holds", 1000, 1000},
                {"just past the end", 3000, 1}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        container.calls.clear();
        EXPECT_EQ(LoadIntoManager(HandMadeBlock(2, row.width, row.height)), MV_ERROR_INVALID_ARCHIVE);
        // Not even "cleared" may be sent: the block has to be read completely before the stored
        // workspaces or the views are touched.
        EXPECT_TRUE(container.calls.empty());
        EXPECT_EQ(MvWorkspaceManager::Get().GetNumWorkspaces(), 2u);
        EXPECT_EQ(MvWorkspaceManager::Get().FindWorkspace("Mine").GetNumSliders(), 1u);
    }
}

TEST_F(WorkspaceBlock, CountsBeyondTheDataStopWithoutDefaultRecords)
{
    // The data holds one workspace with one slider in every row; only the counts in front of it
    // change. A reader that trusted a count would fill up the difference with default records.
    const struct
    {
        const char* what;
        uint32_t workspaces;
        uint32_t sliders;
    } rows[] = {{"workspace count", 1000000, 1}, {"slider count", 1, 1000000}, {"one slider too many", 1, 2}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        MvWorkspaceManager::Destroy();
        BlockCarrier writer([&](MvArchive& archive) {
            archive.SerializeClassVersion("MvWorkspaceManager", true, 0);
            uint32_t count = row.workspaces;
            archive << count;
            archive.SerializeClassVersion("MvObject");
            archive.SerializeClassVersion("MvNamedObject");
            MvName name("Short");
            archive << name;
            archive.SerializeClassVersion("MvWorkspace", true, 2);
            uint32_t none = 0;
            uint32_t sliders = row.sliders;
            archive << none << sliders;
            WriteHead(archive, "MvWorkspaceElementSlider", 0.5f, 0.5f, 0.1f, 0.1f, 0.0f);
            MvString x("A");
            MvString y("");
            archive << x << y;
        });
        EXPECT_EQ(LoadIntoManager(Save(writer)), MV_ERROR_INVALID_ARCHIVE);
        // The complete part of the data is not kept either: the workspace "Short" must not appear
        // after the failure.
        EXPECT_EQ(MvWorkspaceManager::Get().GetNumWorkspaces(), 0u);
    }
}

TEST_F(WorkspaceBlock, ATruncatedBlockNeverHalfApplies)
{
    const std::vector<uint8_t> whole = HandMadeBlock(2);
    // Tries every length from 0 to one byte short of the whole block, so a cut falls inside each
    // field as well as between fields.
    for (size_t cut = 0; cut < whole.size(); ++cut)
    {
        SCOPED_TRACE(cut);
        MvWorkspaceManager::Destroy();
        const std::vector<uint8_t> part(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
        const MV_ERROR result = LoadIntoManager(part);
        // A cut block is not required to fail. What is required is that a failing load leaves no
        // workspace behind, not even the first of the two records.
        if (result != MV_ERROR_SUCCESS)
        {
            EXPECT_EQ(MvWorkspaceManager::Get().GetNumWorkspaces(), 0u);
        }
    }
}

TEST_F(WorkspaceBlock, AHostileBlockInAnActorFileIsReportedAndLeavesNoWorkspace)
{
    MakeActor();
    // The editor block itself, with the hostile workspace block inside.
    BlockCarrier editor([&](MvArchive& archive) {
        // The workspace block comes third in the editor data, after the node groups and the
        // cameras, so both have to be written properly for the reader to reach the bad picture
        // width of -1.
        archive.SerializeClassVersion("MvActorEditorOnlyData", true, 5);
        MvFaceGraphNodeGroupManager::Serialize(archive);
        MvCameraManager::Get().Serialize(archive);
        archive.SerializeClassVersion("MvWorkspaceManager", true, 0);
        uint32_t count = 1;
        archive << count;
        WriteRecord(archive, 2, "Bad", -1, 5);
    });
    const std::vector<uint8_t> bytes = Save(editor);
    MvArray<unsigned char> block;
    for (uint8_t byte : bytes)
        block.PushBack(byte);
    // Puts the prepared bytes into the actor in place of its own block.
    session->GetActor()->GetEditorDataBlock().Swap(block);
    const std::string path = temp.File("hostile.movara");
    // Saved directly and not with "saveactor", which writes the session's own editor data into the
    // block and would replace the prepared one.
    ASSERT_EQ(MvSaveActorToFile(*session->GetActor(), path.c_str()), MV_ERROR_SUCCESS);
    ASSERT_EQ(Run("closeactor"), MvCommandResult::Success);
    view.messages.clear();
    // The command's result is left open. The test asks only that the problem is reported, in the
    // view or in the log, and that no workspace remains.
    Run("loadactor -file \"" + path + "\"");
    EXPECT_TRUE(Printed("The actor's editor-only data could not be read") ||
                log.Contains("The actor's editor-only data could not be read"));
    EXPECT_EQ(MvWorkspaceManager::Get().GetNumWorkspaces(), 0u);
}

}  // namespace
}  // namespace MvTesting
