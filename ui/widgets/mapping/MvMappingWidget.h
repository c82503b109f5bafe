#pragma once
// The phoneme mapping grid of the Mapping tab: one row per phoneme, one
// column per target, the amounts in the cells. It shows its model and sends
// the model's map lines; the session's mapping notifications rebuild it.

#include <functional>
#include <memory>
#include <string>

#include <wx/grid.h>

#include "ui/widgets/framework/MvSessionCommandExecutor.h"
#include "ui/widgets/framework/MvWidget.h"
#include "ui/widgets/mapping/MvMappingGridModel.h"

MV_NAMESPACE_BEGIN

class MvFaceGraph;
class MvMenu;

class MvMappingWidget : public wxGrid, public MvWidget
{
public:
    MvMappingWidget(wxWindow* parent, MvWidgetMediator* mediator, wxWindowID id = wxID_ANY,
                    const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);
    ~MvMappingWidget() override;

    // Who answers the add-target dialog (true with a name and a type) and
    // the sync question; by default the dialog and a message box.
    void SetTargetPrompt(std::function<bool(std::string&, int&)> prompt) { m_targetPrompt = std::move(prompt); }
    void SetCommands(MvCommandExecutor* commands) { m_model.SetCommands(commands); }

    void OnActorChanged(MvNotificationSender sender, MvActor* actor) override;
    void OnPhonemeMappingChanged(MvNotificationSender sender, MvPhonemeMap* map) override;
    void OnActorInternalDataChanged(MvNotificationSender sender, MvActorDataChangedFlag flags) override;

    void Rebuild();
    // A menu or toolbar command (6183 to 6190).
    void RunCommand(int id);
    // A committed cell text, as the grid's change event brings it.
    void CellChanged(int row, int column);
    MvMappingGridModel& GetModel() { return m_model; }

    // MvScrollGrid: no pixels moved under a hidden child window.
    void ScrollWindow(int dx, int dy, const wxRect* rect) override;
    void DrawRowLabels(wxDC& dc, const wxArrayInt& rows) override;
    void DrawRowLabel(wxDC& dc, int row) override;
    void DrawColLabels(wxDC& dc, const wxArrayInt& columns) override;
    void DrawColLabel(wxDC& dc, int column) override;

private:
    void OnLabelRightClick(wxGridEvent& event);
    void EnableParentToolbar(bool enable);

    MvMappingGridModel m_model;
    MvSessionCommandExecutor m_commands;
    MvPhonemeMap* m_map = nullptr;
    MvFaceGraph* m_graph = nullptr;
    std::unique_ptr<MvMenu> m_menu;
    std::function<bool(std::string&, int&)> m_targetPrompt;
};

MV_NAMESPACE_END
