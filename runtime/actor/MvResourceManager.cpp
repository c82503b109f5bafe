/*
 * Keeps two lists of heap records, one for actors and one for animation sets, each record pairing
 * a key with the object it owns. Create and load calls look the key up first and append a record
 * only on a miss; every removal goes through one routine per kind that unlinks the record, lowers
 * the count and deletes the object. Each list therefore holds a key at most once, and its counter
 * matches its length. Sets have a further rule: the reference list on a set names the actors that
 * mount it, and decides whether a destroy call or garbage collection may free it.
 */
#include "runtime/actor/MvResourceManager.h"

#include "runtime/actor/MvActor.h"
#include "runtime/actor/MvActorInstance.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

namespace {

// Gives every pointer the one type const void*, so the log stream treats an actor, a set or a raw
// memory block alike and is handed an address, not an object.
const void* Ptr(const void* p)
{
    return p;
}

// Newest-first walk over a list whose newest record is last.
template <typename Record, typename Visit>
void WalkNewestFirst(const MvList<Record*>& list, Visit visit)
{
    // The loop below steps back before it tests anything, so an empty list must leave here: there
    // is no element before End().
    if (list.IsEmpty())
        return;
    auto it = list.End();
    do
    {
        // End() is one past the last record, so the step back comes before the read. With records
        // A, B, C the visits run C, B, A, and the loop stops after A because the iterator then
        // equals Begin().
        --it;
        visit(*it);
    } while (it != list.Begin());
}

// Searches from the newest record back and returns End() on a miss, so callers must compare with
// End() before they dereference. Actors and sets are in separate lists, so one key may name an
// actor and a set at the same time.
template <typename Record>
typename MvList<Record*>::Iterator FindByKey(MvList<Record*>& list, const MvString& key)
{
    if (list.IsEmpty())
        return list.End();
    auto it = list.End();
    do
    {
        --it;
        const MvString& k = (*it)->key;
        if (k == key)
            return it;
    } while (it != list.Begin());
    return list.End();
}

// Matches by address alone and never reads through the resource pointer. A miss gives End(), as in
// the key search.
template <typename Record>
typename MvList<Record*>::Iterator FindByResource(MvList<Record*>& list, const void* resource)
{
    for (auto it = list.Begin(); it != list.End(); ++it)
        if ((*it)->resource == resource)
            return it;
    return list.End();
}

// The active node figure is the number of entries set in the dirty record of the instance's
// registers.
void LogInstanceLine(uint32_t index, const MvActorInstance* instance)
{
    MV_LOG(Logging::Info) << "Instance " << index << ": " << Ptr(instance) << " with " << instance->GetNumChannels()
                          << " channels, " << instance->GetNumActiveClientEvents() << " active client events, and "
                          << instance->GetRegisters().dirty.setCount << " active nodes";
}

// Numbers the instances from 0 in the actor's own order, one indent level below the caller's line.
// An actor without instances prints nothing.
void LogInstances(const MvActor* actor)
{
    Logging::MvLogManager::Indent();
    uint32_t j = 0;
    for (const MvActorInstance* instance : actor->GetInstances())
        LogInstanceLine(j++, instance);
    Logging::MvLogManager::Unindent();
}

}  // namespace

MvResourceManager::MvResourceManager() = default;

MvResourceManager::~MvResourceManager()
{
    // Actors go before sets, so managed actors are gone when the sets are freed. Actors the
    // manager doesn't own can still have its sets mounted, and DestroyAllAnimSets detaches those
    // by force.
    DestroyAllActors();
    DestroyAllAnimSets();
}

// The new actor is in no list yet. The caller must either append a record for it or hand it to
// FreeActor, or it leaks.
MvActor* MvResourceManager::NewActor()
{
    MvActor* actor = new MvActor();
    MV_LOG(Logging::Verbose) << "Creating a managed actor at " << Ptr(actor);
    return actor;
}

MvAnimSet* MvResourceManager::NewAnimSet()
{
    MvAnimSet* set = new MvAnimSet();
    MV_LOG(Logging::Verbose) << "Creating a managed animation set at " << Ptr(set);
    return set;
}

// Deletes the actor but not the record, so it serves both heap records taken off the list and the
// temporary stack records of a failed load. The record is left with a null resource and a default
// key.
void MvResourceManager::FreeActor(MvManagedActor* record)
{
    MvActor* actor = record->GetActor();
    MV_LOG(Logging::Verbose) << "Freeing a managed actor at " << Ptr(actor);
    // Cleared before the delete, so the record doesn't hold a dangling pointer while the actor's
    // destructor runs.
    record->resource = nullptr;
    delete actor;
    record->key = MvString();
}

