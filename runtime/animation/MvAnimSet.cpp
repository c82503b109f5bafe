#include "runtime/animation/MvAnimSet.h"

#include "runtime/animation/MvActorLookup.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvAnimSet, MvNamedObject, 1)

namespace {

constexpr uint32_t kCurrentFileFormatVersion = 12;

}  // namespace

MvAnimSet::MvAnimSet() : m_published(false) {}

MvAnimSet::MvAnimSet(const MvAnimSet& other)
    : MvNamedObject(other), m_published(other.m_published), m_actorName(other.m_actorName), m_group(other.m_group)
{
}

MvAnimSet& MvAnimSet::operator=(const MvAnimSet& other)
{
    if (this != &other)
    {
        MvNamedObject::operator=(other);
        m_published = other.m_published;
        m_actorName = other.m_actorName;
        m_group = other.m_group;
    }
    return *this;
}

MvAnimSet::~MvAnimSet()
{
    if (m_references.IsEmpty())
        return;
    MV_LOG(Logging::Panic) << "Animation set named \"" << GetNameAsCstr() << "\" is being destroyed but is still mounted in "
                           << m_references.GetCount() << " actors!";
    Logging::MvLogManager::Indent();
    uint32_t index = 0;
    for (MvActorLookup* actor : m_references)
    {
        MV_LOG(Logging::Panic) << "Reference " << index << ": actor " << static_cast<const void*>(actor)
                               << " named \"" << MvActorNameForLog(actor) << "\"";
        ++index;
    }
    Logging::MvLogManager::Unindent();
}

void MvAnimSet::Swap(MvAnimSet& other)
{
    const MvName name = m_name;
    m_name = other.m_name;
    other.m_name = name;
    const bool published = m_published;
    m_published = other.m_published;
    other.m_published = published;
    const MvName actorName = m_actorName;
    m_actorName = other.m_actorName;
    other.m_actorName = actorName;
    m_group.Swap(other.m_group);
}

void MvAnimSet::AddReference(MvActorLookup* actor)
{
    if (m_references.Find(actor) != m_references.End())
    {
        MV_LOG(Logging::Error) << "MvAnimSet::AddReference: duplicate reference detected";
        return;
    }
    m_references.PushBack(actor);
}

void MvAnimSet::RemoveReference(MvActorLookup* actor)
{
    auto it = m_references.Find(actor);
    if (it == m_references.End())
    {
        MV_LOG(Logging::Error) << "MvAnimSet::RemoveReference: invalid reference detected";
        return;
    }
    m_references.Erase(it);
}

void MvAnimSet::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvAnimSet");
    if (archive.IsSaving() || version >= 1)
        archive << m_published;
    else
        m_published = false;
    archive << m_actorName;
    m_group.Serialize(archive);
    if (archive.IsSaving() || archive.HasError())
        return;
    if (!m_published)
        MV_LOG(Logging::Warning) << "Loaded an unpublished animation set (this causes DECREASED IN-GAME PERFORMANCE "
                                    "and INCREASED IN-GAME MEMORY USAGE). Please PUBLISH your animation set.";
    else if (archive.GetFileFormatVersion() != kCurrentFileFormatVersion)
        MV_LOG(Logging::Warning) << "Loaded a published animation set created with an old version. Please "
                                    "RE-PUBLISH your animation set.";
}

MV_ERROR MvLoadAnimSetFromFile(MvAnimSet& set, const char* path, bool wholeFileFirst, void (*progress)(float),
                               float step)
{
    return MvLoadFromFile(set, path, wholeFileFirst, progress, step);
}

MV_ERROR MvLoadAnimSetFromMemory(MvAnimSet& set, const void* data, uint32_t size, void (*progress)(float), float step)
{
    return MvLoadFromMemory(set, data, size, progress, step);
}

MV_ERROR MvSaveAnimSetToFile(MvAnimSet& set, const char* path, int byteOrder, void (*progress)(float), float step)
{
    return MvSaveToFile(set, path, byteOrder, progress, step);
}

MV_ERROR MvSaveAnimSetToMemory(MvAnimSet& set, void*& data, uint32_t& size, int byteOrder, void (*progress)(float),
                               float step)
{
    return MvSaveToMemory(set, data, size, byteOrder, progress, step);
}

MV_NAMESPACE_END
