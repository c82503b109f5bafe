/*
 * Plays skeletal animation clips on a timeline and blends them through the engine's animation
 * states. Events sit in a balanced tree keyed by start time, and each node holds a list of the
 * entries that share that start plus the largest end time in its subtree, so time queries can skip
 * whole branches. A frame runs in a fixed order: BeginFrame enables the entries that contain the
 * time, Update positions and fades them, and EndFrame scales their weights to a sum of at most 1.
 * The active list carries state between these steps and between frames. It holds plain pointers to
 * entries owned by the lists, so an entry must leave it before being deleted.
 */
#include "OgreSupport/Inc/MvOgreSkeletalAnimationTree.h"

#include <cmath>
#include <cstring>

#include <OgreException.h>

#include "console/MvConsoleLog.h"
#include "runtime/core/MvNumeric.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

namespace {

const char* const kOwnPrefix = "_movara_";

// The 8 is the length of kOwnPrefix, and the two must change together. "_movara_walk" matches,
// while "_movara" does not, because its terminator differs from the last underscore.
bool IsOwnName(const MvString& name) { return std::strncmp(name.GetData(), kOwnPrefix, 8) == 0; }

float SmoothStep(float u) { return MvSmoothStep(0.0f, 1.0f, u); }

// Lengths of 0 last one frame of the selected animation.
float PlayedLength(const MvOgreAnimationStateInterface& state)
{
    // A length of 0 would give the entry no extent on the timeline and make the divisions by
    // length-based times meaningless. At 25 frames per second such a clip counts as 0.04 long.
    const float length = state.GetLength();
    return length == 0.0f ? 1.0f / MvSessionProxy::GetFrameRate() : length;
}

}  // namespace

// Floats are compared exactly, without a tolerance, so removing an event needs the same values it
// was added with. Blend times of -1 and 1 play alike but count as different events here.
bool MvSameSkeletalAnimationEvent(const MvSkeletalAnimationEventDefinition& a,
                                  const MvSkeletalAnimationEventDefinition& b)
{
    return std::strcmp(a.GetAnimName().GetData(), b.GetAnimName().GetData()) == 0 &&
           a.GetStartTime() == b.GetStartTime() && a.GetBlendInTime() == b.GetBlendInTime() &&
           a.GetBlendOutTime() == b.GetBlendOutTime() && a.GetDurationScale() == b.GetDurationScale() &&
           a.GetMagnitudeScale() == b.GetMagnitudeScale();
}

// ---------------------------------------------------------------------------

MvOgreAnimationTreeEntry::MvOgreAnimationTreeEntry(Ogre::Animation* animation, MvOgreAnimationStateInterface* state,
                                                   const MvSkeletalAnimationEventDefinition& definition, float length)
    : m_animation(animation), m_state(state), m_definition(definition), m_length(length)
{
    // The sign of the duration scale picks the direction and its size stretches the clip. With
    // start 2, length 3 and scale 2, the entry ends at 2 + 2 * 3 = 8 and its time factor is 0.5. A
    // scale of 0 gets factor 1 to avoid dividing by zero, and its end equals its start.
    const float duration = definition.GetDurationScale();
    m_endTime = definition.GetStartTime() + std::fabs(duration) * length;
    m_timeFactor = duration == 0.0f ? 1.0f : 1.0f / std::fabs(duration);
    m_blendIn = std::fabs(definition.GetBlendInTime());
    m_blendOut = std::fabs(definition.GetBlendOutTime());
    // This lies in clip time, not timeline time. It is negative when the blend-out is longer than
    // the clip, and then the blend-out covers the whole clip.
    m_blendOutStart = length - m_blendOut;
    m_magnitude = MvClamp(definition.GetMagnitudeScale(), 0.0f, 1.0f);
    m_reverse = duration < 0.0f;
}

// Switches the engine state off, so that deleting an entry in the middle of its playback does not
// leave the clip enabled. The state itself is not deleted here.
MvOgreAnimationTreeEntry::~MvOgreAnimationTreeEntry() { Deactivate(); }