// The counterpart of FreeActor for sets. It doesn't look at references, so callers must have made
// sure that no actor still mounts the set.
void MvResourceManager::FreeAnimSet(MvManagedAnimSet* record)
{
    MvAnimSet* set = record->GetAnimSet();
    MV_LOG(Logging::Verbose) << "Freeing a managed animation set at " << Ptr(set);
    record->resource = nullptr;
    delete set;
    record->key = MvString();
}

// The single way out of the actor list; the iterator must point at a record, not at End().
void MvResourceManager::RemoveActorRecord(MvList<MvManagedActor*>::Iterator it)
{
    // The record pointer is copied out first, because the iterator can't be used once its element
    // is erased.
    MvManagedActor* record = *it;
    // Unlinking and counting down come before the free, so lookups made while the actor is being
    // destroyed no longer find it.
    m_actors.Erase(it);
    --m_numActors;
    FreeActor(record);
    delete record;
}

// Same order as for actors: copy the record, unlink, count down, free. The reference check belongs
// to the callers: DestroyAnimSet refuses a mounted set, and DestroyAllAnimSets unmounts it first.
void MvResourceManager::RemoveAnimSetRecord(MvList<MvManagedAnimSet*>::Iterator it)
{
    MvManagedAnimSet* record = *it;
    m_animSets.Erase(it);
    --m_numAnimSets;
    FreeAnimSet(record);
    delete record;
}

// A key already in use counts as an error here, while the load calls treat it as a cache hit. The
// existing actor is still returned along with MV_ERROR_RESOURCE_EXISTS, so a non-null resource
// alone doesn't mean a new one was made.
MvResourceResult MvResourceManager::CreateActor(const MvString& key)
{
    MvResourceResult result;
    auto found = FindByKey(m_actors, key);
    if (found != m_actors.End())
    {
        MV_LOG(Logging::Warning) << "Cannot create new actor with the key \"" << key.GetData()
                                 << "\". An actor with that key already exists in the resource manager.";
        result.managerResult = MV_ERROR_RESOURCE_EXISTS;
        result.alreadyManaged = true;
        result.resource = (*found)->resource;
        return result;
    }
    MvActor* actor = NewActor();
    m_actors.PushBack(new MvManagedActor(key, actor));
    ++m_numActors;
    result.resource = actor;
    return result;
}

// The path doubles as the cache key and is compared as given, so two spellings of one file that
// compare unequal load two actors. On a hit the file isn't read and the progress callback isn't
// called.
MvResourceResult MvResourceManager::LoadActor(const MvString& path, ProgressCallback progress)
{
    MV_LOG(Logging::Info) << "Loading an actor from disk at " << path.GetData();
    MvResourceResult result;
    auto found = FindByKey(m_actors, path);
    if (found != m_actors.End())
    {
        MV_LOG(Logging::Verbose) << "Actor was found in the cache. Disk loading was skipped.";
        // A hit leaves both result codes at their defaults; this flag is what tells a shared actor
        // from one just loaded.
        result.alreadyManaged = true;
        result.resource = (*found)->resource;
        return result;
    }
    MV_LOG(Logging::Verbose) << "Actor was not found in the cache. Loading from disk.";
    MvActor* actor = NewActor();
    const MV_ERROR code = MvLoadActorFromFile(*actor, path.GetData(), true, progress, 0.01f);
    if (code != MV_ERROR_SUCCESS)
    {
        // The failed actor was never listed, so a stack record is enough to pass it to FreeActor.
        // The count stays as it was, the returned resource stays null, and a later call with this
        // path tries the load again.
        MvManagedActor record(path, actor);
        FreeActor(&record);
        // The loader's own code goes in loadResult, while managerResult only says that the load
        // failed.
        result.loadResult = code;
        result.managerResult = MV_ERROR_INTERNAL;
        return result;
    }
    m_actors.PushBack(new MvManagedActor(path, actor));
    ++m_numActors;
    result.resource = actor;
    return result;
}

