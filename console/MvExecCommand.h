#pragma once
// The console command "exec": runs a script file. A ".py" file (any case)
// runs in the embedded interpreter; any other file is a command script
// whose lines run one by one through MvVM::ExecuteCommand, stopping at the
// first that fails. A bare name is looked for in the working folder, the
// script folders and the loaded actor's folder.

#include <cstdint>

#include "console/MvCommand.h"
#include "console/MvCommandSyntax.h"
#include "runtime/core/MvArray.h"

MV_NAMESPACE_BEGIN

class MvExecCommand : public MvCommand
{
    MV_DECLARE_CLASS(MvExecCommand)

public:
    // Scripts that run scripts stop at this depth with an error.
    static constexpr uint32_t kMaxNesting = 64;

    MvExecCommand() = default;
    static MvCommandSyntax GetSyntax();
    static MvObject* Create() { return new MvExecCommand(); }

    // Success or Failure.
    MvCommandResult Execute(const MvCommandArgList& args) override;

    // Appends the command lines of a script text: commands end at a line
    // feed or ';' (and get a ';'), "//" starts a comment to the line end,
    // a '[' where a command would start begins a raw Python line that ends
    // at its line's last ']'. Leading blanks and tabs of a command go;
    // lines of one character or less are dropped.
    static bool SplitScript(const MvString& text, MvArray<MvString>& lines);

    // The script path the name stands for (see above); the name itself when
    // nothing is found or it has a folder part.
    static MvString ResolvePath(const MvString& name);

private:
    static MvCommandResult RunCommandScript(const MvString& path);
};

MV_NAMESPACE_END
