/*
 * Passes status colours and text on to a text control it does not own, which must outlive the
 * adapter.
 */
#include "ui/controls/MvStatusLineAdapter.h"

#include "runtime/core/MvUtf8.h"

MV_NAMESPACE_BEGIN

void MvStatusLineAdapter::SetForegroundColour(const MvStatusColour& colour)
{
    m_control->SetForegroundColour(wxColour(colour.red, colour.green, colour.blue));
}

void MvStatusLineAdapter::SetBackgroundColour(const MvStatusColour& colour)
{
    m_control->SetBackgroundColour(wxColour(colour.red, colour.green, colour.blue));
}

void MvStatusLineAdapter::SetValue(const MvWString& text)
{
    // UTF-8 is the common form between the two string types.
    m_control->SetValue(wxString::FromUTF8(MvWideToUtf8(text).GetData()));
}

MV_NAMESPACE_END
