/*
 * Computes the results behind the reanalysis prompt from plain inputs: what the play button should
 * request, what a transcript file turns into, and what the edited text becomes. The functions
 * share no state and can be called in any order. The blank added after a transcript's last line is
 * cut again by MvReanalyzeFinalText when the user accepts.
 */
#include "ui/dialogs/MvReanalyzeSelectionModel.h"

#include <cfloat>

#include "app/MvTextUtilities.h"
#include "runtime/animation/MvPhonWordList.h"

MV_NAMESPACE_BEGIN

MvReanalyzePlayRequest MvReanalyzePlayRange(const MvPhonWordList* list, bool playing)
{
    // Starts as Nothing, which is what a null list and an empty span return.
    MvReanalyzePlayRequest request;
    if (!list)
        return request;
    if (playing)
    {
        request.kind = MvReanalyzePlayRequest::Stop;
        return request;
    }
    float start = FLT_MAX;
    float end = FLT_MIN;
    // The result is one span from the earliest start to the latest end, gaps included: selected
    // phonemes at 0.2 to 0.5 and 0.9 to 1.1 give 0.2 to 1.1.
    for (uint32_t i = 0; i < list->GetNumPhonemes(); ++i)
    {
        const int32_t index = static_cast<int32_t>(i);
        if (!list->IsPhonemeSelected(index))
            continue;
        start = std::min(start, list->GetPhonemeStartTime(index));
        end = std::max(end, list->GetPhonemeEndTime(index));
    }
    // Untouched start values mean that no phoneme was selected, and both ends are sent as unset. A
    // single selected phoneme from 0.5 to 0.5 matches neither branch and stays Nothing.
    if (start < end)
        request = {MvReanalyzePlayRequest::Play, start, end};
    else if (start == FLT_MAX && end == FLT_MIN)
        request = {MvReanalyzePlayRequest::Play, kMvUnsetTime, kMvUnsetTime};
    return request;
}

bool MvReanalyzeTextFromFile(const std::string& path, MvWString& text)
{
    // A byte-order mark decides; else UTF-8 (what the studio writes).
    const MvWString loaded = MvLoadTextFile(path, "UTF-8");
    // An empty file also ends here, so loading one does not clear the box.
    if (loaded.IsEmpty())
        return false;
    MvWString joined;
    const char16_t* data = loaded.GetData();
    const uint32_t length = loaded.Length();
    uint32_t lineStart = 0;
    // Runs one step past the last character so that a last line without a newline is also added.
    // For "a\r\nb\n" the lines close at 2 and 4, lineStart becomes 5, and the pass at 5 stops: the
    // result is "a b ". An empty line in the middle adds just its blank.
    for (uint32_t i = 0; i <= length; ++i)
    {
        if (i < length && data[i] != u'\n')
            continue;
        uint32_t lineEnd = i;
        // The comparison with lineStart keeps an empty line from looking back into the previous
        // one.
        if (lineEnd > lineStart && data[lineEnd - 1] == u'\r')
            --lineEnd;
        // A final newline ends the last line; it starts no empty one.
        if (i == length && lineStart == length)
            break;
        joined += MvWString(data + lineStart, lineEnd - lineStart);
        joined += MvWString(u" ");
        lineStart = i + 1;
    }
    text = joined;
    return true;
}

MvWString MvReanalyzeFinalText(const MvWString& boxText)
{
    uint32_t length = boxText.Length();
    const char16_t* data = boxText.GetData();
    // Only the end is trimmed; leading and inner blanks stay. The no-break space and the
    // ideographic space count as white space too. Text made of blanks alone runs down to length 0
    // and comes back empty.
    while (length > 0 && (data[length - 1] == u' ' || data[length - 1] == u'\t' || data[length - 1] == u'\n' ||
                          data[length - 1] == u'\r' || data[length - 1] == u'\v' || data[length - 1] == u'\f' ||
                          data[length - 1] == u'\u00A0' || data[length - 1] == u'\u3000'))
        --length;
    return MvWString(data, length);
}

MV_NAMESPACE_END
