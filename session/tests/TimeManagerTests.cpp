// Time groups, conversions, grids, snapping and time texts.

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "SessionTesting.h"
#include "runtime/animation/MvPhonWordList.h"
#include "runtime/animation/MvPhonemeInfo.h"
#include "runtime/core/MvUtf8.h"
#include "session/MvTimeManager.h"

namespace MvTesting {
namespace {

// Records the order of the calls it gets into a shared log.
class LoggingSubscriber : public MvTimeSubscriber
{
public:
    LoggingSubscriber(std::string name, int32_t priority, std::vector<std::string>& log)
        : m_name(std::move(name)), m_priority(priority), m_log(log)
    {
    }
    void OnNotifyTimeChange() override { m_log.push_back(m_name); }
    float GetMinimumTime() override { return minTime; }
    float GetMaximumTime() override { return maxTime; }
    int32_t GetPriority() override { return m_priority; }
    // Notes the range it is offered before changing it, so a test can see what earlier subscribers
    // left there. A widenTo above zero moves max to min + widenTo, as in 1 + 20000 = 20001; zero
    // leaves the range alone.
    void VerifyPendingTimeChange(float& min, float& max) override
    {
        seenMin = min;
        seenMax = max;
        if (widenTo > 0.0f)
            max = min + widenTo;
    }
    float minTime = 0.0f;
    float maxTime = 0.0f;
    float widenTo = 0.0f;
    float seenMin = 0.0f;
    float seenMax = 0.0f;

private:
    std::string m_name;
    int32_t m_priority;
    // Held by reference so that several subscribers write into one list and their relative order
    // shows; the log must outlive them.
    std::vector<std::string>& m_log;
};

// Starts the time manager once the session fixture is up and shuts it down before that fixture
// goes. The manager is reached through static calls, so whatever a test leaves in it has to be
// cleared here.
class TimeManagerTest : public SessionFixture
{
protected:
    void SetUp() override
    {
        SessionFixture::SetUp();
        MvTimeManager::Startup();
    }
    void TearDown() override
    {
        // The list a test sets is a local of that test and is gone by now, so the manager must not
        // keep its address for the next test.
        MvTimeManager::SetPhonWordList(nullptr);
        MvTimeManager::Shutdown();
        SessionFixture::TearDown();
    }
    // Selects an animation with a known frame rate. SetTimeRange refuses every range until one is
    // selected, and the rate decides the frame labels and the snapping. A failed ASSERT here
    // leaves only this helper; the calling test goes on.
    void SelectAnim(float frameRate = 24.0f)
    {
        MakeActor();
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnimGroup("Default"));
        ASSERT_TRUE(MvSessionProxy::SetSelectedAnim("talk"));
        ASSERT_NE(session->GetSelectedAnim(), nullptr);
        ASSERT_TRUE(session->GetSelectedAnim()->SetFrameRate(frameRate));
    }
    // Copies the labels into std::string, so that comparing two lists compares their text and not
    // pointers.
    std::vector<std::string> Labels(const MvArray<MvTimeGridLine>& lines)
    {
        std::vector<std::string> labels;
        for (const MvTimeGridLine& line : lines)
            labels.push_back(line.label.GetData());
        return labels;
    }
    // Time runs along x, so tests choose only the left edge and the width; the height is a fixed
    // 20.
    static MvRect Rect(int32_t x, int32_t width)
    {
        MvRect rect;
        rect.x = x;
        rect.width = width;
        rect.height = 20;
        return rect;
    }
    std::vector<std::string> calls;
};

TEST_F(TimeManagerTest, SubscribersAreKeptByPriorityInRegistrationOrderAndOnce)
{
    SelectAnim();
    // Registered first but called last: a lower priority number goes first. The two subscribers at
    // priority 1 tie and keep the order in which they registered.
    LoggingSubscriber python("python", 42, calls);
    LoggingSubscriber first("first", 1, calls);
    LoggingSubscriber second("second", 1, calls);
    EXPECT_TRUE(MvTimeManager::RegisterSubscriber(&python, 0));
    EXPECT_TRUE(MvTimeManager::RegisterSubscriber(&first, 0));
    EXPECT_TRUE(MvTimeManager::RegisterSubscriber(&second, 0));
    // The refused second registration must not add a second entry either; the call list below
    // holds "first" just once.
    EXPECT_FALSE(MvTimeManager::RegisterSubscriber(&first, 0));
    EXPECT_FALSE(MvTimeManager::RegisterSubscriber(nullptr, 0));
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, 2.0f, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second", "python"}));

    EXPECT_TRUE(MvTimeManager::UnregisterSubscriber(&first, 0));
    EXPECT_FALSE(MvTimeManager::UnregisterSubscriber(&first, 0));
    calls.clear();
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, 3.0f, 0));
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "python"}));
}

