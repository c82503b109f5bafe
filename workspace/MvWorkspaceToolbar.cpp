/*
 * Runs the workspace toolbar of a view: a choice of workspaces, buttons to add, copy and remove
 * them, a label toggle and three key buttons. Clicks go to the toolbar model, which does the work
 * and asks the user through callbacks installed in Create. A change of selection ends in
 * ApplySelection, which offers the name to the view's handler and corrects the choice if the view
 * refuses. A change of actor refills or empties the list first and then takes the same path.
 * Enabled states are recomputed from the actor and the selection after each of these steps.
 */
#include "workspace/MvWorkspaceToolbar.h"

#include <wx/dcbuffer.h>

#include "app/MvMessageBox.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"
#include "ui/controls/MvButton.h"
#include "ui/controls/MvButtonIcons.h"
#include "ui/controls/MvChoice.h"
#include "ui/controls/MvDrawingHelpers.h"
#include "ui/controls/MvUiPalette.h"
#include "ui/widgets/framework/MvWidgetMessageTranslator.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvWorkspaceToolbar, wxWindow);

MvWorkspaceToolbar::MvWorkspaceToolbar(wxWindow* parent, wxWindowID id)
{
    Create(parent, id);
}

bool MvWorkspaceToolbar::Create(wxWindow* parent, wxWindowID id)
{
    // The paint handler covers the whole client area from a buffer, so the system should not erase
    // the background first; the empty erase handler below serves the same end against flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    if (!wxWindow::Create(parent, id, wxDefaultPosition, wxSize(-1, MvWorkspaceToolbarModel::kHeight), 0,
                          "MvWorkspaceToolbar"))
        return false;
    SetMinSize(wxSize(-1, MvWorkspaceToolbarModel::kHeight));
    SetBackgroundColour(MvPaletteColour(MvPaletteEntry::UIFaceColour));
    MvWorkspaceManager::Get().AddContainer(this);
    // Set once the manager knows this window, so the destructor does not remove a container that
    // was never added.
    m_registered = true;

    m_model.SetPrompt([](const std::string& message, const std::string& caption, const std::string& proposal) {
        return MvGetTextFromUser(message, caption, proposal);
    });
    m_model.SetMessage([](const std::string& message, const std::string& caption) {
        MvMessageBox(message, caption, MBS_OK | MBS_Centre);
    });
    // Any answer other than Yes, including closing the box, counts as a refusal.
    m_model.SetConfirm([](const std::string& message, const std::string& caption) {
        return MvMessageBox(message, caption, MBS_YesNo | MBS_IconQuestion | MBS_Centre) == MBR_Yes;
    });

    constexpr int top = MvWorkspaceToolbarModel::kTop;
    const auto button = [this](int buttonId, int x, const char* label, const char* icon, const char* tip) {
        MvButton* made = new MvButton(this, buttonId, label, wxPoint(x, top), wxSize(20, 20));
        MvLoadButtonIcons(made, icon, 16);
        made->SetToolTip(tip);
        return made;
    };
    m_choice = new MvChoice(this, MvWorkspaceToolbarChoice, wxPoint(MvWorkspaceToolbarModel::kChoiceX, top),
                            wxSize(120, 20), wxArrayString());
    m_choice->SetToolTip("Select a workspace");
    m_new = button(MvWorkspaceToolbarNew, MvWorkspaceToolbarModel::kNewX, "AW", "workspace_new",
                   "Add a new blank workspace");
    m_copy = button(MvWorkspaceToolbarCopy, MvWorkspaceToolbarModel::kCopyX, "CW", "workspace_copy",
                    "Copy selected workspace's contents to a new workspace");
    m_delete = button(MvWorkspaceToolbarDelete, MvWorkspaceToolbarModel::kDeleteX, "RW", "workspace_delete",
                      "Remove current workspace");
    m_labels = button(MvWorkspaceToolbarShowLabels, MvWorkspaceToolbarModel::kShowLabelsX, "SL",
                      "always_show_slider_labels", "Always show slider labels");
    m_labels->MakeToggle();
    // The key buttons get their x position from LayoutMode, so they are made at 0 and stay hidden
    // until a mode places them.
    m_keyAll = button(MvWorkspaceToolbarKeyAll, 0, "KA", "keyall", "Key all sliders");
    m_previousKey = button(MvWorkspaceToolbarPreviousKey, 0, "PK", "previouskey",
                           "Previous key in workspace or selected slider");
    m_nextKey = button(MvWorkspaceToolbarNextKey, 0, "NK", "nextkey", "Next key in workspace or selected slider");
    for (wxWindow* hidden : {m_keyAll, m_previousKey, m_nextKey})
        hidden->Hide();

    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxBufferedPaintDC dc(this);
        PaintTo(dc);
    });
    Bind(wxEVT_ERASE_BACKGROUND, [](wxEraseEvent&) {});
    Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnChoice(); }, MvWorkspaceToolbarChoice);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewWorkspace(); }, MvWorkspaceToolbarNew);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCopyWorkspace(); }, MvWorkspaceToolbarCopy);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnDeleteWorkspace(); }, MvWorkspaceToolbarDelete);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnToggleLabels(); }, MvWorkspaceToolbarShowLabels);
    // The id is captured by value because the loop variable is gone by the time a button is
    // pressed.
    for (int keyId : {MvWorkspaceToolbarKeyAll, MvWorkspaceToolbarPreviousKey, MvWorkspaceToolbarNextKey})
        Bind(wxEVT_BUTTON, [this, keyId](wxCommandEvent&) { OnKeyButton(keyId); }, keyId);

    // Must follow the creation of all controls: it ends in UpdateEnabling, which uses each of them
    // without a null check.
    LayoutMode();
    if (MvWidgetMessageTranslator* translator = MvWidgetMessageTranslator::Get())
        m_connections.emplace_back(
            translator->ActorChangedArgsSignal.connect([this](MvActor* actor) { OnActorChanged(actor); }));
    // The signal reports later changes; an actor that is already current has to be taken over by
    // hand.
    OnActorChanged(MvSessionProxy::GetCurrentActor());
    return true;
}

