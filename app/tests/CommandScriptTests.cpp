// The actor, export and analysis commands end to end: scripts run through
// the launcher in a fresh HOME, each checked for its console lines (and
// the same lines in the studio log), the files it leaves and the exit
// status, and the written files are read back through the runtime.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/MvProgramRun.h"
#include "app/tests/MvTempFolder.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/animation/MvPhoneme.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;
using MvTesting::ProgramRun;
using MvTesting::RunResult;
namespace fs = std::filesystem;

namespace {

// A small actor: a combiner "open" driving the morph target "mouth", an
// animation B keying "open" and an animation A whose one event plays B.
const char* const kBaseScript = "set -name g_unattended -value 1;\n"
                                "newactor -name \"Hero\";\n"
                                "graph -addnode -nodetype \"MvCombinerNode\" -name \"open\";\n"
                                "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"mouth\";\n"
                                "graph -link -from \"open\" -to \"mouth\" -linkfn \"linear\" -linkfnparams \"m=2|b=0\";\n"
                                "animgroup -create -group \"G\";\n"
                                "anim -add -group \"G\" -name \"A\";\n"
                                "anim -add -group \"G\" -name \"B\";\n"
                                "curve -add -group \"G\" -anim \"B\" -name \"open\";\n"
                                "key -insert -group \"G\" -anim \"B\" -curveIndex 0 -time 0 -value 0;\n"
                                "key -insert -group \"G\" -anim \"B\" -curveIndex 0 -time 0.5 -value 1;\n"
                                "key -insert -group \"G\" -anim \"B\" -curveIndex 0 -time 1 -value 0;\n"
                                "event -add -group \"G\" -anim \"A\" -eventgroup \"G\" -eventanim \"B\" -start 0.25;\n"
                                "saveactor -file \"@hero.movara\";\n";

// One script run and what it must leave behind. The script and its lines are passed through
// Expand, while files and absent are plain paths below the work folder, where an '@' would not be
// replaced. An empty lines list makes no demand on the output.
struct ScriptCase
{
    const char* name;
    // "@" stands for the work folder (ends with '/').
    std::string script;
    // Console lines, each found in this order in the output and in the log.
    std::vector<std::string> lines;
    // Files (in the work folder) that the run leaves, and that it must not.
    std::vector<std::string> files;
    // Catches output under an unexpected name, such as Hero.movara_ingame without its platform
    // suffix, and folders that a failed command should not have made.
    std::vector<std::string> absent;
    // 0 for a script that ran through, 255 for one that a failing command stopped.
    int status;
    // Reads the written files back; runs with the runtime started.
    std::function<void(const std::string& work)> check;
};

// The run's output after the start-up banner, for failure messages.
std::string AfterStartup(const std::string& output)
{
    // Without the banner the program stopped early, and the whole output is returned so that the
    // reason stays visible.
    const size_t at = output.find("Movara Studio initialized properly.");
    return at == std::string::npos ? output : output.substr(at);
}

// Replaces every '@' with the work folder, so "@hero.movara" becomes the full path of that file.
// The search resumes behind the inserted path; a folder name that itself holds an '@' is therefore
// not expanded again and the loop ends.
std::string Expand(std::string text, const std::string& work)
{
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + work.size()))
        text.replace(at, 1, work);
    return text;
}

// Loads an actor file with the runtime; false (and a failure) when it cannot.
bool LoadActor(MvActor& actor, const std::string& path)
{
    // The result is checked with EXPECT and returned, because a fatal ASSERT cannot be used in a
    // function that returns a value. Callers wrap the call in ASSERT_TRUE, or in an if where
    // clean-up has to follow.
    const MV_ERROR error = MvLoadActorFromFile(actor, path.c_str(), true);
    EXPECT_EQ(error, MV_ERROR_SUCCESS) << path;
    return error == MV_ERROR_SUCCESS;
}

// Gives nullptr when either the group or the animation is missing, so callers check the result
// before they use it. The result belongs to the actor and must not be used after the actor is
// gone.
const MvAnim* FindAnim(MvActor& actor, const char* group, const char* name)
{
    MvAnimGroup* found = actor.FindAnimGroupByName(MvName(group));
    return found ? found->FindAnim(MvName(name)) : nullptr;
}

