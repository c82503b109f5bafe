#pragma once
// The frame that holds a torn-off pane: it keeps the pane's frame state in
// its tear-off, forwards the main window's file and undo shortcuts, toggles
// full screen (F11, Alt+Enter) and stay-on-top (F12), and docks the pane
// back when it is closed (F10 or the close button). A click into it gives
// it the keyboard.

#include <memory>

#include <wx/frame.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvTearoffWindow;
class MvFrameClickFocus;

class MvFreeFloatingFrame : public wxFrame
{
public:
    enum Command
    {
        kToggleFullScreen = 6401,
        kCloseFrame = 6402,
        kNewActor = 6403,
        kOpenActor = 6404,
        kSave = 6405,
        kUndo = 6406,
        kRedo = 6407,
        kToggleStayOnTop = 6408
    };

    MvFreeFloatingFrame(MvTearoffWindow* tearoff, wxWindow* parent, wxWindowID id, const wxString& title,
                        const wxPoint& position, const wxSize& size, long style = wxDEFAULT_FRAME_STYLE,
                        const wxString& name = "frame");
    ~MvFreeFloatingFrame() override;

    void StoreState();
    bool IsStayOnTop() const { return m_stayOnTop; }
    void SetStayOnTop(bool stayOnTop);
    bool IsFullScreenOn() const { return m_fullScreen; }
    MvTearoffWindow* GetTearoff() const { return m_tearoff; }
    // The frame's shortcuts, for tests.
    static const wxAcceleratorEntry* GetShortcuts(int& count);

private:
    friend class MvTearoffWindow;
    void OnClose(wxCloseEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnSizeOrMove();
    void OnCommand(wxCommandEvent& event);

    MvTearoffWindow* m_tearoff;
    bool m_fullScreen = false;
    bool m_stayOnTop = true;
    bool m_closing = false;
    std::unique_ptr<MvFrameClickFocus> m_clickFocus;
};

MV_NAMESPACE_END
