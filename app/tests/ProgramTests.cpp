// The built programs end to end: the launcher runs movara-studio from a
// private program folder in a fresh HOME without a display, and the tests
// read the output, the exit status and the files the run leaves.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>

#include "app/MvClientFolderFile.h"
#include "app/MvProductInfo.h"
#include "app/tests/MvProgramRun.h"
#include "app/tests/MvTempFolder.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/testing/MvCaptureListener.h"
#include "runtime/sdk/MvSDK.h"

using namespace KelbruEnt::Mien;
using MvTesting::MvTempFolder;
namespace fs = std::filesystem;

namespace {

using MvTesting::ProgramRun;
using MvTesting::RunResult;

TEST_F(ProgramRun, ScriptRunsAfterTheBannerAndLeavesTheRunsFiles)
{
    // A subfolder of Logs with an old log in it, beside an old log directly in Logs, shows how
    // deep the clearing of old logs goes. The relative paths below lead to the same place as
    // Logs().
    fs::create_directories(Logs() + "kept");
    folder.Write("home/Documents/" + MvGetProductName() + "/Logs/20000101000000000-studio-log.txt", "old");
    folder.Write("home/Documents/" + MvGetProductName() + "/Logs/kept/20000101000000000-sdk-log.txt", "old");
    const std::string script = Script("ok.mvl", "print -message \"hello from ok\";\nset -name g_unattended -value 1;\n");

    const RunResult run = Run({script});
    EXPECT_EQ(run.status, 0) << run.output;
    const size_t banner = run.output.find("Console initialized.");
    const size_t hello = run.output.find("hello from ok");
    ASSERT_NE(banner, std::string::npos) << run.output;
    ASSERT_NE(hello, std::string::npos) << run.output;
    EXPECT_LT(banner, hello);
    // Run sends the output to a file, and 0x1b is the byte that begins a terminal colour sequence.
    EXPECT_EQ(run.output.find('\x1b'), std::string::npos) << "no colours into a file";

    const std::vector<std::string> names = LogNames();
    // The three are this run's own. The planted studio log must be gone by now, and LogNames skips
    // the "kept" folder because it is not a regular file.
    ASSERT_EQ(names.size(), 3u);
    // Seventeen digits are year 4, month, day, hour, minute and second 2 each, and millisecond 3.
    // The first group is that stamp, the second the kind of log.
    const std::regex logName("([0-9]{17})-(sdk|studio|vm)-log\\.txt");
    std::smatch first;
    ASSERT_TRUE(std::regex_match(names[0], first, logName)) << names[0];
    for (const std::string& name : names)
    {
        std::smatch match;
        ASSERT_TRUE(std::regex_match(name, match, logName)) << name;
        // The files of one run share one stamp, so they can be matched to each other by name.
        EXPECT_EQ(match[1].str(), first[1].str());
    }
    // Clearing old logs does not go down into subfolders.
    EXPECT_TRUE(fs::exists(Logs() + "kept/20000101000000000-sdk-log.txt"));

    // StudioLog returns the first match in name order. That is this run's log only because the one
    // stamped 2000 has been removed.
    const std::string log = StudioLog();
    EXPECT_NE(log.find("Initializing " + MvGetProductName() + "..."), std::string::npos);
    EXPECT_NE(log.find("Command Line Mode: yes"), std::string::npos);
    EXPECT_NE(log.find("Movara Studio initialized properly."), std::string::npos);
    EXPECT_NE(log.find("Warning: You did not have a clientspec file, and one has been created for you."),
              std::string::npos);
    EXPECT_NE(log.find("hello from ok"), std::string::npos);

    // The created clientspec names the private program folder of this run, so the expected text is
    // built from Program().
    EXPECT_EQ(MvTempFolder::Read(User() + "movara.clientspec"), MvClientFolderFile::DefaultText(Program()));
    EXPECT_EQ(MvTempFolder::Read(User() + "movara_theme.ini"), "default\n");
    // The stamp found in the first log name leads to the vm log of the same run.
    const std::string vmLog = MvTempFolder::Read(Logs() + first[1].str() + "-vm-log.txt");
    // The vm log holds the command as the script wrote it, semicolon included.
    EXPECT_NE(vmLog.find("set -name g_unattended -value 1;"), std::string::npos) << vmLog;

    // A second run keeps the clientspec and gives no notice.
    const RunResult again = Run({script});
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.output.find("You did not have a clientspec file"), std::string::npos);
}

