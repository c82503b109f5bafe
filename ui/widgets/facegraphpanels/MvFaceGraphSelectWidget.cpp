/*
 * Shows the node groups and nodes of the current actor and turns clicks, keys and menu choices
 * into calls on m_model, which sends console commands. Results return through the translator's
 * signals: each handler updates the model first, then refreshes the controls from it, so the
 * controls hold no state of their own to trust. Refilling the choice or the list drops its
 * selection, which is why SelectGroup and SelectNodes follow. The "Nodes" header above the list is
 * no control: it is painted here, placed by OnSize and tracked by OnMouse, and it cycles the sort
 * order.
 */
#include "ui/widgets/facegraphpanels/MvFaceGraphSelectWidget.h"

#include <wx/accel.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/MvMessageBox.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/facegraphpanels/MvNodeGroupSelectDialog.h"
#include "ui/widgets/facegraphpanels/MvNodeListControl.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"

MV_NAMESPACE_BEGIN

MvFaceGraphSelectWidget::MvFaceGraphSelectWidget(wxWindow* parent)
{
    // The style is set before Create makes the native window, so that painting is left to OnPaint
    // from the start.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE,
           "MvFaceGraphSelectWidget");
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    m_model.SetCommands(&m_commands);
    // An empty string stands for cancel, so confirming the dialog with an empty name also does
    // nothing. Being a stored function, the prompt can be replaced.
    m_groupPrompt = [this](const std::vector<std::string>& groups) {
        MvNodeGroupSelectDialog dialog(this, wxID_ANY, groups);
        return dialog.ShowModal() == wxID_OK ? dialog.GetValue() : std::string();
    };
    // The controls must exist before UpdateControls and the binding on m_list further down use
    // their pointers.
    BuildControls();
    UpdateControls();

    // Accelerators arrive as menu events. Delete reaches the handler bound below; the play/stop id
    // is not bound here, so its event travels on to the parent windows. The count passed to the
    // table must match the array.
    wxAcceleratorEntry keys[] = {
        {wxACCEL_NORMAL, WXK_SPACE, MvFaceGraphSelectPlayStop},
        {wxACCEL_NORMAL, WXK_DELETE, MvFaceGraphSelectRemoveNodes},
    };
    SetAcceleratorTable(wxAcceleratorTable(2, keys));

    Bind(wxEVT_SIZE, &MvFaceGraphSelectWidget::OnSize, this);
    Bind(wxEVT_PAINT, &MvFaceGraphSelectWidget::OnPaint, this);
    // Swallows the erase event, since PaintTo fills the whole client area; erasing first would
    // flicker.
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW})
        Bind(type, &MvFaceGraphSelectWidget::OnMouse, this);
    // wxWidgets expects a window that captures the mouse to handle losing it. No button release
    // follows, so the header's state is reset here.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [this](wxMouseCaptureLostEvent&) {
        m_headerHovered = false;
        m_headerPressed = false;
        Refresh(false);
    });
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnChoice(); }, kChoiceId);
    Bind(MV_EVT_NODE_LIST_SELECTED, [this](wxCommandEvent&) { OnListSelected(); }, kListId);
    const std::pair<int, void (MvFaceGraphSelectWidget::*)()> actions[] = {
        {MvFaceGraphSelectAddToGroup, &MvFaceGraphSelectWidget::OnAddToGroup},
        {MvFaceGraphSelectRemoveNodes, &MvFaceGraphSelectWidget::OnRemoveNodes},
        {MvFaceGraphSelectRemoveGroup, &MvFaceGraphSelectWidget::OnRemoveGroup},
        {MvFaceGraphSelectRenameNode, &MvFaceGraphSelectWidget::OnRenameNode},
    };
    // Buttons send wxEVT_BUTTON while the context menu and the keys send wxEVT_MENU, so both are
    // bound to the same action under one id. The pointer is captured by an initialiser because
    // C++17 does not let a lambda capture a structured binding by name.
    for (const auto& [id, action] : actions)
    {
        Bind(wxEVT_BUTTON, [this, action = action](wxCommandEvent&) { (this->*action)(); }, id);
        Bind(wxEVT_MENU, [this, action = action](wxCommandEvent&) { (this->*action)(); }, id);
    }
    m_list->Bind(wxEVT_RIGHT_UP, &MvFaceGraphSelectWidget::OnListRightUp, this);

    // Only while a translator exists; the connections end with the widget.
    if (MvWidgetMessageTranslator* translator = MvWidgetMessageTranslator::Get())
    {
        m_connections.emplace_back(
            translator->ActorChangedArgsSignal.connect([this](MvActor* actor) { OnActorChanged(actor); }));
        m_connections.emplace_back(translator->ActorInternalDataChangedArgsSignal.connect(
            [this](MvActorDataChangedFlag flags) { OnActorDataChanged(flags); }));
        m_connections.emplace_back(translator->FaceGraphNodeGroupSelChangedArgsSignal.connect(
            [this](const MvName& group) { OnGroupSelectionChanged(group); }));
        m_connections.emplace_back(translator->FaceGraphNodeSelChangedArgsSignal.connect(
            [this](const MvArray<MvName>& nodes) { OnNodeSelectionChanged(nodes); }));
    }
}

