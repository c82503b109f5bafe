// Saves end to end: scripts run through the launcher in a fresh HOME, each
// checked for its console lines, its exit status and the files it leaves.
// A file nobody may write to is never replaced, a full disk is named as
// such, names never lead out of their folder, and a save to a file of
// another kind is refused.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/tests/MvProgramRun.h"
#include "app/tests/MvTempFolder.h"
#include "runtime/actor/MvActor.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;
using MvTesting::ProgramRun;
using MvTesting::RunResult;
namespace fs = std::filesystem;

namespace {

// "@" stands for the work folder (ends with '/').
std::string Expand(std::string text, const std::string& work)
{
    // The search goes on behind the inserted path, so an '@' in the work folder's own name is not
    // expanded again, which would never end. With "/t/work/" the text "@a @b" becomes "/t/work/a
    // /t/work/b".
    for (size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + work.size()))
        text.replace(at, 1, work);
    return text;
}

std::string AfterStartup(const std::string& output)
{
    // Shortens the output shown with a failure. A run that died before this line is shown whole,
    // since its start is then what matters.
    const size_t at = output.find("Movara Studio initialized properly.");
    return at == std::string::npos ? output : output.substr(at);
}

mode_t ModeOf(const std::string& path)
{
    struct stat info {};
    // A missing file gives 0, so a check against 0444 also fails when the file has gone. The mask
    // drops the file type and keeps the permission bits.
    return ::stat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

// An actor with a face graph, a group G of two animations and an analysed
// line (group "work", animation "hi") whose audio the cache holds.
const char* const kBaseScript = "set -name g_unattended -value 1;\n"
                                "newactor -name \"Hero\";\n"
                                "graph -addnode -nodetype \"MvCombinerNode\" -name \"open\";\n"
                                "graph -addnode -nodetype \"MvMorphTargetNode\" -name \"mouth\";\n"
                                "graph -link -from \"open\" -to \"mouth\" -linkfn \"linear\" "
                                "-linkfnparams \"m=2|b=0\";\n"
                                "animgroup -create -group \"G\";\n"
                                "anim -add -group \"G\" -name \"A\";\n"
                                "anim -add -group \"G\" -name \"B\";\n"
                                "analyze -audio \"@hi.wav\" -text \"hello there\" -language \"USEnglish\";\n"
                                "saveactor -file \"@hero.movara\";\n"
                                "bonepose -restpose -addbone \"root|0|0|0|1|0|0|0|1|1|1\";\n"
                                "graph -addnode -nodetype \"MvBonePoseNode\" -name \"JawOpen\";\n"
                                "bonepose -name \"JawOpen\" -addbone \"root|0|0.5|0|1|0|0|0|1|1|1\";\n"
                                "saveactor -file \"@posed.movara\";\n";

// Two places with different lives: HOME is wiped before each run, while the work folder lasts for
// the whole test and carries files from one run to the next.
class FileSaveScripts : public ProgramRun
{
protected:
    void SetUp() override
    {
        ProgramRun::SetUp();
        fs::create_directories(Work());
        // The spoken line is made by espeak-ng, which must be installed. Without it the setup
        // stops here and no case runs.
        const std::string speak = "espeak-ng -w '" + Work() + "hi.wav' 'hello there'";
        ASSERT_EQ(std::system(speak.c_str()), 0);
        // One run saves two actors: hero.movara before the bone is added and posed.movara after
        // it. That gives bonepose -transfer a source with the JawOpen pose and a destination
        // without it.
        const RunResult base = Run({Script("base.mvl", Expand(kBaseScript, Work()))});
        ASSERT_EQ(base.status, 0) << base.output;
        ASSERT_TRUE(fs::exists(Work() + "hero.movara"));
    }

    // The trailing '/' is part of the contract: Expand and the tests append file names directly.
    std::string Work() const { return folder.Path() + "work/"; }

    // Every run starts in a fresh HOME; the script runs unattended.
    RunResult RunFresh(const std::string& script, const char* program = "movara-studio-console",
                       const std::string& workingFolder = std::string())
    {
        // Settings and logs of an earlier run must not influence this one. The script is written
        // only after HOME has been made anew.
        fs::remove_all(Home());
        fs::create_directories(Home());
        return Run({Script("case.mvl", "set -name g_unattended -value 1;\n" + Expand(script, Work()))}, program,
                   workingFolder);
    }

    // Each line in this order in the output.
    static void ExpectLines(const RunResult& run, const std::vector<std::string>& lines, const std::string& work)
    {
        size_t at = 0;
        for (const std::string& pattern : lines)
        {
            const std::string line = Expand(pattern, work);
            // The search starts where the last match began, not behind it, so a pattern may also
            // match further along in the same line. An earlier place in the output is never
            // accepted.
            at = run.output.find(line, at);
            EXPECT_NE(at, std::string::npos) << "missing or out of order: " << line << "\n" << AfterStartup(run.output);
            // From here on the position is past any text, so each later pattern would fail too.
            // Stopping leaves one failure that names the real gap.
            if (at == std::string::npos)
                return;
        }
    }
};

// Shared by the cases that report a refused write in the general message. The mounted set's case
// expects a further sentence behind it.
const char* const kFailureBox = "The save operation failed: Permission denied. Verify there is enough free space on "
                                "the disk and/or try to save to a different location.";

// Each round restores the actor, runs the setup, locks the targets, runs the script and then
// compares the targets with what they held. The order matters: a setup has to write some of the
// very files that are locked afterwards.
TEST_F(FileSaveScripts, ReadOnlyFilesAreNeverReplacedOnAnySaveRoad)
{
    const std::string load = "loadactor -file \"@hero.movara\";\n";
    // Selects the analysed line, whose audio developer -saveaudiofile writes.
    const std::string selectLine =
        "select -type \"animgroup\" -names \"work\";\nselect -type \"anim\" -names \"hi\";\n";
    const std::string exportSet = load + "animset -export \"G\" -to \"@G.animset\";\n";
    struct Case
    {
        const char* name;
        // Runs in a session of its own, so the script under test finds its results on disk only.
        std::string setup;                // run first, must succeed
        // Names below the work folder. One that does not exist yet is made with filler text, which
        // is enough for a file that is only a target.
        std::vector<std::string> locked;  // made 0444 after the setup
        std::string script;
        std::vector<std::string> lines;
        // 255 when the refused save fails its command and ends the script, 0 when the script goes
        // on in spite of it.
        int status;
        // Called after the locked files are unlocked and removed, but before the other products of
        // the case are cleaned up.
        std::function<void(const std::string& work)> check;
    };
    const std::vector<Case> cases = {
        {"saveactor over the loaded actor's own file", "", {"hero.movara"},
         load + "renameactor -name \"Renamed\";\nsaveactor -file \"@hero.movara\";\n",
         {"Failed to save @hero.movara! (Permission denied)", "Command Failed:  saveactor -file \"@hero.movara\";"},
         255, nullptr},
        {"saveactor -publish", "", {"locked.movara_ingame"}, load + "saveactor -publish \"@locked.movara_ingame\";\n",
         {"@locked.movara_ingame is read-only!",
          "Could not publish the actor! The destination is marked as read-only. Check the Logs tab for details, fix "
          "the problem file(s), and try again."},
         255, nullptr},
        // A set is mounted by reading it: a read-only one mounts.
        {"a mounted set written with its actor: the actor is still saved", exportSet, {"G.animset"},
         "newactor -name \"Other\";\nanimset -mount \"@G.animset\";\nanim -add -group \"G\" -name \"C\";\n"
         "saveactor -file \"@other.movara\";\n",
         {"Failed to save @G.animset! (Permission denied)",
          std::string(kFailureBox) + " Check the Logs tab for details."},
         0,
         [](const std::string& work) {
             // Loading the saved file shows that it is a complete actor and not just a file of
             // that name.
             MvActor actor;
             ASSERT_EQ(MvLoadActorFromFile(actor, (work + "other.movara").c_str(), true), MV_ERROR_SUCCESS);
             EXPECT_EQ(actor.GetName(), MvName("Other"));
         }},
        {"animset -export", "", {"G.animset"}, load + "animset -export \"G\" -to \"@G.animset\";\n",
         {"Failed to save @G.animset! (Permission denied)", kFailureBox}, 255, nullptr},
        {"actorxml", "", {"hero.xml"}, load + "actorxml -file \"@hero.xml\";\n",
         {"ERROR: could not export actor to XML! (Permission denied)"}, 255, nullptr},
        {"template -export", "", {"face.mvt"}, load + "template -export -file \"@face.mvt\";\n",
         {"Failed to write template file: Permission denied"}, 255, nullptr},
        {"publish -go over the published actor", "", {"Hero_PC.movara_ingame"}, load + "publish -go;\n",
         {"@Hero_PC.movara_ingame is read-only!", "Command Failed:  publish -go;"}, 255, nullptr},
        {"publish -go over a published set", exportSet, {"G_PC.animset_ingame"},
         "newactor -name \"Other\";\nanimset -mount \"@G.animset\";\nsaveactor -file \"@other.movara\";\n"
         "publish -go;\n",
         {"@G_PC.animset_ingame is read-only!", "Command Failed:  publish -go;"}, 255,
         [](const std::string& work) { EXPECT_FALSE(fs::exists(work + "Other_PC.movara_ingame")); }},
        {"cook", "", {"hero-Cooked_pc.movara"}, "cook -platform \"pc\" -file \"@hero.movara\";\n",
         {"ERROR: failed to save actor! (Permission denied)"}, 255, nullptr},
        {"fgcollapse", "", {"hero-FG_Collapsed.movara"}, "fgcollapse -file \"@hero.movara\";\n",
         {"ERROR: failed to save actor to @hero-FG_Collapsed.movara! (Permission denied)"}, 255, nullptr},
        {"bonepose -transfer", "", {"hero.movara"},
         "bonepose -transfer -source \"@posed.movara\" -destination \"@hero.movara\";\n",
         {"destination actor file @hero.movara is read only!"}, 255, nullptr},
        {"developer -saveaudiofile", "", {"hi-copy.wav"},
         load + selectLine + "developer -saveaudiofile \"@hi-copy.wav\";\n",
         {"failed to save audio file! (Permission denied)", "Command Failed:  developer -saveaudiofile \"@hi-copy.wav\";"},
         255,
         nullptr},
    };

    // The SDK is started in the test program itself for the check that loads an actor. It stays up
    // for all cases and is shut down after the last.
    MvTesting::MvCaptureListener sdkLog;
    MvSDKStartup(&sdkLog, 2);
    // The bytes as the setup left them. Each round writes them back, so a case that changes the
    // actor cannot affect the next.
    const std::string original = MvTempFolder::Read(Work() + "hero.movara");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ::chmod((Work() + "hero.movara").c_str(), 0644);
        folder.Write("work/hero.movara", original);
        if (!c.setup.empty())
        {
            const RunResult setup = RunFresh(c.setup);
            ASSERT_EQ(setup.status, 0) << AfterStartup(setup.output);
        }
        std::vector<std::string> before;
        for (const std::string& name : c.locked)
        {
            // A file that the setup made keeps its real content: the mounted set, for one, must
            // still be readable as a set after it is locked.
            if (!fs::exists(Work() + name))
                folder.Write("work/" + name, "old bytes of " + name);
            before.push_back(MvTempFolder::Read(Work() + name));
            // Only the file is locked, its folder stays writable. A save that renames a new file
            // over the old one would therefore succeed as far as the system is concerned, and the
            // program itself has to refuse.
            ASSERT_EQ(::chmod((Work() + name).c_str(), 0444), 0);
        }

        // The added last line tells whether the script was stopped or ran on after the failed
        // save.
        const RunResult run = RunFresh(c.script + "print -message \"script ran to its end\";\n");
        EXPECT_EQ(run.status, c.status) << AfterStartup(run.output);
        // Both sides are truth values: with an expected 255 the closing message must be absent,
        // with 0 it must be there.
        EXPECT_EQ(run.output.find("script ran to its end") == std::string::npos, c.status != 0);
        ExpectLines(run, c.lines, Work());
        for (size_t i = 0; i < c.locked.size(); ++i)
        {
            const std::string path = Work() + c.locked[i];
            EXPECT_EQ(MvTempFolder::Read(path), before[i]) << c.locked[i];
            // The mode is checked besides the bytes, because a file replaced by one with equal
            // content could still have lost its write protection.
            EXPECT_EQ(ModeOf(path), 0444u) << c.locked[i];
            ::chmod(path.c_str(), 0644);
            // The actor is the base of the following cases and is kept. Any other target goes, so
            // that the next case starts from its own setup or filler.
            if (c.locked[i] != "hero.movara")
                fs::remove(path);
        }
        // After an unexpected status the check would only add follow-up failures.
        if (c.check && run.status == c.status)
            c.check(Work());
        // Left over, these would be found by a later case as existing files. Removing one that was
        // never made does nothing.
        for (const char* made : {"G.animset", "other.movara", "Other_PC.movara_ingame"})
            fs::remove(Work() + made);
    }
    MvSDKShutdown();
}

