/*
 * Turns the main window's menu choices into console command lines. A typical function checks the
 * state it was given, asks for a confirmation, name or path, builds a line with LineBuilder and
 * hands it to host.commands. The state is a snapshot, so whatever a command may have changed is
 * read back through the host's callbacks, as after newActor and loadActor. A true result means a
 * line was handed to the executor, not that it worked; LastCommandSucceeded is asked after the run
 * where that matters. The save prompt comes first for new, open, close and exit, and before the
 * load of a recent file.
 */
#include "ui/mainwin/MvMainWindowCommands.h"

#include <cmath>

#include "app/MvFileUtilities.h"
#include "app/MvMessageBox.h"
#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "runtime/core/MvFormat.h"
#include "runtime/core/MvNumeric.h"
#include "runtime/core/MvString.h"
#include "session/MvCommandExecutor.h"
#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace {

// Written without the dot: the filters and default names add their own, and the same text goes to
// MvHasExtension for recent files.
constexpr const char* kActorExtension = "movara";
constexpr const char* kAnimSetExtension = "animset";
// Starts with a bar because it is appended to a finished "label|pattern" pair: the actor filter
// becomes "Movara Actor (*.movara)|*.movara|All Files (*.*)|*".
constexpr const char* kAllFiles = "|All Files (*.*)|*";
constexpr const char* kFbxFilter = "FBX Files (*.fbx)|*.fbx";

// One command line: literal words and quoted values, one blank apart. A
// value that could change the command spoils the whole line.
class LineBuilder
{
public:
    explicit LineBuilder(const char* words) : m_line(words) {}
    // Appends the text unchecked, so it is meant for literals and formatted numbers; anything
    // typed, browsed or read from the session goes through Quoted.
    LineBuilder& Words(const char* words)
    {
        m_line += " ";
        m_line += words;
        return *this;
    }
    LineBuilder& Quoted(const std::string& value)
    {
        // After one refusal later values are skipped, so a line with several bad values prints one
        // error. The chain can still be written to its end, because Run checks the flag.
        if (m_refused)
            return *this;
        const MvString text(value.c_str());
        // No blank is added here as Words does; the separator and the quotes are left to
        // MvAppendQuotedValue.
        if (!MvAppendQuotedValue(m_line, text))
        {
            m_refused = true;
            MvVM::PrintError("Cannot put a value holding a double quote, a semicolon or a control character into a "
                             "command: " +
                                 MvPrintableCommandLineValue(text),
                             true);
        }
        return *this;
    }
    LineBuilder& Number(double value)
    {
        // The buffer may be local because Words copies its text into m_line before returning.
        char buffer[kMvFormatBufferSize];
        MvFormatFloat(buffer, value);
        return Words(buffer);
    }
    LineBuilder& QuotedNumber(double value)
    {
        // Same number text as Number, but sent as a quoted value; the FBX export line uses this
        // form, the analysis take the bare one.
        char buffer[kMvFormatBufferSize];
        MvFormatFloat(buffer, value);
        return Quoted(buffer);
    }
    // Runs the line unless a value was refused.
    bool Run(const MvMainWindowCommandHost& host) const
    {
        // A true result also tells the caller that host.commands is not null, which is why callers
        // may use host.commands directly after a successful Run.
        if (m_refused || !host.commands)
            return false;
        host.commands->ExecuteCommand(m_line);
        return true;
    }
    bool Succeeded(const MvMainWindowCommandHost& host) const
    {
        return Run(host) && host.commands->LastCommandSucceeded();
    }

private:
    MvString m_line;
    bool m_refused = false;
};

bool Confirm(const std::string& caption, const std::string& text)
{
    // Any answer other than Yes counts as a refusal, including one that comes from closing the
    // box.
    return MvMessageBox(text, caption, MBS_YesNo | MBS_IconQuestion) == MBR_Yes;
}

bool SavePromptPasses(const MvMainWindowCommandHost& host)
{
    // A host without a save prompt passes, so the command goes ahead without asking.
    return !host.promptToSaveChanges || host.promptToSaveChanges();
}

