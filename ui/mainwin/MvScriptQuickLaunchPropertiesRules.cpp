/*
 * Works out, from plain strings, what the properties dialog stores, shows and puts in its boxes.
 * Each function returns a fresh result and keeps no state, so the caller applies it to the
 * controls and the button itself.
 */
#include "ui/mainwin/MvScriptQuickLaunchPropertiesRules.h"

#include "session/MvCommandLineValue.h"

MV_NAMESPACE_BEGIN

MvQuickLaunchConfirmed MvConfirmQuickLaunchProperties(const std::string& oldCommand,
                                                      const MvQuickLaunchButtonValues& typed)
{
    MvQuickLaunchConfirmed result;
    result.stored = typed;
    // With old command A and tool tip A, typing command B stores B as the tool tip too; a
    // different, non-empty tool tip stays as typed.
    if (typed.toolTip.empty() || (!oldCommand.empty() && typed.toolTip == oldCommand))
        result.stored.toolTip = typed.command;
    result.windowToolTip = result.stored.toolTip;
    if (result.stored.iconPath.empty() && result.stored.toolTip.empty() && result.stored.command.empty())
        result.windowToolTip = kMvQuickLaunchHint;
    return result;
}

std::optional<std::string> MvLoadedQuickLaunchToolTip(const std::string& recordToolTip,
                                                      const std::string& recordCommand)
{
    if (!recordToolTip.empty())
        return recordToolTip;
    if (!recordCommand.empty())
        return recordCommand;
    return std::nullopt;
}

MvQuickLaunchBrowsedCommand MvBrowseQuickLaunchCommand(const std::string& chosenPath, const std::string& buttonCommand,
                                                       const std::string& buttonToolTip)
{
    MvQuickLaunchBrowsedCommand result;
    if (chosenPath.empty())
        return result;
    const MvString path(chosenPath.data(), static_cast<uint32_t>(chosenPath.size()));
    MvString line("exec -f");
    // On refusal accepted and command keep their defaults, so no half-built line can reach the
    // command box.
    if (!MvAppendQuotedValue(line, path))
    {
        result.refusal = "The script's path holds a double quote, a semicolon or a control character, which a "
                         "command line cannot carry: " +
                         std::string(MvPrintableCommandLineValue(path).GetData()) +
                         "\nPlease rename the script or choose another one.";
        return result;
    }
    result.accepted = true;
    result.command.assign(line.GetData(), line.Length());
    // For a button without a command the box is left alone; if it is empty at OK,
    // MvConfirmQuickLaunchProperties fills in the command.
    result.toolTipFollows = !buttonCommand.empty() && buttonToolTip == buttonCommand;
    return result;
}

MV_NAMESPACE_END
