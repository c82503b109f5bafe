// The main window's commands without a window: the lines each one sends for
// the prompts' answers, the save prompt and the confirmations that stop them,
// and the outside values that are refused rather than pasted.

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/MvMessageBox.h"
#include "app/MvStudioApp.h"
#include "app/testing/MvScriptedPromptToolkit.h"
#include "console/testing/MvScopedConsoleEngine.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/mainwin/MvMainWindowCommands.h"

namespace {

using namespace KelbruEnt::Mien;
using Lines = std::vector<std::string>;

// Answers texts and boxes in turn; once a queue is empty the last answer of
// the scripted toolkit holds.
class QueuedPrompts : public MvTesting::MvScriptedPromptToolkit
{
public:
    // The base class runs first so that the prompt is recorded in calls; its own result is dropped
    // in favour of the queued one. The other overrides work the same way.
    int32_t MessageBox(const std::string& message, const std::string& caption, int32_t style, int x, int y) override
    {
        MvScriptedPromptToolkit::MessageBox(message, caption, style, x, y);
        return Next(answers, answer);
    }
    std::string GetText(const std::string& message, const std::string& caption, const std::string& defaultValue,
                        int x, int y, bool centre, bool password) override
    {
        MvScriptedPromptToolkit::GetText(message, caption, defaultValue, x, y, centre, password);
        // Text prompts and file dialogs add to defaults, while boxes and choice lists do not. An
        // index into defaults can therefore differ from the index of the same prompt in calls.
        defaults.push_back(defaultValue);
        return Next(texts, text);
    }
    std::string FileSelector(const std::string& message, const std::string& path, const std::string& file,
                             const std::string& extension, const std::string& wildcard, int32_t flags, int x,
                             int y) override
    {
        MvScriptedPromptToolkit::FileSelector(message, path, file, extension, wildcard, flags, x, y);
        // Folder, file name and filter are joined with bars, so an empty file name shows up as two
        // bars in a row.
        defaults.push_back(path + "|" + file + "|" + wildcard);
        return Next(texts, text);
    }
    std::string GetSingleChoice(const std::string& message, const std::string& caption,
                                const std::vector<std::string>& choices) override
    {
        MvScriptedPromptToolkit::GetSingleChoice(message, caption, choices);
        // The reply is not checked against the offered choices, which lets a test return a value
        // that is not in the list.
        return Next(texts, text);
    }

    std::deque<std::string> texts;
    std::deque<int32_t> answers;
    std::vector<std::string> defaults;

private:
    template <typename T>
    static T Next(std::deque<T>& queue, const T& last)
    {
        // With texts {"jaw", "chin"} the first two prompts get "jaw" and "chin", and a third gets
        // whatever text holds. An empty string in the queue is an answer of its own and does not
        // fall back to text.
        if (queue.empty())
            return last;
        // Copied before pop_front, which destroys the front element.
        T value = queue.front();
        queue.pop_front();
        return value;
    }
};

class MainWindowCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // This state is reached through a static call and outlives a single test, so it is put
        // back to its defaults before each one.
        MvStudioApp::GetCommandLineState() = MvCommandLineState();
        state.actorLoaded = true;
        state.actorName = "Bob";
        state.actorPath = "/home/anim/Bob.movara";
        state.selectedGroup = "Default";
        state.selectedAnim = "hello";
        state.animHasAudioData = true;
        state.actorFolder = "/home/anim/actors/";
        state.importFolder = "/home/anim/import/";
        state.animsetFolder = "/home/anim/sets/";
        state.templatesFolder = "/home/anim/templates/";
        state.analysisActorNames = {"Alice", "Default"};
        host.commands = &engine;
        // The callbacks read the fixture's fields when they are called, so a test can change
        // savePromptPasses, actorLoadedAfter or existing after SetUp and still affect them.
        host.promptToSaveChanges = [this] {
            ++savePrompts;
            return savePromptPasses;
        };
        host.isActorLoaded = [this] { return actorLoadedAfter; };
        // Differs from state.actorName on purpose: state is a snapshot taken before a command
        // runs, while this is asked for the actor that is open at the moment of the call.
        host.actorName = [] { return std::string("NewActor"); };
        // Files exist by being listed in existing; the disk is not touched.
        host.fileExists = [this](const std::string& path) { return existing.count(path) != 0; };
    }

    MvTesting::MvScopedConsoleEngine console;
    MvRecordingCommandEngine engine;
    QueuedPrompts prompts;
    // Declared after prompts, so it is built once prompts exists and destroyed while prompts is
    // still alive. Swapping the two would leave it pointing at an object that is already gone.
    MvScopedPromptToolkit scoped{&prompts};
    MvMainWindowCommandState state;
    MvMainWindowCommandHost host;
    int savePrompts = 0;
    bool savePromptPasses = true;
    bool actorLoadedAfter = true;
    std::set<std::string> existing{"/home/anim/Bob.movara"};
};

