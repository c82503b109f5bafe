// The animation selector's logic over a simulated session: the commands a
// pick issues, the history the resulting notifications build, restores
// that add nothing, and the chooser items.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "ui/controls/testing/MvRecordingCommandEngine.h"
#include "ui/widgets/selectors/MvAnimSelectController.h"

namespace {

using namespace KelbruEnt::Mien;

using Lines = std::vector<std::string>;

// Drives an MvAnimSelectController against an in-memory actor and a session that obeys select and
// animGroup lines, then checks the lines, the view and the histories. A pick makes the controller
// issue a line; SimulatedSession records it, changes its own selection and calls back into the
// controller before ExecuteCommand returns. Meanwhile the controller reads names and view state
// from FakeActor through MvAnimSelectHost. Session and controller refer to each other, so the
// session's selector pointer has to be set before the first selection or group creation.
class FakeActor : public MvAnimSelectHost
{
public:
    // Names stand unsorted and in mixed case, so a sorted chooser (Walk, blink, talk) differs from
    // a plain copy of this list.
    std::vector<std::pair<std::string, std::vector<std::string>>> groups = {
        {"Default", {"talk", "Walk", "blink"}}, {"Extra", {"shout"}}};
    std::optional<std::string> answer;  // none: the prompt is cancelled
    std::vector<MvAnimSelectHistoryEntry> restored;
    std::vector<std::string> refused;
    int wizards = 0;
    int managers = 0;
    // Copied into each entry captured, so a test sets it before leaving the selection whose time
    // it wants to see again.
    float time = 0.0f;

    std::vector<std::string> GetGroupNames() const override
    {
        std::vector<std::string> names;
        for (const auto& group : groups)
            names.push_back(group.first);
        return names;
    }
    // An unknown group gives false and leaves the output alone. A known but empty group gives true
    // with an empty list, which is how a freshly created group looks.
    bool GetGroupAnimations(const std::string& group, std::vector<std::string>& animations) const override
    {
        for (const auto& entry : groups)
            if (entry.first == group)
            {
                animations = entry.second;
                return true;
            }
        return false;
    }
    bool AnimationExists(const std::string& group, const std::string& animation) const override
    {
        std::vector<std::string> animations;
        return GetGroupAnimations(group, animations) &&
               std::find(animations.begin(), animations.end(), animation) != animations.end();
    }
    // The curve label is built from entry.animation, so that name must already be filled in when
    // this is called: "talk" gives "curve of talk".
    void CaptureViewState(MvAnimSelectHistoryEntry& entry) const override
    {
        entry.selectedCurves = {"curve of " + entry.animation};
        entry.currentTime = time;
    }
    void RestoreViewState(const MvAnimSelectHistoryEntry& entry) override { restored.push_back(entry); }
    // A cancelled prompt returns false and leaves the name alone. An empty answer still returns
    // true, so the caller has to deal with the empty name itself.
    bool AskNewGroupName(std::string& name) override
    {
        if (!answer)
            return false;
        name = *answer;
        return true;
    }
    void RunCreateAnimationWizard() override { ++wizards; }
    void ShowAnimationManager() override { ++managers; }
    void ReportRefusedName(const std::string& name) override { refused.push_back(name); }
};

// Runs the selector's lines as the session would: a select notifies
// before it returns; animGroup -create adds the group.
class SimulatedSession : public MvRecordingCommandEngine
{
public:
    explicit SimulatedSession(FakeActor& actor) : m_actor(actor) {}
    MvAnimSelectController* selector = nullptr;
    bool createSucceeds = true;
    std::string group;
    std::string animation;