// Each test gets its own hero.movara, written by running the base script through the launcher. The
// cases load that file instead of building an actor, so they depend on newactor, graph, anim,
// curve, key, event and saveactor working; if the base script fails, the test body does not run.
class CommandScripts : public ProgramRun
{
protected:
    void SetUp() override
    {
        ProgramRun::SetUp();
        // Makes the work folder itself along the way, which has to exist before the base script
        // saves into it and before Speak writes its recordings.
        fs::create_directories(Work() + "Lines/Act1");
        const RunResult base = Run({Script("base.mvl", Expand(kBaseScript, Work()))});
        ASSERT_EQ(base.status, 0) << base.output;
        ASSERT_TRUE(fs::exists(Work() + "hero.movara"));
    }

    std::string Work() const { return folder.Path() + "work/"; }

    // Every run starts in a fresh HOME.
    RunResult RunFresh(const std::string& script)
    {
        // The home folder is emptied but the work folder is not, so hero.movara and whatever
        // earlier cases saved stay available to the next script. SetUp calls Run directly, as its
        // home has not been used yet.
        fs::remove_all(Home());
        fs::create_directories(Home());
        return Run({Script("case.mvl", script)});
    }

    // Needs espeak-ng on the machine; -w makes it write a WAV file instead of playing the speech.
    // Path and words stand in single quotes on a shell command line, so neither may contain one.
    void Speak(const std::string& path, const std::string& words)
    {
        const std::string speak = "espeak-ng -w '" + Work() + path + "' '" + words + "'";
        ASSERT_EQ(std::system(speak.c_str()), 0);
    }

    // The scripts run in the launcher's process; the runtime started here serves the check
    // functions, which load the written files in the test process. It is started once around all
    // cases, and the actors and sets in the checks are locals that are gone before MvSDKShutdown.
    void RunCases(const std::vector<ScriptCase>& cases)
    {
        MvTesting::MvCaptureListener sdkLog;
        MvSDKStartup(&sdkLog, 2);
        for (const ScriptCase& c : cases)
        {
            SCOPED_TRACE(c.name);
            // The extra print is the proof that the script was not cut short: its text must be
            // missing from the output exactly when a failing status is expected.
            const RunResult run = RunFresh(Expand(c.script, Work()) + "print -message \"script ran to its end\";\n");
            EXPECT_EQ(run.status, c.status) << AfterStartup(run.output);
            // A failing line ends the script there.
            EXPECT_EQ(run.output.find("script ran to its end") == std::string::npos, c.status != 0) << AfterStartup(run.output);
            const std::string log = StudioLog();
            // Output and log are searched with a position each, since the same line stands at
            // different places in the two texts.
            size_t outputAt = 0;
            size_t logAt = 0;
            for (const std::string& pattern : c.lines)
            {
                const std::string line = Expand(pattern, Work());
                // The search starts where the last match began, so it proves the order of
                // different lines, but listing one line twice would not demand two occurrences.
                outputAt = run.output.find(line, outputAt);
                EXPECT_NE(outputAt, std::string::npos) << "missing or out of order: " << line << "\n" << AfterStartup(run.output);
                logAt = log.find(line, logAt);
                EXPECT_NE(logAt, std::string::npos) << "not logged: " << line;
                // A search that starts at npos finds nothing, so going on would report every later
                // line as missing too and bury the first one.
                if (outputAt == std::string::npos || logAt == std::string::npos)
                    break;
            }
            for (const std::string& file : c.files)
                EXPECT_TRUE(fs::exists(Work() + file)) << file;
            for (const std::string& file : c.absent)
                EXPECT_FALSE(fs::exists(Work() + file)) << file;
            // With an unexpected status the files may not have been written, and the check would
            // add failures that only follow from the one already reported.
            if (c.check && run.status == c.status)
                c.check(Work());
        }
        MvSDKShutdown();
    }
};

