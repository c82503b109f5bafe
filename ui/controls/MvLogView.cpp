#include "ui/controls/MvLogView.h"

#include "ui/controls/MvUiPalette.h"
#include "ui/controls/MvUnicodeFont.h"

MV_NAMESPACE_BEGIN

wxIMPLEMENT_DYNAMIC_CLASS(MvLogView, MvScrolledTextCtrl);

MvLogView::MvLogView(wxWindow* parent, const wxString& logFileName, bool timestamps, wxWindowID id)
    : MvScrolledTextCtrl(parent, logFileName, id), m_timestamps(timestamps)
{
    wxTextCtrl* text = GetTextCtrl();
    text->SetFont(MvUnicodeFont(8, wxFONTWEIGHT_NORMAL));
    text->SetDefaultStyle(wxTextAttr(MvPaletteColour(MvPaletteEntry::BaseColour8),
                                     MvPaletteColour(MvPaletteEntry::BaseColour1)));
    text->SetBackgroundColour(MvPaletteColour(MvPaletteEntry::BaseColour1));
    SetWindowStyle(wxBORDER_NONE);
}

void MvLogView::AppendText(const wxString& text)
{
    if (m_holding)
        m_held.push_back(MvLogLine(text, m_timestamps, wxDateTime::Now()));
    else
        MvScrolledTextCtrl::AppendText(MvLogLine(text, m_timestamps, wxDateTime::Now()));
}

void MvLogView::ReleaseLines()
{
    m_holding = false;
    AppendPieces(m_held.data(), m_held.size());
    m_held.clear();
}

MV_NAMESPACE_END
