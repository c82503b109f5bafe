/*
 * Puts text labels on the bones of registered Ogre skeletons and keeps their captions and colours
 * in step with the bones. AddSkeleton creates hidden labels, with a listener for each labelled
 * bone; the show and hide calls then attach or detach them through SetShown. OnBoneUpdated leads
 * to Refresh for visible labels, which rewrites the text and remembers the pose for the next
 * comparison. The records in m_skeletons own the labels and listeners, and Destroy frees them,
 * either when a bone goes away or when the manager does.
 */
#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"

#include <algorithm>

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreException.h>
#include <OgreMesh.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>
#include <OgreStringConverter.h>

#include "OgreSupport/Inc/MvOgreBillboardText.h"
#include "OgreSupport/Inc/MvOgreBoneVisualizationListener.h"
#include "OgreSupport/Inc/MvOgreErrorReport.h"

template <>
KelbruEnt::Mien::MvOgreSkeletonVisualizationManager*
    Ogre::Singleton<KelbruEnt::Mien::MvOgreSkeletonVisualizationManager>::msSingleton = nullptr;

MV_NAMESPACE_BEGIN

namespace {

const Ogre::ColourValue kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Ogre::ColourValue kWhite(1.0f, 1.0f, 1.0f, 1.0f);
const Ogre::ColourValue kRed(1.0f, 0.0f, 0.0f, 1.0f);
constexpr const char* kLabelFont = "Arial";
// Sized from the mesh alone a label is a few pixels high when the whole
// head is in view; it never gets smaller than this on screen.
constexpr float kLabelMinimumLineHeight = 22.0f;

}  // namespace

// Takes the gap between the longest and the middle side as the base, or half the middle side when
// that gap is under 10. A box of 20 by 100 by 30 has a gap of 70 and gives 0.525; one of 40 by 12
// by 38 has a gap of 2, so 19 is used and gives 0.1425.
float MvBoneLabelScaleFactor(const Ogre::Vector3& boxSize)
{
    float sides[3] = {boxSize.x, boxSize.y, boxSize.z};
    std::sort(sides, sides + 3);
    const float difference = sides[2] - sides[1];
    const float base = difference < 10.0f ? sides[1] * 0.5f : difference;
    return base * 0.0075f;
}

MvOgreSkeletonVisualizationManager::~MvOgreSkeletonVisualizationManager()
{
    // Labels left here belong to bones that OnBoneDestroyed has not removed, so label.bone must
    // still be alive: the manager has to go before the skeletons it still holds.
    for (MvSkeletonVisualization& record : m_skeletons)
        for (MvBoneLabel& label : record.boneLabels)
            Destroy(label, *label.bone);
}

bool MvOgreSkeletonVisualizationManager::AddSkeleton(Ogre::Entity* entity)
{
    if (!entity || !entity->hasSkeleton() || !entity->getMesh())
        return false;
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    // Records are keyed by skeleton instance, so adding the same one again, even through another
    // entity that shares it, returns false and leaves the existing labels alone.
    if (skeleton->getNumBones() == 0 || Find(skeleton))
        return false;

    const float factor = MvBoneLabelScaleFactor(entity->getMesh()->getBounds().getSize());
    // The scale is read once, so later changes to the node do not alter the size given to the
    // labels. An entity without a scene node counts as unscaled.
    const Ogre::SceneNode* node = entity->getParentSceneNode();
    const Ogre::Vector3 size = factor * (node ? node->_getDerivedScale() : Ogre::Vector3::UNIT_SCALE);

    MvSkeletonVisualization record;
    record.entity = entity;
    record.skeleton = skeleton;
    for (unsigned short index = 0; index < skeleton->getNumBones(); ++index)
    {
        Ogre::Bone* bone = skeleton->getBone(index);
        // Starts as null so the catch block can delete it whether the constructor threw or a later
        // setter did.
        MvOgreBillboardText* text = nullptr;
        try
        {
            text = new MvOgreBillboardText(bone->getName() + kMvBoneLabelSuffix, bone->getName(), size, kLabelFont,
                                           1.0f, kWhite);
            text->setVisible(false);
            text->setMinimumLineHeight(kLabelMinimumLineHeight);
            text->setTextAlignment(MvOgreBillboardText::kAlignCentre, MvOgreBillboardText::kAlignAbove);
            text->setAlwaysOnTop(true);
            text->setTextColour(kGreen);
        }
        catch (const Ogre::Exception& error)
        {
            delete text;
            MvReportOgreError("MvOgreSkeletonVisualizationManager::AddSkeleton", error);
            // The bone is left without a label, so later labels sit at lower indexes than their
            // bone handles; FindLabelOfBone allows for that.
            continue;
        }
        MvBoneLabel label;
        label.entity = entity;
        label.bone = bone;
        label.label = text;
        label.listener = new MvOgreBoneVisualizationListener();
        bone->setListener(label.listener);
        record.boneLabels.PushBack(label);
    }
    // With no label created nothing is stored, so the same skeleton can be tried again.
    if (record.boneLabels.IsEmpty())
        return false;
    m_skeletons.PushBack(record);
    return true;
}

