/*
 * Turns speech audio into timed phonemes and words in an animation's list, in one pass or, for
 * long audio, in consecutive chunks. In both cases a recogniser result goes through
 * MvAnalysisAppendRecognitionResult, which converts frames to seconds and appends phonemes before
 * words, and then through MvAnalysisSplitDiphthongs, which rewrites the list in place. The
 * utterance confidence lives in the animation's editor-only data as a running sum, so each driver
 * sets it to 0 before adding to it; without that data the score steps are skipped. Progress and
 * failures are delivered as messages along the way, and a failed recognition often still returns
 * MAE_NoError with a substitute or an empty result.
 */
#include "analysis/pipeline/MvAnalysisRecognitionPasses.h"

#include <cmath>

#include "analysis/records/MvAnalysisMessages.h"
#include "analysis/records/MvAnalysisSpeechDetection.h"
#include "analysis/languages/MvLanguageManager.h"
#include "analysis/recognition/MvAnalysisFonix.h"
#include "analysis/recognition/MvRecognizer.h"
#include "runtime/animation/MvAnim.h"
#include "runtime/animation/MvAnimEditorOnlyData.h"
#include "runtime/core/MvNumeric.h"

MV_NAMESPACE_BEGIN

namespace {

// Both the array size in DeliverWrapperError and the capacity passed along with it; the two uses
// must stay equal.
constexpr int32_t kTextBufferLength = 1023;

void DeliverWrapperError(int32_t code)
{
    char16_t text[kTextBufferLength];
    MvAnalysisFonixGetErrorString(code, kTextBufferLength, text);
    MvAnalysisDeliverLog(text, MALL_Error);
}

// Describes the part of the samples between two times by pointing into the caller's buffer, so
// that buffer must stay alive while the chunk is in use. Times become frame numbers by truncation:
// for 16-bit mono at 16000 Hz, start 1.5 and end 2.0 give first 24000, 8000 frames and a byte
// offset of 48000. The test of first against sampleCount has to precede the subtraction, which is
// unsigned and would wrap.
MvAnalysisAudio ChunkAudio(const MvAnalysisAudio& audio, double start, double end)
{
    const uint32_t first = static_cast<uint32_t>(start * audio.sampleRate);
    uint32_t frames = static_cast<uint32_t>((end - start) * audio.sampleRate);
    // Never past the end of the buffer.
    if (first >= audio.sampleCount)
        frames = 0;
    else if (frames > audio.sampleCount - first)
        frames = audio.sampleCount - first;
    const uint8_t* bytes = static_cast<const uint8_t*>(audio.samples) + static_cast<size_t>(first) * audio.bitsPerSample / 8;
    return MvAnalysisAudio(bytes, frames, audio.sampleRate, audio.bitsPerSample, audio.channelCount);
}

// Builds a request that carries no pronunciations, which is what the retry and the chunk passes
// need: both pass an empty text.
MvRecognitionResult RecognizeWithText(MvRecognizer& recognizer, const MvAnalysisAudio& audio, const MvWString& text,
                                      int32_t languageId, bool detectSpeech)
{
    return recognizer.Recognize(MvRecognitionRequest(audio, text, languageId, detectSpeech));
}

// Adds the pass's utterance confidence (-1 for a failed pass) to the
// animation's score.
void AddConfidence(const MvRecognitionResult& result, MvAnim& animation)
{
    const int32_t confidence = result.status == MV_ANALYSIS_CORE_NOERROR ? result.utteranceConfidence : -1;
    if (MvAnimEditorOnlyData* data = animation.GetEditorOnlyData())
        data->SetUtteranceConfidence(data->GetUtteranceConfidence() + confidence);
}

// Reads the score back from the animation, so it has to run after the last change to it: after
// AddConfidence in a single pass, after the averaging in a chunked one.
void DeliverConfidence(MvAnim& animation, const char* label = "Utterance confidence score: ")
{
    if (!animation.GetEditorOnlyData())
        return;
    MvString text(label);
    text.AppendInt(animation.GetEditorOnlyData()->GetUtteranceConfidence());
    MvAnalysisDeliver(text, MALL_Information);
}

// A transcript the speech does not fit: aligned with a low confidence, or
// not aligned at all (the pass then ran without it).
void WarnOfMismatch(const MvWString& text, bool textUsed, const MvRecognitionResult& pass)
{
    if (text.IsEmpty() || pass.status != MV_ANALYSIS_CORE_NOERROR)
        return;
    // Reached only with a transcript and a successful pass, so a false textUsed means that the
    // retry without text is the one that succeeded.
    if (!textUsed)
    {
        MvAnalysisDeliver("The transcript may not match the audio: it could not be aligned, and the phonemes were "
                          "recognised without it.",
                          MALL_Warning);
        return;
    }
    // Warns for 0 up to one below the threshold: 63 warns, 64 does not. A negative value is not
    // taken as a low score and stays silent.
    if (pass.utteranceConfidence < 0 || pass.utteranceConfidence >= kMvTranscriptMismatchConfidence)
        return;
    MvString message("The transcript may not match the audio (confidence ");
    message.AppendInt(pass.utteranceConfidence);
    message += ")";
    MvAnalysisDeliver(message, MALL_Warning);
}

}  // namespace

