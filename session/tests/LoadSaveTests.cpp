// New, save, close and load of actors with their editor-only data, older
// and damaged editor blocks, bad actor files, mounted sets and hooks.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>

#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "session/MvActorEditorOnlyData.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

// Reads the whole file without changing a byte; a file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// An editor-only block as an older studio wrote it: the stored class
// version decides which items follow.
class OldEditorBlock : public MvObject
{
public:
    // The version is both written into the block and used to choose its items, so the stored
    // number and the contents agree.
    explicit OldEditorBlock(uint16_t version) : m_version(version) {}
    void Serialize(MvArchive& archive) override
    {
        MvObject::Serialize(archive);
        // Stores the name of the real class with the chosen version, so the loader takes the block
        // for one of its own.
        archive.SerializeClassVersion("MvActorEditorOnlyData", true, m_version);
        MvFaceGraphNodeGroupManager::Serialize(archive);
        MvCameraManager::Get().Serialize(archive);
        archive.SerializeClassVersion("MvWorkspaceManager", true, 0);
        // The workspace manager's place is filled by its version and a count of zero, so the items
        // after it are found where the reader expects them.
        uint32_t noWorkspaces = 0;
        archive << noWorkspaces;
        MvColourMap::Serialize(archive);
        // These values differ from the defaults and come back in the checks of the test, so an
        // item that was skipped or read from the wrong place shows up.
        float time = 0.75f;
        MvName group("Default");
        MvName anim("talk");
        MvArray<MvName> curves;
        curves.PushBack("A");
        MvArray<MvName> nodes;
        nodes.PushBack("B");
        MvName nodeGroup("<All Nodes>");
        MvName first("B");
        MvName second("A");
        archive << time << group << anim << curves << nodes << nodeGroup << first << second;
        MvString renderAsset("OldAsset");
        MvString analysisActor("OldAnalysisActor");
        MvString workspace("Old Workspace");
        MvString camera("Old Camera");
        // The three version checks build up: version 0 writes none of these strings, version 2
        // only the render asset, and version 4 all of them.
        if (m_version >= 1)
            archive << renderAsset;
        if (m_version >= 3)
            archive << analysisActor;
        if (m_version >= 4)
            archive << workspace << camera;
        // Node positions and the view rectangle are written in every version but stand after the
        // optional strings. They come back right only if the reader skips the same strings.
        MvArray<MvFaceGraphNodePosition> positions;
        positions.PushBack(MvFaceGraphNodePosition{"A", 10, 20});
        int32_t left = 1, top = 2, right = 300, bottom = 400;
        float zoom = 2.0f;
        archive << positions << left << top << right << bottom << zoom;
        MvArray<uint8_t> dictionary;
        dictionary.PushBack(42);
        // The last item, present from version 2 on. It holds one byte, hence the expected length
        // of 1 for versions 2 and 4 and of 0 for version 0.
        if (m_version >= 2)
            archive << dictionary;
    }

private:
    uint16_t m_version;
};

class LoadSave : public SessionFixture
{
protected:
    // Makes an actor file that carries an old block and returns its path. The actor is closed at
    // the end, so a following load has to take everything from the file.
    std::string SaveWithOldBlock(uint16_t version)
    {
        MakeActor();
        // The group manager is shared by the whole program and is written into the block, so the
        // group has to exist before the block is saved.
        MvFaceGraphNodeGroupManager::AddGroup("Mouth");
        OldEditorBlock block(version);
        void* data = nullptr;
        uint32_t size = 0;
        EXPECT_EQ(MvSaveToMemory(block, data, size), MV_ERROR_SUCCESS);
        MvArray<unsigned char> bytes;
        for (uint32_t i = 0; i < size; ++i)
            bytes.PushBack(static_cast<unsigned char*>(data)[i]);
        // MvSaveToMemory hands over a buffer that the caller frees together with its size, which
        // is done once the bytes have been copied.
        MvFree(data, size);
        const std::string path = TempPath("old" + std::to_string(version) + ".movara");
        // The old block goes straight into the actor, and MvSaveActorToFile writes it as it
        // stands. A save through the session would store the session's present editor state
        // instead.
        session->GetActor()->GetEditorDataBlock().Swap(bytes);
        EXPECT_EQ(MvSaveActorToFile(*session->GetActor(), path.c_str()), MV_ERROR_SUCCESS);
        EXPECT_TRUE(session->CloseActor());
        return path;
    }
};

