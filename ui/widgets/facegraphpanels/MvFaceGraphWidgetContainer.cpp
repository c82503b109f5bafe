/*
 * Builds the canvas, the toolbar and the three property sheets, and passes the toolbar's clicks on
 * to the canvas as menu events. OnSize computes one layout and places the canvas and sheets from
 * it, and PaintTo draws the strips from that same stored layout, so the two agree. The add button
 * works from m_nodeType, which its drop-down menu changes without adding anything. Button states
 * are pulled, not pushed: UpdateToolbar reads the session and the canvas flags again on UI
 * updates.
 */
#include <algorithm>

#include "ui/widgets/facegraphpanels/MvFaceGraphWidgetContainer.h"

#include <wx/dcbuffer.h>
#include <wx/sizer.h>

#include "session/MvSessionProxy.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvDropButton.h"
#include "ui/controls/MvLeastScrolledSide.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvTearoffWindow.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/facegraph/MvFaceGraphMenuModel.h"
#include "ui/widgets/facegraph/MvFaceGraphWidget.h"
#include "ui/widgets/facegraphpanels/MvFaceGraphWidgetOptionsDlg.h"
#include "ui/widgets/facegraphpanels/MvNodeLinkPropertiesWidget.h"
#include "ui/widgets/facegraphpanels/MvNodePropertiesWidget.h"

MV_NAMESPACE_BEGIN

namespace {

// A panel smaller than its fixed parts (as while the page is first inserted)
// gives its children no size rather than a negative one, which GTK refuses.
wxRect ToWx(const MvRect& rect)
{
    return wxRect(rect.x, rect.y, std::max(rect.width, 0), std::max(rect.height, 0));
}

// One row of the toolbar table. spacerAfter is the gap in pixels to the next button, where 0 adds
// no spacer.
struct ToolbarButton
{
    int id;
    const char* label;
    const char* icon;
    const char* tip;
    int spacerAfter;
    int command;  // the canvas's menu command, 0 for none
};

// The order matters beyond the look: a row's index is its index in m_buttons, and the constructor
// and UpdateToolbar address buttons by that number. A row moved or inserted here needs those
// indices, the loop's bound of 5 and the array size changed with it.
const ToolbarButton kButtons[] = {
    {MvFaceGraphWidgetContainer::kRemoveNodesId, "DN", "remove", "Remove Selected Nodes", 7, kMvFgDeleteNode},
    {MvFaceGraphWidgetContainer::kValuesId, "VV", "nodevaluevisualization", "Toggle Node Value Visualization", 2,
     kMvFgInteractiveMode},
    {MvFaceGraphWidgetContainer::kLayoutId, "L", "relayout", "Layout Graph", 2, kMvFgRelayout},
    {MvFaceGraphWidgetContainer::kResetViewId, "RV", "resetview", "Reset View", 2, kMvFgResetView},
    {MvFaceGraphWidgetContainer::kFindSelectedId, "FS", "findselected", "Find Selected Node(s)", 0, 0},
};

}  // namespace

