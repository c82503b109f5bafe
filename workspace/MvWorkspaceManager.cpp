/*
 * Holds the workspaces in one main list and tells the registered containers about changes to it.
 * Calls that name a workspace look it up with Find, alter the stored object and then run one
 * callback over the containers through Tell. Names act as keys in the main list, so adding,
 * renaming and loading all turn away a name already there; the internal list has no such check.
 * Loading fills a separate list first and swaps it in once the archive reports no error.
 */
#include "workspace/MvWorkspaceManager.h"

#include "runtime/core/MvArchive.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

// Both objects are made on first use and freed by Destroy, so references obtained earlier from Get
// or FindWorkspace end there.
MvWorkspaceManager* g_manager = nullptr;
MvWorkspace* g_emptyWorkspace = nullptr;

// Serialize needs this for the list it is still filling; Find searches only m_workspaces.
bool HoldsName(const MvList<MvWorkspace>& list, const MvName& name)
{
    for (const MvWorkspace& workspace : list)
        if (workspace.GetName() == name)
            return true;
    return false;
}

}  // namespace

MvWorkspaceManager& MvWorkspaceManager::Get()
{
    if (!g_manager)
        g_manager = new MvWorkspaceManager;
    return *g_manager;
}

void MvWorkspaceManager::Destroy()
{
    // Deleting null does nothing, so this may run before any Get or twice in a row. A later Get
    // starts again with default options and no containers.
    delete g_manager;
    g_manager = nullptr;
    delete g_emptyWorkspace;
    g_emptyWorkspace = nullptr;
}

// The loop walks the live container list, not a copy, so a callback that registers or unregisters
// a container changes the list being walked.
template <typename Call>
void MvWorkspaceManager::Tell(Call call)
{
    for (MvWorkspaceContainer* container : m_containers)
        call(*container);
}

void MvWorkspaceManager::RemoveContainer(MvWorkspaceContainer* container)
{
    // An unknown container is ignored. One entry goes per call, so a container added twice needs
    // two removals.
    auto it = m_containers.Find(container);
    if (it != m_containers.End())
        m_containers.Erase(it);
}

MvWorkspace* MvWorkspaceManager::Find(const MvName& name)
{
    for (MvWorkspace& workspace : m_workspaces)
        if (workspace.GetName() == name)
            return &workspace;
    return nullptr;
}

MvWorkspace* MvWorkspaceManager::GetWorkspace(uint32_t index)
{
    // With index 2 the counter compares as 0, 1 and 2, and the third workspace is returned.
    uint32_t at = 0;
    for (MvWorkspace& workspace : m_workspaces)
        if (at++ == index)
            return &workspace;
    return nullptr;
}

MvWorkspace& MvWorkspaceManager::FindWorkspace(const MvName& name)
{
    if (MvWorkspace* workspace = Find(name))
        return *workspace;
    // Unknown names all share this one object, so whatever a caller writes into it is seen by the
    // next caller with an unknown name.
    if (!g_emptyWorkspace)
        g_emptyWorkspace = new MvWorkspace;
    return *g_emptyWorkspace;
}

bool MvWorkspaceManager::AddWorkspace(const MvWorkspace& workspace)
{
    const MvName name = workspace.GetName();
    if (Find(name))
        return false;
    // With A and B stored, the result is the new workspace, A, B. The stored ones are copied and
    // the old copies die with the local list, so pointers from earlier look-ups do not survive
    // this branch.
    if (name == MvName(kMvAutoWorkspaceName))
    {
        // The list has no push at the front: rebuild it with the new one first.
        MvList<MvWorkspace> reordered;
        reordered.PushBack(workspace);
        for (const MvWorkspace& stored : m_workspaces)
            reordered.PushBack(stored);
        m_workspaces.Swap(reordered);
        m_workspaces.Begin()->SetOptions(m_autoKey, m_autoSelectCurves);
    }
    else
    {
        m_workspaces.PushBack(workspace);
        (--m_workspaces.End())->SetOptions(m_autoKey, m_autoSelectCurves);
    }
    Tell([&](MvWorkspaceContainer& c) { c.OnWorkspaceAdded(name); });
    return true;
}

bool MvWorkspaceManager::RemoveWorkspace(const MvName& name)
{
    auto it = m_workspaces.Begin();
    while (it != m_workspaces.End() && it->GetName() != name)
        ++it;
    if (it == m_workspaces.End())
        return false;
    // The caller's name may be the stored workspace's own: keep a copy.
    const MvName removed = it->GetName();
    // Containers hear this while the workspace can still be looked up, and the second call once it
    // is gone. The iterator is held across the first call, so a callback must not remove this
    // workspace itself.
    Tell([&](MvWorkspaceContainer& c) { c.OnWorkspacePreRemove(removed); });
    m_workspaces.Erase(it);
    Tell([&](MvWorkspaceContainer& c) { c.OnWorkspacePostRemove(removed); });
    return true;
}

bool MvWorkspaceManager::RenameWorkspace(const MvName& oldName, const MvName& newName)
{
    MvWorkspace* workspace = Find(oldName);
    if (!workspace)
        return false;
    // Two workspaces of one name would make later look-ups find the wrong one.
    if (newName != oldName && Find(newName))
        return false;
    // Either argument may refer to the name inside the stored workspace, which SetName overwrites;
    // the containers need both values afterwards.
    const MvName previous = oldName;
    const MvName renamed = newName;
    workspace->SetName(renamed);
    Tell([&](MvWorkspaceContainer& c) { c.OnWorkspaceRenamed(previous, renamed); });
    return true;
}

