#pragma once
// The colours the launcher shows on a terminal, and the escapes that set them.
// The terminal's own colours stand for the console's saved attribute; a
// foreground colour keeps the terminal's background, as the console kept its
// background bits.

#include <string_view>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

enum class MvConsoleColour : unsigned char
{
    Saved,          // the terminal's own colours
    BrightWhite,
    BrightRed,
    BrightGreen,
    BrightBlue,
    BrightYellow,
    BrightCyan,
    BrightMagenta,
    Alert,          // bright yellow on bright red, whatever the background
    Highlight,      // black on bright yellow, whatever the background
    Progress        // bright cyan on bright blue: a transient progress line
};

// The ANSI escape that sets colour from the terminal's defaults, so no
// attribute of an earlier colour survives.
std::string_view MvAnsiEscape(MvConsoleColour colour);

// The colour a selection letter chooses, letter case ignored; false for a
// byte that selects nothing.
bool MvColourForLetter(unsigned char letter, MvConsoleColour& colour);

MV_NAMESPACE_END
