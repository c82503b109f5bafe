#pragma once
// A log view: the scrolled text in the log font and colours, every line
// prefixed with the time of day when asked ("hh:mm:ss: text").

#include <vector>

#include "ui/controls/MvScrolledTextCtrl.h"

MV_NAMESPACE_BEGIN

class MvLogView : public MvScrolledTextCtrl
{
public:
    MvLogView() = default;
    MvLogView(wxWindow* parent, const wxString& logFileName, bool timestamps, wxWindowID id = wxID_ANY);

    // The text as one line, after the time of day with timestamps.
    void AppendText(const wxString& text) override;
    bool HasTimestamps() const { return m_timestamps; }

    // Appends the line as it is (no prefix, no line break added).
    void AppendRawText(const wxString& text) { MvScrolledTextCtrl::AppendText(text); }

    // While held, lines are kept, each with the time of day it came at, and
    // go in with one append when released: each append lays out the whole
    // text again, and the studio prints many lines as it starts.
    void HoldLines() { m_holding = true; }
    void ReleaseLines();

private:
    bool m_timestamps = false;
    bool m_holding = false;
    std::vector<wxString> m_held;

    wxDECLARE_DYNAMIC_CLASS(MvLogView);
};

MV_NAMESPACE_END
