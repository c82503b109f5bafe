#pragma once
// Bone labels for the skeletons of loaded render assets: one text label
// per bone, attached to it while shown so that it follows the bone, shown for the
// whole skeleton or bone by bone, optionally with the bone's transform
// relative to its parent (the bone info). Green normally, white when
// selected, red when selected with info shown and the bone moved since
// the previous refresh. A node listener on each bone keeps its label
// current and removes it when the bone goes.

#include <OgreQuaternion.h>
#include <OgreSingleton.h>
#include <OgreVector.h>

#include "runtime/core/MvArray.h"
#include "runtime/core/MvList.h"

namespace Ogre {
class Bone;
class Node;
class Entity;
class SkeletonInstance;
}

MV_NAMESPACE_BEGIN
class MvOgreSkeletonVisualizationManager;
MV_NAMESPACE_END

// The singleton's one pointer is defined with the manager; declared before
// the inline accessor below uses it.
template <>
KelbruEnt::Mien::MvOgreSkeletonVisualizationManager*
    Ogre::Singleton<KelbruEnt::Mien::MvOgreSkeletonVisualizationManager>::msSingleton;

MV_NAMESPACE_BEGIN

class MvOgreBillboardText;
class MvOgreBoneVisualizationListener;

// A label's name is the bone's name followed by this.
inline constexpr const char* kMvBoneLabelSuffix = "-__MOVARA_BONE_LABEL__";

struct MvBoneLabel
{
    Ogre::Entity* entity = nullptr;
    Ogre::Bone* bone = nullptr;
    MvOgreBillboardText* label = nullptr;
    MvOgreBoneVisualizationListener* listener = nullptr;
    // As shown by the last refresh.
    Ogre::Vector3 lastPosition = Ogre::Vector3::ZERO;
    Ogre::Quaternion lastOrientation = Ogre::Quaternion::IDENTITY;
    Ogre::Vector3 lastScale = Ogre::Vector3::ZERO;
    bool infoShown = false;
    bool selected = false;
};

struct MvSkeletonVisualization
{
    Ogre::Entity* entity = nullptr;
    Ogre::SkeletonInstance* skeleton = nullptr;
    MvArray<MvBoneLabel> boneLabels;
    bool labelsShown = false;
};

// From the sorted sides a <= b <= c of the mesh's box: (c - b) when that
// is at least 10, else b / 2; times 0.0075.
float MvBoneLabelScaleFactor(const Ogre::Vector3& boxSize);

// Not polymorphic: the engine's singleton base casts itself to the class
// while only the base is built.
class MvOgreSkeletonVisualizationManager final : public Ogre::Singleton<MvOgreSkeletonVisualizationManager>
{
public:
    MvOgreSkeletonVisualizationManager() = default;
    // Takes the listeners off the bones and destroys the labels that are
    // left (their entities still exist: a bone's destruction removes its
    // label).
    ~MvOgreSkeletonVisualizationManager();
    MvOgreSkeletonVisualizationManager(const MvOgreSkeletonVisualizationManager&) = delete;
    MvOgreSkeletonVisualizationManager& operator=(const MvOgreSkeletonVisualizationManager&) = delete;

    // Builds hidden green labels for the entity's skeleton; false for a null
    // entity, one without skeleton or bones, and a skeleton already added.
    // A bone whose label the engine refuses is reported and left out.
    bool AddSkeleton(Ogre::Entity* entity);

    // A null or unknown skeleton or bone changes nothing (queries answer false).
    void ShowBoneLabels(Ogre::SkeletonInstance* skeleton);
    void HideBoneLabels(Ogre::SkeletonInstance* skeleton);
    bool GetBoneLabelsShown(Ogre::SkeletonInstance* skeleton) const;
    void ShowBoneLabel(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone);
    void HideBoneLabel(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone);
    void ShowBoneInfo(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone);
    void HideBoneInfo(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone);
    void ShowAllBoneInfo(Ogre::SkeletonInstance* skeleton);
    void HideAllBoneInfo(Ogre::SkeletonInstance* skeleton);
    bool SelectBoneLabel(Ogre::SkeletonInstance* skeleton, Ogre::Bone* bone);

    // From the bone listeners. An update of a hidden label is skipped:
    // showing a label refreshes it.
    bool OnBoneUpdated(const Ogre::Bone* bone);
    // Called from the node's destructor, when it is no longer a bone.
    bool OnBoneDestroyed(const Ogre::Node* bone);

    // For tests and the tool strip.
    const MvSkeletonVisualization* FindVisualization(const Ogre::SkeletonInstance* skeleton) const;
    const MvBoneLabel* FindBoneLabel(const Ogre::Bone* bone) const;

private:
    MvSkeletonVisualization* Find(const Ogre::SkeletonInstance* skeleton);
    MvBoneLabel* FindLabel(Ogre::SkeletonInstance* skeleton, const Ogre::Bone* bone);
    MvBoneLabel* FindLabelOfBone(const Ogre::Bone* bone);
    static void Refresh(MvBoneLabel& label);
    static void SetShown(MvBoneLabel& label, bool shown);
    // node: the label's bone as a node (which the listener leaves).
    static void Destroy(MvBoneLabel& label, Ogre::Node& node);

    MvList<MvSkeletonVisualization> m_skeletons;
};

MV_NAMESPACE_END

// Defined once, in the manager's source.
template <>
KelbruEnt::Mien::MvOgreSkeletonVisualizationManager*
    Ogre::Singleton<KelbruEnt::Mien::MvOgreSkeletonVisualizationManager>::msSingleton;
