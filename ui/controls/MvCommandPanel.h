#pragma once
// The main window's one-line console: the command line, in which Enter
// runs the typed line through the command engine and Up and Down walk the
// history, and beside it the read-only status line in which the engine
// shows every command's result.

#include <memory>

#include <wx/textctrl.h>
#include <wx/window.h>

#include "ui/controls/MvCommandHistory.h"
#include "ui/controls/MvStatusLineAdapter.h"

MV_NAMESPACE_BEGIN

class MvCommandLine : public wxTextCtrl
{
public:
    MvCommandLine() = default;
    MvCommandLine(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                  const wxPoint& position = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

private:
    void OnChar(wxKeyEvent& event);

    wxDECLARE_DYNAMIC_CLASS(MvCommandLine);
    wxDECLARE_EVENT_TABLE();
};

class MvCommandPanel : public wxWindow
{
public:
    static constexpr int kCommandLineId = 6359;
    static constexpr int kStatusLineId = 6360;

    MvCommandPanel() = default;
    MvCommandPanel(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0);
    // Detaches the status line from the command engine: commands run at
    // shut-down must not write into a freed control.
    ~MvCommandPanel() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& position = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    void NavigateHistory(bool up);

    MvCommandLine* GetCommandLine() const { return m_commandLine; }
    wxTextCtrl* GetStatusLine() const { return m_statusLine; }
    const MvCommandHistory& GetHistory() const { return m_history; }

protected:
    wxSize DoGetBestSize() const override { return wxSize(-1, 16); }

private:
    void OnSize(wxSizeEvent& event);
    void OnLeftUp(wxMouseEvent& event) { event.Skip(); }
    void OnPaint(wxPaintEvent& event) { event.Skip(); }
    void OnEnter(wxCommandEvent& event);

    MvCommandLine* m_commandLine = nullptr;
    wxTextCtrl* m_statusLine = nullptr;
    MvCommandHistory m_history;
    std::unique_ptr<MvStatusLineAdapter> m_statusAdapter;

    wxDECLARE_DYNAMIC_CLASS(MvCommandPanel);
    wxDECLARE_EVENT_TABLE();
};

MV_NAMESPACE_END
