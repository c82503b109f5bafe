#pragma once
// Puts the terminal's colours back when the launcher ends: a message or a
// progress line cut off by the GUI program's end must not leave the shell
// prompt coloured. Does nothing when the output is not a terminal.

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvConsoleStateGuard
{
public:
    explicit MvConsoleStateGuard(int output);
    ~MvConsoleStateGuard();
    MvConsoleStateGuard(const MvConsoleStateGuard&) = delete;
    MvConsoleStateGuard& operator=(const MvConsoleStateGuard&) = delete;

    // Standard output is a terminal: the relay shows colours.
    bool IsConsole() const { return m_console; }

    // Writes the reset escape to output when it is a terminal; safe in a
    // signal handler.
    static void Restore(int output, bool console);

private:
    int m_output;
    bool m_console;
};

MV_NAMESPACE_END
