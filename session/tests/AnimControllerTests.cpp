// The edit controller's markers, selection, pivot, edits and index checks.

#include <cfloat>
#include <cmath>
#include <limits>

#include "SessionTesting.h"
#include "runtime/animation/MvRange.h"
#include "session/MvAnimController.h"
#include "session/MvCurveUserData.h"

namespace MvTesting {
namespace {

struct KeySpec
{
    float time, value;
};

// Drives an MvAnimController over an animation the fixture owns and the face graph of the
// session's actor. A test calls Build once, because Build appends its curves to anim, then edits
// through the controller and reads the result back from the controller or straight from anim.
class AnimControllerTest : public SessionFixture
{
protected:
    // The order matters: Build asks the session's actor for its face graph, so the actor has to
    // exist first. Tests also call through GetEditorOnlyData() with no null check, so that data is
    // created here for every test.
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        anim.SetName("edit");
        anim.CreateEditorOnlyData();
    }
    void TearDown() override
    {
        // The markers hang on anim's curves and keys as user data, so they are released while anim
        // and controller are both alive and before the session fixture takes its actor down.
        controller.ReleaseEditorMarkers();
        SessionFixture::TearDown();
    }
    // Curves A, B, C with the given keys (slopes 0), all shown.
    void Build(std::initializer_list<std::initializer_list<KeySpec>> curves)
    {
        // Each curve takes the next of these names, so Build accepts three curves at most. The
        // names matter to the tests: ownership by analysis is set by name, and the influence test
        // relies on B.
        const char* names[] = {"A", "B", "C"};
        int c = 0;
        for (const auto& keys : curves)
        {
            MvAnimCurve curve;
            curve.SetName(names[c++]);
            // Both slopes are 0 and therefore equal, so attaching marks each of these keys as
            // locked.
            for (const KeySpec& key : keys)
                curve.InsertKey(MvAnimKey(key.time, key.value, 0.0f, 0.0f));
            anim.AddAnimCurve(curve);
        }
        // The bounds are brought up to date before the controller attaches, so a test can check
        // the start time with no edit made yet.
        anim.FindBounds();
        controller.SetAnim(&anim);
        controller.SetFaceGraph(&session->GetActor()->GetFaceGraph());
        // A new marker is not shown, so each curve is switched on here. This has to follow
        // SetAnim, because the curve count comes from the attached animation.
        for (uint32_t i = 0; i < controller.GetNumCurves(); ++i)
            controller.SetCurveShown(static_cast<int32_t>(i), true);
    }
    // Walks curves and then keys in index order, so the list comes out sorted by curve and key
    // whatever order the keys were selected in. Tests can therefore compare it with a literal
    // list.
    std::vector<std::pair<int, int>> Selected() const
    {
        std::vector<std::pair<int, int>> keys;
        for (int c = 0; c < static_cast<int>(controller.GetNumCurves()); ++c)
            for (int k = 0; k < static_cast<int>(controller.GetNumKeys(c)); ++k)
                if (controller.IsKeySelected(c, k))
                    keys.push_back({c, k});
        return keys;
    }
    using Keys = std::vector<std::pair<int, int>>;

