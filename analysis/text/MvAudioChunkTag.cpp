/*
 * Checks an audio chunk tag character by character and reads the time between its angle brackets.
 */
#include "analysis/text/MvAudioChunkTag.h"

#include "analysis/text/MvTextTagSyntax.h"

MV_NAMESPACE_BEGIN

bool MvAudioChunkTag::IsValid() const
{
    int points = 0;
    int opens = 0;
    int closes = 0;
    for (uint32_t i = 0; i < text.Length(); ++i)
    {
        const char16_t c = text[i];
        if (c >= u'0' && c <= u'9')
            continue;
        // Each allowed mark has its own counter; any other character finds none and fails.
        int* count = c == u'.' ? &points : (c == u'<' ? &opens : (c == u'>' ? &closes : nullptr));
        if (!count || ++*count > 1)
            return false;
    }
    return true;
}

float MvAudioChunkTag::GetTime() const
{
    const uint32_t open = text.FindFirst(u'<');
    if (open == MvWString::kNpos)
        return MvReadTagNumber(text);
    const uint32_t close = text.FindFirst(u'>', open + 1);
    // With '<' at 0 and '>' at 5 the count is 4; without '>' the rest of the text is read.
    const uint32_t count = close == MvWString::kNpos ? MvWString::kNpos : close - open - 1;
    return MvReadTagNumber(text.Substring(open + 1, count));
}

MV_NAMESPACE_END
