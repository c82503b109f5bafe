#pragma once
// "Node Group Manager": the face graph's nodes (filtered by node type) on
// the left, the chosen node group's nodes on the right; every change is a
// nodeGroup line, after which the lists are read again. Closing tells
// every widget that the node groups changed.

#include <memory>

#include <wx/dialog.h>

#include "ui/dialogs/MvNodeGroupManagerModel.h"

class wxButton;
class wxChoice;
class wxListCtrl;

MV_NAMESPACE_BEGIN

class MvFaceGraphNodeGroupManagerDialog : public wxDialog
{
public:
    enum Ids
    {
        kFilterId = 6392,
        kNodesId = 6393,
        kAddId = 6394,
        kGroupId = 6395,
        kNewGroupId = 6396,
        kDeleteGroupId = 6397,
        kGroupNodesId = 6398,
        kRemoveId = 6399,
        kOkId = 6400
    };

    MvFaceGraphNodeGroupManagerDialog(wxWindow* parent, wxWindowID id = 10005,
                                      const wxString& title = "Node Group Manager",
                                      const wxPoint& position = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                                      long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);
    void Initialize(MvActor* actor, MvWidgetMediator* mediator, MvCommandExecutor* commands);

    wxListCtrl* GetNodeList() const { return m_nodes; }
    wxListCtrl* GetGroupList() const { return m_groupNodes; }
    wxChoice* GetGroupChoice() const { return m_group; }
    wxButton* GetButton(int id) const;
    // The handlers, public for the tests.
    void RefillNodes();
    void RefillGroupNodes();
    void UpdateButtons();
    void OnNewGroup();
    void OnDeleteGroup();
    void OnAdd();
    void OnRemove();
    void OnClose(wxCloseEvent& event);

private:
    void RefillGroups();
    void Sort(wxListCtrl& list, MvListSortDirection& direction);

    std::unique_ptr<MvNodeGroupManagerModel> m_model;
    wxChoice* m_filter = nullptr;
    wxListCtrl* m_nodes = nullptr;
    wxChoice* m_group = nullptr;
    wxListCtrl* m_groupNodes = nullptr;
    bool m_closed = false;
};

MV_NAMESPACE_END
