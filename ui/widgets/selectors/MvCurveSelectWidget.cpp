/*
 * Shows the curves of the current animation and turns clicks, keys and menu picks into session
 * commands. State flows in a circle: a click in the list changes its local selection,
 * OnListSelection sends that to the session, and OnAnimCurveSelChanged takes the session's answer
 * into m_selected and back into the list. m_selected therefore decides which controls are enabled,
 * while the actions work on the labels selected in the list. Refilling the list drops its
 * selection, so SelectNames has to follow FillList wherever the selection should survive. The sort
 * header is no child window but a rectangle that OnSize places, PaintTo draws and OnMouse tests.
 */
#include "ui/widgets/selectors/MvCurveSelectWidget.h"

#include <algorithm>

#include <wx/accel.h>
#include <wx/checkbox.h>
#include <wx/dcbuffer.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/MvMessageBox.h"
#include "app/MvSelectionDialogs.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvFaceGraphNode.h"
#include "runtime/actor/MvFaceGraphNodeKinds.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvColourMap.h"
#include "session/MvSessionProxy.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvMenu.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/controls/wxColourPickerExt.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "ui/widgets/selectors/MvCurveListControl.h"
#include "ui/widgets/selectors/MvCurveSelectCommands.h"
#include "ui/widgets/selectors/MvCurveSelectControls.h"

MV_NAMESPACE_BEGIN

namespace {

// Without the curve-name chooser (no window system installed it): the
// graph's nodes that have no curve here, or a typed name when there are none.
std::vector<std::string> AskCurvesWithoutTheChooser(const MvCurveListModel& listed)
{
    std::vector<std::string> candidates;
    MvFaceGraph* graph = nullptr;
    if (MvSessionProxy::GetFaceGraph(graph) && graph)
        for (uint32_t i = 0; i < graph->GetNumNodes(); ++i)
        {
            const std::string name = graph->GetNode(i)->GetName().GetAsCstr();
            // A node whose name is already listed has its curve, so offering it would only lead to
            // a second add of the same name.
            if (listed.FindItem(name) < 0)
                candidates.push_back(name);
        }
    std::vector<std::string> chosen;
    if (!candidates.empty())
        chosen = MvGetMultipleChoices("Choose the curves to add", "Add Curves", candidates);
    else if (const std::string typed = MvGetTextFromUser("New curve name", "Add Curve", ""); !typed.empty())
        chosen.push_back(typed);
    return chosen;
}

MvRgbaColour ToRgba(const wxColour& colour)
{
    // Alpha is not carried over in either direction; FromRgba gives an opaque colour.
    return MvRgbaColour(colour.Red(), colour.Green(), colour.Blue());
}

wxColour FromRgba(const MvRgbaColour& colour)
{
    return wxColour(colour.red, colour.green, colour.blue);
}

MvName NameOf(const std::string& text)
{
    return MvName(text.c_str());
}

}  // namespace