// Only the key decides a hit: data and size aren't compared, so passing a new block under a key in
// use returns the earlier actor. To replace it, destroy that actor first or use another key.
MvResourceResult MvResourceManager::LoadActorFromMemory(const void* data, uint32_t size, const MvString& key,
                                                        ProgressCallback progress)
{
    MV_LOG(Logging::Info) << "Loading an actor from memory chunk at " << Ptr(data);
    Logging::MvLogManager::Indent();
    MV_LOG(Logging::Verbose) << "with archiveSize=" << size << " and key=\"" << key.GetData() << "\"";
    Logging::MvLogManager::Unindent();
    MvResourceResult result;
    auto found = FindByKey(m_actors, key);
    if (found != m_actors.End())
    {
        MV_LOG(Logging::Verbose) << "Actor was found in the cache. Memory chunk loading skipped.";
        result.alreadyManaged = true;
        result.resource = (*found)->resource;
        return result;
    }
    MV_LOG(Logging::Verbose) << "Actor was not found in the cache. Loading from memory chunk.";
    MvActor* actor = NewActor();
    const MV_ERROR code = MvLoadActorFromMemory(*actor, data, size, progress, 0.01f);
    if (code != MV_ERROR_SUCCESS)
    {
        // Same clean-up as a failed file load: a temporary record carries the actor to FreeActor
        // and the list is not touched.
        MvManagedActor record(key, actor);
        FreeActor(&record);
        result.loadResult = code;
        result.managerResult = MV_ERROR_INTERNAL;
        return result;
    }
    m_actors.PushBack(new MvManagedActor(key, actor));
    ++m_numActors;
    result.resource = actor;
    return result;
}

// Returns null for an unknown key and never loads. The manager keeps ownership of the returned
// actor.
MvActor* MvResourceManager::FindActor(const MvString& key)
{
    auto found = FindByKey(m_actors, key);
    return found == m_actors.End() ? nullptr : (*found)->GetActor();
}

// A linear search by address, so the cost grows with the number of managed actors. A null pointer
// gives false, since listed records hold an actor.
bool MvResourceManager::IsManagedActor(const MvActor* actor) const
{
    for (const MvManagedActor* record : m_actors)
        if (record->resource == actor)
            return true;
    return false;
}

// Returns true only when the actor was listed and has been deleted, after which the caller's
// pointer is dead. Unlike the set version, it doesn't refuse when the actor is in use, so its
// instances are not checked here.
bool MvResourceManager::DestroyActor(MvActor* actor)
{
    if (!actor)
    {
        MV_LOG(Logging::Error) << "Ignored attempt to destroy a null actor";
        return false;
    }
    auto found = FindByResource(m_actors, actor);
    if (found == m_actors.End())
    {
        // The message reads the actor's name, so even an unmanaged pointer must refer to a live
        // actor.
        MV_LOG(Logging::Error) << "Ignored attempt to destroy actor " << Ptr(actor) << " named \""
                               << actor->GetNameAsCstr() << "\" because it is not a managed actor";
        return false;
    }
    RemoveActorRecord(found);
    return true;
}

void MvResourceManager::DestroyAllActors()
{
    // End() is fetched anew on each pass because the removal changes the list. Actors are
    // destroyed newest first until none is left.
    while (!m_actors.IsEmpty())
        RemoveActorRecord(--m_actors.End());
}

// Follows CreateActor: a duplicate key gives an error plus the existing set. A new set starts with
// no mounts made here, so CollectGarbage will take it unless an actor mounts it first.
MvResourceResult MvResourceManager::CreateAnimSet(const MvString& key)
{
    MvResourceResult result;
    auto found = FindByKey(m_animSets, key);
    if (found != m_animSets.End())
    {
        MV_LOG(Logging::Warning) << "Cannot create new animation set with the key \"" << key.GetData()
                                 << "\". An animation set with that key already exists in the resource manager.";
        result.managerResult = MV_ERROR_RESOURCE_EXISTS;
        result.alreadyManaged = true;
        result.resource = (*found)->resource;
        return result;
    }
    MvAnimSet* set = NewAnimSet();
    m_animSets.PushBack(new MvManagedAnimSet(key, set));
    ++m_numAnimSets;
    result.resource = set;
    return result;
}

