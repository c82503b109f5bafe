/*
 * Builds a window with two animation groups side by side and keeps its controls in step with an
 * MvAnimManagerModel, which decides what may be done. A button click gathers row texts from a
 * list, hands them to a model action and passes the returned refresh value to Apply, which refills
 * what that value asks for. Group and selection changes also go to the model first; the lists are
 * filled from its answer and ShowButtons comes last. Initialize has to run before Create, since
 * Create passes the actor and the command executor on to the model.
 */
#include "ui/dialogs/MvAnimManagerDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/MvListSortCallbacks.h"
#include "app/MvStayOnTopSuspension.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimGroup.h"
#include "ui/dialogs/MvCreateAnimWizard.h"
#include "ui/dialogs/MvCurveManagerDialog.h"
#include "ui/dialogs/MvDialogLists.h"

MV_NAMESPACE_BEGIN

namespace {

// Parent and sizer are separate arguments because a button in a static box is a child of that box,
// while a nested sizer may place it. The border applies to the sides named in flags, so wxEXPAND
// with 0 stacks buttons without gaps.
wxButton* AddButton(wxWindow* parent, wxSizer* sizer, int id, const char* label, const char* tip, int flags,
                    int border)
{
    auto* button = new wxButton(parent, id, label);
    button->SetToolTip(tip);
    sizer->Add(button, 0, flags, border);
    return button;
}

}  // namespace

// Keeps plain pointers and takes no ownership, so the objects must outlive the dialog's use of
// them. A call made after Create would not reach the model, which received its own copies there.
void MvAnimManagerDialog::Initialize(MvActor* actor, MvWidgetMediator* mediator, MvCommandExecutor* commands)
{
    m_actor = actor;
    m_mediator = mediator;
    m_commands = commands;
}

bool MvAnimManagerDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                 const wxSize& size, long style)
{
    // The model must exist before CreateControls, which starts it and reads its button states.
    m_model = std::make_unique<MvAnimManagerModel>(m_actor, m_commands);
    // The runner captures this; that holds because the dialog owns the model, so the callback
    // cannot outlive the window it uses.
    m_model->SetCreateAnimationRunner(
        [this](const std::string& group) { return MvRunCreateAnimationWizardInGroup(this, group); });
    // The new bits are added to the extra styles already set. With recursive validation, checks
    // also reach the controls nested inside the static boxes.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxDialog::Create(parent, id, title, position, size, style))
        return false;
    CreateControls();
    // Fit replaces the requested size with what the sizer needs, and only then is that size taken
    // as the minimum. In the other order the 400 by 300 default would become the lower limit.
    GetSizer()->Fit(this);
    SetMinSize(GetSize());
    Centre(wxBOTH);
    return true;
}

