#pragma once
// "Create Face Graph Node", the last step of making a combiner node from
// the sliders: the face-graph editor's node sheet and output-link sheet on
// the new node, side by side, still editable; "Create" keeps the node (an
// edit still being typed is saved first) and clears the sliders, "Cancel"
// or the close box removes it again with one "graph -removenode" line.

#include <memory>

#include <wx/dialog.h>

#include "ui/dialogs/MvCreateNodeModel.h"


MV_NAMESPACE_BEGIN

class MvActor;
class MvFaceGraphNode;
class MvNodeLinkPropertiesWidget;
class MvNodePropertiesWidget;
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

    MvNodePropertiesWidget* GetNodeSheet() const { return m_nodeSheet; }
    MvNodeLinkPropertiesWidget* GetLinkSheet() const { return m_linkSheet; }
    // The handlers, public for the tests.
    void OnCreate();
    void OnCancel();

private:
    void End(int code);

    MvActor* m_actor = nullptr;
    MvFaceGraphNode* m_node = nullptr;
    MvWidgetMediator* m_mediator = nullptr;
    MvCommandExecutor* m_commands = nullptr;
    std::unique_ptr<MvCreateNodeModel> m_model;
    MvNodePropertiesWidget* m_nodeSheet = nullptr;
    MvNodeLinkPropertiesWidget* m_linkSheet = nullptr;
};

MV_NAMESPACE_END
