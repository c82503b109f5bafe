// A log view's bookkeeping without a window: the clearing after 2500
// appends with its notice, the lines a bar change scrolls, where the bar
// shows the end, and the line forms with and without the time of day.

#include <gtest/gtest.h>

#include <wx/datetime.h>

#include "ui/controls/MvScrolledTextState.h"

using namespace KelbruEnt::Mien;

namespace
{

TEST(ScrolledTextState, TheAppendAfter2500ClearsAndTheNoticeCountsAsOne)
{
    MvScrolledTextState state;
    for (int i = 0; i < 2500; ++i)
        ASSERT_FALSE(state.BeginAppend()) << i;
    EXPECT_EQ(state.GetAppendCount(), 2500);
    EXPECT_TRUE(state.BeginAppend());
    EXPECT_EQ(state.GetAppendCount(), 2);
    for (int i = 2; i < 2500; ++i)
        ASSERT_FALSE(state.BeginAppend());
    EXPECT_TRUE(state.BeginAppend());
}

TEST(ScrolledTextState, TheNoticeNamesTheLogFile)
{
    EXPECT_EQ(MvScrolledTextState::ClearNotice("/home/a/Logs/run-log.txt"),
              "Cleared... please see the /home/a/Logs/run-log.txt log file for the full log. Double click the text "
              "in this log view to automatically open the log file.\n");
}

TEST(ScrolledTextState, ABarChangeScrollsByTheDifferenceUnlessSyncing)
{
    struct Step
    {
        bool syncing;
        int32_t position;
        int32_t lines;
    } steps[] = {{false, 3, 3}, {false, 3, 0}, {false, 1, -2}, {true, 0, 0}, {false, 7, 7}, {true, 9, 0}, {false, 4, -5}};
    MvScrolledTextState state;
    for (const Step& step : steps)
    {
        state.SetSyncing(step.syncing);
        EXPECT_EQ(state.ScrollTo(step.position), step.lines) << step.position;
        EXPECT_EQ(state.GetLastThumbPosition(), step.position);
    }
}

TEST(ScrolledTextState, TheBarShowsTheEndFromItsLastPlace)
{
    struct Case
    {
        int32_t position, thumb, range;
        bool end;
    } cases[] = {
        {70, 43, 113, true}, {69, 43, 113, false}, {0, 43, 20, true},
        // A text too low for a whole line: its last line is its end.
        {112, 0, 113, true}, {111, 0, 113, false}, {0, 0, 0, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvScrolledTextState::ShowsEnd(c.position, c.thumb, c.range), c.end)
            << c.position << " " << c.thumb << " " << c.range;
}

TEST(ScrolledTextState, LinesCarryTheTimeOfDayWhenAsked)
{
    const wxDateTime at(7, wxDateTime::Jan, 2026, 9, 5, 3);
    struct Case
    {
        const char* text;
        bool timestamps;
        const char* line;
    } cases[] = {
        {"loaded", true, "09:05:03: loaded\n"},
        {"loaded", false, "loaded\n"},
        {"", true, "09:05:03: \n"},
        {"two\nlines", false, "two\nlines\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MvLogLine(c.text, c.timestamps, at), c.line) << c.text;
}

}  // namespace