void MvAnimManagerDialog::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row, 1, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    auto* left = new wxStaticBoxSizer(wxVERTICAL, this, "Primary");
    wxWindow* lbox = left->GetStaticBox();
    left->Add(new wxStaticText(lbox, 5105, "Animation Group"), 0, wxALL, 5);
    m_primaryChoice = new wxChoice(lbox, kPrimaryGroupId);
    m_primaryChoice->SetToolTip("Primary animation group.");
    left->Add(m_primaryChoice, 0, wxEXPAND | wxALL, 5);
    auto* groupRow = new wxBoxSizer(wxHORIZONTAL);
    AddButton(lbox, groupRow, kNewGroupId, "New Group...", "Create a new animation group.", wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddButton(lbox, groupRow, kDeleteGroupId, "Delete Group", "Delete the selected animation group.",
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    left->Add(groupRow, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    left->Add(new wxStaticText(lbox, 5105, "Animations"), 0, wxALL, 5);
    m_primaryList = new wxListCtrl(lbox, kPrimaryListId, wxDefaultPosition, wxSize(225, 300), wxLC_REPORT);
    m_primaryList->SetToolTip("Animations in the primary group.");
    left->Add(m_primaryList, 1, wxEXPAND | wxALL, 5);
    AddButton(lbox, left, kRenameId, "&Rename Animation...", "Rename the selected animation.", wxEXPAND, 0);
    AddButton(lbox, left, kDeleteAnimsId, "&Delete Animation(s)", "Delete the selected animation(s).", wxEXPAND, 0);
    AddButton(lbox, left, kCreateAnimId, "&Create Animation...",
              "Create a new animation and put it in the current animation group.", wxEXPAND, 0);
    AddButton(lbox, left, kCurveManagerId, "Curve &Manager...", "Display the curve manager for the selected animation.",
              wxEXPAND, 0);
    row->Add(left, 0, wxEXPAND | wxALL, 5);

    auto* middle = new wxBoxSizer(wxVERTICAL);
    // Each spacer is 5 high with a border of 5 above and below, so 17 of them push the transfer
    // buttons 17 * 15 = 255 pixels down, beside the lists.
    for (int i = 0; i < 17; ++i)
        middle->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    AddButton(this, middle, kMoveToPrimaryId, "<- Move",
              "Move the selected animations from the secondary group to the primary group.", wxEXPAND | wxALL, 5);
    AddButton(this, middle, kMoveToSecondaryId, "Move ->",
              "Move the selected animations from the primary group to the secondary group.", wxEXPAND | wxALL, 5);
    AddButton(this, middle, kCopyToPrimaryId, "<- Copy",
              "Copy the selected animations from the secondary group to the primary group.", wxEXPAND | wxALL, 5);
    // This pointer is kept because the button shares its id with the secondary choice, so a search
    // by id could return either window.
    m_copyToSecondary = AddButton(this, middle, kCopyToSecondaryId, "Copy ->",
                                  "Copy the selected animations from the primary group to the secondary group.",
                                  wxEXPAND | wxALL, 5);
    row->Add(middle, 0, wxEXPAND | wxALL, 5);

    auto* right = new wxStaticBoxSizer(wxVERTICAL, this, "Secondary");
    wxWindow* rbox = right->GetStaticBox();
    right->Add(new wxStaticText(rbox, 5105, "Animation Group"), 0, wxALL, 5);
    m_secondaryChoice = new wxChoice(rbox, kSecondaryGroupId);
    m_secondaryChoice->SetToolTip("Secondary animation group.");
    right->Add(m_secondaryChoice, 0, wxEXPAND | wxALL, 5);
    // Three spacers take 3 * 15 = 45 pixels where the left side has its row of group buttons.
    for (int i = 0; i < 3; ++i)
        right->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    right->Add(new wxStaticText(rbox, 5105, "Animations"), 0, wxALL, 5);
    m_secondaryList = new wxListCtrl(rbox, kSecondaryListId, wxDefaultPosition, wxSize(225, 300), wxLC_REPORT);
    m_secondaryList->SetToolTip("Animations in the secondary group.");
    right->Add(m_secondaryList, 1, wxEXPAND | wxALL, 5);
    row->Add(right, 0, wxEXPAND | wxALL, 5);

    AddButton(this, main, kOkId, "&OK", "Dismiss the dialog.", wxALIGN_RIGHT | wxALL, 5);
    // The zero-sized Cancel button is in no sizer and cannot be seen. It lets Escape and the
    // default close handling of wxDialog find a wxID_CANCEL button to press.
    new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(0, 0), wxSize(0, 0));
    SetSizer(main);

    m_primaryChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnPrimaryGroupSelected(); });
    m_secondaryChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSecondaryGroupSelected(); });
    // Both event types are needed, as a row that loses its selection can change the buttons too.
    // The handlers count the selected rows afresh, so it does not matter how many events one click
    // sends.
    for (auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED})
    {
        m_primaryList->Bind(type, [this](wxListEvent&) { OnPrimarySelectionChanged(); });
        m_secondaryList->Bind(type, [this](wxListEvent&) { OnSecondarySelectionChanged(); });
    }
    m_primaryList->Bind(wxEVT_LIST_COL_CLICK,
                        [this](wxListEvent&) { Sort(*m_primaryList, MvAnimManagerModel::PrimarySortDirection()); });
    m_secondaryList->Bind(wxEVT_LIST_COL_CLICK, [this](wxListEvent&) {
        Sort(*m_secondaryList, MvAnimManagerModel::SecondarySortDirection());
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(m_model->NewGroup()); }, kNewGroupId);
    // The row texts are read at the moment of the click, so the model works on what the list shows
    // then.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(m_model->DeleteGroup(MvReportTexts(*m_primaryList))); },
         kDeleteGroupId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        Apply(m_model->RenameAnimation(MvSelectedReportTexts(*m_primaryList), MvReportTexts(*m_primaryList)));
    }, kRenameId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(m_model->DeleteAnimations(MvSelectedReportTexts(*m_primaryList))); },
         kDeleteAnimsId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(m_model->CreateAnimation()); }, kCreateAnimId);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCurveManager(); }, kCurveManagerId);
    const std::pair<int, MvAnimTransfer> transfers[] = {{kMoveToPrimaryId, MvAnimTransfer::MoveToPrimary},
                                                         {kMoveToSecondaryId, MvAnimTransfer::MoveToSecondary},
                                                         {kCopyToPrimaryId, MvAnimTransfer::CopyToPrimary},
                                                         {kCopyToSecondaryId, MvAnimTransfer::CopyToSecondary}};
    for (const auto& entry : transfers)
    {
        // The value is copied so that the lambda owns it; the table is gone once this method
        // returns. The source is the list opposite the target: MoveToPrimary reads the selection
        // of the secondary list.
        const MvAnimTransfer transfer = entry.second;
        const bool toPrimary = transfer == MvAnimTransfer::MoveToPrimary || transfer == MvAnimTransfer::CopyToPrimary;
        Bind(wxEVT_BUTTON, [this, transfer, toPrimary](wxCommandEvent&) {
            Apply(m_model->Transfer(transfer, MvSelectedReportTexts(toPrimary ? *m_secondaryList : *m_primaryList)));
        }, entry.first);
    }
    // Edits are sent as they are made, so OK has nothing to commit and just closes the window.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        Close();
        event.Skip();
    }, kOkId);

    // Without an actor the model is not started, its button states stay false, and ShowButtons
    // turns off the buttons it manages.
    if (!m_actor)
    {
        for (wxWindow* control : std::initializer_list<wxWindow*>{m_primaryChoice, GetButton(kNewGroupId), m_primaryList,
                                                                  m_secondaryChoice, m_secondaryList})
            control->Disable();
        ShowButtons();
        return;
    }
    // Start picks the groups of both sides, so it has to come before anything that asks the model
    // for them.
    m_model->Start();
    FillGroupChoices();
    const std::vector<std::string> groups = m_model->GetGroupNames();
    // A failed search gives -1, which max turns into 0, the first group.
    m_primaryChoice->SetSelection(std::max(0, MvAnimManagerModel::FindIgnoringCase(groups, m_model->GetPrimaryGroup())));
    m_secondaryChoice->SetSelection(0);
    FillList(*m_primaryList, m_model->GetPrimaryGroup());
    FillList(*m_secondaryList, m_model->GetSecondaryGroup());
    ShowButtons();
}

