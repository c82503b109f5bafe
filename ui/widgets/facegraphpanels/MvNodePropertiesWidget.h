#pragma once
// The node property sheet: a two-column grid of the selected node's name,
// range, input operation and user properties. It shows its model's rows and
// hands finished edits to it; the session's notifications refresh it.

#include <memory>

#include <wx/grid.h>

#include "ui/widgets/facegraphpanels/MvNodePropertySheetModel.h"
#include "ui/widgets/framework/MvSessionCommandExecutor.h"
#include "ui/widgets/framework/MvWidget.h"

MV_NAMESPACE_BEGIN

class MvMenu;

enum MvPropertySheetCommand
{
    MvPropertySheetCopy = 6149,
    MvPropertySheetPaste = 6150,
    MvPropertySheetRemoveLink = 6151
};

class MvNodePropertiesWidget : public wxGrid, public MvWidget
{
public:
    MvNodePropertiesWidget(wxWindow* parent, MvWidgetMediator* mediator, wxWindowID id = wxID_ANY,
                           const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = wxWANTS_CHARS);
    ~MvNodePropertiesWidget() override;

    void SetCommands(MvCommandExecutor* commands) { m_model.SetCommands(commands); }
    MvNodePropertySheetModel& GetModel() { return m_model; }

    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;
    void OnFaceGraphNodeSelChanged(MvNotificationSender sender, const MvArray<MvName>& nodes,
                                   bool bringIntoView) override;
    void OnRefresh(MvNotificationSender) override {}

    void RefreshSheet();
    // A cell's text about to be committed: false when the edit is refused
    // (the cell keeps its text).
    bool CellChanging(int row, const wxString& text);
    void OnCopy() { m_model.Copy(); }
    void OnPaste();
    // Back to the left edge unless a cell editor is open.
    void ShowRowNames();

    // MvScrollGrid: no pixels moved under a hidden child window.
    void ScrollWindow(int dx, int dy, const wxRect* rect) override;
    void DrawRowLabels(wxDC& dc, const wxArrayInt& rows) override;
    void DrawRowLabel(wxDC& dc, int row) override;
    void DrawColLabels(wxDC& dc, const wxArrayInt& columns) override;
    void DrawColLabel(wxDC& dc, int column) override;

private:
    void ShowMenu();

    MvNodePropertySheetModel m_model;
    MvSessionCommandExecutor m_commands;
    bool m_deletingRows = false;
    std::unique_ptr<MvMenu> m_menu;
};

MV_NAMESPACE_END
