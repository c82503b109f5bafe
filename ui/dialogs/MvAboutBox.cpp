/*
 * Builds a modal dialog from prepared texts, with an optional picture on the left and a column of
 * text on the right. All the work happens in the constructor: the texts are fetched once, the
 * controls go into nested sizers, and the window is then fitted and centred. The dialog owns the
 * controls and, through the main sizer, the layout, so nothing is deleted by hand.
 */
#include "ui/dialogs/MvAboutBox.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/hyperlink.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/MvFileUtilities.h"
#include "app/MvStudioApp.h"
#include "ui/dialogs/MvAboutBoxText.h"
#include "ui/dialogs/MvDialogText.h"

MV_NAMESPACE_BEGIN

MvAboutBox::MvAboutBox(wxWindow* parent)
{
    const MvAboutBoxText text = MvGetAboutBoxText();
    // Set before Create so that the window has it from the start: command events from the controls
    // stop at this dialog and do not travel on to the parent.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    Create(parent, wxID_ANY, MvToDialogText(text.caption), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE);

    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    const std::string picture = MvStudioApp::GetBitmapPath("About.bmp");
    // Without a readable picture nothing is added to the row, and the text column takes the full
    // width.
    if (MvFileExists(picture))
    {
        wxBitmap bitmap;
        if (bitmap.LoadFile(MvToDialogText(picture), wxBITMAP_TYPE_BMP) && bitmap.IsOk())
            row->Add(new wxStaticBitmap(this, wxID_ANY, bitmap), 0, wxALL, 5);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* product = new wxStaticText(this, wxID_ANY, MvToDialogText(text.product));
    product->SetFont(product->GetFont().Bold());
    column->Add(product, 0, wxTOP, 5);
    for (const std::string& line : text.legal)
        column->Add(new wxStaticText(this, wxID_ANY, MvToDialogText(line)), 0, 0, 0);
    // Neighbouring spacers add up, so this gap is 18 pixels.
    column->AddSpacer(15);
    column->AddSpacer(3);
    // The -1 leaves the width to the sizer, while the fixed height of 100 keeps long notices
    // scrolling inside the control instead of stretching the dialog.
    auto* notices = new wxTextCtrl(this, wxID_ANY, MvToDialogText(text.notices), wxDefaultPosition,
                                   wxSize(-1, 100), wxTE_MULTILINE | wxTE_READONLY);
    column->Add(notices, 0, wxEXPAND, 0);
    column->AddSpacer(3);
    column->Add(new wxStaticText(this, wxID_ANY, MvToDialogText(text.infoLabel)), 0, 0, 0);
    column->Add(new wxHyperlinkCtrl(this, wxID_ANY, MvToDialogText(text.link), MvToDialogText(text.link)), 0, 0, 0);
    column->AddSpacer(5);
    column->AddSpacer(10);
    column->Add(new wxStaticText(this, wxID_ANY, MvToDialogText(text.credit)), 0, 0, 0);
    column->AddSpacer(12);
    column->Add(new wxStaticText(this, wxID_ANY, MvToDialogText(text.buildId)), 0, 0, 0);
    row->Add(column, 1, wxEXPAND | wxALL, 5);
    main->Add(row, 1, wxEXPAND);
    main->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kMvAboutOkId, "OK"), 0, wxALL, 5);
    main->Add(buttons, 0, wxALIGN_RIGHT);
    SetSizerAndFit(main);
    SetMinSize(GetSize());
    Centre();
    // The button has its own id, not wxID_OK, so the dialog's standard OK handling does not apply
    // and the result is set here. EndModal requires the box to have been opened with ShowModal.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(wxID_OK); }, kMvAboutOkId);
    // Escape closes the box as its OK button does.
    SetEscapeId(kMvAboutOkId);
}

MV_NAMESPACE_END
