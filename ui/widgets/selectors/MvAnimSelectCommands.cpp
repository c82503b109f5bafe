/*
 * Builds the selector's command lines from names. Each name passes the list check and the quoting
 * before a line is handed out, and on false the caller's output stays as it was.
 */
#include "ui/widgets/selectors/MvAnimSelectCommands.h"

#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

namespace {

bool BuildWithName(const char* prefix, const std::string& name, MvString& line)
{
    if (!MvIsSafeListItem(name))
        return false;
    MvString built(prefix);
    if (!MvAppendQuotedValue(built, MvString(name.c_str())))
        return false;
    line = built;
    return true;
}

}  // namespace

bool MvIsSafeListItem(const std::string& name)
{
    // The NUL check works on the whole std::string, because the conversion through c_str() stops
    // at the first NUL and would let the rest of the name go unchecked.
    return !name.empty() && name.find('|') == std::string::npos && name.find('\0') == std::string::npos &&
           MvIsSafeCommandLineValue(MvString(name.c_str()));
}

bool MvBuildSelectAnimGroupCommand(const std::string& group, MvString& line)
{
    return BuildWithName("select -type \"animgroup\" -names", group, line);
}

bool MvBuildSelectAnimCommand(const std::string& animation, MvString& line)
{
    return BuildWithName("select -type \"anim\" -names", animation, line);
}

bool MvBuildRestoreSelectionCommands(const std::string& group, const std::string& animation,
                                     std::vector<MvString>& lines)
{
    MvString selectGroup;
    MvString selectAnim;
    if (!MvBuildSelectAnimGroupCommand(group, selectGroup) || !MvBuildSelectAnimCommand(animation, selectAnim))
        return false;
    // Filled only once both selects are built, so a refused animation name cannot leave a batch
    // that selects just the group.
    lines = {MvString("batch"), selectGroup, selectAnim, MvString("execBatch")};
    return true;
}

bool MvBuildCreateAnimGroupCommand(const std::string& group, MvString& line)
{
    return BuildWithName("animGroup -create -group", group, line);
}

MV_NAMESPACE_END