MvFaceGraphWidgetContainer::MvFaceGraphWidgetContainer(wxWindow* parent, MvWidgetMediator* mediator,
                                                       MvStudioSession* session)
{
    // Leaves the whole background to the paint handler. The base was default-constructed, so this
    // can be set before Create makes the native window.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxTAB_TRAVERSAL);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    m_canvas = new MvFaceGraphWidget(this, mediator, session);
    // The canvas's options command opens the panel's dialog, and so does the
    // same command sent to the panel (the main window's Tools menu).
    m_canvas->Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenOptions(); }, kMvFgOptions);
    // The canvas's handler above does not skip the event, so a command it handles does not
    // propagate up to this one and the dialog opens once.
    Bind(wxEVT_MENU, [this](wxCommandEvent&) { OpenOptions(); }, kMvFgOptions);

    wxBoxSizer* toolbar = new wxBoxSizer(wxHORIZONTAL);
    toolbar->AddSpacer(5);
    m_add = new MvDropButton(this, kAddNodeId, "AN", wxDefaultPosition, wxSize(30, 20));
    MvLoadDropButtonIcons(m_add, "add");
    m_add->SetToolTip("Add Node");
    toolbar->Add(m_add, 0, wxTOP, 2);
    toolbar->AddSpacer(2);
    for (int i = 0; i < 5; ++i)
    {
        const ToolbarButton& spec = kButtons[i];
        MvButton* button = new MvButton(this, spec.id, spec.label, wxDefaultPosition, wxSize(20, 20));
        MvLoadButtonIcons(button, spec.icon, 16);
        button->SetToolTip(spec.tip);
        toolbar->Add(button, 0, wxTOP, 2);
        if (spec.spacerAfter)
            toolbar->AddSpacer(spec.spacerAfter);
        m_buttons[i] = button;
        // Button events propagate from the button to the panel, so they are bound here by id. The
        // command is copied into the lambda; the find button has command 0 and gets its own
        // handler below.
        if (spec.command)
            Bind(wxEVT_BUTTON, [this, command = spec.command](wxCommandEvent&) { SendToCanvas(command); }, spec.id);
    }
    m_buttons[1]->MakeToggle();
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_canvas->GetCanvas().PanToSelection(); }, kFindSelectedId);
    // The main part adds a node of the remembered type at the view's centre.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // Has to come before the send, because ProcessEvent runs the canvas's handler before it
        // returns.
        m_canvas->GetCanvas().GetInteraction().SetMenuAtMouse(false);
        SendToCanvas(m_nodeType);
    }, kAddNodeId);
    Bind(MV_EVT_DROP_BUTTON_DROPDOWN, [this](wxCommandEvent&) {
        m_canvas->GetCanvas().GetInteraction().SetMenuAtMouse(false);
        // The panel shows the menu, so a choice comes back here and only
        // changes the remembered type.
        if (!m_addMenu)
            m_addMenu = std::make_unique<MvMenu>();
        // The menu object is kept between uses but refilled on each opening, so that the check
        // mark follows the current m_nodeType.
        m_addMenu->Clear();
        for (const MvFaceGraphMenuItem& item : MvFaceGraphMenus::AddNodeMenu())
        {
            // Id 0 marks a separator in the menu table, so it cannot be used for a node type.
            if (item.id == 0)
            {
                m_addMenu->AppendSeparator();
                continue;
            }
            m_addMenu->AppendItem(item.id, wxString::FromUTF8(item.label));
            m_addMenu->CheckItem(item.id, item.id == m_nodeType);
        }
        // Opens at the button's lower left corner: with a height of 20 the point (0, 20) of the
        // button is converted to screen coordinates.
        MvMenu::Popup(m_addMenu.get(), this, m_add->ClientToScreen(wxPoint(0, m_add->GetSize().y)));
    }, kAddNodeId);
    // Covers the ids 9285 to 9413, both included. An add command that the canvas left unhandled
    // would propagate here too, and only store the type it already carries.
    Bind(wxEVT_MENU, [this](wxCommandEvent& event) { m_nodeType = event.GetId(); }, kFirstNodeTypeId, kLastNodeTypeId);
    // Bound to the add button's id alone, so one update event refreshes all six buttons instead of
    // each button's event doing it again.
    Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent&) { UpdateToolbar(); }, kAddNodeId);

    m_inputs = new MvNodeLinkPropertiesWidget(this, MvLinkPropertySheetModel::Inputs, mediator, wxID_ANY,
                                              wxDefaultPosition, wxSize(-1, 110), wxWANTS_CHARS);
    m_node = new MvNodePropertiesWidget(this, mediator, wxID_ANY, wxDefaultPosition, wxSize(-1, 110), wxWANTS_CHARS);
    m_outputs = new MvNodeLinkPropertiesWidget(this, MvLinkPropertySheetModel::Outputs, mediator, wxID_ANY,
                                               wxDefaultPosition, wxSize(-1, 110), wxWANTS_CHARS);
    // The sizer manages the toolbar only. The canvas and the sheets are not added to it, since
    // OnSize gives them their rectangles and a sizer would move them again.
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(toolbar, 0);
    SetSizer(column);

    Bind(wxEVT_SIZE, &MvFaceGraphWidgetContainer::OnSize, this);
    // Swallows the erase event, so nothing is cleared ahead of the buffered paint.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxBufferedPaintDC dc(this);
        PaintTo(dc);
    });
    UpdateToolbar();
}

