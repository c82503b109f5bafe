#pragma once
// The Python shell's panel: the line editor beside the studio's own
// scroll bar, which follows the text as it grows and scrolls it by lines.
// It takes Python's output once registered as the shell view.

#include <wx/window.h>

#include "python/MvPythonShellOutput.h"
#include "ui/controls/MvScrollBar.h"

MV_NAMESPACE_BEGIN

class MvPythonShellTextCtrl;

class MvScrolledPythonShellTextCtrl : public wxWindow, public MvPythonShellOutput
{
public:
    MvScrolledPythonShellTextCtrl() = default;
    MvScrolledPythonShellTextCtrl(wxWindow* parent, wxWindowID id);

    // At the editor's caret.
    virtual void WriteText(const wxString& text);
    // At the end, with the bar brought up to date.
    virtual void AppendText(const wxString& text);

    void SetDefaultStyle();
    void SetPromptStyle();
    void SetInputStyle();
    void SetMessageStyle();
    void SetErrorStyle();
    void SetWarningStyle();
    bool IsExecuting() const;

    void UpdateScrollBar();

    void AppendOutput(const std::string& text) override;
    void SelectErrorStyle() override { SetErrorStyle(); }

    MvPythonShellTextCtrl* GetEditor() const { return m_editor; }
    MvScrollBar* GetScrollBar() const { return m_scrollBar; }

protected:
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnMouseWheel(wxMouseEvent& event);

private:
    int VisibleLines() const;
    // The bar at the last line: position 0 first while the internal flag
    // is set, then the line.
    void SyncBar();

    MvPythonShellTextCtrl* m_editor = nullptr;
    MvScrollBar* m_scrollBar = nullptr;
    int m_lastThumbPosition = 0;
    bool m_internalUpdate = false;

    wxDECLARE_DYNAMIC_CLASS(MvScrolledPythonShellTextCtrl);
};

MV_NAMESPACE_END