TEST_F(CommandScripts, MainPathsWriteTheirFilesAndSucceed)
{
    // hi gets a text file of the same name with the words spoken and bye gets none, so the folder
    // analysis meets a recording with a transcript and one without. Both must exist before
    // RunCases starts the scripts.
    Speak("Lines/hi.wav", "Hello there");
    std::ofstream(Work() + "Lines/hi.txt") << "Hello there\n";
    Speak("Lines/Act1/bye.wav", "Good bye");
    const std::string load = "loadactor -file \"@hero.movara\";\n";
    // Commands given without -group and -anim, such as event -add and phonlist, work on this
    // selection; phonlist fails when no animation is selected.
    const std::string selectA = "select -type \"animgroup\" -names \"G\";\nselect -type \"anim\" -names \"A\";\n";

    const std::vector<ScriptCase> cases = {
        {"event: add with a payload, bake the other event, undo and redo",
         load + selectA +
             "event -add -eventgroup \"G\" -eventanim \"B\" -start 1.0 -payload \"hello\";\n"
             "event -bake -ids \"0|1\";\nundo;\nredo;\nsaveactor -file \"@event.movara\";\n",
         {"Some events contained custom payloads. They were not baked by this command.",
          "event -bake -ids \"0|1\";", "undo event -bake -ids \"0|1\";", "redo event -bake -ids \"0|1\";"},
         {"event.movara"}, {}, 0,
         [](const std::string& work) {
             // The redo after the undo puts the bake back in force before the save, so the file
             // must show the baked state. Had the redo done nothing, both events would still be in
             // the template and the curve missing.
             MvActor actor;
             ASSERT_TRUE(LoadActor(actor, work + "event.movara"));
             const MvAnim* anim = FindAnim(actor, "G", "A");
             ASSERT_NE(anim, nullptr);
             // The plain event became the curve it drives; the payload
             // event stays in the template as a fixed-value event.
             const int32_t open = anim->FindAnimCurve(MvName("open"));
             // A missing curve gives a negative index, which must not reach GetAnimCurve.
             ASSERT_GE(open, 0);
             // B keys "open" at 0, 0.5 and 1, so a curve baked from an event that plays B needs at
             // least those three keys.
             EXPECT_GE(anim->GetAnimCurve(open).GetNumKeys(), 3u);
             ASSERT_EQ(anim->GetEventTemplate().GetNumGroups(), 1u);
         }},
        {"phonlist: clear, append two phonemes, group the second into a word",
         load + selectA +
             "phonlist -clear;\n"
             "phonlist -append -phoneme \"SIL\" -startTime 0 -endTime 0.1;\n"
             "phonlist -append -phoneme \"AA\" -startTime 0.1 -endTime 0.3;\n"
             "phonlist -group -startIndex 1 -endIndex 1 -wordText \"ah\";\n"
             "saveactor -file \"@phonemes.movara\";\n",
         {"phonlist -group -startIndex 1 -endIndex 1 -wordText \"ah\";"},
         {"phonemes.movara"}, {}, 0,
         [](const std::string& work) {
             MvActor actor;
             ASSERT_TRUE(LoadActor(actor, work + "phonemes.movara"));
             const MvAnim* anim = FindAnim(actor, "G", "A");
             ASSERT_NE(anim, nullptr);
             // Grouping makes a word over phonemes that are already there: index 1 to 1 covers AA
             // alone, SIL stays outside any word, and the count of phonemes remains two.
             ASSERT_EQ(anim->GetPhonWordList().GetNumPhonemes(), 2u);
             ASSERT_EQ(anim->GetPhonWordList().GetNumWords(), 1u);
             EXPECT_EQ(anim->GetPhonWordList().GetWordText(0), MvWString(u"ah"));
         }},
        {"map: a jaw target mapped from AA, an undone edit, then a sync of all animations",
         load +
             "map -create -track \"Smile\" -type \"jaw\";\n"
             "map -set -phoneme \"AA\" -track \"Smile\" -value 0.75;\n"
             "map -set -phoneme \"AA\" -track \"Smile\" -value 0.25;\nundo;\n"
             "map -syncall;\nsaveactor -file \"@mapped.movara\";\n",
         {"undo map -set -phoneme \"AA\" -track \"Smile\" -value 0.25;", "map -syncall;"},
         {"mapped.movara"}, {}, 0,
         [](const std::string& work) {
             MvActor actor;
             ASSERT_TRUE(LoadActor(actor, work + "mapped.movara"));
             // The last edit set 0.25 and was undone, so the value before it must be in the file.
             // 0.75 has an exact float form, which allows the plain comparison.
             EXPECT_EQ(actor.GetPhonemeMap().GetMappingAmount(PHONEME_AA, MvName("Smile")), 0.75f);
         }},
        {"analyze: a folder with its subfolder, the new animations synced to the mapping",
         load + "analyze -directory \"@Lines\" -recurse -language \"USEnglish\";\n"
                "map -syncall;\nsaveactor -file \"@spoken.movara\";\n",
         {"AnalyzeDirectory: [BEGIN]", "Completed batch analysis.", "AnalyzeDirectory: [END] -> success",
          "Syncing animation Lines\\Act1/bye to mapping...", "Syncing animation Lines/hi to mapping..."},
         {"spoken.movara"}, {}, 0,
         [](const std::string& work) {
             MvActor actor;
             ASSERT_TRUE(LoadActor(actor, work + "spoken.movara"));
             // The group is named after the analysed folder and the animation after the file
             // without its extension. For a subfolder the group name joins the two with a
             // backslash, Lines\Act1, on this platform too.
             const MvAnim* hi = FindAnim(actor, "Lines", "hi");
             ASSERT_NE(hi, nullptr);
             // "Hello there" has two words; more are allowed. bye is checked for phonemes alone,
             // as it came without a text.
             EXPECT_GE(hi->GetPhonWordList().GetNumWords(), 2u);
             EXPECT_GT(hi->GetNumAnimCurves(), 0u);
             const MvAnim* bye = FindAnim(actor, "Lines\\Act1", "bye");
             ASSERT_NE(bye, nullptr);
             EXPECT_GT(bye->GetPhonWordList().GetNumPhonemes(), 0u);
             // The analysis adds to the open actor: the animations it had before must still be
             // there.
             EXPECT_NE(FindAnim(actor, "G", "B"), nullptr);
         }},
        {"actorxml: export, close, import into a new actor and save it",
         load + "actorxml -file \"@hero.xml\";\ncloseactor;\nactorxml -import -file \"@hero.xml\";\n"
                "saveactor -file \"@fromxml.movara\";\n",
         {"MvActorXML command complete: Exported actor to @hero.xml.",
          "MvActorXML command complete: Imported @hero.xml to actor."},
         {"hero.xml", "fromxml.movara"}, {}, 0,
         [](const std::string& work) {
             // The text of the export is checked by itself first, so that a fault in the export
             // can be told from one in the import.
             const std::string xml = MvTempFolder::Read(work + "hero.xml");
             EXPECT_NE(xml.find("<actor name=\"Hero\""), std::string::npos);
             EXPECT_NE(xml.find("type=\"MvMorphTargetNode\""), std::string::npos);
             // closeactor came between export and import, so the name, the node and the event
             // found here can have come from the XML file alone.
             MvActor actor;
             ASSERT_TRUE(LoadActor(actor, work + "fromxml.movara"));
             EXPECT_EQ(actor.GetName(), MvName("Hero"));
             EXPECT_GE(actor.GetCompiledFaceGraph().FindNodeIndex("mouth"), 0);
             const MvAnim* a = FindAnim(actor, "G", "A");
             ASSERT_NE(a, nullptr);
             EXPECT_EQ(a->GetEventTemplate().GetNumGroups(), 1u);
         }},
        {"template: export the face graph and sync it into a new actor",
         load + "template -export -file \"@face.mvt\";\nnewactor -name \"Other\";\n"
                "template -sync -facegraph -file \"@face.mvt\";\nsaveactor -file \"@other.movara\";\n",
         {"template -export -file \"@face.mvt\";", "The actor does not have a valid rest pose."},
         {"face.mvt", "other.movara"}, {}, 0,
         [](const std::string& work) {
             MvActor actor;
             ASSERT_TRUE(LoadActor(actor, work + "other.movara"));
             // The sync brings in the nodes of the face graph but leaves the actor its own name.
             // The line about the rest pose is a remark and not a failure: the script still ends
             // with status 0.
             EXPECT_EQ(actor.GetName(), MvName("Other"));
             EXPECT_GE(actor.GetCompiledFaceGraph().FindNodeIndex("open"), 0);
             EXPECT_GE(actor.GetCompiledFaceGraph().FindNodeIndex("mouth"), 0);
         }},
        {"publish -go: the in-game actor beside the actor file",
         load + "publish -go;\n",
         {"publish -start;", "publish -removeMapping;",
          "publish -removeAnimEditorOnlyData -removePhonWordList -removeEventTemplate -group \"G\" -anim \"A\" "
          "-bakeEvents -ids \"0\";",
          "Compressing; framerate = 60.000000 aggressiveness = 50...",
          "publish -end -compress 50 -compressionFramerate 60.000000 -filename \"@Hero.movara_ingame\" "
          "-targetPlatform \"pc\";",
          "publish -go;"},
         {"Hero_PC.movara_ingame"}, {"Hero.movara_ingame"}, 0,
         [](const std::string& work) {
             MvActor actor;
             // The file takes the actor's name, Hero, and not that of hero.movara. The echoed
             // command names Hero.movara_ingame, but the platform is added before the extension,
             // so that plain name must not appear on disk.
             ASSERT_TRUE(LoadActor(actor, work + "Hero_PC.movara_ingame"));
             EXPECT_TRUE(actor.IsPublished());
             // publish -removeMapping emptied the phoneme map, which cannot be restored from the
             // published file.
             EXPECT_EQ(actor.GetPhonemeMap().GetNumTargets(), 0u);
             const MvAnim* a = FindAnim(actor, "G", "A");
             ASSERT_NE(a, nullptr);
             // A's event was baked and its template removed, as the echoed command for A says; the
             // animation itself stays in the actor.
             EXPECT_EQ(a->GetEventTemplate().GetNumGroups(), 0u);
             EXPECT_EQ(a->GetEditorOnlyData(), nullptr);
         }},
        {"publish -go with a mounted animation set, and a big-endian cook of the set",
         load + "animset -export \"G\" -to \"@G.animset\";\nnewactor -name \"Other\";\n"
                "animset -mount \"@G.animset\";\nsaveactor -file \"@other.movara\";\npublish -go;\n"
                "cook -platform \"bigendian\" -file \"@G.animset\";\n",
         {"publish -removeAnimEditorOnlyData -removePhonWordList -removeEventTemplate -group \"G\" -anim \"B\";",
          "Compressing group G containing 2 anims...",
          "publish -end -compress 50 -compressionFramerate 60.000000 -filename \"@Other.movara_ingame\" "
          "-targetPlatform \"pc\";",
          "Platform: Unknown Big Endian", "Cook complete: @G.animset cooked to @G-Cooked_bigendian.animset"},
         {"Other_PC.movara_ingame", "G_PC.animset_ingame", "G-Cooked_bigendian.animset"}, {}, 0,
         [](const std::string& work) {
             MvActor actor;
             // This actor got G by mounting the exported set, not by having animations of its own.
             // publish writes a mounted set to a separate file and so leaves two outputs, the
             // actor and G_PC.animset_ingame.
             ASSERT_TRUE(LoadActor(actor, work + "Other_PC.movara_ingame"));
             EXPECT_TRUE(actor.IsPublished());
             EXPECT_EQ(actor.FindAnimGroupByName(MvName("G")), nullptr) << "the set's group has a file of its own";
             // The published set and the big-endian cook go through the same loader and must give
             // the same group, which shows that the loader copes with the other byte order. The
             // two animations are A and B.
             for (const char* name : {"G_PC.animset_ingame", "G-Cooked_bigendian.animset"})
             {
                 SCOPED_TRACE(name);
                 MvAnimSet set;
                 ASSERT_EQ(MvLoadAnimSetFromFile(set, (work + name).c_str(), true), MV_ERROR_SUCCESS);
                 EXPECT_EQ(set.GetAnimGroup().GetName(), MvName("G"));
                 EXPECT_EQ(set.GetAnimGroup().GetNumAnims(), 2u);
             }
         }},
        {"fgcollapse and cook: a collapsed actor and its Xbox 360 cook",
         "fgcollapse -file \"@hero.movara\";\ncook -platform \"xbox360\" -file \"@hero-FG_Collapsed.movara\";\n",
         {"Loading @hero.movara...", "Gathered 1 relevant nodes", "\tProcessed anim A with 1 curves",
          "Face Graph collapse complete: @hero.movara saved to @hero-FG_Collapsed.movara", "Platform: XBox 360",
          "Cook complete: @hero-FG_Collapsed.movara cooked to @hero-FG_Collapsed-Cooked_xbox360.movara"},
         {"hero-FG_Collapsed.movara", "hero-FG_Collapsed-Cooked_xbox360.movara"}, {}, 0,
         [](const std::string& work) {
             // Cooking changes how the file is stored and not what it holds, so the collapsed
             // actor and its Xbox 360 cook have to pass the same checks.
             for (const char* name : {"hero-FG_Collapsed.movara", "hero-FG_Collapsed-Cooked_xbox360.movara"})
             {
                 SCOPED_TRACE(name);
                 MvActor actor;
                 ASSERT_TRUE(LoadActor(actor, work + name));
                 // Only the morph target drives something outside the graph.
                 EXPECT_EQ(actor.GetCompiledFaceGraph().GetNumNodes(), 1u);
                 EXPECT_GE(actor.GetCompiledFaceGraph().FindNodeIndex("mouth"), 0);
                 const MvAnim* a = FindAnim(actor, "G", "A");
                 ASSERT_NE(a, nullptr);
                 // A had no curve of its own. Its event plays B, B keys "open", and "open" drives
                 // "mouth"; with "open" gone from the graph, that chain must end up as a curve on
                 // "mouth" in A.
                 EXPECT_GE(a->FindAnimCurve(MvName("mouth")), 0);
             }
         }},
        {"bonepose, boneweight, exportframe and coordsys: a rest pose, a pose moved into another actor file",
         load +
             "bonepose -restpose -addbone \"root|0|0|0|1|0|0|0|1|1|1\";\n"
             "bonepose -restpose -addbone \"jaw|0|1|0|1|0|0|0|1|1|1\";\n"
             "boneweight -name \"jaw\" -weight 0.5;\nsaveactor -file \"@posed.movara\";\n"
             "graph -addnode -nodetype \"MvBonePoseNode\" -name \"JawOpen\";\n"
             "bonepose -name \"JawOpen\" -addbone \"jaw|0|0.5|0|0.9238795|0.3826834|0|0|1|1|1\";\n"
             "bonepose -add \"Both\" -lhs \"JawOpen\" -rhs \"JawOpen\";\nundo;\n"
             "developer -dumpbonepose \"JawOpen\";\nexportframe -name \"Frame\";\n"
             "coordsys -sourcepackage \"max\";\nsaveactor -file \"@bones.movara\";\n"
             "bonepose -transfer -source \"@bones.movara\" -destination \"@posed.movara\";\n",
         {"Bone Pose JawOpen contains 1 bones", "\t\tboneRot\t\t= [0.923880, 0.382683, 0.000000, 0.000000]",
          "The target setup named Frame will have no effect because it contains no bones and no active morph "
          "targets!",
          "Conversion complete.", "transferring poses...", "added destination bone pose JawOpen"},
         {"posed.movara", "bones.movara"}, {}, 0,
         [](const std::string& work) {
             MvActor bones;
             ASSERT_TRUE(LoadActor(bones, work + "bones.movara"));
             // root and jaw are the two bones of the rest pose; the pose commands that follow must
             // not add to them.
             EXPECT_EQ(bones.GetNumRefBones(), 2u);
             EXPECT_EQ(bones.GetRefBoneWeight(MvName("jaw")), 0.5f);
             EXPECT_GE(bones.GetCompiledFaceGraph().FindNodeIndex("JawOpen"), 0);
             // The message that Frame has no effect is a warning: the node is created and saved
             // all the same.
             EXPECT_GE(bones.GetCompiledFaceGraph().FindNodeIndex("Frame"), 0);
             EXPECT_LT(bones.GetCompiledFaceGraph().FindNodeIndex("Both"), 0) << "the sum was undone";
             // posed.movara was saved before JawOpen was added, so the pose can have reached it
             // through the transfer alone. The transfer works on the two files and not on the open
             // actor.
             MvActor posed;
             ASSERT_TRUE(LoadActor(posed, work + "posed.movara"));
             EXPECT_GE(posed.GetCompiledFaceGraph().FindNodeIndex("JawOpen"), 0);
         }},
        {"newactor, loadactor and closeactor replace a changed actor without asking",
         "newactor -name \"Draft\";\nanimgroup -create -group \"Unsaved\";\n" + load +
             "animgroup -create -group \"AlsoUnsaved\";\nnewactor -name \"Next\";\n"
             "animgroup -create -group \"Again\";\ncloseactor;\n",
         {"Changes to Draft discarded.  Did you forget to save the actor?", "Loaded actor named Hero",
          "Changes to Hero discarded.  Did you forget to save the actor?",
          "Changes to Next discarded.  Did you forget to save the actor?", "closeactor;"},
         {}, {}, 0, nullptr},
        {"developer: dumps of the selected animation's actor",
         load + selectA + "developer -dumpanims -dumppvs \"open\";\n",
         {"PVS for node \"open\":", "\t\"mouth\"", "Dumping animation group G(2) animations...", "[0] - A",
          "[1] - B"},
         {}, {}, 0, nullptr},
    };
    RunCases(cases);
}