    bool ExecuteCommand(const MvString& text) override
    {
        // Recorded before it is carried out, so a create that fails below still shows up in the
        // lines.
        MvRecordingCommandEngine::ExecuteCommand(text);
        const std::string line = text.GetData();
        const std::string name = LastQuoted(line);
        // The closing quote in each type prefix keeps "anim" from matching an "animgroup" line.
        // Selecting a group clears the animation; an animation line names no group, so it applies
        // to the current one. Lines that match no prefix, such as "batch", have no effect here and
        // report success.
        if (line.rfind("select -type \"animgroup\"", 0) == 0)
            Select(name, "");
        else if (line.rfind("select -type \"anim\"", 0) == 0)
            Select(group, name);
        else if (line.rfind("animGroup -create", 0) == 0)
        {
            if (!createSucceeds)
                return false;
            // The group must exist before the notification goes out, because the controller may
            // ask for the group names while handling it.
            m_actor.groups.push_back({name, {}});
            selector->OnActorInternalDataChanged(true);
        }
        return true;
    }
    // The first notification arrives while the old selection still stands, the second once group
    // and animation hold the new one. Both are sent even when the selection is unchanged.
    void Select(const std::string& newGroup, const std::string& newAnimation)
    {
        selector->OnPreAnimChanged(newGroup, newAnimation);
        group = newGroup;
        animation = newAnimation;
        selector->OnAnimChanged(newGroup, newAnimation);
    }

private:
    // Takes the text between the last two quotes, so the type argument is skipped: select -type
    // "anim" -names "talk" gives talk. Fewer than two quotes give an empty string.
    static std::string LastQuoted(const std::string& line)
    {
        const size_t end = line.rfind('"');
        // With the only quote at position 0, end - 1 would wrap to npos and the search would find
        // that same quote again, hence the test for 0.
        const size_t start = end == std::string::npos || end == 0 ? std::string::npos : line.rfind('"', end - 1);
        return start == std::string::npos ? std::string() : line.substr(start + 1, end - start - 1);
    }
    FakeActor& m_actor;
};

class AnimSelect : public ::testing::Test
{
protected:
    AnimSelect() : session(actor), selector(actor, session)
    {
        // The session is built before the controller and can't receive it in its constructor, so
        // the link is closed here, ahead of any selection.
        session.selector = &selector;
        selector.OnActorChanged(true);
    }
    // Selects through the session, as a script would, and forgets the lines.
    void SelectDirectly(const std::string& group, const std::string& animation)
    {
        session.Select(group, animation);
        session.lines.clear();
    }
    // The position holds only for the current view: talk is item 5 while the placeholder is listed
    // and 4 once it is gone, so look it up anew for each pick. An unknown name gives the item
    // count, one past the end.
    int ItemOf(const std::string& animation) const
    {
        const auto& items = selector.GetView().animItems;
        return static_cast<int>(std::find(items.begin(), items.end(), animation) - items.begin());
    }
    // Oldest first, without the groups.
    std::vector<std::string> BackNames() const
    {
        std::vector<std::string> names;
        for (const auto& entry : selector.GetHistory().GetBack())
            names.push_back(entry.animation);
        return names;
    }

