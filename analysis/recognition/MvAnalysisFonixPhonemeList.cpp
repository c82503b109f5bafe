/*
 * Flattens the engine's phones into one list that covers the audio from frame 0 to total without
 * gaps or overlaps, walking them once with a running end frame.
 */
#include "analysis/recognition/MvAnalysisFonixPhonemeList.h"

MV_NAMESPACE_BEGIN

MvArray<MvAnalysisFonixPhoneme> MvAnalysisFonixBuildPhonemes(const MvArray<MvSpeechEnginePhone>& phones,
                                                             const MvArray<MvSpeechEngineWord>& words,
                                                             int32_t total)
{
    // Holds pointers into the caller's arrays, which must stay unchanged until the list is built.
    MvArray<const MvSpeechEnginePhone*> source;
    if (!phones.IsEmpty())
        for (const MvSpeechEnginePhone& phone : phones)
            source.PushBack(&phone);
    else
        for (const MvSpeechEngineWord& word : words)
            for (const MvSpeechEnginePhone& phone : word.phones)
                source.PushBack(&phone);

    MvArray<MvAnalysisFonixPhoneme> list;
    int32_t expected = 0;
    for (const MvSpeechEnginePhone* phone : source)
    {
        // With total 100, phones 5-9 and 8-14 (last frame included) give silence 0-5, phone 5-10,
        // phone 10-15 and silence 15-100, ends now exclusive.
        const int32_t start = phone->startFrame > expected ? phone->startFrame : expected;
        int32_t end = phone->endFrame + 1;
        if (end > total)
            end = total;
        // Skipping before expected moves keeps the next phone joined to the last one kept.
        if (end <= start)
            continue;
        if (start > expected)
            list.PushBack({0, expected, start, -1});
        list.PushBack({MvAnalysisFonixMapPhoneme(phone->symbol), start, end, phone->confidence});
        expected = end;
    }
    if (expected < total)
        list.PushBack({0, expected, total, -1});
    return list;
}

MV_NAMESPACE_END
