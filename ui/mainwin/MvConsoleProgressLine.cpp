/*
 * Draws a progress line that rewrites itself in place on stdout. Draw builds the text with
 * FormatLine, steps back over the previous text by its stored length and prints the new one; at
 * 100 % it erases the line and prints a lasting one. The shared state remembers how many
 * characters are on screen, and MoveBack and EraseBack count from a cursor standing at the end of
 * them.
 */
#include "ui/mainwin/MvConsoleProgressLine.h"

#include <cstdio>

#include "console/MvConsoleControlBytes.h"

MV_NAMESPACE_BEGIN

namespace
{

// Draw steps through these modulo 4, so adding or removing a character means changing that number
// too.
constexpr char kSpinner[] = {'/', '-', '\\', '|'};

void WriteText(const std::string& text)
{
    std::fwrite(text.data(), 1, text.size(), stdout);
}

std::string Percent(float fraction)
{
    char text[32];
    // 0.256 becomes 25.6. Rounding can show 100.0 early: 0.9996 prints as 100.0, while Draw
    // compares the unrounded value and does not complete yet.
    std::snprintf(text, sizeof text, "%.1f", fraction * 100.0f);
    return text;
}

// Characters, not bytes: the backspaces move over what the terminal shows.
unsigned CharacterCount(const std::string& text)
{
    unsigned count = 0;
    // UTF-8 continuation bytes start with the bits 10 and are skipped, so a two-byte letter counts
    // once.
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    return count;
}

}  // namespace

MvConsoleProgressLine::LineState& MvConsoleProgressLine::State()
{
    static LineState state;
    return state;
}

std::string MvConsoleProgressLine::FormatLine(char spinner, const std::string& title,
                                              const MvProgressFractions& fractions)
{
    std::string line(1, spinner);
    line += " " + Percent(fractions.overall) + "% " + title;
    // A subtask appears only below a named task; without a task its name and fraction are ignored.
    if (!fractions.task.empty())
    {
        line += " " + Percent(fractions.taskFraction) + "% " + fractions.task;
        if (!fractions.subtask.empty())
            line += " " + Percent(fractions.subtaskFraction) + "% " + fractions.subtask;
    }
    return line;
}

void MvConsoleProgressLine::WriteTitle(const std::string& title)
{
    MvConsoleSetColour(MvConsoleColourCyan);
    WriteText(title + "\n");
    std::fflush(stdout);
    MvConsoleSetColour(MvConsoleColourDefault);
}

// The same bytes as a flush after every backspace; one flush at the end
// keeps a long line's redraw to one write.
void MvConsoleProgressLine::MoveBack(unsigned count)
{
    MvConsoleBeginProgress();
    for (unsigned i = 0; i < count; ++i)
        MvConsoleBackspace();
    MvConsoleEndProgress();
    std::fflush(stdout);
}

void MvConsoleProgressLine::EraseBack(unsigned count)
{
    MvConsoleBeginProgress();
    for (unsigned i = 0; i < count; ++i)
    {
        MvConsoleBackspace();
        std::fputc(' ', stdout);
        MvConsoleBackspace();
    }
    MvConsoleEndProgress();
    std::fflush(stdout);
}

void MvConsoleProgressLine::ClearForMessage()
{
    LineState& state = State();
    WriteText(std::string(state.lineLength, ' '));
    // The cursor now stands behind the blanks, so both stretches are erased: a line of 30
    // characters takes 60 steps.
    EraseBack(2 * state.lineLength);
    state.forceRedraw = true;
}

void MvConsoleProgressLine::Abandon()
{
    // Erasing comes first because Reset sets the stored length to zero.
    EraseBack(State().lineLength);
    Reset();
}

void MvConsoleProgressLine::Draw(const std::string& title, const MvProgressFractions& fractions, bool& completed)
{
    if (completed)
        return;
    LineState& state = State();
    // Updates 0, 4, 8 and so on are due. A forced redraw at 5 leaves the next regular one at 8.
    if (state.updateCounter % 4 == 0 || state.forceRedraw)
    {
        state.forceRedraw = false;
        MoveBack(state.lineLength);
        const std::string line = FormatLine(kSpinner[state.spinnerIndex], title, fractions);
        state.spinnerIndex = (state.spinnerIndex + 1) % 4;
        state.lineLength = CharacterCount(line);
        std::fflush(stdout);
        MvConsoleBeginProgress();
        WriteText(line);
        MvConsoleEndProgress();
        std::fflush(stdout);
    }
    ++state.updateCounter;
    // Tested on every update, even one that was not due for a redraw, so completion is not
    // delayed.
    if (fractions.overall * 100.0f >= 100.0f)
    {
        EraseBack(state.lineLength);
        MvConsoleSetColour(MvConsoleColourCyan);
        WriteText(title + " 100% complete\n");
        std::fflush(stdout);
        MvConsoleSetColour(MvConsoleColourDefault);
        // The next display starts afresh; the caller's flag is what silences the finished one.
        state.updateCounter = 0;
        state.spinnerIndex = 0;
        state.lineLength = 0;
        completed = true;
    }
}

MV_NAMESPACE_END