    // Declared before the controller, so it is destroyed after it and the controller's pointer to
    // it stays valid for the controller's whole life.
    MvAnim anim;
    MvAnimController controller;
};

// The curve is made by hand because Build gives equal slopes and shows its curves. Key 0 has
// slopes 0.5 and 0.5 and comes out locked; key 1 has 0.5 and 0.6 and does not.
TEST_F(AnimControllerTest, AttachingMarksEqualSlopesLockedAndReleasingClearsEverySlot)
{
    MvAnimCurve curve;
    curve.SetName("A");
    curve.InsertKey(MvAnimKey(0.0f, 0.0f, 0.5f, 0.5f));
    curve.InsertKey(MvAnimKey(1.0f, 0.0f, 0.5f, 0.6f));
    anim.AddAnimCurve(curve);
    controller.SetAnim(&anim);
    controller.SetFaceGraph(&session->GetActor()->GetFaceGraph());
    EXPECT_TRUE(controller.AreKeyTangentsLocked(0, 0));
    EXPECT_FALSE(controller.AreKeyTangentsLocked(0, 1));
    EXPECT_FALSE(controller.IsCurveShown(0)) << "a new marker is not shown";
    // TearDown releases once more, so a release that finds no markers left has to be harmless.
    controller.ReleaseEditorMarkers();
    EXPECT_EQ(anim.GetAnimCurve(0).GetUserData(), nullptr);
    EXPECT_EQ(anim.GetAnimCurve(0).GetKeyUserData(0), nullptr);
    EXPECT_EQ(anim.GetAnimCurve(0).GetKeyUserData(1), nullptr);
}

TEST_F(AnimControllerTest, RectanglesInEitherOrderIncludeTheirEdgesButNeverExcludedKeys)
{
    Build({{{1.0f, 3.0f}, {1.5f, 4.0f}, {2.0f, 5.0f}, {2.5f, 6.0f}}, {{1.5f, 3.0f}}});
    // The first two arguments bound time and the last two bound value, both reversed here. Keys
    // (1.0, 3.0) and (2.0, 5.0) sit on the corners and B's (1.5, 3.0) on the lower value edge, so
    // all three depend on inclusive edges. Key (2.5, 6.0) is outside.
    controller.SelectKeysInRect(2.0f, 1.0f, 5.0f, 3.0f);
    const Keys reversed = Selected();
    controller.ClearKeySelection();
    controller.SelectKeysInRect(1.0f, 2.0f, 3.0f, 5.0f);
    EXPECT_EQ(Selected(), reversed);
    EXPECT_EQ(Selected(), (Keys{{0, 0}, {0, 1}, {0, 2}, {1, 0}}));

    controller.ClearKeySelection();
    // The flag is set directly on the marker; the cast relies on the controller having attached an
    // MvKeyUserData to each key. The rectangle that follows covers every key, so only the flag can
    // keep this one out.
    static_cast<MvKeyUserData*>(anim.GetAnimCurve(0).GetKeyUserData(1))->flags |= KF_Excluded;
    controller.SelectKeysInRect(0.0f, 10.0f, 0.0f, 10.0f);
    EXPECT_FALSE(controller.IsKeySelected(0, 1));
    EXPECT_TRUE(controller.IsKeyExcluded(0, 1));

    // A zero-width rectangle catches only the keys exactly on it; a
    // rectangle that is not a number catches none.
    controller.ClearKeySelection();
    // A and B both have a key at time 1.5, but A's is still excluded from the step above, so only
    // B's is caught.
    controller.SelectKeysInRect(1.5f, 1.5f, 0.0f, 10.0f);
    EXPECT_EQ(Selected(), (Keys{{1, 0}}));
    controller.ClearKeySelection();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Each call spoils one range and leaves the other wide enough for every key, so an empty
    // selection can only come from the value that is not a number.
    controller.SelectKeysInRect(nan, 10.0f, 0.0f, 10.0f);
    controller.SelectKeysInRect(0.0f, 10.0f, nan, nan);
    EXPECT_TRUE(Selected().empty());

    // Toggling flips the keys inside only.
    controller.SelectKeysInRect(0.0f, 1.2f, 0.0f, 10.0f);
    // The selection before this holds only (0, 0), at time 1.0. The toggle clears it and selects
    // (0, 2) and (1, 0). Key (0, 1) is inside but excluded, and (0, 3) at 2.5 is outside, so
    // neither changes.
    controller.ToggleKeysInRect(0.0f, 2.2f, 0.0f, 10.0f);
    EXPECT_EQ(Selected(), (Keys{{0, 2}, {1, 0}}));
}

TEST_F(AnimControllerTest, ThePivotIsTheEarliestSelectedKeyFirstCurveWinningTies)
{
    Build({{{0.5f, 0.0f}}, {{0.5f, 0.0f}}, {{0.8f, 0.0f}}});
    // The latest key is selected first and A's before B's, so neither the first nor the last
    // selection gives the right answer by luck. A and B tie at 0.5, and the lower curve index
    // decides.
    controller.SetKeySelected(2, 0, true);
    controller.SetKeySelected(0, 0, true);
    controller.SetKeySelected(1, 0, true);
    controller.UpdatePivotKey();
    int32_t curve = -1, key = -1;
    controller.GetPivotKey(curve, key);
    EXPECT_EQ(curve, 0);
    EXPECT_EQ(key, 0);
    EXPECT_EQ(controller.GetPivotCurveIndex(), 0);
    EXPECT_FALSE(controller.IsKeyPivot(1, 0));
    // Clearing the selection has to drop the pivot as well, without another UpdatePivotKey. The
    // old answer of 0 is still in curve, so reading -1 proves that GetPivotKey writes its outputs
    // when there is no pivot.
    controller.ClearKeySelection();
    controller.GetPivotKey(curve, key);
    EXPECT_EQ(curve, -1);
}

// Two keys carrying the pivot flag (an edit that marked one without
// clearing the other): the cached pivot and the answer agree on the first.
TEST_F(AnimControllerTest, FindingThePivotCachesTheKeyGetPivotKeyAnswers)
{
    // B's marked key is earlier, at 0.2 against 0.9, so a search by time would answer (1, 0). The
    // expected (0, 1) is the first flagged key in curve and key order.
    Build({{{0.5f, 0.0f}, {0.9f, 0.0f}}, {{0.2f, 0.0f}}});
    for (const std::pair<int, int>& marked : Keys{{0, 1}, {1, 0}})
        static_cast<MvKeyUserData*>(anim.GetAnimCurve(marked.first).GetKeyUserData(marked.second))->flags |= KF_Pivot;
    int32_t curve = -1, key = -1;
    // Asked before FindPivotKey runs, so this answer cannot come from the cache that call fills.
    controller.GetPivotKey(curve, key);
    controller.FindPivotKey();
    EXPECT_EQ((std::pair<int, int>(controller.GetPivotCurveIndex(), controller.GetPivotKeyIndex())),
              (std::pair<int, int>(curve, key)));
    EXPECT_EQ((std::pair<int, int>(curve, key)), (std::pair<int, int>(0, 1)));
}

TEST_F(AnimControllerTest, InsertingOnTargetCurvesWithoutASelectionKeysEveryEditableShownCurve)
{
    Build({{{0.0f, 0.0f}, {1.0f, 1.0f}}, {{0.0f, 2.0f}}, {{0.0f, 0.0f}}});
    // Each of these two lines rules out one curve for a different reason, hidden here and owned by
    // analysis on the next, which leaves A as the only target.
    controller.SetCurveShown(2, false);
    anim.GetEditorOnlyData()->SetCurveOwnedByAnalysis("B", true);
    ASSERT_TRUE(controller.InsertKeyOnTargetCurves(0.5f));
    EXPECT_EQ(controller.GetNumKeys(0), 3u);
    EXPECT_EQ(controller.GetNumKeys(1), 1u) << "owned by analysis";
    EXPECT_EQ(controller.GetNumKeys(2), 1u) << "not shown";
    // The new key lands between the keys at 0 and 1, so it has index 1, and it is the one left
    // selected.
    EXPECT_EQ(Selected(), (Keys{{0, 1}}));
    EXPECT_TRUE(controller.AreKeyTangentsLocked(0, 1));
    float time, value, in, out;
    controller.GetKey(0, 1, time, value, in, out);
    // A rises from 0 at time 0 to 1 at time 1 with flat ends, so halfway along it stands at 0.5.
    EXPECT_FLOAT_EQ(value, 0.5f) << "the curve's own value: its shape stays";
    EXPECT_EQ(in, out);
    EXPECT_FALSE(controller.InsertKeyOnTargetCurves(std::numeric_limits<float>::quiet_NaN()));
}

TEST_F(AnimControllerTest, MovingKeepsTheFlagsOnTheMovedKeysPastUnselectedOnes)
{
    // Moving keys 0 and 1 by 0.5 puts them at 0.5 and 0.75, past the unselected key at 0.5. Their
    // indices become 1 and 2, so the selected and pivot flags have to travel with the keys and not
    // stay at the old indices.
    Build({{{0.0f, 0.0f}, {0.25f, 1.0f}, {0.5f, 2.0f}, {1.0f, 3.0f}}});
    controller.SetKeySelected(0, 0, true);
    controller.SetKeySelected(0, 1, true);
    controller.UpdatePivotKey();
    // Drops whatever Build and the selection announced, so the count below covers this move alone.
    forwarder.received.clear();
    controller.MoveSelectedKeys(0.5f, 0.0f, kMvUnsetValue);
    // 0.5 (kept) then 0.5 (moved, after keys of equal time), 0.75, 1.0.
    EXPECT_EQ(Selected(), (Keys{{0, 1}, {0, 2}}));
    EXPECT_EQ(controller.GetKeyTime(0, 0), 0.5f);
    EXPECT_EQ(controller.GetKeyTime(0, 1), 0.5f);
    EXPECT_EQ(controller.GetKeyTime(0, 2), 0.75f);
    EXPECT_TRUE(controller.IsKeyPivot(0, 1));
    float time, value, in, out;
    controller.GetKey(0, 1, time, value, in, out);
    // Two keys now share time 0.5. The kept one has value 2 and the moved one 0, so the value
    // tells which of them is at index 1.
    EXPECT_EQ(value, 0.0f) << "the moved first key";
    EXPECT_EQ(forwarder.Count("ActorInternalDataChanged"), 1) << "bounds follow";

    // With zero offsets only the slope argument acts, and it is written to both sides of the
    // selected keys. The other calls pass kMvUnsetValue to give no slope.
    controller.MoveSelectedKeys(0.0f, 0.0f, 2.0f);
    controller.GetKey(0, 2, time, value, in, out);
    EXPECT_EQ(in, 2.0f);
    EXPECT_EQ(out, 2.0f);
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()})
    {
        // A bad offset in time or in value has to turn down the whole move, so the good offset
        // beside it must not be applied either.
        controller.MoveSelectedKeys(bad, 0.0f, kMvUnsetValue);
        controller.MoveSelectedKeys(0.0f, bad, kMvUnsetValue);
    }
    EXPECT_EQ(controller.GetKeyTime(0, 1), 0.5f);
    EXPECT_EQ(controller.GetNumKeys(0), 4u);
    // A time pushed past the float range keeps the key.
    controller.MoveSelectedKeys(3.4e38f, 0.0f, kMvUnsetValue);
    // Two pushes are needed. The first lands near 3.4e38, which a float still holds; the second
    // would give 6.8e38, past the limit of about 3.403e38, so the keys have to stay where they
    // are.
    controller.MoveSelectedKeys(3.4e38f, 0.0f, kMvUnsetValue);
    EXPECT_EQ(controller.GetNumKeys(0), 4u);
    for (uint32_t k = 0; k < 4; ++k)
        EXPECT_TRUE(std::isfinite(controller.GetKeyTime(0, static_cast<int32_t>(k))));
}

