/*
 * Drives the publish command through the console, either as the one-step "publish -go" or as
 * separate -start, per-animation and -end steps, and checks the echoed lines, the printed
 * messages, the files written and the actors loaded back from them. The fixture replaces the
 * engine hooks and the session with recording ones, and each fixture test begins with LoadHero,
 * which supplies an actor file and a mounted set in the temporary folder. Playback is checked by
 * sampling node values within a small tolerance, because published curves may be compressed. The
 * last test calls the static platform and group-name helpers directly and needs no fixture.
 */
#include <sys/stat.h>

#include <filesystem>

#include "commands/MvPublishActor.h"
#include "commands/MvPublishCommand.h"
#include "commands/tests/CommandsTesting.h"
#include "commands/tests/ExportTesting.h"
#include "console/MvConsoleVariable.h"
#include "console/testing/MvRecordingPythonCalls.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/animation/MvChildEvent.h"
#include "session/MvSessionProxyPublish.h"

namespace MvTesting {
namespace {

// True for anything stat can resolve, folders included. False means only that stat failed.
bool Exists(const std::string& path)
{
    struct stat info;
    return ::stat(path.c_str(), &info) == 0;
}

// The command table with a stand-in for the interpreter that records
// each call.
using PublishHooks = MvRecordingPythonCalls<MvStudioCommandHooks>;

// Records the task progress display publishing opens.
class PublishHost : public MvSessionHost
{
public:
    // Both callbacks append to the one list, so a test can check their order as well as their
    // number. An entry reads like "create Publishing actor... 2", with the levels last.
    void CreateTaskProgress(const MvString& title, int32_t levels) override
    {
        progress.push_back("create " + std::string(title.GetData()) + " " + std::to_string(levels));
    }
    void DestroyTaskProgress() override { progress.push_back("destroy"); }
    std::vector<std::string> progress;
};

class PublishCommands : public CommandsFixture
{
protected:
    // Restarts the engine and replaces the session that the base set-up made. The engine is taken
    // down first so that SetHooks can come before Startup and the new engine starts with the
    // recording hooks.
    void SetUp() override
    {
        CommandsFixture::SetUp();
        MvVM::Shutdown();
        MvVM::DestroyEngine();
        MvConsole::Close();
        // The console is reopened on view, the recorder that Echoed and several tests read their
        // messages from.
        MvConsole::Open(MvString("/nonexistent-console-dir/"), MvString("log"), &view);
        hooks = new PublishHooks;
        MvVM::SetHooks(hooks);
        MvVM::Startup();
        // The host is given to a session only through its constructor here, so the base's session
        // is deleted and a new one built. The proxy has to be handed the new one, since the tests
        // also use the static proxy calls.
        delete session;
        session = new MvStudioSession(&host);
        session->SetPromptToSave(false);
        MvSessionProxy::SetSession(session);
    }
    void TearDown() override
    {
        // The base goes first, while session still holds its pointer. The host is a member of this
        // class, so it is still alive while the base tears down.
        CommandsFixture::TearDown();
        session = nullptr;
    }

