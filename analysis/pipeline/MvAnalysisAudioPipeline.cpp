/*
 * Turns 16 kHz mono 16-bit audio and an optional transcript into an animation's phoneme and word
 * list. Control runs from the format check through language selection to recognition: a usable
 * transcript is cut into chunks that are recognised in turn and spliced into the list, otherwise
 * the whole clip is recognised without text. Bad chunk markers or a transcript without chunks lead
 * to one retry on the whole clip. The recognising functions come in pairs, the shorter form
 * fetching the speech engine's recogniser for the other. Results gather in the caller's animation,
 * so its list has to be empty before the first chunk.
 */
#include "analysis/pipeline/MvAnalysisAudioPipeline.h"


#include "analysis/records/MvAnalysisMessages.h"
#include "analysis/pipeline/MvAnalysisRecognitionPasses.h"
#include "analysis/languages/MvLanguageManager.h"
#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/MvRecognizer.h"
#include "analysis/text/MvTextFilter.h"
#include "analysis/text/MvTextTagParser.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

namespace {

float Duration(const MvAnalysisAudio& audio)
{
    // The sample rate must not be zero; MvAnalysisValidateAudio holds it to 16000 for the full
    // analysis. 24000 samples at 16000 give 1.5 seconds.
    return static_cast<float>(audio.sampleCount) / static_cast<float>(audio.sampleRate);
}

float LastPhonemeEnd(const MvPhonWordList& list)
{
    // An empty list ends at 0.0, the start of the audio, so the first chunk is compared with the
    // list like the later ones. The count is tested before 1 is taken from it.
    return list.GetNumPhonemes() ? list.GetPhonemeEndTime(static_cast<int32_t>(list.GetNumPhonemes()) - 1) : 0.0f;
}

MvWString SpokenText(const MvWString& text, const MvAnalysisLanguageContext& context)
{
    // Tags go first, so that the language's filter sees the spoken words and not the tag markup.
    return MvFilterTextByLanguage(MvStripTextTags(text), context.textFilterPattern);
}

// The chunk's message when its times are unusable, else null.
const char* CheckChunk(float start, float end, float duration)
{
    // The checks run in this order and the first that fails gives the message. In a clip of 5.0
    // seconds, a start of 5.0 is refused while an end of exactly 5.0 passes.
    if (start < 0.0f)
        return "A chunk marker was placed that is before the beginning of the audio (0.0 seconds).";
    // An end past the audio is as wrong as a start past it.
    if (!(start < duration) || end > duration)
        return "A chunk marker was placed that is past the end of the audio.";
    // Equal times fail too: a chunk from 2.0 to 2.0 holds no audio. Written as a negated
    // comparison, the test also refuses an end that is not a number.
    if (!(start < end))
        return "Chunk end times must always be greater than chunk start times.";
    return nullptr;
}

}  // namespace

MvAnalysisError MvAnalysisValidateAudio(const MvAnalysisAudio& audio)
{
    // The format is checked before the pointer, so MAE_NullParameter means that the format was
    // right and just the samples are absent. MvAnalysisAnalyzePhonetics relies on this to tell
    // missing audio from unusable audio.
    if (audio.bitsPerSample != 16)
    {
        MvAnalysisDeliver("The bits per sample must be 16", MALL_Error);
        return MAE_UnsupportedBitsPerSample;
    }
    if (audio.sampleRate != 16000)
    {
        MvAnalysisDeliver("The sample rate must be 16000", MALL_Error);
        return MAE_UnsupportedSampleRate;
    }
    if (audio.channelCount != 1)
    {
        MvAnalysisDeliver("The channel count must be mono", MALL_Error);
        return MAE_InvalidChannelCount;
    }
    if (!audio.samples)
    {
        MvAnalysisDeliver("The audio pointer is NULL", MALL_Error);
        return MAE_NullParameter;
    }
    return MAE_NoError;
}