TEST_F(ProgramRun, FailuresGiveTheFailureStatus)
{
    // Each row holds the arguments and a piece of text the output must contain. In the bad script
    // the unknown command stops the run, so "before" is printed and the line after it is not. The
    // two oddly named scripts exist on disk, so it is their names that are refused. The last row
    // has no script to run and no display for a window.
    const struct
    {
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {{folder.Path() + "missing.mvl"}, "Unable to open script file"},
        {{Script("bad.mvl", "print -message \"before\";\nnoSuchCommand;\nprint -message \"never\";\n")}, "before"},
        {{folder.Path() + "notes.txt"}, "The specified file did not have the .movara, .mvl, or .py extension."},
        {{"-bogus"}, "Unknown option 'bogus'"},
        {{Script("quo\"te.mvl", "print -message \"never\";\n")}, "holding a double quote"},
        {{Script("semi;colon.mvl", "print -message \"never\";\n")}, "holding a double quote"},
        {{}, "no display is available"},
    };
    for (const auto& c : cases)
    {
        // Rows share one program folder and HOME, so only the arguments differ between them.
        const RunResult run = Run(c.args);
        // The row without arguments has no first element to name it by.
        const std::string label = c.args.empty() ? "(no arguments)" : c.args[0];
        // Run reports a program killed by a signal as 128 plus its number, 139 for SIGSEGV, and
        // one that could not be started as -1. Neither passes for an orderly failure with 255.
        EXPECT_EQ(run.status, 255) << label << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << label << "\n" << run.output;
        // No script may get as far as a line that prints this word, whether it stops midway or is
        // refused before its first line.
        EXPECT_EQ(run.output.find("never"), std::string::npos) << label;
    }
}

TEST_F(ProgramRun, PythonScriptsAndRawPythonLinesRun)
{
    // CR LF line ends, as an editor elsewhere writes them.
    const std::string py = Script("it's py folder/check.py",
                                  "import MvStudio, sys\r\n"
                                  "print('answer', 6 * 7)\r\n"
                                  "print(MvStudio.issueCommand('nosuchcommand'), MvStudio.getLastCommandResult())\r\n"
                                  "print('same', sys.stdout is sys.stderr)\r\n"
                                  "sys.exit(3)\r\n");
    // The script's path holds blanks and an apostrophe, so this run also shows that the path gets
    // to Python unharmed by quoting.
    const RunResult run = Run({py});
    EXPECT_NE(run.output.find("MvPython: Using Python version 3.11"), std::string::npos) << run.output;
    // Run passes on no DISPLAY unless the caller adds it. Python goes on without its window
    // toolkit.
    EXPECT_NE(run.output.find("Could not initialize wxPython [no display]! Disabling wxPython support."),
              std::string::npos);
    EXPECT_NE(run.output.find("answer 42"), std::string::npos) << run.output;
    // A command nobody knows does not raise in Python: the call returns False, and the reason is
    // asked for separately.
    EXPECT_NE(run.output.find("False InvalidCommand"), std::string::npos);
    // Python's two streams are one object here.
    EXPECT_NE(run.output.find("same True"), std::string::npos);
    // sys.exit is refused: the script fails, the program ends in order.
    EXPECT_NE(run.output.find("Ouch! Don't do that in the Python shell, please."), std::string::npos);
    // The script asked for 3. As the exit is refused, the program ends with its own failure
    // status.
    EXPECT_EQ(run.status, 255);

    // In a .mvl script a line in square brackets is handed to Python.
    const RunResult mvl = Run({Script("raw.mvl", "[print(6*7)]\n")});
    EXPECT_EQ(mvl.status, 0) << mvl.output;
    // The line ends on both sides ask for a line holding just 42, not digits inside some other
    // text.
    EXPECT_NE(mvl.output.find("\n42\n"), std::string::npos) << mvl.output;
}

