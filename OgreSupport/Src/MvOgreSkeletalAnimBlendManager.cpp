/*
 * Mixes bone transforms set from outside, animations scheduled in a time tree, one preview
 * animation and a rest animation on an entity's skeleton. Construct gives each animation state a
 * blend mask with an entry per bone, and SetMovaraTransformWeight uses the masks to share a bone
 * between the transforms and the animations. SetCurrentStudioTime comes first in a frame, because
 * BeginFrame, Update and EndFrame work at the time it stores. Update picks the preview's weight,
 * and EndFrame then lowers it to what the tree leaves over, so these two must run in that order.
 */
#include "OgreSupport/Inc/MvOgreSkeletalAnimBlendManager.h"

#include <cmath>
#include <cstring>

#include <Ogre.h>

#include "OgreSupport/Inc/MvOgreEntityAnimationStates.h"
#include "OgreSupport/Inc/MvOgreErrorReport.h"
#include "OgreSupport/Inc/MvOgreMovaraBoneController.h"
#include "console/MvConsoleLog.h"
#include "runtime/actor/MvActor.h"
#include "runtime/core/MvNumeric.h"
#include "session/MvSessionProxy.h"

MV_NAMESPACE_BEGIN

const char* const MvOgreSkeletalAnimBlendManager::kBonesAnimationName = "_movara_bones_";
// This animation is not created here: its state is used if the skeleton comes with one of that
// name.
const char* const MvOgreSkeletalAnimBlendManager::kRestAnimationName = "_movara_rest_anim_";

namespace {

// The prefix is 8 characters long. Animations whose names begin with it are refused as a preview
// and left out of GetAnimationInfo.
bool IsOwnName(const char* name) { return std::strncmp(name, "_movara_", 8) == 0; }

float SmoothStep(float u) { return MvSmoothStep(0.0f, 1.0f, u); }

const char* const kNoPreview = "no preview animation set!";

}  // namespace

// If states is given, it stays the caller's and must outlive the manager; otherwise a set is made
// and owned here. An engine error in Construct is logged and not passed on, so the other methods
// test their states for null.
MvOgreSkeletalAnimBlendManager::MvOgreSkeletalAnimBlendManager(
    Ogre::Entity* entity, const MvArray<MvName>& boneNames, bool& missingBones,
    MvOgreAnimationStateSetInterface* states)
    : m_entity(entity),
      m_ownStates(states ? nullptr : std::make_unique<MvOgreEntityAnimationStates>(entity)),
      m_states(states ? states : m_ownStates.get()),
      m_tree(m_states)
{
    try
    {
        Construct(boneNames, missingBones);
    }
    catch (const Ogre::Exception& error)
    {
        MvConsoleError("An error occurred while constructing MvOgreSkeletalAnimBlendManager: %s",
                       error.getDescription().c_str());
    }
}

// The order of this list is what boneIndex means in SetMovaraTransform and
// SetMovaraTransformWeight. Without an actor the list is empty.
MvArray<MvName> MvOgreSkeletalAnimBlendManager::MasterBoneNames(const MvActor* actor)
{
    MvArray<MvName> names;
    if (!actor)
        return names;
    const MvMasterBoneList& bones = actor->GetMasterBoneList();
    names.Reserve(bones.GetNumRefBones());
    for (uint32_t i = 0; i < bones.GetNumRefBones(); ++i)
        names.PushBack(bones.GetRefBone(i).GetName());
    return names;
}

