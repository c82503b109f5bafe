// The camera dialog's rules: the opening values, the ranges, the checks of
// Create/Apply (with the far-clip and duplicate-name refusals) and the
// camera manager written directly; the bone list's sorting, selection and keys.

#include <gtest/gtest.h>

#include "DialogsTesting.h"
#include "ui/dialogs/MvBoneListModel.h"
#include "ui/dialogs/MvCameraDialogModel.h"

namespace MvTesting {
namespace {

using Mien::MvCameraDialogModel;
using Mien::MvCameraFields;

// Drives the camera dialog's model and the bone list's model without a window. The camera tests
// take a set of fields from GetInitialFields, change a few and pass them to Clamped, Check or
// Commit, then read the outcome from the messages or from the camera manager. Commit is the one
// that changes the manager, which every test here shares through MvCameraManager::Get(), so the
// fixture empties it after each test. The bone list tests never touch the manager; they send keys,
// clicks and sort changes to a list of their own and read back its rows and selection.
class CameraDialog : public DialogsFixture
{
protected:
    void TearDown() override
    {
        // The manager is reached through a static Get(), so cameras left in it would still count
        // in the next test, and CreateAddsToTheManagerAndRefusesATakenName expects exactly one.
        Mien::MvCameraManager::Get().ClearCameras();
        DialogsFixture::TearDown();
    }
    // Builds a complete camera whose values differ from the dialog's defaults (field of view 60
    // against 45), so a test can tell an edited camera from a new one. With a null bone neither
    // the attachment flag nor the bone name is set.
    static Mien::MvCamera Camera(const char* name, const char* bone = nullptr)
    {
        Mien::MvCamera camera;
        camera.SetName(Mien::MvName(name));
        camera.SetFov(60.0f);
        camera.SetNearClip(1.0f);
        camera.SetFarClip(900.0f);
        if (bone)
        {
            camera.SetAttachedToBone(true);
            camera.SetBoneName(Mien::MvName(bone));
        }
        return camera;
    }
};

TEST_F(CameraDialog, OpensWithDefaultsOrTheEditedCamera)
{
    // The near clip of a new camera follows this console variable, so it has to be set before the
    // model is asked for its opening fields.
    ASSERT_EQ(Run("set -name \"ogre_default_near_clip_distance\" -value \"2.5\""), Mien::MvCommandResult::Success);
    const MvCameraFields created = MvCameraDialogModel(nullptr).GetInitialFields();
    EXPECT_EQ(created.name, "NewCamera");
    EXPECT_EQ(created.fov, 45.0);
    EXPECT_DOUBLE_EQ(created.nearClip, 2.5);
    EXPECT_DOUBLE_EQ(created.farClip, 10000.0);
    EXPECT_FALSE(created.attachToBone || created.fixedAspect);

    const Mien::MvCamera edited = Camera("Close-up", "head");
    const MvCameraFields fields = MvCameraDialogModel(&edited).GetInitialFields();
    EXPECT_EQ(fields.name, "Close-up");
    EXPECT_EQ(fields.fov, 60.0);
    EXPECT_TRUE(fields.attachToBone);
    EXPECT_EQ(fields.bone, "head");
}

TEST_F(CameraDialog, NumbersStayInTheirRanges)
{
    struct Case
    {
        double fov, nearClip, farClip;
        double fovAfter, nearAfter, farAfter;
    };
    // Each row gives three inputs, then the three expected results. The first row is below every
    // range: 0.2 becomes 1, 0.0 becomes 0.01, and -5 becomes 0, because a far clip of zero is
    // allowed. The second shows the field of view rounded to a whole number, 44.6 to 45, while the
    // clips pass unchanged. The third exceeds the upper ends, 179 for the field of view and 500000
    // for both clips.
    for (const Case& c : std::vector<Case>{{0.2, 0.0, -5.0, 1.0, 0.01, 0.0},
                                          {44.6, 3.0, 7.0, 45.0, 3.0, 7.0},
                                          {200.0, 900000.0, 900000.0, 179.0, 500000.0, 500000.0}})
    {
        MvCameraFields fields;
        fields.fov = c.fov;
        fields.nearClip = c.nearClip;
        fields.farClip = c.farClip;
        const MvCameraFields clamped = MvCameraDialogModel::Clamped(fields);
        EXPECT_EQ(clamped.fov, c.fovAfter);
        EXPECT_DOUBLE_EQ(clamped.nearClip, c.nearAfter);
        EXPECT_DOUBLE_EQ(clamped.farClip, c.farAfter);
    }
}

TEST_F(CameraDialog, CreateChecksEveryRuleAndShowsEachMessage)
{
    MvCameraDialogModel model(nullptr);
    struct Case
    {
        std::string name;
        bool attach;
        std::string bone;
        double nearClip, farClip;
        Lines messages;
    };
    const std::string name = MvCameraDialogModel::kNameMessage;
    const std::string bone = MvCameraDialogModel::kBoneMessage;
    const std::string far = MvCameraDialogModel::kFarClipMessage;
    // The expected list is compared whole, so order matters: the name message comes before the
    // bone message. The name is refused when it is empty, "<Default>" or still the proposed
    // "NewCamera". A bone is required only when attaching is on. The far clip must be greater than
    // the near clip, so 5.0 against 5.0 is refused, yet a far clip of 0.0 passes with a near clip
    // of 5.0.
    for (const Case& c : std::vector<Case>{{"NewCamera", false, "", 0.5, 100, {name}},
                                          {"NewCamera", true, "", 0.5, 100, {name, bone}},
                                          {"<Default>", false, "", 0.5, 100, {name}},
                                          {"", true, "Jaw", 0.5, 100, {name}},
                                          {"Side", true, "", 0.5, 100, {bone}},
                                          {"Side", false, "", 5.0, 5.0, {far}},
                                          {"Side", false, "", 5.0, 4.0, {far}},
                                          {"Side", false, "", 5.0, 0.0, {}},
                                          {"Side", true, "Jaw", 0.5, 100, {}}})
    {
        MvCameraFields fields;
        fields.name = c.name;
        fields.attachToBone = c.attach;
        fields.bone = c.bone;
        fields.nearClip = c.nearClip;
        fields.farClip = c.farClip;
        EXPECT_EQ(model.Check(fields), c.messages) << c.name;
    }
}

TEST_F(CameraDialog, CreateAddsToTheManagerAndRefusesATakenName)
{
    Mien::MvCameraManager& cameras = Mien::MvCameraManager::Get();
    MvCameraDialogModel model(nullptr);
    MvCameraFields fields = model.GetInitialFields();
    fields.name = "Side";
    fields.attachToBone = true;
    fields.bone = "Jaw";
    std::vector<std::string> messages;
    // ASSERT rather than EXPECT, because the lines below index camera 0, which exists only if this
    // call succeeded.
    ASSERT_TRUE(model.Commit(fields, nullptr, messages));
    ASSERT_EQ(cameras.GetNumCameras(), 1u);
    EXPECT_STREQ(cameras.GetCamera(0)->GetBoneName().GetAsCstr(), "Jaw");
    EXPECT_STREQ(model.GetCamera().GetNameAsCstr(), "Side");

    // A second model in create mode gets the same fields, so the name "Side" is now taken. The
    // refusal must leave the count at one.
    MvCameraDialogModel again(nullptr);
    EXPECT_FALSE(again.Commit(fields, nullptr, messages));
    EXPECT_EQ(messages, (Lines{MvCameraDialogModel::kDuplicateMessage}));
    EXPECT_EQ(cameras.GetNumCameras(), 1u);
}

TEST_F(CameraDialog, EditModifiesAndRefusesAnotherCamerasName)
{
    Mien::MvCameraManager& cameras = Mien::MvCameraManager::Get();
    ASSERT_TRUE(cameras.AddCamera(Camera("Front"), nullptr, true));
    ASSERT_TRUE(cameras.AddCamera(Camera("Side"), nullptr, true));
    // This is a separate camera that shares only its name with the one in the manager, so the edit
    // has to find its target by name.
    const Mien::MvCamera edited = Camera("Side");
    MvCameraDialogModel model(&edited);
    MvCameraFields fields = model.GetInitialFields();
    std::vector<std::string> messages;
    fields.name = "Front";
    EXPECT_FALSE(model.Commit(fields, nullptr, messages));
    EXPECT_EQ(messages, (Lines{MvCameraDialogModel::kDuplicateMessage}));
    // Its own name is fine; so is a new one.
    fields.name = "Side";
    fields.fov = 30.0;
    EXPECT_TRUE(model.Commit(fields, nullptr, messages));
    // The dialog holds the field of view as a double and the camera as a float; 30 is exact in
    // both, so plain equality works.
    EXPECT_EQ(cameras.FindCamera(Mien::MvName("Side")).GetFov(), 30.0f);
    // The same model commits again after a successful edit, this time under a new name, and the
    // camera must then be found under that name.
    fields.name = "Profile";
    EXPECT_TRUE(model.Commit(fields, nullptr, messages));
    EXPECT_STREQ(cameras.FindCamera(Mien::MvName("Profile")).GetNameAsCstr(), "Profile");
}

TEST_F(CameraDialog, BoneListSortsIgnoringCaseAndKeepsTheSelection)
{
    Mien::MvBoneListModel list;
    list.SetBones({"Root", "head", "Bone_c", "bone_B", "Jaw"});
    list.SetSelection(list.FindString("Jaw"));
    // One row for each press of the sort button: ascending, descending, then back to the order
    // given to SetBones. Ignoring case puts "bone_B" before "Bone_c"; a plain byte comparison
    // would put the capital first.
    const std::vector<Lines> orders = {{"bone_B", "Bone_c", "head", "Jaw", "Root"},
                                       {"Root", "Jaw", "head", "Bone_c", "bone_B"},
                                       {"Root", "head", "Bone_c", "bone_B", "Jaw"}};
    for (const Lines& order : orders)
    {
        list.CycleSortMode();
        Lines shown;
        for (int32_t i = 0; i < list.GetCount(); ++i)
            shown.push_back(list.GetString(i));
        EXPECT_EQ(shown, order);
        // The selection follows the bone and not the row: "Jaw" moves from row 4 to 3, then 1,
        // then 4 again.
        EXPECT_EQ(list.GetSelectedBone(), "Jaw");
    }
    // Unlike the sorting, the lookup is case-sensitive.
    EXPECT_EQ(list.FindString("jaw"), -1);
    // Disabling drops the selection for good; enabling the list again doesn't bring it back.
    list.Enable(false);
    EXPECT_EQ(list.GetSelection(), -1);
    list.Enable(true);
    EXPECT_EQ(list.GetSelection(), -1);
}

TEST_F(CameraDialog, BoneListKeysAndClicks)
{
    using Mien::MvBoneListKey;
    Mien::MvBoneListModel list;
    list.SetBones({"a", "b", "c", "d"});
    struct Case
    {
        MvBoneListKey key;
        int32_t firstVisible;
        int32_t hot;
        bool changed;
    };
    // The rows run in order on one list, so each starts where the last ended: 1, 3, 3, 0, 0, 2, 2.
    // The result is true only if the key moved the selection, so Down on the last row, Up on the
    // first and Left return false. PageDown with a first visible row of 2 lands on row 2.
    for (const Case& c : std::vector<Case>{{MvBoneListKey::Down, 0, 1, true},
                                          {MvBoneListKey::End, 0, 3, true},
                                          {MvBoneListKey::Down, 0, 3, false},
                                          {MvBoneListKey::Home, 0, 0, true},
                                          {MvBoneListKey::Up, 0, 0, false},
                                          {MvBoneListKey::PageDown, 2, 2, true},
                                          {MvBoneListKey::Left, 0, 2, false}})
    {
        EXPECT_EQ(list.Key(c.key, c.firstVisible), c.changed);
        EXPECT_EQ(list.GetHotRow(), c.hot);
        EXPECT_EQ(list.GetSelection(), c.hot);
    }
    // Rows are 18 units high: 41 / 18 gives row 2, while 72 / 18 gives row 4, one past the last of
    // the four bones, so it hits nothing.
    EXPECT_EQ(list.HitTest(18 * 2 + 5), 2);
    EXPECT_EQ(list.HitTest(18 * 4), -1);
    // 162 / 18 is row 9, which doesn't exist, so the click clears the selection instead of leaving
    // it. A click at 20 then selects row 1.
    list.LeftDown(18 * 9);
    EXPECT_EQ(list.GetSelection(), -1);
    list.LeftDown(20);
    EXPECT_EQ(list.GetSelection(), 1);

    Mien::MvBoneListModel empty;
    empty.SetBones({});
    EXPECT_FALSE(empty.Key(MvBoneListKey::Down, 0));
    EXPECT_EQ(empty.GetSelection(), -1);
}

}  // namespace
}  // namespace MvTesting