void MvOgreAnimationTreeEntry::Activate()
{
    if (IsInert())
        return;
    // Resets the weight to the full magnitude. This runs again each frame for entries that play
    // on, which undoes the scaling from the last EndFrame; without it, weights outside the blend
    // windows would keep shrinking.
    m_state->SetWeight(m_magnitude);
    m_state->SetEnabled(true);
}

void MvOgreAnimationTreeEntry::Deactivate()
{
    if (IsInert())
        return;
    m_state->SetWeight(0.0f);
    m_state->SetEnabled(false);
}

// Inert entries report 0 and so add nothing to the sum taken in EndFrame.
float MvOgreAnimationTreeEntry::GetWeight() const { return IsInert() ? 0.0f : m_state->GetWeight(); }

void MvOgreAnimationTreeEntry::SetWeight(float weight)
{
    if (!IsInert())
        m_state->SetWeight(weight);
}

void MvOgreAnimationTreeEntry::SetBlendMaskEntry(uint16_t boneHandle, float weight)
{
    if (!IsInert())
        m_state->SetBlendMaskEntry(boneHandle, weight);
}

// Maps timeline time to clip time, then sets position and weight. Outside both blend windows the
// weight is left as Activate set it, so BeginFrame has to come first.
void MvOgreAnimationTreeEntry::Update(float t)
{
    if (IsInert())
        return;
    try
    {
        // With start 2, length 3 and factor 0.5, t = 4 gives 0.5 * (4 - 2) = 1. Played backwards,
        // that becomes 3 - 1 = 2.
        float local = m_timeFactor * (t - m_definition.GetStartTime());
        if (m_reverse)
            local = m_length - local;
        // Rounding in the factor can push the result slightly past either end of the clip.
        local = MvClamp(local, 0.0f, m_length);
        m_state->SetTimePosition(local);
        // Blend times are measured in clip time, so at duration scale 2 a blend-in of 1 takes 2
        // units of the timeline. The test for a positive blend time also guards the division.
        if (m_blendIn > 0.0f && local <= m_blendIn)
            m_state->SetWeight(SmoothStep(local / m_blendIn) * m_magnitude);
        // Where both blends apply, the blend-out wins.
        if (m_blendOut > 0.0f && local >= m_blendOutStart)
            m_state->SetWeight(SmoothStep((m_length - local) / m_blendOut) * m_magnitude);
    }
    catch (const Ogre::Exception& error)
    {
        // The exception stops here, so a failure in one clip does not keep the remaining entries
        // of the frame from being updated.
        MvConsoleError("An error occurred in MvAnimationTreeEntry::Update: %s", error.getDescription().c_str());
    }
}

// ---------------------------------------------------------------------------

MvOgreAnimationTreeEntryList::~MvOgreAnimationTreeEntryList()
{
    // The list owns its entries from a successful Add until Remove or destruction.
    for (MvOgreAnimationTreeEntry* entry : m_entries)
        delete entry;
}

bool MvOgreAnimationTreeEntryList::Add(MvOgreAnimationTreeEntry* entry)
{
    // A second copy of the same pointer would be deleted twice. When this returns false, ownership
    // stays with the caller.
    if (!entry || m_entries.Find(entry) >= 0)
        return false;
    m_entries.PushBack(entry);
    if (entry->GetEndTime() > m_maxEndTime)
        m_maxEndTime = entry->GetEndTime();
    return true;
}

bool MvOgreAnimationTreeEntryList::Remove(MvOgreAnimationTreeEntry* entry,
                                          MvActiveAnimationNotificationInterface* notification)
{
    const int32_t index = entry ? m_entries.Find(entry) : -1;
    if (index < 0)
        return false;
    // The notification comes before the delete, because the receiver still uses the entry and must
    // drop its own pointer to it.
    if (notification)
        notification->OnAnimationDeactivated(entry);
    m_entries.Remove(static_cast<uint32_t>(index));
    // The maximum can only drop if the removed entry held it. The equality is exact because
    // m_maxEndTime was copied from an entry's end time. For ends 4 and 9, removing 9 triggers a
    // rescan that yields 4; removing 4 needs none.
    if (entry->GetEndTime() == m_maxEndTime)
    {
        m_maxEndTime = kMvAnimationTreeMinEnd;
        for (const MvOgreAnimationTreeEntry* rest : m_entries)
            if (rest->GetEndTime() > m_maxEndTime)
                m_maxEndTime = rest->GetEndTime();
    }
    delete entry;
    return true;
}