// missingBones is only ever set to true, so the caller has to start it at false. Without a
// skeleton no controllers are made, and the bone setters then do nothing.
void MvOgreSkeletalAnimBlendManager::Construct(const MvArray<MvName>& boneNames, bool& missingBones)
{
    Ogre::SkeletonInstance* skeleton = m_entity ? m_entity->getSkeleton() : nullptr;
    if (!skeleton)
        return;
    // Cumulative blending adds up the weighted poses without averaging them, so the weights and
    // masks set by this class decide what the sum comes to.
    skeleton->setBlendMode(Ogre::ANIMBLEND_CUMULATIVE);
    // The animation of an earlier manager holds tracks of bones it drove.
    for (unsigned short i = 0; i < skeleton->getNumAnimations(); ++i)
    {
        if (skeleton->getAnimation(i)->getName() == kBonesAnimationName)
        {
            // The engine throws when an animation name is created twice, so the old one has to go
            // first. The loop stops at once because the list it walks has changed.
            skeleton->removeAnimation(kBonesAnimationName);
            break;
        }
    }
    m_bonesAnimation = skeleton->createAnimation(kBonesAnimationName, 1.0f);
    // Masks are indexed by bone handle, so they need an entry for each bone of the skeleton and
    // not just for the driven ones.
    m_boneCount = skeleton->getNumBones();

    m_controllers.Reserve(boneNames.Length());
    for (const MvName& name : boneNames)
    {
        MvOgreMovaraBoneController* controller = nullptr;
        for (unsigned short handle = 0; handle < m_boneCount; ++handle)
        {
            Ogre::Bone* bone = skeleton->getBone(handle);
            if (bone->getName() == name.GetAsCstr())
            {
                controller = new MvOgreMovaraBoneController(m_bonesAnimation, handle, bone);
                break;
            }
        }
        if (!controller)
        {
            MvConsoleWarn("Movara rest pose bone \"%s\" does not exist in the render asset!", name.GetAsCstr());
            missingBones = true;
        }
        // A null is stored for a missing bone, so that an index into m_controllers stays the same
        // index into boneNames.
        m_controllers.PushBack(controller);
    }

    // Has to follow createAnimation, so that the new bones animation is among the states walked
    // below.
    m_states->Refresh();
    for (uint32_t i = 0; i < m_states->GetNumStates(); ++i)
    {
        MvOgreAnimationStateInterface* state = m_states->GetState(i);
        // A mask of 1 everywhere holds nothing back until SetMovaraTransformWeight changes an
        // entry.
        state->CreateBlendMask(m_boneCount, 1.0f);
        const char* name = state->GetAnimationName();
        if (std::strcmp(name, kBonesAnimationName) == 0)
            m_bonesState = state;
        else if (std::strcmp(name, kRestAnimationName) == 0)
            m_restState = state;
        else
            continue;
        // Only the two own states get this far; the others leave through the continue and are not
        // enabled here.
        state->SetEnabled(true);
        state->SetLoop(true);
    }
}

// The preview is switched off while its state is still at hand. The masks are dropped inside a
// try, since an exception that leaves a destructor ends the program. The bones animation stays in
// the skeleton, and the Construct of the next manager removes it.
MvOgreSkeletalAnimBlendManager::~MvOgreSkeletalAnimBlendManager()
{
    _disablePreviewAnimation();
    try
    {
        for (uint32_t i = 0; i < m_states->GetNumStates(); ++i)
            m_states->GetState(i)->DestroyBlendMask();
    }
    catch (const Ogre::Exception& error)
    {
        MvConsoleError("An error occurred while destructing MvOgreSkeletalAnimBlendManager: %s",
                       error.getDescription().c_str());
    }
    m_bonesAnimation = nullptr;
    m_bonesState = nullptr;
    m_restState = nullptr;
    for (MvOgreMovaraBoneController* controller : m_controllers)
        delete controller;
    m_controllers.Clear();
    m_tree.Clear();
}

// --- preview animation -----------------------------------------------------

