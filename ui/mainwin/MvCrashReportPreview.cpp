/*
 * Puts the archive, the wizard picture and the troubleshooting link together into one modal
 * dialog.
 */
#include "ui/mainwin/MvCrashReportPreview.h"

#include "app/MvStudioApp.h"
#include "ui/mainwin/MvCrashReportArchive.h"
#include "ui/mainwin/MvCrashReportDialog.h"

MV_NAMESPACE_BEGIN

bool MvCrashReportPreview::Show(MvCrashReportArchive& report, uint64_t crashCounter, const std::string& savedPath)
{
    if (report.IsEmpty())
        return false;
    MvCrashReportDialog dialog(report, crashCounter, savedPath, MvStudioApp::GetBitmapPath("Wizard.bmp"),
                               MvGetCrashTroubleshootingUrl());
    // The caller still has to call Keep or Discard; nothing on disk changes here.
    return dialog.ShowModal() == MvCrashReportDialog::ID_SaveReport;
}

MV_NAMESPACE_END
