#pragma once
// Turns the channel's byte stream into what the launcher writes to its
// standard output. On a terminal, progress frames and colour selections
// become ANSI colours; when the output is redirected they mark what to drop,
// so only the permanent text remains.
//
// Text is the studio's console text, which carries names and lines read
// from files: its control bytes (the C0 controls but tab and line feed, and
// the C1 controls in their UTF-8 form) are written as visible escapes such
// as "\x1b", so no text can retitle, clear or recolour the terminal. Only
// the channel's own control bytes act.
//
// The decoder keeps its state between calls, so the stream may arrive in
// pieces of any size, split anywhere.

#include <cstddef>
#include <string>

#include "launcher/MvConsoleColour.h"

MV_NAMESPACE_BEGIN

enum class MvOutputPath
{
    Console,    // standard output is a terminal
    Redirected  // a file, a pipe, another program
};

class MvChannelDecoder
{
public:
    explicit MvChannelDecoder(MvOutputPath path) : m_path(path) {}

    // Appends to out what the bytes show.
    void Decode(const unsigned char* data, size_t size, std::string& out);
    // Appends what is held back at the end of the stream: a lead byte that
    // might have begun a C1 control.
    void Finish(std::string& out);

    MvOutputPath Path() const { return m_path; }
    // The colour the terminal was last set to (always Saved when redirected).
    MvConsoleColour Colour() const { return m_colour; }

private:
    void DecodeConsole(const unsigned char* data, size_t size, std::string& out);
    void DecodeRedirected(const unsigned char* data, size_t size, std::string& out);
    // A text run up to the next byte the decoder must look at, appended
    // when shown; the run's length.
    size_t Text(const unsigned char* data, size_t size, bool shown, std::string& out);
    // A text byte that is not plain text (a control or the lead byte of a
    // C1 control); the number of bytes taken.
    size_t TextControl(const unsigned char* data, size_t size, bool shown, std::string& out);
    static void AppendLoneOrLead(unsigned char next, std::string& out);
    void SetColour(MvConsoleColour colour, std::string& out);

    MvOutputPath m_path;
    MvConsoleColour m_colour = MvConsoleColour::Saved;
    bool m_selecting = false;  // console path: inside a colour selection
    bool m_printing = true;    // redirected path: outside frames and selections
    bool m_leadHeld = false;   // a shown 0xC2 ended the last piece
};

MV_NAMESPACE_END