bool MvOgreSkeletalAnimBlendManager::SetPreviewAnimation(const char* name)
{
    // Null or an unknown name gives false and leaves the present preview as it is. An empty name
    // switches the preview off and counts as success.
    try
    {
        if (name)
        {
            // Setting the name that is already set keeps its start, blends and loop flag.
            if (m_previewAnimation && m_previewState && m_previewAnimation->getName() == name)
                return true;
            if (!*name)
            {
                _disablePreviewAnimation();
                return true;
            }
            // An own animation is handled like an unknown one, because the manager runs its state
            // itself.
            MvOgreAnimationStateInterface* state = IsOwnName(name) ? nullptr : m_states->FindState(name);
            if (state)
            {
                _disablePreviewAnimation();
                m_previewState = state;
                m_previewAnimation = m_states->FindAnimation(name);
                // Both blends are already 0 after _disablePreviewAnimation, so these resets are
                // not clamped against values of the preview before.
                const bool reset[] = {SetPreviewAnimationStart(0.0f), SetPreviewAnimationBlendIn(0.0f),
                                      SetPreviewAnimationBlendOut(0.0f), SetPreviewAnimationLoop(false)};
                for (bool done : reset)
                    if (!done)
                        MvConsoleError("An internal error has occurred while setting the preview animation!");
                return true;
            }
            MvConsoleError("Preview animation \"%s\" does not exist in the render asset!", name);
        }
        else
        {
            MvConsoleError("previewAnimName was NULL!");
        }
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::SetPreviewAnimation", error);
    }
    return false;
}

bool MvOgreSkeletalAnimBlendManager::SetPreviewAnimationStart(float seconds)
{
    if (!HasPreview())
    {
        MvConsoleError("Cannot set preview animation start time: %s", kNoPreview);
        return false;
    }
    // Stored without a clamp, so a preview may start before time 0 or later than the current time.
    m_previewStart = seconds;
    return true;
}

// Keeps blend-in and blend-out together within the length. With length 2 and blend-out 0.5, a wish
// for -1.8 first becomes 1.8 and is then cut to 1.5. A length of 0 cuts any blend to 0.
bool MvOgreSkeletalAnimBlendManager::SetPreviewAnimationBlendIn(float seconds)
{
    if (!HasPreview())
    {
        MvConsoleError("Cannot set preview animation blend-in time: %s", kNoPreview);
        return false;
    }
    const float length = GetPreviewAnimationLength();
    float blend = std::fabs(seconds);
    if (seconds < 0.0f)
        MvConsoleWarn("Preview animation blend-in time of %fs is negative, using %fs instead.",
                      static_cast<double>(seconds), static_cast<double>(blend));
    if (blend > length)
    {
        MvConsoleWarn("Preview animation blend-in time of %fs is longer than preview animation length of %fs, using "
                      "%fs instead (clamped to length).",
                      static_cast<double>(blend), static_cast<double>(length), static_cast<double>(length));
        blend = length;
    }
    const float outStart = length - m_previewBlendOut;
    if (blend > outStart)
    {
        MvConsoleWarn("Preview animation blend-in time of %fs would cause the blend-in to end after the blend-out has "
                      "started at %fs, using %fs instead (clamped to blend-out start time).",
                      static_cast<double>(blend), static_cast<double>(outStart), static_cast<double>(outStart));
        blend = outStart;
    }
    m_previewBlendIn = blend;
    return true;
}

// The counterpart of the blend-in: whichever of the two is set last gives way. With length 2 and
// blend-in 1.5, a blend-out of 0.8 would start at 1.2, so it is cut to 2 - 1.5 = 0.5.
bool MvOgreSkeletalAnimBlendManager::SetPreviewAnimationBlendOut(float seconds)
{
    if (!HasPreview())
    {
        MvConsoleError("Cannot set preview animation blend-out time: %s", kNoPreview);
        return false;
    }
    const float length = GetPreviewAnimationLength();
    float blend = std::fabs(seconds);
    if (seconds < 0.0f)
        MvConsoleWarn("Preview animation blend-out time of %fs is negative, using %fs instead.",
                      static_cast<double>(seconds), static_cast<double>(blend));
    if (blend > length)
    {
        MvConsoleWarn("Preview animation blend-out time of %fs is longer than preview animation length of %fs, using "
                      "%fs instead (clamped to length).",
                      static_cast<double>(blend), static_cast<double>(length), static_cast<double>(length));
        blend = length;
    }
    const float outStart = length - blend;
    if (m_previewBlendIn > outStart)
    {
        MvConsoleWarn("Preview animation blend-out time of %fs would cause the blend-out to start at %fs which is "
                      "before the blend-in is finished at %fs, using %fs instead (clamped to length minus blend-in "
                      "time).",
                      static_cast<double>(blend), static_cast<double>(outStart), static_cast<double>(m_previewBlendIn),
                      static_cast<double>(length - m_previewBlendIn));
        blend = length - m_previewBlendIn;
    }
    m_previewBlendOut = blend;
    return true;
}

