#pragma once
// "Movara Crash Reporter": the user adds an e-mail address and a
// description to a crash report kept on this computer. The dialog lists
// every file the report holds and where it is saved; nothing is sent.

#include <cstdint>
#include <string>

#include <wx/dialog.h>

#include "runtime/core/MvNamespace.h"

class wxTextCtrl;

MV_NAMESPACE_BEGIN

class MvCrashReportArchive;

class MvCrashReportDialog : public wxDialog
{
public:
    static constexpr int ID_SaveReport = 5100;

    // savedPath: where the report is kept when the user saves it;
    // troubleshootingUrl: the troubleshooting page, none when empty.
    MvCrashReportDialog(MvCrashReportArchive& report, uint64_t crashCounter, const std::string& savedPath,
                        const std::string& bitmapPath, const std::string& troubleshootingUrl);

    // Adds the notes built from the two fields to the report.
    bool TransferDataFromWindow() override;

    wxTextCtrl* GetEmailField() const { return m_email; }
    wxTextCtrl* GetDescriptionField() const { return m_description; }

private:
    MvCrashReportArchive& m_report;
    uint64_t m_crashCounter;
    wxTextCtrl* m_email = nullptr;
    wxTextCtrl* m_description = nullptr;
};

// The troubleshooting page with the runtime's version as "ver" (in
// double quotes); empty when the build names no documentation server.
std::string MvGetCrashTroubleshootingUrl();

MV_NAMESPACE_END