MvCurveSelectWidget::MvCurveSelectWidget(wxWindow* parent)
{
    // OnPaint fills the whole client area itself, so the toolkit should not erase the background
    // first; that would show as flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN | wxFULL_REPAINT_ON_RESIZE,
           wxASCII_STR(wxPanelNameStr));
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    BuildControls();
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    UpdateControls();

    // An accelerator arrives as a menu event with the given id, so the keys share the ids of the
    // buttons and of the context menu.
    wxAcceleratorEntry keys[] = {
        {wxACCEL_CTRL, 'C', kCopyId}, {wxACCEL_CTRL, 'V', kPasteId}, {wxACCEL_NORMAL, WXK_DELETE, kRemoveId},
        {wxACCEL_NORMAL, WXK_INSERT, kAddId}, {wxACCEL_NORMAL, WXK_SPACE, kPlayStopId},
    };
    SetAcceleratorTable(wxAcceleratorTable(5, keys));

    Bind(wxEVT_SIZE, &MvCurveSelectWidget::OnSize, this);
    Bind(wxEVT_PAINT, &MvCurveSelectWidget::OnPaint, this);
    for (const wxEventTypeTag<wxMouseEvent>& type :
         {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_LEFT_DCLICK, wxEVT_MIDDLE_DOWN, wxEVT_MIDDLE_UP, wxEVT_RIGHT_DOWN,
          wxEVT_RIGHT_UP, wxEVT_MOTION, wxEVT_ENTER_WINDOW, wxEVT_LEAVE_WINDOW, wxEVT_MOUSEWHEEL})
        Bind(type, &MvCurveSelectWidget::OnMouse, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &MvCurveSelectWidget::OnCaptureLost, this);
    Bind(MV_EVT_CURVE_LIST_SELECTED, [this](wxCommandEvent&) { OnListSelection(); }, kListId);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnOwnerChanged(); }, kOwnerId);
    Bind(MV_EVT_COLOUR_PICKER_EXT_CHANGED, [this](wxColourPickerExtEvent& e) { OnColourChanged(e.GetColour()); },
         kColourId);
    const std::pair<int, void (MvCurveSelectWidget::*)()> actions[] = {
        {kAddId, &MvCurveSelectWidget::OnAdd},       {kRenameId, &MvCurveSelectWidget::OnRename},
        {kRemoveId, &MvCurveSelectWidget::OnRemove}, {kCopyId, &MvCurveSelectWidget::OnCopy},
        {kPasteId, &MvCurveSelectWidget::OnPaste},
    };
    // Each action is bound twice: as a button event for the toolbar and as a menu event for the
    // accelerators and the context menu.
    for (const auto& [id, action] : actions)
    {
        // The init-capture copies the member pointer, since C++17 does not let a lambda capture a
        // structured binding directly.
        Bind(wxEVT_BUTTON, [this, action = action](wxCommandEvent&) { (this->*action)(); }, id);
        Bind(wxEVT_MENU, [this, action = action](wxCommandEvent&) { (this->*action)(); }, id);
    }
    // Bound on the list itself, so the event position is in the list's client coordinates.
    m_list->Bind(wxEVT_RIGHT_UP, &MvCurveSelectWidget::OnListContextMenu, this);

    // Only while a translator exists (none before it is made or after it is gone).
    if (MvWidgetMessageTranslator* translator = MvWidgetMessageTranslator::Get())
        {
            // The handlers capture this, so their connections are kept in m_connections and must
            // not outlive the widget.
            m_connections.emplace_back(translator->ActorChangedSignal.connect([this] { UpdateControls(); }));
            m_connections.emplace_back(translator->ActorInternalDataChangedArgsSignal.connect(
                [this](MvActorDataChangedFlag flags) { OnActorInternalDataChanged(flags); }));
            m_connections.emplace_back(translator->AnimChangedArgsSignal.connect(
                [this](const MvName& group, MvAnim* anim) { OnAnimChanged(group, anim); }));
            m_connections.emplace_back(translator->AnimCurveSelChangedArgsSignal.connect(
                [this](const MvArray<MvName>& names) { OnAnimCurveSelChanged(names); }));
        }
}

MvCurveSelectWidget::~MvCurveSelectWidget()
{
    // Dropped first, before the members and the window base go, so that no signal calls into a
    // partly destroyed widget.
    m_connections.clear();
}

void MvCurveSelectWidget::BuildControls()
{
    const auto button = [this](int id, const char* label, const char* icon, const char* tip) {
        MvButton* made = new MvButton(this, id, label, wxDefaultPosition, wxSize(20, 20));
        MvLoadButtonIcons(made, icon, 16);
        made->SetToolTip(tip);
        return made;
    };
    m_add = button(kAddId, "Add", "addcurve", "Add curve...");
    m_rename = button(kRenameId, "Ren", "rename", "Rename selected curve");
    m_remove = button(kRemoveId, "Rem", "removecurve", "Remove selected curves");
    m_copy = button(kCopyId, "C", "copy", "Copy selected curves");
    m_paste = button(kPasteId, "P", "paste", "Paste curves into animation");

    m_list = new MvCurveListControl(this, kListId);
    // The list asks this predicate which selected names may be part of a drag.
    m_list->SetDraggable([this](const std::string& name) { return Draggable(name); });
    m_colourLabel = new wxStaticText(this, wxID_ANY, "Curve Colour:");
    m_colourLabel->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    m_colour = new wxColourPickerExt(this, kColourId);
    // Without the flag that lets the user pick the third state, clicks give checked or unchecked;
    // undetermined is set by UpdateControls for a mixed selection.
    m_owner = new wxCheckBox(this, kOwnerId, "Owned by Analysis", wxDefaultPosition, wxDefaultSize, wxCHK_3STATE);
    m_owner->SetForegroundColour(MvPaletteColour(MvPaletteEntry::BaseColour9));
    m_owner->SetToolTip("Checked if the curve is owned by analysis, unchecked if it is owned by the user.");

    wxBoxSizer* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(m_add, 0, wxLEFT, 2);
    buttons->Add(m_rename, 0, wxLEFT, 2);
    buttons->Add(m_remove, 0, wxLEFT, 2);
    buttons->AddSpacer(4);
    buttons->Add(m_copy, 0, wxLEFT, 2);
    buttons->Add(m_paste, 0, wxLEFT, 2);
    wxBoxSizer* colourRow = new wxBoxSizer(wxHORIZONTAL);
    colourRow->Add(m_colourLabel, 0, wxALL | wxALIGN_CENTER_VERTICAL, 1);
    colourRow->Add(m_colour, 1, wxEXPAND | wxALL, 1);
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(buttons, 0, wxALL, 2);
    // Leaves the strip above the list in which OnSize places the sort header.
    column->AddSpacer(18);
    column->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT, 1);
    column->Add(colourRow, 0, wxEXPAND);
    // A sizer shrinks the check box to a pane narrower than its label, and
    // the toolkit refuses a check box narrower than its indicator and label:
    // the box keeps its whole width, clipped at the pane's edge.
    m_ownerPlace = column->Add(m_owner->GetBestSize().x, m_owner->GetBestSize().y, 0, wxALL, 1);
    SetSizer(column);
}

