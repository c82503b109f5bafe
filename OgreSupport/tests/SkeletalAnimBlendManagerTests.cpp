/*
 * Checks how a blend manager mixes the bones animation, a preview animation, scheduled tree
 * animations and a rest animation on one Ogre entity. The first fixture gives the manager a real
 * skeleton but fake animation states, so the tests can read weights, masks and times and can force
 * failures. The second uses the entity's own states and reads the position the head bone ends up
 * with. A frame runs in a fixed order: studio time, BeginFrame, bone transforms and weights,
 * Update, EndFrame. Warnings are part of the contract, so many tests compare the logged lines as
 * well as the return values.
 */
#include "OgreSupport/Inc/MvOgreMovaraBoneController.h"
#include "OgreSupport/Inc/MvOgreSkeletalAnimBlendManager.h"
#include "OgreSupport/tests/DriversTesting.h"
#include "OgreSupport/tests/FakeAnimationStates.h"
#include "runtime/actor/MvActor.h"

namespace MvTesting {
namespace {

using V = std::vector<std::string>;
using Def = MvSkeletalAnimationEventDefinition;
using Manager = MvOgreSkeletalAnimBlendManager;

// The order of the names matters: a name's place in this list is the controller index that the
// transform and weight setters take.
MvArray<MvName> BoneNames(std::initializer_list<const char*> names)
{
    MvArray<MvName> out;
    for (const char* name : names)
        out.PushBack(MvName(name));
    return out;
}

// The engine's skeleton with the manager's states on a fake.
class BlendManagerTests : public DriversFixture
{
protected:
    void SetUp() override
    {
        // The base fixture has to come first, because the entity is made after it and the manager
        // is built on that entity.
        DriversFixture::SetUp();
        entity = MakeSkeletalEntity("blended", {{"nod", {1.5f, 1}}, {"shrug", {1, 2}}});
        states = &fake;
        // The fake must hold the names the manager looks for, with their lengths in seconds.
        // "still" is added here but is not among the animations asked for with the entity. Its
        // length of 0 serves the edge cases of playing.
        for (auto [name, length] : std::initializer_list<std::pair<const char*, float>>{
                 {"_movara_bones_", 1}, {"_movara_rest_anim_", 1}, {"nod", 1.5f}, {"shrug", 1}, {"still", 0}})
            states->Add(name, length);
        // The list names a bone the skeleton does not have, between two that it has, so that tests
        // can tell list indexes from bone handles.
        manager = std::make_unique<Manager>(entity, BoneNames({"head", "missing", "jaw"}), missing, &fake);
        // Building the manager logs a warning for the bone named "missing". It is cleared here so
        // that tests can compare Lines() with exact lists.
        view.messages.clear();
    }
    void TearDown() override
    {
        // The manager is destroyed while the entity and the fake states still exist, since its
        // destructor stops the preview and takes the masks off the states.
        manager.reset();
        DriversFixture::TearDown();
    }

    FakeAnimationState& State(const char* name) { return states->State(name); }
    // Runs one whole frame at time t with the same weight on the listed bones. With the default
    // weight of 1 in the default mode, the other states are masked off on those bones, but their
    // own weights can still be read.
    void Frame(float t, float boneWeight = 1.0f)
    {
        manager->SetCurrentStudioTime(t);
        manager->BeginFrame();
        // Four indexes for a list of three: index 1 has no controller and index 3 is past the end,
        // so each frame also passes through the two ignored cases.
        for (uint32_t i = 0; i < 4; ++i)
            manager->SetMovaraTransformWeight(i, boneWeight);
        manager->Update();
        manager->EndFrame();
    }