TEST_F(AnimControllerTest, RemovingTheFirstKeyRecomputesTheBoundsAndAnnouncesThem)
{
    Build({{{-1.0f, 0.0f}, {0.5f, 1.0f}, {2.0f, 0.0f}}});
    ASSERT_EQ(anim.GetStartTime(), -1.0f);
    forwarder.received.clear();
    // Taking out the key at 0.5 leaves -1.0 and 2.0 at the ends, so the bounds do not change and
    // nothing is announced.
    controller.RemoveKey(0, 1);
    EXPECT_EQ(forwarder.Count("ActorInternalDataChanged"), 0) << "an inner key";
    controller.RemoveKey(0, 0);
    EXPECT_EQ(forwarder.Count("ActorInternalDataChanged"), 1);
    // The only key left is at 2.0, yet the expected start is 0, so the start time is not simply
    // the time of the first key.
    EXPECT_EQ(anim.GetStartTime(), 0.0f);
    EXPECT_EQ(controller.GetNumKeys(0), 1u);
}

TEST_F(AnimControllerTest, CurvesOwnedByAnalysisStayUntouched)
{
    Build({{{0.0f, 0.0f}, {1.0f, 1.0f}}});
    // Ownership is set after the curve was attached and shown, so the controller has to look it up
    // when asked and cannot rely on a copy made in SetAnim.
    anim.GetEditorOnlyData()->SetCurveOwnedByAnalysis("A", true);
    EXPECT_TRUE(controller.IsCurveOwnedByAnalysis(0));
    EXPECT_EQ(controller.InsertKey(0, 0.5f, 0.0f, 0.0f, 0.0f, 0, false), -1);
    controller.RemoveKey(0, 0);
    controller.SetKeyValue(0, 0, 9.0f);
    // No key may end up selected on an owned curve, so the move and the removal that follow must
    // leave both keys as they were.
    controller.SetKeySelected(0, 0, true);
    controller.MoveSelectedKeys(0.5f, 1.0f, kMvUnsetValue);
    controller.RemoveSelectedKeys();
    EXPECT_EQ(controller.GetNumKeys(0), 2u);
    EXPECT_EQ(controller.GetKeyTime(0, 0), 0.0f);
    // Read from the animation itself, so neither the 9 from SetKeyValue nor the offset of 1 from
    // the move can have reached the stored key.
    EXPECT_EQ(anim.GetAnimCurve(0).GetKey(0).GetValue(), 0.0f);
    EXPECT_EQ(controller.GetNumSelectedKeys(), 0u);
}