void MvOgreSkeletonVisualizationManager::ShowBoneLabels(Ogre::SkeletonInstance* skeleton)
{
    MvSkeletonVisualization* record = Find(skeleton);
    if (!record)
        return;
    for (MvBoneLabel& label : record->boneLabels)
        SetShown(label, true);
    record->labelsShown = true;
}

void MvOgreSkeletonVisualizationManager::HideBoneLabels(Ogre::SkeletonInstance* skeleton)
{
    MvSkeletonVisualization* record = Find(skeleton);
    if (!record)
        return;
    for (MvBoneLabel& label : record->boneLabels)
        SetShown(label, false);
    record->labelsShown = false;
}

// The flag follows the whole-skeleton calls; ShowBoneLabel and HideBoneLabel do not touch it.
bool MvOgreSkeletonVisualizationManager::GetBoneLabelsShown(Ogre::SkeletonInstance* skeleton) const
{
    const MvSkeletonVisualization* record = FindVisualization(skeleton);
    return record && record->labelsShown;
}

void MvOgreSkeletonVisualizationManager::ShowBoneLabel(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone)
{
    if (MvBoneLabel* label = FindLabel(skeleton, bone))
        SetShown(*label, true);
}

void MvOgreSkeletonVisualizationManager::HideBoneLabel(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone)
{
    if (MvBoneLabel* label = FindLabel(skeleton, bone))
        SetShown(*label, false);
}

void MvOgreSkeletonVisualizationManager::ShowBoneInfo(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone)
{
    if (MvBoneLabel* label = FindLabel(skeleton, bone))
    {
        label->infoShown = true;
        Refresh(*label);
    }
}

void MvOgreSkeletonVisualizationManager::HideBoneInfo(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone)
{
    if (MvBoneLabel* label = FindLabel(skeleton, bone))
    {
        label->infoShown = false;
        // Refresh sets colours only while info is shown, so a red left by a moved bone has to be
        // cleared here.
        label->label->setTextColour(label->selected ? kWhite : kGreen);
        Refresh(*label);
    }
}

void MvOgreSkeletonVisualizationManager::ShowAllBoneInfo(Ogre::SkeletonInstance* skeleton)
{
    if (MvSkeletonVisualization* record = Find(skeleton))
        for (MvBoneLabel& label : record->boneLabels)
        {
            label.infoShown = true;
            Refresh(label);
        }
}

void MvOgreSkeletonVisualizationManager::HideAllBoneInfo(Ogre::SkeletonInstance* skeleton)
{
    if (MvSkeletonVisualization* record = Find(skeleton))
        for (MvBoneLabel& label : record->boneLabels)
        {
            label.infoShown = false;
            Refresh(label);
        }
}

bool MvOgreSkeletonVisualizationManager::SelectBoneLabel(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone)
{
    MvBoneLabel* label = FindLabel(skeleton, bone);
    if (!label)
        return false;
    label->selected = true;
    label->label->setTextColour(kWhite);
    return true;
}

// Returns whether the bone has a label, not whether anything was redrawn; hidden labels skip the
// text work.
bool MvOgreSkeletonVisualizationManager::OnBoneUpdated(const Ogre::Bone* bone)
{
    MvBoneLabel* label = FindLabelOfBone(bone);
    if (!label)
        return false;
    if (label->label->getVisible())
        Refresh(*label);
    return true;
}

MvBoneLabel* MvOgreSkeletonVisualizationManager::FindLabelOfBone(const Ogre::Bone* bone)
{
    if (!bone)
        return nullptr;
    for (MvSkeletonVisualization& record : m_skeletons)
    {
        // Labels follow the skeleton's bone order, so a bone's handle
        // usually is its label's index; every bone updates every frame.
        MvArray<MvBoneLabel>& labels = record.boneLabels;
        // The index is only a guess and the bone pointer confirms it. If bone 3 got no label, bone
        // 5 sits at index 4, the check at 5 fails and the scan below finds it.
        const uint32_t handle = bone->getHandle();
        if (handle < labels.Length() && labels[handle].bone == bone)
            return &labels[handle];
        for (MvBoneLabel& label : labels)
            if (label.bone == bone)
                return &label;
    }
    return nullptr;
}

// Takes a Node because Ogre sends this notice from the node's destructor, when the Bone part is
// already gone; the pointer is therefore only compared and given to Destroy, not used as a Bone.
bool MvOgreSkeletonVisualizationManager::OnBoneDestroyed(const Ogre::Node* bone)
{
    for (auto record = m_skeletons.Begin(); record != m_skeletons.End(); ++record)
    {
        MvArray<MvBoneLabel>& labels = record->boneLabels;
        for (uint32_t index = 0; index < labels.Length(); ++index)
        {
            if (static_cast<const Ogre::Node*>(labels[index].bone) != bone)
                continue;
            Destroy(labels[index], *const_cast<Ogre::Node*>(bone));
            labels.Remove(index);
            // Removal alters the arrays being walked, so the loops must not go on after this. A
            // skeleton whose last label goes is dropped entirely.
            if (labels.IsEmpty())
                m_skeletons.Erase(record);
            return true;
        }
    }
    return false;
}

