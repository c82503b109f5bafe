/*
 * Implements the default message box by delegating its answer, ignoring the caption.
 */
#include "python/MvPythonHost.h"

MV_NAMESPACE_BEGIN

int32_t MvPythonHost::ShowMessageBox(const MvString& message, const MvString& /*caption*/, int32_t style)
{
    return MvAnswerUnshownMessageBox(message, style);
}

MV_NAMESPACE_END
