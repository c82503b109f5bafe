#pragma once
// The strip above a 3D view that picks the workspace shown over it and
// creates, copies and deletes workspaces; in Animate mode it also keys all
// sliders and steps to the previous or next key. What showing a workspace
// means is the owner's: its selection handler answers whether a choice is
// accepted. The rules are MvWorkspaceToolbarModel's; this window holds the
// controls, the prompts and the message boxes.

#include <functional>
#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>
#include <wx/window.h>

#include "workspace/MvWorkspaceContainer.h"
#include "workspace/MvWorkspaceToolbarModel.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvButton;
class MvChoice;
class MvWorkspace;

class MvWorkspaceToolbar : public wxWindow, public MvWorkspaceContainer
{
public:
    // (requested name, out the name to show instead) → accepted.
    using SelectionHandler = std::function<bool(const std::string& requested, std::string& applied)>;

    // Made by class name: nothing exists until Create.
    MvWorkspaceToolbar() = default;
    MvWorkspaceToolbar(wxWindow* parent, wxWindowID id = wxID_ANY);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY);
    ~MvWorkspaceToolbar() override;

    void SetSelectionCallback(SelectionHandler handler) { m_handler = std::move(handler); }
    // Selects the row of that name, else "<No Workspace>", and applies it;
    // false when the name was not in the choice.
    bool SelectWorkspace(const std::string& name);
    // The workspace the view shows, on which copy and the key buttons act
    // (owned by the owner; null when none). Without one, copy takes the
    // stored workspace of the selected row and the key buttons a copy of it
    // bound to the session.
    void SetWorkspace(MvWorkspace* workspace);
    MvWorkspace* GetWorkspace() const { return m_workspace; }

    void OnActorChanged(MvActor* actor);
    void OnChoice();
    void OnNewWorkspace();
    void OnCopyWorkspace();
    void OnDeleteWorkspace();
    void OnToggleLabels();
    void OnKeyButton(int id);

    MvChoice* GetChoice() const { return m_choice; }
    wxWindow* GetControl(int id) const;
    std::vector<std::string> GetRows() const;
    void PaintTo(wxDC& dc);

    void OnWorkspaceAdded(const MvName&) override { RefillChoice(); }
    void OnWorkspacePreRemove(const MvName& name) override;
    void OnWorkspacePostRemove(const MvName&) override { RefillChoice(); }
    void OnWorkspaceRenamed(const MvName&, const MvName&) override { RefillChoice(); }
    void OnWorkspaceModified(const MvName&, bool) override {}
    void OnWorkspaceValuesChanged() override {}
    void OnWorkspaceUpdate() override {}
    void OnWorkspaceModeChanged(int32_t) override { LayoutMode(); }
    void OnWorkspaceOptionsChanged(bool, bool) override { UpdateEnabling(); }
    void OnWorkspacesCleared() override {}

private:
    void LayoutMode();
    void UpdateEnabling();
    void RefillChoice();
    void ApplySelection();
    void SelectAdded(const std::string& name);
    std::string SelectedText() const;
    MvWorkspace* CurrentWorkspace();

    MvWorkspaceToolbarModel m_model;
    SelectionHandler m_handler;
    MvActor* m_actor = nullptr;
    MvWorkspace* m_workspace = nullptr;
    // Its name, kept: the owner may free the workspace before its removal reaches here.
    MvName m_workspaceName;
    bool m_registered = false;
    MvChoice* m_choice = nullptr;
    MvButton* m_new = nullptr;
    MvButton* m_copy = nullptr;
    MvButton* m_delete = nullptr;
    MvButton* m_labels = nullptr;
    MvButton* m_keyAll = nullptr;
    MvButton* m_previousKey = nullptr;
    MvButton* m_nextKey = nullptr;
    std::vector<wxWindow*> m_laidOut;
    std::vector<boost::signals2::scoped_connection> m_connections;

    wxDECLARE_DYNAMIC_CLASS(MvWorkspaceToolbar);
};

MV_NAMESPACE_END