MvFaceGraphSelectWidget::~MvFaceGraphSelectWidget()
{
    // Dropped before the members are destroyed, since the slots capture this and use the model and
    // the controls.
    m_connections.clear();
}

// Creates the controls as children of this window, which deletes them with itself, and stacks them
// in one column where the list takes the spare height.
void MvFaceGraphSelectWidget::BuildControls()
{
    const auto button = [this](int id, const char* label, const char* icon, const char* tip) {
        MvButton* made = new MvButton(this, id, label, wxDefaultPosition, wxSize(20, 20));
        MvLoadButtonIcons(made, icon, 16);
        if (tip)
            made->SetToolTip(tip);
        return made;
    };
    m_add = button(MvFaceGraphSelectAddToGroup, "AG", "folder_add", "Add selected nodes to a node group...");
    // No tooltip here: UpdateControls sets it, as it depends on the current group.
    m_remove = button(MvFaceGraphSelectRemoveNodes, "RG", "remove", nullptr);
    m_removeGroup =
        button(MvFaceGraphSelectRemoveGroup, "DG", "folder_delete", "Delete the currently selected node group.");
    wxStaticText* label = new wxStaticText(this, wxID_ANY, "Node Group");
    label->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    m_choice = new MvChoice(this, kChoiceId, wxDefaultPosition, wxSize(-1, 20), wxArrayString());
    m_choice->SetToolTip("Current node group");
    m_list = new MvNodeListControl(this, kListId);

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_add, 0, wxLEFT, 2);
    buttons->Add(m_remove, 0, wxLEFT, 2);
    buttons->AddSpacer(4);
    buttons->Add(m_removeGroup, 0, wxLEFT, 2);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(buttons, 0, wxALL, 2);
    column->Add(label, 0, wxALL, 2);
    column->Add(m_choice, 0, wxEXPAND | wxALL, 2);
    // Leaves room above the list for the painted header.
    column->AddSpacer(20);
    column->Add(m_list, 1, wxEXPAND | wxALL, 2);
    SetSizer(column);
}

// Takes every state from the model, so it has to run after the model has changed. The Delete key
// does not pass through the button, so disabling m_remove does not stop it; the model's own check
// for an empty selection does.
void MvFaceGraphSelectWidget::UpdateControls()
{
    m_choice->Enable(m_model.IsListEnabled());
    m_list->Enable(m_model.IsListEnabled());
    m_add->Enable(m_model.IsAddEnabled());
    m_remove->Enable(m_model.IsRemoveEnabled());
    m_removeGroup->Enable(m_model.IsRemoveGroupEnabled());
    m_remove->SetToolTip(m_model.GetRemoveTooltip());
    // A user group's members are removed from it; otherwise nodes are deleted.
    MvLoadButtonIcons(m_remove, m_model.IsUserGroup() ? "folder_go" : "remove", 16);
    m_remove->SetLabel(m_model.IsUserGroup() ? "RG" : "DN");
}

// Frozen while it is rebuilt, to avoid a repaint for each entry. Clearing loses the shown choice,
// so SelectGroup has to follow.
void MvFaceGraphSelectWidget::RefillGroups()
{
    m_choice->Freeze();
    m_choice->Clear();
    for (const std::string& name : m_model.GetGroupNames())
        m_choice->Append(wxString::FromUTF8(name));
    m_choice->Thaw();
}

void MvFaceGraphSelectWidget::SelectGroup()
{
    // The search respects case. If the group is not among the entries the choice stays as it is,
    // but the rows are refilled all the same.
    const int found = m_choice->FindString(wxString::FromUTF8(m_model.GetCurrentGroup()), true);
    if (found >= 0)
        m_choice->SetSelection(found);
    RefillNodes();
}