MvWorkspaceToolbar::~MvWorkspaceToolbar()
{
    m_connections.clear();
    if (m_registered)
        MvWorkspaceManager::Get().RemoveContainer(this);
}

// LayoutMode uses the result without a check, so an id that the model places must have a case
// here.
wxWindow* MvWorkspaceToolbar::GetControl(int id) const
{
    switch (id)
    {
    case MvWorkspaceToolbarChoice: return m_choice;
    case MvWorkspaceToolbarNew: return m_new;
    case MvWorkspaceToolbarCopy: return m_copy;
    case MvWorkspaceToolbarDelete: return m_delete;
    case MvWorkspaceToolbarShowLabels: return m_labels;
    case MvWorkspaceToolbarKeyAll: return m_keyAll;
    case MvWorkspaceToolbarPreviousKey: return m_previousKey;
    case MvWorkspaceToolbarNextKey: return m_nextKey;
    default: return nullptr;
    }
}

std::vector<std::string> MvWorkspaceToolbar::GetRows() const
{
    std::vector<std::string> rows;
    for (unsigned i = 0; i < m_choice->GetCount(); ++i)
        rows.push_back(m_choice->GetString(i).utf8_string());
    return rows;
}

std::string MvWorkspaceToolbar::SelectedText() const
{
    // No selection gives an empty string, which is also what the handler and the model then
    // receive.
    const int row = m_choice->GetSelection();
    if (row < 0 || row >= static_cast<int>(m_choice->GetCount()))
        return std::string();
    return m_choice->GetString(static_cast<unsigned>(row)).utf8_string();
}

void MvWorkspaceToolbar::LayoutMode()
{
    // Hides what the previous mode placed, so that controls missing from the new mode do not stay
    // on screen.
    for (wxWindow* control : m_laidOut)
        control->Hide();
    m_laidOut.clear();
    int width = 0;
    const int mode = MvWorkspaceManager::Get().GetMode();
    for (const MvWorkspaceToolbarPlacement& placement : MvWorkspaceToolbarModel::LayoutMode(mode, width))
    {
        wxWindow* control = GetControl(placement.id);
        control->SetSize(wxRect(placement.x, MvWorkspaceToolbarModel::kTop, 20, 20));
        control->Show();
        m_laidOut.push_back(control);
    }
    // A negative width from the model means the toolbar keeps the size it has.
    if (width >= 0)
        SetSize(wxSize(width, MvWorkspaceToolbarModel::kHeight));
    UpdateEnabling();
}

