#pragma once
// Animation sets mounted into the loaded actor: each record keeps the file
// path and a private copy of the set as last loaded or saved, which tells
// whether the actor's group differs from the file and is what is written
// back. The set the actor shows is the resource manager's, found by path.

#include <cstdint>

#include "runtime/animation/MvAnimSet.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvString.h"

MV_NAMESPACE_BEGIN

class MvMountedAnimSet
{
public:
    bool Load(const MvString& path);
    // Written through a temporary beside the file: a failed save keeps it.
    bool Save(const MvString& path);

    const MvString& GetPath() const { return m_path; }
    MvAnimSet& GetAnimSet() { return m_set; }
    const MvAnimSet& GetAnimSet() const { return m_set; }

private:
    MvString m_path;
    MvAnimSet m_set;
};

bool MvMountAnimSet(const MvString& path);
bool MvUnmountAnimSet(const MvName& groupName);
bool MvImportAnimSet(const MvString& path);
bool MvExportAnimSet(const MvName& groupName, const MvString& path);
// Writes every mounted set back to its file, each once.
void MvSaveMountedAnimSets();
void MvUnmountAllAnimSets();
uint32_t MvGetNumMountedAnimSets();
MvString MvGetMountedAnimSetGroupName(uint32_t index);
MvString MvGetMountedAnimSetPath(uint32_t index);
int32_t MvFindMountedAnimSet(const MvName& groupName);
// True when any mounted set's file is read-only (each is reported).
bool MvCheckMountedAnimSetsWritable();
// Number of set files written since start-up (benchmarks and tests count).
uint64_t MvGetMountedAnimSetWriteCount();
void MvShutdownMountedAnimSets();

MV_NAMESPACE_END
