/*
 * Mounts, unmounts, imports and exports animation sets on the session's current actor, and keeps a
 * record for each mounted set in a shared list. The private copies in the records serve for
 * comparing and saving, while the set mounted on the actor comes from the resource manager and is
 * found again by the record's path. Records are identified by group name, so a second set with the
 * same group name is refused. MvMountAnimSet and MvUnmountAnimSet change the actor first, then the
 * list, and then announce the change.
 */
#include "session/MvMountedAnimSet.h"

#include <unistd.h>

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvContentChecks.h"
#include "runtime/actor/MvResourceManager.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvFile.h"
#include "runtime/core/MvLoadSave.h"
#include "session/MvPublishDestination.h"
#include "session/MvSessionHost.h"
#include "session/MvSessionProxy.h"
#include "session/MvStudioSession.h"

MV_NAMESPACE_BEGIN

namespace {

// Created by MountedSets on first use and deleted at shutdown; a later call would start an empty
// list.
MvArray<MvMountedAnimSet>* g_mountedSets = nullptr;
// Raised before the write, so failed saves and exports are counted as well.
uint64_t g_setWrites = 0;

MvArray<MvMountedAnimSet>& MountedSets()
{
    if (!g_mountedSets)
        g_mountedSets = new MvArray<MvMountedAnimSet>;
    return *g_mountedSets;
}

void PrintError(const MvString& text)
{
    MvSessionProxy::GetHost().Print(CL_Error, text);
}

// Moves the selection to "Default" while the actor's groups change. No destructor puts it back:
// the old selection returns only where Restore is called.
struct RememberedSelection
{
    MvString group;
    MvString anim;

    // Remembers what is selected and selects "Default".
    RememberedSelection()
    {
        MvSessionProxy::GetSelectedAnimGroup(group);
        MvSessionProxy::GetSelectedAnim(anim);
        MvSessionProxy::SetSelectedAnimGroup("Default");
    }
    void Restore() const
    {
        MvSessionProxy::SetSelectedAnimGroup(group);
        MvSessionProxy::SetSelectedAnim(anim);
    }
};

void WarnPublished(const char* text)
{
    MvSessionHost& host = MvSessionProxy::GetHost();
    host.Print(CL_Warning, text);
    MvMessageBox(host, text, "Warning", MBB_OK, MBI_Error);
}

MvResourceManager* ResourceManager()
{
    return MvResourceManager::Instance();
}

// A result other than null also proves that the manager exists, which is why callers use
// ResourceManager() unchecked after it.
MvAnimSet* FindManagedSet(const MvString& path)
{
    MvResourceManager* manager = ResourceManager();
    return manager ? manager->FindAnimSet(path) : nullptr;
}

}  // namespace

bool MvMountedAnimSet::Load(const MvString& path)
{
    const MV_ERROR result = MvLoadAnimSetFromFile(m_set, path.GetData(), true, nullptr, 0.01f);
    if (result != MV_ERROR_SUCCESS)
    {
        MvString text("Failed to load animation set file: ");
        text += MvGetErrorString(result);
        PrintError(text);
        return false;
    }
    m_path = path;
    return true;
}

// Leaves m_path as it is. A failure is reported to the user here, so callers need not report it
// again.
bool MvMountedAnimSet::Save(const MvString& path)
{
    ++g_setWrites;
    int systemError = 0;
    const MV_ERROR result = MvSaveToFile(m_set, path.GetData(), 0, nullptr, 0.01f, &systemError);
    if (result == MV_ERROR_SUCCESS)
        return true;
    MvReportSaveFailure(MvSessionProxy::GetHost(), path, MvSaveFailureText::WithLogsAdvice, systemError);
    return false;
}

