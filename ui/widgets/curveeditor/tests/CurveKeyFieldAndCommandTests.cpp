// The key fields, the key commands and the context menu.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CurveEditorTesting.h"
#include "runtime/sdk/MvSDK.h"
#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/curveeditor/MvCurveContextMenuModel.h"
#include "ui/widgets/curveeditor/MvCurveKeyCommands.h"
#include "ui/widgets/curveeditor/MvCurveKeyFields.h"

namespace MvTesting {
namespace {

using Lines = std::vector<std::string>;

TEST(CurveKeyFields, DegreesAndSlopesThroughSinglePrecisionPi)
{
    EXPECT_FLOAT_EQ(MvCurveKeyFields::DegreesToSlope(45.0f), 1.0f);
    EXPECT_FLOAT_EQ(MvCurveKeyFields::SlopeToDegrees(1.0f), 45.0f);
    EXPECT_FLOAT_EQ(MvCurveKeyFields::DegreesToSlope(0.0f), 0.0f);
    EXPECT_GT(std::fabs(MvCurveKeyFields::DegreesToSlope(90.0f)), 1e6f);
    EXPECT_TRUE(std::isfinite(MvCurveKeyFields::DegreesToSlope(90.0f)));
    EXPECT_NEAR(MvCurveKeyFields::SlopeToDegrees(-0.5f), -26.565051f, 1e-4f);
}

class KeyFieldTest : public ::testing::Test
{
protected:
    KeyFieldTest()
    {
        controller.curves.push_back({"open", {{0.25f, 0.5f, 0.5f, 2.0f}, {0.5f, 0.8f}, {0.75f, 0.2f}}});
        controller.Key(0, 0).selected = controller.Key(0, 0).pivot = true;
    }
    FakeController controller;
};

TEST_F(KeyFieldTest, EnterIssuesEditForOneKeyAndTransformForMany)
{
    struct Case
    {
        const char* name;
        bool many;
        bool locked;
        int32_t field;
        MvCurveKeyFieldValues typed;
        const char* expected;  // empty: none
    };
    const float nan = std::nanf("");
    const Case cases[] = {
        {"one key", false, false, MvCurveKeyFields::kTimeId, {0.3f, 0.6f, 1.0f, -1.0f},
         "key -edit -curveIndex 0 -keyIndex 0 -time 0.300000 -value 0.600000 -slopeIn 1.000000 -slopeOut -1.000000"},
        {"one locked key, Enter in the incoming slope", false, true, MvCurveKeyFields::kSlopeInId,
         {0.25f, 0.5f, 1.0f, -1.0f},
         "key -edit -curveIndex 0 -keyIndex 0 -time 0.250000 -value 0.500000 -slopeIn 1.000000 -slopeOut 1.000000"},
        {"one locked key, Enter in the outgoing slope", false, true, MvCurveKeyFields::kSlopeOutId,
         {0.25f, 0.5f, 1.0f, -1.0f},
         "key -edit -curveIndex 0 -keyIndex 0 -time 0.250000 -value 0.500000 -slopeIn -1.000000 -slopeOut -1.000000"},
        {"many, outgoing slope", true, false, MvCurveKeyFields::kSlopeOutId, {0.25f, 0.5f, 1.0f, -1.0f},
         "key -transform -slopeIn -1.000000"},
        {"many, incoming slope", true, false, MvCurveKeyFields::kSlopeInId, {0.25f, 0.5f, 1.0f, -1.0f},
         "key -transform -slopeIn 1.000000"},
        {"many, time", true, false, MvCurveKeyFields::kTimeId, {0.5f, 0.5f, 0.0f, 0.0f}, "key -transform -time 0.250000"},
        {"many, value", true, false, MvCurveKeyFields::kValueId, {0.25f, 0.25f, 0.0f, 0.0f},
         "key -transform -value -0.250000"},
        {"many, unchanged", true, false, MvCurveKeyFields::kValueId, {0.25f, 0.5f, 0.0f, 0.0f}, ""},
        {"one key, NaN value", false, false, MvCurveKeyFields::kValueId, {0.25f, nan, 0.0f, 0.0f}, ""},
        {"one key, NaN slope", false, false, MvCurveKeyFields::kSlopeInId, {0.25f, 0.5f, nan, 0.0f}, ""},
        {"many, NaN time", true, false, MvCurveKeyFields::kTimeId, {nan, 0.5f, 0.0f, 0.0f}, ""},
        {"many, NaN slope", true, false, MvCurveKeyFields::kSlopeOutId, {0.25f, 0.5f, 0.0f, nan}, ""},
        // A NaN in a field that is not used does not stop the others.
        {"many, time with a NaN slope", true, false, MvCurveKeyFields::kTimeId, {0.5f, 0.5f, nan, nan},
         "key -transform -time 0.250000"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        controller.Key(0, 1).selected = c.many;
        controller.Key(0, 0).locked = c.locked;
        EXPECT_EQ(MvCurveKeyFields::EnterCommand(&controller, c.field, c.typed), c.expected);
    }
}

TEST_F(KeyFieldTest, NoCommandWithoutAPivotOrAController)
{
    controller.Key(0, 0).pivot = false;
    EXPECT_EQ(MvCurveKeyFields::EnterCommand(&controller, MvCurveKeyFields::kTimeId, {}), "");
    EXPECT_EQ(MvCurveKeyFields::EnterCommand(nullptr, MvCurveKeyFields::kTimeId, {}), "");
}

TEST_F(KeyFieldTest, FieldsShowThePivotOrThePointer)
{
    MvCurveKeyFields::Situation situation;
    situation.usable = true;
    situation.fieldsEnabled = true;
    situation.pointerTime = 0.9f;
    situation.pointerValue = 0.1f;
    MvCurveKeyFieldValues values;
    ASSERT_TRUE(MvCurveKeyFields::Compute(&controller, situation, values));
    EXPECT_FLOAT_EQ(values.time, 0.25f);
    EXPECT_FLOAT_EQ(values.slopeOut, 2.0f);
    // Typing in a field: only a forced update overwrites it.
    situation.focusInField = true;
    EXPECT_FALSE(MvCurveKeyFields::Compute(&controller, situation, values));
    situation.forced = true;
    EXPECT_TRUE(MvCurveKeyFields::Compute(&controller, situation, values));
    // Nothing selected: the pointer's readout.
    situation.fieldsEnabled = false;
    ASSERT_TRUE(MvCurveKeyFields::Compute(&controller, situation, values));
    EXPECT_FLOAT_EQ(values.time, 0.9f);
    EXPECT_FLOAT_EQ(values.value, 0.1f);
    EXPECT_FLOAT_EQ(values.slopeIn, 0.0f);
    // While playing, or unusable: the fields stay.
    situation.playing = true;
    EXPECT_FALSE(MvCurveKeyFields::Compute(&controller, situation, values));
    situation.playing = false;
    situation.usable = false;
    EXPECT_FALSE(MvCurveKeyFields::Compute(&controller, situation, values));
}

class KeyCommandTest : public ::testing::Test
{
protected:
    KeyCommandTest()
    {
        controller.curves.push_back({"open", {{0.25f, 0.5f, 1.0f, 1.0f}, {0.5f, 0.0f}, {0.75f, 0.2f}}});
        controller.curves.push_back({"jaw", {{0.6f, 0.0f}}});
        controller.curves.push_back({"hidden", {{0.55f, 1.0f}}, false});
        commands.SetController(&controller);
        commands.SetCommands(&engine);
        commands.SetActive(true);
    }
    // Curve names need the name table.
    void SetUp() override { MvSDKStartup(nullptr, 0); }
    void TearDown() override { MvSDKShutdown(); }
    FakeController controller;
    MvRecordingCommandEngine engine;
    MvCurveKeyCommands commands;
};

TEST_F(KeyCommandTest, CommandLinesOfTheKeyCommands)
{
    EXPECT_TRUE(commands.SelectAll());
    EXPECT_FALSE(commands.DeleteSelectedKeys());  // nothing selected
    controller.Key(0, 0).selected = true;
    EXPECT_TRUE(commands.DeleteSelectedKeys());
    EXPECT_TRUE(commands.InsertKeyAtTime(0.4f));
    EXPECT_EQ(engine.lines, (Lines{"key -select", "key -removeSelection", "key -insert -cursor -time 0.400000"}));
    engine.lines.clear();
    commands.SetActive(false);
    EXPECT_FALSE(commands.SelectAll());
    EXPECT_FALSE(commands.DeleteSelectedKeys());
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(KeyCommandTest, ZeroSlopesAsksFirstAndChangesKeysDirectly)
{
    controller.Key(0, 0).selected = true;
    std::string asked;
    EXPECT_FALSE(commands.ZeroSlopes([&](const std::string& caption, const std::string& text) {
        asked = caption + ": " + text;
        return false;
    }));
    EXPECT_EQ(asked, "Confirm Opertaion: This will reset the slopes of all the selected keys to zero and is not "
                     "undoable.  Continue?");
    EXPECT_FLOAT_EQ(controller.Key(0, 0).slopeIn, 1.0f);
    EXPECT_TRUE(commands.ZeroSlopes([](const std::string&, const std::string&) { return true; }));
    EXPECT_FLOAT_EQ(controller.Key(0, 0).slopeIn, 0.0f);
    EXPECT_FLOAT_EQ(controller.Key(0, 0).slopeOut, 0.0f);
    EXPECT_FLOAT_EQ(controller.Key(0, 0).time, 0.25f);
    EXPECT_TRUE(engine.lines.empty());
    // Without a selected key nothing is asked.
    controller.Key(0, 0).selected = false;
    asked.clear();
    EXPECT_FALSE(commands.ZeroSlopes([&](const std::string&, const std::string&) {
        asked = "asked";
        return true;
    }));
    EXPECT_TRUE(asked.empty());
}

TEST_F(KeyCommandTest, LockingMakesTheOutgoingSlopeTheIncoming)
{
    controller.Key(0, 0) = FakeKey{0.25f, 0.5f, 1.0f, 3.0f, true};
    EXPECT_TRUE(commands.SetTangentsLocked(true));
    EXPECT_TRUE(controller.Key(0, 0).locked);
    EXPECT_FLOAT_EQ(controller.Key(0, 0).slopeOut, 1.0f);
    EXPECT_TRUE(commands.SetTangentsLocked(false));
    EXPECT_FALSE(controller.Key(0, 0).locked);
    EXPECT_TRUE(engine.lines.empty());
}

TEST_F(KeyCommandTest, PreviousAndNextKeyOfTheShownCurves)
{
    struct Case
    {
        float current;
        bool hasNext;
        float next;
        bool hasPrevious;
        float previous;
    };
    for (const Case& c : {Case{0.5f, true, 0.6f, true, 0.25f}, Case{0.1f, true, 0.25f, false, 0.0f},
                          Case{0.75f, false, 0.0f, true, 0.6f}, Case{0.55f, true, 0.6f, true, 0.5f}})
    {
        float time = -1.0f;
        EXPECT_EQ(commands.FindNextKeyTime(c.current, time), c.hasNext) << c.current;
        if (c.hasNext)
        {
            EXPECT_FLOAT_EQ(time, c.next);
        }
        EXPECT_EQ(commands.FindPreviousKeyTime(c.current, time), c.hasPrevious) << c.current;
        if (c.hasPrevious)
        {
            EXPECT_FLOAT_EQ(time, c.previous);
        }
    }
}

TEST_F(KeyCommandTest, ActiveCurvesAreThoseNotZeroAtTheTimeShownOrNot)
{
    const auto names = [&](float t) {
        std::string text;
        for (const MvName& name : commands.ActiveCurveNames(t))
            text += std::string(name.GetAsString().GetData()) + " ";
        return text;
    };
    EXPECT_EQ(names(0.25f), "open hidden ");
    EXPECT_EQ(names(0.5f), "hidden ");
    controller.curves[2].keys[0].value = 0.0f;
    EXPECT_EQ(names(0.5f), "");
}

TEST_F(KeyCommandTest, ContextMenuOverASelectedKeyAndOverEmptySpace)
{
    PlainTimeAxis time;
    MvCurveAxes axes(time);
    axes.SetArea(MvRect{0, 27, 400, 300});
    axes.SetValueRange(0.0f, 1.0f);
    const auto texts = [](const std::vector<MvCurveMenuItem>& items) {
        std::string text;
        for (const MvCurveMenuItem& item : items)
            text += (item.id ? item.text : "-") + (item.enabled ? "" : "(off)") + "|";
        return text;
    };
    // Empty space, nothing selected, nothing to paste.
    EXPECT_EQ(texts(MvCurveContextMenuModel::Build(axes, controller, &engine, 20, 40, false)),
              "Cut\tCtrl+X(off)|Copy\tCtrl+C(off)|Paste\tCtrl+V(off)|");
    // A locked selected key that is not the pivot: it becomes the pivot.
    controller.Key(0, 0).selected = controller.Key(0, 0).locked = true;
    controller.Key(0, 2).selected = controller.Key(0, 2).pivot = true;
    EXPECT_EQ(texts(MvCurveContextMenuModel::Build(axes, controller, &engine, 102, 178, true)),
              "Unlock Tangents|-|Cut\tCtrl+X|Copy\tCtrl+C|Paste\tCtrl+V|");
    EXPECT_EQ(engine.lines, Lines{"key -pivot -set -curveIndex 0 -keyIndex 0"});
    // Three pixels is the menu's reach; four misses.
    engine.lines.clear();
    controller.Key(0, 0).locked = false;
    EXPECT_EQ(texts(MvCurveContextMenuModel::Build(axes, controller, &engine, 98, 177, true)),
              "Lock Tangents|-|Cut\tCtrl+X|Copy\tCtrl+C|Paste\tCtrl+V|");
    EXPECT_EQ(texts(MvCurveContextMenuModel::Build(axes, controller, &engine, 105, 177, true)),
              "Cut\tCtrl+X|Copy\tCtrl+C|Paste\tCtrl+V|");
}

}  // namespace
}  // namespace MvTesting
