#pragma once
// The strip of ten quick-launch buttons at the right end of its row in the
// main window. A click runs the button's command line through the command
// engine. The buttons' configuration is read from quicklaunch.cfg in the
// Settings folder when the bar is made, and the whole file is rewritten
// each time a button's properties are confirmed.

#include <wx/window.h>

#include "session/MvVMCommandExecutor.h"

class wxDC;

MV_NAMESPACE_BEGIN

class MvCommandExecutor;
class MvScriptQuickLaunchButton;

class MvScriptQuickLaunchBar : public wxWindow
{
public:
    static constexpr int kButtonCount = 10;
    static constexpr int ID_FirstButton = 6069;  // button i has ID_FirstButton + i
    static constexpr int kButtonWidth = 20;
    static constexpr int kButtonHeight = 16;

    // commands: the engine the buttons' lines run in (not owned); null runs
    // them in the console's command engine.
    explicit MvScriptQuickLaunchBar(wxWindow* parent, MvCommandExecutor* commands = nullptr);

    // True when the file existed and was read; otherwise the buttons stay
    // as they were.
    bool Load();
    // True when the file was written; a read-only file is refused with a
    // message.
    bool Save();

    MvScriptQuickLaunchButton* GetButton(int index) const;
    // Runs the button's command, an empty one too, without looking at the
    // outcome.
    void RunButtonCommand(int index);

    // Paints the bar's own face as the paint handler does.
    void PaintTo(wxDC& dc);

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnButton(wxCommandEvent& event);

    MvVMCommandExecutor m_consoleEngine;
    MvCommandExecutor* m_commands;
    MvScriptQuickLaunchButton* m_buttons[kButtonCount] = {};

    wxDECLARE_CLASS(MvScriptQuickLaunchBar);
};

MV_NAMESPACE_END