void MvWorkspaceToolbar::UpdateEnabling()
{
    const MvWorkspaceToolbarEnabling enabling =
        MvWorkspaceToolbarModel::GetEnabling(m_actor != nullptr, m_choice->GetSelection(), SelectedText());
    m_choice->Enable(enabling.choice);
    m_new->Enable(enabling.newWorkspace);
    m_copy->Enable(enabling.copy);
    m_delete->Enable(enabling.remove);
    m_labels->Enable(enabling.showLabels);
    m_keyAll->Enable(enabling.keyAll);
    m_previousKey->Enable(enabling.previousKey);
    m_nextKey->Enable(enabling.nextKey);
    // Read back from the manager rather than from the button, so the toggle shows the shared
    // setting even when it was changed elsewhere.
    m_labels->SetToggleValue(MvWorkspaceManager::Get().GetAlwaysShowSliderLabels());
    Refresh(false);
}

void MvWorkspaceToolbar::RefillChoice()
{
    // Selection and text have to be read before Clear wipes them. Row 0 means no workspace, so its
    // text is not remembered.
    const int selection = m_choice->GetSelection();
    const wxString shown = selection > 0 ? m_choice->GetString(static_cast<unsigned>(selection)) : wxString();
    m_choice->Freeze();
    m_choice->Clear();
    if (m_actor)
        for (const std::string& row : MvWorkspaceToolbarModel::GetChoiceRows(true))
            m_choice->Append(wxString::FromUTF8(row));
    m_choice->Thaw();
    const int count = static_cast<int>(m_choice->GetCount());
    // Rows move under the shown workspace when another one comes first (the
    // automatic one) or goes (from another viewport): it stays shown. Only
    // when it has gone itself does its row's index decide.
    const int kept = shown.empty() ? wxNOT_FOUND : m_choice->FindString(shown, true);
    // Example for a workspace that has gone: with rows none, A, B, C and B selected at index 2,
    // removing B leaves index 2 on C. Had C been selected at 3, that index would now be past the
    // end and row 0 is taken.
    if (kept != wxNOT_FOUND)
        m_choice->SetSelection(kept);
    else if (count > 0)
        m_choice->SetSelection(selection < 0 || selection >= count ? 0 : selection);
    // The view is told even when the same name stays selected, so it can settle on the refilled
    // list.
    ApplySelection();
}

void MvWorkspaceToolbar::ApplySelection()
{
    if (m_handler)
    {
        // The handler returns false when the view does not take the requested name, and leaves in
        // applied the name it kept; the choice is set back to that so the two agree.
        std::string applied;
        if (!m_handler(SelectedText(), applied))
        {
            const int row = m_choice->FindString(wxString::FromUTF8(applied), true);
            if (row != wxNOT_FOUND)
                m_choice->SetSelection(row);
            else if (m_choice->GetCount() > 0)
            {
                // The view kept a workspace that has left the list (it was
                // removed under it): it shows none, and so does the choice.
                m_choice->SetSelection(0);
                std::string none;
                m_handler(SelectedText(), none);
            }
        }
    }
    // A choice of "<No Workspace>" leaves nothing to act on.
    if (m_choice->GetSelection() <= 0)
        m_workspace = nullptr;
    // Comes after the handler, which may have moved the selection that the enabled states depend
    // on.
    UpdateEnabling();
    if (m_handler)
    {
        MvWorkspaceManager& manager = MvWorkspaceManager::Get();
        // The manager gets its own current values again, so the options do not change; this is
        // done after the view has had its turn, and not at all without a handler.
        manager.SetOptions(manager.GetAutoKey(), manager.GetAutoSelectCurves());
    }
}

// Returns false when the name is not in the list, in which case the choice falls back to row 0 and
// that is applied instead. The match is case-sensitive.
bool MvWorkspaceToolbar::SelectWorkspace(const std::string& name)
{
    const int row = m_choice->FindString(wxString::FromUTF8(name), true);
    if (row != wxNOT_FOUND)
        m_choice->SetSelection(row);
    else if (m_choice->GetCount() > 0)
        m_choice->SetSelection(0);
    ApplySelection();
    return row != wxNOT_FOUND;
}

void MvWorkspaceToolbar::OnActorChanged(MvActor* actor)
{
    // Stored first, because RefillChoice and UpdateEnabling both read m_actor.
    m_actor = actor;
    if (actor)
        RefillChoice();
    else
    {
        // Without an actor the list is reduced to the single row for no workspace, and applying it
        // also clears m_workspace.
        m_choice->Clear();
        m_choice->Append(wxString::FromUTF8("<No Workspace>"));
        m_choice->SetSelection(0);
        ApplySelection();
    }
    UpdateEnabling();
}

void MvWorkspaceToolbar::OnChoice()
{
    ApplySelection();
}

