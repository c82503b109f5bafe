#pragma once
// "analyze": creates animations of the loaded actor from speech audio, one
// file (-audio) or every audio file of a folder (-directory, optionally
// with its subfolders). Not undoable; flushes undo after a success.

#include "commands/MvCommandHelpers.h"

MV_NAMESPACE_BEGIN

struct MvAnalyzeDirectoryOptions;
struct MvCreateAnimOptions;

class MvAnalysisCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvAnalysisCommand)
    MV_COMMAND_FACTORY(MvAnalysisCommand)

public:
    MvAnalysisCommand();
    MvCommandResult Execute(const MvCommandArgList& args) override;
    // Registers the syntax again once the analysis runs: its help names
    // the languages that can analyse here.
    static void RefreshSyntax();

    // The requests as the arguments fill them (absent strings empty,
    // absent flags false).
    static MvCreateAnimOptions ReadFileOptions(const MvCommandArgList& args);
    static MvAnalyzeDirectoryOptions ReadDirectoryOptions(const MvCommandArgList& args);
};

MV_NAMESPACE_END
