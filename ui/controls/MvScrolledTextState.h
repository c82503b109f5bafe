#pragma once
// What a log view keeps beside its text: how many pieces were appended
// since it last cleared itself (it clears before the piece after 2500 and
// starts again with a notice naming the log file that holds everything),
// and the scroll-bar position the text is known to be at, so that a bar
// change scrolls the text by the difference in lines.

#include <cstdint>

#include <wx/datetime.h>
#include <wx/string.h>

#include "runtime/core/MvNamespace.h"

MV_NAMESPACE_BEGIN

class MvScrolledTextState
{
public:
    static constexpr int32_t kMaxAppends = 2500;

    // The notice that starts a cleared view.
    static wxString ClearNotice(const wxString& logFileName);

    // True when the text must be cleared and the notice shown before the
    // next piece; the notice then counts as the first piece.
    bool BeginAppend();
    int32_t GetAppendCount() const { return m_appendCount; }

    // The lines to scroll the text for a new bar position (positive
    // downwards); none while syncing. The position is remembered either way.
    int32_t ScrollTo(int32_t thumbPosition);
    void SetLastThumbPosition(int32_t thumbPosition) { m_lastThumb = thumbPosition; }
    int32_t GetLastThumbPosition() const { return m_lastThumb; }
    void SetSyncing(bool syncing) { m_syncing = syncing; }

    // True when a bar at the position shows the text's last line: at its
    // end, or on the last line when the text shows none whole.
    static bool ShowsEnd(int32_t thumbPosition, int32_t thumbSize, int32_t range);

private:
    int32_t m_lastThumb = 0;
    int32_t m_appendCount = 0;
    bool m_syncing = false;
};

// "hh:mm:ss: text\n" with timestamps (the local time of day given), else
// "text\n".
wxString MvLogLine(const wxString& text, bool timestamps, const wxDateTime& now);

MV_NAMESPACE_END
