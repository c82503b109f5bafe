/*
 * Lays out the two curve lists with their choices and turns clicks into model calls. Initialize
 * stores the inputs, then Create builds the model, the controls and the first selection. Data runs
 * downhill on each side: group to animation to target list, and top filter to second filter to
 * source list, so a change at one level refills those below it. Target and Source read the choices
 * afresh for each call, which keeps the widgets the only record of what is selected. Handlers that
 * change a list or its selection finish with UpdateButtons.
 */
#include "ui/dialogs/MvCurveManagerDialog.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "app/MvListSortCallbacks.h"
#include "runtime/actor/MvActor.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimCurve.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/MvString.h"
#include "ui/dialogs/MvDialogLists.h"

MV_NAMESPACE_BEGIN

void MvCurveManagerDialog::Initialize(MvActor* actor, MvWidgetMediator*, const std::string& group,
                                      const std::string& anim, MvCommandExecutor* commands)
{
    m_actor = actor;
    m_initialGroup = group;
    m_initialAnim = anim;
    m_commands = commands;
}

bool MvCurveManagerDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& position,
                                  const wxSize& size, long style)
{
    // Made from what Initialize stored, so Initialize has to run first; CreateControls below
    // already reads the model.
    m_model = std::make_unique<MvCurveManagerModel>(m_actor, m_commands);
    // Set before the window exists. Command events then stop at the dialog instead of travelling
    // on to the parent, and validation reaches controls nested in the static boxes.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS | wxWS_EX_VALIDATE_RECURSIVELY);
    if (!wxDialog::Create(parent, id, title, position, size, style))
        return false;
    CreateControls();
    // The fit replaces the size passed in; the result also becomes the minimum size.
    GetSizer()->Fit(this);
    SetMinSize(GetSize());
    Centre(wxBOTH);
    return true;
}

