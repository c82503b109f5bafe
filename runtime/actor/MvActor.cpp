/*
 * Keeps a face's bones, face graph and animation groups in step with each other and with the
 * instances that play them. A changed face graph is marked as due, and the next reader of the
 * compiled graph triggers the compile, which relinks the bones and attaches the instances again.
 * Events hold the addresses of animations, so removing, importing or copying in groups ends with a
 * pass that links the takes anew. One running number covers the default group, own groups and
 * mounted sets. Saving and loading share one routine that branches on the stored class version.
 */
#include "runtime/actor/MvActor.h"

#include "runtime/actor/MvActorInstance.h"
#include "runtime/actor/MvResourceManager.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimSet.h"
#include "runtime/core/MvArchiveArray.h"
#include "runtime/core/MvArchive.h"
#include "runtime/core/MvLoadSave.h"
#include "runtime/core/MvLog.h"

MV_NAMESPACE_BEGIN

MV_IMPLEMENT_CLASS(MvActor, MvNamedObject, 5)

namespace {

// Separate from the class version that Serialize branches on. This number is compared with the
// archive's format version in LogLoadReport and decides nothing but whether a published actor is
// reported as needing to be published again.
constexpr uint32_t kCurrentFileFormatVersion = 12;

// The index maps each name to its position in graph.names, so it has to be rebuilt after that
// array was swapped or assigned, not before.
void RebuildNameIndex(MvCompiledFaceGraph& graph)
{
    // Clearing walks every bin; an empty index (a new actor's) needs none.
    if (graph.nameIndex.GetNumEntries() != 0)
        graph.nameIndex.Clear();
    for (uint32_t i = 0; i < graph.names.Length(); ++i)
        graph.nameIndex.Insert(graph.names[i].GetAsCstr(), i);
}

// Exchanges the arrays member by member but not the name index, which is rebuilt on both sides
// from the names each graph ends up with. A member added to the compiled graph must be added here
// and in CopyCompiledFaceGraph too.
void SwapCompiledFaceGraphs(MvCompiledFaceGraph& a, MvCompiledFaceGraph& b)
{
    a.nodes.Swap(b.nodes);
    a.names.Swap(b.names);
    a.userProperties.Swap(b.userProperties);
    a.alwaysDirty.Swap(b.alwaysDirty);
    a.dependents.Swap(b.dependents);
    a.baseValues.Swap(b.baseValues);
    const bool hasTime = a.hasCurrentTimeNode;
    a.hasCurrentTimeNode = b.hasCurrentTimeNode;
    b.hasCurrentTimeNode = hasTime;
    RebuildNameIndex(a);
    RebuildNameIndex(b);
}

void CopyCompiledFaceGraph(const MvCompiledFaceGraph& from, MvCompiledFaceGraph& to)
{
    to.nodes = from.nodes;
    to.names = from.names;
    to.userProperties = from.userProperties;
    to.alwaysDirty = from.alwaysDirty;
    to.dependents = from.dependents;
    to.baseValues = from.baseValues;
    to.hasCurrentTimeNode = from.hasCurrentTimeNode;
    RebuildNameIndex(to);
}

// Visits a group's own animations first and then recurses into its subgroups, so fn sees the whole
// tree. fn may change an animation but must not add or remove any, as the iterators stay live
// during the call.
template <typename Fn>
void ForEachAnim(MvAnimGroup& group, const Fn& fn)
{
    for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        fn(*it.GetValue());
    for (auto it = group.BeginSubgroups(); it != group.EndSubgroups(); ++it)
        ForEachAnim(*it.GetValue(), fn);
}

template <typename T>
void SwapValues(T& a, T& b)
{
    const T t = a;
    a = b;
    b = t;
}

}  // namespace

MvActor::MvActor() : m_bonesReplaced(false), m_openForEditing(false), m_published(false)
{
    // LogLoadReport compares loaded names with this same text to warn about actors that were never
    // given a name of their own.
    m_name = MvName("NewActor");
    // SerializeGroups looks for this name in archives older than version 2, where the default
    // group sits among the others.
    m_defaultGroup.SetName(MvName("Default"));
}