bool MvMountAnimSet(const MvString& path)
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !MvFile::Exists(path))
        return false;
    RememberedSelection selection;
    MvMountedAnimSet record;
    if (!record.Load(path))
    {
        selection.Restore();
        return false;
    }
    if (record.GetAnimSet().IsPublished())
        WarnPublished("This animation set has been published and is not suitable for editing in Movara Studio. Some "
                      "Studio features may not work or may be broken and / or crash. Please edit the source animation "
                      "set asset instead.");

    // A set mounted already is refused even when the resource manager
    // would hand the same managed set out again.
    MvResourceManager* manager = ResourceManager();
    // Stays null when there is no manager or the group name is taken; both cases, like a failed
    // mount, end at the error message below.
    MvAnimSet* managed = nullptr;
    if (manager && MvFindMountedAnimSet(record.GetAnimSet().GetAnimGroup().GetName()) < 0)
        managed = manager->LoadAnimSet(path).GetAnimSet();
    if (managed && manager->Mount(managed, actor).Succeeded())
    {
        // Recorded only once the mount has succeeded, and before the change is announced, so a
        // listener that asks for the mounted sets finds this one.
        MountedSets().PushBack(record);
        MvSessionProxy::ActorInternalDataChanged(ADCF_AnimGroups);
        const MvName groupName = managed->GetAnimGroup().GetName();
        MvSessionProxy::SetSelectedAnimGroup(groupName);
        MvAnimGroup* group = nullptr;
        if (MvSessionProxy::GetAnimGroup(groupName, group) && group)
            MvReportAssetInconsistencies(MvContentChecks::ValidateGroupEventTakes(actor, *group), "animation set",
                                         managed->GetNameAsCstr());
        return true;
    }
    MvSessionProxy::GetHost().PrintStatusError("Cannot mount an animation set that is already mounted. Unmount it first.");
    selection.Restore();
    return false;
}

// False means there was nothing to unmount; a user who declines to lose changes still gets true,
// although the set stays mounted.
bool MvUnmountAnimSet(const MvName& groupName)
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor))
        return false;
    const int32_t index = MvFindMountedAnimSet(groupName);
    if (index < 0)
        return false;
    MvMountedAnimSet& record = MountedSets()[static_cast<uint32_t>(index)];
    MvAnimGroup* group = nullptr;
    // The actor's live group is compared with the record's private copy. If the actor has no such
    // group, no question is asked.
    if (MvSessionProxy::GetAnimGroup(groupName, group) && group && *group != record.GetAnimSet().GetAnimGroup())
    {
        const MvMessageBoxAnswer answer = MvMessageBox(
            MvSessionProxy::GetHost(),
            "That animation set has been modified since the last save operation. If you continue you will lose your "
            "changes. To save your changes choose No and then save in Movara Studio.",
            "Continue?", MBB_YesNo, MBI_Question);
        if (answer != MBA_Yes)
        {
            MvSessionProxy::GetHost().Print(CL_Info,
                                            "User chose not to continue unmounting because the animation set is modified.");
            return true;
        }
    }
    // Selects "Default" before the group is taken away. If that group was the selected one,
    // "Default" stays selected, as there is nothing to go back to.
    RememberedSelection selection;
    if (MvAnimSet* managed = FindManagedSet(record.GetPath()))
        ResourceManager()->Unmount(managed, actor, false);
    // record refers into this array, so it must not be used after the removal; its path was needed
    // for the lookup above.
    MountedSets().Remove(static_cast<uint32_t>(index));
    MvSessionProxy::ActorInternalDataChanged(ADCF_AnimGroups);
    if (!(MvName(selection.group) == groupName))
        selection.Restore();
    return true;
}

// The record is only a carrier for loading: the actor takes the group and is itself marked as
// modified.
bool MvImportAnimSet(const MvString& path)
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor) || !MvSessionProxy::GetSession() || !MvFile::Exists(path))
        return false;
    RememberedSelection selection;
    MvMountedAnimSet record;
    if (!record.Load(path))
    {
        selection.Restore();
        return false;
    }
    if (record.GetAnimSet().IsPublished())
    {
        WarnPublished("This animation set has been published and is not allowed to be imported. Please edit the source "
                      "actor and animation set assets instead.");
        return false;
    }
    if (actor->ImportAnimSet(record.GetAnimSet()))
    {
        MvSessionProxy::ActorInternalDataChanged(ADCF_AnimGroups);
        MvSessionProxy::SetSelectedAnimGroup(record.GetAnimSet().GetAnimGroup().GetName());
        bool corrected = false;
        // The call stands left of ||, so every group is validated; the other way round, the loop
        // would skip the groups after the first corrected one.
        for (uint32_t i = 0; i < actor->GetNumAnimGroups(); ++i)
            corrected = MvContentChecks::ValidateGroupEventTakes(actor, actor->GetAnimGroup(i)) || corrected;
        MvReportAssetInconsistencies(corrected, "actor", actor->GetNameAsCstr());
        MvSessionProxy::SetActorModified(true);
        return true;
    }
    MvSessionProxy::GetHost().PrintStatusError("Cannot import an animation set that is already mounted. Unmount it first.");
    selection.Restore();
    return false;
}

