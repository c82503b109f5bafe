#pragma once
// The window that hosts the Python shell view in the windowed studio: a
// frame of its own beside the main window, shown while the console
// variable py_enableoutputwindow is on (the start-up holds it off while
// the shell's script runs, the main window's close turns it off). The view
// is the registered shell for as long as the frame lives. Closing the
// frame turns the variable off instead of destroying the view. The view's
// line editor takes the frame's keyboard whenever a key finds it with no
// window.

#include <memory>

#include <wx/frame.h>

#include "ui/controls/MvPlaceOnceFramed.h"
#include "ui/controls/MvToplevelKeyboard.h"
#include "ui/widgets/pythonshell/MvPythonShell.h"

MV_NAMESPACE_BEGIN

class MvConsoleVariable;

class MvPythonShellFrame : public wxFrame
{
public:
    static constexpr const char* kTitle = "Python Shell";

    explicit MvPythonShellFrame(wxWindow* mainWindow);
    ~MvPythonShellFrame() override;

    MvPythonShell* GetShell() const { return m_shell; }
    // Shown or hidden as the variable says.
    void FollowOutputWindowSwitch();

private:
    void OnSwitchChanged(MvConsoleVariable& variable);
    void OnClose(wxCloseEvent& event);

    MvPythonShell* m_shell = nullptr;
    std::unique_ptr<MvToplevelKeyboard> m_keyboard;
    // Beside the main window even where a window manager would put the
    // frame in a corner.
    MvPlaceOnceFramed m_placeOnceFramed{*this};
};

// Beside the main window where the display has room for it (right, then
// below), else over it as the toolkit places it.
wxRect MvPlacePythonShellFrame(const wxRect& mainWindow, const wxRect& display);

MV_NAMESPACE_END