TEST_F(ProgramRun, MissingPythonModulesLeaveTheStartGoingOn)
{
    // These are the fixture's copies in the private program folder; the built ones stay as they
    // are.
    fs::remove(Program() + "python/MvStudio.py");
    fs::remove(Program() + "python/MvPhonemes.py");
    const RunResult run = Run({Script("raw.mvl", "[import MvStudio; print(MvStudio.getLastCommandResult())]\n")});
    // Errors from loading modules at the start are printed but do not count against the script's
    // own status.
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("No module named 'MvPhonemes'"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Error executing Python script."), std::string::npos);
    // The script can still import MvStudio with its .py file gone, and the module still answers.
    EXPECT_NE(run.output.find("Success"), std::string::npos);
}

TEST_F(ProgramRun, PathsWithBlanksAndOddBytesRun)
{
    // The bytes C3 A9 are an accented e in UTF-8, while FF cannot occur in UTF-8 at all. The name
    // therefore has no valid text form and must be carried through as plain bytes.
    const std::string script = Script("my scripts/with blank \xC3\xA9\xFF.mvl", "print -message \"odd path ran\";\n");
    // The script is given with -exec here; other tests pass the bare path.
    const RunResult run = Run({"-exec", script});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("odd path ran"), std::string::npos);
}

TEST_F(ProgramRun, NoautoexecSkipsTheStartupHook)
{
    // The stream is a temporary that closes at the semicolon, so the hook is complete before the
    // program starts. It belongs in the program folder, not in the user's.
    std::ofstream(Program() + "autoexec.mvl") << "print -message \"autoexec hook ran\";\n";
    const std::string script = Script("ok.mvl", "print -message \"script ran\";\n");

    const RunResult hooked = Run({script});
    EXPECT_EQ(hooked.status, 0);
    const size_t hook = hooked.output.find("autoexec hook ran");
    ASSERT_NE(hook, std::string::npos) << hooked.output;
    EXPECT_LT(hook, hooked.output.find("script ran"));

    // The hook file is still in place, so the option alone makes the difference between the two
    // runs.
    const RunResult skipped = Run({"-noautoexec", script});
    EXPECT_EQ(skipped.status, 0);
    EXPECT_EQ(skipped.output.find("autoexec hook ran"), std::string::npos);
    EXPECT_NE(skipped.output.find("script ran"), std::string::npos);
}

TEST_F(ProgramRun, UnusableClientspecIsKeptAndNoticed)
{
    const std::string text = "root = /depot # moved\nscripts = /team/scripts\n";
    // No run has made the user folder yet; Write creates the folders on the way.
    folder.Write("home/Documents/" + MvGetProductName() + "/movara.clientspec", text);
    const RunResult run = Run({Script("ok.mvl", "print -message \"ran\";\n")});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.output.find("You did not have a clientspec file"), std::string::npos);
    // Compared byte for byte: a clientspec the program cannot use is still the user's text and
    // must not be replaced by the defaults.
    EXPECT_EQ(MvTempFolder::Read(User() + "movara.clientspec"), text);
}

// A FIFO or a link to a device where the clientspec belongs: nothing is
// read or created there, and the notice says so.
TEST_F(ProgramRun, AClientspecThatIsNoRegularFileIsNoticedAsSuch)
{
    const std::string path = User() + "movara.clientspec";
    // Neither mkfifo nor create_symlink makes missing parent folders, and no run has made them so
    // far.
    fs::create_directories(User());
    // Reading either one would not come to an end: opening a FIFO waits for a writer, and
    // /dev/zero has no last byte. A program that tried would hang until the fixture's time limit
    // stopped it.
    for (const bool fifo : {true, false})
    {
        SCOPED_TRACE(fifo ? "FIFO" : "link to /dev/zero");
        // Nothing is there on the first pass, which is no error. On the second the FIFO has to
        // make way for the link.
        fs::remove(path);
        if (fifo)
            ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", path);
        const RunResult run = Run({Script("ok.mvl", "print -message \"ran\";\n")});
        EXPECT_EQ(run.status, 0);
        EXPECT_NE(run.output.find("Your clientspec file is not a regular file, so it was not read and the defaults are used"),
                  std::string::npos)
            << run.output;
        // The two notices exclude each other: something is there, so the one about a missing file
        // would be wrong.
        EXPECT_EQ(run.output.find("You did not have a clientspec file"), std::string::npos);
        // The kind is checked after the run, so a regular file put in its place would fail.
        // is_symlink looks at the link and not at the device behind it.
        EXPECT_EQ(fifo ? fs::is_fifo(path) : fs::is_symlink(path), true);
    }
    fs::remove(path);
}