MvButton* MvCurveSelectWidget::GetButton(int id) const
{
    switch (id)
    {
    case kAddId:
        return m_add;
    case kRenameId:
        return m_rename;
    case kRemoveId:
        return m_remove;
    case kCopyId:
        return m_copy;
    case kPasteId:
        return m_paste;
    default:
        return nullptr;
    }
}

bool MvCurveSelectWidget::Draggable(const std::string& name) const
{
    MvFaceGraphNode* node = nullptr;
    // A curve may have a name that no node of the face graph carries; such a curve cannot be
    // dragged.
    if (!MvSessionProxy::GetFaceGraphNode(NameOf(name), node) || !node)
        return false;
    // Current-time and delta nodes exist in the graph but are excluded from dragging.
    return !dynamic_cast<MvCurrentTimeNode*>(node) && !dynamic_cast<MvDeltaNode*>(node);
}

// Rebuilds the rows in the current sort order. The new rows are all unselected and the anchor is
// reset, so callers that keep the selection call SelectNames afterwards.
void MvCurveSelectWidget::FillList()
{
    m_list->Clear();
    if (m_anim)
    {
        std::vector<std::string> names;
        // Filled in curve order, because the indices from MvOrderCurves point into this vector.
        for (uint32_t i = 0; i < m_anim->GetNumAnimCurves(); ++i)
            names.emplace_back(m_anim->GetAnimCurve(i).GetNameAsCstr());
        const MvAnimEditorOnlyData* editor = m_anim->GetEditorOnlyData();
        for (uint32_t index : MvOrderCurves(names, m_sortMode))
        {
            const std::string& name = names[index];
            // An animation without editor-only data has no owner record, so its curves are shown
            // as the user's.
            m_list->AppendItem(wxString::FromUTF8(name),
                               editor ? editor->IsCurveOwnedByAnalysis(NameOf(name)) : false);
        }
    }
    m_list->FinishFill();
}

void MvCurveSelectWidget::SelectNames()
{
    // Goes by name, not by row, because a refill or a new sort order moves the rows. Names without
    // a row are skipped.
    m_list->GetModel().SelectNames(m_selected);
}

std::vector<std::string> MvCurveSelectWidget::SelectedLabels() const
{
    return m_list->GetModel().GetSelectedLabels();
}