// Defined here because the header only forward-declares MvMenu, and unique_ptr needs the complete
// type to delete it. The child windows are destroyed by wxWidgets with their parent.
MvFaceGraphWidgetContainer::~MvFaceGraphWidgetContainer() = default;

void MvFaceGraphWidgetContainer::OpenOptions()
{
    // The dialog gets a reference to the canvas's own flags, so what it applies reaches the canvas
    // without being copied back.
    MvFaceGraphWidgetOptionsDlg dialog(m_canvas, m_canvas->GetCanvas().GetFlags());
    MvTearoffWindow::SuspendStayOnTop();
    dialog.ShowModal();
    MvTearoffWindow::RestoreStayOnTop();
}

void MvFaceGraphWidgetContainer::SendToCanvas(int id)
{
    // Goes through the canvas's event handler, so a toolbar click takes the same path as the
    // canvas's menu command with this id.
    wxCommandEvent event(wxEVT_MENU, id);
    m_canvas->GetEventHandler()->ProcessEvent(event);
}

void MvFaceGraphWidgetContainer::UpdateToolbar()
{
    const bool actor = MvSessionProxy::GetCurrentActor() != nullptr;
    // Without an actor the selection is not queried and counts as empty.
    const bool selected = actor && MvSessionProxy::AreFaceGraphNodesSelected();
    m_add->Enable(actor);
    // Remove (0) and find (4) need selected nodes; the buttons between them need only an actor.
    m_buttons[0]->Enable(selected);
    m_buttons[1]->Enable(actor);
    m_buttons[2]->Enable(actor);
    m_buttons[3]->Enable(actor);
    m_buttons[4]->Enable(selected);
    // Read back from the canvas because the flag can also change elsewhere, for instance in the
    // options dialog. The button shows the flag and does not hold it.
    m_buttons[1]->SetToggleValue(m_canvas->GetCanvas().GetFlags().interactiveMode);
}

void MvFaceGraphWidgetContainer::OnSize(wxSizeEvent& event)
{
    // Lets the sizer place the toolbar's buttons first; the rest follows from the computed layout.
    Layout();
    const wxSize client = GetClientSize();
    m_layout = MvFaceGraphPanelLayout::Compute(MvRect{0, 0, client.x, client.y}, LeastSheetSide());
    m_canvas->SetSize(ToWx(m_layout.canvas));
    m_canvas->Refresh(false);
    MvNodeLinkPropertiesWidget* left = m_inputs;
    // Same order as the sheets and sheetShown arrays of the layout: inputs, node, outputs.
    wxWindow* sheets[3] = {left, m_node, m_outputs};
    for (int i = 0; i < 3; ++i)
    {
        // Hidden before it would be too small, shown after it has room.
        if (!m_layout.sheetShown[i])
            sheets[i]->Hide();
        sheets[i]->SetSize(ToWx(m_layout.sheets[i]));
        if (m_layout.sheetShown[i])
            sheets[i]->Show();
    }
    for (wxWindow* child : GetChildren())
        child->Refresh();
    Refresh(false);
    event.Skip();
}

// Zero stands for not yet measured. The measuring needs m_node, which the constructor creates
// before it binds OnSize.
int MvFaceGraphWidgetContainer::LeastSheetSide()
{
    // Measured once: the sheets share one border.
    if (m_leastSheetSide == 0)
        m_leastSheetSide = MvLeastScrolledSide(*m_node);
    return m_leastSheetSide;
}

void MvFaceGraphWidgetContainer::PaintTo(wxDC& dc)
{
    // Uses the rectangles of the last OnSize, so a change to the layout needs a size event before
    // it shows here.
    MvDrawToolbarBackground(dc, ToWx(m_layout.toolbar));
    const wxRect bottom = ToWx(m_layout.bottom);
    MvFillRectangle(dc, bottom, MvPaletteColour(MvPaletteEntry::UIFaceColour));
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIHighlightColour)));
    dc.DrawLine(bottom.x, bottom.y + 1, bottom.GetRight(), bottom.y + 1);
}

MV_NAMESPACE_END
