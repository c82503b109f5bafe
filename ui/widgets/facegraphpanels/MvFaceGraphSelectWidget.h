#pragma once
// The face graph's node browser pane: the node-group choice, the "Nodes"
// header that cycles the sort order, and the node list of the chosen
// group. It follows four of the translator's signals and every change it
// makes is a console command (through its model).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <wx/window.h>

#include "ui/widgets/facegraphpanels/MvFaceGraphSelectModel.h"
#include "ui/widgets/framework/MvSessionCommandExecutor.h"

MV_NAMESPACE_BEGIN

class MvButton;
class MvChoice;
class MvMenu;
class MvNodeListControl;

class MvFaceGraphSelectWidget : public wxWindow
{
public:
    enum Ids
    {
        kListId = 6550,
        kChoiceId = 6551,
    };
    static constexpr int kHeaderHeight = 16;

    explicit MvFaceGraphSelectWidget(wxWindow* parent);
    ~MvFaceGraphSelectWidget() override;

    // Who answers the two prompts (the group dialog and the rename box);
    // an empty answer is Cancel.
    void SetGroupPrompt(std::function<std::string(const std::vector<std::string>&)> prompt)
    {
        m_groupPrompt = std::move(prompt);
    }
    void SetCommands(MvCommandExecutor* commands) { m_model.SetCommands(commands); }

    // The translator's signals.
    void OnActorChanged(MvActor* actor);
    void OnActorDataChanged(MvActorDataChangedFlag flags);
    void OnGroupSelectionChanged(const MvName& group);
    void OnNodeSelectionChanged(const MvArray<MvName>& nodes);

    // The actions, as the buttons, menu and keys run them.
    void OnChoice();
    void OnListSelected();
    void OnAddToGroup();
    void OnRemoveNodes() { m_model.RemoveNodes(); }
    void OnRemoveGroup() { m_model.RemoveGroup(); }
    void OnRenameNode();
    void CycleSortMode();

    void PaintTo(wxDC& dc);
    MvFaceGraphSelectModel& GetModel() { return m_model; }
    MvNodeListControl* GetList() const { return m_list; }
    MvChoice* GetChoice() const { return m_choice; }
    const wxRect& GetHeaderRect() const { return m_headerRect; }

private:
    void BuildControls();
    void UpdateControls();
    void RefillGroups();
    void SelectGroup();
    void RefillNodes();
    void SelectNodes();
    void OnListRightUp(wxMouseEvent& event);
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);

    MvFaceGraphSelectModel m_model;
    MvSessionCommandExecutor m_commands;
    MvChoice* m_choice = nullptr;
    MvNodeListControl* m_list = nullptr;
    MvButton* m_add = nullptr;
    MvButton* m_remove = nullptr;
    MvButton* m_removeGroup = nullptr;
    std::unique_ptr<MvMenu> m_menu;
    wxRect m_headerRect;
    bool m_headerHovered = false;
    bool m_headerPressed = false;
    std::function<std::string(const std::vector<std::string>&)> m_groupPrompt;
    std::vector<boost::signals2::scoped_connection> m_connections;
};

MV_NAMESPACE_END