// Follows LoadActor, with the path as key. Loading doesn't mount the set; that takes a separate
// Mount call.
MvResourceResult MvResourceManager::LoadAnimSet(const MvString& path, ProgressCallback progress)
{
    MV_LOG(Logging::Info) << "Loading an animation set from disk at " << path.GetData();
    MvResourceResult result;
    auto found = FindByKey(m_animSets, path);
    if (found != m_animSets.End())
    {
        MV_LOG(Logging::Verbose) << "Animation set was found in the cache. Disk loading is skipped.";
        result.alreadyManaged = true;
        result.resource = (*found)->resource;
        return result;
    }
    MV_LOG(Logging::Verbose) << "Animation set was not found in the cache. Loading from disk.";
    MvAnimSet* set = NewAnimSet();
    const MV_ERROR code = MvLoadAnimSetFromFile(*set, path.GetData(), true, progress, 0.01f);
    if (code != MV_ERROR_SUCCESS)
    {
        // The stack record lets FreeAnimSet delete the unlisted set, leaving list and count
        // unchanged.
        MvManagedAnimSet record(path, set);
        FreeAnimSet(&record);
        result.loadResult = code;
        result.managerResult = MV_ERROR_INTERNAL;
        return result;
    }
    m_animSets.PushBack(new MvManagedAnimSet(path, set));
    ++m_numAnimSets;
    result.resource = set;
    return result;
}

// As with actors, a key already in the list wins over the data passed in.
MvResourceResult MvResourceManager::LoadAnimSetFromMemory(const void* data, uint32_t size, const MvString& key,
                                                          ProgressCallback progress)
{
    MV_LOG(Logging::Info) << "Loading an animation set from memory chunk at " << Ptr(data);
    Logging::MvLogManager::Indent();
    MV_LOG(Logging::Verbose) << "with archiveSize=" << size << " and key=\"" << key.GetData() << "\"";
    Logging::MvLogManager::Unindent();
    MvResourceResult result;
    auto found = FindByKey(m_animSets, key);
    if (found != m_animSets.End())
    {
        MV_LOG(Logging::Verbose) << "Animation set was found in the cache. Memory chunk loading skipped.";
        result.alreadyManaged = true;
        result.resource = (*found)->resource;
        return result;
    }
    MV_LOG(Logging::Verbose) << "Animation set was not found in the cache. Loading from memory chunk.";
    MvAnimSet* set = NewAnimSet();
    const MV_ERROR code = MvLoadAnimSetFromMemory(*set, data, size, progress, 0.01f);
    if (code != MV_ERROR_SUCCESS)
    {
        MvManagedAnimSet record(key, set);
        FreeAnimSet(&record);
        result.loadResult = code;
        result.managerResult = MV_ERROR_INTERNAL;
        return result;
    }
    m_animSets.PushBack(new MvManagedAnimSet(key, set));
    ++m_numAnimSets;
    result.resource = set;
    return result;
}

MvAnimSet* MvResourceManager::FindAnimSet(const MvString& key)
{
    auto found = FindByKey(m_animSets, key);
    return found == m_animSets.End() ? nullptr : (*found)->GetAnimSet();
}

bool MvResourceManager::IsManagedAnimSet(const MvAnimSet* set) const
{
    for (const MvManagedAnimSet* record : m_animSets)
        if (record->resource == set)
            return true;
    return false;
}

// Destroys a set only if it is managed and no actor references it; otherwise it logs the reason,
// changes nothing and returns false.
bool MvResourceManager::DestroyAnimSet(MvAnimSet* set)
{
    if (!set)
    {
        MV_LOG(Logging::Error) << "Ignored attempt to destroy a null animation set";
        return false;
    }
    auto found = FindByResource(m_animSets, set);
    if (found == m_animSets.End())
    {
        MV_LOG(Logging::Error) << "Ignored attempt to destroy animation set " << Ptr(set) << " named \""
                               << set->GetNameAsCstr() << "\" because it is not a managed animation set";
        return false;
    }
    // Deleting a mounted set would leave its actors with dangling pointers, so the call is refused
    // and each actor still using the set is listed, which shows the caller what to unmount.
    if (set->GetNumReferences() > 0)
    {
        MV_LOG(Logging::Panic) << "Ignored attempt to destroy animation set named \"" << set->GetNameAsCstr()
                               << "\" while it is still mounted in " << set->GetNumReferences() << " actors!";
        Logging::MvLogManager::Indent();
        uint32_t i = 0;
        for (const MvActorLookup* reference : set->GetReferences())
        {
            const MvActor* actor = static_cast<const MvActor*>(reference);
            MV_LOG(Logging::Panic) << "Reference " << i++ << ": actor " << Ptr(actor) << " named \""
                                   << actor->GetNameAsCstr() << "\" with " << actor->GetNumInstances()
                                   << " instances";
        }
        Logging::MvLogManager::Unindent();
        return false;
    }
    RemoveAnimSetRecord(found);
    return true;
}