MvOgreAnimationTreeEntry* MvOgreAnimationTreeEntryList::Find(const MvSkeletalAnimationEventDefinition& definition) const
{
    for (MvOgreAnimationTreeEntry* entry : m_entries)
        if (MvSameSkeletalAnimationEvent(entry->GetDefinition(), definition))
            return entry;
    return nullptr;
}

// ---------------------------------------------------------------------------

MvOgreSkeletalAnimationTree::AnimationTree::AnimationTree() = default;

MvOgreSkeletalAnimationTree::AnimationTree::~AnimationTree() { Clear(); }

void MvOgreSkeletalAnimationTree::AnimationTree::EmptyActive()
{
    // From the back, so the array keeps its room for the next frames.
    while (!active.IsEmpty())
        active.Remove(active.Length() - 1);
}

void MvOgreSkeletalAnimationTree::AnimationTree::Clear()
{
    // Deleting the lists also deletes their entries, whose destructors disable the engine states.
    // Until EmptyActive runs, the active list holds dangling pointers, which it discards without
    // following them.
    for (Iterator it = Begin(); it != End(); ++it)
    {
        delete it.GetValue().list;
        it.GetValue().list = nullptr;
    }
    MvAVLTree<float, NodeValue>::Clear();
    EmptyActive();
    entryCount = 0;
    remainingWeight = 1.0f;
}

// Copies no nodes and leaves this tree empty. Nodes own their lists through raw pointers, so
// sharing them between two trees would free them twice.
void MvOgreSkeletalAnimationTree::AnimationTree::Assign(const MvTreeBase<Node>& other)
{
    if (&other != this)
        Clear();
}

// Recomputes the largest end time from the node's own list and its two children, so the children
// must be up to date first. A node whose list is null counts with the minimum end.
void MvOgreSkeletalAnimationTree::AnimationTree::UpdateNode(Node* node)
{
    MvAVLTree<float, NodeValue>::UpdateNode(node);
    float maximum = node->value.list ? node->value.list->GetMaxEndTime() : kMvAnimationTreeMinEnd;
    if (node->left && node->left->value.subtreeMaxEnd > maximum)
        maximum = node->left->value.subtreeMaxEnd;
    if (node->right && node->right->value.subtreeMaxEnd > maximum)
        maximum = node->right->value.subtreeMaxEnd;
    node->value.subtreeMaxEnd = maximum;
}

// Walks up to the root, since a changed end time can affect each ancestor's maximum. It needs to
// run whenever a list changes without the tree's shape changing.
void MvOgreSkeletalAnimationTree::AnimationTree::UpdateUpwards(Node* node)
{
    for (; node; node = node->parent)
        UpdateNode(node);
}

// Marks the entry as seen for this frame and adds it to the active list only if it is not there
// yet, so no entry appears twice.
void MvOgreSkeletalAnimationTree::AnimationTree::OnAnimationActivated(MvOgreAnimationTreeEntry* entry)
{
    for (ActiveItem& item : active)
    {
        if (item.entry == entry)
        {
            item.seen = true;
            entry->Activate();
            return;
        }
    }
    active.PushBack(ActiveItem{true, entry});
    entry->Activate();
}

void MvOgreSkeletalAnimationTree::AnimationTree::OnAnimationDeactivated(MvOgreAnimationTreeEntry* entry)
{
    for (uint32_t i = 0; i < active.Length(); ++i)
    {
        if (active[i].entry == entry)
        {
            active.Remove(i);
            entry->Deactivate();
            return;
        }
    }
}

// ---------------------------------------------------------------------------

MvOgreSkeletalAnimationTree::MvOgreSkeletalAnimationTree(MvOgreAnimationStateSetInterface* states) : m_states(states)
{
}