    // The export actor "Hero" loaded from hero.movara in the folder actors/,
    // with a mounted set "Mouth" holding "smile" (curve Open).
    void LoadHero()
    {
        // LoadHero returns void because the ASSERT macros need a function that does.
        std::filesystem::create_directories(temp.File("actors"));
        MvActor actor;
        BuildExportActor(actor, "Hero");
        // The audio path gives talk studio data that later tests look for: a null
        // GetEditorOnlyData means the data was stripped, a non-null one that it was kept.
        actor.GetAnim("Default", "talk")->CreateEditorOnlyData();
        actor.GetAnim("Default", "talk")->GetEditorOnlyData()->SetAudioPathFull("/audio/talk.wav");
        actorPath = temp.File("actors/hero.movara");
        ASSERT_EQ(MvSaveActorToFile(actor, actorPath.c_str()), MV_ERROR_SUCCESS);
        // Loading by command gives the session an actor file. With no destination set, "publish
        // -go" writes into the folder of that file, which is why Out points there.
        ASSERT_EQ(Run("loadactor -file \"" + actorPath + "\""), MvCommandResult::Success);

        MvAnimSet set;
        set.SetName("Mouth");
        MvAnimGroup group;
        group.SetName("Mouth");
        group.AddAnim(new MvAnim(MakeCurveAnim("smile", "Open", {{0.0f, 0.0f}, {0.5f, 0.8f}, {1.0f, 0.0f}})));
        set.SetAnimGroup(group);
        const std::string setPath = temp.File("actors/Mouth.animset");
        ASSERT_EQ(MvSaveAnimSetToFile(set, setPath.c_str()), MV_ERROR_SUCCESS);
        ASSERT_TRUE(MvMountAnimSet(setPath.c_str()));
    }
    // Only builds the path; the file need not exist.
    std::string Out(const std::string& name) const { return temp.File("actors/" + name); }
    // Compares the whole message, with the semicolon that echoed lines end in: "publish -start"
    // matches only "publish -start;". A line with one option more or less does not count.
    bool Echoed(const std::string& line) const
    {
        for (const MvViewMessage& message : view.messages)
            if (message.text == line + ";")
                return true;
        return false;
    }