// Calls the actor directly rather than the manager's Unmount, whose automatic collection could
// destroy the set while DestroyAllAnimSets still holds an iterator to its record.
void MvResourceManager::UnmountEverywhere(MvAnimSet* set)
{
    // Each pass takes the first reference afresh, because unmounting changes the list being read.
    while (set->GetNumReferences() > 0)
    {
        // Only actors mount sets.
        MvActor* actor = static_cast<MvActor*>(*set->GetReferences().Begin());
        // If the actor reports a failure, its reference is removed by hand; otherwise the same
        // actor could come up again and the loop might not end.
        if (actor->UnmountAnimSet(set, true) != MV_ERROR_SUCCESS)
            set->RemoveReference(actor);
    }
}

void MvResourceManager::DestroyAllAnimSets()
{
    while (!m_animSets.IsEmpty())
    {
        auto newest = --m_animSets.End();
        // Actors must not keep pointers to a freed set.
        UnmountEverywhere((*newest)->GetAnimSet());
        // Goes straight to the record removal instead of DestroyAnimSet, as the references were
        // cleared just above.
        RemoveAnimSetRecord(newest);
    }
}

// The set must be managed, but the actor need not be. A refusal by the manager shows in
// managerResult and one by the actor in actorResult, so callers should check Succeeded() rather
// than a single code.
MvResourceMountResult MvResourceManager::Mount(MvAnimSet* set, MvActor* actor)
{
    MvResourceMountResult result;
    if (!set || !actor)
    {
        // Both pointers are tested separately so that a call with two nulls logs both, though it
        // returns one error code.
        if (!set)
            MV_LOG(Logging::Error) << "Null animation set passed to MvResourceManager::Mount";
        if (!actor)
            MV_LOG(Logging::Error) << "Null actor passed to MvResourceManager::Mount";
        result.managerResult = MV_ERROR_NULL_PARAMETER;
        return result;
    }
    if (!IsManagedAnimSet(set))
    {
        MV_LOG(Logging::Error) << "Ignored attempt to mount animation set " << Ptr(set) << " named \""
                               << set->GetNameAsCstr() << "\" to actor " << Ptr(actor) << " named \""
                               << actor->GetNameAsCstr()
                               << "\" because the animation set is not a managed animation set in the resource manager";
        result.managerResult = MV_ERROR_NOT_MANAGED_RESOURCE;
        return result;
    }
    result.actorResult = actor->MountAnimSet(set);
    return result;
}

// Passes force on to the actor unchanged. With automatic collection on, a successful call may also
// delete the set, so the caller must not use its pointer afterwards without checking, for example
// with IsManagedAnimSet.
MvResourceMountResult MvResourceManager::Unmount(MvAnimSet* set, MvActor* actor, bool force)
{
    MvResourceMountResult result;
    if (!set || !actor)
    {
        if (!set)
            MV_LOG(Logging::Error) << "Null animation set passed to MvResourceManager::Unmount";
        if (!actor)
            MV_LOG(Logging::Error) << "Null actor passed to MvResourceManager::Unmount";
        result.managerResult = MV_ERROR_NULL_PARAMETER;
        return result;
    }
    if (!IsManagedAnimSet(set))
    {
        MV_LOG(Logging::Error) << "Ignored attempt to unmount animation set " << Ptr(set) << " named \""
                               << set->GetNameAsCstr() << "\" from actor " << Ptr(actor) << " named \""
                               << actor->GetNameAsCstr()
                               << "\" because the animation set is not a managed animation set in the resource manager";
        result.managerResult = MV_ERROR_NOT_MANAGED_RESOURCE;
        return result;
    }
    result.actorResult = actor->UnmountAnimSet(set, force);
    // The set goes only when its last mount does. If two actors mount it, the first unmount leaves
    // one reference and keeps it; the second leaves none and destroys it. A failed unmount never
    // triggers this.
    if (result.actorResult.GetCode() == MV_ERROR_SUCCESS && m_automaticGarbageCollection &&
        set->GetNumReferences() == 0)
    {
        MV_LOG(Logging::Verbose) << "Automatic garbage collection destroying animation set " << Ptr(set)
                                 << " named \"" << set->GetNameAsCstr() << "\" [containing animation group named \""
                                 << set->GetAnimGroup().GetNameAsCstr() << "\"]";
        Logging::MvLogManager::Indent();
        DestroyAnimSet(set);
        Logging::MvLogManager::Unindent();
    }
    return result;
}