void MvCurveManagerDialog::CreateControls()
{
    auto* main = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    main->Add(row, 1, wxEXPAND, 0);
    const int top = wxLEFT | wxRIGHT | wxTOP;
    const int sides = wxLEFT | wxRIGHT;

    auto* left = new wxStaticBoxSizer(wxVERTICAL, this, "Curve Target");
    // Controls inside a wxStaticBoxSizer take its static box as parent, so they are grandchildren
    // of the dialog.
    wxWindow* lbox = left->GetStaticBox();
    left->Add(new wxStaticText(lbox, wxID_ANY, "Animation Group"), 0, top, 5);
    m_targetGroup = new wxChoice(lbox, kTargetGroupId);
    left->Add(m_targetGroup, 0, wxEXPAND | wxALL, 5);
    left->Add(new wxStaticText(lbox, wxID_ANY, "Animation"), 0, sides, 5);
    m_targetAnim = new wxChoice(lbox, kTargetAnimId);
    left->Add(m_targetAnim, 0, wxEXPAND | wxALL, 5);
    m_targetList = new wxListCtrl(lbox, kTargetListId, wxDefaultPosition, wxSize(225, 300), wxLC_REPORT);
    left->Add(m_targetList, 1, wxEXPAND | sides, 5);
    left->Add(new wxButton(lbox, kRemoveId, "Remove Selected Curves"), 0, wxEXPAND | wxALL, 5);
    row->Add(left, 0, wxEXPAND | wxALL, 5);

    auto* middle = new wxBoxSizer(wxVERTICAL);
    middle->Add(0, 150);
    middle->Add(new wxButton(this, kAddToAnimId, "<< Current Anim"), 0, wxEXPAND | wxALL, 5);
    middle->Add(new wxButton(this, kAddToGroupId, "<< Current Group"), 0, wxEXPAND | sides, 5);
    middle->Add(new wxButton(this, kAddToAllId, "<< All Groups"), 0, wxEXPAND | wxALL, 5);
    row->Add(middle, 0, wxEXPAND | wxALL, 2);

    auto* right = new wxStaticBoxSizer(wxVERTICAL, this, "Curve Source");
    wxWindow* rbox = right->GetStaticBox();
    right->Add(new wxStaticText(rbox, wxID_ANY, "Top Level Filter"), 0, top, 5);
    m_topFilter = new wxChoice(rbox, kTopFilterId);
    right->Add(m_topFilter, 0, wxEXPAND | wxALL, 5);
    right->Add(new wxStaticText(rbox, wxID_ANY, "Second Level Filter"), 0, sides, 5);
    m_secondFilter = new wxChoice(rbox, kSecondFilterId);
    right->Add(m_secondFilter, 0, wxEXPAND | wxALL, 5);
    m_sourceList = new wxListCtrl(rbox, kSourceListId, wxDefaultPosition, wxSize(225, 300), wxLC_REPORT);
    right->Add(m_sourceList, 1, wxEXPAND | sides, 5);
    right->Add(0, 33);
    row->Add(right, 0, wxEXPAND | wxALL, 5);

    main->Add(new wxButton(this, kOkId, "&OK"), 0, wxALIGN_RIGHT | wxALL, 5);
    // Invisible and outside the sizer: it exists so that the toolkit's Escape handling finds a
    // wxID_CANCEL button. The visible button has its own id and needs the handler bound below.
    new wxButton(this, wxID_CANCEL, "Cancel", wxPoint(0, 0), wxSize(0, 0));
    SetSizer(main);

    m_targetGroup->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTargetGroupSelected(); });
    m_targetAnim->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTargetAnimSelected(); });
    m_topFilter->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnTopFilterSelected(); });
    m_secondFilter->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSecondFilterSelected(); });
    // Deselection is watched as well as selection, so the buttons go grey again when the last row
    // is released.
    for (wxListCtrl* list : {m_targetList, m_sourceList})
        for (auto type : {wxEVT_LIST_ITEM_SELECTED, wxEVT_LIST_ITEM_DESELECTED})
            list->Bind(type, [this](wxListEvent&) { UpdateButtons(); });
    m_targetList->Bind(wxEVT_LIST_COL_CLICK,
                       [this](wxListEvent&) { Sort(*m_targetList, MvCurveManagerModel::TargetSortDirection()); });
    m_sourceList->Bind(wxEVT_LIST_COL_CLICK,
                       [this](wxListEvent&) { Sort(*m_sourceList, MvCurveManagerModel::SourceSortDirection()); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRemove(); }, kRemoveId);
    // The id is captured by value because the loop variable is gone by the time a button is
    // pressed.
    for (int id : {kAddToAnimId, kAddToGroupId, kAddToAllId})
        Bind(wxEVT_BUTTON, [this, id](wxCommandEvent&) { OnAdd(id); }, id);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (IsModal())
            EndModal(wxID_OK);
        else
            Hide();
    }, kOkId);

    if (m_actor)
        MvFillChoice(*m_targetGroup, m_model->GetGroupNames());
    // Given names are selected step by step rather than through OnTargetGroupSelected, which would
    // put the animation back to the first one. The group must be selected before its animations
    // are filled in, and the animation before its curves are read.
    if (!m_initialGroup.empty() && !m_initialAnim.empty())
    {
        MvSelectChoiceIgnoringCase(*m_targetGroup, m_initialGroup);
        FillTargetAnimChoice();
        MvSelectChoiceIgnoringCase(*m_targetAnim, m_initialAnim);
        FillTargetCurveList();
    }
    else
    {
        // SetSelection raises no choice event, so the handler is called by hand to fill the levels
        // below. The same holds for the top filter further down.
        m_targetGroup->SetSelection(m_targetGroup->GetCount() > 0 ? 0 : wxNOT_FOUND);
        OnTargetGroupSelected();
    }
    if (m_actor)
    {
        MvFillChoice(*m_topFilter, m_model->GetTopFilterEntries());
        // Index 0 exists whenever there is an actor, since the model puts the face graph entry
        // first.
        m_topFilter->SetSelection(0);
        OnTopFilterSelected();
    }
    UpdateButtons();
}