TEST_F(TimeManagerTest, GroupsAreCreatedOnlyAtTheNextFreeNumber)
{
    LoggingSubscriber view("view", 1, calls);
    EXPECT_EQ(MvTimeManager::GetNumTimeGroups(), 0u);
    // There are no groups yet, so number 2 would leave a gap and is refused. Numbers 0 and then 1
    // each add the next group, and one subscriber may be in both.
    EXPECT_FALSE(MvTimeManager::RegisterSubscriber(&view, 2));
    EXPECT_TRUE(MvTimeManager::RegisterSubscriber(&view, 0));
    EXPECT_TRUE(MvTimeManager::RegisterSubscriber(&view, 1));
    EXPECT_EQ(MvTimeManager::GetNumTimeGroups(), 2u);
    EXPECT_FALSE(MvTimeManager::RegisterSubscriber(&view, -1));
    EXPECT_FALSE(MvTimeManager::UnregisterSubscriber(&view, 5));
    // Queries of a group that does not exist are neutral.
    float min = 7.0f, max = 8.0f;
    // The variables start at 7 and 8, so that leaving them untouched can be told apart from
    // writing zeros.
    MvTimeManager::GetTimeRange(min, max, 9);
    EXPECT_EQ(min, 7.0f);
    EXPECT_EQ(max, 8.0f);
    EXPECT_EQ(MvTimeManager::TimeToCoord(1.0f, Rect(0, 100), 9), 0);
    EXPECT_EQ(MvTimeManager::CoordToTime(10, Rect(0, 100), 9), 0.0f);
}

TEST_F(TimeManagerTest, MinimumAndMaximumTimeOverSubscribers)
{
    LoggingSubscriber a("a", 1, calls), b("b", 2, calls);
    ASSERT_TRUE(MvTimeManager::RegisterSubscriber(&a, 0));
    // Leaves group 0 in place but without subscribers, whose span is then 0 to 1.
    MvTimeManager::UnregisterSubscriber(&a, 0);
    EXPECT_EQ(MvTimeManager::GetMinimumTime(0), 0.0f);
    EXPECT_EQ(MvTimeManager::GetMaximumTime(0), 1.0f);
    // The two ends come from different subscribers: the minimum -0.5 from a, the maximum 7 from b.
    a.minTime = -0.5f;
    a.maxTime = 3.0f;
    b.minTime = 0.25f;
    b.maxTime = 7.0f;
    MvTimeManager::RegisterSubscriber(&a, 0);
    MvTimeManager::RegisterSubscriber(&b, 0);
    EXPECT_EQ(MvTimeManager::GetMinimumTime(0), -0.5f);
    EXPECT_EQ(MvTimeManager::GetMaximumTime(0), 7.0f);
}

