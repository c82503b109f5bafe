/*
 * Translates selection letters to colours and colours to terminal escapes with two stateless
 * switches; the escapes are string literals, so the returned views never dangle.
 */
#include "launcher/MvConsoleColour.h"

MV_NAMESPACE_BEGIN

std::string_view MvAnsiEscape(MvConsoleColour colour)
{
    // Each sequence starts with 0, which clears earlier attributes, then adds a bright foreground
    // (90 to 97) and perhaps a bright background (100 to 107): 0;93;101 is yellow on red.
    switch (colour)
    {
    case MvConsoleColour::Saved: return "\x1b[0m";
    case MvConsoleColour::BrightWhite: return "\x1b[0;97m";
    case MvConsoleColour::BrightRed: return "\x1b[0;91m";
    case MvConsoleColour::BrightGreen: return "\x1b[0;92m";
    case MvConsoleColour::BrightBlue: return "\x1b[0;94m";
    case MvConsoleColour::BrightYellow: return "\x1b[0;93m";
    case MvConsoleColour::BrightCyan: return "\x1b[0;96m";
    case MvConsoleColour::BrightMagenta: return "\x1b[0;95m";
    case MvConsoleColour::Alert: return "\x1b[0;93;101m";
    case MvConsoleColour::Highlight: return "\x1b[0;30;103m";
    case MvConsoleColour::Progress: return "\x1b[0;96;104m";
    }
    // Reached only by a value outside the enumerators, which falls back to the reset.
    return "\x1b[0m";
}

bool MvColourForLetter(unsigned char letter, MvConsoleColour& colour)
{
    // Case folding of ASCII letters only: the comparison must not follow the
    // C locale.
    if (letter >= 'A' && letter <= 'Z')
        letter = static_cast<unsigned char>(letter - 'A' + 'a');
    // 'R' arrives here as 82 - 65 + 97 = 114, which is 'r'.
    switch (letter)
    {
    case '?': colour = MvConsoleColour::Saved; return true;
    case 'w': colour = MvConsoleColour::BrightWhite; return true;
    case 'r': colour = MvConsoleColour::BrightRed; return true;
    case 'g': colour = MvConsoleColour::BrightGreen; return true;
    case 'b': colour = MvConsoleColour::BrightBlue; return true;
    case 'y': colour = MvConsoleColour::BrightYellow; return true;
    case 'c': colour = MvConsoleColour::BrightCyan; return true;
    case 'm': colour = MvConsoleColour::BrightMagenta; return true;
    case '!': colour = MvConsoleColour::Alert; return true;
    case '*': colour = MvConsoleColour::Highlight; return true;
    // The output is left untouched, so a caller must test the result before reading colour.
    default: return false;
    }
}

MV_NAMESPACE_END