TEST_F(AnimControllerTest, InsertRemoveValueAndTangentLock)
{
    // One curve without keys, so the first insert answers index 0 and the second, at the same
    // time, index 1.
    Build({{}});
    EXPECT_EQ(controller.EvaluateCurve(0, 0.5f), 0.0f) << "an empty curve";
    EXPECT_EQ(controller.InsertKey(0, 1.0f, 2.0f, 0.5f, 0.7f, KF_Selected, false), 0);
    EXPECT_EQ(controller.InsertKey(0, 1.0f, 3.0f, 0.0f, 0.0f, 0, false), 1) << "after keys of equal time";
    EXPECT_EQ(controller.InsertKey(0, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.0f, 0, false), -1);
    EXPECT_EQ(controller.InsertKey(0, std::numeric_limits<float>::infinity(), 0.0f, 0.0f, 0.0f, 0, false), -1);
    EXPECT_EQ(controller.GetNumKeys(0), 2u);
    EXPECT_TRUE(controller.IsKeySelected(0, 0));
    // Locking copies the incoming slope over the outgoing one, so 0.5 and 0.7 become 0.5 and 0.5.
    controller.SetKeyTangentsLocked(0, 0, true);
    float time, value, in, out;
    controller.GetKey(0, 0, time, value, in, out);
    EXPECT_EQ(out, 0.5f);
    EXPECT_TRUE(controller.AreKeyTangentsLocked(0, 0));
    // The lock is a state of its own: it has to come off even though locking has just made the
    // slopes equal.
    controller.SetKeyTangentsLocked(0, 0, false);
    EXPECT_FALSE(controller.AreKeyTangentsLocked(0, 0));
    controller.SetKeyValue(0, 1, 7.0f);
    EXPECT_EQ(anim.GetAnimCurve(0).GetKey(1).GetValue(), 7.0f);
    // The tolerance lies between 0.0009 and 0.0011. Both keys are at time 1.0, and the lower index
    // is the answer.
    EXPECT_EQ(controller.FindKey(0, 1.0009f), 0);
    EXPECT_EQ(controller.FindKey(0, 1.0011f), -1);
}

