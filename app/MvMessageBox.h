#pragma once
// The studio's message box. A box nobody can answer (command-line mode, a
// batch analysis, or g_unattended on) is not shown: its text goes to the
// console (a warning with the exclamation icon, an error with the error
// icon, both also in the status line; otherwise information) and the
// toolkit's OK id is returned. Without a window system to show one, a
// Yes/No question is logged the same way and answered No (Cancel when the
// box offers it), the answer that changes nothing.

#include <cstdint>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The toolkit's style bits and answers the studio uses.
enum MvMessageBoxStyle : int32_t
{
    MBS_Centre = 0x1,
    MBS_Yes = 0x2,
    MBS_OK = 0x4,
    MBS_No = 0x8,
    MBS_Cancel = 0x10,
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

int32_t MvMessageBox(const std::string& message, const std::string& caption, int32_t style);

MV_NAMESPACE_END