std::string OpenDialog(const std::string& title, const std::string& folder, const std::string& filter,
                       bool mustExist = false)
{
    // Callers treat an empty result as nothing chosen. With mustExist the dialog itself is told to
    // accept existing files only.
    return MvFileSelector(title, folder, "", "", filter, FSF_Open | (mustExist ? FSF_FileMustExist : 0));
}

std::string SaveDialog(const std::string& title, const std::string& folder, const std::string& name,
                       const std::string& extension, const std::string& filter)
{
    // The overwrite question belongs to the dialog, so the save and export commands don't ask it
    // again.
    return MvFileSelector(title, folder, name, extension, filter, FSF_Save | FSF_OverwritePrompt);
}

bool RunFileCommand(const char* words, const std::string& path, const MvMainWindowCommandHost& host)
{
    // An empty path is how a cancelled dialog arrives here. Stopping now keeps a command with an
    // empty file value from being run.
    if (path.empty())
        return false;
    return LineBuilder(words).Quoted(path).Run(host);
}

std::string FolderOf(const std::string& path)
{
    // Keeps the trailing slash: "sets/face.animset" gives "sets/". A path without '/' gives an
    // empty string.
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

bool FileExists(const MvMainWindowCommandHost& host, const std::string& path)
{
    // Without a fileExists callback every path counts as missing, so recent files, the FBX export
    // and the re-analysis all stop at this test.
    return !path.empty() && host.fileExists && host.fileExists(path);
}

bool AnimWithAudio(const MvMainWindowCommandState& state)
{
    // Shared precondition of the audio commands: changing the analysis actor, changing or removing
    // the audio, and reanalyzing.
    return state.actorLoaded && !state.selectedAnim.empty() && state.animHasAudioData;
}

std::string ChooseAnalysisActor(const MvMainWindowCommandState& state)
{
    return MvGetSingleChoice("Select the analysis actor:", "Change Analysis Actor", state.analysisActorNames);
}

}  // namespace

std::string MvActorFileFilter()
{
    return std::string("Movara Actor (*.") + kActorExtension + ")|*." + kActorExtension + kAllFiles;
}

std::string MvAnimSetFileFilter()
{
    return std::string("Movara Animation Set (*.") + kAnimSetExtension + ")|*." + kAnimSetExtension + kAllFiles;
}

std::string MvXmlActorFileFilter()
{
    return std::string("Movara XML Actor (*.xml)|*.xml") + kAllFiles;
}

std::string MvTemplateFileFilter()
{
    return std::string("Movara Template (*.mvt)|*.mvt") + kAllFiles;
}

bool MvRunNewActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    // The prompt must come before newActor, while the old actor's changes can still be saved. The
    // || also keeps the command from running when the prompt says stop.
    if (!SavePromptPasses(host) || !LineBuilder("newActor").Run(host))
        return false;
    // The rename prompt offers the new actor's own name.
    MvMainWindowCommandState renamed = state;
    // The copied state still describes the previous actor. The two fields refreshed here are the
    // ones MvRunRenameActor reads.
    renamed.actorLoaded = host.isActorLoaded && host.isActorLoaded();
    renamed.actorName = host.actorName ? host.actorName() : std::string();
    // The result is ignored on purpose: newActor has already run, so a cancelled rename still
    // counts as an executed command.
    MvRunRenameActor(renamed, host);
    return true;
}

bool MvRunOpenActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    // Asked before the file dialog, so a user who stops at the save prompt doesn't have to pick a
    // file first.
    if (!SavePromptPasses(host))
        return false;
    return RunFileCommand("loadActor -file", OpenDialog("Open Movara Actor", state.actorFolder, MvActorFileFilter()),
                          host);
}