TEST_F(LoadSave, RoundTripKeepsSelectionCamerasGroupsColoursAndView)
{
    MakeActor();
    MvFaceGraphNodeGroupManager::AddGroup("Mouth");
    MvFaceGraphNodeGroupManager::FindGroup("Mouth")->AddNode("A");
    MvCamera camera;
    camera.SetName("Close");
    camera.SetFov(30.0f);
    ASSERT_TRUE(MvCameraManager::Get().AddCamera(camera, nullptr, true));
    MvColourMap::SetColour("A", MvRgbaColour(1, 2, 3));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnimCurves(Names({"A"})));
    ASSERT_TRUE(MvSessionProxy::SetSelectedFaceGraphNodes(Names({"B"}), false));
    ASSERT_TRUE(MvSessionProxy::SetSelectedFaceGraphNodeLink("B", "A"));
    MvSessionProxy::SetCurrentTime(0.5f, true);
    MvArray<MvFaceGraphNodePosition> positions;
    positions.PushBack(MvFaceGraphNodePosition{"C", 70, 80});
    int32_t left = 5, top = 6, right = 700, bottom = 800;
    float zoom = 1.5f;
    // Passing false hands these values to the session, which gives them back through
    // GetEditorState and GetNodePositions after the load.
    session->OnSerializeFaceGraphSettings(nullptr, false, positions, left, top, right, bottom, zoom);

    const std::string path = TempPath("roundtrip.movara");
    ASSERT_TRUE(session->SaveActor(path.c_str()));
    ASSERT_TRUE(session->CloseActor());
    // Closing has to empty the shared camera and group managers. Otherwise the checks after the
    // load could pass on what was left in memory.
    EXPECT_EQ(MvCameraManager::Get().GetNumCameras(), 0u);
    EXPECT_EQ(MvFaceGraphNodeGroupManager::FindGroup("Mouth"), nullptr);

    ASSERT_TRUE(session->LoadActor(path.c_str()));
    const MvSessionEditorState& s = session->GetEditorState();
    EXPECT_STREQ(s.selectedAnimGroup.GetAsCstr(), "Default");
    EXPECT_STREQ(s.selectedAnim.GetAsCstr(), "talk");
    ASSERT_EQ(s.selectedCurves.Length(), 1u);
    EXPECT_STREQ(s.selectedCurves[0].GetAsCstr(), "A");
    ASSERT_EQ(s.selectedNodes.Length(), 1u);
    EXPECT_STREQ(s.selectedLinkFirst.GetAsCstr(), "B");
    EXPECT_STREQ(s.selectedLinkSecond.GetAsCstr(), "A");
    EXPECT_FLOAT_EQ(s.currentTime, 0.5f);
    EXPECT_EQ(s.viewLeft, 5);
    EXPECT_EQ(s.viewBottom, 800);
    EXPECT_FLOAT_EQ(s.viewZoom, 1.5f);
    ASSERT_NE(MvFaceGraphNodeGroupManager::FindGroup("Mouth"), nullptr);
    EXPECT_TRUE(MvFaceGraphNodeGroupManager::FindGroup("Mouth")->HasNode("A"));
    EXPECT_FLOAT_EQ(MvCameraManager::Get().FindCamera("Close").GetFov(), 30.0f);
    EXPECT_EQ(MvColourMap::GetColour("A"), MvRgbaColour(1, 2, 3));
    // Searches the whole list, since other nodes may have positions too and the order is not part
    // of what is tested.
    bool foundC = false;
    for (const auto& p : session->GetNodePositions())
        foundC = foundC || (p.name == MvString("C") && p.x == 70 && p.y == 80);
    EXPECT_TRUE(foundC);
    // The file name gives the render asset when the block has none.
    EXPECT_STREQ(session->GetRenderAssetName().GetData(), "roundtrip");
    // Restoring the selection, the view and the shared managers must not count as an edit of the
    // actor.
    EXPECT_FALSE(session->IsModified());
}