// Most cases fail in their last command, after a load that succeeds, so the expected message
// belongs to the command under test. Names of types, platforms and packages are matched with their
// case: "Jaw", "Xbox360" and "Maya" are refused, while "jaw", "xbox360" and "max" pass in the test
// above. A missing target folder is not created on the way.
TEST_F(CommandScripts, FailingCommandsFailTheScriptAndWriteNothing)
{
    const std::string load = "loadactor -file \"@hero.movara\";\n";
    const std::string selectA = "select -type \"animgroup\" -names \"G\";\nselect -type \"anim\" -names \"A\";\n";
    const std::vector<ScriptCase> cases = {
        {"event edit of an unknown id", load + selectA + "event -edit -id 99 -magnitude 2;\n",
         {"Could not find event of that ID", "Command Failed:  event -edit -id 99 -magnitude 2;"}, {}, {}, 255,
         nullptr},
        {"phonlist without a selected animation", "newactor -name \"Empty\";\nphonlist -clear;\n",
         {"Phoneme list is NULL", "Command Failed:  phonlist -clear;"}, {}, {}, 255, nullptr},
        {"map -create of a capitalised type", load + "map -create -track \"Smile\" -type \"Jaw\";\n",
         {"-type must be one of \"[basic,jaw,tongue]\" if specified to map -create"}, {}, {}, 255, nullptr},
        {"analyze of a missing audio file", load + "analyze -audio \"@missing.wav\";\n",
         {"AnalyzeFile: [END] -> failure (the specified audio file does not exist or was invalid)",
          "Command Failed:  analyze -audio \"@missing.wav\";"},
         {}, {}, 255, nullptr},
        {"analyze with neither -audio nor -directory", load + "analyze -language \"USEnglish\";\n",
         {"Command Failed:  analyze -language \"USEnglish\";"}, {}, {}, 255, nullptr},
        {"actorxml without -file", "actorxml -import;\n", {"ERROR: invalid arguments (must specify -file)!"}, {},
         {}, 255, nullptr},
        {"actorxml import of a file that is no XML actor", "actorxml -import -file \"@hero.movara\";\n",
         {"ERROR: could not import actor from XML!"}, {}, {}, 255, nullptr},
        {"actorxml export into a missing folder", load + "actorxml -file \"@nowhere/hero.xml\";\n",
         {"ERROR: could not export actor to XML!"}, {}, {"nowhere"}, 255, nullptr},
        {"template sync of a missing file", load + "template -sync -file \"@missing.mvt\";\n",
         {"Failed to load template file: "}, {}, {}, 255, nullptr},
        {"template without -file", load + "template -export;\n", {"-file must be specified!"}, {}, {}, 255,
         nullptr},
        {"publish without an action", load + "publish;\n",
         {"An action flag must be specified to the publish command."}, {}, {}, 255, nullptr},
        {"publish -go into a missing folder",
         load + "set -name po_destination_dir -value \"@nowhere\";\npublish -go;\n",
         {"Failed to save @nowhere/Hero_PC.movara_ingame!", "Command Failed:  publish -go;"}, {}, {"nowhere"}, 255,
         nullptr},
        {"publish -end without a run",
         load + "publish -end -filename \"@Hero.movara_ingame\" -targetPlatform \"pc\";\n", {}, {},
         {"Hero_PC.movara_ingame"}, 255, nullptr},
        {"fgcollapse of a file that is no actor", "fgcollapse -file \"@Lines\";\n",
         {"ERROR: file does not exist or is not a .movara file!"}, {}, {}, 255, nullptr},
        {"fgcollapse of a missing actor", "fgcollapse -file \"@missing.movara\";\n", {"ERROR: file does not exist!"},
         {}, {"missing-FG_Collapsed.movara"}, 255, nullptr},
        {"cook to a platform in mixed case", "cook -platform \"Xbox360\" -file \"@hero.movara\";\n",
         {"Loading @hero.movara...", "ERROR: invalid platform!"}, {}, {"hero-Cooked_Xbox360.movara"}, 255,
         nullptr},
        {"cook without -platform", "cook -file \"@hero.movara\";\n",
         {"ERROR: invalid arguments (must specify both -platform and -file)!"}, {}, {}, 255, nullptr},
        {"exportltf of one animation", load + "exportltf -file \"@A.ltf\" -animgroup \"G\" -animname \"A\";\n",
         {"Command Failed:  exportltf -file"}, {}, {"A.ltf"}, 255, nullptr},
        {"exportltf of all animations", load + "exportltf -all -dir \"@\";\n", {"Command Failed:  exportltf -all"},
         {}, {"Hero_G_A.ltf"}, 255, nullptr},
        {"fbx", load + "fbx -infile \"@hero.movara\" -outfile \"@out.fbx\";\n",
         {"Invalid arguments (-infile must end in .fbx)!"}, {}, {"out.fbx"}, 255, nullptr},
        {"coordsys of a package in mixed case", load + "coordsys -sourcepackage \"Maya\";\n",
         {"ERROR: invalid source package (must be maya, max, or xsi)!"}, {}, {}, 255, nullptr},
        {"boneweight of a missing bone", load + "boneweight -name \"nosuch\" -weight 0.5;\n",
         {"The bone named nosuch does not exist!"}, {}, {}, 255, nullptr},
        {"bonepose transfer from a missing file",
         "bonepose -transfer -source \"@missing.movara\" -destination \"@hero.movara\";\n",
         {"Command Failed:  bonepose -transfer"}, {}, {}, 255, nullptr},
        {"developer decompression of a missing curve", load + selectA + "developer -testcurvedecompression \"x\" -dumpanims;\n",
         {"developer command -testcurvedecompression: animation \"A\" does not contain a compressed curve named \"x\"."},
         {}, {}, 255, nullptr},
    };
    RunCases(cases);
}

