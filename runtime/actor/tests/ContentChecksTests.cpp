/*
 * Checks when a recorded take fits an event template, using a table of cases. One helper builds a
 * template whose child ids are out of order, another builds a take with one event per template id,
 * and IsTakeValid judges the pair. A mismatch prints the description of its case.
 */
#include "runtime/actor/MvContentChecks.h"

#include <vector>

#include "runtime/actor/tests/ActorTesting.h"
#include "runtime/animation/MvEventList.h"
#include "runtime/animation/MvEventTemplate.h"

using namespace KelbruEnt::Mien;
using MvTesting::ActorFixture;

namespace {

using ContentChecksTest = ActorFixture;

// Groups given with their ids out of order: a pick-one group of 5 and 2,
// then 9, then 0.
MvEventTemplate GroupedTemplate()
{
    MvEventTemplate events;
    // The ids are neither sorted nor contiguous, so a lookup that relies on the given order or
    // only on the smallest and largest id would fail a case.
    for (const std::vector<int32_t>& ids : std::vector<std::vector<int32_t>>{{5, 2}, {9}, {0}})
    {
        MvChildEventGroup group;
        for (int32_t id : ids)
        {
            MvChildEvent child(MvName("Default"), MvName("blink"));
            child.SetId(id);
            group.AddEvent(child, 1.0f);
        }
        events.AddGroup(group);
    }
    return events;
}

// Ids 0 to n - 1 without parents, one per template id given.
MvEventList Take(const std::vector<int32_t>& templateIds, bool collapsed)
{
    MvEventList take;
    for (uint32_t i = 0; i < templateIds.size(); ++i)
    {
        // Collapsed events are recognised by this reserved pair of group and event names.
        MvEvent event = collapsed ? MvEvent(MvName("__CollapsedPayloadEventGroup__"), MvName("__CollapsedPayloadEvent__"))
                                  : MvEvent(MvName("Default"), MvName("blink"));
        event.SetId(static_cast<int32_t>(i));
        event.SetTemplateId(templateIds[i]);
        take.AddEvent(event);
    }
    return take;
}

}  // namespace

TEST_F(ContentChecksTest, TakeIsValidWhenEveryTemplateIdIsHeld)
{
    // The held ids are 0, 2, 5 and 9. The rejected ids 3, 10 and -2 fall in a gap, above and below
    // them, and a repeated 5 is fine.
    struct Case
    {
        const char* what;
        bool grouped;
        std::vector<int32_t> templateIds;
        bool collapsed;
        bool valid;
    } cases[] = {
        {"each id of each group", true, {0, 9, 2, 5, 5}, false, true},
        {"an id between held ones", true, {5, 3}, false, false},
        {"an id past the largest", true, {10}, false, false},
        {"an id below the smallest", true, {0, -2}, false, false},
        {"no template id", true, {-1}, false, false},
        {"collapsed events with groups", true, {7}, true, false},
        {"no groups, no events", false, {}, false, true},
        {"no groups, collapsed events", false, {-1, 3}, true, true},
        {"no groups, a plain event", false, {0}, false, false},
    };
    const MvEventTemplate grouped = GroupedTemplate();
    // Without groups no id can match, so a take passes if its events are all collapsed, whatever
    // their ids, or if it has none.
    const MvEventTemplate empty;
    for (const Case& c : cases)
        EXPECT_EQ(MvContentChecks::Internal::IsTakeValid(c.grouped ? grouped : empty, Take(c.templateIds, c.collapsed)),
                  c.valid)
            << c.what;
}