MvAnalysisError MvAnalysisGetLanguageInfo(MvArray<MvAnalysisLanguageInfo>& languages)
{
    // Whatever the caller's array held is dropped; the archive's native languages go in first, so
    // that the custom ones can be matched against them by name.
    languages.Clear();
    for (const MvAnalysisDataArchiveLanguageInfo& record : MvAnalysisFonixReadLanguages())
        languages.PushBack(MvAnalysisLanguageInfo(record.languageId, MvString(record.languageName), MvWString(),
                                                  MvString(record.filterPattern), record.isDefault != 0, true,
                                                  false));
    // Without a language manager there are no custom languages to add, and the native list alone
    // is a full answer.
    MvLanguageManager* manager = MvLanguageManager::Instance();
    if (!manager)
        return MAE_NoError;
    for (int32_t i = 0; i < manager->GetNumLanguages(); ++i)
    {
        const MvString name(manager->GetLanguageName(i).GetAsCstr());
        const MvString& pattern = manager->GetLanguageTextFilterPattern(i);
        bool found = false;
        // A custom language with a native one's name overloads it: the entry keeps its id and its
        // native mark, and takes the custom mark and the custom filter pattern. A custom "French"
        // beside a native "French" therefore gives one entry, not two.
        for (MvAnalysisLanguageInfo& entry : languages)
            if (entry.name == name)
            {
                entry.isCustom = true;
                entry.textFilterPattern = pattern;
                found = true;
            }
        // A purely custom language has no recognition data of its own in the archive, hence the id
        // -1 and no native mark.
        if (!found)
            languages.PushBack(MvAnalysisLanguageInfo(-1, name, MvWString(u"unused"), pattern, false, false, true));
    }
    return MAE_NoError;
}

MvAnalysisError MvAnalysisRecognize(const MvAnalysisAudio& audio, const MvWString& text,
                                    const MvAnalysisLanguageContext& context, MvAnim& animation)
{
    return MvAnalysisRecognize(MvAnalysisFonixGetRecognizer(), audio, text, context, animation);
}

MvAnalysisError MvAnalysisRecognize(MvRecognizer& recognizer, const MvAnalysisAudio& audio, const MvWString& text,
                                    const MvAnalysisLanguageContext& context, MvAnim& animation)
{
    // Starts at zero so that the comparison below is defined even if no limit is written; the clip
    // would then go the chunked way.
    float audioMax = 0.0f;
    MvAnalysisFonixGetAudioMax(audioMax);
    // A clip exactly as long as the limit is already cut. The chunked way is not given the text,
    // so a transcript has an effect here just for audio shorter than "audiomax".
    if (audioMax > Duration(audio))
        return MvAnalysisRecognizeOnePass(recognizer, audio, text, context, animation);
    return MvAnalysisRecognizeInChunks(recognizer, audio, context, animation);
}

MvAnalysisError MvAnalysisAnalyzeWithTextTags(const MvAnalysisAudio& audio, const MvWString& text,
                                              const MvAnalysisLanguageContext& context, MvAnim& animation)
{
    return MvAnalysisAnalyzeWithTextTags(MvAnalysisFonixGetRecognizer(), audio, text, context, animation);
}

