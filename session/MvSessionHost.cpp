#include "session/MvSessionHost.h"

#include "console/MvConsoleLog.h"
#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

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
    return buttons == MBB_OK ? MBA_OK : buttons == MBB_YesNo ? MBA_No : MBA_Cancel;
}

MV_NAMESPACE_END

MV_NAMESPACE_BEGIN

MvMessageBoxAnswer MvMessageBox(MvSessionHost& host, const MvString& text, const MvString& caption,
                                MvMessageBoxButtons buttons, MvMessageBoxIcon icon)
{
    if (host.HasMainWindow() && !host.IsUnattended() && !host.IsBatchAnalysisRunning())
        return host.ShowMessageBox(text, caption, buttons, icon);
    const MvSessionLevel level = icon == MBI_Exclamation ? CL_Warning : icon == MBI_Error ? CL_Error : CL_Info;
    host.Print(level, text);
    if (buttons == MBB_OK)
        return MBA_OK;
    const MvMessageBoxAnswer answer = buttons == MBB_YesNoCancel ? MBA_Cancel : MBA_No;
    MvString line("Question \"");
    line += caption;
    line += "\" answered ";
    line += answer == MBA_Cancel ? "Cancel" : "No";
    line += " without asking: no window to show it in.";
    host.Print(CL_Info, line);
    return answer;
}

MV_NAMESPACE_END
