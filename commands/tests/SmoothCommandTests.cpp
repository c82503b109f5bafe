/*
 * Runs the smooth command on an animation with three synthetic curves and checks the smoothed
 * shape, undo and redo, the time range, and the refusals. SetUp builds the curves so that expected
 * values can be worked out by hand: a narrow spike, a long pulse and a negative constant. The
 * helpers look the animation up again on each call, so values read after a command, undo or redo
 * reflect the actor's current data. Keys turns a curve into text, which lets a test show that a
 * curve was left alone or fully restored.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/tests/CommandTesting.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "session/MvSessionProxyAnimEdits.h"

namespace MvTesting {
namespace {

constexpr float kFrame = 1.0f / 120.0f;

class SmoothCommandTest : public CommandFixture
{
protected:
    void SetUp() override
    {
        CommandFixture::SetUp();
        MakeActor();
        MvAnim anim;
        anim.SetName("smooth");
        // A one-frame spike at 1 s over flat 0, from 0 to 2 s.
        MvAnimCurve spike;
        spike.SetName("Spike");
        for (float t : {0.0f, 1.0f - kFrame, 1.0f + kFrame, 2.0f})
            spike.InsertKey(MvAnimKey(t, 0.0f, 0.0f, 0.0f));
        // The peak goes in after the key at 2 s, so the insertion order is not the time order. The
        // value rises from 0 to 1 and falls back within two frames.
        spike.InsertKey(MvAnimKey(1.0f, 1.0f, 0.0f, 0.0f));
        anim.AddAnimCurve(spike);
        // A square pulse from 0.5 to 2.5 s over 0 to 3 s.
        MvAnimCurve square;
        square.SetName("Square");
        square.InsertKey(MvAnimKey(0.0f, 0.0f, 0.0f, 0.0f));
        square.InsertKey(MvAnimKey(0.5f, 0.0f, 0.0f, 0.0f));
        // The edge of the pulse is one frame wide, from 0.5 to about 0.508 s, so nearly all of the
        // curve is flat at 0 or 1.
        square.InsertKey(MvAnimKey(0.5f + kFrame, 1.0f, 0.0f, 0.0f));
        square.InsertKey(MvAnimKey(2.5f, 1.0f, 0.0f, 0.0f));
        square.InsertKey(MvAnimKey(2.5f + kFrame, 0.0f, 0.0f, 0.0f));
        square.InsertKey(MvAnimKey(3.0f, 0.0f, 0.0f, 0.0f));
        anim.AddAnimCurve(square);
        MvAnimCurve negative;
        negative.SetName("Negative");
        negative.InsertKey(MvAnimKey(0.0f, -0.5f, 0.0f, 0.0f));
        negative.InsertKey(MvAnimKey(3.0f, -0.5f, 0.0f, 0.0f));
        anim.AddAnimCurve(negative);
        // The ownership of curves is kept in this data, and the bad input test writes to it, so it
        // has to exist before the animation is added.
        anim.CreateEditorOnlyData();
        session->GetActor()->AddAnim("Default", anim);
    }
    // Fetches the animation by name each time and keeps no pointer between commands. It must only
    // be called while Default/smooth exists.
    MvAnim& Anim()
    {
        MvAnim* anim = nullptr;
        MvSessionProxy::GetAnim(MvName("Default"), MvName("smooth"), anim);
        return *anim;
    }
    // The name must be one the animation has, since the signed result of the search is cast
    // straight to an index.
    const MvAnimCurve& Curve(const char* name)
    {
        return Anim().GetAnimCurve(static_cast<uint32_t>(Anim().FindAnimCurve(MvName(name))));
    }
    float ValueAt(const char* name, float time) { return Curve(name).Evaluate(time); }
    // Writes each key as time:value:slope in:slope out. std::to_string prints six decimals, so two
    // curves compare equal when their keys agree to that precision.
    static std::string Keys(const MvAnimCurve& curve)
    {
        std::string text;
        for (uint32_t k = 0; k < curve.GetNumKeys(); ++k)
        {
            const MvAnimKey& key = curve.GetKey(k);
            text += std::to_string(key.GetTime()) + ":" + std::to_string(key.GetValue()) + ":" +
                    std::to_string(key.GetSlopeIn()) + ":" + std::to_string(key.GetSlopeOut()) + " ";
        }
        return text;
    }
};

TEST_F(SmoothCommandTest, SpikeSpreadsOverAQuarterSecondAndUndoRestoresTheKeys)
{
    const std::string before = Keys(Curve("Spike"));
    const std::string untouched = Keys(Curve("Square"));
    ASSERT_TRUE(Run("smooth -animpath \"Default/smooth\" -curves Spike"));
    // The spike is a triangle of height 1 and base 2/120 s, with an area of about 0.0083. Spread
    // evenly over 0.25 s that gives about 0.033, which lies between the two bounds. A quarter
    // second centred on the peak reaches 0.125 s to each side, so 0.92 and 1.08 s are lifted while
    // 0.8 and 1.2 s stay near 0.
    EXPECT_LT(ValueAt("Spike", 1.0f), 0.5f);
    EXPECT_GT(ValueAt("Spike", 1.0f), 0.02f);
    EXPECT_GT(ValueAt("Spike", 1.08f), 0.005f);
    EXPECT_GT(ValueAt("Spike", 0.92f), 0.005f);
    EXPECT_NEAR(ValueAt("Spike", 0.8f), 0.0f, 0.002f);
    EXPECT_NEAR(ValueAt("Spike", 1.2f), 0.0f, 0.002f);
    // Position and neighbours stay.
    EXPECT_EQ(Anim().FindAnimCurve(MvName("Spike")), 0);
    EXPECT_EQ(Keys(Curve("Square")), untouched);

    MvVM::Undo(false);
    EXPECT_EQ(Keys(Curve("Spike")), before);
    MvVM::Redo(false);
    EXPECT_LT(ValueAt("Spike", 1.0f), 0.5f);
}

TEST_F(SmoothCommandTest, TimeRangeLeavesTheCurveOutsideItAlone)
{
    ASSERT_TRUE(Run("smooth -animpath \"Default/smooth\" -curves Square -mintime 1 -maxtime 2 -scale 0"));
    // The samples lie outside the range from 1 to 2 s. Those at 0.6, 0.9, 2.1 and 2.4 s are inside
    // the pulse and must stay near 1, and those at 0.2 and 2.8 s must stay near 0.
    for (float t : {0.2f, 0.6f, 0.9f, 2.1f, 2.4f, 2.8f})
        EXPECT_NEAR(ValueAt("Square", t), t > 0.5f && t < 2.5f ? 1.0f : 0.0f, 0.06f) << t;
    // Scale 0 inside the fully smoothed part.
    EXPECT_NEAR(ValueAt("Square", 1.5f), 0.0f, 0.01f);
}

TEST_F(SmoothCommandTest, NegativeCurveKeepsItsValue)
{
    ASSERT_TRUE(Run("smooth -animpath \"Default/smooth\" -curves Negative"));
    // An average of a constant is that constant, so any clamping at 0 or loss of sign would show
    // here.
    EXPECT_NEAR(ValueAt("Negative", 1.5f), -0.5f, 0.01f);
}

struct BadSmooth
{
    const char* line;
    const char* message;
};

TEST_F(SmoothCommandTest, BadInputFailsWithItsMessageAndChangesNothing)
{
    // Marks one curve as not owned by the user, for the row that asks for Spike and Negative
    // together. The message there names just the offending curve.
    Anim().GetEditorOnlyData()->SetCurveOwnedByAnalysis(MvName("Negative"), true);
    // The malformed paths lack the animation, the group and the separator in turn. Where none of
    // the named curves exist the command fails, while a mix of known and unknown names is
    // accepted.
    const BadSmooth rows[] = {
        {"smooth -animpath \"Default/\" -curves Spike", "The path provided in -animpath is malformed."},
        {"smooth -animpath \"/smooth\" -curves Spike", "The path provided in -animpath is malformed."},
        {"smooth -animpath smooth -curves Spike", "The path provided in -animpath is malformed."},
        {"smooth -anim smooth -curves Spike", "Please specify the path to the animation"},
        {"smooth -animpath \"Default/nope\" -curves Spike", "does not exist in the actor."},
        {"smooth -animpath \"Default/smooth\"", "You must specify the curves to smooth"},
        {"smooth -animpath \"Default/smooth\" -curves \"Spike|Negative\"", "They must be owned by user to smooth: Negative"},
        {"smooth -animpath \"Default/smooth\" -curves Spike -length 0", "The window length must be greater than 0"},
        {"smooth -animpath \"Default/smooth\" -curves Spike -length -1", "The window length must be greater than 0"},
        {"smooth -animpath \"Default/smooth\" -curves Spike -p1val 0", "weights sum to zero"},
        {"smooth -animpath \"Default/smooth\" -curves \"Nope|Gone\"", "The new animation could not be baked."},
    };
    const std::string before = Keys(Curve("Spike"));
    for (const BadSmooth& row : rows)
    {
        EXPECT_FALSE(Run(row.line)) << row.line;
        EXPECT_TRUE(Printed(row.message)) << row.line;
        EXPECT_EQ(Keys(Curve("Spike")), before) << row.line;
        EXPECT_FALSE(MvVM::CanUndo()) << row.line;
    }
}

TEST_F(SmoothCommandTest, MissingNamesAreListedInOneWarning)
{
    ASSERT_TRUE(Run("smooth -animpath \"Default/smooth\" -curves \"Spike|Gone\""));
    EXPECT_TRUE(Printed("CURVE SMOOTHING: The following curves to not exist in the animation and will be ignored: Gone"));
    // Gone is the first missing name, so no separator may stand before it, although it is second
    // in the argument.
    EXPECT_FALSE(Printed("ignored: , Gone"));
}

}  // namespace
}  // namespace MvTesting