// Writes the actor's current group through a temporary record. The list is untouched, so a mounted
// set's private copy and path stay as they were.
bool MvExportAnimSet(const MvName& groupName, const MvString& path)
{
    MvAnimGroup* group = nullptr;
    if (!MvSessionProxy::GetAnimGroup(groupName, group) || !group)
        return false;
    MvMountedAnimSet record;
    record.GetAnimSet().SetName(groupName);
    record.GetAnimSet().SetAnimGroup(*group);
    return record.Save(path);
}

void MvSaveMountedAnimSets()
{
    MvActor* actor = nullptr;
    if (!MvSessionProxy::GetActor(actor))
        return;
    // The copy is refreshed from the actor first, since it is the copy that is written; if the
    // actor lacks the group, the previous copy goes out. A failed save does not stop the others.
    for (MvMountedAnimSet& record : MountedSets())
    {
        MvAnimGroup* group = nullptr;
        if (MvSessionProxy::GetAnimGroup(record.GetAnimSet().GetAnimGroup().GetName(), group) && group)
            record.GetAnimSet().SetAnimGroup(*group);
        record.Save(record.GetPath());
    }
}

// Asks no question about unsaved changes and leaves the selection alone. With no actor the records
// are just dropped. Garbage is collected last, after the sets have been unmounted.
void MvUnmountAllAnimSets()
{
    MvActor* actor = MvSessionProxy::GetCurrentActor();
    for (MvMountedAnimSet& record : MountedSets())
        if (MvAnimSet* managed = FindManagedSet(record.GetPath()); managed && actor)
            ResourceManager()->Unmount(managed, actor, false);
    MountedSets().Clear();
    if (MvResourceManager* manager = ResourceManager())
        manager->CollectGarbage();
}

uint32_t MvGetNumMountedAnimSets()
{
    return MountedSets().Length();
}

MvString MvGetMountedAnimSetGroupName(uint32_t index)
{
    if (index >= MountedSets().Length())
        return MvString();
    return MountedSets()[index].GetAnimSet().GetAnimGroup().GetName().GetAsString();
}

MvString MvGetMountedAnimSetPath(uint32_t index)
{
    if (index >= MountedSets().Length())
        return MvString();
    return MountedSets()[index].GetPath();
}

int32_t MvFindMountedAnimSet(const MvName& groupName)
{
    const MvArray<MvMountedAnimSet>& sets = MountedSets();
    for (uint32_t i = 0; i < sets.Length(); ++i)
        if (sets[i].GetAnimSet().GetAnimGroup().GetName() == groupName)
            return static_cast<int32_t>(i);
    return -1;
}

bool MvCheckMountedAnimSetsWritable()
{
    bool anyReadOnly = false;
    for (const MvMountedAnimSet& record : MountedSets())
    {
        const char* path = record.GetPath().GetData();
        // access asks whether this process may write, not which permission bits are set. A missing
        // file is passed over, and the loop goes on after a hit so each read-only file is printed.
        if (MvFile::Exists(record.GetPath()) && ::access(path, W_OK) != 0)
        {
            MvString text(record.GetPath());
            text += " is read-only!";
            PrintError(text);
            anyReadOnly = true;
        }
    }
    return anyReadOnly;
}

uint64_t MvGetMountedAnimSetWriteCount()
{
    return g_setWrites;
}

// Frees the records only; taking the sets off the actor is the work of MvUnmountAllAnimSets. A
// second call deletes null, which does nothing.
void MvShutdownMountedAnimSets()
{
    delete g_mountedSets;
    g_mountedSets = nullptr;
}

MV_NAMESPACE_END