    // Declaration order is construction order: session takes a reference to actor, and selector
    // takes references to both.
    FakeActor actor;
    SimulatedSession session;
    MvAnimSelectController selector;
};

TEST(AnimSelectWithoutActor, ChoosersShowTheirPlaceholdersDisabled)
{
    FakeActor actor;
    MvRecordingCommandEngine engine;
    MvAnimSelectController selector(actor, engine);
    selector.OnActorChanged(false);
    const MvAnimSelectView& view = selector.GetView();
    EXPECT_EQ(view.groupItems, Lines{"Anim Group"});
    EXPECT_EQ(view.animItems, Lines{"Animation"});
    EXPECT_EQ(view.groupSelection, 0);
    EXPECT_FALSE(view.choosersEnabled);
    EXPECT_FALSE(view.backEnabled);
    // With an actor, item 0 would ask for a new group or open the wizard; without one both picks
    // must do nothing.
    selector.PickGroup(0);
    selector.PickAnimation(0);
    EXPECT_TRUE(engine.lines.empty());
    EXPECT_EQ(actor.wizards, 0);
}

TEST_F(AnimSelect, ChoosersListFixedEntriesThenNames)
{
    SelectDirectly("Default", "");
    const MvAnimSelectView& view = selector.GetView();
    EXPECT_EQ(view.groupItems, (Lines{"<New Anim Group...>", "<Edit...>", "Default", "Extra"}));
    // Item 2 is the first name after the two fixed entries.
    EXPECT_EQ(view.groupSelection, 2);
    // Case-sensitive order: capitals first.
    EXPECT_EQ(view.animItems,
              (Lines{"<New Animation...>", "<Edit...>", "<No animation selected>", "Walk", "blink", "talk"}));
    EXPECT_EQ(view.animSelection, 2);
    EXPECT_EQ(view.animToolTip, "Selected Animation");
    EXPECT_TRUE(view.choosersEnabled);
}

TEST_F(AnimSelect, ThePlaceholderGoesWithASelectionAndComesBackWithoutOne)
{
    SelectDirectly("Default", "");
    selector.PickAnimation(ItemOf("talk"));
    EXPECT_EQ(session.lines, Lines{"select -type \"anim\" -names \"talk\""});
    const MvAnimSelectView& view = selector.GetView();
    EXPECT_EQ(view.animItems, (Lines{"<New Animation...>", "<Edit...>", "Walk", "blink", "talk"}));
    // Without the placeholder each name moves up by one, so talk goes from item 5 to item 4.
    EXPECT_EQ(view.animSelection, 4);
    EXPECT_EQ(view.animToolTip, "talk");
    EXPECT_EQ(view.groupToolTip, "Default");
    SelectDirectly("Default", "");
    EXPECT_EQ(selector.GetView().animItems[2], "<No animation selected>");
    EXPECT_EQ(selector.GetView().animSelection, 2);
}

TEST_F(AnimSelect, PickingTheSelectedAnimationSelectsAgainButAddsNoHistory)
{
    SelectDirectly("Default", "talk");
    selector.PickAnimation(ItemOf("talk"));
    EXPECT_EQ(session.lines, Lines{"select -type \"anim\" -names \"talk\""});
    // The session did notify for this repeated selection, so it is the controller that must see
    // that nothing was left.
    EXPECT_FALSE(selector.GetView().backEnabled);
    selector.PickAnimation(ItemOf("blink"));
    EXPECT_EQ(BackNames(), Lines{"talk"});
    EXPECT_TRUE(selector.GetView().backEnabled);
    EXPECT_EQ(selector.GetHistory().GetBack().back().selectedCurves, Lines{"curve of talk"});
}

TEST_F(AnimSelect, PickingAGroupSelectsItUnlessItIsCurrent)
{
    SelectDirectly("Default", "talk");
    // Item 2 is Default, the current group, so no line is issued.
    selector.PickGroup(2);
    EXPECT_TRUE(session.lines.empty());
    // Item 3 is Extra. The session clears the animation along with the group change, which brings
    // the placeholder back.
    selector.PickGroup(3);
    EXPECT_EQ(session.lines, Lines{"select -type \"animgroup\" -names \"Extra\""});
    EXPECT_EQ(selector.GetView().animItems, (Lines{"<New Animation...>", "<Edit...>", "<No animation selected>", "shout"}));
    EXPECT_EQ(BackNames(), Lines{"talk"});
}

TEST_F(AnimSelect, GoingBackRestoresInOneBatchAndAddsNothing)
{
    SelectDirectly("Default", "talk");
    // Set after talk was selected and before it is left: the entry must capture the time on
    // leaving, or the restored value would be 0.
    actor.time = 1.5f;
    SelectDirectly("Extra", "shout");
    selector.GoBack();
    // The group has to come first, since selecting it clears the animation and the animation line
    // relies on the current group.
    EXPECT_EQ(session.lines, (Lines{"batch", "select -type \"animgroup\" -names \"Default\"",
                                    "select -type \"anim\" -names \"talk\"", "execBatch"}));
    // Empty because the start, with no animation selected, left no entry when talk was chosen.
    EXPECT_TRUE(selector.GetHistory().GetBack().empty());
    ASSERT_EQ(selector.GetHistory().GetForward().size(), 1u);
    EXPECT_EQ(selector.GetHistory().GetForward().back().animation, "shout");
    ASSERT_EQ(actor.restored.size(), 1u);
    EXPECT_EQ(actor.restored[0].animation, "talk");
    EXPECT_EQ(actor.restored[0].currentTime, 1.5f);
    EXPECT_FALSE(selector.IsRestoring());
    EXPECT_FALSE(selector.GetView().backEnabled);
    EXPECT_TRUE(selector.GetView().forwardEnabled);
    session.lines.clear();
    selector.GoForward();
    EXPECT_EQ(session.lines[2], "select -type \"anim\" -names \"shout\"");
    EXPECT_EQ(BackNames(), Lines{"talk"});
}

TEST_F(AnimSelect, ANewChoiceAfterGoingBackTwiceEmptiesTheForwardHistory)
{
    SelectDirectly("Default", "talk");
    SelectDirectly("Default", "blink");
    SelectDirectly("Default", "Walk");
    selector.GoBack();
    selector.GoBack();
    // Back held talk and blink with Walk current. Two steps back make talk current, with Walk and
    // then blink in the forward history.
    EXPECT_EQ(selector.GetHistory().GetForward().size(), 2u);
    selector.PickAnimation(ItemOf("blink"));
    EXPECT_FALSE(selector.GetView().forwardEnabled);
    EXPECT_EQ(BackNames(), Lines{"talk"});
}

TEST_F(AnimSelect, BackMenuJumpRestoresTheChosenEntry)
{
    for (int i = 0; i < 15; ++i)
    {
        actor.groups[0].second.push_back("take" + std::to_string(i));
        SelectDirectly("Default", "take" + std::to_string(i));
    }
    // The current take14 is not in the history, so items 0, 1 and 2 are take13, take12 and take11.
    // The jump moves take14, take13 and take12 forward, three entries.
    selector.ChooseBackMenuItem(28002);
    EXPECT_EQ(session.animation, "take11");
    EXPECT_EQ(selector.GetHistory().GetForward().size(), 3u);
    // Eleven entries remain, take0 to take10, but the menu shows ten, so item 10 is refused
    // although an entry exists for it.
    selector.ChooseBackMenuItem(28010);
    EXPECT_EQ(session.animation, "take11");
}

TEST_F(AnimSelect, DeletingAnAnimationPrunesBothHistoriesAndDisablesTheButtons)
{
    SelectDirectly("Default", "talk");
    SelectDirectly("Default", "blink");
    SelectDirectly("Default", "talk");
    selector.GoBack();  // now blink; back: talk, forward: talk
    ASSERT_TRUE(selector.GetView().backEnabled);
    ASSERT_TRUE(selector.GetView().forwardEnabled);
    auto& animations = actor.groups[0].second;
    // The actor loses the animation before the notification, so a check for its existence during
    // pruning already fails.
    animations.erase(std::find(animations.begin(), animations.end(), "talk"));
    selector.OnDeleteAnim("Default", "talk");
    EXPECT_TRUE(selector.GetHistory().GetBack().empty());
    EXPECT_TRUE(selector.GetHistory().GetForward().empty());
    EXPECT_FALSE(selector.GetView().backEnabled);
    EXPECT_FALSE(selector.GetView().forwardEnabled);
}

TEST_F(AnimSelect, NewGroupOnlyWithANameTheCommandCanHold)
{
    struct Row
    {
        const char* what;
        std::optional<std::string> answer;
        bool createSucceeds;
        Lines lines;
        size_t refused;
    };
    const Row rows[] = {
        {"cancelled", std::nullopt, true, {}, 0},
        {"empty", std::string(), true, {}, 0},
        {"created", std::string("Crowd"), true,
         {"animGroup -create -group \"Crowd\"", "select -type \"animgroup\" -names \"Crowd\""}, 0},
        {"refused by the command", std::string("Crowd"), false, {"animGroup -create -group \"Crowd\""}, 0},
        {"quote", std::string("a\" ; quit \""), true, {}, 1},
        {"list separator", std::string("a|b"), true, {}, 1},
    };
    // Each row gets its own actor, session and controller, so a group created in one row can't
    // reach the next.
    for (const Row& row : rows)
    {
        FakeActor fresh;
        SimulatedSession engine(fresh);
        MvAnimSelectController picker(fresh, engine);
        engine.selector = &picker;
        picker.OnActorChanged(true);
        engine.Select("Default", "talk");
        engine.lines.clear();
        fresh.answer = row.answer;
        engine.createSucceeds = row.createSucceeds;
        picker.PickGroup(0);
        // A quote would end the quoted argument early, so such a name, like one with a separator,
        // is refused before any line is issued. A create that fails stops ahead of the select and
        // is not reported as a refused name.
        EXPECT_EQ(engine.lines, row.lines) << row.what;
        EXPECT_EQ(fresh.refused.size(), row.refused) << row.what;
        // The chooser shows the session's group again, not the entry picked.
        const MvAnimSelectView& view = picker.GetView();
        // Stops a selection of -1 from turning into a huge index in the cast below.
        ASSERT_GE(view.groupSelection, 0) << row.what;
        EXPECT_EQ(view.groupItems[static_cast<size_t>(view.groupSelection)], engine.group) << row.what;
    }
}

TEST_F(AnimSelect, FixedEntriesOpenTheirDialogsAndIssueNoCommand)
{
    SelectDirectly("Default", "");
    selector.PickAnimation(0);
    selector.PickAnimation(1);
    selector.PickAnimation(2);  // "<No animation selected>"
    selector.PickGroup(1);
    EXPECT_EQ(actor.wizards, 1);
    // One from each chooser's edit entry.
    EXPECT_EQ(actor.managers, 2);
    EXPECT_TRUE(session.lines.empty());
    EXPECT_EQ(selector.GetView().animSelection, 2);
}

TEST_F(AnimSelect, AnActorChangeEmptiesTheHistories)
{
    SelectDirectly("Default", "talk");
    SelectDirectly("Default", "blink");
    selector.OnActorChanged(true);
    EXPECT_FALSE(selector.GetView().backEnabled);
    EXPECT_TRUE(selector.GetCurrentAnimation().empty());
    // The two fixed entries and the placeholder: with no group selected there are no names to
    // list.
    EXPECT_EQ(selector.GetView().animItems.size(), 3u);
}

}  // namespace