// Must run after anything that changes the animation, the session's selection or the copied
// curves. Enabling follows m_selected; the owner box and the colour are then read from the rows
// selected in the list.
void MvCurveSelectWidget::UpdateControls()
{
    const bool animation = m_anim != nullptr;
    const MvCurveSelectControls controls =
        MvCurveSelectControlsFor(animation, m_selected.size(), MvSessionProxy::HasCopiedCurves());
    m_list->Enable(controls.list);
    m_add->Enable(controls.add);
    m_rename->Enable(controls.rename);
    m_remove->Enable(controls.remove);
    m_copy->Enable(controls.copy);
    m_owner->Enable(controls.owner);
    m_colourLabel->Enable(controls.owner);
    m_colour->Enable(controls.owner);
    m_paste->Enable(controls.paste);
    // Without a selection the owner box and the picker are disabled and keep what they last
    // showed.
    if (!controls.owner)
        return;
    const std::vector<int32_t> rows = m_list->GetModel().GetSelectedRows();
    std::vector<bool> owned;
    for (int32_t row : rows)
        owned.push_back(m_list->GetModel().GetItem(row).ownedByAnalysis);
    switch (MvOwnerBoxStateFor(owned))
    {
    case MvOwnerBoxState::Checked:
        m_owner->Set3StateValue(wxCHK_CHECKED);
        break;
    case MvOwnerBoxState::Unchecked:
        m_owner->Set3StateValue(wxCHK_UNCHECKED);
        break;
    case MvOwnerBoxState::Undetermined:
        m_owner->Set3StateValue(wxCHK_UNDETERMINED);
        break;
    }
    // The session can have names selected that the list does not show; then there is no row to
    // take a colour from, and rows[0] below would be out of range.
    if (rows.empty())
        return;
    const MvRgbaColour first = MvColourMap::GetColour(NameOf(m_list->GetModel().GetItemText(rows[0])));
    bool same = true;
    for (int32_t row : rows)
        same = same && MvColourMap::GetColour(NameOf(m_list->GetModel().GetItemText(row))) == first;
    // The flag makes OnColourChanged ignore a change event caused by this call. Otherwise showing
    // black for a mixed selection could paint every selected curve black.
    m_updating = true;
    m_colour->SetColour(same ? FromRgba(first) : *wxBLACK);
    m_updating = false;
}

void MvCurveSelectWidget::OnActorInternalDataChanged(MvActorDataChangedFlag flags)
{
    // Curves may have been added, removed or renamed, so the rows are rebuilt and the selection is
    // put back by name.
    if (flags & ADCF_Curves)
    {
        FillList();
        SelectNames();
        Refresh(false);
        m_list->Refresh(false);
    }
    // The flags are independent bits, so this test is not an alternative to the one above. The
    // rows stay the same and a repaint is enough.
    if (flags & ADCF_FaceGraph)
        m_list->Refresh(false);
}

void MvCurveSelectWidget::OnAnimChanged(const MvName& group, MvAnim* anim)
{
    // The pointer is kept, not owned. Group and animation name are copied as text, since every
    // command line needs them; with no animation the name is empty and UpdateControls disables the
    // controls.
    m_anim = anim;
    m_group = group.GetAsCstr();
    m_animName = anim ? anim->GetName().GetAsCstr() : "";
    // Each animation starts in curve order, whatever sort mode the previous one was left in.
    m_sortMode = MvCurveSortMode::CurveOrder;
    FillList();
    UpdateControls();
    Refresh(false);
}

void MvCurveSelectWidget::OnAnimCurveSelChanged(const MvArray<MvName>& names)
{
    // The session's selection replaces the old one as a whole. It may come from another view, so
    // it is pushed into the list before the controls read the rows.
    m_selected.clear();
    for (uint32_t i = 0; i < names.Length(); ++i)
        m_selected.emplace_back(names[i].GetAsCstr());
    SelectNames();
    UpdateControls();
    m_list->Refresh(false);
}

void MvCurveSelectWidget::OnListSelection()
{
    if (m_updating)
        return;
    // m_selected is not touched here; it follows when the session reports the new selection to
    // OnAnimCurveSelChanged.
    MvCurveSelectCommands(m_commands, m_group, m_animName).SendSelection(SelectedLabels());
}

void MvCurveSelectWidget::OnOwnerChanged()
{
    const std::vector<std::string> labels = SelectedLabels();
    if (labels.empty())
        return;
    // The box has already changed when its event arrives, so this is the new state, and it is
    // applied to all selected rows, also those that already had that owner.
    const MvCurveOwner owner = m_owner->Get3StateValue() == wxCHK_CHECKED ? MvCurveOwner::Analysis : MvCurveOwner::User;
    MvCurveSelectCommands(m_commands, m_group, m_animName).SetOwner(labels, owner);
    MvSessionProxy::Refresh();
}

void MvCurveSelectWidget::OnColourChanged(const wxColour& colour)
{
    // UpdateControls is showing a colour; nobody picked one.
    if (m_updating)
        return;
    const std::vector<std::string> labels = SelectedLabels();
    if (labels.empty())
        return;
    // Colours are stored by curve name in the colour map and not through a command line, so the
    // list has to be repainted here.
    for (const std::string& label : labels)
        MvColourMap::SetColour(NameOf(label), ToRgba(colour));
    m_list->Refresh(false);
    MvSessionProxy::Refresh();
}

