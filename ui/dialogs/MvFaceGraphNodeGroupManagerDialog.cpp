/*
 * Runs a two-list window in which the user moves face-graph nodes in and out of node groups. The
 * constructor lays out disabled controls and binds the events; Initialize must follow to create
 * the model that the handlers use. A handler reads its input from the controls, hands it to the
 * model and, on success, refills from the model rather than editing rows. The list refills end in
 * UpdateButtons, because they drop the selections on which the buttons depend. OK, Cancel and the
 * close box meet in OnClose.
 */
#include "ui/dialogs/MvFaceGraphNodeGroupManagerDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/MvListSortCallbacks.h"
#include "runtime/core/MvString.h"
#include "ui/dialogs/MvDialogLists.h"
#include "ui/dialogs/MvDialogText.h"

MV_NAMESPACE_BEGIN

namespace {

wxListCtrl* MakeList(wxWindow* parent, int id, const char* tip)
{
    auto* list = new wxListCtrl(parent, id, wxDefaultPosition, wxSize(225, 300), wxLC_REPORT);
    list->SetToolTip(tip);
    return list;
}

}  // namespace

MvFaceGraphNodeGroupManagerDialog::MvFaceGraphNodeGroupManagerDialog(wxWindow* parent, wxWindowID id,
                                                                     const wxString& title, const wxPoint& position,
                                                                     const wxSize& size, long style)
    : wxDialog(parent, id, title, position, size, style)
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxStaticBoxSizer(wxVERTICAL, this, "Face Graph");
    // Controls inside a wxStaticBoxSizer are made children of its box, not of the dialog, which
    // matters when Initialize enables them.
    left->Add(new wxStaticText(left->GetStaticBox(), wxID_ANY, "Node Type Filter"), 0, wxALL, 5);
    m_filter = new wxChoice(left->GetStaticBox(), kFilterId);
    m_filter->SetToolTip("Filter nodes in the Face Graph based on node type.");
    left->Add(m_filter, 0, wxEXPAND | wxALL, 5);
    auto* spacers = new wxBoxSizer(wxHORIZONTAL);
    spacers->Add(75, 25, 0, wxALL, 5);
    spacers->Add(75, 25, 0, wxALL, 5);
    left->Add(spacers, 0, wxALIGN_CENTER_HORIZONTAL);
    left->Add(new wxStaticText(left->GetStaticBox(), wxID_ANY, "Face Graph Nodes"), 0, wxALL, 5);
    m_nodes = MakeList(left->GetStaticBox(), kNodesId, "Nodes in the Face Graph.");
    left->Add(m_nodes, 1, wxEXPAND | wxALL, 5);
    auto* add = new wxButton(left->GetStaticBox(), kAddId, "Add to Current Group");
    add->SetToolTip("Add the selected nodes to the selected group.");
    left->Add(add, 0, wxEXPAND | wxALL, 5);
    row->Add(left, 0, wxEXPAND | wxALL, 5);

    auto* right = new wxStaticBoxSizer(wxVERTICAL, this, "Node Groups");
    right->Add(new wxStaticText(right->GetStaticBox(), wxID_ANY, "Group"), 0, wxALL, 5);
    m_group = new wxChoice(right->GetStaticBox(), kGroupId);
    m_group->SetToolTip("Current node group.");
    right->Add(m_group, 0, wxEXPAND | wxALL, 5);
    auto* groupButtons = new wxBoxSizer(wxHORIZONTAL);
    auto* newGroup = new wxButton(right->GetStaticBox(), kNewGroupId, "New Group...");
    newGroup->SetToolTip("Create a new node group.");
    auto* deleteGroup = new wxButton(right->GetStaticBox(), kDeleteGroupId, "Delete Group");
    deleteGroup->SetToolTip("Delete the selected node group.");
    groupButtons->Add(newGroup, 0, wxALL, 5);
    groupButtons->Add(deleteGroup, 0, wxALL, 5);
    right->Add(groupButtons, 0, wxALIGN_CENTER_HORIZONTAL);
    right->Add(new wxStaticText(right->GetStaticBox(), wxID_ANY, "Nodes In Group"), 0, wxALL, 5);
    m_groupNodes = MakeList(right->GetStaticBox(), kGroupNodesId, "Nodes in the current group.");
    right->Add(m_groupNodes, 1, wxEXPAND | wxALL, 5);
    auto* remove = new wxButton(right->GetStaticBox(), kRemoveId, "Remove From Group");
    remove->SetToolTip("Remove the selected nodes from the selected group.");
    right->Add(remove, 0, wxEXPAND | wxALL, 5);
    row->Add(right, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    main->Add(row, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    auto* ok = new wxButton(this, kOkId, "OK");
    ok->SetToolTip("Dismiss the dialog.");
    main->Add(ok, 0, wxALIGN_RIGHT | wxALL, 5);
    // A zero-size button with wxID_CANCEL gives Escape something to press without showing a second
    // button.
    new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(0, 0), wxSize(0, 0));
    SetSizerAndFit(main);
    SetMinSize(GetSize());
    CentreOnParent();
    // These wait for Initialize to supply an actor. OK and Cancel are left out, so the dialog can
    // be dismissed before that.
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_filter, m_nodes, add, m_group, newGroup, deleteGroup,
                                                              m_groupNodes, remove})
        control->Disable();

    m_filter->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { RefillNodes(); });
    m_group->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { RefillGroupNodes(); });
    for (wxListCtrl* list : {m_nodes, m_groupNodes})
    {
        list->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { UpdateButtons(); });
        list->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { UpdateButtons(); });
    }
    m_nodes->Bind(wxEVT_LIST_COL_CLICK,
                  [this](wxListEvent&) { Sort(*m_nodes, MvNodeGroupManagerModel::NodeSortDirection()); });
    m_groupNodes->Bind(wxEVT_LIST_COL_CLICK,
                       [this](wxListEvent&) { Sort(*m_groupNodes, MvNodeGroupManagerModel::GroupSortDirection()); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewGroup(); }, kNewGroupId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteGroup(); }, kDeleteGroupId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); }, kAddId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRemove(); }, kRemoveId);
    // Close raises wxEVT_CLOSE_WINDOW, so both buttons reach OnClose just as the close box does.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, kOkId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); }, wxID_CANCEL);
    Bind(wxEVT_CLOSE_WINDOW, &MvFaceGraphNodeGroupManagerDialog::OnClose, this);
}

