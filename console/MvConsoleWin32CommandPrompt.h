#pragma once
// The GUI program's end of the launcher channel: a console view that
// connects to the launcher's FIFO, binds the standard output and error to
// it, and writes each message framed by colour selections (green for
// commands, black on yellow for warnings, yellow on red for errors, white
// otherwise, then the launcher's own colours again). Releasing the launcher
// writes one byte to its event FIFO, so the command prompt returns while
// the studio runs on. A launcher that has gone away never ends the studio:
// SIGPIPE is ignored and failed writes are dropped.

#include <cstdint>

#include "console/MvConsoleView.h"
#include "runtime/core/MvFunctor.h"

MV_NAMESPACE_BEGIN

class MvConsoleWin32CommandPrompt : public MvConsoleView
{
public:
    MvConsoleWin32CommandPrompt() = default;
    // Flushes and closes a connected channel; the launcher is not released.
    ~MvConsoleWin32CommandPrompt() override;
    MvConsoleWin32CommandPrompt(const MvConsoleWin32CommandPrompt&) = delete;
    MvConsoleWin32CommandPrompt& operator=(const MvConsoleWin32CommandPrompt&) = delete;

    // Connects when not connected; whether a connection exists afterwards.
    bool Connect();
    // False when not connected; otherwise releases the launcher when asked
    // and closes the channel. The bound standard streams stay as they are.
    bool Disconnect(bool releaseLauncher);
    bool IsConnected() const { return m_fd >= 0; }

    // Nothing while not connected. Narrow text is UTF-8, and wide text is
    // sent as UTF-8.
    void Print(int level, const MvString& text) override;
    void Print(int level, const MvWString& text) override;

    // Erases the console progress line of command-line runs before each
    // message (the progress display's own routine).
    void SetProgressLineEraser(const MvFunctor<void>& eraser) { m_eraseProgressLine = eraser; }

    // The process whose channel is opened: this process unless a test says.
    void SetProcessId(int32_t processId) { m_processId = processId; }

private:
    int32_t ProcessId() const;

    int m_fd = -1;
    int32_t m_processId = 0;
    MvFunctor<void> m_eraseProgressLine;
};

MV_NAMESPACE_END