    PublishHost host;
    PublishHooks* hooks = nullptr;  // owned by the engine
    std::string actorPath;
};

TEST_F(PublishCommands, GoWithTheDefaultsWritesThePcActorAndTheSetBesideTheActorFile)
{
    LoadHero();
    // Drops the messages from loading, so that the lines found below come from the publish run.
    view.messages.clear();
    ASSERT_EQ(MvVM::ExecuteCommand(MvString("publish -go")), MvCommandResult::Success);
    // The run's own lines, as the engine ran them.
    EXPECT_TRUE(Echoed("publish -start"));
    EXPECT_TRUE(Echoed("publish -removeMapping"));
    for (const char* line :
         {"publish -removeAnimEditorOnlyData -removePhonWordList -removeEventTemplate -group \"Default\" -anim \"blink\"",
          "publish -removeAnimEditorOnlyData -removePhonWordList -removeEventTemplate -group \"Default\" -anim \"talk\"",
          "publish -removeAnimEditorOnlyData -removePhonWordList -removeEventTemplate -group \"Mouth\" -anim \"smile\""})
        EXPECT_TRUE(Echoed(line)) << line;
    // The file name in the line carries no platform. The suffix is added on writing, so
    // Hero.movara_ingame becomes Hero_PC.movara_ingame on disk.
    const std::string end = "publish -end -compress 50 -compressionFramerate 60.000000 -filename \"" +
                            Out("Hero.movara_ingame") + "\" -targetPlatform \"pc\"";
    EXPECT_TRUE(Echoed(end)) << end;
    EXPECT_EQ(host.progress, (std::vector<std::string>{"create Publishing actor... 2", "destroy"}));
    // Each entry is the function, the group and the animation joined by "|". The exact comparison
    // shows that every animation is asked about once, the one in the mounted set included.
    EXPECT_EQ(hooks->calls, (std::vector<std::string>{"MvStudio.shouldCompressAnimation|Default|blink",
                                                       "MvStudio.shouldCompressAnimation|Default|talk",
                                                       "MvStudio.shouldCompressAnimation|Mouth|smile"}));
    // The directory is kept with its trailing slash.
    EXPECT_STREQ(MvGetLastPublishDirectory().GetData(), (temp.File("actors") + "/").c_str());

    EXPECT_EQ(FileMagic(Out("Hero_PC.movara_ingame")), "MVAE");
    EXPECT_EQ(FileMagic(Out("Mouth_PC.animset_ingame")), "MVAE");
    EXPECT_FALSE(MvSessionProxy::IsPublishing());

    // The published actor loads in the runtime and plays as the loaded one.
    MvActor published;
    // Loading the file back shows what the removal steps left: no studio data on talk, no phoneme
    // map targets, and compressed curves in place.
    ASSERT_EQ(MvLoadActorFromFile(published, Out("Hero_PC.movara_ingame").c_str()), MV_ERROR_SUCCESS);
    EXPECT_TRUE(published.IsPublished());
    MvAnim* talk = published.GetAnim("Default", "talk");
    ASSERT_NE(talk, nullptr);
    EXPECT_EQ(talk->GetEditorOnlyData(), nullptr);
    EXPECT_GT(talk->GetNumCompressedAnimCurves(), 0u);
    EXPECT_EQ(published.GetPhonemeMap().GetNumTargets(), 0u);
    // Both actors are sampled at the same times. They may differ by 0.02, since the published
    // curves went through compression and the loaded ones did not.
    for (float t : {0.1f, 0.25f, 0.5f, 0.8f})
        EXPECT_NEAR(NodeValueWhilePlaying(published, "Default", "talk", "Jaw", t),
                    NodeValueWhilePlaying(*session->GetActor(), "Default", "talk", "Jaw", t), 0.02f)
            << t;
    MvAnimSet set;
    ASSERT_EQ(MvLoadAnimSetFromFile(set, Out("Mouth_PC.animset_ingame").c_str()), MV_ERROR_SUCCESS);
    EXPECT_TRUE(set.IsPublished());
    EXPECT_NE(set.GetAnimGroup().FindAnim("smile"), nullptr);
    // The loaded actor keeps its studio data.
    EXPECT_NE(session->GetActor()->GetAnim("Default", "talk")->GetEditorOnlyData(), nullptr);
}

TEST_F(PublishCommands, TheOneStepLinesFollowTheOptions)
{
    LoadHero();
    MvActor& actor = *session->GetActor();
    // The two groups exist only in the session's actor and are never saved to its file, so the run
    // has to publish the actor in memory.
    actor.AddAnim("A", MakeCurveAnim("a1", "Open", {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    actor.AddAnim("B", MakeCurveAnim("b1", "Open", {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    // Turns off each removal and the compression, and excludes two groups. What remains in the
    // echo is the bare frame of a run plus the one line for the excluded groups.
    for (const char* line : {"set -name \"po_remove_anim_editor_only_data\" -value \"0\"",
                             "set -name \"po_remove_phon_word_lists\" -value \"0\"",
                             "set -name \"po_remove_event_templates\" -value \"0\"",
                             "set -name \"po_remove_mapping\" -value \"0\"",
                             "set -name \"po_enable_compression\" -value \"0\"",
                             "set -name \"po_excluded_anim_groups\" -value \"A|B\""})
        ASSERT_EQ(Run(line), MvCommandResult::Success) << line;
    view.messages.clear();
    ASSERT_EQ(MvVM::ExecuteCommand(MvString("publish -go")), MvCommandResult::Success);
    // No template events and no removals: no per-animation line at all.
    std::vector<std::string> lines;
    // rfind with position 0 is a prefix test: only messages that begin with "publish" are kept.
    for (const MvViewMessage& message : view.messages)
        if (message.text.rfind("publish", 0) == 0)
            lines.push_back(message.text);
    // Comparing the whole list also proves what is absent: no -removeMapping line, and no
    // -compress or -compressionFramerate in the end line. "publish -go;" stands last because the
    // echo of the outer command follows the lines it ran.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "publish -start;", "publish -removeSpecifiedAnimGroups -groups \"A|B\";",
                         "publish -end -filename \"" + Out("Hero.movara_ingame") + "\" -targetPlatform \"pc\";",
                         "publish -go;"}));
    MvActor published;
    ASSERT_EQ(MvLoadActorFromFile(published, Out("Hero_PC.movara_ingame").c_str()), MV_ERROR_SUCCESS);
    // A negative index means that the group was not found.
    EXPECT_LT(published.FindAnimGroup("A"), 0);
    EXPECT_LT(published.FindAnimGroup("B"), 0);
    // With compression off the curves stay uncompressed, where the default run above expects more
    // than none.
    EXPECT_EQ(published.GetAnim("Default", "talk")->GetNumCompressedAnimCurves(), 0u);
}

TEST_F(PublishCommands, TwoPlatformsWriteTwoFilesInTheirByteOrders)
{
    LoadHero();
    std::filesystem::create_directories(temp.File("out"));
    // One run writes both platforms, and the destination option replaces the actor's own folder.
    // The space in "Big Endian" is dropped in the file names.
    ASSERT_TRUE(RunScript({"set -name \"po_target_platform\" -value \"PC|Big Endian\"",
                           "set -name \"po_destination_dir\" -value \"" + temp.File("out") + "\"", "publish -go"}));
    // The first four bytes tell the byte orders apart: "MVAE" for the PC file, "MVAB" for the
    // big-endian one.
    EXPECT_EQ(FileMagic(temp.File("out/Hero_PC.movara_ingame")), "MVAE");
    EXPECT_EQ(FileMagic(temp.File("out/Hero_BigEndian.movara_ingame")), "MVAB");
    EXPECT_EQ(FileMagic(temp.File("out/Mouth_BigEndian.animset_ingame")), "MVAB");
    MvActor big;
    ASSERT_EQ(MvLoadActorFromFile(big, temp.File("out/Hero_BigEndian.movara_ingame").c_str()), MV_ERROR_SUCCESS);
    // Jaw must still reach 1.0 at 0.5 s, so the big-endian file has to be readable here as values,
    // not merely carry the right mark.
    EXPECT_NEAR(NodeValueWhilePlaying(big, "Default", "talk", "Jaw", 0.5f), 1.0f, 0.02f);
}

TEST_F(PublishCommands, ArgumentRefusalsAndClamps)
{
    LoadHero();
    // Each row holds a line, its result and a message it must print. The clamp rows name the
    // unknown platform "mac", so the line fails after the clamping is reported and nothing is
    // written. Too high an aggressiveness goes from 150 to 100, but -1 also goes to 100 and not to
    // the nearer end; a frame rate of 12 becomes 24. The value -1 must be read the same with and
    // without quotes.
    const struct
    {
        const char* line;
        MvCommandResult result;
        const char* message;
    } cases[] = {
        {"publish", MvCommandResult::Failure, "An action flag must be specified to the publish command."},
        {"publish -start -end", MvCommandResult::Failure,
         "Only one per-actor action flag may be used with the publish command at a time."},
        {"publish -start -removePhonWordList", MvCommandResult::Failure,
         "You may only specify a per-actor action when you have not specified any per-animation actions."},
        {"publish -removePhonWordList -group \"Default\"", MvCommandResult::Failure,
         "The action you specified requires -group and -anim to be specified."},
        {"publish -bakeEvents -group \"Default\" -anim \"talk\"", MvCommandResult::Failure,
         "Please specify the ids of the events you want to bake with -ids"},
        {"publish -removeSpecifiedAnimGroups", MvCommandResult::Failure,
         "Please specify a list of groups you want to remove with -groups \"first|second|nth\""},
        {"publish -end -compress 50 -filename \"x\" -targetPlatform \"pc\"", MvCommandResult::Failure,
         "Please specify the compression frame rate with -compressionFramerate"},
        {"publish -end -targetPlatform \"pc\"", MvCommandResult::Failure,
         "Please specify the destination filename with -filename"},
        {"publish -end -filename \"x\" -targetPlatform \"mac\"", MvCommandResult::Failure,
         "Please specify -targetPlatform [\"PC\"|\"XBOX 360\"|\"Little Endian\"|\"Big Endian\"]"},
        {"publish -end -compress 150 -compressionFramerate 12 -filename \"x\" -targetPlatform \"mac\"",
         MvCommandResult::Failure, "Clamped out of range aggressiveness parameter (150 -> 100)"},
        {"publish -end -compress 150 -compressionFramerate 12 -filename \"x\" -targetPlatform \"mac\"",
         MvCommandResult::Failure, "Clamped out of range compression frame rate parameter (12.000000 -> 24.000000)"},
        {"publish -end -compress \"-1\" -compressionFramerate 60 -filename \"x\" -targetPlatform \"mac\"",
         MvCommandResult::Failure, "Clamped out of range aggressiveness parameter (-1 -> 100)"},
        {"publish -end -compress -1 -compressionFramerate 60 -filename \"x\" -targetPlatform \"mac\"",
         MvCommandResult::Failure, "Clamped out of range aggressiveness parameter (-1 -> 100)"},
        // An end without an open run writes nothing and fails.
        {"publish -end -filename \"x\" -targetPlatform \"pc\"", MvCommandResult::Failure,
         "publish -end: no publish run is open"},
        // A per-animation step for an animation the run lacks does nothing.
        {"publish -removePhonWordList -group \"Default\" -anim \"none\"", MvCommandResult::Success, ""},
    };
    for (const auto& c : cases)
    {
        // Names the line in a failure message, since all rows share the same two checks.
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(c.line), c.result);
        EXPECT_TRUE(Printed(c.message));
    }
    // The rows give the relative name "x", so a file written by mistake would land in the working
    // directory under this name.
    EXPECT_FALSE(Exists("x_PC.movara_ingame"));
}

TEST_F(PublishCommands, StepsChangeOnlyTheCopiesAndTwoCommandsForOneAnimationBothCount)
{
    LoadHero();
    // Between -start and -end three actors exist side by side: the session's own, the source copy
    // and the output copy. The checks below read talk in each of them.
    ASSERT_EQ(Run("publish -start"), MvCommandResult::Success);
    ASSERT_TRUE(MvSessionProxy::IsPublishing());
    ASSERT_EQ(Run("publish -removeAnimEditorOnlyData -group \"Default\" -anim \"talk\""), MvCommandResult::Success);
    ASSERT_EQ(Run("publish -removePhonWordList -group \"Default\" -anim \"talk\""), MvCommandResult::Success);
    // The output copy holds both results; the source copy is as at -start.
    EXPECT_EQ(MvSessionProxy::GetPublishActor()->GetAnim("Default", "talk")->GetEditorOnlyData(), nullptr);
    EXPECT_NE(MvSessionProxy::GetPublishSourceActor()->GetAnim("Default", "talk")->GetEditorOnlyData(), nullptr);
    EXPECT_NE(session->GetActor()->GetAnim("Default", "talk")->GetEditorOnlyData(), nullptr);

    // A group that is not found is only reported. The step still succeeds and removes the other
    // group in the list, Mouth.
    ASSERT_EQ(Run("publish -removeSpecifiedAnimGroups -groups \"Nope|Mouth\""), MvCommandResult::Success);
    EXPECT_TRUE(Printed("Animation group \"Nope\" was not found in the actor, and was not removed as specified during "
                        "publishing."));
    // A file name without an extension keeps its name; a dotted folder
    // keeps its dots.
    std::filesystem::create_directories(temp.File("out.d"));
    // The platform text is matched without regard to case, and the name "hero" gets both the
    // platform suffix and the .movara_ingame extension.
    ASSERT_EQ(Run("publish -end -filename \"" + temp.File("out.d/hero") + "\" -targetPlatform \"little endian\""),
              MvCommandResult::Success);
    EXPECT_TRUE(Exists(temp.File("out.d/hero_LittleEndian.movara_ingame")));
    // The removed set's group has no set file.
    EXPECT_FALSE(Exists(temp.File("out.d/Mouth_LittleEndian.animset_ingame")));
    EXPECT_FALSE(MvSessionProxy::IsPublishing());
}

TEST_F(PublishCommands, CollapseKeepsOnlyTheMovedTargets)
{
    LoadHero();
    ASSERT_TRUE(RunScript({"set -name \"po_collapse_face_graph\" -value \"1\"", "publish -go"}));
    MvActor published;
    ASSERT_EQ(MvLoadActorFromFile(published, Out("Hero_PC.movara_ingame").c_str()), MV_ERROR_SUCCESS);
    // The count is exact, so it depends on which nodes the animations of the export actor move.
    // Jaw is among those kept, Brow is not.
    EXPECT_EQ(published.GetCompiledFaceGraph().GetNumNodes(), 2u);
    EXPECT_GE(published.GetCompiledFaceGraph().FindNodeIndex("Jaw"), 0);
    EXPECT_LT(published.GetCompiledFaceGraph().FindNodeIndex("Brow"), 0);
    // Collapsing must not change what a kept target plays: Jaw has the same 1.0 at 0.5 s as in the
    // uncollapsed big-endian file.
    EXPECT_NEAR(NodeValueWhilePlaying(published, "Default", "talk", "Jaw", 0.5f), 1.0f, 0.02f);
}

TEST_F(PublishCommands, TheCompressionQueryGetsTheNamesAsValuesAndMayRefuse)
{
    LoadHero();
    // This answer counts as a refusal for each animation the run asks about, talk included.
    hooks->answer = "off";
    // Quotes and backslashes reach the function unchanged: the names are
    // values, not source text.
    session->GetActor()->AddAnim("Back\\slash", MakeCurveAnim("x\\y')\n", "Open", {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    ASSERT_EQ(Run("publish -go"), MvCommandResult::Failure);  // the name with a line break is refused a line
    // The query for this animation is made with its full name, although no command line can be
    // built for it.
    EXPECT_NE(std::find(hooks->calls.begin(), hooks->calls.end(),
                        "MvStudio.shouldCompressAnimation|Back\\slash|x\\y')\n"),
              hooks->calls.end());
    EXPECT_TRUE(Printed("Not compressing Default/talk because Python reported that the animation should not be "
                        "compressed"));
    MvActor published;
    // The run reported failure but still wrote its file, so loading it has to succeed.
    ASSERT_EQ(MvLoadActorFromFile(published, Out("Hero_PC.movara_ingame").c_str()), MV_ERROR_SUCCESS);
    EXPECT_EQ(published.GetAnim("Default", "talk")->GetNumCompressedAnimCurves(), 0u);
}

TEST_F(PublishCommands, NamesThatWouldChangeALineAreRefusedAndTheRestIsPublished)
{
    LoadHero();
    // Put into a line unchecked, the semicolon in this name could end the publish command and run
    // closeactor as the next one. The check that the session still has an actor shows that this
    // did not happen.
    session->GetActor()->AddAnim("Default", MakeCurveAnim("a; closeactor", "Open", {{0.0f, 0.0f}, {1.0f, 1.0f}}));
    EXPECT_EQ(Run("publish -go"), MvCommandResult::Failure);
    EXPECT_TRUE(Printed("cannot be put into a publish command"));
    EXPECT_NE(session->GetActor(), nullptr);
    // The other animations were stripped and written all the same.
    MvActor published;
    ASSERT_EQ(MvLoadActorFromFile(published, Out("Hero_PC.movara_ingame").c_str()), MV_ERROR_SUCCESS);
    EXPECT_EQ(published.GetAnim("Default", "talk")->GetEditorOnlyData(), nullptr);

    // A destination that would end the file name's quotes writes nothing.
    // No command line can carry the quote: the variable is set directly.
    MvConsoleVariable* destination = MvVM::FindConsoleVariable(MvString("po_destination_dir"));
    ASSERT_NE(destination, nullptr);
    // The value is a path followed by a quote and "; closeactor". Inside -filename "..." that
    // quote would close the argument and leave the rest to be read as a command.
    ASSERT_TRUE(destination->SetString(MvString((temp.File("q") + "\"; closeactor").c_str())));
    std::filesystem::remove(Out("Hero_PC.movara_ingame"));
    EXPECT_EQ(Run("publish -go"), MvCommandResult::Failure);
    EXPECT_NE(session->GetActor(), nullptr);
    // A refused run must not stay open, or later steps would find a publish still in progress.
    EXPECT_FALSE(MvSessionProxy::IsPublishing());
}

TEST_F(PublishCommands, AFailedWriteFailsTheEndButTheOtherPlatformsAreWritten)
{
    LoadHero();
    // The PC set file is read-only: that platform is refused whole.
    std::ofstream(Out("Mouth_PC.animset_ingame")) << "old";
    ::chmod(Out("Mouth_PC.animset_ingame").c_str(), 0444);
    ASSERT_EQ(Run("publish -start"), MvCommandResult::Success);
    // Platform names are found anywhere in the text, so "pc big endian" selects both without a
    // separator.
    EXPECT_EQ(Run("publish -end -filename \"" + Out("Hero.movara_ingame") + "\" -targetPlatform \"pc big endian\""),
              MvCommandResult::Failure);
    EXPECT_TRUE(Printed(Out("Mouth_PC.animset_ingame") + " is read-only!"));
    // The actor file itself could have been written. Its absence shows that one read-only set file
    // holds back all files of its platform, while the big-endian pair below is complete.
    EXPECT_FALSE(Exists(Out("Hero_PC.movara_ingame")));
    EXPECT_EQ(FileMagic(Out("Hero_BigEndian.movara_ingame")), "MVAB");
    EXPECT_EQ(FileMagic(Out("Mouth_BigEndian.animset_ingame")), "MVAB");
    // An end that fails still closes the run, which lets the next -start succeed.
    EXPECT_FALSE(MvSessionProxy::IsPublishing());

    // As the superuser too: a folder that is a file cannot take any file.
    std::ofstream(temp.File("plain")) << "x";
    ASSERT_EQ(Run("publish -start"), MvCommandResult::Success);
    // "plain" is an ordinary file, so a path below it cannot be opened whatever the permissions
    // are.
    EXPECT_EQ(Run("publish -end -filename \"" + temp.File("plain/Hero.movara_ingame") + "\" -targetPlatform \"pc\""),
              MvCommandResult::Failure);
    EXPECT_TRUE(Printed("Failed to save "));
    // One step: the failure passes through the one-step run.
    ASSERT_EQ(Run("set -name \"po_destination_dir\" -value \"" + temp.File("plain") + "\""), MvCommandResult::Success);
    EXPECT_EQ(Run("publish -go"), MvCommandResult::Failure);
}

TEST_F(PublishCommands, BakingAnEventPutsWhatItPlaysIntoCurvesAndDropsItFromTheTemplate)
{
    LoadHero();
    // talk's template plays blink (which moves Lid) at 0.2 s, with a payload.
    MvActor& actor = *session->GetActor();
    MvAnim* talk = actor.GetAnim("Default", "talk");
    MvChildEvent child(MvName("Default"), MvName("blink"));
    // Equal ends of the range leave no choice of start time, so the event begins at exactly 0.2 s
    // in each take.
    child.SetStartRange(0.2f, 0.2f);
    child.SetPayload(MvName("sound"));
    // The id is kept because -ids takes it as text and FindEvent looks for it afterwards.
    const int32_t id = talk->GetEventTemplate().AddEvent(child);
    // The take is made from the template and then set on talk. It must hold exactly one event, the
    // one added above, before the sample of Lid means anything.
    MvEventList take;
    int32_t next = 0;
    ASSERT_EQ(talk->GetEventTemplate().CreateTake(&actor, take, next, -1, 0.0f, 1.0f, 1.0f, 0.0f, 1.0f, -1),
              MV_ERROR_SUCCESS);
    ASSERT_EQ(take.GetNumEvents(), 1u);
    talk->SetEventTake(take);
    // Sampled 0.5 s after the event starts. The value must be clearly above zero, otherwise the
    // comparison at the end could pass with a Lid that never moves.
    const float lidWithEvent = NodeValueWhilePlaying(actor, "Default", "talk", "Lid", 0.7f);
    ASSERT_GT(lidWithEvent, 0.1f);

    ASSERT_EQ(Run("publish -start"), MvCommandResult::Success);
    ASSERT_EQ(Run("publish -bakeEvents -ids \"" + std::to_string(id) + "\" -group \"Default\" -anim \"talk\""),
              MvCommandResult::Success);
    MvAnim* published = MvSessionProxy::GetPublishActor()->GetAnim("Default", "talk");
    ASSERT_NE(published, nullptr);
    // What the event moved is now a curve of talk itself, so the event has to leave both the take
    // and the template; if it stayed, Lid would be driven twice.
    EXPECT_GE(published->FindAnimCurve("Lid"), 0);
    EXPECT_EQ(published->GetEventTake().GetNumEvents(), 0u);
    EXPECT_EQ(published->GetEventTemplate().FindEvent(id), nullptr);
    // The payload is still delivered.
    EXPECT_EQ(published->GetEventTake().GetNumPayloadEvents(), 1u);
    // The baked curve plays what the event played.
    std::filesystem::create_directories(temp.File("baked"));
    // The line has no -compress, so a difference found below comes from baking and not from
    // compression.
    ASSERT_EQ(Run("publish -end -filename \"" + temp.File("baked/Hero") + "\" -targetPlatform \"pc\""),
              MvCommandResult::Success);
    MvActor loaded;
    ASSERT_EQ(MvLoadActorFromFile(loaded, temp.File("baked/Hero_PC.movara_ingame").c_str()), MV_ERROR_SUCCESS);
    EXPECT_NEAR(NodeValueWhilePlaying(loaded, "Default", "talk", "Lid", 0.7f), lidWithEvent, 0.02f);
}

TEST(PublishPlatforms, TextsChooseEveryPlatformTheyNameAndNameTheFiles)
{
    // The result is a set of bits, one for each platform named in the text. A text that names none
    // gives 0.
    EXPECT_EQ(MvPublishCommand::ParseTargetPlatforms(MvString("PC|Big Endian")), PP_PC | PP_BigEndian);
    EXPECT_EQ(MvPublishCommand::ParseTargetPlatforms(MvString("XBOX 360")), PP_Xbox360);
    EXPECT_EQ(MvPublishCommand::ParseTargetPlatforms(MvString("mac")), 0u);
    EXPECT_STREQ(MvPublishCommand::MakePlatformFileName(MvString("/o/Hero.movara_ingame"), PP_Xbox360).GetData(),
                 "/o/Hero_XBOX360.movara_ingame");
    // The last dot in this path belongs to the folder Out.v2, not to the file. It must not be
    // taken for an extension, so the suffix and the default extension go after "Hero".
    EXPECT_STREQ(MvPublishCommand::MakePlatformFileName(MvString("C:\\Out.v2\\Hero"), PP_PC).GetData(),
                 "C:\\Out.v2\\Hero_PC.movara_ingame");
    // The second argument lists the groups to leave out, and an empty list leaves out none. Names
    // are compared whole and by case: with "A|B", "B" is left out, but "b" and "AB" are included.
    // Platform texts, by contrast, ignore case.
    EXPECT_TRUE(MvIsAnimGroupIncluded(MvString("A"), MvString()));
    EXPECT_FALSE(MvIsAnimGroupIncluded(MvString("B"), MvString("A|B")));
    EXPECT_TRUE(MvIsAnimGroupIncluded(MvString("b"), MvString("A|B")));
    EXPECT_TRUE(MvIsAnimGroupIncluded(MvString("AB"), MvString("A|B")));
}

}  // namespace
}  // namespace MvTesting