void MvFaceGraphSelectWidget::RefillNodes()
{
    m_list->Clear();
    for (const std::string& name : m_model.GetNodeNames())
        m_list->Append(wxString::FromUTF8(name));
}

// Copies the model's selection onto the rows by name, clearing the old highlights first. It must
// run after RefillNodes, which rebuilds the rows.
void MvFaceGraphSelectWidget::SelectNodes()
{
    if (m_list->GetCount() > 0)
    {
        m_list->DeselectAll();
        for (const std::string& name : m_model.GetSelectedNodes())
            m_list->SetSelected(m_list->FindString(wxString::FromUTF8(name)), true);
    }
    Refresh(false);
    m_list->Refresh(false);
}

void MvFaceGraphSelectWidget::OnActorChanged(MvActor* actor)
{
    // The model resets its group first; the entries are then refilled before SelectGroup searches
    // them.
    m_model.OnActorChanged(actor);
    UpdateControls();
    RefillGroups();
    SelectGroup();
}

void MvFaceGraphSelectWidget::OnActorDataChanged(MvActorDataChangedFlag flags)
{
    // Group entries are rebuilt only when groups changed. The model accepts that flag as well, so
    // SelectGroup below restores the choice just cleared.
    if (flags & ADCF_NodeGroups)
        RefillGroups();
    if (!m_model.OnActorDataChanged(flags))
        return;
    SelectGroup();
    SelectNodes();
    UpdateControls();
}

void MvFaceGraphSelectWidget::OnGroupSelectionChanged(const MvName& group)
{
    m_model.OnGroupSelectionChanged(group);
    SelectGroup();
    // SelectGroup has rebuilt the rows, so the highlights are set again.
    SelectNodes();
    UpdateControls();
}

void MvFaceGraphSelectWidget::OnNodeSelectionChanged(const MvArray<MvName>& nodes)
{
    m_model.OnNodeSelectionChanged(nodes);
    // The rows themselves stay; the highlights and the buttons that depend on the selection
    // change.
    SelectNodes();
    UpdateControls();
}

// Sends the command alone. The model's group and the rows change when the group selection signal
// arrives.
void MvFaceGraphSelectWidget::OnChoice()
{
    const int selection = m_choice->GetSelection();
    if (selection >= 0)
        m_model.ChooseGroup(m_choice->GetString(static_cast<unsigned int>(selection)).utf8_string());
}

void MvFaceGraphSelectWidget::OnListSelected()
{
    // Reports the complete selection each time, in row order, not just the row that changed. No
    // selected row gives an empty list, which the model sends as a clear.
    std::vector<std::string> names;
    for (int i = 0; i < m_list->GetCount(); ++i)
        if (m_list->IsSelected(i))
            names.push_back(m_list->GetString(i).utf8_string());
    m_model.ReportListSelection(names);
}

void MvFaceGraphSelectWidget::OnAddToGroup()
{
    // The menu and the button share this handler, so the condition is checked again before a
    // prompt opens.
    if (!m_model.IsAddEnabled())
        return;
    const std::string group = m_groupPrompt(m_model.GetGroupNames());
    m_model.AddToGroup(group, group.empty());
}

void MvFaceGraphSelectWidget::OnRenameNode()
{
    // Exactly one node must be selected, as its name is the prompt's starting text.
    if (m_model.GetSelectedNodes().size() != 1)
        return;
    const std::string answer = MvGetTextFromUser("New node name", "Rename Node", m_model.GetSelectedNodes()[0]);
    const MvFaceGraphSelectOutcome outcome = m_model.RenameNode(answer, answer.empty());
    if (!outcome.caption.empty())
        MvMessageBox(outcome.message, outcome.caption, MBS_OK | MBS_Centre | MBS_IconExclamation);
}

void MvFaceGraphSelectWidget::CycleSortMode()
{
    m_model.CycleSortMode();
    // Sorting moves the rows, so they are rebuilt and the selection is set again by name. The
    // order runs from graph to ascending to descending and back.
    RefillNodes();
    SelectNodes();
}