TEST_F(TimeManagerTest, RangesOutsideTheSpanLimitsOrNotNumbersAreRefused)
{
    LoggingSubscriber view("view", 1, calls);
    MvTimeManager::RegisterSubscriber(&view, 0);
    EXPECT_FALSE(MvTimeManager::SetTimeRange(0.0f, 2.0f, 0)) << "no animation selected";
    SelectAnim();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The span must be more than 0.01 and less than 10000 seconds, with both limits themselves
    // refused: 0 to 0.01 fails and 0 to 0.02 passes. The last row spans 9995 seconds and shows
    // that a start below zero is accepted.
    struct Row
    {
        float min, max;
        bool accepted;
    } rows[] = {
        {0.0f, 0.01f, false}, {0.0f, 0.005f, false}, {1.0f, 0.0f, false}, {0.0f, 10000.0f, false},
        {0.0f, 20000.0f, false}, {nan, 1.0f, false}, {0.0f, nan, false}, {0.0f, inf, false},
        {-inf, 0.0f, false}, {0.0f, 0.02f, true}, {-5.0f, 9990.0f, true},
    };
    for (const Row& row : rows)
    {
        calls.clear();
        // Each row starts from the accepted range 0 to 1, so a refused call can be seen to leave
        // it in place. The log is cleared after this, so that only the row's own call is counted.
        MvTimeManager::SetTimeRange(0.0f, 1.0f, 0);
        calls.clear();
        EXPECT_EQ(MvTimeManager::SetTimeRange(row.min, row.max, 0), row.accepted) << row.min << " " << row.max;
        float min = 0.0f, max = 0.0f;
        MvTimeManager::GetTimeRange(min, max, 0);
        EXPECT_EQ(min, row.accepted ? row.min : 0.0f);
        EXPECT_EQ(max, row.accepted ? row.max : 1.0f);
        // A refused range notifies nobody; an accepted one notifies the single subscriber once.
        EXPECT_EQ(calls.size(), row.accepted ? 1u : 0u);
    }
}

TEST_F(TimeManagerTest, SubscribersMayChangeThePendingRangeBeyondTheLimits)
{
    SelectAnim();
    LoggingSubscriber widening("widening", 1, calls), later("later", 2, calls);
    // The limits apply to the range the caller asks for, not to what subscribers make of it: 1 to
    // 2 passes, and the widened 1 to 20001 is then stored as it stands. The widening subscriber
    // has priority 1, so the one at 2 is asked after it.
    widening.widenTo = 20000.0f;
    MvTimeManager::RegisterSubscriber(&widening, 0);
    MvTimeManager::RegisterSubscriber(&later, 0);
    ASSERT_TRUE(MvTimeManager::SetTimeRange(1.0f, 2.0f, 0));
    EXPECT_EQ(later.seenMax, 20001.0f) << "later subscribers see the change";
    float min = 0.0f, max = 0.0f;
    MvTimeManager::GetTimeRange(min, max, 0);
    EXPECT_EQ(min, 1.0f);
    EXPECT_EQ(max, 20001.0f);
}

TEST_F(TimeManagerTest, ConversionsBetweenTimesAndCoordinates)
{
    SelectAnim();
    ASSERT_TRUE(MvTimeManager::SetTimeRange(1.0f, 3.0f, 0));
    const MvRect rect = Rect(100, 400);
    // Two seconds over 400 pixels make 200 pixels a second, counted from x = 100. So 2.0 lands at
    // 100 + 200 = 300, and 1.0049 at 100.98, which is cut to 100.
    EXPECT_EQ(MvTimeManager::TimeToCoord(1.0f, rect, 0), 100);
    EXPECT_EQ(MvTimeManager::TimeToCoord(2.0f, rect, 0), 300);
    EXPECT_EQ(MvTimeManager::TimeToCoord(1.0049f, rect, 0), 100) << "truncated";
    EXPECT_FLOAT_EQ(MvTimeManager::CoordToTime(300, rect, 0), 2.0f);
    EXPECT_FLOAT_EQ(MvTimeManager::CoordToTime(500, rect, 0), 3.0f);
    // Times that are not numbers, and far-off times, stay inside the integers.
    EXPECT_EQ(MvTimeManager::TimeToCoord(std::numeric_limits<float>::quiet_NaN(), rect, 0), 100);
    // Casting a float beyond the range of int32_t is undefined in C++, so such results are held at
    // the ends of the type.
    EXPECT_EQ(MvTimeManager::TimeToCoord(std::numeric_limits<float>::infinity(), rect, 0),
              std::numeric_limits<int32_t>::max());
    EXPECT_EQ(MvTimeManager::TimeToCoord(-3e38f, rect, 0), std::numeric_limits<int32_t>::min());
    // A rectangle without width maps to the range's start.
    EXPECT_EQ(MvTimeManager::CoordToTime(50, Rect(0, 0), 0), 1.0f);
}