    Ogre::Entity* entity = nullptr;
    FakeAnimationStateSet fake;
    FakeAnimationStateSet* states = nullptr;
    bool missing = false;
    std::unique_ptr<Manager> manager;
};

TEST_F(BlendManagerTests, ConstructionDrivesTheListedBonesAndMasksEveryState)
{
    EXPECT_TRUE(missing);
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    // The cumulative mode lets Ogre add up the weighted animations without scaling them down, so
    // the manager itself has to keep the weights in balance.
    EXPECT_EQ(skeleton->getBlendMode(), Ogre::ANIMBLEND_CUMULATIVE);
    ASSERT_TRUE(skeleton->hasAnimation("_movara_bones_"));
    Ogre::Animation* bones = skeleton->getAnimation("_movara_bones_");
    EXPECT_EQ(bones->getLength(), 1.0f);
    // Only "head" (handle 1) and "jaw" (handle 2) get a track. The bone with handle 0 is not in
    // the list and stays out.
    EXPECT_EQ(bones->getNumNodeTracks(), 2u);
    EXPECT_TRUE(bones->hasNodeTrack(1));
    EXPECT_TRUE(bones->hasNodeTrack(2));

    ASSERT_EQ(manager->GetNumControllers(), 3u);
    EXPECT_EQ(manager->GetController(0)->GetBoneHandle(), 1u);
    // A bone that was not found keeps its slot as a null controller, so the entries after it do
    // not shift: "jaw" stays at index 2. Callers must check for null.
    EXPECT_EQ(manager->GetController(1), nullptr);
    EXPECT_EQ(manager->GetController(2)->GetBoneHandle(), 2u);
    EXPECT_EQ(manager->GetBoneCount(), 3u);
    EXPECT_EQ(states->refreshes, 1);
    for (const auto& state : states->states)
    {
        SCOPED_TRACE(state->name);
        EXPECT_EQ(state->mask, std::vector<float>(3, 1.0f));
        // Searching backwards from position 0 can match only at the very start, so this tests for
        // the prefix. The two states with it are enabled at once, while the others wait until
        // something plays them.
        const bool own = state->name.rfind("_movara_", 0) == 0;
        EXPECT_EQ(state->enabled, own);
    }
    EXPECT_EQ(manager->GetBonesState(), &State("_movara_bones_"));
    EXPECT_EQ(manager->GetRestState(), &State("_movara_rest_anim_"));

    // A second manager makes the bones animation anew, with its own bones.
    manager.reset();
    EXPECT_FALSE(State("nod").hasMask);
    bool none = false;
    // Without a fourth argument the manager works on the entity's own states instead of the fake.
    Manager again(entity, BoneNames({"jaw"}), none);
    EXPECT_FALSE(none);
    // One track instead of two shows that the old animation was replaced and not added to.
    EXPECT_EQ(skeleton->getAnimation("_movara_bones_")->getNumNodeTracks(), 1u);
}

TEST_F(BlendManagerTests, AMissingBoneIsWarnedAboutAtConstruction)
{
    manager.reset();
    view.messages.clear();
    bool flag = false;
    // This set holds no states at all. The exact comparison below shows that their absence is not
    // warned about during construction, only the missing bone is.
    FakeAnimationStateSet other;
    Manager made(entity, BoneNames({"head", "tail"}), flag, &other);
    EXPECT_TRUE(flag);
    EXPECT_EQ(Lines(), (V{"Movara rest pose bone \"tail\" does not exist in the render asset!"}));
}

TEST_F(BlendManagerTests, SelectingThePreviewKeepsOrResetsItsSettings)
{
    // The steps build on each other, since each starts from the preview the one before left. The
    // first step only selects "nod" and stores settings, so the expected values are compared from
    // the second step on.
    struct Step
    {
        const char* name;  // null: no name at all
        bool answer;
        const char* preview;  // expected afterwards, "" for none
        float start;
        std::string message;
    };
    const Step steps[] = {
        {"nod", true, "nod", 0, ""},
        {"nod", true, "nod", 2, ""},  // the same again keeps the start set below
        {"_movara_rest_anim_", false, "nod", 2,
         "Preview animation \"_movara_rest_anim_\" does not exist in the render asset!"},
        {"wave", false, "nod", 2, "Preview animation \"wave\" does not exist in the render asset!"},
        {nullptr, false, "nod", 2, "previewAnimName was NULL!"},
        {"shrug", true, "shrug", 0, ""},
        {"", true, "", 0, ""},
    };
    bool first = true;
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name ? step.name : "null");
        view.messages.clear();
        EXPECT_EQ(manager->SetPreviewAnimation(step.name), step.answer);
        // These three settings are the ones later steps look for: start 2, blend-in 0.25 and
        // looping. They outlive the repeated selection and the three refused names, then go back
        // to 0, 0 and false when "shrug" is chosen.
        if (first)
        {
            ASSERT_TRUE(manager->SetPreviewAnimationStart(2));
            ASSERT_TRUE(manager->SetPreviewAnimationBlendIn(0.25f));
            ASSERT_TRUE(manager->SetPreviewAnimationLoop(true));
            first = false;
            continue;
        }
        // An empty message means that nothing at all may be logged, which also covers clearing the
        // preview with an empty name.
        EXPECT_EQ(Lines(), step.message.empty() ? V{} : V{step.message});
        Ogre::Animation* animation = manager->GetPreviewAnimation();
        EXPECT_EQ(animation ? animation->getName() : std::string(), step.preview);
        EXPECT_EQ(manager->GetPreviewAnimationStart(), step.start);
        // The blend-in and loop settings belong to the selected preview, so they are expected for
        // as long as "nod" is still the one selected.
        const bool kept = std::string(step.preview) == "nod";
        EXPECT_EQ(manager->GetPreviewAnimationBlendIn(), kept ? 0.25f : 0.0f);
        EXPECT_EQ(manager->GetPreviewAnimationLoop(), kept);
    }
    // The previews left behind are stopped.
    EXPECT_FALSE(State("nod").enabled);
    EXPECT_FALSE(State("nod").loop);
    EXPECT_EQ(State("nod").weight, 0.0f);
    EXPECT_EQ(manager->GetPreviewState(), nullptr);
}