TEST_F(ProgramRun, TheStudioRunsWithoutTheLauncher)
{
    // The second argument names the program, in place of the default movara-studio-console.
    const RunResult run = Run({Script("ok.mvl", "print -message \"direct run\";\n")}, "movara-studio");
    EXPECT_EQ(run.status, 0) << run.output;
    // Read before the next run, while this is the only studio log for StudioLog to find.
    EXPECT_NE(StudioLog().find("direct run"), std::string::npos);
    const RunResult missing = Run({folder.Path() + "missing.mvl"}, "movara-studio");
    // The failure status comes from the studio itself, not only from the launcher.
    EXPECT_EQ(missing.status, 255);
}

TEST_F(ProgramRun, ActorCreatedSavedAndLoadedThroughTheLauncher)
{
    const std::string actor = folder.Path() + "hero.movara";
    const std::string again = folder.Path() + "again.movara";
    // closeactor drops the actor, so the load that follows has to take it from the file. The
    // rename is undone before the second save, which makes that second file show the state after
    // the undo.
    const RunResult run = Run({Script("actor.mvl", "newactor -name \"Hero\";\n"
                                                   "saveactor -file \"" + actor + "\";\n"
                                                   "closeactor;\n"
                                                   "loadactor -file \"" + actor + "\";\n"
                                                   "renameactor -name \"Villain\";\n"
                                                   "undo;\n"
                                                   "saveactor -file \"" + again + "\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Loaded actor named Hero"), std::string::npos) << run.output;
    // The echoed undo names the command it takes back, so the log tells which step was undone.
    EXPECT_NE(run.output.find("undo renameactor -name \"Villain\";"), std::string::npos) << run.output;
    ASSERT_TRUE(fs::exists(actor));
    // The undone rename left the actor its first name.
    const std::string saved = MvTempFolder::Read(again);
    // The name stands in the saved file as plain characters, so searching the bytes is enough.
    EXPECT_NE(saved.find("Hero"), std::string::npos);
    EXPECT_EQ(saved.find("Villain"), std::string::npos);

    // A script whose load fails ends with the failure status as well as the message.
    const RunResult bad = Run({Script("bad.mvl", "loadactor -file \"" + folder.Path() + "missing.movara\";\n")});
    EXPECT_EQ(bad.status, 255);
    EXPECT_NE(bad.output.find("Loading failed"), std::string::npos) << bad.output;
}

TEST_F(ProgramRun, TemplatesAndTheSessionsDeveloperOptionsRunInTheProgram)
{
    const std::string face = folder.Path() + "face.mvt";
    // The template is exported and then read back by the sync, so the second command works on a
    // file the first one made.
    const RunResult run = Run({Script("template.mvl", "newactor -name \"Hero\";\n"
                                                      "template -export -file \"" + face + "\";\n"
                                                      "template -sync -mapping -file \"" + face + "\";\n"
                                                      "developer -pizza;\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(fs::exists(face));
    // This message comes with a status of 0, so it does not stop the script: the developer command
    // after it still runs.
    EXPECT_NE(run.output.find("The actor does not have a valid rest pose."), std::string::npos) << run.output;
    // No display in the test's environment: the address is only logged.
    EXPECT_NE(run.output.find("No display to open a browser on; the address is https://"), std::string::npos)
        << run.output;
}

// The README's main job: the sample script with the clip tools/run.sh
// synthesises, run from its folder, creates, analyses, saves and reloads.
TEST_F(ProgramRun, SampleScriptAnalysesItsSpeechClipAndSavesTheActor)
{
    // This folder becomes the run's working folder, so the sample script's relative paths lead
    // into it.
    const std::string work = folder.Path() + "build/";
    fs::create_directories(work + "hello-speech");
    const std::string transcript = "Hello there. Welcome to Movara Studio.";
    // The transcript sits beside the clip under the same base name: Hello.txt for Hello.wav.
    folder.Write("build/hello-speech/Hello.txt", transcript + "\n");
    // Path and transcript are put in single quotes for the shell, so neither may hold an
    // apostrophe.
    const std::string speak = "espeak-ng -w '" + work + "hello-speech/Hello.wav' '" + transcript + "'";
    // Needs espeak-ng on the machine. Without the clip the run could only fail later with a less
    // clear message, so the test stops here.
    ASSERT_EQ(std::system(speak.c_str()), 0);

    const RunResult run = Run({MV_SAMPLE_SCRIPT}, "movara-studio-console", work);
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("Starting up MvAnalysis..."), std::string::npos) << run.output;
    // The status alone would not show that the analysis itself was reached and succeeded.
    EXPECT_NE(run.output.find("AnalyzeFile: [END] -> success"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("Made Hello.movara"), std::string::npos) << run.output;
    // Selected after the reload, the analysed animation's take is current.
    EXPECT_EQ(run.output.find("is out of date"), std::string::npos) << run.output;
    // The analysed text is the transcript without its full stops.
    EXPECT_NE(StudioLog().find("Used text: Hello there Welcome to Movara Studio"), std::string::npos);

    // The saved actor holds the analysed animation with its words.
    MvTesting::MvCaptureListener sdkLog;
    // The saved file is now read in this process, which needs an SDK start-up of its own; the
    // programs above ran in theirs. The listener is declared first, so it is still there when the
    // SDK shuts down.
    MvSDKStartup(&sdkLog, 2);
    {
        // The actor lives in an inner block, so it is destroyed before MvSDKShutdown.
        MvActor actor;
        ASSERT_EQ(MvLoadActorFromFile(actor, (work + "Hello.movara").c_str(), true), MV_ERROR_SUCCESS);
        // The group has the name of the clip's folder, and the animation below has the clip's base
        // name.
        MvAnimGroup* group = actor.FindAnimGroupByName(MvName("hello-speech"));
        ASSERT_NE(group, nullptr);
        const MvAnim* anim = group->FindAnim(MvName("Hello"));
        ASSERT_NE(anim, nullptr);
        // The transcript has six words. These are lower bounds, since the exact counts depend on
        // how the synthesised speech is cut up.
        EXPECT_GE(anim->GetPhonWordList().GetNumWords(), 5u);
        EXPECT_GT(anim->GetPhonWordList().GetNumPhonemes(), 15u);
        EXPECT_GT(anim->GetNumAnimCurves(), 3u);
        ASSERT_NE(actor.FindAnimGroupByName(MvName("Greetings")), nullptr);
        // The shipped analysis actor's gestures play the actor's own blink
        // and brow animations, at their own size: the pitch event's
        // magnitude is hertz, and a pause's scale must not squeeze a blink.
        MvEventList take = anim->GetEventTake();
        // Without this check an empty take would let the loop below pass with nothing tested.
        ASSERT_GT(take.GetNumEvents(), 0u);
        for (uint32_t i = 0; i < take.GetNumEvents(); ++i)
        {
            MvEvent& event = take.GetEvent(i);
            // Names the group and animation in a failure, which an index alone would not tell.
            SCOPED_TRACE(std::string(event.GetGroupName().GetAsString().GetData()) + "/" +
                         event.GetAnimName().GetAsString().GetData());
            // Each event has to find its animation in the actor it was saved with.
            EXPECT_TRUE(event.Link(&actor));
            // A pitch of 120 hertz passed on as the magnitude would be 120 here and fail.
            EXPECT_LE(event.GetMagnitude(), 1.0f);
            if (event.GetGroupName() == MvName("Blinks"))
            {
                EXPECT_FLOAT_EQ(event.GetDurationScale(), 1.0f);
            }
        }
    }
    MvSDKShutdown();
}

// The Python hooks of an analysis in the program: the transcript path, the
// audio path and the analysis text, each answered by a listener.
TEST_F(ProgramRun, PythonListenersChangeTheTranscriptTheAudioAndTheAnalysisText)
{
    const std::string work = folder.Path() + "speech/";
    fs::create_directories(work);
    // A decoy with words that are not in the clip. If the listener's path were disregarded, the
    // processed text expected below would not appear.
    folder.Write("speech/Hello.txt", "this transcript is replaced\n");
    folder.Write("speech/Other.txt", "Welcome back to the studio\n");
    // The clip speaks the words of Other.txt, so sound and text agree once the listener has
    // changed the path.
    const std::string speak = "espeak-ng -w '" + work + "Hello.wav' 'Welcome back to the studio'";
    ASSERT_EQ(std::system(speak.c_str()), 0);
    // Each listener answers in a way the output can show: the first returns another path, the
    // second hands back the absolute path it was given, and the third returns upper case with the
    // language added. They are connected before analyze is issued, as the signals come during that
    // command.
    const std::string py = Script("hooks.py",
                                  "import MvStudio\n"
                                  "def text_path(path, language): return path.replace('Hello.txt', 'Other.txt')\n"
                                  "def audio(relative, absolute): return absolute\n"
                                  "def preprocess(text, language): return text.upper() + ' ' + language\n"
                                  "MvStudio.connectSignal('preloadtext', text_path)\n"
                                  "MvStudio.connectSignal('preloadaudio', audio)\n"
                                  "MvStudio.connectSignal('analysistextpreprocessor', preprocess)\n"
                                  "MvStudio.issueCommand('newactor -name \"Py\"')\n"
                                  "MvStudio.issueCommand('analyze -audio \"" + work + "Hello.wav\" -language \"USEnglish\"')\n"
                                  "print('analysed', MvStudio.getLastCommandResult())\n");
    const RunResult run = Run({py});
    EXPECT_EQ(run.status, 0) << run.output;
    // The command names only the clip, so the original path is the clip's with .txt in place of
    // .wav. Both paths are printed, which proves that the answer was taken.
    EXPECT_NE(run.output.find("The Python pre-load text signal has executed successfully. Original: \"" + work +
                              "Hello.txt\"  ->  Processed: \"" + work + "Other.txt\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("The Python pre-load audio signal has executed successfully."), std::string::npos)
        << run.output;
    // The file's text ends with a line end, and the listener appends a blank and the language
    // after it. That is why USEnglish stands on a line of its own, behind a blank.
    EXPECT_NE(run.output.find("Processed analysis text: \"WELCOME BACK TO THE STUDIO\n USEnglish\""),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("AnalyzeFile: [END] -> success"), std::string::npos) << run.output;
}

}  // namespace

namespace {

using MvTesting::ProgramRun;
using MvTesting::RunResult;

// The message translator in a real run: the start-up hook connects Python
// listeners, which hear the start-up, the script's work and the shut-down.
TEST_F(ProgramRun, TheTranslatorsPythonSignalsFireInAScriptRun)
{
    // The listeners and the script both write to this file, so its line order is the order in
    // which things happened.
    const std::string heard = folder.Path() + "heard.txt";
    // `count` picks the lambda that takes as many arguments as the signal passes:
    // currenttimechanged has 1 and gets the second. Each call of `listen` has its own `name`, so a
    // listener keeps the right one after the loop has moved on. The file is opened in append mode
    // for every entry, so no listener erases what another wrote.
    const std::string listeners = Script("listeners.py",
                                         "import MvStudio\n"
                                         "def record(*entry):\n"
                                         "    open(r'" + heard + "', 'a').write(' '.join(str(e) for e in entry) + '\\n')\n"
                                         "def listen(name, count):\n"
                                         "    listeners = [lambda: record(name), lambda a: record(name, a),\n"
                                         "                 lambda a, b: record(name, a, b)]\n"
                                         "    MvStudio.connectSignal(name, listeners[count])\n"
                                         "for name, count in [('appstartup', 0), ('appshutdown', 0), ('actorchanged', 0),\n"
                                         "                    ('refresh', 0), ('currenttimechanged', 1),\n"
                                         "                    ('posteventtakecreation', 2), ('renderassetnamechanged', 0)]:\n"
                                         "    listen(name, count)\n");
    // The autoexec script runs before the main one, so the listeners are connected in time to hear
    // appstartup.
    std::ofstream(Program() + "autoexec.mvl") << "exec -file \"" << listeners << "\";\n";
    // The two marker lines enclose the script's work, so a signal can be placed before, during or
    // after it.
    const std::string script = Script("work.py",
                                      "import MvStudio\n"
                                      "open(r'" + heard + "', 'a').write('script\\n')\n"
                                      "MvStudio.issueCommand('newactor -name \"Hero\"')\n"
                                      "MvStudio.issueCommand('currenttime -new 0.5')\n"
                                      "MvStudio.lockSelectedKeyTangents()\n"
                                      "MvStudio.setRenderAssetName('face.fbx')\n"
                                      "open(r'" + heard + "', 'a').write('script done\\n')\n");
    const RunResult run = Run({script});
    EXPECT_EQ(run.status, 0) << run.output;

    std::vector<std::string> lines;
    std::istringstream text(MvTempFolder::Read(heard));
    // Lines are kept whole, trailing blanks included: a signal whose last argument is empty ends
    // in a blank, and the expected text must have it too.
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    // Index of the first equal line from `from` on, or lines.size() when there is none, so "less
    // than the size" reads as "found". With the lines appstartup, script, refresh, at("refresh",
    // 1) is 2 and at("other") is 3. The min keeps the starting point from passing the end.
    const auto at = [&](const std::string& line, size_t from = 0) {
        const auto found = std::find(lines.begin() + static_cast<std::ptrdiff_t>(std::min(from, lines.size())),
                                     lines.end(), line);
        return static_cast<size_t>(found - lines.begin());
    };
    const size_t script_ = at("script");
    ASSERT_LT(script_, lines.size()) << MvTempFolder::Read(heard);
    // A start-up that was not heard would give lines.size(), which is not below the script's
    // index, so this also checks that it is there.
    EXPECT_LT(at("appstartup"), script_);
    // The search starts at the marker, so a signal heard during the start-up alone does not count.
    EXPECT_LT(at("actorchanged", script_), lines.size());
    EXPECT_LT(at("currenttimechanged 0.5", script_), lines.size());
    EXPECT_LT(at("refresh", script_), lines.size());
    EXPECT_LT(at("renderassetnamechanged", script_), lines.size());
    // The new actor's take, with the selected group and (no) animation.
    EXPECT_LT(at("posteventtakecreation Default ", script_), lines.size()) << MvTempFolder::Read(heard);
    const size_t done = at("script done");
    ASSERT_LT(done, lines.size());
    // The index of the last line: appshutdown was heard, and no signal came after it.
    EXPECT_EQ(at("appshutdown", done), lines.size() - 1) << "the last signal of the run";
}

TEST_F(ProgramRun, LogPruningDeletesOnlyEarlierRunsLogs)
{
    const std::string logs = "home/Documents/" + MvGetProductName() + "/Logs/";
    // Both have the form of a run's log, a 17-digit stamp and then a name ending in "-log.txt".
    // The second has a plug-in log's name, so that kind is cleared as well.
    for (const char* name : {"20000101000000000-studio-log.txt", "20000101000000000-MyTool-log.txt"})
        folder.Write(logs + name, "old run");
    // Each name lacks a part of that form: no stamp and no log ending, eight digits only, a full
    // stamp without the log ending, and the ending without a stamp.
    for (const char* name : {"notes.txt", "20000101.txt", "20000101000000000-notes.txt", "other-tool-log.txt"})
        folder.Write(logs + name, "not ours");
    const RunResult run = Run({Script("ok.mvl", "print -message \"ran\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(fs::exists(Logs() + "20000101000000000-studio-log.txt"));
    EXPECT_FALSE(fs::exists(Logs() + "20000101000000000-MyTool-log.txt"));
    // The contents are compared, so a file that was emptied or rewritten fails as well as a
    // deleted one.
    for (const char* name : {"notes.txt", "20000101.txt", "20000101000000000-notes.txt", "other-tool-log.txt"})
        EXPECT_EQ(MvTempFolder::Read(Logs() + name), "not ours") << name;
}

TEST_F(ProgramRun, TheWrongExtensionIsReportedOncePerApplicationOfTheRules)
{
    const RunResult run = Run({folder.Path() + "notes.txt"});
    EXPECT_EQ(run.status, 255);
    const std::string text = "The specified file did not have the .movara, .mvl, or .py extension.";
    size_t count = 0;
    // Moving on by one character after each match finds every later occurrence; npos ends the
    // loop.
    for (size_t at = run.output.find(text); at != std::string::npos; at = run.output.find(text, at + 1))
        ++count;
    // The rules are applied twice in this run, and each time must report once.
    EXPECT_EQ(count, 2u) << run.output;
}

TEST_F(ProgramRun, ThePythonVersionLineFollowsTheLicenseeVersion)
{
    const RunResult run = Run({Script("ok.mvl", "print -message \"ran\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    const size_t licensee = run.output.find("Licensee version: ");
    // The searched text stops before the version number, so only the place of the line matters
    // here.
    const size_t python = run.output.find("MvPython: Using Python version ");
    const size_t toolkit = run.output.find("Using wxWidgets");
    ASSERT_NE(licensee, std::string::npos) << run.output;
    ASSERT_NE(python, std::string::npos) << run.output;
    ASSERT_NE(toolkit, std::string::npos) << run.output;
    // The order is licensee, Python, toolkit. The asserts above rule out npos, so these compare
    // real positions.
    EXPECT_LT(licensee, python);
    EXPECT_LT(python, toolkit);
    // The first line end after the licensee text must be the character just before the Python
    // line. With the line end at 120, the Python line has to begin at 121, which leaves no room
    // for a line between them.
    EXPECT_EQ(run.output.find('\n', licensee), python - 1) << "the next line";
}

}  // namespace

namespace MvTesting {

// Long operations of a script run show the progress display's console
// lines: the title in cyan, the transient line, the completion line. The
// pp_* variables drive the task display of a script's own work.
TEST_F(ProgramRun, ProgressOfAScriptRunIsShownAsConsoleLines)
{
    const std::string actor = folder.Path() + "hero.movara";
    // The actor gets a group and an animation and is saved before it is published. The task name
    // is set after publish has ended, when no progress display is open.
    const RunResult run = Run({Script("progress.mvl",
                                      "newactor -name \"Hero\";\n"
                                      "animgroup -create -group \"G\";\n"
                                      "anim -add -group \"G\" -name \"A\";\n"
                                      "saveactor -file \"" + actor + "\";\n"
                                      "publish -go;\n"
                                      "set -name \"pp_task_name\" -value \"Nobody shows this\";\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    // The title is a line of its own; the line end in the searched text tells it from the lines
    // that go on with a percentage.
    const size_t title = run.output.find("Publishing actor...\n");
    ASSERT_NE(title, std::string::npos) << run.output;
    // Searched from the title on, so the completion line has to come after it.
    EXPECT_NE(run.output.find("Publishing actor... 100% complete\n", title), std::string::npos) << run.output;
    // Without a task display the variable changes only itself: the text is
    // only in the echoed line.
    const size_t shown = run.output.find("Nobody shows this");
    ASSERT_NE(shown, std::string::npos);
    // The search resumes one character after the first hit, so a second appearance, which only a
    // task display would print, is caught.
    EXPECT_EQ(run.output.find("Nobody shows this", shown + 1), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("movara_ingame"), std::string::npos) << "the publish ran to its end";
}

// A script's own progress display in command-line mode: its title, then
// the pp_* variables it sets, down to the completion line.
TEST_F(ProgramRun, AScriptsProgressDisplayIsShownAsConsoleLines)
{
    // The display is opened for 2 steps, but the script sets the progress to 1 only. Ending it
    // still has to print the completion line. The second end comes when no display is open, and
    // must not make the script fail.
    const RunResult run = Run({Script("baking.py",
                                      "import MvStudio\n"
                                      "MvStudio.beginProgressDisplay('Baking visemes', 2)\n"
                                      "MvStudio.issueCommand('set -name \"pp_task_name\" -value \"Reading\"')\n"
                                      "MvStudio.issueCommand('set -name \"pp_overall_progress\" -value 1')\n"
                                      "MvStudio.endProgressDisplay()\n"
                                      "MvStudio.endProgressDisplay()\n")});
    EXPECT_EQ(run.status, 0) << run.output;
    const size_t title = run.output.find("Baking visemes\n");
    ASSERT_NE(title, std::string::npos) << run.output;
    // The percentage comes from ending the display: 1 of 2 steps would be half.
    EXPECT_NE(run.output.find("Baking visemes 100% complete\n", title), std::string::npos) << run.output;
}

}  // namespace MvTesting
