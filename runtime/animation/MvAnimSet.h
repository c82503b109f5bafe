#pragma once
// One animation group packaged to live in a file of its own (.animset) and
// be mounted into actors at run time. The set lists the actors it is
// mounted in so that it is not destroyed while in use.

#include <cstdint>

#include "runtime/animation/MvAnimGroup.h"
#include "runtime/core/MvError.h"
#include "runtime/core/MvList.h"
#include "runtime/core/MvName.h"
#include "runtime/core/MvNamedObject.h"

MV_NAMESPACE_BEGIN

class MvActorLookup;

class MvAnimSet : public MvNamedObject
{
    MV_DECLARE_CLASS(MvAnimSet)

public:
    MvAnimSet();
    // The references are not copied: a copy starts with none, an assigned
    // set keeps its own.
    MvAnimSet(const MvAnimSet& other);
    MvAnimSet& operator=(const MvAnimSet& other);
    ~MvAnimSet() override;

    // Exchanges name, published flag, actor name and group; the references
    // stay with their set.
    void Swap(MvAnimSet& other);

    void SetPublished(bool published) { m_published = published; }
    bool IsPublished() const { return m_published; }
    void SetActorName(const MvName& name) { m_actorName = name; }
    const MvName& GetActorName() const { return m_actorName; }
    MvAnimGroup& GetAnimGroup() { return m_group; }
    const MvAnimGroup& GetAnimGroup() const { return m_group; }
    void SetAnimGroup(const MvAnimGroup& group) { m_group = group; }

    const MvList<MvActorLookup*>& GetReferences() const { return m_references; }
    uint32_t GetNumReferences() const { return m_references.GetCount(); }
    // Called by the actor when it mounts and unmounts the set.
    void AddReference(MvActorLookup* actor);
    void RemoveReference(MvActorLookup* actor);

    void Serialize(MvArchive& archive) override;

private:
    bool m_published;
    MvName m_actorName;
    MvAnimGroup m_group;
    MvList<MvActorLookup*> m_references;  // not owned, not stored
};

MV_ERROR MvLoadAnimSetFromFile(MvAnimSet& set, const char* path, bool wholeFileFirst = true,
                               void (*progress)(float) = nullptr, float step = 0.01f);
MV_ERROR MvLoadAnimSetFromMemory(MvAnimSet& set, const void* data, uint32_t size, void (*progress)(float) = nullptr,
                                 float step = 0.01f);
MV_ERROR MvSaveAnimSetToFile(MvAnimSet& set, const char* path, int byteOrder = 0, void (*progress)(float) = nullptr,
                             float step = 0.01f);
MV_ERROR MvSaveAnimSetToMemory(MvAnimSet& set, void*& data, uint32_t& size, int byteOrder = 0,
                               void (*progress)(float) = nullptr, float step = 0.01f);

MV_NAMESPACE_END
