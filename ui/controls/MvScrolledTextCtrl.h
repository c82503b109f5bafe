#pragma once
// A read-only rich text beside the studio's own scroll bar: appended text
// follows the insertion point, the bar scrolls the text by lines, the
// wheel goes to the bar, and after 2500 appended pieces the text clears
// itself with a notice naming the log file that holds everything, which a
// double click opens with the desktop's default application.

#include <wx/font.h>
#include <wx/textctrl.h>
#include <wx/window.h>

#include "ui/controls/MvScrollBar.h"
#include "ui/controls/MvScrolledTextState.h"

MV_NAMESPACE_BEGIN

class MvScrolledTextCtrl : public wxWindow
{
public:
    MvScrolledTextCtrl() = default;
    MvScrolledTextCtrl(wxWindow* parent, const wxString& logFileName, wxWindowID id = wxID_ANY);

    virtual void AppendText(const wxString& text);
    // The pieces in one append of the text control (each append lays its
    // whole text out again), counted as that many appends.
    void AppendPieces(const wxString* pieces, size_t count);
    // The log file with the desktop's default application: the path goes
    // to the toolkit as one argument, never through a shell. False when
    // the file is gone or cannot be opened.
    bool OpenLogFile() const;

    wxTextCtrl* GetTextCtrl() const { return m_text; }
    MvScrollBar* GetScrollBar() const { return m_scrollBar; }
    const MvScrolledTextState& GetState() const { return m_state; }
    const wxString& GetLogFileName() const { return m_logFileName; }

private:
    // Lines the text control shows at once.
    int VisibleLines() const;
    // The text's line height, measured again only when its font changes.
    int LineHeight() const;
    void SetBar(int position);
    // Scrolls the text so that the bar's line is its top line, or its end
    // is in view when the bar is at its end.
    void ScrollTextToBar();
    void OnSize(wxSizeEvent& event);
    void OnScroll(wxScrollEvent& event);
    void OnMouseWheel(wxMouseEvent& event);
    void OnDoubleClick(wxMouseEvent& event);

    wxTextCtrl* m_text = nullptr;
    MvScrollBar* m_scrollBar = nullptr;
    MvScrolledTextState m_state;
    wxString m_logFileName;
    mutable wxFont m_measuredFont;
    mutable int m_lineHeight = 0;

    wxDECLARE_DYNAMIC_CLASS(MvScrolledTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

MV_NAMESPACE_END
