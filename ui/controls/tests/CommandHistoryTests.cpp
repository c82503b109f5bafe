// The console input line's history without a window: what Enter keeps and
// what each Up and Down shows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls/MvCommandHistory.h"

using namespace KelbruEnt::Mien;

namespace
{

// Runs the steps: "+text" enters a line, "u" and "d" press Up and Down;
// the texts shown by each key press ("-" for none) and the final index.
struct Played
{
    std::vector<std::string> shown;
    int32_t index;
    uint32_t length;
};

Played Play(const std::vector<std::string>& steps)
{
    MvCommandHistory history;
    Played run;
    for (const std::string& step : steps)
    {
        if (step[0] == '+')
            history.Enter(MvString(step.substr(1).c_str()));
        else
        {
            const MvString* entry = history.Navigate(step == "u");
            run.shown.push_back(entry ? entry->GetData() : "-");
        }
    }
    run.index = history.GetIndex();
    run.length = history.GetLength();
    return run;
}

TEST(CommandHistory, UpAndDownWalkTheEnteredLines)
{
    struct Case
    {
        const char* name;
        std::vector<std::string> steps;
        std::vector<std::string> shown;
        int32_t index;
        uint32_t length;
    } cases[] = {
        {"up before any line", {"u", "d"}, {"-", "-"}, 0, 0},
        {"an empty line is not kept", {"+", "u"}, {"-"}, 0, 0},
        {"up shows the newest, then older", {"+a", "+b", "+c", "u", "u", "u", "u"}, {"c", "b", "a", "a"}, 0, 3},
        {"down stops at the newest", {"+a", "+b", "u", "u", "d", "d", "d"}, {"b", "a", "b", "b", "b"}, 1, 2},
        {"down right after enter shows nothing", {"+a", "+b", "d"}, {"-"}, 2, 2},
        {"duplicates and blanks are kept", {"+x", "+x", "+  ", "u", "u", "u"}, {"  ", "x", "x"}, 0, 3},
        {"enter moves past the newest again", {"+a", "+b", "u", "u", "+c", "u"}, {"b", "a", "c"}, 2, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Played run = Play(c.steps);
        EXPECT_EQ(run.shown, c.shown);
        EXPECT_EQ(run.index, c.index);
        EXPECT_EQ(run.length, c.length);
    }
}

}  // namespace