// After a save the actor is unmodified until the undo history moves away
// from where it was; coming back to it (redo) is unmodified again, and an
// emptied history (a load) is no change.
TEST_F(LoadSave, ASaveMarksTheUndoHistoryAsTheUnmodifiedState)
{
    MakeActor();
    // Stands in for the undo history: the session asks it for its mark and whether anything can be
    // undone. The save is made at mark 7.
    commands.hasMark = true;
    commands.canUndo = true;
    commands.mark = 7;
    ASSERT_TRUE(session->SaveActor(TempPath("marked.movara").c_str()));
    const struct
    {
        // The rows run in order, because the session remembers what the unmodified state is. At ~7
        // nothing can be undone, yet the actor is modified because it was saved at 7, past the
        // start. The emptied history at 0 makes the start the unmodified state, so 9 is modified
        // and ~9, with nothing left to undo, is not.
        uint64_t mark;
        bool modified;
        bool canUndo;
    } rows[] = {{7, false, true}, {8, true, true}, {~uint64_t(7), true, false}, {7, false, true},
                // Emptied (a load): the history starts again from there.
                {0, false, false}, {9, true, true}, {~uint64_t(9), false, false}};
    for (const auto& row : rows)
    {
        commands.mark = row.mark;
        commands.canUndo = row.canUndo;
        EXPECT_EQ(session->IsModified(), row.modified) << row.mark;
    }
    // The last row left the actor unmodified by its history, so here the flag alone has to turn
    // the answer.
    session->SetModified(true);
    EXPECT_TRUE(session->IsModified()) << "a change outside the history";
}

TEST_F(LoadSave, OlderEditorBlocksLeaveLaterItemsAtTheirDefaults)
{
    // Expected values after loading a block of that version; items the version lacks show their
    // defaults.
    struct Row
    {
        uint16_t version;
        const char* renderAsset;   // "" then the file name takes over
        const char* analysisActor;
        const char* workspace;
        const char* camera;
        uint32_t dictionaryBytes;
    };
    // Version 0 stores no render asset, so the name comes from the file: "old0.movara" gives
    // "old0". Versions 2 and 4 stand between the steps at 1, 2, 3 and 4, so each adds what came in
    // since the row before.
    const Row rows[] = {
        {0, "old0", "", "<No Workspace>", "<Default>", 0},
        {2, "OldAsset", "", "<No Workspace>", "<Default>", 1},
        {4, "OldAsset", "OldAnalysisActor", "Old Workspace", "Old Camera", 1},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.version);
        const std::string path = SaveWithOldBlock(row.version);
        ASSERT_TRUE(session->LoadActor(path.c_str()));
        const MvSessionEditorState& s = session->GetEditorState();
        EXPECT_STREQ(session->GetRenderAssetName().GetData(), row.renderAsset);
        EXPECT_STREQ(s.analysisActor.GetData(), row.analysisActor);
        EXPECT_STREQ(s.viewportWorkspace.GetData(), row.workspace);
        EXPECT_STREQ(s.viewportCamera.GetData(), row.camera);
        EXPECT_EQ(s.pythonDictionary.Length(), row.dictionaryBytes);
        EXPECT_STREQ(s.selectedAnim.GetAsCstr(), "talk");
        EXPECT_FLOAT_EQ(s.currentTime, 0.75f);
        // This value lies behind the versioned strings. Reading one string too many or too few
        // would give a different number here.
        EXPECT_EQ(s.viewRight, 300);
        EXPECT_NE(MvFaceGraphNodeGroupManager::FindGroup("Mouth"), nullptr);
        MvString analysisActor;
        MvSessionProxy::GetDefaultAnalysisActor(analysisActor);
        // An analysis actor is stored from version 3 on. For older blocks the session state holds
        // an empty string, and the proxy answers "Default" in its place.
        EXPECT_STREQ(analysisActor.GetData(), row.version >= 3 ? "OldAnalysisActor" : "Default");
        ASSERT_TRUE(session->CloseActor());
    }
}

TEST_F(LoadSave, ActorWithoutBlockGetsTheDefaults)
{
    MakeActor();
    const std::string path = TempPath("noblock.movara");
    // Writes the actor directly instead of through the session, so that no editor block of the
    // session goes into the file.
    ASSERT_EQ(MvSaveActorToFile(*session->GetActor(), path.c_str()), MV_ERROR_SUCCESS);
    ASSERT_TRUE(session->CloseActor());
    ASSERT_TRUE(session->LoadActor(path.c_str()));
    const MvSessionEditorState& s = session->GetEditorState();
    EXPECT_STREQ(s.selectedNodeGroup.GetAsCstr(), "<All Nodes>");
    EXPECT_STREQ(s.viewportWorkspace.GetData(), "<No Workspace>");
    EXPECT_STREQ(s.viewportCamera.GetData(), "<Default>");
}