TEST_F(TimeManagerTest, NumericGridsChooseTheirStepAndLabels)
{
    SelectAnim(24.0f);
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, 1.0f, 0));
    // Lines start at the multiple of the step at or below min and stop before max. Ten seconds
    // over 500 pixels get a step of 1 s, so 0.00 to 9.00. Two seconds at 24 frames a second are 48
    // frames, in steps of 5 from 0 to 45. A range from 0.5 begins with 0.00, left of the view. A
    // step of 0.005 s brings a third decimal into the labels.
    struct Row
    {
        int32_t format;
        float min, max;
        int32_t width;
        std::vector<std::string> labels;  // empty: only the first and last are checked below
        const char* first;
        const char* last;
        size_t count;
    } rows[] = {
        {TF_Seconds, 0.0f, 10.0f, 500, {"0.00", "1.00", "2.00", "3.00", "4.00", "5.00", "6.00", "7.00", "8.00", "9.00"}, "0.00", "9.00", 10},
        {TF_Seconds, 0.0f, 0.1f, 500, {}, "0.00", "0.09", 10},
        {TF_Seconds, 0.0f, 0.05f, 500, {}, "0.000", "0.045", 10},
        {TF_Milliseconds, 0.25f, 0.75f, 500, {"250", "300", "350", "400", "450", "500", "550", "600", "650", "700"}, "250", "700", 10},
        {TF_Frames, 0.0f, 2.0f, 480, {}, "0", "45", 10},
        {TF_Seconds, 0.5f, 10.5f, 400, {}, "0.00", "10.00", 11},
    };
    for (const Row& row : rows)
    {
        MvArray<MvTimeGridLine> lines;
        MvTimeManager::GetTimeGrid(lines, Rect(0, row.width), 0, row.format, row.min, row.max);
        const std::vector<std::string> labels = Labels(lines);
        ASSERT_EQ(labels.size(), row.count) << row.format << " " << row.max;
        if (!row.labels.empty())
        {
            EXPECT_EQ(labels, row.labels);
        }
        EXPECT_EQ(labels.front(), row.first);
        EXPECT_EQ(labels.back(), row.last);
        // Lines stand at least 40 pixels apart. The last row just reaches the bound: 400 / 40 + 1
        // = 11 lines, one for each second of 40 pixels.
        EXPECT_LE(labels.size(), static_cast<size_t>(row.width / 40 + 1));
    }
    // Only the labels are in milliseconds; the time of a line stays in seconds, so the label 300
    // goes with 0.3.
    MvArray<MvTimeGridLine> ms;
    MvTimeManager::GetTimeGrid(ms, Rect(0, 500), 0, TF_Milliseconds, 0.25f, 0.75f);
    EXPECT_FLOAT_EQ(ms[0].time, 0.25f);
    EXPECT_FLOAT_EQ(ms[1].time, 0.3f);
    EXPECT_FLOAT_EQ(ms[9].time, 0.7f);
}

TEST_F(TimeManagerTest, GridLinesArePlacedInTheGroupsRangeAndFollowTheOption)
{
    SelectAnim();
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, 10.0f, 0));
    // The grid call below names neither a format nor a range, so the format comes from this option
    // and the range from the group.
    host.gridFormat = TF_Milliseconds;
    MvArray<MvTimeGridLine> lines;
    MvTimeManager::GetTimeGrid(lines, Rect(10, 500), 0);
    ASSERT_FALSE(lines.IsEmpty());
    EXPECT_EQ(std::string(lines[0].label.GetData()), "0");
    EXPECT_EQ(std::string(lines[1].label.GetData()), "1000");
    EXPECT_EQ(lines[0].x, 10);
    // Ten seconds over 500 pixels make 50 pixels a second, so the line at 1000 ms stands at 10 +
    // 50 = 60.
    EXPECT_EQ(lines[1].x, 60);
}