// Without an actor the model is still made, so closing calls it as usual, but the controls stay
// disabled and the lists empty.
void MvFaceGraphNodeGroupManagerDialog::Initialize(MvActor* actor, MvWidgetMediator* mediator,
                                                   MvCommandExecutor* commands)
{
    m_model = std::make_unique<MvNodeGroupManagerModel>(actor, commands, mediator);
    if (!actor)
        return;
    // GetChildren lists direct children only: the static boxes and the OK and Cancel buttons. The
    // controls inside the boxes are enabled one by one below.
    for (wxWindowList::compatibility_iterator node = GetChildren().GetFirst(); node; node = node->GetNext())
        node->GetData()->Enable();
    for (wxWindow* control : std::initializer_list<wxWindow*>{m_filter, m_nodes, m_group, m_groupNodes})
        control->Enable();
    for (int id : {kAddId, kNewGroupId, kDeleteGroupId, kRemoveId})
        if (wxButton* button = GetButton(id))
            button->Enable();
    MvFillChoice(*m_filter, m_model->GetFilterEntries());
    // SetSelection sends no wxEVT_CHOICE, so a selection made in code is followed by its refill by
    // hand. The filter and the group must be selected first, since the refills read their texts.
    m_filter->SetSelection(0);
    RefillNodes();
    RefillGroups();
    m_group->SetSelection(0);
    RefillGroupNodes();
}

wxButton* MvFaceGraphNodeGroupManagerDialog::GetButton(int id) const
{
    // FindWindow searches nested windows, so it reaches the buttons inside the static boxes; the
    // cast gives null for an unknown id or a window that is not a button.
    return wxDynamicCast(FindWindow(id), wxButton);
}

void MvFaceGraphNodeGroupManagerDialog::RefillNodes()
{
    if (!m_model)
        return;
    MvFillReportList(*m_nodes, "Node Name", GetClientSize().GetWidth(), m_model->GetNodes(MvChoiceText(*m_filter)));
    UpdateButtons();
}