TEST_F(LoadSave, DamagedEditorBlockIsNotHalfAppliedAndWarns)
{
    MakeActor();
    // Added so that there is something to find if the damaged block were applied in part.
    MvFaceGraphNodeGroupManager::AddGroup("Mouth");
    MvActorEditorOnlyData data(*session);
    MvArray<unsigned char> bytes;
    ASSERT_EQ(data.SaveToBytes(bytes), MV_ERROR_SUCCESS);
    // Cut the block in the middle of its items.
    MvArray<unsigned char> cut;
    // Drops the last 20 bytes, so the early items are whole and only the end is missing. The
    // length is unsigned, so the block must be longer than 20 bytes for the subtraction to hold.
    for (uint32_t i = 0; i < bytes.Length() - 20; ++i)
        cut.PushBack(bytes[i]);
    session->GetActor()->GetEditorDataBlock().Swap(cut);
    const std::string path = TempPath("damagedblock.movara");
    ASSERT_EQ(MvSaveActorToFile(*session->GetActor(), path.c_str()), MV_ERROR_SUCCESS);
    ASSERT_TRUE(session->CloseActor());

    ASSERT_TRUE(session->LoadActor(path.c_str()));
    EXPECT_TRUE(host.HasLine("editor-only data could not be read", CL_Warning));
    // The group belongs to an early part of the block, ahead of the cut, and still must not
    // appear: one unreadable item rejects the block as a whole.
    EXPECT_EQ(MvFaceGraphNodeGroupManager::FindGroup("Mouth"), nullptr);
    EXPECT_STREQ(session->GetEditorState().selectedNodeGroup.GetAsCstr(), "<All Nodes>");
    // The load succeeds without the block, and the actor counts as modified because memory and
    // file no longer agree.
    EXPECT_TRUE(session->GetModifiedFlag());
}

// A file that cannot be loaded is found out before the open actor goes:
// the actor stays, with its unsaved edit.
TEST_F(LoadSave, BadActorFilesLoadNothingAndKeepTheOpenActor)
{
    MakeActor();
    const std::string good = TempPath("good.movara");
    ASSERT_TRUE(session->SaveActor(good.c_str()));
    const std::string bytes = ReadFile(good);

    const std::string truncated = TempPath("truncated.movara");
    WriteFile(truncated, bytes.substr(0, bytes.size() / 2));
    std::string newer = bytes;
    // The file format version follows the magic and the SDK version.
    newer[8] = static_cast<char>(newer[8] + 1);
    const std::string newerPath = TempPath("newer.movara");
    WriteFile(newerPath, newer);
    MvAnimSet set;
    set.SetName("Set");
    // A well-formed archive with the right extension but another class inside, so only the check
    // of the content can refuse it.
    const std::string notActor = TempPath("notactor.movara");
    ASSERT_EQ(MvSaveAnimSetToFile(set, notActor.c_str()), MV_ERROR_SUCCESS);
    // The bytes are those of the good file, so the extension alone is the reason for the refusal.
    const std::string wrongExtension = TempPath("good.txt");
    WriteFile(wrongExtension, bytes);
    // No file to read, whoever runs the test.
    const std::string folder = TempPath("folder.movara");
    ASSERT_TRUE(std::filesystem::create_directory(folder));
    // The name is changed in memory only. If a failed load closed the actor or read it again from
    // disk, the name would no longer be "Edited".
    session->GetActor()->SetName("Edited");
    session->SetModified(true);
    // The address is compared later, so the very same object has to stay open and not an equal one
    // loaded again.
    const MvActor* open = session->GetActor();

    struct Row
    {
        std::string path;
        const char* message;  // empty: no box, only the reason
    };
    const Row rows[] = {
        {truncated, ""},
        {newerPath, "That actor file was saved with a newer version of Movara and cannot be loaded in this version."},
        {notActor, "That file does not contain a Movara actor."},
        {wrongExtension, "Loading failed: the selected file does not exist, or it does not have the .movara extension."},
        {TempPath("missing.movara"),
         "Loading failed: the selected file does not exist, or it does not have the .movara extension."},
        {folder, "Loading failed: the selected file does not exist, or it does not have the .movara extension."},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.path);
        // Forgets the messages of the row before; several rows expect the same text and could
        // otherwise pass on an old one.
        host.lines.clear();
        EXPECT_FALSE(session->LoadActor(row.path.c_str()));
        ASSERT_EQ(session->GetActor(), open);
        EXPECT_STREQ(session->GetActor()->GetNameAsCstr(), "Edited");
        EXPECT_TRUE(session->GetModifiedFlag());
        EXPECT_EQ(session->GetActorPath(), MvString(good.c_str()));
        // Without a fixed message, as for the truncated file, the row expects an error line that
        // names the path.
        if (*row.message)
            EXPECT_TRUE(host.HasLine(row.message));
        else
            EXPECT_TRUE(host.HasLine("Loading failed: " + row.path, CL_Error));
    }
    // The capital extension loads.
    const std::string capital = TempPath("CAPS.MOVARA");
    WriteFile(capital, bytes);
    // The refused loads before this one must not keep a good file from loading, although the open
    // actor still has its edit.
    EXPECT_TRUE(session->LoadActor(capital.c_str()));
}

