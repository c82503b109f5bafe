#pragma once
// "Curve Manager": the curves of one target animation on the left, the
// names to add on the right (face-graph nodes or another animation's
// curves), the add buttons between them and the remove button under the
// target list. Every edit is a console line (MvCurveManagerModel); the
// target list is read again after each.

#include <memory>
#include <string>

#include <wx/dialog.h>

#include "ui/dialogs/MvCurveManagerModel.h"

class wxButton;
class wxChoice;
class wxListCtrl;

MV_NAMESPACE_BEGIN

class MvWidgetMediator;

class MvCurveManagerDialog : public wxDialog
{
public:
    enum Ids
    {
        kTargetGroupId = 6378,
        kTargetAnimId = 6379,
        kTopFilterId = 6380,
        kSecondFilterId = 6381,
        kTargetListId = 6382,
        kSourceListId = 6383,
        kRemoveId = 6384,
        kAddToAnimId = 6385,
        kAddToGroupId = 6386,
        kAddToAllId = 6387,
        kOkId = 6388
    };

    MvCurveManagerDialog() = default;
    // Empty names: open on the first group and its first animation.
    void Initialize(MvActor* actor, MvWidgetMediator* mediator, const std::string& group, const std::string& anim,
                    MvCommandExecutor* commands);
    bool Create(wxWindow* parent, wxWindowID id = 10013, const wxString& title = "Curve Manager",
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE);

    wxListCtrl* GetTargetList() const { return m_targetList; }
    wxListCtrl* GetSourceList() const { return m_sourceList; }
    wxChoice* GetChoice(int id) const;
    wxButton* GetButton(int id) const;
    // The handlers, public for the tests.
    void OnTargetGroupSelected();
    void OnTargetAnimSelected();
    void OnTopFilterSelected();
    void OnSecondFilterSelected();
    void UpdateButtons();
    void OnRemove();
    void OnAdd(int id);

private:
    void CreateControls();
    void FillTargetAnimChoice();
    void FillTargetCurveList();
    void FillSecondFilter();
    void FillSourceList();
    MvCurveTarget Target() const;
    MvCurveSource Source() const;
    void Sort(wxListCtrl& list, MvListSortDirection& direction);

    MvActor* m_actor = nullptr;
    MvCommandExecutor* m_commands = nullptr;
    std::string m_initialGroup;
    std::string m_initialAnim;
    std::unique_ptr<MvCurveManagerModel> m_model;
    wxChoice* m_targetGroup = nullptr;
    wxChoice* m_targetAnim = nullptr;
    wxChoice* m_topFilter = nullptr;
    wxChoice* m_secondFilter = nullptr;
    wxListCtrl* m_targetList = nullptr;
    wxListCtrl* m_sourceList = nullptr;
};

MV_NAMESPACE_END
