#pragma once
// The transient progress line of command-line mode, framed for the
// launcher (0x02 ... 0x03): redrawn every fourth update or at once after a
// name or title change, and replaced by a permanent completion line in
// cyan. One line is on screen at a time, so its state is process-wide.

#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

struct MvProgressFractions
{
    float overall = 0.0f;
    std::string task;
    float taskFraction = 0.0f;
    std::string subtask;
    float subtaskFraction = 0.0f;
};

class MvConsoleProgressLine
{
public:
    // The title line of a new display, in cyan.
    static void WriteTitle(const std::string& title);
    // Redraws when due; at 100 % overall the completion line. Nothing once
    // completed.
    static void Draw(const std::string& title, const MvProgressFractions& fractions, bool& completed);
    // n backspaces inside a progress frame.
    static void MoveBack(unsigned count);
    // n backspace-blank-backspace triples inside a progress frame.
    static void EraseBack(unsigned count);
    // Before a console message: blanks over the line, then erased; the
    // next update redraws.
    static void ClearForMessage();
    // Erases the line of a task that stopped short, ready for the next.
    static void Abandon();
    static void ForceRedraw() { State().forceRedraw = true; }
    static unsigned GetLineLength() { return State().lineLength; }
    // The text of a redraw: spinner, percentages, title and names.
    static std::string FormatLine(char spinner, const std::string& title, const MvProgressFractions& fractions);
    // Back to the start of a run (tests).
    static void Reset() { State() = LineState(); }

private:
    struct LineState
    {
        unsigned lineLength = 0;
        bool forceRedraw = false;
        unsigned updateCounter = 0;
        unsigned spinnerIndex = 0;
    };
    static LineState& State();
};

MV_NAMESPACE_END
