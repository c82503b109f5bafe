/*
 * Builds the dialog that asks the user for an e-mail address and a description and puts them into
 * the report as notes. The constructor lays out the picture, the texts, the two fields, the file
 * list and an optional link. Pressing the save button makes the toolkit call
 * TransferDataFromWindow, which hands the notes to the archive in memory, and then ends the modal
 * loop. Writing the zip is left to the caller, and closing the dialog any other way adds no notes.
 */
#include "ui/mainwin/MvCrashReportDialog.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/filename.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uri.h>

#include "app/MvStudioApp.h"
#include "runtime/core/MvVersion.h"
#include "ui/mainwin/MvCrashReportArchive.h"
#include "ui/mainwin/MvCrashReportNotes.h"

MV_NAMESPACE_BEGIN

namespace {

wxString FromUtf8(const std::string& text)
{
    return wxString::FromUTF8(text.c_str());
}

// The report's files, one a line: the name and, when it says more than
// the name, the description.
wxString FileList(const MvCrashReportArchive& report)
{
    wxString list;
    for (const MvCrashReportFile& file : report.GetFiles())
    {
        if (!list.empty())
            list += "\n";
        list += "    " + FromUtf8(file.name);
        // A description with a slash is taken for a path and left out: for a.log, "/tmp/a.log" is
        // dropped while "Program log" is shown in brackets.
        if (!file.description.empty() && file.description.find('/') == std::string::npos)
            list += " (" + FromUtf8(file.description) + ")";
    }
    // The notes are added only when the user saves, after this list is built, so their line is
    // written by hand.
    list += "\n    " + wxString(kMvCrashNotesFileName) + " (" + kMvCrashNotesDescription + ", from the fields above)";
    return list;
}

}  // namespace

std::string MvGetCrashTroubleshootingUrl()
{
    const std::string page = MvStudioApp::GetDocumentationUrl("Troubleshooting");
    if (page.empty())
        return std::string();
    // The quotes are part of the value and are percent-encoded below: version 1.0 ends up as
    // ver=%221.0%22.
    const std::string version = "\"" + std::string(MvSDKGetVersionString().GetData()) + "\"";
    // A page address that already has a query gets the version with an ampersand, otherwise with a
    // question mark.
    return page + (page.find('?') == std::string::npos ? "?" : "&") + "ver=" +
           wxURI(FromUtf8(version)).BuildURI().ToStdString(wxConvUTF8);
}

// The dialog keeps a reference to the report, which must outlive it. The controls are created as
// children of the dialog, which deletes them.
MvCrashReportDialog::MvCrashReportDialog(MvCrashReportArchive& report, uint64_t crashCounter,
                                         const std::string& savedPath, const std::string& bitmapPath,
                                         const std::string& troubleshootingUrl)
    : wxDialog(nullptr, wxID_ANY, "Movara Crash Reporter"), m_report(report), m_crashCounter(crashCounter)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // The picture is optional: with an empty path, a missing file or a failed load the text column
    // simply stands alone.
    if (!bitmapPath.empty() && wxFileName::FileExists(FromUtf8(bitmapPath)))
    {
        wxBitmap picture;
        if (picture.LoadFile(FromUtf8(bitmapPath), wxBITMAP_TYPE_BMP) && picture.IsOk())
            row->Add(new wxStaticBitmap(this, wxID_ANY, picture), 0, wxALL, 5);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    // Adds a paragraph to the column. The long texts carry their own line breaks, which keeps the
    // fitted dialog from growing as wide as a whole paragraph.
    const auto text = [&](const wxString& label) { column->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALL, 5); };
    text("Please take a moment to save this crash report. Sending it to Movara by hand will\n"
         "help make Movara a better product.");
    column->AddSpacer(10);
    text("While contact information is optional, it allows us to send you information about\n"
         "the problem and potential workarounds.");
    column->AddSpacer(10);
    auto* emailRow = new wxBoxSizer(wxHORIZONTAL);
    emailRow->Add(new wxStaticText(this, wxID_ANY, "Your Email:"), 0, wxALL | wxALIGN_CENTER_VERTICAL, 5);
    m_email = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(325, 20));
    emailRow->Add(m_email, 0, wxALL, 5);
    column->Add(emailRow);
    text("Please write a detailed description of the circumstances of the crash (what you\n"
         "were doing at the time of the crash and any other relevant details).");
    column->AddSpacer(10);
    auto* descriptionRow = new wxBoxSizer(wxHORIZONTAL);
    descriptionRow->Add(new wxStaticText(this, wxID_ANY, "Description:"), 0, wxALL, 5);
    m_description =
        new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(325, 100), wxTE_MULTILINE);
    descriptionRow->Add(m_description, 0, wxALL, 5);
    column->Add(descriptionRow);
    // Nothing is uploaded: the dialog says where the report stays and what
    // it holds, so the user knows what a copy sent by hand would show.
    text("The report is saved on this computer only; nothing is sent. Saved as:\n    " + FromUtf8(savedPath) +
         "\nIt holds:\n" + FileList(report));
    if (!troubleshootingUrl.empty())
    {
        text("It is possible that this is a known problem and a workaround is already available.\n"
             "Please check the troubleshooting guide by clicking the link below.");
        column->AddSpacer(6);
        // The address serves both as the visible label and as the target, so the user can read or
        // copy it.
        column->Add(new wxHyperlinkCtrl(this, wxID_ANY, FromUtf8(troubleshootingUrl), FromUtf8(troubleshootingUrl)),
                    0, wxALL, 5);
        column->AddSpacer(5);
    }
    row->Add(column, 1, wxEXPAND);
    top->Add(row, 1, wxEXPAND);
    top->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    // ID_SaveReport has the value of wxID_OK. The caller compares the modal result with it to
    // learn whether the user saved.
    auto* save = new wxButton(this, ID_SaveReport, "Save Report");
    save->SetDefault();
    buttons->Add(save, 0, wxALL, 5);
    top->Add(buttons, 0, wxALIGN_RIGHT);
    // The save button is the dialog's OK; the close box declines, and so
    // does Escape (without a cancel button the toolkit would give it to
    // the save button).
    SetAffirmativeId(ID_SaveReport);
    // With the affirmative id set, the save button validates, transfers the fields and closes with
    // that id. Closing by the box or Escape ends with another result and transfers nothing.
    SetEscapeId(wxID_NONE);
    // The hook sees a key before the focused control does, so Escape works while typing in a
    // field. Other keys must be skipped, or the text fields would receive no input.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        if (event.GetKeyCode() == WXK_ESCAPE)
            Close();
        else
            event.Skip();
    });
    // Fitting needs all the controls in place, and centring needs the fitted size.
    SetSizerAndFit(top);
    CentreOnScreen();
}

bool MvCrashReportDialog::TransferDataFromWindow()
{
    // AddText replaces a file of the same name, so a second transfer updates the notes instead of
    // adding another copy.
    m_report.AddText(kMvCrashNotesFileName,
                     MvMakeCrashReportNotes(m_crashCounter, m_email->GetValue().ToStdString(wxConvUTF8),
                                            m_description->GetValue().ToStdString(wxConvUTF8)),
                     kMvCrashNotesDescription);
    // False would keep the dialog open; empty fields are accepted, since the notes mark them as
    // not provided.
    return true;
}

MV_NAMESPACE_END