void MvAnalysisAppendRecognitionResult(const MvRecognitionResult& result, double offset,
                                       const MvArray<MvPronunciationInterchangeEntry>* pronunciations,
                                       MvAnim& animation)
{
    if (result.status != MV_ANALYSIS_CORE_NOERROR)
    {
        // The code reported depends on whether the engine is started, not on the pass's own
        // status, which the callers have already delivered. The list is left as it was.
        const int32_t missing =
            MvAnalysisFonixIsStarted() ? MV_ANALYSIS_CORE_INTERNAL_ERROR : MV_ANALYSIS_CORE_STARTUP_NOT_CALLED;
        DeliverWrapperError(missing);  // the phonemes
        DeliverWrapperError(missing);  // the words
        return;
    }
    MvPhonWordList& list = animation.GetPhonWordList();
    // Phonemes go in first because the words below are laid over them by time. The list is not
    // cleared, so successive chunks accumulate in it.
    for (const MvAnalysisFonixPhoneme& record : result.phonemes)
    {
        // Times stay in double until the offset is added and are narrowed to float only once,
        // which limits rounding late in a long clip.
        const double start = record.startFrame * kMvAnalysisFonixFrameSeconds;
        const double end = record.endFrame * kMvAnalysisFonixFrameSeconds;
        list.AppendPhoneme(static_cast<MvPhoneme>(record.phonemeEnum), static_cast<float>(start + offset),
                           static_cast<float>(end + offset), record.confidence);
    }
    for (const MvRecognizedWord& recognized : result.words)
    {
        const double start = recognized.startFrame * kMvAnalysisFonixFrameSeconds;
        // A word's endFrame is its last frame, whereas a phoneme's is already the end boundary,
        // hence the + 1 here only. A word with frames 10 to 19 ends at 20 frame lengths, matching
        // a phoneme whose endFrame is 20.
        const double end = (recognized.endFrame + 1) * kMvAnalysisFonixFrameSeconds;
        MvWString word(recognized.text);
        if (pronunciations)
            word = MvAnalysisMapRecognizedWord(word, *pronunciations);
        list.GroupPhonemesByTime(word, static_cast<float>(start + offset), static_cast<float>(end + offset));
    }
}

MvAnalysisError MvAnalysisFreeRecognitionResults()
{
    return MvAnalysisFonixFreeResults() != MV_ANALYSIS_CORE_NOERROR ? MAE_InternalError : MAE_NoError;
}

MvAnalysisError MvAnalysisAddUtteranceConfidence(MvAnim& animation)
{
    int32_t confidence = -1;
    const bool ok = MvAnalysisFonixGetUtteranceConfidence(confidence) == MV_ANALYSIS_CORE_NOERROR;
    // Sets the value again in case the failed call wrote to it. The -1 is still added to the score
    // below, so a failure both lowers the score and returns MAE_InternalError.
    if (!ok)
        confidence = -1;
    if (MvAnimEditorOnlyData* data = animation.GetEditorOnlyData())
        data->SetUtteranceConfidence(data->GetUtteranceConfidence() + confidence);
    return ok ? MAE_NoError : MAE_InternalError;
}