TEST_F(LoadSave, EmptyNameIsResetAndMarksModified)
{
    MakeActor();
    // The empty name is written to disk directly, so it is the load that meets it. The name is
    // then replaced, and the actor counts as modified because it now differs from its file.
    session->GetActor()->SetName("");
    const std::string path = TempPath("noname.movara");
    ASSERT_EQ(MvSaveActorToFile(*session->GetActor(), path.c_str()), MV_ERROR_SUCCESS);
    ASSERT_TRUE(session->CloseActor());
    ASSERT_TRUE(session->LoadActor(path.c_str()));
    EXPECT_STREQ(session->GetActor()->GetNameAsCstr(), "NewActor");
    EXPECT_TRUE(session->GetModifiedFlag());
    EXPECT_TRUE(host.HasLine("Actor had an invalid name. Movara Studio has automatically reset the name to NewActor.",
                             CL_Warning));
}

TEST_F(LoadSave, OutOfRangeNodeIsRepairedAndWarned)
{
    MakeActor();
    MvCompiledFaceGraph& compiled = session->GetActor()->GetCompiledFaceGraph();
    const int32_t b = compiled.FindNodeIndex("B");
    // FindNodeIndex gives a negative number for an unknown name, which the cast below would turn
    // into a huge index.
    ASSERT_GE(b, 0);
    // Spoils the compiled graph only, then saves it as it is. The load has to carry the 0.5 over
    // to the node named in the warning and reset it there to zero.
    compiled.nodes[static_cast<uint32_t>(b)].min = 0.5f;
    const std::string path = TempPath("badrange.movara");
    ASSERT_EQ(MvSaveActorToFile(*session->GetActor(), path.c_str()), MV_ERROR_SUCCESS);
    ASSERT_TRUE(session->CloseActor());
    forwarder.received.clear();
    ASSERT_TRUE(session->LoadActor(path.c_str()));
    EXPECT_TRUE(host.HasLine("Node \"B\" had a min of 0.500000, and it was automatically reset to zero.", CL_Warning));
    EXPECT_EQ(session->GetActor()->GetFaceGraph().FindNode("B")->GetMin(), 0.0f);
    // The warning leads to a second compile, so the compiled range is mended too.
    const MvCompiledFaceGraph& recompiled = session->GetActor()->GetCompiledFaceGraph();
    // The index is looked up again, since the graph was compiled anew and its order need not be
    // the earlier one.
    EXPECT_EQ(recompiled.nodes[static_cast<uint32_t>(recompiled.FindNodeIndex("B"))].min, 0.0f);
}

TEST_F(LoadSave, SuspiciousContentIsReportedAfterLoading)
{
    MakeActor();
    MvActor& actor = *session->GetActor();
    // The bone takes the name of the existing node A, which makes the first warning. The mapping
    // on the next line concerns phoneme 0, which the message calls silence.
    actor.AddRefBone(MvBone("A", MvTransform()));
    actor.GetPhonemeMap().SetMappingAmount(static_cast<MvPhoneme>(0), "A", 0.5f);
    const std::string path = TempPath("suspicious.movara");
    ASSERT_EQ(MvSaveActorToFile(actor, path.c_str()), MV_ERROR_SUCCESS);
    ASSERT_TRUE(session->CloseActor());
    // Both findings are only reported; the load itself succeeds.
    ASSERT_TRUE(session->LoadActor(path.c_str()));
    EXPECT_TRUE(host.HasLine("Found a non-bone weight face graph node \"A\" with the same name as a bone in the rest "
                             "pose (note that this will not control the bone or its weight)",
                             CL_Warning));
    EXPECT_TRUE(host.HasLine("Found a non-zero mapping to the silence phoneme: target A amount 0.500000.", CL_Warning));
    // No window: the box's text goes to the console.
    EXPECT_TRUE(host.HasLine("Warnings were generated during loading. Please check the Logs tab for details."));
}