MvActor::~MvActor()
{
    if (!m_instances.IsEmpty())
        MV_LOG(Logging::Warning) << "Actor named \"" << GetNameAsCstr() << "\" is being destroyed bofore its "
                                 << m_instances.GetCount() << " instances!";
    if (!m_mountedSets.IsEmpty())
        MV_LOG(Logging::Warning) << "Actor named \"" << GetNameAsCstr() << "\" is being destroyed bofore its "
                                 << m_mountedSets.GetCount() << " mounted animation sets have been unmounted!";
    for (auto it = m_instances.Begin(); it != m_instances.End();)
    {
        // The iterator moves on before SetActor is called, so the loop survives if detaching makes
        // the instance call RemoveInstance, which erases its list node.
        MvActorInstance* instance = *it;
        ++it;
        instance->SetActor(nullptr, 0, 0, 0, 0);
    }
    while (!m_mountedSets.IsEmpty())
    {
        MvAnimSet* set = *m_mountedSets.Begin();
        // The count shows whether the manager really took the set off the list. If it did not, the
        // forced unmount runs, and if that fails as well the entry is erased by hand, so each pass
        // removes a set and the loop ends.
        const uint32_t before = m_mountedSets.GetCount();
        if (MvResourceManager* manager = MvResourceManager::Instance())
            manager->Unmount(set, this, false);
        // A set the manager does not own (or no manager): let go of it ourselves.
        if (m_mountedSets.GetCount() == before && UnmountAnimSet(set, true) != MV_ERROR_SUCCESS)
        {
            set->RemoveReference(this);
            m_mountedSets.Erase(m_mountedSets.Begin());
        }
    }
    DeleteGroups();
}

// Frees the actor's own groups only; the default group is a member and mounted groups belong to
// their sets. The array holds raw pointers, so clearing it without the deletes would leak them.
void MvActor::DeleteGroups()
{
    for (MvAnimGroup* group : m_groups)
        delete group;
    m_groups.Clear();
}

// Goes through all groups, mounted sets included, because a take in one group can refer to an
// animation in another. The actor passes itself as the lookup through which events resolve group
// names.
void MvActor::RelinkTakes()
{
    for (uint32_t g = 0; g < GetNumAnimGroups(); ++g)
        ForEachAnim(GetAnimGroup(g), [this](MvAnim& anim) { anim.LinkEvents(this); });
}

void MvActor::Swap(MvActor& other)
{
    // Both graphs are brought up to date first because the due flag is not exchanged. A pending
    // edit would otherwise travel to the other actor without its flag and never be compiled there.
    EnsureFaceGraphCompiled();
    other.EnsureFaceGraphCompiled();
    SwapValues(m_name, other.m_name);
    SwapValues(m_published, other.m_published);
    m_masterBoneList.Swap(other.m_masterBoneList);
    m_faceGraph.Swap(other.m_faceGraph);
    SwapCompiledFaceGraphs(m_compiledFaceGraph, other.m_compiledFaceGraph);
    m_defaultGroup.Swap(other.m_defaultGroup);
    m_groups.Swap(other.m_groups);
    m_phonemeMap.Swap(other.m_phonemeMap);
    m_editorData.Swap(other.m_editorData);
    // Instances stay with their actor while the compiled graph under them has changed, so both
    // sides attach theirs again to adopt the new one.
    ReattachInstances();
    other.ReattachInstances();
}

MvArray<MvName> MvActor::GetRefBoneNames() const
{
    MvArray<MvName> names;
    names.Reserve(GetNumRefBones());
    for (uint32_t i = 0; i < GetNumRefBones(); ++i)
        names.PushBack(GetRefBone(i).GetName());
    return names;
}

// Number 0 is the default group, then come the own groups, then the mounted sets in list order.
// With 2 own groups, index 4 gives k = 4 - 1 - 2 = 1, the second mounted set. The index must be
// below GetNumAnimGroups(), since the walk along the list has no end check.
MvAnimGroup& MvActor::GetAnimGroup(uint32_t index)
{
    if (index == 0)
        return m_defaultGroup;
    if (index <= m_groups.Length())
        return *m_groups[index - 1];
    uint32_t k = index - 1 - m_groups.Length();
    auto it = m_mountedSets.Begin();
    while (k-- > 0)
        ++it;
    return (*it)->GetAnimGroup();
}