TEST_F(AnimControllerTest, HitTestsHonourTheirFiltersAndTolerances)
{
    Build({{{1.0f, 1.0f}, {2.0f, 2.0f}}});
    int32_t curve = -1, key = -1;
    // The tolerance edge counts as a hit. Comparing the difference would miss here, because 1.1f -
    // 1.0f is slightly more than 0.1f, while 1.0f + 0.1f rounds to exactly 1.1f.
    EXPECT_TRUE(controller.HitTestKey(KHF_AnyKey, 1.1f, 1.0f, 0.1f, 0.0f, &curve, &key));
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(controller.HitTestKey(KHF_SelectedKeys, 2.0f, 2.0f, 0.1f, 0.1f, &curve, &key));
    controller.SetKeySelected(0, 1, true);
    // Zero tolerances still hit a key exactly under the point, and a caller that does not want the
    // curve index may pass null.
    EXPECT_TRUE(controller.HitTestKey(KHF_SelectedKeys, 2.0f, 2.0f, 0.0f, 0.0f, nullptr, &key));
    EXPECT_EQ(key, 1);
    // The key under the point is selected but is not yet the pivot: SetKeySelected alone chooses
    // none.
    EXPECT_FALSE(controller.HitTestKey(KHF_PivotKey, 2.0f, 2.0f, 0.1f, 0.1f, nullptr, nullptr));

    controller.SetKeyHandles(0, 1, MvPoint{10, 10}, MvPoint{30, 10});
    int32_t handle = 0;
    // The point is 2 away from the outgoing handle at (30, 10) on both axes, so the tolerance of 2
    // is inclusive. A hit also makes the handle's key the pivot, as the next checks show.
    EXPECT_TRUE(controller.HitTestTangentHandle(32, 12, 2, 2, handle));
    EXPECT_EQ(handle, TH_Out);
    EXPECT_TRUE(controller.IsKeyPivot(0, 1));
    EXPECT_EQ(controller.GetPivotKeyIndex(), 1);
    handle = 0;
    // The point is 10 from either handle, far beyond the tolerance. The output was reset to 0
    // first, so a write on a miss would show.
    EXPECT_FALSE(controller.HitTestTangentHandle(20, 10, 2, 2, handle));
    EXPECT_EQ(handle, 0) << "untouched on a miss";
    MvPoint in, out;
    controller.GetKeyHandles(0, 1, in, out);
    EXPECT_EQ(in.x, 10);
    EXPECT_EQ(out.x, 30);
}