MvAnalysisError MvAnalysisAnalyzeWithTextTags(MvRecognizer& recognizer, const MvAnalysisAudio& audio,
                                              const MvWString& text, const MvAnalysisLanguageContext& context,
                                              MvAnim& animation)
{
    const MvTextTagParser parser(text);
    // This return comes before the animation is touched, so the caller can retry without clearing
    // the list.
    if (parser.GetNumChunks() == 0)
    {
        MvAnalysisDeliver("No chunks detected.", MALL_Error);
        return MAE_NoTextChunks;
    }
    const float duration = Duration(audio);
    // The list grows chunk by chunk and is not rolled back: a return from inside the loop leaves
    // the earlier chunks in it, and a caller that retries must clear it first.
    MvPhonWordList& list = animation.GetPhonWordList();
    int64_t confidenceSum = 0;
    for (uint32_t c = 0; c < parser.GetNumChunks(); ++c)
    {
        const MvTextChunk& chunk = parser.GetChunk(c);
        const float start = chunk.GetStart();
        // A chunk without an end marker runs to the end of the audio.
        const float end = chunk.HasEnd() ? chunk.GetEnd() : duration;
        if (const char* problem = CheckChunk(start, end, duration))
        {
            MvAnalysisDeliver(problem, MALL_Error);
            return MAE_ChunkMarkerProblem;
        }
        // Times become sample positions by truncation: a chunk from 1.5 to 2.0 seconds at 16000
        // starts at sample 24000 and is 8000 samples long.
        const uint32_t first = static_cast<uint32_t>(start * audio.sampleRate);
        uint32_t frames = static_cast<uint32_t>((end - start) * audio.sampleRate);
        // Rounding in the float arithmetic can carry the length past the last sample, so it is cut
        // to what remains after the chunk's start.
        if (frames > audio.sampleCount - first)
            frames = audio.sampleCount - first;
        // The chunk is a view into the caller's samples, not a copy, so those must stay alive
        // during recognition. The byte offset counts one channel: sample 24000 at 16 bits lies
        // 48000 bytes in.
        const MvAnalysisAudio chunkAudio(static_cast<const uint8_t*>(audio.samples) +
                                             static_cast<size_t>(first) * audio.bitsPerSample / 8,
                                         frames, audio.sampleRate, audio.bitsPerSample, audio.channelCount);
        // Recognition writes into a fresh animation, so the chunk's phonemes and confidence stay
        // apart from the list until it has succeeded and its start has been checked. The
        // confidence is zeroed so that a pass which sets none adds nothing to the sum.
        MvAnim temporary;
        temporary.CreateEditorOnlyData();
        temporary.GetEditorOnlyData()->SetUtteranceConfidence(0);
        const MvAnalysisError result =
            MvAnalysisRecognize(recognizer, chunkAudio, SpokenText(chunk.GetText(), context), context, temporary);
        if (result != MAE_NoError)
            return result;
        // The list still ends with the previous chunk here. Times that are equal within the
        // tolerance of MvRealEquals count as touching, neither as an overlap nor as a gap.
        const float lastEnd = LastPhonemeEnd(list);
        if (start < lastEnd && !MvRealEquals(lastEnd, start))
        {
            MvAnalysisDeliver("Two or more chunks overlap. Make sure all the chunk marker times are strictly increasing.",
                              MALL_Error);
            return MAE_ChunkMarkerProblem;
        }
        // Silence only for a later start.
        if (start > lastEnd && !MvRealEquals(lastEnd, start))
            list.AppendPhoneme(PHONEME_SIL, lastEnd, start, -1);
        // The recogniser was given the chunk's samples but not its start time, so the list has to
        // reach that start before the splice. A chunk starting at 3.0 after one ending at 2.2
        // first gets 0.8 seconds of silence.
        list.Splice(temporary.GetPhonWordList(), -1, -1);
        confidenceSum += temporary.GetEditorOnlyData()->GetUtteranceConfidence();
    }
    // Fills the rest of the clip, so that the list covers the audio up to its end when the last
    // chunk stops earlier.
    const float lastEnd = LastPhonemeEnd(list);
    if (lastEnd < duration && !MvRealEquals(lastEnd, duration))
        list.AppendPhoneme(PHONEME_SIL, lastEnd, duration, -1);
    // Padding can land beside silence that the recogniser found itself, so the merge has to wait
    // until the last piece is in.
    list.MergeSilences();
    if (MvAnimEditorOnlyData* data = animation.GetEditorOnlyData())
    {
        // A plain mean over the chunks, whatever their lengths, with the fraction cut off: 70 and
        // 81 give 75. The count cannot be zero, as that case has returned above.
        data->SetUtteranceConfidence(static_cast<int32_t>(confidenceSum / parser.GetNumChunks()));
        MvString message("Averaged utterance confidence score: ");
        message.AppendInt(data->GetUtteranceConfidence());
        MvAnalysisDeliver(message, MALL_Information);
    }
    return MAE_NoError;
}