MvWString MvAnalysisMapRecognizedWord(const MvWString& word,
                                      const MvArray<MvPronunciationInterchangeEntry>& pronunciations)
{
    // The first entry with an equal label wins. A word without an entry comes back unchanged, so
    // an empty array makes this a plain pass-through.
    for (const MvPronunciationInterchangeEntry& entry : pronunciations)
        if (entry.label == word)
            return entry.word;
    return word;
}

MvAnalysisError MvAnalysisSplitDiphthongs(MvAnim& animation)
{
    MvPhonWordList& list = animation.GetPhonWordList();
    // The count is read again on each turn because a split lengthens the list.
    for (int32_t i = 0; i < static_cast<int32_t>(list.GetNumPhonemes()); ++i)
    {
        int32_t first = 0, second = 0;
        // A duration exactly equal to the limit is not split; it has to be greater.
        if (!MvSplitDiphthong(list.GetPhoneme(i), first, second) ||
            !(list.GetPhonemeDuration(i) > kMvDiphthongSplitDuration))
            continue;
        // The existing entry becomes the second vowel, then the first is inserted at its index.
        // The confidence is read from the entry before the insertion, so both halves carry the
        // diphthong's own.
        list.SetPhoneme(i, static_cast<MvPhoneme>(second));
        list.InsertPhoneme(static_cast<MvPhoneme>(first), i, PIM_Split, list.GetPhonemeConfidence(i));
    }
    return MAE_NoError;
}

MvAnalysisError MvAnalysisRecognizeOnePass(const MvAnalysisAudio& audio, const MvWString& text,
                                           const MvAnalysisLanguageContext& context, MvAnim& animation)
{
    return MvAnalysisRecognizeOnePass(MvAnalysisFonixGetRecognizer(), audio, text, context, animation);
}

MvAnalysisError MvAnalysisRecognizeOnePass(MvRecognizer& recognizer, const MvAnalysisAudio& audio,
                                           const MvWString& text, const MvAnalysisLanguageContext& context,
                                           MvAnim& animation)
{
    const bool detectSpeech = MvAnalysisGetSpeechDetection();
    MvArray<MvPronunciationInterchangeEntry> pronunciations;
    MvRecognitionRequest request(audio, text, context.languageId, detectSpeech);
    MvLanguageManager* manager = MvLanguageManager::Instance();
    // For a custom language the recogniser gets pronunciations in place of the text. The request
    // holds a pointer to the local array, which must therefore outlive the Recognize call and keep
    // its contents. Without a language manager the plain text is sent and the array stays empty.
    if (context.isCustom && manager)
    {
        manager->Pronounce(context.languageName, text, pronunciations, context.isNative);
        request.text = MvWString();
        request.pronunciations = &pronunciations;
    }
    MvRecognitionResult pass = recognizer.Recognize(request);
    int32_t result = pass.status;

    // Tested before the retry, which would pass the same audio at the same length. Nothing has
    // been written to the animation yet.
    if (result == MV_ANALYSIS_CORE_TOO_MUCH_AUDIO)
    {
        MvString message("Internal error: Too much audio was passed in at one time. If you encounter this error, "
                         "please notify ");
        message += kMvAnalysisSupportContact;
        MvAnalysisDeliver(message, MALL_Error);
        return MAE_InternalError;
    }
    bool textUsed = true;
    if (result != MV_ANALYSIS_CORE_NOERROR)
    {
        MvAnalysisDeliver("First analysis attempt failed. Retrying. Discarding text. Disabling speech detection.",
                          MALL_Warning);
        // The retry also drops any pronunciations, since its request is built anew. From here on
        // pass and result describe the retry alone.
        pass = RecognizeWithText(recognizer, audio, MvWString(), context.languageId, false);
        result = pass.status;
        textUsed = false;
    }
    if (result != MV_ANALYSIS_CORE_NOERROR)
        DeliverWrapperError(result);
    else
        MvAnalysisDeliver("Analysis was successful.", MALL_Information);
    // Shows the caller's transcript even when the request carried pronunciations instead.
    if (!text.IsEmpty() && textUsed)
        MvAnalysisDeliver(MvWString(u"Used text: ") + text, MALL_Information);

    MvPhonWordList& list = animation.GetPhonWordList();
    // Audio too short even for the retry gets one phoneme over its whole length, with the full
    // transcript as a single word: 800 samples at 16000 Hz give 0 to 0.05 s. It returns before the
    // score is touched, so an earlier score remains.
    if (result == MV_ANALYSIS_CORE_NOT_ENOUGH_AUDIO)
    {
        MvAnalysisDeliver("Attempting to recover from previous error: Reticulating splines to generate placeholder "
                          "animation.",
                          MALL_Warning);
        const float duration = static_cast<float>(audio.sampleCount) / static_cast<float>(audio.sampleRate);
        list.AppendPhoneme(static_cast<MvPhoneme>(kMvPlaceholderPhoneme), 0.0f, duration, -1);
        if (!text.IsEmpty())
            list.GroupPhonemesByTime(text, 0.0f, duration);
        return MAE_NoError;
    }
    // Any other failure also passes through here: no phonemes are appended, the score ends at -1
    // and the method still returns MAE_NoError. The pronunciations turn recognised labels back
    // into transcript words and are empty for other languages.
    MvAnalysisAppendRecognitionResult(pass, 0.0, &pronunciations, animation);
    MvAnalysisSplitDiphthongs(animation);
    // AddConfidence adds to the stored value, so without this reset a score from an earlier
    // analysis would be counted in.
    if (MvAnimEditorOnlyData* data = animation.GetEditorOnlyData())
        data->SetUtteranceConfidence(0);
    AddConfidence(pass, animation);
    WarnOfMismatch(text, textUsed, pass);
    // A pass that dropped the transcript scores the recognised phonemes,
    // not the transcript.
    DeliverConfidence(animation, textUsed || text.IsEmpty() ? "Utterance confidence score: "
                                                            : "Utterance confidence score without the transcript: ");
    return MAE_NoError;
}

