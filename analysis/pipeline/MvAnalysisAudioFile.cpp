/*
 * Decodes a file into a local sample buffer, then describes that buffer as an audio record for the
 * analysis; without samples it delivers a message and stops before the analysis.
 */
#include "analysis/pipeline/MvAnalysisAudioFile.h"

#include "analysis/audio/MvAudio.h"
#include "analysis/pipeline/MvAnalysisPhoneticPipeline.h"
#include "analysis/records/MvAnalysisAudio.h"
#include "analysis/records/MvAnalysisMessages.h"

MV_NAMESPACE_BEGIN

bool MvAnalysisDecodeAudioFile(const MvString& path, MvInt16SampleBuffer& samples)
{
    const MvAudio audio(path);
    samples = audio.GetSamplesAs16Bit();
    return samples.GetNumSamples() > 0;
}

MvAnalysisError MvAnalysisAnalyzeAudioFile(const MvString& path, const MvWString& text,
                                           const MvAnalysisOptions& options, MvAnim& animation)
{
    MvInt16SampleBuffer samples;
    if (!MvAnalysisDecodeAudioFile(path, samples))
    {
        MvAnalysisDeliver(MvString("The audio file could not be read: ") + path, MALL_Error);
        return MAE_NullParameter;
    }
    // The rate, 16 bits and one channel must match what the decoder produced. The buffer stays in
    // scope until the analysis returns.
    const MvAnalysisAudio audio(samples.GetSamples(), samples.GetNumSamples(), MvAudio::kSampleRate, 16, 1);
    return MvAnalysisAnalyze(audio, text, options, animation);
}

MV_NAMESPACE_END