TEST_F(BlendManagerTests, SettersNeedAPreviewAndClampTheBlends)
{
    // Set before a preview exists, to show below that selecting one leaves the blend mode alone.
    manager->SetBlendMode(Manager::kBlendNormal);
    EXPECT_FALSE(manager->SetPreviewAnimationStart(1));
    EXPECT_FALSE(manager->SetPreviewAnimationBlendIn(1));
    EXPECT_FALSE(manager->SetPreviewAnimationBlendOut(1));
    EXPECT_FALSE(manager->SetPreviewAnimationLoop(true));
    EXPECT_EQ(Lines(), (V{"Cannot set preview animation start time: no preview animation set!",
                          "Cannot set preview animation blend-in time: no preview animation set!",
                          "Cannot set preview animation blend-out time: no preview animation set!",
                          "Cannot set preview animation loop: no preview animation set!"}));
    EXPECT_EQ(manager->GetPreviewAnimationLength(), 0.0f);

    ASSERT_TRUE(manager->SetPreviewAnimation("nod"));  // 1.5 s
    EXPECT_EQ(manager->GetBlendMode(), Manager::kBlendNormal);
    EXPECT_EQ(manager->GetPreviewAnimationLength(), 1.5f);
    // One call of a blend setter: "in" chooses which of the two is tested, and otherBlend is the
    // value the opposite blend has by then. The warnings are listed in the order they are logged.
    struct Case
    {
        bool in;
        float value;
        float otherBlend;
        float stored;
        V warnings;
    };
    // The corrections run in sequence, each on the result of the one before: sign, then length,
    // then overlap with the other blend. In the first case 2 becomes 1.5, the length. The
    // blend-out of 0.5 starts at 1.5 - 0.5 = 1.0, so 1.5 becomes 1.0. In the second, 1.5 - 0.8
    // leaves 0.7 for the blend-out. In the fourth, -2 becomes 2 and then 1.5.
    const Case cases[] = {
        {true, 2, 0.5f, 1.0f,
         {"Preview animation blend-in time of 2.000000s is longer than preview animation length of 1.500000s, using "
          "1.500000s instead (clamped to length).",
          "Preview animation blend-in time of 1.500000s would cause the blend-in to end after the blend-out has "
          "started at 1.000000s, using 1.000000s instead (clamped to blend-out start time)."}},
        {false, 1, 0.8f, 0.7f,
         {"Preview animation blend-out time of 1.000000s would cause the blend-out to start at 0.500000s which is "
          "before the blend-in is finished at 0.800000s, using 0.700000s instead (clamped to length minus blend-in "
          "time)."}},
        {true, -0.25f, 0, 0.25f, {"Preview animation blend-in time of -0.250000s is negative, using 0.250000s instead."}},
        {false, -2, 0, 1.5f,
         {"Preview animation blend-out time of -2.000000s is negative, using 2.000000s instead.",
          "Preview animation blend-out time of 2.000000s is longer than preview animation length of 1.500000s, using "
          "1.500000s instead (clamped to length)."}},
        {true, 0.5f, 0.5f, 0.5f, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        // Both blends go back to zero first, since each setter clamps against the other one's
        // stored value. What the last case left would otherwise take part in this one.
        ASSERT_TRUE(manager->SetPreviewAnimationBlendIn(0));
        ASSERT_TRUE(manager->SetPreviewAnimationBlendOut(0));
        ASSERT_TRUE(c.in ? manager->SetPreviewAnimationBlendOut(c.otherBlend)
                         : manager->SetPreviewAnimationBlendIn(c.otherBlend));
        // Cleared after the preparation, so that only warnings from the tested call are compared.
        view.messages.clear();
        // A clamped value still counts as success. False is kept for a missing preview or an
        // engine failure.
        EXPECT_TRUE(c.in ? manager->SetPreviewAnimationBlendIn(c.value) : manager->SetPreviewAnimationBlendOut(c.value));
        EXPECT_FLOAT_EQ(c.in ? manager->GetPreviewAnimationBlendIn() : manager->GetPreviewAnimationBlendOut(),
                        c.stored);
        EXPECT_EQ(Lines(), c.warnings);
    }
    // The start is not clamped.
    EXPECT_TRUE(manager->SetPreviewAnimationStart(-7));
    EXPECT_EQ(manager->GetPreviewAnimationStart(), -7.0f);
}

TEST_F(BlendManagerTests, AnEngineFailureOfTheLoopSetterAnswersFalse)
{
    ASSERT_TRUE(manager->SetPreviewAnimation("nod"));
    // Makes the fake's loop setter fail. The manager has to turn that into a logged line and a
    // false answer instead of letting the failure out.
    State("nod").failLoop = true;
    EXPECT_FALSE(manager->SetPreviewAnimationLoop(true));
    EXPECT_EQ(CountLines("An error occurred in MvOgreSkeletalAnimBlendManager::SetPreviewAnimationLoop: "), 1u);
    // Selecting an animation whose loop fails still selects it, with a notice.
    State("shrug").failLoop = true;
    view.messages.clear();
    EXPECT_TRUE(manager->SetPreviewAnimation("shrug"));
    EXPECT_EQ(CountLines("An internal error has occurred while setting the preview animation!"), 1u);
    State("shrug").failLength = true;
    view.messages.clear();
    // A failed length query gives 0, the same answer as having no preview, so the log line is what
    // tells the two apart.
    EXPECT_EQ(manager->GetPreviewAnimationLength(), 0.0f);
    EXPECT_EQ(CountLines("An error occurred in MvOgreSkeletalAnimBlendManager::GetPreviewAnimationLength: "), 1u);
}

TEST_F(BlendManagerTests, ThePreviewPlaysFromItsStartLoopingOrOnce)
{
    // "active" says whether the preview plays at time t, and "local" is the time within the
    // animation that goes with it.
    struct Case
    {
        const char* what;
        const char* animation;
        float start;
        bool loop;
        float t;
        bool active;
        float local;
    };
    // Both ends count as playing: "shrug" lasts 1 s from 1, so t = 2 is still active and 2.01 is
    // not. Without looping the local time is held between 0 and the length. With looping it wraps:
    // 3.5 - 1 = 2.5 gives 0.5, and 0.5 - 1 = -0.5 also gives 0.5, though the preview is not active
    // yet. A length of 0 is shown for 1/24 s, about 0.042, so 1.05 is too late.
    const Case cases[] = {
        {"before the start", "shrug", 1, false, 0.5f, false, 0},
        {"at the start", "shrug", 1, false, 1, true, 0},
        {"at the end", "shrug", 1, false, 2, true, 1},
        {"after the end", "shrug", 1, false, 2.01f, false, 1},
        {"looping 2.5 s past the start", "shrug", 1, true, 3.5f, true, 0.5f},
        {"looping before the start", "shrug", 1, true, 0.5f, false, 0.5f},
        {"a length of 0 lasts one frame", "still", 1, false, 1 + 1.0f / 24, true, 0},
        {"a length of 0 after that frame", "still", 1, false, 1.05f, false, 0},
        {"a looping length of 0", "still", 1, true, 3, true, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Selecting the same name again would keep its settings, so the preview is cleared first
        // and each case starts from the defaults.
        ASSERT_TRUE(manager->SetPreviewAnimation(""));
        ASSERT_TRUE(manager->SetPreviewAnimation(c.animation));
        ASSERT_TRUE(manager->SetPreviewAnimationStart(c.start));
        ASSERT_TRUE(manager->SetPreviewAnimationLoop(c.loop));
        // The two queries answer from the studio time alone, before a frame has run. The Frame
        // call below then checks that the state is given the same result.
        manager->SetCurrentStudioTime(c.t);
        EXPECT_EQ(manager->IsPreviewAnimationActive(), c.active);
        EXPECT_FLOAT_EQ(manager->GetPreviewAnimationTime(), c.local);
        Frame(c.t);
        FakeAnimationState& state = State(c.animation);
        EXPECT_EQ(state.enabled, c.active);
        // The state's time is compared only while the preview is active, because Ogre does not
        // apply a disabled state.
        if (c.active)
        {
            EXPECT_FLOAT_EQ(state.time, c.local);
        }
    }
}

TEST_F(BlendManagerTests, ThePreviewBlendsInAndOutWithSmoothSteps)
{
    // The preview runs from 1 to 2.5. The blend-in covers 1 to 1.5 and the blend-out 2 to 2.5, so
    // 1.25 and 2.25 are the midpoints, where the weight is 0.5.
    struct Case
    {
        bool loop;
        float t;
        float weight;
    };
    // nod: 1.5 s from 1, blend-in 0.5 and blend-out 0.5.
    for (const Case& c : {Case{false, 1, 0}, Case{false, 1.25f, 0.5f}, Case{false, 1.5f, 1}, Case{false, 2, 1},
                          Case{false, 2.25f, 0.5f}, Case{false, 2.5f, 0}, Case{true, 1.25f, 0.5f},
                          Case{true, 2.75f, 1}, Case{true, 2.25f, 1}})
    {
        SCOPED_TRACE(std::to_string(c.t) + (c.loop ? " looping" : ""));
        ASSERT_TRUE(manager->SetPreviewAnimation(""));
        ASSERT_TRUE(manager->SetPreviewAnimation("nod"));
        ASSERT_TRUE(manager->SetPreviewAnimationStart(1));
        ASSERT_TRUE(manager->SetPreviewAnimationBlendIn(0.5f));
        ASSERT_TRUE(manager->SetPreviewAnimationBlendOut(0.5f));
        // A looping preview blends in once and does not blend out. At 2.25 the weight stays 1, and
        // at 2.75, which is 0.25 s into the second round, the blend-in is not repeated.
        ASSERT_TRUE(manager->SetPreviewAnimationLoop(c.loop));
        Frame(c.t);
        EXPECT_NEAR(State("nod").weight, c.weight, 1e-6f);
    }
}

TEST_F(BlendManagerTests, TheTreeOverThePreviewOverTheRestAnimation)
{
    // Nothing plays: the rest animation shows.
    Frame(0);
    EXPECT_EQ(State("_movara_rest_anim_").weight, 1.0f);

    // A preview takes over from the rest animation.
    ASSERT_TRUE(manager->SetPreviewAnimation("nod"));
    // Looping keeps the 1.5 s preview playing at 3.5, so the weight of 0 expected there comes from
    // the tree and not from the preview having ended.
    ASSERT_TRUE(manager->SetPreviewAnimationLoop(true));
    Frame(0.5f);
    EXPECT_EQ(State("nod").weight, 1.0f);
    EXPECT_EQ(State("_movara_rest_anim_").weight, 0.0f);

    // A tree entry at half strength leaves the preview half.
    ASSERT_TRUE(manager->AddAnimToSkeletalAnimationTree(Def(MvString("shrug"), 1, 0, 0, 1, 0.5f)));
    // "shrug" was added with start 1 and strength 0.5, so it plays at 1.5. The preview gets the
    // remaining 1 - 0.5, and as the two add up to 1, nothing is left for the rest animation.
    Frame(1.5f);
    EXPECT_EQ(State("shrug").weight, 0.5f);
    EXPECT_EQ(State("nod").weight, 0.5f);
    EXPECT_EQ(State("_movara_rest_anim_").weight, 0.0f);

    // At full strength the preview is silenced for the frame.
    ASSERT_TRUE(manager->AddAnimToSkeletalAnimationTree(Def(MvString("nod"), 3, 0, 0, 1, 1)));
    Frame(3.5f);
    // The preview and the tree entry use the same state here. The preview's share is 1 - 1 = 0,
    // and that is the weight the state ends the frame with.
    EXPECT_EQ(State("nod").weight, 0.0f);

    // Without the preview the tree entry still keeps the rest animation off.
    ASSERT_TRUE(manager->SetPreviewAnimation(""));
    Frame(3.5f);
    EXPECT_EQ(State("nod").weight, 1.0f);
    EXPECT_EQ(State("_movara_rest_anim_").weight, 0.0f);
    // By now both tree entries are over, "shrug" at 2 and "nod" at 4.5, so the rest animation
    // returns at full weight.
    Frame(10);
    EXPECT_EQ(State("_movara_rest_anim_").weight, 1.0f);
}

TEST_F(BlendManagerTests, BoneWeightsMaskTheOtherStatesByBlendMode)
{
    ASSERT_TRUE(manager->SetPreviewAnimation("nod"));
    // At strength 1 this entry brings the weights of the preview and the rest animation to 0.
    // Their masks are still expected to follow the bone weight, so masks do not depend on weights.
    ASSERT_TRUE(manager->AddAnimToSkeletalAnimationTree(Def(MvString("shrug"), 0, 0, 0, 1, 1)));
    struct Case
    {
        int32_t mode;
        float weight;
        float others;
    };
    // In the kBlendMovara mode the other states get 1 minus the bone's weight, so 0.25 leaves
    // 0.75. In kBlendNormal they keep 1. Since the second case follows one that masked them, it
    // also shows that a mask does not carry over into the next frame.
    for (const Case& c : {Case{Manager::kBlendMovara, 0.25f, 0.75f}, Case{Manager::kBlendNormal, 0.25f, 1.0f},
                          Case{Manager::kBlendMovara, 1.0f, 0.0f}})
    {
        SCOPED_TRACE(c.mode);
        manager->SetBlendMode(c.mode);
        // The frame is written out because Frame() would give the same weight to each index. "jaw"
        // gets none here, and its mask entry stays 1 in all the states.
        manager->SetCurrentStudioTime(0.5f);
        manager->BeginFrame();
        manager->SetMovaraTransformWeight(0, c.weight);  // head, handle 1
        manager->SetMovaraTransformWeight(1, 0.5f);      // missing: ignored
        manager->SetMovaraTransformWeight(3, 0.5f);      // past the list: ignored
        manager->Update();
        manager->EndFrame();
        // Masks are indexed by bone handle and not by list index: "head" is entry 0 of the list
        // but handle 1 in the mask.
        EXPECT_EQ(State("_movara_bones_").mask, (std::vector<float>{1, c.weight, 1}));
        for (const char* other : {"nod", "shrug", "_movara_rest_anim_"})
            EXPECT_EQ(State(other).mask, (std::vector<float>{1, c.others, 1})) << other;
        // An entry that is not playing keeps its mask.
        EXPECT_EQ(State("still").mask, (std::vector<float>{1, 1, 1}));
    }

    const MvTransform moved(MvVec3(1, 2, 3), MvQuat(0, 1, 0, 0), MvVec3(1, 1, 1));
    // Index 2 has a controller and stores the transform. Index 1 has a null controller and 99 is
    // past the list, so both calls must be ignored, and "head" keeps its default transform.
    manager->SetMovaraTransform(2, moved);
    manager->SetMovaraTransform(1, moved);
    manager->SetMovaraTransform(99, moved);
    EXPECT_EQ(manager->GetController(2)->GetTransform(), moved);
    EXPECT_EQ(manager->GetController(0)->GetTransform(), MvTransform());
}

TEST_F(BlendManagerTests, StudioTimeNudgesTheOwnStatesAndTheTreeForwardsKeepOrder)
{
    manager->SetCurrentStudioTime(4);
    manager->SetCurrentStudioTime(5);
    EXPECT_EQ(manager->GetCurrentStudioTime(), 5.0f);
    // Setting the time is enough to move the manager's own two states, as no frame has run here.
    // An ordinary state such as "nod" is left alone.
    EXPECT_FLOAT_EQ(State("_movara_bones_").added, 0.2f);
    EXPECT_FLOAT_EQ(State("_movara_rest_anim_").added, 0.2f);
    EXPECT_EQ(State("nod").added, 0.0f);

    MvArray<MvRenderAssetAnimationInfo> info;
    // The array starts with a dummy entry to show that the call replaces the contents. Three
    // entries come back out of five states because the manager's own two are left out.
    info.PushBack(MvRenderAssetAnimationInfo());
    manager->GetAnimationInfo(info);
    ASSERT_EQ(info.Length(), 3u);
    V names;
    for (const MvRenderAssetAnimationInfo& one : info)
        names.push_back(std::string(one.name.GetData()) + ":" + std::to_string(one.length));
    EXPECT_EQ(names, (V{"nod:1.500000", "shrug:1.000000", "still:0.000000"}));

    // Added in the order 2, 1, 2 by start time. The tree sorts by start and keeps equal starts in
    // the order they were added, which gives "still", "shrug", "nod".
    for (const Def& d : {Def(MvString("shrug"), 2, 0, 0, 1, 1), Def(MvString("still"), 1, 0, 0, 1, 1),
                         Def(MvString("nod"), 2, 0, 0, 1, 1)})
        ASSERT_TRUE(manager->AddAnimToSkeletalAnimationTree(d));
    MvArray<Def> out;
    out.PushBack(Def());
    manager->GetSkeletalAnimationTreeAnimsContainingTime(2.5f, out);
    // At 2.5 "shrug" (2 to 3) and "nod" (2 to 3.5) are playing, while "still" began at 1 with no
    // length and is over.
    EXPECT_EQ(out.Length(), 2u);
    // The end of the range counts: "still" starts exactly at 1 and is found.
    manager->GetSkeletalAnimationTreeAnimsInTimeRange(0, 1, out);
    ASSERT_EQ(out.Length(), 1u);
    EXPECT_TRUE(out[0].GetAnimName() == "still");
    manager->RebuildSkeletalAnimationTree();
    manager->GetSkeletalAnimationTreeAnims(out);
    ASSERT_EQ(out.Length(), 3u);
    EXPECT_TRUE(out[0].GetAnimName() == "still");
    EXPECT_TRUE(out[1].GetAnimName() == "shrug");
    EXPECT_TRUE(out[2].GetAnimName() == "nod");
    // The entry is found by equal values, since this definition is a new object and not the one
    // that was added.
    EXPECT_TRUE(manager->RemoveAnimFromSkeletalAnimationTree(Def(MvString("nod"), 2, 0, 0, 1, 1)));
    manager->ClearSkeletalAnimationTree();
    manager->GetSkeletalAnimationTreeAnims(out);
    EXPECT_EQ(out.Length(), 0u);
}

TEST_F(BlendManagerTests, DestructionStopsThePreviewAndDropsTheMasks)
{
    ASSERT_TRUE(manager->SetPreviewAnimation("shrug"));
    Frame(0.5f);
    EXPECT_TRUE(State("shrug").enabled);
    // With a tree entry playing besides the preview, destruction has to stop states from both
    // sources.
    ASSERT_TRUE(manager->AddAnimToSkeletalAnimationTree(Def(MvString("nod"), 0, 0, 0, 1, 1)));
    Frame(0.5f);
    EXPECT_TRUE(State("nod").enabled);
    manager.reset();
    EXPECT_TRUE(Lines().empty());
    // The fake outlives the manager, so its states can still be read here. The masks must be gone
    // from the manager's own states too.
    for (const auto& state : states->states)
        EXPECT_FALSE(state->hasMask) << state->name;
    EXPECT_FALSE(State("shrug").enabled);
    EXPECT_EQ(State("shrug").weight, 0.0f);
    EXPECT_FALSE(State("nod").enabled);
}

// The engine's own states: what the skeleton shows after the engine applies them.
class BlendManagerEngineTests : public DriversFixture
{
protected:
    // Does by hand what the engine does when it renders: the skeleton goes back to its binding
    // pose and then the enabled states are applied. The position returned is relative to the
    // parent bone.
    Ogre::Vector3 HeadAfterApplying(Ogre::Entity* entity)
    {
        Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
        skeleton->setAnimationState(*entity->getAllAnimationStates());
        return skeleton->getBone("head")->getPosition();
    }
};

TEST_F(BlendManagerEngineTests, FaceGraphBonesRestAnimationAndPreviewMoveTheSkeleton)
{
    // Each pair holds the length and how far the animation moves the head along x. The head rests
    // at (0, 1, 0), so the rest animation takes it to (5, 1, 0) and "nod" to (-3, 1, 0).
    Ogre::Entity* entity = MakeSkeletalEntity("engine", {{"_movara_rest_anim_", {1, 5}}, {"nod", {1, -3}}});
    bool missing = false;
    Manager manager(entity, BoneNames({"head", "jaw"}), missing);
    EXPECT_FALSE(missing);
    MvArray<MvRenderAssetAnimationInfo> info;
    manager.GetAnimationInfo(info);
    ASSERT_EQ(info.Length(), 1u);
    EXPECT_TRUE(info[0].name == "nod");

    // The position is where the bone should end up, not an offset: at weight 1 the head lands at y
    // = 2 and not at 1 + 2.
    const MvTransform evaluated(MvVec3(0, 2, 0), MvQuat(-1, 0, 0, 0), MvVec3(1, 1, 1));
    // Runs a frame and returns the resulting head position. The second call in each expectation
    // below only builds the failure message, and GoogleTest runs it only when the check fails.
    auto frame = [&](float t, float weight) {
        manager.SetCurrentStudioTime(t);
        manager.BeginFrame();
        manager.SetMovaraTransform(0, evaluated);
        manager.SetMovaraTransformWeight(0, weight);
        manager.Update();
        manager.EndFrame();
        return HeadAfterApplying(entity);
    };
    // Weight 1: the face graph alone (the rest animation is masked off).
    EXPECT_TRUE(frame(0, 1).positionEquals({0, 2, 0}, 1e-5f)) << frame(0, 1);
    // Weight 0: the rest animation alone.
    EXPECT_TRUE(frame(0, 0).positionEquals({5, 1, 0}, 1e-5f)) << frame(0, 0);
    // Halfway: half of each.
    EXPECT_TRUE(frame(0, 0.5f).positionEquals({2.5f, 1.5f, 0}, 1e-5f)) << frame(0, 0.5f);
    // A preview replaces the rest animation.
    ASSERT_TRUE(manager.SetPreviewAnimation("nod"));
    EXPECT_TRUE(frame(0.5f, 0).positionEquals({-3, 1, 0}, 1e-5f)) << frame(0.5f, 0);
    // "normal" mode: the preview is not masked by the face graph's weight.
    manager.SetBlendMode(Manager::kBlendNormal);
    // Both parts now act in full: the preview moves x by -3 and the bones animation moves y from 1
    // to 2.
    EXPECT_TRUE(frame(0.5f, 1).positionEquals({-3, 2, 0}, 1e-5f)) << frame(0.5f, 1);
}

TEST_F(BlendManagerEngineTests, AnAssetWithoutASkeletonHasNoControllersAndFramesDoNothing)
{
    Ogre::MeshPtr mesh = MakeMesh("rigid.mesh", 0, {{"smile", 0}});
    mesh->createAnimation("wobble", 2.0f);
    Ogre::Entity* entity = scene->createEntity(mesh);
    bool missing = false;
    Manager manager(entity, BoneNames({"head"}), missing);
    // Without a skeleton the names are not looked up, so the bone is not reported as missing and
    // no controller slot is made for it.
    EXPECT_FALSE(missing);
    EXPECT_EQ(manager.GetNumControllers(), 0u);
    EXPECT_EQ(manager.GetBonesState(), nullptr);
    manager.SetCurrentStudioTime(1);
    manager.BeginFrame();
    // Index 0 is already past the end of the empty controller list, so this and the weight call
    // must do nothing.
    manager.SetMovaraTransform(0, MvTransform());
    manager.SetMovaraTransformWeight(0, 1);
    manager.Update();
    manager.EndFrame();
    MvArray<MvRenderAssetAnimationInfo> info;
    manager.GetAnimationInfo(info);
    ASSERT_EQ(info.Length(), 1u);
    EXPECT_TRUE(info[0].name == "wobble");
    EXPECT_FLOAT_EQ(info[0].length, 2.0f);
    EXPECT_TRUE(manager.AddAnimToSkeletalAnimationTree(Def(MvString("wobble"), 0, 0, 0, 1, 1)));
    // The whole run has to stay silent, from construction to scheduling an animation on an asset
    // without bones.
    EXPECT_TRUE(Lines().empty());

    // No entity at all.
    Manager empty(nullptr, BoneNames({"head"}), missing);
    // The array still holds "wobble" from the call above and must come back empty.
    empty.GetAnimationInfo(info);
    EXPECT_EQ(info.Length(), 0u);
    EXPECT_FALSE(empty.SetPreviewAnimation("wobble"));
}

TEST_F(BlendManagerEngineTests, ASkeletonWithoutBonesGivesNoEntitySoTheManagerHasNone)
{
    // The engine refuses to make an entity of a mesh whose skeleton has no
    // bones (and leaks doing so), so the loader has no entity to give.
    bool missing = false;
    Manager manager(nullptr, BoneNames({"head"}), missing);
    EXPECT_FALSE(missing);
    EXPECT_EQ(manager.GetBoneCount(), 0u);
    EXPECT_EQ(manager.GetNumControllers(), 0u);
    manager.SetMovaraTransformWeight(0, 1);
    manager.BeginFrame();
    manager.Update();
    manager.EndFrame();
    EXPECT_TRUE(Lines().empty());
}

TEST_F(BlendManagerEngineTests, ANewMasterBoneListRemakesTheManagerKeepingTreeAndPreview)
{
    Ogre::Entity* entity = MakeSkeletalEntity("remade", {{"nod", {2, 1}}, {"shrug", {1, 2}}});
    MvActor actor;
    actor.GetMasterBoneList().AddRefBone(MvBone(MvName("jaw"), MvTransform()));
    EXPECT_EQ(MvOgreSkeletalAnimBlendManager::MasterBoneNames(nullptr).Length(), 0u);
    MvOgreOwned<Manager> manager = MvOgreNone<Manager>();
    // Fills the empty owner. The bones come from the actor's master bone list, which holds only
    // "jaw" at this point.
    EXPECT_FALSE(MvMakeSkeletalAnimBlendManager(manager, entity, &actor));
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->GetNumControllers(), 1u);
    EXPECT_EQ(manager->GetController(0)->GetBoneHandle(), 2u);
    ASSERT_TRUE(manager->AddAnimToSkeletalAnimationTree(Def(MvString("shrug"), 4, 0, 0, 1, 1)));
    manager->SetBlendMode(Manager::kBlendNormal);
    ASSERT_TRUE(manager->SetPreviewAnimation("nod"));
    ASSERT_TRUE(manager->SetPreviewAnimationStart(1));
    // The blend-out goes in first and the blend-in then fits exactly: "nod" lasts 2 s and 2 - 0.5
    // = 1.5. Neither value is clamped, so both can be compared unchanged after the remake.
    ASSERT_TRUE(manager->SetPreviewAnimationBlendOut(0.5f));
    ASSERT_TRUE(manager->SetPreviewAnimationBlendIn(1.5f));
    ASSERT_TRUE(manager->SetPreviewAnimationLoop(true));
    manager->SetCurrentStudioTime(2.5f);

    actor.GetMasterBoneList().AddRefBone(MvBone(MvName("head"), MvTransform()));
    actor.GetMasterBoneList().AddRefBone(MvBone(MvName("tail"), MvTransform()));
    // The owner is passed by reference and holds a new manager afterwards, so a pointer or
    // controller taken from the old one must not be used any more.
    MvRemakeSkeletalAnimBlendManager(manager, entity, &actor);
    ASSERT_EQ(manager->GetNumControllers(), 3u);
    // The controllers follow the order of the master bone list and not that of the handles: "jaw",
    // "head", then a null slot for "tail".
    EXPECT_EQ(manager->GetController(1)->GetBoneHandle(), 1u);
    EXPECT_EQ(manager->GetController(2), nullptr);
    EXPECT_EQ(entity->getSkeleton()->getAnimation("_movara_bones_")->getNumNodeTracks(), 2u);
    MvArray<Def> scheduled;
    manager->GetSkeletalAnimationTreeAnims(scheduled);
    ASSERT_EQ(scheduled.Length(), 1u);
    EXPECT_TRUE(scheduled[0].GetAnimName() == "shrug");
    EXPECT_EQ(manager->GetBlendMode(), Manager::kBlendNormal);
    ASSERT_NE(manager->GetPreviewAnimation(), nullptr);
    EXPECT_EQ(manager->GetPreviewAnimation()->getName(), "nod");
    EXPECT_EQ(manager->GetPreviewAnimationStart(), 1.0f);
    EXPECT_EQ(manager->GetPreviewAnimationBlendIn(), 1.5f);
    EXPECT_EQ(manager->GetPreviewAnimationBlendOut(), 0.5f);
    EXPECT_TRUE(manager->GetPreviewAnimationLoop());
    EXPECT_EQ(manager->GetCurrentStudioTime(), 2.5f);
    // "tail" is the only name not found, and the remake warns about it once.
    EXPECT_EQ(CountLines("Movara rest pose bone \"tail\" does not exist in the render asset!"), 1u);
    manager.reset();
}

}  // namespace
}  // namespace MvTesting