void MvCurveSelectWidget::OnAdd()
{
    if (!m_anim)
        return;
    std::vector<std::string> chosen;
    if (MvInstalledSelectionDialogs())
    {
        // The curve-name chooser: the picked nodes, or the typed new name.
        if (!MvGetSelectionDialogs().SelectNodes(chosen))
            return;
        // An empty name is no valid list item, and a single invalid name makes Add refuse the
        // whole choice.
        chosen.erase(std::remove(chosen.begin(), chosen.end(), std::string()), chosen.end());
    }
    else
        chosen = AskCurvesWithoutTheChooser(m_list->GetModel());
    if (!chosen.empty())
        MvCurveSelectCommands(m_commands, m_group, m_animName).Add(chosen);
}

void MvCurveSelectWidget::OnRename()
{
    const std::vector<std::string> labels = SelectedLabels();
    // Checked again here, because the list's local selection can differ from m_selected, which
    // enabled the button.
    if (labels.size() != 1)
        return;
    const std::string answer = MvGetTextFromUser("New curve name", "Rename Curve", labels[0]);
    std::vector<std::string> listed;
    // Compares against every row of the animation, not just the selected one, so a name taken by
    // any other curve is caught before a command runs.
    for (int i = 0; i < m_list->GetCount(); ++i)
        listed.push_back(m_list->GetModel().GetItemText(i));
    switch (MvCheckCurveRename(answer, listed))
    {
    case MvCurveRenameCheck::Nothing:
        return;
    case MvCurveRenameCheck::Duplicate:
        MvMessageBox(kMvDuplicateCurveMessage, kMvDuplicateCurveCaption, MBS_OK | MBS_IconExclamation | MBS_Centre);
        return;
    case MvCurveRenameCheck::Rename:
        MvCurveSelectCommands(m_commands, m_group, m_animName).Rename(labels[0], answer);
        return;
    }
}

void MvCurveSelectWidget::OnRemove()
{
    const std::vector<std::string> labels = SelectedLabels();
    // The Delete key reaches this method too, possibly with nothing selected.
    if (!labels.empty())
        MvCurveSelectCommands(m_commands, m_group, m_animName).Remove(labels);
    UpdateControls();
}

void MvCurveSelectWidget::OnCopy()
{
    MvCurveSelectCommands(m_commands, m_group, m_animName).Copy();
    // The first copy is what makes pasting possible, so the paste button is brought up to date
    // right away.
    UpdateControls();
}

void MvCurveSelectWidget::OnPaste()
{
    // Paste tests the flag itself, which also covers Ctrl+V while there is nothing to paste.
    MvCurveSelectCommands(m_commands, m_group, m_animName).Paste(MvSessionProxy::HasCopiedCurves());
}

// The items in menu order. One selected curve gives rename, remove and copy; three give remove and
// copy; paste depends on the copied curves alone.
std::vector<std::pair<int, std::string>> MvCurveSelectWidget::ContextMenuItems() const
{
    std::vector<std::pair<int, std::string>> items;
    if (m_selected.size() == 1)
        items.emplace_back(kRenameId, "Rename selected curve...");
    if (!m_selected.empty())
    {
        items.emplace_back(kRemoveId, "Remove selected curves");
        items.emplace_back(kCopyId, "Copy selected curves");
    }
    if (MvSessionProxy::HasCopiedCurves())
        items.emplace_back(kPasteId, "Paste copied curves");
    return items;
}

void MvCurveSelectWidget::OnListContextMenu(wxMouseEvent& event)
{
    // Made on first use and kept as a member, because Popup gets just a raw pointer; each call
    // clears it and fills it anew.
    if (!m_contextMenu)
        m_contextMenu = std::make_unique<MvMenu>();
    m_contextMenu->Clear();
    for (const auto& [id, label] : ContextMenuItems())
        m_contextMenu->AppendItem(id, wxString::FromUTF8(label));
    // With nothing selected and nothing copied the menu is empty and does not open. A pick comes
    // back to this widget as a menu event with the id bound in the constructor.
    if (!m_contextMenu->GetItems().IsEmpty())
        MvMenu::Popup(m_contextMenu.get(), this, m_list->ClientToScreen(event.GetPosition()));
    // Lets the list handle the same button release as well.
    event.Skip();
}