MvString MvAnalysisDescribeTranscriptBeyondBounds(const MvAnalysisAudio& audio, const MvWString& text,
                                                  const MvAnalysisLanguageContext& context)
{
    // The whole text's bound comes first: a text past it is not parsed.
    const bool parse = text.Length() <= kMvMaxTranscriptLength;
    return MvDescribeTranscriptBeyondBounds(text, parse ? SpokenText(text, context) : MvWString(), Duration(audio));
}

MvAnalysisError MvAnalysisAnalyzeAudio(const MvAnalysisAudio& audio, const MvWString& text,
                                       const MvAnalysisOptions& options, MvAnim& animation)
{
    return MvAnalysisAnalyzeAudio(MvAnalysisFonixGetRecognizer(), audio, text, options, animation);
}

MvAnalysisError MvAnalysisAnalyzeAudio(MvRecognizer& recognizer, const MvAnalysisAudio& audio, const MvWString& text,
                                       const MvAnalysisOptions& options, MvAnim& animation)
{
    MvAnalysisDeliver("Processing audio analysis.", MALL_Information);
    const MvAnalysisError valid = MvAnalysisValidateAudio(audio);
    if (valid != MAE_NoError)
        return valid;
    MvAnalysisLanguageContext context(-1, options.language);
    // Selection has to come before the archive check below, which needs the language id that it
    // fills in.
    if (!MvAnalysisSelectLanguage(context))
    {
        MvAnalysisDeliver(MvString("The analysis language ") + options.language +
                              " cannot run: " + MvAnalysisGetLanguageProblem(options.language) + ".",
                          MALL_Error);
        return MAE_UnsupportedLanguage;
    }
    // A damaged archive fails the analysis before any pass: the engine
    // would crash on its files, or quietly recognise something else.
    if (MvAnalysisFonixIsStarted())
    {
        const MvString damage = MvAnalysisFonixCheckLanguageData(context.languageId);
        if (damage.Length() > 0)
        {
            MvAnalysisDeliver(damage, MALL_Error);
            return MAE_AnalysisDataNotFound;
        }
    }
    // Phonemes left from an earlier analysis would make the first chunk look like an overlap.
    animation.GetPhonWordList() = MvPhonWordList();

    if (text.IsEmpty())
    {
        MvAnalysisDeliver("No text was provided. Please provide a text transcription for better results.",
                          MALL_Warning);
        return MvAnalysisRecognize(recognizer, audio, MvWString(), context, animation);
    }
    const MvString beyond = MvAnalysisDescribeTranscriptBeyondBounds(audio, text, context);
    // A transcript too long for the audio is not an error: the clip is recognised as if no text
    // had been given.
    if (beyond.Length() > 0)
    {
        MvAnalysisDeliver(beyond, MALL_Warning);
        return MvAnalysisRecognize(recognizer, audio, MvWString(), context, animation);
    }
    MvAnalysisDeliver(MvWString(u"Original text: ") + text, MALL_Information);
    const MvAnalysisError result = MvAnalysisAnalyzeWithTextTags(recognizer, audio, text, context, animation);
    if (result == MAE_ChunkMarkerProblem)
    {
        MvAnalysisDeliver("There was an audio chunk tag error. Ignoring audio chunk tags and retrying.", MALL_Warning);
        // Chunks spliced before the bad marker was met are thrown away. The retry keeps the words,
        // without their tags, and covers the whole clip.
        animation.GetPhonWordList() = MvPhonWordList();
        return MvAnalysisRecognize(recognizer, audio, SpokenText(text, context), context, animation);
    }
    if (result == MAE_NoTextChunks)
    {
        MvAnalysisDeliver("The provided text resulted in no chunks being detected. Retrying with no text.",
                          MALL_Warning);
        return MvAnalysisRecognize(recognizer, audio, MvWString(), context, animation);
    }
    return result;
}

MV_NAMESPACE_END