// Visits entries with start <= t <= end, in order of start time. Given ranges [0, 10], [5, 6] and
// [8, 9], t = 7 visits just the first. The visitor must not add or remove nodes during the walk.
template <typename Visit>
void MvOgreSkeletalAnimationTree::VisitContaining(Node* node, float t, Visit& visit)
{
    while (node)
    {
        // Everything below this node has already ended. An end equal to t still counts as playing,
        // hence the strict comparison.
        if (node->value.subtreeMaxEnd < t)
            return;
        VisitContaining(node->left, t, visit);
        if (node->key <= t)
        {
            const MvOgreAnimationTreeEntryList& list = *node->value.list;
            for (uint32_t i = 0; i < list.GetNumEntries(); ++i)
                if (list.GetEntry(i)->GetEndTime() >= t)
                    visit(list.GetEntry(i));
        }
        else
        {
            // Keys to the right are greater still, so nothing there can have started.
            return;
        }
        node = node->right;
    }
}

// Same walk for entries that touch the closed range [a, b], with a <= b. Sharing a single endpoint
// is enough.
template <typename Visit>
void MvOgreSkeletalAnimationTree::VisitInRange(Node* node, float a, float b, Visit& visit)
{
    while (node)
    {
        if (node->value.subtreeMaxEnd < a)
            return;
        VisitInRange(node->left, a, b, visit);
        if (node->key <= b)
        {
            const MvOgreAnimationTreeEntryList& list = *node->value.list;
            for (uint32_t i = 0; i < list.GetNumEntries(); ++i)
                if (list.GetEntry(i)->GetEndTime() >= a)
                    visit(list.GetEntry(i));
        }
        else
        {
            return;
        }
        node = node->right;
    }
}