TEST_F(AnimControllerTest, IndicesOutsideTheCountsAnswerTheNeutralValue)
{
    Build({{{0.0f, 1.0f}}});
    // Only (0, 0) exists. The pairs step just outside it, far outside it and to the integer
    // extremes, on one index at a time.
    const std::pair<int32_t, int32_t> bad[] = {{-1, 0}, {1, 0}, {99, 0}, {0, -1}, {0, 1}, {0, 99},
                                               {std::numeric_limits<int32_t>::min(), 0}, {0, std::numeric_limits<int32_t>::max()}};
    for (const auto& [c, k] : bad)
    {
        // The outputs start at 5 so that GetKey has to write its zeros. GetKeyTime answers
        // kMvUnsetValue for the same bad index, which a caller can tell from a real time of 0.
        float time = 5, value = 5, in = 5, out = 5;
        controller.GetKey(c, k, time, value, in, out);
        EXPECT_EQ(time + value + in + out, 0.0f);
        EXPECT_EQ(controller.GetKeyTime(c, k), kMvUnsetValue);
        EXPECT_FALSE(controller.IsKeySelected(c, k));
        EXPECT_FALSE(controller.IsKeyPivot(c, k));
        EXPECT_FALSE(controller.AreKeyTangentsLocked(c, k));
        EXPECT_FALSE(controller.IsKeyExcluded(c, k));
        // These calls report nothing back. That they changed nothing is checked after the loops,
        // where the single key is still there and unselected.
        controller.SetKeySelected(c, k, true);
        controller.SetKeyTangentsLocked(c, k, true);
        controller.SetKeyHandles(c, k, MvPoint{1, 1}, MvPoint{1, 1});
        controller.SetKeyValue(c, k, 3.0f);
        controller.RemoveKey(c, k);
        controller.SetPivotKey(c, k);
        // Unlike GetKey, GetKeyHandles leaves its outputs alone on a bad index, so the 7 has to
        // survive.
        MvPoint in2{7, 7}, out2{7, 7};
        controller.GetKeyHandles(c, k, in2, out2);
        EXPECT_EQ(in2.x, 7);
    }
    for (int32_t c : {-1, 1, 99})
    {
        EXPECT_EQ(controller.GetCurve(c), nullptr);
        EXPECT_EQ(controller.GetNumKeys(c), 0u);
        EXPECT_EQ(controller.FindKey(c, 0.0f), -1);
        EXPECT_EQ(controller.InsertKey(c, 0.0f, 0.0f, 0.0f, 0.0f, 0, false), -1);
        EXPECT_FALSE(controller.IsCurveShown(c));
        EXPECT_FALSE(controller.IsCurveOwnedByAnalysis(c));
        EXPECT_FALSE(controller.HasOtherInfluences(c));
        EXPECT_EQ(controller.EvaluateCurve(c, 0.0f), 0.0f);
        EXPECT_EQ(controller.GetCurveNodeIndex(c), -1);
        EXPECT_EQ(std::string(controller.GetCurveName(c).GetAsCstr()), "");
        EXPECT_EQ(controller.GetCurveColour(c), MvRgbaColour(0, 0, 0));
        controller.SetCurveShown(c, true);
        controller.ReleaseKeyMarkers(c);
    }
    EXPECT_EQ(controller.GetNumKeys(0), 1u);
    EXPECT_EQ(Selected(), Keys{});
    // The neutral minimum is the smallest positive normal float, about 1.18e-38, and not a large
    // negative number.
    EXPECT_EQ(controller.GetNodeMin(-1), FLT_MIN);
    EXPECT_EQ(controller.GetNodeMax(1000), FLT_MAX);
}

