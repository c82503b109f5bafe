/*
 * Turns the command's arguments into one of two session calls, AnalyzeFile for a single file or
 * AnalyzeDirectory for a folder, and maps the result to success or failure. Each call has its own
 * options struct, and a shared template fills the fields that both have. The syntax is not
 * constant: its language help is put together from what the session reports at that moment, which
 * is why it can be registered anew.
 */
#include "commands/MvAnalysisCommand.h"

#include "console/MvVM.h"
#include "session/MvCreateAnimOptions.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnalysisCommand, MvCommand, 0)

using namespace MvCommandHelpers;

namespace {

// The result of GetString is dropped, so callers cannot tell a missing argument from one given as
// an empty string.
MvString StringArg(const MvCommandArgList& args, const char* name)
{
    MvString value;
    args.GetString(MvString(name), value);
    return value;
}

bool FlagArg(const MvCommandArgList& args, const char* name) { return args.HasArg(MvString(name)); }

// The languages the running analysis offers: only those can analyse here.
MvString LanguageHelp()
{
    MvString text("specifies the language to use during analysis; ");
    MvArray<MvLanguageInfo> languages;
    // A failed query and an empty list get the same sentence, so the syntax can be built even
    // before any language is known.
    if (!MvSessionProxy::QueryLanguageInfo(languages) || languages.Length() == 0)
        return text + "no language can analyse here while the analysis is not running";
    text += languages.Length() == 1 ? "the language that can analyse here is " : "the languages that can analyse here are ";
    for (uint32_t i = 0; i < languages.Length(); ++i)
    {
        // No separator goes before the first name, " and " goes before the last and a comma before
        // the others. Three names read "A, B and C": i = 1 adds ", " and i = 2, where i + 1 equals
        // the length, adds " and ". Two names read "A and B".
        if (i > 0)
            text += i + 1 == languages.Length() ? " and " : ", ";
        text += languages[i].name;
        if (languages[i].isDefault)
            text += " (the default)";
    }
    return text;
}

// The deprecated spelling means exactly what the new one means.
bool OverwriteEdits(const MvCommandArgList& args) { return FlagArg(args, "-overwriteedits") || FlagArg(args, "-overwrite"); }

}  // namespace

// Set at construction, so it holds for both the file and the folder form.
MvAnalysisCommand::MvAnalysisCommand() { m_flushesUndo = true; }

// The help is plain text fixed when GetSyntax runs. A change in the available languages shows only
// after this has been called again.
void MvAnalysisCommand::RefreshSyntax() { MvVM::SetCommandSyntax(MvString("analyze"), GetSyntax()); }

MvCommandSyntax MvAnalysisCommand::GetSyntax()
{
    MvCommandSyntax syntax(MvString("Generates animations from audio files."));
    syntax.AddArg(Arg("-g", "-group", MvCommandArgString,
                      "specifies the group that the generated animation should be placed in (used only when analyzing "
                      "a single file with -audio)"));
    syntax.AddArg(Arg("-an", "-anim", MvCommandArgString,
                      "the name of the generated animation (by default the animation name is taken from the audio "
                      "file name); within a group, all animation names must be unique and as a result the command "
                      "will fail if an animation with the same name already exists unless -overwriteedits is "
                      "present"));
    syntax.AddArg(Arg("-au", "-audio", MvCommandArgString, "the full path to a single audio file to analyze"));
    syntax.AddArg(Arg("-dir", "-directory", MvCommandArgString,
                      "specifies an entire directory of audio files to analyze (the animation group name is "
                      "determined by the directory name); can be used with -recurse"));
    // The temporary string from LanguageHelp lives until the end of this statement, so its
    // characters stay valid while Arg and AddArg run.
    syntax.AddArg(Arg("-l", "-language", MvCommandArgString, LanguageHelp().GetData()));
    syntax.AddArg(Arg("-r", "-recurse", MvCommandArgFlag,
                      "recurses all sub-directories when analyzing a directory of audio files; used only in "
                      "conjunction with -directory"));
    syntax.AddArg(Arg("-o", "-overwrite", MvCommandArgFlag,
                      "DEPRECATED USE -overwriteedits INSTEAD: forces overwrites of manually edited animations",
                      true));
    syntax.AddArg(Arg("-ow", "-overwriteedits", MvCommandArgFlag, "forces overwrites of manually edited animations"));
    syntax.AddArg(Arg("-nt", "-notext", MvCommandArgFlag,
                      "forces audio files to be analyzed without text, even if text is available"));
    syntax.AddArg(Arg("-m", "-modifiedsourcefilesonly", MvCommandArgFlag,
                      "only analyzes files that are new or that have changed"));
    syntax.AddArg(Arg("-smt", "-skipifmissingtext", MvCommandArgFlag, "skips files that do not have a matching .txt file"));
    syntax.AddArg(Arg("-kuc", "-keepusercurves", MvCommandArgFlag,
                      "if the animation already exists and contains owned by user curves, those curves are restored "
                      "in the newly analyzed animation, even if they overwrite analysis curves; used only in "
                      "conjunction with -overwriteedits"));
    syntax.AddArg(Arg("-teh", "-textencodinghint", MvCommandArgString, "specifies the text encoding hint"));
    syntax.AddArg(Arg("-ie", "-ignoreerrors", MvCommandArgFlag,
                      "ignores errors from individual files during batch processing (only used in conjunction with "
                      "-directory)"));
    syntax.AddArg(Arg("-aa", "-analysisactor", MvCommandArgString,
                      "the name of the analysis actor to use (if not present the Default analysis actor is used)"));
    return syntax;
}