// A small file system of its own, mounted in a private namespace, full
// after one page: the studio runs inside it, and what the target held
// before is printed after the run ("kept: ...").
const char* const kFullDiskRunner =
    "#!/bin/sh\n"
    "exec unshare --user --map-root-user --mount sh -c '"
    "mount -t tmpfs -o size=4k tmpfs \"$1\" || exit 77; printf old > \"$1/hero.movara\"; "
    "\"$0\" \"$2\"; status=$?; echo \"kept: $(cat \"$1/hero.movara\")\"; exit $status' "
    "\"$(dirname \"$0\")/movara-studio-console\" \"$1\" \"$2\"\n";

TEST_F(FileSaveScripts, AFullDiskIsNamedOnTheConsoleAndThePreviousFileIsKept)
{
    // Some systems forbid user or mount namespaces to ordinary users. The same flags are tried on
    // a command that does nothing, and the test is skipped if they fail.
    if (std::system("unshare --user --map-root-user --mount true >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "no private mount namespace can be made here";
    // The runner must lie beside the real program: it looks for movara-studio-console in its own
    // folder.
    const std::string runner = folder.Write("program dir/full-disk-console", kFullDiskRunner);
    ASSERT_EQ(::chmod(runner.c_str(), 0755), 0);
    // The mount point has to exist beforehand. The small file system covers it only inside the
    // runner's namespace, and this folder outside stays as it is.
    fs::create_directories(Work() + "small");
    const std::string load = "loadactor -file \"@hero.movara\";\n";
    struct Case
    {
        const char* name;
        std::string script;
        std::vector<std::string> lines;
    } cases[] = {
        {"saveactor", load + "saveactor -file \"@small/hero.movara\";\n",
         {"Failed to save @small/hero.movara! (No space left on device)"}},
        {"publish -go", load + "set -name po_destination_dir -value \"@small\";\npublish -go;\n",
         {"Failed to save @small/Hero_PC.movara_ingame! (No space left on device)",
          "The save operation failed: No space left on device. Verify there is enough free space on the disk and/or "
          "try to save to a different location. Check the Logs tab for details."}},
        {"actorxml", load + "actorxml -file \"@small/hero.xml\";\n",
         {"ERROR: could not export actor to XML! (No space left on device)"}},
        {"template -export", load + "template -export -file \"@small/face.mvt\";\n",
         {"Failed to write template file: No space left on device"}},
        {"developer -saveaudiofile",
         load + "select -type \"animgroup\" -names \"work\";\nselect -type \"anim\" -names \"hi\";\n"
                "developer -saveaudiofile \"@small/hi.wav\";\n",
         {"failed to save audio file! (No space left on device)"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::remove_all(Home());
        fs::create_directories(Home());
        const std::string script = Script("case.mvl", "set -name g_unattended -value 1;\n" + Expand(c.script, Work()));
        // RunFresh cannot be used, as the runner takes the folder to mount on as its first
        // argument and the script as its second.
        const RunResult run = Run({Work() + "small", script}, "full-disk-console");
        // 77 is the runner's own status for a failed mount. It has to be looked at before the
        // expected 255, or a system without tmpfs rights would fail instead of skip.
        if (run.status == 77)
            GTEST_SKIP() << "no small file system can be mounted here";
        // The studio's status arrives unchanged: the runner stores it before it prints the kept
        // file and exits with it.
        EXPECT_EQ(run.status, 255) << AfterStartup(run.output);
        ExpectLines(run, c.lines, Work());
        // The full disk must be named as the reason, and not be reported as a file that could not
        // be opened.
        EXPECT_EQ(run.output.find("could not be opened for writing"), std::string::npos) << AfterStartup(run.output);
        // The runner prints the old file because nobody outside can read it: the mount ends
        // together with its namespace. Its few bytes take up the single page, which is what makes
        // the disk full.
        EXPECT_NE(run.output.find("kept: old"), std::string::npos) << AfterStartup(run.output);
    }
    // Nothing reached the real folder under the mount point.
    EXPECT_TRUE(fs::is_empty(Work() + "small"));
}

TEST_F(FileSaveScripts, NamesNeverLeadOutOfTheFolderTheyAreJoinedTo)
{
    // Two levels deep, so that a name that climbs one folder would land in out/, still within
    // reach of the checks below.
    fs::create_directories(Work() + "out/inner");
    // The set is exported to a plain file name, but its group is called "../g" and the actor
    // "../x". publish builds its file names from these two.
    const RunResult run = RunFresh("newactor -name \"Maker\";\nanimgroup -create -group \"../g\";\n"
                                   "anim -add -group \"../g\" -name \"a\";\n"
                                   "animset -export \"../g\" -to \"@g.animset\";\n"
                                   "newactor -name \"../x\";\nanimset -mount \"@g.animset\";\n"
                                   "set -name po_destination_dir -value \"@out/inner\";\npublish -go;\n");
    EXPECT_EQ(run.status, 0) << AfterStartup(run.output);
    // The slash is replaced and the dots stay: "../x" becomes ".._x". The command shows the name
    // without the platform ending, the files on disk carry _PC.
    ExpectLines(run, {"-filename \"@out/inner/.._x.movara_ingame\""}, Work());
    EXPECT_TRUE(fs::exists(Work() + "out/inner/.._x_PC.movara_ingame"));
    EXPECT_TRUE(fs::exists(Work() + "out/inner/.._g_PC.animset_ingame"));
    // Where the files would be if the names were joined unchanged:
    // "out/inner/../x_PC.movara_ingame" is "out/x_PC.movara_ingame".
    for (const char* outside : {"out/x_PC.movara_ingame", "out/g_PC.animset_ingame", "x_PC.movara_ingame"})
        EXPECT_FALSE(fs::exists(Work() + outside)) << outside;
    MvTesting::MvCaptureListener sdkLog;
    MvSDKStartup(&sdkLog, 2);
    MvActor actor;
    EXPECT_EQ(MvLoadActorFromFile(actor, (Work() + "out/inner/.._x_PC.movara_ingame").c_str(), true), MV_ERROR_SUCCESS);
    // Only the file name is altered. The actor inside keeps the name it was given, slash included.
    EXPECT_EQ(actor.GetName(), MvName("../x"));
    MvSDKShutdown();
}

TEST_F(FileSaveScripts, APluginLogsNameNeverLeadsOutOfTheLogsFolder)
{
    const RunResult run = Run({Script("plugin.py", "import MvStudio\n"
                                                   "log = MvStudio.createPluginLog('../../escaped', False)\n"
                                                   "MvStudio.writeToPluginLog(log, 'from the plug-in')\n"
                                                   "MvStudio.destroyPluginLog(log)\n")});
    EXPECT_EQ(run.status, 0) << AfterStartup(run.output);
    std::string found;
    // Searched by a part of the name, which leaves open what the program puts before it. Without a
    // match found stays empty and the next expectation fails.
    for (const std::string& name : LogNames())
        if (name.find("escaped-log.txt") != std::string::npos)
            found = name;
    EXPECT_NE(found.find(".._.._escaped-log.txt"), std::string::npos) << found;
    // With an empty name the read would go to the Logs folder itself.
    if (!found.empty())
    {
        EXPECT_EQ(MvTempFolder::Read(Logs() + found), "from the plug-in\n");
    }
    // Goes through the whole private folder, so a log that landed in any other place inside it is
    // noticed too.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.Path()))
    {
        if (entry.path().filename().string().find("escaped") == std::string::npos)
            continue;
        // A parent path has no slash at its end while Logs() has one, hence the added "/".
        EXPECT_EQ(entry.path().parent_path().string() + "/", Logs()) << entry.path();
    }
}

TEST_F(FileSaveScripts, SaveActorRefusesAFileOfAnotherKindAndAudioSavesReportTheirFailure)
{
    // A real script stands at the target. Its unchanged text after the runs proves the refusal
    // came before anything was written.
    const std::string hook = folder.Write("work/hero_PostLoad.mvl", "print -message \"hook ran\";\n");
    struct Case
    {
        const char* name;
        std::string script;
        std::vector<std::string> lines;
    } cases[] = {
        {"saveactor to a script", "newactor -name \"Hero\";\nsaveactor -file \"@hero_PostLoad.mvl\";\n",
         {"Cannot save the actor to @hero_PostLoad.mvl: an actor file must end in .movara!",
          "Command Failed:  saveactor -file \"@hero_PostLoad.mvl\";"}},
        {"audio into a missing folder",
         "loadactor -file \"@hero.movara\";\nselect -type \"animgroup\" -names \"work\";\n"
         "select -type \"anim\" -names \"hi\";\ndeveloper -saveaudiofile \"@nowhere/hi.wav\";\n",
         {"failed to save audio file!", "Command Failed:  developer -saveaudiofile \"@nowhere/hi.wav\";"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both commands must stop the script, so the added message may not appear.
        const RunResult run = RunFresh(c.script + "print -message \"script ran to its end\";\n");
        EXPECT_EQ(run.status, 255) << AfterStartup(run.output);
        EXPECT_EQ(run.output.find("script ran to its end"), std::string::npos);
        ExpectLines(run, c.lines, Work());
    }
    EXPECT_EQ(MvTempFolder::Read(hook), "print -message \"hook ran\";\n");
    // A failed audio save does not create the missing folder on its way.
    EXPECT_FALSE(fs::exists(Work() + "nowhere"));
}

TEST_F(FileSaveScripts, MissingAudioOfAnImportedActorIsReportedWithAnAbsolutePath)
{
    // The XML comes from the program's own export, so the test edits a true file and does not
    // depend on a copy of the format.
    ASSERT_EQ(RunFresh("loadactor -file \"@hero.movara\";\nactorxml -file \"@hero.xml\";\n").status, 0);
    // The line's audio as another machine would store it: relative only.
    std::string xml = MvTempFolder::Read(Work() + "hero.xml");
    const size_t full = xml.find(" audio_path_full=\"");
    // Checked before the edit: the positions below are computed from this one and would be
    // meaningless if the attribute were absent.
    ASSERT_NE(full, std::string::npos);
    // 18 is the length of the searched text including its opening quote, so the inner search finds
    // the closing one. The + 1 takes that quote along, and the whole attribute goes.
    xml.erase(full, xml.find('"', full + 18) + 1 - full);
    const size_t relative = xml.find(" audio_path=\"");
    ASSERT_NE(relative, std::string::npos);
    // The same with 13 characters, but the attribute is replaced. Its search text ends in =" and
    // so cannot match audio_path_full.
    xml.replace(relative, xml.find('"', relative + 13) + 1 - relative, " audio_path=\"Lines/gone.wav\"");
    folder.Write("work/moved.xml", xml);

    // The import alone is not the whole case: the animation is also selected, as a user would do
    // to hear or see it.
    const RunResult run = RunFresh("actorxml -import -file \"@moved.xml\";\n"
                                   "select -type \"animgroup\" -names \"work\";\nselect -type \"anim\" -names \"hi\";\n");
    // Missing audio is reported but is no error: the script runs through and ends with 0.
    EXPECT_EQ(run.status, 0) << AfterStartup(run.output);
    // Relative paths resolve against the clientspec root, by default the
    // program folder.
    ExpectLines(run, {"Could not find audio: relative path = \"Lines/gone.wav\", absolute path = \"" + Program() +
                          "Lines/gone.wav\""},
                Work());
}

}  // namespace
