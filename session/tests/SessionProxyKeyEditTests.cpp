// The session proxy's key edits over the selected animation.

#include <limits>

#include "SessionTesting.h"
#include "runtime/animation/MvRange.h"
#include "session/MvAnimController.h"
#include "session/MvSessionProxyKeyEdits.h"

namespace MvTesting {
namespace {

// Exercises selecting, editing, moving, removing, inserting and finding keys on one curve of the
// selected animation. The fixture builds four keys and selects the animation, which attaches the
// session's controller; tests then edit through the proxy and read the outcome back from the
// controller or the proxy. Keys are addressed by their index in time order, so an insertion,
// removal or move can change the index of other keys.
MvArray<int32_t> Ints(std::initializer_list<int32_t> values)
{
    MvArray<int32_t> out;
    for (int32_t v : values)
        out.PushBack(v);
    return out;
}

MvArray<float> Floats(std::initializer_list<float> values)
{
    MvArray<float> out;
    for (float v : values)
        out.PushBack(v);
    return out;
}

class KeyEditTest : public SessionFixture
{
protected:
    // "talk" selected, its curve A holding keys at 0, 1, 2 and 3 (values
    // equal to the times, slopes 1), shown.
    void SetUp() override
    {
        SessionFixture::SetUp();
        MakeActor();
        MvAnim* talk = nullptr;
        ASSERT_TRUE(MvSessionProxy::GetAnim("Default", "talk", talk));
        // MakeActor's curve already has the keys at 0 and 1. These two go in before the selection,
        // so the controller attaches to all four. The last key gets slope in 1 and slope out 0.5,
        // and that difference leaves its tangents unlocked.
        talk->GetAnimCurve(0).InsertKey(MvAnimKey(2.0f, 2.0f, 1.0f, 1.0f));
        talk->GetAnimCurve(0).InsertKey(MvAnimKey(3.0f, 3.0f, 1.0f, 0.5f));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
        // Must follow the selection, because selecting an animation hides its curves again.
        controller().SetCurveShown(0, true);
    }
    MvAnimController& controller() { return session->GetAnimController(); }
    // Walks curve 0 from its first key, so the indices come out ascending and can be compared with
    // a literal list.
    std::vector<int> SelectedKeys()
    {
        std::vector<int> keys;
        for (int k = 0; k < static_cast<int>(controller().GetNumKeys(0)); ++k)
            if (controller().IsKeySelected(0, k))
                keys.push_back(k);
        return keys;
    }
};

TEST_F(KeyEditTest, TheSessionAttachesItsControllerToTheSelectedAnimation)
{
    EXPECT_TRUE(controller().IsValid());
    EXPECT_EQ(controller().GetNumKeys(0), 4u);
    EXPECT_TRUE(controller().AreKeyTangentsLocked(0, 0));
    EXPECT_FALSE(controller().AreKeyTangentsLocked(0, 3));
    // Taken before the selection moves to "blink", so the markers can still be looked up on the
    // animation that was left.
    MvAnim* talk = session->GetSelectedAnim();
    ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("blink"));
    EXPECT_EQ(talk->GetAnimCurve(0).GetUserData(), nullptr) << "markers only on the selected animation";
    EXPECT_EQ(talk->GetAnimCurve(0).GetKeyUserData(0), nullptr);
}

// A time change evaluates the face at the time it carries, whatever time
// the session held before it.
TEST_F(KeyEditTest, ATimeChangeEvaluatesTheFaceAtItsTime)
{
    ASSERT_TRUE(MvSessionProxy::SetCurrentTime(0.0f, true));
    // Times jump forwards, back and forwards again, so a value left over from the previous time
    // would show. On curve A the value equals the time: at 0.75 node A must read 0.75.
    for (const float time : {0.75f, 0.25f, 0.5f})
    {
        controller().SetCurrentTime(time, false, true);
        float value = -1.0f;
        ASSERT_TRUE(MvSessionProxy::GetFaceGraphNodeValue(MvName("A"), value));
        EXPECT_FLOAT_EQ(value, time) << time;
    }
}

TEST_F(KeyEditTest, RegionSelectionWithUnsetBoundsToggleAndBadBounds)
{
    const float unset = kMvUnsetValue;
    // An unset bound sets no limit on its side, so four unset bounds take in every key.
    ASSERT_TRUE(MvSessionProxy::SelectKeysInRegion(unset, unset, unset, unset, false));
    EXPECT_EQ(SelectedKeys(), (std::vector<int>{0, 1, 2, 3}));
    int32_t curve = -1, key = -1;
    MvSessionProxy::GetPivotKey(curve, key);
    EXPECT_EQ(key, 0) << "the earliest selected key is the pivot";
    // With toggle on, keys inside the region flip and the others keep their state. Keys 1 and 2
    // lie in 0.5 to 2.0, the upper bound included, so they drop out and 0 and 3 remain.
    ASSERT_TRUE(MvSessionProxy::SelectKeysInRegion(0.5f, 2.0f, unset, unset, true));
    EXPECT_EQ(SelectedKeys(), (std::vector<int>{0, 3}));
    // With toggle off the region replaces the selection. Only key 3, with value 3, reaches the
    // lower value bound of 2.5.
    ASSERT_TRUE(MvSessionProxy::SelectKeysInRegion(unset, unset, 2.5f, unset, false));
    EXPECT_EQ(SelectedKeys(), (std::vector<int>{3}));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(MvSessionProxy::SelectKeysInRegion(nan, unset, unset, unset, false));
    EXPECT_EQ(SelectedKeys(), (std::vector<int>{3})) << "a refused region leaves the selection";
}

TEST_F(KeyEditTest, EditingAKeyPastItsNeighbourReturnsItsNewIndexAndKeepsItsLock)
{
    int32_t key = 0;
    // The index is passed by reference and updated. Moving key 0 to 1.5 puts the times in the
    // order 1, 1.5, 2, 3, so the edited key comes back as index 1.
    ASSERT_TRUE(MvSessionProxy::EditKey(0, key, 1.5f, 5.0f, 2.0f, 3.0f));
    EXPECT_EQ(key, 1);
    EXPECT_TRUE(controller().AreKeyTangentsLocked(0, 1));
    float time, value, in, out;
    ASSERT_TRUE(MvSessionProxy::GetKey(0, 1, time, value, in, out));
    EXPECT_EQ(time, 1.5f);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(out, 2.0f) << "the lock makes slope out follow slope in";
    EXPECT_TRUE(controller().IsKeySelected(0, 1));
    EXPECT_TRUE(controller().IsKeyPivot(0, 1));

    key = 3;
    // The key at 3.0 moves in front of 1.0 and becomes index 0. Its tangents are not locked, so
    // slope out keeps the 4 it was given instead of following slope in.
    ASSERT_TRUE(MvSessionProxy::EditKey(0, key, 0.5f, 0.0f, 1.0f, 4.0f));
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(controller().AreKeyTangentsLocked(0, 0));
    MvSessionProxy::GetKey(0, 0, time, value, in, out);
    EXPECT_EQ(out, 4.0f);

    // Refused in turn: a key index past the end, a curve the animation lacks, a negative curve,
    // and times that are not finite.
    for (const auto& [curve, index, t] : {std::tuple{0, 9, 1.0f}, std::tuple{1, 0, 1.0f}, std::tuple{-1, 0, 1.0f},
                                          std::tuple{0, 0, std::numeric_limits<float>::quiet_NaN()},
                                          std::tuple{0, 0, std::numeric_limits<float>::infinity()}})
    {
        int32_t k = index;
        EXPECT_FALSE(MvSessionProxy::EditKey(curve, k, t, 0.0f, 0.0f, 0.0f));
    }
    EXPECT_EQ(controller().GetNumKeys(0), 4u) << "a refused edit loses no key";
}

TEST_F(KeyEditTest, RemovingPairsRunsFromTheLastAndBadPairsRemoveNothing)
{
    // Key 3 has to go before key 1: removing 1 first would shift the old key 3 to index 2 and
    // leave the second pair pointing past the end. Keys 0 and 2 survive, so index 1 now has time
    // 2.0.
    ASSERT_TRUE(MvSessionProxy::RemoveKeys(Ints({0, 0}), Ints({1, 3})));
    EXPECT_EQ(controller().GetNumKeys(0), 2u);
    EXPECT_EQ(controller().GetKeyTime(0, 1), 2.0f);
    // Each of these calls also holds the valid pair (0, 0); the count of 2 afterwards shows that
    // one bad pair or a length mismatch stops the whole call.
    EXPECT_FALSE(MvSessionProxy::RemoveKeys(Ints({0}), Ints({0, 1})));
    EXPECT_FALSE(MvSessionProxy::RemoveKeys(Ints({0, 0}), Ints({0, 5})));
    EXPECT_FALSE(MvSessionProxy::RemoveKeys(Ints({0, 7}), Ints({0, 0})));
    EXPECT_EQ(controller().GetNumKeys(0), 2u);
    EXPECT_FALSE(MvSessionProxy::RemoveKey(0, 2));
    EXPECT_FALSE(MvSessionProxy::RemoveKey(-1, 0));
    // The flag is set straight on the key's marker. It blocks removal of that key only; the next
    // key can still be removed.
    static_cast<MvKeyUserData*>(session->GetSelectedAnim()->GetAnimCurve(0).GetKeyUserData(0))->flags |= KF_Excluded;
    EXPECT_FALSE(MvSessionProxy::RemoveKey(0, 0)) << "excluded";
    EXPECT_TRUE(MvSessionProxy::RemoveKey(0, 1));
    EXPECT_EQ(controller().GetNumKeys(0), 1u);
}

TEST_F(KeyEditTest, SlopesMovesAndTheUnsetValue)
{
    MvSessionProxy::SelectKeysInRegion(0.5f, 1.5f, kMvUnsetValue, kMvUnsetValue, false);
    // The unset value is accepted as a slope and comes out as 0 on both sides, whereas NaN is
    // refused.
    ASSERT_TRUE(MvSessionProxy::SetSelectedKeysSlope(kMvUnsetValue));
    float time, value, in, out;
    MvSessionProxy::GetKey(0, 1, time, value, in, out);
    EXPECT_EQ(in, 0.0f);
    EXPECT_EQ(out, 0.0f);
    EXPECT_FALSE(MvSessionProxy::SetSelectedKeysSlope(std::numeric_limits<float>::quiet_NaN()));
    // An unset delta leaves its axis alone: time stays 1.0 while the value goes from 1.0 to 1.5.
    ASSERT_TRUE(MvSessionProxy::MoveSelectedKeys(kMvUnsetValue, 0.5f));
    MvSessionProxy::GetKey(0, 1, time, value, in, out);
    EXPECT_EQ(time, 1.0f);
    EXPECT_EQ(value, 1.5f);
    // Unlike the slope call, this one answers true for NaN, so the result alone does not tell
    // whether anything moved.
    EXPECT_TRUE(MvSessionProxy::MoveSelectedKeys(std::numeric_limits<float>::quiet_NaN(), 0.0f));
    MvSessionProxy::GetKey(0, 1, time, value, in, out);
    EXPECT_EQ(time, 1.0f) << "a delta that is no number moves nothing";
}

TEST_F(KeyEditTest, InsertKeysNeedsSixEqualArraysValidCurvesAndFiniteTimes)
{
    // Values and slopes are sized from the times, so only the curves or flags array can differ in
    // length.
    const auto insert = [](MvArray<int32_t> curves, MvArray<float> times, MvArray<int32_t> flags) {
        const uint32_t n = times.Length();
        MvArray<float> values, slopes;
        for (uint32_t i = 0; i < n; ++i)
        {
            values.PushBack(0.25f);
            slopes.PushBack(0.0f);
        }
        return MvSessionProxy::InsertKeys(curves, times, values, slopes, slopes, flags);
    };
    EXPECT_FALSE(insert(Ints({0, 0}), Floats({0.5f, 0.6f}), Ints({0}))) << "a short flags array";
    EXPECT_FALSE(insert(Ints({0}), Floats({0.5f, 0.6f}), Ints({0, 0})));
    EXPECT_FALSE(insert(Ints({0, 3}), Floats({0.5f, 0.6f}), Ints({0, 0})));
    // The first entry is valid, yet it must not be inserted either: the arrays are accepted or
    // refused as a whole.
    EXPECT_FALSE(insert(Ints({0, 0}), Floats({0.5f, std::numeric_limits<float>::quiet_NaN()}), Ints({0, 0})));
    EXPECT_EQ(controller().GetNumKeys(0), 4u) << "nothing inserted by a refused call";
    // The new keys land at indices 1 and 2, giving 0, 0.5, 0.6, 1, 2, 3, and each takes the flag
    // at its own position in the array.
    ASSERT_TRUE(insert(Ints({0, 0}), Floats({0.5f, 0.6f}), Ints({KF_Selected, KF_TangentsLocked})));
    EXPECT_EQ(controller().GetNumKeys(0), 6u);
    EXPECT_TRUE(controller().IsKeySelected(0, 1));
    EXPECT_TRUE(controller().AreKeyTangentsLocked(0, 2));

    MvArray<float> times, values, in, out;
    MvArray<int32_t> flags;
    ASSERT_TRUE(MvSessionProxy::GetKeyValues(Ints({0, 0}), Ints({1, 5}), times, values, in, out, flags));
    ASSERT_EQ(flags.Length(), 2u);
    EXPECT_EQ(times[0], 0.5f);
    EXPECT_EQ(flags[0], KF_Selected);
    EXPECT_EQ(times[1], 3.0f);
    EXPECT_FALSE(MvSessionProxy::GetKeyValues(Ints({0}), Ints({1, 5}), times, values, in, out, flags));
    // Six keys end at index 5, so 6 is the first index out of range.
    EXPECT_FALSE(MvSessionProxy::GetKeyValues(Ints({0}), Ints({6}), times, values, in, out, flags));
    MvSessionProxy::SetPivotKey(0, 1);
    ASSERT_TRUE(MvSessionProxy::GetSelectedKeyValues(times, values, in, out, flags));
    ASSERT_EQ(flags.Length(), 1u);
    EXPECT_EQ(flags[0], KF_Selected | KF_Pivot);
}

TEST_F(KeyEditTest, InsertingOnCurvesOwnedByAnalysisWarns)
{
    int32_t key = -1;
    // 1.5 falls between the keys at 1 and 2, so the new key gets index 2 and becomes the sole
    // selection and the pivot.
    ASSERT_TRUE(MvSessionProxy::InsertKey(0, 1.5f, 0.0f, 0.0f, 0.0f, key, true, true));
    EXPECT_EQ(key, 2);
    EXPECT_EQ(SelectedKeys(), (std::vector<int>{2}));
    EXPECT_TRUE(controller().IsKeyPivot(0, 2));
    EXPECT_TRUE(controller().AreKeyTangentsLocked(0, 2));
    EXPECT_FALSE(MvSessionProxy::InsertKey(0, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f, 0.0f, key, true, false));
    EXPECT_FALSE(MvSessionProxy::InsertKey(4, 1.0f, 0.0f, 0.0f, 0.0f, key, true, false));

    // Ownership by analysis blocks both ways of inserting, each with its own warning. The count
    // stays at 5: the four original keys and the one inserted above.
    session->GetSelectedAnim()->GetEditorOnlyData()->SetCurveOwnedByAnalysis("A", true);
    EXPECT_FALSE(MvSessionProxy::InsertKey(0, 1.5f, 0.0f, 0.0f, 0.0f, key, true, true));
    EXPECT_TRUE(host.HasLine("Selected curve is owned by analysis.", CL_Warning));
    EXPECT_FALSE(MvSessionProxy::InsertKeyOnSelectedCurves(1.0f, kMvUnsetValue));
    EXPECT_TRUE(host.HasLine("All selected curves are owned by analysis.", CL_Warning));
    EXPECT_EQ(controller().GetNumKeys(0), 5u);

    session->GetSelectedAnim()->GetEditorOnlyData()->SetCurveOwnedByAnalysis("A", false);
    // With ownership released, 2.5 follows 0, 1, 1.5 and 2, hence index 4.
    ASSERT_TRUE(MvSessionProxy::InsertKeyOnSelectedCurves(2.5f, 9.0f));
    EXPECT_EQ(controller().GetNumKeys(0), 6u);
    EXPECT_EQ(SelectedKeys(), (std::vector<int>{4}));
}

TEST_F(KeyEditTest, FindingKeysByTime)
{
    // A key matches within about a thousandth of a second on either side; 1.0011 is already too
    // far from the key at 1.
    for (float t : {0.9990f, 1.0f, 1.0009f})
        EXPECT_EQ(MvSessionProxy::FindKeyAtTime(0, t), 1) << t;
    EXPECT_EQ(MvSessionProxy::FindKeyAtTime(0, 1.0011f), -1);
    EXPECT_EQ(MvSessionProxy::FindKeyAtTime(5, 1.0f), -1);
    MvArray<int32_t> curves, keys;
    ASSERT_TRUE(session->GetSelectedAnim()->SetFrameRate(30.0f));
    // The width is in frames: 15 at 30 per second is 0.5 s, so the window runs from 1.0 to 2.0
    // with both ends included.
    ASSERT_TRUE(MvSessionProxy::GetKeysNearTime(0, 1.5f, 15.0f, curves, keys));
    EXPECT_EQ(keys.Length(), 2u) << "1 and 2 lie within 0.5 s";
    EXPECT_FALSE(MvSessionProxy::GetKeysNearTime(3, 1.5f, 5.0f, curves, keys));
}

// A plain TEST runs no fixture SetUp, so no session is bound here.
TEST(KeyEditsWithoutSession, AnswerFalse)
{
    int32_t key = 0, c = 0;
    float f = 0;
    MvArray<int32_t> ints;
    MvArray<float> floats;
    EXPECT_FALSE(MvSessionProxy::ClearKeySelection());
    EXPECT_FALSE(MvSessionProxy::SelectKeysInRegion(0, 1, 0, 1, false));
    EXPECT_FALSE(MvSessionProxy::MoveSelectedKeys(1, 1));
    EXPECT_FALSE(MvSessionProxy::GetPivotKey(c, key));
    EXPECT_FALSE(MvSessionProxy::EditKey(0, key, 1, 1, 1, 1));
    EXPECT_FALSE(MvSessionProxy::InsertKey(0, 1, 1, 1, 1, key, true, true));
    EXPECT_FALSE(MvSessionProxy::GetKey(0, 0, f, f, f, f));
    // Six empty arrays agree in length, so a length mismatch cannot be the cause of this refusal.
    EXPECT_FALSE(MvSessionProxy::InsertKeys(ints, floats, floats, floats, floats, ints));
    EXPECT_EQ(MvSessionProxy::FindKeyAtTime(0, 0), -1);
}

}  // namespace
}  // namespace MvTesting
