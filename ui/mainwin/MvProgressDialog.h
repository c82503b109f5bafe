#pragma once
// The one progress display of every long operation: a window over the
// studio while it runs (every other window disabled), or in command-line
// mode a title line, a transient progress line and a completion line on
// the launcher's channel. No window is ever made in command-line mode.

#include <memory>
#include <string>

#include "runtime/core/MvNamespace.h"
#include "ui/mainwin/MvConsoleProgressLine.h"
#include "ui/mainwin/MvProgressWindow.h"

class wxWindow;

MV_NAMESPACE_BEGIN

class MvProgressDialog
{
public:
    // levels 0: the title row; 1: and a task row; 2: and a subtask row.
    MvProgressDialog(const std::string& title, wxWindow* parent, bool withCancel, int levels);
    ~MvProgressDialog();
    MvProgressDialog(const MvProgressDialog&) = delete;
    MvProgressDialog& operator=(const MvProgressDialog&) = delete;

    // Fractions are clamped to [0, 1] (NaN counts as 0); at 1 the window
    // hides and the studio is enabled again, the console completes.
    void Update(float fraction);
    // The same without a yield below the full range: the gauge moves and the
    // windows repaint what is due, but no event (no input) is handled.
    void UpdateRepaintingOnly(float fraction);
    void SetTitle(const std::string& title);
    // An empty name hides the row.
    void SetTaskName(const std::string& name);
    void SetSubtaskName(const std::string& name);
    void SetTaskProgress(float fraction);
    void SetSubtaskProgress(float fraction);
    bool WasCancelled() const;
    // Nothing and false in console mode.
    bool Show(bool show);

    // Set once by command-line mode after the channel is connected; every
    // display made afterwards writes console lines.
    static void SetConsoleMode(bool on) { ConsoleMode() = on; }
    static bool IsConsoleMode() { return ConsoleMode(); }
    // Drawn as the console's progress line, not as a window.
    bool IsConsole() const { return m_console; }

    MvProgressWindow* GetWindow() const { return m_window.get(); }
    const MvProgressFractions& GetFractions() const { return m_fractions; }

private:
    static bool& ConsoleMode();
    void DrawConsoleLine() { MvConsoleProgressLine::Draw(m_title, m_fractions, m_completed); }
    void NameChanged();
    void SetRowProgress(MvProgressWindow::Row row, float fraction);

    std::string m_title;
    MvProgressFractions m_fractions;
    bool m_completed = false;
    bool m_console;
    std::unique_ptr<MvProgressWindow> m_window;
};

// Before each console message (the console view calls it).
void MvClearConsoleProgressLine();

MV_NAMESPACE_END
