/*
 * Works out what the workspace toolbar shows and carries out its actions on the shared workspace
 * manager, which is asked afresh each time. New and copy take a name through AskName and store the
 * result through AddNamed; delete asks for confirmation first. Adding or removing a workspace
 * marks the actor modified. Without a prompt or confirmation callback the action ends with nothing
 * changed, while a missing message callback only silences the refusal.
 */
#include "workspace/MvWorkspaceToolbarModel.h"

#include "session/MvSessionProxy.h"
#include "workspace/MvWorkspace.h"
#include "workspace/MvWorkspaceManager.h"

MV_NAMESPACE_BEGIN

namespace {

const char* const kNoWorkspace = "<No Workspace>";
const char* const kAutoWorkspace = "<AutoWorkspace>";

// A blank name shows as an empty row, and a reserved one doubles a row the
// choice keeps for itself (a selection by name finds the first of the two).
bool IsBlank(const std::string& name)
{
    // Also true for the empty string, which is how a cancelled prompt is dropped.
    return name.find_first_not_of(" \t") == std::string::npos;
}

bool IsReserved(const std::string& name)
{
    return name == kNoWorkspace || name == kAutoWorkspace;
}

// The comparison is exact, so names that differ only in letter case count as different here.
bool NameTaken(const std::string& name)
{
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    for (uint32_t i = 0; i < manager.GetNumWorkspaces(); ++i)
        if (name == manager.GetWorkspace(i)->GetName().GetAsCstr())
            return true;
    return false;
}

}  // namespace

std::vector<std::string> MvWorkspaceToolbarModel::GetChoiceRows(bool actorLoaded)
{
    std::vector<std::string> rows{kNoWorkspace};
    if (!actorLoaded)
        return rows;
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    for (uint32_t i = 0; i < manager.GetNumWorkspaces(); ++i)
        rows.emplace_back(manager.GetWorkspace(i)->GetName().GetAsCstr());
    return rows;
}

MvWorkspaceToolbarEnabling MvWorkspaceToolbarModel::GetEnabling(bool actorLoaded, int selectedRow,
                                                                const std::string& selectedText)
{
    // Row 0 is "<No Workspace>", so only the rows after it count as a workspace; a negative row
    // fails the test as well.
    const bool named = actorLoaded && selectedRow > 0;
    MvWorkspaceToolbarEnabling enabling;
    enabling.choice = actorLoaded;
    enabling.newWorkspace = actorLoaded;
    enabling.copy = named;
    enabling.showLabels = named;
    enabling.keyAll = named;
    enabling.previousKey = named;
    enabling.nextKey = named;
    // The auto workspace can be copied and keyed but not deleted.
    enabling.remove = named && selectedText != kAutoWorkspace;
    return enabling;
}

std::vector<MvWorkspaceToolbarPlacement> MvWorkspaceToolbarModel::LayoutMode(int mode, int& width)
{
    std::vector<MvWorkspaceToolbarPlacement> placed;
    // The key buttons start right of the label button: 198 + 20 + 7 = 225, then 247 and 269. Mode
    // 0 thus leaves x at 291 and a width of 296; mode 1 places no buttons and gets 230.
    int x = kShowLabelsX + 20 + 7;
    if (mode == 0)
        for (int id : {MvWorkspaceToolbarKeyAll, MvWorkspaceToolbarPreviousKey, MvWorkspaceToolbarNextKey})
        {
            placed.push_back({id, x});
            x += 22;
        }
    width = mode == 2 ? -1 : x + 5;
    return placed;
}

std::string MvWorkspaceToolbarModel::ProposeName()
{
    for (int i = 1; i <= 999; ++i)
    {
        const std::string name = "Workspace " + std::to_string(i);
        if (!NameTaken(name))
            return name;
    }
    // With all 999 names taken the last is proposed anyway, and AskName refuses it if it comes
    // back unchanged.
    return "Workspace 999";
}

bool MvWorkspaceToolbarModel::IsSafeName(const std::string& name)
{
    // Unsigned, so the bytes of UTF-8 letters (0x80 and up) pass instead of comparing as negative
    // and below 0x20.
    for (unsigned char c : name)
        if (c == '"' || c == '|' || c < 0x20 || c == 0x7f)
            return false;
    return true;
}

std::string MvWorkspaceToolbarModel::AskName()
{
    if (!m_prompt)
        return std::string();
    const std::string name = m_prompt("Enter workspace's name:", "Name workspace", ProposeName());
    if (IsBlank(name))
        return std::string();
    if (!IsSafeName(name))
    {
        if (m_message)
            m_message("A workspace's name cannot hold a double quote, a vertical bar or a control character.",
                      "Name workspace");
        return std::string();
    }
    if (NameTaken(name) || IsReserved(name))
    {
        if (m_message)
            m_message("A workspace with that name already exists.", "");
        return std::string();
    }
    return name;
}

std::string MvWorkspaceToolbarModel::AddNamed(const MvWorkspace& workspace, const char* refusalCaption)
{
    // The manager has the last word: a refusal shows the message under the caller's caption and
    // leaves the actor's modified state alone.
    if (!MvWorkspaceManager::Get().AddWorkspace(workspace))
    {
        if (m_message)
            m_message("That workspace already exists.", refusalCaption);
        return std::string();
    }
    MvSessionProxy::SetActorModified(true);
    return workspace.GetName().GetAsCstr();
}

std::string MvWorkspaceToolbarModel::NewWorkspace(bool actorLoaded)
{
    if (!actorLoaded)
        return std::string();
    const std::string name = AskName();
    if (name.empty())
        return name;
    return AddNamed(MvWorkspace(MvName(name.c_str())), "Cannot Add Workspace");
}

std::string MvWorkspaceToolbarModel::CopyWorkspace(bool actorLoaded, const MvWorkspace* current)
{
    if (!actorLoaded || !current)
        return std::string();
    const std::string name = AskName();
    if (name.empty())
        return name;
    // The copy is renamed before it is added, so the source keeps its own name and the add is not
    // tried under a name already in use.
    MvWorkspace copy(*current);
    copy.SetName(MvName(name.c_str()));
    return AddNamed(copy, "Cannot Copy Workspace");
}

bool MvWorkspaceToolbarModel::DeleteWorkspace(bool actorLoaded, const std::string& selectedName)
{
    if (!actorLoaded || !m_confirm || !m_confirm("Delete current workspace?", "Delete workspace?"))
        return false;
    if (!MvWorkspaceManager::Get().RemoveWorkspace(MvName(selectedName.c_str())))
        return false;
    MvSessionProxy::SetActorModified(true);
    return true;
}

void MvWorkspaceToolbarModel::ToggleShowLabels()
{
    MvWorkspaceManager& manager = MvWorkspaceManager::Get();
    // Set before the notifications, so that listeners reading the setting get the new value.
    manager.SetAlwaysShowSliderLabels(!manager.GetAlwaysShowSliderLabels());
    manager.NotifyValuesChanged();
    manager.NotifyUpdate();
}

bool MvWorkspaceToolbarModel::RunKeyButton(int id, bool actorLoaded, MvWorkspace* current)
{
    if (!actorLoaded || !current)
        return false;
    // True says that the id was a key button's, not that a key was set or found.
    switch (id)
    {
    case MvWorkspaceToolbarKeyAll: current->KeyAllSliders(); return true;
    case MvWorkspaceToolbarPreviousKey: current->PreviousKey(); return true;
    case MvWorkspaceToolbarNextKey: current->NextKey(); return true;
    default: return false;
    }
}

MV_NAMESPACE_END
