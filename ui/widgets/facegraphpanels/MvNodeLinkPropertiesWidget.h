#pragma once
// A link property sheet: the selected node's input links ("Input From") or
// output links ("Output To"), one 30-pixel row per link with the other
// node's name and the link function's curve. It shows its model's rows and
// hands clicks, Delete, Copy and Paste to it.

#include <functional>
#include <memory>
#include <string>

#include <wx/grid.h>

#include "ui/widgets/facegraphpanels/MvLinkPropertySheetModel.h"
#include "ui/widgets/framework/MvSessionCommandExecutor.h"
#include "ui/widgets/framework/MvWidget.h"

MV_NAMESPACE_BEGIN

class MvMenu;

// Draws the link a cell names ("destination?source") as its function's curve.
class MvLinkFnRenderer : public wxGridCellRenderer
{
public:
    explicit MvLinkFnRenderer(MvFaceGraph* graph) : m_graph(graph) {}
    ~MvLinkFnRenderer() override = default;

    void Draw(wxGrid& grid, wxGridCellAttr& attributes, wxDC& dc, const wxRect& rect, int row, int column,
              bool isSelected) override;
    wxSize GetBestSize(wxGrid&, wxGridCellAttr&, wxDC&, int, int) override { return wxSize(100, 100); }
    wxGridCellRenderer* Clone() const override { return new MvLinkFnRenderer(m_graph); }

private:
    MvFaceGraph* m_graph;
};

class MvNodeLinkPropertiesWidget : public wxGrid, public MvWidget
{
public:
    MvNodeLinkPropertiesWidget(wxWindow* parent, int mode, MvWidgetMediator* mediator, wxWindowID id = wxID_ANY,
                               const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                               long style = wxWANTS_CHARS);
    ~MvNodeLinkPropertiesWidget() override;

    void SetCommands(MvCommandExecutor* commands) { m_model.SetCommands(commands); }
    // Who edits a double-clicked link's function (the link dialog).
    void SetLinkEditor(std::function<void(const std::string&, const std::string&)> editor)
    {
        m_linkEditor = std::move(editor);
    }
    MvLinkPropertySheetModel& GetModel() { return m_model; }

    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnFaceGraphNodeSelChanged(MvNotificationSender sender, const MvArray<MvName>& nodes,
                                   bool bringIntoView) override;
    void OnLinkSelChanged(MvNotificationSender sender, const MvName& node1, const MvName& node2) override;
    void OnRefresh(MvNotificationSender) override {}

    void Rebuild();
    void OnRemoveLink();
    void OnDoubleClick(int row, int column);

    // MvScrollGrid: no pixels moved under a hidden child window.
    void ScrollWindow(int dx, int dy, const wxRect* rect) override;
    void DrawRowLabels(wxDC& dc, const wxArrayInt& rows) override;
    void DrawRowLabel(wxDC& dc, int row) override;
    void DrawColLabels(wxDC& dc, const wxArrayInt& columns) override;
    void DrawColLabel(wxDC& dc, int column) override;

private:
    void ShowSelection();
    void FitColumns();
    void ShowMenu();

    MvLinkPropertySheetModel m_model;
    MvSessionCommandExecutor m_commands;
    std::unique_ptr<MvMenu> m_menu;
    std::function<void(const std::string&, const std::string&)> m_linkEditor;
};

MV_NAMESPACE_END