bool MvOgreSkeletalAnimBlendManager::SetPreviewAnimationLoop(bool loop)
{
    if (!HasPreview())
    {
        MvConsoleError("Cannot set preview animation loop: %s", kNoPreview);
        return false;
    }
    // Stored before the engine is asked, so m_previewLoop has the new value even when false is
    // returned.
    m_previewLoop = loop;
    try
    {
        if (m_previewState)
            m_previewState->SetLoop(loop);
    }
    catch (const Ogre::Exception& error)
    {
        // The state did not take the flag: the caller restores its settings.
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::SetPreviewAnimationLoop", error);
        return false;
    }
    return true;
}

// 0 stands for no preview and for an engine error as well as for an animation without length.
float MvOgreSkeletalAnimBlendManager::GetPreviewAnimationLength() const
{
    try
    {
        return m_previewState ? m_previewState->GetLength() : 0.0f;
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::GetPreviewAnimationLength", error);
        return 0.0f;
    }
}

void MvOgreSkeletalAnimBlendManager::_disablePreviewAnimation()
{
    try
    {
        if (m_previewState)
        {
            m_previewState->SetEnabled(false);
            m_previewState->SetLoop(false);
            m_previewState->SetWeight(0.0f);
        }
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::_disablePreviewAnimation", error);
    }
    // These resets stand outside the try, so the preview is forgotten even if the engine threw
    // while switching it off.
    m_previewAnimation = nullptr;
    m_previewState = nullptr;
    m_previewStart = 0.0f;
    m_previewBlendIn = 0.0f;
    m_previewBlendOut = 0.0f;
    m_previewLoop = false;
}

float MvOgreSkeletalAnimBlendManager::FrameLength() const { return 1.0f / MvSessionProxy::GetFrameRate(); }

// Both ends belong to the active span: start 1 and length 2 give 1 to 3. A looping preview has no
// end.
bool MvOgreSkeletalAnimBlendManager::IsPreviewAnimationActive() const
{
    if (!m_previewAnimation)
        return false;
    const float t = m_currentTime;
    if (m_previewLoop)
        return m_previewStart <= t;
    float length = GetPreviewAnimationLength();
    // Without this, an animation of length 0 would be active at one exact instant, which playback
    // can easily step over. It is given the length of one frame instead.
    if (length == 0.0f)
        length = FrameLength();
    return m_previewStart <= t && t <= m_previewStart + length;
}

// Turns the studio time into a time within the animation. With start 1 and length 2, studio time 6
// lies 5 after the start, which a loop folds to 1 and a single run clamps to 2.
float MvOgreSkeletalAnimBlendManager::GetPreviewAnimationTime() const
{
    if (!m_previewAnimation)
        return 0.0f;
    const float length = GetPreviewAnimationLength();
    float d = m_currentTime - m_previewStart;
    if (m_previewLoop)
    {
        // A looping animation without length stays at its start.
        if (length == 0.0f)
            return 0.0f;
        // The length is not 0 here, for which fmod would give NaN. The result takes the sign of
        // the first argument: before a start of 1, time 0.5 gives -0.5, and adding a length of 2
        // makes it 1.5.
        d = std::fmod(d, length);
        if (d < 0.0f)
            d += length;
        return d;
    }
    return MvClamp(d, 0.0f, length);
}