void MvWorkspaceManager::ModifyWorkspace(const MvName& name, const MvWorkspace& workspace)
{
    MvWorkspace* stored = Find(name);
    if (!stored)
        return;
    const MvName modified = name;
    stored->SetContents(workspace);
    Tell([&](MvWorkspaceContainer& c) { c.OnWorkspaceModified(modified, true); });
}

void MvWorkspaceManager::ModifyWorkspaceAndTouchActor(const MvName& name, const MvWorkspace& workspace)
{
    ModifyWorkspace(name, workspace);
    MvSessionProxy::SetActorModified(true);
}

void MvWorkspaceManager::ClearWorkspaces()
{
    Tell([](MvWorkspaceContainer& c) { c.OnWorkspacesCleared(); });
    while (!m_workspaces.IsEmpty())
    {
        // Working from the back, A, B, C are removed as C, B, A, each with its own pair of removal
        // calls.
        const MvName last = (--m_workspaces.End())->GetName();
        RemoveWorkspace(last);
    }
}

bool MvWorkspaceManager::ChangeNodeName(const MvString& oldName, const MvString& newName)
{
    bool changed = false;
    for (MvWorkspace& workspace : m_workspaces)
    {
        // RenameNode stands left of the || so that it runs for every workspace; the other way
        // round, the first success would skip the rest.
        changed = workspace.RenameNode(oldName, newName) || changed;
        const MvName name = workspace.GetName();
        Tell([&](MvWorkspaceContainer& c) { c.OnWorkspaceModified(name, true); });
    }
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    for (MvWorkspace& workspace : m_internal)
    {
        workspace.RenameNode(oldName, newName);
        workspace.SetActor(actor);
    }
    NotifyValuesChanged();
    return changed;
}

MvWorkspace& MvWorkspaceManager::CreateInternalWorkspace(const MvName& name)
{
    m_internal.PushBack(MvWorkspace(name));
    return *--m_internal.End();
}

void MvWorkspaceManager::RebindNodes()
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    for (MvList<MvWorkspace>* list : {&m_workspaces, &m_internal})
        for (MvWorkspace& workspace : *list)
            workspace.RefindNodes(actor);
}

void MvWorkspaceManager::NotifyAllModified()
{
    for (const MvWorkspace& workspace : m_workspaces)
    {
        // Nothing has changed here, and the containers get false where ModifyWorkspace passes
        // true.
        const MvName name = workspace.GetName();
        Tell([&](MvWorkspaceContainer& c) { c.OnWorkspaceModified(name, false); });
    }
}

void MvWorkspaceManager::NotifyValuesChanged()
{
    Tell([](MvWorkspaceContainer& c) { c.OnWorkspaceValuesChanged(); });
}

void MvWorkspaceManager::NotifyUpdate()
{
    Tell([](MvWorkspaceContainer& c) { c.OnWorkspaceUpdate(); });
}

void MvWorkspaceManager::SetMode(int32_t mode, bool selectDefaultGroup)
{
    // Stored before the call, so a container that asks GetMode sees the new value. The group
    // selection follows only for modes 1 and 2.
    m_mode = mode;
    Tell([&](MvWorkspaceContainer& c) { c.OnWorkspaceModeChanged(mode); });
    if (selectDefaultGroup && (mode == 1 || mode == 2))
        MvSessionProxy::SetSelectedAnimGroup(MvName("Default"));
}

void MvWorkspaceManager::SetOptions(bool autoKey, bool autoSelectCurves)
{
    m_autoKey = autoKey;
    m_autoSelectCurves = autoSelectCurves;
    Tell([&](MvWorkspaceContainer& c) { c.OnWorkspaceOptionsChanged(autoKey, autoSelectCurves); });
}

void MvWorkspaceManager::Serialize(MvArchive& archive)
{
    archive.SerializeClassVersion("MvWorkspaceManager", true, 0);
    if (archive.IsSaving())
    {
        // Only the main list is written; internal workspaces stay out of the archive.
        uint32_t count = m_workspaces.GetCount();
        archive << count;
        for (MvWorkspace& workspace : m_workspaces)
            workspace.Serialize(archive);
        return;
    }

    // The whole list is read before anything changes, so a damaged block
    // is not half applied.
    if (archive.GetSDKVersion() < 1700)
    {
        // Data older than 1700 has a 16-bit value before the count. It is read and dropped so that
        // the count is read from the right place.
        uint16_t legacy = 0;
        archive << legacy;
    }
    uint32_t count = 0;
    archive << count;
    if (archive.HasError() || !archive.CheckCount(count, MvWorkspace::kMinRecordBytes))
        return;
    MvList<MvWorkspace> loaded;
    for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
    {
        MvWorkspace workspace;
        workspace.Serialize(archive);
        // Names are unique in the list: a repeated name keeps the first.
        if (!archive.HasError() && !HoldsName(loaded, workspace.GetName()))
            loaded.PushBack(workspace);
    }
    if (archive.HasError())
        return;

    Tell([](MvWorkspaceContainer& c) { c.OnWorkspacesCleared(); });
    ClearWorkspaces();
    m_workspaces.Swap(loaded);
    for (const MvWorkspace& workspace : m_workspaces)
    {
        // The swap is already done, so a container told of the first workspace can look up the
        // others too.
        const MvName name = workspace.GetName();
        Tell([&](MvWorkspaceContainer& c) { c.OnWorkspaceAdded(name); });
    }
}

MV_NAMESPACE_END
