/*
 * Reads the tags of a transcript in a fixed order: emoticons, audio chunk tags, curve tags in
 * square brackets, then event tags in braces. Each step works on the text left by the one before.
 * Two texts come out: the plain text loses its tags, while the marked text gets a numbered marker
 * for each tag, which AlignTags later ties to words. All steps share m_status; once it is no
 * longer MTPS_Ok, no further tags are turned into markers.
 */
#include "analysis/text/MvTextTagParser.h"

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/text/MvEmoticonProcessor.h"
#include "analysis/text/MvWideTextBuilder.h"

MV_NAMESPACE_BEGIN

namespace {

constexpr uint32_t kNone = MvWString::kNpos;

// Removes every span from an opener through the first closer after it, one
// span at a time from the left, as long as the two alternate; the first
// problem sets the status and ends the check. A left-over closer is reported
// again afterwards. The text ends trimmed.
void CheckPairs(MvWString& text, char16_t open, char16_t close, const char16_t* unmatchedOpen,
                const char16_t* unmatchedClose, int32_t& status)
{
    // For "a[b]c" the loop keeps "a", moves pos to 4, and the tail adds "c", giving "ac".
    MvWideTextBuilder kept(text.Length() + 1);
    uint32_t pos = 0;
    for (;;)
    {
        // Everything before pos held neither character, so searching from
        // there finds what a search of the whole remaining text would.
        const uint32_t opener = text.FindFirst(open, pos);
        if (opener == kNone)
            break;
        // Searched from pos, not from the opener, so that a closer standing before the opener is
        // noticed: in "a]b[c]" the closer is at 1 and the opener at 3.
        const uint32_t closer = text.FindFirst(close, pos);
        if (closer == kNone)
        {
            status = MTPS_UnmatchedBracket;
            MvAnalysisLogWarning(unmatchedOpen);
            break;
        }
        if (closer < opener)
        {
            status = MTPS_UnmatchedBracket;
            MvAnalysisLogWarning(unmatchedClose);
            break;
        }
        kept.Append(text.GetData() + pos, opener - pos);
        pos = closer + 1;
    }
    kept.Append(text.GetData() + pos, text.Length() - pos);
    text = kept.Take();
    // The loop stops when no opener is left, so a closer after the last pair shows up only here.
    // "[a[b]]" loses "[a[b]" as one span and leaves "]", which makes nesting an error.
    if (text.FindFirst(close) != kNone)
    {
        status = MTPS_UnmatchedBracket;
        MvAnalysisLogWarning(unmatchedClose);
    }
    text = text.Trim();
}

}  // namespace

MvTextTagParser::MvTextTagParser(const MvWString& transcript)
{
    Parse(transcript);
}

void MvTextTagParser::Parse(const MvWString& transcript)
{
    m_text = MvEmoticonProcessText(transcript);
    // Pieces between chunk tags are parsed by a parser of their own, so Parse can run nested.
    ReadChunkTags(m_text);
    ReadCurveTags(m_textWithoutChunkTags);
}