// --- the tree ---------------------------------------------------------------

void MvOgreSkeletalAnimBlendManager::GetSkeletalAnimationTreeAnims(MvArray<MvSkeletalAnimationEventDefinition>& out) const
{
    out.Clear();
    out.Reserve(static_cast<uint32_t>(m_tree.GetNumAnims()));
    m_tree.GetAnims(out);
}

void MvOgreSkeletalAnimBlendManager::GetSkeletalAnimationTreeAnimsContainingTime(
    float t, MvArray<MvSkeletalAnimationEventDefinition>& out) const
{
    out.Clear();
    // The number of hits is not known yet, so room is made for the whole tree, here and in the
    // range query below.
    out.Reserve(static_cast<uint32_t>(m_tree.GetNumAnims()));
    m_tree.GetAnimsContainingTime(t, out);
}

void MvOgreSkeletalAnimBlendManager::GetSkeletalAnimationTreeAnimsInTimeRange(
    float a, float b, MvArray<MvSkeletalAnimationEventDefinition>& out) const
{
    out.Clear();
    out.Reserve(static_cast<uint32_t>(m_tree.GetNumAnims()));
    m_tree.GetAnimsInTimeRange(a, b, out);
}

void MvOgreSkeletalAnimBlendManager::ClearSkeletalAnimationTree() { m_tree.Clear(); }

bool MvOgreSkeletalAnimBlendManager::AddAnimToSkeletalAnimationTree(const MvSkeletalAnimationEventDefinition& definition)
{
    return m_tree.Add(definition);
}

bool MvOgreSkeletalAnimBlendManager::RemoveAnimFromSkeletalAnimationTree(
    const MvSkeletalAnimationEventDefinition& definition)
{
    return m_tree.Remove(definition);
}

// The definitions are copied out first because Clear empties the tree; they go back in the order
// in which the tree listed them.
void MvOgreSkeletalAnimBlendManager::RebuildSkeletalAnimationTree()
{
    MvArray<MvSkeletalAnimationEventDefinition> all;
    GetSkeletalAnimationTreeAnims(all);
    m_tree.Clear();
    for (const MvSkeletalAnimationEventDefinition& definition : all)
        m_tree.Add(definition);
}

void MvOgreSkeletalAnimBlendManager::GetAnimationInfo(MvArray<MvRenderAssetAnimationInfo>& out) const
{
    out.Clear();
    if (!m_entity && !m_states->GetNumStates())
        return;
    try
    {
        // The first pass only counts, so that the array is reserved once. Both passes must leave
        // out the same names for the count to fit.
        uint32_t count = 0;
        for (uint32_t i = 0; i < m_states->GetNumStates(); ++i)
            count += !IsOwnName(m_states->GetState(i)->GetAnimationName());
        out.Reserve(count);
        for (uint32_t i = 0; i < m_states->GetNumStates(); ++i)
        {
            const MvOgreAnimationStateInterface* state = m_states->GetState(i);
            if (IsOwnName(state->GetAnimationName()))
                continue;
            MvRenderAssetAnimationInfo info;
            info.name = MvString(state->GetAnimationName());
            info.length = state->GetLength();
            out.PushBack(info);
        }
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::GetAnimationInfo", error);
    }
}

// --- per frame --------------------------------------------------------------

void MvOgreSkeletalAnimBlendManager::SetCurrentStudioTime(float seconds)
{
    // The tree calls and the preview time both read this member, so a new time has to be set
    // before they run.
    m_currentTime = seconds;
    // The bones animation is 1 second long, so steps of 0.1 soon reach its end. The loop flag from
    // Construct makes the time wrap; without it the time would stay at the end and no longer
    // change.
    try
    {
        // Moving the looping states marks the entity's animation as changed,
        // so that the engine applies it again.
        if (m_bonesState)
            m_bonesState->AddTime(0.1f);
        if (m_restState)
            m_restState->AddTime(0.1f);
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::SetCurrentStudioTime", error);
    }
}