int32_t MvActor::FindAnimGroup(const MvName& name) const
{
    // The first mounted set comes after the default group and the own groups, matching
    // GetAnimGroup: with 2 own groups it is number 3. Mounted sets are searched first, then own
    // groups, then the default group, so that order settles which one wins if a name occurs twice.
    int32_t number = static_cast<int32_t>(1 + m_groups.Length());
    for (const MvAnimSet* set : m_mountedSets)
    {
        if (set->GetAnimGroup().GetName() == name)
            return number;
        ++number;
    }
    for (uint32_t i = 0; i < m_groups.Length(); ++i)
        if (m_groups[i]->GetName() == name)
            return static_cast<int32_t>(i + 1);
    return m_defaultGroup.GetName() == name ? 0 : -1;
}

MvAnimGroup* MvActor::FindAnimGroupByName(const MvName& name)
{
    const int32_t index = FindAnimGroup(name);
    return index < 0 ? nullptr : &GetAnimGroup(static_cast<uint32_t>(index));
}

// Covers the default group, own groups and mounted sets alike. Adding, importing and mounting a
// group all refuse a name that is taken, because lookups by name return a single group.
bool MvActor::IsGroupNameUsed(const MvName& name) const
{
    return FindAnimGroup(name) >= 0;
}

bool MvActor::AddAnimGroup(const MvName& name)
{
    if (IsGroupNameUsed(name))
        return false;
    MvAnimGroup* group = new MvAnimGroup;
    group->SetName(name);
    m_groups.PushBack(group);
    return true;
}

// Searches the actor's own groups only, so the default group and the groups of mounted sets cannot
// be removed this way and give false.
bool MvActor::RemoveAnimGroup(const MvName& name)
{
    for (uint32_t i = 0; i < m_groups.Length(); ++i)
        if (m_groups[i]->GetName() == name)
        {
            delete m_groups[i];
            m_groups.Remove(i);
            // Events elsewhere may have pointed into the group.
            RelinkTakes();
            for (MvActorInstance* instance : m_instances)
                instance->RelinkClientEvents();
            return true;
        }
    return false;
}

bool MvActor::AddAnim(const MvName& groupName, const MvAnim& anim)
{
    // The result is ignored on purpose: false only means that the name is taken, and the lookup
    // below then finds the existing group, which may also be the default group or one from a
    // mounted set.
    AddAnimGroup(groupName);
    MvAnimGroup* group = FindAnimGroupByName(groupName);
    if (!group)
        return false;
    MvAnim* copy = new MvAnim(anim);
    if (!group->AddAnimAtPath(copy, ""))
        delete copy;
    return true;
}

bool MvActor::RemoveAnim(const MvName& groupName, const MvName& animName)
{
    MvAnimGroup* group = FindAnimGroupByName(groupName);
    if (!group || !group->RemoveAnim(animName))
        return false;
    RelinkTakes();
    // Client events live in the instances, outside the groups RelinkTakes walks, so they need
    // their own pass to drop links to the freed animation.
    for (MvActorInstance* instance : m_instances)
        instance->RelinkClientEvents();
    return true;
}

MvAnim* MvActor::GetAnim(const MvName& groupName, const MvName& animName)
{
    MvAnimGroup* group = FindAnimGroupByName(groupName);
    return group ? group->FindAnimByPath(animName.GetAsCstr()) : nullptr;
}

// Copies the set's group into the actor, which then owns it. Unlike mounting, this takes no
// reference on the set and the set does not appear among the mounted ones.
bool MvActor::ImportAnimSet(const MvAnimSet& set)
{
    if (IsGroupNameUsed(set.GetAnimGroup().GetName()))
        return false;
    m_groups.PushBack(new MvAnimGroup(set.GetAnimGroup()));
    // The copied takes still point at the set's animations.
    RelinkTakes();
    return true;
}