// Refilling clears the choice's selection, so callers must select a group and then call
// RefillGroupNodes. m_model is not tested here: callers must already have one.
void MvFaceGraphNodeGroupManagerDialog::RefillGroups()
{
    MvFillChoice(*m_group, m_model->GetGroupEntries());
}

void MvFaceGraphNodeGroupManagerDialog::RefillGroupNodes()
{
    if (!m_model)
        return;
    MvFillReportList(*m_groupNodes, "Node Name", GetClientSize().GetWidth(),
                     m_model->GetGroupNodes(MvChoiceText(*m_group)));
    UpdateButtons();
}

void MvFaceGraphNodeGroupManagerDialog::UpdateButtons()
{
    if (!m_model || !m_model->HasActor())
        return;
    const MvNodeGroupButtons buttons = MvNodeGroupManagerModel::GetButtons(
        MvChoiceText(*m_group), m_nodes->GetSelectedItemCount(), m_groupNodes->GetSelectedItemCount());
    // New Group stays enabled whatever is selected, so it is not in this list. The node list takes
    // the focus when a button that held it goes off.
    MvEnableKeepingFocus(*this,
                         {{GetButton(kAddId), buttons.add},
                          {GetButton(kRemoveId), buttons.remove},
                          {GetButton(kDeleteGroupId), buttons.deleteGroup}},
                         *m_nodes);
}

void MvFaceGraphNodeGroupManagerDialog::OnNewGroup()
{
    const std::string created = m_model ? m_model->CreateGroup() : std::string();
    if (created.empty())
        return;
    RefillGroups();
    // Selecting by text finds the new group wherever the refilled choice places it.
    m_group->SetStringSelection(MvToDialogText(created));
    RefillGroupNodes();
}

void MvFaceGraphNodeGroupManagerDialog::OnDeleteGroup()
{
    if (m_model && m_model->DeleteGroup(MvChoiceText(*m_group)))
    {
        RefillGroups();
        // The refill left no selection, so the first entry is chosen before the nodes are read for
        // it.
        m_group->SetSelection(0);
        RefillGroupNodes();
    }
    UpdateButtons();
}

void MvFaceGraphNodeGroupManagerDialog::OnAdd()
{
    // RefillGroupNodes rebuilds only the right-hand list, so the nodes selected on the left stay
    // selected and can be added to another group next.
    if (m_model && m_model->AddNodes(MvChoiceText(*m_group), MvSelectedReportTexts(*m_nodes)))
        RefillGroupNodes();
}

void MvFaceGraphNodeGroupManagerDialog::OnRemove()
{
    if (m_model && m_model->RemoveNodes(MvChoiceText(*m_group), MvSelectedReportTexts(*m_groupNodes)))
        RefillGroupNodes();
    UpdateButtons();
}

void MvFaceGraphNodeGroupManagerDialog::Sort(wxListCtrl& list, MvListSortDirection& direction)
{
    // Each row sorts by a copy of its node name, kept for the sort only.
    std::vector<MvString> copies;
    for (const std::string& text : MvReportTexts(list))
        copies.emplace_back(text.c_str());
    // All copies must be in place before their addresses are taken: growing the vector moves the
    // strings and would leave earlier pointers dangling.
    std::vector<wxIntPtr> names;
    for (const MvString& copy : copies)
        names.push_back(reinterpret_cast<wxIntPtr>(&copy));
    // The pointers stand in row order, one for each row, and copies must live until this call
    // returns.
    MvSortReportRows(list, names, MvCompareStringsForSort, direction.TakeAscending());
    UpdateButtons();
}

void MvFaceGraphNodeGroupManagerDialog::OnClose(wxCloseEvent&)
{
    // OK, Escape and the close box all end here, and tell the widgets once.
    if (m_closed)
        return;
    // Set before Closing and EndModal run, so a close event raised in between returns at once.
    m_closed = true;
    if (m_model)
        m_model->Closing();
    // EndModal is only for a dialog run by ShowModal; otherwise the window is hidden, not
    // destroyed.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

MV_NAMESPACE_END
