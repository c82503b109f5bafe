/*
 * Ties the frame's visibility to a console variable in both directions. The constructor places the
 * frame, builds the shell, registers it with MvPython and subscribes to the variable; a change of
 * the variable then shows or hides the frame, and a close writes 0 back. The destructor undoes the
 * registration and the subscription, since both hold pointers into this frame.
 */
#include "ui/widgets/pythonshell/MvPythonShellFrame.h"

#include <algorithm>

#include <wx/display.h>
#include <wx/sizer.h>

#include "console/MvConsoleVariable.h"
#include "console/MvVM.h"
#include "python/MvPythonShellOutput.h"
#include "ui/widgets/pythonshell/MvPythonShellTextCtrl.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 320;
constexpr int kNarrowest = 400;
constexpr int kLowest = 200;

MvConsoleVariable* OutputWindowSwitch()
{
    return MvVM::FindConsoleVariable(MvString("py_enableoutputwindow"));
}

}  // namespace

// Each gap is the distance between the two rectangles' last pixels, so it equals the free pixels
// beyond the main window. The right side wins when both sides have room. The size is cut to the
// gap, and wxDefaultPosition in the result marks that neither side fitted.
wxRect MvPlacePythonShellFrame(const wxRect& mainWindow, const wxRect& display)
{
    const int right = display.GetRight() - mainWindow.GetRight();
    if (right >= kNarrowest)
        return wxRect(mainWindow.GetRight() + 1, mainWindow.y, std::min(kWidth, right),
                      std::min(kHeight * 2, mainWindow.height));
    const int below = display.GetBottom() - mainWindow.GetBottom();
    if (below >= kLowest)
        return wxRect(mainWindow.x, mainWindow.GetBottom() + 1, std::min(mainWindow.width, kWidth * 2),
                      std::min(kHeight, below));
    return wxRect(wxDefaultPosition, wxSize(kWidth, kHeight));
}

MvPythonShellFrame::MvPythonShellFrame(wxWindow* mainWindow)
    : wxFrame(mainWindow, wxID_ANY, kTitle, wxDefaultPosition, wxSize(kWidth, kHeight),
              wxDEFAULT_FRAME_STYLE | wxFRAME_FLOAT_ON_PARENT)
{
    if (mainWindow)
    {
        // A window on no display gives wxNOT_FOUND; display 0 then stands in.
        const int index = wxDisplay::GetFromWindow(mainWindow);
        const wxRect display = wxDisplay(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index)).GetClientArea();
        const wxRect placed = MvPlacePythonShellFrame(mainWindow->GetScreenRect(), display);
        SetSize(placed);
        if (placed.GetPosition() != wxDefaultPosition)
            m_placeOnceFramed.Keep();
    }
    Bind(wxEVT_SIZE, [this](wxSizeEvent& event) {
        event.Skip();
        m_placeOnceFramed.OnSizeOrMove();
    });
    Bind(wxEVT_MOVE, [this](wxMoveEvent& event) {
        event.Skip();
        m_placeOnceFramed.OnSizeOrMove();
    });
    m_shell = new MvPythonShell(this, wxID_ANY);
    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_shell, 1, wxEXPAND);
    SetSizer(sizer);
    Layout();
    // The line editor, not the panel around it, takes the typed text.
    m_keyboard = std::make_unique<MvToplevelKeyboard>(this, [this]() -> wxWindow* { return m_shell->GetEditor(); });
    MvPython::SetShell(m_shell);
    Bind(wxEVT_CLOSE_WINDOW, &MvPythonShellFrame::OnClose, this);
    if (MvConsoleVariable* variable = OutputWindowSwitch())
        variable->SetOnChange(MvConsoleVariableOnChange(this, &MvPythonShellFrame::OnSwitchChanged));
    FollowOutputWindowSwitch();
}

MvPythonShellFrame::~MvPythonShellFrame()
{
    // The keyboard's callback reads m_shell, so it goes while the shell still exists; the base
    // class deletes child windows after this body.
    m_keyboard.reset();
    // Another shell may have been registered since; that one stays.
    if (MvPython::GetShell() == m_shell)
        MvPython::SetShell(nullptr);
    if (MvConsoleVariable* variable = OutputWindowSwitch())
        variable->SetOnChange(MvConsoleVariableOnChange());
}

void MvPythonShellFrame::FollowOutputWindowSwitch()
{
    MvConsoleVariable* variable = OutputWindowSwitch();
    Show(variable && variable->GetInt() != 0);
}

void MvPythonShellFrame::OnSwitchChanged(MvConsoleVariable&)
{
    FollowOutputWindowSwitch();
}

void MvPythonShellFrame::OnClose(wxCloseEvent& event)
{
    // A close that cannot be vetoed has to go through: Skip() hands it to the default handler,
    // which destroys the frame.
    if (!event.CanVeto())
    {
        event.Skip();
        return;
    }
    event.Veto();
    if (MvConsoleVariable* variable = OutputWindowSwitch())
        variable->SetInt(0);
    Hide();
}

MV_NAMESPACE_END
