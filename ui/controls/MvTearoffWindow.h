#pragma once
// A pane that can be torn off into a floating frame and docked back: its
// content window, the splitter or notebook it came from, its name (frame
// title and settings group) and the frame state to restore. Every
// tear-off is in one process-wide list, which the settings file saves and
// restores and every modal window walks to take the floating frames off
// stay-on-top while it is shown.

#include <wx/gdicmn.h>
#include <wx/string.h>

#include "app/MvStayOnTopSuspension.h"
#include "runtime/core/MvArray.h"

class wxNotebook;
class wxWindow;

MV_NAMESPACE_BEGIN

class MvFreeFloatingFrame;
class MvSplitterWindow;

class MvTearoffWindow
{
public:
    MvTearoffWindow(wxNotebook* notebook, wxWindow* window, const wxString& name);
    MvTearoffWindow(MvSplitterWindow* splitter, wxWindow* window, const wxString& name);
    virtual ~MvTearoffWindow();
    MvTearoffWindow(const MvTearoffWindow&) = delete;
    MvTearoffWindow& operator=(const MvTearoffWindow&) = delete;

    static int GetNumTearoffWindows();
    static MvTearoffWindow* GetTearoffWindow(int index);
    static void AddManagedTearoffWindow(MvTearoffWindow* tearoff);
    static void RemoveTearoffWindow(MvTearoffWindow* tearoff);
    static void StoreFrameStates();
    static void SuspendStayOnTop();
    static void RestoreStayOnTop();
    static void CloseAll();
    // The suspension the prompts and message boxes bracket modal windows
    // with.
    static MvStayOnTopSuspension& GetStayOnTopSuspension();

    void TearOff();
    void DockBack();
    void Close();

    bool IsTornOff() const { return m_tornOff; }
    const wxString& GetName() const { return m_name; }
    wxWindow* GetWindow() const { return m_window; }
    MvFreeFloatingFrame* GetFrame() const { return m_frame; }
    MvSplitterWindow* GetSplitter() const { return m_splitter; }
    wxNotebook* GetNotebook() const { return m_notebook; }
    const wxPoint& GetPosition() const { return m_position; }
    void SetPosition(const wxPoint& position) { m_position = position; }
    const wxSize& GetSize() const { return m_size; }
    void SetSize(const wxSize& size) { m_size = size; }
    bool IsMaximized() const { return m_maximized; }
    void SetMaximized(bool maximized);
    bool IsMinimized() const { return m_minimized; }
    void SetMinimized(bool minimized);
    bool IsStayOnTop() const { return m_stayOnTop; }
    void SetStayOnTop(bool stayOnTop);

private:
    friend class MvFreeFloatingFrame;
    void ForgetFrame() { m_frame = nullptr; }

    wxNotebook* m_notebook = nullptr;
    MvSplitterWindow* m_splitter = nullptr;
    wxWindow* m_window;
    wxString m_name;
    bool m_tornOff = false;
    MvFreeFloatingFrame* m_frame = nullptr;
    wxPoint m_position = wxDefaultPosition;
    wxSize m_size = wxDefaultSize;
    bool m_maximized = false;
    bool m_minimized = false;
    bool m_stayOnTop = true;
    // The frame's flag while a modal window has it suspended.
    bool m_suspendedStayOnTop = true;
};

MV_NAMESPACE_END
