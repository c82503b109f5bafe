#pragma once
// Turns the channel's byte stream into what the launcher writes to its
// standard output. On a terminal, progress frames and colour selections
// become ANSI colours; when the output is redirected they mark what to drop,
// so only the permanent text remains.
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

    MvOutputPath Path() const { return m_path; }
    // The colour the terminal was last set to (always Saved when redirected).
    MvConsoleColour Colour() const { return m_colour; }

private:
    void DecodeConsole(const unsigned char* data, size_t size, std::string& out);
    void DecodeRedirected(const unsigned char* data, size_t size, std::string& out);
    void SetColour(MvConsoleColour colour, std::string& out);

    MvOutputPath m_path;
    MvConsoleColour m_colour = MvConsoleColour::Saved;
    bool m_selecting = false;  // console path: inside a colour selection
    bool m_printing = true;    // redirected path: outside frames and selections
};

MV_NAMESPACE_END