// FindWindow searches nested children, so it reaches controls inside the static boxes. An unknown
// id, or one that belongs to another kind of control, gives null.
wxChoice* MvCurveManagerDialog::GetChoice(int id) const
{
    return wxDynamicCast(FindWindow(id), wxChoice);
}

wxButton* MvCurveManagerDialog::GetButton(int id) const
{
    return wxDynamicCast(FindWindow(id), wxButton);
}

MvCurveTarget MvCurveManagerDialog::Target() const
{
    return {MvChoiceText(*m_targetGroup), MvChoiceText(*m_targetAnim)};
}

// With nothing selected the index is wxNOT_FOUND, which is -1; the model takes a negative index as
// no source.
MvCurveSource MvCurveManagerDialog::Source() const
{
    return {m_topFilter->GetSelection(), MvChoiceText(*m_topFilter), MvChoiceText(*m_secondFilter)};
}

// Fills the entries but selects none of them; the caller decides which animation to show. If no
// group is selected or the model finds none, the choice is left untouched.
void MvCurveManagerDialog::FillTargetAnimChoice()
{
    std::vector<std::string> animations;
    if (m_targetGroup->GetSelection() != wxNOT_FOUND &&
        m_model->GetSortedAnimations(MvChoiceText(*m_targetGroup), animations))
        MvFillChoice(*m_targetAnim, animations);
}

void MvCurveManagerDialog::FillTargetCurveList()
{
    std::vector<std::string> curves;
    // A target that is gone leaves the list as it was.
    if (m_model->GetTargetCurves(Target(), curves))
        MvFillReportList(*m_targetList, "Curve Name", GetClientSize().GetWidth(), curves);
}

void MvCurveManagerDialog::FillSecondFilter()
{
    if (m_topFilter->GetSelection() == wxNOT_FOUND)
        return;
    MvFillChoice(*m_secondFilter, m_model->GetSecondFilterEntries(Source()));
}

// Both filters must have a selection; otherwise the list keeps its rows.
void MvCurveManagerDialog::FillSourceList()
{
    if (m_topFilter->GetSelection() == wxNOT_FOUND || m_secondFilter->GetSelection() == wxNOT_FOUND)
        return;
    MvFillReportList(*m_sourceList, "Curve Name", GetClientSize().GetWidth(), m_model->GetSourceNames(Source()));
}

void MvCurveManagerDialog::OnTargetGroupSelected()
{
    FillTargetAnimChoice();
    // The selection has to be set before the curve list is filled, because Target reads the
    // animation from this choice.
    m_targetAnim->SetSelection(m_targetAnim->GetCount() > 0 ? 0 : wxNOT_FOUND);
    FillTargetCurveList();
    UpdateButtons();
}

void MvCurveManagerDialog::OnTargetAnimSelected()
{
    FillTargetCurveList();
    UpdateButtons();
}

void MvCurveManagerDialog::OnTopFilterSelected()
{
    FillSecondFilter();
    m_secondFilter->SetSelection(m_secondFilter->GetCount() > 0 ? 0 : wxNOT_FOUND);
    FillSourceList();
    UpdateButtons();
}

void MvCurveManagerDialog::OnSecondFilterSelected()
{
    FillSourceList();
    UpdateButtons();
}

// Remove follows the left list and the three add buttons follow the right one. With two target
// rows and no source row selected, Remove is enabled and the add buttons are disabled.
void MvCurveManagerDialog::UpdateButtons()
{
    const MvCurveManagerButtons buttons =
        MvCurveManagerModel::GetButtons(m_targetList->GetSelectedItemCount(), m_sourceList->GetSelectedItemCount());
    std::vector<std::pair<wxWindow*, bool>> states{{GetButton(kRemoveId), buttons.remove}};
    for (int id : {kAddToAnimId, kAddToGroupId, kAddToAllId})
        states.emplace_back(GetButton(id), buttons.add);
    MvEnableKeepingFocus(*this, states, *m_targetList);
}

