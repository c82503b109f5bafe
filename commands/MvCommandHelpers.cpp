#include "commands/MvCommandHelpers.h"

#include <cstring>

#include "console/MvVM.h"
#include "runtime/core/MvCheckedFolder.h"

MV_NAMESPACE_BEGIN

namespace MvCommandHelpers {

MvCommandArgDesc Arg(const char* shortName, const char* longName, MvCommandArgType type, const char* description,
                     bool hidden)
{
    return MvCommandArgDesc(MvString(shortName), MvString(longName), MvString(description), type, hidden);
}

MvCommandResult Fail(const MvString& text)
{
    MvVM::PrintError(text, true);
    return MvCommandResult::Failure;
}

void Warn(const MvString& text)
{
    MvVM::PrintWarning(text, true);
}

MvString WithSaveReason(const MvString& line, int systemError, const char* path)
{
    if (systemError == 0)
        return line;
    if (path)
        return line + " (" + MvSaveFailureReason(systemError, path).c_str() + ")";
    return line + " (" + std::strerror(systemError) + ")";
}

bool GetRequiredString(const MvCommandArgList& args, const char* name, MvString& value)
{
    return args.GetString(MvString(name), value) && !value.IsEmpty();
}

}  // namespace MvCommandHelpers

MV_NAMESPACE_END