TEST_F(AnimControllerTest, NodeQueriesAndInfluences)
{
    Build({{{0.0f, 0.0f}}, {{0.0f, 0.0f}}});
    // Curve B is named like the combiner fed by A.
    EXPECT_TRUE(controller.HasOtherInfluences(1));
    EXPECT_FALSE(controller.HasOtherInfluences(0));
    const int32_t node = controller.GetCurveNodeIndex(1);
    ASSERT_GE(node, 0);
    EXPECT_LE(controller.GetNodeMin(node), controller.GetNodeMax(node));
    // The controller still has the graph it was given in Build, so after the actor closes even
    // node 0 has to fall back to the neutral limits.
    ASSERT_TRUE(session->CloseActor());
    EXPECT_EQ(controller.GetNodeMax(0), 3.4028235e38f);
    EXPECT_EQ(controller.GetNodeMin(0), 1.1754944e-38f);
}

// A plain TEST, with no session, actor or face graph behind the controller. The calls without a
// result only have to return.
TEST(AnimControllerAlone, WithoutAnAnimationEverythingIsNeutral)
{
    MvAnimController controller;
    EXPECT_FALSE(controller.IsValid());
    EXPECT_EQ(controller.GetNumCurves(), 0u);
    EXPECT_FALSE(controller.InsertKeyOnTargetCurves(1.0f));
    controller.MoveSelectedKeys(1.0f, 1.0f, 0.0f);
    controller.RemoveSelectedKeys();
    controller.ClearKeySelection();
    controller.SelectKeysInRect(0, 1, 0, 1);
    int32_t c = 5, k = 5;
    controller.GetPivotKey(c, k);
    EXPECT_EQ(c, -1);
    float start = 3.0f, end = 4.0f;
    // The range outputs keep the caller's values when there is no animation, whereas GetPivotKey
    // above overwrites its outputs with -1.
    controller.GetAnimTimeRange(start, end);
    EXPECT_EQ(start, 3.0f);
    EXPECT_EQ(controller.GetCurveValue(0, -1), 0.0f);
}

}  // namespace
}  // namespace MvTesting
