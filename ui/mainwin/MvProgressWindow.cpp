/*
 * Builds and drives the borderless progress dialog. The constructor lays out one to three rows,
 * disables the other windows, shows itself and yields once; after that the owner pushes values and
 * names into the rows. Rows that were not asked for keep null controls, which the row methods
 * check through one lookup. Cancel only sets a flag for the owner to poll, and hiding or
 * destroying the dialog gives the other windows back.
 */
#include "ui/mainwin/MvProgressWindow.h"

#include <wx/button.h>
#include <wx/sizer.h>

#include "ui/controls/MvRepaintDueWindows.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

MvProgressWindow::MvProgressWindow(const wxString& title, wxWindow* parent, bool withCancel, int levels)
    : wxDialog(parent, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE)
{
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    // Keeps wxWidgets from picking this short-lived window as the default parent of another
    // dialog, which would then be destroyed with it.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_TRANSIENT);

    wxBoxSizer* main = new wxBoxSizer(wxVERTICAL);
    m_rows[0] = AddRow(main, title, false, 10, wxLEFT | wxRIGHT | wxTOP);
    // The task and subtask rows start hidden and appear when they are given a name. With levels 0
    // their entries in m_rows stay null.
    if (levels >= 1)
        m_rows[1] = AddRow(main, wxEmptyString, true, 10, wxLEFT | wxRIGHT | wxTOP);
    if (levels >= 2)
        m_rows[2] = AddRow(main, wxEmptyString, true, 10, wxALL);
    // The hidden rows take no room in the sizer, so without a minimum width the window would start
    // as narrow as its title row.
    if (levels >= 1)
        SetMinSize(wxSize(350, -1));
    if (withCancel)
    {
        wxButton* cancel = new wxButton(this, kCancelId, "Cancel");
        main->Add(cancel, 0, wxALL | wxALIGN_CENTRE, 5);
        // Nothing is stopped or closed here. The click is seen only while events are handled, for
        // instance in the yield of SetRowValue.
        Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_cancelled = true; }, kCancelId);
    }
    // Only the owner removes the dialog.
    Bind(wxEVT_CLOSE_WINDOW, [](wxCloseEvent& event) { event.Veto(); });
    SetSizer(main);
    SetAutoLayout(true);
    Layout();
    Fit();
    Centre(wxBOTH);
    // Shifts the centred window down by its own height: one 120 pixels high, centred at y 400,
    // moves to 520.
    if (withCancel)
        Move(GetPosition().x, GetPosition().y + GetSize().y);
    // This window is the one the disabler skips, so its Cancel button still takes clicks.
    m_disabler = std::make_unique<wxWindowDisabler>(this);
    wxDialog::Show(true);
    Enable(true);
    // Lets the window paint before the caller's work keeps the thread busy.
    wxSafeYield(this);
}

// The other windows are enabled before the wxDialog base takes this one down, so that one of them
// can take the activation.
MvProgressWindow::~MvProgressWindow() { ReleaseWindowDisabler(); }

MvProgressWindow::RowControls MvProgressWindow::AddRow(wxSizer* sizer, const wxString& label, bool hidden, int border,
                                                       int flags)
{
    // The controls are children of this window, which destroys them; the struct only borrows the
    // pointers.
    RowControls row;
    wxBoxSizer* block = new wxBoxSizer(wxVERTICAL);
    row.label = new wxStaticText(this, wxID_ANY, label);
    row.label->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    block->Add(row.label, 0, wxBOTTOM | wxEXPAND, 5);
    wxBoxSizer* line = new wxBoxSizer(wxHORIZONTAL);
    row.gauge = new wxGauge(this, wxID_ANY, kRange, wxDefaultPosition, wxSize(200, 20), wxGA_HORIZONTAL | wxGA_SMOOTH);
    row.gauge->SetForegroundColour(*wxBLUE);
    row.gauge->SetValue(0);
    line->Add(row.gauge, 1, wxALIGN_CENTRE_VERTICAL);
    row.percentage = new wxStaticText(this, wxID_ANY, "0%");
    row.percentage->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    // Room for "100%" from the start: the label grows while the gauge runs.
    row.percentage->SetMinSize(row.percentage->GetTextExtent("100%"));
    line->Add(row.percentage, 0, wxLEFT | wxALIGN_CENTRE_VERTICAL, 5);
    block->Add(line, 0, wxBOTTOM | wxEXPAND, 10);
    sizer->Add(block, 0, flags | wxEXPAND, border);
    // Hidden only after being added to the sizer, so a later Show and Layout is enough to bring
    // the row into place.
    if (hidden)
    {
        row.label->Hide();
        row.gauge->Hide();
        row.percentage->Hide();
    }
    return row;
}

MvProgressWindow::RowControls* MvProgressWindow::Controls(Row row)
{
    RowControls& controls = m_rows[static_cast<int>(row)];
    // The gauge stands for the whole row, as AddRow sets its three controls together.
    return controls.gauge ? &controls : nullptr;
}

const MvProgressWindow::RowControls* MvProgressWindow::Controls(Row row) const
{
    const RowControls& controls = m_rows[static_cast<int>(row)];
    return controls.gauge ? &controls : nullptr;
}

bool MvProgressWindow::SetRowValue(Row row, int value, bool yield)
{
    RowControls* controls = Controls(row);
    if (!controls)
        return false;
    // The value is not clamped here, so callers keep it within 0 to kRange. With 42 the gauge
    // stands at 42 of 100 and the label reads "42%".
    controls->gauge->SetValue(value);
    // Runs pending events with input limited to this window. Callers that must not have handlers
    // run in the middle of their work pass false.
    if (yield)
        wxSafeYield(this);
    controls->percentage->SetLabel(wxString::Format("%d%%", value));
    return true;
}

void MvProgressWindow::RepaintWindows() { MvRepaintDueWindows(); }

void MvProgressWindow::SetTitleText(const wxString& title)
{
    // Row 0 is made whatever the levels, so no lookup is needed.
    m_rows[0].label->SetLabel(title);
    Layout();
    Fit();
}

void MvProgressWindow::SetRowName(Row row, const wxString& name)
{
    RowControls* controls = Controls(row);
    if (!controls)
        return;
    controls->label->SetLabel(name);
    const bool shown = !name.empty();
    controls->label->Show(shown);
    controls->gauge->Show(shown);
    controls->percentage->Show(shown);
    // Showing or hiding a row changes the space the sizer needs: Layout places the controls and
    // Fit then resizes the window around them.
    Layout();
    Fit();
}

bool MvProgressWindow::IsRowShown(Row row) const
{
    const RowControls* controls = Controls(row);
    // False both for a row that was never made and for one hidden by an empty name.
    return controls && controls->gauge->IsShown();
}

int MvProgressWindow::GetRowValue(Row row) const
{
    const RowControls* controls = Controls(row);
    return controls ? controls->gauge->GetValue() : 0;
}

bool MvProgressWindow::Show(bool show)
{
    // Released before the hide, so that an enabled window is there to become active when this one
    // goes. The constructor calls wxDialog::Show directly and does not pass through here.
    if (!show)
        ReleaseWindowDisabler();
    return wxDialog::Show(show);
}

MV_NAMESPACE_END