// Checks the entry first, then asks to save, then loads. An empty path or a stopped save prompt
// leaves both flags false, so the entry stays in the list; a missing file or a wrong extension
// removes it without touching the open actor.
MvRecentFileOutcome MvRunRecentFile(const std::string& path, const MvMainWindowCommandHost& host)
{
    MvRecentFileOutcome outcome;
    if (path.empty())
        return outcome;
    // The load would release the open actor before it found the file gone.
    if (!FileExists(host, path) || !MvHasExtension(path, kActorExtension))
    {
        const char* text =
            "Loading failed: the selected file does not exist, or it does not have the .movara extension.";
        MvConsoleWarn("%s", text);
        MvMessageBox(text, "Loading Failed", MBS_OK);
        outcome.removeEntry = true;
        return outcome;
    }
    if (!SavePromptPasses(host))
        return outcome;
    outcome.executed = RunFileCommand("loadActor -file", path, host);
    // The executor's success flag isn't used: the entry stays only if an actor is loaded after the
    // command. Without an isActorLoaded callback the entry is reported for removal.
    outcome.removeEntry = !host.isActorLoaded || !host.isActorLoaded();
    return outcome;
}

bool MvRunCloseActor(const MvMainWindowCommandHost& host)
{
    return SavePromptPasses(host) && LineBuilder("closeActor").Run(host);
}

bool MvRunSaveActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    // An actor that was never saved has no path and falls through to Save As, which also turns
    // away the case of no actor at all.
    if (state.actorLoaded && !state.actorPath.empty())
        return RunFileCommand("saveActor -file", state.actorPath, host);
    return MvRunSaveActorAs(state, host);
}

bool MvRunSaveActorAs(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded)
        return false;
    // The proposed name is the actor's name plus the extension, so an actor called "Hero" is
    // offered as "Hero.movara" in the actor folder.
    return RunFileCommand("saveActor -file",
                          SaveDialog("Save Movara Actor As", state.actorFolder,
                                     state.actorName + "." + kActorExtension, kActorExtension, MvActorFileFilter()),
                          host);
}

bool MvRunImportXmlActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    // The confirmation stands before the file dialog, so No ends the command without a second
    // window.
    if (!Confirm("Import from XML?", "Importing a Movara Actor from XML is not undoable. Continue?"))
        return false;
    return RunFileCommand("actorxml -import -file",
                          OpenDialog("Import Movara Actor from XML", state.importFolder, MvXmlActorFileFilter()), host);
}

bool MvRunExportXmlActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded)
        return false;
    return RunFileCommand("actorxml -file",
                          SaveDialog("Export Movara Actor to XML", state.actorFolder, state.actorName + ".xml", "xml",
                                     MvXmlActorFileFilter()),
                          host);
}

std::string MvFbxExportDefaultName(const std::string& source, const std::string& group, const std::string& anim)
{
    const size_t dot = source.find_last_of('.');
    const std::string prefix = dot == std::string::npos ? std::string() : source.substr(0, dot);
    return prefix + "@" + group + "_" + anim + ".fbx";
}

// Needs a source file as well as a target. The remembered source is used if it still exists;
// otherwise the user is told and asked for one. Cancelling either dialog ends the export before a
// line is built.
bool MvRunExportFbx(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host, bool fullSkeleton)
{
    if (!state.actorLoaded || state.selectedAnim.empty())
        return false;
    std::string source = state.fbxSource;
    if (!FileExists(host, source))
    {
        MvMessageBox("No source FBX file is associated with this actor.  You will be prompted to select a source FBX "
                     "file prior to exporting the animation.",
                     "No source FBX File", MBS_OK);
        source = OpenDialog("Select Source FBX file", state.actorFolder, kFbxFilter, true);
    }
    // Tested again because the source may come from the dialog: this catches a cancel, which
    // leaves it empty, as well as a file that isn't there.
    if (!FileExists(host, source))
        return false;
    const std::string target =
        SaveDialog("Export Animation to FBX", state.actorFolder,
                   MvFbxExportDefaultName(source, state.selectedGroup, state.selectedAnim), "fbx", kFbxFilter);
    if (target.empty())
        return false;
    // There is no integer method on LineBuilder, so the format is turned into text here and then
    // quoted like the other values.
    char format[kMvFormatBufferSize];
    MvFormatInt(format, state.fbxFormat);
    LineBuilder line("fbx -keyprecision");
    line.QuotedNumber(state.fbxKeyPrecision).Words("-format").Quoted(format);
    line.Words("-starttime").QuotedNumber(state.rangeStart).Words("-endtime").QuotedNumber(state.rangeEnd);
    // The flag is added only for the full skeleton; the bones-only export leaves it out instead of
    // sending "false".
    if (fullSkeleton)
        line.Words("-fullskeleton").Quoted("true");
    line.Words("-outfile").Quoted(target).Words("-infile").Quoted(source);
    line.Words("-group").Quoted(state.selectedGroup).Words("-anim").Quoted(state.selectedAnim);
    if (!line.Run(host))
        return false;
    // The source is remembered only after a successful export, so a file that failed to export
    // doesn't replace the stored one. Run has already shown that host.commands is set.
    if (host.commands->LastCommandSucceeded() && host.setFbxSource)
        host.setFbxSource(source);
    return true;
}

