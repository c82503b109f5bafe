/*
 * Builds the text of "event" console commands for one target animation. Each command starts from
 * Begin, which quotes the target's group and name, and then adds its own switches; if Begin
 * refuses a name, the result is an empty string. Callers therefore test for empty text, as
 * MvBracketEventCommands does when it filters a list before bracketing it.
 */
#include "ui/widgets/eventeditor/MvEventToolCommands.h"


#include "session/MvCommandLineValue.h"
#include "session/MvSessionText.h"

MV_NAMESPACE_BEGIN

namespace {

// "event -group "G" -anim "A"", or empty when a name is refused.
bool Begin(MvString& line, const MvEventTarget& target)
{
    // On refusal the line is left half built, so callers must drop it and not only skip the rest.
    line = MvString("event -group");
    if (!MvAppendQuotedValue(line, MvString(target.group.c_str())))
        return false;
    line += " -anim";
    return MvAppendQuotedValue(line, MvString(target.anim.c_str()));
}

std::string Text(const MvString& line)
{
    return std::string(line.GetData(), line.Length());
}

}  // namespace

std::string MvEventNumberText(float value)
{
    // The std::string is made before the temporary holding the characters is destroyed at the end
    // of this statement.
    return MvFloatText(value).GetData();
}

std::string MvEventIdList(const std::vector<int32_t>& ids)
{
    std::string list;
    // The separator goes before every id but the first: 3, 7 and 9 give "3|7|9", and an empty list
    // gives empty text.
    for (size_t i = 0; i < ids.size(); ++i)
        list += (i ? "|" : "") + std::to_string(ids[i]);
    return list;
}

std::string MvEventAddCommand(const MvEventTarget& target, const std::string& eventGroup,
                              const std::string& eventAnim, float currentTime, bool pickOne)
{
    MvString line;
    if (!Begin(line, target))
        return {};
    line += " -add -eventgroup";
    if (!MvAppendQuotedValue(line, MvString(eventGroup.c_str())))
        return {};
    line += " -eventanim";
    if (!MvAppendQuotedValue(line, MvString(eventAnim.c_str())))
        return {};
    // Both start bounds get the current time, so the new event starts with a range of no width.
    // Only numbers and fixed text follow, so nothing can be refused from here on.
    std::string text = Text(line) + " -minstart " + MvEventNumberText(currentTime) + " -maxstart " + MvEventNumberText(currentTime);
    if (pickOne)
        text += " -weight 1.0";
    return text;
}

std::string MvEventRemoveCommand(const MvEventTarget& target, int32_t id)
{
    MvString line;
    return Begin(line, target) ? Text(line) + " -remove -id " + std::to_string(id) : std::string();
}

std::string MvEventEditCommand(const MvEventTarget& target, int32_t id, const std::string& arguments)
{
    MvString line;
    // Begin runs first in the conditional, so Text sees a finished line. arguments are appended as
    // given and must begin with a space: id 5 with "-minstart" would otherwise read "-id
    // 5-minstart".
    return Begin(line, target) ? Text(line) + " -edit -id " + std::to_string(id) + arguments : std::string();
}

std::string MvEventGroupChildrenCommand(const MvEventTarget& target, bool group)
{
    MvString line;
    return Begin(line, target) ? Text(line) + (group ? " -groupchildren" : " -ungroupchildren") : std::string();
}

std::string MvEventBakeCommand(const MvEventTarget& target, const std::vector<int32_t>& ids)
{
    MvString line;
    // The list is quoted so that its "|" separators stay within a single value.
    return Begin(line, target) ? Text(line) + " -bake -ids \"" + MvEventIdList(ids) + "\"" : std::string();
}

std::string MvEventPartialTakeOfRangeCommand(const MvEventTarget& target, float minTime, float maxTime)
{
    MvString line;
    return Begin(line, target)
               ? Text(line) + " -partialtake -mintime " + MvEventNumberText(minTime) + " -maxtime " + MvEventNumberText(maxTime)
               : std::string();
}

std::string MvEventPartialTakeOfIdsCommand(const MvEventTarget& target, const std::vector<int32_t>& ids)
{
    MvString line;
    return Begin(line, target) ? Text(line) + " -partialtake -ids \"" + MvEventIdList(ids) + "\"" : std::string();
}

std::vector<std::string> MvBracketEventCommands(const std::vector<std::string>& commands)
{
    std::vector<std::string> lines;
    for (const std::string& command : commands)
        if (!command.empty())
            lines.push_back(command);
    // Counted after the empty lines are gone: two commands of which one was refused come back as a
    // single line without a bracket.
    if (lines.size() > 1)
    {
        lines.insert(lines.begin(), "batch");
        lines.push_back("execBatch -changedanimation");
    }
    return lines;
}

MV_NAMESPACE_END