MvAnalysisError MvAnalysisRecognizeInChunks(const MvAnalysisAudio& audio, const MvAnalysisLanguageContext& context,
                                            MvAnim& animation)
{
    return MvAnalysisRecognizeInChunks(MvAnalysisFonixGetRecognizer(), audio, context, animation);
}

MvAnalysisError MvAnalysisRecognizeInChunks(MvRecognizer& recognizer, const MvAnalysisAudio& audio,
                                            const MvAnalysisLanguageContext& context, MvAnim& animation)
{
    MvAnalysisDeliver("Audio too long to analyze in one pass. The audio will be broken into chunks. Discarding text.",
                      MALL_Warning);
    float audioMin = 0.0f, audioMax = 0.0f;
    MvAnalysisFonixGetAudioMin(audioMin);
    MvAnalysisFonixGetAudioMax(audioMax);
    // Two thirds of the longest allowed pass keeps each chunk below the limit that
    // MvAnalysisRecognizeChunk checks: a maximum of 30 s gives chunks of 20 s.
    double chunk = audioMax * 2.0 / 3.0;
    const double duration = static_cast<double>(audio.sampleCount) / audio.sampleRate;
    // Counts whole chunks plus one for a remainder, and hands the remainder back through rest: 65
    // s in chunks of 20 s gives 4 with a rest of 5.
    auto countChunks = [&](double length, double& rest) {
        int32_t count = static_cast<int32_t>(duration / length);
        rest = duration - count * length;
        return count + (rest != 0.0 ? 1 : 0);
    };
    double rest = 0.0;
    int32_t count = countChunks(chunk, rest);
    // Shortens the chunks when the tail would be below the minimum pass length. With 40.5 s of
    // audio, 20 s chunks and a minimum of 1 s, the rest is 0.5, x becomes 5, and chunks of 15 s
    // leave a tail of 10.5 s. The test for a non-zero rest also keeps the loop finite, as
    // multiplying 0 would never exceed the minimum.
    if (rest != 0.0 && rest < audioMin)
    {
        double x = rest * 10.0;
        while (x <= audioMin)
            x *= 10.0;
        // An adjustment that leaves no chunk keeps the unadjusted length.
        if (chunk - x > 0.0)
        {
            chunk -= x;
            count = countChunks(chunk, rest);
        }
    }
    if (MvAnimEditorOnlyData* data = animation.GetEditorOnlyData())
        data->SetUtteranceConfidence(0);
    double start = 0.0;
    double end = chunk;
    MvAnalysisError result = MAE_NoError;
    for (int32_t i = 0; i < count; ++i)
    {
        MvString message("Analyzing chunk ");
        message.AppendInt(i + 1);
        message += " of ";
        message.AppendInt(count);
        message += ": [";
        message += static_cast<float>(start);
        message += ", ";
        message += static_cast<float>(end);
        message += "]";
        MvAnalysisDeliver(message, MALL_Information);
        result = MvAnalysisRecognizeChunk(recognizer, audio, context, start, end, animation);
        // Only a chunk over the maximum length gets here; one the recogniser rejects has become
        // silence and counts as analysed. Chunks already appended stay in the list.
        if (result != MAE_NoError)
        {
            MvAnalysisDeliver("Analysis failed: the previous chunk could not be analyzed.", MALL_Error);
            break;
        }
        start = end;
        // The clamp ends the last chunk at the end of the audio: 40.5 s in chunks of 15 s runs 0
        // to 15, 15 to 30, 30 to 40.5.
        end = MvClamp(end + chunk, 0.0, duration);
    }
    if (MvAnimEditorOnlyData* data = animation.GetEditorOnlyData())
    {
        // Turns the sum into an integer mean over the planned chunks. A silenced chunk adds
        // nothing but is still counted: 80, a failure and 70 give 150 / 3 = 50. The check on count
        // avoids dividing by zero for empty audio.
        data->SetUtteranceConfidence(count ? data->GetUtteranceConfidence() / count : 0);
        DeliverConfidence(animation);
    }
    return result;
}