bool MvRunExit(const MvMainWindowCommandHost& host)
{
    return SavePromptPasses(host) && LineBuilder("quit").Run(host);
}

// Takes one confirmation and two names, and an empty answer to either name ends it. An empty
// replacement therefore can't be used to erase a name.
bool MvRunGlobalSearchAndReplace(const MvMainWindowCommandHost& host)
{
    if (!Confirm("Search and Replace?", "Globally searching and replacing a Movara name is not undoable. Continue?"))
        return false;
    const std::string from =
        MvGetTextFromUser("Enter the name you wish to search for:", "Global Search And Replace Name Step 1", "");
    if (from.empty())
        return false;
    const std::string to =
        MvGetTextFromUser("Enter the name you wish to replace it with:", "Global Search And Replace Name Step 2", "");
    if (to.empty())
        return false;
    LineBuilder line("rename -name");
    line.Quoted(from).Words("-to").Quoted(to);
    if (!line.Run(host))
        return false;
    // The box explains a rename that ran and failed. The function still returns true then, because
    // the line was executed.
    if (!host.commands->LastCommandSucceeded())
        MvMessageBox("The requested name already exists in the name table, the original name did not exist, or the "
                     "operation was refused (e.g. trying to rename a class name or link function name).",
                     "Rename Failed", MBS_OK | MBS_IconExclamation);
    return true;
}

bool MvRunUndo(const MvMainWindowCommandHost& host)
{
    return LineBuilder("undo").Run(host);
}

bool MvRunRedo(const MvMainWindowCommandHost& host)
{
    return LineBuilder("redo").Run(host);
}

bool MvRunAddViewport(const MvMainWindowCommandHost& host)
{
    return LineBuilder("ogre -addviewport").Run(host);
}

// Steps to the next whole frame, or one further when the time already lies on a frame. At 10
// frames a second, time 0.25 is frame 2.5: forward gives 3, back gives 2. From time 0.3, which is
// frame 3, forward gives 4 and back gives 2. The frame argument is left alone when the result is
// false.
bool MvFrameStepTarget(const MvMainWindowCommandState& state, bool forward, int& frame)
{
    // Written as a negated "greater than" so that a NaN rate is refused along with zero and
    // negative ones; the division below needs a positive rate.
    if (!state.animCurrent || !(state.frameRate > 0.0))
        return false;
    const double d = 1.0 / state.frameRate;
    const double t = state.currentTime;
    const double x = forward ? std::ceil(t / d) : std::floor(t / d);
    frame = static_cast<int>(std::lround(x));
    // The comparison absorbs rounding in t / d. For 0.3 at 10 frames a second the quotient falls
    // just below 3, so ceil gives 3, the frame already shown; without the extra step, forward
    // would stay where it is.
    if (MvRealNearlyEquals(static_cast<float>(d * x), static_cast<float>(t)))
        frame += forward ? 1 : -1;
    return true;
}

bool MvRunFrameStep(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host, bool forward)
{
    int frame = 0;
    if (!MvFrameStepTarget(state, forward, frame))
        return false;
    char text[kMvFormatBufferSize];
    MvFormatInt(text, frame);
    return LineBuilder("currentTime -frame").Words(text).Run(host);
}

bool MvRunRenameActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded)
        return false;
    const std::string name = MvGetTextFromUser("Enter new actor name:", "Rename Actor", state.actorName);
    if (name.empty())
        return false;
    return LineBuilder("renameActor -name").Quoted(name).Run(host);
}