TEST_F(LoadSave, UnattendedPromptDiscardsWithTheOldName)
{
    MakeActor();
    session->SetPromptToSave(true);
    // With nobody to ask, the new actor wins and the edits are dropped. The message has to name
    // the actor that was lost, "Tester", and not the new one.
    host.unattended = true;
    session->SetModified(true);
    ASSERT_TRUE(session->NewActor());
    ASSERT_EQ(host.statusErrors.size(), 1u);
    EXPECT_EQ(host.statusErrors[0], "Changes to Tester discarded.  Did you forget to save the actor?");
}

TEST_F(LoadSave, HeadlessPromptKeepsTheActor)
{
    // Without a window the save question takes Cancel: nothing is lost.
    MakeActor();
    session->SetPromptToSave(true);
    session->SetModified(true);
    // The call returns true although no new actor was made: a cancelled question is not a failure.
    // Only the actor's name shows that nothing was replaced.
    ASSERT_TRUE(session->NewActor());
    EXPECT_STREQ(session->GetActor()->GetNameAsCstr(), "Tester");
    EXPECT_TRUE(host.HasLine("Question \"Movara Studio\" answered Cancel"));
}

// Yes saves through the main window's Save command; when no save came of
// it (Save As cancelled, a failed save reported only in its dialog) the
// actor stays, whatever the command before it gave.
TEST_F(LoadSave, YesWithoutASaveKeepsTheActor)
{
    MakeActor();
    session->SetPromptToSave(true);
    host.mainWindow = true;
    host.answer = MBA_Yes;
    session->SetModified(true);
    // The result is not looked at, because the point is what is left open afterwards and not what
    // the call reports.
    session->CloseActor();
    ASSERT_NE(session->GetActor(), nullptr) << "closed with its changes unsaved";
    EXPECT_STREQ(session->GetActor()->GetNameAsCstr(), "Tester");
    EXPECT_TRUE(session->IsModified());
}

TEST_F(LoadSave, HooksAreLoggedBeforeTheyRun)
{
    // The folder is set before anything is saved or loaded, so that the session can find the hook
    // scripts in it.
    host.hookFolder = temp.Path();
    MakeActor();
    const std::string path = TempPath("hooks.movara");
    ASSERT_TRUE(session->SaveActor(path.c_str()));
    ASSERT_TRUE(session->LoadActor(path.c_str()));
    // One save and one load give four events in all, and each has to say that its log line was
    // already there when the script ran. If a script hangs or fails, the log then names it.
    ASSERT_EQ(host.events.size(), 4u);
    for (const std::string& event : host.events)
        EXPECT_EQ(event, "logged-before-run:1");
    EXPECT_TRUE(host.HasLine("Running pre-save hook script: " + host.hookFolder + "hook3.py"));
    EXPECT_TRUE(host.HasLine("Running post-load hook script: " + host.hookFolder + "hook2.py"));
}

TEST_F(LoadSave, FailedSaveKeepsThePreviousFileAndState)
{
    MakeActor();
    // This folder is never created, so the file cannot be opened for writing.
    const std::string folder = temp.Path() + "gone/";
    const std::string path = folder + "actor.movara";
    EXPECT_FALSE(session->SaveActor(path.c_str()));
    EXPECT_TRUE(host.HasLine("Failed to save " + path, CL_Error));
    // The actor had no path before. A failed save must not give it one, or a later save would go
    // to a place that never worked.
    EXPECT_STREQ(session->GetActorPath().GetData(), "");
}