MvAnalysisError MvAnalysisRecognizeChunk(const MvAnalysisAudio& audio, const MvAnalysisLanguageContext& context,
                                         double start, double end, MvAnim& animation)
{
    return MvAnalysisRecognizeChunk(MvAnalysisFonixGetRecognizer(), audio, context, start, end, animation);
}

MvAnalysisError MvAnalysisRecognizeChunk(MvRecognizer& recognizer, const MvAnalysisAudio& audio,
                                         const MvAnalysisLanguageContext& context, double start, double end,
                                         MvAnim& animation)
{
    float audioMax = 0.0f;
    MvAnalysisFonixGetAudioMax(audioMax);
    // A chunk exactly as long as the maximum is accepted.
    if (audioMax < end - start)
    {
        MvAnalysisDeliver("Internal error: An audio chunk was of greater duration than the maximum allowed chunk size.",
                          MALL_Error);
        return MAE_InternalError;
    }
    const MvAnalysisAudio chunk = ChunkAudio(audio, start, end);
    // Unlike the single pass, a chunk gets one attempt, with speech detection as currently set.
    const MvRecognitionResult pass =
        RecognizeWithText(recognizer, chunk, MvWString(), context.languageId, MvAnalysisGetSpeechDetection());
    if (pass.status != MV_ANALYSIS_CORE_NOERROR)
    {
        DeliverWrapperError(pass.status);
        // One silence over the chunk, so that no neighbour stretches over it.
        animation.GetPhonWordList().AppendPhoneme(PHONEME_SIL, static_cast<float>(start), static_cast<float>(end), -1);
        return MAE_NoError;
    }
    MvAnalysisDeliver("Analysis was successful.", MALL_Information);
    // The recogniser's times count from the start of the slice, so start moves them to their place
    // in the whole clip. No transcript was sent, hence no pronunciations to map back.
    MvAnalysisAppendRecognitionResult(pass, start, nullptr, animation);
    // Walks the whole list, earlier chunks included, not just the phonemes appended here.
    MvAnalysisSplitDiphthongs(animation);
    AddConfidence(pass, animation);
    return MAE_NoError;
}

MV_NAMESPACE_END