// Time changes are echoed like any other line: a log that shows the undo
// of one also shows the change.
TEST_F(CommandScripts, TimeChangesAndTheirUndoAreEchoedAndLogged)
{
    // The undo line repeats the command it takes back, here the later change to 1.5. Three
    // commands share one line of the script, which shows that the ';' separates them and that each
    // gets an echo of its own.
    RunCases({{"two time changes and an undo",
               "loadactor -file \"@hero.movara\";\nselect -type \"animgroup\" -names \"G\";\n"
               "select -type \"anim\" -names \"B\";\ncurrentTime -new 0.5; currentTime -new 1.5; undo;\n",
               {"currentTime -new 0.5;", "currentTime -new 1.5;", "undo currentTime -new 1.5;"}, {}, {}, 0, nullptr}});
}

// A load that cannot succeed leaves the open actor with its edit: the
// next save writes it. A Python script goes on past the failed loads.
TEST_F(CommandScripts, AFailedLoadKeepsTheOpenActorAndItsEdit)
{
    // Three different reasons for a load to fail: this file holds no actor, folder.movara is a
    // folder, and missing.movara is never created.
    folder.Write("work/notes.movara", "not an actor");
    fs::create_directories(Work() + "folder.movara");
    std::string script = "import MvStudio\n"
                         "MvStudio.issueCommand('loadactor -file \"@hero.movara\"')\n"
                         "MvStudio.issueCommand('renameactor -name \"Edited\"')\n";
    // getLastCommandResult speaks of the latest command alone, so each load is followed at once by
    // the print of its result, before the next load replaces it.
    for (const char* file : {"missing.movara", "folder.movara", "notes.movara"})
        script += std::string("MvStudio.issueCommand('loadactor -file \"@") + file +
                  "\"')\nprint('load of " + file + ":', MvStudio.getLastCommandResult())\n";
    // Saving under a new name leaves hero.movara as it was, so the edit can be told from the file
    // it started from.
    script += "MvStudio.issueCommand('saveactor -file \"@kept.movara\"')\n"
              "print('save:', MvStudio.getLastCommandResult())\n";
    const RunResult run = Run({Script("keep.py", Expand(script, Work()))});
    // A failed issueCommand does not stop a Python script or change its exit status, unlike a
    // failing line in a .mvl script, which ends in 255.
    EXPECT_EQ(run.status, 0) << AfterStartup(run.output);
    for (const char* file : {"missing.movara", "folder.movara", "notes.movara"})
        EXPECT_NE(run.output.find(std::string("load of ") + file + ": Failure"), std::string::npos)
            << file << "\n" << AfterStartup(run.output);
    EXPECT_NE(run.output.find("save: Success"), std::string::npos) << AfterStartup(run.output);
    // Replacing a changed actor prints that its changes are discarded. The renamed actor counts as
    // changed, so that line would appear if one of the failed loads had closed it first.
    EXPECT_EQ(run.output.find("discarded"), std::string::npos) << AfterStartup(run.output);
    MvTesting::MvCaptureListener sdkLog;
    // The inner block ends the life of the actor before MvSDKShutdown. The load is tested with an
    // if and not with an ASSERT, which would leave the function and skip the shutdown.
    MvSDKStartup(&sdkLog, 2);
    {
        MvActor kept;
        if (LoadActor(kept, Work() + "kept.movara"))
        {
            EXPECT_STREQ(kept.GetNameAsCstr(), "Edited");
            // B comes from hero.movara, so the saved actor is the one loaded at first with its new
            // name, not an empty one that happens to carry it.
            EXPECT_NE(FindAnim(kept, "G", "B"), nullptr);
        }
    }
    MvSDKShutdown();
}

TEST_F(CommandScripts, FbxSupportIsReportedDisabled)
{
    // The name ends in .fbx so that the command gets past its check of the argument, which the fbx
    // case above fails. The file exists and holds no FBX data; the expected answer is about the
    // support as such and not about the content.
    folder.Write("work/rig.fbx", "not really FBX");
    const RunResult run =
        RunFresh(Expand("loadactor -file \"@hero.movara\";\nfbx -infile \"@rig.fbx\" -outfile \"@out.fbx\" -group "
                        "\"G\" -anim \"A\";\n",
                        Work()));
    EXPECT_EQ(run.status, 255) << run.output;
    // The load of hero.movara before it must have worked for this line to be reached, since a
    // failing command ends the script.
    EXPECT_NE(run.output.find("FBX support is disabled!"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(Work() + "out.fbx"));
}

}  // namespace