// Moves an own group out into the set: it is copied first and then removed here. The order
// matters, since RemoveAnimGroup frees the group and links the remaining takes again. The default
// group and mounted groups are not searched and give false.
bool MvActor::ExportAnimSet(const MvName& groupName, MvAnimSet& set)
{
    for (uint32_t i = 0; i < m_groups.Length(); ++i)
    {
        if (m_groups[i]->GetName() != groupName)
            continue;
        set.SetActorName(m_name);
        set.SetName(groupName);
        set.SetAnimGroup(*m_groups[i]);
        // The set's copies must not keep pointing at this actor's animations.
        ForEachAnim(set.GetAnimGroup(), [](MvAnim& anim) { anim.GetEventTake().Link(nullptr); });
        return RemoveAnimGroup(groupName);
    }
    return false;
}

MV_ERROR MvActor::MountAnimSet(MvAnimSet* set)
{
    if (!set)
    {
        MV_LOG(Logging::Error) << "Null animation set passed to MvActor::MountAnimSet()!";
        return MV_ERROR_NULL_PARAMETER;
    }
    const char* groupName = set->GetAnimGroup().GetNameAsCstr();
    if (IsGroupNameUsed(set->GetAnimGroup().GetName()))
    {
        MV_LOG(Logging::Error) << "Failed to mount animation set \"" << set->GetNameAsCstr()
                               << "\" [containing animation group \"" << groupName << "\"] to the actor named \""
                               << GetNameAsCstr() << "\" because an animation group with that name already exists.";
        return MV_ERROR_ANIM_GROUP_EXISTS;
    }
    m_mountedSets.PushBack(set);
    // Records this actor as a user of the set, which it does not own. UnmountAnimSet and the
    // destructor give the reference back.
    set->AddReference(this);
    MV_LOG(Logging::Info) << "Successfully mounted animation set \"" << set->GetNameAsCstr()
                          << "\" [containing animation group \"" << groupName << "\"] to the actor named \""
                          << GetNameAsCstr() << "\".";
    return MV_ERROR_SUCCESS;
}

// Refuses with MV_ERROR_UNMOUNT_REFUSED while a client event uses the set, unless force is true,
// in which case those events are stopped. Without force the first affected event ends the call
// before anything was stopped or unlinked, so a refusal leaves the actor unchanged.
MV_ERROR MvActor::UnmountAnimSet(MvAnimSet* set, bool force)
{
    if (!set)
    {
        MV_LOG(Logging::Error) << "Null animation set passed to MvActor::UnmountAnimSet()!";
        return MV_ERROR_NULL_PARAMETER;
    }
    auto mounted = m_mountedSets.Find(set);
    if (mounted == m_mountedSets.End())
    {
        MV_LOG(Logging::Error) << "Failed to unmount animation set \"" << set->GetNameAsCstr()
                               << "\" from the actor named \"" << GetNameAsCstr()
                               << "\" because it could not be found or is not a mounted animation set.";
        return MV_ERROR_NOT_MOUNTED_ANIM_SET;
    }
    const MvName& groupName = set->GetAnimGroup().GetName();
    for (MvActorInstance* instance : m_instances)
    {
        // Counts down because stopping an event may take it out of the active list; the entries
        // still to be visited have lower indices and keep their place.
        for (uint32_t i = instance->GetNumActiveClientEvents(); i-- > 0;)
        {
            MvClientEventRecord* record = instance->GetActiveClientEvent(i);
            const MvAnim* anim = record ? record->playing.event.GetAnim() : nullptr;
            if (!anim)
                continue;
            // An event counts as affected when its own group is the set's, and also when it plays
            // an animation from elsewhere whose take reaches into that group. Testing the group
            // name alone would miss the second case.
            const bool affected =
                record->playing.event.GetGroupName() == groupName || anim->GetEventTake().HasEventGroup(groupName);
            if (!affected)
                continue;
            if (!force)
            {
                MV_LOG(Logging::Error) << "Failed to unmount animation set \"" << set->GetNameAsCstr()
                                       << "\" from the actor named \"" << GetNameAsCstr()
                                       << "\" because an animation from that set is currently playing.";
                return MV_ERROR_UNMOUNT_REFUSED;
            }
            const int32_t id = record->playing.event.GetId();
            instance->StopClientEvent(id);
            MV_LOG(Logging::Info) << "Forcefully stopped playback of clientEvent " << id
                                  << " due to the unmounting of animation set \"" << set->GetNameAsCstr()
                                  << "\" from the actor named \"" << GetNameAsCstr() << "\".";
        }
    }
    set->RemoveReference(this);
    m_mountedSets.Erase(mounted);
    MV_LOG(Logging::Info) << "Successfully unmounted animation set \"" << set->GetNameAsCstr()
                          << "\" from the actor named \"" << GetNameAsCstr() << "\".";
    return MV_ERROR_SUCCESS;
}

