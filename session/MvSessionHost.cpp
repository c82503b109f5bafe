/*
 * Gives the session host its headless defaults and decides whether a message box is shown or
 * answered on the spot. The workspace calls go to one installed MvSessionWorkspaces object, shared
 * through a file-level pointer. MvMessageBox is the entry point for questions: it either passes
 * them to the host's ShowMessageBox or logs the text and picks the answer itself.
 */
#include "session/MvSessionHost.h"

#include "console/MvConsoleLog.h"
#include "console/MvVM.h"
#include "session/MvSessionWorkspaces.h"

MV_NAMESPACE_BEGIN

namespace {

MvSessionWorkspaces* g_workspaces = nullptr;  // not owned

}  // namespace

// Null uninstalls. Since the pointer is not owned, the installer must clear it before the object
// is destroyed.
void MvSessionWorkspaces::Install(MvSessionWorkspaces* workspaces)
{
    g_workspaces = workspaces;
}

MvSessionWorkspaces* MvSessionWorkspaces::Get()
{
    return g_workspaces;
}

int32_t MvSessionHost::GetWorkspaceMode() const
{
    // Without workspaces the mode reads as WSM_Animate, and SetWorkspaceMode has no effect on it.
    return g_workspaces ? g_workspaces->GetMode() : WSM_Animate;
}

void MvSessionHost::SetWorkspaceMode(int32_t mode)
{
    if (g_workspaces)
        g_workspaces->SetMode(mode);
}

void MvSessionHost::ClearWorkspaces()
{
    if (g_workspaces)
        g_workspaces->Clear();
}

void MvSessionHost::ChangeWorkspaceNodeName(const MvString& oldName, const MvString& newName)
{
    if (g_workspaces)
        g_workspaces->ChangeNodeName(oldName, newName);
}

void MvSessionHost::Print(MvSessionLevel level, const MvString& text)
{
    MvConsolePrintText(level, text);
}

void MvSessionHost::PrintStatusError(const MvString& text)
{
    MvVM::PrintError(text, true);
}

MvMessageBoxAnswer MvSessionHost::ShowMessageBox(const MvString&, const MvString&, MvMessageBoxButtons buttons,
                                                 MvMessageBoxIcon)
{
    return buttons == MBB_OK ? MBA_OK : static_cast<MvMessageBoxAnswer>(MvUnshownMessageBoxAnswer(buttons));
}

MV_NAMESPACE_END

MV_NAMESPACE_BEGIN

MvMessageBoxAnswer MvMessageBox(MvSessionHost& host, const MvString& text, const MvString& caption,
                                MvMessageBoxButtons buttons, MvMessageBoxIcon icon)
{
    // Buttons and icon are separate bits of one style value, which the message-box rules take
    // whole.
    const int32_t style = static_cast<int32_t>(buttons) | static_cast<int32_t>(icon);
    const bool nobodyToAnswer = host.IsUnattended() || host.IsBatchAnalysisRunning();
    if (MvIsMessageBoxShown(style, host.HasMainWindow(), nobodyToAnswer))
        return host.ShowMessageBox(text, caption, buttons, icon);
    host.Print(MvMessageBoxLogLevel(style), text);
    const auto answer = static_cast<MvMessageBoxAnswer>(MvUnshownMessageBoxAnswer(style));
    // Plain messages stop here. A question also logs its answer: caption "Save" with Yes, No and
    // Cancel gives a line starting: Question "Save" answered Cancel.
    if (!MvIsQuestionStyle(style))
        return answer;
    MvString line("Question \"");
    line += caption;
    line += "\" answered ";
    line += answer == MBA_Cancel ? "Cancel" : "No";
    line += " without asking: no window to show it in.";
    host.Print(CL_Info, line);
    return answer;
}

MV_NAMESPACE_END
