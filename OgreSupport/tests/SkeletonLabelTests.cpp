// Bone labels without a render system: one per bone with its name, size
// and colours, shown and hidden as a whole or bone by bone, refreshed by
// the bone listeners and removed with the bones.

#include <gtest/gtest.h>

#include <Ogre.h>

#include "DebugViewsTesting.h"
#include "OgreSupport/Inc/MvOgreBillboardText.h"
#include "OgreSupport/Inc/MvOgreSkeletonVisualizationManager.h"
#include "OgreSupport/testing/MvHeadlessOgre.h"

using namespace KelbruEnt::Mien;

namespace {

// The colour of a label whose bone is not selected; selected ones are white, or red while the bone
// moves.
const Ogre::ColourValue kGreen(0, 1, 0, 1);

TEST(BoneLabelSize, ComesFromTheTwoLargestSidesOfTheBox)
{
    struct Row
    {
        Ogre::Vector3 size;
        float factor;
    } rows[] = {
        {{100, 40, 35}, 0.45f},   {{35, 100, 40}, 0.45f}, {{12, 10, 2}, 0.0375f},
        {{2, 12, 10}, 0.0375f},   {{0, 0, 0}, 0.0f},      {{20, 10, 10}, 0.075f},
        {{19.9f, 10, 10}, 0.0375f},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(MvBoneLabelScaleFactor(row.size), row.factor) << row.size;
}

// Members are destroyed in reverse order, so the manager and its labels go before the font and the
// engine they rely on. A new member that uses the engine has to come after it.
class SkeletonLabels : public ::testing::Test
{
protected:
    // Builds an entity with the given number of bones, named "bone0", "bone1" and so on, and hangs
    // it on a new node. The node's scale of 2 is there so that tests can see it reach the label
    // size. The node member refers to the latest entity placed.
    Ogre::Entity* Place(const char* name, int bones, const Ogre::Vector3& size = {100, 40, 35})
    {
        Ogre::Entity* entity = scene->createEntity(MvTesting::MakeBoxMesh(name, size, {"BaseWhite"}, true, bones));
        node = scene->getRootSceneNode()->createChildSceneNode();
        node->setScale(2, 2, 2);
        node->attachObject(entity);
        return entity;
    }
    const MvOgreBillboardText& Label(Ogre::Bone* bone)
    {
        const MvBoneLabel* label = manager->FindBoneLabel(bone);
        EXPECT_TRUE(label);
        return *label->label;
    }
    // The animation moves the bones; their listeners refresh the labels.
    void Update(Ogre::Entity* entity) { entity->getSkeleton()->_updateTransforms(); }

    MvHeadlessOgre engine;
    MvTesting::CodeMadeFont font{"Arial"};
    Ogre::SceneManager* scene = engine.CreateSceneManager();
    Ogre::SceneNode* node = nullptr;
    // Held by pointer so that a test can end the manager while the engine and its entities still
    // exist.
    std::unique_ptr<MvOgreSkeletonVisualizationManager> manager = std::make_unique<MvOgreSkeletonVisualizationManager>();
};

TEST_F(SkeletonLabels, OneHiddenGreenLabelPerBoneAttachedToItAndNamedAfterIt)
{
    Ogre::Entity* entity = Place("rig.mesh", 3);
    ASSERT_TRUE(manager->AddSkeleton(entity));
    // A skeleton is labelled once; a second request is refused and leaves the first record in
    // place.
    EXPECT_FALSE(manager->AddSkeleton(entity));
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    const MvSkeletonVisualization* record = manager->FindVisualization(skeleton);
    ASSERT_TRUE(record);
    ASSERT_EQ(record->boneLabels.Length(), 3u);
    EXPECT_FALSE(manager->GetBoneLabelsShown(skeleton));
    for (unsigned short k = 0; k < 3; ++k)
    {
        Ogre::Bone* bone = skeleton->getBone(k);
        const MvBoneLabel& label = record->boneLabels[k];
        EXPECT_EQ(label.bone, bone);
        EXPECT_EQ(label.label->getName(), "bone" + std::to_string(k) + "-__MOVARA_BONE_LABEL__");
        EXPECT_EQ(label.label->getCaption(), bone->getName());
        EXPECT_FALSE(label.label->getVisible());
        EXPECT_EQ(label.label->getTextColour(), kGreen);
        EXPECT_TRUE(label.label->isAlwaysOnTop());
        EXPECT_EQ(label.label->getHorizontalAlignment(), 1);
        EXPECT_EQ(label.label->getVerticalAlignment(), 1);
        // An Ogre node has room for one listener, and the label's own takes that place on its
        // bone.
        EXPECT_EQ(bone->getListener(), reinterpret_cast<Ogre::Node::Listener*>(label.listener));
        // Hidden labels wait off their bones.
        EXPECT_FALSE(label.label->isAttached());
    }
    // Box 100 x 40 x 35 on a node scaled by 2: 0.45 x 2 per axis.
    Ogre::Matrix4 transform;
    MvOgreBillboardText* text = record->boneLabels[0].label;
    text->setVisible(true);
    Ogre::Camera* camera = scene->createCamera("eye");
    // The label's transform depends on the camera, so it has to be told of one before the matrix
    // is read. The camera keeps its default orientation, which leaves the plain scale on the
    // diagonal.
    text->_notifyCurrentCamera(camera);
    text->getWorldTransforms(&transform);
    EXPECT_NEAR(transform[0][0], 0.9f, 1e-5f);

    EXPECT_FALSE(manager->AddSkeleton(nullptr));
    // A mesh with 0 bones has nothing to label and is refused like a null entity.
    EXPECT_FALSE(manager->AddSkeleton(scene->createEntity(MvTesting::MakeBoxMesh("plain.mesh", {1, 1, 1}, {"BaseWhite"}, true, 0))));
}

// GetBoneLabelsShown reports the last call for the whole skeleton. Showing or hiding one bone's
// label does not change it, so it can differ from what single labels do.
TEST_F(SkeletonLabels, ShownAndHiddenAsAWholeOrBoneByBone)
{
    Ogre::Entity* entity = Place("rig.mesh", 2);
    ASSERT_TRUE(manager->AddSkeleton(entity));
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    Ogre::Bone* first = skeleton->getBone(0);
    Ogre::Bone* second = skeleton->getBone(1);

    manager->ShowBoneLabels(skeleton);
    EXPECT_TRUE(manager->GetBoneLabelsShown(skeleton));
    EXPECT_TRUE(Label(first).getVisible() && Label(second).getVisible());
    for (Ogre::Bone* bone : {first, second})
    {
        ASSERT_TRUE(Label(bone).isAttached());
        // A node sits between the two: the label hangs on a child of the bone, not on the bone
        // itself.
        EXPECT_EQ(Label(bone).getParentNode()->getParent(), bone);
    }
    manager->HideBoneLabel(skeleton, second);
    EXPECT_TRUE(manager->GetBoneLabelsShown(skeleton));
    EXPECT_FALSE(Label(second).getVisible());
    EXPECT_FALSE(Label(second).isAttached());
    manager->HideBoneLabels(skeleton);
    EXPECT_FALSE(manager->GetBoneLabelsShown(skeleton));
    // With the whole set hidden, this shows one label and leaves the other hidden.
    manager->ShowBoneLabel(skeleton, second);
    EXPECT_FALSE(Label(first).getVisible());
    EXPECT_TRUE(Label(second).getVisible());
    EXPECT_FALSE(manager->GetBoneLabelsShown(skeleton));

    // Unknown skeletons and null bones change nothing.
    manager->ShowBoneLabels(nullptr);
    manager->ShowBoneLabel(skeleton, nullptr);
    EXPECT_FALSE(manager->SelectBoneLabel(nullptr, first));
    EXPECT_FALSE(manager->GetBoneLabelsShown(nullptr));
}

TEST_F(SkeletonLabels, InfoShowsTheTransformAndMovingSelectedBonesTurnRed)
{
    Ogre::Entity* entity = Place("rig.mesh", 2);
    ASSERT_TRUE(manager->AddSkeleton(entity));
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    Ogre::Bone* bone = skeleton->getBone(1);
    manager->ShowBoneLabels(skeleton);
    // Selecting alone turns the label from green to white; red needs a move as well.
    ASSERT_TRUE(manager->SelectBoneLabel(skeleton, bone));
    EXPECT_EQ(Label(bone).getTextColour(), Ogre::ColourValue::White);
    manager->ShowBoneInfo(skeleton, bone);
    // The orientation is written with w first, so "1 0 0 0" means no rotation. Showing the info
    // also changes the horizontal alignment from 1 to 0, and hiding it must put that back.
    EXPECT_EQ(Label(bone).getCaption(), "bone1\nPosition: 0 1 0\nOrientation: 1 0 0 0\nScale: 1 1 1");
    EXPECT_EQ(Label(bone).getHorizontalAlignment(), 0);
    EXPECT_EQ(Label(bone).getVerticalAlignment(), 1);

    // Manual control keeps Ogre's animation from resetting the position that the test sets.
    bone->setManuallyControlled(true);
    bone->setPosition(0, 2, 0);
    Update(entity);
    // The position changed from (0, 1, 0) to (0, 2, 0) since the last refresh, which is what marks
    // the bone as moving.
    EXPECT_EQ(Label(bone).getTextColour(), Ogre::ColourValue::Red);
    EXPECT_EQ(Label(bone).getCaption(), "bone1\nPosition: 0 2 0\nOrientation: 1 0 0 0\nScale: 1 1 1");
    // Updated again without moving: white.
    bone->needUpdate();
    Update(entity);
    EXPECT_EQ(Label(bone).getTextColour(), Ogre::ColourValue::White);

    // Only the extra lines go; the bone is still selected, so the label stays white.
    manager->HideBoneInfo(skeleton, bone);
    EXPECT_EQ(Label(bone).getCaption(), "bone1");
    EXPECT_EQ(Label(bone).getHorizontalAlignment(), 1);
    EXPECT_EQ(Label(bone).getTextColour(), Ogre::ColourValue::White);

    // An unselected bone with info keeps its green.
    Ogre::Bone* root = skeleton->getBone(0);
    manager->ShowAllBoneInfo(skeleton);
    root->setManuallyControlled(true);
    // The bone moves with its info shown, so the caption must follow while the colour must not.
    root->setPosition(1, 0, 0);
    Update(entity);
    EXPECT_EQ(Label(root).getTextColour(), kGreen);
    EXPECT_EQ(Label(root).getCaption(), "bone0\nPosition: 1 0 0\nOrientation: 1 0 0 0\nScale: 1 1 1");
    manager->HideAllBoneInfo(skeleton);
    EXPECT_EQ(Label(root).getCaption(), "bone0");
    EXPECT_EQ(Label(bone).getCaption(), "bone1");
}

// A hidden label does not follow its bone: after the move to (3, 0, 0) the caption still says 0 0
// 0. Showing the label has to refresh it at once, since no further update runs before the last
// check.
TEST_F(SkeletonLabels, HiddenLabelsAreBroughtUpToDateWhenShown)
{
    Ogre::Entity* entity = Place("rig.mesh", 1);
    ASSERT_TRUE(manager->AddSkeleton(entity));
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    Ogre::Bone* bone = skeleton->getBone(0);
    manager->ShowBoneInfo(skeleton, bone);
    bone->setManuallyControlled(true);
    bone->setPosition(3, 0, 0);
    Update(entity);
    EXPECT_NE(Label(bone).getCaption().find("Position: 0 0 0"), std::string::npos);
    manager->ShowBoneLabel(skeleton, bone);
    EXPECT_NE(Label(bone).getCaption().find("Position: 3 0 0"), std::string::npos);
}

// The labels must go when the bones do, without a call to the manager: destroying the entity takes
// its skeleton along, and both the record and the label materials have to follow.
TEST_F(SkeletonLabels, DestroyingTheEntityRemovesEveryLabelAndTheRecord)
{
    Ogre::Entity* entity = Place("rig.mesh", 200);
    ASSERT_TRUE(manager->AddSkeleton(entity));
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    EXPECT_EQ(manager->FindVisualization(skeleton)->boneLabels.Length(), 200u);
    manager->ShowBoneLabels(skeleton);
    Update(entity);
    // Built while the bone still exists, as its name cannot be read after the entity is destroyed.
    const std::string secondName = skeleton->getBone(1)->getName() + kMvBoneLabelSuffix;
    scene->destroyEntity(entity);
    EXPECT_FALSE(manager->FindVisualization(skeleton));
    // Each label has a material named after it with "Material" added. One left behind would still
    // be registered under that name when a bone of the same name is labelled again.
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists(secondName + "Material"));

    // A second asset is labelled again; the manager's end takes its labels.
    ASSERT_TRUE(manager->AddSkeleton(Place("again.mesh", 2)));
    // Here the entity stays alive, so it is the end of the manager, not of the bones, that has to
    // remove the labels and their materials.
    manager.reset();
    EXPECT_FALSE(Ogre::MaterialManager::getSingleton().resourceExists("bone0-__MOVARA_BONE_LABEL__Material"));
}

// A size of zero is a valid result and AddSkeleton still succeeds, whereas a failure to make the
// labels is reported as false.
TEST_F(SkeletonLabels, AZeroSizeBoxGivesZeroSizeLabelsAndBonesWithoutLabelsAreReported)
{
    Ogre::Entity* flat = Place("flat.mesh", 1, {0, 0, 0});
    ASSERT_TRUE(manager->AddSkeleton(flat));
    // Without the font every label is refused: nothing is added.
    Ogre::Entity* other = Place("other.mesh", 2);
    // The flat entity is labelled before this line because its label needs the font too.
    Ogre::FontManager::getSingleton().remove("Arial", Ogre::RGN_DEFAULT);
    EXPECT_FALSE(manager->AddSkeleton(other));
    // A failed attempt must leave no record behind, or the skeleton would count as already
    // labelled.
    EXPECT_FALSE(manager->FindVisualization(other->getSkeleton()));
}

}  // namespace
