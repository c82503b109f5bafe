#pragma once
// "Create Face Graph Node", the last step of making a combiner node from
// the sliders: the new node's properties and its output links side by
// side; "Create" keeps the node and clears the sliders, "Cancel" or the
// close box removes it again with one "graph -removenode" line.

#include <memory>

#include <wx/dialog.h>

#include "ui/dialogs/MvCreateNodeModel.h"

class wxListCtrl;

MV_NAMESPACE_BEGIN

class MvActor;
class MvFaceGraphNode;
class MvWidgetMediator;

class MvCreateFaceGraphNodeDialog : public wxDialog
{
public:
    static constexpr int kCreateId = 6376;
    static constexpr int kCancelId = 6377;

    MvCreateFaceGraphNodeDialog() = default;
    void Initialize(MvActor* actor, MvFaceGraphNode* node, MvWidgetMediator* mediator, MvCommandExecutor* commands);
    bool Create(wxWindow* parent, wxWindowID id = 10005, const wxString& title = "Create Face Graph Node",
                const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX | wxMINIMIZE_BOX | wxMAXIMIZE_BOX |
                             wxRESIZE_BORDER);

    wxListCtrl* GetProperties() const { return m_properties; }
    wxListCtrl* GetLinks() const { return m_links; }
    // The handlers, public for the tests.
    void OnCreate();
    void OnCancel();

private:
    void Fill();
    void End(int code);

    MvActor* m_actor = nullptr;
    MvFaceGraphNode* m_node = nullptr;
    std::unique_ptr<MvCreateNodeModel> m_model;
    wxListCtrl* m_properties = nullptr;
    wxListCtrl* m_links = nullptr;
};

MV_NAMESPACE_END