bool MvOgreSkeletalAnimationTree::Add(const MvSkeletalAnimationEventDefinition& definition)
{
    const MvString& name = definition.GetAnimName();
    MvOgreAnimationStateInterface* state = nullptr;
    Ogre::Animation* animation = nullptr;
    // Names with the reserved prefix are never looked up, so they are reported below as not
    // existing, as is every name when there is no state set.
    if (m_states && !IsOwnName(name))
    {
        state = m_states->FindState(name.GetData());
        if (state)
            animation = m_states->FindAnimation(name.GetData());
    }
    if (!state && !animation)
    {
        MvConsoleError("[Ogre Animation Tree]: add animation failed -- the animation \"%s\" does not exist!",
                       name.GetData());
        return false;
    }

    // A time that is not a number would break the tree's order.
    const struct
    {
        const char* what;
        float value;
    } values[] = {{"start time", definition.GetStartTime()},
                  {"blend in time", definition.GetBlendInTime()},
                  {"blend out time", definition.GetBlendOutTime()},
                  {"duration scale", definition.GetDurationScale()},
                  {"magnitude scale", definition.GetMagnitudeScale()}};
    for (const auto& value : values)
    {
        if (!std::isfinite(value.value))
        {
            MvConsoleError("[Ogre Animation Tree]: add animation failed -- the %s [%f] for animation \"%s\" is not "
                           "a finite number!",
                           value.what, static_cast<double>(value.value), name.GetData());
            return false;
        }
    }

    const float length = state ? PlayedLength(*state) : 0.0f;
    const float start = definition.GetStartTime();
    // Finite inputs can still overflow in this product or sum, so the end gets its own check.
    const float end = start + std::fabs(definition.GetDurationScale()) * length;
    if (!std::isfinite(end))
    {
        MvConsoleError("[Ogre Animation Tree]: add animation failed -- the %s [%f] for animation \"%s\" is not "
                       "a finite number!",
                       "end time", static_cast<double>(end), name.GetData());
        return false;
    }

    const MvOgreAnimationTreeEntry* overlap = nullptr;
    auto sameName = [&](const MvOgreAnimationTreeEntry* entry) {
        if (!overlap && entry->GetDefinition().GetAnimName() == name)
            overlap = entry;
    };
    // One clip has one engine state, which cannot hold two positions at once, so events with the
    // same name may not overlap. As the ranges are closed, a clip playing over [0, 2] also blocks
    // the same clip from starting at 2.
    VisitInRange(m_tree.GetRoot(), start, end, sameName);
    if (overlap)
    {
        const float otherStart = overlap->GetStartTime();
        MvConsoleError("[Ogre Animation Tree]: animation overlap detected in range [%f, %f] for animation \"%s\" -- "
                       "it is already playing in range [%f, %f]!",
                       static_cast<double>(start), static_cast<double>(end), name.GetData(),
                       static_cast<double>(otherStart),
                       static_cast<double>(otherStart + std::fabs(overlap->GetDefinition().GetDurationScale()) * length));
        return false;
    }

    // These values are accepted with a warning. The entry's constructor corrects its working
    // values, while the stored definition keeps the originals, which Remove must match and
    // GetAnims returns.
    if (definition.GetBlendInTime() < 0.0f)
        MvConsoleWarn("[Ogre Animation Tree]: detected negative blend in time [%f] for animation \"%s\" -- using %f.",
                      static_cast<double>(definition.GetBlendInTime()), name.GetData(),
                      static_cast<double>(std::fabs(definition.GetBlendInTime())));
    if (definition.GetBlendOutTime() < 0.0f)
        MvConsoleWarn("[Ogre Animation Tree]: detected negative blend out time [%f] for animation \"%s\" -- using %f.",
                      static_cast<double>(definition.GetBlendOutTime()), name.GetData(),
                      static_cast<double>(std::fabs(definition.GetBlendOutTime())));
    if (definition.GetDurationScale() < 0.0f)
        MvConsoleWarn("[Ogre Animation Tree]: detected negative duration scale [%f] for animation \"%s\" -- using %f "
                      "and playing backwards.",
                      static_cast<double>(definition.GetDurationScale()), name.GetData(),
                      static_cast<double>(std::fabs(definition.GetDurationScale())));
    const float magnitude = definition.GetMagnitudeScale();
    if (magnitude < 0.0f)
        MvConsoleWarn("[Ogre Animation Tree]: detected negative magnitude scale [%f] for animation \"%s\" -- using %f.",
                      static_cast<double>(magnitude), name.GetData(), 0.0);
    else if (magnitude > 1.0f)
        MvConsoleWarn("[Ogre Animation Tree]: detected magnitude scale greater than 1 [%f] for animation \"%s\" -- "
                      "using %f.",
                      static_cast<double>(magnitude), name.GetData(), 1.0);

    auto* entry = new MvOgreAnimationTreeEntry(animation, state, definition, length);
    // Events with the same start share a node. Its key stays the same but its list may now end
    // later, so the maxima above it are refreshed by hand.
    if (Node* node = m_tree.FindNode(start))
    {
        node->value.list->Add(entry);
        m_tree.UpdateUpwards(node);
    }
    else
    {
        NodeValue value;
        value.list = new MvOgreAnimationTreeEntryList;
        value.list->Add(entry);
        // A new node starts out without children, so its own list gives the subtree's maximum.
        value.subtreeMaxEnd = value.list->GetMaxEndTime();
        m_tree.Insert(start, value);
    }
    ++m_tree.entryCount;
    return true;
}

bool MvOgreSkeletalAnimationTree::Remove(const MvSkeletalAnimationEventDefinition& definition)
{
    Node* node = m_tree.FindNode(definition.GetStartTime());
    MvOgreAnimationTreeEntry* entry = node ? node->value.list->Find(definition) : nullptr;
    if (!entry)
    {
        MvConsoleError("[Ogre Animation Tree]: failed to remove animation %s with start time %f -- no such animation "
                       "exists!",
                       definition.GetAnimName().GetData(), static_cast<double>(definition.GetStartTime()));
        return false;
    }
    MvOgreAnimationTreeEntryList* list = node->value.list;
    // Passing the tree as the receiver takes the entry off the active list before it is deleted.
    list->Remove(entry, &m_tree);
    if (list->IsEmpty())
    {
        // The list is detached first, so that node removal never sees a pointer about to be freed.
        // It is deleted through the local copy, since the node may be gone by then.
        node->value.list = nullptr;
        m_tree.RemoveNode(node);
        delete list;
    }
    else
    {
        m_tree.UpdateUpwards(node);
    }
    --m_tree.entryCount;
    return true;
}