// Sends the visible time range with the selected animation, so the range on screen decides what
// part the event command is given.
bool MvRunAnalysisTake(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded || state.selectedAnim.empty())
        return false;
    LineBuilder line("event -analysistake -group");
    line.Quoted(state.selectedGroup).Words("-anim").Quoted(state.selectedAnim);
    line.Words("-mintime").Number(state.rangeStart).Words("-maxtime").Number(state.rangeEnd);
    return line.Run(host);
}

bool MvRunExportTemplate(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded)
        return false;
    return RunFileCommand("template -export -file",
                          SaveDialog("Export Movara Template", state.templatesFolder, state.actorName + ".mvt", "mvt",
                                     MvTemplateFileFilter()),
                          host);
}

bool MvRunSyncToTemplate(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded || !Confirm("Sync?", "Syncing to a Movara Template is not undoable. Continue?"))
        return false;
    const std::string path = OpenDialog("Open Movara Template", state.templatesFolder, MvTemplateFileFilter());
    if (path.empty())
        return false;
    // Each row ties the label shown in the dialog to its command flag. The labels come back as the
    // answer and are compared as text, so both uses must keep reading them from this table.
    static const std::vector<std::pair<std::string, const char*>> items = {
        {"Face Graph", "-facegraph"}, {"Mapping", "-mapping"},     {"Node Groups", "-nodegroups"},
        {"Cameras", "-cameras"},      {"Workspaces", "-workspaces"}, {"Color Map", "-colormap"}};
    std::vector<std::string> names;
    // Holds the indices 0 to 5, one for each name, as the dialog's initial selection.
    std::vector<int> every;
    for (const auto& item : items)
    {
        every.push_back(static_cast<int>(names.size()));
        names.push_back(item.first);
    }
    // Every part is offered ticked: a sync usually takes all of them.
    const std::vector<std::string> chosen =
        MvGetMultipleChoices("Highlight the items to which to synch.", "Choose items to synch", names, every);
    if (chosen.empty())
        return false;
    LineBuilder line("template -sync -file");
    line.Quoted(path);
    // A full selection is sent as the single flag "-all". A smaller one is sent flag by flag in
    // table order, whatever order the dialog returned: Cameras and Mapping become "-mapping
    // -cameras".
    if (chosen.size() == items.size())
        line.Words("-all");
    else
        for (const auto& item : items)
            for (const std::string& name : chosen)
                if (name == item.first)
                    line.Words(item.second);
    return line.Run(host);
}

bool MvRunMountAnimSet(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded || !Confirm("Mount?", "Mounting an animation set is not undoable. Continue?"))
        return false;
    return RunFileCommand("animSet -mount",
                          OpenDialog("Mount Movara Animation Set", state.animsetFolder, MvAnimSetFileFilter()), host);
}

// No file is asked for: the set to unmount is named by the currently selected group.
bool MvRunUnmountAnimSet(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded || !Confirm("Unmount?", "Unmounting an animation set is not undoable. Continue?"))
        return false;
    return LineBuilder("animSet -unmount").Quoted(state.selectedGroup).Run(host);
}

bool MvRunImportAnimSet(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded || !Confirm("Import?", "Importing an animation set is not undoable. Continue?"))
        return false;
    return RunFileCommand("animSet -import",
                          OpenDialog("Import Movara Animation Set", state.animsetFolder, MvAnimSetFileFilter()), host);
}

bool MvRunExportAnimSet(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded || !Confirm("Export?", "Exporting an animation set is not undoable. Continue?"))
        return false;
    const std::string path = SaveDialog("Export Movara Animation Set", state.animsetFolder, "", kAnimSetExtension,
                                        MvAnimSetFileFilter());
    if (path.empty())
        return false;
    LineBuilder line("animSet -export");
    line.Quoted(state.selectedGroup).Words("-to").Quoted(path);
    if (!line.Run(host))
        return false;
    // The folder is handed to the host only after a successful export, in the form FolderOf gives,
    // with its trailing slash.
    if (host.commands->LastCommandSucceeded() && host.setAnimsetFolder)
        host.setAnimsetFolder(FolderOf(path));
    return true;
}