namespace {

// The options a single file and a folder share.
template <typename Options>
void ReadSharedOptions(const MvCommandArgList& args, Options& options)
{
    // Works on any struct with these seven field names. An option added here must exist in both
    // structs and then reaches both forms of the command; one that only a single form knows
    // belongs in that form's own reader.
    options.language = StringArg(args, "-language");
    options.analysisActor = StringArg(args, "-analysisactor");
    options.textEncodingHint = StringArg(args, "-textencodinghint");
    options.overwriteEdits = OverwriteEdits(args);
    options.modifiedSourceFilesOnly = FlagArg(args, "-modifiedsourcefilesonly");
    options.skipIfMissingText = FlagArg(args, "-skipifmissingtext");
    options.keepUserCurves = FlagArg(args, "-keepusercurves");
}

}  // namespace

// There is no field for -notext here: for a single file, Execute expresses it through the text
// argument of AnalyzeFile.
MvCreateAnimOptions MvAnalysisCommand::ReadFileOptions(const MvCommandArgList& args)
{
    MvCreateAnimOptions options;
    options.group = StringArg(args, "-group");
    options.name = StringArg(args, "-anim");
    ReadSharedOptions(args, options);
    return options;
}

MvAnalyzeDirectoryOptions MvAnalysisCommand::ReadDirectoryOptions(const MvCommandArgList& args)
{
    MvAnalyzeDirectoryOptions options;
    ReadSharedOptions(args, options);
    options.recurse = FlagArg(args, "-recurse");
    // Unlike the single file, the folder call takes no text argument, so -notext has to travel in
    // the options.
    options.noText = FlagArg(args, "-notext");
    options.ignoreErrors = FlagArg(args, "-ignoreerrors");
    return options;
}

MvCommandResult MvAnalysisCommand::Execute(const MvCommandArgList& args)
{
    MvString audio;
    MvString folder;
    const bool hasAudio = GetRequiredString(args, "-audio", audio);
    const bool hasFolder = GetRequiredString(args, "-directory", folder);
    // Equal values mean that neither source was given or that both were; each is refused before
    // the session is called.
    if (hasAudio == hasFolder)
        return Fail(MvString("Specify either -audio or -directory (exactly one of them)!"));
    if (hasAudio)
    {
        // With -notext an empty text is passed; otherwise the constant kMvUseTxtFile stands in the
        // place of the spoken text.
        const MvWString text = FlagArg(args, "-notext") ? MvWString() : MvWString(kMvUseTxtFile);
        const MvAnalyzeOutcome outcome = MvSessionProxy::AnalyzeFile(audio, text, ReadFileOptions(args));
        // The outcome's own conversion to bool decides, and no message is added here on failure.
        return outcome ? MvCommandResult::Success : MvCommandResult::Failure;
    }
    // The folder batch derives every group and name itself.
    if (args.HasArg(MvString("-group")) || args.HasArg(MvString("-anim")))
        Warn(MvString("-group and -anim are used only with -audio; ignored for -directory."));
    // The warning about -group and -anim does not stop the run, and ReadDirectoryOptions reads
    // neither of them.
    const MvBatchAnalysisSummary summary = MvSessionProxy::AnalyzeDirectory(folder, ReadDirectoryOptions(args));
    return summary ? MvCommandResult::Success : MvCommandResult::Failure;
}

MV_NAMESPACE_END
