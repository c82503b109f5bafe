#pragma once
// "Animation Manager": two groups side by side with their animations; the
// primary side creates and deletes groups and renames, deletes and creates
// animations, the middle buttons move or copy between the sides, and the
// curve manager opens for a selected animation. Every edit is a console
// line (MvAnimManagerModel); the controls are read again afterwards.

#include <memory>

#include <wx/dialog.h>

#include "ui/dialogs/MvAnimManagerModel.h"

class wxButton;
class wxChoice;
class wxListCtrl;

MV_NAMESPACE_BEGIN

class MvWidgetMediator;

class MvAnimManagerDialog : public wxDialog
{
public:
    enum Ids
    {
        kPrimaryGroupId = 6341,
        kNewGroupId = 6342,
        kDeleteGroupId = 6343,
        kPrimaryListId = 6344,
        kDeleteAnimsId = 6345,
        kCreateAnimId = 6346,
        kCurveManagerId = 6347,
        kMoveToPrimaryId = 6348,
        kMoveToSecondaryId = 6349,
        kCopyToPrimaryId = 6350,
        // The secondary choice shares the id; its events are choice events.
        kCopyToSecondaryId = 6351,
        kSecondaryGroupId = 6351,
        kSecondaryListId = 6353,
        kRenameId = 6354,
        kOkId = 6355
    };

    MvAnimManagerDialog() = default;
    void Initialize(MvActor* actor, MvWidgetMediator* mediator, MvCommandExecutor* commands);
    bool Create(wxWindow* parent, wxWindowID id = 10012, const wxString& title = "Animation Manager",
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE);

    MvAnimManagerModel& GetModel() { return *m_model; }
    wxListCtrl* GetPrimaryList() const { return m_primaryList; }
    wxListCtrl* GetSecondaryList() const { return m_secondaryList; }
    wxChoice* GetPrimaryChoice() const { return m_primaryChoice; }
    wxChoice* GetSecondaryChoice() const { return m_secondaryChoice; }
    wxButton* GetButton(int id) const;
    // The handlers, public for the tests.
    void OnPrimaryGroupSelected();
    void OnSecondaryGroupSelected();
    void OnPrimarySelectionChanged();
    void OnSecondarySelectionChanged();
    void Apply(MvAnimManagerRefresh refresh);
    void OnCurveManager();

private:
    void CreateControls();
    void FillGroupChoices();
    void FillList(wxListCtrl& list, const std::string& group);
    void ShowButtons();
    void Sort(wxListCtrl& list, MvListSortDirection& direction);

    MvActor* m_actor = nullptr;
    MvWidgetMediator* m_mediator = nullptr;
    MvCommandExecutor* m_commands = nullptr;
    std::unique_ptr<MvAnimManagerModel> m_model;
    wxChoice* m_primaryChoice = nullptr;
    wxChoice* m_secondaryChoice = nullptr;
    wxListCtrl* m_primaryList = nullptr;
    wxListCtrl* m_secondaryList = nullptr;
    wxButton* m_copyToSecondary = nullptr;
};

MV_NAMESPACE_END