void MvOgreSkeletalAnimationTree::Clear() { m_tree.Clear(); }

void MvOgreSkeletalAnimationTree::GetAnims(MvArray<MvSkeletalAnimationEventDefinition>& out) const
{
    for (auto it = m_tree.Begin(); it != m_tree.End(); ++it)
    {
        const MvOgreAnimationTreeEntryList& list = *it.GetValue().list;
        for (uint32_t i = 0; i < list.GetNumEntries(); ++i)
            out.PushBack(list.GetEntry(i)->GetDefinition());
    }
}

void MvOgreSkeletalAnimationTree::GetAnimsContainingTime(float t, MvArray<MvSkeletalAnimationEventDefinition>& out) const
{
    auto append = [&](const MvOgreAnimationTreeEntry* entry) { out.PushBack(entry->GetDefinition()); };
    VisitContaining(m_tree.GetRoot(), t, append);
}

void MvOgreSkeletalAnimationTree::GetAnimsInTimeRange(float a, float b,
                                                      MvArray<MvSkeletalAnimationEventDefinition>& out) const
{
    auto append = [&](const MvOgreAnimationTreeEntry* entry) { out.PushBack(entry->GetDefinition()); };
    VisitInRange(m_tree.GetRoot(), a, b, append);
}

// Marks all active items unseen, lets the walk mark those containing t, then disables the rest.
void MvOgreSkeletalAnimationTree::BeginFrame(float t)
{
    // Entries that play on stay in the list and enabled: switching an engine
    // state off and on again costs the engine an allocation every frame.
    MvArray<AnimationTree::ActiveItem>& active = m_tree.active;
    for (AnimationTree::ActiveItem& item : active)
        item.seen = false;
    auto activate = [this](MvOgreAnimationTreeEntry* entry) { m_tree.OnAnimationActivated(entry); };
    VisitContaining(m_tree.GetRoot(), t, activate);
    for (uint32_t i = 0; i < active.Length();)
    {
        if (active[i].seen)
        {
            ++i;
            continue;
        }
        active[i].entry->Deactivate();
        // The index stays put after a removal, because another item may now occupy this slot.
        active.Remove(i);
    }
}

// Reaches only the entries on the active list, so call it after BeginFrame for the mask to apply
// to clips that start this frame.
void MvOgreSkeletalAnimationTree::SetBlendMaskEntry(uint16_t boneHandle, float weight)
{
    for (const AnimationTree::ActiveItem& item : m_tree.active)
        item.entry->SetBlendMaskEntry(boneHandle, weight);
}

// Expects the same t as BeginFrame. The walk selects by time and not by the active list, so
// another t could update entries that were never enabled.
void MvOgreSkeletalAnimationTree::Update(float t)
{
    auto update = [t](MvOgreAnimationTreeEntry* entry) { entry->Update(t); };
    VisitContaining(m_tree.GetRoot(), t, update);
}

void MvOgreSkeletalAnimationTree::EndFrame(float)
{
    MvArray<AnimationTree::ActiveItem>& active = m_tree.active;
    for (uint32_t i = 0; i < active.Length();)
    {
        if (active[i].seen)
        {
            // Clearing the mark means a second EndFrame without a BeginFrame in between disables
            // everything.
            active[i].seen = false;
            ++i;
        }
        else
        {
            active[i].entry->Deactivate();
            active.Remove(i);
        }
    }
    float sum = 0.0f;
    for (const AnimationTree::ActiveItem& item : active)
        sum += item.entry->GetWeight();
    // Sums up to 1 are left alone: weights adding up to 0.75 leave 0.25 remaining. Weights of 1
    // and 0.6 add up to 1.6, so they become 0.625 and 0.375 and leave about 0.
    if (sum > 1.0f)
    {
        const float total = sum;
        sum = 0.0f;
        for (const AnimationTree::ActiveItem& item : active)
        {
            item.entry->SetWeight(item.entry->GetWeight() / total);
            // The weight is read back from the entry, so the remainder reflects what the states
            // actually hold.
            sum += item.entry->GetWeight();
        }
    }
    m_tree.remainingWeight = 1.0f - sum;
}

MV_NAMESPACE_END
