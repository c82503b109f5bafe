/*
 * Shows a vertical strip of buttons that mirror viewport display settings and send commands when
 * clicked. The buttons come from the MvOgreToolbarModel table, and m_buttons keeps them in table
 * order. UpdateState pulls the view state from the m_view callback and pushes it into the buttons,
 * while OnButton passes clicks to the model or opens the options dialog. Ids must run without gaps
 * from kMvOgreToolbarSkeleton in the same order as the table, because lookups by index rely on it.
 */
#include "OgreSupport/Inc/MvOgreToolbar.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include "OgreSupport/Inc/MvOgreOptionsDlg.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"

MV_NAMESPACE_BEGIN

MvOgreToolbar::MvOgreToolbar(wxWindow* parent, wxWindowID id, std::function<MvOgreToolbarViewState()> view,
                             MvCommandExecutor* commands)
    : wxWindow(parent, id, wxDefaultPosition, wxSize(MvOgreToolbarModel::kWidth, -1)), m_view(std::move(view)),
      m_model(commands ? commands : &m_sessionCommands)
{
    // wxAutoBufferedPaintDC needs this background style; the paint handler then draws the whole
    // background itself, and the empty erase handler below avoids flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->SetMinSize(wxSize(MvOgreToolbarModel::kWidth, -1));
    const MvOgreToolbarButton* buttons = MvOgreToolbarModel::Buttons();
    for (int i = 0; i < kMvOgreToolbarButtonCount; ++i) {
        const MvOgreToolbarButton& row = buttons[i];
        auto* button = new MvButton(this, row.id, wxString::FromUTF8(row.label), wxDefaultPosition,
                                    wxSize(MvOgreToolbarModel::kButtonSize, MvOgreToolbarModel::kButtonSize), 0);
        button->SetFlags(false);
        // The sizer gives a button its minimum size, not its initial one.
        button->SetMinSize(wxSize(MvOgreToolbarModel::kButtonSize, MvOgreToolbarModel::kButtonSize));
        button->SetToolTip(wxString::FromUTF8(row.toolTip));
        if (row.toggle)
            button->MakeToggle();
        MvLoadButtonIcons(button, row.icon, 16);
        sizer->Add(button, 0, wxALL, MvOgreToolbarModel::kButtonBorder);
        m_buttons[i] = button;
    }
    SetSizer(sizer);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxAutoBufferedPaintDC dc(this);
        PaintTo(dc);
    });
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        Layout();
        event.Skip();
    });
    // One handler serves the whole id range, so a new button's id must lie between the first and
    // the last.
    Bind(wxEVT_BUTTON, &MvOgreToolbar::OnButton, this, kMvOgreToolbarSkeleton, kMvOgreToolbarOptions);
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent&) { UpdateState(); }, kMvOgreToolbarBoneLabels,
         kMvOgreToolbarOptions);
    // Comes after the loop because UpdateState reads every entry of m_buttons.
    UpdateState();
    Layout();
}

MvButton* MvOgreToolbar::GetButton(int32_t id) const
{
    const int index = id - kMvOgreToolbarSkeleton;
    return index >= 0 && index < kMvOgreToolbarButtonCount ? m_buttons[index] : nullptr;
}

bool MvOgreToolbar::Show(bool show)
{
    for (MvButton* button : m_buttons) {
        button->Show(show);
        // Showing enables all buttons whatever the view says; the next UpdateState disables again
        // those that do not apply.
        button->Enable(show);
    }
    const bool changed = wxWindow::Show(show);
    // Laid out while hidden the sizer skipped the buttons: the strip lays
    // them out again when it appears, whether or not its size changes.
    if (show)
        Layout();
    return changed;
}

void MvOgreToolbar::UpdateState()
{
    const MvOgreToolbarViewState view = m_view ? m_view() : MvOgreToolbarViewState();
    // Update-UI asks often: only a change repaints.
    bool changed = false;
    for (int i = 0; i < kMvOgreToolbarButtonCount; ++i) {
        const MvOgreToolbarButtonState state = MvOgreToolbarModel::StateFor(kMvOgreToolbarSkeleton + i, view);
        if (m_buttons[i]->IsEnabled() != state.enabled) {
            m_buttons[i]->Enable(state.enabled);
            changed = true;
        }
        // A disabled button keeps its last pressed look, since the toggle value is synchronised
        // only while the button is enabled.
        if (MvOgreToolbarModel::Buttons()[i].toggle && state.enabled && m_buttons[i]->GetToggleValue() != state.pressed) {
            m_buttons[i]->SetToggleValue(state.pressed);
            changed = true;
        }
    }
    if (changed)
        Refresh(false);
}

void MvOgreToolbar::PaintTo(wxDC& dc)
{
    const wxRect client(wxPoint(0, 0), GetClientSize());
    dc.SetBackground(wxBrush(MvPaletteColour(MvPaletteEntry::UIFaceColour)));
    dc.Clear();
    MvDrawSideToolbarBackground(dc, client);
}

void MvOgreToolbar::OnButton(wxCommandEvent& event)
{
    const int32_t id = event.GetId();
    // Options is not a toggle and has no command, so it leaves before the model is asked.
    if (id == kMvOgreToolbarOptions) {
        MvOgreOptionsDlg::ShowModalFor(this);
        return;
    }
    if (MvButton* button = GetButton(id))
        m_model.OnToggle(id, button->GetToggleValue());
}

MV_NAMESPACE_END
