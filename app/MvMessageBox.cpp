#include "app/MvMessageBox.h"

#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

namespace {

bool IsQuestion(int32_t style)
{
    return (style & MBS_Yes) != 0 && (style & MBS_No) != 0;
}

void PrintUnshown(const std::string& message, int32_t style)
{
    const MvString text(message.data(), static_cast<uint32_t>(message.size()));
    if (style & MBS_IconExclamation)
        MvVM::PrintWarning(text, true);
    else if (style & MBS_IconError)
        MvVM::PrintError(text, true);
    else
        MvVM::PrintInfo(text, false);
}

}  // namespace

int32_t MvMessageBox(const std::string& message, const std::string& /*caption*/, int32_t style)
{
    // No window system is opened yet: every box takes its unattended road.
    PrintUnshown(message, style);
    if (IsQuestion(style))
        return (style & MBS_Cancel) ? MBR_Cancel : MBR_No;
    return MBR_NotShown;
}

MV_NAMESPACE_END
