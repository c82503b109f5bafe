#pragma once
// One animated face: reference bones, the editable face graph and its
// compiled form, animations in groups (the default group, own groups and
// the groups of mounted animation sets), the phoneme map and the studio's
// opaque editor-only data. Stored on its own in a .movara archive.

#include <cstdint>

#include "runtime/actor/MvCompiledFaceGraph.h"
#include "runtime/actor/MvFaceGraph.h"
#include "runtime/actor/MvMasterBoneList.h"
#include "runtime/animation/MvActorLookup.h"
#include "runtime/animation/MvAnimGroup.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "runtime/core/MvArray.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvList.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvActorInstance;
class MvAnim;
class MvAnimSet;

// The actor is the lookup its animations, events and mounted sets use.
class MvActor : public MvNamedObject, public MvActorLookup
{
    MV_DECLARE_CLASS(MvActor)

public:
    MvActor();
    MvActor(const MvActor&) = delete;
    MvActor& operator=(const MvActor&) = delete;
    ~MvActor() override;

    void Serialize(MvArchive& archive) override;
    // Exchanges the archived contents (name, published flag, bones, graphs,
    // groups, phoneme map, editor data); instances and mounted sets stay.
    void Swap(MvActor& other);

    MvFaceGraph& GetFaceGraph() { return m_faceGraph; }
    // Compiles first when the face graph changed since the last compile.
    MvCompiledFaceGraph& GetCompiledFaceGraph()
    {
        EnsureFaceGraphCompiled();
        return m_compiledFaceGraph;
    }
    const MvCompiledFaceGraph& GetCompiledFaceGraph() const
    {
        EnsureFaceGraphCompiled();
        return m_compiledFaceGraph;
    }
    // As last compiled, even with edits due: what the instances evaluate,
    // their registers sized by it, until the next compile attaches them again.
    const MvCompiledFaceGraph& GetLastCompiledFaceGraph() const { return m_compiledFaceGraph; }
    MvPhonemeMap& GetPhonemeMap() { return m_phonemeMap; }
    void SetPhonemeMap(const MvPhonemeMap& map) { m_phonemeMap = map; }
    const MvList<MvActorInstance*>& GetInstances() const { return m_instances; }
    uint32_t GetNumInstances() const { return m_instances.GetCount(); }
    MvArray<unsigned char>& GetEditorDataBlock() { return m_editorData; }
    const MvList<MvAnimSet*>& GetMountedAnimSets() const { return m_mountedSets; }
    MvMasterBoneList& GetMasterBoneList() { return m_masterBoneList; }
    const MvMasterBoneList& GetMasterBoneList() const { return m_masterBoneList; }

    uint32_t GetNumRefBones() const { return m_masterBoneList.GetNumRefBones(); }
    const MvBone& GetRefBone(uint32_t index) const { return m_masterBoneList.GetRefBone(index); }
    float GetRefBoneWeight(const MvName& name) const { return m_masterBoneList.GetRefBoneWeight(name); }
    MvArray<MvName> GetRefBoneNames() const;

    void SetBonesReplaced(bool replaced) { m_bonesReplaced = replaced; }
    void SetOpenForEditing(bool open) { m_openForEditing = open; }
    void SetPublished(bool published) { m_published = published; }
    bool IsPublished() const { return m_published; }

    uint32_t GetNumAnimGroups() const { return 1 + m_groups.Length() + m_mountedSets.GetCount(); }
    MvAnimGroup& GetAnimGroup(uint32_t index);
    int32_t FindAnimGroup(const MvName& name) const;
    MvAnimGroup* FindAnimGroupByName(const MvName& name);
    MvAnimGroup* LookupAnimGroup(const MvName& groupName) override { return FindAnimGroupByName(groupName); }
    const char* LookupActorName() const override { return GetNameAsCstr(); }
    bool AddAnimGroup(const MvName& name);
    bool RemoveAnimGroup(const MvName& name);
    bool AddAnim(const MvName& groupName, const MvAnim& anim);
    bool RemoveAnim(const MvName& groupName, const MvName& animName);
    MvAnim* GetAnim(const MvName& groupName, const MvName& animName);
    bool ImportAnimSet(const MvAnimSet& set);
    bool ExportAnimSet(const MvName& groupName, MvAnimSet& set);

    MV_ERROR MountAnimSet(MvAnimSet* set);
    MV_ERROR UnmountAnimSet(MvAnimSet* set, bool force);

    void AddInstance(MvActorInstance* instance);
    void RemoveInstance(MvActorInstance* instance);
    void RelinkInstances();

    void CompileFaceGraph();
    // The face graph changed: it is compiled when the compiled graph is next
    // read, so a run of edits compiles once instead of after every edit
    // (a compile costs the square of the node count).
    void MarkFaceGraphChanged() { m_faceGraphCompileDue = true; }
    bool IsFaceGraphCompileDue() const { return m_faceGraphCompileDue; }
    void EnsureFaceGraphCompiled() const;
    void DecompileFaceGraph();
    void RemoveAllRefBones();
    void PruneRefBones();
    void AddRefBone(const MvBone& bone);
    void RemoveRefBone(uint32_t index);

    void CopyInto(MvActor& destination) const;

    // Attaches every instance again, so it adopts the current compiled graph.
    void ReattachInstances();

    static MvClass* RegisterClass() { return StaticClass(); }

private:
    void RegenerateOutOfDateTakes();
    // Links every take again, after animations were freed or copied in.
    void RelinkTakes();
    void DeleteGroups();
    void SerializeGroups(MvArchive& archive, uint16_t version);
    void LogLoadReport(const MvArchive& archive) const;
    bool IsGroupNameUsed(const MvName& name) const;

    bool m_bonesReplaced;
    bool m_openForEditing;
    bool m_published;
    bool m_faceGraphCompileDue = false;
    MvMasterBoneList m_masterBoneList;
    MvFaceGraph m_faceGraph;
    MvCompiledFaceGraph m_compiledFaceGraph;
    MvAnimGroup m_defaultGroup;
    // Owned, one allocation each, so adding or removing a group never moves
    // another group or its animations: events link to them by address.
    MvArray<MvAnimGroup*> m_groups;
    MvList<MvAnimSet*> m_mountedSets;        // not owned
    MvList<MvActorInstance*> m_instances;    // not owned
    MvPhonemeMap m_phonemeMap;
    MvArray<unsigned char> m_editorData;
};

MV_ERROR MvLoadActorFromFile(MvActor& actor, const char* path, bool wholeFileFirst = true,
                             void (*progress)(float) = nullptr, float step = 0.01f);
MV_ERROR MvLoadActorFromMemory(MvActor& actor, const void* data, uint32_t size, void (*progress)(float) = nullptr,
                               float step = 0.01f);
MV_ERROR MvSaveActorToFile(MvActor& actor, const char* path, int byteOrder = 0, void (*progress)(float) = nullptr,
                           float step = 0.01f);
MV_ERROR MvSaveActorToMemory(MvActor& actor, void*& data, uint32_t& size, int byteOrder = 0,
                             void (*progress)(float) = nullptr, float step = 0.01f);

MV_NAMESPACE_END