void MvWorkspaceToolbar::SelectAdded(const std::string& name)
{
    // The new row must already be in the list when this runs. Unlike SelectWorkspace, an unknown
    // name leaves the selection alone.
    const int row = m_choice->FindString(wxString::FromUTF8(name), true);
    if (row == wxNOT_FOUND)
        return;
    m_choice->SetSelection(row);
    ApplySelection();
}

void MvWorkspaceToolbar::OnNewWorkspace()
{
    // An empty name means that nothing was added, so the selection stays as it is.
    const std::string added = m_model.NewWorkspace(m_actor != nullptr);
    if (!added.empty())
        SelectAdded(added);
}

void MvWorkspaceToolbar::OnCopyWorkspace()
{
    // CurrentWorkspace can be null, for instance on row 0; the model is given that null to deal
    // with.
    const std::string added = m_model.CopyWorkspace(m_actor != nullptr, CurrentWorkspace());
    if (!added.empty())
        SelectAdded(added);
}

void MvWorkspaceToolbar::OnDeleteWorkspace()
{
    // Row 0 stands for no workspace and cannot be deleted. The list is not touched here.
    if (m_choice->GetSelection() > 0)
        m_model.DeleteWorkspace(m_actor != nullptr, SelectedText());
}

void MvWorkspaceToolbar::OnToggleLabels()
{
    MvWorkspaceToolbarModel::ToggleShowLabels();
    UpdateEnabling();
}

void MvWorkspaceToolbar::OnKeyButton(int id)
{
    // With the view's own workspace nothing needs binding, and without an actor the model gets to
    // decide on its own; both go straight through.
    if (m_workspace || !m_actor)
    {
        MvWorkspaceToolbarModel::RunKeyButton(id, m_actor != nullptr, m_workspace);
        return;
    }
    // Without the view's own workspace, a copy of the stored one bound to
    // the session as a view binds it: the stored list never holds node
    // pointers that a removal could leave behind.
    const MvWorkspace* stored = CurrentWorkspace();
    if (!stored)
        return;
    MvWorkspace bound(*stored);
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    if (MvStudioSession* session = MvSessionProxy::GetSession())
        bound.SetAnimController(&session->GetAnimController());
    // Mode, options and time come from the manager and the session as they are now, replacing
    // whatever the stored workspace carried.
    bound.SetMode(manager.GetMode());
    bound.SetOptions(manager.GetAutoKey(), manager.GetAutoSelectCurves());
    bound.SetCurrentTime(MvSessionProxy::GetCurrentTimeValue());
    bound.SetActor(m_actor);
    bound.SetAnim(MvSessionProxy::GetCurrentAnim());
    // The copy lives on the stack and ends with this method, so the pointer is good just for the
    // length of the call.
    MvWorkspaceToolbarModel::RunKeyButton(id, true, &bound);
}

MvWorkspace* MvWorkspaceToolbar::CurrentWorkspace()
{
    // The workspace set through SetWorkspace takes precedence over the stored one with the
    // selected name. Otherwise the manager's list is searched in order and the first match by name
    // wins.
    if (m_workspace)
        return m_workspace;
    // Looked up at each use: a pointer kept into the manager's list would
    // outlive a removal.
    if (m_choice->GetSelection() <= 0)
        return nullptr;
    const std::string name = SelectedText();
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    for (uint32_t i = 0; i < manager.GetNumWorkspaces(); ++i)
        if (name == manager.GetWorkspace(i)->GetName().GetAsCstr())
            return manager.GetWorkspace(i);
    return nullptr;
}

void MvWorkspaceToolbar::SetWorkspace(MvWorkspace* workspace)
{
    m_workspace = workspace;
    // The name is kept beside the pointer so that OnWorkspacePreRemove can compare it without
    // reading the workspace.
    m_workspaceName = workspace ? workspace->GetName() : MvName();
}

void MvWorkspaceToolbar::OnWorkspacePreRemove(const MvName& name)
{
    // Clears the pointer when the named workspace is about to be removed, so later key presses
    // fall back to the stored list. The saved name may stay behind, as it is consulted only while
    // the pointer is set.
    if (m_workspace && m_workspaceName == name)
        m_workspace = nullptr;
}

void MvWorkspaceToolbar::PaintTo(wxDC& dc)
{
    // Draws into whatever device context it is given; the face colour goes down first and the
    // toolbar background over it.
    const wxRect client(GetClientSize());
    MvFillRectangle(dc, client, MvPaletteColour(MvPaletteEntry::UIFaceColour));
    MvDrawToolbarBackground(dc, client);
}

MV_NAMESPACE_END