// Keeps each instance in the list at most once; a duplicate is logged and ignored. Otherwise
// RemoveInstance, which erases a single entry, would leave a stale pointer behind.
void MvActor::AddInstance(MvActorInstance* instance)
{
    if (m_instances.Find(instance) != m_instances.End())
    {
        MV_LOG(Logging::Warning) << "Attempt to add duplicate actor instance!";
        return;
    }
    m_instances.PushBack(instance);
    MV_LOG(Logging::Info) << "Added instance " << static_cast<const void*>(instance) << " to the actor named \""
                          << GetNameAsCstr() << "\" [" << m_instances.GetCount() << " instances].";
}

void MvActor::RemoveInstance(MvActorInstance* instance)
{
    auto it = m_instances.Find(instance);
    if (it == m_instances.End())
    {
        MV_LOG(Logging::Warning) << "Attempt to remove non-existing actor instance!";
        return;
    }
    m_instances.Erase(it);
    MV_LOG(Logging::Info) << "Removed instance " << static_cast<const void*>(instance) << " from the actor named \""
                          << GetNameAsCstr() << "\" [" << m_instances.GetCount() << " instances].";
}

// Resets the instances' bones without attaching them again. The four reference bone methods below
// call it after changing the list, and loading calls it after rebuilding the base pose.
void MvActor::RelinkInstances()
{
    for (MvActorInstance* instance : m_instances)
        instance->ResetBones();
}

void MvActor::ReattachInstances()
{
    // Passes each instance its present sizes so that it keeps them. SetActor is given one less
    // than the channel count, so 3 channels pass 2, and an instance without channels passes 0
    // rather than going below zero.
    for (MvActorInstance* instance : m_instances)
        instance->SetActor(this, instance->GetNumChannels() > 0 ? instance->GetNumChannels() - 1 : 0,
                           instance->GetNumClientEventSlots(), instance->GetNumCacheHandles(), 0);
}

void MvActor::CompileFaceGraph()
{
    // Cleared first: the instances read the compiled graph while they attach.
    m_faceGraphCompileDue = false;
    m_compiledFaceGraph.Compile(m_faceGraph);
    // Linking needs the freshly compiled graph, the base pose is then rebuilt from that same
    // graph, and the instances come last so that they attach to finished data.
    m_masterBoneList.Link(m_faceGraph, m_compiledFaceGraph);
    m_masterBoneList.RebuildBasePose(m_compiledFaceGraph);
    ReattachInstances();
}

// Costs one flag test when nothing is due, so readers can call it freely. Calling CompileFaceGraph
// directly skips the evaluation at the end and leaves the instances as attaching set them.
void MvActor::EnsureFaceGraphCompiled() const
{
    // The compiled graph is the face graph's cache; bringing it up to date
    // changes nothing a reader of a const actor can tell apart.
    if (!m_faceGraphCompileDue)
        return;
    MvActor& actor = const_cast<MvActor&>(*this);
    actor.CompileFaceGraph();
    // Attaching reset the instances to the graph's rest: the face shows what
    // it showed before the change again.
    for (MvActorInstance* instance : actor.m_instances)
        instance->EvaluateAgain();
}

void MvActor::DecompileFaceGraph()
{
    // Edits not yet compiled would be lost to an older compiled graph.
    EnsureFaceGraphCompiled();
    m_compiledFaceGraph.Decompile(m_faceGraph);
    m_masterBoneList.WriteBonePoseNodes(m_faceGraph, m_compiledFaceGraph);
}

void MvActor::RemoveAllRefBones()
{
    m_masterBoneList.Clear();
    RelinkInstances();
}

void MvActor::PruneRefBones()
{
    m_masterBoneList.PruneRefBones(m_faceGraph);
    RelinkInstances();
}

void MvActor::AddRefBone(const MvBone& bone)
{
    m_masterBoneList.AddRefBone(bone);
    RelinkInstances();
}