// Destroys each set that no actor references, whether or not automatic collection is on. Actors
// are never collected.
void MvResourceManager::CollectGarbage()
{
    MV_LOG(Logging::Verbose) << "Collecting resource manager garbage...";
    Logging::MvLogManager::Indent();
    // Taken before the loop, since each destroyed set lowers m_numAnimSets and the closing message
    // needs the starting figure.
    const uint32_t total = m_numAnimSets;
    uint32_t collected = 0;
    if (!m_animSets.IsEmpty())
    {
        auto it = m_animSets.End();
        --it;
        bool last = false;
        while (!last)
        {
            // The iterator moves to the older neighbour before the current record can be erased,
            // as it couldn't step from an erased one. With sets A, B, C and only B mounted, C is
            // destroyed, B kept and A destroyed: 2 of 3 collected, 1 still referenced.
            auto current = it;
            // Decided before any erase, because destroying the first record changes what Begin()
            // returns. It also prevents a step back past the start of the list.
            last = current == m_animSets.Begin();
            if (!last)
                --it;
            MvAnimSet* set = (*current)->GetAnimSet();
            if (set->GetNumReferences() != 0)
                continue;
            MV_LOG(Logging::Verbose) << "Destroying animation set " << Ptr(set) << " named \""
                                     << set->GetNameAsCstr() << "\" [containing animation group named \""
                                     << set->GetAnimGroup().GetNameAsCstr() << "\"]";
            Logging::MvLogManager::Indent();
            // The reference count was just found to be zero and the set comes from the list, so
            // DestroyAnimSet has no ground to refuse and the tally below stays right.
            DestroyAnimSet(set);
            Logging::MvLogManager::Unindent();
            ++collected;
        }
    }
    Logging::MvLogManager::Unindent();
    MV_LOG(Logging::Verbose) << "done [collected " << collected << " of " << total << " animation sets -- "
                             << (total - collected) << " still referenced]";
}

void MvResourceManager::PrintStats() const
{
    MV_LOG(Logging::Info) << "Resource manager stats (" << m_numActors << " actors, " << m_numAnimSets
                          << " animation sets, automatic garbage collection "
                          << (m_automaticGarbageCollection ? "enabled" : "disabled") << "):";
    Logging::MvLogManager::Indent();
    uint32_t i = 0;
    // The counter is captured by reference so it carries on from record to record. Number 0 is the
    // newest actor, so the numbers shift when actors are added or removed and don't serve as
    // identifiers.
    WalkNewestFirst(m_actors, [&i](const MvManagedActor* record) {
        const MvActor* actor = record->GetActor();
        MV_LOG(Logging::Info) << "Managed actor " << i++ << ": " << Ptr(actor) << " named \""
                              << actor->GetNameAsCstr() << "\" with " << actor->GetNumInstances() << " instances";
        LogInstances(actor);
    });
    uint32_t k = 0;
    WalkNewestFirst(m_animSets, [&k](const MvManagedAnimSet* record) {
        const MvAnimSet* set = record->GetAnimSet();
        MV_LOG(Logging::Info) << "Managed animation set " << k++ << ": " << Ptr(set) << " named \""
                              << set->GetNameAsCstr() << "\" [containing animation group named \""
                              << set->GetAnimGroup().GetNameAsCstr() << "\"] with " << set->GetNumReferences()
                              << " references";
        Logging::MvLogManager::Indent();
        uint32_t r = 0;
        // Lists the actors that mount this set, including ones the manager doesn't own. A managed
        // actor's instances can thus be printed again here, once under each set it mounts.
        for (const MvActorLookup* reference : set->GetReferences())
        {
            const MvActor* actor = static_cast<const MvActor*>(reference);
            MV_LOG(Logging::Info) << "Reference " << r++ << ": actor " << Ptr(actor) << " named \""
                                  << actor->GetNameAsCstr() << "\" with " << actor->GetNumInstances()
                                  << " instances";
            LogInstances(actor);
        }
        Logging::MvLogManager::Unindent();
    });
    Logging::MvLogManager::Unindent();
}

MV_NAMESPACE_END
