/*
 * Publishes an actor with a mounted animation set for the game, and checks the files on disk, the
 * messages sent to the host and the copies held by the session. A run has to be begun first; then
 * each platform's export writes an actor file and a set file beside it, and the same run goes on
 * to the next platform even after a refusal. Two further fixtures cover the folder reported after
 * a set is mounted or imported, and the repair of audio paths after files have moved. The tests
 * work on the session, host and temporary folder of SessionFixture, except that AnimSetWrappers
 * puts in a session with its own host.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "runtime/animation/MvAnimSet.h"
#include "session/MvSessionProxyAnimEdits.h"
#include "session/MvSessionProxyAnimSets.h"
#include "session/MvSessionProxyPublish.h"
#include "session/tests/SessionTesting.h"

namespace MvTesting {
namespace {

// Any failure of stat counts as absent, so a path below something that is not a folder gives false
// too.
bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// Gives the first four bytes, which tell the byte order: "MVAE" for little endian and "MVAB" for
// big endian. A missing file leaves four zero bytes, which match neither.
std::string Magic(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    char bytes[4] = {};
    in.read(bytes, 4);
    return std::string(bytes, 4);
}

class InGameExport : public SessionFixture
{
protected:
    // The small actor with a mounted set "Mouth" holding "smile" (curve C).
    void MakeActorWithSet()
    {
        // The actor comes first because the set is mounted into it, and the set has to be saved
        // before that because mounting takes a file path.
        MakeActor();
        MvAnimSet set;
        set.SetName("Mouth");
        MvAnimGroup group;
        group.SetName("Mouth");
        group.AddAnim(new MvAnim(MakeAnim("smile", "C")));
        set.SetAnimGroup(group);
        const std::string path = TempPath("Mouth.animset");
        ASSERT_EQ(MvSaveAnimSetToFile(set, path.c_str()), MV_ERROR_SUCCESS);
        ASSERT_TRUE(MvMountAnimSet(path.c_str()));
        // Gives "talk" editor-only data, so that a test can show that publishing strips its own
        // copy and not the loaded actor.
        session->GetActor()->GetAnim("Default", "talk")->CreateEditorOnlyData();
    }
    std::string out(const std::string& name) const { return TempPath("out/" + name); }
    void MakeOutFolder() const { std::filesystem::create_directories(TempPath("out")); }
};

TEST_F(InGameExport, ExportWithoutABegunRunWritesNothingAndSucceeds)
{
    MakeActor();
    MakeOutFolder();
    // No run was begun, so there is nothing to write; that counts as success, not as an error.
    EXPECT_TRUE(session->ExportInGameAnimSet(out("hero_PC.movara_ingame").c_str(), MABO_LittleEndian));
    EXPECT_FALSE(Exists(out("hero_PC.movara_ingame")));
    // The second begin is reached only if the first succeeds, and then it must be refused because
    // a run is already open.
    EXPECT_FALSE(session->BeginInGameExport() && session->BeginInGameExport());
}

TEST_F(InGameExport, EachPlatformWritesTheActorAndOneSetFileInItsByteOrder)
{
    MakeActorWithSet();
    MakeOutFolder();
    ASSERT_TRUE(MvSessionProxy::BeginPublish());
    ASSERT_TRUE(MvSessionProxy::IsPublishing());
    // The mounted group became an own group of both copies.
    MvActor* output = MvSessionProxy::GetPublishActor();
    ASSERT_NE(output, nullptr);
    EXPECT_NE(output->GetAnim("Mouth", "smile"), nullptr);
    // A negative index means the group was not found, as checked on the loaded file below. Index 0
    // would be the first group, so the mounted one has to come after it.
    EXPECT_GT(output->FindAnimGroup("Mouth"), 0);
    EXPECT_NE(MvSessionProxy::GetPublishSourceActor()->GetAnim("Mouth", "smile"), nullptr);

    // The flag picks the byte order, false for little endian and true for big endian. The set file
    // takes its platform from the actor's name, so "hero_PC" leads to "Mouth_PC.animset_ingame".
    ASSERT_TRUE(MvSessionProxy::WritePublishedActor(out("hero_PC.movara_ingame").c_str(), false));
    ASSERT_TRUE(MvSessionProxy::WritePublishedActor(out("hero_BigEndian.movara_ingame").c_str(), true));
    EXPECT_EQ(Magic(out("hero_PC.movara_ingame")), "MVAE");
    EXPECT_EQ(Magic(out("Mouth_PC.animset_ingame")), "MVAE");
    EXPECT_EQ(Magic(out("hero_BigEndian.movara_ingame")), "MVAB");
    EXPECT_EQ(Magic(out("Mouth_BigEndian.animset_ingame")), "MVAB");

    // The set's group is in the set file, not in the actor file.
    MvActor actor;
    ASSERT_EQ(MvLoadActorFromFile(actor, out("hero_BigEndian.movara_ingame").c_str()), MV_ERROR_SUCCESS);
    EXPECT_TRUE(actor.IsPublished());
    EXPECT_NE(actor.GetAnim("Default", "talk"), nullptr);
    EXPECT_LT(actor.FindAnimGroup("Mouth"), 0);
    MvAnimSet set;
    ASSERT_EQ(MvLoadAnimSetFromFile(set, out("Mouth_BigEndian.animset_ingame").c_str()), MV_ERROR_SUCCESS);
    EXPECT_TRUE(set.IsPublished());
    EXPECT_NE(set.GetAnimGroup().FindAnim("smile"), nullptr);

    // Ends the run, after which the publish actor is null; the pointer fetched above is not used
    // past this point.
    ASSERT_TRUE(MvSessionProxy::EndPublish());
    EXPECT_FALSE(MvSessionProxy::IsPublishing());
    EXPECT_EQ(MvSessionProxy::GetPublishActor(), nullptr);
    // The loaded actor was never touched.
    EXPECT_FALSE(session->GetActor()->IsPublished());
    EXPECT_NE(session->GetActor()->GetAnim("Default", "talk")->GetEditorOnlyData(), nullptr);
}

TEST_F(InGameExport, AReadOnlySetFileRefusesThePlatformWholeAndTheNextPlatformStillHasTheSet)
{
    MakeActorWithSet();
    MakeOutFolder();
    { std::ofstream(out("Mouth_PC.animset_ingame")) << "old"; }
    ::chmod(out("Mouth_PC.animset_ingame").c_str(), 0444);
    // The set file was made read-only before the run begins, so the refusal comes from the export
    // and not from the begin.
    ASSERT_TRUE(session->BeginInGameExport());
    EXPECT_FALSE(session->ExportInGameAnimSet(out("hero_PC.movara_ingame").c_str(), MABO_LittleEndian));
    EXPECT_TRUE(host.HasLine(out("Mouth_PC.animset_ingame") + " is read-only!", CL_Error));
    // Nothing of this platform was written.
    EXPECT_FALSE(Exists(out("hero_PC.movara_ingame")));
    // The group came back, so the next platform writes it.
    EXPECT_TRUE(session->ExportInGameAnimSet(out("hero_LittleEndian.movara_ingame").c_str(), MABO_LittleEndian));
    // This platform has another set file name, so the read-only PC file no longer stands in the
    // way.
    EXPECT_TRUE(Exists(out("Mouth_LittleEndian.animset_ingame")));
    // The group is left out of the actor file yet is still in the output actor after the export,
    // which is what lets a further platform write its set.
    EXPECT_NE(session->GetInGameOutputActor()->GetAnim("Mouth", "smile"), nullptr);
}

TEST_F(InGameExport, AnUnwritableFolderFailsWithNothingHalfWritten)
{
    MakeActorWithSet();
    // A plain file where the folder should be: no temporary can be made
    // (also as the superuser, whom permission bits do not stop).
    { std::ofstream(TempPath("notafolder")) << "x"; }
    ASSERT_TRUE(session->BeginInGameExport());
    const std::string path = TempPath("notafolder/hero_PC.movara_ingame");
    EXPECT_FALSE(session->ExportInGameAnimSet(path.c_str(), MABO_LittleEndian));
    EXPECT_TRUE(host.HasLine("Failed to save ", CL_Error));
    // After the failed save the group must be back in the output actor, or the next export of this
    // run would leave out the set.
    EXPECT_NE(session->GetInGameOutputActor()->GetAnim("Mouth", "smile"), nullptr);
    // A read-only actor destination is refused before anything is written.
    MakeOutFolder();
    { std::ofstream(out("hero_PC.movara_ingame")) << "old"; }
    ::chmod(out("hero_PC.movara_ingame").c_str(), 0444);
    EXPECT_FALSE(session->ExportInGameAnimSet(out("hero_PC.movara_ingame").c_str(), MABO_LittleEndian));
    // The run is still the one begun above. The actor's destination is refused before the set is
    // written, so no set file is left without its actor.
    EXPECT_FALSE(Exists(out("Mouth_PC.animset_ingame")));
}

// Remembers the last animation-set folder the session reports.
class FolderHost : public RecordingHost
{
public:
    void SetLastAnimSetFolder(const MvString& folder) override { folders.push_back(folder.GetData()); }
    std::vector<std::string> folders;
};

class AnimSetWrappers : public SessionFixture
{
protected:
    void SetUp() override
    {
        // The base makes a session tied to its own host. It is replaced by one that reports to
        // folderHost, and the proxy is given the new pointer because the old session has been
        // deleted.
        SessionFixture::SetUp();
        delete session;
        session = new MvStudioSession(&folderHost);
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
    }
    FolderHost folderHost;
};

TEST_F(AnimSetWrappers, ASuccessfulMountOrImportRemembersTheFolder)
{
    MakeActor();
    std::filesystem::create_directories(TempPath("sets"));
    for (const char* name : {"Mouth", "Eyes"})
    {
        MvAnimSet set;
        set.SetName(name);
        MvAnimGroup group;
        group.SetName(name);
        set.SetAnimGroup(group);
        ASSERT_EQ(MvSaveAnimSetToFile(set, TempPath(std::string("sets/") + name + ".animset").c_str()),
                  MV_ERROR_SUCCESS);
    }
    EXPECT_FALSE(MvSessionProxy::MountAnimSet(TempPath("sets/none.animset").c_str()));
    // A mount that failed must not be remembered as the last used folder.
    EXPECT_TRUE(folderHost.folders.empty());
    ASSERT_TRUE(MvSessionProxy::MountAnimSet(TempPath("sets/Mouth.animset").c_str()));
    ASSERT_TRUE(MvSessionProxy::ImportAnimSet(TempPath("sets/Eyes.animset").c_str()));
    // One entry for the mount and one for the import, both without a closing slash. The export and
    // the unmount below add none, so the count stays at two.
    EXPECT_EQ(folderHost.folders, (std::vector<std::string>{TempPath("sets"), TempPath("sets")}));
    ASSERT_TRUE(MvSessionProxy::ExportAnimSet("Eyes", TempPath("sets/EyesOut.animset").c_str()));
    EXPECT_TRUE(Exists(TempPath("sets/EyesOut.animset")));
    EXPECT_TRUE(MvSessionProxy::UnmountAnimSet("Mouth"));
    EXPECT_EQ(MvGetNumMountedAnimSets(), 0u);
    EXPECT_EQ(folderHost.folders.size(), 2u);
}

class AudioRepair : public SessionFixture
{
protected:
    // Three animations whose audio lived in old/ and is now in new/; "kept"
    // has audio that still exists where it was.
    void MakeMovedAudio()
    {
        MakeActor();
        oldDir = TempPath("old/");
        newDir = TempPath("new/");
        std::filesystem::create_directories(oldDir);
        std::filesystem::create_directories(newDir);
        MvActor& actor = *session->GetActor();
        // Only three are added here because MakeActor already brings "talk"; the next loop goes
        // over all four.
        for (const char* name : {"a1", "a2", "kept"})
            actor.AddAnim("Default", MakeAnim(name, "A"));
        for (const char* name : {"talk", "a1", "a2", "kept"})
        {
            // The audio path is kept in the editor-only data, so that has to exist before a path
            // is set.
            Anim(name)->CreateEditorOnlyData();
            // "kept" gets a file in the new folder as well. It is therefore left alone because its
            // old file still exists, not because no new one was found.
            std::ofstream(newDir + name + ".wav") << "RIFF";
            MvSessionProxy::SetAnimAudioPath(Anim(name), (oldDir + name + ".wav").c_str());
        }
        std::ofstream(oldDir + "kept.wav") << "RIFF";
        // One stored the Windows way.
        std::string windows = oldDir + "a2.wav";
        for (char& c : windows)
            c = c == '/' ? '\\' : c;
        // Backslashes in the stored path mean that the repair has to find the file name "a2.wav"
        // behind either kind of separator.
        Anim("a2")->GetEditorOnlyData()->SetAudioPathFull(windows.c_str());
    }
    MvAnim* Anim(const char* name) { return session->GetActor()->GetAnim("Default", name); }
    std::string Full(const char* name) { return Anim(name)->GetEditorOnlyData()->GetAudioPathFull().GetData(); }
    std::string oldDir;
    std::string newDir;
};

TEST_F(AudioRepair, OneYesRepointsEveryMovedFileAndLeavesExistingAudioAlone)
{
    host.mainWindow = true;
    host.answer = MBA_Yes;
    MakeMovedAudio();
    MvArray<MvAudioRepairEntry> repaired;
    ASSERT_TRUE(session->RepairAudioPaths(Anim("talk"), (newDir + "talk.wav").c_str(), &repaired));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0], "Repair Audio Path: It appears that audio for other animations has moved into the "
                             "selected folder.  Would you like to repair the other audio paths?");
    for (const char* name : {"talk", "a1", "a2"})
        EXPECT_EQ(Full(name), newDir + name + ".wav") << name;
    EXPECT_EQ(Full("kept"), oldDir + "kept.wav");
    // The list holds the animations repaired along the way, a1 and a2. "talk" is not in it, since
    // the caller named its new path.
    ASSERT_EQ(repaired.Length(), 2u);
    EXPECT_STREQ(repaired[0].anim.GetAsCstr(), "a1");
    EXPECT_EQ(std::string(repaired[0].oldPath.GetData()), oldDir + "a1.wav");
    EXPECT_GE(forwarder.Count("AnimChanged"), 1);
}

TEST_F(AudioRepair, NoKeepsTheOthersButTheGivenAnimationHasItsNewPath)
{
    host.mainWindow = true;
    host.answer = MBA_No;
    MakeMovedAudio();
    ASSERT_TRUE(session->RepairAudioPaths(Anim("talk"), (newDir + "talk.wav").c_str()));
    EXPECT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(Full("talk"), newDir + "talk.wav");
    EXPECT_EQ(Full("a1"), oldDir + "a1.wav");
    // Without an animation, or with one that has no editor-only data, there is no path to repair,
    // so the call fails.
    EXPECT_FALSE(session->RepairAudioPaths(nullptr, "x.wav"));
    EXPECT_FALSE(session->RepairAudioPaths(Anim("blink"), "x.wav"));  // no editor-only data
}

}  // namespace
}  // namespace MvTesting