// Gives null for an id that belongs to another kind of control, for example that of a list,
// because the dynamic cast fails.
wxButton* MvAnimManagerDialog::GetButton(int id) const
{
    if (id == kCopyToSecondaryId)
        return m_copyToSecondary;
    return wxDynamicCast(FindWindow(id), wxButton);
}

void MvAnimManagerDialog::FillGroupChoices()
{
    const std::vector<std::string> groups = m_model->GetGroupNames();
    MvFillChoice(*m_primaryChoice, groups);
    MvFillChoice(*m_secondaryChoice, groups);
}

// The width handed over is the client width of the dialog, not that of the list.
void MvAnimManagerDialog::FillList(wxListCtrl& list, const std::string& group)
{
    if (!m_actor)
        return;
    MvFillReportList(list, "Animation Name", GetClientSize().GetWidth(), m_model->GetAnimations(group));
}

// Copies the model's states to the buttons; no enable rule is decided here. New Group and Create
// Animation are not in the table, so their state is left alone.
void MvAnimManagerDialog::ShowButtons()
{
    const MvAnimManagerButtons& b = m_model->GetButtons();
    const std::pair<int, bool> states[] = {{kDeleteGroupId, b.deleteGroup},       {kRenameId, b.rename},
                                           {kDeleteAnimsId, b.deleteAnimations},  {kCurveManagerId, b.curveManager},
                                           {kMoveToPrimaryId, b.moveToPrimary},   {kMoveToSecondaryId, b.moveToSecondary},
                                           {kCopyToPrimaryId, b.copyToPrimary},   {kCopyToSecondaryId, b.copyToSecondary}};
    std::vector<std::pair<wxWindow*, bool>> buttons;
    for (const auto& [id, on] : states)
        buttons.emplace_back(GetButton(id), on);
    MvEnableKeepingFocus(*this, buttons, *m_primaryList);
}

