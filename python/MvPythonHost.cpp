#include "python/MvPythonHost.h"

#include "console/MvVM.h"

MV_NAMESPACE_BEGIN

int32_t MvPythonHost::ShowMessageBox(const MvString& message, const MvString& /*caption*/, int32_t style)
{
    if (style & PBS_IconExclamation)
        MvVM::PrintWarning(message, true);
    else if (style & PBS_IconError)
        MvVM::PrintError(message, true);
    else
        MvVM::PrintInfo(message, false);
    if ((style & PBS_Yes) && (style & PBS_No))
        return (style & PBS_Cancel) ? PBA_Cancel : PBA_No;
    return PBA_NotShown;
}

MV_NAMESPACE_END
