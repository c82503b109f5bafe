#pragma once
// The rules of a quick-launch button's properties, apart from any window:
// what a confirmed edit stores and shows, what a loaded record changes, and
// the command line a browsed script becomes. The command a user types is
// theirs and runs as typed; a browsed path is outside text and is carried
// in quotes only when the command line can hold it.

#include <optional>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

constexpr const char* kMvQuickLaunchHint = "Right click this button and select properties to configure.";

struct MvQuickLaunchButtonValues
{
    std::string iconPath;
    std::string toolTip;
    std::string command;

    bool operator==(const MvQuickLaunchButtonValues&) const = default;
};

struct MvQuickLaunchConfirmed
{
    MvQuickLaunchButtonValues stored;  // what the button keeps and the file records
    std::string windowToolTip;         // what the pointer shows
};

// OK in the properties dialog: the typed values, except that an empty tool
// tip, or one that was the button's old command, follows the new command;
// a button left with nothing shows the hint (and stores nothing).
MvQuickLaunchConfirmed MvConfirmQuickLaunchProperties(const std::string& oldCommand,
                                                      const MvQuickLaunchButtonValues& typed);

// The tool tip a loaded record gives its button: its own tool tip, else its
// command; none (the button keeps its own) when both are empty.
std::optional<std::string> MvLoadedQuickLaunchToolTip(const std::string& recordToolTip,
                                                      const std::string& recordCommand);

struct MvQuickLaunchBrowsedCommand
{
    bool accepted = false;       // the command box takes command
    std::string command;         // exec -f "<path>"
    bool toolTipFollows = false; // the tool tip box takes command too
    std::string refusal;         // why a chosen path was refused
};

// Browse for the command: nothing for a cancelled choice (an empty path);
// a path holding a double quote, ';' or a control character is refused.
// The tool tip follows when the button's stored tool tip is its command.
MvQuickLaunchBrowsedCommand MvBrowseQuickLaunchCommand(const std::string& chosenPath, const std::string& buttonCommand,
                                                       const std::string& buttonToolTip);

MV_NAMESPACE_END