TEST_F(TimeManagerTest, EmptyGridsForUnsetOrBadRangesAndWithoutAList)
{
    LoggingSubscriber view("view", 1, calls);
    // Registering creates group 0, but no range has been set for it.
    MvTimeManager::RegisterSubscriber(&view, 0);
    MvArray<MvTimeGridLine> lines;
    // A line put in beforehand shows that the list is emptied even when no grid is laid out.
    lines.PushBack(MvTimeGridLine());
    MvTimeManager::GetTimeGrid(lines, Rect(0, 500), 0, TF_Seconds);
    EXPECT_TRUE(lines.IsEmpty()) << "a group without an accepted range";
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // A range passed in directly is checked as well: not a number, infinite, reversed and of zero
    // length all give no lines.
    const float ranges[][2] = {{nan, 1.0f}, {0.0f, inf}, {2.0f, 1.0f}, {1.0f, 1.0f}, {-inf, inf}};
    for (const auto& range : ranges)
    {
        MvTimeManager::GetTimeGrid(lines, Rect(0, 500), 0, TF_Seconds, range[0], range[1]);
        EXPECT_TRUE(lines.IsEmpty()) << range[0] << " " << range[1];
    }
    // A zero-width view still lays out a finite grid.
    MvTimeManager::GetTimeGrid(lines, Rect(0, 0), 0, TF_Seconds, 0.0f, 1.0f);
    EXPECT_LE(lines.Length(), 2u);
    // No phoneme list is set in this test, so the phoneme and word formats have nothing to take
    // lines from, although the range is good.
    MvTimeManager::GetTimeGrid(lines, Rect(0, 500), 0, TF_Phonemes, 0.0f, 1.0f);
    EXPECT_TRUE(lines.IsEmpty());
    MvTimeManager::GetTimeGrid(lines, Rect(0, 500), 0, TF_Words, 0.0f, 1.0f);
    EXPECT_TRUE(lines.IsEmpty());
}

TEST_F(TimeManagerTest, PhonemeAndWordGridsTakeStartsInsideTheHalfOpenRange)
{
    SelectAnim();
    MvPhonWordList list;
    list.AppendPhoneme(static_cast<MvPhoneme>(0), 0.5f, 1.0f);
    list.AppendPhoneme(static_cast<MvPhoneme>(1), 1.0f, 1.5f);
    list.AppendPhoneme(static_cast<MvPhoneme>(2), 1.5f, 2.0f);
    // Puts phonemes 1 to 2 under one word, which therefore starts where phoneme 1 does, at 1.0.
    list.GroupPhonemes(MvUtf8ToWide(MvString("hi")), 1, 2);
    MvTimeManager::SetPhonWordList(&list);
    // Of the starts 0.5, 1.0 and 1.5 the first two are inside. One second over 100 pixels puts the
    // phoneme at 1.0 at x = 50.
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.5f, 1.5f, 0));
    MvArray<MvTimeGridLine> lines;
    MvTimeManager::GetTimeGrid(lines, Rect(0, 100), 0, TF_Phonemes);
    ASSERT_EQ(lines.Length(), 2u) << "the phoneme at max gets no line";
    EXPECT_EQ(lines[0].time, 0.5f);
    EXPECT_EQ(lines[0].x, 0);
    EXPECT_EQ(lines[1].x, 50);
    EXPECT_EQ(std::string(lines[1].label.GetData()),
              MvWideToUtf8(MvGetPhonemeInfo(static_cast<MvPhoneme>(1)).name).GetData());
    // Changes the label text from the phoneme's name to its sampa field. The next grid call picks
    // the option up without the list or the range being set again.
    host.phoneticAlphabet = 1;
    MvTimeManager::GetTimeGrid(lines, Rect(0, 100), 0, TF_Phonemes);
    EXPECT_EQ(std::string(lines[1].label.GetData()),
              MvWideToUtf8(MvGetPhonemeInfo(static_cast<MvPhoneme>(1)).sampa).GetData());
    MvTimeManager::GetTimeGrid(lines, Rect(0, 100), 0, TF_Words);
    ASSERT_EQ(lines.Length(), 1u);
    EXPECT_EQ(std::string(lines[0].label.GetData()), "hi");
    EXPECT_EQ(lines[0].time, 1.0f);
}

