#pragma once
// The command lines of the curve selector, run through the command engine.
// Several edits, adds or removes of one action go in one batch closed with
// the flag that tells the views what changed; a single one runs alone.
// Names are quoted values and '|' list items: when any name of an action
// cannot be one, the whole action is refused before a line runs.

#include <string>
#include <vector>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvCommandExecutor;

enum class MvCurveOwner
{
    Analysis,
    User,
};

class MvCurveSelectCommands
{
public:
    // Group and animation of the curves the commands name.
    MvCurveSelectCommands(MvCommandExecutor& commands, std::string group, std::string animation)
        : m_commands(commands), m_group(std::move(group)), m_animation(std::move(animation))
    {
    }

    // select -type "curve" -names "a|b|c", or -clear for no names.
    bool SendSelection(const std::vector<std::string>& names);
    bool SetOwner(const std::vector<std::string>& names, MvCurveOwner owner);
    bool Add(const std::vector<std::string>& names);
    bool Rename(const std::string& name, const std::string& newName);
    bool Remove(const std::vector<std::string>& names);
    bool Copy();
    // Nothing runs without copied curves.
    bool Paste(bool haveCopiedCurves);

private:
    // One line per name from the three parts around the name.
    bool RunPerName(const std::vector<std::string>& names, const char* before, const char* after,
                    const char* batchFlag);
    bool RunLines(const std::vector<std::string>& lines, const char* batchFlag);

    MvCommandExecutor& m_commands;
    std::string m_group;
    std::string m_animation;
};

// The names joined with '|' and no separator after the last; false when a
// name is empty or holds '|'.
bool MvJoinCurveNames(const std::vector<std::string>& names, std::string& joined);

enum class MvCurveRenameCheck
{
    Nothing,    // an empty answer
    Duplicate,  // the list has a row of exactly that name
    Rename,
};
MvCurveRenameCheck MvCheckCurveRename(const std::string& newName, const std::vector<std::string>& listed);

inline constexpr const char* kMvDuplicateCurveMessage = "A curve of that name already exists in this animation";
inline constexpr const char* kMvDuplicateCurveCaption = "Duplicate Curve";

MV_NAMESPACE_END