void MvOgreSkeletalAnimBlendManager::BeginFrame()
{
    try
    {
        m_tree.BeginFrame(m_currentTime);
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::BeginFrame", error);
    }
}

// An index out of range and a bone that the skeleton lacks are passed over in silence.
void MvOgreSkeletalAnimBlendManager::SetMovaraTransform(uint32_t boneIndex, const MvTransform& transform)
{
    if (boneIndex < m_controllers.Length() && m_controllers[boneIndex])
        m_controllers[boneIndex]->SetTransform(transform);
}

void MvOgreSkeletalAnimBlendManager::SetMovaraTransformWeight(uint32_t boneIndex, float weight)
{
    if (boneIndex >= m_controllers.Length() || !m_controllers[boneIndex])
        return;
    // The masks go by the skeleton's bone handle, which can differ from boneIndex.
    const uint16_t handle = m_controllers[boneIndex]->GetBoneHandle();
    try
    {
        if (m_bonesState)
            m_bonesState->SetBlendMaskEntry(handle, weight);
        const float others = m_blendMode != kBlendMovara ? 1.0f : 1.0f - weight;
        if (m_previewState)
            m_previewState->SetBlendMaskEntry(handle, others);
        if (m_restState)
            m_restState->SetBlendMaskEntry(handle, others);
        m_tree.SetBlendMaskEntry(handle, others);
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::SetMovaraTransformWeight", error);
    }
}

void MvOgreSkeletalAnimBlendManager::Update()
{
    try
    {
        // Comes before the early returns, because the tree needs its update with or without a
        // preview.
        m_tree.Update(m_currentTime);
        if (!m_previewAnimation || !m_previewState)
            return;
        if (!IsPreviewAnimationActive())
        {
            // EndFrame reads this flag to tell whether the preview is playing.
            m_previewState->SetEnabled(false);
            m_previewState->SetWeight(0.0f);
            return;
        }
        const float t = m_currentTime;
        const float p = GetPreviewAnimationTime();
        const float length = GetPreviewAnimationLength();
        m_previewState->SetEnabled(true);
        // Full weight is the plain case; the two fades below overwrite it.
        m_previewState->SetWeight(1.0f);
        m_previewState->SetTimePosition(p);
        // In a loop only the first pass fades in. With start 1, length 2 and blend-in 0.5, time
        // 3.2 gives p = 0.2, but 3.2 is past 1.5 and the weight stays full. Asking for a blend
        // above 0 also keeps the division away from zero.
        if (m_previewBlendIn > 0.0f && p <= m_previewBlendIn &&
            (!m_previewLoop || (m_previewStart <= t && t <= m_previewStart + m_previewBlendIn)))
            m_previewState->SetWeight(SmoothStep(p / m_previewBlendIn));
        // With length 2 and blend-out 0.5, p = 1.75 hands 0.25 / 0.5 = 0.5 to SmoothStep. The
        // setters keep the blends from overlapping, so this does not cut into the fade-in. A loop
        // has no end to fade towards.
        if (!m_previewLoop && m_previewBlendOut > 0.0f && p >= length - m_previewBlendOut)
            m_previewState->SetWeight(SmoothStep((length - p) / m_previewBlendOut));
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::Update", error);
    }
}