void MvActor::RemoveRefBone(uint32_t index)
{
    m_masterBoneList.RemoveRefBone(index);
    RelinkInstances();
}

// Copies the name, bones, groups, compiled graph and phoneme map. The destination keeps its own
// editable graph, published flag, editor data, mounted sets and instances. It must be a different
// actor, because its groups are freed before the new ones are copied.
void MvActor::CopyInto(MvActor& destination) const
{
    EnsureFaceGraphCompiled();
    destination.m_name = m_name;
    destination.m_masterBoneList = m_masterBoneList;
    destination.m_defaultGroup = m_defaultGroup;
    destination.DeleteGroups();
    destination.m_groups.Reserve(m_groups.Length());
    // Each group is cloned, since assigning the array would copy the pointers and both actors
    // would then delete the same groups.
    for (const MvAnimGroup* group : m_groups)
        destination.m_groups.PushBack(new MvAnimGroup(*group));
    CopyCompiledFaceGraph(m_compiledFaceGraph, destination.m_compiledFaceGraph);
    // A flag left set would make the next read compile the destination's own face graph over the
    // graph just copied.
    destination.m_faceGraphCompileDue = false;
    destination.m_phonemeMap = m_phonemeMap;
    // The copied takes still point at this actor's animations.
    destination.RelinkTakes();
}

void MvActor::RegenerateOutOfDateTakes()
{
    for (uint32_t g = 0; g < GetNumAnimGroups(); ++g)
    {
        MvAnimGroup& group = GetAnimGroup(g);
        for (auto it = group.BeginAnims(); it != group.EndAnims(); ++it)
        {
            MvAnim* anim = it.GetValue();
            MvArray<int32_t> templateIds;
            // False means that something is out of date, and templateIds then lists the event
            // templates to draw again. The partial take receives the old take along with these
            // ids, so it is built in a separate list and replaces the old one only on success.
            if (!anim->GetEventTake().FindOutOfDateEvents(this, templateIds))
            {
                MV_LOG(Logging::Info) << "The take for " << group.GetNameAsCstr() << "|" << anim->GetNameAsCstr()
                                      << " is out-of-date. Regenerating...";
                MvEventList take;
                const MV_ERROR code = anim->GetEventTemplate().CreatePartialTake(
                    this, take, anim->GetEventTake(), templateIds, anim->GetCurveStartTime(), anim->GetCurveEndTime());
                // A failed draw would wipe the take: the old one stays.
                if (code != MV_ERROR_SUCCESS)
                    MV_LOG(Logging::Error) << MvGetErrorString(code);
                else
                    anim->SetEventTake(take);
            }
            anim->LinkEvents(this);
        }
    }
}

// When loading, the groups are read into a local array and replace the present ones at the end.
// After an archive error the groups read so far are still adopted, so the caller has to check the
// archive.
void MvActor::SerializeGroups(MvArchive& archive, uint16_t version)
{
    if (archive.IsSaving() || version >= 2)
        m_defaultGroup.Serialize(archive);
    const uint32_t count = MvSerializeArrayCount(archive, m_groups.Length());
    if (archive.IsSaving())
    {
        for (MvAnimGroup* group : m_groups)
            group->Serialize(archive);
        return;
    }
    MvArray<MvAnimGroup*> groups;
    // A group takes at least its name, class version and two tree counts.
    if (count > 0 && !archive.HasError() && archive.CheckCount(count, 12))
    {
        groups.Reserve(count);
        for (uint32_t i = 0; i < count && !archive.HasError(); ++i)
        {
            // The group goes into the array before it is read, so one that fails halfway is still
            // owned and gets freed with the rest.
            groups.PushBack(new MvAnimGroup);
            groups.Back()->Serialize(archive);
        }
    }
    // Before version 2 the default group was stored among the others. Reading A, Default, B swaps
    // the contents of Default into the member, deletes the emptied entry and leaves A and B as own
    // groups.
    if (version < 2)
        for (uint32_t i = 0; i < groups.Length(); ++i)
            if (groups[i]->GetName() == MvName("Default"))
            {
                m_defaultGroup.Swap(*groups[i]);
                delete groups[i];
                groups.Remove(i);
                break;
            }
    DeleteGroups();
    m_groups.Swap(groups);
}

