/*
 * Does the bookkeeping of a log view without touching a control: when to clear, how many lines a
 * thumb move means, and how a line is written.
 */
#include "ui/controls/MvScrolledTextState.h"

#include <algorithm>

#include <wx/datetime.h>

MV_NAMESPACE_BEGIN

wxString MvScrolledTextState::ClearNotice(const wxString& logFileName)
{
    return "Cleared... please see the " + logFileName +
           " log file for the full log. Double click the text in this log view to automatically open the log "
           "file.\n";
}

bool MvScrolledTextState::BeginAppend()
{
    const bool clear = m_appendCount == kMaxAppends;
    if (clear)
        m_appendCount = 1;
    // After a clear the count goes from 1 to 2, for the notice and the new piece, so the next
    // clear comes after 2499 pieces.
    ++m_appendCount;
    return clear;
}

int32_t MvScrolledTextState::ScrollTo(int32_t thumbPosition)
{
    const int32_t lines = m_syncing ? 0 : thumbPosition - m_lastThumb;
    m_lastThumb = thumbPosition;
    return lines;
}

bool MvScrolledTextState::ShowsEnd(int32_t thumbPosition, int32_t thumbSize, int32_t range)
{
    // The sum is 64-bit so it cannot overflow; a zero thumb counts as one line, so position 9 of
    // range 10 is the end.
    return int64_t(thumbPosition) + std::max<int32_t>(thumbSize, 1) >= range;
}

wxString MvLogLine(const wxString& text, bool timestamps, const wxDateTime& now)
{
    if (!timestamps)
        return text + "\n";
    return now.FormatISOTime() + ": " + text + "\n";
}

MV_NAMESPACE_END
