// The curve manager's rules: what its choices and lists hold, the enable
// rule, and the lines of removing and of the three add buttons (owners,
// copies from another animation, batches).

#include <gtest/gtest.h>

#include "DialogsTesting.h"
#include "runtime/animation/MvPhonemeMap.h"
#include "ui/dialogs/MvCurveManagerModel.h"

namespace MvTesting {
namespace {

using Mien::MvCurveManagerModel;
using Mien::MvCurveSource;
using Mien::MvCurveTarget;

// Runs the curve manager's model without a window, over the actor the fixture builds and an engine
// that records command lines. Queries are compared with what the actor holds, from the top filter
// through the second filter down to the names; actions are compared with the exact lines left in
// engine.lines. Those lines pile up across calls, so a test clears them between steps. The phoneme
// mapping made in the setup decides which owner an added curve gets.
class CurveManager : public DialogsFixture
{
protected:
    void SetUp() override
    {
        // The base setup has to come first, because the session is used right after it.
        DialogsFixture::SetUp();
        MakeRealisticActor();
        ASSERT_NE(session->GetPhonemeMap(), nullptr);
        // Jaw_Open is the one target mapped here; Brow stays unmapped, so the two take different
        // owners when added.
        session->GetPhonemeMap()->AddTarget(Mien::MvName("Jaw_Open"), Mien::PTT_Basic);
    }
    // The number is the row in the top filter: 0 is the face graph, and 2 is the Speech group.
    const MvCurveSource graphSource{0, "Face Graph", "All Nodes"};
};

TEST_F(CurveManager, ChoicesAndListsShowTheActor)
{
    MvCurveManagerModel model(actor, &engine);
    EXPECT_EQ(model.GetTopFilterEntries(),
              (Lines{"Face Graph", "Anim Group: Default", "Anim Group: Speech", "Anim Group: Empty"}));
    EXPECT_EQ(MvCurveManagerModel::GroupOfTopEntry("Anim Group: My Group"), "My Group");
    Lines animations;
    // By character code: upper-case initials first, the UTF-8 name last.
    ASSERT_TRUE(model.GetSortedAnimations("Speech", animations));
    // The first bytes are 0x48, 0x62 and 0xC3, so the order needs bytes compared as unsigned. The
    // literal is split because the "c" after \x84 would otherwise be read as another hex digit.
    EXPECT_EQ(animations, (Lines{"Hello", "bye", "\xC3\x84" "chz"}));
    // A group that does not exist gives false, while an existing group without animations gives
    // true and an empty list.
    EXPECT_FALSE(model.GetSortedAnimations("Gone", animations));
    ASSERT_TRUE(model.GetSortedAnimations("Empty", animations));
    EXPECT_TRUE(animations.empty());

    Lines curves;
    EXPECT_TRUE(model.GetTargetCurves({"Speech", "Hello"}, curves));
    // The curves are not sorted by name here: "L" stands before "J".
    EXPECT_EQ(curves, (Lines{"L\xC3\xA4" "cheln", "Jaw_Open"}));
    EXPECT_FALSE(model.GetTargetCurves({"Speech", ""}, curves));

    EXPECT_EQ(model.GetSecondFilterEntries(graphSource), (Lines{"All Nodes", "All Nodes (Root only)"}));
    EXPECT_EQ(model.GetSourceNames(graphSource), (Lines{"Jaw_Open", "Lip_Upper", "lip_corner", "Brow"}));
    // Lip_Upper drops out because it is driven by a link from Jaw_Open and so is no root.
    EXPECT_EQ(model.GetSourceNames({0, "Face Graph", "All Nodes (Root only)"}),
              (Lines{"Jaw_Open", "lip_corner", "Brow"}));
    EXPECT_EQ(model.GetSecondFilterEntries({1, "Anim Group: Default", ""}), (Lines{"blink", "talk"}));
    EXPECT_EQ(model.GetSourceNames({1, "Anim Group: Default", "talk"}), (Lines{"Jaw_Open", "Brow"}));
    EXPECT_TRUE(model.GetSourceNames({1, "Anim Group: Default", "gone"}).empty());
}

TEST_F(CurveManager, ButtonsNeedASelectionOnTheirSide)
{
    // The two sides are independent: with no target and two sources selected, adding is on and
    // removing is off.
    for (int32_t target : {0, 1, 3})
        for (int32_t source : {0, 2})
        {
            const Mien::MvCurveManagerButtons b = MvCurveManagerModel::GetButtons(target, source);
            EXPECT_EQ(b.remove, target > 0);
            EXPECT_EQ(b.add, source > 0);
        }
}

TEST_F(CurveManager, RemovingBatchesFromTwoCurves)
{
    MvCurveManagerModel model(actor, &engine);
    // A single name goes out as one plain line, without batch lines around it.
    EXPECT_TRUE(model.RemoveCurves({"Speech", "Hello"}, {"L\xC3\xA4" "cheln"}));
    EXPECT_EQ(engine.lines, (Lines{"curve -group \"Speech\" -anim \"Hello\" -remove -name \"L\xC3\xA4" "cheln\""}));
    engine.lines.clear();
    // "X" is not a curve of "talk", yet its line is sent like the others: the names are not
    // checked against the animation.
    EXPECT_TRUE(model.RemoveCurves({"Default", "talk"}, {"Jaw_Open", "Brow", "X"}));
    EXPECT_EQ(engine.lines, (Lines{"batch", "curve -group \"Default\" -anim \"talk\" -remove -name \"Jaw_Open\"",
                                   "curve -group \"Default\" -anim \"talk\" -remove -name \"Brow\"",
                                   "curve -group \"Default\" -anim \"talk\" -remove -name \"X\"",
                                   "execBatch -removedcurves"}));
    engine.lines.clear();
    // No animation chosen: nothing.
    EXPECT_FALSE(model.RemoveCurves({"Empty", ""}, {"Jaw_Open"}));
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(CurveManager, AddingFaceGraphNamesOwnsThemByTheMapping)
{
    MvCurveManagerModel model(actor, &engine);
    EXPECT_TRUE(model.AddToCurrentAnim({"Default", "blink"}, graphSource, {"Jaw_Open"}));
    EXPECT_TRUE(model.AddToCurrentAnim({"Default", "blink"}, graphSource, {"Brow"}));
    EXPECT_EQ(engine.lines,
              (Lines{"curve -group \"Default\" -anim \"blink\" -add -name \"Jaw_Open\" -owner \"analysis\"",
                     "curve -group \"Default\" -anim \"blink\" -add -name \"Brow\" -owner \"user\""}));
    engine.lines.clear();
    // Two names over a group of three animations: name by name, one batch.
    EXPECT_TRUE(model.AddToCurrentGroup({"Speech", "Hello"}, graphSource, {"Brow", "lip_corner"}));
    // 8 is "batch", two names times three animations, and "execBatch".
    EXPECT_EQ(engine.lines.size(), 8u);
    EXPECT_EQ(engine.lines.front(), "batch");
    EXPECT_EQ(engine.lines.back(), "execBatch -addedcurves");
    for (size_t i = 1; i <= 3; ++i)
        EXPECT_NE(engine.lines[i].find("-name \"Brow\""), std::string::npos) << engine.lines[i];
    for (size_t i = 4; i <= 6; ++i)
        EXPECT_NE(engine.lines[i].find("-name \"lip_corner\""), std::string::npos) << engine.lines[i];
    engine.lines.clear();
    // Every group, the default one included, even with one name.
    EXPECT_TRUE(model.AddToAllGroups({"Empty", "x"}, graphSource, {"Brow"}));
    // The five lines are two animations in Default, three in Speech and none in Empty. The target
    // passed in names an animation that does not exist, which does not matter for this button.
    EXPECT_EQ(engine.lines.size(), 2u + 5u);
}

TEST_F(CurveManager, CopyingFromAnAnimationNamesTheSource)
{
    MvCurveManagerModel model(actor, &engine);
    const MvCurveSource hello{2, "Anim Group: Speech", "Hello"};
    // A copy names its source group, animation and curve and carries no owner, unlike an add from
    // the face graph.
    EXPECT_TRUE(model.AddToCurrentAnim({"Default", "talk"}, hello, {"L\xC3\xA4" "cheln"}));
    EXPECT_EQ(engine.lines, (Lines{"curve -immediatecopy -sourcegroup \"Speech\" -sourceanim \"Hello\" -sourcename "
                                   "\"L\xC3\xA4" "cheln\" -group \"Default\" -anim \"talk\" -name \"L\xC3\xA4" "cheln\""}));
    engine.lines.clear();
    // The source animation removed while the dialog is open: only the batch lines.
    RunAll({"anim -remove -group \"Speech\" -name \"Hello\""});
    // The source is looked up at the time of the call, so the stale choice yields no copy lines,
    // but the group action still reports success.
    EXPECT_TRUE(model.AddToCurrentGroup({"Default", "talk"}, hello, {"Jaw_Open"}));
    EXPECT_EQ(engine.lines, (Lines{"batch", "execBatch -addedcurves"}));
    engine.lines.clear();
    // For one animation and one name there is no batch to wrap, so a missing source leaves nothing
    // to send and the result is false.
    EXPECT_FALSE(model.AddToCurrentAnim({"Default", "talk"}, hello, {"Jaw_Open"}));
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(CurveManager, NamesWithQuotesAreRefusedWholesale)
{
    MvCurveManagerModel model(actor, &engine);
    // "Brow" alone would be accepted; the quoted name beside it stops the whole action, so not
    // even "batch" is recorded.
    EXPECT_FALSE(model.AddToCurrentGroup({"Speech", "Hello"}, graphSource, {"Brow", "say \"cheese\""}));
    EXPECT_FALSE(model.RemoveCurves({"Speech", "Hello"}, {"a\"b", "c"}));
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(CurveManager, WithoutAnActorEverythingIsEmpty)
{
    // The engine is present, so what makes the queries empty and the add fail is the missing actor
    // alone.
    MvCurveManagerModel model(nullptr, &engine);
    EXPECT_TRUE(model.GetTopFilterEntries().empty());
    EXPECT_TRUE(model.GetSourceNames(graphSource).empty());
    EXPECT_FALSE(model.AddToAllGroups({"Default", "talk"}, graphSource, {"Brow"}));
    EXPECT_EQ(engine.lines, (Lines{}));
}

}  // namespace
}  // namespace MvTesting
