#pragma once
// The process-wide owner and cache of the actors and animation sets shared
// by key (a file path, or a caller's key for memory blocks). Animation sets
// are mounted into actors through it; it only mounts sets it owns and can
// destroy a set once no actor uses it. Created by runtime start-up,
// destroyed by runtime shut-down.

#include <cstdint>

#include "runtime/core/MvError.h"
#include "runtime/core/MvList.h"
#include "runtime/core/MvMemory.h"
#include "runtime/core/MvSingleton.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvActor;
class MvAnimSet;

struct MvManagedResource : MvUseAllocator
{
    MvManagedResource(const MvString& key_, void* resource_) : key(key_), resource(resource_) {}
    virtual ~MvManagedResource() = default;

    MvString key;
    void* resource;  // owned by the manager
};

struct MvManagedActor : MvManagedResource
{
    MvManagedActor(const MvString& key_, MvActor* actor) : MvManagedResource(key_, actor) {}
    MvActor* GetActor() const { return static_cast<MvActor*>(resource); }
};

struct MvManagedAnimSet : MvManagedResource
{
    MvManagedAnimSet(const MvString& key_, MvAnimSet* set) : MvManagedResource(key_, set) {}
    MvAnimSet* GetAnimSet() const { return static_cast<MvAnimSet*>(resource); }
};

struct MvResourceResult
{
    MvErrorCode loadResult;
    MV_ERROR managerResult = MV_ERROR_SUCCESS;
    bool alreadyManaged = false;
    void* resource = nullptr;

    MvActor* GetActor() const { return static_cast<MvActor*>(resource); }
    MvAnimSet* GetAnimSet() const { return static_cast<MvAnimSet*>(resource); }
};

struct MvResourceMountResult
{
    MvErrorCode actorResult;
    MV_ERROR managerResult = MV_ERROR_SUCCESS;

    bool Succeeded() const { return actorResult.GetCode() == MV_ERROR_SUCCESS && managerResult == MV_ERROR_SUCCESS; }
};

class MvResourceManager : public MvSingleton<MvResourceManager>
{
public:
    using ProgressCallback = void (*)(float);

    MvResourceManager();
    ~MvResourceManager() override;

    MvResourceResult CreateActor(const MvString& key);
    MvResourceResult LoadActor(const MvString& path, ProgressCallback progress = nullptr);
    MvResourceResult LoadActorFromMemory(const void* data, uint32_t size, const MvString& key,
                                         ProgressCallback progress = nullptr);
    MvActor* FindActor(const MvString& key);
    bool IsManagedActor(const MvActor* actor) const;
    bool DestroyActor(MvActor* actor);
    void DestroyAllActors();

    MvResourceResult CreateAnimSet(const MvString& key);
    MvResourceResult LoadAnimSet(const MvString& path, ProgressCallback progress = nullptr);
    MvResourceResult LoadAnimSetFromMemory(const void* data, uint32_t size, const MvString& key,
                                           ProgressCallback progress = nullptr);
    MvAnimSet* FindAnimSet(const MvString& key);
    bool IsManagedAnimSet(const MvAnimSet* set) const;
    bool DestroyAnimSet(MvAnimSet* set);
    void DestroyAllAnimSets();

    MvResourceMountResult Mount(MvAnimSet* set, MvActor* actor);
    MvResourceMountResult Unmount(MvAnimSet* set, MvActor* actor, bool force);

    void SetAutomaticGarbageCollection(bool enabled) { m_automaticGarbageCollection = enabled; }
    bool GetAutomaticGarbageCollection() const { return m_automaticGarbageCollection; }
    void CollectGarbage();
    void PrintStats() const;

    uint32_t GetNumActors() const { return m_numActors; }
    uint32_t GetNumAnimSets() const { return m_numAnimSets; }

private:
    MvActor* NewActor();
    MvAnimSet* NewAnimSet();
    void FreeActor(MvManagedActor* record);
    void FreeAnimSet(MvManagedAnimSet* record);
    void RemoveActorRecord(MvList<MvManagedActor*>::Iterator it);
    void RemoveAnimSetRecord(MvList<MvManagedAnimSet*>::Iterator it);
    // Unmounts the set from every actor it is mounted in, with force.
    void UnmountEverywhere(MvAnimSet* set);

    // Records are appended, so the newest is last: walks run back to front.
    MvList<MvManagedActor*> m_actors;
    uint32_t m_numActors = 0;
    MvList<MvManagedAnimSet*> m_animSets;
    uint32_t m_numAnimSets = 0;
    bool m_automaticGarbageCollection = false;
};

MV_NAMESPACE_END