void MvFaceGraphSelectWidget::OnListRightUp(wxMouseEvent& event)
{
    // Made on first use and kept as a member, then refilled from the model at each click.
    if (!m_menu)
        m_menu = std::make_unique<MvMenu>();
    m_menu->Clear();
    for (const MvFaceGraphSelectMenuItem& item : m_model.BuildMenu())
    {
        if (item.id == 0)
            m_menu->AppendSeparator();
        else
            m_menu->AppendItem(item.id, wxString::FromUTF8(item.text));
    }
    // The position is relative to the list, where the click happened, so the list converts it. The
    // menu belongs to this window, where the command ids are bound.
    if (!m_menu->GetItems().IsEmpty())
        MvMenu::Popup(m_menu.get(), this, m_list->ClientToScreen(event.GetPosition()));
    event.Skip();
}

void MvFaceGraphSelectWidget::OnSize(wxSizeEvent& event)
{
    // The sizer must place the list first, because the header is laid directly above the list's
    // new rectangle.
    Layout();
    const wxRect list = m_list->GetRect();
    m_headerRect = wxRect(list.x, list.y - kHeaderHeight, list.width, kHeaderHeight);
    Refresh(false);
    event.Skip();
}

void MvFaceGraphSelectWidget::PaintTo(wxDC& dc)
{
    MvFillRectangle(dc, wxRect(GetClientSize()), MvPaletteColour(MvPaletteEntry::UIFaceColour));
    // Pressed wins over hovered when both are set.
    MvPaletteEntry fill = MvPaletteEntry::UIFaceColour;
    if (m_headerPressed)
        fill = MvPaletteEntry::UIShadowColour;
    else if (m_headerHovered)
        fill = MvPaletteEntry::UIHighlightColour;
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::UIBorderColour)));
    dc.SetBrush(wxBrush(MvPaletteColour(fill)));
    dc.DrawRectangle(m_headerRect);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    dc.SetTextForeground(MvPaletteColour(MvPaletteEntry::BaseColour9));
    dc.DrawText("Nodes", m_headerRect.x + 10, m_headerRect.y + 2);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour9)));
    // The sort mark is five pixels wide. With a header at x = 2 and 200 wide, GetRight is 201 and
    // the mark starts at 192.
    const int x = m_headerRect.GetRight() - 9;
    const int y = m_headerRect.y + 6;
    switch (m_model.GetSortMode())
    {
    // Ascending draws a tip pointing down, descending one pointing up, and graph order three bars.
    case MvFaceGraphSelectModel::Ascending:
        dc.DrawLine(x, y, x + 2, y + 4);
        dc.DrawLine(x + 4, y, x + 2, y + 4);
        break;
    case MvFaceGraphSelectModel::Descending:
        dc.DrawLine(x, y + 4, x + 2, y);
        dc.DrawLine(x + 4, y + 4, x + 2, y);
        break;
    default:
        // DrawLine leaves out its end point, so ending at x + 5 fills the columns x to x + 4.
        for (int line : {y, y + 2, y + 4})
            dc.DrawLine(x, line, x + 5, line);
        break;
    }
}

void MvFaceGraphSelectWidget::OnPaint(wxPaintEvent&)
{
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvFaceGraphSelectWidget::OnMouse(wxMouseEvent& event)
{
    // A disabled list, as without an actor, makes its header inert too.
    if (!m_list->IsEnabled())
        return;
    const bool inside = m_headerRect.Contains(event.GetPosition());
    if (event.Moving() || event.Dragging())
    {
        // During a press the pressed look follows the pointer in and out of the header; without
        // capture it keeps its value. The test below repaints only on a change, not on every
        // movement.
        const bool pressed = HasCapture() ? inside : m_headerPressed;
        if (inside != m_headerHovered || pressed != m_headerPressed)
        {
            m_headerHovered = inside;
            m_headerPressed = pressed;
            Refresh(false);
        }
    }
    else if (event.LeftDown() && inside)
    {
        // Captured so that the release arrives even when the pointer has left the window.
        if (!HasCapture())
            CaptureMouse();
        m_headerPressed = true;
        Refresh(false);
    }
    else if (event.LeftUp())
    {
        // Releasing a mouse that is not captured is an error in wxWidgets, hence the test.
        if (HasCapture())
            ReleaseMouse();
        m_headerPressed = false;
        // Dragging off the header before letting go cancels the click.
        if (inside)
            CycleSortMode();
        Refresh(false);
    }
    else if (event.Leaving() && !HasCapture())
    {
        // Skipped while captured, since the press is still going on and movement keeps updating
        // the state.
        m_headerHovered = false;
        m_headerPressed = false;
        Refresh(false);
    }
}

MV_NAMESPACE_END
