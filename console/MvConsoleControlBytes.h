#pragma once
// The control bytes of the launcher channel, written to the standard output
// stream (which a connected launcher channel writer has bound to the
// channel): colour selections (0x11, a letter, 0x12), the start and end of
// transient progress text (0x02, 0x03) and backspace (0x08).

#include <cstddef>
#include <string>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

// The colour codes and the letters that select them.
enum MvConsoleColour : int
{
    MvConsoleColourDefault = 0,         // '?': the launcher's colours before it started
    MvConsoleColourWhite = 1,           // 'w'
    MvConsoleColourRed = 2,             // 'r'
    MvConsoleColourGreen = 3,           // 'g'
    MvConsoleColourBlue = 4,            // 'b'
    MvConsoleColourYellow = 5,          // 'y'
    MvConsoleColourCyan = 6,            // 'c'
    MvConsoleColourMagenta = 7,         // 'm'
    MvConsoleColourYellowOnRed = 8,     // '!'
    MvConsoleColourBlackOnYellow = 9    // '*'
};

// A control byte inside a text (a name, a line read from a file) that the
// terminal and the studio log show as a visible escape ("\x1b") instead:
// all below 0x20 but tab and line feed.
constexpr bool MvIsTextControlByte(unsigned int byte) { return byte < 0x20 && byte != '\t' && byte != '\n'; }

// The text with each such byte written as its visible escape, for the logs
// that are plain files (the runtime's and the command engine's).
std::string MvEscapeTextControlBytes(const char* text, size_t length);

// The letter of a colour code; '?' for any other code.
char MvConsoleColourLetter(int code);

// Writes the selection and flushes the stream.
void MvConsoleSetColour(int code);
// Unflushed.
void MvConsoleBeginProgress();
void MvConsoleEndProgress();
void MvConsoleBackspace();

MV_NAMESPACE_END