// The model is told first because FillList takes the group from it. That call also drops the
// primary selection, which matches the refilled list.
void MvAnimManagerDialog::OnPrimaryGroupSelected()
{
    m_model->OnPrimaryGroupSelected(MvChoiceText(*m_primaryChoice));
    FillList(*m_primaryList, m_model->GetPrimaryGroup());
    ShowButtons();
}

void MvAnimManagerDialog::OnSecondaryGroupSelected()
{
    m_model->OnSecondaryGroupSelected(MvChoiceText(*m_secondaryChoice));
    FillList(*m_secondaryList, m_model->GetSecondaryGroup());
    ShowButtons();
}

// The model tells apart none, one and several, so the count is cut at 2: five selected rows are
// reported as 2.
void MvAnimManagerDialog::OnPrimarySelectionChanged()
{
    m_model->OnPrimarySelectionChanged(std::min(2, m_primaryList->GetSelectedItemCount()));
    ShowButtons();
}

void MvAnimManagerDialog::OnSecondarySelectionChanged()
{
    m_model->OnSecondarySelectionChanged(m_secondaryList->GetSelectedItemCount());
    ShowButtons();
}

// The refresh values widen step by step: PrimaryList refills the left list, BothLists the right
// one as well, and Everything the group choices before them. None returns at once and keeps the
// rows and their selection.
void MvAnimManagerDialog::Apply(MvAnimManagerRefresh refresh)
{
    if (refresh == MvAnimManagerRefresh::None)
        return;
    if (refresh == MvAnimManagerRefresh::Everything)
    {
        FillGroupChoices();
        // Refilled choices need their selection set again. Ignoring case lets a group typed as
        // "walk" still select an entry spelled "Walk".
        MvSelectChoiceIgnoringCase(*m_primaryChoice, m_model->GetPrimaryGroup());
        MvSelectChoiceIgnoringCase(*m_secondaryChoice, m_model->GetSecondaryGroup());
    }
    FillList(*m_primaryList, m_model->GetPrimaryGroup());
    if (refresh != MvAnimManagerRefresh::PrimaryList)
        FillList(*m_secondaryList, m_model->GetSecondaryGroup());
    ShowButtons();
}

// With several animations selected, the first in list order is the one opened. The child dialog
// lives on the stack and, like this one, needs Initialize before Create.
void MvAnimManagerDialog::OnCurveManager()
{
    const std::vector<std::string> selected = MvSelectedReportTexts(*m_primaryList);
    if (m_primaryChoice->GetSelection() == wxNOT_FOUND || selected.empty())
        return;
    MvCurveManagerDialog curves;
    curves.Initialize(m_actor, m_mediator, MvChoiceText(*m_primaryChoice), selected.front(), m_commands);
    curves.Create(this);
    // The suspension is held by this object until the method returns, so it covers the whole modal
    // run.
    MvStayOnTopSuspended suspended(MvGetStayOnTopSuspension());
    curves.ShowModal();
}

void MvAnimManagerDialog::Sort(wxListCtrl& list, MvListSortDirection& direction)
{
    if (!m_actor)
        return;
    // Each row sorts by the name of the animation its text finds in the
    // list's group; a row whose animation is gone has no name.
    const wxChoice& choice = &list == m_primaryList ? *m_primaryChoice : *m_secondaryChoice;
    MvAnimGroup* group = m_actor->FindAnimGroupByName(MvName(MvChoiceText(choice).c_str()));
    std::vector<wxIntPtr> names;
    for (const std::string& text : MvReportTexts(list))
    {
        const MvAnim* anim = group ? group->FindAnimByPathQuietly(text.c_str()) : nullptr;
        // The keys are addresses of names inside the live animations, not copies, so they must be
        // used before the group changes. Missing animations get key 0.
        names.push_back(anim ? reinterpret_cast<wxIntPtr>(&anim->GetName()) : 0);
    }
    MvSortReportRows(list, names, MvCompareNamesForSort, direction.TakeAscending());
    // The side just sorted has its selection counted again, so that the buttons agree with the
    // list.
    if (&list == m_primaryList)
        OnPrimarySelectionChanged();
    else
        OnSecondarySelectionChanged();
}

MV_NAMESPACE_END