bool MvRunChangeRenderAsset(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded)
        return false;
    // An empty path means the actor has never been saved; the box says so and no name is asked
    // for.
    if (state.actorPath.empty())
    {
        MvMessageBox("You must save your actor at least once before you are allowed to change the render asset.",
                     "Cannot change render asset", MBS_OK | MBS_IconError);
        return false;
    }
    const std::string name =
        MvGetTextFromUser("Enter new render asset name:", "Change Actor Render Asset", state.renderAssetName);
    if (name.empty() || !host.setRenderAssetName)
        return false;
    host.setRenderAssetName(name);
    // False even when the name was changed: the result reports executed command lines, and this
    // change goes through the host callback instead.
    return false;
}

// Sets the default through the host and runs no command line, so it returns false on every path.
// Unlike MvRunChangeAnalysisActor it needs a loaded actor but no selected animation.
bool MvRunChangeDefaultAnalysisActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!state.actorLoaded)
        return false;
    const std::string name = ChooseAnalysisActor(state);
    if (!name.empty() && host.setDefaultAnalysisActor)
        host.setDefaultAnalysisActor(name);
    return false;
}

bool MvRunChangeAnalysisActor(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!AnimWithAudio(state))
        return false;
    const std::string name = ChooseAnalysisActor(state);
    if (name.empty())
        return false;
    LineBuilder line("anim -changeanalysisactor -newanalysisactor");
    line.Quoted(name).Words("-group").Quoted(state.selectedGroup).Words("-name").Quoted(state.selectedAnim);
    return line.Run(host);
}

bool MvRunChangeAudio(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    if (!AnimWithAudio(state))
        return false;
    const std::string path = MvSelectAudioFile();
    if (path.empty())
        return false;
    LineBuilder line("anim -group");
    line.Quoted(state.selectedGroup).Words("-name").Quoted(state.selectedAnim);
    // The path must directly follow "-newaudio", whose value it is; "-tryupdateall" comes after it
    // as a flag of its own.
    line.Words("-changeaudio -newaudio").Quoted(path).Words("-tryupdateall");
    return line.Run(host);
}

bool MvRunRemoveAudio(const MvMainWindowCommandState& state, const MvMainWindowCommandHost& host)
{
    // Asks through MvMessageBox directly because Confirm would add the question icon; the rule
    // that only Yes continues is the same.
    if (!AnimWithAudio(state) || MvMessageBox("This will remove the audio from the current animation. Continue?",
                                              "Confirm Remove Audio", MBS_YesNo) != MBR_Yes)
        return false;
    LineBuilder line("anim -group");
    line.Quoted(state.selectedGroup).Words("-name").Quoted(state.selectedAnim).Words("-changeaudio -removeaudio");
    return line.Run(host);
}

// Fills in a request and runs no command; starting the analysis is left to the caller. The options
// argument is written only after all checks and the confirmation have passed, so on false it keeps
// its old contents.
bool MvPrepareReanalyze(const MvMainWindowCommandState& state, const MvReanalyzeInput& input,
                        const MvMainWindowCommandHost& host, MvCreateAnimOptions& options)
{
    if (!AnimWithAudio(state))
        return false;
    // The path is only tested here and isn't copied into the options.
    if (!FileExists(host, input.audioPath))
    {
        MvConsoleWarn("No audio file to reanalyze, or the audio file could not be found.");
        return false;
    }
    if (!Confirm("Reanalyze", "Reanalyzing will overwrite changes to the animation. This is not undoable. Continue?"))
        return false;
    // Starts from defaults so that nothing left in the caller's object from an earlier request
    // gets into this one.
    options = MvCreateAnimOptions();
    options.group = MvString(state.selectedGroup.c_str());
    options.name = MvString(state.selectedAnim.c_str());
    options.language = MvString(input.language.empty() ? "USEnglish" : input.language.c_str());
    options.analysisActor = MvString(input.analysisActor.c_str());
    options.textEncodingHint = MvString(input.textEncodingHint.c_str());
    // Overwriting edits is what the user has just agreed to, while curves marked as the user's are
    // asked to be kept.
    options.overwriteEdits = true;
    options.skipIfMissingText = false;
    options.keepUserCurves = true;
    return true;
}

MV_NAMESPACE_END