TEST_F(MainWindowCommandsTest, FileCommandsSendTheirLinesWithThePathQuoted)
{
    struct Case
    {
        const char* name;
        std::function<bool(const MvMainWindowCommandState&, const MvMainWindowCommandHost&)> run;
        bool neverSaved;
        Lines lines;
        int savePrompts;
    };
    // One answer with a space in it serves the file dialogs and the name prompts alike, which
    // shows that both are sent in quotes. Save uses the known path and needs no answer, but
    // without a path it takes the one from the dialog. Just open and new replace the current
    // actor, so they are the two rows that expect one save prompt.
    const Case cases[] = {
        {"open", MvRunOpenActor, false, {"loadActor -file \"/tmp/a b.movara\""}, 1},
        {"save", MvRunSaveActor, false, {"saveActor -file \"/home/anim/Bob.movara\""}, 0},
        {"save never saved", MvRunSaveActor, true, {"saveActor -file \"/tmp/a b.movara\""}, 0},
        {"save as", MvRunSaveActorAs, false, {"saveActor -file \"/tmp/a b.movara\""}, 0},
        {"import xml", MvRunImportXmlActor, false, {"actorxml -import -file \"/tmp/a b.movara\""}, 0},
        {"export xml", MvRunExportXmlActor, false, {"actorxml -file \"/tmp/a b.movara\""}, 0},
        {"export template", MvRunExportTemplate, false, {"template -export -file \"/tmp/a b.movara\""}, 0},
        {"mount", MvRunMountAnimSet, false, {"animSet -mount \"/tmp/a b.movara\""}, 0},
        {"import set", MvRunImportAnimSet, false, {"animSet -import \"/tmp/a b.movara\""}, 0},
        {"export set", MvRunExportAnimSet, false, {"animSet -export \"Default\" -to \"/tmp/a b.movara\""}, 0},
        {"unmount", MvRunUnmountAnimSet, false, {"animSet -unmount \"Default\""}, 0},
        {"new", MvRunNewActor, false, {"newActor", "renameActor -name \"/tmp/a b.movara\""}, 1},
        {"rename", MvRunRenameActor, false, {"renameActor -name \"/tmp/a b.movara\""}, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine.lines.clear();
        savePrompts = 0;
        prompts.text = "/tmp/a b.movara";
        // Works on a copy, so clearing the path for the row that was not saved yet does not carry
        // over to the rows after it.
        MvMainWindowCommandState s = state;
        if (c.neverSaved)
            s.actorPath.clear();
        EXPECT_TRUE(c.run(s, host));
        EXPECT_EQ(engine.lines, c.lines);
        EXPECT_EQ(savePrompts, c.savePrompts);
    }
}

TEST_F(MainWindowCommandsTest, TheDialogsCarryTheirTitlesFoldersDefaultNamesAndFilters)
{
    struct Case
    {
        std::function<bool(const MvMainWindowCommandState&, const MvMainWindowCommandHost&)> run;
        const char* call;
        const char* defaults;
    };
    // The three dialogs that read a file leave the name empty. The three that write one suggest
    // "Bob" with the extension of the format being written, so the same actor is offered as
    // Bob.movara, Bob.xml or Bob.mvt.
    const Case cases[] = {
        {MvRunOpenActor, "file Open Movara Actor|1",
         "/home/anim/actors/||Movara Actor (*.movara)|*.movara|All Files (*.*)|*"},
        {MvRunSaveActorAs, "file Save Movara Actor As|6",
         "/home/anim/actors/|Bob.movara|Movara Actor (*.movara)|*.movara|All Files (*.*)|*"},
        {MvRunExportXmlActor, "file Export Movara Actor to XML|6",
         "/home/anim/actors/|Bob.xml|Movara XML Actor (*.xml)|*.xml|All Files (*.*)|*"},
        {MvRunImportXmlActor, "file Import Movara Actor from XML|1",
         "/home/anim/import/||Movara XML Actor (*.xml)|*.xml|All Files (*.*)|*"},
        {MvRunExportTemplate, "file Export Movara Template|6",
         "/home/anim/templates/|Bob.mvt|Movara Template (*.mvt)|*.mvt|All Files (*.*)|*"},
        {MvRunMountAnimSet, "file Mount Movara Animation Set|1",
         "/home/anim/sets/||Movara Animation Set (*.animset)|*.animset|All Files (*.*)|*"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.call);
        prompts.calls.clear();
        prompts.defaults.clear();
        prompts.text.clear();  // cancelled: nothing runs
        engine.lines.clear();
        EXPECT_FALSE(c.run(state, host));
        EXPECT_TRUE(engine.lines.empty());
        ASSERT_FALSE(prompts.calls.empty());
        // Import from XML and mount show a confirmation box before the file dialog, so the dialog
        // is the last call and not necessarily the first.
        EXPECT_EQ(prompts.calls.back(), c.call);
        // One entry is enough even for the commands that confirm first, as boxes add nothing to
        // defaults.
        ASSERT_EQ(prompts.defaults.size(), 1u);
        EXPECT_EQ(prompts.defaults[0], c.defaults);
    }
}

TEST_F(MainWindowCommandsTest, ConfirmationsAskFirstAndNoIssuesNothing)
{
    struct Case
    {
        std::function<bool(const MvMainWindowCommandState&, const MvMainWindowCommandHost&)> run;
        const char* box;
    };
    const Case cases[] = {
        {MvRunImportXmlActor, "box Import from XML?|Importing a Movara Actor from XML is not undoable. Continue?"},
        {MvRunMountAnimSet, "box Mount?|Mounting an animation set is not undoable. Continue?"},
        {MvRunUnmountAnimSet, "box Unmount?|Unmounting an animation set is not undoable. Continue?"},
        {MvRunImportAnimSet, "box Import?|Importing an animation set is not undoable. Continue?"},
        {MvRunExportAnimSet, "box Export?|Exporting an animation set is not undoable. Continue?"},
        {MvRunSyncToTemplate, "box Sync?|Syncing to a Movara Template is not undoable. Continue?"},
        {MvRunRemoveAudio, "box Confirm Remove Audio|This will remove the audio from the current animation. Continue?"},
        {[](const MvMainWindowCommandState&, const MvMainWindowCommandHost& h) {
             return MvRunGlobalSearchAndReplace(h);
         },
         "box Search and Replace?|Globally searching and replacing a Movara name is not undoable. Continue?"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.box);
        prompts.calls.clear();
        prompts.answer = MBR_No;
        EXPECT_FALSE(c.run(state, host));
        EXPECT_TRUE(engine.lines.empty());
        // Exactly one call means that the box was the first thing shown and that no file or text
        // prompt followed the No.
        ASSERT_EQ(prompts.calls.size(), 1u);
        // rfind with position 0 can match at the start alone, so this is a prefix test; what the
        // record holds after the message is not compared.
        EXPECT_EQ(prompts.calls[0].rfind(c.box, 0), 0u) << prompts.calls[0];
    }
}

TEST_F(MainWindowCommandsTest, TheSavePromptStopsNewOpenRecentCloseAndExit)
{
    savePromptPasses = false;
    EXPECT_FALSE(MvRunNewActor(state, host));
    EXPECT_FALSE(MvRunOpenActor(state, host));
    // The path has to be one that exists. A file that is gone is refused before the save prompt,
    // and the count below would then be 4 instead of 5.
    EXPECT_FALSE(MvRunRecentFile("/home/anim/Bob.movara", host).executed);
    EXPECT_FALSE(MvRunCloseActor(host));
    EXPECT_FALSE(MvRunExit(host));
    EXPECT_EQ(savePrompts, 5);
    EXPECT_TRUE(engine.lines.empty());
    // Neither the rename prompt nor a file dialog opened.
    EXPECT_TRUE(prompts.calls.empty());

    savePromptPasses = true;
    EXPECT_TRUE(MvRunCloseActor(host));
    EXPECT_TRUE(MvRunExit(host));
    EXPECT_EQ(engine.lines, (Lines{"closeActor", "quit"}));
}

TEST_F(MainWindowCommandsTest, NewActorOffersTheNewActorsNameForTheRename)
{
    // An empty reply cancels the rename but not the command: newActor has already been sent by
    // then, so the result is still true.
    prompts.text.clear();
    EXPECT_TRUE(MvRunNewActor(state, host));
    EXPECT_EQ(engine.lines, (Lines{"newActor"}));
    EXPECT_EQ(prompts.calls, (Lines{"text Enter new actor name:"}));
    // The suggestion is the name reported by the host after newActor ran, not "Bob" from the state
    // taken earlier.
    EXPECT_EQ(prompts.defaults, (Lines{"NewActor"}));
}

TEST_F(MainWindowCommandsTest, ARecentFileThatLoadsNoActorLeavesTheList)
{
    // These paths are made to exist so that each is turned down for its own reason: one loads no
    // actor, one holds a quote and a semicolon, and one has the wrong extension.
    existing.insert({"/home/anim/damaged.movara", "/home/anim/a\";quit.movara", "/home/anim/notes.txt"});
    struct Case
    {
        const char* path;
        bool loaded;
        bool executed;
        bool remove;
        bool refusedAsGone;  // before the save prompt, which would release the open actor
    };
    // The damaged file is the one row that is both executed and removed: its command is sent, but
    // no actor is open afterwards. The rows refused as gone have loaded set to true, so their
    // removal cannot come from a failed load. An empty path is neither run nor removed.
    const Case cases[] = {
        {"/home/anim/Bob.movara", true, true, false, false},
        {"/home/anim/damaged.movara", false, true, true, false},
        {"/home/anim/gone.movara", true, false, true, true},
        {"/home/anim/notes.txt", true, false, true, true},
        // Refused, so it can never load.
        {"/home/anim/a\";quit.movara", false, false, true, false},
        {"", false, false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.path);
        engine.lines.clear();
        prompts.calls.clear();
        savePrompts = 0;
        // Read through host.isActorLoaded, which is how the outcome learns whether the load
        // worked.
        actorLoadedAfter = c.loaded;
        const MvRecentFileOutcome outcome = MvRunRecentFile(c.path, host);
        EXPECT_EQ(outcome.executed, c.executed);
        EXPECT_EQ(outcome.removeEntry, c.remove);
        EXPECT_EQ(engine.lines.size(), c.executed ? 1u : 0u);
        if (c.refusedAsGone)
        {
            // The user must not be asked to give up the open actor for a file that cannot be
            // loaded anyway.
            EXPECT_EQ(savePrompts, 0);
            ASSERT_EQ(prompts.calls.size(), 1u);
            EXPECT_EQ(prompts.calls[0].rfind("box Loading Failed|Loading failed: the selected file does not exist, or "
                                             "it does not have the .movara extension.|",
                                             0),
                      0u);
        }
    }
}

TEST_F(MainWindowCommandsTest, OutsideValuesThatCouldChangeTheCommandAreRefused)
{
    struct Case
    {
        const char* value;
        bool accepted;
    };
    // Values are pasted between quotes into a command line, so a quote would end the argument
    // early; a semicolon and a line break are refused as well. Bytes outside ASCII are fine, as
    // the UTF-8 row shows. Its literal is split before the "e" because that letter is a hex digit
    // and would otherwise be read as part of the \x9f escape.
    const Case cases[] = {
        {"/tmp/x\".movara", false},
        {"/tmp/x;quit.movara", false},
        {"/tmp/x\n.movara", false},
        {"/tmp/Gr\xc3\xbc\xc3\x9f" "e/\xe5\xa3\xb0.movara", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        prompts.text = c.value;
        prompts.texts = {c.value, "other"};
        engine.lines.clear();
        // Cleared for each value so that a message found below was written for this one.
        console.view.messages.clear();
        // The order matters: the checks on accepted values pick out the lines by index, 0 for open
        // and 6 for search and replace.
        const std::vector<std::function<bool()>> runs = {
            [&] { return MvRunOpenActor(state, host); },
            [&] { return MvRunSaveActorAs(state, host); },
            [&] { return MvRunRenameActor(state, host); },
            [&] { return MvRunExportAnimSet(state, host); },
            [&] { return MvRunChangeAudio(state, host); },
            [&] { return MvRunChangeAnalysisActor(state, host); },
            [&] { return MvRunGlobalSearchAndReplace(host); },
        };
        for (const auto& run : runs)
        {
            // Refilled before each run. Commands that ask one question leave "other" in the queue,
            // and without the refill the next command would get that in place of the value under
            // test.
            prompts.texts = {c.value, "other"};
            EXPECT_EQ(run(), c.accepted);
        }
        if (c.accepted)
        {
            // Seven commands, one line each: search and replace asks twice but still sends a
            // single line.
            ASSERT_EQ(engine.lines.size(), runs.size());
            EXPECT_EQ(engine.lines[0], std::string("loadActor -file \"") + c.value + "\"");
            EXPECT_EQ(engine.lines[6], std::string("rename -name \"") + c.value + "\" -to \"other\"");
        }
        else
        {
            EXPECT_TRUE(engine.lines.empty());
            // A refusal is reported in the console, so the user can see why nothing happened.
            EXPECT_FALSE(console.view.messages.empty());
        }
    }
}

TEST_F(MainWindowCommandsTest, AnimationCommandsNameTheSelectedGroupAndAnimation)
{
    prompts.text = "Alice";
    state.rangeStart = 0.5;
    state.rangeEnd = 2.25;
    EXPECT_TRUE(MvRunChangeAnalysisActor(state, host));
    EXPECT_TRUE(MvRunRemoveAudio(state, host));
    // The reply is changed between commands because text is used again until it is replaced.
    // Removing audio, run just before, needs a yes and no text.
    prompts.text = "/home/anim/audio/hi.wav";
    EXPECT_TRUE(MvRunChangeAudio(state, host));
    EXPECT_TRUE(MvRunAnalysisTake(state, host));
    // The range is written with six decimals, so 0.5 becomes 0.500000 and 2.25 becomes 2.250000.
    EXPECT_EQ(engine.lines,
              (Lines{"anim -changeanalysisactor -newanalysisactor \"Alice\" -group \"Default\" -name \"hello\"",
                     "anim -group \"Default\" -name \"hello\" -changeaudio -removeaudio",
                     "anim -group \"Default\" -name \"hello\" -changeaudio -newaudio \"/home/anim/audio/hi.wav\" "
                     "-tryupdateall",
                     "event -analysistake -group \"Default\" -anim \"hello\" -mintime 0.500000 -maxtime 2.250000"}));

    // Without audio data or an animation the audio commands do nothing.
    engine.lines.clear();
    prompts.calls.clear();
    // Each copy takes away one condition and keeps the rest, so the refusal can be traced to that
    // condition.
    MvMainWindowCommandState noAudio = state;
    noAudio.animHasAudioData = false;
    EXPECT_FALSE(MvRunChangeAudio(noAudio, host));
    EXPECT_FALSE(MvRunRemoveAudio(noAudio, host));
    MvMainWindowCommandState noAnim = state;
    noAnim.selectedAnim.clear();
    EXPECT_FALSE(MvRunAnalysisTake(noAnim, host));
    EXPECT_FALSE(MvRunChangeAnalysisActor(noAnim, host));
    EXPECT_TRUE(engine.lines.empty());
    // The checks come before the prompts: the user is not asked to confirm something that could
    // not be done.
    EXPECT_TRUE(prompts.calls.empty());
}

TEST_F(MainWindowCommandsTest, CommandsThatNeedAnActorDoNothingWithout)
{
    // The path, group and animation from SetUp stay filled in, so the flag alone has to stop these
    // commands.
    state.actorLoaded = false;
    const std::vector<std::function<bool()>> runs = {
        [&] { return MvRunSaveActor(state, host); },         [&] { return MvRunSaveActorAs(state, host); },
        [&] { return MvRunExportXmlActor(state, host); },    [&] { return MvRunRenameActor(state, host); },
        [&] { return MvRunExportTemplate(state, host); },    [&] { return MvRunSyncToTemplate(state, host); },
        [&] { return MvRunMountAnimSet(state, host); },      [&] { return MvRunUnmountAnimSet(state, host); },
        [&] { return MvRunImportAnimSet(state, host); },     [&] { return MvRunExportAnimSet(state, host); },
        [&] { return MvRunExportFbx(state, host, false); }, [&] { return MvRunChangeRenderAsset(state, host); },
    };
    for (const auto& run : runs)
        EXPECT_FALSE(run());
    EXPECT_TRUE(engine.lines.empty());
    // No box or file dialog may appear either, so the flag must be tested before anything is
    // asked.
    EXPECT_TRUE(prompts.calls.empty());
}

TEST_F(MainWindowCommandsTest, SimpleCommandsSendTheirWords)
{
    EXPECT_TRUE(MvRunUndo(host));
    EXPECT_TRUE(MvRunRedo(host));
    EXPECT_TRUE(MvRunAddViewport(host));
    EXPECT_EQ(engine.lines, (Lines{"undo", "redo", "ogre -addviewport"}));
}

TEST_F(MainWindowCommandsTest, FrameStepsLandOnTheNeighbouringFrame)
{
    struct Case
    {
        double rate;
        double time;
        bool forward;
        int frame;
    };
    // The position in frames is time times rate. At 24 fps, 1.01 s is frame 24.24, so back gives
    // 24 and forward 25. A time very close to a frame counts as that frame: 1.0005 s is 24.012 and
    // steps to 23 or 25, and at 25 fps 0.0395 s is 0.9875, taken as frame 1, and steps to 0 or 2.
    // Going back from frame 0 gives -1, so the result is not held at zero.
    const Case cases[] = {
        {24.0, 1.0, false, 23},  {24.0, 1.0, true, 25},   {24.0, 1.01, false, 24}, {24.0, 1.01, true, 25},
        // Within a thousandth of a frame counts as on it.
        {30.0, 0.0, false, -1},  {30.0, 0.0, true, 1},    {25.0, 0.0395, true, 2}, {25.0, 0.0395, false, 0},
        {24.0, 1.0005, true, 25}, {24.0, 1.0005, false, 23},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.rate) + " " + std::to_string(c.time) + (c.forward ? " fwd" : " back"));
        MvMainWindowCommandState s;
        // Without this flag the step is refused, as the state at the end of the test shows.
        s.animCurrent = true;
        s.frameRate = c.rate;
        s.currentTime = c.time;
        engine.lines.clear();
        EXPECT_TRUE(MvRunFrameStep(s, host, c.forward));
        EXPECT_EQ(engine.lines, (Lines{"currentTime -frame " + std::to_string(c.frame)}));
    }
    // Has a frame rate but no current animation, so the refusal is not due to the rate.
    MvMainWindowCommandState none;
    none.frameRate = 24.0;
    engine.lines.clear();
    EXPECT_FALSE(MvRunFrameStep(none, host, true));
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(MainWindowCommandsTest, GlobalSearchAndReplaceAsksTwiceAndWarnsWhenRefused)
{
    prompts.texts = {"jaw", "chin"};
    // The engine still records the line but reports failure. The command returns true all the
    // same, because it was sent; the failure reaches the user through a warning box.
    engine.succeed = false;
    EXPECT_TRUE(MvRunGlobalSearchAndReplace(host));
    EXPECT_EQ(engine.lines, (Lines{"rename -name \"jaw\" -to \"chin\""}));
    // In order: the confirmation, the two name prompts and the warning.
    ASSERT_EQ(prompts.calls.size(), 4u);
    EXPECT_EQ(prompts.calls[1], "text Enter the name you wish to search for:");
    EXPECT_EQ(prompts.calls[2], "text Enter the name you wish to replace it with:");
    EXPECT_EQ(prompts.calls[3].rfind("box Rename Failed|The requested name already exists", 0), 0u);

    // A cancelled second step issues nothing.
    engine.lines.clear();
    // The queued empty string is handed out as the second answer, which the command takes as a
    // cancel.
    prompts.texts = {"jaw", ""};
    EXPECT_FALSE(MvRunGlobalSearchAndReplace(host));
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(MainWindowCommandsTest, SyncToTemplateSendsAllOrTheChosenFlagsInListOrder)
{
    struct Case
    {
        std::vector<int> ticked;
        const char* line;
    };
    // Ticking all six parts sends the single flag -all in place of six separate ones. Otherwise
    // the flags follow the list and not the order of ticking: {3, 1} gives -mapping for part 1 and
    // then -cameras for part 3. With nothing ticked there is no command and the result is false.
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5}, "template -sync -file \"/t/x.mvt\" -all"},
        {{3, 1}, "template -sync -file \"/t/x.mvt\" -mapping -cameras"},
        {{5}, "template -sync -file \"/t/x.mvt\" -colormap"},
        {{}, nullptr},
    };
    for (const Case& c : cases)
    {
        engine.lines.clear();
        prompts.text = "/t/x.mvt";
        prompts.ticked = c.ticked;
        // The number of ticked parts is what the scripted toolkit returns from the multiple choice
        // prompt, so it has to agree with ticked.
        prompts.multipleResult = static_cast<int>(c.ticked.size());
        EXPECT_EQ(MvRunSyncToTemplate(state, host), c.line != nullptr);
        EXPECT_EQ(engine.lines, c.line ? Lines{c.line} : Lines{});
        // The six parts are offered all ticked.
        EXPECT_EQ(prompts.preselected, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
}

TEST_F(MainWindowCommandsTest, FbxExportAsksForASourceWhenItsFileIsGoneAndEndsInTheExportCommand)
{
    std::string stored;
    // Replaces the lookup from SetUp: face.fbx is the one file that exists, so the source
    // remembered in the state counts as gone.
    host.fileExists = [](const std::string& path) { return path == "/home/anim/face.fbx"; };
    host.setFbxSource = [&](const std::string& path) { stored = path; };
    state.fbxSource = "/home/anim/deleted.fbx";
    state.fbxFormat = 2;
    state.fbxKeyPrecision = 0.01;
    state.rangeStart = 0.0;
    state.rangeEnd = 1.5;
    // The first reply names the new source and the second the file to write; swapping them would
    // swap -infile and -outfile.
    prompts.texts = {"/home/anim/face.fbx", "/home/anim/out.fbx"};
    // The last argument controls -fullskeleton: true adds it to the line, while the run with false
    // below leaves it out altogether.
    EXPECT_TRUE(MvRunExportFbx(state, host, true));
    EXPECT_EQ(engine.lines,
              (Lines{"fbx -keyprecision \"0.010000\" -format \"2\" -starttime \"0.000000\" -endtime \"1.500000\" "
                     "-fullskeleton \"true\" -outfile \"/home/anim/out.fbx\" -infile \"/home/anim/face.fbx\" -group "
                     "\"Default\" -anim \"hello\""}));
    // The newly chosen source is handed to the host, so that it replaces the one whose file is
    // gone.
    EXPECT_EQ(stored, "/home/anim/face.fbx");
    ASSERT_EQ(prompts.calls.size(), 3u);
    EXPECT_EQ(prompts.calls[1], "file Select Source FBX file|17");
    EXPECT_EQ(prompts.calls[2], "file Export Animation to FBX|6");
    // The second file dialog is calls[2] but defaults[1], because the first call leaves no
    // default. The suggested name is built from the source just chosen, not from the deleted one.
    EXPECT_EQ(prompts.defaults[1], "/home/anim/actors/|/home/anim/face@Default_hello.fbx|FBX Files (*.fbx)|*.fbx");

    // A known source asks nothing first; the disabled exporter's failure
    // keeps the variable as it was.
    engine.lines.clear();
    prompts.calls.clear();
    stored.clear();
    engine.succeed = false;
    state.fbxSource = "/home/anim/face.fbx";
    prompts.texts = {"/home/anim/out.fbx"};
    EXPECT_TRUE(MvRunExportFbx(state, host, false));
    ASSERT_EQ(engine.lines.size(), 1u);
    EXPECT_EQ(engine.lines[0].find("-fullskeleton"), std::string::npos);
    // The full list is compared, so a question about the source or any other box before the export
    // dialog would fail here.
    EXPECT_EQ(prompts.calls, (Lines{"file Export Animation to FBX|6"}));
    EXPECT_TRUE(stored.empty());
}

// Only the last extension is cut, so "face.x.fbx" keeps its ".x" and the dot in the folder "/a.b"
// does no harm. A source without a dot adds nothing to the name, which then starts at "@".
TEST(MainWindowCommandsNames, FbxDefaultNameIsTheSourceWithGroupAndAnimation)
{
    EXPECT_EQ(MvFbxExportDefaultName("/a/face.fbx", "Default", "hello"), "/a/face@Default_hello.fbx");
    EXPECT_EQ(MvFbxExportDefaultName("/a.b/face.x.fbx", "G", "a"), "/a.b/face.x@G_a.fbx");
    EXPECT_EQ(MvFbxExportDefaultName("face", "G", "a"), "@G_a.fbx");
}

TEST_F(MainWindowCommandsTest, ReanalyzeNeedsTheAudioFileAndAYesAndDefaultsToUSEnglish)
{
    host.fileExists = [](const std::string& path) { return path == "/home/anim/hello.wav"; };
    MvReanalyzeInput input;
    input.audioPath = "/home/anim/gone.wav";
    input.analysisActor = "Alice";
    input.textEncodingHint = "UTF-8";
    MvCreateAnimOptions options;
    // The audio file is looked up before the question is asked, so this failure is told in the
    // console and no box appears.
    EXPECT_FALSE(MvPrepareReanalyze(state, input, host, options));
    EXPECT_TRUE(prompts.calls.empty());
    ASSERT_FALSE(console.view.messages.empty());
    EXPECT_NE(console.view.messages.back().text.find("No audio file to reanalyze, or the audio file could not be found."),
              std::string::npos);

    input.audioPath = "/home/anim/hello.wav";
    prompts.answer = MBR_No;
    EXPECT_FALSE(MvPrepareReanalyze(state, input, host, options));
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].rfind("box Reanalyze|Reanalyzing will overwrite changes to the animation.", 0), 0u);

    prompts.answer = MBR_Yes;
    ASSERT_TRUE(MvPrepareReanalyze(state, input, host, options));
    // Group and name come from the selection in the state, not from the input, which carries the
    // audio path, analysis actor, encoding hint and language.
    EXPECT_STREQ(options.group.GetData(), "Default");
    EXPECT_STREQ(options.name.GetData(), "hello");
    // The input's language has not been set at this point; "French" below shows that a given
    // language is passed on as it is.
    EXPECT_STREQ(options.language.GetData(), "USEnglish");
    EXPECT_STREQ(options.analysisActor.GetData(), "Alice");
    EXPECT_STREQ(options.textEncodingHint.GetData(), "UTF-8");
    // Edits are overwritten, which is what the box warned about, while curves owned by the user
    // are kept.
    EXPECT_TRUE(options.overwriteEdits);
    EXPECT_FALSE(options.skipIfMissingText);
    EXPECT_TRUE(options.keepUserCurves);
    EXPECT_FALSE(options.modifiedSourceFilesOnly);
    input.language = "French";
    ASSERT_TRUE(MvPrepareReanalyze(state, input, host, options));
    EXPECT_STREQ(options.language.GetData(), "French");

    // The audio file exists and the answer is still Yes, so the flag in the state is enough to
    // refuse.
    state.animHasAudioData = false;
    EXPECT_FALSE(MvPrepareReanalyze(state, input, host, options));
}

TEST_F(MainWindowCommandsTest, RenderAssetNeedsASavedActorAndGoesToTheSession)
{
    std::string asset;
    host.setRenderAssetName = [&](const std::string& name) { asset = name; };
    // An actor without a path has not been saved yet. The box is then the one call made, so the
    // name is not even asked for.
    state.actorPath.clear();
    prompts.text = "face_mesh";
    MvRunChangeRenderAsset(state, host);
    EXPECT_TRUE(asset.empty());
    ASSERT_EQ(prompts.calls.size(), 1u);
    EXPECT_EQ(prompts.calls[0].rfind("box Cannot change render asset|You must save your actor at least once", 0), 0u);

    state.actorPath = "/home/anim/Bob.movara";
    MvRunChangeRenderAsset(state, host);
    EXPECT_EQ(asset, "face_mesh");
    // The name goes to the host's callback and no console command is sent for it.
    EXPECT_TRUE(engine.lines.empty());
}

}  // namespace
