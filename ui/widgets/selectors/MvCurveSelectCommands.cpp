/*
 * Turns the selector's actions into command lines and runs them through the executor. The methods
 * that take several names build a line for each name first and hand the finished lines to
 * RunLines, so a name that cannot be written stops the action while nothing has run yet. Each
 * method returns false when it refuses the input or when a command it ran reports failure.
 */
#include "ui/widgets/selectors/MvCurveSelectCommands.h"

#include <algorithm>

#include "session/MvCommandExecutor.h"
#include "session/MvCommandLineValue.h"
#include "ui/widgets/selectors/MvAnimSelectCommands.h"

MV_NAMESPACE_BEGIN

namespace {

// Appends a blank and the quoted value; false for a value the line cannot hold.
bool AppendQuoted(std::string& line, const std::string& value)
{
    // MvString is built from a C string below and would end at the first NUL, so a longer value
    // would silently name another curve.
    if (value.find('\0') != std::string::npos)
        return false;
    MvString built;
    if (!MvAppendQuotedValue(built, MvString(value.c_str())))
        return false;
    line += built.GetData();
    return true;
}

}  // namespace

bool MvJoinCurveNames(const std::vector<std::string>& names, std::string& joined)
{
    std::string text;
    for (const std::string& name : names)
    {
        // A '|' inside a name would read as two names once joined.
        if (!MvIsSafeListItem(name))
            return false;
        if (!text.empty())
            text += '|';
        text += name;
    }
    // Written only after every name has passed, so a refused list leaves the caller's string
    // untouched.
    joined = text;
    return true;
}

MvCurveRenameCheck MvCheckCurveRename(const std::string& newName, const std::vector<std::string>& listed)
{
    if (newName.empty())
        return MvCurveRenameCheck::Nothing;
    // The match is exact, case included: with "Jaw" listed, "jaw" counts as Rename.
    if (std::find(listed.begin(), listed.end(), newName) != listed.end())
        return MvCurveRenameCheck::Duplicate;
    return MvCurveRenameCheck::Rename;
}

// Callers pass at least one line. One line runs alone and batchFlag is unused; two lines run as
// batch, line, line, execBatch with the flag.
bool MvCurveSelectCommands::RunLines(const std::vector<std::string>& lines, const char* batchFlag)
{
    const bool batched = lines.size() > 1;
    if (batched)
        m_commands.ExecuteCommand(MvString("batch"));
    bool ok = true;
    for (const std::string& line : lines)
        ok = m_commands.ExecuteCommand(MvString(line.c_str())) && ok;
    if (batched)
        ok = m_commands.ExecuteCommand(MvString((std::string("execBatch ") + batchFlag).c_str())) && ok;
    return ok;
}

// The fixed parts carry no trailing blank because AppendQuoted adds the one before each value.
// Remove gives, for a name n, curve -group "g" -anim "a" -remove -name "n".
bool MvCurveSelectCommands::RunPerName(const std::vector<std::string>& names, const char* before, const char* after,
                                       const char* batchFlag)
{
    if (names.empty())
        return false;
    std::vector<std::string> lines;
    for (const std::string& name : names)
    {
        std::string line = "curve";
        line += before;
        if (!AppendQuoted(line, m_group))
            return false;
        line += " -anim";
        if (!AppendQuoted(line, m_animation))
            return false;
        line += after;
        // The item check refuses names that SendSelection could not put into its '|' list either.
        if (!MvIsSafeListItem(name) || !AppendQuoted(line, name))
            return false;
        lines.push_back(line);
    }
    return RunLines(lines, batchFlag);
}

bool MvCurveSelectCommands::SendSelection(const std::vector<std::string>& names)
{
    // An empty selection is a command of its own, so clearing the list also clears the session's
    // selection.
    if (names.empty())
        return m_commands.ExecuteCommand(MvString("select -type \"curve\" -clear"));
    std::string joined;
    std::string line = "select -type \"curve\" -names";
    if (!MvJoinCurveNames(names, joined) || !AppendQuoted(line, joined))
        return false;
    return m_commands.ExecuteCommand(MvString(line.c_str()));
}

bool MvCurveSelectCommands::SetOwner(const std::vector<std::string>& names, MvCurveOwner owner)
{
    if (names.empty())
        return false;
    // The lines are collected before the first one runs, so a bad third name does not leave two
    // curves already edited.
    std::vector<std::string> lines;
    for (const std::string& name : names)
    {
        std::string line = "curve -edit -group";
        if (!AppendQuoted(line, m_group))
            return false;
        line += " -anim";
        if (!AppendQuoted(line, m_animation))
            return false;
        line += " -name";
        if (!MvIsSafeListItem(name) || !AppendQuoted(line, name))
            return false;
        line += owner == MvCurveOwner::Analysis ? " -owner \"analysis\"" : " -owner \"user\"";
        lines.push_back(line);
    }
    return RunLines(lines, "-editedcurves");
}

bool MvCurveSelectCommands::Add(const std::vector<std::string>& names)
{
    std::vector<std::string> lines;
    if (names.empty())
        return false;
    for (const std::string& name : names)
    {
        std::string line = "curve -group";
        if (!AppendQuoted(line, m_group))
            return false;
        line += " -anim";
        if (!AppendQuoted(line, m_animation))
            return false;
        line += " -add -name";
        if (!MvIsSafeListItem(name) || !AppendQuoted(line, name))
            return false;
        // Curves added by hand start out owned by the user.
        line += " -owner \"user\"";
        lines.push_back(line);
    }
    return RunLines(lines, "-addedcurves");
}

bool MvCurveSelectCommands::Rename(const std::string& name, const std::string& newName)
{
    std::string line = "curve -group";
    if (!AppendQuoted(line, m_group))
        return false;
    line += " -anim";
    if (!AppendQuoted(line, m_animation))
        return false;
    line += " -rename -name";
    if (!MvIsSafeListItem(name) || !AppendQuoted(line, name))
        return false;
    // The new name passes the same list item check as the old one; otherwise the renamed curve
    // could not be selected through SendSelection.
    line += " -newname";
    if (!MvIsSafeListItem(newName) || !AppendQuoted(line, newName))
        return false;
    return m_commands.ExecuteCommand(MvString(line.c_str()));
}

bool MvCurveSelectCommands::Remove(const std::vector<std::string>& names)
{
    return RunPerName(names, " -group", " -remove -name", "-removedcurves");
}

bool MvCurveSelectCommands::Copy()
{
    return m_commands.ExecuteCommand(MvString("curve -copy"));
}

bool MvCurveSelectCommands::Paste(bool haveCopiedCurves)
{
    // The test comes first, so without copied curves no command is sent and the result is false.
    return haveCopiedCurves && m_commands.ExecuteCommand(MvString("curve -paste"));
}

MV_NAMESPACE_END
