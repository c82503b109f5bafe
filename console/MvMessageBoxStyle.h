#pragma once
// The one message-box contract of the studio, below its users (the
// session, Python and the application): the GUI toolkit's style bits and
// answer codes, and the rule for a box nobody can answer. Such a box is not
// shown unless it asks Yes and No (questions are always shown where a
// window can show them); its text is logged by icon (exclamation: a
// warning, error icon: an error, both also in the status line; otherwise
// information) and it takes the default answer.

#include <cstdint>

#include "console/MvConsoleLog.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

enum MvMessageBoxStyle : int32_t
{
    MBS_Centre = 0x1,
    MBS_Yes = 0x2,
    MBS_OK = 0x4,
    MBS_No = 0x8,
    MBS_Cancel = 0x10,
    MBS_YesNo = MBS_Yes | MBS_No,
    MBS_IconExclamation = 0x100,
    MBS_IconError = 0x200,
    MBS_IconQuestion = 0x400,
    MBS_IconInformation = 0x800
};

enum MvMessageBoxResult : int32_t
{
    MBR_Yes = 2,
    MBR_OK = 4,
    MBR_No = 8,
    MBR_Cancel = 16,
    MBR_NotShown = 5100  // the toolkit's OK id
};

// Both Yes and No.
bool MvIsQuestionStyle(int32_t style);
// Shown when a window can show it and someone can answer, or it is a
// question.
bool MvIsMessageBoxShown(int32_t style, bool canShow, bool nobodyToAnswer);
// The level an unshown box's text is logged at (the exclamation test comes
// first).
MvConsoleLevel::Value MvMessageBoxLogLevel(int32_t style);
// The answer of a box that was not shown: MBR_NotShown for a message; for a
// question (no window to ask it in) No, or Cancel when it offers one.
int32_t MvUnshownMessageBoxAnswer(int32_t style);
// Logs the text through the command engine by icon (warning and error also
// in the status line) and gives the default answer.
int32_t MvAnswerUnshownMessageBox(const MvString& message, int32_t style);

MV_NAMESPACE_END
