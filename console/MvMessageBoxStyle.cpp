/*
 * Derives everything from the style bits: whether a box is a question, whether it is shown, its
 * log level and its default answer. MvAnswerUnshownMessageBox logs first, then returns that
 * answer.
 */
#include "console/MvMessageBoxStyle.h"

#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

bool MvIsQuestionStyle(int32_t style)
{
    // Both bits are needed: MBS_Yes alone leaves 0x2, not 0xA.
    return (style & MBS_YesNo) == MBS_YesNo;
}

bool MvIsMessageBoxShown(int32_t style, bool canShow, bool nobodyToAnswer)
{
    return canShow && (MvIsQuestionStyle(style) || !nobodyToAnswer);
}

MvConsoleLevel::Value MvMessageBoxLogLevel(int32_t style)
{
    if (style & MBS_IconExclamation)
        return MvConsoleLevel::Warning;
    if (style & MBS_IconError)
        return MvConsoleLevel::Error;
    return MvConsoleLevel::Info;
}

int32_t MvUnshownMessageBoxAnswer(int32_t style)
{
    if (!MvIsQuestionStyle(style))
        return MBR_NotShown;
    // Yes and No (0xA) answer 8; with Cancel added (0x1A) the answer is 16.
    return (style & MBS_Cancel) ? MBR_Cancel : MBR_No;
}

int32_t MvAnswerUnshownMessageBox(const MvString& message, int32_t style)
{
    switch (MvMessageBoxLogLevel(style))
    {
    case MvConsoleLevel::Warning: MvVM::PrintWarning(message, true); break;
    case MvConsoleLevel::Error: MvVM::PrintError(message, true); break;
    default: MvVM::PrintInfo(message, false); break;
    }
    return MvUnshownMessageBoxAnswer(style);
}

MV_NAMESPACE_END