void MvTextTagParser::ReadCurveTags(const MvWString& text)
{
    m_markedText = text;
    m_plainText = text;
    CheckPairs(m_plainText, u'[', u']', u"Text Tag Parser: Unmatched [ in text stream.",
               u"Text Tag Parser: Unmatched ] in text stream.", m_status);

    // The marked text still holds all its tags here; the check above only cut them from the plain
    // text.
    if (m_status == MTPS_Ok)
    {
        // Each tag's text is replaced where it was found: nothing before it
        // holds a bracket any more, so its first occurrence is that place.
        const MvWString& marked = m_markedText;
        MvWideTextBuilder result(marked.Length() + 16);
        // closed[j] belongs to m_curveTags[j], so both must start empty and grow together.
        MvArray<uint8_t> closed;
        uint32_t pos = 0;
        for (;;)
        {
            const uint32_t opener = marked.FindFirst(u'[', pos);
            if (opener == kNone)
                break;
            const uint32_t closer = marked.FindFirst(u']', pos);
            if (closer == kNone || closer < opener)
                break;
            const MvWString tagText = marked.Substring(opener, closer - opener + 1);
            const MvCurveTextTag tag(tagText);
            result.Append(marked.GetData() + pos, opener - pos);
            pos = closer + 1;

            if (tag.IsOpening() && tag.GetStatus() == MTTS_Parsed)
            {
                // The length before PushBack is the index the new tag will get, so the marker must
                // be made first.
                result.Append(MvMakeTagMarker(kMvCurveMarker, m_curveTags.Length()));
                m_curveTags.PushBack(tag);
                closed.PushBack(0);
                continue;
            }
            uint32_t partner = kNone;
            // Searching from the end pairs a closing tag with the latest open one of its name:
            // with tags 0 and 1 open under one name, 1 closes first, then 0. Curves of different
            // names may overlap. Testing before decrementing lets the unsigned index stop at 0 and
            // skips an empty array.
            for (uint32_t j = m_curveTags.Length(); j-- > 0;)
                if (!closed[j] && m_curveTags[j].GetCurveName() == tag.GetCurveName())
                {
                    partner = j;
                    break;
                }
            if (partner == kNone)
            {
                m_status = MTPS_UnpairedTag;
                MvAnalysisLogWarning(u"Text Tag Parser: mismatched curve text tag: %S", tagText.GetData());
                break;
            }
            closed[partner] = 1;
            // The closing tag itself is not stored. It repeats its partner's number, so the two
            // equal markers enclose the words the tag covers.
            result.Append(MvMakeTagMarker(kMvCurveMarker, partner));
        }
        result.Append(marked.GetData() + pos, marked.Length() - pos);
        // marked refers to m_markedText, so the new text is built apart and stored only after the
        // last read. After an unpaired tag, the rest is copied with its brackets still in it.
        m_markedText = result.Take();
    }
    ReadEventTags();
}

void MvTextTagParser::ReadEventTags()
{
    // Runs even after a curve error, so that the plain text is rid of event tags as well.
    CheckPairs(m_plainText, u'{', u'}', u"Text Tag Parser: Unmatched { in text stream.",
               u"Text Tag Parser: Unmatched } in text stream.", m_status);
    if (m_status != MTPS_Ok)
        return;

    const MvWString& marked = m_markedText;
    MvWideTextBuilder result(marked.Length() + 16);
    MvArray<uint8_t> closed;
    uint32_t pos = 0;
    for (;;)
    {
        const uint32_t opener = marked.FindFirst(u'{', pos);
        if (opener == kNone)
            break;
        const uint32_t closer = marked.FindFirst(u'}', pos);
        if (closer == kNone || closer < opener)
            break;
        const MvWString tagText = marked.Substring(opener, closer - opener + 1);
        const MvEventTextTag tag(tagText);
        result.Append(marked.GetData() + pos, opener - pos);
        pos = closer + 1;

        const int32_t tagStatus = tag.GetStatus();
        if ((tag.IsOpening() && tagStatus == MTTS_Parsed) || tagStatus == MTTS_UnknownParameter)
        {
            // A closing tag with an unknown parameter becomes an event of its own.
            result.Append(MvMakeTagMarker(kMvEventMarker, m_eventTags.Length()));
            m_eventTags.PushBack(tag);
            closed.PushBack(0);
            continue;
        }
        // A malformed tag vanishes from the marked text without a marker. The status stays as it
        // was and reading goes on, unlike with an unpaired tag.
        if (tagStatus == MTTS_Malformed)
        {
            MvAnalysisLogWarning(u"Text Tag Parser: malformed event text tag: %S", tagText.GetData());
            continue;
        }
        uint32_t partner = kNone;
        for (uint32_t j = m_eventTags.Length(); j-- > 0;)
        {
            const MvChildEvent& open = m_eventTags[j].GetEvent();
            // Both names must agree, so events of the same animation in different groups are
            // closed separately.
            if (!closed[j] && open.GetAnimName() == tag.GetEvent().GetAnimName() &&
                open.GetGroupName() == tag.GetEvent().GetGroupName())
            {
                partner = j;
                break;
            }
        }
        if (partner == kNone)
        {
            m_status = MTPS_UnpairedTag;
            MvAnalysisLogWarning(u"Text Tag Parser: mismatched event text tag: %S", tagText.GetData());
            break;
        }
        closed[partner] = 1;
        result.Append(MvMakeTagMarker(kMvEventMarker, partner));
    }
    result.Append(marked.GetData() + pos, marked.Length() - pos);
    m_markedText = result.Take();
}

MvWString MvStripTextTags(const MvWString& transcript)
{
    // No parser is built here, so this yields neither a status nor tag records.
    return MvEmoticonProcessTextForTags(transcript);
}

MV_NAMESPACE_END
