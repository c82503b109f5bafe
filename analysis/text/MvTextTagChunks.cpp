// The first reading step of the tag parser: audio chunk tags.

#include "analysis/records/MvAnalysisLog.h"
#include "analysis/text/MvTextTagParser.h"
#include "analysis/text/MvWideTextBuilder.h"

MV_NAMESPACE_BEGIN

int32_t MvTextTagParser::FindChunkTag(const MvWString& text, int32_t start)
{
    int32_t lastOpen = -1;
    for (uint32_t i = start < 0 ? 0 : static_cast<uint32_t>(start); i < text.Length(); ++i)
    {
        if (text[i] == u'<')
            lastOpen = static_cast<int32_t>(i);
        else if (text[i] == u'>' && lastOpen >= 0)
            return lastOpen;
    }
    return -1;
}

void MvTextTagParser::ReadChunkTags(const MvWString& text)
{
    // Each search resumes just after the last tag's '<'; nothing between it
    // and its '>' is rescanned more than once, so reading stays linear.
    MvArray<MvAudioChunkTag> tags;
    for (int32_t at = FindChunkTag(text, 0); at >= 0; at = FindChunkTag(text, at + 1))
    {
        const uint32_t close = text.FindFirst(u'>', static_cast<uint32_t>(at));
        const int32_t length = static_cast<int32_t>(close) - at + 1;
        const MvAudioChunkTag tag(at, length, text.Substring(static_cast<uint32_t>(at), static_cast<uint32_t>(length)));
        if (tag.IsValid())
            tags.PushBack(tag);
        else
            MvAnalysisLogWarning(u"Text Tag Parser: Ignoring invalid audio chunk tag (%S) in text stream.",
                                 tag.text.GetData());
    }

    // Valid tags never overlap and are in text order, so cutting them out
    // left to right leaves what removing them last-first at their own
    // positions leaves.
    MvWideTextBuilder without(text.Length() + 1);
    uint32_t pos = 0;
    for (const MvAudioChunkTag& tag : tags)
    {
        without.Append(text.GetData() + pos, static_cast<uint32_t>(tag.position) - pos);
        pos = static_cast<uint32_t>(tag.GetEnd());
    }
    without.Append(text.GetData() + pos, text.Length() - pos);
    m_textWithoutChunkTags = without.Take();

    float start = 0.0f;
    uint32_t from = 0;
    for (const MvAudioChunkTag& tag : tags)
    {
        const float time = tag.GetTime();
        const MvWString chunkText =
            text.Substring(from, static_cast<uint32_t>(tag.position) - from).Trim();
        // A chunk between two tags counts only when it holds something
        // besides curve and event tags.
        if (!chunkText.IsEmpty() && !MvTextTagParser(chunkText).GetPlainText().IsEmpty())
            m_chunks.PushBack(MvTextChunk(start, time, chunkText));
        start = time;
        from = static_cast<uint32_t>(tag.GetEnd());
    }
    const MvWString lastText = text.Substring(from).Trim();
    if (!lastText.IsEmpty())
        m_chunks.PushBack(MvTextChunk(start, MvTextChunk::kUnsetEnd, lastText));
}

MV_NAMESPACE_END
