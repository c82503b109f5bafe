// The mediator's forwarding rules: senders and null entries skipped,
// duplicates, and widgets added or removed during a broadcast.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ui/widgets/framework/MvWidgetMediator.h"

namespace {

using namespace KelbruEnt::Mien;

// Writes its name to a shared log on each refresh, so the log shows who received and in which
// order. The log is not owned and must outlive the broadcasts.
class Probe : public MvWidget
{
public:
    Probe(MvWidgetMediator* mediator, std::vector<std::string>* log, std::string name)
        : MvWidget(mediator), m_log(log), m_name(std::move(name))
    {
    }
    void OnRefresh(MvNotificationSender) override
    {
        // Logged before the hook runs, so the entry stands ahead of anything the hook sets off.
        m_log->push_back(m_name);
        if (onRefresh)
            onRefresh();
    }
    // Overwrites the value without looking at it, which is what lets a later probe override an
    // earlier one.
    void OnIsRenderAssetValid(MvNotificationSender, bool& valid) override { valid = answer; }
    std::function<void()> onRefresh;
    bool answer = true;

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

TEST(WidgetMediator, SkipsOnlyTheSender)
{
    MvWidgetMediator mediator;
    std::vector<std::string> log;
    Probe a(&mediator, &log, "a");
    Probe b(&mediator, &log, "b");
    mediator.OnRefresh(nullptr);
    mediator.OnRefresh(&a);
    // The first broadcast has no sender and gives a, b; the second, sent by a, adds only b.
    const std::vector<std::string> expected = {"a", "b", "b"};
    EXPECT_EQ(log, expected);
}

TEST(WidgetMediator, DuplicatesReceiveTwiceAndRemovalTakesOneEntry)
{
    MvWidgetMediator mediator;
    std::vector<std::string> log;
    Probe a(&mediator, &log, "a");
    // The constructor has registered the probe already, so this makes a second entry.
    mediator.AddWidget(&a);
    mediator.OnRefresh(nullptr);
    EXPECT_EQ(log.size(), 2u);
    mediator.RemoveWidget(&a);
    // No entry is null, so this removes nothing and one entry for the probe remains.
    mediator.RemoveWidget(nullptr);
    log.clear();
    mediator.OnRefresh(nullptr);
    EXPECT_EQ(log.size(), 1u);
}

TEST(WidgetMediator, BroadcastSeesWidgetsAddedAndRemovedOnTheWay)
{
    MvWidgetMediator mediator;
    std::vector<std::string> log;
    Probe a(&mediator, &log, "a");
    Probe* later = nullptr;
    auto c = std::make_unique<Probe>(&mediator, &log, "c");
    a.onRefresh = [&] {
        // Guards against creating a second probe should the hook run again.
        if (!later)
            later = new Probe(&mediator, &log, "new");
        c.reset();
    };
    // The list starts as a, c. The hook of a appends new and destroys c, which unregisters itself,
    // leaving a, new. Index 1 then reads new, and c is not called.
    mediator.OnRefresh(nullptr);
    const std::vector<std::string> expected = {"a", "new"};
    EXPECT_EQ(log, expected);
    // Deleted while the mediator lives, because the destructor unregisters from it.
    delete later;
}

TEST(WidgetMediator, UnansweredQueryKeepsTheSendersValueAndTheLastAnswerWins)
{
    MvWidgetMediator mediator;
    bool valid = false;
    mediator.OnIsRenderAssetValid(nullptr, valid);
    EXPECT_FALSE(valid);
    std::vector<std::string> log;
    Probe yes(&mediator, &log, "yes");
    Probe no(&mediator, &log, "no");
    no.answer = false;
    valid = true;
    mediator.OnIsRenderAssetValid(nullptr, valid);
    // The first probe writes true and the second, registered after it, writes false.
    EXPECT_FALSE(valid);
    Probe unregistered(nullptr, &log, "alone");
    mediator.OnRefresh(nullptr);
    // Two entries, from yes and no; the probe with the null mediator logs nothing.
    EXPECT_EQ(log.size(), 2u);
}

}  // namespace
