/*
 * Checks once whether the descriptor is a terminal, and on destruction writes the colour reset to
 * it if so.
 */
#include "launcher/MvConsoleStateGuard.h"

#include <cerrno>

#include <unistd.h>

#include "launcher/MvConsoleColour.h"

MV_NAMESPACE_BEGIN

MvConsoleStateGuard::MvConsoleStateGuard(int output) : m_output(output), m_console(::isatty(output) == 1)
{
}

MvConsoleStateGuard::~MvConsoleStateGuard()
{
    Restore(m_output, m_console);
}

void MvConsoleStateGuard::Restore(int output, bool console)
{
    if (!console)
        return;
    const std::string_view reset = MvAnsiEscape(MvConsoleColour::Saved);
    // A write interrupted by a signal is repeated; any other error ends the loop unreported.
    ssize_t written;
    do
        written = ::write(output, reset.data(), reset.size());
    while (written < 0 && errno == EINTR);
}

MV_NAMESPACE_END
