// Tying the parser's tags to the recognised words.
//
// Both steps are defined as repeated search-and-replace on strings. Done
// literally they take time proportional to words times text length; here
// they run on indexes that give the same results in near-linear time, with
// the literal string operations kept for the texts where an index could
// differ (words that could match inside a word marker, marker characters
// typed by the user).

#include <algorithm>
#include <climits>
#include <vector>

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/text/MvTagMarkerList.h"
#include "analysis/text/MvTextTagParser.h"
#include "analysis/text/MvWideTextBuilder.h"
#include "analysis/text/MvWordMarkerReplacer.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint32_t kNone = MvWString::kNpos;

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// atoi without undefined overflow: the value saturates.
int32_t ReadInteger(const MvWString& text)
{
    uint32_t i = 0;
    while (i < text.Length() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    bool negative = false;
    if (i < text.Length() && (text[i] == u'+' || text[i] == u'-'))
        negative = text[i++] == u'-';
    int64_t value = 0;
    for (; i < text.Length() && IsDigit(text[i]); ++i)
        value = std::min<int64_t>(value * 10 + (text[i] - u'0'), int64_t(INT_MAX) + 1);
    value = negative ? -value : value;
    return static_cast<int32_t>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

// A word index that names no word is absent.
int32_t ValidWord(int32_t index, uint32_t wordCount)
{
    return index >= 0 && static_cast<uint32_t>(index) < wordCount ? index : -1;
}

// The first word after and the last word before one tag's markers, taking
// out the markers used, as the literal search does.
template <typename Tag>
void AlignTagByList(MvTagMarkerList& list, const std::vector<uint32_t>& offsets, const std::vector<uint32_t>& places,
                    uint32_t index, uint32_t wordCount, Tag& tag)
{
    uint32_t next = offsets[index];
    const uint32_t end = offsets[index + 1];
    if (next < end)
    {
        const uint32_t place = places[next];
        if (list.HasLiveAfter(place))
        {
            tag.SetFirstWord(ValidWord(list.WordAfter(place), wordCount));
            list.Remove(place);
            ++next;
        }
    }
    if (next < end)
    {
        const uint32_t place = places[next];
        if (list.HasLiveBefore(place))
        {
            tag.SetLastWord(ValidWord(list.WordBefore(place), wordCount));
            list.Remove(place);
        }
    }
}

template <typename Tag>
void AlignTagBySearch(MvWString& sequence, const MvWString& marker, uint32_t wordCount, Tag& tag)
{
    uint32_t at = sequence.Find(marker);
    if (at != kNone)
    {
        const uint32_t after = at + marker.Length();
        if (after < sequence.Length())
        {
            const uint32_t d = sequence.FindFirst(kMvWordMarker, after);
            const uint32_t e = d == kNone ? kNone : sequence.FindFirst(kMvWordMarker, d + 1);
            tag.SetFirstWord(e == kNone
                                 ? -1
                                 : ValidWord(MvTextTagParser::ParseWordMarker(sequence.Substring(d, e - d + 1)),
                                             wordCount));
            sequence = MvReplacedText(sequence, at, marker.Length(), MvWString());
        }
    }
    at = sequence.Find(marker);
    if (at != kNone && at > 1)
    {
        const uint32_t e = sequence.FindLast(kMvWordMarker, at - 1);
        const uint32_t f = e == kNone || e == 0 ? kNone : sequence.FindLast(kMvWordMarker, e - 1);
        tag.SetLastWord(f == kNone
                            ? -1
                            : ValidWord(MvTextTagParser::ParseWordMarker(sequence.Substring(f, e - f + 1)),
                                        wordCount));
        sequence = MvReplacedText(sequence, at, marker.Length(), MvWString());
    }
}

// An opening curve tag never closed, or closed before any word, covers one word.
void DefaultCurveWords(MvCurveTextTag& tag, uint32_t wordCount)
{
    const int32_t first = tag.GetFirstWord();
    const int32_t last = tag.GetLastWord();
    if (first == -1)
        tag.SetFirstWord(ValidWord(last, wordCount) >= 0 ? last : 0);
    if (last == -1)
        tag.SetLastWord(ValidWord(tag.GetFirstWord(), wordCount) >= 0 ? tag.GetFirstWord() : 0);
}

}  // namespace

void MvTextTagParser::AlignTags(const MvArray<MvWString>& wordTexts)
{
    AlignToWords(wordTexts);
    CollectMarkers();
    SetWordIndices(wordTexts.Length());
}

void MvTextTagParser::AlignToWords(const MvArray<MvWString>& wordTexts)
{
    const uint32_t n = wordTexts.Length();
    MvWordMarkerReplacer replacer(m_markedText, wordTexts);
    std::vector<uint8_t> matched(n);
    uint32_t found = 0;
    for (uint32_t k = 0; k < n; ++k)
    {
        matched[k] = replacer.Replace(k) ? 1 : 0;
        found += matched[k];
    }
    if (found != n)
    {
        // The recogniser's words are often upper-case: a second pass over the
        // upper-cased text, for the words the first pass did not place.
        replacer.UpperCase();
        for (uint32_t k = 0; k < n; ++k)
            if (!matched[k] && replacer.Replace(k))
            {
                matched[k] = 1;
                ++found;
            }
    }
    if (found != n)
    {
        m_status = MTPS_UnmatchedWord;
        MvAnalysisLogWarning(u"Text Tag Parser: unmatched word");
    }
    m_alignedText = replacer.Result();
}

void MvTextTagParser::CollectMarkers()
{
    const MvWString& text = m_alignedText;
    MvWideTextBuilder sequence(m_markerSequence.Length() + 16);
    sequence.Append(m_markerSequence);
    for (uint32_t i = 0; i < text.Length(); ++i)
    {
        if (!MvIsTagMarkerChar(text[i]))
            continue;
        uint32_t j = i + 1;
        while (j < text.Length() && !MvIsTagMarkerChar(text[j]))
            ++j;
        if (j == text.Length())
            break;  // a marker character with nothing to close it
        sequence.Append(text.GetData() + i, j - i + 1);
        i = j;
    }
    m_markerSequence = sequence.Take();
}

int32_t MvTextTagParser::ParseWordMarker(const MvWString& marker)
{
    const MvWString trimmed = marker.Trim();
    const uint32_t first = trimmed.FindFirst(kMvWordMarker);
    const uint32_t last = trimmed.FindLast(kMvWordMarker);
    if (first == kNone || last <= first + 1)
        return -1;
    return ReadInteger(trimmed.Substring(first + 1, last - first - 1));
}

void MvTextTagParser::SetWordIndices(uint32_t wordCount)
{
    MvTagMarkerList list(m_markerSequence);
    if (!list.IsValid())
    {
        SetWordIndicesBySearch(wordCount);
        return;
    }
    std::vector<uint32_t> offsets;
    std::vector<uint32_t> places;
    list.IndexKind(kMvCurveMarker, m_curveTags.Length(), offsets, places);
    for (uint32_t i = 0; i < m_curveTags.Length(); ++i)
    {
        AlignTagByList(list, offsets, places, i, wordCount, m_curveTags[i]);
        DefaultCurveWords(m_curveTags[i], wordCount);
    }
    list.IndexKind(kMvEventMarker, m_eventTags.Length(), offsets, places);
    for (uint32_t j = 0; j < m_eventTags.Length(); ++j)
        AlignTagByList(list, offsets, places, j, wordCount, m_eventTags[j]);
    m_markerSequence = list.Text();
}

void MvTextTagParser::SetWordIndicesBySearch(uint32_t wordCount)
{
    for (uint32_t i = 0; i < m_curveTags.Length(); ++i)
    {
        AlignTagBySearch(m_markerSequence, MvMakeTagMarker(kMvCurveMarker, i), wordCount, m_curveTags[i]);
        DefaultCurveWords(m_curveTags[i], wordCount);
    }
    for (uint32_t j = 0; j < m_eventTags.Length(); ++j)
        AlignTagBySearch(m_markerSequence, MvMakeTagMarker(kMvEventMarker, j), wordCount, m_eventTags[j]);
}

MV_NAMESPACE_END