const MvSkeletonVisualization* MvOgreSkeletonVisualizationManager::FindVisualization(
    const Ogre::SkeletonInstance* skeleton) const
{
    if (!skeleton)
        return nullptr;
    for (const MvSkeletonVisualization& record : m_skeletons)
        if (record.skeleton == skeleton)
            return &record;
    return nullptr;
}

const MvBoneLabel* MvOgreSkeletonVisualizationManager::FindBoneLabel(const Ogre::Bone* bone) const
{
    // The lookup changes nothing, so casting const away only lets both versions share the code.
    return const_cast<MvOgreSkeletonVisualizationManager*>(this)->FindLabelOfBone(bone);
}

MvSkeletonVisualization* MvOgreSkeletonVisualizationManager::Find(const Ogre::SkeletonInstance* skeleton)
{
    return const_cast<MvSkeletonVisualization*>(FindVisualization(skeleton));
}

MvBoneLabel* MvOgreSkeletonVisualizationManager::FindLabel(Ogre::SkeletonInstance* skeleton, const Ogre::Bone* bone)
{
    MvSkeletonVisualization* record = Find(skeleton);
    if (!record || !bone)
        return nullptr;
    for (MvBoneLabel& label : record->boneLabels)
        if (label.bone == bone)
            return &label;
    return nullptr;
}

void MvOgreSkeletonVisualizationManager::Refresh(MvBoneLabel& label)
{
    const Ogre::Bone& bone = *label.bone;
    const Ogre::Vector3& position = bone.getPosition();
    const Ogre::Quaternion& orientation = bone.getOrientation();
    const Ogre::Vector3& scale = bone.getScale();
    Ogre::String text = bone.getName();
    if (label.infoShown)
    {
        text += "\nPosition: " + Ogre::StringConverter::toString(position);
        text += "\nOrientation: " + Ogre::StringConverter::toString(orientation);
        text += "\nScale: " + Ogre::StringConverter::toString(scale);
        if (label.selected)
        {
            // Compared with the pose stored by the previous Refresh: a selected bone that goes
            // from x 1 to x 2 turns red, and the next Refresh with x still 2 turns it white again.
            // Any difference counts; there is no tolerance.
            const bool moved =
                position != label.lastPosition || orientation != label.lastOrientation || scale != label.lastScale;
            label.label->setTextColour(moved ? kRed : kWhite);
        }
        label.label->setTextAlignment(MvOgreBillboardText::kAlignLeft, MvOgreBillboardText::kAlignAbove);
    }
    else
    {
        label.label->setTextAlignment(MvOgreBillboardText::kAlignCentre, MvOgreBillboardText::kAlignAbove);
    }
    label.label->setCaption(text);
    // Stored even when info is hidden, so switching info on does not report moves that earlier
    // refreshes already took in.
    label.lastPosition = position;
    label.lastOrientation = orientation;
    label.lastScale = scale;
}

void MvOgreSkeletonVisualizationManager::SetShown(MvBoneLabel& label, bool shown)
{
    label.label->setVisible(shown);
    // Only shown labels hang on their bones: an attached label's tag point
    // is updated with its bone every frame, shown or not.
    try
    {
        if (shown && !label.label->isAttached())
            label.entity->attachObjectToBone(label.bone->getName(), label.label, Ogre::Quaternion::IDENTITY,
                                             Ogre::Vector3::ZERO);
        else if (!shown && label.label->isAttached())
            label.entity->detachObjectFromBone(label.label);
    }
    catch (const Ogre::Exception& error)
    {
        MvReportOgreError("MvOgreSkeletonVisualizationManager::SetShown", error);
    }
    // Hidden labels are not refreshed on bone updates, so their text may be old by the time they
    // are shown.
    if (shown)
        Refresh(label);
}

void MvOgreSkeletonVisualizationManager::Destroy(MvBoneLabel& label, Ogre::Node& node)
{
    // The bone must lose its pointer to the listener before the listener is deleted. The node
    // comes in separately from label.bone because the bone may be partly destroyed by now.
    node.setListener(nullptr);
    delete label.listener;
    label.listener = nullptr;
    // The entity must let go of the text before it is deleted below.
    if (label.label->isAttached())
    {
        try
        {
            label.entity->detachObjectFromBone(label.label);
        }
        catch (const Ogre::Exception& error)
        {
            MvReportOgreError("MvOgreSkeletonVisualizationManager::OnBoneDestroyed", error);
        }
    }
    delete label.label;
    label.label = nullptr;
}

MV_NAMESPACE_END