void MvOgreSkeletalAnimBlendManager::EndFrame()
{
    try
    {
        m_tree.EndFrame(m_currentTime);
        // This is the weight that the scheduled animations leave free, taken after the tree has
        // closed its frame.
        const float remaining = m_tree.GetRemainingWeight();
        if (m_previewAnimation && m_previewState && m_previewState->GetEnabled())
        {
            // The tree goes before the preview: with 0.3 left, a preview weight of 1 drops to 0.3,
            // while one of 0.2 stays.
            if (remaining < m_previewState->GetWeight())
                m_previewState->SetWeight(remaining);
            // A playing preview replaces the rest animation altogether, even when its own weight
            // is small.
            if (m_restState)
                m_restState->SetWeight(0.0f);
        }
        else if (m_restState)
        {
            // The rest animation is all or nothing: it gets 1 when the tree leaves the full weight
            // free and 0 as soon as the tree takes a share. The small tolerance absorbs rounding.
            m_restState->SetWeight(std::fabs(remaining - 1.0f) < 1.1920929e-7f ? 1.0f : 0.0f);
        }
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletalAnimBlendManager::EndFrame", error);
    }
}

// --- making ----------------------------------------------------------------

bool MvMakeSkeletalAnimBlendManager(MvOgreOwned<MvOgreSkeletalAnimBlendManager>& manager, Ogre::Entity* entity,
                                    const MvActor* actor)
{
    // The old manager has to be gone before the new one is built. Assignment alone would build
    // first, and the old destructor would then destroy the blend masks that the new manager had
    // just created for the same entity.
    manager.reset();
    bool missing = false;
    manager = MvOgreMakeOwned<MvOgreSkeletalAnimBlendManager>(
        entity, MvOgreSkeletalAnimBlendManager::MasterBoneNames(actor), missing);
    // True when at least one of the actor's bones has no match in the skeleton.
    return missing;
}

// Replaces the manager but carries over its schedule, preview, blend mode and time. These are
// copied out first, because making the new manager destroys the old one. If there was none, the
// initial values below are applied.
void MvRemakeSkeletalAnimBlendManager(MvOgreOwned<MvOgreSkeletalAnimBlendManager>& manager, Ogre::Entity* entity,
                                      const MvActor* actor)
{
    MvArray<MvSkeletalAnimationEventDefinition> scheduled;
    MvString preview;
    int32_t mode = MvOgreSkeletalAnimBlendManager::kBlendMovara;
    float start = 0.0f, blendIn = 0.0f, blendOut = 0.0f, time = 0.0f;
    bool loop = false;
    if (manager)
    {
        manager->GetSkeletalAnimationTreeAnims(scheduled);
        // The name is copied as text, since the animation has to be looked up afresh among the new
        // manager's states.
        if (const Ogre::Animation* animation = manager->GetPreviewAnimation())
            preview = MvString(animation->getName().c_str());
        mode = manager->GetBlendMode();
        start = manager->GetPreviewAnimationStart();
        blendIn = manager->GetPreviewAnimationBlendIn();
        blendOut = manager->GetPreviewAnimationBlendOut();
        loop = manager->GetPreviewAnimationLoop();
        time = manager->GetCurrentStudioTime();
    }
    MvMakeSkeletalAnimBlendManager(manager, entity, actor);
    for (const MvSkeletalAnimationEventDefinition& definition : scheduled)
        manager->AddAnimToSkeletalAnimationTree(definition);
    manager->SetBlendMode(mode);
    // If the new entity lacks this animation, the call logs an error and the saved timing is
    // dropped.
    if (!preview.IsEmpty() && manager->SetPreviewAnimation(preview.GetData()))
    {
        manager->SetPreviewAnimationStart(start);
        // A new preview begins with both blends at 0, so the blend-in is limited by the length
        // alone and the blend-out by what is left. A pair that fitted before comes back unchanged
        // if the length is the same.
        manager->SetPreviewAnimationBlendIn(blendIn);
        manager->SetPreviewAnimationBlendOut(blendOut);
        manager->SetPreviewAnimationLoop(loop);
    }
    // Set last, so that the moved states belong to the new manager and the next frame starts at
    // the old time.
    manager->SetCurrentStudioTime(time);
}

MV_NAMESPACE_END