// Every save of the session leaves a file nobody may write to as it was:
// the actor, its published copy and an exported set.
TEST_F(LoadSave, ReadOnlyFilesAreNeverReplaced)
{
    // One way of saving with the messages it must give. In the lines '@' stands for the path,
    // which is known only when the test runs.
    struct Case
    {
        const char* name;
        // A plain function pointer is enough, as the lambdas capture nothing and get the path as
        // their argument.
        bool (*save)(const std::string& path);
        std::vector<std::string> lines;
        const char* box;  // "" for none
    };
    const std::vector<Case> cases = {
        {"saveactor",
         [](const std::string& path) { return MvSessionProxy::SaveActor(path.c_str()); },
         {"Failed to save @! (Permission denied)"}, ""},
        {"saveactor -publish",
         [](const std::string& path) { return MvSessionProxy::SavePublishedActor(path.c_str()); },
         {"@ is read-only!"},
         "Error: Could not publish the actor! The destination is marked as read-only. Check the Logs tab for details, "
         "fix the problem file(s), and try again."},
        {"animset -export",
         [](const std::string& path) { return MvExportAnimSet("Default", path.c_str()); },
         {"Failed to save @! (Permission denied)"},
         "Error: The save operation failed: Permission denied. Verify there is enough free space on the disk and/or "
         "try to save to a different location. Check the Logs tab for details."},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeActor();
        session->SetModified(true);
        host.mainWindow = true;
        // Lines and boxes are cleared for each case, because two cases expect the same line and
        // the box count has to start from zero.
        host.lines.clear();
        host.boxes.clear();
        const std::string path = TempPath("locked.movara");
        ::chmod(path.c_str(), 0600);
        // All cases use the same file, which the one before left read-only; the chmod above opens
        // it again so that the old bytes can be written. In the first round there is no file yet
        // and that chmod has no effect.
        WriteFile(path, "old bytes");
        ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
        EXPECT_FALSE(c.save(path));
        for (const std::string& line : c.lines)
        {
            std::string text = line;
            // Replaces the first '@' only, so each expected line has to contain exactly one.
            text.replace(text.find('@'), 1, path);
            EXPECT_TRUE(host.HasLine(text, CL_Error)) << text;
        }
        if (*c.box)
        {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0], c.box);
        }
        EXPECT_EQ(ReadFile(path), "old bytes");
        struct stat info {};
        ASSERT_EQ(::stat(path.c_str(), &info), 0);
        // The mask drops the file type and keeps the permission bits. A file renamed over the old
        // one could have the same bytes but would hardly keep mode 0444.
        EXPECT_EQ(info.st_mode & 07777, 0444u);
        EXPECT_TRUE(session->IsModified()) << "a refused save leaves the actor unsaved";
    }
}

class MountedSets : public SessionFixture
{
protected:
    // Saves a set whose single group is empty and has the set's own name, then returns the path
    // for mounting.
    std::string WriteSet(const char* groupName)
    {
        MvAnimSet set;
        set.SetName(groupName);
        MvAnimGroup group;
        group.SetName(groupName);
        set.SetAnimGroup(group);
        const std::string path = TempPath(std::string(groupName) + ".animset");
        EXPECT_EQ(MvSaveAnimSetToFile(set, path.c_str()), MV_ERROR_SUCCESS);
        return path;
    }
};

TEST_F(MountedSets, MountingTwiceFailsAndKeepsOneRecord)
{
    MakeActor();
    const std::string path = WriteSet("Shared");
    ASSERT_TRUE(MvMountAnimSet(path.c_str()));
    EXPECT_FALSE(MvMountAnimSet(path.c_str()));
    // The refused second mount must leave the first one in place and add no further record.
    EXPECT_EQ(MvGetNumMountedAnimSets(), 1u);
    ASSERT_EQ(host.statusErrors.size(), 1u);
    EXPECT_EQ(host.statusErrors[0], "Cannot mount an animation set that is already mounted. Unmount it first.");
}

TEST_F(MountedSets, EverySetIsWrittenOncePerSave)
{
    MakeActor();
    for (const char* name : {"S1", "S2", "S3"})
        ASSERT_TRUE(MvMountAnimSet(WriteSet(name).c_str()));
    // The counter keeps running from one save to the next, so the test compares the difference and
    // not the value itself.
    const uint64_t before = MvGetMountedAnimSetWriteCount();
    ASSERT_TRUE(session->SaveActor(TempPath("withsets.movara").c_str()));
    EXPECT_EQ(MvGetMountedAnimSetWriteCount() - before, 3u);
}