void MvCurveManagerDialog::OnRemove()
{
    // The result is not used: reading the target list again shows what is there now, whether or
    // not a line was refused.
    m_model->RemoveCurves(Target(), MvSelectedReportTexts(*m_targetList));
    FillTargetCurveList();
    UpdateButtons();
}

void MvCurveManagerDialog::OnAdd(int id)
{
    // Taken from the source list once, in row order, and passed to whichever add is chosen. An id
    // other than the first two means all groups.
    const std::vector<std::string> names = MvSelectedReportTexts(*m_sourceList);
    if (id == kAddToAnimId)
        m_model->AddToCurrentAnim(Target(), Source(), names);
    else if (id == kAddToGroupId)
        m_model->AddToCurrentGroup(Target(), Source(), names);
    else
        m_model->AddToAllGroups(Target(), Source(), names);
    FillTargetCurveList();
    UpdateButtons();
}

// Sorts by attaching a pointer to each row and letting a comparison callback read through it. The
// direction object belongs to the model class, so each list has its own and it outlives the
// dialog.
void MvCurveManagerDialog::Sort(wxListCtrl& list, MvListSortDirection& direction)
{
    // Leaves before TakeAscending, so a click without an actor does not touch the direction.
    if (!m_actor)
        return;
    const std::vector<std::string> texts = MvReportTexts(list);
    const bool ascending = direction.TakeAscending();
    // The target list and an animation group's source list sort by the
    // names of the curves their texts find in the side's animation; the
    // face graph's source list by copies of its texts, kept for the sort.
    const MvCurveSource source = Source();
    // A search with rfind from position 0 can match only at the start, so this tests for the
    // prefix that the model puts before group names.
    const bool fromGraph = &list == m_sourceList && source.topText.rfind("Anim Group: ", 0) != 0;
    if (fromGraph)
    {
        std::vector<MvString> copies;
        for (const std::string& text : texts)
            copies.emplace_back(text.c_str());
        // The addresses are taken in a second loop, once copies has stopped growing; growth could
        // move the strings and leave earlier pointers dangling. Both vectors must live until the
        // sort returns.
        std::vector<wxIntPtr> data;
        for (const MvString& copy : copies)
            data.push_back(reinterpret_cast<wxIntPtr>(&copy));
        MvSortReportRows(list, data, MvCompareStringsForSort, ascending);
    }
    else
    {
        // The target list is looked up through the left choices, the source list through the right
        // filters.
        const std::string groupName =
            &list == m_targetList ? Target().group : MvCurveManagerModel::GroupOfTopEntry(source.topText);
        const std::string animName = &list == m_targetList ? Target().anim : source.second;
        MvAnimGroup* group = m_actor->FindAnimGroupByName(MvName(groupName.c_str()));
        const MvAnim* anim = group ? group->FindAnimByPathQuietly(animName.c_str()) : nullptr;
        std::vector<wxIntPtr> data;
        for (const std::string& text : texts)
        {
            const int32_t curve = anim ? anim->FindAnimCurve(MvName(text.c_str())) : -1;
            // Points at the curve's own name, so no copies are needed here. A row whose text finds
            // no curve, or whose animation is gone, carries null, and data still has one entry per
            // row.
            const MvName* name = curve >= 0 ? &anim->GetAnimCurve(static_cast<uint32_t>(curve)).GetName() : nullptr;
            data.push_back(reinterpret_cast<wxIntPtr>(name));
        }
        MvSortReportRows(list, data, MvCompareNamesForSort, ascending);
    }
    UpdateButtons();
}

MV_NAMESPACE_END