void MvCurveSelectWidget::CycleSortMode()
{
    // The order is a matter of this view alone: no command is sent, and the same curves stay
    // selected through SelectNames.
    m_sortMode = MvNextCurveSortMode(m_sortMode);
    FillList();
    SelectNames();
    Refresh(false);
}

void MvCurveSelectWidget::OnSize(wxSizeEvent& event)
{
    Layout();
    // Follows Layout, which has just moved the placeholder; the position comes from there and the
    // size from the box itself.
    m_owner->SetSize(wxRect(m_ownerPlace->GetRect().GetPosition(), m_owner->GetBestSize()));
    const wxRect list = m_list->GetRect();
    // Directly above the list and as wide, in the strip the sizer left free. It depends on the
    // list's new position, so it too has to follow Layout.
    m_headerRect = wxRect(list.x, list.y - kHeaderHeight, list.width, kHeaderHeight);
    Refresh(false);
    event.Skip();
}

void MvCurveSelectWidget::PaintTo(wxDC& dc)
{
    MvFillRectangle(dc, wxRect(GetClientSize()), MvPaletteColour(MvPaletteEntry::UIFaceColour));
    // Pressed wins over hovered, as both are set while the button is held down on the header.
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
    dc.DrawText("Curves", m_headerRect.x + 10, m_headerRect.y + 2);
    dc.SetPen(wxPen(MvPaletteColour(MvPaletteEntry::BaseColour9)));
    // The sort mark takes a few pixels at the right end: for a header at x 1 and 200 wide,
    // GetRight is 200 and the mark starts at 191.
    const int left = m_headerRect.GetRight() - 9;
    const int top = m_headerRect.y + 6;
    switch (m_sortMode)
    {
    // Three short lines stand for the unsorted curve order.
    case MvCurveSortMode::CurveOrder:
        for (int y : {top, top + 2, top + 4})
            dc.DrawLine(left, y, left + 5, y);
        break;
    case MvCurveSortMode::Ascending:
        // Two strokes meeting at the bottom, a tip pointing down for ascending; descending mirrors
        // them so that the tip points up.
        dc.DrawLine(left, top, left + 2, top + 4);
        dc.DrawLine(left + 4, top, left + 2, top + 4);
        break;
    case MvCurveSortMode::Descending:
        dc.DrawLine(left, top + 4, left + 2, top);
        dc.DrawLine(left + 4, top + 4, left + 2, top);
        break;
    }
}

void MvCurveSelectWidget::OnPaint(wxPaintEvent&)
{
    // Draws into a bitmap that reaches the screen in one go when dc is destroyed, so the fill
    // never shows without the header.
    wxBufferedPaintDC dc(this);
    PaintTo(dc);
}

void MvCurveSelectWidget::OnMouse(wxMouseEvent& event)
{
    // The list is disabled while there is no animation, and then there is nothing to sort.
    if (!m_list->IsEnabled())
        return;
    const bool inside = m_headerRect.Contains(event.GetPosition());
    if (event.Moving() || event.Dragging())
    {
        // While the mouse is captured, the header looks pressed just as long as the pointer is
        // over it, so dragging off and back shows whether a release would count.
        const bool pressed = HasCapture() ? inside : m_headerPressed;
        // Repaints on a change of state and not for each move of the mouse.
        if (inside != m_headerHovered || pressed != m_headerPressed)
        {
            m_headerHovered = inside;
            m_headerPressed = pressed;
            Refresh(false);
        }
    }
    else if (event.LeftDown() && inside)
    {
        // With the capture the release arrives here even when the pointer has left the window.
        // Capturing twice would need two releases, hence the test.
        if (!HasCapture())
            CaptureMouse();
        m_headerPressed = true;
        Refresh(false);
    }
    else if (event.LeftUp())
    {
        // The toolkit asserts when a window releases a mouse it has not captured.
        if (HasCapture())
            ReleaseMouse();
        m_headerPressed = false;
        // Releasing outside the header cancels the click and keeps the sort mode.
        if (inside)
            CycleSortMode();
        Refresh(false);
    }
    else if (event.Leaving() && !HasCapture())
    {
        // During a capture the pointer may leave and come back, so this reset waits for windows
        // without one.
        m_headerHovered = false;
        m_headerPressed = false;
        Refresh(false);
    }
}

void MvCurveSelectWidget::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // The capture is already gone, so there is nothing to release; only the look of the header is
    // reset. wxWidgets expects each window that captures the mouse to handle this event.
    m_headerHovered = false;
    m_headerPressed = false;
    Refresh(false);
}

MV_NAMESPACE_END
