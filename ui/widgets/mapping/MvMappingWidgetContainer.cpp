/*
 * Lays out a toolbar strip with the mapping grid below it and links the two. A button press is
 * turned into a menu event with the button's command id and handed to the grid, which does the
 * work. The sizer places only the buttons; OnSize positions the grid itself and hides it when
 * there is too little room.
 */
#include "ui/widgets/mapping/MvMappingWidgetContainer.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include "session/MvSessionProxy.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvLeastScrolledSide.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/mapping/MvMappingWidget.h"

MV_NAMESPACE_BEGIN

namespace {

struct ToolbarButton
{
    int id;
    const char* label;
    const char* icon;
    const char* tip;
    int command;
    int spacerAfter;
};

// The order here is the order on the toolbar and the index for GetButton. The row count must match
// the loop in the constructor and the size of m_buttons, both 4. A spacerAfter of 0 adds no gap.
const ToolbarButton kButtons[] = {
    {6192, "NM", "new", "New mapping", MvMappingNewMapping, 2},
    {6191, "DM", "workspacewizard", "New default mapping", MvMappingMakeDefault, 7},
    {6193, "AT", "addtarget", "Add target to mapping", MvMappingAddTarget, 2},
    {6194, "SA", "syncanim", "Sync all animations to mapping", MvMappingSyncAll, 0},
};

}  // namespace

MvMappingWidgetContainer::MvMappingWidgetContainer(wxWindow* parent, MvWidgetMediator* mediator)
{
    // With this style the background is not erased before a paint event, so the buffered paint
    // handler below can draw without flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL | wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIToolbarFaceColour));
    m_grid = new MvMappingWidget(this, mediator, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxWANTS_CHARS);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(2);
    for (int i = 0; i < 4; ++i)
    {
        const ToolbarButton& spec = kButtons[i];
        MvButton* button = new MvButton(this, spec.id, spec.label, wxDefaultPosition, wxSize(20, 20));
        button->SetFlags(0);
        MvLoadButtonIcons(button, spec.icon, 16);
        button->SetToolTip(spec.tip);
        row->Add(button, 0, wxTOP, 2);
        if (spec.spacerAfter)
            row->AddSpacer(spec.spacerAfter);
        m_buttons[i] = button;
        // The command is captured by value. Pressing "AT", for example, is button 6193 and becomes
        // menu command 6185, which makes the grid ask for a target.
        Bind(wxEVT_BUTTON, [this, command = spec.command](wxCommandEvent&) {
            wxCommandEvent event(wxEVT_MENU, command);
            m_grid->GetEventHandler()->ProcessEvent(event);
        }, spec.id);
        // UI update events keep setting the button state from the current actor, in addition to
        // the direct calls to EnableToolbar.
        Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) {
            event.Enable(MvSessionProxy::GetCurrentActor() != nullptr);
        }, spec.id);
    }
    SetSizer(row);
    // Bound after the grid exists, because OnSize uses m_grid without a check.
    Bind(wxEVT_SIZE, &MvMappingWidgetContainer::OnSize, this);
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxBufferedPaintDC dc(this);
        PaintTo(dc);
    });
    EnableToolbar(MvSessionProxy::GetCurrentActor() != nullptr);
}

void MvMappingWidgetContainer::EnableToolbar(bool enable)
{
    // The button pointers start as null and are filled during construction, so a call before that
    // skips them.
    for (MvButton* button : m_buttons)
        if (button)
            button->Enable(enable);
}

void MvMappingWidgetContainer::PaintTo(wxDC& dc)
{
    wxRect toolbar(GetClientSize());
    toolbar.height = kToolbarHeight;
    MvDrawToolbarBackground(dc, toolbar);
}

void MvMappingWidgetContainer::OnSize(wxSizeEvent& event)
{
    Layout();
    const wxSize client = GetClientSize();
    // A client area of 400 by 300 gives a grid of 400 by 273 at y = 27. If the window is lower
    // than the toolbar, the height is held at 0 instead of going negative.
    const wxRect grid(0, kToolbarHeight, client.x, std::max(0, client.y - kToolbarHeight));
    // A grid too small for its scroll bars is hidden before it is sized:
    // GTK cannot lay the bars out shorter than their least length.
    const bool shown = grid.width >= LeastGridSide() && grid.height >= LeastGridSide();
    if (!shown)
        m_grid->Hide();
    m_grid->SetSize(grid);
    // Shown again only after it has its new size, so the visible grid is never laid out at the
    // old, possibly too small one.
    if (shown)
        m_grid->Show();
    m_grid->Refresh(false);
    Refresh(true);
    event.Skip();
}

int MvMappingWidgetContainer::LeastGridSide()
{
    // Measured on first use and then kept; 0 stands for not measured yet.
    if (m_leastGridSide == 0)
        m_leastGridSide = MvLeastScrolledSide(*m_grid);
    return m_leastGridSide;
}

MV_NAMESPACE_END
