// The timeline's command lines, character for character, in any locale.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "ui/widgets/timeline/MvNewTimelineCommands.h"

namespace {

using namespace KelbruEnt::Mien;

// Compares the command builders' results as std::string, so that a mismatch prints both texts. The
// tests cover the exact wording, the refusal of names that could break out of their quotes, and
// number formatting under a locale with a decimal comma.
std::string Text(const MvString& line)
{
    return line.GetData();
}

TEST(NewTimelineCommands, LinesAreWrittenExactly)
{
    namespace C = MvNewTimelineCommands;
    // Times carry six decimals and the speed three. Six also hide the float's error: 0.1f is
    // slightly above 0.1 but is written 0.100000.
    const struct
    {
        std::string got;
        std::string expected;
    } cases[] = {
        {Text(C::CurrentTime(1.25f)), "currentTime -new 1.250000"},
        {Text(C::CurrentTime(-0.5f)), "currentTime -new -0.500000"},
        {Text(C::CurrentTimeAfterDrag(2.0f, 0.125f)), "currentTime -new 2.000000 -prev 0.125000 -noeval"},
        {Text(C::PlaybackSpeed(0.75f)), "set -name \"g_playbackspeed\" -value \"0.750\""},
        {Text(C::PreviewLoop(true)), "previewanim -loop 1"},
        {Text(C::PreviewLoop(false)), "previewanim -loop 0"},
        {Text(C::PreviewStartTime(0.5f)), "previewanim -starttime 0.500000"},
        {Text(C::RemoveKeySelection()), "key -removeSelection"},
        {Text(C::SelectKeys(0.1f, 0.9f)), "key -select -minTime 0.100000 -maxTime 0.900000"},
        {Text(C::TransformKeys(-0.25f)), "key -transform -fromgui -time -0.250000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected);
}

TEST(NewTimelineCommands, PreviewNamesAreQuotedOrRefused)
{
    // The preset text shows whether a refused name leaves the output alone.
    MvString line("untouched");
    ASSERT_TRUE(MvNewTimelineCommands::PreviewAnimation(MvString("Idle Loop"), line));
    EXPECT_EQ(Text(line), "previewanim -animation \"Idle Loop\"");
    // A quote would end the argument and let the rest become a command.
    line = MvString("untouched");
    EXPECT_FALSE(MvNewTimelineCommands::PreviewAnimation(MvString("wave\" ; closeactor ; \""), line));
    EXPECT_EQ(Text(line), "untouched");
    // A semicolon is refused by itself, even without a quote.
    EXPECT_FALSE(MvNewTimelineCommands::PreviewAnimation(MvString("a;b"), line));
}

TEST(NewTimelineCommands, NumbersIgnoreACommaLocale)
{
    const char* previous = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string behind the pointer.
    const std::string saved = previous ? previous : "C";
    bool comma = false;
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "nl_NL.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name))
        {
            comma = true;
            break;
        }
    const std::string line = Text(MvNewTimelineCommands::SelectKeys(1.5f, 2.25f));
    const std::string speed = Text(MvNewTimelineCommands::PlaybackSpeed(1.5f));
    // The locale is process-wide, so it is put back before the checks and later tests run under
    // the saved one.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(line, "key -select -minTime 1.500000 -maxTime 2.250000");
    EXPECT_EQ(speed, "set -name \"g_playbackspeed\" -value \"1.500\"");
    // The checks above have run in any case; the skip only reports that no comma was in force.
    if (!comma)
        GTEST_SKIP() << "no locale with a decimal comma is installed";
}

}  // namespace