// The order of the calls is the archive layout, so a new field needs a new class version and a
// matching check. Fields absent from an older archive keep the value they had before the load.
void MvActor::Serialize(MvArchive& archive)
{
    MvNamedObject::Serialize(archive);
    const uint16_t version = archive.SerializeClassVersion("MvActor");
    // Only the collecting pass regenerates, so both passes write the same takes.
    if (archive.GetMode() == MAM_Collect)
        RegenerateOutOfDateTakes();
    // Archives hold the compiled graph, so pending edits must be compiled in before writing. When
    // loading, the flag is dropped so that a later read does not compile the old face graph over
    // the loaded one.
    if (archive.IsSaving())
        EnsureFaceGraphCompiled();
    else
        m_faceGraphCompileDue = false;
    if (archive.IsSaving() || version > 4)
        archive << m_published;
    m_masterBoneList.Serialize(archive);
    if (archive.IsSaving() || version > 2)
    {
        m_compiledFaceGraph.Serialize(archive);
    }
    else
    {
        // Up to version 2 the archive holds the editable graph instead. It is compiled here, which
        // also links the bone list read just above, and then cleared, leaving the compiled form as
        // the one source.
        m_faceGraph.Serialize(archive);
        if (!archive.HasError())
            CompileFaceGraph();
        m_faceGraph.Clear();
    }
    if (archive.IsLoading() && !archive.HasError() && m_masterBoneList.IsBasePoseOutOfDate())
    {
        // Has to wait until here because the bone list is read before the compiled graph that the
        // pose is rebuilt from.
        m_masterBoneList.RebuildBasePose(m_compiledFaceGraph);
        RelinkInstances();
    }
    SerializeGroups(archive, version);
    if (archive.IsLoading() && version < 3)
    {
        // These names are read only to move the archive past them to the phoneme map; the array is
        // then dropped.
        MvArray<MvName> legacyNames;
        MvSerializeArray(archive, legacyNames, 4, [](MvArchive& a, MvName& name) { a << name; });
    }
    if (archive.IsSaving() || version >= 1)
        m_phonemeMap.Serialize(archive);
    if (archive.IsSaving() || version >= 4)
        MvSerializePlainArray(archive, m_editorData);
    if (archive.IsLoading() && !archive.HasError())
        LogLoadReport(archive);
}

void MvActor::LogLoadReport(const MvArchive& archive) const
{
    if (m_name == MvName("NewActor"))
        MV_LOG(Logging::Warning) << "Loaded an actor named \"NewActor\". Please give actors unique names.";
    else
        MV_LOG(Logging::Info) << "Loaded an actor named \"" << GetNameAsCstr() << "\".";
    if (m_published)
    {
        if (archive.GetFileFormatVersion() != kCurrentFileFormatVersion)
            MV_LOG(Logging::Warning)
                << "Loaded a published actor created with an old version. Please RE-PUBLISH your actor.";
    }
    else
    {
        MV_LOG(Logging::Warning) << "Loaded an unpublished actor (this causes DECREASED IN-GAME PERFORMANCE and "
                                    "INCREASED IN-GAME MEMORY USAGE). Please PUBLISH your actor.";
    }
}

MV_ERROR MvLoadActorFromFile(MvActor& actor, const char* path, bool wholeFileFirst, void (*progress)(float),
                             float step)
{
    return MvLoadFromFile(actor, path, wholeFileFirst, progress, step);
}

MV_ERROR MvLoadActorFromMemory(MvActor& actor, const void* data, uint32_t size, void (*progress)(float), float step)
{
    return MvLoadFromMemory(actor, data, size, progress, step);
}

// The actor is not const because writing can change it: Serialize compiles a pending face graph
// and redraws out-of-date takes.
MV_ERROR MvSaveActorToFile(MvActor& actor, const char* path, int byteOrder, void (*progress)(float), float step)
{
    return MvSaveToFile(actor, path, byteOrder, progress, step);
}

MV_ERROR MvSaveActorToMemory(MvActor& actor, void*& data, uint32_t& size, int byteOrder, void (*progress)(float),
                             float step)
{
    return MvSaveToMemory(actor, data, size, byteOrder, progress, step);
}

MV_NAMESPACE_END
