#pragma once
// The Face Graph tab: a toolbar strip on top, the face graph canvas, and a
// bottom strip with the selected node's input links, the node itself and
// its output links. The toolbar's buttons send the canvas its own menu
// commands.

#include <memory>

#include <wx/window.h>

#include "ui/widgets/facegraphpanels/MvFaceGraphPanelLayout.h"

MV_NAMESPACE_BEGIN

class MvButton;
class MvDropButton;
class MvFaceGraphWidget;
class MvMenu;
class MvNodeLinkPropertiesWidget;
class MvNodePropertiesWidget;
class MvStudioSession;
class MvWidgetMediator;

class MvFaceGraphWidgetContainer : public wxWindow
{
public:
    enum Ids
    {
        kAddNodeId = 6170,
        kRemoveNodesId = 6171,
        kValuesId = 6172,
        kLayoutId = 6173,
        kResetViewId = 6174,
        kFindSelectedId = 6175,
        kFirstNodeTypeId = 9285,
        kLastNodeTypeId = 9413,
    };

    MvFaceGraphWidgetContainer(wxWindow* parent, MvWidgetMediator* mediator, MvStudioSession* session);
    ~MvFaceGraphWidgetContainer() override;

    MvFaceGraphWidget* GetCanvas() const { return m_canvas; }
    MvNodeLinkPropertiesWidget* GetInputSheet() const { return m_inputs; }
    MvNodePropertiesWidget* GetNodeSheet() const { return m_node; }
    MvNodeLinkPropertiesWidget* GetOutputSheet() const { return m_outputs; }
    int GetRememberedNodeType() const { return m_nodeType; }
    const MvFaceGraphPanelLayout& GetLayout() const { return m_layout; }
    // The enabled state of the six buttons from the session.
    void UpdateToolbar();
    void PaintTo(wxDC& dc);
    // "Face Graph Options" over the canvas, modal.
    void OpenOptions();

private:
    void SendToCanvas(int id);
    void OnSize(wxSizeEvent& event);
    // The least width and height a sheet is shown at: room for its scroll
    // bars, which GTK cannot lay out shorter than their least length.
    int LeastSheetSide();

    MvFaceGraphWidget* m_canvas = nullptr;
    MvNodeLinkPropertiesWidget* m_inputs = nullptr;
    MvNodePropertiesWidget* m_node = nullptr;
    MvNodeLinkPropertiesWidget* m_outputs = nullptr;
    MvDropButton* m_add = nullptr;
    MvButton* m_buttons[5] = {};
    MvFaceGraphPanelLayout m_layout;
    int m_nodeType = kFirstNodeTypeId;
    int m_leastSheetSide = 0;
    std::unique_ptr<MvMenu> m_addMenu;
};

MV_NAMESPACE_END