TEST_F(MountedSets, AFailingSetWriteIsReportedAndTheOthersAndTheActorAreWritten)
{
    // Each case breaks the file after it has been mounted, so the mount succeeds and the trouble
    // first shows when the actor is saved.
    struct Case
    {
        const char* name;
        // Makes the mounted file unwritable; false when it is gone after.
        bool (*spoil)(const std::string& folder, const std::string& file);
        const char* reason;
    };
    const Case cases[] = {
        {"a read-only set file",
         [](const std::string&, const std::string& file) { return ::chmod(file.c_str(), 0444) == 0; },
         "Permission denied"},
        {"a vanished folder",
         [](const std::string& folder, const std::string& file) {
             // The file has to go before the folder, as rmdir removes empty folders only.
             std::remove(file.c_str());
             ::rmdir(folder.c_str());
             return false;
         },
         "No such file or directory"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        MakeActor();
        host.mainWindow = true;
        host.lines.clear();
        host.boxes.clear();
        // A folder of its own, so that one case can remove it without touching the kept set or the
        // actor's file.
        const std::string folder = temp.Path() + "setfolder/";
        ::mkdir(folder.c_str(), 0700);
        MvAnimSet set;
        set.SetName("Lost");
        MvAnimGroup group;
        group.SetName("Lost");
        set.SetAnimGroup(group);
        const std::string lost = folder + "Lost.animset";
        ASSERT_EQ(MvSaveAnimSetToFile(set, lost.c_str()), MV_ERROR_SUCCESS);
        // Taken before the file is spoiled, to prove later that the refused write left each byte
        // as it was.
        const std::string bytes = ReadFile(lost);
        ASSERT_TRUE(MvMountAnimSet(lost.c_str()));
        const std::string kept = WriteSet("Kept");
        ASSERT_TRUE(MvMountAnimSet(kept.c_str()));
        const bool stays = c.spoil(folder, lost);
        // The kept set's group changes, so its file must be rewritten.
        ASSERT_TRUE(session->GetActor()->AddAnim("Kept", MakeAnim("added", "A")));

        const uint64_t before = MvGetMountedAnimSetWriteCount();
        const std::string actorPath = TempPath("partial.movara");
        // The save succeeds as a whole although one set could not be written: the actor's own file
        // is the result that counts here.
        ASSERT_TRUE(session->SaveActor(actorPath.c_str()));
        // Both sets are counted, also the one whose write failed, so the failure did not end the
        // loop over the sets.
        EXPECT_EQ(MvGetMountedAnimSetWriteCount() - before, 2u);
        EXPECT_TRUE(host.HasLine("Failed to save " + lost + "! (" + c.reason + ")", CL_Error));
        // One box for the whole save; the log line above carries the path that the box leaves out.
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0], std::string("Error: The save operation failed: ") + c.reason +
                                     ". Verify there is enough free space on the disk and/or try to save to a "
                                     "different location. Check the Logs tab for details.");
        if (stays)
            EXPECT_EQ(ReadFile(lost), bytes);
        else
            EXPECT_FALSE(std::ifstream(lost).good());
        // Loads the kept set from disk again, because finding "added" in memory would not show
        // that it was written.
        MvAnimSet written;
        ASSERT_EQ(MvLoadAnimSetFromFile(written, kept.c_str()), MV_ERROR_SUCCESS);
        EXPECT_NE(written.GetAnimGroup().FindAnim("added"), nullptr);
        MvActor saved;
        EXPECT_EQ(MvLoadActorFromFile(saved, actorPath.c_str()), MV_ERROR_SUCCESS);

        // Unmounts before the next case makes its actor. The clean-up after it covers both cases,
        // and its calls simply fail where file and folder are already gone.
        MvUnmountAllAnimSets();
        ::chmod(lost.c_str(), 0600);
        std::remove(lost.c_str());
        ::rmdir(folder.c_str());
    }
}

TEST_F(MountedSets, ModifiedSetStaysMountedWhenNobodyCanBeAsked)
{
    MakeActor();
    ASSERT_TRUE(MvMountAnimSet(WriteSet("Edited").c_str()));
    // Adding to the mounted group changes the set against its file, which is what brings up the
    // question on unmounting.
    ASSERT_TRUE(session->GetActor()->AddAnim("Edited", MakeAnim("new", "A")));
    // Returns true although the set stays mounted: declining to go on is an answer, not an error.
    // The count below shows the real outcome.
    EXPECT_TRUE(MvUnmountAnimSet("Edited"));
    EXPECT_EQ(MvGetNumMountedAnimSets(), 1u);
    EXPECT_TRUE(host.HasLine("User chose not to continue unmounting because the animation set is modified."));
}

TEST_F(MountedSets, FailedLoadNamesTheReason)
{
    MakeActor();
    const std::string path = TempPath("broken.animset");
    // The extension is right and the file can be read, so the failure has to come from the
    // content.
    WriteFile(path, "not an archive");
    EXPECT_FALSE(MvMountAnimSet(path.c_str()));
    EXPECT_TRUE(host.HasLine("Failed to load animation set file: ", CL_Error));
    // The reason follows the colon in the error line, and the path must not turn up in any line of
    // the log.
    EXPECT_FALSE(host.HasLine(path));
}

}  // namespace
}  // namespace MvTesting