TEST_F(TimeManagerTest, SnappingFormattingAndParsing)
{
    SelectAnim(30.0f);
    EXPECT_EQ(MvTimeManager::SnapTime(0.05f), 0.05f) << "snapping off";
    host.snapToFrame = true;
    // At 30 frames a second 0.05 s is frame 1.5, which rounds to 2, and 2 / 30 = 0.0666667.
    EXPECT_NEAR(MvTimeManager::SnapTime(0.05f), 0.0666667f, 1e-6f);
    EXPECT_NEAR(MvTimeManager::SnapTime(-0.05f), -0.0666667f, 1e-6f) << "halves away from zero";
    // From here on a second has 24 frames, so 1.5 s and frame 36 match, both when formatting and
    // when parsing.
    session->GetSelectedAnim()->SetFrameRate(24.0f);
    // Formats without a number form of their own, such as phonemes or the unknown 99, fall back to
    // seconds with three decimals.
    struct Row
    {
        float time;
        int32_t format;
        const char* text;
    } rows[] = {
        {1.23456f, TF_Seconds, "1.235"}, {1.5f, TF_Frames, "36"}, {0.5f, TF_Milliseconds, "500"},
        {1.0f, TF_Phonemes, "1.000"}, {2.0f, 99, "2.000"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(std::string(MvTimeManager::FormatTime(row.time, row.format).GetData()), row.text);
    EXPECT_FLOAT_EQ(MvTimeManager::ParseTime("500", TF_Milliseconds), 0.5f);
    EXPECT_FLOAT_EQ(MvTimeManager::ParseTime("36", TF_Frames), 1.5f);
    // Blanks before the number and text after it do not disturb the parse.
    EXPECT_FLOAT_EQ(MvTimeManager::ParseTime("  2.25s", TF_Seconds), 2.25f);
    // Whatever gives no finite float is read as 0. The text 1e300 is a proper number, but far
    // beyond the range of a float.
    for (const char* text : {"abc", "nan", "inf", "-infinity", "1e300", ""})
        EXPECT_EQ(MvTimeManager::ParseTime(text, TF_Seconds), 0.0f) << text;
}

TEST_F(TimeManagerTest, AfterShutdownEverythingIsNeutralUntilStartup)
{
    SelectAnim();
    LoggingSubscriber view("view", 1, calls);
    ASSERT_TRUE(MvTimeManager::RegisterSubscriber(&view, 0));
    ASSERT_TRUE(MvTimeManager::SetTimeRange(0.0f, 2.0f, 0));
    MvTimeManager::Shutdown();
    EXPECT_EQ(MvTimeManager::GetNumTimeGroups(), 0u);
    // The animation is still selected and the same calls succeeded before, so the shutdown alone
    // is why they are refused now.
    EXPECT_FALSE(MvTimeManager::RegisterSubscriber(&view, 0));
    EXPECT_FALSE(MvTimeManager::UnregisterSubscriber(&view, 0));
    EXPECT_FALSE(MvTimeManager::SetTimeRange(0.0f, 1.0f, 0));
    EXPECT_EQ(MvTimeManager::TimeToCoord(1.0f, Rect(0, 100), 0), 0);
    EXPECT_EQ(MvTimeManager::CoordToTime(50, Rect(0, 100), 0), 0.0f);
    MvArray<MvTimeGridLine> lines;
    // The list has to come back empty here too, so it starts with a leftover line.
    lines.PushBack(MvTimeGridLine());
    MvTimeManager::GetTimeGrid(lines, Rect(0, 100), 0, TF_Seconds, 0.0f, 1.0f);
    EXPECT_TRUE(lines.IsEmpty());
    // Starting again brings back no groups, so the subscriber has to register anew, and group 0 is
    // again the next free number.
    MvTimeManager::Startup();
    EXPECT_EQ(MvTimeManager::GetNumTimeGroups(), 0u);
    EXPECT_TRUE(MvTimeManager::RegisterSubscriber(&view, 0));
}

}  // namespace
}  // namespace MvTesting
